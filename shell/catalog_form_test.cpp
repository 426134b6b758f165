/*
 * Tests the PROFINET catalog window under the program test fixture. Each test files device
 * descriptions into the shared catalog object and shows the window modally through the test
 * driver. While the window is open, the test acts on its tree and buttons, then checks the tree
 * lines, the chosen-device fields and any message boxes. Descriptions come either from the shared
 * vendor files or from text that Dap_GSDML writes into the temporary folder, which is decoded as
 * the loader does. CatalogCategoryTest builds a fixed tree whose row indexes later tests click by
 * number, and CatalogAddDeviceTest drives the Add Device button with scripted file-dialog and box
 * answers.
 */
#include "profinet/catalog/catalog_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <vector>

#include "platform/controls/application.h"
#include "platform/controls/label.h"
#include "platform/controls/tree_view.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/system/files.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "profinet/catalog/catalog.h"
#include "profinet/catalog/catalog_test_files.h"
#include "common/buttons/lb_button.h"
#include "shell/main_block.h"
#include "common/state/program_state.h"
#include "shell/program_test_fixture.h"

namespace {

// A device access point of a written device description: the text ids of its name and
// category references ("" leaves the attribute out).
struct Dap {
    // sub is the text id given as SubCategory1Ref. name also becomes the item ID and its Name
    // TextId, so two access points with one name share one ID.
    QString name, category, sub;
};

// A device description with the given keys, access points and primary-language texts
// "id=text".
QByteArray Dap_GSDML(const QString& family, const std::vector<Dap>& daps, const QStringList& texts) {
    // One DeviceAccessPointItem is built per entry. The category attributes are appended only when
    // non-empty, so {"D1", "", ""} gives a bare ModuleInfo, which files the device directly under
    // its product family in the tree.
    QString items;
    for (const Dap& d : daps) {
        QString attributes;
        if (!d.category.isEmpty()) attributes += QString(" CategoryRef=\"%1\"").arg(d.category);
        if (!d.sub.isEmpty()) attributes += QString(" SubCategory1Ref=\"%1\"").arg(d.sub);
        // arg(d.name, attributes) fills %1 twice (ID and Name TextId) and %2 once. Every item
        // points its InfoText at the same id "x".
        items += QString("<DeviceAccessPointItem ID=\"%1\"><ModuleInfo%2><Name TextId=\"%1\"/><InfoText TextId=\"x\"/>"
                         "</ModuleInfo><IOConfigData/></DeviceAccessPointItem>")
                     .arg(d.name, attributes);
    }
    QString textItems;
    for (const QString& t : texts)
        textItems += QString("<Text TextId=\"%1\" Value=\"%2\"/>").arg(t.section('=', 0, 0), t.section('=', 1));
    // The vendor is fixed as Maker and the main family as I/O, so every written description files
    // under I/O > Maker > its product family. Only ProductFamily varies from call to call.
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<ISO15745Profile><ProfileHeader/><ProfileBody>"
                   "<DeviceIdentity VendorID=\"0x1\" DeviceID=\"0x2\"><VendorName Value=\"Maker\"/></DeviceIdentity>"
                   "<DeviceFunction><Family MainFamily=\"I/O\" ProductFamily=\"%1\"/></DeviceFunction>"
                   "<ApplicationProcess><DeviceAccessPointList>%2</DeviceAccessPointList>"
                   "<ExternalTextList><PrimaryLanguage>%3</PrimaryLanguage></ExternalTextList></ApplicationProcess>"
                   "</ProfileBody></ISO15745Profile>\n")
        .arg(family, items, textItems)
        .toUtf8();
}

// Builds the program windows for every test so the catalog form and catalog object exist. All
// helpers reach the form, its tree and the catalog through these two globals, so they are usable
// only after SetUp passed both asserts.
class CatalogFormTest : public TProgramTest {
protected:
    void SetUp() override {
        TProgramTest::SetUp();
        // Must run before the asserts, which check the form and catalog object it makes.
        Create_Program_Windows();
        ASSERT_NE(FPROFINETCatalog, nullptr);
        ASSERT_NE(PROFINET_Catalog_Obj, nullptr);
    }
    TFPROFINETCatalog& form() { return *FPROFINETCatalog; }
    TTreeView& tree() { return *form().TW_Catalog; }

