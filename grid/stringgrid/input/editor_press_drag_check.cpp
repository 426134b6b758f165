// On a real display: a press that opens a cell's control editor (a spin edit, a list combo, a
// memo drop-down), then a drag to another cell with the button still held, and the release
// there. The window system keeps sending the held pointer's moves to the grid, where the press
// was: the grid must select nothing, the current cell stays, and the editor stays open over it.
// Once the press opens the editor directly, once the press is on the current cell. The pointer
// and its button are the X server's own.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>
#include <cstdio>

namespace {

struct Case {
    TEditorType kind;
    bool onCurrent;  // the press on the current cell, else on another with direct editing
    const char* name;
};

const Case cases[] = {
    {edSpinEdit, false, "spin edit"},
    {edComboList, false, "list combo"},
    {edMemoDropDown, false, "memo drop-down"},
    {edSpinEdit, true, "spin edit on the current cell"},
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 600, 440});
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;
    form->SetCaption("A press that opens an editor, and a drag");
    auto* grid = NewCheckGrid(form, Bounds(10, 10, 520, 340), {.Cols = 6, .Rows = 10, .ColWidth = 80, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing | goRangeSelect);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 6; ++c) grid->SetCells(c, r, QString::number(r));
    const Case* current = &cases[0];
    grid->OnGetEditorType = [&](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol != 2) return;
        AEditor = current->kind;
        if (AEditor == edComboList) {
            grid->ClearComboString();
            for (int i = 1; i < 10; ++i) grid->AddComboString(QString::number(i));
        }
    };
    // The held pointer's moves and its release as the grid hears them.
    TPoint lastMove{-1, -1};
    bool released = false;
    grid->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
        if (Shift & ssLeft) lastMove = {X, Y};
    };
    grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { released = true; };

    const auto centre = [&](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const auto editorOpen = [&] {
        const TWinControl* editor = grid->EditCtrl();
        return grid->EditMode() && editor && editor->Visible();
    };
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [] {});
    int row = 1;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        script.add("ready for the " + name, [] { return true; }, [&, row] {
            current = &c;
            grid->MouseActions().DirectEdit = !c.onCurrent;
            grid->SetFocus();
            grid->SetCol(c.onCurrent ? 2 : 1);
            grid->SetRow(row);
            lastMove = {-1, -1};
            released = false;
            pointer.moveTo(NativeScreenPoint(*grid, centre(2, row)));
        });
        script.add("the pointer on the cell of the " + name,
                   [&, row] { return pointer.position() == NativeScreenPoint(*grid, centre(2, row)); },
                   [&] { pointer.press(); });
        script.add("the press opened the " + name, editorOpen,
                   [&, row] { pointer.moveTo(NativeScreenPoint(*grid, centre(4, row + 3))); });
        script.add("the grid heard the held pointer over another cell",
                   [&, row] { return lastMove == centre(4, row + 3); }, [&] { pointer.release(); });
        script.add("the release reached the grid", [&] { return released; }, [&, name, row] {
            const TGridRect s = grid->Selection();
            const bool stayed = grid->Col() == 2 && grid->Row() == row && s.Left == 2 && s.Right == 2 && s.Top == row &&
                                s.Bottom == row;
            std::printf("%s: current cell %d,%d, selection %d,%d-%d,%d, editor %s\n", qPrintable(name), grid->Col(),
                        grid->Row(), s.Left, s.Top, s.Right, s.Bottom, editorOpen() ? "open" : "closed");
            std::fflush(stdout);
            if (!stayed || !editorOpen()) check.faults << "the drag moved the cell or closed the editor: " + name;
            robot::pressKey(Qt::Key_Escape);
        });
        script.add("Escape closed the " + name, [&] { return !grid->EditMode(); }, [] {});
        row += 1;
    }

    return check.run(30000, "a drag after a press that opened an editor moved nothing");
}
