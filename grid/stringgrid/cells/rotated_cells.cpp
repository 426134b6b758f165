// Cells whose text is drawn turned by an angle.
#include "grid/stringgrid/model/ex_string_grid_p.h"

// The angle is narrowed to int16_t, so only values from -32768 to 32767 are kept as given. Because
// the text is set after the record, any earlier decoration is already replaced when the text is
// written.
void TExStringGrid::AddRotated(int ACol, int ARow, int AAngle, const QString& s) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->SetAngle(int16_t(AAngle));
    SetCellEx(ACol, ARow, s);
}

void TExStringGrid::SetRotated(int ACol, int ARow, int AAngle) {
    // Looks only at the cell's own record. A cell with none, or with another kind, goes through
    // AddRotated and keeps its current text.
    TCellGraphic* graphic = p->ownCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctRotated) {
        AddRotated(ACol, ARow, AAngle, GetCellEx(ACol, ARow));
        return;
    }
    graphic->SetAngle(int16_t(AAngle));
    // An existing rotated record changes only its angle, so the repaint here is needed to show it.
    p->RepaintRealCell(ACol, ARow);
}

void TExStringGrid::RemoveRotated(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRotated); }

bool TExStringGrid::IsRotated(int ACol, int ARow, int& aAngle) {
    const TCellGraphic* graphic = p->ownCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctRotated) return false;
    // aAngle is written only when the answer is true.
    aAngle = graphic->CellAngle;
    return true;
}
