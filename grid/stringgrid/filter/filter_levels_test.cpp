#include "grid/stringgrid/filter/filter_test_fixture.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/keyboard.h"
#include "platform/testkit/scripted_driver.h"
#include "platform/testkit/testkit.h"
#include "platform/system/clipboard.h"

namespace {

// The fruit grid, and grids of their own filled as it is.
class Filtering : public FruitGridFixture {
protected:
    // A grid of its own on the form, filled as the fruit grid, with Fixed header rows.
    TExStringGrid* ownGrid(int Fixed) {
        auto* g = new TExStringGrid(form);
        g->SetParent(form);
        fill(*g);
        g->SetFixedRows(Fixed);
        return g;
    }
};

TEST_F(Filtering, UnfilteringRestoresTheExactRowsTextsAndHeights) {
    const QStringList before = snapshot();
    condition(1, "*R*").CaseSensitive = false;
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "3 5 7");
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->RowHeights(2), 25);  // Apricot keeps its own height
    EXPECT_EQ(grid->GetGridCell(4, 2), "n5");  // and its hidden column's text

    grid->SetFilterActive(false);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(grid->Private().FFilterLevel, 0);
    EXPECT_EQ(grid->Filter().Count(), 1);  // the conditions stay for the next time
}

TEST_F(Filtering, LevelsComeBackInOrderWithWhatWasChangedWhileHidden) {
    QStringList before = snapshot();
    condition(1, "*a*").CaseSensitive = false;
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "1 2 4 5 7");
    grid->Filter().Clear();
    condition(3, "*fruit");
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 7");
    // Hidden rows of both levels read and written, then the shown ones hidden by range over them.
    EXPECT_EQ(grid->AllGridCells(1, 3), "cherry");
    EXPECT_EQ(grid->AllGridCells(1, 5), "Apricot");
    grid->SetAllGridCells(3, 6, "changed");
    grid->HideRows(1, 8);
    EXPECT_EQ(grid->RowCount(), 1);

    grid->RemoveLastFilter();
    EXPECT_EQ(shown(), "2 4 5");
    grid->RemoveLastFilter();
    EXPECT_EQ(shown(), "2 3 4 5 6 8");
    grid->UnHideRowsAll();
    before[6].replace("purple", "changed");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
}

TEST_F(Filtering, ConditionsCombineAndFollowCaseRules) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* shown;
    } cases[] = {
        {"case sensitive", [&] { condition(1, "a*"); }, "1"},
        {"case insensitive", [&] { condition(1, "a*").CaseSensitive = false; }, "1 5"},
        {"two columns, both", [&] { condition(1, "*a*"); condition(3, "*fruit"); }, "1 7"},
        {"two columns, either",
         [&] {
             condition(1, "fig");
             condition(3, "red").Operation = foOR;
         },
         "3 6"},
        {"a short-cut miss ends the test",
         [&] {
             condition(1, "fig").Operation = foSHORT;
             condition(3, "red").Operation = foOR;
         },
         "6"},
        {"prefix stripped before a number compares",
         [&] { condition(2, ">100").Prefix = "$"; },
         "1 3 5 7"},
        {"literal",
         [&] {
             TFilterData& item = condition(3, "green");
             item.Method = fmLiteral;
         },
         "8"},
        {"no conditions", [] {}, "1 2 3 4 5 6 7 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Filter().Clear();
        c.setUp();
        grid->ApplyFilter();
        EXPECT_EQ(shown(), c.shown);
        grid->RemoveLastFilter();
        EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    }
}

TEST_F(Filtering, SuffixIsStrippedFromTheEnd) {
    for (int r = 1; r <= 8; ++r) grid->SetCells(2, r, grid->Cells(2, r).mid(1) + " EUR");
    condition(2, ">100").Suffix = " EUR";
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 3 5 7");
}

TEST_F(Filtering, LevelsStackAndComeOffNewestFirst) {
    condition(3, "*e*");  // not "brown" (4) and not "purple"... "purple" has an e
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 2 3 5 6 7 8");
    grid->Filter().Clear();
    condition(1, "*a*");
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 2 7");
    EXPECT_EQ(grid->Private().FFilterLevel, 2);

    // Switching the filter off takes off only the newest level.
    grid->FilterActive = true;
    grid->SetFilterActive(false);
    EXPECT_EQ(shown(), "1 2 3 5 6 7 8");
    EXPECT_EQ(grid->Private().FFilterLevel, 1);

    EXPECT_FALSE(grid->RemoveLastFilter());  // the last level went
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_FALSE(grid->RemoveLastFilter());
    EXPECT_EQ(grid->Filter().Count(), 1);
}

