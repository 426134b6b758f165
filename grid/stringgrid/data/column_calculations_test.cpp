/*
 * Tests of the grid's column and row calculations: sums, averages, extremes, spread, distinct
 * counts and the custom event, each checked against values worked out by hand or summed directly
 * from the texts written. The fixture's fill writes one text per row into column 2. Most tests
 * then hide rows to compare two ways of reading the column: the shown-row numbering used when a
 * range is given as -1, -1, and a range that reaches past the shown rows and so reads every row.
 * Other tests cover markup around numbers, the footer's total, progress notifications and merged
 * ranges.
 */
#include "grid/stringgrid/model/string_grid_errors.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

class ColumnCalculations : public StringGridFixture {
protected:
    // Column 2 of the normal rows holds the texts, one row each.
    void fill(const QStringList& texts) {
        // One row stays above the texts, so text i sits in grid row i + 1.
        grid->SetRowCount(1 + static_cast<int>(texts.size()));
        for (int i = 0; i < texts.size(); ++i) grid->SetCells(2, i + 1, texts[i]);
    }
};

TEST_F(ColumnCalculations, EmptyAndWordCellsCountAsZero) {
    fill({"1", "2.5", "", "x"});
    // Empty and word cells still count in the average: 3.5 over four rows is 0.875.
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, -1, -1), 3.5);
    EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, -1, -1), 0.875);
    // A reversed range, from 3 to 2, has no rows, so both sum and average are 0.
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, 3, 2), 0);
    EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, 3, 2), 0);
    // The minimum is 0, so the empty and word cells take part as zeros rather than being skipped.
    EXPECT_DOUBLE_EQ(grid->ColumnMin(2, -1, -1), 0);
    EXPECT_DOUBLE_EQ(grid->ColumnMax(2, -1, -1), 2.5);
}

TEST_F(ColumnCalculations, SpreadAndDistinct) {
    fill({"2", "4", "4", "4", "5", "5", "7", "9"});
    // The mean is 5, and the squared deviations 9, 1, 1, 1, 0, 0, 4 and 16 add to 32. Then 32 / 8
    // = 4, whose root is 2.
    EXPECT_DOUBLE_EQ(grid->ColumnStdDev(2, -1, -1), 2);
    EXPECT_DOUBLE_EQ(grid->ColumnStdDev(2, 4, 3), 0);
    fill({"Apple", "apple", "Pear", ""});
    // Texts compare upper-cased, so Apple and apple are one value; the empty text counts as a
    // third.
    EXPECT_DOUBLE_EQ(grid->ColumnDistinct(2, -1, -1), 3);
}

TEST_F(ColumnCalculations, OnlyTheSeedOfAnExtremeRaisesForAMalformedNumber) {
    fill({"1-2", "3", "-4"});
    // The minimum's seed is read from the first row, so it raises. The spread reads every row
    // without skipping any, so it raises too.
    EXPECT_THROW(grid->ColumnMin(2, -1, -1), VEriRodiVizev);
    EXPECT_THROW(grid->ColumnStdDev(2, -1, -1), VEriRodiVizev);
    fill({"3", "1-2", "-4"});
    // With a valid seed the malformed row is skipped, giving a sum of 3 + (-4) = -1.
    EXPECT_DOUBLE_EQ(grid->ColumnMin(2, -1, -1), -4);
    EXPECT_DOUBLE_EQ(grid->ColumnMax(2, -1, -1), 3);
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, -1, -1), -1);
}

TEST_F(ColumnCalculations, CustomCalculationIsTheEventsResult) {
    fill({"1", "2"});
    // Without a handler the result stays at its starting 0.
    EXPECT_DOUBLE_EQ(grid->ColumnCustomCalc(2, -1, -1), 0);
    grid->OnColumnCalc = [](TObject*, int ACol, int FromRow, int ToRow, double& Res) { Res = ACol * 100 + FromRow * 10 + ToRow; };
    // 2 * 100 + 1 * 10 + 2 = 212, so -1, -1 became rows 1 and 2 before the event ran.
    EXPECT_DOUBLE_EQ(grid->ColumnCustomCalc(2, -1, -1), 212);
}

