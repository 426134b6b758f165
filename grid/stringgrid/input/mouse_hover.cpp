// The mouse moving over the string grid: hovered fixed cells, the hint of the cell under the
// pointer, and the selection a drag leaves.
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/hint_window.h"

#include <utility>

namespace {
constexpr int TextTypeHTML = 1, TextTypeWide = 5;

// The shown cell a hint or the hover belongs to: the base of a merged cell, looked up by the
// stored column (merged ranges are kept by it) and shown again by its display column.
TPoint shownBaseCell(const TExStringGridPrivate& Grid, TShownCol ACol, int ARow) {
    const TPoint base = Grid.q.BaseCell(Grid.real(ACol).Value, ARow);
    return {Grid.shown(TRealCol(base.X)).Value, base.Y};
}
}  // namespace

bool TExStringGrid::IsHoverFixedCell(int ACol, int ARow) const {
    switch (HoverFixedCells) {
    case hfAll: return ACol < FixedCols() || ARow < FixedRows();
    case hfFixedRows: return ARow < FixedRows();
    case hfFixedColumns: return ACol < FixedCols();
    default: return false;
    }
}

// A move first updates what hovers under the pointer, then moves what the held press does (the
// platform grid's selecting, sizing and moving among them), then shows the cursor for the place.
void TExStringGrid::MouseMove(TShiftState Shift, int X, int Y) {
    p->lowerGridCursor();
    TMouseActions& mouse = *p->MouseActions;
    // Dragging with range select and edit selects a range instead of editing.
    if (p->FHeld.holds(TExStringGridPrivate::hpRangeDrag) && mouse.RangeSelectAndEdit && (Options() & goEditing) && !EditMode())
        TBaseGrid::SetOptions(Options() & ~goEditing);
    const TGridRect before = Selection();
    int col = -1, row = -1;
    MouseToCell(X, Y, col, row);
    p->hoverMove(col, row, X, Y, Shift);

    const bool scrolledUp = p->headerSelectMove(col, row, Y);
    // Also while the button is held: a drag that leaves the headers stops extending their
    // selection at the next move.
    p->updateMouseSelectMode(col, row, X, Y, scrolledUp);
    p->fixedSizingMove(col, row, X, Y);
    p->oleDragMove(col, row, X, Y, Shift);
    p->linkHover(col, row, X, Y);
    if (GridState() == gsColSizing) p->ColSized = true;
    if (GridState() == gsRowSizing) p->Rowsized = true;
    p->sizingFeedback(X, Y);
    p->enhancedMoveStep(col, row, X, Y);
    TBaseGrid::MouseMove(Shift, X, Y);
    // A drag with KeepHorizScroll selects without scrolling the columns; a column move scrolls.
    if (p->Navigation->KeepHorizScroll && p->FHeld.holds(TExStringGridPrivate::hpLeftButton) && GridState() != gsColMoving &&
        LeftCol() != p->FOldKeepLeftCol) {
        BeginUpdate();
        SetLeftCol(p->FOldKeepLeftCol);
        EndUpdate();
    }
    p->raiseGridCursor(col, row, X, Y);
    if (Selection() != before) {
        const TGridRect s = Selection();
        DoSelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
    }
}

// The row, the fixed cell and the list-view look's hot cell under the pointer.
void TExStringGridPrivate::hoverCellsAt(int ACol, int ARow) {
    if (q.HoverRow && ACol >= 0 && ARow >= 0) hoverRowTo(ARow);

    // A merged header hovers whole: its base cell paints it, with its button at the right edge.
    const TPoint hovered = ACol >= 0 && ARow >= 0 ? shownBaseCell(*this, TShownCol(ACol), ARow) : TPoint{ACol, ARow};
    if (q.HoverFixedCells != hfNone && !FNoMouseLeave && (hovered.X != FHoverFixedX || hovered.Y != FHoverFixedY)) {
        const int oldX = FHoverFixedX, oldY = FHoverFixedY;
        FHoverFixedX = hovered.X;
        FHoverFixedY = hovered.Y;
        repaintFixedCell(oldX, oldY);
        repaintFixedCell(hovered.X, hovered.Y);
    }
    // The list-view look draws the fixed cell under the pointer hot, a merged one whole.
    if (q.Look == glListView && hovered != FHotFixedCell) {
        const TPoint old = std::exchange(FHotFixedCell, hovered);
        repaintFixedCell(old.X, old.Y);
        repaintFixedCell(hovered.X, hovered.Y);
    }
}

