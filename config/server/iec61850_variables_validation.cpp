/*
 * Checks the enabled rows of the variables table in order and returns the first one that breaks a
 * rule, with its 1-based grid row, the text id of its first broken rule, and the texts of any
 * later broken rules appended on lines of their own. The rules are: a length from 1 to 4, a
 * position from 0 to NByte_IN - 1, a start bit for a "Digital (Bit)" row, a non-blank conversion,
 * and a factor that is "NONE" in any case or parses as a number.
 */
#include "config/server/iec61850_variables_validation.h"

#include "platform/system/regional.h"
#include "common/state/program_state.h"
#include "common/state/text_helpers.h"

namespace {

constexpr int Text_Position = 2430;
constexpr int Text_Start_Bit = 2438;
constexpr int Text_Conversion = 2439;
constexpr int Text_Factor = 2440;
constexpr int Text_Length = 2441;

}  // namespace

std::optional<TRow_Fault> Check_IEC61850_Variables(const TTable_Rows& Rows, int NByte_IN) {
    const QChar separator = Get_Decimal_Separator();
    for (size_t i = 0; i < Rows.size(); ++i) {
        const QStringList& row = Rows[i];
        // Columns count from 1 and the list from 0; value() gives an empty string past the end of
        // a short row, so a missing cell counts as blank.
        const auto cell = [&](TIEC61850_Column c) { return row.value(c - 1); };
        // Index 3 is grid row 4.
        const int r = int(i) + 1;
        if (cell(icEnable).trimmed() != QLatin1String("Y")) continue;

        // Every fault of the row at once, in rule order: the first names the row, the others
        // follow it line by line.
        std::optional<TRow_Fault> fault;
        const auto add = [&](int id, const QString& suffix = QString()) {
            if (!fault) fault = TRow_Fault{r, id, suffix};
            else fault->Suffix += QLatin1Char('\n') + Lang(id) + suffix;
        };
        const int length = Cell_Number(cell(icLength));
        if (length < 1 || length > 4) add(Text_Length);
        const int position = Cell_Number(cell(icPosition));
        // The suffix is the highest allowed position, for example 1437 when NByte_IN is 1438.
        if (position < 0 || position > NByte_IN - 1) add(Text_Position, QString::number(NByte_IN - 1));
        if (cell(icType) == QLatin1String("Digital (Bit)") && cell(icStartBit).trimmed().isEmpty()) add(Text_Start_Bit);
        if (cell(icConversion).trimmed().isEmpty()) add(Text_Conversion);
        float factor = 1.0f;
        // The parsed factor is discarded; only whether parsing succeeds matters.
        if (cell(icFactor).trimmed().toUpper() != QLatin1String("NONE") && !Text_To_Float(cell(icFactor), separator, factor))
            add(Text_Factor);
        // Later rows are checked only when this one passes every rule.
        if (fault) return fault;
    }
    return std::nullopt;
}
