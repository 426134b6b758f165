// On a real display, the X server's pointer resting on a merged cell and moving within it, across
// a column hidden inside the range or past the range's hidden first column, with a row hidden
// above: the cell's hint, laid over the cell under the pointer, and then its balloon show once and
// stay while the pointer stays in the range, and go when it reaches the next cell, as on the grid
// with nothing hidden. The walk
// "mirrored" runs it on grids shown right to left.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "A", "B", "C", "D", "E"};
enum { B = 2, D = 4, E = 5 };

// Where each grid stores its hidden column (-1: none); those that hide one hide row 1 as well.
struct TPlace {
    const char* Name;
    int Col;
};
const TPlace Places[] = {{"nothing hidden", -1}, {"inside the range", 3}, {"the range's first column", 2}};

struct THovered {
    TPlace place;
    TExStringGrid* grid = nullptr;
    int hintsAsked = 0, balloonsAsked = 0;
    QStringList log;
    // The highlighted row at each note: the hint over the pointer leaves it as it stands.
    QList<int> hoverRows;

    TPoint middle(int ACol, int ARow) const { return NativeScreenMiddle(*grid, grid->CalcCellRect(ACol, ARow)); }
    void note(const QString& What) {
        const THintWindow* balloon = grid->BalloonWindow();
        const THintWindow* hint = TExStringGridPrivate::of(*grid).FCellHintWnd;
        hoverRows << TExStringGridPrivate::of(*grid).hoverRowIdx();
        log << QStringLiteral("%1: hint %5, hints asked %2, balloons asked %3, balloon %4")
                   .arg(What)
                   .arg(hintsAsked)
                   .arg(balloonsAsked)
                   .arg(balloon && balloon->Showing() ? "shown" : "gone")
                   .arg(hint && hint->Showing() ? "shown" : "gone");
    }
};

void makeGrid(TForm* Form, int Top, THovered& H, bool Mirrored) {
    QStringList headers = Headers;
    const int ghost = H.place.Col;
    if (ghost >= 0) headers.insert(ghost, "Ghost");
    const bool rowHidden = ghost >= 0;
    TExStringGrid* grid = H.grid = NewCheckGrid(Form, Bounds(10, Top, 440, 150),
                                                {.Cols = int(headers.size()), .Rows = 5 + (rowHidden ? 1 : 0),
                                                 .ColWidth = 64, .RowHeight = 24});
    for (int r = 0, shown = 0; r < grid->RowCount(); ++r) {
        const bool ghostRow = rowHidden && r == 1;
        for (int c = 0; c < headers.size(); ++c)
            grid->SetCells(c, r, r == 0 ? headers[c] : ghostRow ? "ghost" : headers[c].toLower() + QString::number(shown));
        if (!ghostRow) ++shown;
    }
    // Shown columns B to D of shown row 2 are one cell.
    const int row = rowHidden ? 3 : 2;
    const int first = ghost == 2 ? 2 : headers.indexOf("B"), last = headers.indexOf("D");
    grid->MergeCells(first, row, last - first + 1, 1);
    grid->SetCells(first, row, "merged");
    if (ghost >= 0) {
        grid->HideColumn(ghost);
        grid->HideRow(1);
    }
    if (Mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->ShowHint = true;
    grid->HintShowCells = true;
    grid->HoverRow = true;
    grid->OnGridHint = [&H](TObject*, int, int, QString& Hint) { ++H.hintsAsked; };
    grid->OnCellBalloon = [&H](TObject*, int, int, QString&, QString&, int&) { ++H.balloonsAsked; };
}

}  // namespace

int main(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    // A right-to-left grid is mirrored only where the system reads right to left.
    SetSysLocaleMiddleEastForTests(mirrored);
    DisplayCheck check(argc, argv, {40, 40, 460, 520});
    check.form->SetCaption("Hints and balloons of a merged cell beside hidden parts");
    THovered hovered[3];
    for (int i = 0; i < 3; ++i) {
        hovered[i].place = Places[i];
        makeGrid(check.form, 10 + i * 165, hovered[i], mirrored);
    }
    XServerPointer& pointer = check.pointer;
    check.report = [&] {
        for (THovered& h : hovered) std::printf("%s: %s\n", h.place.Name, qPrintable(h.log.join("; ")));
    };
    check.whenShown();
    // Long enough for the hint pause and for a balloon that went to come again.
    const int rest = int(HintPause) + 400;
    for (THovered& h : hovered) {
        const QString name = QString(h.place.Name) + ": ";
        // The pointer on the merged cell's first part, then its last part past the hidden column,
        // then the next cell, noting what showed after each rest.
        const auto walk = [&, name](const QString& Kind) {
            check.then(name + Kind + ": the pointer on the merged cell's first part", [&, name] { pointer.moveTo(h.middle(B, 2)); }, rest);
            const struct {
                const char* rested;
                int nextCol;
            } moves[] = {{"the first part", D}, {"the last part", E}};
            for (const auto& move : moves)
                check.then(name + Kind + ": on from " + move.rested, [&, name, Kind, move] {
                    h.note(Kind + " on " + move.rested);
                    pointer.moveTo(h.middle(move.nextCol, 2));
                }, rest);
        };
        walk("hint");
        check.then(name + "balloons instead of hints", [&, name] {
            h.note("hint on the next cell");
            h.grid->ShowHint = false;
            h.grid->Balloon().SetEnable(true);
            h.hintsAsked = h.balloonsAsked = 0;
        }, rest);
        walk("balloon");
        check.then(name + "the pointer leaves", [&, name] {
            h.note("balloon on the next cell");
            pointer.moveTo(NativeScreenPoint(*check.form, {450, 510}));
            h.grid->Balloon().SetEnable(false);
        }, rest);
        check.then(name + "the pointer left", [&, name] {
            h.hoverRows << TExStringGridPrivate::of(*h.grid).hoverRowIdx();
            std::printf("%s%s\n", qPrintable(name), qPrintable(h.log.join("; ")));
        }, rest);
    }
    check.then("all hovered", [&] {
        const QStringList& plain = hovered[0].log;
        check.expect("moving within the merged cell kept its hint and balloon, and the next cell got its own",
                     plain == QStringList{"hint on the first part: hint shown, hints asked 1, balloons asked 0, balloon gone",
                                          "hint on the last part: hint shown, hints asked 1, balloons asked 0, balloon gone",
                                          "hint on the next cell: hint shown, hints asked 2, balloons asked 0, balloon gone",
                                          "balloon on the first part: hint gone, hints asked 0, balloons asked 1, balloon shown",
                                          "balloon on the last part: hint gone, hints asked 0, balloons asked 1, balloon shown",
                                          "balloon on the next cell: hint gone, hints asked 0, balloons asked 2, balloon shown"});
        for (int i = 1; i < 3; ++i)
            check.expect(QString(hovered[i].place.Name) + " hovered otherwise than the grid with nothing hidden",
                         hovered[i].log == plain);
        for (const THovered& h : hovered)
            check.expect(QString(h.place.Name) +
                             ": the row under the pointer lost its highlight while a hint or balloon showed, or kept it "
                             "after the pointer left",
                         h.hoverRows == QList<int>{2, 2, 2, 2, 2, 2, -1});
    });
    return check.run(60000, "a merged cell beside hidden parts keeps its hint and balloon while the pointer moves within it");
}
