#pragma once

// Which real columns a string grid hides and the widths they had. Hidden columns stay in the
// cell store at their real index. Only real columns 0 .. 511 can be hidden; a hidden column that
// columns put in or moved before it push on past 511 stays hidden there, so the table grows.

#include "grid/foundation/grid_indexes.h"

#include <QString>

#include <cstddef>
#include <vector>

// A merged range whose first column went out of view: meanwhile it starts at its next shown
// column, and takes the hidden one back when it shows while the rest stands where it was left.
// Its columns are real ones and its rows real rows, so that rows hidden meanwhile move nothing;
// rows and columns put in, taken out or moved move them.
struct THeldColumnMerge {
    int Col = 0;
    int Right = 0;
    TRealRow Top = TRealRow(0), Bottom = TRealRow(0);
    // What the range's first shown cell held when the column went: the range shows and takes
    // that cell's text while the column is hidden. And how that cell looked then: the looks it has
    // once the column shows again, when they differ, were written into the range meanwhile.
    QString Shown;
    QString Look;
    // Real columns put in between the hidden column and the range's first shown one: they stand
    // outside the range meanwhile, as where the hidden column is not, and join it with the
    // hidden one.
    std::vector<int> PutIn = {};
};

// A range whose first column was hidden split as a column moved: its first shown cell goes on
// showing what was written for the range (Written, with its looks) until the range's first column
// (Base) shows, which takes it; the cell gets back its own text and looks. Row is the range's
// first row, StoodRow the cell's (below it while that row was hidden).
struct TSplitStandIn {
    int Base = 0, Col = 0;
    TRealRow Row = TRealRow(0), StoodRow = TRealRow(0);
    QString Written, Own, WrittenLook, OwnLook;
};

class THiddenColumns {
public:
    static constexpr int MaxColumns = 512;

    THiddenColumns();

    int Count() const { return FNumHidden; }
    // The real columns the table holds: 512, or up to the last one pushed on past 511.
    int Size() const { return static_cast<int>(FVisible.size()); }
    bool IsHidden(int Col) const { return Col >= 0 && Col < Size() && !FVisible[static_cast<std::size_t>(Col)]; }
    // Marks the column hidden (or shown) and counts it; the caller keeps hiding to 0 .. 511.
    void SetHidden(int Col, bool Value);

    // The width a hidden column had; setting it past the table keeps nothing.
    int Width(int Col) const;
    void SetWidth(int Col, int Value);

    // Real column from goes to to with its flag and width; those between shift towards from.
    void Move(int From, int To);

    // The real column of a display column: the Col-th shown one.
    int DisplToReal(int Col) const;
    // The display column of a real column: the column less the hidden ones before it.
    int RealToDispl(int Col) const;

    std::vector<THeldColumnMerge>& HeldMerges() { return FHeldMerges; }
    std::vector<TSplitStandIn>& SplitStandIns() { return FSplitStandIns; }

private:
    std::vector<THeldColumnMerge> FHeldMerges;
    std::vector<TSplitStandIn> FSplitStandIns;
    // Grown so that Col has an entry; trimmed back to the last hidden one past 511, so that
    // the mappings walk no more than they need.
    void reach(int Col);
    void trim();

    std::vector<char> FVisible;
    std::vector<int> FAllColWidths;
    int FNumHidden = 0;
};
