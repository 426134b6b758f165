// On a real display with a window manager and another program beside the window: each control
// backed by a native widget, driven as a user drives it (the X server's pointer, Space, Enter,
// the arrows, typed letters, the wheel), hears what its headless test sends it, in the same
// order, and ends in the same state. A dropped combo box list holds nothing: Alt+Tab switches to
// the other program and closes it, and a press on the desktop or in the other program closes it
// and reaches what was pressed.
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/tree_view.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>
#include <vector>

namespace {

// Wheel buttons of the X server.
constexpr unsigned Wheel_Down = 5;

// What a control hears, as its events tell it.
void listen(TWinControl& control, QStringList& heard, std::function<QString()> clicked = {}) {
    control.OnMouseDown = [&heard](TObject*, TMouseButton, TShiftState, int, int) { heard << "down"; };
    control.OnMouseUp = [&heard](TObject*, TMouseButton, TShiftState, int, int) { heard << "up"; };
    control.OnClick = [&heard, clicked](TObject*) { heard << (clicked ? "click " + clicked() : QString("click")); };
    control.OnDblClick = [&heard](TObject*) { heard << "double click"; };
    control.OnKeyDown = [&heard](TObject*, uint16_t& Key, TShiftState) {
        if (Key == VK_SPACE || Key == VK_RETURN || Key == VK_DOWN || (Key >= 'A' && Key <= 'Z'))
            heard << QString("key %1").arg(Key);
    };
    control.OnKeyPress = [&heard](TObject*, QChar& Key) {
        if (Key.unicode() >= 0x20) heard << QString("char %1").arg(Key);
    };
}

// One control kind: what the user does to it, one act at a time, and what its headless test
// expects it to hear and to end with.
struct Case {
    QString kind;
    TWinControl* control;
    std::vector<std::function<void()>> acts;
    QStringList expected;
    std::function<QString()> state;
    QString expectedState;
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {60, 60, 520, 420});
    XWindowManager windowManager;
    XServerWindow otherProgram({700, 500}, 200, 120);
    TForm* form = check.form;
    form->SetCaption("Native controls");
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    QStringList heard;

