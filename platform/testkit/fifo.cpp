/*
 * Makes FIFOs and links to non-regular files for tests, and times a reader against them so that a
 * reader which waits on a FIFO fails its test instead of hanging it. TFifoWatch runs a thread
 * that, once its timeout has passed, keeps opening the FIFO for writing without blocking; that
 * opening lets a reader stuck in its own open go on. ExpectRefusedAtOnce puts a two-second watch
 * around one read and requires the read to end within one second.
 */
#include "platform/testkit/fifo.h"

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The FIFO gets mode 0644; mkfifo fails, and this returns false, when something already exists at
// the path.
bool MakeFifo(const QString& Path) { return ::mkfifo(QFile::encodeName(Path).constData(), 0644) == 0; }

void ReleaseFifoReader(const QString& Path) {
    // Without a waiting reader the open fails at once instead of waiting.
    if (const int fd = ::open(QFile::encodeName(Path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
        ::close(fd);
}

// The thread polls every 10 ms and, once TimeoutMs has passed, opens the FIFO on every pass, so a
// reader that starts waiting later is let out too, not only the first.
TFifoWatch::TFifoWatch(const QString& Path, int TimeoutMs)
    : thread_([this, Path, TimeoutMs] {
          const auto start = std::chrono::steady_clock::now();
          while (!done_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(TimeoutMs)) ReleaseFifoReader(Path);
          }
      }) {}

TFifoWatch::~TFifoWatch() {
    // done_ is set before the join so that the loop ends within one sleep of about 10 ms; the join
    // keeps the thread from outliving the object it reads.
    done_ = true;
    thread_.join();
}

std::vector<TNonRegularFile> MakeNonRegularFiles(const QString& Folder) {
    const QString fifo = Folder + QStringLiteral("/pipe");
    const QString toFifo = Folder + QStringLiteral("/to-pipe");
    const QString zero = Folder + QStringLiteral("/zero");
    // EXPECT rather than ASSERT, so a failed setup is reported and the list is still returned.
    EXPECT_TRUE(MakeFifo(fifo));
    EXPECT_TRUE(QFile::link(fifo, toFifo));
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString fifoReason = QStringLiteral("Not a regular file but a FIFO");
    return {{fifo, fifoReason}, {toFifo, fifoReason}, {zero, QStringLiteral("Not a regular file but a device")}};
}

void ExpectRefusedAtOnce(const TNonRegularFile& File, const std::function<void()>& Read, const QString& What) {
    // A read that refuses at once takes far below one second; one that waits is let out at 2000 ms
    // and so goes over the 1000 ms limit, failing the test instead of blocking it.
    const TFifoWatch watch(File.Path, 2000);
    QElapsedTimer time;
    time.start();
    Read();
    EXPECT_LT(time.elapsed(), 1000) << What.toStdString() << ": " << File.Path.toStdString();
}
