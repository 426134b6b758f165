/*
 * Checks what the print engine puts in a cell and in a markup title, through a preview image and
 * through a real print to a PDF file. The PrintedCell fixture keeps one grid with a single cell
 * that reset() rebuilds for each case. The tests look only at where ink of a given colour lands in
 * the preview image. PrintedTitle prints 120 rows of two columns on A4 paper so that the output
 * runs to several pages, then reads each page's text back from the PDF.
 */
#include "grid/stringgrid/print/print_fixture.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/printer.h"
#include "platform/testkit/pdf_text.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/testkit.h"

#include <QColor>
#include <QRegularExpression>
#include <functional>

namespace {

// TColor keeps red in the low byte and blue in the third byte, so Red is 0x0000FF and Blue is
// 0xFF0000.
constexpr TColor Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00, Yellow = 0x00FFFF;

// Unpacks a TColor byte by byte: Blue, 0xFF0000, gives QColor(0, 0, 255).
QColor qcolor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The bounds of the pixels that pass, empty when none does.
QRect inkWhere(const QImage& image, const std::function<bool(QColor)>& passes) {
    // A default QRect is empty, and each passing pixel's 1x1 rectangle widens it by union, so the
    // result stays empty when no pixel passes.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (passes(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect inkOf(const QImage& image, TColor colour) {
    const QColor wanted = qcolor(colour);
    // Only exact matches count, so blended edge pixels of another shade are not part of the
    // bounds.
    return inkWhere(image, [&](QColor c) { return c == wanted; });
}

QRect anyInk(const QImage& image) {
    // Any pixel that is not pure white counts, including grey edges of text.
    return inkWhere(image, [](QColor c) { return c != QColor(Qt::white); });
}

// One wide cell in the middle of the page, without lines, so that every mark on the preview
// is the cell's content.
class PrintedCell : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        square.Canvas().Brush.Color = Blue;
        square.Canvas().FillRect({0, 0, 16, 16});
        TBitmap red(16, 16);
        red.Canvas().Brush.Color = Red;
        red.Canvas().FillRect({0, 0, 16, 16});
        // The image list is filled before reset(), because reset() hands it to each new grid.
        images = new TImageList(form);
        images->Add(red);
        reset();
    }

    // A new grid, its one cell empty and undecorated.
    void reset() {
        delete grid;
        grid = new TExStringGrid(form);
        grid->SetParent(form);
        TPrintSettings& ps = grid->PrintSettings();
        // The cell is fixed at 1500 by 400 in the engine's 0.1 mm units, so 150 mm by 40 mm.
        ps.UseFixedWidth = true;
        ps.FixedWidth = 1500;
        ps.UseFixedHeight = true;
        ps.FixedHeight = 400;
        ps.Borders = pbNoborder;
        grid->SetColCount(1);
        grid->SetRowCount(1);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetGridImages(images);
    }

    TBitmap square{16, 16};
    TImageList* images = nullptr;
};

