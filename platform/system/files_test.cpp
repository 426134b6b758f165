/*
 * Google Test cases for the path helpers, wildcard matching, folder listings, folder creation,
 * copying, atomic writing, deletion, case-insensitive lookup and the program-folder override. Each
 * test works inside its own TempFolder: write makes a file, creating the folders in its name, and
 * returns its path, and file joins a name onto the folder. Most tests check both the return value
 * and the disk afterwards, and list folders with FindFiles to show that no extra entry stayed
 * behind.
 */
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/testkit/full_disk.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/temp_folder.h"


namespace {

// A missing or unreadable file reads as empty, the same as an empty file, so tests that must tell
// the two apart also call FileExists.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList names(const std::vector<TSearchRec>& recs) {
    QStringList out;
    for (const auto& r : recs) out << r.Name;
    return out;
}

// Returns null when no record has the name; the pointer points into recs and is valid only while
// recs lives.
const TSearchRec* findRec(const std::vector<TSearchRec>& recs, const QString& name) {
    for (const auto& r : recs)
        if (r.Name == name) return &r;
    return nullptr;
}

TEST(PathNames, SplitAndJoin) {
    struct Case {
        const char* what;
        std::function<QString(const QString&)> fn;
        QString in, out;
    };
    // Binds the extension so the two-argument ChangeFileExt fits the table's one-argument column.
    const auto changeTo = [](QString ext) { return [ext](const QString& s) { return ChangeFileExt(s, ext); }; };
    // The rows cover edge cases: "" gains "/", only the last dot counts (".tar.gz" gives ".gz"), a
    // dot in a folder name is no extension, and a name that starts with a dot is all extension.
    const Case cases[] = {
        {"include", IncludeTrailingPathDelimiter, "/a", "/a/"},
        {"include", IncludeTrailingPathDelimiter, "/a/", "/a/"},
        {"include", IncludeTrailingPathDelimiter, "", "/"},
        {"exclude", ExcludeTrailingPathDelimiter, "/a/", "/a"},
        {"exclude", ExcludeTrailingPathDelimiter, "/a", "/a"},
        {"path", ExtractFilePath, "/x/y.txt", "/x/"},
        {"path", ExtractFilePath, "y.txt", ""},
        {"dir", ExtractFileDir, "/x/y.txt", "/x"},
        {"dir", ExtractFileDir, "/y.txt", "/"},
        {"dir", ExtractFileDir, "y.txt", ""},
        {"name", ExtractFileName, "/x/y.txt", "y.txt"},
        {"name", ExtractFileName, "/x/", ""},
        {"ext", ExtractFileExt, "/x/y.tar.gz", ".gz"},
        {"ext", ExtractFileExt, "/x.d/y", ""},
        {"ext", ExtractFileExt, "/x/.ini", ".ini"},
        {"change", changeTo(".ini"), "/x.d/y", "/x.d/y.ini"},
        {"change", changeTo(".bak"), "/x/a.txt", "/x/a.bak"},
        {"change", changeTo(""), "a.txt", "a"},
    };
    // The label and the input are streamed so a failing row can be told apart from the others.
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.what << " of \"" << c.in.toStdString() << '"';
}

