#pragma once

#include "grid/stringgrid/model/hidden_rows.h"

#include <QString>

#include <functional>
#include <vector>

class TExStringGrid;

// Rows moved as a block split the ranges they leave or land in. What was written into the cell
// standing for a range whose first row or first column is out of view is the range's: it goes to
// that first cell, and the cell, no longer in the range, gets back its own text and looks.
class TStandInsAcrossRowMove {
public:
    // Columns: for a column swap or split, which leaves ranges whose first column is hidden to
    // TStandInsAcrossColumnMove, only ranges whose first row alone is hidden.
    explicit TStandInsAcrossRowMove(TExStringGrid& Grid, bool Columns = false);
    // Once the rows moved and the ranges followed them, Moved(r) being where real row r went.
    void Follow(const std::function<int(int)>& Moved);
    // Once the columns moved and the ranges followed them, Moved(c) being where real column c went.
    void FollowColumns(const std::function<int(int)>& Moved);

private:
    struct TStood {
        // The hidden first row holding the range, with its place among that row's ranges; none
        // for a range whose first column alone is hidden, at Base.
        const TGridItem* Item;
        size_t Merge;
        int Base;
        // The stored column and real row of the cell standing for it, and what it held of its own.
        int Col, Row;
        QString Shown, Look;
        // A cell of a hidden later link of the range stands for it: the shown column whose cell
        // stands for the range in view, -1 for none.
        int Through = -1;
    };
    // Whether the cell at stored column Col, display row Row stands first in a merged range.
    bool leads(int Col, int Row) const;
    void follow(const std::function<int(int)>& MovedCol, const std::function<int(int)>& MovedRow);

    TExStringGrid& FGrid;
    std::vector<TStood> FStood;
};

// Rows moved in view carry whole ranges that hidden rows cut: a range the rows left whole and
// merged again elsewhere still holds each hidden row it closes round, which keeps its place.
class THeldRangesAcrossRowMove {
public:
    // Before the display rows move.
    explicit THeldRangesAcrossRowMove(TExStringGrid& Grid);
    // Once they moved and the ranges were merged again, Moved(r) being where display row r went.
    void Follow(const std::function<int(int)>& Moved);

private:
    struct TRange {
        const TGridItem* Item;
        size_t Merge;
        // The range's display rows in view.
        int Top, Bottom;
    };
    TExStringGrid& FGrid;
    std::vector<TRange> FRanges;
};