    // Decodes the file and files it, as the loader does.
    void insert(const QString& folderPath, const QString& name) {
        auto gsdml = std::make_unique<TGSDML>();
        // The folder gets a trailing delimiter because Decode_GSDML takes folder and file name
        // apart. A fatal assert in this void helper returns only from the helper, so a failed
        // decode skips the insert and the calling test goes on.
        ASSERT_TRUE(gsdml->Decode_GSDML(IncludeTrailingPathDelimiter(folderPath), name)) << name.toStdString();
        // The decoded description is moved into the catalog, which owns it from then on. filed()
        // later hands out raw pointers into that ownership.
        ASSERT_TRUE(PROFINET_Catalog_Obj->Insert_in_Catalog(std::move(gsdml)));
    }
    void insertShared() {
        for (const QString& name : Vendor_GSDML_Files) insert(Vendor_GSDML_Folder, name);
    }
    void insertWritten(const QString& name, const QByteArray& bytes) {
        // The file is written under the temporary folder's "in" subfolder and decoded from there,
        // so it lies outside the catalog folder.
        folder.write("in/" + name, bytes);
        insert(folder.file("in"), name);
    }

    // Every node, indented by its level; device leaves end in " *".
    QStringList treeLines() {
        QStringList lines;
        for (int i = 0; i < tree().Items().Count(); ++i) {
            const TTreeNode* n = tree().Items().Item(i);
            lines << QString(n->Level() * 2, ' ') + n->Text() + (n->ImageIndex() == 1 ? " *" : "");
        }
        return lines;
    }
    TTreeNode* nodeAt(int index) { return tree().Items().Item(index); }
    // Returns the first node whose text matches exactly, or nullptr when none does. With
    // duplicates such as the two "Category A" groups, it yields the earlier one.
    TTreeNode* nodeNamed(const QString& text) {
        for (int i = 0; i < tree().Items().Count(); ++i)
            if (tree().Items().Item(i)->Text() == text) return tree().Items().Item(i);
        return nullptr;
    }
    // Opens the node's ancestors and clicks its row.
    void clickNode(TTreeNode* node) {
        ASSERT_NE(node, nullptr);
        // Every ancestor is opened first because VisibleNodes holds only shown rows. A node under
        // a closed parent would not be found, and its row index would equal rows.size().
        for (TTreeNode* p = node->Parent(); p; p = p->Parent()) p->Expand(false);
        const auto rows = tree().VisibleNodes();
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), node) - rows.begin());
        // Clicks 3 pixels into the node's text, at mid-row, right of the expand arrow. With row
        // height h, row 2 is hit at y = 2h + h/2.
        click(tree(), tree().TextLeft(*node) + 3, row * TTreeView::RowHeight + TTreeView::RowHeight / 2);
    }
    // Shows the window modally; while it is open, action runs and then OK is clicked.
    TModalResult showThenOK(const std::function<void()>& action) {
        // The handler is armed before ShowModal, which blocks until the window closes. The driver
        // runs the handler inside the modal loop, and the OK click ends that loop so ShowModal
        // returns its result. The action is captured by reference and lives until then.
        driver().onNextModal([&](TForm&) {
            action();
            click(*form().Btn_OK, 5, 5);
        });
        return form().ShowModal();
    }
    // Checks the three fields the form leaves behind after it closes: the chosen description, the
    // device text and the category text.
    void expectSelection(const TGSDML* gsdml, const QString& device, const QString& category) {
        EXPECT_EQ(form().Selected_GSDML, gsdml);
        EXPECT_EQ(form().Selected_Device, device);
        EXPECT_EQ(form().Selected_CategoryRef, category);
    }
    // Searches every main family, vendor and product family for an entry of that file name and
    // returns its decoded description. A name filed under two sets of keys yields the first one
    // found.
    TGSDML* filed(const QString& name) {
        for (const auto& m : PROFINET_Catalog_Obj->MainFamily_list)
            for (const auto& v : m->Vendor_List)
                for (const auto& p : v->ProductFamily_List)
                    if (TCat_GSDML* entry = p->SearchGSDML(name)) return entry->GSDML.get();
        return nullptr;
    }
};

