#pragma once

#include "platform/controls/hint_window.h"

// The hint road of the program's controls. When the pointer rests on a control that shows a
// hint of its own, or makes one on request (SetHintMadeOnRequest), the control is asked through CM_HINTSHOW (it may change the text, place,
// colour, window kind and data, or refuse with a result other than 0), and the hint shows in
// one window of the kind the answer names, made again when the kind changes. The hint goes when
// the pointer leaves the answer's CursorRect or the control, or a button or key is pressed.

// Cursor is the resting pointer in Control's client coordinates; true when a hint shows.
bool ActivateControlHint(TControl& Control, TPoint Cursor);
void CancelControlHint();
// The window the last hint showed in; nullptr before the first.
THintWindow* ControlHintWindow();
// Called for every message a native event delivers to Control: ends a shown hint as above.
void ControlHintInput(TControl& Control, uint32_t Msg, intptr_t LParam);
// The control makes its hint text itself when CM_HINTSHOW asks (a strip whose hints come from
// an event), with no Hint of its own: the road asks it all the same. EvenWithoutShowHint: also
// while the control shows no hints of its own (a list shows an item cut short whole, as the
// desktop's lists do); it then gets an empty HintStr to fill.
void SetHintMadeOnRequest(const TControl& Control, bool Value, bool EvenWithoutShowHint = false);
// Control goes away: a hint shown for it goes with it.
void ForgetControlHint(TControl* Control);
