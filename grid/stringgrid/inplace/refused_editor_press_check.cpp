// On a real display: a digit typed into the text editor and each kind of editor control, then a
// press of the X server's pointer on another cell, with a validator that refuses the value as it
// stands or puts its own value in. The press is validated once and goes no further: the current
// cell stays, and the editor is open again on the cell's text or the validator's value. A press
// on a third cell, accepted, moves on without a validation: the editor held that text unchanged.
// Then every other way a user leaves a refused edit: a press on a cell that may not be edited, on
// a header, on a fixed column, beside the cells, on either scroll bar or on another control; Tab,
// Enter; the wheel over the grid. Each is validated once and stops there in the same way; a
// scroll that took the cell out of view brings it back with its editor. An accepted value is
// stored and every one of these ways out goes on.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The pickers are changed by Up on the part under the caret (a digit typed into a year would
// wait for the rest); the date-and-time picker keeps its edit open while another control has the
// focus.
enum class Picker { None, PutAwayOnExit, KeptOnExit };

struct Kind {
    TEditorType kind;
    const char* name;
    Picker picker;
    // The combo keeps what it was left with in its list.
    bool history = false;
};

const Kind kinds[] = {
    {edNormal, "text", Picker::None},
    {edSpinEdit, "spin", Picker::None},
    {edComboEdit, "combo", Picker::None},
    {edComboEdit, "combo with lookup history", Picker::None, true},
    {edEditBtn, "edit button", Picker::None},
    {edDateEdit, "date", Picker::PutAwayOnExit},
    {edTimeEdit, "time", Picker::PutAwayOnExit},
    {edDateTimeEdit, "date and time", Picker::KeptOnExit},
};
// The text editor, for the ways out that scroll.
const Kind text = {edNormal, "text", Picker::None};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 460, 340});
    check.form->SetCaption("A press away from a refused edit");
    auto* grid = new TExStringGrid(check.form);
    grid->SetParent(check.form);
    grid->SetBounds(10, 10, 390, 220);
    grid->SetColCount(3);
    grid->SetRowCount(30);
    grid->SetDefaultColWidth(120);
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().EditSelectAll = false;
    TEditorType kind = edNormal;
    grid->OnGetEditorType = [&kind](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 1) AEditor = kind;
    };
    auto* other = new TEdit(check.form);
    other->SetParent(check.form);
    other->SetBounds(10, 240, 200, 24);
    grid->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& CanEdit) {
        if (ACol == 2 && ARow == 6) CanEdit = false;
    };
    int validated = 0;
    bool accept = false;
    QString replacement;  // the validator's own value, when set
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool& Valid) {
        ++validated;
        if (!replacement.isEmpty()) Value = replacement;
        Valid = accept;
    };
    XServerPointer& keys = check.pointer;
    const auto typeKey = [&keys](Qt::Key Key) {
        keys.key(Key, true);
        keys.key(Key, false);
    };
    const auto middle = [grid](int Col, int Row) {
        const TRect r = grid->CellRect(Col, Row);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const auto at = [grid] { return QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()); };
    check.report = [&] { std::printf("validated %d times; at %s\n", validated, qPrintable(at())); };

    // The cell's text before the edit, and the validator's own value, for each kind.
    const auto oldText = [](const Kind& k) {
        if (k.kind == edTimeEdit) return TimeToStr(EncodeTime(10, 30, 0, 0));
        return k.picker != Picker::None ? DateToStr(EncodeDate(2024, 3, 4)) : QStringLiteral("4");
    };
    const auto replacementText = [](const Kind& k) {
        if (k.kind == edTimeEdit) return TimeToStr(EncodeTime(14, 45, 0, 0));
        return k.picker != Picker::None ? DateToStr(EncodeDate(2025, 6, 7)) : QStringLiteral("9");
    };
    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(300); };
    script.add("the window shown", [&] { return NativeWindowExposed(*check.form); }, [&, clock] {
        check.clickAt(*grid, middle(2, 5));
        clock->restart();
    });
    const auto change = [&typeKey](const Kind& k) {
        typeKey(k.picker != Picker::None ? Qt::Key_Up : Qt::Key_End);
        if (k.picker == Picker::None) typeKey(Qt::Key_7);
    };
    // F2 opens the editor on the current cell; once it has the keyboard, Change alters its value.
    const auto addOpening = [&](const QString& name, std::function<void()> Change) {
        script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); },
                   [&typeKey] { typeKey(Qt::Key_F2); });
        script.add("the editor opened for " + name,
                   [grid] {
                       const TWinControl* editor = FocusedControl();
                       return grid->EditMode() && editor && editor != grid && robot::hasKeyboard(*editor);
                   },
                   [Change, clock] {
                       Change();
                       clock->restart();
                   });
    };
    for (const Kind& k : kinds) {
        for (const bool replaced : {false, true}) {
            const QString name = QString::fromLatin1(k.name) + (replaced ? " replaced" : " left");
            const QString old = oldText(k);
            const QString shown = replaced ? replacementText(k) : old;
            script.add("ready for " + name, [grid, settled] { return settled() && !grid->EditMode(); }, [=, &kind, &validated, &accept, &replacement] {
                kind = k.kind;
                grid->LookupHistory = k.history;
                validated = 0;
                accept = false;
                replacement = replaced ? shown : QString();
                grid->SetCells(1, 2, old);
                grid->FocusCell(1, 2);
                grid->SetFocus();
            });
            addOpening(name, [change, k] { change(k); });
            script.add("typed into " + name, settled, [&, clock] {
                check.clickAt(*grid, middle(2, 4));
                clock->restart();
            });
            script.add("pressed away from " + name, settled, [&, name, shown, clock] {
                check.expect(name + ": validated once, not " + QString::number(validated), validated == 1);
                check.expect(name + ": the current cell stays, not " + at(), at() == "1,2");
                check.expect(name + ": the cell holds " + grid->Cells(1, 2), grid->Cells(1, 2) == shown);
                const TWinControl* editor = FocusedControl();
                check.expect(name + ": the editor is open again with the keyboard",
                             grid->EditMode() && editor && editor != grid && robot::hasKeyboard(*editor));
                if (const TInplaceEdit* text = grid->InplaceEditor(); kind == edNormal)
                    check.expect(name + ": the text editor shows " + (text ? text->Text() : QString()),
                                 editor == text && text->Text() == shown);
                accept = true;
                // Another cell: the same one so soon would make a double click.
                check.clickAt(*grid, middle(2, 3));
                clock->restart();
            });
            script.add("pressed again away from " + name, settled, [&, name, shown, clock] {
                check.expect(name + ": the unchanged editor is not validated again", validated == 1);
                check.expect(name + ": the press moves on, not to " + at(), at() == "2,3");
                check.expect(name + ": the cell keeps " + grid->Cells(1, 2), grid->Cells(1, 2) == shown);
                if (grid->EditMode()) typeKey(Qt::Key_Escape);
                clock->restart();
            });
        }
    }
    // An accepted value is no refusal: the press moves on with the value stored.
    for (const Kind& k : kinds) {
        const QString name = QString::fromLatin1(k.name) + " accepted";
        const QString old = oldText(k);
        script.add("ready for " + name, [grid, settled] { return settled() && !grid->EditMode(); }, [=, &kind, &validated, &accept, &replacement] {
            kind = k.kind;
            grid->LookupHistory = k.history;
            validated = 0;
            accept = true;
            replacement.clear();
            grid->SetCells(1, 2, old);
            grid->FocusCell(1, 2);
            grid->SetFocus();
        });
        addOpening(name, [change, k] { change(k); });
        script.add("changed in " + name, settled, [&, clock] {
            check.clickAt(*grid, middle(2, 4));
            clock->restart();
        });
        script.add("pressed away from " + name, settled, [&, name, old, clock] {
            check.expect(name + ": validated once, not " + QString::number(validated), validated == 1);
            check.expect(name + ": the press moves on, not to " + at(), at() == "2,4");
            check.expect(name + ": the cell takes the new value, not " + grid->Cells(1, 2),
                         !grid->Cells(1, 2).isEmpty() && grid->Cells(1, 2) != old);
            if (grid->EditMode()) typeKey(Qt::Key_Escape);
            clock->restart();
        });
    }
    struct Way {
        const char* name;
        std::function<void()> act;
        struct Setting {
            // Tried also on the picker that keeps its edit while another control has the focus.
            bool keptPicker = true;
            // The last column made wide enough for a horizontal bar.
            bool wide = false;
            // The view moves: the text editor is tried too.
            bool scrolls = false;
            bool cellStaysInView = false;
        } setting = {};
    };
    const std::vector<Way> ways = {
        {"a press on a read-only cell", [&] { check.clickAt(*grid, middle(2, 6)); }},
        {"a press on a header", [&] { check.clickAt(*grid, middle(2, 0)); }},
        {"a press on a fixed column", [&] { check.clickAt(*grid, middle(0, 4)); }},
        {"a press beside the cells", [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() - 20, 60}); }},
        {"a press on the strip beside the cells", [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() - 3, 60}); }},
        {"a press on the vertical bar's down arrow",
         [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() + 5, grid->ClientHeight() - 5}); },
         {.scrolls = true, .cellStaysInView = true}},
        {"a press on the vertical bar's trough",
         [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() + 5, grid->ClientHeight() - 40}); }, {.scrolls = true}},
        {"a press on the horizontal bar's right arrow",
         [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() - 5, grid->ClientHeight() + 5}); },
         {.wide = true, .scrolls = true}},
        {"a press on the horizontal bar's trough",
         [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() - 60, grid->ClientHeight() + 5}); },
         {.wide = true, .scrolls = true}},
        {"a drag of the vertical bar's thumb",
         [&] {
             const int x = grid->ClientWidth() + 5;
             keys.moveTo(NativeScreenPoint(*grid, TPoint{x, 20}));
             keys.press();
             keys.moveTo(NativeScreenPoint(*grid, TPoint{x, 120}));
             keys.release();
         },
         {.scrolls = true}},
        {"a press on the corner between the bars",
         [&] { check.clickAt(*grid, TPoint{grid->ClientWidth() + 5, grid->ClientHeight() + 5}); }, {.wide = true}},
        {"Tab", [&] { typeKey(Qt::Key_Tab); }},
        {"Enter", [&] { typeKey(Qt::Key_Return); }},
        {"the wheel",
         [&] {
             keys.moveTo(NativeScreenPoint(*grid, middle(2, 4)));
             keys.press(5);
             keys.release(5);
         }},
        {"a press on another control", [&] { check.clickAt(*other, TPoint{20, 10}); }, {.keptPicker = false}},
    };
    std::vector<Kind> allKinds(std::begin(kinds), std::end(kinds));
    allKinds.push_back(text);
    for (const Kind& k : allKinds) {
        for (const Way& w : ways) {
            for (const bool accepted : {false, true}) {
                if (k.picker == Picker::KeptOnExit && !w.setting.keptPicker) continue;
                if (k.kind == edNormal && !w.setting.scrolls) continue;
                const QString name =
                    QString::fromLatin1(k.name) + (accepted ? " accepted and left by " : " left by ") + w.name;
                const QString old = oldText(k);
                script.add("ready for " + name, [grid, settled] { return settled() && !grid->EditMode(); },
                           [=, &kind, &validated, &accept, &replacement] {
                               kind = k.kind;
                               grid->LookupHistory = k.history;
                               validated = 0;
                               accept = accepted;
                               replacement.clear();
                               grid->SetColWidths(2, w.setting.wide ? 300 : 120);
                               grid->SetTopRow(1);
                               grid->SetLeftCol(1);
                               grid->SetCells(1, 2, old);
                               grid->FocusCell(1, 2);
                               grid->SetFocus();
                           });
                addOpening(name, [change, k] { change(k); });
                script.add("changed in " + name, settled, [w, clock] {
                    w.act();
                    clock->restart();
                });
                // The text editor follows its cell while the cell stays in view: its edit goes on.
                const bool goesOn = k.kind == edNormal && w.setting.cellStaysInView;
                script.add("done " + name, settled, [&, name, old, goesOn, accepted, clock] {
                    const TWinControl* editor = FocusedControl();
                    check.expect(name + ": validated " + QString::number(validated) + " times", validated == (goesOn ? 0 : 1));
                    if (accepted) {
                        // The way out goes on: the value is stored and its edit is over.
                        if (!goesOn) {
                            check.expect(name + ": the cell takes the new value, not " + grid->Cells(1, 2),
                                         !grid->Cells(1, 2).isEmpty() && grid->Cells(1, 2) != old);
                            check.expect(name + ": the edit is over", !(grid->EditMode() && at() == "1,2"));
                        }
                        if (grid->EditMode()) typeKey(Qt::Key_Escape);
                        clock->restart();
                        return;
                    }
                    check.expect(name + ": the current cell stays, not " + at(), at() == "1,2");
                    if (!goesOn)
                        check.expect(name + ": the cell keeps " + old + ", not " + grid->Cells(1, 2), grid->Cells(1, 2) == old);
                    check.expect(name + ": the editor is open again with the keyboard",
                                 grid->EditMode() && editor && editor != grid && robot::hasKeyboard(*editor));
                    typeKey(Qt::Key_Escape);
                    clock->restart();
                });
            }
        }
    }
    return check.run(600000, "a press away from a refused edit keeps the cell and reopens the editor on its text");
}
