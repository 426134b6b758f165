#include "grid/stringgrid/dragdrop/grid_drop_target.h"

#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/pasted_rows.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/input/shown_by_press.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/list_box.h"
#include "platform/controls/mouse.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/core/at_scope_end.h"
#include "platform/core/stream.h"

#include <algorithm>
#include <utility>

namespace {

void showArrow(TArrowWindow* arrow, TPoint at) {
    if (!arrow) return;
    arrow->SetBounds(at.X, at.Y, 11, 11);
    arrow->Show();
}

void hide(TControl* control) {
    if (control) control->Hide();
}

// A drop of these formats writes nothing but a pasted text.
bool onlyTextLands(TDropFormats Formats) {
    const auto has = [Formats](TDropFormat F) { return (Formats & DropFormatBit(F)) != 0; };
    return has(dfText) && !has(dfFile) && !has(dfCol) && !has(dfGridCells) && !has(dfURL) && !(has(dfRTF) && RTFDropEnabled());
}

// A drop of these formats is written as text, not as a cell block or rich text.
bool droppedAsText(TDropFormats Formats) {
    const auto has = [Formats](TDropFormat F) { return (Formats & DropFormatBit(F)) != 0; };
    return has(dfText) && !has(dfGridCells) && !(has(dfRTF) && RTFDropEnabled());
}

}  // namespace

void TGridDropTarget::targetCell(TPoint Pt, bool Column, int& ACol, int& ARow, bool& Append) const {
    TExStringGrid& g = FGrid;
    const TDragDropSettings& s = g.DragDropSettings();
    Append = false;
    g.ScreenToCell(Pt, ACol, ARow);
    if (ARow != -1 || Column || !s.OleEntireRows || !s.OleAppendRows) return;
    // Measured in the left column; a last row out of view has no bottom to drop below.
    const int last = g.RowCount() - 1;
    if (last > g.TopRow() + g.VisibleRowCount() || g.ScreenToClient(Pt).Y < g.CellRect(g.LeftCol(), last).Bottom) return;
    ACol = g.FixedCols();
    ARow = g.RowCount() - 1;
    Append = true;
}

// Near the top the grid scrolls up a row per move, at the last visible row down; sideways at
// most once per timer tick.
void TGridDropTarget::scrollTowards(int ACol, int ARow, TPoint Client) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    if ((ARow == 0 && g.TopRow() > g.FixedRows()) || (Client.Y < 8 && g.FixedRows() == 0 && g.TopRow() > 0))
        g.SetTopRow(g.TopRow() - 1);
    else if (ARow == g.TopRow() + g.VisibleRowCount())
        g.SetTopRow(g.TopRow() + 1);
    if (d.FTimerTicks % 2 != 0) return;
    ++d.FTimerTicks;
    if (ACol == 0 && g.LeftCol() > g.FixedCols()) g.SetLeftCol(g.LeftCol() - 1);
    else if (ACol == g.LeftCol() + g.VisibleColCount()) g.SetLeftCol(g.LeftCol() + 1);
}

HRESULT TGridDropTarget::Drop(IDataObject& DataObj, uint32_t KeyState, TPoint Pt, uint32_t& Effect) {
    ForgetLanding();
    FCutShort = FColumnStays = false;
    const HRESULT result = TASGDropTarget::Drop(DataObj, KeyState, Pt, Effect);
    // Files are only read, and a column moves within its grid: neither leaves its source.
    const TDropFormats kept = DropFormatBit(dfFile) | DropFormatBit(dfCol);
    if (!FLanding && !(DropFormats() & kept)) Effect = DROPEFFECT_NONE;
    // Cells past an edge the grid may not grow over landed nowhere, and a column the grid does not
    // move stays where it is: a move keeps its source whole.
    else if ((FCutShort || FColumnStays) && Effect == DROPEFFECT_MOVE) Effect = DROPEFFECT_COPY;
    return result;
}

