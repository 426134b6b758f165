// On a real display: grids that hide a column and a row to the left and above, between and to the
// right and below of the cells an edit walks over, beside one that hides nothing. Edits opened by
// typing and left by Enter, Tab and Shift+Tab through the X server's keys, the current cell moved
// on across the rows and down the columns, a read-only column skipped onto a check box (which the
// move clicks), and Enter on that check box opening the next cell's editor: every grid must end
// with the same shown cells, the same current cell and the same events, by its shown columns and
// rows, and nothing may reach the hidden cells. Run with "mirrored", the grids are right to left
// and check boxes take only a press on the box: the keys walk the same cells mirrored.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Name", "Mode", "Lock", "Flag", "Note"};
enum { Name = 1, Mode, Lock, Flag, Note };
constexpr int DataRows = 4;

// Where each grid stores its hidden column and row, -1 for none.
struct TPlace {
    const char* Name;
    int Col, Row;
};
const TPlace Places[] = {{"nothing hidden", -1, -1}, {"left and above", 1, 1}, {"between", 4, 3}, {"right and below", 6, 5}};

struct TWalked {
    TPlace place;
    TExStringGrid* grid = nullptr;
    QStringList log;

    QString shown(int ACol) const { return grid->Cells(grid->RealColIndex(ACol), 0); }
    QString row(int ARow) const { return "r" + grid->Cells(0, ARow); }
    QString cell(int ACol, int ARow) const { return shown(ACol) + " " + row(ARow); }
};

void makeGrid(TForm* form, TPoint At, TWalked& Walked, bool Mirrored) {
    const TPlace& place = Walked.place;
    QStringList headers = Headers;
    if (place.Col >= 0) headers.insert(place.Col, "Ghost");
    auto* grid = Walked.grid = NewCheckGrid(form, Bounds(At.X, At.Y, 400, 150),
                                            {.Cols = int(headers.size()),
                                             .Rows = 1 + DataRows + (place.Row >= 0 ? 1 : 0),
                                             .ColWidth = 56, .RowHeight = 24});
    for (int r = 0, shown = 0; r < grid->RowCount(); ++r) {
        const bool ghost = r == place.Row;
        for (int c = 0; c < headers.size(); ++c) {
            QString text = ghost ? "ghost" : headers[c].left(1).toLower() + QString::number(shown);
            if (c == 0 && !ghost) text = QString::number(shown);
            grid->SetCells(c, r, r == 0 ? headers[c] : text);
        }
        if (!ghost) ++shown;
    }
    const int flag = headers.indexOf("Flag");
    for (int r = 1; r < grid->RowCount(); ++r) grid->AddCheckBox(flag, r, false, false);
    if (place.Col >= 0) grid->HideColumn(place.Col);
    if (place.Row >= 0) grid->HideRow(place.Row);
    if (Mirrored) {
        grid->SetBiDiMode(bdRightToLeft);
        grid->MouseActions().PreciseCheckBoxCheck = true;
    }
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    TNavigation& nav = grid->Navigation();
    nav.AdvanceOnEnter = true;
    nav.AdvanceAutoEdit = true;
    nav.AdvanceSkipReadOnlyCells = true;
    grid->OnCanEditCell = [&Walked](TObject*, int ARow, int ACol, bool& CanEdit) {
        CanEdit = Walked.grid->Cells(ACol, 0) != "Lock" && Walked.grid->Cells(ACol, 0) != "Ghost";
        (void)ARow;
    };
    grid->OnAutoAdvance = [&Walked](TObject*, int OldRow, int OldCol, int& NewRow, int& NewCol, bool&) {
        Walked.log << "advance " + Walked.cell(OldCol, OldRow) + " to " + Walked.cell(NewCol, NewRow);
    };
    grid->OnCheckBoxClick = [&Walked](TObject*, int ACol, int ARow, bool State) {
        Walked.log << QStringLiteral("box %1 ").arg(State) + Walked.cell(ACol, ARow);
    };
    grid->OnKeyPress = [&Walked](TObject*, QChar& Key) {
        if (Key == QChar('\r')) Walked.log << "enter";
    };
}

TPoint middleOf(const TExStringGrid& Grid, int ACol, int ARow) {
    return NativeScreenMiddle(Grid, Grid.CalcCellRect(ACol, ARow));
}

// The shown cells, the check boxes and the current cell, told as editing while an edit is open.
QString shownCells(TWalked& W) {
    TExStringGrid& g = *W.grid;
    QStringList rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g.ColCount(); ++c) {
            const int stored = g.RealColIndex(c);
            bool box = false;
            // The boxes are kept by stored row.
            if (c == Flag) g.GetCheckBoxState(stored, g.RealRowIndex(r), box);
            row << (c == Flag ? QString(box ? "x" : "-") : g.Cells(stored, r));
        }
        rows << row.join(',');
    }
    QString marks;
    for (int r = 1; r < g.RowCount(); ++r) marks += g.RowSelect(r) ? 's' : '-';
    return rows.join('|') + " marks " + marks + " at " + W.cell(g.Col(), g.Row()) + (g.EditMode() ? " editing" : "");
}

}  // namespace

