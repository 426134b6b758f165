/*
 * Tests, on a fixture grid whose cells start as "column:row" text, the fills, the swaps of cells,
 * columns and rows, moving the current cell, repaint rectangles, merged columns and editor
 * notifications. The fills are checked against the normal area, with fixed, footer and right fixed
 * cells left alone unless asked, and against a hidden column. The swaps are checked against
 * checkbox records, colours, sizes, placed controls, the sort column and rows held out of view.
 * Repaints are captured by an invalidation recorder and compared with cell rectangles, in both
 * reading directions.
 */
#include "grid/editors/asg_unit_edit_btn.h"
#include "grid/stringgrid/cells/picker_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/inplace_edit.h"

#include <functional>

namespace {

using CellLevel = StringGridFixture;

// With one footer and one right fixed column on the 10 by 12 grid, the normal area is columns 1 to
// 8 and rows 1 to 10; the four cells checked next lie just outside it, one on each side, and must
// keep their starting text.
TEST_F(CellLevel, FillsTakeTheNormalCellsOrAll) {
    grid->SetFixedFooters(1);
    grid->SetFixedRightCols(1);
    grid->TextFill(false, "x");
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(grid->Cells(8, 10), "x");
    for (const auto& [c, r] : {std::pair{0, 5}, {5, 0}, {9, 5}, {5, 11}}) EXPECT_EQ(grid->Cells(c, r), text(c, r));

    // With DoFixed the fill reaches the corner cells 0,0 and 9,11, and "%%" becomes one percent
    // sign after the two numbers.
    grid->FormatFill(true, "%d-%d%%");
    EXPECT_EQ(grid->Cells(0, 0), "0-0%");
    EXPECT_EQ(grid->Cells(9, 11), "9-11%");
    grid->FormatFill(false, "%d %d %d");
    EXPECT_EQ(grid->Cells(2, 3), "2 3 %d") << "a format beyond the two numbers stays as written";
    grid->LinearFill(false);
    EXPECT_EQ(grid->Cells(4, 7), "4:7");

    // Rnd 3 draws from 0 to 2. Column 0 still holds the "0-4%" that only the DoFixed fill wrote,
    // so none of the normal fills since then touched it.
    grid->RandomFill(false, 3);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 8; ++c) EXPECT_TRUE(grid->Ints(c, r) >= 0 && grid->Ints(c, r) < 3) << c << "," << r;
    EXPECT_EQ(grid->Cells(0, 4), "0-4%");
}

// The fills count the shown columns: a hidden column keeps its cells, and the column shown in
// its place is filled by its display index.
TEST_F(CellLevel, FillsLeaveAHiddenColumnAlone) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        QString shownAt3;  // what display column 3 (real column 4) holds in row 5
    } cases[] = {
        {"text", [&] { grid->TextFill(false, "x"); }, "x"},
        {"format", [&] { grid->FormatFill(false, "%d-%d"); }, "3-5"},
        {"linear", [&] { grid->LinearFill(false); }, "3:5"},
        {"random", [&] { grid->RandomFill(false, 1); }, "0"},
    };
    // Hiding display column 3 makes real column 4 show there. AllCells reads by real index, so the
    // hidden column must keep text(3, r), while real column 4 gets the display index, "3-5" for
    // the format fill. RandomFill with Rnd 1 can only draw 0.
    grid->SetFixedRightCols(1);
    grid->HideColumn(3);
    for (const Case& c : cases) {
        c.fill();
        for (int r = 0; r < 12; ++r) EXPECT_EQ(grid->AllCells(3, r), text(3, r)) << c.name << " row " << r;
        EXPECT_EQ(grid->AllCells(4, 5), c.shownAt3) << c.name;
        EXPECT_EQ(grid->AllCells(9, 5), text(9, 5)) << c.name << ": the right fixed column";
    }
}

