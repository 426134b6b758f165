// On a real display, keys through the X server after Esc closed a cell's editor: the text editor,
// the combo and the spin, each opened by a typed character, F2 or a press on the cell, the
// combo's list dropped too. The grid hears the arrows and the typing at once, as before the
// edit, and the cells keep what they had.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Scenario {
    QString name;
    TEditorType kind;
    // The user's steps that open the editor, each given time to land.
    std::vector<std::function<void()>> opening;
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 360});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Keys after Esc");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 500, 280),
                              {.Cols = 5, .Rows = 6, .ColWidth = 90, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->MouseActions().DirectEdit = true;
    TEditorType kind = edNormal;
    grid->OnGetEditorType = [&](TObject*, int, int, TEditorType& AEditor) {
        AEditor = kind;
        if (kind != edComboList) return;
        grid->ClearComboString();
        for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
    };
    const auto tap = [&](Qt::Key key) {
        keys.key(key, true);
        keys.key(key, false);
    };
    const auto place = [&] { return QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()); };

    using K = Qt::Key;
    const auto typed = [&](Qt::Key key) { return [&, key] { tap(key); }; };
    const auto pressed = [&] {
        const TRect cell = grid->CellRect(1, 1);
        keys.moveTo(NativeScreenMiddle(*grid, cell));
        keys.press();
        keys.release();
    };
    const auto dropped = [&] {
        keys.key(K::Key_Alt, true);
        tap(K::Key_Down);
        keys.key(K::Key_Alt, false);
    };
    const std::vector<Scenario> scenarios = {
        {"text opened by a typed x", edNormal, {typed(K::Key_X)}},
        {"text opened by F2", edNormal, {typed(K::Key_F2)}},
        {"text opened by a press", edNormal, {pressed}},
        {"combo list opened by F2", edComboList, {typed(K::Key_F2)}},
        {"combo list dropped by Alt+Down", edComboList, {typed(K::Key_F2), dropped}},
        {"combo list opened by a press", edComboList, {pressed}},
        {"spin opened by a typed 5", edSpinEdit, {typed(K::Key_5)}},
        {"spin opened by F2", edSpinEdit, {typed(K::Key_F2)}},
        {"spin opened by a press", edSpinEdit, {pressed}},
    };
    // The user's click below the rows gives the window the X server's keyboard and opens nothing.
    check.whenShown([&] {
        keys.moveTo(NativeScreenPoint(*grid, {grid->Width() / 2, grid->Height() - 20}));
        keys.press();
        keys.release();
        check.clock.restart();
    });
    for (const Scenario& s : scenarios) {
        check.then(s.name + ": setup", [&, s] {
            kind = s.kind;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) grid->SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
            grid->FocusCell(1, 1);
            grid->SetFocus();
        });
        for (const auto& open : s.opening) check.then(s.name + ": opening", open);
        check.then(s.name + ": Esc", [&, s] {
            check.expect(s.name + ": the editor did not open", grid->EditMode());
            tap(K::Key_Escape);
        });
        check.then(s.name + ": Right", [&, s] {
            // A dropped list goes with its editor.
            check.expect(s.name + ": Esc left the editor open", !grid->EditMode() && !grid->Combobox()->DroppedDown());
            tap(K::Key_Right);
        });
        check.then(s.name + ": Down", [&, s] {
            check.expect(s.name + ": Right after Esc left the current cell at " + place(), place() == "2,1");
            tap(K::Key_Down);
        });
        check.then(s.name + ": a typed y", [&, s] {
            check.expect(s.name + ": Down after Esc left the current cell at " + place(), place() == "2,2");
            tap(K::Key_Y);
        });
        check.then(s.name + ": Esc again", [&, s] {
            check.expect(s.name + ": a letter typed after Esc opened no editor", grid->EditMode());
            tap(K::Key_Escape);
        });
        check.then(s.name + ": checked", [&, s] {
            check.expect(s.name + ": the edited cell holds \"" + grid->Cells(1, 1) + "\"", grid->Cells(1, 1) == "11");
            check.expect(s.name + ": the cell typed into holds \"" + grid->Cells(2, 2) + "\"", grid->Cells(2, 2) == "22");
            if (grid->EditMode()) {
                uint16_t none = 0;
                grid->DoneInplaceEdit(none, 0);
            }
        });
    }
    check.report = [&] {
        std::printf("current cell %s, %s\n", qPrintable(place()), grid->EditMode() ? "editing" : "not editing");
    };
    return check.run(60000, "after Esc closed each editor, the grid heard the arrows and the typing");
}
