#include "grid/stringgrid/persist/persist_fixture.h"

namespace {

using ColumnStates = PersistFixture;

TEST_F(ColumnStates, WidthsOrderAndVisibilityInOneLine) {
    EXPECT_EQ(grid->ColumnStatesToString(), "4#64,80,120,40#0,1,2,3#1,1,1,1");
    grid->HideColumn(1);
    EXPECT_EQ(grid->ColumnStatesToString().section('#', 3), "1,0,1,1");
}

TEST_F(ColumnStates, RoundTripRestoresOrderHiddenColumnsAndWidths) {
    grid->MoveColumn(3, 1);  // H0 H3 H1 H2
    grid->SetColWidths(0, 70);
    grid->HideColumn(2);
    const QString states = grid->ColumnStatesToString();

    TExStringGrid other(form);
    other.SetParent(form);
    other.SetColCount(4);
    other.SetRowCount(2);
    for (int c = 0; c < 4; ++c) other.SetCells(c, 0, QStringLiteral("H%1").arg(c));
    other.StringToColumnStates(states);
    EXPECT_EQ(other.ColumnStatesToString(), states);
    QStringList shown;
    for (int c = 0; c < other.ColCount(); ++c) shown << other.Cells(other.RealColIndex(c), 0);
    EXPECT_EQ(shown, QStringList({"H0", "H3", "H2"}));
    EXPECT_TRUE(other.IsHiddenColumn(2));
    EXPECT_EQ(other.ColWidths(0), 70);
}

TEST_F(ColumnStates, TextsThatAreNoStatesChangeNothing) {
    const QString before = grid->ColumnStatesToString();
    for (const char* text : {"", "no states here", "x#1,2#0,1#1,1", "0#1#0#1", "3#a,b,c#0,1,2#1,1,1",
                             "-5#1#0#1", "3#64,80,120#0,x,2#1,1,1"}) {
        grid->StringToColumnStates(QString::fromLatin1(text));
        EXPECT_EQ(grid->ColumnStatesToString(), before) << text;
    }
}

TEST_F(ColumnStates, DamagedEntriesNeverLeaveColumnsWithoutWidth) {
    // An order that is no arrangement of the columns and widths of 0 or less are passed over;
    // a line that would hide every column hides none.
    grid->StringToColumnStates("4#0,-3,50,40#0,0,5,1#0,0,0,0");
    EXPECT_EQ(headers(), QStringList({"H0", "H1", "H2", "H3"}));
    EXPECT_EQ(widths(), (std::vector<int>{64, 80, 50, 40}));
}

TEST_F(ColumnStates, AnotherColumnCountTakesTheStoredCount) {
    grid->StringToColumnStates("3#10,20,30#2,0,1#1,1,1");
    ASSERT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(headers(), QStringList({"H2", "H0", "H1"}));
    EXPECT_EQ(widths(), (std::vector<int>{10, 20, 30}));
}

}  // namespace

// A hidden column's width travels in the line: shown again on a grid that read it, it has the
// width it had. Read back by the grid that wrote it, with its columns moved, the line gives the
// same order.
TEST_F(ColumnStates, HiddenColumnsShowAgainWithTheirOwnWidths) {
    grid->MoveColumn(3, 0);  // H3 H0 H1 H2, widths 40 64 80 120
    grid->HideColumn(2);     // H1
    grid->HideColumn(0);     // H3
    const QString states = grid->ColumnStatesToString();
    EXPECT_EQ(states.section('#', 1, 1), "64,120,40,80");

    // Every width the grid knew goes, so that only the line gives them back.
    grid->UnHideColumnsAll();
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetColWidths(c, 10);
    grid->StringToColumnStates(states);
    EXPECT_EQ(grid->ColumnStatesToString(), states);
    grid->UnHideColumnsAll();
    EXPECT_EQ(headers(), QStringList({"H3", "H0", "H1", "H2"}));
    EXPECT_EQ(widths(), (std::vector<int>{40, 64, 80, 120}));
}

// A column hidden at 510 that columns put in before it pushed on past 511 comes back hidden there.
TEST_F(ColumnStates, AColumnHiddenPast511ComesBackHidden) {
    grid->SetColCount(600);
    grid->SetColWidths(510, 33);
    grid->HideColumn(510);
    grid->InsertCols(0, 4);
    const QString states = grid->ColumnStatesToString();
    grid->UnHideColumnsAll();
    grid->StringToColumnStates(states);
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
    EXPECT_TRUE(grid->IsHiddenColumn(514));
    EXPECT_EQ(grid->ColumnStatesToString(), states);
    grid->UnHideColumn(514);
    EXPECT_EQ(grid->ColWidths(514), 33);
}

// A line written before hidden columns' widths travelled holds the default width for each of
// them: the hidden columns keep the widths the reading grid has for them, moved or not.
TEST_F(ColumnStates, AnOlderLineKeepsTheHiddenColumnsOwnWidths) {
    const int d = grid->DefaultColWidth();
    const struct {
        QString line;
        int hidden;
        QStringList headers;
        std::vector<int> widths;
    } cases[] = {
        {QStringLiteral("4#64,80,40,%1#0,1,2,3#1,1,0,1").arg(d), 1, {"H0", "H1", "H2", "H3"}, {64, 80, 120, 40}},
        {QStringLiteral("4#64,120,%1,%1#3,0,1,2#0,1,0,1").arg(d), 2, {"H3", "H0", "H1", "H2"}, {40, 64, 80, 120}},
    };
    for (const auto& k : cases) {
        grid->StringToColumnStates(k.line);
        EXPECT_EQ(grid->NumHiddenColumns(), k.hidden) << k.line.toStdString();
        EXPECT_EQ(grid->ColumnStatesToString().section('#', 2), k.line.section('#', 2)) << k.line.toStdString();
        grid->UnHideColumnsAll();
        EXPECT_EQ(headers(), k.headers) << k.line.toStdString();
        EXPECT_EQ(widths(), k.widths) << k.line.toStdString();
    }
}

// A line read by a grid whose columns stand moved and hidden otherwise arranges them as on a
// grid that was never touched: the order it gives counts from the designed one.
TEST_F(ColumnStates, ALineReadOnAMovedGridWithHiddenColumnsGivesTheWrittenOrder) {
    const QString line = QStringLiteral("4#40,80,120,%1#3,0,1,2#1,0,1,1").arg(grid->DefaultColWidth());
    grid->MoveColumn(0, 2);  // H1 H2 H0 H3
    grid->HideColumn(1);
    grid->MoveColumn(2, 0);  // H3 H1 (H2) H0
    grid->StringToColumnStates(line);
    EXPECT_EQ(grid->ColumnStatesToString().section('#', 2), line.section('#', 2));
    EXPECT_EQ(headers(), QStringList({"H3", "H1", "H2"}));
    grid->UnHideColumnsAll();
    EXPECT_EQ(headers(), QStringList({"H3", "H0", "H1", "H2"}));
    EXPECT_EQ(widths()[0], 40);
}
