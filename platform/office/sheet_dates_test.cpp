/*
 * Checks DateKindOfFormat on built-in ids and custom codes, and SerialDateText on dates, times and
 * elapsed times in the 1900 and 1904 systems.
 */
#include "platform/office/sheet_dates.h"

#include <gtest/gtest.h>

namespace {

// Built-in ids get an empty code, since their kind comes from the id alone; codes 170, 171 and 173
// show that quoted text, escapes and later sections never make a date.
TEST(SheetDates, FormatsThatShowDatesAndTimes) {
    const struct {
        int Id;
        const char* Code;
        TDateKind Kind;
    } cases[] = {
        {14, "", TDateKind::Date},            {22, "", TDateKind::DateTime},
        {21, "", TDateKind::Time},            {45, "", TDateKind::Time},
        {0, "General", TDateKind::None},      {2, "0.00", TDateKind::None},
        {164, "m/d/yyyy", TDateKind::Date},   {165, "yyyy-mm-dd hh:mm", TDateKind::DateTime},
        {166, "h:mm:ss", TDateKind::Time},    {167, "mm:ss", TDateKind::Time},
        {168, "[h]:mm", TDateKind::ElapsedHours}, {169, "[Red]d-mmm-yy;@", TDateKind::Date},
        {46, "", TDateKind::ElapsedHours},    {174, "[mm]:ss", TDateKind::ElapsedMinutes},
        {175, "[Blue][ss].00", TDateKind::ElapsedSeconds},
        {170, "0.00 \"days\"", TDateKind::None}, {171, "#,##0\\ \"m\"", TDateKind::None},
        {172, "[$-409]mmmm yyyy", TDateKind::Date}, {173, "0;[Red]-0;\"d\"", TDateKind::None},
    };
    for (const auto& c : cases) EXPECT_EQ(DateKindOfFormat(c.Id, QString::fromUtf8(c.Code)), c.Kind) << c.Id << " " << c.Code;
}

TEST(SheetDates, SerialNumbersAsTheLegacyReaderWritesThem) {
    EXPECT_EQ(SerialDateText(45366, TDateKind::Date, false), "2024-03-15");
    // 0.75 of a day is 64800 seconds, which shows as 18:00:00.
    EXPECT_EQ(SerialDateText(45366.75, TDateKind::DateTime, false), "2024-03-15 18:00:00");
    EXPECT_EQ(SerialDateText(0.5104166666666666, TDateKind::Time, false), "12:15:00");
    // The last moment of a day rounds into the next one, never to 24:00:00.
    EXPECT_EQ(SerialDateText(45366.9999999, TDateKind::DateTime, false), "2024-03-16 00:00:00");
    // Before the 29 February 1900 that the 1900 system counts, days are one off.
    EXPECT_EQ(SerialDateText(1, TDateKind::Date, false), "1900-01-01");
    // Day 61 lies past the counted day 60, so the base moves to 1899-12-30, and 61 days on is 1
    // March.
    EXPECT_EQ(SerialDateText(61, TDateKind::Date, false), "1900-03-01");
    EXPECT_EQ(SerialDateText(0, TDateKind::Date, true), "1904-01-01");
    // 43904 in the 1904 system is the same day as 45366 in the 1900 system, 1462 days apart.
    EXPECT_EQ(SerialDateText(43904, TDateKind::Date, true), "2024-03-15");
    // Elapsed times keep the whole days in their leading unit.
    EXPECT_EQ(SerialDateText(12.3, TDateKind::ElapsedHours, false), "295:12:00");
    EXPECT_EQ(SerialDateText(12.3, TDateKind::ElapsedMinutes, false), "17712:00");
    EXPECT_EQ(SerialDateText(12.3, TDateKind::ElapsedSeconds, false), "1062720");
    EXPECT_EQ(SerialDateText(0.1, TDateKind::ElapsedHours, true), "02:24:00");
    EXPECT_EQ(SerialDateText(-1.5, TDateKind::ElapsedHours, false), "-36:00:00");
}

}  // namespace
