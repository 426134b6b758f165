/*
 * Drives one focused, tab-stop check box on a 300 by 200 form through its API, message helpers and
 * rendering. Behaviour tests send mouse, key and dialog-character messages and check State, Down,
 * focus, and counted OnClick or action runs. Drawing tests render to a QImage and probe pixels or
 * the column ranges found by columnsOf, so they depend on the box and caption offsets Paint uses.
 * The themed test installs a scripted theme service that logs draw calls, and TearDown frees the
 * theme library so the other tests draw the classic box.
 */
#include "grid/foundation/grid_check_box.h"

#include "grid/foundation/scripted_theme_service.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/action.h"
#include "platform/controls/form.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A parent that counts how often its background was painted.
class CountingParent : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    // Counts each paint so the transparency test can tell a cached background from a repainted
    // one.
    void Paint() override {
        ++paints;
        // A TColor is laid out as 0x00BBGGRR, so this fill renders with red C0, green C0 and blue
        // 00.
        Canvas().Brush.Color = 0x00C0C0;
        Canvas().FillRect(ClientRect());
    }
};

class GridCheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 300, 200);
        box = addBox(10);
        form.Show();
        // The box starts focused, so the drawing tests call form.SetFocus to drop the focus frame.
        box->SetFocus();
    }
    void TearDown() override { ExXPVS().FreeThemeLibrary(); }
    TExCheckBox* addBox(int top) {
        // Owned by the form, which frees it; TabStop lets the accelerator test focus a box.
        auto* b = new TExCheckBox(&form);
        b->SetParent(&form);
        b->SetBounds(10, top, 98, 20);
        b->TabStop = true;
        return b;
    }

    TForm form{nullptr};
    TExCheckBox* box = nullptr;
    int clicks = 0;
};

TEST_F(GridCheckBoxTest, DefaultsAndToggling) {
    EXPECT_EQ(box->Width(), 98);
    EXPECT_EQ(box->Height(), 20);
    EXPECT_EQ(box->Caption(), QStringLiteral("TExCheckBox"));
    EXPECT_EQ(box->State(), cbUnchecked);
    // A grayed box counts as unchecked for Toggle and becomes checked.
    box->SetState(cbGrayed);
    box->Toggle();
    EXPECT_EQ(box->State(), cbChecked);
    box->Toggle();
    EXPECT_EQ(box->State(), cbUnchecked);
    box->ReadOnly = true;
    box->Toggle();
    EXPECT_EQ(box->State(), cbUnchecked);
}

TEST_F(GridCheckBoxTest, AReleaseOnTheBoxTogglesAndClicksAReadOnlyBoxOnlyClicks) {
    box->OnClick = [this](TObject*) { ++clicks; };
    click(*box, 5, 5);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    box->ReadOnly = true;
    // ReadOnly keeps the state, but the release still fires Click, so clicks reaches 2.
    click(*box, 5, 5);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 2);
    box->ReadOnly = false;
    // Pressed inside, released outside: nothing.
    mouseMessage(*box, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_TRUE(box->Down());
    // The mouse is captured, so moving outside clears Down before the release.
    mouseMessage(*box, WM_MOUSEMOVE, 150, 5, MK_LBUTTON);
    EXPECT_FALSE(box->Down());
    mouseMessage(*box, WM_LBUTTONUP, 150, 5);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

// The caption follows the action while the box shows the action's, the hint and enabled state
// always; a toggle by mouse or key executes the action unless OnClick is set, and a freed
// action ends the link.
TEST_F(GridCheckBoxTest, ABoxFollowsItsActionAndItsClicksExecuteIt) {
    auto* action = new TCustomAction(nullptr);
    action->SetCaption("Bold");
    action->SetHint("Makes it bold");
    int runs = 0;
    action->OnExecute = [&](TObject*) { ++runs; };
    // Linking copies the action's caption and hint into the box.
    box->SetAction(action);
    EXPECT_EQ(box->Action(), action);
    EXPECT_EQ(box->Caption(), "Bold");
    EXPECT_EQ(box->Hint(), "Makes it bold");
    action->SetCaption("Heavy");
    EXPECT_EQ(box->Caption(), "Heavy");
    // Once the box's caption differs from the action's, the box stops following it.
    box->SetCaption("Own");
    action->SetCaption("Heavier");
    EXPECT_EQ(box->Caption(), "Own") << "a caption of its own stays";

    // A mouse click and a Space press and release each toggle the box and execute the action once.
    click(*box, 5, 5);
    keyDown(*box, VK_SPACE);
    keyUp(*box, VK_SPACE);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(box->Checked()) << "toggled twice";
    box->OnClick = [this](TObject*) { ++clicks; };
    click(*box, 5, 5);
    EXPECT_EQ(runs, 2) << "OnClick takes the action's place";
    EXPECT_EQ(clicks, 1);

    action->SetEnabled(false);
    EXPECT_FALSE(box->Enabled());
    // Deleting the action clears the link, so Action() returns null afterwards.
    delete action;
    EXPECT_EQ(box->Action(), nullptr);
}

TEST_F(GridCheckBoxTest, SpaceTogglesOnReleaseAndEnterCanMoveOnLikeTab) {
    TExCheckBox* next = addBox(40);
    box->OnClick = [this](TObject*) { ++clicks; };
    keyDown(*box, VK_SPACE);
    EXPECT_TRUE(box->Down());
    EXPECT_FALSE(box->Checked());
    keyUp(*box, VK_SPACE);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);

    // Without ReturnIsTab, Enter leaves focus where it is, even after posted messages run.
    keyPress(*box, VK_RETURN);
    processPosted();
    EXPECT_TRUE(box->Focused());
    box->ReturnIsTab = true;
    keyPress(*box, VK_RETURN);
    // At once: a key typed right after the Enter goes to the next control.
    EXPECT_TRUE(next->Focused());
    processPosted();
    EXPECT_TRUE(next->Focused());
}

