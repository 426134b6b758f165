#include "platform/controls/qt_backend_events.h"

#include "platform/controls/activation.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/key_state.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/ole_drag_drop_qt.h"
#include "platform/graphics/canvas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWindow>
#include <memory>
#include <utility>

namespace {

uintptr_t mouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) { return MouseKeyState(buttons, mods); }

TShiftState keyShift(Qt::KeyboardModifiers mods) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (mods & Qt::AltModifier) s |= ssAlt;
    return s;
}

uint16_t virtualKey(int key) {
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return static_cast<uint16_t>(key);
    return 0;
}

// The letter or digit key at an X key code (the evdev numbering X servers use) by its place on
// the US layout; 0 for other keys.
uint16_t usLayoutKey(quint32 keyCode) {
    static constexpr std::pair<quint32, const char*> rows[] = {
        {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& [first, keys] : rows) {
        const quint32 count = static_cast<quint32>(std::char_traits<char>::length(keys));
        if (keyCode >= first && keyCode < first + count) return static_cast<uint16_t>(keys[keyCode - first]);
    }
    return 0;
}

// A key the layout gives no Latin letter or digit (Cyrillic, the digit row of a French layout)
// is known by its place, so that Ctrl+C copies under every layout.
uint16_t virtualKey(const QKeyEvent& e) {
    if (e.key() == Qt::Key_Period && (e.modifiers() & Qt::KeypadModifier)) return VK_DECIMAL;
    if (const uint16_t key = virtualKey(e.key())) return key;
    // Both X and Wayland report the key codes of the X keyboard extension.
    static const bool xKeyCodes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                  QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return xKeyCodes ? usLayoutKey(e.nativeScanCode()) : 0;
}

// The modifiers held once the key event is through: a modifier's own press is not yet in the
// state the window system sends with it, nor its release out of it.
TShiftState modifiersAfter(const QKeyEvent& e) {
    TShiftState own = 0;
    if (e.key() == Qt::Key_Shift) own = ssShift;
    if (e.key() == Qt::Key_Control) own = ssCtrl;
    if (e.key() == Qt::Key_Alt) own = ssAlt;
    const TShiftState shift = keyShift(e.modifiers());
    return e.type() == QEvent::KeyPress ? TShiftState(shift | own) : TShiftState(shift & ~own);
}

// The wheel as whole steps of 120 per direction: a fine wheel (a touchpad, a high-resolution
// mouse) sends a notch as many small deltas. A turn the other way starts afresh, as does a
// turn over another control.
class WheelSteps {
public:
    void deliver(TWinControl& control, const QWheelEvent& e) {
        SetModifierState(keyShift(e.modifiers()));
        if (&control != last_) vertical_ = sideways_ = 0;
        last_ = &control;
        const QPoint g = e.globalPosition().toPoint();
        const uintptr_t keys = mouseKeys(e.buttons(), e.modifiers());
        step(control, WM_MOUSEWHEEL, vertical_, e.angleDelta().y(), keys, g);
        // Sideways, right is positive; the toolkit counts it the other way. A control freed by
        // the first step is forgotten, and nothing more reaches it.
        if (last_ == &control) step(control, WM_MOUSEHWHEEL, sideways_, -e.angleDelta().x(), keys, g);
    }
    // The control is gone: its address may come back for another one.
    void forget(const TWinControl& control) {
        if (last_ == &control) last_ = nullptr;
    }

private:
    void step(TWinControl& control, uint32_t msg, int& sum, int delta, uintptr_t keys, QPoint g) {
        if (delta == 0) return;
        if ((sum < 0) != (delta < 0)) sum = 0;
        sum += delta;
        while (std::abs(sum) >= Wheel_Delta && last_ == &control) {
            const int notch = sum < 0 ? -Wheel_Delta : Wheel_Delta;
            sum -= notch;
            const uintptr_t w = (static_cast<uintptr_t>(static_cast<uint16_t>(notch)) << 16) | keys;
            DeliverMessage(control, msg, w, MakeLParam(g.x(), g.y()));
        }
    }
    static constexpr int Wheel_Delta = 120;
    const TWinControl* last_ = nullptr;
    int vertical_ = 0;
    int sideways_ = 0;
};

WheelSteps& wheelSteps() {
    static WheelSteps steps;
    return steps;
}

// The widget of the control the program focused last, or nullptr.
QWidget* focusedWidget() {
    TWinControl* focused = FocusedControl();
    return focused ? WidgetOf(*focused) : nullptr;
}

// The widget of the control the program focused last, when it is another one than other, in
// other's window, and can take the keyboard.

QWidget* programFocusBeside(const QWidget& other) {
    QWidget* w = focusedWidget();
    if (!w || w == &other || w->window() != other.window() || !w->isVisible() || !w->isEnabled()) return nullptr;
    return w;
}

// A press on a control that takes no focus, inside one that does: the toolkit gives the keyboard
// to that ancestor, which never hears the press, so its control stays unfocused. As a press that
// focuses nothing, it leaves the keyboard with the program's focused control.
void keyboardBackFromAncestor(const QWidget& pressed) {
    QWidget* taker = QApplication::focusWidget();
    if (!taker || taker == &pressed || !taker->isAncestorOf(&pressed)) return;
    if (QWidget* w = programFocusBeside(*taker)) w->setFocus(Qt::OtherFocusReason);
}

void syncButtonState(const QMouseEvent& e) {
    SetAsyncKeyState(VK_LBUTTON, e.buttons() & Qt::LeftButton);
    SetAsyncKeyState(VK_RBUTTON, e.buttons() & Qt::RightButton);
    SetAsyncKeyState(VK_MBUTTON, e.buttons() & Qt::MiddleButton);
}

}  // namespace

