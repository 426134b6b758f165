// Disjunct row and column selection, the selection's text, modified and disabled rows.
#include "grid/foundation/codings.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "platform/controls/rich_edit.h"

#include <algorithm>

namespace {
// Only ever grows, filling new places with false. A negative index changes nothing, because a size
// is never at or below it.
void growTo(std::vector<bool>& flags, int index) {
    if (static_cast<int>(flags.size()) <= index) flags.resize(static_cast<size_t>(index) + 1, false);
}

bool flagAt(const std::vector<bool>& flags, int index) {
    // Any index outside the vector, negative ones included, reads as unmarked.
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

void growTo(TIntList& list, int index) {
    while (list.Count() <= index) list.Add(0);
}

// Puts the corners in order, so a selection made from either end reads the same: {4,6,2,3} becomes
// {2,3,4,6}.
TGridRect normalised(TGridRect r) {
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    return r;
}
}  // namespace

// ---- rows

bool TExStringGrid::RowSelect(int ARow) {
    // With RowSelectPersistent the range check is skipped, so stored row indices past the shown
    // rows may be asked.
    if (!p->MouseActions->RowSelectPersistent && (ARow < 0 || ARow >= TotalRowCount()))
        throw VEriRodiVizev(QStringLiteral("Invalid row %1 accessed").arg(ARow));
    if (p->MouseActions->DisjunctRowSelect()) {
        // The vector is grown to cover the row; std::max makes a negative row grow it only to
        // index 0, and flagAt then answers false.
        growTo(p->FRowSelect, std::max(ARow, 0));
        return flagAt(p->FRowSelect, ARow);
    }
    // The row is named as the marks name it, the stored row where they follow stored rows.
    const int shown = p->rowOfSelectIndex(ARow).Value;
    const TGridRect s = normalised(Selection());
    // A row the marks map to no shown row (shown is negative) is never inside the rectangle.
    return shown >= 0 && shown >= s.Top && shown <= s.Bottom;
}

void TExStringGrid::SetRowSelect(int ARow, bool Value) {
    // Past TotalRowCount, a row is refused only while there are rows beyond the fixed ones.
    if (ARow < 0 || (ARow >= TotalRowCount() && FixedRows() < RowCount()))
        throw VEriRodiVizev(QStringLiteral("Invalid row accessed"));
    std::vector<bool>& flags = p->FRowSelect;
    const bool stored = ARow < static_cast<int>(flags.size());
    // The handler is asked only when the flag would change or the row has no stored flag yet. A
    // refusal leaves flags, list and paint as they were.
    if (!stored || flags[static_cast<size_t>(ARow)] != Value) {
        bool allow = true;
        OnRowDisjunctSelect(this, ARow, Value, allow);
        if (!allow) return;
    }
    growTo(flags, ARow);
    const bool was = flags[static_cast<size_t>(ARow)];
    flags[static_cast<size_t>(ARow)] = Value;
    TIntList& selected = *p->FSelectedRows;
    if (Value) {
        // The list holds each non-fixed row once; fixed rows get a flag but never enter the list.
        if (!selected.HasValue(ARow) && ARow >= FixedRows()) selected.Add(ARow);
    } else {
        selected.DeleteValue(ARow);
    }
    // A mark kept by real row repaints the row where it is shown.
    const TShownRow shown = p->rowOfSelectIndex(ARow);
    // Repaints only when the flag changed and the row is shown.
    if (was != Value && shown.Value >= 0 && shown.Value < RowCount())
        InvalidateGridRect({0, shown.Value, ColCount() - 1, shown.Value});
    if (was != Value) p->repaintRowBoxHeader();
    // Sent after every call that got past the handler, even when the flag did not change.
    OnRowDisjunctSelected(this, ARow);
}

// The row boxes' header box shows whether all, some or none of the rows are marked.
void TExStringGridPrivate::repaintRowBoxHeader() {
    // Repaints cell (0,0) only in HotmailRowSelect mode and only when the grid has at least one
    // row and column.
    if (MouseActions->HotmailRowSelect() && q.RowCount() > 0 && q.ColCount() > 0) q.RepaintCell(0, 0);
}

void TExStringGrid::ClearRowSelect() {
    std::vector<bool>& flags = p->FRowSelect;
    // Flags are cleared directly, without asking OnRowDisjunctSelect. The vector keeps its size.
    for (int r = 0; r < static_cast<int>(flags.size()); ++r) {
        if (!flags[static_cast<size_t>(r)]) continue;
        flags[static_cast<size_t>(r)] = false;
        const TShownRow shown = p->rowOfSelectIndex(r);
        if (shown.Value >= 0 && shown.Value < RowCount())
            InvalidateGridRect({0, shown.Value, ColCount() - 1, shown.Value});
        p->repaintRowBoxHeader();
    }
    // Emptied after the loop, so the list is cleared even when no flag was set.
    p->FSelectedRows->Clear();
}

void TExStringGrid::SelectRows(int RowIndex, int RCount) {
    // Clipped so the rows end at the last row: RowIndex 8 with RCount 5 in 10 rows selects rows 8
    // and 9.
    RCount = std::min(RCount, RowCount() - RowIndex);
    if (!p->MouseActions->DisjunctRowSelect()) {
        // Without disjunct rows the rectangle runs from the first non-fixed column to the last
        // column.
        SetSelection({FixedCols(), RowIndex, ColCount() - 1, RowIndex + RCount - 1});
    } else {
        for (TShownRow r(RowIndex); r.Value < RowIndex + RCount && r.Value < RowCount(); ++r)
            SetRowSelect(p->rowSelectIndex(r), true);
    }
    // Repaints column 0, where the row indicator is drawn, over all rows.
    if (!p->RowIndicator->Empty()) InvalidateGridRect({0, 0, 0, RowCount() - 1});
    p->FSelChange = false;
}

void TExStringGrid::UnSelectRows(int RowIndex, int RCount) {
    // Without disjunct rows this call leaves the rectangle as it is.
    if (p->MouseActions->DisjunctRowSelect()) {
        for (TShownRow r(RowIndex); r.Value < RowIndex + RCount && r.Value < RowCount(); ++r)
            SetRowSelect(p->rowSelectIndex(r), false);
    }
    p->FSelChange = false;
}

int TExStringGrid::RowSelectCount() {
    // std::abs covers a rectangle made bottom-up: Top 6 and Bottom 3 count 4 rows.
    if (!p->MouseActions->DisjunctRowSelect()) return std::abs(Selection().Bottom - Selection().Top) + 1;
    // Flags stored past TotalRowCount are not counted.
    const int n = std::min(TotalRowCount(), static_cast<int>(p->FRowSelect.size()));
    return static_cast<int>(std::count(p->FRowSelect.begin(), p->FRowSelect.begin() + n, true));
}

void TExStringGrid::UpdateRowSelect(bool Exclusive) {
    TGridRect s = normalised(Selection());
    // Footer rows are cut off the rectangle, so they are never flagged from it.
    s.Bottom = std::min(s.Bottom, RowCount() - FixedFooters() - 1);
    for (TShownRow r(FixedRows()); r.Value < RowCount(); ++r) {
        const bool inside = r.Value >= s.Top && r.Value <= s.Bottom;
        // Exclusive also clears the flags of rows outside the rectangle; otherwise flags are only
        // added. Each change goes through SetRowSelect and so through its handler.
        if (Exclusive || inside) SetRowSelect(p->rowSelectIndex(r), inside);
    }
    // With hidden rows, the whole grid is repainted rather than trusting the row-by-row repaints.
    if (NumHiddenRows() > 0) TBaseGrid::Invalidate();
}

// ---- columns

bool TExStringGrid::ColSelect(int ACol) {
    // Unlike RowSelect, columns are always checked against ColCount.
    if (ACol < 0 || ACol >= ColCount()) throw VEriRodiVizev(QStringLiteral("Invalid column accessed"));
    growTo(p->FColSelect, ACol);
    return p->FColSelect[static_cast<size_t>(ACol)];
}

void TExStringGrid::SetColSelect(int ACol, bool Value) {
    if (ACol < 0 || ACol >= ColCount()) throw VEriRodiVizev(QStringLiteral("Invalid column accessed"));
    growTo(p->FColSelect, ACol);
    // Columns have no handler. A flag set to what it already is causes no repaint.
    if (p->FColSelect[static_cast<size_t>(ACol)] == Value) return;
    p->FColSelect[static_cast<size_t>(ACol)] = Value;
    InvalidateGridRect({ACol, 0, ACol, RowCount() - 1});
}

void TExStringGrid::ClearColSelect() {
    std::vector<bool>& flags = p->FColSelect;
    for (int c = 0; c < static_cast<int>(flags.size()); ++c) {
        if (!flags[static_cast<size_t>(c)]) continue;
        flags[static_cast<size_t>(c)] = false;
        // Flags past ColCount are cleared but not repainted.
        if (c < ColCount()) InvalidateGridRect({c, 0, c, RowCount() - 1});
    }
}

void TExStringGrid::SelectCols(int ColIndex, int CCount) {
    if (!p->MouseActions->DisjunctColSelect()) {
        // No clipping here: the rectangle spans ColIndex through ColIndex + CCount - 1 as given.
        SetSelection({ColIndex, FixedRows(), ColIndex + CCount - 1, RowCount() - 1});
        return;
    }
    for (int c = ColIndex; c < ColIndex + CCount && c < ColCount(); ++c) SetColSelect(c, true);
}

void TExStringGrid::UnSelectCols(int ColIndex, int CCount) {
    // Without disjunct columns the rectangle is left alone.
    if (!p->MouseActions->DisjunctColSelect()) return;
    for (int c = ColIndex; c < ColIndex + CCount && c < ColCount(); ++c) SetColSelect(c, false);
}

int TExStringGrid::ColSelectCount() {
    // Counts the rectangle's columns: Left 2 and Right 4 give 3.
    if (!p->MouseActions->DisjunctColSelect()) return Selection().Right - Selection().Left + 1;
    return static_cast<int>(std::count(p->FColSelect.begin(), p->FColSelect.end(), true));
}

void TExStringGrid::UpdateColSelect(bool Exclusive) {
    const TGridRect s = normalised(Selection());
    // Fixed columns are never flagged from the rectangle.
    for (int c = FixedCols(); c < ColCount(); ++c) {
        const bool inside = c >= s.Left && c <= s.Right;
        if (Exclusive || inside) SetColSelect(c, inside);
    }
}

// ---- the rectangle

void TExStringGrid::SelectRange(int FromCol, int ToCol, int FromRow, int ToRow) {
    SetRow(ToRow);
    // Unlike SelectCells, this also puts the current cell on the (ToCol, ToRow) corner, before the
    // rectangle is set.
    SetCol(ToCol);
    SetSelection({FromCol, FromRow, ToCol, ToRow});
}

void TExStringGrid::SelectCells(int FromCol, int FromRow, int ToCol, int ToRow) {
    SetSelection({FromCol, FromRow, ToCol, ToRow});
}

void TExStringGrid::FocusCell(int ACol, int ARow) {
    // A refused value keeps the current cell on the edited one.
    if (!p->settleClosedEdit(ACol, ARow)) return;
    SetSelection({ACol, ARow, ACol, ARow});
    // No SelectCell is asked here: editing taken off for a read-only cell comes back all the same
    // once the cell now current may be edited, or F2 and typing stay dead on it. With no edit open
    // and editing off, the switch only turns editing back on.
    TExStringGridPrivate& d = *p;
    // Only runs when editing was switched off by the grid (FEditDisable), goEditing is off, no
    // edit is open and the current cell lies inside the grid. The returned text is not used.
    if (d.FEditDisable && !(Options() & goEditing) && !d.Editing.onCell() && d.currentCellInGrid()) {
        QString text;
        d.switchEditingForTarget(d.currentShownCol(), Row(), text);
    }
}

bool TExStringGrid::IsSelected(int ACol, int ARow) {
    // Fixed cells are never selected in any mode.
    if (ARow < FixedRows() || ACol < FixedCols()) return false;
    const TMouseActions& mouse = *p->MouseActions;
    // Disjunct cells are keyed with the row in the high 16 bits and the column in the low 16:
    // column 3, row 4 gives 262147.
    if (mouse.DisjunctCellSelect()) return p->FSelectedCells->HasValue((ARow << 16) | (ACol & 0xFFFF));
    // Row marks are asked under the index they are kept by, not the shown row.
    if (mouse.DisjunctRowSelect()) return flagAt(p->FRowSelect, p->rowSelectIndex(TShownRow(ARow)));
    if (mouse.DisjunctColSelect()) return flagAt(p->FColSelect, ACol);
    const TGridRect s = normalised(Selection());
    return ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom;
}

QString TExStringGrid::SelectedText() {
    TGridRect s = normalised(Selection());
    // With goRowSelect and OleEntireRows, every column goes out, fixed ones included.
    if ((Options() & goRowSelect) && p->DragDropSettings->OleEntireRows) {
        s.Left = 0;
        s.Right = ColCount() - 1;
    }
    std::vector<TShownRow> rows;
    // With disjunct rows, the marked non-fixed rows go out in shown order. The rectangle's columns
    // still pick the cells.
    if (p->MouseActions->DisjunctRowSelect()) {
        for (TShownRow r(FixedRows()); r.Value < RowCount(); ++r)
            if (flagAt(p->FRowSelect, p->rowSelectIndex(r))) rows.push_back(r);
    } else {
        for (TShownRow r(s.Top); r.Value <= s.Bottom; ++r) rows.push_back(r);
    }
    QString out;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (TShownCol shown(s.Left); shown.Value <= s.Right; ++shown) {
            // Every cell of a merged range goes out with the range's text, as the copy takes it:
            // the texts the cells it covers keep of their own show nowhere.
            const TExStringGridPrivate::TShownRange range = p->shownRange(shown, rows[i]);
            const TRealCol c = range.BaseCol;
            const int row = range.Top.Value;
            QString text = Cells(c.Value, row);
            // Rich text goes out as the text a reader sees.
            if (text.contains(QLatin1String("{\\"))) {
                CellToRich(c.Value, row, *RichEdit());
                text = RichEdit()->Text();
            }
            // Quoted as the copy quotes, so that a drop gives the cell back whole.
            CellToTextField(text, ExcelClipboardFormat, Multilinecells);
            cells << text;
        }
        // Cells are joined by tabs and rows by CR LF, with no break after the last row.
        out += cells.join('\t');
        if (i + 1 < rows.size()) out += QStringLiteral("\r\n");
    }
    return out;
}

