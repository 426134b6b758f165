#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/link_label.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/testkit/testkit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 200, 100);
        form->SetColor(0xEDF7F8);
    }
    void TearDown() override { delete form; }
    TForm* form = nullptr;
};

// A control that draws on a picture of its own while it paints and repaints when that picture
// changes.
class TBufferedShape : public TGraphicControl {
public:
    explicit TBufferedShape(TComponent* AOwner) : TGraphicControl(AOwner), Buffer(8, 8) {
        Buffer.OnChange = [this](TObject*) { Invalidate(); };
    }
    void Paint(TCanvas& Canvas) override {
        Buffer.Canvas().Brush.Color = clRed;
        Buffer.Canvas().FillRect({0, 0, 8, 8});
        Canvas.Draw(0, 0, Buffer);
    }
    TBitmap Buffer;
};

// What a paint draws on the picture asks for no other paint, or painting would never end; a
// drawing made outside a paint repaints the control.
TEST_F(ControlTest, APictureDrawnOnWhilePaintingAsksForNoOtherPaint) {
    auto* shape = new TBufferedShape(form);
    shape->SetParent(form);
    shape->SetBounds(10, 10, 8, 8);
    form->HandleNeeded();
    TInvalidationRecorder recorder;
    const QImage painted = renderToImage(*form);
    EXPECT_EQ(painted.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_TRUE(recorder.Rects.empty());
    shape->Buffer.Canvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(recorder.Rects.size(), 1u);
}

// A control whose paint draws on a picture another control shows (a thumbnail kept up to date
// as the view paints).
class TThumbnailPainter : public TGraphicControl {
public:
    TThumbnailPainter(TComponent* AOwner, TBitmap& Thumbnail) : TGraphicControl(AOwner), thumbnail(Thumbnail) {}
    void Paint(TCanvas& Canvas) override {
        Canvas.Brush.Color = clBlue;
        Canvas.FillRect(ClientRect());
        thumbnail.Canvas().Brush.Color = Color;
        thumbnail.Canvas().FillRect({0, 0, thumbnail.Width(), thumbnail.Height()});
    }
    TColor Color = clRed;
    TBitmap& thumbnail;
};

// What one control's paint draws on a picture shown by another is still that picture's change:
// the other control repaints, and the one painting is not asked to paint again.
TEST_F(ControlTest, APictureDrawnOnWhileAnotherControlPaintsRepaintsItsOwner) {
    auto* image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(10, 10, 8, 8);
    auto thumbnail = std::make_unique<TBitmap>(8, 8);
    TBitmap* shown = thumbnail.get();
    image->Picture().SetGraphic(std::move(thumbnail));
    auto* painter = new TThumbnailPainter(form, *shown);
    painter->SetParent(form);
    painter->SetBounds(40, 10, 8, 8);
    form->HandleNeeded();
    for (const TColor colour : {clRed, clGreen}) {
        painter->Color = colour;
        TInvalidationRecorder recorder;
        (void)renderToImage(*form);
        EXPECT_TRUE(recorder.Covers({12, 12})) << colour;
        EXPECT_FALSE(recorder.Covers({42, 12})) << colour;
        const QImage repainted = renderToImage(*form);
        EXPECT_EQ(repainted.pixelColor(12, 12), colour == clRed ? QColor(255, 0, 0) : QColor(0, 128, 0)) << colour;
        QCoreApplication::processEvents();
    }
}

TEST_F(ControlTest, ChildrenAreDestroyedWithTheirParentWindow) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* label = new TLabel(form);
    label->SetParent(panel);
    EXPECT_EQ(form->ComponentCount(), 2);
    delete panel;
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(ControlTest, LabelSizesToItsTextAndTakesItsParentsFont) {
    form->Font().SetName("Verdana");
    form->Font().SetHeight(-11);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Step 1");
    const int narrow = label->Width();
    label->SetCaption("Step 1 and more");
    EXPECT_GT(label->Width(), narrow);
    EXPECT_EQ(label->Font().Name(), "Verdana");
    label->Font().SetStyle(fsBold);
    EXPECT_FALSE(label->ParentFont());
    form->Font().SetName("Tahoma");
    EXPECT_EQ(label->Font().Name(), "Verdana");
}

// "&M" shows an underlined M and "&&" one ampersand, measured as drawn; with ShowAccelChar off
// the caption shows as written.
TEST_F(ControlTest, LabelDrawsAndMeasuresItsAcceleratorPrefix) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Mode");
    const int plain = label->Width();
    label->SetCaption("&Mode");
    EXPECT_EQ(label->Width(), plain) << "measured without the ampersand";
    label->Transparent = false;
    label->SetColor(clWhite);
    const QImage accel = renderToImage(*label);
    label->SetCaption("Mode");
    const QImage bare = renderToImage(*label);
    EXPECT_NE(accel, bare) << "the M is underlined";
    // The underline stands below the M alone.
    int underlined = 0;
    for (int y = 0; y < accel.height(); ++y)
        for (int x = 0; x < accel.width(); ++x) underlined += accel.pixel(x, y) != bare.pixel(x, y);
    EXPECT_GT(underlined, 0);
    label->SetCaption("R&&D");
    TBitmap scratch(1, 1);
    scratch.Canvas().Font.Assign(label->Font());
    EXPECT_EQ(label->Width(), scratch.Canvas().TextWidth("R&D"));
    label->SetShowAccelChar(false);
    EXPECT_EQ(label->Width(), scratch.Canvas().TextWidth("R&&D"));
}

