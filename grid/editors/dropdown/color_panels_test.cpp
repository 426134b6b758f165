/*
 * Checks the palette's layout, painting, key and mouse selection, the cube's geometry,
 * hit-testing, hints and frames, the spectrum panel's picks, and the box collection's notices and
 * copying, by driving the controls and reading rendered pixels. Each test gets a shown 400 by 300
 * form with a 0xF0F0F0 background, and make creates panels on it. PaletteTest adds the 60 colours
 * and lays them out before each test, and it records ItemIndex at every OnItemSelect, so selected
 * lists the selection events in order.
 */
#include "grid/editors/dropdown/color_cube.h"
#include "grid/editors/dropdown/color_palette.h"
#include "grid/editors/dropdown/hue_lightness_panel.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TColor pixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    // Turns the image pixel into a TColor through RGB so it compares with the TColor constants
    // below.
    return RGB(c.red(), c.green(), c.blue());
}

class ColorPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 400, 300);
        form.SetColor(0xF0F0F0);
        form.Show();
    }
    template <typename T>
    T* make() {
        // The form is both owner and parent, so the panel is shown and can be rendered.
        auto* panel = new T(&form);
        panel->SetParent(&form);
        return panel;
    }
    TForm form{nullptr};
};

class PaletteTest : public ColorPanelsTest {
protected:
    void SetUp() override {
        ColorPanelsTest::SetUp();
        palette = make<TCustomColorSelector>();
        palette->AddPaletteColors();
        // Boxes get their Rects only from UpdateItems.
        palette->UpdateItems();
        palette->OnItemSelect = [this](TObject*) { selected.push_back(palette->ItemIndex()); };
    }
    TRect rectOf(int index) {
        TRect r;
        palette->GetItemRect(index, r);
        return r;
    }
    TCustomColorSelector* palette = nullptr;
    std::vector<int> selected;
};

TEST_F(PaletteTest, LaysTheSixtyBoxesOutWithAGapBelowTheFirstRowOnly) {
    // 165 = 4 + 10 * 12 + 9 * 4 + 4 + 1, and 84 = 4 + 12 + 4 + 5 * 12 + 4.
    EXPECT_EQ(palette->Width(), 165);
    EXPECT_EQ(palette->Height(), 84);
    EXPECT_EQ(rectOf(0), (TRect{4, 4, 16, 16}));
    // Row tops: 4, then 4 + 12 + 4 = 20 after the gap, then 12 apart with no gap.
    const int rows[] = {4, 20, 32, 44, 56, 68};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(rectOf(row * 10 + 9).Top, rows[row]) << row;
    // Box 9 is in column 9: 4 + 9 * (12 + 4) = 148.
    EXPECT_EQ(rectOf(9).Left, 148);
    EXPECT_EQ(palette->ItemAtPos(4, 4), 0);
    EXPECT_EQ(palette->ItemAtPos(16, 4), -1);  // the gap between boxes
    // Box 11 is in column 1 of the first strip row, spanning x 20 to 32 and y 20 to 32, so (20,
    // 31) is inside.
    EXPECT_EQ(palette->ItemAtPos(20, 31), 11);
    EXPECT_EQ(rectOf(60), (TRect{-1, -1, -1, -1}));
}

