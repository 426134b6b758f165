#include "grid/columngrid/column_grid_fixture.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/cell_visuals_test_support.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/testkit.h"

namespace {

TEST_F(ColumnGridFixture, EachColumnAnswersItsEditorEditabilityComboAndCheckBox) {
    struct Expected {
        int col;
        TEditorType editor;
        bool editable, combo;
        TCellType emptyType;
    } table[] = {
        {Fixed, edNormal, false, false, ctEmpty},       {Plain, edNormal, true, false, ctEmpty},
        {Combo, edComboList, true, true, ctEmpty},      {Check, edDataCheckBox, true, false, ctDataCheckBox},
        {Spin, edSpinEdit, true, false, ctEmpty},       {ReadOnly, edNormal, false, false, ctEmpty},
    };
    grid->DefaultEditor = edNormal;
    for (const Expected& e : table) {
        SCOPED_TRACE(e.col);
        EXPECT_EQ(editorOf(e.col, 2), e.editor);
        EXPECT_EQ(canEdit(e.col, 2), e.editable);
        EXPECT_EQ(grid->HasComboBox(e.col, 2), e.combo);
        EXPECT_EQ(grid->GetCellType(e.col, 2), e.emptyType);
        // Header cells are no inner cells: no column editor, no editing, no combo button.
        EXPECT_FALSE(canEdit(e.col, 0));
        EXPECT_FALSE(grid->HasComboBox(e.col, 0));
    }
}

TEST_F(ColumnGridFixture, EditorAnswerSetsUpTheGridsEditorsFromTheColumn) {
    item(Combo).DropDownCount = 3;
    editorOf(Combo, 2);
    EXPECT_EQ(grid->Combobox()->Items(), (QStringList{"Off", "On", "Auto"}));
    EXPECT_EQ(grid->Combobox()->DropDownCount, 3);
    EXPECT_EQ(grid->ControlLook().DropDownCount, 3);

    item(Spin).SpinStep = 2;
    editorOf(Spin, 3);
    EXPECT_EQ(grid->SpinEdit()->MinValue, 1);
    EXPECT_EQ(grid->SpinEdit()->MaxValue, 10);
    EXPECT_EQ(grid->SpinEdit()->Increment, 2);

    // Another column brings its own (empty) items; a header cell sets nothing up.
    editorOf(Plain, 2);
    EXPECT_TRUE(grid->Combobox()->Items().isEmpty());
    editorOf(Combo, 0);
    EXPECT_TRUE(grid->Combobox()->Items().isEmpty());
}

TEST_F(ColumnGridFixture, EditabilityIgnoresGoEditingButHonoursCellsAndTheEvent) {
    grid->SetOptions(grid->Options() & ~goEditing);
    EXPECT_TRUE(canEdit(Plain, 1));
    item(Plain).SetFixed(true);
    EXPECT_FALSE(canEdit(Plain, 1));
    item(Plain).SetFixed(false);

    grid->SetReadOnly(Plain, 2, true);
    EXPECT_FALSE(canEdit(Plain, 2));
    EXPECT_TRUE(canEdit(Plain, 3));

    // The event hears of the base cell of a merged range and has the last word.
    grid->MergeCells(Combo, 1, 2, 2);
    int eventCol = -1, eventRow = -1;
    grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool& CanEdit) {
        eventCol = ACol;
        eventRow = ARow;
        CanEdit = true;
    };
    EXPECT_TRUE(canEdit(Check, 2));
    EXPECT_EQ(eventCol, Combo);
    EXPECT_EQ(eventRow, 1);
    EXPECT_TRUE(canEdit(ReadOnly, 3));
}

TEST_F(ColumnGridFixture, DataCheckBoxesOnlyInDataCells) {
    TCellGraphic* graphic = grid->GetCellGraphic(Check, 2);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->CellType, ctVirtCheckBox);
    EXPECT_EQ(grid->GetCellGraphic(Plain, 2), nullptr);
    // A footer row and a fixed right column hold no data cells.
    grid->SetFixedFooters(1);
    EXPECT_EQ(grid->GetCellType(Check, grid->RowCount() - 1), ctEmpty);
    EXPECT_EQ(grid->GetCellGraphic(Check, grid->RowCount() - 1), nullptr);
    grid->SetFixedFooters(0);
    grid->MoveColumn(Check, ReadOnly);
    grid->SetFixedRightCols(1);
    EXPECT_EQ(grid->GetCellType(ReadOnly, 2), ctEmpty);
}

