#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/model/string_grid_unit.h"

namespace {

class ClipboardPaste : public ClipboardFixture {
protected:
    // The grid after Text is pasted at (1, 1) of a fresh grid, and the count the paste gave.
    QString pasted(const QString& Text, int* Count = nullptr) {
        TTestStringGrid* g = makeEditableGrid();
        int cols = 0, rows = 0;
        const int n = g->PasteText(1, 1, cols, rows, Text);
        if (Count) *Count = n;
        return block(1, 1, g->ColCount() - 1, g->RowCount() - 1, g);
    }
};

TEST_F(ClipboardPaste, TextsGiveTheCellsTheyMust) {
    const struct {
        const char* what;
        QString text;
        QString cells;
        int count;
    } cases[] = {
        {"rows and columns", "a\tb\r\nc\td", "a,b,,|c,d,,|,,,|,,,|,,,", 4},
        {"a final line break counts one", "a\tb\r\nc\td\r\n", "a,b,,|c,d,,|,,,|,,,|,,,", 5},
        {"rows ended by LF, as spreadsheets here write them", "a\tb\nc\td\n", "a,b,,|c,d,,|,,,|,,,|,,,", 5},
        {"a quoted field holds line breaks and tabs", "\"x\ny\tz\"\t2\r\n", "x\r\ny\tz,2,,|,,,|,,,|,,,|,,,", 3},
        {"doubled quotes inside a quoted field", "\"say \"\"hi\"\"\nnow\"", "say \"hi\"\r\nnow,,,|,,,|,,,|,,,|,,,", 1},
        {"the grid's character 11 line break", "\"one\x0Btwo\"", "one\r\ntwo,,,|,,,|,,,|,,,|,,,", 1},
        {"an unmatched quote is text", "\"open\tb\r\nc", "\"open,b,,|c,,,|,,,|,,,|,,,", 3},
        {"a quote inside a field is text", "5\" pipe\tx", "5\" pipe,x,,|,,,|,,,|,,,|,,,", 2},
        {"empty lines keep their rows", "a\r\n\r\nb", "a,,,|,,,|b,,,|,,,|,,,", 3},
    };
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(pasted(c.text, &count), c.cells) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
    }
}

TEST_F(ClipboardPaste, CountsTheCellsOfAText) {
    EXPECT_EQ(grid->CountTextCells("a\tb\tc\r\nd"), (TPoint{3, 1}));
    EXPECT_EQ(grid->CountTextCells("a\r\nb\r\n"), (TPoint{1, 1}));
    EXPECT_EQ(grid->CountTextCells("a\r\n\r\nb"), (TPoint{1, 1}));
    EXPECT_EQ(grid->CountTextCells("x"), (TPoint{1, 0}));
    for (const QString empty : {"", "\r\n", "\r\n\r\n"}) EXPECT_EQ(grid->CountTextCells(empty).Y, 0) << empty.size();
}

TEST_F(ClipboardPaste, CopiedCellsPasteBackAsTheyWere) {
    fill(1, 1, {{"two\r\nlines", "\"q\" start"}, {"tab\there", "5\" pipe"}});
    select(1, 1, 2, 2);
    grid->CopySelectionToClipboard();
    TTestStringGrid* other = makeEditableGrid();
    other->SetSelection({1, 1, 1, 1});
    other->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 1, 2, 2, other), block(1, 1, 2, 2));
}

TEST_F(ClipboardPaste, TheGridsOwnBlockBringsPropertiesAndGrowsTheGrid) {
    grid->Navigation().AllowFmtClipboard = true;
    fill(1, 1, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
    grid->SetColors(2, 3, TColor(0x123456));
    select(1, 1, 2, 3);
    grid->CopySelectionToClipboard();
    int cols = 0, rows = 0;
    EXPECT_EQ(grid->PasteFromClipboardAt(4, 4, cols, rows), 6);
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(block(4, 4, 5, 6), "a,b|c,d|e,f");
    EXPECT_EQ(grid->Colors(5, 6), TColor(0x123456));

    // A block cut short is refused and changes nothing.
    const QString before = block(0, 0, 5, 6);
    clipboard.formats = {{GridClipboardFormat(), clipboard.FormatData(GridClipboardFormat()).chopped(9)}};
    EXPECT_EQ(messageOf([&] { grid->PasteFromClipboardAt(1, 1, cols, rows); }), "Stream read error");
    EXPECT_EQ(block(0, 0, 5, 6), before);
    EXPECT_EQ(grid->ColCount(), 6);
}

// Cells a merged range covers, copied without its base (one holding a check box) and pasted
// where their base would lie outside the grid: they land as single cells with what they held.
TEST_F(ClipboardPaste, CoveredCellsOfARangeLandAloneWithoutTheirBase) {
    grid->Navigation().AllowFmtClipboard = true;
    fill(1, 1, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}});
    grid->MergeCells(2, 1, 1, 4);
    grid->AddCheckBox(2, 4, true, false);
    select(1, 3, 3, 4);
    grid->CopySelectionToClipboard();
    int cols = 0, rows = 0;
    EXPECT_NO_THROW(grid->PasteFromClipboardAt(2, 1, cols, rows));
    EXPECT_EQ(block(2, 1, 4, 2), "g,,i|j,,l");
    for (const int r : {1, 2}) EXPECT_FALSE(grid->IsMergedCell(3, r)) << r;
    EXPECT_TRUE(grid->HasCheckBox(3, 2));
}

// The grid's own block pasted past the last row of a grid that may not grow: the rows it could not
// take are no rows of the grid, and a row added later comes unmodified.
TEST_F(ClipboardPaste, ABlockPastedPastTheLastRowMarksOnlyRowsOfTheGrid) {
    grid->Navigation().AllowFmtClipboard = true;
    grid->Navigation().AllowClipboardRowGrow = false;
    grid->ShowModified().Enabled = true;
    fill(1, 1, {{"a"}, {"b"}, {"c"}});
    select(1, 1, 1, 3);
    grid->CopySelectionToClipboard();
    const int last = grid->RowCount() - 1;
    int cols = 0, rows = 0;
    grid->PasteFromClipboardAt(2, last, cols, rows);
    grid->PasteText(3, last, cols, rows, "x\r\ny\r\nz");
    EXPECT_TRUE(grid->RowModified(last));
    grid->SetRowCount(last + 3);
    EXPECT_FALSE(grid->RowModified(last + 1));
    EXPECT_FALSE(grid->RowModified(last + 2));
}

TEST_F(ClipboardPaste, RichTextGoesToOneCell) {
    grid->Navigation().AllowRTFClipboard = true;
    clipboard.SetContent("x", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 x}")}});
    int cols = 0, rows = 0;
    EXPECT_EQ(grid->PasteFromClipboardAt(2, 2, cols, rows), 0);
    EXPECT_EQ(grid->Cells(2, 2), "{\\rtf1 x}");
}

TEST_F(ClipboardPaste, GrowthInsertionAndRefusals) {
    int cols = 0, rows = 0;
    // Two values at the last column: the grid grows by one column only when allowed.
    grid->PasteText(4, 1, cols, rows, "x\ty");
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(grid->Cells(5, 1), "y");
    grid->Navigation().AllowClipboardColGrow = false;
    grid->Navigation().AllowClipboardRowGrow = false;
    grid->PasteText(5, 4, cols, rows, "p\tq\r\nr\r\ns");
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(block(5, 4, 5, 5), "p|r");

    grid->Navigation().ClipboardPasteAction = paInsert;
    grid->SetCells(1, 2, "below");
    grid->PasteText(1, 2, cols, rows, "1\r\n2\r\n3");
    EXPECT_EQ(block(1, 2, 1, 5), "1|2|3|below");
    // An empty line is a row of the text too: the cell below keeps its text.
    grid->SetCells(1, 2, "below");
    grid->PasteText(1, 2, cols, rows, "4\r\n\r\n5");
    EXPECT_EQ(block(1, 2, 1, 5), "4||5|below");

    // Refused cells keep their texts; a grid that cannot be edited takes nothing.
    grid->Navigation().ClipboardPasteAction = paReplace;
    grid->OnClipboardBeforePasteCell = [](TObject*, int ACol, int, QString& Value, bool& Allow) {
        Allow = ACol != 2;
        Value = Value.toUpper();
    };
    grid->PasteText(1, 1, cols, rows, "m\tn");
    EXPECT_EQ(block(1, 1, 2, 1), "M,");
    grid->SetOptions(grid->Options() & ~goEditing);
    EXPECT_EQ(grid->PasteText(1, 1, cols, rows, "z"), 0);
    EXPECT_EQ(grid->Cells(1, 1), "M");
}

