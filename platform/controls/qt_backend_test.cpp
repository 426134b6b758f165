#include "platform/controls/activation.h"
#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup.h"
#include "platform/controls/qt_backend.h"
#include "platform/controls/qt_backend_events.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/tree_view.h"
#include "platform/core/exception.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QWindow>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "platform/testkit/placed_control.h"
#include "platform/testkit/testkit.h"

namespace {

// The native widgets behind the controls, made but never shown.
class QtBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowBackend(&backend);
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 300, 200);
    }
    void TearDown() override {
        delete form;
        SetWindowBackend(nullptr);
    }
    template <typename W>
    static W* native(TWinControl& control) {
        return dynamic_cast<W*>(static_cast<QObject*>(static_cast<QWidget*>(control.BackendData)));
    }
    static void typeNatively(QWidget* widget, const QString& text) {
        for (QChar ch : text) {
            const int key = ch == '\r' ? int(Qt::Key_Return) : ch == '.' ? int(Qt::Key_Period) : int(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch == '\r' ? QString("\r") : QString(ch));
            QApplication::sendEvent(widget, &press);
        }
    }

    // One event of the left button at a point of the widget, as the toolkit delivers it.
    static void leftButton(QWidget* widget, QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
    static void leftClick(QWidget* widget, QPoint at) {
        leftButton(widget, QEvent::MouseButtonPress, at);
        leftButton(widget, QEvent::MouseButtonRelease, at);
    }
    // The form shown as the active window, as the user works in it.
    void showActive() {
        form->Show();
        static_cast<QWidget*>(form->BackendData)->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form->BackendData);
    }

    // One wheel event of the toolkit (120 a notch; x positive to the left) at a point of the widget.
    static void turnWheel(QWidget* widget, QPoint delta, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &e);
        }
    }

    QtBackend backend;
    TForm* form = nullptr;
};

// A control that records the wheel messages it sees.
class WheelProbe : public TWinControl {
public:
    using TWinControl::TWinControl;
    void WndProc(TMessage& m) override {
        const int delta = static_cast<int16_t>(m.WParam >> 16);
        if (m.Msg == WM_MOUSEWHEEL) seen << QString("up/down %1").arg(delta);
        if (m.Msg == WM_MOUSEHWHEEL) seen << QString("sideways %1").arg(delta);
        TWinControl::WndProc(m);
    }
    QStringList seen;
};

TEST_F(QtBackendTest, AWindowMadeTransparentLetsTheMouseThroughBeforeAndAfterItsWidgetExists) {
    auto* made = new TRichEdit(form);
    made->SetParent(form);
    made->HandleNeeded();
    QWidget* widget = static_cast<QWidget*>(made->BackendData);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    made->SetExStyle(made->ExStyle() | WS_EX_TRANSPARENT);
    EXPECT_TRUE(made->ExStyle() & WS_EX_TRANSPARENT);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));

    auto* later = new TRichEdit(form);
    later->SetParent(form);
    later->SetExStyle(WS_EX_TRANSPARENT);
    later->HandleNeeded();
    EXPECT_TRUE(static_cast<QWidget*>(later->BackendData)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(QtBackendTest, ANativeEditTypesWhatTheControlLetsThroughAndShowsTextSetByCode) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->MaxLength = 5;
    edit->CharCase = ecLowerCase;
    edit->OnKeyPress = [](TObject*, QChar& key) {
        if (key == '.') key = QChar();
    };
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    form->HandleNeeded();
    QLineEdit* line = native<QLineEdit>(*edit);
    ASSERT_NE(line, nullptr);

    edit->SetText("Longer Than Five");
    EXPECT_EQ(line->text(), "Longer Than Five");
    EXPECT_EQ(changes, 1);
    typeNatively(line, "X");
    EXPECT_EQ(edit->Text(), "Longer Than Five");
    EXPECT_EQ(line->text(), "Longer Than Five");

    edit->SetText("");
    typeNatively(line, "A.bCdEfG");
    EXPECT_EQ(edit->Text(), "abcde");
    EXPECT_EQ(line->text(), "abcde");
    EXPECT_EQ(changes, 7);
}

TEST_F(QtBackendTest, AFieldTheFocusMovesToShowsItsTextSelectedSoTypingReplacesIt) {
    auto* first = new TEdit(form);
    first->SetParent(form);
    auto* next = new TEdit(form);
    next->SetParent(form);
    next->SetText("168");
    form->HandleNeeded();
    first->SetFocus();
    next->SetFocus();
    QLineEdit* line = native<QLineEdit>(*next);
    EXPECT_EQ(line->selectedText(), "168");
    typeNatively(line, "0");
    EXPECT_EQ(next->Text(), "0");
}

TEST_F(QtBackendTest, NativeChoicesReportTheUsersPicksOnlyAndFollowTheCode) {
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    auto* memo = new TRichEdit(form);
    memo->SetParent(form);
    QStringList events;
    box->OnClick = [&](TObject*) { events << QString("box %1").arg(box->Checked()); };
    memo->OnChange = [&](TObject*) { events << "memo"; };
    form->HandleNeeded();

    native<QCheckBox>(*box)->click();
    box->SetChecked(false);
    EXPECT_FALSE(native<QCheckBox>(*box)->isChecked());
    memo->SetText("line 1\nline 2");
    EXPECT_EQ(native<QTextEdit>(*memo)->toPlainText(), "line 1\nline 2");
    EXPECT_EQ(events, (QStringList{"box 1", "box 0", "memo"}));
    native<QTextEdit>(*memo)->moveCursor(QTextCursor::End);
    typeNatively(native<QTextEdit>(*memo), "\rx");
    EXPECT_EQ(memo->Text(), "line 1\nline 2\nx");
}

