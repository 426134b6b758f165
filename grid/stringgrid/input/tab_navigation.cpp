// One Tab step of the string grid, from the grid's own keys and from every in-place editor.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/shown_cell_span.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/core/at_scope_end.h"
#include "platform/messages/message_loop.h"

bool TExStringGrid::TabNavigate(bool Backward) {
    // A grid without any cell to stop on would step forever: one step per cell at most.
    const int bound = std::max(1, ColCount() * RowCount());
    // No step is under way once this one ends, however a handler on the way ends it: a cell left
    // marked would take the next Tab for a step that did not move.
    const AtScopeEnd done{[this] {
        p->FLastTabCol = -1;
        p->FLastTabRow = -1;
    }};
    bool result = true;
    for (int step = 0; step < bound; ++step) {
        bool again = false;
        result = p->tabStep(Backward, again);
        if (!again) break;
    }
    return result;
}

// One move of the Tab step; Again asks for a further move in the same direction.
bool TExStringGridPrivate::tabStep(bool Backward, bool& Again) {
    TNavigation& nav = *Navigation;
    if (q.OnKeyDown) {
        uint16_t key = VK_TAB;
        q.OnKeyDown(&q, key, Backward ? TShiftState(ssShift) : TShiftState(0));
        if (key != VK_TAB) return true;
    }
    if (q.Col() == FLastTabCol && q.Row() == FLastTabRow) return true;
    FLastTabCol = q.Col();
    FLastTabRow = q.Row();

    bool result = true;
    const int lastNormalRow = q.RowCount() - q.FixedFooters() - 1;
    const int lastCol = q.ColCount() - VisibleFixedRightCols(q) - 1;
    const int firstNormal = FirstNormalCol();
    auto single = [&](int c, int r) {
        if (c >= 0) q.SetSelection({c, r, c, r});
    };
    auto handToParent = [&] {
        if (q.Parent() && nav.TabToNextAtEnd) {
            PostMessage(q.Parent(), WM_KEYDOWN, VK_TAB, 0);
            result = false;
        }
    };
    auto toBase = [&] {
        const TShownRange range = currentRange();
        if (!range.startsAt(currentShownCol(), currentRow())) q.FocusCell(range.Left.Value, range.Top.Value);
    };

    // Down the columns, the next column is the first one on that side that takes the current
    // cell: a fixed column between would send the step back into the column it left, for ever.
    auto toColumn = [&](int From, int Step) {
        for (int c = From; c >= firstNormal && c <= lastCol; c += Step) {
            q.SetCol(c);
            if (q.Col() == c) return true;
        }
        return false;
    };

    const int col = q.Col(), row = q.Row();
    // A selection hidden outside the cells has no row or column to step from: a step back goes
    // back from the end, onto the last cell that takes the Tab.
    const bool outside = !currentCellInGrid();
    if (Backward && nav.TabAdvanceDirection != adLeftRight) {
        if (row > q.FixedRows() && !outside) {
            q.SetRow(row - 1);
        } else {
            q.SetRow(lastNormalRow);
            if (!(col > firstNormal && !outside && toColumn(col - 1, -1))) toColumn(lastCol, -1);
            toBase();
        }
    } else if (Backward && col > firstNormal) {
        int found = -1;
        for (int c = col - 1; !outside && c >= firstNormal; --c)
            if (CanTabToCell(c, row) && standsForRange(TShownCol(c), TShownRow(row))) {
                found = c;
                break;
            }
        if (found >= 0) {
            q.SetCol(found);
        } else if (row > q.FixedRows() && !outside) {
            single(LastTabCellInRow(row - 1), row - 1);
        } else {
            const int c = LastTabCellInRow(lastNormalRow);
            single(c, lastNormalRow);
            if (c >= 0) q.ScrollInView(c, lastNormalRow);
        }
        toBase();
    } else if (Backward) {
        int found = q.FixedCols();
        for (int c = lastCol; c >= q.FixedCols(); --c)
            if (CanTabToCell(c, row)) {
                found = c;
                break;
            }
        q.FocusCell(found, row > q.FixedRows() ? row - 1 : lastNormalRow);
        toBase();
    } else if (nav.TabAdvanceDirection != adLeftRight) {
        const int span = cellSpan(currentCol(), TShownRow(row)).Y;
        if (row + span + 1 < q.RowCount() - q.FixedFooters()) {
            q.SetRow(row + span + 1);
        } else {
            q.WrapToFirstRow();
            if (!toColumn(col + 1, 1)) {
                q.SetCol(firstNormal);
                handToParent();
            }
        }
    } else {
        const int after = ShownColAfterCell(q, TShownCol(col), TShownRow(row)).Value;
        if (after <= lastCol) {
            int found = -1;
            for (int c = after; c <= lastCol; ++c)
                if (CanTabToCell(c, row)) {
                    found = c;
                    break;
                }
            if (found >= 0) {
                if (CanTabToCell(found, row)) q.SetCol(found);
                else if (row + 1 < q.RowCount()) single(FirstTabCellInRow(row + 1), row + 1);
                else single(FirstTabCellInRow(q.FixedRows()), q.FixedRows());
                if (!standsForRange(currentShownCol(), currentRow())) Again = true;
            } else if (row < lastNormalRow) {
                const auto forced = HeldForScope(FForceSel, true);
                const int target = FirstTabCellInRow(row + 1);
                bool allow = true;
                q.OnRowChanging(&q, row, row + 1, allow);
                q.OnCellChanging(&q, row, col, row + 1, target, allow);
                q.OnColChanging(&q, col, target, allow);
                if (allow) q.FocusCell(target < 0 ? q.FixedCols() : target, row + 1);
            } else {
                const auto forced = HeldForScope(FForceSel, true);
                single(FirstTabCellInRow(q.FixedRows()), q.FixedRows());
                handToParent();
            }
        } else if (row < lastNormalRow) {
            // Only when no row took the Tab: a last cell that takes it is where the step ends.
            if (!tabToNextRow(row)) Again = true;
        } else {
            tabPastLastRow();
            const int first = FirstTabCellInRow(q.Row());
            if (first >= 0) q.SetCol(first);
            handToParent();
        }
    }

    if (!Again && (q.Options() & goEditing) && !q.IsEditable(q.Col(), q.Row()) && (q.Col() != col || q.Row() != row))
        Again = true;
    if (Again) return result;
    if (nav.AdvanceAutoEdit && !isControlCell(currentCol(), currentRow()) && q.IsEditable(q.Col(), q.Row())) q.ShowInplaceEdit();
    if (nav.AlwaysEdit && q.CanFocus()) q.SetFocus();
    return result;
}