TEST_F(CatalogFormTest, TheWindowHasItsFrameTextsAndControls) {
    EXPECT_EQ(form().Caption(), "PROFINET Devices Catalog");
    EXPECT_EQ(form().L_SW_Desc->Caption(), "PROFINET Devices Catalog");
    EXPECT_EQ(form().L_SW_Code->Caption(), SW_Code);
    EXPECT_EQ(form().ClientWidth(), 800);
    EXPECT_EQ(form().ClientHeight(), 500);
    // Each button is 110 wide, 28 high and 6 from the top. Their lefts 16, 134 and 252 step by
    // 118, which is the width plus an 8-pixel gap.
    const std::tuple<TLbButton*, int, const char*, const char*> buttons[] = {
        {form().Btn_OK, 16, "OK", "Insert the current PROFINET Device in the Network"},
        {form().Btn_Cancel, 134, "Cancel", "Exit without insert PROFINET Device"},
        {form().Btn_AddDevice, 252, "Add Device", "Insert a PROFINET Device in Catalog"},
    };
    for (const auto& [button, left, caption, hint] : buttons) {
        EXPECT_EQ(button->BoundsRect(), Bounds(left, 6, 110, 28)) << caption;
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->Hint(), hint);
    }
    // A left of 4 and width of 792 leave 4 pixels on each side of the 800-pixel client area.
    EXPECT_EQ(tree().BoundsRect(), Bounds(4, 4, 792, 383));
    EXPECT_TRUE(tree().ShowRoot);
}

// The window opens on the first family, so the first key acts from there: Right opens it. The
// families show their arrows at the left edge as the vendors do one step in; a press on an
// arrow closes or opens its node, a double click on a row does too.
TEST_F(CatalogFormTest, TheFirstFamilyIsCurrentAndFamiliesShowTheirArrows) {
    insertShared();
    driver().onNextModal([&](TForm&) {
        TTreeNode* family = nodeAt(0);
        EXPECT_EQ(tree().Selected(), family);
        EXPECT_FALSE(family->Expanded());
        keyPress(tree(), VK_RIGHT);
        EXPECT_TRUE(family->Expanded());
        // A root's arrow starts at 0 and a child's at Indent, one Indent per level. A click at
        // Indent / 2 in the first row therefore lands on the family's arrow.
        EXPECT_EQ(tree().ButtonLeft(*family), 0);
        EXPECT_EQ(tree().ButtonLeft(*family->Item(0)), tree().Indent);
        click(tree(), tree().Indent / 2, TTreeView::RowHeight / 2);
        EXPECT_FALSE(family->Expanded());
        mouseMessage(tree(), WM_LBUTTONDBLCLK, tree().TextLeft(*family) + 3, TTreeView::RowHeight / 2, MK_LBUTTON);
        EXPECT_TRUE(family->Expanded());
        // Opening and closing a group by key, arrow or double click chooses no device.
        EXPECT_EQ(form().Selected_GSDML, nullptr);
    });
    form().ShowModal();
    // The file dialog's filter is set on the form and checked after it closes.
    EXPECT_EQ(form().OD_GSDML->Filter, "GSDML File (*.xml)|*.xml|All File (*.*)|*.*");
}

