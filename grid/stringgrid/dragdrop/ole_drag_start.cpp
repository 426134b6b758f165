// Drags out of the grid: a press on a selected cell (or a header cell) of a drag source waits
// for the pointer to move; the move starts the drag of the selected cells or of the column;
// a release without a move selects the pressed cell as a plain click would.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/one_merged_range.h"
#include "grid/stringgrid/dragdrop/grid_drop_target.h"
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/mouse.h"
#include "platform/core/at_scope_end.h"
#include "platform/core/stream.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The drag's text is exactly one merged range: the selection's, not whole rows nor rows picked
// one by one.
bool dragsOneRange(const TExStringGridPrivate& d) {
    if (d.MouseActions->DisjunctRowSelect() || ((d.q.Options() & goRowSelect) && d.DragDropSettings->OleEntireRows))
        return false;
    const TGridRect s = d.q.Selection();
    return IsOneMergedRange(d, std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right),
                            std::max(s.Top, s.Bottom));
}

// The cells of a move's source are emptied but for those a drop within the grid just wrote
// over them: the rows above and below the drop, then the parts left and right of it.
void clearMovedCells(TExStringGridPrivate& d, TShownCol Left, TShownCol Right, TShownRow Top, TShownRow Bottom,
                     const std::optional<TGridRect>& Landing) {
    const bool overlaps = Landing && Landing->Left <= Right.Value && Landing->Right >= Left.Value &&
                          Landing->Top <= Bottom.Value && Landing->Bottom >= Top.Value;
    if (!overlaps) {
        d.clearShownRect(Left, Right, Top, Bottom);
        return;
    }
    const TShownCol landLeft = std::max(Left, TShownCol(Landing->Left)), landRight = std::min(Right, TShownCol(Landing->Right));
    const TShownRow landTop = std::max(Top, TShownRow(Landing->Top)), landBottom = std::min(Bottom, TShownRow(Landing->Bottom));
    if (Top < landTop) d.clearShownRect(Left, Right, Top, landTop - 1);
    if (landBottom < Bottom) d.clearShownRect(Left, Right, landBottom + 1, Bottom);
    if (Left < landLeft) d.clearShownRect(Left, landLeft - 1, landTop, landBottom);
    if (landRight < Right) d.clearShownRect(landRight + 1, Right, landTop, landBottom);
}

// The rows a drag of whole rows took, in the order its text carried them: the block's rows or
// the rows picked one by one. Rows the drop put in among them (Put) were none of them.
std::vector<TShownRow> draggedRows(TExStringGridPrivate& d, bool Disjunct, const TGridRect& From,
                                   const std::optional<TGridRect>& Put) {
    std::vector<TShownRow> rows;
    const int last = Disjunct ? d.q.RowCount() - d.q.FixedFooters() - 1 : From.Bottom;
    for (TShownRow r(Disjunct ? d.q.FixedRows() : From.Top); r.Value <= last; ++r)
        if ((!Disjunct || d.rowSelectedShown(r)) && !(Put && r.Value >= Put->Top && r.Value <= Put->Bottom)) rows.push_back(r);
    return rows;
}

// The hidden columns a drop of whole rows within the grid writes for the rows it took, as it
// would were they shown: every one in rows the drop put in, which held nothing; in rows it wrote
// over, those standing among the columns Left..Right it wrote.
std::vector<TRealCol> carriedColumns(TExStringGridPrivate& d, TShownCol Left, TShownCol Right, bool NewRows) {
    const int lo = Left.Value > 0 ? d.real(Left - 1).Value + 1 : 0;
    const int hi = Right.Value + 1 < d.q.ColCount() ? d.real(Right + 1).Value - 1 : d.q.TotalColCount() - 1;
    std::vector<TRealCol> cols;
    for (TRealCol c(0); c.Value < d.q.TotalColCount(); ++c)
        if (d.q.IsHiddenColumn(c.Value) && (NewRows || (c.Value >= lo && c.Value <= hi))) cols.push_back(c);
    return cols;
}

