/*
 * Tests for TExStringGrid covering its run-time defaults, property streaming through a form
 * description, effects applied while loading, copying between grids, sizing that follows the owner
 * form, and release of components it refers to. Free tests build a grid with no owner. The
 * StringGridWiring tests use a fixture grid and check repaint requests, header propagation and
 * event relays. Some read internal state through TTestStringGrid::Private(). Highlight colours are
 * shared by every grid, so the test that changes them restores them at its end.
 */
#include "grid/foundation/cell_checker.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/picture_container.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/controls/image_list.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/popup_menu.h"
#include "platform/core/exception.h"

#include <functional>

namespace {

TEST(StringGridClass, AGridMadeAtRunTimeHasItsDefaults) {
    TExStringGrid grid(nullptr);
    EXPECT_EQ(grid.RowCount(), 10);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.DefaultRowHeight(), 22);
    EXPECT_EQ(grid.FixedRowHeight(), 22);
    EXPECT_EQ(grid.Width(), 400);
    EXPECT_EQ(grid.Height(), 250);
    EXPECT_EQ(grid.FloatFormat, "%.2f");
    EXPECT_EQ(grid.CheckTrue, "Y");
    EXPECT_EQ(grid.CheckFalse, "N");
    EXPECT_EQ(grid.FilterDropDownClear, "(All)");
    EXPECT_EQ(grid.XMLEncoding, "ISO-8859-1");
    EXPECT_EQ(grid.Look, glXP);
    EXPECT_EQ(grid.SelectionColor(), TColor(0xEACAB6));
    EXPECT_EQ(grid.ScrollWidth(), 17);
    EXPECT_EQ(grid.GridLineWidth(), 1);
    EXPECT_TRUE(grid.WordWrap);
    // csAcceptsControls in ControlStyle lets child controls be placed on the grid.
    EXPECT_TRUE(grid.ControlStyle & csAcceptsControls);
    EXPECT_EQ(grid.FixedFont().Name(), "Tahoma");
    EXPECT_EQ(grid.FixedFont().Style(), fsBold);
    EXPECT_EQ(grid.ActiveCellFont().Style(), fsBold);
    // With no hidden columns or rows, the total counts equal the visible counts.
    EXPECT_EQ(grid.TotalColCount(), 5);
    EXPECT_EQ(grid.TotalRowCount(), 10);
    EXPECT_EQ(grid.Version(), "6.2.1.3");
    // This is the packed form of Version: its four bytes, high first, are 6, 2, 1 and 3 (6·2^24 +
    // 2·2^16 + 1·2^8 + 3 = 100794627).
    EXPECT_EQ(grid.VersionNr(), 100794627);
    EXPECT_EQ(grid.VersionString(), "6.2.1.3 Sep, 2012");
    ASSERT_NE(grid.SearchPanel(), nullptr);
    EXPECT_FALSE(grid.SearchPanel()->Visible()) << "the search panel waits for SearchFooter.Visible";
}

