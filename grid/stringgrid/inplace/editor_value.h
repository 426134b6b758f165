#pragma once

#include <QString>

class TExStringGrid;

// An open edit writes into its cell only what the user changed in its editor: a value merely
// loaded and shown (in what form the editor can show it: "0" for "abc" in a number editor, a
// list's first item for a text that is no item) never goes back. The grid keeps the state of
// the open edit in a component of its own.

// A new edit opens: nothing changed, nothing written, not cancelled.
void BeginEditorValue(TExStringGrid& Grid);
// The editor control is loaded: its value as loaded is what a change is told from.
void EditorValueLoaded(TExStringGrid& Grid);
// The user changed the editor's value: typed in the text editor, or picked a value (a list
// item, a colour), also the one already shown.
void MarkEditorChanged(TExStringGrid& Grid);
// The user has changed the open editor's value since it was loaded; once changed, the edit
// stays changed (a text typed back to the loaded one was typed).
bool EditorChanged(TExStringGrid& Grid);
// The editor's value Shown once the user changed it, else the cell's own text.
QString EditorValue(TExStringGrid& Grid, const QString& Shown);
// Writes the editor's value Shown into the current cell, once the user changed it.
void StoreEditorValue(TExStringGrid& Grid, const QString& Shown);
// Validates the editor's value Shown, written into the current cell first, once the user
// changed it; else the cell's own text, which the editor may show only in its own form.
bool ValidateEditorValue(TExStringGrid& Grid, const QString& Shown);
// The open edit wrote into its cell.
void NoteEditorWrote(TExStringGrid& Grid);
// Whether the open edit wrote into its cell since it opened; the note is taken away.
bool TakeEditorWrote(TExStringGrid& Grid);
// Escape: the cell gets back the text it had when the edit began where the edit wrote into it
// (a change made by code meanwhile stays), and the edit writes nothing more.
void CancelEditorValue(TExStringGrid& Grid);
// The Escape that cancelled an editor goes on as its character to the grid once the editor has
// closed (an editor that reports its keys itself tells it instead).
void TellGridEscape(TExStringGrid& Grid);
// The spin or button editor's text changed by the user: the cell follows it while typing, as
// it follows the text editor.
void EditorControlChanged(TExStringGrid& Grid, const QString& Value);
// The open drop-down editor's value as it would be written; empty when none is open.
QString DropDownEditorValue(TExStringGrid& Grid);
