// Files made to hurt the grid's readers: counts far beyond memory, numbers beyond an int, nesting
// beyond the stack, control bytes. Each is refused with a message, leaving the grid as it was,
// or read whole.
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "platform/core/stream.h"
#include "platform/graphics/picture_file.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/peak_memory.h"
#include "platform/testkit/testkit.h"

#include <QFile>
#include <functional>
#include <climits>
#include <limits>

namespace {

class HostileImports : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        grid->SetCells(1, 1, "before");
        grid->SetColWidths(1, 40);
        before = cells();
    }
    // The load fails with a message holding Part, and the grid keeps its cells and sizes.
    template <typename F>
    void expectRefused(const char* What, F Load, const QString& Part) {
        const QString message = messageOf(Load);
        EXPECT_TRUE(message.contains(Part)) << What << ": " << message.toStdString();
        EXPECT_EQ(cells(), before) << What;
        EXPECT_EQ(grid->ColWidths(1), 40) << What;
    }
    QString before;
};

const QString TooMany = QStringLiteral("the grid holds at most 50000000 cells");

TEST_F(HostileImports, GridTextFilesAskingForTooMuchAreRefused) {
    const struct {
        const char* what;
        QByteArray text;
        QString part;
    } cases[] = {
        {"int-sized counts", "2147483647,2147483647\r\n", TooMany},
        {"a square of 100000", "100000,100000\r\n0,0,a\r\n", TooMany},
        {"too many rows alone", "1,20000000\r\n", TooMany},
        {"counts beyond an int", "99999999999,1\r\n", "is not a valid integer value"},
        {"negative counts", "-5,3\r\n", "File contains no data or corrupt file"},
    };
    for (const auto& c : cases) {
        const QString name = folder.write("hostile.grid", c.text);
        expectRefused(c.what, [&] { grid->LoadFromFile(name); }, c.part);
    }
}

TEST_F(HostileImports, HugeWidthsAreHeldWithinAColumnsReach) {
    grid->LoadFromFile(folder.write("wide.grid", "3,3\r\ncw 1,2147483647\r\ncw 2,-7\r\n"));
    EXPECT_EQ(grid->ColWidths(1), 65535);
    EXPECT_EQ(grid->ColWidths(2), 0);
    // Scrolling to the far column lays out the axis with the widths in it.
    grid->SetLeftCol(2);
    grid->SetCol(2);
    EXPECT_GE(grid->LeftCol(), 1);
}

TEST_F(HostileImports, ATextStreamAskingForTooMuchIsRefusedWithItsPositionKept) {
    TMemoryStream stream;
    stream.Write("xx", 2);
    const QString head = QStringLiteral("2147483647,2147483647\r\n0,0,a\r\n");
    stream.Write(reinterpret_cast<const char*>(head.utf16()), head.size() * 2);
    stream.SetPosition(2);
    expectRefused("stream", [&] { grid->LoadFromStream(stream); }, TooMany);
    EXPECT_EQ(stream.Position(), 2);
}

TEST_F(HostileImports, ControlBytesAreReadAsCharacters) {
    const QByteArray nul("a\0b", 3);
    grid->LoadFromCSV(folder.write("nul.csv", "x," + nul + "\r\n\x01,\x1f" + "z\r\nlast,row\r\n"));
    EXPECT_EQ(grid->Cells(1, 0), QString::fromLatin1(nul));
    EXPECT_EQ(grid->Cells(0, 1), "\x01");
    EXPECT_EQ(grid->Cells(1, 1), "\x1fz");
    EXPECT_EQ(grid->Cells(0, 2), "last");
    EXPECT_EQ(grid->RowCount(), 3);

    TTestStringGrid* text = makeGrid();
    text->LoadFromFile(folder.write("nul.grid", "3,3\r\n1,1," + nul + "\r\n2,2,after\r\n"));
    EXPECT_EQ(text->Cells(1, 1), QString::fromLatin1(nul));
    EXPECT_EQ(text->Cells(2, 2), "after");

    TTestStringGrid* fixed = makeGrid();
    TIntList positions(0, 0);
    for (int p : {1, 3, 5}) positions.Add(p);
    // A zero byte beside the first character would begin a UTF-16 text without its mark.
    fixed->LoadFromFixed(folder.write("nul.txt", "ab" + QByteArray(1, '\0') + "c\r\nde\x02g\r\n"), positions, false);
    EXPECT_EQ(fixed->Cells(1, 0), QString::fromLatin1(QByteArray("\0c", 2)));
    EXPECT_EQ(fixed->Cells(1, 1), "\x02g");
}

