/*
 * Per-cell records of a TBaseGrid. Each record holds the cell's merge state (a base-cell flag and
 * spans that lead back to the base cell), its look and editing settings, and its owner grid with
 * the stored column and row. Making a record marks the grid as having cell properties. Each setter
 * here stores its value and then asks the grid to repaint the cell.
 */
#include "grid/foundation/cell_properties.h"

#include "grid/foundation/base_grid.h"

TCellProperties::TCellProperties(TBaseGrid* AOwner, int ACol, int ARow)
    : FOwnerGrid(AOwner), FOwnerCol(ACol), FOwnerRow(ARow), FWordWrap(AOwner->WordWrap) {
    AOwner->FHasCellProps = true;
}

// The owner grid pointer is not copied, so the record stays with its own grid while the owner
// column and row come from Source; no repaint is requested.
void TCellProperties::Assign(const TCellProperties& Source) {
    FIsBaseCell = Source.FIsBaseCell;
    FCellSpanX = Source.FCellSpanX;
    FCellSpanY = Source.FCellSpanY;
    FOwnerRow = Source.FOwnerRow;
    FOwnerCol = Source.FOwnerCol;
    FObject = Source.FObject;
    FAlignment = Source.FAlignment;
    FBorderColor = Source.FBorderColor;
    FBorderWidth = Source.FBorderWidth;
    FBrushColor = Source.FBrushColor;
    FBrushStyle = Source.FBrushStyle;
    FFontColor = Source.FFontColor;
    FFontStyle = Source.FFontStyle;
    FFontName = Source.FFontName;
    FFontSize = Source.FFontSize;
    FReadOnly = Source.FReadOnly;
    FEditor = Source.FEditor;
    FVAlignment = Source.FVAlignment;
    FWordWrap = Source.FWordWrap;
    FNodeLevel = Source.FNodeLevel;
    FControl = Source.FControl;
}

// A covered cell stores its offset to the base cell, so the base is found by subtraction: spans
// (1, 2) at cell (3, 4) give (2, 2). A base cell, or a span of -1 on either axis, gives the cell
// itself.
TPoint TCellProperties::GetBaseCell(int c, int r) const {
    if (!FIsBaseCell && FCellSpanX != -1 && FCellSpanY != -1) return {c - FCellSpanX, r - FCellSpanY};
    return {c, r};
}

// The record is kept by stored column; the cell is repainted where it is shown, and not at all
// while its column or row is hidden.
void TCellProperties::repaintOwnerCell() {
    if (!FOwnerGrid->placeOf(*this)) return;
    FOwnerGrid->repaintStored(TRealCol(FOwnerCol), FOwnerRow);
}

void TCellProperties::SetBrushColor(TColor Value) {
    FBrushColor = Value;
    repaintOwnerCell();
}

void TCellProperties::SetBrushColorTo(TColor Value) {
    FBrushColorTo = Value;
    repaintOwnerCell();
}

void TCellProperties::SetVAlignment(TVAlignment Value) {
    FVAlignment = Value;
    repaintOwnerCell();
}

void TCellProperties::SetWordWrap(bool Value) {
    FWordWrap = Value;
    repaintOwnerCell();
}
