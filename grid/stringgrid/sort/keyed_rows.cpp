#include "grid/stringgrid/sort/keyed_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <utility>

uint64_t OrderKey(double Value) {
    // Zero is tested as a number, so that -0 takes the key of 0.
    const uint64_t bits = std::bit_cast<uint64_t>(Value == 0 ? 0.0 : Value);
    constexpr uint64_t sign = uint64_t(1) << 63;
    // Negative numbers order backwards by their bits, positive ones forwards and above them.
    return (bits & sign) ? ~bits : bits | sign;
}

void SortByKey(std::vector<TKeyedRow>& Rows) {
    std::vector<TKeyedRow> buffer;
    SortByKey(Rows, buffer);
}

void SortByKey(std::vector<TKeyedRow>& Rows, std::vector<TKeyedRow>& Buffer) {
    // Only the digits where keys differ order anything: most keys of a column agree in their top
    // bits, and small keys have none above.
    uint64_t any = 0, all = ~uint64_t(0);
    for (const TKeyedRow& row : Rows) {
        any |= row.Key;
        all &= row.Key;
    }
    SortByKey(Rows, Buffer, any ^ all);
}

void SortByKey(std::vector<TKeyedRow>& Rows, std::vector<TKeyedRow>& Buffer, uint64_t Differ) {
    // Passes of 11 bits keep each pass's counts in the first-level cache.
    constexpr int bits = 11;
    constexpr int passes = (64 + bits - 1) / bits;
    constexpr uint64_t mask = (uint64_t(1) << bits) - 1;
    const std::size_t n = Rows.size();
    if (n < 2) return;
    std::array<int, passes> used{};
    int usedCount = 0;
    for (int p = 0; p < passes; ++p)
        if ((Differ >> (p * bits)) & mask) used[std::size_t(usedCount++)] = p;
    if (usedCount == 0) return;
    // The counts of those passes in one read of the rows.
    std::vector<std::array<uint32_t, std::size_t(1) << bits>> counts(static_cast<std::size_t>(usedCount));
    for (auto& c : counts) c.fill(0);
    for (const TKeyedRow& row : Rows)
        for (int u = 0; u < usedCount; ++u) ++counts[std::size_t(u)][(row.Key >> (used[std::size_t(u)] * bits)) & mask];
    // The passes go back and forth between the rows and the buffer.
    if (Buffer.size() < n) Buffer.resize(n);
    TKeyedRow* from = Rows.data();
    TKeyedRow* to = Buffer.data();
    for (int u = 0; u < usedCount; ++u) {
        const int p = used[std::size_t(u)];
        auto& count = counts[std::size_t(u)];
        uint32_t start = 0;
        for (uint32_t& c : count) start += std::exchange(c, start);
        for (std::size_t k = 0; k < n; ++k) to[count[(from[k].Key >> (p * bits)) & mask]++] = from[k];
        std::swap(from, to);
    }
    if (from != Rows.data()) std::copy(from, from + n, Rows.data());
}
