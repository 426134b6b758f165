#pragma once

// The rows a pasted or dropped text writes: one for every line, an empty one too; a final line
// break starts none.

#include <QString>
#include <QStringList>

int PastedTextRows(const QString& Text);

// The values a text pastes down its first column (Down) or along its first line, in order.
QStringList PastedLeadingValues(const QString& Text, bool Down);

// Counts, while it lives, the fields a pasted text leaves unwritten (past the grid, on a cell that
// is not editable or one the paste event refuses): a move dropped as text keeps its source unless
// all of it landed. The innermost one counts.
class TUnwrittenPasteFields {
public:
    TUnwrittenPasteFields();
    ~TUnwrittenPasteFields();
    TUnwrittenPasteFields(const TUnwrittenPasteFields&) = delete;
    TUnwrittenPasteFields& operator=(const TUnwrittenPasteFields&) = delete;
    int Count() const { return FCount; }
    static void Note();

private:
    int FCount = 0;
    TUnwrittenPasteFields* FOuter;
};
