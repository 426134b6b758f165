/*
 * Tests of the grid's CSV load and save, run on ExchangeFixture's grids and folder. Results are
 * compared as one string, "colsxrows" and then "col,row=text" for each cell that holds text. They
 * cover how fields are split, delimiter detection, the writing options and JavaCSV, hidden columns
 * and both encodings. They also cover large and failing saves, row limits, insert and append,
 * progress, input that is refused, and loading from a stream.
 */
#include "grid/stringgrid/data/csv_reader.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "platform/core/stream.h"

#include <QDir>

namespace {

// Fixture whose load shows what a text alone makes of a grid.
class CSV : public ExchangeFixture {
protected:
    // The grid after loading Text (UTF-8) into a fresh 1 x 1 grid without fixed cells.
    QString load(const QByteArray& Text, int MaxRows = 0) {
        // With no fixed cells and a 1 x 1 start, the size in the result comes only from the text;
        // Multilinecells keeps line breaks in the cells.
        TTestStringGrid* g = makeGrid();
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->SetColCount(1);
        g->SetRowCount(1);
        g->Multilinecells = true;
        g->LoadFromCSV(folder.write("in.csv", Text), MaxRows);
        return cells(*g);
    }
};

TEST_F(CSV, TextsGiveTheCellsTheyMust) {
    // Each case pairs a raw file with the cells it must give; a cell that stays empty does not
    // show in the string.
    const struct {
        const char* what;
        QByteArray text;
        QString cells;
    } cases[] = {
        {"plain, CR LF", "a,b\r\nc,d\r\n", "2x2 0,0=a|1,0=b|0,1=c|1,1=d"},
        {"LF only, no final line end", "a,b\nc,d", "2x2 0,0=a|1,0=b|0,1=c|1,1=d"},
        {"quoted delimiter stays one field", "\"x,y\",z\n", "2x1 0,0=x,y|1,0=z"},
        {"doubled quotes", "\"say \"\"hi\"\"\",2\n", "2x1 0,0=say \"hi\"|1,0=2"},
        {"empty quoted field", "a,\"\",c\n", "3x1 0,0=a|2,0=c"},
        {"the grid's own line break", "\"one\x0Btwo\",x\n", "2x1 0,0=one\r\ntwo|1,0=x"},
        {"a line break inside quotes", "\"one\r\ntwo\",x\r\nnext,y\r\n", "2x2 0,0=one\r\ntwo|1,0=x|0,1=next|1,1=y"},
        {"line breaks inside quotes stay as written", "h,\"l1\nl2\rl3\"\n", "2x1 0,0=h|1,0=l1\nl2\rl3"},
        {"unclosed quote gives an empty field and ends its line", "a,\"open\nb,c\n", "2x2 0,0=a|0,1=b|1,1=c"},
        {"leading blanks dropped, a single blank stays", "  a, ,b\n", "3x1 0,0=a|1,0= |2,0=b"},
        {"semicolons win over commas", "a;b,c;d,e;f\n1;2,3;4,5;6\n", "4x2 0,0=a|1,0=b,c|2,0=d,e|3,0=f|0,1=1|1,1=2,3|2,1=4,5|3,1=6"},
        {"tabs", "a\tb\n", "2x1 0,0=a|1,0=b"},
        {"one line split at its only candidate", "x|y|z", "3x1 0,0=x|1,0=y|2,0=z"},
        {"no candidate: one field a line", "alpha\nbeta\n", "1x2 0,0=alpha|0,1=beta"},
        {"byte-order mark", "\xEF\xBB\xBF" "a,\xC3\xA4\n", "2x1 0,0=a|1,0=\u00E4"},
        {"ANSI without a mark", "a,\xE4\n", "2x1 0,0=a|1,0=\u00E4"},
        {"text after a closing quote is dropped", "\"a\"junk,b\n", "2x1 0,0=a|1,0=b"},
    };
    // Every case loads into a fresh grid, and the case's name marks which one failed.
    for (const auto& c : cases) EXPECT_EQ(load(c.text), c.cells) << c.what;
}

// A grid of this very class loads whole rows and saves stored texts directly; a descendant's
// hooks take the road of every cell. Both must give the same cells and the same file.
TEST_F(CSV, AGridOfItsOwnClassLoadsAndSavesAsADescendantDoes) {
    // The records are: two plain fields, a blank line, a quoted field after a blank, one with \x0B
    // and an inner LF plus two empty fields, and a single field.
    const QString in = folder.write("mix.csv",
                                    "a,b\r\n\r\n \"x,y\",\"say \"\"hi\"\"\"\r\n\"one\x0Btwo\",\"l1\nl2\",,\r\nlast\r\n");
    QString loaded[2];
    QByteArray saved[2];
    for (int own = 0; own < 2; ++own) {
        // own 0 is the fixture's grid and own 1 a plain TExStringGrid, so the two ways of loading
        // and saving meet the same text.
        TExStringGrid* g = own ? new TExStringGrid(form) : makeGrid();
        g->SetParent(form);
        g->SetColCount(5);
        g->SetRowCount(6);
        g->Multilinecells = true;
        // A row that holds a cell already keeps what the text does not reach.
        g->SetCells(4, 3, "kept");
        g->LoadFromCSV(in);
        loaded[own] = cells(*g);
        const QString out = folder.file(QStringLiteral("out%1.csv").arg(own));
        g->SaveToCSV(out);
        saved[own] = fileBytes(out);
    }
    EXPECT_EQ(loaded[1], loaded[0]);
    EXPECT_EQ(saved[1], saved[0]);
    // Rows end at 5, one for each record, and columns stay at 5. The blank line leaves row 1
    // empty. Record 3 has four fields, so column 4 of row 3 keeps "kept".
    EXPECT_EQ(loaded[1], "5x5 0,0=a|1,0=b|0,2=x,y|1,2=say \"hi\"|0,3=one\r\ntwo|1,3=l1\nl2|4,3=kept|0,4=last");
}

TEST_F(CSV, FilesOfPythonsCsvModuleLoad) {
    const QString expected = QString::fromUtf8(
        "3x4 0,0=Name|1,0=Note|2,0=Amount|0,1=Smith, J.|1,1=said \"hi\"|2,1=12.5|0,2=M\xC3\xBCller|"
        "1,2=line one\nline two|1,3=tab\there|2,3=-3");
    // Three dialects of one table, written with comma, with semicolon and a mark, and with tab,
    // must all load to the same cells.
    for (const char* name : {"python_excel.csv", "python_semicolon_bom.csv", "python_tab.csv"}) {
        QFile f(QString(LW_TESTDATA) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(load(f.readAll()), expected) << name;
    }
}

TEST_F(CSV, DelimiterDetection) {
    // Both lines hold three semicolons and two commas; the counts agree between lines, so the
    // larger one wins.
    EXPECT_EQ(DetectCSVDelimiter("a;b;c;d,e,f\n1;2;3;4,5,6\n"), u';');
    EXPECT_EQ(DetectCSVDelimiter("a,,b\n"), u',');  // one line: its most frequent candidate
    EXPECT_EQ(DetectCSVDelimiter("a|b|c"), u'|');
    // Without any candidate the result is a null character.
    EXPECT_TRUE(DetectCSVDelimiter("abc\ndef").isNull());
    // The first record runs on over a quoted line break.
    EXPECT_EQ(DetectCSVDelimiter("\"x\ny\";b\nc;d\n"), u';');
}

TEST_F(CSV, WritesFieldsAsTheReaderExpects) {
    grid->SetColCount(4);
    grid->SetRowCount(1);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetCells(0, 0, "a,b");
    grid->SetCells(1, 0, "say \"hi\"");
    grid->SetCells(3, 0, "one\r\ntwo");
    const QString name = folder.file("out.csv");
    grid->SaveToCSV(name);
    // By default an empty cell is written as "", fields holding the delimiter or a quote are
    // quoted with their quotes doubled, and CR LF is written as \x0B.
    EXPECT_EQ(fileBytes(name), "\"a,b\",\"say \"\"hi\"\"\",\"\",\"one\x0Btwo\"\r\n");
    grid->QuoteEmptyCells = false;
    grid->AlwaysQuotes = true;
    grid->SaveToCSV(name);
    // AlwaysQuotes quotes every field, the empty one too, and keeps CR LF as it is inside quotes.
    EXPECT_EQ(fileBytes(name), "\"a,b\",\"say \"\"hi\"\"\",\"\",\"one\r\ntwo\"\r\n");
    grid->AlwaysQuotes = false;
    grid->JavaCSV = true;
    grid->Delimiter = u';';
    grid->SetColCount(5);
    grid->SetCells(4, 0, "x;y");
    grid->SaveToCSV(name);
    // With JavaCSV and ';', an empty cell becomes ^ and CR LF becomes ~. "a,b" needs no quotes
    // now, while "x;y" does.
    EXPECT_EQ(fileBytes(name), "a,b;\"say \"\"hi\"\"\";^;one~two;\"x;y\"\r\n");
    TTestStringGrid* back = makeGrid();
    back->JavaCSV = true;
    back->Multilinecells = true;
    back->LoadFromCSV(name);
    // A JavaCSV load turns ^ and ~ back into an empty cell and CR LF.
    EXPECT_EQ(back->Cells(3, 0), "one\r\ntwo");
    EXPECT_EQ(back->Cells(1, 0), "say \"hi\"");
    EXPECT_EQ(back->Cells(2, 0), "");
    EXPECT_EQ(back->Cells(4, 0), "x;y");
}

// A grid with a hidden column loads back what it saved, twice over: without SaveHiddenCells
// the file holds the shown columns and each goes back to its own, the hidden one keeping its
// text; with it, every stored column. The hidden column is the first saved, inside, the last.
TEST_F(CSV, HiddenColumnsLoadBackWhereTheyCameFrom) {
    // Every pairing of the option with a hidden first, inner or last column.
    for (bool saveHidden : {false, true})
        for (int hidden : {1, 2, 4}) {
            SCOPED_TRACE(QStringLiteral("SaveHiddenCells %1, column %2 hidden").arg(saveHidden).arg(hidden).toStdString());
            TTestStringGrid* g = makeGrid();
            g->SaveHiddenCells = saveHidden;
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
            g->HideColumn(hidden);
            const QString before = cells(*g);
            const QString name = folder.file("hidden.csv");
            g->SaveToCSV(name);
            g->LoadFromCSV(name);
            // The second load starts from what the first one left, so a column moved by loading
            // would show here.
            g->LoadFromCSV(name);
            EXPECT_EQ(cells(*g), before);
        }
}

TEST_F(CSV, RoundTripsARichGridInBothEncodings) {
    fillRich();
    for (bool unicode : {false, true}) {
        const QString name = folder.file("rich.csv");
        grid->SaveToCSV(name, unicode);
        // Only a Unicode save begins with the UTF-8 byte-order mark.
        EXPECT_EQ(fileBytes(name).startsWith("\xEF\xBB\xBF"), unicode);
        TTestStringGrid* other = makeGrid();
        other->Multilinecells = true;
        other->LoadFromCSV(name);
        EXPECT_EQ(cells(*other), cells()) << unicode;
    }
}

TEST_F(CSV, LargeSavesReplaceTheFileWhole) {
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    grid->SetRowCount(20000);
    // Enough text for many pieces; a character outside the 16-bit range must not be cut apart.
    const QString wide = QString::fromUtf8("M\xC3\xBCller \xF0\x9F\x98\x80");
    for (int r = 0; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, QString::number(r));
        grid->SetCells(1, r, wide);
        grid->SetCells(2, r, "x,y");
    }
    // The file already holds text, so the save must replace it and not add to it.
    const QString name = folder.write("big.csv", "old\r\n");
    grid->SaveToCSV(name, true);
    const QByteArray saved = fileBytes(name);
    // However many pieces the save is written in, the mark appears just once.
    EXPECT_EQ(saved.count("\xEF\xBB\xBF"), 1);
    TTestStringGrid* back = makeGrid();
    back->SetFixedRows(0);
    back->SetFixedCols(0);
    // One column only: the load must widen the grid to the file's three.
    back->SetColCount(1);
    back->LoadFromCSV(name);
    EXPECT_TRUE(cells(*back) == cells());  // too long to print

    // A save that fails half way leaves the old file and nothing beside it.
    grid->OnSaveCell = [](TObject*, int, int ARow, QString&) {
        if (ARow == 15000) throw Exception("stopped");
    };
    EXPECT_EQ(messageOf([&] { grid->SaveToCSV(name, true); }), "stopped");
    EXPECT_EQ(messageOf([&] { grid->AppendToCSV(name); }), "stopped");
    EXPECT_EQ(fileBytes(name), saved);
    // Hidden files count too, so a leftover temporary file would make more than one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    const QString nowhere = folder.file("missing/out.csv");
    EXPECT_EQ(messageOf([&] { grid->SaveToCSV(nowhere); }), "Cannot create file \"" + nowhere + "\". No such file or directory");
}

TEST_F(CSV, RowsLimitsInsertAndAppend) {
    const QString name = folder.write("rows.csv", "h1,h2\r\n1,2\r\n3,4\r\n5,6\r\n");
    grid->SaveFixedCells = false;
    grid->LoadFirstRow = false;
    // The header is skipped and two records are kept. Rows become 3, the fixed row and two
    // records, and cells start at column 1 and row 1 without SaveFixedCells.
    grid->LoadFromCSV(name, 2);
    EXPECT_EQ(cells(), "5x3 1,1=1|2,1=2|1,2=3|2,2=4");
    grid->LoadFirstRow = true;
    grid->InsertFromCSV(name);
    // All four records, the header now among them, go into rows 3 to 6.
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Cells(1, 3), "h1");
    EXPECT_EQ(grid->Cells(2, 6), "6");

