// Merged ranges through rows coming back into view.
#include "grid/stringgrid/data/rows_out_of_view.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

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

void TRowsComingBack::Cut(TRealRow RealRow, const std::vector<THeldMerge>& Merges, int Below) {
    for (const THeldMerge& m : Merges) {
        const TRange range{m.Left, m.Right, RealRow - m.Above, RealRow + std::min(m.Below, Below), m.Apart};
        if (std::find(FRanges.begin(), FRanges.end(), range) == FRanges.end()) FRanges.push_back(range);
        if (m.Above == 0) FBases.push_back({range, m});
    }
}

void TRowsComingBack::Shown() {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    // A range whose first column is out of view compares what stands for it with the cell of its
    // first row: back in view, that row tells what it holds of its own, before anything written
    // for the range while it was hidden goes into it.
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const int row = p.shown(m.Top).Value, col = standingFor(FGrid, m);
        if (col < 0 || row >= FGrid.RowCount() || p.real(TShownRow(row)) != m.Top || !listed(FPlaces, row)) continue;
        m.Shown = FGrid.GetGridCell(col, row);
        m.Look = lookAt(FGrid, col, m.Top.Value);
        // What was written into the row's cell for the range went to the range's first cell when
        // the row went: it shows in that cell again, which holds its own text and looks apart.
        for (const auto& [range, held] : FBases)
            for (const TLentCell& lent : held.Lent)
                if (range.Left == m.Col && range.Right == m.Right && range.Top == m.Top && lent.Col == col && lent.Row == m.Top.Value) {
                    handWrittenToBase(FGrid, {col, m.Top.Value}, {m.Col, m.Top.Value}, QString(), QString());
                    m.Shown = lent.Shown;
                    m.Look = lent.Look;
                }
    }
    for (const TRange& range : FRanges) {
        // The display rows of the range's real rows now in view follow each other.
        // A range whose first column is out of view starts at its next shown one; one wholly out
        // of view stays merged where it is.
        const int next = FGrid.IsHiddenColumn(range.Left) ? firstShownOf(FGrid, range.Left, range.Right, range.Top, range.Bottom) : -1;
        TRect box{next >= 0 ? next : keptLeft(range), p.shown(range.Top).Value, range.Right, (p.shown(range.Bottom + 1) - 1).Value};
        // With its first row out of view, rows put in before the part of it merged in view stay out
        // of the range until that row shows.
        if (FGrid.IsHiddenRow(range.Top.Value) && box.Bottom < FGrid.RowCount()) {
            // Those it knew of as the row went stay out also when what it left in view is no
            // longer merged (one cell left).
            box.Top = std::min(box.Top + range.Apart, box.Bottom);
            int first = box.Top;
            while (first < box.Bottom && !listed(FPlaces, first) && !FGrid.IsMergedCell(box.Left, first)) ++first;
            if (!listed(FPlaces, first) && FGrid.IsMergedCell(box.Left, first)) box.Top = first;
        }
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
        if (!free || (inside.empty() && rest * (box.Right - box.Left + 1) > 1)) {
            takeBackFromSplit(range);
            continue;
        }
        for (const TRect& part : inside) ClearMergeData(FGrid, part);
        noteStandIn(range, box);
        // What the first shown cell holds of its own, before what was written for the range
        // comes into it.
        FGrid.GetCellProperties(box.Left, box.Top);
        const QString own = FGrid.GetGridCell(box.Left, box.Top), ownLook = lookAt(FGrid, box.Left, FGrid.RealRowIndex(box.Top));
        if (MergeIfFree(FGrid, box)) takeBackWritten(range, box);
        if (next >= 0) holdFirstColumn(range, own, ownLook);
    }
}

// A range wholly out of view stays merged where it is: past its first columns that went out of
// view while a column after them showed, which it takes back when they show.
int TRowsComingBack::keptLeft(const TRange& Range) const {
    const std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(FGrid).FHiddenCols.HeldMerges();
    int left = Range.Left;
    const auto leftWent = [&](const THeldColumnMerge& m) {
        return m.Col == left && m.Right == Range.Right && m.Top <= Range.Bottom && m.Bottom >= Range.Top;
    };
    // Columns put in after its hidden first column stand outside it meanwhile, and hidden ones
    // after that column were never merged in view.
    const auto putIn = [&](const THeldColumnMerge& m) {
        return m.Col < left && m.Right == Range.Right && m.Top <= Range.Bottom && m.Bottom >= Range.Top &&
               (FGrid.IsHiddenColumn(left) || std::find(m.PutIn.begin(), m.PutIn.end(), left) != m.PutIn.end());
    };
    while (left < Range.Right && (std::any_of(held.begin(), held.end(), leftWent) || std::any_of(held.begin(), held.end(), putIn))) ++left;
    return left;
}

// The range came back while its first column is out of view: it takes that column back when the
// column shows, over all its rows.
void TRowsComingBack::holdFirstColumn(const TRange& Range, const QString& Shown, const QString& Look) {
    std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(FGrid).FHiddenCols.HeldMerges();
    for (THeldColumnMerge& m : held)
        if (m.Col == Range.Left && m.Right == Range.Right && m.Top <= Range.Bottom && m.Bottom >= Range.Top) {
            m.Top = std::min(m.Top, Range.Top);
            m.Bottom = std::max(m.Bottom, Range.Bottom);
            return;
        }
    held.push_back({Range.Left, Range.Right, Range.Top, Range.Bottom, Shown, Look});
}

