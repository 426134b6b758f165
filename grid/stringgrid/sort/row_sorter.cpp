#include "grid/stringgrid/sort/row_sorter.h"

#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/sort/keyed_rows.h"
#include "grid/stringgrid/sort/sort_scratch.h"

#include <algorithm>
#include <numeric>

TRowSorter::TRowSorter(TExStringGrid& Grid, int Left, int Right, TSortScratch* Scratch)
    : grid_(Grid), scratch_(Scratch), left_(Left), count_(std::max(Right - Left + 1, 0)),
      totalCols_(Grid.TotalColCount()), full_(Grid.SortSettings().Full) {
    // Written by the sort: the keyed sort writes every place, the quick sort starts from this one.
    order_ = take<int>(static_cast<size_t>(count_));
    order_.resize(static_cast<size_t>(count_));
}

void TRowSorter::startOrder() { std::iota(order_.begin(), order_.end(), 0); }

TRowSorter::~TRowSorter() {
    // The columns give their lists back first.
    columns_.clear();
    give(order_);
}

template <class T>
std::vector<T> TRowSorter::take(size_t Size) {
    std::vector<T> list = scratch_ ? scratch_->Take<T>(Size) : std::vector<T>();
    list.reserve(Size);
    return list;
}

template <class T>
void TRowSorter::give(std::vector<T>& List) {
    if (scratch_) scratch_->Give(std::move(List));
}

void TRowSorter::SortOnColumn(int ACol, TSortDirection Direction) {
    direction_ = Direction;
    const int target = Direction == sdDescending ? -1 : 1;
    if (count_ > 1 && !ignored(ACol)) {
        // The sort column is read whole: most comparisons are decided there.
        TSortColumn& c = column(ACol, true);
        if (c.Kind() != TSortColumn::Uniform::None) {
            sortOnKeys(ACol, c, target);
            return;
        }
    }
    startOrder();
    quickSort(0, count_ - 1, [this, ACol](int A, int B) { return compareRows(ACol, A, B); }, target, true);
}

namespace {
// Keys in the sort's direction.
uint64_t directed(uint64_t Key, int Target) { return Target < 0 ? ~Key : Key; }
}  // namespace

// Every pair of the column compares in one style, so its comparison is a proper order, which
// its keys give without comparing: any sort finds the order the quick sort finds, but for rows
// equal on every compared column, which that sort leaves in no particular order: here they keep
// the order they had. Only rows of equal key are compared, on the columns after.
void TRowSorter::sortOnKeys(int ACol, const TSortColumn& Column, int Target) {
    // The column was read whole: its keys are by offset. Only values may pack.
    uint64_t differ = 0;
    if (Column.Kind() == TSortColumn::Uniform::Values) {
        std::vector<uint64_t> packed = take<uint64_t>(static_cast<size_t>(count_));
        const bool fit = Column.OrderPackedKeys(packed, differ);
        if (fit) sortPacked(ACol, packed, differ, Target);
        give(packed);
        if (fit) return;
    }
    std::vector<TKeyedRow> rows = take<TKeyedRow>(static_cast<size_t>(count_));
    // Turned over for the descending sort, the keys still differ in the same bits.
    differ = Column.OrderKeys(rows);
    if (Target < 0)
        for (TKeyedRow& row : rows) row.Key = directed(row.Key, Target);
    std::vector<TKeyedRow> buffer = take<TKeyedRow>(rows.size());
    SortByKey(rows, buffer, differ);
    give(buffer);
    if (full_ && ACol <= totalCols_ - 2) breakTies(ACol, rows, Target);
    int moved = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        moved += rows[k].Id != static_cast<int>(k);
        order_[k] = rows[k].Id;
    }
    swaps_ += moved;
    give(rows);
}

