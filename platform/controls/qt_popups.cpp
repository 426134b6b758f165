#include "platform/controls/qt_popups.h"

#include "platform/controls/activation.h"
#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/x_press_watch.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <mutex>
#include <utility>

namespace {

constexpr const char* controlProperty = "lwControl";

QtMessageHandler previousMessageHandler = nullptr;

// The toolkit asks the window of a field that takes the focus to take the keyboard, a pop-up's
// too, and warns at each refusal; the pop-up refuses on purpose.
void withoutPopupActivationWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("requestActivate() called for")) &&
        message.contains(QLatin1String("WindowDoesNotAcceptFocus")))
        return;
    if (previousMessageHandler) previousMessageHandler(type, context, message);
}

}  // namespace

void TagNativeWidget(QWidget& widget, TWinControl& control) {
    widget.setProperty(controlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&control)));
}

TWinControl* ControlOfNativeWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant tag = widget->property(controlProperty);
        if (tag.isValid()) return reinterpret_cast<TWinControl*>(tag.value<quintptr>());
    }
    return nullptr;
}

void ActivateProgramWindow(QWidget& window) {
    QWindow* keyboard = QGuiApplication::focusWindow();
    const bool takesNoKeyboard = window.windowFlags() & Qt::WindowDoesNotAcceptFocus;
    // A window that has the keyboard already, or a pop-up whose keys come through the window
    // that has it, becomes active inside the program: the window system has nothing to do.
    if (keyboard && (takesNoKeyboard || keyboard == window.windowHandle())) {
        if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
        return;
    }
    if (!takesNoKeyboard) window.activateWindow();
}

QtPopups::QtPopups() : displayPresses_(std::make_unique<XPressWatch>([this] { pressedOnDisplay(); })) {
    qApp->installEventFilter(this);
    static std::once_flag quiet;
    std::call_once(quiet, [] { previousMessageHandler = qInstallMessageHandler(withoutPopupActivationWarnings); });
    // Alt+Tab, a click in another program: what the program showed popped up goes.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) closeAll(nullptr, nullptr, nullptr);
    });
}

QtPopups::~QtPopups() = default;

void QtPopups::Show(TWinControl& control, QWidget& widget) {
    const bool shadow = control.WindowParams().ClassStyle & CS_DROPSHADOW;
    // No pop-up takes the desktop's keyboard: it stays with the window the pop-up stands by, so
    // the window manager still knows the window the user works in and Alt+Tab goes on from
    // there. A form in the pop-up becomes the program's active window and gets the keys typed
    // (its own and its fields'); a list leaves them with the control it drops from.
    const bool activates = dynamic_cast<TForm*>(&control) != nullptr;
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus;
    if (!shadow) flags |= Qt::NoDropShadowWindowHint;
    widget.setWindowFlags(flags);
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
    widget.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    // Standing by the window the user works in, a modal one too, the pop-up takes input.
    // A click opens it in the window clicked, which may not have the activation yet.
    QWidget* owner = clicked_ && clicked_->isVisible() && !isOpen(*clicked_) ? clicked_.data() : QApplication::activeWindow();
    if (!owner && lastPressed_ && lastPressed_->isVisible()) owner = lastPressed_;
    if (owner == &widget) owner = nullptr;
    widget.winId();
    if (owner && widget.windowHandle()) widget.windowHandle()->setTransientParent(owner->windowHandle());
    std::erase_if(open_, [&](const auto& p) { return !p.first || p.first == &widget; });
    open_.emplace_back(&widget, owner);
    widget.show();
    if (!activates) return;
    widget.raise();
    if (owner && QApplication::activeWindow() != owner) {
        waitingPopup_ = &widget;
        waitingFor_ = owner;
        QTimer::singleShot(300, this, [this] { activateWaiting(); });
        return;
    }
    ActivateProgramWindow(widget);
}

