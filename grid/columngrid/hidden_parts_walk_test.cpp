// A random walk of operations that take columns and rows from a selection, on a grid with random
// columns and rows hidden, against the same walk on a grid that holds only the shown parts: after
// every step both show the same cells, and at the end the hidden parts hold what they held.
#include "grid/columngrid/shown_cells.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/core/stream.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/scripted_drag.h"
#include "platform/testkit/scripted_screen.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace {

constexpr int Cols = 8, Rows = 10;
// The wide grid's columns: more than the 512 that can be hidden.
constexpr int WideCols = 600;
// Shown columns under this may be hidden on both grids: on the one with hidden parts their
// stored index stays under 512 too, where a column can be hidden.
constexpr int HideableShown = 495;
// Steps are drawn by kind, 0 up to this.
constexpr int KindCount = 39;

// A text written for a range into the cell standing for its hidden first column, handed to that
// column as the cell was taken out: the column's header, the first cell of the range's first row,
// the text.
using THandedText = std::tuple<QString, QString, QString>;

// One grid on its own form, editable, holding "c:r" in every data cell of the full grid, with
// the given stored columns and rows hidden (Hide) or left out (Drop).
class TWalkGrid {
public:
    TWalkGrid(int Width, const std::set<int>& HiddenCols, const std::set<int>& HiddenRows, bool Drop) : width(Width) {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 900, 500);
        grid = new TTestStringGrid(form.get());
        grid->SetParent(form.get());
        grid->SetBounds(0, 0, 850, 450);
        grid->SetDefaultColWidth(60);
        grid->SetDefaultRowHeight(18);
        std::vector<int> cols, rows;
        for (int c = 0; c < Width; ++c)
            if (!Drop || !HiddenCols.contains(c)) cols.push_back(c);
        for (int r = 0; r < Rows; ++r)
            if (!Drop || !HiddenRows.contains(r)) rows.push_back(r);
        grid->SetColCount(int(cols.size()));
        grid->SetRowCount(int(rows.size()));
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < cols.size(); ++x) grid->SetCells(int(x), int(y), QStringLiteral("%1:%2").arg(cols[x]).arg(rows[y]));
        grid->SetOptions(grid->Options() | goEditing);
        if (!Drop) {
            // Rows from the bottom, so that each stored index still names its row.
            for (auto r = HiddenRows.rbegin(); r != HiddenRows.rend(); ++r) grid->HideRow(*r);
            for (int c : HiddenCols) grid->HideColumn(c);
        }
        form->HandleNeeded();
    }

    QString shown() const { return ShownCells(*grid); }
    // What reached the hidden parts, shown again: a hidden row that does not hold its texts, a
    // text in a hidden column that no cell of that column held. Empty when nothing did.
    QString intruders(const std::set<int>& HiddenCols, const std::set<int>& HiddenRows) const {
        // Rows a filter holds back show too: a hidden row that came back into a range whose first
        // row the filter holds stands for it meanwhile, with what was written for the range.
        grid->SetFilterActive(false);
        grid->UnHideRowsAll();
        const std::map<std::pair<int, int>, TTakenBack> rangeTexts = textsOfRangesLosingFirstColumns();
        grid->UnHideColumnsAll();
        QStringList rows, out;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QStringList line;
            // Its texts in any order: swapped columns reorder a row, and one swapped with a column
            // a paste added moves a text beyond the first columns.
            for (int c = 0; c < grid->ColCount(); ++c)
                if (!grid->Cells(c, r).isEmpty()) line << grid->Cells(c, r);
            line.sort();
            rows << line.join(',');
        }
        // The columns not taken out, by their headers.
        std::set<QString> headers;
        for (int c = 0; c < grid->ColCount(); ++c) headers.insert(grid->Cells(c, 0));
        for (int r : HiddenRows) {
            QStringList whole;
            for (int c = 0; c < width; ++c)
                if (headers.contains(QStringLiteral("%1:0").arg(c))) whole << QStringLiteral("%1:%2").arg(c).arg(r);
            whole.sort();
            if (!rows.contains(whole.join(','))) out << "row " + whole.join(',');
        }
        for (int c : HiddenCols) {
            // A moved column takes the hidden ones it passes along: each is found by its header.
            int at = -1;
            for (int k = 0; k < grid->ColCount(); ++k)
                if (grid->Cells(k, 0) == QStringLiteral("%1:0").arg(c)) at = k;
            if (at < 0) out << QStringLiteral("column %1 lost").arg(c);
            for (int r = 0; at >= 0 && r < grid->RowCount(); ++r)
                if (const QString t = grid->Cells(at, r); !t.isEmpty() && !t.startsWith(QStringLiteral("%1:").arg(c)) &&
                                                           !tookBackRangeText(at, r, rangeTexts) &&
                                                           !handedTexts.contains({grid->Cells(at, 0), grid->Cells(0, r), t}))
                    out << QStringLiteral("column %1: %2").arg(c).arg(t);
        }
        return out.join('\n');
    }

    const int width;
    std::unique_ptr<TForm> form;
    TTestStringGrid* grid = nullptr;
    // Hidden columns, by header, that became the first of a range when the column before them in
    // it was taken out: shown again, each holds what was written into the range meanwhile, as on
    // a grid where nothing was hidden.
    std::set<QString> firstsByRemoval;
    // What such columns took as the cells standing for their ranges were taken out: as on a grid
    // where nothing was hidden, where it was written into them.
    std::set<THandedText> handedTexts;

private:
    struct TTakenBack {
        QString Text;
        // The range was split meanwhile: the column takes the text back unmerged.
        bool Split = false;
    };
    // For each such column still hidden, by stored column and row, what it may take back once it
    // shows: the text of the cell standing for its range, where that cell stands first in one, or
    // what was written into the range before it was split.
    std::map<std::pair<int, int>, TTakenBack> textsOfRangesLosingFirstColumns() const {
        std::map<std::pair<int, int>, TTakenBack> out;
        for (int c = 0; c + 1 < grid->TotalColCount(); ++c) {
            if (!grid->IsHiddenColumn(c) || !firstsByRemoval.contains(grid->Cells(c, 0))) continue;
            int next = c + 1;
            while (next + 1 < grid->TotalColCount() && grid->IsHiddenColumn(next)) ++next;
            for (int r = 1; r < grid->RowCount(); ++r) {
                // Columns put in between since stand outside the range: the cell standing for it lies past them.
                int stand = next;
                // The ranges keep real rows: a filter may still hold rows back.
                const int real = grid->RealRowIndex(r);
                for (const THeldColumnMerge& m : TExStringGridPrivate::of(*grid).FHiddenCols.HeldMerges())
                    if (m.Col == c && m.Top.Value <= real && real <= m.Bottom.Value) stand = std::max(standingFor(*grid, m), next);
                if (grid->IsBaseCell(stand, r)) out[{c, r}] = {grid->GetCellEx(stand, r)};
            }
            for (const TSplitStandIn& split : TExStringGridPrivate::of(*grid).FHiddenCols.SplitStandIns())
                if (split.Base == c && !grid->IsHiddenRow(split.Row.Value))
                    out[{c, grid->DisplRowIndex(split.Row.Value)}] = {split.Written, true};
        }
        return out;
    }
    // Shown again, the column starts a range at the row, or one split since, and holds the text
    // that range showed.
    bool tookBackRangeText(int Col, int Row, const std::map<std::pair<int, int>, TTakenBack>& Texts) const {
        const auto text = Texts.find({Col, Row});
        return text != Texts.end() && grid->Cells(Col, Row) == text->second.Text &&
               (text->second.Split || (grid->IsMergedCell(Col, Row) && grid->IsBaseCell(Col, Row) && grid->FullCell(Col, Row).Right > Col));
    }
};

