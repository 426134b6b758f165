/*
 * Tests the communication parameter dialog end to end through the main window, one behaviour per
 * test. Each test opens the dialog with the main window's button and drives it from a callback
 * that runs while it is modal. It then checks the XML file the dialog wrote and the message boxes
 * the test driver recorded. The fixture points the project at a fresh "Demo" configuration before
 * every test. writeParGen seeds the file the dialog reads, and written parses what the dialog
 * saved and checks the file's top-level layout.
 */
#include "platform/controls/application.h"
#include "platform/controls/category_panel_group.h"
#include "platform/controls/check_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/mouse.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/scroll_codes.h"
#include "platform/system/files.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "platform/xml/xml_document.h"
#include "common/buttons/lb_button.h"
#include "shell/main_block.h"
#include "shell/main_window.h"
#include "shell/par_gen_form.h"
#include "common/state/program_state.h"
#include "shell/program_test_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Elements = std::vector<std::pair<QString, QString>>;

// The twenty-two elements, in the order the dialog writes them when it opens with no file. The
// tests compare whole vectors, so order and count both matter, not just the values.
const Elements Default_Elements = {
    {"PROFINET_Master_IP1", "192"},
    {"PROFINET_Master_IP2", "168"},
    {"PROFINET_Master_IP3", "0"},
    {"PROFINET_Master_IP4", "10"},
    {"PROFINET_Master_SM1", "255"},
    {"PROFINET_Master_SM2", "255"},
    {"PROFINET_Master_SM3", "255"},
    {"PROFINET_Master_SM4", "0"},
    {"PROFINET_Master_GAT1", "192"},
    {"PROFINET_Master_GAT2", "168"},
    {"PROFINET_Master_GAT3", "0"},
    {"PROFINET_Master_GAT4", "1"},
    {"PROFINET_Master_EN_GAT", "0"},
    {"PROFINET_Master_NAME_STA", "devicename1"},
    {"IEC61850_Server_Port", "102"},
    {"IEC61850_Server_Password", ""},
    {"TLS_Server_Enable", "0"},
    {"TLS_Server_Key", ""},
    {"TLS_Server_Key_Password", ""},
    {"TLS_Server_Server_Certificate", ""},
    {"TLS_Server_Root_Certificate", ""},
    {"TLS_Server_Enable_Known_Cert", "0"},
};

// Fixture: FParGen is one form reused by every open, so f().ModalResult() after open reads the
// result of the run that just ended.
class ParGenFormTest : public TProgramTest {
protected:
    void SetUp() override {
        // The base setup runs first, then the program windows are created, and only then is the
        // configuration chosen, so Btn_Prm_Gen and FParGen exist and File_ParGen points into the
        // Demo folder.
        TProgramTest::SetUp();
        Create_Program_Windows();
        openConfiguration("Demo");
    }
    void TearDown() override {
        // The wheel test changes the wheel line count; this puts it back before the base teardown
        // so later tests do not inherit it.
        Mouse.SetWheelScrollLines(-1);
        TProgramTest::TearDown();
    }

    void openConfiguration(const QString& name) {
        Project_Name = name;
        Project_Path = Projects_Dir + PathDelim + name;
        // The folder must exist for OK to save; ASaveThatFailsShowsTheErrorAndKeepsTheDialogOpen
        // removes it to make the save fail.
        ForceDirectories(Project_Path);
        // Called after Project_Path is set, so the file paths the tests use (File_ParGen,
        // File_PROFINET_Master_Network) resolve inside the new folder.
        Set_Project_Files();
    }
    void writeParGen(const QString& xml) {
        QFile file(File_ParGen);
        // ASSERT_TRUE in a void helper only leaves this helper on failure; the calling test then
        // goes on with whatever file is already there.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as UTF-8 with no declaration; the QFile closes when it leaves scope, before the
        // dialog reads it.
        file.write(xml.toUtf8());
    }

    TFParGen& f() { return *FParGen; }
    // Opens the dialog from the main window and runs action while it is open.
    TModalResult open(const std::function<void(TFParGen&)>& action = {}) {
        TModalResult result = mrNone;
        // The callback is queued before the click: Btn_Click only returns after the modal dialog
        // closes, so this is the only point where the test can act inside it.
        driver().onNextModal([&](TForm&) {
            if (action) action(f());
        });
        FLoomwrighteFirmWare->Btn_Click(FLoomwrighteFirmWare->Btn_Prm_Gen);
        // Read after Btn_Click returns, so this is how the dialog ended, for example mrOk after OK
        // or mrCancel after a confirmed Cancel.
        result = f().ModalResult();
        return result;
    }
    // Clicks at (5, 5) inside the button, so the click goes through the same mouse path a user's
    // click takes.
    static void pressOK(TFParGen& form) { click(*form.Btn_OK, 5, 5); }
    static void pressCancel(TFParGen& form) { click(*form.Btn_Cancel, 5, 5); }
    static void type(TWinControl& control, const QString& text) {
        // One character at a time, so per-key handling runs (the point jumping fields, lower case,
        // the length limit), which SetText bypasses.
        for (QChar ch : text) typeChar(control, ch);
    }
    // Empties the field and types text into it, which the field keeps as typed.
    static void retype(TEdit& field, const QString& text) {
        field.SetText("");
        type(field, text);
        // Confirms the field kept every typed character, so a later check really tests this text
        // and not a version the key handling cut or changed.
        EXPECT_EQ(field.Text(), text);
    }
    static QString address(TEdit* a, TEdit* b, TEdit* c, TEdit* d) {
        return QStringList{a->Text(), b->Text(), c->Text(), d->Text()}.join('.');
    }

