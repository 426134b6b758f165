#pragma once

// Which real columns a string grid hides and the widths they had. Hidden columns stay in the
// cell store at their real index; only real columns 0 .. 511 can be hidden; those from 512 on
// always show, right after the shown ones below them.

#include "grid/foundation/grid_indexes.h"

#include <QString>

#include <array>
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
    // False for columns outside 0 .. 511.
    bool IsHidden(int Col) const { return Col >= 0 && Col < MaxColumns && !FVisible[static_cast<std::size_t>(Col)]; }
    // Marks the column hidden (or shown) and counts it; columns outside 0 .. 511 are left alone.
    void SetHidden(int Col, bool Value);

    // The width a hidden column had.
    int Width(int Col) const;
    void SetWidth(int Col, int Value);

    // Real column from goes to to with its flag and width; those between shift towards from.
    // True when that pushed a hidden column on to 512, where it shows (its width kept at 512).
    bool Move(int From, int To);

    // The real column of a display column: the Col-th shown one.
    int DisplToReal(int Col) const;
    // The display column of a real column: the column less the hidden ones before it.
    int RealToDispl(int Col) const;

    std::vector<THeldColumnMerge>& HeldMerges() { return FHeldMerges; }
    std::vector<TSplitStandIn>& SplitStandIns() { return FSplitStandIns; }

private:
    std::vector<THeldColumnMerge> FHeldMerges;
    std::vector<TSplitStandIn> FSplitStandIns;
    std::array<bool, MaxColumns + 1> FVisible;
    std::array<int, MaxColumns + 1> FAllColWidths{};
    int FNumHidden = 0;
};
