/*
 * Tests the colour picker through a fixture that adds the 16 default colours and records ItemIndex
 * at every OnSelect, checking the sender each time. The cases cover the text of the value, and the
 * list, palette, cube and spectrum pop-ups with their keys, clicks and Escape. They also cover the
 * sizing of the pop-up, the painting of the edit area, and the colour collection's change notices
 * and copying.
 */
#include "grid/editors/dropdown/color_cube.h"
#include "grid/editors/dropdown/color_palette.h"
#include "grid/editors/dropdown/color_picker_dropdown.h"
#include "grid/editors/dropdown/descendant_fixture.h"
#include "platform/controls/window_backend.h"

#include <QImage>
#include <functional>

namespace {

// Reads a pixel back as a TColor, packing the channels with RGB so the result compares with the
// values the picker stores.
TColor pixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

class ColorPicker : public DescendantFixture<TExColorPickerDropDown> {
protected:
    ColorPicker() {
        dd->AddDefaultColors();
        dd->OnSelect = [this](TObject* sender) {
            EXPECT_EQ(sender, dd);
            selects.push_back(dd->ItemIndex());
        };
    }
    // The ItemIndex seen by each OnSelect, in order; tests clear it before the calls they check.
    std::vector<int> selects;
};

TEST_F(ColorPicker, NamesTheSelectedColourByItsItemOrByColorValueText) {
    EXPECT_EQ(dd->Colors().size(), 16u);
    EXPECT_FALSE(dd->EditorEnabled());
    // 0x008080 is the fourth default, Olive, so the value matches index 3.
    dd->SetSelectedColor(0x008080);
    EXPECT_EQ(dd->ItemIndex(), 3);
    dd->ColorValueText = cvtHex;
    // In the list style with an item chosen, the caption wins over cvtHex.
    EXPECT_EQ(dd->SelectedColorText(), "Olive");
    dd->SetSelectedColor(0x123456);
    // A colour that no item has clears the index.
    EXPECT_EQ(dd->ItemIndex(), -1);
    struct Case {
        TColorValueText kind;
        TColor color;
        QString text;
    } cases[] = {
        {cvtNone, 0x123456, ""},
        {cvtHex, 0x123456, "123456"},
        {cvtHex, 0x0000FF, "0000FF"},
        {cvtHTML, 0x123456, "#563412"},
        {cvtRGB, 0x123456, "Red:86,Green:52,Blue:18"},
        {cvtWebName, 0x123456, "#563412"},
        {cvtWebName, 0xFAFAFF, "clWebSnow"},
        {cvtWebName, 0x00A5FF, "clWebOrange"},
    };
    dd->SetColorSelectionStyle(csColorCube);  // outside the list only the value names it
    // A colour with no web name falls back to the HTML form, as the cvtWebName case for 0x123456
    // shows.
    for (const Case& c : cases) {
        dd->ColorValueText = c.kind;
        dd->SetSelectedColor(c.color);
        EXPECT_EQ(dd->SelectedColorText(), c.text) << c.kind;
    }
}

TEST_F(ColorPicker, TheListChoosesByClickKeysAndTypedNamesAndEscapeRestores) {
    dd->SetItemIndex(1);
    selects.clear();
    dd->ShowDropDown();
    TExCustomItemSelector& list = *dd->ItemSelector();
    ASSERT_EQ(list.Items().Count(), 16);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.SelectorType(), stColor);
    // Down moves the list; the value follows without closing.
    keyPress(*dd, VK_DOWN);
    EXPECT_TRUE(dd->DroppedDown());
    EXPECT_EQ(dd->ItemIndex(), 2);
    // Typed letters look a name up.
    keyPress(*dd, 'T');
    // Teal, at index 6, is the first default name starting with T.
    EXPECT_EQ(dd->ItemIndex(), 6);  // Teal
    EXPECT_EQ(dd->SelectedColor(), 0x808000);
    // Escape returns to the colour of the opening.
    keyPress(*dd, VK_ESCAPE);
    EXPECT_FALSE(dd->DroppedDown());
    // Escape cancels the drop, and DoHideDropDown restores the index saved at the opening,
    // bringing Maroon back as the colour.
    EXPECT_EQ(dd->ItemIndex(), 1);
    EXPECT_EQ(dd->SelectedColor(), 0x000080);

