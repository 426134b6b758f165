/*
 * Tests of the decoration records of cells: who owns and frees them, what is repainted when one is
 * removed, and the one row check box shared by column 0. They also cover check box states, bounds
 * errors and tri-state columns. Records are followed through row and column moves and through the
 * grid's own destruction. TCountedGraphic adds to recordsFreed as each one is destroyed, so a test
 * can count what the grid frees. The counter is reset before each count.
 */
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/core/exception.h"
#include "platform/graphics/graphic.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// Shared by every test, so each count starts by setting it to 0.
int recordsFreed = 0;

// A decoration record that counts its own end.
class TCountedGraphic : public TCellGraphic {
public:
    ~TCountedGraphic() override { ++recordsFreed; }
};

using CellGraphics = StringGridFixture;

TEST_F(CellGraphics, ACellOwnsTheRecordItWasGivenAndFreesTheOneItReplaces) {
    // A new record starts as ctNone, belongs to the cell and leaves the cell's text alone.
    TCellGraphic* first = grid->CreateCellGraphic(2, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CellType, ctNone);
    EXPECT_EQ(grid->CellGraphics(2, 3), first);
    EXPECT_EQ(grid->CellTypes(2, 3), ctNone);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    first->SetBitmap(new TBitmap(3, 3), false, haLeft, vaTop);
    first->CellCreated = true;
    // Creating again on the same cell frees the first record and puts the new one in its place.
    TCellGraphic* second = grid->CreateCellGraphic(2, 3);  // frees the first with its bitmap
    EXPECT_NE(grid->CellGraphics(2, 3), nullptr);
    EXPECT_EQ(grid->CellGraphics(2, 3), second);

    // An empty cell stays empty around it.
    grid->SetCells(4, 4, "");
    grid->CreateCellGraphic(4, 4);
    EXPECT_EQ(grid->Cells(4, 4), "");

    // RemoveCellGraphicOfType removes only on a matching type. A second remove finds nothing and
    // returns false.
    EXPECT_FALSE(grid->RemoveCellGraphicOfType(2, 3, ctCheckBox));
    EXPECT_TRUE(grid->RemoveCellGraphicOfType(2, 3, ctNone));
    EXPECT_EQ(grid->CellTypes(2, 3), ctEmpty);
    EXPECT_FALSE(grid->RemoveCellGraphic(2, 3));
    EXPECT_EQ(grid->CellTypes(-1, 3), ctEmpty);

    // A record set by someone else stays theirs.
    TCountedGraphic foreign;
    // Set without the owning flag, the record stays the caller's. Removing it unlinks it without
    // destroying it, which also matters because it lives on the stack.
    grid->SetGraphicObjectEx(5, 5, &foreign);
    EXPECT_EQ(grid->CellTypes(5, 5), ctNone);
    recordsFreed = 0;
    EXPECT_TRUE(grid->RemoveCellGraphic(5, 5));
    EXPECT_EQ(recordsFreed, 0);
}

