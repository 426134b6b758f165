// Every text reader of the grid decides alike on the same bytes: it reads the text, or refuses
// naming the byte at fault and changes nothing, neither the grid nor a file it appends to.
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/core/stream.h"
#include "platform/system/text_file.h"
#include "platform/testkit/text_byte_cases.h"

#include <QRandomGenerator>
#include <memory>
#include <optional>

namespace {

// Fixture for the reader tests, adding two ways to see what a reader produced: the cell beside "a"
// in the grid, or the paragraph of a written page.
class TextReaders : public ExchangeFixture {
public:
    using ExchangeFixture::fileBytes;
    // The text of the cell to the right of the one holding "a", where each frame puts the sample.
    static QString rightOfA(TExStringGrid& g) {
        // Rows are scanned before columns, so the first "a" in row order wins. The bound c + 1 <
        // TotalColCount keeps the right-hand neighbour inside the grid.
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c + 1 < g.TotalColCount(); ++c)
                if (g.GetGridCell(c, r) == QLatin1String("a")) return g.GetGridCell(c + 1, r);
        // This marker can never equal a sample's text, so a read that lost the frame fails the
        // comparison instead of returning an empty match.
        return QStringLiteral("<no a>");
    }
    // The text between <p>a and </p> of a page written in UTF-16.
    QString paragraph(const QString& Page) {
        const QString text = DecodeText(fileBytes(Page));
        const qsizetype from = text.indexOf(QLatin1String("<p>a ")), to = text.indexOf(QLatin1String("</p>"));
        // The 5 skips the five characters of "<p>a ". For example, "<p>a xy</p>" gives from 0 and
        // to 7, so mid(5, 2) is "xy".
        return from < 0 || to < 0 ? QStringLiteral("<no paragraph>") : text.mid(from + 5, to - from - 5);
    }
};

// One text reader under test. Frame is its input with %1 where the sample text goes, and Name
// prefixes every failure message.
struct TReader {
    const char* Name;
    const char* Frame;
    // Reads the file into the grid; the text read where the sample stands, nothing for an append.
    std::function<std::optional<QString>(TextReaders&, TTestStringGrid&, const QString&)> Read;
    bool Xml = false;     // reads a wide text without its mark, as XML names its width
    bool Stream = false;  // reads the bytes as a stream, not a file
};

