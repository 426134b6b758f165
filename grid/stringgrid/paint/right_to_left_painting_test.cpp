// A grid shown mirrored paints each cell where it shows: texts against the cell's right edge,
// a left-placed cell bitmap there too.
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/cell_painting_fixture.h"

namespace {

class MirroredPainting : public CellPaintingFixture {
protected:
    void SetUp() override {
        CellPaintingFixture::SetUp();
        SetSysLocaleMiddleEastForTests(true);
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        CellPaintingFixture::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
    // The ink of cell (2, 2) inside its lines.
    TRect inkOfCell() {
        const TRect r = cell(2, 2);
        return inkIn(paint(), {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    }
};

TEST_F(MirroredPainting, PlainAndMarkupTextsStandAgainstTheCellsRightEdge) {
    const TRect r = cell(2, 2);
    ASSERT_GT(r.Left, 100) << "column 2 shown right of the middle";
    grid->EnableHTML = true;
    for (const QString text : {QStringLiteral("Wx"), QStringLiteral("<b>Wx</b>")}) {
        SCOPED_TRACE(text.toStdString());
        grid->SetCells(2, 2, text);
        const TRect ink = inkOfCell();
        EXPECT_GE(ink.Right, r.Right - 6);
        EXPECT_GT(ink.Left, r.Left + 40);
    }
    // Right-aligned text goes to the other side, as it would read mirrored.
    grid->SetCells(2, 2, "Wx");
    grid->OnGetAlignment = [](TObject*, int, int, TAlignment& HAlign, TVAlignment&) { HAlign = taRightJustify; };
    EXPECT_LT(inkOfCell().Left, r.Left + 6);
}

TEST_F(MirroredPainting, ALeftPlacedCellBitmapStandsAgainstTheCellsRightEdge) {
    TBitmap red(10, 10);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect({0, 0, 10, 10});
    grid->AddBitmap(2, 2, &red, false, haLeft, vaTop);
    const TRect r = cell(2, 2);
    const QImage image = paint();
    EXPECT_EQ(countColor(image, {r.Right - 14, r.Top, r.Right, r.Bottom}, clRed), 100);
    EXPECT_EQ(countColor(image, {r.Left, r.Top, r.Right - 14, r.Bottom}, clRed), 0);
}

}  // namespace
