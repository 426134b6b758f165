/*
 * Tests of TCellPainter, each driven through the whole grid: a test sets grid properties, events
 * or private state, renders with the fixture's paint(), and reads pixels of the image back at
 * points inside cell(col, row). colorAt probes one point, countColor counts matching pixels in a
 * rectangle, and inkIn gives the box of drawn ink, so most checks compare a probe in the painted
 * cell with one in a neighbouring cell that must stay unchanged. Tests that bind a theme service
 * or change the locale or the mouse state end that state again before returning.
 */
#include "grid/foundation/grid_lists.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/scripted_theme_service.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/cell_painting_fixture.h"
#include "grid/stringgrid/paint/progress_and_background.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Two probe colours, each different from the other and from the fixture's Paper, so a match proves
// the painter drew that exact feature.
constexpr TColor Mark = 0x00FF00, Frame = 0x0000FF;

class CellMarks : public CellPaintingFixture {};

// drawModifiedMark fills a strip 4 pixels wide at Rect's right edge, only in column 0 and only for
// rows that RowModified reports.
TEST_F(CellMarks, ModifiedRowsCarryAStripAtTheRightOfTheFirstColumn) {
    grid->ShowModified().Enabled = true;
    grid->ShowModified().SetColor(Mark);
    grid->SetRowModified(2, true);
    const QImage image = paint();
    const TRect r = cell(0, 2);
    EXPECT_EQ(colorAt(image, r.Right - 4, r.Top + 5), Mark);  // the edges of the look cover the last pixels
    // Eight pixels in from the cell's right edge lies outside the 4-pixel strip, so the mark must
    // not spread left.
    EXPECT_NE(colorAt(image, r.Right - 8, r.Top + 5), Mark);
    EXPECT_NE(colorAt(image, cell(0, 3).Right - 4, cell(0, 3).Top + 5), Mark) << "unmodified row";
    EXPECT_NE(colorAt(image, cell(1, 2).Right - 2, r.Top + 5), Mark) << "other column";
}

// rowIndicatorShown asks for column 0, the current row, at least one fixed column and a non-empty
// bitmap; the 8x8 bitmap is filled with Mark to be found in the image.
TEST_F(CellMarks, TheRowIndicatorSitsInTheFixedColumnOfTheCurrentRowOnly) {
    TBitmap indicator(8, 8);
    indicator.Canvas().Brush.Color = Mark;
    indicator.Canvas().FillRect({0, 0, 8, 8});
    indicator.Canvas().SetPixel(0, 7, clWhite);  // the key colour: left out
    grid->SetRowIndicator(indicator);
    grid->SetRow(2);
    const QImage image = paint();
    const TRect r = cell(0, 2);
    EXPECT_EQ(colorAt(image, r.Left + 4, r.Top + 3), Mark);
    EXPECT_NE(colorAt(image, r.Left + 2, r.Top + 7), Mark) << "transparent pixel";
    // Row 3 is not the current row, so its fixed cell must carry no indicator.
    EXPECT_NE(colorAt(image, cell(0, 3).Left + 4, cell(0, 3).Top + 3), Mark);
}

// alwaysVisibleButtons gives Combo when DropDownAlwaysVisible is set and HasComboBox answers true;
// the handler answers true for cell (2, 2) only.
TEST_F(CellMarks, ComboCellsShowTheirButtonWhileNotEditing) {
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->OnHasComboBox = [](TObject*, int c, int r, bool& has) { has = c == 2 && r == 2; };
    const QImage image = paint();
    auto changedAtRightEdge = [&](int c, int r) {
        const TRect cr = cell(c, r);
        // Eight pixels from the right edge falls inside the 16-pixel button area that
        // drawAlwaysVisibleButtons takes from Rect.
        return colorAt(image, cr.Right - 8, cr.Top + cr.Height() / 2) != Paper;
    };
    EXPECT_TRUE(changedAtRightEdge(2, 2));
    EXPECT_FALSE(changedAtRightEdge(3, 2));
}

