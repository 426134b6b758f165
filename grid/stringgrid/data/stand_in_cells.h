#pragma once

// Where a merged range whose first row or column is out of view shows (the cell standing for it),
// and how what was written into that cell goes to the range's first cell. Cells by stored column
// and real row, shown or hidden, unless named display rows.

#include "grid/foundation/grid_indexes.h"
#include "grid/stringgrid/model/hidden_columns.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

class TExStringGrid;
struct TRect;

inline bool listed(const std::vector<int>& Sorted, int Index) { return std::binary_search(Sorted.begin(), Sorted.end(), Index); }
inline int countBelow(const std::vector<int>& Sorted, int Index) {
    return static_cast<int>(std::lower_bound(Sorted.begin(), Sorted.end(), Index) - Sorted.begin());
}

// The first shown column after Col up to Last, -1 when there is none.
int nextShownCol(const TExStringGrid& Grid, int Col, int Last);
// The first shown column of a range whose first column is hidden: past the columns put in before
// it, which stand outside the range meanwhile.
int firstShownOf(const TExStringGrid& Grid, const THeldColumnMerge& Range);
// The same for the range from real column Left to Right over the real rows Top .. Bottom.
int firstShownOf(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom);
// The column whose cell stands for such a range: a column of it that went out of view later
// kept the range for itself, and hands it on when the range's first column shows; else the
// first shown one.
int standingFor(TExStringGrid& Grid, const THeldColumnMerge& Range);
// The range's real first column: a range whose first column went out of view starts at its next
// shown one meanwhile.
int trueLeft(TExStringGrid& Grid, const TRect& Range);
// The range's real rows: those of Range in view, and those that hidden rows of it cut off.
std::pair<int, int> realRowsOf(TExStringGrid& Grid, const TRect& Range, int Left);
// The cell standing for a range whose first cell is out of view: its first shown column and its
// first display row in view; none when no cell of it is in view.
std::optional<std::pair<int, int>> standIn(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom);

// How a cell looks (its record's looks, and its picture while its row shows), as one text to
// compare; none for a cell without a record.
QString lookAt(TExStringGrid& Grid, int Col, int Row);
// The looks of two cells change places; their texts, merge data and objects stay.
void swapLooksAt(TExStringGrid& Grid, int ACol, int ARow, int BCol, int BRow);

// A held look for a cell whose own looks are OwnLook and into which looks were written, even
// looks alike them: handed to the range's first cell whatever the cell has.
QString writtenOver(const QString& OwnLook);

// A cell by stored column and real row.
struct TStoredCell {
    int Col, Row;
};
// What was written into the cell Stood while it stood for a range is the range's and goes to the
// range's first cell Base: what Stood holds unlike Own and OwnLook, which it held of its own. Stood
// gets back Own; written looks change places with Base's former ones, and a cell whose own looks
// were those of a new record gets them back, or, with OwnLooksKept (OwnLook holds the looks it had
// as it began to stand for the range), whatever they were. True when looks were moved.
bool handWrittenToBase(TExStringGrid& Grid, TStoredCell Base, TStoredCell Stood, const QString& Own, const QString& OwnLook,
                       bool OwnLooksKept = false);
// What was written into a range split meanwhile goes to its first cell, as long as the cell that
// stood for it still shows it.
void splitStandInToBase(TExStringGrid& Grid, const TSplitStandIn& Split);