// Keys of 32 bits, each with its row in one value: half the memory to sort and to read again.
// Only the rows of equal keys are gathered for the columns after, run after run, as the runs
// of all rows would be; the runs keep their places, so each takes its rows back in their order.
void TRowSorter::sortPacked(int ACol, std::vector<uint64_t>& Packed, uint64_t Differ, int Target) {
    constexpr uint64_t keyHalf = ~uint64_t(0) << 32;
    if (Target < 0)
        for (uint64_t& row : Packed) row ^= keyHalf;
    std::vector<uint64_t> buffer = take<uint64_t>(Packed.size());
    SortByHighHalf(Packed, buffer, Differ);
    give(buffer);
    const size_t n = Packed.size();
    // Counted apart from the member, which the compiler would otherwise store at every row.
    int moved = 0;
    for (size_t k = 0; k < n; ++k) {
        const auto id = static_cast<int>(static_cast<uint32_t>(Packed[k]));
        moved += id != static_cast<int>(k);
        order_[k] = id;
    }
    swaps_ += moved;
    if (!full_ || ACol > totalCols_ - 2) return;
    // Most keys differ from the next: the runs are looked for apart from the order's pass.
    std::vector<TKeyedRow> tied;
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t start = 0, end = 0; start < n; start = end) {
        const uint64_t key = Packed[start] & keyHalf;
        for (end = start + 1; end < n && (Packed[end] & keyHalf) == key;) ++end;
        if (end - start < 2) continue;
        runs.emplace_back(start, end);
        for (size_t k = start; k < end; ++k) tied.push_back({key, order_[k]});
    }
    if (tied.empty()) return;
    breakTies(ACol, tied, Target);
    size_t i = 0;
    for (const auto& [start, end] : runs)
        for (size_t k = start; k < end; ++k) {
            const int id = tied[i++].Id;
            swaps_ += (id != static_cast<int>(k)) - (order_[k] != static_cast<int>(k));
            order_[k] = id;
        }
}

// Rows ordered by their keys; those of equal key (a run) are ordered by the columns after ACol.
// A column that compares in one style orders every run at once by its own keys, which leaves
// runs of rows still equal for the next column; any other column orders each run by comparing.
void TRowSorter::breakTies(int ACol, std::vector<TKeyedRow>& Rows, int Target) {
    // Room for the most there can be: what is not written is never touched.
    std::vector<std::pair<size_t, size_t>> runs = take<std::pair<size_t, size_t>>(Rows.size() / 2);
    std::vector<std::pair<size_t, size_t>> former = take<std::pair<size_t, size_t>>(Rows.size() / 2);
    std::vector<int> tied = take<int>(Rows.size());
    for (int c = ACol + 1; c < totalCols_; ++c) {
        runs.swap(former);
        runs.clear();
        tied.clear();
        auto findRuns = [&](size_t From, size_t To) {
            for (size_t start = From, end = From; start < To; start = end) {
                for (end = start + 1; end < To && Rows[end].Key == Rows[start].Key;) ++end;
                if (end - start < 2) continue;
                runs.emplace_back(start, end);
                for (size_t k = start; k < end; ++k) tied.push_back(Rows[k].Id);
            }
        };
        // Rows still equal lie within the runs of the column before: only those are looked at.
        if (c == ACol + 1) findRuns(0, Rows.size());
        else
            for (const auto& [start, end] : former) findRuns(start, end);
        if (runs.empty()) break;
        // An ignored column compares equal: the next one decides.
        if (ignored(c)) continue;
        // Only the tied rows' cells are read, at once and in the order the rows stand rather
        // than scattered over the runs; where they compare in one style, their keys order
        // every run at once.
        // The tied rows are put in the order they stand by their offsets, in time linear in
        // them however many rows the range holds.
        std::vector<TKeyedRow> standing = take<TKeyedRow>(tied.size());
        std::vector<TKeyedRow> buffer = take<TKeyedRow>(tied.size());
        standing.clear();
        for (size_t p = 0; p < tied.size(); ++p) standing.push_back({static_cast<uint64_t>(tied[p]), static_cast<int>(p)});
        SortByKey(standing, buffer);
        std::vector<int> offsets = take<int>(tied.size());
        offsets.clear();
        for (const TKeyedRow& row : standing) offsets.push_back(static_cast<int>(row.Key));
        TSortColumn& next = column(c, false);
        next.ReadAhead(offsets);
        give(offsets);
        const bool uniform = next.Kind() != TSortColumn::Uniform::None;
        if (uniform) {
            // The keys by the tied rows' offsets, then by their positions in the runs.
            std::vector<TKeyedRow>& read = buffer;
            next.OrderKeys(read);
            std::vector<uint64_t> keys = take<uint64_t>(tied.size());
            keys.resize(tied.size());
            for (size_t j = 0; j < standing.size(); ++j) keys[static_cast<size_t>(standing[j].Id)] = read[j].Key;
            orderRuns(keys, runs, tied, Rows, Target);
            give(keys);
        }
        give(buffer);
        give(standing);
        if (uniform) continue;
        for (const auto& [start, end] : runs)
            std::stable_sort(Rows.begin() + static_cast<std::ptrdiff_t>(start), Rows.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](const TKeyedRow& A, const TKeyedRow& B) { return compareRows(c, A.Id, B.Id) == -Target; });
        break;
    }
    give(tied);
    give(former);
    give(runs);
}

