#pragma once

#include "platform/controls/modal_driver.h"

#include <QString>
#include <QStringList>
#include <functional>

class StepRunner;
class TExColumnGrid;
class TFIEC61850_Variables;
class TGridCombo;
class TempFolder;

// What the walks through the IEC 61850 variables window on a display share: the window opened
// on a file of one row, a pace for the user's inputs, the faults found, and the last click that
// closes the window.
namespace variables_walk {

// A Type value that is not among the list's items.
extern const QString Kept;
TFIEC61850_Variables& window();
TExColumnGrid& grid();
TGridCombo& list();
// Clicks the cell of the first row through the toolkit's input.
void clickCell(int Col);
bool listOpen();
// The current cell is column Col of the first row.
bool onCell(int Col);
// Clicks the cell of the first row until its list editor has the keyboard.
void openList(StepRunner& Steps, int Col);
// Waits until no editor is open, then checks the cell of the first row.
void expectCell(StepRunner& Steps, int Col, const QString& Text);

// Told at once: a walk that goes wrong may not reach its end.
void fault(const QString& What);

// Starts the application (it refers to main's argc as long as it runs) and makes the window on
// a file in Folder holding one row of these cells (columns 1 ..); the file's path.
QString openWindow(int& argc, char** argv, const TempFolder& Folder, const QStringList& Row);

// The walk's last step: Click once on the button named; a message box then is a fault, answered
// by Answer, after which Then runs.
void addClosingClick(StepRunner& Steps, const QString& Button, std::function<void()> Click, TMsgDlgBtn Answer,
                     std::function<void()> Then = {});

// Shows the window while the steps run; a result other than Expected is a fault, and so is a
// window closed before the closing click. Check then looks at what was kept. The program's exit
// code, after Passed or the failure is printed.
int walk(StepRunner& Steps, unsigned TimeoutMs, TModalResult Expected, const std::function<void()>& Check,
         const char* Passed);

// Opens the window on a row with Kept in its Type cell, walks Plan's steps and then Cancel
// (clicked by ClickCancel; a question then means the window holds a change).
int run(int& argc, char** argv, unsigned TimeoutMs, const std::function<void(StepRunner&)>& Plan,
        const std::function<void()>& ClickCancel, const char* Passed);

}  // namespace variables_walk
