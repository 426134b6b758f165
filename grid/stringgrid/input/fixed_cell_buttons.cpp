// Fixed cells as push buttons (drawn down while the button is held, clicked on release) and
// the drop-down button of a hovered fixed cell.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

void TExStringGridPrivate::pressFixedAsButton(int ACol, int ARow, int X) {
    const TGridOptions lines = goFixedVertLine | goFixedHorzLine;
    if (!q.FixedAsButtons || (q.Options() & lines) != lines) return;
    if (q.IsNode(ARow) && q.IsInNodeButton(ARow, X)) return;
    FPushedFixedCell = q.CellRect(ACol, ARow);
    FHeld.hold(hpFixedButton);
    FHeld.holdCellButton({ACol, ARow});
    q.RepaintCell(ACol, ARow);
}

// The pushed cell is drawn over the painted cells, so it stays down through any repaint.
void TExStringGridPrivate::paintPushedFixedCell(TCanvas& ACanvas) {
    if (!FHeld.holds(hpFixedButton)) return;
    TRect r = FPushedFixedCell;
    DrawEdge(ACanvas, r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
    DrawEdge(ACanvas, r, BDR_SUNKENINNER, BF_LEFT | BF_TOP);
}

// The release draws the cell up again. Like any button it clicks only when released over the
// cell that was pushed; a drag to another cell (a column move) is no click, and neither is a
// press on the cell's drop-down button.
void TExStringGridPrivate::releaseFixedAsButton(int ACol, int ARow) {
    if (!FHeld.holds(hpFixedButton)) return;
    FHeld.end(hpFixedButton);
    const TPoint pushed = FHeld.cellButton();
    FHeld.end(hpCellButton);
    // An expand button pressed in the cell comes up with it.
    q.PushButton(pushed.X, pushed.Y, false);
    q.RepaintCell(pushed.X, pushed.Y);
    if (ACol < 0 || ARow < 0 || FHeld.holds(hpFixedDropDown)) return;
    // A merged header's button is the one painted: that of the cell that answers for it.
    const TPoint base = buttonCell(ACol, ARow);
    if (shown(TRealCol(base.X)).Value != pushed.X || base.Y != pushed.Y) return;
    q.DoButtonClick(pushed.X, pushed.Y);
    if (q.HasExpand(base.X, base.Y)) q.DoExpandClick(pushed.X, pushed.Y, q.ToggleExpand(base.X, base.Y));
}

bool TExStringGridPrivate::fixedDropDownPress(int X, int Y) {
    int col = -1, row = -1;
    q.MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0) return false;
    // A merged header shows the button of the cell that answers for it at its right edge.
    const TCellAt base = rangeCell(real(TShownCol(col)), TShownRow(row));
    col = shown(base.Col).Value;
    row = base.Row.Value;
    // Compared in the unmirrored layout, where the cell paints it (ShownRect turns both ways).
    const TRect r = q.ShownRect(q.CellRect(col, row));
    const int right = r.Right - ((q.Options() & goColSizing) ? 2 : 0), x = q.LayoutX(X);
    if (x < r.Right - 16 || x > right) return false;
    // Only where the button is drawn: a hovered fixed cell whose column may show it.
    if (!q.IsHoverFixedCell(col, row) || !ControlLook->FixedDropDownButton || !q.CanShowFixedDropDown(base.Col.Value))
        return false;
    FHeld.hold(hpFixedDropDown);
    if (!FixedDropDownMenu && !q.OnFixedDropDownClick) return false;
    FNoMouseLeave = true;
    TPopupMenu* menu = FixedDropDownMenu;
    if (menu) menu->Tag = col;
    bool keepHighlighted = false;
    q.OnFixedDropDownClick(&q, col, row, menu, keepHighlighted);
    if (menu) {
        FHeld.end(hpRangeDrag);
        FHoverFixedX = col;
        FHoverFixedY = row;
        q.RepaintCell(col, row);
        // The layout's point below the button, turned back to where the window shows it;
        // mirrored, the menu opens leftward from it, as the filter list does.
        const TRect below = q.ShownRect({r.Right - 16, r.Bottom, r.Right - 16, r.Bottom});
        const TPoint at = q.ClientToScreen({below.Left, below.Top});
        menu->Popup(at.X, at.Y, q.UseRightToLeftAlignment());
        // The menu took the release: the button is up again, and so is the cell pushed with it.
        FHeld.end(hpFixedDropDown);
        pressEndedElsewhere();
        FHoverFixedX = FHoverFixedY = -1;
        q.RepaintCell(col, row);
    }
    FNoMouseLeave = keepHighlighted;
    return true;
}

void TExStringGridPrivate::pressEndedElsewhere() {
    FHeld.end(hpDisjunctSelect);
    FHeld.end(hpDisjunctDeselect);
    FHeld.end(hpLeftButton);
    FHeld.end(hpRangeDrag);
    FMouseSelectMode = msNormal;
    FMouseSelectStart = -1;
    releaseFixedAsButton(-1, -1);
    if (q.GridState() == gsSelecting) q.SetGridState(gsNormal);
}

// A header of the last fixed row that reacts to hover shows the pressed colours while the
// button is held on it.
void TExStringGridPrivate::repaintHeldHeader(int X, int Y) {
    if (ControlLook->FixedGradientDownTo() == clNone) return;
    const TGridCoord cell = q.MouseCoord(X, Y);
    if (cell.X >= 0 && cell.Y == q.FixedRows() - 1 && q.IsHoverFixedCell(cell.X, cell.Y)) q.RepaintCell(cell.X, cell.Y);
}
