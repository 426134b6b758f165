// The grid's sorts: order, ties, the cross-reference, multi-column and group sorts, unsorting,
// the sort state as text and the events around a sort.
#include "grid/foundation/format_settings_fixture.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/testkit/exception_message.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <numeric>
#include <memory>

namespace {

class GridSortingTest : public FormatSettingsFixture {
protected:
    void SetUp() override {
        Use(u'.', u',');
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 800, 600);
        grid = new TTestStringGrid(form.get());
        grid->SetParent(form.get());
    }

    // Row 0 is the header; each further string is a row of texts split at "|".
    void fill(const QStringList& rows) {
        const int cols = static_cast<int>(rows.first().split('|').size());
        grid->SetColCount(cols);
        grid->SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int c = 0; c < cols; ++c) grid->SetCells(c, 0, QStringLiteral("h%1").arg(c));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split('|');
            for (int c = 0; c < cells.size(); ++c) grid->SetCells(c, r + 1, cells[c]);
        }
    }
    // Column c of the rows from..to (all normal rows by default), joined by blanks.
    QString column(int c, int from = 1, int to = -1) const {
        if (to < 0) to = grid->RowCount() - 1;
        QStringList out;
        for (int r = from; r <= to; ++r) out << grid->Cells(c, r);
        return out.join(' ');
    }
    QStringList cells(int c) const {
        QStringList out;
        for (int r = 1; r < grid->RowCount(); ++r) out << grid->Cells(c, r);
        return out;
    }
    TIntList& xref() const { return *grid->Private().FSortRowXRef; }

    std::unique_ptr<TForm> form;
    TTestStringGrid* grid = nullptr;
};

TEST_F(GridSortingTest, SortsNumbersAsNumbersBothWaysAndKeepsTheCrossReference) {
    fill({"10|a", "9|b", "100|c", "-2|d"});
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(0), "-2 9 10 100");
    EXPECT_EQ(column(1), "d b a c");
    // The row now at 1 stood at 4; the row that stood at 1 is now at 3.
    EXPECT_EQ(xref().GetInteger(1), 4);
    EXPECT_EQ(grid->SortedRowIndex(1), 4);
    EXPECT_EQ(grid->UnSortedRowIndex(1), 3);
    EXPECT_EQ(grid->UnSortedCells(1, 1), "a");

    grid->Sort(0, sdDescending);
    EXPECT_EQ(column(0), "100 10 9 -2");
    EXPECT_EQ(grid->UnSortedRowIndex(3), 1);
    EXPECT_EQ(xref().GetInteger(0), 0);
}

TEST_F(GridSortingTest, EachFormatSortsAColumn) {
    // Cells are split at ";" so that a date and a time can share one.
    const struct {
        const char* name;
        TSortStyle style;
        QChar decimal;
        const char* cells;
        const char* ascending;
    } cases[] = {
        {"detected numbers", ssAutomatic, u'.', "10;9;100;-2", "-2;9;10;100"},
        {"detected dates", ssAutomatic, u'.', "31/12/2019;1/2/2020;15/1/2020", "31/12/2019;15/1/2020;1/2/2020"},
        {"detected times", ssAutomatic, u'.', "10:30;9:05;23:59", "9:05;10:30;23:59"},
        {"numbers with a decimal point", ssNumeric, u'.', "10.5;9.25;-1.5", "-1.5;9.25;10.5"},
        {"numbers with a decimal comma", ssNumeric, u',', "10,5;9,25;-1,5", "-1,5;9,25;10,5"},
        {"financial", ssFinancial, u'.', "1,000;-2,500;30", "-2,500;30;1,000"},
        {"date and time", ssDateTime, u'.', "1/2/2020 10:00;1/2/2020 9:00;31/1/2020 23:00",
         "31/1/2020 23:00;1/2/2020 9:00;1/2/2020 10:00"},
        {"case counts", ssAlphabetic, u'.', "a;B;c", "B;a;c"},
        {"case ignored", ssAlphaNoCase, u'.', "c;B;a", "a;B;c"},
        {"tags ignored", ssHTML, u'.', "<b>b</b>;a;<i>c</i>", "a;<b>b</b>;<i>c</i>"},
    };
    for (const auto& c : cases) {
        Use(c.decimal, c.decimal == u'.' ? u',' : u'.');
        fill(QString(c.cells).split(';'));
        const TSortStyle style = c.style;
        grid->OnGetFormat = [style](TObject*, int, TSortStyle& s, QString&, QString&) {
            if (style != ssAutomatic) s = style;
        };
        QStringList expected = QString(c.ascending).split(';');
        grid->Sort(0, sdAscending);
        EXPECT_EQ(cells(0), expected) << c.name;
        grid->Sort(0, sdDescending);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(cells(0), expected) << c.name;
    }
}

TEST_F(GridSortingTest, IgnoredBlanksEndLastInBothDirections) {
    fill(QStringList{"b", "", "c", "a", ""});
    grid->SortSettings().IgnoreBlanks = true;
    grid->SortSettings().BlankPos = blLast;
    grid->Sort(0, sdAscending);
    EXPECT_EQ(cells(0), QStringList({"a", "b", "c", "", ""}));
    grid->Sort(0, sdDescending);
    EXPECT_EQ(cells(0), QStringList({"c", "b", "a", "", ""}));
    grid->SortSettings().IgnoreBlanks = false;
    grid->Sort(0, sdAscending);
    EXPECT_EQ(cells(0), QStringList({"", "", "a", "b", "c"}));
}

