/*
 * Writes the three bank buffers into the project's bin folder as one file set, each file cut to
 * its bank's length. Save_Bin wraps Write_Bin_Files with an error box. Sweep_Killed_Bank_Writes
 * removes both set-level and per-file leftovers of interrupted writes.
 */
#include "config/banks/bank_files.h"

#include "config/banks/bank_buffers.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/atomic_file.h"
#include "platform/system/file_set.h"
#include "platform/system/files.h"
#include "common/state/program_state.h"
#include "common/state/configuration_files.h"
#include "platform/core/sentence.h"

// For Bank 2 this gives the project path, bin and bank2.bin joined by PathDelim.
QString Bank_File_Path(int Bank) {
    return Project_Path + PathDelim + QStringLiteral("bin") + PathDelim + QStringLiteral("bank%1.bin").arg(Bank);
}

QString Write_Bin_Files(QString* Reason) {
    // The device takes the three as one: a kill between two of them must not leave banks of
    // different builds.
    const TFile_Set banks{{QStringLiteral("bank1.bin"), Bank1_Buf.Bytes(Bank1_Len)},
                          {QStringLiteral("bank2.bin"), Bank2_Buf.Bytes(Bank2_Len)},
                          {QStringLiteral("bank3.bin"), Bank3_Buf.Bytes(Bank3_Len)}};
    QString failed;
    // All three files share one folder, so bank 1's folder stands for the set. On failure, failed
    // holds the path of the file that stopped the set.
    if (Write_Configuration_File_Set(ExtractFileDir(Bank_File_Path(1)), banks, Reason, &failed)) return QString();
    return failed;
}

void Sweep_Killed_Bank_Writes() {
    // Without an open project there is no bin folder to sweep.
    if (Project_Path.isEmpty()) return;
    RemoveStaleFileSets(ExtractFileDir(Bank_File_Path(1)));
    for (int bank = 1; bank <= 3; ++bank) TAtomic_File::Remove_Stale(Bank_File_Path(bank));
}

bool Save_Bin() {
    QString reason;
    const QString failed = Write_Bin_Files(&reason);
    if (failed.isEmpty()) return true;
    // EndSentence closes the system's reason, so "Not a directory" ends with a full stop before
    // the next sentence.
    MessageDlg(QStringLiteral("Error! The file %1 cannot be written: %2 The device has not been updated.").arg(failed, EndSentence(reason)),
               mtError, mbOK);
    return false;
}
