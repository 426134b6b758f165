#pragma once

#include <QString>

#include <atomic>
#include <thread>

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