// The range's first row is still hidden and a row comes back as the first of the range in view:
// from now on that row stands for it, with its own text and looks, which are none written for
// the range.
void TRowsComingBack::noteStandIn(const TRange& Range, const TRect& Box) {
    if (!listed(FPlaces, Box.Top)) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    THiddenRows& items = p.FGridItems;
    const int base = items.Find(Range.Top.Value);
    if (base < 0) return;
    const int col = Box.Left, back = FGrid.RealRowIndex(Box.Top);
    // The row that stood for it until now: the first of the range left in view.
    int stood = Box.Top + 1;
    while (stood <= Box.Bottom && listed(FPlaces, stood)) ++stood;
    for (THeldMerge& m : items.Merges(base)) {
        if (m.Left != Range.Left || m.Right != Range.Right || m.Above != 0) continue;
        // A cell that stood for it before and went out of view comes back holding what was
        // written into it for the range; its own text and looks are those it lent.
        QString own = FGrid.AllGridCells(col, back), ownLook = lookAt(FGrid, col, back);
        const auto lent =
            std::find_if(m.Lent.begin(), m.Lent.end(), [&](const TLentCell& c) { return c.Col == col && c.Row == back; });
        // Cells that stood for it after this one hold newer texts.
        size_t newer = 0;
        if (lent != m.Lent.end()) {
            own = lent->Shown;
            ownLook = lent->Look;
            newer = static_cast<size_t>(lent - m.Lent.begin());
            m.Lent.erase(lent);
        }
        // What was written into the row standing for it until now is the range's latest; else
        // what the last cell that stood for it before holds, in view or not, when it lies below
        // this one (one above keeps it, as a first row out of view does).
        const int last = stood <= Box.Bottom ? FGrid.RealRowIndex(stood) : -1;
        if (m.StoodIn && last >= 0 && (FGrid.AllGridCells(col, last) != m.Shown || lookAt(FGrid, col, last) != m.Look)) {
            handWrittenToBase(FGrid, {col, back}, {col, last}, m.Shown, m.Look);
        } else if (m.Lent.size() > newer && m.Lent.back().Row > back) {
            const TLentCell held = m.Lent.back();
            m.Lent.pop_back();
            handWrittenToBase(FGrid, {col, back}, {held.Col, held.Row}, held.Shown, held.Look);
        }
        m.Shown = own;
        m.Look = ownLook;
        m.StoodIn = true;
    }
}

// The range's first row came back: what was written meanwhile into the row that stood for it
// is the range's.
void TRowsComingBack::takeBackWritten(const TRange& Range, const TRect& Box) {
    const auto held = std::find_if(FBases.begin(), FBases.end(), [&](const auto& b) { return b.first == Range; });
    // With no row standing for it, nothing was written for the range.
    if (held == FBases.end() || !listed(FPlaces, Box.Top)) return;
    // Cells that stood for it before (rows put in before them, or out of view) hold what was
    // written into them meanwhile, the oldest first.
    const TStoredCell base{Box.Left, FGrid.RealRowIndex(Box.Top)};
    for (const TLentCell& lent : held->second.Lent)
        if (const int row = FGrid.DisplRowIndex(lent.Row); FGrid.IsHiddenRow(lent.Row) || (row > Box.Top && row <= Box.Bottom))
            handWrittenToBase(FGrid, base, {lent.Col, lent.Row}, lent.Shown, lent.Look);
    if (!held->second.StoodIn) return;
    for (int r = Box.Top + 1; r <= Box.Bottom; ++r) {
        if (listed(FPlaces, r)) continue;
        if (!handWrittenToBase(FGrid, base, {Box.Left, FGrid.RealRowIndex(r)}, held->second.Shown, held->second.Look)) return;
        // The cell the looks went to may itself stand for a range whose first column is hidden:
        // they were written into that range too, also looks alike its own, which stay those it
        // held when it began to stand for that range.
        for (THeldColumnMerge& m : TExStringGridPrivate::of(FGrid).FHiddenCols.HeldMerges())
            if (m.Top.Value == base.Row && firstShownOf(FGrid, m) == Box.Left) m.Look = writtenOver(m.Look);
        return;
    }
}

// The range was split while its first row was out of view: the cells that stood for it show what
// was written for it, which goes to its first cell now that its row shows.
void TRowsComingBack::takeBackFromSplit(const TRange& Range) {
    const auto held = std::find_if(FBases.begin(), FBases.end(), [&](const auto& b) { return b.first == Range; });
    if (held == FBases.end() || FGrid.IsHiddenRow(Range.Top.Value)) return;
    for (const TLentCell& lent : held->second.Lent)
        if (lent.Split && !FGrid.IsHiddenRow(lent.Row) && TRealRow(lent.Row) != Range.Top)
            splitStandInToBase(FGrid, {Range.Left, lent.Col, Range.Top, TRealRow(lent.Row), lent.Written, lent.Shown, lent.WrittenLook, lent.Look});
}
