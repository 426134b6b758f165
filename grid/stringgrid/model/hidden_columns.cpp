#include "grid/stringgrid/model/hidden_columns.h"

#include "platform/controls/grid_cell_store.h"

#include <algorithm>

THiddenColumns::THiddenColumns() { FVisible.fill(true); }

void THiddenColumns::SetHidden(int Col, bool Value) {
    if (Col < 0 || Col >= MaxColumns || IsHidden(Col) == Value) return;
    FVisible[static_cast<size_t>(Col)] = !Value;
    FNumHidden += Value ? 1 : -1;
}

int THiddenColumns::Width(int Col) const {
    return Col >= 0 && Col <= MaxColumns ? FAllColWidths[static_cast<size_t>(Col)] : 0;
}

void THiddenColumns::SetWidth(int Col, int Value) {
    if (Col >= 0 && Col <= MaxColumns) FAllColWidths[static_cast<size_t>(Col)] = Value;
}

int THiddenColumns::DisplToReal(int Col) const {
    if (Col < 0 || FNumHidden == 0) return Col;
    int shown = 0;
    for (int j = 0; j < MaxColumns; ++j) {
        if (!FVisible[static_cast<size_t>(j)]) continue;
        if (shown == Col) return j;
        ++shown;
    }
    // Past the ones that can be hidden every column shows, so the count runs on without a gap.
    return Col + FNumHidden;
}

int THiddenColumns::RealToDispl(int Col) const {
    if (Col <= 0 || FNumHidden == 0) return Col;
    if (Col >= MaxColumns) return Col - FNumHidden;
    int hidden = 0;
    for (int j = 0; j < Col; ++j) hidden += !FVisible[static_cast<size_t>(j)];
    return Col - hidden;
}

bool THiddenColumns::Move(int From, int To) {
    if (From < 0 || To < 0 || From == To || (From >= MaxColumns && To >= MaxColumns)) return false;
    // Columns from 512 on always show: the spare last entry stands for all of them, so a column
    // moved past them leaves a shown one at 511, and one brought in from there comes in shown.
    const auto edge = static_cast<size_t>(MaxColumns);
    const auto from = static_cast<size_t>(std::min(From, MaxColumns)), to = static_cast<size_t>(std::min(To, MaxColumns));
    FVisible[edge] = true;
    FAllColWidths[edge] = 0;
    MoveElement(FVisible, from, to);
    MoveElement(FAllColWidths, from, to);
    // A hidden column pushed on to 512 can no longer be hidden.
    const bool pushedOut = !FVisible[edge];
    if (pushedOut) --FNumHidden;
    FVisible[edge] = true;
    return pushedOut;
}
