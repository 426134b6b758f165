#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

namespace {
bool listed(const std::vector<int>& Sorted, int Index) { return std::binary_search(Sorted.begin(), Sorted.end(), Index); }
int countBelow(const std::vector<int>& Sorted, int Index) {
    return static_cast<int>(std::lower_bound(Sorted.begin(), Sorted.end(), Index) - Sorted.begin());
}

// The first shown column after Col up to Last, -1 when there is none.
int nextShownCol(const TExStringGrid& Grid, int Col, int Last) {
    for (int c = Col + 1; c <= Last; ++c)
        if (!Grid.IsHiddenColumn(c)) return c;
    return -1;
}
}  // namespace

// The text of the range's first row that stays in view, in its first column.
QString TRowsLeavingView::firstLeftInView(const TExStringGrid& Grid, const TRect& Range) const {
    for (int r = Range.Top; r <= Range.Bottom; ++r)
        if (!listed(FRows, r)) return Grid.GetGridCell(Range.Left, r);
    return {};
}

TRowsLeavingView::TRowsLeavingView(TExStringGrid& Grid, std::vector<int> Rows) : FGrid(Grid), FRows(std::move(Rows)) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const THiddenRows& items = p.FGridItems;
    std::vector<TRect> seen;
    for (size_t k = 0; k < FRows.size(); ++k)
        for (int c = 0; c < Grid.TotalColCount(); ++c) {
            if (!Grid.IsMergedCell(c, FRows[k])) continue;
            const TRect range = Grid.FullCell(c, FRows[k]);
            // The range's real rows: those in view, and those rows hidden before had cut off.
            int top = p.real(TShownRow(range.Top)).Value, bottom = p.real(TShownRow(range.Bottom)).Value;
            for (int i = 0; i < items.Count(); ++i)
                for (const THeldMerge& m : items.Merges(i)) {
                    const int from = items.Idx(i) - m.Above, to = items.Idx(i) + m.Below;
                    if (m.Left == range.Left && m.Right == range.Right && from <= bottom && to >= top) {
                        top = std::min(top, from);
                        bottom = std::max(bottom, to);
                    }
                }
            const int real = p.real(TShownRow(FRows[k])).Value;
            THeldMerge held{range.Left, range.Right, real - top, bottom - real};
            if (real == top) held.Shown = firstLeftInView(Grid, range);
            FCuts.push_back({held, k});
            if (std::find(seen.begin(), seen.end(), range) == seen.end()) seen.push_back(range);
            c = std::max(c, range.Right);
        }
    if (!seen.empty()) FKeeper.emplace(Grid, false, FRows);
}

std::vector<THeldMerge> TRowsLeavingView::Cut(size_t k) const {
    std::vector<THeldMerge> out;
    for (const TCut& cut : FCuts)
        if (cut.Row == k) out.push_back(cut.Merge);
    return out;
}

void TRowsLeavingView::Gone() {
    if (FKeeper) FKeeper->Restore([this](int r) { return listed(FRows, r) ? -1 : r - countBelow(FRows, r); });
}

TRowsComingBack::TRowsComingBack(TExStringGrid& Grid, const std::vector<int>& Places) : FGrid(Grid), FPlaces(Places) {
    // Where each new row goes in the grid as it stands now.
    for (size_t k = 0; k < Places.size(); ++k) FBefore.push_back(Places[k] - static_cast<int>(k));
    bool meets = false;
    for (int r : FBefore)
        for (int c = 0; c < Grid.TotalColCount() && r < Grid.RowCount() && !meets; ++c) meets = Grid.IsMergedCell(c, r);
    if (meets) FKeeper.emplace(Grid, false, FBefore);
}

void TRowsComingBack::Landed() {
    // A line that was r moves one further for each row put in at or before it.
    if (FKeeper)
        FKeeper->Restore([this](int r) { return r + static_cast<int>(std::upper_bound(FBefore.begin(), FBefore.end(), r) - FBefore.begin()); },
                         true);
}

void TRowsComingBack::Cut(TRealRow RealRow, const std::vector<THeldMerge>& Merges) {
    for (const THeldMerge& m : Merges) {
        const TRange range{m.Left, m.Right, RealRow - m.Above, RealRow + m.Below};
        if (std::find(FRanges.begin(), FRanges.end(), range) == FRanges.end()) FRanges.push_back(range);
        if (m.Above == 0) FBaseTexts.push_back({range, m.Shown});
    }
}

