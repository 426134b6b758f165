// On a real display: two grids that show the same cells, one storing a column and a row that it
// hides between those it shows. The same edits walked through the X server's pointer and keys in
// each (opened by a press, F2, Enter and typing; left by Enter, Tab, an arrow out of the text,
// Escape, a press on another cell and a press beside the grid; a list cell opened by F2 and left
// by a press; Left and Right walking out of the text past the hidden column and row, and held
// back by a refused value) leave the same shown cells, the same current cell and the same edit reports, each
// value validated, and nothing reaches the hidden cells. A value the grid refuses keeps a press
// from moving the current cell.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Name", "Mode", "Lock", "Note"};
enum { Name = 1, Mode, Lock, Note };
constexpr int HiddenAt = 2;  // the stored column and row of the hidden parts

struct TWalked {
    TExStringGrid* grid = nullptr;
    QStringList log;
};

// A grid of the shown headers and five rows; with Hidden, a column "Ghost" and a row "ghost"
// stored at HiddenAt and hidden. Enter moves on; Tab moves within the grid.
TExStringGrid* makeGrid(TForm* form, int Left, bool Hidden, TWalked& Walked) {
    QStringList headers = Headers;
    if (Hidden) headers.insert(HiddenAt, "Ghost");
    auto* grid = NewCheckGrid(form, Bounds(Left, 10, 330, 190),
                              {.Cols = int(headers.size()), .Rows = 6 + (Hidden ? 1 : 0),
                               .ColWidth = 62, .RowHeight = 24});
    for (int r = 0, shown = 0; r < grid->RowCount(); ++r) {
        const bool ghost = Hidden && r == HiddenAt;
        for (int c = 0; c < headers.size(); ++c) {
            const QString text = ghost ? "ghost" : headers[c].left(1).toLower() + QString::number(shown);
            grid->SetCells(c, r, r == 0 ? headers[c] : text);
        }
        if (!ghost) ++shown;
    }
    if (Hidden) {
        grid->HideColumn(HiddenAt);
        grid->HideRow(HiddenAt);
    }
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    grid->Navigation().AdvanceOnEnter = true;
    Walked.grid = grid;
    // Mode 5 picks from a list.
    grid->OnGetEditorType = [grid](TObject*, int ACol, int ARow, TEditorType& AEditor) {
        if (grid->Cells(ACol, 0) != "Mode" || grid->Cells(0, ARow) != "n5") return;
        AEditor = edComboList;
        grid->ClearComboString();
        for (const char* item : {"m4", "m5", "m6"}) grid->AddComboString(item);
    };
    grid->OnComboChange = [&Walked](TObject*, int ACol, int ARow, int Index, QString Item) {
        Walked.log << QStringLiteral("combo %1 %2 %3 %4").arg(Walked.grid->Cells(ACol, 0), Walked.grid->Cells(0, ARow)).arg(Index).arg(Item);
    };
    grid->OnCellValidate = [&Walked](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        Valid = Value != "r";
        Walked.log << QStringLiteral("validate %1 %2 %3").arg(Walked.grid->Cells(ACol, 0), Walked.grid->Cells(0, ARow), Value);
    };
    grid->OnEditCellDone = [&Walked](TObject*, int ACol, int ARow) {
        Walked.log << QStringLiteral("done %1 %2").arg(Walked.grid->Cells(ACol, 0), Walked.grid->Cells(0, ARow));
    };
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 720, 280});
    check.form->SetCaption("Edits beside hidden parts");
    TWalked walked[2];
    makeGrid(check.form, 10, true, walked[0]);
    makeGrid(check.form, 360, false, walked[1]);
    auto* beside = PlaceOn<TEdit>(check.form, Bounds(10, 220, 200, 24));
    XServerPointer& input = check.pointer;
    const auto key = [&input](Qt::Key Key) { tapKey(input, Key); };
    const auto press = [&input](TPoint At) { clickAt(input, At); };
    QString seen[2], refusedAt[2], walkRefusedAt[2];
    check.report = [&] {
        for (const TWalked& w : walked) std::printf("%s\n", qPrintable(shownCells(*w.grid)));
    };

    check.whenShown();
    for (int g = 0; g < 2; ++g) {
        TExStringGrid* grid = walked[g].grid;
        const QString name = g == 0 ? "with hidden parts: " : "with nothing hidden: ";
        const auto step = [&](const QString& What, std::function<void()> Act) {
            check.script.add(name + What, [] { return robot::inputDue(); }, [&check, Act] {
                Act();
                check.clock.restart();
            });
        };
        step("Name 2 pressed", [=, &input] { press(middleOf(*grid, Name, 2)); });
        step("Name 2 pressed again: its editor opens", [=, &input] { press(middleOf(*grid, Name, 2)); });
        step("typed, left by Enter", [=, &input] {
            input.type("a");
            key(Qt::Key_Return);
        });
        step("typed into the editor Enter opened on Mode 2, left by Tab", [=, &input] {
            input.type("b");
            key(Qt::Key_Tab);
        });
        step("F2 on Lock 2, typed, left by Down", [=, &input] {
            key(Qt::Key_F2);
            input.type("c");
            key(Qt::Key_Down);
        });
        step("Enter on Lock 3 opens its editor, typed, taken back by Escape", [=, &input] {
            key(Qt::Key_Return);
            input.type("d");
            key(Qt::Key_Escape);
        });
        step("typed into Lock 3", [=, &input] { input.type("e"); });
        step("left by a press on Note 4", [=, &input] { press(middleOf(*grid, Note, 4)); });
        step("Note 4 pressed again: its editor opens", [=, &input] { press(middleOf(*grid, Note, 4)); });
        step("a value the grid refuses typed, left by a press on Name 5", [=, &input] {
            input.type("r");
            press(middleOf(*grid, Name, 5));
        });
        check.script.add(name + "the refusal settled", [&check] { return check.clock.after(600); }, [&, g, grid] {
            refusedAt[g] = QStringLiteral("%1,%2%3").arg(grid->Col()).arg(grid->Row()).arg(grid->EditMode() ? " editing" : "");
        });
        step("taken back by Escape", [=, &input] { key(Qt::Key_Escape); });
        step("F2 on Note 4, typed", [=, &input] {
            key(Qt::Key_F2);
            input.type("f");
        });
        step("left by a press beside the grid", [=, &input] { press(NativeScreenPoint(*beside, {20, 12})); });
        step("Mode 5 pressed", [=, &input] { press(middleOf(*grid, Mode, 5)); });
        step("F2 opens its list editor, Down picks the next item, left by a press on Lock 5", [=, &input] {
            key(Qt::Key_F2);
            key(Qt::Key_Down);
            press(middleOf(*grid, Lock, 5));
        });
        // The arrows walk out of the text; without auto edit the walk opens the editor itself.
        // Each walk ends a step: the edit's done report comes posted, after the keys before it.
        step("F2 on Lock 5, typed, Right at the end walks to Note 5", [=, &input] {
            grid->Navigation().CursorWalkEditor = true;
            grid->Navigation().AdvanceAutoEdit = false;
            key(Qt::Key_F2);
            input.type("g");
            key(Qt::Key_Right);
        });
        step("typed into Note 5, Home and Left at the start walk back to Lock 5", [=, &input] {
            input.type("h");
            key(Qt::Key_Home);
            key(Qt::Key_Left);
        });
        step("typed into Lock 5, left by a press on Mode 2", [=, &input] {
            input.type("i");
            press(middleOf(*grid, Mode, 2));
        });
        step("Mode 2 pressed again, Left walks past the hidden column to Name 2", [=, &input] {
            press(middleOf(*grid, Mode, 2));
            key(Qt::Key_Home);
            key(Qt::Key_Left);
        });
        step("typed into Name 2, Left walks past the hidden row to Note 1", [=, &input] {
            input.type("j");
            key(Qt::Key_Home);
            key(Qt::Key_Left);
        });
        step("a value the grid refuses typed into Note 1, Right at the end walks nowhere", [=, &input] {
            input.type("r");
            key(Qt::Key_End);
            key(Qt::Key_Right);
        });
        check.script.add(name + "the refused walk settled", [&check] { return check.clock.after(600); }, [&, g, grid] {
            walkRefusedAt[g] = QStringLiteral("%1,%2%3").arg(grid->Col()).arg(grid->Row()).arg(grid->EditMode() ? " editing" : "");
        });
        step("taken back by Escape", [=, &input] { key(Qt::Key_Escape); });
        step("F2 on Note 1, typed, left by Tab", [=, &input] {
            key(Qt::Key_F2);
            input.type("k");
            key(Qt::Key_Tab);
        });
        check.script.add(name + "the edits settled", [&check] { return check.clock.after(600); }, [&, g, grid, name] {
            seen[g] = shownCells(*grid) + " " + walked[g].log.join(';');
            std::printf("%s%s\n", qPrintable(name), qPrintable(seen[g]));
            beside->SetText(QString());
        });
    }
    check.script.add("both walked", [] { return true; }, [&] {
        check.expect("the grid with hidden parts ended otherwise than the one with nothing hidden", seen[0] == seen[1]);
        TExStringGrid& grid = *walked[0].grid;
        grid.UnHideRowsAll();
        grid.UnHideColumnsAll();
        QStringList ghost;
        for (int c = 0; c < grid.ColCount(); ++c) ghost << grid.Cells(c, HiddenAt);
        for (int r = 0; r < grid.RowCount(); ++r) ghost << grid.Cells(HiddenAt, r);
        check.expect("the hidden cells were written: " + ghost.join(','),
                     ghost.join(',') == "ghost,ghost,ghost,ghost,ghost,ghost,Ghost,g1,ghost,g2,g3,g4,g5");
        const QString expected = "Nr,Name,Mode,Lock,Note|n1,n1,m1,l1,k|n2,j,b,c,n2|n3,n3,m3,e,n3|n4,n4,m4,l4,f|n5,n5,m6,i,h at 1,2";
        check.expect("the edits ended otherwise than typed", seen[1].startsWith(expected));
        check.expect("a refused value left by a press moved the current cell to " + refusedAt[1], refusedAt[1] == "4,4 editing");
        check.expect("the refused value left by a press ended otherwise with hidden parts", refusedAt[0] == refusedAt[1]);
        check.expect("a refused value walked out of its cell to " + walkRefusedAt[1], walkRefusedAt[1] == "4,1 editing");
        check.expect("the refused walk ended otherwise with hidden parts", walkRefusedAt[0] == walkRefusedAt[1]);
        check.expect("the value refused on the walk was not validated once",
                     walked[1].log.count(QStringLiteral("validate Note n1 r")) == 1);
        // Each value typed is validated, whichever way its edit was left.
        for (const char* value : {"Name n2 a", "Mode n2 b", "Lock n2 c", "Lock n3 e", "Note n4 f", "Mode n5 m6", "Lock n5 g", "Note n5 h",
                                 "Lock n5 i", "Name n2 j", "Note n1 k"})
            check.expect(QStringLiteral("no validation of %1").arg(value), walked[1].log.contains(QStringLiteral("validate ") + value));
    });
    return check.run(60000, "edits beside hidden parts end as on the grid with nothing hidden");
}
