#include "platform/controls/qt_backend.h"

#include "platform/controls/cursors.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/controls/qt_backend_events.h"
#include "platform/controls/qt_backend_widgets.h"
#include "platform/controls/qt_popups.h"
#include "platform/controls/x_key_repeat.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/clock.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

// The program's side of each windowed control: the native widget made, shown, moved and kept
// up with the control, and the backend's services (modal windows, boxes, dialogs, the pump of
// posted messages and timers). The widgets' input is in qt_backend_events.cpp, the toolkit's
// own widgets in qt_backend_widgets.cpp.

namespace {

Qt::CursorShape cursorShape(TCursor c) {
    switch (c) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    default: return Qt::ArrowCursor;
    }
}

// The window that was active before a modal window or box opened gets the keyboard back when
// it closes, as the owner of a modal window does on other platforms, also with no window
// manager to hand it on.
void ReactivateWindow(const QPointer<QWidget>& window) {
    if (window && window->isVisible() && QApplication::activeWindow() != window) ActivateProgramWindow(*window);
}

// Gives the keyboard back to the window active at its making when it goes.
class KeyboardGivenBack {
public:
    KeyboardGivenBack() : owner_(QApplication::activeWindow()) {}
    ~KeyboardGivenBack() { ReactivateWindow(owner_); }

private:
    QPointer<QWidget> owner_;
};

// A widget that goes (or is disabled) while it holds the keyboard lets it go first: the toolkit would hand it
// along its own chain to the window's next field, whose control would enter and leave although
// the user never went there. The program moves the focus itself (a closing cell editor gives it
// to its grid).
void keepFocusFromToolkitChain(QWidget& going) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == &going || going.isAncestorOf(focused))) focused->clearFocus();
}

// Controls whose native widget takes the user's input itself.
bool hasNativeWidget(const TWinControl& control) {
    return control.NativeKind() != nkCustom;
}

QString dialogCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return QCoreApplication::applicationName();
    }
}

// "Text (*.a)|*.a|All|*.*" becomes Qt's "Text (*.a);;All (*.*)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        text.remove(QRegularExpression("\\s*\\([^()]*\\)\\s*$"));
        out << QString("%1 (%2)").arg(text, patterns);
    }
    return out.join(";;");
}

// A window that lets the mouse through: the window system is told so once the window shows.
// Given only with the flags before the native window exists, the X server still delivered the
// clicks to it, so a tool tip over a grid swallowed the click meant for the cell beneath.
void passInputThrough(QWidget* w) {
    if (!w->isWindow() || !(w->windowFlags() & Qt::WindowTransparentForInput)) return;
    QWindow* handle = w->windowHandle();
    if (!handle) return;
    handle->setFlag(Qt::WindowTransparentForInput, false);
    handle->setFlag(Qt::WindowTransparentForInput, true);
}

// The control's native widget shows the change, when it is one of the toolkit's own.
void showChange(const TWinControl& control, NativeChange change) {
    if (NativeMirror* mirror = MirrorOf(control)) mirror->Sync(change);
}

}  // namespace

QtBackend::QtBackend() = default;
QtBackend::~QtBackend() {
    // Nothing may reach the services that go with the backend.
    if (ThemeService() == &themes_) SetThemeService(nullptr);
    if (LayeredWindows() == &layeredWindows_) SetLayeredWindows(nullptr);
}

void QtBackend::Install() {
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        TMessageLoop::Instance().RunDueTimers(Clock().NowMs());
        drain();
        TimersChanged();
    });
    SetWindowBackend(this);
    SetModalDriver(this);
    SetThemeService(&themes_);
    SetLayeredWindows(&layeredWindows_);
    TMessageLoop::Instance().SetPump(this);
    // From the start: a pop-up may open from the first press it has to know of.
    if (!popups_) popups_ = std::make_unique<QtPopups>();
    // After the pop-ups: they close before the focused control hears the keyboard went.
    WatchKeyboardLeavingProgram(*timer_);
    RepeatHeldKeysByPressesOnly();
}

void QtBackend::Uninstall() {
    popups_.reset();
    TMessageLoop::Instance().SetPump(nullptr);
    SetLayeredWindows(nullptr);
    SetThemeService(nullptr);
    SetModalDriver(nullptr);
    SetWindowBackend(nullptr);
    timer_.reset();
}