    // A click on an item chooses it and closes.
    dd->ShowDropDown();
    TCustomItemSelector& panel = *list.ItemSelectorPanel();
    TRect r;
    panel.GetItemRect(15, r);
    list.ScrollItemInView(15);
    click(panel, r.Left + 3, r.Top + 3);
    EXPECT_FALSE(dd->DroppedDown());
    EXPECT_EQ(dd->SelectedColor(), 0xFFFFFF);
    EXPECT_EQ(dd->SelectedColorText(), "White");

    // Closed: Up and Down step the value, Enter fires OnSelect once.
    selects.clear();
    keyPress(*dd, VK_UP);
    EXPECT_EQ(dd->ItemIndex(), 14);
    keyPress(*dd, VK_RETURN);
    // Up fires OnSelect through the step to 14, and Enter fires it once more, hence 14 twice.
    EXPECT_EQ(selects, (std::vector<int>{14, 14}));
}

// The window leaves room for its border: the items fit across the list, with no horizontal
// scroll bar.
TEST_F(ColorPicker, TheListWindowFitsItsItemsInsideItsBorder) {
    dd->ShowDropDown();
    TExCustomItemSelector& list = *dd->ItemSelector();
    TSize natural{};
    list.GetSelectorSize(natural);
    EXPECT_FALSE(list.HorzScrollBar().Visible());
    // The client width holds the natural width of the items.
    EXPECT_GE(list.ClientWidth(), natural.cx);
    // The form's width is the items' width, plus the border on both sides, plus the vertical
    // scroll bar when it shows.
    EXPECT_EQ(dd->DropDownForm()->Width(), natural.cx + 2 * dd->DropDownBorderWidth +
                                               (list.VertScrollBar().Visible() ? GetSystemMetrics(SM_CXVSCROLL) : 0));
    dd->HideDropDown(true);
}

TEST_F(ColorPicker, ThePaletteFollowsTheKeysAndEscapeSetsItBack) {
    dd->SetColorSelectionStyle(csDiscrete);
    dd->SetSelectedColor(0x7F7F7F);  // not a named colour: box 11 of the palette
    dd->ShowDropDown();
    TCustomColorSelector& palette = *dd->ColorSelector();
    EXPECT_EQ(palette.ItemIndex(), 11);
    // Only the list lets the user resize the form.
    EXPECT_FALSE(dd->DropDownForm()->Sizeable);
    // sizeToPanel adds a border on each side, so this holds with DropDownBorderWidth at 1.
    EXPECT_EQ(dd->DropDownForm()->Width(), palette.Width() + 2);
    keyPress(*dd, VK_DOWN);
    EXPECT_TRUE(dd->DroppedDown());
    // Down moves the palette's selection while it is open, and the selection becomes the value
    // without closing the pop-up.
    EXPECT_EQ(palette.ItemIndex(), 21);
    EXPECT_EQ(dd->SelectedColor(), 0x595959);
    // panelSelect always clears the index for a palette colour.
    EXPECT_EQ(dd->ItemIndex(), -1);
    keyPress(*dd, VK_ESCAPE);
    EXPECT_FALSE(dd->DroppedDown());
    // The cancel puts box 11 back, and with it the grey of the opening.
    EXPECT_EQ(palette.ItemIndex(), 11);
    EXPECT_EQ(dd->SelectedColor(), 0x7F7F7F);

    // A click on a box chooses its colour and closes.
    dd->ShowDropDown();
    TRect r;
    palette.GetItemRect(5, r);
    click(palette, r.Left + 2, r.Top + 2);
    EXPECT_FALSE(dd->DroppedDown());
    EXPECT_EQ(dd->SelectedColor(), 0x4D50C0);
    selects.clear();
    keyPress(*dd, VK_RETURN);
    // When closed, Enter with no hot box fires OnSelect once, with the cleared index.
    EXPECT_EQ(selects, (std::vector<int>{-1}));
}