    // The elements of the written file in order; the top level must be the root element,
    // then the version comment, and nothing else.
    Elements written() {
        TXMLDocument doc(nullptr);
        doc.LoadFromFile(File_ParGen);
        // Exactly two top-level nodes: the Par_Gen root and, after it, the version comment.
        EXPECT_EQ(doc.ChildNodes().Count(), 2);
        const IXMLNode root = doc.ChildNodes().Nodes(0);
        EXPECT_EQ(root.NodeName(), "Par_Gen");
        EXPECT_EQ(doc.ChildNodes().Nodes(1).NodeType(), ntComment);
        EXPECT_EQ(doc.ChildNodes().Nodes(1).Text(), "SW_VERSION = 1.001");
        Elements out;
        // Each child of the root in document order, with its text, so comparing against
        // Default_Elements checks names, values and order together.
        for (const IXMLNode& node : root.ChildNodes()) out.emplace_back(node.NodeName(), node.Text());
        return out;
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as "<missing>", which can never equal expected
        // content, so a missing backup cannot pass as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QString value(const Elements& elements, const QString& name) {
        // Returns the value of the first element with that name; "<missing>" marks an element the
        // file does not contain.
        for (const auto& [n, v] : elements)
            if (n == name) return v;
        return QStringLiteral("<missing>");
    }
};

// With no file, every control shows its default and Is_Change is false right after opening. OK
// then saves without any message box and writes exactly Default_Elements.
TEST_F(ParGenFormTest, WithoutAFileTheDefaultsShowAndOkWritesTheTwentyTwoElements) {
    open([](TFParGen& f) {
        EXPECT_EQ(address(f.E_PROFINET_Master_IP1, f.E_PROFINET_Master_IP2, f.E_PROFINET_Master_IP3,
                          f.E_PROFINET_Master_IP4),
                  "192.168.0.10");
        EXPECT_EQ(address(f.E_PROFINET_Master_SM1, f.E_PROFINET_Master_SM2, f.E_PROFINET_Master_SM3,
                          f.E_PROFINET_Master_SM4),
                  "255.255.255.0");
        EXPECT_EQ(address(f.E_PROFINET_Master_GAT1, f.E_PROFINET_Master_GAT2, f.E_PROFINET_Master_GAT3,
                          f.E_PROFINET_Master_GAT4),
                  "192.168.0.1");
        EXPECT_FALSE(f.CB_PROFINET_Master_GAT->Checked());
        EXPECT_EQ(f.E_PROFINET_Master_NameStation->Text(), "devicename1");
        EXPECT_EQ(f.E_IEC61850_Server_Port->Text(), "102");
        EXPECT_EQ(f.E_IEC61850_Server_Password->Text(), "");
        EXPECT_FALSE(f.CB_TLS_Server_Enable->Checked());
        EXPECT_FALSE(f.CB_TLS_Server_En_Known_Cert->Checked());
        EXPECT_FALSE(f.Is_Change);
        pressOK(f);
    });
    EXPECT_EQ(f().ModalResult(), mrOk);
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(written(), Default_Elements);
}

