/*
 * Paints a grid through CellPaintingFixture and checks the resulting image pixel by pixel to pin
 * down how cells draw text, alignment, wrapping, gradients, selection, controls and marks. The
 * local helpers read the painted image. inkBox bounds the dark pixels in a rectangle, empty tests
 * that box, and inkAround makes sure no neighbouring normal cell caught ink, so text stays inside
 * its own cell. Each test sets grid or cell properties, calls paint(), and samples colours with
 * colorAt. Several tests paint twice with one property changed and compare the two images. The
 * theme test instead parses the drawing calls that TBoundThemeService records.
 */
#include "grid/foundation/scripted_theme_service.h"
#include "grid/stringgrid/paint/cell_painting_fixture.h"
#include "grid/stringgrid/paint/control_look.h"

#include <QRegularExpression>
#include <functional>

namespace {

// The box of the dark (text) pixels inside r; empty when there are none.
TRect inkBox(const QImage& image, const TRect& r) {
    // The box starts inverted, so the first dark pixel sets all four edges through min and max.
    // For example, r = {10,20,50,40} starts as {50,40,9,19}. If no pixel is dark, Right stays
    // below Left and a default TRect is returned.
    TRect box{r.Right, r.Bottom, r.Left - 1, r.Top - 1};
    // The loop bounds are clamped to the image, because rectangles of cells out of view may reach
    // past its edges.
    for (int y = std::max(0, r.Top); y < std::min(image.height(), r.Bottom); ++y)
        for (int x = std::max(0, r.Left); x < std::min(image.width(), r.Right); ++x) {
            const QRgb c = image.pixel(x, y);
            // A pixel counts as ink only when all three channels are below 0x80, so mid-grey and
            // coloured pixels are ignored.
            if (qRed(c) < 0x80 && qGreen(c) < 0x80 && qBlue(c) < 0x80) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                // Right and Bottom are exclusive, hence x + 1 and y + 1.
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
        }
    return box.Right > box.Left ? box : TRect{};
}

// Only the width decides emptiness, which is enough because inkBox always sets both spans
// together.
bool empty(const TRect& r) { return r.Right <= r.Left; }

class CellPainting : public CellPaintingFixture {
protected:
    // Cells out of view have rectangles that may reach into the fixed cells and their edges.
    TRect normalPart(TRect R) const {
        // The top-left corner of cell (1, 1) bounds the normal area, so only Left and Top are
        // clipped.
        const TRect first = cell(1, 1);
        return {std::max(R.Left, first.Left), std::max(R.Top, first.Top), R.Right, R.Bottom};
    }
    // Dark pixels in the normal cells around (c, r).
    bool inkAround(const QImage& image, int c, int r) {
        // Checks columns and rows 1 to 4, skipping the cell under test.
        for (int rr = 1; rr < 5; ++rr)
            for (int cc = 1; cc < 5; ++cc)
                if ((cc != c || rr != r) && !empty(inkBox(image, normalPart(cell(cc, rr))))) return true;
        return false;
    }
};

TEST_F(CellPainting, PlainTextStartsAtTheMarginsAndStaysInItsCell) {
    grid->SetCells(2, 2, QStringLiteral("Hello"));
    const QImage image = paint();
    const TRect r = cell(2, 2), ink = inkBox(image, r);
    ASSERT_FALSE(empty(ink));
    // Ink must start between 2 and 8 pixels in from the cell's left edge.
    EXPECT_GE(ink.Left, r.Left + 2);
    EXPECT_LT(ink.Left, r.Left + 8);
    EXPECT_LT(ink.Top, r.Top + 10) << "top aligned";
    // The bottom-right corner must keep the background colour, which shows the text did not spill
    // across the cell.
    EXPECT_EQ(colorAt(image, r.Right - 4, r.Bottom - 4), Paper);
    EXPECT_FALSE(inkAround(image, 2, 2));
}

TEST_F(CellPainting, AlignmentPlacesTheText) {
    grid->SetCells(2, 2, QStringLiteral("Hi"));
    grid->SetAlignments(2, 2, taRightJustify);
    // Vertical placement applies to single lines only, as the text output lays it out.
    grid->SetWordWraps(2, 2, false);
    // The handler sets bottom alignment for every cell and leaves the horizontal alignment as it
    // is.
    grid->OnGetAlignment = [](TObject*, int, int, TAlignment&, TVAlignment& v) { v = vtaBottom; };
    const QImage image = paint();
    const TRect r = cell(2, 2), ink = inkBox(image, r);
    ASSERT_FALSE(empty(ink));
    // Ink that begins past the middle of the cell shows right justification.
    EXPECT_GT(ink.Left, r.Left + r.Width() / 2);
    EXPECT_LE(ink.Right, r.Right - 2);
    EXPECT_GT(ink.Top, r.Top + 8) << "bottom aligned";
}

TEST_F(CellPainting, WordWrapBreaksALongTextIntoLinesInsideTheCell) {
    // A row height of 70 leaves room for several wrapped lines.
    grid->SetRowHeights(2, 70);
    grid->SetCells(2, 2, QStringLiteral("one two three four"));
    grid->SetWordWraps(2, 2, true);
    QImage image = paint();
    const TRect r = cell(2, 2);
    const TRect wrapped = inkBox(image, r);
    ASSERT_FALSE(empty(wrapped));
    grid->SetWordWraps(2, 2, false);
    const TRect single = inkBox(paint(), r);
    // The wrapped ink must be more than twice the height of one line, with 2 pixels of slack, so
    // at least two lines were drawn.
    EXPECT_GT(wrapped.Bottom - wrapped.Top, 2 * (single.Bottom - single.Top) - 2);
    EXPECT_FALSE(inkAround(image, 2, 2));
}

TEST_F(CellPainting, EllipsisEndsACutTextWithDots) {
    grid->SetCells(2, 2, QStringLiteral("WWWWWWWWWWWWWWWW"));
    grid->SetWordWraps(2, 2, false);
    const TRect r = cell(2, 2);
    // Height of the ink in the last 6 pixels before the right margin.
    auto tailHeight = [&](const QImage& image) {
        const TRect tail = inkBox(image, {r.Right - 10, r.Top, r.Right - 2, r.Bottom});
        return tail.Bottom - tail.Top;
    };
    // Without EnhTextSize, a W cut at the edge leaves tall ink. With it, only the low dots remain,
    // at most 3 pixels high.
    const int cut = tailHeight(paint());
    grid->EnhTextSize = true;
    const QImage image = paint();
    EXPECT_GT(cut, 5) << "a cut glyph";
    EXPECT_LE(tailHeight(image), 3) << "dots";
    EXPECT_FALSE(inkAround(image, 2, 2));
}

// A text of millions of characters shows what a short one of the same visible part shows: the
// cell lays out only what it can show, from the end its alignment shows.
TEST_F(CellPainting, AVeryLongTextShowsThePartItsAlignmentShows) {
    // The long texts hold 2,000,000 characters, while the short ones have the same visible start.
    const QString filler(2000000, u'x');
    const struct {
        const char* what;
        TAlignment align;
        bool wrap;
        QString longText, shortText;
    } cases[] = {
        {"left", taLeftJustify, false, "Head " + filler, "Head " + filler.left(500)},
        {"wrapped", taLeftJustify, true, QString("word ").repeated(400000), QString("word ").repeated(200)},
    };
    const TRect r = cell(2, 2);
    auto cellImage = [&](const QString& text) {
        grid->SetCells(2, 2, text);
        // Only the cell's own pixels are copied, so QImage equality compares just this cell.
        return paint().copy(r.Left, r.Top, r.Width(), r.Height());
    };
    for (const auto& c : cases) {
        grid->SetAlignments(2, 2, c.align);
        grid->SetWordWraps(2, 2, c.wrap);
        EXPECT_EQ(cellImage(c.longText), cellImage(c.shortText)) << c.what;
    }
    // Right-aligned, the end shows: the same ink, give or take the pixel the glyphs' fractional
    // advances add up to over the longer run.
    grid->SetAlignments(2, 2, taRightJustify);
    grid->SetWordWraps(2, 2, false);
    // The trailing '|' marks the end of the text, which is the part right alignment keeps visible.
    grid->SetCells(2, 2, filler + "|");
    const TRect longInk = inkBox(paint(), r);
    grid->SetCells(2, 2, filler.left(500) + "|");
    const TRect shortInk = inkBox(paint(), r);
    EXPECT_NEAR(longInk.Right, shortInk.Right, 1);
    EXPECT_NEAR(longInk.Left, shortInk.Left, 1);
}

TEST_F(CellPainting, CellGradientRunsFromItsColourToItsEndColour) {
    // From the cell's colour 0x0000FF the gradient runs down to 0xFF0000. The checks read the low
    // byte at the top and the high byte at the bottom.
    grid->SetColors(2, 2, 0x0000FF);
    grid->SetColorsTo(2, 2, 0xFF0000);
    const QImage image = paint();
    const TRect r = cell(2, 2);
    // The samples sit 10 pixels right of the left edge, 2 pixels below the top and 3 above the
    // bottom.
    const TColor top = colorAt(image, r.Left + 10, r.Top + 2), bottom = colorAt(image, r.Left + 10, r.Bottom - 3);
    EXPECT_GT(top & 0xFF, 0xC0);
    EXPECT_LT((top >> 16) & 0xFF, 0x40);
    EXPECT_GT((bottom >> 16) & 0xFF, 0xC0);
    EXPECT_LT(bottom & 0xFF, 0x40);
}

// A rich-text cell's text area is filled over the background gradient, in one colour; a plain
// cell shows the gradient through its transparent text.
TEST_F(CellPainting, RichTextIsDrawnOnAFilledAreaOverTheBackgroundGradient) {
    // A vertical background gradient over the normal cells, running from 0x0000FF to 0xFF0000.
    grid->BackGround().SetDisplay(bdGradientVert);
    grid->BackGround().SetCells(bcNormal);
    grid->BackGround().SetColor(0x0000FF);
    grid->BackGround().SetColorTo(0xFF0000);
    grid->SetCells(2, 2, QStringLiteral("{\\rtf1 Hi}"));
    grid->SetCells(3, 2, QStringLiteral("Hi"));
    const QImage image = paint();
    const auto topAndBottom = [&](int col) {
        const TRect r = cell(col, 2);
        // The top sample is taken one pixel below XYOffset.Y, so it falls inside the text area
        // rather than its margin.
        return std::pair{colorAt(image, r.Right - 10, r.Top + grid->XYOffset.Y + 1), colorAt(image, r.Right - 10, r.Bottom - 2)};
    };
    const auto plain = topAndBottom(3), rich = topAndBottom(2);
    EXPECT_NE(plain.first, plain.second) << "the gradient shows";
    EXPECT_EQ(rich.first, rich.second) << "the text area is filled";
}

// Cells of check boxes, radio buttons and buttons take the background gradient over a colour of
// their own; other coloured cells keep their colour.
TEST_F(CellPainting, ControlCellsTakeTheGradientOverTheirOwnColour) {
    grid->BackGround().SetDisplay(bdGradientVert);
    grid->BackGround().SetCells(bcNormal);
    grid->BackGround().SetColor(0x0000FF);
    grid->BackGround().SetColorTo(0xFF0000);
    // A row height of 40 keeps the decorations clear of the sample points.
    grid->SetRowHeights(2, 40);
    const struct {
        const char* name;
        std::function<void()> add;
        bool gradient;
    } cases[] = {
        {"radio button", [&] { grid->AddRadioButton(2, 2, false); }, true},
        {"check box", [&] { grid->AddCheckBox(2, 2, false, false); }, true},
        {"bit button", [&] { grid->AddBitButton(2, 2, 10, 10, QString(), nullptr, haRight, vaTop); }, false},
        {"plain", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the cell graphic first keeps one case's control from carrying over into the
        // next.
        grid->RemoveCellGraphic(2, 2);
        grid->SetColors(2, 2, 0x00C000);
        c.add();
        const QImage image = paint();
        const TRect r = cell(2, 2);
        // Left of the decorations, which stand at the right or top left of the cell.
        const TColor top = colorAt(image, r.Left + 30, r.Top + 3), bottom = colorAt(image, r.Left + 30, r.Bottom - 3);
        // Gradient cases must differ between top and bottom and must not show the cell's own
        // colour 0x00C000. The other cases must show that colour at the top.
        EXPECT_EQ(top != bottom, c.gradient);
        EXPECT_EQ(top == 0x00C000, !c.gradient);
    }
}

TEST_F(CellPainting, MarkupIsDrawnByTheRendererWithItsColours) {
    grid->SetCells(2, 2, QStringLiteral("<B>ab</B> <FONT COLOR=\"#FF0000\">cd</FONT>"));
    const QImage image = paint();
    const TRect r = cell(2, 2);
    int red = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const TColor c = colorAt(image, x, y);
            // A pixel counts as red when its low byte is above 0xC0 and the other two bytes are
            // below 0x40.
            if ((c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && ((c >> 16) & 0xFF) < 0x40) ++red;
        }
    EXPECT_GT(red, 5);
    EXPECT_FALSE(empty(inkBox(image, r)));
    EXPECT_FALSE(inkAround(image, 2, 2));
    // With markup off, the tags are painted as literal text, so the ink must be wider.
    grid->EnableHTML = false;
    const QImage raw = paint();
    EXPECT_GT(inkBox(raw, r).Right - inkBox(raw, r).Left, inkBox(image, r).Right - inkBox(image, r).Left)
        << "without markup the tags show as text";
}

TEST_F(CellPainting, FixedCellsShowTheLookGradient) {
    // Equal start and end colours make the XP look's gradient one flat colour at any height. The
    // classic look uses FixedColor instead.
    grid->SetDUDGradientFrom(0x00C000);
    grid->SetDUDGradientTo(0x00C000);
    grid->Look = glXP;
    grid->SetCells(2, 0, QStringLiteral("Head"));
    const QImage image = paint();
    const TRect r = cell(2, 0);
    EXPECT_EQ(colorAt(image, r.Right - 6, r.Top + r.Height() / 2), 0x00C000);
    EXPECT_FALSE(empty(inkBox(image, r)));
    grid->Look = glClassic;
    EXPECT_EQ(colorAt(paint(), r.Right - 6, r.Top + r.Height() / 2), ColorToRGB(grid->FixedColor()));
}

TEST_F(CellPainting, AFixedGradientWithoutEndOrMirrorIsOneColour) {
    grid->Look = glXP;
    grid->SetDUDGradientFrom(0x00C000);
    // With the end and both mirror colours set to clNone, the start colour must reach down to near
    // the bottom.
    grid->SetDUDGradientTo(clNone);
    grid->SetDUDGradientMirrorFrom(clNone);
    grid->SetDUDGradientMirrorTo(clNone);
    const QImage image = paint();
    const TRect r = cell(2, 0);
    EXPECT_EQ(colorAt(image, r.Left + 6, r.Bottom - 5), 0x00C000) << "no black end colour";
}

TEST_F(CellPainting, SelectedCellsShowTheSelectionColours) {
    grid->SetSelectionTextColor(0xFFFFFF);
    grid->SetCells(2, 2, QStringLiteral("Sel"));
    // The selection covers cells (1,1) to (2,2), so cell (3,3) must keep the background colour.
    grid->SetSelection(TGridRect{1, 1, 2, 2});
    const QImage image = paint();
    const TRect r = cell(2, 2);
    EXPECT_EQ(colorAt(image, r.Right - 4, r.Bottom - 4), 0xC08040);
    // The selection text colour 0xFFFFFF is not dark, so inkBox finds nothing.
    EXPECT_TRUE(empty(inkBox(image, r))) << "white text on the selection";
    EXPECT_EQ(colorAt(image, cell(3, 3).Left + 4, cell(3, 3).Top + 4), Paper);
}

TEST_F(CellPainting, TheTextOfADisabledRowIsGreyed) {
    grid->SetCells(2, 1, QStringLiteral("WWW"));
    grid->SetCells(2, 2, QStringLiteral("WWW"));
    // Only row 2 is disabled. Row 1 keeps dark text, while row 2 is drawn in DisabledFontColor
    // until UseDisabledFont is turned off.
    grid->SetRowEnabled(2, false);
    const QImage image = paint();
    EXPECT_FALSE(empty(inkBox(image, cell(2, 1))));
    EXPECT_TRUE(empty(inkBox(image, cell(2, 2))));
    EXPECT_GT(countColor(image, cell(2, 2), grid->DisabledFontColor), 5);
    grid->UseDisabledFont = false;
    EXPECT_FALSE(empty(inkBox(paint(), cell(2, 2))));
}

TEST_F(CellPainting, TheFocusRectangleFramesTheCurrentCellOfAFocusedGrid) {
    // The selection colour is set to Paper, so any changed pixel on the cell's top edge belongs to
    // the focus frame. The form is shown and focused because the frame is drawn only while the
    // grid has focus.
    grid->SetSelection(TGridRect{2, 2, 2, 2});
    grid->SetSelectionColor(Paper);
    form->Show();
    grid->SetFocus();
    ASSERT_TRUE(grid->Focused());
    const TRect r = cell(2, 2);
    auto frameChanged = [&](const QImage& image) {
        int changed = 0;
        // Counts the top-edge pixels, starting 4 pixels in from each side, that differ from Paper.
        for (int x = r.Left + 4; x < r.Right - 4; ++x) changed += colorAt(image, x, r.Top) != Paper;
        return changed;
    };
    EXPECT_GT(frameChanged(paint()), 10);
    grid->HideFocusRect = true;
    EXPECT_EQ(frameChanged(paint()), 0);
}

}  // namespace

namespace {

TEST_F(CellPainting, ACommentMarkSitsInTheTopRightCornerUnlessItsColourIsNone) {
    grid->CreateCellGraphic(2, 2)->CellType = ctComment;
    grid->CellGraphics(2, 2)->CellAngle = clNone;
    const TRect r = cell(2, 2);
    QImage image = paint();
    // The mark is red within 4 pixels of the right edge and absent 12 pixels in. With
    // SetCommentColor(clNone) no mark is drawn.
    EXPECT_EQ(colorAt(image, r.Right - 4, r.Top + 1), ColorToRGB(clRed));
    EXPECT_EQ(colorAt(image, r.Right - 12, r.Top + 1), Paper);
    grid->ControlLook().SetCommentColor(clNone);
    EXPECT_EQ(colorAt(paint(), r.Right - 4, r.Top + 1), Paper);
}

TEST_F(CellPainting, WithProgressXPAThemedStyleDrawsThePlatformsProgressBar) {
    // TBoundThemeService records each theme call as a string in calls.
    TBoundThemeService theme;
    grid->SetCells(2, 2, QStringLiteral("50"));
    TCellGraphic& bar = *grid->CreateCellGraphic(2, 2);
    bar.CellType = ctProgress;
    // With a value of 50 and a length of 100, the bar is half full.
    bar.CellErrLen = 100;
    grid->ControlLook().ControlStyle = csTheme;
    paint();
    EXPECT_FALSE(theme.calls.contains("open Progress")) << "not without ProgressXP";
    grid->ControlLook().SetProgressXP(true);
    theme.calls.clear();
    paint();
    ASSERT_TRUE(theme.calls.contains("open Progress")) << theme.calls.join(" / ").toStdString();
    // The frame's rectangle and the chunk's: the chunk is the inside's left half.
    std::vector<TRect> parts;
    for (const int part : {1, 3}) {
        // Matches "draw <part> <n> (l,t,r,b)". Part 1 is read before part 3, so parts[0] is the
        // frame and parts[1] is the chunk, provided each is drawn once.
        const QRegularExpression draw(QStringLiteral("^draw %1 \\d+ \\((-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)\\)$").arg(part));
        for (const QString& call : theme.calls)
            if (const QRegularExpressionMatch m = draw.match(call); m.hasMatch())
                parts.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()});
    }
    ASSERT_EQ(parts.size(), 2u);
    const TRect frame = parts[0], chunk = parts[1], c = cell(2, 2);
    EXPECT_GE(frame.Left, c.Left);
    EXPECT_LE(frame.Right, c.Right);
    EXPECT_EQ(chunk.Left, frame.Left + 2);
    EXPECT_EQ(chunk.Top, frame.Top + 2);
    // The inside is the frame less 2 pixels on each side. A 100-pixel frame, for example, gives a
    // chunk of 48 pixels, within 1.
    EXPECT_NEAR(chunk.Width(), (frame.Width() - 4) / 2.0, 1);
}