TEST_F(CatalogFormTest, TheSharedFilesShowAsFamiliesVendorsProductFamiliesAndDevices) {
    insertShared();
    form().ShowModal();
    const QStringList lines = treeLines();
    EXPECT_EQ(lines, (QStringList{
                         "Drives",
                         "  ABB Oy",
                         "    ABB FENA",
                         "      FENA PPO Types (GSDML-V2.25-ABB-FENA-20130603.xml) *",
                         "      FENA All Telegrams (GSDML-V2.25-ABB-FENA-20130603.xml) *",
                         "Gateway",
                         "  Hilscher Gesellschaft für Systemautomation mbH",
                         "    NIOT-E-NPI3-51-EN-RE",
                         "      NIOT-E-NPI3-51-EN-RE V1.x (GSDML-V2.35-HILSCHER-NIOT-E-NPI3-51-EN-RE-20201005.xml) *",
                         "Ident Systems",
                         "  Leuze electronic GmbH + Co. KG",
                         "    Leuze",
                         "      BCL248i (GSDML-V2.41-LEUZE-BCL248i-20211213.xml) *",
                     }));
    // Built collapsed.
    EXPECT_EQ(tree().VisibleNodes().size(), 3u);

    // Item 4 is the second FENA device. clickNode opens Drives, ABB Oy and ABB FENA so its row can
    // be clicked.
    EXPECT_EQ(showThenOK([&] { clickNode(nodeAt(4)); }), mrOk);
    expectSelection(filed(Vendor_GSDML_Files[0]), "FENA All Telegrams", "");
    // Showing again rebuilds the same tree from the catalog.
    EXPECT_EQ(treeLines(), lines);
}

// I/O, Maker, Family; a file with devices without category, in categories and sub-categories,
// and a second file sharing one category text.
class CatalogCategoryTest : public CatalogFormTest {
protected:
    void SetUp() override {
        CatalogFormTest::SetUp();
        // CA and S1 have texts and NOTEXT has none. The expected tree shows D5's group under the
        // raw id NOTEXT.
        const QStringList texts{"D1=Device 1", "D2=Device 2", "D3=Device 3", "D4=Device 4", "D5=Device 5",
                                "D6=Device 6", "CA=Category A", "S1=Sub 1"};
        insertWritten("GSDML-one.xml", Dap_GSDML("Family", {{"D1", "", ""}, {"D2", "CA", ""}, {"D3", "CA", "S1"},
                                                            {"D4", "CA", "S1"}, {"D5", "NOTEXT", ""}, {"D6", "", ""}},
                                                 texts));
        // The second file reuses D1 and the CA text, yet gets a Category A group of its own after
        // the first file's entries.
        insertWritten("GSDML-two.xml", Dap_GSDML("Family", {{"D1", "CA", ""}}, texts));
    }
};

TEST_F(CatalogCategoryTest, DevicesGoUnderTheirCategoryGroupsOfTheirOwnFile) {
    form().ShowModal();
    // Item indexes clicked in later tests: 0 I/O, 1 Maker, 2 Family, 3 Device 1 of one, 4 Category
    // A, 5 Device 2, 6 Sub 1, 7 Device 3, 10 Device 5, 13 Device 1 of two.
    EXPECT_EQ(treeLines(), (QStringList{"I/O",
                                        "  Maker",
                                        "    Family",
                                        "      Device 1 (GSDML-one.xml) *",
                                        "      Category A",
                                        "        Device 2 (GSDML-one.xml) *",
                                        "        Sub 1",
                                        "          Device 3 (GSDML-one.xml) *",
                                        "          Device 4 (GSDML-one.xml) *",
                                        "      NOTEXT",
                                        "        Device 5 (GSDML-one.xml) *",
                                        "      Device 6 (GSDML-one.xml) *",
                                        "      Category A",
                                        "        Device 1 (GSDML-two.xml) *"}));
    // Only one main family, vendor and product family exist here, so index 0 reaches each of them.
    const TCat_ProductFamily& family = *PROFINET_Catalog_Obj->MainFamily_list[0]->Vendor_List[0]->ProductFamily_List[0];
    const TCat_GSDML& one = *family.GSDML_List[0];
    // File one's two groups are Category A and NOTEXT. Its two ungrouped devices, D1 and D6, sit
    // in List_Node_Device.
    ASSERT_EQ(one.CategoryRefList.size(), 2u);
    EXPECT_EQ(one.List_Node_Device.size(), 2u);
    // Sub 1 holds D3 and D4.
    EXPECT_EQ(one.CategoryRefList[0]->SubCategory1RefList[0]->List_Node_Device.size(), 2u);
    EXPECT_EQ(one.CategoryRefList[0]->SubCategory1RefList[0]->SubCategory1Ref(), "Sub 1");
}

