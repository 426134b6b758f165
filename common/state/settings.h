#pragma once

#include <QString>

class TUnread_File;
class TXMLDocument;

// The program's own settings file in the program folder.
QString Settings_File();
// Reads the settings into the program state, each value on its own with its default. A file
// that is there but not used (its bytes cannot be read right, it does not parse, its first
// element is not Conf_Settings) gives the defaults and is marked in Unread: what is returned
// says why and where the file will be kept, for the user to be told; empty otherwise (a missing
// file or a missing value gives its default without a word).
QString Read_Settings(TXMLDocument& xml, TUnread_File& Unread);
// Writes the settings, replacing the file; a file Read_Settings did not use is kept first
// (TUnread_File::Keep), and when it cannot be, nothing is written.
void Write_Settings(TXMLDocument& xml, TUnread_File& Unread);