TEST_F(ColorPicker, TheCubeAndTheSpectrumChooseByClickAndIgnoreEnter) {
    dd->SetColorSelectionStyle(csColorCube);
    dd->ShowDropDown();
    TExColorCubePanel& cube = *dd->ColorCubePanel();
    EXPECT_EQ(dd->Control(), &cube);
    // The click on cell 118 must give pure red, 0x0000FF, as checked below.
    const auto& cell = cube.Cell(118);
    selects.clear();
    click(cube, cell.X, cell.Y);
    EXPECT_FALSE(dd->DroppedDown());
    EXPECT_EQ(dd->SelectedColor(), 0x0000FF);
    EXPECT_EQ(dd->ItemIndex(), -1);
    EXPECT_EQ(selects, (std::vector<int>{9, -1}));  // Red is also a named colour
    selects.clear();
    // Enter fires nothing in the cube style, nor after switching to the spectrum.
    keyPress(*dd, VK_RETURN);
    dd->SetColorSelectionStyle(csSpectrum);
    keyPress(*dd, VK_RETURN);
    EXPECT_TRUE(selects.empty());
}

TEST_F(ColorPicker, TheEditAreaShowsTheColourBoxAndItsName) {
    dd->SetSelectedColor(0x00FF00);
    QImage image = renderToImage(*dd);
    // Matches the box top in PaintSelectedColor: half the spare height above a 14-pixel box, plus
    // the 1-pixel margin.
    const int top = (dd->Height() - 14) / 2 + 1;
    // x=5 is the box's left edge: 1 for the margin plus 4.
    EXPECT_EQ(pixelAt(image, 5, top), 0x000000);        // the box's black frame
    // Six pixels in lies inside the frame, in the chosen green.
    EXPECT_EQ(pixelAt(image, 5 + 6, top + 6), 0x00FF00);
    // Nothing of it with a handler of its own.
    bool drawn = false;
    dd->OnDrawSelectedColor = [&](TObject*, TCanvas&, TRect R) {
        drawn = true;
        EXPECT_EQ(R, (TRect{1, 1, 200 - dd->DropDownButtonWidth() - 2, dd->Height() - 2}));
    };
    image = renderToImage(*dd);
    EXPECT_TRUE(drawn);
    // With the handler set, the default box is not painted.
    EXPECT_NE(pixelAt(image, 5 + 6, top + 6), 0x00FF00);
}

// The colours are a collection: every change tells its OnChange once, and a copy is the
// copied items' own.
TEST_F(ColorPicker, TheColoursTellTheirChangesAndCopyIntoAnotherPicker) {
    TColorItems& colors = dd->Colors();
    int notices = 0;
    colors.OnChange = [&](TObject*) { ++notices; };
    const auto count = [&](const std::function<void()>& change) {
        notices = 0;
        change();
        return notices;
    };
    EXPECT_EQ(count([&] { colors.Items(0).Caption = "Night"; }), 1);
    // Assigning an equal caption sends no notice.
    EXPECT_EQ(count([&] { colors.Items(0).Caption = "Night"; }), 0) << "the same caption";
    EXPECT_EQ(count([&] { colors.Items(0).Color = 0x010101; }), 1);
    // Insert notifies once for the new item and once more for its caption.
    EXPECT_EQ(count([&] { colors.Insert(0).Caption = "First"; }), 2);
    EXPECT_EQ(colors.Items(1).Caption.Value(), "Night");
    colors.Items(1).Hint = "dark";
    colors.Items(1).Enabled = false;

    TExColorPickerDropDown other(nullptr);
    int copies = 0;
    other.Colors().OnChange = [&](TObject*) { ++copies; };
    other.SetColors(colors);
    // The whole copy sends a single notice.
    EXPECT_EQ(copies, 1);
    ASSERT_EQ(other.Colors().Count(), 17);
    const TColorItem& copy = other.Colors().Items(1);
    EXPECT_EQ(copy.Caption.Value(), "Night");
    EXPECT_EQ(copy.Color.Value(), 0x010101);
    EXPECT_EQ(copy.Hint, "dark");
    EXPECT_FALSE(copy.Enabled);
    colors.Items(1).Caption = "Dusk";
    // The copy keeps its own values, so renaming the source leaves it as it was.
    EXPECT_EQ(copy.Caption.Value(), "Night");
    // The copied collection belongs to the other picker, not to the source.
    EXPECT_EQ(other.Colors().GetOwner(), &other);
}

}  // namespace
