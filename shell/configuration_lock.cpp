#include "shell/configuration_lock.h"

#include "common/state/configuration_files.h"
#include "common/state/program_state.h"
#include "platform/dialogs/message_box.h"
#include "platform/core/sentence.h"

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TFolder_Lock>& heldConfiguration() {
    static std::unique_ptr<TFolder_Lock> lock;
    return lock;
}

// A save goes only into the folder this copy holds: one renamed away, with another made under
// its name since, may be another copy's now.
QString writeRefusal() {
    const std::unique_ptr<TFolder_Lock>& held = heldConfiguration();
    if (!held || Project_Path.isEmpty() || held->Holds(Project_Path)) return QString();
    return QStringLiteral("The configuration folder %1 is no longer the folder this copy of the configurator opened: it "
                          "has been renamed, moved or replaced. Nothing has been saved; open the configuration again.")
        .arg(Project_Path);
}

}  // namespace

QString Folder_Lock_Refusal(const TFolder_Lock& Lock, TFolder_Lock::TState State, const QString& What) {
    if (State == TFolder_Lock::lsInUse) {
        const QString owner = Lock.Owner() > 0 ? QStringLiteral(" (process %1)").arg(Lock.Owner()) : QString();
        return QStringLiteral("The %1 %2 is in use by another copy of the configurator%3.").arg(What, Lock.Folder(), owner);
    }
    return QStringLiteral("The %1 %2 cannot be locked: %3").arg(What, Lock.Folder(), EndSentence(Lock.Error()));
}

void Show_Lock_Refusal(const QString& Message) {
    std::fprintf(stderr, "%s\n", qPrintable(Message));
    std::fflush(stderr);
    MessageDlg(Message, mtError, mbOK);
}

bool Take_Configuration_Folder(const QString& Path, const QString& Then) {
    std::unique_ptr<TFolder_Lock>& held = heldConfiguration();
    // The lock this copy holds already would refuse it as another copy's. The folder itself is
    // compared, not its name: one made under the name of the folder held is another.
    if (held && held->Holds(Path)) return true;
    auto lock = std::make_unique<TFolder_Lock>(Path);
    const TFolder_Lock::TState state = lock->Take();
    if (state == TFolder_Lock::lsTaken) {
        held = std::move(lock);
        Set_Configuration_Write_Check(writeRefusal);
        return true;
    }
    Show_Lock_Refusal(Folder_Lock_Refusal(*lock, state, QStringLiteral("configuration")) + QStringLiteral("\n\n") + Then);
    return false;
}

void Release_Configuration_Folder() {
    heldConfiguration().reset();
    Set_Configuration_Write_Check({});
}