TEST_F(ColumnGridFixture, ColumnCheckTextsWinOverTheEventInDataCellsOnly) {
    item(Check).CheckTrue = "Y";
    grid->OnGetCheckTrue = [](TObject*, int, int, QString& Value) { Value = "X"; };
    QString value;
    grid->GetCheckTrue(Check, 2, value);
    EXPECT_EQ(value, "Y");
    grid->GetCheckTrue(Check, 0, value);
    EXPECT_EQ(value, "X");
    item(Check).CheckFalse = "0";
    grid->GetCheckFalse(Check, 3, value);
    EXPECT_EQ(value, "0");
}

// A check box column with texts of its own takes them back from a paste as they were copied;
// a single value spread over a selection keeps the box's state.
TEST_F(ColumnGridFixture, PastedCheckBoxTextsOfTheColumnKeepTheirState) {
    item(Check).CheckTrue = "1";
    item(Check).CheckFalse = "0";
    grid->SetOptions(grid->Options() | goEditing);
    int cols = 0, rows = 0;
    grid->PasteText(Check, 1, cols, rows, "1\r\n0\r\nY");
    EXPECT_EQ(grid->Cells(Check, 1), "1");
    EXPECT_EQ(grid->Cells(Check, 2), "0");
    EXPECT_EQ(grid->Cells(Check, 3), "1") << "the grid's own true text still checks";

    grid->Navigation().AllowSmartClipboard = true;
    Clipboard().SetContent("1", {});
    grid->SetSelection({Check, 1, Check, 3});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(grid->Cells(Check, 1) + grid->Cells(Check, 2) + grid->Cells(Check, 3), "111");
}

// Behind a hidden row the last rows stand lower in the store than they show: their check boxes
// still read, write and take pasted texts by the column's texts, as the painter shows them.
TEST_F(ColumnGridFixture, CheckBoxesOfTheLastRowsBehindAHiddenRowKeepTheColumnsTexts) {
    item(Check).CheckTrue = "1";
    item(Check).CheckFalse = "0";
    grid->SetOptions(grid->Options() | goEditing);
    grid->HideRow(1);
    int cols = 0, rows = 0;
    grid->PasteText(Check, 1, cols, rows, "1\r\n0\r\n1");
    EXPECT_EQ(grid->Cells(Check, 1) + grid->Cells(Check, 2) + grid->Cells(Check, 3), "101");
    bool state = false;
    EXPECT_TRUE(grid->GetCheckBoxState(Check, 4, state));
    EXPECT_TRUE(state);
    TCheckBoxState three = cbUnchecked;
    EXPECT_TRUE(grid->GetCheckBoxState(Check, 4, three));
    EXPECT_EQ(three, cbChecked);
    grid->SetCheckBoxState(Check, 4, false);
    EXPECT_EQ(grid->Cells(Check, 3), "0");
}

// Rows out of view keep the column's check boxes: a contracted node's box checks and clears its
// children, and a hidden row is a data row or a footer by where it would show again.
TEST_F(ColumnGridFixture, HiddenRowsOfACheckBoxColumnKeepTheirBoxes) {
    item(Check).CheckTrue = "1";
    item(Check).CheckFalse = "0";
    grid->Grouping().AutoCheckGroup = true;
    grid->AddNode(1, 3);
    grid->ContractNode(1);
    grid->ToggleCheckBox(Check, 1);
    grid->ExpandNode(1);
    EXPECT_EQ(grid->Cells(Check, 1) + grid->Cells(Check, 2) + grid->Cells(Check, 3), "111");
    grid->ContractNode(1);
    grid->ToggleCheckBox(Check, 1);
    bool state = true;
    EXPECT_TRUE(grid->GetCheckBoxState(Check, 3, state));
    EXPECT_FALSE(state);
    grid->ExpandNode(1);
    EXPECT_EQ(grid->Cells(Check, 1) + grid->Cells(Check, 2) + grid->Cells(Check, 3), "000");

    grid->SetFixedFooters(1);
    grid->HideRow(4);
    EXPECT_FALSE(grid->SetCheckBoxState(Check, 4, true)) << "the footer";
    grid->HideRow(3);
    EXPECT_TRUE(grid->SetCheckBoxState(Check, 3, true)) << "the last data row";
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->Cells(Check, 3) + "|" + grid->Cells(Check, 4), "1|");
}