// A round trip: values with surrounding blanks, markup characters, quotes and line breaks come
// back unchanged after the XML escaping. The check boxes are saved as "1".
TEST_F(ParGenFormTest, ChangedValuesComeBackAfterSaving) {
    open([](TFParGen& f) {
        f.E_PROFINET_Master_IP1->SetText("10");
        f.E_PROFINET_Master_SM4->SetText("128");
        f.CB_PROFINET_Master_GAT->SetChecked(true);
        f.E_PROFINET_Master_GAT4->SetText("254");
        f.E_PROFINET_Master_NameStation->SetText("plc-north");
        f.E_IEC61850_Server_Port->SetText("65535");
        f.E_IEC61850_Server_Password->SetText(" secret ");
        f.CB_TLS_Server_Enable->SetChecked(true);
        f.E_TLS_Server_Key->SetText("-----BEGIN KEY-----\nAAAA\n-----END KEY-----");
        f.E_TLS_Server_Key_Pass->SetText("k<&>\"p");
        f.E_TLS_Server_Server_Cert->SetText("server\ncert");
        f.E_TLS_Server_Root_Cert->SetText("root");
        f.CB_TLS_Server_En_Known_Cert->SetChecked(true);
        pressOK(f);
    });
    const Elements file = written();
    EXPECT_EQ(value(file, "PROFINET_Master_EN_GAT"), "1");
    EXPECT_EQ(value(file, "TLS_Server_Enable"), "1");
    EXPECT_EQ(value(file, "IEC61850_Server_Password"), " secret ");

    open([](TFParGen& f) {
        EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "10");
        EXPECT_EQ(f.E_PROFINET_Master_SM4->Text(), "128");
        EXPECT_TRUE(f.CB_PROFINET_Master_GAT->Checked());
        EXPECT_EQ(f.E_PROFINET_Master_GAT4->Text(), "254");
        EXPECT_EQ(f.E_PROFINET_Master_NameStation->Text(), "plc-north");
        EXPECT_EQ(f.E_IEC61850_Server_Port->Text(), "65535");
        EXPECT_EQ(f.E_IEC61850_Server_Password->Text(), " secret ");
        EXPECT_TRUE(f.CB_TLS_Server_Enable->Checked());
        EXPECT_EQ(f.E_TLS_Server_Key->Text(), "-----BEGIN KEY-----\nAAAA\n-----END KEY-----");
        EXPECT_EQ(f.E_TLS_Server_Key_Pass->Text(), "k<&>\"p");
        EXPECT_EQ(f.E_TLS_Server_Server_Cert->Text(), "server\ncert");
        EXPECT_EQ(f.E_TLS_Server_Root_Cert->Text(), "root");
        EXPECT_TRUE(f.CB_TLS_Server_En_Known_Cert->Checked());
        // Loading the saved values does not count as an edit.
        EXPECT_FALSE(f.Is_Change);
    });
}

// Reading rules: elements are found by name in any order, and an element that is present but empty
// gives an empty field, while a missing one keeps its default (IP2 stays 168). Each flag has its
// own rule: "01" leaves the gateway box off but turns TLS on, and "yes" leaves the
// known-certificate box off.
TEST_F(ParGenFormTest, ElementsAreFoundByNameAndFlagsReadByTheirOwnRules) {
    writeParGen("<Par_Gen><IEC61850_Server_Port>4840</IEC61850_Server_Port>"
                "<PROFINET_Master_IP1></PROFINET_Master_IP1>"
                "<PROFINET_Master_EN_GAT>01</PROFINET_Master_EN_GAT>"
                "<TLS_Server_Enable>01</TLS_Server_Enable>"
                "<TLS_Server_Enable_Known_Cert>yes</TLS_Server_Enable_Known_Cert>"
                "<BACnet_Type>2</BACnet_Type></Par_Gen><!--SW_VERSION = 1.001-->");
    open([](TFParGen& f) {
        EXPECT_EQ(f.E_IEC61850_Server_Port->Text(), "4840");
        EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "");  // present but empty: no default
        EXPECT_EQ(f.E_PROFINET_Master_IP2->Text(), "168");
        EXPECT_FALSE(f.CB_PROFINET_Master_GAT->Checked());
        EXPECT_TRUE(f.CB_TLS_Server_Enable->Checked());
        EXPECT_FALSE(f.CB_TLS_Server_En_Known_Cert->Checked());
        f.E_PROFINET_Master_IP1->SetText("1");
        pressOK(f);
    });
    // What the save drops or changes is named when the window opens.
    ASSERT_EQ(driver().boxes().size(), 1u);
    // One box lists every problem, one per line, each after a line break: the flag value that is
    // saved as 0, then the unknown element.
    EXPECT_TRUE(driver().boxes()[0].text.contains("\n- <TLS_Server_Enable_Known_Cert> holds \"yes\", saved as 0\n- element <BACnet_Type>"))
        << driver().boxes()[0].text.toStdString();
    const Elements file = written();
    // 22 and not 23: only the known elements are written.
    EXPECT_EQ(file.size(), 22u);  // the unknown element is dropped
    EXPECT_EQ(value(file, "BACnet_Type"), "<missing>");
    EXPECT_EQ(value(file, "IEC61850_Server_Port"), "4840");

    // Blanks and line breaks around a flag are the file's layout.
    for (const auto& [text, checked] :
         std::vector<std::pair<QString, bool>>{{"1", true}, {"true", false}, {" 1", true}, {"\n  1\n", true}, {"1 0", false}}) {
        writeParGen("<Par_Gen><PROFINET_Master_EN_GAT>" + text + "</PROFINET_Master_EN_GAT></Par_Gen>");
        open([&](TFParGen& f) { EXPECT_EQ(f.CB_PROFINET_Master_GAT->Checked(), checked) << text.toStdString(); });
    }
    // For the known-certificate flag only "1" checks the box; "2" and "x" do not.
    for (const auto& [text, checked] : std::vector<std::pair<QString, bool>>{{"1", true}, {"2", false}, {"x", false}}) {
        writeParGen("<Par_Gen><TLS_Server_Enable_Known_Cert>" + text + "</TLS_Server_Enable_Known_Cert></Par_Gen>");
        open([&](TFParGen& f) { EXPECT_EQ(f.CB_TLS_Server_En_Known_Cert->Checked(), checked) << text.toStdString(); });
    }

    // The root is the first element: a declaration or a comment ahead of it changes nothing.
    driver().reset();
    writeParGen("<?xml version=\"1.0\"?><!--note--><Par_Gen><IEC61850_Server_Port>4840</IEC61850_Server_Port></Par_Gen>");
    open([](TFParGen& f) { EXPECT_EQ(f.E_IEC61850_Server_Port->Text(), "4840"); });
    EXPECT_TRUE(driver().boxes().empty());
}