TEST(MatchesMask, WildcardsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // "GSDML.xml.bak" fails because the pattern must reach the end of the name; '?' needs exactly
    // one character, so "a.bin" and "a12.bin" fail; an empty pattern matches no nonempty name.
    const Case cases[] = {
        {"gsdml-x.XML", "GSDML*.xml", true},
        {"GSDML.xml", "GSDML*.xml", true},
        {"xGSDML.xml", "GSDML*.xml", false},
        {"GSDML.xml.bak", "GSDML*.xml", false},
        {"GSDML-a.xml-b.xml", "GSDML*.xml", true},  // needs backtracking
        {"Grüße.TXT", "GRÜßE.*", true},
        {"a1.bin", "a?.bin", true},
        {"a.bin", "a?.bin", false},
        {"a12.bin", "a?.bin", false},
        {"README", "*.*", true},  // "*.*" lists names without a dot too
        {"README", "READ*.*", true},
        {"README", "*.txt", false},
        {"", "*", true},
        {"a", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " ~ " << c.pattern;
}

TEST(FindFiles, ListsMatchingFilesAndFoldersWithAttributes) {
    TempFolder tmp;
    tmp.write("gsdml-x.XML", "12345");
    tmp.write("GSDML.xml", "");
    tmp.write("xGSDML.xml", "");
    tmp.write(".GSDML-hidden.xml", "");
    tmp.write("GSDML1.xml/inner.xml", "");  // a folder named like a file
    const QString locked = tmp.write("GSDML-locked.xml", "");
    // Owner and group may read and nobody may write, so the owner's write bit is clear and
    // faReadOnly is expected.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    const auto recs = FindFiles(tmp.path(), "GSDML*.xml");
    // The order ignores case: after "gsdml" come '-' (0x2D), '.' (0x2E) and '1' (0x31), and "-l"
    // sorts before "-x". "xGSDML.xml" and the dot name fail the pattern's leading "GSDML".
    EXPECT_EQ(names(recs), QStringList({"GSDML-locked.xml", "gsdml-x.XML", "GSDML.xml", "GSDML1.xml"}));
    EXPECT_EQ(findRec(recs, "gsdml-x.XML")->Attr, faArchive);
    EXPECT_EQ(findRec(recs, "gsdml-x.XML")->Size, 5);
    // A folder gets faDirectory alone, and its Size stays 0.
    EXPECT_EQ(findRec(recs, "GSDML1.xml")->Attr, faDirectory);
    EXPECT_EQ(findRec(recs, "GSDML-locked.xml")->Attr, faArchive | faReadOnly);

    const auto all = FindFiles(tmp.path(), "*");
    // The six are five files and the folder GSDML1.xml; inner.xml sits inside that folder and is
    // not listed.
    EXPECT_EQ(all.size(), 6u);  // no "." or ".."
    ASSERT_NE(findRec(all, ".GSDML-hidden.xml"), nullptr);
    // The leading dot alone adds faHidden.
    EXPECT_EQ(findRec(all, ".GSDML-hidden.xml")->Attr, faArchive | faHidden);

    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(FindFiles(tmp.file("missing"), "*").empty());
}

// Links carry faSymLink beside what they point at, and what is neither a folder nor a regular
// file carries faDevice, so that a reader of a folder can pass over them without opening them.
TEST(FindFiles, MarksLinksAndWhatIsNoRegularFile) {
    TempFolder tmp;
    tmp.write("plain.xml", "x");
    tmp.write("sub/inner.xml", "");
    // A FIFO is neither a folder nor a regular file, so it must show as faDevice.
    ASSERT_TRUE(MakeFifo(tmp.file("fifo.xml")));
    ASSERT_TRUE(QFile::link(tmp.file("plain.xml"), tmp.file("to-file.xml")));
    ASSERT_TRUE(QFile::link(tmp.file("sub"), tmp.file("to-folder.xml")));
    // /dev/zero is a character device, so its link carries faDevice together with faSymLink.
    ASSERT_TRUE(QFile::link("/dev/zero", tmp.file("to-zero.xml")));

    const auto recs = FindFiles(tmp.path(), "*.xml");
    const struct {
        const char* name;
        uint32_t attr;
    } cases[] = {{"plain.xml", faArchive},
                 {"fifo.xml", faDevice},
                 {"to-file.xml", faArchive | faSymLink},
                 {"to-folder.xml", faDirectory | faSymLink},
                 {"to-zero.xml", faDevice | faSymLink}};
    for (const auto& c : cases) {
        const TSearchRec* rec = findRec(recs, c.name);
        ASSERT_NE(rec, nullptr) << c.name;
        EXPECT_EQ(rec->Attr, c.attr) << c.name;
    }
}

TEST(Folders, CreateDirAndForceDirectories) {
    TempFolder tmp;
    // Two levels are missing, and CreateDir makes only one.
    EXPECT_FALSE(CreateDir(tmp.file("a/b")));  // one level only
    EXPECT_TRUE(CreateDir(tmp.file("a")));
    EXPECT_FALSE(CreateDir(tmp.file("a")));  // already there
    EXPECT_TRUE(DirectoryExists(tmp.file("a")));
    EXPECT_FALSE(FileExists(tmp.file("a")));

    // A trailing '/' is accepted.
    EXPECT_TRUE(ForceDirectories(tmp.file("x/y/z/")));
    EXPECT_TRUE(DirectoryExists(tmp.file("x/y/z")));
    EXPECT_TRUE(ForceDirectories(tmp.file("x/y")));  // exists: still true

    tmp.write("file", "");
    // An existing regular file by that name is no folder, and no folder can be made under it
    // either.
    EXPECT_FALSE(ForceDirectories(tmp.file("file")));
    EXPECT_FALSE(ForceDirectories(tmp.file("file/sub")));
    EXPECT_FALSE(ForceDirectories(""));
}

TEST(CopyFile, OverwritesOnlyWhenAllowedAndLeavesNoTemporaryFiles) {
    TempFolder tmp;
    const QString from = tmp.write("src/a.bin", "new contents");
    const QString to = tmp.write("dst/a.bin", "old");

    // The target exists and failIfExists is set, so the old bytes must stay.
    EXPECT_FALSE(CopyFile(from, to, true));
    EXPECT_EQ(readAll(to), "old");
    EXPECT_TRUE(CopyFile(from, to, false));
    EXPECT_EQ(readAll(to), "new contents");
    EXPECT_TRUE(CopyFile(from, tmp.file("dst/b.bin"), true));
    EXPECT_EQ(readAll(tmp.file("dst/b.bin")), "new contents");

    EXPECT_FALSE(CopyFile(tmp.file("src/missing"), tmp.file("dst/c.bin"), false));
    // CopyFile creates no missing folders; the check after the listing confirms none appeared.
    EXPECT_FALSE(CopyFile(from, tmp.file("nofolder/a.bin"), false));
    EXPECT_FALSE(CopyFile(from, tmp.file("dst"), false));  // a folder is no target
    // FindFiles also lists dot names, so any entry left by the failed copies would show here.
    EXPECT_EQ(names(FindFiles(tmp.file("dst"), "*")), QStringList({"a.bin", "b.bin"}));
    EXPECT_FALSE(DirectoryExists(tmp.file("nofolder")));
}

TEST(CopyFile, KeepsReadOnlyBitUnlessTheCopyIsTheProgramsOwn) {
    TempFolder tmp;
    const QString from = tmp.write("a.txt", "x");
    // The source becomes 0400, and CopyFile carries that over to the copy.
    ASSERT_TRUE(QFile::setPermissions(from, QFileDevice::ReadOwner));
    ASSERT_TRUE(CopyFile(from, tmp.file("b.txt"), false));
    EXPECT_EQ(FindFiles(tmp.path(), "b.txt").at(0).Attr, faArchive | faReadOnly);
    // Also over the read-only copy made before.
    for (const char* name : {"c.txt", "b.txt"}) {
        // cmOwn adds 0600, so the owner's write bit returns and faReadOnly goes away; the b.txt
        // pass replaces a file its owner could not write.
        ASSERT_TRUE(CopyFile(from, tmp.file(name), false, nullptr, cmOwn));
        EXPECT_EQ(FindFiles(tmp.path(), name).at(0).Attr, faArchive) << name;
    }
}

TEST(WriteFileAtomic, WritesWholeFilesAndLeavesTheOldOneOnFailure) {
    TempFolder tmp;
    const QString target = tmp.write("out/a.bin", "old contents that are longer");
    // The explicit length keeps the NUL byte, and nothing of the longer old contents may remain
    // after the five new bytes.
    EXPECT_TRUE(WriteFileAtomic(target, QByteArray("\x00\x01new", 5)));
    EXPECT_EQ(readAll(target), QByteArray("\x00\x01new", 5));
    // An empty write still creates the file; readAll alone could not tell it from a missing one.
    EXPECT_TRUE(WriteFileAtomic(tmp.file("out/b.bin"), QByteArray()));
    EXPECT_TRUE(FileExists(tmp.file("out/b.bin")));
    EXPECT_EQ(readAll(tmp.file("out/b.bin")), QByteArray());

    ASSERT_TRUE(CreateDir(tmp.file("out/dir.bin")));
    EXPECT_FALSE(WriteFileAtomic(tmp.file("out/dir.bin"), "x"));  // a folder is no target
    // The failed write leaves the folder in place.
    EXPECT_TRUE(DirectoryExists(tmp.file("out/dir.bin")));
    EXPECT_FALSE(WriteFileAtomic(tmp.file("missing/a.bin"), "x"));
    // WriteFileAtomic creates no missing folder.
    EXPECT_FALSE(DirectoryExists(tmp.file("missing")));
    EXPECT_FALSE(WriteFileAtomic(tmp.file("out/a.bin/c.bin"), "x"));  // the folder is a file
    // After three failed writes the earlier target is unchanged.
    EXPECT_EQ(readAll(target), QByteArray("\x00\x01new", 5));
    // Only these three entries remain, so the failures left nothing beside them.
    EXPECT_EQ(names(FindFiles(tmp.file("out"), "*")), QStringList({"a.bin", "b.bin", "dir.bin"}));
}

// On a full disk neither writer passes for a success: each says the system's reason, and the
// old file stays whole, small or large, with no temporary file left beside it.
TEST(WriteFileAtomic, AndCopyFileFailOnAFullDiskAndKeepTheOldFile) {
    TempFolder tmp;
    FullDisk disk(tmp.path());
    SKIP_WITHOUT_FULL_DISK(disk);
    const QByteArray old = "old contents";
    const QString target = tmp.write("a.bin", old);
    const QString source = tmp.write("src.bin", QByteArray(200, 's'));
    disk.Fill();
    // A small and a larger write must both fail with the same system text.
    for (const qsizetype size : {qsizetype(10), qsizetype(300 * 1024)}) {
        QString reason;
        EXPECT_FALSE(WriteFileAtomic(target, QByteArray(size, 'n'), &reason)) << size;
        // The text is the system's message for ENOSPC, not a generic one.
        EXPECT_EQ(reason, "No space left on device");
    }
    QString reason;
    EXPECT_FALSE(CopyFile(source, target, false, &reason));
    EXPECT_EQ(reason, "No space left on device");
    // After every failure the old bytes are still there.
    EXPECT_EQ(readAll(target), old);
    // Besides .filler, only the two files written earlier may be present, so no temporary entry
    // remained.
    EXPECT_EQ(names(FindFiles(tmp.path(), "*")), QStringList({".filler", "a.bin", "src.bin"}));

    disk.Free();
    // Once space is freed the same copy succeeds, which ties the earlier failure to the full disk.
    EXPECT_TRUE(CopyFile(source, target, false));
    EXPECT_EQ(readAll(target), QByteArray(200, 's'));
}

TEST(DeleteFile, FilesOnly) {
    TempFolder tmp;
    const QString f = tmp.write("a.txt", "x");
    ASSERT_TRUE(CreateDir(tmp.file("sub")));
    // A folder is refused and survives.
    EXPECT_FALSE(DeleteFile(tmp.file("sub")));
    EXPECT_TRUE(DirectoryExists(tmp.file("sub")));
    EXPECT_TRUE(DeleteFile(f));
    EXPECT_FALSE(FileExists(f));
    // Deleting a file that is already gone reports false.
    EXPECT_FALSE(DeleteFile(f));
}

TEST(FindFileIgnoreCase, PrefersExactCaseAndWalksSubfolders) {
    TempFolder tmp;
    tmp.write("Setup.INI", "");
    tmp.write("data.ini", "");
    tmp.write("Data.ini", "");
    tmp.write("Bin/Bank1.bin", "");

    // No file spelled exactly "setup.ini" exists, so the case-insensitive scan finds "Setup.INI".
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "setup.ini"), tmp.file("Setup.INI"));
    // An exact spelling wins over its other case variant.
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "Data.ini"), tmp.file("Data.ini"));
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "data.ini"), tmp.file("data.ini"));
    // Neither spelling is exact, and compareNames puts 'D' before 'd'.
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "DATA.INI"), tmp.file("Data.ini"));  // first in sorted order
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "bin"), tmp.file("Bin"));
    // A trailing '/' on the folder and a two-level name are resolved one level at a time.
    EXPECT_EQ(FindFileIgnoreCase(tmp.path() + "/", "BIN/bank1.BIN"), tmp.file("Bin/Bank1.bin"));
    // A prefix of a name is no match.
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "setup.in"), "");
    EXPECT_EQ(FindFileIgnoreCase(tmp.path(), "bin/missing"), "");
    // A missing starting folder gives "".
    EXPECT_EQ(FindFileIgnoreCase(tmp.file("missing"), "x"), "");
}

