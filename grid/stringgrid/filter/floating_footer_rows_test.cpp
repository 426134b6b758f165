// Row operations under a shown floating footer, against the same operation on a grid without
// one: under a preview style the last row is data like any other, so the two grids must agree
// cell for cell; under the last-row style the footer row stays last and the data agree.
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/keyboard.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"

#include <optional>

namespace {

const int dataRows = 7;

struct RowOperation {
    const char* name;
    std::function<void(TTestStringGrid&)> run;
};

class FloatingFooterRows : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 800, 600);
        form->HandleNeeded();
    }
    void TearDown() override { delete form; }

    // A header row and data rows r1 .. r7, each with its name, ten times its number and a tag;
    // the last-row style adds its footer row, which counts the data rows.
    TTestStringGrid* makeGrid(std::optional<TFooterStyle> Style) {
        auto* g = new TTestStringGrid(form);
        g->SetParent(form);
        g->SetBounds(0, 0, 400, 300);
        g->SetFixedCols(0);
        g->SetColCount(3);
        const bool footerRow = Style == fsFixedLastRow;
        g->SetRowCount(dataRows + 1 + (footerRow ? 1 : 0));
        g->SetCells(0, 0, "name");
        g->SetCells(1, 0, "value");
        g->SetCells(2, 0, "tag");
        for (int r = 1; r <= dataRows; ++r) {
            g->SetCells(0, r, QStringLiteral("r%1").arg(r));
            g->SetCells(1, r, QString::number(10 * r));
            g->SetCells(2, r, QStringLiteral("%1 %2").arg(r % 2 ? "odd" : "even").arg(r));
        }
        if (footerRow) {
            g->SetCells(0, dataRows + 1, "F");
            g->SetCells(2, dataRows + 1, "total");
        }
        if (Style) {
            g->FloatingFooter().SetFooterStyle(*Style);
            g->FloatingFooter().SetVisible(true);
            if (footerRow) g->FloatingFooter().SetColumnCalc(1, acCOUNT);
        }
        g->FocusCell(0, 3);
        return g;
    }

    // The data rows as shown, the current row and the sum of the numbers.
    static QString data(TTestStringGrid& g, bool FooterRow) {
        QStringList rows;
        for (int r = 0; r < g.RowCount() - (FooterRow ? 1 : 0); ++r) {
            QStringList cells;
            for (int c = 0; c < g.ColCount(); ++c) cells << g.Cells(c, r);
            rows << cells.join(',');
        }
        return rows.join(" | ") + QStringLiteral(" / row %1 / sum %2").arg(g.Row()).arg(g.ColumnSum(1, -1, -1));
    }

    std::vector<RowOperation> operations() {
        const QString csv = folder.write("lines.csv", "x1,1\r\nx2,2\r\nx3,3\r\n");
        const auto press = [](TTestStringGrid& g, int ACol, int ARow, uint16_t Key) {
            g.SetFocus();
            g.FocusCell(ACol, ARow);
            keyPress(g, Key, 0);
        };
        return {
            {"RowCount shrinks", [](TTestStringGrid& g) { g.SetRowCount(g.RowCount() - 2); }},
            {"RowCount grows", [](TTestStringGrid& g) { g.SetRowCount(g.RowCount() + 2); }},
            {"AddRow", [](TTestStringGrid& g) { g.AddRow(); }},
            {"InsertRows inside", [](TTestStringGrid& g) { g.InsertRows(3, 2, true); }},
            {"InsertRows after the last data row", [](TTestStringGrid& g) { g.InsertRows(dataRows + 1, 1, true); }},
            {"RemoveRows of the last data row", [](TTestStringGrid& g) { g.RemoveRows(dataRows, 1); }},
            {"RemoveRows past the end", [](TTestStringGrid& g) { g.RemoveRows(dataRows - 1, 5); }},
            {"Down on the last data row appends",
             [=](TTestStringGrid& g) {
                 g.Navigation().AppendOnArrowDown = true;
                 press(g, 1, dataRows, VK_DOWN);
             }},
            {"Down on the row before it moves on",
             [=](TTestStringGrid& g) {
                 g.Navigation().AppendOnArrowDown = true;
                 press(g, 1, dataRows - 1, VK_DOWN);
             }},
            {"an editor left by Down on the last data row appends",
             [](TTestStringGrid& g) {
                 g.Navigation().AppendOnArrowDown = true;
                 g.FocusCell(1, dataRows);
                 uint16_t key = VK_DOWN;
                 g.DoneInplaceEdit(key, 0);
             }},
            {"Tab past the last cell adds a row",
             [=](TTestStringGrid& g) {
                 g.SetOptions(g.Options() | goTabs);
                 g.Navigation().SetAdvanceInsert(true);
                 press(g, 2, dataRows, VK_TAB);
             }},
            {"Enter past the last cell adds a row",
             [](TTestStringGrid& g) {
                 g.Navigation().AdvanceOnEnter = true;
                 g.Navigation().SetAdvanceInsert(true);
                 g.AdvanceCell(2, dataRows, {});
             }},
            {"Insert after the last data row",
             [=](TTestStringGrid& g) {
                 g.Navigation().AllowInsertRow = true;
                 g.Navigation().InsertPosition = pInsertAfter;
                 press(g, 0, dataRows, VK_INSERT);
             }},
            {"Delete of the last data row",
             [=](TTestStringGrid& g) {
                 g.Navigation().AllowDeleteRow = true;
                 press(g, 0, dataRows, VK_DELETE);
             }},
            {"End goes to the last data row",
             [=](TTestStringGrid& g) {
                 g.Navigation().HomeEndKey = heFirstLastRow;
                 press(g, 0, 2, VK_END);
             }},
            {"InsertFromCSV of three lines", [=](TTestStringGrid& g) { g.InsertFromCSV(csv); }},
            {"LoadFromCSV of three lines", [=](TTestStringGrid& g) { g.LoadFromCSV(csv); }},
            {"sort descending", [](TTestStringGrid& g) { g.Sort(1, sdDescending); }},
            {"filter hiding the odd rows, the last one too",
             [](TTestStringGrid& g) {
                 TFilterData& item = *g.Filter().Add();
                 item.Column = 2;
                 item.Condition = "even*";
                 g.SetFilterActive(true);
             }},
            {"a hidden row stays out of the sums", [](TTestStringGrid& g) { g.HideRow(3); }},
        };
    }

    // A header row, data rows of a name and a value and a footer row, with "ghost" put in at
    // stored row Place (hidden when Hide), the footer shown.
    TTestStringGrid* calcGrid(int Place, bool Hide, bool WithGhost) {
        auto* g = new TTestStringGrid(form);
        g->SetParent(form);
        g->SetFixedCols(0);
        g->SetColCount(2);
        QList<QStringList> rows;
        for (int i = 0; i < calcNames.size(); ++i) rows << QStringList{calcNames[i], calcValues[i]};
        rows << QStringList{"footer", ""};
        if (WithGhost) rows.insert(Place - 1, {"ghost", "42"});
        g->SetRowCount(1 + rows.size());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 2; ++c) g->SetCells(c, r + 1, rows[r][c]);
        if (Hide) g->HideRow(Place);
        g->FloatingFooter().SetVisible(true);
        g->OnFooterCalc = [](TObject*, int, int ARow, QString& Value) { Value = QStringLiteral("row %1").arg(ARow); };
        return g;
    }

    // The footer row's cells under every calculation.
    static QStringList footers(TTestStringGrid& g) {
        const TColumnCalcType types[] = {acSUM, acAVG, acCOUNT, acMIN, acMAX, acDISTINCT, acSTDDEV, acCUSTOM};
        QStringList out;
        for (const TColumnCalcType type : types) {
            g.FloatingFooter().SetColumnCalc(1, type);
            g.FloatingFooter().SetColumnCalc(0, type == acDISTINCT ? acDISTINCT : acNONE);
            out << g.Cells(1, g.RowCount() - 1) + " " + g.Cells(0, g.RowCount() - 1);
        }
        return out;
    }

    const QStringList calcNames{"a", "b", "a", "c", "b"}, calcValues{"4", "8", "15", "16", "23"};
    TForm* form = nullptr;
    TempFolder folder;
};

