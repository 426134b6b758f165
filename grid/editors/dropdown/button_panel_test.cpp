/*
 * Tests for the keypad panel: its default calculator layout, its hit-testing and clicks, how it
 * draws, when it repaints, disabled glyphs, dropping freed references, and copying keys between
 * panels. Each test starts from the fixture's panel, 228 by 150, which has the default keys on a
 * shown form. A click is counted only through the panel's OnButtonClick, which appends the key
 * index to clicks. That makes the order and number of fired keys checkable.
 */
#include "grid/editors/dropdown/button_panel.h"
#include "grid/editors/dropdown/color_picker_dropdown.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/image_list.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

class ButtonPanelTest : public ::testing::Test {
protected:
    // The tests expect all 28 default keys to be laid out right after these steps, without a
    // separate BuildButtons call.
    void SetUp() override {
        form.SetBounds(0, 0, 400, 300);
        panel = new TCustomButtonPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 228, 150);
        panel->Loaded();
        panel->OnButtonClick = [this](TObject*, int index) { clicks.push_back(index); };
        form.Show();
    }
    // Wraps GetButtonRect's out-parameter. An index past the last key gives -1 on every side, as
    // the first test checks for index 28.
    TRect rectOf(int index) {
        TRect r;
        panel->GetButtonRect(index, r);
        return r;
    }
    // Integer halving of each pair of edges: key 11 at {46, 38, 80, 64} gives (63, 51).
    TPoint middle(int index) { return {(rectOf(index).Left + rectOf(index).Right) / 2, (rectOf(index).Top + rectOf(index).Bottom) / 2}; }

    TForm form{nullptr};
    TCustomButtonPanel* panel = nullptr;
    std::vector<int> clicks;
};

// Keys differ in width: key 1 spans 46 to 100, key 3 spans 162 to 217, and the digit keys are 34
// wide. The expected rectangles pin each column and row.
TEST_F(ButtonPanelTest, LaysTheCalculatorKeysOutInSixColumnsAndFiveRows) {
    ASSERT_EQ(panel->Buttons().size(), 28u);
    EXPECT_EQ(panel->Buttons()[11].Caption, "7");
    EXPECT_EQ(panel->Buttons()[11].Tag, 7);
    EXPECT_EQ(panel->Buttons()[27].Name, "BTN_sqrt");
    EXPECT_TRUE(panel->Buttons()[24].Special);
    EXPECT_EQ(panel->Buttons()[24].CaptionColor, 0x000080);
    // W 34, H 26; rows at 8, 38, 63, 88, 113; columns at 8, 46, 79, 112, 150, 183.
    struct Case {
        int index;
        TRect rect;
    } cases[] = {
        {0, {8, 8, 42, 34}},       {1, {46, 8, 100, 34}},      {2, {104, 8, 158, 34}},   {3, {162, 8, 217, 34}},
        {4, {8, 38, 42, 64}},      {7, {8, 113, 42, 139}},     {11, {46, 38, 80, 64}},    {8, {46, 113, 80, 139}},
        {12, {79, 38, 113, 64}},   {16, {112, 113, 146, 139}}, {20, {150, 38, 184, 64}},  {27, {183, 38, 217, 64}},
        {24, {183, 113, 217, 139}},
    };
    // The caption is streamed so that a failing case names its key rather than only its index.
    for (const Case& c : cases) EXPECT_EQ(rectOf(c.index), c.rect) << panel->Buttons()[static_cast<size_t>(c.index)].Caption.toStdString();
    // Where neighbours share an edge the lower index wins.
    EXPECT_EQ(panel->ButtonAtPos(79, 40), 11);
    // x 44 falls between key 4's right edge (42) and key 11's left edge (46), so no key is hit.
    EXPECT_EQ(panel->ButtonAtPos(44, 40), -1);  // the gap before the digits
    EXPECT_EQ(rectOf(28), (TRect{-1, -1, -1, -1}));

    // Building again on a filled panel leaves 28 keys rather than adding more. After one key is
    // deleted, ResetButtons brings the count back to 28.
    panel->BuildButtons();
    EXPECT_EQ(panel->Buttons().size(), 28u);
    panel->Buttons().Delete(panel->Buttons().Count() - 1);
    panel->ResetButtons();
    EXPECT_EQ(panel->Buttons().size(), 28u);

    // A custom panel keeps the rectangles its owner gives.
    panel->SetButtonPanelType(plCustom);
    // With the custom type set, the resize below must leave this hand-set Left in place instead of
    // laying the keys out again.
    panel->Buttons()[0].Left = 1;
    panel->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(panel->Buttons()[0].Left, 1);
}

