/*
 * Checks how used-range addresses are read into columns and rows, with unreadable parts as -1, and
 * how bounds are written back with column letters.
 */
#include "grid/stringgrid/office/office_calls.h"

#include <gtest/gtest.h>

namespace {

TEST(UsedRangeAddress, ReadAsTheGridReadsIt) {
    const struct {
        const char* Address;
        TUsedRange Range;
    } cases[] = {
        {"$B$2:$D$5", {2, 2, 4, 5}},
        {"$A$1:$AD$3", {1, 1, 30, 3}},
        {"$1:$10", {1, 1, 16384, 10}},  // whole rows, to column XFD
        {"$C$7", {3, 7, 3, 7}},
        {"A1", {1, 1, 1, 1}},
        {"C7", {1, 1, 1, 1}},  // no "$": the first cell
        {"$B$x:$D$5", {2, -1, 4, 5}},
        {"$B:$D", {2, 1, 4, 1048576}},  // whole columns, to the last row
        {"$A:$A", {1, 1, 1, 1048576}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadUsedRange(QLatin1String(c.Address)), c.Range) << c.Address;
    EXPECT_TRUE(ReadUsedRange(QStringLiteral("$A:$A")).Valid());
    EXPECT_TRUE(ReadUsedRange(QStringLiteral("$C$7")).SingleCell());
}

TEST(UsedRangeAddress, WrittenBackWithColumnLetters) {
    EXPECT_EQ(RangeAddress(2, 2, 4, 5), "B2:D5");
    EXPECT_EQ(RangeAddress(1, 1, 30, 3), "A1:AD3");
    // 702 is 26 + 26 × 26, the last column with two letters.
    EXPECT_EQ(RangeAddress(1, 1, 702, 1), "A1:ZZ1");
}

}  // namespace
