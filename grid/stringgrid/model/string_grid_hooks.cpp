// The default bodies of the grid's virtual operations: the event each one relays, or the least
// answer until the piece of the grid that does the work overrides or fills it.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

// Compares exact type identity, so a class derived from TExStringGrid does not count as the grid's
// own class.
bool TExStringGridPrivate::isOwnClass() const { return typeid(q) == typeid(TExStringGrid); }

void TExStringGrid::DoClickSort(int ACol) { OnClickSort(this, ACol); }

QString TExStringGrid::GetCurrentCell() {
    // The current cell is first resolved to the base cell of its merged range, so reading from any
    // cell inside a merge returns the range's text.
    const TExStringGridPrivate::TCellAt b = p->baseCell(p->currentCol(), p->currentRow());
    return p->gridCell(b.Col, b.Row);
}

void TExStringGrid::SetCurrentCell(const QString& Value) {
    // Writes to the base cell of the current cell's range, matching what GetCurrentCell reads.
    const TExStringGridPrivate::TCellAt b = p->baseCell(p->currentCol(), p->currentRow());
    p->setCellEx(b.Col, b.Row, Value);
}

QString TExStringGrid::GetCurrentCellEx() {
    const TExStringGridPrivate::TCellAt b = p->baseCell(p->currentCol(), p->currentRow());
    return p->cellEx(b.Col, b.Row);
}

// Through the edit-text write: an editor that holds the cell's text unchanged writes nothing back.
void TExStringGrid::SetCurrentEditText(const QString& Value) { SetEditText(Col(), Row(), Value); }

void TExStringGrid::DoPrintGetPageNum(int PageNum, int PageColNum, QString& PageNumString) {
    OnPrintGetPageNum(this, PageNum, PageColNum, PageNumString);
}

// Both events fire, but the second one receives the row before the column.
void TExStringGrid::DoGetEditorProp(int ACol, int ARow, TEditLink* AEditLink) {
    OnGetEditorProp(this, ACol, ARow, AEditLink);
    OnGetEditorPropInt(this, ARow, ACol);
}

void TExStringGrid::DoCheckBoxClick(int ACol, int ARow, bool State) { OnCheckBoxClick(this, ACol, ARow, State); }

void TExStringGrid::DoFixedEdit(int ACol, int ARow, TGridFixedCellEditor& AEditor, TStringList* Values) {
    OnFixedEdit(this, ACol, ARow, AEditor, Values);
}

void TExStringGrid::DoSelectionChanged(int ALeft, int ATop, int ARight, int ABottom) {
    // These looks paint the selection's frame apart from the cells.
    if (Look == glVista || Look == glWin7 || Look == glOffice2007) InvalidateGridRect(Selection());
    p->FSelChange = true;
    OnSelectionChanged(this, ALeft, ATop, ARight, ABottom);
}

void TExStringGrid::DoFilterDone() { OnFilterDone(this); }
void TExStringGrid::UpdateColumnSize(int ACol, int& AWidth) { OnUpdateColumnSize(this, ACol, AWidth); }
// Uses the same event as UpdateColumnSize, so one handler serves both manual and automatic sizing.
void TExStringGrid::UpdateAutoColumnSize(int ACol, int& AWidth) { OnUpdateColumnSize(this, ACol, AWidth); }
void TExStringGrid::DoEllipsClick(int ACol, int ARow, QString& S) { OnEllipsClick(this, ACol, ARow, S); }
// No calculation happens here; the cell's text comes back as GetCellEx gives it.
QString TExStringGrid::GetCalculatedCell(int ACol, int ARow) { return GetCellEx(ACol, ARow); }


// The handler receives the row before the column.
void TExStringGrid::DoCanEditCell(int ACol, int ARow, bool& CanEdit) { OnCanEditCell(this, ARow, ACol, CanEdit); }

void TExStringGrid::DoSearchFooterAction(const QString& Value, int ACol, int ARow, TSearchAction SearchAction) {
    OnSearchFooterAction(this, Value, ACol, ARow, SearchAction);
}

void TExStringGrid::DoButtonClick(int ACol, int ARow) { OnButtonClick(this, ACol, ARow); }
void TExStringGrid::DoExpandClick(int ACol, int ARow, bool Expanded) {
    OnExpandClick(this, ACol, ARow, Expanded);
    // The event fires before the height changes, so a handler still sees the old row height; the
    // new height comes from expandHeight for the real column of the clicked cell.
    SetRowHeights(ARow, p->expandHeight(p->real(TShownCol(ACol)), TShownRow(ARow), Expanded));
}
void TExStringGrid::DoComboCloseUp(int ARow, int ACol) { OnComboCloseUp(this, ARow, ACol); }
void TExStringGrid::DoComboDropDown(int ARow, int ACol) { OnComboDropDown(this, ARow, ACol); }

void TExStringGrid::GetCellCursor(int ACol, int ARow, int X, int Y) {
    // Without a handler, the cursor is left untouched.
    if (!OnGetCellCursor) return;
    // The handler starts from the grid's present cursor, so a handler that changes nothing keeps
    // it.
    TCursor cursor = Cursor();
    OnGetCellCursor(this, ACol, ARow, X, Y, cursor);
    p->SetGridCursor(cursor);
}


void TExStringGrid::GetCellPrintColor(int ACol, int ARow, TGridDrawState AState, TBrush& ABrush, TFont& AFont) {
    OnGetCellPrintColor(this, ARow, ACol, AState, ABrush, AFont);
}

