/*
 * Tests the hint road with a scripted 1024-wide screen and one control at 100,100 that answers
 * CM_HINTSHOW. THintedControl counts each request, appends the cursor position to the text and
 * narrows the cursor rectangle to its left 50 pixels. The tests therefore see in the caption, and
 * in where a move ends the hint, that the answer was used. TearDown cancels the hint and resets
 * the program's window kind, so each test starts with no shown hint and the plain kind.
 */
#include "platform/controls/control_hint.h"

#include "platform/testkit/scripted_screen.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

// Answers CM_HINTSHOW: refuses, or adds to the text and keeps the hint to its left half.
class THintedControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    bool Refuse = false;
    int Asked = 0;

protected:
    // On CM_HINTSHOW the result is set here instead of going to the base. A result of 1 makes
    // ActivateControlHint return false.
    void WndProc(TMessage& m) override {
        if (m.Msg != CM_HINTSHOW) return TCustomControl::WndProc(m);
        ++Asked;
        auto& info = *reinterpret_cast<THintInfo*>(m.LParam);
        EXPECT_EQ(info.HintControl, this);
        info.HintStr += QStringLiteral(" at %1,%2").arg(info.CursorPos.X).arg(info.CursorPos.Y);
        // This is narrower than the 100-pixel client. A move to x 60 stays inside the control but
        // leaves this rectangle, which the first test relies on.
        info.CursorRect = Rect(0, 0, 50, 40);
        m.Result = Refuse ? 1 : 0;
    }
};

class TMarkedHintWindow : public THintWindow {
public:
    using THintWindow::THintWindow;
    // Has the factory signature the hint road calls. The dynamic_cast in the kind test tells its
    // windows from plain ones.
    static THintWindow* New(TComponent* AOwner) { return new TMarkedHintWindow(AOwner); }
};

class ControlHint : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        control.SetBounds(100, 100, 100, 80);
        control.ShowHint = true;
        control.SetHint(QStringLiteral("Hint"));
    }
    void TearDown() override {
        CancelControlHint();
        SetHintWindowClass(nullptr);
    }
    bool showing() const { return ControlHintWindow() && ControlHintWindow()->Showing(); }

    TScriptedScreen screen;
    THintedControl control{nullptr};
};

TEST_F(ControlHint, TheControlIsAskedAndItsAnswerShowsBelowThePointerUntilThePointerLeavesItsRect) {
    ASSERT_TRUE(ActivateControlHint(control, {10, 20}));
    ASSERT_TRUE(showing());
    THintWindow& window = *ControlHintWindow();
    EXPECT_EQ(window.Caption(), "Hint at 10,20");
    // Cursor 10,20 in a control at 100,100 gives left 110, and top 120 plus the 16-pixel pointer
    // height.
    EXPECT_EQ(window.Left(), 110);
    EXPECT_EQ(window.Top(), 120 + 16);
    EXPECT_EQ(window.Color(), clInfoBk);

    mouseMove(control, 40, 30);
    EXPECT_TRUE(showing()) << "within the answer's rectangle";
    mouseMove(control, 60, 30);
    EXPECT_FALSE(showing()) << "out of it";

    struct Case {
        const char* what;
        uint32_t msg;
    };
    for (const Case& c : {Case{"press", WM_LBUTTONDOWN}, Case{"key", WM_KEYDOWN}, Case{"leave", CM_MOUSELEAVE}}) {
        ASSERT_TRUE(ActivateControlHint(control, {10, 20}));
        // Each message ends the hint whatever its position, unlike a move.
        DeliverMessage(control, c.msg, 0, MakeLParam(10, 20));
        EXPECT_FALSE(showing()) << c.what;
    }
}

TEST_F(ControlHint, NoHintWhenTheControlRefusesHasNoneOrShowsNone) {
    control.Refuse = true;
    EXPECT_FALSE(ActivateControlHint(control, {10, 20}));
    // A refusing control is still asked once. The empty-Hint and no-ShowHint cases below return
    // before asking, so the count stays 1.
    EXPECT_EQ(control.Asked, 1);
    control.Refuse = false;
    control.SetHint(QString());
    EXPECT_FALSE(ActivateControlHint(control, {10, 20}));
    control.SetHint(QStringLiteral("Hint"));
    control.ShowHint = false;
    EXPECT_FALSE(ActivateControlHint(control, {10, 20}));
    EXPECT_EQ(control.Asked, 1) << "a control that shows no hint is not asked";
    EXPECT_FALSE(showing());
}

// A control that makes its hint text on request (a strip whose hints come from an event) is
// asked with no Hint of its own; one that does not is not.
TEST_F(ControlHint, AControlThatMakesItsHintOnRequestIsAskedWithoutHintText) {
    THintedControl strip(nullptr);
    // The mark lets an empty Hint through, so the caption holds only the position the answer
    // appended.
    SetHintMadeOnRequest(strip, true);
    strip.SetBounds(100, 100, 100, 80);
    strip.ShowHint = true;
    ASSERT_TRUE(ActivateControlHint(strip, {10, 20}));
    EXPECT_EQ(ControlHintWindow()->Caption(), " at 10,20");
    control.SetHint(QString());
    EXPECT_FALSE(ActivateControlHint(control, {10, 20}));
    // Without the mark, an empty Hint stops the road before CM_HINTSHOW.
    EXPECT_EQ(control.Asked, 0);
    CancelControlHint();
}

TEST_F(ControlHint, TheHintShowsInTheWindowOfTheKindSetForTheProgram) {
    ASSERT_TRUE(ActivateControlHint(control, {10, 20}));
    EXPECT_EQ(dynamic_cast<TMarkedHintWindow*>(ControlHintWindow()), nullptr);
    SetHintWindowClass(&TMarkedHintWindow::New);
    // The kind differs now, so the old window is deleted and one of the new kind is made.
    ASSERT_TRUE(ActivateControlHint(control, {10, 20}));
    EXPECT_NE(dynamic_cast<TMarkedHintWindow*>(ControlHintWindow()), nullptr);
    EXPECT_TRUE(showing());
    SetHintWindowClass(nullptr);
    // Null restores the plain factory as the program's kind.
    EXPECT_EQ(HintWindowClass(), &NewPlainHintWindow);
}

}  // namespace
