#pragma once

#include "platform/controls/control.h"

#include <functional>

class TExStringGrid;

// A validated Tab that leaves a cell editor: with goTabs the edit ends and the grid moves on
// (true: the key is handled); without, the Tab is posted to the grid and the editor's key
// handling goes on (false).
bool HandTabToGrid(TExStringGrid& Grid, TShiftState Shift);

// What a cell editor with a list of its own (the combo, the drop-down editors) does its own way
// when a key leaves it.
struct TLeavingEditor {
    // The keys that write the value into the cell and validate it before leaving.
    std::function<bool(uint16_t Key)> Commits;
    // Runs before such a key writes the value (optional).
    std::function<void(uint16_t Key)> BeforeCommit;
    // Writes the value into the current cell and validates it; false when refused.
    std::function<bool(bool SelectAllOnRefusal)> Validate;
    // Whether the list is what the keys act on now.
    std::function<bool()> ListShown;
    // A key leaving the shown list: the edit closes, keys that only move in a list are dropped.
    std::function<void(uint16_t& Key, TShiftState Shift)> LeaveList;
    // The editor's own key handling, for End in a closed editor and for the key taken at the end.
    std::function<void(uint16_t& Key, TShiftState Shift)> OwnKeyDown;
    // The grid's steps the editor reaches as its friend: closing the edit where it stands, and
    // keeping the grid from advancing after a refused value.
    std::function<void()> CloseEdit, HoldAdvance;
    // The editor whose key press hears an Enter that left the cell (optional).
    TWinControl* Control = nullptr;
};

// A key that leaves such an editor: Escape cancels the edit, the commit keys and Tab validate the
// value first (a refusal keeps the editor open with the key taken), and the key goes on to the
// grid, which opens the next cell's editor again with AdvanceOnEnter and AdvanceAutoEdit. The
// editor's key press hears an Enter that left the cell as its character afterwards.
void LeaveCellEditor(TExStringGrid& Grid, uint16_t& Key, TShiftState Shift, const TLeavingEditor& Editor);

// The answer to WM_GETDLGCODE of an editor that takes Enter and Escape, and Tab when WantsTab.
void ClaimEditorKeys(TMessage& Message, bool WantsTab);

// Right from the end or Left from the start of an editor's text (CursorWalkEditor): a
// neighbouring control cell is entered directly once the text validates; otherwise the grid
// takes the focus and walks to the next cell left or right, opening its editor with
// CursorWalkAlwaysEdit.
void WalkFromEditor(TExStringGrid& Grid, bool Right, const QString& Text);

// The clipboard's text as the grid's paste events let it be pasted into the current cell's
// editor (Sender); false when there is none or an event refuses it.
bool TextToPaste(TExStringGrid& Grid, TObject* Sender, QString& Pasted);
