// On a real display: the text editor opened by F2 on texts it shows otherwise than they are stored
// (tags, a line break, a merged range's text) and left unchanged through the X server every way a
// user has (Escape, Enter, Tab, Shift+Tab, Up, Down, the arrows walking out of the text, a press
// on another cell, a press beside the grid, the wheel, another window taking the keyboard, which
// closes it), every value validated, writes no cell and modifies nothing, in grids that hide a
// column and a row left of and inside what is edited, shown left to right and mirrored, as in a
// grid that hides nothing.
// Then text typed into a cell that takes only some characters, which does not follow into the
// cell as typed, is left by a press on another cell: it is validated and kept.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <cstdio>
#include <string_view>

namespace {

const QStringList Headers = {"Nr", "Name", "Mode", "Note", "Last"};
enum { Name = 1, Mode, Note, Last };
constexpr int ShownRows = 5;
constexpr const char* OtherWindow = "another window taking the keyboard";

// Where a grid stores its hidden column and row (-1: none), and whether it is mirrored.
struct TGridAt {
    const char* name;
    int col, row;
    bool mirrored;
};
const TGridAt Grids[] = {{"nothing hidden", -1, -1, false},
                         {"hidden left and above", 1, 1, false},
                         {"hidden inside the range", 2, 5, false},
                         {"mirrored, nothing hidden", -1, -1, true},
                         {"mirrored, hidden left and above", 1, 1, true}};

// The shown texts the editor cannot show as stored: tags on Name 1, a line break on Mode 2, and
// the text of the range over Name .. Mode on rows 4 and 5, kept by its base.
QString startText(int ShownCol, int Row) {
    if (ShownCol == Name && Row == 1) return "<b>x</b> y";
    if (ShownCol == Mode && Row == 2) return "a\r\nb";
    if (ShownCol == Name && Row == 4) return "<i>m</i> n";
    return Headers[ShownCol].left(1).toLower() + QString::number(Row);
}

struct TWalked {
    TExStringGrid* grid = nullptr;
    TGridAt at{};
    QStringList log;
};

TExStringGrid* makeGrid(TForm* form, TWalked& Walked) {
    const TGridAt at = Walked.at;
    auto* grid = GridWithGhosts(form, Bounds(10, 10, 420, 190), {.Rows = ShownRows + 1, .ColWidth = 70, .RowHeight = 26},
                                Headers, at.col, at.row, startText);
    const auto stored = [&at](int Shown) { return at.col >= 0 && at.col <= Shown ? Shown + 1 : Shown; };
    const int row4 = at.row >= 0 && at.row <= 4 ? 5 : 4;
    const int row5 = at.row >= 0 && at.row <= 5 ? 6 : 5;
    grid->MergeCells(stored(Name), row4, stored(Mode) - stored(Name) + 1, row5 - row4 + 1);
    if (at.col >= 0) grid->HideColumn(at.col);
    if (at.row >= 0) grid->HideRow(at.row);
    if (at.mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->SetOptions((grid->Options() | goEditing | goTabs) & ~goRangeSelect);
    grid->AlwaysValidate = true;
    grid->Navigation().CursorWalkEditor = true;
    grid->Modified = false;
    Walked.grid = grid;
    QStringList& log = Walked.log;
    const auto cell = [grid](int RealCol, int Row) { return grid->Cells(RealCol, 0) + " " + grid->Cells(0, Row); };
    grid->OnCellValidate = [&log, cell](TObject*, int ACol, int ARow, QString& Value, bool&) {
        log << QStringLiteral("validate %1 %2").arg(cell(ACol, ARow), Value);
    };
    grid->OnEditChange = [&log](TObject*, int, int, QString Value) { log << "changed to " + Value; };
    // Note 3 takes only some characters.
    grid->ValidChars = "abc";
    grid->OnGetEditorType = [grid](TObject*, int ACol, int ARow, TEditorType& AEditor) {
        if (grid->Cells(ACol, 0) == "Note" && grid->Cells(0, ARow) == "n3") AEditor = edValidChars;
    };
    grid->OnCellsChanged = [&log](TObject*, TRect) { log << "cells changed"; };
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 460, 260});
    check.form->SetCaption("Text edits left unchanged");
    auto* beside = PlaceOn<TEdit>(check.form, Bounds(10, 215, 200, 24));
    constexpr int Count = sizeof(Grids) / sizeof(Grids[0]);
    TWalked walked[Count];
    XServerPointer& input = check.pointer;
    XServerInput keyboard;
    const auto key = [&input](Qt::Key Key) { tapKey(input, Key); };
    QString seen[Count], ghosts[Count];
    check.report = [&] {
        for (const TWalked& w : walked)
            if (w.grid) std::printf("%s: %s\n", w.at.name, qPrintable(shownCells(*w.grid)));
    };