TEST_F(GridSortingTest, FullBreaksTiesOnTheColumnsToTheRight) {
    fill({"b|2|x", "a|2|y", "c|1|z", "d|2|w"});
    grid->Sort(1, sdAscending);
    EXPECT_EQ(column(1), "1 2 2 2");
    EXPECT_EQ(column(2), "z w x y");
    grid->Sort(1, sdDescending);
    EXPECT_EQ(column(2), "y x w z");

    // An ignored column compares equal and hands the tie on to the next one.
    fill({"1|a|2", "1|b|1"});
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(1), "a b");
    grid->IgnoreColumns().Add(1);
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(1), "b a");
}

// The sort as the grid's quick sort does it, written out on the grid itself: the pivot copied to
// a scratch row, CompareCells per pair and SortSwapRows per exchange.
void referenceSort(TExStringGrid& g, int col, int left, int right, int scratch, int dir) {
    auto compareRows = [&](int a, int b) {
        for (int c = col;; ++c) {
            const int r = g.CompareCells(c, a, b, dir < 0 ? sdDescending : sdAscending);
            if (r != 0 || !g.SortSettings().Full || c > g.TotalColCount() - 2) return r;
        }
    };
    const int mid = (left + right) / 2;
    for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, scratch, g.Cells(c, mid));
    int i = left, j = right;
    do {
        while (compareRows(scratch, i) == dir && i < right) ++i;
        while (compareRows(j, scratch) == dir && left < j) --j;
        if (j >= i) {
            if (i != j && compareRows(i, j) != 0) g.SortSwapRows(i, j);
            ++i;
            --j;
        }
    } while (j >= i);
    if (left < j) referenceSort(g, col, left, j, scratch, dir);
    if (i < right) referenceSort(g, col, i, right, scratch, dir);
}

// The rows in the order a stable sort on CompareCells gives: equal rows keep their order.
QString stableOrder(TExStringGrid& g, int col, int dir, int idCol) {
    std::vector<int> rows(static_cast<size_t>(g.RowCount() - 1));
    std::iota(rows.begin(), rows.end(), 1);
    const TSortDirection direction = dir < 0 ? sdDescending : sdAscending;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return g.CompareCells(col, a, b, direction) == -dir; });
    QStringList ids;
    for (int r : rows) ids << g.Cells(idCol, r);
    return ids.join(' ');
}

TEST_F(GridSortingTest, OrderAndTiesAreThoseOfTheRowByRowQuickSort) {
    // Columns of mixed texts, numbers and dates, of numbers only and of texts only, each with
    // many ties; the last column tells the rows apart. In the mixed column only the first cell
    // of a comparison decides its style, so the order depends on which rows the sort compares.
    QRandomGenerator random(7);
    QStringList rows;
    const QStringList mixed = {"alpha", "Beta", "gamma", "12kg", "7", "3/4/2020", "10:30", ""};
    const QStringList words = {"pear", "Apple", "fig"};
    for (int r = 0; r < 300; ++r)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(mixed[random.bounded(mixed.size())], QString::number(random.bounded(5)),
                         words[random.bounded(words.size())])
                    .arg(r);
    for (int col : {0, 1, 2}) {
        for (bool full : {true, false}) {
            for (int dir : {1, -1}) {
                fill(rows);
                grid->SortSettings().Full = full;
                grid->SortSettings().Direction = dir < 0 ? sdDescending : sdAscending;
                QString expected;
                if (col > 0 && !full) {
                    // Rows equal on a column of one kind keep their order.
                    expected = stableOrder(*grid, col, dir, 3);
                } else {
                    grid->SetRowCount(grid->RowCount() + 1);
                    const int last = grid->RowCount() - 2;
                    referenceSort(*grid, col, 1, last, last + 1, dir);
                    expected = column(3, 1, last);
                    fill(rows);
                }
                grid->Sort(col, dir < 0 ? sdDescending : sdAscending);
                EXPECT_EQ(column(3), expected) << "column " << col << " full " << full << " direction " << dir;
            }
        }
    }
}

// The rows shown, by the texts of column idCol, in the order a plain stable sort gives on the
// grid's own comparison: CompareCells from col rightwards while Full says so.
QString plainStableOrder(TExStringGrid& g, int col, int dir, int idCol) {
    const TSortDirection direction = dir < 0 ? sdDescending : sdAscending;
    auto compareRows = [&](int a, int b) {
        for (int c = col;; ++c) {
            const int r = g.CompareCells(c, a, b, direction);
            if (r != 0 || !g.SortSettings().Full || c > g.TotalColCount() - 2) return r;
        }
    };
    std::vector<int> rows(static_cast<size_t>(g.RowCount() - 1));
    std::iota(rows.begin(), rows.end(), 1);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return compareRows(a, b) == -dir; });
    QStringList ids;
    for (int r : rows) ids << g.Cells(idCol, r);
    return ids.join(' ');
}

TEST_F(GridSortingTest, KeyedSortsOrderAsAPlainStableSortOfTheRows) {
    // Rows with many ties on every column but the first, which only names them and never breaks
    // a tie: columns of few and of many numbers, of texts in several cases, of texts with a
    // common beginning, of dates (more than a thousand) and of numbers again, so that
    // ties run on over several columns, read whole or only where rows tie.
    QRandomGenerator random(134);
    const QStringList cased = {"pear", "Pear", "PEAR", "apple", "Apple", "fig", ""};
    for (int round = 0; round < 4; ++round) {
        QStringList rows;
        for (int r = 0; r < 1500; ++r)
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                        .arg(r)
                        .arg(random.bounded(4))
                        .arg(cased[random.bounded(cased.size())])
                        .arg(QString::number(random.bounded(3000) / 4.0))
                        .arg(QStringLiteral("group %1").arg(random.bounded(12)))
                        .arg(QStringLiteral("%1/%2/%3")
                                 .arg(1 + random.bounded(28))
                                 .arg(1 + random.bounded(12))
                                 .arg(2000 + random.bounded(4)))
                        .arg(random.bounded(3));
        for (int col = 1; col <= 6; ++col)
            for (const bool ignoreCase : {false, true})
                for (const int dir : {1, -1}) {
                    fill(rows);
                    grid->SortSettings().Full = round != 3;
                    grid->SortSettings().IgnoreCase = ignoreCase;
                    // Hidden rows stay out of the sort.
                    if (round % 2) grid->HideRows(100 + round, 220);
                    const QString expected = plainStableOrder(*grid, col, dir, 0);
                    grid->Sort(col, dir < 0 ? sdDescending : sdAscending);
                    ASSERT_EQ(column(0), expected) << "round " << round << " column " << col << " ignore case "
                                                   << ignoreCase << " direction " << dir;
                    // Every row is still there once.
                    grid->UnHideRowsAll();
                    QStringList ids = cells(0);
                    std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
                    ASSERT_EQ(ids.size(), 1500);
                    for (int r = 0; r < 1500; ++r) ASSERT_EQ(ids[r], QString::number(r));
                }
    }
}

