// On a real display: what one control's paint draws on a picture another control shows brings
// that control's repaint, and the window then rests: no paint keeps asking for the next.
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/display_check_frame.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <memory>

namespace {

// Counts its paints, so the check can tell whether the image keeps repainting.
class TCountedImage : public TImage {
public:
    using TImage::TImage;
    int Paints = 0;

protected:
    void Paint(TCanvas& Canvas) override {
        ++Paints;
        TImage::Paint(Canvas);
    }
};

// Keeps a thumbnail of what it shows up to date as it paints.
class TThumbnailPainter : public TGraphicControl {
public:
    TThumbnailPainter(TComponent* AOwner, TBitmap& Thumbnail) : TGraphicControl(AOwner), thumbnail_(Thumbnail) {}
    TColor Shown = clRed;
    int Paints = 0;

protected:
    // Each paint also fills the bitmap the image shows, so painting this control changes another
    // control's picture.
    void Paint(TCanvas& Canvas) override {
        ++Paints;
        Canvas.Brush.Color = Shown;
        Canvas.FillRect(ClientRect());
        thumbnail_.Canvas().Brush.Color = Shown;
        thumbnail_.Canvas().FillRect({0, 0, thumbnail_.Width(), thumbnail_.Height()});
    }

private:
    TBitmap& thumbnail_;
};

// What the X server shows at a point of the form's client area.
QColor onScreen(TForm& form, TPoint p) {
    // The form's backend data is taken as its toolkit window.
    const auto* window = static_cast<QWidget*>(form.BackendData);
    const QPoint at = window->mapToGlobal(QPoint(p.X, p.Y));
    // Grabs one pixel of the screen at that global point.
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 300, 200});
    TForm* form = check.form;
    auto* image = new TCountedImage(form);
    image->SetParent(form);
    image->SetBounds(20, 20, 16, 16);
    auto thumbnail = std::make_unique<TBitmap>(16, 16);
    // Kept as a reference because the picture takes ownership of the bitmap next; the painter
    // draws on it through this.
    TBitmap& shown = *thumbnail;
    image->Picture().SetGraphic(std::move(thumbnail));
    auto* painter = new TThumbnailPainter(form, shown);
    painter->SetParent(form);
    painter->SetBounds(120, 20, 40, 40);

    StepClock clock;
    int imagePaints = 0;
    // Waits for the window to be exposed and painted plus 300 ms, then switches the painter's
    // colour and repaints only the painter, noting the image's paint count.
    check.script.add("the window shown and painted", [&] { return NativeWindowExposed(*form) && painter->Paints > 0 && clock.after(300); },
                     [&] {
                         painter->Shown = clGreen;
                         imagePaints = image->Paints;
                         painter->Invalidate();
                         clock.restart();
                     });
    check.script.add("the painter painted anew", [&] { return clock.after(500); }, [&] {
        // Point 28, 28 is the centre of the image's 16×16 area at 20, 20.
        if (const QColor shown = onScreen(*form, {28, 28}); shown != QColor(0, 128, 0))
            check.faults << QString("the picture the painter drew on still shows %1").arg(shown.name());
        imagePaints = image->Paints;
        clock.restart();
    });
    check.script.add("the window left alone", [&] { return clock.after(500); }, [&] {
        // One more image paint is allowed; more within half a second means a paint keeps asking
        // for the next.
        if (image->Paints > imagePaints + 1)
            check.faults << QString("the picture kept repainting: %1 paints in half a second").arg(image->Paints - imagePaints);
    });
    return check.run(20000, "a picture drawn on by another control's paint repaints once");
}
