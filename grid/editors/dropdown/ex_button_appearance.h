#pragma once

#include "grid/editors/dropdown/button_face_colors.h"
#include "grid/editors/dropdown/dropdown_types.h"
#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/graphics/graphics_objects.h"

// The colours of the push buttons on a drop-down's header and footer strips, shared by all of
// them. Every colour and the gradient fire OnChange when they change.
class TExButtonAppearance : public TObject, public TButtonFaceColors {
public:
    TExButtonAppearance();

    TColor BorderColorDisabled() const { return borderColorDisabled_; }
    void SetBorderColorDisabled(TColor Value) { set(borderColorDisabled_, Value); }
    TGradientDirection Gradient() const { return gradient_; }
    void SetGradient(TGradientDirection Value);
    TFont& Font() { return font_; }
    void SetFont(const TFont& Value) { font_.Assign(Value); }

    // Every colour and the gradient, not the font.
    void Assign(const TExButtonAppearance& Source);

    TNotifyEvent OnChange;

private:
    void Changed() override { OnChange(this); }

    TColor borderColorDisabled_ = 0x808080;
    TGradientDirection gradient_ = gdVertical;
    TFont font_;
};
