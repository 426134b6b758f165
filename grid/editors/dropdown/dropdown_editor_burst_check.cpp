// On a real display: keys typed through the X server in one burst into a string grid's grid
// drop-down editor, none waiting for the one before, its list closed or open, with the
// drop-down's default handling of Enter and Escape or without: Escape or Enter ends the edit,
// or takes the list's item, and the letters typed right behind it land in the cell's editor, in
// order, not in the window behind it.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <memory>

namespace {

struct Burst {
    const char* name;
    bool dropped;          // the list is open when the burst begins
    bool defaultHandling;  // the drop-down's DefaultHandling
    const char* keys;      // letters; '!' stands for Escape, '>' for Enter
    const char* cell;      // the cell where the editor opened, at the end
    const char* below;     // the cell below it
};

// No item starts with the letters typed, so the text is what was typed. Enter in the open list
// takes its item and leaves the editor open; Enter in the edit writes the cell and moves down.
const Burst bursts[] = {
    {"Escape then letters", false, true, "q!xy>", "xy", "old"},
    {"Escape then letters, the list open", true, true, "!xy>", "xy", "old"},
    {"Enter then letters", false, true, "q>xy>", "q", "xy"},
    {"Enter then letters, the list open", true, true, ">xy>", "xy", "old"},
    {"Escape then letters, no default handling", false, false, "q!xy>", "xy", "old"},
    {"Enter then letters, no default handling", false, false, "q>xy>", "q", "xy"},
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 360});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Keys typed in one burst into a grid drop-down editor");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 580, 160),
                              {.Cols = 7, .Rows = 5, .ColWidth = 80, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().AdvanceOnEnter = true;
    grid->Navigation().AdvanceAutoEdit = false;
    grid->Navigation().SetAdvanceDirection(adTopBottom);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edExGridDropDown; };
    TGridExGridDropDown* editor = grid->ExGridDropDown();
    editor->Columns().Add().Header = "Name";
    for (const char* name : {"Apple", "Banana", "Cherry"}) editor->Items().Add(QStringList{name});
    editor->EndUpdate();
    check.report = [grid, editor] {
        std::printf("the grid is %s at %d,%d; the editor holds %s\n", grid->EditMode() ? "editing" : "not editing",
                    grid->Col(), grid->Row(), qPrintable(editor->EditText()));
        for (int c = 1; c < 7; ++c)
            std::printf("column %d: %s, %s\n", c, qPrintable(grid->Cells(c, 1)), qPrintable(grid->Cells(c, 2)));
    };

    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(300); };
    const auto press = [&keys](Qt::Key key) {
        keys.key(key, true);
        keys.key(key, false);
    };
    check.whenShown([&, clock] {
        const TRect r = grid->CellRect(3, 4);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    int col = 0;
    for (const Burst& b : bursts) {
        const QString name = QString::fromLatin1(b.name);
        ++col;
        script.add("ready for " + name, [&, settled] { return settled() && !grid->EditMode(); }, [grid, editor, col, b] {
            editor->DefaultHandling = b.defaultHandling;
            for (int r = 1; r < 3; ++r) grid->SetCells(col, r, "old");
            grid->FocusCell(col, 1);
            grid->SetFocus();
        });
        script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); },
                   [press] { press(Qt::Key_F2); });
        script.add("the editor opened for " + name,
                   [grid, editor] { return grid->EditMode() && robot::hasKeyboard(*editor); }, [&keys, b] {
                       if (!b.dropped) return;
                       keys.key(Qt::Key_Alt, true);
                       keys.key(Qt::Key_Down, true);
                       keys.key(Qt::Key_Down, false);
                       keys.key(Qt::Key_Alt, false);
                   });
        // The whole burst goes to the X server before the program reads the first key.
        script.add("ready to type " + name, [editor, b] { return editor->DroppedDown() == b.dropped; },
                   [&keys, press, clock, b] {
                       for (const char* c = b.keys; *c; ++c) {
                           if (*c == '!') press(Qt::Key_Escape);
                           else if (*c == '>') press(Qt::Key_Return);
                           else keys.type(QString(QChar::fromLatin1(*c)));
                       }
                       clock->restart();
                   });
        script.add("the burst ended the edits of " + name, [&, settled] { return settled() && !grid->EditMode(); },
                   [&, b, name, col] {
                       const QString cell = grid->Cells(col, 1), below = grid->Cells(col, 2);
                       std::printf("%s: the cells hold %s and %s\n", b.name, qPrintable(cell), qPrintable(below));
                       check.expect(name + ": the cells hold " + cell + " and " + below + ", not " + b.cell +
                                        " and " + b.below,
                                    cell == QLatin1String(b.cell) && below == QLatin1String(b.below));
                       clock->restart();
                   });
    }
    return check.run(30000, "the letters typed behind Escape and Enter landed in the cell's new edit");
}
