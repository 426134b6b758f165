// On a real display: the glowing frame around the cell of an open editor is a light-blue glow
// seen through, blended over the grid beneath it (the fixed row above the cell, the white cell
// below), not its premultiplied colours over black. Where the frame reaches past the window (the
// first column of a grid at the window's edge) it keeps its colour while the window moves,
// rather than blending over its own pixels again with each move.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>
#include <cmath>
#include <cstdio>

namespace {

class TFramedGrid : public TExStringGrid {
public:
    using TExStringGrid::Private;
    using TExStringGrid::TExStringGrid;
};

constexpr double FrameOpacity = 230 / 255.0;

// A point of the ring, in grid and in frame window coordinates, and what the screen showed there
// before the frame.
struct Sample {
    const char* where;
    TPoint grid;
    TPoint window;
    TColor under = clNone;
};

QString rgb(TColor c) { return QString("(%1,%2,%3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c)); }

// Within what the display's rounding and the blur's edges leave.
bool near(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 6 && std::abs(GetGValue(a) - GetGValue(b)) <= 6 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 6;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    TForm* form = check.form;
    form->SetCaption("The focus frame's glow");
    auto* grid = PlaceOn<TFramedGrid>(form, Bounds(0, 10, 380, 200));
    grid->SetFixedCols(0);
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(80);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() | goEditing);
    grid->FocusHelper().Enabled = true;

    // The ring's outer half, at the middle of the cell's top side (over the fixed row) and of its
    // bottom side (over the cell below).
    const TRect cell = grid->CellRect(2, 1);
    const int W = cell.Width() + 9, H = cell.Height() + 9;
    Sample samples[] = {{"above the cell", {cell.Left - 4 + W / 2, cell.Top - 1}, {W / 2, 3}},
                        {"below the cell", {cell.Left - 4 + W / 2, cell.Bottom + 1}, {W / 2, H - 4}}};
    // The ring's outer pixel left of the first column lies past the window's left edge.
    const TRect first = grid->CellRect(0, 1);
    const TPoint pastEdge{first.Left - 3, (first.Top + first.Bottom) / 2};
    TColor firstShown = clNone;
    int moves = 0;

    StepClock clock;
    StepRunner& script = check.script;
    script.add(
        "the window shown", [&] { return NativeWindowExposed(*form) && clock.after(300); },
        [&] {
            robot::click(*grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
            clock.restart();
        });
    script.add(
        "the cell taken", [&] { return grid->Col() == 2 && grid->Row() == 1 && clock.after(500); },
        [&] {
            for (Sample& s : samples) s.under = robot::screenColor(*grid, s.grid);
            robot::pressKey(Qt::Key_F2);
            clock.restart();
        });
    script.add(
        "the editor open and framed",
        [&] { return grid->EditMode() && grid->Private().FFocusWindow->Visible() && clock.after(800); },
        [&] {
            TBitmap frame;
            frame.Assign(grid->Private().FFocusWindow->Content());
            for (const Sample& s : samples) {
                const uint8_t* px = frame.ScanLine(s.window.Y) + 4 * s.window.X;  // premultiplied B, G, R, A
                const double keep = 1 - px[3] / 255.0 * FrameOpacity;
                const auto blended = [&](int channel, int under) {
                    return int(std::lround(px[channel] * FrameOpacity + under * keep));
                };
                const TColor expected =
                    RGB(blended(2, GetRValue(s.under)), blended(1, GetGValue(s.under)), blended(0, GetBValue(s.under)));
                const TColor shown = robot::screenColor(*grid, s.grid);
                std::printf("%s: under %s, glow alpha %d, expected %s, shown %s\n", s.where, qPrintable(rgb(s.under)),
                            px[3], qPrintable(rgb(expected)), qPrintable(rgb(shown)));
                if (!near(shown, expected))
                    check.faults << QString("%1 the frame shows %2, not the glow over the grid %3")
                                        .arg(s.where, rgb(shown), rgb(expected));
                if (px[3] < 64) check.faults << QString("%1 the frame has no glow (alpha %2)").arg(s.where).arg(px[3]);
                // Blue over whatever it lies on.
                if (GetBValue(shown) < GetRValue(shown) + 30)
                    check.faults << QString("%1 the glow is no blue: %2").arg(s.where, rgb(shown));
            }
            robot::pressKey(Qt::Key_Escape);
        });
    script.add(
        "the editor closed", [&] { return !grid->EditMode() && clock.after(300); },
        [&] {
            robot::click(*grid, (first.Left + first.Right) / 2, (first.Top + first.Bottom) / 2);
            clock.restart();
        });
    script.add(
        "the first column taken", [&] { return grid->Col() == 0 && grid->Row() == 1 && clock.after(500); },
        [&] {
            robot::pressKey(Qt::Key_F2);
            clock.restart();
        });
    script.add(
        "its editor open and framed",
        [&] { return grid->EditMode() && grid->Private().FFocusWindow->Visible() && clock.after(800); },
        [&] {
            firstShown = robot::screenColor(*grid, pastEdge);
            if (GetBValue(firstShown) < GetRValue(firstShown) + 20)
                check.faults << QString("past the window's edge the frame shows no glow: %1").arg(rgb(firstShown));
            form->SetBounds(form->Left() + 30, form->Top() + 20, form->Width(), form->Height());
            clock.restart();
        });
    for (int k = 1; k <= 3; ++k)
        script.add(
            "the window moved", [&] { return clock.after(600); },
            [&] {
                ++moves;
                const TColor shown = robot::screenColor(*grid, pastEdge);
                std::printf("past the edge after move %d: %s, first %s\n", moves, qPrintable(rgb(shown)),
                            qPrintable(rgb(firstShown)));
                if (!near(shown, firstShown))
                    check.faults << QString("past the window's edge the frame turned from %1 to %2 after move %3")
                                        .arg(rgb(firstShown), rgb(shown))
                                        .arg(moves);
                form->SetBounds(form->Left() + 30, form->Top() + 20, form->Width(), form->Height());
                clock.restart();
            });
    script.add(
        "moved for the last time", [&] { return clock.after(600); }, [] { robot::pressKey(Qt::Key_Escape); });
    script.add(
        "its editor closed", [&] { return !grid->EditMode(); }, [] {});
    return check.run(30000, "the focus frame glows light blue over the grid");
}
