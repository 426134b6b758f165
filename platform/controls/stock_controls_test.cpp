/*
 * Tests stock controls. They cover edit typing through OnKeyPress and MaxLength, Enter passing on
 * as a dialog key, and list box scrolling, clicking, typed-letter search and hints for cut items.
 * They also cover image transparency and repaints, and anchored children following a resized form.
 */
#include "platform/controls/edit.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/controls/list_box.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Edit, TypedCharactersPassKeyPressFirst) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    // Setting the key to a null character drops it: "19.2x" gives "192x" with four changes, and
    // the backspace makes five.
    edit->OnKeyPress = [](TObject*, QChar& key) {
        if (key == '.') key = QChar();
    };
    for (QChar ch : QString("19.2x")) typeChar(*edit, ch);
    EXPECT_EQ(edit->Text(), "192x");
    typeChar(*edit, '\b');
    EXPECT_EQ(edit->Text(), "192");
    EXPECT_EQ(changes, 5);
    // At three characters a fourth is refused; after the text is emptied, typing works again.
    edit->MaxLength = 3;
    typeChar(*edit, '4');
    EXPECT_EQ(edit->Text(), "192");
    edit->SetText("");
    typeChar(*edit, 'a');
    EXPECT_EQ(edit->Text(), "a");
}

TEST(Edit, EnterNotTakenByTheEditReachesTheFormsDefaultKeyHandlers) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    int dialogKeys = 0;
    // The form's OnKeyDown leaves the key alone, so Enter goes on as a dialog key.
    form.OnKeyDown = [](TObject*, uint16_t&, TShiftState) {};
    class Catcher : public TWinControl {
    public:
        using TWinControl::TWinControl;
        int* count = nullptr;
        void WndProc(TMessage& m) override {
            // Answering CM_DIALOGKEY with Result 1 counts the key and stops it there.
            if (m.Msg == CM_DIALOGKEY) {
                ++*count;
                m.Result = 1;
                return;
            }
            TWinControl::WndProc(m);
        }
    };
    auto* catcher = new Catcher(&form);
    catcher->count = &dialogKeys;
    catcher->SetParent(&form);
    keyPress(*edit, VK_RETURN);
    EXPECT_EQ(dialogKeys, 1);
}

// Items that do not fit show a scroll bar at the list's end, at the left when mirrored; a
// click on its lower arrow scrolls one item, and a press then selects the item drawn under it.
TEST(ListBox, ItemsBeyondItsHeightAreReachedByItsScrollBar) {
    TForm form(nullptr);
    form.Show();
    for (const bool mirrored : {false, true}) {
        // Each pass sets the locale to match the list's mirroring; the locale is reset after the
        // loop.
        SetSysLocaleMiddleEastForTests(mirrored);
        auto* list = new TListBox(&form);
        list->SetParent(&form);
        list->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        // Room for five items plus 2 pixels of border, so eight items need a scroll bar.
        list->SetBounds(0, 0, 120, 5 * list->ItemHeight() + 2);
        list->SetItems({"a", "b", "c", "d", "e", "f", "g", "h"});
        ASSERT_EQ(list->ControlCount(), 1) << "the scroll bar";
        TControl& bar = *list->Controls(0);
        EXPECT_TRUE(bar.Visible());
        // The mirrored bar sits at the left, just inside the one-pixel border.
        EXPECT_EQ(bar.Left() == 1, mirrored);
        // Four pixels above the bar's bottom is its lower arrow.
        click(bar, bar.Width() / 2, bar.Height() - 4);
        EXPECT_EQ(list->TopIndex(), 1) << mirrored;
        // Ten pixels in from the side the text starts on, which is the right edge when mirrored.
        const int text = mirrored ? list->Width() - 1 - 10 : 10;
        click(*list, text, list->ItemRect(3).Top + 3);
        EXPECT_EQ(list->Items().value(list->ItemIndex()), "d") << mirrored;
        // Each pass builds its own list.
        delete list;
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST(ListBox, ClickSelectsTheItemUnderTheMouseAndFiresOnClick) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetItems({"Plant A", "Plant B", "Plant C"});
    EXPECT_EQ(list->ItemIndex(), -1);
    QString clicked;
    list->OnClick = [&](TObject*) { clicked = list->Items().value(list->ItemIndex()); };
    click(*list, 10, list->ItemHeight() + 3);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicked, "Plant B");
    clicked.clear();
    // A click below the last item keeps the selection.
    click(*list, 10, list->ItemHeight() * 3 + 3);  // below the last item
    EXPECT_EQ(list->ItemIndex(), 1);
    list->SetItemIndex(2);
    // Choosing an item in code must not report a click on the new item.
    EXPECT_TRUE(clicked.isEmpty() || clicked == "Plant B");
    // An index past the items clears the selection to -1.
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
}

// Letters typed within the pause find the item they begin; a single letter steps to the next
// item it begins, round to the first; each pick is told as a key's.
TEST(ListBox, TypedLettersSelectTheItemTheyBegin) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetItems({"Plant", "Werk1", "werk9", "Werk9b", "Zone"});
    QStringList clicked;
    list->OnClick = [&](TObject*) { clicked << list->Items().value(list->ItemIndex()); };
    // "w" picks Werk1, since matching ignores case. The following "e", "r" and "k" still match
    // Werk1 and report nothing new, and "9" moves on to werk9.
    typeChar(*list, 'w');
    typeChar(*list, 'e');
    typeChar(*list, 'r');
    typeChar(*list, 'k');
    typeChar(*list, '9');
    // 600 milliseconds pass the typing pause, so the next letter starts a new search.
    advance(600);
    typeChar(*list, 'w');
    typeChar(*list, 'x');  // "wx" begins nothing: "x" alone, and no item begins with it
    advance(600);
    typeChar(*list, 'w');
    advance(600);
    // "W" after the pause steps from Werk1 to werk9, the next item it begins.
    typeChar(*list, 'W');
    EXPECT_EQ(clicked, (QStringList{"Werk1", "werk9", "Werk9b", "Werk1", "werk9"}));
}