TEST(StringGridClass, EveryPublishedValueStartsAtItsStoredDefault) {
    TExStringGrid grid(nullptr);
    // Only FixedRowHeight differs: 22 after construction, 21 as stored default.
    const TFormProperties written = WriteGridProperties(grid);
    // Writing emits only values that differ from their stored default, so a single entry means
    // every other published value already sits at its default.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (TStreamedProperty{"FixedRowHeight", 22}));
    QStringList names = PublishedGridProperties();
    // The published names run from HighlightColor to WordWrap, and removeDuplicates returning 0
    // shows that no name appears twice.
    EXPECT_EQ(names.first(), "HighlightColor");
    EXPECT_EQ(names.last(), "WordWrap");
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST(StringGridClass, AFormDescriptionReadsBackAsItWasWritten) {
    TExStringGrid source(nullptr);
    source.SetColCount(4);
    source.SetRowCount(11);
    source.SetFixedCols(0);
    source.SetVAlignment(vtaCenter);
    source.SetOptions(source.Options() | goEditing);
    source.ColumnHeaders().Assign(QStringList{"N", "Enable", "Certificate", "Mnemonic"});
    source.FilterDropDownClear = "(any)";
    source.SetSelectionColorMixerFactor(140);  // kept within 0 .. 100
    const TFormProperties written = WriteGridProperties(source);

    TExStringGrid copy(nullptr);
    ReadGridProperties(copy, written);
    // Writing the reloaded copy gives exactly the list it was read from, so each written value
    // survives a read.
    EXPECT_EQ(WriteGridProperties(copy), written);
    EXPECT_EQ(copy.Cells(2, 0), "Certificate");  // headers shown in row 0 when loaded
    // The 140 given to the source was clamped before it was written, so the copy reads back 100.
    EXPECT_EQ(copy.SelectionColorMixerFactor(), 100);
    EXPECT_EQ(GridPropertyValue(copy, "VAlignment"), QVariant(int(vtaCenter)));

    // 21 is the stored default, so it is never written, and reading leaves 22; 22 is written.
    TExStringGrid plain(nullptr);
    ReadGridProperties(plain, {{"FixedRowHeight", 21}, {"Version", "1.0"}});
    // An explicitly read 21 is applied even though it matches the stored default.
    EXPECT_EQ(plain.FixedRowHeight(), 21);
    // Version is fixed by the grid, so a streamed value for it is ignored.
    EXPECT_EQ(plain.Version(), "6.2.1.3");
    EXPECT_THROW(ReadGridProperties(plain, {{"NoSuchProperty", 1}}), Exception);
    // A failed read still leaves the grid out of its loading state.
    EXPECT_FALSE(plain.IsLoading());
}

// A grid built on this one with a number of its own names that number as its version.
TEST(StringGridClass, VersionIsTheVersionNumbersFourBytes) {
    class TOtherVersion : public TExStringGrid {
    public:
        using TExStringGrid::TExStringGrid;
        int GetVersionNr() override { return (3 << 24) | (1 << 16) | (3 << 8) | 1; }
    } grid(nullptr);
    EXPECT_EQ(grid.Version(), "3.1.3.1");
    EXPECT_EQ(grid.VersionString(), "3.1.3.1 Sep, 2012");
}

TEST(StringGridClass, LoadingFixesTheRequestedCountsAndTheColumnOrder) {
    TTestStringGrid grid(nullptr);
    ReadGridProperties(grid, {{"RowCount", 6}, {"FixedRows", 2}, {"DefaultRowHeight", 30}});
    // Once loading ends, the loaded FixedRows becomes the least allowed fixed row count and the
    // loaded RowCount the maximum.
    EXPECT_EQ(grid.Private().FFixedRowsMin, 2);
    EXPECT_EQ(grid.Private().FMaxRowCount, 6);  // counted again from what was loaded
    // The loaded DefaultRowHeight becomes the least row height.
    EXPECT_EQ(grid.MinRowHeight, 30);
    EXPECT_EQ(grid.MinColWidth, 10);
    // The column order and original widths hold one entry for each of the five default columns.
    EXPECT_EQ(grid.Private().FColumnOrder->Count(), 5);
    EXPECT_EQ(grid.Private().FOrigColSizes->Count(), 5);
}

TEST(StringGridClass, LoadingAppliesTheDUDLookAndTurnsAlwaysShowEditorIntoAlwaysEdit) {
    TExStringGrid dud(nullptr);
    ReadGridProperties(dud, {{"Look", int(glDUD)}});
    EXPECT_EQ(dud.Look, glDUD);
    // After loading, the DUD gradient colours come from the look, replacing the values set in the
    // constructor.
    EXPECT_EQ(dud.DUDGradientTo(), TColor(0xC0C0C0));  // the look's colours, not the constructor's
    EXPECT_EQ(dud.ControlLook().FixedGradientTo(), clSilver);

    TExStringGrid editing(nullptr);
    // goAlwaysShowEditor is moved to Navigation.AlwaysEdit during loading and removed from
    // Options, while goEditing stays.
    ReadGridProperties(editing, {{"Options", QVariant::fromValue(TGridOptions(DefaultGridOptions | goEditing | goAlwaysShowEditor))}});
    EXPECT_TRUE(editing.Navigation().AlwaysEdit);
    EXPECT_FALSE(editing.Options() & goAlwaysShowEditor);
    EXPECT_TRUE(editing.Options() & goEditing);
}

// The copy holds every cell as the source stores it: all lines of a text (also where the target
// takes no multi-line cells), cells the source leaves empty, and its hidden columns, hidden.
TEST(StringGridClass, AssignCellsCopiesEveryCellLineAndColumnAsTheSourceHoldsThem) {
    TExStringGrid source(nullptr), target(nullptr);
    source.SetColCount(7);
    source.SetRowCount(12);
    source.SetColWidths(6, 77);
    source.SetCells(6, 11, "far corner");
    source.SetCells(1, 1, "line1\r\nline2");
    source.SetCells(2, 1, "two\nlines");
    source.SetCells(3, 1, "hidden");
    source.SetCells(4, 1, "after hidden");
    source.HideColumn(3);
    target.SetCells(2, 2, "kept");
    ASSERT_FALSE(target.Multilinecells);
    target.AssignCells(source);
    // One of the source's seven columns is hidden, so six are visible and seven are held in total.
    EXPECT_EQ(target.ColCount(), 6);
    EXPECT_EQ(target.TotalColCount(), 7);
    EXPECT_TRUE(target.IsHiddenColumn(3));
    EXPECT_EQ(target.RowCount(), 12);
    // Once column 3 is hidden, the source's column 6 is shown at visible index 5, so its 77 width
    // lands there.
    EXPECT_EQ(target.ColWidths(5), 77);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 12; ++r) EXPECT_EQ(target.Cells(c, r), source.Cells(c, r)) << c << "," << r;
    EXPECT_EQ(target.Cells(6, 11), "far corner");
    EXPECT_EQ(target.Cells(1, 1), "line1\r\nline2");
    // The target's own "kept" is overwritten by the source's empty cell.
    EXPECT_EQ(target.Cells(2, 2), "");
    // RealColIndex maps visible index 3 past the hidden column to column 4.
    EXPECT_EQ(target.GetCellEx(target.RealColIndex(3), 1), "after hidden") << "shown where the source shows it";
}

