// Grouping the normal rows by one column: a node header row before each run of equal values, an
// optional summary row after it, the column itself taken out; and putting everything back.
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/stored_cell_calls.h"
#include "platform/core/at_scope_end.h"

#include <utility>

namespace {
// The grouped column goes and comes back with the sort left on it, however the change ends.
template <class TChange>
void keepingTheSortColumn(TSortSettings& Sort, TChange Change) {
    const AtScopeEnd sortBack{[&Sort, sorted = Sort.Column] { Sort.Column = sorted; }};
    Change();
}

struct TGroupRun {
    TShownRow First;
    int Count;
    QString Value;
};

// Colours of the row's normal cells, where the colour is set at all.
void applyRowLook(TExStringGrid& Grid, TShownRow ARow, TColor Color, TColor ColorTo, TColor TextColor) {
    if (Color != clNone) Grid.SetRowColor(ARow.Value, Color);
    if (ColorTo != clNone) Grid.SetRowColorTo(ARow.Value, ColorTo);
    if (TextColor != clNone) Grid.SetRowFontColor(ARow.Value, TextColor);
}

// Colours of the row's cells from shown column From on, where the colour is set at all.
void applyCellsLook(TExStringGrid& Grid, TShownRow ARow, TShownCol From, TColor Color, TColor ColorTo, TColor TextColor) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    for (TShownCol c = From; c.Value < Grid.ColCount(); ++c) {
        const TRealCol real = p.real(c);
        if (Color != clNone) StoredCells::setColors(Grid, real, ARow, Color);
        if (ColorTo != clNone) StoredCells::setColorsTo(Grid, real, ARow, ColorTo);
        if (TextColor != clNone) StoredCells::setFontColors(Grid, real, ARow, TextColor);
    }
}

// Shown columns From .. the last become one cell in the given colours; hidden columns between
// them are inside the range.
void mergeRow(TExStringGrid& Grid, TShownRow ARow, TShownCol From, TColor Color, TColor ColorTo, TColor TextColor) {
    if (From.Value >= Grid.ColCount()) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TRealCol first = p.real(From), last = p.real(TShownCol(Grid.ColCount() - 1));
    StoredCells::mergeCells(Grid, first, ARow, last - first + 1, 1);
    StoredCells::setColors(Grid, first, ARow, Color);
    StoredCells::setColorsTo(Grid, first, ARow, ColorTo);
    StoredCells::setFontColors(Grid, first, ARow, TextColor);
}

// A node over a header row and the shown rows of its group after it. Its span counts real rows,
// so that a row hidden among them is inside the group and the group closes on all its rows.
void addGroupNode(TExStringGrid& Grid, TShownRow Header, int Count) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TRealRow first = p.real(Header);
    StoredCells::addNode(Grid, first, p.real(Header + Count) - first + 1);
}

// The runs of equal stored texts of a column among the normal rows.
std::vector<TGroupRun> groupRuns(TExStringGrid& Grid, TRealCol Col) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<TGroupRun> runs;
    for (TShownRow r(Grid.FixedRows()); r.Value < Grid.RowCount() - Grid.FixedFooters(); ++r) {
        const QString value = p.gridCell(Col, r);
        if (runs.empty() || value != runs.back().Value) runs.push_back({r, 0, value});
        ++runs.back().Count;
    }
    return runs;
}
}  // namespace

void TExStringGrid::SetGroupColumn(int Value) {
    if (Value == -1) UnGroup();
    else if (Value > 0) Group(Value);
}