TEST_F(ClipboardPaste, ATextPasteIsOneUndoStep) {
    TExGridUndoRedo undo(form);
    grid->SetUndoRedo(&undo);
    fill(1, 1, {{"a", "b"}});
    int cols = 0, rows = 0;
    grid->PasteText(1, 1, cols, rows, "x\ty\r\nz");
    EXPECT_EQ(block(1, 1, 2, 2), "x,y|z,");
    undo.Undo();
    EXPECT_EQ(block(1, 1, 2, 2), "a,b|,");
}

// Undo and redo of a paste over check boxes give back what the cells held: a box's caption is
// never written over, a data box keeps the texts its cell answers.
TEST_F(ClipboardPaste, UndoAndRedoOfAPasteOverCheckBoxesKeepTheirTexts) {
    TExGridUndoRedo undo(form);
    grid->SetUndoRedo(&undo);
    grid->AddCheckBox(1, 1, false, false);
    grid->SetCells(1, 1, "cap");
    grid->AddCheckBox(2, 1, false, true);
    grid->OnGetCheckTrue = [](TObject*, int, int, QString& Value) { Value = "1"; };
    grid->OnGetCheckFalse = [](TObject*, int, int, QString& Value) { Value = "0"; };
    grid->SetCells(2, 1, "0");
    int cols = 0, rows = 0;
    grid->PasteText(1, 1, cols, rows, "Y\tY");
    bool checked = false;
    EXPECT_TRUE(grid->GetCheckBoxState(1, 1, checked) && checked);
    EXPECT_EQ(block(1, 1, 2, 1), "cap,1");
    undo.Undo();
    EXPECT_EQ(block(1, 1, 2, 1), "cap,0");
    EXPECT_TRUE(grid->GetCheckBoxState(1, 1, checked) && !checked);
    undo.Redo();
    EXPECT_EQ(block(1, 1, 2, 1), "cap,1");
    EXPECT_TRUE(grid->GetCheckBoxState(1, 1, checked) && checked);
}

TEST_F(ClipboardPaste, SelectionAsTextWritesRawCells) {
    grid->SetOptions(grid->Options() & ~goEditing);
    select(3, 4, 3, 4);
    grid->SetSelectionAsText("a\tb\tc\r\n\"d\ne\"");
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(block(3, 4, 5, 5), "a,b,c|d\r\ne,,");
    select(1, 1, 2, 2);
    grid->SetCells(1, 1, "s");
    EXPECT_EQ(grid->GetSelectionAsText(), "s\t\r\n\t\r\n");
}

// Fields pasted over a merged range: it takes the one that lands where it shows, the others would
// write over it. A copy of a range pasted over a range alike brings its text along.
TEST_F(ClipboardPaste, AMergedRangeTakesTheFieldThatLandsWhereItShows) {
    grid->MergeCells(2, 1, 2, 2);
    int cols = 0, rows = 0;
    EXPECT_EQ(grid->PasteText(1, 1, cols, rows, "a\tb\tc\td\r\ne\tf\tg\th"), 8);
    EXPECT_EQ(block(1, 1, 4, 2), "a,b,,d|e,,,h");

    grid->MergeCells(2, 3, 2, 2);
    select(1, 1, 4, 2);
    grid->CopySelectionToClipboard();
    select(1, 3, 1, 3);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(block(1, 3, 4, 4), "a,b,,d|e,,,h");
}

// SelectionAsText spreads its fields as a paste does: a range takes the one that lands where it
// shows. Those on the cells it covers are kept nowhere, so an unmerge brings back no text the
// user never saw.
TEST_F(ClipboardPaste, SelectionAsTextWritesAMergedRangeWhereItShows) {
    grid->MergeCells(2, 1, 2, 2);
    select(1, 1, 1, 1);
    grid->SetSelectionAsText("a\tb\tc\td\r\ne\tf\tg\th");
    EXPECT_EQ(block(1, 1, 4, 2), "a,b,,d|e,,,h");
    grid->SplitAllCells();
    EXPECT_EQ(block(1, 1, 4, 2), "a,b,,d|e,,,h");
}

}  // namespace

// Cells of every awkward kind copied over a hidden column and row and pasted elsewhere, then that
// copy copied and pasted again: each lands where it shows, as it was, and the hidden ones keep
// theirs.
TEST_F(ClipboardPaste, AwkwardCellsReadBackExactlyTwiceAcrossHiddenParts) {
    const QStringList awkward{"tab\there", "two\r\nlines", "\"q\"", "  blanks  ", "", "end\"", "\"", "x\r\n",
                              "\r\n", "\"a\"b", "say \"hi\"\r\nnow"};
    grid->SetColCount(12);
    grid->SetRowCount(12);
    // Shown columns 1..4 over stored 1, 3, 4, 5; shown rows 1..3 over stored 1, 3, 4.
    const int cols[] = {1, 3, 4, 5}, rows[] = {1, 3, 4};
    for (int i = 0; i < awkward.size(); ++i) grid->SetCells(cols[i % 4], rows[i / 4], awkward[i]);
    for (int r = 0; r < 12; ++r) grid->SetCells(2, r, "hc");
    for (int c = 0; c < 12; ++c) grid->SetCells(c, 2, "hr");
    grid->HideColumn(2);
    grid->HideRow(2);
    const auto shown = [&](int Left, int Top, int Right, int Bottom) {
        QStringList rows;
        for (int r = Top; r <= Bottom; ++r) {
            QStringList cells;
            for (int c = Left; c <= Right; ++c) cells << grid->Cells(grid->RealColIndex(c), r);
            rows << cells.join(u',');
        }
        return rows.join(u'|');
    };
    const QString copied = shown(1, 1, 4, 3);
    select(1, 1, 4, 3);
    grid->CopySelectionToClipboard();
    select(5, 5, 5, 5);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(shown(5, 5, 8, 7), copied);
    select(5, 5, 8, 7);
    grid->CopySelectionToClipboard();
    const QString twice = clipboard.text;
    select(1, 8, 1, 8);
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(shown(1, 8, 4, 10), copied);
    select(1, 8, 4, 10);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(clipboard.text, twice);
    grid->UnHideColumnsAll();
    grid->UnHideRowsAll();
    for (int r = 0; r < 12; ++r) EXPECT_EQ(grid->Cells(2, r), r == 2 ? "hr" : "hc") << r;
}