TEST_F(TextReaders, EveryReaderReadsTheSameTextOrRefusesTheSameByte) {
    // Only the HTML header reader writes this page. It is removed before each case, so its absence
    // after a refusal shows nothing was written.
    const QString page = folder.file("page.html");
    const TReader readers[] = {
        {"grid text file", "3,2\r\n0,0,a\r\n1,0,%1", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.LoadFromFile(f);
             return std::optional(rightOfA(g));
         }},
        {"CSV load", "a,%1,z", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.LoadFromCSV(f);
             return std::optional(rightOfA(g));
         }},
        {"CSV insert", "a,%1,z", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.InsertFromCSV(f);
             return std::optional(rightOfA(g));
         }},
        {"CSV stream", "a,%1,z", [](TextReaders& t, TTestStringGrid& g, const QString& f) {
             // The stream gets the file's bytes in memory, so a refusal must name "the stream"
             // rather than the file.
             TMemoryStream stream(t.fileBytes(f));
             g.LoadFromCSVStream(stream);
             return std::optional(rightOfA(g));
         }, false, true},
        {"CSV append", "a,%1,z\r\n", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             // Appending leaves nothing to read back in the grid, so the empty optional makes the
             // test check instead that the file only grew.
             g.AppendToCSV(f, true);
             return std::optional<QString>();
         }},
        {"fixed width", "a%1", [](TextReaders& t, TTestStringGrid& g, const QString& f) {
             // The sample's length in characters, without the leading "a". For a sample "xyz",
             // length is 3 and the field starts are 1, 2 and 5, so the sample alone fills the
             // second field.
             const qsizetype length = DecodeText(t.fileBytes(f)).size() - 1;
             TIntList positions(0, 0);
             for (qsizetype p : {qsizetype(1), qsizetype(2), 2 + length}) positions.Add(int(p));
             g.LoadFromFixed(f, positions, false);
             return std::optional(rightOfA(g));
         }},
        {"aligned text append", "a %1\r\n", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.AppendToASCII(f, true);
             return std::optional<QString>();
         }},
        {"HTML append", "<p>a %1</p>\r\n", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.AppendToHTML(f, false, true);
             return std::optional<QString>();
         }},
        {"HTML header file", "<p>a %1</p>", [&page](TextReaders& t, TTestStringGrid& g, const QString& f) {
             // The case's file is taken in as the page's header file, so SaveToHTML reads it and
             // the paragraph of the page shows what it read.
             g.HTMLSettings().HeaderFile = f;
             g.SaveToHTML(page, false, true);
             return std::optional(t.paragraph(page));
         }},
        {"XML import", "<list><rec><f>a</f><f>%1</f></rec></list>", [](TextReaders&, TTestStringGrid& g, const QString& f) {
             g.LoadFromXML(f);
             return std::optional(rightOfA(g));
         }, true},
    };
    // Every byte case is tried against every reader, so any reader that decides differently on the
    // same bytes fails under its own name.
    for (const TTextByteCase& c : TextByteCases())
        for (const TReader& reader : readers) {
            const std::string what = std::string(reader.Name) + ", " + c.What;
            const QByteArray bytes = c.Write(QString::fromLatin1(reader.Frame));
            const QString file = folder.write("in.txt", bytes);
            QFile::remove(page);
            TTestStringGrid* g = makeGrid();
            // A known cell makes the snapshot below differ from an empty grid, so a refusal that
            // cleared the grid is caught.
            g->SetCells(1, 3, "before");
            const QString before = cells(*g);
            // The case is expected to read, or this is XML reading a wide text without its mark,
            // which XML takes because it names its width.
            if (c.Read() || (reader.Xml && c.WideWithoutMark)) {
                std::optional<QString> read;
                try {
                    read = reader.Read(*this, *g, file);
                } catch (const Exception& e) {
                    ADD_FAILURE() << what << ": " << e.Message.toStdString();
                    // A refusal where reading was expected is one failure; continue moves on to
                    // the next reader without the refusal checks.
                    continue;
                }
                if (read) EXPECT_EQ(*read, c.Text) << what;
                else EXPECT_TRUE(fileBytes(file).startsWith(bytes) && fileBytes(file).size() > bytes.size()) << what;
                continue;
            }
            // Everything else must throw, and the message is kept so its wording can be checked.
            const QString message = messageOf([&] { reader.Read(*this, *g, file); });
            const QString source = reader.Stream ? QStringLiteral("the stream") : TextFileSource(file);
            EXPECT_TRUE(message.startsWith(TextRefusal(source, QString()))) << what << ": " << message.toStdString();
            // Each part TextByteFault gives for the case must appear in the message, so the byte
            // at fault is named.
            for (const QString& part : TextByteFault(c, bytes))
                EXPECT_TRUE(message.contains(part)) << what << ": " << message.toStdString() << " lacks " << part.toStdString();
            // A refusal changes neither the grid, nor the input file, nor the page.
            EXPECT_EQ(cells(*g), before) << what;
            EXPECT_EQ(fileBytes(file), bytes) << what;
            EXPECT_FALSE(QFile::exists(page)) << what;
        }
}

