// The cursor the grid shows for what a press would do where the pointer rests: select a row,
// a column or everything from the headers, size a line, size a fixed column or row. It covers
// the grid's Cursor only while the pointer stays there: each move first puts back the cursor
// beneath (so the link hover and OnGetCellCursor start from the grid's own), then decides anew.
#include "grid/stringgrid/input/grid_cursors.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <optional>

namespace {
std::optional<TCursor> splitCursor(TGridState State) {
    if (State == gsColSizing) return crHSplit;
    if (State == gsRowSizing) return crVSplit;
    return std::nullopt;
}
}  // namespace

void TExStringGridPrivate::lowerGridCursor() {
    // A cursor someone else set stays; ours may come back under it and is put back then.
    if (!FGridCursorSet || q.Cursor() != FGridCursor) return;
    FGridCursorSet = false;
    SetGridCursor(FCursorBeneath);
}

// The grid's own cursor for the place, in the order of precedence; false when the place wants
// none of them.
bool TExStringGridPrivate::wantedGridCursor(int X, int Y, TCursor& ACursor) {
    const TGridState state = q.GridState();
    std::optional<TCursor> wanted;
    if (FSizeFixed || FFixedSizing == fxColumn) wanted = crHSplit;
    else if (FSizeFixedR || FFixedSizing == fxRow) wanted = crVSplit;
    else if (auto split = splitCursor(state)) wanted = split;
    else if (FMouseSelectMode == msRow) wanted = crSelectRow;
    else if (FMouseSelectMode == msColumn) wanted = crSelectColumn;
    else if (FMouseSelectMode == msAll || FMouseSelectMode == msResize) wanted = crSelectAll;
    else if (q.CellSelectorMode) wanted = crCellSelector;
    else if (state == gsNormal) wanted = splitCursor(q.SizingStateAt(X, Y));
    if (wanted) ACursor = *wanted;
    return wanted.has_value();
}

void TExStringGridPrivate::raiseGridCursor(int ACol, int ARow, int X, int Y) {
    const TGridState state = q.GridState();
    // A column or row move and wheel panning show cursors of their own.
    if (state == gsColMoving || state == gsRowMoving || FHeld.holds(hpPanning)) return;
    RegisterGridCursorPictures();
    const TCursor beneath = q.Cursor();
    TCursor wanted = beneath;
    if (!wantedGridCursor(X, Y, wanted) && ACol >= 0 && ARow >= 0) {
        // OnGetCellCursor's cursor holds for this place only, like ours.
        q.GetCellCursor(ACol, ARow, X, Y);
        wanted = q.Cursor();
    }
    if (wanted == beneath) return;
    FGridCursorSet = true;
    FGridCursor = wanted;
    FCursorBeneath = beneath;
    if (q.Cursor() != wanted) SetGridCursor(wanted);
}

void TExStringGridPrivate::SetGridCursor(TCursor Value) {
    if (q.Cursor() == Value) return;
    RegisterGridCursorPictures();
    Invokedchange = true;
    q.SetCursor(Value);
}

// A cursor someone else set (the program, a drag) ends a mouse selection mode the grid was in.
void TExStringGridPrivate::CMCursorChanged(TMessage& Message) {
    q.TBaseGrid::WndProc(Message);
    if (!Invokedchange) FMouseSelectMode = msNormal;
    Invokedchange = false;
}