void TExStringGrid::Group(int Colindex) {
    if (Colindex < FixedCols() || Colindex >= ColCount()) return;
    if (p->FGroupColumn != -1) UnGroup();
    if (RowCount() - FixedFooters() <= FixedRows()) return;
    const TGrouping& grouping = *p->Grouping;
    TGridUpdateLock lock(*this);
    const auto busy = HeldForScope(p->FIsGrouping, true);
    const TShownCol group(Colindex);
    const TRealCol col = p->real(group);
    p->FGroupColumn = Colindex;
    p->FGroupWidth = p->colWidth(group);
    p->FGroupCaption = FixedRows() > 0 ? p->gridCell(col, TShownRow(0)) : QString();
    p->FGroupFooter = FixedFooters() > 0 ? p->gridCell(col, TShownRow(RowCount() - 1)) : QString();
    if (p->SortSettings->AutoSortForGrouping) {
        // The sort reads real columns.
        p->SortSettings->Column = col.Value;
        QSort();
    }
    // The value lands in column 1 once the grouping column is gone.
    const TRealCol valueCol = p->real(TShownCol(Colindex == 1 ? 2 : 1));

    // Every header and summary row goes in at once; each run's rows then take their looks.
    const std::vector<TGroupRun> runs = groupRuns(*this, col);
    const int perRun = grouping.Summary ? 2 : 1;
    std::vector<int> places;
    places.reserve(runs.size() * static_cast<size_t>(perRun));
    for (size_t i = 0; i < runs.size(); ++i) {
        const TShownRow header = runs[i].First + static_cast<int>(i) * perRun;
        places.push_back(header.Value);
        if (grouping.Summary) places.push_back((header + runs[i].Count + 1).Value);
    }
    TGridRowColumnStore::InsertRowList(*this, places, true);
    std::vector<TShownRow> headers, summaries;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TShownRow header(places[i * static_cast<size_t>(perRun)]);
        p->setGridCell(valueCol, header, runs[i].Value);
        if (!grouping.MergeHeader) applyRowLook(*this, header, grouping.HeaderColor, grouping.HeaderColorTo, grouping.HeaderTextColor);
        headers.push_back(header);
        if (grouping.Summary) {
            const TShownRow summary = header + runs[i].Count + 1;
            StoredCells::setSummaryRow(*this, p->real(summary));
            if (!grouping.MergeSummary)
                applyRowLook(*this, summary, grouping.SummaryColor, grouping.SummaryColorTo, grouping.SummaryTextColor);
            summaries.push_back(summary);
        }
        addGroupNode(*this, header, runs[i].Count);
    }
    // Hidden rows are not grouped; their texts of the column wait for UnGroup.
    p->FGroupHeldTexts.clear();
    for (int i = 0; i < p->FGridItems.Count(); ++i) {
        const TGridItem* item = p->FGridItems.Items(i);
        const TStringList& texts = item->Items();
        p->FGroupHeldTexts.emplace_back(item, col.Value < texts.Count() ? texts.Strings(col.Value) : QString());
    }
    p->FGroupRealColumn = col.Value;
    keepingTheSortColumn(*p->SortSettings, [&] { StoredCells::removeCols(*this, col, 1); });

    if (grouping.MergeHeader)
        for (TShownRow h : headers)
            mergeRow(*this, h, TShownCol(1), grouping.HeaderColor, grouping.HeaderColorTo, grouping.HeaderTextColor);
    if (grouping.MergeSummary)
        for (TShownRow s : summaries)
            mergeRow(*this, s, TShownCol(1), grouping.SummaryColor, grouping.SummaryColorTo, grouping.SummaryTextColor);
    if (p->CellNode->ExpandOne && !headers.empty()) StoredCells::expandNode(*this, p->real(headers.front()));
    if (Col() >= ColCount() || Row() >= RowCount()) MoveColRow(FixedCols(), FixedRows(), true, false);
    SetRow(FixedRows());
}

