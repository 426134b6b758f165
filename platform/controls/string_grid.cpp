/*
 * Implements the grid's properties, scrolling, selection, geometry and row and column
 * restructuring on top of the private state d. That state holds two axes (Cols, Rows), the cell
 * store, and the current cell and anchor. Each column or row pair of public accessors forwards to
 * one private helper taking a columns flag. ColRef/RowRef yield the axis together with a member
 * pointer to X or Y, so one loop can adjust Current and Anchor on either axis. Structural changes
 * end in countsChanged, which re-clamps positions and repaints. Cell ranges reach the window
 * through InvalidateGridRect, which maps them to pixels via TAxisLayout and mirrors them for
 * right-to-left.
 */
#include "platform/controls/string_grid.h"

#include "platform/controls/string_grid_p.h"

#include <algorithm>

namespace {
const QString indexOutOfRange = QStringLiteral("Grid index out of range");

// Where index i ends up when the element at from moves to to.
int movedIndex(int i, int from, int to) {
    if (i == from) return to;
    if (from < to && i > from && i <= to) return i - 1;
    if (to < from && i >= to && i < from) return i + 1;
    return i;
}
}  // namespace

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomControl(AOwner), d(std::make_unique<TStringGridPrivate>()) {
    SetColor(clWindow);
    TabStop = true;
    MirrorsRightToLeft = true;
    SetBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() = default;

TAxisLayout TStringGrid::colLayout() const { return {d->Cols, d->GridLineWidth, GridWidth()}; }
TAxisLayout TStringGrid::rowLayout() const {
    // Rows are laid out only above the docked strip; max keeps the extent at 0 when the strip is
    // taller than the grid.
    return {d->Rows, d->GridLineWidth, std::max(0, GridHeight() - DockedBottomHeight())};
}

const TGridCellStore& TStringGrid::CellStore() const { return d->Store; }

// ---- cells

QString TStringGrid::Cells(int ACol, int ARow) const { return d->Store.Text(ACol, ARow); }
TObject* TStringGrid::Objects(int ACol, int ARow) const { return d->Store.Object(ACol, ARow); }

void TStringGrid::SetCells(int ACol, int ARow, const QString& Value) {
    // Only negative indexes are rejected; indexes beyond ColCount or RowCount are stored too.
    if (ACol < 0 || ARow < 0) throw EInvalidGridOperation(indexOutOfRange);
    d->Store.SetText(ACol, ARow, Value);
    InvalidateStoredCell(ACol, ARow);
}

void TStringGrid::SetObjects(int ACol, int ARow, TObject* Value) {
    if (ACol < 0 || ARow < 0) throw EInvalidGridOperation(indexOutOfRange);
    // Unlike SetCells, no repaint follows.
    d->Store.SetObject(ACol, ARow, Value);
}

// ---- dimensions, each written once for both axes

int TStringGrid::ColCount() const { return d->Cols.Count; }
int TStringGrid::RowCount() const { return d->Rows.Count; }
int TStringGrid::FixedCols() const { return d->Cols.Fixed; }
int TStringGrid::FixedRows() const { return d->Rows.Fixed; }
void TStringGrid::SetColCount(int Value) { setCount(true, Value); }
void TStringGrid::SetRowCount(int Value) { setCount(false, Value); }
void TStringGrid::SetFixedCols(int Value) { setFixed(true, Value); }
void TStringGrid::SetFixedRows(int Value) { setFixed(false, Value); }

void TStringGrid::setCount(bool columns, int Value) {
    TGridAxis& axis = columns ? d->Cols : d->Rows;
    // A count below 1 becomes 1, and an unchanged count does nothing at all, SizeChanged included.
    Value = std::max(1, Value);
    if (Value == axis.Count) return;
    // Both old counts are captured before the change, so SizeChanged receives the previous pair
    // whichever axis changed.
    const int oldCols = d->Cols.Count, oldRows = d->Rows.Count;
    axis.SetCount(Value);
    countsChanged();
    SizeChanged(oldCols, oldRows);
}

void TStringGrid::setFixed(bool columns, int Value) {
    const auto [axis, coord] = columns ? d->ColRef() : d->RowRef();
    // At least one scrollable index must remain: with Count 5, Fixed may be 0 to 4.
    if (Value < 0 || Value >= axis.Count)
        throw EInvalidGridOperation(columns ? QStringLiteral("Fixed column count must be less than column count")
                                            : QStringLiteral("Fixed row count must be less than row count"));
    axis.Fixed = Value;
    // The current cell and anchor are pushed out of the fixed area: with Fixed 2, an X of 0
    // becomes 2.
    for (TGridCoord* p : {&d->Current, &d->Anchor}) p->*coord = std::max(p->*coord, Value);
    countsChanged();
}

void TStringGrid::countsChanged() {
    // Shrinking counts pull both positions back to the last index, e.g. X 9 with 6 columns becomes
    // 5.
    for (TGridCoord* p : {&d->Current, &d->Anchor}) {
        p->X = std::min(p->X, d->Cols.Count - 1);
        p->Y = std::min(p->Y, d->Rows.Count - 1);
    }
    // Passing the current First values re-clamps them to the new fixed counts and last page.
    // setTopLeft returns early when nothing changes, so the scroll bars and repaint are done here
    // as well.
    setTopLeft(d->Cols.First, d->Rows.First);
    UpdateScrollBars();
    Invalidate();
}

int TStringGrid::DefaultColWidth() const { return d->Cols.DefaultSize; }
int TStringGrid::DefaultRowHeight() const { return d->Rows.DefaultSize; }

void TStringGrid::SetDefaultColWidth(int Value) {
    d->Cols.SetDefaultSize(std::max(0, Value));
    UpdateScrollBars();
    Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int Value) {
    d->Rows.SetDefaultSize(std::max(0, Value));
    UpdateScrollBars();
    Invalidate();
}

int TStringGrid::ColWidths(int Index) const { return d->Cols.Size(Index); }
int TStringGrid::RowHeights(int Index) const { return d->Rows.Size(Index); }
void TStringGrid::SetColWidths(int Index, int Value) { setSize(true, Index, Value); }
void TStringGrid::SetRowHeights(int Index, int Value) { setSize(false, Index, Value); }
const std::vector<int>& TStringGrid::RowHeightList() const { return d->Rows.Sizes; }

void TStringGrid::setSize(bool columns, int Index, int Value) {
    TGridAxis& axis = columns ? d->Cols : d->Rows;
    if (Index < 0 || Index >= axis.Count) throw EInvalidGridOperation(indexOutOfRange);
    // A negative size is stored as 0. The editor is placed only after the scroll bars are updated.
    axis.Sizes[static_cast<size_t>(Index)] = std::max(0, Value);
    UpdateScrollBars();
    Invalidate();
    UpdateEditorPlace();
    if (columns) ColWidthsChanged();
    else RowHeightsChanged();
}

bool TStringGrid::ColHidden(int ACol) const { return d->Cols.IsHidden(ACol); }
bool TStringGrid::RowHidden(int ARow) const { return d->Rows.IsHidden(ARow); }
void TStringGrid::SetColHidden(int ACol, bool Value) { setHidden(true, ACol, Value); }
void TStringGrid::SetRowHidden(int ARow, bool Value) { setHidden(false, ARow, Value); }

void TStringGrid::setHidden(bool columns, int Index, bool Value) {
    TGridAxis& axis = columns ? d->Cols : d->Rows;
    if (Index < 0 || Index >= axis.Count) throw EInvalidGridOperation(indexOutOfRange);
    axis.SetHidden(Index, Value);
    // The first scrollable index in view must be a shown one.
    const int first = axis.Shown(axis.First, 1, axis.Fixed, axis.Count - 1);
    // A negative result from the search leaves First as it was.
    if (first >= 0) axis.First = first;
    countsChanged();
}

int TStringGrid::GridLineWidth() const { return d->GridLineWidth; }

void TStringGrid::SetGridLineWidth(int Value) {
    d->GridLineWidth = std::max(0, Value);
    UpdateScrollBars();
    Invalidate();
}

bool TStringGrid::DefaultDrawing() const { return d->DefaultDrawing; }

void TStringGrid::SetDefaultDrawing(bool Value) {
    d->DefaultDrawing = Value;
    Invalidate();
}

TGridOptions TStringGrid::Options() const { return d->Options; }

void TStringGrid::SetOptions(TGridOptions Value) {
    d->Options = Value;
    // Turning range selection off collapses the selection onto the current cell.
    if (!(Value & goRangeSelect)) d->Anchor = d->Current;
    Invalidate();
}

TColor TStringGrid::FixedColor() const { return d->FixedColor; }

void TStringGrid::SetFixedColor(TColor Value) {
    d->FixedColor = Value;
    Invalidate();
}

TGridState TStringGrid::GridState() const { return d->State; }
void TStringGrid::SetGridState(TGridState Value) { d->State = Value; }

// ---- scrolling

int TStringGrid::LeftCol() const { return d->Cols.First; }
int TStringGrid::TopRow() const { return d->Rows.First; }
void TStringGrid::SetLeftCol(int Value) { setTopLeft(Value, d->Rows.First); }
void TStringGrid::SetTopRow(int Value) { setTopLeft(d->Cols.First, Value); }

void TStringGrid::setTopLeft(int ALeft, int ATop) {
    // For example, with Fixed 1 and a last-page first index of 7, a request of 10 gives 7 and a
    // request of 0 gives 1.
    const int left = std::clamp(ALeft, d->Cols.Fixed, colLayout().MaxFirst());
    const int top = std::clamp(ATop, d->Rows.Fixed, rowLayout().MaxFirst());
    if (left == d->Cols.First && top == d->Rows.First) return;
    d->Cols.First = left;
    d->Rows.First = top;
    Invalidate();
    updateScrollPositions();
    UpdateEditorPlace();
    // Descendants are notified last, after the repaint, the bar positions and the editor place are
    // up to date.
    TopLeftChanged();
}

void TStringGrid::scrollInView(int ACol, int ARow) {
    // FirstShowing gives, per axis, a first index that puts the cell in view; setTopLeft clamps it
    // again.
    setTopLeft(colLayout().FirstShowing(ACol), rowLayout().FirstShowing(ARow));
}

int TStringGrid::VisibleColCount() const { return colLayout().VisibleCount(); }
int TStringGrid::VisibleRowCount() const { return rowLayout().VisibleCount(); }

// ---- current cell and selection

int TStringGrid::Col() const { return d->Current.X; }
int TStringGrid::Row() const { return d->Current.Y; }
void TStringGrid::SetCol(int Value) { MoveColRow(Value, d->Current.Y, true, true); }
void TStringGrid::SetRow(int Value) { MoveColRow(d->Current.X, Value, true, true); }

void TStringGrid::checkCell(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= d->Cols.Count || ARow >= d->Rows.Count)
        throw EInvalidGridOperation(indexOutOfRange);
}