namespace {

// A paste of all from text, fixed cells left out, while a filter lets no row through: the text
// comes in as new rows below the headers (before the floating footer's row), which stay when the
// filter goes. A grid that may not grow takes nothing and keeps its rows, without an error.
TEST_F(ClipboardPaste, PastingAllUnderAFilterThatShowsNoRowAddsItsRows) {
    const struct {
        const char* name;
        bool footer, grow, rich;
        TClipboardPasteAction action;
        const char* added;  // column 1 of the rows added, shown when the filter goes
    } cases[] = {{"plain", false, true, false, paReplace, "a c"},
                 {"floating footer", true, true, false, paReplace, "a c"},
                 {"rows inserted", false, true, false, paInsert, "a c"},
                 {"rich text", false, true, true, paReplace, "{\\rtf1 x}"},
                 {"no growth", false, false, false, paReplace, ""},
                 {"rich text, no growth", false, false, true, paReplace, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int footerRows = c.footer ? 1 : 0;
        TTestStringGrid* g = noRowPassesGrid(5, c.footer, [&](TTestStringGrid& own) {
            own.Navigation().AllowClipboardRowGrow = c.grow;
            own.Navigation().ClipboardPasteAction = c.action;
            own.Navigation().AllowRTFClipboard = c.rich;
        });
        ASSERT_EQ(g->RowCount(), 1 + footerRows);
        if (c.rich) clipboard.SetContent("x", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 x}")}});
        else clipboard.SetContent("a\tb\r\nc\td", {});
        if (!c.grow) {
            EXPECT_NO_THROW(g->PasteFromClipboard());
            EXPECT_EQ(g->RowCount(), 1 + footerRows);
        } else {
            g->PasteFromClipboard();
            ASSERT_EQ(g->RowCount(), (c.rich ? 2 : 3) + footerRows);
            EXPECT_EQ(block(1, 1, 2, g->RowCount() - 1 - footerRows, g), c.rich ? "{\\rtf1 x}," : "a,b|c,d");
        }
        g->SetFilterActive(false);
        QStringList column;
        for (int r = 5; r < g->RowCount() - footerRows; ++r) column << g->Cells(1, r);
        EXPECT_EQ(block(1, 1, 1, 4, g), "r1|r2|r3|r4");
        EXPECT_EQ(column.join(u' '), c.added);
    }
}

}  // namespace

namespace {

// The grid's own cell block pasted, all or at the selection, while a filter lets no row through:
// it comes in as new rows below the header row and above the floating footer's row, which keeps
// its text. A grid that may not grow takes nothing, without an error; either way its rows stay as
// they were.
TEST_F(ClipboardPaste, TheOwnBlockUnderAFilterThatShowsNoRowAddsItsRows) {
    const struct {
        const char* name;
        bool footer, grow, selection;
        TClipboardPasteAction action;
    } cases[] = {{"all", false, true, false, paReplace},
                 {"all, floating footer", true, true, false, paReplace},
                 {"all, rows inserted", false, false, false, paInsert},
                 {"all, no growth", false, false, false, paReplace},
                 {"selection", false, true, true, paReplace},
                 {"selection, floating footer", true, true, true, paReplace},
                 {"selection, no growth", false, false, true, paReplace}};
    copyOwnBlock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int footerRows = c.footer ? 1 : 0;
        TTestStringGrid* g = noRowPassesGrid(5, c.footer, [&](TTestStringGrid& own) {
            own.SetCells(1, 0, "head");
            own.Navigation().AllowFmtClipboard = true;
            if (c.footer) own.SetCells(1, 5, "foot");
            own.Navigation().AllowClipboardRowGrow = c.grow;
            own.Navigation().ClipboardPasteAction = c.action;
        });
        ASSERT_EQ(g->RowCount(), 1 + footerRows);
        const bool lands = c.grow || c.action == paInsert;
        if (c.selection) g->PasteSelectionFromClipboard();
        else g->PasteFromClipboard();
        if (lands) {
            EXPECT_EQ(block(1, 1, 2, 2, g), "a,b|c,d");
        }
        EXPECT_EQ(g->Cells(1, 0), "head");
        if (c.footer) {
            EXPECT_EQ(g->Cells(1, g->RowCount() - 1), "foot");
        }
        g->SetFilterActive(false);
        QStringList column;
        for (int r = 1; r < g->RowCount() - footerRows; ++r)
            if (!g->Cells(1, r).isEmpty()) column << g->Cells(1, r);
        EXPECT_EQ(column.join(u' '), lands ? "r1 r2 r3 r4 a c" : "r1 r2 r3 r4");
    }
}

}  // namespace

namespace {

// The grid's own block inserted at the last rows: the rows it inserts are its room, and the grid
// grows by them alone.
TEST_F(ClipboardPaste, TheOwnBlockInsertedAtTheEndAddsOnlyItsRows) {
    grid->Navigation().AllowFmtClipboard = true;
    fill(1, 1, {{"a", "b"}, {"c", "d"}});
    select(1, 1, 2, 2);
    grid->CopySelectionToClipboard();
    TTestStringGrid* g = makeEditableGrid();
    g->Navigation().AllowFmtClipboard = true;
    g->Navigation().ClipboardPasteAction = paInsert;
    const int before = g->RowCount();
    g->SetCells(1, before - 1, "last");
    int cols = 0, rows = 0;
    g->PasteFromClipboardAt(1, before - 1, cols, rows);
    EXPECT_EQ(g->RowCount(), before + 2);
    EXPECT_EQ(block(1, before - 1, 2, before + 1, g), "a,b|c,d|last,");
}

}  // namespace