// Row 3 gets a checkbox in column 2, a colour in column 4, a height of 40 and a control placed in
// column 5 before rows 3 and 5 swap; each must arrive in row 5 along with its text.
TEST_F(CellLevel, SwapsTakeTextsRecordsSizesAndControls) {
    grid->AddCheckBox(2, 3, true, false);
    grid->SetColors(4, 3, clRed);
    grid->SetRowHeights(3, 40);
    auto* control = new TControl(form);
    grid->SetCellControls(5, 3, control);

    grid->SwapRows(3, 5);
    EXPECT_EQ(grid->Cells(2, 5), "2:3");
    EXPECT_EQ(grid->Cells(2, 3), "2:5");
    EXPECT_TRUE(grid->HasCheckBox(2, 5));
    EXPECT_FALSE(grid->HasCheckBox(2, 3));
    EXPECT_EQ(grid->Colors(4, 5), clRed);
    EXPECT_EQ(grid->RowHeights(5), 40);
    EXPECT_EQ(grid->RowHeights(3), grid->DefaultRowHeight());
    EXPECT_EQ(grid->CellControls(5, 5), control);

    // The sort indicator follows its column.
    grid->SortSettings().Column = 3;
    grid->SetColWidths(1, 90);
    // Sort column 3 and the width 90 of column 1 must follow the swap. Swapping columns 2 and 5
    // next carries the checkbox from 2,5 to 5,5 and the control from 5,5 to 2,5.
    grid->SwapColumns(1, 3);
    EXPECT_EQ(grid->SortSettings().Column, 1);
    EXPECT_EQ(grid->ColWidths(3), 90);
    EXPECT_EQ(grid->Cells(1, 0), "3:0");
    EXPECT_EQ(grid->Cells(3, 0), "1:0");
    grid->SwapColumns(2, 5);
    EXPECT_TRUE(grid->HasCheckBox(5, 5));
    EXPECT_EQ(grid->CellControls(2, 5), control);

    // Cell 5,5 now holds "2:3", brought by the row swap and then the column swap, together with
    // its checkbox record; both must move to 6,6.
    grid->SwapCells({5, 5}, {6, 6});
    EXPECT_TRUE(grid->HasCheckBox(6, 6));
    EXPECT_EQ(grid->Cells(6, 6), "2:3");
    EXPECT_EQ(grid->Cells(5, 5), "6:6");
}