// Files in other encodings always begin with their declaration; they read whole all the same.
TEST_F(ParGenFormTest, FilesInOtherEncodingsAreReadWhole) {
    // é is outside ASCII, so it only comes back as one character if the bytes are decoded with the
    // encoding the declaration names.
    const QString body = QString::fromUtf8("<Par_Gen><IEC61850_Server_Password>caf\u00E9</IEC61850_Server_Password></Par_Gen>");
    const std::pair<const char*, QStringConverter::Encoding> encodings[] = {{"ISO-8859-1", QStringConverter::Latin1},
                                                                            {"UTF-16", QStringConverter::Utf16LE}};
    for (const auto& [name, encoding] : encodings) {
        // Each file is encoded with the encoding it declares. UTF-16 is written little-endian with
        // a byte order mark, and a CR LF follows the declaration.
        QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n").arg(name) + body);
        QFile file(File_ParGen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // name is a plain C string here, so gtest can stream it straight into the failure message.
        open([&](TFParGen& f) { EXPECT_EQ(f.E_IEC61850_Server_Password->Text(), QString::fromUtf8("caf\u00E9")) << name; });
    }
    EXPECT_TRUE(driver().boxes().empty());
}

// Each case makes one edit and presses OK, then checks that the save was refused with exactly the
// expected message. Cases with text 0 must save with no box at all.
TEST_F(ParGenFormTest, EachCheckStopsOkWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(TFParGen&)> edit;
        // A Lang text number compared with the first box's text.
        int text;  // 0: the checks pass
    };
    const std::vector<Case> cases = {
        {"empty address byte", [](TFParGen& f) { f.E_PROFINET_Master_IP1->SetText(""); }, 444},
        {"address 256", [](TFParGen& f) { f.E_PROFINET_Master_IP2->SetText("256"); }, 445},
        {"address -1", [](TFParGen& f) { f.E_PROFINET_Master_IP3->SetText("-1"); }, 446},
        {"address 300", [](TFParGen& f) { f.E_PROFINET_Master_IP4->SetText("300"); }, 447},
        {"mask letter", [](TFParGen& f) { f.E_PROFINET_Master_SM1->SetText("a"); }, 448},
        // Address bytes are decimal text: the bank builder reads no other form.
        {"hexadecimal address byte", [](TFParGen& f) { f.E_PROFINET_Master_IP1->SetText("0x0A"); }, 444},
        {"hexadecimal mask byte", [](TFParGen& f) { f.E_PROFINET_Master_SM2->SetText("$FF"); }, 449},
        {"address byte after blanks", [](TFParGen& f) { f.E_PROFINET_Master_IP3->SetText(" 7"); }, 0},
        {"mask 256", [](TFParGen& f) { f.E_PROFINET_Master_SM4->SetText("256"); }, 451},
        {"first failure only",
         [](TFParGen& f) {
             f.E_PROFINET_Master_IP2->SetText("256");
             f.E_PROFINET_Master_SM1->SetText("x");
         },
         445},
        {"gateway 300 while on",
         [](TFParGen& f) {
             f.CB_PROFINET_Master_GAT->SetChecked(true);
             f.E_PROFINET_Master_GAT1->SetText("300");
         },
         452},
        {"empty gateway byte while on",
         [](TFParGen& f) {
             f.CB_PROFINET_Master_GAT->SetChecked(true);
             f.E_PROFINET_Master_GAT4->SetText("");
         },
         455},
        {"gateway ignored while off",
         [](TFParGen& f) {
             f.E_PROFINET_Master_GAT1->SetText("300");
             f.E_PROFINET_Master_GAT2->SetText("");
         },
         0},
        {"port 10000", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText("10000"); }, 1772},
        {"port 65536", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText("65536"); }, 1772},
        {"port -1", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText("-1"); }, 1772},
        // Typed, the port keeps every character, so what is checked is what the user typed.
        {"port -1 typed", [](TFParGen& f) { retype(*f.E_IEC61850_Server_Port, "-1"); }, 1772},
        {"port with a letter typed", [](TFParGen& f) { retype(*f.E_IEC61850_Server_Port, "1x0"); }, 1772},
        {"empty port", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText(""); }, 1772},
        // The master's name of station is one on the network as the devices' are.
        {"station name with a letter the network refuses",
         [](TFParGen& f) { retype(*f.E_PROFINET_Master_NameStation, QString::fromUtf8("gw-werk-s\u00FCd-nor")); }, 1139},
        {"station name with a blank", [](TFParGen& f) { f.E_PROFINET_Master_NameStation->SetText("plc north"); }, 1139},
        {"station name ending in a dash", [](TFParGen& f) { f.E_PROFINET_Master_NameStation->SetText("plc-"); }, 1139},
        {"station name like an address", [](TFParGen& f) { f.E_PROFINET_Master_NameStation->SetText("10.0.0.1"); }, 1140},
        {"station name of labels", [](TFParGen& f) { retype(*f.E_PROFINET_Master_NameStation, "gw-1.line-2"); }, 0},
        {"port 0", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText("0"); }, 0},
        {"port 65535", [](TFParGen& f) { f.E_IEC61850_Server_Port->SetText("65535"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file and resetting the driver each round makes FileExists and the box count
        // reflect only this case.
        QFile::remove(File_ParGen);
        driver().reset();
        TModalResult afterOk = mrNone;
        open([&](TFParGen& f) {
            c.edit(f);
            pressOK(f);
            // Read inside the callback, right after OK, so a refused save shows as mrNone while
            // the dialog is still open.
            afterOk = f.ModalResult();
        });
        if (c.text == 0) {
            EXPECT_EQ(afterOk, mrOk);
            EXPECT_TRUE(driver().boxes().empty());
            EXPECT_TRUE(FileExists(File_ParGen));
            continue;
        }
        EXPECT_EQ(afterOk, mrNone);  // the dialog stays open; leaving it changed then asks first
        ASSERT_FALSE(driver().boxes().empty());
        // At most two boxes: the error and, when the dialog is left with the edit still in it, a
        // second box that must be the Lang(469) question.
        ASSERT_LE(driver().boxes().size(), 2u);
        if (driver().boxes().size() == 2) {
            EXPECT_EQ(driver().boxes()[1].text, Lang(469));
        }
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(driver().boxes()[0].buttons, mbOK);
        EXPECT_EQ(driver().boxes()[0].text, Lang(c.text));
        // A refused save writes nothing, and the file was removed before this case.
        EXPECT_FALSE(FileExists(File_ParGen));
    }
    // Ties one number from the table to a known message text, so the comparisons above are known
    // to compare real messages.
    EXPECT_EQ(Lang(444), "Error PROFINET Master!! IP Address 1 must be between 0 and 255");
    // The gateway bytes that were not checked are written as they stood.
    open([](TFParGen& f) {
        f.E_PROFINET_Master_GAT1->SetText("300");
        f.E_PROFINET_Master_GAT2->SetText("");
        pressOK(f);
    });
    // Unchecked gateway bytes go to the file exactly as typed: "300" and an empty value.
    EXPECT_EQ(value(written(), "PROFINET_Master_GAT1"), "300");
    EXPECT_EQ(value(written(), "PROFINET_Master_GAT2"), "");
}

// Typing '.' in an address byte moves the focus to the next byte and is never inserted. The chain
// runs IP4 to SM1 and SM4 to GAT1. In GAT4, the last byte, the point changes neither the focus nor
// the text.
TEST_F(ParGenFormTest, ThePointMovesToTheNextAddressByteAndNeverEntersIt) {
    open([](TFParGen& f) {
        f.E_PROFINET_Master_IP1->SetText("");
        f.E_PROFINET_Master_IP1->SetFocus();
        type(*f.E_PROFINET_Master_IP1, "10.");
        EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "10");
        EXPECT_TRUE(f.E_PROFINET_Master_IP2->Focused());

        f.E_PROFINET_Master_IP4->SetFocus();
        type(*f.E_PROFINET_Master_IP4, ".");
        EXPECT_TRUE(f.E_PROFINET_Master_SM1->Focused());
        EXPECT_EQ(f.E_PROFINET_Master_IP4->Text(), "10");

        f.E_PROFINET_Master_SM4->SetFocus();
        type(*f.E_PROFINET_Master_SM4, ".");
        EXPECT_TRUE(f.E_PROFINET_Master_GAT1->Focused());

        f.E_PROFINET_Master_GAT4->SetFocus();
        type(*f.E_PROFINET_Master_GAT4, ".");
        EXPECT_TRUE(f.E_PROFINET_Master_GAT4->Focused());
        EXPECT_EQ(f.E_PROFINET_Master_GAT4->Text(), "1");

        // Other fields take the point like any character.
        type(*f.E_TLS_Server_Key_Pass, "a.b");
        EXPECT_EQ(f.E_TLS_Server_Key_Pass->Text(), "a.b");
    });
}