TGridRect TStringGrid::Selection() const {
    const TGridCoord a = d->Anchor, c = d->Current;
    // The corners are normalized: anchor (5,2) with current (3,4) gives Left 3, Top 2, Right 5,
    // Bottom 4.
    TGridRect r{std::min(a.X, c.X), std::min(a.Y, c.Y), std::max(a.X, c.X), std::max(a.Y, c.Y)};
    if (d->Options & goRowSelect) {
        r.Left = d->Cols.Fixed;
        r.Right = d->Cols.Count - 1;
    }
    return r;
}

void TStringGrid::SetSelection(const TGridRect& Value) {
    checkCell(Value.Left, Value.Top);
    checkCell(Value.Right, Value.Bottom);
    // The old area is invalidated before the change and the new one after it, so cells that leave
    // the selection repaint too.
    InvalidateGridRect(Selection());
    d->Current = {Value.Left, Value.Top};
    d->Anchor = {Value.Right, Value.Bottom};
    InvalidateGridRect(Selection());
}

bool TStringGrid::SelectCell(int ACol, int ARow) {
    bool can = true;
    // CanSelect starts true and a handler may clear it to refuse the move.
    OnSelectCell(this, ACol, ARow, can);
    return can;
}

void TStringGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
    checkCell(ACol, ARow);
    if (!SelectCell(ACol, ARow)) return;
    // Read before HideEditor runs, since closing the editor changes EditorMode.
    const bool reopen = (d->Options & goAlwaysShowEditor) && d->EditorMode;
    // The editor closes only when the cell actually changes.
    if (TGridCoord{ACol, ARow} != d->Current) HideEditor();
    // The old selection and current cell are captured before the move so their area repaints
    // afterwards.
    const TGridRect oldSelection = Selection();
    const TGridCoord oldCurrent = d->Current;
    d->Current = {ACol, ARow};
    if (MoveAnchor || !(d->Options & goRangeSelect)) d->Anchor = d->Current;
    if (Show) scrollInView(ACol, ARow);
    InvalidateGridRect(oldSelection);
    InvalidateCell(oldCurrent.X, oldCurrent.Y);
    InvalidateGridRect(Selection());
    if (reopen) ShowEditor();
}

