#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "platform/controls/keyboard.h"
#include "platform/system/regional.h"
#include "platform/testkit/testkit.h"

namespace {

class SelectionFill : public ClipboardFixture {
protected:
    void SetUp() override {
        ClipboardFixture::SetUp();
        saved = FormatSettings;
        FormatSettings.DecimalSeparator = u'.';
        FormatSettings.DateSeparator = u'/';
        FormatSettings.TimeSeparator = u':';
        FormatSettings.ShortDateFormat = "dd/mm/yyyy";
        grid->Navigation().AllowSmartClipboard = true;
        grid->SetRowCount(10);
    }
    void TearDown() override {
        FormatSettings = saved;
        ClipboardFixture::TearDown();
    }
    // The column after C1 and C2 are copied from column 1 and pasted over rows 1..Rows of column 2.
    QString columnFill(const QString& C1, const QString& C2, int Rows) {
        fill(1, 1, {{C1}, {C2}});
        select(1, 1, 1, 2);
        grid->CopySelectionToClipboard();
        select(2, 1, 2, Rows);
        grid->PasteSelectionFromClipboard();
        return block(2, 1, 2, Rows);
    }
    TFormatSettings saved;
};

TEST_F(SelectionFill, SeriesFollowTheirFirstTwoCells) {
    const struct {
        const char* c1;
        const char* c2;
        const char* cells;
    } cases[] = {
        {"1", "3", "1|3|5|7|9"},
        {"10", "7", "10|7|4|1|-2"},
        {"1.5", "2", "1.50|2.00|2.50|3.00|3.50"},
        {"15/11/2026", "15/12/2026", "15/11/2026|15/12/2026|15/01/2027|15/02/2027|15/03/2027"},
        {"30/12/2026", "31/12/2026", "30/12/2026|31/12/2026|01/01/2027|02/01/2027|03/01/2027"},
        {"10:00:00", "10:30:00", "10:00:00|10:30:00|11:00:00|11:30:00|12:00:00"},
        {"a", "b", "a|b|a|b|a"},
        {"item 1", "item 2", "item 1|item 2|item 1|item 2|item 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(columnFill(c.c1, c.c2, 5), c.cells) << c.c1;
}

// The grid's own cell block repeats and continues as the same cells pasted as text do.
TEST_F(SelectionFill, TheGridsOwnCellsFillAsTextDoes) {
    grid->Navigation().AllowFmtClipboard = true;
    EXPECT_EQ(columnFill("a", "b", 5), "a|b|a|b|a");
    EXPECT_EQ(columnFill("1", "3", 4), "1|3|5|7");

    fill(1, 1, {{"x", "y"}});
    select(1, 1, 2, 1);
    grid->CopySelectionToClipboard();
    select(1, 4, 2, 6);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 4, 2, 6), "x,y|x,y|x,y");
}

TEST_F(SelectionFill, ARowSeriesAndASingleValue) {
    fill(1, 1, {{"1", "3"}});
    select(1, 1, 2, 1);
    grid->CopySelectionToClipboard();
    grid->SetColCount(6);
    select(1, 2, 5, 2);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 2, 5, 2), "1,3,5,7,9");

    clipboard.SetContent("5", {});
    select(1, 3, 4, 3);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 3, 4, 3), "5,5,5,5");

    // Without the option only the clipboard's own cells are written.
    grid->Navigation().AllowSmartClipboard = false;
    clipboard.SetContent("6", {});
    select(1, 4, 4, 4);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 4, 4, 4), "6,,,");
}

// A series starts from two cells the paste wrote: a number the paste left beside its one line or
// column starts none, and a value with a line break after it fills as the value alone.
TEST_F(SelectionFill, ASeriesTakesNoCellThePasteDidNotWrite) {
    const struct {
        const char* text;
        TGridRect selection;
        const char* cells;  // columns 1..3 of rows 1..3
    } cases[] = {
        {"5\r\n", {1, 1, 1, 3}, "5,7,7|5,7,7|5,7,7"},
        {"1\t3", {1, 1, 1, 3}, "1,3,7|1,7,7|1,7,7"},
        {"1\r\n3", {1, 1, 3, 1}, "1,1,1|3,7,7|7,7,7"},
        {"5\r\n", {1, 1, 3, 2}, "5,5,5|5,5,5|7,7,7"},
    };
    for (const auto& c : cases) {
        for (int r = 1; r <= 3; ++r) fill(1, r, {{"7", "7", "7"}});
        clipboard.SetContent(c.text, {});
        grid->SetSelection(c.selection);
        grid->PasteSelectionFromClipboard();
        EXPECT_EQ(block(1, 1, 3, 3), QString(c.cells)) << c.text;
    }
}

