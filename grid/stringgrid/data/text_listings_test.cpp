/*
 * Tests for the aligned listing and for fixed-width writing and reading. Each test fills a small
 * grid and writes it to a file in the fixture's folder. It then checks the file's bytes exactly,
 * or reads the file back with LoadFromFixed and compares the grid's cells as text. Refusals are
 * checked by the message thrown and by the file or grid staying as it was.
 */
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/data/exchange_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/system/text_file.h"

namespace {

class TextListings : public ExchangeFixture {
protected:
    // Each test starts from 3 columns and 3 rows with no fixed cells, so the aligned listing skips
    // no row or column and widths come from the cells' texts alone.
    void SetUp() override {
        ExchangeFixture::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(3);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
    }
};

TEST_F(TextListings, AlignedListingPadsAlignsAndContinuesLines) {
    grid->SetCells(0, 0, "abc");
    grid->SetCells(0, 1, "x");
    grid->SetAlignments(0, 1, taRightJustify);
    grid->SetCells(1, 0, "mid");
    grid->SetCells(1, 1, "m");
    grid->SetAlignments(1, 1, taCenter);
    grid->SetCells(2, 1, "top\r\nlow");
    grid->Multilinecells = true;
    const QString name = folder.file("list.txt");
    grid->SaveToASCII(name);
    // Column widths are 3, 3 and 3, and each field gets one blank after it. Row 1 is "  x"
    // right-justified, then " m " centred, then "top". The continuation "low" is padded to start
    // 8, under its own column. The empty third row is 12 blanks.
    EXPECT_EQ(fileBytes(name), "abc mid     \r\n  x  m  top \r\n        low \r\n" + QByteArray(12, ' ') + "\r\n");
    const QByteArray once = fileBytes(name);
    // The file holds only ASCII, so an append asked for Unicode adds the same bytes again.
    grid->AppendToASCII(name, true);
    EXPECT_EQ(fileBytes(name), once + once);
}

// An append keeps the bytes already in the file and writes the new lines in the file's own
// encoding; where a new cell cannot be written in it, or the file cannot be read right, the file
// stays as it was.
TEST_F(TextListings, AnAppendKeepsTheFileAndItsEncoding) {
    grid->SetColCount(1);
    grid->SetRowCount(1);
    // The cell is non-ASCII, so each expected addition shows which encoding the append chose.
    grid->SetCells(0, 0, QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    const QByteArray utf8 = "\xD0\x9F\xD1\x80\xD0\xB8 \xE6\x97\xA5\r\n", added8 = "\xC3\xA9t\xC3\xA9 \r\n";
    expectAppends({
        {"UTF-8 without a mark", utf8, false, added8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, false, added8},
        {"UTF-8 whose last line has no end", utf8.chopped(2), true, "\r\n" + added8},
        {"Windows-1252", "Caf\xE9 \x80 \xC4\x96\r\n", true, "\xE9t\xE9 \r\n"},
        {"UTF-16 with its mark", EncodeText(QString::fromUtf8("\xE6\x97\xA5\r\n"), TTextEncoding::Utf16BE, true), false,
         EncodeText(QString::fromUtf8(added8), TTextEncoding::Utf16BE, false)},
        {"ASCII, Unicode asked for", "abc\r\n", true, added8},
        {"ASCII", "abc\r\n", false, "\xE9t\xE9 \r\n"},
        {"an empty file, Unicode asked for", "", true, EncodeText(QString::fromUtf8(added8), TTextEncoding::Utf16LE, true)},
    }, [&](const QString& Name, bool Unicode) { grid->AppendToASCII(Name, Unicode); });
    const QString missing = folder.file("new.txt");
    // A file that does not exist yet is written as Windows-1252 when Unicode is not asked for.
    grid->AppendToASCII(missing, false);
    EXPECT_EQ(fileBytes(missing), "\xE9t\xE9 \r\n");

    expectAppendRefusals(0, 0, [&](const QString& Name) { grid->AppendToASCII(Name, true); });
}

TEST_F(TextListings, FixedWidthWriterFillsMissingWidths) {
    grid->SetCells(0, 0, "ab");
    grid->SetCells(1, 0, "long text");
    grid->SetCells(0, 1, "abcd");
    TIntList positions(0, 0);
    positions.Add(3);
    const QString name = folder.file("fixed.txt");
    grid->SaveToFixed(name, positions);
    // The given width 3 stays, and the missing ones become longest text plus one. That is 9+1 for
    // "long text" and 0+1 for the empty column.
    EXPECT_EQ(positions.StrValue(), "3,10,1");
    // Row 0 is "ab " + "long text " + one blank, 14 characters. "abcd" is cut to the width of 3.
    EXPECT_EQ(fileBytes(name), "ab long text  \r\nabc" + QByteArray(11, ' ') + "\r\n" + QByteArray(14, ' ') + "\r\n");
    const QString bad = folder.write("file", "x") + "/fixed.txt";
    // A path below a regular file cannot be created, and the system's reason follows the message.
    EXPECT_EQ(messageOf([&] { grid->SaveToFixed(bad, positions); }), "Cannot Create file " + bad + ": Not a directory");
}

// A first field that begins with the code page bytes of a byte-order mark would read back as
// Unicode text: it is not written, and the old file stays. Such a byte alone is written.
TEST_F(TextListings, FixedWidthWriterRefusesTheBytesOfAByteOrderMark) {
    const struct {
        const char* what;
        QString cell;
        bool written;
    } cases[] = {
        {"the UTF-8 mark", QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBFName"), false},
        {"the UTF-16 LE mark", QString::fromUtf8("\xC3\xBF\xC3\xBE" "ab"), false},
        {"the UTF-16 BE mark", QString::fromUtf8("\xC3\xBE\xC3\xBF" "ab"), false},
        {"one byte of a mark", QString::fromUtf8("\xC3\xBF" "ab"), true},
    };
    for (const auto& c : cases) {
        grid->SetCells(0, 0, c.cell);
        TIntList positions(0, 0);
        // Each case starts from a file holding "old", so a refused write can be seen to leave it
        // alone.
        const QString name = folder.write("fixed.txt", "old\r\n");
        if (!c.written) {
            EXPECT_EQ(messageOf([&] { grid->SaveToFixed(name, positions); }),
                      "Cannot write file \"" + name + "\". Its text begins with the bytes of a byte-order mark, which would "
                      "make it read as Unicode text") << c.what;
            EXPECT_EQ(fileBytes(name), "old\r\n") << c.what;
            continue;
        }
        grid->SaveToFixed(name, positions);
        TIntList at(0, 0);
        at.Add(1);
        // One field from position 1, one width long, gives back the whole cell that was written.
        at.Add(positions.GetInteger(0) + 1);
        TTestStringGrid* back = makeGrid();
        back->LoadFromFixed(name, at, true, -1);
        EXPECT_EQ(back->Cells(back->SaveStartCol(), back->SaveStartRow()), c.cell) << c.what;
    }
}

TEST_F(TextListings, FixedWidthReaderCutsAtSortedPositions) {
    const QString name = folder.write("in.txt", "ab  cd  \r\nefghijkl\r\nmn\r\n");
    TIntList positions(0, 0);
    positions.Add(9);
    positions.Add(1);
    positions.Add(5);
    // The positions are sorted in place to 1,5,9, giving two 4-character fields per line. The row
    // count stays at max(3, 0+3) = 3.
    grid->LoadFromFixed(name, positions, true, -1);
    EXPECT_EQ(positions.StrValue(), "1,5,9");
    EXPECT_EQ(cells(), "2x3 0,0=ab|1,0=cd|0,1=efgh|1,1=ijkl|0,2=mn");
    grid->ClearAll();
    // MaxRows 1 reads only the first line, and without trimming the blanks stay in the fields.
    grid->LoadFromFixed(name, positions, false, 1);
    EXPECT_EQ(cells(), "2x3 0,0=ab  |1,0=cd  ");
    const QString before = cells();
    const QString missing = folder.file("none.txt");
    EXPECT_EQ(messageOf([&] { grid->LoadFromFixed(missing, positions, true, -1); }), "File " + missing + " not found");
    // A missing file throws before any cell is touched.
    EXPECT_EQ(cells(), before);
}

// Each field goes to the shown column it stands for, a hidden column keeping its text, and the
// floating footer's row stays below the lines read however many they are.
TEST_F(TextListings, FixedWidthReaderKeepsHiddenColumnsAndTheFooterRow) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetCells(0, 2, "F");
    grid->FloatingFooter().SetVisible(true);
    grid->HideColumn(1);
    const QString name = folder.write("in.txt", "a1b1\r\na2b2\r\na3b3\r\n");
    TIntList positions(0, 0);
    for (int at : {1, 3, 5}) positions.Add(at);
    // Three lines plus the footer row make 4 rows: max(3, 0+3+1). Fields go to shown columns 0 and
    // 2, so hidden column 1 keeps its texts.
    grid->LoadFromFixed(name, positions, true, -1);
    EXPECT_EQ(cells(), "2x4 0,0=a1|1,0=1:0|2,0=b1|0,1=a2|1,1=1:1|2,1=b2|0,2=a3|2,2=b3|0,3=F");
    EXPECT_EQ(grid->FixedFooters(), 1);
}

// Saved with its fixed column and read back with the starts of the widths written, the grid keeps
// its columns, round after round.
TEST_F(TextListings, FixedWidthRoundTripWithAFixedColumnKeepsTheColumns) {
    grid->SetFixedCols(1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    const QString before = cells();
    const QString name = folder.file("fixed.txt");
    for (int round = 0; round < 2; ++round) {
        TIntList widths(0, 0);
        grid->SaveToFixed(name, widths);
        TIntList starts(0, 0);
        starts.Add(1);
        // Each start is the previous start plus the width written there, so each field read spans
        // exactly one written field, fixed column included.
        for (int k = 0; k < widths.Count(); ++k) starts.Add(starts.GetInteger(k) + widths.GetInteger(k));
        grid->LoadFromFixed(name, starts, true, -1);
        EXPECT_EQ(cells(), before) << "round " << round;
    }
}

}  // namespace