TEST_F(PrintedCell, DecorationsPrintOnlyWithPrintGraphicsWhereTheirAlignmentPutsThem) {
    struct Case {
        const char* name;
        std::function<void(TExStringGrid&)> make;
        TColor colour;
        bool rightHalf;
    };
    // Each case gives the colour its decoration draws in and the half of the page where the
    // decoration's alignment should put it.
    const std::vector<Case> cases = {
        {"bitmap at the left", [&](TExStringGrid& g) { g.AddBitmap(0, 0, &square, false, haLeft, vaTop); }, Blue,
         false},
        {"bitmap at the right", [&](TExStringGrid& g) { g.AddBitmap(0, 0, &square, false, haRight, vaCenter); },
         Blue, true},
        {"image-list image", [](TExStringGrid& g) { g.AddImageIdx(0, 0, 0, haLeft, vaTop); }, Red, false},
        {"progress bar",
         [](TExStringGrid& g) {
             g.SetCells(0, 0, "50");
             g.AddProgress(0, 0, Green, Yellow);
         },
         Green, false},
        {"progress pie", [](TExStringGrid& g) { g.AddProgressPie(0, 0, Red, 100); }, Red, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        grid->SetCells(0, 0, "text");
        c.make(*grid);
        // With PrintGraphics off, printCell never calls printGraphic, so the decoration's colour
        // must be absent from the page.
        grid->PrintSettings().PrintGraphics = false;
        preview();
        EXPECT_TRUE(inkOf(image, c.colour).isEmpty());
        grid->PrintSettings().PrintGraphics = true;
        preview();
        const QRect ink = inkOf(image, c.colour);
        // An area over 100 pixels rules out a few stray pixels of the colour.
        ASSERT_GT(ink.width() * ink.height(), 100);
        // haRight places the bitmap at rect.Right minus its width, which puts its centre right of
        // the page's middle in a 150 mm cell.
        EXPECT_EQ(ink.center().x() > image.width() / 2, c.rightHalf);
    }
}

// The selection is the screen's: a selected rich-text cell prints in its own colours.
TEST_F(PrintedCell, ASelectedRichTextCellPrintsWithoutTheSelectionTextColour) {
    // RTF text makes cellText report rich text, so the cell goes through drawRichText and not
    // drawCellText.
    grid->SetCells(0, 0, "{\\rtf1\\ansi WWWW WWWW\\par}");
    grid->SetSelection({0, 0, 0, 0});
    grid->SetSelectionTextColor(Red);
    preview();
    EXPECT_FALSE(anyInk(image).isEmpty());
    EXPECT_TRUE(inkOf(image, Red).isEmpty());
}

// Word-wrapped text in the screen's widths: a last line the cell shows only in part is not
// printed, and the text margin stands only on the side the text is aligned to.
TEST_F(PrintedCell, WrappedTextInScreenWidthsPrintsWholeLinesWithinItsAlignedMargin) {
    TPrintSettings& ps = grid->PrintSettings();
    // NoAutoSize keeps the column at its screen width of 300 scaled to the page, and it selects
    // the wrapping branch of drawCellText.
    ps.NoAutoSize = true;
    ps.FixedHeight = 300;
    grid->Font().SetSize(12);
    grid->SetColWidths(0, 300);
    grid->SetCells(0, 0, "WWWW");
    preview(400, 300);
    const int oneLine = anyInk(image).height();
    grid->SetCells(0, 0, "WWWW\nWWWW");
    preview(400, 300);
    const int twoLines = anyInk(image).height();
    ASSERT_GT(twoLines, 2 * oneLine);
    // 960 pixels are 2540 units: the second line starts this far below the first.
    const int lineUnits = (twoLines - oneLine) * 2540 / 960;
    // One and a half lines of height leave the second line only half inside the cell, and
    // DT_EDITCONTROL drops such a line. If the lines are 48 pixels apart, lineUnits is 48*2540/960
    // = 127 and the height is 190.
    ps.FixedHeight = lineUnits * 3 / 2;
    preview(400, 300);
    EXPECT_LE(anyInk(image).height(), oneLine) << "half a line left out";

    ps.FixedHeight = 300;
    grid->SetCells(0, 0, "WWW WWW");
    auto lines = [&](TAlignment ha, int width) {
        grid->SetAlignments(0, 0, ha);
        grid->SetColWidths(0, width);
        preview(400, 300);
        // Ink taller than one and a half single lines counts as two lines.
        return anyInk(image).height() > oneLine * 3 / 2 ? 2 : 1;
    };
    // Grows the width one pixel at a time from 40 until the centred text first fits on one line;
    // the ASSERT stops the test if that never happens below 300.
    int width = 40;
    while (width < 300 && lines(taCenter, width) == 2) ++width;
    ASSERT_LT(width, 300);
    // Centred text has a margin on both sides; one pixel narrower it wraps, the others do not.
    EXPECT_EQ(lines(taCenter, width - 1), 2);
    // Left and right aligned text keeps the margin on one side only, so it still fits one pixel
    // narrower.
    EXPECT_EQ(lines(taLeftJustify, width - 1), 1);
    EXPECT_EQ(lines(taRightJustify, width - 1), 1);
}

TEST_F(PrintedCell, TurnedTextStandsUpAndAGradientRunsDownTheCell) {
    grid->SetCells(0, 0, "WWWWWWWW");
    preview();
    const QRect flat = anyInk(image);
    ASSERT_FALSE(flat.isEmpty());
    // Flat text runs wider than twice its height.
    EXPECT_GT(flat.width(), 2 * flat.height());

    // A 90 degree turn goes through drawRotatedText and makes the same text taller than twice its
    // width.
    grid->AddRotated(0, 0, 90, "WWWWWWWW");
    preview();
    const QRect turned = anyInk(image);
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_GT(turned.height(), 2 * turned.width());

    reset();
    // Only Color and ColorTo are set. fillBackground draws ColorTo at the bottom, so the top
    // should be yellow with full red and the bottom blue with almost no red.
    grid->OnGetCellGradient = [](TObject*, int, int, TColor& Color, TColor& ColorTo, TColor&, TColor&,
                                 TCellGradientDirection&) {
        Color = Yellow;
        ColorTo = Blue;
    };
    preview();
    const QRect cell = anyInk(image);
    // A cell over 100 pixels tall keeps the samples taken 2 pixels inside its edges within the
    // gradient.
    ASSERT_GT(cell.height(), 100);
    const QColor top = image.pixelColor(cell.center().x(), cell.top() + 2);
    const QColor bottom = image.pixelColor(cell.center().x(), cell.bottom() - 2);
    EXPECT_GT(top.red(), 200) << "yellow at the top";
    EXPECT_LT(bottom.red(), 60) << "blue at the bottom";
    EXPECT_GT(bottom.blue(), 200);
}

// Prints on the process's printer into a PDF file that poppler reads back.
class PrintedTitle : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        grid = new TExStringGrid(form);
        grid->SetParent(form);
        form->HandleNeeded();
        grid->SetColCount(2);
        grid->SetRowCount(120);
        // 120 rows cannot fit on one A4 page, so every test here prints more than one page.
        for (int r = 0; r < 120; ++r)
            for (int c = 0; c < 2; ++c) grid->SetCells(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
        Printer().SetOutputFileName(pdf);
        Printer().SetPaperSize(210, 297);
    }
    void TearDown() override {
        // The printer's output file name is cleared before the form and its grid are deleted.
        Printer().SetOutputFileName("");
        delete form;
    }

    TempFolder folder;
    const QString pdf = folder.file("title.pdf");
    TForm* form = nullptr;
    TExStringGrid* grid = nullptr;
};