TEST_F(HostileImports, ACSVFileTheGridCannotHoldIsRefused) {
    // 10,001 columns on the first line and 5,002 lines: 15 KB asking for 50 million cells.
    const QByteArray text = QByteArray(10000, ',') + "\n" + QByteArray(5001, '\n');
    expectRefused("csv", [&] { grid->LoadFromCSV(folder.write("wide.csv", text)); }, TooMany);
}

// 50 MB of empty fields, 1,000 to a line on 50,001 lines: refused for its size as a small file
// asking for as much is, without first keeping the fields up to the grid's limit (gigabytes).
TEST_F(HostileImports, ALargeCSVFileOfEmptyFieldsIsRefusedBeforeItsFieldsAreKept) {
    const QString name = folder.write("empty.csv", (QByteArray(1000, ',') + "\r\n").repeated(50001));
    const long before = PeakResidentKilobytes();
    expectRefused("empty fields", [&] { grid->LoadFromCSV(name); },
                  "The CSV text asks for 1000 columns and 50001 rows; " + TooMany);
    // The file's bytes and its text are held; 50 million kept cells would be several times more.
    EXPECT_LT(PeakResidentKilobytes() - before, 1024L * 1024);
}

TEST_F(HostileImports, LongCSVLinesAndXMLRecordsLoadWhole) {
    QStringList fields;
    QString xml = QStringLiteral("<list><rec>");
    for (int i = 0; i < 5000; ++i) {
        fields << QStringLiteral("f%1").arg(i);
        xml += QStringLiteral("<F%1>v%1</F%1>").arg(i);
    }
    grid->LoadFromCSV(folder.write("line.csv", fields.join(u',').toUtf8()));
    EXPECT_EQ(grid->ColCount(), 5000);
    EXPECT_EQ(grid->Cells(4999, 0), "f4999");

    TTestStringGrid* other = makeGrid();
    other->LoadFromXML(folder.write("record.xml", (xml + QStringLiteral("</rec></list>")).toUtf8()));
    EXPECT_EQ(other->ColCount(), 5000);
    EXPECT_EQ(other->Cells(4999, 0), "v4999");
}

TEST_F(HostileImports, DeeplyNestedXMLIsRefused) {
    for (int depth : {300, 50000}) {
        const QByteArray text = "<list>" + QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth) + "</list>";
        expectRefused("deep", [&] { grid->LoadFromXML(folder.write("deep.xml", text)); }, "nested deeper than 256 levels");
    }
}

// A binary cell stream of a header and the cell records given.
QByteArray cellStream(qint64 Cols, qint64 Rows, bool Full, const std::vector<TCellRecord>& Cells, const QString& Heights = QString()) {
    TMemoryStream stream;
    TCellRecord header(GridPropIO);
    header.Set("ColCount", Cols);
    header.Set("RowCount", Rows);
    header.SetText("ColWidths", QStringLiteral("64"));
    header.SetText("RowHeights", Heights);
    header.Set("FullGrid", Full);
    header.Write(stream);
    for (const TCellRecord& cell : Cells) cell.Write(stream);
    return stream.Memory();
}

TCellRecord cellRecord(qint64 Col, qint64 Row) {
    TCellRecord cell(GridCellIO);
    cell.Set("Col", Col);
    cell.Set("Row", Row);
    cell.SetText("Cell", QStringLiteral("x"));
    cell.Set("HasProp", false);
    return cell;
}

