// Check boxes, radio buttons and radio groups in cells: made, removed, read, written and toggled.
#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/cells/cell_lookup.h"
#include "grid/stringgrid/cells/check_box_undo.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"

#include <QScopedValueRollback>

namespace {
// Indexed by the grid's VAlignment value: top, centre, bottom.
constexpr TCellVAlign kPlacement[] = {vaTop, vaCenter, vaBottom};

// The five check box kinds; radio buttons are not among them.
bool isCheckBoxKind(TCellType t) {
    return t == ctCheckBox || t == ctDataCheckBox || t == ctVirtCheckBox || t == ctRowCheckBox ||
           t == ctTriStateCheckBox;
}

// These kinds keep their state as the cell text.
bool isTextCheckBox(TCellType t) { return t == ctDataCheckBox || t == ctVirtCheckBox; }

// A merged range answers with the decoration of the cell that stands for it, as it is painted.
TCellType baseCellType(TExStringGrid& Grid, int ACol, int ARow) {
    // rangeCell gives the cell that stands for a merged range.
    const auto cell = TExStringGridPrivate::of(Grid).rangeCell(TRealCol(ACol), TShownRow(ARow));
    return Grid.GetCellType(cell.Col.Value, cell.Row.Value);
}

TCellGraphic* baseCellGraphic(TExStringGrid& Grid, int ACol, int ARow) {
    const auto cell = TExStringGridPrivate::of(Grid).rangeCell(TRealCol(ACol), TShownRow(ARow));
    return Grid.GetCellGraphic(cell.Col.Value, cell.Row.Value);
}

// A hidden row's radio button belongs to its column's group too: it goes out when another is
// chosen, or the column holds two once the row shows again.
void uncheckHiddenRadioButtons(TExStringGrid& Grid, int ACol) {
    // Scans TotalRowCount real rows, so rows outside the shown RowCount are reached too.
    for (int r = 0; r < Grid.TotalRowCount(); ++r) {
        if (!Grid.IsHiddenRow(r)) continue;
        TCellGraphic* graphic = GraphicByRealRow(Grid, ACol, r);
        if (graphic && graphic->CellType == ctRadioButton) graphic->CellBoolean = false;
    }
}
}  // namespace

// Throws for any cell outside the total grid, hidden rows and columns included.
static void requireCellInGrid(const TExStringGrid& grid, int ACol, int ARow) {
    if (ACol < 0 || ARow < 0 || ACol >= grid.TotalColCount() || ARow >= grid.TotalRowCount())
        throw Exception(QStringLiteral("Invalid cell"));
}

// ---- making and removing

void TExStringGrid::AddCheckBox(int ACol, int ARow, bool State, bool Data) {
    requireCellInGrid(*this, ACol, ARow);
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    // The box goes before the text, placed vertically as the grid's VAlignment gives.
    graphic->SetCheckBox(State, Data, true, haBeforeText, kPlacement[p->VAlignment]);
    if (!Data) return;
    const QString text = GetCellEx(ACol, ARow);
    // A data check box keeps a text of CheckTrue or CheckFalse; any other text, even an empty one,
    // is replaced with the text for State.
    if (text != CheckTrue && text != CheckFalse) SetCellEx(ACol, ARow, State ? CheckTrue : CheckFalse);
}

void TExStringGrid::AddCheckBoxColumn(int ACol, bool DefaultState, bool DataCheckBox) {
    // With CheckAllCheck, the fixed rows get a box as well.
    const int first = p->MouseActions->CheckAllCheck ? 0 : FixedRows();
    for (int r = first; r < RowCount(); ++r) {
        // Summary rows are skipped, and node rows take the overload with a TCheckBoxState,
        // starting unchecked.
        if (IsSummary(r)) continue;
        if (IsNode(r)) AddCheckBox(ACol, r, cbUnchecked);
        else AddCheckBox(ACol, r, DefaultState, DataCheckBox);
    }
}

void TExStringGrid::RemoveCheckBox(int ACol, int ARow) {
    // Virtual check boxes are not removed either.
    const TCellType t = GetCellType(ACol, ARow);
    // The row check box is the grid's shared record and stays.
    if (t == ctCheckBox || t == ctDataCheckBox || t == ctTriStateCheckBox) RemoveCellGraphic(ACol, ARow);
}

