// On a real display with the X server's own pointer and keys, left to right and mirrored, a grid
// with a column hidden left of the summed one and one hidden inside a merged footer cell: the strip
// stays docked under the cells when hiding takes the horizontal bar away, a click on it names the
// column drawn there, the pointer resting on it brings that column's hint, and moved on to another
// column that one's; what the user types, and what the program writes into the footer row, shows
// in the strip at once, under its own column. Each footer cell shows under the cell above it, with
// the grid's line going on down the strip. Shown over the row the user is on, the footer hands
// the current cell to the last data row.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"


#include <vector>

namespace {

// Stored columns; the two ghosts are hidden.
const QStringList Headers{"Nr", "Ghost", "Name", "Amount", "Note", "Ghost2", "Extra"};
enum Stored { Nr, Ghost, Name, Amount, Note, Ghost2, Extra };
constexpr int DataRows = 4;

// A control as the display shows it, row by row.
struct TStripPicture {
    std::vector<TColor> Colors;
    int Width = 0;
    bool operator==(const TStripPicture&) const = default;
};
TStripPicture onScreen(const TWinControl& control) {
    TStripPicture out;
    out.Colors = robot::screenColors(control, out.Width);
    return out;
}

// The leftmost and rightmost x of the pixels in Colour from row y1 up to y2; -1 when none.
std::pair<int, int> colouredColumns(const TStripPicture& a, int y1, int y2, TColor Colour) {
    int left = -1, right = -1;
    for (int y = std::max(y1, 0); a.Width > 0 && y < std::min(y2, int(a.Colors.size() / size_t(a.Width))); ++y)
        for (int x = 0; x < a.Width; ++x)
            if (a.Colors[size_t(y) * a.Width + x] == Colour) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

// The leftmost and rightmost columns of the pixels that differ between two pictures; -1 when none.
std::pair<int, int> changedColumns(const TStripPicture& a, const TStripPicture& b) {
    int left = -1, right = -1;
    if (a.Width != b.Width || a.Width == 0) return {left, right};
    const size_t rows = std::min(a.Colors.size(), b.Colors.size()) / size_t(a.Width);
    for (int x = 0; x < a.Width; ++x)
        for (size_t y = 0; y < rows; ++y)
            if (a.Colors[y * a.Width + x] != b.Colors[y * a.Width + x]) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 360});
    SetSysLocaleMiddleEastForTests(true);
    TForm* form = check.form;
    form->SetCaption("Footer with hidden columns");
    auto* grid = NewCheckGrid(form, Bounds(10, 10, 580, 300),
                              {.Cols = int(Headers.size()), .Rows = 1 + DataRows + 1, .ColWidth = 100});
    grid->SetOptions(grid->Options() | goEditing);
    for (int c = 0; c < Headers.size(); ++c) {
        grid->SetCells(c, 0, Headers[c]);
        for (int r = 1; r <= DataRows; ++r) grid->SetCells(c, r, c == Amount ? QString::number(r) : Headers[c].left(1) + QString::number(r));
    }
    const int last = grid->RowCount() - 1;
    TFloatingFooter& footer = grid->FloatingFooter();
    footer.SetVisible(true);
    footer.SetShowHint(true);
    footer.SetColumnCalc(Amount, acSUM);
    grid->SetCells(Note, last, "merged");
    grid->MergeCells(Note, last, Extra - Note + 1, 1);
    grid->HideColumn(Ghost2);
    grid->HideColumn(Ghost);
    const auto header = [&](int shownCol) { return shownCol < 0 ? QString("none") : grid->Cells(grid->RealColIndex(shownCol), 0); };
    QStringList clicked;
    grid->OnClickCell = [&](TObject*, int ARow, int ACol) { clicked << QStringLiteral("%1 %2").arg(header(ACol)).arg(ARow); };
    grid->OnGridHint = [&](TObject*, int, int ACol, QString& hint) { hint = "footer " + header(ACol); };

    XServerPointer& pointer = check.pointer;
    const auto after = [&](int ms) { return check.clock.after(ms); };
    bool mirrored = false;
    const auto expect = [&](bool ok, const QString& fault) {
        if (!ok) check.faults << (mirrored ? "mirrored: " : "left to right: ") + fault;
    };
    TFooterPanel& strip = grid->FooterPanel();
    // The strip's x under the middle of a shown column, as the grid draws the column.
    const auto underColumn = [&](int shownCol) {
        const TRect cell = grid->CellRect(shownCol, 0);
        return (cell.Left + cell.Right) / 2 - strip.Left();
    };
    const auto clickStrip = [&](int x) { check.clickAt(strip, {x, strip.Height() / 2}); };
    // The strip's picture before a change, and whether the display caught up with the change.
    TStripPicture before;
    const auto caughtUp = [&](const QString& what) {
        const TStripPicture shown = onScreen(strip);
        strip.Invalidate();
        return [&, shown, what] {
            expect(shown == onScreen(strip), "the strip did not show " + what + " until it was repainted");
        };
    };

