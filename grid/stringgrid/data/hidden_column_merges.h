#pragma once

// Merged ranges through columns going out of view and coming back, and ranges whose first column
// or row is out of view through columns put in, taken out, moved or joined.

#include <QString>

#include <functional>
#include <vector>

class TExStringGrid;
struct THeldColumnMerge;

// A column move that splits a range whose first column is hidden: what was written into the cell
// standing for it is the range's, and goes to that first column's cell; the range, split where it
// shows, takes nothing back when the column shows.
class TStandInsAcrossColumnMove {
public:
    explicit TStandInsAcrossColumnMove(TExStringGrid& Grid);
    // Once the columns moved and the held ranges followed them, Moved(c) being where real column c went.
    void Follow(const std::function<int(int)>& Moved);

private:
    void startsWhereItShows(size_t k, int Col, int Row);
    std::vector<bool> splitThrough(const std::function<int(int)>& Moved) const;
    void forgetInRow(const THeldColumnMerge& Range);

    TExStringGrid& FGrid;
    // For each held range, in order: the stored column of the cell standing for it, -1 for none;
    // and the hidden column it stands through instead, -1 for none.
    std::vector<int> FStood, FThrough;
};

// Column Into takes the texts of column From joined to its own. A cell standing for a range whose
// first cell is out of view shows what was written into the range: the join reaches the cell's
// own text, and what was written stays the range's, joined as that first cell's.
class TStandInsAcrossJoin {
public:
    using TJoin = std::function<QString(const QString&, const QString&)>;
    // Before the texts are joined.
    TStandInsAcrossJoin(TExStringGrid& Grid, int Into, int From, TJoin Join);
    // Once they are, before From is taken out.
    void Follow();

private:
    struct TCell {
        int Col, Row;
        // The record's own text of the cell.
        QString* Own;
        // The range's first column, and the hidden row that is its first, or -1.
        int Left, Base;
        QString Written, Into;
    };

    TExStringGrid& FGrid;
    int FInto, FFrom;
    TJoin FJoin;
    std::vector<TCell> FCells;
};

// Before real column Col goes out of view: a range starting at it starts at its next shown column.
void MergesLeavingColumn(TExStringGrid& Grid, int Col);
// The same for the range based at (Col, Row) alone, Col shown or hidden; the range's last row,
// or Row when no range is based there.
int MergeLeavingColumn(TExStringGrid& Grid, int Col, int Row);
// Once real column Col shows again: the ranges it started take it back.
void MergesRegainingColumn(TExStringGrid& Grid, int Col);
// Real columns were put in, taken out or moved: the ranges kept for hidden columns and hidden
// rows follow their columns. First(c) is where the first column from real column c on went,
// Last(c) the last column up to c; a column taken out has Last(c) < First(c).
void HeldMergesFollowColumns(TExStringGrid& Grid, const std::function<int(int)>& First, const std::function<int(int)>& Last);
// Rows in view changed places, Moved(r) being where real row r went: the ranges kept for hidden
// first columns go with their rows, and one the move tore apart has nothing to take back.
void HeldMergesFollowRows(TExStringGrid& Grid, const std::function<int(int)>& Moved);
// Before shown real column Col moves to real column To: a range based at it whose other columns
// are all hidden shows as that column alone, and moves with it as such, leaving the hidden ones.
// Moved right past a range whose columns after To are all hidden, it lands outside the range,
// which leaves those hidden columns too.
void MergesShowingInMovedColumnOnly(TExStringGrid& Grid, int Col, int To);
// The range Range (stored columns, display rows) in view was cleared away whole: a hidden first
// column it stood for has no range to take back.
void HeldMergesClearedWith(TExStringGrid& Grid, int Left, int Right, int Top, int Bottom);
// The ranges kept for hidden first columns (by their place among them) for which a real column
// put in at Col lands between that column and the range's first shown one.
std::vector<size_t> HeldMergesBeforeFirstShown(TExStringGrid& Grid, int Col);