// Black is a colour of its own: tones whose background is black make a flat grid draw its
// buttons in the tones' colours, not in the classic face.
TEST_F(CellMarks, BlackColourTonesDrawTheButtonsInTheTones) {
    TColorTones tones;
    // Each tone, the Background one included, gets black as its first colour; buttonStyle picks
    // style 3 only when the grid is flat and the background brush colour is not clNone, and black
    // passes that test.
    for (TColorTone* tone : {&tones.Background, &tones.Hover, &tones.Selected, &tones.Disabled})
        *tone = {clBlack, clBlack, clWhite};
    tones.Foreground = {0xE0E0E0, clBlack, clBlack};
    grid->SetColorTones(tones);
    grid->SetColor(Paper);
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->OnHasComboBox = [](TObject*, int c, int r, bool& has) { has = c == 2 && r == 2; };
    const QImage image = paint();
    const TRect r = cell(2, 2);
    // The button's face left of its arrow, in the background tone.
    EXPECT_EQ(colorAt(image, r.Right - 13, r.Top + 4), clBlack);
    EXPECT_EQ(colorAt(image, r.Right - 30, r.Top + 4), Paper) << "the cell beside it";
}

// The selection colour equals Paper, so only the frame and the resizer can put Frame into the
// image.
TEST_F(CellMarks, TheSelectionRectangleFramesTheSelectionAndItsResizer) {
    grid->SetSelectionColor(Paper);
    grid->SelectionRectangleColor = Frame;
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->SetSelection({1, 1, 2, 2});
    const QImage image = paint();
    const TRect topLeft = cell(1, 1), bottomRight = cell(2, 2);
    EXPECT_EQ(colorAt(image, topLeft.Left + 1, topLeft.Top + 10), Frame) << "left edge";
    EXPECT_EQ(colorAt(image, topLeft.Left + 30, topLeft.Top + 1), Frame) << "top edge";
    EXPECT_EQ(colorAt(image, bottomRight.Right - 2, bottomRight.Top + 4), Frame) << "right edge";
    EXPECT_EQ(colorAt(image, bottomRight.Right - 2, bottomRight.Bottom - 2), Frame) << "resizer";
    // The right edge of cell (1, 1) lies inside the selection, so the frame draws no line there.
    EXPECT_NE(colorAt(image, topLeft.Right - 2, topLeft.Top + 10), Frame) << "no line inside the selection";
    EXPECT_NE(colorAt(image, cell(3, 3).Left + 1, cell(3, 3).Top + 10), Frame);
}

// A selection ending on a cell a merged range covers ends at the range's far side: the range,
// painted from its base, carries the frame's right or bottom edge and the resizer.
TEST_F(CellMarks, TheSelectionRectangleClosesOverAMergedRangeItEndsIn) {
    grid->SetSelectionColor(Paper);
    grid->SelectionRectangleColor = Frame;
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->MergeCells(2, 2, 2, 2);
    const struct {
        TGridRect Selection;
        bool Right, Bottom;
    } cases[] = {{{1, 2, 3, 2}, true, true}, {{2, 1, 2, 3}, true, true}, {{1, 1, 3, 3}, true, true},
                 {{1, 2, 4, 2}, false, true}, {{2, 1, 3, 4}, true, false}};
    // Example: selection 1,2..4,2 runs past the range's right side to column 4, so the range
    // carries no right edge but still closes the bottom, since the range reaches row 3 beyond the
    // selection's row 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Selection.Left << "," << c.Selection.Top << ".." << c.Selection.Right << ","
                                        << c.Selection.Bottom);
        grid->SetSelection(c.Selection);
        const QImage image = paint();
        const TRect range = cell(2, 2);
        EXPECT_EQ(colorAt(image, range.Right - 2, range.Top + 8) == Frame, c.Right) << "right edge";
        EXPECT_EQ(colorAt(image, range.Left + 30, range.Bottom - 1) == Frame, c.Bottom) << "bottom edge";
        EXPECT_EQ(colorAt(image, range.Right - 4, range.Bottom - 3) == Frame, c.Right && c.Bottom) << "resizer";
    }
}

