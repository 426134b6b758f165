/*
 * Drives the main window through the program fixture: start creates the windows over a temporary
 * program folder, driver records message boxes, modal windows and file dialogs and can answer the
 * next modal, and w is the main window. The tests cover the program folder lock, the sweep of
 * leftovers from killed saves, the first start, the layout and the refusals of the steps,
 * reopening the last configuration, and the handling of unusable or unwritable settings. They also
 * cover the version check's own thread, the wait for the catalog, a language change and the
 * maker's link.
 */
#include "shell/main_window.h"
#include "shell/version_service.h"

#include "config/network/master_access_form.h"
#include "config/network/modules_def_form.h"
#include "config/network/network_access_form.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/tls_known_cert_form.h"
#include "profinet/catalog/catalog_form.h"
#include "tables/bacnet_eng_unit_form.h"
#include "tables/bacnet_slave_set_access_form.h"
#include "tables/mqtt_set_topic_form.h"
#include "tables/receive_can_form.h"
#include "tables/snmp_trap_form.h"
#include "tables/topic_template_form.h"
#include "tables/transmit_can_form.h"
#include "platform/controls/application.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/shell_execute.h"
#include "platform/controls/timer.h"
#include "platform/net/http_client.h"
#include "platform/system/files.h"
#include "platform/system/folder_lock.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "shell/about_form.h"
#include "shell/boot_form.h"
#include "common/buttons/lb_button.h"
#include "shell/main_block.h"
#include "shell/new_project_form.h"
#include "shell/open_conf_form.h"
#include "shell/par_gen_form.h"
#include "common/state/program_state.h"
#include "shell/soft_options_form.h"
#include "platform/testkit/full_disk.h"
#include "shell/program_test_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace {

class MainWindowTest : public TProgramTest {
protected:
    // The opener is cleared after the base teardown, so no later test reaches a lambda that
    // captured a local of an ended test.
    void TearDown() override {
        TProgramTest::TearDown();
        SetUrlOpener({});
    }
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        // An unreadable file gives "<missing>" rather than an empty array, so it never equals the
        // contents of an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A minimal settings file naming only the last configuration; an empty argument writes an
    // empty name.
    void writeSettings(const QString& projectName) {
        folder.write("Loomwright.xml", QString("<Conf_Settings><lastproj><projectname>%1</projectname></lastproj>"
                                               "</Conf_Settings>")
                                           .arg(projectName)
                                           .toUtf8());
    }
};

// A second copy of the program on the same folder says that the folder is in use and takes
// nothing: the settings and configurations stay as the first copy has them. Once the first copy
// is gone the folder is free again.
TEST_F(MainWindowTest, ASecondCopyOnTheSameFolderIsRefused) {
    writeSettings("P");
    const QByteArray settings = readAll(folder.file("Loomwright.xml"));
    {
        // While this lock on the same lock file is held, Take_Program_Folder finds the folder in
        // use.
        TFolder_Lock first(folder.path(), "Loomwright.lock");
        ASSERT_EQ(first.Take(), TFolder_Lock::lsTaken);
        EXPECT_FALSE(Take_Program_Folder());
        ASSERT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        // The lock belongs to this same process, so the message names the test's own process id.
        EXPECT_EQ(driver().boxes()[0].text,
                  QString("The program folder %1 is in use by another copy of the configurator (process %2).\n\n"
                          "Close that copy before starting the configurator again.")
                      .arg(folder.path())
                      .arg(QCoreApplication::applicationPid()));
        EXPECT_EQ(readAll(folder.file("Loomwright.xml")), settings);
    }
    // The lock above is released when its scope ends, so the take succeeds and the lock file holds
    // the process id and a newline.
    EXPECT_TRUE(Take_Program_Folder());
    EXPECT_EQ(readAll(folder.file("Loomwright.lock")), QByteArray::number(QCoreApplication::applicationPid()) + "\n");
    TFolder_Lock other(folder.path(), "Loomwright.lock");
    EXPECT_EQ(other.Take(), TFolder_Lock::lsInUse);
    Release_Program_Folder();
    // A successful take adds no box to the one from the refusal.
    EXPECT_EQ(driver().boxes().size(), 1u);
}

