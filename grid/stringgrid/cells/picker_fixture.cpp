/*
 * Builds the two drop-down pickers used as cell objects: a color picker filled with its default
 * colors with one chosen color selected, and an image picker with a given number of empty items
 * and one index chosen. Each is constructed with the given owner and handed back as a plain
 * TObject*.
 */
#include "grid/stringgrid/cells/picker_fixture.h"

#include "grid/editors/dropdown/color_picker_dropdown.h"
#include "grid/editors/dropdown/image_picker_dropdown.h"

TObject* MakeColorPicker(TComponent* Owner, TColor Color) {
    auto* picker = new TExColorPickerDropDown(Owner);
    picker->AddDefaultColors();
    picker->SetSelectedColor(Color);
    return picker;
}

TObject* MakeImagePicker(TComponent* Owner, int Items, int ItemIndex) {
    auto* picker = new TExImagePickerDropDown(Owner);
    for (int i = 0; i < Items; ++i) picker->Items().Add();
    picker->SetItemIndex(ItemIndex);
    return picker;
}