// What a step reports besides the cells, told by shown columns and rows, and what it found wrong
// on its own grid whatever the other grid does.
struct TStepResult {
    TStepResult(QString Told, QString Fault = {}, QStringList Firsts = {}, std::vector<THandedText> Handed = {})
        : Told(std::move(Told)), Fault(std::move(Fault)), Firsts(std::move(Firsts)), Handed(std::move(Handed)) {}
    QString Told, Fault;
    // Hidden columns, by header, that the step left first in a range.
    QStringList Firsts;
    std::vector<THandedText> Handed;
};
using TStep = std::function<TStepResult(TTestStringGrid&)>;
struct TNamedStep {
    QString Name;
    TStep Run;
};

TGridRect randomRange(QRandomGenerator& Random, const TTestStringGrid& Grid) {
    if (Grid.ColCount() > 512) {
        // A dozen columns at most around column 512, now and then some at the grid's start.
        const int left = Random.bounded(4) == 0 ? Random.bounded(1, 10) : Random.bounded(490, 525), top = Random.bounded(1, Grid.RowCount());
        return {left, top, std::min(left + Random.bounded(12), Grid.ColCount() - 1), Random.bounded(top, Grid.RowCount())};
    }
    const int left = Random.bounded(1, Grid.ColCount()), top = Random.bounded(1, Grid.RowCount());
    return {left, top, Random.bounded(left, Grid.ColCount()), Random.bounded(top, Grid.RowCount())};
}

TPoint middleOf(const TTestStringGrid& Grid, int ACol, int ARow) {
    const TRect r = Grid.CellRect(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The state of every check box among the shown cells, by shown column and row.
QString checkBoxStates(TTestStringGrid& Grid) {
    QStringList out;
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c)
            if (const int real = Grid.RealColIndex(c); Grid.HasCheckBox(real, r))
                out << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(Grid.IsChecked(real, Grid.RealRowIndex(r)));
    return out.join(' ');
}

// The focused cell and the selection, by shown column and row.
QString focusOf(const TTestStringGrid& Grid) {
    const TGridRect s = Grid.Selection();
    return QStringLiteral("at %1,%2 selected %3,%4-%5,%6").arg(Grid.Col()).arg(Grid.Row()).arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom);
}

// The merged cells among the shown ones, each with its range's first cell, by shown column and row.
// A range that shows one cell alone, its other columns hidden, counts as none unless Lone: it
// looks and acts as a cell of its own, and stays merged over the hidden columns as hiding them
// leaves it, where the grid without them has none.
bool showsAlone(const TTestStringGrid& Grid, const TRect& Range) {
    int shown = 0;
    for (int c = Range.Left; c <= Range.Right; ++c) shown += Grid.IsHiddenColumn(c) ? 0 : 1;
    return shown == 1 && Range.Top == Range.Bottom;
}

QString mergedCells(TTestStringGrid& Grid, bool Lone = false) {
    QStringList out;
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c)
            if (const int real = Grid.RealColIndex(c); Grid.IsMergedCell(real, r) && (Lone || !showsAlone(Grid, Grid.FullCell(real, r)))) {
                const TPoint base = Grid.BaseCell(real, r);
                out << QStringLiteral("%1,%2>%3,%4").arg(c).arg(r).arg(Grid.RealToDisplCol(base.X)).arg(base.Y);
            }
    return out.join(' ');
}

// The hidden columns, by header, that become the first of a range when stored column Col, its
// first, is taken out.
QStringList hiddenColumnsLeftFirst(const TTestStringGrid& Grid, int Col) {
    QStringList out;
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (Grid.IsMergedCell(Col, r) && Grid.IsBaseCell(Col, r) && Grid.FullCell(Col, r).Right > Col && Grid.IsHiddenColumn(Col + 1))
            out << Grid.Cells(Col + 1, 0);
    return out;
}

// What was written for ranges whose first column is hidden into the cells standing for them in
// stored column Col, about to be taken out: it goes to those first columns.
std::vector<THandedText> writtenForHiddenFirsts(TTestStringGrid& Grid, int Col) {
    std::vector<THandedText> out;
    for (const THeldColumnMerge& m : TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges()) {
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        if (!cell || cell->first != Col || Grid.IsHiddenRow(m.Top.Value)) continue;
        if (const QString text = Grid.AllGridCells(Col, m.Top.Value); text != m.Shown)
            out.emplace_back(Grid.Cells(m.Col, 0), Grid.Cells(0, cell->second), text);
    }
    return out;
}

// The row marks of the shown rows, modified and selected, and how many rows are selected.
QString rowMarks(TTestStringGrid& Grid) {
    QString out;
    for (int r = 1; r < Grid.RowCount(); ++r)
        out += QString(Grid.RowModified(Grid.RealRowIndex(r)) ? "m" : "-") + (Grid.IsSelected(1, r) ? "s " : "- ");
    return out + QString::number(Grid.RowSelectCount());
}

// The widths of the shown columns.
QString widths(const TTestStringGrid& Grid) {
    QStringList out;
    for (int c = 0; c < Grid.ColCount(); ++c) out << QString::number(Grid.ColWidths(c));
    return out.join(',');
}