void TExStringGrid::RemoveCheckBoxColumn(int ACol) {
    // Starts at the same row as AddCheckBoxColumn, so check boxes in the header rows go as well.
    const int first = p->MouseActions->CheckAllCheck ? 0 : FixedRows();
    for (int r = first; r < RowCount(); ++r)
        if (HasCheckBox(ACol, r)) RemoveCheckBox(ACol, r);
}

void TExStringGrid::AddRadioButton(int ACol, int ARow, bool State) {
    requireCellInGrid(*this, ACol, ARow);
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetRadioButton(State, true, haBeforeText, kPlacement[p->VAlignment]);
}

void TExStringGrid::AddRadioButtonColumn(int ACol) {
    // Only the normal rows get radio buttons, all of them unchecked.
    for (int r = FixedRows(); r < RowCount(); ++r) AddRadioButton(ACol, r, false);
}

void TExStringGrid::RemoveRadioButtonColumn(int ACol) {
    for (int r = FixedRows(); r < RowCount(); ++r) RemoveRadioButton(ACol, r);
}

void TExStringGrid::RemoveRadioButton(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRadioButton); }

void TExStringGrid::AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, TStringList* sl) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRadio;
    // CellAngle counts the options, a nonzero DirRadio lays them side by side, and CellIndex is
    // the chosen option. CellCreated false leaves the list with the caller.
    graphic->CellAngle = sl ? sl->Count() : 0;
    graphic->CellBoolean = DirRadio != 0;
    graphic->CellIndex = IdxRadio;
    graphic->CellBitmap = sl;
    graphic->CellCreated = false;
}

TStringList* TExStringGrid::CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio) {
    auto* list = new TStringList;
    AddRadio(ACol, ARow, DirRadio, IdxRadio, list);
    // ownCellGraphic confirms that a record was made for this cell; without one, the new list is
    // freed and nullptr is returned.
    TCellGraphic* graphic = p->ownCellGraphic(ACol, ARow);
    if (!graphic) {
        delete list;
        return nullptr;
    }
    // The record now owns the list the grid made.
    graphic->CellCreated = true;
    return list;
}

void TExStringGrid::RemoveRadio(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRadio); }

// ---- kinds

bool TExStringGrid::HasCheckBox(int ACol, int ARow) { return isCheckBoxKind(baseCellType(*this, ACol, ARow)); }

bool TExStringGrid::HasDataCheckBox(int ACol, int ARow) {
    const TCellType t = baseCellType(*this, ACol, ARow);
    // A row check box counts as a data check box too.
    return isTextCheckBox(t) || t == ctRowCheckBox;
}

bool TExStringGrid::HasRadioButton(int ACol, int ARow) { return baseCellType(*this, ACol, ARow) == ctRadioButton; }
bool TExStringGrid::IsRadio(int ACol, int ARow) { return baseCellType(*this, ACol, ARow) == ctRadio; }

bool IsDataGraphicCell(TExStringGrid& Grid, int ACol, int ARow) {
    const TCellType t = baseCellType(Grid, ACol, ARow);
    // These kinds draw the text as a graphic, so it is not printed as text.
    return t == ctDataCheckBox || t == ctDataImage || t == ctVirtCheckBox || t == ctRowCheckBox;
}

bool TExStringGrid::IsControlCell(int ACol, int ARow) {
    // Negative coordinates answer false before any merge lookup.
    if (ACol < 0 || ARow < 0) return false;
    const TCellType t = baseCellType(*this, ACol, ARow);
    return isCheckBoxKind(t) || t == ctRadio || t == ctButton || t == ctRadioButton;
}

// ---- two-state reading and writing