// With the form's key preview on, the form sees the key first and may take it; one Tab moves
// the focus one control.
TEST_F(ControlTest, KeyPreviewSeesTheKeyOnceAndTabMovesOneControl) {
    form->KeyPreview = true;
    form->Show();
    std::vector<TWinControl*> fields;
    for (int i = 0; i < 3; ++i) {
        auto* field = new TEdit(form);
        field->SetParent(form);
        fields.push_back(field);
    }
    int previewed = 0;
    form->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) {
        ++previewed;
        if (Key == 'X') Key = 0;
    };
    int reached = 0;
    fields[1]->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++reached; };
    fields[0]->SetFocus();
    keyPress(*fields[0], VK_TAB);
    EXPECT_TRUE(fields[1]->Focused());
    EXPECT_EQ(previewed, 1);
    keyPress(*fields[1], 'X');
    EXPECT_EQ(reached, 0) << "the form took the key";
    keyPress(*fields[1], 'Y');
    EXPECT_EQ(reached, 1);
}

TEST_F(ControlTest, ClickOnAGraphicControlReachesItThroughItsParent) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(50, 20, 40, 15);
    label->SetAutoSize(false);
    int clicks = 0, entered = 0, left = 0;
    label->OnClick = [&](TObject* s) { clicks += s == label; };
    label->OnMouseEnter = [&](TObject*) { ++entered; };
    label->OnMouseLeave = [&](TObject*) { ++left; };
    click(*label, 5, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(entered, 1);
    mouseMove(*form, 5, 5);
    EXPECT_EQ(left, 1);
    // Released outside: no click.
    mouseMessage(*label, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    mouseMessage(*form, WM_LBUTTONUP, 150, 90);
    EXPECT_EQ(clicks, 1);
    label->SetVisible(false);
    click(*form, 55, 25);
    EXPECT_EQ(clicks, 1);
}

// The graphic control that holds the mouse during a press hears the pointer leave and come back
// when it crosses the control's edge, and no other control is entered until the release.
TEST_F(ControlTest, GraphicControlHoldingThePressHearsThePointerCrossItsEdge) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(50, 20, 40, 15);
    auto* other = new TLabel(form);
    other->SetParent(form);
    other->SetAutoSize(false);
    other->SetBounds(120, 20, 40, 15);
    QString told;
    label->OnMouseEnter = [&](TObject*) { told += "enter "; };
    label->OnMouseLeave = [&](TObject*) { told += "leave "; };
    other->OnMouseEnter = [&](TObject*) { told += "other-enter "; };
    other->OnMouseLeave = [&](TObject*) { told += "other-leave "; };
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };

    mouseMessage(*form, WM_MOUSEMOVE, 55, 25);
    mouseMessage(*form, WM_LBUTTONDOWN, 55, 25, MK_LBUTTON);
    mouseMessage(*form, WM_MOUSEMOVE, 10, 80, MK_LBUTTON);
    EXPECT_EQ(told.toStdString(), "enter leave ");
    mouseMessage(*form, WM_MOUSEMOVE, 60, 30, MK_LBUTTON);
    EXPECT_EQ(told.toStdString(), "enter leave enter ");
    // The pointer leaves the whole window and moves on, still held: nothing more.
    form->Perform(CM_MOUSELEAVE);
    mouseMessage(*form, WM_MOUSEMOVE, 250, 25, MK_LBUTTON);
    EXPECT_EQ(told.toStdString(), "enter leave enter leave ");
    // Over another control while held: the other is not entered before the release.
    mouseMessage(*form, WM_MOUSEMOVE, 125, 25, MK_LBUTTON);
    EXPECT_EQ(told.toStdString(), "enter leave enter leave ");
    mouseMessage(*form, WM_LBUTTONUP, 125, 25);
    mouseMessage(*form, WM_MOUSEMOVE, 126, 25);
    EXPECT_EQ(told.toStdString(), "enter leave enter leave other-enter ");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlTest, LinkLabelShowsTheTextAndReportsItsLink) {
    auto* link = new TLinkLabel(form);
    link->SetParent(form);
    link->SetCaption(R"(New version <a href="http://127.0.0.1/x">here</a>)");
    QString got;
    link->OnLinkClick = [&](TObject*, const QString& l, TSysLinkType) { got = l; };
    click(*link, 2, 2);
    EXPECT_EQ(got, "http://127.0.0.1/x");
}

TEST_F(ControlTest, RenderPaintsFormColourShapesAndChildWindows) {
    auto* line = new TShape(form);
    line->SetParent(form);
    line->SetBounds(10, 50, 100, 1);
    line->Pen.Color = clGray;
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(150, 0, 50, 50);
    panel->BevelOuter = bvNone;
    panel->SetColor(clRed);
    const QImage image = renderToImage(*form);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0xF8, 0xF7, 0xED));
    EXPECT_EQ(image.pixelColor(10, 50), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(109, 50), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(110, 50), QColor(0xF8, 0xF7, 0xED));
    EXPECT_EQ(image.pixelColor(160, 10), QColor(255, 0, 0));
}