// The check box shows the colour its control has when it paints, also one its window took
// after the box was made: no band of the toolkit's own grey over a dialog's colour.
TEST_F(QtBackendTest, ACheckBoxPaintsTheColourItsControlHasNow) {
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 150, 17);
    box->SetCaption("Read Back");
    form->HandleNeeded();
    for (const TColor colour : {TColor(0xEDF7F8), TColor(clWhite)}) {
        form->SetColor(colour);
        const QImage shown = native<QWidget>(*box)->grab().toImage();
        const QColor at = shown.pixelColor(shown.width() - 2, 1);
        EXPECT_EQ(RGB(at.red(), at.green(), at.blue()), ColorToRGB(colour));
    }
}

// A message shows its text as written: a file named like markup is no markup.
TEST_F(QtBackendTest, AMessageBoxShowsItsTextAsWritten) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (box->textFormat() == Qt::PlainText) shown = box->text();
        box->done(QMessageBox::Ok);
    });
    TMessageBoxRequest request;
    request.Type = mtError;
    request.Text = "Cannot read <i>plant.xml</i> & R&D";
    backend.MessageBox(request);
    EXPECT_EQ(shown, request.Text);
}

TEST_F(QtBackendTest, ANativeRichFieldEditsTheControlsFormattedText) {
    auto* rich = new TRichEdit(form);
    rich->SetParent(form);
    form->HandleNeeded();
    rich->LoadRTF(R"({\rtf1{\fonttbl{\f0 Tahoma;}}\f0\fs16 plain {\b bold}})");
    auto* field = native<QTextEdit>(*rich);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->toPlainText(), "plain bold");
    field->moveCursor(QTextCursor::End);
    typeNatively(field, "x");
    EXPECT_EQ(rich->Text(), "plain boldx");
    EXPECT_TRUE(rich->SaveRTF().contains(R"(\b boldx)")) << rich->SaveRTF().toStdString();
    QTextCursor c = field->textCursor();
    c.setPosition(1);
    c.setPosition(4, QTextCursor::KeepAnchor);
    field->setTextCursor(c);
    EXPECT_EQ(rich->SelStart(), 1);
    EXPECT_EQ(rich->SelLength(), 3);
}

TEST_F(QtBackendTest, AListReportsAPickByTheKeysAsByTheMouseButNotTheCodesChanges) {
    auto* list = new TListBox(form);
    list->SetParent(form);
    QStringList picks;
    list->OnClick = [&](TObject*) { picks << list->Items().value(list->ItemIndex()); };
    form->HandleNeeded();
    list->SetItems({"Line 2", "Plant A", "Plant B"});
    list->SetItemIndex(0);
    auto* window = QtBackendTest::native<QWidget>(*list);
    ASSERT_NE(window, nullptr);

    for (int key : {int(Qt::Key_Down), int(Qt::Key_End), int(Qt::Key_Up)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
    }
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(picks, (QStringList{"Plant A", "Plant B", "Plant A"}));
    leftClick(window, {5, list->ItemHeight() / 2});
    EXPECT_EQ(picks.last(), "Line 2");
}

// A modal form blocks the other windows while it is open, and the window that was active
// before it gets the keyboard back when it closes.
TEST_F(QtBackendTest, AModalFormBlocksTheOtherWindowsAndGivesTheKeyboardBackWhenItCloses) {
    SetModalDriver(&backend);
    const struct Restore {
        ~Restore() { SetModalDriver(&driver()); }
    } restore;
    form->Show();
    auto* owner = static_cast<QWidget*>(form->BackendData);
    owner->activateWindow();
    for (int i = 0; i < 20 && !owner->isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(owner->isActiveWindow());

    TForm dialog(nullptr);
    dialog.SetBounds(20, 20, 200, 100);
    const QWidget* blocking = nullptr;
    QTimer::singleShot(0, [&] {
        blocking = QApplication::activeModalWidget();
        dialog.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(blocking, static_cast<QWidget*>(dialog.BackendData));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (int i = 0; i < 20 && !owner->isActiveWindow(); ++i) QApplication::processEvents();
    EXPECT_TRUE(owner->isActiveWindow());
}

// A window that counts the mouse leaving it.
class LeaveCounter : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int leaves = 0;
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_MOUSELEAVE) ++leaves;
        TCustomControl::WndProc(m);
    }
};

TEST_F(QtBackendTest, AWindowHiddenUnderTheMouseTellsItsControlsThatTheMouseLeft) {
    auto* button = new LeaveCounter(form);
    button->SetParent(form);
    auto* elsewhere = new LeaveCounter(form);
    elsewhere->SetParent(form);
    form->Show();
    auto* native = static_cast<QWidget*>(button->BackendData);
    native->setAttribute(Qt::WA_UnderMouse);  // as Qt marks it when the mouse enters
    form->Hide();
    EXPECT_EQ(button->leaves, 1);
    EXPECT_EQ(elsewhere->leaves, 0);
    EXPECT_FALSE(native->underMouse());
}

// Runs a call each time the widget gets an event of one type.
class EventRecorder : public QObject {
public:
    EventRecorder(QWidget& widget, QEvent::Type type, std::function<void()> seen) : type_(type), seen_(std::move(seen)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// A control that records its mouse button messages with the buttons their key flags hold.
class ButtonProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void WndProc(TMessage& m) override {
        if (m.Msg >= WM_LBUTTONDOWN && m.Msg <= WM_MBUTTONDBLCLK) seen.push_back({m.Msg, m.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)});
        TCustomControl::WndProc(m);
    }
    std::vector<std::pair<uint32_t, uintptr_t>> seen;
};

// The X server's buttons as the window sends them: each as itself, the back button as nothing,
// the key flags holding the buttons down once the event is through (not a released one), and the
// second press of a right or middle double click as a press where no double click is taken.
TEST_F(QtBackendTest, EachButtonArrivesAsItselfWithTheButtonsStillHeld) {
    auto* probe = new ButtonProbe(form);
    probe->SetParent(form);
    probe->SetBounds(10, 10, 50, 20);
    form->Show();
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        unsigned style;
        uint32_t msg;
        uintptr_t keys;
    };
    const unsigned takes = csDoubleClicks, refuses = 0;
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, takes, WM_LBUTTONDOWN, MK_LBUTTON},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, takes, WM_LBUTTONUP, 0},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, takes, WM_LBUTTONUP, MK_RBUTTON},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton | Qt::LeftButton, takes, WM_MBUTTONDOWN, MK_MBUTTON | MK_LBUTTON},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::LeftButton, takes, WM_MBUTTONUP, MK_LBUTTON},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, takes, WM_RBUTTONUP, 0},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, takes, WM_RBUTTONDBLCLK, MK_RBUTTON},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, refuses, WM_RBUTTONDOWN, MK_RBUTTON},
        {QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, takes, WM_MBUTTONDBLCLK, MK_MBUTTON},
        {QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, refuses, WM_MBUTTONDOWN, MK_MBUTTON},
        {QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton, takes, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("message %1, button %2").arg(c.msg, 0, 16).arg(int(c.button)).toStdString());
        probe->ControlStyle = (probe->ControlStyle & ~csDoubleClicks) | c.style;
        probe->seen.clear();
        QMouseEvent e(c.type, QPointF(5, 5), QPointF(15, 15), c.button, c.held, Qt::NoModifier);
        QApplication::sendEvent(static_cast<QWidget*>(probe->BackendData), &e);
        if (c.msg == 0) {
            EXPECT_TRUE(probe->seen.empty());
            continue;
        }
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_EQ(probe->seen[0].first, c.msg);
        EXPECT_EQ(probe->seen[0].second, c.keys);
    }
}