// Each run ordered stably by Keys, given per tied row in the order of the runs. Most runs are
// a few rows, sorted where they stand; the tied rows of longer runs are sorted by key and then
// by run, both stable, in time linear in them. The rows of the runs then take their keys on
// this column.
void TRowSorter::orderRuns(const std::vector<uint64_t>& Keys, const std::vector<std::pair<size_t, size_t>>& Runs,
                           const std::vector<int>& Tied, std::vector<TKeyedRow>& Rows, int Target) {
    constexpr size_t shortRun = 16;
    // Per tied row in the order of the runs, which tied row (by position) goes there.
    std::vector<int> sorted = take<int>(Tied.size());
    sorted.resize(Tied.size());
    std::vector<TKeyedRow> longRuns;
    // The run of each row of a long run, by position.
    std::vector<uint32_t> runAt;
    for (size_t r = 0, p = 0; r < Runs.size(); ++r) {
        const size_t length = Runs[r].second - Runs[r].first;
        if (length > shortRun) {
            if (runAt.empty()) runAt.resize(Tied.size());
            for (size_t k = 0; k < length; ++k, ++p) {
                longRuns.push_back({directed(Keys[p], Target), static_cast<int>(p)});
                runAt[p] = static_cast<uint32_t>(r);
            }
            continue;
        }
        // Insertion: stable, and quick for so few rows.
        for (size_t k = 0; k < length; ++k) {
            const uint64_t key = directed(Keys[p + k], Target);
            size_t at = p + k;
            for (; at > p && directed(Keys[static_cast<size_t>(sorted[at - 1])], Target) > key; --at) sorted[at] = sorted[at - 1];
            sorted[at] = static_cast<int>(p + k);
        }
        p += length;
    }
    if (!longRuns.empty()) {
        // The run numbers rise with the positions: where the long runs' rows stand by run, their
        // order within a run is the order by key.
        std::vector<size_t> firstOf(Runs.size());
        for (size_t r = 0, p = 0; r < Runs.size(); ++r) {
            firstOf[r] = p;
            p += Runs[r].second - Runs[r].first;
        }
        SortByKey(longRuns);
        for (TKeyedRow& row : longRuns) row.Key = runAt[static_cast<size_t>(row.Id)];
        SortByKey(longRuns);
        size_t at = 0;
        for (size_t k = 0; k < longRuns.size(); ++k) {
            if (k == 0 || longRuns[k].Key != longRuns[k - 1].Key) at = firstOf[static_cast<size_t>(longRuns[k].Key)];
            sorted[at++] = longRuns[k].Id;
        }
    }
    // The rows of a run share the former key, so the new one alone tells which of them are still
    // equal; only the runs are looked at after, and the rows outside them keep what they hold.
    for (size_t r = 0, i = 0; r < Runs.size(); ++r)
        for (size_t k = Runs[r].first; k < Runs[r].second; ++k) {
            const size_t p = static_cast<size_t>(sorted[i++]);
            Rows[k] = {Keys[p], Tied[p]};
        }
    give(sorted);
}

