/*
 * Creates uniquely named test folders and writes files into them; TempFolder removes its whole
 * tree on destruction, and RawNamedFolder makes one folder under a name taken as raw bytes.
 */
#include "platform/testkit/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

TempFolder::TempFolder() {
    // The XXXXXX part is replaced with random characters to make the name unique.
    QTemporaryDir dir(QDir::tempPath() + "/loomwright-test-XXXXXX");
    // Without this, the QTemporaryDir would delete the folder when the constructor returns;
    // removal is left to this class's destructor.
    dir.setAutoRemove(false);
    if (!dir.isValid()) throw std::runtime_error("cannot create a temporary folder");
    path_ = dir.path();
}

TempFolder::~TempFolder() { QDir(path_).removeRecursively(); }

QString TempFolder::file(const QString& name) const { return path_ + "/" + name; }

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString full = file(name);
    // For "a/b/c.txt" this makes the folders a and a/b first.
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write test file");
    f.write(bytes);
    return full;
}

QByteArray readFileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

RawNamedFolder::RawNamedFolder(const QString& Parent, const QByteArray& Name) : path_(QFile::encodeName(Parent) + "/" + Name) {
    // made_ is true only when this call created the folder, so the destructor never removes a
    // folder that was already there.
    made_ = ::mkdir(path_.constData(), 0700) == 0;
}

RawNamedFolder::~RawNamedFolder() {
    if (made_) ::rmdir(path_.constData());
}
