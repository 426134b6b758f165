/*
 * Checks the image picker against a five-glyph image list: choosing by item and by image index
 * with its events, key movement in the open and the closed list, cancelling, loading items from a
 * folder, and copying items. The fixture records each OnSelect's index and counts OnChange calls,
 * and rendered pixels confirm which picture the edit area and the list show.
 */
#include "grid/editors/dropdown/descendant_fixture.h"
#include "grid/editors/dropdown/image_picker_dropdown.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/test_pictures.h"

#include <QImage>

namespace {

// Converts to the TColor order that RGB builds, so results compare directly with the glyph
// colours.
TColor pixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

// A picker with five glyphs of 16 x 16, each one colour.
class ImagePicker : public DescendantFixture<TExImagePickerDropDown> {
protected:
    ImagePicker() {
        for (TColor color : {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF}) {
            TBitmap glyph(16, 16);
            glyph.Canvas().Brush.Color = color;
            glyph.Canvas().FillRect({0, 0, 16, 16});
            images.Add(glyph);
        }
        dd->SetImages(&images);
        // The index is read inside the handler, so selects holds the index after each change.
        dd->OnSelect = [this](TObject*) { selects.push_back(dd->ItemIndex()); };
        dd->OnChange = [this](TObject*) { ++changes; };
    }
    TImageList images{nullptr};
    std::vector<int> selects;
    int changes = 0;
};

TEST_F(ImagePicker, ItemsComeFromTheImageListAndChooseByImageIndex) {
    dd->AddImagesFromImageList();
    ASSERT_EQ(dd->Items().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dd->Items()[static_cast<size_t>(i)].ImageIndex, i);
    dd->SetImageIndex(3);
    EXPECT_EQ(dd->ItemIndex(), 3);
    EXPECT_EQ(dd->ImageIndex(), 3);
    EXPECT_EQ(selects, (std::vector<int>{3}));
    EXPECT_EQ(changes, 1);
    dd->SetItemIndex(3);  // the same: nothing fires
    dd->SetItemIndex(9);  // beyond the items: ignored
    EXPECT_EQ(selects.size(), 1u);
    // No item carries glyph 42, so the choice clears.
    dd->SetImageIndex(42);
    EXPECT_EQ(dd->ItemIndex(), -1);

    // The edit area shows the chosen glyph in its middle.
    dd->SetImageIndex(1);
    const QImage image = renderToImage(*dd);
    // (200 - button width) / 2 is the middle of the edit area left of the button, where glyph 1's
    // colour is expected.
    EXPECT_EQ(pixelAt(image, (200 - dd->DropDownButtonWidth()) / 2, dd->Height() / 2), 0x00FF00);
}

TEST_F(ImagePicker, TheListMovesByColumnsOpenAndByOneClosed) {
    dd->AddImagesFromImageList();
    dd->AddImagesFromImageList();  // ten items
    dd->Columns = 4;
    dd->SetItemIndex(1);
    dd->ShowDropDown();
    TExCustomItemSelector& list = *dd->List();
    EXPECT_EQ(list.Columns(), 4);
    EXPECT_EQ(list.Items().Count(), 10);
    // With four columns open, Down moves one row of four, from 1 to 5.
    keyPress(*dd, VK_DOWN);
    EXPECT_EQ(list.ItemIndex(), 5);
    EXPECT_EQ(dd->ItemIndex(), 5);
    EXPECT_TRUE(dd->DroppedDown());
    // Enter over a hot item chooses it and closes.
    TRect r;
    list.ItemSelectorPanel()->GetItemRect(7, r);
    // Hovering makes item 7 hot, so the following Enter takes it rather than 5.
    mouseMove(*list.ItemSelectorPanel(), r.Left + 2, r.Top + 2);
    keyPress(*dd, VK_RETURN);
    EXPECT_FALSE(dd->DroppedDown());
    EXPECT_EQ(dd->ItemIndex(), 7);
    // Closed, Down steps by one item: 7 becomes 8.
    keyPress(*dd, VK_DOWN);
    EXPECT_EQ(dd->ItemIndex(), 8);
    selects.clear();
    // Enter on a closed picker still reports the current item through OnSelect.
    keyPress(*dd, VK_RETURN);
    EXPECT_EQ(selects, (std::vector<int>{8}));

    // Cancel returns to the item of the opening.
    dd->ShowDropDown();
    keyPress(*dd, VK_HOME);
    EXPECT_EQ(dd->ItemIndex(), 0);
    keyPress(*dd, VK_ESCAPE);
    // Escape hides with cancel, restoring the index recorded when the pop-up opened.
    EXPECT_EQ(dd->ItemIndex(), 8);
}

TEST_F(ImagePicker, AFolderGivesAnItemPerEntryWithItsPicture) {
    TempFolder folder;
    folder.write("a.bmp", MakePicture("BMP", 8, 6));
    folder.write("b.png", MakePicture("PNG", 4, 4));
    folder.write("c.png", "not a picture");
    folder.write("d.png/inner.txt", "a folder whose name matches the mask");
    // The *.* mask matches all four entries, the d.png folder included.
    dd->AddImagesFromFolder(folder.file("*.*"), true);
    ASSERT_EQ(dd->Items().size(), 4u);
    const auto& items = dd->Items();
    EXPECT_EQ(items[0].Caption, "a.bmp");
    EXPECT_EQ(items[0].Image->Width(), 8);
    EXPECT_EQ(items[1].Caption, "b.png");
    // c.png fails to load, so its item stays empty and gets no caption despite SetImageCaption.
    EXPECT_TRUE(items[2].Image->Empty());
    EXPECT_TRUE(items[2].Caption.Value().isEmpty());
    EXPECT_TRUE(items[3].Image->Empty());

    // The list shows the pictures: the first one's red half in its cell.
    dd->SetItemIndex(0);
    dd->ShowDropDown();
    TRect r;
    dd->List()->ItemSelectorPanel()->GetItemRect(0, r);
    const QImage image = renderToImage(*dd->List()->ItemSelectorPanel());
    // The picture's left edge sits 4 pixels into the cell and is centred on its 6-pixel height;
    // the pixel one further in each direction is checked.
    EXPECT_EQ(pixelAt(image, r.Left + 4 + 1, r.Top + (r.Height() - 6) / 2 + 1), 0x0000FF);
    dd->HideDropDown(false);
}

// Items are copied with their own pictures; their settings tell the collection.
TEST_F(ImagePicker, ItemsCopyWithTheirOwnPictureAndTellTheirChanges) {
    TImageItem& item = dd->Items().Add();
    item.Caption = "a";
    TBitmap picture(4, 4);
    item.SetImage(picture);
    item.Hint = "h";
    int notices = 0;
    dd->Items().OnChange = [&](TObject*) { ++notices; };
    // The handler is attached after the setup, so only this change and the next SetImage count;
    // Hint is a plain field and reports nothing.
    item.ImageIndex = 2;
    item.SetImage(picture);
    EXPECT_EQ(notices, 2);

    TExImagePickerDropDown other(nullptr);
    other.SetItems(dd->Items());
    ASSERT_EQ(other.Items().Count(), 1);
    const TImageItem& copy = other.Items().Items(0);
    EXPECT_EQ(copy.Caption.Value(), "a");
    EXPECT_EQ(copy.ImageIndex.Value(), 2);
    EXPECT_EQ(copy.Hint, "h");
    item.Image->SetSize(9, 9);
    EXPECT_EQ(copy.Image->Width(), 4) << "the picture is copied, not shared";
}

}  // namespace
