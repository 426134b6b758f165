// On a real display with the X server's own pointer and keys, left to right and mirrored: the
// filter drop-down list picks by a click and by Down and Enter, and the check list draws its
// boxes and toggles them by a click on the box and by Space. The check box editor of a cell
// toggles once by Space, and Down leaves it for the next row once, the keyboard staying with
// the grid; the editor hides the cell's text behind it; the footer's hint arrives.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/inplace/grid_check_box_editor.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>

namespace {

// The rows' fruit, in row order after the header.
const QStringList Fruit{"Apple", "Pear", "Plum", "Pear", "Apple"};

// The rows shown between the header and the footer row, by their fruit.
QString shownFruit(const TExStringGrid& grid) {
    QStringList out;
    for (int r = grid.FixedRows(); r < grid.RowCount() - 1; ++r) out << grid.Cells(1, r);
    return out.join(' ');
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 420});
    SetSysLocaleMiddleEastForTests(true);
    TForm* form = check.form;
    form->SetCaption("Filter lists");
    // A field before the grid in the tab order: nothing may wander there.
    auto* field = PlaceOn<TEdit>(form, Bounds(10, 10, 120, 24));
    int fieldEntered = 0;
    field->OnEnter = [&](TObject*) { ++fieldEntered; };
    // The last row is the floating footer's.
    auto* grid = NewCheckGrid(form, Bounds(10, 44, 500, 300),
                              {.Cols = 4, .Rows = int(Fruit.size()) + 2, .ColWidth = 110, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(1, 0, "Fruit");
    for (int r = 0; r < Fruit.size(); ++r) {
        grid->SetCells(1, r + 1, Fruit[r]);
        grid->SetCells(2, r + 1, "tick");
    }
    grid->SetFilterDropDownAuto(true);
    grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 2) AEditor = edCheckBox;
    };
    grid->FloatingFooter().SetVisible(true);
    grid->FloatingFooter().SetShowHint(true);
    grid->OnGridHint = [](TObject*, int, int ACol, QString& hint) { hint = QStringLiteral("footer %1").arg(ACol); };

    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    const auto after = [&](int ms) { return check.clock.after(ms); };
    const auto clickAt = [&](const TWinControl& c, TPoint client) { check.clickAt(c, client); };
    const auto tap = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
    };
    bool mirrored = false;
    // The filter button at the header cell's end: at its right left to right, at its left mirrored.
    const auto clickFilterButton = [&] {
        const TRect h = grid->CellRect(1, 0);
        clickAt(*grid, {mirrored ? h.Left + 9 : h.Right - 9, h.Top + 8});
    };
    // A client point on an item of a list, at the box's place or on its text.
    const auto itemPoint = [&](TListBox& list, int index, bool onBox) {
        const TRect r = list.ItemRect(index);
        const int x = onBox ? r.Left + 7 : r.Left + 40;
        return TPoint{list.UseRightToLeftAlignment() ? list.Width() - 1 - x : x, (r.Top + r.Bottom) / 2};
    };
    const auto expect = [&](bool ok, const QString& fault) {
        if (!ok) faults << (mirrored ? "mirrored: " : "left to right: ") + fault;
    };

    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { check.clock.restart(); });
    for (const bool rightToLeft : {false, true}) {
        const QString side = rightToLeft ? "mirrored: " : "";
        script.add(side + "the grid set", [&] { return after(400); }, [&, rightToLeft] {
            mirrored = rightToLeft;
            grid->SetBiDiMode(rightToLeft ? bdRightToLeft : bdLeftToRight);
            grid->FilterDropDownCheck = false;
            grid->SetFocus();
            check.clock.restart();
        });
        script.add(side + "the filter button clicked", [&] { return after(400); }, [&] { clickFilterButton(); });
        script.add(side + "the list open", [&] { return grid->FilterDropList().Visible() || after(1500); }, [&] {
            expect(grid->FilterDropList().Visible(), "the filter button opened no list");
            clickAt(grid->FilterDropList(), itemPoint(grid->FilterDropList(), 2, false));  // Pear
        });
        script.add(side + "Pear clicked", [&] { return !grid->FilterDropList().Visible() || after(1500); }, [&] {
            expect(!grid->FilterDropList().Visible(), "a click on an item left the list open");
            expect(shownFruit(*grid) == "Pear Pear", "a click on Pear showed " + shownFruit(*grid));
            clickFilterButton();
        });
        script.add(side + "the list open for the keys", [&] { return grid->FilterDropList().Visible() || after(1500); }, [&] {
            for (int i = 0; i < 3; ++i) tap(Qt::Key_Down);
            tap(Qt::Key_Return);
            check.clock.restart();
        });
        script.add(side + "Down, Down, Down, Enter", [&] { return !grid->FilterDropList().Visible() || after(1500); }, [&] {
            expect(!grid->FilterDropList().Visible(), "Enter left the list open");
            expect(shownFruit(*grid) == "Plum", "Down three times and Enter showed " + shownFruit(*grid));
            clickFilterButton();
        });
        script.add(side + "the list open for (All)", [&] { return grid->FilterDropList().Visible() || after(1500); }, [&] {
            clickAt(grid->FilterDropList(), itemPoint(grid->FilterDropList(), 0, false));
        });
        script.add(side + "(All) clicked", [&] { return !grid->FilterDropList().Visible() || after(1500); }, [&] {
            expect(shownFruit(*grid) == Fruit.join(' '), "(All) showed " + shownFruit(*grid));
            grid->FilterDropDownCheck = true;
            clickFilterButton();
        });
        script.add(side + "the check list open", [&] { return grid->FilterCheckList().Visible() || after(1500); }, [&] {
            expect(grid->FilterCheckList().Visible(), "the filter button opened no check list");
            clickAt(grid->FilterCheckList(), itemPoint(grid->FilterCheckList(), 1, true));  // Apple's box
        });
        script.add(side + "Apple's box clicked", [&] { return grid->FilterCheckList().Checked(1) || after(1500); }, [&] {
            TDropCheckList& checks = grid->FilterCheckList();
            expect(checks.Checked(1), "a click on Apple's box did not check it");
            expect(shownFruit(*grid) == "Apple Apple", "checking Apple showed " + shownFruit(*grid));
            // The box shows its mark where it is hit.
            const TRect r = checks.ItemRect(1);
            const int x = r.Left + 6;
            const TPoint mark{checks.UseRightToLeftAlignment() ? checks.Width() - 1 - x : x, r.Top + 9};
            expect(robot::screenColor(checks, mark) == 0, "Apple's box shows no mark");
            tap(Qt::Key_Down);
            tap(Qt::Key_Space);
            check.clock.restart();
        });
        script.add(side + "Down and Space", [&] { return grid->FilterCheckList().Checked(2) || after(1500); }, [&] {
            expect(grid->FilterCheckList().Checked(2), "Down and Space did not check Pear");
            expect(grid->FilterCheckList().Visible(), "a toggle closed the check list");
            expect(shownFruit(*grid) == "Apple Pear Pear Apple", "Apple and Pear showed " + shownFruit(*grid));
            // A press on a cell closes the list.
            const TRect cell = grid->CellRect(3, 2);
            clickAt(*grid, {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
        });
        script.add(side + "the check list closed", [&] { return !grid->FilterCheckList().Visible() || after(1500); }, [&] {
            expect(!grid->FilterCheckList().Visible(), "a press on a cell left the check list open");
            grid->SetFilterActive(false);
            grid->Filter().Clear();
            check.clock.restart();
        });
    }

    // The check box editor: F2 opens it on a tick cell; Space toggles once; Down leaves it once.
    TGridCheckBox* editor = nullptr;
    script.add("the check box cell current", [&] { return after(300); }, [&] {
        mirrored = false;
        grid->SetBiDiMode(bdLeftToRight);
        grid->SetCol(2);
        grid->SetRow(1);
        grid->SetFocus();
        fieldEntered = 0;
        pointer.key(Qt::Key_F2, true);
        pointer.key(Qt::Key_F2, false);
        check.clock.restart();
    });
    script.add("the editor open", [&] {
        for (int i = 0; i < grid->ControlCount() && !editor; ++i) editor = dynamic_cast<TGridCheckBox*>(grid->Controls(i));
        return (editor && editor->Visible()) || after(1500);
    }, [&] {
        expect(editor && editor->Visible(), "F2 opened no check box editor");
        tap(Qt::Key_Space);
        check.clock.restart();
    });
    script.add("Space in the editor", [&] { return after(500); }, [&] {
        expect(editor && editor->Checked(), "one Space did not leave the box checked");
        // Behind the box, the editor's own colour, not the cell's text.
        const int y = editor->Height() / 2;
        int shown = 0;
        for (int x = 20; x < editor->Width(); ++x) shown += robot::screenColor(*editor, {x, y}) != robot::screenColor(*editor, {editor->Width() - 2, 2});
        expect(shown > 0, "the editor's caption is not drawn");
        tap(Qt::Key_Down);
        check.clock.restart();
    });
    script.add("Down in the editor", [&] { return after(500); }, [&] {
        expect(grid->Row() == 2, QString("Down moved the current row to %1").arg(grid->Row()));
        expect(grid->Focused(), "the grid does not have the focus after the editor");
        expect(robot::hasKeyboard(*grid), "the grid does not have the keyboard after the editor");
        expect(fieldEntered == 0, "the field before the grid was entered");
        // The footer's hint: the pointer rests on the strip.
        TFooterPanel& footer = grid->FooterPanel();
        pointer.moveTo(NativeScreenPoint(footer, {20, footer.Height() / 2}));
        check.clock.restart();
    });
    script.add("the footer hint", [&] { return (ControlHintWindow() && ControlHintWindow()->Showing()) || after(3000); }, [&] {
        const bool shown = ControlHintWindow() && ControlHintWindow()->Showing();
        expect(shown, "no footer hint arrived");
        if (shown) expect(ControlHintWindow()->Caption().startsWith("footer"), "the footer hint reads " + ControlHintWindow()->Caption());
    });
    return check.run(60000, "the filter lists, the check box editor and the footer hint answered the user");
}