// The sorts' working lists stay with the grid from one sort to the next: a sort of fewer rows
// after a larger one, and a larger one again, finds lists that still hold the earlier sort's
// values, and must order as a fresh sort does.
TEST_F(GridSortingTest, SortsOfChangingSizesOnOneGridOrderAsAPlainStableSort) {
    QRandomGenerator random(7);
    for (const int count : {2500, 40, 1, 2500, 700}) {
        QStringList rows;
        for (int r = 0; r < count; ++r)
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(r)
                        .arg(QString::number(random.bounded(count / 2 + 1) / 100.0, 'f', 2))
                        .arg(QStringLiteral("%1/%2/2001").arg(1 + random.bounded(28)).arg(1 + random.bounded(3)))
                        .arg(random.bounded(5));
        for (const int col : {1, 2})
            for (const int dir : {1, -1}) {
                fill(rows);
                if (count > 100) grid->HideRows(count / 3, count / 2);
                const QString expected = plainStableOrder(*grid, col, dir, 0);
                grid->Sort(col, dir < 0 ? sdDescending : sdAscending);
                ASSERT_EQ(column(0), expected) << count << " rows, column " << col << " direction " << dir;
                grid->UnHideRowsAll();
            }
    }
}

// Numbers of few decimals are ordered by their count of hundredths (or of another power of
// ten's parts); others, and numbers too large to count so, by their values.
TEST_F(GridSortingTest, NumbersOfEveryScaleOrderAsAPlainStableSort) {
    const QStringList columns[] = {
        {"3", "-2", "3", "0", "-0", "10"},
        {"0.1", "0.2", "0.30", "0.3", "-0.1", "0.1"},
        {"12.25", "-3.5", "0.01", "12.25", "1e2", "99.99"},
        {"0.30000000000000004", "0.3", "1e-7", "1e300", "-1e300", "0.3"},
        {"4503599627370495", "4503599627370496", "4503599627370497", "4503599627370495", "-1", "0"},
        {"1.5", "0.3333333333333333", "1.5", "2", "0.5", "-1e-9"},
        // Counted by their digits as written: trailing zeros, signed zeros, and counts that
        // would pass 2^52 or need more than fifteen digits after the point.
        {"-0.10", "2.5", "-0.1", "0.00001", "-7", "0", "-0", "2.50"},
        {"0.000000000000001", "123456.5", "-0.000000000000001", "0", "123456.5"},
        {"0.0000000000000001", "1", "0.5", "0.00000000000000010"},
        {"900719925474099.1", "-900719925474099", "0.5", "-900719925474099"},
        // Other forms among them, first or later, are read as any number.
        {"1e2", "5", "100.0", "-5"},
        {"2.5", "1e-3", "2.50", "-0.001"},
        // A blank among them makes the column compare cell by cell.
        {"2", "-1.5", "", "0.5", "7"},
    };
    // A grid of the class itself reads the numbers from their stored texts in place.
    auto* own = new TExStringGrid(form.get());
    own->SetParent(form.get());
    for (TExStringGrid* g : {static_cast<TExStringGrid*>(grid), own})
        for (const QStringList& values : columns)
            for (const int dir : {1, -1}) {
                g->SetColCount(2);
                g->SetRowCount(static_cast<int>(values.size()) + 1);
                for (int r = 0; r < values.size(); ++r) {
                    g->SetCells(0, r + 1, QString::number(r));
                    g->SetCells(1, r + 1, values[r]);
                }
                const QString expected = plainStableOrder(*g, 1, dir, 0);
                g->Sort(1, dir < 0 ? sdDescending : sdAscending);
                QStringList ids;
                for (int r = 1; r < g->RowCount(); ++r) ids << g->Cells(0, r);
                EXPECT_EQ(ids.join(' '), expected)
                    << (g == own ? "own class " : "") << values.join(' ').toStdString() << " direction " << dir;
            }
}

TEST_F(GridSortingTest, IndexedSortTakesTheListInOrderWithItsDirections) {
    fill({"1|x|b", "2|y|a", "3|z|b", "4|w|a"});
    grid->SortSettings().LoadFromString("i;u2;d0");
    EXPECT_EQ(column(2), "a a b b");
    EXPECT_EQ(column(0), "4 2 3 1");
    QString saved;
    grid->SortSettings().SaveToString(saved);
    EXPECT_EQ(saved, "i;u2;d0");

    grid->SortSettings().Full = false;
    grid->SortIndexes().LoadFromString("d2");
    grid->QSortIndexed();
    EXPECT_EQ(column(2), "b b a a");
}

TEST_F(GridSortingTest, IndexedSortWithoutIndexesRaisesAndChangesNothing) {
    fill({"2", "1"});
    EXPECT_EQ(messageOf([&] { grid->QSortIndexed(); }), "No indexes specified for indexed sort");
    EXPECT_EQ(column(0), "2 1");
    EXPECT_FALSE(grid->LockUpdate());
}

