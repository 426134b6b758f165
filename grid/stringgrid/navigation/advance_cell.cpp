// Where the current cell goes when an edit ends with Enter or Tab, and whether the editor opens
// there again.
#include "grid/stringgrid/editing/editor_kinds.h"
#include "grid/stringgrid/input/shown_cell_span.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/core/at_scope_end.h"

namespace {

// What one step of the direction rules did.
enum class TStep { Moved, Stayed, Ended };

// The first column that holds data: the node column is not one.
int firstDataCol(TExStringGrid& Grid) {
    if (Grid.FixedCols() == 0 && Grid.NumNodes() > 0) return 1;
    return Grid.FixedCols();
}

int lastNormalRow(TExStringGrid& Grid) { return Grid.RowCount() - Grid.FixedFooters() - 1; }
int lastNormalCol(TExStringGrid& Grid) { return Grid.ColCount() - VisibleFixedRightCols(Grid) - 1; }

// One forward or backward step from (c, r) by the advance direction; a row or a column may be
// added at the end of the grid. Growing is tried once per advance (grew): a skip that comes back
// to the end found nothing to edit on its lap, and stays.
TStep advanceStep(TExStringGrid& Grid, int& c, int& r, bool Forward, bool& grew) {
    TNavigation& nav = Grid.Navigation();
    const TAdvanceDirection dir = nav.AdvanceDirection();
    const int first = firstDataCol(Grid);
    const int lastCol = lastNormalCol(Grid);
    const int lastRow = lastNormalRow(Grid);
    const int after = ShownColAfterCell(Grid, TShownCol(c), TShownRow(r)).Value;
    if (!Forward) {
        if (dir == adLeftRight) {
            if (c > first) --c;
            else {
                r = r > Grid.FixedRows() ? r - 1 : lastRow;
                c = lastCol;
            }
            return TStep::Moved;
        }
        if (dir == adTopBottom) {
            if (r > Grid.FixedRows()) --r;
            else {
                c = c > first ? c - 1 : lastCol;
                r = lastRow;
            }
            return TStep::Moved;
        }
        return TStep::Stayed;
    }
    if (dir == adLeftRight || dir == adLeftRightInRow) {
        if (after <= lastCol) {
            c = after;
            return TStep::Moved;
        }
        if (dir == adLeftRightInRow) {
            if (!nav.AdvanceOnEnterLoop) return TStep::Stayed;
            c = first;
            return TStep::Moved;
        }
        if (r < lastRow) {
            ++r;
            c = first;
            return TStep::Moved;
        }
        if (nav.AdvanceInsert()) {
            if (grew) return TStep::Stayed;
            grew = true;
            bool canAdd = true;
            Grid.DoCanAddRow(canAdd);
            c = first;
            if (!canAdd) return TStep::Moved;
            Grid.AddRow();
            ++r;
            Grid.OnAutoAddRow(&Grid, Grid.RowCount() - Grid.FixedFooters() - 1);
            for (int col = Grid.FixedCols(); col < Grid.ColCount(); ++col)
                if (Grid.IsEditable(col, r)) return TStep::Moved;
            // The row stays added, but nothing in it can be edited.
            return TStep::Ended;
        }
        if (!nav.AdvanceOnEnterLoop) return TStep::Stayed;
        r = Grid.FixedRows();
        c = first;
        return TStep::Moved;
    }
    // A range merged down the column is left below its last row: a row it covers would take the
    // current cell back up to the range.
    const int bottom = TExStringGridPrivate::of(Grid).shownRange(TShownCol(c), TShownRow(r)).Bottom.Value;
    if (bottom < lastRow) {
        r = bottom + 1;
        return TStep::Moved;
    }
    if (dir == adTopBottomInCol) {
        r = Grid.FixedRows();
        return TStep::Moved;
    }
    if (c != lastCol) {
        r = Grid.FixedRows();
        if (++c >= Grid.ColCount()) c = first;
    } else if (nav.AdvanceInsert()) {
        if (grew) return TStep::Stayed;
        grew = true;
        // Fixed columns at the right stay last, with their texts: the new column goes before them.
        if (const int fixedRight = VisibleFixedRightCols(Grid); fixedRight > 0)
            Grid.InsertCols(Grid.RealColIndex(Grid.ColCount() - fixedRight), 1);
        else
            Grid.SetColCount(Grid.ColCount() + 1);
        c = after;
        r = Grid.FixedRows();
        Grid.OnAutoInsertCol(&Grid, lastNormalCol(Grid));
    } else {
        r = Grid.FixedRows();
        c = first;
    }
    Grid.Invalidate();
    return TStep::Moved;
}

// The current cell goes to (c, r), its column first. A step of the column alone onto a cell that a
// range covers in the old row would be taken to the range and keep its column: the row goes first
// then. Where the row alone would reach a covered cell too, the cell changes in one move.
void moveCurrent(TExStringGrid& Grid, int c, int r) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    if (r == Grid.Row() || p.standsForRange(TShownCol(c), TShownRow(Grid.Row()))) {
        Grid.SetCol(c);
        Grid.SetRow(r);
    } else if (c == Grid.Col() || p.standsForRange(TShownCol(Grid.Col()), TShownRow(r))) {
        Grid.SetRow(r);
        Grid.SetCol(c);
    } else {
        Grid.MoveToCell(c, r);
    }
}

}  // namespace