TEST_F(SelectionFill, AOneRowTextRepeatsDownABlock) {
    clipboard.SetContent("x\ty", {});
    select(1, 1, 2, 3);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 1, 2, 3), "x,y|x,y|x,y");
}

// Rich text is one cell of one row: it is pasted again on the first cell of every row.
TEST_F(SelectionFill, RichTextRepeatsDownTheFirstColumnOfABlock) {
    grid->Navigation().AllowRTFClipboard = true;
    const QString rtf = "{\\rtf1 r}";
    clipboard.SetContent("plain", {{RichTextClipboardFormat, RichTextClipboardData(rtf)}});
    select(1, 1, 2, 3);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 1, 2, 3), QString("%1,|%1,|%1,").arg(rtf));
}

TEST_F(SelectionFill, TheClipboardKeysActWhenTheirEventsAllow) {
    grid->Navigation().AllowClipboardShortCuts = true;
    grid->SetCells(1, 1, "k");
    grid->FocusCell(1, 1);
    bool allowCopy = false;
    grid->OnClipboardCopy = [&](TObject*, bool& Allow) { Allow = allowCopy; };
    ResetKeyboard();
    grid->SetBounds(0, 0, 500, 300);
    grid->SetFocus();
    keyPress(*grid, 'C', ssCtrl);
    EXPECT_EQ(clipboard.text, "");
    allowCopy = true;
    keyPress(*grid, 'C', ssCtrl);
    EXPECT_EQ(clipboard.text, "k");
    grid->FocusCell(2, 2);
    keyPress(*grid, 'V', ssCtrl);
    EXPECT_EQ(grid->Cells(2, 2), "k");
    keyPress(*grid, 'X', ssCtrl);
    EXPECT_EQ(grid->Cells(2, 2), "");
}

// A column filled over a range merged down two of its rows: the range takes the value that lands
// where it shows; the row it covers takes none, and a series still counts it.
TEST_F(SelectionFill, AMergedRangeIsFilledWhereItShows) {
    const struct {
        const char* text;
        const char* cells;
    } cases[] = {
        {"x", "x1|x2||x4"},       // one value, which the paste event gives each cell its row
        {"1\r\n3", "1|3|5||9"},  // a series
        {"a\r\nb", "a|b|a||a"},  // repeated texts
    };
    grid->OnClipboardBeforePasteCell = [](TObject*, int, int ARow, QString& Value, bool&) {
        if (Value.startsWith('x')) Value = "x" + QString::number(ARow);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int r = 1; r <= 5; ++r) grid->SetCells(2, r, "");
        const bool series = QString(c.text).contains('\n');
        grid->MergeCells(2, series ? 3 : 2, 1, 2);
        clipboard.SetContent(c.text, {});
        select(2, 1, 2, series ? 5 : 4);
        grid->PasteSelectionFromClipboard();
        EXPECT_EQ(block(2, 1, 2, series ? 5 : 4), c.cells);
        grid->SplitAllCells();
    }
}

// Rich text pasted again on every row of a block meets the row a range covers down its first
// column: the range takes it once, so one undo gives back what it held.
TEST_F(SelectionFill, RichTextRepeatedDownABlockWritesARangeOnce) {
    TExGridUndoRedo undo(form);
    grid->SetUndoRedo(&undo);
    grid->Navigation().AllowRTFClipboard = true;
    grid->SetCells(1, 1, "old");
    grid->MergeCells(1, 1, 1, 2);
    const QString rtf = "{\\rtf1 r}";
    clipboard.SetContent("plain", {{RichTextClipboardFormat, RichTextClipboardData(rtf)}});
    select(1, 1, 2, 2);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 1, 2, 2), rtf + ",|,");
    undo.Undo();
    EXPECT_EQ(grid->Cells(1, 1), "old");
}

}  // namespace

// A cell the paste may not write keeps its own text, and the fill goes on with what was pasted:
// a value, a series or repeated texts, never the text of that cell.
TEST_F(SelectionFill, ACellThePasteMayNotWriteLendsTheFillNothing) {
    const struct {
        const char* text;
        const char* cells;  // columns 1..5 of the row
    } cases[] = {
        {"5", "ro,5,5,5,5"},
        {"1\t3", "ro,3,5,7,9"},
        {"a\tb", "ro,b,a,b,a"},
        {"a\tb\tc", "ro,b,c,a,b"},
    };
    grid->SetColCount(6);
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol != 1; };
    for (const auto& c : cases) {
        fill(1, 1, {{"ro", "", "", "", ""}});
        clipboard.SetContent(c.text, {});
        select(1, 1, 5, 1);
        grid->PasteSelectionFromClipboard();
        EXPECT_EQ(block(1, 1, 5, 1), QString(c.cells)) << c.text;
    }
}