void QtBackend::CreateHandle(TWinControl& control) {
    QWidget* parent = control.Parent() ? WidgetOf(*control.Parent()) : nullptr;
    QWidget* w = MakeNativeWidget(control, parent);
    if (!w) w = new NativeWindow(control, parent);
    control.BackendData = w;
    TagNativeWidget(*w, control);
    if (hasNativeWidget(control)) w->setFont(ToQFont(control.Font()));
    ItemsChanged(control);
    CheckedChanged(control);
    HintChanged(control);
    // A form placed in another window is a part of it, as any control there.
    if (auto* form = dynamic_cast<TForm*>(&control); form && !control.Parent()) {
        Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (form->BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (form->BorderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
        if (form->BorderStyle == bsDialog) flags |= Qt::Dialog;
        w->setWindowFlags(flags);
        if (form->BorderStyle != bsSizeable && form->BorderStyle != bsSizeToolWin)
            w->setFixedSize(form->Width(), form->Height());
    }
    const TCreateParams params = control.WindowParams();
    if (params.Style & WS_POPUP) {
        Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        if (params.ExStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
        // A tool tip: the mouse goes through it, so the window beneath keeps its hover and leave
        // and gets the click. The window system must be told: the attribute below only keeps
        // the toolkit from handling what still lands in the tip.
        if (params.ExStyle & WS_EX_TRANSPARENT)
            flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput;
        w->setWindowFlags(flags);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, (params.ExStyle & WS_EX_TRANSPARENT) != 0);
    }
    if (!(params.Style & WS_POPUP)) StyleChanged(control);
    EnabledChanged(control);
    BiDiModeChanged(control);
    DropTargetChanged(control);
    RegionChanged(control);
    TextChanged(control);
    BoundsChanged(control);
    CursorChanged(control);
    if (control.Parent()) w->setVisible(control.Visible());
}

void QtBackend::DestroyHandle(TWinControl& control) {
    ForgetWheelTarget(control);
    if (QWidget* w = WidgetOf(control)) keepFocusFromToolkitChain(*w);
    if (auto* form = dynamic_cast<TForm*>(&control)) owners_.erase(form);
    delete WidgetOf(control);
    control.BackendData = nullptr;
}

void QtBackend::BoundsChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        if (form->BorderStyle != bsSizeable && form->BorderStyle != bsSizeToolWin)
            w->setFixedSize(control.Width(), control.Height());
        else
            w->resize(control.Width(), control.Height());
        if (form->Position == poScreenCenter || form->Position == poMainFormCenter) {
            // Centred when it opens; afterwards the user's place stays.
            if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !w->isVisible()) {
                const QRect area = screen->availableGeometry();
                w->move(area.center() - QPoint(control.Width() / 2, control.Height() / 2));
            }
        } else if (auto* native = dynamic_cast<NativeWindow*>(w); !native || !native->syncing) {
            w->move(control.Left(), control.Top());
        }
        return;
    }
    w->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
}

void QtBackend::VisibleChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    auto* form = dynamic_cast<TForm*>(&control);
    if (!form || !w->isWindow()) {
        if (!control.Visible()) keepFocusFromToolkitChain(*w);
        w->setVisible(control.Visible());
        if (control.Visible()) passInputThrough(w);
        return;
    }
    if (control.Visible()) {
        // Qt takes a window's modality only when it is shown: set later, it blocks nothing.
        if (form->InModal() && !w->isVisible()) {
            owners_[form] = QApplication::activeWindow();
            w->setWindowModality(Qt::ApplicationModal);
        } else if (QWidget* modal = QApplication::activeModalWidget();
                   modal && modal != w && !w->isVisible() && !(form->WindowParams().Style & WS_POPUP)) {
            // Shown while a modal form runs (a cell editor's own form), the window belongs to
            // that run: the modal form blocks only the windows there before it.
            w->winId();
            if (modal->windowHandle()) w->windowHandle()->setTransientParent(modal->windowHandle());
        }
        w->setVisible(true);
        passInputThrough(w);
        // A window the program shows becomes the active one, with no window manager to give
        // it the keyboard too; a pop-up stays beside the window that has it.
        if (!(form->WindowParams().Style & WS_POPUP) && form->Enabled()) ActivateProgramWindow(*w);
        return;
    }
    // Hidden under the mouse, a window hears no leave: its controls lose the mouse with it, or
    // a button would show itself lit when the window opens again.
    QList<QWidget*> underMouse = w->findChildren<QWidget*>();
    underMouse.prepend(w);
    for (QWidget* widget : underMouse) {
        if (!widget->underMouse()) continue;
        widget->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
    w->setVisible(false);
    if (w->windowModality() != Qt::NonModal) w->setWindowModality(Qt::NonModal);
    if (auto owner = owners_.find(form); owner != owners_.end()) {
        ReactivateWindow(owner->second);
        owners_.erase(owner);
    }
}

