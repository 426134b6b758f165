/*
 * Tests the MIB export in two parts. MIB_File_Text's whole output is compared with an expected
 * module, including how entries are named when their descriptions cannot serve as descriptors, and
 * the module is run through the smilint checker. Through a project fixture, the tests also cover
 * reading SNMP_Trap.xml and the save-dialog flow of Create_MIB_File. The lines helper splits the
 * CR LF output, and expectedMib builds the fixed module around the given read, write and
 * notification lines, so each check compares complete modules rather than fragments.
 */
#include "tables/mib_export.h"

#include "tables/exports.h"
#include "config/tables/table_window_fixture.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/testkit/exception_message.h"
#include "platform/xml/xml_document.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Splitting on CR LF leaves an empty last piece when the text ends in CR LF. The check confirms
// that piece and then drops it, so a missing final line end fails.
QStringList lines(const QByteArray& text) {
    QStringList out = QString::fromLatin1(text).split("\r\n");
    EXPECT_EQ(out.last(), "");  // the last line ends in CR LF too
    out.removeLast();
    return out;
}

// The module as an SNMP manager reads it, with the entries' lines where they belong.
QStringList expectedMib(const QStringList& Read, const QStringList& Write, const QStringList& Traps) {
    // The fixed head must match MIB_File_Text exactly, including its uneven spacing, the tab-led
    // lines and the missing space before the closing braces of the data objects.
    QStringList l{
        "GATEWAY DEFINITIONS ::= BEGIN",
        "IMPORTS",
        "       MODULE-IDENTITY,OBJECT-TYPE,NOTIFICATION-TYPE,enterprises",
        "         FROM SNMPv2-SMI",
        "         DisplayString, TimeStamp",
        "         FROM SNMPv2-TC;",
        "",
        "identity MODULE-IDENTITY",
        "    LAST-UPDATED \"201701310000Z\"",
        "    ORGANIZATION \"Korvexline S.r.l.\"",
        "    CONTACT-INFO",
        "\t \"Via delle Officine, 12",
        "    00100 Borgo Nuovo (BN)",
        "    Italy",
        "    email:    korvex.example\"",
        "    DESCRIPTION",
        "\t\"MIB objects for agent module \"",
        "    REVISION     \"201701310000Z\"",
        "    DESCRIPTION",
        "\t\"Corrected notification \"",
        "    REVISION     \"200202060000Z\"",
        "    DESCRIPTION",
        "\t\"First draft\"",
        "    ::= { korvex 2 }",
        "korvex          OBJECT IDENTIFIER ::= { enterprises 99999 }",
        "gateway OBJECT IDENTIFIER::= { korvex 1 }",
        "application OBJECT IDENTIFIER::= { gateway 1 }",
        "data OBJECT IDENTIFIER::= { application 1 }",
        "hellostring OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" ::= { data 1}",
        "countin  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" ::= { data 2}",
        "countout  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-write STATUS current  DESCRIPTION \"\" ::= { data 3}",
        "bufferin OBJECT IDENTIFIER::= { data 4 }",
    };
    // Eight block objects per buffer, on arcs 1 to 8, which leaves arc 9 for the value node
    // declared after them.
    for (int b = 1; b <= 8; ++b)
        l << QString("bufferinblk%1 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DESCRIPTION "
                     "\"data block n.%1\" ::= { bufferin %1 }")
                 .arg(b);
    // Read entry lines sit under bufferinval, between the read blocks and the bufferout node.
    l << " bufferinval OBJECT IDENTIFIER::= { bufferin 9 }" << Read << "bufferout OBJECT IDENTIFIER::= { data 5 }";
    for (int b = 1; b <= 8; ++b)
        l << QString("bufferoutblk%1 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-write STATUS current DESCRIPTION "
                     "\"data block n.%1\" ::= { bufferout %1 }")
                 .arg(b);
    // Notifications follow trapsval, and END closes the module. With three empty lists, this is
    // the module for a project without entries.
    l << " bufferoutval OBJECT IDENTIFIER::= { bufferout 9 }" << Write << "traps OBJECT IDENTIFIER::= { application 2 }"
      << " trapsval OBJECT IDENTIFIER::= { traps 1 }" << Traps << "END";
    return l;
}

TEST(MIBText, WithoutEntriesHoldsTheFixedLinesOnly) {
    // An empty TSNMP_Entries adds no object under either value node and no notification.
    EXPECT_EQ(lines(MIB_File_Text({})), expectedMib({}, {}, {}));
}

