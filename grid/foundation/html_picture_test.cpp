/*
 * Tests THTMLPicture on small generated pictures that PictureFiles writes to a folder: one load of
 * each kind, GIF frame cutting and stepping, how files and streams each handle bad data, Assign,
 * URL schemes, and drawing to a bitmap and to a printer. RecordingPrinter is a paint device with a
 * chosen resolution whose engine records each image's target rectangle, so scaling for print can
 * be checked without printing. Every test builds its own pictures and checks results through the
 * public accessors and the OnChange and OnFrameChange callbacks.
 */
#include "grid/foundation/html_picture.h"

#include "grid/foundation/picture_fixture.h"
#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/exception_message.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One sample: a file name, its bytes and the expected size; the mislabelled cases below show that
// the extension does not decide how a file loads.
struct Kind {
    const char* file;
    QByteArray bytes;
    int width, height;
};

std::vector<Kind> kinds() {
    return {
        {"p.bmp", MakePicture("BMP", 5, 2), 5, 2},   {"p.ico", MakePicture("ICO", 6, 4), 6, 4},
        {"p.jpg", MakePicture("JPG", 4, 3), 4, 3},   {"p.png", MakePicture("PNG", 7, 5), 7, 5},
        {"p.gif", PictureFiles::twoFrameGif(), 4, 3},
    };
}

// The raw bytes as SaveToStream writes them, compared with what was loaded.
QByteArray savedData(const THTMLPicture& p) {
    TMemoryStream s;
    p.SaveToStream(s);
    return s.Memory();
}

QRgb pixel(const THTMLPicture& p, int x, int y) { return p.Image().pixel(x, y); }

// A printer of a given resolution that notes where images go instead of printing them.
class RecordingPrinter : public QPaintDevice {
public:
    // Dpi answers every resolution query, and the page is 8 inches square in device pixels.
    explicit RecordingPrinter(int Dpi) : dpi(Dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    int devType() const override { return QInternal::Printer; }
    const std::vector<QRectF>& imageTargets() const { return engine.targets; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: case PdmHeight: return 8 * dpi;
        case PdmWidthMM: case PdmHeightMM: return 203;
        // Logical and physical resolution give the same value, so the drawing scales alike
        // whichever one is read.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Pixmap and image draws are both recorded, so the test does not depend on which one the
        // canvas uses.
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { targets.push_back(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
            targets.push_back(r);
        }
        Type type() const override { return User; }
        std::vector<QRectF> targets;
    };
    const int dpi;
    // Mutable because paintEngine is const yet must hand out an engine that records.
    mutable Engine engine;
};

}  // namespace

// For a GIF at frame 1 MaxWidth equals Width because the first frame fills the 4×3 screen.
TEST(HTMLPicture, LoadsOneFileOfEveryKind) {
    PictureFiles files;
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.file);
        THTMLPicture p;
        int changes = 0;
        p.OnChange = [&](TObject*) { ++changes; };
        p.LoadFromFile(files.write(k.file, k.bytes));
        EXPECT_FALSE(p.Empty());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(p.Width(), k.width);
        EXPECT_EQ(p.Height(), k.height);
        EXPECT_EQ(p.MaxWidth(), k.width);
        EXPECT_EQ(p.MaxHeight(), k.height);
        const bool gif = QByteArray(k.file).endsWith(".gif");
        EXPECT_EQ(p.IsGIF(), gif);
        EXPECT_EQ(p.FrameCount(), gif ? 2 : -1);
        // Decoding never alters the stored bytes.
        EXPECT_EQ(savedData(p), k.bytes) << "the raw bytes are kept";
    }
}

TEST(HTMLPicture, ShowsAGifOneFrameAtATime) {
    PictureFiles files;
    THTMLPicture p;
    p.LoadFromFile(files.write("two.gif", PictureFiles::twoFrameGif()));
    // Delays come in hundredths of a second, and a frame past the last reports -1.
    EXPECT_EQ(p.GetFrameTime(1), 10);
    EXPECT_EQ(p.GetFrameTime(2), 25);
    EXPECT_EQ(p.GetFrameTime(3), -1);
    EXPECT_EQ(pixel(p, 0, 0), qRgb(255, 0, 0));

    int frameChanges = 0;
    p.OnFrameChange = [&](TObject*) { ++frameChanges; };
    // Frame 2 is 2×1 at (1, 1) inside the 4×3 screen, and blue where frame 1 is red.
    p.SetFrame(2);
    EXPECT_EQ(frameChanges, 1);
    EXPECT_EQ(p.Width(), 2) << "a frame has its own size";
    EXPECT_EQ(p.Height(), 1);
    EXPECT_EQ(p.MaxWidth(), 4) << "the logical screen";
    EXPECT_EQ(p.MaxHeight(), 3);
    EXPECT_EQ(p.FrameXPos(), 1);
    EXPECT_EQ(p.FrameYPos(), 1);
    EXPECT_EQ(pixel(p, 0, 0), qRgb(0, 0, 255));

    // From frame 2 FrameNext wraps to 1, and from 1 FramePrev wraps to FrameCount, which is 2.
    p.FrameNext();
    EXPECT_EQ(p.Frame(), 1);
    p.FramePrev();
    EXPECT_EQ(p.Frame(), 2);
    p.FramePrev();
    EXPECT_EQ(p.Frame(), 1);
    EXPECT_EQ(frameChanges, 1) << "stepping the number decodes nothing";

    // SetFrame stores 3, then the decode finds no such frame and throws.
    EXPECT_THROW(p.SetFrame(3), Exception) << "no such frame: nothing to decode";
}

