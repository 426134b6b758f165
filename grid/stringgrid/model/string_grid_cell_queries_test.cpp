/*
 * Tests the cell queries of TExStringGrid on the shared StringGridFixture. Each test sets grid
 * options, records or event handlers, then calls one query and checks the value it hands back
 * through its reference arguments. The expectations assume a fixture whose cells read their own
 * column and row, as "1:5", and a grid of twelve rows, as the row counts after deleting and
 * inserting show. TearDown and SetUp may be called inside a test to start again from a fresh
 * fixture.
 */
#include "grid/foundation/codings.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/date_time_picker.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"

namespace {

using CellQueries = StringGridFixture;

TEST_F(CellQueries, ActiveCellShowMarksTheFixedCellsInLineWithTheCurrentCell) {
    grid->SetActiveCellShow(true);
    grid->SetActiveCellColor(clLime);
    grid->ActiveCellFont().SetName("Verdana");
    grid->SetCol(3);
    grid->SetRow(5);
    // With the current cell at column 3, row 5, cell (0,5) is the last fixed column on the current
    // row and (3,0) the last fixed row over the current column, so both take the active colour and
    // font; (0,0) and (0,4) match neither test.
    for (const auto& [col, row, marked] : {std::tuple{0, 5, true}, {3, 0, true}, {0, 0, false}, {0, 4, false}}) {
        TBrush brush;
        TFont font;
        grid->GetCellColor(col, row, 0, brush, font);
        EXPECT_EQ(brush.Color == clLime, marked) << col << " " << row;
        EXPECT_EQ(font.Name() == "Verdana", marked) << col << " " << row;
    }
}

TEST_F(CellQueries, ACellsOwnColoursExceptTheBackgroundOfDecoratedCells) {
    grid->SetColors(2, 2, clRed);
    grid->SetFontColors(2, 2, clBlue);
    grid->SetColors(3, 2, clRed);
    grid->SetFontColors(3, 2, clBlue);
    grid->SetFontSizes(3, 2, 15);
    // The check box gives cell 3,2 a cell type outside the plain-background set that GetCellColor
    // checks, so the brush colour stored for that cell is ignored while its font settings still
    // apply.
    grid->CreateCellGraphic(3, 2)->SetCheckBox(true, false, false, haLeft, vaTop);
    TBrush brush;
    TFont font;
    grid->GetCellColor(2, 2, 0, brush, font);
    EXPECT_EQ(brush.Color, clRed);
    EXPECT_EQ(font.Color(), clBlue);
    // The brush is reset first, so a white result shows that the stored red was not applied.
    brush.Color = clWhite;
    grid->GetCellColor(3, 2, 0, brush, font);
    EXPECT_EQ(brush.Color, clWhite);
    EXPECT_EQ(font.Size(), 15);
    // OnGetCellColor runs after the record's look is applied, so the handler has the last word on
    // the brush.
    grid->OnGetCellColor = [](TObject*, int ARow, int ACol, TGridDrawState, TBrush& ABrush, TFont&) {
        if (ARow == 2 && ACol == 3) ABrush.Color = clGray;
    };
    grid->GetCellColor(3, 2, 0, brush, font);
    EXPECT_EQ(brush.Color, clGray);
}

TEST_F(CellQueries, RecordsMadeOnDemandStoreNoBackgroundWhereTheGridPaintsItsOwn) {
    grid->SetColor(clAqua);
    EXPECT_EQ(grid->GetCellProperties(2, 2)->BrushColor(), clAqua);
    grid->SetFixedFooters(1);
    // Once row 11 is a fixed footer its new record holds no background, matching
    // GetDefaultVisualProperties, which clears the brush for fixed cells and, as the next check
    // shows, while bands are active.
    EXPECT_EQ(grid->GetCellProperties(2, 11)->BrushColor(), clNone);
    grid->Bands().SetActive(true);
    EXPECT_EQ(grid->GetCellProperties(2, 3)->BrushColor(), clNone);
}

TEST_F(CellQueries, GroupingLinesAndTheBorderEvent) {
    grid->CreateCellGraphic(0, 3)->CellType = ctNode;
    grid->CreateCellGraphic(0, 6)->CellType = ctSummary;
    grid->Grouping().HeaderUnderline = true;
    grid->Grouping().SummaryLine = true;
    grid->Grouping().SummaryLineColor = clRed;
    const auto border = [&](int col, int row) {
        TPen pen;
        TCellBorders borders;
        grid->GetCellBorder(col, row, pen, borders);
        return std::pair{borders, pen.Color};
    };
    // The node's header line keeps its default colour, which this setup expects to be blue; only
    // the summary line colour was set.
    EXPECT_EQ(border(2, 3), (std::pair{TCellBorders{cbBottom}, TColor(clBlue)}));
    EXPECT_EQ(border(2, 6), (std::pair{TCellBorders{cbTop}, TColor(clRed)}));
    // Column 0 never gets a grouping line because both checks require ACol > 0; row 4 is neither a
    // node nor a summary.
    EXPECT_EQ(border(0, 3).first, TCellBorders{});
    EXPECT_EQ(border(2, 4).first, TCellBorders{});
    grid->OnGetCellBorder = [](TObject*, int, int, TPen&, TCellBorders& Borders) { Borders.Include(cbLeft); };
    // The border event runs after the grouping rules, so it can add to the borders they chose.
    EXPECT_EQ(border(2, 3).first, (TCellBorders{cbBottom, cbLeft}));
}

TEST_F(CellQueries, AlignmentHintsAndEditors) {
    TAlignment h = taLeftJustify;
    TVAlignment v = vtaTop;
    grid->MouseActions().SetHotmailRowSelect(true);
    grid->GetCellAlign(0, 3, h, v);
    EXPECT_EQ(h, taCenter);

    QString hint = "plain", wide;
    grid->OnGridWideHint = [](TObject*, int, int, QString& Value) { Value = QString::fromUtf8("Ωx"); };
    // A non-empty wide hint replaces the plain hint with its encoded form, so "plain" is lost.
    grid->GetGridHint(2, 2, hint, wide);
    EXPECT_EQ(hint, EncodeWideText(QString::fromUtf8("Ωx")));

    // A spin button is never shown in a fixed cell, whatever the event says.
    grid->OnHasSpinEdit = [](TObject*, int, int, bool& Has) { Has = true; };
    // HasSpinEdit returns false for fixed rows and columns before it calls the event.
    EXPECT_FALSE(grid->HasSpinEdit(0, 3));
    EXPECT_FALSE(grid->HasSpinEdit(3, 0));
    EXPECT_TRUE(grid->HasSpinEdit(3, 3));
    grid->OnIsPasswordCell = [](TObject*, int ARow, int, bool& IsPassword) { IsPassword = ARow == 4; };
    EXPECT_TRUE(grid->IsPassword(2, 4));
    EXPECT_FALSE(grid->IsPassword(2, 5));
}

TEST_F(CellQueries, EditabilityFollowsTheBaseCellsReadOnlyFlagAndGoEditing) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->MergeCells(2, 2, 2, 2);
    grid->SetReadOnly(2, 2, true);
    bool canEdit = true;
    // MergeCells(2, 2, 2, 2) spans two columns and two rows from 2,2, so 3,3 is covered and
    // answers by the read-only base cell.
    grid->CanEditCell(3, 3, canEdit);  // a covered cell asks its base cell
    EXPECT_FALSE(canEdit);
    canEdit = true;
    grid->CanEditCell(5, 5, canEdit);  // no record: the event decides alone
    EXPECT_TRUE(canEdit);
    grid->SetReadOnly(5, 5, false);
    grid->SetOptions(grid->Options() & ~goEditing);
    // canEdit is still true here; with a record present and goEditing off, CanEditCell clears it
    // unless editing is enabled some other way.
    grid->CanEditCell(5, 5, canEdit);
    EXPECT_FALSE(canEdit);
    grid->MouseActions().RangeSelectAndEdit = true;
    canEdit = true;
    // RangeSelectAndEdit is the third way, so the record's read-only flag alone decides again.
    grid->CanEditCell(5, 5, canEdit);
    EXPECT_TRUE(canEdit);
}

