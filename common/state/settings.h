#pragma once

#include <QString>

class TXMLDocument;

// The program's own settings file in the program folder.
QString Settings_File();
// Reads the settings into the program state, each value on its own with its default. A file
// whose bytes cannot be read right is not used: what is returned says so, for the user to be
// told; empty otherwise (a missing or malformed file gives the defaults without a word).
QString Read_Settings(TXMLDocument& xml);
// Writes the settings, replacing the file.
void Write_Settings(TXMLDocument& xml);
