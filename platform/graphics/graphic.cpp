/*
 * Reads picture files within a size limit, decodes bytes into a single-image bitmap or a
 * multi-frame GIF, and keeps a bitmap's canvas open across many drawing calls. TBitmap holds a
 * QImage. Canvas() opens a QPainter and a TCanvas on it, and a Painting observer watches that
 * canvas. Every member that exposes, resizes or replaces the pixels calls endPainting first, so
 * the painter is closed before anyone sees the image. Painting reports OnChange at most once per
 * event-loop turn, using a thread-local turn counter that a queued call advances. LoadGraphic
 * picks the GIF reader by the "GIF8" signature and the bitmap decoder otherwise.
 */
#include "platform/graphics/graphic.h"

#include "platform/core/regular_file.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_watch.h"
#include "platform/graphics/image_decoder.h"
#include "platform/graphics/picture_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QThread>

// The checks run in order: existence, then what RegularFileRefusal reports, then size. The first
// failure gives the message, and an empty string means the file may be read. For example, a 300
// MiB regular file passes the first two checks and is refused by the third, since the limit is
// 268435456 bytes.
QString PictureFileRefusal(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("Cannot open file \"%1\"").arg(path);
    if (const QString refusal = RegularFileRefusal(path); !refusal.isEmpty())
        return QStringLiteral("\"%1\" is not read as a picture: %2").arg(path, refusal);
    if (info.size() > MaxPictureFileBytes)
        return QStringLiteral("\"%1\" holds %2 bytes, more than the %3 a picture file may hold")
            .arg(path)
            .arg(info.size())
            .arg(MaxPictureFileBytes);
    return QString();
}

QByteArray ReadPictureFile(const QString& path) {
    QByteArray bytes;
    QString ignored;
    // The reason text from ReadRegularFile is dropped. Any failure comes back as an empty array,
    // and the caller sees it only as bytes that do not decode.
    return ReadRegularFile(path, bytes, ignored, MaxPictureFileBytes) ? bytes : QByteArray();
}

namespace {
// Non-premultiplied ARGB32 is the one format used for every decoded picture and every GIF frame.
QImage toArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// pfDevice, and any format not listed, maps to plain ARGB32.
QImage::Format qtFormat(TPixelFormat format) {
    switch (format) {
    case pf24bit: return QImage::Format_BGR888;
    case pf32bit: return QImage::Format_ARGB32_Premultiplied;
    default: return QImage::Format_ARGB32;
    }
}
}  // namespace

namespace {
// A drawing is the run of calls made on a canvas until the event loop next runs, so that a loop
// that reads and writes pixel by pixel is one drawing. Each run of the loop starts the next one;
// on a thread without the application's loop, the drawing lasts until the pixels are looked at.
struct TDrawingTurns {
    // Counts the turns of the event loop that have ended on this thread.
    uint64_t Current = 0;
    // Keeps at most one queued increment pending at a time.
    bool EndPosted = false;
};

TDrawingTurns& drawingTurns() {
    // Each thread has its own counter, so drawing on a worker thread never shares turns with the
    // GUI thread.
    thread_local TDrawingTurns turns;
    return turns;
}

void endDrawingTurnSoon() {
    TDrawingTurns& turns = drawingTurns();
    QCoreApplication* app = QCoreApplication::instance();
    // Off the application's thread, or with no application, nothing is posted and Current never
    // advances. A drawing there lasts until endPainting drops the Painting.
    if (turns.EndPosted || !app || app->thread() != QThread::currentThread()) return;
    turns.EndPosted = true;
    // The queued call runs on the next pass of the event loop. It ends the current turn and allows
    // the next post.
    QMetaObject::invokeMethod(
        app,
        [] {
            TDrawingTurns& t = drawingTurns();
            ++t.Current;
            t.EndPosted = false;
        },
        Qt::QueuedConnection);
}
}  // namespace