TEST_F(FloatingFooterRows, EveryStyleKeepsTheDataOfAGridWithoutFooter) {
    for (const RowOperation& op : operations()) {
        SCOPED_TRACE(op.name);
        TTestStringGrid* reference = makeGrid(std::nullopt);
        op.run(*reference);
        const QString expected = data(*reference, false);
        const int counted = reference->RowCount() - 1 + reference->NumHiddenRows();
        for (TFooterStyle style : {fsColumnPreview, fsCustomPreview, fsCustomPaint, fsFixedLastRow}) {
            SCOPED_TRACE(style);
            TTestStringGrid* g = makeGrid(style);
            op.run(*g);
            const bool footerRow = style == fsFixedLastRow;
            EXPECT_EQ(data(*g, footerRow), expected);
            if (footerRow) {
                const int last = g->RowCount() - 1;
                EXPECT_EQ(QStringList({g->Cells(0, last), g->Cells(1, last), g->Cells(2, last)}),
                          QStringList({"F", QString::number(counted), "total"}));
            }
            delete g;
        }
        delete reference;
    }
}

// The last data row's hint comes from OnGridHint, under every style.
TEST_F(FloatingFooterRows, TheLastDataRowHasItsHint) {
    for (TFooterStyle style : {fsColumnPreview, fsCustomPreview, fsCustomPaint, fsFixedLastRow}) {
        SCOPED_TRACE(style);
        TTestStringGrid* g = makeGrid(style);
        int asked = -1;
        g->OnGridHint = [&](TObject*, int ARow, int, QString&) { asked = ARow; };
        const TRect r = g->CellRect(1, dataRows);
        QString hint;
        TPoint at;
        TColor colour;
        g->PrepareCellHint({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}, hint, at, colour);
        EXPECT_EQ(asked, dataRows);
        delete g;
    }
}

