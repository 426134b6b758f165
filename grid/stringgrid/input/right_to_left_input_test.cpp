// A grid shown mirrored, driven through its mouse and key messages: what the user presses is
// what is shown there.
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"

namespace {

QString rect(const TGridRect& r) { return QStringLiteral("%1,%2-%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

class MirroredInput : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        SetSysLocaleMiddleEastForTests(true);
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        InputFixture::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
    void drag(TPoint From, TPoint To) {
        mouseMove(*grid, From.X, From.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
        mouseMessage(*grid, WM_LBUTTONUP, To.X, To.Y);
    }
};

TEST_F(MirroredInput, TheSelectionHandleIsTheBottomLeftCornerWhereItShows) {
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->OnSelectionResize = [this](TObject*, TGridRect Orig, TGridRect New) { note("Resize " + rect(Orig) + " " + rect(New)); };
    const TRect corner = grid->CellRect(2, 2);
    // The corner that is the handle left to right only starts a new selection here.
    grid->SetSelection({1, 1, 2, 2});
    drag({corner.Right - 3, corner.Bottom - 3}, middle(4, 5));
    EXPECT_EQ(rect(grid->Selection()), "2,2-4,5");
    EXPECT_TRUE(log.isEmpty());
    grid->SetSelection({1, 1, 2, 2});
    drag({corner.Left + 3, corner.Bottom - 3}, middle(4, 5));
    EXPECT_EQ(rect(grid->Selection()), "1,1-4,5");
    EXPECT_EQ(log, QStringList{"Resize 1,1-2,2 1,1-4,5"});
}

TEST_F(MirroredInput, LeftAndRightSkipTheFixedCellsTheWayTheyPoint) {
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 4; };
    grid->SetCol(3);
    grid->SetRow(3);
    press(VK_LEFT);
    EXPECT_EQ(cell(), "5,3") << "over the fixed column shown left of column 3";
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "3,3");
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "2,3");
}

TEST_F(MirroredInput, ANodeOpensAndClosesFromItsGlyphAtTheRight) {
    grid->AddNode(2, 3);
    grid->CellNode().SetNodeType(cnLeaf);
    grid->MouseActions().PreciseNodeClick = true;
    const int indent = grid->CellNode().NodeIndent();
    const int y = middle(1, 2).Y;
    // The glyph's area, level 1: from Width - indent - 8 - 2 up to the window's right edge.
    struct Case {
        int x;
        bool hit;
    };
    for (const Case& c : {Case{grid->Width() - indent - 11, false}, Case{grid->Width() - indent - 10, true},
                          Case{grid->Width() - 1, true}, Case{10, false}})
        EXPECT_EQ(grid->IsInNodeButton(2, c.x), c.hit) << c.x;
    click(*grid, grid->Width() - 5, y);
    EXPECT_EQ(grid->RowCount(), 6) << "the node closed its two rows";
    click(*grid, grid->Width() - 5, y);
    EXPECT_EQ(grid->RowCount(), 8);
}

TEST_F(MirroredInput, APressInAMergedCellActsOnItsBaseCell) {
    grid->MergeCells(2, 3, 3, 1);
    // Column 4 of the range shows left of column 2, its base.
    ASSERT_LT(grid->CellRect(4, 2).Left, grid->CellRect(2, 2).Left);
    const TRect far = grid->CellRect(4, 2);
    click(*grid, far.Left + 5, middle(2, 3).Y);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_EQ(rect(grid->Selection()), "2,3-2,3");
}

}  // namespace
