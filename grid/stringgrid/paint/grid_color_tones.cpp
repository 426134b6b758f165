// The flat look made from a set of colour tones: one call recolours the grid, its check and radio
// glyphs and the buttons of its editors.
#include "grid/foundation/color_routines.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/resource_glyph.h"
#include "grid/foundation/theme_detection.h"
#include "grid/editors/asg_spin_button.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/stringgrid/inplace/grid_button_editors.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/control_look.h"

namespace {
// The editors' buttons all name their four colours alike.
template <class Button>
void colourButtons(Button& Buttons, const TColorTones& Tones) {
    // Rest, hot and pressed faces take the Background, Hover and Selected brush colours, and the
    // frame takes the Background border colour. With a Background brush of 0xF0F0F0 and border of
    // 0x808080, a button rests on 0xF0F0F0 inside a 0x808080 edge.
    Buttons.ButtonColor = Tones.Background.BrushColor;
    Buttons.ButtonColorHot = Tones.Hover.BrushColor;
    Buttons.ButtonColorDown = Tones.Selected.BrushColor;
    Buttons.ButtonBorderColor = Tones.Background.BorderColor;
}
}  // namespace

void TExStringGrid::SetColorTones(const TColorTones& ATones) {
    p->FTones = ATones;
    // SetLook runs first because the other non-named looks write their own fixed, selection and
    // line colours, and every changed look sets normal scroll bars and a single 0xB99D7F border.
    // The lines below must come after it to overwrite those.
    SetLook(glClassic);
    SetFlat(true);
    // Comes after SetLook, which has just set ssNormal.
    SetScrollType(ssMetro);
    const QString font = GetDefaultFontName();
    SetFixedColor(ATones.Foreground.BrushColor);
    FixedFont().SetColor(ATones.Foreground.TextColor);
    FixedFont().SetName(font);
    SetColor(ATones.Background.BrushColor);
    Font().SetName(font);
    Font().SetColor(ATones.Background.TextColor);
    SetSelectionColor(ATones.Selected.BrushColor);
    SetSelectionTextColor(ATones.Selected.TextColor);
    // clNone as the end colour keeps the selection a solid fill.
    SetSelectionColorTo(clNone);
    SetGridLineColor(0xE6E6E6);
    SetGridFixedLineColor(BrightenColor(ATones.Foreground.BrushColor, -20));
    // With no border style, and Flat set above, PaintBorder draws no outline.
    SetBorderStyle(bsNone);

    TControlLook& look = ControlLook();
    // Glyph style makes checks and radios paint with the four bitmaps loaded next.
    look.ControlStyle = csGlyph;
    SetResourceGlyph([&](const TBitmap& b) { look.SetCheckedGlyph(b); }, "metrocheckon");
    SetResourceGlyph([&](const TBitmap& b) { look.SetUnCheckedGlyph(b); }, "metrocheckoff");
    SetResourceGlyph([&](const TBitmap& b) { look.SetRadioOnGlyph(b); }, "metroradioon");
    SetResourceGlyph([&](const TBitmap& b) { look.SetRadioOffGlyph(b); }, "metroradiooff");
    look.SetFlatButton(true);

    TGridCombo& combo = *Combobox();
    colourButtons(combo.ButtonColors, ATones);
    combo.SetFlat(true);
    // Color() already holds Background.BrushColor from SetColor above, so the combo's frame
    // matches the cells.
    combo.SetBorderColor(Color());
    colourButtons(*SpinEdit()->Button(), ATones);
    colourButtons(*BtnEdit()->Button(), ATones);
    TGridDatePicker& date = *DateTimePicker();
    colourButtons(date.ButtonColors, ATones);
    date.SetBorderColor(ATones.Background.BrushColor);
    date.SetMetroStyle(true);
    // Only the drop-down editors made so far are reached by this loop.
    for (TExCustomDropDown* editor : p->madeDropDowns()) editor->SetColorTones(ATones);

    FloatingFooter().SetColor(ATones.Foreground.BrushColor);
    SearchFooter().SetColor(ATones.Foreground.BrushColor);
    SearchFooter().SetColorTo(ATones.Foreground.BrushColor);
    CellNode().SetNodeType(cnFlat);
    Invalidate();
}
