/*
 * Holds the checked state and draws it. SetChecked is the one path for every change: it tells the
 * native backend when a handle exists, repaints, and fires the base Click, which runs OnClick.
 * Click is overridden to toggle through SetChecked, so changes from the user and from code each
 * fire OnClick once. WndProc handles the first Space press itself unless the native box does.
 */
#include "platform/controls/check_box.h"

#include <algorithm>

#include "platform/controls/keyboard.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

namespace {
constexpr int Box_Size = 13;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 97, 17);
    SetParentColor(true);
    TabStop = true;
}

void TCheckBox::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    if (HandleAllocated()) WindowBackend().CheckedChanged(*this);
    Invalidate();
    // This is the base class's Click; this class's own Click would toggle the box again.
    TWinControl::Click();
}

void TCheckBox::Click() { SetChecked(!checked_); }

void TCheckBox::SetShowAccelChar(bool v) {
    if (showAccelChar_ == v) return;
    showAccelChar_ = v;
    if (HandleAllocated()) WindowBackend().TextChanged(*this);
    Invalidate();
}

QString TCheckBox::ShownCaption() const {
    // The copy leaves the stored caption as it is. With ShowAccelChar off, "A&B" becomes "A&&B",
    // which shows as A&B.
    return showAccelChar_ ? Caption() : QString(Caption()).replace(QLatin1Char('&'), QLatin1String("&&"));
}

void TCheckBox::WndProc(TMessage& m) {
    // The space bar toggles once however long it is held, unless the native box does it itself.
    if (m.Msg == WM_CHAR && m.WParam == ' ' && !(m.LParam & Key_Was_Down) && !WindowBackend().NativeTextInput(*this)) {
        QChar key(' ');
        KeyPress(key);
        if (!key.isNull()) Click();
        // Returning skips the base WndProc, so the Space is not handled a second time.
        return;
    }
    TWinControl::WndProc(m);
}

void TCheckBox::PaintWindow(TCanvas& canvas) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
    // The box is centred vertically: at the default height of 17, top = (17 - 13) / 2 = 2.
    const int top = (Height() - Box_Size) / 2;
    canvas.Brush.Color = Enabled() ? clWindow : clBtnFace;
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(TRect{0, top, Box_Size, top + Box_Size});
    if (checked_) {
        canvas.Pen.Color = clWindowText;
        // The tick is drawn twice, the second time one pixel lower, for a line two pixels thick:
        // from (3, top+6) to (5, top+8), then up to (10, top+3).
        for (int dy = 0; dy < 2; ++dy) {
            canvas.MoveTo(3, top + 6 + dy);
            canvas.LineTo(5, top + 8 + dy);
            canvas.LineTo(10, top + 3 + dy);
        }
    }
    canvas.Brush.Style = bsClear;
    canvas.Font.Assign(Font());
    if (!Enabled()) canvas.Font.SetColor(clGrayText);
    TRect r{Box_Size + 4, 0, Width(), Height()};
    canvas.DrawText(ShownCaption(), r, DT_SINGLELINE | DT_VCENTER);
    // The focused box marks its caption, so that Tab shows where it went.
    if (Focused()) {
        TRect text = r;
        // DT_CALCRECT only measures the text into the rectangle. The focus rectangle then grows
        // one pixel on each side, kept within the client area.
        canvas.DrawText(ShownCaption(), text, DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
        canvas.DrawFocusRect(TRect{text.Left - 1, std::max(0, text.Top - 1), std::min(Width(), text.Right + 1),
                                   std::min(Height(), text.Bottom + 1)});
    }
}
