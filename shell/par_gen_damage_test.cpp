// What the Set Communication window says of a ParGen.xml it cannot take as it is, and what OK
// then does with it.
#include "common/buttons/lb_button.h"
#include "common/state/program_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/edit.h"
#include "platform/system/files.h"
#include "platform/testkit/testkit.h"
#include "shell/main_window.h"
#include "shell/par_gen_form.h"
#include "shell/program_test_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ParGenDamageTest : public TProgramTest {
protected:
    void SetUp() override {
        TProgramTest::SetUp();
        start();
        Project_Name = "Demo";
        Project_Path = Projects_Dir + PathDelim + Project_Name;
        ForceDirectories(Project_Path);
        Set_Project_Files();
    }
    void write(const QByteArray& bytes) {
        QFile file(File_ParGen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Opens the window from the main window, runs action in it, then presses OK.
    void openAndOk(const std::function<void(TFParGen&)>& action) {
        driver().onNextModal([&](TForm&) {
            action(*FParGen);
            click(*FParGen->Btn_OK, 5, 5);
        });
        w().Btn_Click(w().Btn_Prm_Gen);
    }
    QString keptNote() const {
        return "\n\nThe file will be kept as " + File_ParGen + ".damaged before it is saved over.";
    }
};

// A zero byte is damage like any other: the box says so, and OK keeps the file byte for byte
// before it writes the new one.
TEST_F(ParGenDamageTest, AZeroByteIsReportedAsDamageAndTheFileIsKept) {
    QByteArray damaged = "<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1><PROFINET_Master_NAME_STA>a@b"
                         "</PROFINET_Master_NAME_STA></Par_Gen><!--SW_VERSION = 1.001-->";
    damaged.replace('@', '\0');
    write(damaged);
    openAndOk([](TFParGen& f) { EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "192"); });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text,
              File_ParGen + ": The file is damaged: a zero byte at line 1, column 82" + keptNote());
    EXPECT_EQ(readFileBytes(File_ParGen + ".damaged"), damaged);
    EXPECT_EQ(FParGen->ModalResult(), mrOk);
}

// A folder in the file's place is no missing file: the window says it cannot be read, and OK
// cannot write over it either.
TEST_F(ParGenDamageTest, AFolderInTheFilesPlaceIsReportedAndNotSavedOver) {
    ForceDirectories(File_ParGen);
    driver().onNextModal([](TForm&) {
        FParGen->E_PROFINET_Master_IP1->SetText("10");
        click(*FParGen->Btn_OK, 5, 5);
        // The dialog stays open with the edit.
        EXPECT_EQ(FParGen->ModalResult(), mrNone);
    });
    w().Btn_Click(w().Btn_Prm_Gen);
    ASSERT_EQ(driver().boxes().size(), 3u);
    EXPECT_EQ(driver().boxes()[0].text, "Cannot read " + File_ParGen + ": Is a directory" + keptNote());
    EXPECT_EQ(driver().boxes()[1].text, "Cannot write " + File_ParGen + ": Is a directory");
    // The edit is still there when the window goes, so leaving it asks.
    EXPECT_EQ(driver().boxes()[2].text, "Do you want to exit without saving changes?");
    EXPECT_TRUE(DirectoryExists(File_ParGen));
}

// Another file in ParGen.xml's place, or this one wrapped a level deeper, is no set of
// defaults: the window says so, and OK keeps the file before it writes.
TEST_F(ParGenDamageTest, AFileHoldingNoGeneralParametersIsReportedAndKept) {
    const struct {
        QByteArray xml;
        QString reason;
    } cases[] = {
        {"<Config><Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1></Par_Gen></Config>",
         "holds no general parameters: its root element is <Config>, not <Par_Gen>."},
        {"<IEC61850_Variables><row Enable=\"Y\"/></IEC61850_Variables>",
         "holds no general parameters: its root element is <IEC61850_Variables>, not <Par_Gen>."},
        {"<Par_Gen><Settings><PROFINET_Master_IP1>10</PROFINET_Master_IP1></Settings></Par_Gen>",
         "holds none of the general parameters."},
    };
    for (const auto& c : cases) {
        driver().reset();
        QFile::remove(File_ParGen + ".damaged");
        write(c.xml);
        openAndOk([](TFParGen& f) { EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "192"); });
        ASSERT_EQ(driver().boxes().size(), 1u) << c.xml.toStdString();
        EXPECT_EQ(driver().boxes()[0].text, File_ParGen + " " + c.reason + keptNote());
        EXPECT_EQ(readFileBytes(File_ParGen + ".damaged"), c.xml);
        EXPECT_EQ(FParGen->ModalResult(), mrOk);
    }
}

