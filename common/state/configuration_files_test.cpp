#include "common/state/configuration_files.h"

#include "platform/testkit/exception_message.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_document.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// While the check refuses, neither the documents nor the file sets of a configuration reach
// the disk, and each says why; once it lets writes go, both are written.
TEST(ConfigurationFiles, ARefusedWriteLeavesTheFolderEmpty) {
    TempFolder folder;
    const QString refusal = QStringLiteral("The folder is no longer the one opened");
    Set_Configuration_Write_Check([&] { return refusal; });
    TXMLDocument xml(nullptr);
    xml.AddChild("Root");
    EXPECT_EQ(messageOf([&] { Save_Configuration_Document(xml, folder.file("ParGen.xml")); }), refusal);
    QString reason, failed;
    EXPECT_FALSE(Write_Configuration_File_Set(folder.file("bin"), {{"bank1.bin", "1"}}, &reason, &failed));
    EXPECT_EQ(reason, refusal);
    EXPECT_EQ(failed, folder.file("bin"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    Set_Configuration_Write_Check({});
    Save_Configuration_Document(xml, folder.file("ParGen.xml"));
    EXPECT_TRUE(Write_Configuration_File_Set(folder.file("bin"), {{"bank1.bin", "1"}}, &reason, &failed)) << reason.toStdString();
    EXPECT_EQ(readFileBytes(folder.file("bin/bank1.bin")), "1");
    EXPECT_TRUE(QFile::exists(folder.file("ParGen.xml")));
}

}  // namespace
