#include "config/general/par_gen_file.h"

#include "platform/testkit/exception_message.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_document.h"
#include "common/state/unread_file.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class ParGenFile : public ::testing::Test {
protected:
    TempFolder folder;
    TXMLDocument xml{nullptr};
    QString file = folder.file("ParGen.xml");
};

// Whatever stands where the file should be is read or refused with the reason, never taken
// for a missing file; only a missing file gives the defaults without a word.
TEST_F(ParGenFile, OnlyAMissingFileGivesTheDefaults) {
    TParGen_Values values;
    values.SetText(TParGen_Item::PROFINET_Master_IP1, "10");
    values.Read(xml, file);
    EXPECT_EQ(values.Text(TParGen_Item::PROFINET_Master_IP1), "192");

    QDir().mkpath(file);
    values.SetText(TParGen_Item::PROFINET_Master_IP1, "10");
    EXPECT_EQ(messageOf([&] { values.Read(xml, file); }), "Cannot read " + file + ": Is a directory");
    EXPECT_EQ(values.Text(TParGen_Item::PROFINET_Master_IP1), "10");
}

// A zero byte is damage, and said to be; a file without a declaration that is not UTF-8 is
// read as the single-byte text it is.
TEST_F(ParGenFile, AZeroByteIsDamageAndSingleByteTextIsReadAsSuch) {
    folder.write("ParGen.xml",
                 QByteArray("<Par_Gen><PROFINET_Master_NAME_STA>a@b</PROFINET_Master_NAME_STA></Par_Gen>").replace('@', '\0'));
    TParGen_Values values;
    EXPECT_EQ(messageOf([&] { values.Read(xml, file); }),
              file + ": The file is damaged: a zero byte at line 1, column 37");

    folder.write("ParGen.xml", "<Par_Gen><IEC61850_Server_Password>caf\xE9 \xA3</IEC61850_Server_Password></Par_Gen>");
    values.Read(xml, file);
    EXPECT_EQ(values.Text(TParGen_Item::IEC61850_Server_Password), QString::fromUtf8("caf\u00E9 \u00A3"));

    folder.write("ParGen.xml", "<?xml version=\"1.0\"?><Par_Gen><IEC61850_Server_Password>\xC3\xA9t\xC3\xA9"
                               "</IEC61850_Server_Password></Par_Gen>");
    values.Read(xml, file);
    EXPECT_EQ(values.Text(TParGen_Item::IEC61850_Server_Password), QString::fromUtf8("\u00E9t\u00E9"));
}

// Blanks and line breaks around a number or a flag are the layout of a hand-edited file, for
// the window and the bank builder alike; a text keeps its own.
TEST_F(ParGenFile, BlanksAndLineBreaksAroundNumbersAndFlagsAreLayout) {
    folder.write("ParGen.xml", "<Par_Gen>\n  <PROFINET_Master_IP1> 10 </PROFINET_Master_IP1>\n"
                               "  <PROFINET_Master_SM4>\n    128\n  </PROFINET_Master_SM4>\n"
                               "  <PROFINET_Master_EN_GAT> 1 </PROFINET_Master_EN_GAT>\n"
                               "  <TLS_Server_Enable>\t1\r\n</TLS_Server_Enable>\n"
                               "  <IEC61850_Server_Port> 4840\n  </IEC61850_Server_Port>\n"
                               "  <IEC61850_Server_Password> pw </IEC61850_Server_Password>\n</Par_Gen>\n");
    TParGen_Values values;
    TLeftovers leftovers;
    values.Read(xml, file, &leftovers);
    EXPECT_TRUE(leftovers.Empty()) << leftovers.List().toStdString();
    EXPECT_EQ(values.Checked_Address(TParGen_Item::PROFINET_Master_IP1), (std::array<uint8_t, 4>{10, 168, 0, 10}));
    EXPECT_EQ(values.Checked_Address(TParGen_Item::PROFINET_Master_SM1), (std::array<uint8_t, 4>{255, 255, 255, 128}));
    EXPECT_TRUE(values.Flag(TParGen_Item::PROFINET_Master_EN_GAT));
    EXPECT_TRUE(values.Flag(TParGen_Item::TLS_Server_Enable));
    EXPECT_EQ(values.Text(TParGen_Item::IEC61850_Server_Port), "4840");
    EXPECT_EQ(values.Text(TParGen_Item::IEC61850_Server_Password), " pw ");

    // A root laid out over lines and holding nothing else gives the defaults without a word.
    folder.write("ParGen.xml", "<Par_Gen>\n</Par_Gen>\n<!--SW_VERSION = 1.001-->\n");
    values.Read(xml, file, &leftovers);
    EXPECT_TRUE(leftovers.Empty()) << leftovers.List().toStdString();
    EXPECT_EQ(values.Text(TParGen_Item::PROFINET_Master_IP1), "192");
}

}  // namespace