TEST_F(HostileImports, BinaryStreamsAskingForTooMuchAreRefused) {
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    const struct {
        const char* what;
        QByteArray bytes;
        QString part;
    } cases[] = {
        {"int-sized counts", cellStream(2147483647, 2147483647, true, {}), TooMany},
        {"a product beyond 64 bits", cellStream(qint64(1) << 62, 4, false, {}), TooMany},
        {"rows without their heights", cellStream(0, 5000000, true, {}), "Stream read error"},
        {"a cell beyond any grid", cellStream(1, 1, false, {cellRecord(huge, 0)}), "Invalid stream format"},
        {"a negative row", cellStream(1, 1, false, {cellRecord(0, -huge)}), "Invalid stream format"},
    };
    for (const auto& c : cases) {
        TMemoryStream stream(c.bytes);
        expectRefused(c.what, [&] { grid->LoadFromBinStream(stream); }, c.part);
        EXPECT_EQ(stream.Position(), 0) << c.what;
    }
}

// A cell of the stream with properties, and a decoration when Graphic has fields.
std::vector<TCellRecord> propertyCell(qint64 Col, qint64 Row, const std::vector<std::pair<QByteArray, qint64>>& Props,
                                      const std::vector<std::pair<QByteArray, qint64>>& Graphic = {}) {
    TCellRecord cell = cellRecord(Col, Row);
    cell.Properties.back().second = true;  // HasProp
    TCellRecord props(GridCellPropIO);
    for (const auto& [name, value] : Props) props.Set(name, value);
    props.Set("HasGraphic", !Graphic.empty());
    if (Graphic.empty()) return {cell, props};
    TCellRecord graphic(GridGraphicIO);
    for (const auto& [name, value] : Graphic) graphic.Set(name, value);
    return {cell, props, graphic};
}

TEST_F(HostileImports, BinaryStreamsWithFieldsOutOfRangeAreRefused) {
    constexpr qint64 big = qint64(1) << 40;
    const struct {
        const char* what;
        std::vector<TCellRecord> cells;
    } cases[] = {
        {"a span below -1", propertyCell(0, 0, {{"CellSpanX", -5}, {"CellSpanY", -1}})},
        {"a span beyond an int", propertyCell(0, 0, {{"CellSpanX", big}, {"CellSpanY", 0}})},
        {"an alignment no grid has", propertyCell(0, 0, {{"Alignment", 7}})},
        {"an editor no grid has", propertyCell(0, 0, {{"Editor", -1}})},
        {"a font style beyond its bits", propertyCell(0, 0, {{"FontStyle", 200}})},
        {"a font size beyond an int", propertyCell(0, 0, {{"FontSize", big}})},
        {"a font size no screen draws", propertyCell(0, 0, {{"FontSize", 2147483647}})},
        {"a negative one", propertyCell(0, 0, {{"FontSize", -MaxFontPoints - 1}})},
        {"a turn whose tenths of a degree pass an int", propertyCell(0, 0, {}, {{"CellType", ctRotated}, {"CellAngle", 2147483647}})},
        {"a range whose ends are further apart than an int", propertyCell(0, 0, {}, {{"CellType", ctRangeIndicator}, {"CellErrFrom", -2000000000}, {"CellErrLen", 2000000000}})},
        {"a decoration kind no grid has", propertyCell(0, 0, {}, {{"CellType", 99}})},
        {"a check box state beyond grayed", propertyCell(0, 0, {}, {{"CellType", ctCheckBox}, {"CellCheckBoxState", 3}})},
        {"an angle beyond an int", propertyCell(0, 0, {}, {{"CellType", ctRating}, {"CellAngle", big}})},
    };
    for (const auto& c : cases) {
        TMemoryStream stream(cellStream(1, 1, false, c.cells));
        expectRefused(c.what, [&] { grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream); }, "Invalid stream format");
        EXPECT_EQ(stream.Position(), 0) << c.what;
    }
}

TEST_F(HostileImports, AMergedRangeInsideTheGridLoads) {
    std::vector<TCellRecord> cells = propertyCell(0, 0, {{"IsBaseCell", 1}, {"CellSpanX", 1}, {"CellSpanY", 0}});
    for (const TCellRecord& r : propertyCell(1, 0, {{"IsBaseCell", 0}, {"CellSpanX", 1}, {"CellSpanY", 0}})) cells.push_back(r);
    TMemoryStream stream(cellStream(2, 1, false, cells));
    grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
    EXPECT_TRUE(grid->IsMergedCell(1, 1));
    EXPECT_EQ(grid->BaseCell(2, 1).X, 1);
}