// ---- geometry

TRect TStringGrid::CellRect(int ACol, int ARow) const {
    const TAxisLayout cols = colLayout(), rows = rowLayout();
    const int x = cols.Position(ACol);
    // The row position is looked up only when the column is in view; both must be non-negative to
    // give a rectangle.
    const int y = x < 0 ? -1 : rows.Position(ARow);
    if (x < 0 || y < 0) return {};
    return ShownRect({x, y, x + d->Cols.Size(ACol), y + d->Rows.Size(ARow)});
}

// With Width 300, window X 10 maps to layout X 289 and back again.
int TStringGrid::LayoutX(int X) const { return UseRightToLeftAlignment() ? Width() - 1 - X : X; }

uint16_t TStringGrid::LayoutKey(uint16_t Key) const {
    if (!UseRightToLeftAlignment() || (Key != VK_LEFT && Key != VK_RIGHT)) return Key;
    return Key == VK_LEFT ? VK_RIGHT : VK_LEFT;
}

TRect TStringGrid::ShownRect(const TRect& r) const {
    if (!UseRightToLeftAlignment()) return r;
    // With Width 300, a rectangle from 10 to 50 shows from 250 to 290.
    return {Width() - r.Right, r.Top, Width() - r.Left, r.Bottom};
}

void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = colLayout().At(LayoutX(X));
    ARow = rowLayout().At(Y);
    // A miss on either axis reports no cell at all.
    if (ACol < 0 || ARow < 0) ACol = ARow = -1;
}

