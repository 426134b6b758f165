// The drag-and-drop settings' effects on the grid: its window registered as drop target, the
// rich-text switch, and a column dragged from a column list.
#include "grid/stringgrid/dragdrop/grid_drop_target.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

namespace {

// Column lists' notes and grids' own drag starts, in the whole process: each leaves every note
// made before it announcing nothing.
uint64_t dragAnnouncements = 0;

}  // namespace

TDragDropSettings::TDragDropSettings(TComponent* AOwner) : FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

void TDragDropSettings::SetOleDropTarget(bool Value) {
    FOleDropTarget = Value;
    if (!FGrid) return;
    TExStringGridPrivate& d = TExStringGridPrivate::of(*FGrid);
    if (Value) {
        // Each switch on registers a new target.
        if (d.FOleDropTargetAssigned) RevokeDragDrop(*FGrid);
        d.FGridDropTarget = std::make_shared<TGridDropTarget>(*FGrid);
        Loaded();
        d.FOleDropTargetAssigned = RegisterDragDrop(*FGrid, d.FGridDropTarget) == S_OK;
    } else if (d.FOleDropTargetAssigned) {
        RevokeDragDrop(*FGrid);
        d.FOleDropTargetAssigned = false;
    }
}

void TDragDropSettings::SetOleDropRTF(bool Value) {
    EnableRTFDrop(Value);
    FOleDropRTF = Value;
}

void TDragDropSettings::Loaded() {
    if (!FGrid || !TExStringGridPrivate::of(*FGrid).FGridDropTarget) return;
    TGridDropTarget& target = *TExStringGridPrivate::of(*FGrid).FGridDropTarget;
    target.AcceptText = OleAcceptText;
    target.AcceptFiles = OleAcceptFiles;
    target.AcceptURLs = OleAcceptURLs;
    // A dragged column comes with an empty text, which the desktop does not carry: the column
    // is taken where that text would have been.
    target.AcceptCols = OleAcceptText;
}

void TExStringGrid::OleColumnDragStart(int ACol, int AIndex, TListBox* AList) {
    p->FOleDragCol = ACol;
    p->FOleDragIndex = AIndex;
    p->FOleDragList = AList;
    p->FOleDragNote = ++dragAnnouncements;
    p->FOleDragLoop = DragLoopsStarted() + 1;
}

void TExStringGridPrivate::gridDragStarts() { ++dragAnnouncements; }

bool TExStringGridPrivate::notedColumnListDragRuns() const {
    return FOleDragCol != -1 && FOleDragNote == dragAnnouncements && DragLoopRunning() && DragLoopsStarted() == FOleDragLoop;
}
