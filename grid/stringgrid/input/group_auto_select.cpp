// A click on an open group's header row selects the rows of the group.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

void TExStringGridPrivate::autoSelectGroup(int ACol, int ARow) {
    if (!Grouping->AutoSelectGroup || ACol <= 0 || ARow < 0 || ARow >= q.RowCount()) return;
    if (!q.IsNode(ARow) || q.GetNodeState(ARow)) return;
    // The span counts stored rows, a row hidden inside the group too: the group ends where the
    // first stored row after it shows.
    const TRealRow after = real(TShownRow(ARow)) + q.GetNodeSpan(ARow);
    const int last = std::min(shown(after).Value - 1, q.RowCount() - 1);
    const TMouseActions& mouse = *this->MouseActions;
    if (!mouse.DisjunctRowSelect()) {
        q.SetSelection({q.FixedCols(), ARow, q.ColCount() - 1, last});
        return;
    }
    // The marks are kept by stored row only while they persist, as the painter reads them.
    for (int r = ARow + 1; r <= last; ++r) q.SetRowSelect(rowSelectIndex(TShownRow(r)), true);
}
