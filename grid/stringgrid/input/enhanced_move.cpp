// The enhanced column and row move: while the platform grid drags a header, a picture of the
// moved cells (or, without ShowCells, a header-look button) follows the pointer, arrows mark
// where the column (row) would land, the events may refuse the target, and the release moves
// it or, refused, drops it.
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <algorithm>
#include <vector>

namespace {

// The timer that scrolls while something is dragged near an edge.
constexpr uintptr_t dragScrollTimer = 1;

void showArrow(TArrowWindow& arrow, TPoint at) {
    arrow.SetBounds(at.X, at.Y, 11, 11);
    arrow.Show();
}

} // namespace

void TExStringGridPrivate::rememberMoveCell(int ACol, int ARow, int X, int Y) {
    FHeld.end(hpMoveLine);
    if (ARow < q.FixedRows() && ACol >= q.FixedCols()) FHeld.holdMoveLine(ACol);
    else if (ACol < q.FixedCols() && ARow >= q.FixedRows()) FHeld.holdMoveLine(ARow);
    const TRect r = q.CellRect(ACol, ARow);
    MoveOfsX = X - r.Left;
    MoveOfsY = Y - r.Top;
    FMoveColInd = FMoveRowInd = -1;
}

bool TExStringGridPrivate::lineMoving() const {
    return q.GridState() == gsColMoving || q.GridState() == gsRowMoving;
}

// A box an event opens ends the press (cancelPress): the step stops there, with nothing of the
// move left on the screen.
void TExStringGridPrivate::enhancedMoveStep(int ACol, int ARow, int X, int Y) {
    const bool columns = q.GridState() == gsColMoving, rows = q.GridState() == gsRowMoving;
    if ((!columns && !rows) || FFixedSizing != TExStringGridPrivate::fxNone) return;
    bool allow = true;
    if (columns) q.OnColumnMove(&q, FHeld.moveLine(), allow);
    else q.OnRowMove(&q, FHeld.moveLine(), allow);
    if (!allow) {
        q.SetGridState(gsNormal);
        return;
    }
    if (!lineMoving() || !q.EnhRowColMove || q.RowCount() <= 1 || (X == Clickposx && Y == Clickposy)) return;
    // The cursor marks a move under way from its first step to the release, and to a cancel
    // that comes in the events from here on.
    if (q.Cursor() != crDrag && q.Cursor() != crNoDrop) {
        FMoveOldCursor = q.Cursor();
        SetGridCursor(crDrag);
        q.DoStartBlockFocus();
        if (!lineMoving()) return;
    }
    const bool showCells = DragDropSettings->ShowCells;
    const int line = FHeld.moveLine();
    if (columns && line >= q.FixedCols() && ARow >= 0) {
        if (showCells && !MoveForm) makeMovePicture(true);
        setMoveButton(q.Cells(real(TShownCol(line)).Value, 0), q.ColWidths(line), q.RowHeights(0));
    } else if (rows && line >= q.FixedRows() && ACol >= 0) {
        if (showCells && !MoveForm) makeMovePicture(false);
        // The row's header as it shows: the first shown column's cell, at that cell's size.
        setMoveButton(q.Cells(real(TShownCol(0)).Value, line), q.ColWidths(0), q.RowHeights(line));
    }
    const TPoint at = q.ClientToScreen({X - MoveOfsX, Y - MoveOfsY});
    if (showCells && MoveForm) {
        MoveForm->SetBounds(at.X, at.Y, MoveForm->Width(), MoveForm->Height());
        MoveForm->Show();
    } else if (!showCells && MoveButton) {
        MoveButton->SetBounds(at.X, at.Y, MoveButton->Width(), MoveButton->Height());
        MoveButton->Show();
    }

    allow = true;
    if (columns) {
        markDropColumn(ARow >= 0 ? ACol : -1);
        FMoveColInd = ACol;
        FMoveRowInd = 0;
        q.OnColumnMoving(&q, ACol, allow);
    } else {
        markDropRow(ACol >= 0 ? ARow : -1);
        FMoveColInd = 0;
        FMoveRowInd = ARow;
        q.OnRowMoving(&q, ARow, allow);
    }
    if (!lineMoving()) return;
    scrollWhileMoving(columns, X, Y);
    SetGridCursor(allow ? crDrag : crNoDrop);
}

