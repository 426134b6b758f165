/*
 * Tests the space each cell decoration takes, both on screen and printed, and the keys sorting
 * compares, all on cell (2, 2). The DecorationSizes fixture attaches an image list and empties the
 * cell; decorate writes the cell text first, because the size rules depend on whether the cell has
 * text, and then creates the record. TExtentCell gives fixed extents, which lets the tests check
 * how an interfaced object's missing dimension falls back to the cell.
 */
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <functional>

namespace {

// Reports the extents it was built with; a 0 leaves that dimension to the cell.
class TExtentCell : public TInterfacedPersistent, public IGridCellInterface {
public:
    TExtentCell(int x, int y) : x_(x), y_(y) {}
    int GetExtentX() override { return x_; }
    int GetExtentY() override { return y_; }

private:
    int x_, y_;
};

// Cell (2, 2) of a grid with 64 x 22 cells gets each decoration; cell texts say whether it
// stands beside text.
class DecorationSizes : public StringGridFixture {
protected:
    void SetUp() override {
        StringGridFixture::SetUp();
        // The image list belongs to the form; the cases expect its 16-pixel images.
        images = new TImageList(form);
        grid->SetGridImages(images);
        grid->SetCells(2, 2, QString());
    }
    // Each call rewrites the cell text and then configures the record that CreateCellGraphic gives
    // for the cell.
    TCellGraphic& decorate(const std::function<void(TCellGraphic&)>& set, const char* text = "") {
        grid->SetCells(2, 2, text);
        TCellGraphic& g = *grid->CreateCellGraphic(2, 2);
        set(g);
        return g;
    }
    TPoint screen() { return grid->GetCellGraphicSize(2, 2); }
    TPoint printed(int cw = 100, int ch = 40, double scale = 1) {
        TPoint size;
        grid->GetCellGraphicPrintSize(2, 2, cw, ch, size, scale);
        return size;
    }

