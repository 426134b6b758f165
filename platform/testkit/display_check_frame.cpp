/*
 * Implements the check-program frames: WalkFrame holds the step script, the fault list and a
 * StepClock; DisplayCheck adds a main form and clicks of the X pointer; ModalWalk runs steps
 * inside a modal window's loop. Steps are started through robot::startWalk. Each act restarts the
 * clock, so the next then-step waits its ms from that moment. Faults are printed once each, with
 * told_ counting those already printed.
 */
#include "platform/testkit/display_check_frame.h"

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

WalkFrame::WalkFrame(int& argc, char** argv) { Application->Initialize(argc, argv); }

void WalkFrame::then(const QString& what, std::function<void()> act, int ms) {
    // Readiness polls clock.after(ms), which also keeps another program's window served while
    // waiting. The restart comes after act, so the next step's wait begins once this act has
    // finished.
    script.add(what, [this, ms] { return clock.after(ms); }, [this, act = std::move(act)] {
        act();
        clock.restart();
    });
}

void WalkFrame::fault(const QString& what) {
    faults << what;
    tellFaults();
}

void WalkFrame::expect(const QString& what, bool good) {
    if (!good) fault(what);
}

void WalkFrame::start(StepRunner& steps, unsigned timeoutMs) {
    robot::startWalk(steps, timeoutMs, [this] {
        if (report) report();
        tellFaults();
    });
}

int WalkFrame::verdict(const char* passed) {
    tellFaults();
    std::printf("%s\n", faults.isEmpty() ? passed : "the check failed");
    std::fflush(stdout);
    return faults.isEmpty() ? 0 : 1;
}

void WalkFrame::tellFaults() {
    // told_ moves past each fault it prints, so fault, a step time-out and verdict never print the
    // same fault twice.
    for (; told_ < faults.size(); ++told_) std::printf("FAILED: %s\n", qPrintable(faults[told_]));
    std::fflush(stdout);
}

DisplayCheck::DisplayCheck(int& argc, char** argv, TRect bounds) : WalkFrame(argc, argv) {
    form = new TForm(Application);
    Application->MainForm = form;
    form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void DisplayCheck::whenShown(std::function<void()> act) {
    script.add("the window shown", [this] { return NativeWindowExposed(*form); }, std::move(act));
}

int DisplayCheck::run(unsigned timeoutMs, const char* passed) {
    if (!ok()) {
        std::printf("no display\n");
        return 1;
    }
    // The close step is added here, after every step queued before run, so it always comes last in
    // the script.
    script.add("the window closed", [] { return true; }, [this] { form->Close(); });
    start(script, timeoutMs);
    form->Show();
    Application->Run();
    return verdict(passed);
}

TModalResult ModalWalk::showModal(TForm& window, unsigned timeoutMs) { return showModal(window, timeoutMs, script); }

TModalResult ModalWalk::showModal(TForm& window, unsigned timeoutMs, StepRunner& steps) {
    start(steps, timeoutMs);
    return window.ShowModal();
}

int ModalWalk::finish(const char* passed) {
    Application->MainForm = nullptr;
    Application->Run();
    return verdict(passed);
}

StepClock::StepClock(XServerWindow* otherProgram) : otherProgram_(otherProgram) { since_.start(); }

bool StepClock::after(int ms) {
    if (otherProgram_) otherProgram_->serve();
    return since_.elapsed() > ms;
}

void StepClock::restart() { since_.restart(); }

void DisplayCheck::clickAt(const TWinControl& control, TPoint client) {
    pointer.moveTo(NativeScreenPoint(control, client));
    pointer.press();
    pointer.release();
    // Restarting after the release makes a following then-step wait its ms from the click.
    clock.restart();
}