    grid->SaveFixedCells = true;
    // With SaveFixedCells the fixed row and column are written too, so the first appended line
    // starts with the empty fixed cells as "".
    grid->AppendToCSV(name);
    const QByteArray appended = fileBytes(name);
    EXPECT_TRUE(appended.startsWith("h1,h2\r\n1,2\r\n3,4\r\n5,6\r\n\"\",\"\",")) << appended.toStdString();
    // The four lines already there plus one line for each of the 7 rows.
    EXPECT_EQ(appended.count("\r\n"), 4 + 7);
}

TEST_F(CSV, ProgressIsSentWhenItChanges) {
    QByteArray text;
    for (int i = 0; i < 8; ++i) text += "a,b\n";
    std::vector<int> seen;
    grid->OnFileProgress = [&](TObject*, int16_t p) { seen.push_back(p); };
    grid->LoadFromCSV(folder.write("p.csv", text));
    // Eight records, each an eighth of the text: 12.5 percent rounds to 13, 37.5 to 38, and so on
    // up to 100.
    EXPECT_EQ(seen, (std::vector<int>{13, 25, 38, 50, 63, 75, 88, 100}));
}

TEST_F(CSV, BadInputChangesNothing) {
    grid->SetCells(1, 1, "before");
    const QString before = cells();
    EXPECT_TRUE(messageOf([&] { grid->LoadFromCSV(folder.file("none.csv")); }).startsWith("Cannot open file"));
    // A folder cannot be opened as a file either.
    EXPECT_TRUE(messageOf([&] { grid->LoadFromCSV(folder.path()); }).startsWith("Cannot open file"));
    EXPECT_TRUE(messageOf([&] { grid->AppendToCSV(folder.file("none.csv")); }).startsWith("Cannot open file"));
    // A failed append creates no file.
    EXPECT_FALSE(QFile::exists(folder.file("none.csv")));
    // An empty file loads without an error, while an empty stream is refused below.
    grid->LoadFromCSV(folder.write("empty.csv", ""));
    TMemoryStream empty;
    EXPECT_EQ(messageOf([&] { grid->LoadFromCSVStream(empty); }), "File is empty");
    EXPECT_EQ(cells(), before);
}

TEST_F(CSV, LoadsFromAStream) {
    TMemoryStream stream(QByteArray("x;y\r\n"));
    grid->SaveFixedCells = false;
    grid->LoadFromCSVStream(stream);
    // The stream's semicolon is found, and the one record fills row 1 from column 1.
    EXPECT_EQ(cells(), "5x2 1,1=x|2,1=y");
}

}  // namespace