// Text read from the file is shown uncut and in its own case. Typed text is lowered and stops at
// fifteen characters: "Plant-North-Line-7" becomes "plant-north-lin", which is 5 + 1 + 5 + 1 + 3 =
// 15.
TEST_F(ParGenFormTest, TheStationNameTakesAtMostFifteenTypedCharactersInLowerCase) {
    writeParGen("<Par_Gen><PROFINET_Master_NAME_STA>A-Station-Name-Of-Twenty</PROFINET_Master_NAME_STA></Par_Gen>");
    open([](TFParGen& f) {
        TEdit& name = *f.E_PROFINET_Master_NameStation;
        EXPECT_EQ(name.Text(), "A-Station-Name-Of-Twenty");  // text from the file is never cut
        name.SetText("");
        type(name, "Plant-North-Line-7");
        EXPECT_EQ(name.Text(), "plant-north-lin");
    });
}

TEST_F(ParGenFormTest, LeavingByAnyWayButOKAsksOnlyAfterAnEditWithNoAsTheDefault) {
    // With no edit, Cancel closes at once with mrCancel and asks nothing.
    EXPECT_EQ(open(pressCancel), mrCancel);
    EXPECT_TRUE(driver().boxes().empty());

    // Typing and taking it back still counts as a change. No keeps the window open with the
    // edit; Yes leaves.
    driver().answerNextBox(mrNo);
    driver().answerNextBox(mrYes);
    driver().onNextModal([](TForm&) {
        type(*FParGen->E_IEC61850_Server_Port, "5");
        pressCancel(*FParGen);
    });
    driver().onNextModal([](TForm&) {
        EXPECT_EQ(FParGen->ModalResult(), mrNone);
        // The typed "5" went in ahead of the existing "102", and No kept both the dialog and the
        // edit.
        EXPECT_EQ(FParGen->E_IEC61850_Server_Port->Text(), "5102");
        pressCancel(*FParGen);
    });
    FLoomwrighteFirmWare->Btn_Click(FLoomwrighteFirmWare->Btn_Prm_Gen);
    EXPECT_EQ(f().ModalResult(), mrCancel);
    ASSERT_EQ(driver().boxes().size(), 2u);
    // The question is a confirmation with Yes and No, and No is the default button, so pressing
    // Enter keeps the dialog open.
    EXPECT_EQ(driver().boxes()[0].text, "Do you want to exit without saving changes?");
    EXPECT_EQ(driver().boxes()[0].type, mtConfirmation);
    EXPECT_EQ(driver().boxes()[0].buttons, mbYes | mbNo);
    EXPECT_EQ(driver().boxes()[0].defaultButton, mbNo);
    // Leaving after Yes saves nothing.
    EXPECT_FALSE(FileExists(File_ParGen));

    // A click on a check box is a change too, and the close box asks as Cancel does.
    driver().reset();
    driver().answerNextBox(mrYes);
    open([](TFParGen& f) {
        click(*f.CB_TLS_Server_Enable, 3, 3);
        EXPECT_TRUE(f.CB_TLS_Server_Enable->Checked());
        EXPECT_TRUE(f.Is_Change);
        // WM_CLOSE is what the title bar's close box sends; it goes through the same question as
        // Cancel.
        DeliverMessage(f, WM_CLOSE);
    });
    EXPECT_EQ(f().ModalResult(), mrCancel);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "Do you want to exit without saving changes?");
    EXPECT_FALSE(FileExists(File_ParGen));

    // Typing and taking it back is still a change.
    driver().reset();
    open([](TFParGen& f) {
        type(*f.E_IEC61850_Server_Port, "5");
        type(*f.E_IEC61850_Server_Port, "\b");
        // Is_Change stays set after the backspace, even though the text matches the loaded value
        // again.
        EXPECT_TRUE(f.Is_Change);
        pressCancel(f);
    });
    EXPECT_EQ(driver().boxes().size(), 1u);
}

