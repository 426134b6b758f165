#include "platform/controls/application.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/timer.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/system/files.h"
#include "platform/system/folder_lock.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "common/buttons/lb_button.h"
#include "shell/main_block.h"
#include "shell/main_window.h"
#include "shell/new_project_form.h"
#include "shell/open_conf_form.h"
#include "shell/par_gen_form.h"
#include "common/state/program_state.h"
#include "shell/program_test_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class ConfigurationsTest : public TProgramTest {
protected:
    QString project(const QString& name) const { return folder.file("PROJECTS/" + name); }

    // The New step with the name typed and OK pressed; further actions follow when it stays open.
    void createNamed(const QString& name, bool thenCancel = false) {
        driver().onNextModal([=](TForm&) {
            FNew_Project->E_New_Proj->SetText(name);
            click(*FNew_Project->Btn_OK, 5, 5);
            if (thenCancel && FNew_Project->ModalResult() == mrNone) click(*FNew_Project->Btn_Cancel, 5, 5);
        });
        w().Btn_Click(w().Btn_New);
    }
};

TEST_F(ConfigurationsTest, ANewConfigurationGetsItsFoldersAndOpens) {
    start();
    createNamed("Plant A");
    EXPECT_TRUE(DirectoryExists(project("Plant A")));
    EXPECT_TRUE(DirectoryExists(project("Plant A/bin")));
    EXPECT_EQ(Project_Name, "Plant A");
    EXPECT_EQ(Project_Path, project("Plant A"));
    EXPECT_EQ(File_ParGen, project("Plant A/ParGen.xml"));
    EXPECT_EQ(w().L_Name_Conf->Caption(), "Opened Configuration of the Converter : ");
    EXPECT_EQ(w().L_Name_Conf_L2->Caption(), "Plant A");
    EXPECT_TRUE(driver().boxes().empty());
    w().Btn_Click(w().Btn_Prm_Gen);
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(driver().modalForms().back(), FParGen);
}

// The name is the user's folder name: shown as written, "&" included, not as an accelerator.
TEST_F(ConfigurationsTest, AConfigurationNameShowsItsAmpersand) {
    start();
    createNamed("R&D");
    TLabel& shown = *w().L_Name_Conf_L2;
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(shown.Font());
    EXPECT_EQ(shown.Caption(), "R&D");
    EXPECT_EQ(shown.Width(), measure.Canvas().TextWidth("R&D"));
}

TEST_F(ConfigurationsTest, EnterInTheNameFieldConfirms) {
    start();
    driver().onNextModal([](TForm&) {
        for (QChar ch : QString("Line 2")) typeChar(*FNew_Project->E_New_Proj, ch);
        typeChar(*FNew_Project->E_New_Proj, QChar(13));
    });
    w().Btn_Click(w().Btn_New);
    EXPECT_EQ(Project_Name, "Line 2");
}

TEST_F(ConfigurationsTest, BadNamesAreRefusedAndNothingChanges) {
    ForceDirectories(project("Existing"));
    folder.write("PROJECTS/AFile", "x");
    start();
    struct Case {
        QString name;
        int text;
    };
    for (const Case& c : {Case{"", 107}, Case{"   ", 107}, Case{" \t ", 107}, Case{"Existing", 106}, Case{"../Escaped", 105}, Case{"a/b", 105},
                          Case{"..", 105}, Case{".", 105}, Case{".hidden", 105}, Case{"x\\y", 105},
                          Case{"AFile", 105}}) {
        driver().reset();
        createNamed(c.name, true);
        ASSERT_EQ(driver().boxes().size(), 1u) << c.name.toStdString();
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(driver().boxes()[0].text, Lang(c.text)) << c.name.toStdString();
        EXPECT_EQ(Project_Path, "");
        EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ");
    }
    EXPECT_FALSE(DirectoryExists(folder.file("Escaped")));
    EXPECT_FALSE(DirectoryExists(project("a")));
    EXPECT_EQ(QDir(folder.file("PROJECTS")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"AFile", "Existing"}));
}

