/*
 * Reaches the automation servers, turning their failure into the grid's error with a given text.
 * It also reads and writes the A1 addresses of a sheet's used range. ReadUsedRange tries
 * ParseCellBlock first and reads each side of the address on its own only when that fails.
 */
#include "grid/stringgrid/office/office_calls.h"

#include "grid/stringgrid/model/string_grid_errors.h"
#include "platform/office/cell_address.h"
#include "platform/office/office_servers.h"

OleVariant CreateOfficeObject(const QString& ProgID, const QString& Failure) {
    try {
        return OfficeServers().CreateOleObject(ProgID);
    } catch (const EOleError&) {
        // Only the server's own EOleError becomes this error; any other exception passes through.
        throw VEriRodiVizev(Failure);
    }
}

OleVariant AttachOfficeObject(const QString& ProgID, const QString& Failure, bool& Created) {
    try {
        Created = false;
        return OfficeServers().GetActiveOleObject(ProgID);
    } catch (const EOleError&) {
        // Created is set before creating, so it stays true if the creation throws.
        Created = true;
        return CreateOfficeObject(ProgID, Failure);
    }
}

namespace {

// "B$2": the letters before the "$" and the number after it.
void readCell(const QString& Part, int& Col, int& Row) {
    const qsizetype dollar = Part.indexOf(u'$');
    Col = ColumnNumber(QStringView(Part).left(dollar));
    // A column number of 0 is taken as unreadable, like a row that is no number: "B$x" gives
    // column 2, row -1.
    if (Col == 0) Col = -1;
    bool ok = false;
    Row = Part.mid(dollar + 1).toInt(&ok);
    if (!ok) Row = -1;
}

QString dropLeadingDollar(const QString& Part) { return Part.startsWith(u'$') ? Part.mid(1) : Part; }

}  // namespace

TUsedRange ReadUsedRange(const QString& Address) {
    TUsedRange r;
    const qsizetype colon = Address.indexOf(u':');
    // Whole rows ("$1:$10") and whole columns ("$A:$A", a used range down to the sheet's last
    // row) reach the sheet's last column or row.
    TCellBlock block;
    if (colon >= 0 && ParseCellBlock(Address, block)) return {block.Col1, block.Row1, block.Col2, block.Row2};
    if (colon >= 0) {
        const QString first = dropLeadingDollar(Address.left(colon)), last = dropLeadingDollar(Address.mid(colon + 1));
        // Once the leading "$" is dropped, a side with no further "$" is a row number: "$1:$10"
        // gives rows 1 to 10.
        if (!first.contains(u'$')) {
            bool ok1 = false, ok2 = false;
            r.FirstRow = first.toInt(&ok1);
            r.LastRow = last.toInt(&ok2);
            if (!ok1) r.FirstRow = -1;
            if (!ok2) r.LastRow = -1;
            // Whole rows reach the sheet's last column, not the 256 of older workbooks.
            r.FirstCol = 1;
            r.LastCol = MaxSheetCols;
        } else {
            readCell(first, r.FirstCol, r.FirstRow);
            readCell(last, r.LastCol, r.LastRow);
        }
    } else if (!Address.contains(u'$')) {
        // An address with no colon and no "$", such as "C7", reads as cell (1, 1).
        r = {1, 1, 1, 1};
    } else {
        readCell(dropLeadingDollar(Address), r.FirstCol, r.FirstRow);
        r.LastCol = r.FirstCol;
        r.LastRow = r.FirstRow;
    }
    return r;
}

QString RangeAddress(int FirstCol, int FirstRow, int LastCol, int LastRow) {
    return QStringLiteral("%1%2:%3%4").arg(ColumnLetters(FirstCol)).arg(FirstRow).arg(ColumnLetters(LastCol)).arg(LastRow);
}