// A range merged from a hidden column is edited as its first shown cell, which stands for it: the
// hidden base's read-only flag takes no part and the handler is told that cell, as on the grid
// where the hidden column was removed.
TEST_F(CellQueries, RangeMergedFromAHiddenColumnIsEditableAsItsFirstShownCell) {
    // Returns one 'e' or '-' for each cell of the 2 by 2 block, followed by each distinct cell the
    // edit handler was asked about, named by that column's header text and the row.
    const auto editable = [this] {
        QStringList asked;
        grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool&) { asked << grid->Cells(ACol, 0) + " r" + QString::number(ARow); };
        QString out;
        for (int c = 2; c <= 3; ++c)
            for (int r = 2; r <= 3; ++r) out += grid->CellEditable(c, r) ? 'e' : '-';
        asked.removeDuplicates();
        grid->OnCanEditCell = nullptr;
        return QStringList{out} + asked;
    };
    grid->SetOptions(grid->Options() | goEditing);
    grid->RemoveCols(2, 1);
    grid->MergeCells(2, 2, 2, 2);
    const QStringList expected = editable();
    // After the column is removed, column 2 holds the old column 3, whose header reads "3:0", so
    // the handler is asked about that column only, at row 2.
    EXPECT_EQ(expected, (QStringList{"eeee", "3:0 r2"}));
    TearDown();
    SetUp();
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetReadOnly(2, 2, true);
    grid->HideColumn(2);
    grid->MergeCells(2, 2, 3, 2);
    EXPECT_EQ(editable(), expected);
}

