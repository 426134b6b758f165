// On a real display: the editor controls (list, editable list, spin, date, time, date and time,
// colour, check box, memo) opened and left through the X server's pointer, keys and wheel, with
// values the grid refuses and accepts, in grids that store a column and a row they hide left of
// (above), inside and right of (below) the cells and the merged range edited, and in one that
// hides nothing. Each ends with the same shown cells, current cell and edit reports, and the
// hidden cells untouched; an editable list's edit change is told by the stored column, then by
// the shown one.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/system/date_time_text.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QHash>
#include <QRegularExpression>
#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Combo", "Spin", "Date", "Time", "Stamp", "Colour", "Check", "Memo", "Pick"};
enum { Combo = 1, Spin, Date, Time, Stamp, Colour, Check, Memo, Pick };
constexpr int ShownRows = 7;

// Where a grid stores its hidden column and row (-1: none).
struct THiddenAt {
    const char* name;
    int col, row;
};
const THiddenAt Places[] = {{"nothing hidden", -1, -1},
                            {"hidden left and above", 1, 1},
                            {"hidden inside", 3, 6},
                            {"hidden right and below", 10, 8}};

struct TWalked {
    TExStringGrid* grid = nullptr;
    THiddenAt at{};
    QStringList log;
    QStringList edits;  // the combo's edit changes, by the index each names
};

QString header(TExStringGrid& Grid, int RealCol) { return Grid.Cells(RealCol, 0); }

QString startText(int ShownCol, int Row) {
    switch (ShownCol) {
    case Combo: return "c" + QString::number(Row % 3 + 1);
    case Spin: return QString::number(Row);
    case Date: return DateToStr(EncodeDate(2024, 3, Row));
    case Time: return QStringLiteral("10:1%1:00").arg(Row);
    case Stamp: return DateToStr(EncodeDate(2024, 3, Row)) + " 10:12";
    case Colour: return QString();
    case Check: return "k" + QString::number(Row);
    case Memo: return "m" + QString::number(Row);
    default: return "p" + QString::number(Row);
    }
}