void TExStringGridPrivate::setMoveButton(const QString& Caption, int AWidth, int AHeight) {
    if (!MoveButton) {
        MoveButton = new THeaderDragButton(&q);
        MoveButton->Grid = &q;
        MoveButton->SetParent(&q);
    }
    THeaderDragButton& button = *this->MoveButton;
    button.Font().Assign(q.FixedFont());
    button.SetCaption(Caption);
    button.SetEnabled(true);
    button.SetBounds(button.Left(), button.Top(), AWidth, AHeight);
    button.Invalidate();
}

// The moved column's cells over the visible rows (the moved row's over the visible columns),
// fixed ones included, as the grid paints them.
void TExStringGridPrivate::makeMovePicture(bool Columns) {
    std::vector<TGridCoord> cells;
    const int fixed = Columns ? q.FixedRows() : q.FixedCols();
    const int first = Columns ? q.TopRow() : q.LeftCol();
    const int last = std::min(Columns ? q.RowCount() - 1 : q.ColCount() - 1,
                              first + (Columns ? q.VisibleRowCount() : q.VisibleColCount()));
    const int line = FHeld.moveLine();
    auto add = [&](int i) { cells.push_back(Columns ? TGridCoord{line, i} : TGridCoord{i, line}); };
    for (int i = 0; i < fixed; ++i) add(i);
    for (int i = std::max(fixed, first); i <= last; ++i) add(i);
    // The moved line's own strip: a merged cell it crosses shows the part that stands over it.
    TRect area;
    bool any = false;
    for (const TGridCoord& c : cells) {
        const TRect r = q.CalcCellRect(c.X, c.Y);
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        area = any ? TRect{std::min(area.Left, r.Left), std::min(area.Top, r.Top), std::max(area.Right, r.Right),
                           std::max(area.Bottom, r.Bottom)}
                   : r;
        any = true;
    }
    if (!any) return;
    // The cells paint in the unmirrored layout: a mirrored grid's canvas turns them about its
    // width, as the window's does.
    TBitmap painted(std::max(area.Right, q.Width()), area.Bottom);
    if (q.UseRightToLeftAlignment()) painted.Canvas().SetMirror(q.Width());
    for (const TGridCoord& c : cells) {
        const bool fixedCell = c.X < q.FixedCols() || c.Y < q.FixedRows();
        q.PaintCell(painted.Canvas(), c.X, c.Y, q.CellRect(c.X, c.Y), fixedCell ? gdFixed : 0);
    }
    painted.Canvas().SetMirror(0);
    TBitmap picture(area.Width(), area.Height());
    picture.Canvas().Draw(-area.Left, -area.Top, painted);
    // The picture starts over the cells it shows and follows the pointer from there: the
    // pointer's offset is taken from the picture's corner, which a row's picture (from its first
    // fixed cell) or a mirrored one need not share with the pressed cell.
    MoveOfsX = Clickposx - area.Left;
    MoveOfsY = Clickposy - area.Top;
    MoveForm = new TPictureWindow(&q);
    MoveForm->SetParent(&q);
    MoveForm->SetBounds(0, 0, area.Width(), area.Height());
    MoveForm->SetContent(picture);
}

// The arrows stand above and below the target column's header, on its edge towards which
// the column goes: the left edge when it moves left, the right edge when it moves right.
void TExStringGridPrivate::markDropColumn(int ACol) {
    const int line = FHeld.moveLine();
    const bool shown = ACol >= q.FixedCols() && ACol != line && ACol >= q.LeftCol() &&
                       ACol <= q.LeftCol() + q.VisibleColCount() && ACol < q.ColCount();
    if (!shown) {
        ArwU->Hide();
        ArwD->Hide();
        return;
    }
    // Taken in the unmirrored layout: mirrored, a column moving left in it goes right on the
    // screen, and the edge shows at the other side.
    // The column's own edge, between the columns a merged header spans too, where it lands.
    const TRect h = q.ShownRect(q.CellRect(ACol, 0)), own = q.ShownRect(q.CalcCellRect(ACol, 0));
    const int edge = ACol < line ? own.Left : own.Right;
    const int x = q.ShownRect({edge, 0, edge, 0}).Left - 5;
    showArrow(*this->ArwU, q.ClientToScreen({x, h.Bottom}));
    showArrow(*this->ArwD, q.ClientToScreen({x, h.Top - 8}));
}