// Press on key 11, move and release on key 12: no click fires and the pressed key resets to -1. A
// full click on 12 fires once and leaves 12 hot.
TEST_F(ButtonPanelTest, AClickCountsOnlyWhenPressAndReleaseMeetOnOneKey) {
    const TPoint seven = middle(11), eight = middle(12);
    mouseMessage(*panel, WM_LBUTTONDOWN, seven.X, seven.Y, MK_LBUTTON);
    EXPECT_EQ(panel->ButtonDown(), 11);
    mouseMessage(*panel, WM_MOUSEMOVE, eight.X, eight.Y, MK_LBUTTON);
    mouseMessage(*panel, WM_LBUTTONUP, eight.X, eight.Y);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(panel->ButtonDown(), -1);
    click(*panel, eight.X, eight.Y);
    EXPECT_EQ(clicks, (std::vector<int>{12}));
    EXPECT_EQ(panel->ButtonHot(), 12);

    // Enabled is changed without Changed(), so hover and click must read the flag directly. The
    // disabled key never becomes hot and fires nothing.
    panel->Buttons()[13].Enabled = false;
    mouseMove(*panel, middle(13).X, middle(13).Y);
    EXPECT_EQ(panel->ButtonHot(), -1);
    click(*panel, middle(13).X, middle(13).Y);
    EXPECT_EQ(clicks.size(), 1u);
    panel->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(panel->ButtonHot(), -1);
}