TEST(ExistingPathIgnoreCase, GivesThePathOrTheEntryItNamesInAnyCase) {
    TempFolder tmp;
    tmp.write("Bin/Bank1.bin", "");
    EXPECT_EQ(ExistingPathIgnoreCase(tmp.file("Bin/Bank1.bin")), tmp.file("Bin/Bank1.bin"));
    // Upper-casing the whole path sends every level, from "/" down, through the case-insensitive
    // walk.
    EXPECT_EQ(ExistingPathIgnoreCase(tmp.path().toUpper() + "/BIN/BANK1.BIN"), tmp.file("Bin/Bank1.bin"));
    // A path that names a folder resolves as well as one that names a file.
    EXPECT_EQ(ExistingPathIgnoreCase(tmp.path() + "/bin"), tmp.file("Bin"));
    EXPECT_EQ(ExistingPathIgnoreCase(tmp.path() + "/BIN/missing"), "");
    EXPECT_EQ(ExistingPathIgnoreCase(""), "");
}

TEST(ProgramFolder, OverriddenAndRestored) {
    // With no override, ProgramFolder gives the application's folder.
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    TempFolder tmp;
    // The trailing '/' is dropped when the override is stored.
    SetProgramFolder(tmp.path() + "/");
    EXPECT_EQ(ProgramFolder(), tmp.path());
    // "" clears the override, so the application's folder comes back.
    SetProgramFolder("");
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

}  // namespace