TEST_F(ConfigurationsTest, OpenListsTheVisibleFoldersAndPreselectsTheOpenOne) {
    for (const char* name : {"Alpha", "Plant B", ".hidden"}) ForceDirectories(project(name));
    folder.write("PROJECTS/not-a-folder.txt", "x");
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>plant b</projectname></lastproj>"
                                   "</Conf_Settings>");
    start();
    // The saved name differs in letter case from the folder; the file system decides whether it opens.
    Project_Path = project("plant b");
    driver().onNextModal([](TForm& f) {
        EXPECT_EQ(FOpenConf->ListBox1->Items(), (QStringList{"Alpha", "Plant B"}));
        EXPECT_EQ(FOpenConf->ListBox1->ItemIndex(), 1);
        click(*FOpenConf->ListBox1, 5, 3);
        f.SetModalResult(mrOk);
    });
    w().Btn_Click(w().Btn_Open);
    EXPECT_EQ(Project_Name, "Alpha");
    EXPECT_EQ(Project_Path, project("Alpha"));
    EXPECT_EQ(File_IEC61850_Variables, project("Alpha/IEC61850_Variables.xml"));
    EXPECT_EQ(w().L_Name_Conf_L2->Caption(), "Alpha");

    // Cancel leaves the open configuration alone.
    driver().onNextModal([](TForm&) { click(*FOpenConf->ListBox1, 5, 20); });
    w().Btn_Click(w().Btn_Open);
    EXPECT_EQ(Project_Name, "Alpha");
}

// A folder whose name is not UTF-8 cannot be opened by name: the list says why it is missing.
TEST_F(ConfigurationsTest, AFolderWhoseNameIsNotUtf8IsNamedAsLeftOut) {
    ForceDirectories(project("Alpha"));
    start();
    const RawNamedFolder latin1(Projects_Dir, "Gr\xFCn");
    ASSERT_TRUE(latin1.made());
    driver().onNextModal([](TForm& f) {
        EXPECT_EQ(FOpenConf->ListBox1->Items(), QStringList{"Alpha"});
        f.SetModalResult(mrCancel);
    });
    w().Btn_Click(w().Btn_Open);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "These folders of " + Projects_Dir +
                                            " are not listed, because their names are not valid UTF-8 text; rename "
                                            "them to open them:\n- Gr\uFFFDn");
}

TEST_F(ConfigurationsTest, OpeningFromAnEmptyListLeavesNoConfigurationOpen) {
    ForceDirectories(project("Only"));
    start();
    driver().answerNextModal(mrOk);
    w().Btn_Click(w().Btn_Open);
    ASSERT_EQ(Project_Name, "Only");
    QDir(project("Only")).removeRecursively();
    driver().answerNextModal(mrOk);
    w().Btn_Click(w().Btn_Open);
    EXPECT_EQ(Project_Name, "");
    EXPECT_EQ(Project_Path, "");
    EXPECT_EQ(File_ParGen, "");
    EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ");
}

TEST_F(ConfigurationsTest, StartingAgainRestoresTheSavedSettings) {
    ForceDirectories(project("Plant C"));
    folder.write("Loomwright.xml",
                 "<Conf_Settings><lastproj><projectname>Plant C</projectname></lastproj>"
                 "<lastipadd><ipaddress>127.0.0.1</ipaddress></lastipadd>"
                 "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update>"
                 "<enable_jump_field_tables>1</enable_jump_field_tables>"
                 "<Double_Click_Auto_Size>0</Double_Click_Auto_Size></lastinternet></Conf_Settings>");
    start();
    EXPECT_EQ(Project_Path, project("Plant C"));
    EXPECT_EQ(IP_Address_Device, "127.0.0.1");
    EXPECT_TRUE(Enable_Internet && Enable_Update && Enable_Jump_Field_Tables);
    EXPECT_FALSE(Double_Click_Auto_Size);
    EXPECT_TRUE(w().Timer_Update->Enabled());
}

