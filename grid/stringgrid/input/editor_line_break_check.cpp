// On a real display: Enter and Ctrl+Enter that break a line in the grid's text editor break it
// once, in the text, and leave the editor open. With LineFeedOnEnter Enter is the line break;
// with AllowCtrlEnter in a multi-line grid Ctrl+Enter is. The keys are the X server's own, so
// the text the toolkit gives them is the one a user's keyboard gives.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 360});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Line breaks in the editor");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 460, 300),
                              {.Cols = 4, .Rows = 5, .ColWidth = 100, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().LineFeedOnEnter = true;
    grid->SetCells(1, 1, "ab");

    const auto tap = [&](Qt::Key key) {
        keys.key(key, true);
        keys.key(key, false);
    };
    const auto editing = [&](const QString& text) {
        const TExInplaceEdit* edit = grid->NormalEdit();
        return edit && edit->Visible() && robot::hasKeyboard(*edit) && edit->Text() == text && grid->Row() == 1;
    };
    StepRunner& script = check.script;
    check.whenShown([&] {
        const TRect r = grid->CellRect(1, 1);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    script.add("the cell current", [&] { return grid->Col() == 1 && grid->Row() == 1; },
               [&] {
                   // The click may have opened the editor already.
                   if (!grid->NormalEdit() || !grid->NormalEdit()->Visible()) tap(Qt::Key_F2);
               });
    script.add("the editor open on the cell's text", [&] { return editing("ab"); },
               [&] {
                   // The break goes after the text, not over a selection of it.
                   tap(Qt::Key_End);
                   tap(Qt::Key_Return);
               });
    script.add("Enter with LineFeedOnEnter broke the line once", [&] { return editing("ab\r\n"); },
               [&] {
                   grid->Navigation().LineFeedOnEnter = false;
                   grid->Navigation().AllowCtrlEnter = true;
                   grid->Multilinecells = true;
                   keys.key(Qt::Key_Control, true);
                   tap(Qt::Key_Return);
                   keys.key(Qt::Key_Control, false);
               });
    script.add("Ctrl+Enter with AllowCtrlEnter broke it once more", [&] { return editing("ab\r\n\r\n"); }, [] {});
    check.report = [&] {
        const TExInplaceEdit* edit = grid->NormalEdit();
        std::printf("editor %s, text \"%s\", current cell %d,%d\n", edit && edit->Visible() ? "open" : "closed",
                    edit ? qPrintable(edit->Text().toUtf8().toPercentEncoding()) : "", grid->Col(), grid->Row());
    };
    return check.run(20000, "Enter and Ctrl+Enter each typed one line break and the editor stayed open");
}
