// A grid of the string grid's own class writes the texts it stores straight into the bytes of a
// CSV file; a descendant takes the road of every cell through SaveCell. Both must write the same
// bytes, and refuse the same files.
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/string_grid_options.h"
#include "platform/core/exception.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

class CSVDirectSave : public ExchangeFixture {
protected:
    // The same grid twice: [0] of a descendant class, [1] of the grid's own class.
    void makePair(int Cols, int Rows) {
        pair[0] = makeGrid();
        pair[1] = new TExStringGrid(form);
        pair[1]->SetParent(form);
        for (TExStringGrid* g : pair) {
            g->SetColCount(Cols);
            g->SetRowCount(Rows);
        }
    }
    template <class F>
    void onBoth(F&& f) {
        for (TExStringGrid* g : pair) f(*g);
    }
    // Saves both; the bytes each wrote, or the message each raised.
    std::pair<QByteArray, QByteArray> saveBoth(bool Unicode) {
        QByteArray out[2];
        for (int i = 0; i < 2; ++i) {
            const QString name = folder.file(QStringLiteral("save%1.csv").arg(i));
            try {
                pair[i]->SaveToCSV(name, Unicode);
                out[i] = fileBytes(name);
            } catch (const Exception& e) {
                out[i] = QString(e.Message).replace(name, "FILE").toUtf8();
            }
        }
        return {out[0], out[1]};
    }

    TExStringGrid* pair[2] = {nullptr, nullptr};
};

// Cells drawn from what changes a field: delimiters, quotes, line ends, leading blanks, markup,
// formulas, letters of Windows-1252 and letters it lacks (written "?"), a lone surrogate; with
// the settings, records and hooks that send a cell or the whole grid the plain way.
TEST_F(CSVDirectSave, WritesTheBytesOfThePlainWriter) {
    const QString pieces[] = {
        "a", "xy", "12.50", ",", ";", "\t", "|", "\"", "\r", "\n", "\r\n", " ", "<", "<b>b</b>", "{", "=1+2", "~", "^",
        QString::fromUtf8("M\xC3\xBCller"), QString::fromUtf8("\xE2\x82\xAC"), QString::fromUtf8("\xE6\x97\xA5"),
        QString::fromUtf8("\xCE\xA9"), QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xD800)), QString(QChar(11))};
    const struct {
        const char* what;
        QChar delimiter;
        std::function<void(TExStringGrid&)> set;
    } settings[] = {
        {"defaults", QChar(), [](TExStringGrid&) {}},
        {"semicolons", u';', [](TExStringGrid&) {}},
        {"tabs", u'\t', [](TExStringGrid&) {}},
        {"a delimiter beyond ASCII", QChar(0xA7), [](TExStringGrid&) {}},
        {"a quote as delimiter", u'"', [](TExStringGrid&) {}},
        {"empty cells unquoted", QChar(), [](TExStringGrid& g) { g.QuoteEmptyCells = false; }},
        {"always quoted", QChar(), [](TExStringGrid& g) { g.AlwaysQuotes = true; }},
        {"Java CSV", QChar(), [](TExStringGrid& g) { g.JavaCSV = true; }},
        {"fixed cells left out", QChar(), [](TExStringGrid& g) { g.SaveFixedCells = false; }},
        {"stored texts, not the shown ones", QChar(), [](TExStringGrid& g) { g.SaveVirtCells = false; }},
        {"markup stripped", QChar(), [](TExStringGrid& g) { g.SaveWithHTML = false; }},
        {"hidden columns", QChar(), [](TExStringGrid& g) { g.HideColumn(2); }},
        {"hidden columns saved", QChar(), [](TExStringGrid& g) { g.HideColumn(2), g.SaveHiddenCells = true; }},
        {"merged cells", QChar(), [](TExStringGrid& g) { g.MergeCells(1, 2, 2, 3); }},
        {"records and check boxes", QChar(),
         [](TExStringGrid& g) {
             g.SetColors(3, 4, 0x00FF00);
             g.AddCheckBox(2, 5, true, false);
             g.SetCells(2, 6, QString());
             g.AddCheckBox(2, 6, false, false);
         }},
        {"a save hook", QChar(),
         [](TExStringGrid& g) {
             g.OnSaveCell = [](TObject*, int c, int r, QString& v) {
                 if ((c + r) % 3 == 0) v += QStringLiteral(",hooked");
             };
         }},
        {"a progress handler that merges", QChar(),
         [](TExStringGrid& g) {
             g.OnFileProgress = [&g](TObject*, int16_t percent) {
                 if (percent == 50 && !g.IsMergedCell(1, 30)) g.MergeCells(1, 30, 2, 1);
             };
         }},
    };
    QRandomGenerator random(123);
    constexpr int Cols = 6, Rows = 40;
    for (const auto& s : settings)
        for (bool unicode : {false, true}) {
            SCOPED_TRACE(std::string(s.what) + (unicode ? ", UTF-8" : ", Windows-1252"));
            makePair(Cols, Rows);
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Cols; ++c) {
                    QString cell;
                    // Half the cells are plain words and numbers, the case the direct writer is for.
                    const int count = random.bounded(4);
                    for (int n = 0; n < count; ++n)
                        cell += random.bounded(2) ? pieces[random.bounded(3)] : pieces[random.bounded(int(std::size(pieces)))];
                    onBoth([&](TExStringGrid& g) { g.SetCells(c, r, cell); });
                }
            onBoth([&](TExStringGrid& g) {
                g.Delimiter = s.delimiter;
                s.set(g);
            });
            const auto [plain, direct] = saveBoth(unicode);
            EXPECT_TRUE(direct == plain) << direct.left(400).toStdString() << "\ninstead of\n" << plain.left(400).toStdString();
        }
}