TEST_F(PaletteTest, PaintsBoxesStripsAndTheHotAndSelectedFrames) {
    QImage image = renderToImage(*palette);
    const TColor border = 0xC5C5C5;
    // Box 0 (white), its outline on all sides taking in its right and bottom edges.
    EXPECT_EQ(pixelAt(image, 4, 4), border);
    EXPECT_EQ(pixelAt(image, 16, 16), border);
    EXPECT_EQ(pixelAt(image, 15, 15), 0xFFFFFF);
    // The strip of column 0, rows 2 to 6: no lines between its boxes, sides all the way.
    EXPECT_EQ(pixelAt(image, 4, 20), border);       // top of the strip
    EXPECT_EQ(pixelAt(image, 8, 32), 0xD8D8D8);     // row 3 touches row 2 without a line
    EXPECT_EQ(pixelAt(image, 4, 40), border);       // the left side runs on
    EXPECT_EQ(pixelAt(image, 8, 80), border);       // the strip's bottom
    EXPECT_EQ(pixelAt(image, 8, 79), 0x7F7F7F);

    // Box 5 is selected and box 7 is hot, each with its own frame colours.
    palette->SetItemIndex(5);
    mouseMove(*palette, rectOf(7).Left + 2, rectOf(7).Top + 2);
    EXPECT_EQ(palette->ItemHot(), 7);
    image = renderToImage(*palette);
    const TRect sel = rectOf(5), hot = rectOf(7);
    EXPECT_EQ(pixelAt(image, sel.Left, sel.Top), 0x0000FF);
    EXPECT_EQ(pixelAt(image, sel.Left + 1, sel.Top + 1), 0x94E2FF);
    // Inside both rings, the box keeps its own colour.
    EXPECT_EQ(pixelAt(image, sel.Left + 5, sel.Top + 5), 0x4D50C0);
    EXPECT_EQ(pixelAt(image, hot.Left, hot.Top), 0x3694F2);
    EXPECT_EQ(pixelAt(image, hot.Left + 1, hot.Top + 1), 0x94E2FF);
    EXPECT_EQ(palette->SelectedColor(), 0x4D50C0);
    palette->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(palette->ItemHot(), -1);
}

TEST_F(PaletteTest, KeysMoveTheSelectionWithinThePalettesEdges) {
    struct Case {
        int from;
        uint16_t key;
        bool editorEnabled, droppedDown;
        int expected;
    } cases[] = {
        {15, VK_UP, false, true, 5},      {3, VK_UP, false, true, 3},       {55, VK_DOWN, false, true, 55},
        {45, VK_DOWN, false, true, 55},   {-1, VK_DOWN, false, true, 0},    {59, VK_RIGHT, false, true, 59},
        {0, VK_LEFT, false, true, 0},     {9, VK_RIGHT, false, true, 10},   {15, VK_UP, false, false, 14},
        {15, VK_DOWN, false, false, 16},  {15, VK_RIGHT, true, false, 15},  {15, VK_RIGHT, true, true, 16},
        {15, VK_HOME, false, true, 0},    {15, VK_PRIOR, false, false, 0},  {15, VK_END, false, true, 59},
        {15, VK_NEXT, false, false, 59},  {15, VK_RETURN, false, true, 15},
    };
    // Open, Up and Down move by ten and stop at the edges (3 Up, 55 Down); closed, they move by
    // one. Right from 9 crosses to 10. Right is ignored when the edit is typed into and closed,
    // and Return changes nothing.
    for (const Case& c : cases) {
        // A from of -1 clears the selection before the key.
        palette->SetItemIndex(c.from);
        palette->KeySelect(c.key, c.editorEnabled, c.droppedDown);
        EXPECT_EQ(palette->ItemIndex(), c.expected) << c.from << " key " << c.key;
    }
    // A disabled palette ignores every key.
    palette->SetEnabled(false);
    palette->SetItemIndex(15);
    palette->KeySelect(VK_RIGHT, false, true);
    EXPECT_EQ(palette->ItemIndex(), 15);
}

TEST_F(PaletteTest, TheSelectedColourSelectsItsFirstBoxAndClicksSelect) {
    palette->SetSelectedColor(0x7F7F7F);  // in box 11 and box 50
    EXPECT_EQ(palette->ItemIndex(), 11);
    palette->SetSelectedColor(0x123456);
    EXPECT_EQ(palette->ItemIndex(), -1);
    // A click on a disabled box leaves the selection empty.
    palette->Items(2).Enabled = false;
    click(*palette, rectOf(2).Left + 2, rectOf(2).Top + 2);
    EXPECT_EQ(palette->ItemIndex(), -1);
    click(*palette, rectOf(3).Left + 2, rectOf(3).Top + 2);
    EXPECT_EQ(palette->ItemIndex(), 3);
    EXPECT_EQ(palette->SelectedColor(), 0x7D491F);
    // There is no event for the colour with no box, which only cleared the selection.
    EXPECT_EQ(selected, (std::vector<int>{11, 3}));
    palette->ColorBoxAppearance.BorderColor = 0x010203;
    // scCustom keeps the changed border colour; a named style restores 0xC5C5C5.
    palette->SetItemColorStyle(scCustom);
    EXPECT_EQ(palette->ColorBoxAppearance.BorderColor, 0x010203);
    palette->SetItemColorStyle(scWindows7);
    EXPECT_EQ(palette->ColorBoxAppearance.BorderColor, 0xC5C5C5);
}