// Every calculation of the footer row over a row hidden above the data, among it, right above the
// footer row or below it, with the hidden rows counted or not, against a grid where that row shows
// when it counts and is left out when it does not. A row hidden below the footer row is none of
// its rows.
TEST_F(FloatingFooterRows, CalculationsCountAHiddenRowWhereverItStands) {
    for (const bool counted : {true, false})
        for (const int place : {1, 3, 6, 7}) {
            SCOPED_TRACE(QStringLiteral("hidden row %1, counted %2").arg(place).arg(counted).toStdString());
            const bool below = place == 7;
            TTestStringGrid* reference = calcGrid(place, false, counted && !below);
            reference->FloatingFooter().CalculateHiddenRows = counted;
            const QStringList expected = footers(*reference);
            delete reference;
            TTestStringGrid* g = calcGrid(place, true, true);
            g->FloatingFooter().CalculateHiddenRows = counted;
            EXPECT_EQ(footers(*g), expected);
            delete g;
        }
}

// Hiding a row under a calculated footer row, then showing it again, each way rows hide and
// show: with the hidden rows left out the figures follow at once, as on a grid without that row
// and then with it again.
TEST_F(FloatingFooterRows, HidingAndShowingARowRecalculatesTheFooter) {
    struct Way {
        const char* name;
        std::function<void(TTestStringGrid&, int)> hide, show;
    };
    const Way ways[] = {
        {"HideRow, UnHideRow", [](TTestStringGrid& g, int r) { g.HideRow(r); }, [](TTestStringGrid& g, int r) { g.UnHideRow(r); }},
        {"HideRows, UnHideRowsAll", [](TTestStringGrid& g, int r) { g.HideRows(r, r); }, [](TTestStringGrid& g, int) { g.UnHideRowsAll(); }},
        {"HideRowList, UnHideRowList",
         [](TTestStringGrid& g, int r) {
             TIntList rows(0, 0);
             rows.Add(r);
             g.HideRowList(rows);
         },
         [](TTestStringGrid& g, int) { g.UnHideRowList(); }},
    };
    const auto calculated = [&](TTestStringGrid* g) {
        g->FloatingFooter().CalculateHiddenRows = false;
        g->FloatingFooter().SetColumnCalc(1, acSUM);
        g->FloatingFooter().SetColumnCalc(0, acCOUNT);
        const QStringList out{g->Cells(0, g->RowCount() - 1), g->Cells(1, g->RowCount() - 1)};
        delete g;
        return out;
    };
    for (const Way& way : ways)
        for (const int place : {1, 3, 6}) {
            SCOPED_TRACE(QStringLiteral("%1 of row %2").arg(way.name).arg(place).toStdString());
            TTestStringGrid* g = calcGrid(place, false, true);
            g->FloatingFooter().CalculateHiddenRows = false;
            g->FloatingFooter().SetColumnCalc(1, acSUM);
            g->FloatingFooter().SetColumnCalc(0, acCOUNT);
            const auto footer = [g] { return QStringList{g->Cells(0, g->RowCount() - 1), g->Cells(1, g->RowCount() - 1)}; };
            way.hide(*g, place);
            EXPECT_EQ(footer(), calculated(calcGrid(place, false, false)));
            way.show(*g, place);
            EXPECT_EQ(footer(), calculated(calcGrid(place, false, true)));
            delete g;
        }
}

