// On a real display with the X server's own pointer: entries of a column's own filter check
// list, ticked by clicks on their boxes, filter on their conditions, and the list opened again
// shows them ticked.
#include "grid/columngrid/sizes_filter_grid.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"


#include <cstdio>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 340});
    TForm* form = check.form;
    TExColumnGrid* grid = NewSizesFilterGrid(form, 10, 10, 480, 280);
    grid->FilterDropDownCheck = true;

    QStringList& faults = check.faults;
    // Each step's timing goes through after(ms) on the check's clock.
    const auto after = [&](int ms) { return check.clock.after(ms); };
    const auto clickAt = [&](const TWinControl& c, TPoint client) { check.clickAt(c, client); };
    const auto shownSizes = [&] {
        QStringList shown;
        // Column 1 is read from row 1 on, past the header, so "5 7" means exactly two rows are
        // shown.
        for (int r = 1; r < grid->RowCount(); ++r) shown << grid->Cells(1, r);
        return shown.join(' ');
    };
    const auto tick = [&](TDropCheckList& list, int Index) {
        const TRect r = list.ItemRect(Index);
        // The click lands on the middle of the check box at the item's left edge, halfway down the
        // item.
        clickAt(list, {r.Left + TCheckListBox::CheckWidth / 2, (r.Top + r.Bottom) / 2});
    };
    const auto openList = [&] {
        const TRect h = grid->CellRect(1, 0);
        // The point 9 pixels in from the right edge of column 1's header cell and 8 down is where
        // the filter button is clicked.
        clickAt(*grid, {h.Right - 9, h.Top + 8});
    };
    TDropCheckList& list = grid->FilterCheckList();
    StepRunner& script = check.script;
    // Each step pairs a name, the condition that lets it go on, and the action then taken.
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { openList(); });
    // The 1500 ms bound turns a list that never opens into a fault instead of a stalled run.
    script.add("the check list open", [&] { return list.Visible() || after(1500); }, [&] {
        if (!list.Visible()) faults << "the filter button opened no check list";
        tick(list, 0);
    });
    script.add("Small ticked", [&] { return after(400); }, [&] {
        if (shownSizes() != "5 7") faults << "Small ticked shows " + shownSizes();
        tick(list, 1);
    });
    script.add("Big ticked", [&] { return after(400); }, [&] {
        // Both entries ticked show the rows of either condition, so four sizes instead of two.
        if (shownSizes() != "5 150 200 7") faults << "Small and Big ticked show " + shownSizes();
        // A click on a cell closes the list.
        const TRect cell = grid->CellRect(0, 2);
        clickAt(*grid, {cell.Left + 10, cell.Top + 8});
    });
    // The condition needs the list closed for 300 ms, or gives up after 1500.
    script.add("the list closed", [&] { return (!list.Visible() && after(300)) || after(1500); }, [&] {
        if (list.Visible()) faults << "a click on a cell left the check list open";
        openList();
    });
    script.add("the check list open again", [&] { return (list.Visible() && after(300)) || after(1500); }, [&] {
        if (!list.Visible()) faults << "the filter button opened no check list the second time";
        // When the list opens again, both ticks must still be shown.
        if (!list.Checked(0) || !list.Checked(1)) faults << "the ticked entries show unticked";
    });
    check.report = [&] { std::printf("shown %s\n", qPrintable(shownSizes())); };
    return check.run(20000, "ticked entries of a column's own filter list filter on their conditions");
}
