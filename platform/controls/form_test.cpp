#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/core/exception.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/testkit.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

class LoggingForm : public TForm {
public:
    explicit LoggingForm(std::vector<QString>* log) : TForm(nullptr), log_(log) {}

protected:
    void Loaded() override {
        log_->push_back("loaded");
        OnCreate = [this](TObject*) { log_->push_back("create"); };
        OnShow = [this](TObject*) { log_->push_back("show"); };
        OnHide = [this](TObject*) { log_->push_back("hide"); };
        OnClose = [this](TObject*, TCloseAction& action) {
            log_->push_back("close");
            if (keepOpen) {
                keepOpen = false;
                action = caNone;
            }
        };
    }

public:
    bool keepOpen = false;

private:
    std::vector<QString>* log_;
};

TEST(Form, CreateBuildsThenFiresOnCreate) {
    std::vector<QString> log;
    LoggingForm form(&log);
    form.Create();
    EXPECT_EQ(log, (std::vector<QString>{"loaded", "create"}));
    EXPECT_FALSE(form.Visible());
}

TEST(Form, ShowModalShowsRunsTheScriptClosesAndHides) {
    std::vector<QString> log;
    LoggingForm form(&log);
    form.Create();
    log.clear();
    driver().onNextModal([&](TForm& f) {
        log.push_back("running");
        EXPECT_TRUE(f.Visible());
        f.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(log, (std::vector<QString>{"show", "running", "close", "hide"}));
    EXPECT_FALSE(form.Visible());
    ASSERT_EQ(driver().modalForms().size(), 1u);
    EXPECT_EQ(driver().modalForms()[0], &form);
}

TEST(Form, CloseBoxGivesCancelAndCloseActionNoneKeepsTheFormOpen) {
    std::vector<QString> log;
    LoggingForm form(&log);
    form.Create();
    EXPECT_EQ(form.ShowModal(), mrCancel);

    form.keepOpen = true;
    driver().answerNextModal(mrOk);
    driver().answerNextModal(mrNo);
    EXPECT_EQ(form.ShowModal(), mrNo);
    EXPECT_EQ(driver().modalForms().size(), 3u);
}

TEST(Form, WmCloseOfAModalFormEndsItWithCancel) {
    std::vector<QString> log;
    LoggingForm form(&log);
    form.Create();
    driver().onNextModal([](TForm& f) { f.Perform(WM_CLOSE); });
    EXPECT_EQ(form.ShowModal(), 2);
}

TEST(MessageBoxes, TheDriverRecordsKindTextAndButtonsAndAnswers) {
    driver().answerNextBox(mrNo);
    EXPECT_EQ(MessageDlg("Overwrite?", mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(MessageDlg("Error! Project not Valid", mtError, mbOK), mrOk);
    ASSERT_EQ(driver().boxes().size(), 2u);
    EXPECT_EQ(driver().boxes()[1].type, mtError);
    EXPECT_EQ(driver().boxes()[1].text, "Error! Project not Valid");
    EXPECT_EQ(driver().boxes()[1].buttons, mbOK);
}

// A control that takes Enter from the form, as a default button does.
class DefaultKeyTaker : public TWinControl {
public:
    using TWinControl::TWinControl;
    int taken = 0;
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_DIALOGKEY && m.WParam == VK_RETURN) {
            ++taken;
            m.Result = 1;
            return;
        }
        TWinControl::WndProc(m);
    }
};

TEST(Form, KeysAControlDoesNotWantGoToTheFormsControls) {
    TForm form(nullptr);
    auto* edit = new TWinControl(&form);
    edit->SetParent(&form);
    auto* button = new DefaultKeyTaker(&form);
    button->SetParent(&form);
    keyPress(*edit, VK_RETURN);
    EXPECT_EQ(button->taken, 1);
    keyPress(*edit, VK_ESCAPE);
    EXPECT_EQ(button->taken, 1);
    // Hidden and disabled controls are offered the key too; they decide what it means.
    button->SetVisible(false);
    keyPress(*edit, VK_RETURN);
    EXPECT_EQ(button->taken, 2);
}

// A message box shown when a field is left takes the focus to another window and gives it
// back: the field must not be left (or entered) again, or the box comes back for ever.
TEST(Form, FocusVisitingAnotherWindowNeitherLeavesNorEntersTheControl) {
    TForm main(nullptr), box(nullptr);
    auto* field = new TWinControl(&main);
    field->SetParent(&main);
    auto* other = new TWinControl(&main);
    other->SetParent(&main);
    auto* ok = new TWinControl(&box);
    ok->SetParent(&box);
    std::vector<QString> log;
    field->OnEnter = [&](TObject*) { log.push_back("enter field"); };
    field->OnExit = [&](TObject*) { log.push_back("exit field"); };
    other->OnEnter = [&](TObject*) { log.push_back("enter other"); };

    field->SetFocus();
    ok->SetFocus();
    field->SetFocus();
    EXPECT_EQ(log, (std::vector<QString>{"enter field"}));

    // Leaving for the box and coming back to another control of the window leaves the field.
    ok->SetFocus();
    other->SetFocus();
    EXPECT_EQ(log, (std::vector<QString>{"enter field", "exit field", "enter other"}));
}

TEST(Application, ExceptionsEscapingAHandlerAreShownAsAnErrorBox) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 10, 10);
    form.OnClick = [](TObject*) { throw Exception("Broken file"); };
    click(form, 2, 2);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    EXPECT_EQ(driver().boxes()[0].text, "Broken file");
}