// Rows hidden below the last row before the footer row showed come back before it, each way rows
// show: the footer row stays last with its own texts and figures, and the rows read as on a grid
// where they stood before the footer row.
TEST_F(FloatingFooterRows, RowsHiddenBelowTheFooterRowComeBackBeforeIt) {
    struct Way {
        const char* name;
        std::function<void(TTestStringGrid&)> hide, show;
        bool secondStaysHidden = false;
    };
    // Stored rows 7 and 8 ("ghost", "ghost2") stand below the footer row, 6; row 3 among the data.
    const Way ways[] = {
        {"UnHideRow of each",
         [](TTestStringGrid& g) { g.HideRows(7, 8); },
         [](TTestStringGrid& g) {
             g.UnHideRow(7);
             g.UnHideRow(8);
         }},
        {"UnHideRows of both", [](TTestStringGrid& g) { g.HideRows(7, 8); }, [](TTestStringGrid& g) { g.UnHideRows(7, 8); }},
        {"UnHideRows of the first", [](TTestStringGrid& g) { g.HideRows(7, 8); }, [](TTestStringGrid& g) { g.UnHideRows(7, 7); }, true},
        {"UnHideRowsAll with one among the data",
         [](TTestStringGrid& g) {
             g.HideRows(7, 8);
             g.HideRow(3);
         },
         [](TTestStringGrid& g) { g.UnHideRowsAll(); }},
        {"UnHideRowList with one among the data",
         [](TTestStringGrid& g) {
             TIntList list(0, 0);
             for (int r : {3, 7, 8}) list.Add(r);
             g.HideRowList(list);
         },
         [](TTestStringGrid& g) { g.UnHideRowList(); }},
    };
    // The data rows, ghost at 6 or 7 and ghost2 after it, the footer row, the footer not shown;
    // ghost2 hidden when asked.
    const auto makeGrid = [&](int Ghost, bool HideSecond) {
        auto* g = calcGrid(Ghost, false, true);
        g->FloatingFooter().SetVisible(false);
        g->InsertRows(Ghost + 1, 1, false);
        g->SetCells(0, Ghost + 1, "ghost2");
        g->SetCells(1, Ghost + 1, "100");
        // A range over both ghosts lands where their rows do.
        g->MergeCells(0, Ghost, 1, 2);
        if (HideSecond) g->HideRow(Ghost + 1);
        return g;
    };
    const auto rows = [](TTestStringGrid& g) {
        g.FloatingFooter().CalculateHiddenRows = false;
        g.FloatingFooter().SetColumnCalc(1, acSUM);
        QStringList out;
        for (int r = 0; r < g.RowCount(); ++r) {
            const TPoint base = g.BaseCell(0, r);
            out << g.Cells(0, r) + "," + g.Cells(1, r) + QStringLiteral(" base %1,%2").arg(base.X).arg(base.Y);
        }
        return out;
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TTestStringGrid* g = makeGrid(7, false);
        way.hide(*g);
        g->FloatingFooter().SetVisible(true);
        way.show(*g);
        TTestStringGrid* reference = makeGrid(6, way.secondStaysHidden);
        reference->FloatingFooter().SetVisible(true);
        EXPECT_EQ(rows(*g), rows(*reference));
        EXPECT_EQ(g->Cells(0, g->RowCount() - 1), "footer");
        delete reference;
        delete g;
    }
}

