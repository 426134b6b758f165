// On a real display: the keys a user presses on a grid and the hint the pointer rests for.
// Space and then Enter on a cell that holds a button press it; a key typed on a text cell opens
// its editor and Escape closes it with the text kept, each heard once; Ctrl+F moves the keyboard
// to the search panel's edit, so that what is typed next goes there and not into the cell; the
// pointer resting on a cell with a comment shows the comment as the hint at the cell's top-right
// corner. Keys are queued to the toolkit as the window system delivers them; the pointer is the
// X server's own, moved through its test extension.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <cstdlib>

namespace {

const QString Comment = QStringLiteral("Checked by hand");

bool near(TPoint a, TPoint b) { return std::abs(a.X - b.X) <= 2 && std::abs(a.Y - b.Y) <= 2; }

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 420});
    XServerPointer& pointer = check.pointer;
    check.form->SetCaption("Keys and hints");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 320),
                              {.Cols = 5, .Rows = 8, .ColWidth = 80, .RowHeight = 24});
    const TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    grid->SetOptions(grid->Options() | goEditing);
    grid->AddButton(1, 1, 60, 20, "Go", haCenter, vaCenter);
    grid->SetCells(2, 1, "kept");
    grid->AddComment(3, 3, Comment);
    grid->SearchFooter().SetVisible(true);
    grid->ShowHint = true;
    int clicks = 0;
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) {
        if (ACol == 1 && ARow == 1) ++clicks;
    };
    QStringList heard;
    grid->OnKeyPress = [&](TObject*, QChar& Key) { heard << (Key == QChar(0x1B) ? QStringLiteral("Esc") : QString(Key)); };

    TRetEdit* search = nullptr;
    TPoint corner;
    StepRunner& script = check.script;
    const auto cellCenter = [&](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const auto on = [&](int ACol, int ARow) { return robot::hasKeyboard(*grid) && grid->Col() == ACol && grid->Row() == ARow; };
    check.whenShown([&] {
        const TPoint at = cellCenter(2, 1);
        robot::click(*grid, at.X, at.Y);
    });
    script.add("the grid has the keyboard on the cell beside the button", [&] { return on(2, 1); },
               [] { robot::pressKey(Qt::Key_Left); });
    script.add("the current cell on the button", [&] { return on(1, 1); }, [] { robot::pressKey(Qt::Key_Space); });
    script.add("Space pressed the cell's button", [&] { return clicks == 1; }, [] { robot::pressKey(Qt::Key_Return); });
    script.add("Enter pressed it again", [&] { return clicks == 2; }, [] { robot::pressKey(Qt::Key_Right); });
    script.add("the current cell on a text cell", [&] { return on(2, 1); }, [&] {
        heard.clear();
        robot::typeText("x");
    });
    script.add("the typed key opened the editor, heard once",
               [&] { return grid->EditMode() && heard == QStringList{"x"}; }, [] { robot::pressKey(Qt::Key_Escape); });
    script.add("Escape closed it, the text kept, heard once",
               [&] {
                   return !grid->EditMode() && robot::hasKeyboard(*grid) && grid->Cells(2, 1) == "kept" &&
                          heard == QStringList({"x", "Esc"});
               },
               [] { robot::pressKey(Qt::Key_F, Qt::ControlModifier); });
    script.add("Ctrl+F gave the keyboard to the search edit",
               [&] {
                   search = grid->SearchPanel() ? grid->SearchPanel()->EditControl() : nullptr;
                   return search && robot::hasKeyboard(*search);
               },
               [] { robot::typeText("ab"); });
    script.add("the typed text went into the search edit", [&] { return search->Text() == "ab"; },
               [&] {
                   const TRect r = grid->CellRect(3, 3);
                   corner = NativeScreenPoint(*grid, {r.Right, r.Top});
                   pointer.moveTo(NativeScreenMiddle(*grid, r));
               });
    script.add("the comment shown as the cell's hint",
               [&] { return state.FCellHintWnd && state.FCellHintWnd->Showing(); }, [&] {
                   THintWindow& hint = *state.FCellHintWnd;
                   const TPoint at = NativeScreenPoint(hint, {0, 0});
                   if (clicks != 2) check.faults << QStringLiteral("the button was pressed %1 times").arg(clicks);
                   if (grid->Cells(2, 1) != "kept" || grid->EditMode()) check.faults << "the text cell changed or its editor opened";
                   if (hint.Caption() != Comment) check.faults << "the hint is not the comment";
                   if (!near(at, corner)) check.faults << "the hint is not at the cell's top-right corner";
                   std::printf("button presses %d; cell (2,1) \"%s\"; hint \"%s\" at %d,%d, the cell's top-right corner at %d,%d\n",
                               clicks, qPrintable(grid->Cells(2, 1)), qPrintable(hint.Caption()), at.X, at.Y, corner.X,
                               corner.Y);
               });
    check.report = [&] { std::printf("button presses %d\n", clicks); };
    return check.run(20000, "the keys pressed the button and moved to the search, and the comment showed at its cell");
}
