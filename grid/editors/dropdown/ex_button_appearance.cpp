/*
 * Sets up the default face and border colours of the header and footer push buttons, and lets
 * callers change the gradient or copy another appearance. The constructor passes the base
 * TButtonFaceColors its defaults, works the checked pair out from the hot pair, and names the
 * font. SetGradient and Assign are the only ways this file changes the look after construction.
 */
#include "grid/editors/dropdown/ex_button_appearance.h"

#include "grid/editors/dropdown/dropdown_colors.h"

namespace {
// Kept as named constants so the hot pair and the checked pair derived from it cannot drift apart.
constexpr TColor Hot = 0xF5F0E1, HotTo = 0xF9D2B2;
}  // namespace

// The checked face is the hot one with its red and green a tenth darker.
TExButtonAppearance::TExButtonAppearance()
    : TButtonFaceColors({.Border = clNone,
                         .BorderHot = 0x808080,
                         .BorderDown = 0x800000,
                         .BorderChecked = 0xFF0000,
                         .Face = clNone,
                         .FaceTo = clNone,
                         .Down = 0xF5D8CA,
                         .DownTo = 0xF9BDA0,
                         .Hot = Hot,
                         .HotTo = HotTo,
                         .Checked = ShadeColor(Hot, -10, -10, 0),
                         .CheckedTo = ShadeColor(HotTo, -10, -10, 0),
                         .Disabled = 0xF2F2F2,
                         .DisabledTo = clNone}) {
    // Only the font's name is set here, and Assign never touches the font, so a copied appearance
    // keeps its own font.
    font_.SetName("Tahoma");
}

void TExButtonAppearance::SetGradient(TGradientDirection Value) {
    // Setting the direction it already has returns here and fires no OnChange.
    if (gradient_ == Value) return;
    gradient_ = Value;
    OnChange(this);
}

// Goes through the setters instead of writing the fields, so each copied value takes the same path
// as a direct set by a caller, with SetGradient last.
void TExButtonAppearance::Assign(const TExButtonAppearance& Source) {
    SetColor(Source.Color());
    SetColorTo(Source.ColorTo());
    SetColorHot(Source.ColorHot());
    SetColorHotTo(Source.ColorHotTo());
    SetColorDown(Source.ColorDown());
    SetColorDownTo(Source.ColorDownTo());
    SetColorChecked(Source.ColorChecked());
    SetColorCheckedTo(Source.ColorCheckedTo());
    SetColorDisabled(Source.ColorDisabled());
    SetColorDisabledTo(Source.ColorDisabledTo());
    SetBorderColor(Source.BorderColor());
    SetBorderColorHot(Source.BorderColorHot());
    SetBorderColorDown(Source.BorderColorDown());
    SetBorderColorChecked(Source.BorderColorChecked());
    SetBorderColorDisabled(Source.BorderColorDisabled());
    SetGradient(Source.Gradient());
}