TEST_F(ParGenFormTest, AFileThatCannotBeParsedShowsTheErrorAndOpensWithTheDefaults) {
    writeParGen("<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1><IEC61850_Server_Password>a</IEC61850_"
                "Server_Password></Par_Gen>");
    // A readable file in the Demo configuration is shown first, so the next open has earlier
    // values it could keep.
    open([](TFParGen& f) { EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "10"); });

    openConfiguration("Broken");
    // The root element is never closed, so the file cannot be parsed.
    writeParGen("<Par_Gen><PROFINET_Master_IP1>11</PROFINET_Master_IP1>");
    open([](TFParGen& f) {
        // Nothing of the configuration shown before is left for OK to save here.
        EXPECT_EQ(f.E_PROFINET_Master_IP1->Text(), "192");
        EXPECT_EQ(f.E_IEC61850_Server_Password->Text(), "");
        EXPECT_FALSE(f.Is_Change);
    });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    EXPECT_TRUE(driver().boxes()[0].text.contains("ParGen.xml")) << driver().boxes()[0].text.toStdString();
    // The message names the file and ends by saying where a copy will be kept before OK writes
    // over it.
    EXPECT_TRUE(driver().boxes()[0].text.endsWith("The file will be kept as " + File_ParGen + ".damaged before it is saved over."))
        << driver().boxes()[0].text.toStdString();
}