// A control may go away while it handles a move of the held mouse (its drop-down closing with
// it, say); the native window must not go on with the press after that.
TEST_F(QtBackendTest, AControlFreedByAMoveOfTheHeldMouseIsLeftAlone) {
    auto* button = new LeaveCounter(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 50, 20);
    form->Show();
    button->OnMouseMove = [&](TObject*, TShiftState, int, int) { delete button; };
    QMouseEvent off(QEvent::MouseMove, QPointF(80, 5), QPointF(90, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(static_cast<QWidget*>(button->BackendData), &off);
    EXPECT_EQ(form->ControlCount(), 0);
}

// A window that asks for the given styles.
class StyledWindow : public TCustomControl {
public:
    StyledWindow(TComponent* owner, TCreateParams params) : TCustomControl(owner), params_(params) {}

protected:
    void CreateParams(TCreateParams& p) override { p = params_; }

private:
    TCreateParams params_;
};

TEST_F(QtBackendTest, APopupIsABorderlessTopLevelWindowOwnedByItsParentsWindowAndPlacedOnTheScreen) {
    form->HandleNeeded();
    auto* popup = new StyledWindow(form, {WS_POPUP, 0});
    popup->SetVisible(false);
    popup->SetParent(form);
    popup->SetBounds(400, 150, 9, 11);
    auto* w = static_cast<QWidget*>(popup->BackendData);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), static_cast<QWidget*>(form->BackendData));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->geometry(), QRect(400, 150, 9, 11));

    // Its shape follows the region, set before or after the window is made.
    popup->SetWindowRegion({{0, 3}, {0, 7}, {8, 5}});
    EXPECT_EQ(w->mask(), QRegion(QPolygon({QPoint(0, 3), QPoint(0, 7), QPoint(8, 5)}), Qt::WindingFill));
    popup->SetWindowRegion({});
    EXPECT_TRUE(w->mask().isEmpty());

    auto* child = new StyledWindow(form, {});
    child->SetParent(form);
    EXPECT_FALSE(static_cast<QWidget*>(child->BackendData)->isWindow());
}

