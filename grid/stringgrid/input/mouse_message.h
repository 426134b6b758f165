#pragma once

// What a mouse message of the window carries: its point and its modifiers.

#include "platform/controls/control.h"
#include "platform/controls/keyboard.h"
#include "platform/messages/message_ids.h"
#include "platform/messages/messages.h"

inline TPoint messagePos(const TMessage& m) { return {LoWordSigned(m.LParam), HiWordSigned(m.LParam)}; }

// The modifiers of a mouse message, with Alt from the keyboard.
inline TShiftState mouseShift(const TMessage& m) {
    TShiftState s = MouseShiftState(m.WParam);
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    return s;
}
