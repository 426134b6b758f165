#pragma once

// Working memory of the grid's sorts. A sort of a million rows needs lists of megabytes each
// (the order, the values, the keys and the radix sort's second list, the tied rows, the moved
// rows' values); taken fresh from the system at every sort, each page of them is faulted in again
// every time. The lists a sort gives back here wait for the next sort, a few of each kind, and
// go when a sort of far fewer rows comes (Fit): what stays is bounded by the last sort's rows.

#include "grid/stringgrid/sort/keyed_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

class TSortScratch {
public:
    // A kept list with room for Size elements where there is one, else a new list with that room;
    // its elements are what it last held (callers clear or overwrite them).
    template <class T>
    std::vector<T> Take(size_t Size) {
        std::vector<std::vector<T>>& kept = std::get<Pool<T>>(pools_).Lists;
        // The smallest list large enough, so that a small request leaves the large lists.
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->capacity() >= Size && (best == kept.end() || it->capacity() < best->capacity())) best = it;
        std::vector<T> list;
        if (best != kept.end()) {
            list = std::move(*best);
            kept.erase(best);
        } else {
            list.reserve(Size);
        }
        return list;
    }

    // List waits for the next Take; beyond a few of a kind the smallest goes.
    template <class T>
    void Give(std::vector<T>&& List) {
        if (List.capacity() == 0) return;
        std::vector<std::vector<T>>& kept = std::get<Pool<T>>(pools_).Lists;
        kept.push_back(std::move(List));
        if (kept.size() > kKept)
            kept.erase(std::min_element(kept.begin(), kept.end(),
                                        [](const std::vector<T>& a, const std::vector<T>& b) { return a.capacity() < b.capacity(); }));
    }

    // Drops the lists with room for far more than a sort of Rows rows needs.
    void Fit(size_t Rows) {
        const size_t most = 2 * Rows + kSmall;
        std::apply([most](auto&... pool) { (pool.Drop(most), ...); }, pools_);
    }

    // The memory the kept lists hold.
    size_t HeldBytes() const {
        return std::apply([](const auto&... pool) { return (pool.Bytes() + ...); }, pools_);
    }

private:
    // Lists of each kind kept at most: a sort holds no more than this many at a time.
    static constexpr size_t kKept = 4;
    // Lists this small are kept whatever the sort's size.
    static constexpr size_t kSmall = 65536;

    template <class T>
    struct Pool {
        std::vector<std::vector<T>> Lists;
        void Drop(size_t Most) {
            std::erase_if(Lists, [Most](const std::vector<T>& l) { return l.capacity() > Most; });
        }
        size_t Bytes() const {
            size_t bytes = 0;
            for (const std::vector<T>& l : Lists) bytes += l.capacity() * sizeof(T);
            return bytes;
        }
    };
    std::tuple<Pool<int>, Pool<double>, Pool<uint64_t>, Pool<TKeyedRow>, Pool<std::pair<size_t, size_t>>> pools_;
};
