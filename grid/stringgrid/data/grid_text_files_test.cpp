#include "grid/stringgrid/data/footer_row_fixture.h"
#include "platform/core/stream.h"
#include "platform/messages/message_loop.h"
#include "platform/system/text_file.h"

#include <QRandomGenerator>

namespace {

class GridTextFile : public ExchangeFixture {};

TEST_F(GridTextFile, RoundTripsTheShownCellsInBothEncodings) {
    fillRich();
    grid->SetColWidths(2, 77);
    for (bool unicode : {false, true}) {
        const QString name = folder.file(unicode ? "u.grid" : "a.grid");
        grid->SaveToFile(name, unicode);
        TTestStringGrid* other = makeGrid();
        other->Multilinecells = true;
        other->LoadFromFile(name);
        EXPECT_EQ(cells(*other), cells()) << unicode;
        EXPECT_EQ(other->ColWidths(2), 77);
    }
    // The ANSI file holds the euro sign as its one byte; the Unicode one starts with its mark.
    EXPECT_TRUE(fileBytes(folder.file("a.grid")).contains("\x80"));
    EXPECT_TRUE(fileBytes(folder.file("u.grid")).startsWith("\xFF\xFE"));
}

TEST_F(GridTextFile, WritesCountsWidthsAndCodedCells) {
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetColWidths(0, 10);
    grid->SetColWidths(1, 20);
    grid->SaveToFile(folder.file("empty.grid"));
    EXPECT_EQ(fileBytes(folder.file("empty.grid")), "2,2\r\ncw 0,10\r\ncw 1,20\r\n");

    grid->SetCells(1, 1, "a\r\nb");
    grid->SetCells(0, 1, "cr\ronly");
    grid->SaveToFile(folder.file("cells.grid"));
    // A CR without LF, which the coding would turn into a tab for good, goes on an escaped line.
    EXPECT_EQ(fileBytes(folder.file("cells.grid")), "2,2\r\ncw 0,10\r\ncw 1,20\r\n\\0,1,cr\\ronly\r\n1,1,a\t\bb\r\n");
    grid->ClearAll();
    grid->LoadFromFile(folder.file("cells.grid"));
    // Without multi-line cells only the first line comes back.
    EXPECT_EQ(grid->Cells(1, 1), "a");
    EXPECT_EQ(grid->Cells(0, 1), "cr");
    grid->Multilinecells = true;
    grid->LoadFromFile(folder.file("cells.grid"));
    EXPECT_EQ(grid->Cells(1, 1), "a\r\nb");
    EXPECT_EQ(grid->Cells(0, 1), "cr\ronly");
}

TEST_F(GridTextFile, SkipsCellsAndWidthsOutsideTheNewCounts) {
    const QString name = folder.write("x.grid", "2,3\r\ncw 0,33\r\ncw 9,99\r\n1,2,in\r\n5,1,out\r\n1,7,out\r\n");
    grid->SetCells(0, 0, "kept");
    grid->LoadFromFile(name);
    EXPECT_EQ(cells(), "2x3 0,0=kept|1,2=in");
    EXPECT_EQ(grid->ColWidths(0), 33);
}

TEST_F(GridTextFile, TheWindowStaysResponsiveWhileAFileLoads) {
    const QString name = folder.write("w.grid", "2,3\r\n1,1,a\r\n1,2,b\r\n");
    QStringList seen;
    TMessageLoop::Instance().QueueCall([&] { seen << "waiting work"; });
    grid->OnFileProgress = [&](TObject*, int16_t) { seen << "cell"; };
    grid->LoadFromFile(name);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.indexOf("waiting work"), 1) << seen.join(", ").toStdString();
}