TEST_F(CellMarks, ATiledPictureRunsOnAcrossColumns) {
    // Two-colour stripes 8 wide: a cell's first pixel follows from the widths before it.
    TBitmap stripes(16, 4);
    stripes.Canvas().Brush.Color = Mark;
    stripes.Canvas().FillRect({0, 0, 8, 4});
    stripes.Canvas().Brush.Color = Frame;
    stripes.Canvas().FillRect({8, 0, 16, 4});
    // The picture is tiled across the scrolling cells, and its phase runs on from each column's
    // offset instead of restarting in each cell.
    grid->BackGround().SetBitmap(stripes);
    grid->SetColWidths(1, 84);  // shifts column 2's phase by 4
    const QImage image = paint();
    const TRect c1 = cell(1, 1), c2 = cell(2, 1);
    // Column 1 starts in phase: 2 pixels in is in the first stripe and 10 pixels in is in the
    // second.
    EXPECT_EQ(colorAt(image, c1.Left + 2, c1.Top + 12), Mark);
    EXPECT_EQ(colorAt(image, c1.Left + 10, c1.Top + 12), Frame);
    // Column 2 starts 84 pixels into the tiling: 84 mod 16 = 4, in the first stripe.
    EXPECT_EQ(colorAt(image, c2.Left + 2, c2.Top + 12), Mark);
    EXPECT_EQ(colorAt(image, c2.Left + 6, c2.Top + 12), Frame);
    EXPECT_NE(colorAt(image, cell(0, 1).Left + 2, cell(0, 1).Top + 12), Mark) << "fixed cells keep their face";
}

// NoDefaultDraw set on a grid that has a draw handler leaves out the cell's text, yet the handler
// is still called.
TEST_F(CellMarks, NoDefaultDrawWithADrawHandlerHidesOnlyTheText) {
    grid->SetCells(2, 2, QStringLiteral("Hidden"));
    std::vector<TRect> drawn;
    grid->OnDrawCell = [&](TObject*, int c, int r, TRect R, TGridDrawState) {
        if (c == 2 && r == 2) drawn.push_back(R);
    };
    grid->NoDefaultDraw = true;
    const QImage image = paint();
    const TRect r = cell(2, 2);
    // An ink box whose right side stays at the search area's left means nothing was drawn inside
    // the cell.
    EXPECT_EQ(inkIn(image, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}).Right, r.Left + 2) << "no text";
    ASSERT_EQ(drawn.size(), 1u);
    // The handler receives a rectangle starting one pixel right of the cell's own rectangle.
    EXPECT_EQ(drawn[0].Left, r.Left + 1);
    grid->NoDefaultDraw = false;
    const QImage shown = paint();
    EXPECT_GT(inkIn(shown, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}).Right, r.Left + 2);
}