TEST_F(GridSortingTest, SortStateAsText) {
    fill({"c|1|x|3", "a|2|y|1", "b|3|z|2"});
    grid->Sort(3, sdDescending);
    QString saved;
    grid->SortSettings().SaveToString(saved);
    EXPECT_EQ(saved, "d3");
    grid->SortSettings().LoadFromString("u3");
    EXPECT_EQ(column(3), "1 2 3");
    EXPECT_TRUE(grid->SortSettings().Show);
    grid->SortSettings().LoadFromString("ux");
    EXPECT_EQ(grid->SortSettings().Column, 3);
    EXPECT_EQ(messageOf([&] { grid->SortSettings().LoadFromString("u"); }), "Invalid sort settings specifier");
    EXPECT_EQ(messageOf([&] { grid->SortSettings().SetRow(1); }), "Sort row should be smaller than number of fixed rows");
    EXPECT_EQ(grid->SortSettings().Row, 0);
    grid->SortSettings().Remove();
    grid->SortSettings().SaveToString(saved);
    EXPECT_EQ(saved, "u-1");
}

TEST_F(GridSortingTest, UnSortRestoresTheOrderOfTheLastReset) {
    fill({"3|a", "1|b", "2|c"});
    grid->Sort(0, sdAscending);
    grid->Sort(1, sdDescending);
    grid->QUnSort();
    EXPECT_EQ(column(1), "a b c");
    EXPECT_EQ(grid->SortedRowIndex(2), 2);

    grid->Sort(0, sdAscending);
    grid->SetRowCount(grid->RowCount() + 1);
    grid->SetCells(0, 4, "0");
    grid->SetCells(1, 4, "d");
    grid->Sort(0, sdDescending);  // the row count changed: the order restarts from here
    grid->QUnSort();
    EXPECT_EQ(column(1), "b c a d");

    // Rows added after the last sort stay where they are; the others go back.
    grid->Sort(1, sdDescending);
    grid->SetRowCount(grid->RowCount() + 1);
    grid->SetCells(1, 5, "e");
    grid->QUnSort();
    EXPECT_EQ(column(1), "b c a d e");
}

TEST_F(GridSortingTest, FooterRowsAndRowHeadersStayInPlace) {
    fill({"r1|3", "r2|1", "r3|2", "sum|6"});
    grid->SetFixedFooters(1);
    grid->SetFixedCols(1);
    grid->SortSettings().NormalCellsOnly = true;
    grid->Sort(1, sdAscending);
    EXPECT_EQ(column(1), "1 2 3 6");
    EXPECT_EQ(column(0), "r1 r2 r3 sum");

    // The floating footer shows the last row: it stays last whatever FixedFooters says.
    grid->SetFixedFooters(0);
    grid->FloatingFooter().Visible = true;
    grid->Sort(1, sdDescending);
    EXPECT_EQ(column(1), "3 2 1 6");
}

TEST_F(GridSortingTest, SingleColumnMovesOnlyTheStoredTextsOfTheSortColumn) {
    fill({"3|a", "1|b", "2|c"});
    grid->SortSettings().SingleColumn = true;
    // A display text that differs from the stored one must not end up stored.
    grid->OnGetDisplText = [](TObject*, int, int, QString& value) { value += " kg"; };
    grid->Sort(0, sdAscending);
    EXPECT_EQ(grid->GetGridCell(0, 1), "1");
    EXPECT_EQ(column(1), "a b c");
    grid->QUnSort();
    EXPECT_EQ(grid->GetGridCell(0, 1), "3");
}

TEST_F(GridSortingTest, WholeRowsCarryHiddenCellsHeightsFlagsAndTheirRecords) {
    fill({"2|x|p", "1|y|q"});
    grid->HideColumn(2);
    grid->SetRowHeights(1, 40);
    grid->ShowModified().Enabled = true;
    grid->SetRowModified(1, true);
    grid->SetColors(1, 1, clRed);
    grid->Sort(0, sdAscending);
    EXPECT_EQ(grid->AllCells(2, 1), "q");
    EXPECT_EQ(grid->AllCells(2, 2), "p");
    EXPECT_EQ(grid->RowHeights(2), 40);
    EXPECT_EQ(grid->RowHeights(1), grid->DefaultRowHeight());
    EXPECT_TRUE(grid->RowModified(2));
    EXPECT_FALSE(grid->RowModified(1));
    EXPECT_EQ(grid->Colors(1, 2), clRed);
}

TEST_F(GridSortingTest, EventsAroundTheSort) {
    fill({"b", "c", "a"});
    // OnGetFormat makes the column custom; OnCustomCompare sorts it backwards.
    grid->OnGetFormat = [](TObject*, int, TSortStyle& style, QString&, QString&) { style = ssCustom; };
    grid->OnCustomCompare = [](TObject*, QString a, QString b, int& res) { res = QString::compare(b, a); };
    std::vector<std::pair<int, int>> updates;
    grid->OnRowUpdate = [&](TObject*, int oldRow, int newRow) { updates.push_back({oldRow, newRow}); };
    grid->SetRow(1);
    updates.clear();
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(0), "c b a");
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{1, 1}}));

    // With MoveRowOnSort the current row follows its row ("c", from 1 to 3).
    grid->Navigation().MoveRowOnSort = true;
    grid->OnGetFormat = nullptr;
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(0), "a b c");
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(GridSortingTest, AHandlerThatRaisesLeavesTheRowsAndTheLockAsTheyWere) {
    fill({"b", "a"});
    grid->OnGetFormat = [](TObject*, int, TSortStyle& style, QString&, QString&) { style = ssCustom; };
    grid->OnCustomCompare = [](TObject*, QString, QString, int&) { throw Exception("stop"); };
    EXPECT_EQ(messageOf([&] { grid->Sort(0, sdAscending); }), "stop");
    EXPECT_EQ(column(0), "b a");
    EXPECT_FALSE(grid->LockUpdate());
}

