#pragma once

#include "platform/graphics/graphics_objects.h"

#include <functional>

// Lays Count cells of the size Cell out in rows of Columns, from the top left of Area: Place gets
// each cell. ColumnGap stands between the cells of a row; below a row stands the largest RowGap
// of its items (none without RowGap). The size returned holds every cell with Area's left and
// top margins on the right and at the bottom as well. Count is at least one.
TSize LayOutSelectorCells(int Count, int Columns, TSize Cell, const TRect& Area, int ColumnGap,
                          const std::function<int(int Index)>& RowGap,
                          const std::function<void(int Index, const TRect& Rect)>& Place);