namespace {

// Shown cells 1..3 of rows 1 and 2 copied or cut with rich text among them, then pasted by
// Ctrl+V below in the same grid or pasted all into another: every cell comes back. Without the
// cell block a copy of several cells carries the rich text of its first cell only, beside the
// text of all; the text is pasted then, and a single cell's rich text as it was. Each is done on
// grids with stored column 2 hidden inside the cells, and on grids without it.
class RichCellsAmongSeveral : public ClipboardFixture {
protected:
    const QString Rich = "{\\rtf1 \\b R\\b0}";
    TTestStringGrid* twin(bool Hidden, bool Block) {
        TTestStringGrid* g = makeEditableGrid();
        g->SetColCount(7);
        g->SetRowCount(7);
        TNavigation& nav = g->Navigation();
        nav.AllowRTFClipboard = true;
        nav.AllowFmtClipboard = Block;
        if (Hidden) {
            for (int r = 0; r < 7; ++r) g->SetCells(2, r, "h");
            g->HideColumn(2);
        }
        return g;
    }
    static void setShown(TExStringGrid& g, int ACol, int ARow, const QString& Text) {
        g.SetCells(g.RealColIndex(ACol), ARow, Text);
    }
    static QString shown(TExStringGrid& g, int Left, int Top) {
        QStringList cells;
        for (int r = Top; r <= Top + 1; ++r)
            for (int c = Left; c <= Left + 2; ++c) cells << g.Cells(g.RealColIndex(c), r);
        return cells.join(u',');
    }
};

TEST_F(RichCellsAmongSeveral, EveryCopiedCellComesBack) {
    enum TRich { First, Later, None };
    for (const bool several : {false, true})
        for (const TRich rich : {First, Later, None})
            for (const bool block : {false, true})
                for (const bool cut : {false, true})
                    for (const bool all : {false, true}) {
                        SCOPED_TRACE(QStringLiteral("several %1, rich %2, block %3, cut %4, paste all %5")
                                         .arg(several).arg(int(rich)).arg(block).arg(cut).arg(all).toStdString());
                        QString results[2];
                        for (const bool hidden : {false, true}) {
                            TTestStringGrid* g = twin(hidden, block);
                            const QStringList texts{"a", "b", "c", "d", "e", "f"};
                            for (int i = 0; i < 6; ++i) setShown(*g, 1 + i % 3, 1 + i / 3, texts[i]);
                            if (rich == First) setShown(*g, 1, 1, Rich);
                            if (rich == Later) setShown(*g, several ? 3 : 1, 2, Rich);
                            g->SetSelection(several ? TGridRect{1, 1, 3, 2} : TGridRect{1, 1, 1, 1});
                            QStringList expected;
                            for (int i = 0; i < 6; ++i) {
                                const bool taken = several || i == 0;
                                const QString cell = g->Cells(g->RealColIndex(1 + i % 3), 1 + i / 3);
                                // Several cells without the block come back as text.
                                expected << (!taken ? QString() : cell == Rich && several && !block ? "R" : cell);
                            }
                            if (cut) g->CutSelectionToClipboard();
                            else g->CopySelectionToClipboard();
                            TTestStringGrid* to = g;
                            TPoint at{1, 4};
                            if (all) {
                                to = twin(hidden, block);
                                // Pasted all at the first cell that is not fixed.
                                to->SaveFixedCells = false;
                                to->PasteFromClipboard();
                                at = {to->SaveStartCol(), to->SaveStartRow()};
                            } else {
                                g->SetSelection({1, 4, 1, 4});
                                g->PasteSelectionFromClipboard();
                            }
                            results[hidden] = shown(*to, at.X, at.Y);
                            EXPECT_EQ(results[hidden], expected.join(u',')) << "hidden " << hidden;
                            for (int r = 0; hidden && r < 7; ++r) EXPECT_EQ(g->Cells(2, r), "h") << r;
                        }
                        EXPECT_EQ(results[1], results[0]);
                    }
}

// Rich text of several paragraphs goes whole into one cell: another program's, whose text comes
// line by line with no line alone the rich text, and a single cell's copied by the grid, whose
// text is one quoted field.
TEST_F(RichCellsAmongSeveral, ParagraphsStayOneRichCell) {
    TTestStringGrid* g = twin(false, false);
    const QString rtf = "{\\rtf1 one\\par two}";
    clipboard.SetContent("one\r\ntwo\r\n", {{RichTextClipboardFormat, RichTextClipboardData(rtf)}});
    g->SetSelection({1, 1, 1, 1});
    g->PasteSelectionFromClipboard();
    EXPECT_EQ(shown(*g, 1, 1), rtf + ",,,,,");
    g->CopySelectionToClipboard();
    g->SetSelection({1, 4, 1, 4});
    g->PasteSelectionFromClipboard();
    EXPECT_EQ(shown(*g, 1, 4), rtf + ",,,,,");
}

// A paste while a filter lets no row through, of all or at the selection, in each format and on
// grids that take it or not, a data row hidden and the floating footer shown or not: a paste that
// writes nothing makes no row, one that writes makes its rows, and either way no row is left
// empty, the footer keeps its row and the hidden row stays.
TEST_F(ClipboardPaste, APasteThatWritesNothingUnderAFilterThatShowsNoRowMakesNoRow) {
    grid->Navigation().AllowFmtClipboard = true;
    fill(1, 1, {{"a", "b"}, {"c", "d"}});
    select(1, 1, 2, 2);
    grid->CopySelectionToClipboard();
    const QByteArray ownBlock = clipboard.FormatData(GridClipboardFormat());
    enum TGridKind { Editable, NotEditable, ClipboardAlways, CellsRefused };
    const struct {
        const char* name;
        QString text;
        std::vector<TClipboardFormat> formats;
    } contents[] = {{"text", "a\tb\r\nc\td", {}},
                    {"rich text", "", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 a}")}}},
                    {"own block", "", {{GridClipboardFormat(), ownBlock}}}};
    const struct {
        const char* name;
        TGridKind kind;
        bool text, rich, block;  // whether each format writes
    } kinds[] = {{"editable", Editable, true, true, true},
                 {"not editable", NotEditable, false, false, true},
                 {"not editable, clipboard always", ClipboardAlways, true, false, true},
                 {"every cell refused", CellsRefused, false, false, true}};
    for (const auto& k : kinds)
        for (size_t f = 0; f < std::size(contents); ++f)
            for (const bool selection : {false, true})
                for (const bool grow : {true, false})
                for (const bool footer : {false, true})
                for (const TClipboardPasteAction action : {paReplace, paInsert}) {
                    const auto& c = contents[f];
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3, growth %4, footer %5, insert %6")
                                     .arg(k.name, c.name, selection ? "selection" : "all")
                                     .arg(grow)
                                     .arg(footer)
                                     .arg(action == paInsert)
                                     .toStdString());
                    clipboard.SetContent(c.text, c.formats);
                    TTestStringGrid* g = makeGrid();
                    const int footerRows = footer ? 1 : 0;
                    g->SetRowCount(4 + footerRows);
                    for (int r = 1; r < 4; ++r) g->SetCells(1, r, QStringLiteral("r%1").arg(r));
                    g->FloatingFooter().Visible = footer;
                    if (footer) g->SetCells(1, 4, "foot");
                    g->HideRow(2);
                    const bool editing = k.kind == Editable || k.kind == CellsRefused;
                    g->SetOptions(editing ? g->Options() | goEditing : g->Options() & ~goEditing);
                    if (k.kind == CellsRefused) g->OnCanEditCell = [](TObject*, int, int, bool& Can) { Can = false; };
                    g->SaveFixedCells = false;
                    g->Navigation().AllowFmtClipboard = true;
                    g->Navigation().AllowRTFClipboard = true;
                    g->Navigation().AllowClipboardAlways = k.kind == ClipboardAlways;
                    g->Navigation().ClipboardPasteAction = action;
                    g->Navigation().AllowClipboardRowGrow = grow;
                    TFilterData& item = *g->Filter().Add();
                    item.Column = 1;
                    item.Condition = "none";
                    g->SetFilterActive(true);
                    if (selection) g->PasteSelectionFromClipboard();
                    else g->PasteFromClipboard();
                    // Rich text inserts no row: it lands in a row grown for it or nowhere.
                    const bool rowMade = grow || (action == paInsert && f != 1);
                    const bool writes = rowMade && (f == 0 ? k.text : f == 1 ? k.rich : k.block);
                    EXPECT_EQ(g->RowCount() > 1 + footerRows, writes);
                    g->SetFilterActive(false);
                    g->UnHideRowsAll();
                    EXPECT_EQ(block(1, 1, 1, 3, g), "r1|r2|r3");
                    if (footer) {
                        EXPECT_EQ(g->Cells(1, g->RowCount() - 1), "foot");
                    }
                    EXPECT_EQ(g->RowCount() > 4 + footerRows, writes);
                    for (int r = 1; r < g->RowCount() - footerRows; ++r)
                        EXPECT_FALSE(g->Cells(1, r).isEmpty() && g->Cells(2, r).isEmpty()) << "empty row " << r;
                }
}

}  // namespace
namespace {

// Text set as the selection's while a filter lets no row through goes to rows made below the
// headers and above the floating footer's row, which keeps its text; an empty text makes no row.
TEST_F(ClipboardPaste, SelectionAsTextUnderAFilterThatShowsNoRowLeavesTheFooterRow) {
    const struct {
        bool footer;
        QString text;
        const char* rows;  // column 1 and 2 of every row once the filter goes
    } cases[] = {{false, "P1\tP2\nP3", "head/,r1/,r2/,P1/P2,P3/"},
                 {true, "P1\tP2\nP3", "head/,r1/,r2/,P1/P2,P3/,foot/"},
                 {false, "", "head/,r1/,r2/"},
                 {true, "", "head/,r1/,r2/,foot/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("footer %1, %2").arg(c.footer).arg(c.text).toStdString());
        TTestStringGrid* g = makeEditableGrid();
        g->SetRowCount(c.footer ? 4 : 3);
        g->SetCells(1, 0, "head");
        for (int r = 1; r < 3; ++r) g->SetCells(1, r, QStringLiteral("r%1").arg(r));
        g->FloatingFooter().Visible = c.footer;
        if (c.footer) g->SetCells(1, 3, "foot");
        TFilterData& item = *g->Filter().Add();
        item.Column = 1;
        item.Condition = "none";
        g->SetFilterActive(true);
        g->SetSelectionAsText(c.text);
        g->SetFilterActive(false);
        QStringList rows;
        for (int r = 0; r < g->RowCount(); ++r) rows << g->Cells(1, r) + '/' + g->Cells(2, r);
        EXPECT_EQ(rows.join(','), c.rows);
    }
}

}  // namespace
namespace {

// Two rows pasted at the last data row of a grid that may not grow, as text or as the grid's own
// block, all or over the selection: the second is left out, as past the last row, and the floating
// footer's row keeps its text and look.
TEST_F(ClipboardPaste, APasteThatMayNotGrowLeavesTheFooterRow) {
    grid->Navigation().AllowFmtClipboard = true;
    fill(1, 1, {{"a", "b"}, {"c", "d"}});
    grid->SetColors(1, 2, TColor(0x123456));
    select(1, 1, 2, 2);
    grid->CopySelectionToClipboard();
    const QByteArray ownBlock = clipboard.FormatData(GridClipboardFormat());
    for (const bool own : {false, true})
        for (const bool selection : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(own ? "own block" : "text", selection ? "selection" : "at a cell").toStdString());
            if (own) clipboard.SetContent("", {{GridClipboardFormat(), ownBlock}});
            else clipboard.SetContent("a\tb\r\nc\td", {});
            TTestStringGrid* g = makeEditableGrid();
            g->SetRowCount(4);
            g->SetCells(1, 1, "r1");
            g->FloatingFooter().Visible = true;
            g->SetCells(1, 3, "foot");
            g->SetColors(1, 3, TColor(0xABCDEF));
            g->Navigation().AllowFmtClipboard = true;
            g->Navigation().AllowClipboardRowGrow = false;
            if (selection) {
                g->SetSelection({1, 2, 1, 2});
                g->PasteSelectionFromClipboard();
            } else {
                int cols = 0, rows = 0;
                g->PasteFromClipboardAt(1, 2, cols, rows);
            }
            EXPECT_EQ(g->RowCount(), 4);
            EXPECT_EQ(block(1, 1, 2, 3, g), "r1,|a,b|foot,");
            EXPECT_EQ(g->Colors(1, 3), TColor(0xABCDEF));
        }
}

}  // namespace