TEST_F(QtBackendTest, ADisabledTopmostPopupTakesNoInputAndStaysOnTopAndCanBeLayered) {
    form->HandleNeeded();
    auto* popup = new StyledWindow(form, {WS_POPUP | WS_DISABLED, WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
    popup->SetParent(form);
    auto* w = static_cast<QWidget*>(popup->BackendData);
    EXPECT_FALSE(w->isEnabled());
    popup->SetEnabled(false);
    popup->SetEnabled(true);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    TWindowOpacity layered;
    EXPECT_TRUE(layered.SetLayeredWindowAttributes(popup->Handle(), clNone, 230, LWA_ALPHA));
    EXPECT_NEAR(w->windowOpacity(), 230 / 255.0, 0.01);
}

TEST_F(QtBackendTest, APopupHasTheDropShadowOnlyWhenItsClassStyleAsksForIt) {
    form->HandleNeeded();
    for (const uint32_t classStyle : {uint32_t(CS_DROPSHADOW), uint32_t(0)}) {
        auto* popup = new StyledWindow(form, {WS_POPUP, 0, classStyle});
        popup->SetVisible(false);
        popup->SetBounds(400, 150, 20, 20);
        popup->HandleNeeded();
        ShowPopup(*popup, true);
        auto* w = static_cast<QWidget*>(popup->BackendData);
        EXPECT_EQ(!(w->windowFlags() & Qt::NoDropShadowWindowHint), classStyle == CS_DROPSHADOW);
        ShowPopup(*popup, false);
        delete popup;
    }
}

// A pop-up that tells its closes and answers them as asked.
class ClosingPopup : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    QList<TControl*> closedBy;
    bool swallow = false;
    void WndProc(TMessage& m) override {
        if (m.Msg != WM_CLOSE) return TCustomControl::WndProc(m);
        closedBy << reinterpret_cast<TControl*>(m.LParam);
        ShowPopup(*this, false);
        m.Result = swallow;
    }
};

TEST_F(QtBackendTest, APressOutsideAnOpenPopupClosesItFirstAndTheAnswerSaysWhetherThePressGoesOn) {
    auto* field = new LeaveCounter(form);
    field->SetParent(form);
    field->SetBounds(10, 10, 50, 20);
    int presses = 0;
    field->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    form->Show();
    ClosingPopup popup(nullptr);
    popup.SetVisible(false);
    popup.SetBounds(400, 150, 40, 40);
    const auto press = [](TWinControl& on) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(static_cast<QWidget*>(on.BackendData), &e);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(static_cast<QWidget*>(on.BackendData), &up);
    };
    for (const bool swallow : {false, true}) {
        SCOPED_TRACE(swallow ? "swallowed" : "passed on");
        popup.swallow = swallow;
        popup.closedBy.clear();
        presses = 0;
        ShowPopup(popup, true);
        auto* w = static_cast<QWidget*>(popup.BackendData);
        // Above the windows, yet nothing of the desktop's taken: no toolkit pop-up grabs.
        EXPECT_NE(w->windowType(), Qt::Popup);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        press(popup);
        EXPECT_TRUE(popup.closedBy.isEmpty());
        press(*field);
        EXPECT_EQ(popup.closedBy, QList<TControl*>{field});
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(presses, swallow ? 0 : 1);
    }
}

// A pop-up freed while open leaves no gap: the program losing the activation (or a press outside
// it) still closes every pop-up opened before it.
TEST_F(QtBackendTest, APopupFreedWhileOpenKeepsNoOtherOpen) {
    ClosingPopup first(nullptr);
    auto* freed = new ClosingPopup(nullptr);
    for (ClosingPopup* popup : {&first, freed}) {
        popup->SetVisible(false);
        popup->SetBounds(400, 150, 40, 40);
        ShowPopup(*popup, true);
    }
    delete freed;
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(first.closedBy.size(), 1);
    EXPECT_FALSE(static_cast<QWidget*>(first.BackendData)->isVisible());
}

// Shown first as an ordinary window, a pop-up is taken in hand by the window manager, which
// lets it go off the screen when it turns into a pop-up: the window is a pop-up from its first
// showing on, a form's as a list's.
TEST_F(QtBackendTest, APopupIsAPopupFromItsFirstShowing) {
    ClosingPopup list(nullptr);
    TForm popupForm(nullptr);
    for (TWinControl* popup : {static_cast<TWinControl*>(&list), static_cast<TWinControl*>(&popupForm)}) {
        popup->SetVisible(false);
        popup->SetBounds(400, 150, 40, 40);
        popup->HandleNeeded();
        auto* w = static_cast<QWidget*>(popup->BackendData);
        std::optional<Qt::WindowFlags> firstShownWith;
        EventRecorder showings(*w, QEvent::Show, [&] {
            if (!firstShownWith) firstShownWith = w->windowFlags();
        });
        ShowPopup(*popup, true);
        ASSERT_TRUE(w->isVisible() && firstShownWith);
        EXPECT_TRUE(*firstShownWith & Qt::X11BypassWindowManagerHint);
        ShowPopup(*popup, false);
    }
}

TEST_F(QtBackendTest, APopupGoesWithTheWindowItStandsBy) {
    auto* field = new LeaveCounter(form);
    field->SetParent(form);
    field->SetBounds(10, 10, 50, 20);
    form->Show();
    // The user works in the window: the pop-up opens by it.
    static_cast<QWidget*>(form->BackendData)->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form->BackendData);
    ClosingPopup popup(nullptr);
    popup.SetVisible(false);
    popup.SetBounds(400, 150, 40, 40);
    ShowPopup(popup, true);
    auto* w = static_cast<QWidget*>(popup.BackendData);
    ASSERT_TRUE(w->isVisible());
    // Closed by a key, by code or by the window manager, the window takes the pop-up along.
    form->Hide();
    EXPECT_EQ(popup.closedBy, QList<TControl*>{nullptr});
    EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

// A rich field one line high, as the certificate fields of the general parameters are, has a
// frame like every other field and shows its whole line inside it.
TEST_F(QtBackendTest, ANativeRichFieldHasAFrameAndShowsALineOfItsHeight) {
    auto* rich = new TRichEdit(form);
    rich->SetParent(form);
    rich->SetBounds(10, 10, 238, 23);
    form->HandleNeeded();
    rich->SetText("-----BEGIN CERTIFICATE-----");
    auto* field = native<QTextEdit>(*rich);
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->frameShape(), QFrame::NoFrame);
    EXPECT_GT(field->frameWidth(), 0);
    const int line = QFontMetrics(field->font()).height();
    EXPECT_GE(field->viewport()->height(), line + 2 * int(field->document()->documentMargin()));
}

