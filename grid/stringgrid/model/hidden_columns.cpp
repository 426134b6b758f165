#include "grid/stringgrid/model/hidden_columns.h"

#include "platform/controls/grid_cell_store.h"

#include <algorithm>

THiddenColumns::THiddenColumns() : FVisible(MaxColumns, 1), FAllColWidths(MaxColumns, 0) {}

void THiddenColumns::reach(int Col) {
    if (Col < Size()) return;
    FVisible.resize(static_cast<size_t>(Col) + 1, 1);
    FAllColWidths.resize(static_cast<size_t>(Col) + 1, 0);
}

void THiddenColumns::trim() {
    size_t size = FVisible.size();
    while (size > static_cast<size_t>(MaxColumns) && FVisible[size - 1]) --size;
    FVisible.resize(size);
    FAllColWidths.resize(size);
}

void THiddenColumns::SetHidden(int Col, bool Value) {
    if (Col < 0 || IsHidden(Col) == Value) return;
    reach(Col);
    FVisible[static_cast<size_t>(Col)] = !Value;
    FNumHidden += Value ? 1 : -1;
    trim();
}

int THiddenColumns::Width(int Col) const {
    return Col >= 0 && Col < Size() ? FAllColWidths[static_cast<size_t>(Col)] : 0;
}

void THiddenColumns::SetWidth(int Col, int Value) {
    // Only a hidden column's width is kept here, and every hidden one has its entry.
    if (Col < 0 || Col >= Size()) return;
    FAllColWidths[static_cast<size_t>(Col)] = Value;
}

int THiddenColumns::DisplToReal(int Col) const {
    if (Col < 0 || FNumHidden == 0) return Col;
    int shown = 0;
    for (int j = 0; j < Size(); ++j) {
        if (!FVisible[static_cast<size_t>(j)]) continue;
        if (shown == Col) return j;
        ++shown;
    }
    // Past the table every column shows, so the count runs on without a gap.
    return Col + FNumHidden;
}

int THiddenColumns::RealToDispl(int Col) const {
    if (Col <= 0 || FNumHidden == 0) return Col;
    const int end = std::min(Col, Size());
    const auto hidden = std::count(FVisible.begin(), FVisible.begin() + end, 0);
    return Col - static_cast<int>(hidden);
}

void THiddenColumns::Move(int From, int To) {
    if (From < 0 || To < 0 || From == To) return;
    // Past the table every column shows: a move that stays there changes nothing, one that
    // reaches into it brings its entries along.
    if (From >= Size() && To >= Size()) return;
    reach(std::max(From, To));
    MoveElement(FVisible, static_cast<size_t>(From), static_cast<size_t>(To));
    MoveElement(FAllColWidths, static_cast<size_t>(From), static_cast<size_t>(To));
    trim();
}