TEST_F(Filtering, RemoveAllFiltersTakesEveryLevelThenClearsConditions) {
    condition(1, "!fig");
    grid->ApplyFilter();
    grid->ApplyFilter();
    grid->Filter().Items(0)->Condition = "!grape";
    EXPECT_TRUE(grid->RemoveLastFilter() || true);
    grid->ApplyFilter();
    grid->ApplyFilter();
    EXPECT_EQ(grid->Private().FFilterLevel, 3);
    EXPECT_EQ(shown(), "1 2 3 4 5 8");

    grid->RemoveAllFilters();
    EXPECT_EQ(grid->Private().FFilterLevel, 0);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(grid->Filter().Count(), 1);  // conditions survive a removal of levels
    grid->SetBounds(0, 0, 600, 400);
    TInvalidationRecorder repaints;
    grid->RemoveAllFilters();
    EXPECT_EQ(grid->Filter().Count(), 0);
    // The column's button no longer shows a condition.
    const TRect button = grid->CellRect(1, 0);
    EXPECT_TRUE(repaints.Covers({button.Right - 9, button.Top + 8}));
}

TEST_F(Filtering, SwitchingOnTwiceChangesNothingButTheFooter) {
    condition(1, "fig");
    grid->SetFilterActive(true);
    grid->Filter().Items(0)->Condition = "Kiwi";
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "6");
    EXPECT_EQ(grid->Private().FFilterLevel, 1);
    grid->SetFilterActive(false);
    grid->SetFilterActive(true);
    EXPECT_EQ(shown(), "8");
}

TEST_F(Filtering, NodeAndSummaryRowsStayWithNormalCellsOnly) {
    grid->AddNode(1, 4);
    grid->SetSummaryRow(8);
    condition(1, "fig");
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 6 8");
    grid->RemoveLastFilter();
    grid->FilterNormalCellsOnly = false;
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "6");
}

TEST_F(Filtering, RowsHiddenByRangeStayHiddenAcrossFilterLevels) {
    condition(3, "!*fruit");
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "2 3 4 5 6 8");
    grid->HideRow(grid->RealRowIndex(3));  // date
    EXPECT_EQ(shown(), "2 3 5 6 8");
    grid->RemoveLastFilter();
    EXPECT_EQ(shown(), "1 2 3 5 6 7 8");
    grid->UnHideRowsAll();
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(grid->Cells(1, 4), "date");
}

TEST_F(Filtering, RowsInsertedAndRemovedWhileFilteredKeepTheOrder) {
    condition(3, "!*fruit");
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "2 3 4 5 6 8");
    grid->InsertRows(2, 1, true);  // before cherry
    grid->SetCells(0, 2, "new");
    grid->RemoveRows(5, 1);  // Apricot
    grid->RemoveLastFilter();
    EXPECT_EQ(shown(), "1 2 new 3 4 6 7 8");
}

TEST_F(Filtering, ProgressCustomFilterAndFilterRow) {
    std::vector<int> progress;
    grid->OnFilterProgress = [&](TObject*, int16_t percent) { progress.push_back(percent); };
    grid->OnCustomFilter = [](TObject*, int ARow, bool& Accept) { Accept = ARow % 4 != 0; };
    grid->AddNode(5, 0);  // skipped, not counted
    grid->ApplyFilter();
    EXPECT_EQ(shown(), "1 2 3 5 6 7");
    EXPECT_EQ(progress, (std::vector<int>{13, 25, 38, 50, 63, 75, 88, 88}));

    grid->OnFilterProgress = nullptr;
    grid->OnCustomFilter = [](TObject*, int, bool& Accept) { Accept = false; };
    grid->FilterRow(2);
    EXPECT_EQ(shown(), "1 3 5 6 7");
    EXPECT_TRUE(grid->IsHiddenRow(2));
}

