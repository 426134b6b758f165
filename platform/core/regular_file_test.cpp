#include "platform/core/regular_file.h"

#include "platform/core/stream.h"
#include "platform/testkit/exception_message.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/temp_folder.h"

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
    std::vector<TNonRegularFile> cases = MakeNonRegularFiles(tmp.path());
    cases.insert(cases.end(), {{plain, ""},
                               {linked, ""},
                               {tmp.path(), "Is a directory"},
                               {tmp.file("missing.txt"), "No such file or directory"}});
    for (const auto& c : cases) {
        ExpectRefusedAtOnce(c, [&] {
            EXPECT_EQ(RegularFileRefusal(c.Path), c.Reason) << c.Path.toStdString();
            QByteArray bytes;
            QString error;
            EXPECT_EQ(ReadRegularFile(c.Path, bytes, error), c.Reason.isEmpty()) << c.Path.toStdString();
            EXPECT_EQ(error, c.Reason);
            EXPECT_EQ(bytes, c.Reason.isEmpty() ? QByteArray("plain bytes") : QByteArray()) << c.Path.toStdString();
            TMemoryStream stream;
            if (c.Reason.isEmpty()) {
                stream.LoadFromFile(c.Path);
                EXPECT_EQ(stream.Memory(), "plain bytes") << c.Path.toStdString();
            } else {
                EXPECT_EQ(messageOf([&] { stream.LoadFromFile(c.Path); }), "Cannot open file \"" + c.Path + "\". " + c.Reason);
            }
        }, "the stream");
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
