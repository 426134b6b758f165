// On a real display, the X server's own keys, wheel and pointer in a grid's cell editors: with
// the list of a cell's drop-down list dropped, a typed letter and the wheel move the list and
// the field together and Enter keeps what the field shows; a press on the closed list dragged into
// the list it drops and released on an item picks it; the Tab key in a cell's form-control
// edit box and in its combo goes on to the cell's next form control; a held Space toggles a cell's
// check box once, and the grid's own check box too.
#include "grid/foundation/grid_check_box.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/html_controls.h"
#include "grid/stringgrid/inplace/grid_check_box_editor.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/input/html_control_editors.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/controls/form.h"
#include "platform/core/string_list.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>

namespace {

// Wheel buttons of the X server.
constexpr unsigned Wheel_Up = 4;

TGridCheckBox* checkBoxEditor(TExStringGrid& grid) {
    for (int i = 0; i < grid.ControlCount(); ++i)
        if (auto* box = dynamic_cast<TGridCheckBox*>(grid.Controls(i)); box && box->Visible()) return box;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 340});
    XServerPointer& pointer = check.pointer;
    check.form->SetCaption("Cell editors");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 580, 240),
                              {.Cols = 4, .Rows = 4, .ColWidth = 100, .RowHeight = 30});
    TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    grid->SetColWidths(3, 260);
    grid->SetOptions((grid->Options() | goEditing) & ~goAlwaysShowEditor);
    grid->OnGetEditorType = [&](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 1) {
            AEditor = edComboList;
            grid->ClearComboString();
            for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
        }
        if (ACol == 2) AEditor = edCheckBox;
    };
    grid->SetCells(1, 1, "red");
    grid->SetCells(2, 1, "Read Back");
    grid->SetCells(3, 1, "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"ab\" WIDTH=\"80\"><CONTROL TYPE=\"EDIT\" ID=\"f\" VALUE=\"x\" WIDTH=\"80\">");
    grid->SetCells(3, 2, "<CONTROL TYPE=\"COMBO\" ID=\"k\" VALUE=\"two\" WIDTH=\"80\"><CONTROL TYPE=\"EDIT\" ID=\"g\" VALUE=\"y\" WIDTH=\"80\">");
    grid->OnControlComboList = [](TObject*, int, int, QString, QString, QString, TStringList* Values, bool& Edit, int& DropCount) {
        Values->Add("one");
        Values->Add("two");
        Edit = false;
        DropCount = 4;
    };

    StepClock& since = check.clock;
    const auto tap = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
    };
    const auto clickAt = [&](TPoint client) {
        pointer.moveTo(NativeScreenPoint(*grid, client));
        pointer.press();
        pointer.release();
    };
    const auto cellCenter = [&](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const auto combo = [&] { return grid->Combobox(); };
    const auto hot = [&] { return combo()->Items().value(combo()->DropList()->HotIndex()); };
    // The drop-down list's editor opened on cell 1,1 and its list dropped.
    const auto dropped = [&](const QString& what, std::function<void()> act) {
        check.then(what + ": the cell clicked", [&] { clickAt(cellCenter(1, 1)); });
        check.then(what + ": its editor opened", [&] {
            if (!combo()->Visible()) tap(Qt::Key_F2);
        });
        check.then(what + ": its list dropped", [&] {
            if (combo()->DroppedDown()) return;
            pointer.key(Qt::Key_Alt, true);
            tap(Qt::Key_Down);
            pointer.key(Qt::Key_Alt, false);
        });
        check.then(what, [&, what, act] {
            check.expect(what + ": Alt+Down did not drop the list", combo()->Visible() && combo()->DroppedDown());
            act();
        });
    };

    check.whenShown([&] { since.restart(); });
    check.then("the window settled", [] {}, 500);

    // Moved with the list dropped, the field and the list show item; Enter keeps it, and a
    // second Enter writes it into the cell.
    const auto picked = [&](const QString& what, std::function<void()> act, const QString& item) {
        dropped(what, std::move(act));
        check.then(what + ": the item shown", [&, what, item] {
            check.expect(what + " showed " + combo()->Text() + " with " + hot() + " in the list",
                         combo()->Text() == item && hot() == item);
            tap(Qt::Key_Return);
        });
        check.then(what + ": Enter", [&, what, item] {
            check.expect("Enter after " + what + " kept " + combo()->Text(), combo()->Text() == item);
            tap(Qt::Key_Return);
        });
        check.then(what + ": the edit ended", [&, item] {
            check.expect("the cell holds " + grid->Cells(1, 1) + ", not " + item, grid->Cells(1, 1) == item);
        });
    };
    picked("a typed letter", [&] { pointer.type("b"); }, "blue");
    picked("the wheel", [&] {
        pointer.moveTo(NativeScreenPoint(*combo(), {10, combo()->Height() / 2}));
        pointer.press(Wheel_Up);
        pointer.release(Wheel_Up);
    }, "green");

    // A press on the closed combo, dragged into the list it drops and released on an item, picks it.
    // F2 on the current cell opens the editor with its list closed.
    check.then("press-drag: F2", [&] { tap(Qt::Key_F2); });
    check.then("press-drag: a press on the combo", [&] {
        check.expect("press-drag: the editor did not open with its list closed", combo()->Visible() && !combo()->DroppedDown());
        pointer.moveTo(NativeScreenPoint(*combo(), {10, combo()->Height() / 2}));
        pointer.press();
    });
    check.then("press-drag: dragged into the list", [&] {
        check.expect("press-drag: the press did not drop the list", combo()->DroppedDown());
        const TRect r = combo()->DropList()->ItemRect(2);
        pointer.moveTo(NativeScreenMiddle(*combo()->DropList(), r));
    });
    check.then("press-drag: released on blue", [&] { pointer.release(); });
    check.then("press-drag: picked", [&] {
        check.expect("press-drag: the release left the list dropped", !combo()->DroppedDown());
        check.expect("press-drag: the release picked " + combo()->Text(), combo()->Text() == "blue");
        tap(Qt::Key_Return);
    });
    check.then("press-drag: the edit ended", [&] {
        check.expect("press-drag: the cell holds " + grid->Cells(1, 1) + ", not blue", grid->Cells(1, 1) == "blue");
    });

    // The Tab key in a form-control edit box.
    check.then("the form control clicked", [&] {
        const TRect r = grid->CellRect(3, 1);
        clickAt({r.Left + 2 + 20, r.Top + 10});
    });
    check.then("typed into the form control", [&] {
        check.expect("the click opened no form-control edit box", state.ControlEdit()->Visible());
        pointer.type("c");
    });
    check.then("Tab typed", [&] { tap(Qt::Key_Tab); });
    check.then("Tab in the form control", [&] {
        QString value;
        GetHTMLControlValue(grid->Cells(3, 1), "e", value);
        check.expect("Tab wrote " + value + " into the form control", value == "c");
        check.expect("Tab did not go on to the next form control",
               state.ControlEdit()->Visible() && state.ControlEdit()->Text() == "x");
        tap(Qt::Key_Escape);
    });

    // The Tab key in a form-control combo, its list dropped as it opens: Up moves it, Tab writes
    // what it shows and goes on to the edit box after it.
    check.then("the form-control combo clicked", [&] {
        const TRect r = grid->CellRect(3, 2);
        clickAt({r.Left + 2 + 20, r.Top + 10});
    });
    check.then("Up in the form-control combo", [&] {
        check.expect("the click opened no form-control combo", state.ControlCombo()->Visible());
        tap(Qt::Key_Up);
    });
    check.then("Tab typed in the combo", [&] { tap(Qt::Key_Tab); });
    check.then("Tab in the form-control combo", [&] {
        QString value;
        GetHTMLControlValue(grid->Cells(3, 2), "k", value);
        check.expect("Tab wrote " + value + " from the form-control combo", value == "one");
        check.expect("Tab left the form-control combo open", !state.ControlCombo()->Visible());
        check.expect("Tab did not go on from the combo to the edit box after it",
                     state.ControlEdit()->Visible() && state.ControlEdit()->Focused() && state.ControlEdit()->Text() == "y");
        tap(Qt::Key_Return);
    });

    // A held Space on a cell's check box.
    int toggles = 0;
    check.then("the check box's cell clicked", [&] { clickAt(cellCenter(2, 1)); }, 500);
    check.then("its editor opened", [&] {
        if (!checkBoxEditor(*grid)) tap(Qt::Key_F2);
    });
    check.then("Space held", [&] {
        TGridCheckBox* box = checkBoxEditor(*grid);
        check.expect("the check box cell opened no check box", box != nullptr);
        if (box) box->OnClick = [&](TObject*) { ++toggles; };
        pointer.key(Qt::Key_Space, true);
    });
    check.then("Space let go", [&] { pointer.key(Qt::Key_Space, false); }, 1500);
    check.then("the held Space", [&] {
        check.expect(QString("a held Space toggled the box %1 times").arg(toggles), toggles == 1);
    }, 500);

    // The grid's own check box toggles once for a held Space too, at its release.
    auto* own = PlaceOn<TExCheckBox>(check.form, Bounds(10, 256, 150, 20));
    own->SetCaption("Case sensitive");
    int ownToggles = 0;
    own->OnClick = [&](TObject*) { ++ownToggles; };
    check.then("the grid's check box clicked", [&] {
        pointer.moveTo(NativeScreenPoint(*own, {6, 8}));
        pointer.press();
        pointer.release();
    });
    check.then("Space held on the grid's check box", [&] {
        check.expect("the click did not focus the grid's check box", own->Focused());
        ownToggles = 0;
        pointer.key(Qt::Key_Space, true);
    });
    check.then("Space let go of the grid's check box", [&] { pointer.key(Qt::Key_Space, false); }, 1500);
    check.then("the grid's check box after the held Space", [&] {
        check.expect(QString("a held Space toggled the grid's check box %1 times").arg(ownToggles), ownToggles == 1);
    }, 500);
    return check.run(60000, "the cell editors answered the desktop's keys, wheel and pointer");
}
