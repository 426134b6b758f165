/*
 * Tests DrawFrameControl and DrawEdge by drawing on a 40 by 40 bitmap filled with Paper and
 * reading single pixels back. Expected system colours pass through ColorToRGB before they are
 * compared with Pixel; Paper alone is compared as it is. Glyph shapes are checked apart from their
 * place: glyphRows and the columns lambda count matching pixels per row or column and drop the
 * empty ones. Single-pixel checks pin the position. Loops call SetUp again so each case starts on
 * fresh Paper; elsewhere a later draw relies on repainting its whole area.
 */
#include "platform/graphics/frame_control.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr TColor Paper = 0x123456;

class FrameControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.Brush.Color = Paper;
        canvas.FillRect({0, 0, 40, 40});
    }
    TColor at(int x, int y) { return canvas.Pixel(x, y); }
    static TColor rgb(TColor c) { return ColorToRGB(c); }
    // Rows of the glyph colour inside r, top to bottom, as their widths.
    std::vector<int> glyphRows(const TRect& r, TColor color) {
        std::vector<int> rows;
        for (int y = r.Top; y < r.Bottom; ++y) {
            int n = 0;
            // Rows lacking the colour are dropped, so the result gives widths only, not where the
            // rows lie.
            for (int x = r.Left; x < r.Right; ++x) n += at(x, y) == rgb(color);
            if (n) rows.push_back(n);
        }
        return rows;
    }

    // Members initialize in declaration order, so bitmap exists before canvas binds to its canvas.
    TBitmap bitmap{40, 40};
    TCanvas& canvas = bitmap.Canvas();
    // The rectangle is 17 by 18, so a raised face leaves a 13 by 14 glyph area at {12,12,25,26},
    // where arrows get k = 3.
    const TRect r{10, 10, 27, 28};
};

TEST_F(FrameControlTest, FacesShowTheirEdgesAndStayInsideTheRectangle) {
    struct Case {
        unsigned state;
        TColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    } cases[] = {
        {0, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow},
        {DFCS_HOT, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow},
        {DFCS_PUSHED, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
        {DFCS_FLAT, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace},
        {DFCS_FLAT | DFCS_HOT, clBtnHighlight, clBtnShadow, clBtnFace, clBtnFace},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(DrawFrameControl(canvas, r, DFC_BUTTON, DFCS_BUTTONPUSH | c.state));
        SCOPED_TRACE(c.state);
        EXPECT_EQ(at(r.Left, r.Top), rgb(c.outerTopLeft));
        // The left column's lowest pixel belongs to the bottom edge, so Bottom - 2 is the lowest
        // one in the top-left colour.
        EXPECT_EQ(at(r.Left, r.Bottom - 2), rgb(c.outerTopLeft));
        EXPECT_EQ(at(r.Right - 1, r.Top), rgb(c.outerBottomRight));  // far corners go to the bottom-right edge
        EXPECT_EQ(at(r.Right - 1, r.Bottom - 1), rgb(c.outerBottomRight));
        // In the flat looks this pixel lies inside the single ring and shows the face.
        EXPECT_EQ(at(r.Left + 1, r.Top + 1), rgb(c.innerTopLeft));
        EXPECT_EQ(at(r.Right - 2, r.Bottom - 2), rgb(c.innerBottomRight));
        EXPECT_EQ(at(r.Left + 8, r.Top + 8), rgb(clBtnFace));
        EXPECT_EQ(at(r.Left - 1, r.Top), Paper);
        EXPECT_EQ(at(r.Right, r.Top), Paper);
        EXPECT_EQ(at(r.Left, r.Bottom), Paper);
    }
}

TEST_F(FrameControlTest, ScrollPartsCarryTheirArrow) {
    struct Case {
        unsigned part;
        std::vector<int> rows;
    } cases[] = {
        {DFCS_SCROLLUP, {1, 3, 5, 7}},
        {DFCS_SCROLLDOWN, {7, 5, 3, 1}},
        {DFCS_SCROLLCOMBOBOX, {7, 5, 3, 1}},
    };
    for (const Case& c : cases) {
        SetUp();
        // These are the widths for k = 3 in the 13 by 14 glyph area; the combo-box glyph is drawn
        // as the down arrow.
        ASSERT_TRUE(DrawFrameControl(canvas, r, DFC_SCROLL, c.part));
        EXPECT_EQ(glyphRows(r, clBtnText), c.rows) << c.part;
    }
}

TEST_F(FrameControlTest, PushedArrowsMoveAndInactiveOnesAreGrey) {
    ASSERT_TRUE(DrawFrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLDOWN));
    const std::vector<int> normal = glyphRows(r, clBtnText);
    // Column r.Left + 8 = 18 is the arrow's centre cx. Its first text pixel is row 7, the wide
    // first row of the down arrow.
    int firstRow = 0;
    while (at(r.Left + 8, r.Top + firstRow) != rgb(clBtnText)) ++firstRow;

    SetUp();
    DrawFrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED);
    // Pushed keeps the shape but moves it one pixel right and down, so column 19 starts one row
    // later.
    EXPECT_EQ(glyphRows(r, clBtnText), normal);
    EXPECT_EQ(at(r.Left + 9, r.Top + firstRow + 1), rgb(clBtnText));
    EXPECT_NE(at(r.Left + 9, r.Top + firstRow), rgb(clBtnText));

    SetUp();
    DrawFrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE);
    // The grey arrow is whole because it is drawn after its highlight copy.
    EXPECT_TRUE(glyphRows(r, clBtnText).empty());
    EXPECT_EQ(glyphRows(r, clGrayText), normal);
    // tip is the arrow's one-pixel bottom row, 7 + 4 - 1 = 10. The copy's tip lies one pixel right
    // and one down from it.
    const int tip = firstRow + static_cast<int>(normal.size()) - 1;
    EXPECT_EQ(at(r.Left + 8, r.Top + tip), rgb(clGrayText));
    EXPECT_EQ(at(r.Left + 9, r.Top + tip + 1), rgb(clBtnHighlight));  // the etched shadow
}

