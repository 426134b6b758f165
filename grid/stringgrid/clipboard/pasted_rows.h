#pragma once

// The rows a pasted or dropped text writes: one for every line, an empty one too; a final line
// break starts none.

#include <QString>

int PastedTextRows(const QString& Text);
