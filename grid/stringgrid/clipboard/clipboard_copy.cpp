// The copying side of the grid's clipboard: the text of a cell range, the formats put on the
// clipboard with it, cutting, and the HTML copy.
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_undo.h"
#include "grid/foundation/html_export.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/one_merged_range.h"
#include "grid/stringgrid/clipboard/shown_text_column.h"
#include "grid/stringgrid/data/shown_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/picked_rows_clearing.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/rich_edit.h"
#include "platform/core/stream.h"
#include "platform/system/clipboard.h"

#include <algorithm>
#include <vector>

namespace {

// The rows and columns a copy of a rectangle takes: all of them, or with Disjunct only the rows
// (or the columns) picked one by one.
class TTakenCells {
public:
    TTakenCells(TExStringGridPrivate& Grid, bool Disjunct) : d(Grid) {
        const TMouseActions& mouse = *d.MouseActions;
        rowsOnly = Disjunct && mouse.DisjunctRowSelect() && !mouse.DisjunctColSelect();
        colsOnly = Disjunct && mouse.DisjunctColSelect();
    }
    bool row(TShownRow ARow) const { return !rowsOnly || d.rowSelectedShown(ARow); }
    bool col(TShownCol ACol) const { return !colsOnly || d.colSelected(ACol); }

private:
    TExStringGridPrivate& d;
    bool rowsOnly = false, colsOnly = false;
};

}  // namespace

QString TExStringGrid::GetRectAsText(TRect Rect, bool Disjunct) {
    p->FClipTopLeft = {Rect.Left, Rect.Top};
    const TTakenCells taken(*p, Disjunct);
    QString text;
    ExportNotification(esExportStart, -1);
    for (TShownRow r(Rect.Top); r.Value <= Rect.Bottom; ++r) {
        ExportNotification(esExportNextRow, r.Value);
        if (!taken.row(r)) continue;
        bool first = true;
        for (TShownCol c(Rect.Left); c.Value <= Rect.Right; ++c) {
            if (!taken.col(c)) continue;
            if (!first) text += u'\t';
            first = false;
            const int rc = ShownTextColumn(*p, c, r).Value;
            QString t = SaveCell(rc, r.Value);
            if (t.startsWith(QLatin1String("|\\"))) t = DecodeWideText(t);
            if (!p->Navigation->CopyHTMLTagsToClipboard && t.contains(QLatin1String("</"))) t = StrippedCells(rc, r.Value);
            else if (t.contains(QLatin1String("{\\"))) {
                CellToRich(rc, r.Value, *RichEdit());
                t = RichEdit()->Text();
            }
            CellToTextField(t, ExcelClipboardFormat, Multilinecells);
            text += t;
        }
        if (Rect.Bottom > Rect.Top) text += QLatin1String("\r\n");
    }
    ExportNotification(esExportDone, -1);
    return text;
}

