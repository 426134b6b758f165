/*
 * Maps spreadsheet error codes to their texts in both directions through one table. Stores a
 * sheet's cells in a map keyed by (row, column) that never holds an empty value, so the used block
 * can be worked out from the map's keys. Sends a file to the .xlsx or legacy reader according to
 * its first bytes.
 */
#include "platform/office/workbook_data.h"

#include "platform/office/office_file.h"

#include <QFile>

#include <array>

namespace {
struct TErrorName {
    int Code;
    const char* Text;
};
constexpr std::array<TErrorName, 7> errorNames{{{2000, "#NULL!"},
                                                {2007, "#DIV/0!"},
                                                {2015, "#VALUE!"},
                                                {2023, "#REF!"},
                                                {2029, "#NAME?"},
                                                {2036, "#NUM!"},
                                                {2042, "#N/A"}}};
}  // namespace

// Searches the table in order and ignores case, so "#div/0!" gives 2007. No entry uses 0, so 0
// means the text is not an error.
int SheetErrorCode(QStringView Text) {
    for (const TErrorName& e : errorNames)
        if (Text.compare(QLatin1String(e.Text), Qt::CaseInsensitive) == 0) return e.Code;
    return 0;
}

// A code not in the table, such as 0, gives a null QString.
QString SheetErrorText(int Code) {
    for (const TErrorName& e : errorNames)
        if (e.Code == Code) return QLatin1String(e.Text);
    return {};
}

OleVariant TSheetData::Value(int Row, int Col) const {
    const auto it = Cells.find({Row, Col});
    return it == Cells.end() ? OleVariant() : it->second;
}

void TSheetData::SetValue(int Row, int Col, const OleVariant& Value) {
    // Erasing instead of storing means a cell never holds an empty value or an empty text, and
    // Value returns an empty OleVariant for it, the same as for a cell never set.
    if (Value.IsEmpty() || (Value.Kind() == OleVariant::vkString && Value.ToString().isEmpty())) Cells.erase({Row, Col});
    else Cells[{Row, Col}] = Value;
}

bool TSheetData::UsedBlock(TCellBlock& Block) const {
    if (Cells.empty()) return false;
    // The map is sorted by row and then column, so its first and last keys give the first and last
    // rows. The columns start at MaxSheetCols and 1 so that the loop's min and max take them from
    // the cells: cells (2,5) and (4,3) give rows 2 to 4 and columns 3 to 5.
    Block = {Cells.begin()->first.first, MaxSheetCols, Cells.rbegin()->first.first, 1};
    for (const auto& cell : Cells) {
        Block.Col1 = std::min(Block.Col1, cell.first.second);
        Block.Col2 = std::max(Block.Col2, cell.first.second);
    }
    return true;
}

bool IsLegacyWorkbookHead(const QByteArray& Head) { return Head.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")); }

TWorkbookData ReadWorkbook(const QString& FileName) {
    RefuseUnreadableOfficeFile(FileName);
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) throw EOleError(QStringLiteral("'%1' cannot be read.").arg(FileName));
    // Eight bytes hold the whole legacy signature. A zip package needs only its first two bytes,
    // "PK", and a shorter or unmatched head falls through to the error.
    const QByteArray head = file.read(8);
    if (head.startsWith("PK")) return ReadXlsxWorkbook(FileName);
    if (IsLegacyWorkbookHead(head)) return ReadXlsWorkbook(FileName);
    throw EOleError(QStringLiteral("'%1' is not a workbook.").arg(FileName));
}