TEST_F(ButtonPanelTest, KeysAreDrawnAsButtonsWithTheirCaptionColour) {
    // TColor stores blue in the high byte, so 0x0000FF is expected as QColor(255, 0, 0) and
    // 0x00FF00 as green.
    panel->ButtonAppearance().SetSpecialTextColor(0x0000FF);
    panel->ButtonAppearance().SetTextColor(0x00FF00);
    const QImage image = renderToImage(*panel);
    // Counts pixels of exactly one colour, 2 pixels in from each edge of the key, so the key's
    // border does not count as caption ink.
    const auto inkOf = [&](int index, QColor colour) {
        int n = 0;
        const TRect r = rectOf(index);
        for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (int x = r.Left + 2; x < r.Right - 2; ++x) n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(inkOf(24, QColor(255, 0, 0)), 0);  // "=" is special
    EXPECT_EQ(inkOf(24, QColor(0, 255, 0)), 0);
    EXPECT_GT(inkOf(11, QColor(0, 255, 0)), 0);  // "7" is not
    // The panel on its own has a black frame.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
}

// On its own the keypad repaints when its keys or their look change; inside a drop-down it
// leaves that to the drop-down.
TEST_F(ButtonPanelTest, APanelOnItsOwnRepaintsWhenItsKeysOrTheirLookChange) {
    // Records every invalidation made during change and asks whether the panel's centre was
    // covered. For this panel the centre is (114, 75).
    const auto repaintsOn = [&](const std::function<void()>& change) {
        TInvalidationRecorder recorder;
        change();
        return recorder.Covers({panel->Width() / 2, panel->Height() / 2});
    };
    EXPECT_TRUE(repaintsOn([&] { panel->Buttons().Add().Caption = "x"; }));
    // Index 28 is the 29th key, the one added just before.
    EXPECT_TRUE(repaintsOn([&] { panel->Buttons().Delete(28); }));
    EXPECT_TRUE(repaintsOn([&] {
        panel->Buttons()[11].Enabled = false;
        panel->Buttons().Changed();
    }));
    EXPECT_TRUE(repaintsOn([&] { panel->ButtonAppearance().SetTextColor(clRed); }));
    // Setting the colour it already has must not repaint. A change to the shine colour must not
    // repaint either.
    EXPECT_FALSE(repaintsOn([&] { panel->ButtonAppearance().SetTextColor(clRed); })) << "the same colour";
    EXPECT_TRUE(repaintsOn([&] { panel->ButtonAppearance().SetColorDisabled(clRed); }));
    EXPECT_FALSE(repaintsOn([&] { panel->ButtonAppearance().SetShineColor(clRed); }));
    EXPECT_TRUE(repaintsOn([&] { panel->SetButtonAppearance(TButtonAppearance()); }));
    auto* owner = new TExColorPickerDropDown(&form);
    // With a drop-down as owner, changes to the keys and their look no longer invalidate the
    // panel. The owner is cleared again at the end.
    panel->SetExDropDown(owner);
    EXPECT_FALSE(repaintsOn([&] { panel->Buttons().Changed(); }));
    EXPECT_FALSE(repaintsOn([&] { panel->ButtonAppearance().Changed(); }));
    panel->SetExDropDown(nullptr);
}

// A disabled key's glyph is drawn grey, from the image list or its own picture.
TEST_F(ButtonPanelTest, ADisabledKeysGlyphIsDrawnDisabled) {
    // One 16 by 16 red bitmap. Key 11 gets it by image index 0, and key 12 gets it as its own
    // picture.
    auto* images = new TImageList(&form);
    TBitmap red(16, 16);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect({0, 0, 16, 16});
    images->Add(red);
    panel->SetImages(images);
    panel->Buttons()[11].ImageIndex = 0;
    panel->Buttons()[12].Image->Assign(red);
    panel->Buttons().Changed();
    const auto redIn = [&](int index) {
        const QImage image = renderToImage(*panel);
        int n = 0;
        const TRect r = rectOf(index);
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    // A glyph has 256 pixels, so at least 100 red ones shows it was drawn before disabling.
    // Afterwards no red pixel may remain.
    EXPECT_GE(redIn(11), 100);
    EXPECT_GE(redIn(12), 100);
    for (int index : {11, 12}) panel->Buttons()[size_t(index)].Enabled = false;
    panel->Buttons().Changed();
    EXPECT_EQ(redIn(11), 0);
    EXPECT_EQ(redIn(12), 0);
}

TEST_F(ButtonPanelTest, ForgetsItsImageListAndEditWhenTheyGo) {
    auto* images = new TImageList(&form);
    auto* edit = new TEdit(&form);
    panel->SetImages(images);
    panel->SetEdit(edit);
    panel->Buttons()[11].ImageIndex = 0;
    // Once both are freed, the panel must hold null for each. It then paints while key 11 still
    // names image index 0.
    delete images;
    delete edit;
    EXPECT_EQ(panel->Images(), nullptr);
    EXPECT_EQ(panel->Edit(), nullptr);
    renderToImage(*panel);  // paints without the list
}

}  // namespace

// Writing the keys copies them into the panel: the source panel's notice stays with the source,
// and a copied key's picture is its own.
TEST_F(ButtonPanelTest, AssignedKeysAreCopiesThatNotifyOnlyTheirOwnPanel) {
    // The fresh panel is not loaded, so the key added here is its only key, at index 0.
    auto* other = new TCustomButtonPanel(&form);
    other->Buttons().Add().Caption = "A";
    TButtonItem& source = other->Buttons()[0];
    source.Tag = 7;
    source.Special = true;
    source.Left = 5;
    source.Width = 9;
    source.Image->SetSize(4, 4);
    // Only Caption, Tag and the picture carry over. Special and the rectangle stay at their
    // defaults, and the picture is a deep copy.
    panel->SetButtons(other->Buttons());
    ASSERT_EQ(panel->Buttons().Count(), 1);
    const TButtonItem& copy = panel->Buttons()[0];
    EXPECT_EQ(copy.Caption, "A");
    EXPECT_EQ(copy.Tag, 7);
    EXPECT_FALSE(copy.Special) << "not one of the key's copied settings";
    EXPECT_EQ(copy.Left, 0) << "the rectangle is the layout's";
    EXPECT_EQ(copy.Width, 0);
    source.Image->SetSize(20, 20);
    EXPECT_EQ(copy.Image->Width(), 4) << "the picture is copied, not shared";

    // The panel's own notice survives the copy; a freed source is never called.
    panel->Buttons() = other->Buttons();
    // The source is freed after assignment. The Add below must still invalidate this panel, which
    // shows its notice target was not taken from the source.
    delete other;
    TInvalidationRecorder recorder;
    panel->Buttons().Add();
    EXPECT_TRUE(recorder.Covers({panel->Width() / 2, panel->Height() / 2}));
}