TEST_F(GridSortingTest, GroupSortKeepsNodesAndSortsEachExpandedGroup) {
    fill({"g1", "3", "1", "2", "g2", "b", "a"});
    grid->AddNode(1, 4);
    grid->AddNode(5, 3);
    grid->SortSettings().Column = 0;
    grid->QSortGroup();
    EXPECT_EQ(column(0), "g1 1 2 3 g2 a b");
    grid->SortSettings().Direction = sdDescending;
    grid->ContractNode(5);
    grid->QSortGroup();
    EXPECT_EQ(column(0), "g1 3 2 1 g2");
}

// A grid of the class itself reads cells without a record by their stored texts; the order
// must be the one the grid's own comparison of every cell gives. Some cells carry a record
// (a colour), which has them read as any cell.
TEST_F(GridSortingTest, OwnClassCellsReadInPlaceOrderAsAPlainStableSort) {
    auto* own = new TExStringGrid(form.get());
    own->SetParent(form.get());
    const QStringList numbers = {"12.25", "-3.5", "-0", "0", "7", "1e2", "0.30000000000000004", "0.3",
                                 "123456789012345678", "4503599627370497", "-000000000000000000000002.25",
                                 "0.0000000000000000000001", "99.99", "-12.25"};
    const QStringList dates = {"3/4/2020", "12/11/2019", "3/4/2020 10:30", "29/2/2021", "1/1/2000"};
    const QStringList times = {"10:30", "9:05", "23:59:59", "0:00"};
    const QStringList words = {"pear", "Pear", "apple", "Apple", "fig", "pear2"};
    QRandomGenerator random(2134);
    QStringList rows;
    for (int r = 0; r < 400; ++r)
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(r)
                    .arg(numbers[random.bounded(numbers.size())], dates[random.bounded(dates.size())],
                         times[random.bounded(times.size())], words[random.bounded(words.size())]);
    const int cols = 5;
    for (const bool records : {false, true})
        for (int col = 1; col < cols; ++col)
            for (const bool ignoreCase : {false, true})
                for (const int dir : {1, -1}) {
                    own->SetColCount(cols);
                    own->SetRowCount(static_cast<int>(rows.size()) + 1);
                    for (int r = 0; r < rows.size(); ++r) {
                        const QStringList texts = rows[r].split('|');
                        for (int c = 0; c < cols; ++c) own->SetCells(c, r + 1, texts[c]);
                    }
                    if (records)
                        for (int r = 1; r < own->RowCount(); r += 7) own->SetColors(col, r, clRed);
                    own->SortSettings().IgnoreCase = ignoreCase;
                    const QString expected = plainStableOrder(*own, col, dir, 0);
                    own->Sort(col, dir < 0 ? sdDescending : sdAscending);
                    QStringList ids;
                    for (int r = 1; r < own->RowCount(); ++r) ids << own->Cells(0, r);
                    ASSERT_EQ(ids.join(' '), expected)
                        << "records " << records << " column " << col << " ignore case " << ignoreCase << " direction " << dir;
                }
    // Column 0 then answers the row check box in every row: its cells compare as check boxes.
    own->MouseActions().SetHotmailRowSelect(true);
    own->SetRowSelect(3, true);
    const QString expected = plainStableOrder(*own, 0, 1, 0);
    own->Sort(0, sdAscending);
    QStringList ids;
    for (int r = 1; r < own->RowCount(); ++r) ids << own->Cells(0, r);
    EXPECT_EQ(ids.join(' '), expected);
}

TEST_F(GridSortingTest, SortLineExchangesOnlyRowsOutOfOrder) {
    fill({"1|b", "1|a", "1|a"});
    EXPECT_TRUE(grid->SortLine(0, 1, 2));
    EXPECT_EQ(column(1), "a b a");
    EXPECT_FALSE(grid->SortLine(0, 1, 3));
    EXPECT_EQ(column(1), "a b a");
    EXPECT_FALSE(grid->SortLine(0, 1, 2));
}

}  // namespace

