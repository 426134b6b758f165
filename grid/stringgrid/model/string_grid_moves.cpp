// Moving columns, rows and blocks of rows with their cells, records and cell controls.
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {
// The index of a cell control after the move of From to To: the one moved takes To, those
// between shift one place towards From.
int shifted(int index, int From, int To) {
    if (index == From) return To;
    if (To < From && index >= To && index < From) return index + 1;
    if (To > From && index > From && index <= To) return index - 1;
    return index;
}
}  // namespace

void TExStringGridPrivate::shiftCellControls(TRealCol From, TRealCol To) {
    TControlList& controls = *FControlList;
    if (controls.Count() == 0) return;
    for (int i = 0; i < controls.Count(); ++i) {
        TControlItem* item = controls.GetControl(i);
        item->SetX(shifted(item->X(), From.Value, To.Value));
    }
    q.CellControlsUpdate(false);
}

// A row moves among the shown rows; a hidden row keeps its stored place, and its control with it.
void TExStringGridPrivate::shiftCellControls(TShownRow From, TShownRow To) {
    TControlList& controls = *FControlList;
    if (controls.Count() == 0) return;
    for (int i = 0; i < controls.Count(); ++i) {
        TControlItem* item = controls.GetControl(i);
        if (q.IsHiddenRow(item->Y())) continue;
        const int row = shifted(shown(TRealRow(item->Y())).Value, From.Value, To.Value);
        item->SetY(real(TShownRow(row)).Value);
    }
    q.CellControlsUpdate(false);
}

void TExStringGrid::MoveColumn(int FromIndex, int ToIndex) {
    // An open edit goes into its own cell before that cell moves away from under the editor.
    if (shifted(Col(), FromIndex, ToIndex) != Col() && !p->editPutAwayBeforeCellsMove()) return;
    if (p->FColumnOrder->Count() == 0) SetColumnOrder();
    TBaseGrid::MoveColumn(FromIndex, ToIndex);
}

void TExStringGrid::MoveRow(int FromIndex, int ToIndex) {
    // The last row is the floating footer's own: no row moves onto it or off it.
    if (p->isFooterRow(ToIndex) || p->isFooterRow(FromIndex)) return;
    if (shifted(Row(), FromIndex, ToIndex) != Row() && !p->editPutAwayBeforeCellsMove()) return;
    TBaseGrid::MoveRow(FromIndex, ToIndex);
}

void TExStringGrid::MoveRows(int FromIndex, int ToIndex, int Count) {
    if (FromIndex == ToIndex || Count == 0) return;
    // A block that is not wholly in the grid, or a place outside it, moves nothing.
    if (FromIndex < 0 || Count < 0 || FromIndex + Count > RowCount() || ToIndex < 0 || ToIndex > RowCount()) return;
    // The ranges the block passes through or leaves, and those it lands in.
    std::vector<int> across{ToIndex - 1, ToIndex};
    for (int i = 0; i < Count; ++i) across.push_back(FromIndex + i);
    // A row moved in front of the cell standing for a range whose first row is out of view, or
    // that cell moved, hands the range over once every row is back in place.
    THeldStandIns standIns(*this);
    TStandInsAcrossRowMove split(*this);
    TMergedRangeKeeper merges(*this, false, across);
    std::vector<int> realsBefore;
    for (int r = 0; r < RowCount(); ++r) realsBefore.push_back(p->real(TShownRow(r)).Value);
    // Taking the rows out and putting them in again would drop the ranges kept for hidden first
    // columns over them: those over rows in view go with their rows once they moved, as sorted.
    std::vector<THeldColumnMerge>& held = p->FHiddenCols.HeldMerges();
    std::optional<std::vector<THeldColumnMerge>> keptHeld;
    if (std::none_of(held.begin(), held.end(), [&](const THeldColumnMerge& m) {
            for (int r = m.Top.Value; r <= m.Bottom.Value; ++r)
                if (IsHiddenRow(r)) return true;
            return false;
        }))
        keptHeld = held;
    // Every stored cell of the rows, the hidden columns' too, goes with them.
    std::vector<std::vector<TGridCellStore::Cell>> block;
    for (int i = 0; i < Count; ++i) block.push_back(TakeRowCells(FromIndex + i));
    // So do their modified, disabled and picked marks: taking the rows out drops them, putting
    // them in makes them anew.
    std::vector<bool> modified, disabled, picked;
    for (int i = 0; i < Count; ++i) {
        modified.push_back(RowModified(p->real(TShownRow(FromIndex + i)).Value));
        disabled.push_back(!RowEnabled(FromIndex + i));
        picked.push_back(p->rowSelected(p->rowSelectIndex(TShownRow(FromIndex + i))));
    }
    // ToIndex names the row the block goes before, counted before the move.
    if (ToIndex >= FromIndex + Count) ToIndex -= Count;
    RemoveRowsEx(FromIndex, Count);
    const bool moving = std::exchange(p->FRowsMoving, true);
    InsertRows(ToIndex, Count, true);
    p->FRowsMoving = moving;
    for (int i = 0; i < Count; ++i) {
        PutRowCells(ToIndex + i, std::move(block[static_cast<size_t>(i)]));
        const int real = p->real(TShownRow(ToIndex + i)).Value;
        if (modified[static_cast<size_t>(i)]) SetRowModified(real, true);
        // Set in place: disabling the current row by its setter would move the current cell.
        if (disabled[static_cast<size_t>(i)]) {
            TIntList& marks = *p->FEnabledRows;
            while (marks.Count() <= real) marks.Insert(marks.Count(), 0);
            marks.SetInteger(real, 1);
        }
        if (picked[static_cast<size_t>(i)]) p->putRowPick(p->rowSelectIndex(TShownRow(ToIndex + i)), true);
    }
    const auto movedTo = [=](int r) {
        if (r >= FromIndex && r < FromIndex + Count) return ToIndex + r - FromIndex;
        const int left = r < FromIndex ? r : r - Count;
        return left < ToIndex ? left : left + Count;
    };
    merges.Restore(movedTo);
    const auto movedReal = [&](int Real) {
        const auto at = std::find(realsBefore.begin(), realsBefore.end(), Real);
        return at == realsBefore.end() ? Real : p->real(TShownRow(movedTo(static_cast<int>(at - realsBefore.begin())))).Value;
    };
    if (keptHeld) {
        held = std::move(*keptHeld);
        HeldMergesFollowRows(*this, movedReal);
    }
    split.Follow(movedReal);
    standIns.FollowPutInRows(movedReal);
    // A range the block left is split: the cells it covered count in the footer.
    CalcFooter(-1);
}
