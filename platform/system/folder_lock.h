#pragma once

#include <QString>

// A folder taken by one running program. The owner holds the system's lock on the folder itself
// while it runs, and the system lets go of it when the program ends, however it ends. Being the
// folder's own, the lock needs no file to be made, so neither a folder the user may only read
// nor anything left under the owner file's name stands in its way; and two paths to one folder
// (through a link) meet at the same lock. With an owner file name, the owner keeps its process
// id in that file, where it can be one, for a second program to name it.
class TFolder_Lock {
public:
    explicit TFolder_Lock(const QString& Folder, const QString& Owner_File = QString());
    // Lets go of the folder and removes the owner file.
    ~TFolder_Lock();
    TFolder_Lock(const TFolder_Lock&) = delete;
    TFolder_Lock& operator=(const TFolder_Lock&) = delete;

    enum TState {
        lsTaken,     // this program holds the folder now
        lsInUse,     // another running program holds it; Owner names it when it can
        lsNoLock,    // the folder cannot be locked (it is missing, say); Error says why
    };
    TState Take();

    // The process id the owner file names; 0 when it names none.
    qint64 Owner() const { return owner_; }
    const QString& Error() const { return error_; }
    // The folder with every link resolved; as given while it cannot be resolved.
    const QString& Folder() const { return folder_; }
    // Whether the lock is taken on the folder that Path names now: a folder renamed away and
    // another made under its old name is not the one held.
    bool Holds(const QString& Path) const;

private:
    QString folder_;
    QString ownerFile_;
    int fd_ = -1;
    qint64 owner_ = 0;
    QString error_;
    // The owner file this program wrote, to remove that file and no other.
    quint64 ownerDevice_ = 0, ownerInode_ = 0;
    bool wroteOwner_ = false;
};
