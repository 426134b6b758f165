// What a cell looks like before it is painted, printed or measured: grid defaults, the cell's own
// record, fixed-cell and band colours, the look's gradient, the per-cell hooks and the selection.
#include "grid/foundation/codings.h"
#include "grid/foundation/color_routines.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/selection_color_mix.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

namespace {
// Overwrites the brush and all three gradient colours with the grid's selection colours. The font
// colour changes only when SelectionTextColor is set; clNone keeps the cell's own text colour.
void applySelectionColours(const TExStringGridPrivate& d, TBrush& ABrush, TColor& AColorTo, TColor& AMirrorColor,
                           TColor& AMirrorColorTo, TFont& AFont) {
    ABrush.Color = d.SelectionColor;
    AColorTo = d.SelectionColorTo;
    AMirrorColor = d.SelectionMirrorColor;
    AMirrorColorTo = d.SelectionMirrorColorTo;
    if (d.SelectionTextColor != clNone) AFont.SetColor(d.SelectionTextColor);
}

// Each attribute in a cell record overrides the grid font only when it is set. A colour of clNone,
// a style or size of zero, or an empty name leaves that attribute as it was.
void applyOwnFont(const TCellProperties& props, TFont& AFont) {
    if (props.FontColor() != clNone) AFont.SetColor(props.FontColor());
    if (props.FontStyle() != 0) AFont.SetStyle(props.FontStyle());
    if (props.FontSize() != 0) AFont.SetSize(props.FontSize());
    if (!props.FontName().isEmpty()) AFont.SetName(props.FontName());
}

// Corners may come in any order because min/max is taken on each axis, and bounds are inclusive.
// For example, Left 5 and Right 2 still cover columns 2 to 5.
bool inRect(const TGridRect& r, int c, int row) {
    return c >= std::min(r.Left, r.Right) && c <= std::max(r.Left, r.Right) && row >= std::min(r.Top, r.Bottom) &&
           row <= std::max(r.Top, r.Bottom);
}
}  // namespace