void TExStringGrid::CopyRectToClipboard(TRect Rect, bool Disjunct) {
    const QString text = GetRectAsText(Rect, Disjunct);
    std::vector<TClipboardFormat> formats;
    QString copiedRtf;
    if (p->Navigation->AllowRTFClipboard) {
        // The first cell the text took: with rows or columns picked one by one, the rectangle's
        // corner may be none of them, and its rich text would paste in place of what was copied.
        const TTakenCells taken(*p, Disjunct);
        TShownRow top(Rect.Top);
        TShownCol left(Rect.Left);
        while (top.Value <= Rect.Bottom && !taken.row(top)) ++top;
        while (left.Value <= Rect.Right && !taken.col(left)) ++left;
        if (top.Value <= Rect.Bottom && left.Value <= Rect.Right) {
            const QString rtf = p->cellEx(p->real(left), top);
            if (rtf.contains(QLatin1String("{\\"))) {
                formats.emplace_back(RichTextClipboardFormat, RichTextClipboardData(rtf));
                copiedRtf = rtf;
            }
        }
    }
    // A merged range's words stand in every cell it covers; its rich text is all of them.
    NoteOfferedRichText(TOfferedBy::Copy, copiedRtf, text,
                        !Disjunct && IsOneMergedRange(*p, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
    // Other programs of the desktop prefer rich text to the text: they get it only where a paste
    // here would take it, not beside the text of several cells it is one of.
    if (!copiedRtf.isEmpty() && TakesRichText(copiedRtf, text, TOfferedBy::Copy))
        formats.emplace_back(DesktopRichTextMimeType, copiedRtf.toUtf8());
    if (p->Navigation->AllowFmtClipboard) {
        TMemoryStream block;
        p->saveCellBlock(TShownCol(Rect.Left), TShownCol(Rect.Right), TShownRow(Rect.Top), TShownRow(Rect.Bottom), block);
        formats.emplace_back(GridClipboardFormat(), block.Memory());
    }
    Clipboard().SetContent(text, formats);
    p->FClipLastOp = coCopy;
}

namespace {
// The copy takes the selection's cells, not the rows or columns picked one by one; a selection
// the program hid outside the cells holds none, and the clipboard keeps what it held.
bool selectionHoldsNoCell(TExStringGrid& Grid, const TExStringGridPrivate& d) {
    const TMouseActions& mouse = *d.MouseActions;
    if ((mouse.DisjunctRowSelect() || mouse.DisjunctColSelect()) && !d.Navigation->AllowFmtClipboard) return false;
    const TGridRect s = Grid.Selection();
    return s.Left >= Grid.ColCount() || s.Top >= Grid.RowCount();
}
}  // namespace

void TExStringGrid::CopySelectionToClipboard() {
    if (selectionHoldsNoCell(*this, *p)) return;
    ExtendSelectionToMergedCells();
    const TMouseActions& mouse = *p->MouseActions;
    const bool formatted = p->Navigation->AllowFmtClipboard;
    if (mouse.DisjunctRowSelect() && !formatted)
        CopyRectToClipboard(TRect{FixedCols(), SaveStartRow(), ColCount() - 1 - VisibleFixedRightCols(*this), SaveEndRow()}, true);
    else if (mouse.DisjunctColSelect() && !formatted)
        CopyRectToClipboard(TRect{SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}, true);
    else {
        const TGridRect s = Selection();
        CopyRectToClipboard(TRect{s.Left, s.Top, s.Right, s.Bottom}, false);
    }
}

void TExStringGrid::CopyToClipBoard() {
    CopyRectToClipboard(TRect{SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}, false);
}

namespace {
// A cut empties what it may edit (anything with AllowClipboardAlways), but not a covered cell
// whose range's base lies outside the cut: the copy did not take the range's text.
bool cutEmpties(TExStringGridPrivate& d, TShownCol ACol, TShownRow ARow, const TGridRect& Cut) {
    if (!d.Navigation->AllowClipboardAlways && !d.editable(ACol, ARow)) return false;
    if (!d.isMergedNonBaseCell(d.real(ACol), ARow)) return true;
    const TExStringGridPrivate::TShownRange range = d.shownRange(ACol, ARow);
    return range.Left.Value >= Cut.Left && range.Top.Value >= Cut.Top;
}
}  // namespace

void TExStringGrid::CutToClipboard() {
    CopyToClipBoard();
    p->FClipLastOp = coCut;
    const TGridRect cut{SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()};
    for (TShownRow r(cut.Top); r.Value <= cut.Bottom; ++r) {
        for (TShownCol c(cut.Left); c.Value <= cut.Right; ++c)
            if (cutEmpties(*p, c, r, cut)) p->setCellEx(p->real(c), r, QString());
        if (p->ShowModified->Enabled) p->markModified(r);
    }
}

void TExStringGrid::CutSelectionToClipboard() {
    if (selectionHoldsNoCell(*this, *p)) return;
    CopySelectionToClipboard();
    // The copy grew the selection over the merged cells at its corners: what it took goes.
    const TGridRect s = Selection();
    p->FClipLastOp = coCut;
    const TMouseActions& mouse = *p->MouseActions;
    const bool modified = p->ShowModified->Enabled;
    // What the copy took is emptied: with the cell block, the selection and not the rows or
    // columns picked one by one.
    const bool formatted = p->Navigation->AllowFmtClipboard;
    if (mouse.DisjunctRowSelect() && !formatted) {
        // The rows the copy took: a footer it left out keeps its text.
        ClearPickedRows(*this, modified, SaveStartRow(), SaveEndRow());
    } else if (mouse.DisjunctColSelect() && !formatted) {
        // The rows and columns the copy took: a header, footer or fixed column it left out keeps
        // its text.
        for (TShownCol c(SaveStartCol()); c.Value <= SaveEndCol(); ++c)
            if (p->colSelected(c)) p->clearShownRect(c, c, TShownRow(SaveStartRow()), TShownRow(SaveEndRow()));
    } else {
        TExGridUndoRedo* undo = UndoRedo();
        std::vector<std::pair<TRealCol, TShownRow>> covered;
        if (undo) undo->StartSequence();
        for (TShownRow r(s.Top); r.Value <= s.Bottom; ++r) {
            for (TShownCol c(s.Left); c.Value <= s.Right; ++c) {
                if (!cutEmpties(*p, c, r, s)) continue;
                const TRealCol rc = p->real(c);
                if (undo) undo->RegisterChange(rc.Value, r.Value, p->cellEx(rc, r), QString());
                p->setCellEx(rc, r, QString());
                if (formatted && p->isMergedNonBaseCell(rc, r)) covered.push_back({rc, r});
            }
            if (modified) p->markModified(r);
        }
        if (undo) undo->StopSequence();
        if (formatted) FreeShownRecords(*this, TShownCol(s.Left), TShownCol(s.Right), TShownRow(s.Top), TShownRow(s.Bottom));
        // A covered cell whose range went with the cell block would show its own text again.
        for (const auto& [c, r] : covered)
            if (!IsMergedCell(c.Value, r.Value)) p->setGridCell(c, r, QString());
    }
    // Listeners are told stored columns, as after a paste; a selection hidden outside the cells
    // names none.
    if (s.Left < ColCount() && s.Top < RowCount())
        p->cellsChanged(TShownCol(s.Left), TShownRow(s.Top), TShownCol(s.Right), TShownRow(s.Bottom));
    if (NumHiddenColumns() > 0) Invalidate();
}

void TExStringGrid::CopyToClipBoardAsHTML() {
    QString html = SaveToHTMLString(QString());
    MakeHTMLClipboardText(html);
    Clipboard().SetContent(html, {{CF_HTML_FORMAT, html.toUtf8()}});
}

// Merged ranges are kept by stored column; the selection is shown columns.
void TExStringGrid::ExtendSelectionToMergedCells() {
    const TGridRect s = Selection();
    TGridRect n = s;
    const TRealCol left = p->real(TShownCol(s.Left)), right = p->real(TShownCol(s.Right));
    if (IsMergedCell(left.Value, s.Top)) {
        const TPoint base = BaseCell(left.Value, s.Top);
        n.Left = std::min(n.Left, p->shown(TRealCol(base.X)).Value);
        n.Top = std::min(n.Top, base.Y);
    }
    if (IsMergedCell(right.Value, s.Bottom)) {
        const TPoint base = BaseCell(right.Value, s.Bottom);
        const TPoint span = CellSpan(base.X, base.Y);
        n.Right = std::max(n.Right, p->lastShownUpTo(TRealCol(base.X + span.X)).Value);
        n.Bottom = std::max(n.Bottom, base.Y + span.Y);
    }
    if (n.Left != s.Left || n.Top != s.Top || n.Right != s.Right || n.Bottom != s.Bottom) SetSelection(n);
}

QString TExStringGrid::GetSelectionAsText() {
    const TGridRect s = Selection();
    return GetRectAsText(TRect{s.Left, s.Top, s.Right, s.Bottom}, false);
}
