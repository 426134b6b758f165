/*
 * Keeps the per-cell layer of the grid: one TCellProperties per cell, held in the string grid's
 * object slot, made on first use from the default visuals and freed on reset, on row or column
 * deletion and with the grid. Text reads and writes go to the base cell of a merged range, which
 * is stored as spans in the records: the base holds the extra columns and rows, every other cell
 * its offset from the base. Geometry converts between shown columns, which painting uses, and
 * stored columns, by which records and ranges are kept. Rectangles are summed from row and column
 * sizes, so off-screen cells and whole ranges measure too. Deletions and moves capture merged
 * ranges before the platform call and restore them through an index mapping afterwards.
 */
#include "grid/foundation/base_grid.h"

#include "grid/foundation/codings.h"
#include "grid/foundation/grid_undo.h"
#include "grid/foundation/merged_range_keeper.h"
#include "platform/controls/grid_cell_store.h"
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {
// The smallest rectangle holding both; {0,0,10,10} and {20,5,30,15} give {0,0,30,15}.
TRect unionRect(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TPoint sizeOf(const TRect& r) { return {r.Width(), r.Height()}; }

// Start of cell index along one axis from the sizes alone: fixed cells from 0, the others
// relative to the first scrollable cell in view, which starts at firstStart.
template <class Size>
int axisStart(int index, int fixed, int first, int firstStart, Size size) {
    // Example: FixedCols 1, LeftCol 3, firstStart 64 and widths of 64: index 0 gives 0, index 5
    // gives 64 + 2*64 = 192, and the scrolled-out index 2 gives 64 - 64 = 0.
    int p = 0;
    if (index < fixed) {
        for (int i = 0; i < index; ++i) p += size(i);
        return p;
    }
    p = firstStart;
    // Only one of these two loops runs: the first walks forward for cells after the first in view,
    // the second walks back for scrolled-out ones.
    for (int i = first; i < index; ++i) p += size(i);
    for (int i = index; i < first; ++i) p -= size(i);
    return p;
}
}  // namespace

TBaseGrid::TBaseGrid(TComponent* AOwner) : TObjStringGrid(AOwner) {
    // The own setters keep 1 and false while the platform grid gets 0 and false, so the grid draws
    // lines and cells itself from the start.
    SetGridLineWidth(1);
    SetDefaultDrawing(false);
}

TBaseGrid::~TBaseGrid() {
    // Set before freeing, so a SetGraphicObjectEx reached during teardown returns without making a
    // record.
    FDestroying = true;
    // Every stored cell, also those kept beyond the counts.
    if (FHasCellProps) freeRecords(0, 0, INT_MAX, INT_MAX);
}

void TBaseGrid::SetUndoRedo(TExGridUndoRedo* Value) {
    FUndoRedo = Value;
    if (!FUndoRedo) return;
    // Either side's destruction then tells the other.
    FreeNotification(FUndoRedo);
    FUndoRedo->SetGrid(this);
}

void TBaseGrid::Notification(TComponent* AComponent, TOperation Operation) {
    // Drops the pointer when the linked component goes away, so FUndoRedo never points at a freed
    // component.
    if (Operation == opRemove && AComponent != nullptr && AComponent == FUndoRedo) FUndoRedo = nullptr;
    TObjStringGrid::Notification(AComponent, Operation);
}

// ---- records

TCellProperties* TBaseGrid::recordInSlot(int c, int r) const { return static_cast<TCellProperties*>(Objects(c, r)); }

TCellProperties* TBaseGrid::record(int c, int r) const {
    // Also nullptr for indexes outside the grid; recordInSlot itself tests nothing.
    return HasCellProperties(c, r) ? recordInSlot(c, r) : nullptr;
}

bool TBaseGrid::HasCellProperties(int c, int r) const {
    // Columns are checked against TotalColCount, so hidden columns kept beyond ColCount count as
    // cells.
    return c >= 0 && c < TotalColCount() && r >= 0 && r < RowCount() && Objects(c, r);
}

TCellProperties* TBaseGrid::makeRecord(int c, int r) {
    // The unique_ptr holds the record until SetObjects returns; if that throws, the record is
    // freed with it.
    auto props = std::make_unique<TCellProperties>(this, c, r);
    SetObjects(c, r, props.get());
    TCellProperties* p = props.release();
    // The locals start at the base defaults, so a descendant's GetDefaultVisualProperties that
    // leaves an output untouched passes these values on.
    TFont font;
    TBrush brush;
    TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    bool ww = WordWrap;
    TCellGradientDirection gd = GradientVertical;
    GetDefaultVisualProperties(c, r, font, brush, colorTo, mirrorColor, mirrorColorTo, ha, va, ww, gd);
    p->FCalcType = acNONE;
    p->FAlignment = ha;
    p->FVAlignment = va;
    p->FWordWrap = ww;
    p->FFontName = font.Name();
    p->FFontSize = font.Size();
    p->FFontStyle = font.Style();
    p->FFontColor = font.Color();
    p->FBrushColor = brush.Color;
    p->FBrushColorTo = colorTo;
    p->FGradientDirection = gd;
    return p;
}

// Rows and columns moved, swapped, put in or taken out carry their records along: a record
// handed out or placed learns the cell it stands in now, so that its setters repaint that one.
TCellProperties* TBaseGrid::GetCellProperties(int c, int r) {
    // Indexes are not checked; the owner cell is rewritten on every call because moves carry
    // records to other slots.
    TCellProperties* p = recordInSlot(c, r);
    if (!p) return makeRecord(c, r);
    p->FOwnerCol = c;
    p->FOwnerRow = r;
    return p;
}

void TBaseGrid::SetCellProperties(int c, int r, TCellProperties* Value) {
    TObject* old = Objects(c, r);
    // Without this return, storing the same record again would delete the record just stored.
    if (old == Value) return;
    SetObjects(c, r, Value);
    if (Value) {
        Value->FOwnerCol = c;
        Value->FOwnerRow = r;
    }
    // The old record is deleted only after the slot holds the new value.
    delete old;
}

bool TBaseGrid::placeOf(TCellProperties& Props) const {
    const auto holds = [&](int c, int r) {
        return c >= 0 && c < TotalColCount() && r >= 0 && r < RowCount() && recordInSlot(c, r) == &Props;
    };
    // The owner cell is tried first; only a stale owner leads to the row-by-row scan. A record
    // moved from row 4 to row 5 is found at row 5 and takes that cell as its owner.
    if (holds(Props.FOwnerCol, Props.FOwnerRow)) return true;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < TotalColCount(); ++c)
            if (holds(c, r)) {
                Props.FOwnerCol = c;
                Props.FOwnerRow = r;
                return true;
            }
    return false;
}

