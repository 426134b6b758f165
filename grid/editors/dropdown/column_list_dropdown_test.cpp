#include "grid/editors/dropdown/column_list_fixture.h"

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