void TExStringGrid::AdvanceCell(int ACol, int ARow, TAdvance How) {
    TNavigation& nav = Navigation();
    if (!nav.AdvanceOnEnter && !How.ByTab) return;
    if (p->MouseActions->RangeSelectAndEdit && !(Options() & goEditing)) TBaseGrid::SetOptions(Options() | goEditing);
    p->FStartEditChar = QChar();
    const int oldC = ACol, oldR = ARow;
    int c = ACol, r = ARow;
    // Read-only cells are skipped one after the other; the skipping ends where the direction
    // rules stop moving, at a second end of the grid, or after one pass over every cell (those put
    // in on the way too), and then the current cell stays.
    bool grew = false;
    for (int skipped = 0;; ++skipped) {
        const TStep step = advanceStep(*this, c, r, How.Forward, grew);
        if (step == TStep::Ended) return;
        if (skipped > 0 && (step == TStep::Stayed || skipped > ColCount() * RowCount())) return;
        // A step forward onto a cell a range covers from an earlier row or column would take the
        // current cell back to the range, or leave it inside the range with range select on: the
        // step goes on past it.
        const bool behind = How.Forward && !p->standsForRange(TShownCol(c), TShownRow(r));
        if (step == TStep::Moved && behind) continue;
        // A step back onto a cell a range covers lands where the range stands, as the arrows do:
        // the range is asked whether it may be edited, and the next step goes on past it.
        if (!How.Forward && step == TStep::Moved) {
            const TExStringGridPrivate::TShownRange range = p->shownRange(TShownCol(c), TShownRow(r));
            c = range.Left.Value;
            r = range.Top.Value;
        }
        bool allow = true;
        CanEditCell(p->real(TShownCol(c)).Value, r, allow);
        if (allow) {
            bool go = true;
            OnAutoAdvance(this, oldR, oldC, r, c, go);
            if (go) OnCellChanging(this, oldR, oldC, r, c, go);
            const auto asked = HeldForScope(p->FDisableChange, true);
            if (go) {
                moveCurrent(*this, c, r);
            } else {
                SelectCell(oldC, oldR);
            }
            break;
        }
        if (!nav.AdvanceSkipReadOnlyCells) {
            // Onto the refused cell, unasked: no handler may stop the move half way.
            const auto unasked = HeldForScope(p->FDisableChange, true);
            moveCurrent(*this, c, r);
            break;
        }
    }
    // The editor or control the advance opens at the cell it reached.
    const auto openAtTarget = [&] {
        const int ec = Col(), er = Row();
        const bool controlTarget = IsControlCell(p->real(TShownCol(ec)).Value, er);
        if ((How.Then == TAfterAdvance::AutoEdit && nav.AdvanceAutoEdit) || controlTarget) {
            if (!IsEditable(ec, er)) return;
            TBaseGrid::ShowEditor();
            if (controlTarget) {
                {
                    // The program's OnCellChanging is asked once, below, and again for every
                    // later move however a handler here ends.
                    const auto asked = HeldForScope(p->FDisableChange, true);
                    // Back to the start and on again, so that the cell change runs its own handling.
                    moveCurrent(*this, oldC, oldR);
                    moveCurrent(*this, ec, er);
                    if (!IsControlCell(p->real(TShownCol(oldC)).Value, oldR)) {
                        // Where the cell's control stands: two pixels inside its leading corner.
                        const TPoint corner = InsideLeadingCorner(*this, ec, er, 2);
                        const intptr_t at = MakeLParam(corner.X, corner.Y);
                        Perform(WM_LBUTTONDOWN, MK_LBUTTON, at);
                        Perform(WM_LBUTTONUP, 0, at);
                        if (nav.AdvanceDirection() != adLeftRight) TBaseGrid::HideEditor();
                    }
                }
                bool unused = true;
                OnCellChanging(this, oldR, oldC, Row(), Col(), unused);
                TEditorType kind = DefaultEditor;
                GetCellEditor(p->real(TShownCol(oldC)).Value, oldR, kind);
                if (!IsLiveTextKind(kind)) TBaseGrid::HideEditor();
            }
        }
    };
    if (How.Then != TAfterAdvance::Nothing) openAtTarget();
    // The rows picked one by one follow the current cell, whatever was opened there.
    if (p->MouseActions->DisjunctRowSelect()) p->selectOnly(p->currentRow());
}

void TExStringGrid::SimulateCellClick(int ACol, int ARow) {
    // A merged cell is clicked at its leading edge, also where the grid is mirrored.
    const TPoint at = InsideLeadingCorner(*this, ACol, ARow, 2);
    // The click is the grid's own: the program's mouse events hear nothing of it, and get their
    // handlers back however it ends.
    const auto forced = HeldForScope(p->FForceSel, true);
    const auto down = HeldForScope(OnMouseDown, TMouseEvent());
    const auto up = HeldForScope(OnMouseUp, TMouseEvent());
    TBaseGrid::MouseDown(mbLeft, 0, at.X, at.Y);
    TBaseGrid::MouseUp(mbLeft, 0, at.X, at.Y);
}
