#pragma once

#include "config/banks/bank_builder.h"

#include <QString>

// The update step calls Create_Bin and then Save_Bin, and opens the device dialog only when
// Save_Bin succeeds.

// The path of bank file Bank (1..3) in the project's bin folder.
QString Bank_File_Path(int Bank);

// Writes the three bank files as one set: all new, or all as they were; returns the path of
// the file that could not be written, with the system's reason in Reason when given, or ""
// when all three were written.
QString Write_Bin_Files(QString* Reason = nullptr);

// Removes what writes of the open configuration's bank files left when they were killed.
void Sweep_Killed_Bank_Writes();

// Runs Write_Bin_Files; a file that cannot be written is reported in an error box and the
// result is false.
bool Save_Bin();
