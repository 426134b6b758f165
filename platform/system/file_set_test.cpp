#include "platform/system/file_set.h"
#include "platform/system/files.h"
#include "platform/testkit/temp_folder.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TFile_Set generation(char Mark, int Size) {
    TFile_Set set;
    for (const char* name : {"bank1.bin", "bank2.bin", "bank3.bin"}) set.emplace_back(name, QByteArray(Size, Mark));
    return set;
}

// The mark every bank of the folder carries; '?' when they differ.
char markOf(const QString& Folder) {
    char mark = 0;
    for (const char* name : {"bank1.bin", "bank2.bin", "bank3.bin"}) {
        const QByteArray bytes = readFileBytes(Folder + "/" + name);
        if (bytes.isEmpty() || (mark && bytes[0] != mark)) return '?';
        mark = bytes[0];
    }
    return mark;
}

// Writers killed at any moment of their write: the folder always holds one whole set, old or
// new, and what the killed writers left goes with the next write or sweep.
TEST(FileSet, AKilledWriteLeavesTheOldSetOrTheNewOneNeverAMix) {
    TempFolder tmp;
    const QString bin = tmp.file("bin");
    ASSERT_TRUE(WriteFileSet(bin, generation('a', 1 << 20)));
    tmp.write("bin/notes.txt", "the user's");
    for (int round = 0; round < 12; ++round) {
        const char next = char('b' + round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) WriteFileSet(bin, generation(next, 1 << 20));
        }
        ::usleep(useconds_t(3000 + 2500 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const char mark = markOf(bin);
        EXPECT_NE(mark, '?') << "round " << round;
        EXPECT_EQ(readFileBytes(bin + "/notes.txt"), "the user's");
    }
    RemoveStaleFileSets(bin);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"bin"});
    ASSERT_TRUE(WriteFileSet(bin, generation('z', 10)));
    EXPECT_EQ(markOf(bin), 'z');
    EXPECT_EQ(QDir(bin).entryList(QDir::Files), (QStringList{"bank1.bin", "bank2.bin", "bank3.bin", "notes.txt"}));
}

TEST(FileSet, AFolderThatCannotBeMadeIsReported) {
    TempFolder tmp;
    tmp.write("file", "x");
    QString reason;
    EXPECT_FALSE(WriteFileSet(tmp.file("file/bin"), generation('a', 1), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFileBytes(tmp.file("file")), "x");
}

}  // namespace
