// What the mouse does to cells with controls of their own: push buttons pressed and clicked on
// release, rating stars set by a press, and the scroll bar laid over a hovered cell that scrolls
// the cell's text.
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/scrolling/cell_scroll_bar_place.h"
#include "platform/controls/scroll_bar.h"
#include "platform/messages/message_ids.h"

#include <algorithm>

// A half star for every full 9 pixels from the cell's left edge (its right edge where the grid
// is mirrored), right of the tree lines in column 0; the handler may refuse.
bool TExStringGrid::ratingPress(int ACol, int ARow, int RealCol, int X) {
    if (!HasRating(RealCol, ARow) || !IsEditable(ACol, ARow)) return false;
    HideInplaceEdit();
    const TRect cell = ShownRect(CellRect(ACol, ARow));
    double rate = ((LayoutX(X) - cell.Left - p->treeIndent(RealCol, ARow)) / 9) / 2.0;
    if (DoRatingChange(RealCol, ARow, rate)) {
        SetFloats(RealCol, ARow, rate);
        RepaintCell(ACol, ARow);
    }
    return true;
}

bool TExStringGrid::onCellButton(int ACol, int ARow, int X, int Y) {
    if (ACol < 0 || ARow < 0) return false;
    const TPoint base = BaseCell(p->real(TShownCol(ACol)).Value, ARow);
    if (!HasButton(base.X, base.Y)) return false;
    TRect button;
    GetCellButtonRect(p->shown(TRealCol(base.X)).Value, base.Y, button);
    return button.Contains({X, Y});
}

// ACol and ARow: the base cell in display columns. A press beside the button goes on as a
// press on the cell.
bool TExStringGrid::cellButtonPress(int ACol, int ARow, int RealCol, int X, int Y) {
    if (!HasButton(RealCol, ARow)) return false;
    HideInplaceEdit();
    // Asked with the forced flag, the selection only repaints the row indicator: the current
    // cell stays where it is.
    if (!IsFixed(ACol, ARow) && ACol >= FixedCols() && ARow >= FixedRows()) {
        p->FForceSel = true;
        SelectCell(ACol, ARow);
        p->FForceSel = false;
    }
    if (!onCellButton(ACol, ARow, X, Y)) return false;
    PushButton(ACol, ARow, true);
    p->FPushedCellButton = {ACol, ARow};
    OnClickCell(this, ARow, ACol);
    return true;
}

// A released cell button clicks when it is enabled (its cell may be edited and is no fixed
// cell) or stands in a fixed row or column, and the release is on it.
void TExStringGrid::cellButtonRelease(TPoint Pushed, int ACol, int ARow, int X, int Y) {
    const TPoint base = BaseCell(p->real(TShownCol(ACol)).Value, ARow);
    bool enabled = !IsFixed(p->shown(TRealCol(base.X)).Value, base.Y);
    if (enabled) CanEditCell(base.X, base.Y, enabled);
    const bool inFixedLine = Pushed.Y < FixedRows() || Pushed.X < FixedCols();
    if (!enabled && !p->ControlLook->NoDisabledButtonLook && !inFixedLine) return;
    const bool fixedButton = Pushed.Y < FixedRows() || (Pushed.X < FixedCols() && FixedAsButtons);
    const bool samePlace = TPoint{p->shown(TRealCol(base.X)).Value, base.Y} == Pushed;
    if (HasButton(base.X, base.Y) && ((samePlace && onCellButton(ACol, ARow, X, Y)) || fixedButton))
        DoButtonClick(Pushed.X, Pushed.Y);
}

// The shared bar stands over the hovered cell's right edge while its text is longer than a page.
void TExStringGrid::hoverCellScrollBar(int ACol, int ARow) {
    const int realCol = ACol >= 0 ? p->real(TShownCol(ACol)).Value : -1;
    if (ACol < 0 || ARow < 0 || !HasScrollBar(realCol, ARow)) {
        if (p->FScrollBar) p->FScrollBar->SetVisible(false);
        p->FScrollCol = p->FScrollRow = -1;
        return;
    }
    const TPoint base = BaseCell(realCol, ARow);
    const TScrollProp prop = GetScrollProp(base.X, base.Y);
    if (prop.PageSize >= prop.Range) {
        if (p->FScrollBar) p->FScrollBar->SetVisible(false);
        return;
    }
    if (!p->FScrollBar) {
        p->FScrollBar = new TScrollBar(this);
        p->FScrollBar->SetVisible(false);
        p->FScrollBar->SetParent(this);
        p->FScrollBar->Notify = this;
    }
    TScrollBar& bar = *p->FScrollBar;
    const bool samePlace = p->FScrollCol == base.X && p->FScrollRow == base.Y && bar.Visible();
    p->FScrollCol = base.X;
    p->FScrollRow = base.Y;
    if (samePlace) return;
    PlaceCellScrollBar(*this, bar, base.X, base.Y);
    const int pos = GetScrollPosition(base.X, base.Y);
    bar.SetInfo({0, prop.Range, prop.PageSize, pos, pos});
    bar.SetVisible(true);
}

// The bar's requests move the cell's text by fixed steps of its scroll range.
void TExStringGrid::cellScrollBarScrolled(TMessage& m) {
    constexpr int LineStep = 10, PageStep = 100;
    TScrollBar& bar = *p->FScrollBar;
    const int col = p->FScrollCol, row = p->FScrollRow;
    if (col < 0 || row < 0 || !HasScrollBar(col, row)) return;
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
    if (pos == GetScrollPosition(col, row)) return;
    bar.SetPosition(pos);
    SetScrollPosition(col, row, pos);
    DoScrollCell(col, row, pos, info.Min, info.Max);
}
