// The drop-down editors a grid has made follow its component style, its looks and its colour
// tones; those made later start as the grid is.
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"

namespace {

using GridLookDropDowns = StringGridFixture;

// The memo and colour-picker editors are made before the style change and the calculator after it.
// glSoft moves the drop-downs to tsWindowsXP and glWin7 to tsWindows7, while glCustom changes
// nothing, so the time picker made afterwards also starts at tsWindows7.
TEST_F(GridLookDropDowns, EditorsMadeEarlierFollowTheStyleAndTheLooksWithoutOne) {
    TExCustomDropDown* memo = grid->MemoDropDown();
    TExCustomDropDown* colours = grid->ColorPickerDropDown();
    grid->SetComponentStyle(tsOffice2007Obsidian);
    EXPECT_EQ(memo->GetComponentStyle(), tsOffice2007Obsidian);
    EXPECT_EQ(colours->GetComponentStyle(), tsOffice2007Obsidian);
    EXPECT_EQ(grid->CalculatorDropDown()->GetComponentStyle(), tsOffice2007Obsidian)
        << "the look the style brings does not stand in for the style";
    grid->SetLook(glSoft);
    EXPECT_EQ(memo->GetComponentStyle(), tsWindowsXP);
    grid->SetLook(glWin7);
    EXPECT_EQ(memo->GetComponentStyle(), tsWindows7);
    grid->SetLook(glCustom);
    EXPECT_EQ(memo->GetComponentStyle(), tsWindows7) << "glCustom keeps the style";
    EXPECT_EQ(grid->TimePickerDropDown()->GetComponentStyle(), tsWindows7);
}

// The memo exists before the tones and the grid drop-down only after; both expect the Background
// tone's border colour.
TEST_F(GridLookDropDowns, EditorsMadeEarlierTakeTheColourTones) {
    TExCustomDropDown* memo = grid->MemoDropDown();
    TColorTones tones;
    // Brush 0xF0F0F0 and border 0x808080, the value both editors are checked against.
    tones.Background = {0xF0F0F0, 0x808080, 0x202020};
    tones.Foreground = {0x703010, 0x703010, clWhite};
    tones.Selected = {0xD0A070, 0xD0A070, clBlack};
    tones.Hover = {0xE0C0A0, 0xE0C0A0, clBlack};
    tones.Disabled = {0xC0C0C0, 0xC0C0C0, 0x808080};
    grid->SetColorTones(tones);
    EXPECT_EQ(memo->BorderColor(), 0x808080);
    EXPECT_EQ(grid->GridDropDown()->BorderColor(), 0x808080);
}

}  // namespace