// OK over a file that could not be read first keeps it beside the new one, byte for byte; a
// second damaged file is kept under a name of its own.
TEST_F(ParGenFormTest, OkOverADamagedFileKeepsItBesideTheNewOne) {
    const QByteArray broken = "<Par_Gen><PROFINET_Master_IP1>11</PROFINET_Master_IP1>";
    writeParGen(broken);
    // OK first copies the unreadable bytes to ParGen.xml.damaged unchanged, then writes the
    // defaults.
    EXPECT_EQ(open(pressOK), mrOk);
    EXPECT_EQ(readFile(File_ParGen + ".damaged"), broken);
    EXPECT_EQ(value(written(), "PROFINET_Master_IP1"), "192");

    writeParGen("<Par_Gen>");
    EXPECT_EQ(open(pressOK), mrOk);
    // Box 0 is the read error from the first open and box 1 is the one from this open; with
    // .damaged already taken, this copy is named .damaged2.
    ASSERT_EQ(driver().boxes().size(), 2u);
    EXPECT_TRUE(driver().boxes()[1].text.contains(File_ParGen + ".damaged2"));
    EXPECT_EQ(readFile(File_ParGen + ".damaged2"), "<Par_Gen>");
    EXPECT_EQ(readFile(File_ParGen + ".damaged"), broken);

    // Once saved, the file reads again: nothing more is kept.
    EXPECT_EQ(open(pressOK), mrOk);
    // Three entries: ParGen.xml, .damaged and .damaged2. Saving over a readable file adds no
    // backup.
    EXPECT_EQ(QDir(Project_Path).entryList({"ParGen.xml*"}, QDir::Files).size(), 3);
}

TEST_F(ParGenFormTest, OkOnAFullDiskSaysSoAndKeepsTheOldFile) {
    FullDisk disk(Project_Path);
    // Skips the test where no full disk can be set up for the project folder.
    SKIP_WITHOUT_FULL_DISK(disk);
    writeParGen("<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1></Par_Gen><!--SW_VERSION = 1.001-->");
    const QByteArray old = readFile(File_ParGen);
    // The disk is filled only after the seed file is written, so the old file exists and can be
    // compared byte for byte.
    disk.Fill();
    open([](TFParGen& f) {
        f.E_PROFINET_Master_IP1->SetText("11");
        pressOK(f);
        EXPECT_EQ(f.ModalResult(), mrNone);
    });
    // The edit is still there when the window goes, so leaving it asks.
    ASSERT_EQ(driver().boxes().size(), 2u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    // The message gives the path and the system's reason.
    EXPECT_EQ(driver().boxes()[0].text, "Cannot write " + File_ParGen + ": No space left on device");
    EXPECT_EQ(driver().boxes()[1].text, "Do you want to exit without saving changes?");
    // The old file is unchanged, so the failed write did not truncate or replace it.
    EXPECT_EQ(readFile(File_ParGen), old);
}

TEST_F(ParGenFormTest, ASaveThatFailsShowsTheErrorAndKeepsTheDialogOpen) {
    // With the project folder gone, there is nowhere to write the file, so OK must fail.
    QDir(Project_Path).removeRecursively();
    open([](TFParGen& f) {
        pressOK(f);
        EXPECT_EQ(f.ModalResult(), mrNone);
    });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    EXPECT_FALSE(FileExists(File_ParGen));
}

TEST_F(ParGenFormTest, TheWheelOverThePanelGroupScrollsItLineByLine) {
    std::vector<uint16_t> codes;
    // Records the scroll code, the low word of wParam, of every WM_VSCROLL that reaches the panel
    // group, whichever control received the wheel.
    const int hook = AddCallWndHook([&](HWND target, TMessage& m) {
        if (target == FParGen->CPG && m.Msg == WM_VSCROLL) codes.push_back(static_cast<uint16_t>(m.WParam));
    });
    const auto wheel = [&](TControl& over, int delta) {
        const TPoint p = over.ClientToScreen({5, 5});
        // The wheel delta goes into the high word of wParam as a 16-bit value (-120 is one notch
        // down) and the screen point into lParam. The return value is the message result: 1 when
        // the wheel was handled, 0 when not.
        return DeliverMessage(over, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16,
                              MakeLParam(p.X, p.Y));
    };
    open([&](TFParGen& f) {
        Mouse.SetWheelScrollLines(3);
        EXPECT_EQ(wheel(*f.E_IEC61850_Server_Port, -120), 1);
        // With three lines per notch, one notch over an edit inside the group sends three
        // SB_LINEDOWN codes to the group, each followed by SB_ENDSCROLL.
        EXPECT_EQ(codes, (std::vector<uint16_t>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN,
                                                SB_ENDSCROLL}));
        codes.clear();
        Mouse.SetWheelScrollLines(1);
        EXPECT_EQ(wheel(*f.CPG, 120), 1);
        EXPECT_EQ(codes, (std::vector<uint16_t>{SB_LINEUP, SB_ENDSCROLL}));
        codes.clear();
        // With zero lines the wheel is still handled (1) but sends no codes.
        Mouse.SetWheelScrollLines(0);
        EXPECT_EQ(wheel(*f.CPG, 120), 1);
        Mouse.SetWheelScrollLines(3);
        // Over the title panel or the OK button, both outside the group, the wheel is not handled
        // and nothing scrolls.
        EXPECT_EQ(wheel(*f.P_Title, -120), 0);
        EXPECT_EQ(wheel(*f.Btn_OK, -120), 0);
        EXPECT_TRUE(codes.empty());

        // Once the group is lower than its panels, the wheel moves them.
        f.SetClientHeight(300);
        ASSERT_TRUE(f.CPG->ScrollBarVisible());
        const int top = f.CP_PROFINET_Master->Top();
        wheel(*f.CPG, -120);
        // One notch at three lines moves the first panel up by 3 * Line_Size.
        EXPECT_EQ(f.CP_PROFINET_Master->Top(), top - 3 * TCategoryPanelGroup::Line_Size);
    });
    RemoveCallWndHook(hook);
}