// What a save refuses, it refuses whichever way it writes; the file then stays as it was.
TEST_F(CSVDirectSave, RefusesWhatThePlainWriterRefuses) {
    const struct {
        const char* what;
        QString cell;
        const char* message;
    } cases[] = {
        {"reads back as UTF-8", QString::fromUtf8("caf\xC3\x83\xC2\xA9"),
         "Cannot write file \"FILE\". In Windows-1252 its text would read back as UTF-8, changed; save it as Unicode"},
        {"begins with a mark's bytes", QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF"),
         "Cannot write file \"FILE\". Its text begins with the bytes of a byte-order mark, which would make it read as "
         "Unicode text"},
        {"begins with a zero", QString(QChar(0)) + "ab",
         "Cannot write file \"FILE\". Its text begins with a zero character, which would make it read as UTF-16 or UTF-32 "
         "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makePair(2, 2);
        onBoth([&](TExStringGrid& g) {
            g.SetFixedRows(0);
            g.SetFixedCols(0);
            g.SetCells(0, 0, c.cell);
            g.SetCells(1, 1, "b");
        });
        for (int i = 0; i < 2; ++i) folder.write(QStringLiteral("save%1.csv").arg(i), "old");
        const auto [plain, direct] = saveBoth(false);
        EXPECT_EQ(plain, c.message);
        EXPECT_EQ(direct, c.message);
        EXPECT_EQ(fileBytes(folder.file("save0.csv")), "old");
        EXPECT_EQ(fileBytes(folder.file("save1.csv")), "old");
    }
}

// A letter Windows-1252 lacks is written "?", and the cells read back as the plain writer's file
// reads; the file is replaced whole.
TEST_F(CSVDirectSave, CellsReadBackAsThePlainWritersDo) {
    makePair(3, 2);
    const QString texts[] = {"plain", "a,b", QString::fromUtf8("\xC3\xA4\xE2\x82\xAC \xCE\xA9")};
    onBoth([&](TExStringGrid& g) {
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        for (int c = 0; c < 3; ++c) g.SetCells(c, 1, texts[c]);
    });
    const auto [plain, direct] = saveBoth(false);
    EXPECT_EQ(direct, QByteArray("\"\",\"\",\"\"\r\nplain,\"a,b\",\xE4\x80 ?\r\n"));
    EXPECT_EQ(direct, plain);
    TExStringGrid* back[2] = {makeGrid(), makeGrid()};
    for (int i = 0; i < 2; ++i) back[i]->LoadFromCSV(folder.file(QStringLiteral("save%1.csv").arg(i)));
    EXPECT_EQ(cells(*back[1]), cells(*back[0]));
    EXPECT_EQ(back[1]->Cells(2, 1), QString::fromUtf8("\xC3\xA4\xE2\x82\xAC ?"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() == 2);
}

}  // namespace