TEST_F(CatalogCategoryTest, AClickedDeviceIsTheSelectionAfterOK) {
    // The category reported is the top-level group's text. Device 3 lies under Sub 1 but reports
    // "Category A", and Device 5 reports the raw id NOTEXT.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {3, "GSDML-one.xml", "Device 1", ""},
        {7, "GSDML-one.xml", "Device 3", "Category A"},
        {10, "GSDML-one.xml", "Device 5", "NOTEXT"},
        {13, "GSDML-two.xml", "Device 1", "Category A"},
    };
    for (const auto& [index, file, device, category] : cases) {
        // Each case shows the window afresh and clicks one device before OK.
        EXPECT_EQ(showThenOK([&] { clickNode(nodeAt(index)); }), mrOk);
        expectSelection(filed(file), device, category);
    }
}

TEST_F(CatalogCategoryTest, GroupClicksClearTheSelection) {
    // The group items are the family root, vendor, product family, Category A and Sub 1. A device
    // is clicked first each time, so each case proves that the group click clears it.
    for (int group : {0, 1, 2, 4, 6}) {
        showThenOK([&] {
            clickNode(nodeAt(3));
            clickNode(nodeAt(group));
        });
        expectSelection(nullptr, "", "");
    }
}

// OK adds the highlighted device, not the one last clicked before the arrow keys moved on.
TEST_F(CatalogCategoryTest, TheArrowKeysChooseAsAClickDoes) {
    showThenOK([&] {
        clickNode(nodeAt(3));
        // Down from Device 1 moves to item 4, the collapsed Category A group, so OK finds no
        // device chosen.
        keyPress(tree(), VK_DOWN);
        EXPECT_EQ(tree().Selected(), nodeAt(4));
    });
    expectSelection(nullptr, "", "");
    showThenOK([&] {
        clickNode(nodeAt(3));
        keyPress(tree(), VK_DOWN);
        // The first Right opens Category A and the second moves to its first child, item 5, Device
        // 2.
        keyPress(tree(), VK_RIGHT);
        keyPress(tree(), VK_RIGHT);
        EXPECT_EQ(tree().Selected(), nodeAt(5));
    });
    expectSelection(filed("GSDML-one.xml"), "Device 2", "Category A");
}

TEST_F(CatalogCategoryTest, EachShowingStartsWithoutADevice) {
    showThenOK([&] { clickNode(nodeAt(3)); });
    ASSERT_NE(form().Selected_GSDML, nullptr);
    // An empty action only clicks OK. The fields start empty at each showing, so nothing stays
    // chosen from the first showing.
    showThenOK([] {});
    EXPECT_EQ(form().Selected_GSDML, nullptr);
    EXPECT_EQ(form().Selected_Device, "");
}