// Hidden rows are left out of the shown rows and counted once the range reaches beyond them.
TEST_F(ColumnCalculations, VisibleAndAllRowsMatchADirectSum) {
    // A fixed seed gives every run the same quarters of whole numbers from -500 to 500.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-500, 500);
    QStringList texts;
    for (int i = 0; i < 40; ++i) texts << QString::number(value(random) / 4.0);
    fill(texts);
    const std::vector<int> hidden{3, 4, 17, 30};
    // Hiding from the highest row down keeps an earlier hiding from shifting the rows still to
    // hide.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) grid->HideRow(*it);
    double shown = 0, all = 0, low = 1e9, high = -1e9;
    for (int i = 0; i < texts.size(); ++i) {
        const double v = texts[i].toDouble();
        all += v;
        // Text i sits in grid row i + 1, so the hidden grid rows are matched one above the text
        // index.
        if (std::find(hidden.begin(), hidden.end(), i + 1) != hidden.end()) continue;
        shown += v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_NEAR(grid->ColumnSum(2, -1, -1), shown, 1e-9);
    // Four of the 40 rows are hidden, so the average divides by 36.
    EXPECT_NEAR(grid->ColumnAvg(2, -1, -1), shown / (texts.size() - hidden.size()), 1e-9);
    EXPECT_DOUBLE_EQ(grid->ColumnMin(2, -1, -1), low);
    EXPECT_DOUBLE_EQ(grid->ColumnMax(2, -1, -1), high);
    // Ending at the last of all rows, the range reaches past the shown ones and reads the hidden
    // rows as well.
    EXPECT_NEAR(grid->ColumnSum(2, 1, grid->TotalRowCount() - 1), all, 1e-9);
}

// A footer strip that previews the current row leaves the last row an ordinary shown row: the
// normal rows reach it in the shown numbering, without the hidden rows.
TEST_F(ColumnCalculations, APreviewStripLeavesTheLastRowAShownRow) {
    fill({"1", "2", "4", "8"});
    grid->HideRow(2);
    grid->FloatingFooter().SetFooterStyle(fsColumnPreview);
    grid->FloatingFooter().SetVisible(true);
    // Row 2, holding 2, is hidden, so the sum is 1 + 4 + 8 = 13. The last row, holding 8, still
    // counts.
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, -1, -1), 13);
    EXPECT_DOUBLE_EQ(grid->ColumnMax(2, -1, -1), 8);
}

// A number written with markup counts wherever it is read: shown rows, all rows with some of
// them hidden, the footer's total and the row calculations.
TEST_F(ColumnCalculations, TaggedNumbersCountInEveryRoad) {
    const QStringList texts{"1", "<font color=\"clRed\">5</font>", "2", "<b>3</b>"};
    const std::vector<double> values{1, 5, 2, 3};
    const std::vector<std::vector<int>> hiddenSets{{}, {3}, {2}, {2, 4}};
    for (const std::vector<int>& hidden : hiddenSets) {
        SCOPED_TRACE(::testing::PrintToString(hidden));
        grid->UnHideRowsAll();
        fill(texts);
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) grid->HideRow(*it);
        std::vector<double> shown;
        for (size_t i = 0; i < values.size(); ++i)
            if (std::find(hidden.begin(), hidden.end(), static_cast<int>(i) + 1) == hidden.end()) shown.push_back(values[i]);
        const double shownSum = std::accumulate(shown.begin(), shown.end(), 0.0), mean = shownSum / shown.size();
        double squares = 0;
        for (double v : shown) squares += (v - mean) * (v - mean);
        EXPECT_DOUBLE_EQ(grid->ColumnSum(2, -1, -1), shownSum);
        EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, -1, -1), mean);
        EXPECT_DOUBLE_EQ(grid->ColumnMin(2, -1, -1), *std::min_element(shown.begin(), shown.end()));
        EXPECT_DOUBLE_EQ(grid->ColumnMax(2, -1, -1), *std::max_element(shown.begin(), shown.end()));
        EXPECT_DOUBLE_EQ(grid->ColumnStdDev(2, -1, -1), std::sqrt(squares / shown.size()));
        // The range that reaches past the shown rows reads every row, hidden ones included.
        const int last = grid->TotalRowCount() - 1;
        // All four values count whatever is hidden: 1 + 5 + 2 + 3 = 11. About the mean of 2.75,
        // the squared deviations add to 8.75.
        EXPECT_DOUBLE_EQ(grid->ColumnSum(2, 1, last), 11);
        EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, 1, last), 11.0 / 4);
        EXPECT_DOUBLE_EQ(grid->ColumnMin(2, 1, last), 1);
        EXPECT_DOUBLE_EQ(grid->ColumnMax(2, 1, last), 5);
        EXPECT_DOUBLE_EQ(grid->ColumnStdDev(2, 1, last), std::sqrt(8.75 / 4));

        // Here r runs over the shown rows, so shown[r - 1] is the value left in shown row r, and
        // column 3 adds -1 to it.
        for (int r = 1; r < grid->RowCount(); ++r) {
            grid->SetCells(3, r, "<i>-1</i>");
            EXPECT_DOUBLE_EQ(grid->RowSum(r, 2, 3), shown[r - 1] - 1);
            EXPECT_DOUBLE_EQ(grid->RowMin(r, 2, 3), -1);
            EXPECT_DOUBLE_EQ(grid->RowMax(r, 2, 3), shown[r - 1]);
        }
    }
}