// A cell whose paste the event refuses keeps its own text, and the fill goes on with what was
// pasted there, as for a cell the paste may not write: it lends the fill nothing of its own.
TEST_F(SelectionFill, ACellThePasteEventRefusesLendsTheFillNothing) {
    const struct {
        int refused;
        const char* text;
        const char* cells;  // columns 1..5 of the row
    } cases[] = {
        {1, "5", "o1,5,5,5,5"},
        {1, "1\t3", "o1,3,5,7,9"},
        {2, "1\t3", "1,o2,5,7,9"},
        {2, "a\tb\tc", "a,o2,c,a,b"},
    };
    grid->SetColCount(6);
    for (const auto& c : cases) {
        grid->OnClipboardBeforePasteCell = [&c](TObject*, int ACol, int, QString&, bool& Allow) { Allow = ACol != c.refused; };
        fill(1, 1, {{"o1", "o2", "o3", "o4", "o5"}});
        clipboard.SetContent(c.text, {});
        select(1, 1, 5, 1);
        grid->PasteSelectionFromClipboard();
        EXPECT_EQ(block(1, 1, 5, 1), QString(c.cells)) << c.refused << " " << c.text;
    }
}

// A text of one row pasted again on every further row of the selection, or of one column on every
// further column, is pasted each time from the current cell: what handles a pasted cell finds the
// current row (column) on it. Whole rows are pasted from their first scrolling column each time.
TEST_F(SelectionFill, RepeatedPastesMoveTheCurrentCellFirst) {
    const struct {
        bool rowSelect;
        const char* text;
        TGridRect selection;
        const char* cells;  // columns 1..3 of rows 1..3
    } cases[] = {
        {false, "a\tb", {2, 1, 3, 3}, ",a,b|,a,b|,a,b"},
        {false, "a\r\nb\r\nc", {1, 1, 3, 3}, "a,a,a|b,b,b|c,c,c"},
        {true, "a\tb", {1, 1, 3, 3}, "a,b,|a,b,|a,b,"},
    };
    grid->SetColCount(5);
    for (const auto& c : cases) {
        grid->SetOptions(c.rowSelect ? grid->Options() | goRowSelect : grid->Options() & ~goRowSelect);
        fill(1, 1, {{"", "", ""}, {"", "", ""}, {"", "", ""}});
        QStringList offCurrent;
        grid->OnClipboardAfterPasteCell = [&](TObject*, int ACol, int ARow, const QString&) {
            const bool byColumns = !c.rowSelect && c.selection.Left == 1;
            if (byColumns ? grid->Col() != ACol : grid->Row() != ARow)
                offCurrent << QString("%1:%2 at %3:%4").arg(ACol).arg(ARow).arg(grid->Col()).arg(grid->Row());
        };
        clipboard.SetContent(c.text, {});
        select(c.selection.Left, c.selection.Top, c.selection.Right, c.selection.Bottom);
        grid->PasteSelectionFromClipboard();
        EXPECT_EQ(block(1, 1, 3, 3), QString(c.cells)) << c.text;
        EXPECT_EQ(offCurrent.join(u' '), "") << c.text;
        EXPECT_EQ(grid->Selection().Top, 1);
        EXPECT_EQ(grid->Selection().Bottom, 3);
    }
}

// A text of one row repeated down a block, or of one column across it, passes over a hidden
// column and a hidden row inside the block, which keep their cells.
TEST_F(SelectionFill, RepeatedPastesPassOverAHiddenColumnAndRowInside) {
    const struct {
        const char* text;
        const char* cells;  // columns 1..5 of rows 1..4, all shown again
    } cases[] = {
        {"a\tb\tc", "a,h,b,c,|a,h,b,c,|x,h,x,x,x|a,h,b,c,"},
        {"a\r\nb\r\nc", "a,h,a,a,|b,h,b,b,|x,h,x,x,x|c,h,c,c,"},
    };
    grid->SetColCount(6);
    for (const auto& c : cases) {
        fill(1, 1, {{"", "h", "", "", ""}, {"", "h", "", "", ""}, {"x", "h", "x", "x", "x"}, {"", "h", "", "", ""}});
        grid->HideColumn(2);
        grid->HideRow(3);
        select(1, 1, 3, 3);
        clipboard.SetContent(c.text, {});
        grid->PasteSelectionFromClipboard();
        grid->UnHideRowsAll();
        grid->UnHideColumnsAll();
        EXPECT_EQ(block(1, 1, 5, 4), QString(c.cells)) << c.text;
    }
}