// Without a border the rich field has no frame, and its text stands inside the formatting
// rectangle given with EM_SETRECTNP (which makes the field's window again).
TEST_F(QtBackendTest, ABorderlessRichFieldShowsItsTextInsideItsFormattingRectangle) {
    auto* rich = new TRichEdit(form);
    rich->BorderStyle = TRichEdit::bsNone;
    rich->SetParent(form);
    rich->SetBounds(10, 10, 120, 40);
    form->HandleNeeded();
    TRect text{2, 2, 118, 38};
    rich->Perform(EM_SETRECTNP, 0, reinterpret_cast<intptr_t>(&text));
    auto* field = native<QTextEdit>(*rich);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->frameShape(), QFrame::NoFrame);
    // The field lays out its text area as its window shows, when its viewport takes its size.
    QResizeEvent resized(field->viewport()->size(), field->viewport()->size());
    QApplication::sendEvent(field->viewport(), &resized);
    const QRect area = field->viewport()->geometry();
    EXPECT_EQ(area.left(), 2);
    EXPECT_EQ(field->width() - 1 - area.right(), 2);
    EXPECT_GE(area.top(), 2);
    TRect read;
    rich->Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&read));
    EXPECT_EQ(read, text);
}

}  // namespace

namespace {

// The toolkit draws the box, but presses, releases and keys are the control's alone: Space and
// a click toggle once, also for a box that toggles at the key's press (the grid's editor), and
// the pointer's messages reach the control's events.
TEST_F(QtBackendTest, ANativeCheckBoxTogglesOnceAndHearsThePointer) {
    class TKeyDownToggle : public TCheckBox {
    public:
        using TCheckBox::TCheckBox;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_CHAR && m.WParam == ' ') return;
            TCheckBox::WndProc(m);
        }

    protected:
        void KeyDown(uint16_t& Key, TShiftState Shift) override {
            if (Key == VK_SPACE) SetChecked(!Checked());
            TCheckBox::KeyDown(Key, Shift);
        }
    };
    auto* plain = new TCheckBox(form);
    TCheckBox* early = new TKeyDownToggle(form);
    early->SetBounds(0, 40, 100, 20);
    QStringList events;
    for (TCheckBox* box : {plain, early}) {
        box->SetParent(form);
        box->OnClick = [&events, box](TObject*) { events << QString("click %1").arg(box->Checked()); };
        box->OnMouseDown = [&events](TObject*, TMouseButton, TShiftState, int, int) { events << "down"; };
        box->OnMouseUp = [&events](TObject*, TMouseButton, TShiftState, int, int) { events << "up"; };
    }
    form->HandleNeeded();
    for (TCheckBox* box : {plain, early}) {
        events.clear();
        auto* check = native<QCheckBox>(*box);
        ASSERT_NE(check, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(check, &press);
        QApplication::sendEvent(check, &release);
        EXPECT_TRUE(box->Checked());
        EXPECT_TRUE(check->isChecked());
        leftClick(check, {5, 5});
        EXPECT_FALSE(box->Checked());
        EXPECT_FALSE(check->isChecked());
        EXPECT_EQ(events, (QStringList{"click 1", "down", "click 0", "up"})) << (box == plain ? "plain" : "toggled at key-down");
    }
}

// A box whose caption is data shows its ampersands; an accelerator's stays the box's.
TEST_F(QtBackendTest, ACheckBoxCaptionShowsItsAmpersandsWhenItIsData) {
    auto* accel = new TCheckBox(form);
    accel->SetParent(form);
    accel->SetCaption("&Alpha");
    auto* data = new TCheckBox(form);
    data->SetParent(form);
    data->SetShowAccelChar(false);
    data->SetCaption("R&D");
    form->Show();
    EXPECT_EQ(native<QCheckBox>(*accel)->text(), "&Alpha");
    EXPECT_EQ(native<QCheckBox>(*data)->text(), "R&&D") << "shown as R&D";
}