    std::function<void()> verdict;
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] {
        // The columns hidden took the horizontal bar away: the strip went down with the cells' bottom.
        expect(strip.Top() + strip.Height() == grid->ClientRect().Bottom,
               QStringLiteral("the strip ends at y %1, the cells at %2").arg(strip.Top() + strip.Height()).arg(grid->ClientRect().Bottom));
        check.clock.restart();
    });
    for (const bool rightToLeft : {false, true}) {
        const QString side = rightToLeft ? "mirrored: " : "";
        script.add(side + "the grid set", [&] { return after(400); }, [&, rightToLeft] {
            mirrored = rightToLeft;
            grid->SetBiDiMode(rightToLeft ? bdRightToLeft : bdLeftToRight);
            grid->SetFocus();
            clicked.clear();
            check.clock.restart();
        });
        // The strip's cells stand under the grid's: Amount after a hidden column, and the merged
        // cell over Note and Extra with one hidden inside, coloured in the strip and in a row
        // above, show their colour inside the grid's, short of it only by the look's white edges.
        script.add(side + "cells coloured", [&] { return after(400); }, [&] {
            for (const int stored : {Amount, Note, Extra}) {
                grid->SetColors(stored, 3, stored == Amount ? clYellow : clAqua);
                grid->SetColors(stored, last, stored == Amount ? clYellow : clAqua);
            }
            check.clock.restart();
        });
        script.add(side + "the strip's cells under the grid's", [&] { return after(600); }, [&] {
            const TStripPicture picture = onScreen(*grid);
            const TRect row = grid->CellRect(0, 3);
            const int stripTop = strip.Top(), stripBottom = strip.Top() + strip.Height();
            for (const TColor colour : {clYellow, clAqua}) {
                const auto above = colouredColumns(picture, row.Top + 3, row.Bottom - 3, colour);
                const auto below = colouredColumns(picture, stripTop + 3, stripBottom - 3, colour);
                expect(above.first >= 0 && below.first >= above.first && below.first <= above.first + 2 &&
                           below.second <= above.second && below.second >= above.second - 2,
                       QStringLiteral("the strip's cell shows at x %1..%2, the grid's cell above at %3..%4")
                           .arg(below.first).arg(below.second).arg(above.first).arg(above.second));
                // The grid's line beside the cell, at its right, mirrored at its left, goes on down
                // the strip.
                const int lineX = mirrored ? above.first - 1 : above.second + 1;
                if (above.first < 1 || lineX >= picture.Width) continue;
                const TColor line = picture.Colors[size_t(stripTop + strip.Height() / 2) * picture.Width + lineX];
                expect(line == TColor(0x808080), QStringLiteral("the strip shows %1 under the grid's line at x %2")
                                                     .arg(line, 6, 16, QLatin1Char('0')).arg(lineX));
            }
        });
        // A click under every shown column names it.
        for (int c = 0; c < 5; ++c)
            script.add(side + QStringLiteral("the strip clicked under column %1").arg(c), [&] { return after(400); },
                       [&, c] { clickStrip(underColumn(c)); });
        script.add(side + "the clicks told", [&] { return after(400); }, [&] {
            const QStringList expected{"Nr 5", "Name 5", "Amount 5", "Note 5", "Extra 5"};
            expect(clicked == expected, "the clicks on the strip named " + clicked.join(", "));
            pointer.moveTo(NativeScreenPoint(strip, {underColumn(2), strip.Height() / 2}));
            check.clock.restart();
        });
        script.add(side + "the hint over Amount", [&] { return (ControlHintWindow() && ControlHintWindow()->Showing()) || after(3000); }, [&] {
            const bool shown = ControlHintWindow() && ControlHintWindow()->Showing();
            expect(shown && ControlHintWindow()->Caption() == "footer Amount",
                   "the hint over Amount reads " + (shown ? ControlHintWindow()->Caption() : QString("nothing")));
            // On to the column beyond the hidden one: the hint goes, and comes again for it.
            pointer.moveTo(NativeScreenPoint(strip, {underColumn(4), strip.Height() / 2}));
            check.clock.restart();
        });
        script.add(side + "the hint over Extra", [&] {
            return (ControlHintWindow() && ControlHintWindow()->Showing() && ControlHintWindow()->Caption() != "footer Amount") || after(3000);
        }, [&] {
            const bool shown = ControlHintWindow() && ControlHintWindow()->Showing();
            expect(shown && ControlHintWindow()->Caption() == "footer Extra",
                   "the hint over Extra reads " + (shown ? ControlHintWindow()->Caption() : QString("nothing")));
            pointer.moveTo(NativeScreenPoint(*form, {300, 340}));
            check.clock.restart();
        });
        script.add(side + "the pointer gone from the strip", [&] { return after(600); }, [&] {
            before = onScreen(strip);
            // Typed into the first Amount cell: the sum grows by 70.
            const TRect cell = grid->CellRect(2, 1);
            pointer.moveTo(NativeScreenMiddle(*grid, cell));
            pointer.press();
            pointer.release();
            check.clock.restart();
        });
        script.add(side + "the Amount cell typed into", [&] { return after(500); }, [&] {
            pointer.type(mirrored ? "80" : "71");
            pointer.key(Qt::Key_Return, true);
            pointer.key(Qt::Key_Return, false);
            check.clock.restart();
        });
        script.add(side + "the new sum", [&] { return after(500); }, [&] {
            expect(grid->Cells(Amount, last) == (mirrored ? "89.00" : "80.00"), "the sum reads " + grid->Cells(Amount, last));
            const TStripPicture now = onScreen(strip);
            const auto [left, right] = changedColumns(before, now);
            const TRect amount = grid->CellRect(2, 0);
            const int from = amount.Left - strip.Left(), to = amount.Right - strip.Left();
            expect(left >= from && right <= to && left >= 0,
                   QStringLiteral("the strip changed at x %1..%2, not under Amount (%3..%4)").arg(left).arg(right).arg(from).arg(to));
            verdict = caughtUp("the new sum");
            check.clock.restart();
        });
        script.add(side + "the sum shown", [&] { return after(400); }, [&] {
            verdict();
            grid->SetCells(Name, last, mirrored ? "label2" : "label");
            check.clock.restart();
        });
        script.add(side + "a label written", [&] { return after(400); }, [&] {
            verdict = caughtUp("the label");
            check.clock.restart();
        });
        script.add(side + "the label shown", [&] { return after(400); }, [&] {
            verdict();
            grid->SetRowFontColor(last, mirrored ? clBlue : clRed);
            check.clock.restart();
        });
        script.add(side + "the footer row coloured", [&] { return after(400); }, [&] {
            verdict = caughtUp("the row's font colour");
            check.clock.restart();
        });
        script.add(side + "the colour shown", [&] { return after(400); }, [&] { verdict(); });
    }
    // The footer shown by the program while the user's cell is on its row: what the user types
    // next goes into the last data row, in sight, and the footer keeps its sum.
    script.add("the footer hidden", [&] { return after(400); }, [&] {
        footer.SetVisible(false);
        const TRect cell = grid->CellRect(2, last);
        pointer.moveTo(NativeScreenMiddle(*grid, cell));
        pointer.press();
        pointer.release();
        check.clock.restart();
    });
    script.add("the footer row's cell clicked", [&] { return after(500); }, [&] {
        expect(grid->Row() == last, QStringLiteral("the click made row %1 current").arg(grid->Row()));
        footer.SetVisible(true);
        pointer.type("5");
        pointer.key(Qt::Key_Return, true);
        pointer.key(Qt::Key_Return, false);
        check.clock.restart();
    });
    script.add("typed with the footer shown", [&] { return after(500); }, [&] {
        expect(grid->Cells(Amount, last - 1) == "5", "the last data row's Amount reads " + grid->Cells(Amount, last - 1));
        expect(grid->Cells(Amount, last) == QString::number(grid->ColumnSum(Amount, -1, -1), 'f', 2),
               "the footer's sum reads " + grid->Cells(Amount, last));
    });
    // An edit still open on that row as the program shows the footer is validated then: a later
    // click elsewhere writes no other cell's text into the footer, which keeps its sum.
    auto pressCell = [&](int ACol, int ARow) {
        const TRect cell = grid->CellRect(ACol, ARow);
        pointer.moveTo(NativeScreenMiddle(*grid, cell));
        pointer.press();
        pointer.release();
        check.clock.restart();
    };
    script.add("the footer hidden again", [&] { return after(400); }, [&] {
        footer.SetVisible(false);
        pressCell(2, last);
    });
    script.add("its row current again", [&] { return after(500); }, [&] {
        pointer.type("7");
        check.clock.restart();
    });
    script.add("typed on the footer's row", [&] { return after(500); }, [&] {
        expect(grid->EditorMode(), "no edit opened on the footer's row");
        footer.SetVisible(true);
        pressCell(2, 1);
    });
    script.add("another cell clicked", [&] { return after(500); }, [&] {
        expect(grid->Cells(Amount, last) == QString::number(grid->ColumnSum(Amount, -1, -1), 'f', 2),
               "the footer's sum reads " + grid->Cells(Amount, last));
    });
    return check.run(90000, "the footer strip with hidden columns answered the pointer and showed every change");
}
