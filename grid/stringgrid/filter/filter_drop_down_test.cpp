#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/filter/filter_test_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/testkit.h"

namespace {

// The tag column's drop-down values: (All) brown green "green fruit" orange purple red
// "red fruit" yellow.
class FilterDropDown : public FruitGridFixture {
protected:
    void SetUp() override {
        FruitGridFixture::SetUp();
        grid->SetFilterDropDownAuto(true);
        grid->OnFilterDone = [this](TObject*) { ++done; };
    }
    void open(int column) {
        grid->SetFilterColumn(column);
        grid->GetFilterValues(column);
    }
    // The list as a press on the button shows it.
    void show(int column) {
        open(column);
        grid->Private().openFilterDropDown(column, column);
    }
    void pick(int column, int itemIndex) {
        open(column);
        grid->FilterDropDownSelect(&grid->FilterDropList(), itemIndex);
    }
    // The check list open on "one" and "two", its toggles noted.
    TDropCheckList& openCheckList(std::vector<int>& toggles) {
        TDropCheckList& checks = grid->FilterCheckList();
        checks.OnSelect = [&toggles](TObject*, int ItemIndex) { toggles.push_back(ItemIndex); };
        checks.SetItems({"one", "two"});
        checks.SetBounds(0, 0, 100, 60);
        checks.Show();
        return checks;
    }
    // A value of the column ticked in its check list, its condition one no row passes.
    void tickNoRowPasses(int column) {
        grid->OnFilterCheck = [](TObject*, int, int, QString, QString& Condition, TCheckListBox*) { Condition = "none"; };
        open(column);
        TDropCheckList& list = grid->FilterCheckList();
        list.SetItems(grid->FilterList().ToStringList());
        list.SetChecked(2, true);
        grid->FilterCheckListSelect(&list, -1);
    }
    int done = 0;
};

TEST_F(FilterDropDown, TheColumnsValuesAreOfferedWithClearFirst) {
    open(3);
    EXPECT_EQ(grid->FilterList().Count(), 9);
    EXPECT_EQ(grid->FilterList().Strings(0), "(All)");
    EXPECT_EQ(grid->FilterList().Strings(3), "green fruit=\"green fruit\"");
}

TEST_F(FilterDropDown, APickedValueBecomesTheColumnsConditionAndFilters) {
    QStringList selected;
    grid->OnFilterSelect = [&](TObject*, int Column, int ItemIndex, QString Name, QString& Condition) {
        selected << QStringLiteral("%1 %2 %3 %4").arg(Column).arg(ItemIndex).arg(Name, Condition);
    };
    pick(3, 2);
    EXPECT_EQ(shown(), "8");
    EXPECT_EQ(grid->Filter().Count(), 1);
    EXPECT_EQ(grid->FilterColumn(), -1);
    EXPECT_EQ(grid->Row(), grid->FixedRows());
    EXPECT_EQ(done, 1);

    // A value with a blank is matched whole; a second column adds its own condition.
    pick(3, 3);
    EXPECT_EQ(shown(), "7");
    EXPECT_EQ(grid->Private().FFilterLevel, 1);
    pick(1, 0);  // (All) of a column without a condition changes nothing
    EXPECT_EQ(shown(), "7");
    pick(3, 0);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(grid->Filter().Count(), 0);
    EXPECT_EQ(selected, (QStringList{"3 2 green green", "3 3 green fruit \"green fruit\"", "1 0 (All) ", "3 0 (All) "}));

    // The event may change the condition.
    grid->OnFilterSelect = [](TObject*, int, int, QString, QString& Condition) { Condition = "red*"; };
    pick(3, 8);
    EXPECT_EQ(shown(), "1 3");
}

// A picked or ticked value that a condition reads as itself keeps its entry's condition, so the
// filter reads the same when its items are copied (which leaves the method behind) or when a
// program rewrites the column's condition.
TEST_F(FilterDropDown, APickedPlainValueKeepsItsEntrysCondition) {
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "ticked" : "picked");
        grid->FilterDropDownCheck = check;
        grid->Private().openFilterDropDown(3, 3);
        if (check) {
            grid->FilterCheckList().SetChecked(3, true);
            grid->FilterCheckListSelect(&grid->FilterCheckList(), -1);
        } else {
            grid->FilterDropDownSelect(&grid->FilterDropList(), 3);
        }
        EXPECT_EQ(shown(), "7");
        ASSERT_EQ(grid->Filter().Count(), 1);
        EXPECT_EQ(grid->Filter().Items(0)->Condition, "\"green fruit\"");