// A press that brings the focus focuses once: a field whose exit check sends the user back is
// left once, not by the toolkit's click focus and again by the control's own press.
TEST_F(QtBackendTest, APressFocusesItsControlOnce) {
    auto* field = new TEdit(form);
    field->SetParent(form);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(0, 50, 75, 25);
    int exits = 0;
    field->OnExit = [&](TObject*) {
        ++exits;
        field->SetFocus();
    };
    showActive();
    field->SetFocus();
    QWidget* pressed = native<QWidget>(*button);
    // The toolkit's click focus comes first, then the press.
    pressed->setFocus(Qt::MouseFocusReason);
    leftButton(pressed, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(field->Focused());

    // A press on a field that takes the focus gives it to its control once the press is heard.
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(0, 100, 100, 22);
    field->OnExit = nullptr;
    QWidget* edit = native<QWidget>(*other);
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(other->Focused()) << "not before the press";
    leftButton(edit, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(other->Focused());
}

// The second press of a double click leaves the focus where the first press left it (a grid
// whose press kept its cell editor open), where a press would take it.
TEST_F(QtBackendTest, ADoubleClicksSecondPressLeavesTheFocusWhereItWas) {
    auto* field = new TEdit(form);
    field->SetParent(form);
    auto* pad = new TPanel(form);
    pad->TabStop = true;
    pad->SetParent(form);
    pad->SetBounds(0, 50, 200, 100);
    showActive();
    field->SetFocus();
    QWidget* padWidget = native<QWidget>(*pad);
    padWidget->setFocus(Qt::MouseFocusReason);
    leftButton(padWidget, QEvent::MouseButtonDblClick, {5, 5});
    EXPECT_TRUE(field->Focused());
    EXPECT_EQ(QApplication::focusWidget(), native<QWidget>(*field)) << "the keys go to the focused field";

    leftButton(padWidget, QEvent::MouseButtonRelease, {5, 5});
    padWidget->setFocus(Qt::MouseFocusReason);
    leftButton(padWidget, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(pad->Focused()) << "a press takes it";
}

// A press on a control that takes no focus, inside one that does (a strip in a grid): the
// toolkit's click focus goes to the outer one, which never hears the press. The focus stays
// where it was, and the keyboard with it.
TEST_F(QtBackendTest, APressBelowAFocusableControlLeavesTheFocusWhereItWas) {
    auto* field = new TEdit(form);
    field->SetParent(form);
    auto* outer = new TPanel(form);
    outer->TabStop = true;
    outer->SetParent(form);
    outer->SetBounds(0, 50, 200, 100);
    auto* strip = new TPanel(form);
    strip->SetParent(outer);
    strip->SetBounds(0, 60, 200, 40);
    showActive();
    field->SetFocus();
    native<QWidget>(*outer)->setFocus(Qt::MouseFocusReason);
    leftClick(native<QWidget>(*strip), {5, 5});
    EXPECT_TRUE(field->Focused());
    EXPECT_EQ(QApplication::focusWidget(), native<QWidget>(*field)) << "the keys go to the focused field";
}

// A control hidden while it has the keyboard (a cell editor closing) lets it go: the toolkit
// does not hand it to the window's next field, whose control never hears of it.
TEST_F(QtBackendTest, AFocusedControlHiddenHandsTheKeyboardToNoOtherField) {
    auto* field = new TEdit(form);
    field->SetParent(form);
    auto* editor = new TCheckBox(form);
    editor->SetParent(form);
    editor->SetBounds(0, 50, 100, 20);
    int entered = 0;
    field->OnEnter = [&](TObject*) { ++entered; };
    showActive();
    editor->SetFocus();
    ASSERT_TRUE(native<QWidget>(*editor)->hasFocus());
    entered = 0;
    // As a closing editor is put away: disabled, then hidden.
    editor->SetEnabled(false);
    editor->Hide();
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(native<QWidget>(*field)->hasFocus());
}

// A combo box drops the layer's list at the toolkit's press, not the toolkit's grabbing pop-up:
// the keys move through it, Enter picks, and a press elsewhere closes it.
TEST_F(QtBackendTest, AComboBoxDropsTheLayersList) {
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    QStringList picks;
    combo->OnChange = [&](TObject*) { picks << combo->Text(); };
    form->HandleNeeded();
    combo->SetItems({"1 s", "2 s", "5 s"});
    combo->SetItemIndex(0);
    auto* field = native<QWidget>(*combo);
    ASSERT_NE(field, nullptr);
    leftClick(field, {20, 10});
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "nothing grabs the desktop";
    for (int key : {int(Qt::Key_Down), int(Qt::Key_Down), int(Qt::Key_Return)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    }
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(picks, QStringList{"5 s"});

    leftClick(field, {20, 10});
    DeliverMessage(*combo->DropList(), WM_CLOSE, 0, reinterpret_cast<intptr_t>(static_cast<TControl*>(form)));
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(picks, QStringList{"5 s"}) << "closed without a pick";
}

// A double click on an item of a native tree reaches the control's double-click event,
// as on the platform's own controls: the dialogs choose the item with it.
TEST_F(QtBackendTest, ADoubleClickOnANativeTreeItemReachesTheControl) {
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(0, 100, 200, 100);
    int treeClicks = 0;
    tree->OnDblClick = [&](TObject*) { ++treeClicks; };
    form->HandleNeeded();
    tree->Items().AddChild(nullptr, "Device");
    auto* nativeTree = native<QTreeWidget>(*tree);
    ASSERT_NE(nativeTree, nullptr);
    ASSERT_NE(nativeTree->topLevelItem(0), nullptr);
    // The toolkit's double click on the item: the control hears it once, and the view's own
    // expanding is not repeated by the control.
    leftButton(nativeTree->viewport(), QEvent::MouseButtonDblClick, nativeTree->visualItemRect(nativeTree->topLevelItem(0)).center());
    EXPECT_EQ(treeClicks, 1);
}

// A fine wheel's small steps add up to whole notches; a turn the other way starts afresh; the
// sideways wheel arrives as such, right positive.
TEST_F(QtBackendTest, TheWheelArrivesInWholeNotchesUpDownAndSideways) {
    auto* probe = new WheelProbe(form);
    probe->SetParent(form);
    probe->SetBounds(0, 0, 100, 100);
    form->HandleNeeded();
    QWidget* widget = native<QWidget>(*probe);
    turnWheel(widget, {0, -15}, 8);
    turnWheel(widget, {0, -1}, 119);
    turnWheel(widget, {0, 60}, 2);
    turnWheel(widget, {-120, 0}, 2);
    turnWheel(widget, {40, 0}, 3);
    EXPECT_EQ(probe->seen, (QStringList{"up/down -120", "up/down 120", "sideways 120", "sideways 120", "sideways -120"}));
}

// The wheel over a closed list that has not the keyboard leaves its item alone and goes on to
// the window, as over any other control.
TEST_F(QtBackendTest, AClosedListWithoutTheKeyboardLeavesTheWheelToItsWindow) {
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetItems({"3", "4", "5"});
    combo->SetItemIndex(0);
    int notches = 0;
    form->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& handled) {
        ++notches;
        handled = true;
    };
    form->HandleNeeded();
    turnWheel(native<QWidget>(*combo), {0, -120}, 2);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(notches, 2);
}

// The desktop's keyboard stays with the window a pop-up form stands by (a window manager then
// switches from that window); what is typed there, keys and input-method text alike, reaches
// the form's field, and the window gets it back once the form goes.
TEST_F(QtBackendTest, APopupFormGetsWhatIsTypedInTheWindowItStandsByUntilItGoes) {
    auto* ownerField = new TEdit(form);
    ownerField->SetParent(form);
    form->Show();
    auto* owner = static_cast<QWidget*>(form->BackendData);
    owner->activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != owner; ++i) QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), owner);
    ownerField->SetFocus();
    QWidget* ownerFocus = owner->focusWidget();
    ASSERT_NE(ownerFocus, nullptr);

    TForm popup(nullptr);
    popup.SetVisible(false);
    popup.SetBounds(400, 150, 120, 80);
    auto* popupField = new TMemo(&popup);
    popupField->SetParent(&popup);
    ShowPopup(popup, true);
    popupField->SetFocus();
    auto* popupWindow = static_cast<QWidget*>(popup.BackendData);
    EXPECT_TRUE(popupWindow->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    ASSERT_EQ(QApplication::activeWindow(), popupWindow);

    // As the window system hands them in: to the window with the keyboard.
    const auto typeInOwner = [&](Qt::Key key, const QString& text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, Qt::NoModifier, text);
            QApplication::sendEvent(owner->windowHandle(), &e);
        }
    };
    typeInOwner(Qt::Key_X, "x");
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("\u00e9"));
    QApplication::sendEvent(ownerFocus, &composed);
    QInputMethodQueryEvent asked(Qt::ImEnabled);
    QApplication::sendEvent(ownerFocus, &asked);
    EXPECT_TRUE(asked.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(popupField->Text(), QString::fromUtf8("x\u00e9"));
    EXPECT_EQ(ownerField->Text(), "");

    ShowPopup(popup, false);
    EXPECT_EQ(QApplication::activeWindow(), owner);
    typeInOwner(Qt::Key_Y, "y");
    EXPECT_EQ(ownerField->Text(), "y");
    EXPECT_EQ(popupField->Text(), QString::fromUtf8("x\u00e9"));
}

