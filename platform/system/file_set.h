#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Files that belong together (built by one run, read as one): replaced all at once or not at
// all, also when the process is killed in between. They are written into a hidden folder
// beside Folder, which is then exchanged with Folder in one step; other files of Folder are
// carried over. Where the file system cannot exchange folders, each file is replaced whole in
// turn. On failure Reason, when given, gets the system's reason and Failed the path of the
// file that could not be written (the first one when the failure is the folder's); the old
// files stay. A name of the set held by something other than a file fails before anything is
// written.
using TFile_Set = std::vector<std::pair<QString, QByteArray>>;  // names in Folder, contents
bool WriteFileSet(const QString& Folder, const TFile_Set& Files, QString* Reason = nullptr, QString* Failed = nullptr);

// Removes the hidden folders of Folder's writes that a killed writer left behind.
void RemoveStaleFileSets(const QString& Folder);
