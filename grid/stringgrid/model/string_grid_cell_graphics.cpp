// The graphic records of cells: made, removed and asked for their kind.
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

TCellGraphic* TExStringGridPrivate::ownCellGraphic(int ACol, int ARow) const {
    return dynamic_cast<TCellGraphic*>(q.GetGraphicObjectEx(ACol, ARow));
}

bool TExStringGridPrivate::answersRowCheckBox(int ACol, int ARow) const {
    if (ACol != 0 || !MouseActions->HotmailRowSelect()) return false;
    // A graphic object of another kind keeps the cell its own.
    const TObject* object = q.GetGraphicObjectEx(ACol, ARow);
    return !object || dynamic_cast<const TCellGraphic*>(object);
}

TCellGraphic* TExStringGrid::GetCellGraphic(int ACol, int ARow) {
    if (p->answersRowCheckBox(ACol, ARow)) return p->rowCheckBoxGraphic(ARow);
    return p->ownCellGraphic(ACol, ARow);
}

TCellGraphic* TExStringGrid::GetHiddenCellGraphic(int ACol, int ARow) {
    const auto* props = dynamic_cast<const TCellProperties*>(GetGridObjectsEx(ACol, ARow));
    return props ? dynamic_cast<TCellGraphic*>(GraphicObjectOf(props)) : nullptr;
}

// One record answers every row; it is brought up to date with the row asked for.
TCellGraphic* TExStringGridPrivate::rowCheckBoxGraphic(int ARow) {
    TCellGraphic& g = *FCellGraphic;
    g.CellType = ctRowCheckBox;
    if (ARow == 0) {
        // The header box: checked with every shown row selected, half checked with some. Rows
        // out of view and the header's own mark count for nothing: a press on it reaches neither.
        const int rows = q.RowCount() - q.FixedRows();
        int selected = 0;
        for (TShownRow r(q.FixedRows()); r.Value < q.RowCount(); ++r) selected += rowSelectedShown(r) ? 1 : 0;
        g.CellBoolean = selected >= rows;
        g.CellAngle = selected > 0 && selected < rows ? 1 : 0;
    } else {
        g.CellAngle = 0;
        g.CellBoolean = rowSelectedShown(TShownRow(ARow));
    }
    g.CellTransparent = ControlLook->ControlStyle == csFlat;
    return &g;
}

TCellType TExStringGrid::GetCellType(int ACol, int ARow) {
    if (ACol < 0 || ARow < 0) return ctEmpty;
    if (p->answersRowCheckBox(ACol, ARow)) return ctRowCheckBox;
    const TCellGraphic* graphic = p->ownCellGraphic(ACol, ARow);
    return graphic ? graphic->CellType : ctEmpty;
}

bool TExStringGrid::IsNode(int ARow) { return ARow >= 0 && GetCellType(0, ARow) == ctNode; }
bool TExStringGrid::IsSummary(int ARow) { return ARow >= 0 && GetCellType(0, ARow) == ctSummary; }

bool TExStringGridPrivate::isNodeOrSummaryRow(int ARow) {
    // This class finds a node or summary only in a cell with a record; a descendant may find
    // its own anywhere, so it is always asked.
    if (ARow >= 0 && isOwnClass() && !q.CellStore().Object(0, ARow)) return false;
    const TCellType type = q.GetCellType(0, ARow);
    return type == ctNode || type == ctSummary;
}

TCellGraphic* TExStringGrid::CreateCellGraphic(int ACol, int ARow) {
    if (FDestroying) return nullptr;
    if (OwnsGraphicObject(ACol, ARow)) {
        TObject* old = GetGraphicObjectEx(ACol, ARow);
        SetGraphicObjectEx(ACol, ARow, nullptr);
        delete old;
    }
    auto* graphic = new TCellGraphic;
    SetGraphicObjectEx(ACol, ARow, graphic, true);
    if (NumHiddenColumns() > 0) p->RepaintRealCell(ACol, ARow);
    return graphic;
}

bool TExStringGrid::RemoveCellGraphic(int ACol, int ARow) {
    TCellGraphic* graphic = p->ownCellGraphic(ACol, ARow);
    if (!graphic) return false;
    // Shared records (the virtual and row check boxes) are never the cell's own.
    const bool owned = OwnsGraphicObject(ACol, ARow);
    SetGraphicObjectEx(ACol, ARow, nullptr);
    if (owned) delete graphic;
    if (!FDestroying) p->RepaintRealCell(ACol, ARow);
    return true;
}

void TExStringGridPrivate::RepaintRealCell(int ACol, int ARow) {
    // The footer row's cells, or the current row's under a preview, show in the strip too.
    if (stripShowsRow(ARow)) q.UpdateFooter();
    if (!q.IsHiddenColumn(ACol)) repaintCell(shown(TRealCol(ACol)), TShownRow(ARow));
}

bool TExStringGrid::RemoveCellGraphicOfType(int ACol, int ARow, TCellType CellType) {
    return GetCellType(ACol, ARow) == CellType && RemoveCellGraphic(ACol, ARow);
}