// The looks' fixed-cell edges, a hovered header's face and a themed list-view header grow the
// working rectangle: the draw event after them is handed the grown one.
TEST_F(CellMarks, TheLookEdgesGrowTheRectangleTheDrawEventGets) {
    std::vector<TRect> drawn;
    grid->OnDrawCell = [&](TObject*, int c, int r, TRect R, TGridDrawState) {
        if (c == 1 && r == 0) drawn.push_back(R);
    };
    const auto drawnWith = [&](TGridLook look, bool hovered, bool themed) {
        grid->Look = look;
        grid->HoverFixedCells = hovered ? hfAll : hfNone;
        // The hovered fixed cell is set straight in private state as column 1, row 0, the very
        // cell whose rectangle the handler records; -1 means no cell is hovered.
        grid->Private().FHoverFixedX = hovered ? 1 : -1;
        grid->Private().FHoverFixedY = hovered ? 0 : -1;
        // The scripted theme service exists only during a themed paint, and the theme library is
        // loaded and freed around that one paint.
        std::optional<TScriptedThemeService> theme;
        if (themed) {
            theme.emplace();
            ExXPVS().InitThemeLibrary();
        }
        drawn.clear();
        paint();
        if (themed) ExXPVS().FreeThemeLibrary();
        return drawn.empty() ? TRect{} : drawn.front();
    };
    // The standard look without hover or theme gives the base rectangle; every case below is
    // measured against it.
    const TRect plain = drawnWith(glStandard, false, false);
    ASSERT_FALSE(plain.IsEmpty());
    struct Case {
        TGridLook look;
        bool hovered, themed;
        TRect grown;  // left, top, right and bottom beyond the plain look's
    } cases[] = {
        {glClassic, false, false, {1, 1, 0, 1}}, {glXP, false, false, {0, 0, 0, 1}},
        {glSoft, false, false, {0, 0, 1, 1}},    {glXP, true, false, {0, 0, 0, 2}},
        {glListView, false, true, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Example: glClassic expects left, top and bottom each 1 beyond the plain rectangle and
        // its right side unchanged.
        const TRect r = drawnWith(c.look, c.hovered, c.themed);
        EXPECT_EQ(r, (TRect{plain.Left + c.grown.Left, plain.Top + c.grown.Top, plain.Right + c.grown.Right,
                            plain.Bottom + c.grown.Bottom}))
            << c.look << " hovered " << c.hovered << " themed " << c.themed;
    }
}

// A fixed cell's text stands where it would with the thinnest grid lines: the line width moves
// the text of no cell.
TEST_F(CellMarks, AFixedCellsTextDoesNotMoveWithTheGridLineWidth) {
    // The fixed colour equals Paper and the font is black, so inkIn finds only the glyphs of the
    // text.
    grid->Look = glStandard;
    grid->SetCells(0, 2, QStringLiteral("Ab"));
    grid->SetFixedColor(Paper);
    grid->Font().SetColor(clBlack);
    const auto inkFromCell = [&](int lineWidth) {
        grid->SetGridLineWidth(lineWidth);
        const QImage image = paint();
        const TRect r = cell(0, 2);
        const TRect ink = inkIn(image, {r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 2});
        return TPoint{ink.Left - r.Left, ink.Top - r.Top};
    };
    // The ink's offset from the cell's corner must be the same with 3-pixel grid lines as with
    // 1-pixel lines.
    EXPECT_EQ(inkFromCell(3), inkFromCell(1));
}

// With the selection not shown, a selected check-box cell of a focused grid takes the colours it
// had before the background event changed them, as an unfocused grid's cells do.
TEST_F(CellMarks, ASelectedCheckBoxCellWithoutShownSelectionKeepsItsOwnTextColour) {
    // The selection is hidden and the grid is focused; the background event then turns the font
    // Mark for every cell it is raised for.
    grid->SetShowSelection(false);
    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    grid->OnCustomCellBkgDraw = [](TObject*, TCanvas& Canvas, int, int, TGridDrawState, TRect, bool) {
        Canvas.Font.SetColor(Mark);
    };
    grid->SetCells(2, 2, QStringLiteral("WWW"));
    grid->SetCells(3, 2, QStringLiteral("WWW"));
    grid->AddCheckBox(2, 2, false, false);
    // The selection spans columns 1 to 3 of row 2, so the check-box cell (2, 2) and the plain cell
    // (3, 2) are both selected.
    grid->SetSelection({1, 2, 3, 2});  // the current cell (1, 2) is focused, not selected
    const QImage image = paint();
    EXPECT_EQ(countColor(image, cell(2, 2), Mark), 0) << "the check-box cell";
    EXPECT_GT(countColor(image, cell(3, 2), Mark), 0) << "a plain cell keeps what the event set";
}

// Painting keeps the 3D border flag opposite to Flat, so that auto-fitting the columns leaves out
// the thin border of a flat grid.
TEST_F(CellMarks, PaintingKeepsTheBorderFlagOppositeToFlat) {
    // Ctl3D is set true by hand to show that painting overwrites it.
    grid->SetFlat(true);
    grid->Ctl3D = true;
    paint();
    EXPECT_FALSE(grid->Ctl3D);
    grid->SetFlat(false);
    // Turning Flat off sets Ctl3D back without another paint.
    EXPECT_TRUE(grid->Ctl3D);
}

TEST_F(CellMarks, TheSortedColumnsHeaderShowsItsDirection) {
    // All header cells carry the same text, so a difference between them comes from the sort mark
    // alone.
    for (int c = 1; c < 5; ++c) grid->SetCells(c, 0, QStringLiteral("Ab"));
    TSortSettings& sort = grid->SortSettings();
    sort.Show = true;
    sort.Column = 2;
    const QImage up = paint();
    const TRect header = cell(2, 0), other = cell(3, 0);
    EXPECT_GT(countColor(up, header, clGray), 3);
    // Only the sorted column's header gets grey mark pixels.
    EXPECT_EQ(countColor(up, other, clGray), 0);
    sort.Direction = sdDescending;
    const QImage down = paint();
    // Switching to descending has to change the pixels of the sorted header.
    EXPECT_NE(up.copy(header.Left, header.Top, header.Width(), header.Height()),
              down.copy(header.Left, header.Top, header.Width(), header.Height()));
    // An index sort numbers its columns instead.
    sort.IndexShow = true;
    // Column 3 is added to the index list first and column 2 second; column 4 is not listed and
    // must show no index number.
    grid->SortIndexes().AddIndex(3, true);
    grid->SortIndexes().AddIndex(2, false);
    const QImage indexed = paint();
    EXPECT_GT(countColor(indexed, other, ColorToRGB(sort.IndexColor)), 3) << "first in the list";
    EXPECT_GT(countColor(indexed, header, ColorToRGB(sort.IndexColor)), 3) << "second in the list";
    EXPECT_EQ(countColor(indexed, cell(4, 0), ColorToRGB(sort.IndexColor)), 0);
}

TEST_F(CellMarks, TheSortedHeaderTakesItsColoursInGradientLooks) {
    grid->Look = glXP;
    TSortSettings& sort = grid->SortSettings();
    sort.Column = 2;
    // With both header colours set to Mark the gradient is solid, so one probe point is enough.
    sort.SetHeaderColor(Mark);
    sort.SetHeaderColorTo(Mark);
    const QImage image = paint();
    EXPECT_EQ(colorAt(image, cell(2, 0).Left + 10, cell(2, 0).Top + 12), Mark);
    EXPECT_NE(colorAt(image, cell(3, 0).Left + 10, cell(3, 0).Top + 12), Mark);
}

TEST_F(CellMarks, FilterRowCellsWithValuesShowTheFilterButton) {
    constexpr TColor FunnelInk = 0x3C3C3C;  // the built-in mark's colour
    for (int r = 1; r < 5; ++r) grid->SetCells(2, r, QString::number(r));
    // Filter drop-downs are turned on for normal columns and shown automatically; column 2 holds
    // the values 1 to 4.
    grid->FilterDropDownColumns = fdNormal;
    grid->SetFilterDropDownAuto(true);
    const QImage image = paint();
    const TRect header = cell(2, 0);
    // The funnel is looked for in the 17 pixels at the header's right and its top 16 rows, more
    // than 10 pixels of its ink counting as shown.
    EXPECT_GT(countColor(image, {header.Right - 17, header.Top, header.Right, header.Top + 16}, FunnelInk), 10);
    EXPECT_EQ(countColor(image, {cell(0, 0).Right - 17, cell(0, 0).Top, cell(0, 0).Right, cell(0, 0).Top + 16},
                         FunnelInk),
              0)
        << "fixed columns offer no filter";
}

TEST_F(CellMarks, AFilterCellThatShowsNoTextStillShowsTheFilterButton) {
    constexpr TColor FunnelInk = 0x3C3C3C;
    for (int r = 1; r < 5; ++r) grid->SetCells(3, r, QString::number(r));
    // The header cell of column 3 is given a check box, so the cell shows no text of its own.
    grid->AddCheckBox(3, 0, true, true);
    grid->FilterDropDownColumns = fdNormal;
    grid->SetFilterDropDownAuto(true);
    const TRect header = cell(3, 0);
    EXPECT_GT(countColor(paint(), {header.Right - 17, header.Top, header.Right, header.Top + 16}, FunnelInk), 10);
}

}  // namespace