// The footer's total of 1, <5>, 2, <3> with rows hidden, counted or not.
TEST_F(ColumnCalculations, TheFooterTotalCountsTaggedNumbers) {
    struct Case {
        std::vector<int> hidden;
        const char *withHidden, *shownOnly;
    } cases[] = {{{}, "11.00", "11.00"}, {{3}, "11.00", "9.00"}, {{2, 4}, "11.00", "3.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hidden));
        grid->UnHideRowsAll();
        fill({"1", "<font color=\"clRed\">5</font>", "2", "<b>3</b>", ""});
        TFloatingFooter& footer = grid->FloatingFooter();
        footer.SetVisible(true);
        footer.SetColumnCalc(2, acSUM);
        for (auto it = c.hidden.rbegin(); it != c.hidden.rend(); ++it) grid->HideRow(*it);
        footer.CalculateHiddenRows = true;
        grid->CalcFooter(-1);
        EXPECT_EQ(grid->Cells(2, grid->RowCount() - 1), c.withHidden);
        footer.CalculateHiddenRows = false;
        grid->CalcFooter(-1);
        EXPECT_EQ(grid->Cells(2, grid->RowCount() - 1), c.shownOnly);
        footer.SetVisible(false);
    }
}

// A grid that writes down the progress its calculations announce.
class TRecordingGrid : public TExStringGrid {
public:
    using TExStringGrid::TExStringGrid;
    void ExportNotification(TGridExportState AState, int ARow) override {
        // The names are looked up by the state's numeric value.
        static const char* const names[] = {"start", "new", "done", "sel", "fail", "next"};
        log << QStringLiteral("%1 %2").arg(names[AState]).arg(ARow);
    }
    QStringList log;
};

TEST_F(ColumnCalculations, ProgressNamesTheCountedRows) {
    TRecordingGrid recording(form);
    recording.SetColCount(3);
    recording.SetRowCount(5);
    for (int r = 1; r < 5; ++r) recording.SetCells(1, r, QString::number(r));
    recording.MergeCells(1, 2, 1, 2);
    // Rows 2 and 3 are merged, so covered row 3 is left out and only the base, holding 2, counts:
    // 1 + 2 + 4 = 7. Progress names rows 1, 2 and 4.
    EXPECT_DOUBLE_EQ(recording.ColumnSum(1, -1, -1), 1 + 2 + 4);
    EXPECT_EQ(recording.log.join(", "), "start 1, next 1, next 2, next 4, done -1");
    recording.log.clear();
    recording.SetCells(1, 4, "1-2");
    // The spread raises at the malformed row, yet the end is still announced as the calculation is
    // left.
    EXPECT_THROW(recording.ColumnStdDev(1, 1, 4), VEriRodiVizev);
    EXPECT_EQ(recording.log.last(), "done -1");
}

TEST_F(ColumnCalculations, RowsCountTheBaseCellOfAMergedRangeOnce) {
    for (int c = 1; c < 6; ++c) grid->SetCells(c, 3, QString::number(c));
    grid->SetCells(6, 3, "x");
    EXPECT_DOUBLE_EQ(grid->RowSum(3, 1, 6), 15);
    grid->MergeCells(2, 3, 3, 1);
    // Columns 2 to 4 are merged and count once, by base column 2: 1 + 2 + 5 = 8. The average still
    // divides by all six columns.
    EXPECT_DOUBLE_EQ(grid->RowSum(3, 1, 6), 1 + 2 + 5);
    EXPECT_DOUBLE_EQ(grid->RowAvg(3, 1, 6), 8.0 / 6);
    EXPECT_DOUBLE_EQ(grid->RowAvg(3, 2, 1), 0);
    // The word cell in column 6 reads as 0, which becomes the minimum.
    EXPECT_DOUBLE_EQ(grid->RowMin(3, 1, 6), 0);
    EXPECT_DOUBLE_EQ(grid->RowMax(3, 1, 5), 5);
    grid->SetCells(1, 3, "1-2");
    // The maximum's seed comes from column 1 and raises there.
    EXPECT_THROW(grid->RowMax(3, 1, 5), VEriRodiVizev);
}

}  // namespace
