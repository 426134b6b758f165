// On a real display: a note typed into a cell and left open while a value is picked from a filter
// button's list reaches its own row, validated there once, whether the filter hides that row or
// brings rows back above it; a refused note reaches no row.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Fruit{"Apple", "Pear", "Plum", "Pear", "Apple"};

// Nr, Fruit and Note, the note of row r being "n" r.
TExStringGrid* makeGrid(TForm* form) {
    auto* grid = NewCheckGrid(form, Bounds(10, 10, 330, 200),
                              {.Cols = 3, .Rows = int(Fruit.size()) + 1, .ColWidth = 100, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    const QStringList headers{"Nr", "Fruit", "Note"};
    for (int c = 0; c < 3; ++c) grid->SetCells(c, 0, headers[c]);
    for (int r = 1; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, QString::number(r));
        grid->SetCells(1, r, Fruit[r - 1]);
        grid->SetCells(2, r, "n" + QString::number(r));
    }
    grid->SetFilterDropDownAuto(true);
    grid->SortSettings().Show = true;
    return grid;
}

// The notes of every row, the hidden ones too, in stored order.
QString allNotes(TExStringGrid& Grid) {
    QStringList notes;
    for (int r = 1; r < Grid.RowCount() + Grid.NumHiddenRows(); ++r) notes << Grid.AllCells(2, r);
    return notes.join(' ');
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 360, 240});
    check.form->SetCaption("Filter over an open edit");
    TExStringGrid& grid = *makeGrid(check.form);
    QStringList validated;
    grid.OnCellValidate = [&grid, &validated](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        validated << QStringLiteral("%1@%2:%3").arg(Value, grid.Cells(0, ARow)).arg(ACol);
        if (Value == "x") Valid = false;
        else Value = Value.toUpper();
    };
    XServerPointer& pointer = check.pointer;
    const auto clickAt = [&pointer](TWinControl& Control, TPoint Client) {
        pointer.moveTo(NativeScreenPoint(Control, Client));
        pointer.press();
        pointer.release();
    };
    const auto clickCell = [&grid, clickAt](int Col, int Row) {
        const TRect r = grid.CellRect(Col, Row);
        clickAt(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    const auto clickFilterButton = [&grid, clickAt] {
        const TRect h = grid.CellRect(1, 0);
        clickAt(grid, {h.Right - 9, h.Top + 8});
    };
    const auto clickItem = [clickAt](TListBox& List, int Index) {
        const TRect r = List.ItemRect(Index);
        clickAt(List, {r.Left + 40, (r.Top + r.Bottom) / 2});
    };
    const auto typeKey = [&pointer](Qt::Key Key) {
        pointer.key(Key, true);
        pointer.key(Key, false);
    };
    check.report = [&] { std::printf("%s\n%s\n", qPrintable(allNotes(grid)), qPrintable(validated.join(' '))); };
    // Picks item of the list, with the note of shown row Row typed over by Key and left open.
    const auto walk = [&](const QString& name, int Row, Qt::Key Key, int Item) {
        check.script.add(name + ": the note pressed", [] { return robot::inputDue(); }, [=] { clickCell(2, Row); });
        check.script.add(name + ": a letter typed", [] { return robot::inputDue(); }, [=] { typeKey(Key); });
        check.script.add(name + ": the filter button pressed", [&grid] { return robot::inputDue() && grid.EditorMode(); },
                         [=] { clickFilterButton(); });
        check.script.add(name + ": its list open", [&grid] { return grid.FilterDropList().Visible(); }, [] {});
        check.script.add(name + ": an item picked", [] { return robot::inputDue(); },
                         [&grid, clickItem, Item] { clickItem(grid.FilterDropList(), Item); });
        check.script.add(name + ": the list closed", [&grid] { return !grid.FilterDropList().Visible(); }, [] {});
        check.script.add(name + ": the press after", [] { return robot::inputDue(); }, [=] { clickCell(0, 1); });
        check.script.add(name + ": settled", [] { return robot::inputDue(); }, [] {});
    };
    // After a walk: the notes of every row, and the validations heard since the last walk.
    const auto expectAfter = [&](const QString& Name, const QString& Notes, const QStringList& Validated) {
        check.script.add(Name + ": checked", [] { return true; }, [&, Name, Notes, Validated] {
            check.expect(Name + ": the notes are " + allNotes(grid), allNotes(grid) == Notes);
            check.expect(Name + ": validated " + validated.join(' '), validated == Validated);
            validated.clear();
        });
    };
    check.whenShown();
    // Row 3 (Plum) edited, then Pear picked: the edited row goes out of view.
    walk("hidden by the filter", 3, Qt::Key_Z, 2);
    expectAfter("hidden by the filter", "n1 n2 Z n4 n5", {"z@3:2"});
    // Shown row 2 (stored 4, a Pear) edited under the filter, then (All) picked: rows come back above it.
    walk("rows brought back", 2, Qt::Key_Q, 0);
    expectAfter("rows brought back", "n1 n2 Z Q n5", {"q@4:2"});
    // A refused note stops a press on a header: its release sorts nothing under the edit, which
    // stays open on its cell, and Escape ends it.
    check.script.add("refused header: the note pressed", [] { return robot::inputDue(); }, [=] { clickCell(2, 2); });
    check.script.add("refused header: a letter typed", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_X); });
    check.script.add("refused header: the header pressed", [&grid] { return robot::inputDue() && grid.EditorMode(); },
                     [&check, clickCell] {
                         clickCell(1, 0);
                         check.clock.restart();
                     });
    check.script.add("refused header: settled", [&check] { return robot::inputDue() && check.clock.after(600); }, [&] {
        TInplaceEdit* edit = grid.InplaceEditor();
        check.expect("refused header: nothing sorted", grid.SortSettings().Column == -1);
        check.expect("refused header: the edit stays open on its cell",
                     grid.EditorMode() && edit && edit->Visible() && edit->EditCell() == TPoint{2, 2});
    });
    check.script.add("refused header: Escape", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_Escape); });
    check.script.add("refused header: settled after Escape", [] { return robot::inputDue(); }, [] {});
    expectAfter("refused header", "n1 n2 Z Q n5", {"x@2:2"});
    // Nor does a double click on the header: its second release sorts nothing either.
    check.script.add("refused double click: the note pressed", [] { return robot::inputDue(); }, [=] { clickCell(2, 2); });
    check.script.add("refused double click: a letter typed", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_X); });
    check.script.add("refused double click: the header pressed twice",
                     [&grid] { return robot::inputDue() && grid.EditorMode(); }, [&check, clickCell] {
                         clickCell(1, 0);
                         clickCell(1, 0);
                         check.clock.restart();
                     });
    check.script.add("refused double click: settled", [&check] { return robot::inputDue() && check.clock.after(600); },
                     [&] { check.expect("refused double click: nothing sorted", grid.SortSettings().Column == -1); });
    check.script.add("refused double click: Escape", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_Escape); });
    check.script.add("refused double click: settled after Escape", [] { return robot::inputDue(); }, [] {});
    expectAfter("refused double click", "n1 n2 Z Q n5", {"x@2:2"});
    // A refused note stops the press on the filter button: the list stays shut, the edit stays
    // open on its cell with the text the refusal brings back, and Escape ends it. No row takes it.
    check.script.add("refused: the note pressed", [] { return robot::inputDue(); }, [=] { clickCell(2, 2); });
    check.script.add("refused: a letter typed", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_X); });
    check.script.add("refused: the filter button pressed", [&grid] { return robot::inputDue() && grid.EditorMode(); },
                     [&check, clickFilterButton] {
                         clickFilterButton();
                         check.clock.restart();
                     });
    check.script.add("refused: settled", [&check] { return robot::inputDue() && check.clock.after(600); }, [&] {
        TInplaceEdit* edit = grid.InplaceEditor();
        const bool open = grid.EditorMode() && edit && edit->Visible() && edit->EditCell() == TPoint{2, 2};
        check.expect("refused: the filter list stays closed", !grid.FilterDropList().Visible());
        check.expect("refused: the edit stays open on its cell", open);
        check.expect("refused: the edit shows " + (edit ? edit->Text() : QString()), open && edit->Text() == "n2");
        check.expect("refused: the edit has the keyboard", open && edit->Focused());
    });
    check.script.add("refused: Escape", [] { return robot::inputDue(); }, [=] { typeKey(Qt::Key_Escape); });
    check.script.add("refused: settled after Escape", [] { return robot::inputDue(); }, [] {});
    expectAfter("refused", "n1 n2 Z Q n5", {"x@2:2"});
    return check.run(40000, "a note left open while a filter is picked lands in its own row, validated once");
}