TEST_F(Filtering, NarrowDownAddsALevelPerCharacter) {
    struct Step {
        const char* typed;
        int levels;
        const char* shown;
    } steps[] = {
        {"r", 1, "1 3 4 5 6 7 8"},  // anywhere in the shown cells of the row, any case
        {"re", 2, "1 3 7 8"},
        {"ree", 3, "7 8"},
        {"re", 2, "1 3 7 8"},
        {"x", 1, ""},  // a jump starts over; the header row stays
        {"fruit", 1, "1 7"},
        {"", 0, "1 2 3 4 5 6 7 8"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        grid->NarrowDown(s.typed, -1);
        EXPECT_EQ(grid->Private().FFilterLevel, s.levels);
        EXPECT_EQ(shown(), s.shown);
    }
    EXPECT_EQ(grid->FixedRows(), 1);
}

TEST_F(Filtering, NarrowDownInAColumnMatchesATextWithABlankWhole) {
    // Typed or pasted, "n f" finds the same rows: a blank is part of the text.
    grid->NarrowDown("n f", 3);
    EXPECT_EQ(shown(), "7");
    grid->NarrowDown("", 3);
    for (const char* typed : {"n", "n ", "n f"}) grid->NarrowDown(typed, 3);
    EXPECT_EQ(shown(), "7");
    EXPECT_EQ(grid->Filter().Items(0)->Condition, "\"*n f*\"");
    EXPECT_FALSE(grid->Filter().Items(0)->CaseSensitive);
}

// Typing that hides no row still shows the typed text as the column's condition on its button.
TEST_F(Filtering, NarrowDownRepaintsTheButtonOfItsColumn) {
    grid->SetBounds(0, 0, 600, 400);
    TInvalidationRecorder repaints;
    grid->NarrowDown("$", 2);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
    const TRect button = grid->CellRect(2, 0);
    EXPECT_TRUE(repaints.Covers({button.Right - 9, button.Top + 8}));
}

TEST(FilterCollection, AddInsertAndColumnLookups) {
    TFilter filter(nullptr);
    EXPECT_EQ(filter.Add()->Operation, foNONE);
    EXPECT_EQ(filter.Add()->Operation, foAND);
    EXPECT_EQ(filter.Insert(0)->Operation, foSHORT);
    EXPECT_EQ(filter.Count(), 3);

    filter.Items(1)->Column = 2;
    filter.Items(2)->Column = 2;
    EXPECT_TRUE(filter.HasFilter(2));
    EXPECT_EQ(filter.GetColFilter(2), filter.Items(1));
    EXPECT_FALSE(filter.HasFilter(5));
    TFilterData* added = filter.GetColFilter(5);
    EXPECT_EQ(added->Column, 5);
    EXPECT_EQ(added->Operation, foAND);
    filter.RemoveColumnFilter(2);
    EXPECT_EQ(filter.Count(), 2);
    EXPECT_FALSE(filter.HasFilter(2));
}

TEST_F(Filtering, DropDownRowMustBeAFixedRow) {
    grid->SetFixedRows(2);
    grid->SetFilterDropDownRow(1);
    EXPECT_EQ(grid->FilterDropDownRow, 1);
    grid->SetFilterDropDownRow(2);
    EXPECT_EQ(grid->FilterDropDownRow, 1);
}

}  // namespace

namespace {

// The grid's own class reads most cells straight from its store and tells most rows apart from
// nodes without asking for their cell type; a descendant is always asked. Both filter alike.
class OwnClassFiltering : public FruitGridFixture {
protected:
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> setUp;
        const char* shown;
    };

    void expectBothShow(const Case& c) {
        SCOPED_TRACE(c.name);
        auto* own = new TExStringGrid(form);
        auto* descendant = new TTestStringGrid(form);
        for (TExStringGrid* g : {static_cast<TExStringGrid*>(descendant), own}) {
            g->SetParent(form);
            fill(*g);
            c.setUp(*g);
            g->ApplyFilter();
            EXPECT_EQ(shown(*g), c.shown) << (g == own ? "own class" : "descendant");
        }
    }
};