// A press on a cell, then a move far enough to start a drag: the drag the scripted loop walks.
void pressAndDrag(TTestStringGrid& Grid, int ACol, int ARow) {
    const TPoint at = middleOf(Grid, ACol, ARow);
    mouseMessage(Grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
    mouseMessage(Grid, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
}

// The pointer rests over a shown cell: the cell hint or the balloon shown then, the pointer
// leaving the grid after.
QString restingOver(TTestStringGrid& Grid, int ACol, int ARow, bool Balloon) {
    TScriptedScreen screen;
    screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
    const TPoint at = middleOf(Grid, ACol, ARow);
    mouseMove(Grid, at.X, at.Y);
    advance(Balloon ? 100 : HintPause);
    const THintWindow* hint = Balloon ? Grid.BalloonWindow() : TExStringGridPrivate::of(Grid).FCellHintWnd;
    const QString out = hint && hint->Showing() ? hint->Caption() : QStringLiteral("none");
    mouseMove(*Grid.Parent(), 880, 480);
    advance(HintPause);
    return out;
}

// A step drawn at random, of the kinds given or of any, with every index it takes drawn on the
// grid with nothing hidden.
TNamedStep randomStep(QRandomGenerator& Random, const TTestStringGrid& Plain, const std::vector<int>& Kinds = {}) {
    const TGridRect from = randomRange(Random, Plain), to = randomRange(Random, Plain);
    const bool block = Random.bounded(2) == 1;
    const QString text = QStringLiteral("w%1").arg(Random.bounded(1000));
    const QString where = QStringLiteral(" %1,%2-%3,%4 to %5,%6%7")
                              .arg(from.Left).arg(from.Top).arg(from.Right).arg(from.Bottom).arg(to.Left).arg(to.Top)
                              .arg(block ? " as a block" : "");
    const int offset = Random.bounded(2, 58);
    switch (Kinds.empty() ? Random.bounded(KindCount) : Kinds[Random.bounded(int(Kinds.size()))]) {
    case 0:  // copy and paste, as text or as the grid's cell block
        return TNamedStep{"copy and paste" + where, [=](TTestStringGrid& g) {
            g.Navigation().AllowFmtClipboard = block;
            g.SetSelection(from);
            g.CopySelectionToClipboard();
            g.SetSelection({to.Left, to.Top, to.Left, to.Top});
            g.PasteSelectionFromClipboard();
            return Clipboard().AsText();
        }};
    case 1:  // cut
        return TNamedStep{"cut" + where, [=](TTestStringGrid& g) {
            g.Navigation().AllowFmtClipboard = block;
            g.SetSelection(from);
            g.CutSelectionToClipboard();
            return Clipboard().AsText();
        }};
    case 2:  // one value pasted over a selection
        return TNamedStep{"one value over a selection" + where, [=](TTestStringGrid& g) {
            g.Navigation().AllowSmartClipboard = true;
            Clipboard().SetContent(text, {});
            g.SetSelection(from);
            g.PasteSelectionFromClipboard();
            return g.GetSelectionAsText();
        }};
    case 3:  // typed into a cell and left with Enter
        return TNamedStep{"typing" + where, [=](TTestStringGrid& g) {
            g.SetFocus();
            g.FocusCell(from.Left, from.Top);
            for (QChar ch : text) typeChar(*FocusedControl(), ch);
            keyPress(*FocusedControl(), VK_RETURN);
            return QString();
        }};
    case 9:  // a series pasted over one row or one column of a selection
        return TNamedStep{"series" + where, [=](TTestStringGrid& g) {
            g.Navigation().AllowSmartClipboard = true;
            Clipboard().SetContent(block ? "5\r\n7\r\n" : "5\t7", {});
            g.SetSelection(block ? TGridRect{from.Left, from.Top, from.Left, from.Bottom} : TGridRect{from.Left, from.Top, from.Right, from.Top});
            g.PasteSelectionFromClipboard();
            return g.GetSelectionAsText();
        }};
    case 10:  // the rows sorted on a shown column
        return TNamedStep{"sort" + where, [=](TTestStringGrid& g) {
            // Ties broken by the columns to the right would read the hidden ones too.
            g.SortSettings().Full = false;
            g.Sort(g.RealColIndex(from.Left), block ? sdDescending : sdAscending);
            return QString();
        }};
    case 11:  // a text found, then replaced wherever it stands
        return TNamedStep{"find and replace" + where, [=](TTestStringGrid& g) {
            const QString find = QStringLiteral(":%1").arg(from.Top);
            const TFindParams along = block ? TFindParams(fnDirectionLeftRight) : 0;
            const TPoint found = g.FindFirst(find, along);
            const int count = g.Replace(find, "#", along | fnBackward);
            return QStringLiteral("%1,%2 %3").arg(found.X).arg(found.Y).arg(count);
        }};
    case 12:  // the selection cleared
        return TNamedStep{"clear" + where, [=](TTestStringGrid& g) {
            g.SetSelection(from);
            g.ClearSelection();
            return QString();
        }};
    case 4:  // a row put in
        return TNamedStep{"row put in" + where, [=](TTestStringGrid& g) {
            g.InsertRows(from.Top, 1, true);
            return focusOf(g);
        }};
    case 5:  // a row taken out, while another stays
        return TNamedStep{"row taken out" + where, [=](TTestStringGrid& g) {
            if (g.RowCount() > 3) g.RemoveRows(from.Top, 1);
            return focusOf(g);
        }};
    case 6:  // a check box pressed, or toggled by Space
        return TNamedStep{(block ? "Space on a check box" : "press on a check box") + where, [=](TTestStringGrid& g) {
            const int col = g.RealColIndex(from.Left);
            if (!g.HasCheckBox(col, from.Top)) g.AddCheckBox(col, from.Top, false, false);
            if (block) {
                g.SetFocus();
                g.FocusCell(from.Left, from.Top);
                keyPress(g, VK_SPACE);
            } else {
                const TPoint at = middleOf(g, from.Left, from.Top);
                click(g, at.X, at.Y);
            }
            return checkBoxStates(g);
        }};
    case 7:  // a press across a radio group
        return TNamedStep{QStringLiteral("radio press %1 px in").arg(offset) + where, [=](TTestStringGrid& g) {
            const int col = g.RealColIndex(from.Left);
            if (!g.IsRadio(col, from.Top)) {
                TStringList* options = g.CreateRadio(col, from.Top, 1, -1);
                for (const char* option : {"a", "bbb"}) options->Add(option);
            }
            const TRect cell = g.CellRect(from.Left, from.Top);
            click(g, cell.Left + offset, (cell.Top + cell.Bottom) / 2);
            int chosen = -1;
            g.GetRadioIdx(col, from.Top, chosen);
            return QStringLiteral("%1 %2").arg(chosen).arg(g.Cells(col, from.Top));
        }};
    case 8:  // the cells of a range merged, by their stored columns
        return TNamedStep{"merge" + where, [=](TTestStringGrid& g) {
            const int left = g.RealColIndex(from.Left), right = g.RealColIndex(from.Right);
            // A range showing one cell alone acts as that cell, and one in a row showing none, its
            // columns all hidden, as none (the grid without them has one column of it at most, not
            // merged): merging over it splits it first.
            bool free = true;
            std::vector<TPoint> lone;
            const auto showsNone = [&](const TRect& Range) {
                for (int k = Range.Left; k <= Range.Right; ++k)
                    if (!g.IsHiddenColumn(k)) return false;
                return Range.Top == Range.Bottom;
            };
            for (int c = left; c <= right; ++c)
                for (int r = from.Top; r <= from.Bottom && free; ++r)
                    if (!g.IsMergedCell(c, r)) continue;
                    else if (showsAlone(g, g.FullCell(c, r)) || showsNone(g.FullCell(c, r))) lone.push_back({c, r});
                    else free = false;
            if (free) {
                for (const TPoint& cell : lone) g.SplitCells(cell.X, cell.Y);
                g.MergeCells(left, from.Top, right - left + 1, from.Bottom - from.Top + 1);
            }
            return QString::number(free);
        }};
    case 14:  // a row hidden and shown again, the merged cells looked at while it is out of view
        return TNamedStep{"row hidden and shown again" + where, [=](TTestStringGrid& g) {
            const int real = g.RealRowIndex(from.Top);
            const QString before = mergedCells(g, true);
            g.HideRow(real);
            const QString out = ShownCells(g) + " merged " + mergedCells(g);
            g.UnHideRow(real);
            // Both grids may lose a range alike; each must have its ranges back.
            const QString after = mergedCells(g, true);
            return TStepResult(out, after == before ? QString() : "ranges not back: " + after + " for " + before);
        }};
    case 15:  // a range printed on a preview: each cell drawn, by its stored column, with its place
        return TNamedStep{"printed" + where, [=](TTestStringGrid& g) {
            QStringList out;
            g.OnCustomCellDraw = [&](TObject*, TCanvas&, int ACol, int ARow, TGridDrawState, TRect R, bool) {
                out << QStringLiteral("%1,%2 %3,%4,%5,%6").arg(g.Cells(ACol, 0)).arg(ARow).arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
            };
            QImage page(500, 500, QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                TCanvas canvas(&painter);
                g.PrintPreviewRect(canvas, TRect{0, 0, 500, 500}, from);
            }
            g.OnCustomCellDraw = nullptr;
            out << QString::number(qHashBits(page.constBits(), size_t(page.sizeInBytes())), 16);
            return out.join(' ');
        }};
    case 16:  // the selection's columns, rows and cells counted
        return TNamedStep{"selection counted" + where, [=](TTestStringGrid& g) {
            g.SetSelection(from);
            return QStringLiteral("%1 x %2, %3 cells").arg(g.SelectedColCount()).arg(g.SelectedRowCount()).arg(g.SelectedCellsCount());
        }};
    case 17:  // a column hidden and shown again, the merged cells and a selection counted while it is out of view
        return TNamedStep{"column hidden and shown again" + where, [=](TTestStringGrid& g) {
            if (g.ColCount() <= 2 || from.Left >= HideableShown) return TStepResult(QString());
            const int real = g.RealColIndex(from.Left);
            const QString before = mergedCells(g, true);
            g.HideColumn(real);
            const int last = g.ColCount() - 1;
            g.SetSelection({std::min(from.Left, last), from.Top, std::min(from.Right, last), from.Bottom});
            const QString out = ShownCells(g) + " merged " + mergedCells(g) +
                                QStringLiteral(" selected %1 x %2").arg(g.SelectedColCount()).arg(g.SelectedRowCount());
            g.UnHideColumn(real);
            const QString after = mergedCells(g, true);
            return TStepResult(out, after == before ? QString() : "ranges not back: " + after + " for " + before);
        }};
    case 21: {  // a row and a column hidden in turn and shown again in either order, the merged cells looked at meanwhile
        const bool rowFirst = Random.bounded(2) == 1, rowBackFirst = Random.bounded(2) == 1;
        return TNamedStep{QStringLiteral("row and column hidden %1, shown %2").arg(rowFirst).arg(rowBackFirst) + where,
                          [=](TTestStringGrid& g) {
                              if (g.ColCount() <= 2 || g.RowCount() <= 2 || from.Left >= HideableShown) return TStepResult(QString());
                              const int row = g.RealRowIndex(from.Top), col = g.RealColIndex(from.Left);
                              const QString before = mergedCells(g, true);
                              if (rowFirst) g.HideRow(row);
                              g.HideColumn(col);
                              if (!rowFirst) g.HideRow(row);
                              const QString out = ShownCells(g) + " merged " + mergedCells(g);
                              if (rowBackFirst) g.UnHideRow(row);
                              g.UnHideColumn(col);
                              if (!rowBackFirst) g.UnHideRow(row);
                              const QString after = mergedCells(g, true);
                              return TStepResult(out, after == before ? QString() : "ranges not back: " + after + " for " + before);
                          }};
    }
    case 22:  // a column taken out, or one put in, by its stored index
        return TNamedStep{(block ? "column put in" : "column taken out") + where, [=](TTestStringGrid& g) {
            const int real = g.RealColIndex(from.Left);
            QStringList firsts;
            std::vector<THandedText> handed;
            if (block) {
                g.InsertCols(real, 1);
                return TStepResult(mergedCells(g) + " " + focusOf(g));
            } else if (g.ColCount() > 2) {
                firsts = hiddenColumnsLeftFirst(g, real);
                handed = writtenForHiddenFirsts(g, real);
                g.RemoveCols(real, 1);
            }
            return TStepResult(mergedCells(g) + " " + focusOf(g), {}, firsts, handed);
        }};
    case 18:  // typed at the end of a cell's value in an edit button or a combo editor, left with Enter
        return TNamedStep{"control edit" + where, [=](TTestStringGrid& g) {
            g.DefaultEditor = block ? edComboEdit : edEditBtn;
            g.SetFocus();
            g.FocusCell(from.Left, from.Top);
            keyPress(g, VK_F2);
            if (TWinControl* editor = FocusedControl(); editor && editor != &g) {
                keyPress(*editor, VK_END);
                for (QChar ch : text) typeChar(*editor, ch);
                keyPress(*editor, VK_RETURN);
            }
            g.DefaultEditor = edNormal;
            return QString();
        }};
    case 19:  // a column moved by code, or dragged by its header with the enhanced move
        return TNamedStep{(block ? "column dragged by its header" : "column moved") + where, [=](TTestStringGrid& g) {
            if (block) {
                const TGridOptions options = g.Options();
                g.SetOptions((options & ~goEditing) | goColMoving);
                g.EnhRowColMove = true;
                const TPoint a = middleOf(g, from.Left, 0), b = middleOf(g, to.Left, 0);
                mouseMessage(g, WM_LBUTTONDOWN, a.X, a.Y, MK_LBUTTON);
                mouseMessage(g, WM_MOUSEMOVE, a.X + 20, a.Y + 5, MK_LBUTTON);
                mouseMessage(g, WM_MOUSEMOVE, b.X, b.Y, MK_LBUTTON);
                mouseMessage(g, WM_LBUTTONUP, b.X, b.Y);
                g.EnhRowColMove = false;
                g.SetOptions(options);
            } else {
                g.MoveColumn(from.Left, to.Left);
            }
            return QStringLiteral("%1,%2 ").arg(g.Col()).arg(g.Row()) + mergedCells(g) + " " + checkBoxStates(g);
        }};
    case 20:  // a header clicked: the rows sorted on its column, or back unsorted
        return TNamedStep{"header clicked" + where, [=](TTestStringGrid& g) {
            TSortSettings& s = g.SortSettings();
            s.SetShow(true);
            s.UndoSort = block;
            // Ties broken by the columns to the right would read the hidden ones too.
            s.Full = false;
            const TPoint at = middleOf(g, from.Left, 0);
            click(g, at.X, at.Y);
            return QStringLiteral("sorted on %1").arg(s.Column < 0 ? -1 : g.RealToDisplCol(s.Column)) + " " + mergedCells(g);
        }};
    case 23:  // a range split again from one of its shown cells
        return TNamedStep{"split" + where, [=](TTestStringGrid& g) {
            const int col = g.RealColIndex(from.Left);
            if (g.IsMergedCell(col, from.Top) && !showsAlone(g, g.FullCell(col, from.Top))) {
                const TPoint base = g.BaseCell(col, from.Top);
                g.SplitCells(base.X, base.Y);
            }
            return TStepResult(mergedCells(g));
        }};
    case 24:  // a column of check boxes checked all at once, by the box in its header or by code
        return TNamedStep{(block ? "check all by code" : "check all in the header") + where, [=](TTestStringGrid& g) {
            const int col = g.RealColIndex(from.Left);
            g.MouseActions().CheckAllCheck = true;
            if (!g.HasCheckBox(col, 0)) g.AddCheckBoxColumn(col, false, false);
            if (block) {
                g.CheckAll(col);
            } else {
                const TPoint at = middleOf(g, from.Left, 0);
                click(g, at.X, at.Y);
            }
            g.MouseActions().CheckAllCheck = false;
            return checkBoxStates(g);
        }};
    case 25:  // a filter on a shown column put on as one more level, left on for the steps after it
        return TNamedStep{"filter" + where, [=](TTestStringGrid& g) {
            const int col = g.RealColIndex(from.Left);
            g.Filter().Clear();
            TFilterData& item = *g.Filter().Add();
            item.Column = int16_t(col);
            item.Condition = "!" + g.Cells(col, std::min(to.Top, g.RowCount() - 1));
            if (g.FilterActive) g.ApplyFilter();
            else g.SetFilterActive(true);
            // The steps after it draw among at least two rows under the header.
            if (g.RowCount() < 3) g.RemoveLastFilter();
            return QStringLiteral("%1 rows ").arg(g.RowCount()) + mergedCells(g);
        }};
    case 26:  // the last filter level taken off, or the filter turned off
        return TNamedStep{(block ? "last filter level off" : "filter off") + where, [=](TTestStringGrid& g) {
            if (block) g.RemoveLastFilter();
            else g.SetFilterActive(false);
            return QStringLiteral("%1 rows ").arg(g.RowCount()) + mergedCells(g);
        }};
    case 27:  // rows moved, several put in, or several taken out while two stay
        return TNamedStep{QStringLiteral("rows %1").arg(offset % 3 == 0 ? "moved" : offset % 3 == 1 ? "put in" : "taken out") + where,
                          [=](TTestStringGrid& g) {
                              const int count = from.Bottom - from.Top + 1;
                              const int top = std::min(from.Top, g.RowCount() - 1), last = g.RowCount() - 1;
                              if (offset % 3 == 0 && top + count <= last + 1 && (to.Top < top || to.Top > top + count))
                                  g.MoveRows(top, std::min(to.Top, last + 1), count);
                              else if (offset % 3 == 1) g.InsertRows(top, count, true);
                              else if (offset % 3 == 2 && g.RowCount() - count >= 3 && top + count <= g.RowCount()) g.RemoveRows(top, count);
                              return mergedCells(g) + " " + focusOf(g);
                          }};
    case 28:  // a shown column or row hidden for the steps after it, on both grids alike
        return TNamedStep{(block ? "row hidden for good" : "column hidden for good") + where, [=](TTestStringGrid& g) {
            if (block && g.RowCount() > 3) g.HideRow(g.RealRowIndex(from.Top));
            else if (!block && g.ColCount() > 3 && from.Left < HideableShown) g.HideColumn(g.RealColIndex(from.Left));
            return mergedCells(g);
        }};
    case 29:  // rich text copied and pasted, or the cell block copied and pasted with its format off
        return TNamedStep{(block ? "rich text copied and pasted" : "cell block pasted as text") + where, [=](TTestStringGrid& g) {
            TNavigation& nav = g.Navigation();
            if (block) {
                nav.AllowRTFClipboard = true;
                g.SetCells(g.RealColIndex(from.Left), from.Top, "{\\rtf1 \\b " + text + "\\b0}");
            } else {
                nav.AllowFmtClipboard = true;
            }
            g.SetSelection(from);
            g.CopySelectionToClipboard();
            const QString rich = RichTextFromClipboardData(Clipboard().FormatData(RichTextClipboardFormat));
            nav.AllowFmtClipboard = false;
            g.SetSelection({to.Left, to.Top, to.Left, to.Top});
            g.PasteSelectionFromClipboard();
            nav.AllowRTFClipboard = false;
            return Clipboard().AsText() + " rich " + rich;
        }};
    case 30: {  // cells dragged within the grid, moved or copied (Ctrl), as text or as the cell block
        const bool copy = offset % 2 == 0;
        return TNamedStep{(copy ? "cells drag-copied" : "cells dragged") + where, [=](TTestStringGrid& g) {
            const TGridOptions options = g.Options();
            g.SetOptions(options & ~goEditing);
            g.Navigation().AllowFmtClipboard = block;
            g.Navigation().AllowClipboardAlways = true;
            TDragDropSettings& s = g.DragDropSettings();
            s.OleDropSource = true;
            s.SetOleDropTarget(true);
            g.SetSelection(from);
            {
                ScriptedDrag drag;
                drag.dropAt(g, middleOf(g, to.Left, to.Top), copy ? uint32_t(MK_CONTROL) : 0u);
                pressAndDrag(g, from.Left, from.Top);
            }
            s.OleDropSource = false;
            s.SetOleDropTarget(false);
            g.Navigation().AllowClipboardAlways = false;
            g.SetOptions(options);
            return focusOf(g);
        }};
    }
    case 31:  // rows picked one by one dragged onto another: put in there, and taken out where they were or kept
        return TNamedStep{(block ? "rows dragged away" : "rows drag-copied") + where, [=](TTestStringGrid& g) {
            const TGridOptions options = g.Options();
            g.SetOptions((options & ~goEditing) | goRowSelect);
            g.Navigation().AllowClipboardAlways = true;
            g.MouseActions().SetDisjunctRowSelect(true);
            TDragDropSettings& s = g.DragDropSettings();
            s.OleDropSource = s.OleInsertRows = true;
            s.OleRemoveRows = block;
            s.SetOleDropTarget(true);
            g.SetSelection({1, from.Top, g.ColCount() - 1, from.Top});
            g.SetRowSelect(from.Top, true);
            g.SetRowSelect(from.Bottom, true);
            {
                ScriptedDrag drag;
                drag.dropAt(g, middleOf(g, 1, to.Top));
                pressAndDrag(g, 1, from.Top);
            }
            const QString out = rowMarks(g) + " " + focusOf(g);
            g.ClearRowSelect();
            s.OleDropSource = s.OleInsertRows = s.OleRemoveRows = false;
            s.SetOleDropTarget(false);
            g.MouseActions().SetDisjunctRowSelect(false);
            g.Navigation().AllowClipboardAlways = false;
            g.SetOptions(options);
            return out;
        }};
    case 32: {  // rows marked by Space, a Ctrl press, Ctrl+A or the editor's advance, kept by shown or by stored row
        const int way = offset % 4;
        const char* const ways[] = {"Space", "a Ctrl press", "Ctrl+A", "the editor's advance"};
        return TNamedStep{QStringLiteral("row marks by %1%2").arg(ways[way], block ? " kept by stored row" : "") + where, [=](TTestStringGrid& g) {
            TMouseActions& mouse = g.MouseActions();
            mouse.SetDisjunctRowSelect(true);
            mouse.RowSelectPersistent = block;
            g.ShowModified().Enabled = true;
            const TGridOptions options = g.Options();
            if (way < 3) g.SetOptions(options & ~goEditing);
            g.SetFocus();
            g.FocusCell(from.Left, from.Top);
            if (way == 0) {
                keyPress(g, VK_SPACE);
            } else if (way == 1) {
                const TPoint at = middleOf(g, from.Left, to.Top);
                mouseMessage(g, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON | MK_CONTROL);
                mouseMessage(g, WM_LBUTTONUP, at.X, at.Y, MK_CONTROL);
            } else if (way == 2) {
                keyPress(g, 'A', ssCtrl);
            } else {
                keyPress(g, VK_F2);
                if (TWinControl* editor = FocusedControl(); editor && editor != &g) {
                    for (QChar ch : text) typeChar(*editor, ch);
                    keyPress(*editor, to.Top % 2 == 0 ? VK_RETURN : VK_DOWN);
                }
            }
            // Down on the last row leaves the editor open: closed here, as focus taken by the
            // other grid closes the other one's.
            if (g.EditorMode()) g.SetEditorMode(false);
            const QString out = rowMarks(g) + " " + focusOf(g);
            g.SetOptions(options);
            g.ClearRowSelect();
            mouse.SetDisjunctRowSelect(false);
            mouse.RowSelectPersistent = false;
            return out;
        }};
    }
    case 33:  // a column sized by code, to its texts, or by a drag of its header's right border
        return TNamedStep{QStringLiteral("column sized, way %1").arg(offset % 3) + where, [=](TTestStringGrid& g) {
            if (offset % 3 == 0) {
                g.SetColWidths(from.Left, 20 + offset);
            } else if (offset % 3 == 1) {
                g.AutoSizeCol(from.Left, 4);
            } else {
                const TGridOptions options = g.Options();
                g.SetOptions(options | goColSizing);
                const int border = g.CellRect(from.Left, 0).Right;
                mouseMessage(g, WM_LBUTTONDOWN, border - 1, 5, MK_LBUTTON);
                mouseMessage(g, WM_MOUSEMOVE, border + offset - 31, 5, MK_LBUTTON);
                mouseMessage(g, WM_LBUTTONUP, border + offset - 31, 5);
                g.SetOptions(options);
            }
            return widths(g);
        }};
    case 34:  // the pointer resting over a cell, merged or not: its cell hint, or the balloon of a cell of its range
        return TNamedStep{(block ? "balloon" : "cell hint") + where, [=](TTestStringGrid& g) {
            QString out;
            if (block) {
                g.Balloon().SetEnable(true);
                g.Balloon().InitialDelay = 100;
                g.AddBalloon(g.RealColIndex(from.Left), from.Top, "Title", text, biInfo);
                // Over the balloon's own cell, or another of the range merged over it.
                out = restingOver(g, from.Right, from.Bottom, true);
                g.Balloon().SetEnable(false);
            } else {
                g.ShowHint = true;
                g.HintShowCells = true;
                out = restingOver(g, to.Left, to.Top, false);
                g.HintShowCells = false;
                g.ShowHint = false;
            }
            return out;
        }};
    case 35:  // the grid saved as a text file, as CSV or as the cell block, with or without its hidden cells, and loaded back
        return TNamedStep{QStringLiteral("saved and loaded, way %1").arg(offset % 3) + where, [=](TTestStringGrid& g) {
            QTemporaryDir folder;
            const QString name = folder.filePath("walk.txt");
            g.SaveHiddenCells = block;
            if (offset % 3 == 0) {
                g.SaveToFile(name);
                g.LoadFromFile(name);
            } else if (offset % 3 == 1) {
                g.SaveToCSV(name);
                g.LoadFromCSV(name);
            } else {
                TMemoryStream stream;
                g.SaveToBinStream(stream);
                stream.SetPosition(0);
                g.LoadFromBinStream(stream);
            }
            g.SaveHiddenCells = false;
            return QStringLiteral("%1 x %2 ").arg(g.ColCount()).arg(g.RowCount()) + mergedCells(g);
        }};
    case 36:  // the normal cells filled by a format of their column and row
        return TNamedStep{"filled" + where, [=](TTestStringGrid& g) {
            g.FormatFill(false, "f%d.%d");
            return QString();
        }};
    case 37:  // the floating footer shown with a count and a range merged in its row, painted, then put away
        return TNamedStep{"footer" + where, [=](TTestStringGrid& g) {
            TFloatingFooter& footer = g.FloatingFooter();
            // By default the hidden rows count too, where the other grid has none.
            footer.CalculateHiddenRows = false;
            footer.SetVisible(true);
            const int last = g.RowCount() - 1, left = g.RealColIndex(from.Left), right = g.RealColIndex(from.Right);
            footer.SetColumnCalc(g.RealColIndex(to.Left), block ? acCOUNT : acDISTINCT);
            bool merged = right > left;
            for (int c = left; c <= right; ++c) merged = merged && !g.IsMergedCell(c, last);
            if (merged) g.MergeCells(left, last, right - left + 1, 1);
            g.CalcFooter(-1);
            const QImage strip = renderToImage(g.FooterPanel());
            const QString out = ShownCells(g).section('|', -1) + " " + mergedCells(g) + " " +
                                QString::number(qHashBits(strip.constBits(), size_t(strip.sizeInBytes())), 16);
            if (merged) g.SplitCells(left, last);
            footer.SetColumnCalc(g.RealColIndex(to.Left), acNONE);
            footer.SetVisible(false);
            footer.CalculateHiddenRows = true;
            return out;
        }};
    case 38:  // the grid scrolled sideways to show a range's first column, for the presses after it
        return TNamedStep{"scrolled" + where, [=](TTestStringGrid& g) {
            g.SetLeftCol(std::max(1, from.Left - 1));
            return QStringLiteral("left %1").arg(g.LeftCol());
        }};
    default: {  // a cell coloured, rows and columns swapped (a row or a column moved), and the same cell coloured again
        const bool moveColumn = offset % 3 == 0 && from.Right != to.Left;
        return TNamedStep{(moveColumn ? "swaps and a column moved, then colours" : "swaps, then colours") + where, [=](TTestStringGrid& g) {
            g.SetColors(g.RealColIndex(from.Left), from.Top, clYellow);
            g.SwapRows(from.Top, to.Top);
            g.SwapColumns(from.Left, to.Left);
            int row = to.Top, col = to.Left;
            if (block && from.Bottom != to.Top) {
                g.MoveRow(to.Top, from.Bottom);
                row = from.Bottom;
            }
            if (moveColumn) {
                g.MoveColumn(to.Left, from.Right);
                col = from.Right;
            }
            QStringList out;
            for (const TPoint& cell : RepaintedCells(g, [&] { g.SetColors(g.RealColIndex(col), row, clRed); }))
                out << QStringLiteral("%1,%2").arg(cell.X).arg(cell.Y);
            return out.join(' ');
        }};
    }
    }
}

QString joined(const std::set<int>& Indexes) {
    QStringList out;
    for (int i : Indexes) out << QString::number(i);
    return out.join(' ');
}

std::set<int> randomSet(QRandomGenerator& Random, int Count, int Most) {
    std::set<int> out;
    for (int i = Random.bounded(Most + 1); i > 0; --i) out.insert(Random.bounded(1, Count));
    return out;
}

// A number the environment sets for a local run, else the one given.
int fromEnvironment(const char* Name, int Otherwise) {
    bool set = false;
    const int value = qEnvironmentVariableIntValue(Name, &set);
    return set ? value : Otherwise;
}

struct TWalk {
    int Width;
    std::set<int> Cols, Rows;
    std::vector<TNamedStep> Steps;

    QString told() const {
        QStringList names;
        for (const TNamedStep& step : Steps) names << step.Name;
        return QStringLiteral("%1 columns, hidden %2, rows %3; steps: %4").arg(Width).arg(joined(Cols), joined(Rows), names.join("; "));
    }
};

// Runs the walk's steps, and after them as many as Next gives (drawn on the plain grid as it
// stands), on the grid with its parts hidden and on the one without them. The first fault, its
// kind first; empty when there is none.
QString firstFault(TWalk& Walk, const std::function<std::optional<TNamedStep>(const TTestStringGrid&)>& Next = {}) {
    TWalkGrid hidden(Walk.Width, Walk.Cols, Walk.Rows, false), plain(Walk.Width, Walk.Cols, Walk.Rows, true);
    for (size_t i = 0;; ++i) {
        if (i == Walk.Steps.size()) {
            std::optional<TNamedStep> next = Next ? Next(*plain.grid) : std::nullopt;
            if (!next) break;
            Walk.Steps.push_back(*next);
        }
        const QString at = QStringLiteral(" at step %1").arg(i + 1);
        const TNamedStep& step = Walk.Steps[i];
        std::optional<TStepResult> expected, got;
        try {
            expected = step.Run(*plain.grid);
            got = step.Run(*hidden.grid);
            for (const QString& header : got->Firsts) hidden.firstsByRemoval.insert(header);
            hidden.handedTexts.insert(got->Handed.begin(), got->Handed.end());
        } catch (const std::exception& e) {
            return QStringLiteral("threw on the %1 grid%2: %3").arg(expected ? "hidden" : "plain", at, e.what());
        }
        for (const TStepResult* result : {&*expected, &*got})
            if (!result->Fault.isEmpty()) return "step fault" + at + ": " + result->Fault;
        if (got->Told != expected->Told) return "told otherwise" + at + ": " + got->Told + " for " + expected->Told;
        if (hidden.shown() != plain.shown())
            return "shown otherwise" + at + ":\n" + hidden.shown().replace('|', '\n') + "\nplain:\n" + plain.shown().replace('|', '\n');
    }
    const QString intruders = hidden.intruders(Walk.Cols, Walk.Rows);
    return intruders.isEmpty() ? QString() : "intruders:\n" + intruders;
}

// The walk left with as few steps and hidden parts as still meet a fault of the same kind.
TWalk shrunk(TWalk Walk, const QString& Fault) {
    const QString kind = Fault.section(' ', 0, 1);
    const auto stillFails = [&](TWalk Less) { return firstFault(Less).startsWith(kind); };
    // A step left out changes what those after it meet: another round may leave out more.
    for (size_t before = 0; before != Walk.Steps.size();) {
        before = Walk.Steps.size();
        for (size_t i = Walk.Steps.size(); i-- > 0;) {
            TWalk less = Walk;
            less.Steps.erase(less.Steps.begin() + std::ptrdiff_t(i));
            if (stillFails(less)) Walk = less;
        }
    }
    for (std::set<int>* parts : {&Walk.Cols, &Walk.Rows})
        for (const int part : std::set<int>(*parts)) {
            parts->erase(part);
            if (!stillFails(Walk)) parts->insert(part);
        }
    return Walk;
}

// The hidden columns of a wide walk: some at its start, most just left of column 512 (a dozen
// steps that put columns in before them leave them under it).
std::set<int> wideHiddenColumns(QRandomGenerator& Random) {
    std::set<int> out = randomSet(Random, 10, 1);
    for (int i = Random.bounded(1, 4); i > 0; --i) out.insert(Random.bounded(480, 500));
    return out;
}

// Walks of random steps of the kinds given (any when none) for a bounded time, on a grid of
// Width columns; a local run goes on longer with LW_WALK_SECONDS, walks further with LW_WALK_STEPS
// and starts from another seed with LW_WALK_SEED. A fault is told with its seed and with the
// fewest steps that still meet it.
void walk(const std::vector<int>& Kinds, int Width = Cols) {
    ScriptedClipboard clipboard;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(fromEnvironment("LW_WALK_SECONDS", 3));
    const int steps = fromEnvironment("LW_WALK_STEPS", 12);
    // The first seed walks whatever the time, so that a local run with no time walks it alone.
    const auto first = quint32(fromEnvironment("LW_WALK_SEED", 1));
    for (auto seed = first; seed == first || std::chrono::steady_clock::now() < end; ++seed) {
        QRandomGenerator random(seed);
        TWalk walk{Width, Width > Cols ? wideHiddenColumns(random) : randomSet(random, Cols, 3), randomSet(random, Rows, 3), {}};
        const QString fault = firstFault(walk, [&](const TTestStringGrid& Plain) -> std::optional<TNamedStep> {
            if (walk.Steps.size() == size_t(steps)) return std::nullopt;
            return randomStep(random, Plain, Kinds);
        });
        if (fault.isEmpty()) continue;
        TWalk least = shrunk(walk, fault);
        FAIL() << "seed " << seed << ", " << walk.told().toStdString() << "\n" << fault.toStdString() << "\nat least "
               << least.told().toStdString() << "\n" << firstFault(least).toStdString();
    }
}

TEST(HiddenPartsWalk, RandomStepsActAsOnTheGridWithTheHiddenPartsLeftOut) { walk({}); }

// Merges, rows put in, taken out, cleared, and rows hidden and shown again through them; printed.
TEST(HiddenPartsWalk, MergedRangesFollowRowsHiddenAndShown) { walk({8, 4, 5, 12, 14, 15}); }

// Merged ranges typed into, edited through controls and counted by selections, with rows put in
// and taken out and columns hidden and shown again between.
TEST(HiddenPartsWalk, MergedRangesEditedAndCountedAsShown) { walk({8, 16, 4, 5, 17, 3, 18}); }

// Merged ranges with one of their rows and one of their columns out of view at once, hidden and
// shown again in every order, among edits and rows put in and taken out.
TEST(HiddenPartsWalk, MergedRangesKeepARowAndAColumnHiddenTogether) { walk({8, 21, 3, 4, 5}); }

// Merged ranges losing columns and rows, or taking new ones, among edits and rows and columns
// hidden and shown again.
TEST(HiddenPartsWalk, MergedRangesFollowColumnsAndRowsTakenOutAndPutIn) { walk({8, 22, 4, 5, 3, 14, 17, 21}); }

// Columns moved by code and by their headers, and rows sorted by header clicks, among merges, check
// boxes, edits, rows put in and taken out, and rows and columns hidden and shown again.
TEST(HiddenPartsWalk, ColumnsMovedAndRowsSortedByTheirHeaders) { walk({19, 20, 8, 6, 3, 0, 4, 5, 14, 17}); }

// Filters put on and taken off level by level, ranges split again, check boxes checked all at once,
// rows moved, put in and taken out several at a time, among merges, edits, pastes and sorts.
TEST(HiddenPartsWalk, FiltersAndRangesSplitAmongRowsMovedAndChecksAll) { walk({25, 26, 23, 8, 24, 27, 3, 0, 2, 10, 14, 17}); }

// Rows and columns hidden on both grids between steps, over the ones hidden on one alone, among
// merges, splits, filters, edits, pastes, sorts, moves and rows and columns put in and taken out.
TEST(HiddenPartsWalk, PartsHiddenBetweenStepsOverTheHiddenOnes) { walk({28, 8, 23, 25, 26, 3, 0, 1, 2, 10, 19, 22, 27, 13}); }

// What users do with the pointer, the keys and the clipboard: drags of cells and of rows, rich
// text, row marks, column sizes, hints and balloons over merged cells, the footer, files, fills
// and colours,
// among merges, edits, sorts, and rows and columns put in, taken out and hidden.
TEST(HiddenPartsWalk, DragsMarksHintsAndFilesAsOnTheGridWithTheHiddenPartsLeftOut) {
    walk({29, 30, 31, 32, 33, 34, 35, 36, 37, 13, 8, 3, 4, 5, 10, 14, 17, 22, 27, 28});
}

// A grid wider than the 512 columns that can be hidden: ranges around column 512, columns moved,
// put in, taken out, hidden and shown across it, round trips through the clipboard and files, and
// presses and drags there once scrolled to it.
TEST(HiddenPartsWalk, AWideGridActsAsTheGridWithTheHiddenPartsLeftOut) {
    walk({0, 1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 16, 17, 19, 21, 22, 27, 28, 29, 35, 36, 38, 38, 6, 20, 30, 32, 33, 34}, WideCols);
}

}  // namespace

namespace {

// Two columns and two rows hidden, a range of four rows loses its first column and rows before,
// inside and after it while columns are put in and taken out, until it stands over two shown
// columns: the first of them hidden around one of its rows hidden and shown leaves its cells
// where they were.
TEST(HiddenPartsWalk, RangeLosingItsFirstColumnKeepsItsCellsAcrossItsNextColumnHiddenAroundARow) {
    const auto step = [](const char* Name, std::function<void(TTestStringGrid&)> Run) {
        return TNamedStep{Name, [=](TTestStringGrid& g) {
                              Run(g);
                              return TStepResult(mergedCells(g, true));
                          }};
    };
    TWalk walk{Cols, {2, 4}, {4, 6}, {}};
    walk.Steps = {
        step("column put in", [](TTestStringGrid& g) { g.InsertCols(g.RealColIndex(2), 1); }),
        step("merge", [](TTestStringGrid& g) { g.MergeCells(g.RealColIndex(3), 2, g.RealColIndex(5) - g.RealColIndex(3) + 1, 4); }),
        step("row taken out", [](TTestStringGrid& g) { g.RemoveRows(2, 1); }),
        step("row put in", [](TTestStringGrid& g) { g.InsertRows(2, 1, true); }),
        step("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(3), 1); }),
        step("row taken out", [](TTestStringGrid& g) { g.RemoveRows(5, 1); }),
        step("column put in", [](TTestStringGrid& g) { g.InsertCols(g.RealColIndex(3), 1); }),
        step("column put in", [](TTestStringGrid& g) { g.InsertCols(g.RealColIndex(1), 1); }),
        step("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(4), 1); }),
        step("column hidden around a row",
             [](TTestStringGrid& g) {
                 const int col = g.RealColIndex(4), row = g.RealRowIndex(4);
                 g.HideColumn(col);
                 g.HideRow(row);
                 g.UnHideRow(row);
                 g.UnHideColumn(col);
             }),
    };
    EXPECT_EQ(firstFault(walk), QString()) << walk.told().toStdString();
}

}  // namespace

namespace {

// Nothing hidden: a range merged under a filter, grown over the row it held back and then cut
// at its top by a cell block pasted under another filter, shows its first column hidden and
// shown again over the same cells.
TEST(HiddenPartsWalk, RangeCutUnderAFilterKeepsItsCellsAsItsFirstColumnHidesAndShows) {
    ScriptedClipboard clipboard;
    TWalkGrid w(Cols, {}, {}, true);
    TTestStringGrid& g = *w.grid;
    const auto filter = [&](int Col, int Row) {
        g.Filter().Clear();
        TFilterData& item = *g.Filter().Add();
        item.Column = int16_t(Col);
        item.Condition = "!" + g.Cells(Col, std::min(Row, g.RowCount() - 1));
        if (g.FilterActive) g.ApplyFilter();
        else g.SetFilterActive(true);
    };
    const auto paste = [&](TGridRect From, int Col, int Row) {
        g.Navigation().AllowFmtClipboard = true;
        g.SetSelection(From);
        g.CopySelectionToClipboard();
        g.SetSelection({Col, Row, Col, Row});
        g.PasteSelectionFromClipboard();
    };
    filter(5, 5);
    g.MergeCells(3, 1, 2, 5);
    g.RemoveLastFilter();
    paste({3, 4, 5, 5}, 1, 6);
    filter(5, 8);
    paste({1, 4, 4, 5}, 1, 5);
    const QString before = mergedCells(g, true);
    g.HideColumn(1);
    g.UnHideColumn(1);
    EXPECT_EQ(mergedCells(g, true), before);
}

}  // namespace

namespace {

// Columns 1 and 5 hidden: a range loses its first shown column, so that hidden 5 starts it, then
// columns are put in and taken out before it; what is typed into it meanwhile stays with the
// range: column 6 standing for it taken out, 5 holds it in the range's first row, and nowhere else.
TEST(HiddenPartsWalk, TextTypedIntoARangeLosingItsFirstColumnStaysWithTheRange) {
    const auto takenOut = [](int Shown) {
        return TNamedStep{"column taken out", [=](TTestStringGrid& g) {
                              const int real = g.RealColIndex(Shown);
                              const QStringList firsts = hiddenColumnsLeftFirst(g, real);
                              std::vector<THandedText> handed = writtenForHiddenFirsts(g, real);
                              g.RemoveCols(real, 1);
                              return TStepResult(mergedCells(g), {}, firsts, std::move(handed));
                          }};
    };
    TWalk walk{Cols, {1, 5}, {}, {}};
    walk.Steps = {
        {"merge", [](TTestStringGrid& g) {
             g.MergeCells(g.RealColIndex(3), 4, g.RealColIndex(5) - g.RealColIndex(3) + 1, 2);
             return TStepResult(mergedCells(g));
         }},
        takenOut(3),
        {"column put in", [](TTestStringGrid& g) {
             g.InsertCols(g.RealColIndex(1), 1);
             return TStepResult(mergedCells(g));
         }},
        {"typing", [](TTestStringGrid& g) {
             g.SetFocus();
             g.FocusCell(5, 5);
             for (QChar ch : QStringLiteral("w260")) typeChar(*FocusedControl(), ch);
             keyPress(*FocusedControl(), VK_RETURN);
             return TStepResult(QString());
         }},
        takenOut(1),
        takenOut(3),
    };
    EXPECT_EQ(firstFault(walk), QString()) << walk.told().toStdString();
}

}  // namespace

namespace {

// Columns 2 and 3 hidden: a range over shown columns 1 .. 3 loses its first two shown ones, so that
// hidden 2 starts it, and a column is put in before the one standing for it; a row of it and that
// column hidden, then shown again in that order, leave the range as it showed, the new column
// outside it.
TEST(HiddenPartsWalk, ColumnPutInBeforeARangeAfterTwoHiddenColumnsStaysOutAsARowAndTheRangesColumnHideAndShow) {
    const auto step = [](const char* Name, std::function<void(TTestStringGrid&)> Run) {
        return TNamedStep{Name, [=](TTestStringGrid& g) {
                              Run(g);
                              return TStepResult(mergedCells(g, true));
                          }};
    };
    TWalk walk{Cols, {2, 3}, {}, {}};
    walk.Steps = {
        step("merge", [](TTestStringGrid& g) { g.MergeCells(g.RealColIndex(1), 1, g.RealColIndex(3) - g.RealColIndex(1) + 1, 7); }),
        step("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(1), 1); }),
        step("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(1), 1); }),
        step("column put in", [](TTestStringGrid& g) { g.InsertCols(g.RealColIndex(1), 1); }),
        step("row and column hidden and shown",
             [](TTestStringGrid& g) {
                 const int row = g.RealRowIndex(5), col = g.RealColIndex(2);
                 g.HideRow(row);
                 g.HideColumn(col);
                 g.UnHideRow(row);
                 g.UnHideColumn(col);
             }),
    };
    EXPECT_EQ(firstFault(walk), QString()) << walk.told().toStdString();
}

}  // namespace

namespace {

// A step telling the merged cells it leaves.
TNamedStep toldStep(const char* Name, std::function<void(TTestStringGrid&)> Run) {
    return TNamedStep{Name, [=](TTestStringGrid& g) {
                          Run(g);
                          return TStepResult(mergedCells(g, true));
                      }};
}

// One more filter level on shown column Col, holding back the rows whose text there is that of
// display row Row; taken off again when it leaves fewer than two rows under the header.
void filterLevelOn(TTestStringGrid& g, int Col, int Row) {
    const int col = g.RealColIndex(Col);
    g.Filter().Clear();
    TFilterData& item = *g.Filter().Add();
    item.Column = int16_t(col);
    item.Condition = "!" + g.Cells(col, std::min(Row, g.RowCount() - 1));
    if (g.FilterActive) g.ApplyFilter();
    else g.SetFilterActive(true);
    if (g.RowCount() < 3) g.RemoveLastFilter();
}

// A filter holds back a row above a range that loses its first column to the one hidden after
// it; a text typed into the range, the range torn by rows moved: the hidden column, shown again
// while the filter still holds the row back, takes the text as the range's first cell.
TEST(HiddenPartsWalk, RangeTornUnderAFilterHandsItsTextToItsHiddenFirstColumn) {
    TWalk walk{Cols, {2}, {}, {}};
    walk.Steps = {
        toldStep("filter", [](TTestStringGrid& g) { filterLevelOn(g, 2, 1); }),
        toldStep("merge", [](TTestStringGrid& g) { g.MergeCells(g.RealColIndex(1), 4, g.RealColIndex(3) - g.RealColIndex(1) + 1, 3); }),
        // Told as the walk tells it: the hidden column becomes the range's first.
        TNamedStep{"column taken out",
                   [](TTestStringGrid& g) {
                       const int real = g.RealColIndex(1);
                       const QStringList firsts = hiddenColumnsLeftFirst(g, real);
                       const std::vector<THandedText> handed = writtenForHiddenFirsts(g, real);
                       g.RemoveCols(real, 1);
                       return TStepResult(mergedCells(g, true), {}, firsts, handed);
                   }},
        toldStep("typing",
                 [](TTestStringGrid& g) {
                     g.SetFocus();
                     g.FocusCell(1, 6);
                     for (QChar ch : QString("typed")) typeChar(*FocusedControl(), ch);
                     keyPress(*FocusedControl(), VK_RETURN);
                 }),
        toldStep("rows moved", [](TTestStringGrid& g) { g.MoveRows(5, 2, 2); }),
    };
    EXPECT_EQ(firstFault(walk), QString()) << walk.told().toStdString();
}

// A range over a hidden column and a row hidden for good, under a filter, loses columns until it
// shows in one column over three rows; a cell block cut over it takes it whole: a filter level
// put on and taken off again brings it back over none of its rows. The same where the range was
// split from one of its shown cells before the filter, and the cut takes its cells.
TEST(HiddenPartsWalk, RangeCutWholeStaysGoneAsAFilterLevelComesAndGoes) {
    for (const bool split : {false, true}) {
        ScriptedClipboard clipboard;
        TWalk walk{Cols, {5}, {1}, {}};
        walk.Steps = {
            toldStep("merge", [](TTestStringGrid& g) { g.MergeCells(g.RealColIndex(3), 2, g.RealColIndex(5) - g.RealColIndex(3) + 1, 4); }),
            toldStep("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(4), 1); }),
            toldStep("row hidden for good", [](TTestStringGrid& g) { g.HideRow(g.RealRowIndex(4)); }),
            toldStep("split",
                     [split](TTestStringGrid& g) {
                         if (!split) return;
                         const TPoint base = g.BaseCell(g.RealColIndex(4), 4);
                         g.SplitCells(base.X, base.Y);
                     }),
            toldStep("filter", [](TTestStringGrid& g) { filterLevelOn(g, 2, 7); }),
            toldStep("column taken out", [](TTestStringGrid& g) { g.RemoveCols(g.RealColIndex(4), 1); }),
            toldStep("cut",
                     [](TTestStringGrid& g) {
                         g.Navigation().AllowFmtClipboard = true;
                         g.SetSelection({2, 1, 3, 5});
                         g.CutSelectionToClipboard();
                     }),
            toldStep("filter", [](TTestStringGrid& g) { filterLevelOn(g, 2, 2); }),
        };
        EXPECT_EQ(firstFault(walk), QString()) << walk.told().toStdString();
    }
}

}  // namespace

namespace {

// A walk of the parts hidden between steps, drawn from one seed, all rows shown at its end, the
// filter's too: a one-row range over hidden columns loses and gains columns, is moved and sorted.
TEST(HiddenPartsWalk, RangeOverHiddenColumnsMovedAndSortedLeavesTheHiddenColumnsTheirTexts) {
    ScriptedClipboard clipboard;
    QRandomGenerator random(953941);
    TWalk walk{Cols, randomSet(random, Cols, 3), randomSet(random, Rows, 3), {}};
    const std::vector<int> kinds{28, 8, 23, 25, 26, 3, 0, 1, 2, 10, 19, 22, 27, 13};
    const QString fault = firstFault(walk, [&](const TTestStringGrid& Plain) -> std::optional<TNamedStep> {
        if (walk.Steps.size() == 20) return std::nullopt;
        return randomStep(random, Plain, kinds);
    });
    EXPECT_EQ(fault, QString()) << walk.told().toStdString();
}

}  // namespace