// The rows' cells in the columns go to the rows the drop wrote, in order, all read before any is
// written: the rows may overlap. Answers how many rows took theirs along.
int carryHiddenCells(TExStringGridPrivate& d, const std::vector<TShownRow>& Rows, const std::vector<TRealCol>& Cols,
                     const TGridRect& Landing) {
    const int count = std::min(int(Rows.size()), Landing.Bottom - Landing.Top + 1);
    std::vector<QString> cells;
    for (int i = 0; i < count; ++i)
        for (const TRealCol c : Cols) cells.push_back(d.gridCell(c, Rows[size_t(i)]));
    auto cell = cells.begin();
    for (int i = 0; i < count; ++i)
        for (const TRealCol c : Cols) d.setGridCell(c, TShownRow(Landing.Top + i), *cell++);
    return count;
}

// A hidden column holds a cell of the row that the drop did not take along.
bool holdsLeftCells(TExStringGridPrivate& d, TShownRow Row, const std::vector<TRealCol>& Carried) {
    for (TRealCol c(0); c.Value < d.q.TotalColCount(); ++c)
        if (d.q.IsHiddenColumn(c.Value) && std::find(Carried.begin(), Carried.end(), c) == Carried.end() &&
            !d.gridCell(c, Row).isEmpty())
            return true;
    return false;
}

// Whole rows moved away are taken out of the source, but for those a drop within the grid wrote
// and those holding cells in hidden columns the drag could not carry (the text and the cell block
// hold shown columns only): these stay, emptied over the columns Left..Right that went. A drop
// within the grid takes the hidden cells along itself. Answers the rows taken out above the
// landing.
int takeOutMovedRows(TExStringGridPrivate& d, bool Disjunct, TShownCol Left, TShownCol Right, const TGridRect& From,
                     const std::optional<TGridRect>& Landing, bool NewRows) {
    TExStringGrid& q = d.q;
    const std::vector<TShownRow> dragged = draggedRows(d, Disjunct, From, NewRows ? Landing : std::nullopt);
    const std::vector<TRealCol> carriedCols = Landing ? carriedColumns(d, Left, Right, NewRows) : std::vector<TRealCol>();
    const int carried = Landing ? carryHiddenCells(d, dragged, carriedCols, *Landing) : 0;
    const auto landed = [&](TShownRow r) { return Landing && r.Value >= Landing->Top && r.Value <= Landing->Bottom; };
    std::vector<int> out;
    int above = 0;
    for (size_t i = 0; i < dragged.size(); ++i) {
        // Rows the drop wrote over dragged ones stay.
        if (landed(dragged[i])) continue;
        if (holdsLeftCells(d, dragged[i], int(i) < carried ? carriedCols : std::vector<TRealCol>())) {
            d.clearShownRect(Left, Right, dragged[i], dragged[i]);
            continue;
        }
        out.push_back(dragged[i].Value);
        if (Landing && dragged[i].Value < Landing->Top) ++above;
    }
    d.removeRowList(out);
    if (Disjunct) q.ClearRowSelect();
    return above;
}

}  // namespace

bool TExStringGridPrivate::oleDragPress(int ACol, int ARow, int X, int Y, TShiftState Shift) {
    TExStringGridPrivate& d = *this;
    const TDragDropSettings& s = *d.DragDropSettings;
    const TMouseActions& mouse = *d.MouseActions;
    d.FHeld.end(hpDragSource);
    const int realCol = real(TShownCol(ACol)).Value;
    const bool header = ARow < q.FixedRows();
    const TRect r = q.CellRect(ACol, ARow);
    const bool inside = X - r.Left > 3 && r.Right - X > 3;
    const bool starts = (q.IsSelected(ACol, ARow) || (header && !q.EnhRowColMove)) && !(q.Options() & goEditing) &&
                        !q.HasButton(realCol, ARow) && !q.HasCheckBox(realCol, ARow) && s.OleDropSource &&
                        !(header && (mouse.ColSelect || mouse.AllSelect)) && ACol >= q.FixedCols() &&
                        (inside || !(q.Options() & goColSizing));
    if (!starts) return false;
    if (q.CanFocus()) q.SetFocus();
    q.OnMouseDown(&q, mbLeft, Shift, X, Y);
    d.FHeld.hold(hpDragSource);
    q.OnClickCell(&q, ARow, ACol);
    return true;
}

