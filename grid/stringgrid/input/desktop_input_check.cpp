// On a real display: keys and the wheel as the window system sends them to a grid window. Keys
// are pressed through the X server by their key codes, the keys of a Russian or German layout
// mapped on that display first; the wheel turns through the X server too, or in fine steps as
// the toolkit reports a touchpad. One walk per run, named by the first argument:
//   shortcuts  Ctrl+C and Ctrl+V under a Russian layout copy and paste; no editor opens.
//   modifier   Ctrl released while another window has the keyboard is not held afterwards: a
//              letter typed into a float cell is refused.
//   dead_keys  a dead key and a compose sequence type é in the cell editor and in a drop-down
//              field.
//   wheel      the wheel over a closed list without the focus leaves it alone; a notch in eight
//              fine steps moves three rows; the sideways wheel, and Alt with the wheel, scroll
//              a wide grid sideways.
//   caret_line the line with the caret of a long text stays in view in a one-row cell editor.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_lines.h"
#include "platform/controls/form.h"
#include "platform/controls/keyboard.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Key codes of the X server (evdev numbering), by their place on the keyboard.
namespace key {
constexpr unsigned Digit1 = 10, Digit2 = 11, E = 26, A = 38, C = 54, V = 55;
constexpr unsigned Return = 36, LeftCtrl = 37, LeftShift = 50, LeftAlt = 64, F2 = 68, RightAlt = 108;
// Right of the zero row's last key and left of Return on the lower row: on a German layout the
// dead acute and the key whose shifted sign is the apostrophe.
constexpr unsigned AfterZeroRow = 21, BesideReturn = 51;
}  // namespace key

// Wheel buttons of the X server.
constexpr unsigned Wheel_Up = 4, Wheel_Down = 5, Wheel_Right = 7;

struct Walk {
    explicit Walk(DisplayCheck& check) : form(check.form), pointer(check.pointer), script(check.script) {}

    TForm* form;
    TExStringGrid* grid = nullptr;
    TComboBox* list = nullptr;
    XServerInput input;
    XServerPointer& pointer;
    StepRunner& script;
    // Ticks to let pass before a step that checks that nothing more happens.
    int quietTicks = 0;
    // What a walk notes on its way: the row after the fine wheel, the left column after the
    // sideways wheel.
    int rowSeen = -1;
    int leftColSeen = -1;
    std::function<bool()> passed;
    std::function<QString()> found;

    void build() {
        form->SetCaption("Desktop input");
        grid = NewCheckGrid(form, Bounds(10, 10, 400, 330), {.Cols = 10, .Rows = 14, .ColWidth = 80, .RowHeight = 22});
        grid->SetOptions(grid->Options() | goEditing);
        // A click on the current cell would open its editor: the walks click another one.
        grid->SetRow(grid->RowCount() - 1);
        list = PlaceOn<TComboBox>(form, Bounds(430, 10, 120, 24));
        list->SetItems({"3", "4", "5", "6"});
        list->SetItemIndex(0);
    }
    TPoint cellCenter(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    bool on(int ACol, int ARow) const { return robot::hasKeyboard(*grid) && grid->Col() == ACol && grid->Row() == ARow; }
    // The first steps: the window shown and the grid's keyboard on the cell.
    void startOn(int ACol, int ARow) {
        script.add("the window shown", [this] { return NativeWindowExposed(*form); },
                   [this, ACol, ARow] {
                       const TPoint at = cellCenter(ACol, ARow);
                       robot::click(*grid, at.X, at.Y);
                   });
        script.add(QStringLiteral("the grid has the keyboard on cell %1,%2").arg(ACol).arg(ARow),
                   [this, ACol, ARow] { return on(ACol, ARow); }, [] {});
    }
    // Waits some ticks, for events that must have no effect.
    void quiet(const QString& what, std::function<void()> then) {
        script.add(what, [this] { return ++quietTicks % 20 == 0; }, std::move(then));
    }
    void ctrlTap(unsigned keyCode) {
        input.press(key::LeftCtrl);
        input.tap(keyCode);
        input.release(key::LeftCtrl);
    }
    void typeTwoAcuteEs() {
        input.tap(key::AfterZeroRow);
        input.tap(key::E);
        input.tap(key::RightAlt);
        input.press(key::LeftShift);
        input.tap(key::BesideReturn);
        input.release(key::LeftShift);
        input.tap(key::E);
    }
};

void shortcuts(Walk& w) {
    w.grid->Navigation().AllowClipboardShortCuts = true;
    w.grid->SetCells(1, 1, "abcdef");
    w.startOn(1, 1);
    w.script.add("copied", [] { return true; }, [&w] { w.ctrlTap(key::C); });
    w.quiet("Ctrl+C went through", [&w] { robot::pressKey(Qt::Key_Down); });
    w.script.add("on the cell below", [&w] { return w.on(1, 2); }, [&w] { w.ctrlTap(key::V); });
    w.script.add("Ctrl+V pasted the copied cell", [&w] { return w.grid->Cells(1, 2) == "abcdef"; }, [] {});
    w.passed = [&w] { return w.grid->Cells(1, 1) == "abcdef" && w.grid->Cells(1, 2) == "abcdef" && !w.grid->EditMode(); };
    w.found = [&w] {
        return QStringLiteral("cells \"%1\", \"%2\", editor %3")
            .arg(w.grid->Cells(1, 1), w.grid->Cells(1, 2), w.grid->EditMode() ? "open" : "closed");
    };
}

void heldModifier(Walk& w) {
    w.grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edFloat; };
    w.startOn(1, 1);
    w.script.add("Ctrl held", [] { return true; }, [&w] { w.input.press(key::LeftCtrl); });
    w.script.add("the program heard Ctrl go down", [] { return GetKeyState(VK_CONTROL) < 0; },
                 [&w] { w.input.focusOtherWindow(); });
    w.script.add("another window took the keyboard", [&w] { return !robot::hasKeyboard(*w.grid); },
                 [&w] { w.input.release(key::LeftCtrl); });
    w.quiet("Ctrl released there", [&w] { w.input.focusWindowOf(*w.form); });
    w.script.add("the grid has the keyboard again", [&w] { return robot::hasKeyboard(*w.grid); },
                 [&w] { w.input.tap(key::F2); });
    w.script.add("F2 opened the editor", [&w] { return w.grid->EditMode(); },
                 [&w] {
                     for (unsigned k : {key::Digit1, key::A, key::Digit2, key::Return}) w.input.tap(k);
                 });
    w.script.add("Enter closed the editor", [&w] { return !w.grid->EditMode(); }, [] {});
    w.passed = [&w] { return w.grid->Cells(1, 1) == "12" && GetKeyState(VK_CONTROL) >= 0; };
    w.found = [&w] {
        return QStringLiteral("cell \"%1\", Ctrl %2").arg(w.grid->Cells(1, 1), GetKeyState(VK_CONTROL) < 0 ? "held" : "up");
    };
}

