// Whatever the grid writes as CSV loads back as it was, and the fast reader reads what a plain
// reading character by character does.
#include "grid/stringgrid/data/csv_reader.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/string_grid_options.h"
#include "platform/core/stream.h"
#include "platform/system/regional.h"
#include "platform/system/text_file.h"
#include "platform/testkit/code_page_texts.h"

#include <QRandomGenerator>
#include <QFile>
#include <functional>
#include <utility>
#include <vector>

namespace {

class CSVRoundTrip : public ExchangeFixture {
protected:
    TTestStringGrid* bareGrid(int Cols, int Rows) {
        TTestStringGrid* g = makeGrid();
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->SetColCount(Cols);
        g->SetRowCount(Rows);
        g->Multilinecells = true;
        return g;
    }
};

// A quoted field as spreadsheet programs read it, wherever it stands in a line or a file.
TEST_F(CSVRoundTrip, QuotedFieldsReadAsSpreadsheetsReadThem) {
    const struct {
        QString field, cell;  // "|" stands for the file's line end
    } fields[] = {
        {R"("""a")", R"("a)"},          {R"("a""b")", R"(a"b)"},       {R"("a""")", R"(a")"},
        {R"("""")", R"(")"},             {R"("""""")", R"("")"},         {R"("")", ""},
        {R"("x,y""")", R"(x,y")"},       {R"("l1|l2""")", R"(l1|l2")"}, {R"("""|""")", R"("|")"},
    };
    for (const QString& eol : {QStringLiteral("\r\n"), QStringLiteral("\n")})
        for (const auto& f : fields) {
            const QString field = QString(f.field).replace(u'|', eol), cell = QString(f.cell).replace(u'|', eol);
            for (int at = 0; at < 3; ++at)
                for (bool finalEnd : {true, false}) {
                    QStringList line{"p", "q", "r"};
                    line[at] = field;
                    const QString text = "a,b,c" + eol + line.join(u',') + (finalEnd ? eol : QString());
                    TTestStringGrid* g = bareGrid(1, 1);
                    g->LoadFromCSV(folder.write("q.csv", text.toUtf8()));
                    const std::string what = text.toStdString();
                    ASSERT_EQ(g->RowCount(), 2) << what;
                    EXPECT_EQ(g->Cells(at, 1), cell) << what;
                    EXPECT_EQ(g->Cells((at + 1) % 3, 1), line[(at + 1) % 3]) << what;
                    EXPECT_EQ(g->Cells(2, 0), "c") << what;
                }
        }
}

// Cells drawn at random from what makes writing and reading CSV hard, saved with every setting
// that changes quoting: each loads back equal, and a second save gives the same bytes. (Character
// 11 is left out: in a CSV file it is the grid's own code for a line break.)
TEST_F(CSVRoundTrip, RandomCellsLoadBackAsTheyWere) {
    const QString pieces[] = {"\"", ",", ";", "\t", "\r", "\n", "\r\n", " ", "  ", "a", "xy", "~", "^",
                              QString::fromUtf8("\xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC")};
    QRandomGenerator random(95);
    constexpr int Cols = 12, Rows = 30;
    TTestStringGrid* source = bareGrid(Cols, Rows);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            QString cell;
            for (int n = random.bounded(5); n > 0; --n) cell += pieces[random.bounded(int(std::size(pieces)))];
            source->SetCells(c, r, cell);
        }
    const struct {
        const char* what;
        bool alwaysQuotes, quoteEmpty;
        QChar delimiter;
    } settings[] = {
        {"defaults", false, true, QChar()},
        {"AlwaysQuotes", true, true, QChar()},
        {"no quotes for empty cells", false, false, QChar()},
        {"semicolons", false, true, u';'},
        {"tabs, always quoted", true, false, u'\t'},
    };
    for (const auto& s : settings) {
        source->AlwaysQuotes = s.alwaysQuotes;
        source->QuoteEmptyCells = s.quoteEmpty;
        source->Delimiter = s.delimiter;
        const QString first = folder.file("first.csv"), second = folder.file("second.csv");
        source->SaveToCSV(first, true);
        TTestStringGrid* back = bareGrid(Cols, 1);
        back->Delimiter = s.delimiter.isNull() ? QChar(u',') : s.delimiter;
        back->LoadFromCSV(first);
        ASSERT_EQ(back->RowCount(), Rows) << s.what;
        int wrong = 0;
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                if (back->Cells(c, r) != source->Cells(c, r) && ++wrong <= 3)
                    ADD_FAILURE() << s.what << " cell " << c << "," << r << ": "
                                  << back->Cells(c, r).toStdString() << " instead of " << source->Cells(c, r).toStdString();
        back->AlwaysQuotes = s.alwaysQuotes;
        back->QuoteEmptyCells = s.quoteEmpty;
        back->Delimiter = s.delimiter;
        back->SaveToCSV(second, true);
        EXPECT_TRUE(fileBytes(second) == fileBytes(first)) << s.what;
    }
}

// The reading rules, one character at a time: blanks before a field dropped (a field of one blank
// stays); a quoted field ends at the first quote not part of a doubled pair, runs on over line
// ends and drops what follows it up to the delimiter; one never closed is empty and ends its line.
std::vector<QStringList> plainRead(const QString& Text, QChar D) {
    std::vector<QStringList> records;
    const qsizetype n = Text.size();
    auto isEnd = [&](qsizetype i) { return Text[i] == u'\r' || Text[i] == u'\n'; };
    auto afterLine = [&](qsizetype i) {
        if (i < n && Text[i] == u'\r' && i + 1 < n && Text[i + 1] == u'\n') return i + 2;
        return i < n ? i + 1 : i;
    };
    qsizetype pos = 0;
    while (pos < n) {
        QStringList fields;
        for (;;) {
            qsizetype q = pos;
            while (q < n && Text[q] == u' ') ++q;
            if (q < n && Text[q] == u'"') {
                QString content;
                qsizetype i = q + 1, closed = -1;
                while (i < n) {
                    if (Text[i] == u'"') {
                        if (i + 1 < n && Text[i + 1] == u'"') {
                            content += u'"';
                            i += 2;
                            continue;
                        }
                        closed = i;
                        break;
                    }
                    content += Text[i++];
                }
                if (closed < 0) {
                    fields << QString();
                    qsizetype e = q;
                    while (e < n && !isEnd(e)) ++e;
                    pos = afterLine(e);
                    break;
                }
                fields << content;
                qsizetype j = closed + 1;
                while (j < n && Text[j] != D && !isEnd(j)) ++j;
                if (j < n && Text[j] == D) {
                    pos = j + 1;
                    continue;
                }
                pos = afterLine(j);
                break;
            }
            qsizetype j = pos;
            while (j < n && Text[j] != D && !isEnd(j)) ++j;
            if (j < n && Text[j] == D) {
                fields << (q - pos == 1 && q == j ? QStringLiteral(" ") : Text.mid(q, j - q));
                pos = j + 1;
                continue;
            }
            if (j > pos) fields << Text.mid(q, j - q);
            pos = afterLine(j);
            break;
        }
        records.push_back(fields);
    }
    return records;
}

// The counts and every record read, in one text to compare.
QStringList recordsText(const TCSVRecords& Read) {
    QStringList out{QStringLiteral("%1 records, widest %2, %3").arg(Read.Records).arg(Read.Widest).arg(Read.Complete)};
    for (const TCSVRow& row : Read.Rows) {
        QStringList cells;
        for (const auto& cell : row.Cells) cells << cell.Text;
        out << QString::number(row.Record) + u':' + cells.join(u'|');
    }
    return out;
}

TEST(CSVReader, ReadsAsAPlainCharacterByCharacterReading) {
    const char16_t alphabet[] = {u'a', u'b', u' ', u'"', u'"', u',', u';', u'\r', u'\n', u'\u00e9'};
    QRandomGenerator random(161);
    for (int t = 0; t < 5000; ++t) {
        // Every eighth text is long, of long fields and more records than the reader takes
        // before it sizes its list of rows: bytes are then searched many at a time.
        const bool longText = t % 8 == 0;
        const int letters = int(std::size(alphabet)) * (longText ? 4 : 1);
        QString text;
        for (int n = random.bounded(longText ? 1500 : 40); n > 0; --n) {
            const int k = random.bounded(letters);
            text += QChar(k < int(std::size(alphabet)) ? alphabet[k] : u'a');
        }
        const QChar d = t % 2 ? u';' : u',';
        const std::vector<QStringList> plain = plainRead(text, d);
        const TCSVRecords fast = ReadCSVRecords(text, d, false, 0, 0, 1 << 20, 1 << 20);
        ASSERT_EQ(fast.Records, qsizetype(plain.size())) << text.toStdString();
        size_t row = 0;
        for (size_t r = 0; r < plain.size(); ++r) {
            if (plain[r].isEmpty()) continue;
            ASSERT_LT(row, fast.Rows.size()) << text.toStdString();
            const TCSVRow& got = fast.Rows[row++];
            EXPECT_EQ(got.Record, qsizetype(r)) << text.toStdString();
            QStringList cells;
            for (const auto& cell : got.Cells) cells << cell.Text;
            ASSERT_EQ(cells, plain[r]) << text.toStdString();
        }
        EXPECT_EQ(row, fast.Rows.size()) << text.toStdString();
        // The same text as Latin-1 bytes reads the same.
        const QByteArray bytes = text.toLatin1();
        ASSERT_EQ(recordsText(ReadCSVRecords(QLatin1StringView(bytes), d, false, 0, 0, 1 << 20, 1 << 20)), recordsText(fast))
            << text.toStdString();
        ASSERT_EQ(DetectCSVDelimiter(QLatin1StringView(bytes)), DetectCSVDelimiter(text)) << text.toStdString();
        // Weighing the text as it is read, for a grid that holds it, changes no record read.
        const bool skip = t % 3 == 0;
        const qsizetype most = t % 5;
        const TCSVRecords read = ReadCSVRecords(text, d, skip, most, 1, 1 << 20, 1 << 20);
        const TCSVRecords weighed = ReadCSVRecords(text, d, skip, most, 1, 1 << 20, 1 << 20, [](qsizetype, qsizetype) { return true; });
        ASSERT_EQ(recordsText(weighed), recordsText(read)) << text.toStdString();
    }
}

// A file or stream in ASCII is split as read rather than decoded whole first: it loads as the
// same text behind a UTF-8 byte-order mark, which is decoded whole, with every setting that
// changes the reading. Bytes beyond ASCII, and a zero byte first, still go through the decoding.
TEST_F(CSVRoundTrip, AnAsciiFileLoadsAsTheDecodedText) {
    const char alphabet[] = {'a', 'b', '1', ' ', '"', ',', ';', '\t', '~', '^', '\x0b', '\r', '\n'};
    QRandomGenerator random(134);
    const QString plainName = folder.file("plain.csv"), markedName = folder.file("marked.csv");
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const struct {
        const char* what;
        std::function<void(TExStringGrid&)> set;
        bool insert;
        int maxRows;
    } settings[] = {
        {"detected delimiter", [](TExStringGrid&) {}, false, 0},
        {"semicolon, first row skipped, at most 3 rows", [](TExStringGrid& g) { g.Delimiter = u';', g.LoadFirstRow = false; }, false, 3},
        {"Java CSV inserted", [](TExStringGrid& g) { g.Delimiter = u',', g.JavaCSV = true; }, true, 0},
    };
    for (int t = 0; t < 300; ++t) {
        QByteArray bytes;
        for (int n = random.bounded(60); n > 0; --n) bytes += alphabet[random.bounded(int(std::size(alphabet)))];
        write(plainName, bytes);
        write(markedName, "\xEF\xBB\xBF" + bytes);
        for (const auto& s : settings) {
            TTestStringGrid* plain = bareGrid(2, 2);
            TTestStringGrid* marked = bareGrid(2, 2);
            for (TTestStringGrid* g : {plain, marked}) {
                s.set(*g);
                g->SetCells(0, 0, "kept");
            }
            if (s.insert) {
                plain->InsertFromCSV(plainName, s.maxRows);
                marked->InsertFromCSV(markedName, s.maxRows);
            } else {
                plain->LoadFromCSV(plainName, s.maxRows);
                marked->LoadFromCSV(markedName, s.maxRows);
            }
            ASSERT_EQ(cells(*plain), cells(*marked)) << s.what << ": " << bytes.toStdString();
            EXPECT_EQ(plain->Delimiter, marked->Delimiter) << s.what;
            if (!s.insert && !bytes.isEmpty()) {
                TTestStringGrid* streamed = bareGrid(2, 2);
                s.set(*streamed);
                streamed->SetCells(0, 0, "kept");
                TMemoryStream stream(bytes);
                streamed->LoadFromCSVStream(stream, s.maxRows);
                ASSERT_EQ(cells(*streamed), cells(*marked)) << s.what << ", streamed: " << bytes.toStdString();
                delete streamed;
            }
            delete plain;
            delete marked;
        }
    }
    // Bytes the decoding reads otherwise or refuses.
    TTestStringGrid* g = bareGrid(1, 1);
    write(plainName, "caf\xE9,x\r\n");
    g->LoadFromCSV(plainName);
    EXPECT_EQ(g->Cells(0, 0), QString::fromUtf8("caf\xC3\xA9"));
    write(plainName, QByteArray("\0a,b\r\n", 6));
    EXPECT_THROW(g->LoadFromCSV(plainName), Exception);
    EXPECT_EQ(g->Cells(0, 0), QString::fromUtf8("caf\xC3\xA9"));
}

// With OemConvert the file holds the OEM code page's bytes, and reads back from them.
TEST_F(CSVRoundTrip, OemFilesHoldTheCodePagesBytes) {
    SetOemCodePage("CP437");
    TTestStringGrid* g = bareGrid(2, 1);
    g->OemConvert = true;
    g->SetCells(0, 0, QString::fromUtf8("\xC3\xA9 \xC3\xBC"));
    g->SetCells(1, 0, "x");
    const QString name = folder.file("oem.csv");
    for (bool unicode : {false, true}) {
        g->SaveToCSV(name, unicode);
        EXPECT_EQ(fileBytes(name), QByteArray("\x82 \x81,x\r\n")) << unicode;
    }
    TTestStringGrid* back = bareGrid(1, 1);
    back->OemConvert = true;
    back->LoadFromCSV(name);
    EXPECT_EQ(back->Cells(0, 0), QString::fromUtf8("\xC3\xA9 \xC3\xBC"));
    back->AppendToCSV(name);
    EXPECT_EQ(fileBytes(name), QByteArray("\x82 \x81,x\r\n\x82 \x81,x\r\n"));
}

// What cannot be read right is refused with the reason and the byte, and the grid stays.
TEST_F(CSVRoundTrip, TextsInAnEncodingThatCannotBeReadRightAreRefused) {
    grid->SetCells(1, 1, "before");
    const QString before = cells();
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"UTF-16 LE without a mark", QByteArray("a\0,\0b\0", 6),
         "The text begins with a zero byte at byte 1, as a UTF-16 or UTF-32 text without its byte-order mark does"},
        {"UTF-8 with one damaged byte", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80,\xE4\r\n",
         "The text is not valid UTF-8: byte 0xE4 at line 1, column 23 (byte 40 of the file)"},
        {"a lone surrogate in UTF-16", QByteArray("\xFF\xFE" "a\0,\0\x00\xD8", 8),
         "The text is not valid UTF-16 LE: unit 0xD800 at line 1, column 3 (byte 6 of the file)"},
    };
    for (const auto& c : cases) {
        const QString name = folder.write("bad.csv", c.bytes);
        EXPECT_EQ(messageOf([&] { grid->LoadFromCSV(name); }), "Cannot read file \"" + name + "\". " + c.reason) << c.what;
        EXPECT_EQ(cells(), before) << c.what;
    }
    // UTF-32 with its mark is read as such.
    TTestStringGrid* g = bareGrid(1, 1);
    g->LoadFromCSV(folder.write("u32.csv", QByteArray("\xFF\xFE\0\0a\0\0\0,\0\0\0\xAC\x20\0\0", 16)));
    EXPECT_EQ(cells(*g), QString::fromUtf8("2x1 0,0=a|1,0=\xE2\x82\xAC"));
}

// The grid's own Windows-1252 files load back, also where a capital accented letter before a
// symbol forms a UTF-8 pair by chance. Bytes that are valid UTF-8 as a whole cannot be told
// from UTF-8 and are read as such.
TEST_F(CSVRoundTrip, CodePageTextsLoadBackAsTheyWere) {
    QRandomGenerator random(108);
    const QString name = folder.file("cp.csv");
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const QString text = RandomCodePageText(random);
        TTestStringGrid* g = bareGrid(1, 1);
        g->Delimiter = u',';
        g->SetCells(0, 0, text);
        const QByteArray before = fileBytes(name);
        // Bytes that would all read as UTF-8 are not written: the last file stays.
        const bool wholeUtf8 = EncodeText(text, TTextEncoding::Windows1252, false).isValidUtf8();
        if (wholeUtf8) {
            ++refused;
            EXPECT_THROW(g->SaveToCSV(name, false), Exception) << text.toStdString();
            EXPECT_EQ(fileBytes(name), before);
        } else {
            g->SaveToCSV(name, false);
            TTestStringGrid* back = bareGrid(1, 1);
            back->Delimiter = u',';
            back->LoadFromCSV(name);
            EXPECT_EQ(back->Cells(0, 0), text) << text.toStdString();
            delete back;
        }
        delete g;
    }
    EXPECT_LT(refused, 40);
}

// An append keeps the bytes already in the file and writes the new rows in the file's own
// encoding; where a new cell cannot be written in it, the file stays as it was.
TEST_F(CSVRoundTrip, AnAppendKeepsTheFileAndItsEncoding) {
    TTestStringGrid* g = bareGrid(2, 1);
    g->Delimiter = u';';
    g->SetCells(0, 0, QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    g->SetCells(1, 0, "x");
    const QByteArray utf8Rows = QByteArray("\xD0\x9F\xD1\x80\xD0\xB8;\xE6\x97\xA5\r\n");
    const struct {
        const char* what;
        QByteArray old;
        bool unicode;
        QByteArray added;  // empty: refused
    } cases[] = {
        {"UTF-8 without a mark, appended as ANSI", utf8Rows, false, "\xC3\xA9t\xC3\xA9;x\r\n"},
        {"UTF-8 whose last line has no end", utf8Rows.chopped(2), false, "\r\n\xC3\xA9t\xC3\xA9;x\r\n"},
        {"UTF-16 with its mark", EncodeText(QString::fromUtf8("\xE6\x97\xA5\r\n"), TTextEncoding::Utf16LE, true), false,
         EncodeText(QString::fromUtf8("\xC3\xA9t\xC3\xA9;x\r\n"), TTextEncoding::Utf16LE, false)},
        {"Windows-1252", "caf\xE9;x\r\n", true, "\xE9t\xE9;x\r\n"},
        {"ASCII takes the encoding asked for", "a;b\r\n", true, "\xC3\xA9t\xC3\xA9;x\r\n"},
    };
    for (const auto& c : cases) {
        const QString name = folder.write("append.csv", c.old);
        g->AppendToCSV(name, c.unicode);
        EXPECT_EQ(fileBytes(name), c.old + c.added) << c.what;
    }
    g->SetCells(1, 0, QString::fromUtf8("\xE6\x97\xA5"));
    const QString name = folder.write("append.csv", "caf\xE9;x\r\n");
    EXPECT_EQ(messageOf([&] { g->AppendToCSV(name, false); }),
              "Cannot write file \"" + name + "\". The character U+65e5 cannot be written in the file's encoding, Windows-1252");
    EXPECT_EQ(fileBytes(name), QByteArray("caf\xE9;x\r\n"));
}

// A first cell that begins with a zero character loads back; where the whole file would read
// as a wide text without its mark, the save is refused and the old file stays.
TEST_F(CSVRoundTrip, AZeroCharacterFirstLoadsBackOrIsNotWritten) {
    TTestStringGrid* g = bareGrid(1, 1);
    g->SetCells(0, 0, QString(QChar(0)));
    const QString name = folder.file("zero.csv");
    g->SaveToCSV(name, false);
    EXPECT_EQ(fileBytes(name), QByteArray("\0\r\n", 3));
    TTestStringGrid* back = bareGrid(1, 1);
    back->LoadFromCSV(name);
    EXPECT_EQ(back->Cells(0, 0), QString(QChar(0)));

    g->SetRowCount(2);
    g->SetCells(0, 1, "a");
    EXPECT_TRUE(messageOf([&] { g->SaveToCSV(name, false); }).contains("begins with a zero character"));
    EXPECT_EQ(fileBytes(name), QByteArray("\0\r\n", 3));
    g->SaveToCSV(name, true);
    back->LoadFromCSV(name);
    EXPECT_EQ(cells(*back), cells(*g));
}

// Code page bytes the readers would take for Unicode are not written, and the old file stays:
// a first cell that begins with a byte-order mark's bytes, or two chance sequences of three
// bytes ("é" NBSP "»") and one stray byte. In Unicode they load back.
TEST_F(CSVRoundTrip, CodePageBytesTheReadersWouldTakeForUnicodeAreNotWritten) {
    const QString mark = "\". Its text begins with the bytes of a byte-order mark, which would make it read as Unicode text";
    const struct {
        const char* what;
        QString cell;
        QString reason;
    } cases[] = {
        {"the UTF-8 mark", QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBFName"), mark},
        {"the UTF-16 LE mark", QString::fromUtf8("\xC3\xBF\xC3\xBEx"), mark},
        {"damaged UTF-8", QString::fromUtf8("\xC3\xA9\xC2\xA0\xC2\xBB\xC3\xA9\xC2\xA0\xC2\xBB\xC3\xA9"),
         "\". In Windows-1252 its text would read as UTF-8 with damaged bytes"},
    };
    for (const auto& c : cases) {
        TTestStringGrid* g = bareGrid(1, 1);
        g->SetCells(0, 0, c.cell);
        const QString name = folder.write("cp.csv", "old\r\n");
        EXPECT_EQ(messageOf([&] { g->SaveToCSV(name, false); }), "Cannot write file \"" + name + c.reason) << c.what;
        EXPECT_EQ(fileBytes(name), "old\r\n") << c.what;
        g->SaveToCSV(name, true);
        TTestStringGrid* back = bareGrid(1, 1);
        back->LoadFromCSV(name);
        EXPECT_EQ(back->Cells(0, 0), c.cell) << c.what;
    }
}

// A text the grid cannot hold is refused in the one pass that keeps its fields: what was kept
// goes as soon as the records so far say the whole will not fit, and the rest is only counted,
// so that a large file of empty fields never takes memory in proportion to the grid's limit;
// the refusal names the whole text's counts. A text that fits is read whole, also one whose
// first records made it look too large.
TEST(CSVReader, RefusesATextAsSoonAsItPassesTheLimit) {
    const struct {
        const char* what;
        QString text;
        qsizetype maxRecords;
        bool complete;
        qsizetype records, widest;
        // The counts so far that first did not fit, or none.
        std::pair<qsizetype, qsizetype> passed;
    } cases[] = {
        {"empty fields beyond the limit", QString(",,,,\n").repeated(1000), 0, false, 1000, 4, {4, 26}},
        {"a wide record last", QString("a\n").repeated(30) + QString(",").repeated(9), 0, false, 31, 9, {9, 31}},
        {"beyond the limit, but MaxRecords reads less", QString(",,,,\n").repeated(1000), 20, true, 20, 4, {}},
        {"within the limit", QString("a,b\n").repeated(50), 0, true, 50, 2, {}},
        {"short records first", QString("a\n").repeated(5) + QString(300, u'b') + QString(",c").repeated(8), 0, true, 6, 9, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<qsizetype, qsizetype>> asked;
        const TCSVRecords read = ReadCSVRecords(c.text, u',', false, c.maxRecords, 0, 1000000, 1000000,
                                                [&](qsizetype widest, qsizetype records) {
                                                    asked.emplace_back(widest, records);
                                                    return widest * records <= 100;
                                                });
        EXPECT_EQ(read.Complete, c.complete) << c.what;
        EXPECT_EQ(read.Records, c.records) << c.what;
        EXPECT_EQ(read.Widest, c.widest) << c.what;
        EXPECT_EQ(read.Rows.size(), c.complete ? size_t(c.records) : 0u) << c.what;
        ASSERT_FALSE(asked.empty()) << c.what;
        if (!c.complete) {
            EXPECT_EQ(asked.back(), c.passed) << c.what;
        }
    }
}

}  // namespace