// A footer's own data check box reads by the grid's texts, also when the stored row of the same
// number is hidden.
TEST_F(ColumnGridFixture, FooterCheckBoxKeepsTheGridsTextsBesideAHiddenRow) {
    item(Check).CheckTrue = "1";
    item(Check).CheckFalse = "0";
    grid->SetFixedFooters(1);
    grid->AddCheckBox(Check, 4, true, true);
    EXPECT_EQ(grid->Cells(Check, 4), grid->CheckTrue);
    grid->HideRow(3);
    QString text;
    grid->GetCheckTrue(Check, 3, text);
    EXPECT_EQ(text, grid->CheckTrue) << "the footer shows in row 3";

    // A handler asked about the hidden row that reads the shown footer's box reads it by the
    // footer's own texts.
    bool footerChecked = false, asked = false;
    grid->OnGetCheckTrue = [&](TObject*, int, int, QString&) {
        if (!grid->CheckTextsOfHiddenRow() || asked) return;
        asked = true;
        footerChecked = grid->IsChecked(Check, 4);
    };
    grid->IsChecked(Check, 3);
    EXPECT_TRUE(footerChecked);
}

TEST_F(ColumnGridFixture, CellColoursComeFromTheColumn) {
    item(Plain).SetColor(clYellow);
    item(Plain).Font().SetColor(clRed);
    item(Plain).HeaderFont().SetColor(clBlue);
    grid->SetFixedColor(clBtnFace);

    auto colours = [&](int c, int r) {
        TBrush brush;
        brush.Color = clAqua;
        TFont font;
        grid->GetCellColor(c, r, 0, brush, font);
        return std::pair(brush.Color, font.Color());
    };
    EXPECT_EQ(colours(Plain, 2), std::pair(clYellow, clRed));
    // A header cell takes the header font and keeps the brush it was given.
    EXPECT_EQ(colours(Plain, 0), std::pair(clAqua, clBlue));
    item(Plain).SetFixed(true);
    EXPECT_EQ(colours(Plain, 0).first, clBtnFace);
    EXPECT_EQ(colours(Plain, 2).first, clBtnFace);
    item(Plain).SetFixed(false);
    // Cell properties beat the column; banded columns keep the band colour.
    grid->SetColors(Plain, 3, clLime);
    EXPECT_EQ(colours(Plain, 3).first, clLime);
    item(Combo).SetShowBands(true);
    grid->Bands().SetActive(true);
    EXPECT_EQ(colours(Combo, 2).first, clAqua);
}

TEST_F(ColumnGridFixture, PrintLooksComeFromTheColumnOrThePrintSettings) {
    item(Plain).PrintColor = clYellow;
    item(Plain).PrintFont().SetName("Courier");
    grid->PrintSettings().Font.SetName("Times");
    grid->PrintSettings().FixedFont.SetName("Fixed");
    auto print = [&](int c, int r) {
        TBrush brush;
        TFont font;
        grid->GetCellPrintColor(c, r, 0, brush, font);
        return std::pair(brush.Color, font.Name());
    };
    EXPECT_EQ(print(Plain, 2), std::pair(clYellow, QString("Courier")));
    EXPECT_EQ(print(Plain, 0).second, "Fixed");
    item(Plain).PrintFontCustom = false;
    EXPECT_EQ(print(Plain, 2).second, "Times");

    TPen pen;
    TCellBorders borders;
    grid->GetCellPrintBorder(Plain, 2, pen, borders);
    EXPECT_EQ(borders, (TCellBorders{cbTop, cbLeft, cbRight, cbBottom}));
    item(Plain).PrintBorderCustom = false;
    borders = {};
    grid->GetCellPrintBorder(Plain, 2, pen, borders);
    EXPECT_TRUE(borders.Empty());
}