TEST(MIBText, EveryEntryIsAnObjectAndEveryReadEntryANotification) {
    // temp is a valid descriptor and keeps its name. The empty descriptions fall back to
    // bufferinval2 and bufferoutval1, each numbered by its position. trapval1 and trapval2 name
    // the read objects and repeat their descriptions.
    TSNMP_Entries entries;
    entries.Read = {"temp", ""};
    entries.Read_Int = {true, false};
    entries.Write = {"", "setpoint"};
    entries.Write_Int = {false, true};
    EXPECT_EQ(lines(MIB_File_Text(entries)),
              expectedMib({"temp OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"temp\" "
                           "::= { bufferinval 1 }",
                           "bufferinval2 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current "
                           "DESCRIPTION \"\" ::= { bufferinval 2 }"},
                          {"bufferoutval1 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-write STATUS current "
                           "DESCRIPTION \"\" ::= { bufferoutval 1 }",
                           "setpoint OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-write STATUS current DESCRIPTION "
                           "\"setpoint\" ::= { bufferoutval 2 }"},
                          {"trapval1 NOTIFICATION-TYPE OBJECTS { temp } STATUS current DESCRIPTION \"temp\" "
                           "::= { trapsval 1 }",
                           "trapval2 NOTIFICATION-TYPE OBJECTS { bufferinval2 } STATUS current DESCRIPTION \"\" "
                           "::= { trapsval 2 }"}));
}

// Each of the 256 read entries adds one object line and one notification line, giving 512 lines
// beyond the fixed module.
TEST(MIBText, AFullTableOf256EntriesIsNumberedTo256) {
    TSNMP_Entries entries;
    for (int i = 0; i < 256; ++i) {
        entries.Read << QString("v%1").arg(i + 1);
        entries.Read_Int.push_back(i % 2 == 0);
    }
    const QStringList l = lines(MIB_File_Text(entries));
    EXPECT_EQ(l.size(), int(expectedMib({}, {}, {}).size()) + 512);
    // Even i gives INTEGER, so v256, at i = 255, is OCTET STRING.
    EXPECT_TRUE(l.contains("v256 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DESCRIPTION "
                           "\"v256\" ::= { bufferinval 256 }"));
    EXPECT_TRUE(l.contains("trapval256 NOTIFICATION-TYPE OBJECTS { v256 } STATUS current DESCRIPTION \"v256\" "
                           "::= { trapsval 256 }"));
}

// Descriptions that cannot name an object: a fixed node's name (in any case), another
// entry's, a generated one, or no descriptor at all. They keep their text as description.
TEST(MIBText, EntriesWhoseDescriptionCannotBeANameTakeTheirNumberedName) {
    TSNMP_Entries entries;
    // Read: countin is a fixed node and "Temp sensor" has a space, so they take bufferinval1 and
    // bufferinval2. temp is free. bufferinval1 and trapval1 are reserved generated names, TEMP
    // clashes with temp when case is ignored, and x"y is not a descriptor. Write: temp is already
    // taken by a read entry, Countout matches countout, bad--name has a double hyphen and 9lives
    // starts with a digit.
    entries.Read = {"countin", "Temp sensor", "temp", "bufferinval1", "TEMP", "x\"y", "trapval1"};
    entries.Read_Int.assign(size_t(entries.Read.size()), true);
    entries.Write = {"temp", "Countout", "ok-name", "bad--name", "9lives"};
    entries.Write_Int.assign(size_t(entries.Write.size()), false);
    QStringList names;
    // Keeps only entry objects, which are placed under exactly one value node. Block and fixed
    // objects name neither, and the first word of a line is the object's name.
    for (const QString& line : lines(MIB_File_Text(entries)))
        if (line.contains("OBJECT-TYPE") && line.contains("bufferinval ") != line.contains("bufferoutval "))
            names << line.section(' ', 0, 0);
    EXPECT_EQ(names, QStringList({"bufferinval1", "bufferinval2", "temp", "bufferinval4", "bufferinval5", "bufferinval6",
                                  "bufferinval7", "bufferoutval1", "bufferoutval2", "ok-name", "bufferoutval4",
                                  "bufferoutval5"}));
    const QStringList l = lines(MIB_File_Text(entries));
    EXPECT_TRUE(l.contains("bufferinval2 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION "
                           "\"Temp sensor\" ::= { bufferinval 2 }"));
    // The double quote in x"y becomes a single quote, so the description stays one MIB string.
    EXPECT_TRUE(l.contains("trapval6 NOTIFICATION-TYPE OBJECTS { bufferinval6 } STATUS current DESCRIPTION \"x'y\" "
                           "::= { trapsval 6 }"));
}

