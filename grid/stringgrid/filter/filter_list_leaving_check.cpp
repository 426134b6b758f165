// On a real display with the X server's own pointer and keys, with a column hidden left of the
// filtered one and a row hidden among the rows: the open filter list scrolls under the wheel
// without picking and without scrolling the grid; a press on another control closes it and
// picks nothing; Escape stays with the open list and picks nothing, and Tab moves the keys on
// and closes the list, the check list too; a press in another window closes it.
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 420});
    TForm* form = check.form;
    SetSysLocaleMiddleEastForTests(true);
    form->SetCaption("Filter list leaving");
    // The edit field is a second control in the same window, so a press on it tests the list
    // closing when another control takes the press.
    auto* field = PlaceOn<TEdit>(form, Bounds(10, 10, 120, 24));
    constexpr int Rows = 30;
    // Row 0 is the header and rows 1 to Rows hold data; with row 3 hidden the grid counts Rows
    // rows, which is the number rowsUntouched expects when nothing is filtered.
    auto* grid = NewCheckGrid(form, Bounds(10, 44, 500, 300), {.Cols = 4, .Rows = Rows + 1, .ColWidth = 110, .RowHeight = 22});
    grid->SetCells(2, 0, "Value");
    for (int r = 1; r <= Rows; ++r) {
        grid->SetCells(1, r, QStringLiteral("h%1").arg(r));
        // The values are padded to two digits, so r = 5 gives "v05" and r = 30 gives "v30".
        grid->SetCells(2, r, QStringLiteral("v%1").arg(r, 2, 10, QLatin1Char('0')));
    }
    grid->SetFilterDropDownAuto(true);
    // Hiding stored column 1 moves Value to shown column 1, so the filter button at CellRect(1, 0)
    // opens the list for stored column 2, as the FilterColumn() == 2 check expects.
    grid->HideColumn(1);
    grid->HideRow(3);

    XServerPointer& pointer = check.pointer;
    // Each timed wait counts from the last clock restart, so the steps that act restart the clock
    // before the next step's after() begins.
    const auto after = [&](int ms) { return check.clock.after(ms); };
    // A key is sent as a press and then a release, and the clock restarts so the next step's wait
    // begins after the keys.
    const auto tap = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
        check.clock.restart();
    };
    bool mirrored = false;
    // A failed check is recorded with the current direction instead of stopping the script, so
    // every later step still runs; mirrored is set inside a step, so the prefix follows the step
    // that is running.
    const auto expect = [&](bool ok, const QString& fault) {
        if (!ok) check.faults << (mirrored ? "mirrored: " : "left to right: ") + fault;
    };
    // The shown column 1 is the stored column 2.
    const auto clickFilterButton = [&] {
        const TRect h = grid->CellRect(1, 0);
        // The button is hit 9 pixels in from the header cell's end (its right edge left to right,
        // its left edge mirrored) and 8 pixels down from its top.
        check.clickAt(*grid, {mirrored ? h.Left + 9 : h.Right - 9, h.Top + 8});
    };
    TDropList& list = grid->FilterDropList();
    // No value picked means all Rows rows are shown, the filter is empty and it is not active.
    const auto rowsUntouched = [&] { return grid->RowCount() == Rows && grid->Filter().Count() == 0 && !grid->FilterActive; };

    StepRunner& script = check.script;
    // Each step waits until its first function holds; a timeout such as after(1500) lets it go on,
    // so its expects can report the failure.
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { check.clock.restart(); });
    // The same steps run twice, left to right first and mirrored second; side only names the
    // steps.
    for (const bool rightToLeft : {false, true}) {
        const QString side = rightToLeft ? "mirrored: " : "";
        // rightToLeft is captured by value because the loop variable is gone when the step runs;
        // the reference captures point at main's locals, which outlive the script.
        script.add(side + "the grid set", [&] { return after(400); }, [&, rightToLeft] {
            mirrored = rightToLeft;
            grid->SetBiDiMode(rightToLeft ? bdRightToLeft : bdLeftToRight);
            grid->SetFocus();
            check.clock.restart();
        });
        script.add(side + "the filter button clicked", [&] { return after(400); }, [&] { clickFilterButton(); });
        script.add(side + "the list open for the wheel", [&] { return list.Visible() || after(1500); }, [&] {
            expect(list.Visible(), "the filter button opened no list");
            expect(grid->FilterColumn() == 2, QStringLiteral("the list is open for column %1").arg(grid->FilterColumn()));
            // The pointer rests on the list's centre so that the wheel events go to the list and
            // not to the grid below it.
            pointer.moveTo(NativeScreenPoint(list, {list.Width() / 2, list.Height() / 2}));
            for (int i = 0; i < 3; ++i) {
                // X button 5 is a wheel notch down; three notches are enough to move the list's
                // TopIndex above 0.
                pointer.press(5);
                pointer.release(5);
            }
            check.clock.restart();
        });
        script.add(side + "the wheel turned over the list", [&] { return after(600); }, [&] {
            expect(list.Visible(), "the wheel closed the list");
            expect(list.TopIndex() > 0, "the wheel did not scroll the list");
            // TopRow equal to FixedRows means the grid has not scrolled away from its first data
            // row.
            expect(grid->TopRow() == grid->FixedRows(), QStringLiteral("the wheel scrolled the grid to row %1").arg(grid->TopRow()));
            expect(rowsUntouched(), "the wheel picked a value");
            // The point (20, 10) lies inside the field's 120 by 24 box.
            check.clickAt(*field, {20, 10});
        });
        script.add(side + "the field clicked", [&] { return !list.Visible() || after(1500); }, [&] {
            expect(!list.Visible(), "a press on another control left the list open");
            expect(grid->FilterColumn() == -1, "a press on another control left the list's column open");
            expect(field->Focused(), "the field pressed has not the keys");
            expect(rowsUntouched(), "a press on another control picked a value");
            // The grid takes the focus back before the button is clicked, so the list opens from
            // the grid as it did the first time.
            grid->SetFocus();
            clickFilterButton();
        });
        script.add(side + "the list open for Escape", [&] { return list.Visible() || after(1500); }, [&] {
            // Down moves the list's selection without picking, so Escape is checked against a
            // changed selection.
            tap(Qt::Key_Down);
            tap(Qt::Key_Escape);
        });
        script.add(side + "Escape", [&] { return after(600); }, [&] {
            expect(rowsUntouched(), QStringLiteral("Escape picked a value: %1 rows").arg(grid->RowCount()));
            expect(list.Visible() && list.Focused(), "Escape took the keys away from the open list");
            tap(Qt::Key_Tab);
        });
        script.add(side + "Tab", [&] { return after(600); }, [&] {
            expect(!list.Visible(), "Tab left the list open");
            expect(grid->FilterColumn() == -1, "Tab left the list's column open");
            expect(!list.Focused(), "Tab left the keys with the list");
            expect(rowsUntouched(), QStringLiteral("Tab picked a value: %1 rows").arg(grid->RowCount()));
            // The list is hidden and the filter state cleared, so the mirrored round and the steps
            // after it start with no list open and no filter.
            list.Hide();
            grid->SetFilterColumn(-1);
            grid->SetFilterActive(false);
            grid->Filter().Clear();
        });
    }
    // The check list leaves Tab to the window too: the keys move on and the list closes, the
    // value ticked before still filtering.
    TDropCheckList& checks = grid->FilterCheckList();
    script.add("the check list set", [&] { return after(400); }, [&] {
        mirrored = false;
        grid->SetBiDiMode(bdLeftToRight);
        // With this flag set, the same filter button opens the check list instead of the plain
        // list.
        grid->FilterDropDownCheck = true;
        grid->SetFocus();
        clickFilterButton();
    });
    script.add("the check list open", [&] { return checks.Visible() || after(1500); }, [&] {
        expect(checks.Visible(), "the filter button opened no check list");
        // Down then Space ticks an item, and Tab follows while the list is still open.
        tap(Qt::Key_Down);
        tap(Qt::Key_Space);
        tap(Qt::Key_Tab);
    });
    script.add("Down, Space and Tab in the check list", [&] { return after(600); }, [&] {
        expect(!checks.Visible(), "Tab left the check list open");
        expect(grid->FilterColumn() == -1, "Tab left the check list's column open");
        expect(!checks.Focused(), "Tab left the keys with the check list");
        expect(grid->Filter().Count() == 1 && grid->FilterActive, "the tick made before Tab no longer filters");
    });
    // A press in another window, which takes the activation, closes the list too.
    auto* other = new TForm(nullptr);
    other->SetBounds(620, 40, 240, 120);
    auto* otherField = PlaceOn<TEdit>(other, Bounds(10, 10, 120, 24));
    script.add("another window shown", [&] { return after(300); }, [&] {
        // The check mode and the filter left by the check list steps are reset, so the plain list
        // opens with every row shown.
        grid->FilterDropDownCheck = false;
        grid->SetFilterActive(false);
        grid->Filter().Clear();
        other->Show();
        check.clock.restart();
    });
    // The step waits for both the other window's exposure and 400 ms.
    script.add("the list opened beside it", [&] { return NativeWindowExposed(*other) && after(400); }, [&] {
        grid->SetFocus();
        clickFilterButton();
    });
    script.add("the list open for the other window", [&] { return list.Visible() || after(1500); }, [&] {
        expect(list.Visible(), "the filter button opened no list");
        // The press lands in a separate top-level window, so it takes the activation away from the
        // form.
        check.clickAt(*otherField, {20, 10});
    });
    script.add("a press in the other window", [&] { return !list.Visible() || after(1500); }, [&] {
        expect(!list.Visible(), "a press in another window left the list open");
        expect(grid->FilterColumn() == -1, "a press in another window left the list's column open");
        expect(rowsUntouched(), "a press in another window picked a value");
        // The other window is hidden so that it does not stay over the display once the script
        // ends.
        other->Hide();
    });
    // The steps added above run from this call.
    return check.run(60000, "the filter list scrolled, closed and picked only when asked");
}
