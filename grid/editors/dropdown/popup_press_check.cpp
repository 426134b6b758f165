// On a real display, with the X server's own pointer: the first click on a drop button opens its
// pop-up; a click elsewhere in the window closes it, and so does a click on the drop button,
// which does not open it again; the footer's grip sizes the open pop-up. A combo box's list
// closes the same ways, and a click on the combo box leaves it closed. A window closed while its
// pop-up is open takes the pop-up along.
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/memo_dropdown.h"
#include "grid/editors/dropdown/popup_check_controls.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <QElapsedTimer>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {60, 60, 480, 380});
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    const PopupCheckControls controls(*form, pointer);
    TExMemoDropDown* memo = controls.memo;
    TCustomComboBox* combo = controls.combo;
    memo->DropDownFooter().SetVisible(true);
    auto* other = new TForm(nullptr);
    other->SetBounds(120, 200, 300, 120);
    auto* otherMemo = PlaceOn<TExMemoDropDown>(other, Bounds(20, 20, 160, 21));

    const auto clickForm = [&] { controls.clickAt(NativeScreenPoint(*form, {200, 250})); };
    QElapsedTimer since;
    since.start();
    const auto after = [&](int ms) { return since.elapsed() > ms; };
    TSize before{};
    TPoint grip;

    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { since.restart(); });
    script.add("the window settled", [&] { return after(300); }, [&] {
        controls.clickArrow();
        since.restart();
    });
    script.add("the first click on the drop button", [&] { return controls.popupShown() || after(1500); }, [&] {
        if (!memo->DroppedDown()) faults << "the first click on the drop button did not open the pop-up";
        else clickForm();
        since.restart();
    });
    script.add("a click in the window", [&] { return !memo->DroppedDown() || after(1500); }, [&] {
        if (memo->DroppedDown()) faults << "a click in the window left the pop-up open";
        since.restart();
    });
    script.addRepeated("the pop-up opened again", [] { return true; }, [&] {
        if (controls.popupShown()) {
            controls.clickArrow();
            since.restart();
            return true;
        }
        if (!memo->DroppedDown() && after(500)) {
            controls.clickArrow();
            since.restart();
        }
        return false;
    });
    script.add("a click on the drop button", [&] { return after(800); }, [&] {
        if (memo->DroppedDown()) faults << "a click on the drop button left the pop-up open";
        memo->ShowDropDown();
        since.restart();
    });
    script.add("the pop-up shown for sizing", [&] { return controls.popupShown() && after(300); }, [&] {
        TDropDownForm& popup = *memo->DropDownForm();
        before = {popup.Width(), popup.Height()};
        grip = NativeScreenPoint(popup, {popup.Width() - 4, popup.Height() - 4});
        pointer.moveTo(grip);
        pointer.press();
        since.restart();
    });
    for (int step = 1; step <= 4; ++step)
        script.add("the grip dragged", [&] { return after(60); }, [&, step] {
            pointer.moveTo({grip.X + 10 * step, grip.Y + 8 * step});
            since.restart();
        });
    script.add("the grip released", [&] { return after(200); }, [&] {
        pointer.release();
        TDropDownForm& popup = *memo->DropDownForm();
        if (popup.Width() != before.cx + 40 || popup.Height() != before.cy + 32)
            faults << QString("the grip sized the pop-up from %1x%2 to %3x%4")
                          .arg(before.cx).arg(before.cy).arg(popup.Width()).arg(popup.Height());
        clickForm();
        since.restart();
    });
    script.add("the pop-up closed", [&] { return !memo->DroppedDown() || after(1500); }, [&] {
        if (memo->DroppedDown()) faults << "a click in the window left the sized pop-up open";
        controls.clickCombo();
        since.restart();
    });
    script.add("the list dropped", [&] { return combo->DroppedDown() || after(1500); }, [&] {
        if (!combo->DroppedDown()) faults << "a click on the combo box did not drop its list";
        clickForm();
        since.restart();
    });
    script.add("a click in the window", [&] { return !combo->DroppedDown() || after(1500); }, [&] {
        if (combo->DroppedDown()) faults << "a click in the window left the list open";
        since.restart();
    });
    script.add("the window settled", [&] { return after(600); }, [&] {
        controls.clickCombo();
        since.restart();
    });
    script.add("the list dropped again", [&] { return combo->DroppedDown() || after(1500); }, [&] {
        since.restart();
        controls.clickCombo();
    });
    script.add("a click on the combo box", [&] { return after(800); }, [&] {
        if (combo->DroppedDown()) faults << "a click on the combo box left its list open";
        other->Show();
        since.restart();
    });
    // A window closed while its pop-up is open (by a key, by code) takes the pop-up along.
    script.add("another window shown", [&] { return NativeWindowExposed(*other) && after(300); }, [&] {
        controls.clickAt(NativeScreenPoint(*otherMemo, {otherMemo->Width() - 8, otherMemo->Height() / 2}));
        since.restart();
    });
    // The window takes the activation the click asked for after the pop-up opened: the pop-up
    // stays open.
    script.add("its pop-up opened", [&] { return after(800); }, [&] {
        if (!otherMemo->DroppedDown()) faults << "the first click on a drop button of a window just shown left no pop-up open";
        other->Close();
        since.restart();
    });
    script.add("the other window closed", [&] { return after(300); }, [&] {
        if (otherMemo->DroppedDown() || otherMemo->DropDownForm()->Visible())
            faults << "the pop-up stayed on the screen after its window closed";
    });

    return check.run(30000, "presses outside closed the pop-ups");
}