// withGraphic false: the record goes, its graphic object stays with the caller.
void TBaseGrid::ResetCellProperties(int c, int r) { freeRecord(c, r, false); }

void TBaseGrid::freeRecord(int c, int r, bool withGraphic) {
    TCellProperties* p = recordInSlot(c, r);
    if (!p) return;
    // The slot is emptied before the free, so it never holds a freed pointer.
    SetObjects(c, r, nullptr);
    if (withGraphic) FreeDetachedCellProperties(p);
    else delete p;
}

void TBaseGrid::FreeDetachedCellProperties(TCellProperties* Props) {
    if (!Props) return;
    // Only an owned graphic object is deleted with the record.
    if (Props->FOwnsGraphicObject) delete Props->FGraphicObject;
    delete Props;
}

void TBaseGrid::freeRecords(int c1, int r1, int c2, int r2) {
    const TGridCellStore& store = CellStore();
    // Bounds are clipped to what the store holds, row by row, which lets callers pass INT_MAX:
    // with c2 = INT_MAX and a row storing 7 columns, columns 0..6 are freed.
    const int lastRow = std::min(r2, store.RowsStored() - 1);
    for (int r = std::max(r1, 0); r <= lastRow; ++r) {
        const int lastCol = std::min(c2, store.ColsStored(r) - 1);
        for (int c = std::max(c1, 0); c <= lastCol; ++c) freeRecord(c, r, true);
    }
}

