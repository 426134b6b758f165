// On a real display: the key that opens a rich-text cell is the editor's first character, typed
// into its native editor as the window system's own keys are. The cell's text opens selected, so
// "q" then "x" on "abc" gives "qx", a capital opens on that capital. The keys are the X server's,
// through the toolkit.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>
#include <cstdio>

namespace {

// One run of the script: the cell's text beforehand, the key that opens the editor, the keys typed
// after it, and the whole text the rich edit must then show; an empty then types nothing more.
struct Case {
    const char* cell;
    const char* first;
    const char* then;
    const char* shown;
};

// Since the cell's text opens selected, "q" replaces "abc" and "x" follows it, giving "qx"; the
// capital "Z" replaces "old" and nothing follows.
const Case cases[] = {{"abc", "q", "x", "qx"}, {"old", "Z", "", "Z"}};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 340});
    TForm* form = check.form;
    form->SetCaption("The key that opens a rich-text cell");
    auto* grid = NewCheckGrid(form, Bounds(10, 10, 440, 240), {.Cols = 4, .Rows = 6, .ColWidth = 100, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edRichEdit; };

    // Empty while the rich edit is missing or hidden, so the length test further down cannot pass
    // before the editor is shown.
    const auto richText = [grid] {
        TExRichEdit* rich = grid->InplaceRichEdit();
        return rich && rich->Visible() ? rich->Text() : QString();
    };
    check.report = [&] { std::printf("the rich edit shows \"%s\"\n", qPrintable(richText())); };
    StepRunner& script = check.script;
    // A click gives the window the keyboard.
    script.add("the window shown", [form] { return NativeWindowExposed(*form); }, [grid] {
        const TRect r = grid->CellRect(3, 4);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    script.add("the click took the cell", [grid] { return grid->Col() == 3 && grid->Row() == 4; }, [] {});
    // Each case writes and types into its own row, starting at 1, so no case opens on another's
    // text; after the loop it is the first row still free, used for Backspace.
    int row = 1;
    for (const Case& c : cases) {
        const QString first = QString::fromLatin1(c.first), then = QString::fromLatin1(c.then);
        const QString shown = QString::fromLatin1(c.shown);
        grid->SetCells(1, row, QString::fromLatin1(c.cell));
        // The condition always holds; the act puts the focus and the current cell on column 1 of
        // this case's row, and the next step waits for the grid to hold the keyboard before
        // typing.
        script.add("ready for " + shown, [] { return true; }, [grid, row] {
            grid->SetFocus();
            grid->SetCol(1);
            grid->SetRow(row);
        });
        script.add("the grid has the keyboard for " + shown, [grid] { return robot::hasKeyboard(*grid); },
                   [first] { robot::typeText(first); });
        // Waits for edit mode with the rich edit shown and holding the keyboard, so the later keys
        // reach the editor rather than the grid.
        script.add("the rich edit opened with " + first,
                   [grid] {
                       return grid->EditMode() && grid->InplaceRichEdit()->Visible() &&
                              robot::hasKeyboard(*grid->InplaceRichEdit());
                   },
                   [then] { robot::typeText(then); });
        // Waits until the text is at least as long as the expected one, then compares it: a lost
        // opening key leaves it different, which is recorded as a fault; Escape then ends the
        // edit.
        script.add("the keys reached the rich edit for " + shown,
                   [richText, shown] { return richText().size() >= shown.size(); }, [&, shown] {
                       std::printf("typed into the rich edit: \"%s\"\n", qPrintable(richText()));
                       if (richText() != shown) check.faults << "the starting key was lost: " + shown;
                       robot::pressKey(Qt::Key_Escape);
                   });
        script.add("Escape closed the rich edit after " + shown, [grid] { return !grid->EditMode(); }, [] {});
        row += 1;
    }
    // With the caret at the end of the text, a Backspace that opens the cell takes its last
    // character.
    script.add("ready for Backspace", [] { return true; }, [grid, row] {
        // With select-all off the cell opens with the caret at the end, so the Backspace that
        // opens "xyz" takes "z" and the typed "q" gives "xyq".
        grid->Navigation().EditSelectAll = false;
        grid->SetCells(1, row, "xyz");
        grid->SetFocus();
        grid->SetCol(1);
        grid->SetRow(row);
    });
    script.add("the grid has the keyboard for Backspace", [grid] { return robot::hasKeyboard(*grid); },
               [] { robot::pressKey(Qt::Key_Backspace); });
    script.add("the rich edit opened with Backspace", [grid] { return grid->EditMode(); },
               [] { robot::typeText("q"); });
    script.add("the keys reached the rich edit after Backspace", [richText] { return richText().endsWith("q"); },
               [&] {
                   std::printf("typed into the rich edit: \"%s\"\n", qPrintable(richText()));
                   if (richText() != "xyq") check.faults << "the starting Backspace was lost";
                   robot::pressKey(Qt::Key_Escape);
               });
    script.add("Escape closed the rich edit after Backspace", [grid] { return !grid->EditMode(); }, [] {});
    return check.run(30000, "the starting keys were typed");
}