// The current row moved for each repeated paste leaves the rows picked in a disjunct row
// selection as they were.
TEST_F(SelectionFill, RepeatedPastesKeepTheDisjunctRowsPicked) {
    grid->SetColCount(5);
    grid->MouseActions().SetDisjunctRowSelect(true);
    fill(1, 1, {{"", "", ""}, {"", "", ""}, {"", "", ""}});
    select(1, 1, 3, 3);
    grid->ClearRowSelect();
    grid->SetRowSelect(1, true);
    grid->SetRowSelect(3, true);
    clipboard.SetContent("a\tb", {});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 1, 3, 3), "a,b,|a,b,|a,b,");
    EXPECT_TRUE(grid->RowSelect(1));
    EXPECT_FALSE(grid->RowSelect(2));
    EXPECT_TRUE(grid->RowSelect(3));
}

namespace {

// A handler that raises while a repeated paste moves the current row leaves the disjunct row
// selection on, and the picks as they were.
TEST_F(SelectionFill, AHandlerRaisingOnARepeatedPasteKeepsTheDisjunctRowSelection) {
    grid->SetColCount(5);
    grid->MouseActions().SetDisjunctRowSelect(true);
    select(1, 1, 3, 3);
    grid->ClearRowSelect();
    grid->SetRowSelect(3, true);
    grid->OnRowUpdate = [](TObject*, int, int NewRow) {
        if (NewRow == 2) throw Exception("row refused");
    };
    clipboard.SetContent("a\tb", {});
    EXPECT_THROW(grid->PasteSelectionFromClipboard(), Exception);
    EXPECT_TRUE(grid->MouseActions().DisjunctRowSelect());
    EXPECT_FALSE(grid->RowSelect(1));
    EXPECT_TRUE(grid->RowSelect(3));
    // Moves by code pick the row again.
    grid->OnRowUpdate = nullptr;
    grid->SetRow(4);
    EXPECT_TRUE(grid->RowSelect(4));
}

}  // namespace

namespace {

// Ctrl+V while a filter lets no row through takes what a paste of all takes, in every format and
// whether the grid may grow or not: the same rows added below the headers with the same texts, or
// nothing at all, and never an error.
TEST_F(SelectionFill, CtrlVUnderAFilterThatShowsNoRowTakesWhatAPasteOfAllTakes) {
    copyOwnBlock();
    const QByteArray ownBlock = clipboard.FormatData(GridClipboardFormat());
    const struct {
        const char* name;
        QString text;
        std::vector<TClipboardFormat> formats;
    } contents[] = {{"text", "a\tb\r\nc\td", {}},
                    {"rich text alone", "", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 x}")}}},
                    {"own block alone", "", {{GridClipboardFormat(), ownBlock}}}};
    // The column 1 and 2 texts of every row once the filter goes, and the rows under the filter.
    const auto pasteBy = [&](bool Key, bool Grow, TClipboardPasteAction Action, bool& Raised) {
        TTestStringGrid* g = noRowPassesGrid(3, false, [&](TTestStringGrid& own) {
            own.Navigation().AllowFmtClipboard = true;
            own.Navigation().AllowRTFClipboard = true;
            own.Navigation().AllowClipboardRowGrow = Grow;
            own.Navigation().ClipboardPasteAction = Action;
            own.Navigation().AllowClipboardShortCuts = true;
            own.SetBounds(0, 0, 500, 300);
        });
        Raised = false;
        try {
            if (Key) {
                ResetKeyboard();
                g->SetFocus();
                keyPress(*g, 'V', ssCtrl);
            }
            else g->PasteFromClipboard();
        } catch (const Exception&) {
            Raised = true;
        }
        const int shown = g->RowCount();
        g->SetFilterActive(false);
        return QStringLiteral("%1 rows: ").arg(shown) + block(1, 0, 2, g->RowCount() - 1, g);
    };
    for (const auto& c : contents)
        for (const bool grow : {true, false})
            for (const TClipboardPasteAction action : {paReplace, paInsert}) {
                SCOPED_TRACE(QStringLiteral("%1, growth %2, insert %3").arg(c.name).arg(grow).arg(action == paInsert).toStdString());
                clipboard.SetContent(c.text, c.formats);
                bool keyRaised = false, allRaised = false;
                const QString byKey = pasteBy(true, grow, action, keyRaised);
                const QString byAll = pasteBy(false, grow, action, allRaised);
                EXPECT_FALSE(keyRaised);
                EXPECT_FALSE(allRaised);
                EXPECT_EQ(byKey, byAll);
                // Without growth only rows a paste inserts take it: rich text is refused.
                const bool lands = grow || (action == paInsert && c.formats.empty()) ||
                                   (action == paInsert && c.formats.front().first == GridClipboardFormat());
                EXPECT_EQ(byKey.contains(u'a') || byKey.contains(QLatin1String("rtf")), lands) << byKey.toStdString();
            }
}

}  // namespace
