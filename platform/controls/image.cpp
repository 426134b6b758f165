/*
 * Shows a picture in a control. TPicture owns one graphic and passes that graphic's changes on
 * through its own OnChange. TImage listens to that event, starts or stops a frame timer for a GIF
 * with several frames whose Animate is on, and repaints. Each timer tick steps one frame and sets
 * the timer again with the delay of the new frame.
 */
#include "platform/controls/image.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/picture_file.h"

#include <QImage>

namespace {
// The frame timer's id, given to SetTimer and KillTimer and matched against WParam in WndProc.
constexpr uintptr_t kFrameTimer = 1;

// A bitmap as a transparent image shows it: the pixels of the colour of its bottom-left pixel
// are left out.
class TKeyedPicture : public TGraphic {
public:
    explicit TKeyedPicture(const QImage& image) : image_(image.convertToFormat(QImage::Format_ARGB32)) {
        // The key is read after the conversion, so it compares with pixels in the same ARGB32
        // form; matching pixels become 0, fully transparent.
        const QRgb key = image_.pixel(0, image_.height() - 1);
        for (int y = 0; y < image_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < image_.width(); ++x)
                if (row[x] == key) row[x] = 0;
        }
    }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    const QImage& Image() const override { return image_; }

private:
    QImage image_;
};
}  // namespace

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    // OnChange fires here even when the graphic is null, so listeners see a cleared picture too.
    if (graphic_) graphic_->OnChange = [this](TObject*) { OnChange(nullptr); };
    OnChange(nullptr);
}

bool TPicture::LoadFromData(const QByteArray& bytes) {
    auto graphic = LoadGraphic(bytes);
    // A failed load keeps the current graphic and fires no change.
    if (!graphic) return false;
    SetGraphic(std::move(graphic));
    return true;
}

bool TPicture::LoadFromFile(const QString& path) { return LoadFromData(ReadPictureFile(path)); }

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](TObject*) { pictureChanged(); };
}

TImage::~TImage() = default;

void TImage::pictureChanged() {
    auto* gif = dynamic_cast<TGIFImage*>(picture_.Graphic());
    // animating_ keeps the timer from being set twice or killed when none runs.
    const bool animate = gif && gif->Animate() && gif->FrameCount() > 1;
    if (animate && !animating_) {
        animating_ = true;
        scheduleFrame();
    } else if (!animate && animating_) {
        animating_ = false;
        KillTimer(this, kFrameTimer);
    }
    Invalidate();
}

void TImage::scheduleFrame() {
    auto* gif = dynamic_cast<TGIFImage*>(picture_.Graphic());
    if (gif) SetTimer(this, kFrameTimer, static_cast<unsigned>(gif->FrameDelay(gif->CurrentFrame())));
}

void TImage::WndProc(TMessage& m) {
    if (m.Msg == WM_TIMER && m.WParam == kFrameTimer) {
        // A tick that comes after the animation stopped steps nothing; the message is taken either
        // way and does not reach the base class.
        if (auto* gif = dynamic_cast<TGIFImage*>(picture_.Graphic()); gif && animating_) {
            gif->NextFrame();
            scheduleFrame();
        }
        return;
    }
    TGraphicControl::WndProc(m);
}

void TImage::Paint(TCanvas& canvas) {
    const TGraphic* g = picture_.Graphic();
    if (!g || g->Empty()) return;
    // An animation keeps its own transparency.
    std::unique_ptr<TKeyedPicture> keyed;
    // Only a bitmap is keyed; the keyed copy is made anew on each paint and lives until the draw
    // is done.
    if (Transparent && dynamic_cast<const TBitmap*>(g)) {
        keyed = std::make_unique<TKeyedPicture>(g->Image());
        g = keyed.get();
    }
    if (Stretch) {
        canvas.StretchDraw(ClientRect(), *g);
        return;
    }
    int x = 0, y = 0;
    if (Center) {
        // A picture larger than the control gets a negative offset: a 200-wide picture in a
        // 105-wide control gives x = (105 - 200) / 2 = -47.
        x = (Width() - g->Width()) / 2;
        y = (Height() - g->Height()) / 2;
    }
    canvas.Draw(x, y, *g);
}