TEST_F(GridTextFile, BadFilesLeaveTheGridAsItWas) {
    grid->SetCells(1, 1, "before");
    const QString before = cells();
    const struct {
        const char* what;
        QString name;
        QString message;
    } cases[] = {
        {"missing", folder.file("none.grid"), ""},
        {"folder", folder.path(), ""},
        {"no counts", folder.write("zero.grid", "0,0\r\n1,1,x\r\n"),
         "File contains no data or corrupt file " + folder.file("zero.grid")},
        {"no lines", folder.write("empty.grid", ""), "List index out of bounds (0)"},
        {"bad index", folder.write("bad.grid", "3,3\r\n1,1,x\r\n1,z,y\r\n"), "'z' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const QString message = messageOf([&] { grid->LoadFromFile(c.name); });
        if (!c.message.isEmpty()) EXPECT_EQ(message, c.message) << c.what;
        else EXPECT_TRUE(message.startsWith("Cannot open file")) << c.what << message.toStdString();
        EXPECT_EQ(cells(), before) << c.what;
    }
}

TEST_F(GridTextFile, ASaveThatCannotBeWrittenSaysSo) {
    const QString name = folder.write("file", "old") + "/x.grid";
    EXPECT_EQ(messageOf([&] { grid->SaveToFile(name); }), "Cannot create file \"" + name + "\". Not a directory");
    EXPECT_EQ(fileBytes(folder.file("file")), "old");
}

// Code page bytes the reader would take for UTF-8, whole or damaged, are not written.
TEST_F(GridTextFile, AnANSISaveThatWouldReadBackOtherwiseIsRefused) {
    const QString name = folder.write("t.grid", "old");
    for (const char* text : {"Spa\u00DF\u2026", "\u00E9\u2013\u20AC \u00E9\u2013\u20AC \u00E9\u2013\u20AC \u00E0"}) {
        grid->SetCells(1, 1, QString::fromUtf8(text));
        EXPECT_THROW(grid->SaveToFile(name, false), Exception) << text;
        EXPECT_EQ(fileBytes(name), "old") << text;
        TIntList positions(0, 0);
        EXPECT_THROW(grid->SaveToFixed(name, positions), Exception) << text;
        EXPECT_EQ(fileBytes(name), "old") << text;
    }
}

class GridTextStream : public ExchangeFixture {};

TEST_F(GridTextStream, WritesRelativeIndexesAndShiftsByTheTargetsFixedCells) {
    grid->SaveFixedCells = false;
    grid->SetCells(1, 1, "one");
    grid->SetCells(4, 5, "far");
    TMemoryStream stream;
    grid->SaveToStream(stream);
    const QString text = DecodeText(QByteArray("\xFF\xFE") + stream.Memory());
    EXPECT_TRUE(text.startsWith("4,5\r\ncw 0,")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("0,0,one\r\n3,4,far\r\n")) << text.toStdString();

    TTestStringGrid* other = makeGrid();
    other->SaveFixedCells = false;
    other->SetFixedRows(2);
    stream.SetPosition(0);
    other->LoadFromStream(stream);
    EXPECT_EQ(cells(*other), "5x7 1,2=one|4,6=far");
    EXPECT_EQ(stream.Position(), stream.Size());
}

TEST_F(GridTextStream, StopsAtALineWithoutACellForTheNextReader) {
    TMemoryStream stream;
    grid->SetCells(2, 2, "x");
    grid->SaveToStream(stream);
    const qint64 end = stream.Position();
    const QByteArray tail = EncodeText("next reader\r\n", TTextEncoding::Utf16LE, false);
    stream.Write(tail.constData(), tail.size());
    stream.SetPosition(0);
    TTestStringGrid* other = makeGrid();
    other->LoadFromStream(stream);
    EXPECT_EQ(other->Cells(2, 2), "x");
    EXPECT_EQ(stream.Position(), end);
}

TEST_F(GridTextStream, ABadNumberChangesNothingAndRewinds) {
    TMemoryStream stream;
    const QByteArray text = EncodeText("3,3\r\n1,1,a\r\n1,q,b\r\n", TTextEncoding::Utf16LE, false);
    stream.Write(text.constData(), text.size());
    stream.SetPosition(0);
    const QString before = cells();
    EXPECT_EQ(messageOf([&] { grid->LoadFromStream(stream); }), "'q' is not a valid integer value");
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(stream.Position(), 0);
}

TEST_F(GridTextFile, CellToRealReadsTheNumberOfACell) {
    const struct {
        QString text;
        double value;
    } cases[] = {{"", 0}, {"12.5", 12.5}, {"USD 99", 99}, {"(3)", -3}, {"- 7 kg", -7}};
    for (const auto& c : cases) {
        grid->SetCells(1, 1, c.text);
        EXPECT_DOUBLE_EQ(grid->CellToReal(1, 1), c.value) << c.text.toStdString();
    }
    grid->SetCells(1, 1, "abc");
    EXPECT_EQ(messageOf([&] { grid->CellToReal(1, 1); }), "Error at position: 1 in Cell [1, 1].");
}

// Each of the grid's own formats, saved from a grid with a column hidden inside what it saves and
// a row hidden, read into a grid laid out the same and saved and read once more: every shown cell
// comes back with its width, and the hidden column too where the format carries it.
TEST_F(GridTextFile, EachOwnFormatRoundTripsTwiceAroundHiddenParts) {
    const QStringList texts = {"", "plain", "two\r\nlines", "a,b,c", "\"quoted\" 'too'", "tab\there", "x\ny",
                               QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xD0\x96 \xE2\x82\xAC"), QString(5000, u'w'),
                               "cw 1,2", "0,0,x", " lead and trail ", "|\\not wide"};
    QRandomGenerator random(130);
    const QString file = folder.file("cells.grid");
    const struct {
        const char* what;
        bool hiddenCells;  // SaveHiddenCells: the hidden column travels
        std::function<void(TExStringGrid&, TExStringGrid&)> copy;
    } formats[] = {
        {"text file", false, [&](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
        {"text file with hidden cells", true,
         [&](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
        {"text stream", false,
         [](TExStringGrid& from, TExStringGrid& to) {
             TMemoryStream stream;
             from.SaveToStream(stream);
             stream.SetPosition(0);
             to.LoadFromStream(stream);
         }},
        {"cell stream", false,
         [](TExStringGrid& from, TExStringGrid& to) {
             TMemoryStream stream;
             from.SaveToBinStream(stream);
             stream.SetPosition(0);
             to.LoadFromBinStream(stream);
         }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.what);
        const auto laidOut = [&] {
            TTestStringGrid* g = makeGrid();
            g->Multilinecells = true;
            g->SaveHiddenCells = format.hiddenCells;
            return g;
        };
        TTestStringGrid* source = laidOut();
        for (int r = 0; r < source->RowCount(); ++r)
            for (int c = 0; c < source->TotalColCount(); ++c) source->SetCells(c, r, texts[random.bounded(int(texts.size()))]);
        for (int c = 0; c < source->ColCount(); ++c) source->SetColWidths(c, 40 + 3 * c);
        std::vector<TTestStringGrid*> grids{source, laidOut(), laidOut()};
        for (TTestStringGrid* g : grids) {
            g->HideColumn(2);
            g->HideRow(3);
        }
        format.copy(*grids[0], *grids[1]);
        format.copy(*grids[1], *grids[2]);
        for (TTestStringGrid* g : grids) {
            g->UnHideRowsAll();
            g->UnHideColumnsAll();
        }
        const int unsaved = makeGrid()->ColWidths(2);
        for (int c = 0; c < source->ColCount(); ++c) {
            const int expected = c != 2 || format.hiddenCells ? source->ColWidths(c) : unsaved;
            EXPECT_EQ(grids[1]->ColWidths(c), expected) << "width " << c;
            EXPECT_EQ(grids[2]->ColWidths(c), expected) << "width " << c;
        }
        for (int r = 0; r < source->RowCount(); ++r)
            for (int c = 0; c < source->ColCount(); ++c) {
                const bool travels = r != 3 && (c != 2 || format.hiddenCells);
                const QString expected = travels ? source->Cells(c, r) : QString();
                EXPECT_EQ(grids[1]->Cells(c, r), expected) << c << "," << r;
                EXPECT_EQ(grids[2]->Cells(c, r), expected) << c << "," << r;
            }
        EXPECT_EQ(grids[2]->ColCount(), source->ColCount());
    }
}

// Each of the grid's own formats, saved from a grid with one column hidden left of, inside or
// right of what it saves and read twice, into the same grid and into a fresh one: every shown cell
// and width comes back where it showed, the hidden column stays as it was in the same grid and,
// where the format carries it, shows in the fresh one.
TEST_F(GridTextFile, EachOwnFormatReadsBackIntoTheSameGridAndAFreshOne) {
    const QStringList texts = {"", "two\r\nlines", "x\ny", "a,b,c", "\"q\" 'q'", "tab\there",
                               QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xD0\x96 \xE2\x82\xAC"), QString(5000, u'w'),
                               "cw 1,2", "0,0,x", " lead "};
    QRandomGenerator random(160);
    const QString file = folder.file("cells.grid");
    const auto viaStream = [](void (TExStringGrid::*save)(TStream&), void (TExStringGrid::*load)(TStream&)) {
        return [=](TExStringGrid& from, TExStringGrid& to) {
            TMemoryStream stream;
            (from.*save)(stream);
            stream.SetPosition(0);
            (to.*load)(stream);
        };
    };
    const struct {
        const char* what;
        bool hiddenCells;
        std::function<void(TExStringGrid&, TExStringGrid&)> copy;
    } formats[] = {
        {"text file", false, [&](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
        {"text file with hidden cells", true,
         [&](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
        {"text stream", false, viaStream(&TExStringGrid::SaveToStream, &TExStringGrid::LoadFromStream)},
        {"cell stream", false, viaStream(&TExStringGrid::SaveToBinStream, &TExStringGrid::LoadFromBinStream)},
    };
    for (const auto& format : formats)
        for (const int hidden : {0, 2, 4})
            for (const bool same : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, column %2 hidden, into %3")
                                 .arg(format.what).arg(hidden).arg(same ? "the same grid" : "a fresh grid").toStdString());
                TTestStringGrid* source = makeGrid();
                source->Multilinecells = true;
                source->SaveHiddenCells = format.hiddenCells;
                for (int r = 0; r < source->RowCount(); ++r)
                    for (int c = 0; c < source->ColCount(); ++c) source->SetCells(c, r, texts[random.bounded(int(texts.size()))]);
                for (int c = 0; c < source->ColCount(); ++c) source->SetColWidths(c, 40 + 3 * c);
                source->HideColumn(hidden);
                QStringList shown;
                std::vector<int> widths;
                for (int c = 0; c < source->ColCount(); ++c) {
                    widths.push_back(source->ColWidths(c));
                    for (int r = 0; r < source->RowCount(); ++r) shown << source->Cells(source->RealColIndex(c), r);
                }
                const QStringList hiddenTexts = [&] {
                    QStringList t;
                    for (int r = 0; r < source->RowCount(); ++r) t << source->GetGridCell(hidden, r);
                    return t;
                }();
                TTestStringGrid* target = source;
                if (!same) {
                    target = makeGrid();
                    target->Multilinecells = true;
                    target->SaveHiddenCells = format.hiddenCells;
                }
                format.copy(*source, *target);
                format.copy(*target, *target);
                if (!same && format.hiddenCells) {
                    // The fresh grid shows every stored column of the source.
                    ASSERT_EQ(target->ColCount(), source->TotalColCount());
                    target->HideColumn(hidden);
                }
                ASSERT_EQ(target->ColCount(), int(widths.size()));
                ASSERT_EQ(target->RowCount(), source->RowCount());
                // Cell by cell, naming the cell: a long text would bury the message.
                const auto expectCell = [](const QString& got, const QString& expected, const char* what, int c, int r) {
                    EXPECT_TRUE(got == expected) << what << " " << c << "," << r << ": " << got.left(20).toStdString()
                                                 << " for " << expected.left(20).toStdString();
                };
                for (int c = 0; c < target->ColCount(); ++c) {
                    EXPECT_EQ(target->ColWidths(c), widths[size_t(c)]) << "width " << c;
                    for (int r = 0; r < target->RowCount(); ++r)
                        expectCell(target->Cells(target->RealColIndex(c), r), shown[c * target->RowCount() + r], "shown", c, r);
                }
                if (same || format.hiddenCells)
                    for (int r = 0; r < target->RowCount(); ++r)
                        expectCell(target->GetGridCell(hidden, r), hiddenTexts[r], "hidden", hidden, r);
            }
}

// Files as the earlier writer left them read back by the columns they name. Its count and
// indexes with SaveHiddenCells were stored ones, the hidden column counted (column 2 here); without
// it a grid with nothing hidden wrote indexes that are shown ones as well.
TEST_F(GridTextFile, FilesOfTheEarlierWriterReadBackByTheColumnsTheyName) {
    const QByteArray withHidden = "4,2\r\ncw 0,30\r\ncw 1,31\r\ncw 2,32\r\ncw 3,33\r\n0,0,a\r\n1,0,b\r\n2,0,hid\r\n3,1,d\r\n";
    const QByteArray plain = "3,2\r\ncw 0,30\r\ncw 1,31\r\ncw 2,32\r\n0,0,a\r\n1,0,b\r\n2,1,c\r\n";
    const struct {
        const char* what;
        QByteArray file;
        bool hiddenCells;
        int hide;  // stored column the loading grid hides first, -1: none
        const char* expected;
        int widths[4];  // of stored columns 0 to 3 after the load
    } cases[] = {
        {"hidden cells, into a fresh grid", withHidden, true, -1, "4x2 0,0=a|1,0=b|2,0=hid|3,1=d", {30, 31, 32, 33}},
        {"hidden cells, into a grid hiding that column", withHidden, true, 2, "3x2 0,0=a|1,0=b|2,0=hid|3,1=d", {30, 31, 32, 33}},
        {"hidden cells, read without them", withHidden, false, -1, "4x2 0,0=a|1,0=b|2,0=hid|3,1=d", {30, 31, 32, 33}},
        {"plain, into a fresh grid", plain, false, -1, "3x2 0,0=a|1,0=b|2,1=c", {30, 31, 32, -1}},
        {"plain, into a grid hiding a column of its own", plain, false, 1, "3x2 0,0=a|2,0=b|3,1=c|1,0=own", {30, 60, 31, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTestStringGrid* g = makeGrid();
        g->SaveHiddenCells = c.hiddenCells;
        if (c.hide >= 0) {
            g->SetCells(c.hide, 0, "own");
            g->SetColWidths(c.hide, 60);
            g->HideColumn(c.hide);
        }
        g->LoadFromFile(folder.write("old.grid", c.file));
        const QString got = cells(*g);
        EXPECT_EQ(got.section(u' ', 0, 0), QString(c.expected).section(u' ', 0, 0));
        QStringList gotCells = got.section(u' ', 1).split(u'|'), expectedCells = QString(c.expected).section(u' ', 1).split(u'|');
        gotCells.sort();
        expectedCells.sort();
        EXPECT_EQ(gotCells, expectedCells);
        for (int col = 0; col < 4; ++col)
            if (c.widths[col] >= 0) {
                EXPECT_EQ(g->AllColWidths(col), c.widths[col]) << "width " << col;
            }
    }
}

// With SaveHiddenCells a file holding fewer columns than the grid hides still loads: one column
// stays shown.
TEST_F(GridTextFile, AFileNarrowerThanTheHiddenColumnsLoads) {
    grid->SaveHiddenCells = true;
    grid->HideColumns(1, 2);
    grid->LoadFromFile(folder.write("narrow.grid", "1,2\r\ncw 0,44\r\n0,0,a\r\n0,1,b\r\n"));
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "a");
    EXPECT_EQ(grid->Cells(0, 1), "b");
    EXPECT_EQ(grid->ColWidths(0), 44);
}

}  // namespace
namespace {

class GridTextFooter : public FooterRowFixture {
protected:
    void SetUp() override {
        FooterRowFixture::SetUp();
        const QString file = folder.file("footer.grid");
        copies = {{"text file", [file](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
                  {"text stream", viaStream(&TExStringGrid::SaveToStream, &TExStringGrid::LoadFromStream)}};
    }
    std::vector<std::pair<const char*, GridCopy>> copies;
};

// The text file and the text stream read back into a grid showing the floating footer's row keep
// every data row above that row, which takes none of their places.
TEST_F(GridTextFooter, AGridShowingTheFloatingFooterComesBackWhole) {
    for (const auto& [what, copy] : copies) {
        SCOPED_TRACE(what);
        expectFooterGridsComeBackWhole(copy);
    }
}

TEST_F(GridTextFooter, AGridFillsTheSaveRangeAroundTheFloatingFootersRow) {
    for (const auto& [what, copy] : copies) {
        SCOPED_TRACE(what);
        expectCopiesFillTheSaveRangeAroundTheFooter(copy);
    }
}

}  // namespace
namespace {

class GridTextCopies : public FooterRowFixture {
protected:
    // A grid read back into itself through the text file and the text stream.
    std::vector<std::pair<const char*, GridCopy>> textCopies() {
        const QString file = folder.file("copy.grid");
        return {{"text file", [file](TExStringGrid& from, TExStringGrid& to) { from.SaveToFile(file, true); to.LoadFromFile(file); }},
                {"text stream", viaStream(&TExStringGrid::SaveToStream, &TExStringGrid::LoadFromStream)}};
    }
};

class GridTextTrickyCells : public GridTextCopies {
protected:
    // Each text in a cell of its own beside a hidden column and row, read back twice through the
    // text file and the text stream: each comes back as it was.
    void expectComeBackTwice(const QStringList& Texts) {
        for (const auto& [what, copy] : textCopies()) {
            SCOPED_TRACE(what);
            TTestStringGrid* g = makeGrid();
            g->Multilinecells = true;
            g->SetColCount(4);
            g->SetRowCount(int(Texts.size()) + 2);
            for (int i = 0; i < Texts.size(); ++i) g->SetCells(3, i + 2, Texts[i]);
            g->HideColumn(2);
            g->HideRow(1);
            const QString before = cells(*g);
            for (int round = 0; round < 2; ++round) {
                copy(*g, *g);
                EXPECT_EQ(cells(*g), before) << "round " << round;
            }
        }
    }
};

// Commas, a text like a width line, a tab or a line break alone.
TEST_F(GridTextTrickyCells, ComeBackAsTheyWereTwice) { expectComeBackTwice({"a\tb", "a\nb", "a\r\nb", "1,2,3", "cw 1,2", ",", ""}); }

// A tab beside a coded line break, or beside a backspace, which the coding would read as a CR.
TEST_F(GridTextTrickyCells, TabsBesideLineBreaksComeBackAsTheyWere) { expectComeBackTwice({"x\ty\r\nz", "a\tb\bc"}); }

}  // namespace
namespace {

class GridTextFileFooter : public ExchangeFixture {};

// A file of no rows is no data for a grid showing the floating footer's row either: its data rows
// stay, the footer's row with them.
TEST_F(GridTextFileFooter, AFileOfNoRowsLeavesTheGridAsItWas) {
    grid->SaveFixedCells = false;
    grid->SetFixedRows(0);
    for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(1, r, QString::number(r));
    grid->FloatingFooter().SetVisible(true);
    const QString before = cells();
    const QString name = folder.write("rowless.grid", "3,0\r\n1,1,x\r\n");
    EXPECT_EQ(messageOf([&] { grid->LoadFromFile(name); }), "File contains no data or corrupt file " + name);
    EXPECT_EQ(cells(), before);
}

}  // namespace
namespace {

class GridTextFooterHiddenRow : public GridTextCopies {};

// A row hidden right under the fixed row or right above the floating footer's row: every format of
// the grid's own reads the grid back into itself twice as it was, without and with the fixed cells.
TEST_F(GridTextFooterHiddenRow, AGridComesBackWholeTwice) {
    auto copies = textCopies();
    copies.emplace_back("cell stream", viaStream(&TExStringGrid::SaveToBinStream, &TExStringGrid::LoadFromBinStream));
    for (const auto& [what, copy] : copies)
        for (const bool saveFixed : {false, true})
            for (const int hiddenRow : {1, 5}) {
                SCOPED_TRACE(QStringLiteral("%1, fixed cells %2, row %3").arg(what).arg(saveFixed).arg(hiddenRow).toStdString());
                TTestStringGrid* g = makeGrid();
                g->SetRowCount(7);
                numberCells(*g);
                g->SaveFixedCells = saveFixed;
                g->HideColumn(2);
                g->HideRow(hiddenRow);
                g->FloatingFooter().SetVisible(true);
                g->FloatingFooter().SetColumnCalc(3, acSUM);
                const QString before = cells(*g);
                for (int round = 0; round < 2; ++round) {
                    copy(*g, *g);
                    EXPECT_EQ(cells(*g), before) << "round " << round;
                }
                g->UnHideRow(hiddenRow);
                EXPECT_EQ(g->Cells(1, hiddenRow), QStringLiteral("1:%1").arg(hiddenRow));
            }
}

}  // namespace
namespace {

// Random texts of line breaks, tabs, backspaces, quotes, commas, backslashes and letters, empty
// ones among them and in the last row: each comes back as it was, twice, through file and stream.
TEST_F(GridTextTrickyCells, RandomTextsComeBackTwice) {
    const QStringList pieces = {"\t", "\r", "\n", "\r\n", "\b", "\"", ",", "\\", "\\r", "a", "Zz", QString(QChar(1))};
    QRandomGenerator random(1930);
    QStringList texts;
    for (int i = 0; i < 60; ++i) {
        QString text;
        for (int n = int(random.bounded(6)); n > 0; --n) text += pieces[random.bounded(int(pieces.size()))];
        texts << text;
    }
    texts << "";
    expectComeBackTwice(texts);
}

// Lines as the coding always wrote them read as before, through file and stream: a backslash in
// them is plain text, a tab is a CR wherever a backspace says the text was coded.
TEST_F(GridTextTrickyCells, OlderLinesReadAsBefore) {
    const struct {
        QString line;
        QString cell;
    } cases[] = {
        {"1,1,cr\tonly", "cr\tonly"},
        {"1,1,x\ty\t\bz", "x\ry\r\nz"},
        {"1,1,a\tb\bc", "a\rb\nc"},
        {"1,1,a\\rb\\", "a\\rb\\"},
        {"\\1,1,a\\\\b\\q\\r\\", "a\\b\\q\r\\"},  // an escaped line: unknown escapes and a last backslash stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        TTestStringGrid* g = makeGrid();
        g->Multilinecells = true;
        const QString text = "3,3\r\n" + c.line + "\r\n";
        g->LoadFromFile(folder.write("old.grid", EncodeText(text, TTextEncoding::Utf16LE, true)));
        EXPECT_EQ(g->Cells(1, 1), c.cell) << "file";
        g->Clear();
        TMemoryStream stream;
        const QByteArray bytes = EncodeText(text, TTextEncoding::Utf16LE, false);
        stream.Write(bytes.constData(), bytes.size());
        stream.SetPosition(0);
        g->LoadFromStream(stream);
        EXPECT_EQ(g->Cells(1, 1), c.cell) << "stream";
    }
}

}  // namespace