int main(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    // Out of the editor's text to the next column: Right from its end, and mirrored, where the
    // next column lies to the left, Left from its start. Back the other way.
    const Qt::Key textEnd = mirrored ? Qt::Key_Home : Qt::Key_End, on = mirrored ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key textStart = mirrored ? Qt::Key_End : Qt::Key_Home, back = mirrored ? Qt::Key_Right : Qt::Key_Left;
    DisplayCheck check(argc, argv, {40, 40, 840, 340});
    if (mirrored) SetSysLocaleMiddleEastForTests(true);
    check.form->SetCaption("Moves on after edits beside hidden parts");
    TWalked walked[4];
    for (int i = 0; i < 4; ++i) {
        walked[i].place = Places[i];
        makeGrid(check.form, {10 + (i % 2) * 415, 10 + (i / 2) * 160}, walked[i], mirrored);
    }
    XServerPointer& input = check.pointer;
    const auto key = [&input](Qt::Key Key) {
        input.key(Key, true);
        input.key(Key, false);
    };
    QString seen[4];
    check.report = [&] {
        for (TWalked& w : walked) std::printf("%s: %s\n", w.place.Name, qPrintable(shownCells(w)));
    };

    check.whenShown();
    for (int g = 0; g < 4; ++g) {
        TWalked& w = walked[g];
        TExStringGrid* grid = w.grid;
        const QString name = QString(w.place.Name) + ": ";
        const auto step = [&](const QString& What, std::function<void()> Act) {
            check.script.add(name + What, [] { return robot::inputDue(); }, [&check, Act] {
                Act();
                check.clock.restart();
            });
        };
        step("Name 1 pressed, typed, left by Enter", [=, &input] {
            input.moveTo(middleOf(*grid, Name, 1));
            input.press();
            input.release();
            input.type("a");
            key(Qt::Key_Return);
        });
        step("typed into Mode 1, left by Enter: Lock skipped, the check box of Flag 1 clicked", [=, &input] {
            input.type("b");
            key(Qt::Key_Return);
        });
        step("Enter on the check box opens the editor of Note 1", [=] { key(Qt::Key_Return); });
        step("typed into Note 1, left by Enter onto Name 2", [=, &input] {
            input.type("c");
            key(Qt::Key_Return);
        });
        step("typed into Name 2, Tab, Shift+Tab back, Escape", [=, &input] {
            input.type("d");
            key(Qt::Key_Tab);
            input.key(Qt::Key_Shift, true);
            key(Qt::Key_Tab);
            input.key(Qt::Key_Shift, false);
            key(Qt::Key_Escape);
        });
        step("down the columns: F2 on Name 2, typed, Enter, typed, Enter", [=, &input] {
            grid->Navigation().SetAdvanceDirection(adTopBottom);
            key(Qt::Key_F2);
            input.type("e");
            key(Qt::Key_Return);
            input.type("f");
            key(Qt::Key_Return);
        });
        step("typed into Name 4, Enter to the top of Mode", [=, &input] {
            input.type("g");
            key(Qt::Key_Return);
        });
        step("typed into Mode 1, Escape", [=, &input] {
            input.type("h");
            key(Qt::Key_Escape);
            key(Qt::Key_Escape);
        });
        step("rows marked one by one, a range from Mode to Flag on row 2: Name 4 pressed, F2, Up", [=, &input] {
            grid->Navigation().SetAdvanceDirection(adLeftRight);
            grid->Navigation().CursorWalkEditor = true;
            grid->MouseActions().SetDisjunctRowSelect(true);
            const int mode = grid->RealColIndex(Mode);
            grid->MergeCells(mode, 2, grid->RealColIndex(Flag) - mode + 1, 1);
            grid->SetRowSelect(1, true);
            grid->SetRowSelect(4, true);
            input.moveTo(middleOf(*grid, Name, 4));
            input.press();
            input.release();
            key(Qt::Key_F2);
            key(Qt::Key_Up);
        });
        step("F2, Up onto row 2, F2, End, Right onto the range, End, Right past it", [=] {
            key(Qt::Key_F2);
            key(Qt::Key_Up);
            key(Qt::Key_F2);
            for (int i = 0; i < 2; ++i) {
                key(textEnd);
                key(on);
            }
        });
        step("Home, Left back onto the range, typed, Down out of it, Escape", [=, &input] {
            key(textStart);
            key(back);
            input.type("i");
            key(Qt::Key_Down);
            key(Qt::Key_Escape);
        });
        step("range select on, a check box range down Flag 3 and 4: Note 4 pressed, F2, Home, Left onto it", [=, &input] {
            grid->SetOptions(grid->Options() | goRangeSelect);
            grid->MergeCells(grid->RealColIndex(Flag), 3, 1, 2);
            input.moveTo(middleOf(*grid, Note, 4));
            input.press();
            input.release();
            key(Qt::Key_F2);
            key(textStart);
            key(back);
        });
        check.script.add(name + "settled", [&check] { return check.clock.after(600); }, [&, g, name] {
            seen[g] = shownCells(walked[g]) + " " + walked[g].log.join(';');
            std::printf("%s%s\n", qPrintable(name), qPrintable(seen[g]));
        });
    }
    check.script.add("all walked", [] { return true; }, [&] {
        check.expect("the walk into the check box range landed where the range stands", seen[0].contains(" at Flag r3 "));
        check.expect("the check box the first Enter reached was clicked", seen[0].contains("box 1 Flag r1"));
        for (int g = 1; g < 4; ++g)
            check.expect(QString(walked[g].place.Name) + " ended otherwise than the grid with nothing hidden", seen[g] == seen[0]);
        for (int g = 1; g < 4; ++g) {
            TExStringGrid& grid = *walked[g].grid;
            const TPlace& place = walked[g].place;
            grid.UnHideRowsAll();
            grid.UnHideColumnsAll();
            bool untouched = true;
            for (int c = 0; c < grid.ColCount(); ++c)
                if (c != 0 && grid.Cells(c, place.Row) != "ghost") untouched = false;
            for (int r = 1; r < grid.RowCount(); ++r)
                if (r != place.Row && !grid.Cells(place.Col, r).startsWith("g")) untouched = false;
            check.expect(QString(place.Name) + ": the hidden cells were written", untouched);
        }
    });
    return check.run(60000, "moves on after edits beside hidden parts end as on the grid with nothing hidden");
}