void QtPopups::activateWaiting() {
    const QPointer<QWidget> popup = std::exchange(waitingPopup_, nullptr);
    waitingFor_ = nullptr;
    if (popup && popup->isVisible() && isOpen(*popup)) ActivateProgramWindow(*popup);
}

void QtPopups::Hide(QWidget& widget) {
    QPointer<QWidget> owner;
    for (const auto& [popup, by] : open_)
        if (popup == &widget) owner = by;
    std::erase_if(open_, [&](const auto& p) { return !p.first || p.first == &widget; });
    if (sizing_ == &widget) sizing_ = nullptr;
    if (waitingPopup_ == &widget) waitingPopup_ = waitingFor_ = nullptr;
    widget.hide();
    // A pop-up form that was active (hidden already, maybe, as its form went) hands the
    // activation back to the window it stood by, a pop-up form too, while the program keeps the
    // keyboard.
    if (const QWidget* active = QApplication::activeWindow(); active && active != &widget) return;
    if (owner && owner->isVisible() && (isOpen(*owner) || owner->windowHandle() == QGuiApplication::focusWindow()))
        ActivateProgramWindow(*owner);
    else
        settleActivation();
}

void QtPopups::settleActivation() {
    QWindow* keyboard = QGuiApplication::focusWindow();
    if (const QWidget* active = QApplication::activeWindow(); !keyboard || (active && active->isVisible())) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowHandle() == keyboard && window->isVisible()) {
            QApplication::setActiveWindow(window);
            return;
        }
}

bool QtPopups::activationKeptByPopup(QObject* watched) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    for (const auto& [popup, owner] : open_) {
        TWinControl* form = popup && popup->isVisible() ? ControlOfNativeWidget(popup) : nullptr;
        if (owner != window || !form || ActiveWindow() != form) continue;
        QTimer::singleShot(0, this, [this, kept = popup] {
            if (kept && kept->isVisible() && isOpen(*kept)) ActivateProgramWindow(*kept);
        });
        return true;
    }
    return false;
}

void QtPopups::toolkitWindowActivated(QObject* watched) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || window->windowType() == Qt::Popup || ControlOfNativeWidget(window)) return;
    closeAll(nullptr, nullptr, nullptr);
}

bool QtPopups::typedIntoActivePopup(QObject* watched, QEvent* event) {
    QWidget* popup = QApplication::activeWindow();
    if (!popup || !isOpen(*popup) || !popup->windowHandle()) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // Taken where the window system hands it in, before it reaches a widget: the form's
        // window passes it on to its focused control, and on up to the form.
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window == popup->windowHandle()) return false;
        QCoreApplication::sendEvent(popup->windowHandle(), event);
        return true;
    }
    default: {
        // Typed text and what the input method asks of the field: sent straight to the widget
        // that had the focus in the window with the keyboard.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() == popup) return false;
        QCoreApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, event);
        return true;
    }
    }
}

bool QtPopups::isOpen(const QWidget& widget) const {
    return std::any_of(open_.begin(), open_.end(), [&](const auto& p) { return p.first == &widget; });
}

bool QtPopups::BeginSizing(QWidget& widget) {
    if (!isOpen(widget) || !(QApplication::mouseButtons() & Qt::LeftButton)) return false;
    sizing_ = &widget;
    sizingFrom_ = QCursor::pos();
    sizingSize_ = widget.size();
    return true;
}

bool QtPopups::sizingEvent(QEvent* event) {
    if (!sizing_) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::LeftButton) sizing_ = nullptr;
        return false;
    }
    if (event->type() != QEvent::MouseMove) return false;
    TWinControl* control = ControlOfNativeWidget(sizing_);
    if (!control) return false;
    const QPoint moved = mouse->globalPosition().toPoint() - sizingFrom_;
    control->SetBounds(control->Left(), control->Top(), std::max(1, sizingSize_.width() + moved.x()),
                       std::max(1, sizingSize_.height() + moved.y()));
    DeliverMessage(*control, WM_SIZING, 8 /* the bottom-right corner */, 0);
    return true;
}