void TBaseGrid::FreeCellProperties(int ACol1, int ARow1, int ACol2, int ARow2) {
    if (FHasCellProps) freeRecords(ACol1, ARow1, ACol2, ARow2);
}

// Only columns below ColCount; hidden columns kept beyond it keep their records.
void TBaseGrid::FreeAllCellProperties() { FreeCellProperties(0, 0, ColCount() - 1, RowCount() - 1); }

namespace {
int afterDeletion(int Line, int Deleted) { return Line == Deleted ? -1 : Line > Deleted ? Line - 1 : Line; }

int afterMove(int Line, int From, int To) {
    if (Line == From) return To;
    if (From < To && Line > From && Line <= To) return Line - 1;
    if (To < From && Line >= To && Line < From) return Line + 1;
    return Line;
}

// The lines whose merged ranges a move may tear apart: the moved one and those on both sides of
// where it lands.
std::vector<int> movedAcross(int From, int To) { return {From, To - 1, To, To + 1}; }
}  // namespace

void TBaseGrid::DeleteColumn(int ACol) {
    // The keeper takes down the ranges crossing ACol before anything changes; Restore maps their
    // columns afterwards.
    TMergedRangeKeeper merges(*this, true, {ACol});
    // The records are freed while they still sit in the column's slots; once the column is gone
    // they cannot be reached through it.
    if (FHasCellProps && ACol >= 0 && ACol < ColCount()) freeRecords(ACol, 0, ACol, INT_MAX);
    TObjStringGrid::DeleteColumn(ACol);
    merges.Restore([ACol](int c) { return afterDeletion(c, ACol); });
}

void TBaseGrid::DeleteRow(int ARow) {
    TMergedRangeKeeper merges(*this, false, {ARow});
    if (FHasCellProps && ARow >= 0 && ARow < RowCount()) freeRecords(0, ARow, INT_MAX, ARow);
    TObjStringGrid::DeleteRow(ARow);
    merges.Restore([ARow](int r) { return afterDeletion(r, ARow); });
}

void TBaseGrid::ColumnMoved(int FromIndex, int ToIndex) {
    // The ranges are captured at the old indexes, before the platform moves the column.
    TMergedRangeKeeper merges(*this, true, movedAcross(FromIndex, ToIndex));
    TObjStringGrid::ColumnMoved(FromIndex, ToIndex);
    merges.Restore([=](int c) { return afterMove(c, FromIndex, ToIndex); });
}

void TBaseGrid::RowMoved(int FromIndex, int ToIndex) {
    TMergedRangeKeeper merges(*this, false, movedAcross(FromIndex, ToIndex));
    TObjStringGrid::RowMoved(FromIndex, ToIndex);
    merges.Restore([=](int r) { return afterMove(r, FromIndex, ToIndex); });
}

// ---- cell text

QString TBaseGrid::GetCellEx(int c, int r) {
    // The whole range reads the base cell's text.
    const TPoint base = BaseCell(c, r);
    QString result = Cells(base.X, base.Y);
    // Only base rows below FNormalRowCount go through the hooks; with its default of 0, none does.
    if (base.Y < FNormalRowCount) {
        GetDisplText(base.X, base.Y, result);
        if (OnGetDisplWideText) {
            // The wide hook works on decoded text, and the result is encoded again, so callers
            // always get the coded form.
            QString wide = DecodeWideText(result);
            GetDisplWideText(base.X, base.Y, wide);
            result = EncodeWideText(wide);
        }
    }
    return result;
}