void QtBackend::TextChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    if (w->isWindow()) w->setWindowTitle(control.Caption());
    showChange(control, NativeChange::Text);
}

void QtBackend::HintChanged(TWinControl& control) {
    // Custom windows look the hint up when Qt asks for a tool tip.
    QWidget* w = WidgetOf(control);
    if (w && hasNativeWidget(control)) w->setToolTip(control.HintShown() ? control.Hint() : QString());
}

void QtBackend::ItemsChanged(TWinControl& control) { showChange(control, NativeChange::Items); }

void QtBackend::CheckedChanged(TWinControl& control) { showChange(control, NativeChange::Checked); }

void QtBackend::SelectionChanged(TWinControl& control) { showChange(control, NativeChange::Selection); }

void QtBackend::ReplaceSelection(TWinControl& control, const QString& text) {
    if (NativeMirror* mirror = MirrorOf(control)) mirror->ReplaceSelection(text);
}

bool QtBackend::ScreenOrigin(const TWinControl& control, TPoint& origin) {
    const QWidget* w = WidgetOf(control);
    if (!w || !w->isWindow()) return false;
    const QPoint g = w->mapToGlobal(QPoint(0, 0));
    origin = {g.x(), g.y()};
    return true;
}

int QtBackend::SystemMetric(int Index) {
    switch (Index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    default: return TWindowBackend::SystemMetric(Index);
    }
}

bool QtBackend::NativeTextInput(const TWinControl& control) {
    // The check box's toolkit box only shows the state the control gives it.
    return hasNativeWidget(control) && control.NativeKind() != nkCheckBox;
}

void QtBackend::Beep() { QApplication::beep(); }

void QtBackend::PopupChanged(TWinControl& control, bool shown) {
    QWidget* w = WidgetOf(control);
    if (!w || !w->isWindow()) return;
    if (!popups_) popups_ = std::make_unique<QtPopups>();
    // The shadow is asked for again at every showing: the pop-up may have changed its mind.
    if (shown) popups_->Show(control, *w);
    else popups_->Hide(*w);
}

void QtBackend::DropTargetChanged(TWinControl& control) {
    if (QWidget* w = WidgetOf(control)) w->setAcceptDrops(RegisteredDropTarget(control) != nullptr);
}

void QtBackend::BeginUserSizing(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (w && popups_ && popups_->BeginSizing(*w)) return;
    if (w && w->isWindow() && w->windowHandle()) w->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

void QtBackend::EnabledChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    const bool enabled = control.Enabled() && !(control.WindowParams().Style & WS_DISABLED);
    if (!enabled) keepFocusFromToolkitChain(*w);
    w->setEnabled(enabled);
}

void QtBackend::BiDiModeChanged(TWinControl& control) {
    if (QWidget* w = WidgetOf(control))
        w->setLayoutDirection(control.UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
}

void QtBackend::RegionChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    const std::vector<TPoint>& region = control.WindowRegion();
    if (region.empty()) {
        w->clearMask();
        return;
    }
    QPolygon polygon;
    for (const TPoint& p : region) polygon << QPoint(p.X, p.Y);
    w->setMask(QRegion(polygon, Qt::WindingFill));
}

void QtBackend::StyleChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    w->setAttribute(Qt::WA_TransparentForMouseEvents, (control.ExStyle() & WS_EX_TRANSPARENT) != 0);
}

void QtBackend::CursorChanged(TWinControl& control) {
    QWidget* w = WidgetOf(control);
    if (!w) return;
    if (const TRegisteredCursor* own = FindRegisteredCursor(control.Cursor())) {
        const TBitmap& picture = own->Picture;
        QPixmap pixmap = QPixmap::fromImage(picture.Image());
        if (picture.TransparentColor != clNone) {
            const TColor key = ColorToRGB(picture.TransparentColor);
            const QColor see(GetRValue(key), GetGValue(key), GetBValue(key));
            pixmap.setMask(pixmap.createMaskFromColor(see, Qt::MaskInColor));
        }
        w->setCursor(QCursor(pixmap, own->HotSpot.X, own->HotSpot.Y));
        return;
    }
    w->setCursor(cursorShape(control.Cursor()));
}

