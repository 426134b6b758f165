#pragma once

#include "platform/office/cell_address.h"

#include <pugixml.hpp>
#include <vector>

// A shared formula keeps its text in the group's first cell only; the other cells of the group
// name it by its index. Before cells in Blocks are written over, every group whose first cell
// lies there gives its cells outside Blocks the text as their own, moved to their places, so
// that they keep their formulas. SheetData is the sheet part's sheetData, its cells addressed.
void UnshareWrittenFormulas(pugi::xml_node SheetData, const std::vector<TCellBlock>& Blocks);
