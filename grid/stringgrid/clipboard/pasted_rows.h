#pragma once

// The rows a pasted or dropped text writes: one for every line, an empty one too; a final line
// break starts none.

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

int PastedTextRows(const QString& Text);

// The values a text pastes down its first column (Down) or along its first line, in order.
QStringList PastedLeadingValues(const QString& Text, bool Down);

// Records, while it lives, what a pasted text did with its fields: how many it left unwritten
// (past the grid, on a cell that is not editable or one the paste event refuses), so that a move
// dropped as text keeps its source unless all of it landed, and the shown cells it wrote (rich
// text's one cell too), so that a selection filled after the paste takes a value only from a cell
// the paste gave one, and a row grown for a paste that wrote none goes again. The innermost one
// records.
class TPasteRecord {
public:
    TPasteRecord();
    ~TPasteRecord();
    TPasteRecord(const TPasteRecord&) = delete;
    TPasteRecord& operator=(const TPasteRecord&) = delete;
    int Unwritten() const { return FUnwritten; }
    bool Wrote(int ACol, int ARow) const { return FWritten.count({ACol, ARow}) > 0; }
    bool WroteAny() const { return !FWritten.empty(); }
    static void NoteUnwritten();
    static void NoteWritten(int ACol, int ARow);

private:
    int FUnwritten = 0;
    std::set<std::pair<int, int>> FWritten;
    TPasteRecord* FOuter;
};