void TBaseGrid::SetCellEx(int c, int r, const QString& Value) {
    // A cell without a record can be in no range, so its own slot is written.
    if (const TCellProperties* p = record(c, r)) {
        const TPoint base = p->GetBaseCell(c, r);
        SetCells(base.X, base.Y, Value);
        UpdateAutoRangeScrollBar(base.X, base.Y);
        // The written cell is repainted, not the base, and only once the grid has a parent.
        if (Parent()) repaintStored(TRealCol(c), r);
    } else {
        SetCells(c, r, Value);
    }
    // The test uses the written row, not the base row.
    if (FHideLastRow && r == RowCount() - 1) LastRowChanged();
}

void TBaseGrid::ResetCell(int c, int r) {
    // SetCellEx runs while the record still sits in the slot, so for a cell of a merged range it
    // empties the base cell's text.
    SetCellEx(c, r, QString());
    SetObjects(c, r, nullptr);
}

void TBaseGrid::ResetCol(int ACol) {
    for (int r = 0; r < RowCount(); ++r) {
        // The slot is cleared without freeing its record, as with ResetCell.
        SetObjects(ACol, r, nullptr);
        SetCells(ACol, r, QString());
    }
}

void TBaseGrid::ResetRow(int ARow) {
    // Only columns below ColCount; hidden stored columns keep their text and slots.
    for (int c = 0; c < ColCount(); ++c) {
        SetObjects(c, ARow, nullptr);
        SetCells(c, ARow, QString());
    }
}

// ---- cell objects

uintptr_t TBaseGrid::GetObjectEx(int c, int r) const {
    const TCellProperties* p = record(c, r);
    return p ? p->FObject : 0;
}

TObject* TBaseGrid::GetGraphicObjectEx(int c, int r) const {
    const TCellProperties* p = record(c, r);
    return p ? p->FGraphicObject : nullptr;
}

template <class F>
void TBaseGrid::withBlankText(int c, int r, F&& set) {
    // A cell that reads empty gets a space for the duration of set and is emptied again; a cell
    // with text is left untouched.
    const bool blank = GetCellEx(c, r).isEmpty();
    if (blank) SetCellEx(c, r, QStringLiteral(" "));
    set();
    if (blank) SetCellEx(c, r, QString());
}

void TBaseGrid::SetObjectEx(int c, int r, uintptr_t Value) {
    // GetCellProperties makes the record when it is missing.
    withBlankText(c, r, [&] { GetCellProperties(c, r)->FObject = Value; });
}

void TBaseGrid::SetGraphicObjectEx(int c, int r, TObject* Value, bool Owned) {
    // While the grid is being destroyed no record is made and no graphic object is hung on a cell.
    if (FDestroying) return;
    withBlankText(c, r, [&] {
        TCellProperties* p = GetCellProperties(c, r);
        p->FGraphicObject = Value;
        // Owning a null object is never recorded.
        p->FOwnsGraphicObject = Owned && Value;
    });
}

bool TBaseGrid::OwnsGraphicObject(int c, int r) const {
    const TCellProperties* p = record(c, r);
    return p && p->FOwnsGraphicObject;
}

// ---- merged cells

void TBaseGrid::MergeCells(int c, int r, int spanx, int spany) {
    ++FMergeCount;
    // The count already went up for a merge with no cells.
    if (spanx < 1 || spany < 1) return;
    for (int x = c; x < c + spanx; ++x)
        for (int y = r; y < r + spany; ++y) {
            // Example c=2, r=1, spanx=3, spany=2: the base (2,1) stores (2,1) as its span and
            // (4,2) stores its offset (2,1) as well, so only FIsBaseCell tells them apart.
            TCellProperties* p = GetCellProperties(x, y);
            const bool base = x == c && y == r;
            p->FIsBaseCell = base;
            p->FCellSpanX = base ? spanx - 1 : x - c;
            p->FCellSpanY = base ? spany - 1 : y - r;
        }
    // Repainted only once every record is set, so each CellRect sees the finished range.
    for (int x = c; x < c + spanx; ++x)
        for (int y = r; y < r + spany; ++y) repaintStored(TRealCol(x), y);
}

