#pragma once

#include <QString>

// Raises EOleError, as the office servers word it, for a file they are asked to open that is
// missing ("'X' could not be found.") or no regular file: the libraries that read it would wait
// on a FIFO for ever and read a device such as /dev/zero without end.
void RefuseUnreadableOfficeFile(const QString& FileName);
