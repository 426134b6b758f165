// On a real display: dragging the grid's vertical thumb with the X server's pointer shows the
// row under the thumb in a hint that stands just right of the pointer, and releasing the thumb
// takes it away. Each step waits for what the program reports before the pointer goes on.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/scroll_bar.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned Step_Tick_Ms = 10;
constexpr unsigned Timeout_Ms = 20000;

bool hintShown(TExStringGrid& grid) {
    THTMLHintWindow* hint = grid.ScrollHintWindow();
    return hint && hint->Visible();
}

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    XServerPointer pointer;
    if (!pointer.ok()) {
        std::printf("no display\n");
        return 1;
    }
    auto* form = new TForm(Application);
    Application->MainForm = form;
    form->SetBounds(40, 40, 360, 260);
    auto* grid = new TExStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(10, 10, 330, 220);
    grid->SetRowCount(200);
    grid->ScrollHints = shVertical;
    int thumbMoves = 0;
    grid->OnScrollHint = [&](TObject*, int, QString&) { ++thumbMoves; };
    form->Show();

    TScrollBar* bar = nullptr;
    TPoint grabAt, dragTo;
    StepRunner script(Step_Tick_Ms);
    script.onStep = [](const QString& what) {
        std::printf("- %s\n", qPrintable(what));
        std::fflush(stdout);
    };
    script.add(
        "the window shown with its vertical bar",
        [&] { return NativeWindowExposed(*form) && (bar = grid->ScrollBarControl(SB_VERT)) && bar->Visible(); },
        [&] {
            const TRect thumb = bar->ThumbRect();
            grabAt = NativeScreenPoint(*bar, {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2});
            dragTo = {grabAt.X, grabAt.Y + 60};
            pointer.moveTo(grabAt);
        });
    script.add("the pointer on the thumb", [&] { return pointer.position() == grabAt; }, [&] { pointer.press(); });
    script.add("the thumb grabbed", [&] { return bar->Dragging(); }, [&] { pointer.moveTo(dragTo); });
    script.add("the hint shown while the thumb moves", [&] { return thumbMoves > 0 && hintShown(*grid); }, [] {});

    bool placed = false;
    TPoint hintAt;
    script.add("the hint placed", [] { return true; }, [&] {
        THTMLHintWindow& hint = *grid->ScrollHintWindow();
        hintAt = {hint.Left(), hint.Top()};
        const TPoint at = pointer.position();
        placed = hintAt.X == at.X + 10 && hintAt.Y == at.Y;
        pointer.release();
    });
    script.add("the hint gone with the release", [&] { return !hintShown(*grid); }, [] {});

    script.start(
        Timeout_Ms,
        [&] {
            const TPoint at = pointer.position();
            std::printf("hint at %d,%d; pointer at %d,%d\n", hintAt.X, hintAt.Y, at.X, at.Y);
            std::fflush(stdout);
            form->Close();
        },
        [&](const QString& what) {
            std::printf("not within %u ms: %s\n", Timeout_Ms, qPrintable(what));
            std::fflush(stdout);
            std::_Exit(1);
        });
    Application->Run();
    return placed ? 0 : 1;
}
