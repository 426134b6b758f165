/*
 * Places the cells left to right and wraps to a new row after every Columns cells.
 */
#include "grid/editors/dropdown/selector_layout.h"

#include <algorithm>

TSize LayOutSelectorCells(int Count, int Columns, TSize Cell, const TRect& Area, int ColumnGap,
                          const std::function<int(int Index)>& RowGap,
                          const std::function<void(int Index, const TRect& Rect)>& Place) {
    int x = Area.Left, y = Area.Top, widest = 0, column = 0, rowGap = 0;
    for (int i = 0; i < Count; ++i) {
        Place(i, {x, y, x + Cell.cx, y + Cell.cy});
        ++column;
        // Stopping at the last cell keeps its column gap, or the wrap to a new row, out of the
        // returned size.
        if (i == Count - 1) break;
        if (RowGap) rowGap = std::max(rowGap, RowGap(i));
        if (column < Columns) {
            x += Cell.cx + ColumnGap;
        } else {
            widest = std::max(widest, x);
            x = Area.Left;
            y += Cell.cy + rowGap;
            column = 0;
            rowGap = 0;
        }
    }
    // widest and x hold left edges, so Cell.cx is added. Example: 5 cells of 10x10 in 2 columns,
    // ColumnGap 2, no RowGap, Area at 3,3: the cells start at x 3 and 15 and at y 3, 13 and 23,
    // giving 15+10+3 by 23+10+3, so 28x36.
    return {std::max(widest, x) + Cell.cx + Area.Left, y + Cell.cy + Area.Top};
}
