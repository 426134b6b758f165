#pragma once

// A press that makes a cell current itself (a box, a radio group, a link into the grid, a Shift
// press on rows picked one by one, a right click that selects), or a key or a text drop that
// does, shows a hidden selection again: the hiding ends with it, and the next press on a cell
// selects as any other.

#include "grid/stringgrid/model/ex_string_grid_p.h"

class TShownByPress {
public:
    explicit TShownByPress(TExStringGridPrivate& P) : p(P), hidden(P.FSelHidden && !P.currentCellInGrid()) {}
    ~TShownByPress() {
        if (hidden && p.currentCellInGrid()) p.FSelHidden = false;
    }
    TShownByPress(const TShownByPress&) = delete;
    TShownByPress& operator=(const TShownByPress&) = delete;

private:
    TExStringGridPrivate& p;
    const bool hidden;
};