void TRowSorter::SortIndexed(const TSortIndexList& Indexes) {
    indexes_ = &Indexes;
    startOrder();
    quickSort(0, count_ - 1, [this](int A, int B) { return compareIndexed(A, B); }, 1, false);
}

// The partition scheme of the grid's sort: the middle row as pivot, both scans bounded by the
// range (so no comparison, however inconsistent, leads outside it), rows exchanged where the
// scans stop. The smaller part is sorted first and the larger one in the loop, which keeps the
// depth logarithmic and leaves the result as the plain recursion would.
template <class Compare>
void TRowSorter::quickSort(int Lo, int Hi, const Compare& compare, int Target, bool SkipEqual) {
    while (Lo < Hi) {
        const int pivot = order_[static_cast<size_t>((Lo + Hi) / 2)];
        int i = Lo, j = Hi;
        do {
            while (compare(pivot, order_[static_cast<size_t>(i)]) == Target && i < Hi) ++i;
            while (compare(order_[static_cast<size_t>(j)], pivot) == Target && Lo < j) --j;
            if (j >= i) {
                int& a = order_[static_cast<size_t>(i)];
                int& b = order_[static_cast<size_t>(j)];
                if (i != j && (!SkipEqual || compare(a, b) != 0)) {
                    std::swap(a, b);
                    ++swaps_;
                }
                ++i;
                --j;
            }
        } while (j >= i);
        if (j - Lo < Hi - i) {
            if (Lo < j) quickSort(Lo, j, compare, Target, SkipEqual);
            Lo = i;
        } else {
            if (i < Hi) quickSort(i, Hi, compare, Target, SkipEqual);
            Hi = j;
        }
    }
}

TSortColumn& TRowSorter::column(int ACol, bool ReadAll) {
    if (static_cast<int>(columns_.size()) <= ACol) columns_.resize(static_cast<size_t>(ACol) + 1);
    std::unique_ptr<TSortColumn>& c = columns_[static_cast<size_t>(ACol)];
    if (!c) {
        c = std::make_unique<TSortColumn>(grid_, ACol, scratch_);
        if (ReadAll) c->Read(left_, count_);
        else c->Prepare(left_, count_);
    }
    return *c;
}

bool TRowSorter::ignored(int ACol) {
    if (static_cast<int>(ignored_.size()) <= ACol) ignored_.resize(static_cast<size_t>(ACol) + 1, 0);
    char& known = ignored_[static_cast<size_t>(ACol)];
    if (known == 0) known = grid_.IsIgnoredColumn(ACol) ? 2 : 1;
    return known == 2;
}

int TRowSorter::compareCells(int ACol, int A, int B, TSortDirection Direction) {
    ++compares_;
    // A row meets itself as the pivot: only an event could find it unequal, and the column
    // need not be read for that.
    TSortColumn& c = column(ACol, false);
    if (A == B && c.ComparesItselfEqual()) return 0;
    // The rows have not moved yet: the raw comparison reads them where they stood.
    return c.CompareRead(A, B, Direction);
}

int TRowSorter::compareRows(int ACol, int A, int B) {
    for (int c = ACol;; ++c) {
        const int result = ignored(c) ? 0 : compareCells(c, A, B, direction_);
        if (result != 0 || !full_ || c > totalCols_ - 2) return result;
    }
}

int TRowSorter::compareIndexed(int A, int B) {
    for (int k = 0; k < indexes_->Count(); ++k) {
        const int col = indexes_->SortColumns(k);
        const bool ascending = indexes_->SortDirections(k);
        const int result = ignored(col) ? 0 : compareCells(col, A, B, ascending ? sdAscending : sdDescending);
        if (result != 0 || !full_) return ascending ? result : -result;
    }
    return 0;
}