TEST_F(FrameControlTest, CheckBoxesAreSunkenWellsWithATickWhenChecked) {
    // A 13 by 13 box leaves a 9 by 9 well at {4,4,13,13}, with the 7 by 7 tick starting at (5,5).
    const TRect box{2, 2, 15, 15};
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONCHECK));
    // (2,2) and (14,14) are corners of the outer ring, and (3,3) and (13,13) corners of the inner
    // one.
    EXPECT_EQ(at(2, 2), rgb(clBtnShadow));
    EXPECT_EQ(at(14, 14), rgb(clBtnHighlight));
    EXPECT_EQ(at(3, 3), rgb(cl3DDkShadow));
    EXPECT_EQ(at(13, 13), rgb(cl3DLight));
    EXPECT_EQ(glyphRows(box, clWindowText).size(), 0u);
    EXPECT_EQ(at(8, 8), rgb(clWindow));
    EXPECT_EQ(at(15, 8), Paper);

    // This draws over the previous box without SetUp. The well is refilled each time, so no
    // earlier pixels remain.
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_EQ(glyphRows(box, clWindowText), (std::vector<int>{1, 2, 4, 5, 5, 3, 1}));
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE));
    EXPECT_EQ(glyphRows(box, clGrayText), (std::vector<int>{1, 2, 4, 5, 5, 3, 1}));
    // (5,5) is a well pixel above the tick's first column, so it shows the well colour, which is
    // clBtnFace when inactive.
    EXPECT_EQ(at(5, 5), rgb(clBtnFace));

    // Mixed: the three-state part checked.
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED));
    const TRect well{4, 4, 13, 13};
    // Only the well is scanned, because the box's outer ring is clBtnShadow too.
    EXPECT_EQ(glyphRows(well, clBtnShadow), (std::vector<int>{1, 2, 4, 5, 5, 3, 1}));
    EXPECT_TRUE(glyphRows(box, clWindowText).empty());
    EXPECT_EQ(at(5, 5), rgb(clBtnFace));
}

