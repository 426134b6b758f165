#include "platform/controls/layered_windows.h"

#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

TLayeredWindows* installed = nullptr;

QWidget* nativeWindow(HWND wnd) {
    auto* control = dynamic_cast<TWinControl*>(wnd);
    auto* widget = control ? static_cast<QWidget*>(control->BackendData) : nullptr;
    return widget && widget->isWindow() ? widget : nullptr;
}

// The picture a canvas paints on, when it paints on one.
const QImage* imageOf(TCanvas* Canvas) {
    QPainter* painter = Canvas ? Canvas->Painter() : nullptr;
    QPaintDevice* device = painter ? painter->device() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

// The program's window a layered window lies over: that of the nearest owner with a window.
QWidget* windowBeneath(const TControl& Control) {
    for (TComponent* o = Control.Owner(); o; o = o->Owner())
        if (auto* owner = dynamic_cast<TWinControl*>(o); owner && owner->BackendData)
            return static_cast<QWidget*>(owner->BackendData)->window();
    return nullptr;
}

// What a window with a per-pixel picture shows: the picture blended over what lies beneath.
// Without a compositing window manager nothing blends windows, so the window does it itself,
// over the program's window beneath as that paints itself (the display's pixels there may be
// the window's own, still shown), and over the display's pixels where that window ends. It
// blends again whenever it moves or changes size.
class TLayeredPicture : public QObject {
public:
    explicit TLayeredPicture(QWidget& Window) : QObject(&Window), window_(Window) { Window.installEventFilter(this); }

    static TLayeredPicture& of(QWidget& Window) {
        auto* picture = Window.findChild<TLayeredPicture*>(QString(), Qt::FindDirectChildrenOnly);
        return picture ? *picture : *new TLayeredPicture(Window);
    }

    void set(QImage Picture, double Opacity, QWidget* Beneath) {
        picture_ = std::move(Picture);
        opacity_ = Opacity;
        beneath_ = Beneath;
        blend();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Paint: {
                QPainter painter(&window_);
                painter.drawImage(0, 0, shown_);
                return true;
            }
            case QEvent::Move:
            case QEvent::Resize:
                blend();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void blend() {
        const QRect area = window_.geometry();
        shown_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        shown_.fill(Qt::black);
        QPainter painter(&shown_);
        const QRect inBeneath = beneath_ ? QRect(beneath_->mapFromGlobal(area.topLeft()), area.size()) : QRect();
        if (!beneath_ || !beneath_->rect().contains(inBeneath)) {
            // Once shown, the display's pixels there are this window's own: blending over them
            // again would deepen the picture with every move. What lay beneath is taken while the
            // window is hidden and kept for its moves, which follow its owner's window.
            QScreen* screen = window_.screen();
            if (screen && (!window_.isVisible() || screenBeneath_.isNull())) {
                const QRect on = area.translated(-screen->geometry().topLeft());
                screenBeneath_ = screen->grabWindow(0, on.x(), on.y(), on.width(), on.height());
            }
            painter.drawPixmap(0, 0, screenBeneath_);
        }
        if (beneath_) {
            const QRegion seen = QRegion(inBeneath) & beneath_->rect();
            beneath_->render(&painter, seen.boundingRect().topLeft() - inBeneath.topLeft(), seen,
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter.setOpacity(opacity_);
        painter.drawImage(0, 0, picture_);
        painter.end();
        window_.update();
    }

    QWidget& window_;
    QPointer<QWidget> beneath_;
    QImage picture_;
    double opacity_ = 1;
    QImage shown_;
    QPixmap screenBeneath_;
};

}  // namespace

TLayeredWindows* LayeredWindows() { return installed; }

void SetLayeredWindows(TLayeredWindows* windows) { installed = windows; }

bool TWindowOpacity::UpdateLayeredWindow(HWND wnd, TCanvas*, const TPoint* destPoint, const TSize* size,
                                         TCanvas* sourceDC, const TPoint* sourcePoint, TColor,
                                         const BLENDFUNCTION* blend, uint32_t flags) {
    QWidget* window = nativeWindow(wnd);
    if (!window) return false;
    auto& control = dynamic_cast<TWinControl&>(*wnd);
    const TPoint at = destPoint ? *destPoint : TPoint{control.Left(), control.Top()};
    const TSize extent = size ? *size : TSize{control.Width(), control.Height()};
    control.SetBounds(at.X, at.Y, extent.cx, extent.cy);
    const QImage* source = imageOf(sourceDC);
    if ((flags & ULW_ALPHA) && blend && (blend->AlphaFormat & AC_SRC_ALPHA) && source) {
        // The window blends its picture itself; an opacity of its own would blend it twice.
        window->setWindowOpacity(1.0);
        const QPoint from = sourcePoint ? QPoint(sourcePoint->X, sourcePoint->Y) : QPoint();
        TLayeredPicture::of(*window).set(
            source->copy(QRect(from, QSize(extent.cx, extent.cy))).convertToFormat(QImage::Format_ARGB32_Premultiplied),
            blend->SourceConstantAlpha / 255.0, windowBeneath(control));
        return true;
    }
    // Without a picture of its own the window shows what its control paints.
    delete window->findChild<TLayeredPicture*>(QString(), Qt::FindDirectChildrenOnly);
    if (flags & ULW_OPAQUE)
        window->setWindowOpacity(1.0);
    else if ((flags & ULW_ALPHA) && blend)
        window->setWindowOpacity(blend->SourceConstantAlpha / 255.0);
    return true;
}

bool TWindowOpacity::SetLayeredWindowAttributes(HWND wnd, TColor, uint8_t alpha, uint32_t flags) {
    QWidget* window = nativeWindow(wnd);
    if (!window) return false;
    if (flags & LWA_ALPHA) window->setWindowOpacity(alpha / 255.0);
    return true;
}