TEST(HTMLPicture, NewDataStartsAtItsFirstFrameWithItsOwnFrameCount) {
    PictureFiles files;
    THTMLPicture p;
    p.LoadFromFile(files.write("two.gif", PictureFiles::twoFrameGif()));
    p.SetFrame(2);
    // New data after SetFrame(2) starts again at frame 1 with a fresh count; the PNG after it then
    // reports -1, and MaxWidth falls back to its own width.
    p.LoadFromFile(files.write("one.gif", MakeGif(5, 2, {{0, 0, 5, 2, 1, 10}})));
    EXPECT_FALSE(p.Empty());
    EXPECT_EQ(p.Frame(), 1);
    EXPECT_EQ(p.FrameCount(), 1);
    EXPECT_EQ(p.Width(), 5);
    p.LoadFromFile(files.write("p.png", MakePicture("PNG", 3, 2)));
    EXPECT_EQ(p.FrameCount(), -1);
    EXPECT_EQ(p.MaxWidth(), 3);
}

TEST(HTMLPicture, FilesCutShortEmptyOrMislabelledLoadEmptyOrByContent) {
    PictureFiles files;
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.file);
        THTMLPicture p;
        // Half of any file fails to decode, and LoadFromFile leaves an empty picture with zero
        // sizes.
        p.LoadFromFile(files.write(k.file, k.bytes.left(k.bytes.size() / 2)));
        EXPECT_TRUE(p.Empty());
        EXPECT_EQ(p.Width(), 0);
        EXPECT_EQ(p.MaxWidth(), 0);
    }
    // A header with no image and an empty file fail; a wrong extension still loads by content.
    const struct {
        const char* file;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"empty.png", QByteArray(), false},
        {"text.gif", "GIF8 is all", false},
        {"png.jpg", MakePicture("PNG", 3, 2), true},
        {"jpeg.bmp", MakePicture("JPG", 3, 2), true},
    };
    for (const auto& c : cases) {
        THTMLPicture p;
        p.LoadFromFile(files.write(c.file, c.bytes));
        EXPECT_EQ(p.Empty(), !c.loads) << c.file;
        EXPECT_EQ(p.Width(), c.loads ? 3 : 0) << c.file;
    }
    THTMLPicture missing;
    // A file that does not exist also ends empty, without raising.
    missing.LoadFromFile(files.folder.file("missing.png"));
    EXPECT_TRUE(missing.Empty());
}

TEST(HTMLPicture, StreamsRaiseOnBadDataAndKeepTheRawBytes) {
    THTMLPicture p;
    TMemoryStream bad(QByteArray("not a picture"));
    // Streams raise the decode message instead of emptying.
    EXPECT_EQ(messageOf([&] { p.LoadFromStream(&bad); }), "Could not load image. Invalid format");
    TMemoryStream empty;
    EXPECT_EQ(messageOf([&] { p.LoadFromStream(&empty); }), "Could not load image. Invalid format");
    // A null stream is ignored.
    p.LoadFromStream(nullptr);

    const QByteArray png = MakePicture("PNG", 3, 2);
    TMemoryStream good(png);
    // The stream's position is set past 2 to show that the whole stream is read from its start.
    good.SetPosition(2);
    int changes = 0;
    p.OnChange = [&](TObject*) { ++changes; };
    p.ReadData(&good);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(p.Width(), 3) << "the whole stream, from its start";
    TMemoryStream written;
    p.WriteData(written);
    EXPECT_EQ(written.Memory(), png);
}