bool TExStringGrid::GetCheckBoxState(int ACol, int ARow, bool& State) {
    // Reads by real row, so a hidden row's check box is found as well.
    const TCellGraphic* graphic = GraphicByRealRow(*this, ACol, ARow);
    if (!graphic) return false;
    switch (graphic->CellType) {
    case ctCheckBox: State = graphic->CellBoolean; return true;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        // A data box is checked when its text equals the checked text for that row; any other text
        // reads as unchecked.
        State = AllCells(ACol, ARow) == p->checkText(ACol, TRealRow(ARow), true);
        return true;
    case ctTriStateCheckBox:
        // Without hidden rows the three-state form answers such a cell.
        if (NumHiddenRows() == 0) return false;
        State = AllCells(ACol, ARow) == p->checkText(ACol, TRealRow(ARow), true);
        return true;
    case ctRowCheckBox:
        // Only column 0 carries the row check box; its state is whether the real row is selected.
        if (ACol != 0) return false;
        State = p->rowSelected(ARow);
        return true;
    default: return false;
    }
}

bool TExStringGrid::IsChecked(int ACol, int ARow) {
    bool state = false;
    return GetCheckBoxState(ACol, ARow, state) && state;
}

bool TExStringGrid::SetCheckBoxState(int ACol, int ARow, bool State) {
    TCellGraphic* graphic = GraphicByRealRow(*this, ACol, ARow);
    if (!graphic) return false;
    switch (graphic->CellType) {
    case ctCheckBox:
        graphic->CellBoolean = State;
        // The real row is mapped to its display row for repainting, and a hidden row is not
        // repainted.
        if (!IsHiddenRow(ARow)) p->RepaintRealCell(ACol, p->shown(TRealRow(ARow)).Value);
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        SetAllCells(ACol, ARow, p->checkText(ACol, TRealRow(ARow), State));
        return true;
    case ctRowCheckBox:
        if (ACol != 0) return false;
        SetRowSelect(ARow, State);
        return true;
    default: return false;
    }
}

// Only three-state boxes take this overload; any other kind answers false.
bool TExStringGrid::SetCheckBoxState(int ACol, int ARow, TCheckBoxState State) {
    TCellGraphic* graphic = GraphicByRealRow(*this, ACol, ARow);
    if (!graphic || graphic->CellType != ctTriStateCheckBox) return false;
    graphic->CellCheckBoxState = State;
    if (!IsHiddenRow(ARow)) p->RepaintRealCell(ACol, p->shown(TRealRow(ARow)).Value);
    return true;
}

// Works in display coordinates and, unlike SetCheckBoxState, fires DoCheckBoxChange, and only when
// the state actually changes.
bool TExStringGrid::SetCellCheckState(int ACol, int ARow, bool Value) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    switch (graphic->CellType) {
    case ctCheckBox:
        if (graphic->CellBoolean != Value) {
            graphic->CellBoolean = Value;
            DoCheckBoxChange(ACol, ARow, Value);
            p->RepaintRealCell(ACol, ARow);
        }
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
        QString checked, unchecked;
        GetCheckTrue(ACol, ARow, checked);
        GetCheckFalse(ACol, ARow, unchecked);
        // The old state counts as checked only when the text equals the checked text exactly.
        const bool was = GetCellEx(ACol, ARow) == checked;
        SetCellEx(ACol, ARow, Value ? checked : unchecked);
        if (was != Value) DoCheckBoxChange(ACol, ARow, Value);
        return true;
    }
    case ctRowCheckBox: {
        if (ACol != 0) return false;
        // The display row is mapped to its real row, because selection is kept by real row.
        const int real = p->real(TShownRow(ARow)).Value;
        if (p->rowSelected(real) != Value) {
            SetRowSelect(real, Value);
            DoCheckBoxChange(ACol, ARow, Value);
        }
        return true;
    }
    default: return false;
    }
}

void TExStringGrid::CheckAll(int ACol) {
    // Only the normal rows are set; header boxes added with CheckAllCheck are left as they are.
    for (int r = FixedRows(); r < RowCount(); ++r) SetCellCheckState(ACol, r, true);
    if (NumHiddenColumns() > 0) TBaseGrid::Invalidate();
}

void TExStringGrid::UnCheckAll(int ACol) {
    for (int r = FixedRows(); r < RowCount(); ++r) SetCellCheckState(ACol, r, false);
}

// ---- toggling

namespace {
TCheckBoxState nextTriState(TCheckBoxState s, bool nodeRow) {
    // A node row switches between checked and unchecked only; any other row goes unchecked, then
    // grayed, then checked, then unchecked again.
    if (nodeRow) return s == cbChecked ? cbUnchecked : cbChecked;
    return s == cbUnchecked ? cbGrayed : s == cbGrayed ? cbChecked : cbUnchecked;
}

}  // namespace