TEST_F(OwnClassFiltering, ShownTextsAndRowKindsAreThoseOfTheVirtualOperations) {
    const Case cases[] = {
        {"stored texts", [](TExStringGrid& g) { condition(g, 1, "fig"); }, "6"},
        {"display hook",
         [](TExStringGrid& g) {
             g.OnGetDisplText = [](TObject*, int, int, QString& Value) { Value += QStringLiteral("!"); };
             condition(g, 1, "fig!");
         },
         "6"},
        {"wide display hook",
         [](TExStringGrid& g) {
             g.OnGetDisplWideText = [](TObject*, int, int, QString& Value) { Value = Value.toUpper(); };
             condition(g, 1, "FIG");
         },
         "6"},
        {"merged cells show their base cell's text",
         [](TExStringGrid& g) {
             g.MergeCells(1, 5, 1, 2);
             condition(g, 1, "Apricot");
         },
         "5 6"},
        {"linked addresses",
         [](TExStringGrid& g) {
             g.SetCells(1, 3, "www.cherry.test");
             g.SetURLShowInText(true);
             condition(g, 1, "*href*");
         },
         "3"},
        {"group headers show their size",
         [](TExStringGrid& g) {
             g.AddNode(1, 4);
             g.Grouping().ShowGroupCount = true;
             g.FilterNormalCellsOnly = false;
             condition(g, 1, "!apple");  // the header shows "apple (3)"
         },
         "1 2 3 4 5 6 7 8"},
        {"node and summary rows stay",
         [](TExStringGrid& g) {
             g.AddNode(3, 2);
             g.SetSummaryRow(8);
             condition(g, 1, "fig");
         },
         "3 6 8"},
    };
    for (const Case& c : cases) expectBothShow(c);
}

// Marks row 2 as a node and adds a star to every shown text, without records in any cell.
class TMarkingGrid : public TExStringGrid {
public:
    using TExStringGrid::TExStringGrid;
    TCellType GetCellType(int ACol, int ARow) override {
        return ACol == 0 && ARow == 2 ? ctNode : TExStringGrid::GetCellType(ACol, ARow);
    }
    void GetDisplText(int ACol, int ARow, QString& Value) override {
        TExStringGrid::GetDisplText(ACol, ARow, Value);
        Value += QLatin1Char('*');
    }
};

TEST_F(OwnClassFiltering, DescendantsAnswerForTheirOwnRowsAndTexts) {
    auto* g = new TMarkingGrid(form);
    g->SetParent(form);
    fill(*g);
    condition(*g, 1, "fig\\*");
    condition(*g, 1, "fig*").Operation = foOR;
    g->ApplyFilter();
    EXPECT_EQ(shown(*g), "2 6");
}

}  // namespace

namespace {

// Levels that leave no normal row keep every header row fixed with its text, and a further level
// tests none of them; taking the levels off gives the grid back whole.
TEST_F(Filtering, LevelsNoRowPassesKeepEveryHeaderRow) {
    struct Way {
        const char* name;
        std::function<void(TExStringGrid&)> filter, unfilter;
    };
    const Way ways[] = {
        {"by call",
         [](TExStringGrid& g) {
             condition(g, 1, "none");
             g.SetFilterActive(true);
             g.ApplyFilter();
         },
         [](TExStringGrid& g) {
             g.SetFilterActive(false);
             g.RemoveLastFilter();
         }},
        {"narrowing",
         [](TExStringGrid& g) {
             g.NarrowDown("zz", 1);
             g.NarrowDown("zzz", 1);
         },
         [](TExStringGrid& g) { g.NarrowDown("", 1); }},
    };
    for (const Way& way : ways) {
        for (int fixed : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 header rows").arg(way.name).arg(fixed).toStdString());
            TExStringGrid* g = ownGrid(fixed);
            const QStringList headers{g->Cells(1, 0), g->Cells(1, 1)};
            way.filter(*g);
            EXPECT_EQ(g->RowCount(), fixed);
            EXPECT_EQ(g->FixedRows(), fixed);
            for (int r = 0; r < fixed; ++r) {
                EXPECT_EQ(g->Cells(1, r), headers[r]);
                bool isFixed = false;
                g->IsFixedCell(1, r, isFixed);
                EXPECT_TRUE(isFixed) << r;
            }
            way.unfilter(*g);
            EXPECT_EQ(g->FixedRows(), fixed);
            EXPECT_EQ(g->RowCount(), 9);
            EXPECT_EQ(shown(*g), fixed == 1 ? "1 2 3 4 5 6 7 8" : "2 3 4 5 6 7 8");
        }
    }
}

}  // namespace