// ---- modified and disabled rows

bool TExStringGrid::RowModified(int ARow) const {
    const TIntList& list = *p->FModifiedRows;
    // A row counts as modified only when its entry is exactly 1; rows past the list read
    // unmodified.
    return ARow >= 0 && ARow < list.Count() && list.GetInteger(ARow) == 1;
}

void TExStringGrid::SetRowModified(int ARow, bool Value) {
    if (ARow < 0) return;
    // Padding with 0 leaves the rows below this one unmarked.
    growTo(*p->FModifiedRows, ARow);
    p->FModifiedRows->SetInteger(ARow, Value ? 1 : 0);
    // The mark is kept by real row and painted where that row is shown.
    if (IsHiddenRow(ARow)) return;
    const TShownRow shown = p->shown(TRealRow(ARow));
    // The mark is drawn in column 0 of the shown row.
    if (shown.Value < RowCount()) RepaintCell(0, shown.Value);
}

int TExStringGrid::ModifiedRowCount() const {
    int n = 0;
    // Counts entries equal to 1, so cleared marks (0) left in the list are not counted.
    for (int i = 0; i < p->FModifiedRows->Count(); ++i) n += p->FModifiedRows->GetInteger(i) == 1;
    return n;
}

bool TExStringGridPrivate::rowEnabled(TRealRow ARow) const {
    const TIntList& list = *FEnabledRows;
    // The coding is the reverse of the modified list: 1 marks a disabled row. Rows past the list
    // and negative rows are enabled.
    return ARow.Value < 0 || ARow.Value >= list.Count() || list.GetInteger(ARow.Value) == 0;
}