// Builds the look in layers, each overriding the one before: the base font, the cell record, the
// grid colour and bands, the fixed colour, the look's gradient, the print or screen colour hook,
// the gradient hook, the selection modes and the disabled font. Word wrap and alignment come last.
// AState is read and written: gdFixed and gdSelected are added or cleared along the way.
void TExStringGrid::GetVisualProperties(int ACol, int ARow, TGridDrawState& AState, bool Print, bool Select,
                                        bool Remap, TBrush& ABrush, TColor& AColorTo, TColor& AMirrorColor,
                                        TColor& AMirrorColorTo, TFont& AFont, TAlignment& HA, TVAlignment& VA,
                                        bool& WW, TCellGradientDirection& GD) {
    TExStringGridPrivate& d = *p;
    const TMouseActions& mouse = *d.MouseActions;
    // Remap: ACol is a shown column (the painter's), else a stored one (the printer's). Where the
    // cell shows decides what is fixed or selected; its record is kept by the stored column.
    const TShownCol shownCol = Remap ? TShownCol(ACol) : d.shown(TRealCol(ACol));
    const TRealCol realCol = Remap ? d.real(TShownCol(ACol)) : TRealCol(ACol);
    const int SCol = shownCol.Value, RCol = realCol.Value;
    // Print fonts replace the display fonts only when printing with UseDisplayFont off.
    const bool normalCell = SCol >= FixedCols() && ARow >= FixedRows();
    const bool printFonts = Print && !d.PrintSettings->UseDisplayFont;
    if (normalCell) AFont.Assign(printFonts ? d.PrintSettings->Font : Font());
    else AFont.Assign(printFonts ? d.PrintSettings->FixedFont : FixedFont());

    // Row marks are read where the grid keeps them (by stored row when they persist or stand in
    // the row box, else by shown row).
    const int selectIndex = d.rowSelectIndex(TShownRow(ARow));

    // Everything starts at clNone so the test below can tell that no record gave a brush colour.
    ABrush.Color = clNone;
    AColorTo = AMirrorColor = AMirrorColorTo = clNone;
    bool ownColour = false;
    if (HasCellProperties(RCol, ARow)) {
        const TCellProperties& props = *GetCellProperties(RCol, ARow);
        const TCellType type = GetCellType(RCol, ARow);
        ABrush.Color = props.BrushColor();
        // Only plain, rotated or empty cells count as having their own colour. Other cell types
        // still paint their record colour, but the fixed colour and the look gradient can replace
        // it.
        if ((type == ctNone || type == ctRotated || type == ctEmpty) && props.BrushColor() != clNone) ownColour = true;
        applyOwnFont(props, AFont);
        WW = props.WordWrap();
        AColorTo = props.BrushColorTo();
        GD = props.GradientDirection();
    }
    // A selected cell always gets a vertical gradient, whatever its record says; the gradient hook
    // can still change it.
    if (AState & gdSelected) GD = GradientVertical;

    const TBands& bands = *d.Bands;
    // Used only without a record colour. Bands count data rows from the first normal row: with
    // primary 2 and secondary 1 (total 3) and one fixed row, rows 1 and 2 take the primary colour,
    // row 3 the secondary, and row 4 starts over. Fixed edges, including right fixed columns and
    // footers, then take FixedColor.
    if (ABrush.Color == clNone) {
        ABrush.Color = Color();
        const int footerRow = RowCount() - FixedFooters();
        const bool dataCell = SCol >= FixedCols() && SCol < ColCount() - VisibleFixedRightCols(*this) && ARow >= FixedRows() &&
                              ARow < footerRow;
        // The TotalLength check keeps the modulo below away from zero.
        if (bands.Active() && (!Print || bands.Print) && dataCell && bands.TotalLength() > 0)
            ABrush.Color = (ARow - FixedRows()) % bands.TotalLength() < bands.PrimaryLength() ? bands.PrimaryColor()
                                                                                              : bands.SecondaryColor();
        if (SCol < FixedCols() || ARow < FixedRows() || SCol >= ColCount() - VisibleFixedRightCols(*this) || ARow >= footerRow)
            ABrush.Color = FixedColor();
    }

    // FixedCell also covers cells that IsFixed reports inside the normal area. On screen, a fixed
    // cell without its own colour gets FixedColor, the fixed font and gdFixed; printing keeps the
    // print font chosen above.
    const bool FixedCell = IsFixed(SCol, ARow) || !normalCell;
    if (FixedCell && !Print && !ownColour) {
        ABrush.Color = FixedColor();
        AFont.Assign(FixedFont());
        AState |= gdFixed;
    }
    // Any look past glClassic replaces that colour with the look's four gradient colours, both on
    // screen and in print.
    if (FixedCell && !ownColour && Look > glClassic) {
        ABrush.Color = d.DUDGradientFrom;
        AColorTo = d.DUDGradientTo;
        AMirrorColor = d.DUDGradientMirrorFrom;
        AMirrorColorTo = d.DUDGradientMirrorTo;
    }

    // The colour hooks see the stored column and run after all defaults, so they can override
    // everything before them but not the selection below.
    if (Print) GetCellPrintColor(RCol, ARow, AState, ABrush, AFont);
    else GetCellColor(RCol, ARow, AState, ABrush, AFont);

    // The gradient hook takes a TColor by reference, so the brush colour is copied out and written
    // back. Note the hook receives the row before the column.
    TColor brush = ABrush.Color;
    OnGetCellGradient(this, ARow, RCol, brush, AColorTo, AMirrorColor, AMirrorColorTo, GD);
    ABrush.Color = brush;

    // Kept so that disjunct cell mode can give the current, unpicked cell back its unselected
    // look.
    const TColor unselectedBrush = ABrush.Color, unselectedFont = AFont.Color();
    // A fresh disjunct selection held by the mouse shows the cells it covers selected.
    const bool pressing = d.FHeld.holds(TExStringGridPrivate::hpDisjunctSelect);
    const bool interactive = !Print && Select && ShowSelection() && !FixedCell;
    // A marked row shows as unselected when nothing is pressed and the row is unmarked, or when
    // the press is on the current marked row. It also shows unselected during a press on an
    // unmarked row the caller did not pass as selected. Otherwise AState becomes gdSelected alone,
    // which drops gdFixed and any other flags.
    if (normalCell && mouse.DisjunctRowSelect() && interactive) {
        const bool rowSel = p->rowSelected(selectIndex);
        const bool notShown = (!pressing && !rowSel) || (pressing && rowSel && ARow == Row()) ||
                              (pressing && !rowSel && !(AState & gdSelected));
        if (notShown) {
            AState &= ~gdSelected;
        } else {
            AState = gdSelected;
            applySelectionColours(d, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont);
        }
    }
    // Columns are judged by shown index. A marked column shows selected except the current column
    // during a press; an unmarked column shows selected during a press if the caller passed
    // gdSelected.
    if (ARow >= FixedRows() && SCol >= FixedCols() && mouse.DisjunctColSelect() && interactive) {
        const bool colSel = d.colSelected(shownCol);
        if ((colSel && (!pressing || SCol != Col())) || (pressing && !colSel && (AState & gdSelected))) {
            AState = gdSelected;
            applySelectionColours(d, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont);
        }
    }
    const bool noDisjunct = !mouse.DisjunctRowSelect() && !mouse.DisjunctColSelect();
    // Rectangle selection applies only when neither disjunct row nor column mode is on. A cell
    // already selected during a disjunct press also takes this path.
    if ((interactive && inRect(Selection(), SCol, ARow) && noDisjunct) ||
        ((AState & gdSelected) && pressing && ShowSelection())) {
        const TColor cellColour = ABrush.Color;
        TColor selected = d.SelectionColor;
        // The mixer only blends when the cell's colour differs from the grid Color. With a red
        // selection over a blue cell, factor 0 gives blue, 100 gives red and 50 gives 0x800080.
        if (cellColour != Color() && d.SelectionColorMixer)
            selected = MixSelectionColor(d.SelectionColor, cellColour, d.SelectionColorMixerFactor);
        // This call overwrites the brush, so the mixed colour is put back just after it.
        applySelectionColours(d, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont);
        ABrush.Color = selected;
        AState |= gdSelected;
    }
    // Picked cells show as selected. The current cell, if not picked, loses gdSelected and gets
    // back its pre-selection brush and font colour, so the cursor alone never marks a cell.
    if (mouse.DisjunctCellSelect() && ShowSelection()) {
        if (SelectedCells(SCol, ARow)) {
            applySelectionColours(d, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont);
            AState |= gdSelected;
        } else if (SCol == Col() && ARow == Row()) {
            AState &= ~gdSelected;
            ABrush.Color = unselectedBrush;
            AFont.SetColor(unselectedFont);
        }
    }
    // The disabled colour applies when the whole grid is disabled, or when rows are enabled one by
    // one and this row is off.
    if (UseDisabledFont && ((d.FUseEnabledRows && !d.rowEnabled(TShownRow(ARow))) || !Enabled()))
        AFont.SetColor(DisabledFontColor);
    // With disjunct rows and no selection gradient, selected rows other than the current one are
    // brightened by 7. This sets the current row apart.
    if ((AState & gdSelected) && ARow != Row() && mouse.DisjunctRowSelect() && d.SelectionColorTo == clNone)
        ABrush.Color = BrightenColor(ABrush.Color, 7);

    // The word wrap and alignment hooks see the stored column and have the last word.
    GetCellWordWrap(RCol, ARow, WW);
    GetCellAlignment(RCol, ARow, HA, VA);
}

