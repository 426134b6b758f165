#include "grid/stringgrid/editing/editor_placement.h"

#include "grid/stringgrid/model/ex_string_grid.h"

TRect ControlRect(TExStringGrid& Grid, int ACol, int ARow) {
    TRect r = Grid.CellRect(ACol, ARow);
    // Mirrored, the cell's line stands at its left edge.
    if (Grid.UseRightToLeftAlignment()) ++r.Left;
    return {r.Left, r.Top, r.Right - 1, r.Bottom - 1};
}

void ShowOver(TWinControl& Control, const TRect& R, TColor Color) {
    Control.SetBounds(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
    if (Color != clNone) Control.SetColor(Color);
    Control.SetEnabled(true);
    Control.SetVisible(true);
    Control.SetFocus();
}

void PutAway(TWinControl& Control) {
    const bool hadKeyboard = Control.Focused();
    Control.SetEnabled(false);
    Control.SetVisible(false);
    // The keyboard goes back to the grid, as it does from the text editor: left to the window,
    // it would pass to the next control, and the key that ended the edit act there too.
    TWinControl* grid = Control.Parent();
    if (hadKeyboard && grid && grid->CanFocus()) grid->SetFocus();
}
