// On a real display: in a grid that takes no Tab (no Tab option, no validation), a digit and Tab
// typed through the X server into each kind of cell editor, with more digits behind them in one
// burst, end the edit with the digit in the cell and move the focus on to the edit beside the grid,
// which gets the digits typed behind the Tab.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <memory>

namespace {

struct Case {
    TEditorType kind;
    const char* name;
    const char* typed;  // before the Tab
    const char* cell;   // the cell at the end; it holds "7" at the start
};

// The text editor keeps the cell's text and types after it; the others select it as they open.
const Case cases[] = {
    {edNormal, "text", "9", "79"},
    {edSpinEdit, "spin", "9", "9"},
    {edComboEdit, "combo", "9", "79"},
    {edComboList, "combo list", "b", "blue"},
    {edCheckBox, "check box", "", "7"},
    {edEditBtn, "edit button", "9", "9"},
    {edTrackbarDropDown, "track bar", "9", "9"},
    {edMemoDropDown, "memo", "9", "9"},
    {edGridDropDown, "grid drop-down", "9", "9"},
    {edColorPickerDropDown, "colour picker", "", "7"},
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Tab out of the cell editors");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 200),
                              {.Cols = 4, .Rows = 4, .ColWidth = 100, .RowHeight = 24});
    grid->SetOptions((grid->Options() | goEditing) & ~goTabs);
    grid->Navigation().EditSelectAll = false;
    auto* next = PlaceOn<TEdit>(check.form, Bounds(10, 220, 200, 24));
    next->TabStop = true;
    TEditorType kind = edNormal;
    grid->OnGetEditorType = [grid, &kind](TObject*, int, int, TEditorType& AEditor) {
        AEditor = kind;
        if (kind != edComboEdit && kind != edComboList) return;
        grid->ClearComboString();
        for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
    };
    check.report = [grid, next] {
        std::printf("the grid is %s at %d,%d; the edit beside %s focus and holds %s\n",
                    grid->EditMode() ? "editing" : "not editing", grid->Col(), grid->Row(),
                    next->Focused() ? "has the" : "has no", qPrintable(next->Text()));
    };

    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(300); };
    check.whenShown([&, clock] {
        const TRect r = grid->CellRect(3, 3);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        script.add("ready for " + name, [grid, settled] { return settled() && !grid->EditMode(); }, [&, c] {
            kind = c.kind;
            grid->SetCells(1, 1, "7");
            next->SetText(QString());
            grid->FocusCell(1, 1);
            grid->SetFocus();
        });
        script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); }, [&keys] {
            keys.key(Qt::Key_F2, true);
            keys.key(Qt::Key_F2, false);
        });
        // The whole burst goes to the X server before the program reads the first key.
        script.add("the editor opened for " + name,
                   [grid] {
                       const TWinControl* editor = FocusedControl();
                       return grid->EditMode() && editor && editor != grid && robot::hasKeyboard(*editor);
                   },
                   [&keys, clock, c] {
                       keys.type(QString::fromLatin1(c.typed));
                       keys.key(Qt::Key_Tab, true);
                       keys.key(Qt::Key_Tab, false);
                       keys.type(QStringLiteral("56"));
                       clock->restart();
                   });
        script.add("the keys of " + name + " handled", settled, [&, c, name] {
            const QString cell = grid->Cells(1, 1);
            std::printf("%s: the cell holds %s, the edit beside holds %s\n", c.name, qPrintable(cell),
                        qPrintable(next->Text()));
            check.expect(name + ": the cell holds " + cell + ", not " + c.cell, cell == QLatin1String(c.cell));
            check.expect(name + ": the edit did not end", !grid->EditMode());
            check.expect(name + ": the focus did not move on to the edit beside", robot::hasKeyboard(*next));
            check.expect(name + ": the edit beside holds " + next->Text(), next->Text() == QLatin1String("56"));
            if (grid->EditMode()) {
                keys.key(Qt::Key_Escape, true);
                keys.key(Qt::Key_Escape, false);
            }
            clock->restart();
        });
    }
    return check.run(40000, "Tab moved on from every cell editor with its value");
}