TEST_F(CellQueries, FilterValuesListEachTextOnceAfterTheClearEntry) {
    const char* texts[] = {" a b ", "x", " x", "y", "x "};
    // The texts trim to "a b", "x", "x", "y" and "x"; rows 6 to 11 hold "y" before two of them are
    // overwritten below.
    for (int r = 1; r <= 5; ++r) grid->SetCells(2, r, texts[r - 1]);
    for (int r = 6; r < 12; ++r) grid->SetCells(2, r, "y");
    grid->SetCells(2, 11, "hidden one");
    grid->SetCells(2, 10, "x ");
    grid->HideRow(11);
    grid->HideRow(10);
    EXPECT_FALSE(grid->GetFilterValues(2));  // FilterDropDownAuto off
    grid->FilterDropDownAuto = true;
    ASSERT_TRUE(grid->GetFilterValues(2));
    // Rows 10 and 11 are hidden, yet "hidden one" is listed because, without incremental
    // filtering, the held texts of hidden rows join the shown ones; "a b" contains a blank, so it
    // carries a quoted condition.
    EXPECT_EQ(grid->FilterList().ToStringList(),
              (QStringList{"(All)", "a b=\"a b\"", "hidden one=\"hidden one\"", "x", "y"}));
    grid->FilterIncremental = true;
    grid->FilterDropDownClear = "";
    grid->GetFilterValues(2);
    // Incremental filtering leaves out hidden rows, and an empty clear text adds no first entry.
    EXPECT_EQ(grid->FilterList().ToStringList(), (QStringList{"a b=\"a b\"", "x", "y"}));
    // Column 0 is fixed and the columns setting is not fdAll, so no values are collected and no
    // event is set.
    EXPECT_FALSE(grid->GetFilterValues(0));  // a fixed column
    grid->OnGetColumnFilter = [](TObject*, int, TStringList* List) { List->Add("own"); };
    EXPECT_TRUE(grid->GetFilterValues(0));
}