void TExStringGrid::UnGroup() {
    if (p->FGroupColumn <= 0) return;
    TGridUpdateLock lock(*this);
    const auto expandOne = HeldForScope(p->CellNode->ExpandOne, false);
    ExpandAll();
    // Sub-groups go first, so that only the group headers are left as nodes.
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (const TCellGraphic* node = IsNode(r) ? GetCellGraphic(0, r) : nullptr; node && node->CellVar.toInt() >= 0)
            SubUnGroup(node->CellVar.toInt());

    const int group = p->FGroupColumn;
    // Back at its real place: hidden columns beside it stay where they were.
    const TRealCol col = p->FGroupRealColumn >= 0 ? TRealCol(p->FGroupRealColumn) : p->real(TShownCol(group));
    keepingTheSortColumn(*p->SortSettings, [&] { StoredCells::insertCols(*this, col, 1); });
    p->setColWidth(p->shown(col), p->FGroupWidth);
    if (FixedRows() > 0) p->setGridCell(col, TShownRow(0), p->FGroupCaption);
    if (FixedFooters() > 0) p->setGridCell(col, TShownRow(RowCount() - 1), p->FGroupFooter);
    for (const auto& [item, text] : p->FGroupHeldTexts)
        for (int i = 0; i < p->FGridItems.Count(); ++i)
            if (p->FGridItems.Items(i) == item && col.Value < item->Items().Count())
                p->FGridItems.Items(i)->Items().SetStrings(col.Value, text);
    p->FGroupHeldTexts.clear();
    const TRealCol valueCol = p->real(TShownCol(group == 1 ? 2 : 1));

    const auto busy = HeldForScope(p->FIsGrouping, true);
    // The members take their group's value; the headers and summaries go together at the end.
    QString value;
    std::vector<int> gone;
    const int end = RowCount() - FixedFooters();
    for (TShownRow r(FixedRows()); r.Value < end; ++r) {
        if (!gone.empty() && gone.back() == r.Value) continue;
        if (!IsNode(r.Value)) {
            p->setGridCell(col, r, value);
            continue;
        }
        // The summary row and the header go with their looks and records; rows still hidden
        // keep their places among the others.
        const TRealRow header = p->real(r);
        const TShownRow summary = p->shownEnd(header, GetNodeSpan(r.Value));
        value = p->gridCell(valueCol, r);
        StoredCells::removeNode(*this, header);
        gone.push_back(r.Value);
        if (summary.Value < end && IsSummary(summary.Value)) gone.push_back(summary.Value);
    }
    p->removeRowList(gone);
    p->FGroupColumn = -1;
    p->FGroupRealColumn = -1;
    TBaseGrid::Invalidate();
}

// ---- sub-groups

void TExStringGrid::SubGroup(int Colindex) {
    if (Colindex < FixedCols() || Colindex + 1 >= ColCount()) return;
    const TGrouping& grouping = *p->Grouping;
    TGridUpdateLock lock(*this);
    const TShownCol valueShown = TShownCol(Colindex) + 1;
    const TRealCol col = p->real(TShownCol(Colindex)), valueCol = p->real(valueShown);
    // The runs of equal values among the member rows of each group.
    std::vector<TGroupRun> runs;
    for (TShownRow r(FixedRows()); r.Value < RowCount() - FixedFooters(); ++r) {
        if (IsNode(r.Value) || IsSummary(r.Value)) continue;
        const QString value = p->cellEx(col, r);
        const bool continues = !runs.empty() && runs.back().First + runs.back().Count == r && runs.back().Value == value;
        if (!continues) runs.push_back({r, 0, value});
        ++runs.back().Count;
    }
    // From the bottom, so that the rows above keep their places.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        const TGroupRun& run = *it;
        const TShownRow header = run.First;
        for (TShownRow r = header; r < header + run.Count; ++r) p->setCellEx(col, r, QString());
        StoredCells::insertChildRow(*this, p->real(header), 0);
        p->setCellEx(valueCol, header, run.Value);
        // The sub-header's look starts after the column it groups by.
        if (grouping.MergeHeader)
            mergeRow(*this, header, valueShown, grouping.HeaderColor, grouping.HeaderColorTo, grouping.HeaderTextColor);
        else
            applyCellsLook(*this, header, valueShown, grouping.HeaderColor, grouping.HeaderColorTo, grouping.HeaderTextColor);
        addGroupNode(*this, header, run.Count);
        GetCellGraphic(0, header.Value)->CellVar = Colindex;
    }
    // The last sub-group is closed by a summary row unless a group's summary closes it already.
    const TShownRow last(RowCount() - FixedFooters() - 1);
    if (grouping.Summary && !runs.empty() && last.Value >= FixedRows() && !IsSummary(last.Value)) {
        const TShownRow summary = last + 1;
        InsertRows(summary.Value, 1, true);
        StoredCells::setSummaryRow(*this, p->real(summary));
        applyCellsLook(*this, summary, valueShown, grouping.SummaryColor, grouping.SummaryColorTo, grouping.SummaryTextColor);
    }
    if (FixedRows() < RowCount()) SetRow(FixedRows());
}

