// On a real display: a drop-down list, a list and a check box driven by
// the X server's own keys, wheel and pointer. With the combo box's list dropped, a typed letter
// and the wheel move the list and the field together and Enter keeps what the field shows; Tab
// closes the list and moves on; a press dragged into the list and released on an item picks it;
// a list dropped at the bottom of the screen stays on it. A list finds the item typed letters
// begin. A check box shows its window's colour, and a held Space toggles it once.
#include "platform/controls/application.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/screen.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>

namespace {

// Wheel buttons of the X server.
constexpr unsigned Wheel_Up = 4;
// A dialog's colour.
constexpr TColor Cream = 0xEDF7F8;

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {60, 60, 520, 300});
    TForm* form = check.form;
    form->SetCaption("Drop-down lists");
    form->SetColor(Cream);
    XServerPointer& pointer = check.pointer;
    StepRunner& script = check.script;
    StepClock& since = check.clock;

    const auto place = [](auto* c, TWinControl* parent, int left, int top, int width, int height) {
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    };
    auto* options = place(new TComboBox(form), form, 10, 10, 200, 24);
    options->SetItems({"Firmware + Configuration", "Firmware", "Configuration"});
    options->SetItemIndex(0);
    QStringList changes;
    options->OnChange = [&](TObject*) { changes << options->Text(); };
    auto* next = place(new TEdit(form), form, 10, 50, 200, 24);
    auto* configurations = place(new TListBox(form), form, 250, 10, 200, 100);
    configurations->SetItems({"Alpha", "Plant", "Werk1", "Werk9"});
    auto* readBack = place(new TCheckBox(form), form, 10, 90, 200, 17);
    readBack->SetCaption("Read Back");
    int toggles = 0;
    readBack->OnClick = [&](TObject*) { ++toggles; };

    // A second window at the bottom of the screen, with a list to drop there.
    TForm& low = *new TForm(Application);
    const TRect area = ScreenGeometry().SystemWorkArea();
    low.SetBounds(60, area.Bottom - 90, 300, 60);
    low.SetCaption("At the bottom");
    auto* seconds = place(new TComboBox(&low), &low, 10, 10, 200, 24);
    seconds->SetItems({"1 s", "2 s", "5 s", "10 s", "20 s", "60 s"});
    seconds->SetItemIndex(0);

    const auto tap = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
    };
    const auto clickAt = [&](const TWinControl& c, TPoint client) {
        pointer.moveTo(NativeScreenPoint(c, client));
        pointer.press();
        pointer.release();
    };
    const auto held = [](TComboBox& c) {
        auto* list = dynamic_cast<TListBox*>(c.DropList());
        return list ? c.Items().value(list->ItemIndex()) : QString();
    };
    const auto dropped = [&](const QString& what, const std::function<void()>& act) {
        check.then(what + ": the list dropped by a click", [&] { clickAt(*options, {20, 12}); });
        check.then(what, [&, what, act] {
            check.expect(what + ": the click did not drop the list", options->DroppedDown());
            act();
        });
    };

    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { since.restart(); });
    check.then("the window settled", [] {}, 500);
    // The check box shows the window's colour beside its caption, not a band of the toolkit's.
    check.then("the check box's colour", [&] {
        const TColor shown = robot::screenColor(*readBack, {readBack->Width() - 3, 2});
        check.expect(QString("the check box shows %1 on a window of %2").arg(shown, 6, 16).arg(Cream, 6, 16), shown == Cream);
    });

    dropped("a typed letter", [&] { pointer.type("c"); });
    check.then("the letter's item held", [&] {
        check.expect("the typed letter left the list on " + held(*options), held(*options) == "Configuration");
        check.expect("the typed letter was told while the list showed", changes.isEmpty());
        tap(Qt::Key_Return);
    });
    check.then("Enter after the letter", [&] {
        check.expect("Enter after the letter kept " + options->Text(), options->Text() == "Configuration");
        check.expect("Enter after the letter was told as " + changes.join(", "), changes == QStringList{"Configuration"});
    });
    dropped("the wheel", [&] {
        pointer.moveTo(NativeScreenPoint(*options, {20, 12}));
        pointer.press(Wheel_Up);
        pointer.release(Wheel_Up);
    });
    check.then("the wheel's item held", [&] {
        check.expect("the wheel left the list on " + held(*options), held(*options) == "Firmware");
        tap(Qt::Key_Return);
    });
    check.then("Enter after the wheel", [&] { check.expect("Enter after the wheel kept " + options->Text(), options->Text() == "Firmware"); });
    dropped("Tab", [&] { tap(Qt::Key_Tab); });
    check.then("Tab with the list dropped", [&] {
        check.expect("Tab left the list dropped", !options->DroppedDown());
        check.expect("Tab did not move on", next->Focused());
        check.expect("Tab changed the item to " + options->Text(), options->Text() == "Firmware");
    });
    // A press on the field, dragged into the list and released on its last item.
    check.then("a press on the field", [&] {
        pointer.moveTo(NativeScreenPoint(*options, {20, 12}));
        pointer.press();
    });
    check.then("dragged into the list", [&] {
        check.expect("the press did not drop the list", options->DroppedDown());
        if (options->DroppedDown()) pointer.moveTo(NativeScreenPoint(*options->DropList(), {20, 1 + 2 * 16 + 8}));
    });
    check.then("released on an item", [&] { pointer.release(); });
    check.then("the press-drag-release", [&] {
        check.expect("the release on an item left the list dropped", !options->DroppedDown());
        check.expect("the release on an item picked " + options->Text(), options->Text() == "Configuration");
    });

    // Type-ahead in a list.
    check.then("the list clicked", [&] { clickAt(*configurations, {20, 1 + 8}); });
    check.then("w typed", [&] { pointer.type("w"); });
    check.then("w typed again", [&] {
        check.expect("w selected " + configurations->Items().value(configurations->ItemIndex()), configurations->ItemIndex() == 2);
        pointer.type("w");
    }, 800);
    check.then("the second w", [&] {
        check.expect("the second w selected " + configurations->Items().value(configurations->ItemIndex()), configurations->ItemIndex() == 3);
    });

    // A held Space toggles the check box once.
    check.then("the check box clicked", [&] { clickAt(*readBack, {6, 8}); });
    check.then("Space held", [&] {
        toggles = 0;
        pointer.key(Qt::Key_Space, true);
    });
    check.then("Space let go", [&] { pointer.key(Qt::Key_Space, false); }, 1500);
    check.then("the held Space", [&] { check.expect(QString("a held Space toggled the box %1 times").arg(toggles), toggles == 1); }, 500);

    // A list dropped at the bottom of the screen stays on it; End picks an item the user sees.
    check.then("the window at the bottom", [&] { low.Show(); });
    script.add("the window at the bottom shown", [&] { return NativeWindowExposed(low) && since.after(800); },
               [&] {
                   clickAt(*seconds, {20, 12});
                   since.restart();
               });
    check.then("the list at the bottom", [&] {
        check.expect("the list did not drop at the bottom", seconds->DroppedDown());
        if (!seconds->DroppedDown()) return;
        const int fieldBottom = NativeScreenPoint(*seconds, {0, seconds->Height()}).Y;
        check.expect("the window at the bottom stands too high to try", fieldBottom + seconds->DropList()->Height() > area.Bottom);
        const TPoint list = NativeScreenPoint(*seconds->DropList(), {0, seconds->DropList()->Height()});
        check.expect(QString("the list runs off the screen to %1 (the screen ends at %2)").arg(list.Y).arg(area.Bottom),
               list.Y <= area.Bottom);
        tap(Qt::Key_End);
        tap(Qt::Key_Return);
    });
    check.then("End and Enter at the bottom", [&] {
        check.expect("End picked " + seconds->Text(), seconds->Text() == "60 s");
        low.Close();
    });

    check.report = [&] { check.faults << "changes told so far: " + changes.join(", "); };
    return check.run(60000, "the drop-down lists, the list and the check box answered the desktop's keys, wheel and pointer");
}