void TExStringGrid::GetCellPrintBorder(int ACol, int ARow, TPen& APen, TCellBorders& Borders) {
    OnGetCellPrintBorder(this, ARow, ACol, APen, Borders);
}

void TExStringGrid::GetColumnFormat(int ACol, TSortStyle& AStyle, QString& aPrefix, QString& aSuffix) {
    OnGetFormat(this, ACol, AStyle, aPrefix, aSuffix);
}

void TExStringGrid::QueryEditorType(int ACol, int ARow, TEditorType& AEditor) { OnGetEditorType(this, ACol, ARow, AEditor); }
void TExStringGrid::GetCellEditor(int ACol, int ARow, TEditorType& AEditor) { OnGetEditorType(this, ACol, ARow, AEditor); }

void TExStringGrid::IsPasswordCell(int ACol, int ARow, bool& IsPassword) { OnIsPasswordCell(this, ARow, ACol, IsPassword); }
void TExStringGrid::DoCanAddRow(bool& Allow) { OnCanAddRow(this, Allow); }
void TExStringGrid::DoCanInsertRow(int ARow, bool& Allow) { OnCanInsertRow(this, ARow, Allow); }
void TExStringGrid::AppendRow() { SetRowCount(RowCount() + 1); }
bool TExStringGrid::MouseActionsIsDesigning(TObject*) { return false; }
void TExStringGrid::MouseActionsInvalidate(TObject*) { TBaseGrid::Invalidate(); }
// Clears only goEditing and keeps every other option bit.
void TExStringGrid::MouseActionsDisableEdit(TObject*) { SetOptions(Options() & ~goEditing); }
// Moves to the first row below the fixed rows.
void TExStringGrid::WrapToFirstRow() { SetRow(FixedRows()); }
bool TExStringGrid::AllowFormattedPaste() { return p->Navigation->AllowFmtClipboard; }
void TExStringGrid::DoCheckBoxChange(int ACol, int ARow, bool State) { OnCheckBoxChange(this, ACol, ARow, State); }

bool TExStringGrid::DoRatingChange(int ACol, int ARow, double& NewRate) {
    // The rating change is allowed unless the handler vetoes it; the handler may also alter
    // NewRate.
    bool allow = true;
    OnRatingChange(this, ACol, ARow, NewRate, allow);
    return allow;
}

void TExStringGrid::DoCellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow) {
    // Only the axis that changes is relayed; all three events share Allow, so each later handler
    // receives it as the earlier one left it.
    if (OldRow != NewRow) OnRowChanging(this, OldRow, NewRow, Allow);
    if (OldCol != NewCol) OnColChanging(this, OldCol, NewCol, Allow);
    // An advance moving the current cell has asked OnCellChanging itself; the current cell
    // asked again is no change.
    const bool changes = OldRow != NewRow || OldCol != NewCol;
    if (changes && !p->FDisableChange) OnCellChanging(this, OldRow, OldCol, NewRow, NewCol, Allow);
}

void TExStringGrid::DoScrollCell(int ACol, int ARow, int ScrollPosition, int ScrollMin, int ScrollMax) {
    OnScrollCell(this, ACol, ARow, ScrollPosition, ScrollMin, ScrollMax);
}

bool TExStringGrid::CanShowFixedDropDown(int ACol) {
    // Shows the drop-down unless the handler says otherwise.
    bool canShow = true;
    OnCanShowFixedDropDown(this, ACol, canShow);
    return canShow;
}

void TExStringGrid::DoStartBlockFocus() { FOnStartBlockFocus(this); }
void TExStringGrid::DoEndBlockFocus() { FOnEndBlockFocus(this); }
TImageList* TExStringGrid::GetGridImages() { return p->GridImages; }



// Counts the unhidden columns among the last FixedRightCols real columns; e.g. 10 columns in all,
// 3 fixed right and column 8 hidden: it scans 7, 8 and 9 and gives 2. The max with 0 keeps the
// start valid when FixedRightCols exceeds the total.
int VisibleFixedRightCols(const TExStringGrid& Grid) {
    const int total = Grid.TotalColCount();
    int shown = 0;
    for (int real = std::max(0, total - Grid.FixedRightCols()); real < total; ++real)
        if (!Grid.IsHiddenColumn(real)) ++shown;
    return shown;
}

bool TExStringGrid::IsFixed(int ACol, int ARow) {
    // Footer rows and shown right fixed columns count as fixed before any other test; e.g.
    // RowCount 20 with one fixed footer makes row 19 fixed whatever its column.
    if (ARow >= RowCount() - p->FFixedFooters || ACol >= ColCount() - VisibleFixedRightCols(*this)) return true;
    // Negative indexes are never fixed cells, apart from those already caught as footer or right
    // fixed.
    if (ACol < 0 || ARow < 0) return false;
    // Fixed rows and columns, the kept header, and what OnIsFixedCell says of the base cell.
    const TExStringGridPrivate::TShownRange range = p->shownRange(TShownCol(ACol), TShownRow(ARow));
    return p->fixedCell(range.Left, range.Top);
}


void TExStringGrid::ChangeScale(int M, int D) {
    // Skips a ratio of 1 and a zero divisor; MouseActionsIsDesigning returns false here, so only
    // an override can block scaling while designing.
    if (M == D || D == 0 || MouseActionsIsDesigning(this)) return;
    for (TFont* font : {&FixedFont(), &ActiveCellFont()})
        font->SetSize(static_cast<int>(std::lround(static_cast<double>(font->Size()) * M / D)));
}
