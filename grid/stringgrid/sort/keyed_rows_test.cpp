// Rows ordered by keys made of numbers: the keys order as the numbers do, and the sort is stable.
#include "grid/stringgrid/sort/keyed_rows.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace {

TEST(KeyedRows, KeysOrderAsTheNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double numbers[] = {-inf, -1e300, -2.5, -1, -std::numeric_limits<double>::denorm_min(), 0,
                              std::numeric_limits<double>::denorm_min(), 1e-300, 0.1, 1, 2.5, 1e300, inf};
    for (const double a : numbers)
        for (const double b : numbers)
            EXPECT_EQ(OrderKey(a) < OrderKey(b), a < b) << a << " " << b;
    EXPECT_EQ(OrderKey(-0.0), OrderKey(0.0));
}

TEST(KeyedRows, SortByKeyOrdersStably) {
    // One key for all rows (no pass at all), keys that differ in every digit of the sort, few
    // enough to repeat often, and rows sharing all their top bits, where passes are left out.
    QRandomGenerator random(11);
    for (const int distinct : {1, 3, 5000}) {
        std::vector<TKeyedRow> rows;
        std::vector<uint64_t> values;
        for (int k = 0; k < distinct; ++k) values.push_back(random.generate64() >> (k % 2 ? 40 : 0));
        for (int id = 0; id < 20000; ++id) rows.push_back({values[random.bounded(distinct)], id});
        std::vector<TKeyedRow> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [](const TKeyedRow& a, const TKeyedRow& b) { return a.Key < b.Key; });
        // With a buffer of its own, and with one left longer and full by an earlier sort.
        std::vector<TKeyedRow> again = rows;
        std::vector<TKeyedRow> leftover(rows.size() + 7, TKeyedRow{~uint64_t(0), -1});
        SortByKey(rows);
        SortByKey(again, leftover);
        for (const std::vector<TKeyedRow>* sorted : {&rows, &again}) {
            ASSERT_EQ(sorted->size(), expected.size());
            for (size_t k = 0; k < sorted->size(); ++k) {
                ASSERT_EQ((*sorted)[k].Key, expected[k].Key);
                ASSERT_EQ((*sorted)[k].Id, expected[k].Id);
            }
        }
    }
}

TEST(KeyedRows, SortByHighHalfOrdersStablyOnTheKeysAlone) {
    // Keys in one, two or all three digits, few enough to repeat; the low halves (the rows) run
    // against the keys' order, so any pass that read them would show.
    QRandomGenerator random(12);
    for (const uint32_t keyMask : {0x7FFu, 0x3FFFFFu, 0xFFFFFFFFu, 0x00400801u}) {
        std::vector<uint64_t> rows;
        uint64_t differ = 0;
        for (uint32_t id = 0; id < 20000; ++id) {
            const uint64_t key = random.generate() & keyMask & (random.bounded(3) ? ~0u : 0x801u);
            differ |= key;
            rows.push_back(key << 32 | (19999 - id));
        }
        std::vector<uint64_t> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [](uint64_t a, uint64_t b) { return a >> 32 < b >> 32; });
        std::vector<uint64_t> buffer;
        SortByHighHalf(rows, buffer, differ);
        ASSERT_EQ(rows, expected) << std::hex << keyMask;
    }
}

}  // namespace