// A font-only path: the fixed or normal font by shown position, then the record of RCol when Remap
// is set (else ACol), then the screen colour hook. The print hook is never called here, and the
// hook may also change ABrush.
void TExStringGrid::GetFontProperties(int ACol, int RCol, int ARow, TGridDrawState AState, TFont& AFont,
                                      TBrush& ABrush, bool Remap) {
    const bool fixed = IsFixed(ACol, ARow) || ACol < FixedCols() || ARow < FixedRows();
    AFont.Assign(fixed ? FixedFont() : Font());
    const int col = Remap ? RCol : ACol;
    if (HasCellProperties(col, ARow)) applyOwnFont(*GetCellProperties(col, ARow), AFont);
    GetCellColor(col, ARow, AState, ABrush, AFont);
}

// Starts from the grid defaults, then applies numeric auto-alignment, the record, and the hook, in
// that order. Formula text is judged by its calculated value. In the test, "12.5", "1E3" and "42"
// right-justify while "12a" keeps the default.
void TExStringGrid::GetCellAlignment(int ACol, int ARow, TAlignment& HA, TVAlignment& VA) {
    HA = p->DefaultAlignment;
    VA = p->VAlignment;
    const QString stored = GetGridCell(ACol, ARow);
    if (AutoNumAlign) {
        QString s = stored;
        const bool wideFormula = s.size() >= 4 && s.startsWith(QLatin1String("|\\")) && s[3] == QLatin1Char('=');
        if (s.startsWith(QLatin1Char('=')) || wideFormula) s = GetCalculatedCell(ACol, ARow);
        const int kind = NumericType(s.trimmed());
        if (kind == 0 || kind == 1 || kind == 5) HA = taRightJustify;
    }
    // A record's alignment wins over the number, except when auto-alignment is on and the stored
    // text starts with '='.
    if (HasCellProperties(ACol, ARow) && !(AutoNumAlign && stored.startsWith(QLatin1Char('='))))
        HA = GetCellProperties(ACol, ARow)->Alignment();
    GetCellAlign(ACol, ARow, HA, VA);
}

// Both sides count unless XYOffsetTopLeftOnly is set: an offset of 2 gives 4, or 2.
int TExStringGrid::GetTotalXOffset() const { return XYOffsetTopLeftOnly ? XYOffset.X : 2 * XYOffset.X; }
int TExStringGrid::GetTotalYOffset() const { return XYOffsetTopLeftOnly ? XYOffset.Y : 2 * XYOffset.Y; }