// A drawing on the bitmap, from the canvas's first use until the pixels are looked at (drawn
// elsewhere, read through Image or a scan line, or read through the canvas by a paint) or
// replaced. Its first drawing call of each turn of the event loop reports the bitmap's change;
// later calls, however many (a pixel loop, reads among them), report nothing more. A drawing made
// while controls paint reports once per paint, asking none of them to paint again.
struct TBitmap::Painting : TCanvasObserver {
    explicit Painting(TBitmap& Owner) : owner(Owner) {}
    // The canvas is unhooked before it is destroyed, so no observer call can reach a Painting that
    // is half gone.
    ~Painting() { WatchCanvas(canvas.get(), nullptr); }
    void CanvasDrawn() override {
        // During a paint, the paint's number decides the matter, not the turn. The change is then
        // reported under a TPaintTimeChange.
        if (PaintInProgress()) {
            if (reportedInPaint == PaintNumber()) return;
            reportedInPaint = PaintNumber();
            const TPaintTimeChange duringPaint(true);
            owner.OnChange(nullptr);
            return;
        }
        const uint64_t turn = drawingTurns().Current;
        // The reported flag is needed because reportedIn and Current both start at 0. Without it,
        // the first call in turn 0 would count as already reported.
        if (reported && reportedIn == turn) return;
        reported = true;
        reportedIn = turn;
        // The turn's end is posted before OnChange, so that handlers drawing again in the same
        // turn are not reported twice.
        endDrawingTurnSoon();
        owner.OnChange(nullptr);
    }
    // A paint that reads the pixels shows what was drawn so far.
    void CanvasRead() override {
        // Clearing the flag makes the next drawing call after a paint that read the pixels report
        // again, even within the same turn.
        if (PaintInProgress()) reported = false;
    }

    TBitmap& owner;
    QPainter painter;
    std::unique_ptr<TCanvas> canvas;
    bool reported = false;
    uint64_t reportedIn = 0;
    uint64_t reportedInPaint = 0;
};

// The image starts null, so Width and Height are 0 until SetSize.
TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() { endPainting(); }

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }

// The painter must end first, because the image it targets is replaced below.
void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    endPainting();
    // Negative sizes become 0. The new image takes the current pixel format.
    QImage next(std::max(width, 0), std::max(height, 0), qtFormat(pixelFormat_));
    next.fill(Qt::white);
    if (!image_->isNull()) {
        QPainter p(&next);
        // The old pixels are drawn at the top-left with the default SourceOver. For example, going
        // from 10x10 to 20x5 keeps the top five rows, and the right half stays white.
        p.drawImage(0, 0, *image_);
    }
    *image_ = next;
    OnChange(nullptr);
}

// Ending the painting here finishes any open drawing, so the pixels returned are complete. It also
// invalidates the canvas reference.
const QImage& TBitmap::Image() const {
    endPainting();
    return *image_;
}

// Both bitmaps end their painting: this one because its image is replaced, the other so that its
// pending drawing is copied. copy() makes a deep copy.
void TBitmap::Assign(const TBitmap& other) {
    if (&other == this) return;
    endPainting();
    other.endPainting();
    *image_ = other.image_->copy();
    pixelFormat_ = other.pixelFormat_;
    TransparentColor = other.TransparentColor;
    Transparent = other.Transparent;
    OnChange(nullptr);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == pixelFormat_) return;
    endPainting();
    pixelFormat_ = format;
    // A null image only records the format, which the next SetSize uses.
    if (!image_->isNull()) *image_ = image_->convertToFormat(qtFormat(format));
    OnChange(nullptr);
}

// Rows outside 0..Height-1 give nullptr. Writes through the pointer report no OnChange.
uint8_t* TBitmap::ScanLine(int y) {
    endPainting();
    if (y < 0 || y >= Height()) return nullptr;
    return image_->scanLine(y);
}

// Changes made through this reference report no OnChange.
QImage& TBitmap::MutableImage() {
    endPainting();
    return *image_;
}

// The canvas is made lazily. The reference stays valid only until the next call that ends painting
// (Image, ScanLine, SetSize, Assign and so on).
TCanvas& TBitmap::Canvas() {
    if (!painting_) {
        painting_ = std::make_unique<Painting>(*this);
        // The painter must be active on the image before the canvas that wraps it is made and
        // watched.
        painting_->painter.begin(image_.get());
        painting_->canvas = std::make_unique<TCanvas>(&painting_->painter);
        WatchCanvas(painting_->canvas.get(), painting_.get());
    }
    return *painting_->canvas;
}

// The teardown order matters: unwatch, then destroy the canvas that points at the painter, then
// end the painter so the pixels are final.
void TBitmap::endPainting() const {
    if (!painting_) return;
    WatchCanvas(painting_->canvas.get(), nullptr);
    painting_->canvas.reset();
    painting_->painter.end();
    painting_.reset();
}

