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

namespace {

Display* asDisplay(void* d) { return static_cast<Display*>(d); }

}  // namespace

XServerPointer::XServerPointer() : display_(XOpenDisplay(nullptr)) {}

XServerPointer::~XServerPointer() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

void XServerPointer::moveTo(TPoint screen) {
    if (!display_) return;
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
    KeySym symbol = NoSymbol;
    switch (key) {
    case Qt::Key_Alt: symbol = XK_Alt_L; break;
    case Qt::Key_Control: symbol = XK_Control_L; break;
    case Qt::Key_Tab: symbol = XK_Tab; break;
    case Qt::Key_Down: symbol = XK_Down; break;
    case Qt::Key_Up: symbol = XK_Up; break;
    case Qt::Key_Escape: symbol = XK_Escape; break;
    case Qt::Key_Return: symbol = XK_Return; break;
    case Qt::Key_Space: symbol = XK_space; break;
    case Qt::Key_End: symbol = XK_End; break;
    case Qt::Key_Home: symbol = XK_Home; break;
    case Qt::Key_F2: symbol = XK_F2; break;
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z) symbol = XK_a + (key - Qt::Key_A);
        else if (key >= Qt::Key_0 && key <= Qt::Key_9) symbol = XK_0 + (key - Qt::Key_0);
        else return;
        break;
    }
    Display* d = asDisplay(display_);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, symbol), down ? True : False, CurrentTime);
    XFlush(d);
}

void XServerPointer::type(const QString& text) {
    for (const QChar ch : text) {
        const auto k = static_cast<Qt::Key>(ch.toUpper().unicode());
        key(k, true);
        key(k, false);
    }
}

XWindowManager::XWindowManager() : process_(std::make_unique<QProcess>()) {
    process_->start("openbox", {});
    process_->waitForStarted(5000);
}

XWindowManager::~XWindowManager() {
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
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &winX, &winY, &mask);
    return {x, y};
}

XServerWindow::XServerWindow(TPoint at, int width, int height) : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    Display* d = asDisplay(display_);
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), at.X, at.Y, unsigned(width), unsigned(height), 0, 0,
                                  WhitePixel(d, DefaultScreen(d)));
    XStoreName(d, window_, "another program");
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(d, window_, &hints);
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
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == ButtonPress) pressed_ = true;
    }
}

TPoint NativeScreenPoint(const TWinControl& control, TPoint client) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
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
    return widget && widget->isVisible() && widget->frameGeometry().top() < widget->geometry().top();
}

TPoint NativeTitleBarPoint(const TWinControl& control) {
    const auto* widget = static_cast<const QWidget*>(control.BackendData);
    if (!widget) return {};
    const QRect frame = widget->frameGeometry(), client = widget->geometry();
    return {frame.center().x(), (frame.top() + client.top()) / 2};
}

bool ToolkitDragRunning() {
    // The drag object is made just before its loop starts and goes soon after it ends; its owner
    // is the widget the drag began on, or the application.
    if (!qApp->findChildren<QDrag*>().isEmpty()) return true;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (!top->findChildren<QDrag*>().isEmpty()) return true;
    return false;
}