TEST(StringGridClass, FixedRowsKeptByFixedRowAlwaysComeBackAsTheGridGrows) {
    TExStringGrid grid(nullptr);
    grid.FixedRowAlways = true;
    grid.SetRowCount(3);
    grid.SetFixedRows(3);
    // With only three rows, three fixed rows would leave no scrolling row, so two are kept.
    EXPECT_EQ(grid.FixedRows(), 2);
    grid.SetRowCount(10);
    // Once the grid grows, the three fixed rows that were requested come back.
    EXPECT_EQ(grid.FixedRows(), 3);
}

TEST(StringGridClass, FixedRowHeightResetsEveryRowOnlyAtTheDefaultHeight) {
    TExStringGrid grid(nullptr);
    grid.SetRowHeights(4, 40);
    grid.SetFixedRowHeight(30);
    // A fixed row height other than the default changes the fixed row 0 and leaves row 4 at 40.
    EXPECT_EQ(grid.RowHeights(0), 30);
    EXPECT_EQ(grid.RowHeights(4), 40);
    grid.SetFixedRowHeight(22);
    EXPECT_EQ(grid.RowHeights(0), 22);
    // Setting 22, the DefaultRowHeight, resets every row, so row 4 drops from 40 to 22.
    EXPECT_EQ(grid.RowHeights(4), 22);
}

TEST(StringGridClass, IntegralHeightFitsWholeRowsInsideTheBorder) {
    TExStringGrid grid(nullptr);
    grid.IntegralHeight = true;
    // The single border takes 2 pixels: 100 + 2 - (98 mod 22).
    grid.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(grid.Height(), 92);
    grid.SetBorderStyle(bsNone);
    grid.SetBounds(0, 0, 400, 100);
    // With no border, the height is cut to whole rows directly: 100 - (100 mod 22) = 100 - 12 =
    // 88.
    EXPECT_EQ(grid.Height(), 88);
}

TEST(StringGridClass, LoadingRecordsTheWidthsThatColumnsScaleFrom) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 800, 600);
    auto* grid = new TExStringGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 400, 200);
    grid->SetColCount(4);
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, 50);
    // Loaded is called by hand here because this grid is built at run time and never read from a
    // form; that call records the 50 pixel widths used for scaling.
    grid->Loaded();
    grid->ColumnSize().SynchWithGrid = true;
    grid->SetBounds(0, 0, 600, 200);
    // Each column scales with the grid width: 50 · 600 / 400 = 75.
    EXPECT_EQ(grid->ColWidths(0), 75);
    EXPECT_EQ(grid->ColWidths(3), 75);
}