void TGridDropTarget::DragMouseMove(TPoint Pt, bool& Allow, TDropFormats DropFormats) {
    TExStringGrid& g = FGrid;
    const bool column = DropFormats & DropFormatBit(dfCol);
    const bool files = DropFormats & DropFormatBit(dfFile);
    const TPoint client = g.ScreenToClient(Pt);
    int ACol = -1, ARow = -1;
    bool append = false;
    targetCell(Pt, column, ACol, ARow, append);
    Allow = ACol >= 0 && ARow >= 0;
    if (Allow && !column) scrollTowards(ACol, ARow, client);
    // A cell block is taken whatever the accept options say, yet, as text, not on the header,
    // nor where the footer's row takes nothing.
    bool refused = false;
    const bool footerRefuses = !column && footerRowRefuses(ARow, DropFormats, append);
    if (!column) {
        refused = (ARow >= 0 && ARow < g.FixedRows() && !onLoneFixedRow(ARow)) || footerRefuses;
        if (refused) Allow = false;
    } else {
        // Past the last column in the unmirrored layout: left of it where the grid is mirrored.
        const TRect last = g.ShownRect(g.CellRect(g.ColCount() - 1, 0));
        if (ACol < 0 && last.Width() > 0 && g.LayoutX(client.X) >= last.Right) {
            ACol = g.ColCount();
            ARow = 0;
            Allow = true;
        } else {
            Allow = Allow && ARow < g.FixedRows() && ACol >= g.FixedCols();
        }
    }
    // Text that would land nowhere is refused: a move would take it from its source for nothing.
    if (onlyTextLands(DropFormats) && !TExStringGridPrivate::of(g).takesPastedText()) Allow = false;
    if (files || ((DropFormats & DropFormatBit(dfGridCells)) && !refused)) Allow = true;
    g.OnOleDragOver(&g, ARow, ACol, Allow);
    // The handler makes no row for what the footer's row refuses.
    if (!files) Allow = Allow && ACol >= 0 && ARow >= 0 && !footerRefuses;
    if (Allow && ACol >= 0 && ARow >= 0) showMarks(ACol, ARow, DropFormats, append);
    else hideMarks();
}

void TGridDropTarget::showMarks(int ACol, int ARow, TDropFormats Formats, bool Append) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    if (Formats & DropFormatBit(dfCol)) {
        // Where the column lands: at the leading edge of the column under the pointer, at its far
        // edge where the grid's own column moves right or past the last column. Taken in the
        // unmirrored layout, they stand at the other side where the grid is mirrored.
        const bool past = ACol >= g.ColCount();
        const int marked = past ? g.ColCount() - 1 : ACol;
        // The column's own edge, between the columns a merged header spans too; the header's
        // top and bottom as painted.
        const TRect r = g.ShownRect(g.CellRect(marked, ARow)), own = g.ShownRect(g.CalcCellRect(marked, ARow));
        const int edge = past || landsAfter(ACol) ? own.Right : own.Left;
        const TPoint topLeft = g.ClientToScreen({g.ShownRect({edge, 0, edge, 0}).Left, r.Top});
        showArrow(d.ArwD, {topLeft.X - 5, topLeft.Y - 8});
        showArrow(d.ArwU, {topLeft.X - 5, topLeft.Y + r.Height()});
        hide(d.ArwL);
        hide(d.ArwR);
        return;
    }
    const int markCol = g.DragDropSettings().OleEntireRows ? g.FixedCols() : ACol;
    // At the row the drop lands in: the top of the merged range it writes into, which may start
    // above the row under the pointer, or above the cell the mark stands beside.
    if (!Append) {
        int landCol = droppedAsText(Formats) ? textColumn(ACol) : ACol;
        toRangeCell(landCol, ARow);
    }
    if (ARow == 0 && g.FixedRowAlways) ARow = std::min(1, g.RowCount() - 1);
    const TRect r = g.CellRect(markCol, ARow), own = g.CalcCellRect(markCol, ARow);
    // Beside the row's first cell, which stands at the right where the grid is mirrored.
    const bool mirrored = g.UseRightToLeftAlignment();
    const TPoint at = g.ClientToScreen({mirrored ? r.Right : r.Left - 10, (Append ? own.Bottom : own.Top) - 5});
    showArrow(mirrored ? d.ArwR : d.ArwL, at);
    hide(mirrored ? d.ArwL : d.ArwR);
    hide(d.ArwD);
    hide(d.ArwU);
}