TEST_F(CellPainting, AnAppearanceProgressBarReplacesTheTextAndShowsItsShare) {
    grid->SetCells(2, 2, QStringLiteral("50"));
    TCellGraphic& bar = *grid->CreateCellGraphic(2, 2);
    bar.CellType = ctXPProgress;
    bar.CellErrFrom = 0;
    bar.CellErrLen = 100;
    TGridProgressAppearance& a = grid->ProgressAppearance();
    a.SetShowPercentage(false);
    // With the percentage and gradient off, the completed part is a flat 0x00C000 and the rest is
    // 0xC0C0C0. Sampling at the quarter and three-quarter points then shows a share of 50.
    a.SetShowGradient(false);
    a.SetLevel0Color(0x00C000);
    a.SetLevel0ColorTo(0x00C000);
    a.SetUnCompleteColor(0xC0C0C0);
    const QImage image = paint();
    const TRect r = cell(2, 2);
    const int y = r.Top + r.Height() / 2;
    EXPECT_EQ(colorAt(image, r.Left + r.Width() / 4, y), 0x00C000);
    EXPECT_EQ(colorAt(image, r.Left + 3 * r.Width() / 4, y), 0xC0C0C0);
    EXPECT_TRUE(empty(inkBox(image, r))) << "no cell text beside the bar";
}

}  // namespace