        TFilterData copy;
        copy.Assign(*grid->Filter().Items(0));
        grid->SetFilterActive(false);
        grid->Filter().Clear();
        grid->Filter().Add()->Assign(copy);
        grid->SetFilterActive(true);
        EXPECT_EQ(shown(), "7");
        if (check) {
            grid->Private().openFilterDropDown(3, 3);
            EXPECT_TRUE(grid->FilterCheckList().Checked(3));
        }
        grid->SetFilterActive(false);
        grid->Filter().Clear();
    }

    grid->FilterDropDownCheck = false;
    pick(3, 6);
    EXPECT_EQ(shown(), "3");
    grid->SetFilterActive(false);
    grid->Filter().GetColFilter(3)->Condition = "red*";
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "1 3");
}

TEST_F(FilterDropDown, OutOfRangePicksChangeNothing) {
    pick(3, 99);
    pick(3, -1);
    grid->SetFilterColumn(40);
    grid->FilterDropDownSelect(nullptr, 1);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(grid->Filter().Count(), 0);
    EXPECT_EQ(grid->FilterColumn(), -1);
    EXPECT_EQ(done, 0);
}

TEST_F(FilterDropDown, WithoutAutoUpdateOnlyTheConditionIsStored) {
    grid->AutoFilterUpdate = false;
    pick(3, 6);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    ASSERT_EQ(grid->Filter().Count(), 1);
    EXPECT_EQ(grid->Filter().Items(0)->Condition, "red");
    EXPECT_EQ(done, 0);
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "3");
}

TEST_F(FilterDropDown, CheckedValuesAreOredAndReplaceEveryCondition) {
    condition(1, "fig");
    TDropCheckList& list = grid->FilterCheckList();
    QStringList checked;
    grid->OnFilterCheck = [&](TObject*, int Column, int ItemIndex, QString Name, QString& Condition, TCheckListBox* CheckList) {
        checked << QStringLiteral("%1 %2 %3").arg(Column).arg(ItemIndex).arg(Name);
        EXPECT_EQ(CheckList, &list);
    };
    open(3);
    QStringList names;
    for (int i = 0; i < grid->FilterList().Count(); ++i) names << grid->FilterList().Strings(i).section('=', 0, 0);
    list.SetItems(names);
    list.SetChecked(2, true);
    list.SetChecked(6, true);
    grid->FilterCheckListSelect(&list, -1);
    EXPECT_EQ(shown(), "3 8");
    ASSERT_EQ(grid->Filter().Count(), 2);
    EXPECT_EQ(grid->Filter().Items(0)->Operation, foNONE);
    EXPECT_EQ(grid->Filter().Items(1)->Operation, foOR);
    EXPECT_EQ(checked, (QStringList{"3 2 green", "3 6 red"}));
    EXPECT_EQ(grid->FilterColumn(), 3);  // the check list stays open

    // The clear entry checked adds an empty condition, which every row passes.
    list.SetChecked(0, true);
    grid->FilterCheckListSelect(&list, -1);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(grid->Filter().Count(), 3);
}

// Checked values replace the conditions even while the filter stays on without being applied
// again: the button of the column that lost its condition and of the one that gained one show
// it, where they are shown beside a hidden column.
TEST_F(FilterDropDown, CheckedValuesRepaintTheButtonsOfColumnsWhoseConditionsChanged) {
    grid->SetBounds(0, 0, 600, 400);
    grid->HideColumn(2);
    condition(1, "fig");
    grid->SetFilterActive(true);
    grid->AutoFilterUpdate = false;
    TDropCheckList& list = grid->FilterCheckList();
    open(3);
    QStringList names;
    for (int i = 0; i < grid->FilterList().Count(); ++i) names << grid->FilterList().Strings(i).section('=', 0, 0);
    list.SetItems(names);
    list.SetChecked(2, true);
    TInvalidationRecorder repaints;
    grid->FilterCheckListSelect(&list, -1);
    ASSERT_FALSE(grid->Filter().HasFilter(1));
    ASSERT_TRUE(grid->Filter().HasFilter(3));
    for (const int shownCol : {1, 2}) {
        const TRect button = grid->CellRect(shownCol, 0);
        EXPECT_TRUE(repaints.Covers({button.Right - 9, button.Top + 8})) << shownCol;
    }
}