void TBaseGrid::SplitCells(int c, int r) {
    // Records are made where missing, both for the given cell and for its base.
    const TPoint base = GetCellProperties(c, r)->GetBaseCell(c, r);
    const TCellProperties* baseProps = GetCellProperties(base.X, base.Y);
    const int lastX = base.X + baseProps->FCellSpanX, lastY = base.Y + baseProps->FCellSpanY;
    for (int x = base.X; x <= lastX; ++x)
        for (int y = base.Y; y <= lastY; ++y) {
            TCellProperties* p = GetCellProperties(x, y);
            p->FIsBaseCell = true;
            // A span of -1 marks a cell as outside any range; rangeBase and CellSpan then treat it
            // as unmerged.
            p->FCellSpanX = -1;
            p->FCellSpanY = -1;
            repaintStored(TRealCol(x), y);
        }
    // Goes down even when no cells changed.
    --FMergeCount;
}

const TCellProperties* TBaseGrid::rangeBase(int c, int r) const {
    const TCellProperties* p = record(c, r);
    // The base is checked as well, so a cell left pointing at a split base counts as unmerged.
    if (!p || p->FCellSpanX == -1 || p->FCellSpanY == -1) return nullptr;
    const TPoint b = p->GetBaseCell(c, r);
    const TCellProperties* base = record(b.X, b.Y);
    return base && base->FCellSpanX != -1 && base->FCellSpanY != -1 ? base : nullptr;
}

TPoint TBaseGrid::BaseCell(int ACol, int ARow) const {
    const TCellProperties* p = record(ACol, ARow);
    // A cell without a record is its own base.
    return p ? p->GetBaseCell(ACol, ARow) : TPoint{ACol, ARow};
}

bool TBaseGrid::IsBaseCell(int ACol, int ARow) const {
    const TCellProperties* p = record(ACol, ARow);
    // A cell without a record counts as a base cell.
    return !p || p->FIsBaseCell;
}

bool TBaseGrid::ResolveBaseCell(int ACol, int ARow, int& BaseCol, int& BaseRow) const {
    const TPoint b = BaseCell(ACol, ARow);
    BaseCol = b.X;
    BaseRow = b.Y;
    return IsBaseCell(ACol, ARow);
}

TPoint TBaseGrid::CellSpan(int ACol, int ARow) const {
    const TCellProperties* base = rangeBase(ACol, ARow);
    // Read from the base, so every cell of the range gives the same span.
    return base ? TPoint{base->FCellSpanX, base->FCellSpanY} : TPoint{};
}

TPoint TBaseGrid::farCell(int c, int r) const {
    const TPoint b = BaseCell(c, r), span = CellSpan(c, r);
    // Base (2,1) with span (2,1) gives (4,2).
    return {b.X + span.X, b.Y + span.Y};
}

// A hidden column shows where the one after it does: a range whose far column is hidden ends on
// the shown column before that place.
TRect TBaseGrid::calcFarRect(TRealCol ACol, int ARow) const {
    const TShownCol at = shownCol(ACol);
    // A hidden column shares its shown index with the next stored one. If stored 3 is hidden,
    // shownCol(3) and shownCol(4) are both 3, so shown column 2 is measured. Shown column 0 has no
    // column before it.
    const bool hidden = at > TShownCol(0) && shownCol(ACol + 1) == at;
    return CalcCellRect((hidden ? at - 1 : at).Value, ARow);
}

TRealCol TBaseGrid::storedCol(TShownCol ACol) const {
    // Stored indexes are never lower than shown ones, so the scan starts at ACol.
    if (ACol.Value < 0 || TotalColCount() == ColCount()) return TRealCol(ACol.Value);
    // A hidden column maps to the shown column after it, so the shown one is the last stored
    // column that maps to ACol; none stands before ACol.
    TRealCol stored(ACol.Value);
    // Example with stored column 1 hidden: shown indexes run 0, 1, 1, 2. storedCol(1) passes 1,
    // then 2, stops at 3 and returns 2. The last match is the shown one.
    for (TRealCol c(ACol.Value); c.Value < TotalColCount(); ++c) {
        const TShownCol at = shownCol(c);
        if (at > ACol) break;
        if (at == ACol) stored = c;
    }
    return stored;
}

