// On a real display: the digits of a date or a time typed into the grid's date editor in one
// burst through the X server (a fast typist, a barcode scanner), Enter right behind them, none
// waiting for the one before, into an editor F2 opened or on the cell, the first digit opening
// it. Each digit lands in the part the ones before it left the caret in, and the cell holds the
// date or time typed.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/system/regional.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <memory>

namespace {

struct Burst {
    bool onCell;  // the first digit opens the editor
    int col;
    const char* cell;
    const char* typed;
    const char* committed;
};

// Column 1 holds dates, column 2 times, column 3 dates with a time; the digits of a date with a
// time go on into the time part once the year is typed.
const Burst bursts[] = {
    {false, 1, "15.01.2024", "05072023", "05.07.2023"},
    {false, 1, "15.01.2024", "572023", "05.07.2023"},
    {false, 2, "10:30", "114559", "11:45:59"},
    {false, 3, "15.01.2024 10:30", "050720231145", "05.07.2023 11:45"},
    {true, 1, "15.01.2024", "05072023", "05.07.2023"},
};

}  // namespace

int main(int argc, char** argv) {
    FormatSettings.DateSeparator = u'.';
    FormatSettings.TimeSeparator = u':';
    FormatSettings.ShortDateFormat = "dd/mm/yyyy";
    FormatSettings.ShortTimeFormat = "hh:nn";
    DisplayCheck check(argc, argv, {40, 40, 620, 300});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Digits typed in one burst");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 580, 220),
                              {.Cols = 4, .Rows = 4, .ColWidth = 110, .RowHeight = 24});
    grid->SetColWidths(3, 180);
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 1) AEditor = edDateEdit;
        if (ACol == 2) AEditor = edTimeEdit;
        if (ACol == 3) AEditor = edDateTimeEdit;
    };
    const auto editorOf = [grid](int ACol) -> TWinControl& {
        if (ACol == 3) return *grid->DateAndTimePicker();
        return *grid->DateTimePicker();
    };
    check.report = [grid] { std::printf("the grid is %s\n", grid->EditMode() ? "editing" : "not editing"); };

    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(250); };
    // A click gives the window the keyboard.
    check.whenShown([&, clock] {
        const TRect r = grid->CellRect(3, 3);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    for (const Burst& b : bursts) {
        const QString name = QString::fromLatin1(b.typed) + (b.onCell ? " on the cell" : "");
        // The whole burst goes to the X server before the program reads the first key.
        const auto typeBurst = [&keys, clock, b] {
            for (const char* c = b.typed; *c; ++c) {
                const auto key = static_cast<Qt::Key>(Qt::Key_0 + (*c - '0'));
                keys.key(key, true);
                keys.key(key, false);
            }
            keys.key(Qt::Key_Return, true);
            keys.key(Qt::Key_Return, false);
            clock->restart();
        };
        script.add("ready for " + name, [&, settled] { return settled() && !grid->EditMode(); }, [grid, b] {
            grid->SetCells(b.col, 1, QString::fromLatin1(b.cell));
            grid->FocusCell(b.col, 1);
            grid->SetFocus();
        });
        if (b.onCell) {
            script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); },
                       typeBurst);
        } else {
            script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); },
                       [&keys] {
                           keys.key(Qt::Key_F2, true);
                           keys.key(Qt::Key_F2, false);
                       });
            script.add("the editor opened for " + name,
                       [grid, &editorOf, b] {
                           TWinControl& editor = editorOf(b.col);
                           return grid->EditMode() && editor.Visible() && robot::hasKeyboard(editor);
                       },
                       typeBurst);
        }
        script.add("Enter ended the edit of " + name, [&, settled] { return settled() && !grid->EditMode(); },
                   [&, b, name] {
                       const QString cell = grid->Cells(b.col, 1);
                       std::printf("typed %s: the cell holds %s\n", b.typed, qPrintable(cell));
                       if (cell != QString::fromLatin1(b.committed))
                           check.faults << name + ": the cell holds " + cell + ", not " + b.committed;
                       clock->restart();
                   });
    }
    return check.run(40000, "the digits typed in one burst made the date and time typed");
}