// Rows likewise, left and right of the target row's fixed cell, at the row's own edge where a
// merged fixed cell spans more rows; the last row under a floating footer that takes it is no
// target.
void TExStringGridPrivate::markDropRow(int ARow) {
    const int line = FHeld.moveLine();
    const bool shown = !isFooterRow(ARow) && ARow >= q.FixedRows() && ARow != line && ARow >= q.TopRow() &&
                       ARow <= q.TopRow() + q.VisibleRowCount() && ARow < q.RowCount();
    if (!shown) {
        ArwL->Hide();
        ArwR->Hide();
        return;
    }
    const TRect h = q.CellRect(0, ARow), own = q.CalcCellRect(0, ARow);
    const int y = (ARow > line ? own.Bottom : own.Top) - 5;
    showArrow(*this->ArwL, q.ClientToScreen({h.Left - 10, y}));
    showArrow(*this->ArwR, q.ClientToScreen({h.Right, y}));
}

// A pointer dragged over the fixed columns (rows) or past the far edge brings hidden ones into
// view, one per move.
void TExStringGridPrivate::scrollWhileMoving(bool Columns, int X, int Y) {
    if (Columns) {
        // Mirrored, the fixed columns stand at the right and the far edge is the left one.
        const TRect fixedEnd = q.ShownRect(q.CellRect(q.FixedCols() - 1, 0));
        const int fixedWidth = q.FixedCols() > 0 ? fixedEnd.Right : 0, x = q.LayoutX(X);
        if (x < fixedWidth && q.LeftCol() > q.FixedCols()) q.SetLeftCol(q.LeftCol() - 1);
        else if (x > q.Width() && q.LeftCol() + q.VisibleColCount() < q.ColCount()) q.SetLeftCol(q.LeftCol() + 1);
    } else {
        const TRect fixedEnd = q.CellRect(0, q.FixedRows() - 1);
        const int fixedHeight = q.FixedRows() > 0 ? fixedEnd.Bottom : 0;
        if (Y < fixedHeight && q.TopRow() > q.FixedRows()) q.SetTopRow(q.TopRow() - 1);
        else if (Y > q.Height() && q.TopRow() + q.VisibleRowCount() < q.RowCount()) q.SetTopRow(q.TopRow() + 1);
    }
}

void TExStringGridPrivate::cancelEnhancedMove() {
    if (!q.EnhRowColMove || !lineMoving() || (q.Cursor() != crDrag && q.Cursor() != crNoDrop)) return;
    SetGridCursor(FMoveOldCursor);
    if (MoveButton) {
        MoveButton->SetEnabled(false);
        MoveButton->Hide();
    }
    for (TArrowWindow* arrow : {ArwU, ArwD, ArwL, ArwR}) arrow->Hide();
    delete MoveForm;
    MoveForm = nullptr;
    q.DoEndBlockFocus();
    if (q.HandleAllocated()) KillTimer(&q, dragScrollTimer);
    q.SetGridState(gsNormal);
}

// Ends a move that the enhanced move took over: the column (row) goes to the release cell unless
// the last target was refused. True when a move ended, whatever its outcome.
bool TExStringGridPrivate::endEnhancedMove(int ACol, int ARow) {
    for (TArrowWindow* arrow : {ArwU, ArwD, ArwL, ArwR}) arrow->Hide();
    const bool columns = q.GridState() == gsColMoving, rows = q.GridState() == gsRowMoving;
    const TCursor cursor = q.Cursor();
    if (!q.EnhRowColMove || !(columns || rows) || (cursor != crDrag && cursor != crNoDrop)) return false;
    if (MoveButton) MoveButton->Hide();
    delete MoveForm;
    MoveForm = nullptr;
    q.DoEndBlockFocus();
    SetGridCursor(FMoveOldCursor);
    const int from = FHeld.moveLine();
    // The drag ends also when a handler of the move raises: a grid left moving would move a line
    // at the next plain click.
    struct TDragEnd {
        TExStringGrid& Grid;
        ~TDragEnd() {
            if (Grid.HandleAllocated()) KillTimer(&Grid, dragScrollTimer);
            Grid.SetGridState(gsNormal);
        }
    } dragEnd{q};
    if (cursor == crNoDrop) {
        if (from >= 0) {
            if (columns) q.InvalidateGridRect({0, 0, q.ColCount() - 1, 0});
            else q.InvalidateGridRect({0, 0, 0, q.RowCount() - 1});
        }
    } else if (columns && from >= q.FixedCols() && ACol >= q.FixedCols() && ACol < q.ColCount() && ACol != from) {
        q.MoveColumn(from, ACol);
    } else if (rows && from >= q.FixedRows() && ARow >= q.FixedRows() && ARow < q.RowCount() && ARow != from) {
        q.MoveRow(from, ARow);
    }
    return true;
}