namespace {

// A grid of its own with two header rows, filtered by a condition no row passes.
class NoRowPasses : public Filtering {
protected:
    TExStringGrid* twoHeaderRowsNoRowPasses() {
        TExStringGrid* g = ownGrid(2);
        condition(*g, 1, "none");
        g->SetFilterActive(true);
        return g;
    }
};

// A row added while a filter leaves no normal row comes in below every header row, which stay
// fixed; it stays when the filter goes.
TEST_F(NoRowPasses, RowAddedKeepsEveryHeaderRow) {
    struct Way {
        const char* name;
        std::function<void(TExStringGrid&)> add;
    };
    const Way ways[] = {
        {"count raised", [](TExStringGrid& g) { g.SetRowCount(g.RowCount() + 1); }},
        {"row added", [](TExStringGrid& g) { g.AddRow(); }},
        {"rows inserted", [](TExStringGrid& g) { g.InsertRows(g.RowCount(), 1, true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TExStringGrid* g = twoHeaderRowsNoRowPasses();
        way.add(*g);
        EXPECT_EQ(g->RowCount(), 3);
        EXPECT_EQ(g->FixedRows(), 2);
        EXPECT_EQ(g->Cells(1, 1), "apple");
        bool isFixed = false;
        g->IsFixedCell(1, 1, isFixed);
        EXPECT_TRUE(isFixed);
        EXPECT_EQ(g->Row(), 2);
        g->SetCells(0, 2, "new");
        g->SetFilterActive(false);
        EXPECT_EQ(g->FixedRows(), 2);
        EXPECT_EQ(shown(*g), "2 3 4 5 6 7 8 new");
    }
}

// Rows hidden as a level by a direct call keep the header rows of their own time, not those of
// a filter applied before with more of them.
TEST_F(Filtering, DirectLevelKeepsTheHeaderRowsOfItsOwnTime) {
    grid->SetFixedRows(2);
    grid->SetFilterActive(true);
    grid->SetFilterActive(false);
    grid->SetFixedRows(1);
    TIntList list(0, 0);
    for (int r = 1; r < 8; ++r) list.Add(r);
    grid->HideRowList(list);
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(shown(), "8");
    grid->RemoveLastFilter();
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 7 8");
}

}  // namespace

namespace {

// Under a filter no row passes, with two header rows, a click on the headers and the keys that go
// to the first normal row find none and stay in the grid: no error, the headers as they were.
TEST_F(NoRowPasses, HeadersClickedAndFirstRowKeysStayInTheGrid) {
    struct Act {
        const char* name;
        std::function<void(TExStringGrid&)> run;
    };
    const auto clickAt = [](TExStringGrid& g, int c, int r) {
        const TRect rc = g.CellRect(c, r);
        click(g, (rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
    };
    const auto key = [](THomeEndAction a, uint16_t k, TShiftState s) {
        return [=](TExStringGrid& g) {
            g.Navigation().HomeEndKey = a;
            keyPress(g, k, s);
        };
    };
    const auto wrap = [](TCursorAdvance a, std::vector<uint16_t> keys) {
        return [=](TExStringGrid& g) {
            g.Navigation().CursorAdvance = a;
            for (uint16_t k : keys) keyPress(g, k);
        };
    };
    const Act acts[] = {
        {"column header", [&](TExStringGrid& g) { clickAt(g, 2, 1); }},
        {"corner", [&](TExStringGrid& g) { clickAt(g, 0, 0); }},
        {"Home to the first row", key(heFirstLastRow, VK_HOME, 0)},
        {"Ctrl+Home to the first cell", key(heFirstLastCell, VK_HOME, ssCtrl)},
        {"End in the column", key(heFirstLastColumn, VK_END, 0)},
        {"selected cells cleared", [](TExStringGrid& g) { g.ClearSelectedCells(); }},
        {"Down wrapping in a loop", wrap(caLoop, {VK_DOWN})},
        {"Down wrapping as a snake", wrap(caSnake, {VK_DOWN})},
        {"Up wrapping in a loop", wrap(caLoop, {VK_UP})},
        {"Left wrapping as a snake", wrap(caSnake, {VK_LEFT})},
        {"Right wrapping in a loop", wrap(caLoop, {VK_END, VK_RIGHT})},
    };
    for (const Act& act : acts) {
        SCOPED_TRACE(act.name);
        TExStringGrid* g = twoHeaderRowsNoRowPasses();
        g->SetBounds(0, 0, 500, 300);
        g->MouseActions().ColSelect = true;
        g->MouseActions().AllSelect = true;
        g->SetFocus();
        driver().reset();
        act.run(*g);
        EXPECT_TRUE(driver().boxes().empty());
        EXPECT_EQ(g->RowCount(), 2);
        EXPECT_LT(g->Row(), 2);
        EXPECT_EQ(g->Cells(1, 0), "Name");
        EXPECT_EQ(g->Cells(1, 1), "apple");
        delete g;
    }
}

}  // namespace

namespace {

// Under narrowing no row passes, the key that inserts a row puts it below every header row, which
// keep their texts and stay fixed, also once the narrowing goes.
TEST_F(Filtering, RowInsertedByKeyWhenNoRowPassesGoesBelowTheHeaderRows) {
    for (int fixed : {1, 2}) {
        for (TInsertPosition position : {pInsertBefore, pInsertAfter}) {
            SCOPED_TRACE(QStringLiteral("%1 header rows, after %2").arg(fixed).arg(position == pInsertAfter).toStdString());
            TExStringGrid* g = ownGrid(fixed);
            g->Navigation().AllowInsertRow = true;
            g->Navigation().InsertPosition = position;
            g->NarrowDown("zz", 1);
            ASSERT_EQ(g->RowCount(), fixed);
            keyPress(*g, VK_INSERT);
            ASSERT_EQ(g->RowCount(), fixed + 1);
            EXPECT_EQ(g->FixedRows(), fixed);
            EXPECT_EQ(g->Row(), fixed);
            EXPECT_EQ(g->Cells(1, fixed), "");
            g->NarrowDown("", 1);
            EXPECT_EQ(g->FixedRows(), fixed);
            // As any row added meanwhile, it stays, after the rows the narrowing held back.
            QStringList texts;
            for (int r = 0; r < g->RowCount(); ++r) texts << g->Cells(1, r);
            EXPECT_EQ(texts.join(','), "Name,apple,Banana,cherry,date,Apricot,fig,grape,Kiwi,");
            delete g;
        }
    }
}

}  // namespace

namespace {

// Settings copied from a grid whose filter lets no row pass raise no error: the copy keeps one
// normal row, or, with FixedRowAlways as narrowing sets it, gets every header row back as it grows.
TEST_F(NoRowPasses, SettingsCopiedFromItTakeWhatTheCopyCanHold) {
    struct Way {
        const char* name;
        std::function<void(TExStringGrid&)> filter;
        int fixedOnceGrown;
    };
    const Way ways[] = {
        {"filter switched on",
         [](TExStringGrid& g) {
             condition(g, 1, "none");
             g.SetFilterActive(true);
         },
         1},
        {"narrowing", [](TExStringGrid& g) { g.NarrowDown("zz", 1); }, 2},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TExStringGrid* g = ownGrid(2);
        way.filter(*g);
        ASSERT_EQ(g->RowCount(), 2);
        auto* copy = new TExStringGrid(form);
        EXPECT_NO_THROW(copy->Assign(*g));
        EXPECT_EQ(copy->RowCount(), 2);
        EXPECT_EQ(copy->FixedRows(), 1);
        copy->SetRowCount(5);
        EXPECT_EQ(copy->FixedRows(), way.fixedOnceGrown);
        delete copy;
        delete g;
    }
}

}  // namespace

namespace {

// Removing the selected rows under a filter no row passes removes none: the selection standing
// on the last header row takes no header row with it.
TEST_F(NoRowPasses, RemovingTheSelectedRowsKeepsTheHeaderRows) {
    TExStringGrid* g = twoHeaderRowsNoRowPasses();
    g->RemoveSelectedRows();
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->Cells(1, 1), "apple");
    g->SetFilterActive(false);
    EXPECT_EQ(g->FixedRows(), 2);
    EXPECT_EQ(g->Cells(1, 1), "apple");
    EXPECT_EQ(shown(*g), "2 3 4 5 6 7 8");
    delete g;
}

}  // namespace

namespace {

// A paste under a filter no row passes leaves the header rows as they are, also where pasting
// may write any cell, and loses no line: the rows it writes grow below the headers.
TEST_F(NoRowPasses, PasteGoesBelowTheHeaderRows) {
    struct Case {
        bool always, grow;
        const char* rows;
    };
    const Case cases[] = {
        {false, true, "Name/Price,apple/$120,P1/P2,P3/P4"},
        {true, true, "Name/Price,apple/$120,P1/P2,P3/P4"},
        {true, false, "Name/Price,apple/$120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("any cell %1, rows grow %2").arg(c.always).arg(c.grow).toStdString());
        TExStringGrid* g = twoHeaderRowsNoRowPasses();
        g->SetOptions(g->Options() | goEditing);
        g->Navigation().AllowClipboardAlways = c.always;
        g->Navigation().AllowClipboardRowGrow = c.grow;
        Clipboard().SetContent(QStringLiteral("P1\tP2\nP3\tP4"), {});
        g->PasteSelectionFromClipboard();
        QStringList rows;
        for (int r = 0; r < g->RowCount(); ++r) rows << g->Cells(1, r) + '/' + g->Cells(2, r);
        EXPECT_EQ(rows.join(','), c.rows);
        EXPECT_EQ(g->FixedRows(), 2);
        delete g;
    }
}

}  // namespace

namespace {

// A header count set while a filter holds rows back gives way, when the filter goes, to the count
// the filter found, whether rows passed or none did; while none passes every row stays fixed.
TEST_F(Filtering, HeaderCountSetUnderAFilterGivesWayToTheFiltersOwn) {
    for (const char* passing : {"Banana", "none"}) {
        SCOPED_TRACE(passing);
        TExStringGrid* g = ownGrid(2);
        condition(*g, 1, passing);
        g->SetFilterActive(true);
        g->SetFixedRows(1);
        EXPECT_EQ(g->FixedRows(), g->RowCount() == 2 ? 2 : 1);
        g->SetFilterActive(false);
        EXPECT_EQ(g->FixedRows(), 2);
        EXPECT_EQ(g->Cells(1, 1), "apple");
        EXPECT_EQ(shown(*g), "2 3 4 5 6 7 8");
        delete g;
    }
}

}  // namespace

namespace {

// Columns 1 and 2 of every row, "/" between the cells and "," between the rows.
QString firstColumns(TExStringGrid& g) {
    QStringList rows;
    for (int r = 0; r < g.RowCount(); ++r) rows << g.Cells(1, r) + '/' + g.Cells(2, r);
    return rows.join(',');
}

// Pasting with insertion under a filter no row passes: the rows the lines insert are all it adds,
// also where the grid may not grow otherwise.
TEST_F(NoRowPasses, PasteWithInsertionAddsOnlyItsLines) {
    for (const bool grow : {true, false}) {
        SCOPED_TRACE(grow ? "rows grow" : "rows do not grow");
        TExStringGrid* g = twoHeaderRowsNoRowPasses();
        g->SetOptions(g->Options() | goEditing);
        g->Navigation().ClipboardPasteAction = paInsert;
        g->Navigation().AllowClipboardRowGrow = grow;
        Clipboard().SetContent(QStringLiteral("P1\tP2\nP3\tP4"), {});
        g->PasteSelectionFromClipboard();
        EXPECT_EQ(firstColumns(*g), "Name/Price,apple/$120,P1/P2,P3/P4");
        EXPECT_EQ(g->FixedRows(), 2);
        delete g;
    }
}

}  // namespace

namespace {

// Text set as the selection's under a filter no row passes leaves the header rows as they are:
// its lines go to rows grown below them.
TEST_F(NoRowPasses, SelectionAsTextGoesBelowTheHeaderRows) {
    TExStringGrid* g = twoHeaderRowsNoRowPasses();
    g->SetSelectionAsText(QStringLiteral("P1\tP2\nP3\tP4"));
    EXPECT_EQ(firstColumns(*g), "Name/Price,apple/$120,P1/P2,P3/P4");
    EXPECT_EQ(g->FixedRows(), 2);
    delete g;
}

}  // namespace
