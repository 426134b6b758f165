#pragma once

class TCellGraphic;

// The position, page size and range of a cell's own scroll bar, in pixels of its text.
struct TCellScroll {
    int Position = 0;
    int PageSize = 0;
    int Range = 0;
};

// The most pixels a cell's scroll bar scrolls its text by: far more than any screen shows,
// while the text rectangle the painter moves up by the position keeps every coordinate and size
// well inside an int.
constexpr int MaxCellScrollRange = 1 << 24;

// Scroll within what a cell's bar can show, however it was set: the range and page size within
// 0 .. MaxCellScrollRange, the position within 0 .. the range.
TCellScroll BoundedCellScroll(TCellScroll Scroll);

// A scroll bar record (position in CellIndex, page size in CellAngle, range in CellErrFrom)
// brought within what the bar can show, as BoundedCellScroll does.
void BoundScrollBar(TCellGraphic& G);
