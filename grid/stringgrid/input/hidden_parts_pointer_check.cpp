// On a real display, the X server's pointer and keys on grids that hide a column and a row to the
// left and above, inside and to the right and below of what each press touches, beside one that
// hides nothing: a header check box that checks all, a row's check box (its modified mark), a
// radio group, a cell button held and let go off it and on it, a merged cell over the hidden
// column, a hovered header and row left by the pointer, a hovered button, a cell's hint and
// balloon, rows picked one by one with Ctrl, a range dragged, a row dragged by its fixed cell with
// its modified and disabled marks, a picked row moved by Ctrl+Down with its pick, a column dragged
// by its header past the hidden one, a header clicked twice to sort (the rows keep their marks), a
// cell's form-control combo opened and picked from, and a right click showing a hidden selection
// with the left click after it; the arrows, Tab and Shift+Tab across and through the merged cell,
// each landing on the cell it must; a link to a cell right of the hidden column, a press on the row
// cut off at the bottom that must not scroll, the wheel scrolling and moving the current row onto
// and out of the merged cell, and panning with the middle button across it and down. Every grid
// must tell the same events and keep the same states, by its shown columns and rows. The walk
// "mirrored" runs it on grids shown right to left.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/hidden_place_probes.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/core/string_list.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

#include <utility>
#include <vector>

namespace {

enum { Nr, Box, Radio, Btn, Text, Note, ShownCols };
const char* const Headers[] = {"Nr", "Box", "Radio", "Btn", "Text", "Note"};
constexpr int DataRows = 5;

// Where the hidden column and row are stored, -1 for none. Inside: between Text and Note, which
// one merged cell covers in row 2, and between the data rows 2 and 3.
struct TPlace {
    const char* Name;
    int Col, Row;
};
const TPlace Places[] = {{"nothing hidden", -1, -1}, {"left and above", 1, 1}, {"inside", 5, 3}, {"right and below", 6, 6}};

// One grid and what it told, by the headers of its shown columns and the numbers of its rows.
struct TProbe {
    TPlace place;
    TExStringGrid* grid = nullptr;
    QStringList log;
    QString moving;  // the number of the row Ctrl+Down moves
    int merged = -1;  // the shown row of the merged cell, wherever the sort took it
    TGridRect selection;  // the selection before a pan that must keep it