TEST_F(ColumnGridFixture, BordersAndAlignmentComeFromTheColumn) {
    item(Spin).SetBorders({cbBottom});
    item(Spin).SetBorderPen(TPen{clRed, 2, psSolid});
    item(Spin).SetAlignment(taRightJustify);
    item(Spin).SetHeaderAlignment(taCenter);
    TPen pen;
    TCellBorders borders;
    grid->GetCellBorder(Spin, 2, pen, borders);
    EXPECT_EQ(borders, TCellBorders{cbBottom});
    EXPECT_EQ(pen.Color, clRed);
    borders = {};
    grid->GetCellBorder(Spin, 0, pen, borders);
    EXPECT_TRUE(borders.Empty());

    TAlignment h = taLeftJustify;
    TVAlignment v = vtaBottom;
    grid->GetCellAlign(Spin, 2, h, v);
    EXPECT_EQ(h, taRightJustify);
    EXPECT_EQ(v, vtaBottom);
    grid->GetCellAlign(Spin, 0, h, v);
    EXPECT_EQ(h, taCenter);
    grid->SetAlignments(Spin, 3, taLeftJustify);
    grid->GetCellAlign(Spin, 3, h, v);
    EXPECT_EQ(h, taLeftJustify);
}

TEST_F(ColumnGridFixture, UserSizingKeepsWithinTheColumnBounds) {
    item(Plain).MinSize = 30;
    item(Plain).MaxSize = 100;
    item(Combo).MinSize = 30;
    item(Spin).AutoMaxSize = 60;
    struct Case {
        int col, width, expected;
        bool automatic;
    } cases[] = {{Plain, 20, 30, false}, {Plain, 150, 100, false}, {Plain, 50, 50, false},
                 {Combo, 500, 500, false}, {Spin, 80, 60, true},    {Plain, 150, 150, true}};
    for (const Case& c : cases) {
        int width = c.width;
        if (c.automatic) grid->UpdateAutoColumnSize(c.col, width);
        else grid->UpdateColumnSize(c.col, width);
        EXPECT_EQ(width, c.expected) << c.col << " " << c.width;
    }
}

TEST_F(ColumnGridFixture, ColumnFloatFormatFormatsAndStaysAfterItsEditor) {
    item(Spin).SetFloatFormat("%.3f");
    grid->SetCells(Spin, 2, "1.5");
    grid->SetCells(Plain, 2, "1.5");
    EXPECT_EQ(grid->GetFormattedCell(Spin, 2), "1.500");
    EXPECT_EQ(grid->GetFormattedCell(Plain, 2), "1.5");
    grid->SetCells(Spin, 3, "abc");
    EXPECT_EQ(grid->GetFormattedCell(Spin, 3), "abc");

    grid->FloatFormat = "%.2f";
    editorOf(Spin, 2);
    EXPECT_EQ(grid->FloatFormat, "%.3f");
    editorOf(Plain, 2);
    grid->SetFloats(Plain, 3, 2.0);
    EXPECT_EQ(grid->Cells(Plain, 3), "2.000");
}

TEST_F(ColumnGridFixture, FilterEntriesOfAColumnReplaceTheGridsValues) {
    item(Combo).Filter().Assign(QStringList{"Small=<10", "Big=>100", "Exact"});
    EXPECT_TRUE(grid->GetFilterValues(Combo));
    EXPECT_EQ(grid->FilterList().ToStringList(), (QStringList{"Small", "Big", "Exact"}));
    EXPECT_TRUE(grid->HasFilterValues(Combo)) << "the header shows the filter button";
    EXPECT_FALSE(grid->HasFilterValues(Plain));

    // Choosing an entry filters on its condition and names the column after it.
    const char* values[] = {"5", "150", "50", "200"};
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, values[r - 1]);
    grid->AutoFilterDisplay = true;
    QString selected;
    grid->OnFilterSelect = [&](TObject*, int, int, QString Name, QString&) { selected = Name; };
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 1);
    EXPECT_EQ(selected, "Big");
    EXPECT_EQ(item(Combo).Header(), "Big");
    EXPECT_EQ(grid->Cells(Combo, 0), "Big");
    EXPECT_EQ(grid->Filter().GetColFilter(Combo)->Condition, ">100");
    EXPECT_TRUE(grid->FilterActive);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->FilterColumn(), -1);
    grid->SetFilterActive(false);

    // A column without entries offers the string grid's own values.
    grid->FilterDropDownAuto = true;
    grid->SetCells(Plain, 1, "b");
    grid->SetCells(Plain, 2, "a");
    EXPECT_TRUE(grid->GetFilterValues(Plain));
    EXPECT_TRUE(grid->FilterList().ToStringList().contains("a"));
}