void TExStringGrid::SubUnGroup(int Colindex) {
    TGridUpdateLock lock(*this);
    ExpandAll();
    const TRealCol col = p->real(TShownCol(Colindex)), valueCol = p->real(TShownCol(Colindex) + 1);
    QString value;
    for (TShownRow r(FixedRows()); r.Value < RowCount() - FixedFooters();) {
        const TCellGraphic* node = IsNode(r.Value) ? GetCellGraphic(0, r.Value) : nullptr;
        if (node && node->CellVar.toInt() == Colindex) {
            value = p->cellEx(valueCol, r);
            // The row goes with its looks and records.
            const TRealRow real = p->real(r);
            StoredCells::removeNode(*this, real);
            StoredCells::removeChildRow(*this, real);
            continue;
        }
        // Summary rows belong to the outer group and keep their cells.
        if (!node && !IsSummary(r.Value)) p->setCellEx(col, r, value);
        ++r;
    }
}

// ---- calculations per group

void TExStringGrid::GroupCalc(int Colindex, int method) {
    if (Colindex < 0 || Colindex >= TotalColCount()) return;
    for (TShownRow r(FixedRows()); r.Value < RowCount();) {
        // Contracted groups keep what they show.
        if (!IsNode(r.Value) || GetNodeState(r.Value)) {
            ++r;
            continue;
        }
        // The span counts real rows; the group's shown rows end before the first shown row after it.
        const TShownRow end = std::max(p->shownEnd(p->real(r), GetNodeSpan(r.Value)), r + 1);
        const int from = r.Value + 1, to = end.Value - 1;
        const int target = (p->Grouping->Summary ? end : r).Value;
        double value = 0;
        switch (method) {
        case 1: value = ColumnSum(Colindex, from, to); break;
        case 2: value = ColumnAvg(Colindex, from, to); break;
        case 3: value = ColumnMin(Colindex, from, to); break;
        case 4: value = ColumnMax(Colindex, from, to); break;
        case 6: OnGroupCalc(this, Colindex, from, to, value); break;
        case 7: value = ColumnDistinct(Colindex, from, to); break;
        case 8: value = ColumnStdDev(Colindex, from, to); break;
        default: break;
        }
        if (target < RowCount()) {
            if (method == 5) SetInts(Colindex, target, to - from + 1);
            else SetFloats(Colindex, target, value);
        }
        r = end;
    }
}

namespace {
// The floating footer follows the group calculation in that column.
void groupCalcWithFooter(TExStringGrid& Grid, int Colindex, int Method, TColumnCalcType Footer) {
    Grid.GroupCalc(Colindex, Method);
    if (!TExStringGridPrivate::of(Grid).footerRowShown()) return;
    Grid.GetCellProperties(Colindex, Grid.RowCount() - 1)->SetCalcType(Footer);
    Grid.ColumnChanged(Colindex);
}
}  // namespace

void TExStringGrid::GroupSum(int Colindex) { groupCalcWithFooter(*this, Colindex, 1, acSUM); }
void TExStringGrid::GroupAvg(int Colindex) { groupCalcWithFooter(*this, Colindex, 2, acAVG); }
void TExStringGrid::GroupMin(int Colindex) { groupCalcWithFooter(*this, Colindex, 3, acMIN); }
void TExStringGrid::GroupMax(int Colindex) { groupCalcWithFooter(*this, Colindex, 4, acMAX); }
void TExStringGrid::GroupCount(int Colindex) { groupCalcWithFooter(*this, Colindex, 5, acCOUNT); }
void TExStringGrid::GroupCustomCalc(int Colindex) { GroupCalc(Colindex, 6); }
void TExStringGrid::GroupDistinct(int Colindex) { GroupCalc(Colindex, 7); }
void TExStringGrid::GroupStdDev(int Colindex) { GroupCalc(Colindex, 8); }
