/*
 * Exercises the software options dialog, the version check behind it and the about box by starting
 * the whole program in the test fixture and opening each dialog through its main-window button.
 * The test acts on the dialog from a callback registered with driver().onNextModal before the
 * opening click, because that click shows the dialog modally and returns only once it closes.
 * Language files, flag pictures and settings go into the fixture's temporary folder before the
 * step that reads them. The fixture's scripted HTTP client is given answers with reply or fail and
 * keeps the requests it sent. The URL opener records links instead of opening them.
 */
#include "platform/controls/application.h"
#include "platform/controls/check_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/shell_execute.h"
#include "platform/controls/timer.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/net/http_client.h"
#include "platform/net/scripted_http_client.h"
#include "platform/system/files.h"
#include "platform/testkit/loopback_http_server.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "shell/about_form.h"
#include "common/buttons/lb_button.h"
#include "common/state/language.h"
#include "shell/main_block.h"
#include "shell/main_window.h"
#include "common/state/program_state.h"
#include "shell/soft_options_form.h"
#include "shell/version_service.h"
#include "shell/program_test_fixture.h"

#include <QFile>
#include <gtest/gtest.h>


namespace {

// A 24-bit BMP of the given size, enough for a flag picture.
QByteArray bmp(int width, int height) {
    // Each pixel row is padded to a multiple of four bytes: width 3 gives 9 bytes, rounded up to
    // 12.
    const int row = (width * 3 + 3) / 4 * 4;
    // The file and info headers take 54 bytes before the pixels, so a 3 by 2 picture is 54 + 12 *
    // 2 = 78 bytes.
    const int size = 54 + row * height;
    QByteArray b(size, '\0');
    // Stores value little-endian, lowest byte first, which is how BMP headers hold their numbers.
    const auto put = [&](int at, int bytes, uint32_t value) {
        for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    // The header fields sit at their BMP offsets: file size, pixel data offset 54, info header
    // size 40, width, height, one plane and 24 bits per pixel. The pixel bytes stay zero.
    put(2, 4, size);
    put(10, 4, 54);
    put(14, 4, 40);
    put(18, 4, width);
    put(22, 4, height);
    put(26, 2, 1);
    put(28, 2, 24);
    return b;
}

// Fixture that records in opened each URL the program asks to open, so link clicks can be checked
// without a browser.
class SoftOptionsTest : public TProgramTest {
protected:
    void SetUp() override {
        TProgramTest::SetUp();
        Restrict_Http_To_Loopback(true);
        // The opener only appends the URL and reports success with true.
        SetUrlOpener([this](const QString& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override {
        TProgramTest::TearDown();
        // Clears the recording opener after the base teardown, because the lambda captures this
        // and would otherwise outlive the fixture.
        SetUrlOpener({});
    }
    // Files land in the temporary folder, so a test sees no language besides the built-in English
    // unless it adds one.
    void addLanguage(const QString& name, const QByteArray& lines = "STR15 = Neu\r\n") {
        folder.write("LANGUAGE/" + name + ".lng", lines);
    }
    // Opens the options dialog, runs action in it and closes it with the given button.
    void withOptions(const std::function<void(TFSoftOptions&)>& action, TLbButton* TFSoftOptions::*close = nullptr) {
        // The callback is registered before the click on Btn_Opz below, since that click runs the
        // dialog modally and calls the callback from inside it. The captured references stay valid
        // because the click returns only afterwards.
        driver().onNextModal([&](TForm&) {
            action(o());
            // A null close clicks nothing; tests that pass no button only read or change the
            // dialog.
            if (close) click(*(o().*close), 5, 5);
        });
        FLoomwrighteFirmWare->Btn_Click(FLoomwrighteFirmWare->Btn_Opz);
    }
    // Dereferences FSoftOptions without a check, so it is used only after start().
    TFSoftOptions& o() { return *FSoftOptions; }
    // Collects the captions of the visible language slots in slot order. On a page with fewer
    // languages than slots the rest stay hidden, so the list is what the page offers.
    std::vector<QString> slotNames() {
        std::vector<QString> names;
        for (TLabel* label : o().L_L)
            if (label->Visible()) names.push_back(label->Caption());
        return names;
    }
    // Scripted client: each reply or fail is used by one request, and requests() lists what was
    // sent.
    TScriptedHttpClient http;
    QStringList opened;
};

// Each reply is used by one Check_Version call. The build is 1.001, so 1002 is the first newer
// number. "VER. 10.01" is not newer because characters 1, 3, 4 and 5 after the blank give "1.01",
// which is no integer, and "VER. 1.0x2" fails the same way. A 404 status means no newer version.
TEST_F(SoftOptionsTest, ServerAnswersDecideWhetherANewerVersionExists) {
    start();
    struct Case {
        const char* body;
        int status;
        bool newer;
    };
    const Case cases[] = {
        {"VER. 0.000", 200, false}, {"", 200, false},         {"VER. 1.001", 200, false},
        {"VER. 1.002", 200, true},  {"1.002", 200, true},     {"VER. 10.01", 200, false},
        {" ver. 1.002\r\n", 200, true}, {"VER. 1.000", 200, false}, {"VER. 1.002", 404, false},
        {"VER. 1.0x2", 200, false},
    };
    for (const Case& c : cases) {
        http.reply(c.body, c.status);
        EXPECT_EQ(o().Check_Version(), c.newer) << c.body << " " << c.status;
    }
    // A failed request rather than an HTTP status also answers false.
    http.fail("timed out");
    EXPECT_FALSE(o().Check_Version());

    // Every case sent the same request, so the first stands for all: the service URL with the
    // software code, a 10000 ms time-out and the two headers Set_Up_Version_Client sets.
    const THttpRequest& sent = http.requests().front();
    EXPECT_EQ(sent.Url, "http://www.korvex.example/home/download/GetversionSW.asp?nomesw=SWQX372");
    EXPECT_EQ(sent.TimeoutMs, 10000u);
    EXPECT_EQ(sent.Headers,
              (QList<QPair<QByteArray, QByteArray>>{
                  {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                  {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}}));
}

// Conv_Version keeps the text after the first blank, trims it and joins characters 1, 3, 4 and 5.
// "VER. 1.002" gives "1002". "A B 1.002" gives "B1.0" and so -1. "VER. 1.00" is too short, and
// "VER. 1.0020" drops its last digit.
TEST(ConvVersion, TakesCharacters1345AfterTheFirstBlank) {
    const std::pair<const char*, int> cases[] = {
        {"1.001", 1001}, {"VER. 1.002", 1002}, {"VER.  2.345  ", 2345}, {"VER. 10.01", -1},
        {"VER. 1.00", -1}, {"", -1},           {"A B 1.002", -1},        {"VER. 1.0020", 1002},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Conv_Version(text), value) << text;
}

// Seven files plus the built-in English make eight names. Six slots fit a page, so page 1 ends at
// English and page 2 holds Foxtrot and golf.
TEST_F(SoftOptionsTest, SevenLanguagesMakeTwoPagesSortedWithoutRegardToCase) {
    for (const char* name : {"golf", "Alpha", "echo", "Bravo", "delta", "Foxtrot", "charlie"}) addLanguage(name);
    // A read-only language file, a directory named like a language file and a non-.lng file must
    // all stay out of SL_Languages.
    addLanguage("Readonly");
    QFile::setPermissions(folder.file("LANGUAGE/Readonly.lng"),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ForceDirectories(folder.file("LANGUAGE/Folder.lng"));
    folder.write("LANGUAGE/notes.txt", "");
    start();
    withOptions([&](TFSoftOptions& d) {
        // Case-insensitive order puts English between echo and Foxtrot, although no English.lng
        // exists.
        EXPECT_EQ(d.SL_Languages, (QStringList{"Alpha.lng", "Bravo.lng", "charlie.lng", "delta.lng", "echo.lng",
                                               "English.lng", "Foxtrot.lng", "golf.lng"}));
        EXPECT_EQ(slotNames(), (std::vector<QString>{"Alpha", "Bravo", "charlie", "delta", "echo", "English"}));
        EXPECT_EQ(d.L_Page_Lang->Caption(), "Page 1 / 2");
        EXPECT_FALSE(d.Btn_Prev->Visible());
        EXPECT_TRUE(d.Btn_Next->Visible());
        // Slot 3 starts a second column at the top: its flag is at top 40, right of slot 0's flag,
        // with the label 56 pixels right of its flag.
        EXPECT_EQ(d.L_L[3]->Left(), d.I_L[3]->Left() + 56);
        EXPECT_EQ(d.I_L[3]->Top(), 40);
        EXPECT_GT(d.I_L[3]->Left(), d.I_L[0]->Left());

        click(*d.Btn_Next, 5, 5);
        EXPECT_EQ(slotNames(), (std::vector<QString>{"Foxtrot", "golf"}));
        EXPECT_EQ(d.L_Page_Lang->Caption(), "Page 2 / 2");
        EXPECT_TRUE(d.Btn_Prev->Visible());
        EXPECT_FALSE(d.Btn_Next->Visible());
        // Calling the handler directly on the last page, where the button is hidden, must not step
        // past page 2.
        d.Btn_NextClick(d.Btn_Next);  // no third page
        EXPECT_EQ(d.Show_Page, 2);
        FLoomwrighteFirmWare->Change_Language();  // the page line keeps telling the page shown
        EXPECT_EQ(d.L_Page_Lang->Caption(), "Page 2 / 2");
        // Going back also keeps the Language tab active.
        click(*d.Btn_Prev, 5, 5);
        EXPECT_EQ(d.Show_Page, 1);
        EXPECT_EQ(d.PC_Options->ActivePage(), d.TS_Language);
    });
}

// The program's own English is a language to choose, with a file or without one.
TEST_F(SoftOptionsTest, WithoutLanguageFilesEnglishAloneShowsOnOnePage) {
    start();
    withOptions([&](TFSoftOptions& d) {
        // With no LANGUAGE files the dialog still offers English, and every flag image stays
        // hidden.
        EXPECT_EQ(slotNames(), std::vector<QString>{"English"});
        for (TImage* image : d.I_L) EXPECT_FALSE(image->Visible());
        EXPECT_EQ(d.L_Page_Lang->Caption(), "Page 1 / 1");
        EXPECT_FALSE(d.Btn_Next->Visible());
        EXPECT_FALSE(d.Btn_Prev->Visible());
        EXPECT_EQ(d.Show_Page, 1);
        EXPECT_EQ(d.L_Sel_Lang->Caption(), "Selected Language : English");
    });
}

// Language names are file names: their labels show an "&" as written.
TEST_F(SoftOptionsTest, ALanguageNameShowsItsAmpersand) {
    // The label's width must equal the measured width of the full "R&D" in its font, which holds
    // only if the "&" is drawn rather than taken as a shortcut marker.
    addLanguage("R&D");
    start();
    withOptions(
        [&](TFSoftOptions& d) {
            ASSERT_EQ(slotNames(), (std::vector<QString>{"English", "R&D"}));
            TLabel& slot = *d.L_L[1];
            // A 1 by 1 bitmap gives a canvas to measure text in the label's own font.
            TBitmap measure(1, 1);
            measure.Canvas().Font.Assign(slot.Font());
            EXPECT_EQ(slot.Width(), measure.Canvas().TextWidth("R&D"));
            // Clicking a slot asks for confirmation in a message box, so the answer is queued
            // before the click.
            driver().answerNextBox(mrYes);
            click(slot, 2, 2);
            measure.Canvas().Font.Assign(d.L_Sel_Lang->Font());
            ASSERT_TRUE(d.L_Sel_Lang->Caption().endsWith("R&D")) << d.L_Sel_Lang->Caption().toStdString();
            // The selected-language label sizes itself to its text, ampersand included.
            EXPECT_EQ(d.L_Sel_Lang->Width(), measure.Canvas().TextWidth(d.L_Sel_Lang->Caption()));
        },
        &TFSoftOptions::Btn_Cancel);
}

// Flags are looked up per language name. alpha.BMP serves Alpha though the case differs, while
// Bravo has none and shows only its name. Once DefaultFlag.bmp exists, a reopened dialog gives
// Bravo the default picture, 5 pixels wide.
TEST_F(SoftOptionsTest, EachSlotShowsItsOwnFlagElseTheDefaultElseNone) {
    addLanguage("Alpha");
    addLanguage("Bravo");
    folder.write("LANGUAGE/alpha.BMP", bmp(3, 2));
    start();
    withOptions([&](TFSoftOptions& d) {
        EXPECT_TRUE(d.I_L[0]->Visible());
        // Width 3 shows the picture is alpha.BMP and not a default.
        EXPECT_EQ(d.I_L[0]->Picture().Graphic()->Width(), 3);
        EXPECT_FALSE(d.I_L[1]->Visible());
        EXPECT_TRUE(d.L_L[1]->Visible());
    });
    // Written after start(); the reopened dialog picks it up, so flags are read when the dialog
    // opens.
    folder.write("LANGUAGE/DefaultFlag.bmp", bmp(5, 5));
    withOptions([&](TFSoftOptions& d) {
        EXPECT_TRUE(d.I_L[1]->Visible());
        EXPECT_EQ(d.I_L[1]->Picture().Graphic()->Width(), 5);
    });
}

// Choosing a language relabels the program at once, but Language_Name and the settings file change
// only when the dialog ends with OK.
TEST_F(SoftOptionsTest, AChosenLanguageShowsAtOnceButIsStoredOnlyWithOk) {
    addLanguage("Deutsch", "STR15 = Neue Konfiguration\r\nSTR302 = Sprache\r\n");
    folder.write("LANGUAGE/DefaultFlag.bmp", bmp(1, 1));
    start();
    TFLoomwrighteFirmWare& w = *FLoomwrighteFirmWare;

    withOptions(
        [&](TFSoftOptions& d) {
            // Answering No leaves the texts in English.
            driver().answerNextBox(mrNo);
            click(*d.L_L[0], 2, 2);
            EXPECT_EQ(driver().boxes().back().text, "Do you want to change the Language from English to Deutsch?");
            EXPECT_EQ(w.Btn_New->Caption(), "New Configuration");

            driver().answerNextBox(mrYes);
            // Clicking the flag image selects the language just as the label does.
            click(*d.I_L[0], 2, 2);
            EXPECT_EQ(w.Btn_New->Caption(), "Neue Konfiguration");
            EXPECT_EQ(d.TS_Language->Caption(), "Sprache");
            EXPECT_EQ(d.L_Sel_Lang->Caption(), "Selected Language : Deutsch");
            EXPECT_EQ(d.L_Page_Lang->Caption(), "Page 1 / 1");
            // The choice is only shown, not stored, while the dialog is open.
            EXPECT_EQ(Language_Name, "English");
        },
        &TFSoftOptions::Btn_Cancel);
    // Cancel does not undo the texts already shown; it only keeps the stored name and writes no
    // settings file.
    EXPECT_EQ(Language_Name, "English");
    EXPECT_EQ(w.Btn_New->Caption(), "Neue Konfiguration");
    EXPECT_FALSE(FileExists(folder.file("Loomwright.xml")));

    withOptions(
        [&](TFSoftOptions& d) {
            // The dialog starts from the stored name, not from the texts last shown.
            EXPECT_EQ(d.L_Sel_Lang->Caption(), "Selected Language : English");
            driver().answerNextBox(mrYes);
            click(*d.L_L[0], 2, 2);
        },
        &TFSoftOptions::Btn_OK);
    EXPECT_EQ(Language_Name, "Deutsch");
    // OK stores the choice by writing Loomwright.xml in the folder.
    EXPECT_TRUE(FileExists(folder.file("Loomwright.xml")));

    // Back to the program's own texts, at once, though no file holds them.
    withOptions(
        [&](TFSoftOptions& d) {
            // Deutsch sorts before English, so the built-in language is slot 1 here.
            EXPECT_EQ(slotNames(), (std::vector<QString>{"Deutsch", "English"}));
            driver().answerNextBox(mrYes);
            click(*d.L_L[1], 2, 2);
            EXPECT_EQ(driver().boxes().back().text, "Do you want to change the Language from Deutsch to English?");
            EXPECT_EQ(w.Btn_New->Caption(), "New Configuration");
            EXPECT_EQ(d.TS_Language->Caption(), "Language");
        },
        &TFSoftOptions::Btn_OK);
    EXPECT_EQ(Language_Name, "English");
}

// A language file that cannot be read right is not used, at start or when chosen: the texts
// stay English, and the user is told which byte is at fault.
TEST_F(SoftOptionsTest, ALanguageFileThatCannotBeReadRightIsNotUsedAndTheUserIsTold) {
    // The file is not valid UTF-8, and the test expects the reader to refuse it.
    addLanguage("Deutsch", "STR15 = \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F \xE2\x80\x93 \xE2\x82\xAC \xE2\x80\x93 caf\xE9\r\n");
    // The settings name Deutsch as the last language, so start() itself tries the bad file.
    folder.write("Loomwright.xml", "<Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>");
    start();
    // The same message is expected at start and when the language is chosen later.
    const QString told = "Cannot read file \"" + Language_File("Deutsch") +
                         "\". The text is not valid UTF-8: byte 0xE9 at line 1, column 24 (byte 34 of the file)\n\n"
                         "The language file is not used: the texts are shown in English.";
    // Exactly one warning, raised by start-up before any dialog opens.
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtWarning);
    EXPECT_EQ(driver().boxes()[0].text, told);
    EXPECT_EQ(FLoomwrighteFirmWare->Btn_New->Caption(), "New Configuration");

    // Returns to English in memory, so choosing Deutsch in the dialog is a change and reads the
    // file again.
    Language_Name = "English";
    Load_Language();
    withOptions(
        [&](TFSoftOptions& d) {
            driver().answerNextBox(mrYes);
            click(*d.L_L[0], 2, 2);
            // The answer was Yes, yet the same warning comes and the texts stay English.
            EXPECT_EQ(driver().boxes().back().text, told);
            EXPECT_EQ(FLoomwrighteFirmWare->Btn_New->Caption(), "New Configuration");
        },
        &TFSoftOptions::Btn_Cancel);
}

// A settings file that cannot be read right gives the defaults, and the user is told.
TEST_F(SoftOptionsTest, ASettingsFileThatCannotBeReadRightIsNotUsedAndTheUserIsTold) {
    // The language file itself is readable; only the settings file is not.
    addLanguage("Deutsch", "STR15 = Neue Konfiguration\r\n");
    // One invalid setting makes the whole settings file unused, the remembered language included.
    folder.write("Loomwright.xml", "<Conf_Settings><lastlang><language>Deutsch</language></lastlang><lastipadd><ipaddress>"
                                   "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F \xE2\x80\x93 \xE2\x82\xAC \xE2\x80\x93 caf\xE9"
                                   "</ipaddress></lastipadd></Conf_Settings>");
    start();
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtWarning);
    // Only the start of the message and its closing sentence are checked.
    EXPECT_TRUE(driver().boxes()[0].text.startsWith("Cannot read file \"" + folder.file("Loomwright.xml") + "\". The text is not valid UTF-8: byte 0xE9 at "))
        << driver().boxes()[0].text.toStdString();
    EXPECT_TRUE(driver().boxes()[0].text.contains("\n\nThe configurator starts with its default settings.\n\n"));
    // The remembered Deutsch is dropped with the rest of the settings.
    EXPECT_EQ(Language_Name, "English");
    EXPECT_EQ(FLoomwrighteFirmWare->Btn_New->Caption(), "New Configuration");
}

// The update box depends on the connection box. Unticking the connection greys the update box and
// the check button but keeps the update tick. OK stores the ticks as shown, so Enable_Update stays
// true while Enable_Internet becomes false.
TEST_F(SoftOptionsTest, TheUpdateBoxFollowsTheConnectionBoxAndOkStoresBothAsShown) {
    start();
    Enable_Internet = true;
    Enable_Update = true;
    TFLoomwrighteFirmWare& w = *FLoomwrighteFirmWare;
    // Started by hand so the test can see OK stop it.
    w.Timer_Update->SetEnabled(true);
    withOptions(
        [&](TFSoftOptions& d) {
            EXPECT_TRUE(d.TS_Con_Options->TabVisible());
            EXPECT_TRUE(d.CB_En_Con->Checked());
            EXPECT_TRUE(d.CB_Update->Enabled());
            EXPECT_TRUE(d.Btn_Check_Update->Enabled());
            EXPECT_FALSE(d.CB_Soft_Set_Jump_Table->Checked());
            click(*d.CB_En_Con, 2, 2);
            EXPECT_FALSE(d.CB_Update->Enabled());
            EXPECT_TRUE(d.CB_Update->Checked());
            EXPECT_FALSE(d.Btn_Check_Update->Enabled());
            click(*d.CB_Soft_Set_Jump_Table, 2, 2);
            click(*d.CB_DoubleClick_Auto_Size, 2, 2);
        },
        &TFSoftOptions::Btn_OK);
    EXPECT_FALSE(Enable_Internet);
    EXPECT_TRUE(Enable_Update);
    EXPECT_TRUE(Enable_Jump_Field_Tables);
    EXPECT_TRUE(Double_Click_Auto_Size);
    // The timer stops because internet access is off, though the update tick is kept.
    EXPECT_FALSE(w.Timer_Update->Enabled());

    withOptions(
        [&](TFSoftOptions& d) {
            EXPECT_FALSE(d.CB_Update->Enabled());
            click(*d.CB_En_Con, 2, 2);
            EXPECT_TRUE(d.Btn_Check_Update->Enabled());
            // Unticking the update box alone also greys the check button.
            click(*d.CB_Update, 2, 2);
            EXPECT_FALSE(d.Btn_Check_Update->Enabled());
        },
        &TFSoftOptions::Btn_OK);
    EXPECT_TRUE(Enable_Internet);
    EXPECT_FALSE(Enable_Update);
    // With the update check off the timer stays stopped, even though internet access is back on.
    EXPECT_FALSE(w.Timer_Update->Enabled());
}

// A check that finds a newer version shows a link to the download page; a failed one shows plain
// text. The line is hidden again when the dialog reopens.
TEST_F(SoftOptionsTest, TheManualCheckShowsTheDownloadLinkOrNoUpdate) {
    start();
    Enable_Internet = Enable_Update = true;
    withOptions([&](TFSoftOptions& d) {
        EXPECT_FALSE(d.LL_Check_Update->Visible());
        http.reply("VER. 1.002");
        click(*d.Btn_Check_Update, 5, 5);
        // The check runs on its own thread, so the test waits for it before reading the caption.
        d.WaitForVersionCheck();
        EXPECT_TRUE(d.LL_Check_Update->Visible());
        EXPECT_EQ(d.LL_Check_Update->Caption(),
                  "<a href=\"http://www.korvex.example/Home/download/download.asp#HDQX372\">"
                  "New Version Available. Click Here for more Details</a>");
        // Clicking the link hands its URL to the recording opener.
        click(*d.LL_Check_Update, 2, 2);
        EXPECT_EQ(opened, QStringList{"http://www.korvex.example/Home/download/download.asp#HDQX372"});

        http.fail();
        click(*d.Btn_Check_Update, 5, 5);
        d.WaitForVersionCheck();
        EXPECT_EQ(d.LL_Check_Update->Caption(), "No Update Available");
    });
    withOptions([&](TFSoftOptions& d) { EXPECT_FALSE(d.LL_Check_Update->Visible()); });
}

// Against a server that takes the connection and never answers, the button's check waits on a
// thread of its own: the click returns at once and the window goes on, the button waiting for
// the answer; the time-out then gives no update.
TEST_F(SoftOptionsTest, TheManualCheckNeverHoldsTheWindowAgainstASilentServer) {
    LoopbackHttpServer silent("");
    ASSERT_TRUE(silent.listening());
    // Requests go to the silent server through this client, installed before start() and removed
    // at the end.
    LoopbackRedirect toSilent(silent, 1500);
    SetHttpClient(&toSilent);
    start();
    Enable_Internet = Enable_Update = true;
    withOptions([&](TFSoftOptions& d) {
        click(*d.Btn_Check_Update, 5, 5);
        // The request is still waiting for the server.
        EXPECT_FALSE(d.LL_Check_Update->Visible());
        // Right after the click the button is greyed while its request waits.
        EXPECT_FALSE(d.Btn_Check_Update->Enabled());
        // The dialog still takes input while the check waits.
        click(*d.CB_Soft_Set_Jump_Table, 5, 5);
        EXPECT_TRUE(d.CB_Soft_Set_Jump_Table->Checked());
        d.WaitForVersionCheck();
        EXPECT_TRUE(d.LL_Check_Update->Visible());
        EXPECT_EQ(d.LL_Check_Update->Caption(), "No Update Available");
        EXPECT_TRUE(d.Btn_Check_Update->Enabled());
    });
    // The server received a plain HTTP/1.0 GET for the service path, so the request did reach it.
    EXPECT_TRUE(silent.request().startsWith("GET /home/download/GetversionSW.asp?nomesw=SWQX372 HTTP/1.0\r\n"));
    SetHttpClient(nullptr);
}

// The first timer check comes 60000 ms after the timer starts. The interval then becomes 7200000
// ms, two hours.
TEST_F(SoftOptionsTest, TheUpdateTimerChecksAfterAMinuteThenEveryTwoHours) {
    start();
    TFLoomwrighteFirmWare& w = *FLoomwrighteFirmWare;
    // The timer runs while the options allow internet access and the check.
    Enable_Internet = Enable_Update = true;
    w.Timer_Update->SetEnabled(true);
    http.reply("VER. 1.002");
    // At one millisecond short of a minute nothing has been sent.
    advance(59999);
    EXPECT_TRUE(http.requests().empty());
    advance(1);
    // The check asks on a thread of its own; its answer shows once it came.
    w.WaitForVersionCheck();
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_TRUE(w.LL_Update->Visible());
    EXPECT_EQ(w.LL_Update->Caption(), Update_Link_Caption("New Version Available. Click Here for more Details"));
    // After the first tick the timer has switched to the long interval: 7200000 ms = 2 h.
    EXPECT_EQ(w.Timer_Update->Interval(), 7200000u);
    EXPECT_TRUE(w.Timer_Update->Enabled());
    click(*w.LL_Update, 2, 2);
    EXPECT_EQ(opened, QStringList{Download_Page_Url()});

    // Restarting the timer keeps the two-hour interval, so the next check is 7200000 ms away, not
    // one minute.
    w.Timer_Update->SetEnabled(false);
    w.Timer_Update->SetEnabled(true);
    // 1.001 is the build's own version, so it is not newer and the link is hidden again.
    http.reply("VER. 1.001");
    advance(7199999);
    EXPECT_EQ(http.requests().size(), 1u);
    advance(1);
    w.WaitForVersionCheck();
    EXPECT_EQ(http.requests().size(), 2u);
    EXPECT_FALSE(w.LL_Update->Visible());
}

// Label4 and Image2 each open the home page, giving two recorded URLs. LbButton1 ends the box with
// mrOk.
TEST_F(SoftOptionsTest, TheAboutBoxShowsTheBuildAndOpensTheHomePage) {
    start();
    driver().onNextModal([&](TForm& f) {
        TFAbout& a = static_cast<TFAbout&>(f);
        EXPECT_EQ(a.Label2->Caption(), "IEC61850 Server / PROFINET Master - Converter");
        EXPECT_EQ(a.Label9->Caption(), "SWQX372");
        EXPECT_EQ(a.Label10->Caption(), "1.001");
        EXPECT_EQ(a.Label12->Caption(), "MNQX372");
        EXPECT_EQ(a.ClientWidth(), 425);
        EXPECT_EQ(a.ClientHeight(), 148);
        click(*a.Label4, 2, 2);
        click(*a.Image2, 2, 2);
        click(*a.LbButton1, 5, 5);
    });
    FLoomwrighteFirmWare->Btn_Click(FLoomwrighteFirmWare->Btn_Info);
    EXPECT_EQ(FAbout->ModalResult(), mrOk);
    EXPECT_EQ(opened, (QStringList{Home_Page_Url(), Home_Page_Url()}));
    EXPECT_EQ(Home_Page_Url(), "http://www.korvex.example/HOME/default.asp?frompg=SWQX372");
}

}  // namespace

namespace {

// Tab enters the shown page only, its controls top to bottom, then the buttons and the tabs.
TEST_F(SoftOptionsTest, TabWalksTheShownPageThenTheButtons) {
    start();
    Enable_Internet = true;
    Enable_Update = true;
    QStringList connection, settings;
    // Presses Tab on whatever has focus and records the name of the control focused next, once per
    // step.
    const auto walk = [](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            keyPress(*FocusedControl(), VK_TAB);
            names << FocusedControl()->Name;
        }
        return names;
    };
    withOptions(
        [&](TFSoftOptions& d) {
            // Focus starts on the page control, so the first Tab enters TS_Con_Options.
            d.PC_Options->SetActivePage(d.TS_Con_Options);
            d.PC_Options->SetFocus();
            connection = walk(6);
            // The page changes without moving focus, so the second walk continues from PC_Options,
            // where the first one ended.
            d.PC_Options->SetActivePage(d.TS_Soft_Settings);
            settings = walk(3);
        },
        &TFSoftOptions::Btn_Cancel);
    // Controls of the hidden page are skipped: the shown page's controls come first, then OK,
    // Cancel and back to the tabs.
    EXPECT_EQ(connection,
              (QStringList{"CB_En_Con", "CB_Update", "Btn_Check_Update", "Btn_OK", "Btn_Cancel", "PC_Options"}));
    EXPECT_EQ(settings, (QStringList{"CB_Soft_Set_Jump_Table", "CB_DoubleClick_Auto_Size", "Btn_OK"}));
}

}  // namespace