TEST_F(ColorPanelsTest, TheCubeHitsCellsByDistanceAndSelectsByClick) {
    auto* cube = make<TExColorCubePanel>();
    EXPECT_EQ(cube->Width(), 182);
    EXPECT_EQ(cube->Height(), 160);
    // Cell 1 starts row 1 at x 55. Cell 64 is the middle of the 13-cell row 7. Cell 127 ends row
    // 13 at 55 + 6 * 12 = 127, y 140.
    EXPECT_EQ(cube->Cell(1).X, 55);
    EXPECT_EQ(cube->Cell(1).Y, 20);
    EXPECT_EQ(cube->Cell(64).X, 91);
    EXPECT_EQ(cube->Cell(64).Y, 80);
    EXPECT_EQ(cube->Cell(127).X, 127);
    EXPECT_EQ(cube->Cell(127).Y, 140);
    // (91, 86) is 6 below cell 64's centre, on its circle; (91, 87) is 7 below and hits nothing.
    EXPECT_EQ(cube->CellAtPos(91, 86), 64);
    EXPECT_EQ(cube->CellAtPos(91, 87), -1);

    int selects = 0;
    cube->OnSelect = [&](TObject*) { ++selects; };
    // The cell of $0000FF (118) names its parts in the hint.
    const auto& red = cube->Cell(118);
    EXPECT_EQ(red.Color, 0x0000FF);
    mouseMove(*cube, red.X, red.Y);
    EXPECT_EQ(cube->HotIndex(), 118);
    EXPECT_EQ(cube->Hint(), "Red: 255,  Green: 0,  Blue: 0");
    // The hint showing goes as the pointer reaches another cell or leaves the cells, so the
    // next rest shows the new text.
    for (const TPoint to : {TPoint{cube->Cell(64).X, cube->Cell(64).Y}, TPoint{2, 2}}) {
        cube->ShowHint = true;
        // The hint is first shown over cell 118. Each move away must hide it before the pointer
        // returns.
        ASSERT_TRUE(ActivateControlHint(*cube, {red.X, red.Y}));
        mouseMove(*cube, to.X, to.Y);
        EXPECT_FALSE(ControlHintWindow()->Showing()) << to.X;
        mouseMove(*cube, red.X, red.Y);
    }
    // The moves fired no OnSelect, so this click is the only select.
    click(*cube, red.X, red.Y);
    EXPECT_EQ(cube->SelectedIndex(), 118);
    EXPECT_EQ(cube->SelectedColor(), 0x0000FF);
    EXPECT_EQ(selects, 1);

    // Painted: the cell's colour at its centre, the hot frame's white inner ring around it.
    const QImage image = renderToImage(*cube);
    const auto& centre = cube->Cell(64);
    // Cell 64 holds 0xFFFFFF, as the SetSelectedColor call at the end shows.
    EXPECT_EQ(pixelAt(image, centre.X, centre.Y), 0xFFFFFF);
    EXPECT_EQ(pixelAt(image, cube->Cell(1).X, cube->Cell(1).Y), 0x663300);
    EXPECT_EQ(pixelAt(image, red.X, red.Y), 0x0000FF);
    // x - 4 lies on the inner ring (B = 4) and x - 5 on the outer ring (B = 5), which the selected
    // frame paints black over the hot frame's red.
    EXPECT_EQ(pixelAt(image, red.X - 4, red.Y), 0xFFFFFF);  // the white ring
    EXPECT_EQ(pixelAt(image, red.X - 5, red.Y), 0x000000);  // selected wins: black outside it

    // A colour no cell has clears the index, while 0xFFFFFF finds cell 64.
    cube->SetSelectedColor(0x123456);
    EXPECT_EQ(cube->SelectedIndex(), -1);
    cube->SetSelectedColor(0xFFFFFF);
    EXPECT_EQ(cube->SelectedIndex(), 64);
}