// Painting asks HasFilterValues for every filter-row cell; it must answer as the built list would.
TEST_F(CellQueries, HasFilterValuesAnswersAsTheBuiltListWould) {
    const auto check = [&](int Col, bool Expected, const char* Case) {
        EXPECT_EQ(grid->HasFilterValues(Col), Expected) << Case;
        EXPECT_EQ(grid->GetFilterValues(Col), Expected) << Case;
    };
    check(2, false, "automatic values off");
    grid->FilterDropDownAuto = true;
    grid->FilterDropDownClear = "";
    check(2, true, "a normal column");
    check(0, false, "a fixed column");
    grid->FilterDropDownColumns = fdAll;
    check(0, true, "a fixed column with fdAll");
    grid->HideRows(2, 11);
    grid->SetFixedFooters(1);
    // Rows 2 to 11 are hidden and row 1 is the footer, so RowCount() - FixedFooters() equals
    // FixedRows() and no shown normal row is left.
    ASSERT_EQ(grid->RowCount(), 2);
    ASSERT_EQ(grid->FixedRows(), 1);
    // Only the held texts of hidden rows make HasFilterValues answer true here.
    check(2, true, "only hidden rows hold texts");
    grid->FilterIncremental = true;
    check(2, false, "hidden rows left out");
    grid->FilterDropDownClear = "(All)";
    check(2, true, "the clear entry alone");
    grid->OnGetColumnFilter = [](TObject*, int, TStringList* List) { List->Clear(); };
    // When the event is set, HasFilterValues builds the list, so a handler that empties it makes
    // the answer false.
    check(2, false, "the event empties the list");
    grid->FilterDropDownAuto = false;
    grid->OnGetColumnFilter = [](TObject*, int, TStringList* List) { List->Add("own"); };
    check(2, true, "the event alone fills it");
}

TEST_F(CellQueries, TheDeleteKeyEmptiesTheLastNormalRowInsteadOfRemovingIt) {
    std::vector<int> deleted;
    grid->OnAutoDeleteRow = [&](TObject*, int ARow) { deleted.push_back(ARow); };
    grid->AutoDeleteRow(4);
    EXPECT_EQ(grid->RowCount(), 11);
    // Row 4 was removed, so real row 5 moved up and shows its "1:5" text at row 4.
    EXPECT_EQ(grid->Cells(1, 4), "1:5");
    grid->SetRowCount(2);
    grid->AutoDeleteRow(1);
    // One fixed row and one normal row are left, so AutoDeleteRow clears the last normal row
    // instead of removing it.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(1, 1), "");
    // The delete event is fired in both cases, with the row that was passed in.
    EXPECT_EQ(deleted, (std::vector<int>{4, 1}));
    grid->AutoInsertRow(1);
    EXPECT_EQ(grid->RowCount(), 3);
}

TEST_F(CellQueries, TheInsertAndDeleteKeysWorkOnTheRealRowAndKeepNodesWhole) {
    // A hidden row before it: real row 5 is shown as row 4.
    grid->HideRow(2);
    // AutoDeleteRow maps real row 5 to shown row 4 and removes it, so shown row 4 now holds real
    // row 6.
    grid->AutoDeleteRow(5);
    EXPECT_EQ(grid->Cells(1, 4), "1:6");
    EXPECT_EQ(grid->Cells(1, 3), "1:4");
    grid->UnHideRowsAll();

    grid->AddNode(3, 3);
    grid->AutoInsertRow(4);
    // AddNode(3, 3) makes row 3 a node spanning three rows, so row 4 has a parent and becomes a
    // child row.
    EXPECT_EQ(grid->GetNodeSpan(3), 4) << "a row inserted within the node joins it";
    grid->AutoDeleteRow(5);
    EXPECT_EQ(grid->GetNodeSpan(3), 3) << "a child row removed leaves the node";
    const int rows = grid->RowCount();
    // Row 8 lies outside the node, so it is inserted as a normal row and the node's span does not
    // change.
    grid->AutoInsertRow(8);
    EXPECT_EQ(grid->RowCount(), rows + 1);
    EXPECT_EQ(grid->GetNodeSpan(3), 3);
    grid->AutoDeleteRow(8);
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->GetNodeSpan(3), 3);
}

TEST_F(CellQueries, TheEditMaskEventMayChangeTheMaskOfACell) {
    grid->EditMask = "000";
    grid->OnGetEditMask = [](TObject*, int ACol, int ARow, QString& Value) {
        if (ACol == 2 && ARow == 3) Value = "!99:99";
    };
    EXPECT_EQ(grid->GetEditMask(2, 3), "!99:99");
    // Other cells keep the grid-wide mask because the handler changes only 2,3.
    EXPECT_EQ(grid->GetEditMask(3, 2), "000");
}

