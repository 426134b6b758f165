// On a real display, with the program's own window: the user types "2.5" into the IEC 61850
// variables' Molt. Factor cell as fast as the keys can come (all of them waiting before the
// first has opened the editor), picks a Type with a typed letter and a Conversion with a wheel
// notch over the open list and Enter, and presses OK. The saved row holds exactly that.
#include "config/server/variables_walk.h"
#include "platform/controls/application.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/testkit/step_runner.h"

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;

bool onCell(int Col) { return grid().Row() == 1 && grid().RealCol() == Col; }
bool okClicked = false;

// Clicks the cell until its list editor has the keyboard.
void openList(StepRunner& steps, int Col) {
    steps.addRepeated("the list editor of column " + QString::number(Col), [] { return true; }, [Col] {
        if (listOpen() && onCell(Col)) return true;
        if (inputDue()) clickCell(Col);
        return false;
    });
}

// Waits until no editor is open, then checks the cell.
void expectCell(StepRunner& steps, int Col, const QString& Text) {
    steps.add("the editor closed on column " + QString::number(Col), [] { return !grid().EditMode(); }, [Col, Text] {
        const QString held = grid().GetCellEx(Col, 1);
        if (held != Text) fault(QStringLiteral("column %1 holds \"%2\", not \"%3\"").arg(Col).arg(held, Text));
    });
}

void plan(StepRunner& steps) {
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    steps.addRepeated("the Molt. Factor cell", [] { return true; }, [] {
        if (onCell(icFactor) && robot::hasKeyboard(grid())) return true;
        if (inputDue()) clickCell(icFactor);
        return false;
    });
    steps.add("2.5 typed at once", [] { return inputDue(); }, [] {
        robot::typeText(QStringLiteral("2.5"));
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icFactor, QStringLiteral("2.5"));

    openList(steps, icType);
    steps.add("a typed letter", [] { return inputDue(); }, [] {
        robot::typeText(QStringLiteral("f"));
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icType, QStringLiteral("Float"));

    openList(steps, icConversion);
    steps.add("the list dropped", [] { return inputDue(); }, [] { robot::pressKey(Qt::Key_Down, Qt::AltModifier); });
    steps.add("a wheel notch over the list's last item, Enter", [] { return list().DroppedDown() && inputDue(); }, [] {
        TComboDropList& drop = *list().DropList();
        const TRect r = drop.ItemRect(list().Count() - 1);
        robot::wheel(drop, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, -1);
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icConversion, QStringLiteral("Float to Int"));

    steps.addRepeated("OK", [] { return true; }, [] {
        if (!robot::messageBoxText().isEmpty()) {
            fault(QStringLiteral("OK refused: ") + robot::messageBoxText());
            robot::clickMessageBoxButton(mbOK);
            robot::clickCenter(*window().Btn_Cancel);
            return true;
        }
        if (!okClicked && inputDue()) {
            robot::clickCenter(*window().Btn_OK);
            okClicked = true;
        }
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    TempFolder folder;
    Reset_Program_State();
    Load_Default_Texts();
    Project_Path = folder.path();
    Set_Project_Files();
    const QString file = writeFile(folder, {"Y", "Temp", "", "4", "N", "10", "", "", "", "N", "N", "Boiler"});
    Application->CreateForm(FIEC61850_Variables);

    StepRunner steps;
    plan(steps);
    robot::startWalk(steps, Walk_Timeout_Ms);
    const TModalResult result = window().ShowModal();

    if (result != mrOk) fault(QStringLiteral("the window was not closed by OK"));
    const QByteArray saved = readFileBytes(file);
    for (const char* attribute : {"Type=\"Float\"", "Conversion=\"Float to Int\"", "MultiplicationFactor=\"2.5\""})
        if (!saved.contains(attribute)) fault(QStringLiteral("the file lacks %1: %2").arg(attribute, QString(saved)));
    Application->MainForm = nullptr;
    Application->Run();
    std::printf("%s\n", faults().isEmpty() ? "the keys, letter and wheel landed in their cells" : "the walk failed");
    std::fflush(stdout);
    return faults().isEmpty() ? 0 : 1;
}
