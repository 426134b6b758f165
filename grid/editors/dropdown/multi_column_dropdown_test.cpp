#include "grid/editors/dropdown/column_list_sizing.h"
#include "grid/editors/dropdown/column_list_fixture.h"
#include "platform/graphics/canvas.h"

#include <QImage>

namespace {

TColor pixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

class MultiColumnDropDown : public ColumnListFixture<MultiColumnKind> {};

TEST_F(MultiColumnDropDown, AnItemIsFoundByItsWholeLookupTextInItsCase) {
    EXPECT_EQ(dd->GetItemIndex("Banana"), 1);
    EXPECT_EQ(dd->GetItemIndex("banana"), -1);
}

// In a list the user may edit, a typed character drops the letters looked up so far and looks
// nothing up: the row and the edit stay, and the character goes on to the list.
TEST_F(MultiColumnDropDown, TypingInAnEditableListLooksNothingUp) {
    dd->ShowDropDown();
    QChar b = 'b';
    dd->ListGrid()->OnKeyPress(dd->ListGrid(), b);
    ASSERT_EQ(dd->LookupEntry(), "b");
    list().SetOptions(list().Options() | goEditing);
    QChar a = 'a';
    dd->ListGrid()->OnKeyPress(dd->ListGrid(), a);
    EXPECT_EQ(a, QChar('a'));
    EXPECT_EQ(dd->LookupEntry(), "");
    EXPECT_EQ(dd->ItemIndex(), 1);
    EXPECT_EQ(list().Row(), 2);
    EXPECT_EQ(dd->EditText(), "Banana");
    dd->HideDropDown(true);
}

TEST_F(MultiColumnDropDown, EscapeKeepsATypedTextThatNamesNoItem) {
    type("x");
    dd->ShowDropDown();
    EXPECT_EQ(list().Row(), 1);
    keyPress(list(), VK_DOWN);
    EXPECT_EQ(dd->EditText(), "Banana");
    keyPress(list(), VK_ESCAPE);
    EXPECT_EQ(dd->ItemIndex(), -1);
    EXPECT_EQ(dd->EditText(), "x");
}

TEST_F(MultiColumnDropDown, TheClosedEditStepsThroughTheItems) {
    for (int i = 3; i < 12; ++i) dd->Items().Add({QString("Item %1").arg(i)});
    struct Case {
        int from;
        uint16_t key;
        int to;
    } cases[] = {
        {5, VK_NEXT, 11}, {5, VK_PRIOR, 0}, {0, VK_NEXT, 10}, {-1, VK_NEXT, 0},
        {-1, VK_DOWN, 0}, {0, VK_UP, 0},    {11, VK_DOWN, 11}, {4, VK_UP, 3},
    };
    for (const Case& c : cases) {
        dd->SetItemIndex(c.from);
        keyPress(*dd, c.key);
        EXPECT_EQ(dd->ItemIndex(), c.to) << c.from << " " << c.key;
    }
    // Home and End choose only where the edit takes no typing.
    dd->SetItemIndex(5);
    keyPress(*dd, VK_END);
    EXPECT_EQ(dd->ItemIndex(), 5);
    dd->SetEditorEnabled(false);
    keyPress(*dd, VK_END);
    EXPECT_EQ(dd->ItemIndex(), 11);
    keyPress(*dd, VK_HOME);
    EXPECT_EQ(dd->ItemIndex(), 0);
    EXPECT_EQ(dd->EditText(), "Apple");
}

TEST(ColumnListLookup, ComparesStartsUpperCasedAsTheWholeTextWould) {
    struct Case {
        QString text, key;
        bool starts;
    } cases[] = {
        {"apple", "AP", true},     {"Apple", "APPLE", true},  {"ab", "ABC", false}, {"abc", "ABD", false},
        {"Straße", "STRASS", true},  // one letter becomes two
        {"ßx", "SSX", true},         {"ıi", "II", true},        // a letter outside ASCII becomes I
        {"Äpfel", "ÄP", true},     {"äpfel", "AP", false},    {"", "A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsWithUpper(c.text, c.key), c.starts) << c.text.toStdString() << " " << c.key.toStdString();
    TDropDownItems items;
    items.Add({"Pear"});
    items.Add({"x", "apple"});
    items.Add({"y", "Apricot"});
    EXPECT_EQ(items.IndexStartingWith(1, "ap", false), 1);
    EXPECT_EQ(items.IndexStartingWith(1, "Ap", true), 2);
    EXPECT_EQ(items.IndexStartingWith(1, "", false), -1);  // an empty start matches nothing
    EXPECT_EQ(items.IndexStartingWith(2, "a", false), -1); // no item has a third line
}

TEST(ColumnListSizing, FitsHeightsToRowsAndStretchesWidthsInProportion) {
    EXPECT_EQ(FitHeightToRows(200, 27, 22, 0), 181);
    EXPECT_EQ(FitHeightToRows(200, 27, 22, 4), 185);
    EXPECT_EQ(ProportionalWidths({10, 10, 10, 10, 10}, 63), (std::vector<int>{12, 12, 13, 12, 12}));
    EXPECT_EQ(ProportionalWidths({80, 80, 80}, 300), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(ProportionalWidths({}, 300), std::vector<int>{});
}

TEST_F(MultiColumnDropDown, ThePopUpsColumnsTakeTheirWidths) {
    dd->Columns()[0].Width = 60;
    dd->Columns()[1].Width = 100;
    // An automatic column takes the width of its longest text.
    dd->Columns()[1].AutoSize = true;
    dd->Items()[2].Text[1] = "a much longer colour name";
    dd->ColumnSizeWithDropDown = false;
    dd->DropDownHeader().SetVisible(false);
    dd->DropDownFooter().SetVisible(false);
    dd->ShowDropDown();
    EXPECT_EQ(list().ColCount(), 2);
    EXPECT_EQ(list().ColWidths(0), 60);
    const int wide = list().ColWidths(1);
    EXPECT_GT(wide, 100);
    EXPECT_EQ(dd->Columns()[1].Width, wide);
    // The pop-up is as wide as the columns; all rows show, so no room for a scroll bar.
    EXPECT_EQ(popup().Width(), 60 + wide + 2);
    dd->HideDropDown(true);

    // With ColumnSizeWithDropDown the columns share the pop-up's width as their widths do.
    dd->Columns()[1].AutoSize = false;
    dd->Columns()[1].Width = 120;
    dd->ColumnSizeWithDropDown = true;
    dd->DropDownAutoWidth = false;
    dd->SetDropDownWidth(362);
    dd->ShowDropDown();
    EXPECT_EQ(popup().Width(), 362);
    // 60 and 120 of 181 of the pop-up's width.
    EXPECT_EQ(list().Width(), 360);
    EXPECT_EQ(list().ColWidths(0), 120);
    EXPECT_EQ(list().ColWidths(1), 240);
    EXPECT_EQ(list().LeftCol(), 0);
}

TEST_F(MultiColumnDropDown, TheStripsTakeTheirRoomFromTheRows) {
    dd->DropDownHeader().Height = 30;
    dd->DropDownFooter().SetVisible(false);
    dd->ShowDropDown();
    EXPECT_EQ(popup().Height(), 30 + 27 + 6 * 22);
}

TEST_F(MultiColumnDropDown, PaintsHeadersRowsAndTheSelectionInTheStyleColours) {
    dd->SetComponentStyle(tsOffice2010Blue);
    EXPECT_EQ(dd->HeaderColorTo, clNone);
    EXPECT_EQ(dd->SelectionColor, 0x6CD0FF);
    dd->Columns()[1].Color = 0xE0F0E0;
    dd->SetItemIndex(1);
    dd->ShowDropDown();
    const QImage image = renderToImage(list());
    const TRect header = list().GetCellRect(0, 0), plain = list().GetCellRect(1, 1), chosen = list().GetCellRect(1, 2);
    EXPECT_EQ(pixelAt(image, header.Right - 5, header.Top + 3), 0xEDDBCD);       // a plain header fill
    EXPECT_EQ(pixelAt(image, header.Right - 5, header.Bottom - 3), 0xEDDBCD);
    EXPECT_EQ(pixelAt(image, plain.Right - 5, plain.Top + 5), 0xE0F0E0);         // the column's colour
    EXPECT_EQ(pixelAt(image, chosen.Right - 5, chosen.Top + 5), 0x6CD0FF);       // the chosen row
    EXPECT_EQ(pixelAt(image, plain.Right - 5, plain.Bottom - 1), dd->LineColor);  // its line below
    // Header and item texts come from the columns and items.
    EXPECT_GT(paintedAround(image, 0xEDDBCD, {header.Left + 2, header.Top + 2, header.Left + 40, header.Bottom - 2}).first, 0);
}

TEST_F(MultiColumnDropDown, AMirroredListPaintsEachCellWhereItShowsWithItsLineInside) {
    SetSysLocaleMiddleEastForTests(true);
    dd->Columns()[1].Color = 0xE0F0E0;
    dd->ShowDropDown();
    list().SetBiDiMode(bdRightToLeft);
    const QImage image = renderToImage(list());
    // A row away from the selected one, which paints in the selection's colours.
    const int row = list().Row() == 1 ? 2 : 1;
    const TRect plain = list().GetCellRect(1, row);
    ASSERT_LT(plain.Left, list().GetCellRect(0, row).Left) << "column 1 shown left of column 0";
    EXPECT_EQ(pixelAt(image, plain.Left + 5, plain.Top + 5), 0xE0F0E0);
    EXPECT_EQ(pixelAt(image, plain.Right - 2, plain.Top + 5), 0xE0F0E0);
    // The line at the cell's right edge shows at its left, a pixel further right than the mirror.
    EXPECT_EQ(pixelAt(image, plain.Left, plain.Top + 5), dd->LineColor);
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(MultiColumnDropDown, WrappedColumnsMakeTallRowsAndEllipsisCutsLongTexts) {
    dd->Columns()[0].Width = 50;
    dd->Columns()[0].Wordwrap = true;
    dd->Items()[1].Text[0] = "Banana with a long wrapped name";
    dd->ColumnSizeWithDropDown = false;
    dd->ShowDropDown();
    EXPECT_EQ(list().RowHeights(1), 24);  // one line: at least 24
    EXPECT_GT(list().RowHeights(2), 3 * 14);
    dd->HideDropDown(true);

    // An ellipsis keeps a long text within its cell: nothing reaches the last pixels.
    dd->Columns()[0].Wordwrap = false;
    dd->Columns()[0].Ellipsis = true;
    dd->ShowDropDown();
    const QImage image = renderToImage(list());
    const TRect cell = list().GetCellRect(0, 2);
    EXPECT_EQ(paintedAround(image, clWhite, {cell.Right - 2, cell.Top + 1, cell.Right - 1, cell.Bottom - 2}).first, 0);
    EXPECT_GT(paintedAround(image, clWhite, {cell.Left + 2, cell.Top + 1, cell.Right - 2, cell.Bottom - 2}).first, 0);
}

// The rightmost column of r with a pixel other than paper, r.Left - 1 for none.
int lastPainted(const QImage& image, TColor paper, const TRect& r) {
    for (int x = r.Right - 1; x >= r.Left; --x)
        if (paintedAround(image, paper, {x, r.Top, x + 1, r.Bottom}).first > 0) return x;
    return r.Left - 1;
}

TEST_F(MultiColumnDropDown, CellTextsExpandTabsAndWrappedTextsShowOnlyWholeLines) {
    dd->Columns()[0].Width = 200;
    dd->Items()[1].Text[0] = "A\tB";
    dd->Items()[2].Text[0] = "A       B";
    dd->ColumnSizeWithDropDown = false;
    dd->ShowDropDown();
    QImage image = renderToImage(list());
    const auto inner = [&](int row) {
        const TRect c = list().GetCellRect(0, row);
        return TRect{c.Left + 1, c.Top + 1, c.Right - 2, c.Bottom - 2};
    };
    EXPECT_EQ(lastPainted(image, clWhite, inner(2)), lastPainted(image, clWhite, inner(3)))
        << "a tab reaches the next stop of eight characters";
    dd->HideDropDown(true);

    dd->Columns()[0].Width = 50;
    dd->Columns()[0].Wordwrap = true;
    dd->Items()[1].Text[0] = "Banana with a long wrapped name";
    dd->ShowDropDown();
    TCanvas& canvas = list().Canvas();
    canvas.Font.Assign(dd->Columns()[0].Font);
    const int line = canvas.TextHeight("Wg");
    // Room for one line and most of a second: the second is left out.
    list().SetRowHeights(2, 2 * line - 2);
    image = renderToImage(list());
    const TRect cell = inner(2);
    EXPECT_GT(paintedAround(image, clWhite, {cell.Left, cell.Top, cell.Right, cell.Top + line}).first, 0);
    EXPECT_EQ(paintedAround(image, clWhite, {cell.Left, cell.Top + line + 1, cell.Right, cell.Bottom}).first, 0);
}

}  // namespace
