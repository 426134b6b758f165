// On a real display: a note typed into a cell, refused by the validator and left open, then a
// double click of the X server's pointer elsewhere in the grid, or a right click that selects.
// The refusal stops both presses, and the right click: the edit stays open on its cell with the
// keyboard, and nothing sorts, fits, moves or is double-clicked.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <functional>

namespace {

constexpr int Width = 100;

// Nr, Fruit and Note, the note of row r being "n" r; header clicks sort, header lines fit.
TExStringGrid* makeGrid(TForm* form) {
    auto* grid = NewCheckGrid(form, Bounds(10, 10, 330, 200),
                              {.Cols = 3, .Rows = 6, .ColWidth = Width, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing | goColSizing);
    const QStringList headers{"Nr", "Fruit", "Note"}, fruit{"Pear", "Apple", "Plum", "Fig", "Kiwi"};
    for (int c = 0; c < 3; ++c) grid->SetCells(c, 0, headers[c]);
    for (int r = 1; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, QString::number(r));
        grid->SetCells(1, r, fruit[r - 1] + " with a long name");
        grid->SetCells(2, r, "n" + QString::number(r));
    }
    grid->SortSettings().Show = true;
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 360, 240});
    check.form->SetCaption("Double click over a refused edit");
    TExStringGrid& grid = *makeGrid(check.form);
    int validated = 0;
    QStringList heard;
    grid.OnCellValidate = [&validated](TObject*, int, int, QString& Value, bool& Valid) {
        ++validated;
        Valid = Value != "x";
    };
    grid.OnDblClickCell = [&heard](TObject*, int ARow, int ACol) { heard << QStringLiteral("DblClickCell %1,%2").arg(ACol).arg(ARow); };
    grid.OnColumnSize = [&heard](TObject*, int ACol, bool&) { heard << QStringLiteral("ColumnSize %1").arg(ACol); };
    XServerPointer& pointer = check.pointer;
    const auto typeKey = [&pointer](Qt::Key Key) {
        pointer.key(Key, true);
        pointer.key(Key, false);
    };
    const auto middle = [&grid](int Col, int Row) {
        const TRect r = grid.CellRect(Col, Row);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    check.report = [&] { std::printf("validated %d; %s\n", validated, qPrintable(heard.join(", "))); };
    // The note of row 2 typed over with x, refused at the first press of a double click at At, or
    // at a right click there.
    const auto walk = [&](const QString& Name, std::function<TPoint()> At, unsigned Button = 1) {
        check.script.add(Name + ": the note pressed", [] { return robot::inputDue(); }, [&check, &grid, middle] {
            check.clickAt(grid, middle(2, 2));
        });
        check.script.add(Name + ": a letter typed", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_X); });
        check.script.add(Name + ": a double click", [&grid] { return robot::inputDue() && grid.EditorMode(); },
                         [&, At, Button] {
                             validated = 0;
                             heard.clear();
                             pointer.moveTo(NativeScreenPoint(grid, At()));
                             // Button 3 clicks once, button 1 twice.
                             for (int i = 0; i < (Button == 3 ? 1 : 2); ++i) {
                                 pointer.press(Button);
                                 pointer.release(Button);
                             }
                             check.clock.restart();
                         });
        check.script.add(Name + ": settled", [&check] { return robot::inputDue() && check.clock.after(600); }, [&, Name] {
            TInplaceEdit* edit = grid.InplaceEditor();
            const bool open = grid.EditorMode() && edit && edit->Visible() && edit->EditCell() == TPoint{2, 2};
            check.expect(Name + ": the edit stays open on its cell", open);
            check.expect(Name + ": the edit shows " + (edit ? edit->Text() : QString()), open && edit->Text() == "n2");
            check.expect(Name + ": the edit has the keyboard", open && edit->Focused());
            check.expect(QStringLiteral("%1: validated %2 times").arg(Name).arg(validated), validated == 1);
            check.expect(Name + ": heard " + heard.join(", "), heard.isEmpty());
            check.expect(Name + ": nothing sorted", grid.SortSettings().Column == -1 && grid.Cells(0, 1) == "1");
            check.expect(Name + ": no column fitted", grid.ColWidths(1) == Width);
        });
        check.script.add(Name + ": Escape", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_Escape); });
        check.script.add(Name + ": settled after Escape", [] { return robot::inputDue(); },
                         [&, Name] { check.expect(Name + ": the note kept", grid.Cells(2, 2) == "n2"); });
    };
    check.whenShown();
    walk("on a header", [&] { return middle(1, 0); });
    walk("on a header line", [&] { return TPoint{grid.CellRect(1, 0).Right - 1, middle(1, 0).Y}; });
    walk("on another cell", [&] { return middle(1, 3); });
    // A right click that selects as a left click does is refused as one.
    check.script.add("select on right click", [] { return true; }, [&] { grid.MouseActions().SelectOnRightClick = true; });
    walk("a right click on another cell", [&] { return middle(1, 3); }, 3);
    return check.run(40000, "a double or right click over a refused edit leaves it open and does nothing else");
}
