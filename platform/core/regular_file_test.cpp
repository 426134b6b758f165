#include "platform/core/regular_file.h"

#include "platform/core/stream.h"
#include "platform/testkit/exception_message.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// What is no regular file is refused at once by name and when opened, also through a link,
// with a reason that says what it is; a link to a regular file is read as the file.
TEST(RegularFile, OnlyRegularFilesAreReadAlsoThroughLinks) {
    TempFolder tmp;
    const QString plain = tmp.write("plain.txt", "plain bytes");
    const QString linked = tmp.file("linked.txt");
    ASSERT_TRUE(QFile::link(plain, linked));
    const QString fifo = tmp.file("fifo.txt");
    ASSERT_TRUE(MakeFifo(fifo));
    const QString fifoLink = tmp.file("to-fifo.txt");
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString zero = tmp.file("zero.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const struct {
        const char* what;
        QString path;
        QString reason;
    } cases[] = {
        {"a regular file", plain, ""},
        {"a link to one", linked, ""},
        {"a FIFO", fifo, "Not a regular file but a FIFO"},
        {"a link to a FIFO", fifoLink, "Not a regular file but a FIFO"},
        {"a link to /dev/zero", zero, "Not a regular file but a device"},
        {"a folder", tmp.path(), "Is a directory"},
        {"nothing", tmp.file("missing.txt"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        // A reader that waited in the FIFO is let out after a while, to fail here.
        const TFifoWatch watch(fifo, 2000);
        QElapsedTimer time;
        time.start();
        EXPECT_EQ(RegularFileRefusal(c.path), c.reason) << c.what;
        QByteArray bytes;
        QString error;
        EXPECT_EQ(ReadRegularFile(c.path, bytes, error), c.reason.isEmpty()) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
        EXPECT_EQ(bytes, c.reason.isEmpty() ? QByteArray("plain bytes") : QByteArray()) << c.what;
        TMemoryStream stream;
        if (c.reason.isEmpty()) {
            stream.LoadFromFile(c.path);
            EXPECT_EQ(stream.Memory(), "plain bytes") << c.what;
        } else {
            EXPECT_EQ(messageOf([&] { stream.LoadFromFile(c.path); }), "Cannot open file \"" + c.path + "\". " + c.reason)
                << c.what;
        }
        EXPECT_LT(time.elapsed(), 1000) << c.what;
    }
}

// A file beyond the limit is refused before its bytes are read; one at the limit is read.
TEST(RegularFile, AFileBeyondTheLimitIsRefused) {
    TempFolder tmp;
    const QString path = tmp.write("ten.bin", "0123456789");
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(ReadRegularFile(path, bytes, error, 9));
    EXPECT_EQ(error, "File too large");
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(ReadRegularFile(path, bytes, error, 10));
    EXPECT_EQ(bytes, "0123456789");
}

}  // namespace