namespace {

// The selection covers rows 1 to 3, but with disjunct row selection only the rows marked with
// SetRowSelect look selected.
TEST_F(CellMarks, OnlyTheChosenRowsOfADisjunctSelectionLookSelected) {
    grid->SetSelectionTextColor(Mark);
    for (int r = 1; r < 4; ++r) grid->SetCells(2, r, QStringLiteral("WWW"));
    grid->SetSelection({1, 1, 4, 3});
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRowSelect(2, true);
    const QImage image = paint();
    // Only the chosen row 2 shows the selection text colour; unselectOutsideDisjunctSelection
    // takes the selected state from the other rows.
    EXPECT_GT(countColor(image, cell(2, 2), Mark), 5) << "chosen row";
    EXPECT_EQ(countColor(image, cell(2, 1), Mark), 0) << "inside the selection, not chosen";
    EXPECT_EQ(countColor(image, cell(2, 3), Mark), 0);
}

TEST_F(CellMarks, ThemedListViewHeadersShowTheItemUnderThePointerHot) {
    // The bound theme service records each theme drawing call as a string; the test counts the
    // calls by the prefixes it gives.
    TBoundThemeService theme;
    grid->Look = glListView;
    const TRect header = cell(2, 0);
    mouseMove(*grid, header.Left + 10, header.Top + 5);
    theme.calls.clear();
    paint();
    auto drawn = [&](const QString& prefix) {
        return std::count_if(theme.calls.begin(), theme.calls.end(), [&](const QString& c) { return c.startsWith(prefix); });
    };
    // Exactly one call with the hot prefix: only the header under the pointer is drawn hot.
    EXPECT_EQ(drawn("draw 1 2 "), 1) << "the hot item";
    EXPECT_GT(drawn("draw 3 1 "), 1) << "the other header cells";
}

// A merged list-view header is painted whole by the cell that stands for it: the pointer over any
// of its parts makes it hot, with a column hidden left of it, inside it or as its base, and
// mirrored.
TEST_F(CellMarks, AMergedListViewHeaderIsHotUnderThePointerOverAnyPart) {
    TBoundThemeService theme;
    grid->Look = glListView;
    // The merged header spans columns 2 to 4 of row 0, three parts of 80 pixels as the probes
    // show.
    grid->MergeCells(2, 0, 3, 1);
    struct TCase {
        const char* name;
        int hidden;  // a stored column, or -1
        bool mirrored;
    };
    for (const TCase& c : {TCase{"nothing hidden", -1, false}, TCase{"hidden left", 1, false}, TCase{"hidden inside", 3, false},
                           TCase{"base hidden", 2, false}, TCase{"mirrored, hidden inside", 3, true}}) {
        SCOPED_TRACE(c.name);
        SetSysLocaleMiddleEastForTests(c.mirrored ? std::optional<bool>(true) : std::nullopt);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        grid->UnHideColumnsAll();
        if (c.hidden >= 0) grid->HideColumn(c.hidden);
        // Example: hiding column 1 moves the range to shown column 1 with all three parts; hiding
        // column 2 or 3 leaves two shown parts starting at column 2.
        const int first = c.hidden == 1 ? 1 : 2, parts = c.hidden >= 2 ? 2 : 3;
        const TRect header = grid->ShownRect(cell(first, 0));
        for (int part = 0; part < parts; ++part) {
            // LayoutX turns the unmirrored x of each part into the pointer's x, so the same probes
            // also hold in the mirrored case.
            mouseMove(*grid, grid->LayoutX(header.Left + 80 * part + 10), header.Top + 5);
            theme.calls.clear();
            paint();
            const auto hot = std::count_if(theme.calls.begin(), theme.calls.end(),
                                           [](const QString& call) { return call.startsWith("draw 1 2 "); });
            EXPECT_GT(hot, 0) << "part " << part;
        }
    }
    // The locale override is cleared again so the following tests paint unmirrored.
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(CellMarks, ListViewHeadersAreAPlainFaceWithALightEdge) {
    grid->Look = glListView;
    const QImage image = paint();
    // Row 1's fixed cell: the control's border covers the top of row 0.
    const TRect r = cell(0, 1);
    EXPECT_EQ(colorAt(image, r.Left + 10, r.Top + 10), ColorToRGB(clBtnFace));
    // The top row of the cell shows the light edge in white above the button face.
    EXPECT_EQ(colorAt(image, r.Left + 10, r.Top), clWhite);
}

}  // namespace

namespace {

TEST_F(CellMarks, TheHeaderUnderTheMouseTakesTheHoverColours) {
    grid->Look = glXP;
    grid->HoverFixedCells = hfAll;
    grid->DUDGradientHoverFrom = grid->DUDGradientHoverTo = Mark;
    const TRect header = cell(2, 0);
    // The pointer over header (2, 0) makes it the hovered fixed cell, and both hover gradient
    // colours are Mark.
    mouseMove(*grid, header.Left + 20, header.Top + 10);
    const QImage image = paint();
    EXPECT_EQ(colorAt(image, header.Left + 30, header.Top + 6), Mark);
    EXPECT_NE(colorAt(image, cell(3, 0).Left + 30, header.Top + 6), Mark);
    mouseMove(*grid, cell(3, 2).Left + 5, cell(3, 2).Top + 5);
    // Once the pointer moves on to a scrolling cell, the header loses the hover colours.
    EXPECT_NE(colorAt(paint(), header.Left + 30, header.Top + 6), Mark) << "the mouse went on";
}

// While a column is moved its header shows pressed, wherever the pointer is.
TEST_F(CellMarks, TheHeaderOfAMovedColumnShowsPressed) {
    grid->Look = glXP;
    grid->HoverFixedCells = hfAll;
    grid->SetOptions(grid->Options() | goColMoving);
    grid->DUDGradientDownFrom = grid->DUDGradientDownTo = Mark;
    const TRect moved = cell(2, 0), target = cell(4, 0);
    mouseMove(*grid, moved.Left + 20, moved.Top + 10);
    // The button goes down on column 2 and the pointer moves through column 3 to column 4, which
    // starts a column move aimed at column 4.
    mouseMessage(*grid, WM_LBUTTONDOWN, moved.Left + 20, moved.Top + 10, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, cell(3, 0).Left + 20, moved.Top + 10, MK_LBUTTON);
    mouseMessage(*grid, WM_MOUSEMOVE, target.Left + 20, moved.Top + 10, MK_LBUTTON);
    ASSERT_EQ(grid->Private().FMoveColInd, 4) << "the column is being moved";
    const QImage image = paint();
    EXPECT_EQ(colorAt(image, moved.Left + 30, moved.Top + 6), Mark);
    EXPECT_NE(colorAt(image, cell(1, 0).Left + 30, moved.Top + 6), Mark);
    // The button is released so no column move is still running when the test ends.
    mouseMessage(*grid, WM_LBUTTONUP, target.Left + 20, moved.Top + 10);
}

// Held down, a header with a drop-down button shows its text part pressed and the button hot;
// while the button's menu is open it is the other way round.
TEST_F(CellMarks, AHeldHeaderShowsItsDropDownButtonPressedWhileTheMenuIsOpen) {
    grid->Look = glXP;
    grid->HoverFixedCells = hfAll;
    grid->ControlLook().FixedDropDownButton = true;
    grid->DUDGradientDownFrom = grid->DUDGradientDownTo = Mark;
    grid->DUDGradientHoverFrom = grid->DUDGradientHoverTo = Frame;
    TExStringGridPrivate& d = grid->Private();
    d.FHoverFixedX = 2;
    d.FHoverFixedY = 0;
    // The held state is set straight in private data: the left button is held on header (2, 0)
    // with a drop-down button, and the pressed and hover gradients are Mark and Frame.
    d.FHeld.hold(TExStringGridPrivate::hpLeftButton);
    const TRect header = cell(2, 0);
    const int text = header.Left + 20, button = header.Right - 5, y = header.Top + 4;
    for (const bool menuOpen : {false, true}) {
        // The second argument tells whether the drop-down button's menu is open; it swaps which
        // part is shown pressed and which hot.
        d.FHeld.hold(TExStringGridPrivate::hpFixedDropDown, menuOpen);
        const QImage image = paint();
        EXPECT_EQ(colorAt(image, text, y), menuOpen ? Frame : Mark) << menuOpen;
        EXPECT_EQ(colorAt(image, button, y), menuOpen ? Mark : Frame) << menuOpen;
    }
    // Both holds are ended so the held state does not carry over to other tests.
    d.FHeld.end(TExStringGridPrivate::hpLeftButton);
    d.FHeld.end(TExStringGridPrivate::hpFixedDropDown);
}

}  // namespace