// Disabled marks go with their rows, so a sort can bring one under the current row, which has to
// leave it for the first enabled row, whichever way the rows moved.
TEST_F(GridSortingTest, TheCurrentRowLeavesARowThatTheSortDisabledUnderIt) {
    const struct {
        const char* name;
        std::function<void(TTestStringGrid&)> before;
        std::function<void(TTestStringGrid&)> sort;
        int row;
    } cases[] = {
        {"column sort", nullptr, [](TTestStringGrid& g) { g.Sort(0, sdAscending); }, 2},
        {"column sort, current row kept for disjunct row selection",
         [](TTestStringGrid& g) {
             g.MouseActions().SetDisjunctRowSelect(true);
             g.Navigation().MoveRowOnSort = true;
         },
         [](TTestStringGrid& g) { g.Sort(0, sdAscending); }, 2},
        {"indexed sort", [](TTestStringGrid& g) { g.SortIndexes().AddIndex(0, true); },
         [](TTestStringGrid& g) { g.QSortIndexed(); }, 2},
        {"range sort", nullptr, [](TTestStringGrid& g) { g.QuickSort(0, 1, 3); }, 2},
        {"row exchange", nullptr, [](TTestStringGrid& g) { g.SortSwapRows(1, 2); }, 2},
        // The row followed "b" to 2; unsorted, "a" comes back there.
        {"unsort",
         [](TTestStringGrid& g) {
             g.Navigation().MoveRowOnSort = true;
             g.Sort(0, sdAscending);
         },
         [](TTestStringGrid& g) { g.QUnSort(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid = new TTestStringGrid(form.get());
        grid->SetParent(form.get());
        fill({"b", "a", "c"});
        grid->SetRow(1);
        grid->SetRowEnabled(2, false);
        if (c.before) c.before(*grid);
        std::vector<std::pair<int, int>> updates;
        grid->OnRowUpdate = [&](TObject*, int OldRow, int NewRow) { updates.emplace_back(OldRow, NewRow); };
        c.sort(*grid);
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Cells(0, grid->Row()), "b");
        EXPECT_FALSE(grid->RowEnabled(cells(0).indexOf("a") + 1)) << "the disabled mark stays on \"a\"";
        EXPECT_LE(updates.size(), 1u) << "a move reported once";
        for (const auto& [from, to] : updates) EXPECT_EQ(to, grid->Row()) << "reported on the row left";
        if (grid->MouseActions().DisjunctRowSelect()) {
            EXPECT_EQ(grid->SelectedRowCount(), 0) << "no row picked";
        }
    }

    // Where disabled rows can be entered, the current row stays.
    grid = new TTestStringGrid(form.get());
    grid->SetParent(form.get());
    fill({"b", "a", "c"});
    grid->SetRow(1);
    grid->SetRowEnabled(2, false);
    grid->Navigation().SkipDisabledRows = false;
    grid->Sort(0, sdAscending);
    EXPECT_EQ(grid->Row(), 1);
}

// Picked cells hold their data: they go with their rows, and with a single-column sort only those
// of the sorted column move.
TEST_F(GridSortingTest, PickedCellsFollowTheirRows) {
    fill({"b|x", "a|y", "c|z"});
    grid->MouseActions().SetDisjunctCellSelect(true);
    const auto picked = [&] {
        QStringList out;
        for (int i = 0; i < grid->SelectedCellsCount(); ++i) {
            const TGridCoord c = grid->SelectedCell(i);
            out << QStringLiteral("%1,%2=%3").arg(c.X).arg(c.Y).arg(grid->Cells(c.X, c.Y));
        }
        out.sort();
        return out.join(' ');
    };
    grid->SetSelectedCells(1, 2, true);
    grid->SetSelectedCells(0, 3, true);
    grid->Sort(0, sdDescending);
    EXPECT_EQ(column(0), "c b a");
    EXPECT_EQ(picked(), "0,1=c 1,3=y");
    grid->QUnSort();
    EXPECT_EQ(picked(), "0,3=c 1,2=y");

    grid->SortSettings().SingleColumn = true;
    grid->Sort(0, sdAscending);
    EXPECT_EQ(column(0), "a b c");
    EXPECT_EQ(column(1), "x y z");
    EXPECT_EQ(picked(), "0,3=c 1,2=y");
    grid->Sort(0, sdDescending);
    EXPECT_EQ(picked(), "0,1=c 1,2=y");
}

// A handler that raises as the sort puts the scroll back still leaves the grid unlocked.
TEST_F(GridSortingTest, AScrollHandlerThatRaisesAfterTheSortLeavesTheLock) {
    QStringList rows;
    for (int r = 60; r >= 1; --r) rows << QStringLiteral("%1").arg(r, 2, 10, QChar('0'));
    fill(rows);
    grid->SetRow(1);
    grid->Navigation().MoveRowOnSort = true;
    grid->Navigation().KeepScrollOnSort = true;
    grid->OnTopLeftChanged = [](TObject*) { throw Exception("scrolled"); };
    EXPECT_EQ(messageOf([&] { grid->Sort(0, sdAscending); }), "scrolled");
    EXPECT_EQ(grid->Row(), 60);
    EXPECT_FALSE(grid->LockUpdate());
}

// A single-column sort moves one column's cells, a whole-row sort all of them: the order that
// unsorting puts back is the one from before the sorts that moved the same cells as the last,
// so no column ends up in an order it never had.
TEST_F(GridSortingTest, UnsortPutsBackWhatTheLastSortsMoved) {
    struct TStep {
        bool SingleColumn;
        int Column;
        // Moved to the next place before the sort, where given.
        int Moved = -1;
    };
    const struct {
        const char* Name;
        std::vector<TStep> Sorts;
        QStringList Columns;
    } cases[] = {
        {"one column, then another", {{true, 0}, {true, 1}}, {"1 2 3", "b c a", "p q r"}},
        {"one column, twice", {{true, 0}, {true, 0}}, {"3 1 2", "b c a", "p q r"}},
        {"whole rows, then one column", {{false, 0}, {true, 1}}, {"1 2 3", "c a b", "q r p"}},
        {"one column, then whole rows", {{true, 1}, {false, 0}}, {"3 1 2", "a b c", "p q r"}},
        {"one column, moved, then again", {{true, 1}, {true, 2, 1}}, {"3 1 2", "p q r", "b c a"}},
    };
    for (const auto& c : cases) {
        fill({"3|b|p", "1|c|q", "2|a|r"});
        grid->InitSortXRef();
        for (const TStep& step : c.Sorts) {
            grid->SortSettings().SingleColumn = step.SingleColumn;
            if (step.Moved >= 0) grid->MoveColumn(step.Moved, step.Moved + 1);
            grid->Sort(step.Column, &step == &c.Sorts.front() ? sdAscending : sdDescending);
        }
        grid->QUnSort();
        EXPECT_EQ((QStringList{column(0), column(1), column(2)}), c.Columns) << c.Name;
    }
}

// Numbers of parts of a power of ten whose span fits in 32 bits are sorted packed with their
// rows, wider spans and other numbers on keys of their own; either way the rows they tie on go
// to the next columns, and the order is that of a plain stable sort.
TEST_F(GridSortingTest, NumbersOfNarrowAndWideSpansBreakTiesAsAPlainStableSort) {
    const struct {
        const char* Name;
        QStringList Values;
    } spans[] = {
        {"cents, narrow", {"12.25", "-3.5", "12.25", "0.01", "-3.5", "7"}},
        {"whole numbers, wider than 32 bits", {"8589934592", "-8589934592", "5", "8589934592", "5", "-1"}},
        {"no power of ten", {"0.3333333333333333", "1e300", "0.3333333333333333", "-2", "1e300", "-2"}},
    };
    QRandomGenerator random(41);
    for (const auto& span : spans) {
        QStringList rows;
        for (int r = 0; r < 300; ++r)
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(r)
                        .arg(span.Values[random.bounded(span.Values.size())])
                        .arg(random.bounded(3))
                        .arg(QStringLiteral("w%1").arg(random.bounded(4)));
        for (const int dir : {1, -1}) {
            fill(rows);
            const QString expected = plainStableOrder(*grid, 1, dir, 0);
            grid->Sort(1, dir < 0 ? sdDescending : sdAscending);
            EXPECT_EQ(column(0), expected) << span.Name << " direction " << dir;
        }
    }
}

// Many rows tied on the sort column are ordered by a hidden column after it as they would be with
// that column shown, whatever its cells hold.
TEST_F(GridSortingTest, ManyRowsTiedBreakOnAHiddenColumnAsOnAShownOne) {
    QRandomGenerator random(167);
    QStringList rows;
    for (int r = 0; r < 800; ++r)
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(r)
                    .arg(random.bounded(3))
                    .arg(QString::number(random.bounded(400) / 8.0))
                    .arg(QStringLiteral("t%1").arg(random.bounded(5)))
                    .arg(random.bounded(7));
    for (const int hidden : {2, 3})
        for (const int dir : {1, -1}) {
            const TSortDirection direction = dir < 0 ? sdDescending : sdAscending;
            fill(rows);
            grid->Sort(1, direction);
            const QString shown = column(0);
            fill(rows);
            grid->HideColumn(hidden);
            grid->Sort(1, direction);
            grid->UnHideColumnsAll();
            ASSERT_EQ(column(0), shown) << "hidden " << hidden << " direction " << dir;
        }
}

// Columns of every kind of text the sorts read apart: each sorted on a grid of the class itself
// (which reads plain cells in place) and on the test class, with a hidden column between the
// sort column and the columns that break its ties and hidden rows above and inside, orders the
// shown rows as the same grid without the hidden rows and with the column shown; where the
// column compares in one style, that order is also a plain stable sort's.
TEST_F(GridSortingTest, TextsOfEveryKindOrderAsAPlainSortWithHiddenPartsInside) {
    const struct {
        const char* Name;
        QStringList Values;
        bool Uniform;
    } kinds[] = {
        {"negative numbers and zeros", {"-3", "-0", "0", "-12.5", "7", "-0.0", "0.0", "-3.00"}, true},
        {"huge and tiny exponents", {"1e400", "-1e400", "1e-400", "-1e-400", "0", "1e308", "4.9e-324", "-2"}, true},
        {"texts like numbers", {"NaN", "nan", "Inf", "-inf", "Infinity", "1e", "e5", "0x10"}, true},
        {"thousand separators", {"1,000", "999", "1,000.5", "12,345,678", "2,5", "-1,000", "1000"}, false},
        {"blank cells among numbers", {"", "5", "-1", "", "0", "12"}, false},
        {"mixed kinds", {"pear", "12", "3/4/2020", "10:30", "", "Pear", "-1", "12kg"}, false},
        {"cases", {"pear", "Pear", "PEAR", "apple", "Apple", "b", "B", "_"}, true},
    };
    QRandomGenerator random(160);
    auto* own = new TExStringGrid(form.get());
    own->SetParent(form.get());
    auto* twin = new TExStringGrid(form.get());
    twin->SetParent(form.get());
    auto* testTwin = new TTestStringGrid(form.get());
    testTwin->SetParent(form.get());
    auto load = [](TExStringGrid& g, const QStringList& rows) {
        g.SetColCount(4);
        g.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList texts = rows[r].split('|');
            for (int c = 0; c < 4; ++c) g.SetCells(c, r + 1, texts[c]);
        }
    };
    auto ids = [](TExStringGrid& g) {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r) out << g.Cells(0, r);
        return out.join(' ');
    };
    // Hidden: row 1 and rows 30 .. 33 (as they stand before any is hidden).
    auto hiddenRow = [](int r) { return r == 0 || (r >= 29 && r <= 32); };
    for (const auto& kind : kinds) {
        QStringList rows, shownRows;
        for (int r = 0; r < 80; ++r) {
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(r)
                        .arg(kind.Values[random.bounded(kind.Values.size())])
                        .arg(QStringLiteral("h%1").arg(random.bounded(2)))
                        .arg(random.bounded(3));
            if (!hiddenRow(r)) shownRows << rows.last();
        }
        for (TExStringGrid* g : {own, static_cast<TExStringGrid*>(grid)})
            for (const bool ignoreCase : {false, true})
                for (const int dir : {1, -1}) {
                    const TSortDirection direction = dir < 0 ? sdDescending : sdAscending;
                    TExStringGrid& t = g == own ? *twin : *testTwin;
                    for (TExStringGrid* s : {g, &t}) s->SortSettings().IgnoreCase = ignoreCase;
                    load(t, shownRows);
                    const QString plain = plainStableOrder(t, 1, dir, 0);
                    t.Sort(1, direction);
                    const QString expected = ids(t);
                    if (kind.Uniform) {
                        EXPECT_EQ(expected, plain) << kind.Name << " direction " << dir;
                    }
                    load(*g, rows);
                    g->HideColumn(2);
                    g->HideRows(30, 33);
                    g->HideRow(1);
                    g->Sort(1, direction);
                    EXPECT_EQ(ids(*g), expected) << kind.Name << (g == own ? " own class" : "") << " ignore case "
                                                 << ignoreCase << " direction " << dir;
                    g->UnHideColumnsAll();
                    g->UnHideRowsAll();
                }
    }
}

