/*
 * Path-name helpers, folder and file operations and directory listings built on Qt and POSIX
 * calls, with '/' as the only delimiter. The string helpers split a name at its last '/' and find
 * the extension at the last '.' after it. FindFiles, FindFileIgnoreCase and ExistingPathIgnoreCase
 * share one unsorted listing helper and one name order (case-insensitive, then case-sensitive), so
 * names differing only in case always resolve the same way. CopyFile and WriteFileAtomic both
 * write through TAtomic_File and return on any failure before its Commit. ProgramFolder reads an
 * override that SetProgramFolder sets under a shared mutex.
 */
#include "platform/system/files.h"

#include "platform/system/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

const QChar PathDelim = QLatin1Char('/');

QString IncludeTrailingPathDelimiter(const QString& path) {
    // An empty path ends with no delimiter, so it becomes "/".
    return path.endsWith(PathDelim) ? path : path + PathDelim;
}

QString ExcludeTrailingPathDelimiter(const QString& path) {
    return path.endsWith(PathDelim) ? path.chopped(1) : path;
}

QString ExtractFilePath(const QString& fileName) {
    return fileName.left(fileName.lastIndexOf(PathDelim) + 1);
}

QString ExtractFileDir(const QString& fileName) {
    const qsizetype i = fileName.lastIndexOf(PathDelim);
    if (i < 0) return QString();
    // Keep the delimiter when it is the root or part of a run of delimiters.
    const qsizetype len = (i > 0 && fileName[i - 1] != PathDelim) ? i : i + 1;
    // For "/x/y.txt" i is 2 and the character before it is 'x', so len is 2 and "/x" comes back;
    // for "/y.txt" i is 0, len is 1 and "/" stays.
    return fileName.left(len);
}

QString ExtractFileName(const QString& fileName) { return fileName.mid(fileName.lastIndexOf(PathDelim) + 1); }

namespace {
// Position of the extension's dot, or -1.
qsizetype extensionDot(const QString& fileName) {
    // The scan stops at the first '/' from the end, so a dot in a folder name never counts:
    // "/x.d/y" gives -1, while "/x/.ini" gives the dot at 3.
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        if (fileName[i] == QLatin1Char('.')) return i;
        if (fileName[i] == PathDelim) break;
    }
    return -1;
}
}  // namespace