TEST_F(FrameControlTest, SideArrowsPointLeftAndRight) {
    // Columns of the glyph colour, left to right, as their heights.
    const auto columns = [this] {
        std::vector<int> heights;
        for (int x = r.Left; x < r.Right; ++x) {
            int n = 0;
            for (int y = r.Top; y < r.Bottom; ++y) n += at(x, y) == rgb(clBtnText);
            if (n) heights.push_back(n);
        }
        return heights;
    };
    ASSERT_TRUE(DrawFrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLLEFT));
    const std::vector<int> left = columns();
    // Ascending heights starting from 1 put the point on the left; more than one column makes the
    // order check meaningful.
    ASSERT_GT(left.size(), 1u);
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
    EXPECT_EQ(left.front(), 1);
    // No SetUp is needed: face refills r before the right arrow, which clears the left one.
    ASSERT_TRUE(DrawFrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLRIGHT));
    std::vector<int> right = columns();
    std::reverse(right.begin(), right.end());
    EXPECT_EQ(right, left);
}

TEST_F(FrameControlTest, AdjustRectShrinksToTheFaceAndEdgesDrawTheirRings) {
    TRect adjusted = r;
    DrawFrameControl(canvas, adjusted, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
    EXPECT_EQ(adjusted, (TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}));
    TRect edged = r;
    // Drawn over the push button; its two sunken rings take the same two pixels per side as
    // DFCS_ADJUSTRECT.
    DrawEdge(canvas, edged, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(edged, adjusted);
    EXPECT_EQ(at(r.Left, r.Top), rgb(clBtnShadow));
    EXPECT_EQ(at(r.Right - 1, r.Bottom - 1), rgb(clBtnHighlight));
    EXPECT_EQ(at(r.Left + 1, r.Top + 1), rgb(cl3DDkShadow));
}

// Soft edges swap the top-left colours of their two rings; the bottom-right ones stay.
TEST_F(FrameControlTest, SoftEdgesSwapTheirTopLeftRings) {
    const struct {
        unsigned edge;
        TColor outer, inner, bottomRight;
    } cases[] = {{EDGE_RAISED, cl3DLight, clBtnHighlight, cl3DDkShadow}, {EDGE_SUNKEN, cl3DDkShadow, clBtnShadow, clBtnHighlight}};
    for (const auto& c : cases) {
        // The cases share the canvas; each redraws both rings over the pixels it checks.
        TRect edged = r;
        DrawEdge(canvas, edged, c.edge, BF_RECT | BF_SOFT);
        // These pixels lie on the outer ring's left side, the inner ring's top and the outer
        // ring's right side.
        EXPECT_EQ(at(r.Left, r.Top + 5), rgb(c.outer)) << c.edge;
        EXPECT_EQ(at(r.Left + 5, r.Top + 1), rgb(c.inner)) << c.edge;
        EXPECT_EQ(at(r.Right - 1, r.Bottom - 5), rgb(c.bottomRight)) << c.edge;
    }
}

TEST_F(FrameControlTest, RadioButtonsAreRoundWellsWithADotWhenChecked) {
    // The box is 12 by 12, so the dot is {6,6,10,10}: (8,8) lies in it and (4,8) in the well
    // between dot and outline.
    const TRect box{2, 2, 14, 14};
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONRADIO));
    EXPECT_EQ(at(8, 8), rgb(clWindow));
    EXPECT_EQ(at(2, 2), Paper) << "round: the corners stay";
    EXPECT_EQ(at(14, 8), Paper);
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED));
    EXPECT_EQ(at(8, 8), rgb(clWindowText));
    EXPECT_EQ(at(4, 8), rgb(clWindow));
    ASSERT_TRUE(DrawFrameControl(canvas, box, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED | DFCS_INACTIVE));
    EXPECT_EQ(at(8, 8), rgb(clGrayText));
    EXPECT_EQ(at(4, 8), rgb(clBtnFace));
}

TEST_F(FrameControlTest, UnknownKindsAndPartsDrawNothing) {
    EXPECT_FALSE(DrawFrameControl(canvas, r, 1, 0));
    EXPECT_FALSE(DrawFrameControl(canvas, r, DFC_SCROLL, 8));  // the size grip
    EXPECT_FALSE(DrawFrameControl(canvas, r, DFC_BUTTON, 0x1));  // the radio image
    EXPECT_FALSE(DrawFrameControl(canvas, TRect{5, 5, 5, 9}, DFC_BUTTON, DFCS_BUTTONPUSH));
    // Every call above returned false, so the whole canvas must still be Paper.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(x, y), Paper) << x << "," << y;
}

}  // namespace
