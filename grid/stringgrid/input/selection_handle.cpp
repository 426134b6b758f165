// The small square at the bottom-right corner of the selection (bottom-left where the grid is
// mirrored, which is where it shows): a drag from it resizes the
// selection, the release pastes the cells it started from over the new one and reports the old
// and the new selection.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

namespace {
constexpr int HandleSize = 6;
} // namespace

bool TExStringGridPrivate::onSelectionHandle(int X, int Y) {
    if (!q.SelectionResizer() || !q.SelectionRectangle()) return false;
    const TGridRect s = q.Selection();
    const TRect corner = q.CellRect(s.Right, s.Bottom);
    // A corner cell out of view has no handle.
    if (corner.Right <= corner.Left) return false;
    const bool across = q.UseRightToLeftAlignment() ? X >= corner.Left && X < corner.Left + HandleSize
                                                  : X >= corner.Right - HandleSize && X < corner.Right;
    return across && Y >= corner.Bottom - HandleSize && Y < corner.Bottom;
}

bool TExStringGridPrivate::startSelectionResize(TMessage& m, int X, int Y, bool FromHover) {
    if (!FromHover && !onSelectionHandle(X, Y)) return false;
    q.SetGridState(gsSelecting);
    const TGridRect s = q.Selection();
    FDropSelection = s;
    // The release pastes these cells over the enlarged selection.
    q.CopySelectionToClipboard();
    FHeld.hold(TExStringGridPrivate::hpSelectionHandle);
    // The platform's press focuses the grid; editing would open an editor instead.
    const bool editing = q.Options() & goEditing;
    if (FromHover ? !editing : !(editing || MouseActions->RangeSelectAndEdit)) q.TBaseGrid::WndProc(m);
    anchorSelection(s);
    q.MouseMove(0, X, Y);
    if (!FromHover) m.Result = 1;
    return true;
}

void TExStringGridPrivate::anchorSelection(TGridRect Value) {
    q.SetSelection({Value.Left, Value.Top, Value.Left, Value.Top});
    if (Value.Right != Value.Left || Value.Bottom != Value.Top) q.MoveColRow(Value.Right, Value.Bottom, false, false);
}

void TExStringGridPrivate::endSelectionResize() {
    q.OnSelectionResize(&q, FDropSelection, q.Selection());
    const bool editDisable = FEditDisable;
    FEditDisable = true;
    try {
        q.PasteSelectionFromClipboard();
    } catch (...) {
        FEditDisable = editDisable;
        FHeld.end(TExStringGridPrivate::hpSelectionHandle);
        throw;
    }
    FEditDisable = editDisable;
    FHeld.end(TExStringGridPrivate::hpSelectionHandle);
    q.OnSelectionResized(&q, FDropSelection, q.Selection());
}