QByteArray twoFrameGif() {
    QImage a(4, 4, QImage::Format_ARGB32);
    a.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes no GIF; build one by hand: two 1x1 frames, 100 ms each.
    const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,           // header, 2-colour table
        0xFF, 0, 0, 0, 0, 0xFF,                                         // red, blue
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0,                                  // 100 ms
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,          // frame: colour 0
        0x21, 0xF9, 4, 0, 10, 0, 0, 0,
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,          // frame: colour 1
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
}

TEST_F(ControlTest, AnimatedImageStepsThroughItsFramesOnTheClock) {
    auto* image = new TImage(form);
    image->SetParent(form);
    ASSERT_TRUE(image->Picture().LoadFromData(twoFrameGif()));
    auto* gif = dynamic_cast<TGIFImage*>(image->Picture().Graphic());
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->FrameCount(), 2);
    advance(250);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    gif->SetAnimate(true);
    advance(100);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    advance(100);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    gif->SetAnimate(false);
    advance(500);
    EXPECT_EQ(gif->CurrentFrame(), 0);
}

TEST(Timer, FiresEveryIntervalOnlyWhileEnabled) {
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.SetInterval(60000);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    advance(120000);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    advance(59999);
    EXPECT_EQ(ticks, 0);
    advance(1);
    EXPECT_EQ(ticks, 1);
    timer.SetInterval(1000);
    advance(3000);
    EXPECT_EQ(ticks, 4);
}

}  // namespace

// A window going modal or a menu popping up while a press holds the mouse ends that press: the
// control holds the mouse no longer and the release that comes after clicks nothing.
TEST_F(ControlTest, AModalWindowOrMenuOpenedDuringAPressEndsItWithoutAClick) {
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"modal form", [] { TForm(nullptr).ShowModal(); }},
        {"pop-up menu", [] { TrackPopupMenu({"one"}, 0, 0, nullptr); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        auto* panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(50, 20, 60, 30);
        int clicks = 0;
        bool heldInBox = true;
        panel->OnClick = [&](TObject*) { ++clicks; };
        panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
            open();
            heldInBox = GetCaptureControl() != nullptr;
        };
        mouseMessage(*panel, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        EXPECT_FALSE(heldInBox);
        mouseMessage(*panel, WM_LBUTTONUP, 5, 5);
        EXPECT_EQ(clicks, 0);
        panel->OnMouseDown = nullptr;
        click(*panel, 5, 5);
        EXPECT_EQ(clicks, 1) << "the next press clicks as usual";
        delete panel;
    }
}


// A box opened by the press of a button takes the release with it: the button is drawn up again,
// and the release that follows neither clicks it nor pushes it back.
TEST_F(ControlTest, AButtonPressedWhenABoxOpensIsDrawnUpAgain) {
    auto* button = new TButton(form);
    button->SetParent(form);
    auto* speed = new TSpeedButton(form);
    speed->SetParent(form);
    speed->SetBounds(100, 0, 23, 22);
    const auto openBox = [](TObject*, TMouseButton, TShiftState, int, int) { TForm(nullptr).ShowModal(); };
    button->OnMouseDown = openBox;
    speed->OnMouseDown = openBox;
    int clicks = 0;
    button->OnClick = speed->OnClick = [&](TObject*) { ++clicks; };
    mouseMessage(*button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_FALSE(button->Pushed());
    mouseMessage(*speed, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    mouseMessage(*speed, WM_MOUSEMOVE, 6, 6, MK_LBUTTON);
    EXPECT_EQ(speed->State(), bsUp);
    mouseMessage(*speed, WM_LBUTTONUP, 6, 6);
    EXPECT_EQ(clicks, 0);
}
