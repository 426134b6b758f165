/*
 * Copies the grid's settings objects field by field and stores values through setters that notify
 * the grid. Most fields are copied plainly; the filter glyphs go through their setters so OnChange
 * fires, while balloon Enable and the modified-row colour are written directly and fire no event.
 */
#include "grid/stringgrid/model/owned_settings.h"

void TBalloonSettings::Assign(const TBalloonSettings& Source) {
    BackgroundColor = Source.BackgroundColor;
    TextColor = Source.TextColor;
    ReshowDelay = Source.ReshowDelay;
    InitialDelay = Source.InitialDelay;
    AutoHideDelay = Source.AutoHideDelay;
    // Transparency stays; Enable is taken without its event.
    FEnable = Source.FEnable;
}

// Fires OnEnableChange even when the value is unchanged; Assign writes FEnable directly to avoid
// it.
void TBalloonSettings::SetEnable(bool Value) {
    FEnable = Value;
    OnEnableChange(this);
}

void TShowModified::Assign(const TShowModified& Source) {
    // Written straight into FColor, so copying fires no OnChange, unlike SetColor.
    FColor = Source.FColor;
    Enabled = Source.Enabled;
}

// Fires OnChange even when the colour is unchanged.
void TShowModified::SetColor(TColor Value) {
    FColor = Value;
    OnChange(this);
}

void TFilterDropDown::Assign(const TFilterDropDown& Source) {
    Color = Source.Color;
    Font.Assign(Source.Font);
    ColumnWidth = Source.ColumnWidth;
    Width = Source.Width;
    Height = Source.Height;
    // The glyphs go through their setters: the grid repaints its filter buttons.
    SetGlyph(Source.FGlyph);
    // OnChange fires once for each glyph, so twice for each Assign.
    SetGlyphActive(Source.FGlyphActive);
}

void TFilterDropDown::SetGlyph(const TBitmap& Value) {
    FGlyph.Assign(Value);
    OnChange(this);
}

void TFilterDropDown::SetGlyphActive(const TBitmap& Value) {
    FGlyphActive.Assign(Value);
    OnChange(this);
}

// Summary and the line colours and widths stay.
void TGrouping::Assign(const TGrouping& Source) {
    GroupCountFormat = Source.GroupCountFormat;
    HeaderColor = Source.HeaderColor;
    HeaderColorTo = Source.HeaderColorTo;
    HeaderTextColor = Source.HeaderTextColor;
    HeaderUnderline = Source.HeaderUnderline;
    MergeHeader = Source.MergeHeader;
    MergeSummary = Source.MergeSummary;
    ShowGroupCount = Source.ShowGroupCount;
    SummaryColor = Source.SummaryColor;
    SummaryColorTo = Source.SummaryColorTo;
    SummaryTextColor = Source.SummaryTextColor;
    SummaryLine = Source.SummaryLine;
    AutoCheckGroup = Source.AutoCheckGroup;
    AutoSelectGroup = Source.AutoSelectGroup;
}
