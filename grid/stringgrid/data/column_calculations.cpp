// Sums, averages, extremes, spread and distinct counts over a column range or a row range.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"

#include <QLocale>
#include <QSet>

#include <cmath>
#include <functional>
#include <map>

namespace {
// Announces the end of a column calculation however it is left.
class TCalcDone {
public:
    explicit TCalcDone(TExStringGrid& grid) : FGrid(grid) {}
    ~TCalcDone() { FGrid.ExportNotification(esExportDone, -1); }
    TCalcDone(const TCalcDone&) = delete;
    TCalcDone& operator=(const TCalcDone&) = delete;

private:
    TExStringGrid& FGrid;
};

// The value of a cell, or nothing for a cell whose number does not parse.
template <class Read>
bool tryValue(Read read, double& Value) {
    try {
        Value = read();
        return true;
    } catch (const VEriRodiVizev&) {
        return false;
    }
}
}  // namespace

namespace {
// The rows a column calculation runs over and how each is read.
class TColumnRange {
public:
    TColumnRange(TExStringGrid& Grid, int ACol, int FromRow, int ToRow) : grid(Grid), col(TRealCol(ACol)), from(FromRow), to(ToRow) {
        if (from == -1 || to == -1) {
            from = grid.FixedRows();
            to = grid.RowCount() - grid.FixedFooters() - 1;
        }
        const bool footerRow = TExStringGridPrivate::of(grid).footerRowShown();
        allRows = to > grid.RowCount() - (footerRow ? 2 : 1);
        if (allRows) noteHeldRanges();
    }

    // Visits the rows that count: in a grouped grid headers and summaries are left out, and
    // the cells a merged range covers always.
    void eachCounted(const std::function<void(double)>& Add) {
        grid.ExportNotification(esExportStart, from);
        TCalcDone done(grid);
        const bool grouped = grid.GroupColumn() != -1;
        const TExStringGridPrivate& d = TExStringGridPrivate::of(grid);
        for (int r = from; r <= to; ++r) {
            // Past the shown rows the range counts every row, hidden ones too, by its real index.
            const bool hidden = allRows && grid.IsHiddenRow(r);
            const TShownRow shown = allRows ? d.shown(TRealRow(r)) : TShownRow(r);
            if (!hidden && grouped && (grid.IsNode(shown.Value) || grid.IsSummary(shown.Value))) continue;
            if (!hidden && !standsForRange(shown)) continue;
            if (allRows && coveredOutOfView(r)) continue;
            grid.ExportNotification(esExportNextRow, r);
            double value = 0;
            if (tryValue([&] { return valueAt(r); }, value)) Add(value);
        }
    }

    // A shown cell counts for its range: as the base, or as its first shown cell where the base
    // column is hidden; it then reads the base's text.
    bool standsForRange(TShownRow ARow) const {
        const TExStringGridPrivate& d = TExStringGridPrivate::of(grid);
        return d.isBaseCell(col, ARow) || (!grid.IsHiddenColumn(col.Value) && d.standsForRange(d.shown(col), ARow));
    }

    // The ranges over the column that hidden rows hold: each real row they reach other than by
    // their first cell, hidden inside one or shown in place of its hidden first row, with that
    // first cell (real column and row). Counted as shown, such a cell would count its range twice.
    // A range whose first columns were hidden after its row starts at its first shown column.
    void noteHeldRanges() {
        const THiddenRows& items = TExStringGridPrivate::of(grid).FGridItems;
        const int c = col.Value;
        for (int i = 0; i < items.Count(); ++i)
            for (const THeldMerge& m : items.Merges(i)) {
                if (m.Left > c || c > m.Right) continue;
                int left = m.Left;
                while (left < c && grid.IsHiddenColumn(left)) ++left;
                const int idx = items.Idx(i);
                if (m.Above > 0 || c != left) covered[idx] = {left, idx - m.Above};
                if (m.Above > 0) continue;
                for (int r = idx + 1; r <= idx + m.Below; ++r)
                    if (!grid.IsHiddenRow(r)) covered[r] = {left, idx};
            }
    }
    bool coveredOutOfView(int r) const { return covered.count(r) > 0; }

    // The cell (real column and row) whose text a row's cell shows in the all-rows numbering: a
    // covered cell shows its range's first cell, in view or held by a hidden row.
    std::pair<int, int> source(int r) const {
        if (const auto held = covered.find(r); held != covered.end()) return held->second;
        const TExStringGridPrivate& d = TExStringGridPrivate::of(grid);
        if (grid.IsHiddenRow(r)) return {col.Value, r};
        const TShownRow s = d.shown(TRealRow(r));
        if (d.isBaseCell(col, s)) return {col.Value, r};
        const TPoint b = grid.BaseCell(col.Value, s.Value);
        return {b.X, d.real(TShownRow(b.Y)).Value};
    }