// Adding files through the window's button.
class CatalogAddDeviceTest : public CatalogFormTest {
protected:
    void addDevice(const std::optional<QString>& chosen) {
        // The dialog answer is queued before the window opens, since the Add Device click inside
        // the modal handler opens the dialog. nullopt answers as a cancel.
        driver().answerNextFileDialog(chosen);
        driver().onNextModal([&](TForm&) { click(*form().Btn_AddDevice, 5, 5); });
        form().ShowModal();
    }
    QByteArray catalogFile(const QString& name) {
        QFile f(folder.file("PROFINET_Catalog/" + name));
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray device(const QString& family, const QString& text) {
        // One access point "D" with no category, whose name text is the given text.
        return Dap_GSDML(family, {{"D", "", ""}}, {"D=" + text});
    }
    static QStringList boxTexts() {
        QStringList texts;
        // Collects the text of every box the driver has recorded, in the order shown.
        for (const auto& box : driver().boxes()) texts << box.text;
        return texts;
    }
};

TEST_F(CatalogAddDeviceTest, ANewFileIsCopiedToTheCatalogFolderAndShown) {
    folder.write("in/GSDML-new.xml", device("Family", "New device"));
    addDevice(folder.file("in/GSDML-new.xml"));
    // One dialog was opened and no box was shown, so the add went through without a question or an
    // error.
    ASSERT_EQ(driver().fileDialogs().size(), 1u);
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(catalogFile("GSDML-new.xml"), device("Family", "New device"));
    ASSERT_NE(filed("GSDML-new.xml"), nullptr);
    // The entry's path is the catalog folder, not "in", so the description is read from the copy.
    EXPECT_EQ(filed("GSDML-new.xml")->GSDML_Path(), IncludeTrailingPathDelimiter(Catalog_Dir));
    EXPECT_TRUE(treeLines().contains("      New device (GSDML-new.xml) *"));
}

// Adding a file rebuilds the tree: the device chosen before stays chosen and current, its
// groups open.
TEST_F(CatalogAddDeviceTest, TheChosenDeviceStaysCurrentWhenAFileIsAdded) {
    insertWritten("GSDML-old.xml", device("Family", "Old device"));
    folder.write("in/GSDML-new.xml", device("Family", "New device"));
    driver().answerNextFileDialog(folder.file("in/GSDML-new.xml"));
    QString current;
    bool shown = false;
    driver().onNextModal([&](TForm&) {
        clickNode(nodeNamed("Old device (GSDML-old.xml)"));
        click(*form().Btn_AddDevice, 5, 5);
        ASSERT_NE(tree().Selected(), nullptr);
        // The text and visibility are taken while the window is open, just after the add rebuilt
        // the tree.
        current = tree().Selected()->Text();
        shown = tree().Selected()->IsVisible();
        click(*form().Btn_OK, 5, 5);
    });
    EXPECT_EQ(form().ShowModal(), mrOk);
    EXPECT_TRUE(treeLines().contains("      New device (GSDML-new.xml) *"));
    EXPECT_EQ(current, "Old device (GSDML-old.xml)");
    EXPECT_TRUE(shown);
    expectSelection(filed("GSDML-old.xml"), "Old device", "");
}

// A cancelled choice changes nothing silently; a file that is no description is said to be one.
TEST_F(CatalogAddDeviceTest, ACancelledOrUndecodableChoiceChangesNothing) {
    folder.write("in/GSDML-bad.xml", "<?xml version=\"1.0\"?><NotAProfile/>");
    folder.write("in/GSDML-broken.xml", "<ISO15745Profile><ProfileBody>");
    // A cancelled dialog shows no box and adds nothing.
    addDevice(std::nullopt);
    EXPECT_TRUE(driver().boxes().empty());
    addDevice(folder.file("in/GSDML-bad.xml"));
    EXPECT_EQ(boxTexts(), QStringList({"The file " + folder.file("in/GSDML-bad.xml") +
                                       " is no GSDML device description: it has not been added to the catalog."}));
    // Not well-formed: the parser's error is shown as any other error.
    addDevice(folder.file("in/GSDML-broken.xml"));
    // The first box is the "no GSDML" notice; the second is the parser's error for the ill-formed
    // file.
    ASSERT_EQ(driver().boxes().size(), 2u);
    EXPECT_EQ(driver().boxes()[1].type, mtError);
    EXPECT_FALSE(FileExists(folder.file("PROFINET_Catalog/GSDML-bad.xml")));
    EXPECT_FALSE(FileExists(folder.file("PROFINET_Catalog/GSDML-broken.xml")));
    // Neither file was copied or filed, and the tree stays empty.
    EXPECT_TRUE(PROFINET_Catalog_Obj->MainFamily_list.empty());
    EXPECT_EQ(tree().Items().Count(), 0);
}

TEST_F(CatalogAddDeviceTest, AFileOfTheSameNameAsksBeforeItIsOverwritten) {
    folder.write("PROFINET_Catalog/GSDML-dev.xml", device("Family", "Old"));
    // The file is read from the catalog folder itself, as the loader would, to give an entry under
    // Family before the add.
    insert(Catalog_Dir, "GSDML-dev.xml");
    folder.write("in/GSDML-dev.xml", device("Family", "Newer"));

    // No is queued for the overwrite question, so the catalog file must keep its old bytes.
    driver().answerNextBox(mrNo);
    addDevice(folder.file("in/GSDML-dev.xml"));
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "File already present in Catalog. Do you wanto to overwrite?");
    EXPECT_EQ(driver().boxes()[0].type, mtError);
    EXPECT_EQ(driver().boxes()[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    EXPECT_EQ(catalogFile("GSDML-dev.xml"), device("Family", "Old"));

    // Yes replaces the file; the catalog keeps the entry it has under the same keys.
    driver().answerNextBox(mrYes);
    addDevice(folder.file("in/GSDML-dev.xml"));
    EXPECT_EQ(catalogFile("GSDML-dev.xml"), device("Family", "Newer"));
    EXPECT_TRUE(treeLines().contains("      Old (GSDML-dev.xml) *"));
    EXPECT_FALSE(treeLines().contains("      Newer (GSDML-dev.xml) *"));

    // Under other keys the same name is filed a second time.
    folder.write("in/GSDML-dev.xml", device("Other family", "Moved"));
    driver().answerNextBox(mrYes);
    // "Other family" differs from "Family", so the keys differ and a second entry appears beside
    // Old.
    addDevice(folder.file("in/GSDML-dev.xml"));
    EXPECT_TRUE(treeLines().contains("      Old (GSDML-dev.xml) *"));
    EXPECT_TRUE(treeLines().contains("      Moved (GSDML-dev.xml) *"));
}

// A copy that fails is said, with the system's reason, and nothing is filed.
TEST_F(CatalogAddDeviceTest, ACopyThatFailsIsReportedAndAddsNothing) {
    folder.write("in/GSDML-new.xml", device("Family", "New device"));
    // The input file is written before the disk is filled, so only the copy into Catalog_Dir
    // fails. SKIP_WITHOUT_FULL_DISK ends the test when no full disk can be made.
    FullDisk disk(Catalog_Dir);
    SKIP_WITHOUT_FULL_DISK(disk);
    disk.Fill();
    addDevice(folder.file("in/GSDML-new.xml"));
    // The message names the source, the target path and the system's error text.
    EXPECT_EQ(boxTexts(), QStringList({"The file " + folder.file("in/GSDML-new.xml") + " cannot be copied into the catalog as " +
                                       Catalog_Dir + "/GSDML-new.xml: No space left on device."}));
    EXPECT_FALSE(FileExists(folder.file("PROFINET_Catalog/GSDML-new.xml")));
    EXPECT_EQ(filed("GSDML-new.xml"), nullptr);
    EXPECT_EQ(tree().Items().Count(), 0);
}

TEST_F(CatalogAddDeviceTest, AddingAFileFromTheCatalogFolderItselfKeepsIt) {
    folder.write("PROFINET_Catalog/GSDML-dev.xml", device("Family", "Same"));
    // Yes is queued for the same-name question. The check is that copying the file onto itself
    // keeps its bytes.
    driver().answerNextBox(mrYes);
    addDevice(folder.file("PROFINET_Catalog/GSDML-dev.xml"));
    EXPECT_EQ(catalogFile("GSDML-dev.xml"), device("Family", "Same"));
    EXPECT_TRUE(treeLines().contains("      Same (GSDML-dev.xml) *"));
}

}  // namespace

namespace {

// Enter takes the highlighted device as OK does; a double click on a device takes it, one on a
// group only opens or closes the group.
TEST_F(CatalogCategoryTest, EnterAndADoubleClickOnADeviceChooseIt) {
    driver().onNextModal([&](TForm&) {
        clickNode(nodeAt(3));
        // Return on the highlighted Device 1 closes the window with mrOk and chooses it.
        keyPress(tree(), VK_RETURN);
    });
    EXPECT_EQ(form().ShowModal(), mrOk);
    expectSelection(filed("GSDML-one.xml"), "Device 1", "");

    // A real double click arrives as a click, a double-click message and a button release. The
    // helper sends all three at the node's text, mid-row.
    const auto doubleClick = [&](TTreeNode* node) {
        clickNode(node);
        const auto rows = tree().VisibleNodes();
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), node) - rows.begin());
        mouseMessage(tree(), WM_LBUTTONDBLCLK, tree().TextLeft(*node) + 3,
                     row * TTreeView::RowHeight + TTreeView::RowHeight / 2, MK_LBUTTON);
        mouseMessage(tree(), WM_LBUTTONUP, tree().TextLeft(*node) + 3,
                     row * TTreeView::RowHeight + TTreeView::RowHeight / 2);
    };
    TModalResult afterGroup = mrNone;
    driver().onNextModal([&](TForm&) {
        // Item 4 is Category A. Its double click only opens it, so ModalResult stays mrNone before
        // Device 2 is double-clicked.
        doubleClick(nodeAt(4));
        afterGroup = form().ModalResult();
        doubleClick(nodeAt(5));
    });
    EXPECT_EQ(form().ShowModal(), mrOk);
    EXPECT_EQ(afterGroup, mrNone);
    expectSelection(filed("GSDML-one.xml"), "Device 2", "Category A");
}