bool QtPopups::closeAll(const QWidget* pressedIn, TWinControl* activated, TControl* pressedControl) {
    bool swallow = false;
    // A press in a pop-up closes only those opened after it (a list dropped from a control in it).
    // A pop-up freed while open is no such place.
    auto open = open_;
    if (const auto in = std::find_if(open.begin(), open.end(), [&](const auto& p) { return pressedIn && p.first == pressedIn; });
        in != open.end())
        open.erase(open.begin(), in + 1);
    for (const auto& [popup, owner] : open) swallow |= close(popup, activated, pressedControl);
    return swallow;
}

bool QtPopups::close(const QPointer<QWidget>& popup, TWinControl* activated, TControl* pressedControl) {
    if (!popup || !popup->isVisible()) return false;
    TWinControl* control = ControlOfNativeWidget(popup);
    if (!control) return false;
    // A pop-up form goes as it loses the activation, as its own handling says.
    if (ActiveWindow() == control) ActivateWindow(activated);
    if (!popup || !popup->isVisible()) return false;
    return DeliverMessage(*control, WM_CLOSE, 0, reinterpret_cast<intptr_t>(pressedControl)) != 0;
}

void QtPopups::ownerHidden(const QWidget& window) {
    // The window the pop-up stood by has gone (closed by a key, by code, by the window manager):
    // nothing of it stays on the screen.
    const auto open = open_;
    for (const auto& [popup, owner] : open)
        if (owner == &window) close(popup, nullptr, nullptr);
}

void QtPopups::pressedOnDisplay() {
    // A press in a window of the program reaches it as its own event and is handled there.
    if (open_.empty() || QApplication::topLevelAt(QCursor::pos())) return;
    closeAll(nullptr, nullptr, nullptr);
}

bool QtPopups::pressed(QWidget& target, const QPoint& global) {
    QWidget* window = target.window();
    if (isOpen(*window) && &target == window) {
        // The pop-up's own corner may size it; its hit test says where.
        if (TWinControl* control = ControlOfNativeWidget(window);
            control && control->Perform(WM_NCHITTEST, 0, MakeLParam(global.x(), global.y())) == HTBOTTOMRIGHT)
            return BeginSizing(*window);
    }
    if (std::none_of(open_.begin(), open_.end(), [&](const auto& p) { return p.first && p.first != window && p.first->isVisible(); }))
        return false;
    const QPointer<QWidget> alive(&target);
    TWinControl* pressedControl = ControlOfNativeWidget(&target);
    TWinControl* top = TopLevelWindow(pressedControl);
    const bool swallow = closeAll(window, top, pressedControl);
    return swallow || !alive;
}

bool QtPopups::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
        return typedIntoActivePopup(watched, event);
    case QEvent::WindowActivate:
        // The window the pop-up form waited for: the activation passes on to the form, once
        // this activation is through.
        if (watched != waitingFor_ || !waitingPopup_) {
            toolkitWindowActivated(watched);
            return activationKeptByPopup(watched);
        }
        QTimer::singleShot(0, this, [this] { activateWaiting(); });
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target) lastPressed_ = clicked_ = target->window();
        if (!target || open_.empty()) return false;
        return pressed(*target, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    case QEvent::Hide:
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow() && !open_.empty()) {
            // A pop-up form freed while active leaves the program with no active window.
            if (isOpen(*window)) QTimer::singleShot(0, this, [this] { settleActivation(); });
            ownerHidden(*window);
        }
        return false;
    case QEvent::MouseButtonRelease:
        // The click is over once its release has been handled.
        if (clicked_) QTimer::singleShot(0, this, [this] { clicked_ = nullptr; });
        return qobject_cast<QWidget*>(watched) && sizingEvent(event);
    case QEvent::MouseMove:
        return qobject_cast<QWidget*>(watched) && sizingEvent(event);
    default:
        return false;
    }
}