bool TGridDropTarget::footerRowRefuses(int ARow, TDropFormats Formats, bool Append) const {
    const TNavigation& nav = FGrid.Navigation();
    if (Append || !TExStringGridPrivate::of(FGrid).isFooterRow(ARow) || nav.AllowClipboardRowGrow) return false;
    // Text that puts rows in lands in them, above the footer's row.
    const bool putsRowsIn = FGrid.DragDropSettings().OleInsertRows || nav.ClipboardPasteAction == paInsert;
    return !(droppedAsText(Formats) && putsRowsIn);
}

bool TGridDropTarget::landsAfter(int ACol) const {
    if (!ownColumnMoves()) return false;
    const int from = TExStringGridPrivate::of(FGrid).shown(TRealCol(FOwnColumn)).Value;
    return from >= 0 && ACol > from;
}

bool TGridDropTarget::ownColumnMoves() const { return FOwnColumn >= 0 && FGrid.DragDropSettings().OleColumnReorder; }

void TGridDropTarget::hideMarks() {
    TExStringGridPrivate& d = TExStringGridPrivate::of(FGrid);
    hide(d.ArwD);
    hide(d.ArwU);
    hide(d.ArwL);
    hide(d.ArwR);
}

void TGridDropTarget::DragMouseLeave() { hideMarks(); }

void TGridDropTarget::DropText(TPoint Pt, const QString& Text) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    const TDragDropSettings& s = g.DragDropSettings();
    // The written cells selected bring a hidden selection back.
    const TShownByPress shownByDrop(d);
    int ACol = -1, ARow = -1;
    bool append = false;
    targetCell(Pt, false, ACol, ARow, append);
    // Every line takes a row, an empty one too: rows put in for fewer would let the text
    // write over the rows below.
    const int cols = g.CountTextCells(Text).X;
    int extraRows = std::max(0, PastedTextRows(Text) - 1);
    const bool rowSelect = g.Options() & goRowSelect;
    ACol = textColumn(ACol);
    bool allow = true;
    g.OnOleDrop(&g, ARow, ACol, Text, allow);
    // A place outside the cells takes nothing, whatever the handler said.
    if (allow && ACol >= 0 && ARow >= 0 && editPutAway()) {
        if (!append) toRangeCell(ACol, ARow);
        // Text appended below a lone fixed row goes right under it, as the append itself says.
        if (!append && onLoneFixedRow(ARow)) ARow = 1;
        const TExStringGridPrivate::TPasteStart start = d.pasteStart();
        const TGridRect dragged = d.FDropSelection;
        if (append) {
            // Below the last row, where the mark stood: the last row keeps its cells, with rows
            // put in or not. The floating footer's row stays below the text's rows.
            ARow = g.RowCount() - 1 - (d.footerRowShown() ? 1 : 0);
            g.SetRowCount(g.RowCount() + extraRows + 1);
            ++ARow;
        } else if (s.OleInsertRows) {
            putRowsIn(ARow, extraRows + 1);
        }
        // The row under a lone fixed row is made for the text.
        if (ARow >= g.RowCount()) g.SetRowCount(ARow + 1);
        FNewRows = append || s.OleInsertRows;
        int pastedCols = 0, pastedRows = 0;
        const TPasteRecord record;
        g.PasteText(ACol, ARow, pastedCols, pastedRows, Text);
        if (!record.WroteAny()) {
            // Refused in every cell, or let go over the floating footer's row of a grid that may
            // not grow, the text leaves no row of its own, as a paste does, and the drop is
            // refused. The rows it made start at its first.
            d.takeBackPasteRows(ARow, start);
            d.FDropSelection = dragged;
        } else {
            if (FNewRows) extraRows = takeBackUnwrittenRows(record, ARow, extraRows);
            // Fields the grid kept out, past its edge or on cells it keeps, landed nowhere.
            FCutShort = record.Unwritten() > 0 || ACol + cols > g.ColCount() || ARow + extraRows >= g.RowCount();
            ACol = std::max(ACol, g.FixedCols());
            const int right = rowSelect ? ACol + cols - g.FixedCols() : ACol + cols - 1;
            FLanding = TGridRect{ACol, ARow, std::min(right, g.ColCount() - 1), std::min(ARow + extraRows, g.RowCount() - 1)};
            g.SetSelection(*FLanding);
        }
    }
    hide(d.ArwL);
    hide(d.ArwR);
    hide(d.ArwD);
    hide(d.MoveButton);
    g.OnOleDropped(&g, g.Selection());
}

