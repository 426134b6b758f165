// On a real display, with the program's own window: the user types a wrong address into the
// network window's address field and, without leaving the field, leaves the window by Esc or by
// the title bar's close button (the walk's argument), and says Yes to throwing the changes away.
// The window goes, and no check of the field speaks up after it, then or at the next opening
// from the main window.
#include "common/state/language.h"
#include "common/buttons/lb_button.h"
#include "common/state/program_state.h"
#include "config/network/modules_def_form.h"
#include "config/network/network_access_form.h"
#include "config/tables/table_frame.h"
#include "platform/controls/application.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/temp_folder.h"
#include "profinet/catalog/catalog_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr unsigned Walk_Timeout_Ms = 30000;
// How long a box that should not come is waited for.
constexpr qint64 Quiet_Ms = 1500;

QStringList faults;

TFPROFINET_Network_Access& window() { return *FPROFINET_Network_Access; }

void fault(const QString& What) {
    faults << What;
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(What));
    std::fflush(stderr);
}

// For a while, a box that opens is a fault, and is answered.
void noBoxFor(StepRunner& steps, const QString& When) {
    auto since = std::make_shared<QElapsedTimer>();
    steps.add(
        "no box " + When,
        [since] {
            if (!since->isValid()) since->start();
            return !robot::messageBoxText().isEmpty() || since->elapsed() > Quiet_Ms;
        },
        [When] {
            const QString box = robot::messageBoxText();
            if (box.isEmpty()) return;
            fault(QStringLiteral("a box %1: \"%2\"").arg(When, box));
            robot::clickMessageBoxButton(mbOK);
        });
}

void openWindow(StepRunner& steps, TForm& Main, TButton& Open, const QString& What) {
    steps.add(What, [&Main] { return robot::idleIn(Main) && robot::inputDue(); }, [&Open] { robot::clickCenter(Open); });
    steps.add(
        "the network window",
        [] { return robot::activeModalForm() == &window() || !robot::messageBoxText().isEmpty(); },
        [What] {
            const QString box = robot::messageBoxText();
            if (box.isEmpty()) return;
            fault(QStringLiteral("a box as the window opened after %1: \"%2\"").arg(What, box));
            robot::clickMessageBoxButton(mbOK);
        });
}

void plan(StepRunner& steps, TForm& Main, TButton& Open, bool ByEsc) {
    openWindow(steps, Main, Open, QStringLiteral("the main window"));
    TEdit& address = *window().E_Dev_DevProp_IPAddress;
    steps.addRepeated("the address field", [] { return true; }, [&address] {
        if (robot::hasKeyboard(address)) return true;
        if (robot::inputDue()) robot::click(address, address.Width() / 2, address.Height() / 2);
        return false;
    });
    steps.add("a wrong address typed", [] { return robot::inputDue(); }, [] {
        robot::pressKey(Qt::Key_End);
        robot::typeText(QStringLiteral("x"));
    });
    steps.add(ByEsc ? "Esc" : "the close button", [&address] { return robot::inputDue() && address.Text().endsWith('x'); },
              [ByEsc] {
                  if (ByEsc) robot::pressKey(Qt::Key_Escape);
                  else robot::closeWindow(window());
              });
    steps.add("Yes to the question", [] { return robot::messageBoxText() == Lang(Discard_Question_Id) && robot::inputDue(); },
              [] { robot::clickMessageBoxButton(mbYes); });
    steps.add("the window gone", [] { return !window().Visible(); }, [] {});
    noBoxFor(steps, QStringLiteral("after the window went"));
    // The next opening shows the network of the file, with no box.
    openWindow(steps, Main, Open, QStringLiteral("the main window again"));
    noBoxFor(steps, QStringLiteral("at the next opening"));
    steps.add("Cancel", [] { return robot::inputDue(); }, [] { robot::clickCenter(*window().Btn_Cancel); });
    steps.add("the main window at last", [&Main] { return robot::idleIn(Main); }, [&Main] { Main.Close(); });
}

bool copyInto(const QString& From, const QString& To) {
    QFile::remove(To);
    return QFile::copy(From, To);
}

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    const bool byEsc = argc > 1 && std::strcmp(argv[argc - 1], "esc") == 0;
    Reset_Program_State();
    Load_Default_Texts();
    TempFolder project;
    Project_Path = project.path();
    Set_Project_Files();
    const QString data = QStringLiteral(LW_TESTDATA "/");
    const QString description = QStringLiteral("GSDML-V2.4-Test-Network.xml");
    if (!QDir(Project_Path).mkpath(QStringLiteral("GSDML")) ||
        !copyInto(data + description, project.file(QStringLiteral("GSDML/") + description)) ||
        !copyInto(data + QStringLiteral("PROFINET_Master_Network.xml"), File_PROFINET_Master_Network)) {
        std::fprintf(stderr, "FAILED: the project could not be prepared\n");
        return 1;
    }
    Application->CreateForm(FPROFINETCatalog);
    Application->CreateForm(FPROFINET_Modules_Def);
    Application->CreateForm(FPROFINET_Network_Access);
    // The window opens from a button of the main window, as the program's step opens it.
    auto* main_ = new TForm(Application);
    main_->SetBounds(20, 20, 320, 120);
    main_->SetCaption(QStringLiteral("Main"));
    auto* open = new TButton(main_);
    open->SetBounds(16, 16, 160, 32);
    open->SetParent(main_);
    open->SetCaption(QStringLiteral("PROFINET"));
    open->OnClick = [](TObject*) {
        if (window().ShowModal() != mrCancel) fault(QStringLiteral("the window did not close with Cancel"));
    };
    StepRunner steps;
    plan(steps, *main_, *open, byEsc);
    robot::startWalk(steps, Walk_Timeout_Ms);
    Application->MainForm = main_;
    main_->Show();
    Application->Run();
    std::printf("%s\n", faults.isEmpty() ? "the window went without a word about the field" : "the walk failed");
    std::fflush(stdout);
    return faults.isEmpty() ? 0 : 1;
}