// A value picked from the grid's values is held as it stands; an entry the column gains later
// filters on its condition again.
TEST_F(ColumnGridFixture, AnEntryPickedAfterAGridValueFiltersOnItsCondition) {
    grid->FilterDropDownAuto = true;
    const char* values[] = {"5", "150", "50", "200"};
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, values[r - 1]);
    grid->SetFilterColumn(Combo);
    grid->GetFilterValues(Combo);
    grid->FilterDropDownSelect(nullptr, grid->FilterList().IndexOf("150"));
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetFilterActive(false);
    item(Combo).Filter().Assign(QStringList{"Big=>100"});
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 0);
    EXPECT_EQ(grid->RowCount(), 3);
}

// An entry picked from the open list gives the keys back to the grid, whether the column's own
// entries or the grid's values filled the list: the next key must not reach another control.
TEST_F(ColumnGridFixture, APickedFilterEntryGivesTheFocusBackToTheGrid) {
    item(Combo).Filter().Assign(QStringList{"Small=<10", "Big=>100"});
    grid->FilterDropDownAuto = true;
    grid->SetCells(Plain, 1, "b");
    auto* other = new TWinControl(form);
    other->SetParent(form);
    other->SetBounds(700, 300, 50, 50);
    form->Show();
    for (const int col : {Combo, Plain}) {
        SCOPED_TRACE(col == Combo ? "own entries" : "the grid's values");
        grid->SetFocus();
        grid->SetFilterColumn(col);
        TDropList& list = grid->FilterDropList();
        list.SetItems(col == Combo ? QStringList{"Small", "Big"} : QStringList{"b"});
        list.SetBounds(10, 30, 100, 60);
        list.Show();
        list.SetFocus();
        list.SetItemIndex(0);
        click(list, 20, 2);
        EXPECT_FALSE(list.Visible());
        EXPECT_EQ(grid->FilterColumn(), -1);
        EXPECT_TRUE(grid->Focused());
        grid->SetFilterActive(false);
    }
}

// Ticked entries of a column's own list filter on their conditions, OR-ed, with the column's
// case rule, as a single pick of each does; a ticked entry without "=" is its own condition.
TEST_F(ColumnGridFixture, TickedFilterEntriesFilterOnTheirConditions) {
    item(Combo).Filter().Assign(QStringList{"Small=<10", "Big=>100", "Auto"});
    item(Combo).FilterCaseSensitive = false;
    grid->FilterDropDownCheck = true;
    const char* values[] = {"5", "150", "50", "auto"};
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, values[r - 1]);
    QStringList checked;
    grid->OnFilterCheck = [&](TObject*, int, int ItemIndex, QString Name, QString& Condition, TCheckListBox*) {
        checked << QStringLiteral("%1 %2 %3").arg(ItemIndex).arg(Name, Condition);
    };
    grid->SetFilterColumn(Combo);
    TDropCheckList& list = grid->FilterCheckList();
    list.SetItems({"Small", "Big", "Auto"});
    list.SetChecked(0, true);
    list.SetChecked(1, true);
    list.SetChecked(2, true);
    grid->FilterCheckListSelect(&list, -1);
    EXPECT_EQ(checked, (QStringList{"0 Small <10", "1 Big >100", "2 Auto Auto"}));
    ASSERT_EQ(grid->Filter().Count(), 3);
    EXPECT_FALSE(grid->Filter().Items(2)->CaseSensitive);
    QStringList shown;
    for (int r = 1; r < grid->RowCount(); ++r) shown << grid->Cells(Combo, r);
    EXPECT_EQ(shown, (QStringList{"5", "150", "auto"}));

    // Opened again, the list shows the ticks that filter.
    list.SetChecked(1, false);
    grid->FilterCheckListSelect(&list, -1);
    grid->SetFilterColumn(-1);
    form->Show();
    const TRect button = grid->CellRect(Combo, 0);
    click(*grid, button.Right - 8, button.Top + 5);
    ASSERT_EQ(grid->FilterColumn(), Combo);
    EXPECT_TRUE(list.Checked(0));
    EXPECT_FALSE(list.Checked(1));
    EXPECT_TRUE(list.Checked(2));
}

