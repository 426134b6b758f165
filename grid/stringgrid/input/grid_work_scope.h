#pragma once

// What a press or a header click changes around its work on the grid, put back however the work
// ends, also when a handler raises inside it.

#include "grid/stringgrid/model/ex_string_grid.h"

#include <exception>

// With Merges the merged columns, split before and merged again by their content; with
// KeepLeftCol an update lock over the work, released with the left column put back.
class TGridWorkScope {
public:
    TGridWorkScope(TExStringGrid& Grid, bool Merges, bool KeepLeftCol)
        : FGrid(Grid), FMerges(Merges), FKeepLeftCol(KeepLeftCol), FLeftCol(Grid.LeftCol()),
          FUncaught(std::uncaught_exceptions()) {
        // Merges by content would straddle rows that a sort takes apart.
        if (FMerges) FGrid.SplitAllColumnCells();
        if (FKeepLeftCol) FGrid.BeginUpdate();
    }
    // Every step runs, also after one that raised (a handler of the scroll, say); the first
    // error is passed on, unless the scope is left by one already, which stands.
    ~TGridWorkScope() noexcept(false) {
        std::exception_ptr error;
        const auto step = [&error](auto&& Do) {
            try {
                Do();
            } catch (...) {
                if (!error) error = std::current_exception();
            }
        };
        if (FKeepLeftCol) {
            step([this] { FGrid.SetLeftCol(FLeftCol); });
            step([this] { FGrid.EndUpdate(); });
        }
        if (FMerges) step([this] { FGrid.RestoreMergedColumns(); });
        if (error && std::uncaught_exceptions() == FUncaught) std::rethrow_exception(error);
    }
    TGridWorkScope(const TGridWorkScope&) = delete;
    TGridWorkScope& operator=(const TGridWorkScope&) = delete;

private:
    TExStringGrid& FGrid;
    const bool FMerges, FKeepLeftCol;
    const int FLeftCol;
    const int FUncaught;
};
