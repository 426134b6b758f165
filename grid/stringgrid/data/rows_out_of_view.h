#pragma once

// Merged ranges through rows going out of view and coming back. A hidden row leaves the store,
// so a range it was part of shrinks to the rows left in view (as if the row were gone), and the
// row keeps where the range lay; showing it merges the range again over all its rows, with the
// cells and looks the row kept.

#include "grid/foundation/grid_indexes.h"
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/model/hidden_rows.h"

#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TExStringGrid;

// What hidden first rows of ranges hold of the cells standing for them. A column going out of view
// or coming back moves which cell stands for a range: a stand-in nothing was written into
// meanwhile takes what the new one holds.
class THeldStandIns {
public:
    explicit THeldStandIns(TExStringGrid& Grid);
    // Once the operation is done.
    void Follow();
    // Once rows are put in, Moved(r) being where real row r went: a new row before the cell that
    // stood for a range with a text written for it stands for the range from now on, and that
    // cell, which still shows the text, lends it to the range until the range's first row shows.
    void FollowPutInRows(const std::function<int(int)>& Moved);

private:
    template <typename F>
    void each(F Visit);

    TExStringGrid& FGrid;
    std::vector<bool> FUnwritten;
    // The stored column and real row of each cell that stood for a range.
    std::vector<std::pair<int, int>> FCells;
};

// Shown rows or columns taken out of the grid for good: a hidden row that becomes the first of a
// range, or whose stand-in goes, has the range's first cell left in view stand for it from now on.
class TStandInsAfterRemoval {
public:
    // Before the cells for which Goes (stored column, display row) holds are taken out.
    TStandInsAfterRemoval(TExStringGrid& Grid, const std::function<bool(int, int)>& Goes);
    // Once they are out and the hidden rows follow.
    void Follow();

private:
    TExStringGrid& FGrid;
    // For each range hidden rows hold, in their order: whether what stands for it stays.
    std::vector<bool> FKept;
};

class TRowsLeavingView {
public:
    // Before the display rows (ascending, distinct) are taken out: splits the ranges they meet.
    TRowsLeavingView(TExStringGrid& Grid, std::vector<int> Rows);
    // What the k-th of the rows cut, for it to keep while hidden.
    std::vector<THeldMerge> Cut(size_t k) const;
    // Once the rows are out: what is left of each range merged again.
    void Gone();

private:
    struct TCut {
        THeldMerge Merge;
        size_t Row;
    };
    // The range's first row that stays in view, -1 when none does.
    int firstLeftInView(const TRect& Range) const;
    // Left is the range's real first column, which may be out of view.
    void passStandIn(const TRect& Range, int Left, int BaseRow);
    void holdLoneCells(size_t k);
    void holdLoneColumnCells(size_t k);
    // The row Real, the first of the range from real column Left to Right, keeps what the cell
    // standing for the range lent to that first column as the row went.
    void keepLent(THeldMerge& Held, int Left, int Right, int Real) const;

    // A cell that stood for a range whose first column is hidden, in the first row of the range,
    // whose text written for the range went to the range's first cell as the row went.
    struct TLentToBase {
        int Left, Right;
        TLentCell Cell;
    };
    TExStringGrid& FGrid;
    std::vector<int> FRows;
    std::vector<TCut> FCuts;
    std::vector<TLentToBase> FLentToBase;
    std::optional<TMergedRangeKeeper> FKeeper;
};

class TRowsComingBack {
public:
    // Before empty rows go in at the places (ascending, counted as they stand once all are in):
    // splits the ranges they land in, to be merged again with them.
    TRowsComingBack(TExStringGrid& Grid, const std::vector<int>& Places);
    // Once the rows hold their cells again: the ranges they landed in merged over them.
    void Landed();
    // The hidden row at RealRow, about to be shown, cut the ranges; each reaches at most Below
    // rows down from it.
    void Cut(TRealRow RealRow, const std::vector<THeldMerge>& Merges, int Below = INT_MAX);
    // Once the rows are shown: each range they cut merged again over the rows it has in view.
    void Shown();

private:
    // Stored columns and real rows.
    struct TRange {
        int Left, Right;
        TRealRow Top, Bottom;
        // Rows in view before the part of it merged there that stay out of it (THeldMerge::Apart).
        int Apart = 0;
        bool operator==(const TRange&) const = default;
    };
    int keptLeft(const TRange& Range) const;
    void noteStandIn(const TRange& Range, const TRect& Box);
    void takeBackWritten(const TRange& Range, const TRect& Box);
    void takeBackFromSplit(const TRange& Range);
    // Shown and Look: what its first shown cell holds of its own.
    void holdFirstColumn(const TRange& Range, const QString& Shown, const QString& Look);

    TExStringGrid& FGrid;
    std::vector<int> FPlaces, FBefore;
    std::optional<TMergedRangeKeeper> FKeeper;
    std::vector<TRange> FRanges;
    // The ranges whose first row comes back, with what stood for it held when it went.
    std::vector<std::pair<TRange, THeldMerge>> FBases;
};

// The cells were loaded anew: what the cells standing for ranges hold now is their own, nothing
// written for the ranges.
void StandInsHoldNothingWritten(TExStringGrid& Grid);
// The same for the cells (stored columns, display rows) of Cells alone: a cell standing for a
// range outside them, a header one below which the cells were loaded, keeps what was written
// for the range.
void StandInsInHoldNothingWritten(TExStringGrid& Grid, const TRect& Cells);
// The merged range Range (stored columns, display rows) was split for good in view: the rows of
// it out of view no longer hold it, and bring it back over no cells when they show. With
// KeepFirstRow, a hidden first row of it keeps what it holds for the range.
void HeldMergesOfRangeGone(TExStringGrid& Grid, const TRect& Range, bool KeepFirstRow = false);
