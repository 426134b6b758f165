// Keys, wheel and cell selection of the base grid: the cursor steps over merged ranges, always
// ends on a base cell and stays off a hidden last row.
#include "grid/foundation/base_grid.h"

#include "platform/messages/message_ids.h"

bool TBaseGrid::SelectCell(int ACol, int ARow) {
    // A mirrored grid repaints whole rather than cell by cell.
    if (UseRightToLeftAlignment()) {
        const bool allowed = TObjStringGrid::SelectCell(ACol, ARow);
        Invalidate();
        return allowed;
    }
    RepaintCell(Col(), Row());
    const bool allowed = TObjStringGrid::SelectCell(ACol, ARow);
    RepaintCell(ACol, ARow);
    return allowed;
}

// Ranges are kept by stored columns; the current cell is a shown one.
void TBaseGrid::MoveToBaseCell() {
    const int stored = storedCol(TShownCol(Col())).Value;
    if (!HasCellProperties(stored, Row())) return;
    const TPoint base = BaseCell(stored, Row());
    const int shown = shownCol(TRealCol(base.X)).Value;
    if (shown != Col()) SetCol(shown);
    if (base.Y != Row()) SetRow(base.Y);
}

void TBaseGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_NEXT && VisibleRowCount() + TopRow() - FixedRows() == RowCount() - 1 && FHideLastRow &&
        RowCount() > 1)
        SetRow(RowCount() - 2);
    // Ctrl+Up and Ctrl+Down only scroll: nothing steps out of a range.
    const bool scrolls = (Shift & ssCtrl) && (Key == VK_UP || Key == VK_DOWN);
    if (const int stored = storedCol(TShownCol(Col())).Value; !scrolls && HasCellProperties(stored, Row())) {
        const TPoint b = BaseCell(stored, Row());
        const TCellProperties* base = GetCellProperties(b.X, b.Y);
        // The range counts stored columns, hidden ones too; the steps go by shown ones.
        const int first = shownCol(TRealCol(b.X)).Value;
        // By the way the arrow steps: mirrored, Left steps towards the higher columns.
        switch (LayoutKey(Key)) {
        case VK_RIGHT: {
            // Onto the far shown column, so that the step leaves the range past its far edge. A
            // hidden far column shows as the column after it: the range ends one before that.
            const TRealCol far(b.X + base->CellSpanX());
            int v = shownCol(far).Value;
            if (storedCol(TShownCol(v)) != far) --v;
            if (v >= Col() && Col() < ColCount() - 1 && first < ColCount() - 1 && v < ColCount()) SetCol(v);
            break;
        }
        case VK_DOWN: {
            const int v = b.Y + base->CellSpanY();
            if (v >= Row() && Row() < RowCount() - 1 && b.Y < RowCount() - 1) SetRow(v);
            break;
        }
        // Onto the near column (row), so that the step lands just before the range.
        case VK_LEFT:
            if (Col() > first && Col() > FixedCols() && first > 0) SetCol(first);
            break;
        case VK_UP:
            if (Row() > b.Y && Row() > FixedRows() && b.Y > 0) SetRow(b.Y);
            break;
        default: break;
        }
    }
    TObjStringGrid::KeyDown(Key, Shift);
    MoveToBaseCell();
}

// The wheel steps out of a range like the arrow keys; otherwise returning to the base cell
// would keep the cursor in the range for good.
void TBaseGrid::stepOutOfRange(bool down) {
    const int stored = storedCol(TShownCol(Col())).Value;
    if (!HasCellProperties(stored, Row())) return;
    const TPoint b = BaseCell(stored, Row());
    const int span = GetCellProperties(b.X, b.Y)->CellSpanY();
    if (down && span > 0 && b.Y + span > Row()) SetRow(b.Y + span);
    if (!down && Row() > b.Y && b.Y >= FixedRows()) SetRow(b.Y);
}

bool TBaseGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    stepOutOfRange(true);
    const bool handled = TObjStringGrid::DoMouseWheelDown(Shift, MousePos);
    if (VisibleRowCount() < Row() - TopRow() && Row() < RowCount() - 1 && FHideLastRow) SetTopRow(TopRow() + 1);
    MoveToBaseCell();
    return handled;
}

bool TBaseGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    stepOutOfRange(false);
    const bool handled = TObjStringGrid::DoMouseWheelUp(Shift, MousePos);
    MoveToBaseCell();
    return handled;
}
