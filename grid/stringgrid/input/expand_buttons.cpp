// The expand buttons of cells, pressed down and clicked on release, and the node button of a
// header row, which opens or closes every node at once.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"

void TExStringGrid::PushButton(int ACol, int ARow, bool Pushed) {
    const TExStringGridPrivate::TCellAt cell = p->rangeCell(TShownCol(ACol), TShownRow(ARow));
    TCellGraphic* graphic = GetCellGraphic(cell.Col.Value, cell.Row.Value);
    // Only buttons: a node's record keeps its own state in the same flag.
    if (!graphic || (graphic->CellType != ctButton && graphic->CellType != ctBitButton &&
                     graphic->CellType != ctExpand))
        return;
    if (graphic->CellBoolean == Pushed) return;
    graphic->CellBoolean = Pushed;
    RepaintCell(p->shown(cell.Col).Value, cell.Row.Value);
}

void TExStringGridPrivate::headerNodeButtonPress(int ARow) {
    if (!MouseActions->NodeAllExpandContract) return;
    TCellGraphic* node = q.GetCellGraphic(0, ARow);
    if (!node || node->CellType != ctNode) return;
    const bool collapsed = node->CellBoolean;
    if (collapsed) q.ExpandAll();
    else q.ContractAll();
    node->CellBoolean = !collapsed;
    q.RepaintCell(0, ARow);
}

// ACol and ARow: the base cell in display columns; RealCol its real column.
bool TExStringGridPrivate::expandButtonPress(int ACol, int ARow, int RealCol, int X, int Y) {
    if (!q.HasExpand(RealCol, ARow)) return false;
    if (editPutAwayRefused()) return true;
    TRect button;
    q.GetExpandButtonRect(ACol, ARow, button);
    if (!button.Contains({X, Y})) return false;
    q.PushButton(ACol, ARow, true);
    FHeld.holdCellButton({ACol, ARow});
    q.OnClickCell(&q, ARow, ACol);
    return true;
}

bool TExStringGridPrivate::onExpandButton(int ACol, int ARow, int X, int Y) {
    if (ACol < 0 || ARow < 0) return false;
    const TPoint base = buttonCell(ACol, ARow);
    if (!q.HasExpand(base.X, base.Y)) return false;
    TRect button;
    q.GetExpandButtonRect(shown(TRealCol(base.X)).Value, base.Y, button);
    return button.Contains({X, Y});
}

// The release of a pressed button: it comes up in any case, and toggles its cell when released
// over the same button. Expand buttons are never drawn disabled, so editing does not gate them.
// False when no button was down.
bool TExStringGridPrivate::pushedButtonRelease(int ACol, int ARow, int X, int Y) {
    const TPoint pushed = FHeld.cellButton();
    if (pushed.X < 0 || pushed.Y < 0) return false;
    FHeld.end(hpCellButton);
    q.PushButton(pushed.X, pushed.Y, false);
    if (ACol < 0 || ARow < 0) return true;
    cellButtonRelease(pushed, ACol, ARow, X, Y);
    const bool fixedButton = pushed.Y < q.FixedRows() || (pushed.X < q.FixedCols() && q.FixedAsButtons);
    const TPoint base = buttonCell(ACol, ARow);
    const bool samePlace = TPoint{shown(TRealCol(base.X)).Value, base.Y} == pushed;
    if (q.HasExpand(base.X, base.Y) && ((samePlace && onExpandButton(ACol, ARow, X, Y)) || fixedButton)) {
        const bool expanded = q.ToggleExpand(real(TShownCol(pushed.X)).Value, pushed.Y);
        q.DoExpandClick(pushed.X, pushed.Y, expanded);
    }
    return true;
}

// The expand button under the pointer is drawn hovered; the one left is drawn plain again.
void TExStringGridPrivate::hoverExpandButton(int ACol, int ARow, int X, int Y) {
    TPoint hovered{-1, -1};
    if (onExpandButton(ACol, ARow, X, Y) || onCellButton(ACol, ARow, X, Y)) {
        const TPoint base = buttonCell(ACol, ARow);
        hovered = {shown(TRealCol(base.X)).Value, base.Y};
    }
    const TPoint old = FHoverButton;
    if (hovered == old) return;
    FHoverButton = hovered;
    if (old.X >= 0) q.RepaintCell(old.X, old.Y);
    if (hovered.X >= 0) q.RepaintCell(hovered.X, hovered.Y);
}