// A range is cut where the grid ends, and a cell whose base cell is not in the grid stays single.
TEST_F(HostileImports, MergedRangesReachingOutOfTheGridAreCut) {
    TMemoryStream past(cellStream(1, 1, false, propertyCell(0, 0, {{"CellSpanX", 0}, {"CellSpanY", 50}})));
    grid->LoadAtPointFromBinStream(TPoint{1, 1}, past);
    EXPECT_EQ(grid->FullCell(1, 1), (TRect{1, 1, 1, grid->RowCount() - 1}));
    EXPECT_EQ(grid->BaseCell(1, grid->RowCount() - 1), (TPoint{1, 1}));

    TMemoryStream before(cellStream(1, 1, false, propertyCell(0, 0, {{"IsBaseCell", 0}, {"CellSpanX", 2}, {"CellSpanY", 2}})));
    grid->LoadAtPointFromBinStream(TPoint{3, 1}, before);
    EXPECT_FALSE(grid->IsMergedCell(3, 1));
    EXPECT_EQ(grid->BaseCell(3, 1), (TPoint{3, 1}));
}

TEST_F(HostileImports, ARadioListClaimingMoreItemsThanItHoldsReadsWhatItHolds) {
    TCellRecord cell = cellRecord(0, 0);
    cell.Properties.back().second = true;  // HasProp
    TCellRecord props(GridCellPropIO);
    props.Set("HasGraphic", true);
    TCellRecord graphic(GridGraphicIO);
    graphic.Set("CellType", static_cast<int>(ctRadio));
    TCellRecord items(GridSLIO);
    items.Set("Count", qint64(1) << 40);
    items.SetText("S0", QStringLiteral("one"));
    TMemoryStream stream(cellStream(1, 1, false, {cell, props, graphic, items}));
    grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
    EXPECT_EQ(grid->Cells(1, 1), "x");
}

// The image list of a cell with an item missing fails the load before the grid changes, with
// nothing made for it left behind; the cell before it is not loaded either.
TEST_F(HostileImports, AnImageListWithAMissingItemLeavesTheGridAsItWas) {
    std::vector<TCellRecord> cells = {cellRecord(0, 0)};
    cells[0].SetText("Cell", QStringLiteral("new"));
    for (const TCellRecord& r : propertyCell(1, 0, {}, {{"CellType", ctImages}})) cells.push_back(r);
    TCellRecord items(GridSLIO);
    items.Set("Count", 3);
    items.SetText("S1", QStringLiteral("1"));
    items.SetText("S2", QStringLiteral("4"));
    cells.push_back(items);
    TMemoryStream stream(cellStream(2, 1, false, cells));
    expectRefused("images", [&] { grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream); }, "Invalid stream format");
    EXPECT_EQ(stream.Position(), 0);
}

// A scroll bar's position beyond its range is brought within it, at load and at paint.
TEST_F(HostileImports, AScrollBarPositionIsHeldWithinItsRange) {
    for (const qint64 position : {qint64(INT_MAX), qint64(INT_MIN)}) {
        TMemoryStream stream(cellStream(
            1, 1, false,
            propertyCell(0, 0, {}, {{"CellType", ctScrollbar}, {"CellIndex", position}, {"CellAngle", 2}, {"CellErrFrom", 10}})));
        grid->SetCells(1, 1, "line 1\r\nline 2\r\nline 3");
        grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream);
        ASSERT_TRUE(grid->CellGraphics(1, 1));
        EXPECT_EQ(grid->CellGraphics(1, 1)->CellIndex, position > 0 ? 10 : 0) << position;
        grid->CellGraphics(1, 1)->CellIndex = static_cast<int>(position);
        renderToImage(*grid);
    }
}

