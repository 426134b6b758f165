#include "grid/stringgrid/paint/cell_painting_fixture.h"

namespace {

constexpr TColor Black = 0x000000, Green = 0x00C000, Red = 0x0000FF;

// Node at row 1 (expanded, child row 2) and node at row 3 (contracted), flat plus/minus boxes.
class NodeGlyphPainting : public CellPaintingFixture {
protected:
    void SetUp() override {
        CellPaintingFixture::SetUp();
        grid->SetFixedCols(0);
        TCellNode& node = grid->CellNode();
        node.SetNodeType(cnFlat);
        node.SetShowTree(false);
        node.SetTreeColor(Red);
        node.NodeColor = Black;
        node.Color = Green;
        grid->AddNode(1, 2);
        grid->AddNode(3, 2);
        grid->ContractNode(3);
    }
    // The 9 x 9 box of a first-level node: 6 pixels in from the cell's left, centred vertically.
    TRect expectedBox(int row) const {
        const TRect c = cell(0, row);
        const int top = c.Top - 1 + (c.Height() + 2 - 8) / 2;
        return {c.Left + 6, top, c.Left + 15, top + 9};
    }
    // The ink inside the cell, left of its grid line.
    TRect inked(const QImage& image, int row) const {
        const TRect c = cell(0, row);
        return inkIn(image, {c.Left, c.Top, c.Right - 1, c.Bottom});
    }
};

TEST_F(NodeGlyphPainting, ExpandedShowsMinusContractedShowsPlusInsideTheCell) {
    ASSERT_FALSE(grid->GetNodeState(1));
    ASSERT_TRUE(grid->GetNodeState(3));
    const QImage image = paint();
    for (int row : {1, 3}) {
        SCOPED_TRACE(row);
        const TRect box = expectedBox(row);
        EXPECT_EQ(inked(image, row), box);
        EXPECT_EQ(colorAt(image, box.Left, box.Top), Black);
        EXPECT_EQ(colorAt(image, box.Right - 1, box.Bottom - 1), Black);
        EXPECT_EQ(colorAt(image, box.Left + 1, box.Top + 1), Green);
        EXPECT_EQ(colorAt(image, box.Left + 3, box.Top + 4), Black);  // minus bar
    }
    const TRect open = expectedBox(1), shut = expectedBox(3);
    EXPECT_EQ(colorAt(image, open.Left + 4, open.Top + 2), Green);
    EXPECT_EQ(colorAt(image, shut.Left + 4, shut.Top + 2), Black);  // plus bar
    // The child row stays blank.
    const TRect child = inked(image, 2);
    EXPECT_GE(child.Left, child.Right);
}

// A node row's text starts past its glyph: its level x 12 + 4 pixels further right.
TEST_F(NodeGlyphPainting, ANodeRowsTextStandsPastItsGlyph) {
    grid->SetCells(0, 1, "N1");
    grid->SetCells(0, 2, "N2");
    const QImage image = paint();
    // The first column with ink from x on, within the cell's rows, relative to the cell.
    const auto firstInk = [&](int row, int from) {
        const TRect c = cell(0, row);
        for (int x = c.Left + from; x < c.Right - 1; ++x)
            for (int y = c.Top; y < c.Bottom; ++y)
                if (colorAt(image, x, y) != Paper) return x - c.Left;
        return -1;
    };
    const int boxEnd = expectedBox(1).Right - cell(0, 1).Left;
    const int plain = firstInk(2, 0) - grid->GetRowIndent(2);  // where text starts without a glyph
    const int level = grid->GetNodeLevel(1);
    ASSERT_GT(level, 0);
    ASSERT_GE(plain, 0);
    EXPECT_EQ(firstInk(1, boxEnd), plain + level * 12 + 4);
}

TEST_F(NodeGlyphPainting, TreeLineRunsDownFromAnExpandedNodeToItsChild) {
    grid->CellNode().SetShowTree(true);
    const QImage image = paint();
    const TRect c = cell(0, 1);
    const int x = c.Left + 8;
    EXPECT_EQ(colorAt(image, x, c.Bottom - 2), Red);
    EXPECT_EQ(colorAt(image, x, c.Top + 1), Paper);  // nothing above the first node
    // The next node, below an indented row, joins the line from its top.
    EXPECT_EQ(colorAt(image, x, cell(0, 3).Top + 1), Red);
}

TEST_F(NodeGlyphPainting, ChildRowsCarryTheTreeWithABranchToTheirText) {
    grid->CellNode().SetShowTree(true);
    grid->CellNode().SetShowTreeFull(true);
    const TRect c = cell(0, 2);
    const int x = c.Left + 8;
    QImage image = paint();
    EXPECT_EQ(colorAt(image, x, c.Top + 1), Red) << "the trunk from the node above";
    EXPECT_EQ(colorAt(image, x, c.Bottom - 2), Red) << "on to the next row";
    const TRect farRight{c.Left + 30, c.Top, c.Right - 3, c.Bottom};
    EXPECT_GT(countColor(image, farRight, Red), 20) << "the branch runs across the cell";
    grid->CellNode().SetShowTreeFull(false);
    image = paint();
    EXPECT_EQ(countColor(image, farRight, Red), 0);
    EXPECT_GT(countColor(image, {x + 1, c.Top, x + 8, c.Bottom}, Red), 3) << "a short branch";
    EXPECT_EQ(countColor(paint(), {c.Left, cell(0, 0).Top, c.Right - 1, cell(0, 0).Bottom}, Red), 0)
        << "none in the fixed row";
}

// In an indented row of the tree, a decoration of column 0 and the rectangle OnDrawCell gets
// start at the row's indent, right of the tree lines; without the tree they start at the cell.
TEST_F(NodeGlyphPainting, DecorationsAndTheDrawEventOfAnIndentedRowStartRightOfTheTree) {
    grid->AddCheckBox(0, 2, true, false);
    const int indent = grid->GetRowIndent(2);
    ASSERT_GT(indent, 0);
    TRect given;
    grid->OnDrawCell = [&](TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
        if (ACol == 0 && ARow == 2) given = Rect;
    };
    paint();
    const TRect plain = given;
    grid->CellNode().SetShowTree(true);
    const QImage image = paint();
    EXPECT_EQ(given.Left, plain.Left + indent);
    EXPECT_EQ(given.Right, plain.Right);
    const TRect c = cell(0, 2);
    // The box of what is neither paper nor tree in the cell, and how much of it lies left of the
    // indent.
    const auto decoration = [&](const QImage& shot, int& beside) {
        TRect box{c.Right, c.Bottom, c.Left, c.Top};
        beside = 0;
        for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Left; x < c.Right - 1; ++x) {
                const TColor colour = colorAt(shot, x, y);
                if (colour == Paper || colour == Red) continue;
                beside += x < c.Left + indent;
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
            }
        return box;
    };
    int beside = 0;
    const TRect box = decoration(image, beside);
    EXPECT_EQ(beside, 0) << "the check box is drawn over the tree lines";
    EXPECT_GT(box.Width(), 0);
    // The press looks for it where it is drawn.
    grid->MouseActions().PreciseCheckBoxCheck = true;
    EXPECT_TRUE(grid->IsInCheckBox(0, 2, box.Left + 2, box.Top + 2));
    EXPECT_FALSE(grid->IsInCheckBox(0, 2, c.Left + 3, box.Top + 2));

    // So does a cell button's.
    grid->AddButton(0, 2, 30, 16, "", haLeft, vaTop);
    const QImage buttoned = paint();
    const TRect face = decoration(buttoned, beside);
    TRect pressed;
    grid->GetCellButtonRect(0, 2, pressed);
    EXPECT_EQ(pressed.Left, face.Left);
}

TEST_F(NodeGlyphPainting, RaisedAndSunkenBoxesDifferWithoutLeavingTheCell) {
    grid->CellNode().SetNodeType(cnGlyph);  // no glyphs set: the edged box
    const QImage image = paint();
    bool differs = false;
    for (int row : {1, 3}) {
        SCOPED_TRACE(row);
        const TRect square = expectedBox(row), ink = inked(image, row);
        EXPECT_GE(ink.Left, square.Left);
        EXPECT_GE(ink.Top, square.Top);
        EXPECT_LE(ink.Right, square.Left + 8);
        EXPECT_LE(ink.Bottom, square.Top + 8);
    }
    const TRect open = expectedBox(1), shut = expectedBox(3);
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            differs |= colorAt(image, open.Left + dx, open.Top + dy) != colorAt(image, shut.Left + dx, shut.Top + dy);
    EXPECT_TRUE(differs);
}

}  // namespace