TShownCol TBaseGrid::shownCol(TRealCol ACol) const {
    if (TotalColCount() == ColCount()) return TShownCol(ACol.Value);
    // DisplColIndex is a non-const virtual, hence the cast.
    return TShownCol(const_cast<TBaseGrid*>(this)->DisplColIndex(ACol.Value));
}

void TBaseGrid::repaintStored(TRealCol ACol, int ARow) {
    // Runs for hidden columns too.
    RepaintRowElsewhere(ARow);
    // A hidden column maps to the shown column after it, which stands for another stored one, or
    // past the last shown column.
    const TShownCol shown = shownCol(ACol);
    // Skipped when the shown index lies past the last column or stands for another stored column,
    // as it does for a hidden one.
    if (shown.Value < ColCount() && storedCol(shown) == ACol) RepaintCell(shown.Value, ARow);
}

void TBaseGrid::InvalidateStoredCell(int ACol, int ARow) {
    // A cell of a merged range shows across the range, from its first shown column on, which is
    // not the base's when the base column is hidden.
    if (rangeBase(ACol, ARow)) {
        const TShownCol first = shownCol(TRealCol(BaseCell(ACol, ARow).X));
        // Example: base column 3 hidden in range 3..5: the first shown index stands for stored 4,
        // which is at most 5, so the range is repainted. When the stored column lies past the far
        // column, the whole range is hidden and nothing is painted.
        if (first.Value < ColCount() && storedCol(first).Value <= farCell(ACol, ARow).X) RepaintCell(first.Value, ARow);
        return;
    }
    if (TotalColCount() == ColCount()) return InvalidateCell(ACol, ARow);
    // A hidden column maps to the same shown column as the one after it.
    const TShownCol shown = shownCol(TRealCol(ACol));
    // InvalidateCell takes the shown index; a hidden column is left out.
    if (shown != shownCol(TRealCol(ACol + 1))) InvalidateCell(shown.Value, ARow);
}

TPoint TBaseGrid::CellExt(int ACol, int ARow) const {
    if (!rangeBase(ACol, ARow)) return {};
    const TPoint far = farCell(ACol, ARow);
    // Cell (3,1) in a range ending at (4,2) gives (1,1).
    return {far.X - ACol, far.Y - ARow};
}

bool TBaseGrid::IsMergedCell(int ACol, int ARow) const {
    const TCellProperties* p = record(ACol, ARow);
    // The cell's own record: base cells hold spans, the others offsets, and split cells -1, which
    // fails both tests.
    return p && (p->FCellSpanX > 0 || p->FCellSpanY > 0);
}

bool TBaseGrid::IsMergedNonBaseCell(int ACol, int ARow) const {
    return IsMergedCell(ACol, ARow) && !IsBaseCell(ACol, ARow);
}

bool TBaseGrid::IsXMergedCell(int ACol, int ARow) const {
    const TCellProperties* base = rangeBase(ACol, ARow);
    return base && base->FCellSpanX > 0;
}

bool TBaseGrid::IsYMergedCell(int ACol, int ARow) const {
    const TCellProperties* base = rangeBase(ACol, ARow);
    return base && base->FCellSpanY > 0;
}

TRect TBaseGrid::FullCell(int c, int r) const {
    // Right and Bottom are the far cell's indexes, not one past them.
    const TPoint b = BaseCell(c, r), span = CellSpan(c, r);
    return {b.X, b.Y, b.X + span.X, b.Y + span.Y};
}

// The row spans are those of the shown columns, each asked by its stored column.
int TBaseGrid::MinRowSpan(int ARow) const {
    // Starts at RowCount, which is returned when no shown column has a row span; spans of RowCount
    // or more are ignored.
    int result = RowCount();
    for (TShownCol shown(0); shown.Value < ColCount(); ++shown) {
        const int s = CellSpan(storedCol(shown).Value, ARow).Y;
        if (s > 0 && s < RowCount()) result = std::min(result, s);
    }
    return result;
}