// A window of the toolkit's own becoming active (a message box) takes the activation from an
// open pop-up form, which goes as at any loss of activation.
TEST_F(QtBackendTest, APopupFormGoesWhenAMessageBoxBecomesActive) {
    form->Show();
    auto* owner = static_cast<QWidget*>(form->BackendData);
    owner->activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != owner; ++i) QApplication::processEvents();
    TForm popup(nullptr);
    popup.SetVisible(false);
    popup.SetBounds(400, 150, 120, 80);
    ShowPopup(popup, true);
    ASSERT_EQ(QApplication::activeWindow(), static_cast<QWidget*>(popup.BackendData));

    QWidget box;
    box.show();
    box.activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != &box; ++i) QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &box);
    EXPECT_FALSE(popup.Visible());
}

// Another program taking the keyboard from the window of the focused field tells the field it
// lost the focus, without leaving it, and the keyboard coming back gives it back. Taken from
// another window of the program (a message box), the keyboard leaves the field as it is.
TEST_F(QtBackendTest, TheKeyboardGoneToAnotherProgramTakesTheFocusFromTheFieldOfItsWindow) {
    auto* field = new TEdit(form);
    field->SetParent(form);
    int exits = 0;
    field->OnExit = [&](TObject*) { ++exits; };
    showActive();
    field->SetFocus();
    QObject watch;
    WatchKeyboardLeavingProgram(watch);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(field->Focused());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(field->Focused());
    EXPECT_EQ(exits, 0);

    QWidget box;
    box.show();
    box.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &box);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(field->Focused());
}

// An editor closed as the keyboard went to another program: as the window gets the keyboard
// back, the toolkit hands it to the first field it finds, yet the editor's own window takes it.
TEST_F(QtBackendTest, TheKeyboardBackAfterTheFocusedEditorClosedGoesToTheWindowAroundIt) {
    auto* first = PlaceOn<TEdit>(form, TRect{0, 0, 100, 24});
    auto* around = PlaceOn<TPanel>(form, TRect{0, 50, 200, 150});
    auto* editor = new TEdit(around);
    editor->SetParent(around);
    showActive();
    editor->SetFocus();
    QObject watch;
    WatchKeyboardLeavingProgram(watch);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    editor->Hide();
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(native<QWidget>(*first), &back);
    EXPECT_TRUE(around->Focused());
    EXPECT_FALSE(first->Focused());
}

