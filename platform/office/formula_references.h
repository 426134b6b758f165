#pragma once

#include <QString>

// A formula's text (as a sheet part stores it, without "=") as it reads in a cell Rows below
// and Cols right of its own: references without "$" move, "$" parts stay, as when the formula
// is copied there. A reference moved off the sheet becomes "#REF!". Texts in quotes, sheet
// names, function names, defined names and structured references stay as they are.
QString MoveFormulaReferences(const QString& Formula, int Rows, int Cols);