TEST(StringGridClass, TheOwnerFormsResizeRunsAfterTheGridsAndComesBack) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 500, 400);
    std::vector<QString> calls;
    form.OnResize = [&](TObject*) { calls.push_back("form"); };
    auto* grid = new TExStringGrid(&form);
    grid->SetParent(&form);
    grid->SizeWithForm = true;
    grid->OnResize = [&](TObject*) { calls.push_back("grid"); };
    form.SetBounds(0, 0, 560, 430);
    // The grid hooks its form's resize, runs its own work and handler, and then passes the event
    // on to the form's handler.
    EXPECT_EQ(calls, (std::vector<QString>{"grid", "form"}));
    // The grid follows the form's change of +60 and +30: 400×250 becomes 460×280.
    EXPECT_EQ(grid->Width(), 460);
    EXPECT_EQ(grid->Height(), 280);

    delete grid;
    calls.clear();
    form.SetBounds(0, 0, 500, 400);
    // After the grid is freed, a form resize reaches only the form's own handler.
    EXPECT_EQ(calls, (std::vector<QString>{"form"}));
}

// A form shrunk past the grid's size leaves the grid as it was; the next change counts from the
// size the grid last followed. After the form's own handler the stretch column fills the grid.
TEST(StringGridClass, AGridSizedWithItsFormNeverGoesBelowASizeOfItsOwn) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 500, 400);
    auto* grid = new TExStringGrid(&form);
    grid->SetParent(&form);
    grid->SizeWithForm = true;
    grid->SetBounds(0, 0, 100, 100);
    form.SetBounds(0, 0, 350, 400);
    // Shrinking the form by 150 would make the width negative, so the grid keeps 100×100.
    EXPECT_EQ(grid->Width(), 100);
    EXPECT_EQ(grid->Height(), 100);
    form.SetBounds(0, 0, 450, 420);
    // The change counts from 500×400, the form size the grid last followed: 100 + (450 - 500) = 50
    // wide and 100 + (420 - 400) = 120 high.
    EXPECT_EQ(grid->Width(), 50);
    EXPECT_EQ(grid->Height(), 120);

    grid->SizeWithForm = false;
    grid->SetBounds(0, 0, 300, 200);
    grid->SetColCount(3);
    grid->ColumnSize().SetStretch(true);
    grid->SetColWidths(2, 20);
    form.SetBounds(0, 0, 460, 420);
    // With stretching on, the column widths plus one pixel fill the client width, even though
    // column 2 was set to 20.
    EXPECT_EQ(grid->ColWidths(0) + grid->ColWidths(1) + grid->ColWidths(2), grid->ClientWidth() - 1);
}

TEST(StringGridClass, AssignCopiesSettingsSizesAndThenTheCells) {
    TExStringGrid source(nullptr), target(nullptr);
    source.SetColCount(3);
    source.SetRowCount(4);
    source.SetColWidths(2, 99);
    source.SetRowHeights(3, 33);
    source.SetCells(2, 3, "corner");
    source.SortSettings().Show = true;
    source.Navigation().AllowInsertRow = true;
    source.OnSaveCell = [](TObject*, int, int, QString& Value) { Value = Value.toUpper(); };
    // Assign copies settings and sizes first and then the cells.
    target.Assign(source);
    EXPECT_EQ(target.ColCount(), 3);
    EXPECT_EQ(target.RowCount(), 4);
    EXPECT_EQ(target.ColWidths(2), 99);
    EXPECT_EQ(target.RowHeights(3), 33);
    // The source's OnSaveCell would upper-case the value, so the lowercase result shows that cells
    // are copied as stored, without going through that handler.
    EXPECT_EQ(target.Cells(2, 3), "corner");  // as the source holds it
    EXPECT_TRUE(target.SortSettings().Show);
    EXPECT_TRUE(target.Navigation().AllowInsertRow);

    TExStringGridCheck checker(nullptr);
    // Assign with a component that is not a string grid leaves the target unchanged.
    target.Assign(checker);  // not a grid: nothing happens
    EXPECT_EQ(target.ColCount(), 3);
}

TEST(StringGridClass, TheGridLetsGoOfAFreedCheckerOrPictureContainer) {
    TExStringGrid grid(nullptr);
    auto* checker = new TExStringGridCheck(nullptr);
    auto* pictures = new TPictureContainer(nullptr);
    grid.SetCellChecker(checker);
    grid.SetPictureContainer(pictures);
    EXPECT_EQ(grid.CellChecker(), checker);
    EXPECT_EQ(grid.PictureContainer(), pictures);
    delete checker;
    delete pictures;
    // Freeing the checker or the picture container clears the grid's reference to it.
    EXPECT_EQ(grid.CellChecker(), nullptr);
    EXPECT_EQ(grid.PictureContainer(), nullptr);
    ASSERT_NE(grid.ImageCache(), nullptr);
    // The image cache exists from construction and starts empty.
    EXPECT_EQ(grid.ImageCache()->Count(), 0);
}