int TBaseGrid::MaxRowSpan(int ARow) const {
    // 0 when no shown column in the row has a row span.
    int result = 0;
    for (TShownCol shown(0); shown.Value < ColCount(); ++shown) {
        const int s = CellSpan(storedCol(shown).Value, ARow).Y;
        if (s > 0 && s < RowCount()) result = std::max(result, s);
    }
    return result;
}

bool TBaseGrid::RowSpanIdentical(int ARow1, int ARow2) const {
    bool found = false;
    for (TShownCol shown(0); shown.Value < ColCount(); ++shown) {
        const int c = storedCol(shown).Value;
        // Columns where either row is not row-merged are skipped; true needs at least one column
        // where both are, and every such column must share a base row.
        if (CellSpan(c, ARow1).Y <= 0 || CellSpan(c, ARow2).Y <= 0) continue;
        found = true;
        if (BaseCell(c, ARow1).Y != BaseCell(c, ARow2).Y) return false;
    }
    return found;
}

bool TBaseGrid::ColSpanIdentical(int ACol1, int ACol2) const {
    bool found = false;
    for (int r = 0; r < RowCount(); ++r) {
        const int s1 = CellSpan(ACol1, r).X, s2 = CellSpan(ACol2, r).X;
        // Unlike RowSpanIdentical, a row where only one of the two columns is merged, or where
        // their spans differ, gives false.
        if (s1 > 0 && s2 > 0) {
            found = true;
            if (BaseCell(ACol1, r).X != BaseCell(ACol2, r).X) return false;
        } else if (s1 != s2) {
            return false;
        }
    }
    return found;
}

// ---- geometry

TRect TBaseGrid::CalcCellRect(int ACol, int ARow) const {
    // Summed from the first scrollable cell in view, which gives the same edges as summing from
    // the grid's origin and taking off the scrolled-out part, at the cost of the distance only.
    // Summed in the unmirrored layout; a right-to-left grid shows the result mirrored.
    const TRect first = ShownRect(TObjStringGrid::CellRect(LeftCol(), TopRow()));
    // Example: LeftCol 3 starts at 64 and column 5 comes two 64-wide columns later, at 192.
    const int x = axisStart(ACol, FixedCols(), LeftCol(), first.Left, [this](int i) { return ColWidths(i); });
    const int y = axisStart(ARow, FixedRows(), TopRow(), first.Top, [this](int i) { return RowHeights(i); });
    // Width and height come from the cell's own sizes, so the rectangle is the same whether the
    // cell is in view or not.
    return ShownRect({x, y, x + ColWidths(ACol), y + RowHeights(ARow)});
}

TRect TBaseGrid::CellRect(int c, int r) const {
    // c is a shown index, while ranges are looked up by the stored column.
    const int stored = storedCol(TShownCol(c)).Value;
    if (rangeBase(stored, r)) {
        const TPoint b = BaseCell(stored, r), far = farCell(stored, r);
        TRect r1 = calcStoredRect(TRealCol(b.X), b.Y);
        // A zero-width corner is widened by one pixel toward the inside of the range before the
        // union.
        if (r1.Width() == 0) ++r1.Right;
        TRect r2 = calcFarRect(TRealCol(far.X), far.Y);
        if (r2.Width() == 0) --r2.Left;
        return unionRect(r1, r2);
    }
    const TCellProperties* p = record(stored, r);
    // A cell holding a control is measured from the sizes alone.
    if (p && p->FControl) return CalcCellRect(c, r);
    const TRect platform = ShownRect(TObjStringGrid::CellRect(c, r));
    // Only the corner comes from the platform; width and height come from ColWidths and
    // RowHeights.
    return ShownRect({platform.Left, platform.Top, platform.Left + ColWidths(c), platform.Top + RowHeights(r)});
}

