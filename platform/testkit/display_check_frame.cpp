#include "platform/testkit/display_check_frame.h"

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

DisplayCheck::DisplayCheck(int& argc, char** argv, TRect bounds) {
    Application->Initialize(argc, argv);
    form = new TForm(Application);
    Application->MainForm = form;
    form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

int DisplayCheck::run(unsigned timeoutMs, const char* passed) {
    if (!ok()) {
        std::printf("no display\n");
        return 1;
    }
    script.add("the window closed", [] { return true; }, [this] { form->Close(); });
    robot::startWalk(script, timeoutMs, report);
    form->Show();
    Application->Run();
    for (const QString& fault : faults) std::printf("FAILED: %s\n", qPrintable(fault));
    std::printf("%s\n", faults.isEmpty() ? passed : "the check failed");
    std::fflush(stdout);
    return faults.isEmpty() ? 0 : 1;
}

StepClock::StepClock(XServerWindow* otherProgram) : otherProgram_(otherProgram) { since_.start(); }

bool StepClock::after(int ms) {
    if (otherProgram_) otherProgram_->serve();
    return since_.elapsed() > ms;
}

void StepClock::restart() { since_.restart(); }

void DisplayCheck::then(const QString& what, std::function<void()> act, int ms) {
    script.add(what, [this, ms] { return clock.after(ms); }, [this, act = std::move(act)] {
        act();
        clock.restart();
    });
}

void DisplayCheck::expect(const QString& fault, bool good) {
    if (!good) faults << fault;
}