QString ExtractFileExt(const QString& fileName) {
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString ChangeFileExt(const QString& fileName, const QString& extension) {
    const qsizetype dot = extensionDot(fileName);
    // With no dot the extension is appended; an empty extension cuts the name at its dot, so
    // "a.txt" becomes "a".
    return (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

// An empty name gives false without asking the file system.
bool FileExists(const QString& fileName) { return !fileName.isEmpty() && QFileInfo(fileName).isFile(); }

bool DirectoryExists(const QString& dir) { return !dir.isEmpty() && QFileInfo(dir).isDir(); }

// QDir().mkdir resolves a relative name against the current folder and makes one level only.
bool CreateDir(const QString& dir) { return !dir.isEmpty() && QDir().mkdir(dir); }

namespace {
// Stores the text only when the caller passed a Reason and always returns false, so callers can
// end with a single return failWith(...).
bool failWith(QString* Reason, const QString& Text) {
    if (Reason) *Reason = Text;
    return false;
}
}  // namespace

bool ForceDirectories(const QString& dir, QString* Reason) {
    if (dir.isEmpty()) return failWith(Reason, SystemErrorText(ENOENT));
    // mkpath's own result is ignored; whether the folder exists afterwards decides, so a folder
    // that was already there counts as success.
    QDir().mkpath(dir);
    if (DirectoryExists(dir)) return true;
    // Without a Reason the diagnosis below is skipped.
    if (!Reason) return false;
    // The first level that is missing tells why it cannot be made.
    QString missing = QFileInfo(dir).absoluteFilePath();
    // Climbs from the full absolute path to the first level whose parent exists; the second test
    // stops at the root, whose parent is itself.
    while (!QFileInfo::exists(QFileInfo(missing).absolutePath()) && QFileInfo(missing).absolutePath() != missing)
        missing = QFileInfo(missing).absolutePath();
    // If that level exists, something other than a folder is in the way: for
    // ForceDirectories("t/file") with file a regular file, missing is that file and ENOTDIR is
    // reported.
    if (QFileInfo(missing).exists()) return failWith(Reason, SystemErrorText(ENOTDIR));
    // Otherwise the level is made directly only to learn errno; if that attempt succeeds, the
    // folder is removed again and EIO is reported.
    const int made = ::mkdir(QFile::encodeName(missing).constData(), 0777);
    if (made == 0) {
        ::rmdir(QFile::encodeName(missing).constData());
        return failWith(Reason, SystemErrorText(EIO));
    }
    return failWith(Reason, SystemErrorText(errno));
}

bool SameFileContents(const QString& a, const QString& b) {
    // If RegularFileRefusal objects to either path, the files count as different.
    if (!RegularFileRefusal(a).isEmpty() || !RegularFileRefusal(b).isEmpty()) return false;
    QFile first(a), second(b);
    // Different sizes end the comparison before any byte is read; equal sizes let both files reach
    // their end together.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size()) return false;
    constexpr qint64 Chunk = 1 << 16;
    while (!first.atEnd())
        if (first.read(Chunk) != second.read(Chunk)) return false;
    return true;
}

bool CopyFile(const QString& from, const QString& to, bool failIfExists, QString* Reason, TCopy_Mode Mode) {
    // The source is checked first, so a refused source reports its own reason even when
    // failIfExists would also fail.
    if (const QString refusal = RegularFileRefusal(from); !refusal.isEmpty()) return failWith(Reason, refusal);
    const QFileInfo source(from);
    // This check comes before anything is opened, so an existing target is not touched.
    if (failIfExists && QFileInfo::exists(to)) return failWith(Reason, QStringLiteral("File exists"));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return failWith(Reason, in.errorString());
    TAtomic_File out(to);
    if (!out.Open()) return failWith(Reason, out.Error());
    char buffer[64 * 1024];
    for (;;) {
        // read gives 0 at end of file and a negative count on error; every failure in this loop
        // returns before Commit is called.
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) return failWith(Reason, in.errorString());
        if (!out.Write(buffer, n)) return failWith(Reason, out.Error());
    }
    // Only the owner/group/other bits: the "user" flags describe the caller, not the file.
    const int mode = (source.permissions() & QFileDevice::Permissions::fromInt(0x7077)).toInt();
    // Qt's bits are 0xUGO-style nibbles (owner 0x7000, group 0x70, other 0x7).
    int posix = ((mode >> 12) & 7) << 6 | ((mode >> 4) & 7) << 3 | (mode & 7);
    // A source with only the owner's read bit has Qt value 0x4000, which gives 0400, and cmOwn
    // turns that into 0600; a 0644 source is 0x6044 after the mask and gives 0644 again.
    if (Mode == cmOwn) posix |= 0600;
    if (!out.Commit(posix)) return failWith(Reason, out.Error());
    return true;
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* Reason) {
    TAtomic_File out(path);
    // Because of short-circuiting, Error describes the first step that failed.
    if (!out.Open() || !out.Write(bytes) || !out.Commit()) return failWith(Reason, out.Error());
    return true;
}

// A folder is never removed, since FileExists is false for it.
bool DeleteFile(const QString& fileName) { return FileExists(fileName) && QFile::remove(fileName); }

namespace {
bool sameFolded(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

bool matchesWildcards(const QString& name, const QString& pattern) {
    // Greedy match that backtracks to the last '*' on a mismatch.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || sameFolded(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

int compareNames(const QString& a, const QString& b) {
    // The case-sensitive tie-break makes the order total: "Data.ini" and "data.ini" are equal
    // ignoring case, and 'D' sorts before 'd', so "Data.ini" comes first.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c : a.compare(b, Qt::CaseSensitive);
}

QStringList entryNames(const QString& folder) {
    // Hidden and System add dot names and entries such as dangling links; NoSort is used because
    // callers sort, or pick by compareNames, themselves.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::NoSort);
}

QString joinPath(const QString& folder, const QString& name) {
    // An empty folder gives the bare name; otherwise exactly one '/' separates folder and name.
    return folder.isEmpty() ? name : IncludeTrailingPathDelimiter(folder) + name;
}
}  // namespace

bool MatchesMask(const QString& name, const QString& pattern) {
    if (matchesWildcards(name, pattern)) return true;
    // "README" fails "*.*" because it has no dot, then matches "*" once ".*" is cut off.
    return pattern.endsWith(QLatin1String(".*")) && matchesWildcards(name, pattern.chopped(2));
}

std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern) {
    std::vector<TSearchRec> result;
    for (const QString& name : entryNames(folder)) {
        if (!MatchesMask(name, pattern)) continue;
        const QFileInfo info(joinPath(folder, name));
        // QFileInfo follows links here, so a dangling link does not exist and is left out; isDir
        // and isFile below also describe the link's target, and faSymLink is added beside them.
        if (!info.exists()) continue;
        TSearchRec rec;
        rec.Name = name;
        if (info.isDir()) rec.Attr |= faDirectory;
        if (info.isFile()) {
            rec.Attr |= faArchive;
            rec.Size = info.size();
        } else if (!info.isDir()) {
            rec.Attr |= faDevice;
        }
        if (info.isSymLink()) rec.Attr |= faSymLink;
        // Only the owner's write bit is read; the group and other bits play no part.
        if (!(info.permissions() & QFileDevice::WriteOwner)) rec.Attr |= faReadOnly;
        if (name.startsWith(QLatin1Char('.'))) rec.Attr |= faHidden;
        result.push_back(std::move(rec));
    }
    // Sorting by compareNames gives one order whatever order the folder listed its entries in.
    std::sort(result.begin(), result.end(),
              [](const TSearchRec& a, const TSearchRec& b) { return compareNames(a.Name, b.Name) < 0; });
    return result;
}

QStringList UndecodableNames(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives an empty list.
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray raw(entry->d_name);
        // A name counts as undecodable when decoding it as UTF-8 and encoding it back changes the
        // bytes; "." and ".." always round-trip, so they never appear.
        if (QString::fromUtf8(raw).toUtf8() != raw) names << QString::fromUtf8(raw);
    }
    closedir(dir);
    names.sort();
    return names;
}

QString FindFileIgnoreCase(const QString& folder, const QString& name) {
    QString path = folder;
    // Empty parts are skipped, so leading, trailing or doubled '/' in name change nothing; a name
    // made only of delimiters gives "".
    const QStringList parts = name.split(PathDelim, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QString();
    for (const QString& part : parts) {
        const QString exact = joinPath(path, part);
        // An exact spelling that exists is taken without listing the folder.
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        // Several names may differ only in case here; take the first in sorted order.
        QString found;
        for (const QString& entry : entryNames(path))
            if (entry.compare(part, Qt::CaseInsensitive) == 0 && (found.isEmpty() || compareNames(entry, found) < 0))
                found = entry;
        // A missing folder lists nothing, so the lookup ends with "".
        if (found.isEmpty()) return QString();
        path = joinPath(path, found);
    }
    return path;
}

QString ExistingPathIgnoreCase(const QString& path) {
    if (path.isEmpty()) return QString();
    if (QFileInfo::exists(path)) return path;
    // Relative paths are searched from ".", so the result then begins with "./".
    return path.startsWith(PathDelim) ? FindFileIgnoreCase(QString(PathDelim), path) : FindFileIgnoreCase(".", path);
}

namespace {
std::mutex programFolderMutex;
QString programFolderOverride;
}  // namespace

QString ProgramFolder() {
    {
        // The lock covers only the override and is released before Qt is asked.
        std::lock_guard lock(programFolderMutex);
        if (!programFolderOverride.isEmpty()) return programFolderOverride;
    }
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
}

void SetProgramFolder(const QString& folder) {
    std::lock_guard lock(programFolderMutex);
    // The size test keeps "/" from being cut to "", which would clear the override; "" itself
    // clears it, and ProgramFolder then falls back.
    programFolderOverride = folder.size() > 1 ? ExcludeTrailingPathDelimiter(folder) : folder;
}