// Asked by the cell's contents, which know it by its stored column.
TPoint TBaseGrid::CellSize(int c, int r) const {
    if (rangeBase(c, r)) {
        const TPoint b = BaseCell(c, r), far = farCell(c, r);
        // Sizes are taken from the union, so a range spanning columns of 64 and 50 reports a width
        // of 114.
        return sizeOf(unionRect(calcStoredRect(TRealCol(b.X), b.Y), calcFarRect(TRealCol(far.X), far.Y)));
    }
    return sizeOf(calcStoredRect(TRealCol(c), r));
}

void TBaseGrid::RepaintCell(int c, int r) {
    RepaintRowElsewhere(r);
    // Without a window handle, only the descendant's other views are repainted.
    if (HandleAllocated()) InvalidateRect(CellRect(c, r));
}

// ---- properties

void TBaseGrid::SetDefaultDrawing(bool Value) {
    FDefaultDrawing = Value;
    // The platform grid always stays at false.
    TObjStringGrid::SetDefaultDrawing(false);
}

void TBaseGrid::SetGridLineWidth(int Value) {
    FGridLineWidth = Value;
    // No equality check: every call invalidates the grid.
    TObjStringGrid::SetGridLineWidth(0);
    Invalidate();
}

void TBaseGrid::SetGridLineColor(TColor Value) {
    FGridLineColor = Value;
    Invalidate();
}

void TBaseGrid::SetGridFixedLineColor(TColor Value) {
    FGridFixedLineColor = Value;
    Invalidate();
}

template <class T>
void TBaseGrid::setAndInvalidate(T& field, T Value) {
    // Unchanged values cause no repaint.
    if (field == Value) return;
    field = Value;
    Invalidate();
}

void TBaseGrid::SetActiveRowShow(bool Value) { setAndInvalidate(FActiveRowShow, Value); }
void TBaseGrid::SetActiveRowColor(TColor Value) { setAndInvalidate(FActiveRowColor, Value); }
void TBaseGrid::SetActiveRowColorTo(TColor Value) { setAndInvalidate(FActiveRowColorTo, Value); }
void TBaseGrid::SetActiveRowMirrorColor(TColor Value) { setAndInvalidate(FActiveRowMirrorColor, Value); }
void TBaseGrid::SetActiveRowMirrorColorTo(TColor Value) { setAndInvalidate(FActiveRowMirrorColorTo, Value); }
void TBaseGrid::SetSelectionStyle(TGridSelectionStyle Value) { setAndInvalidate(FSelectionStyle, Value); }

// ---- operations a descendant supplies

void TBaseGrid::DrawCellContent(TCanvas& ACanvas, int ACol, int ARow, TRect ARect, TGridDrawState) {
    // A clear brush keeps the background already painted.
    ACanvas.Brush.Style = bsClear;
    // DT_NOPREFIX shows '&' as it is, not as an underline mark.
    ACanvas.DrawText(GetCellEx(ACol, ARow), ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TBaseGrid::GetDisplText(int ACol, int ARow, QString& Value) { OnGetDisplText(this, ACol, ARow, Value); }

void TBaseGrid::GetDisplWideText(int ACol, int ARow, QString& Value) { OnGetDisplWideText(this, ACol, ARow, Value); }

void TBaseGrid::GetDefaultVisualProperties(int, int, TFont& AFont, TBrush& ABrush, TColor& AColorTo,
                                           TColor& AMirrorColor, TColor& AMirrorColorTo, TAlignment& HA,
                                           TVAlignment& VA, bool& WW, TCellGradientDirection& GD) {
    // The cell indexes are ignored; every cell starts from the grid's font and colour.
    AFont.Assign(Font());
    ABrush.Color = Color();
    AColorTo = AMirrorColor = AMirrorColorTo = clNone;
    HA = taLeftJustify;
    VA = vtaTop;
    WW = WordWrap;
    GD = GradientVertical;
}