// Another program taking the keyboard deactivates the program's active window before its
// focused field hears the keyboard went; the window activated again as the keyboard comes back is
// told so. The keyboard moving to another window of the program is that window's activation.
TEST_F(QtBackendTest, TheKeyboardGoneToAnotherProgramDeactivatesTheActiveWindowFirst) {
    struct TLoggingForm : TForm {
        using TForm::TForm;
        QStringList* log = nullptr;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_ACTIVATE) *log << (m.WParam == WA_INACTIVE ? "deactivated" : "activated");
            TForm::WndProc(m);
        }
    };
    struct TLoggingEdit : TEdit {
        using TEdit::TEdit;
        QStringList* log = nullptr;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_KILLFOCUS) *log << "field left";
            TEdit::WndProc(m);
        }
    };
    QStringList log;
    TLoggingForm window(nullptr);
    window.log = &log;
    window.SetBounds(0, 0, 200, 100);
    auto* field = new TLoggingEdit(&window);
    field->log = &log;
    field->SetParent(&window);
    window.Show();
    static_cast<QWidget*>(window.BackendData)->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(ActiveWindow(), &window);
    field->SetFocus();
    log.clear();
    QObject watch;
    WatchKeyboardLeavingProgram(watch);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(log, QStringList({"deactivated", "field left"}));
    EXPECT_EQ(ActiveWindow(), nullptr);
    // Told once, though the toolkit may report the state again.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(log.count("deactivated"), 1);

    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(static_cast<QWidget*>(window.BackendData), &back);
    EXPECT_EQ(ActiveWindow(), &window);
    EXPECT_EQ(log.last(), "activated");
}

}  // namespace

namespace {

// A window the program shows while a modal form is open (a cell editor's own form) belongs to
// that run: the modal form does not block it, and it takes the mouse and the keyboard.
TEST_F(QtBackendTest, AWindowShownWhileAModalFormRunsIsNotBlockedByIt) {
    struct TBlockWatch : QObject {
        bool blocked = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::WindowBlocked) blocked = true;
            if (e->type() == QEvent::WindowUnblocked) blocked = false;
            return false;
        }
    };
    SetModalDriver(&backend);
    const struct Restore {
        ~Restore() { SetModalDriver(&driver()); }
    } restore;
    form->Show();
    TForm dialog(nullptr);
    dialog.SetBounds(20, 20, 200, 100);
    TForm shown(nullptr);
    shown.SetBounds(40, 40, 100, 50);
    shown.HandleNeeded();
    TBlockWatch watch;
    static_cast<QWidget*>(shown.BackendData)->installEventFilter(&watch);
    bool blockedInRun = true;
    QTimer::singleShot(0, [&] {
        shown.Show();
        QApplication::processEvents();
        blockedInRun = watch.blocked;
        shown.Hide();
        dialog.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(blockedInRun);
}

}  // namespace

namespace {

// A form placed inside another window is a part of that window, where its parent puts it, not a
// window of its own; hidden with the keyboard in one of its fields, the keyboard stays in the
// window around it.
TEST_F(QtBackendTest, AFormPlacedInAnotherWindowStandsInsideIt) {
    auto* inner = new TForm(form);
    inner->BorderStyle = bsNone;
    inner->SetParent(form);
    inner->SetBounds(20, 30, 100, 50);
    auto* field = new TEdit(inner);
    field->SetParent(inner);
    showActive();
    inner->Show();
    auto* outerWidget = static_cast<QWidget*>(form->BackendData);
    auto* innerWidget = static_cast<QWidget*>(inner->BackendData);
    EXPECT_FALSE(innerWidget->isWindow());
    EXPECT_EQ(innerWidget->parentWidget(), outerWidget);
    EXPECT_EQ(innerWidget->geometry(), QRect(20, 30, 100, 50));
    EXPECT_TRUE(innerWidget->isVisible());
    field->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), outerWidget);

    inner->Hide();
    QApplication::processEvents();
    EXPECT_FALSE(innerWidget->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), outerWidget);
    EXPECT_EQ(FocusedControl(), form);
    EXPECT_TRUE(form->Focused());
}

}  // namespace

namespace {

// The toolkit moving the keyboard (a click on another field, another window of the program
// activated) while the focused field's leaving raises (a check of what was typed): the error is
// reported as any other of a window message, and the field the user went to has the keyboard.
TEST_F(QtBackendTest, AnErrorTheFocusedFieldsLeavingRaisesIsReportedWhenTheToolkitMovesTheKeyboard) {
    struct TRaisingEdit : TEdit {
        using TEdit::TEdit;
        bool armed = false;
        void WndProc(TMessage& m) override {
            TEdit::WndProc(m);
            if (m.Msg == WM_KILLFOCUS && std::exchange(armed, false)) throw Exception("not a number");
        }
    };
    for (const bool otherWindow : {false, true}) {
        SCOPED_TRACE(otherWindow ? "another window activated" : "another field clicked");
        driver().reset();
        TForm second(nullptr);
        second.SetBounds(0, 0, 200, 100);
        auto* checked = new TRaisingEdit(form);
        checked->SetParent(form);
        checked->SetBounds(5, 5, 100, 24);
        TWinControl& around = otherWindow ? static_cast<TWinControl&>(second) : *form;
        auto* next = new TEdit(&around);
        next->SetParent(&around);
        next->SetBounds(5, 40, 100, 24);
        int entered = 0;
        next->OnEnter = [&](TObject*) { ++entered; };
        showActive();
        if (otherWindow) second.Show();
        checked->SetFocus();
        checked->armed = true;
        auto* widget = static_cast<QWidget*>(next->BackendData);
        EXPECT_NO_THROW({
            if (otherWindow) {
                widget->setFocus(Qt::OtherFocusReason);
                QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(widget, &in);
            } else {
                // The toolkit's click focus comes first, then the press.
                widget->setFocus(Qt::MouseFocusReason);
                leftClick(widget, {5, 5});
            }
        });
        ASSERT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(driver().boxes()[0].text, "not a number");
        EXPECT_TRUE(next->Focused());
        EXPECT_EQ(entered, 1);
        delete checked;
        delete next;
    }
}

}  // namespace
