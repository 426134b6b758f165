#pragma once

#include "platform/controls/control.h"

#include <functional>

class TExStringGrid;

// A validated Tab that leaves a cell editor: with goTabs the edit ends and the grid moves on
// (true: the key is handled); without, the editor's key handling goes on (false) and hands the
// Tab to the grid once the edit has ended.
bool HandTabToGrid(TExStringGrid& Grid, TShiftState Shift);

// Tab, Enter, Up and Down: the keys that write most editors' value into the cell as they leave.
bool CommitKey(uint16_t Key);

// How a cell editor leaves its cell by a key, where its way differs from the others'.
struct TLeavingEditor {
    // The editor that leaves the cell.
    TWinControl* Control = nullptr;
    // Its key press reports the characters typed into it as its own (Sender: the editor), so it
    // hears the Enter and Escape that leave the cell; the other editors' the grid hears.
    bool HearsItsKeys = false;
    // How such an editor hears them (optional: the grid's OnKeyPress with the editor as Sender).
    std::function<void(QChar Ch)> HearKey;
    // The keys that write the value into the cell and validate it before leaving (optional).
    std::function<bool(uint16_t Key)> Commits;
    // Runs before such a key writes the value (optional).
    std::function<void(uint16_t Key)> BeforeCommit;
    // Writes the value into the current cell and validates it; false when refused.
    std::function<bool(bool SelectAllOnRefusal)> Validate;
    // Keeps the grid from advancing after a refused value (optional).
    std::function<void()> HoldAdvance;
    // Escape: the editor takes back a value of its own besides the cell's (optional).
    std::function<void()> Cancel;
    // Whether the editor's own rule closes it for the key (a shown list), and that rule.
    std::function<bool()> ListShown;
    std::function<void(uint16_t& Key, TShiftState Shift)> LeaveList;
    // The editor's own key handling, for the key taken at the end (optional).
    std::function<void(uint16_t& Key, TShiftState Shift)> OwnKeyDown;
    // End in an editor whose list is closed stays in its field.
    bool EndStays = false;
    // The next cell's editor opens once the grid moved, with AdvanceOnEnter and AdvanceAutoEdit.
    bool Reopens = true;
    // Escape closes it as any leaving key does, with AlwaysEdit held off while the grid takes the
    // focus; else it closes where it stands and the grid takes the focus as it would anyway.
    bool EscapeClosesAsAnyKey = true;
};

// The one way out of a cell editor by a key. Escape takes the edit back and closes it; the commit
// keys and Tab validate the value first (a refusal keeps the editor open with the key taken);
// Tab goes to the grid's Tab step; the other keys go on to the grid (DoneInplaceEdit), which opens
// the next cell's editor again when the editor reopens. A Tab the grid does not take (see
// ClaimEditorTab) goes to the editor's own key-down and on to the window. The Enter and Escape that left are heard
// once by the grid's OnKeyPress, from the editor or the grid as the editor hears its keys; the
// key is taken, so no window button gets it.
void LeaveCellEditor(TExStringGrid& Grid, uint16_t& Key, TShiftState Shift, const TLeavingEditor& Editor);

// Every cell editor's answer to WM_GETDLGCODE for Tab: it keeps Tab while the grid takes it from
// editors (goTabs, or a validation the value must pass before it leaves); otherwise Tab is the
// window's, which moves the focus on, and the edit ends with its value as the editor loses it.
void ClaimEditorTab(TMessage& Message, TExStringGrid& Grid);

// The answer to WM_GETDLGCODE of an editor that takes Enter and Escape, and Tab as above.
void ClaimEditorKeys(TMessage& Message, TExStringGrid& Grid);

// Whether Right (else Left) walks from an editor to the next column: mirrored, the arrows point
// the other way, as the grid's own arrows step.
bool WalksForward(const TExStringGrid& Grid, bool Right);

// A walk from an editor onto the neighbouring cell the way it goes (Forward: the next column after
// the current cell's range), entered directly when it is a control cell: the editor is put away
// and the current cell lands where the cell's range stands. False when it is no control cell.
bool WalkIntoControlCell(TExStringGrid& Grid, bool Forward);

// Right from the end or Left from the start of an editor's text (CursorWalkEditor): once the
// editor's Validate accepts its value (showing what the validator made of it), a neighbouring
// control cell is entered directly; otherwise the grid takes the focus and walks to the next
// cell the way the arrow points, opening its editor with CursorWalkAlwaysEdit. A refused value
// stays in the editor.
void WalkFromEditor(TExStringGrid& Grid, bool Right, const std::function<bool()>& Validate);

// The clipboard's text as the grid's paste events let it be pasted into the current cell's
// editor (Sender); false when there is none or an event refuses it.
bool TextToPaste(TExStringGrid& Grid, TObject* Sender, QString& Pasted);
