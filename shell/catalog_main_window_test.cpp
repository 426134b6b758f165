/*
 * Tests the main window's background load of the catalog folder. Files written into
 * PROFINET_Catalog are read after the first Show while a GIF indicator animates, and
 * WaitForCatalog waits for the load to end. The loader's queued calls are run on the test thread
 * through the message loop, so the indicator can be seen mid-load. Other tests destroy the forms
 * during the load, or restart the program, to check what a later start reads and which skipped
 * files the catalog window names.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <thread>

#include "common/buttons/lb_button.h"
#include "common/state/language.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/graphics/graphic.h"
#include "platform/messages/message_loop.h"
#include "platform/system/files.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"
#include "profinet/catalog/catalog.h"
#include "profinet/catalog/catalog_test_files.h"
#include "shell/main_block.h"
#include "shell/main_window.h"
#include "common/state/program_state.h"
#include "profinet/catalog/catalog_form.h"
#include "shell/program_test_fixture.h"

namespace {

class CatalogMainWindowTest : public TProgramTest {
protected:
    // Copies of each shared file in the catalog folder, each under a name of its own.
    void writeCatalog(int copies) {
        for (int i = 0; i < copies; ++i)
            for (const QString& name : Vendor_GSDML_Files)
                folder.write(QString("PROFINET_Catalog/GSDML-%1-%2").arg(i).arg(name.mid(6)), Vendor_GSDML_Bytes(name));
    }
    bool animating() { return static_cast<TGIFImage*>(w().ILoadCat->Picture().Graphic())->Animate(); }

    // Runs the GUI thread's queued calls until the loader has started the animation.
    bool serveUntilAnimating() {
        // Gives up after 10 seconds. It yields when no posted call was run, so the wait does not
        // spin on an idle queue.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!animating()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (TMessageLoop::Instance().ProcessPosted() == 0) std::this_thread::yield();
        }
        return true;
    }
};

TEST_F(CatalogMainWindowTest, TheFirstShowLoadsTheCatalogFolderBehindTheIndicator) {
    writeCatalog(1);
    Create_Program_Windows();
    ASSERT_NE(PROFINET_Catalog_Obj, nullptr);
    EXPECT_TRUE(w().ILoadCat->Visible());
    // Nothing animates before the first Show, which is what starts the load.
    EXPECT_FALSE(animating());

    w().Show();
    ASSERT_TRUE(serveUntilAnimating());
    EXPECT_TRUE(w().ILoadCat->Visible());
    EXPECT_TRUE(w().LLoadCat->Visible());
    w().WaitForCatalog();

    EXPECT_FALSE(w().ILoadCat->Visible());
    EXPECT_FALSE(w().LLoadCat->Visible());
    EXPECT_FALSE(animating());
    EXPECT_EQ(Catalog_Tree(*PROFINET_Catalog_Obj),
              (QStringList{"Drives{ABB Oy{ABB FENA{GSDML-0-V2.25-ABB-FENA-20130603.xml}}}",
                           "Gateway{Hilscher Gesellschaft für Systemautomation mbH{NIOT-E-NPI3-51-EN-RE{GSDML-0-V2.35-HILSCHER-NIOT-E-NPI3-51-EN-RE-20201005.xml}}}",
                           "Ident Systems{Leuze electronic GmbH + Co. KG{Leuze{GSDML-0-V2.41-LEUZE-BCL248i-20211213.xml}}}"}));
}

// Closing the program at any moment of the load ends the loader and frees the catalog after it,
// without waiting for the rest of the folder.
TEST_F(CatalogMainWindowTest, DestroyingTheWindowsEndsTheLoaderAtAnyMoment) {
    writeCatalog(10);
    // The first round destroys the forms right after Show; the second waits until the loader has
    // started the animation.
    for (bool waitForTheScan : {false, true}) {
        Create_Program_Windows();
        w().Show();
        if (waitForTheScan) {
            ASSERT_TRUE(serveUntilAnimating());
        }
        Application->DestroyForms();
        EXPECT_EQ(PROFINET_Catalog_Obj, nullptr);
    }
}

// A description added from a read-only file is in the catalog again at the next start; the
// files the loader passed over are named in the catalog window, not dropped in silence.
TEST_F(CatalogMainWindowTest, ADescriptionAddedFromAReadOnlyFileIsKeptAndSkippedFilesAreNamed) {
    const QByteArray description = Vendor_GSDML_Bytes(Vendor_GSDML_Files[0]);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString source = folder.write("medium/GSDML-added.xml", description);
    ASSERT_TRUE(QFile::setPermissions(source, readOnly));
    // A read-only file and an ill-formed file in the catalog folder are both expected among the
    // skipped files.
    ASSERT_TRUE(QFile::setPermissions(folder.write("PROFINET_Catalog/GSDML-locked.xml", description), readOnly));
    folder.write("PROFINET_Catalog/GSDML-broken.xml", "<ISO15745Profile><ProfileHeader>");
    const auto startAndLoad = [&] {
        Create_Program_Windows();
        w().Show();
        w().WaitForCatalog();
    };
    startAndLoad();

    QString notes;
    driver().answerNextFileDialog(source);
    driver().onNextModal([&](TForm&) {
        notes = FPROFINETCatalog->L_Empty_Catalog->Caption();
        click(*FPROFINETCatalog->Btn_AddDevice, 5, 5);
    });
    FPROFINETCatalog->ShowModal();
    EXPECT_TRUE(driver().boxes().empty());
    const QString intro = Lang(1310) + Catalog_Dir + "\n- ";
    const qsizetype at = notes.indexOf(intro);
    ASSERT_GE(at, 0) << notes.toStdString();
    // The skipped names follow the intro, one per "\n- ". They are sorted so the check does not
    // depend on the order the folder was listed in.
    QStringList named = notes.mid(at + intro.size()).split("\n- ");
    named.sort();
    ASSERT_EQ(named.size(), 2) << notes.toStdString();
    // The broken file's entry carries a parser reason in parentheses. A length over 20 requires
    // some reason text.
    EXPECT_TRUE(named[0].startsWith("GSDML-broken.xml (") && named[0].size() > 20) << named[0].toStdString();
    EXPECT_EQ(named[1], "GSDML-locked.xml (read-only)");

    Application->DestroyForms();
    // At the second start only the added copy is filed: the locked and broken files are still
    // passed over.
    startAndLoad();
    EXPECT_EQ(Catalog_Tree(*PROFINET_Catalog_Obj), QStringList{"Drives{ABB Oy{ABB FENA{GSDML-added.xml}}}"});
}

}  // namespace
