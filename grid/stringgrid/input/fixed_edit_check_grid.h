#pragma once

#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>

// The grid of the fixed-cell editing checks: 6 by 6 cells of 80 by 24 pixels, cell (c, r) holding
// "c:r".
inline TExStringGrid* NewFixedEditCheckGrid(TForm* Form) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 480, 220), {.Cols = 6, .Rows = 6, .ColWidth = 80, .RowHeight = 24});
    for (int c = 0; c < grid->ColCount(); ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    return grid;
}

// The hands of those checks: a press and release of the X server's pointer in a cell's middle, a
// key struck, and whether an editor laid over a fixed cell has the keyboard.
struct FixedEditCheckHands {
    DisplayCheck& Check;
    TExStringGrid& Grid;
    void pressAt(int ACol, int ARow) const {
        Check.pointer.moveTo(NativeScreenMiddle(Grid, Grid.CellRect(ACol, ARow)));
        Check.pointer.press();
        Check.pointer.release();
        Check.clock.restart();
    }
    void strike(Qt::Key Key) const {
        Check.pointer.key(Key, true);
        Check.pointer.key(Key, false);
    }
    bool editorHasKeys() const {
        TWinControl* editor = FocusedControl();
        return Check.clock.after(300) && editor && editor != &Grid && robot::hasKeyboard(*editor);
    }
};