TEST_F(ColumnGridFixture, SortFormatPasswordAndEditLimitsComeFromTheColumn) {
    item(Spin).SortStyle = ssNumeric;
    item(Spin).SortSuffix = " kg";
    TSortStyle style = ssAutomatic;
    QString prefix, suffix;
    grid->GetColumnFormat(Spin, style, prefix, suffix);
    EXPECT_EQ(style, ssNumeric);
    EXPECT_EQ(suffix, " kg");

    item(Plain).SetPassword(true);
    EXPECT_TRUE(grid->IsPassword(Plain, 0));
    EXPECT_FALSE(grid->IsPassword(Combo, 2));

    item(Plain).EditLength = 12;
    item(Plain).EditMask = "999";
    grid->SetCol(Plain);
    EXPECT_EQ(grid->GetEditLimit(), 12);
    EXPECT_EQ(grid->GetEditMask(Plain, 2), "999");
    grid->EditMask = "AAA";
    EXPECT_EQ(grid->GetEditMask(Plain, 2), "AAA");
}


// A record made for a cell (to align it, to put a box in it) starts from the look the cell shows:
// its font stays the header font in a header row, the fixed font in the fixed column and the
// footer, the column's font elsewhere; also with the fixed column or another one out of view.
TEST_F(ColumnGridFixture, ARecordMadeForACellKeepsTheFontTheCellShows) {
    grid->FixedFont().SetColor(clMaroon);
    grid->FixedFont().SetSize(13);
    for (int i = 0; i < ColumnCount; ++i) {
        item(i).Font().SetColor(TColor(clGreen + i));
        item(i).Font().SetSize(9);
        item(i).HeaderFont().SetColor(TColor(clNavy + i));
        item(i).HeaderFont().SetSize(11);
    }
    item(Spin).SetFixed(true);
    grid->SetFixedFooters(1);
    grid->SetRowCount(6);
    const auto font = [&](int c, int r) {
        const TCellVisuals v = CellVisuals(*grid, c, r, 0, false);
        return QStringLiteral("%1/%2").arg(v.Font.Color(), 0, 16).arg(v.Font.Size());
    };
    for (const int hidden : {-1, int(Fixed), int(Combo)}) {
        if (hidden >= 0) grid->HideColumn(hidden);
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c) {
                const QString before = font(c, r);
                grid->GetCellProperties(grid->RealColIndex(c), r);
                EXPECT_EQ(font(c, r), before) << "cell " << c << "," << r << " with column " << hidden << " hidden";
                grid->ResetCellProperties(grid->RealColIndex(c), r);
            }
        grid->UnHideColumnsAll();
    }
}


// A text colour given to cells of columns out of view, the fixed one and one in the footer row,
// leaves them their fixed look once they show again.
TEST_F(ColumnGridFixture, ACellColouredWhileItsFixedColumnIsHiddenKeepsTheFixedLook) {
    for (int i = 0; i < ColumnCount; ++i) item(i).SetColor(clYellow);
    grid->SetFixedFooters(1);
    const int footer = grid->RowCount() - 1;
    const auto brush = [&](int c, int r) { return CellVisuals(*grid, c, r, 0, false).Brush.Color; };
    const TColor fixedLook = brush(Fixed, 2), footerLook = brush(Plain, footer);
    grid->HideColumn(Fixed);
    grid->HideColumn(Plain);
    grid->SetFontColors(Fixed, 2, clRed);
    grid->SetFontColors(Plain, footer, clRed);
    grid->UnHideColumnsAll();
    EXPECT_EQ(brush(Fixed, 2), fixedLook);
    EXPECT_EQ(brush(Plain, footer), footerLook);
}

}  // namespace

namespace {

// The footer's sum of a column is written in the column's own number format, also with a column
// hidden to its left and a row hidden among those it sums.
TEST_F(ColumnGridFixture, AFooterSumTakesTheColumnsNumberFormat) {
    item(Spin).SetFloatFormat("%.3f");
    for (int r = 1; r < 4; ++r) grid->SetCells(Spin, r, QString::number(r));
    grid->FloatingFooter().SetVisible(true);
    grid->HideColumn(Plain);
    grid->HideRow(2);
    grid->FloatingFooter().SetColumnCalc(Spin, acSUM);
    const int last = grid->RowCount() - 1;
    EXPECT_EQ(grid->GetGridCell(Spin, last), "6.000");
    grid->FloatingFooter().SetColumnCalc(Combo, acSUM);
    EXPECT_EQ(grid->GetGridCell(Combo, last), "0.00");
}

}  // namespace
