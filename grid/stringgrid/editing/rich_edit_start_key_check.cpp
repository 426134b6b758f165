// On a real display: the key that opens a rich-text cell is the editor's first character, typed
// into its native editor as the window system's own keys are. "q" then "x" gives "qx", a
// capital opens on that capital. The keys are the X server's, through the toolkit.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned Step_Tick_Ms = 10;
constexpr unsigned Timeout_Ms = 30000;

struct Case {
    const char* first;
    const char* then;
    const char* shown;
};

const Case cases[] = {{"q", "x", "qx"}, {"Z", "", "Z"}};

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    auto* form = new TForm(Application);
    Application->MainForm = form;
    form->SetBounds(40, 40, 480, 300);
    form->SetCaption("The key that opens a rich-text cell");
    auto* grid = new TExStringGrid(form);
    grid->SetParent(form);
    grid->SetBounds(10, 10, 440, 240);
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(100);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edRichEdit; };
    form->Show();

    const auto richText = [&] {
        TExRichEdit* rich = grid->InplaceRichEdit();
        return rich && rich->Visible() ? rich->Text() : QString();
    };
    QString faults;
    StepRunner script(Step_Tick_Ms);
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [] {});
    int row = 1;
    for (const Case& c : cases) {
        const QString first = QString::fromLatin1(c.first), then = QString::fromLatin1(c.then);
        const QString shown = QString::fromLatin1(c.shown);
        script.add("ready for " + shown, [] { return true; }, [&, row, first] {
            grid->SetFocus();
            grid->SetCol(1);
            grid->SetRow(row);
        });
        script.add("the grid has the keyboard for " + shown, [&] { return robot::hasKeyboard(*grid); },
                   [first] { robot::typeText(first); });
        script.add("the rich edit opened with " + first,
                   [&] { return grid->EditMode() && grid->InplaceRichEdit()->Visible() &&
                                robot::hasKeyboard(*grid->InplaceRichEdit()); },
                   [then] { robot::typeText(then); });
        script.add("the rich edit shows " + shown, [&, shown] { return richText() == shown; }, [] {});
        script.add("the keys settled for " + shown, [] { return true; }, [&, shown] {
            std::printf("typed into the rich edit: \"%s\"\n", qPrintable(richText()));
            std::fflush(stdout);
            if (richText() != shown) faults += shown + "; ";
            robot::pressKey(Qt::Key_Escape);
        });
        script.add("Escape closed the rich edit after " + shown, [&] { return !grid->EditMode(); }, [] {});
        row += 1;
    }

    bool passed = false;
    script.start(
        Timeout_Ms,
        [&] {
            passed = faults.isEmpty();
            if (!passed) std::printf("the starting key was lost: %s\n", qPrintable(faults));
            std::fflush(stdout);
            form->Close();
        },
        [&](const QString& what) {
            std::printf("not within %u ms: %s (rich edit \"%s\"; %s)\n", Timeout_Ms, qPrintable(what),
                        qPrintable(richText()), qPrintable(robot::describeScreen()));
            std::fflush(stdout);
            std::_Exit(1);
        });
    Application->Run();
    return passed ? 0 : 1;
}
