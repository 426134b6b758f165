/*
 * Tests the grid's lists through their public calls: the cell-bound integer list with its change
 * reports, index checks, range permutation and comma text; the sort list with column and direction
 * packed in one item and its "u3;d12" text; the cell control list; and the line-by-line string
 * list. Each test builds its own lists, so nothing is shared between tests.
 */
#include "grid/foundation/grid_lists.h"

#include "platform/controls/panel.h"
#include "platform/core/exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> values(const TIntList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetInteger(i));
    return out;
}

// Counts change reports and checks that they name the list and its cell.
struct ChangeCounter {
    // The handler captures this, so the counter must not be moved or copied, and it must outlive
    // every change to the list it watches.
    explicit ChangeCounter(TIntList& list) {
        list.OnChange = [this, &list](TObject* sender, int col, int row) {
            EXPECT_EQ(sender, &list);
            cells.push_back({col, row});
        };
    }
    int count() const { return static_cast<int>(cells.size()); }
    std::vector<std::pair<int, int>> cells;
};

// Add, Add and SetInteger report three changes and Insert none. The Delete makes a fourth and
// removes the inserted 8 at index 0, leaving {5, 4}.
TEST(IntList, ChangesReportTheCellExceptInsert) {
    TIntList list(3, 7);
    ChangeCounter changes(list);
    list.Add(5);
    list.Add(9);
    list.SetInteger(1, 4);
    list.Insert(0, 8);
    EXPECT_EQ(changes.count(), 3);
    list.Delete(0);
    EXPECT_EQ(values(list), (std::vector<int>{5, 4}));
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(changes.cells.front(), std::make_pair(3, 7));
}

TEST(IntList, DeleteValueRemovesOnlyTheFirstOccurrence) {
    TIntList list(0, 0);
    for (int v : {1, 2, 1}) list.Add(v);
    ChangeCounter changes(list);
    list.DeleteValue(1);
    EXPECT_EQ(values(list), (std::vector<int>{2, 1}));
    EXPECT_EQ(changes.count(), 1);
    list.DeleteValue(42);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(list.HasValue(1));
    EXPECT_FALSE(list.HasValue(42));
}

TEST(IntList, IndexOutsideTheListRaises) {
    TIntList list(0, 0);
    list.Add(1);
    EXPECT_THROW(list.GetInteger(1), Exception);
    EXPECT_THROW(list.SetInteger(-1, 0), Exception);
    EXPECT_THROW(list.Delete(1), Exception);
}

TEST(IntList, PermuteRangeReordersOnlyTheRangeWithOneChange) {
    TIntList list(0, 0);
    for (int v : {10, 11, 12, 13, 14}) list.Add(v);
    ChangeCounter changes(list);
    std::vector<int> buffer;
    // With First 1 and From {2, 0, 1}, positions 1, 2 and 3 take the values from 3, 1 and 2, which
    // are 13, 11 and 12.
    list.PermuteRange(1, {2, 0, 1}, buffer);
    EXPECT_EQ(values(list), (std::vector<int>{10, 13, 11, 12, 14}));
    EXPECT_EQ(changes.count(), 1);
    // Equal values exchanged change nothing and report nothing.
    TIntList same(0, 0);
    for (int v : {7, 7}) same.Add(v);
    ChangeCounter none(same);
    same.PermuteRange(0, {1, 0}, buffer);
    EXPECT_EQ(none.count(), 0);
    // A range past the end raises and leaves the list as it was.
    EXPECT_THROW(list.PermuteRange(3, {1, 0, 2}, buffer), Exception);
    EXPECT_EQ(values(list), (std::vector<int>{10, 13, 11, 12, 14}));
}

TEST(IntList, StrValueWritesAndReadsCommaText) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Each list starts as {99} and no result keeps it, so SetStrValue empties the list before
    // adding. The cases show a blank separating parts, blanks around a part dropped, quotes
    // removed and empty text giving no items.
    const Case cases[] = {
        {"1,2 3", {1, 2, 3}},
        {"  4 ,  -5 ", {4, -5}},
        {"\"6\",7", {6, 7}},
        {"", {}},
    };
    for (const Case& c : cases) {
        TIntList list(0, 0);
        list.Add(99);
        list.SetStrValue(c.text);
        EXPECT_EQ(values(list), c.values) << c.text;
    }
    TIntList list(0, 0);
    for (int v : {5, -2, 7}) list.Add(v);
    EXPECT_EQ(list.StrValue(), "5,-2,7");
    EXPECT_EQ(TIntList(0, 0).StrValue(), "");
}

