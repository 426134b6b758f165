#pragma once

#include <initializer_list>

class TWinControl;

// The X server's own keyboard and wheel, pressed through its test extension, for checks that run
// the real windows on a display: a key arrives by its key code (the server's evdev numbering),
// and the layout set on the display makes it a letter, a dead key or a shortcut, as for the user.
class XServerInput {
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    // False when no display could be opened.
    bool ok() const { return display_ != nullptr; }
    void press(unsigned keyCode);
    void release(unsigned keyCode);
    // A press and a release.
    void tap(unsigned keyCode);
    // What the key gives on the display from now on, unshifted and shifted and so on (X key
    // symbols): a layout of the user's, key by key.
    void setKeySymbols(unsigned keyCode, std::initializer_list<unsigned long> keySymbols);
    // A press and a release of a wheel button: 4 up, 5 down, 6 left, 7 right, one notch each.
    void wheel(unsigned button);
    // A plain window of this connection, another program to the toolkit, takes the keyboard:
    // the program's window loses the activation, and keys go there.
    void focusOtherWindow();
    // The top-level window of the control gets the keyboard back from the window system.
    void focusWindowOf(const TWinControl& control);

private:
    void* display_ = nullptr;
    unsigned long other_ = 0;
};
