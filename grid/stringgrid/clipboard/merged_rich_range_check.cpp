// On a real display: a merged range whose base holds rich text, selected by the pointer and
// copied by Ctrl+C without the grid's own cell block, comes back by Ctrl+V into one cell as the
// rich text, through the desktop's clipboard; the cells beside the target keep their text.
#include "grid/stringgrid/clipboard/rich_clipboard_check_grid.h"
#include "grid/stringgrid/clipboard/shown_block.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

const QString Rich = QStringLiteral("{\\rtf1 \\b R\\b0}");

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 240});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewRichClipboardCheckGrid(check.form, 7);
    grid->SetCells(1, 1, Rich);
    grid->MergeCells(1, 1, 2, 2);
    for (int r = 4; r < 6; ++r)
        for (int c = 1; c < 3; ++c) grid->SetCells(c, r, "keep");
    // A press on the current cell could open its editor: the press goes to another.
    grid->SetRow(6);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto ctrl = [&pointer](Qt::Key Key) { pointer.keyWith(Qt::Key_Control, Key); };
    const QString expected = Rich + ",keep|keep,keep";

    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(at(1, 1));
        pointer.press();
        pointer.release();
    });
    // The copy grows the selection over the range.
    script.add("the press took the range", [&] { return grid->Col() == 1 && grid->Row() == 1; }, [&] { ctrl(Qt::Key_C); });
    script.add("Ctrl+C put the range on the clipboard", [&] { return !Clipboard().AsText().isEmpty(); }, [&] {
        pointer.moveTo(at(1, 4));
        pointer.press();
        pointer.release();
    });
    script.add("the press took the cell to paste at", [&] { return grid->Col() == 1 && grid->Row() == 4; },
               [&] { ctrl(Qt::Key_V); });
    script.add("Ctrl+V pasted", [&] { return grid->Cells(1, 4) != "keep"; }, [&] {
        if (ShownBlock(*grid, 1, 2, 4, 5) != expected) check.faults << "pasted " + ShownBlock(*grid, 1, 2, 4, 5);
    });
    check.report = [&] { std::printf("pasted: \"%s\"\n", qPrintable(ShownBlock(*grid, 1, 2, 4, 5))); };
    return check.run(60000, "a merged range's rich text came back into one cell through the desktop's clipboard");
}