// A grid of the shown columns with rows 1 .. ShownRows; a column "Ghost" and a
// row "ghost" stored where At says, hidden once the range over Spin .. Date on
// rows 5 and 6 is merged.
TExStringGrid* makeGrid(TForm* form, TWalked& Walked) {
    const THiddenAt at = Walked.at;
    auto* grid = GridWithGhosts(form, Bounds(10, 10, 620, 215), {.Rows = ShownRows + 1, .ColWidth = 60, .RowHeight = 24},
                                Headers, at.col, at.row, [](int ShownCol, int Row) {
                                    return ShownCol == 0 ? "n" + QString::number(Row) : startText(ShownCol, Row);
                                });
    const int spin = at.col >= 0 && at.col <= Spin ? Spin + 1 : Spin;
    const int date = at.col >= 0 && at.col <= Date ? Date + 1 : Date;
    const int row5 = at.row >= 0 && at.row <= 5 ? 6 : 5;
    const int row6 = at.row >= 0 && at.row <= 6 ? 7 : 6;
    grid->MergeCells(spin, row5, date - spin + 1, row6 - row5 + 1);
    if (at.col >= 0) grid->HideColumn(at.col);
    if (at.row >= 0) grid->HideRow(at.row);
    grid->SetOptions((grid->Options() | goEditing | goTabs) & ~goRangeSelect);
    Walked.grid = grid;
    grid->OnGetEditorType = [grid](TObject*, int ACol, int, TEditorType& AEditor) {
        static const QHash<QString, TEditorType> kinds = {
            {"Combo", edComboList}, {"Spin", edSpinEdit},      {"Date", edDateEdit},
            {"Time", edTimeEdit},   {"Stamp", edDateTimeEdit}, {"Colour", edColorPickerDropDown},
            {"Check", edCheckBox},  {"Memo", edMemoDropDown},  {"Pick", edComboEdit}};
        AEditor = kinds.value(header(*grid, ACol), AEditor);
        if (AEditor != edComboList && AEditor != edComboEdit) return;
        grid->ClearComboString();
        for (const char* item : {"c1", "c2", "c3", "c4"}) grid->AddComboString(item);
    };
    QStringList& log = Walked.log;
    const auto cell = [grid](int RealCol, int Row) { return header(*grid, RealCol) + " " + grid->Cells(0, Row); };
    const auto shownCell = [grid, cell](int ShownCol, int Row) { return cell(grid->RealColIndex(ShownCol), Row); };
    grid->OnComboChange = [&Walked, grid, cell](TObject*, int ACol, int ARow, int Index, QString Item) {
        // A change with no item is told twice, by the stored and then by the shown column: which
        // of the current cell's indexes each names, apart, as it differs with a column hidden left.
        const int shown = grid->Col(), stored = grid->RealColIndex(shown);
        if (Index < 0) Walked.edits << (ACol == stored ? "stored " : ACol == shown ? "shown " : "other ") + Item;
        Walked.log << QStringLiteral("combo %1 %2 %3").arg(cell(stored, ARow)).arg(Index).arg(Item);
    };
    grid->OnCellValidate = [&log, cell](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        Valid = !Value.endsWith("9") && Value != "c3";
        log << QStringLiteral("validate %1 %2").arg(cell(ACol, ARow), Value);
    };
    grid->OnEditingDone = [&log](TObject*) { log << "editing done"; };
    grid->OnEditCellDone = [&log, cell](TObject*, int ACol, int ARow) { log << "done " + cell(ACol, ARow); };
    grid->OnColorSelected = [&log, cell](TObject*, int ACol, int ARow, TColor&, QString& Value) {
        log << QStringLiteral("colour %1 %2").arg(cell(ACol, ARow), Value);
    };
    grid->OnCellChanging = [&log, shownCell](TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
        log << QStringLiteral("changing %1 to %2").arg(shownCell(OldCol, OldRow), shownCell(NewCol, NewRow));
    };
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 660, 250});
    check.form->SetCaption("Editor controls beside hidden parts");
    constexpr int Grids = sizeof(Places) / sizeof(Places[0]);
    TWalked walked[Grids];
    XServerPointer& input = check.pointer;
    const auto key = [&input](Qt::Key Key) { tapKey(input, Key); };
    const auto press = [&input](TPoint At) { clickAt(input, At); };
    const auto wheel = [&input](unsigned Button) {
        input.press(Button);
        input.release(Button);
    };
    QString seen[Grids], ghosts[Grids];
    check.report = [&] {
        for (const TWalked& w : walked)
            if (w.grid) std::printf("%s: %s\n", w.at.name, qPrintable(shownCells(*w.grid)));
    };

    for (int g = 0; g < Grids; ++g) {
        walked[g].at = Places[g];
        const QString name = QString(Places[g].name) + ": ";
        check.script.add(
            name + "the grid shown", [] { return true; },
            [&, g] {
            makeGrid(check.form, walked[g]);
            walked[g].grid->Show();
            check.clock.restart();
            });
        check.script.add(
            name + "the window shown", [&] { return NativeWindowExposed(*check.form) && check.clock.after(400); },
            [] {});
        const auto settle = [&](const QString& What, std::function<void()> Act) {
            check.script.add(
                name + What, [&check] { return check.clock.after(350); },
                [&check, Act] {
                Act();
                check.clock.restart();
                });
        };
        const auto at = [&walked, g](TExStringGrid* Grid) {
            walked[g].log << QStringLiteral("at %1,%2%3")
                                 .arg(Grid->Col())
                                 .arg(Grid->Row())
                                 .arg(Grid->EditMode() ? " editing" : "");
        };
        TExStringGrid** made = &walked[g].grid;
        const auto grid = [made] { return *made; };
        // One action a step, each after a note of where the steps before left the
        // current cell and what that cell holds.
        const auto act = [&, at, grid](const QString& What, std::function<void()> Do) {
            settle(What, [at, grid, Do, &walked, g, What] {
                TExStringGrid* shown = grid();
                at(shown);
                walked[g].log.last() += " " + shown->Cells(shown->RealColIndex(shown->Col()), shown->Row()) +
                                        QStringLiteral(" kind %1").arg(int(shown->EditControl())) + ", then " + What;
                Do();
            });
        };
        const auto pressOn = [&, grid](int ACol, int ARow) {
            return [=, &input] { press(middleOf(*grid(), ACol, ARow)); };
        };
        const auto keyOf = [&](Qt::Key K) { return [=, &input] { key(K); }; };
        const auto typed = [&](const char* T) { return [=, &input] { input.type(T); }; };
        act("press Combo 1", pressOn(Combo, 1));
        act("press Combo 1", pressOn(Combo, 1));
        act("Escape", keyOf(Qt::Key_Escape));
        act("F2", keyOf(Qt::Key_F2));
        act("Up", keyOf(Qt::Key_Up));
        act("Tab", keyOf(Qt::Key_Tab));
        act("type 7", typed("7"));
        act("Up", keyOf(Qt::Key_Up));
        act("Enter", keyOf(Qt::Key_Return));
        act("Right", keyOf(Qt::Key_Right));
        act("F2", keyOf(Qt::Key_F2));
        act("Up", keyOf(Qt::Key_Up));
        act("Escape", keyOf(Qt::Key_Escape));
        act("press Time 3", pressOn(Time, 3));
        act("press Time 3", pressOn(Time, 3));
        act("Up", keyOf(Qt::Key_Up));
        act("press Stamp 3", pressOn(Stamp, 3));
        act("press Stamp 3", pressOn(Stamp, 3));
        act("Up", keyOf(Qt::Key_Up));
        act("Tab", keyOf(Qt::Key_Tab));
        act("F2", keyOf(Qt::Key_F2));
        act("wheel down over the colour picker", [=, &input] {
            input.moveTo(middleOf(*grid(), Colour, 3));
            wheel(5);
        });
        act("Down", keyOf(Qt::Key_Down));
        act("Enter", keyOf(Qt::Key_Return));
        act("Right", keyOf(Qt::Key_Right));
        act("F2", keyOf(Qt::Key_F2));
        act("Space", keyOf(Qt::Key_Space));
        act("Tab", keyOf(Qt::Key_Tab));
        act("type x", typed("x"));
        act("press Spin 2", pressOn(Spin, 2));
        act("F2", keyOf(Qt::Key_F2));
        act("type 9", typed("9"));
        act("Enter", keyOf(Qt::Key_Return));
        act("wheel down over the spin", [=, &input] {
            input.moveTo(middleOf(*grid(), Spin, 2));
            wheel(5);
        });
        act("Enter", keyOf(Qt::Key_Return));
        act("press Combo 4", pressOn(Combo, 4));
        act("F2", keyOf(Qt::Key_F2));
        act("wheel down over the combo", [=, &input] { wheel(5); });
        act("Tab", keyOf(Qt::Key_Tab));
        act("Escape", keyOf(Qt::Key_Escape));
        act("wheel down over the grid", [=, &input] {
            input.moveTo(middleOf(*grid(), Colour, 4));
            wheel(5);
        });
        act("press Date 6", pressOn(Date, 6));
        act("F2", keyOf(Qt::Key_F2));
        act("Page Up", keyOf(Qt::Key_PageUp));
        act("press Memo 6", pressOn(Memo, 6));
        act("Left", keyOf(Qt::Key_Left));
        act("Left", keyOf(Qt::Key_Left));
        act("Left", keyOf(Qt::Key_Left));
        act("type 4", typed("4"));
        act("Down", keyOf(Qt::Key_Down));
        act("press Spin 3", pressOn(Spin, 3));
        act("F2", keyOf(Qt::Key_F2));
        act("type 5", typed("5"));
        act("Escape", keyOf(Qt::Key_Escape));
        act("press Pick 2", pressOn(Pick, 2));
        act("F2", keyOf(Qt::Key_F2));
        act("type q", typed("q"));
        act("Tab", keyOf(Qt::Key_Tab));
        settle("the walk ends", [&, g, grid, at, name] {
            at(grid());
            seen[g] = shownCells(*grid()) + "\n" + walked[g].log.join("\n");
            std::printf("%s%s\n", qPrintable(name), qPrintable(seen[g]));
            ghosts[g] = WrittenGhostCells(*grid(), walked[g].at.col, walked[g].at.row);
            grid()->Hide();
        });
    }
    check.script.add(
        "all walked", [] { return true; },
        [&] {
        // What the walk must leave whatever is hidden: refused values reopen
        // their editor on the old value, each value left by a press or Tab is
        // validated, a press inside the range lands on its first cell, and what
        // was accepted stays.
        const QStringList& log = walked[0].log;
        const auto follows = [&log](const QString& Event, const QString& Next) {
            const qsizetype i = log.indexOf(Event);
            return i >= 0 && i + 1 < log.size() && log[i + 1].startsWith(Next);
        };
        check.expect("a refused spin value did not reopen its editor",
                     follows("validate Spin n2 9", "at 2,2 editing 2 kind"));
        check.expect("a refused list item did not reopen its editor",
                     follows("validate Combo n4 c3", "at 1,4 editing c2 kind"));
        for (const char* value : {"Combo n1 c1", "Time n3 11:13:00", "Spin n5 6"})
            check.expect(QStringLiteral("no validation of %1").arg(value),
                         log.contains(QStringLiteral("validate ") + value));
        check.expect("a press inside the range did not land on its first cell",
                     log.filter(QRegularExpression("then press Date 6$")).size() == 1 &&
                         log.filter(QRegularExpression("^at 2,5 5 kind \\d+, then F2$")).size() == 1 &&
                         log.contains("at 2,5 editing 6 kind 1, then press Memo 6"));
        // A letter typed into an editable list is told by the stored column, and once more by the shown one.
        check.expect("a letter typed into an editable list was not told twice", log.count("combo Pick n2 -1 q") == 2);
        for (int g = 0; g < Grids; ++g) {
            const bool apart = Places[g].col >= 0 && Places[g].col < Pick;
            check.expect(
                QStringLiteral("%1: the edit change was told by %2").arg(Places[g].name, walked[g].edits.join(',')),
                walked[g].edits == QStringList{"stored q", apart ? "shown q" : "stored q"});
        }
        const qsizetype escape = log.indexOf("at 2,3 editing 5 kind 1, then Escape");
        const qsizetype after = escape < 0 ? -1 : log.indexOf(QRegularExpression("at .*"), escape + 1);
        check.expect("Escape did not take the spin's typed value back",
                     after > 0 && log[after].startsWith("at 2,3 3 kind"));
        check.expect("the accepted values did not stay",
                     seen[0].contains("|n1,c1,7,") && seen[0].contains("|n5,c3,6,"));
        for (int g = 1; g < Grids; ++g) {
            const QString name = Places[g].name;
            check.expect(name + ": ended otherwise than with nothing hidden", seen[g] == seen[0]);
            check.expect(name + ": the hidden cells were written: " + ghosts[g], ghosts[g].isEmpty());
        }
        });
    return check.run(140000,
                     "editor controls beside hidden parts end as in the "
                     "grid with nothing hidden");
}
