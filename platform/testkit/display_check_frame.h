#pragma once

#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class TForm;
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

// The frame of a check program on a display: the application, the X server's pointer, a main
// window at the bounds given, and a script of steps, each printed as it runs. Faults found on the
// way are collected; a step that never becomes ready ends the program at once, failing.
class DisplayCheck {
public:
    // The application refers to argc for as long as it runs: main's own, not a copy.
    DisplayCheck(int& argc, char** argv, TRect bounds);
    // False when no display could be opened.
    bool ok() const { return pointer.ok(); }
    // Shows the window, runs the script and then closes it; prints the faults, or what passed.
    // The program's exit code: 0 when the script ran through without a fault.
    int run(unsigned timeoutMs, const char* passed);

    // A step that acts once the window had ms to answer the step before: the time counts on
    // clock, which its act restarts.
    void then(const QString& what, std::function<void()> act, int ms = 300);
    // Notes the fault unless good holds.
    void expect(const QString& fault, bool good);

    XServerPointer pointer;
    TForm* form = nullptr;
    StepRunner script{10};
    QStringList faults;
    // Prints what the walk found so far, when a step never becomes ready.
    std::function<void()> report;
    StepClock clock;
};