TEST(StringGridClass, AFreedImageListOrMenuIsNoLongerReached) {
    TExStringGrid grid(nullptr);
    auto* images = new TImageList(nullptr);
    images->Width = 40;
    auto* menu = new TPopupMenu(nullptr);
    grid.CreateCellGraphic(2, 2)->SetImageIdx(0, haBeforeText, vaTop);
    const int bare = grid.GetCellGraphicSize(2, 2).X;
    grid.SetGridImages(images);
    grid.SetFixedDropDownMenu(menu);
    // The 40 pixel image width is added to the cell graphic's measured width.
    EXPECT_EQ(grid.GetCellGraphicSize(2, 2).X, bare + 40);
    delete images;
    delete menu;
    EXPECT_EQ(grid.GridImages(), nullptr);
    EXPECT_EQ(grid.FixedDropDownMenu(), nullptr);
    // Measuring the image cell again reads no freed list.
    EXPECT_EQ(grid.GetCellGraphicSize(2, 2).X, bare);
}

TEST(StringGridClass, HighlightColoursAreTheMarkupsForEveryGrid) {
    TExStringGrid grid(nullptr);
    grid.SetHighlightColor(clYellow);
    // The setter writes the shared HTML highlight colours, so the free functions report them.
    EXPECT_EQ(HilightBackColor(), clYellow);
    EXPECT_EQ(HilightTextColor(), clHighlightText);
    grid.SetHighlightTextColor(clRed);
    EXPECT_EQ(HilightTextColor(), clRed);
    // Another grid writing its unchanged colours makes them its own again.
    TExStringGrid other(nullptr);
    other.SetHighlightColor(other.HighlightColor());
    // Another grid writing its own unchanged values takes the shared colours back to its values.
    EXPECT_EQ(HilightBackColor(), clHighlight);
    EXPECT_EQ(HilightTextColor(), clHighlightText);
    grid.SetHighlightTextColor(clRed);
    other.SetHighlightTextColor(other.HighlightTextColor());
    EXPECT_EQ(HilightBackColor(), clHighlight);
    EXPECT_EQ(HilightTextColor(), clHighlightText);
    // The shared colours are reset so later tests start from the usual highlight colours.
    SetHTMLHilightColors(clHighlight, clHighlightText);
}

TEST(StringGridClass, TheFocusFrameAndTheFourArrowsAreTheGridsOwnHiddenWindows) {
    TTestStringGrid grid(nullptr);
    const TExStringGridPrivate& d = grid.Private();
    ASSERT_NE(d.FFocusWindow, nullptr);
    EXPECT_EQ(d.FFocusWindow->Owner(), &grid);
    // Indexing by direction assumes arrUp through arrRight are 0 through 3 in this order.
    TArrowWindow* arrows[] = {d.ArwU, d.ArwD, d.ArwL, d.ArwR};
    for (TArrowDirection dir : {arrUp, arrDown, arrLeft, arrRight}) {
        ASSERT_NE(arrows[dir], nullptr);
        EXPECT_EQ(arrows[dir]->Dir, dir);
        EXPECT_EQ(arrows[dir]->Owner(), &grid);
        EXPECT_EQ(arrows[dir]->Parent(), &grid);
        EXPECT_FALSE(arrows[dir]->Visible());
    }
}

using StringGridWiring = StringGridFixture;

TEST_F(StringGridWiring, SettingsObjectsRepaintTheGridAndHeadersReachTheirCells) {
    // The recorder collects every rectangle invalidated while it exists, so an empty list means no
    // repaint was requested.
    TInvalidationRecorder recorder;
    grid->Bands().SetActive(true);
    EXPECT_FALSE(recorder.Rects.empty());
    recorder.Rects.clear();
    grid->FixedFont().SetSize(12);
    EXPECT_FALSE(recorder.Rects.empty());
    recorder.Rects.clear();
    // Writing the progress appearance back to itself still requests a repaint.
    grid->SetProgressAppearance(grid->ProgressAppearance());
    EXPECT_FALSE(recorder.Rects.empty());

    grid->ColumnHeaders().Assign(QStringList{"A", "B"});
    EXPECT_EQ(grid->Cells(1, 0), "B");
    // The first row header is the corner cell, so "first" reaches row 1.
    grid->RowHeaders().Assign(QStringList{"", "first"});
    EXPECT_EQ(grid->Cells(0, 1), "first");
}