// An item too long for the list shows whole as a hint under the pointer, with or without the
// list's own hints; one that fits shows none.
TEST(ListBox, AnItemCutShortShowsWholeAsAHint) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 80, 60);
    // Far too long for an 80-pixel list.
    const QString name = "GSDML-V2.35-Korvex-QX372-20240611.xml";
    list->SetItems({"Plant", name});
    ASSERT_TRUE(ActivateControlHint(*list, {10, list->ItemRect(1).Top + 4}));
    EXPECT_EQ(ControlHintWindow()->Caption(), name);
    CancelControlHint();
    // "Plant" fits, so no hint shows.
    EXPECT_FALSE(ActivateControlHint(*list, {10, list->ItemRect(0).Top + 4}));
}

// A list mirrored after its items were set moves its scroll bar to the other side with it.
TEST(ListBox, MirroredAfterItsItemsItsScrollBarMovesWithIt) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 120, 3 * list->ItemHeight() + 2);
    list->SetItems({"a", "b", "c", "d", "e"});
    ASSERT_EQ(list->ControlCount(), 1) << "the scroll bar";
    // Mirroring comes after the items are set. Switching back to left-to-right puts the bar at the
    // right edge, inside the border.
    SetSysLocaleMiddleEastForTests(true);
    list->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(list->Controls(0)->Left(), 1);
    list->SetBiDiMode(bdLeftToRight);
    EXPECT_EQ(list->Controls(0)->Left(), list->Width() - 1 - list->Controls(0)->Width());
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

}  // namespace

TEST(Image, ATransparentImageLeavesOutTheColourOfTheBitmapsBottomLeftPixel) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 40, 20);
    form.SetColor(clWhite);
    TImage* shown[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Two 4 x 4 magenta bitmaps with a blue pixel at (1, 1), stretched to 8 x 8; only the
        // second is transparent.
        auto bitmap = std::make_unique<TBitmap>(4, 4);
        bitmap->MutableImage().fill(QColor(255, 0, 255));
        bitmap->MutableImage().setPixelColor(1, 1, Qt::blue);
        shown[i] = new TImage(&form);
        shown[i]->SetParent(&form);
        shown[i]->SetBounds(i * 20, 0, 8, 8);
        shown[i]->Stretch = true;
        shown[i]->Transparent = i == 1;
        shown[i]->Picture().SetGraphic(std::move(bitmap));
    }
    const QImage image = renderToImage(form);
    // The opaque image keeps magenta at its bottom-left. The transparent one shows the white form
    // there, and its blue pixel, doubled by the stretch, covers (22, 2).
    EXPECT_EQ(image.pixelColor(0, 7), QColor(255, 0, 255));
    EXPECT_EQ(image.pixelColor(20, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(27, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(22, 2), QColor(Qt::blue));
}

// A bitmap drawn on in place shows in its image at once; painting the image asks no repaint.
TEST(Image, ABitmapDrawnOnInPlaceRepaintsItsImageOnce) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 40, 20);
    auto* shown = new TImage(&form);
    shown->SetParent(&form);
    shown->SetBounds(0, 0, 8, 8);
    auto bitmap = std::make_unique<TBitmap>(8, 8);
    TBitmap& drawn = *bitmap;
    shown->Picture().SetGraphic(std::move(bitmap));
    // The form gets a handle first, so that drawing can ask for repaints.
    form.HandleNeeded();
    TInvalidationRecorder repaints;
    drawn.Canvas().Brush.Color = clRed;
    drawn.Canvas().FillRect({0, 0, 8, 8});
    drawn.Canvas().SetPixel(1, 1, clBlue);
    // Fill and SetPixel together ask for a single repaint.
    EXPECT_EQ(repaints.Rects.size(), 1u);
    repaints.Rects.clear();
    const QImage image = renderToImage(form);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(repaints.Rects.empty()) << "painting the image starts no other paint";
    drawn.Canvas().FillRect({0, 0, 2, 2});
    EXPECT_EQ(repaints.Rects.size(), 1u) << "the next drawing repaints again";
}

TEST(Anchors, ChildrenKeepTheirDistanceToTheAnchoredSides) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* stays = new TListBox(&form);
    stays->SetParent(&form);
    stays->SetBounds(10, 10, 50, 50);
    auto* grows = new TListBox(&form);
    grows->SetParent(&form);
    grows->SetBounds(10, 70, 280, 90);
    grows->Anchors = akLeft | akTop | akRight | akBottom;
    auto* follows = new TListBox(&form);
    follows->SetParent(&form);
    follows->SetBounds(200, 170, 90, 20);
    follows->Anchors = akRight | akBottom;
    // The form grows by 100 by 60. The fully anchored list grows by as much, the right-bottom one
    // moves by as much, and the default one stays put.
    form.SetBounds(0, 0, 400, 260);
    EXPECT_EQ(stays->BoundsRect(), Bounds(10, 10, 50, 50));
    EXPECT_EQ(grows->BoundsRect(), Bounds(10, 70, 380, 150));
    EXPECT_EQ(follows->BoundsRect(), Bounds(300, 230, 90, 20));
}
