/*
 * Tests that each kind of cell decoration in a string grid is painted at the right place and in
 * the right colours, and that the text around it moves to make room. DecorationPainting makes the
 * decoration record for cell (2, 2) and checks that the four cells beside it stay blank.
 * DecorationProbes adds a check of single pixels at offsets from the cell's corners. Each test
 * sets up the record or calls a grid operation, renders the whole grid, and reads pixels, ink
 * boxes or colour counts. Tests that loop remove the record, or reset CellBitmap, before the next
 * pass because the grid is shared between passes.
 */
#include "grid/foundation/decoration_painters.h"
#include "grid/foundation/file_picture.h"
#include "grid/foundation/scripted_theme_service.h"
#include "grid/stringgrid/model/cell_scroll.h"
#include "grid/stringgrid/paint/cell_painting_fixture.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>

namespace {

// Colours use the TColor layout with red in the low byte: the file-picture test saves a
// QColor(0xFF, 0, 0) image and expects Red back from colorAt.
constexpr TColor Red = 0x0000FF, Green = 0x00C000, Blue = 0xFF0000, Silver = 0xC0C0C0;

// One decorated cell (2, 2) of 80 x 24 in a white grid.
class DecorationPainting : public CellPaintingFixture {
protected:
    // Creates the record for (2, 2) and sets its type; callers then fill in the fields that kind
    // reads.
    TCellGraphic& decorate(TCellType type) {
        TCellGraphic& G = *grid->CreateCellGraphic(2, 2);
        G.CellType = type;
        return G;
    }
    // The neighbouring cells (inside their grid lines) are left blank.
    bool cleanAround(const QImage& image) {
        // Only the cells left, right, above and below are checked; diagonal neighbours are not.
        for (const TPoint n : {TPoint{1, 2}, TPoint{3, 2}, TPoint{2, 1}, TPoint{2, 3}}) {
            const TRect r = grid->CellRect(n.X, n.Y);
            // Scanning starts one pixel in and stops two before Right and Bottom, so the pixels at
            // the cell's edges, where the grid lines lie, are never compared with Paper.
            for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
                for (int x = r.Left + 1; x < r.Right - 1; ++x)
                    if (colorAt(image, x, y) != Paper) return false;
        }
        // True only when every scanned pixel of all four neighbours is Paper.
        return true;
    }
};

// An expected colour at one point of cell (2, 2).
struct Probe {
    int dx, dy;  // from the cell's top-left; negative from its right or bottom
    TColor colour;
};

// The colours at the probes of cell (2, 2), nothing drawn around it.
class DecorationProbes : public DecorationPainting {
protected:
    // Renders the grid once, checks every probe, then checks that the neighbours are blank.
    void expectProbes(const std::vector<Probe>& probes) {
        const TRect r = grid->CellRect(2, 2);
        const QImage image = renderToImage(*grid);
        for (const Probe& p : probes) {
            // A negative offset counts back from Right, which lies just past the cell: for a cell
            // spanning 100 to 180, dx = -12 gives x = 168 and dx = 12 gives x = 112.
            const int x = p.dx >= 0 ? r.Left + p.dx : r.Right + p.dx;
            const int y = p.dy >= 0 ? r.Top + p.dy : r.Bottom + p.dy;
            EXPECT_EQ(colorAt(image, x, y), p.colour) << "at " << p.dx << ", " << p.dy;
        }
        EXPECT_TRUE(cleanAround(image));
    }
};

// A named case: make configures the grid and the record, and probes are the colours expected
// afterwards.
struct DecorationCase {
    const char* name;
    std::function<void(TExStringGrid&, TCellGraphic&)> make;
    std::vector<Probe> probes;
};

// An interfaced cell that fills what it is given and notes how it was asked.
class TFillingCell : public TInterfacedPersistent, public IGridCellInterface {
public:
    explicit TFillingCell(bool First) : first(First) {}
    int GetExtentX() override { return 0; }
    int GetExtentY() override { return 0; }
    // Records how many times and for which cell the grid asked it to draw, then fills the whole
    // rectangle with Silver.
    void Draw(TCanvas& Canvas, const TRect& R, TExStringGrid&, bool Selected, int ARow, int ACol) override {
        ++calls;
        selected = Selected;
        row = ARow;
        col = ACol;
        Canvas.Brush.Color = Silver;
        Canvas.FillRect(R);
    }
    // The grid asks this to choose between drawing the object before the text or as the decoration
    // over it.
    bool DrawFirst() override { return first; }