// Another copy of the program holds a configuration while it is open: here a lock of this
// process on the folder, which the system keeps apart from the program's own as it keeps two
// programs apart.
class ConfigurationLockTest : public ConfigurationsTest {
protected:
    // Whether some program holds the configuration's folder now.
    bool held(const QString& name) {
        TFolder_Lock probe(project(name));
        return probe.Take() == TFolder_Lock::lsInUse;
    }
    void openNamed(const QString& name) {
        driver().onNextModal([=](TForm& f) {
            FOpenConf->ListBox1->SetItemIndex(FOpenConf->ListBox1->Items().indexOf(name));
            FOpenConf->ListBox1Click(FOpenConf->ListBox1);
            f.SetModalResult(mrOk);
        });
        w().Btn_Click(w().Btn_Open);
    }
    QString inUse(const QString& name) const {
        return "The configuration " + project(name) + " is in use by another copy of the configurator.\n\n";
    }
};

TEST_F(ConfigurationLockTest, TheOpenConfigurationIsHeldUntilAnotherOpens) {
    for (const char* name : {"Alpha", "Beta"}) ForceDirectories(project(name));
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj></Conf_Settings>");
    start();
    ASSERT_EQ(Project_Name, "Alpha");
    EXPECT_TRUE(held("Alpha"));
    openNamed("Alpha");
    EXPECT_TRUE(driver().boxes().empty());
    openNamed("Beta");
    EXPECT_EQ(Project_Name, "Beta");
    EXPECT_FALSE(held("Alpha"));
    EXPECT_TRUE(held("Beta"));
    createNamed("Gamma");
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_FALSE(held("Beta"));
    EXPECT_TRUE(held("Gamma"));
}

TEST_F(ConfigurationLockTest, AConfigurationAnotherCopyHoldsIsRefusedAndTheOpenOneStays) {
    for (const char* name : {"Alpha", "Beta"}) ForceDirectories(project(name));
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj></Conf_Settings>");
    TFolder_Lock other(project("Beta"));
    ASSERT_EQ(other.Take(), TFolder_Lock::lsTaken);
    start();
    openNamed("Beta");
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    EXPECT_EQ(driver().boxes()[0].text, inUse("Beta") + "The configuration open before stays open.");
    EXPECT_EQ(Project_Name, "Alpha");
    EXPECT_EQ(File_ParGen, project("Alpha/ParGen.xml"));
    EXPECT_EQ(w().L_Name_Conf_L2->Caption(), "Alpha");
    EXPECT_TRUE(held("Alpha"));
}

// The last configuration, held by a copy that reaches it through a link of its own, is not
// reopened at start.
TEST_F(ConfigurationLockTest, AtStartTheLastConfigurationHeldElsewhereIsNotReopened) {
    TempFolder elsewhere;
    ForceDirectories(elsewhere.file("PROJECTS/plant"));
    ForceDirectories(folder.file("PROJECTS"));
    ASSERT_TRUE(QFile::link(elsewhere.file("PROJECTS/plant"), project("plant")));
    TFolder_Lock other(elsewhere.file("PROJECTS/plant"));
    ASSERT_EQ(other.Take(), TFolder_Lock::lsTaken);
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>");
    start();
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "The configuration " + QFileInfo(elsewhere.file("PROJECTS/plant")).canonicalFilePath() +
                                            " is in use by another copy of the configurator.\n\n"
                                            "The configurator starts with no configuration open.");
    EXPECT_EQ(Project_Path, "");
    EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ");
}

// PROJECTS renamed away and made again while the configuration is open, the configuration
// moved into the new one: the lock went with the folder.
TEST_F(ConfigurationLockTest, TheLockFollowsTheConfigurationWhenProjectsIsRemade) {
    ForceDirectories(project("plant"));
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>");
    start();
    ASSERT_EQ(Project_Name, "plant");
    ASSERT_TRUE(QDir().rename(folder.file("PROJECTS"), folder.file("PROJECTS.old")));
    ForceDirectories(folder.file("PROJECTS"));
    ASSERT_TRUE(QDir().rename(folder.file("PROJECTS.old/plant"), project("plant")));
    EXPECT_TRUE(held("plant"));
}