// Negative rows answer enabled without reaching the list.
bool TExStringGrid::RowEnabled(int ARow) const { return ARow < 0 || p->rowEnabled(TShownRow(ARow)); }

void TExStringGrid::SetRowEnabled(int ARow, bool Value) {
    if (ARow < 0) return;
    // Only a row made unreachable sends the current cell away.
    if (!Value && ARow == Row())
        if (const TShownRow to = p->firstEnabledRowBut(TShownRow(ARow)); to.Value >= 0) SetRow(to.Value);
    // Set on any call with a non-negative row, enabling ones included, and never cleared here.
    p->FUseEnabledRows = true;
    const int real = p->real(TShownRow(ARow)).Value;
    growTo(*p->FEnabledRows, real);
    // Stored under the real row, so the mark follows the row when other rows are hidden.
    p->FEnabledRows->SetInteger(real, Value ? 0 : 1);
    if (ARow < RowCount()) p->repaintRowLooks(ARow);
}

TShownRow TExStringGridPrivate::firstEnabledRowBut(TShownRow ARow) const {
    // Only non-fixed shown rows are tried; -1 means none is enabled.
    for (TShownRow r(q.FixedRows()); r.Value < q.RowCount(); ++r)
        if (r != ARow && rowEnabled(r)) return r;
    return TShownRow(-1);
}

bool TExStringGrid::UseEnabledRows() const { return p->FUseEnabledRows; }
