#include "platform/controls/keyboard.h"

#include "platform/controls/control.h"
#include "platform/messages/message_ids.h"

#include <map>

namespace {

// The top-level window of a control: only compared, never used after the key is released.
const TControl* windowOf(const TControl& control) {
    const TControl* top = &control;
    while (top->Parent()) top = top->Parent();
    return top;
}

// Held keys and the window each was pressed in.
std::map<uint16_t, const TControl*>& heldKeys() {
    static std::map<uint16_t, const TControl*> keys;
    return keys;
}

// True when the press (or repeat) may reach control. A press of a key the window holds already,
// with no release between, is a repeat too.
bool admitPress(const TControl& control, uint16_t key, bool& autoRepeat) {
    auto& held = heldKeys();
    const TControl* window = windowOf(control);
    if (const auto it = held.find(key); it != held.end() && it->second == window) autoRepeat = true;
    if (!autoRepeat) held.erase(key);
    const auto it = held.find(key);
    if (it != held.end()) return it->second == window;
    if (autoRepeat) return false;  // the press went to a window this layer never saw
    held[key] = window;
    return true;
}

// True when the release may reach control; the key is no longer held either way.
bool admitRelease(const TControl& control, uint16_t key) {
    auto& held = heldKeys();
    const auto it = held.find(key);
    if (it == held.end()) return false;
    const bool same = it->second == windowOf(control);
    held.erase(it);
    return same;
}

// The shift state of the key being delivered.
TShiftState delivering = 0;

class DeliveringShift {
public:
    explicit DeliveringShift(TShiftState shift) : saved_(delivering) { delivering = shift; }
    ~DeliveringShift() { delivering = saved_; }

private:
    TShiftState saved_;
};

// Escape too is a character: a window that took no key-down of it (a grid with nothing to close)
// hears it as one. So is Tab, for a control that kept the key from the window's focus move and
// still has the keyboard (a cell's form-control box acts on the character); one that moved on
// with it (an editor that closed) has done with it.
bool typedChar(const TWinControl& control, QChar ch) {
    if (ch == QChar('\t')) return FocusedControl() == &control;
    return ch.unicode() >= 0x20 || ch == QChar('\r') || ch == QChar('\b') || ch == QChar(0x1B);
}

// Shift, Ctrl and Alt as the window system last reported them with a key or pointer event.
TShiftState nativeModifiers = 0;

// The control the window system's own character is being delivered to, while it is.
const TWinControl* nativeCharTarget = nullptr;

// One WM_CHAR (WM_SYSCHAR with Alt) per typed character; true when one was taken.
bool deliverChars(TWinControl& control, const QString& text, TShiftState shift, intptr_t keyData) {
    const bool alt = (shift & ssAlt) && !(shift & ssCtrl);
    // Ctrl without Alt (AltGr) makes a shortcut: a letter the layout gives that key (a Cyrillic
    // one for Ctrl+C, say) is no typed character.
    const bool shortcut = (shift & ssCtrl) && !(shift & ssAlt);
    const TWinControl* const outer = nativeCharTarget;
    for (QChar ch : text) {
        if (!typedChar(control, ch) || (shortcut && ch.unicode() >= 0x20)) continue;
        nativeCharTarget = &control;
        const bool taken = DeliverMessage(control, alt ? WM_SYSCHAR : WM_CHAR, ch.unicode(), keyData) != 0;
        nativeCharTarget = outer;
        if (taken) return true;
    }
    return false;
}

}  // namespace

bool DeliverKeyDown(TWinControl& control, uint16_t key, TShiftState shift, const QString& text, bool autoRepeat) {
    if (key && !admitPress(control, key, autoRepeat)) return true;
    const DeliveringShift state(shift);
    const intptr_t repeat = autoRepeat ? Key_Was_Down : 0;
    if (key && DeliverMessage(control, WM_KEYDOWN, key, shift | repeat) != 0) return true;
    // The key data carries the scan code where it tells keys apart: the keypad's decimal key.
    const intptr_t keyData = (key == VK_DECIMAL ? intptr_t(0x53) << 16 : 0) | repeat;
    return deliverChars(control, text, shift, keyData);
}

bool TypedNatively(const TWinControl& control) { return nativeCharTarget == &control; }

bool DeliverCommittedText(TWinControl& control, const QString& text) {
    return deliverChars(control, text, 0, 0);
}

void SetModifierState(TShiftState shift) {
    nativeModifiers = shift & (ssShift | ssCtrl | ssAlt);
    // A modifier released where this layer could not hear it is up all the same.
    auto& held = heldKeys();
    const std::pair<uint16_t, TShiftState> modifiers[] = {{VK_SHIFT, ssShift}, {VK_CONTROL, ssCtrl}, {VK_MENU, ssAlt}};
    for (const auto& [key, flag] : modifiers)
        if (!(shift & flag)) held.erase(key);
}

bool DeliverKeyUp(TWinControl& control, uint16_t key, TShiftState shift) {
    if (!key) return false;
    if (!admitRelease(control, key)) return true;
    const DeliveringShift state(shift);
    DeliverMessage(control, WM_KEYUP, key, shift);
    return false;
}

void ResetKeyboard() {
    heldKeys().clear();
    nativeModifiers = 0;
}

int16_t GetKeyState(int vKey) {
    TShiftState flag = 0;
    switch (vKey) {
    case VK_SHIFT: flag = ssShift; break;
    case VK_CONTROL: flag = ssCtrl; break;
    case VK_MENU: flag = ssAlt; break;
    default: break;
    }
    const bool held = (delivering & flag) || (nativeModifiers & flag) || heldKeys().count(static_cast<uint16_t>(vKey));
    return held ? static_cast<int16_t>(0x8000) : 0;
}

bool IsAccel(QChar key, const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper() == key.toUpper();
    }
    return false;
}