// A description whose name the loader would pass over at the next start is refused with the
// reason, so that the catalog never shows a device it loses on a restart.
TEST_F(CatalogAddDeviceTest, AFileTheLoaderWouldNotReadIsRefusedWithTheReason) {
    // Each name lacks the GSDML prefix or the .xml ending: no prefix, the prefix not at the start,
    // and .bak after .xml.
    for (const char* name : {"device.xml", "my-GSDML-device.xml", "GSDML-device.xml.bak"}) {
        SCOPED_TRACE(name);
        // reset clears the boxes and dialogs recorded by the previous name, so each check sees
        // only its own.
        driver().reset();
        folder.write(QString("in/") + name, device("Family", "Renamed"));
        addDevice(folder.file(QString("in/") + name));
        EXPECT_EQ(boxTexts(),
                  QStringList({"Only files named GSDML*.xml are read into the catalog when the program starts; rename "
                               "the file so that its name begins with GSDML and ends with .xml. Not added: " +
                               folder.file(QString("in/") + name)}));
        EXPECT_FALSE(FileExists(folder.file(QString("PROFINET_Catalog/") + name)));
        EXPECT_TRUE(PROFINET_Catalog_Obj->MainFamily_list.empty());
    }
    // Any letter case is read.
    driver().reset();
    folder.write("in/gsdml-lower.XML", device("Family", "Lower"));
    // "gsdml" and ".XML" in other letter case are accepted without a box.
    addDevice(folder.file("in/gsdml-lower.XML"));
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_NE(filed("gsdml-lower.XML"), nullptr);
}

