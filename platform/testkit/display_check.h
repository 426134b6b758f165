#pragma once

#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QStringList>
#include <functional>

class TForm;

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

    XServerPointer pointer;
    TForm* form = nullptr;
    StepRunner script{10};
    QStringList faults;
    // Prints what the walk found so far, when a step never becomes ready.
    std::function<void()> report;
};
