#include "grid/foundation/cell_properties.h"
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/data/footer_row_fixture.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "platform/controls/panel.h"
#include "platform/core/stream.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/image_encoder.h"

namespace {

class BinaryCells : public FooterRowFixture {};

TEST_F(BinaryCells, ARectangleLandsAtThePointGiven) {
    grid->SetColCount(8);
    grid->SetRowCount(8);
    numberCells(*grid);
    TMemoryStream stream;
    grid->SaveRectToBinStream(TRect{4, 5, 6, 6}, stream);

    TTestStringGrid* at = makeGrid();
    stream.SetPosition(0);
    at->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
    EXPECT_EQ(cells(*at), "5x6 1,1=4:5|2,1=5:5|3,1=6:5|1,2=4:6|2,2=5:6|3,2=6:6");

    TTestStringGrid* origin = makeGrid();
    stream.SetPosition(0);
    origin->LoadFromBinStream(stream);
    EXPECT_EQ(cells(*origin), "5x6 0,0=4:5|1,0=5:5|2,0=6:5|0,1=4:6|1,1=5:6|2,1=6:6");
}

TEST_F(BinaryCells, AFullGridClearsAndResizesTheTarget) {
    numberCells(*grid);
    grid->SetColWidths(2, 91);
    grid->SetRowHeights(3, 44);
    TMemoryStream stream;
    grid->SaveToBinStream(stream);
    TTestStringGrid* other = makeGrid();
    other->SetColCount(9);
    other->SetRowCount(2);
    other->SetCells(8, 1, "gone");
    stream.SetPosition(0);
    // Cleared and resized whatever the point; the cells still go to the point.
    other->LoadAtPointFromBinStream(TPoint{3, 3}, stream);
    EXPECT_EQ(cells(*other), "5x6 3,3=0:0|4,3=1:0|3,4=0:1|4,4=1:1|3,5=0:2|4,5=1:2");
    EXPECT_EQ(other->ColWidths(2), 91);
    EXPECT_EQ(other->RowHeights(3), 44);
    stream.SetPosition(0);
    other->LoadFromBinStream(stream);
    EXPECT_EQ(cells(*other), cells());
}

TEST_F(BinaryCells, PropertiesAndDecorationsTravel) {
    grid->SetCells(1, 1, "");
    grid->SetColors(1, 1, 0x123456);
    grid->SetFontStyles(1, 1, fsBold);
    grid->SetCells(2, 2, "span");
    grid->MergeCells(2, 2, 2, 2);
    TCellGraphic* bmp = grid->CreateCellGraphic(1, 3);
    auto* bitmap = new TBitmap(3, 2);
    bitmap->Canvas().Brush.Color = 0x00FF00;
    bitmap->Canvas().FillRect(TRect{0, 0, 3, 2});
    bmp->SetBitmap(bitmap, true, haRight, vaCenter);
    bmp->CellCreated = true;
    auto* radio = grid->CreateRadio(1, 4, 1, 2);
    radio->Add("one");
    radio->Add("two\r\nlines");
    grid->CreateCellGraphic(1, 5)->SetMultiImage(1, 5, 0, haLeft, vaTop, {});
    grid->CellGraphics(1, 5)->Held<TIntList>()->SetStrValue("3,1,4");

    const QString name = folder.file("cells.bin");
    grid->SaveToBinFile(name);
    TTestStringGrid* other = makeGrid();
    other->LoadFromBinFile(name);
    EXPECT_EQ(cells(*other), cells());
    EXPECT_EQ(other->Colors(1, 1), TColor(0x123456));
    EXPECT_EQ(other->FontStyles(1, 1), fsBold);
    EXPECT_EQ(other->CellSpan(2, 2).X, 1);
    EXPECT_FALSE(other->IsBaseCell(3, 3));
    TCellGraphic* g = other->CellGraphics(1, 3);
    ASSERT_TRUE(g && g->Held<TBitmap>());
    EXPECT_EQ(g->CellHAlign, haRight);
    EXPECT_EQ(g->Held<TBitmap>()->Width(), 3);
    EXPECT_EQ(EncodePng(*g->Held<TBitmap>()), EncodePng(*bitmap));
    ASSERT_TRUE(other->CellGraphics(1, 4) && other->CellGraphics(1, 4)->Held<TStringList>());
    EXPECT_EQ(other->CellGraphics(1, 4)->Held<TStringList>()->ToStringList(), (QStringList{"one", "two\r\nlines"}));
    EXPECT_EQ(other->CellGraphics(1, 4)->CellIndex, 2);
    ASSERT_TRUE(other->CellGraphics(1, 5) && other->CellGraphics(1, 5)->Held<TIntList>());
    EXPECT_EQ(other->CellGraphics(1, 5)->Held<TIntList>()->StrValue(), "3,1,4");
}

// A control hosted in a cell travels by its name and is found again from the grid that loads it.
TEST_F(BinaryCells, AHostedControlTravelsByName) {
    auto* hosted = new TPanel(form);
    hosted->Name = "Hosted";
    grid->GetCellProperties(1, 1)->SetControl(hosted);
    TMemoryStream stream;
    grid->SaveToBinStream(stream);
    TTestStringGrid* other = makeGrid();
    stream.SetPosition(0);
    other->LoadFromBinStream(stream);
    ASSERT_TRUE(other->HasCellProperties(1, 1));
    EXPECT_EQ(other->GetCellProperties(1, 1)->Control(), hosted);
    EXPECT_EQ(other->GetCellProperties(2, 2)->Control(), nullptr);
}

TEST_F(BinaryCells, BadStreamsLeaveTheGridAsItWas) {
    numberCells(*grid);
    TMemoryStream stream;
    grid->SaveToBinStream(stream);
    TTestStringGrid* other = makeGrid();
    other->SetCells(1, 1, "before");
    const QString before = cells(*other);
    for (qint64 cut : {qint64(2), qint64(30), stream.Size() / 2, stream.Size() - 1}) {
        TMemoryStream part(stream.Memory().left(cut));
        EXPECT_FALSE(messageOf([&] { other->LoadFromBinStream(part); }).isEmpty()) << cut;
        EXPECT_EQ(cells(*other), before) << cut;
        EXPECT_EQ(part.Position(), 0);
    }
    const QString name = folder.write("not.bin", "just some text, not cells");
    EXPECT_EQ(messageOf([&] { other->LoadFromBinFile(name); }), "Invalid stream format");
    EXPECT_EQ(cells(*other), before);
}

TEST_F(BinaryCells, ACellRecordLeavesOutAnEmptyText) {
    TCellRecord cell(GridCellIO);
    cell.Set("Col", 3);
    cell.Set("Row", 7);
    cell.SetText("Cell", "");
    cell.Set("HasProp", false);
    TMemoryStream stream;
    cell.Write(stream);
    stream.SetPosition(0);
    const TCellRecord back = TCellRecord::Read(stream);
    EXPECT_EQ(back.Class, "TGridCellIO");
    EXPECT_EQ(back.Int("Col"), 3);
    EXPECT_EQ(back.Int("Row"), 7);
    EXPECT_FALSE(back.Has("Cell"));
    EXPECT_FALSE(back.Bool("HasProp", true));
    EXPECT_TRUE(stream.Memory().startsWith("TPF0"));
}

// A rectangle names stored columns: one hidden inside it travels with the rest and lands, hidden
// or not, at its place from the point, in the same grid or another.
TEST_F(BinaryCells, ARectangleWithAHiddenColumnInsideLandsByStoredColumns) {
    grid->SetColCount(8);
    grid->SetRowCount(8);
    numberCells(*grid);
    grid->HideColumn(5);
    TMemoryStream stream;
    grid->SaveRectToBinStream(TRect{4, 5, 6, 6}, stream);

    TTestStringGrid* other = makeGrid();
    stream.SetPosition(0);
    other->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
    EXPECT_EQ(cells(*other), "5x6 1,1=4:5|2,1=5:5|3,1=6:5|1,2=4:6|2,2=5:6|3,2=6:6");

    other->HideColumn(2);
    stream.SetPosition(0);
    other->LoadAtPointFromBinStream(TPoint{2, 3}, stream);
    EXPECT_EQ(cells(*other), "4x6 1,1=4:5|2,1=5:5|3,1=6:5|1,2=4:6|2,2=5:6|3,2=6:6|2,3=4:5|3,3=5:5|4,3=6:5|2,4=4:6|3,4=5:6|4,4=6:6");

    stream.SetPosition(0);
    grid->LoadAtPointFromBinStream(TPoint{3, 0}, stream);
    EXPECT_EQ(grid->GetGridCell(3, 0), "4:5");
    EXPECT_EQ(grid->GetGridCell(4, 0), "5:5");
    EXPECT_EQ(grid->GetGridCell(5, 0), "6:5");
    EXPECT_EQ(grid->GetGridCell(6, 0), "6:0");
    EXPECT_EQ(grid->GetGridCell(5, 1), "6:6");
}

// A rectangle as wide as the shown columns but short of a hidden one is not the whole grid: its
// load clears nothing.
TEST_F(BinaryCells, ARectangleShortOfAHiddenColumnIsNotTheWholeGrid) {
    numberCells(*grid);
    grid->HideColumn(2);
    TMemoryStream stream;
    grid->SaveRectToBinStream(TRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1}, stream);
    stream.SetPosition(0);
    grid->LoadAtPointFromBinStream(TPoint{0, 0}, stream);
    EXPECT_EQ(grid->GetGridCell(4, 3), "4:3");
    EXPECT_EQ(grid->TotalColCount(), 5);
}

