/*
 * Drives the program's real windows as a user would: each click, wheel turn, key press and close
 * request becomes a toolkit event, queued with a zero timer and delivered from the event loop as
 * spontaneous. Control coordinates are turned into the native widget under the point by walking up
 * to the windowed parent and then down to the deepest child. Queries read the live toolkit state:
 * the active modal and popup widgets, the focus, and open message boxes. Screen checks read pixels
 * back from the screen grab rather than from the controls. startWalk wires a StepRunner to print
 * each step with its elapsed time and to end the process when a step never becomes ready.
 */
#include "platform/testkit/input_robot.h"

#include "platform/controls/application.h"
#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/tree_view.h"
#include "platform/testkit/step_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace robot {
namespace {

QWidget* widgetOf(const TWinControl& c) { return static_cast<QWidget*>(c.BackendData); }

// Runs the delivery from the event loop, after what is queued before it. The event is marked
// as coming from the window system, so the toolkit treats it as the user's (a press focuses
// the widget it lands in, as its focus policy says).
template <typename Event>
void deliverLater(QWidget* target, std::shared_ptr<Event> event) {
    // The widget may be destroyed before the timer fires, for example by a window closed by an
    // earlier queued event; the guard turns that into a dropped event.
    QPointer<QWidget> guard(target);
    // With qApp as the context, the delivery runs on the main thread at the next pass of the event
    // loop, after events already queued.
    QTimer::singleShot(0, qApp, [guard, event] {
        if (!guard) return;
        // A press activates the window it lands in, as a window manager does on a click.
        QWidget* window = guard->window();
        if (event->type() == QEvent::MouseButtonPress && !window->isActiveWindow() &&
            !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus) && window->windowType() != Qt::Popup)
            window->activateWindow();
        // Marking the event as spontaneous makes the toolkit handle it like window-system input,
        // so a press focuses the widget as its focus policy says.
        QSpontaneKeyEvent::setSpontaneous(event.get());
        // notify delivers the event at once, within this timer callback; the event is kept alive
        // until then by the shared pointer the lambda holds.
        qApp->notify(guard, event.get());
    });
}

void postMouse(QEvent::Type type, QWidget* target, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The mouse event needs the point three ways: in the target widget, in its top-level window,
    // and on the screen.
    const QPoint global = target->mapToGlobal(at);
    const QPoint inWindow = target->mapTo(target->window(), at);
    deliverLater(target, std::make_shared<QMouseEvent>(type, QPointF(at), QPointF(inWindow), QPointF(global), button,
                                                       held, Qt::NoModifier));
}

// The pointer moves onto the point, the left button goes down and up again.
void postClick(QWidget* target, QPoint at) {
    // The move comes first so that hover and enter tracking see the pointer arrive before the
    // press.
    postMouse(QEvent::MouseMove, target, at, Qt::NoButton, Qt::NoButton);
    postMouse(QEvent::MouseButtonPress, target, at, Qt::LeftButton, Qt::LeftButton);
    postMouse(QEvent::MouseButtonRelease, target, at, Qt::LeftButton, Qt::NoButton);
}

// The native widget under a client point of the control, and the point in its coordinates. A
// graphic control is hit through its windowed parent.
// The native widget of the control or of its windowed parent, with the client point moved
// into it.
QWidget* windowedWidget(TControl& control, int& x, int& y) {
    // Each step up adds the graphic control's offset in its parent: a control at Left 10, Top 20
    // with client point (5, 5) yields (15, 25) in a windowed parent.
    TControl* c = &control;
    while (!c->IsWindowed() && c->Parent()) {
        x += c->Left();
        y += c->Top();
        c = c->Parent();
    }
    auto& windowed = static_cast<TWinControl&>(*c);
    // The handle is made first, because widgetOf reads the BackendData of the windowed control it
    // returns.
    windowed.HandleNeeded();
    return widgetOf(windowed);
}

QWidget* widgetAt(TControl& control, int x, int y, QPoint& at) {
    QWidget* top = windowedWidget(control, x, y);
    if (!top) return nullptr;
    // childAt returns the deepest visible child at the point; when none is there, the windowed
    // widget takes the event itself.
    QWidget* hit = top->childAt(x, y);
    if (!hit) hit = top;
    // The point is mapped from the windowed widget into the hit child's own coordinates.
    at = hit->mapFrom(top, QPoint(x, y));
    return hit;
}

QWidget* keyboardWidget() {
    // The order of choice: the application's focus widget, then the active window's focus widget,
    // then the active window; nullptr when no window is active.
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* window = QApplication::activeWindow()) return window->focusWidget() ? window->focusWidget() : window;
    return nullptr;
}

// A key goes to whichever widget has the keyboard when it arrives, as typing does.
void postKeyToFocus(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The target is chosen when the timer fires, not when the key is queued, so keys queued after
    // a click that moves focus reach the newly focused widget.
    QTimer::singleShot(0, qApp, [key, modifiers, text] {
        QWidget* target = keyboardWidget();
        if (!target) return;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QSpontaneKeyEvent::setSpontaneous(&event);
            // A press can close or destroy the target, so the guard is checked again before the
            // release is delivered.
            QPointer<QWidget> guard(target);
            if (!guard) return;
            qApp->notify(guard, &event);
        }
    });
}