    // A row's value and display text, read in the range's numbering: past the shown rows the
    // shown row of an index is another row, or the footer.
    double valueAt(int r) {
        if (!allRows) {
            const TPoint b = grid.BaseCell(col.Value, r);
            return grid.Floats(b.X, b.Y);
        }
        const auto [c, row] = source(r);
        return grid.AllFloats(c, row);
    }
    QString textAt(int r) {
        if (!allRows) return grid.GetCellEx(col.Value, r);
        const auto [c, row] = source(r);
        if (grid.IsHiddenRow(row)) return grid.AllCells(c, row);
        return grid.GetCellEx(c, TExStringGridPrivate::of(grid).shown(TRealRow(row)).Value);
    }

    int count() const { return to - from + 1; }

    TExStringGrid& grid;
    TRealCol col;
    int from, to;
    bool allRows = false;
    std::map<int, std::pair<int, int>> covered;
};
}  // namespace

double TExStringGrid::ColumnSum(int ACol, int FromRow, int ToRow) {
    TColumnRange range(*this, ACol, FromRow, ToRow);
    double sum = 0;
    range.eachCounted([&](double v) { sum += v; });
    return sum;
}

double TExStringGrid::ColumnAvg(int ACol, int FromRow, int ToRow) {
    const TColumnRange range(*this, ACol, FromRow, ToRow);
    if (range.count() <= 0) return 0;
    return ColumnSum(ACol, range.from, range.to) / range.count();
}

namespace {
using TPick = double (*)(double, double);
double smaller(double a, double b) { return std::min(a, b); }
double greater(double a, double b) { return std::max(a, b); }

double columnExtreme(TExStringGrid& grid, int ACol, int FromRow, int ToRow, TPick pick) {
    TColumnRange range(grid, ACol, FromRow, ToRow);
    // The first cell seeds the result; its conversion error reaches the caller. It is read in
    // the range's numbering: past the shown rows the shown row of that index may be the footer.
    double result = range.valueAt(range.from);
    range.eachCounted([&](double v) { result = pick(result, v); });
    return result;
}

// Adds up or picks among the base cells of the row; cells that are no number are skipped.
double rowFold(TExStringGrid& grid, int ARow, int fromCol, int toCol, double seed, TPick fold) {
    double result = seed, value = 0;
    for (int c = fromCol; c <= toCol; ++c)
        if (grid.IsBaseCell(c, ARow) && tryValue([&] { return grid.Floats(c, ARow); }, value)) result = fold(result, value);
    return result;
}

double plus(double a, double b) { return a + b; }
}  // namespace

double TExStringGrid::ColumnMin(int ACol, int FromRow, int ToRow) { return columnExtreme(*this, ACol, FromRow, ToRow, smaller); }
double TExStringGrid::ColumnMax(int ACol, int FromRow, int ToRow) { return columnExtreme(*this, ACol, FromRow, ToRow, greater); }

double TExStringGrid::ColumnStdDev(int ACol, int FromRow, int ToRow) {
    TColumnRange range(*this, ACol, FromRow, ToRow);
    // An empty range has no spread.
    if (range.count() <= 0) return 0;
    const double mean = ColumnAvg(ACol, range.from, range.to);
    ExportNotification(esExportStart, range.from);
    TCalcDone done(*this);
    double squares = 0;
    for (int r = range.from; r <= range.to; ++r) {
        const double d = range.valueAt(r) - mean;
        squares += d * d;
    }
    return std::sqrt(squares / range.count());
}

double TExStringGrid::ColumnDistinct(int ACol, int FromRow, int ToRow) {
    TColumnRange range(*this, ACol, FromRow, ToRow);
    ExportNotification(esExportStart, range.from);
    TCalcDone done(*this);
    const QLocale locale;
    QSet<QString> seen;
    for (int r = range.from; r <= range.to; ++r) {
        seen.insert(locale.toUpper(range.textAt(r)));
        ExportNotification(esExportNextRow, r);
    }
    return seen.size();
}

double TExStringGrid::ColumnCustomCalc(int ACol, int FromRow, int ToRow) {
    const TColumnRange range(*this, ACol, FromRow, ToRow);
    double result = 0;
    OnColumnCalc(this, ACol, range.from, range.to, result);
    return result;
}

// ---- rows

double TExStringGrid::RowSum(int ARow, int fromCol, int toCol) { return rowFold(*this, ARow, fromCol, toCol, 0, plus); }

double TExStringGrid::RowAvg(int ARow, int fromCol, int toCol) {
    // An empty range averages to 0 rather than dividing by none.
    return toCol < fromCol ? 0 : RowSum(ARow, fromCol, toCol) / (toCol - fromCol + 1);
}

// The first cell seeds the result; its conversion error reaches the caller.
double TExStringGrid::RowMin(int ARow, int fromCol, int toCol) {
    return rowFold(*this, ARow, fromCol, toCol, Floats(fromCol, ARow), smaller);
}

double TExStringGrid::RowMax(int ARow, int fromCol, int toCol) {
    return rowFold(*this, ARow, fromCol, toCol, Floats(fromCol, ARow), greater);
}
