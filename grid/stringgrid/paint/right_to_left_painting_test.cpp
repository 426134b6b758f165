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
    for (const QString& text : {QStringLiteral("Wx"), QStringLiteral("<b>Wx</b>")}) {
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

// The columns of r that hold a pixel for which at(x, y) holds, as a box across (top and bottom
// are r's).
template <typename Pred>
TRect columnsWhere(const TRect& r, Pred at) {
    TRect box{r.Right, r.Top, r.Left, r.Bottom};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (at(x, y)) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x + 1);
            }
    return box;
}

TRect differingColumns(const QImage& a, const QImage& b, const TRect& r) {
    return columnsWhere(r, [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); });
}

TRect columnsOf(const QImage& image, const TRect& r, TColor c) {
    return columnsWhere(r, [&](int x, int y) { return colorAt(image, x, y) == c; });
}

TEST_F(MirroredPainting, TheSortMarkStandsInTheCellAFewPixelsLeftOfItsText) {
    grid->SetCells(2, 0, "Ab");
    grid->SortSettings().Show = true;
    grid->SortSettings().Column = 2;
    const QImage marked = paint();
    grid->SortSettings().Show = false;
    const QImage plain = paint();
    grid->SetCells(2, 0, "");
    const QImage empty = paint();
    const TRect r = cell(2, 0);
    const TRect mark = differingColumns(marked, plain, r), text = differingColumns(plain, empty, r);
    ASSERT_LT(mark.Left, mark.Right);
    ASSERT_GT(text.Left, r.Left + 40) << "the text reads from the cell's right";
    EXPECT_GE(mark.Left, r.Left);
    // Placed by its mirrored point moved a further 11 pixels left, not as a plain mirror image
    // that would touch the text.
    EXPECT_LE(mark.Right, text.Left - 8);
    EXPECT_GT(mark.Right, text.Left - 16) << "beside the text";
}

TEST_F(MirroredPainting, AnIconStandsAtTheCellsRightEdgeTheRightWayRound) {
    TBitmap icon(10, 10);
    icon.Canvas().Brush.Color = clRed;
    icon.Canvas().FillRect({0, 0, 5, 10});
    icon.Canvas().Brush.Color = clBlue;
    icon.Canvas().FillRect({5, 0, 10, 10});
    grid->AddIcon(2, 2, &icon, haLeft, vaTop);
    const TRect r = cell(2, 2);
    const QImage image = paint();
    const TRect red = columnsOf(image, r, clRed), blue = columnsOf(image, r, clBlue);
    EXPECT_EQ(countColor(image, r, clRed), 50);
    EXPECT_EQ(red.Right, blue.Left) << "red stays left of blue";
    EXPECT_GT(red.Left, r.Right - 16);
}

}  // namespace
