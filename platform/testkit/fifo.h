#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// A FIFO made by a test where a program expects a file: whoever opens it to read waits for a
// writer.
bool MakeFifo(const QString& Path);
// Lets a reader that waits in the FIFO's open go on to its end; does nothing when none waits.
void ReleaseFifoReader(const QString& Path);

// While it lives, lets out every reader that has waited in the FIFO's open for TimeoutMs: a
// reader that should have refused the FIFO then fails its test instead of holding it for ever.
class TFifoWatch {
public:
    TFifoWatch(const QString& Path, int TimeoutMs);
    ~TFifoWatch();
    TFifoWatch(const TFifoWatch&) = delete;
    TFifoWatch& operator=(const TFifoWatch&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// What no reader of files may wait on or read without end, made in Folder: a FIFO, a link to
// it and a link to /dev/zero, each with the reason a refusal of it names.
struct TNonRegularFile {
    QString Path;
    QString Reason;
};
std::vector<TNonRegularFile> MakeNonRegularFiles(const QString& Folder);
// Runs Read, letting it out of a FIFO after two seconds, and fails the test, naming What, when
// it took a second or more: such a file is refused at once.
void ExpectRefusedAtOnce(const TNonRegularFile& File, const std::function<void()>& Read, const QString& What);