TEST_F(ColorPanelsTest, TheSpectrumPicksTheColourUnderThePointer) {
    auto* spectrum = make<TExColorSpectrumPanel>();
    EXPECT_EQ(spectrum->Width(), 150);
    EXPECT_EQ(spectrum->Height(), 174);
    TImage& picture = *spectrum->SpectrumImage();
    // The picture sits at (11, 10), 128 by 128, and SpectrumColor takes coordinates within it.
    EXPECT_EQ(picture.BoundsRect(), (TRect{11, 10, 139, 138}));
    EXPECT_EQ(spectrum->SelectedRect(), (TRect{10, 146, 73, 166}));
    EXPECT_EQ(spectrum->HotRect(), (TRect{77, 146, 140, 166}));
    // White at the top, the pure hue in the middle, black at the bottom.
    EXPECT_EQ(TExColorSpectrumPanel::SpectrumColor(0, 0), 0xFFFFFF);
    EXPECT_EQ(TExColorSpectrumPanel::SpectrumColor(0, 64), 0x0000FF);
    EXPECT_EQ(TExColorSpectrumPanel::SpectrumColor(127, 64), 0x0000FF);
    EXPECT_EQ(TExColorSpectrumPanel::SpectrumColor(85, 64) & 0xFF0000, 0xFF0000);  // blue
    EXPECT_EQ(TExColorSpectrumPanel::SpectrumColor(40, 127), 0x000000);

    int selects = 0;
    spectrum->OnSelect = [&](TObject*) { ++selects; };
    // A press before any move picks no colour.
    mouseMessage(*spectrum, WM_LBUTTONDOWN, 11 + 5, 10 + 64, MK_LBUTTON);
    mouseMessage(*spectrum, WM_LBUTTONUP, 11 + 5, 10 + 64);
    EXPECT_EQ(spectrum->SelectedColor(), clNone);
    mouseMove(*spectrum, 11 + 0, 10 + 64);
    EXPECT_EQ(spectrum->HotColor(), 0x0000FF);
    click(*spectrum, 11 + 0, 10 + 64);
    EXPECT_EQ(spectrum->SelectedColor(), 0x0000FF);
    // Two selects are counted: the press made before any move as well as the click.
    EXPECT_EQ(selects, 2);

    const QImage image = renderToImage(*spectrum);
    EXPECT_EQ(pixelAt(image, 11 + 64, 10), 0xFFFFFF);           // the picture
    EXPECT_EQ(pixelAt(image, 11 + 0, 10 + 64), 0x0000FF);
    // The selected box, SelectedRect {10, 146, 73, 166}, holds the picked colour; its corner pixel
    // is white and the pixel just outside is grey.
    EXPECT_EQ(pixelAt(image, 30, 156), 0x0000FF);               // the selected box
    EXPECT_EQ(pixelAt(image, 10, 146), 0xFFFFFF);               // its white edge
    EXPECT_EQ(pixelAt(image, 9, 145), 0x808080);
}

TEST_F(PaletteTest, TheBoxesTellAChangedColourAndCopyIntoAnotherPalette) {
    int notices = 0;
    palette->Items().OnChange = [&](TObject*) { ++notices; };
    // Setting the same colour twice notifies once, since only a change is told.
    palette->Items(3).Color = 0x123456;
    palette->Items(3).Color = 0x123456;
    EXPECT_EQ(notices, 1);
    auto* other = make<TCustomColorSelector>();
    palette->Items(4).Enabled = false;
    // SetItems copies each box's colour and its Enabled flag.
    other->SetItems(palette->Items());
    ASSERT_EQ(other->Count(), 60);
    EXPECT_EQ(other->Items(3).Color.Value(), 0x123456);
    EXPECT_FALSE(other->Items(4).Enabled);
}

}  // namespace