TEST_F(GridCheckBoxTest, TheCaptionsAcceleratorToggles) {
    TExCheckBox* next = addBox(40);
    next->SetCaption(QStringLiteral("&Visible"));
    // CM_DIALOGCHAR returns 1 when the second box's accelerator matches, which also checks and
    // focuses that box; a character that no caption uses returns 0.
    EXPECT_EQ(form.Perform(CM_DIALOGCHAR, 'v'), 1);
    EXPECT_TRUE(next->Checked());
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(form.Perform(CM_DIALOGCHAR, 'x'), 0);
}

// The first and last columns from..to-1 of a rendered box that hold pixels of c.
std::pair<int, int> columnsOf(const QImage& image, QColor c, int from = 0, int to = 98) {
    // When nothing matches, the pair stays (image width, -1).
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            if (image.pixelColor(x, y) == c) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

TEST_F(GridCheckBoxTest, TheClassicBoxSitsBesideTheCaption) {
    box->SetCaption(QStringLiteral("Caption"));
    box->Font().SetColor(clBlack);
    box->SetColor(clWhite);
    box->SetChecked(true);
    // Focus moves away so no focus frame adds black pixels; the pixels checked are those of the
    // classic 13-pixel box.
    form.SetFocus();
    QImage image = renderToImage(*box);
    EXPECT_EQ(image.pixelColor(0, 4), QColor(160, 160, 160));  // clBtnShadow: the box at (0, 4)
    EXPECT_EQ(image.pixelColor(12, 16), QColor(255, 255, 255)); // clBtnHighlight
    EXPECT_EQ(image.pixelColor(6, 11), QColor(0, 0, 0));  // the tick
    // Starting at column 13 skips the box and its black tick.
    const auto [left, right] = columnsOf(image, QColor(0, 0, 0), 13);
    EXPECT_GE(left, 15);  // the caption 9 + 6 in
    EXPECT_LT(left, 18);

    box->SetAlignment(taRightJustify);
    image = renderToImage(*box);
    // Right-aligned, the box starts at 98 - 13 = 85, and column 0 is background.
    EXPECT_EQ(image.pixelColor(85, 4), QColor(160, 160, 160));
    EXPECT_EQ(image.pixelColor(0, 4), QColor(255, 255, 255));
    // The scan stops before the box at 85, so the first black column belongs to the caption, 6
    // pixels in.
    const auto [leftRight, rightRight] = columnsOf(image, QColor(0, 0, 0), 0, 85);
    EXPECT_GE(leftRight, 6);
    EXPECT_LT(leftRight, 9);
}

// The caption is one line whatever it holds; a long one is cut with dots only with Ellipsis.
TEST_F(GridCheckBoxTest, TheCaptionIsOneLineCutWithDotsOnlyWithEllipsis) {
    // A height of 60 leaves room below the first line for a second one, if one were drawn.
    box->SetBounds(10, 10, 98, 60);
    box->Font().SetColor(clBlack);
    box->SetColor(clWhite);
    form.SetFocus();
    box->SetCaption(QStringLiteral("Ab\nCd"));
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(box->Font());
    // One line's height in the box's font, measured on a 1 by 1 bitmap.
    const int line = measure.Canvas().TextHeight("Ab");
    const QImage image = renderToImage(*box);
    int below = 0;
    // Any black pixel below the first line and right of the box would mean the line break was
    // honoured.
    for (int y = 4 + line + 1; y < image.height(); ++y)
        for (int x = 15; x < image.width(); ++x) below += image.pixelColor(x, y) == QColor(0, 0, 0);
    EXPECT_EQ(below, 0) << "no second line";

    box->SetCaption(QStringLiteral("A caption far too long for the box"));
    const QImage plain = renderToImage(*box);
    box->SetEllipsis(true);
    // The caption is wider than the box, so the dots change the picture.
    EXPECT_NE(renderToImage(*box), plain) << "cut with dots";
}

TEST_F(GridCheckBoxTest, FocusedTheCaptionIsFramedDisabledItIsEtched) {
    box->SetCaption(QStringLiteral("Caption"));
    box->Font().SetColor(clBlack);
    box->SetColor(clWhite);
    const QImage focused = renderToImage(*box);
    form.SetFocus();
    const QImage unfocused = renderToImage(*box);
    int changed = 0;
    // Row 4 is the caption's top, where the dotted top edge of the focus frame lies.
    for (int x = 0; x < 98; ++x) changed += focused.pixelColor(x, 4) != unfocused.pixelColor(x, 4);
    EXPECT_GT(changed, 10);  // the dotted top of the focus rectangle
    box->SetEnabled(false);
    const QImage disabled = renderToImage(*box);
    // Disabled, no black remains: the caption is drawn in white and gray, and the gray reaches
    // past column 20.
    EXPECT_EQ(columnsOf(disabled, QColor(0, 0, 0)).second, -1);
    EXPECT_GT(columnsOf(disabled, QColor(128, 128, 128)).second, 20);
}

// The focus frame ends where the caption does as drawn: an accelerator's "&" takes no room.
TEST_F(GridCheckBoxTest, TheFocusFrameSpansTheCaptionAsDrawn) {
    box->Font().SetColor(clBlack);
    box->SetColor(clWhite);
    const auto frameRight = [&](const QString& caption) {
        box->SetCaption(caption);
        box->SetFocus();
        const QImage focused = renderToImage(*box);
        form.SetFocus();
        const QImage unfocused = renderToImage(*box);
        int right = -1;
        // The rightmost column of row 4 that focus changes marks the frame's right edge.
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixelColor(x, 4) != unfocused.pixelColor(x, 4)) right = x;
        return right;
    };
    const int plain = frameRight(QStringLiteral("OK"));
    EXPECT_GT(plain, 15);
    EXPECT_EQ(frameRight(QStringLiteral("&OK")), plain);
}