    QString shown(int ACol) const { return stored(grid->RealColIndex(ACol)); }
    QString stored(int ACol) const { return ACol >= 0 ? grid->Cells(ACol, 0) : QStringLiteral("#%1").arg(ACol); }
    QString row(int ARow) const { return "r" + grid->Cells(0, ARow); }
    // The shown column with that header, wherever moves took it.
    int shownOf(const QString& Header) const {
        for (int c = 0; c < grid->ColCount(); ++c)
            if (shown(c) == Header) return c;
        return -1;
    }
    // The shown row whose Text cell is merged.
    int mergedRow() const {
        const int text = grid->RealColIndex(shownOf("Text"));
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            if (grid->IsMergedCell(text, r)) return r;
        return -1;
    }
    // Logs the current cell and tells a fault when it is not the one of that header and row.
    void expectCurrent(WalkFrame& check, const QString& what, const QString& header, int ARow) {
        log << QStringLiteral("%1: %2 %3").arg(what.section(": ", 1), shown(grid->Col()), row(grid->Row()));
        check.expect(QStringLiteral("%1: on %2 row %3, not on %4 row %5").arg(what, shown(grid->Col())).arg(grid->Row()).arg(header).arg(ARow),
                     grid->Col() == shownOf(header) && grid->Row() == ARow);
    }
    TPoint center(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The numbers of the shown rows, top to bottom.
    QString rowOrder() const {
        QString out;
        for (int r = 1; r < grid->RowCount(); ++r) out += grid->Cells(0, r);
        return out;
    }
    // The numbers of the rows that lost their marks or took another's: row 2 was modified by its
    // box, row 3 disabled.
    QString rowsWithoutMarks() const {
        QString out;
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->RowModified(grid->RealRowIndex(r)) != (grid->Cells(0, r) == "2") || grid->RowEnabled(r) == (grid->Cells(0, r) == "3"))
                out += grid->Cells(0, r);
        return out;
    }
    // The last shown row a press may make current: the sorts took the disabled row along.
    int lastEnabledRow() const {
        int r = grid->RowCount() - 1;
        while (r > grid->FixedRows() && !grid->RowEnabled(r)) --r;
        return r;
    }
    // Per shown row: the box, and the modified and picked marks, kept by stored row; rows are
    // picked only while they are picked one by one.
    QString states() const {
        const bool picking = grid->MouseActions().DisjunctRowSelect();
        QString out;
        for (int r = 1; r < grid->RowCount(); ++r) {
            const int stored = grid->RealRowIndex(r);
            bool box = false;
            grid->GetCheckBoxState(grid->RealColIndex(Box), stored, box);
            out += QString(box ? "x" : "-") + (grid->RowModified(stored) ? "m" : "-") + (picking && grid->RowSelect(stored) ? "p " : "- ");
        }
        return out;
    }
};

void buildGrid(TProbe& probe, TForm& form, int top, bool mirrored) {
    const TPlace& place = probe.place;
    QStringList headers;
    for (const char* h : Headers) headers << h;
    if (place.Col >= 0) headers.insert(place.Col, "Ghost");
    auto* grid = probe.grid = NewCheckGrid(&form, Bounds(10, top, 560, 205),
                                           {.Cols = int(headers.size()),
                                            .Rows = 1 + DataRows + (place.Row >= 0 ? 1 : 0),
                                            .ColWidth = 80, .RowHeight = 26});
    grid->SetOptions(grid->Options() | goEditing);
    grid->ShowHint = true;
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    int number = 1;
    for (int r = 0; r < grid->RowCount(); ++r) {
        const bool ghost = r == place.Row;
        for (int c = 0; c < grid->ColCount(); ++c) {
            const QString& h = headers[c];
            grid->SetCells(c, r, r == 0 ? h : ghost ? "ghost" : c == 0 ? QString::number(number) : h.left(1).toLower() + QString::number(number));
        }
        const int box = int(headers.indexOf("Box")), radio = int(headers.indexOf("Radio"));
        grid->AddCheckBox(box, r, false, false);
        if (r == 0) continue;
        TStringList* options = grid->CreateRadio(radio, r, 1, -1);
        for (const char* option : {"aa", "bb", "cc"}) options->Add(option);
        if (!ghost) ++number;
    }
    const int btn = int(headers.indexOf("Btn")), note = int(headers.indexOf("Note"));
    // On the first shown data row.
    grid->AddButton(btn, place.Row == 1 ? 2 : 1, 50, 18, "Go", haCenter, vaCenter);
    // The row of the hidden row's button: it must never be clicked.
    if (place.Row >= 0) grid->AddButton(btn, place.Row, 50, 18, "Ghost", haCenter, vaCenter);
    if (place.Col >= 0) grid->HideColumn(place.Col);
    if (place.Row >= 0) grid->HideRow(place.Row);
    // Merged by stored columns, so that it covers the hidden column inside.
    const int text = grid->RealColIndex(Text);
    grid->MergeCells(text, 2, grid->RealColIndex(Note) - text + 1, 1);
    grid->SetCells(text, 2, "merged");
    grid->AddBalloon(note, grid->RowCount() - 1, "Title", "balloon text", biInfo);

    grid->ShowModified().Enabled = true;
    grid->MouseActions().CheckAllCheck = true;
    grid->Balloon().SetEnable(true);
    grid->OnCheckBoxClick = [&probe](TObject*, int ACol, int ARow, bool State) {
        probe.log << QStringLiteral("box %1 %2 %3").arg(probe.shown(ACol), probe.row(ARow)).arg(State);
    };
    grid->OnCheckBoxMouseUp = [&probe](TObject*, int ACol, int ARow, bool State) {
        probe.log << QStringLiteral("box up %1 %2 %3").arg(probe.stored(ACol), probe.row(ARow)).arg(State);
    };
    grid->OnRadioClick = [&probe](TObject*, int ACol, int ARow, int Index) {
        probe.log << QStringLiteral("radio %1 %2 %3").arg(probe.shown(ACol), probe.row(ARow)).arg(Index);
    };
    grid->OnButtonClick = [&probe](TObject*, int ACol, int ARow) {
        probe.log << QStringLiteral("button %1 %2").arg(probe.shown(ACol), probe.row(ARow));
    };
    grid->OnClickCell = [&probe](TObject*, int ARow, int ACol) {
        probe.log << QStringLiteral("click %1 %2").arg(probe.shown(ACol), probe.row(ARow));
    };
    grid->OnGridHint = [&probe](TObject*, int ARow, int ACol, QString& Hint) {
        Hint = QStringLiteral("hint %1 %2").arg(probe.shown(ACol), probe.row(ARow));
    };
}

}  // namespace

