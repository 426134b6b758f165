#pragma once

#include "platform/system/folder_lock.h"

#include <QString>

// What a folder lock that was not taken says: that another copy of the configurator holds the
// folder (naming it where it can), or why the folder cannot be locked. What names the folder
// ("program folder", "configuration") ahead of its path.
QString Folder_Lock_Refusal(const TFolder_Lock& Lock, TFolder_Lock::TState State, const QString& What);

// Shows Message in an error box, and on the terminal, where a box may go unseen.
void Show_Lock_Refusal(const QString& Message);

// Takes the configuration folder Path for this copy of the program while it is open, letting
// go of the one it held before, so that two copies never work on one configuration, however
// they reach it (a linked folder, a PROJECTS folder renamed and made again). When another copy
// holds it, or it cannot be locked, says so (Then says what is done instead) and answers false:
// the configuration held before stays held.
bool Take_Configuration_Folder(const QString& Path, const QString& Then);
// Lets go of the configuration folder held (no configuration is open, or the program ends).
void Release_Configuration_Folder();