TEST_F(PrintedTitle, AMarkupTitlePrintsAsTextAboveTheRowsOnEveryCountedPage) {
    // A rich-text cell in row 5 lets the test check that the first page prints it.
    grid->SetCells(1, 5, "{\\rtf1\\ansi rich words\\par}");
    for (TPrintPosition at : {ppTopLeft, ppBottomCenter}) {
        SCOPED_TRACE(at);
        TPrintSettings& ps = grid->PrintSettings();
        ps.Title = at;
        ps.TitleLines->Clear();
        // measureHTMLTitle joins the lines with no separator, which is why the page text reads
        // "Plant reportline two".
        ps.TitleLines->Add("<b>Plant</b> report");
        ps.TitleLines->Add("<i>line two</i>");
        grid->Print();
        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_GE(pages.size(), 2);
        // The counted page total must match the pages printed, because counting runs the same
        // layout as printing.
        EXPECT_EQ(pages.size(), grid->PrintNrOfPages());
        for (const QString& page : pages) {
            const QString text = page.simplified();
            EXPECT_TRUE(text.contains("Plant reportline two")) << text.toStdString();
            EXPECT_FALSE(text.contains("<b>"));
            // The title comes before the first column-0 cell text when it is at the top of the
            // page and after it when it is at the bottom.
            const bool titleFirst = text.indexOf("Plant") < text.indexOf(QRegularExpression("r\\d+c0"));
            EXPECT_EQ(titleFirst, at == ppTopLeft);
        }
        EXPECT_TRUE(pages.first().contains("rich words"));
    }
}

// A cell's text is data: its ampersands are painted and printed as stored, never taken for an
// accelerator's prefix.
TEST_F(PrintedTitle, ACellsAmpersandIsPaintedAndPrintedAsStored) {
    grid->SetCells(1, 3, "A&B");
    grid->SetCells(1, 4, "AB");
    const QImage picture = renderToImage(*grid);
    const auto inkWidth = [&](int ARow) {
        const TRect r = grid->CellRect(1, ARow);
        // The copy is one pixel in from each edge so the grid lines do not count as ink.
        QImage cell = picture.copy(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2);
        return anyInk(cell).width();
    };
    EXPECT_GT(inkWidth(3), inkWidth(4) + 3) << "the ampersand is drawn";
    grid->Print();
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_FALSE(pages.isEmpty());
    // drawCellText draws with DT_NOPREFIX, so the ampersand reaches the PDF as stored.
    EXPECT_TRUE(pages.first().contains("A&B")) << pages.first().toStdString();
}

}  // namespace
