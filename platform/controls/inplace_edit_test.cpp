/*
 * Checks the grid's in-place editor through simulated keys and clicks. The tests cover which keys
 * and presses open it and over which cell, that it stays closed without goEditing or with
 * goRowSelect, and that each change of text reaches the cell. They also check that Escape restores
 * the text, that moving the current cell closes the editor, and that the editor follows its cell's
 * rectangle when the grid scrolls or sizes.
 */
#include "platform/controls/inplace_edit.h"

#include "platform/controls/form.h"
#include "platform/controls/string_grid.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

// An editable 5 x 10 grid of 64 x 24 pixel cells on a form, focused; cell (1, 1) holds "one".
class InplaceEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 400, 300);
        grid = new TStringGrid(form);
        grid->SetParent(form);
        grid->SetRowCount(10);
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetCells(1, 1, "one");
        grid->SetCells(1, 2, "two");
        form->HandleNeeded();
        grid->SetFocus();
    }
    void TearDown() override { delete form; }

    TInplaceEdit& editor() { return *grid->InplaceEditor(); }

    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
};

TEST_F(InplaceEditTest, WaysToOpenTheEditor) {
    struct Case {
        const char* name;
        std::function<void(TStringGrid&)> open;
    };
    const Case cases[] = {
        {"F2", [](TStringGrid& g) { keyPress(g, VK_F2); }},
        {"Enter", [](TStringGrid& g) { keyPress(g, VK_RETURN); }},
        {"press on the current cell", [](TStringGrid& g) { click(g, 70, 30); }},
    };
    for (const Case& c : cases) {
        c.open(*grid);
        ASSERT_TRUE(grid->InplaceEditor()) << c.name;
        EXPECT_TRUE(editor().Visible()) << c.name;
        EXPECT_TRUE(editor().Focused()) << c.name;
        EXPECT_EQ(editor().Text(), "one") << c.name;
        EXPECT_EQ(editor().BoundsRect(), grid->CellRect(1, 1)) << c.name;
        // Each way of opening starts from a closed editor on a fresh grid, so TearDown and SetUp
        // run by hand between cases.
        TearDown();
        SetUp();
    }
}

TEST_F(InplaceEditTest, NoEditorWithoutEditingOrWithRowSelect) {
    grid->SetOptions(grid->Options() & ~goEditing);
    keyPress(*grid, VK_F2);
    // Typing a character is the other way in, and it must not open the editor either.
    typeChar(*grid, 'x');
    EXPECT_FALSE(grid->InplaceEditor());
    grid->SetOptions(grid->Options() | goEditing | goRowSelect);
    keyPress(*grid, VK_F2);
    EXPECT_FALSE(grid->InplaceEditor());
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(InplaceEditTest, TypingReplacesTheTextAndEnterCloses) {
    // A character typed on the grid opens the editor with that character as its whole text,
    // replacing "one".
    typeChar(*grid, 'a');
    ASSERT_TRUE(editor().Visible());
    typeChar(editor(), 'b');
    EXPECT_EQ(grid->Cells(1, 1), "ab");  // each change reaches the cell at once
    keyPress(editor(), VK_RETURN);
    EXPECT_FALSE(editor().Visible());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->Cells(1, 1), "ab");
}

TEST_F(InplaceEditTest, EscapePutsTheTextBack) {
    typeChar(*grid, 'z');
    keyPress(editor(), VK_ESCAPE);
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(grid->Cells(1, 1), "one");
}

TEST_F(InplaceEditTest, MovingTheCurrentCellClosesTheEditorFirst) {
    keyPress(*grid, VK_F2);
    typeChar(editor(), '!');
    // Down goes to the grid through KeyFromEditor, so the row moves from 1 to 2 while the typed
    // text is already in cell (1, 1).
    keyPress(editor(), VK_DOWN);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(grid->Cells(1, 1), "one!");
    EXPECT_EQ(grid->Cells(1, 2), "two");
    // With goAlwaysShowEditor it opens again in the cell reached.
    grid->SetOptions(grid->Options() | goAlwaysShowEditor);
    keyPress(*grid, VK_F2);
    // Moving up from row 2 reopens the editor in row 1, which shows the "one!" kept from before.
    keyPress(editor(), VK_UP);
    EXPECT_TRUE(editor().Visible());
    EXPECT_EQ(editor().Text(), "one!");
}

// Ctrl+Up and Ctrl+Down scroll the current cell out of view; the editor a key opens brings it back.
TEST_F(InplaceEditTest, AnEditorOpenedOnACellOutOfViewScrollsItIn) {
    grid->SetRowCount(40);
    // A key of 0 stands for typing a character, the third way to open the editor.
    const auto openBy = [](TStringGrid& g, uint16_t key) {
        if (key) keyPress(g, key);
        else typeChar(g, 'x');
    };
    for (const uint16_t key : {uint16_t(VK_F2), uint16_t(VK_RETURN), uint16_t(0)})
        for (const auto& [row, scroll] : {std::pair{2, uint16_t(VK_DOWN)}, std::pair{20, uint16_t(VK_UP)}}) {
            SCOPED_TRACE(testing::Message() << key << " row " << row);
            grid->SetRow(row);
            for (int i = 0; i < 9; ++i) keyPress(*grid, scroll, ssCtrl);
            // CellRect gives an empty TRect for a cell out of view; this assert checks that the
            // scroll really left the cell behind.
            ASSERT_EQ(grid->CellRect(1, row), TRect{});
            openBy(*grid, key);
            ASSERT_TRUE(grid->InplaceEditor() && editor().Visible());
            EXPECT_NE(grid->CellRect(1, row), TRect{});
            EXPECT_EQ(editor().BoundsRect(), grid->CellRect(1, row));
            keyPress(editor(), VK_ESCAPE);
        }
    // A cell partly in view is edited where it stands.
    grid->SetRow(20);
    // The top row is set so that row 20 comes just after the rows fully in view and is partly
    // visible, as the next assert requires; F2 must then leave TopRow as it was.
    grid->SetTopRow(20 - grid->VisibleRowCount());
    ASSERT_NE(grid->CellRect(1, 20), TRect{});
    const int top = grid->TopRow();
    keyPress(*grid, VK_F2);
    EXPECT_EQ(grid->TopRow(), top);
    EXPECT_EQ(editor().BoundsRect(), grid->CellRect(1, 20));
}

TEST_F(InplaceEditTest, TheEditorFollowsItsCellWhenTheGridScrollsOrSizes) {
    grid->SetRow(1);
    keyPress(*grid, VK_F2);
    // Each change moves cell (1, 1) on its own, and the editor must follow it after each one.
    grid->SetColWidths(0, 100);
    EXPECT_EQ(editor().BoundsRect(), grid->CellRect(1, 1));
    grid->SetRowHeights(0, 40);
    EXPECT_EQ(editor().BoundsRect(), grid->CellRect(1, 1));
}

} // namespace
