// The floating footer's settings and what they change in the grid.
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

void TFloatingFooter::Assign(const TFloatingFooter& Source) {
    CalculateHiddenRows = Source.CalculateHiddenRows;
    Color = Source.Color;
    Column = Source.Column;
    CustomTemplate = Source.CustomTemplate;
    FooterStyle = Source.FooterStyle;
    SetVisible(Source.Visible);
    SetShowHint(Source.ShowHint);
}

void TFloatingFooter::SetHeight(int Value) {
    Height = Value;
    if (Value <= 0 || !Visible) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FOwner);
    p.refreshFooterPanel();
    p.keepEditClearOfStrip();
}

void TFloatingFooter::SetVisible(bool Value) {
    Visible = Value;
    TExStringGridPrivate::of(*FOwner).FloatingFooterChanged();
}

void TFloatingFooter::SetColor(TColor Value) {
    Color = Value;
    Invalidate();
}

void TFloatingFooter::SetFooterStyle(TFooterStyle Value) {
    FooterStyle = Value;
    TExStringGridPrivate::of(*FOwner).FloatingFooterChanged();
}

void TFloatingFooter::SetColumn(int Value) {
    Column = Value;
    Invalidate();
}

void TFloatingFooter::SetCustomTemplate(const QString& Value) {
    CustomTemplate = Value;
    Invalidate();
}

void TFloatingFooter::SetShowHint(bool Value) {
    ShowHint = Value;
    FOwner->FooterPanel().ShowHint = Value;
}

void TFloatingFooter::SetBorderColor(TColor Value) {
    if (Value == BorderColor) return;
    BorderColor = Value;
    Invalidate();
}

TColumnCalcType TFloatingFooter::GetColumnCalc(int c) const {
    const int last = FOwner->RowCount() - 1;
    return FOwner->HasCellProperties(c, last) ? FOwner->GetCellProperties(c, last)->CalcType() : acNONE;
}

void TFloatingFooter::SetColumnCalc(int c, TColumnCalcType Value) {
    FOwner->GetCellProperties(c, FOwner->RowCount() - 1)->SetCalcType(Value);
    FOwner->ColumnChanged(c);
}

void TFloatingFooter::Invalidate() { FOwner->FooterPanel().Invalidate(); }

TFooterPanel& TExStringGrid::FooterPanel() {
    if (!p->FFooterPanel) {
        p->FFooterPanel = new TFooterPanel(this);
        p->FFooterPanel->SetParent(this);
        p->FFooterPanel->SetBounds(0, Height(), Width(), 0);
        p->FFooterPanel->SetVisible(false);
    }
    return *p->FFooterPanel;
}

TCanvas& TExStringGrid::FooterCanvas() { return FooterPanel().Canvas(); }

void TExStringGrid::UpdateFooter() {
    if (p->FFooterPanel) p->FFooterPanel->Invalidate();
}

void TExStringGrid::InvalidateStoredCell(int ACol, int ARow) {
    TBaseGrid::InvalidateStoredCell(ACol, ARow);
    // Typing, pasting, filling, clearing and the plain text setter all write through here: the
    // strip shows the footer row, or a preview of the current row.
    if (p && p->FloatingFooter && p->stripShowsRow(ARow)) UpdateFooter();
}

void TExStringGrid::LastRowChanged() {
    TBaseGrid::LastRowChanged();
    UpdateFooter();
}

void TExStringGrid::RepaintRowElsewhere(int ARow) {
    if (p && p->FloatingFooter && p->stripShowsRow(ARow)) UpdateFooter();
}

bool TExStringGridPrivate::footerRowShown() const {
    return FloatingFooter->Visible && FloatingFooter->FooterStyle == fsFixedLastRow;
}

bool TExStringGridPrivate::isFooterRow(int ARow) const { return footerRowShown() && ARow == q.RowCount() - 1; }

bool TExStringGridPrivate::previewShown() const {
    const TFooterStyle style = FloatingFooter->FooterStyle;
    return FloatingFooter->Visible && (style == fsColumnPreview || style == fsCustomPreview);
}

bool TExStringGridPrivate::stripShowsRow(int ARow) const {
    if (!previewShown()) return isFooterRow(ARow);
    const int current = q.Row();
    if (ARow >= current || q.FMergeCount <= 0) return ARow == current;
    // A range merged down over the current row shows its base's text and looks there.
    for (int c = 0; c < q.TotalColCount(); ++c)
        if (q.BaseCell(c, current).Y == ARow) return true;
    return false;
}

void TExStringGridPrivate::FloatingFooterChanged() {
    const TFloatingFooter& footer = *FloatingFooter;
    const bool lastRow = footerRowShown();
    q.SetFixedFooters(lastRow ? 1 : 0);
    q.FHideLastRow = lastRow;
    placeFooterPanel();
    TFooterPanel& panel = q.FooterPanel();
    panel.SetVisible(footer.Visible);
    panel.Invalidate();
    q.Invalidate();
    leaveFooterRow();
    keepEditClearOfStrip();
    // Cells changed while the footer row was not shown were not calculated.
    q.CalcFooter(-1);
}

void TExStringGridPrivate::leaveFooterRow() {
    if (!isFooterRow(q.Row())) return;
    q.HideInplaceEdit();
    // Re-selecting the footer row is refused before it validates: the put-away edit is validated
    // here. Refused, it leaves the old text; either way nothing waits to validate a later cell's
    // text as the footer's.
    if (Editing.AwaitsValidation) validateControlEdit();
    Editing.AwaitsValidation = false;
    if (q.RowCount() - 2 >= q.FixedRows()) q.FocusCell(q.Col(), q.RowCount() - 2);
}

void TExStringGridPrivate::refreshFooterPanel() {
    if (!FFooterPanel) return;
    placeFooterPanel();
    FFooterPanel->Invalidate();
}

void TExStringGridPrivate::placeFooterPanel() {
    const TFloatingFooter& footer = *FloatingFooter;
    const int height = footer.Visible ? std::max(footer.Height - 1, 0) : 0;
    // Under the cells, over a shown search panel: mirrored, right of the vertical bar that stands
    // at the left.
    const TRect client = q.ShownRect(q.ClientRect());
    const int bottom = client.Bottom - q.DockedBottomHeight();
    q.FooterPanel().SetBounds(client.Left, bottom - height, client.Width(), height);
}
