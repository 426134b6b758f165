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

namespace {

// Digits of 11 bits keep each pass's counts in the first-level cache.
constexpr int digitBits = 11;
constexpr uint64_t digitMask = (uint64_t(1) << digitBits) - 1;

// Stable passes over the digits of the keys at Shifts (Count of them), lowest first, back and
// forth between the rows and the buffer; the rows end in order.
template <class Row, class KeyOf>
void radixPasses(std::vector<Row>& Rows, std::vector<Row>& Buffer, const int* Shifts, int Count, KeyOf keyOf) {
    const std::size_t n = Rows.size();
    // The counts of those passes in one read of the rows.
    std::vector<std::array<uint32_t, std::size_t(1) << digitBits>> counts(static_cast<std::size_t>(Count));
    for (const Row& row : Rows)
        for (int u = 0; u < Count; ++u) ++counts[std::size_t(u)][(keyOf(row) >> Shifts[u]) & digitMask];
    if (Buffer.size() < n) Buffer.resize(n);
    Row* from = Rows.data();
    Row* to = Buffer.data();
    for (int u = 0; u < Count; ++u) {
        const int shift = Shifts[u];
        auto& count = counts[std::size_t(u)];
        uint32_t start = 0;
        for (uint32_t& c : count) start += std::exchange(c, start);
        for (std::size_t k = 0; k < n; ++k) to[count[(keyOf(from[k]) >> shift) & digitMask]++] = from[k];
        std::swap(from, to);
    }
    if (from != Rows.data()) std::copy(from, from + n, Rows.data());
}

// The shifts of the digits of KeyBits bits, from bit First on, in which Differ has a bit set.
template <int KeyBits>
int usedDigits(uint64_t Differ, int First, std::array<int, (KeyBits + digitBits - 1) / digitBits>& Shifts) {
    int count = 0;
    for (int p = 0; p < static_cast<int>(Shifts.size()); ++p)
        if ((Differ >> (p * digitBits)) & digitMask) Shifts[std::size_t(count++)] = First + p * digitBits;
    return count;
}

}  // namespace

void SortByKey(std::vector<TKeyedRow>& Rows, std::vector<TKeyedRow>& Buffer, uint64_t Differ) {
    if (Rows.size() < 2) return;
    std::array<int, (64 + digitBits - 1) / digitBits> shifts{};
    const int count = usedDigits<64>(Differ, 0, shifts);
    if (count > 0) radixPasses(Rows, Buffer, shifts.data(), count, [](const TKeyedRow& Row) { return Row.Key; });
}

void SortByHighHalf(std::vector<uint64_t>& Rows, std::vector<uint64_t>& Buffer, uint64_t Differ) {
    if (Rows.size() < 2) return;
    std::array<int, (32 + digitBits - 1) / digitBits> shifts{};
    const int count = usedDigits<32>(Differ, 32, shifts);
    if (count > 0) radixPasses(Rows, Buffer, shifts.data(), count, [](uint64_t Row) { return Row; });
}