TGridCoord TStringGrid::MouseCoord(int X, int Y) const {
    TGridCoord c;
    MouseToCell(X, Y, c.X, c.Y);
    return c;
}

// ---- moving and deleting

void TStringGrid::MoveColumn(int FromIndex, int ToIndex) { moveIndex(true, FromIndex, ToIndex); }
void TStringGrid::MoveRow(int FromIndex, int ToIndex) { moveIndex(false, FromIndex, ToIndex); }

void TStringGrid::moveIndex(bool columns, int FromIndex, int ToIndex) {
    const auto [axis, coord] = columns ? d->ColRef() : d->RowRef();
    // Both indexes are checked before the equal-index shortcut, so an equal but out-of-range pair
    // still throws.
    for (int i : {FromIndex, ToIndex})
        if (i < 0 || i >= axis.Count) throw EInvalidGridOperation(indexOutOfRange);
    if (FromIndex == ToIndex) return;
    // The sizes move first, then the positions follow via movedIndex, then ColumnMoved/RowMoved
    // move the cells. OnColumnMoved fires for columns only, after the repaint request.
    axis.Move(FromIndex, ToIndex);
    for (TGridCoord* p : {&d->Current, &d->Anchor}) p->*coord = movedIndex(p->*coord, FromIndex, ToIndex);
    if (columns) ColumnMoved(FromIndex, ToIndex);
    else RowMoved(FromIndex, ToIndex);
    Invalidate();
    if (columns) OnColumnMoved(this, FromIndex, ToIndex);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) { d->Store.MoveColumn(FromIndex, ToIndex); }
void TStringGrid::RowMoved(int FromIndex, int ToIndex) { d->Store.MoveRow(FromIndex, ToIndex); }

void TStringGrid::DeleteColumn(int ACol) { deleteIndex(true, ACol); }
void TStringGrid::DeleteRow(int ARow) { deleteIndex(false, ARow); }

void TStringGrid::deleteIndex(bool columns, int Index) {
    const auto [axis, coord] = columns ? d->ColRef() : d->RowRef();
    if (Index < 0 || Index >= axis.Count) throw EInvalidGridOperation(indexOutOfRange);
    // The cells are deleted even at a count of 1, which leaves that sole row or column empty.
    if (columns) d->Store.DeleteColumn(Index);
    else d->Store.DeleteRow(Index);
    if (axis.Count > 1) {
        axis.Erase(Index);
        // Positions after the deleted index shift back by one. A position on it stays, landing on
        // the index that follows, and countsChanged pulls it back if it was the last.
        for (TGridCoord* p : {&d->Current, &d->Anchor})
            if (p->*coord > Index) --(p->*coord);
    }
    countsChanged();
}