TEST_F(ParGenFormTest, TheWindowKeepsItsWidthAndShowsTheBuildsPanelsInDesignOrder) {
    TFParGen& form = f();
    EXPECT_EQ(form.ClientWidth(), 460);
    EXPECT_EQ(form.ClientHeight(), 700);
    // Asks for width 600 and height 500: the client width stays 460 while the height follows.
    form.SetBounds(form.Left(), form.Top(), 600, 500);
    EXPECT_EQ(form.ClientWidth(), 460);
    EXPECT_EQ(form.ClientHeight(), 500);
    // The panel group ends where the button panel begins, and the button panel reaches the bottom
    // of the client area.
    EXPECT_EQ(form.CPG->Top() + form.CPG->Height(), form.P_Button->Top());
    EXPECT_EQ(form.P_Button->Top() + form.P_Button->Height(), 500);

    const std::vector<TCategoryPanel*> shown = form.CPG->VisiblePanels();
    // Three visible panels, in the order PROFINET Master, IEC61850 Server, TLS Server.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], form.CP_PROFINET_Master);
    EXPECT_EQ(shown[1], form.CP_IEC61850_Server);
    EXPECT_EQ(shown[2], form.CP_TLS_Server);
    EXPECT_EQ(form.CP_PROFINET_Master->Caption(), "1. PROFINET Master");
    EXPECT_EQ(form.CPG->HeaderHeight(), 24);
    EXPECT_EQ(form.Caption(), "Set Communication");
    EXPECT_EQ(form.L_PROFINET_Master_IP->Caption(), "IP Address");
    EXPECT_EQ(form.CB_TLS_Server_En_Known_Cert->Caption(), "Enable Only Known Certificates");
    EXPECT_EQ(form.L_SW_Code->Caption(), SW_Code);
}

// A master moved to another subnet: OK saves and names the devices it no longer reaches.
TEST_F(ParGenFormTest, OkNamesTheDevicesTheNewSubnetLeavesOut) {
    writeParGen("<Par_Gen><PROFINET_Master_IP1>10</PROFINET_Master_IP1><PROFINET_Master_IP2>20</PROFINET_Master_IP2>"
                "<PROFINET_Master_IP3>30</PROFINET_Master_IP3><PROFINET_Master_IP4>1</PROFINET_Master_IP4></Par_Gen>");
    // A device list with two devices in 10.20.30.x and one with an empty address.
    QFile network(File_PROFINET_Master_Network);
    ASSERT_TRUE(network.open(QIODevice::WriteOnly));
    network.write("<PROFINET_Master_Network><Network>"
                  "<Device NameOfStation=\"io-1\" IPAddress=\"10.20.30.5\"/>"
                  "<Device NameOfStation=\"io-2\" IPAddress=\"10.20.30.6\"/>"
                  "<Device NameOfStation=\"new\" IPAddress=\"\"/>"
                  "</Network></PROFINET_Master_Network>");
    network.close();
    // Within the subnet nothing is said.
    EXPECT_EQ(open([](TFParGen& f) { pressOK(f); }), mrOk);
    EXPECT_TRUE(driver().boxes().empty());

    const TModalResult result = open([](TFParGen& f) {
        // Typed, not set, so the address goes through the same key handling a user's does.
        retype(*f.E_PROFINET_Master_IP1, "192");
        retype(*f.E_PROFINET_Master_IP2, "168");
        retype(*f.E_PROFINET_Master_IP3, "5");
        retype(*f.E_PROFINET_Master_IP4, "40");
        pressOK(f);
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtWarning);
    EXPECT_EQ(driver().boxes()[0].text,
              Lang(1786) +
                  "\n- Device # 0 \"io-1\" (10.20.30.5): IP Address must be in the subnet of the PROFINET Master "
                  "192.168.5.40 / 255.255.255.0"
                  "\n- Device # 1 \"io-2\" (10.20.30.6): IP Address must be in the subnet of the PROFINET Master "
                  "192.168.5.40 / 255.255.255.0");
    // The warning does not stop the save: the new address is in the file.
    EXPECT_EQ(value(written(), "PROFINET_Master_IP1"), "192");
}

}  // namespace