void TRowsComingBack::Shown() {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    for (const TRange& range : FRanges) {
        // The display rows of the range's real rows now in view follow each other.
        const TRect box{range.Left, p.shown(range.Top).Value, range.Right, (p.shown(range.Bottom + 1) - 1).Value};
        if (box.Bottom < box.Top || box.Right >= FGrid.TotalColCount() || box.Bottom >= FGrid.RowCount()) continue;
        // What is merged inside it is what was left of the range; a range reaching out of it is
        // another one, which keeps its place.
        std::vector<TRect> inside;
        bool free = true;
        for (int c = box.Left; c <= box.Right && free; ++c)
            for (int r = box.Top; r <= box.Bottom && free; ++r) {
                if (!FGrid.IsMergedCell(c, r)) continue;
                const TRect part = FGrid.FullCell(c, r);
                free = part.Left >= box.Left && part.Right <= box.Right && part.Top >= box.Top && part.Bottom <= box.Bottom;
                if (std::find(inside.begin(), inside.end(), part) == inside.end()) inside.push_back(part);
            }
        // A range whose rows left in view no longer hold it (cleared, split) stays as it is; a
        // range left with one cell in view held nothing to merge.
        int rest = 0;
        for (int r = box.Top; r <= box.Bottom; ++r) rest += listed(FPlaces, r) ? 0 : 1;
        if (!free || (inside.empty() && rest * (box.Right - box.Left + 1) > 1)) continue;
        for (const TRect& part : inside) ClearMergeData(FGrid, part);
        if (MergeIfFree(FGrid, box)) takeBackWrittenText(range, box);
    }
}

// The range's first row came back: a text written meanwhile into the row that stood for it is
// the range's text and goes to the base, and that row gets back what it held.
void TRowsComingBack::takeBackWrittenText(const TRange& Range, const TRect& Box) {
    const auto held = std::find_if(FBaseTexts.begin(), FBaseTexts.end(), [&](const auto& b) { return b.first == Range; });
    if (held == FBaseTexts.end() || !listed(FPlaces, Box.Top)) return;
    for (int r = Box.Top + 1; r <= Box.Bottom; ++r) {
        if (listed(FPlaces, r)) continue;
        if (const QString written = FGrid.GetGridCell(Box.Left, r); written != held->second) {
            FGrid.SetGridCell(Box.Left, Box.Top, written);
            FGrid.SetGridCell(Box.Left, r, held->second);
        }
        return;
    }
}

void MergesLeavingColumn(TExStringGrid& Grid, int Col) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges();
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (!Grid.IsMergedCell(Col, r) || !Grid.IsBaseCell(Col, r)) continue;
        const TRect range = Grid.FullCell(Col, r);
        r = range.Bottom;
        const int next = nextShownCol(Grid, Col, range.Right);
        if (next < 0) continue;
        ClearMergeData(Grid, range);
        MergeIfFree(Grid, TRect{next, range.Top, range.Right, range.Bottom});
        held.push_back({Col, range.Right, p.real(TShownRow(range.Top)), p.real(TShownRow(range.Bottom)), Grid.GetGridCell(next, range.Top)});
    }
}

void MergesRegainingColumn(TExStringGrid& Grid, int Col) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    for (const THeldColumnMerge& m : held) {
        // The rows of the range now in view follow each other.
        const int top = p.shown(m.Top).Value, bottom = (p.shown(m.Bottom + 1) - 1).Value;
        if (m.Col != Col || m.Right >= Grid.TotalColCount() || bottom < top || bottom >= Grid.RowCount()) continue;
        const int next = nextShownCol(Grid, Col, m.Right);
        if (next < 0) continue;
        // The rest of the range as it was left: merged over the same cells, or one cell alone.
        const TRect rest{next, top, m.Right, bottom};
        const bool single = rest.Left == rest.Right && rest.Top == rest.Bottom;
        const bool asLeft = single ? !Grid.IsMergedCell(next, top) : Grid.IsMergedCell(next, top) && Grid.FullCell(next, top) == rest;
        if (!asLeft) continue;
        ClearMergeData(Grid, rest);
        if (!MergeIfFree(Grid, TRect{Col, top, m.Right, bottom})) continue;
        // A text written into the range meanwhile is the range's text: it goes to the base, and
        // the cell it was written in gets back what it held.
        if (const QString written = Grid.GetGridCell(next, top); written != m.Shown) {
            Grid.SetGridCell(Col, top, written);
            Grid.SetGridCell(next, top, m.Shown);
        }
    }
    std::erase_if(held, [Col](const THeldColumnMerge& m) { return m.Col == Col; });
}

void HeldMergesFollowColumns(TExStringGrid& Grid, const std::function<int(int)>& First, const std::function<int(int)>& Last) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    // A range whose hidden first column was taken out has nothing to take back.
    std::erase_if(held, [&](const THeldColumnMerge& m) { return Last(m.Col) < First(m.Col); });
    for (THeldColumnMerge& m : held) {
        m.Right = Last(m.Right);
        m.Col = First(m.Col);
    }
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            m.Right = Last(m.Right);
            m.Left = First(m.Left);
        }
}