// A file the grid wrote, in any of its encodings, is never refused when read back: each writer
// either refuses to write it or writes what its reader takes, the same both times.
TEST_F(TextReaders, WhatAWriterWroteReadsBackTwice) {
    // Pieces mix plain letters, quotes, separators, line breaks, spaces, control characters, a
    // byte order mark and a lone surrogate, so the writers meet text they may have to refuse.
    const QString pieces[] = {QStringLiteral("a"), QString(QChar(0)), QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC"),
                              QString::fromUtf8("\xC3\x83\xC2\xA9"), QString::fromUtf8("\xE6\x97\xA5"), QStringLiteral("\""),
                              QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral(" "),
                              QString(QChar(0xFEFF)), QString(QChar(1)), QString(QChar(11)), QString(QChar(0xD83D))};
    struct TWay {
        const char* Name;
        std::function<void(TTestStringGrid&, const QString&)> Write, Read;
        bool TExStringGridOptions::*Option = nullptr;  // switched on in the writing and the reading grid
    };
    // Shared by the fixed-width writer and reader: the writer fills it with field widths, and the
    // reader turns them into start positions.
    TIntList fixed(0, 0);
    const TWay ways[] = {
        {"grid text file", [](TTestStringGrid& g, const QString& f) { g.SaveToFile(f, false); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromFile(f); }},
        {"grid text file, Unicode", [](TTestStringGrid& g, const QString& f) { g.SaveToFile(f, true); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromFile(f); }},
        {"CSV", [](TTestStringGrid& g, const QString& f) { g.SaveToCSV(f, false); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromCSV(f); }},
        {"CSV, Unicode", [](TTestStringGrid& g, const QString& f) { g.SaveToCSV(f, true); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromCSV(f); }},
        {"CSV, OEM", [](TTestStringGrid& g, const QString& f) { g.SaveToCSV(f, false); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromCSV(f); }, &TExStringGridOptions::OemConvert},
        {"CSV, Java", [](TTestStringGrid& g, const QString& f) { g.SaveToCSV(f, false); },
         [](TTestStringGrid& g, const QString& f) { g.LoadFromCSV(f); }, &TExStringGridOptions::JavaCSV},
        {"aligned text, appended to", [](TTestStringGrid& g, const QString& f) { g.SaveToASCII(f, false); },
         [](TTestStringGrid& g, const QString& f) { g.AppendToASCII(f, false); }},
        {"fixed width", [&fixed](TTestStringGrid& g, const QString& f) {
             // Cleared before each write, so widths from an earlier round do not pile up.
             fixed.Clear();
             g.SaveToFixed(f, fixed);
         },
         [&fixed](TTestStringGrid& g, const QString& f) {
             // The writer gives widths, the reader takes where fields start.
             TIntList at(0, 0);
             int p = 1;
             at.Add(p);
             // Running sums of the widths, starting at 1. For example, widths 3 and 5 give starts
             // 1, 4 and 9.
             for (int i = 0; i < fixed.Count(); ++i) at.Add(p += fixed.GetInteger(i));
             g.LoadFromFixed(f, at, false);
         }},
    };
    // A fixed seed makes all 60 rounds the same on every run, so a failing round can be repeated.
    QRandomGenerator random(119);
    const QString file = folder.file("out.txt");
    for (int round = 0; round < 60; ++round) {
        TTestStringGrid* source = makeGrid();
        for (int r = 0; r < source->RowCount(); ++r)
            for (int c = 0; c < source->ColCount(); ++c) {
                QString text;
                // Each cell gets from zero to three random pieces.
                for (int n = random.bounded(4); n > 0; --n) text += pieces[random.bounded(int(std::size(pieces)))];
                source->SetCells(c, r, text);
            }
        for (const TWay& way : ways) {
            QFile::remove(file);
            // The option is on in the source only while it writes, and it is switched off on both
            // the refused and the written path.
            if (way.Option) source->*way.Option = true;
            try {
                way.Write(*source, file);
            } catch (const Exception&) {
                if (way.Option) source->*way.Option = false;
                continue;  // refused to write: nothing to read back
            }
            if (way.Option) source->*way.Option = false;
            QString first;
            // The file is read twice into fresh grids, and the second result must equal the first.
            for (int again = 0; again < 2; ++again) {
                const std::unique_ptr<TTestStringGrid> target(makeGrid());
                if (way.Option) target.get()->*way.Option = true;
                try {
                    way.Read(*target, file);
                } catch (const Exception& e) {
                    ADD_FAILURE() << way.Name << ", round " << round << ": " << e.Message.toStdString();
                    // After a refusal the second read is skipped, so one bad file makes one
                    // failure.
                    break;
                }
                if (again == 0) first = cells(*target);
                else EXPECT_EQ(cells(*target), first) << way.Name << ", round " << round;
            }
        }
        // The source grid is made anew each round and deleted here, after every format has been
        // written from it.
        delete source;
    }
}

}  // namespace
