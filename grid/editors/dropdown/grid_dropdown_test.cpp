#include "grid/editors/dropdown/column_list_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/inplace_edit.h"

#include <algorithm>

namespace {

class GridDropDownTest : public ColumnListFixture<GridDropDownKind> {
protected:
    // The list without items: the grid holds a Code, a Name and a Size column, looked up by Name.
    GridDropDown::TExColGrid& fillTheGrid() {
        dd->UseItems = false;
        GridDropDown::TExColGrid& g = list();
        g.SetColCount(3);
        g.SetRowCount(4);
        const char* rows[][3] = {{"Code", "Name", "Size"}, {"A1", "Alpha", "1"}, {"B2", "Beta", "2"}, {"B3", "Bravo", "3"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) g.SetCells(c, r, rows[r][c]);
        dd->LookupColumn = 1;
        return g;
    }
    // The user drags a header of the open list onto another.
    void dragHeader(int from, int to) {
        const TRect a = list().CellRect(from, 0), b = list().CellRect(to, 0);
        const int y = (a.Top + a.Bottom) / 2;
        mouseMessage(list(), WM_LBUTTONDOWN, (a.Left + a.Right) / 2, y, MK_LBUTTON);
        mouseMessage(list(), WM_MOUSEMOVE, (b.Left + b.Right) / 2, y, MK_LBUTTON);
        mouseMessage(list(), WM_LBUTTONUP, (b.Left + b.Right) / 2, y);
    }
};

// With AutoShowDropDown a typed letter opens the list on the row it found.
TEST_F(GridDropDownTest, ALetterTypedWithAutoShowDropDownOpensTheListOnItsRow) {
    dd->AutoShowDropDown = true;
    dd->SetItemIndex(-1);
    dd->Perform(CM_ENTER);
    type("o");
    EXPECT_TRUE(dd->DroppedDown());
    EXPECT_EQ(list().Row(), 4);
    EXPECT_EQ(dd->EditText(), "Orange");
}

TEST_F(GridDropDownTest, NarrowingDownKeepsTheRowsContainingTheLetters) {
    dd->LookupMethod = lmNarrowDown;
    dd->ShowDropDown();
    typeInList('a');
    typeInList('N');
    // Banana, Orange and Mango contain "an" in some case; the header stays.
    ASSERT_EQ(list().RowCount(), 4);
    EXPECT_EQ(list().Cells(0, 0), "Name");
    EXPECT_EQ(list().Cells(0, 1), "Banana");
    EXPECT_EQ(list().Cells(0, 3), "Mango");
    EXPECT_EQ(list().Row(), 1);
    EXPECT_EQ(dd->EditText(), "Banana");
    EXPECT_EQ(dd->ItemIndex(), 1);
    // Choosing a filtered row takes its own item.
    keyPress(list(), VK_DOWN);
    keyPress(list(), VK_RETURN);
    EXPECT_EQ(dd->ItemIndex(), 3);
    EXPECT_EQ(dd->EditText(), "Orange");
    // Entering the control again shows every row.
    dd->Perform(CM_ENTER);
    EXPECT_EQ(list().RowCount(), 6);
}

// The list opens on the chosen item's row and shows it chosen: Enter in the edit takes that row
// over, not the first one, also after the list was sorted so that the row moved.
TEST_F(GridDropDownTest, EnterInTheEditKeepsTheRowTheListOpenedOn) {
    for (const bool sorted : {false, true}) {
        dd->Sorting = sorted ? gsSingleColumn : gsNone;
        dd->SetItemIndex(3);
        dd->ShowDropDown();
        ASSERT_TRUE(dd->DroppedDown());
        if (sorted) {
            list().SortSettings().Column = 0;
            list().QSort();
        }
        keyDown(*dd, VK_RETURN);
        keyUp(*dd, VK_RETURN);
        EXPECT_FALSE(dd->DroppedDown()) << sorted;
        EXPECT_EQ(dd->ItemIndex(), 3) << sorted;
        EXPECT_EQ(dd->EditText(), "Orange") << sorted;
    }
}

// A list that sorts as it opens opens on the chosen item's new row, and Enter in the edit keeps
// the item.
TEST_F(GridDropDownTest, AListSortedAsItOpensOpensOnTheChosenItem) {
    dd->Sorting = gsSingleColumn;
    list().SortSettings().Column = 0;
    dd->SetItemIndex(4);
    dd->ShowDropDown();
    ASSERT_TRUE(dd->DroppedDown());
    EXPECT_EQ(list().Cells(0, list().Row()), "Mango");
    keyDown(*dd, VK_RETURN);
    keyUp(*dd, VK_RETURN);
    EXPECT_EQ(dd->ItemIndex(), 4);
    EXPECT_EQ(dd->EditText(), "Mango");
}

TEST_F(GridDropDownTest, AnEditableListStaysOpenOnAChoice) {
    dd->GridEditable = true;
    dd->RowSelect = false;  // cells are edited one at a time
    dd->ShowDropDown();
    const TRect r = list().CellRect(0, 4);
    click(list(), r.Left + 4, r.Top + 4);
    EXPECT_TRUE(dd->DroppedDown());
    EXPECT_EQ(selects, (std::vector<int>{3}));
    EXPECT_EQ(dd->EditText(), "Orange");

    // An Enter that reaches the edit while a cell is edited ends the edit and takes its row.
    keyPress(list(), VK_F2);
    ASSERT_TRUE(list().EditMode());
    ASSERT_NE(list().InplaceEditor(), nullptr);
    list().InplaceEditor()->SetText("Blood orange");
    dd->Perform(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(list().EditMode());
    EXPECT_EQ(dd->EditText(), "Blood orange");
    EXPECT_EQ(dd->ItemIndex(), 3);
}

TEST_F(GridDropDownTest, AHeaderClickSortKeepsTheChosenItem) {
    dd->Sorting = gsSingleColumn;
    dd->SetItemIndex(0);
    dd->ShowDropDown();
    const TRect header = list().CellRect(0, 0);
    click(list(), header.Left + 10, header.Top + 5);
    // Apple, Banana, Mango, Orange, apricot: each row still names its item.
    ASSERT_EQ(list().Cells(0, 3), "Mango");
    EXPECT_EQ(list().ItemOfRow(3), 4);
    EXPECT_EQ(list().ItemOfRow(5), 2);
    EXPECT_EQ(list().Row(), 1);
    EXPECT_EQ(dd->ItemIndex(), 0);
    // Sorted the other way, Apple is last, and still the current row.
    click(list(), header.Left + 10, header.Top + 5);
    ASSERT_EQ(list().Cells(0, 5), "Apple");
    EXPECT_EQ(list().Row(), 5);
    EXPECT_EQ(dd->ItemIndex(), 0);
    keyPress(list(), VK_UP);
    keyPress(list(), VK_RETURN);
    EXPECT_EQ(dd->ItemIndex(), 1);
    EXPECT_EQ(dd->EditText(), "Banana");
}

// The user drags the Name column behind the Colour column: each row still takes its own item,
// whether chosen by keys, by a click, by Enter in the edit or after a sort, and the next
// opening shows the columns in their order again.
TEST_F(GridDropDownTest, ARowChosenAfterTheFirstColumnMovedTakesItsOwnItem) {
    dd->ColumnMoving = true;
    const auto dragNameBehindColour = [&] {
        dragHeader(0, 1);
        ASSERT_EQ(list().Cells(1, 2), "Banana");
    };
    const auto chosen = [&](const char* how, int index, const QString& text) {
        EXPECT_FALSE(dd->DroppedDown()) << how;
        EXPECT_EQ(dd->ItemIndex(), index) << how;
        EXPECT_EQ(dd->EditText(), text) << how;
    };
    dd->SetItemIndex(0);
    dd->ShowDropDown();
    dragNameBehindColour();
    keyPress(list(), VK_DOWN);
    EXPECT_EQ(dd->ItemIndex(), 1);
    keyPress(list(), VK_RETURN);
    chosen("Down and Enter", 1, "Banana");

    dd->ShowDropDown();
    EXPECT_EQ(list().Cells(0, 2), "Banana");  // filled in the columns' order again
    EXPECT_EQ(list().Row(), 2);
    dragNameBehindColour();
    const TRect orange = list().CellRect(0, 4);
    click(list(), orange.Left + 4, orange.Top + 4);
    chosen("click", 3, "Orange");

    // Enter in the edit takes the row the list opened on.
    dd->ShowDropDown();
    dragNameBehindColour();
    keyDown(*dd, VK_RETURN);
    keyUp(*dd, VK_RETURN);
    chosen("Enter in the edit", 3, "Orange");

    dd->ShowDropDown();
    dragNameBehindColour();
    list().SortSettings().Column = 1;
    list().QSort();
    int row = 1;
    while (row < list().RowCount() && list().Cells(1, row) != "Mango") ++row;
    ASSERT_LT(row, 5);  // Mango, last of the items, moved up
    const TRect mango = list().CellRect(0, row);
    click(list(), mango.Left + 4, mango.Top + 4);
    chosen("after a sort", 4, "Mango");
}

TEST_F(GridDropDownTest, WithoutItemsTheGridItselfIsTheList) {
    GridDropDown::TExColGrid& g = fillTheGrid();
    QString full;
    int row = 0;
    EXPECT_TRUE(dd->LookupText("br", full, row));
    EXPECT_EQ(full, "Bravo");
    EXPECT_EQ(row, 3);
    EXPECT_FALSE(dd->LookupText("c", full, row));
    EXPECT_EQ(row, -1);
    dd->SetItemIndex(1);
    EXPECT_EQ(dd->EditText(), "Beta");
    dd->SetItemIndex(7);  // past the rows: ignored
    EXPECT_EQ(dd->ItemIndex(), 1);

    dd->SetText("Alpha");
    dd->ShowDropDown();
    EXPECT_EQ(g.Row(), 1);  // the row of the edit's text
    EXPECT_EQ(dd->Columns().Count(), 3);  // columns follow the grid's
    keyPress(g, VK_DOWN);
    keyPress(g, VK_DOWN);
    keyPress(g, VK_RETURN);
    EXPECT_EQ(dd->ItemIndex(), 2);
    EXPECT_EQ(dd->EditText(), "Bravo");
}

// Without items the lookup column goes where the user drags it: a chosen row writes its text
// there, and a narrow down looks there.
TEST_F(GridDropDownTest, WithoutItemsTheLookupColumnFollowsAColumnMove) {
    GridDropDown::TExColGrid& g = fillTheGrid();
    dd->ColumnMoving = true;
    dd->ShowDropDown();
    dragHeader(1, 0);
    ASSERT_EQ(g.Cells(0, 2), "Beta");
    const TRect beta = g.CellRect(0, 2);
    click(g, beta.Left + 4, beta.Top + 4);
    EXPECT_FALSE(dd->DroppedDown());
    EXPECT_EQ(dd->ItemIndex(), 1);
    EXPECT_EQ(dd->EditText(), "Beta");
    QString full;
    int row = 0;
    EXPECT_TRUE(dd->LookupText("br", full, row));
    EXPECT_EQ(full, "Bravo");
    EXPECT_EQ(row, 3);

    dd->LookupMethod = lmNarrowDown;
    dd->Perform(CM_ENTER);
    dd->ShowDropDown();
    typeInList('e');
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(dd->EditText(), "Beta");
    dd->HideDropDown(true);
}

TEST_F(GridDropDownTest, TakesTheStylesColours) {
    dd->SetComponentStyle(tsOffice2003Blue);
    EXPECT_EQ(dd->HeaderColor, 0xD68759);
    EXPECT_EQ(dd->HeaderFont().Color(), clWhite);
    EXPECT_EQ(dd->LineColor, 0x962D00);
    // The Office 2010 family changes nothing of the grid drop-down's own colours.
    dd->SetComponentStyle(tsOffice2010Blue);
    EXPECT_EQ(dd->HeaderColor, 0xD68759);
}

// The list has no border of its own, also after the pop-up's style gave it a look: the pop-up
// frames it.
TEST_F(GridDropDownTest, TheListHasNoBorder) {
    dd->SetComponentStyle(tsOffice2003Blue);
    dd->ShowDropDown();
    EXPECT_EQ(list().BorderStyle(), bsNone);
    dd->HideDropDown(true);
    dd->ShowDropDown();
    EXPECT_EQ(list().BorderStyle(), bsNone);
}

TEST_F(GridDropDownTest, ColumnsShareThePopUpsWidthInProportion) {
    for (TDropDownColumn& column : dd->Columns()) column.Width = 80;
    dd->Columns().Add().Width = 80;
    dd->DropDownAutoWidth = false;
    dd->SetDropDownWidth(300);
    dd->ShowDropDown();
    ASSERT_EQ(popup().Width(), 300);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list().ColWidths(i), 100) << i;
    // No grid lines between them: the last column starts where the first two end.
    EXPECT_EQ(list().CellRect(2, 1).Left, 200);
    list().SetGridLineWidth(2);
    EXPECT_EQ(list().StoredGridLineWidth(), 2);
    EXPECT_EQ(list().GridLineWidth(), 0);
}

// The cell editor of the grid hands its keys to KeyDown itself.
class KeyedGridDropDown : public TExGridDropDown {
public:
    using TExGridDropDown::TExGridDropDown;
    using TColumnListDropDown::KeyDown;
};

class GridDropDownKeys : public DescendantFixture<KeyedGridDropDown> {};

TEST_F(GridDropDownKeys, EnterWithReturnIsTabTakesTheItemAndMovesOnAsTab) {
    dd->Columns().Add().Header = "Name";
    for (const char* name : {"Apple", "Banana"}) dd->Items().Add({name});
    dd->EndUpdate();
    dd->ReturnIsTab = true;
    std::vector<uint16_t> keys;
    dd->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { keys.push_back(Key); };
    dd->SetTextDirect("banana");
    uint16_t key = VK_RETURN;
    dd->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(dd->ItemIndex(), 1);
    EXPECT_EQ(dd->EditText(), "Banana");
    // At once, before anything posted: keys typed after the Enter belong to the next control.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), VK_TAB), 1);
    keys.clear();
    processPosted();
    EXPECT_TRUE(keys.empty());
}

}  // namespace

namespace {

// A descendant that acts on list events itself, through the forwarders it overrides.
class WatchingGridDropDown : public TExGridDropDown {
public:
    using TExGridDropDown::TExGridDropDown;
    QStringList seen;

protected:
    void DoRowMoved(TObject* Sender, int FromIndex, int ToIndex) override {
        seen << QString("moved %1>%2").arg(FromIndex).arg(ToIndex);
        TExGridDropDown::DoRowMoved(Sender, FromIndex, ToIndex);
    }
    void DoGetDisplText(TObject* Sender, int ACol, int ARow, QString& Value) override {
        if (ARow > 0 && ACol == 1) Value = Value.toUpper();
        TExGridDropDown::DoGetDisplText(Sender, ACol, ARow, Value);
    }
};

class GridDropDownDescendant : public DescendantFixture<WatchingGridDropDown> {
protected:
    GridDropDownDescendant() {
        for (const char* header : {"Name", "Colour"}) dd->Columns().Add().Header = header;
        for (const char* name : {"Apple", "Banana", "Mango"}) dd->Items().Add({name, "colour"});
        dd->EndUpdate();
    }
};

// A descendant brings its own collection of rows, whose items carry a setting of their own.
class TTaggedItem : public TDropDownItem {
public:
    int Tag = 0;
    void Assign(const TDropDownItem& Source) override {
        TDropDownItem::Assign(Source);
        if (const auto* tagged = dynamic_cast<const TTaggedItem*>(&Source)) Tag = tagged->Tag;
    }
};

class TTaggedItems : public TDropDownItems {
public:
    using TDropDownItems::TDropDownItems;
    TDropDownItemClass GetItemClass() const override { return &MakeDropDownItem<TTaggedItem>; }
};

class TaggedGridDropDown : public TExGridDropDown {
public:
    using TExGridDropDown::TExGridDropDown;

protected:
    std::unique_ptr<TDropDownItems> CreateItems(TComponent* AOwner) override {
        return std::make_unique<TTaggedItems>(AOwner);
    }
};

class TaggedGridDropDownTest : public DescendantFixture<TaggedGridDropDown> {};

TEST_F(TaggedGridDropDownTest, ADescendantSuppliesItsOwnRowsAndTheirClass) {
    dd->Columns().Add().Header = "Name";
    for (const char* name : {"Apple", "Banana"}) dd->Items().Add({name});
    auto* banana = dynamic_cast<TTaggedItem*>(&dd->Items().Items(1));
    ASSERT_NE(banana, nullptr);
    banana->Tag = 7;
    EXPECT_EQ(dd->Items().GetOwner(), dd);
    dd->EndUpdate();

    TaggedGridDropDown copy(nullptr);
    copy.SetItems(dd->Items());
    const auto* copied = dynamic_cast<const TTaggedItem*>(&copy.Items().Items(1));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Tag, 7);
    EXPECT_EQ(copied->Text, QStringList{"Banana"});

