/*
 * Tests for the grid's check box editor, each opening a fresh box over a cell through the fixture
 * and driving it with synthetic keys and clicks. The fixture's cells read "col:row" (cell 2,3
 * holds "2:3"), which the tests use to check that the caption follows the cell and that nothing is
 * written back.
 */
#include "grid/stringgrid/inplace/grid_check_box_editor.h"

#include "grid/stringgrid/inplace/control_editors_fixture.h"
#include "platform/controls/keyboard.h"

#include <QImage>
#include <algorithm>

namespace {

class CheckBoxEditorTest : public ControlEditorFixture {
protected:
    // Each call makes a new box owned and parented by the grid, captioned from the cell, and shows
    // it as the edCheckBox editor; box keeps the last one so tests that pass open() straight to a
    // key can still check its focus.
    TGridCheckBox& open(int ACol = 2, int ARow = 3) {
        box = new TGridCheckBox(grid);
        box->SetParent(grid);
        box->SetCaption(grid->Cells(ACol, ARow));
        return showOver(*box, edCheckBox, ACol, ARow);
    }
    TGridCheckBox* box = nullptr;
};

TEST_F(CheckBoxEditorTest, SpaceAndAPressToggleOnceAndNothingIsWrittenToTheCell) {
    TGridCheckBox& check = open();
    // A full press and then a second down and up toggle twice, back to unchecked; the bare
    // key-down that follows toggles on, so the toggle comes at key-down, not at release.
    keyPress(check, VK_SPACE);
    keyDown(check, VK_SPACE, 0, " ");
    keyUp(check, VK_SPACE);
    EXPECT_FALSE(check.Checked());  // two presses: on and off again
    keyDown(check, VK_SPACE, 0, " ");
    EXPECT_TRUE(check.Checked());
    // The click toggles once only, because the overridden Click does nothing after the press has
    // toggled.
    click(check, 3, 3);
    EXPECT_FALSE(check.Checked());
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
}

// A held Space toggles once: the window system repeats it by presses until its one release,
// whether it marks them as repeats or not.
TEST_F(CheckBoxEditorTest, AHeldSpaceTogglesOnce) {
    TGridCheckBox& check = open();
    // Five plain downs and one marked as a repeat (the last argument) before one release leave the
    // box checked: only the first down toggles.
    for (int i = 0; i < 5; ++i) keyDown(check, VK_SPACE, 0, " ");
    DeliverKeyDown(check, VK_SPACE, 0, " ", true);
    keyUp(check, VK_SPACE);
    EXPECT_TRUE(check.Checked());
}

TEST_F(CheckBoxEditorTest, EscapeResetsTheCaptionClosesAndStays) {
    TGridCheckBox& check = open();
    check.SetCaption("changed");
    // Escape puts back the cell text "2:3" as the caption, hands focus to the grid and ends the
    // edit without moving the cell.
    keyDown(check, VK_ESCAPE);
    EXPECT_EQ(check.Caption(), "2:3");
    EXPECT_TRUE(grid->Focused());
    EXPECT_FALSE(state().Editing.onCell());
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
}

// Its caption is the cell's text: an ampersand shows as stored, as in the cell behind it.
TEST_F(CheckBoxEditorTest, TheCaptionShowsTheCellsAmpersands) {
    // Finds the rightmost dark pixel (grey below 128) from column 17 on; -1 when none.
    const auto inkRight = [](const QImage& picture) {
        int right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 17; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 128) right = std::max(right, x);
        return right;
    };
    grid->SetCells(2, 3, "A&B");
    TGridCheckBox& withAmpersand = open();
    withAmpersand.SetBounds(0, 0, 200, 20);
    const int shown = inkRight(renderToImage(withAmpersand));
    grid->SetCells(2, 3, "AB");
    TGridCheckBox& without = open();
    without.SetBounds(0, 0, 200, 20);
    // With the ampersand drawn as text, "A&B" inks further right than "AB" in the same 200-pixel
    // box.
    EXPECT_GT(shown, inkRight(renderToImage(without))) << "the ampersand is drawn";
    EXPECT_EQ(withAmpersand.Caption(), "A&B");
}

TEST_F(CheckBoxEditorTest, UpAndDownMoveTheGridEnterAdvancesOnlyWithAdvanceOnEnter) {
    // Down leaves the box and moves the grid from row 3 to 4.
    keyDown(open(), VK_DOWN);
    EXPECT_EQ(grid->Row(), 4);
    // Without AdvanceOnEnter, Enter leaves the column at 2; with it set, Enter steps to column 3.
    keyDown(open(2, 4), VK_RETURN);
    EXPECT_EQ(grid->Col(), 2);
    grid->Navigation().AdvanceOnEnter = true;
    keyDown(open(2, 4), VK_RETURN);
    EXPECT_EQ(grid->Col(), 3);
    // Other keys stay in the box.
    keyDown(open(2, 4), VK_HOME);
    EXPECT_TRUE(box->Focused());
}

}  // namespace
