#pragma once

#include <QString>

// A FIFO made by a test where a program expects a file: whoever opens it to read waits for a
// writer.
bool MakeFifo(const QString& Path);
// Lets a reader that waits in the FIFO's open go on to its end; does nothing when none waits.
void ReleaseFifoReader(const QString& Path);