int main(int argc, char** argv) {
    HiddenPlaceCheck<TProbe> check(argc, argv, {20, 20, 620, 900}, "Hidden parts under the pointer", Places, 215, buildGrid);
    const auto& probes = check.probes;
    const bool mirrored = check.mirrored;
    XServerPointer& pointer = check.pointer;
    const auto at = [&](const TProbe& probe, TPoint client) { check.moveOver(probe, client); };
    const auto clickAt = [&](const TProbe& probe, TPoint client) { check.clickOn(probe, client); };
    // Panning starts at a click of the middle button and follows the pointer until a key.
    const auto panFrom = [&](const TProbe& probe, TPoint origin, TPoint to) {
        at(probe, origin);
        pointer.press(2);
        pointer.release(2);
        at(probe, to);
    };
    const auto endPan = [&] {
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
    };
    check.whenShown();
    for (auto& each : probes) {
        // The steps run once this loop is done: they keep the name by value; the probe and its
        // grid outlive them.
        TProbe& probe = *each;
        const QString name = probe.place.Name;
        TExStringGrid& grid = *probe.grid;
        const TExStringGridPrivate& state = TExStringGridPrivate::of(grid);
        // The fixed cell and the row under the pointer, by what they show.
        const auto hovered = [&probe, &state] {
            const int x = state.FHoverFixedX, y = state.FHoverFixedY, r = state.hoverRowIdx();
            probe.log << QStringLiteral("hovered %1 %2 row %3")
                             .arg(x >= 0 ? probe.shown(x) : "none", y >= 0 ? probe.row(y) : "", r >= 0 ? probe.row(r) : "none");
        };
        check.then(name + ": the last header hovered", [&, name] {
            grid.HoverFixedCells = hfFixedRows;
            grid.HoverRow = true;
            at(probe, probe.center(Note, 0));
        }, 600);
        check.then(name + ": the merged cell hovered on its last column", [&, name, hovered] {
            hovered();
            at(probe, probe.center(Note, 2));
        }, 600);
        check.then(name + ": the pointer leaves the hovered grid", [&, name, hovered] {
            hovered();
            pointer.moveTo(NativeScreenPoint(*check.form, {600, 880}));
        }, 600);
        check.then(name + ": the header's box pressed", [&, name, hovered] {
            hovered();
            grid.HoverFixedCells = hfNone;
            grid.HoverRow = false;
            clickAt(probe, probe.center(Box, 0));
        }, 600);
        check.then(name + ": row 2's box pressed", [&, name] { clickAt(probe, probe.center(Box, 2)); }, 600);
        check.then(name + ": a radio option pressed", [&, name] {
            const TRect r = grid.CellRect(Radio, 3);
            clickAt(probe, {r.Right - 8, (r.Top + r.Bottom) / 2});
        }, 600);
        check.then(name + ": the button held and let go off it", [&, name] {
            at(probe, probe.center(Btn, 1));
            pointer.press();
        });
        check.then(name + ": the pointer leaves the grid", [&, name] {
            pointer.moveTo(NativeScreenPoint(*check.form, {600, 880}));
            pointer.release();
        });
        check.then(name + ": the button pressed on it", [&, name] {
            probe.log << QStringLiteral("hovered button %1 %2").arg(state.FHoverButton.X).arg(state.FHoverButton.Y);
            clickAt(probe, probe.center(Btn, 1));
        }, 600);
        check.then(name + ": the button hovered", [&, name] {
            const TPoint b = state.FHoverButton;
            probe.log << QStringLiteral("hovered button %1 %2").arg(b.X >= 0 ? probe.shown(b.X) : "none", b.Y >= 0 ? probe.row(b.Y) : "");
            clickAt(probe, probe.center(Note, 2));
        }, 600);
        check.then(name + ": the merged cell pressed on its last column", [&, name] {
            probe.log << QStringLiteral("current %1 %2").arg(probe.shown(grid.Col()), probe.row(grid.Row()));
            // The editor the press opened goes; the pointer rests on the merged cell for its hint.
            pointer.key(Qt::Key_Escape, true);
            pointer.key(Qt::Key_Escape, false);
            // Moved a little: a pointer at rest since the press starts no hint.
            const TPoint c = probe.center(Note, 2);
            at(probe, {c.X + 5, c.Y + 3});
            check.clock.restart();
        });
        check.script.add(name + ": the merged cell's hint",
                         [&, name] { return check.clock.after(400) && state.FCellHintWnd && state.FCellHintWnd->Showing(); }, [&, name] {
                             probe.log << "hint shown: " + state.FCellHintWnd->Caption();
                             at(probe, probe.center(Note, grid.RowCount() - 1));
                             check.clock.restart();
                         });
        check.script.add(name + ": the balloon", [&, name] {
            return check.clock.after(400) && grid.BalloonWindow() && grid.BalloonWindow()->Showing();
        }, [&, name] {
            probe.log << "balloon shown: " + grid.BalloonWindow()->Caption();
            grid.MouseActions().SetDisjunctRowSelect(true);
            grid.MouseActions().RowSelectPersistent = true;
            clickAt(probe, probe.center(Text, 4));
        });
        check.then(name + ": row 5 picked with Ctrl", [&, name] {
            pointer.key(Qt::Key_Control, true);
            clickAt(probe, probe.center(Text, 5));
        }, 600);
        check.then(name + ": row 4 taken away with Ctrl", [&, name] { clickAt(probe, probe.center(Text, 4)); }, 600);
        check.then(name + ": Ctrl let go", [&, name] {
            pointer.key(Qt::Key_Control, false);
            probe.log << "states " + probe.states();
            grid.MouseActions().SetDisjunctRowSelect(false);
            at(probe, probe.center(Text, 1));
            pointer.press();
        }, 600);
        check.then(name + ": a range dragged", [&, name] { at(probe, probe.center(Note, 3)); });
        check.then(name + ": the range let go", [&, name] {
            pointer.release();
            const TGridRect r = grid.Selection();
            probe.log << QStringLiteral("range %1 %2 to %3 %4").arg(probe.shown(r.Left), probe.row(r.Top), probe.shown(r.Right), probe.row(r.Bottom));
            grid.SetOptions((grid.Options() & ~goEditing) | goRowMoving);
            grid.EnhRowColMove = true;
            grid.SetRowEnabled(3, false);
            at(probe, probe.center(Nr, 2));
            pointer.press();
        }, 600);
        check.then(name + ": the row's fixed cell dragged", [&, name] {
            const TPoint c = probe.center(Nr, 2);
            at(probe, {c.X + 20, c.Y + 12});
        });
        check.then(name + ": the row dragged further", [&, name] { at(probe, probe.center(Nr, 4)); });
        check.then(name + ": the row let go", [&, name] { pointer.release(); }, 600);
        check.then(name + ": the moved rows told", [&, name] {
            QString rows, disabled;
            for (int r = 1; r < grid.RowCount(); ++r) {
                rows += grid.Cells(0, r);
                disabled += grid.RowEnabled(r) ? '-' : 'd';
            }
            if (const QString lost = probe.rowsWithoutMarks(); !lost.isEmpty())
                check.fault(QStringLiteral("%1: rows %2 moved without their marks").arg(name, lost));
            probe.log << "rows " + rows + " disabled " + disabled + " states " + probe.states();
            grid.MouseActions().SetDisjunctRowSelect(true);
            grid.Navigation().CursorMoveRows = true;
            clickAt(probe, probe.center(Text, 2));
        }, 600);
        check.then(name + ": row 4 picked with Ctrl", [&, name] {
            pointer.key(Qt::Key_Control, true);
            clickAt(probe, probe.center(Text, 4));
        }, 600);
        check.then(name + ": Ctrl+Down", [&, name] {
            probe.moving = grid.Cells(0, grid.Row());
            probe.log << "moving " + probe.moving;
            pointer.key(Qt::Key_Down, true);
            pointer.key(Qt::Key_Down, false);
        }, 600);
        check.then(name + ": the row moved by Ctrl+Down told", [&, name] {
            pointer.key(Qt::Key_Control, false);
            QString rows;
            for (int r = 1; r < grid.RowCount(); ++r) rows += grid.Cells(0, r);
            probe.log << "rows " + rows + " current " + probe.row(grid.Row()) + " states " + probe.states();
            // The row the current cell stood on went down one place, its pick and the current cell with it.
            if (grid.Row() != 5 || grid.Cells(0, 5) != probe.moving || !grid.RowSelect(grid.RealRowIndex(5)))
                check.fault(QStringLiteral("%1: Ctrl+Down did not move row %2 with its pick").arg(name, probe.moving));
            grid.MouseActions().SetDisjunctRowSelect(false);
            grid.SetOptions(grid.Options() | goColMoving);
            at(probe, probe.center(Btn, 0));
            pointer.press();
        }, 600);
        // The Btn column dragged past the column hidden inside, onto Note's header.
        check.then(name + ": a header dragged", [&, name] {
            const TPoint c = probe.center(Btn, 0);
            at(probe, {c.X + 20, c.Y + 12});
        });
        check.then(name + ": the header dragged onto Note's", [&, name] { at(probe, probe.center(Note, 0)); });
        check.then(name + ": the header let go", [&, name] { pointer.release(); }, 600);
        check.then(name + ": the moved column told; a header clicked to sort", [&, name] {
            QStringList headers;
            for (int c = 0; c < grid.ColCount(); ++c) headers << probe.shown(c);
            probe.log << "columns " + headers.join(' ') + " current " + probe.shown(grid.Col());
            grid.SortSettings().SetShow(true);
            grid.SortSettings().Full = false;
            clickAt(probe, probe.center(int(headers.indexOf("Radio")), 0));
        }, 600);
        check.then(name + ": the header clicked again", [&, name] {
            probe.log << "sorted on " + probe.stored(grid.SortSettings().Column) + " rows " + probe.rowOrder();
            clickAt(probe, probe.center(grid.SortSettings().Column < 0 ? 0 : grid.RealToDisplCol(grid.SortSettings().Column), 0));
        }, 600);
        check.then(name + ": the sorts told; a form control's combo pressed", [&, name] {
            probe.log << "sorted on " + probe.stored(grid.SortSettings().Column) + " rows " + probe.rowOrder();
            if (const QString lost = probe.rowsWithoutMarks(); !lost.isEmpty())
                check.fault(QStringLiteral("%1: rows %2 sorted without their marks").arg(name, lost));
            grid.SetOptions(grid.Options() | goEditing);
            grid.EnableHTML = true;
            const int note = probe.shownOf("Note");
            grid.SetCells(grid.RealColIndex(note), 4, R"(<CONTROL TYPE="COMBO" ID="k" VALUE="two" WIDTH="60">)");
            grid.OnControlComboList = [&probe](TObject*, int ARow, int ACol, QString, QString, QString Value,
                                               TStringList* Values, bool& Edit, int&) {
                probe.log << QStringLiteral("combo list %1 %2 %3").arg(probe.stored(ACol), probe.row(ARow), Value);
                Values->Add("one");
                Values->Add("two");
                Edit = false;
            };
            grid.OnControlEditDone = [&probe](TObject*, int ARow, int ACol, QString, QString, QString Value) {
                probe.log << QStringLiteral("combo done %1 %2 %3").arg(probe.stored(ACol), probe.row(ARow), Value);
            };
            // Near the cell's leading edge, where the control is painted: its right edge mirrored.
            const TRect r = grid.ShownRect(grid.CellRect(note, 4));
            clickAt(probe, {grid.LayoutX(r.Left + 8), r.Top + 8});
        }, 600);
        check.then(name + ": an item picked in the combo by the keys", [&, name] {
            pointer.key(Qt::Key_Up, true);
            pointer.key(Qt::Key_Up, false);
            pointer.key(Qt::Key_Return, true);
            pointer.key(Qt::Key_Return, false);
        }, 600);
        check.then(name + ": the combo left", [&, name] { grid.SetFocus(); }, 400);
        check.then(name + ": the combo's value told", [&, name] {
            const QString cell = grid.Cells(grid.RealColIndex(probe.shownOf("Note")), 4);
            probe.log << "cell " + cell;
            if (!cell.contains(R"(VALUE="one")")) check.fault(name + ": the combo's pick was not written to its cell");
            // A right click that selects shows a selection the program hid; the left click after it selects.
            grid.SetOptions(grid.Options() & ~goEditing);
            grid.MouseActions().SelectOnRightClick = true;
            grid.HideSelection();
            at(probe, probe.center(probe.shownOf("Text"), 1));
            pointer.press(3);
            pointer.release(3);
        }, 600);
        check.then(name + ": a cell clicked after the right click", [&, name] {
            probe.log << "right-clicked: current " + probe.shown(grid.Col()) + " " + probe.row(grid.Row());
            clickAt(probe, probe.center(probe.shownOf("Text"), probe.lastEnabledRow()));
        }, 600);
        check.then(name + ": the clicked cell current", [&, name] {
            probe.log << "clicked: current " + probe.shown(grid.Col()) + " " + probe.row(grid.Row());
            if (grid.Col() != probe.shownOf("Text") || grid.Row() != probe.lastEnabledRow())
                check.fault(name + ": the left click after a right click that showed the selection was lost");
            pointer.moveTo(NativeScreenPoint(*check.form, {600, 880}));
            // The keys walk every row, the one the sorts took disabled along too.
            for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) grid.SetRowEnabled(r, true);
            grid.SetOptions(grid.Options() | goTabs);
            probe.merged = probe.mergedRow();
            if (probe.merged < 2 || probe.merged > grid.RowCount() - 2) check.fault(name + ": the merged cell stands in no inner row");
            // The keys start where a click puts the current cell: beside the merged cell.
            clickAt(probe, probe.center(probe.shownOf("Btn"), probe.merged));
        }, 600);
        // Across the merged cell, which covers the hidden column inside, both ways, down and up
        // through it, then Tab and Shift+Tab; the arrows step the way they point, mirrored too.
        // Each key's cell: its column's header and its row from the merged cell's.
        const Qt::Key onward = mirrored ? Qt::Key_Left : Qt::Key_Right, back = mirrored ? Qt::Key_Right : Qt::Key_Left;
        struct TKeyStep {
            const char* what;
            std::vector<Qt::Key> chord;
            const char* header;
            int rowFromMerged;
        };
        const TKeyStep keys[] = {
            {"clicked beside it", {}, "Btn", 0},
            {"back onto it", {back}, "Text", 0},
            {"back out of it", {back}, "Radio", 0},
            {"onward onto it", {onward}, "Text", 0},
            {"onward past it", {onward}, "Btn", 0},
            {"up", {Qt::Key_Up}, "Btn", -1},
            {"back above it", {back}, "Note", -1},
            {"down onto it", {Qt::Key_Down}, "Text", 0},
            {"down out of it", {Qt::Key_Down}, "Text", 1},
            {"up onto it", {Qt::Key_Up}, "Text", 0},
            {"Tab past it", {Qt::Key_Tab}, "Btn", 0},
            {"Shift+Tab onto it", {Qt::Key_Shift, Qt::Key_Tab}, "Text", 0},
            {"Shift+Tab out of it", {Qt::Key_Shift, Qt::Key_Tab}, "Radio", 0}};
        // Each step tells where the key before it led, then gives its own key.
        for (size_t i = 1; i <= std::size(keys); ++i) {
            const TKeyStep led = keys[i - 1];
            const std::vector<Qt::Key> chord = i < std::size(keys) ? keys[i].chord : std::vector<Qt::Key>{};
            const QString what = i < std::size(keys) ? keys[i].what : "the keys told";
            check.then(name + ": " + what, [&, name, led, chord] {
                probe.expectCurrent(check, name + ": " + led.what, led.header, probe.merged + led.rowFromMerged);
                if (chord.size() == 2) {
                    pointer.keyWith(chord[0], chord[1]);
                } else if (chord.size() == 1) {
                    pointer.key(chord[0], true);
                    pointer.key(chord[0], false);
                }
            }, 400);
        }
        // A link to a cell right of the hidden column: the jump lands on the shown cell it names.
        check.then(name + ": a link to another cell pressed", [&, name] {
            const int text = probe.shownOf("Text");
            grid.SetCells(grid.RealColIndex(text), 1, QStringLiteral(R"(<A HREF="CELL://R5C%1">go</A>)").arg(probe.shownOf("Note")));
            const TRect r = grid.ShownRect(grid.CellRect(text, 1));
            clickAt(probe, {grid.LayoutX(r.Left + 6), (r.Top + r.Bottom) / 2});
        }, 600);
        // The row cut off at the bottom, pressed: it becomes current without scrolling in.
        check.then(name + ": the row cut off at the bottom pressed", [&, name] {
            probe.expectCurrent(check, name + ": the link followed", "Note", 5);
            grid.SetClientHeight(94);
            grid.SetTopRow(1);
            grid.MouseActions().NoScrollOnPartialRow = true;
            const int cut = grid.TopRow() + grid.VisibleRowCount();
            const TRect r = grid.CellRect(probe.shownOf("Btn"), cut);
            if (cut >= grid.RowCount() || r.Bottom - r.Top < 4) check.fault(name + ": no row is cut off at the bottom");
            clickAt(probe, {(r.Left + r.Right) / 2, r.Top + 3});
        }, 600);
        check.then(name + ": the wheel turned, scrolling", [&, name] {
            probe.expectCurrent(check, name + ": the cut-off row pressed", "Btn", 1 + grid.VisibleRowCount());
            check.expect(name + ": the press on the cut-off row scrolled", grid.TopRow() == 1);
            grid.MouseActions().NoScrollOnPartialRow = false;
            grid.MouseActions().SetWheelAction(waScroll);
            grid.MouseActions().WheelIncrement = 1;
            at(probe, probe.center(probe.shownOf("Btn"), 1));
            pointer.press(5);
            pointer.release(5);
        }, 600);
        check.then(name + ": the wheel turned, moving the current row", [&, name] {
            probe.expectCurrent(check, name + ": the wheel scrolled", "Btn", 1 + grid.VisibleRowCount());
            check.expect(name + ": the wheel did not scroll one row", grid.TopRow() == 2);
            grid.MouseActions().SetWheelAction(waMoveSelection);
            grid.SetHeight(205);
            grid.SetTopRow(1);
            clickAt(probe, probe.center(probe.shownOf("Note"), probe.merged - 1));
            pointer.press(5);
            pointer.release(5);
        }, 600);
        check.then(name + ": the wheel turned again", [&, name] {
            probe.log << QStringLiteral("wheel down onto the merged cell: %1 %2").arg(probe.shown(grid.Col()), probe.row(grid.Row()));
            check.expect(name + ": the wheel did not move onto the merged row", grid.Row() == probe.merged);
            pointer.press(5);
            pointer.release(5);
        }, 600);
        // Panned with the middle button across the merged cell, the current cell moving.
        check.then(name + ": panned across the merged cell", [&, name] {
            probe.log << QStringLiteral("wheel down out of the merged cell: %1 %2").arg(probe.shown(grid.Col()), probe.row(grid.Row()));
            check.expect(name + ": the wheel did not move out of the merged row", grid.Row() == probe.merged + 1);
            grid.IntelliPan = ipBoth;
            clickAt(probe, probe.center(probe.shownOf("Radio"), probe.merged));
            const TPoint c = probe.center(probe.shownOf("Text"), probe.merged);
            panFrom(probe, c, {c.X + (mirrored ? -30 : 30), c.Y});
        }, 600);
        check.then(name + ": panning ended by a key", endPan, 400);
        // Panned down while the wheel scrolls: the view moves, the current cell and selection stay.
        check.then(name + ": panned down", [&, name] {
            probe.expectCurrent(check, name + ": panned onward", "Btn", probe.merged);
            grid.MouseActions().SetWheelAction(waScroll);
            grid.IntelliPan = ipVertical;
            grid.SetClientHeight(94);
            grid.SetTopRow(1);
            probe.selection = grid.Selection();
            const TPoint c = probe.center(probe.shownOf("Note"), 1);
            panFrom(probe, c, {c.X, c.Y + 30});
        }, 600);
        check.then(name + ": panning ended by a key", endPan, 400);
        check.then(name + ": the pan told", [&, name] {
            probe.expectCurrent(check, name + ": panned down", "Btn", probe.merged);
            probe.log << QStringLiteral("panned to top row %1").arg(grid.TopRow());
            check.expect(name + ": the pan did not scroll to the end", grid.TopRow() == grid.RowCount() - grid.VisibleRowCount());
            check.expect(name + ": the pan changed the selection", grid.Selection() == probe.selection);
            grid.MouseActions().SetWheelAction(waMoveSelection);
            grid.SetHeight(205);
        }, 400);
    }
    CompareProbeLogs(check, probes);
    return check.run(170000, "grids with hidden parts told the same presses, hovers, hints and marks as the grid with none");
}
