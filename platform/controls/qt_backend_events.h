#pragma once

// The toolkit's events as the messages of the controls behind the native widgets: keys, buttons,
// the pointer, the wheel and the focus a press brings. For the backend's own files.

#include "platform/controls/control.h"

#include <QWidget>
#include <cstdint>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

// The native widget behind a windowed control; nullptr before its handle is made.
inline QWidget* WidgetOf(const TWinControl& control) { return static_cast<QWidget*>(control.BackendData); }

// A key press as the control's key-down message; true when the control took the key.
bool DeliverKeyPress(TWinControl& control, QKeyEvent& e);
// A key release as its key-up message; true when the control took the key, as it does a repeat's.
bool DeliverKeyRelease(TWinControl& control, QKeyEvent& e);
// Tab and Shift+Tab move the focus through the window's own tab order, not Qt's focus chain.
bool IsTabPress(const QEvent& e);

// A pointer event as the message msg.
void DeliverPointer(TWinControl& control, QMouseEvent& e, uint32_t msg);
enum ButtonAction { ButtonDown, ButtonUp, ButtonDoubleClick };
// Each button as itself; false for the mouse's back, forward and other buttons, which reach no
// handler.
bool DeliverButton(TWinControl& control, QMouseEvent& e, ButtonAction action);

// The wheel's deltas gathered over a control are dropped: the control is gone.
void ForgetWheelTarget(const TWinControl& control);

// A window made active again (a message box closing, say) gives the keyboard back to the
// control that the program focused last in it; true when it did, and self keeps away.
bool FocusGivenBackToControl(QWidget& self, const QFocusEvent& e);

// From now on, as long as context lives: when the window system gives the keyboard to another
// program (or to no window), the program's active window is told it lost the activation (its
// window gets it again as the keyboard comes back), and, while the window of the program's
// focused control had the keyboard, that control is told it lost the focus, and told it has it
// again as the keyboard comes back to its window. The keyboard moving between the program's own windows (a message box, a dialog) is
// none of this, and its pop-ups never take the keyboard.
void WatchKeyboardLeavingProgram(QObject& context);

// The toolkit focuses a widget as a press reaches it; the control's own press decides instead,
// as on the platform, where a press focuses once (a field's exit check then runs once). A press
// that leaves the focus alone leaves the keyboard where the toolkit put it with the control. The
// second press of a double click decides nothing: its first press did.
class ClickFocus {
public:
    // True when a press brought the focus: the control takes it after the press.
    bool defer(const QFocusEvent& e);
    void pressed(TWinControl& control, const QWidget& widget, ButtonAction action);

private:
    bool pending_ = false;
};

// The native window of a windowed control drawn by the program: every event becomes a message
// to the control.
class NativeWindow : public QWidget {
public:
    NativeWindow(TWinControl& control, QWidget* parent);
    // Set while the control follows a move the window system made.
    bool syncing = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void button(QMouseEvent* e, ButtonAction action);
    void trackHeldPointer(QPoint p);

    TWinControl& control_;
    bool leftWhileHeld_ = false;
    ClickFocus clickFocus_;
};
