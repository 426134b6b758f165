#include "platform/system/file_set.h"

#include "platform/system/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The hidden folders of a write: "." + the folder's name + "." + the six characters mkdtemp adds.
QRegularExpression stagePattern(const QFileInfo& Folder) {
    return QRegularExpression(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(Folder.fileName())));
}

bool syncPath(const QByteArray& Path) {
    const int fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Closes fd, keeping the errno of the failure that came first.
bool closeAfter(int fd, bool Ok) {
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!Ok) errno = saved;
    return Ok && closed;
}

bool writeWhole(const QByteArray& Path, const QByteArray& Bytes, mode_t Mode) {
    const int fd = ::open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
    if (fd < 0) return false;
    const char* data = Bytes.constData();
    qsizetype left = Bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return closeAfter(fd, false);
        data += n;
        left -= n;
    }
    return closeAfter(fd, ::fsync(fd) == 0);
}

bool isTarget(const QString& Name, const TFile_Set& Files) {
    for (const auto& file : Files)
        if (file.first == Name) return true;
    return false;
}

// A hidden folder beside the target, locked while this writer lives so that a sweep tells it
// from one a killed writer left; removed with what it holds unless it became the target.
class TStage {
public:
    explicit TStage(const QFileInfo& Folder) {
        QByteArray pattern = native(Folder.absolutePath() + QStringLiteral("/.") + Folder.fileName() + QStringLiteral(".XXXXXX"));
        if (!::mkdtemp(pattern.data())) return;
        path_ = pattern;
        lock_ = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock_ >= 0) ::flock(lock_, LOCK_EX | LOCK_NB);
    }
    ~TStage() {
        if (!path_.isEmpty()) QDir(QFile::decodeName(path_)).removeRecursively();
        if (lock_ >= 0) ::close(lock_);
    }
    TStage(const TStage&) = delete;
    TStage& operator=(const TStage&) = delete;

    bool Made() const { return !path_.isEmpty(); }
    // The stage has become the folder itself: it stays.
    void Release() { path_.clear(); }
    const QByteArray& Path() const { return path_; }
    QByteArray File(const QString& Name) const { return path_ + '/' + native(Name); }

private:
    QByteArray path_;
    int lock_ = -1;
};

// Each file replaced whole in turn: the way of file systems that cannot exchange folders.
bool writeInTurn(const QString& Folder, const TFile_Set& Files, QString* Reason, QString* Failed) {
    for (const auto& [name, bytes] : Files) {
        const QString path = Folder + QLatin1Char('/') + name;
        if (WriteFileAtomic(path, bytes, Reason)) continue;
        if (Failed) *Failed = path;
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileSet(const QString& Folder, const TFile_Set& Files, QString* Reason, QString* Failed) {
    const QString first = Files.empty() ? Folder : Folder + QLatin1Char('/') + Files.front().first;
    const auto failed = [&](int Errno, const QString& Path) {
        if (Reason) *Reason = SystemErrorText(Errno);
        if (Failed) *Failed = Path;
        return false;
    };
    const QFileInfo folder(Folder);
    if (folder.isSymLink() || (folder.exists() && !folder.isDir())) return writeInTurn(Folder, Files, Reason, Failed);
    for (const auto& file : Files) {
        const QFileInfo held(folder.absoluteFilePath() + QLatin1Char('/') + file.first);
        if ((held.exists() || held.isSymLink()) && (!held.isFile() || held.isSymLink()))
            return failed(held.isDir() ? EISDIR : EEXIST, Folder + QLatin1Char('/') + file.first);
    }
    QString why;
    if (!ForceDirectories(folder.absolutePath(), &why)) {
        if (Reason) *Reason = why;
        if (Failed) *Failed = first;
        return false;
    }
    RemoveStaleFileSets(Folder);
    TStage stage(folder);
    if (!stage.Made()) return failed(errno, first);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QByteArray target = native(folder.absoluteFilePath());
    struct stat old {}, parent {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    // A folder that is a file system of its own cannot be exchanged with one beside it.
    if (exists && ::stat(native(folder.absolutePath()).constData(), &parent) == 0 && parent.st_dev != old.st_dev)
        return writeInTurn(Folder, Files, Reason, Failed);
    // The folder keeps its permission bits; a new one gets the usual ones.
    if (::chmod(stage.Path().constData(), exists ? (old.st_mode & 07777) : (0777 & ~mask)) != 0) return failed(errno, first);
    // What else the folder holds is carried over; a folder inside it cannot be, so then the
    // files are replaced in turn instead.
    if (exists) {
        const QFileInfoList entries =
            QDir(folder.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (isTarget(entry.fileName(), Files)) continue;
            if (!entry.isFile() || entry.isSymLink()) return writeInTurn(Folder, Files, Reason, Failed);
            if (::link(native(entry.absoluteFilePath()).constData(), stage.File(entry.fileName()).constData()) != 0 &&
                !QFile::copy(entry.absoluteFilePath(), QFile::decodeName(stage.File(entry.fileName()))))
                return failed(errno, entry.absoluteFilePath());
        }
    }
    for (const auto& [name, bytes] : Files)
        if (!writeWhole(stage.File(name), bytes, 0666 & ~mask)) return failed(errno, Folder + QLatin1Char('/') + name);
    if (!syncPath(stage.Path())) return failed(errno, first);
    if (!exists) {
        if (::rename(stage.Path().constData(), target.constData()) != 0) return failed(errno, first);
        stage.Release();
    } else if (::renameat2(AT_FDCWD, stage.Path().constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EXDEV || errno == EBUSY)
            return writeInTurn(Folder, Files, Reason, Failed);
        return failed(errno, first);
    }
    // The stage now holds the old files, removed with it.
    syncPath(native(folder.absolutePath()));
    return true;
}

void RemoveStaleFileSets(const QString& Folder) {
    const QFileInfo folder(Folder);
    const QRegularExpression pattern = stagePattern(folder);
    const QDir parent = folder.absoluteDir();
    for (const QString& name : parent.entryList({QStringLiteral(".*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!pattern.match(name).hasMatch()) continue;
        const QString path = parent.filePath(name);
        const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // A writer at work holds its lock; a killed one has lost it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QDir(path).removeRecursively();
        ::close(fd);
    }
}