void QtBackend::Invalidate(TWinControl& control, const TRect& r) {
    if (QWidget* w = WidgetOf(control)) w->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void QtBackend::SetFocus(TWinControl& control) {
    if (QWidget* w = WidgetOf(control)) w->setFocus();
}

// The services: modal windows, boxes and dialogs, and the pump.

void QtBackend::RunModal(TForm& form) {
    QWidget* w = WidgetOf(form);
    if (!w) {
        form.SetModalResult(mrCancel);
        return;
    }
    // The form was made modal when it was shown; it stays so until it is hidden.
    w->show();
    w->raise();
    w->activateWindow();
    QEventLoop loop;
    modalLoops_[&form] = &loop;
    if (form.ModalResult() == mrNone) loop.exec();
    modalLoops_.erase(&form);
}

void QtBackend::EndModal(TForm& form) {
    auto it = modalLoops_.find(&form);
    if (it != modalLoops_.end()) it->second->quit();
}

TModalResult QtBackend::MessageBox(const TMessageBoxRequest& request) {
    const KeyboardGivenBack giveBack;
    QMessageBox box;
    box.setWindowTitle(request.Caption.isEmpty() ? dialogCaption(request.Type) : request.Caption);
    // A message may hold data (a file named "<i>plant.xml"): the toolkit must not take it for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.Text);
    switch (request.Type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: break;
    }
    const std::pair<TMsgDlgBtn, std::pair<QMessageBox::StandardButton, TModalResult>> map[] = {
        {mbYes, {QMessageBox::Yes, mrYes}},       {mbNo, {QMessageBox::No, mrNo}},
        {mbOK, {QMessageBox::Ok, mrOk}},          {mbCancel, {QMessageBox::Cancel, mrCancel}},
        {mbAbort, {QMessageBox::Abort, mrAbort}}, {mbRetry, {QMessageBox::Retry, mrRetry}},
        {mbIgnore, {QMessageBox::Ignore, mrIgnore}},
    };
    QMessageBox::StandardButtons buttons;
    for (const auto& [flag, pair] : map)
        if (request.Buttons & flag) buttons |= pair.first;
    box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
    for (const auto& [flag, pair] : map)
        if (request.DefaultButton == flag && (request.Buttons & flag)) box.setDefaultButton(pair.first);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [flag, pair] : map)
        if (pair.first == chosen) return pair.second;
    return mrCancel;
}

bool QtBackend::FileDialog(TFileDialogRequest& request) {
    const KeyboardGivenBack giveBack;
    QString start = request.InitialDir;
    if (!request.FileName.isEmpty()) start += "/" + request.FileName;
    const QString filter = qtFilter(request.Filter);
    // A save dialog never asks before replacing a file: its caller asks, about the name with
    // the default extension added, and a second question would ask the user twice.
    const QString chosen = request.Save ? QFileDialog::getSaveFileName(nullptr, request.Title, start, filter, nullptr,
                                                                       QFileDialog::DontConfirmOverwrite)
                                        : QFileDialog::getOpenFileName(nullptr, request.Title, start, filter);
    if (chosen.isEmpty()) return false;
    request.FileName = chosen;
    return true;
}

int QtBackend::PopupMenu(const TPopupMenuRequest& request) {
    QMenu menu;
    for (const QString& item : request.Items) menu.addAction(item);
    if (request.RightAligned) menu.setLayoutDirection(Qt::RightToLeft);
    // The menu's own right-to-left placement follows the pointer, not the point: place it here.
    const int left = request.RightAligned ? request.X - menu.sizeHint().width() + 1 : request.X;
    const QAction* chosen = menu.exec(QPoint(left, request.Y));
    return chosen ? static_cast<int>(menu.actions().indexOf(const_cast<QAction*>(chosen))) + 1 : 0;
}

void QtBackend::Wake() {
    if (wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(qApp, [this] { drain(); }, Qt::QueuedConnection);
}

void QtBackend::drain() {
    wakePending_ = false;
    while (TMessageLoop::Instance().ProcessPosted() > 0) {
    }
}

void QtBackend::TimersChanged() {
    if (!timer_) return;
    const auto next = TMessageLoop::Instance().NextTimerDue();
    if (!next) {
        timer_->stop();
        return;
    }
    const uint64_t now = Clock().NowMs();
    const int wait = *next > now ? static_cast<int>(std::min<uint64_t>(*next - now, 1u << 30)) : 0;
    // Called from the GUI thread only: SetTimer, KillTimer and the timer's own tick.
    timer_->start(wait);
}