bool DeliverKeyPress(TWinControl& control, QKeyEvent& e) {
    SetModifierState(modifiersAfter(e));
    return DeliverKeyDown(control, virtualKey(e), keyShift(e.modifiers()), e.text(), e.isAutoRepeat());
}

bool DeliverKeyRelease(TWinControl& control, QKeyEvent& e) {
    SetModifierState(modifiersAfter(e));
    if (e.isAutoRepeat()) return true;  // the repeat's press carries it
    return DeliverKeyUp(control, virtualKey(e), keyShift(e.modifiers()));
}

bool IsTabPress(const QEvent& e) {
    if (e.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(e).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The buttons held once the event is through: a press's own button is in them, a release's no
// longer.
void DeliverPointer(TWinControl& control, QMouseEvent& e, uint32_t msg) {
    SetModifierState(keyShift(e.modifiers()));
    syncButtonState(e);
    const QPoint p = e.position().toPoint();
    DeliverMessage(control, msg, mouseKeys(e.buttons(), e.modifiers()), MakeLParam(p.x(), p.y()));
}

// The second press of a double click comes as a press to a control that takes no double clicks.
bool DeliverButton(TWinControl& control, QMouseEvent& e, ButtonAction action) {
    static constexpr uint32_t messages[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                                {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                                {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
    int row = 0;
    switch (e.button()) {
    case Qt::LeftButton: row = 0; break;
    case Qt::RightButton: row = 1; break;
    case Qt::MiddleButton: row = 2; break;
    default:
        // Not a message, yet the held state stays true.
        syncButtonState(e);
        return false;
    }
    if (action == ButtonDoubleClick && row != 0 && !(control.ControlStyle & csDoubleClicks)) action = ButtonDown;
    DeliverPointer(control, e, messages[row][action]);
    return true;
}

void ForgetWheelTarget(const TWinControl& control) { wheelSteps().forget(control); }

// Not to the widget the toolkit remembered: the program may have moved the focus meanwhile, and
// that widget taking it would end an edit the program has just sent the user back to.
bool FocusGivenBackToControl(QWidget& self, const QFocusEvent& e) {
    if (e.reason() != Qt::ActiveWindowFocusReason) return false;
    // The control that lost the keyboard to another program takes it back first: one hidden
    // meanwhile hands it to a window around it, not to the first field the toolkit finds.
    if (const QWidget* held = focusedWidget(); held && held->window() == self.window()) KeyboardBackInProgram();
    QWidget* w = programFocusBeside(self);
    if (!w) return false;
    w->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void WatchKeyboardLeavingProgram(QObject& context) {
    // The window that had the keyboard last: the state changes once no window has it.
    auto last = std::make_shared<QPointer<QWindow>>(QGuiApplication::focusWindow());
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context, [last](QWindow* window) {
        if (window) *last = window;
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &context, [last](Qt::ApplicationState state) {
        // The program's active window is told first that it lost the activation (a pop-up
        // form's deactivation closes it), then the focused control that it lost the keyboard.
        if (state != Qt::ApplicationActive) ActivateWindow(nullptr);
        const QWidget* widget = focusedWidget();
        const QWindow* own = widget ? widget->window()->windowHandle() : nullptr;
        if (!own) return;
        if (state != Qt::ApplicationActive) {
            if (own == *last) KeyboardLeftProgram();
        } else if (own == QGuiApplication::focusWindow()) {
            KeyboardBackInProgram();
        }
    });
}

bool ClickFocus::defer(const QFocusEvent& e) {
    pending_ = e.reason() == Qt::MouseFocusReason;
    return pending_;
}

void ClickFocus::pressed(TWinControl& control, const QWidget& widget, ButtonAction action) {
    const bool brought = std::exchange(pending_, false);
    // The first press left the focus with another control (an edit it kept open): so does this one.
    if (QWidget* kept = programFocusBeside(widget); brought && action == ButtonDoubleClick && kept) {
        kept->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (brought && widget.hasFocus() && !control.Focused() && control.CanFocus()) FocusAsWindowSystem(control);
    keyboardBackFromAncestor(widget);
}

NativeWindow::NativeWindow(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Dead keys and compose sequences reach the control as the text they make.
    setAttribute(Qt::WA_InputMethodEnabled);
    if (control.TabStop) setFocusPolicy(Qt::StrongFocus);
}

void NativeWindow::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    // Controls read the area to repaint from the canvas's clip.
    painter.setClipRegion(e->region());
    TCanvas canvas(&painter);
    DeliverMessage(control_, WM_PAINT, 0, reinterpret_cast<intptr_t>(&canvas));
}

void NativeWindow::mousePressEvent(QMouseEvent* e) { button(e, ButtonDown); }
void NativeWindow::mouseReleaseEvent(QMouseEvent* e) { button(e, ButtonUp); }
void NativeWindow::mouseDoubleClickEvent(QMouseEvent* e) { button(e, ButtonDoubleClick); }

void NativeWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool held = e->buttons() != Qt::NoButton;
    // The control may free itself and this window while it handles the message.
    const QPointer<NativeWindow> alive(this);
    DeliverPointer(control_, *e, WM_MOUSEMOVE);
    if (held && alive) trackHeldPointer(p);
}

void NativeWindow::wheelEvent(QWheelEvent* e) {
    // The message climbs the controls' parents itself, so Qt must not pass it on too.
    e->accept();
    wheelSteps().deliver(control_, *e);
}

void NativeWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A window the user resized; its control may answer by changing the size again.
    const QSize size = e->size();
    if (isWindow() && (size.width() != control_.Width() || size.height() != control_.Height()))
        control_.SetBounds(control_.Left(), control_.Top(), size.width(), size.height());
}

void NativeWindow::dragEnterEvent(QDragEnterEvent* e) { DeliverDragEvent(control_, e); }
void NativeWindow::dragMoveEvent(QDragMoveEvent* e) { DeliverDragEvent(control_, e); }
void NativeWindow::dragLeaveEvent(QDragLeaveEvent* e) { DeliverDragEvent(control_, e); }
void NativeWindow::dropEvent(QDropEvent* e) { DeliverDragEvent(control_, e); }

void NativeWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // A window the window manager moved (dragged by its title bar): the form learns its new
    // place, and the move message reaches the hooks as for a move by the program.
    if (!isWindow() || !isVisible()) return;
    const QPoint at = pos();
    if (at.x() == control_.Left() && at.y() == control_.Top()) return;
    // The window is there already: it is not moved again.
    syncing = true;
    control_.SetBounds(at.x(), at.y(), control_.Width(), control_.Height());
    syncing = false;
}

void NativeWindow::enterEvent(QEnterEvent*) {
    leftWhileHeld_ = false;
    DeliverMessage(control_, CM_MOUSEENTER);
}

void NativeWindow::leaveEvent(QEvent*) {
    // Told already, when the pointer left during the press.
    if (std::exchange(leftWhileHeld_, false)) return;
    DeliverMessage(control_, CM_MOUSELEAVE);
}

void NativeWindow::keyPressEvent(QKeyEvent* e) { DeliverKeyPress(control_, *e); }
void NativeWindow::keyReleaseEvent(QKeyEvent* e) { DeliverKeyRelease(control_, *e); }

void NativeWindow::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    if (!e->commitString().isEmpty()) DeliverCommittedText(control_, e->commitString());
}

void NativeWindow::changeEvent(QEvent* e) {
    // Keys released while another window has the keyboard never come back here.
    if (e->type() == QEvent::ActivationChange && isWindow() && !isActiveWindow()) ResetKeyboard();
    QWidget::changeEvent(e);
}

void NativeWindow::focusInEvent(QFocusEvent* e) {
    if (FocusGivenBackToControl(*this, *e) || clickFocus_.defer(*e)) return;
    if (!control_.Focused()) FocusAsWindowSystem(control_);
}

void NativeWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    DeliverMessage(control_, WM_CLOSE);
}

bool NativeWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isWindow()) ActivateWindow(&control_);
    if (IsTabPress(*e)) {
        DeliverKeyPress(control_, *static_cast<QKeyEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        TControl* c = control_.ControlAtPos({help->pos().x(), help->pos().y()});
        if (!c) c = &control_;
        const QPoint at = help->globalPos();
        const TPoint client = c->ScreenToClient({at.x(), at.y()});
        ActivateControlHint(*c, client);
        return true;
    }
    return QWidget::event(e);
}

void NativeWindow::button(QMouseEvent* e, ButtonAction action) {
    const QPointer<NativeWindow> alive(this);
    if (DeliverButton(control_, *e, action) && alive && action != ButtonUp) clickFocus_.pressed(control_, *this, action);
}

// The toolkit holds enter and leave back while a button is held; the control that holds the
// mouse is told all the same when the pointer crosses its edge.
void NativeWindow::trackHeldPointer(QPoint p) {
    const bool outside = !rect().contains(p);
    if (outside == leftWhileHeld_) return;
    leftWhileHeld_ = outside;
    DeliverMessage(control_, outside ? CM_MOUSELEAVE : CM_MOUSEENTER);
}
