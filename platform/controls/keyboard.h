#pragma once

#include "platform/messages/messages.h"

#include <QString>
#include <cstdint>

class TWinControl;

// The one road of keys from the native layer (and from tests) to the controls.
//
// A key belongs to the window it was pressed in until it is released: its repeats and its
// release never reach another window. So a key that closes a modal window (Enter on its
// default button, Esc on its cancel button) or a message box, or that the native layer
// pressed elsewhere, cannot act a second time on the window below, where the focused button
// would take the release as a click of its own.

// In the lParam of a held key's repeated WM_KEYDOWN (beside the shift state, which the low byte
// holds) and of the WM_CHAR it types, as on the platform: the key was down already.
constexpr intptr_t Key_Was_Down = intptr_t(1) << 30;

// A key going down on control, as the native layer reports it: WM_KEYDOWN, then one WM_CHAR
// per typed character of text, or WM_SYSCHAR for a character typed with Alt (the window's
// accelerators); with Ctrl and no Alt no printable character is typed (a shortcut). A press that is not an auto-repeat starts afresh in this window, unless this window
// holds the key already with no release heard: the window system repeats a held key so too. True when
// the key was taken (or belongs to another window), so that no native editor may use it.
bool DeliverKeyDown(TWinControl& control, uint16_t key, TShiftState shift, const QString& text, bool autoRepeat);

// Text the input method committed (a dead key and the letter after it, a compose sequence):
// one WM_CHAR per character, with no key of its own. True when a character was taken.
bool DeliverCommittedText(TWinControl& control, const QString& text);

// True while a character of the window system's own key or text is delivered to control: its
// native editor types it itself. A character sent by code (the key that opened an editor) is
// not one of these, and the control types it into its native editor.
bool TypedNatively(const TWinControl& control);

// A key going up on control. True when the key was taken or dropped.
bool DeliverKeyUp(TWinControl& control, uint16_t key, TShiftState shift);

// True when key is the caption's accelerator: the character after its first single "&",
// compared without case ("&&" stands for a plain "&").
bool IsAccel(QChar key, const QString& caption);

// The state of a key as the window procedures see it: bit 15 set (a negative answer) while it
// is held. Shift, Ctrl and Alt also count as held while a key pressed with them is delivered.
int16_t GetKeyState(int vKey);

// The modifiers the window system reports held with a key or pointer event: Shift, Ctrl and Alt
// count as held, or not, as it says, also when their own press or release reached another window.
void SetModifierState(TShiftState shift);

// Forgets every held key (the program lost the activation, a test starts).
void ResetKeyboard();