// The lists on their own: how a pick or a toggle reaches the handler.
TEST_F(FilterDropDown, ListsReportPicksAndTogglesAndCloseOnCancel) {
    TDropList& drop = grid->FilterDropList();
    std::vector<int> picks;
    drop.OnSelect = [&](TObject*, int ItemIndex) { picks.push_back(ItemIndex); };
    drop.SetItems({"one", "two", "three"});
    drop.SetBounds(0, 0, 100, 60);
    drop.Show();
    click(drop, 30, drop.ItemHeight() + 2);
    EXPECT_EQ(picks, (std::vector<int>{1}));
    EXPECT_FALSE(drop.Visible());
    drop.Show();
    drop.SetItemIndex(2);
    typeChar(drop, QChar(13));
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(drop.Visible());

    std::vector<int> toggles;
    TDropCheckList& checks = openCheckList(toggles);
    click(checks, 5, checks.ItemHeight() + 2);  // on the box of "two"
    click(checks, 60, 2);                       // on the text of "one": no toggle
    EXPECT_EQ(toggles, (std::vector<int>{-1}));
    EXPECT_TRUE(checks.Checked(1));
    EXPECT_FALSE(checks.Checked(0));
    EXPECT_TRUE(checks.Visible());

    grid->SetFilterColumn(3);
    checks.CancelMode({50, 30});  // inside: stays open
    EXPECT_TRUE(checks.Visible());
    checks.CancelMode({50, 90});
    EXPECT_FALSE(checks.Visible());
    EXPECT_EQ(grid->FilterColumn(), -1);
}

// The keys pick and toggle as the mouse does, and items below the list's height are reached by
// the keys and the wheel: a press then acts on the item drawn under it.
TEST_F(FilterDropDown, KeysPickAndToggleAndScrolledItemsAreHitWhereDrawn) {
    TDropList& drop = grid->FilterDropList();
    std::vector<int> picks;
    drop.OnSelect = [&](TObject*, int ItemIndex) { picks.push_back(ItemIndex); };
    drop.SetItems({"(All)", "a", "b", "c", "d", "e", "f"});
    drop.SetItemIndex(0);
    drop.SetBounds(0, 0, 100, 4 * drop.ItemHeight() + 2);
    drop.Show();
    keyPress(drop, VK_DOWN);
    keyPress(drop, VK_DOWN);
    typeChar(drop, QChar(13));
    EXPECT_EQ(picks, (std::vector<int>{2}));
    EXPECT_FALSE(drop.Visible());
    EXPECT_NE(drop.Perform(WM_GETDLGCODE, VK_RETURN) & DLGC_WANTALLKEYS, 0) << "Enter is the list's";

    drop.Show();
    keyPress(drop, VK_END);
    EXPECT_EQ(drop.TopIndex(), 3) << "the last item scrolled into view";
    drop.SetTopIndex(0);
    mouseMessage(drop, WM_MOUSEWHEEL, 20, 20, uintptr_t(static_cast<uint16_t>(-120)) << 16);
    EXPECT_EQ(drop.TopIndex(), 3) << "a notch down scrolls three items";
    click(drop, 20, drop.ItemHeight() + 2);
    EXPECT_EQ(picks, (std::vector<int>{2, 4}));
    const TRect drawn = drop.ItemRect(4);
    EXPECT_EQ(drawn.Top, 1 + drop.ItemHeight());

    std::vector<int> toggles;
    TDropCheckList& checks = openCheckList(toggles);
    keyPress(checks, VK_DOWN);  // the first item
    keyPress(checks, VK_DOWN);
    typeChar(checks, ' ');
    EXPECT_TRUE(checks.Checked(1));
    EXPECT_EQ(toggles, (std::vector<int>{-1}));
    // The box is drawn left of the text, and the text's highlight leaves it out.
    const QImage picture = renderToImage(checks);
    const TRect item = checks.ItemRect(1);
    EXPECT_EQ(picture.pixelColor(item.Left + 6, item.Top + 9), QColor(Qt::black)) << "the check mark";
    EXPECT_NE(picture.pixelColor(item.Left + 1, item.Top + 1), picture.pixelColor(item.Left + 20, item.Top + 1))
        << "the box stands beside the highlighted text";
}