// What hovers under the pointer: the row, the fixed cell, the list-view look's hot cell and a
// cell's or expand button; a hint or balloon of another cell goes.
void TExStringGridPrivate::hoverAt(int ACol, int ARow, int X, int Y) {
    hoverCellsAt(ACol, ARow);
    hoverExpandButton(ACol, ARow, X, Y);
    hintsFollowPointerTo(ACol, ARow);
}

// A cell's scroll bar comes with the pointer; a scroll takes the bar along with its cell.
void TExStringGridPrivate::hoverMove(int ACol, int ARow, int X, int Y, TShiftState Shift) {
    FHoverPointer = {X, Y};
    hoverAt(ACol, ARow, X, Y);
    hoverCellScrollBar(ACol, ARow);
    CellHintPointerMoved(Shift, X, Y);
    BalloonPointerMoved(X, Y);
}

void TExStringGrid::CMMouseLeave(TMessage& m) {
    TBaseGrid::WndProc(m);
    // The hint taking the pointer over its cell leaves the hover as it is: the row, the fixed
    // cell and what the next press does stay those under the pointer.
    if (p->CellHintPointerLeft()) return;
    p->FHoverPointer = {-1, -1};
    p->lowerGridCursor();
    p->FMouseSelectMode = TExStringGridPrivate::msNormal;
    p->fixedSizingLeave();
    if (!p->FNoMouseLeave && HoverFixedCells != hfNone && p->FHoverFixedX >= 0) {
        const int x = p->FHoverFixedX, y = p->FHoverFixedY;
        p->FHoverFixedX = p->FHoverFixedY = -1;
        if (y >= 0) RepaintCell(x, y);
    }
    if (Look == glListView) {
        const TPoint hot = std::exchange(p->FHotFixedCell, TPoint{-1, -1});
        p->repaintFixedCell(hot.X, hot.Y);
    }
    if (HoverRow) p->hoverRowTo(-1);
    p->hoverExpandButton(-1, -1, 0, 0);
}

// A hint shown for one cell goes when the pointer reaches another base cell, or no cell.
// Likewise the balloon: the tool-tip window asks for the balloon of LastBalloonPos again.
void TExStringGridPrivate::hintsFollowPointerTo(int ACol, int ARow) {
    const bool onCell = ACol >= 0 && ARow >= 0;
    if (FLastHintPos.X >= 0 && (onCell ? shownBaseCell(*this, TShownCol(ACol), ARow) : TPoint{-1, -1}) != FLastHintPos)
        CancelCellHint();
    if (Balloon->Enable() && q.LastBalloonPos.X >= 0) {
        const TPoint base = onCell ? q.BaseCell(real(TShownCol(ACol)).Value, ARow) : TPoint{-1, -1};
        if (base != q.LastBalloonPos) q.LastBalloonPos = {-1, -1};
    }
}

// The pointer stays where it is on the grid while other cells come under it: what hovers, what
// a press does, the link and the cursor are those of the cell now there, a hint kept on the same
// merged cell moves with it, and a shown balloon waits for no move to go.
void TExStringGridPrivate::hoverAfterScroll() {
    if (FHoverPointer.X < 0) return;
    const TPoint at = FHoverPointer;
    int col = -1, row = -1;
    q.MouseToCell(at.X, at.Y, col, row);
    hoverAt(col, row, at.X, at.Y);
    cellHintFollowsScroll();
    lowerGridCursor();
    // What a press does there (select a line, size it) is that of the place now under the
    // pointer; a press held or a drag under way keeps its own.
    const bool pressHeld = GetCaptureControl() == &q || q.GridState() != gsNormal || FMouseSelectStart >= 0;
    if (!pressHeld) updateMouseSelectMode(col, row, at.X, at.Y);
    linkHover(col, row, at.X, at.Y);
    raiseGridCursor(col, row, at.X, at.Y);
    if (FBalloonWnd && FBalloonWnd->Showing()) {
        const auto baseOf = [this](TPoint Cell) {
            return Cell.X >= 0 && Cell.Y >= 0 ? shownBaseCell(*this, TShownCol(Cell.X), Cell.Y) : TPoint{-1, -1};
        };
        if (baseOf({col, row}) != baseOf(FBalloonCell)) HideBalloon();
    }
}