void TGridDropTarget::putRowsIn(int ARow, int Count) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    // Rows put in above the dragged ones push them down, for their clearing or removal after a
    // move; rows put in among them push their lower part down, so that the rows written there lie
    // inside the range and are spared. The insertion moves the rows' marks itself.
    if (d.FDropSelection.Top >= ARow) d.FDropSelection.Top += Count;
    if (d.FDropSelection.Bottom >= ARow) d.FDropSelection.Bottom += Count;
    const int top = g.TopRow();
    g.InsertRows(ARow, Count, true);
    g.SetTopRow(top > g.FixedRows() ? top + 1 : top);
}

int TGridDropTarget::takeBackUnwrittenRows(const TPasteRecord& Record, int ARow, int ExtraRows) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    int last = ARow;
    for (int r = ARow + 1; r <= ARow + ExtraRows; ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (Record.Wrote(c, r)) last = r;
    const int unwritten = ARow + ExtraRows - last;
    if (unwritten <= 0) return ExtraRows;
    const int top = g.TopRow();
    g.RemoveRows(last + 1, unwritten);
    g.SetTopRow(std::min(top, g.RowCount() - 1));
    // The dragged rows below come back up with them.
    if (d.FDropSelection.Top > last) d.FDropSelection.Top -= unwritten;
    if (d.FDropSelection.Bottom > last) d.FDropSelection.Bottom -= unwritten;
    return last - ARow;
}

bool TGridDropTarget::editPutAway() { return TExStringGridPrivate::of(FGrid).editPutAwayBeforeCellsMove(); }

void TGridDropTarget::toRangeCell(int& ACol, int& ARow) const {
    const TExStringGridPrivate::TShownRange range = TExStringGridPrivate::of(FGrid).shownRange(TShownCol(ACol), TShownRow(ARow));
    ACol = range.Left.Value;
    ARow = range.Top.Value;
}

int TGridDropTarget::textColumn(int ACol) const {
    if (!(FGrid.Options() & goRowSelect)) return ACol;
    return FGrid.DragDropSettings().OleEntireRows ? 0 : FGrid.FixedCols();
}

bool TGridDropTarget::onLoneFixedRow(int ARow) const {
    return ARow == 0 && FGrid.RowCount() == 1 && FGrid.FixedRowAlways;
}

void TGridDropTarget::DropStream(TPoint Pt, TMemoryStream& Stream) {
    TExStringGrid& g = FGrid;
    int ACol = -1, ARow = -1;
    bool append = false;
    targetCell(Pt, false, ACol, ARow, append);
    Stream.SetPosition(0);
    if (ACol >= 0 && ARow >= 0 && editPutAway()) {
        TExStringGridPrivate& d = TExStringGridPrivate::of(g);
        const TCellRecord header = d.checkedCellStream(Stream);
        const int cols = int(header.Int("ColCount")), rows = int(header.Int("RowCount"));
        // The floating footer's row takes none of the block and stays below the rows it grows by.
        const int footer = d.footerRowShown() ? 1 : 0;
        // Below the last row, where the mark stood, the block goes under that row: a move must
        // not take cells from their source for a place that holds none. On a lone fixed row it
        // goes under the row too, as text does, and leaves the captions.
        if (append || onLoneFixedRow(ARow)) {
            ARow = g.RowCount() - footer;
            g.SetRowCount(ARow + rows + footer);
            FNewRows = true;
        } else {
            toRangeCell(ACol, ARow);
        }
        const TNavigation& nav = g.Navigation();
        // On the floating footer's row of a grid that may not grow nothing lands: the drop is
        // refused, and the grid grows no column for it.
        if (!d.pastTheRows(ARow) || nav.AllowClipboardRowGrow) {
            // Near the last column or row the grid grows for the block, as for pasted text: cells
            // landing nowhere would be gone from a move's source too.
            if (nav.AllowClipboardColGrow && ACol + cols > g.ColCount()) g.SetColCount(ACol + cols);
            if (nav.AllowClipboardRowGrow && ARow + rows > g.RowCount() - footer) g.SetRowCount(ARow + rows + footer);
            FCutShort = ACol + cols > g.ColCount() || ARow + rows > g.RowCount() - footer;
            d.loadCellBlock(TShownCol(ACol), TShownRow(ARow), Stream);
            FLanding = TGridRect{ACol, ARow, ACol + cols - 1, ARow + rows - 1};
        }
    }
    hideMarks();
    hide(TExStringGridPrivate::of(g).MoveButton);
    g.OnOleDropped(&g, g.Selection());
}