    const auto place = [&](TWinControl* c, int left, int top, int width, int height) {
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        return c;
    };
    const auto clickAt = [&](TControl& c, TPoint client) {
        pointer.moveTo(NativeScreenPoint(*static_cast<TWinControl*>(&c), client));
        pointer.press();
        pointer.release();
    };
    const auto pressAt = [&](TPoint screen) {
        pointer.moveTo(screen);
        pointer.press();
        pointer.release();
    };
    const auto tap = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
    };

    auto* edit = new TEdit(form);
    place(edit, 10, 10, 150, 24);
    auto* memo = new TMemo(form);
    place(memo, 10, 44, 150, 60);
    auto* rich = new TRichEdit(form);
    place(rich, 10, 114, 150, 60);
    auto* box = new TCheckBox(form);
    place(box, 10, 184, 150, 20);
    box->SetCaption("Box");
    auto* combo = new TComboBox(form);
    place(combo, 10, 214, 150, 24);
    combo->SetItems({"1 s", "2 s", "5 s"});
    combo->SetItemIndex(0);
    auto* list = new TListBox(form);
    place(list, 200, 10, 150, 100);
    list->SetItems({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    auto* tree = new TTreeView(form);
    place(tree, 200, 120, 150, 100);
    tree->Items().AddChild(nullptr, "One");
    TTreeNode* two = tree->Items().AddChild(nullptr, "Two");
    tree->Items().AddChild(nullptr, "Three");

    const std::vector<Case> cases = {
        {"edit", edit, {[&] { clickAt(*edit, {10, 10}); }, [&] { tap(Qt::Key_A); }, [&] { tap(Qt::Key_B); }},
         {"down", "click", "up", "key 65", "char a", "key 66", "char b"}, [&] { return edit->Text(); }, "ab"},
        {"memo", memo, {[&] { clickAt(*memo, {10, 10}); }, [&] { tap(Qt::Key_X); }},
         {"down", "click", "up", "key 88", "char x"}, [&] { return memo->Text(); }, "x"},
        {"rich edit", rich, {[&] { clickAt(*rich, {10, 10}); }, [&] { tap(Qt::Key_Z); }},
         {"down", "click", "up", "key 90", "char z"}, [&] { return rich->Text(); }, "z"},
        {"check box", box, {[&] { clickAt(*box, {6, 10}); }, [&] { tap(Qt::Key_Space); }},
         {"down", "click 1", "up", "key 32", "char  ", "click 0"}, [&] { return QString::number(box->Checked()); }, "0"},
        // The list drops at the press; the keys move through it and Enter picks.
        {"combo box", combo,
         {[&] { clickAt(*combo, {20, 10}); }, [&] { tap(Qt::Key_Down); }, [&] { tap(Qt::Key_Down); }, [&] { tap(Qt::Key_Return); }},
         {"down", "up", "key 40", "key 40", "key 13", "click 5 s"},
         [&] { return combo->Text() + (combo->DroppedDown() ? " dropped" : ""); }, "5 s"},
        // A press selects and its release clicks; the wheel scrolls three items a notch; Down
        // picks the next item and scrolls it into view.
        {"list box", list,
         {[&] { clickAt(*list, {20, 1 + 16 + 8}); },
          [&] {
              pointer.press(Wheel_Down);
              pointer.release(Wheel_Down);
          },
          [&] { tap(Qt::Key_Down); }},
         {"down", "click b", "up", "key 40", "click c"},
         [&] { return QString("%1 top %2").arg(list->ItemIndex()).arg(list->TopIndex()); }, "2 top 2"},
        {"tree view", tree, {[&] {
             const TRect row = robot::treeNodeRect(*tree, *two);
             clickAt(*tree, {row.Left + 10, (row.Top + row.Bottom) / 2});
         }, [&] { tap(Qt::Key_Down); }},
         {"down", "click", "up", "key 40"}, [&] { return tree->Selected() ? tree->Selected()->Text() : QString(); }, "Three"},
    };
    listen(*edit, heard);
    listen(*memo, heard);
    listen(*rich, heard);
    listen(*box, heard, [box] { return QString::number(box->Checked()); });
    listen(*combo, heard, [combo] { return combo->Text(); });
    listen(*list, heard, [list] { return list->Items().value(list->ItemIndex()); });
    listen(*tree, heard);

    StepClock since(&otherProgram);
    StepRunner& script = check.script;
    script.add("the window shown in the window manager's frame", [&] { return NativeWindowExposed(*form) && NativeFramed(*form); },
               [&] { since.restart(); });
    script.add("the window settled", [&] { return since.after(500); }, [&] { since.restart(); });
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.acts.size(); ++i)
            script.add(QString("%1: act %2").arg(c.kind).arg(i + 1), [&] { return since.after(250); }, [&, i] {
                if (i == 0) heard.clear();
                c.acts[i]();
                since.restart();
            });
        script.add(c.kind + ": heard", [&] { return since.after(400); }, [&] {
            if (heard != c.expected)
                faults << QString("%1 heard \"%2\", its headless test \"%3\"").arg(c.kind, heard.join(", "), c.expected.join(", "));
            if (c.state() != c.expectedState) faults << QString("%1 ends as \"%2\", not \"%3\"").arg(c.kind, c.state(), c.expectedState);
            if (!c.control->Focused()) faults << c.kind + " did not take the focus";
            since.restart();
        });
    }

    // A dropped list holds nothing: Alt+Tab switches to the other program, and a press on the
    // desktop or in the other program closes it and reaches what was pressed.
    const auto dropped = [&](const QString& what, const std::function<void()>& act) {
        script.addRepeated(what + ": the list dropped", [&] { return since.after(combo->DroppedDown() ? 300 : 800); }, [&, act] {
            since.restart();
            if (!combo->DroppedDown()) {
                clickAt(*combo, {20, 10});
                return false;
            }
            act();
            return true;
        });
    };
    dropped("Alt+Tab", [&] {
        pointer.key(Qt::Key_Alt, true);
        tap(Qt::Key_Tab);
    });
    script.add("Alt let go", [&] { return since.after(300); }, [&] { pointer.key(Qt::Key_Alt, false); });
    script.add("Alt+Tab with the list dropped", [&] { return (!combo->DroppedDown() && otherProgram.focused()) || since.after(1500); }, [&] {
        if (combo->DroppedDown()) faults << "Alt+Tab left the list dropped";
        if (!otherProgram.focused()) faults << "Alt+Tab with the list dropped did not give the other program the keyboard";
        since.restart();
    });
    script.add("the window active again", [&] { return since.after(300); }, [&] {
        clickAt(*form, {300, 300});
        since.restart();
    });
    dropped("a press on the desktop", [&] { pressAt({1000, 80}); });
    script.add("a press on the desktop with the list dropped", [&] { return !combo->DroppedDown() || since.after(1500); }, [&] {
        if (combo->DroppedDown()) faults << "a press on the desktop left the list dropped";
        since.restart();
    });
    dropped("a press in the other program", [&] { pressAt({800, 560}); });
    script.add("a press in the other program with the list dropped", [&] { return otherProgram.pressed() || since.after(1500); }, [&] {
        if (combo->DroppedDown()) faults << "a press in the other program left the list dropped";
        if (!otherProgram.pressed()) faults << "a press in the other program did not reach it";
        since.restart();
    });
    check.report = [&] { faults << "heard so far: " + heard.join(", "); };
    return check.run(60000, "each native control heard what its headless test sends it");
}
