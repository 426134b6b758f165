/*
 * Tests of TExStringGrid cell access on the fixture's grid, whose untouched cells read as
 * "col:row" text such as "2:3". The tests cover per-cell looks and the records that hold them,
 * controls placed on cells, text views, selections, a selection pictured on a popup form, the
 * editor's length limit, and repaints. Hidden rows and columns make real and shown indexes differ.
 * Where that matters, a test compares a real index with where it shows, through CellRect and
 * DisplColIndex. Repaints are checked by making an invalidation recorder just before a write and
 * asking whether it covers a point of the cell as shown.
 */
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/image.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/panel.h"
#include "platform/testkit/testkit.h"

#include <functional>
#include <memory>

namespace {

using CellLooks = StringGridFixture;

// Reading any look of a cell without a record gives the default and makes no record, with one
// exception checked at the end.
TEST_F(CellLooks, UntouchedCellsReadUnsetWithoutARecord) {
    EXPECT_EQ(grid->Colors(3, 3), clNone);
    EXPECT_EQ(grid->ColorsTo(3, 3), clNone);
    EXPECT_EQ(grid->FontColors(3, 3), clNone);
    EXPECT_EQ(grid->FontStyles(3, 3), 0);
    EXPECT_EQ(grid->FontSizes(3, 3), 0);
    EXPECT_EQ(grid->FontNames(3, 3), "");
    EXPECT_EQ(grid->Alignments(3, 3), taLeftJustify);
    EXPECT_EQ(grid->Gradients(3, 3), GradientVertical);
    EXPECT_FALSE(grid->ReadOnly(3, 3));
    // Without a record, Fonts hands back the grid's own Font object itself, as the equal addresses
    // show.
    EXPECT_EQ(&grid->Fonts(3, 3), &grid->Font());
    EXPECT_FALSE(grid->HasCellProperties(3, 3));
    // WordWraps is the one read here that leaves a record behind: HasCellProperties is false
    // before it and true after it.
    EXPECT_TRUE(grid->WordWraps(3, 3));
    EXPECT_TRUE(grid->HasCellProperties(3, 3));
}

TEST_F(CellLooks, WritesReachTheRecordAndFontsLoadTheScratchFont) {
    grid->SetColors(2, 2, clRed);
    grid->SetColorsTo(2, 2, clBlue);
    grid->SetAlignments(2, 2, taCenter);
    grid->SetReadOnly(2, 2, true);
    grid->SetGradients(2, 2, GradientHorizontal);
    TFont font;
    font.SetName("Verdana");
    font.SetSize(14);
    font.SetStyle(fsItalic);
    font.SetColor(clGreen);
    grid->SetFonts(2, 2, font);
    EXPECT_EQ(grid->Colors(2, 2), clRed);
    EXPECT_EQ(grid->ColorsTo(2, 2), clBlue);
    EXPECT_EQ(grid->Alignments(2, 2), taCenter);
    EXPECT_TRUE(grid->ReadOnly(2, 2));
    EXPECT_EQ(grid->Gradients(2, 2), GradientHorizontal);
    EXPECT_EQ(grid->FontNames(2, 2), "Verdana");
    EXPECT_EQ(grid->FontSizes(2, 2), 14);
    // Fonts of a recorded cell is not a font per cell. It is the private scratch font cf, loaded
    // with that cell's name, style and colour.
    TFont& cellFont = grid->Fonts(2, 2);
    EXPECT_EQ(&cellFont, grid->Private().cf.get());
    EXPECT_EQ(cellFont.Name(), "Verdana");
    EXPECT_EQ(cellFont.Style(), fsItalic);
    EXPECT_EQ(cellFont.Color(), clGreen);
}

// Row 5 gets a row colour, and then the row colour and row font colour are cleared with clNone.
// The checks show which records survive the clearing.
TEST_F(CellLooks, RowColoursClearedWithClNoneKeepWhatRecordsHoldBesideLooks) {
    grid->SetRowColor(5, clYellow);
    // SetRowColor leaves column 0 at clNone, so only the non-fixed columns take the row colour.
    EXPECT_EQ(grid->Colors(0, 5), clNone);  // fixed columns keep theirs
    EXPECT_EQ(grid->Colors(9, 5), clYellow);
    grid->SetRowFontColor(5, clRed);
    EXPECT_EQ(grid->FontColors(4, 5), clRed);

    // An empty decoration goes with its record; a check box, an object or a merge stays.
    grid->CreateCellGraphic(2, 5);
    grid->CreateCellGraphic(3, 5)->SetCheckBox(true, false, false, haLeft, vaTop);
    grid->SetObjectEx(4, 5, 44);
    grid->MergeCells(6, 5, 2, 1);
    // Cell 2 held only an empty decoration and loses its record. Cell 3's check box, cell 4's
    // object and the merge at 6 stay, with the colour gone.
    grid->SetRowColor(5, clNone);
    EXPECT_FALSE(grid->HasCellProperties(2, 5));
    EXPECT_EQ(grid->Colors(3, 5), clNone);
    EXPECT_EQ(grid->CellTypes(3, 5), ctCheckBox);
    EXPECT_EQ(grid->Colors(1, 5), clNone);
    // Cell 1's record outlives the clear because it still holds the red font colour set by
    // SetRowFontColor.
    EXPECT_TRUE(grid->HasCellProperties(1, 5));  // no decoration: only the colour goes
    EXPECT_EQ(grid->GetObjectEx(4, 5), 44u);
    EXPECT_TRUE(grid->IsMergedCell(6, 5));

    // Font colours: cells with a background keep theirs; a bare record goes.
    grid->SetColors(8, 5, clAqua);
    // Cell 1 now holds nothing and its record is freed. Cell 8 keeps red because it has a
    // background of its own, clAqua, set after the row colour was cleared.
    grid->SetRowFontColor(5, clNone);
    EXPECT_FALSE(grid->HasCellProperties(1, 5));
    EXPECT_EQ(grid->FontColors(8, 5), clRed);
    EXPECT_EQ(grid->FontColors(3, 5), clNone);
    EXPECT_EQ(grid->CellTypes(3, 5), ctCheckBox);
    EXPECT_EQ(grid->GetObjectEx(4, 5), 44u);
}

// Row 2 is hidden, so shown row 5 is real row 6. The control list keeps the real row, which is why
// Y() reads 6.
TEST_F(CellLooks, AControlReplacedBelowAHiddenRowHasOneEntry) {
    grid->HideRow(2);
    auto* first = new TPanel(form);
    auto* second = new TPanel(form);
    grid->SetCellControls(3, 5, first);
    EXPECT_EQ(grid->CellControls(3, 5), first);
    EXPECT_EQ(first->Parent(), grid);
    // Putting a second control on the same cell replaces the entry, so the count stays 1.
    grid->SetCellControls(3, 5, second);
    EXPECT_EQ(grid->NumCellControls(), 1);
    EXPECT_EQ(grid->Private().FControlList->Count(), 1);
    EXPECT_EQ(grid->Private().FControlList->GetControl(0)->Y(), 6);  // the real row
    EXPECT_EQ(grid->Private().FControlList->GetControl(0)->Control(), second);
    const TRect cell = grid->CellRect(3, 5);
    // A control covers its cell widened by one pixel to the left and to the top.
    EXPECT_EQ(second->Left(), cell.Left - 1);
    EXPECT_EQ(second->Width(), cell.Width() + 1);
    // The control follows its cell when a column or row before it is sized.
    grid->SetColWidths(1, grid->ColWidths(1) + 30);
    // Widening column 1 by 30 moves the control 30 to the right, and a row 10 taller moves it 10
    // down.
    EXPECT_EQ(second->Left(), cell.Left - 1 + 30);
    grid->SetRowHeights(1, grid->RowHeights(1) + 10);
    EXPECT_EQ(second->Top(), cell.Top - 1 + 10);
    // Behind a hidden column the control stands on the cell as shown.
    grid->HideColumn(1);
    // Sizing column 0 forces a relayout. After it the control stands on shown column 2, where real
    // column 3 shows once column 1 is hidden.
    grid->SetColWidths(0, grid->ColWidths(0) + 1);
    EXPECT_EQ(second->Left(), grid->CellRect(2, 5).Left - 1);
    grid->SetCellControls(3, 5, nullptr);
    // Clearing a cell that has no control left is harmless: both counts stay at 0.
    grid->SetCellControls(3, 5, nullptr);
    EXPECT_EQ(grid->NumCellControls(), 0);
    EXPECT_EQ(grid->Private().FControlList->Count(), 0);
}

// The control goes where its real column shows at once, not only at the next relayout.
TEST_F(CellLooks, AControlPlacedBehindAHiddenColumnStandsOnItsCell) {
    grid->HideColumn(1);
    auto* control = new TPanel(form);
    grid->SetCellControls(3, 5, control);
    // DisplColIndex maps real column 3 to the column where it shows, here 2. The bounds stick out
    // one pixel left and up and end on the cell's right and bottom edges.
    const TRect shown = grid->CellRect(grid->DisplColIndex(3), 5);
    EXPECT_EQ(control->BoundsRect(), (TRect{shown.Left - 1, shown.Top - 1, shown.Right, shown.Bottom}));
}

TEST_F(CellLooks, TextViews) {
    grid->SetCells(2, 2, "a<br>b<b>c</b>");
    // StrippedCells turns <br> into a line break and drops the other tags, so "a<br>b<b>c</b>"
    // reads "a\r\nbc".
    EXPECT_EQ(grid->StrippedCells(2, 2), "a\r\nbc");
    grid->SetCells(2, 2, "1\r\n2\r\n3");
    EXPECT_EQ(grid->LinesInCell(2, 2), 3);
    // Two CRLF breaks give 3 lines, and the untouched "2:3" counts as 1.
    EXPECT_EQ(grid->LinesInCell(2, 3), 1);
    grid->SetWideCells(2, 3, QString::fromUtf8("Ω"));
    EXPECT_EQ(grid->WideCells(2, 3), QString::fromUtf8("Ω"));
}

using Selections = StringGridFixture;

TEST_F(Selections, TheRectangleListsItsCellsColumnByColumn) {
    // The rectangle spans columns 1..2 and rows 1..3, which is 6 cells. Index 3 is (2,1) because
    // column 1's three rows come first.
    grid->SetSelection({1, 1, 2, 3});
    EXPECT_EQ(grid->SelectedCellsCount(), 6);
    EXPECT_EQ(grid->SelectedCell(0), (TGridCoord{1, 1}));
    EXPECT_EQ(grid->SelectedCell(1), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->SelectedCell(3), (TGridCoord{2, 1}));
    EXPECT_TRUE(grid->SelectedCells(2, 3));
    EXPECT_FALSE(grid->SelectedCells(3, 3));
    grid->SetSelection({4, 4, 4, 4});
    EXPECT_EQ(grid->SelectedCellsCount(), 1);

    // With disjunct selection, SetSelectedCells adds to a list. The earlier cell (4,4), then (7,9)
    // and (2,2) make 3, and the second add of (2,2) is not counted again.
    grid->MouseActions().SetDisjunctCellSelect(true);
    grid->SetSelectedCells(7, 9, true);
    grid->SetSelectedCells(2, 2, true);
    grid->SetSelectedCells(2, 2, true);
    EXPECT_EQ(grid->SelectedCellsCount(), 3);  // the cell listed before stays listed
    EXPECT_TRUE(grid->SelectedCells(7, 9));
    grid->SetSelectedCells(7, 9, false);
    EXPECT_FALSE(grid->SelectedCells(7, 9));
    // Clearing empties the list and resets the selection rectangle to the single cell (1,1).
    grid->ClearSelectedCells();
    EXPECT_EQ(grid->SelectedCellsCount(), 0);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST_F(Selections, RowAndColumnCountsTakeMergedCellsIn) {
    grid->SetSelection({2, 1, 4, 1});
    EXPECT_EQ(grid->SelectedColCount(), 3);
    // The range starting at column 4 spans columns 4..6, so the selection 2..4 counts as 2..6,
    // which is 5.
    grid->MergeCells(4, 1, 3, 1);
    EXPECT_EQ(grid->SelectedColCount(), 5);
    grid->SetSelection({1, 3, 1, 7});
    EXPECT_EQ(grid->SelectedRowCount(), 5);
    EXPECT_EQ(grid->SelectedRow(0), 3);
    EXPECT_EQ(grid->SelectedRow(4), 7);
    // SelectedRow gives -1 past the last selected row.
    EXPECT_EQ(grid->SelectedRow(5), -1);
    grid->SetFixedFooters(6);  // the footers are never counted
    // Six footers take the grid's last rows, and of rows 3..7 only 3..5 stay counted.
    EXPECT_EQ(grid->SelectedRowCount(), 3);
    grid->SetFixedFooters(0);
    grid->MergeCells(1, 3, 1, 8);  // rows 3 .. 10 as one
    EXPECT_EQ(grid->SelectedRowCount(), 8);
}

}  // namespace

namespace {

TEST_F(StringGridFixture, ASelectionBecomesAPictureOnAPopupThatTakesNoActivation) {
    grid->SetColWidths(2, 70);
    grid->SetRowHeights(3, 30);
    // The form spans from the first cell's top-left to the last cell's bottom-right, inclusive,
    // hence the +1 on each size.
    std::unique_ptr<TForm> form(grid->SelectionToForm(TGridRect{1, 2, 2, 3}));
    const TRect first = grid->CalcCellRect(1, 2), last = grid->CalcCellRect(2, 3);
    EXPECT_EQ(form->Width(), last.Right - first.Left + 1);
    EXPECT_EQ(form->Height(), last.Bottom - first.Top + 1);
    EXPECT_EQ(form->Owner(), grid);
    EXPECT_TRUE(form->WindowParams().Style & WS_POPUP);
    EXPECT_TRUE(form->WindowParams().ExStyle & WS_EX_TOPMOST);
    // A thin frame in the window frame colour around the picture.
    const QImage framed = renderToImage(*form);
    const TColor frame = ColorToRGB(clWindowFrame);
    for (const TPoint corner : {TPoint{0, 0}, TPoint{form->Width() - 1, form->Height() - 1}})
        EXPECT_EQ(framed.pixelColor(corner.X, corner.Y), QColor(GetRValue(frame), GetGValue(frame), GetBValue(frame)))
            << corner.X << "," << corner.Y;
    // WM_MOUSEACTIVATE answers MA_NOACTIVATE, so clicking the popup leaves the active window
    // active.
    EXPECT_EQ(form->Perform(WM_MOUSEACTIVATE), MA_NOACTIVATE);
    ASSERT_EQ(form->ControlCount(), 1);
    auto* image = dynamic_cast<TImage*>(form->Controls(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Align, alClient);
    ASSERT_NE(image->Picture().Graphic(), nullptr);
    // The cells' pixels, taken from just inside the first cell's corner.
    const QImage cells = image->Picture().Graphic()->Image();
    EXPECT_EQ(cells.width(), form->Width());
    const QImage shown = renderToImage(*grid);
    // The picture sits one pixel in from the first cell's corner. Picture pixel (5,5) is grid
    // pixel (Left+6, Top+6), and the bottom-right check keeps the same offset.
    EXPECT_EQ(cells.pixel(5, 5), shown.pixel(first.Left + 6, first.Top + 6));
    EXPECT_EQ(cells.pixel(cells.width() - 5, cells.height() - 5),
              shown.pixel(first.Left + cells.width() - 4, first.Top + cells.height() - 4));

    // A range named from its lower row up pictures the same rows.
    for (const TGridRect upward : {TGridRect{1, 3, 2, 2}, TGridRect{2, 2, 1, 3}}) {
        std::unique_ptr<TForm> picture(grid->SelectionToForm(upward));
        EXPECT_EQ(picture->Width(), last.Right - first.Left + 1);
        EXPECT_EQ(picture->Height(), last.Bottom - first.Top + 1);
    }
}

}  // namespace

namespace {

TEST_F(CellLooks, AnOpenEditorTakesANewLengthLimitAtOnce) {
    grid->SetOptions(grid->Options() | goEditing);
    // EditSelectAll off keeps the typed character from replacing the selected text, so it appends.
    grid->Navigation().EditSelectAll = false;
    grid->SetFocus();
    const TRect cell = grid->CellRect(2, 3);
    click(*grid, cell.Left + 5, cell.Top + 5);
    keyPress(*grid, VK_F2);
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->Visible());
    // The editor already holds "2:3", three characters, so a limit of 3 blocks the 'x'. A limit of
    // 0 lifts it.
    grid->SetMaxEditLength(3);
    typeChar(*FocusedControl(), 'x');
    EXPECT_EQ(editor->Text(), "2:3");
    grid->SetMaxEditLength(0);
    typeChar(*FocusedControl(), 'x');
    EXPECT_EQ(editor->Text(), "2:3x");
    EXPECT_EQ(grid->UniCombo(), grid->Combobox());  // one combo editor, two names
}

}  // namespace

namespace {
// A cell written by its real column repaints where it shows, past a hidden column to its left.
TEST_F(CellLooks, TextWrittenByRealColumnRepaintsTheCellWhereItShows) {
    // With column 1 hidden, real column 3 shows as column 2, and the cell's centre is taken from
    // CellRect(2,4).
    grid->HideColumn(1);
    const TRect shown = grid->CellRect(2, 4);
    const TPoint centre{(shown.Left + shown.Right) / 2, (shown.Top + shown.Bottom) / 2};
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"AllCells", [&] { grid->SetAllCells(3, 4, "x"); }},
        {"AllGridCells", [&] { grid->SetAllGridCells(3, 4, "y"); }},
    };
    for (const auto& [name, write] : writes) {
        // A fresh recorder for each write keeps one write's repaint from passing for the other's.
        TInvalidationRecorder recorder;
        write();
        EXPECT_TRUE(recorder.Covers(centre)) << name;
    }
}
}  // namespace