// Null when no modal widget is active or when the modal widget is not a message box.
QMessageBox* openMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

}  // namespace

void click(TControl& control, int x, int y) {
    QPoint at;
    if (QWidget* target = widgetAt(control, x, y, at)) postClick(target, at);
}

// The centre of the client area: a control 100 by 40 is clicked at (50, 20).
void clickCenter(TControl& control) { click(control, control.Width() / 2, control.Height() / 2); }

void doubleClick(TControl& control, int x, int y) {
    QPoint at;
    QWidget* target = widgetAt(control, x, y, at);
    if (!target) return;
    postClick(target, at);
    // After a full click the toolkit expects a double-click event followed by a second release,
    // which is the order a real double click arrives in.
    postMouse(QEvent::MouseButtonDblClick, target, at, Qt::LeftButton, Qt::LeftButton);
    postMouse(QEvent::MouseButtonRelease, target, at, Qt::LeftButton, Qt::NoButton);
}

// 120 is one notch of angle delta: notches = -2 gives a delta of (0, -240), a turn towards the
// user.
void wheel(TControl& control, int x, int y, int notches) { wheelBy(control, x, y, QPoint(0, notches * 120)); }

void wheelBy(TControl& control, int x, int y, QPoint delta) {
    QPoint at;
    QWidget* target = widgetAt(control, x, y, at);
    if (!target) return;
    // No pixel delta is given, only an angle delta, and the direction is not inverted.
    deliverLater(target, std::make_shared<QWheelEvent>(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), delta,
                                                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void closeWindow(TForm& form) {
    form.HandleNeeded();
    // The guard covers a form destroyed before the timer fires; a widget without a platform window
    // is skipped.
    QPointer<QWidget> guard(widgetOf(form));
    // The window system's own road: the platform window is asked to close, as on the
    // message a window manager sends for its close button.
    QTimer::singleShot(0, qApp, [guard] {
        if (guard && guard->windowHandle()) guard->windowHandle()->close();
    });
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QString text;
    // Return, Enter, Escape, Backspace and Tab carry the control character they type; any other
    // key goes with an empty text.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape) text = QString(QChar(0x1b));
    else if (key == Qt::Key_Backspace) text = QString(QChar(0x08));
    else if (key == Qt::Key_Tab) text = QStringLiteral("\t");
    postKeyToFocus(key, modifiers, text);
}

void typeText(const QString& text) {
    for (const QChar ch : text) {
        // The toolkit's key codes for letters are the upper-case code points, so 'a' and 'A' both
        // give Qt::Key_A, with Shift added only for the upper-case one.
        int key = ch.toUpper().unicode();
        if (ch == '.') key = Qt::Key_Period;
        else if (ch == '-') key = Qt::Key_Minus;
        else if (ch == ' ') key = Qt::Key_Space;
        const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        postKeyToFocus(key, modifiers, QString(ch));
    }
}

TForm* activeModalForm() {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal widget that is open but not active gives nullptr as well.
    if (!modal || !modal->isActiveWindow()) return nullptr;
    // The program's windows are the application's forms; a native box or dialog is none.
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        auto* form = dynamic_cast<TForm*>(Application->Components(i));
        if (form && form->BackendData == modal) return form;
    }
    return nullptr;
}

bool idleIn(const TForm& mainForm) {
    const QWidget* w = widgetOf(mainForm);
    // Not idle while the main window is hidden or has no widget, or while any modal or popup
    // widget is active.
    if (!w || !w->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    // The program's own pop-ups stand beside the window manager.
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::none_of(tops.begin(), tops.end(), [](const QWidget* top) {
        // A visible tool window that bypasses the window manager is one of the program's own
        // pop-ups, so it also counts as not idle.
        return top->isVisible() && (top->windowFlags() & Qt::X11BypassWindowManagerHint) && top->windowType() == Qt::Tool;
    });
}

bool hasKeyboard(const TWinControl& control) {
    const QWidget* w = widgetOf(control);
    // Focus inside a window that is not active does not count as having the keyboard.
    return w && w->hasFocus() && w->isActiveWindow();
}

bool toolkitPopupOpen() { return QApplication::activePopupWidget() != nullptr; }

QString messageBoxText() {
    const QMessageBox* box = openMessageBox();
    return box ? box->text() : QString();
}

bool clickMessageBoxButton(TMsgDlgBtn button) {
    QMessageBox* box = openMessageBox();
    if (!box) return false;
    // A TMsgDlgBtn with no case below stays NoButton, for which the box has no button, so the call
    // returns false.
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
    switch (button) {
    case mbYes: standard = QMessageBox::Yes; break;
    case mbNo: standard = QMessageBox::No; break;
    case mbOK: standard = QMessageBox::Ok; break;
    case mbCancel: standard = QMessageBox::Cancel; break;
    case mbAbort: standard = QMessageBox::Abort; break;
    case mbRetry: standard = QMessageBox::Retry; break;
    case mbIgnore: standard = QMessageBox::Ignore; break;
    }
    // button returns null when the box does not show that standard button.
    QAbstractButton* widget = box->button(standard);
    if (!widget) return false;
    postClick(widget, widget->rect().center());
    return true;
}

namespace {
// What the display shows of a rectangle of the widget, at its place on the widget's screen.
QImage grabFromScreen(const QWidget* widget, QPoint at, QSize size) {
    QScreen* screen = widget->screen();
    if (!screen) return {};
    // grabWindow with window 0 takes screen coordinates relative to that screen, so the screen's
    // origin is subtracted: a point at global x 2000 on a screen that starts at x 1920 is read at
    // x 80.
    const QPoint global = widget->mapToGlobal(at) - screen->geometry().topLeft();
    return screen->grabWindow(0, global.x(), global.y(), size.width(), size.height()).toImage();
}
}  // namespace

QImage screenshot(const TWinControl& control) {
    const QWidget* w = widgetOf(control);
    // A widget that is hidden or missing gives a null image, so screenColors returns width 0 and
    // no colours.
    if (!w || !w->isVisible()) return {};
    return grabFromScreen(w, QPoint(0, 0), w->size());
}

std::vector<TColor> screenColors(const TWinControl& control, int& width) {
    const QImage shot = screenshot(control);
    width = shot.width();
    std::vector<TColor> colors;
    colors.reserve(size_t(shot.width()) * size_t(std::max(0, shot.height())));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            // Alpha is dropped; only red, green and blue go into each colour, row by row from the
            // top.
            colors.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
        }
    return colors;
}

bool inputDue() {
    // One timestamp shared by every caller; it starts at 0, so the first call is always due. Calls
    // at t, t + 300 ms and t + 600 ms give true, false and true.
    static qint64 last = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - last < 500) return false;
    last = now;
    return true;
}