// Undo callback: writes a recorded state back into a plain or three-state box and repaints it; a
// plain box takes checked only from cbChecked, so grayed gives unchecked. Other kinds are left
// alone.
void WriteUndoneCheckState(TBaseGrid& Grid, int ACol, int ARow, TCheckBoxState State) {
    auto* grid = dynamic_cast<TExStringGrid*>(&Grid);
    TCellGraphic* graphic = grid ? grid->GetCellGraphic(ACol, ARow) : nullptr;
    if (!graphic) return;
    if (graphic->CellType == ctCheckBox) graphic->CellBoolean = State == cbChecked;
    else if (graphic->CellType == ctTriStateCheckBox) graphic->CellCheckBoxState = State;
    else return;
    TExStringGridPrivate::of(*grid).RepaintRealCell(ACol, ARow);
}

bool TExStringGrid::ToggleCheck(int ACol, int ARow, bool UserAction) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || !isCheckBoxKind(graphic->CellType)) return false;
    const bool group = p->Grouping->AutoCheckGroup;
    const bool nodeRow = group && IsNode(ARow);
    // With AutoCheckGroup, a child row's parent node is looked up before anything changes.
    const int parentRow = group && !nodeRow ? GetParentRow(ARow) : -1;
    int span = 0;
    // span is the node's row count with the node itself included, taken from the node row or the
    // child's parent.
    if (group) span = nodeRow ? GetNodeSpan(ARow) : parentRow >= 0 ? GetNodeSpan(parentRow) : 0;

    // A click respects CanEditCell unless CheckAlwaysActive is set; calls from code never ask.
    if (UserAction && !p->ControlLook->CheckAlwaysActive) {
        bool canEdit = true;
        CanEditCell(ACol, ARow, canEdit);
        if (!canEdit) return false;
    }

    bool newState = false;
    // The old box state is kept for undo; a plain box maps its bool to checked or unchecked.
    const TCheckBoxState oldBox = graphic->CellType == ctTriStateCheckBox ? graphic->CellCheckBoxState
                                  : graphic->CellBoolean                  ? cbChecked
                                                                          : cbUnchecked;
    switch (graphic->CellType) {
    case ctCheckBox:
        graphic->CellBoolean = !graphic->CellBoolean;
        newState = graphic->CellBoolean;
        break;
    case ctTriStateCheckBox:
        graphic->CellCheckBoxState = nextTriState(graphic->CellCheckBoxState, nodeRow);
        newState = graphic->CellCheckBoxState == cbChecked;
        break;
    default: {
        // Data, virtual and row check boxes toggle through their text.
        QString checked, unchecked;
        GetCheckTrue(ACol, ARow, checked);
        GetCheckFalse(ACol, ARow, unchecked);
        // Any text other than the checked text toggles to checked, an empty cell included.
        newState = GetCellEx(ACol, ARow) != checked;
        SetCellEx(ACol, ARow, newState ? checked : unchecked);
    }
    }
    p->RepaintRealCell(ACol, ARow);
    DoCheckBoxChange(ACol, ARow, newState);

    // A node's span counts real rows: its children follow its real row, shown or not.
    const TRealCol col(ACol);
    if (nodeRow) {
        const TRealRow node = p->real(TShownRow(ARow));
        // Every child, real rows node + 1 to node + span - 1, takes the node's new state.
        for (int i = 1; i < span; ++i) p->setCheckBoxState(col, node + i, newState);
    } else if (parentRow >= 0 && span > 1) {
        const TRealRow parent = p->real(TShownRow(parentRow));
        bool reference = false;
        // The first child's state is the reference; for example, children checked, checked and
        // unchecked differ from it, so the parent goes grayed.
        p->checkBoxState(col, parent + 1, reference);
        bool mixed = false;
        for (int i = 1; i < span; ++i) {
            bool state = false;
            p->checkBoxState(col, parent + i, state);
            mixed = mixed || state != reference;
        }
        // The parent is set through the three-state overload by real row, so only a three-state
        // parent changes.
        SetCheckBoxState(ACol, parent.Value, mixed ? cbGrayed : reference ? cbChecked : cbUnchecked);
    }
    if (TExGridUndoRedo* undo = UndoRedo()) {
        // By the new state: a data check box keeps its state in the text, not in CellBoolean.
        QString checked, unchecked;
        GetCheckTrue(ACol, ARow, checked);
        GetCheckFalse(ACol, ARow, unchecked);
        // from and to are the two check texts in the order of the toggle.
        const QString& from = newState ? unchecked : checked;
        const QString& to = newState ? checked : unchecked;
        // A plain or three-state box keeps its state beside the text, which is its caption:
        // undo gives the box its state back and never writes a check text over the caption.
        if (graphic->CellType == ctCheckBox)
            undo->RegisterCheckBoxChange(ACol, ARow, WriteUndoneCheckState, oldBox, newState ? cbChecked : cbUnchecked,
                                         from, to);
        else if (graphic->CellType == ctTriStateCheckBox)
            undo->RegisterCheckBoxChange(ACol, ARow, WriteUndoneCheckState, oldBox, graphic->CellCheckBoxState, from,
                                         to);
        else undo->RegisterChange(ACol, ARow, from, to);
    }
    return true;
}

