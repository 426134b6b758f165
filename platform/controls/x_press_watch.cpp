#include "platform/controls/x_press_watch.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QSocketNotifier>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

Display* asDisplay(void* d) { return static_cast<Display*>(d); }

// Buttons 4 to 7 are the wheel's steps.
bool isWheel(int button) { return button >= 4 && button <= 7; }

// The display the toolkit's windows stand on (given by -display too), not only $DISPLAY.
const char* toolkitDisplayName() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->display() ? XDisplayString(x11->display()) : nullptr;
}

}  // namespace

XPressWatch::XPressWatch(std::function<void()> pressed) : pressed_(std::move(pressed)) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    Display* d = XOpenDisplay(toolkitDisplayName());
    if (!d) return;
    int event = 0, error = 0, major = 2, minor = 1;
    // Raw events reach every client that asks for them from version 2.1 on.
    if (!XQueryExtension(d, "XInputExtension", &opcode_, &event, &error) || XIQueryVersion(d, &major, &minor) != Success ||
        major * 10 + minor < 21) {
        XCloseDisplay(d);
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
    XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
    XFlush(d);
    display_ = d;
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(d), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read(); });
}

XPressWatch::~XPressWatch() {
    notifier_.reset();
    if (display_) XCloseDisplay(asDisplay(display_));
}

void XPressWatch::read() {
    Display* d = asDisplay(display_);
    bool pressed = false;
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != opcode_ || !XGetEventData(d, &cookie)) continue;
        if (cookie.evtype == XI_RawButtonPress) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
            if (!isWheel(raw->detail) && !(raw->flags & XIPointerEmulated)) pressed = true;
        }
        XFreeEventData(d, &cookie);
    }
    if (pressed && pressed_) pressed_();
}