TEST_F(StringGridWiring, LinkPropertiesRepaintWhenTheyChangeWhatIsShown) {
    TInvalidationRecorder recorder;
    // The helper clears earlier rectangles, runs one write, and reports whether that write
    // requested a repaint.
    auto repainted = [&](const std::function<void()>& write) {
        recorder.Rects.clear();
        write();
        return !recorder.Rects.empty();
    };
    // While links are not shown, changing their colour or their full form requests no repaint.
    EXPECT_FALSE(repainted([&] { grid->SetURLColor(clRed); })) << "links not shown";
    EXPECT_FALSE(repainted([&] { grid->SetURLFull(true); }));
    EXPECT_TRUE(repainted([&] { grid->SetURLShow(true); }));
    // Writing the same value again requests no repaint.
    EXPECT_FALSE(repainted([&] { grid->SetURLShow(true); })) << "unchanged";
    EXPECT_TRUE(repainted([&] { grid->SetURLColor(clGreen); }));
    EXPECT_TRUE(repainted([&] { grid->SetURLFull(false); }));
    EXPECT_TRUE(repainted([&] { grid->SetURLShowInText(true); }));
    EXPECT_EQ(grid->URLColor(), clGreen);
}

TEST_F(StringGridWiring, RelaysHandTheirEventsTheParametersInTheEventsOrder) {
    std::vector<int> got;
    grid->OnCheckBoxClick = [&](TObject*, int ACol, int ARow, bool State) { got = {ACol, ARow, State}; };
    grid->DoCheckBoxClick(2, 5, true);
    // The bool State lands in the int vector as 1.
    EXPECT_EQ(got, (std::vector<int>{2, 5, 1}));
    grid->OnComboCloseUp = [&](TObject*, int ARow, int ACol) { got = {ARow, ACol}; };
    grid->DoComboCloseUp(7, 3);
    EXPECT_EQ(got, (std::vector<int>{7, 3}));
    grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool& CanEdit) {
        got = {ARow, ACol};
        CanEdit = false;
    };
    bool canEdit = true;
    grid->CanEditCell(4, 6, canEdit);
    // CanEditCell takes the column first, so CanEditCell(4, 6) reaches the handler as ARow 6, ACol
    // 4.
    EXPECT_EQ(got, (std::vector<int>{6, 4}));
    EXPECT_FALSE(canEdit);

    QString check;
    grid->GetCheckTrue(1, 1, check);
    // With no handler set, GetCheckTrue returns the grid's CheckTrue value.
    EXPECT_EQ(check, "Y");
    grid->OnGetCheckTrue = [](TObject*, int, int, QString& Value) { Value = "yes"; };
    grid->GetCheckTrue(1, 1, check);
    EXPECT_EQ(check, "yes");
    EXPECT_FALSE(grid->HasNoEditor(1, 1));
    grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 3) AEditor = edNone;
    };
    // HasNoEditor is true only where OnGetEditorType picks edNone, so column 3 reports it and
    // column 2 does not.
    EXPECT_TRUE(grid->HasNoEditor(3, 1));
    EXPECT_FALSE(grid->HasNoEditor(2, 1));
}

TEST_F(StringGridWiring, AGridWithRecordsMergesAndHiddenCellsIsFreedWhole) {
    ASSERT_TRUE(grid->HandleAllocated());
    // Each call below leaves a different kind of stored record (cell properties, a merge, a hidden
    // column, hidden rows, a row list and a cell object), so teardown has to free every kind.
    grid->GetCellProperties(2, 2)->SetBrushColor(clYellow);
    grid->MergeCells(3, 3, 2, 2);
    grid->GetCellProperties(5, 8)->SetFontSize(14);
    grid->HideColumn(4);
    grid->HideRows(8, 9);
    TIntList list(0, 0);
    list.Insert(0, 1);
    grid->HideRowList(list);
    grid->SetObjectEx(1, 1, 5);
    // The fixture frees the form and the grid; the sanitizers report any leak.
}

}  // namespace
