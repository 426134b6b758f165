// On a real display: a column border dragged with the X server's own pointer. The platform grid
// sizes the column as the pointer moves; the end of the sizing comes once, at the release, with
// the final width, and the other columns are scaled by that width.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned Step_Tick_Ms = 10;
constexpr unsigned Timeout_Ms = 20000;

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
    form->SetBounds(40, 40, 520, 300);
    form->SetCaption("Column sizing");
    auto* grid = new TExStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(10, 10, 480, 240);
    grid->SetColCount(5);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(60);
    grid->SetOptions(grid->Options() | goColSizing);
    grid->MouseActions().AllColumnSize = true;
    QStringList ends;
    grid->OnEndColumnSize = [&](TObject*, int ACol) {
        ends << QStringLiteral("%1 at %2").arg(ACol).arg(grid->ColWidths(ACol));
    };
    form->Show();

    const auto border = [&](int dx) {
        const TRect r = grid->CellRect(2, 0);
        return NativeScreenPoint(*grid, {r.Right + dx, (r.Top + r.Bottom) / 2});
    };
    StepRunner script(Step_Tick_Ms);
    script.onStep = [](const QString& what) {
        std::printf("- %s\n", qPrintable(what));
        std::fflush(stdout);
    };
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { pointer.moveTo(border(0)); });
    script.add("the pointer on the border", [&] { return pointer.position() == border(0); }, [&] { pointer.press(); });
    script.add("the border held", [] { return true; }, [&] { pointer.moveTo(border(15)); });
    // The border stands where the column now ends: 15 more pixels make it 90 wide.
    script.add("the column follows the pointer", [&] { return grid->ColWidths(2) == 75; },
               [&] { pointer.moveTo(border(15)); });
    script.add("the column at 90, no end yet", [&] { return grid->ColWidths(2) == 90 && ends.isEmpty(); },
               [&] { pointer.release(); });
    script.add("the sizing ended", [&] { return !ends.isEmpty(); }, [] {});

    bool passed = false;
    script.start(
        Timeout_Ms,
        [&] {
            passed = ends == QStringList{"2 at 90"} && grid->ColWidths(1) == 90 && grid->ColWidths(3) == 90;
            std::printf("ends: %s; widths %d %d %d\n", qPrintable(ends.join(", ")), grid->ColWidths(1),
                        grid->ColWidths(2), grid->ColWidths(3));
            std::fflush(stdout);
            form->Close();
        },
        [&](const QString& what) {
            std::printf("not within %u ms: %s; ends: %s, width %d\n", Timeout_Ms, qPrintable(what),
                        qPrintable(ends.join(", ")), grid->ColWidths(2));
            std::fflush(stdout);
            std::_Exit(1);
        });
    Application->Run();
    return passed ? 0 : 1;
}