// The row the footer shows is no data row to hide: hiding it alone, or in a range or list with
// the last data row, leaves it last with its own texts and figures, and showing the rows again
// gives back the grid as it was.
TEST_F(FloatingFooterRows, TheFooterRowIsNoRowToHide) {
    struct Way {
        const char* name;
        std::function<void(TTestStringGrid&)> hide, show;
        int alsoHidden;
    };
    const Way ways[] = {
        {"HideRow", [](TTestStringGrid& g) { g.HideRow(6); }, [](TTestStringGrid& g) { g.UnHideRowsAll(); }, -1},
        {"HideRows", [](TTestStringGrid& g) { g.HideRows(5, 6); }, [](TTestStringGrid& g) { g.UnHideRowsAll(); }, 5},
        {"HideRowList",
         [](TTestStringGrid& g) {
             TIntList list(0, 0);
             for (int r : {5, 6}) list.Add(r);
             g.HideRowList(list);
         },
         [](TTestStringGrid& g) { g.UnHideRowList(); }, 5},
    };
    const auto rows = [](TTestStringGrid& g) {
        QStringList out;
        for (int r = 0; r < g.RowCount(); ++r) out << g.Cells(0, r) + "," + g.Cells(1, r);
        return out;
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TTestStringGrid* g = calcGrid(1, false, false);
        g->FloatingFooter().SetColumnCalc(1, acSUM);
        const QStringList before = rows(*g);
        TTestStringGrid* reference = calcGrid(1, false, false);
        if (way.alsoHidden >= 0) reference->HideRow(way.alsoHidden);
        reference->FloatingFooter().SetColumnCalc(1, acSUM);
        way.hide(*g);
        EXPECT_EQ(rows(*g), rows(*reference));
        way.show(*g);
        EXPECT_EQ(rows(*g), before);
        delete reference;
        delete g;
    }
}

// Rows hidden under one range below the footer row, before it showed, shown one at a time in
// another order than theirs: the range never reaches the footer row, which keeps its label, and
// every row keeps its own text.
TEST_F(FloatingFooterRows, RowsFromBelowTheFooterRowShownOutOfOrderStayOffIt) {
    // Stored rows 7 .. on are the ghosts; the footer row is 6.
    const std::vector<int> orders[] = {{8, 7}, {8, 7, 9}, {9, 8, 7}};
    for (const std::vector<int>& order : orders) {
        const int ghosts = static_cast<int>(order.size());
        SCOPED_TRACE(ghosts * 10 + order.front());
        TTestStringGrid* g = calcGrid(1, false, false);
        g->FloatingFooter().SetVisible(false);
        g->InsertRows(7, ghosts, false);
        QStringList expected;
        for (int k = 0; k < ghosts; ++k) {
            g->SetCells(0, 7 + k, QStringLiteral("ghost%1").arg(k));
            expected << g->Cells(0, 7 + k);
        }
        // One column: a range left with one cell beside the rows coming back merges again.
        g->MergeCells(0, 7, 1, ghosts);
        g->HideRows(7, 6 + ghosts);
        g->FloatingFooter().SetVisible(true);
        for (const int r : order) g->UnHideRow(r);
        const int last = g->RowCount() - 1;
        QStringList shown;
        for (int r = 6; r < last; ++r) shown << g->Cells(0, r);
        shown.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(g->Cells(0, last), "footer");
        EXPECT_FALSE(g->IsMergedCell(0, last));
        delete g;
    }
}

