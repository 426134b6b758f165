// What the mouse does to cells with controls of their own: push buttons pressed and clicked on
// release, rating stars set by a press, and the scroll bar laid over a hovered cell that scrolls
// the cell's text.
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/scrolling/cell_scroll_bar_place.h"
#include "platform/controls/scroll_bar.h"
#include "platform/core/at_scope_end.h"
#include "platform/messages/message_ids.h"

#include <algorithm>

// A half star for every full 9 pixels from the cell's left edge (its right edge where the grid
// is mirrored), right of the tree lines in column 0; the handler may refuse.
bool TExStringGridPrivate::ratingPress(int ACol, int ARow, int RealCol, int X) {
    if (!q.HasRating(RealCol, ARow) || !q.IsEditable(ACol, ARow)) return false;
    if (editPutAwayRefused()) return true;
    const TRect cell = q.ShownRect(q.CellRect(ACol, ARow));
    // A press on the tree lines left of the stars rates none.
    double rate = (std::max(0, q.LayoutX(X) - cell.Left - treeIndent(RealCol, ARow)) / 9) / 2.0;
    if (q.DoRatingChange(RealCol, ARow, rate)) {
        q.SetFloats(RealCol, ARow, rate);
        q.RepaintCell(ACol, ARow);
    }
    return true;
}

bool TExStringGridPrivate::onCellButton(int ACol, int ARow, int X, int Y) {
    if (ACol < 0 || ARow < 0) return false;
    const TPoint base = buttonCell(ACol, ARow);
    if (!q.HasButton(base.X, base.Y)) return false;
    TRect button;
    q.GetCellButtonRect(shown(TRealCol(base.X)).Value, base.Y, button);
    return button.Contains({X, Y});
}

// ACol and ARow: the base cell in display columns. A press beside the button goes on as a
// press on the cell.
bool TExStringGridPrivate::cellButtonPress(int ACol, int ARow, int RealCol, int X, int Y) {
    if (!q.HasButton(RealCol, ARow)) return false;
    if (editPutAwayRefused()) return true;
    // Asked with the forced flag, the selection only repaints the row indicator: the current
    // cell stays where it is.
    if (!q.IsFixed(ACol, ARow) && ACol >= q.FixedCols() && ARow >= q.FixedRows()) {
        const auto forced = HeldForScope(FForceSel, true);
        q.SelectCell(ACol, ARow);
    }
    if (!onCellButton(ACol, ARow, X, Y)) return false;
    q.PushButton(ACol, ARow, true);
    FHeld.holdCellButton({ACol, ARow});
    q.OnClickCell(&q, ARow, ACol);
    return true;
}

// A released cell button clicks when it is enabled (its cell may be edited and is no fixed
// cell) or stands in a fixed row or column, and the release is on it.
void TExStringGridPrivate::cellButtonRelease(TPoint Pushed, int ACol, int ARow, int X, int Y) {
    const TPoint base = buttonCell(ACol, ARow);
    bool enabled = !q.IsFixed(shown(TRealCol(base.X)).Value, base.Y);
    if (enabled) q.CanEditCell(base.X, base.Y, enabled);
    const bool inFixedLine = Pushed.Y < q.FixedRows() || Pushed.X < q.FixedCols();
    if (!enabled && !ControlLook->NoDisabledButtonLook && !inFixedLine) return;
    const bool fixedButton = Pushed.Y < q.FixedRows() || (Pushed.X < q.FixedCols() && q.FixedAsButtons);
    const bool samePlace = TPoint{shown(TRealCol(base.X)).Value, base.Y} == Pushed;
    if (q.HasButton(base.X, base.Y) && ((samePlace && onCellButton(ACol, ARow, X, Y)) || fixedButton))
        q.DoButtonClick(Pushed.X, Pushed.Y);
}

// The shared bar stands over the hovered cell's right edge while its text is longer than a page.
void TExStringGridPrivate::hoverCellScrollBar(int ACol, int ARow) {
    const int realCol = ACol >= 0 ? real(TShownCol(ACol)).Value : -1;
    if (ACol < 0 || ARow < 0 || !q.HasScrollBar(realCol, ARow)) {
        if (FScrollBar) FScrollBar->SetVisible(false);
        FScrollCol = FScrollRow = -1;
        return;
    }
    // The cell that paints the range's bar: its base, or its first shown cell past a hidden base.
    const TCellAt cell = rangeCell(TShownCol(ACol), TShownRow(ARow));
    const int col = cell.Col.Value, row = cell.Row.Value;
    const TScrollProp prop = q.GetScrollProp(col, row);
    if (prop.PageSize >= prop.Range) {
        if (FScrollBar) FScrollBar->SetVisible(false);
        return;
    }
    if (!FScrollBar) {
        FScrollBar = new TScrollBar(&q);
        FScrollBar->SetVisible(false);
        FScrollBar->SetParent(&q);
        FScrollBar->Notify = &q;
    }
    TScrollBar& bar = *FScrollBar;
    const bool samePlace = FScrollCol == col && FScrollRow == row && bar.Visible();
    FScrollCol = col;
    FScrollRow = row;
    if (samePlace) return;
    PlaceCellScrollBar(q, bar, col, row);
    const int pos = q.GetScrollPosition(col, row);
    bar.SetInfo({0, prop.Range, prop.PageSize, pos, pos});
    bar.SetVisible(true);
}

// The bar's requests move the cell's text by fixed steps of its scroll range.
void TExStringGridPrivate::cellScrollBarScrolled(TMessage& m) {
    constexpr int LineStep = 10, PageStep = 100;
    TScrollBar& bar = *FScrollBar;
    const int col = FScrollCol, row = FScrollRow;
    if (col < 0 || row < 0 || !q.HasScrollBar(col, row)) return;
    const TScrollInfo info = bar.Info();
    int pos = info.Pos;
    switch (static_cast<uint16_t>(m.WParam & 0xFFFF)) {
    case SB_LINEUP: pos -= LineStep; break;
    case SB_LINEDOWN: pos += LineStep; break;
    case SB_PAGEUP: pos -= PageStep; break;
    case SB_PAGEDOWN: pos += PageStep; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: pos = static_cast<int>((m.WParam >> 16) & 0xFFFF); break;
    case SB_TOP: pos = info.Min; break;
    case SB_BOTTOM: pos = MaxScrollPos(info); break;
    default: return;
    }
    pos = std::clamp(pos, info.Min, MaxScrollPos(info));
    if (pos == q.GetScrollPosition(col, row)) return;
    bar.SetPosition(pos);
    q.SetScrollPosition(col, row, pos);
    q.DoScrollCell(col, row, pos, info.Min, info.Max);
}
