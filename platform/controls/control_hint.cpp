/*
 * Shows one hint at a time for the program's controls, in one window kept for the whole program,
 * and takes it down again on input. ActivateControlHint first decides whether the control may be
 * asked at all. It then fills a THintInfo from the pointer and sends CM_HINTSHOW. It shows the
 * answer in the shared window, which is made again only when the answer names another window kind.
 * The hinted control and the answer's cursor rectangle are remembered so that ControlHintInput can
 * end the hint later.
 */
#include "platform/controls/control_hint.h"

#include "platform/controls/screen.h"
#include "platform/messages/message_ids.h"

#include <set>

namespace {
// Below the pointer's tip, as the system places tool-tips.
constexpr int PointerHeight = 16;

// One window for the whole program, kept to its end (it outlives every form).
THintWindow* hintWindow = nullptr;
THintWindowClass hintWindowKind = nullptr;
const TControl* hintControl = nullptr;
TRect hintCursorRect;
std::set<const TControl*> madeOnRequest;
std::set<const TControl*> askedWithoutShowHint;
}  // namespace

// Both sets are cleared first, so each call replaces the last. askedWithoutShowHint is filled only
// together with madeOnRequest, so false clears both.
void SetHintMadeOnRequest(const TControl& Control, bool Value, bool EvenWithoutShowHint) {
    madeOnRequest.erase(&Control);
    askedWithoutShowHint.erase(&Control);
    if (Value) madeOnRequest.insert(&Control);
    if (Value && EvenWithoutShowHint) askedWithoutShowHint.insert(&Control);
}

bool ActivateControlHint(TControl& Control, TPoint Cursor) {
    CancelControlHint();
    const bool ownHints = Control.HintShown();
    // A control marked with EvenWithoutShowHint is always asked. Any other control must show hints
    // and must have either a Hint text or a mark that it makes one on request. With ShowHint on,
    // an empty Hint and no mark, false returns before CM_HINTSHOW is sent.
    if (!askedWithoutShowHint.contains(&Control) && (!ownHints || (Control.Hint().isEmpty() && !madeOnRequest.contains(&Control))))
        return false;
    THintInfo info;
    info.HintControl = &Control;
    info.HintWindowClass = HintWindowClass();
    info.CursorPos = Cursor;
    info.CursorRect = Control.ClientRect();
    const TPoint screen = Control.ClientToScreen(Cursor);
    // HintPos is in screen coordinates, PointerHeight below the pointer. A control at screen
    // 100,100 with cursor 10,20 gives 110,136.
    info.HintPos = {screen.X, screen.Y + PointerHeight};
    info.HintMaxWidth = ScreenGeometry().SystemWorkArea().Width();
    info.HintStr = ownHints ? Control.Hint() : QString();
    // A nonzero result, or an empty text after the answer, means no hint. Any earlier hint was
    // already cancelled on entry.
    if (Control.Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info)) != 0 || info.HintStr.isEmpty()) return false;
    if (!info.HintWindowClass) info.HintWindowClass = &NewPlainHintWindow;
    // The window is reused while the kind stays the same. A different factory deletes it and makes
    // a new one with no owner.
    if (!hintWindow || hintWindowKind != info.HintWindowClass) {
        delete hintWindow;
        hintWindow = info.HintWindowClass(nullptr);
        hintWindowKind = info.HintWindowClass;
    }
    hintWindow->SetColor(info.HintColor);
    const TRect size = hintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    const TPoint at = info.HintPos;
    hintWindow->ActivateHintData(Rect(at.X, at.Y, at.X + size.Width(), at.Y + size.Height()), info.HintStr, info.HintData);
    hintControl = &Control;
    // The control may have narrowed this rectangle in its answer. Pointer moves are later tested
    // against it in client coordinates.
    hintCursorRect = info.CursorRect;
    return true;
}

void CancelControlHint() {
    if (hintWindow) hintWindow->HideHint();
    hintControl = nullptr;
}

THintWindow* ControlHintWindow() { return hintWindow; }

void ControlHintInput(TControl& Control, uint32_t Msg, intptr_t LParam) {
    if (!hintControl) return;
    switch (Msg) {
    case WM_MOUSEMOVE: {
        // The test is half-open: with CursorRect 0,0,50,40, a move to x 49 keeps the hint and x 50
        // ends it. A move delivered to any other control also ends it.
        const TPoint p{LoWordSigned(LParam), HiWordSigned(LParam)};
        const TRect& r = hintCursorRect;
        if (&Control != hintControl || p.X < r.Left || p.X >= r.Right || p.Y < r.Top || p.Y >= r.Bottom)
            CancelControlHint();
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case CM_MOUSELEAVE: CancelControlHint(); break;
    default: break;
    }
}

void ForgetControlHint(TControl* Control) {
    madeOnRequest.erase(Control);
    askedWithoutShowHint.erase(Control);
    if (Control == hintControl) CancelControlHint();
}