void TExStringGrid::ResetFixedCellHighlight() {
    p->FSizeFixed = p->FSizeFixedR = false;
    p->FNoMouseLeave = false;
    if (HoverFixedCells == hfNone || p->FHoverFixedX < 0) return;
    const int x = p->FHoverFixedX, y = p->FHoverFixedY;
    p->FHoverFixedX = p->FHoverFixedY = -1;
    if (y >= 0) RepaintCell(x, y);
}

void TExStringGridPrivate::repaintFixedCell(int ACol, int ARow) {
    if (ACol >= 0 && ARow >= 0 && (ACol < q.FixedCols() || ARow < q.FixedRows())) q.RepaintCell(ACol, ARow);
}

// The row highlighted under the pointer: the old and the new one are repainted.
void TExStringGridPrivate::hoverRowTo(int ARow) {
    const int old = q.FHoverRowIdx;
    if (old == ARow) return;
    q.FHoverRowIdx = ARow;
    if (old >= 0 && old < q.RowCount()) q.InvalidateGridRect({0, old, q.ColCount() - 1, old});
    if (ARow >= 0) q.InvalidateGridRect({0, ARow, q.ColCount() - 1, ARow});
}

bool TExStringGrid::PrepareCellHint(TPoint Pos, QString& HintStr, TPoint& HintPos, TColor& HintColorOut) {
    HintColorOut = HintColor;
    int col = -1, row = -1;
    MouseToCell(Pos.X, Pos.Y, col, row);
    if (col < 0 || row < 0) return false;
    // The range's text is its base's, also when the base column is hidden and another cell
    // shows the range; the comment is that of the cell that paints its mark.
    const int textCol = BaseCell(p->real(TShownCol(col)).Value, row).X;
    const TPoint base = shownBaseCell(*p, TShownCol(col), row);
    col = base.X;
    row = base.Y;
    p->FLastHintPos = {col, row};
    const TRect r = CellRect(col, row);
    const int realCol = p->real(TShownCol(col)).Value;
    // A cell's comment is its hint, shown at the top-right corner where its mark sits; mirrored,
    // the mark and so the hint stand at the top-left.
    const int markX = UseRightToLeftAlignment() ? r.Left : r.Right;
    HintPos = IsComment(realCol, row, HintStr) ? TPoint{markX, r.Top} : TPoint{Pos.X, r.Bottom + 6};
    p->anchorCellHint(col, row, Pos, HintStr, HintPos);
    const QString text = Cells(textCol, row);
    // Wide text shows decoded and markup without its tags unless HTMLHint; any other text,
    // "<" and ">" included, as it stands.
    const int type = TextType(text, EnableHTML);
    auto hintText = [&](QString (*strip)(const QString&)) {
        if (type == TextTypeWide) return DecodeWideText(text);
        return type == TextTypeHTML && !HTMLHint ? strip(text) : text;
    };
    const bool normal = col >= FixedCols() && col < ColCount() - VisibleFixedRightCols(*this) && row >= FixedRows() &&
                        row < RowCount() - FixedFooters();
    if (HintShowCells && normal) {
        HintPos.Y = r.Top;
        HintStr = hintText(HTMLToPlainText);
    }
    if (HintShowLargeText) {
        // Measured as painted: by the cell that paints the range, in its font, with its base's text.
        const TSize size = GetCellTextSize(realCol, row, false, false);
        if (size.cx > r.Width() || size.cy > r.Height()) {
            if (HintShowLargeTextPos == hpCell) HintPos = {r.Left, r.Top};
            HintStr = hintText(StripHTMLTags);
        }
    }
    if (!p->isFooterRow(row)) {
        QString wide;
        GetGridHint(col, row, HintStr, wide);
    }
    return true;
}
