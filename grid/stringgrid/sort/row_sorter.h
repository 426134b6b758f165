#pragma once

#include "grid/stringgrid/model/string_grid_types.h"
#include "grid/stringgrid/sort/keyed_rows.h"
#include "grid/stringgrid/sort/sort_keys.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TExStringGrid;
class TSortIndexList;
class TSortScratch;

// Orders a range of rows as the grid's quick sort does, on cell keys read once and on a list of
// row positions: the rows stay where they are until the caller moves them by Order. Where
// automatic detection or an event may compare inconsistently, the partitions and exchanges are
// those of that sort, since the order then depends on them. A column whose cells all compare in
// one style is sorted stably on keys made of its values or of the ranks of its texts, and so
// are the columns that break its ties while they compare in one style too.
class TRowSorter {
public:
    // Scratch, when given, lends the sort's lists, which go back to it with the sorter.
    TRowSorter(TExStringGrid& Grid, int Left, int Right, TSortScratch* Scratch = nullptr);
    ~TRowSorter();
    TRowSorter(const TRowSorter&) = delete;
    TRowSorter& operator=(const TRowSorter&) = delete;

    // On a column and, with Full, the columns to its right.
    void SortOnColumn(int ACol, TSortDirection Direction);
    // On the index list, entry by entry with Full.
    void SortIndexed(const TSortIndexList& Indexes);

    // Position k of the range takes the row that stood at Left + Order()[k].
    const std::vector<int>& Order() const { return order_; }
    int Compares() const { return compares_; }
    int Swaps() const { return swaps_; }

private:
    // Every row where it stands, as the quick sort starts.
    void startOrder();
    // The grid's quick sort on Order, comparing row offsets.
    template <class Compare>
    void quickSort(int Lo, int Hi, const Compare& compare, int Target, bool SkipEqual);
    // The sort column's cells ordered by their keys; rows of equal key by the next columns.
    void sortOnKeys(int ACol, const TSortColumn& Column, int Target);
    void sortPacked(int ACol, std::vector<uint64_t>& Packed, uint64_t Differ, int Target);
    void breakTies(int ACol, std::vector<TKeyedRow>& Rows, int Target);
    void orderRuns(const std::vector<uint64_t>& Keys, const std::vector<std::pair<size_t, size_t>>& Runs,
                   const std::vector<int>& Tied, std::vector<TKeyedRow>& Rows, int Target);
    int compareCells(int ACol, int A, int B, TSortDirection Direction);
    int compareRows(int ACol, int A, int B);
    int compareIndexed(int A, int B);
    bool ignored(int ACol);
    // The column with its style and its keys, all read at once or each when first compared.
    TSortColumn& column(int ACol, bool ReadAll);

    // A list with room for Size elements, from the scratch where there is one (holding what it
    // last held), and back.
    template <class T>
    std::vector<T> take(size_t Size);
    template <class T>
    void give(std::vector<T>& List);

    TExStringGrid& grid_;
    TSortScratch* scratch_;
    int left_;
    int count_;
    int totalCols_;
    bool full_;
    TSortDirection direction_ = sdAscending;
    const TSortIndexList* indexes_ = nullptr;
    std::vector<std::unique_ptr<TSortColumn>> columns_;
    // Per column: 0 unknown, 1 compared, 2 ignored.
    std::vector<char> ignored_;
    std::vector<int> order_;
    int compares_ = 0;
    int swaps_ = 0;
};
