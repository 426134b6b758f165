#include "platform/system/folder_lock.h"

#include "platform/system/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Opens what has the name only when it is a regular file, without following a link and without
// waiting (a FIFO by that name would wait for a partner); -1 otherwise.
int openRegular(const QByteArray& path, int flags, struct stat& status) {
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
    ::close(fd);
    return -1;
}

// The process id at the start of the owner file; 0 when there is none.
qint64 readOwner(const QByteArray& path) {
    struct stat status {};
    const int fd = openRegular(path, O_RDONLY, status);
    if (fd < 0) return 0;
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    return n > 0 ? QByteArray(text, int(n)).trimmed().toLongLong() : 0;
}

}  // namespace

TFolder_Lock::TFolder_Lock(const QString& Folder, const QString& Owner_File) : folder_(Folder) {
    const QString real = QFileInfo(Folder).canonicalFilePath();
    if (!real.isEmpty()) folder_ = real;
    if (!Owner_File.isEmpty()) ownerFile_ = QDir(folder_).filePath(Owner_File);
}

TFolder_Lock::~TFolder_Lock() {
    if (fd_ < 0) return;
    struct stat named {};
    const QByteArray path = native(ownerFile_);
    if (wroteOwner_ && ::lstat(path.constData(), &named) == 0 && quint64(named.st_dev) == ownerDevice_ &&
        quint64(named.st_ino) == ownerInode_)
        ::unlink(path.constData());
    ::close(fd_);
}

bool TFolder_Lock::Holds(const QString& Path) const {
    struct stat held {}, named {};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(native(Path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

TFolder_Lock::TState TFolder_Lock::Take() {
    if (fd_ >= 0) return lsTaken;
    const int fd = ::open(native(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = SystemErrorText(errno);
        return lsNoLock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            owner_ = ownerFile_.isEmpty() ? 0 : readOwner(native(ownerFile_));
            return lsInUse;
        }
        error_ = SystemErrorText(why);
        return lsNoLock;
    }
    fd_ = fd;
    owner_ = ::getpid();
    if (ownerFile_.isEmpty()) return lsTaken;
    // Whatever an earlier owner left in the file is stale now. Where no file can be written
    // (a folder the user may only read, a folder by that name) the lock holds all the same.
    struct stat status {};
    const int file = openRegular(native(ownerFile_), O_RDWR | O_CREAT, status);
    if (file < 0) return lsTaken;
    wroteOwner_ = true;
    ownerDevice_ = quint64(status.st_dev);
    ownerInode_ = quint64(status.st_ino);
    const QByteArray pid = QByteArray::number(owner_) + '\n';
    if (::ftruncate(file, 0) == 0) (void)!::pwrite(file, pid.constData(), size_t(pid.size()), 0);
    ::close(file);
    return lsTaken;
}