// A row hidden at the start of, inside or at the end of a range merged down the summed column:
// with the hidden rows counted, the range counts once, by its first cell, as on the grid where
// nothing is hidden; left out, as on the grid without that row.
TEST_F(FloatingFooterRows, ARowHiddenInAMergedRangeCountsAsCovered) {
    for (const bool counted : {true, false})
        for (const int hidden : {2, 3, 4}) {
            SCOPED_TRACE(QStringLiteral("hidden %1, counted %2").arg(hidden).arg(counted).toStdString());
            TTestStringGrid* reference = calcGrid(1, false, false);
            reference->FloatingFooter().CalculateHiddenRows = counted;
            if (!counted) reference->RemoveRows(hidden, 1);
            reference->MergeCells(1, 2, 1, counted ? 3 : 2);
            const QStringList expected = footers(*reference);
            delete reference;
            TTestStringGrid* g = calcGrid(1, false, false);
            g->FloatingFooter().CalculateHiddenRows = counted;
            g->MergeCells(1, 2, 1, 3);
            g->HideRow(hidden);
            EXPECT_EQ(footers(*g), expected);
            delete g;
        }
}

// A range over the summed column merged from the column before it, that column hidden, and a
// row at the start of or inside the range hidden, before or after the column: with the hidden rows
// counted, the range counts once, by its first shown cell, as on the grid where the row shows; left
// out, as on the grid without that row.
TEST_F(FloatingFooterRows, ARangeFromAHiddenColumnOverAHiddenRowCountsOnce) {
    // Rows 1 .. 5 of a name, a thousand and the values, a range over the last two columns on rows
    // 2 and 3 holding 100; the range's first column hidden, and Row hidden (or taken out).
    const auto makeGrid = [&](int Row, bool RowFirst, bool Remove) {
        auto* g = new TTestStringGrid(form);
        g->SetParent(form);
        g->SetFixedCols(0);
        g->SetColCount(3);
        g->SetRowCount(7);
        for (int r = 1; r <= 5; ++r) {
            g->SetCells(0, r, QStringLiteral("n%1").arg(r));
            g->SetCells(1, r, "1000");
            g->SetCells(2, r, calcValues[r - 1]);
        }
        g->MergeCells(1, 2, 2, 2);
        g->SetCells(1, 2, "100");
        if (!RowFirst) g->HideColumn(1);
        if (Row > 0 && Remove) g->RemoveRows(Row, 1);
        else if (Row > 0) g->HideRow(Row);
        if (RowFirst) g->HideColumn(1);
        g->FloatingFooter().SetVisible(true);
        return g;
    };
    const auto figures = [](TTestStringGrid* g, bool Counted) {
        g->FloatingFooter().CalculateHiddenRows = Counted;
        QStringList out;
        for (TColumnCalcType type : {acSUM, acAVG, acCOUNT, acMIN, acMAX, acDISTINCT, acSTDDEV}) {
            g->FloatingFooter().SetColumnCalc(2, type);
            out << g->Cells(2, g->RowCount() - 1);
        }
        delete g;
        return out;
    };
    for (const bool rowFirst : {true, false})
        for (const bool counted : {true, false})
            for (const int row : {2, 3}) {
                SCOPED_TRACE(QStringLiteral("row %1, row hidden first %2, counted %3").arg(row).arg(rowFirst).arg(counted).toStdString());
                const QStringList expected = figures(makeGrid(counted ? 0 : row, rowFirst, true), counted);
                EXPECT_EQ(figures(makeGrid(row, rowFirst, false), counted), expected);
            }
}

}  // namespace