namespace {
// A plain write into a merged range repaints the whole range where it shows, also when it was
// merged from a hidden column, or over one. The range spans real columns 1..3 of row 4.
TEST_F(CellLooks, APlainWriteIntoAMergedRangeRepaintsTheRangeWhereItShows) {
    // -1 hides nothing, 1 hides the range's own first column, and 2 hides a column inside it. Each
    // pass uses a new grid so hidden columns do not pile up.
    for (const int hidden : {-1, 1, 2}) {
        SCOPED_TRACE(hidden);
        auto* merged = new TTestStringGrid(form);
        merged->SetParent(form);
        merged->SetColCount(8);
        merged->SetRowCount(8);
        if (hidden >= 0) merged->HideColumn(hidden);
        merged->MergeCells(1, 4, 3, 1);
        const TRect range = merged->CellRect(1, 4);
        // With one of the three columns hidden, the range shows two default widths.
        ASSERT_EQ(range.Width(), (hidden >= 0 ? 2 : 3) * merged->DefaultColWidth());
        const int y = (range.Top + range.Bottom) / 2;
        TInvalidationRecorder recorder;
        merged->SetCells(1, 4, "written");
        // Both ends of the range must be repainted, not only the written cell.
        EXPECT_TRUE(recorder.Covers({range.Left + 2, y}));
        EXPECT_TRUE(recorder.Covers({range.Right - 2, y}));
        delete merged;
    }
}
}  // namespace
