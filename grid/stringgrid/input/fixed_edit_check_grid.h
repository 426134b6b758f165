#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>

#include <optional>

// The grid of the fixed-cell editing checks: 6 by 6 cells of 80 by 24 pixels, cell (c, r) holding
// "c:r".
inline TExStringGrid* NewFixedEditCheckGrid(TForm* Form) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 480, 220), {.Cols = 6, .Rows = 6, .ColWidth = 80, .RowHeight = 24});
    for (int c = 0; c < grid->ColCount(); ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    return grid;
}

// A left press opens a header with RowEditor and, when one is given, a fixed column's cell with
// ColEditor; the lists offer "alpha" and "beta".
inline void LeftPressOpensFixedCells(TExStringGrid& Grid, TGridFixedCellEditor RowEditor,
                                     std::optional<TGridFixedCellEditor> ColEditor = std::nullopt) {
    TMouseActions& mouse = Grid.MouseActions();
    mouse.FixedRowsEdit = fceLeftClick;
    mouse.FixedRowsEditor = RowEditor;
    if (ColEditor) {
        mouse.FixedColsEdit = fceLeftClick;
        mouse.FixedColsEditor = *ColEditor;
    }
    mouse.SetFixedComboValues({"alpha", "beta"});
}

// The window of those checks, titled Caption, with their grid; and their hands: a press and
// release of the X server's pointer in a cell's middle, a key struck, and whether an editor laid
// over a fixed cell has the keyboard.
class FixedEditCheck : public DisplayCheck {
public:
    FixedEditCheck(int& argc, char** argv, const char* Caption)
        : DisplayCheck(argc, argv, {40, 40, 520, 300}), grid(NewFixedEditCheckGrid(form)) {
        form->SetCaption(Caption);
    }
    void pressAt(int ACol, int ARow) {
        pointer.moveTo(NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)));
        pointer.press();
        pointer.release();
        clock.restart();
    }
    void strike(Qt::Key Key) {
        pointer.key(Key, true);
        pointer.key(Key, false);
    }
    bool editorHasKeys() {
        TWinControl* editor = FocusedControl();
        return clock.after(300) && editor && editor != grid && robot::hasKeyboard(*editor);
    }

    TExStringGrid* const grid;
};