    TImageList* images = nullptr;
    // A 30 x 20 bitmap shared by the bitmap cases.
    TBitmap bitmap{30, 20};
};

TEST_F(DecorationSizes, OnScreenByKind) {
    // A full-width button in an empty cell keeps the width of its caption plus 4.
    const int buttonWidth = grid->Canvas().TextWidth("Go") + 4;
    // own gives both extents; halfOwn gives no width, so on screen it takes the whole 64 x 22
    // cell.
    TExtentCell own(7, 9), halfOwn(0, 5);
    const struct {
        const char* name;
        std::function<void(TCellGraphic&)> set;
        const char* text;
        TPoint size;
    } cases[] = {
        {"check box", [](auto& g) { g.SetCheckBox(true, false, false, haLeft, vaTop); }, "", {15, 15}},
        {"tri-state", [](auto& g) { g.SetCheckBox(cbGrayed, true, haLeft, vaTop); }, "x", {15, 15}},
        {"radio button", [](auto& g) { g.SetRadioButton(true, false, haLeft, vaTop); }, "", {10, 10}},
        {"pie", [](auto& g) { g.CellType = ctProgressPie; }, "", {20, 20}},
        {"rating", [](auto& g) { g.CellType = ctRating; g.CellAngle = 3; g.CellHAlign = haFull; }, "", {54, 16}},
        {"bitmap alone", [&](auto& g) { g.SetBitmap(&bitmap, false, haLeft, vaTop); }, "", {30, 20}},
        {"bitmap before text", [&](auto& g) { g.SetBitmap(&bitmap, false, haBeforeText, vaTop); }, "x", {30, 0}},
        {"bitmap over text", [&](auto& g) { g.SetBitmap(&bitmap, false, haLeft, vaAboveText); }, "x", {0, 20}},
        {"bitmap full height", [&](auto& g) { g.SetBitmap(&bitmap, false, haLeft, vaFull); }, "", {30, 22}},
        {"image list", [](auto& g) { g.SetImageIdx(0, haAfterText, vaTop); }, "x", {16, 0}},
        {"images across", [](auto& g) { g.SetMultiImage(2, 2, 0, haLeft, vaTop, {}); }, "", {48, 16}},
        {"images down", [](auto& g) { g.SetMultiImage(2, 2, 1, haLeft, vaTop, {}); }, "", {16, 48}},
        {"button alone", [](auto& g) { g.SetButton(80, 24, "Go", haLeft, vaTop); }, "", {80, 24}},
        {"button beside text", [](auto& g) { g.SetButton(80, 24, "Go", haLeft, vaTop); }, "x", {80, 0}},
        {"button centred", [](auto& g) { g.SetButton(80, 24, "Go", haCenter, vaTop); }, "x", {0, 0}},
        {"button under text", [](auto& g) { g.SetButton(80, 24, "Go", haLeft, vaUnderText); }, "x", {0, 24}},
        {"button full, alone", [](auto& g) { g.SetButton(80, 24, "Go", haFull, vaTop); }, "", {buttonWidth, 24}},
        {"button full, text", [](auto& g) { g.SetButton(80, 24, "Go", haFull, vaTop); }, "x", {64, 0}},
        {"interfaced", [&](auto& g) { g.SetInterfacedCell(&own); }, "", {7, 9}},
        {"interfaced, no height", [&](auto& g) { g.SetInterfacedCell(&halfOwn); }, "", {64, 22}},
        {"rotated", [](auto& g) { g.SetAngle(90); }, "", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.set) {
            TCellGraphic& g = decorate(c.set, c.text);
            // The multi-image cases get three indices, so 3 images of 16 pixels give 48.
            if (TIntList* list = g.Held<TIntList>()) {
                for (int i = 0; i < 3; ++i) list->Add(i);
            }
        }
        EXPECT_EQ(screen(), c.size);
    }
    grid->RemoveCellGraphic(2, 2);
    // Once the record is removed, the size is 0 each way.
    EXPECT_EQ(screen(), TPoint{});
}

TEST_F(DecorationSizes, PicturesFitTheCellLessItsMargins) {
    auto* picture = new TPicture;
    picture->SetGraphic(std::make_unique<TBitmap>(200, 100));
    TCellGraphic& g = decorate([&](auto& g) { g.SetPicture(picture, false, Stretch, 0, haLeft, vaTop); });
    // CellCreated is set so the record frees the picture.
    g.CellCreated = true;  // the record frees the picture
    // 64 x 22 less the text margins (the offset of 2 on both sides) and one pixel each way.
    EXPECT_EQ(screen(), (TPoint{59, 17}));
    TPoint size;
    // A margin of 5 comes off the height only: 17 - 5 = 12.
    grid->GetCellGraphicSizeEx(2, 2, size, 5);
    EXPECT_EQ(size, (TPoint{59, 12}));
    // With the offsets counted only at the top left, each dimension gains 2: 61 x 19.
    grid->XYOffsetTopLeftOnly = true;
    EXPECT_EQ(screen(), (TPoint{61, 19}));
    // Printed into the given cell, then scaled.
    EXPECT_EQ(printed(100, 40, 2), (TPoint{50, 20}));
}

TEST_F(DecorationSizes, PrintedByKind) {
    decorate([&](auto& g) { g.SetBitmap(&bitmap, false, haLeft, vaTop); }, "x");
    EXPECT_EQ(printed(), (TPoint{30, 20}));  // always whole
    decorate([](auto& g) { g.SetImageIdx(0, haLeft, vaTop); }, "x");
    // Left-aligned beside text, the image takes no width but its full height.
    EXPECT_EQ(printed(), (TPoint{0, 16}));
    decorate([](auto& g) { g.CellType = ctProgress; });
    // A progress bar takes the whole 64 x 22 cell.
    EXPECT_EQ(printed(), (TPoint{64, 22}));
    decorate([](auto& g) { g.CellType = ctShape; });
    // 22 less an offset of 2 top and bottom gives an 18-pixel square.
    EXPECT_EQ(printed(), (TPoint{18, 18}));
    decorate([](auto& g) { g.CellType = ctNode; });
    EXPECT_EQ(printed(), (TPoint{20, 20}));
    decorate([](auto& g) { g.CellType = ctRating; g.CellAngle = 5; });
    // A rating, whatever its count, prints with no size.
    EXPECT_EQ(printed(), TPoint{});
    decorate([](auto& g) { g.SetCheckBox(true, false, false, haFull, vaFull); });
    EXPECT_EQ(printed(), (TPoint{15, 15}));  // no widening when printed
    // An interfaced object keeps the dimensions it gives; a missing one is the cell's.
    TExtentCell wide(30, 0), tall(0, 12), own(7, 9);
    // A dimension the object leaves at 0 comes from the 64 x 22 cell.
    for (auto [cell, size] : {std::pair{&wide, TPoint{30, 22}}, std::pair{&tall, TPoint{64, 12}}, std::pair{&own, TPoint{7, 9}}}) {
        decorate([cell](auto& g) { g.SetInterfacedCell(cell); });
        EXPECT_EQ(printed(), size);
    }
}

TEST_F(DecorationSizes, SortingComparesTheDecorationsIdentity) {
    decorate([&](auto& g) { g.SetBitmap(&bitmap, false, haLeft, vaTop); });
    // The bitmap's key is its address.
    EXPECT_EQ(grid->GetCellGraphicSortKey(2, 2), reinterpret_cast<intptr_t>(&bitmap));
    decorate([](auto& g) { g.SetImageIdx(4, haLeft, vaTop); });
    EXPECT_EQ(grid->GetCellGraphicSortKey(2, 2), 4);
    // An image list cell holds a single index, not a list, so GetCellImages answers nullptr.
    EXPECT_EQ(grid->GetCellImages(2, 2), nullptr);
    decorate([](auto& g) { g.SetMultiImage(2, 2, 0, haLeft, vaTop, {}); });
    // A multi-image cell has no sort key but does give its index list.
    EXPECT_EQ(grid->GetCellGraphicSortKey(2, 2), -1);
    ASSERT_NE(grid->GetCellImages(2, 2), nullptr);
    // A cell without a record sorts as -1.
    EXPECT_EQ(grid->GetCellGraphicSortKey(3, 3), -1);
}

}  // namespace