// The whole grid saved and loaded back, into itself, gives back every cell and its counts: with
// or without the fixed cells, with or without a column hidden inside, and again.
TEST_F(BinaryCells, TheWholeGridComesBackWhole) {
    const struct {
        bool saveFixed;
        int hide;
    } cases[] = {{true, -1}, {false, -1}, {true, 2}, {false, 2}};
    for (const auto& c : cases) {
        TTestStringGrid* g = makeGrid();
        numberCells(*g);
        g->SetColWidths(g->ColCount() - 1, 77);
        if (c.hide >= 0) g->HideColumn(c.hide);
        g->SaveFixedCells = c.saveFixed;
        const QString before = cells(*g);
        for (int round = 0; round < 2; ++round) {
            TMemoryStream stream;
            g->SaveToBinStream(stream);
            stream.SetPosition(0);
            g->LoadFromBinStream(stream);
            EXPECT_EQ(cells(*g), before) << c.saveFixed << " " << c.hide << " round " << round;
            EXPECT_EQ(g->ColWidths(g->ColCount() - 1), 77) << c.saveFixed << " " << c.hide;
        }
    }
}

}  // namespace
namespace {

// The floating footer's row holds no data: a whole grid with its fixed cells keeps its row count,
// the footer's row staying last, and a rectangle loaded at a point leaves out what would land on
// it. The row keeps its text and colour.
TEST_F(BinaryCells, TheFloatingFootersRowStaysBelowTheLoadedCells) {
    numberCells(*grid);
    TMemoryStream whole, rect;
    grid->SaveToBinStream(whole);
    grid->SaveRectToBinStream(TRect{1, 1, 2, 3}, rect);
    auto footerGrid = [&] {
        TTestStringGrid* g = makeGrid();
        g->SetRowCount(4);
        g->FloatingFooter().Visible = true;
        g->SetCells(1, 3, "foot");
        g->SetColors(2, 3, TColor(0xABCDEF));
        return g;
    };
    TTestStringGrid* all = footerGrid();
    whole.SetPosition(0);
    all->LoadFromBinStream(whole);
    EXPECT_EQ(all->RowCount(), 6);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(all->Cells(4, r), QStringLiteral("4:%1").arg(r));
    EXPECT_EQ(all->Cells(1, 5), "foot");
    EXPECT_EQ(all->Colors(2, 5), TColor(0xABCDEF));

    TTestStringGrid* at = footerGrid();
    rect.SetPosition(0);
    at->LoadAtPointFromBinStream(TPoint{1, 1}, rect);
    EXPECT_EQ(cells(*at), "5x4 1,1=1:1|2,1=2:1|1,2=1:2|2,2=2:2|1,3=foot");
    EXPECT_EQ(at->Colors(2, 3), TColor(0xABCDEF));
}

}  // namespace
namespace {

// A whole grid showing the floating footer's row or not comes back whole into itself, and fills
// another grid's save range around that row.
TEST_F(BinaryCells, AWholeGridShowingTheFloatingFooterComesBackWhole) {
    expectFooterGridsComeBackWhole(viaStream(&TExStringGrid::SaveToBinStream, &TExStringGrid::LoadFromBinStream));
}

TEST_F(BinaryCells, AWholeGridFillsTheSaveRangeAroundTheFloatingFootersRow) {
    expectCopiesFillTheSaveRangeAroundTheFooter(viaStream(&TExStringGrid::SaveToBinStream, &TExStringGrid::LoadFromBinStream));
}

}  // namespace
namespace {

// A grid with the floating footer's row shown, saved and loaded back: every row keeps its height,
// the footer's row its own.
TEST_F(BinaryCells, AGridWithItsFooterRowLoadsBackWithItsRowHeights) {
    for (const bool fixedCells : {true, false}) {
        SCOPED_TRACE(fixedCells ? "fixed cells saved" : "fixed cells left out");
        TTestStringGrid* g = makeGrid();
        g->SetRowCount(6);
        g->SaveFixedCells = fixedCells;
        for (int r = 0; r < 6; ++r) {
            g->SetCells(1, r, QStringLiteral("r%1").arg(r));
            g->SetRowHeights(r, 20 + r);
        }
        g->SetRowHeights(5, 40);
        g->FloatingFooter().SetVisible(true);
        QStringList before;
        for (int r = 0; r < g->RowCount(); ++r) before << QStringLiteral("%1@%2").arg(g->Cells(1, r)).arg(g->RowHeights(r));
        TMemoryStream stream;
        g->SaveToBinStream(stream);
        stream.SetPosition(0);
        g->LoadFromBinStream(stream);
        QStringList after;
        for (int r = 0; r < g->RowCount(); ++r) after << QStringLiteral("%1@%2").arg(g->Cells(1, r)).arg(g->RowHeights(r));
        EXPECT_EQ(after.join(' '), before.join(' '));
    }
}

}  // namespace
namespace {

class BinaryCellsHiddenRow : public FooterRowFixture {
protected:
    // The cells and the merged range at (2, 2) of a fresh grid that a block of Source's shown
    // rows 1 .. 3, columns 1 .. 3, lands in at (1, 1).
    QString landed(TExStringGrid& Source) {
        TMemoryStream stream;
        Source.SaveRectToBinStream(TRect{1, 1, 3, 3}, stream);
        TTestStringGrid* into = makeGrid();
        into->SetColCount(6);
        into->SetRowCount(6);
        stream.SetPosition(0);
        into->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
        const TPoint span = into->CellSpan(2, 2);
        return cells(*into) + QStringLiteral(" span %1,%2").arg(span.X).arg(span.Y);
    }
};

// A merged range over a hidden row travels as the rows it shows over, as it does with that row gone.
TEST_F(BinaryCellsHiddenRow, AMergedRangeOverAHiddenRowLandsAsWithTheRowGone) {
    const auto source = [&](bool hide) {
        TTestStringGrid* g = makeGrid();
        g->SetColCount(6);
        g->SetRowCount(8);
        numberCells(*g);
        g->MergeCells(2, 2, 2, 3);
        if (hide) g->HideRow(3);
        else g->RemoveRows(3, 1);
        return g;
    };
    EXPECT_EQ(landed(*source(true)), landed(*source(false)));
}

}  // namespace