namespace {

// Which of the rich text and the text a paste or drop takes, as programs leave them together.
TEST_F(RichCellsAmongSeveral, RichTextIsTakenUnlessTheTextBringsMore) {
    const struct {
        const char* what;
        QString rtf, text;
        bool takesRich;
    } cases[] = {
        {"another program's paragraph and an empty one", "{\\rtf1 Hello\\par\\par}", "Hello\r\n\r\n", true},
        {"another program's empty paragraph first", "{\\rtf1 \\par Hello}", "\r\nHello", true},
        {"another program's table", "{\\rtf1 \\trowd\\cellx900\\cellx1800 a\\cell b\\cell\\row}", "a\tb\r\n", true},
        {"a tab inside a paragraph", "{\\rtf1 a\\tab b}", "a\tb", true},
        {"a rich cell copied beside an empty one", "{\\rtf1 R}", "R\t", true},
        {"a rich cell copied beside a blank one", "{\\rtf1 R}", "R\t ", false},
        {"an empty rich cell copied beside a filled one", "{\\rtf1 }", "\tb", false},
        {"a rich cell copied as its code without HTML tags", "{\\rtf1 1</2}", "{\\rtf1 1</2}\tz", false},
        {"a plain cell a drag starts from, among others", "C:\\new\\{x}", "C:\\new\\{x}\tz", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RichTextTakesAll(c.rtf, c.text), c.takesRich) << c.what;
}

// Another program's paragraph comes with an empty line after it: the rich text goes into one
// cell and the cell below keeps its text.
TEST_F(RichCellsAmongSeveral, AnEmptyParagraphAfterTheRichTextEmptiesNoCell) {
    TTestStringGrid* g = twin(false, false);
    g->SetCells(1, 2, "keep");
    const QString rtf = "{\\rtf1 \\b Hello\\b0\\par\\par}";
    clipboard.SetContent("Hello\r\n\r\n", {{RichTextClipboardFormat, RichTextClipboardData(rtf)}});
    g->SetSelection({1, 1, 1, 1});
    g->PasteSelectionFromClipboard();
    EXPECT_EQ(shown(*g, 1, 1), rtf + ",,,keep,,");
}

// Two cells copied, the first rich with words its plain reading changes, whatever the copy does
// with line breaks and HTML tags: the second comes back beside the first's text.
TEST_F(RichCellsAmongSeveral, TheCellAfterAnyRichTextComesBack) {
    const QString rtfs[] = {"{\\rtf1 a\\tab b}",  "{\\rtf1 a\\~b}",          "{\\rtf1 co\\-op}",
                            "{\\rtf1 Hello\\par}", "{\\rtf1 one\\par two\\par}", "{\\rtf1 \\rtlch \\u1488?\\u1489?}",
                            "{\\rtf1 }",           "{\\rtf1 1</2}",          "{\\rtf1 \"q\" x}"};
    for (const bool tags : {true, false})
        for (const bool spreadsheet : {false, true})
            for (const QString& rtf : rtfs) {
                SCOPED_TRACE(QStringLiteral("%1, tags %2, spreadsheet %3").arg(rtf).arg(tags).arg(spreadsheet).toStdString());
                TTestStringGrid* g = twin(false, false);
                g->Navigation().CopyHTMLTagsToClipboard = tags;
                g->ExcelClipboardFormat = spreadsheet;
                g->SetCells(1, 1, rtf);
                g->SetCells(2, 1, "z");
                g->SetSelection({1, 1, 2, 1});
                g->CopySelectionToClipboard();
                g->SetSelection({1, 4, 1, 4});
                g->PasteSelectionFromClipboard();
                EXPECT_EQ(g->Cells(2, 4), "z");
            }
}

}  // namespace

namespace {

// Other programs leave their rich text as 8-bit text: it is read as such, into one cell, and the
// grid's own as the UTF-16 units it writes.
TEST_F(RichCellsAmongSeveral, RichTextOfEitherWidthIsReadAsWritten) {
    const QString rtf = "{\\rtf1 \\b one\\b0\\par two}";
    const QByteArray bytes[] = {rtf.toLatin1() + '\0', RichTextClipboardData(rtf)};
    for (const QByteArray& data : bytes) {
        TTestStringGrid* g = twin(false, false);
        clipboard.SetContent("one\r\ntwo", {{RichTextClipboardFormat, data}});
        g->SetSelection({1, 1, 1, 1});
        g->PasteSelectionFromClipboard();
        EXPECT_EQ(shown(*g, 1, 1), rtf + ",,,,,") << data.size();
    }
}

}  // namespace

namespace {

// A paste of text every cell refuses, over a hidden row, at a middle or the last data row, with
// rows inserted or grown for it and the floating footer's row or not: the grid is as it was, its
// rows' texts, heights and marks, the footer's look, the current cell and the selection.
TEST_F(ClipboardPaste, APasteEveryCellRefusesLeavesTheGridAsItWas) {
    clipboard.SetContent("x\r\ny\r\nz", {});
    const auto snapshot = [](TTestStringGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.RowCount(); ++r)
            rows << QStringLiteral("%1@%2%3").arg(g.Cells(1, r)).arg(g.RowHeights(r)).arg(g.RowModified(r) ? "*" : "");
        const TGridRect s = g.Selection();
        return QStringLiteral("%1 hidden %2 at %3,%4 sel %5,%6,%7,%8 foot %9")
            .arg(rows.join(','))
            .arg(g.NumHiddenRows())
            .arg(g.Col())
            .arg(g.Row())
            .arg(s.Left)
            .arg(s.Top)
            .arg(s.Right)
            .arg(s.Bottom)
            .arg(g.Colors(1, g.RowCount() - 1));
    };
    for (const bool footer : {false, true})
        for (const bool last : {false, true})
            for (const bool selection : {false, true})
                for (const TClipboardPasteAction action : {paReplace, paInsert}) {
                    SCOPED_TRACE(QStringLiteral("footer %1, last %2, selection %3, insert %4")
                                     .arg(footer)
                                     .arg(last)
                                     .arg(selection)
                                     .arg(action == paInsert)
                                     .toStdString());
                    TTestStringGrid* g = makeEditableGrid();
                    g->SetRowCount(footer ? 7 : 6);
                    for (int r = 0; r < g->RowCount(); ++r) {
                        g->SetCells(1, r, QStringLiteral("r%1").arg(r));
                        g->SetRowHeights(r, 20 + r);
                    }
                    g->ShowModified().Enabled = true;
                    g->SetRowModified(2, true);
                    g->FloatingFooter().Visible = footer;
                    if (footer) g->SetColors(1, 6, TColor(0xABCDEF));
                    g->HideRow(3);
                    g->Navigation().ClipboardPasteAction = action;
                    g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString&, bool& Allow) { Allow = false; };
                    const int at = last ? 4 : 2;
                    g->FocusCell(1, at);
                    g->SetSelection({1, at, 2, at});
                    const QString before = snapshot(*g);
                    if (selection) g->PasteSelectionFromClipboard();
                    else g->PasteFromClipboard();
                    EXPECT_EQ(snapshot(*g), before);
                }
}

}  // namespace
namespace {

// Lines pasted past the last data row grow the grid above the floating footer's row, which keeps
// its height; the rows grown for them get the default one.
TEST_F(ClipboardPaste, RowsGrownAboveTheFooterLeaveItsHeight) {
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "selection as text" : "paste");
        TTestStringGrid* g = makeEditableGrid();
        g->SetRowCount(4);
        g->FloatingFooter().Visible = true;
        g->SetRowHeights(3, 40);
        g->SetSelection({1, 2, 1, 2});
        if (asText) {
            g->SetSelectionAsText("a\r\nb\r\nc");
        } else {
            int cols = 0, rows = 0;
            g->PasteText(1, 2, cols, rows, "a\r\nb\r\nc");
        }
        ASSERT_EQ(g->RowCount(), 6);
        EXPECT_EQ(block(1, 2, 1, 4, g), "a|b|c");
        EXPECT_EQ(g->RowHeights(5), 40);
        EXPECT_EQ(g->RowHeights(3), g->DefaultRowHeight());
    }
}

}  // namespace
namespace {

// Rows inserted for a paste show a hidden selection; a paste that writes nothing takes them back
// and leaves the selection out of sight, as the program had it.
TEST_F(ClipboardPaste, APasteThatWritesNothingLeavesAHiddenSelectionHidden) {
    clipboard.SetContent("x\r\ny", {});
    TTestStringGrid* g = makeEditableGrid();
    g->Navigation().ClipboardPasteAction = paInsert;
    g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString&, bool& Allow) { Allow = false; };
    g->HideSelection();
    const int rows = g->RowCount();
    g->PasteFromClipboard();
    EXPECT_EQ(g->RowCount(), rows);
    EXPECT_TRUE(g->SelectionHidden());
}

