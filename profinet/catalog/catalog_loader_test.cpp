/*
 * Tests the catalog loader thread against a temporary catalog folder. Each test writes GSDML
 * files, points Catalog_Dir and PROFINET_Catalog_Obj at the fixture's folder and catalog, and
 * starts a loader. It then serves the GUI thread's queued calls so the loader's synchronized show
 * and hide steps can run. The fixture's form holds a GIF picture and a label as the loading
 * indicator; tests check that the indicator shows, then hides and stops animating, and compare the
 * catalog tree and Skipped_Files with what the files should give. One test decodes the same folder
 * one file at a time as a reference for the parallel filing.
 */
#include "profinet/catalog/catalog_loader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/graphics/graphic.h"
#include "platform/messages/message_loop.h"
#include "platform/system/files.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "profinet/catalog/catalog_test_files.h"
#include "profinet/gsdml/not_well_formed_cases.h"
#include "common/state/program_state.h"

namespace {

class CatalogLoaderTest : public ::testing::Test {
protected:
    // The globals must be set before any loader is built, since its constructor takes Catalog_Dir
    // and PROFINET_Catalog_Obj as they are at that moment.
    void SetUp() override {
        Catalog_Dir = folder.file("PROFINET_Catalog");
        PROFINET_Catalog_Obj = &catalog;
        image = new TImage(&form);
        image->SetParent(&form);
        // A GIF graphic lets Animate_Loading's dynamic_cast find something to animate, and the
        // static_cast in animating() depends on it.
        image->Picture().SetGraphic(std::make_unique<TGIFImage>());
        label = new TLabel(&form);
        label->SetParent(&form);
        // Both start hidden so that serveUntilShown waits for the loader's show step instead of
        // passing at once.
        image->SetVisible(false);
        label->SetVisible(false);
    }
    // The globals are cleared because catalog is a fixture member that goes with the fixture; a
    // pointer left in PROFINET_Catalog_Obj would outlive it.
    void TearDown() override {
        PROFINET_Catalog_Obj = nullptr;
        Catalog_Dir.clear();
    }

    // Every file lands under the PROFINET_Catalog subfolder, and a name may hold a further folder,
    // as with GSDML1.xml/GSDML-inside.xml; the returned path is what setPermissions is given
    // below.
    QString write(const QString& name, const QByteArray& bytes) { return folder.write("PROFINET_Catalog/" + name, bytes); }
    void writeSharedFiles() {
        for (const QString& name : Vendor_GSDML_Files) write(name, Vendor_GSDML_Bytes(name));
    }
    bool animating() const { return static_cast<TGIFImage*>(image->Picture().Graphic())->Animate(); }
    bool indicatorShown() const { return image->Visible() && label->Visible() && animating(); }
    bool indicatorHidden() const { return !image->Visible() && !label->Visible() && !animating(); }

    // Runs the GUI thread's queued calls until done answers true; false after ten seconds.
    static bool serveUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A return of 0 means nothing was queued, so the loop yields instead of spinning while
            // the loader works.
            if (TMessageLoop::Instance().ProcessPosted() == 0) std::this_thread::yield();
        }
        return true;
    }
    bool serveUntilShown() {
        // Checking the image alone is enough: the show step runs as one call on this thread, so
        // the label and the animation are already set once the image is visible.
        return serveUntil([this] { return image->Visible(); });
    }

    TempFolder folder;
    TPROFINET_Catalog catalog;
    // The image and the label are owned by form, which lasts for the whole test, so each loader's
    // destructor runs while they still exist, as its header requires.
    TForm form{nullptr};
    TImage* image = nullptr;
    TLabel* label = nullptr;
};

