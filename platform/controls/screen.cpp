/*
 * Answers questions about where the screens lie and places a dropped list against them. Each call
 * to ScreenGeometry picks between the toolkit's screens and an installed geometry, so
 * SetScreenGeometry takes effect at once and nullptr restores the toolkit's screens.
 * DroppedListBounds asks for the monitor at the anchor's bottom-left corner and falls back to the
 * primary work area. It then caps the list's width, moves the list left, or flips it above the
 * anchor.
 */
#include "platform/controls/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace {

// QRect's right() is left + width - 1, so the edges are rebuilt from width and height to get an
// exclusive right and bottom: QRect(0, 0, 1024, 768) becomes Rect(0, 0, 1024, 768).
TRect toRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// The toolkit's screens; without a GUI application (or a screen) a 1024 by 768 desktop.
class ToolkitScreens : public TScreenGeometry {
public:
    TSize ScreenSize() override {
        const QScreen* screen = primary();
        return screen ? TSize{screen->geometry().width(), screen->geometry().height()} : TSize{1024, 768};
    }
    // Without a GUI application no monitor answers, and DroppedListBounds then uses
    // SystemWorkArea.
    bool MonitorAt(TPoint P, TRect& Bounds, TRect& WorkArea) override {
        if (!qGuiApp) return false;
        const QPoint p(P.X, P.Y);
        const QScreen* nearest = QGuiApplication::screenAt(p);
        // A point on no screen takes the screen whose geometry lies nearest by squared distance;
        // the first screen wins a tie, because the comparison is strict.
        if (!nearest) {
            long best = std::numeric_limits<long>::max();
            for (const QScreen* screen : QGuiApplication::screens()) {
                const QRect g = screen->geometry();
                // dx is zero inside the screen's horizontal span, otherwise the gap to the nearer
                // edge (right() is inclusive): p.x = -10 against a screen starting at 0 gives dx =
                // 10.
                const long dx = p.x() < g.left() ? g.left() - p.x() : p.x() > g.right() ? p.x() - g.right() : 0;
                const long dy = p.y() < g.top() ? g.top() - p.y() : p.y() > g.bottom() ? p.y() - g.bottom() : 0;
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = screen;
                }
            }
        }
        // Reached only when the toolkit lists no screens at all.
        if (!nearest) return false;
        Bounds = toRect(nearest->geometry());
        WorkArea = toRect(nearest->availableGeometry());
        return true;
    }
    TRect SystemWorkArea() override {
        const QScreen* screen = primary();
        return screen ? toRect(screen->availableGeometry()) : Rect(0, 0, 1024, 768);
    }

private:
    static const QScreen* primary() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }
};

ToolkitScreens toolkitScreens;
TScreenGeometry* installed = nullptr;

}  // namespace

TScreenGeometry& ScreenGeometry() { return installed ? *installed : toolkitScreens; }

void SetScreenGeometry(TScreenGeometry* geometry) { installed = geometry; }

TRect DroppedListBounds(const TRect& Anchor, TSize Size) {
    int left = Anchor.Left;
    int top = Anchor.Bottom;
    int width = std::max(Size.cx, Anchor.Width());
    TRect monitor, workArea;
    // An example: anchor (100, 350, 180, 370), size 150 x 120, work area (0, 0, 1024, 400). The
    // width stays 150, since 250 fits within 1024; 370 + 120 passes 400, and the 350 pixels above
    // beat the 30 below, so top becomes 350 - 120 = 230.
    if (!ScreenGeometry().MonitorAt({Anchor.Left, Anchor.Bottom}, monitor, workArea)) workArea = ScreenGeometry().SystemWorkArea();
    // An empty work area leaves the list below the anchor at its full wished width.
    if (!workArea.IsEmpty()) {
        // The cap is the work area's width, but never below the anchor's: a wished 2000 on a
        // 1024-wide work area with an 80-wide anchor gives 1024.
        width = std::min(width, std::max(Anchor.Width(), workArea.Width()));
        // Moves the right edge onto the work area's right, but never past its left edge.
        if (left + width > workArea.Right) left = std::max(workArea.Left, workArea.Right - width);
        if (top + Size.cy > workArea.Bottom && Anchor.Top - workArea.Top > workArea.Bottom - Anchor.Bottom)
            top = Anchor.Top - Size.cy;
    }
    return Rect(left, top, left + width, top + Size.cy);
}
