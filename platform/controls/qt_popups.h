#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class TControl;
class XPressWatch;
class TWinControl;

// The native widget of a windowed control knows its control.
void TagNativeWidget(QWidget& widget, TWinControl& control);
// The control of the widget or of the nearest parent widget that has one.
TWinControl* ControlOfNativeWidget(const QWidget* widget);

// Makes window the program's active window. An open pop-up takes no keyboard of its own: it
// becomes the active window inside the program, while the program has the keyboard.
void ActivateProgramWindow(QWidget& window);

// The pop-ups of the program (a combo box's list, a drop-down's form). They stand above its
// windows without the window manager, and they never take the pointer or the keyboard of the
// desktop: Alt+Tab and the other programs stay the user's. A press anywhere else in the program
// closes them before it goes on (WM_CLOSE to the pop-up, lParam the pressed control; an answer
// other than 0 swallows the press), and so do a press outside the program (the desktop, a title
// bar, another program) and the program losing activation. The desktop's keyboard stays with the
// window a pop-up stands by; a pop-up form becomes the program's active window as it opens,
// gets the keys typed there, and hands the activation back to that window when it goes.
class QtPopups : public QObject {
public:
    QtPopups();
    ~QtPopups() override;

    void Show(TWinControl& control, QWidget& widget);
    void Hide(QWidget& widget);
    // The user sizes the open pop-up from its bottom-right corner while the left button stays
    // down: no window manager sizes a window it does not manage. False when widget is no open
    // pop-up.
    bool BeginSizing(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed(QWidget& target, const QPoint& global);
    bool isOpen(const QWidget& widget) const;
    bool sizingEvent(QEvent* event);
    void activateWaiting();
    // The program has the keyboard but no active window (the pop-up form that was went): the
    // window with the keyboard becomes the active one.
    void settleActivation();
    // A window of the toolkit's own (a message box, a file dialog; not its menus) has become
    // active: the pop-ups go, as at any loss of activation.
    void toolkitWindowActivated(QObject* watched);
    // The keyboard has come back to the window an active pop-up form stands by (a menu of the
    // toolkit's own, opened over the form, has closed), and the toolkit makes that window the
    // active one: the form stays active and open. True when the activation is refused.
    bool activationKeptByPopup(QObject* watched);
    // Keys, typed text and input-method queries for a window other than the active pop-up form
    // go to the form; true when passed on.
    bool typedIntoActivePopup(QObject* watched, QEvent* event);
    // Closes the open pop-ups, all of them or those opened after the one pressed in: the window
    // that gets the activation and the control pressed go with the close. True when a pop-up
    // swallows the press.
    bool closeAll(const QWidget* pressedIn, TWinControl* activated, TControl* pressedControl);
    // Closes one open pop-up; true when it swallows the press.
    bool close(const QPointer<QWidget>& popup, TWinControl* activated, TControl* pressedControl);
    // Closes the pop-ups that stand by a window that has been hidden.
    void ownerHidden(const QWidget& window);
    // A button pressed somewhere on the display: outside the program's windows, the pop-ups go.
    void pressedOnDisplay();

    // Each open pop-up and the window that was active when it opened.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> open_;
    // A pop-up form opened by a click in a window whose activation the click asked for: it takes
    // the activation once that window has it, or that window would take it back and close it.
    QPointer<QWidget> lastPressed_;
    // The window of the click in progress, until its release has been handled.
    QPointer<QWidget> clicked_;
    QPointer<QWidget> waitingPopup_, waitingFor_;
    QPointer<QWidget> sizing_;
    QPoint sizingFrom_;
    QSize sizingSize_;
    std::unique_ptr<XPressWatch> displayPresses_;
};
