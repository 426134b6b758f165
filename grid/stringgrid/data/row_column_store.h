#pragma once

// The string grid's rows and columns moved in and out of its cell store together with the state
// kept per row or per column beside it: row heights and column widths, modified, enabled and
// selected flags, the controls placed in cells and the hidden-row store.

#include <vector>

class TExStringGrid;

// What goes along when rows leave the store.
struct TRowRemoval {
    // Frees the cell records of the rows; otherwise the caller keeps them elsewhere.
    bool FreeRecords = true;
    // Drops the controls placed in the rows and moves those below up.
    bool AdjustControls = true;
    // Hidden rows after the removed ones move up too.
    bool AdjustHiddenRows = true;
    // A current row that no longer exists goes to the first normal row, shown at the top; else
    // the last normal row takes it.
    bool LostRowToFirst = false;
    // The rows are gone for good: the current cell is validated once before (an open edit put
    // away first), and a current row the removal takes away moves as the Row setter moves it.
    bool Validate = true;
    // With disjunct row selection the current row goes to the last normal row.
    bool DisjunctMovesRow = false;
};

// Where the current row and the top row stood before rows were taken out, and the fixed row
// count then (taking the last normal rows may take it down with the row count).
struct TRowsBefore {
    int Row = 0;
    int Top = 0;
    int FixedRows = 0;
};

class TGridRowColumnStore {
public:
    // Removes the display rows listed; a shown floating footer row stays.
    static void RemoveRows(TExStringGrid& Grid, std::vector<int> Rows, TRowRemoval How);
    // After rows were taken out (All: every row went): the current cell as a removal leaves it.
    // Rows hidden or taken out to be kept elsewhere put it in place without asking for or
    // reporting a move; rows gone for good (Report) move a lost current row as the Row setter
    // does, with its check and events, onto the row it must take even when the check refuses.
    static void KeepCurrentRow(TExStringGrid& Grid, TRowsBefore Before, bool All, bool LostRowToFirst,
                               bool Report = false, bool Lost = false);
    // Hidden rows after the new ones move down.
    static void InsertRows(TExStringGrid& Grid, int At, int Count, bool UpdateCellControls);
    // One new row at each of the places (ascending, distinct), each place counted once all are
    // in: the same as inserting them one by one from the top, in one pass over the rows.
    static void InsertRowList(TExStringGrid& Grid, std::vector<int> Places, bool UpdateCellControls);
    // Real columns, hidden ones counted; hidden columns keep their cells, widths and places.
    static void InsertCols(TExStringGrid& Grid, int At, int Count);
    static void RemoveCols(TExStringGrid& Grid, int From, int Count);
};

// Holds the grid's update lock for a scope, also when the scope is left by an exception.
class TGridUpdateLock {
public:
    explicit TGridUpdateLock(TExStringGrid& Grid);
    ~TGridUpdateLock();
    TGridUpdateLock(const TGridUpdateLock&) = delete;
    TGridUpdateLock& operator=(const TGridUpdateLock&) = delete;

private:
    TExStringGrid& FGrid;
};