TEST(HTMLPicture, AssignCopiesPicturesAndClears) {
    PictureFiles files;
    THTMLPicture source;
    source.LoadFromFile(files.write("two.gif", PictureFiles::twoFrameGif()));
    // The source is left on frame 2 so the copy can be seen to start at frame 1, which is 4 wide.
    source.SetFrame(2);

    THTMLPicture copy;
    int changes = 0;
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(&source);
    EXPECT_FALSE(copy.Empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy.Frame(), 1) << "a copy starts at its first frame";
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(savedData(copy), savedData(source));

    THTMLPicture emptySource;
    copy.Assign(&emptySource);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(savedData(copy).isEmpty());

    // Bad data stays after a failed load; clearing must still work.
    THTMLPicture broken;
    // This load raises yet keeps the bytes with the picture not empty; Assign(nullptr) must clear
    // them without decoding them again.
    TMemoryStream bad(QByteArray("GIF89a broken"));
    EXPECT_THROW(broken.LoadFromStream(&bad), Exception);
    broken.Assign(nullptr);
    EXPECT_TRUE(broken.Empty());
    EXPECT_TRUE(savedData(broken).isEmpty());

    TBitmap other(2, 2);
    copy.Assign(&source);
    // Assigning a plain bitmap after a picture leaves nothing.
    copy.Assign(&other);
    EXPECT_TRUE(copy.Empty()) << "another kind of graphic gives nothing";
    EXPECT_EQ(copy.Width(), 0);
}

// Each source, the null one included, gives exactly one frame change over loaded data, because
// Assign reports it before looking at the source.
TEST(HTMLPicture, AssignOverAPictureReportsOneFrameChangeForAnySource) {
    PictureFiles files;
    THTMLPicture source;
    source.LoadFromFile(files.write("two.gif", PictureFiles::twoFrameGif()));
    TBitmap bitmap(2, 2);
    const std::vector<std::pair<const char*, const TGraphic*>> sources = {
        {"picture", &source}, {"none", nullptr}, {"bitmap", &bitmap}};
    for (const auto& [name, graphic] : sources) {
        THTMLPicture p;
        p.LoadFromFile(files.write("p.gif", PictureFiles::twoFrameGif()));
        int frameChanges = 0;
        p.OnFrameChange = [&](TObject*) { ++frameChanges; };
        p.Assign(graphic);
        EXPECT_EQ(frameChanges, 1) << name;
    }
    THTMLPicture empty;
    int frameChanges = 0;
    empty.OnFrameChange = [&](TObject*) { ++frameChanges; };
    empty.Assign(&source);
    EXPECT_EQ(frameChanges, 0) << "no frame to go back from";
}

TEST(HTMLPicture, LoadsFromResourcesFilesAndNotesOtherAddresses) {
    PictureFiles files;
    THTMLPicture resource;
    // The stored resource name differs in case; the picture still loads, 5 wide.
    resource.LoadFromURL("res://LOGO");
    EXPECT_EQ(resource.ID(), "res://LOGO");
    EXPECT_FALSE(resource.Empty()) << "the resource Logo, found in any case";
    EXPECT_EQ(resource.Width(), 5);

    THTMLPicture file;
    const QString path = files.write("p.png", MakePicture("PNG", 3, 2));
    file.LoadFromURL("File://" + path);
    EXPECT_EQ(file.ID(), "File://" + path);
    EXPECT_EQ(file.Width(), 3);
    // Found in any case, as the markup asks for it; a device is never read.
    THTMLPicture upper;
    upper.LoadFromURL("FILE://" + path.toUpper());
    EXPECT_EQ(upper.Width(), 3);
    THTMLPicture device;
    device.LoadFromURL("FILE:///dev/zero");
    EXPECT_TRUE(device.Empty());

    // A missing resource, and schemes with nothing after them, leave the picture empty yet still
    // set ID.
    for (const char* url : {"res://NOSUCH", "res://", "file://"}) {
        THTMLPicture p;
        p.LoadFromURL(url);
        EXPECT_TRUE(p.Empty()) << url;
        EXPECT_EQ(p.ID(), url);
    }

    THTMLPicture remote;
    // Synchronous: the address is only noted, and the picture stays empty and not busy.
    remote.Asynch = false;
    remote.LoadFromURL("http://127.0.0.1/p.png");
    EXPECT_EQ(remote.ID(), "http://127.0.0.1/p.png");
    EXPECT_TRUE(remote.Empty());
    EXPECT_FALSE(remote.Busy());

    THTMLPicture background;
    // With the default Asynch the picture turns busy, records no ID and stays empty.
    background.LoadFromURL("http://127.0.0.1/p.png");
    EXPECT_TRUE(background.Busy()) << "the fetch never ends";
    EXPECT_TRUE(background.ID().isEmpty());
    EXPECT_TRUE(background.Empty());

    THTMLPicture numbered;
    // A numbered resource that is missing raises, unlike a named one.
    EXPECT_THROW(numbered.LoadFromResourceID(4711), Exception);
}

