// On a real display with a window manager and another program's window, with the X server's own
// pointer: the first click on the drop button opens the pop-up; an open pop-up closes at a press
// outside the program (on the desktop, on its window's title bar, in the other program) and at
// Alt+Tab as at a loss of activation, with Cancel as its form says, and so does a combo box's
// list. The open pop-up takes the keys typed, after its field's context menu too, its window
// once Esc has closed it; Alt+Tab gives the other program the keyboard. Nothing holds the
// pointer once they are gone: the press in the other program reaches it, and the next click on
// the drop button opens the pop-up again.
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/memo_dropdown.h"
#include "grid/editors/dropdown/popup_check_controls.h"
#include "platform/controls/form.h"
#include "platform/controls/memo.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>
#include <optional>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {60, 60, 480, 300});
    XWindowManager windowManager;
    XServerWindow otherProgram({700, 500}, 200, 120);
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    const PopupCheckControls controls(*form, pointer);
    TExMemoDropDown* memo = controls.memo;
    TCustomComboBox* combo = controls.combo;

    const TPoint desktop{1000, 80};
    // Each opening says whether a loss of activation cancels; each closing tells whether it did.
    bool cancelOnDeActivate = true;
    std::optional<bool> closedCancelled;
    memo->OnDropDown = [&](TObject*, bool&) {
        memo->DropDownForm()->CancelOnDeActivate = cancelOnDeActivate;
        closedCancelled.reset();
    };
    memo->OnDropUp = [&](TObject*, bool Cancelled) { closedCancelled = Cancelled; };
    StepClock since(&otherProgram);

    StepRunner& script = check.script;
    // Opens the pop-up by a click on its drop button, one click at a time.
    const auto dropped = [&](const char* what, const std::function<void()>& press) {
        script.addRepeated(what, [&] { return since.after(controls.popupShown() ? 300 : 600); }, [&, press] {
            if (controls.popupShown()) {
                press();
                since.restart();
                return true;
            }
            if (!memo->DroppedDown()) controls.clickArrow();
            since.restart();
            return false;
        });
    };
    const auto closed = [&](const char* what, const char* fault) {
        script.add(what, [&] { return !memo->DroppedDown() || since.after(1500); }, [&, what, fault] {
            if (memo->DroppedDown()) faults << fault;
            else if (closedCancelled != cancelOnDeActivate)
                faults << QString("%1 closed the pop-up with Cancel %2").arg(what).arg(closedCancelled.value_or(false));
            cancelOnDeActivate = !cancelOnDeActivate;
            since.restart();
        });
    };
    script.add("the window shown in the window manager's frame", [&] { return NativeWindowExposed(*form) && NativeFramed(*form); },
               [&] { since.restart(); });
    // Under a window manager too, the first click opens the pop-up.
    script.add("the window settled", [&] { return since.after(300); }, [&] {
        controls.clickArrow();
        since.restart();
    });
    script.add("the first click on the drop button", [&] { return controls.popupShown() || since.after(1500); }, [&] {
        if (!memo->DroppedDown()) faults << "the first click on the drop button did not open the pop-up";
        since.restart();
    });
    dropped("the pop-up open", [&] { controls.clickAt(desktop); });
    closed("a press on the desktop", "a press on the desktop left the pop-up open");
    dropped("the pop-up open again", [&] { controls.clickAt(NativeTitleBarPoint(*form)); });
    closed("a press on the window's title bar", "a press on the title bar left the pop-up open");
    // The pop-up, the window it stands by and another program: the pop-up stands where it was
    // put and takes the keys typed; Alt+Tab closes it and switches to the other program. Alt is
    // let go only once the window manager has taken up the switch, as a hand does.
    dropped("the pop-up open for typing", [&] {
        pointer.key(Qt::Key_A, true);
        pointer.key(Qt::Key_A, false);
    });
    script.add("a key typed in the pop-up", [&] { return memo->Memo()->Text().contains('a') || since.after(1500); }, [&] {
        if (!memo->Memo()->Text().contains('a')) faults << "a key typed in the open pop-up did not reach it";
        const TDropDownForm& popup = *memo->DropDownForm();
        if (const TPoint at = NativeScreenPoint(popup, {0, 0}); at.X != popup.Left() || at.Y != popup.Top())
            faults << QString("the pop-up stands at %1,%2, not where it was put").arg(at.X).arg(at.Y);
        pointer.moveTo(NativeScreenPoint(*memo->Memo(), {20, 20}));
        pointer.press(3);
        pointer.release(3);
        since.restart();
    });
    // The field's context menu takes the keys while it is open; Esc closes the menu alone, and
    // the pop-up takes the keys again.
    script.add("the context menu of the pop-up's field", [&] { return robot::toolkitPopupOpen() || since.after(1500); }, [&] {
        if (!robot::toolkitPopupOpen()) faults << "a right click in the pop-up's field opened no context menu";
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
        since.restart();
    });
    script.add("Esc in the context menu", [&] { return since.after(500); }, [&] {
        if (robot::toolkitPopupOpen()) faults << "Esc left the context menu open";
        if (!memo->DroppedDown()) faults << "closing a context menu in the pop-up closed the pop-up";
        pointer.key(Qt::Key_A, true);
        pointer.key(Qt::Key_A, false);
        since.restart();
    });
    script.add("a key typed after the context menu", [&] { return memo->Memo()->Text().count('a') == 2 || since.after(1500); }, [&] {
        if (memo->Memo()->Text().count('a') != 2) faults << "a key typed after the context menu closed did not reach the pop-up";
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
        since.restart();
    });
    // Once the pop-up has gone, the window it stood by takes the keys again.
    script.add("Esc in the pop-up", [&] { return !memo->DroppedDown() || since.after(1500); }, [&] {
        if (memo->DroppedDown()) faults << "Esc left the pop-up open";
        else if (closedCancelled != true) faults << "Esc closed the pop-up without Cancel";
        pointer.key(Qt::Key_A, true);
        pointer.key(Qt::Key_A, false);
        since.restart();
    });
    script.add("a key typed after Esc", [&] { return memo->Text().contains('a') || since.after(1500); }, [&] {
        if (!memo->Text().contains('a')) faults << "a key typed after the pop-up closed did not reach its window";
        since.restart();
    });
    dropped("the pop-up open for Alt+Tab", [&] {
        pointer.key(Qt::Key_Alt, true);
        pointer.key(Qt::Key_Tab, true);
        pointer.key(Qt::Key_Tab, false);
    });
    script.add("Alt let go", [&] { return since.after(300); }, [&] { pointer.key(Qt::Key_Alt, false); });
    closed("Alt+Tab", "Alt+Tab left the pop-up open");
    script.add("the other program has the keyboard after Alt+Tab", [&] { return otherProgram.focused() || since.after(1500); }, [&] {
        if (!otherProgram.focused()) faults << "Alt+Tab with the pop-up open did not give the other program the keyboard";
        since.restart();
    });
    dropped("the pop-up open once more", [&] { controls.clickAt({800, 560}); });
    closed("a press in the other program", "a press in another program left the pop-up open");
    script.add("the press reached the other program", [&] { return otherProgram.pressed() || since.after(1500); }, [&] {
        if (!otherProgram.pressed()) faults << "a press in the other program did not reach it";
        since.restart();
    });
    dropped("the pop-up opened from the other program", [&] {});
    script.add("the pop-up closed by the program", [&] { return since.after(300); }, [&] {
        memo->HideDropDown(true);
        since.restart();
    });
    // The same presses outside close a combo box's list, which leaves the keyboard with its window.
    const auto listClosedBy = [&](const char* what, const char* fault, const std::function<void()>& press) {
        script.addRepeated("the list dropped", [&] { return since.after(combo->DroppedDown() ? 300 : 800); }, [&, press] {
            since.restart();
            if (!combo->DroppedDown()) {
                controls.clickCombo();
                return false;
            }
            press();
            return true;
        });
        script.add(what, [&] { return !combo->DroppedDown() || since.after(1500); }, [&, fault] {
            if (combo->DroppedDown()) faults << fault;
            since.restart();
        });
    };
    listClosedBy("a press on the desktop", "a press on the desktop left the list open", [&] { controls.clickAt(desktop); });
    listClosedBy("a press on the title bar", "a press on the title bar left the list open",
                 [&] { controls.clickAt(NativeTitleBarPoint(*form)); });

    return check.run(40000, "presses outside the program closed the pop-ups");
}