TEST(IntList, StrValueStopsAtTheFirstPartThatIsNoInteger) {
    // An empty part fails like "x", whether it is in the middle or after a trailing comma; the 1
    // read before it stays.
    const char* bad[] = {"1,x,3", "1,,3", "1,"};
    for (const char* text : bad) {
        TIntList list(0, 0);
        EXPECT_THROW(list.SetStrValue(text), Exception) << text;
        EXPECT_EQ(values(list), std::vector<int>{1}) << text;
    }
}

TEST(SortIndexList, TextFormRoundTrip) {
    struct Case {
        const char* text;
        const char* saved;
    };
    // Loading replaces the preset u1 each time. "x", "" and "u" are under two characters and are
    // skipped, "x5" reads as descending and "abc" reads as column 0.
    const Case cases[] = {
        {"u3;d12", "u3;d12"}, {"u3;d12;x;;u", "u3;d12"}, {"x5", "d5"}, {"u", ""}, {"uabc;d2", "u0;d2"}, {"", ""},
    };
    for (const Case& c : cases) {
        TSortIndexList list;
        list.AddIndex(1, true);
        list.LoadFromString(c.text);
        EXPECT_EQ(list.SaveToString(), c.saved) << c.text;
    }
}

TEST(SortIndexList, ColumnsAndDirectionsShareAnItem) {
    TSortIndexList list;
    list.AddIndex(3, true);
    list.AddIndex(12, false);
    EXPECT_EQ(list.SortColumns(1), 12);
    EXPECT_FALSE(list.SortDirections(1));
    EXPECT_EQ(list.FindIndex(12), 1);
    EXPECT_EQ(list.FindIndex(4), -1);

    // Toggling flips the direction of a column already present. Column 4 is absent, and the saved
    // text shows it was not added.
    list.ToggleIndex(12);
    list.ToggleIndex(3);
    list.ToggleIndex(4);
    EXPECT_EQ(list.SaveToString(), "d3;u12");

    // The item keeps 70000 whole along with its descending bit, but the text writes only the low
    // 16 bits: 70000 - 65536 = 4464.
    list.SetSortColumns(0, 70000);
    EXPECT_EQ(list.SortColumns(0), 70000);
    EXPECT_FALSE(list.SortDirections(0));
    EXPECT_EQ(list.SaveToString(), "d4464;u12");

    list.SetSortDirections(0, true);
    list.SetSortDirections(1, false);
    EXPECT_EQ(list.SaveToString(), "u4464;d12");
    EXPECT_EQ(list.SortColumns(1), 12);
}

TEST(ControlList, FindsControlsByCellAndWindow) {
    TPanel windowed(nullptr);
    TPanel other(nullptr);
    TControlList list;
    list.AddControl(1, 2, &windowed);
    list.AddControl(3, 4, &other);
    list.AddControl(1, 2, &other);
    EXPECT_EQ(list.ControlIndex(1, 2), 0);
    EXPECT_EQ(list.ControlIndex(2, 1), -1);
    EXPECT_EQ(list.GetControl(1)->Control(), &other);

    EXPECT_TRUE(list.HasHandle(windowed.Handle()));
    TPanel outside(nullptr);
    EXPECT_FALSE(list.HasHandle(outside.Handle()));

    // Removing an item leaves its control alive.
    list.RemoveControl(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.HasHandle(windowed.Handle()));
    // With index 0 gone, the later item at (1, 2) has moved from index 2 to 1.
    EXPECT_EQ(list.ControlIndex(1, 2), 1);
    EXPECT_THROW(list.GetControl(2), Exception);

    // Clearing drops every item and leaves the controls alive.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ControlIndex(3, 4), -1);
}

TEST(FileStringList, ReadsLineByLineAfterReset) {
    TFileStringList lines;
    // Write only collects text, so a, b and c form the line "abc". Reset drops the pending text
    // but keeps the lines already written, so "e" follows as a line of its own.
    lines.Write("a");
    lines.Write("b");
    lines.WriteLn("c");
    lines.WriteLn("d");
    lines.Write("pending");
    lines.Reset();
    lines.WriteLn("e");
    EXPECT_EQ(lines, (QStringList{"abc", "d", "e"}));

    lines.Reset();
    QString s;
    for (const char* expected : {"abc", "d", "e"}) {
        EXPECT_FALSE(lines.Eof());
        lines.ReadLn(s);
        EXPECT_EQ(s, expected);
    }
    EXPECT_TRUE(lines.Eof());
    EXPECT_THROW(lines.ReadLn(s), Exception);
}

}  // namespace