    bool first;
    int calls = 0, row = -1, col = -1;
    bool selected = false;
};

// With DrawFirst true the red text is painted over the silver fill and stays visible; with it
// false the fill covers the text.
TEST_F(DecorationPainting, AnInterfacedCellDrawsItselfUnderOrOverTheText) {
    grid->SetCells(2, 2, QStringLiteral("WWWW"));
    grid->Font().SetColor(Red);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "drawn first" : "drawn as the decoration");
        TFillingCell object(first);
        grid->CreateCellGraphic(2, 2)->SetInterfacedCell(&object);
        const QImage image = paint();
        EXPECT_EQ(object.calls, 1);
        EXPECT_EQ(object.row, 2);
        EXPECT_EQ(object.col, 2);
        // The cell is not selected during painting, so Selected must come through as false.
        EXPECT_FALSE(object.selected);
        const TRect r = cell(2, 2);
        const TRect inner{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
        // More than half of the cell, two pixels in from each edge, must be silver, so the object
        // was given most of the cell.
        EXPECT_GT(countColor(image, inner, Silver), inner.Width() * inner.Height() / 2);
        EXPECT_EQ(countColor(image, inner, Red) > 0, first) << "the text stays over what lies under it";
        EXPECT_TRUE(cleanAround(image));
        grid->RemoveCellGraphic(2, 2);
    }
}