TEST(HTMLPicture, StepsItsFramesByTheirDelays) {
    PictureFiles files;
    THTMLPicture p;
    p.LoadFromFile(files.write("two.gif", PictureFiles::twoFrameGif()));
    // Each step is a tenth of a second and the delays add up from the second step: frame 2 is due
    // to end at 0.24 s, frame 1 at 0.34 s, frame 2 at 0.59 s, frame 1 at 0.69 s.
    const bool changes[] = {false, true, false, false, true, true, false, true, true};
    const int frames[] = {1, 2, 2, 2, 1, 2, 2, 1, 2};
    // Trace: step 2 at tick 0 passes 0 ≥ -1 and adds frame 2's 25, so the next frame is due at 24;
    // step 5 at tick 3 passes 30 ≥ 24, goes to frame 1 and adds 10 to reach 34.
    for (size_t i = 0; i < std::size(changes); ++i) {
        EXPECT_EQ(p.Step(), changes[i]) << "step " << i + 1;
        EXPECT_EQ(p.Frame(), frames[i]) << "step " << i + 1;
    }
    // After nine steps frame 2 is decoded, so its blue shows.
    EXPECT_EQ(pixel(p, 0, 0), qRgb(0, 0, 255));

    THTMLPicture still;
    still.LoadFromFile(files.write("p.png", MakePicture("PNG", 3, 2)));
    THTMLPicture empty;
    // A still picture and an empty one never report a change.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(still.Step());
        EXPECT_FALSE(empty.Step());
    }
}

TEST(HTMLPicture, AGifCutInItsSecondFrameStopsAtItsFirst) {
    PictureFiles files;
    const QByteArray gif = PictureFiles::twoFrameGif();
    // The cut is measured from the last place these bytes occur, and 20 bytes past it are kept.
    const qsizetype second = gif.lastIndexOf("\x21\xF9\x04");
    ASSERT_GT(second, 0);
    THTMLPicture p;
    p.LoadFromFile(files.write("cut.gif", gif.left(second + 20)));  // up to its pixel data
    ASSERT_FALSE(p.Empty());
    // Counting frames still finds two, so only decoding frame 2 fails.
    EXPECT_EQ(p.FrameCount(), 2);
    // Inside Step the failed decode is caught, the count drops to 1 and frame 1 is decoded again.
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(p.Step());
    EXPECT_EQ(p.FrameCount(), 1);
    EXPECT_EQ(p.Frame(), 1);
    EXPECT_EQ(p.Width(), 4);
}

TEST(HTMLPicture, DrawsAtItsOwnSizeOrStretched) {
    PictureFiles files;
    THTMLPicture p;
    p.LoadFromFile(files.write("p.png", MakePicture("PNG", 2, 2)));  // red left column, blue right
    TBitmap target(10, 10);
    TCanvas& canvas = target.Canvas();
    // Unstretched, the 2×2 picture lands at (3, 3): red in column 3, blue in column 4, and column
    // 5 stays white.
    p.Draw(canvas, Rect(3, 3, 9, 9));
    EXPECT_EQ(canvas.Pixel(3, 3), clRed);
    EXPECT_EQ(canvas.Pixel(4, 4), clBlue);
    EXPECT_EQ(canvas.Pixel(5, 5), clWhite);

    p.Stretch = true;
    // Stretched across 10 pixels each column becomes 5 wide, so x = 4 is red and x = 5 is blue.
    p.Draw(canvas, Rect(0, 6, 10, 10));
    EXPECT_EQ(canvas.Pixel(4, 9), clRed);
    EXPECT_EQ(canvas.Pixel(5, 9), clBlue);

    THTMLPicture empty;
    empty.Stretch = true;
    // An empty picture draws nothing, even stretched.
    empty.Draw(canvas, Rect(0, 0, 10, 10));
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
}

TEST(HTMLPicture, APrinterPageTakesThePictureAtItsOwnResolution) {
    PictureFiles files;
    THTMLPicture p;
    p.LoadFromFile(files.write("p.png", MakePicture("PNG", 8, 6)));
    // At 600 dpi the 8×6 picture becomes 50×37, since 6*600/96 = 37.5 truncates.
    RecordingPrinter printer(600);
    {
        QPainter painter(&printer);
        TCanvas canvas(&painter);
        // The 1×1 rectangle gives only the position; the size comes from the resolution.
        p.Draw(canvas, Rect(10, 20, 11, 21));
        p.Stretch = true;
        p.Draw(canvas, Rect(0, 0, 30, 30));
    }
    ASSERT_EQ(printer.imageTargets().size(), 2u);
    EXPECT_EQ(printer.imageTargets()[0], QRectF(10, 20, 8 * 600 / 96, 6 * 600 / 96));
    EXPECT_EQ(printer.imageTargets()[1], QRectF(0, 0, 30, 30)) << "stretched fills its rectangle";
}