// Decoding comes before endPainting, so a failed decode leaves the bitmap and its open canvas
// untouched.
bool TBitmap::LoadFromData(const QByteArray& bytes) {
    const QImage loaded = DecodeImage(bytes);
    if (loaded.isNull()) return false;
    endPainting();
    *image_ = toArgb(loaded);
    pixelFormat_ = pfDevice;
    OnChange(nullptr);
    return true;
}

// A refused or unreadable file gives empty bytes, and those fail to decode.
bool TBitmap::LoadFromFile(const QString& path) { return LoadFromData(ReadPictureFile(path)); }

struct TGIFImage::Frames {
    std::vector<QImage> images;
    std::vector<int> delays;
};

TGIFImage::TGIFImage() : frames_(std::make_unique<Frames>()) {}

int TGIFImage::FrameCount() const { return static_cast<int>(frames_->images.size()); }
TGIFImage::~TGIFImage() = default;

// All frames are read into local vectors first. A stream with no readable frame returns false and
// keeps the current frames.
bool TGIFImage::LoadFromData(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    std::vector<int> delays;
    QImage frame;
    while (reader.read(&frame)) {
        frames.push_back(toArgb(frame));
        // A delay of zero or less becomes 100 ms.
        delays.push_back(reader.nextImageDelay() > 0 ? reader.nextImageDelay() : 100);
        // Reading stops once the reader reports no further image.
        if (!reader.canRead()) break;
    }
    if (frames.empty()) return false;
    frames_->images = std::move(frames);
    frames_->delays = std::move(delays);
    current_ = 0;
    OnChange(nullptr);
    return true;
}

bool TGIFImage::LoadFromFile(const QString& path) { return LoadFromData(ReadPictureFile(path)); }

// The first frame's size stands for the whole animation, and 0 is used when there are no frames.
int TGIFImage::Width() const { return FrameCount() ? frames_->images.front().width() : 0; }
int TGIFImage::Height() const { return FrameCount() ? frames_->images.front().height() : 0; }

const QImage& TGIFImage::Image() const {
    // This shared null image is returned while no frames are loaded.
    static const QImage empty;
    return FrameCount() ? frames_->images[static_cast<size_t>(current_)] : empty;
}

int TGIFImage::FrameDelay(int index) const {
    if (index < 0 || index >= FrameCount()) return 0;
    return frames_->delays[static_cast<size_t>(index)];
}

void TGIFImage::SetCurrentFrame(int index) {
    if (!FrameCount()) return;
    // The index wraps both ways. With 3 frames, -1 gives ((-1%3)+3)%3 = 2, and 5 gives 2.
    const int next = ((index % FrameCount()) + FrameCount()) % FrameCount();
    if (next == current_) return;
    current_ = next;
    OnChange(nullptr);
}

// After the last frame, this wraps to frame 0.
void TGIFImage::NextFrame() { SetCurrentFrame(current_ + 1); }

void TGIFImage::SetAnimate(bool v) {
    if (animate_ == v) return;
    animate_ = v;
    OnChange(nullptr);
}

// A GIF that fails to load returns nullptr and is not retried as a bitmap.
std::unique_ptr<TGraphic> LoadGraphic(const QByteArray& bytes) {
    if (bytes.startsWith("GIF8")) {
        auto gif = std::make_unique<TGIFImage>();
        if (gif->LoadFromData(bytes)) return gif;
        return nullptr;
    }
    auto bitmap = std::make_unique<TBitmap>();
    if (bitmap->LoadFromData(bytes)) return bitmap;
    return nullptr;
}

// Unlike LoadGraphic, a GIF here becomes a still bitmap.
std::unique_ptr<TBitmap> DecodePicture(const QByteArray& bytes) {
    QImage image = DecodeImage(bytes);
    if (image.isNull()) return nullptr;
    if (bytes.startsWith("GIF8")) {
        // The picture is cut to the first image's rectangle, clipped to the decoded canvas. A
        // rectangle that lies wholly outside it gives nullptr.
        const QRect frame = GifFirstImageRect(bytes).intersected(image.rect());
        if (frame.isEmpty()) return nullptr;
        image = image.copy(frame);
    }
    auto picture = std::make_unique<TBitmap>();
    // Setting the pixels through MutableImage reports no change. The pixel format stays at its
    // default.
    picture->MutableImage() = toArgb(image);
    return picture;
}
