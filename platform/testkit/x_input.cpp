/*
 * Opens its own connection to the default X display when constructed and closes it when destroyed,
 * and every method does nothing if that connection failed. Keys and wheel notches go in as
 * synthetic XTest events, flushed at once so the server has them before the caller goes on.
 * focusOtherWindow makes a small window once, waits for it to be mapped and then gives it the
 * input focus; focusWindowOf hands the focus back to the top-level window of the control's widget.
 * setKeySymbols rewrites the symbols of one key code.
 */
#include "platform/testkit/x_input.h"

#include "platform/controls/control.h"

#include <QWidget>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <vector>

namespace {

Display* asDisplay(void* d) { return static_cast<Display*>(d); }

}  // namespace

XServerInput::XServerInput() : display_(XOpenDisplay(nullptr)) {}

XServerInput::~XServerInput() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

void XServerInput::focusOtherWindow() {
    if (!display_) return;
    Display* d = asDisplay(display_);
    if (!other_) {
        other_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 60, 40, 0, 0, 0);
        XSelectInput(d, other_, StructureNotifyMask);
        XMapWindow(d, other_);
        // The keyboard goes only to a window that is shown.
        XEvent e;
        // Blocks until MapNotify comes, which the StructureNotifyMask selection above lets
        // through; X refuses the focus to a window that is not yet viewable.
        do XWindowEvent(d, other_, StructureNotifyMask, &e);
        while (e.type != MapNotify);
    }
    XSetInputFocus(d, other_, RevertToParent, CurrentTime);
    XFlush(d);
}

void XServerInput::focusWindowOf(const TWinControl& control) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    if (!display_ || !widget) return;
    XSetInputFocus(asDisplay(display_), widget->window()->winId(), RevertToParent, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerInput::press(unsigned keyCode) {
    if (!display_) return;
    XTestFakeKeyEvent(asDisplay(display_), keyCode, True, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerInput::release(unsigned keyCode) {
    if (!display_) return;
    XTestFakeKeyEvent(asDisplay(display_), keyCode, False, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerInput::tap(unsigned keyCode) {
    press(keyCode);
    release(keyCode);
}

void XServerInput::wheel(unsigned button) {
    if (!display_) return;
    XTestFakeButtonEvent(asDisplay(display_), button, True, CurrentTime);
    XTestFakeButtonEvent(asDisplay(display_), button, False, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerInput::setKeySymbols(unsigned keyCode, std::initializer_list<unsigned long> keySymbols) {
    if (!display_ || keySymbols.size() == 0) return;
    std::vector<KeySym> symbols(keySymbols.begin(), keySymbols.end());
    // One key code whose row of symbols is the whole list, so the list's length becomes the
    // symbols per code: unshifted first, then shifted.
    XChangeKeyboardMapping(asDisplay(display_), static_cast<int>(keyCode), static_cast<int>(symbols.size()), symbols.data(), 1);
    // A sync rather than a flush waits until the server has applied the mapping, so a press that
    // follows already gives the new symbol.
    XSync(asDisplay(display_), False);
}
