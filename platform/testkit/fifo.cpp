#include "platform/testkit/fifo.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakeFifo(const QString& Path) { return ::mkfifo(QFile::encodeName(Path).constData(), 0644) == 0; }

void ReleaseFifoReader(const QString& Path) {
    // Without a waiting reader the open fails at once instead of waiting.
    if (const int fd = ::open(QFile::encodeName(Path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
        ::close(fd);
}

TFifoWatch::TFifoWatch(const QString& Path, int TimeoutMs)
    : thread_([this, Path, TimeoutMs] {
          const auto start = std::chrono::steady_clock::now();
          while (!done_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(TimeoutMs)) ReleaseFifoReader(Path);
          }
      }) {}

TFifoWatch::~TFifoWatch() {
    done_ = true;
    thread_.join();
}