// A control that logs the focus it is told of: the window named with each message (0: none),
// and its entering and leaving.
class FocusLog : public TWinControl {
public:
    FocusLog(TWinControl* parent, const char* name, std::vector<QString>& log) : TWinControl(parent), name_(name), log_(log) {
        SetParent(parent);
        OnEnter = [this](TObject*) { log_.push_back(name_ + " enter"); };
        OnExit = [this](TObject*) { log_.push_back(name_ + " exit"); };
    }
    std::function<void()> onKill;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_SETFOCUS || m.Msg == WM_KILLFOCUS) {
            const auto* other = reinterpret_cast<FocusLog*>(m.WParam);
            log_.push_back(name_ + (m.Msg == WM_SETFOCUS ? " set from " : " kill to ") + (other ? other->name_ : "none"));
        }
        TWinControl::WndProc(m);
        if (m.Msg == WM_KILLFOCUS && onKill) onKill();
    }

private:
    QString name_;
    std::vector<QString>& log_;
};

// Another program taking the keyboard tells the focused control it lost the focus to no window,
// once, without leaving it; the keyboard coming back gives it back, without entering it again.
// A control the program focuses meanwhile gets the focus from no window, and the one that lost
// it then leaves; one hidden meanwhile hands the focus to the window around it.
TEST(Form, KeyboardGoneToAnotherProgramIsLostAndGivenBackWithoutLeaving) {
    TForm form(nullptr);
    std::vector<QString> log;
    auto* grid = new FocusLog(&form, "grid", log);
    auto* editor = new FocusLog(grid, "editor", log);
    auto* other = new FocusLog(&form, "other", log);
    form.Show();

    editor->SetFocus();
    log.clear();
    KeyboardLeftProgram();
    KeyboardLeftProgram();
    EXPECT_FALSE(editor->Focused());
    EXPECT_EQ(FocusedControl(), editor) << "its window keeps it as the focused control";
    KeyboardBackInProgram();
    KeyboardBackInProgram();
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(log, (std::vector<QString>{"editor kill to none", "editor set from none"}));

    log.clear();
    KeyboardLeftProgram();
    other->SetFocus();
    KeyboardBackInProgram();
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(log, (std::vector<QString>{"editor kill to none", "other set from none", "editor exit", "other enter"}));

    // An editor that closes as it loses the focus.
    editor->SetFocus();
    editor->onKill = [editor] { editor->SetVisible(false); };
    log.clear();
    KeyboardLeftProgram();
    KeyboardBackInProgram();
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(log, (std::vector<QString>{"editor kill to none", "grid set from none", "editor exit", "grid enter"}));
}

}  // namespace

namespace {

// A form placed inside another window, hidden while one of its fields has the keyboard: the
// keyboard stays with the window around it, which the user still works in. The field leaves (one
// window, as for any move inside it), an error its leaving raises is reported and the form hides
// all the same; the keyboard leaving the program and coming back finds the window around, not
// the hidden field.
TEST(Form, AnEmbeddedFormHiddenWithTheFocusHandsItToTheWindowAroundIt) {
    struct TField : TWinControl {
        TField(TWinControl* parent, std::vector<QString>& log) : TWinControl(parent), log_(log) {
            SetParent(parent);
            OnExit = [this](TObject*) { log_.push_back("field exit"); };
        }
        bool raises = false;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_KILLFOCUS) log_.push_back(m.WParam ? "field kill to a window" : "field kill to none");
            TWinControl::WndProc(m);
            if (m.Msg == WM_KILLFOCUS && raises) throw Exception("not a number");
        }
        std::vector<QString>& log_;
    };
    for (const bool raises : {false, true}) {
        SCOPED_TRACE(raises ? "leaving raises" : "plain");
        driver().reset();
        TForm outer(nullptr);
        std::vector<QString> log;
        auto* before = new TWinControl(&outer);
        before->SetParent(&outer);
        auto* inner = new TForm(&outer);
        inner->SetParent(&outer);
        auto* field = new TField(inner, log);
        field->raises = raises;
        int hidden = 0;
        inner->OnHide = [&](TObject*) { ++hidden; };
        outer.OnEnter = [&](TObject*) { log.push_back("outer enter"); };
        outer.Show();
        inner->Show();
        field->SetFocus();
        log.clear();
        EXPECT_NO_THROW(inner->Hide());
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(inner->Visible());
        EXPECT_EQ(driver().boxes().size(), raises ? 1u : 0u);
        EXPECT_FALSE(field->Focused());
        EXPECT_EQ(FocusedControl(), &outer);
        EXPECT_TRUE(outer.Focused());
        EXPECT_EQ(log, (std::vector<QString>{"field kill to a window", "field exit", "outer enter"}));

        KeyboardLeftProgram();
        EXPECT_FALSE(outer.Focused());
        KeyboardBackInProgram();
        EXPECT_TRUE(outer.Focused());
        before->SetFocus();
        EXPECT_TRUE(before->Focused());
    }
}

}  // namespace

namespace {

// Shown inside another window, a form is a part of it: the field the user types in keeps the
// keyboard, where a window of its own takes it to its first field.
TEST(Form, AFormShownInsideAnotherWindowLeavesTheFocusWhereItIs) {
    TForm outer(nullptr);
    auto* typing = new TWinControl(&outer);
    typing->SetParent(&outer);
    auto* inner = new TForm(&outer);
    inner->SetParent(&outer);
    auto* first = new TWinControl(inner);
    first->SetParent(inner);
    first->TabStop = true;
    outer.Show();
    typing->SetFocus();
    inner->Show();
    EXPECT_TRUE(typing->Focused());
    EXPECT_FALSE(first->Focused());
}

}  // namespace