void deadKeys(Walk& w) {
    w.grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 2) AEditor = edComboEdit;
    };
    w.grid->Combobox()->SetItems({"one", "two"});
    w.startOn(1, 1);
    w.script.add("F2", [] { return true; }, [&w] { w.input.tap(key::F2); });
    w.script.add("the cell editor open", [&w] { return w.grid->EditMode(); }, [&w] { w.typeTwoAcuteEs(); });
    w.script.add("typed into the cell editor", [&w] { return w.grid->NormalEdit()->Text().size() == 2; },
                 [&w] { w.input.tap(key::Return); });
    w.script.add("the cell editor closed", [&w] { return !w.grid->EditMode(); }, [] { robot::pressKey(Qt::Key_Right); });
    w.script.add("on the drop-down cell", [&w] { return w.on(2, 1); }, [&w] { w.input.tap(key::F2); });
    w.script.add("the drop-down field open", [&w] { return w.grid->EditMode() && w.grid->Combobox()->Visible(); },
                 [&w] { w.typeTwoAcuteEs(); });
    w.script.add("typed into the drop-down field", [&w] { return w.grid->Combobox()->Text().size() == 2; },
                 [&w] { w.input.tap(key::Return); });
    w.script.add("the drop-down field closed", [&w] { return !w.grid->EditMode(); }, [] {});
    const QString acute = QStringLiteral("\u00e9\u00e9");
    w.passed = [&w, acute] { return w.grid->Cells(1, 1) == acute && w.grid->Cells(2, 1) == acute; };
    w.found = [&w] { return QStringLiteral("cells \"%1\", \"%2\"").arg(w.grid->Cells(1, 1), w.grid->Cells(2, 1)); };
}

void wheel(Walk& w) {
    w.startOn(1, 1);
    w.script.add("the pointer on the closed list",
                 [] { return true; },
                 [&w] { w.pointer.moveTo(NativeScreenPoint(*w.list, {w.list->Width() / 2, w.list->Height() / 2})); });
    w.quiet("the pointer rests", [&w] {
        for (int i = 0; i < 3; ++i) w.input.wheel(Wheel_Down);
    });
    w.quiet("three notches over the list", [&w] { w.list->SetFocus(); });
    w.script.add("the list has the keyboard",
                 [&w] { return robot::hasKeyboard(*w.list) && w.list->ItemIndex() == 0 && w.grid->Row() == 1; },
                 [&w] { w.input.wheel(Wheel_Down); });
    w.script.add("a notch over the focused list picks the next item", [&w] { return w.list->ItemIndex() == 1; },
                 [&w] {
                     const TPoint at = w.cellCenter(1, 2);
                     robot::click(*w.grid, at.X, at.Y);
                 });
    w.script.add("back on the grid", [&w] { return w.on(1, 2); },
                 [&w] {
                     const TPoint at = w.cellCenter(2, 2);
                     for (int i = 0; i < 8; ++i) robot::wheelBy(*w.grid, at.X, at.Y, QPoint(0, -15));
                 });
    w.quiet("a notch in eight fine steps", [&w] {
        w.pointer.moveTo(NativeScreenPoint(*w.grid, w.cellCenter(2, 2)));
    });
    w.script.add("the pointer on the grid", [] { return true; },
                 [&w] {
                     w.rowSeen = w.grid->Row();
                     w.input.wheel(Wheel_Right);
                     w.input.wheel(Wheel_Right);
                 });
    w.script.add("the sideways wheel scrolled", [&w] { return w.grid->LeftCol() > 1; }, [] {});
    w.quiet("two notches to the right", [&w] {
        w.leftColSeen = w.grid->LeftCol();
        w.input.press(key::LeftAlt);
        w.input.wheel(Wheel_Up);
        w.input.release(key::LeftAlt);
    });
    w.quiet("Alt and a notch up", [] {});
    w.passed = [&w] {
        return w.list->ItemIndex() == 1 && w.rowSeen == 5 && w.leftColSeen == 3 && w.grid->LeftCol() == 2 &&
               w.grid->Row() == 5;
    };
    w.found = [&w] {
        return QStringLiteral("list item %1, row after the fine notch %2, left column after two notches right %3, "
                              "after Alt and a notch up %4, row %5")
            .arg(w.list->ItemIndex())
            .arg(w.rowSeen)
            .arg(w.leftColSeen)
            .arg(w.grid->LeftCol())
            .arg(w.grid->Row());
    };
}

