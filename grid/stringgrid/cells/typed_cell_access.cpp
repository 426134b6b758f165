// Cells read and written as integers, floating-point numbers, dates and times, and the print
// layout of the columns.
#include "grid/foundation/decoration_painters.h"
#include "grid/foundation/html_controls.h"
#include "grid/foundation/html_text.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "platform/system/date_time_text.h"

namespace {
// An empty text or a sign alone reads as 0.
QString orZero(const QString& text) { return text.isEmpty() || text == QLatin1String("-") ? QStringLiteral("0") : text; }

// Trims first, so " 42 " reads 42, while an empty text or "-" alone reads 0; any text TryStrToInt
// rejects raises VEriRodiVizev.
int textToInt(const QString& text) {
    int value = 0;
    if (!TryStrToInt(orZero(Trim(text)), value)) throw VEriRodiVizev(QStringLiteral("Cell does not contain integer value"));
    return value;
}

// The number in a display text, read with "." as its decimal point.
double textToFloat(const QString& text) {
    // A copy of the global settings with only the decimal separator changed, so the parse ignores
    // the locale's separator and the global settings stay as they were.
    TFormatSettings point = FormatSettings;
    point.DecimalSeparator = QLatin1Char('.');
    double value = 0;
    if (!TryStrToFloat(orZero(ExtractNumber(text)), value, point))
        throw VEriRodiVizev(QStringLiteral("Cell does not contain a float value"));
    return value;
}

// The runtime's conversion errors.
TDateTime textToDate(const QString& text) {
    TDateTime value = 0;
    if (!TryStrToDate(text, value)) throw Exception(QStringLiteral("'%1' is not a valid date").arg(text));
    return value;
}

// As for dates, a failure raises a plain Exception naming the text, not VEriRodiVizev as for
// numbers.
TDateTime textToTime(const QString& text) {
    TDateTime value = 0;
    if (!TryStrToTime(text, value)) throw Exception(QStringLiteral("'%1' is not a valid time").arg(text));
    return value;
}
}  // namespace

int TExStringGrid::Ints(int ACol, int ARow) { return textToInt(StrippedCells(ACol, ARow)); }

void TExStringGrid::SetInts(int ACol, int ARow, int Value) {
    SetCellEx(ACol, ARow, QString::number(Value));
    if (NumHiddenColumns() > 0) p->RepaintRealCell(ACol, ARow);
}

// Reads AllCells and, unlike AllFloats, strips no markup before parsing.
int TExStringGrid::AllInts(int ACol, int ARow) { return textToInt(AllCells(ACol, ARow)); }
void TExStringGrid::SetAllInts(int ACol, int ARow, int Value) { SetAllCells(ACol, ARow, QString::number(Value)); }

double TExStringGrid::Floats(int ACol, int ARow) { return textToFloat(StrippedCells(ACol, ARow)); }

void TExStringGrid::SetFloats(int ACol, int ARow, double Value) {
    // Goes through GetColumnFloatFormat, which returns FloatFormat for every cell here;
    // SetAllFloats uses FloatFormat directly.
    SetCellEx(ACol, ARow, FormatProgressValue(GetColumnFloatFormat(ACol, ARow), Value));
}

// Markup is stripped as for the shown rows, so a tagged number counts in every numbering.
double TExStringGrid::AllFloats(int ACol, int ARow) { return textToFloat(HTMLToPlainText(AllCells(ACol, ARow))); }

void TExStringGrid::SetAllFloats(int ACol, int ARow, double Value) {
    SetAllCells(ACol, ARow, FormatProgressValue(FloatFormat, Value));
}

QString TExStringGrid::GetColumnFloatFormat(int, int) { return FloatFormat; }

TDateTime TExStringGrid::Dates(int ACol, int ARow) { return textToDate(GetCellEx(ACol, ARow)); }

void TExStringGrid::SetDates(int ACol, int ARow, TDateTime Value) {
    // A date of 0 or less is written as an empty text unless ShowNullDates is set.
    SetCellEx(ACol, ARow, Value > 0 || ShowNullDates ? DateToStr(Value) : QString());
}

TDateTime TExStringGrid::Times(int ACol, int ARow) { return textToTime(GetCellEx(ACol, ARow)); }
void TExStringGrid::SetTimes(int ACol, int ARow, TDateTime Value) { SetCellEx(ACol, ARow, TimeToStr(Value)); }

namespace {
int printLayout(const std::array<int, 513>& layout, int ACol) {
    // Accepts columns 0..511 only; -1 or 512 raises VEriRodiVizev instead of reading outside the
    // layout.
    if (ACol < 0 || ACol >= 512) throw VEriRodiVizev(QStringLiteral("Columns is not in valid range"));
    return layout[static_cast<size_t>(ACol)];
}
}  // namespace

int TExStringGrid::PrintColWidth(int ACol) const { return printLayout(p->FPrintColWidth, ACol); }
int TExStringGrid::PrintColOffset(int ACol) const { return printLayout(p->FPrintColOffset, ACol); }

// ---- form controls in markup cells

QString TExStringGrid::ControlValues(int ACol, int ARow, const QString& ID) {
    QString value;
    // An empty text also stands for a cell with no control of that ID, so the two cannot be told
    // apart.
    return GetHTMLControlValue(Cells(ACol, ARow), ID, value) ? value : QString();
}

void TExStringGrid::SetControlValues(int ACol, int ARow, const QString& ID, const QString& Value) {
    QString text = Cells(ACol, ARow);
    // The cell is written back only when SetHTMLControlValue reports success; otherwise it is left
    // untouched.
    if (SetHTMLControlValue(text, ID, Value)) SetCells(ACol, ARow, text);
}