// Saves killed on the way left their temporary files beside the settings and the configuration
// files; the next start removes them, and nothing else.
TEST_F(MainWindowTest, StartRemovesTheTemporaryFilesOfKilledSaves) {
    ForceDirectories(folder.file("PROJECTS/P"));
    writeSettings("P");
    // Each leftover is a dot, the name of the file it belongs to, a dot and a random suffix.
    for (const char* name : {".Loomwright.xml.k3Jd9Q", "PROJECTS/P/.ParGen.xml.aB12cD", "PROJECTS/P/.MQTT_Set_Topic.xml.Zz00Zz"})
        folder.write(name, QByteArray(4096, 'x'));
    // A dotted file that is not a leftover, which the sweep must leave.
    folder.write("PROJECTS/P/.ParGen.xml.notes", "the user's");
    // The banks, the description copies and the updater's job file have theirs too.
    for (const char* name : {".Vivazova_Rorozi.xml.Qq11Ww", "PROJECTS/P/bin/.bank2.bin.Rr22Tt", "PROJECTS/P/.bin.Yy33Uu/bank1.bin",
                             "PROJECTS/P/GSDML/.GSDML-V2.4-A.xml.Ii44Oo"})
        folder.write(name, "x");
    folder.write("PROJECTS/P/GSDML/GSDML-V2.4-A.xml", "<copy/>");
    start();
    // No dotted file is left in the program folder.
    EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(QDir(folder.file("PROJECTS/P")).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".ParGen.xml.notes"});
    EXPECT_EQ(QDir(folder.file("PROJECTS/P/bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    // The real description copy stays while its leftover goes.
    EXPECT_EQ(QDir(folder.file("PROJECTS/P/GSDML")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"GSDML-V2.4-A.xml"});

    // A configuration opened later is swept when it opens.
    folder.write("PROJECTS/Q/.TLS_Known_Cert.xml.Pp55Aa", "x");
    // The next modal picks Q and answers OK, so Open_Project takes Q's folder and sweeps it.
    driver().onNextModal([](TForm&) {
        FOpenConf->Name_Conf = "Q";
        FOpenConf->SetModalResult(mrOk);
    });
    w().Btn_Click(w().Btn_Open);
    ASSERT_EQ(Project_Name, "Q");
    EXPECT_EQ(QDir(folder.file("PROJECTS/Q")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

TEST_F(MainWindowTest, FirstStartMakesTheFoldersAndOpensNoConfiguration) {
    start();
    for (const char* sub : {"MASTER", "PROJECTS", "LANGUAGE", "PROFINET_Catalog"})
        EXPECT_TRUE(DirectoryExists(folder.file(sub))) << sub;
    EXPECT_EQ(Exe_Dir, folder.path());
    EXPECT_EQ(Catalog_Dir, folder.file("PROFINET_Catalog"));
    EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ");
    EXPECT_EQ(w().L_Name_Conf_L2->Caption(), "Use Step1 to open or create new configuration");
    EXPECT_EQ(Language_Name, "English");
    // The settings name no update options, so the timer stays off.
    EXPECT_FALSE(w().Timer_Update->Enabled());
    EXPECT_EQ(Project_Path, "");
    EXPECT_EQ(File_ParGen, "");  // never a file at the root of the disk
    // 2600 texts are loaded when no language file is given.
    EXPECT_EQ(Lang_List.size(), 2600);
    EXPECT_EQ(SW_Code, "SWQX372");
    EXPECT_EQ(w().Caption(), "Korvexline - Configurator SWQX372 - IEC61850 Server / PROFINET Master ");
    // The first window created is the main window.
    EXPECT_EQ(Application->MainForm, &w());
}

// Every window of the program uses Verdana, but the BACnet access window and the topic
// template editor, which use Tahoma.
TEST_F(MainWindowTest, EveryWindowButTwoUsesVerdana) {
    start();
    const std::vector<std::pair<TForm*, const char*>> windows = {
        {FLoomwrighteFirmWare, "Verdana"}, {FNew_Project, "Verdana"}, {FOpenConf, "Verdana"},
        {FAbout, "Verdana"}, {FSoftOptions, "Verdana"}, {FBoot, "Verdana"}, {FParGen, "Verdana"},
        {FPROFINET_Master_Access, "Verdana"}, {FPROFINETCatalog, "Verdana"}, {FPROFINET_Network_Access, "Verdana"},
        {FPROFINET_Modules_Def, "Verdana"}, {FSNMP_Trap_Access, "Verdana"}, {FMQTT_Set_Topic, "Verdana"},
        {FTopicTemplate, "Tahoma"}, {FBACnet_Eng_Unit, "Verdana"}, {FBACnetSlaveSetAccess, "Tahoma"},
        {FReceiveCAN, "Verdana"}, {FTransmitCAN, "Verdana"}, {FIEC61850_Variables, "Verdana"},
        {FTLS_Server_Known_Cert, "Verdana"}};
    // The window's name is streamed so a failure says which window differs.
    for (const auto& [window, font] : windows) EXPECT_EQ(window->Font().Name(), font) << window->Name.toStdString();
}

TEST_F(MainWindowTest, TheQx372StepsStandInTheirPlaces) {
    start();
    // 694 by 484, the width and height Layout_Steps derives from the last button.
    EXPECT_EQ(w().ClientWidth(), 694);
    EXPECT_EQ(w().ClientHeight(), 484);
    struct Place {
        TControl* control;
        int left, top;
    };
    for (const Place& p : {Place{w().Btn_New, 80, 112}, Place{w().Btn_Open, 258, 112}, Place{w().Btn_Prm_Gen, 80, 156},
                           Place{w().Btn_PROFINET_Master_Access, 80, 200}, Place{w().Btn_IEC61850_Access, 80, 244},
                           Place{w().Btn_TLS_List_Certificates, 80, 288}, Place{w().Btn_CreateBin, 80, 332},
                           Place{w().L_Step_6, 16, 348}, Place{w().Btn_Close, 632, 8}, Place{w().L_Korvex, 565, 348},
                           Place{w().Shape1, 10, 383}}) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name.toStdString();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name.toStdString();
        EXPECT_TRUE(p.control->Visible()) << p.control->Name.toStdString();
    }
    // A sample of the controls this build hides.
    for (TControl* hidden : {static_cast<TControl*>(w().L_Step_7), static_cast<TControl*>(w().Btn_SNMP_Trap),
                             static_cast<TControl*>(w().Btn_BACnet_EDE_File), static_cast<TControl*>(w().Btn_CAN_Send_Frame)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name.toStdString();
    EXPECT_EQ(w().Btn_New->Caption(), "New Configuration");
    EXPECT_EQ(w().Btn_CreateBin->Hint(), "Update the actual Firmware and/or Configuration in the device");
    EXPECT_EQ(w().Btn_PROFIBUS_GSD->Caption(), "PROFIBUS GSD");
    // The window has not been shown, so no loader has started and the loading picture is still up.
    EXPECT_TRUE(w().ILoadCat->Visible());
    EXPECT_EQ(w().LLoadCat->Caption(), "Loading Catalog...");
}

TEST_F(MainWindowTest, WithNoConfigurationOnlyTheFreeStepsRun) {
    start();
    TLbButton* refused[] = {w().Btn_Prm_Gen,       w().Btn_PROFINET_Master_Access, w().Btn_IEC61850_Access,
                            w().Btn_TLS_List_Certificates, w().Btn_CreateBin,  w().Btn_PROFIBUS_GSD,
                            w().Btn_SNMP_Trap,     w().Btn_SNMP_MIB,           w().Btn_MQTT_Set_Topic,
                            w().Btn_BACnet_SetAccess, w().Btn_BACnet_EDE_File, w().Btn_CAN_Rec_Frame,
                            w().Btn_CAN_Send_Frame};
    for (TLbButton* b : refused) {
        // Each button is checked alone: one error box with text 18, OK only, and no window or file
        // dialog.
        driver().reset();
        w().Btn_Click(b);
        ASSERT_EQ(driver().boxes().size(), 1u) << b->Name.toStdString();
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(driver().boxes()[0].text, "Error! Project not Valid");
        EXPECT_EQ(driver().boxes()[0].buttons, mbOK);
        EXPECT_TRUE(driver().modalForms().empty()) << b->Name.toStdString();
        EXPECT_TRUE(driver().fileDialogs().empty());
    }
    driver().reset();
    // A click at a point inside each button goes through the control's own click path.
    click(*w().Btn_New, 5, 5);
    click(*w().Btn_Open, 5, 5);
    click(*w().Btn_Info, 5, 5);
    click(*w().Btn_Opz, 5, 5);
    EXPECT_TRUE(driver().boxes().empty());
    // The windows open in the order of the clicks, and none of these steps shows a box.
    EXPECT_EQ(driver().modalForms(),
              (std::vector<TForm*>{FNew_Project, FOpenConf, FAbout, FSoftOptions}));
}

TEST_F(MainWindowTest, SettingsNamingAnExistingConfigurationReopenIt) {
    // The configuration folder exists with its bin subfolder, so the settings can reopen it.
    ForceDirectories(folder.file("PROJECTS/Plant A/bin"));
    writeSettings("Plant A");
    start();
    EXPECT_EQ(Project_Name, "Plant A");
    EXPECT_EQ(Project_Path, folder.file("PROJECTS/Plant A"));
    // The file paths follow the reopened configuration.
    EXPECT_EQ(File_ParGen, folder.file("PROJECTS/Plant A/ParGen.xml"));
    EXPECT_EQ(File_TLS_Known_Cert, folder.file("PROJECTS/Plant A/TLS_Known_Cert.xml"));
    EXPECT_EQ(w().L_Name_Conf->Caption(), "Opened Configuration of the Converter : ");
    EXPECT_EQ(w().L_Name_Conf_L2->Caption(), "Plant A");

    w().Btn_Click(w().Btn_Prm_Gen);
    w().Btn_Click(w().Btn_IEC61850_Access);
    w().Btn_Click(w().Btn_TLS_List_Certificates);
    // On this configuration the address check and the save of the banks pass, so the boot window
    // opens.
    w().Btn_Click(w().Btn_CreateBin);
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(driver().modalForms(),
              (std::vector<TForm*>{FParGen, FIEC61850_Variables, FTLS_Server_Known_Cert, FBoot}));
}

// The steps of the further tables (hidden on this variant) open their windows.
TEST_F(MainWindowTest, TheFurtherTableStepsOpenTheirWindows) {
    ForceDirectories(folder.file("PROJECTS/Plant A/bin"));
    writeSettings("Plant A");
    start();
    for (TLbButton* step : {w().Btn_SNMP_Trap, w().Btn_MQTT_Set_Topic, w().Btn_BACnet_SetAccess,
                            w().Btn_CAN_Rec_Frame, w().Btn_CAN_Send_Frame})
        w().Btn_Click(step);
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(driver().modalForms(), (std::vector<TForm*>{FSNMP_Trap_Access, FMQTT_Set_Topic, FBACnetSlaveSetAccess,
                                                          FReceiveCAN, FTransmitCAN}));
}

TEST_F(MainWindowTest, AConfigurationWhoseFolderIsGoneIsForgotten) {
    writeSettings("Deleted");
    start();
    EXPECT_EQ(Project_Name, "");
    EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ");
    // Closing writes the settings, and the forgotten name is not in them.
    w().Close();
    QFile settings(folder.file("Loomwright.xml"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(settings.readAll());
    EXPECT_FALSE(written.contains("Deleted"));
    // The element is still written, with no name in it.
    EXPECT_TRUE(written.contains("<projectname"));
}

// The last configuration of the settings file opens only when it is one folder inside PROJECTS.
TEST_F(MainWindowTest, SettingsNamingAFolderOutsideTheConfigurationsOpenNone) {
    ForceDirectories(folder.file("PROJECTS/.hidden"));
    // Each name either leaves PROJECTS or is a dot name; ".hidden" exists, so only the name check
    // refuses it.
    for (const char* name : {"..", ".", "../PROJECTS", ".hidden", "../MASTER"}) {
        // Fresh windows and program state for each name, over the same folder.
        Application->DestroyForms();
        Reset_Program_State();
        SetProgramFolder(folder.path());
        writeSettings(name);
        start();
        EXPECT_EQ(Project_Name, "") << name;
        EXPECT_EQ(Project_Path, "") << name;
        EXPECT_EQ(w().L_Name_Conf->Caption(), "None Configuration Opened ") << name;
    }
}

TEST_F(MainWindowTest, OptionsOkOnAFullDiskSaysSoAndKeepsTheSettingsFile) {
    FullDisk disk(folder.path());
    // The test is skipped where no full disk can be made.
    SKIP_WITHOUT_FULL_DISK(disk);
    writeSettings("");
    const QByteArray old = readAll(folder.file("Loomwright.xml"));
    start();
    // The disk is filled only after the start, so the start itself succeeds.
    disk.Fill();
    driver().onNextModal([](TForm& f) { f.SetModalResult(mrOk); });
    w().Btn_Click(w().Btn_Opz);
    ASSERT_EQ(driver().boxes().size(), 1u);
    // The box carries the exception's message, naming the file and the system's reason.
    EXPECT_EQ(driver().boxes()[0].text,
              "Cannot write " + folder.file("Loomwright.xml") + ": No space left on device");
    // The failed write leaves the old file byte for byte.
    EXPECT_EQ(readAll(folder.file("Loomwright.xml")), old);
}

// A server that answers only when the test lets it.
class TSilentServer : public THttpClient {
public:
    // Counts the request, wakes waitForRequest, then blocks until release before answering with a
    // version text.
    THttpReply Get(const THttpRequest&) override {
        std::unique_lock<std::mutex> lock(m_);
        ++requests_;
        asked_.notify_all();
        released_.wait(lock, [this] { return answer_; });
        return {200, "VER. 9.999"};
    }
    void waitForRequest() {
        std::unique_lock<std::mutex> lock(m_);
        asked_.wait(lock, [this] { return requests_ > 0; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(m_);
        answer_ = true;
        released_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable asked_, released_;
    int requests_ = 0;
    bool answer_ = false;
};

// The timer's version check waits for the server on a thread of its own: the windows go on
// meanwhile, and the link shows once the answer came.
TEST_F(MainWindowTest, TheVersionCheckNeverHoldsTheWindows) {
    TSilentServer server;
    SetHttpClient(&server);
    start();
    Enable_Internet = Enable_Update = true;
    // The tick is called directly rather than after the timer's minute.
    w().Timer_UpdateTimer(nullptr);
    // Returns once the check's thread has asked the server, which is now blocked.
    server.waitForRequest();
    // The server has not answered, yet the windows go on.
    w().Btn_Click(w().Btn_Info);
    EXPECT_EQ(driver().modalForms(), std::vector<TForm*>{FAbout});
    EXPECT_FALSE(w().LL_Update->Visible());
    // The timer stays off while the check is under way.
    EXPECT_FALSE(w().Timer_Update->Enabled());

    server.release();
    // Waits until the thread has ended and its result has reached the window.
    w().WaitForVersionCheck();
    EXPECT_TRUE(w().LL_Update->Visible());
    EXPECT_TRUE(w().Timer_Update->Enabled());
    // Two hours after the answer.
    EXPECT_EQ(w().Timer_Update->Interval(), 7200000u);
    // The windows go before the client is reset, so nothing reaches the server after this test.
    Application->DestroyForms();
    SetHttpClient(nullptr);
}

// A settings file the start did not use is kept beside it, where the start said, before OK in the
// options or closing the program writes the settings over it.
TEST_F(MainWindowTest, ASettingsFileNotUsedIsKeptBeforeTheSettingsAreWrittenOverIt) {
    // Cut short by a write that never ended.
    const QByteArray original = "<Conf_Settings><lastproj><projectname>Plant North</projectname></lastproj><lastipadd>"
                                "<ipaddress>10.0.0.7</ipad";
    const QString kept = folder.file("Loomwright.xml.damaged");
    // The two ways the settings get written: OK in the options, and closing.
    const struct {
        const char* what;
        std::function<void()> write;
    } roads[] = {
        {"OK in the options",
         [&] {
             driver().onNextModal([](TForm& f) { f.SetModalResult(mrOk); });
             w().Btn_Click(w().Btn_Opz);
         }},
        {"closing the program", [&] { w().Btn_Click(w().Btn_Close); }},
    };
    for (const auto& road : roads) {
        // Fresh windows, state, boxes and damaged file for each way.
        Application->DestroyForms();
        Reset_Program_State();
        SetProgramFolder(folder.path());
        driver().reset();
        QFile::remove(kept);
        folder.write("Loomwright.xml", original);
        start();
        // The start shows one warning ending with the path where the file will be kept.
        ASSERT_EQ(driver().boxes().size(), 1u) << road.what;
        EXPECT_TRUE(driver().boxes()[0].text.endsWith("The file will be kept as " + kept + " before it is saved over."))
            << road.what << ": " << driver().boxes()[0].text.toStdString();
        // Nothing is kept at the start; the copy is made only when the settings are written.
        EXPECT_FALSE(QFile::exists(kept)) << road.what;

        road.write();
        EXPECT_EQ(driver().boxes().size(), 1u) << road.what;
        // The kept copy holds the damaged bytes unchanged.
        EXPECT_EQ(readAll(kept), original) << road.what;
        // The file written in its place carries the default values, not the damaged ones.
        EXPECT_TRUE(readAll(folder.file("Loomwright.xml")).contains("<ipaddress>192.168.2.205</ipaddress>")) << road.what;
    }
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenDoesNotKeepTheProgramOpen) {
    // A folder stands where the settings file goes, so writing it fails.
    ForceDirectories(folder.file("Loomwright.xml"));  // a folder where the file should go
    start();
    w().Btn_Click(w().Btn_Close);
    // The program still ends, after one error box.
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
}

TEST_F(MainWindowTest, ProfinetStepWaitsForTheCatalog) {
    ForceDirectories(folder.file("PROJECTS/P"));
    writeSettings("P");
    start();
    // The window has not been shown, so the loader has not started and the picture is up.
    w().Btn_Click(w().Btn_PROFINET_Master_Access);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtInformation);
    EXPECT_EQ(driver().boxes()[0].text, "Wait Until the Catalog is Loaded");
    EXPECT_TRUE(driver().modalForms().empty());

    // Showing the window starts the loader, and the wait lets it finish and hide both controls.
    w().Show();
    w().WaitForCatalog();
    EXPECT_FALSE(w().ILoadCat->Visible());
    EXPECT_FALSE(w().LLoadCat->Visible());
    w().Btn_Click(w().Btn_PROFINET_Master_Access);
    // No further box: the network window opens instead.
    EXPECT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().modalForms(), std::vector<TForm*>{FPROFINET_Network_Access});
}

TEST_F(MainWindowTest, OptionsSaveTheSettingsOnlyOnOk) {
    start();
    // With no answer the options window returns no OK, so no file is written.
    w().Btn_Click(w().Btn_Opz);
    EXPECT_FALSE(FileExists(folder.file("Loomwright.xml")));
    driver().onNextModal([](TForm& f) {
        // The options are changed inside the modal, so OK switches the timer on.
        Enable_Internet = Enable_Update = true;
        f.SetModalResult(mrOk);
    });
    w().Btn_Click(w().Btn_Opz);
    EXPECT_TRUE(FileExists(folder.file("Loomwright.xml")));
    EXPECT_TRUE(w().Timer_Update->Enabled());
}

TEST_F(MainWindowTest, ChangeLanguageReappliesEveryWindowsTexts) {
    start();
    // Texts 2400 and 1000 belong to other windows, so the check shows that each window re-reads
    // its texts.
    Lang_List[15] = "Neue Konfiguration";
    Lang_List[9] = "Keine Konfiguration";
    Lang_List[2400] = "IEC61850 Variablen";
    Lang_List[1000] = "Aktualisieren";
    w().Change_Language();
    EXPECT_EQ(w().Btn_New->Caption(), "Neue Konfiguration");
    EXPECT_EQ(w().L_Name_Conf->Caption(), "Keine Konfiguration");
    EXPECT_EQ(FIEC61850_Variables->Caption(), "IEC61850 Variablen");
    EXPECT_EQ(FBoot->Caption(), "Aktualisieren");
}

TEST_F(MainWindowTest, TheMakerLabelOpensTheMakersPage) {
    start();
    QString opened;
    // The opener records the address instead of opening it; TearDown clears it.
    SetUrlOpener([&](const QString& url) {
        opened = url;
        return true;
    });
    click(*w().L_Korvex, 2, 2);
    EXPECT_EQ(opened, Maker_Web_Site + "/HOME/default.asp?frompg=SWQX372");
}

}  // namespace