namespace {

// Counts dark pixels rather than bounding them. The loop is unclamped, so r must lie inside the
// image.
int darkPixels(const QImage& image, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const QRgb c = image.pixel(x, y);
            n += qRed(c) < 0x80 && qGreen(c) < 0x80 && qBlue(c) < 0x80;
        }
    return n;
}

TEST_F(CellPainting, ADataCheckBoxIsCheckedByItsTextAndShowsNoText) {
    // In the classic style, "N" draws an empty box and "Y" a ticked one. The frame alone must be
    // no wider than CheckSize and start within 6 pixels of the left edge.
    grid->ControlLook().ControlStyle = csClassic;
    TCellGraphic& box = *grid->CreateCellGraphic(2, 2);
    box.CellType = ctDataCheckBox;
    const TRect r = cell(2, 2);
    grid->SetCells(2, 2, QStringLiteral("N"));
    const QImage unchecked = paint();
    grid->SetCells(2, 2, QStringLiteral("Y"));
    const QImage checked = paint();
    EXPECT_GT(darkPixels(checked, r), darkPixels(unchecked, r) + 5) << "a tick";
    const TRect ink = inkBox(unchecked, r);
    ASSERT_FALSE(empty(ink)) << "the box's frame";
    EXPECT_LE(ink.Right - ink.Left, grid->ControlLook().CheckSize);
    EXPECT_LT(ink.Left, r.Left + 6) << "left-aligned like the text";
}

}  // namespace