TEST_F(GridCheckBoxTest, ThemedBoxesTakeTheirStateFromCheckPressHotAndEnabled) {
    // Every theme call is logged as text; a draw entry gives the part, the state and the
    // rectangle.
    TScriptedThemeService themes(QStringLiteral("NormalColor"));
    ExXPVS().InitThemeLibrary();
    const auto lastDraw = [&] {
        themes.calls.clear();
        renderToImage(*box);
        // Takes the first draw call of one render, or an empty string when none was logged.
        return themes.calls.filter(QStringLiteral("draw")).value(0);
    };
    // Part 3 is the check box and state 1 is unchecked normal: a 14-pixel box at (0, 4).
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 1 (0,4,14,18)"));
    box->SetChecked(true);
    box->Perform(CM_MOUSEENTER);
    // Checked (5) plus hot (1).
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 6 (0,4,14,18)"));
    box->SetDown(true);
    // Pressed outranks hot: 5 + 2.
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 7 (0,4,14,18)"));
    box->SetState(cbGrayed);
    box->SetEnabled(false);
    // Mixed (9) plus disabled (3); disabled outranks pressed.
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 12 (0,4,14,18)"));
    box->SetEnabled(true);
    box->SetDown(false);
    box->Perform(CM_MOUSELEAVE);
    box->SetState(cbUnchecked);
    box->SetAlignment(taRightJustify);
    box->SetButtonVertAlign(tlBottom);
    // Right-aligned in a 98 by 20 box: x is 98 - 15 = 83, and bottom y is 20 - 14 = 6.
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 1 (83,6,97,20)"));
    box->SetButtonVertAlign(tlCenter);
    // Centred: 20 / 2 - 6 = 4.
    EXPECT_EQ(lastDraw(), QStringLiteral("draw 3 1 (83,4,97,18)"));
}

TEST(GridCheckBoxTransparency, TheCachedParentBackgroundIsRepaintedOnlyAfterAMoveOrAChangeOfTransparency) {
    CountingParent parent(nullptr);
    parent.SetBounds(0, 0, 200, 100);
    auto* box = new TExCheckBox(&parent);
    box->SetParent(&parent);
    box->SetBounds(10, 10, 98, 20);
    // Caching is off, so each render paints the parent again.
    box->SetTransparent(true);
    QImage image = renderToImage(*box);
    EXPECT_EQ(parent.paints, 1);
    // Row 1 lies above both the box and the caption, so only the parent's fill shows there.
    EXPECT_EQ(image.pixelColor(50, 1), QColor(0xC0, 0xC0, 0x00));  // the parent shows through
    renderToImage(*box);
    EXPECT_EQ(parent.paints, 2);  // without caching, every time

    box->SetTransparentCaching(true);
    // With caching, the first render fills the bitmap and the second reuses it.
    renderToImage(*box);
    renderToImage(*box);
    EXPECT_EQ(parent.paints, 3);
    // A resize while transparent drops the cache.
    box->SetBounds(10, 10, 90, 20);
    image = renderToImage(*box);
    EXPECT_EQ(parent.paints, 4);
    EXPECT_EQ(image.pixelColor(50, 1), QColor(0xC0, 0xC0, 0x00));
    box->SetTransparent(false);
    // Turning transparency off and on counts as a change and drops the cache.
    box->SetTransparent(true);
    renderToImage(*box);
    EXPECT_EQ(parent.paints, 5);
    box->SetTransparent(false);
    // Opaque, the box fills with its own colour and never asks the parent to paint.
    renderToImage(*box);
    EXPECT_EQ(parent.paints, 5);
}

}  // namespace
