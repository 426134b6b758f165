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
    };
    // Whether the cell at stored column Col, display row Row stands first in a merged range.
    bool leads(int Col, int Row) const;
    void follow(const std::function<int(int)>& MovedCol, const std::function<int(int)>& MovedRow);

    TExStringGrid& FGrid;
    std::vector<TStood> FStood;
};
