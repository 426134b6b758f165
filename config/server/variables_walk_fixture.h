#pragma once

#include <QString>
#include <functional>

class StepRunner;
class TExColumnGrid;
class TFIEC61850_Variables;
class TGridCombo;

// What the walks through the IEC 61850 variables window on a display share: the window opened
// on one row whose Type cell holds a value that is not among its items, a pace for the user's
// inputs, the faults found, and the last step, which closes the window by Cancel.
namespace variables_walk {

extern const QString Kept;
TFIEC61850_Variables& window();
TExColumnGrid& grid();
TGridCombo& list();

// One input every half second at most: the window has time to answer, and no two clicks make a
// double click.
bool inputDue();
// Told at once: a walk that goes wrong may not reach its end.
void fault(const QString& What);

// Opens the window on the row, walks plan's steps and then Cancel (clicked by clickCancel; a
// question then means the window holds a change); the program's exit code.
int run(int argc, char** argv, unsigned timeoutMs, const std::function<void(StepRunner&)>& plan,
        const std::function<void()>& clickCancel, const char* passed);

}  // namespace variables_walk
