#include "platform/controls/popup.h"

#include "platform/controls/control.h"
#include "platform/controls/window_backend.h"

void ShowPopup(TWinControl& popup, bool show) {
    if (!show) {
        popup.SetVisible(false);
        if (popup.HandleAllocated()) WindowBackend().PopupChanged(popup, false);
        return;
    }
    // Dropped during a press elsewhere (a grid's cell opening its list), the pop-up takes the
    // mouse and that press ends; the control that drops its own list keeps its press.
    if (TControl* holder = GetCaptureControl(); holder && holder != popup.Owner()) CancelMouseCapture();
    // The window system learns that the window is a pop-up before it first shows it: shown as
    // an ordinary window first, it is taken in hand by the window manager, which lets it go off
    // the screen when it turns into a pop-up.
    popup.HandleNeeded();
    WindowBackend().PopupChanged(popup, true);
    popup.SetVisible(true);
}
