#pragma once

#include "platform/graphics/graphics_objects.h"

#include <QString>
#include <QtCore/qnamespace.h>
#include <memory>

class QProcess;

class TWinControl;

// The X server's own pointer, moved and pressed through its test extension, for checks that
// run the real windows on a display: the input arrives as the user's hand would give it, through
// the window system and the toolkit's own handling (its drag and drop included).
class XServerPointer {
public:
    XServerPointer();
    ~XServerPointer();
    XServerPointer(const XServerPointer&) = delete;
    XServerPointer& operator=(const XServerPointer&) = delete;

    // False when no display could be opened.
    bool ok() const { return display_ != nullptr; }
    void moveTo(TPoint screen);
    // Button 1 is the left, 2 the middle, 3 the right; 8 and 9 are the back and forward buttons.
    void press(unsigned button = 1);
    void release(unsigned button = 1);
    // A key of the keyboard (the modifiers, Tab, Esc, Enter, Space, Backspace, Delete, Insert, the
    // arrows, Home, End, the page keys, F1 to F12, a letter or digit), as the user's hand gives it:
    // the window manager sees what it takes for itself (Alt+Tab). Any other key ends the program.
    void key(Qt::Key key, bool down);
    // A key pressed and released while a modifier is held (Ctrl+C, Shift+Insert).
    void keyWith(Qt::Key modifier, Qt::Key key);
    // Lower-case letters and digits typed one after another, as fast as the hand can.
    void type(const QString& text);
    // Where the server has the pointer now.
    TPoint position() const;

private:
    void* display_ = nullptr;
};

// A window manager (openbox) on the display for as long as the object lives.
class XWindowManager {
public:
    XWindowManager();
    ~XWindowManager();
    bool ok() const;

private:
    std::unique_ptr<QProcess> process_;
};

// A window of another program on the same display: a window manager can give it the keyboard.
class XServerWindow {
public:
    XServerWindow(TPoint at, int width, int height);
    ~XServerWindow();
    XServerWindow(const XServerWindow&) = delete;
    XServerWindow& operator=(const XServerWindow&) = delete;
    // The window holds the X server's keyboard focus.
    bool focused() const;
    // Answers the window manager (its pings) and takes in the presses; call it now and then.
    void serve();
    // A button was pressed in the window since it opened.
    bool pressed() const { return pressed_; }

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
    bool pressed_ = false;
};

// Where a client point of the control lies on the screen, as the window system placed it.
TPoint NativeScreenPoint(const TWinControl& control, TPoint client);
// The middle of a client rectangle of the control (a cell, a button), on the screen.
inline TPoint NativeScreenMiddle(const TWinControl& control, TRect client) {
    return NativeScreenPoint(control, {(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2});
}
// The control's window is mapped and the window system has shown it (its first expose came).
bool NativeWindowExposed(const TWinControl& control);
// The window manager has framed the control's window: its frame stands around the client area.
bool NativeFramed(const TWinControl& control);
// A point on the title bar the window manager gave the control's window.
TPoint NativeTitleBarPoint(const TWinControl& control);
// A drag of the toolkit's own runs: its loop is entered and holds the pointer.
bool ToolkitDragRunning();
