#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/model/string_grid_unit.h"

namespace {

class ClipboardCopy : public ClipboardFixture {};

TEST_F(ClipboardCopy, RangesGiveTheTextOtherProgramsRead) {
    fill(1, 1, {{"a", "b"}, {"c", "d"}});
    grid->SetCells(3, 1, "two\r\nlines");
    grid->SetCells(3, 2, "\"quoted\" start");
    grid->SetCells(4, 1, "<b>bold</b>");
    EXPECT_EQ(grid->GetRectAsText(TRect{1, 1, 2, 2}, false), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(grid->GetRectAsText(TRect{1, 1, 2, 1}, false), "a\tb");  // one row: no line end
    // Fields a paste reads back whole: quoted, one LF per line break, inner quotes doubled.
    EXPECT_EQ(grid->GetRectAsText(TRect{3, 1, 3, 2}, false), "\"two\nlines\"\r\n\"\"\"quoted\"\" start\"\r\n");
    EXPECT_EQ(grid->GetRectAsText(TRect{4, 1, 4, 1}, false), "<b>bold</b>");
    grid->Navigation().CopyHTMLTagsToClipboard = false;
    EXPECT_EQ(grid->GetRectAsText(TRect{4, 1, 4, 1}, false), "bold");
    grid->ExcelClipboardFormat = true;
    grid->Multilinecells = true;
    EXPECT_EQ(grid->GetRectAsText(TRect{3, 1, 3, 1}, false), "\"two\x0Blines\"");
}

// With ExcelClipboardFormat a cell of several lines goes out as one spreadsheet field, whatever
// its line breaks, both from a copy and from the selection's text a drag carries.
TEST_F(ClipboardCopy, CellsOfSeveralLinesGoToSpreadsheetsAsOneField) {
    const struct {
        const char* Cell;
        const char* Field;
    } cases[] = {
        {"two\r\nlines", "\"two\x0Blines\""},
        {"lone\rreturn", "\"lone\x0Breturn\""},
        {"{\\rtf1\\ansi rich\\par text}", "\"rich\x0Btext\""},  // the rich editor breaks lines with LF
        {"say \"hi\"\r\nthere", "\"say \"\"hi\"\"\x0Bthere\""},
        {"one line", "one line"},
    };
    grid->ExcelClipboardFormat = true;
    grid->Multilinecells = true;
    for (const auto& c : cases) {
        grid->SetCells(1, 1, QString::fromUtf8(c.Cell));
        EXPECT_EQ(grid->GetRectAsText(TRect{1, 1, 1, 1}, false), QString::fromUtf8(c.Field)) << c.Cell;
        grid->SelectCells(1, 1, 1, 1);
        EXPECT_EQ(grid->SelectedText(), QString::fromUtf8(c.Field)) << c.Cell;
    }
}

TEST_F(ClipboardCopy, DisjunctRowsCopyOnlyTheSelectedRows) {
    fill(1, 1, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(1, true);
    grid->SetRowSelect(3, true);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(clipboard.text, "a\tb\t\t\r\ne\tf\t\t\r\n");
}

// A cut of columns picked one by one empties what its copy took: the header and the footer stay
// when the copy leaves the fixed rows out.
TEST_F(ClipboardCopy, ACutOfPickedColumnsEmptiesTheRowsItCopied) {
    grid->SetFixedFooters(1);
    fill(1, 0, {{"h1", "h2"}, {"a", "b"}, {"c", "d"}});
    grid->SetCells(2, 5, "sum");
    grid->SaveFixedCells = false;
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetColSelect(2, true);
    grid->CutSelectionToClipboard();
    EXPECT_EQ(clipboard.text, "b\r\nd\r\n\r\n\r\n");
    EXPECT_EQ(block(1, 0, 2, 5), "h1,h2|a,|c,|,|,|,sum");
}

// A picked row the copy left out, a footer, keeps its cells.
TEST_F(ClipboardCopy, ACutOfPickedRowsKeepsAFooterItDidNotCopy) {
    grid->SetFixedFooters(1);
    fill(1, 1, {{"a", "b"}});
    const int footer = grid->RowCount() - 1;
    fill(1, footer, {{"s1", "s2"}});
    grid->SaveFixedCells = false;
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(1, true);
    grid->SetRowSelect(footer, true);
    grid->CutSelectionToClipboard();
    EXPECT_EQ(clipboard.text, "a\tb\t\t\r\n");
    EXPECT_EQ(block(1, 1, 2, 1) + "|" + block(1, footer, 2, footer), ",|s1,s2");
}

// A picked column the copy left out, a fixed one at the right edge, keeps its cells.
TEST_F(ClipboardCopy, ACutOfPickedColumnsKeepsAFixedRightColumnItDidNotCopy) {
    grid->SetFixedRightCols(1);
    fill(2, 1, {{"b", "", "r1"}, {"d", "", "r2"}});
    grid->SaveFixedCells = false;
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetColSelect(2, true);
    grid->SetColSelect(4, true);
    grid->CutSelectionToClipboard();
    EXPECT_EQ(clipboard.text.left(6), "b\r\nd\r\n");
    EXPECT_EQ(block(2, 1, 4, 2), ",,r1|,,r2");
}

TEST_F(ClipboardCopy, TextRichTextAndTheCellBlockGoTogether) {
    const QString rtf = "{\\rtf1 \\b x\\b0}";
    grid->SetCells(1, 1, rtf);
    grid->SetCells(2, 1, "y");
    grid->Navigation().AllowFmtClipboard = true;
    grid->Navigation().AllowRTFClipboard = true;
    select(1, 1, 2, 1);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(clipboard.text, "x\ty");
    EXPECT_EQ(RichTextFromClipboardData(clipboard.FormatData(RichTextClipboardFormat)), rtf);
    EXPECT_TRUE(clipboard.FormatData(RichTextClipboardFormat).endsWith(QByteArray(2, '\0')));
    EXPECT_FALSE(clipboard.FormatData(GridClipboardFormat()).isEmpty());
    grid->SetCells(1, 1, "plain");
    grid->CopySelectionToClipboard();
    EXPECT_TRUE(clipboard.FormatData(RichTextClipboardFormat).isEmpty());
}

TEST_F(ClipboardCopy, CutsEmptyEditableCellsInOneUndoStep) {
    TExGridUndoRedo undo(form);
    grid->SetUndoRedo(&undo);
    fill(1, 1, {{"a", "b"}, {"c", "d"}});
    grid->ShowModified().Enabled = true;
    select(1, 1, 2, 2);
    grid->CutSelectionToClipboard();
    EXPECT_EQ(clipboard.text, "a\tb\r\nc\td\r\n");
    EXPECT_EQ(block(1, 1, 2, 2), ",|,");
    EXPECT_TRUE(grid->RowModified(1));
    EXPECT_TRUE(grid->RowModified(2));
    undo.Undo();
    EXPECT_EQ(block(1, 1, 2, 2), "a,b|c,d");

    // Without editing only AllowClipboardAlways lets a cut empty cells.
    grid->SetOptions(grid->Options() & ~goEditing);
    grid->CutSelectionToClipboard();
    EXPECT_EQ(block(1, 1, 2, 2), "a,b|c,d");
    grid->Navigation().AllowClipboardAlways = true;
    grid->CutToClipboard();
    EXPECT_EQ(block(0, 0, 4, 5), ",,,,|,,,,|,,,,|,,,,|,,,,|,,,,");
}

// A cut keeps the cells that may not be edited where they are shown: with a column hidden to the
// left, the stored column asked is the one emptied.
TEST_F(ClipboardCopy, ACutAsksEachShownCellWhetherItMayBeEdited) {
    fill(1, 1, {{"h", "a", "locked", "b"}});
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol != 3; };
    grid->HideColumn(1);
    select(1, 1, 3, 1);  // stored columns 2, 3 and 4
    grid->CutSelectionToClipboard();
    EXPECT_EQ(clipboard.text, "a\tlocked\tb");
    EXPECT_EQ(block(0, 1, 4, 1), ",h,,locked,");

    fill(1, 1, {{"h", "a", "locked", "b"}});
    grid->CutToClipboard();
    EXPECT_EQ(block(0, 1, 4, 1), ",h,,locked,");
}

TEST_F(ClipboardCopy, TheSelectionGrowsOverMergedCornerRanges) {
    grid->MergeCells(1, 1, 2, 2);
    grid->MergeCells(3, 3, 2, 2);
    select(2, 2, 3, 3);
    grid->ExtendSelectionToMergedCells();
    const TGridRect s = grid->Selection();
    EXPECT_EQ((std::vector<int>{s.Left, s.Top, s.Right, s.Bottom}), (std::vector<int>{1, 1, 4, 4}));
}

TEST(DesktopClipboard, ACopyOffersTextAndHtmlToOtherPrograms) {
    TForm form(nullptr);
    auto* grid = new TTestStringGrid(&form);
    grid->SetParent(&form);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCells(1, 1, "x & y");
    grid->SetCells(2, 2, "z");
    grid->SetSelection({1, 1, 2, 2});
    grid->CopySelectionToClipboard();
    EXPECT_EQ(Clipboard().AsText(), "x & y\t\r\n\tz\r\n");
    // The grid's own block travels through the desktop's clipboard too.
    grid->Navigation().AllowFmtClipboard = true;
    grid->SetColors(2, 2, TColor(0x123456));
    grid->CopySelectionToClipboard();
    auto* other = new TTestStringGrid(&form);
    other->SetParent(&form);
    other->Navigation().AllowFmtClipboard = true;
    other->SetOptions(other->Options() | goEditing);
    other->SetSelection({1, 1, 1, 1});
    other->PasteSelectionFromClipboard();
    EXPECT_EQ(other->Cells(1, 1), "x & y");
    EXPECT_EQ(other->Colors(2, 2), TColor(0x123456));

    grid->CopyToClipBoardAsHTML();
    const QString html = DesktopClipboardHTML();
    EXPECT_TRUE(html.contains("<TABLE")) << html.toStdString();
    EXPECT_TRUE(html.contains(">z</td>")) << html.toStdString();
    EXPECT_TRUE(Clipboard().AsText().startsWith("Version:1.0"));
}

// A cut of the save range, even one that may empty every cell, keeps the ranges it covers only in
// part: their bases, in the header and in the fixed column it leaves out, were not copied.
TEST_F(ClipboardCopy, ACutOfTheSaveRangeKeepsRangesBasedOutsideIt) {
    grid->SetCells(1, 0, "head");
    grid->MergeCells(1, 0, 1, 2);
    grid->SetCells(0, 2, "side");
    grid->MergeCells(0, 2, 2, 1);
    grid->SetCells(2, 3, "x");
    grid->Navigation().AllowClipboardAlways = true;
    grid->SaveFixedCells = false;
    grid->CutToClipboard();
    EXPECT_EQ(cells(), "5x6 1,0=head|0,2=side");
}

// Rows or columns picked one by one: the rich text that goes with the copy is that of the first
// cell it took, not of the save range's corner it left out, which a paste would write in place
// of the copied cells.
TEST_F(ClipboardCopy, RichTextOfPickedRowsOrColumnsIsThatOfACellTheCopyTook) {
    const QString left = "{\\rtf1 left out}", taken = "{\\rtf1 taken}";
    grid->Navigation().AllowRTFClipboard = true;
    grid->SaveFixedCells = false;
    const auto rich = [&] { return RichTextFromClipboardData(clipboard.FormatData(RichTextClipboardFormat)); };
    grid->SetCells(1, 1, left);
    grid->SetCells(1, 2, "plain");
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(2, true);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(clipboard.text.left(6), "plain\t");
    EXPECT_EQ(rich(), "");
    grid->SetCells(1, 3, taken);
    grid->SetRowSelect(3, true);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(rich(), "");
    grid->SetCells(1, 2, taken);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(rich(), taken);
    grid->MouseActions().SetDisjunctRowSelect(false);
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetCells(2, 1, taken);
    grid->SetColSelect(2, true);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(rich(), taken);
    grid->SetCells(2, 1, "plain");
    grid->CopySelectionToClipboard();
    EXPECT_EQ(rich(), "");
}

}  // namespace

namespace {

// Other programs of the desktop read the grid's rich text as the desktop's own, where it stands
// for all that was copied, and the grid pastes theirs into one cell.
TEST(DesktopClipboard, RichTextGoesBothWaysWithOtherPrograms) {
    TForm form(nullptr);
    auto* grid = new TTestStringGrid(&form);
    grid->SetParent(&form);
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().AllowRTFClipboard = true;
    const QString rtf = "{\\rtf1 \\b x\\b0}";
    grid->SetCells(1, 1, rtf);
    grid->SetSelection({1, 1, 1, 1});
    grid->CopySelectionToClipboard();
    EXPECT_EQ(DesktopClipboardData(DesktopRichTextMimeType), rtf.toUtf8());
    // Beside other cells' text it would take their place there: they get the text alone.
    grid->SetCells(2, 1, "y");
    grid->SetSelection({1, 1, 2, 1});
    grid->CopySelectionToClipboard();
    EXPECT_EQ(Clipboard().AsText(), "x\ty");
    EXPECT_TRUE(DesktopClipboardData(DesktopRichTextMimeType).isEmpty());

    const QByteArray theirs = "{\\rtf1\\ansi \\b Hello\\b0\\par\\par}";
    SetDesktopClipboard("Hello\n\n", DesktopRichTextMimeType, theirs);
    grid->SetSelection({2, 1, 2, 1});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(grid->Cells(2, 1), QString::fromLatin1(theirs));
    EXPECT_EQ(grid->Cells(2, 2), "");
}

}  // namespace
