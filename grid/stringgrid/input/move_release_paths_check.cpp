// On a real display: a column dragged by its header and a row by its fixed cell, with the enhanced
// move, past a column hidden between them and below a row hidden above, each ended another way the
// user's hand may end it: Esc pressed while the button is held, the wheel turned, the button let go
// outside the window. The grid must move the line where the release lands, or nothing when it
// lands outside, and leave no move picture, arrow, cursor or sort behind. The walk "mirrored" runs
// it right to left.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/input/mirrored_walk.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

// The headers of the shown columns, left to right.
QString headers(const TExStringGrid& Grid) {
    QStringList out;
    for (int c = 0; c < Grid.ColCount(); ++c) out << Grid.Cells(Grid.RealColIndex(c), 0);
    return out.join(' ');
}

// The fixed cells of the shown rows, top to bottom.
QString rowNames(const TExStringGrid& Grid) {
    QStringList out;
    for (int r = 0; r < Grid.RowCount(); ++r) out << Grid.Cells(0, r);
    return out.join(' ');
}

}  // namespace

int main(int argc, char** argv) {
    const bool mirrored = MirroredWalk(argc, argv);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Moves ended each way");
    TExStringGrid& grid = *CheckGridOn(*check.form, 7);
    grid.SetRowCount(14);
    grid.SetOptions(grid.Options() | goColMoving | goRowMoving);
    grid.EnhRowColMove = true;
    grid.DragDropSettings().ShowCells = false;
    grid.SortSettings().Show = true;
    grid.MouseActions().SetWheelAction(waScroll);
    grid.SetCursor(crIBeam);
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, 0, QStringLiteral("C%1").arg(c));
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCells(0, r, QStringLiteral("R%1").arg(r));
        for (int c = 1; c < grid.ColCount(); ++c) grid.SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    }
    // A column hidden between the dragged column and its target, a row hidden above the dragged row.
    grid.HideColumn(3);
    grid.HideRow(1);
    if (mirrored) grid.SetBiDiMode(bdRightToLeft);
    const TExStringGridPrivate& state = TExStringGridPrivate::of(grid);
    XServerPointer& pointer = check.pointer;
    const auto middle = [&grid](int Col, int Row) { return NativeScreenMiddle(grid, grid.CellRect(Col, Row)); };
    const auto settled = [&] { return robot::inputDue() && check.clock.after(300); };
    const QString startCols = headers(grid), startRows = rowNames(grid);
    check.report = [&] {
        std::printf("headers %s, rows %s, cursor %d, state %d\n", qPrintable(headers(grid)), qPrintable(rowNames(grid)),
                    int(grid.Cursor()), int(grid.GridState()));
    };
    // Nothing of the move stays once it ended, and no header sorted.
    const auto nothingLeft = [&](const QString& Name) {
        check.expect(QStringLiteral("%1: the grid's own cursor, %2").arg(Name).arg(grid.Cursor()), grid.Cursor() == crIBeam);
        check.expect(Name + ": no move under way", grid.GridState() == gsNormal);
        check.expect(Name + ": no arrow left",
                     !state.ArwU->Visible() && !state.ArwD->Visible() && !state.ArwL->Visible() && !state.ArwR->Visible());
        check.expect(Name + ": no header button left", !state.MoveButton || !state.MoveButton->Visible());
        check.expect(QStringLiteral("%1: nothing sorted, %2").arg(Name).arg(grid.SortSettings().Column),
                     grid.SortSettings().Column == -1);
        check.expect(Name + ": the mouse held no longer", GetCaptureControl() != &grid);
    };
    // The line pressed at From is dragged onto To; During acts while the button is held; the
    // button is let go at ReleaseAt; the headers and rows are then as Expected.
    using TCell = std::pair<int, int>;
    const auto walk = [&](const QString& Name, TCell From, TCell To, std::function<void()> During,
                          std::function<TPoint()> ReleaseAt, std::function<void()> Expect) {
        check.script.add(Name + ": pressed", settled, [&, From] {
            grid.SetTopRow(1);
            pointer.moveTo(middle(From.first, From.second));
            pointer.press();
            check.clock.restart();
        });
        check.script.add(Name + ": dragged", settled, [&, From, To] {
            const TPoint from = middle(From.first, From.second), to = middle(To.first, To.second);
            pointer.moveTo({from.X + (to.X - from.X) / 2, from.Y + (to.Y - from.Y) / 2});
            pointer.moveTo(to);
            check.clock.restart();
        });
        check.script.add(Name + ": while held", settled, [&, Name, During] {
            check.expect(QStringLiteral("%1: the move's cursor, %2").arg(Name).arg(grid.Cursor()), grid.Cursor() == crDrag);
            During();
            check.clock.restart();
        });
        check.script.add(Name + ": let go", settled, [&, ReleaseAt] {
            pointer.moveTo(ReleaseAt());
            pointer.release();
            check.clock.restart();
        });
        check.script.add(Name + ": ended", settled, [&, Name, Expect] {
            nothingLeft(Name);
            Expect();
        });
        // Back as it was for the next walk.
        check.script.add(Name + ": put back", settled, [&] {
            grid.SetTopRow(1);
            pointer.moveTo(NativeScreenPoint(*check.form, {500, 300}));
            check.clock.restart();
        });
    };
    const auto expectColumns = [&](const QString& Name, const QString& Expected) {
        check.expect(QStringLiteral("%1: headers %2, not %3").arg(Name, headers(grid), Expected), headers(grid) == Expected);
    };
    const auto expectRows = [&](const QString& Name, const QString& Expected) {
        check.expect(QStringLiteral("%1: rows %2, not %3").arg(Name, rowNames(grid), Expected), rowNames(grid) == Expected);
    };
    const auto esc = [&] {
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
    };
    const auto wheelDown = [&] {
        pointer.press(5);
        pointer.release(5);
    };
    check.whenShown();

    // Shown columns: C0 C1 C2 C4 C5 C6 (C3 hidden). C2 goes onto C5, past the hidden one.
    const QString c2OntoC5 = "C0 C1 C4 C5 C2 C6";
    walk("column, Esc while held", {2, 0}, {4, 0}, esc, [&] { return middle(4, 0); },
         [&] { expectColumns("column, Esc while held", c2OntoC5); });
    walk("column, released outside the window", {4, 0}, {2, 0}, [] {},
         [&] { return NativeScreenPoint(*check.form, {200, 400}); },
         [&] { expectColumns("column, released outside the window", c2OntoC5); });
    walk("column, wheel while held", {4, 0}, {2, 0}, wheelDown, [&] { return middle(2, 0); },
         [&] { expectColumns("column, wheel while held", startCols); });
    // Shown rows: R2 .. R13 (R1 hidden). R3 goes onto the row under the pointer at the release.
    walk("row, Esc while held", {0, 2}, {0, 4}, esc, [&] { return middle(0, 4); },
         [&] { expectRows("row, Esc while held", "C0 R2 R4 R5 R3 R6 R7 R8 R9 R10 R11 R12 R13"); });
    walk("row, released outside the window", {0, 4}, {0, 2}, [] {},
         [&] { return NativeScreenPoint(*check.form, {200, 400}); },
         [&] { expectRows("row, released outside the window", "C0 R2 R4 R5 R3 R6 R7 R8 R9 R10 R11 R12 R13"); });
    // The wheel scrolls the rows under the resting pointer: the row the release lands on takes
    // the moved one.
    auto at = std::make_shared<TPoint>();
    auto landed = std::make_shared<int>(-1);
    walk("row, wheel while held", {0, 4}, {0, 2}, [&, at, wheelDown] {
        const TRect r = grid.CellRect(0, 2);
        *at = {r.Left + 5, r.Top + r.Height() / 2};
        wheelDown();
    }, [&, at, landed] {
        int col = -1;
        grid.MouseToCell(at->X, at->Y, col, *landed);
        return NativeScreenPoint(grid, *at);
    }, [&, landed] {
        check.expect(QStringLiteral("row, wheel while held: the rows scrolled, %1").arg(grid.TopRow()), grid.TopRow() > 1);
        check.expect(QStringLiteral("row, wheel while held: R3 on the row under the pointer, %1, rows %2")
                         .arg(*landed).arg(rowNames(grid)),
                     *landed > 1 && grid.Cells(0, *landed) == "R3");
    });
    // Rows selected along the row headers, dragged to the grid's bottom edge, where each move
    // scrolls a row in and selects it, then let go below the window: the rows stay selected from
    // the pressed one, and nothing moves.
    const QString select = "rows selected from their headers, let go below the window";
    auto rows = std::make_shared<QString>();
    auto pressed = std::make_shared<QString>();
    const auto edge = [&](int Step) {
        return NativeScreenPoint(grid, {grid.CellRect(0, grid.TopRow()).Left + 5 + Step, grid.Height() - 2});
    };
    check.script.add(select + ": pressed", settled, [&, rows, pressed] {
        grid.SetOptions((grid.Options() & ~goRowMoving) | goRangeSelect);
        grid.MouseActions().RowSelect = true;
        grid.SetTopRow(1);
        *rows = rowNames(grid);
        *pressed = grid.Cells(0, 3);
        pointer.moveTo(middle(0, 3));
        check.clock.restart();
    });
    check.script.add(select + ": held", settled, [&] {
        pointer.press();
        check.clock.restart();
    });
    for (int step = 0; step < 3; ++step) {
        check.script.add(select + ": moved along the bottom edge", settled, [&, edge, step] {
            pointer.moveTo(edge(step));
            check.clock.restart();
        });
    }
    check.script.add(select + ": let go below the window", settled, [&] {
        const TPoint below = NativeScreenPoint(grid, {grid.CellRect(0, grid.TopRow()).Left + 5, grid.Height() + 20});
        pointer.moveTo(below);
        pointer.release();
        check.clock.restart();
    });
    check.script.add(select + ": ended", settled, [&, rows, pressed] {
        const TGridRect s = grid.Selection();
        check.expect(QStringLiteral("%1: scrolled, top row %2").arg(select).arg(grid.TopRow()), grid.TopRow() > 2);
        check.expect(QStringLiteral("%1: selected %2..%3, from %4 down")
                         .arg(select, grid.Cells(0, s.Top), grid.Cells(0, s.Bottom), *pressed),
                     grid.Cells(0, s.Top) == *pressed && s.Bottom >= grid.TopRow() + grid.VisibleRowCount() - 1 &&
                         s.Left == grid.FixedCols() && s.Right == grid.ColCount() - 1);
        check.expect(select + ": no row moved", rowNames(grid) == *rows);
        check.expect(select + ": nothing held", grid.GridState() == gsNormal && GetCaptureControl() != &grid);
    });
    return check.run(60000, "each move ended as the release landed, and left nothing behind");
}
