// On a real display: a value typed into a cell's editor and left by a press on a header cell or
// beside the cells, where the current cell does not move, is validated all the same; a refused
// one stays out of the cell, its edit goes on and its end is reported at most once. With direct
// edit, a refused value stops a press on another cell the same way, and one on a check box.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

TPoint middleOf(const TExStringGrid& Grid, int ACol, int ARow) {
    return NativeScreenMiddle(Grid, Grid.CalcCellRect(ACol, ARow));
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("Edits left off the cells");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 380, 200), {.Cols = 4, .Rows = 5});
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetOptions(grid->Options() | goEditing);
    QStringList log;
    grid->OnCellValidate = [&log](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        Valid = !Value.endsWith(QChar('r'));
        log << QStringLiteral("validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    grid->OnEditCellDone = [&log](TObject*, int ACol, int ARow) { log << QStringLiteral("done %1,%2").arg(ACol).arg(ARow); };
    XServerPointer& input = check.pointer;
    const auto press = [&input](TPoint At) {
        input.moveTo(At);
        input.press();
        input.release();
    };
    // The edited cell's text, the current cell, and what was reported since the press.
    QString seen[4];
    const auto state = [&](int ARow) {
        return QStringLiteral("%1 at %2,%3%4 ").arg(grid->Cells(1, ARow)).arg(grid->Col()).arg(grid->Row())
                   .arg(grid->EditMode() ? " editing" : "") + log.join(';');
    };
    const auto step = [&](const QString& What, std::function<void()> Act) {
        check.script.add(What, [] { return robot::inputDue(); }, [&check, Act] {
            Act();
            check.clock.restart();
        });
    };
    check.whenShown();
    int at = 0;
    for (const char* typed : {"z", "r"}) {
        const int row = 1 + at;
        step("cell pressed", [=, &press] { press(middleOf(*grid, 1, row)); });
        step("pressed again: its editor opens", [=, &press] { press(middleOf(*grid, 1, row)); });
        step("typed, left by a press on a header", [=, &input, &press] {
            input.type(typed);
            press(middleOf(*grid, 3, 0));
        });
        check.script.add("settled", [&check] { return check.clock.after(600); }, [&, at, row] {
            seen[at] = state(row);
            std::printf("%s\n", qPrintable(seen[at]));
            log.clear();
        });
        step("taken back by Escape, the editor opened again by two presses", [=, &input, &press] {
            input.key(Qt::Key_Escape, true);
            input.key(Qt::Key_Escape, false);
            press(middleOf(*grid, 1, row));
            press(middleOf(*grid, 1, row));
        });
        step("typed, left by a press beside the cells", [=, &input, &press, &log] {
            log.clear();
            input.type(typed);
            press(NativeScreenPoint(*grid, {360, 100}));
        });
        check.script.add("settled", [&check] { return check.clock.after(600); }, [&, at, row] {
            seen[at + 2] = state(row);
            std::printf("%s\n", qPrintable(seen[at + 2]));
            log.clear();
        });
        ++at;
    }
    // With direct edit a press on another cell puts the edit away before it moves there.
    QString direct;
    check.script.add("direct edit on", [] { return true; }, [&] {
        grid->MouseActions().DirectEdit = true;
        log.clear();
    });
    step("Name 3 pressed: its editor opens", [=, &press] { press(middleOf(*grid, 1, 3)); });
    step("refused value typed, left by a press on Name 4", [=, &input, &press] {
        input.type("r");
        press(middleOf(*grid, 1, 4));
    });
    check.script.add("settled", [&check] { return check.clock.after(600); }, [&] {
        direct = state(3);
        std::printf("%s\n", qPrintable(direct));
    });
    // A refused value stops a press on a check box too: the box keeps its state.
    QString boxed;
    check.script.add("a check box in Value 2", [] { return true; }, [&] {
        grid->AddCheckBox(3, 2, false, false);
        log.clear();
    });
    step("refused value typed again, left by a press on the check box", [=, &input, &press] {
        input.type("r");
        press(middleOf(*grid, 3, 2));
    });
    check.script.add("settled", [&check] { return check.clock.after(600); }, [&] {
        bool on = false;
        grid->GetCheckBoxState(3, 2, on);
        boxed = state(3) + (on ? " box on" : " box off");
        std::printf("%s\n", qPrintable(boxed));
    });
    check.script.add("done", [] { return true; }, [&] {
        for (int i : {0, 2}) {
            const QString where = i == 0 ? "a header: " : "the space beside the cells: ";
            check.expect("accepted, left by a press on " + where + seen[i],
                         seen[i].startsWith("1:1z") && seen[i].contains(" at 1,1 validate 1,1 1:1z") && seen[i].count("done") == 1);
            check.expect("refused, left by a press on " + where + seen[i + 1],
                         seen[i + 1].startsWith("1:2 at 1,2 editing") && seen[i + 1].contains("validate 1,2 ") &&
                             seen[i + 1].count("done") <= 1);
        }
        check.expect("refused with direct edit, left by a press on another cell: " + direct,
                     direct.startsWith("1:3 at 1,3 editing") && direct.contains("validate 1,3 r") && direct.count("done 1,3") <= 1);
        check.expect("refused, left by a press on a check box: " + boxed,
                     boxed.startsWith("1:3 at 1,3 editing") && boxed.count("validate 1,3 ") == 1 &&
                         boxed.count("done") <= 1 && boxed.endsWith("box off"));
    });
    return check.run(30000, "edits left by a press on a header or beside the cells are validated");
}