// Only names matching GSDML*.xml are loaded, and gsdml-x.XML counts as a match. Device-GSDML.xml,
// the .bak file and the file inside the GSDML1.xml folder are not loaded. The broken file, the
// non-profile file and the read-only file are left out, which leaves five tree entries.
TEST_F(CatalogLoaderTest, LoadsTheFilesThatMatchAndDecodeBehindTheIndicator) {
    writeSharedFiles();
    const QByteArray device = Device_GSDML("I/O", "Acme", "Blocks");
    write("gsdml-x.XML", Device_GSDML("Lower", "Acme", "Case"));
    write("GSDML.xml", device);
    write("GSDML-broken.xml", "<?xml version=\"1.0\"?><ISO15745Profile><ProfileHeader>");
    write("GSDML-NotAProfile.xml", "<?xml version=\"1.0\"?><Other/>");
    write("Device-GSDML.xml", device);
    write("GSDML-x.xml.bak", device);
    write("GSDML1.xml/GSDML-inside.xml", device);
    const QString readOnly = write("GSDML-ReadOnly.xml", Device_GSDML("Locked", "Acme", "Blocks"));
    // With only read permissions left, the file carries the read-only attribute, so Left_Out
    // passes it over and the Locked family never appears.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    TPROFINETCatLoad loader(false, image, label);
    ASSERT_TRUE(serveUntilShown());
    EXPECT_TRUE(indicatorShown());
    loader.WaitFor();

    EXPECT_TRUE(indicatorHidden());
    EXPECT_EQ(Catalog_Tree(catalog),
              (QStringList{"Drives{ABB Oy{ABB FENA{GSDML-V2.25-ABB-FENA-20130603.xml}}}",
                           "Gateway{Hilscher Gesellschaft für Systemautomation mbH{NIOT-E-NPI3-51-EN-RE{GSDML-V2.35-HILSCHER-NIOT-E-NPI3-51-EN-RE-20201005.xml}}}",
                           "Ident Systems{Leuze electronic GmbH + Co. KG{Leuze{GSDML-V2.41-LEUZE-BCL248i-20211213.xml}}}",
                           "Lower{Acme{Case{gsdml-x.XML}}}", "I/O{Acme{Blocks{GSDML.xml}}}"}));
    const TCat_GSDML* abb = catalog.MainFamily_list[0]->Vendor_List[0]->ProductFamily_List[0]->GSDML_List[0].get();
    // The stored path is the catalog folder with a trailing delimiter, as
    // IncludeTrailingPathDelimiter builds it in Load_Catalog.
    EXPECT_EQ(abb->GSDML->GSDML_Path(), Catalog_Dir + "/");
    EXPECT_TRUE(driver().boxes().empty());
}

// A file that is not well-formed XML is left out and named with the parser's error, beside a
// file that loads.
TEST_F(CatalogLoaderTest, NotWellFormedFilesAreLeftOutAndNamed) {
    const QByteArray device = Device_GSDML("I/O", "Acme", "Blocks");
    write("GSDML-Good.xml", device);
    QStringList expected;
    int n = 0;
    for (const TNotWellFormed& c : Not_Well_Formed_Variants(device)) {
        const QString name = QStringLiteral("GSDML-Bad%1.xml").arg(++n);
        write(name, c.Bytes);
        // Each expected entry is the file name followed by the reason in parentheses; here the
        // reason is the decoder's exception text, which starts with the full path of the file.
        expected << name + " (" + Catalog_Dir + "/" + name + ": " + c.Fault + ")";
    }

    TPROFINETCatLoad loader(false, image, label);
    ASSERT_TRUE(serveUntilShown());
    loader.WaitFor();
    EXPECT_EQ(Catalog_Tree(catalog), QStringList{"I/O{Acme{Blocks{GSDML-Good.xml}}}"});
    QStringList skipped = catalog.Skipped_Files;
    // The list is sorted because the folder's listing order need not match the order the files
    // were written in.
    skipped.sort();
    EXPECT_EQ(skipped, expected);
}