// PROJECTS renamed away with the open configuration in it, and another "plant" made under the
// old name: opening "plant" now takes that folder, which no other copy may then have.
TEST_F(ConfigurationLockTest, AFolderMadeUnderTheNameOfTheOpenOneIsTakenWhenOpened) {
    ForceDirectories(project("plant"));
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>");
    start();
    ASSERT_EQ(Project_Name, "plant");
    ASSERT_TRUE(QDir().rename(folder.file("PROJECTS"), folder.file("PROJECTS.old")));
    ForceDirectories(project("plant"));
    ASSERT_FALSE(held("plant"));
    openNamed("plant");
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_TRUE(held("plant"));
    EXPECT_FALSE(held("../PROJECTS.old/plant"));
}

// The update step in a configuration whose folder was replaced under its name: the refusal ends
// each of its sentences with one full stop, and nothing is written into the new folder.
TEST_F(ConfigurationLockTest, TheUpdateStepInAReplacedFolderIsRefusedInWholeSentences) {
    ForceDirectories(project("plant"));
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>");
    start();
    ASSERT_EQ(Project_Name, "plant");
    ASSERT_TRUE(QDir().rename(project("plant"), project("plant.old")));
    ForceDirectories(project("plant"));
    w().Btn_Click(w().Btn_CreateBin);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text,
              "Error! The file " + Project_Path + "/bin cannot be written: The configuration folder " + Project_Path +
                  " is no longer the folder this copy of the configurator opened: it has been renamed, moved or "
                  "replaced. Nothing has been saved; open the configuration again. The device has not been updated.");
    EXPECT_EQ(QDir(project("plant")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Two copies of the program: this one has "plant" open when the folder is renamed away and
// another "plant" made; a second copy, reaching PROJECTS through a link, opens the new one at
// its start. A save of this copy then goes nowhere: the refusal names the folder, the window
// stays open with its values, and the other copy's folder gets no file.
TEST_F(ConfigurationLockTest, ASaveIntoAFolderReplacedUnderItsNameIsRefused) {
    ForceDirectories(project("plant"));
    const QString lastPlant = "<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>";
    folder.write("Loomwright.xml", lastPlant.toUtf8());
    start();
    ASSERT_EQ(Project_Name, "plant");
    ASSERT_TRUE(QDir().rename(project("plant"), project("plant.old")));
    ForceDirectories(project("plant"));

    TempFolder second;
    ASSERT_TRUE(QFile::copy(LW_PROGRAM_FILE, second.file("loomwright")));
    ASSERT_TRUE(QFile::setPermissions(second.file("loomwright"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::link(folder.file("PROJECTS"), second.file("PROJECTS")));
    second.write("Loomwright.xml", lastPlant.toUtf8());
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(second.file("loomwright"), {});
    ASSERT_TRUE(other.waitForStarted());
    bool taken = false;
    for (int i = 0; i < 600 && !taken; ++i) {
        taken = held("plant");
        if (!taken) QThread::msleep(100);
    }
    ASSERT_TRUE(taken) << other.readAll().toStdString();

    TModalResult result = mrNone;
    driver().onNextModal([&](TForm&) {
        FParGen->E_PROFINET_Master_IP4->SetText("77");
        click(*FParGen->Btn_OK, 5, 5);
        result = FParGen->ModalResult();
        EXPECT_EQ(FParGen->E_PROFINET_Master_IP4->Text(), "77");
        FParGen->SetModalResult(mrCancel);
    });
    w().Btn_Click(w().Btn_Prm_Gen);
    EXPECT_EQ(result, mrNone);
    ASSERT_FALSE(driver().boxes().empty());
    EXPECT_TRUE(driver().boxes()[0].text.contains(project("plant"))) << driver().boxes()[0].text.toStdString();
    EXPECT_TRUE(driver().boxes()[0].text.contains("Nothing has been saved"));
    EXPECT_EQ(QDir(project("plant")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    other.kill();
    other.waitForFinished();
}

}  // namespace