TEST_F(CellQueries, EditorNotificationsBecomeTheGridsEventsForTheCurrentCell) {
    grid->SetCol(2);
    grid->SetRow(3);
    QStringList log;
    grid->OnEditChange = [&](TObject*, int ACol, int ARow, QString Value) {
        log << QStringLiteral("change %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    grid->OnDateTimeChange = [&](TObject*, int ACol, int ARow, TDateTime Value) {
        log << QStringLiteral("datetime %1,%2 %3").arg(ACol).arg(ARow).arg(static_cast<double>(Value));
    };
    // The two date picker events name the row first.
    grid->OnDatePickerCloseUp = [&](TObject*, int ARow, int ACol) { log << QStringLiteral("closeup %1,%2").arg(ARow).arg(ACol); };
    grid->OnDatePickerDropDown = [&](TObject*, int ARow, int ACol) { log << QStringLiteral("dropdown %1,%2").arg(ARow).arg(ACol); };
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { log << QStringLiteral("button %1,%2").arg(ACol).arg(ARow); };

    TDateTimePicker picker(nullptr);
    picker.SetDateTime(EncodeDate(2026, 12, 11) + 0.5);
    grid->DatePickerChange(&picker);
    picker.SetKind(dtkTime);
    // In time mode the same date-change handler reports time text rather than date text, as the
    // expected log shows.
    grid->DatePickerChange(&picker);
    grid->DateTimePickerChange(&picker);
    grid->DatePickerDropDown(&picker);
    grid->DatePickerCloseUp(&picker);
    grid->GridButtonClick(nullptr);
    const QString when = QString::number(static_cast<double>(picker.DateTime()));
    // Each notification reports the current cell 2,3; the drop-down and close-up events pass the
    // row first, so they log "3,2".
    EXPECT_EQ(log, (QStringList{"change 2,3 " + DateToStr(picker.Date()), "change 2,3 " + TimeToStr(picker.Time()),
                                "datetime 2,3 " + when, "dropdown 3,2", "closeup 3,2", "button 2,3"}));
}

TEST_F(CellQueries, FooterCountsAndCustomTexts) {
    grid->FloatingFooter().Visible = true;
    grid->GetCellProperties(1, 11)->SetCalcType(acCOUNT);
    grid->GetCellProperties(2, 11)->SetCalcType(acCUSTOM);
    grid->GetCellProperties(3, 11)->SetCalcType(acSPREAD);
    grid->HideRows(3, 4);
    grid->SetRowCount(12);
    std::vector<int> rows;
    grid->FloatingFooter().OnCalcFooter = [&](TObject*, int, int ARow, QString& Value) {
        rows.push_back(ARow);
        Value = "custom";
    };
    grid->CalcFooter(-1);
    EXPECT_EQ(grid->Cells(1, 11), "12");  // 10 shown normal rows and 2 hidden
    EXPECT_EQ(grid->Cells(2, 11), "custom");
    // acSPREAD cells are not recalculated, so the fixture text stays.
    EXPECT_EQ(grid->Cells(3, 11), "3:11");  // a spread cell is left alone
    EXPECT_EQ(rows, (std::vector<int>{13}));
    grid->OnFooterCalc = [](TObject*, int, int, QString& Value) { Value = "grid's"; };
    grid->FloatingFooter().CalculateHiddenRows = false;
    grid->CalcFooter(1);
    // Without hidden rows, only the 10 shown normal rows are counted.
    EXPECT_EQ(grid->Cells(1, 11), "10");
    EXPECT_EQ(grid->Cells(2, 11), "custom");
    grid->FloatingFooter().EnableCalculation = false;
    grid->CalcFooter(-1);
    // With calculation disabled, the custom text from the earlier run stays in place.
    EXPECT_EQ(grid->Cells(2, 11), "custom");
}

}  // namespace