// Rows hidden between a sort and its undoing leave the others to go back in their order.
TEST_F(GridSortingTest, UnsortAfterRowsWereHiddenPutsTheShownRowsBack) {
    for (const int hide : {1, 3, 6}) {
        grid->UnHideRowsAll();
        fill({"0|c", "1|a", "2|e", "3|b", "4|f", "5|d"});
        grid->InitSortXRef();
        grid->Sort(1, sdAscending);
        ASSERT_EQ(column(1), "a b c d e f");
        grid->HideRow(hide);
        // The shown rows in the order they had before the sort.
        QStringList expected = cells(0);
        std::sort(expected.begin(), expected.end());
        grid->QUnSort();
        EXPECT_EQ(column(0), expected.join(' ')) << "hidden row " << hide;
        // Shown again, the row goes back where it was hidden; the next unsort puts it in place.
        grid->UnHideRowsAll();
        grid->QUnSort();
        EXPECT_EQ(column(0), "0 1 2 3 4 5") << "hidden row " << hide;
    }
}

namespace {

// Sorts run while a row is out of view leave its place and the unsorted order alone: unsorted
// with the row still hidden the shown rows go back in their order, and once it is back every row
// does.
TEST_F(GridSortingTest, UnsortAfterSortingWhileARowWasHiddenPutsEveryRowBack) {
    for (const int hide : {1, 3, 6}) {
        for (const bool unsortWhileHidden : {false, true}) {
            SCOPED_TRACE(QStringLiteral("hidden row %1, unsorted while hidden %2").arg(hide).arg(unsortWhileHidden).toStdString());
            grid->UnHideRowsAll();
            fill({"0|c", "1|a", "2|e", "3|b", "4|f", "5|d"});
            grid->InitSortXRef();
            grid->HideRow(hide);
            grid->Sort(1, sdAscending);
            grid->Sort(1, sdDescending);
            if (unsortWhileHidden) {
                QStringList expected = cells(0);
                std::sort(expected.begin(), expected.end());
                grid->QUnSort();
                EXPECT_EQ(column(0), expected.join(' '));
            }
            grid->UnHideRowsAll();
            grid->QUnSort();
            EXPECT_EQ(column(0), "0 1 2 3 4 5");
        }
    }
}

}  // namespace

