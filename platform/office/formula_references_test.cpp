/*
 * Checks MoveFormulaReferences against a table of formulas, each with a row and column offset and
 * the text expected after the move, running every case through one loop.
 */
#include "platform/office/formula_references.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaReferences, RelativePartsMoveAndTheRestStays) {
    const struct {
        const char* Formula;
        // Rows moves references down and Cols moves them right; a move that pushes an end off the
        // sheet is expected as #REF!.
        int Rows, Cols;
        const char* Moved;
    } cases[] = {
        {"B2+1", 36, 0, "B38+1"},
        {"$B$2*B3+SUM(B$2:B3)", 2, 1, "$B$2*C5+SUM(C$2:C5)"},
        {"$A1+A$1", 1, 1, "$A2+B$1"},
        {"ERROR.TYPE(E3)", 7, 0, "ERROR.TYPE(E10)"},
        {"LOG10(A1)+ATAN2(B1,C1)", 1, 0, "LOG10(A2)+ATAN2(B2,C2)"},
        {"SUM(A:A)+SUM($B:C)+SUM(2:3)+SUM($4:$4)", 1, 1, "SUM(B:B)+SUM($B:D)+SUM(3:4)+SUM($4:$4)"},
        {"Prices!B2+'My Sheet'!A1+Jan:Mar!A1", 1, 0, "Prices!B3+'My Sheet'!A2+Jan:Mar!A2"},
        {"\"A1 B2\"&A1&\"\"\"C3\"", 1, 0, "\"A1 B2\"&A2&\"\"\"C3\""},
        {"Rate*A1+TRUE+1.5E+3+2", 1, 0, "Rate*A2+TRUE+1.5E+3+2"},
        {"IF(ISERROR(A1),#N/A,#DIV/0!)", 1, 0, "IF(ISERROR(A2),#N/A,#DIV/0!)"},
        {"Table1[[#This Row],[A1]]+[1]Sheet1!A1", 1, 0, "Table1[[#This Row],[A1]]+[1]Sheet1!A2"},
        {"XFD1+A1048576", 1, 1, "#REF!+#REF!"},
        {"SUM(A1:A1048576)", 1, 0, "SUM(#REF!)"},
    };
    // The formula is streamed into the failure message, so a mismatch names the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ(MoveFormulaReferences(QString::fromUtf8(c.Formula), c.Rows, c.Cols), QString::fromUtf8(c.Moved)) << c.Formula;
}

}  // namespace
