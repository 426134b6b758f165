/*
 * Tests the EDE export end to end on files written into a fixture folder. ParGen.xml and
 * BACnet_Slave.xml are built from XML fragments, the export or its readers run on them, and the
 * output is compared line by line or byte by byte. A failing export must leave no new file, and
 * must leave an earlier file unchanged.
 */
#include "tables/ede_export.h"

#include "tables/exports.h"
#include "config/tables/table_window_fixture.h"
#include "platform/testkit/exception_message.h"
#include "platform/system/text_file.h"
#include "platform/xml/xml_document.h"

#include <QFile>

namespace {

// A missing test data file yields a marker that no export equals, so the comparison fails and the
// test does not stop.
QByteArray testdata(const char* name) {
    QFile f(QStringLiteral(LW_TESTDATA "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing testdata>");
}

class EDEExport : public ProjectFixture {
protected:
    void writeParGen(const QByteArray& elements) {
        folder.write("ParGen.xml", "<Par_Gen>" + elements + "</Par_Gen><!--SW_VERSION = 1.001-->");
    }
    void writeSlave(const QByteArray& read, const QByteArray& write) {
        folder.write("BACnet_Slave.xml", "<BACnet_to_Modbus><BACnet_in_Read>" + read + "</BACnet_in_Read><BACnet_in_Write>" +
                                             write + "</BACnet_in_Write></BACnet_to_Modbus>");
    }
    // Position, Bit and Length are fixed, since the export reads only Data_Type, Eng_Unit and
    // Mnemonic.
    static QByteArray row(const char* type, const char* unit, const char* mnemonic) {
        return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit + "\" Position=\"0\" Bit=\"\" Length=\"4\" Mnemonic=\"" +
               mnemonic + "\"/>";
    }
    // The data lines of an export of the open configuration.
    QStringList exported() {
        Create_EDE_File(folder.file("out.csv"));
        QStringList l = QString::fromLatin1(fileBytes("out.csv")).split("\r\n");
        // The last line ends with CR LF, so splitting leaves an empty last part. mid(7, size - 8)
        // drops the seven header lines and that part. For example, two objects give ten parts, of
        // which parts 7 and 8 are returned.
        return l.mid(7, l.size() - 8);
    }
    TXMLDocument xml{nullptr};
};

TEST_F(EDEExport, TheFileMatchesTheExpectedOne) {
    writeParGen("<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>100</BACnet_DEV_IDE>");
    writeSlave(row("Analog Input", "62", "abcdefghijklmnopqrs") + row("Multi State Value", "95", "mode"),
               row("Binary Out", "95", "relay"));
    // The readers are called directly so the text can be built with a fixed timestamp and compared
    // with the stored file.
    const std::vector<TBACnet_EDE_Obj> objects =
        Read_BACnet_Slave_List(xml, File_BACnet_Slave, Read_ParGen_EDE(xml, File_ParGen));
    const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(EDE_File_Text("plant", stamp, objects), testdata("ede_plant.csv"));
}

TEST_F(EDEExport, InstancesCountPerTypeAcrossBothTables) {
    // BACnet_Type 1 takes instance 7 from BACnet_Ser_DEV_IDE. "analog value " is trimmed into type
    // 2 and becomes that type's second object. Unknown gets type 0, which it shares with Analog
    // Input, so i gets instance 1. The write rows c and n continue the counts of the read table.
    writeParGen("<BACnet_Type>1</BACnet_Type><BACnet_DEV_IDE>100</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>7</BACnet_Ser_DEV_IDE>");
    writeSlave(row("Analog Value", "1", "a") + row("Multi State Value", "1", "m") + row("analog value ", "1", "b") +
                   row("Unknown", "1", "u") + row("Analog Input", "1", "i"),
               row("Analog Value", "1", "c") + row("Multi State Value", "1", "n"));
    EXPECT_EQ(exported(), QStringList({"7_a_0;7;a;2;0;a;1;", "7_m_0;7;m;19;0;m;1;", "7_b_1;7;b;2;1;b;1;",
                                       "7_u_0;7;u;0;0;u;1;", "7_i_1;7;i;0;1;i;1;", "7_c_2;7;c;2;2;c;1;",
                                       "7_n_1;7;n;19;1;n;1;"}));
}

TEST_F(EDEExport, NamesAreCutTo32Or16CharactersByTheGeneralParameters) {
    // A limit of 1 gives 32 characters and 0 gives 16. With no ParGen.xml, the names have 16
    // characters and the instance is empty, so each keyname starts with its separator.
    const QByteArray long_name = "abcdefghijklmnopqrstuvwxyz0123456789";
    writeSlave(row("Analog Input", "62", long_name), "");
    writeParGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>");
    EXPECT_EQ(exported(), QStringList({"5_" + long_name + "_0;5;" + long_name.left(32) + ";0;0;" + long_name.left(32) + ";62;"}));
    writeParGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit>");
    EXPECT_EQ(exported(), QStringList({"5_" + long_name + "_0;5;" + long_name.left(16) + ";0;0;" + long_name.left(16) + ";62;"}));
    QFile::remove(folder.file("ParGen.xml"));
    EXPECT_EQ(exported(), QStringList({"_" + long_name + "_0;;" + long_name.left(16) + ";0;0;" + long_name.left(16) + ";62;"}));
}

TEST_F(EDEExport, AFaultyTableWritesNothing) {
    // A row without Data_Type, a missing write group and a cut-off document each raise an
    // Exception, and no file is created.
    const QByteArray faulty[] = {
        "<BACnet_to_Modbus><BACnet_in_Read><row Eng_Unit=\"1\" Mnemonic=\"x\"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>",
        "<BACnet_to_Modbus><BACnet_in_Read/></BACnet_to_Modbus>",
        "<BACnet_to_Modbus><BACnet_in_Read>",
    };
    for (const QByteArray& xml_text : faulty) {
        folder.write("BACnet_Slave.xml", xml_text);
        EXPECT_FALSE(messageOf([&] { Create_EDE_File(folder.file("bad.csv")); }).isEmpty()) << xml_text.data();
        EXPECT_FALSE(QFile::exists(folder.file("bad.csv")));
    }
    // Without the table the file holds its header lines.
    QFile::remove(folder.file("BACnet_Slave.xml"));
    Create_EDE_File(folder.file("empty.csv"));
    // The seven CR LF end the seven header lines; there is no data line.
    EXPECT_EQ(fileBytes("empty.csv").count("\r\n"), 7);
}

// A mnemonic is the object's name in three fields of its line: a separator in it must not add
// fields, and a line break must not split the line.
TEST_F(EDEExport, ASeparatorInAMnemonicIsQuotedAndALineBreakRefused) {
    writeParGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE>");
    // &quot; is the XML entity for a quote, so the second mnemonic reaches the export as say "hi"
    // and its quotes are doubled.
    writeSlave(row("Analog Input", "62", "in;out") + row("Analog Input", "62", "say &quot;hi&quot;"), "");
    const QStringList lines = exported();
    EXPECT_EQ(lines, QStringList({"\"5_in;out_0\";5;\"in;out\";0;0;\"in;out\";62;",
                                  "\"5_say \"\"hi\"\"_1\";5;\"say \"\"hi\"\"\";0;1;\"say \"\"hi\"\"\";62;"}));

    // &#10; puts a line break into the mnemonic, which is refused.
    writeSlave(row("Analog Input", "62", "first&#10;second"), "");
    EXPECT_FALSE(messageOf([&] { Create_EDE_File(folder.file("broken.csv")); }).isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("broken.csv")));
}

// The file is in the program's code page: its symbols ("€", "–") are written as their bytes
// and read back, while a character it has none for is refused where it stands.
TEST_F(EDEExport, TextsAreWrittenInTheCodePageAndWhatItCannotCarryIsRefused) {
    writeParGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE>");
    writeSlave(row("Analog Input", "62", "Cost\u20ac") + row("Analog Input", "62", "A\u2013B"), row("Analog Out", "95", "D\u00e9bit"));
    Create_EDE_File(folder.file("out.csv"));
    const QByteArray bytes = fileBytes("out.csv");
    // Each symbol is written as its single Windows-1252 byte, not as UTF-8.
    EXPECT_TRUE(bytes.contains("5_Cost\x80_0;5;Cost\x80;0;0;Cost\x80;62;\r\n")) << bytes.data();
    EXPECT_TRUE(bytes.contains("5_A\x96" "B_1;5;A\x96" "B;0;1;A\x96" "B;62;\r\n")) << bytes.data();
    // DecodeText overwrites this starting value, so the check shows the bytes were recognised as
    // Windows-1252. The final empty part comes from the last CR LF.
    TTextEncoding encoding = TTextEncoding::Utf8;
    const QStringList lines = DecodeText(bytes, &encoding).split("\r\n");
    EXPECT_EQ(encoding, TTextEncoding::Windows1252);
    EXPECT_EQ(lines.mid(7), QStringList({QString::fromUtf8("5_Cost\u20ac_0;5;Cost\u20ac;0;0;Cost\u20ac;62;"),
                                         QString::fromUtf8("5_A\u2013B_1;5;A\u2013B;0;1;A\u2013B;62;"),
                                         QString::fromUtf8("5_D\u00e9bit_0;5;D\u00e9bit;1;0;D\u00e9bit;95;"), ""}));

    const char* const cannot = "), which the file's code page (Windows-1252) cannot carry.";
    const struct {
        QByteArray parGen, read, write;
        QString message;
    } refused[] = {
        {"<BACnet_DEV_IDE>5</BACnet_DEV_IDE>", row("Analog Input", "62", "ok"), row("Analog Out", "62", "ok") + row("Analog Out", "62", "Flow\u2192"),
         QString::fromUtf8("BACnet_Slave.xml, [BACnet in Write] row 2, Mnemonic: \"Flow\u2192\" holds the character \"\u2192\" (U+2192") + cannot},
        {"<BACnet_DEV_IDE>5</BACnet_DEV_IDE>", row("Analog Input", "\u03a9", "ok"), "",
         QString::fromUtf8("BACnet_Slave.xml, [BACnet in Read] row 1, Eng. Unit: \"\u03a9\" holds the character \"\u03a9\" (U+03A9") + cannot},
        {"<BACnet_DEV_IDE>5</BACnet_DEV_IDE>", row("Analog Input", "62", "ok") + row("Analog Input", "62", "line&#10;break"), "",
         "BACnet_Slave.xml, [BACnet in Read] row 2, Mnemonic: \"line break\" holds a line break, which would split its line of the file."},
        {"<BACnet_Type>1</BACnet_Type><BACnet_Ser_DEV_IDE>\u0130</BACnet_Ser_DEV_IDE>", "", "",
         QString::fromUtf8("ParGen.xml, BACnet_Ser_DEV_IDE: \"\u0130\" holds the character \"\u0130\" (U+0130") + cannot},
    };
    // Each refused export must leave out.csv with the bytes of the earlier good export. The
    // ParGen.xml case fails before the slave file is read, and a line break gets its own message.
    for (const auto& r : refused) {
        writeParGen(r.parGen);
        writeSlave(r.read, r.write);
        EXPECT_EQ(messageOf([&] { Create_EDE_File(folder.file("out.csv")); }), r.message);
        EXPECT_EQ(fileBytes("out.csv"), bytes);
    }
    // EDE_File_Text checks the project name itself, even with no objects and a null time.
    EXPECT_EQ(messageOf([] { EDE_File_Text(QString::fromUtf8("Anlage \U0001F3ED"), QDateTime(), {}); }),
              QString::fromUtf8("The configuration name: \"Anlage \U0001F3ED\" holds the character \"\U0001F3ED\" (U+1F3ED") + cannot);
}

}  // namespace
