#pragma once

#include "platform/controls/form.h"

// A new control of class T, owned by form and standing on it at bounds.
template <class T>
T* PlaceOn(TForm* form, TRect bounds) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
}