// ---- hit test

bool TExStringGrid::IsInCheckBox(int ACol, int ARow, int XPos, int YPos) {
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || !(isCheckBoxKind(graphic->CellType) || graphic->CellType == ctRadioButton)) return false;
    // Without PreciseCheckBoxCheck, any point in the cell counts as a hit.
    if (!p->MouseActions->PreciseCheckBoxCheck) return true;
    const int s = p->ControlLook->CheckSize;
    // Compared in the unmirrored layout, where the cell paints it (ShownRect turns both ways),
    // right of the tree lines.
    TRect r = ShownRect(CellRect(p->shown(TRealCol(ACol)).Value, ARow));
    r.Left += p->treeIndent(ACol, ARow);
    XPos = LayoutX(XPos);
    // The box sits 2 pixels in from the top or bottom, or is centred: in a 22-pixel cell with a
    // 15-pixel box, the centred box starts 3 pixels down.
    int top = r.Top + 2;
    if (graphic->CellVAlign == vaBottom) top = r.Bottom - s - 2;
    else if (graphic->CellVAlign == vaCenter) top = r.Top + (r.Bottom - r.Top - s) / 2;
    // The cell's own alignment counts too, not only the grid's answer for it.
    TAlignment halign = taLeftJustify;
    TVAlignment valign = vtaTop;
    GetCellAlignment(ACol, ARow, halign, valign);
    int left = r.Left + 2;
    if (halign == taRightJustify) {
        left = r.Right - s - 2;
        // When right-aligned, the box sits to the left of the cell's text, so the text width is
        // taken off as well.
        if (!GetCellEx(ACol, ARow).isEmpty()) left -= GetCellTextSize(ACol, ARow, false, false).cx;
    } else if (halign == taCenter) {
        left = r.Left + (r.Right - r.Left - s) / 2;
    }
    // Both ranges include their start and exclude their end, one box size wide.
    return XPos >= left && XPos < left + s && YPos >= top && YPos < top + s;
}

// ---- radio buttons

bool TExStringGrid::IsRadioButtonChecked(int ACol, int ARow) {
    // A merged range answers with the record of the cell that stands for it.
    const TCellGraphic* graphic = baseCellGraphic(*this, ACol, ARow);
    return graphic && graphic->CellType == ctRadioButton && graphic->CellBoolean;
}

bool TExStringGrid::SetRadioButtonState(int ACol, int ARow, bool State) {
    TCellGraphic* graphic = baseCellGraphic(*this, ACol, ARow);
    if (!graphic || graphic->CellType != ctRadioButton) return false;
    if (graphic->CellBoolean != State) {
        graphic->CellBoolean = State;
        p->RepaintRealCell(ACol, ARow);
    }
    return true;
}

void TExStringGrid::SetRadioButtonColumnIndex(int ACol, int Index) {
    // Only the row equal to Index is turned on; an Index outside the normal rows turns them all
    // off.
    for (int r = FixedRows(); r < RowCount(); ++r) SetRadioButtonState(ACol, r, r == Index);
    // Hidden rows are always turned off.
    uncheckHiddenRadioButtons(*this, ACol);
}

