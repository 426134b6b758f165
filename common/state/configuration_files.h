#pragma once

#include "platform/system/file_set.h"

#include <QString>
#include <functional>

class TXMLDocument;

// Every file of the open configuration is written through here, so that one check stands
// before each write: the shell installs it while it holds a configuration, to refuse a save
// into a folder that is no longer the one it holds (renamed away and another made under its
// name, which another copy may have opened since).

// The refusal of a write into the configuration, "" when the write may go ahead.
using TConfiguration_Write_Check = std::function<QString()>;
// Installs the check; an empty one lets every write go ahead.
void Set_Configuration_Write_Check(TConfiguration_Write_Check Check);

// The check's refusal, "" when a write may go ahead.
QString Configuration_Write_Refusal();
// Raises Exception with the check's refusal; nothing is written then.
void Check_Configuration_Write();

// The document replaces File whole, after the check.
void Save_Configuration_Document(const TXMLDocument& XML, const QString& File);
// WriteFileSet after the check; a refusal is a failure with its reason in Reason and the
// folder in Failed.
bool Write_Configuration_File_Set(const QString& Folder, const TFile_Set& Files, QString* Reason, QString* Failed);