void TGridDropTarget::DropRTF(TPoint Pt, const QString& RTF) { dropIntoCell(Pt, RTF, FGrid.OnOleDrop, true, false); }

// Cells dragged together come as text, whatever rich text one of them brings along; a table
// comes cell by cell, as a paste of the same rich text and text does.
bool TGridDropTarget::TakesRTF(const QString& RTF, const QString& Text) { return TakesRichText(RTF, Text, TOfferedBy::Drag); }

// A link comes with its text, which the drop wrote first, below the last row too, or in a row put
// in: the link takes the cell the text took. Text that landed nowhere left no row there: the link
// takes one of its own, below the rows or put in, as the text would have.
void TGridDropTarget::DropURL(TPoint Pt, const QString& URL) {
    dropIntoCell(Pt, URL, FGrid.OnOleDropURL, !FLanding, !FLanding && FGrid.DragDropSettings().OleInsertRows);
}

// The cell under the point takes the text unless the event refuses.
template <class Event>
void TGridDropTarget::dropIntoCell(TPoint Pt, const QString& Text, Event& Ask, bool Appends, bool PutsRowIn) {
    TExStringGrid& g = FGrid;
    int ACol = -1, ARow = -1;
    bool append = false;
    targetCell(Pt, false, ACol, ARow, append);
    bool allow = true;
    Ask(&g, ARow, ACol, Text, allow);
    if (allow && ACol >= 0 && ARow >= 0 && editPutAway()) {
        TExStringGridPrivate& d = TExStringGridPrivate::of(g);
        // The floating footer's row takes none of it: the row made for it goes above that row.
        const int footer = d.footerRowShown() ? 1 : 0;
        // Where the mark stood below the last row, or under the kept fixed row (a link's text
        // went there first and made the row), as text goes.
        if (!append) toRangeCell(ACol, ARow);
        if (append) ARow = g.RowCount() - footer - (Appends ? 0 : 1);
        else if (ARow == 0 && g.FixedRows() > 0 && g.FixedRowAlways) ARow = 1;
        if (!append && PutsRowIn && ARow < g.RowCount()) {
            putRowsIn(ARow, 1);
            FNewRows = true;
        }
        // Let go over that row of a grid that may not grow, it finds no row: the drop is refused.
        if (append || !d.isFooterRow(ARow) || g.Navigation().AllowClipboardRowGrow) {
            if (ARow >= g.RowCount() - footer) g.SetRowCount(ARow + 1 + footer);
            d.setCellEx(d.real(TShownCol(ACol)), TShownRow(ARow), Text);
            FLanding = TGridRect{ACol, ARow, ACol, ARow};
        }
    }
    hideMarks();
}

void TGridDropTarget::DropFiles(TPoint Pt, const QStringList& Files) {
    TExStringGrid& g = FGrid;
    hideMarks();
    if (Files.size() != 1) return;
    const QString& name = Files.first();
    int ACol = -1, ARow = -1;
    g.ScreenToCell(Pt, ACol, ARow);
    bool allow = true;
    g.OnOleDropFile(&g, ARow, ACol, name, allow);
    if (!allow) return;
    const QString upper = name.toUpper();
    // The open edit goes into its cell first: left open, it would write its text back over the
    // loaded cell, or into a row the file no longer has.
    auto load = [&](const char* Kind, auto Loader) {
        if (!upper.contains(QLatin1String(Kind))) return;
        bool loads = true;
        g.OnOleDrop(&g, -1, -1, name, loads);
        if (loads && editPutAway()) Loader();
    };
    load(".CSV", [&] { g.LoadFromCSV(name, -1); });
    load(".XLS", [&] { g.LoadFromXLS(name); });
}