void caretLine(Walk& w) {
    w.grid->SetWordWrap(true);
    const QString text = QStringLiteral("a long mnemonic typed word by word into one cell");
    w.startOn(1, 1);
    w.script.add("F2", [] { return true; }, [] { robot::pressKey(Qt::Key_F2); });
    w.script.add("the cell editor open", [&w] { return w.grid->EditMode(); }, [text] { robot::typeText(text); });
    w.script.add("the text typed", [&w, text] { return w.grid->NormalEdit()->Text() == text; }, [] {});
    w.passed = [&w] {
        TExInplaceEdit& edit = *w.grid->NormalEdit();
        const intptr_t caretLine = edit.Perform(EM_LINEFROMCHAR, static_cast<uintptr_t>(-1));
        return edit.Perform(EM_GETLINECOUNT) > 1 && caretLine > 0 && edit.Perform(EM_GETFIRSTVISIBLELINE) == caretLine;
    };
    w.found = [&w] {
        TExInplaceEdit& edit = *w.grid->NormalEdit();
        return QStringLiteral("%1 lines, the caret's line %2, the first line shown %3")
            .arg(edit.Perform(EM_GETLINECOUNT))
            .arg(edit.Perform(EM_LINEFROMCHAR, static_cast<uintptr_t>(-1)))
            .arg(edit.Perform(EM_GETFIRSTVISIBLELINE));
    };
}

// The keys a Russian layout gives Cyrillic letters where the US one has C and V (X key symbols
// Cyrillic_es, Cyrillic_ES, Cyrillic_em, Cyrillic_EM).
void russianLetters(XServerInput& keys) {
    keys.setKeySymbols(key::C, {0x6cf, 0x6ef});
    keys.setKeySymbols(key::V, {0x6cd, 0x6ed});
}

// A German layout's dead acute (and grave) and its key with the apostrophe above the number sign,
// and the right Alt key as the compose key.
void germanDeadKeysAndCompose(XServerInput& keys) {
    keys.setKeySymbols(key::AfterZeroRow, {0xfe51, 0xfe50});
    keys.setKeySymbols(key::BesideReturn, {0x23, 0x27});
    keys.setKeySymbols(key::RightAlt, {0xff20});
}

}  // namespace

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const std::map<QString, std::pair<void (*)(XServerInput&), void (*)(Walk&)>> walks = {
        {"shortcuts", {russianLetters, shortcuts}},
        {"modifier", {nullptr, heldModifier}},
        {"dead_keys", {germanDeadKeysAndCompose, deadKeys}},
        {"wheel", {nullptr, wheel}},
        {"caret_line", {nullptr, caretLine}},
    };
    const auto chosen = walks.find(walk);
    if (chosen == walks.end()) {
        std::printf("no such walk: %s\n", qPrintable(walk));
        return 2;
    }
    // The layout is the display's, set before the program reads it.
    XServerInput layout;
    if (!layout.ok()) {
        std::printf("no display\n");
        return 1;
    }
    if (chosen->second.first) chosen->second.first(layout);
    DisplayCheck check(argc, argv, {40, 40, 680, 440});
    Walk w(check);
    if (!w.input.ok()) {
        std::printf("no display\n");
        return 1;
    }
    w.build();
    chosen->second.second(w);
    w.script.add("the walk ended", [] { return true; }, [&] {
        std::printf("%s\n", qPrintable(w.found()));
        if (!w.passed()) check.faults << QStringLiteral("the %1 walk did not end as it should").arg(walk);
    });
    check.report = [&] { std::printf("%s\n", qPrintable(w.found())); };
    const QByteArray passed = QStringLiteral("the %1 walk ended as it should").arg(walk).toUtf8();
    return check.run(20000, passed.constData());
}
