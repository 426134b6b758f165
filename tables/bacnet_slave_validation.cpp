/*
 * Checks the rows of the BACnet read and write tables before they are saved, and gives the Length
 * a newly chosen write type starts with. Check_BACnet_Objects runs checkTable over the read rows
 * with Read_Table and the input image size, then over the write rows with Write_Table and the
 * output image size. Only when both pass does it compare the two row counts together against
 * Limit. Each table's fault text ids and length ranges sit in one TBACnet_Table, so one checkTable
 * serves both tables, and the first fault ends the whole check.
 */
#include "tables/bacnet_slave_validation.h"

#include "platform/system/regional.h"

#include <QStringList>
#include <vector>

namespace {

// Eng. Unit is accepted from 0 up to this, the largest value of 16 bits.
constexpr int Max_Eng_Unit = 65535;
constexpr int Text_Too_Many = 2059;

struct TLength_Range {
    const char* Type;
    int Low, High, Text;
};

// The fault texts and length ranges of one table.
struct TBACnet_Table {
    int Text_Eng_Unit, Text_Position, Text_Bit, Text_End, Text_Mnemonic;
    // Types whose rows need a Start Bit and skip the length and image-end checks.
    QStringList Binary;
    std::vector<TLength_Range> Ranges;
};

const TBACnet_Table Read_Table{2033,
                               2034,
                               2045,
                               2046,
                               2061,
                               {"Binary Input", "Binary Value"},
                               {{"Analog Input", 1, 4, 2035},
                                {"Positive Integer Value", 1, 4, 2036},
                                {"Large Analog Value", 1, 8, 2037},
                                {"Analog Value", 1, 4, 2038},
                                {"Multi State Input", 1, 4, 2039},
                                {"Multi State Value", 1, 4, 2040},
                                {"Life Safety Point", 1, 2, 2041},
                                {"Life Safety Zone", 1, 2, 2042},
                                {"Access Door", 1, 1, 2043},
                                {"Accumulator", 1, 4, 2044}}};

const TBACnet_Table Write_Table{2047,
                                2048,
                                2057,
                                2058,
                                2062,
                                {"Binary Out", "Binary Value"},
                                {{"Analog Out", 1, 4, 2049},
                                 {"Analog Value", 1, 4, 2050},
                                 {"Positive Integer Value", 1, 4, 2051},
                                 {"Large Analog Value", 1, 8, 2052},
                                 {"Integer Value", 1, 4, 2053},
                                 {"Multi State Output", 1, 4, 2054},
                                 {"Multi State Value", 1, 4, 2055},
                                 {"Access Door", 1, 1, 2056}}};

// Walks Rows in order, numbering them from 1, and returns the first fault. Position must lie in 0
// .. NByte - 1, and a non-binary object must also end inside the image. With NByte 1500, position
// 1496 and length 4 end at byte 1499 and pass, while 1497 ends at 1500 and fails with Text_End.
std::optional<TRow_Fault> checkTable(const TTable_Rows& Rows, int NByte, const TBACnet_Table& T) {
    for (size_t i = 0; i < Rows.size(); ++i) {
        const TChecked_Row row{Rows[i], int(i) + 1};
        const auto cell = [&](int c) { return row.Cell(c); };
        const auto fault = [&](int id, const QString& suffix = QString()) { return row.Fault(id, suffix); };
        // The mnemonic becomes a field of the EDE export's lines.
        const QString mnemonic = cell(bcMnemonic);
        if (mnemonic.contains(u';') || mnemonic.contains(u'\r') || mnemonic.contains(u'\n'))
            return fault(T.Text_Mnemonic);
        if (!Cell_In_Range(cell(bcEngUnit), 0, Max_Eng_Unit)) return fault(T.Text_Eng_Unit);
        if (!Cell_In_Range(cell(bcPosition), 0, NByte - 1)) return fault(T.Text_Position, QString::number(NByte - 1));
        const int position = Cell_Number(cell(bcPosition));
        const QString type = cell(bcDataType);
        if (T.Binary.contains(type)) {
            // A binary object needs only its Start Bit, so its Length and the end of the image are
            // not checked.
            if (cell(bcBit).isEmpty()) return fault(T.Text_Bit);
            continue;
        }
        int used = 0;
        // A Length that is not a number counts as 0, which fails every range because each starts
        // at 1; Accumulator with "x" fails this way.
        if (!TryStrToInt(cell(bcLength), used)) used = 0;
        // Only the range whose Type equals the cell text exactly applies. A type absent from
        // Ranges, such as Integer Value in the read table, meets only the image-end check.
        for (const TLength_Range& range : T.Ranges)
            if (type == QLatin1String(range.Type) && (used < range.Low || used > range.High)) return fault(range.Text);
        // A Length of 0 gives position - 1, which is below NByte once the position check has
        // passed, so such a row cannot fail here.
        if (position + used - 1 >= NByte) return fault(T.Text_End);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TRow_Fault> Check_BACnet_Objects(const TTable_Rows& Read, const TTable_Rows& Write, int NByte_IN,
                                               int NByte_OUT, int Limit) {
    // Rows come before the count, so a faulty row is reported even when the tables also hold too
    // many objects.
    if (auto fault = checkTable(Read, NByte_IN, Read_Table)) return fault;
    if (auto fault = checkTable(Write, NByte_OUT, Write_Table)) return fault;
    // Exactly Limit objects pass. The fault names no row, so it is row 0, with the limit as its
    // suffix.
    if (Read.size() + Write.size() > size_t(Limit)) return TRow_Fault{0, Text_Too_Many, QString::number(Limit)};
    return std::nullopt;
}

// Upper-cases Type, so any spelling of a listed name matches, unlike the exact comparison of the
// checks. The values equal the High of the write table's ranges, and 1 for the binary types. Any
// other type, such as Accumulator, gives an empty text.
QString BACnet_Default_Length(const QString& Type) {
    const QString key = Type.toUpper();
    for (const char* four : {"ANALOG OUT", "ANALOG VALUE", "POSITIVE INTEGER VALUE", "INTEGER VALUE",
                             "MULTI STATE OUTPUT", "MULTI STATE VALUE"})
        if (key == QLatin1String(four)) return QStringLiteral("4");
    if (key == QLatin1String("LARGE ANALOG VALUE")) return QStringLiteral("8");
    for (const char* one : {"BINARY OUT", "BINARY VALUE", "ACCESS DOOR"})
        if (key == QLatin1String(one)) return QStringLiteral("1");
    return QString();
}