void startWalk(StepRunner& steps, unsigned timeoutMs, std::function<void()> report) {
    // The clock is held by a shared pointer because the step callback is copied and every copy
    // must read the same start time.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    steps.onStep = [clock](const QString& what) {
        std::printf("%6lld ms  %s\n", clock->elapsed(), qPrintable(what));
        std::fflush(stdout);
    };
    // Nothing is done when a step becomes ready; the timeout callback reports and then ends the
    // process.
    steps.start(
        timeoutMs, [] {},
        [report = std::move(report)](const QString& step) {
            if (report) report();
            // _Exit does not flush stdio buffers, so stdout and stderr are flushed by hand, stdout
            // first so that the report comes before the failure line.
            std::fflush(stdout);
            std::fprintf(stderr, "FAILED: never ready: %s (%s)\n", qPrintable(step), qPrintable(describeScreen()));
            std::fflush(stderr);
            std::_Exit(1);
        });
}

QString describeScreen() {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    // Each title is "none" when there is no such window.
    QString text = QStringLiteral("active window: %1; modal: %2").arg(active ? active->windowTitle() : "none", modal ? modal->windowTitle() : "none");
    if (const QString box = messageBoxText(); !box.isEmpty()) text += QStringLiteral("; message box: ") + box;
    return text;
}

QImage screenPicture(TControl& control, const TRect& r) {
    // The rectangle's corner is moved into the windowed parent, while its size is taken unchanged
    // from the rectangle.
    int x = r.Left, y = r.Top;
    const QWidget* widget = windowedWidget(control, x, y);
    return widget ? grabFromScreen(widget, QPoint(x, y), QSize(r.Width(), r.Height())) : QImage();
}

TColor screenColor(TControl& control, TPoint at) {
    // A rectangle one pixel wide and high at the point; a null picture (control not shown or no
    // screen) gives clNone.
    const QImage picture = screenPicture(control, {at.X, at.Y, at.X + 1, at.Y + 1});
    if (picture.isNull()) return clNone;
    const QRgb p = picture.pixel(0, 0);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

TRect treeNodeRect(TTreeView& tree, const TTreeNode& node) {
    auto* view = dynamic_cast<QTreeWidget*>(widgetOf(tree));
    if (!view) return {};
    // Each item carries its node's address in column 0 under Qt::UserRole, so the node is found by
    // comparing those addresses.
    const auto wanted = reinterpret_cast<quintptr>(&node);
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).value<quintptr>() != wanted) continue;
        const QRect r = view->visualItemRect(*it);
        // The rectangle is empty for an item under a collapsed parent, and it lies outside the
        // viewport for an item scrolled away; both give an empty result.
        if (r.isEmpty() || !view->viewport()->rect().intersects(r)) return {};
        // visualItemRect is in viewport coordinates; mapping to the view adds the frame and header
        // offset to reach the control's client coordinates.
        const QPoint topLeft = view->viewport()->mapTo(view, r.topLeft());
        return Bounds(topLeft.x(), topLeft.y(), r.width(), r.height());
    }
    return {};
}

}  // namespace robot
