#pragma once

class TCellGraphic;
class TExStringGrid;

// The decoration record of a cell by real column and real row; a hidden row's is its held cell's,
// or what the grid answers for a cell without one (GetHiddenCellGraphic). nullptr without one.
TCellGraphic* GraphicByRealRow(TExStringGrid& Grid, int ACol, int ARow);
// Whether the cell's text is shown as a graphic (data check boxes and data images), so printing
// leaves the text out.
bool IsDataGraphicCell(TExStringGrid& Grid, int ACol, int ARow);
// The tree level of a display row; 0 when its first cell has no record.
int NodeLevelOf(const TExStringGrid& Grid, int ARow);
