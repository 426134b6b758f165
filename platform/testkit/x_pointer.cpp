/*
 * Drives the X server's pointer and a fixed set of keys through XTest on its own display
 * connection. XWindowManager runs openbox as a child process for as long as it lives.
 * XServerWindow puts up a plain window on a second connection and notes button presses, but only
 * while serve() is called. The free functions read the Qt widget behind a control's BackendData to
 * learn where the window system placed it, whether it is exposed or framed, and where its title
 * bar lies.
 */
#include "platform/testkit/x_pointer.h"

#include "platform/controls/control.h"

#include <QApplication>
#include <QDrag>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <utility>

namespace {

Display* asDisplay(void* d) { return static_cast<Display*>(d); }

// Named keys come from the table. F1 to F12, A to Z and 0 to 9 are found by offset, since both
// numberings run in order. For example, Qt::Key_C is two past Key_A and so gives XK_a + 2, the
// lower-case c, which is the unshifted symbol. Every other key gives NoSymbol.
KeySym keySymbol(Qt::Key key) {
    static constexpr std::pair<Qt::Key, KeySym> named[] = {
        {Qt::Key_Alt, XK_Alt_L},     {Qt::Key_Control, XK_Control_L}, {Qt::Key_Shift, XK_Shift_L},
        {Qt::Key_Tab, XK_Tab},       {Qt::Key_Escape, XK_Escape},     {Qt::Key_Return, XK_Return},
        {Qt::Key_Space, XK_space},   {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Delete, XK_Delete},
        {Qt::Key_Insert, XK_Insert}, {Qt::Key_Left, XK_Left},         {Qt::Key_Right, XK_Right},
        {Qt::Key_Up, XK_Up},         {Qt::Key_Down, XK_Down},         {Qt::Key_Home, XK_Home},
        {Qt::Key_End, XK_End},       {Qt::Key_PageUp, XK_Prior},      {Qt::Key_PageDown, XK_Next},
    };
    for (const auto& [k, symbol] : named)
        if (k == key) return symbol;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return XK_F1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + (key - Qt::Key_0);
    return NoSymbol;
}

}  // namespace

XServerPointer::XServerPointer() : display_(XOpenDisplay(nullptr)) {}

XServerPointer::~XServerPointer() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

void XServerPointer::moveTo(TPoint screen) {
    if (!display_) return;
    // Screen -1 tells XTest to use the screen the pointer is on now.
    XTestFakeMotionEvent(asDisplay(display_), -1, screen.X, screen.Y, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerPointer::press(unsigned button) {
    if (!display_) return;
    XTestFakeButtonEvent(asDisplay(display_), button, True, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerPointer::release(unsigned button) {
    if (!display_) return;
    XTestFakeButtonEvent(asDisplay(display_), button, False, CurrentTime);
    XFlush(asDisplay(display_));
}

void XServerPointer::key(Qt::Key key, bool down) {
    if (!display_) return;
    const KeySym symbol = keySymbol(key);
    // A key dropped here would show as a key the program lost.
    if (symbol == NoSymbol) qFatal("the X server's input robot has no key 0x%x", unsigned(key));
    Display* d = asDisplay(display_);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, symbol), down ? True : False, CurrentTime);
    XFlush(d);
}

// The modifier is held around both key events, so the key arrives with the modifier's state set.
void XServerPointer::keyWith(Qt::Key modifier, Qt::Key key) {
    this->key(modifier, true);
    this->key(key, true);
    this->key(key, false);
    this->key(modifier, false);
}

void XServerPointer::type(const QString& text) {
    for (const QChar ch : text) {
        // Qt's letter keys carry the upper-case code. For example, 'q' becomes 0x51, which is
        // Key_Q and then XK_q, so no Shift is sent. A character the key table lacks ends the
        // program in key().
        const auto k = static_cast<Qt::Key>(ch.toUpper().unicode());
        key(k, true);
        key(k, false);
    }
}

XWindowManager::XWindowManager() : process_(std::make_unique<QProcess>()) {
    process_->start("openbox", {});
    // Waits at most five seconds for the start and does not check the result; ok() reports whether
    // the process is running.
    process_->waitForStarted(5000);
}

XWindowManager::~XWindowManager() {
    // The wait after the kill lets the process be reaped before the QProcess is destroyed.
    process_->kill();
    process_->waitForFinished(2000);
}

bool XWindowManager::ok() const { return process_->state() == QProcess::Running; }

TPoint XServerPointer::position() const {
    if (!display_) return {};
    Display* d = asDisplay(display_);
    Window root = 0, child = 0;
    int x = 0, y = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    // Asked about the root window, so x and y are screen coordinates.
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &winX, &winY, &mask);
    return {x, y};
}

XServerWindow::XServerWindow(TPoint at, int width, int height) : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    Display* d = asDisplay(display_);
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), at.X, at.Y, unsigned(width), unsigned(height), 0, 0,
                                  WhitePixel(d, DefaultScreen(d)));
    XStoreName(d, window_, "another program");
    // The input hint tells the window manager that this window takes keyboard focus.
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(d, window_, &hints);
    // Selecting only button presses is what lets serve() see them.
    XSelectInput(d, window_, ButtonPressMask);
    XMapWindow(d, window_);
    XFlush(d);
}

XServerWindow::~XServerWindow() {
    if (!display_) return;
    XDestroyWindow(asDisplay(display_), window_);
    XCloseDisplay(asDisplay(display_));
}

bool XServerWindow::focused() const {
    if (!display_) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(asDisplay(display_), &focus, &revert);
    return focus == window_;
}

void XServerWindow::serve() {
    if (!display_) return;
    Display* d = asDisplay(display_);
    // XPending keeps the loop from blocking. Only ButtonPress is noted; every other event is read
    // and dropped.
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == ButtonPress) pressed_ = true;
    }
}

TPoint NativeScreenPoint(const TWinControl& control, TPoint client) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    // Without a widget, falls back to the control's own idea of its screen position.
    if (!widget) return control.ClientToScreen(client);
    const QPoint at = widget->mapToGlobal(QPoint(client.X, client.Y));
    return {at.x(), at.y()};
}

bool NativeWindowExposed(const TWinControl& control) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    if (!widget || !widget->isVisible()) return false;
    const QWindow* window = widget->window()->windowHandle();
    return window && window->isExposed();
}

bool NativeFramed(const TWinControl& control) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    // A frame top above the client top means the window manager added decoration above the client
    // area.
    return widget && widget->isVisible() && widget->frameGeometry().top() < widget->geometry().top();
}

TPoint NativeTitleBarPoint(const TWinControl& control) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    if (!widget) return {};
    const QRect frame = widget->frameGeometry(), client = widget->geometry();
    // Takes the frame's horizontal middle and the height halfway between the frame top and the
    // client top. For example, tops of 100 and 130 give y 115.
    return {frame.center().x(), (frame.top() + client.top()) / 2};
}

bool ToolkitDragRunning() {
    // The drag object is made just before its loop starts and goes soon after it ends; its owner
    // is the widget the drag began on, or the application.
    if (!qApp->findChildren<QDrag*>().isEmpty()) return true;
    // Top-level widgets have no parent under qApp, so a drag owned by a widget is found only by
    // searching from each top level.
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (!top->findChildren<QDrag*>().isEmpty()) return true;
    return false;
}
