#include "common/state/settings.h"

#include "platform/system/files.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_document.h"
#include "common/state/program_state.h"
#include "common/state/unread_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Program_State();
        Exe_Dir = folder.path();
    }
    void writeSettings(const QByteArray& xml) { folder.write("Loomwright.xml", xml); }
    TempFolder folder;
    TXMLDocument xml{nullptr};
    TUnread_File unread{TUnread_File::In_Program_Folder};
};

TEST_F(SettingsTest, SavedValuesComeBackUnchanged) {
    Project_Name = "Plant North";
    IP_Address_Device = "10.0.0.7";
    Language_Name = QString::fromUtf8("Español Neu");
    Enable_Internet = true;
    Double_Click_Auto_Size = true;
    Write_Settings(xml, unread);

    Reset_Program_State();
    Exe_Dir = folder.path();
    Read_Settings(xml, unread);
    EXPECT_EQ(Project_Name, "Plant North");
    EXPECT_EQ(IP_Address_Device, "10.0.0.7");
    EXPECT_EQ(Language_Name, QString::fromUtf8("Español Neu"));
    EXPECT_TRUE(Enable_Internet);
    EXPECT_FALSE(Enable_Update);
    EXPECT_FALSE(Enable_Jump_Field_Tables);
    EXPECT_TRUE(Double_Click_Auto_Size);
    EXPECT_FALSE(xml.XML().startsWith("<?xml"));
    EXPECT_EQ(xml.ChildNodes().First().NodeName(), "Conf_Settings");
}

TEST_F(SettingsTest, MissingFileOrValuesGiveTheDefaults) {
    Read_Settings(xml, unread);
    EXPECT_EQ(Project_Name, "");
    EXPECT_EQ(IP_Address_Device, "192.168.2.205");
    EXPECT_EQ(Language_Name, "English");
    EXPECT_FALSE(Enable_Internet || Enable_Update || Enable_Jump_Field_Tables || Double_Click_Auto_Size);

    writeSettings("<Conf_Settings><lastipadd><ipaddress></ipaddress></lastipadd>"
                  "<lastinternet><enable_internet>1</enable_internet>"
                  "<enable_update>true</enable_update><enable_jump_field_tables> 1</enable_jump_field_tables>"
                  "</lastinternet></Conf_Settings>");
    Read_Settings(xml, unread);
    EXPECT_EQ(IP_Address_Device, "");  // present but empty stays empty
    EXPECT_EQ(Language_Name, "English");
    EXPECT_TRUE(Enable_Internet);
    EXPECT_FALSE(Enable_Update);
    EXPECT_FALSE(Enable_Jump_Field_Tables);
}

// The root is the first element: a declaration or a comment before it changes nothing, and
// the file is written over as any other.
TEST_F(SettingsTest, TheRootIsTheFirstElement) {
    writeSettings("<?xml version=\"1.0\"?><!-- note --><Conf_Settings><lastlang><language>German</language></lastlang>"
                  "</Conf_Settings>");
    EXPECT_EQ(Read_Settings(xml, unread), QString());
    EXPECT_EQ(Language_Name, "German");
    Write_Settings(xml, unread);
    EXPECT_EQ(readFileBytes(Settings_File()).left(15), "<Conf_Settings>");
    EXPECT_FALSE(QFile::exists(Settings_File() + ".damaged"));
}

// A settings file that is not used gives the defaults; the user is told why and where it will be
// kept, and the first save keeps its bytes there before writing the settings over it (once).
TEST_F(SettingsTest, ASettingsFileNotUsedIsKeptBeforeItIsWrittenOver) {
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"bytes that cannot be read right",
         "<Conf_Settings><lastlang><language>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x80\x93 "
         "\xE2\x82\xAC \xE2\x80\x93 caf\xE9</language></lastlang></Conf_Settings>",
         "Cannot read file \"" + Settings_File() +
             "\". The text is not valid UTF-8: byte 0xE9 at line 1, column 52 (byte 63 of the file)"},
        {"no well-formed XML", "<Conf_Settings><lastproj><projectname>Plant North</projectname>", ""},
        {"a zero byte", QByteArray("<Conf_Settings><lastproj><projectname>Plant") + '\0' + "</projectname>", ""},
        {"another first element",
         "<Settings><lastproj><projectname>Plant North</projectname></lastproj></Settings>",
         Settings_File() + " is not a settings file: its first element is not Conf_Settings."},
    };
    for (const auto& c : cases) {
        for (const char* name : {"Loomwright.xml.damaged", "Loomwright.xml.damaged2"}) QFile::remove(folder.file(name));
        writeSettings(c.bytes);
        const QString told = Read_Settings(xml, unread);
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(told.startsWith(c.reason + "\n\n")) << c.what << ": " << told.toStdString();
        }
        EXPECT_TRUE(told.endsWith("\n\nThe configurator starts with its default settings.\n\nThe file will be kept as " +
                                  Settings_File() + ".damaged before it is saved over."))
            << c.what << ": " << told.toStdString();
        EXPECT_EQ(Project_Name, "") << c.what;
        EXPECT_EQ(Language_Name, "English") << c.what;

        Project_Name = "Plant South";
        Write_Settings(xml, unread);
        EXPECT_EQ(readFileBytes(Settings_File() + ".damaged"), c.bytes) << c.what;
        EXPECT_TRUE(readFileBytes(Settings_File()).contains("<projectname>Plant South</projectname>")) << c.what;
        Write_Settings(xml, unread);
        EXPECT_EQ(readFileBytes(Settings_File() + ".damaged"), c.bytes) << c.what;
        EXPECT_FALSE(QFile::exists(Settings_File() + ".damaged2")) << c.what;
    }
}

// A file the start read is written over without a copy.
TEST_F(SettingsTest, ASettingsFileReadIsWrittenOverWithoutACopy) {
    writeSettings("<Conf_Settings><lastproj><projectname>Plant North</projectname></lastproj></Conf_Settings>");
    EXPECT_EQ(Read_Settings(xml, unread), QString());
    Project_Name = "Plant South";
    Write_Settings(xml, unread);
    EXPECT_TRUE(readFileBytes(Settings_File()).contains("<projectname>Plant South</projectname>"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Loomwright.xml"});
}

}  // namespace