// Hidden rows and rows under a contracted node keep their cells apart from the shown rows. After
// they are shown again, every row from 0 to 11 must have columns 1 and 2 exchanged.
TEST_F(CellLevel, SwappedColumnsChangeInRowsOutOfViewToo) {
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    } cases[] = {
        {"hidden row", [&] { grid->HideRow(4); }, [&] { grid->UnHideRow(4); }},
        {"collapsed node", [&] { grid->AddNode(3, 3); grid->ContractNode(3); },
         [&] { grid->ExpandNode(3); grid->RemoveNode(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cells are reset for each case, because the previous case has already swapped columns 1
        // and 2.
        for (int r = 0; r < 12; ++r)
            for (int col = 0; col < 10; ++col) grid->SetCells(col, r, text(col, r));
        c.hide();
        grid->SwapColumns(1, 2);
        c.show();
        for (int r = 0; r < 12; ++r) {
            EXPECT_EQ(grid->Cells(1, r), text(2, r)) << r;
            EXPECT_EQ(grid->Cells(2, r), text(1, r)) << r;
        }
    }
}

// EditCell is called with goEditing set and the form visible; it must move the current cell and
// leave a visible in-place editor in edit mode.
TEST_F(CellLevel, GotoAndEditMoveTheCurrentCell) {
    grid->GotoCell(3, 4);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
    grid->SetOptions(grid->Options() | goEditing);
    form->SetVisible(true);
    grid->EditCell(5, 6);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Row(), 6);
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(grid->InplaceEditor()->Visible());
    EXPECT_TRUE(grid->EditMode());
}

// RepaintRect invalidates one rectangle from the top-left of its first cell to the bottom-right of
// its last; a negative coordinate records none.
TEST_F(CellLevel, RepaintsInvalidateTheCellsInView) {
    TInvalidationRecorder recorder;
    grid->RepaintRect({-1, 2, 3, 4});
    EXPECT_TRUE(recorder.Rects.empty()) << "a negative coordinate repaints nothing";
    grid->RepaintRect({1, 2, 3, 4});
    ASSERT_EQ(recorder.Rects.size(), 1u);
    const TRect first = grid->CellRect(1, 2), last = grid->CellRect(3, 4);
    EXPECT_EQ(recorder.Rects[0], (TRect{first.Left, first.Top, last.Right, last.Bottom}));

    recorder.Rects.clear();
    grid->RepaintRow(2);
    ASSERT_EQ(recorder.Rects.size(), 1u);
    EXPECT_EQ(recorder.Rects[0].Top, first.Top);
    EXPECT_EQ(recorder.Rects[0].Left, 0);
    recorder.Rects.clear();
    grid->RepaintCol(3);
    ASSERT_EQ(recorder.Rects.size(), 1u);
    EXPECT_EQ(recorder.Rects[0].Left, last.Left);
    EXPECT_EQ(recorder.Rects[0].Right, last.Right);

    // A cell out of view repaints the whole grid.
    grid->SetRowCount(200);
    recorder.Rects.clear();
    // With 200 rows, row 150 is out of view, and the recorder expects the whole client rectangle
    // instead.
    grid->RepaintRect({1, 2, 3, 150});
    ASSERT_EQ(recorder.Rects.size(), 1u);
    EXPECT_EQ(recorder.Rects[0], grid->ClientRect());
}

// A row repaints every cell it shows, from column 0 to the last one in view, whichever way
// the columns run; the grid is mirrored about its width.
TEST_F(CellLevel, ARowRepaintsItsShownCellsInBothDirections) {
    // Each direction is set by both the test locale and the BiDi mode; the locale is reset after
    // the loop so later tests run unmirrored.
    for (const bool mirrored : {false, true}) {
        SetSysLocaleMiddleEastForTests(mirrored);
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        const int last = grid->LeftCol() + grid->VisibleColCount() - 1;
        // With 10 columns the row runs past the window; with last + 1 it ends at the last visible
        // column. Both layouts must cover columns 0, 1 and last.
        for (const int cols : {10, last + 1}) {
            grid->SetColCount(cols);  // the row ends past the window, then within it
            TInvalidationRecorder recorder;
            grid->RepaintRow(2);
            ASSERT_EQ(recorder.Rects.size(), 1u) << mirrored;
            for (const int c : {0, 1, last}) {
                const TRect r = grid->CellRect(c, 2);
                EXPECT_TRUE(recorder.Covers({r.Left, r.Top}) && recorder.Covers({r.Right - 1, r.Bottom - 1}))
                    << "mirrored " << mirrored << ", " << cols << " columns, column " << c;
            }
        }
        // Restores 10 columns so that the next direction computes last from the same layout.
        grid->SetColCount(10);
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

// Without fixed columns and scrolled right, column 0 is out of view: the row still repaints
// what it shows, so a row left by the current cell loses its active-row colour.
TEST_F(CellLevel, ARowScrolledPastColumnZeroRepaintsItsShownCells) {
    // With no fixed columns and LeftCol 5, column 0 has an empty rectangle, yet the repaint must
    // still cover LeftCol through the last visible column in both directions.
    grid->SetFixedCols(0);
    grid->SetColCount(40);
    grid->SetLeftCol(5);
    ASSERT_EQ(grid->LeftCol(), 5);
    ASSERT_TRUE(grid->TObjStringGrid::CellRect(0, 2).IsEmpty()) << "column 0 is out of view";
    for (const bool mirrored : {false, true}) {
        SetSysLocaleMiddleEastForTests(mirrored);
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        TInvalidationRecorder recorder;
        grid->RepaintRow(2);
        const int last = grid->LeftCol() + grid->VisibleColCount() - 1;
        for (const int c : {grid->LeftCol(), grid->LeftCol() + 1, last}) {
            const TRect r = grid->CellRect(c, 2);
            EXPECT_TRUE(recorder.Covers({r.Left, r.Top}) && recorder.Covers({r.Right - 1, r.Bottom - 1}))
                << "mirrored " << mirrored << ", column " << c;
        }
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
    // A zero-wide column 0 shows nothing, but the fixed column after it does.
    grid->SetFixedCols(2);
    grid->SetColWidths(0, 0);
    {
        TInvalidationRecorder recorder;
        grid->RepaintRow(2);
        const TRect r = grid->CellRect(1, 2);
        EXPECT_TRUE(recorder.Covers({r.Left, r.Top}) && recorder.Covers({r.Right - 1, r.Bottom - 1}));
    }
    // A row out of view repaints nothing.
    grid->SetRowCount(200);
    // TopRow 100 of 200 scrolls row 2 out of view, so no rectangle is recorded.
    grid->SetTopRow(100);
    TInvalidationRecorder recorder;
    grid->RepaintRow(2);
    EXPECT_TRUE(recorder.Rects.empty());
}

// Column 1 holds "a" in rows 1 to 4 and "b" in rows 5 to 11; column 2 holds "x" in rows 1 and 2
// and "y" after. CellSpan Y counts rows beyond the first, so rows 1 to 4 give 3 and rows 5 to 11
// give 6.
TEST_F(CellLevel, ChangingTheMergedColumnsMergesThemAfresh) {
    for (int r = 1; r < 12; ++r) {
        grid->SetCells(1, r, r < 5 ? "a" : "b");
        grid->SetCells(2, r, r < 3 ? "x" : "y");
    }
    grid->MergedColumns().Add(1);
    EXPECT_EQ(grid->CellSpan(1, 1).Y, 3);
    EXPECT_EQ(grid->CellSpan(1, 5).Y, 6);
    grid->MergedColumns().Add(2);
    // Not the main merge: the runs of column 2 also break where column 1's do.
    EXPECT_EQ(grid->CellSpan(2, 1).Y, 1);
    EXPECT_EQ(grid->CellSpan(2, 3).Y, 1);
    EXPECT_EQ(grid->CellSpan(2, 5).Y, 6);
    // Deleting entry 0 drops column 1; column 2 then merges rows 3 to 11 on its own, a span of 8.
    grid->MergedColumns().Delete(0);
    EXPECT_FALSE(grid->IsMergedCell(1, 1)) << "a column taken off the list is split";
    EXPECT_EQ(grid->CellSpan(2, 3).Y, 8) << "the one left is the main merge now";
}

// Each editor callback must become a grid event carrying the current cell 3,4. The colour is
// printed in hex, and the rich-edit change fires even with a null sender.
TEST_F(CellLevel, EditorNotificationsBecomeGridEvents) {
    grid->SetCol(3);
    grid->SetRow(4);
    QStringList events;
    grid->OnColorSelect = [&](TObject*, int ACol, int ARow, TColor Color, QString Value) {
        events << QStringLiteral("color %1,%2 %3 %4").arg(ACol).arg(ARow).arg(Color, 0, 16).arg(Value);
    };
    grid->OnImageSelect = [&](TObject*, int ACol, int ARow, int Index) {
        events << QStringLiteral("image %1,%2 %3").arg(ACol).arg(ARow).arg(Index);
    };
    grid->OnUnitChanged = [&](TObject*, int ACol, int ARow, QString Unit) {
        events << QStringLiteral("unit %1,%2 %3").arg(ACol).arg(ARow).arg(Unit);
    };
    grid->OnRichEditSelectionChange = [&](TObject*) { events << "rich"; };
    grid->ColorDropDownSelect(MakeColorPicker(form, clRed));
    grid->ImageDropDownSelect(MakeImagePicker(form, 3, 2));
    auto* unit = new TAsgUnitEditBtn(form);
    unit->SetUnitID("mm");
    grid->UnitEditChanged(unit);
    grid->RichEditSelectionChanged(nullptr);
    ASSERT_EQ(events.size(), 4);
    EXPECT_TRUE(events[0].startsWith("color 3,4 ff ")) << events[0].toStdString();
    EXPECT_EQ(events.mid(1), (QStringList{"image 3,4 2", "unit 3,4 mm", "rich"}));
}

}  // namespace
