#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

// A file a user names is read only when it is a regular file, after following links: a FIFO
// would hold the reader until a writer comes, and a device such as /dev/zero never ends.

// The system's text for an error number, such as "No space left on device".
QString SystemErrorText(int Errno);

// Why Path cannot be read as a regular file ("No such file or directory", "Is a directory",
// "Not a regular file but a FIFO"); "" when it can. For a reader that hands the name on to a
// library, which opens the file itself.
QString RegularFileRefusal(const QString& Path);

// No bound but memory.
inline constexpr qint64 AnyFileSize = std::numeric_limits<qint64>::max() / 2;

// The whole of the regular file Path, never more than Limit bytes; false with the reason in
// Error otherwise (those of RegularFileRefusal, "File too large", the system's). The opened
// file is what is checked, so one swapped for a FIFO after a look at its name is refused too.
// Bytes keeps room behind its end, for a text that grows when it is converted in place.
bool ReadRegularFile(const QString& Path, QByteArray& Bytes, QString& Error, qint64 Limit = AnyFileSize);
