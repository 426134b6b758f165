// On a real display: a merged range whose base column is hidden, selected by the pointer, copied
// by Ctrl+C as the grid's own cell block and pasted by Ctrl+V on another row, lands as the range
// it shows; one copied value pasted by Ctrl+V over a selection across the hidden column fills
// each shown cell; Ctrl+X over the range empties all it shows; Ctrl+C over rows picked one by one
// copies their shown cells. The hidden column keeps its cells outside the range.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

// The stored column hidden between the shown columns 1 and 2; the range's base.
constexpr int HiddenCol = 2;

// Shown columns 1 to 4 of a row as shown, by ",".
QString row(TExStringGrid& Grid, int ARow) {
    QStringList cells;
    for (int c = 1; c <= 4; ++c) cells << Grid.GetCellEx(Grid.RealColIndex(c), ARow);
    return cells.join(',');
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 460, 260});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 420, 200), {.Cols = 6, .Rows = 7, .ColWidth = 64, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    TNavigation& nav = grid->Navigation();
    nav.AllowClipboardShortCuts = nav.AllowSmartClipboard = nav.AllowFmtClipboard = true;
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 6; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    // Stored columns 2 to 4 of row 1 merged while column 2 is hidden: shown columns 2 and 3, the
    // base out of view.
    grid->HideColumn(HiddenCol);
    grid->MergeCells(HiddenCol, 1, 3, 1);
    grid->SetCells(HiddenCol, 1, "big");
    grid->SetRow(6);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto ctrl = [&pointer](Qt::Key Key) { pointer.keyWith(Qt::Key_Control, Key); };
    const auto select = [&](int FromCol, int FromRow, int ToCol, int ToRow) {
        pointer.moveTo(at(FromCol, FromRow));
        pointer.press();
        pointer.moveTo(at(ToCol, ToRow));
        pointer.release();
    };
    StepRunner& script = check.script;
    check.whenShown([&] { select(2, 1, 2, 1); });
    script.add("the press took the range", [&] { return grid->Row() == 1; }, [&] {
        if (row(*grid, 1) != "1:1,big,big,5:1") check.faults << "the range shows " + row(*grid, 1);
        ctrl(Qt::Key_C);
    });
    script.add("Ctrl+C copied the range", [&] { return !Clipboard().AsText().isEmpty(); }, [&] {
        std::printf("copied \"%s\"\n", qPrintable(Clipboard().AsText()));
        select(2, 4, 2, 4);
    });
    script.add("the press took row 4", [&] { return grid->Row() == 4; }, [&] { ctrl(Qt::Key_V); });
    script.add("Ctrl+V pasted the range", [&] { return row(*grid, 4) != "1:4,3:4,4:4,5:4"; }, [&] {
        std::printf("row 4: %s merged %d\n", qPrintable(row(*grid, 4)), grid->IsMergedCell(grid->RealColIndex(3), 4));
        if (row(*grid, 4) != "1:4,big,big,5:4") check.faults << "the range landed as " + row(*grid, 4);
        nav.AllowFmtClipboard = false;
        select(4, 5, 4, 5);
    });
    script.add("the press took row 5", [&] { return grid->Row() == 5; }, [&] { ctrl(Qt::Key_C); });
    script.add("Ctrl+C copied one value", [&] { return Clipboard().AsText() == "5:5"; }, [&] { select(1, 5, 3, 6); });
    script.add("the selection crosses the hidden column", [&] { return grid->Selection().Right == 3 && grid->Selection().Bottom == 6; },
               [&] { ctrl(Qt::Key_V); });
    script.add("Ctrl+V filled the selection", [&] { return row(*grid, 6).startsWith("5:5"); }, [&] {
        std::printf("rows 5, 6: %s | %s\n", qPrintable(row(*grid, 5)), qPrintable(row(*grid, 6)));
        if (row(*grid, 5) != "5:5,5:5,5:5,5:5" || row(*grid, 6) != "5:5,5:5,5:5,5:6") check.faults << "the fill left " + row(*grid, 5) + " | " + row(*grid, 6);
        nav.AllowFmtClipboard = true;
        select(2, 1, 2, 1);
    });
    script.add("the press took the range again", [&] { return grid->Row() == 1; }, [&] { ctrl(Qt::Key_X); });
    script.add("Ctrl+X emptied the range", [&] { return row(*grid, 1) != "1:1,big,big,5:1"; }, [&] {
        std::printf("row 1: %s\n", qPrintable(row(*grid, 1)));
        if (row(*grid, 1) != "1:1,,,5:1") check.faults << "the cut left " + row(*grid, 1);
        // Rows 2 and 3 picked one by one: Ctrl+C copies their shown cells.
        nav.AllowFmtClipboard = false;
        grid->MouseActions().SetDisjunctRowSelect(true);
        grid->SelectRows(2, 1);
        grid->SelectRows(3, 1);
        Clipboard().SetContent(QString(), {});
        ctrl(Qt::Key_C);
    });
    script.add("Ctrl+C copied the picked rows", [&] { return !Clipboard().AsText().isEmpty(); }, [&] {
        const QString text = Clipboard().AsText();
        std::printf("picked rows copied \"%s\"\n", qPrintable(QString(text).replace('\t', "\\t").replace("\r\n", "\\r\\n")));
        if (text != "1:2\t3:2\t4:2\t5:2\r\n1:3\t3:3\t4:3\t5:3\r\n") check.faults << "the picked rows copied as " + text;
        grid->UnHideColumnsAll();
        for (int r = 2; r < 7; ++r)
            if (grid->Cells(HiddenCol, r) != QStringLiteral("2:%1").arg(r)) check.faults << "the hidden column changed on row " + QString::number(r);
    });
    return check.run(60000, "the range and the value went through the desktop's clipboard by keys");
}