// The box of the pixels of colour c inside r.
TRect boxOf(const QImage& image, const TRect& r, TColor c) {
    // Starts inverted so the first match sets every side; if colour c is absent the box stays
    // inverted, e.g. r = {0, 0, 10, 10} returns {10, 10, 0, 0} with Width -10, which callers
    // detect with Left < Right.
    TRect box{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (colorAt(image, x, y) == c) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                // Right and Bottom are one past the last matching pixel, so a single pixel at x =
                // 5 gives a width of 1.
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// A decoration before, after, above or below the text moves the text by its width or height.
TEST_F(DecorationPainting, TheTextStepsAsideForADecorationBesideIt) {
    // An 8 x 8 solid green square, so the expected shift in each case is 8.
    TBitmap square(8, 8);
    square.Canvas().Brush.Color = Green;
    square.Canvas().FillRect({0, 0, 8, 8});
    grid->SetRowHeights(2, 40);
    grid->SetColWidths(2, 120);
    grid->Font().SetColor(Blue);
    // The existing comment applies to the vaUnderText case, whose text is aligned to the bottom.
    grid->WordWrap = false;  // one line, aligned down as well
    grid->SetCells(2, 2, QStringLiteral("WW"));
    // dx and dy are how far the text's box must move: before and above push it right and down by
    // 8; after, with right-justified text, pulls it left by 8; under, with bottom-aligned text,
    // lifts it by 8.
    const struct {
        const char* name;
        TCellHAlign hal;
        TCellVAlign val;
        TAlignment ha;
        TVAlignment va;
        int dx, dy;
    } cases[] = {
        {"before", haBeforeText, vaTop, taLeftJustify, vtaTop, 8, 0},
        {"above", haLeft, vaAboveText, taLeftJustify, vtaTop, 0, 8},
        {"after", haAfterText, vaTop, taRightJustify, vtaTop, -8, 0},
        {"under", haRight, vaUnderText, taLeftJustify, vtaBottom, 0, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetAlignments(2, 2, c.ha);
        grid->SetVAlignment(c.va);
        // Removes the previous pass's bitmap so that the baseline box measures the text alone.
        grid->RemoveCellGraphic(2, 2);
        const TRect r = cell(2, 2);
        const TRect alone = boxOf(paint(), r, Blue);
        grid->AddBitmap(2, 2, &square, false, c.hal, c.val);
        const QImage image = paint();
        const TRect moved = boxOf(image, r, Blue);
        EXPECT_EQ(moved.Left - alone.Left, c.dx);
        EXPECT_EQ(moved.Top - alone.Top, c.dy);
        const TRect bitmap = boxOf(image, r, Green);
        // The two boxes must not overlap on at least one axis.
        EXPECT_TRUE(bitmap.Right <= moved.Left || bitmap.Left >= moved.Right || bitmap.Bottom <= moved.Top ||
                    bitmap.Top >= moved.Bottom)
            << "the bitmap lies beside the text, not on it";
    }
}

// An interfaced object of its own size before the text takes that room, as the grid's size
// query reports it.
TEST_F(DecorationPainting, AnInterfacedObjectBeforeTheTextTakesItsOwnWidth) {
    // Reports a 30 x 16 extent and draws nothing, so only the text's ink is measured.
    class TSizedCell : public TInterfacedPersistent, public IGridCellInterface {
    public:
        int GetExtentX() override { return 30; }
        int GetExtentY() override { return 16; }
        void Draw(TCanvas&, const TRect&, TExStringGrid&, bool, int, int) override {}
        bool DrawFirst() override { return false; }
    } object;
    grid->SetColWidths(2, 160);
    grid->Font().SetColor(Blue);
    grid->SetCells(2, 2, QStringLiteral("WW"));
    const TRect r = cell(2, 2);
    const TRect alone = boxOf(paint(), r, Blue);
    grid->AddInterfacedCell(2, 2, &object);
    grid->CellGraphics(2, 2)->CellHAlign = haBeforeText;
    // The grid's size query returns the object's own extents.
    EXPECT_EQ(grid->CellGraphicSize(2, 2), (TPoint{30, 16}));
    // Placed before the text, the object moves the text right by exactly its 30-pixel width.
    EXPECT_EQ(boxOf(paint(), r, Blue).Left - alone.Left, 30);
    grid->RemoveCellGraphic(2, 2);
}

// The width of a formatted text places a decoration after it.
TEST_F(DecorationPainting, ADecorationAfterFormattedTextFollowsItsWidth) {
    TBitmap square(8, 8);
    square.Canvas().Brush.Color = Green;
    square.Canvas().FillRect({0, 0, 8, 8});
    grid->SetColWidths(2, 120);
    grid->Font().SetColor(Blue);
    // Markup text, so the width that places the bitmap comes from the formatted layout and not
    // from the raw string with its tags.
    grid->SetCells(2, 2, QStringLiteral("<b>WWW</b>"));
    grid->AddBitmap(2, 2, &square, false, haAfterText, vaTop);
    const TRect r = cell(2, 2);
    const QImage image = paint();
    const TRect text = boxOf(image, r, Blue), bitmap = boxOf(image, r, Green);
    ASSERT_LT(text.Left, text.Right);
    // The bitmap starts at or after the text's right edge and keeps its full 8 columns.
    EXPECT_GE(bitmap.Left, text.Right);
    EXPECT_EQ(bitmap.Width(), 8);
}

// Red pixels appear only for the kinds and lengths that mark an error, and never before the third
// character or level with the text line.
TEST_F(DecorationPainting, AnErrorMarkerUnderlinesItsCharactersInRed) {
    grid->SetCells(2, 2, QStringLiteral("abcdefgh"));
    const struct {
        TCellType type;
        int length;
        bool marked;
    } cases[] = {{ctEmpty, 3, true}, {ctValue, 3, true}, {ctEmpty, 0, false}, {ctImageList, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.length);
        TCellGraphic& G = decorate(c.type);
        // A start of 2 skips the first two characters, as the check against the width of "ab"
        // shows.
        G.CellErrFrom = 2;
        G.CellErrLen = c.length;
        const QImage image = paint();
        const TRect r = cell(2, 2);
        EXPECT_EQ(countColor(image, r, Red) > 0, c.marked);
        const int twoChars = grid->Canvas().TextWidth(QStringLiteral("ab"));
        EXPECT_EQ(countColor(image, {r.Left, r.Top, r.Left + twoChars, r.Bottom}, Red), 0) << "from the third character";
        // No red within the height of one text line from the cell's top, so the marker lies under
        // the text and not through it.
        const int line = grid->Canvas().TextHeight(QStringLiteral("a"));
        EXPECT_EQ(countColor(image, {r.Left, r.Top, r.Right, r.Top + line}, Red), 0) << "under the text";
        EXPECT_TRUE(cleanAround(image));
        grid->RemoveCellGraphic(2, 2);
    }
}

// Each case writes the record's fields directly and probes the 80 x 24 cell.
TEST_F(DecorationProbes, EachKindDrawsItsColoursWhereItsPlacementPutsIt) {
    TBitmap redSquare(10, 10);
    redSquare.Canvas().Brush.Color = Red;
    redSquare.Canvas().FillRect({0, 0, 10, 10});
    const std::vector<DecorationCase> cases = {
        {"classic progress at half, no text colours of its own",
         [](auto& grid, auto& G) {
             grid.SetCells(2, 2, QStringLiteral("50"));
             G.CellType = ctProgress;
             // With the text 50 and 100 in CellErrLen, the bar covers the left half in CellColor
             // and the rest in CellIconColor: green 12 from the left, silver 12 from the right.
             G.CellErrLen = 100;
             G.CellColor = Green;
             G.CellIconColor = Silver;
         },
         {{12, 12, Green}, {-12, 12, Silver}}},
        {"pie full, left and top",
         [](auto&, auto& G) {
             G.CellType = ctProgressPie;
             // 100 fills the pie; with haLeft it sits at the left, so 40 pixels in is still paper.
             G.CellAngle = 100;
             G.CellColor = Red;
             G.CellHAlign = haLeft;
         },
         {{11, 11, Red}, {40, 11, Paper}}},
        {"range indicator, positive half",
         [](auto& grid, auto& G) {
             grid.SetCells(2, 2, QStringLiteral("50"));
             G.CellType = ctRangeIndicator;
             // The value 50 against 100 draws only on the positive side: green at 55, right of the
             // middle at 40, and paper at 25.
             G.CellIndex = 100;
             G.CellColor = Red;
             G.CellIconColor = Green;
         },
         {{55, 12, Green}, {25, 12, Paper}}},
        {"square shape at the bottom right, the row's height less the offsets",
         [](auto&, auto& G) {
             // Blue at 6 and 18 pixels in from the bottom right corner, paper 26 in from the
             // right, so the square's side lies between 18 and 26 pixels.
             G.CellType = ctShape;
             G.CellAngle = csRectangle;
             G.CellIndex = Blue;
             G.CellColor = Blue;
             G.CellHAlign = haRight;
             G.CellVAlign = vaBottom;
         },
         {{-6, -6, Blue}, {-18, -18, Blue}, {-26, -6, Paper}, {6, 6, Paper}}},
        {"bitmap centred",
         [&redSquare](auto&, auto& G) {
             // A 10 x 10 bitmap centred in 80 x 24 covers x 40 and leaves 33 and 47, each at least
             // 5 from 40, as paper.
             G.CellType = ctBitmap;
             G.CellBitmap = &redSquare;
             G.CellHAlign = haCenter;
             G.CellVAlign = vaCenter;
         },
         {{40, 12, Red}, {33, 12, Paper}, {47, 12, Paper}}},
    };
    for (const DecorationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from ctNone so that make alone decides the kind.
        TCellGraphic& G = decorate(ctNone);
        c.make(*grid, G);
        expectProbes(c.probes);
        // Drops the pointer to redSquare and clears the text so that the next case starts without
        // them.
        G.CellBitmap = std::monostate{};
        grid->SetCells(2, 2, QString());
    }
}

// With 2.3 rounded to 2.5 and 4 stars: stars 0 and 1 are full, star 2 is red on its left half and
// silver on its right, star 3 is silver.
TEST_F(DecorationPainting, ARatingRoundsToHalvesAndFillsStarsUpToTheValue) {
    grid->SetCells(2, 2, QStringLiteral("2.3"));
    TCellGraphic& G = decorate(ctRating);
    G.CellAngle = 4;
    G.CellIndex = Red;
    G.CellColor = Silver;
    G.CellHAlign = haLeft;
    const QImage image = renderToImage(*grid);
    const TRect r = grid->CellRect(2, 2);
    const int y = r.Top + 10;
    // Stars start 2 pixels in and repeat every 18 pixels; star(2, 5) reads x = r.Left + 2 + 36 + 5
    // = r.Left + 43.
    auto star = [&](int i, int dx) { return colorAt(image, r.Left + 2 + 18 * i + dx, y); };
    EXPECT_EQ(star(0, 8), Red);
    EXPECT_EQ(star(1, 8), Red);
    EXPECT_EQ(star(2, 5), Red) << "the half star over the empty one";
    EXPECT_EQ(star(2, 11), Silver);
    EXPECT_EQ(star(3, 8), Silver);
    // Two pixels into where a fifth star would start is paper, so the count in CellAngle limits
    // the stars.
    EXPECT_EQ(colorAt(image, r.Left + 2 + 18 * 4 + 2, y), Paper) << "no fifth star";
}

TEST_F(DecorationPainting, ARatingOfCountlessStarsDrawsThoseThatFit) {
    grid->SetCells(2, 2, QStringLiteral("1"));
    TCellGraphic& G = decorate(ctRating);
    // A count of INT_MAX stars still draws only what fits in the 80-pixel cell: the first is red
    // for the value 1, the fourth at 2 + 54 + 8 is silver, and nothing spills into the neighbours.
    G.CellAngle = 2147483647;
    G.CellIndex = Red;
    G.CellColor = Silver;
    const QImage image = renderToImage(*grid);
    const TRect r = grid->CellRect(2, 2);
    EXPECT_EQ(colorAt(image, r.Left + 2 + 8, r.Top + 10), Red);
    EXPECT_EQ(colorAt(image, r.Left + 2 + 18 * 3 + 8, r.Top + 10), Silver);
    EXPECT_TRUE(cleanAround(image));
}

// The list holds one red image at index 0; index 1 is past its end and must leave the cell paper.
TEST_F(DecorationPainting, AnImageIndexBeyondTheListDrawsNothing) {
    TImageList images(nullptr);
    images.Width = images.Height = 10;
    TBitmap red(10, 10);
    red.Canvas().Brush.Color = Red;
    red.Canvas().FillRect({0, 0, 10, 10});
    images.Add(red);
    grid->SetGridImages(&images);
    TCellGraphic& G = decorate(ctImageList);
    G.CellVAlign = vaCenter;
    const TRect r = grid->CellRect(2, 2);
    EXPECT_EQ(colorAt(renderToImage(*grid), r.Left + 6, r.Top + 12), Red);
    G.CellIndex = 1;
    EXPECT_EQ(colorAt(renderToImage(*grid), r.Left + 6, r.Top + 12), Paper);
    // Detaches the list before the local TImageList goes away.
    grid->SetGridImages(nullptr);
}

}  // namespace

namespace {

// The text turned by 90 degrees runs upwards from the corner that the alignment chooses.
TEST_F(DecorationPainting, RotatedTextTurnsUpwardsFromItsAlignedOrigin) {
    grid->SetRowHeights(2, 60);
    grid->SetCells(2, 2, QStringLiteral("Hi"));
    decorate(ctRotated).CellAngle = 90;
    const TRect r = grid->CellRect(2, 2);
    struct Case {
        TAlignment ha;
        TVAlignment va;
    };
    for (const Case c : {Case{taLeftJustify, vtaBottom}, Case{taRightJustify, vtaTop}}) {
        SCOPED_TRACE(int(c.ha));
        // Alignment comes from the event, set for each case, rather than from the cell's stored
        // alignments.
        grid->OnGetAlignment = [c](TObject*, int, int, TAlignment& h, TVAlignment& v) {
            h = c.ha;
            v = c.va;
        };
        const QImage image = renderToImage(*grid);
        const TRect ink = inkIn(image, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
        ASSERT_LT(ink.Left, ink.Right);
        // Taller than wide because the two letters are laid out vertically.
        EXPECT_GT(ink.Height(), ink.Width()) << "the text runs upwards";
        // Left and bottom alignment puts the ink within 8 pixels of the left and bottom; right and
        // top puts it near the right edge and high in the cell.
        if (c.ha == taLeftJustify) {
            EXPECT_GE(ink.Left, r.Left + 2);
            EXPECT_LT(ink.Left, r.Left + 8);
            EXPECT_GT(ink.Bottom, r.Bottom - 8);
        } else {
            EXPECT_GT(ink.Right, r.Right - 8);
            EXPECT_LT(ink.Top, r.Top + 12);
        }
        EXPECT_TRUE(cleanAround(image));
    }
}

}  // namespace

namespace {

TEST_F(DecorationPainting, AButtonFaceSitsAtItsPlacementAndKeepsItsOffsetForTheMouse) {
    grid->SetCells(2, 2, QStringLiteral("x"));
    TCellGraphic& G = decorate(ctButton);
    // The high 16 bits hold the button's height and the low 16 its width: 16 high, 30 wide.
    G.CellIndex = (16 << 16) | 30;
    G.CellHAlign = haRight;
    G.CellVAlign = vaCenter;
    const TRect r = grid->CellRect(2, 2);
    const QImage image = renderToImage(*grid);
    // The face ends 1 inside the content, which lies 1 inside the cell's lines; 30 x 16 centred
    // in the content's 22 rows; the offset counts from the cell's corner.
    const int left = r.Right - 2 - 30, top = r.Top + 1 + 3;
    // The grid stores the face's offset from the cell's corner in CellValue as top * 65536 + left;
    // for an 80-wide cell: left = 80 - 2 - 30 = 48, top = 1 + (22 - 16) / 2 = 4, giving 4 * 65536
    // + 48 = 262192.
    EXPECT_EQ(int(G.CellValue), (top - r.Top) * 65536 + (left - r.Left));
    EXPECT_EQ(colorAt(image, r.Right - 28, r.Top + 12), ColorToRGB(clBtnFace));
    // The face spans from Right - 32 to Right - 2, so Right - 28 is inside it and Right - 36 is
    // outside.
    EXPECT_EQ(colorAt(image, r.Right - 36, r.Top + 12), Paper);
    EXPECT_TRUE(cleanAround(image));
}

TEST_F(DecorationPainting, AnExpandButtonShowsItsChevronByItsState) {
    TCellGraphic& G = decorate(ctExpand);
    // The 13 x 13 button's corner: 1 inside the cell's lines at the top right.
    const TRect cellRect = grid->CellRect(2, 2);
    const int right = cellRect.Right - 1, top = cellRect.Top + 1;
    for (const bool open : {false, true}) {
        // CellVar holds the open state; the chevron's black pixel is 5 below the top when open and
        // 8 below when closed, and the other row is not black.
        G.CellVar = open;
        const QImage image = renderToImage(*grid);
        EXPECT_EQ(colorAt(image, right - 7, top + (open ? 5 : 8)), clBlack) << open;
        EXPECT_NE(colorAt(image, right - 7, top + (open ? 8 : 5)), clBlack) << open;
    }
}

}  // namespace

namespace {

// With CellIndex -1 the checked option is the one equal to the cell text; with 0 it is the first
// option whatever the text.
TEST_F(DecorationPainting, ARadioGroupChecksTheOptionEqualToTheCellText) {
    grid->SetRowHeights(2, 60);
    grid->SetCells(2, 2, QStringLiteral("B"));
    TStringList options;
    options.Add(QStringLiteral("A"));
    options.Add(QStringLiteral("B"));
    grid->ControlLook().RadioAlwaysActive = true;  // the grid is not editable
    TCellGraphic& G = decorate(ctRadio);
    G.CellBitmap = &options;
    G.CellIndex = -1;
    const TRect r = grid->CellRect(2, 2);
    // Rows are taken as 16 pixels apart, so option B's glyph is looked for from half a line below
    // A's top.
    const int S = grid->ControlLook().RadioSize, lineHeight = 16;
    // Options run down from 2 inside the content (1 inside the cell's lines), one text line apart.
    const int left = r.Left + 1 + 2, firstTop = r.Top + 1 + 2;
    const int middle = S / 2;
    // The first row with a dot in the column through the options' middles; -1 for none.
    auto dotRow = [&](const QImage& image, int from, int to) {
        for (int y = from; y < to; ++y)
            if (colorAt(image, left + middle, y) == ColorToRGB(clWindowText)) return y;
        return -1;
    };
    QImage image = renderToImage(*grid);
    EXPECT_EQ(dotRow(image, firstTop, firstTop + S), -1) << "A unchecked";
    EXPECT_GE(dotRow(image, firstTop + lineHeight / 2, r.Bottom), firstTop + lineHeight / 2) << "B checked";
    G.CellIndex = 0;
    image = renderToImage(*grid);
    EXPECT_GE(dotRow(image, firstTop, firstTop + S), firstTop) << "index 0 checks A";
    EXPECT_EQ(dotRow(image, firstTop + S, r.Bottom), -1);
    EXPECT_TRUE(cleanAround(image));
    // Detaches the local option list before it goes away.
    G.CellBitmap = std::monostate{};
}

}  // namespace

namespace {

// A stretched picture fills the cell less its text margins on both sides and one pixel.
TEST_F(DecorationPainting, AStretchedPictureFillsTheCellLessItsTextMargins) {
    // The picture owns an 8 x 8 red bitmap; stretched, its red area shows how large the drawing
    // rectangle is.
    TPicture picture;
    auto red = std::make_unique<TBitmap>(8, 8);
    red->Canvas().Brush.Color = Red;
    red->Canvas().FillRect({0, 0, 8, 8});
    picture.SetGraphic(std::move(red));
    grid->SetCells(2, 2, QString());
    // With 3-pixel margins an 80 x 24 cell gives a red area of 80 - 6 - 1 = 73 by 24 - 6 - 1 = 17.
    grid->XYOffset = {3, 3};
    TCellGraphic& G = decorate(ctPicture);
    G.SetPicture(&picture, false, Stretch, 0, haLeft, vaTop);
    const QImage image = renderToImage(*grid);
    const TRect r = grid->CellRect(2, 2);
    // The same inverted start as boxOf, so no red leaves a negative width.
    TRect ink{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (colorAt(image, x, y) == Red)
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    EXPECT_EQ(ink.Width(), grid->ColWidths(2) - 2 * 3 - 1);
    EXPECT_EQ(ink.Height(), grid->RowHeights(2) - 2 * 3 - 1);
    G.CellBitmap = std::monostate{};
}

// The picture file is deleted after the first paint; the next paint must not throw and leaves the
// cell paper.
TEST_F(DecorationPainting, AFilePictureGoneSinceItWasAddedDrawsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("red.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(0xFF, 0, 0));
    ASSERT_TRUE(red.save(path));
    TFilePicture picture;
    picture.SetFilename(path);
    grid->SetCells(2, 2, QString());
    TCellGraphic& G = decorate(ctFilePicture);
    G.CellBitmap = &picture;
    // Not stretched, so the 8 x 8 picture covers the probe 5 pixels in from the corner.
    G.CellAngle = noStretch;
    const TRect r = grid->CellRect(2, 2);
    const TPoint inside{r.Left + 5, r.Top + 5};
    EXPECT_EQ(colorAt(renderToImage(*grid), inside.X, inside.Y), Red);
    ASSERT_TRUE(QFile::remove(path));
    QImage image;
    EXPECT_NO_THROW(image = renderToImage(*grid));
    EXPECT_EQ(colorAt(image, inside.X, inside.Y), Paper);
    G.CellBitmap = std::monostate{};
}

}  // namespace

namespace {

// The kinds added through the grid's operations land where the painter looks for them.
TEST_F(DecorationProbes, KindsAddedByTheGridsOperationsDrawTheirColours) {
    // Same probes as above, but the records are made by the grid's Add operations, so their
    // argument order is checked against where the painter reads each field.
    TBitmap redSquare(10, 10);
    redSquare.Canvas().Brush.Color = Red;
    redSquare.Canvas().FillRect({0, 0, 10, 10});
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> add;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"progress at half", [](TExStringGrid& g) { g.SetCells(2, 2, "50"); g.AddProgress(2, 2, Green, Silver); },
         {{12, 12, Green}, {-12, 12, Silver}}},
        {"full pie", [](TExStringGrid& g) { g.AddProgressPie(2, 2, Red, 100); }, {{11, 11, Red}, {40, 11, Paper}}},
        {"range, positive half",
         [](TExStringGrid& g) { g.SetCells(2, 2, "50"); g.AddRangeIndicator(2, 2, 100, Red, Green, false); },
         {{55, 12, Green}, {25, 12, Paper}}},
        {"square at the bottom right",
         [](TExStringGrid& g) { g.AddShape(2, 2, csRectangle, Blue, Blue, haRight, vaBottom); },
         {{-6, -6, Blue}, {-26, -6, Paper}, {6, 6, Paper}}},
        {"bitmap centred", [&](TExStringGrid& g) { g.AddBitmap(2, 2, &redSquare, false, haCenter, vaCenter); },
         {{40, 12, Red}, {33, 12, Paper}}},
        {"comment of its own colour", [](TExStringGrid& g) { g.AddColorComment(2, 2, "x", Green); },
         {{-4, 1, Green}, {-12, 1, Paper}}},
        {"rating of two stars",
         [](TExStringGrid& g) { g.SetCells(2, 2, "1"); g.AddRating(2, 2, 2, Red, Silver); },
         {{10, 10, Red}, {28, 10, Silver}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.add(*grid);
        expectProbes(c.probes);
        // Clears the record and the text so the next case starts from an empty cell.
        grid->RemoveCellGraphic(2, 2);
        grid->SetCells(2, 2, QString());
    }
}

TEST_F(DecorationPainting, ACellsScrollBarShowsAtItsRightEdgeAndMovesTheTextUp) {
    grid->SetRowHeights(2, 40);
    grid->SetCells(2, 2, QStringLiteral("WWW"));
    const TRect r = grid->CellRect(2, 2);
    // The text area stops 20 pixels short of the right edge so that the bar's pixels are not
    // counted as text ink.
    const TRect textArea{r.Left + 1, r.Top + 1, r.Right - 20, r.Bottom - 1};
    const TRect barArea{r.Right - 18, r.Top + 1, r.Right - 1, r.Bottom - 1};
    grid->AddScrollBar(2, 2, false);
    // A page as large as the range needs no bar, so the bar's area stays paper.
    grid->SetScrollProp(2, 2, {100, 100});
    QImage image = renderToImage(*grid);
    EXPECT_EQ(countColor(image, barArea, Paper), barArea.Width() * barArea.Height()) << "the page holds the range";
    const TRect still = inkIn(image, textArea);
    grid->SetScrollProp(2, 2, {20, 100});
    grid->SetScrollPosition(2, 2, 5);
    image = renderToImage(*grid);
    EXPECT_LT(countColor(image, barArea, Paper), barArea.Width() * barArea.Height() / 2) << "the bar";
    const TRect moved = inkIn(image, textArea);
    // Scrolled to 5, the text is lifted by 5 pixels.
    EXPECT_EQ(moved.Bottom, still.Bottom - 5);
    EXPECT_TRUE(cleanAround(image));
}

// Extreme values given to a cell's scroll bar are brought within what the bar can show, as a
// cell stream brings them: the range and page within MaxCellScrollRange, the position within the
// range. The cell then paints its plain or marked-up text, as does one whose record was written
// directly.
TEST_F(DecorationPainting, ExtremeScrollValuesOfACellAreBroughtWithinItsBar) {
    // Each case gives extreme values and lists what the grid keeps: range and page are clamped to
    // 0 through MaxCellScrollRange, and the position to 0 through the kept range.
    grid->SetRowHeights(2, 40);
    const struct {
        TScrollProp given;
        int position;
        TScrollProp kept;
        int keptPosition;
    } cases[] = {
        {{0, INT_MAX}, INT_MAX, {0, MaxCellScrollRange}, MaxCellScrollRange},
        {{INT_MAX, INT_MAX}, INT_MIN, {MaxCellScrollRange, MaxCellScrollRange}, 0},
        {{INT_MIN, INT_MIN}, INT_MAX, {0, 0}, 0},
        {{-1, 100}, INT_MAX, {0, 100}, 100},
        {{20, 100}, 60, {20, 100}, 60},
    };
    for (const char* text : {"WWW\nWWW\nWWW", "<b>WWW</b><br>WWW"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << text << " " << c.given.PageSize << " " << c.given.Range << " " << c.position);
            grid->SetCells(2, 2, QString::fromLatin1(text));
            grid->AddScrollBar(2, 2, false);
            grid->SetScrollProp(2, 2, c.given);
            grid->SetScrollPosition(2, 2, c.position);
            EXPECT_EQ(grid->GetScrollProp(2, 2).PageSize, c.kept.PageSize);
            EXPECT_EQ(grid->GetScrollProp(2, 2).Range, c.kept.Range);
            EXPECT_EQ(grid->GetScrollPosition(2, 2), c.keptPosition);
            // The image is discarded; these renders only have to finish with the kept values.
            renderToImage(*grid);
        }
        // Writes extreme values straight into the record, bypassing the clamping setters, and
        // paints once more.
        TCellGraphic& record = *grid->CellGraphics(2, 2);
        record.CellIndex = INT_MAX;
        record.CellAngle = INT_MIN;
        record.CellErrFrom = INT_MAX;
        renderToImage(*grid);
    }
}

}  // namespace

namespace {

// A white page for the grid's drawing operations, as the printer hands them its canvas.
struct Page {
    // A 200 x 200 bitmap filled with Paper, so that any ink is what the drawing call put there.
    Page() {
        bitmap.SetSize(200, 200);
        bitmap.Canvas().Brush.Color = Paper;
        bitmap.Canvas().FillRect({0, 0, 200, 200});
    }
    // The ink box over the whole page.
    TRect ink() const { return inkIn(bitmap.Image(), {0, 0, 200, 200}); }
    TBitmap bitmap;
};

TEST_F(DecorationPainting, TheRadioGroupOperationScalesItsGlyphsAndRunsUpwards) {
    const int S = grid->ControlLook().RadioSize;
    struct Case {
        const char* name;
        double scale;
        bool upward;
        int count;
    } cases[] = {{"one glyph", 1.0, false, 1}, {"twice the size", 2.0, false, 1}, {"downwards", 1.0, false, 2},
                 {"upwards", 1.0, true, 2}};
    std::map<std::string, TRect> inks;
    for (const Case& c : cases) {
        Page page;
        // The rectangle starts at 100; a second option drawn upwards must rise above it.
        grid->DrawRadioGroup(page.bitmap.Canvas(), {50, 100, 150, 190}, c.count, 0, false, false, nullptr, false, 2,
                             2, csClassic, c.scale, c.upward);
        inks[c.name] = page.ink();
    }
    EXPECT_LE(inks["one glyph"].Width(), S);
    // Twice the scale draws wider than one and a half glyph sizes.
    EXPECT_GT(inks["twice the size"].Width(), S + S / 2);
    EXPECT_GE(inks["downwards"].Top, 100);
    EXPECT_GT(inks["downwards"].Bottom, inks["one glyph"].Bottom);
    EXPECT_LT(inks["upwards"].Top, 100);  // the second option stands above the first
    // Drawing upwards keeps the first option where the single glyph stood, so the bottoms match.
    EXPECT_EQ(inks["upwards"].Bottom, inks["one glyph"].Bottom);
}

TEST_F(DecorationPainting, AThreeStateCheckBoxTakesItsLookFromTheState) {
    const TRect box{10, 10, 10 + grid->ControlLook().CheckSize, 10 + grid->ControlLook().CheckSize};
    // Draws one box on a fresh page and returns a copy of its pixels.
    auto draw = [&](bool checked, bool grayed, bool threeState, TCheckBoxState state) {
        Page page;
        grid->DrawCheckBox(page.bitmap.Canvas(), box, checked, true, grayed, csClassic, threeState, state);
        return page.bitmap.Image().copy();
    };
    // When three-state is on, the state argument alone decides the look: cbChecked draws as
    // checked, cbGrayed as grayed, cbUnchecked as unchecked, whatever the checked and grayed flags
    // say.
    EXPECT_EQ(draw(false, false, true, cbChecked), draw(true, false, false, cbUnchecked));
    EXPECT_EQ(draw(true, false, true, cbGrayed), draw(false, true, false, cbUnchecked));
    EXPECT_EQ(draw(true, true, true, cbUnchecked), draw(false, false, false, cbUnchecked));
    // Checked and unchecked look different, so the equalities above are not met by two blank
    // drawings.
    EXPECT_NE(draw(true, false, false, cbUnchecked), draw(false, false, false, cbUnchecked));
}

// Given more room than CheckSize, the frame-control styles draw a CheckSize box in its middle
// and the themed style one at its top-left.
TEST_F(DecorationPainting, TheDrawnCheckBoxStylesTakeACheckSizeSquareOfTheirRectangle) {
    const int S = grid->ControlLook().CheckSize;
    const TRect r{20, 30, 80, 70};
    // The middle square: if CheckSize were 13, its corner would be at 20 + (60 - 13) / 2 = 43 and
    // 30 + (40 - 13) / 2 = 43.
    const TRect middle = Bounds(r.Left + (r.Width() - S) / 2, r.Top + (r.Height() - S) / 2, S, S);
    for (const TControlStyle style : {csClassic, csFlat}) {
        Page page;
        grid->DrawCheckBox(page.bitmap.Canvas(), r, true, true, false, style, false, cbUnchecked);
        const TRect ink = page.ink();
        // The ink lies inside the middle square and is wider than half of it, so it is a box of
        // that size and not a fragment.
        EXPECT_TRUE(ink.Left >= middle.Left && ink.Top >= middle.Top && ink.Right <= middle.Right &&
                    ink.Bottom <= middle.Bottom && ink.Width() > S / 2)
            << style << ": " << ink.Left << "," << ink.Top << "," << ink.Right << "," << ink.Bottom;
    }
    // Records the theme calls, so the themed style is checked by the rectangle it passes rather
    // than by pixels.
    TBoundThemeService theme;
    Page page;
    grid->DrawCheckBox(page.bitmap.Canvas(), r, true, true, false, csTheme, false, cbUnchecked);
    // The rectangle passed starts at the given rectangle's top-left and is CheckSize on each side.
    EXPECT_EQ(theme.calls.last(), QString("draw 3 5 (20,30,%1,%2)").arg(20 + S).arg(30 + S));
}

// Only Show changes between the two renders, so every pixel that differs belongs to the sort mark.
TEST_F(DecorationPainting, ATurnedHeaderOfTheSortedColumnCarriesTheSortMark) {
    grid->SetRowHeights(0, 60);
    grid->SetCells(2, 0, QStringLiteral("Hi"));
    TCellGraphic& G = *grid->CreateCellGraphic(2, 0);
    G.CellType = ctRotated;
    G.CellAngle = 90;
    grid->SortSettings().Column = 2;
    const TRect r = grid->CellRect(2, 0);
    // Around (right - 10, top + 8) of the cell inside its margins.
    const TRect mark{r.Right - 20, r.Top, r.Right, r.Top + 20};
    const QImage plain = renderToImage(*grid);
    grid->SortSettings().Show = true;
    const QImage sorted = renderToImage(*grid);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != sorted.pixel(x, y)) {
                // Each differing pixel must lie in that square, and at least one must differ.
                EXPECT_TRUE(mark.Contains({x, y})) << x << "," << y;
                ++differing;
            }
    EXPECT_GT(differing, 0);
}

}  // namespace