// Glyphs taken over from other settings repaint the grid's filter buttons.
TEST_F(FilterDropDown, GlyphsTakenOverFromOtherSettingsRepaintTheGrid) {
    TFilterDropDown source;
    TBitmap glyph(8, 8);
    source.SetGlyph(glyph);
    TInvalidationRecorder recorder;
    grid->FilterDropDown().Assign(source);
    EXPECT_EQ(grid->FilterDropDown().Glyph().Width(), 8);
    EXPECT_FALSE(recorder.Rects.empty());
}

// An open list closes when another control takes the mouse or the focus while the pointer is
// not over the list; the grid then has no open drop-down.
TEST_F(FilterDropDown, AnOpenListClosesWhenAnotherControlTakesTheMouseOrTheFocus) {
    form->SetBounds(300, 300, 800, 600);
    auto* other = new TWinControl(form);
    other->SetParent(form);
    other->SetBounds(700, 500, 50, 50);
    TListBox* lists[] = {&grid->FilterDropList(), &grid->FilterCheckList()};
    for (TListBox* list : lists) {
        for (const bool byMouse : {true, false}) {
            SCOPED_TRACE(testing::Message() << (list == lists[0] ? "drop list" : "check list")
                                            << (byMouse ? ", a press" : ", the focus"));
            grid->SetFilterColumn(3);
            list->SetBounds(10, 30, 100, 60);
            list->Show();
            list->SetFocus();
            if (byMouse) {
                mouseMessage(*other, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
                mouseMessage(*other, WM_LBUTTONUP, 5, 5);
            } else {
                other->SetFocus();
            }
            EXPECT_FALSE(list->Visible());
            EXPECT_EQ(grid->FilterColumn(), -1);
        }
    }
}


// A merged header's button stands at the right of the range: a value picked from the list it
// opens, or (All), repaints it, with a column hidden before the range, at its start or inside it.
TEST_F(FilterDropDown, PickRepaintsTheButtonOfAMergedHeader) {
    for (const int hidden : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(hidden);
        delete grid;
        grid = new TTestStringGrid(form);
        grid->SetParent(form);
        fill(*grid);
        grid->SetFilterDropDownAuto(true);
        grid->SetBounds(0, 0, 600, 400);
        grid->AutoFilterUpdate = false;
        grid->SetFixedCols(0);
        grid->MergeCells(1, 0, 3, 1);
        if (hidden >= 0) grid->HideColumn(hidden);
        grid->HandleNeeded();
        const TRect button = grid->CellRect(grid->RealToDisplCol(2), 0);
        for (const int item : {2, 0}) {
            click(*grid, button.Right - 8, button.Top + 8);
            ASSERT_TRUE(grid->FilterDropList().Visible());
            TInvalidationRecorder repaints;
            grid->FilterDropDownSelect(&grid->FilterDropList(), item);
            EXPECT_EQ(grid->Filter().Count(), item ? 1 : 0);
            EXPECT_TRUE(repaints.Covers({button.Right - 9, button.Top + 8})) << item;
        }
    }
}

// A value holding a character that conditions read (an equals sign, a separator, a wildcard, a
// comparison, a negation, a quote, the clear entry's text) is offered under its own name, and
// its pick or tick keeps the row holding it and no other: not the decoy a condition would take.
TEST_F(FilterDropDown, AValueHoldingAConditionCharacterPicksItsOwnRow) {
    const struct {
        const char* value;
        const char* decoy;
    } cases[] = {{"x=1", "x"},   {"x = 1", "x "}, {"a&b", "a"},    {"a|b", "b"},   {"a;b", "a"},
                 {"(a)b", "a"},  {"5*", "55"},    {"5?", "56"},    {"<5", "3"},    {">5", "7"},
                 {"!5", "6"},    {"\"q\"", "q"}, {"say \"hi\"", "say hi"}, {"(All)", "x"}};
    for (const bool check : {false, true}) {
        grid->FilterDropDownCheck = check;
        TListBox& list = check ? static_cast<TListBox&>(grid->FilterCheckList()) : grid->FilterDropList();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.value << (check ? " ticked" : " picked"));
            grid->SetCells(3, 2, c.value);
            grid->SetCells(3, 4, c.decoy);
            show(3);
            const int at = int(list.Items().lastIndexOf(c.value));  // after the clear entry
            EXPECT_GT(at, 0) << list.Items().join('/').toStdString();
            if (at <= 0) continue;
            if (check) {
                grid->FilterCheckList().SetChecked(at, true);
                grid->FilterCheckListSelect(&list, -1);
            } else {
                grid->FilterDropDownSelect(&list, at);
            }
            EXPECT_EQ(shown(), "2");
            if (check) {
                // Opened again, the list shows the value ticked.
                show(3);
                EXPECT_TRUE(grid->FilterCheckList().Checked(at));
                grid->Filter().Clear();
                grid->SetFilterActive(false);
            } else {
                pick(3, 0);
            }
            ASSERT_EQ(shown(), "1 2 3 4 5 6 7 8");
        }
    }

    // A condition the handler writes in place of the value is read as a condition.
    grid->FilterDropDownCheck = false;
    grid->SetCells(3, 2, "5*");
    grid->SetCells(3, 4, "55");
    pick(3, 1);
    EXPECT_EQ(shown(), "2");
    grid->OnFilterSelect = [](TObject*, int, int, QString, QString& Condition) { Condition = "5**"; };
    pick(3, 1);
    EXPECT_EQ(shown(), "2 4");
}