namespace {

// Sorted while a row is out of view, each shown row still names the stored row it was before
// the sort, both ways, with the hidden row above or among them.
TEST_F(GridSortingTest, CrossReferenceReadsAfterASortWhileARowWasHidden) {
    for (const int hide : {1, 3}) {
        SCOPED_TRACE(hide);
        grid->UnHideRowsAll();
        fill({"0|c", "1|a", "2|e", "3|b", "4|f", "5|d"});
        grid->InitSortXRef();
        grid->HideRow(hide);
        grid->Sort(1, sdDescending);
        for (int r = 1; r < grid->RowCount(); ++r) {
            // Column 0 holds the stored row a row had, less one.
            const int before = grid->Cells(0, r).toInt() + 1;
            EXPECT_EQ(grid->SortedRowIndex(r), before) << r;
            EXPECT_EQ(grid->UnSortedRowIndex(before), r) << r;
            EXPECT_EQ(grid->UnSortedCells(1, before), grid->Cells(1, r)) << r;
        }
    }
}

}  // namespace

// A grid of the class itself counts the numbers of a column of one count of decimals in parts
// of that power of ten; a first cell or a later one of another form or count of decimals ends the
// counting, and the column is then read by value. Either way the rows order, and their ties
// break, as a plain stable sort orders them.
TEST_F(GridSortingTest, NumbersCountedInPartsOrderAsAPlainStableSort) {
    const struct {
        const char* Name;
        const char* First;
        QStringList Values;
    } columns[] = {
        {"cents", "0.00", {"12.25", "-3.50", "0.01", "-0.00", "99.99", "-12.25", "0.10"}},
        {"whole numbers", "-0", {"3", "-2", "0", "10", "-10"}},
        {"cents wider than 32 bits", "1.00", {"-90071992547.40", "90071992547.40", "0.00", "-0.01", "12.34"}},
        {"first cell of another count", "7.5", {"12.25", "-3.50", "0.01"}},
        {"first cell of another form", "1e1", {"12.25", "-3.50", "0.01"}},
        {"later cells of another count", "0.25", {"12.25", "-3.50", "12.250", "0.2", "12.3"}},
        {"later cells of another form", "0.25", {"12.25", "-3.50", "1e1", "2.00", "0.25"}},
    };
    auto* own = new TExStringGrid(form.get());
    own->SetParent(form.get());
    QRandomGenerator random(1340);
    for (const auto& column : columns) {
        QStringList rows;
        rows << QStringLiteral("0|%1|0").arg(QLatin1StringView(column.First));
        for (int r = 1; r < 300; ++r)
            rows << QStringLiteral("%1|%2|%3").arg(r).arg(column.Values[random.bounded(column.Values.size())]).arg(random.bounded(3));
        for (const bool full : {true, false})
            for (const int dir : {1, -1}) {
                own->SetColCount(3);
                own->SetRowCount(static_cast<int>(rows.size()) + 1);
                for (int r = 0; r < rows.size(); ++r) {
                    const QStringList texts = rows[r].split('|');
                    for (int c = 0; c < 3; ++c) own->SetCells(c, r + 1, texts[c]);
                }
                own->SortSettings().Full = full;
                const QString expected = plainStableOrder(*own, 1, dir, 0);
                own->Sort(1, dir < 0 ? sdDescending : sdAscending);
                QStringList ids;
                for (int r = 1; r < own->RowCount(); ++r) ids << own->Cells(0, r);
                EXPECT_EQ(ids.join(' '), expected) << column.Name << " full " << full << " direction " << dir;
            }
    }
}