bool TExStringGridPrivate::oleDragRelease(int ACol, int ARow, TShiftState Shift) {
    TExStringGridPrivate& d = *this;
    if (!d.FHeld.holds(hpDragSource)) return false;
    d.FHeld.end(hpDragSource);
    const bool normal = ACol >= q.FixedCols() && ARow >= q.FixedRows() && ACol < q.ColCount() && ARow < q.RowCount();
    if (!normal) return false;
    const TMouseActions& mouse = *d.MouseActions;
    if (mouse.DisjunctRowSelect() && d.DragDropSettings->OleDropSource) {
        if (!(Shift & ssCtrl)) q.ClearRowSelect();
        if ((Shift & ssCtrl) || mouse.DisjunctRowSelectNoCtrl) {
            const int markRow = rowSelectIndex(TShownRow(ARow));
            q.SetRowSelect(markRow, !q.RowSelect(markRow));
            q.OnMouseUp(&q, mbLeft, ssCtrl, ACol, ARow);
        }
        return true;
    }
    if (q.Options() & goRowSelect) q.SetSelection({q.FixedCols(), ARow, q.ColCount() - 1, ARow});
    else q.SetSelection({ACol, ARow, ACol, ARow});
    return false;
}

void TExStringGridPrivate::oleDragMove(int ACol, int ARow, int X, int Y, TShiftState Shift) {
    TExStringGridPrivate& d = *this;
    const TDragDropSettings& s = *d.DragDropSettings;
    const bool moved = std::abs(X - d.Clickposx) > 3 || std::abs(Y - d.Clickposy) > 3;
    if (!d.FHeld.holds(hpDragSource) || ACol < 0 || ARow < 0 || !(Shift & ssLeft) || !moved || !s.OleDropSource ||
        q.GridState() == gsColSizing || d.FMouseSelectMode == TExStringGridPrivate::msResize)
        return;
    d.FHeld.end(hpDragSource);
    // A drag from any part of a merged range is the range's: the cell standing for it (past a
    // hidden base column) and the base's text, not the text stored under a part it covers. A
    // column dragged by a merged header is the one under the pointer, with its own header, as
    // its picture and the move button show it.
    const bool column = ARow < q.FixedRows() && s.OleColumnDragDrop;
    const TShownRange range = shownRange(TShownCol(ACol), TShownRow(ARow));
    const int realCol = real(column ? TShownCol(ACol) : range.Left).Value, row = column ? ARow : range.Top.Value;
    const QString text = q.Cells(column ? realCol : range.BaseCol.Value, row);
    bool allow = !(s.OleColumnsOnly && ARow >= q.FixedRows());
    q.OnOleDrag(&q, row, realCol, text, allow);
    // A box the handlers open takes the mouse: the press is over, and neither a drag nor a
    // range selection goes on without the button that would carry it.
    if (d.FHeld.holds(hpCancelled)) return;
    if (!allow) {
        // The press turns into a range selection.
        if (q.GridState() == gsNormal) q.SetGridState(gsSelecting);
        return;
    }
    auto source = std::make_shared<TGridDropSource>(q);
    q.OnOleDragStart(&q, row, realCol);
    q.DoStartBlockFocus();
    // However the drag ends, a handler's exception in its loop too, the grid comes out of it:
    // the marks and pictures gone, the press over, this grid's own column no longer dragged.
    const std::shared_ptr<TGridDropTarget> ownTarget = d.FGridDropTarget;
    const AtScopeEnd dragEnds{[&] {
        // A merged range's rich text offered by this drag is no later paste's or drop's.
        NoteOfferedRichText(TOfferedBy::Drag, {}, {}, false);
        if (ownTarget) ownTarget->SetOwnColumnDrag(-1);
        if (column && d.MoveButton) d.MoveButton->Hide();
        if (column) {
            d.ArwU->Hide();
            d.ArwD->Hide();
        }
        // The drag took the button's release: the press ends here, a header pushed as a button
        // comes up unclicked.
        releaseFixedAsButton(-1, -1);
        delete d.FOleMoveForm;
        d.FOleMoveForm = nullptr;
        d.FHeld.end(hpRangeDrag);
        d.FHeld.end(hpLeftButton);
        q.SetMouseCapture(false);
        if (q.GridState() == gsSelecting) q.SetGridState(gsNormal);
        q.DoEndBlockFocus();
    }};
    if (d.FHeld.holds(hpCancelled)) return;
    if (s.ShowCells && !d.FOleMoveForm) {
        TGridRect area = q.Selection();
        if (s.OleColumnDragDrop) {
            area = {ACol, q.TopRow(), ACol, std::min(q.RowCount() - 1, q.TopRow() + q.VisibleRowCount())};
        } else {
            area.Top = std::max(area.Top, q.TopRow());
            area.Bottom = std::min(area.Bottom, q.TopRow() + q.VisibleRowCount());
            area.Left = std::max(area.Left, q.LeftCol());
            area.Right = std::min(area.Right, q.LeftCol() + q.VisibleColCount());
        }
        const bool hidden = q.SelectionHidden();
        if (!hidden) q.HideSelection();
        d.FOleMoveForm = q.SelectionToForm(area);
        if (!hidden) q.UnHideSelection();
        const TPoint at = Mouse.CursorPos();
        const int width = d.FOleMoveForm->Width();
        d.FOleMoveForm->SetBounds(DragPictureLeft(q, at.X, width, at.X + 4), at.Y + 4, width, d.FOleMoveForm->Height());
        d.FOleMoveForm->Show();
    }
    gridDragStarts();
    uint32_t effect = DROPEFFECT_NONE;
    const uint32_t okEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    if (column) {
        if (!s.ShowCells) {
            setMoveButton(q.Cells(realCol, 0), q.ColWidths(ACol), q.RowHeights(0));
            const TPoint at = Mouse.CursorPos();
            d.MoveButton->SetBounds(at.X, at.Y - d.MoveButton->Height(), d.MoveButton->Width(), d.MoveButton->Height());
            d.MoveButton->Show();
        }
        if (ownTarget) ownTarget->SetOwnColumnDrag(realCol);
        const HRESULT result = BeginColumnDrag(source, realCol, okEffects, effect);
        if (ownTarget) ownTarget->SetOwnColumnDrag(-1);
        if (result != DRAGDROP_S_CANCEL) q.OnOleDragStop(&q, int(effect));
    } else {
        d.FDropSelection = q.Selection();
        std::unique_ptr<TMemoryStream> cells;
        if (d.Navigation->AllowFmtClipboard) {
            cells = std::make_unique<TMemoryStream>();
            const TGridRect r = q.Selection();
            d.saveCellBlock(TShownCol(r.Left), TShownCol(r.Right), TShownRow(r.Top), TShownRow(r.Bottom), *cells);
        }
        if (d.FGridDropTarget) d.FGridDropTarget->ForgetLanding();
        const QString dragged = q.SelectedText();
        NoteOfferedRichText(TOfferedBy::Drag, text, dragged, dragsOneRange(d));
        // Rich text goes along only where it stands for all that is dragged, as a copy offers it:
        // beside several cells' text, a drop would take the one cell alone.
        const bool rich = TakesRichText(text, dragged, TOfferedBy::Drag);
        const HRESULT result = BeginTextDrag(source, dragged, rich ? text : QString(), cells.get(), okEffects, effect);
        if (result != DRAGDROP_S_CANCEL) {
            if (effect == DROPEFFECT_MOVE && !s.OleCopyAlways) {
                const TGridRect& from = d.FDropSelection;
                // Set when the drop landed in this grid.
                const std::optional<TGridRect> landing = d.FGridDropTarget ? d.FGridDropTarget->Landing() : std::nullopt;
                // The text carries the rows picked one by one, a cell block the selection only:
                // what went is what the source loses.
                const bool disjunct = d.MouseActions->DisjunctRowSelect() && !cells;
                // The rows' cells over the columns the text took: a hidden column keeps its cells.
                const bool entire = (q.Options() & goRowSelect) && s.OleEntireRows && !cells;
                const TShownCol left(entire ? 0 : std::min(from.Left, from.Right));
                const TShownCol right(entire ? q.ColCount() - 1 : std::max(from.Left, from.Right));
                if (s.OleRemoveRows && (q.Options() & goRowSelect)) {
                    const bool newRows = d.FGridDropTarget && d.FGridDropTarget->LandedInNewRows();
                    const int above = takeOutMovedRows(d, disjunct, left, right, from, landing, newRows);
                    // The rows the drop wrote moved up by those taken out above them: the
                    // selection it left on them goes along.
                    if (above > 0) q.SetSelection({landing->Left, landing->Top - above, landing->Right, landing->Bottom - above});
                } else if (disjunct) {
                    for (TShownRow row(q.FixedRows()); row.Value < q.RowCount(); ++row)
                        if (rowSelectedShown(row)) clearMovedCells(d, left, right, row, row, landing);
                } else {
                    clearMovedCells(d, TShownCol(from.Left), TShownCol(from.Right), TShownRow(from.Top), TShownRow(from.Bottom), landing);
                }
            }
            q.OnOleDragStop(&q, int(effect));
        }
    }
}
