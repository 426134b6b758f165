/*
 * Tests TWindowOpacity against the Qt backend on one form whose native window is made in SetUp.
 * The backend is installed before the form is created and removed only after the form is deleted.
 * opacity() reads the opacity of that form's native window directly, so each test sees what the
 * calls did to the real window.
 */
#include "platform/controls/layered_windows.h"

#include "platform/controls/form.h"
#include "platform/controls/qt_backend.h"
#include "platform/graphics/graphic.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class WindowOpacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowBackend(&backend);
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 200, 100);
        form->HandleNeeded();
    }
    void TearDown() override {
        delete form;
        SetWindowBackend(nullptr);
    }
    double opacity() const { return static_cast<QWidget*>(form->BackendData)->windowOpacity(); }

    QtBackend backend;
    TForm* form = nullptr;
    TWindowOpacity layered;
};

TEST_F(WindowOpacityTest, ConstantAlphaBecomesTheWindowsOpacity) {
    EXPECT_TRUE(layered.SetLayeredWindowAttributes(form->Handle(), clNone, 51, LWA_ALPHA));
    // 51 / 255 gives an opacity of 0.2.
    EXPECT_NEAR(opacity(), 0.2, 0.01);
    EXPECT_TRUE(layered.SetLayeredWindowAttributes(form->Handle(), clWhite, 255, LWA_COLORKEY));
    // A colour-key flag alone has no counterpart, so the opacity set before stays.
    EXPECT_NEAR(opacity(), 0.2, 0.01);  // colour keys change nothing

    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = 204;
    const TPoint at{30, 40};
    const TSize size{100, 100};
    // With no source canvas there is no per-pixel picture, so the constant alpha 204 / 255 = 0.8
    // becomes the opacity. The form moves to (30, 40) with size 100 x 100, giving the rectangle
    // (30, 40, 130, 140).
    EXPECT_TRUE(layered.UpdateLayeredWindow(form->Handle(), nullptr, &at, &size, nullptr, nullptr, clNone, &blend, ULW_ALPHA));
    EXPECT_NEAR(opacity(), 0.8, 0.01);
    EXPECT_EQ(form->BoundsRect(), (TRect{30, 40, 130, 140}));
    // Null point and size keep the control's current bounds; ULW_OPAQUE gives full opacity
    // whatever the blend says.
    EXPECT_TRUE(layered.UpdateLayeredWindow(form->Handle(), nullptr, nullptr, nullptr, nullptr, nullptr, clNone, &blend, ULW_OPAQUE));
    EXPECT_NEAR(opacity(), 1.0, 0.01);
    EXPECT_EQ(form->BoundsRect(), (TRect{30, 40, 130, 140}));
}

// A picture of per-pixel alpha is seen through: blended over the owner's window as that
// paints itself, again after a move, and no opacity of the window's own blends it twice.
TEST_F(WindowOpacityTest, APictureWithAlphaIsBlendedOverTheOwnersWindow) {
    // Owned by form, so the glow's picture is blended over the form's window as the window
    // beneath.
    auto* glow = new TForm(form);
    glow->HandleNeeded();
    TBitmap picture(20, 10);
    picture.SetPixelFormat(pf32bit);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* px = picture.ScanLine(y) + 4 * x;  // premultiplied B, G, R, A
            // Columns 0 to 9 are opaque and columns 10 to 19 have alpha 128. The channels are
            // premultiplied: blue equals the alpha, green half of it, red 0.
            const uint8_t a = x < 10 ? 255 : 128;
            px[0] = a, px[1] = uint8_t(a / 2), px[2] = 0, px[3] = a;
        }
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = 204;
    blend.AlphaFormat = AC_SRC_ALPHA;
    auto* beneath = static_cast<QWidget*>(form->BackendData);
    auto* window = static_cast<QWidget*>(glow->BackendData);
    const TPoint origin{0, 0};
    const TSize size{20, 10};
    const TPoint first{40, 30};
    EXPECT_TRUE(layered.UpdateLayeredWindow(glow->Handle(), nullptr, &first, &size, &picture.Canvas(), &origin, clNone,
                                            &blend, ULW_ALPHA));
    // Checked at the first position and again after SetBounds moves the window, which makes it
    // blend again over the new spot.
    for (const TPoint at : {first, TPoint{70, 50}}) {
        glow->SetBounds(at.X, at.Y, size.cx, size.cy);
        const QImage under = beneath->grab(QRect(beneath->mapFromGlobal(QPoint(at.X, at.Y)), QSize(20, 10))).toImage();
        const QImage shown = window->grab().toImage();
        for (const int x : {5, 15}) {
            // The effective alpha is the pixel's alpha times the constant 0.8, and each
            // premultiplied source channel is scaled by k = 0.8. For example at x = 15, a ≈ 0.40,
            // so blue ≈ 128 × 0.8 + 0.6 × the blue beneath, about 102 plus that.
            const double a = (x < 10 ? 1.0 : 128 / 255.0) * 0.8, k = 0.8;
            const QColor u = under.pixelColor(x, 5), s = shown.pixelColor(x, 5);
            const int source = x < 10 ? 255 : 128;
            EXPECT_NEAR(s.red(), u.red() * (1 - a), 2) << at.X << " " << x;
            EXPECT_NEAR(s.green(), source / 2 * k + u.green() * (1 - a), 2) << at.X << " " << x;
            EXPECT_NEAR(s.blue(), source * k + u.blue() * (1 - a), 2) << at.X << " " << x;
        }
    }
    // The window's own opacity stays 1, so the picture is not blended a second time.
    EXPECT_NEAR(window->windowOpacity(), 1.0, 0.01);
}

TEST_F(WindowOpacityTest, AControlWithoutANativeWindowFails) {
    auto* inner = new TWinControl(form);
    inner->SetParent(form);
    inner->HandleNeeded();
    // A child control has no top-level window of its own, and a null handle has none either; both
    // calls fail and the form's opacity stays 1.
    EXPECT_FALSE(layered.SetLayeredWindowAttributes(inner->Handle(), clNone, 128, LWA_ALPHA));
    EXPECT_FALSE(layered.SetLayeredWindowAttributes(nullptr, clNone, 128, LWA_ALPHA));
    BLENDFUNCTION blend;
    EXPECT_FALSE(layered.UpdateLayeredWindow(inner->Handle(), nullptr, nullptr, nullptr, nullptr, nullptr, clNone, &blend, ULW_ALPHA));
    EXPECT_NEAR(opacity(), 1.0, 0.01);
}

}  // namespace