// From the last column: the first cell of the next row that can take the Tab, or of a later one.
bool TExStringGridPrivate::tabToNextRow(int ARow) {
    for (int c = FirstNormalCol(); c <= q.LastKeyCol(); ++c)
        if (standsForRange(TShownCol(c), TShownRow(ARow + 1)) && CanTabToCell(c, ARow + 1)) {
            const auto forced = HeldForScope(FForceSel, true);
            q.FocusCell(c, ARow + 1);
            return true;
        }
    for (int r = ARow + 2; r < q.RowCount(); ++r) {
        const int c = FirstTabCellInRow(r);
        if (c >= 0) {
            q.FocusCell(c, r);
            return true;
        }
    }
    q.FocusCell(q.ColCount() - 1, q.RowCount() - 1);
    return false;
}

// From the last cell: back to the first row, or a new row with AdvanceInsert.
void TExStringGridPrivate::tabPastLastRow() {
    const TNavigation& nav = *Navigation;
    if (nav.TabToNextAtEnd || !nav.AdvanceInsert()) {
        q.WrapToFirstRow();
        return;
    }
    bool allow = true;
    q.DoCanAddRow(allow);
    if (!allow) {
        q.WrapToFirstRow();
        return;
    }
    if (q.FixedFooters() > 0) {
        // Footer rows, the floating footer's too, stay last.
        q.InsertRows(q.RowCount() - q.FixedFooters(), 1, true);
        q.SetRow(q.RowCount() - q.FixedFooters() - 1);
    } else {
        q.SetRowCount(q.RowCount() + 1);
        q.SetRow(q.RowCount() - 1);
    }
    q.OnAutoAddRow(&q, q.RowCount() - q.FixedFooters() - 1);
}