// Spellings that differ only in case are values of their own: each is offered, and its pick or
// tick keeps its own rows while the column's condition is case-sensitive, both spellings when not,
// also where the value is held literally.
TEST_F(FilterDropDown, SpellingsDifferingInCaseAreOfferedAndPickedApart) {
    // Row 3 holds "red".
    for (const auto& [row, text] : {std::pair{2, "RED"}, {4, "A*B"}, {5, "a*b"}, {6, "AxB"}}) grid->SetCells(3, row, text);
    show(3);
    EXPECT_EQ(grid->FilterDropList().Items().join('/'), "(All)/A*B/a*b/AxB/green/green fruit/RED/red/red fruit");
    const struct {
        const char* value;
        bool caseSensitive;
        const char* shown;
    } cases[] = {{"RED", true, "2"}, {"red", true, "3"}, {"RED", false, "2 3"},
                 {"a*b", true, "5"}, {"A*B", true, "4"}, {"A*B", false, "4 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.caseSensitive ? " case-sensitive" : " ignoring case"));
        grid->Filter().GetColFilter(3)->CaseSensitive = c.caseSensitive;
        pick(3, int(grid->FilterDropList().Items().indexOf(c.value)));
        EXPECT_EQ(shown(), c.shown);
        pick(3, 0);
    }

    grid->FilterDropDownCheck = true;
    show(3);
    TDropCheckList& checks = grid->FilterCheckList();
    checks.SetChecked(int(checks.Items().indexOf("RED")), true);
    grid->FilterCheckListSelect(&checks, -1);
    EXPECT_EQ(shown(), "2");
    show(3);
    EXPECT_TRUE(checks.Checked(int(checks.Items().indexOf("RED"))));
    EXPECT_FALSE(checks.Checked(int(checks.Items().indexOf("red"))));
}

// The filter takes a column's prefix and suffix off a row's text before matching: a value picked
// from the list, which shows the texts whole, keeps the rows showing it.
TEST_F(FilterDropDown, APickKeepsItsRowsWhenTheConditionTakesOffAPrefixOrSuffix) {
    const struct {
        const char* prefix;
        const char* suffix;
        QStringList cells;  // rows 1 .. 4; the pick is the first, the rest must go
        const char* shown;
    } cases[] = {{"$", "", {"$80", "$800", "80$", "x"}, "1"},
                 {"", " EUR", {"5 EUR", "50 EUR", "5", "5 EURO"}, "1 3"},
                 {"$", " EUR", {"$1 2 EUR", "$1 2", "1 2 EUR", "$12 EUR"}, "1 2 3"},
                 {"#", "", {"#5*", "#55", "5*", "#5"}, "1 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells[0].toStdString());
        for (int r = 1; r <= 8; ++r) grid->SetCells(2, r, r <= 4 ? c.cells[r - 1] : "other");
        TFilterData& item = *grid->Filter().GetColFilter(2);
        item.Prefix = c.prefix;
        item.Suffix = c.suffix;
        show(2);
        pick(2, int(grid->FilterDropList().Items().indexOf(c.cells[0])));
        EXPECT_EQ(shown(), c.shown);
        pick(2, 0);
        ASSERT_EQ(shown(), "1 2 3 4 5 6 7 8");
    }
}


// A value that is blank, or nothing but the column's prefix, is offered like any other: picked or
// ticked it keeps the rows that are blank once the prefix is off, not every row. Spellings of
// other scripts differing in case stand side by side, after the blank.
TEST_F(FilterDropDown, ABlankValueKeepsTheBlankRows) {
    const QStringList cells{"", "Ωmega", "$", "ωmega", "", "x", "$x", "Äpfel"};
    for (int r = 1; r <= 8; ++r) grid->SetCells(2, r, cells[r - 1]);
    show(2);
    EXPECT_EQ(grid->FilterDropList().Items().join('/'), "(All)//$/$x/x/Äpfel/Ωmega/ωmega");
    const struct {
        const char* value;
        const char* prefix;
        bool check;
        const char* shown;
    } cases[] = {{"", "", false, "1 5"}, {"$", "", false, "3"}, {"$", "$", false, "1 3 5"}, {"", "", true, "1 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.value << "\" prefix \"" << c.prefix << (c.check ? "\" ticked" : "\" picked"));
        grid->FilterDropDownCheck = c.check;
        grid->Filter().GetColFilter(2)->Prefix = c.prefix;
        show(2);
        const int at = int(grid->FilterList().IndexOf(TFilterListValue::EntryOf(c.value)));
        if (c.check) {
            grid->FilterCheckList().SetChecked(at, true);
            grid->FilterCheckListSelect(&grid->FilterCheckList(), -1);
            show(2);
            EXPECT_TRUE(grid->FilterCheckList().Checked(at));
        } else {
            pick(2, at);
        }
        EXPECT_EQ(shown(), QString(c.shown));
        grid->FilterDropDownCheck = false;
        pick(2, 0);
        ASSERT_EQ(shown(), "1 2 3 4 5 6 7 8");
    }
}

}  // namespace

// Ticks no row passes leave the header row fixed, as a single pick does.
TEST_F(FilterDropDown, TicksNoRowPassesKeepTheHeaderRow) {
    tickNoRowPasses(3);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Cells(3, 0), "Tag");
    grid->SetFilterActive(false);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
}

// With two header rows, the buttons on the second, a pick no row passes keeps both fixed.
TEST_F(FilterDropDown, APickNoRowPassesKeepsTwoHeaderRows) {
    grid->SetFixedRows(2);
    grid->SetFilterDropDownRow(1);
    grid->OnFilterSelect = [](TObject*, int, int, QString, QString& Condition) { Condition = "none"; };
    pick(3, 2);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetFilterActive(false);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(shown(), "2 3 4 5 6 7 8");
}

namespace {

// Ticks no row passes keep both header rows fixed with their texts, and leave the grid's own
// options as they were.
TEST_F(FilterDropDown, TicksNoRowPassesKeepTwoHeaderRows) {
    grid->SetFixedRows(2);
    grid->SetFilterDropDownRow(1);
    tickNoRowPasses(3);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->Cells(3, 1), "red fruit");
    bool isFixed = false;
    grid->IsFixedCell(3, 1, isFixed);
    EXPECT_TRUE(isFixed);
    EXPECT_FALSE(grid->FixedRowAlways);
    grid->SetFilterActive(false);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(shown(), "2 3 4 5 6 7 8");
}

}  // namespace