// The empty catalog says where its files go; the file dialog opens in the home folder and
// then where the last file came from.
TEST_F(CatalogAddDeviceTest, AnEmptyCatalogSaysWhereFilesGoAndTheDialogStartsHomeThenWhereItWasLeft) {
    bool hintShown = false;
    QString hint;
    driver().onNextModal([&](TForm&) {
        // The label's state is taken while the window is open, on an empty catalog.
        hintShown = form().L_Empty_Catalog->Visible();
        hint = form().L_Empty_Catalog->Caption();
    });
    form().ShowModal();
    EXPECT_TRUE(hintShown);
    EXPECT_TRUE(hint.endsWith(Catalog_Dir)) << hint.toStdString();
    EXPECT_TRUE(hint.contains("GSDML*.xml"));
    // Folders and file names ("GSDML-R&D-broken.xml") show as written.
    EXPECT_FALSE(form().L_Empty_Catalog->ShowAccelChar());

    folder.write("in/GSDML-new.xml", device("Family", "New device"));
    addDevice(folder.file("in/GSDML-new.xml"));
    addDevice(std::nullopt);
    ASSERT_EQ(driver().fileDialogs().size(), 2u);
    // The first dialog starts in the home folder; the second starts in "in", where the added file
    // came from.
    EXPECT_EQ(driver().fileDialogs()[0].InitialDir, QDir::homePath());
    EXPECT_EQ(driver().fileDialogs()[1].InitialDir, folder.file("in"));
    // Once a file has been added, the catalog is no longer empty and the hint is hidden.
    EXPECT_FALSE(form().L_Empty_Catalog->Visible());
}

}  // namespace