    for (int g = 0; g < Count; ++g) {
        walked[g].at = Grids[g];
        const QString name = QString(Grids[g].name) + ": ";
        check.script.add(name + "the grid shown", [] { return true; }, [&, g] {
            makeGrid(check.form, walked[g]);
            walked[g].grid->Show();
            check.clock.restart();
        });
        check.script.add(name + "the window shown", [&] { return NativeWindowExposed(*check.form) && check.clock.after(400); },
                         [] {});
        TExStringGrid** made = &walked[g].grid;
        const auto grid = [made] { return *made; };
        const auto settle = [&](const QString& What, std::function<void()> Act, int Ms = 350) {
            check.script.add(name + What, [&check, Ms] { return check.clock.after(Ms); }, [&check, Act] {
                Act();
                check.clock.restart();
            });
        };
        const auto keys = [&](std::vector<Qt::Key> Keys, Qt::Key Held = Qt::Key_unknown) {
            return [=, &input] {
                if (Held != Qt::Key_unknown) input.key(Held, true);
                for (const Qt::Key k : Keys) key(k);
                if (Held != Qt::Key_unknown) input.key(Held, false);
            };
        };
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Escape", keys({Qt::Key_Escape})},
            {"Enter", keys({Qt::Key_Return})},
            {"Tab", keys({Qt::Key_Tab})},
            {"Shift+Tab", keys({Qt::Key_Tab}, Qt::Key_Shift)},
            {"Up", keys({Qt::Key_Up})},
            {"Down", keys({Qt::Key_Down})},
            {"End and Right", keys({Qt::Key_End, Qt::Key_Right})},
            {"Home and Left", keys({Qt::Key_Home, Qt::Key_Left})},
            {"a press on Last 3", [=, &input] { clickAt(input, middleOf(*grid(), Last, 3)); }},
            {"a press beside the grid", [=, &input] { clickAt(input, NativeScreenPoint(*beside, {20, 12})); }},
            {"the wheel down over the grid", [=, &input] {
                 input.moveTo(middleOf(*grid(), Last, 2));
                 input.press(5);
                 input.release(5);
             }},
            {OtherWindow, [&keyboard] { keyboard.focusOtherWindow(); }},
        };
        for (const TPoint cell : {TPoint{Name, 1}, TPoint{Mode, 2}, TPoint{Name, 4}})
            for (const auto& [way, leave] : ways) {
                const QString what = QStringLiteral("%1 %2 left by %3").arg(Headers[cell.X]).arg(cell.Y).arg(way);
                settle("F2 on " + what, [=, &check, &input, &keyboard, &walked] {
                    keyboard.focusWindowOf(*check.form);
                    grid()->Modified = false;
                    walked[g].log << what;
                    clickAt(input, middleOf(*grid(), cell.X, cell.Y));
                    key(Qt::Key_F2);
                });
                settle(what, [=, &walked] {
                    walked[g].log << (grid()->EditMode() ? "editing" : "not editing");
                    leave();
                });
                // The toolkit tells the program of the keyboard gone only once no window of its
                // own takes it within a while.
                const bool away = std::string_view(way) == OtherWindow;
                settle(what + ": settled", [=, &walked] {
                    walked[g].log << QStringLiteral("modified %1").arg(grid()->Modified);
                    walked[g].log << (grid()->EditMode() ? "still editing" : "closed");
                    // An editor still open (Up in the first row, an edit the move opened) is
                    // taken back.
                    key(Qt::Key_Escape);
                }, away ? 1200 : 350);
            }
        settle("F2 on Note 3, typed", [=, &check, &input, &keyboard, &walked] {
            keyboard.focusWindowOf(*check.form);
            walked[g].log << "typed into Note 3, left by a press on Last 4";
            clickAt(input, middleOf(*grid(), Note, 3));
            key(Qt::Key_F2);
            input.type("ab");
        });
        settle("left by a press on Last 4", [=, &input] { clickAt(input, middleOf(*grid(), Last, 4)); });
        settle("the walk ends", [&, g, grid, name] {
            seen[g] = shownCells(*grid()).section(" at ", 0, 0) + "\n" + walked[g].log.join("\n");
            std::printf("%s%s\n", qPrintable(name), qPrintable(seen[g]));
            ghosts[g] = WrittenGhostCells(*grid(), walked[g].at.col, walked[g].at.row);
            grid()->Hide();
        });
    }
    check.script.add("all walked", [] { return true; }, [&] {
        const QString cells = "Nr,Name,Mode,Note,Last|n1,<b>x</b> y,m1,n1,l1|n2,n2,a\r\nb,n2,l2|n3,n3,m3,ab,l3|"
                              "n4,<i>m</i> n,m4,n4,l4|n5,n5,m5,n5,l5";
        for (int g = 0; g < Count; ++g) {
            const QString name = Grids[g].name;
            check.expect(name + ": the cells read " + seen[g].section('\n', 0, 0), seen[g].startsWith(cells + "\n"));
            check.expect(name + ": an edit opened by F2 was not open", !seen[g].contains("\nnot editing"));
            check.expect(name + ": the grid was modified", !seen[g].contains("modified 1"));
            // As the keyboard goes to another program the editor loses the focus: its value is
            // validated and it closes.
            for (const QString& left : seen[g].split(QString(" left by ") + OtherWindow).mid(1))
                check.expect(name + ": an edit stayed open or unvalidated as another window took the keyboard: " + left,
                             left.section("\nmodified", 0, 0).contains("\nvalidate ") &&
                                 left.section("\nmodified", 1, 1).startsWith(" 0\nclosed"));
            const QString typed = seen[g].section("typed into Note 3", 1);
            check.expect(name + ": the typed value was not validated and kept: " + typed,
                         typed.endsWith("changed to a\nchanged to ab\nvalidate Note n3 ab\ncells changed"));
            check.expect(name + ": a change was told", !seen[g].section("typed into Note 3", 0, 0).contains("changed"));
            check.expect(name + ": the hidden cells were written: " + ghosts[g], ghosts[g].isEmpty());
            const int plain = Grids[g].mirrored ? 3 : 0;
            check.expect(name + ": ended otherwise than with nothing hidden", seen[g] == seen[plain]);
        }
    });
    return check.run(300000, "text edits left unchanged write nothing, whatever is hidden or mirrored");
}
