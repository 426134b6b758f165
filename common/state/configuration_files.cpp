/*
 * Routes each configuration write through one installable check, kept in a function-local static.
 * Save_Configuration_Document turns a refusal into an exception before saving anything.
 * Write_Configuration_File_Set instead reports the refusal through Reason and Failed and returns
 * false without writing.
 */
#include "common/state/configuration_files.h"

#include "platform/core/exception.h"
#include "platform/xml/xml_document.h"

#include <utility>

namespace {

TConfiguration_Write_Check& writeCheck() {
    static TConfiguration_Write_Check check;
    return check;
}

}  // namespace

void Set_Configuration_Write_Check(TConfiguration_Write_Check Check) { writeCheck() = std::move(Check); }

// An empty function stands for no check, so it yields no refusal.
QString Configuration_Write_Refusal() { return writeCheck() ? writeCheck()() : QString(); }

void Check_Configuration_Write() {
    const QString refusal = Configuration_Write_Refusal();
    if (!refusal.isEmpty()) throw Exception(refusal);
}

void Save_Configuration_Document(const TXMLDocument& XML, const QString& File) {
    Check_Configuration_Write();
    XML.SaveToFile(File);
}

bool Write_Configuration_File_Set(const QString& Folder, const TFile_Set& Files, QString* Reason, QString* Failed) {
    const QString refusal = Configuration_Write_Refusal();
    if (refusal.isEmpty()) return WriteFileSet(Folder, Files, Reason, Failed);
    if (Reason) *Reason = refusal;
    if (Failed) *Failed = Folder;
    return false;
}