// Only regular files are read: links are passed over as the reparse points they stand for,
// and neither a FIFO nor a link to a device that never ends holds the loader up.
TEST_F(CatalogLoaderTest, PassesOverLinksAndWhatIsNoRegularFileWithoutWaiting) {
    write("GSDML-Plain.xml", Device_GSDML("I/O", "Acme", "Blocks"));
    const QString elsewhere = folder.write("elsewhere/GSDML-Linked.xml", Device_GSDML("Linked", "Acme", "Blocks"));
    // The link's target would decode, so its absence from the tree shows that the link itself is
    // passed over.
    ASSERT_TRUE(QFile::link(elsewhere, Catalog_Dir + "/GSDML-Link.xml"));
    // Reading /dev/zero would never end, so reaching the hide step shows that this entry was never
    // opened.
    ASSERT_TRUE(QFile::link("/dev/zero", Catalog_Dir + "/GSDML-Zero.xml"));
    const QString fifo = Catalog_Dir + "/GSDML-Fifo.xml";
    ASSERT_TRUE(MakeFifo(fifo));

    TPROFINETCatLoad loader(false, image, label);
    ASSERT_TRUE(serveUntilShown());
    // Waiting for the hide step instead of calling WaitFor means a loader stuck on the FIFO only
    // makes this wait time out after ten seconds, instead of hanging the test.
    const bool finished = serveUntil([this] { return indicatorHidden(); });
    if (!finished) {
        // Lets a loader that waits on the FIFO out, so that the test ends.
        loader.Terminate();
        serveUntil([&] {
            ReleaseFifoReader(fifo);
            return indicatorHidden();
        });
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(Catalog_Tree(catalog), QStringList{"I/O{Acme{Blocks{GSDML-Plain.xml}}}"});
}

// Files decoded on every core are filed as one decode after the other files them: the same
// keys, entries and skipped files, in the order the folder lists the files, duplicates and
// files that fail among them.
TEST_F(CatalogLoaderTest, FilesDecodedOnEveryCoreInTheFoldersOrder) {
    // Forty files in five kinds, chosen by i % 5: copies of the three shared files, devices
    // sharing families and lines, broken XML, lower-case names, and well-formed files that are not
    // profiles. Kinds 2 and 4 each occur 8 times, which gives the 16 skipped files checked at the
    // end.
    for (int i = 0; i < 40; ++i) {
        const QString tag = QString::number(i);
        switch (i % 5) {
        case 0: write("GSDML-" + tag + "-" + Vendor_GSDML_Files[i % 3], Vendor_GSDML_Bytes(Vendor_GSDML_Files[i % 3])); break;
        case 1: write("GSDML-" + tag + ".xml", Device_GSDML("Family " + QString::number(i % 3), "Acme", "Line " + QString::number(i % 4))); break;
        case 2: write("GSDML-" + tag + ".xml", "<?xml version=\"1.0\"?><ISO15745Profile><ProfileHeader>"); break;
        case 3: write("gsdml-" + tag + ".XML", Device_GSDML("Family 1", "Acme", "Line 1")); break;
        default: write("GSDML-" + tag + ".xml", "<?xml version=\"1.0\"?><Other/>"); break;
        }
    }
    // Builds the serial reference: the same listing decoded one file at a time, in folder order,
    // into a second catalog.
    TPROFINET_Catalog plain;
    const QString path = IncludeTrailingPathDelimiter(Catalog_Dir);
    for (const TSearchRec& rec : FindFiles(Catalog_Dir, QStringLiteral("GSDML*.xml"))) {
        auto gsdml = std::make_unique<TGSDML>();
        try {
            if (gsdml->Decode_GSDML(path, rec.Name)) {
                plain.Insert_in_Catalog(std::move(gsdml));
                continue;
            }
        } catch (const std::exception&) {
        }
        plain.Skipped_Files << rec.Name;
    }

    // The loader is created suspended and Load_Catalog is called on this thread, so no show or
    // hide step runs and no queued calls need serving.
    TPROFINETCatLoad loader(true, image, label);
    loader.Load_Catalog();
    EXPECT_EQ(Catalog_Tree(catalog), Catalog_Tree(plain));
    ASSERT_EQ(catalog.Skipped_Files.size(), plain.Skipped_Files.size());
    // Only prefixes are compared, since plain records bare names while the loader appends "
    // (reason)".
    for (qsizetype i = 0; i < plain.Skipped_Files.size(); ++i)
        EXPECT_TRUE(catalog.Skipped_Files[i].startsWith(plain.Skipped_Files[i] + " (")) << catalog.Skipped_Files[i].toStdString();
    EXPECT_EQ(plain.Skipped_Files.size(), 16);
}

// No file is written, so the catalog folder is missing when Load_Catalog checks DirectoryExists,
// and the hide step must still run after the early return.
TEST_F(CatalogLoaderTest, AMissingFolderLoadsNothingAndStillHidesTheIndicator) {
    TPROFINETCatLoad loader(false, image, label);
    ASSERT_TRUE(serveUntilShown());
    loader.WaitFor();
    EXPECT_TRUE(indicatorHidden());
    EXPECT_TRUE(catalog.MainFamily_list.empty());
}

// Ending the program while the loader waits for the GUI thread must neither hang nor let the
// scan go on: the loader stops before its next file and still hides the indicator.
TEST_F(CatalogLoaderTest, ALoaderAskedToEndStopsBeforeTheNextFile) {
    writeSharedFiles();
    {
        TPROFINETCatLoad loader(false, image, label);
        // Terminate right after start makes RunInOrder's stop check answer true, so no file is
        // filed. The destructor at the end of the block waits for the thread, and Execute still
        // runs the hide step after Load_Catalog.
        loader.Terminate();
    }
    EXPECT_TRUE(indicatorHidden());
    EXPECT_TRUE(catalog.MainFamily_list.empty());
}

}  // namespace
