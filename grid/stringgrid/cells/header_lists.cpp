// The header texts of row 0 and column 0, and the grid's other lists and fonts set by copy.
#include "grid/foundation/codings.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

// Blanks row 0 across every column, hidden ones included, before showing the new list. A list
// shorter than the old one therefore leaves no old header behind. With no fixed row, nothing is
// written, although the list is still kept.
void TExStringGrid::SetColumnHeaders(const TStringList& Value) {
    p->ColumnHeaders->Assign(Value);
    if (FixedRows() > 0)
        for (int c = 0; c < TotalColCount(); ++c) SetCellEx(c, 0, QString());
    ShowColumnHeaders();
}

void TExStringGrid::ShowColumnHeaders() {
    if (FixedRows() <= 0) return;
    const TStringList& headers = *p->ColumnHeaders;
    // Column headers pass through UnescapeNewlines before they reach the cells; row headers are
    // written as stored. Entries beyond the column count are kept in the list but not shown.
    for (int i = 0; i < headers.Count() && i < TotalColCount(); ++i) SetCellEx(i, 0, UnescapeNewlines(headers.Strings(i)));
}

// The shown columns' headers; a hidden column keeps its own.
void TExStringGrid::ClearColumnHeaders() {
    // Runs whether or not there is a fixed row, so with none it blanks the first shown data row.
    for (TShownCol c(0); c.Value < ColCount(); ++c) p->setCellEx(p->real(c), TShownRow(0), QString());
}

// Unlike SetColumnHeaders, old texts are not blanked first. Rows past the end of a shorter new
// list keep their former headers.
void TExStringGrid::SetRowHeaders(const TStringList& Value) {
    p->RowHeaders->Assign(Value);
    ShowRowHeaders();
}

void TExStringGrid::ShowRowHeaders() {
    if (FixedCols() <= 0) return;
    const TStringList& headers = *p->RowHeaders;
    for (int i = 0; i < headers.Count() && i < RowCount(); ++i) SetCellEx(0, i, headers.Strings(i));
}

void TExStringGrid::ClearRowHeaders() {
    for (int r = 0; r < RowCount(); ++r) SetCellEx(0, r, QString());
}

void TExStringGrid::SetLookupItems(const TStringList& Value) { p->LookupItems->Assign(Value); }

// The font is copied, not kept, so later changes to Value do not reach the grid.
void TExStringGrid::SetFixedFont(const TFont& Value) {
    p->FixedFont->Assign(Value);
    p->repaintWithStrip();
}