void TGridDropTarget::DropCol(TPoint Pt, int Col) {
    TExStringGrid& g = FGrid;
    TExStringGridPrivate& d = TExStringGridPrivate::of(g);
    int target = -1, ARow = -1;
    g.ScreenToCell(Pt, target, ARow);
    if (target < 0) target = g.ColCount();
    hide(d.ArwD);
    hide(d.ArwU);
    hide(d.MoveButton);
    // Moves run as the user's own column moves do.
    auto move = [&](int From, int To) {
        const bool enhanced = g.EnhRowColMove;
        g.EnhRowColMove = true;
        const AtScopeEnd restore{[&] { g.EnhRowColMove = enhanced; }};
        g.MoveColumn(From, To);
    };
    // A column list's note counts for the drag it announced alone: a column dropped from any
    // other drag, or after that drag ended elsewhere, leaves the list's column hidden in the list.
    if (!d.notedColumnListDragRuns()) d.FOleDragCol = -1;
    // A header drag of this grid's own is no column list's, whose drag may have ended elsewhere
    // without a drop here: that list's column stays where it is and the list keeps it.
    const bool own = Col >= 0 && Col == FOwnColumn;
    // Another grid's column, or one of the grid's own that it does not reorder, is only reported.
    FColumnStays = own ? !ownColumnMoves() : d.FOleDragCol == -1;
    if (d.FOleDragCol != -1 && !own) {
        // A hidden column from a column list: it leaves the list and shows at the drop.
        if (d.FOleDragList && d.FOleDragIndex >= 0 && d.FOleDragIndex < d.FOleDragList->Items().size()) {
            QStringList items = d.FOleDragList->Items();
            items.removeAt(d.FOleDragIndex);
            d.FOleDragList->SetItems(items);
        }
        // The list names the column by the grid's recorded column order; columns moved since
        // stand elsewhere.
        const TRealCol dragged(g.ColumnPosition(d.FOleDragCol));
        g.UnHideColumn(dragged.Value);
        const int from = d.shown(dragged).Value;
        if (target >= 0 && target < g.ColCount() && from >= 0 && from != target) move(from, target);
        d.FOleDragCol = -1;
    } else if (own) {
        d.FOleDragCol = -1;
        // Only a column of this grid's own moves: another grid's is left to OnOleDropCol.
        if (ownColumnMoves()) {
            target = std::min(target, g.ColCount() - 1);
            const int from = d.shown(TRealCol(Col)).Value;
            if (from >= 0 && from != target) move(from, target);
        }
    }
    g.OnOleDropCol(&g, ARow, Col, target);
}

// ---- the source

void TGridDropSource::CurrentEffect(uint32_t Effect) {
    if (Effect == DROPEFFECT_COPY || Effect == DROPEFFECT_MOVE) FLastEffect = Effect;
}

void TGridDropSource::QueryDrag() {
    TExStringGridPrivate& d = TExStringGridPrivate::of(FGrid);
    const TPoint at = Mouse.CursorPos();
    if (FGrid.DragDropSettings().ShowCells) {
        if (TForm* picture = d.FOleMoveForm) {
            const int width = picture->Width();
            picture->SetBounds(DragPictureLeft(FGrid, at.X, width, at.X + 4), at.Y + 4, width, picture->Height());
        }
    } else if (d.MoveButton) {
        d.MoveButton->SetBounds(at.X, at.Y - d.MoveButton->Height(), d.MoveButton->Width(), d.MoveButton->Height());
    }
}

void TGridDropSource::DragEnded() {
    TASGDropSource::DragEnded();
    TExStringGridPrivate& d = TExStringGridPrivate::of(FGrid);
    if (FGrid.DragDropSettings().ShowCells) {
        delete d.FOleMoveForm;
        d.FOleMoveForm = nullptr;
    }
}