// A picture file a stream names is read only when it is a regular file of a picture's size:
// never a FIFO (which would wait for a writer) nor a file beyond the bound.
TEST_F(HostileImports, AFilePictureIsReadOnlyFromARegularFileWithinTheBound) {
    const QString fifo = folder.file("pipe.png");
    ASSERT_TRUE(MakeFifo(fifo));
    const QString big = folder.file("big.png");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxPictureFileBytes + 1));
    }
    const struct {
        const char* what;
        QString file, part;
    } cases[] = {
        {"a FIFO", fifo, "is not read as a picture: Not a regular file but a FIFO"},
        {"a file beyond the bound", big, "more than the 268435456 a picture file may hold"},
    };
    for (const auto& c : cases) {
        std::vector<TCellRecord> cells = propertyCell(0, 0, {}, {{"CellType", ctFilePicture}});
        TCellRecord picture(GridFilePicIO);
        picture.SetText("Filename", c.file);
        cells.push_back(picture);
        TMemoryStream stream(cellStream(1, 1, false, cells));
        expectRefused(c.what, [&] { grid->LoadAtPointFromBinStream(TPoint{1, 1}, stream); }, c.part);
    }
}

// Every reader of a file the user names refuses at once what is no regular file, also through a
// link, saying what it is, and leaves the grid as it was; a link to a regular file is read as
// the file.
TEST_F(HostileImports, WhatIsNoRegularFileIsRefusedAtOnceByEveryReader) {
    const QString page = folder.file("page.html");
    // One field, of the first six characters.
    TIntList positions(0, 0);
    positions.Add(1);
    positions.Add(7);
    const QByteArray binary = [&] {
        TTestStringGrid* source = makeGrid();
        source->SetCells(1, 1, "linked");
        const QString name = folder.file("cells.bin");
        source->SaveToBinFile(name);
        return fileBytes(name);
    }();
    const struct {
        const char* what;
        QByteArray content;
        std::function<void(const QString&)> read;
        std::function<QString()> shown;
    } readers[] = {
        {"grid text file", "3,3\r\n1,1,linked\r\n", [&](const QString& f) { grid->LoadFromFile(f); }, [&] { return cells(); }},
        {"binary cell file", binary, [&](const QString& f) { grid->LoadFromBinFile(f); }, [&] { return cells(); }},
        {"CSV", "linked\r\n", [&](const QString& f) { grid->LoadFromCSV(f); }, [&] { return cells(); }},
        {"CSV inserted", "linked\r\n", [&](const QString& f) { grid->InsertFromCSV(f); }, [&] { return cells(); }},
        {"fixed columns", "linked\r\n", [&](const QString& f) { grid->LoadFromFixed(f, positions); }, [&] { return cells(); }},
        {"XML", "<list><rec><f>linked</f></rec></list>", [&](const QString& f) { grid->LoadFromXML(f); }, [&] { return cells(); }},
        {"visual properties", "Font.Name=linked\r\n", [&](const QString& f) { grid->LoadVisualProps(f); },
         [&] { return grid->Font().Name(); }},
        {"HTML header",
         "<h1>linked</h1>",
         [&](const QString& f) {
             grid->HTMLSettings().HeaderFile = f;
             grid->SaveToHTML(page);
         },
         [&] { return QString::fromLatin1(fileBytes(page)); }},
    };
    const std::vector<TNonRegularFile> specials = MakeNonRegularFiles(folder.path());
    for (const auto& reader : readers) {
        for (const auto& special : specials)
            ExpectRefusedAtOnce(special, [&] { expectRefused(reader.what, [&] { reader.read(special.Path); }, special.Reason); },
                                reader.what);
        const QString regular = folder.write("regular", reader.content);
        const QString linked = folder.file("linked");
        QFile::remove(linked);
        ASSERT_TRUE(QFile::link(regular, linked));
        reader.read(linked);
        EXPECT_TRUE(reader.shown().contains("linked")) << reader.what << ": " << reader.shown().toStdString();
        grid->ClearAll();
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetCells(1, 1, "before");
        grid->SetColWidths(1, 40);
        grid->HTMLSettings().HeaderFile.clear();
        before = cells();
    }
}

}  // namespace
