// The cell comparison of the sorts: each sort style and automatic detection on a pair of cells.
#include "grid/foundation/format_settings_fixture.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/sort/quick_numbers.h"
#include "grid/stringgrid/sort/sort_keys.h"

#include <QRandomGenerator>

#include <bit>
#include <memory>

namespace {

// One comparison to run: the texts go to rows 1 and 2, the separators to Use before comparing, and
// the prefix and suffix to the format event. The style ssAutomatic leaves the grid's own style in
// place, so detection decides; expected is the sign the comparison must return.
struct CompareCase {
    const char* name;
    TSortStyle style;  // ssAutomatic: detection
    QString s1, s2;
    int expected;
    QChar decimal = u'.';
    QChar thousand = u',';
    QString prefix = QString(), suffix = QString();
};

// Each test gets a fresh 3 by 3 grid, so settings and events changed by one test never reach
// another; the texts are always placed in column 1.
class CellCompareTest : public FormatSettingsFixture {
protected:
    void SetUp() override {
        grid = std::make_unique<TExStringGrid>(nullptr);
        grid->SetColCount(3);
        grid->SetRowCount(3);
    }
    // Compares the two texts as cells (1, 1) and (1, 2) of a column of the given style.
    int compare(const CompareCase& c, TSortDirection direction = sdAscending) {
        Use(c.decimal, c.thousand);
        // The case is captured by copy because the event outlives this call and is replaced by the
        // next one. The style is overwritten only for a named style, while the affixes are always
        // set, even when empty.
        grid->OnGetFormat = [c](TObject*, int, TSortStyle& style, QString& prefix, QString& suffix) {
            if (c.style != ssAutomatic) style = c.style;
            prefix = c.prefix;
            suffix = c.suffix;
        };
        grid->SetCells(1, 1, c.s1);
        grid->SetCells(1, 2, c.s2);
        return grid->CompareCells(1, 1, 2, direction);
    }
    std::unique_ptr<TExStringGrid> grid;
};

TEST_F(CellCompareTest, EachStyleComparesAsItsKindOfValue) {
    // Each expected value is the ascending comparison of s1 with s2. For example, "10" against "9"
    // gives 1 because detection reads both as numbers, where the code unit order of the texts
    // would give -1.
    const CompareCase cases[] = {
        // Detection: only the first text decides the style of one comparison.
        {"numbers, not texts", ssAutomatic, "10", "9", 1},
        {"numbers with a sign and a fraction", ssAutomatic, "1.5", "-2", 1},
        {"a text first makes it alphabetic", ssAutomatic, "12kg", "9", -1},
        {"dates with the date separator", ssAutomatic, "3/4/2020", "12/1/2020", 1},
        {"date and time", ssAutomatic, "3/4/2020 10:00", "3/4/2020 9:00", 1},
        {"times", ssAutomatic, "10:30", "9:05", 1},
        {"separator at position 4 or later", ssAutomatic, "2020/3/4", "2020/12/1", 1},
        {"date needs digits around the separator", ssAutomatic, "a/4/2020", "12/1/2020", 1},
        {"ordinal by code unit", ssAutomatic, "abc", "ABD", 1},
        // Numbers, with both decimal separators, affixes and thousand separators.
        {"numeric with decimal point", ssNumeric, "10.5", "9.25", 1},
        {"numeric with decimal comma", ssNumeric, "10,5", "9,25", 1, u',', u'.'},
        {"suffix removed", ssNumeric, "12kg", "9kg", 1, u'.', u',', "", "kg"},
        {"prefix removed", ssNumeric, "$12", "$9", 1, u'.', u',', "$", ""},
        {"without the suffix both fail", ssNumeric, "12kg", "9kg", 0},
        {"a blank left behind fails and sorts after numbers", ssNumeric, "5 kg", "9kg", 1, u'.', u',', "", "kg"},
        {"leading blanks are fine", ssNumeric, " 5", "9", -1},
        {"an empty cell counts as 0", ssNumeric, "", "-1", 1},
        {"financial drops thousand separators", ssFinancial, "-1,000", "2", -1},
        {"numeric keeps them and fails", ssNumeric, "-1,000", "2", 1},
        {"exponent", ssNumeric, "1e3", "999", 1},
        // Dates and times.
        {"date conversion", ssDate, "1/2/2020", "31/1/2020", 1},
        {"empty date is 0", ssDate, "", "1/1/2000", -1},
        {"date and time conversion", ssDateTime, "1/2/2020 10:00", "1/2/2020 9:00", 1},
        {"time conversion", ssTime, "9:05", "10:30", -1},
        {"short date day first", ssShortDateEU, "1/2/20", "2/1/20", 1},
        {"short date month first", ssShortDateUS, "1/2/20", "2/1/20", -1},
        {"an impossible short date counts as 0", ssShortDateEU, "31/2/20", "1/1/20", -1},
        // Texts.
        {"case sensitive", ssAlphaCase, "abc", "ABD", 1},
        {"without case", ssAlphaNoCase, "abc", "ABD", -1},
        {"locale aware", ssAnsiAlphaNoCase, "a", "B", -1},
        {"tags left out", ssHTML, "<b>b</b>", "a", 1},
        {"alphanumeric numbers", ssAlphaNumeric, "10", "9", 1},
        {"alphanumeric texts", ssAlphaNumeric, "10a", "9", -1},
        {"custom without a handler", ssCustom, "a", "b", 0},
        {"raw without a handler", ssRaw, "a", "b", 0},
    };
    // All cases share the one grid; the case name is printed with any failure so it can be found
    // in the table.
    for (const CompareCase& c : cases) EXPECT_EQ(compare(c), c.expected) << c.name;
}

// Ordinal comparison puts "abc" after "ABD" because lower case letters have the higher codes;
// IgnoreCase turns that into -1. With AutoFormat off, "10" against "9" is compared as text, where
// '1' before '9' gives -1.
TEST_F(CellCompareTest, IgnoreCaseTurnsTheDetectedTextStyleCaseless) {
    grid->SortSettings().IgnoreCase = true;
    EXPECT_EQ(compare({"", ssAutomatic, "abc", "ABD", 0}), -1);
    grid->SortSettings().AutoFormat = false;
    EXPECT_EQ(compare({"", ssAutomatic, "10", "9", 0}), -1);
}

TEST_F(CellCompareTest, CustomAndRawComparisonsComeFromTheEvents) {
    QString seen;
    // The handler returns seven times the negated text comparison, so "a" against "b" gives a
    // positive number; the expected 1 shows only its sign is kept. The handler also sees the texts
    // in row order.
    grid->OnCustomCompare = [&](TObject*, QString a, QString b, int& res) {
        seen = a + "|" + b;
        res = -QString::compare(a, b) * 7;
    };
    EXPECT_EQ(compare({"", ssCustom, "a", "b", 0}), 1);
    EXPECT_EQ(seen, "a|b");

    // The raw handler reads the cells itself by column and rows: "aaa" against "b" gives 3 - 1 =
    // 2, which comes back as 1.
    grid->OnRawCompare = [&](TObject*, int ACol, int Row1, int Row2, int& res) {
        res = grid->Cells(ACol, Row1).size() - grid->Cells(ACol, Row2).size();
    };
    EXPECT_EQ(compare({"", ssRaw, "aaa", "b", 0}), 1);
}

// The box added with true sorts after the one added with false, in either argument order; once
// both states match, the cells are equal.
TEST_F(CellCompareTest, CheckBoxesCompareByState) {
    grid->AddCheckBox(1, 1, true, false);
    grid->AddCheckBox(1, 2, false, false);
    EXPECT_EQ(grid->CompareCells(1, 1, 2, sdAscending), 1);
    EXPECT_EQ(grid->CompareCells(1, 2, 1, sdAscending), -1);
    grid->SetCheckBoxState(1, 2, true);
    EXPECT_EQ(grid->CompareCells(1, 1, 2, sdAscending), 0);
}

// With IgnoreBlanks, a blank keeps its place whatever the direction, so the descending result is
// the ascending one turned over. A numeric text that is empty once its suffix is removed ("kg")
// counts as a blank too. Turning IgnoreBlanks off gives -1 again, this time from the ordinary
// comparison.
TEST_F(CellCompareTest, IgnoredBlanksGoWhereBlankPosSaysInBothDirections) {
    TSortSettings& s = grid->SortSettings();
    s.IgnoreBlanks = true;
    const CompareCase blankFirst{"", ssAutomatic, "", "a", 0};
    const CompareCase blankSecond{"", ssAutomatic, "a", "", 0};
    const CompareCase numberBlank{"", ssNumeric, "kg", "5kg", 0, u'.', u',', "", "kg"};
    EXPECT_EQ(compare(blankFirst), -1);
    EXPECT_EQ(compare(blankFirst, sdDescending), 1);
    EXPECT_EQ(compare(blankSecond), 1);
    EXPECT_EQ(compare(numberBlank), -1);
    s.BlankPos = blLast;
    EXPECT_EQ(compare(blankFirst), 1);
    EXPECT_EQ(compare(blankFirst, sdDescending), -1);
    EXPECT_EQ(compare(blankSecond), -1);
    s.IgnoreBlanks = false;
    EXPECT_EQ(compare(blankFirst), -1);
}

// The general reading allows leading blanks, a '+' sign, an exponent and a bare point on either
// side. It refuses trailing blanks, a dangling exponent, a lone sign, a comma and hex.
TEST(SortNumberTest, ReadsOnlyWholeNumbers) {
    const struct {
        const char* text;
        bool valid;
        double value;
    } cases[] = {
        {"12", true, 12}, {"  -1.5", true, -1.5}, {"+2e3", true, 2000}, {"1.", true, 1}, {".5", true, 0.5},
        {"", false, 0},   {"12 ", false, 0},      {"1e", false, 0},     {"-", false, 0}, {"1,5", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseSortNumber(c.text, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

// The quick reading takes the usual forms and reads each to the bit as the general reading
// does; it leaves every other text to that one.
TEST(SortNumberTest, QuickReadingAgreesWithTheGeneralOne) {
    // ExactMantissa is 2^53 / 10 = 900719925474099, and only smaller mantissas are taken.
    // "90071992547409.9" gathers that same mantissa, so it is refused like the whole number.
    // Twenty characters exceed MostCharacters even when all but one are zeros.
    const struct {
        const char* text;
        bool quick;
    } cases[] = {
        {"0", true}, {"-0", true}, {"7", true}, {"-12.50", true}, {"0.1", true}, {"-0.0", true},
        {"123456.789", true}, {"0000000000000000001", true}, {"0.00000000000000001", true},
        // The last mantissa that stays exact, and the first that does not.
        {"900719925474098", true}, {"900719925474099", false}, {"90071992547409.9", false},
        {"9999999999999999999", false}, {"-999999999999999999", false},
        // Longer than the quick reading takes, however few its digits.
        {"00000000000000000001", false}, {"0.000000000000000001", false},
        {"", false}, {"-", false}, {" 1", false}, {"1 ", false}, {"+1", false}, {"--1", false},
        {"1.", false}, {".5", false}, {"-.5", false}, {"1.2.3", false}, {"1e5", false}, {"2E-3", false},
        {"1,000", false}, {"1,5", false}, {"1 000", false}, {"12a", false}, {"0x10", false},
        {"\xe2\x88\x92" "1", false}, {"\xd9\xa3", false}, {"1/2", false}, {"12:30", false},
    };
    // agree reports whether the quick reading took the text. When it did, the general reading must
    // accept the text too and give the same bits, so -0 and -0.0 must keep their sign bit.
    auto agree = [](const QString& text) {
        double quick = 0, general = 0;
        if (!QuickDecimal(text, quick)) return false;
        EXPECT_TRUE(ParseSortNumber(text, general)) << text.toStdString();
        EXPECT_EQ(std::bit_cast<uint64_t>(quick), std::bit_cast<uint64_t>(general)) << text.toStdString();
        return true;
    };
    for (const auto& c : cases) EXPECT_EQ(agree(QString::fromUtf8(c.text)), c.quick) << c.text;
    // Numbers of every scale as a column holds them: the one division must round as the general
    // reading rounds.
    QRandomGenerator random(7);
    for (int k = 0; k < 20000; ++k) {
        // Shifting right by 10 to 63 bits spreads the magnitudes from 54 bits down to 1. Dividing
        // by 1000 adds fractions, and 'f' with 0 to 7 decimals writes the numbers without an
        // exponent, alternately negative.
        const double value = static_cast<double>(random.generate64() >> random.bounded(10, 64)) / 1000.0;
        const QString text = QString::number(k % 2 ? -value : value, 'f', random.bounded(0, 8));
        const bool taken = agree(text);
        // Fewer than 15 characters hold too few digits to leave the exact mantissas.
        if (text.size() < 15) {
            EXPECT_TRUE(taken) << text.toStdString();
        }
    }
}

}  // namespace

// A number too small for a double reads as 0 of its sign, as a number just above that limit
// reads as itself; one too large is no number.
TEST(SortNumberTest, ExponentsBeyondADoubleUnderflowToZeroOnly) {
    // The value starts at 1 so that a 0 written by the reading can be told from one left
    // untouched.
    double value = 1;
    ASSERT_TRUE(ParseSortNumber("1e-400", value));
    EXPECT_EQ(value, 0);
    // The underflow keeps the sign: the top bit of the result checked below is set.
    ASSERT_TRUE(ParseSortNumber("-2.5E-999", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(std::bit_cast<uint64_t>(value) >> 63, 1u);
    // This is near the smallest positive double, so it must read as a nonzero value rather than
    // underflow.
    ASSERT_TRUE(ParseSortNumber("4.9e-324", value));
    EXPECT_GT(value, 0);
    // An overflowing exponent fails with either sign, instead of reading as an infinity.
    EXPECT_FALSE(ParseSortNumber("1e400", value));
    EXPECT_FALSE(ParseSortNumber("-1e+400", value));
}
