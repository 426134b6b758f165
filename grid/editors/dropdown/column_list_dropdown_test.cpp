#include "grid/editors/dropdown/column_list_fixture.h"

#include <functional>

namespace {

// A start typed into the closed edit: the text it completes to, the item and the selection after
// the typed letters.
struct TypingCase {
    bool inCase;
    QString typed;
    QString text;
    int index;
    int selStart;
};

// Letters typed into the open list from a fresh lookup, in a list that takes no typing in its
// edit or in one that does: the item, the letters looked up and the edit's text after them.
struct ListTypingCase {
    bool asList;
    QString typed;
    int index;
    QString entry;
    QString text;
};

// What differs between the two kinds where they share a behaviour.
struct MultiColumnTyping : MultiColumnKind {
    static std::vector<TypingCase> cases() {
        return {
            {false, "ap", "Apple", 0, 2},   // Apple comes before apricot
            {false, "AP", "Apple", 0, 2},
            {false, "b", "Banana", 1, 1},
            {true, "ap", "apricot", 2, 2},  // in its case only apricot starts with "ap"
            {true, "Ap", "Apple", 0, 2},
            {false, "x", "x", -1, 1},       // nothing starts with it: the text as typed
            {false, "apx", "Apx", 0, 3},    // the last completion still names its item
        };
    }
    static void startTyping(DropDown& dd, bool inCase) {
        dd.MatchCase = inCase;
        dd.SetItemIndex(-1);
    }
    static std::vector<ListTypingCase> listTypingCases() {
        return {
            {true, "b", 1, "b", "Banana"},
            {true, "bx", 1, "", "Banana"},          // neither "bx" nor "x": the entry is dropped
            {true, "bxC", 3, "C", "Cherry 00"},
            {true, "bxCh", 3, "Ch", "Cherry 00"},
            {true, "bxChA", 0, "A", "Apple"},       // "ChA" leads nowhere: from "A" alone
            {true, "bxChAp", 0, "Ap", "Apple"},
            {true, "bxChApr", 2, "Apr", "apricot"}, // without case
            {true, "bxChApr\b", 2, "", "Ap"},      // Backspace takes the last letter back and ends the lookup
        };
    }
};

struct GridDropDownTyping : GridDropDownKind {
    static std::vector<TypingCase> cases() {
        return {
            {false, "ap", "Apple", 0, 2},
            {false, "AP", "Apple", 0, 2},
            {false, "man", "Mango", 4, 3},
            {true, "ap", "apricot", 2, 2},  // CaseSensitive and MatchCase
            {true, "Ap", "Apple", 0, 2},
            {false, "q", "q", -1, 1},       // no item: the text as typed
        };
    }
    static void startTyping(DropDown& dd, bool inCase) {
        dd.CaseSensitive = dd.MatchCase = inCase;
        dd.SetItemIndex(-1);
        dd.Perform(CM_ENTER);  // a fresh lookup
    }
    static std::vector<ListTypingCase> listTypingCases() {
        return {
            {false, "b", 1, "b", "Banana"},
            {false, "bx", 1, "", "Banana"},       // not found: the entry is dropped with the row kept
            {false, "M", 4, "M", "Mango"},
            {true, "b", 1, "b", "Banana"},
            {true, "bx", 1, "", "Banana"},        // neither "bx" nor "x"
            {true, "bo", 3, "o", "Orange"},       // "bo" leads nowhere: from "o" alone
            {true, "apr", 2, "apr", "apricot"},
        };
    }
};

template <typename Kind>
class ColumnListDropDown : public ColumnListFixture<Kind> {};

using Kinds = ::testing::Types<MultiColumnTyping, GridDropDownTyping>;
TYPED_TEST_SUITE(ColumnListDropDown, Kinds);

TYPED_TEST(ColumnListDropDown, TypingInTheEditCompletesFromTheLookupColumn) {
    auto& dd = *this->dd;
    for (const TypingCase& c : TypeParam::cases()) {
        TypeParam::startTyping(dd, c.inCase);
        this->type(c.typed);
        const std::string label = c.typed.toStdString() + (c.inCase ? " in case" : "");
        EXPECT_EQ(dd.EditText(), c.text) << label;
        EXPECT_EQ(dd.ItemIndex(), c.index) << label;
        EXPECT_EQ(dd.SelStart(), c.selStart) << label;
        EXPECT_EQ(dd.SelLength(), c.text.size() - c.selStart) << label;
    }
    EXPECT_TRUE(this->selects.empty());
}

TYPED_TEST(ColumnListDropDown, TypingInTheOpenListGoesToTheFirstRowStartingWithTheLetters) {
    auto& dd = *this->dd;
    auto& list = this->list();
    for (int i = 0; i < 20; ++i) dd.Items().Add({QString("Cherry %1").arg(i, 2, 10, QChar('0')), "red"});
    for (const ListTypingCase& c : TypeParam::listTypingCases()) {
        TypeParam::startListTyping(dd, c.asList);
        dd.ShowDropDown();
        for (QChar ch : c.typed) this->typeInList(ch);
        const std::string label = c.typed.toStdString() + (c.asList ? " in a list" : "");
        EXPECT_EQ(dd.ItemIndex(), c.index) << label;
        EXPECT_EQ(dd.LookupEntry(), c.entry) << label;
        EXPECT_EQ(dd.EditText(), c.text) << label;
        if (!c.typed.endsWith('\b')) {
            EXPECT_EQ(list.Row(), c.index + 1) << label;
        }
        dd.HideDropDown(false);
    }
    // A row far down is scrolled into view; the edit selects what follows the typed letters.
    TypeParam::startListTyping(dd, false);
    dd.ShowDropDown();
    for (QChar ch : QString("Cherry 19")) this->typeInList(ch);
    const int far = static_cast<int>(TypeParam::items().size()) + 19;
    EXPECT_EQ(dd.ItemIndex(), far);
    EXPECT_EQ(list.Row(), far + 1);
    EXPECT_LE(list.TopRow(), far + 1);
    EXPECT_GE(list.TopRow() + list.VisibleRowCount(), far + 2);
    EXPECT_EQ(dd.SelStart(), 9);
    EXPECT_EQ(dd.SelLength(), 0);
    dd.HideDropDown(false);
    TypeParam::startListTyping(dd, false);
    dd.ShowDropDown();
    this->typeInList('a');
    EXPECT_EQ(dd.SelStart(), 1);
    EXPECT_EQ(dd.SelLength(), 4);
}

TYPED_TEST(ColumnListDropDown, EnterClickAndEscapeInTheList) {
    auto& dd = *this->dd;
    auto& list = this->list();
    // The list closed on the item with its text, and the items chosen so far.
    const auto closedOn = [&](const char* how, int index, const QString& text, const std::vector<int>& chosen) {
        EXPECT_FALSE(dd.DroppedDown()) << how;
        EXPECT_EQ(dd.ItemIndex(), index) << how;
        EXPECT_EQ(dd.EditText(), text) << how;
        EXPECT_EQ(this->selects, chosen) << how;
    };
    dd.SetItemIndex(0);
    dd.ShowDropDown();
    ASSERT_TRUE(dd.DroppedDown());
    EXPECT_EQ(list.Row(), 1);
    // Enter at once keeps the row the list opened on.
    keyPress(list, VK_RETURN);
    closedOn("Enter at once", 0, "Apple", {0});

    // Down moves through the list and writes each row's text; Escape puts the opening back.
    dd.ShowDropDown();
    keyPress(list, VK_DOWN);
    keyPress(list, VK_DOWN);
    EXPECT_EQ(dd.ItemIndex(), 2);
    EXPECT_EQ(dd.EditText(), "apricot");
    keyPress(list, VK_ESCAPE);
    closedOn("Escape", 0, "Apple", {0});

    dd.ShowDropDown();
    keyPress(list, VK_DOWN);
    keyPress(list, VK_RETURN);
    closedOn("Down and Enter", 1, "Banana", {0, 1});

    // The release of the left button over a data row takes it.
    dd.ShowDropDown();
    EXPECT_EQ(list.Row(), 2);
    const TRect r = list.CellRect(1, 3);
    click(list, r.Left + 4, r.Top + 4);
    closedOn("click", 2, "apricot", {0, 1, 2});

    // The release of the right button over a data row closes the multi-column list on its
    // current row; the grid's list stays open.
    dd.ShowDropDown();
    const TRect r1 = list.CellRect(0, 1);
    mouseMessage(list, WM_RBUTTONDOWN, r1.Left + 5, r1.Top + 5, MK_RBUTTON);
    mouseMessage(list, WM_RBUTTONUP, r1.Left + 5, r1.Top + 5);
    std::vector<int> chosen{0, 1, 2};
    if (TypeParam::rightReleaseChooses) {
        chosen.push_back(2);
        EXPECT_FALSE(dd.DroppedDown());
    } else {
        EXPECT_TRUE(dd.DroppedDown());
        keyPress(list, VK_ESCAPE);
    }
    EXPECT_EQ(dd.ItemIndex(), 2);
    EXPECT_EQ(this->selects, chosen);

    // The wheel moves the list's row, either way, without choosing it; Enter takes it.
    const TPoint screen = list.ClientToScreen({r1.Left + 5, r1.Top + 5});
    const auto wheel = [&](int delta) {
        DeliverMessage(list, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16,
                       MakeLParam(screen.X, screen.Y));
    };
    const int step = TypeParam::wheelRows;
    dd.SetItemIndex(0);
    dd.ShowDropDown();
    wheel(-120);
    EXPECT_EQ(list.Row(), 1 + step);
    EXPECT_EQ(dd.ItemIndex(), 0);
    EXPECT_EQ(dd.EditText(), "Apple");
    keyPress(list, VK_RETURN);
    chosen.push_back(step);
    closedOn("wheel down and Enter", step, TypeParam::items()[step][0], chosen);
    dd.ShowDropDown();
    wheel(120);
    EXPECT_EQ(list.Row(), 1);
    EXPECT_EQ(dd.ItemIndex(), step);
    keyPress(list, VK_RETURN);
    chosen.push_back(0);
    closedOn("wheel up and Enter", 0, "Apple", chosen);

    // A click on the header chooses nothing.
    dd.ShowDropDown();
    click(list, 5, 5);
    EXPECT_TRUE(dd.DroppedDown());
    dd.HideDropDown(true);
    EXPECT_EQ(dd.ItemIndex(), 0);
}

// Keys around a value between a prefix and a suffix, from an item's value or from one that no
// item holds: the completion, Enter, Escape and the lookup work on the value, and the prefix and
// suffix stay around it.
struct AffixCase {
    const char* name;
    int item;           // the item chosen first, or -1 for the value
    const char* value;  // with the caret after it
    // Keys in the edit; ">" opens the list, whose keys then are "v" for Down, Enter, Escape and letters.
    const char* keys;
    const char* text;
    int index;
    int selStart = -1;  // in the value; -1: not looked at
    int selLength = 0;
};

TYPED_TEST(ColumnListDropDown, KeysWorkOnTheValueBetweenPrefixAndSuffix) {
    auto& dd = *this->dd;
    auto& list = this->list();
    const AffixCase cases[] = {
        {"typed letters complete", -1, "", "appl", "Apple", 0, 4, 1},
        {"a letter after an item's value", 0, "", "s", "Apples", 0, 6, 0},
        {"a letter after a value no item holds", -1, "Pear", "s", "Pears", -1, 5, 0},
        {"Backspace", 0, "", "\b", "Appl", 0, 4, 0},
        {"Backspace in a value no item holds", -1, "Pear", "\b", "Pea", -1, 3, 0},
        {"Enter takes the item", -1, "banana", "\r", "Banana", 1},
        {"Enter on a value no item holds", -1, "Pear", "\r", "Pear", -1},
        {"Escape keeps the item", 0, "", "\x1b", "Apple", 0},
        {"Escape keeps a value no item holds", -1, "Pear", "\x1b", "Pear", -1},
        {"Escape in the list", 0, "", ">v\x1b", "Apple", 0},
        {"Escape in the list from a value no item holds", -1, "Pear", ">v\x1b", "Pear", -1},
        {"a letter in the list", -1, "Pear", ">b", "Banana", 1, 1, 5},
        {"Enter in the list", 0, "", ">b\r", "Banana", 1},
        {"Backspace in the list", 0, "", ">ba\b", "b", 1, 1, 0},
    };
    const std::pair<const char*, const char*> affixes[] = {{"[", " kg]"}, {"[", ""}, {"", " kg]"}, {"", ""}};
    for (const auto& [prefix, suffix] : affixes) {
        dd.Prefix = prefix;
        dd.Suffix = suffix;
        for (const AffixCase& c : cases) {
            // A fresh lookup: Home clears the letters typed so far.
            keyPress(dd, VK_HOME);
            dd.Perform(CM_ENTER);
            dd.SetItemIndex(c.item);
            if (c.item < 0) dd.SetText(c.value);
            dd.SetSelStart(static_cast<int>(QString(prefix).size() + dd.Text().size()));
            for (QChar k : QString(c.keys)) {
                if (k == QChar('>')) dd.ShowDropDown();
                else if (!dd.DroppedDown()) this->type(k);
                else if (k == QChar('v')) keyPress(list, VK_DOWN);
                else if (k == QChar('\r')) keyPress(list, VK_RETURN);
                else if (k == QChar(27)) keyPress(list, VK_ESCAPE);
                else this->typeInList(k);
            }
            const std::string label = std::string(c.name) + " in " + prefix + "..." + suffix;
            EXPECT_EQ(dd.Text(), c.text) << label;
            EXPECT_EQ(dd.EditText(), prefix + QString(c.text) + suffix) << label;
            EXPECT_EQ(dd.ItemIndex(), c.index) << label;
            if (c.selStart >= 0) {
                EXPECT_EQ(dd.SelStart(), QString(prefix).size() + c.selStart) << label;
                EXPECT_EQ(dd.SelLength(), c.selLength) << label;
            }
            if (dd.DroppedDown()) dd.HideDropDown(false);
        }
    }
}

// The list opened on a value and closed without a row chosen writes nothing back, however it
// closes: a value no item holds stays, and so does one typed after an item's value.
TYPED_TEST(ColumnListDropDown, AListOpenedAndLeftWritesNothingBack) {
    auto& dd = *this->dd;
    auto& list = this->list();
    dd.Prefix = "[";
    dd.Suffix = " kg]";
    const auto closings = {
        std::pair<const char*, std::function<void()>>{"Escape", [&] { keyPress(list, VK_ESCAPE); }},
        {"Alt+Down", [&] { keyPress(list, VK_DOWN, ssAlt); }},
        {"a key, then a press elsewhere", [&] {
             keyPress(list, VK_SHIFT);
             dd.HideDropDown(false);
         }},
    };
    for (const auto& [how, close] : closings) {
        for (const int item : {-1, 0}) {
            dd.SetItemIndex(item);
            if (item < 0) dd.SetText("Pear");
            else {
                dd.SetSelStart(6);  // after "[Apple"
                this->type("s");  // no item's value
            }
            const QString value = item < 0 ? "[Pear kg]" : "[Apples kg]";
            ASSERT_EQ(dd.EditText(), value) << how;
            dd.ShowDropDown();
            EXPECT_EQ(dd.EditText(), value) << how << " opened";
            close();
            EXPECT_FALSE(dd.DroppedDown()) << how;
            EXPECT_EQ(dd.EditText(), value) << how;
            EXPECT_EQ(dd.ItemIndex(), item) << how;
        }
    }
}

// The pop-up asked for 200 pixels shrinks to whole rows below the list's header.
TYPED_TEST(ColumnListDropDown, ThePopUpTakesWholeRows) {
    auto& dd = *this->dd;
    dd.DropDownHeader().SetVisible(false);
    dd.DropDownFooter().SetVisible(false);
    dd.ShowDropDown();
    EXPECT_EQ(this->popup().Height(), TypeParam::fittedPopupHeight);
    EXPECT_EQ(this->list().RowHeights(0), 25);
    EXPECT_EQ(this->list().RowHeights(1), 22);
}

// Lists without items or columns open, take keys, paint and close.
TYPED_TEST(ColumnListDropDown, EmptyListsOpenAndClose) {
    auto& dd = *this->dd;
    auto& list = this->list();
    dd.Items().clear();
    dd.ShowDropDown();
    EXPECT_TRUE(dd.DroppedDown());
    QChar ch = 'a';
    list.OnKeyPress(&list, ch);
    keyPress(list, VK_DOWN);
    keyPress(list, VK_RETURN);
    EXPECT_FALSE(dd.DroppedDown());
    EXPECT_EQ(dd.ItemIndex(), -1);
    dd.Columns().clear();
    dd.ShowDropDown();
    (void)renderToImage(list);
    keyPress(list, VK_ESCAPE);
    EXPECT_FALSE(dd.DroppedDown());
    keyPress(dd, VK_DOWN);
    EXPECT_EQ(dd.ItemIndex(), -1);
}

}  // namespace
