// The column grid's own filter entries beside the string grid's filtering.
#include "grid/columngrid/column_grid_fixture.h"

// An entry no row passes leaves the header row fixed; the rows come back with the filter off.
TEST_F(ColumnGridFixture, AnEntryNoRowPassesKeepsTheHeaderRow) {
    item(Combo).Filter().Assign(QStringList{"None=zzz", "Any="});
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, QString::number(r));
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 0);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Cells(Combo, 0), "Mode");
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_FALSE(grid->IsEditable(Plain, 0));
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cells(Combo, 4), "4");
}

// With a column hidden left of it, the entry's name becomes the header of the column it names.
TEST_F(ColumnGridFixture, AnEntryNamesItsColumnBesideAHiddenColumn) {
    item(Combo).Filter().Assign(QStringList{"Big=>2"});
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, QString::number(r));
    grid->AutoFilterDisplay = true;
    grid->HideColumn(Plain);
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 0);
    EXPECT_EQ(grid->GetGridCell(Combo, 0), "Big");
    EXPECT_EQ(grid->GetGridCell(Plain, 0), "Name");
    EXPECT_EQ(grid->RowCount(), 3);
    grid->UnHideColumn(Plain);
    EXPECT_EQ(grid->Cells(Plain, 0), "Name");
    EXPECT_EQ(grid->Cells(Combo, 0), "Big");
    EXPECT_EQ(item(Combo).Header(), "Big");
    EXPECT_EQ(item(Plain).Header(), "Name");
}

// With two header rows, a hidden column between and a hidden row among the data, an entry no row
// passes leaves both header rows fixed, uneditable and with their texts; the rest comes back.
TEST_F(ColumnGridFixture, AnEntryNoRowPassesKeepsTwoHeaderRows) {
    item(Combo).Filter().Assign(QStringList{"None=zzz", "Any="});
    for (int r = 1; r < 5; ++r) grid->SetCells(Combo, r, QString::number(r));
    grid->SetFixedRows(2);
    grid->HideColumn(Combo - 1);
    grid->HideRow(3);
    const int combo = Combo - 1;  // shown index
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 0);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->GetGridCell(Combo, 0), "Mode");
    EXPECT_EQ(grid->GetGridCell(Combo, 1), "1");
    EXPECT_FALSE(grid->IsEditable(combo, 1));
    EXPECT_FALSE(grid->IsEditable(Check - 1, 1));
    EXPECT_FALSE(grid->FixedRowAlways);
    grid->SetFilterColumn(Combo);
    grid->FilterDropDownSelect(nullptr, 1);
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->GetGridCell(Combo, 2), "2");
    EXPECT_EQ(grid->GetGridCell(Combo, 3), "4");
    EXPECT_TRUE(grid->IsEditable(combo, 2));
}
