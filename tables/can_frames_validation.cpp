/*
 * Checks the enabled rows of either CAN frames table and builds the file description both tables
 * are saved with. Each column is read through a TCAN_Frames_Shape, so the receive and transmit
 * tables share one routine, and the first fault ends the check.
 */
#include "tables/can_frames_validation.h"

#include "common/state/program_state.h"

#include <utility>

namespace {

// The largest values of 11 and of 29 bits, one COB-ID limit for each frame format.
constexpr int Max_CobID_11 = 2047;
constexpr int Max_CobID_29 = 0x1FFFFFFF;
constexpr int Max_Time_Ms = 100000000;

bool switchedOn(const QString& Cell) { return Cell.trimmed().toUpper() == QLatin1String("Y"); }

}  // namespace

std::optional<TRow_Fault> Check_CAN_Frames(const TTable_Rows& Rows, const TCAN_Frames_Shape& Shape, int MAX_Byte) {
    for (size_t i = 0; i < Rows.size(); ++i) {
        const QStringList& row = Rows[i];
        const auto cell = [&](int c) { return row.value(c - 1); };
        const int r = int(i) + 1;
        if (!switchedOn(cell(Shape.Enable))) continue;

        // Only the exact 11-bit text, after trimming, selects the short limit. Any other text,
        // including an empty one, is checked as 29 bits.
        const bool short_id = cell(Shape.Type).trimmed() == QLatin1String("2.0A (11 bits)");
        const int cob_id = Cell_Number(cell(Shape.CobID));
        if (short_id && (cob_id < 0 || cob_id > Max_CobID_11)) return TRow_Fault{r, Shape.Text_CobID_11, {}};
        if (!short_id && (cob_id < 0 || cob_id > Max_CobID_29)) return TRow_Fault{r, Shape.Text_CobID_29, {}};

        const int dimension = Cell_Number(cell(Shape.Dimension));
        if (dimension < 1 || dimension > CAN_Max_Dimension) return TRow_Fault{r, Shape.Text_Dimension, {}};

        // A shape without a switch column, marked by 0, checks the time in every enabled row.
        if (Shape.Time_Switch == 0 || switchedOn(cell(Shape.Time_Switch))) {
            const int time = Cell_Number(cell(Shape.Time));
            if (time < 0 || time > Max_Time_Ms) return TRow_Fault{r, Shape.Text_Time, {}};
        }

        // Only the first Dimension byte columns are checked, so bytes beyond the dimension may
        // hold anything.
        for (int k = 1; k <= dimension; ++k) {
            const QString position = cell(Shape.Byte1 + k - 1).trimmed();
            if (position.isEmpty() || position == QLatin1String("None")) continue;
            const int value = Cell_Number(position);
            // Byte k for k > 1 takes Text_Byte1 + k, so byte 8 takes Text_Byte1 + 8. The suffix is
            // the last position, such as 1439 for a 1440-byte image, followed by the Text_Or_None
            // text.
            if (value < 0 || value > MAX_Byte - 1)
                return TRow_Fault{r, k == 1 ? Shape.Text_Byte1 : Shape.Text_Byte1 + k,
                                  QString::number(MAX_Byte - 1) + Lang(Shape.Text_Or_None)};
        }
    }
    return std::nullopt;
}

TTable_File CAN_Frames_File(const char* Root, std::vector<TTable_Column> Leading) {
    static const char* const Byte_Attributes[CAN_Max_Dimension] = {"Byte1", "Byte2", "Byte3", "Byte4",
                                                                   "Byte5", "Byte6", "Byte7", "Byte8"};
    for (const char* name : Byte_Attributes) Leading.push_back({name, ""});
    Leading.push_back({"Mnemonic", ""});
    return {Root, "SW_VERSION = 1.001", std::move(Leading), CAN_Frames_Rows, 1};
}
