#pragma once

// Rows ordered by a number each without comparing them: the numbers become unsigned keys in
// the same order, and a radix sort orders the rows by their keys in time linear in the rows.

#include <cstddef>
#include <cstdint>
#include <vector>

struct TKeyedRow {
    uint64_t Key;
    int Id;
};

// The key that orders numbers as < does, -0 and 0 alike; NaN must not occur.
uint64_t OrderKey(double Value);

// Orders the rows by ascending key; rows with equal keys keep their order. Buffer is the sort's
// second list, grown to the rows' number where it is shorter; what it holds after is unspecified.
void SortByKey(std::vector<TKeyedRow>& Rows, std::vector<TKeyedRow>& Buffer);
void SortByKey(std::vector<TKeyedRow>& Rows);
// The same where the caller knows the bits in which the keys may differ (Differ, or more):
// those alone are sorted on, without a pass to find them.
void SortByKey(std::vector<TKeyedRow>& Rows, std::vector<TKeyedRow>& Buffer, uint64_t Differ);

// Rows of half the size: the key in the high 32 bits of each value, the row in the low ones.
// Orders them by ascending key, rows with equal keys keeping their order; Differ holds the bits
// of the keys (from bit 0 of the key) in which they may differ. Buffer as above.
void SortByHighHalf(std::vector<uint64_t>& Rows, std::vector<uint64_t>& Buffer, uint64_t Differ);