    // The rows are the list's as always.
    dd->ShowDropDown();
    EXPECT_EQ(dd->Grid()->RowCount(), 3);
    EXPECT_EQ(dd->Grid()->Cells(0, 2), "Banana");
    dd->HideDropDown(true);
}

TEST_F(GridDropDownDescendant, OverriddenForwardersSeeTheListsEventsBeforeTheApplication) {
    QStringList events;
    dd->OnGridRowMoved = [&](TObject* Sender, int FromIndex, int ToIndex) {
        EXPECT_EQ(Sender, dd->Grid());
        events << QString("moved %1>%2").arg(FromIndex).arg(ToIndex);
    };
    dd->RowMoving = true;
    dd->ShowDropDown();
    dd->Grid()->MoveRow(1, 3);
    EXPECT_EQ(dd->seen, QStringList({"moved 1>3"}));
    EXPECT_EQ(events, QStringList({"moved 1>3"}));
    EXPECT_EQ(dd->Grid()->Cells(0, 3), "Apple");
    // The descendant's display text reaches the painted list.
    QString shown = dd->Grid()->Cells(1, 1);
    dd->Grid()->OnGetDisplText(dd->Grid(), 1, 1, shown);
    EXPECT_EQ(shown, "COLOUR");
    dd->HideDropDown(true);
}

TEST_F(GridDropDownDescendant, AColumnDraggedInTheListIsReported) {
    QStringList events;
    dd->OnGridColumnMoved = [&](TObject* Sender, int FromIndex, int ToIndex) {
        EXPECT_EQ(Sender, dd->Grid());
        events << QString("%1>%2").arg(FromIndex).arg(ToIndex);
    };
    dd->ColumnMoving = true;
    dd->ShowDropDown();
    TExStringGrid& list = *dd->Grid();
    const TRect from = list.CellRect(0, 0), to = list.CellRect(1, 0);
    const int y = (from.Top + from.Bottom) / 2;
    mouseMessage(list, WM_LBUTTONDOWN, (from.Left + from.Right) / 2, y, MK_LBUTTON);
    mouseMessage(list, WM_MOUSEMOVE, (to.Left + to.Right) / 2, y, MK_LBUTTON);
    mouseMessage(list, WM_LBUTTONUP, (to.Left + to.Right) / 2, y);
    EXPECT_EQ(events, QStringList{"0>1"});
    EXPECT_EQ(list.Cells(1, 1), "Apple");
    dd->HideDropDown(true);
}

}  // namespace
