// Dates of three runs of digits read at once, against the general date reading.
#include "grid/stringgrid/sort/quick_dates.h"

#include "grid/foundation/date_routines.h"
#include "grid/foundation/format_settings_fixture.h"

#include <QStringList>

namespace {

class QuickDatesTest : public FormatSettingsFixture {};

TEST_F(QuickDatesTest, ReadsAsTheGeneralReadingUnderEveryFormat) {
    struct Format {
        QChar separator;
        const char* shortDate;
    };
    // Formats read by fields parted by the separator, and formats that name the month or part
    // their fields otherwise, read word by word.
    const Format formats[] = {{u'/', "dd/mm/yyyy"}, {u'/', "m/d/yyyy"},   {u'-', "yyyy-mm-dd"}, {u'.', "dd.mm.yy"},
                              {u'/', "d mmm yyyy"}, {u'/', "mmmm d, yyyy"}, {u'/', "yyyy mm dd"},
                              {u'.', "dddd d mmm yy"}, {u'/', "d mmm"},     {u'/', "dd/mm"}};
    const QStringList dates = {"3/4/2020",  "12/11/19", "29/2/2021", "29/2/2024",  "31/12/1999", "0/1/2000",
                               "1/13/2000", "13/1/2000", "01/02/0003", "5/6/49",    "5/6/50",     "2024/12/31",
                               "123456789/1/1", "1/1/123456789", "32/1/2000", "1/32/2000"};
    // Texts of other forms are left to the general reading.
    const QStringList others = {"3/4/2020 10:30", "3/4", "3//2020", "/3/4", "3/4/", "1/2/3/4", "3/4/2020x",
                                " 3/4/2020", "1234567890/1/1", ""};
    for (const Format& f : formats) {
        Use(u'.', u',', f.separator, u':', QString::fromLatin1(f.shortDate));
        const TQuickDates quick(FormatSettings);
        for (QString text : dates) {
            text.replace(u'/', f.separator);
            double expected = 0;
            if (!TextToDateTime(text, expected)) expected = 0;
            double value = -1;
            ASSERT_TRUE(quick.Read(text, value)) << f.shortDate << " " << text.toStdString();
            EXPECT_EQ(value, expected) << f.shortDate << " " << text.toStdString();
        }
        for (QString text : others) {
            text.replace(u'/', f.separator);
            double value = -1;
            EXPECT_FALSE(quick.Read(text, value)) << f.shortDate << " " << text.toStdString();
        }
    }
}

}  // namespace
