#pragma once

// The grid's answers on a cell that the print engine asks, each taking the kinds of index the
// grid keeps the cell by: its stored column and its shown row. The engine lays the page out by
// shown columns and turns each into its stored one once, where it asks about the cell.

#include "grid/foundation/grid_indexes.h"
#include "grid/stringgrid/cells/cell_lookup.h"
#include "grid/stringgrid/model/ex_string_grid.h"

namespace PrintedCells {

// Font, brush, gradient and alignment with printing on; wrapping as the cell and its hook say.
// The visual properties ask the word-wrap and alignment hooks themselves: once per look.
inline void looks(TExStringGrid& g, TRealCol c, TShownRow r, TGridDrawState State, TBrush& Brush, TColor& ColorTo,
                  TFont& Font, TAlignment& HA, TVAlignment& VA, bool& Wrap) {
    TColor mirror = clNone, mirrorTo = clNone;
    TCellGradientDirection gd = GradientVertical;
    g.GetVisualProperties(c.Value, r.Value, State, true, false, false, Brush, ColorTo, mirror, mirrorTo, Font, HA, VA,
                          Wrap, gd);
}
inline bool drawsTextAsGraphic(TExStringGrid& g, TRealCol c, TShownRow r) { return IsDataGraphicCell(g, c.Value, r.Value); }
inline QString formatted(TExStringGrid& g, TRealCol c, TShownRow r) { return g.GetFormattedCell(c.Value, r.Value); }
inline QString calculated(TExStringGrid& g, TRealCol c, TShownRow r) { return g.GetCalculatedCell(c.Value, r.Value); }
inline QString stripped(TExStringGrid& g, TRealCol c, TShownRow r) { return g.StrippedCells(c.Value, r.Value); }
inline bool password(TExStringGrid& g, TRealCol c, TShownRow r) {
    bool is = false;
    g.IsPasswordCell(c.Value, r.Value, is);
    return is;
}
inline bool rotated(TExStringGrid& g, TRealCol c, TShownRow r, int& Angle) { return g.IsRotated(c.Value, r.Value, Angle); }
inline const TCellGraphic* graphic(TExStringGrid& g, TRealCol c, TShownRow r) { return g.CellGraphics(c.Value, r.Value); }
// The decoration's size to print, in screen pixels, for a cell of the given screen size.
inline TPoint graphicPrintSize(TExStringGrid& g, TRealCol c, TShownRow r, int Width, int Height) {
    TPoint size{0, 0};
    g.GetCellGraphicPrintSize(c.Value, r.Value, Width, Height, size, 1.0);
    return size;
}
// OnCustomCellSize's say on a measured cell.
inline TPoint customSize(TExStringGrid& g, TCanvas& Canvas, TRealCol c, TShownRow r, TPoint Size) {
    g.OnCustomCellSize(&g, Canvas, c.Value, r.Value, Size, true);
    return Size;
}
inline void customDraw(TExStringGrid& g, TCanvas& Canvas, TRealCol c, TShownRow r, TGridDrawState State, TRect Device) {
    g.OnCustomCellDraw(&g, Canvas, c.Value, r.Value, State, Device, true);
}

}  // namespace PrintedCells