int TExStringGrid::GetRadioButtonColumnIndex(int ACol) {
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (IsRadioButtonChecked(ACol, r)) return r;
    // Gives the first checked normal row, or -1 when none is checked.
    return -1;
}

bool TExStringGrid::SelectRadioButton(int ACol, int ARow, bool UserAction) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctRadioButton) return false;
    if (UserAction && !p->ControlLook->CheckAlwaysActive) {
        bool canEdit = true;
        CanEditCell(ACol, ARow, canEdit);
        if (!canEdit) return false;
    }
    // A button that is already on is left as it is, and the others are not touched.
    if (graphic->CellBoolean) return true;
    graphic->CellBoolean = true;
    p->RepaintRealCell(ACol, ARow);
    // Starts at row 0, so buttons in the fixed rows are turned off too.
    for (int r = 0; r < RowCount(); ++r)
        if (r != ARow && IsRadioButtonChecked(ACol, r)) SetRadioButtonState(ACol, r, false);
    uncheckHiddenRadioButtons(*this, ACol);
    return true;
}

// ---- radio groups

bool TExStringGrid::GetRadioIdx(int ACol, int ARow, int& IdxRadio) {
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    // IdxRadio is written for a record of any kind; the return value says whether it is a radio
    // group.
    IdxRadio = graphic->CellIndex;
    return graphic->CellType == ctRadio;
}

bool TExStringGrid::SetRadioIdx(int ACol, int ARow, int IdxRadio) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    graphic->CellIndex = IdxRadio;
    // An index of -1 also clears the cell text.
    if (IdxRadio == -1) SetCellEx(ACol, ARow, QString());
    p->RepaintRealCell(ACol, ARow);
    return graphic->CellType == ctRadio;
}

TStringList* TExStringGrid::GetRadioStrings(int ACol, int ARow) {
    const TCellGraphic* graphic = baseCellGraphic(*this, ACol, ARow);
    return graphic && graphic->CellType == ctRadio ? graphic->Held<TStringList>() : nullptr;
}

void TExStringGrid::SelectNextRadio(int ACol, int ARow, bool UserAction) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctRadio) return;
    if (UserAction && !p->ControlLook->RadioAlwaysActive) {
        bool canEdit = true;
        CanEditCell(ACol, ARow, canEdit);
        if (!canEdit) return;
    }
    const TStringList* options = graphic->Held<TStringList>();
    // A group without options has nothing to move to.
    if (!options || options->Count() == 0) return;
    // From a nonnegative index, the next option follows; otherwise the next one follows the option
    // that matches the text, and a text that matches none gives option 0.
    int next = graphic->CellIndex >= 0 ? graphic->CellIndex + 1 : options->IndexOf(GetCellEx(ACol, ARow)) + 1;
    // Past the last option it wraps to 0: with 3 options, index 2 goes to 0.
    if (next >= options->Count()) next = 0;
    // Below -1 the text alone carries the selection.
    if (graphic->CellIndex >= -1) graphic->CellIndex = next;
    // CellVar records the new position even when CellIndex is left alone.
    graphic->CellVar = next;
    // The cell text always becomes the chosen option.
    SetCellEx(ACol, ARow, options->Strings(next));
}

QString TExStringGridPrivate::checkText(int ACol, TRealRow ARow, bool State) {
    // Set either way: a handler asked about a hidden row may ask a shown one in turn.
    const bool hidden = q.IsHiddenRow(ARow.Value);
    const QScopedValueRollback<bool> kind(FCheckTextsOfHiddenRow, hidden);
    // Handlers get the real row for a hidden row and the display row for a shown one;
    // CheckTextsOfHiddenRow tells them which one they have.
    const int row = hidden ? ARow.Value : shown(ARow).Value;
    QString text;
    if (State) q.GetCheckTrue(ACol, row, text);
    else q.GetCheckFalse(ACol, row, text);
    return text;
}

// True only while checkText is asking about a hidden row.
bool TExStringGrid::CheckTextsOfHiddenRow() const { return p->FCheckTextsOfHiddenRow; }