// What the fields cannot show (unknown elements, a second copy, markup, a flag that is neither
// 0 nor 1) is named once when the window opens, and OK keeps the file before it writes.
TEST_F(ParGenDamageTest, ContentTheFieldsDoNotShowIsNamedAndKept) {
    const QByteArray xml = "<Par_Gen Build=\"7\"><PROFINET_Master_IP1>10</PROFINET_Master_IP1>"
                           "<PROFINET_Master_IP1>11</PROFINET_Master_IP1><Extra>x</Extra>"
                           "<PROFINET_Master_NAME_STA>a<b/></PROFINET_Master_NAME_STA>"
                           "<TLS_Server_Enable>2</TLS_Server_Enable></Par_Gen>";
    write(xml);
    openAndOk([](TFParGen& f) { EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "10"); });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtWarning);
    EXPECT_EQ(driver().boxes()[0].text, File_ParGen +
                                            " holds what this window does not show, and saving would drop it:"
                                            "\n- attribute \"Build\" of <Par_Gen>"
                                            "\n- a second <PROFINET_Master_IP1> element: only the first is read"
                                            "\n- element <Extra>"
                                            "\n- markup inside <PROFINET_Master_NAME_STA>"
                                            "\n- <TLS_Server_Enable> holds \"2\", saved as 0" +
                                            keptNote());
    EXPECT_EQ(readFileBytes(File_ParGen + ".damaged"), xml);
    EXPECT_TRUE(readFileBytes(File_ParGen).contains("<TLS_Server_Enable>0</TLS_Server_Enable>"));
}

// A file written by a single-byte editor without a declaration shows its accented letters.
TEST_F(ParGenDamageTest, ASingleByteFileWithoutADeclarationShowsItsLetters) {
    write("<Par_Gen><TLS_Server_Key_Password>gr\xFCn</TLS_Server_Key_Password>"
          "<IEC61850_Server_Password>caf\xE9</IEC61850_Server_Password></Par_Gen>");
    openAndOk([](TFParGen& f) {
        EXPECT_EQ(f.E_TLS_Server_Key_Pass->Text(), QString::fromUtf8("gr\u00FCn"));
        EXPECT_EQ(f.E_IEC61850_Server_Password->Text(), QString::fromUtf8("caf\u00E9"));
    });
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_TRUE(readFileBytes(File_ParGen).contains("<IEC61850_Server_Password>caf\xC3\xA9</IEC61850_Server_Password>"));
}

// A hand-edited file laid out over lines holds nothing the window does not show: it opens
// without a word, numbers and flags read through the blanks around them, and OK keeps no copy.
TEST_F(ParGenDamageTest, LayoutOfAHandEditedFileIsNoDamage) {
    const QByteArray files[] = {
        "<Par_Gen>\n</Par_Gen>\n",
        "<Par_Gen>\n  <PROFINET_Master_IP1> 10 </PROFINET_Master_IP1>\n"
        "  <TLS_Server_Enable>\n    1\n  </TLS_Server_Enable>\n"
        "  <IEC61850_Server_Port>\n    4840\n  </IEC61850_Server_Port>\n</Par_Gen>\n<!--SW_VERSION = 1.001-->\n",
    };
    for (const QByteArray& xml : files) {
        SCOPED_TRACE(xml.toStdString());
        driver().reset();
        write(xml);
        const bool laidOutValues = xml.contains("IP1");
        openAndOk([&](TFParGen& f) {
            EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), laidOutValues ? "10" : "192");
            EXPECT_EQ(f.CB_TLS_Server_Enable->Checked(), laidOutValues);
            EXPECT_EQ(f.E_IEC61850_Server_Port->Text(), laidOutValues ? "4840" : "102");
        });
        EXPECT_TRUE(driver().boxes().empty()) << driver().boxes()[0].text.toStdString();
        EXPECT_EQ(FParGen->ModalResult(), mrOk);
        EXPECT_FALSE(FileExists(File_ParGen + ".damaged"));
    }
}

}  // namespace
