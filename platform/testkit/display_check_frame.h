#pragma once

#include "platform/controls/modal_driver.h"
#include "platform/testkit/placed_control.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class XServerWindow;

// The time since a step of a walk began, for a step that waits for the window system to settle;
// another program's window on the display, when given, is kept answering in the meantime.
class StepClock {
public:
    explicit StepClock(XServerWindow* otherProgram = nullptr);
    // More than ms have passed since the start or the last restart.
    bool after(int ms);
    void restart();

private:
    XServerWindow* otherProgram_;
    QElapsedTimer since_;
};

// What every check program's walk on a display has: the application, a script of steps, each
// printed as it runs, the faults found, and a clock for the steps that wait for the window system
// to settle. A step that never becomes ready ends the program at once, failing, once report and
// the faults found so far are printed.
class WalkFrame {
public:
    // The application refers to argc for as long as it runs: main's own, not a copy.
    WalkFrame(int& argc, char** argv);

    // A step that acts once the window had ms to answer the step before: the time counts on
    // clock, which its act restarts.
    void then(const QString& what, std::function<void()> act, int ms = 300);
    // Notes the fault, and tells it at once: a walk that goes wrong may not reach its end.
    void fault(const QString& what);
    // Notes the fault unless good holds.
    void expect(const QString& what, bool good);

    StepRunner script{10};
    // Faults added here directly are told when the walk ends or a step never becomes ready.
    QStringList faults;
    // Prints what the walk found so far, when a step never becomes ready.
    std::function<void()> report;
    StepClock clock;

protected:
    // Starts steps, on a time-out of timeoutMs from now.
    void start(StepRunner& steps, unsigned timeoutMs);
    // Tells the faults not told yet, then passed or that the check failed; the program's exit
    // code: 0 when no fault was found.
    int verdict(const char* passed);

private:
    void tellFaults();
    qsizetype told_ = 0;
};

// The frame of a check program whose main window stands at the bounds given, with the X server's
// pointer.
class DisplayCheck : public WalkFrame {
public:
    DisplayCheck(int& argc, char** argv, TRect bounds);
    // False when no display could be opened.
    bool ok() const { return pointer.ok(); }
    // Shows the window, runs the script and then closes it; the program's exit code: 0 when the
    // script ran through without a fault.
    int run(unsigned timeoutMs, const char* passed);
    // A click of the X server's pointer at a point of a control; the clock starts again.
    void clickAt(const TWinControl& control, TPoint client);
    // The step that waits for the window system to show the window, then acts.
    void whenShown(std::function<void()> act = [] {});

    XServerPointer pointer;
    TForm* form = nullptr;
};

// The frame of a check program that walks one of the program's modal windows, shown as the
// program shows it: the script goes on inside the window's modal loop.
class ModalWalk : public WalkFrame {
public:
    using WalkFrame::WalkFrame;
    // Shows the window modal while the script (or steps) runs; the result it closed with.
    TModalResult showModal(TForm& window, unsigned timeoutMs);
    TModalResult showModal(TForm& window, unsigned timeoutMs, StepRunner& steps);
    // The windows and the toolkit go, as at the end of the program's own run; the program's exit
    // code, as verdict gives it.
    int finish(const char* passed);
};
