// A click on a radio group drawn in a cell chooses the option under the pointer.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

void TExStringGrid::RadioGroupClick(int ACol, int ARow, int OffsetX, int OffsetY) {
    p->radioGroupClick(TRealCol(ACol), ARow, OffsetX, OffsetY);
}

void TExStringGridPrivate::radioGroupClick(TRealCol ACol, int ARow, int OffsetX, int OffsetY) {
    // The group painted for a merged range: its first shown cell's while the base column is hidden.
    const TCellAt cell = rangeCell(ACol, TShownRow(ARow));
    const int col = cell.Col.Value, row = cell.Row.Value;
    const TShownCol baseShown = shown(TRealCol(col));
    // Measured in the looks the painter draws the options in: those of the stored column, set
    // up from the grid's font rather than whatever the canvas last held.
    TCanvas& canvas = q.Canvas();
    q.GetFontProperties(baseShown.Value, col, row, 0, canvas.Font, canvas.Brush, true);
    TCellGraphic* graphic = q.GetCellGraphic(col, row);
    const TStringList* options = graphic ? graphic->Held<TStringList>() : nullptr;
    if (!graphic || graphic->CellType != ctRadio) return;
    if (!q.IsFixed(baseShown.Value, row)) q.FocusCell(baseShown.Value, row);
    if (!options || options->Count() == 0) return;

    const TControlLook& look = *ControlLook;
    const int button = look.ControlStyle >= csWinXP ? 16 : look.RadioSize;
    const bool acrossRow = graphic->CellBoolean;
    const int offset = acrossRow ? OffsetX : OffsetY;
    int start = 0, chosen = -1;
    for (int i = 0; i < options->Count(); ++i) {
        const int span = acrossRow ? canvas.TextWidth(options->Strings(i)) + button
                                   : std::max(button, canvas.TextHeight(QStringLiteral("gh")));
        if (offset > start && offset < start + span) {
            chosen = i;
            break;
        }
        start += span;
    }
    if (chosen < 0) return;
    // A group bound to an index keeps its text; otherwise the option's text is the cell's value.
    if (graphic->CellIndex != -1) graphic->CellIndex = chosen;
    else q.SetCellEx(col, row, options->Strings(chosen));
    q.SetCellEx(col, row, q.GetCellEx(col, row));
    q.SetRadioIdx(col, row, chosen);
    q.OnRadioClick(&q, baseShown.Value, row, chosen);
}