// A cell whose first character's bytes read "{\" comes back as the grid copied it, and another
// program's 8-bit rich text keeps a Windows-1252 letter.
TEST_F(RichCellsAmongSeveral, RichTextComesBackWhateverItsBytes) {
    const QString own = QStringLiteral("\u5C7B{\\rtf1 \\b x}");
    TTestStringGrid* g = twin(false, false);
    g->SetCells(1, 1, own);
    g->SetSelection({1, 1, 1, 1});
    g->CopySelectionToClipboard();
    g->SetSelection({1, 4, 1, 4});
    g->PasteSelectionFromClipboard();
    EXPECT_EQ(g->Cells(1, 4), own);

    clipboard.SetContent(QStringLiteral("caf\u00E9"), {{RichTextClipboardFormat, QByteArray("{\\rtf1 caf\xE9}") + '\0'}});
    g->SetSelection({1, 5, 1, 5});
    g->PasteSelectionFromClipboard();
    EXPECT_EQ(g->Cells(1, 5), QStringLiteral("{\\rtf1 caf\u00E9}"));
}

}  // namespace

namespace {

// A merged range copied without the cell block repeats its words in every cell it covers: its
// rich text comes back into one cell, over a hidden column too. Cells copied apart with the same
// words all come back.
TEST_F(RichCellsAmongSeveral, AMergedRangesRichTextStandsForTheCellsItCovers) {
    for (const bool hidden : {false, true})
        for (const bool merged : {true, false}) {
            SCOPED_TRACE(QStringLiteral("hidden %1, merged %2").arg(hidden).arg(merged).toStdString());
            TTestStringGrid* g = twin(hidden, false);
            setShown(*g, 1, 1, Rich);
            for (const auto& [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) setShown(*g, c, r, merged ? "" : "R");
            if (merged) g->MergeCells(1, 1, g->RealColIndex(2), 2);  // stored columns 1 to the second shown one
            for (int c = 1; c <= 3; ++c) setShown(*g, c, 5, "keep");
            g->SetSelection({1, 1, 2, 2});
            g->CopySelectionToClipboard();
            g->SetSelection({1, 4, 1, 4});
            g->PasteSelectionFromClipboard();
            EXPECT_EQ(shown(*g, 1, 4), merged ? Rich + ",,,keep,keep,keep" : "R,R,,R,R,keep");
            for (int r = 0; hidden && r < 7; ++r) EXPECT_EQ(g->Cells(2, r), "h") << r;
        }
}

}  // namespace
namespace {

// A paste every cell refuses, into a scrolled grid with a hidden row above the cursor: the top
// row stays where the user scrolled it, and a hidden selection comes back where it was hidden.
TEST_F(ClipboardPaste, APasteThatWritesNothingLeavesTheViewAndTheHiddenSelection) {
    clipboard.SetContent("x\r\ny\r\nz", {});
    const struct {
        const char* what;
        bool hidden, overSelection;
    } cases[] = {
        {"rows inserted", false, false},
        {"rows inserted, the selection hidden", true, false},
        {"rows grown under the selection", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTestStringGrid* g = makeEditableGrid();
        g->SetRowCount(40);
        g->HideRow(2);
        g->Navigation().ClipboardPasteAction = c.overSelection ? paReplace : paInsert;
        g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString&, bool& Allow) { Allow = false; };
        const int at = c.overSelection ? g->RowCount() - 1 : 12;
        g->FocusCell(1, at);
        g->SetSelection({1, at, 2, at});
        // Scrolled away from the cursor, as with the wheel.
        g->SetTopRow(20);
        const int top = g->TopRow();
        const TGridRect selection = g->Selection();
        if (c.hidden) g->HideSelection();
        if (c.overSelection) g->PasteSelectionFromClipboard();
        else g->PasteFromClipboard();
        EXPECT_EQ(g->RowCount(), 39);
        EXPECT_EQ(g->TopRow(), top);
        EXPECT_EQ(g->SelectionHidden(), c.hidden);
        if (c.hidden) g->UnHideSelection();
        EXPECT_EQ(g->Selection(), selection);
    }
}

}  // namespace
namespace {

// The grid's own cell block of a whole grid (its save range, with the fixed cells or without, on
// grids with a fixed row and column or none) pasted at a cell and pasted all: its first cell lands
// where it is pasted and every cell it carries lands, the grid growing for them; the headers and
// the cells around the block keep their texts. The target hides a column and a row before, inside
// or after the block, or nothing: the shown cells are those of a grid that never had them.
TEST_F(ClipboardPaste, AWholeGridsCellBlockLandsWhollyWhereItIsPasted) {
    const auto numbered = [](TExStringGrid& g) {
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    };
    for (const bool saveFixed : {false, true})
        for (const int fixed : {1, 0})
            // Pasted all (-1), at a cell of a grid wide enough, at one near its end.
            for (const int point : {-1, 2, 7})
                // Stored column and row hidden in the target: before the block, inside it, after
                // it, none.
                for (const int hidden : {1, point + 2, 9, -1}) {
                    const bool all = point < 0;
                    SCOPED_TRACE(QStringLiteral("fixed cells saved %1, fixed %2, pasted at %3, hidden %4")
                                     .arg(saveFixed).arg(fixed).arg(point).arg(hidden).toStdString());
                    TTestStringGrid* from = makeGrid();
                    from->SetFixedCols(fixed);
                    from->SetFixedRows(fixed);
                    from->SetColCount(4);
                    from->SetRowCount(4);
                    numbered(*from);
                    from->SaveFixedCells = saveFixed;
                    from->Navigation().AllowFmtClipboard = true;
                    from->CopyToClipBoard();
                    const int first = saveFixed ? 0 : fixed, size = 4 - first;
                    const auto target = [&](bool Hide) {
                        TTestStringGrid* g = makeEditableGrid();
                        g->SetFixedCols(fixed);
                        g->SetFixedRows(fixed);
                        g->SetColCount(Hide ? 10 : 9);
                        g->SetRowCount(Hide ? 10 : 9);
                        for (int r = 0; r < g->RowCount(); ++r)
                            for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, Hide && (c == hidden || r == hidden) ? "h" : "t");
                        g->SaveFixedCells = saveFixed;
                        g->Navigation().AllowFmtClipboard = true;
                        if (Hide) {
                            g->HideColumn(hidden);
                            g->HideRow(hidden);
                        }
                        TPoint at{point, point};
                        if (all) {
                            at = {g->SaveStartCol(), g->SaveStartRow()};
                            g->PasteFromClipboard();
                        } else {
                            g->SetSelection({point, point, point, point});
                            g->PasteSelectionFromClipboard();
                        }
                        QStringList shown;
                        for (int r = 0; r < g->RowCount(); ++r) {
                            QStringList row;
                            for (int c = 0; c < g->ColCount(); ++c) row << g->Cells(g->RealColIndex(c), r);
                            shown << row.join(u',');
                        }
                        if (Hide) {
                            g->UnHideColumnsAll();
                            g->UnHideRowsAll();
                            EXPECT_EQ(g->Cells(hidden, 0), "h");
                            EXPECT_EQ(g->Cells(0, hidden), "h");
                        }
                        return std::pair{at, shown};
                    };
                    const auto [at, plain] = target(false);
                    for (int r = 0; r < int(plain.size()); ++r) {
                        const QStringList row = plain[r].split(u',');
                        for (int c = 0; c < int(row.size()); ++c) {
                            const int bc = c - at.X + first, br = r - at.Y + first;
                            const bool inBlock = c >= at.X && r >= at.Y && c < at.X + size && r < at.Y + size;
                            EXPECT_EQ(row[c], inBlock ? QStringLiteral("%1:%2").arg(bc).arg(br) : c < 9 && r < 9 ? "t" : "")
                                << c << "," << r;
                        }
                    }
                    EXPECT_EQ(int(plain.size()), std::max(9, at.Y + size));
                    EXPECT_EQ(int(plain.front().split(u',').size()), std::max(9, at.X + size));
                    if (hidden >= 0) {
                        EXPECT_EQ(target(true).second, plain);
                    }
                }
}

}  // namespace
namespace {

// A paste whose last lines are all refused, by the cell's editability or by the paste's own
// event, over the last rows or inserting its rows, with the floating footer's row shown or not:
// the rows made for the refused lines go again, those of the written lines stay, the cursor stays
// on its cell (inserted rows above it having moved it down) and the footer keeps its row.
TEST_F(ClipboardPaste, RowsMadeForRefusedLastLinesGoAgain) {
    clipboard.SetContent("a\tx\r\nb\r\nno\r\nno\tno\r\n", {});
    for (const bool byEvent : {false, true})
        for (const TClipboardPasteAction action : {paReplace, paInsert})
            for (const bool footer : {false, true}) {
                SCOPED_TRACE(QStringLiteral("by event %1, insert %2, footer %3").arg(byEvent).arg(action == paInsert).arg(footer).toStdString());
                TTestStringGrid* g = makeEditableGrid();
                const int rows = 5 + (footer ? 1 : 0);
                g->SetRowCount(rows);
                for (int r = 1; r < rows; ++r) g->SetCells(1, r, QStringLiteral("r%1").arg(r));
                g->FloatingFooter().Visible = footer;
                g->Navigation().ClipboardPasteAction = action;
                if (byEvent) {
                    g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString& Value, bool& Allow) { Allow = Value != "no"; };
                } else {
                    // Refused where the refused lines land, whether grown or inserted.
                    g->OnCanEditCell = [](TObject*, int ARow, int, bool& Can) { Can = ARow != 5 && ARow != 6; };
                }
                const int at = 3;
                g->FocusCell(1, at);
                g->SetSelection({1, at, 1, at});
                g->PasteSelectionFromClipboard();
                // Two lines written, from row 3: over rows 3 and 4, or in two rows inserted there.
                const QString written = "a,x|b,";
                const QString expected = action == paInsert ? "r1,|r2,|" + written + "|r3,|r4," : "r1,|r2,|" + written;
                EXPECT_EQ(block(1, 1, 2, g->RowCount() - 1 - (footer ? 1 : 0), g), expected);
                EXPECT_EQ(g->RowCount(), (action == paInsert ? 7 : 5) + (footer ? 1 : 0));
                if (footer) {
                    EXPECT_EQ(g->Cells(1, g->RowCount() - 1), "r5");
                }
                const int cursor = action == paInsert ? at + 2 : at;
                EXPECT_EQ(g->Selection(), (TGridRect{1, cursor, 1, cursor}));
                EXPECT_EQ(g->Row(), cursor);
            }
}

}  // namespace