// Removing a decoration repaints the cell where its column shows, right of a hidden column too,
// and nothing for a decoration in a hidden column.
TEST_F(CellGraphics, RemovingADecorationRepaintsTheCellWhereItShows) {
    TBitmap bitmap(4, 4);
    TStringList options;
    const std::vector<std::pair<const char*, std::function<void(int, int)>>> kinds{
        {"bitmap", [&](int c, int r) { grid->AddBitmap(c, r, &bitmap, false, haLeft, vaTop); }},
        {"check box", [&](int c, int r) { grid->AddCheckBox(c, r, true, false); }},
        {"radio button", [&](int c, int r) { grid->AddRadioButton(c, r, true); }},
        {"radio group", [&](int c, int r) { grid->AddRadio(c, r, 0, 0, &options); }},
    };
    const std::vector<std::function<void(int, int)>> removes{
        [&](int c, int r) { grid->RemoveBitmap(c, r); }, [&](int c, int r) { grid->RemoveCheckBox(c, r); },
        [&](int c, int r) { grid->RemoveRadioButton(c, r); }, [&](int c, int r) { grid->RemoveRadio(c, r); }};
    // Column 1 is hidden, so real column 3 shows as column 2. kinds and removes are paired by
    // index.
    grid->HideColumn(1);
    auto centre = [&](int c, int r) {
        const TRect cell = grid->CellRect(c, r);
        return TPoint{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    };
    for (size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(kinds[k].first);
        kinds[k].second(3, 4);
        kinds[k].second(1, 5);
        TInvalidationRecorder recorder;
        removes[k](3, 4);
        EXPECT_EQ(grid->CellTypes(3, 4), ctEmpty);
        EXPECT_TRUE(recorder.Covers(centre(2, 4))) << "real column 3 shows as column 2";
        EXPECT_FALSE(recorder.Covers(centre(3, 4)));
        // Cleared so that only the removal in hidden column 1 is seen, and that removal must
        // invalidate nothing.
        recorder.Rects.clear();
        removes[k](1, 5);
        EXPECT_EQ(grid->CellTypes(1, 5), ctEmpty);
        EXPECT_TRUE(recorder.Rects.empty());
    }
}

TEST_F(CellGraphics, HotmailRowSelectAnswersOneSharedRowCheckBoxInColumn0) {
    // Column 0 of any row answers with the same shared record, and other columns are not affected.
    grid->MouseActions().SetHotmailRowSelect(true);
    EXPECT_EQ(grid->CellTypes(0, 4), ctRowCheckBox);
    TCellGraphic* shared = grid->CellGraphics(0, 4);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(grid->CellGraphics(0, 7), shared);
    EXPECT_EQ(grid->CellTypes(1, 4), ctEmpty);
    TObject foreign;
    // A non-decoration object in column 0 keeps that cell out of the row check box. It is reset to
    // null afterwards, so the grid does not keep the stack object.
    grid->SetGraphicObjectEx(0, 5, &foreign);  // an object of another kind keeps its cell
    EXPECT_EQ(grid->CellTypes(0, 5), ctEmpty);
    EXPECT_EQ(grid->CellGraphics(0, 5), nullptr);
    grid->SetGraphicObjectEx(0, 5, nullptr);

    TCheckBoxState state = cbGrayed;
    ASSERT_TRUE(grid->GetCheckBoxState(0, 4, state));
    // Row 4 is not selected, so its row check box reads unchecked.
    EXPECT_EQ(state, cbUnchecked);
    grid->MouseActions().SetHotmailRowSelect(false);
    EXPECT_EQ(grid->CellGraphics(0, 4), nullptr);
}

TEST_F(CellGraphics, TriStateCheckBoxesAndTheStateOfEveryKind) {
    grid->AddCheckBox(2, 2, cbGrayed);
    const TCellGraphic* g = grid->CellGraphics(2, 2);
    ASSERT_NE(g, nullptr);
    // A grayed start makes a three-state box: transparent, before the text, at the top.
    EXPECT_EQ(g->CellType, ctTriStateCheckBox);
    EXPECT_TRUE(g->CellTransparent);
    EXPECT_EQ(g->CellHAlign, haBeforeText);
    EXPECT_EQ(g->CellVAlign, vaTop);
    grid->SetVAlignment(vtaBottom);
    // A new box takes the grid's vertical alignment as it stands at that moment, here bottom.
    grid->AddCheckBox(2, 2, cbChecked);
    EXPECT_EQ(grid->CellGraphics(2, 2)->CellVAlign, vaBottom);

    grid->CreateCellGraphic(3, 2)->SetCheckBox(true, false, false, haLeft, vaTop);
    grid->CreateCellGraphic(4, 2)->SetCheckBox(false, true, false, haLeft, vaTop);
    // Cells 4 and 5 are data check boxes, read by comparing their text with CheckTrue, "Y" here.
    grid->SetCells(4, 2, "Y");
    grid->CreateCellGraphic(5, 2)->SetCheckBox(false, true, false, haLeft, vaTop);
    grid->CreateCellGraphic(6, 2)->SetRadioButton(true, false, haLeft, vaTop);
    const struct {
        int col;
        bool result;
        TCheckBoxState state;
    } cases[] = {
        {2, true, cbChecked},   // three states
        {3, true, cbChecked},   // by its flag
        {4, true, cbChecked},   // a data check box by its text and CheckTrue
        {5, true, cbUnchecked}, // "5:2" is not "Y"
        {6, false, cbGrayed},   // a radio button is no check box
        {7, false, cbGrayed},   // plain text
    };
    for (const auto& c : cases) {
        TCheckBoxState state = cbGrayed;
        // A false result leaves the state untouched, still cbGrayed.
        EXPECT_EQ(grid->GetCheckBoxState(c.col, 2, state), c.result) << c.col;
        EXPECT_EQ(state, c.state) << c.col;
    }

    // With rows hidden the row is a real one, and a hidden row answers from its held record.
    grid->HideRow(1);
    TCheckBoxState state = cbGrayed;
    // The row is a real row: after hiding row 1, real row 2 still answers from its own record.
    ASSERT_TRUE(grid->GetCheckBoxState(4, 2, state));
    EXPECT_EQ(state, cbChecked);
    grid->HideRow(2);
    state = cbGrayed;
    ASSERT_TRUE(grid->GetCheckBoxState(2, 2, state));
    EXPECT_EQ(state, cbChecked);

    EXPECT_EQ(TExStringGrid::BoolToCheckBoxState(false), cbUnchecked);
}

TEST_F(CellGraphics, AddCheckBoxOutsideTheGridRaisesAndChangesNothing) {
    grid->HideColumn(9);
    grid->HideRow(11);
    grid->AddCheckBox(9, 11, cbChecked);  // hidden ones count
    // Hidden column 9 and row 11 are inside the grid. Column 10, row 12 and -1 are outside, and
    // each raises "Invalid cell".
    for (const auto& [col, row] : {std::pair{10, 0}, {0, 12}, {-1, 0}}) {
        try {
            grid->AddCheckBox(col, row, cbChecked);
            ADD_FAILURE() << col << " " << row;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Invalid cell");
        }
    }
}

TEST_F(CellGraphics, ATriStateColumnStartsBelowTheFixedRowsUnlessCheckAllCheck) {
    // The column starts below the fixed row, at row 1, and reaches row 11.
    grid->AddTriStateCheckBoxColumn(3, cbChecked);
    EXPECT_EQ(grid->CellTypes(3, 0), ctEmpty);
    EXPECT_EQ(grid->CellTypes(3, 1), ctTriStateCheckBox);
    EXPECT_EQ(grid->CellTypes(3, 11), ctTriStateCheckBox);
    grid->MouseActions().CheckAllCheck = true;
    grid->AddTriStateCheckBoxColumn(4, cbUnchecked);
    EXPECT_EQ(grid->CellTypes(4, 0), ctTriStateCheckBox);
}

TEST_F(CellGraphics, MovedRowsAndColumnsKeepTextsObjectsAndDecorationsTogether) {
    grid->HideColumn(7);
    grid->CreateCellGraphic(2, 3)->SetButton(10, 10, "b", haLeft, vaTop);
    grid->SetObjectEx(2, 3, 23);
    grid->CreateCellGraphic(7, 3)->SetAngle(90);  // in the hidden column
    // Text, object and decoration move together, including the record in hidden column 7.
    grid->MoveRow(3, 6);
    EXPECT_EQ(grid->Cells(2, 6), "2:3");
    EXPECT_EQ(grid->GetObjectEx(2, 6), 23u);
    EXPECT_EQ(grid->CellTypes(2, 6), ctButton);
    EXPECT_EQ(grid->CellTypes(7, 6), ctRotated);
    EXPECT_EQ(grid->CellTypes(2, 3), ctEmpty);

    // Rows 5 and 6 go in before row 1, so the old row 6 becomes row 2.
    grid->MoveRows(5, 1, 2);  // rows 5 and 6 go before row 1
    EXPECT_EQ(grid->Cells(2, 2), "2:3");
    EXPECT_EQ(grid->GetObjectEx(2, 2), 23u);
    EXPECT_EQ(grid->CellTypes(2, 2), ctButton);
    EXPECT_EQ(grid->CellTypes(7, 2), ctRotated);
    EXPECT_EQ(grid->Cells(7, 2), "7:3");

    // Column 7 lies right of both columns, so display 2 and 5 are also real 2 and 5. Column 7
    // keeps its record and stays hidden.
    grid->MoveColumn(2, 5);  // display 2 to display 5: real column 2 goes to real column 5
    EXPECT_EQ(grid->Cells(5, 2), "2:3");
    EXPECT_EQ(grid->GetObjectEx(5, 2), 23u);
    EXPECT_EQ(grid->CellTypes(5, 2), ctButton);
    EXPECT_EQ(grid->CellTypes(7, 2), ctRotated);
    EXPECT_TRUE(grid->IsHiddenColumn(7));
}

TEST(CellGraphicsLifetime, FreeingTheGridFreesEveryRecordItsCellsOwn) {
    recordsFreed = 0;
    {
        TTestStringGrid grid(nullptr);
        grid.SetRowCount(12);
        // Eleven records sit in rows 1..11. Some end up in hidden rows, in a hidden column, or
        // beyond the shrunk RowCount.
        for (int r = 1; r < 12; ++r) grid.SetGraphicObjectEx(1, r, new TCountedGraphic, true);
        grid.HideRows(3, 4);                   // held by hidden rows
        grid.HideColumn(1);                    // kept beyond ColCount
        grid.SetRowCount(6);                   // kept beyond RowCount
        grid.SetGraphicObjectEx(2, 1, new TCountedGraphic, true);
        grid.FreeCellProperties(2, 1, 2, 1);   // freed at once
        EXPECT_EQ(recordsFreed, 1);
    }
    // The 11 from column 1 plus the one freed at once make 12, wherever each was kept.
    EXPECT_EQ(recordsFreed, 12);
}

}  // namespace
