/*
 * Keeps a grid's cell changes as a flat history in which FLevel counts the items in effect.
 * Registering appends and moves the level to the end, Undo walks it down and Redo walks it up, and
 * apply writes an item back through the grid. A stop marker met by Undo, or a start marker met by
 * Redo, turns one step into a walk to the other end of the sequence.
 */
#include "grid/foundation/grid_undo.h"

#include "grid/foundation/base_grid.h"

TUndoRedoItem* TUndoRedoCollection::Add() {
    FItems.push_back(std::make_unique<TUndoRedoItem>());
    return FItems.back().get();
}

void TUndoRedoCollection::Delete(int Index) { FItems.erase(FItems.begin() + Index); }

TExGridUndoRedo::TExGridUndoRedo(TComponent* AOwner) : TComponent(AOwner) {}

TExGridUndoRedo::~TExGridUndoRedo() = default;

void TExGridUndoRedo::SetGrid(TBaseGrid* Value) {
    FGrid = Value;
    // Either side's destruction then tells the other.
    if (FGrid) FreeNotification(FGrid);
}

void TExGridUndoRedo::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent != nullptr && AComponent == FGrid) FGrid = nullptr;
    TComponent::Notification(AComponent, Operation);
}

void TExGridUndoRedo::RegisterChange(int ACol, int ARow, const QString& OldValue, const QString& NewValue) {
    // Markers are appended without this check. With MaxLevel 2, "[XY]" therefore loses its start
    // marker when Y comes and ends as X, Y, stop.
    if (FMaxLevel > 0 && FItems.Count() >= FMaxLevel) FItems.Delete(0);
    TUndoRedoItem* I = FItems.Add();
    I->SetCol(ACol);
    I->SetRow(ARow);
    I->SetValue(NewValue);
    I->SetOrigValue(OldValue);
    // Undone items stay. After A, B, undo, D the history is A, B, D at level 3, so B counts as
    // done again and a later undo rewrites its old text.
    FLevel = FItems.Count();
}

void TExGridUndoRedo::RegisterCheckBoxChange(int ACol, int ARow, TUndoRedoItem::TCheckStateWriter Writer,
                                             TCheckBoxState OldState, TCheckBoxState NewState, const QString& OldValue,
                                             const QString& NewValue) {
    RegisterChange(ACol, ARow, OldValue, NewValue);
    // RegisterChange is virtual, so an override may add no item or a different one. The states go
    // only onto a last item that changes this very cell.
    if (FItems.Count() == 0) return;
    TUndoRedoItem& I = *FItems.Items(FItems.Count() - 1);
    if (!I.IsMarker() && I.Col() == ACol && I.Row() == ARow) I.SetCheckStates(Writer, OldState, NewState);
}

void TExGridUndoRedo::appendMarker(bool start) {
    TUndoRedoItem* I = FItems.Add();
    I->SetSequenceStart(start);
    I->SetSequenceStop(!start);
    FLevel = FItems.Count();
}

void TExGridUndoRedo::StartSequence() { appendMarker(true); }

void TExGridUndoRedo::StopSequence() { appendMarker(false); }

void TExGridUndoRedo::Reset() {
    FItems.Clear();
    FLevel = 0;
}

void TExGridUndoRedo::apply(const TUndoRedoItem& I, bool undo) {
    if (I.IsMarker()) return;
    const QString& text = undo ? I.OrigValue() : I.Value();
    const TExGridUndoRedoEvent& event = undo ? OnUndo : OnRedo;
    if (I.CheckStateWriter()) {
        // The cell's text is the box's caption, so the event gets the stored check texts instead
        // of the cell's text.
        if (event) event(this, FGrid, I.Col(), I.Row(), undo ? I.Value() : I.OrigValue(), text);
        I.CheckStateWriter()(*FGrid, I.Col(), I.Row(), undo ? I.OrigCheckState() : I.CheckState());
    } else {
        if (event) event(this, FGrid, I.Col(), I.Row(), FGrid->GetCellEx(I.Col(), I.Row()), text);
        FGrid->SetCellEx(I.Col(), I.Row(), text);
    }
    // Changes are kept by stored column; the cursor goes where that column shows.
    FGrid->SetCol(FGrid->shownCol(TRealCol(I.Col())).Value);
    FGrid->SetRow(I.Row());
}

void TExGridUndoRedo::Undo() {
    if (!FGrid || FLevel <= 0 || FLevel > FItems.Count()) return;
    if (at(FLevel - 1).SequenceStop()) {
        --FLevel;
        while (FLevel > 0 && !at(FLevel - 1).SequenceStart()) {
            apply(at(FLevel - 1), true);
            --FLevel;
        }
        // Step over the start marker; a trimmed history may have lost it.
        if (FLevel > 0) --FLevel;
        FGrid->Invalidate();
        return;
    }
    const TUndoRedoItem& I = at(FLevel - 1);
    if (!I.IsMarker()) {
        apply(I, true);
        // apply has just set Col to the shown column, so this repaints the cell where it appears.
        FGrid->RepaintCell(FGrid->Col(), I.Row());
    }
    --FLevel;
}

void TExGridUndoRedo::Redo() {
    if (!FGrid || FLevel < 0 || FLevel >= FItems.Count()) return;
    ++FLevel;
    if (at(FLevel - 1).SequenceStart()) {
        while (FLevel < FItems.Count() && !at(FLevel).SequenceStop()) {
            apply(at(FLevel), false);
            ++FLevel;
        }
        // Step over the stop marker; a sequence left open ends with the history.
        if (FLevel < FItems.Count()) ++FLevel;
        FGrid->Invalidate();
        return;
    }
    // The level already stands past this item. apply skips markers, so a stop marker whose start
    // was trimmed away makes an empty step.
    apply(at(FLevel - 1), false);
}