namespace {

// A paste whose every field the cells refuse takes back the columns it grew, as it does the rows.
TEST_F(ClipboardPaste, APasteThatWritesNothingGrowsNoColumn) {
    grid->OnCanEditCell = [](TObject*, int, int, bool& Can) { Can = false; };
    clipboard.SetContent("a\tb\tc", {});
    const int cols = grid->ColCount();
    grid->SetSelection({cols - 1, 2, cols - 1, 2});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(grid->ColCount(), cols);
}

}  // namespace

namespace {

// What a paste makes of rich text beside its text, by who left it: another program's 8-bit rich
// text of a table comes cell by cell as its text, its paragraphs as rich text into one cell; the
// grid's own rich cell beside an empty one stays rich; an entry under the rich text's name that
// holds no rich text is text.
TEST_F(RichCellsAmongSeveral, AnotherProgramsTableComesAsCellsItsParagraphsAsOneCell) {
    const QString table = "{\\rtf1 \\trowd\\cellx900\\cellx1800 a\\cell b\\cell\\row}";
    const QString paragraphs = "{\\rtf1 \\b One\\b0\\par Two\\par}";
    const struct {
        const char* what;
        QByteArray data;
        QString text, expected;
    } cases[] = {
        {"another program's table", table.toLatin1() + '\0', "a\tb\r\n", "a,b,,keep,,"},
        {"its table of two rows", table.toLatin1() + '\0', "a\tb\r\nc\td\r\n", "a,b,,c,d,"},
        {"its tab inside a paragraph", QByteArray("{\\rtf1 a\\tab b}") + '\0', "a\tb", "a,b,,keep,,"},
        {"its paragraphs", paragraphs.toLatin1() + '\0', "One\r\nTwo\r\n", paragraphs + ",,,keep,,"},
        // The grid's own form goes as the same rich text and text dropped from outside go.
        {"the grid's rich cell beside an empty one", RichTextClipboardData(Rich), "R\t", Rich + ",,,keep,,"},
        {"the grid's table-like rich text", RichTextClipboardData(table), "a\tb\r\n", "a,b,,keep,,"},
        {"an entry of plain text", QByteArray("plain") + '\0', "Hello", "Hello,,,keep,,"},
        {"an entry of plain text in the grid's form", RichTextClipboardData("plain"), "Hello", "Hello,,,keep,,"},
        {"an entry of code that is no rich text", RichTextClipboardData("{\\b x}"), "x", "x,,,keep,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTestStringGrid* g = twin(false, false);
        g->SetCells(1, 2, "keep");
        clipboard.SetContent(c.text, {{RichTextClipboardFormat, c.data}});
        g->SetSelection({1, 1, 1, 1});
        g->PasteSelectionFromClipboard();
        EXPECT_EQ(shown(*g, 1, 1), c.expected);
    }
}

// Columns grown for the trailing fields of a paste that the cells refuse go again; those written
// into stay.
TEST_F(ClipboardPaste, APartialPasteKeepsOnlyTheColumnsItWrote) {
    const int cols = grid->ColCount();
    grid->OnCanEditCell = [cols](TObject*, int, int ACol, bool& Can) { Can = ACol <= cols; };
    clipboard.SetContent("a\tb\tc\td\r\ne\tf", {});
    grid->SetSelection({cols - 1, 2, cols - 1, 2});
    grid->PasteSelectionFromClipboard();
    ASSERT_EQ(grid->ColCount(), cols + 1);
    EXPECT_EQ(block(cols - 1, 2, cols, 3), "a,b|e,f");
}

}  // namespace

namespace {

// Another program's table of one column is a table too: its fields go down the cells as its
// text, as a table of several columns goes across them, past a hidden column and row.
TEST_F(RichCellsAmongSeveral, AnotherProgramsTableOfOneColumnComesCellByCell) {
    const QString column = "{\\rtf1 \\trowd\\cellx900 a\\cell\\row \\trowd\\cellx900 b\\cell\\row}";
    const struct {
        const char* what;
        QByteArray data;
        QString text, expected;
    } cases[] = {
        {"its 8-bit form", column.toLatin1() + '\0', "a\r\nb\r\n", "a,,,b,,"},
        {"the grid's form", RichTextClipboardData(column), "a\r\nb\r\n", "a,,,b,,"},
        {"one cell of it", column.toLatin1() + '\0', "a", column + ",,,keep,,"},
    };
    for (const auto& c : cases)
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, hidden %2").arg(c.what).arg(hidden).toStdString());
            TTestStringGrid* g = twin(hidden, false);
            g->SetCells(1, 2, "keep");
            clipboard.SetContent(c.text, {{RichTextClipboardFormat, c.data}});
            g->SetSelection({1, 1, 1, 1});
            g->PasteSelectionFromClipboard();
            EXPECT_EQ(shown(*g, 1, 1), c.expected);
        }
}

}  // namespace

