// Rows and columns picked one by one with the mouse: a plain press starts a fresh pick, shown
// as the drag grows it; Ctrl (or DisjunctRowSelectNoCtrl) on a picked one takes it away at the
// release; Shift on a row extends the selection from where it stood.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <algorithm>

bool TExStringGridPrivate::disjunctLinesPress(TMessage& m, int ACol, int ARow, TShiftState Shift) {
    const TMouseActions& mouse = *MouseActions;
    // Only a normal row is picked: a footer row, fixed or the floating footer's, takes the press
    // as a fixed cell and leaves the picks and the selection as they are.
    const bool normalRow = ARow >= q.FixedRows() && ARow <= q.LastKeyRow();
    if (mouse.DisjunctRowSelect() && normalRow && !(ACol == 0 && mouse.HotmailRowSelect())) {
        if (Shift & ssShift) {
            const TGridRect before = q.Selection();
            // A row move the platform grid starts from this press moves the pressed row.
            rememberMoveCell(ACol, ARow, LoWordSigned(m.LParam), HiWordSigned(m.LParam));
            q.TBaseGrid::WndProc(m);
            // A selection hidden outside the cells has no corner to reach: the pressed cell stays alone.
            if (before.Left < q.ColCount() && before.Top < q.RowCount())
                q.SetSelection({std::min(ACol, before.Left), std::min(ARow, before.Top), std::max(ACol, before.Left),
                                std::max(ARow, before.Top)});
            return true;
        }
        if ((Shift & ssCtrl) || mouse.DisjunctRowSelectNoCtrl) {
            if (rowSelectedShown(TShownRow(ARow))) FHeld.hold(hpDisjunctDeselect);
        } else {
            FHeld.hold(hpDisjunctSelect);
            if (!(Shift & ssAlt)) q.ClearRowSelect();
        }
    }
    if (mouse.DisjunctColSelect() && ACol >= q.FixedCols()) {
        if (Shift & ssCtrl) {
            if (q.ColSelect(ACol)) FHeld.hold(hpDisjunctDeselect);
        } else {
            FHeld.hold(hpDisjunctSelect);
            q.ClearColSelect();
        }
    }
    return false;
}

// The rows the drag covered are picked; a picked row pressed to take it away goes. True when
// it went. A row release ends the taking away, so a column is not taken away with it.
bool TExStringGridPrivate::disjunctRowRelease(int ACol, int ARow) {
    const TMouseActions& mouse = *MouseActions;
    if (!mouse.DisjunctRowSelect() || ACol < 0 || (ACol == 0 && q.IsNode(ARow))) return false;
    if (!(ACol == 0 && mouse.HotmailRowSelect())) q.UpdateRowSelect(false);
    bool deselected = false;
    if (ARow >= q.FixedRows() && ARow < q.RowCount() - q.FixedFooters() && FHeld.holds(hpDisjunctDeselect)) {
        q.SetRowSelect(rowSelectIndex(TShownRow(ARow)), false);
        deselected = true;
    }
    FHeld.end(hpDisjunctDeselect);
    return deselected;
}

void TExStringGridPrivate::disjunctColRelease(int ACol) {
    if (MouseActions->DisjunctColSelect()) {
        q.UpdateColSelect(false);
        if (ACol >= q.FixedCols() && ACol < q.ColCount() - VisibleFixedRightCols(q) && FHeld.holds(hpDisjunctDeselect))
            q.SetColSelect(ACol, false);
    }
    FHeld.end(hpDisjunctDeselect);
}
