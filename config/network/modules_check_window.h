#pragma once

#include "config/network/profinet_device.h"

#include <QString>

// The module window as the walks through it open it: the program's state and texts as at its
// start, and the window on Device, read from the test description File under the name and
// category given. False, told on stderr, when the description does not decode.
bool openModulesWindow(TPROFINET_Device& Device, const QString& File, const QString& Name, const QString& Category);

// Where the window's two grids and their lists stand, for a walk that stalls.
void reportModulesGrids();
