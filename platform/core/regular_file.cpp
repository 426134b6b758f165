#include "platform/core/regular_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString SystemErrorText(int Errno) { return QString::fromLocal8Bit(std::strerror(Errno)); }

namespace {

// Why a file of this status is not read; "" for a regular file.
QString refusalOf(const struct stat& Status) {
    if (S_ISREG(Status.st_mode)) return QString();
    if (S_ISDIR(Status.st_mode)) return SystemErrorText(EISDIR);
    const QString notRegular = QStringLiteral("Not a regular file");
    if (S_ISFIFO(Status.st_mode)) return notRegular + QStringLiteral(" but a FIFO");
    if (S_ISCHR(Status.st_mode) || S_ISBLK(Status.st_mode)) return notRegular + QStringLiteral(" but a device");
    if (S_ISSOCK(Status.st_mode)) return notRegular + QStringLiteral(" but a socket");
    return notRegular;
}

}  // namespace

QString RegularFileRefusal(const QString& Path) {
    struct stat status {};
    if (::stat(QFile::encodeName(Path).constData(), &status) != 0) return SystemErrorText(errno);
    return refusalOf(status);
}

bool ReadRegularFile(const QString& Path, QByteArray& Bytes, QString& Error, qint64 Limit) {
    Bytes.clear();
    // Without waiting: a FIFO opens at once, and is then refused.
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int why = errno;
        // A socket cannot be opened at all; its name says more than the system's reason.
        Error = RegularFileRefusal(Path);
        if (Error.isEmpty()) Error = SystemErrorText(why);
        return false;
    }
    struct stat status {};
    int why = 0;
    if (::fstat(fd, &status) != 0) {
        why = errno;
    } else if (Error = refusalOf(status); !Error.isEmpty()) {
        ::close(fd);
        return false;
    } else if (status.st_size > Limit) {
        why = EFBIG;
    }
    qsizetype done = 0;
    if (why == 0) {
        const auto size = static_cast<qsizetype>(status.st_size);
        Bytes.resize(size + size / 16 + 64);
        for (;;) {
            if (done == Bytes.size()) {
                // The file grew; one byte past the limit is enough to know it is too large.
                if (done > Limit) break;
                Bytes.resize(static_cast<qsizetype>(std::min<qint64>(done + done / 2, Limit + 1)));
            }
            const ssize_t got = ::read(fd, Bytes.data() + done, size_t(Bytes.size() - done));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) why = errno;
            if (got <= 0) break;
            done += got;
            // Asked for more than the file held when it was opened, a regular file answers
            // short only at its end: that spares a further read to find the end. Files that
            // give no size (those the system makes up as they are read) are read until empty.
            if (size > 0 && done >= size && done < Bytes.size()) break;
        }
    }
    ::close(fd);
    if (why == 0 && done > Limit) why = EFBIG;
    if (why != 0) {
        Bytes.clear();
        Error = SystemErrorText(why);
        return false;
    }
    Bytes.resize(done);
    return true;
}