// An SNMP manager's checker reads the module without an error, beside the base modules it
// imports from; warnings (such as objects outside conformance groups) are allowed.
TEST(MIBText, PassesTheMibChecker) {
    const QString smilint = QStandardPaths::findExecutable("smilint");
    // The test fails, rather than being skipped, when smilint is not found on the PATH.
    ASSERT_FALSE(smilint.isEmpty()) << "smilint (smitools) is not installed";
    TSNMP_Entries entries;
    entries.Read = {"temp", "", "countin", "Temp sensor", "say \"hi\""};
    entries.Read_Int = {true, false, true, false, true};
    entries.Write = {"setpoint", "", "temp"};
    entries.Write_Int = {true, false, false};
    // The checker runs on the empty module and on one whose descriptions clash with fixed names or
    // hold spaces and quotes.
    for (const TSNMP_Entries& e : {TSNMP_Entries{}, entries}) {
        QTemporaryDir dir;
        QFile file(dir.filePath("GATEWAY.mib"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MIB_File_Text(e));
        file.close();
        QProcess lint;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // SMIPATH lets smilint find the base modules that the MIB imports from, kept in the test
        // data.
        env.insert("SMIPATH", QStringLiteral(LW_TESTDATA "/mibs"));
        lint.setProcessEnvironment(env);
        lint.setProcessChannelMode(QProcess::MergedChannels);
        // -l 9 reports every level, so the warnings counted below appear, and -s prints each
        // message's severity for the pattern.
        lint.start(smilint, {"-s", "-l", "9", file.fileName()});
        // A checker that has not finished within 30 seconds fails the test.
        ASSERT_TRUE(lint.waitForFinished(30000));
        const QString report = QString::fromLocal8Bit(lint.readAll());
        EXPECT_EQ(lint.exitCode(), 0) << report.toStdString();
        // Severities 0 to 3 are errors; 4 and above warnings.
        static const QRegularExpression error(R"(: \[[0-3]\] )");
        EXPECT_FALSE(error.match(report).hasMatch()) << report.toStdString();
        // Every object and notification reached the checker.
        EXPECT_EQ(report.count("must be contained in at least one conformance group"),
                  3 + 16 + e.Read.size() + e.Write.size() + e.Read.size())
            << report.toStdString();
    }
}

class MIBExport : public ProjectFixture {
protected:
    void writeTables() {
        // Only Y and y count as enabled, so off (N) and noenable (no Enable) are skipped, and
        // notype, lacking Type, is not INT. The write row has no Description and reads as empty.
        // Loading still succeeds with a comment after the root element.
        folder.write("SNMP_Trap.xml",
                     "<SNMP_Trap><SNMP_Trap_Read>"
                     "<row Enable=\"Y\" Type=\"Int\" Description=\"temp\"/>"
                     "<row Enable=\"N\" Type=\"Int\" Description=\"off\"/>"
                     "<row Type=\"Int\" Description=\"noenable\"/>"
                     "<row Enable=\"y\" Description=\"notype\"/>"
                     "</SNMP_Trap_Read><SNMP_Trap_Write><row Enable=\"Y\" Type=\"INT\"/></SNMP_Trap_Write>"
                     "</SNMP_Trap><!--SW_VERSION = 1.001-->");
    }
    // One dialog object is reused across calls, so a DefaultExt set in one step also applies to
    // the later ones.
    TSaveDialog saveMIB{nullptr};
};

TEST_F(MIBExport, ReadsTheEnabledRowsNumberedWithoutGaps) {
    writeTables();
    TXMLDocument xml(nullptr);
    const TSNMP_Entries entries = Read_SNMP_Trap_List(xml, File_SNMP_Trap);
    EXPECT_EQ(entries.Read, QStringList({"temp", "notype"}));
    EXPECT_EQ(entries.Read_Int, std::vector<bool>({true, false}));
    EXPECT_EQ(entries.Write, QStringList({""}));
    EXPECT_EQ(entries.Write_Int, std::vector<bool>({true}));
    EXPECT_EQ(SNMP_Read_List, entries.Read);
    EXPECT_EQ(SNMP_Write_List, entries.Write);
    // The document is left inactive once reading ends.
    EXPECT_FALSE(xml.Active());

    // An unclosed root makes loading fail, which surfaces as an Exception with a message.
    folder.write("SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Read>");
    EXPECT_FALSE(messageOf([&] { Read_SNMP_Trap_List(xml, File_SNMP_Trap); }).isEmpty());
}

TEST_F(MIBExport, WritesTheChosenFileAndAsksBeforeReplacingOne) {
    writeTables();
    // The dialog's answer is queued before the call. Afterwards, exactly one dialog must have
    // opened at Project_Path.
    driver().answerNextFileDialog(folder.file("gateway.mib"));
    Create_MIB_File(saveMIB);
    ASSERT_EQ(driver().fileDialogs().size(), 1u);
    EXPECT_EQ(driver().fileDialogs()[0].InitialDir, Project_Path);
    TXMLDocument xml(nullptr);
    // The file must equal MIB_File_Text of a fresh read, so Create_MIB_File writes nothing more or
    // different.
    EXPECT_EQ(fileBytes("gateway.mib"), MIB_File_Text(Read_SNMP_Trap_List(xml, File_SNMP_Trap)));

    folder.write("gateway.mib", "old");
    driver().answerNextFileDialog(folder.file("gateway.mib"));
    // Answering No to the overwrite question must leave the old bytes untouched.
    driver().answerNextBox(mrNo);
    Create_MIB_File(saveMIB);
    EXPECT_EQ(boxTexts(), QStringList({"File already exists. Do you want to overwrite?"}));
    EXPECT_EQ(fileBytes("gateway.mib"), "old");

    // A name typed without an extension gets the dialog's own.
    saveMIB.DefaultExt = "*.mib";
    // With DefaultExt set, the typed name device is saved as device.mib, and no file named device
    // is created.
    driver().answerNextFileDialog(folder.file("device"));
    Create_MIB_File(saveMIB);
    EXPECT_EQ(fileBytes("device.mib"), MIB_File_Text(Read_SNMP_Trap_List(xml, File_SNMP_Trap)));
    EXPECT_EQ(fileBytes("device"), "<missing>");

    // Without tables the module holds its fixed lines.
    QFile::remove(folder.file("SNMP_Trap.xml"));
    // With SNMP_Trap.xml removed the read gives no entries, so after a Yes the file holds only the
    // fixed module.
    driver().answerNextFileDialog(folder.file("gateway.mib"));
    driver().answerNextBox(mrYes);
    Create_MIB_File(saveMIB);
    EXPECT_EQ(fileBytes("gateway.mib"), MIB_File_Text({}));
}

// A hand-edited description outside ASCII would reach the MIB as a byte its checker refuses:
// the export stops at that row, naming it, and the file there stays as it was.
TEST_F(MIBExport, ADescriptionOutsideAsciiIsRefusedAndTheOldFileKept) {
    // The disabled read row's non-ASCII text is never checked. The enabled second write row is
    // refused, numbered among all rows of its group.
    folder.write("SNMP_Trap.xml",
                 "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Type=\"Int\" Description=\"temp\"/>"
                 "<row Enable=\"N\" Type=\"Int\" Description=\"D\u00e9sactiv\u00e9\"/></SNMP_Trap_Read>"
                 "<SNMP_Trap_Write><row Enable=\"Y\" Type=\"Int\" Description=\"ok\"/>"
                 "<row Enable=\"Y\" Type=\"Int\" Description=\"Temp\u00e9rature\"/></SNMP_Trap_Write></SNMP_Trap>");
    folder.write("gateway.mib", "old");
    driver().answerNextFileDialog(folder.file("gateway.mib"));
    driver().answerNextBox(mrYes);
    EXPECT_EQ(messageOf([&] { Create_MIB_File(saveMIB); }),
              QString::fromUtf8("SNMP_Trap.xml, [SNMP Write] row 2: the description \"Temp\u00e9rature\" holds a character a MIB "
                                "cannot carry (a MIB is printable ASCII)."));
    // The text is built and refused before any write happens, so the existing file keeps its old
    // bytes.
    EXPECT_EQ(fileBytes("gateway.mib"), "old");
}

}  // namespace
