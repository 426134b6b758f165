#include "grid/stringgrid/sort/sort_scratch.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> listOf(size_t Room) {
    std::vector<int> list;
    list.reserve(Room);
    return list;
}

// What stays held is bounded: a few lists of a kind, none far larger than the last sort.
TEST(SortScratch, LendsTheSmallestFittingListAndHoldsBoundedMemory) {
    TSortScratch scratch;
    for (size_t room : {1000u, 200000u, 50u, 300000u, 400000u}) scratch.Give(listOf(room));
    // A fifth list of a kind pushes out the smallest.
    EXPECT_EQ(scratch.HeldBytes(), (1000 + 200000 + 300000 + 400000) * sizeof(int));
    const std::vector<int> lent = scratch.Take<int>(150000);
    EXPECT_EQ(lent.capacity(), 200000u);
    // None fits: a new list, the kept ones left.
    EXPECT_GE(scratch.Take<int>(500000).capacity(), 500000u);
    EXPECT_EQ(scratch.HeldBytes(), (1000 + 300000 + 400000) * sizeof(int));
    // A sort of 100,000 rows keeps lists up to twice its size and the small ones.
    scratch.Fit(100000);
    EXPECT_EQ(scratch.HeldBytes(), 1000 * sizeof(int));
    scratch.Fit(0);
    EXPECT_EQ(scratch.HeldBytes(), 1000 * sizeof(int));
}

}  // namespace