namespace {

// A merged range of rich text whose base column is hidden is copied as the range it shows: its
// rich text goes along and a paste puts it into one cell, as for a range shown whole.
TEST_F(RichCellsAmongSeveral, AMergedRangeWhoseBaseIsHiddenCopiesItsRichText) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "base hidden" : "all shown");
        TTestStringGrid* g = twin(false, false);
        g->SetCells(2, 1, Rich);
        for (int c = 3; c <= 4; ++c) g->SetCells(c, 1, "own");
        if (hidden) g->HideColumn(2);
        g->MergeCells(2, 1, 3, 1);
        g->SetSelection({2, 1, hidden ? 3 : 4, 1});
        g->CopySelectionToClipboard();
        EXPECT_EQ(RichTextFromClipboardData(clipboard.FormatData(RichTextClipboardFormat)), Rich);
        g->UnHideColumnsAll();
        g->SetSelection({1, 4, 1, 4});
        g->PasteSelectionFromClipboard();
        EXPECT_EQ(g->Cells(1, 4) + "," + g->Cells(2, 4), Rich + ",");
    }
}

}  // namespace

namespace {

// Rich text with its text, from this program's copies and from another program's, pasted on a
// cell and over a block with a column hidden inside it and a row hidden above: the shown cells
// get what a grid without those parts gets, and the hidden cells keep theirs.
TEST_F(RichCellsAmongSeveral, RichTextLandsOnTheShownCellsPastHiddenParts) {
    const QString table = "{\\rtf1 \\trowd\\cellx900\\cellx1800 a\\cell b\\cell\\row \\trowd\\cellx900\\cellx1800 c\\cell d\\cell\\row}";
    const QString column = "{\\rtf1 \\trowd\\cellx900 a\\cell\\row \\trowd\\cellx900 c\\cell\\row}";
    const QString formatted = "{\\rtf1 \\b Hello\\b0}";
    // This program's copy of cells of a source grid, or another program's clipboard.
    const auto own = [&](const QList<QStringList>& Cells, bool Merged) {
        return [&, Cells, Merged] {
            TTestStringGrid* s = twin(false, false);
            for (int r = 0; r < Cells.size(); ++r)
                for (int c = 0; c < Cells[r].size(); ++c) s->SetCells(1 + c, 1 + r, Cells[r][c]);
            const int right = int(Cells.front().size()), bottom = int(Cells.size());
            if (Merged) s->MergeCells(1, 1, right, bottom);
            s->SetSelection({1, 1, right, bottom});
            s->CopySelectionToClipboard();
        };
    };
    const auto theirs = [&](const QString& Text, const QString& Rtf) {
        return [&, Text, Rtf] { clipboard.SetContent(Text, {{RichTextClipboardFormat, Rtf.toLatin1() + '\0'}}); };
    };
    const std::pair<const char*, std::function<void()>> sources[] = {
        {"one rich cell", own({{Rich}}, false)},
        {"a range", own({{Rich, "b"}, {"c", "d"}}, false)},
        {"a merged range", own({{Rich, ""}, {"", ""}}, true)},
        {"a rich cell beside empty ones", own({{Rich, ""}}, false)},
        {"another program's table", theirs("a\tb\r\nc\td\r\n", table)},
        {"another program's formatted text", theirs("Hello", formatted)},
        {"another program's table of one column", theirs("a\r\nc\r\n", column)},
    };
    const auto shownCells = [](TExStringGrid& g) {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 1; c < g.ColCount(); ++c) out << g.Cells(g.RealColIndex(c), r);
        return out.join(u',');
    };
    for (const auto& [what, copy] : sources)
        for (const TGridRect at : {TGridRect{1, 2, 1, 2}, TGridRect{1, 2, 3, 4}}) {
            SCOPED_TRACE(QStringLiteral("%1 on %2 cells").arg(what).arg((at.Right - at.Left + 1) * (at.Bottom - at.Top + 1)).toStdString());
            QString landed[2];
            for (const bool hidden : {false, true}) {
                TTestStringGrid* g = twin(false, false);
                g->Navigation().AllowSmartClipboard = true;
                if (hidden) {
                    g->InsertRows(1, 1, true);
                    g->InsertCols(2, 1);
                    for (int i = 0; i < 8; ++i) g->SetCells(2, i, "h"), g->SetCells(i, 1, "h");
                    g->HideColumn(2);
                    g->HideRow(1);
                }
                copy();
                g->SetSelection(at);
                g->PasteSelectionFromClipboard();
                landed[hidden] = shownCells(*g);
                if (!hidden) continue;
                g->UnHideColumnsAll();
                g->UnHideRowsAll();
                for (int i = 0; i < 8; ++i) EXPECT_TRUE(g->Cells(2, i) == "h" && g->Cells(i, 1) == "h") << i;
            }
            EXPECT_EQ(landed[1], landed[0]);
            EXPECT_NE(landed[0], shownCells(*twin(false, false)));
        }
}

}  // namespace