// ---- whole rows

void TStringGrid::InsertRowsAt(int At, int Count) {
    std::vector<int> rows;
    // A Count of 0 or less yields an empty list, so nothing is inserted; At 3 with Count 2 gives
    // {3, 4}.
    for (int i = 0; i < Count; ++i) rows.push_back(At + i);
    InsertRowsAt(rows);
}

void TStringGrid::InsertRowsAt(const std::vector<int>& Rows) {
    TGridAxis& rows = d->Rows;
    // Each new row's place lies within the rows there are by then.
    for (size_t j = 0; j < Rows.size(); ++j)
        if (Rows[j] < 0 || Rows[j] > rows.Count + static_cast<int>(j) || (j > 0 && Rows[j] <= Rows[j - 1]))
            throw EInvalidGridOperation(indexOutOfRange);
    // The checks run even for an empty list. With 4 rows, {4, 5} appends two rows, while {1, 1}
    // throws as not strictly ascending.
    if (Rows.empty()) return;
    rows.InsertList(Rows);
    d->Store.InsertRows(Rows);
    // Because the list is ascending, each new row at or before Y pushes it on. Y 2 with {0, 3}: 0
    // moves it to 3, then 3 moves it to 4.
    for (TGridCoord* p : {&d->Current, &d->Anchor})
        for (int r : Rows)
            if (r <= p->Y) ++p->Y;
    countsChanged();
}

void TStringGrid::DeleteRowsAt(const std::vector<int>& Rows) {
    TGridAxis& rows = d->Rows;
    std::vector<int> dropped;
    // Out-of-range entries and entries not above the last kept one are skipped without an error.
    for (int r : Rows)
        if (r >= 0 && r < rows.Count && (dropped.empty() || r > dropped.back())) dropped.push_back(r);
    // At least one row stays.
    if (static_cast<int>(dropped.size()) >= rows.Count) dropped.pop_back();
    if (dropped.empty()) return;
    d->Store.DeleteRows(dropped);
    rows.EraseList(dropped);
    for (TGridCoord* p : {&d->Current, &d->Anchor})
        p->Y -= static_cast<int>(std::lower_bound(dropped.begin(), dropped.end(), p->Y) - dropped.begin());
    countsChanged();
}

std::vector<TGridCellStore::Cell> TStringGrid::TakeRowCells(int ARow) { return d->Store.TakeRow(ARow); }

void TStringGrid::PutRowCells(int ARow, std::vector<TGridCellStore::Cell> Cells) {
    d->Store.PutRow(ARow, std::move(Cells));
    // The whole row repaints, fixed columns included.
    InvalidateGridRect({0, ARow, d->Cols.Count - 1, ARow});
}

void TStringGrid::PermuteRowCells(int First, const std::vector<int>& From) {
    // An empty list returns here, before the repaint range would end above First.
    if (From.empty()) return;
    d->Store.PermuteRows(First, From);
    InvalidateGridRect({0, First, d->Cols.Count - 1, First + static_cast<int>(From.size()) - 1});
}

void TStringGrid::PlaceSelectionOutside() {
    InvalidateGridRect(Selection());
    // Current and anchor coincide one cell past the last column and row, where no cell lies.
    d->Current = d->Anchor = {d->Cols.Count, d->Rows.Count};
}

// ---- invalidation

void TStringGrid::InvalidateGridRect(const TGridRect& ARect) {
    // Without a window handle there is nothing to invalidate.
    if (!HandleAllocated()) return;
    TRect r;
    // Each corner pair is ordered with min and max first. If either axis has nothing in view, no
    // area is invalidated.
    if (colLayout().Span(std::min(ARect.Left, ARect.Right), std::max(ARect.Left, ARect.Right), r.Left, r.Right) &&
        rowLayout().Span(std::min(ARect.Top, ARect.Bottom), std::max(ARect.Top, ARect.Bottom), r.Top, r.Bottom))
        InvalidateRect(ShownRect(r));
}

// A one-cell range; out-of-view cells invalidate nothing.
void TStringGrid::InvalidateCell(int ACol, int ARow) { InvalidateGridRect({ACol, ARow, ACol, ARow}); }
