/*
 * Tests the text file functions above, most of them as tables of byte cases traced against
 * DecodeText, DecodeTextChecked, EncodeText, the surrogate helpers, SplitTextLines and
 * ReadTextFileLines. The last two tests run the shared TextByteCases through ReadTextFileLines and
 * the INI readers and check that they take the same text or refuse at the same byte. The helpers
 * bytes and encodingName build byte strings from numbers and turn encodings into names for failure
 * messages.
 */
#include "platform/system/text_file.h"

#include "platform/core/exception.h"
#include "platform/system/ini_files.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/text_byte_cases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each int becomes one byte, so cases can hold 0x00 and 0xFF without escapes. A QByteArray built
// from a plain char literal stops at its first zero, which is why the other cases with zeros pass
// a length.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

// Compared with EXPECT_STREQ, so a mismatch prints the names rather than enum values.
const char* encodingName(TTextEncoding e) {
    switch (e) {
    case TTextEncoding::Utf8: return "UTF-8";
    case TTextEncoding::Utf16LE: return "UTF-16 LE";
    case TTextEncoding::Utf16BE: return "UTF-16 BE";
    case TTextEncoding::Utf32LE: return "UTF-32 LE";
    case TTextEncoding::Utf32BE: return "UTF-32 BE";
    case TTextEncoding::Windows1252: return "Windows-1252";
    case TTextEncoding::Latin1: return "Latin-1";
    }
    return "?";
}

// "UTF-32 LE": FF FE 00 00 would also match the UTF-16 LE mark. "cut UTF-8": 'a',0xC3 is invalid
// and falls back to Windows-1252, so 0xC3 becomes U+00C3. "UTF-8 surrogate": ED A0 80 is refused
// as UTF-8, and 0x80 becomes U+20AC through the table.
TEST(DecodeText, ByteOrderMarkOrValidUtf8ElseWindows1252) {
    struct Case {
        const char* what;
        QByteArray in;
        TTextEncoding encoding;
        QString text;
    } cases[] = {
        {"ASCII", "STR1 = a", TTextEncoding::Utf8, "STR1 = a"},
        {"empty", "", TTextEncoding::Utf8, ""},
        {"UTF-8 mark dropped", bytes({0xEF, 0xBB, 0xBF, 'a', 0xC2, 0xB6}), TTextEncoding::Utf8, u"a\u00B6"_s},
        {"UTF-8 without mark", bytes({0xC2, 0xB6, 'x', 0xE2, 0x82, 0xAC}), TTextEncoding::Utf8, u"\u00B6x\u20AC"_s},
        {"UTF-16 LE", bytes({0xFF, 0xFE, 'a', 0, 0xB6, 0, 0xAC, 0x20}), TTextEncoding::Utf16LE, u"a\u00B6\u20AC"_s},
        {"UTF-16 BE", bytes({0xFE, 0xFF, 0, 'a', 0, 0xB6}), TTextEncoding::Utf16BE, u"a\u00B6"_s},
        {"UTF-32 LE, whose mark begins as UTF-16 LE's", bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, 0xAC, 0x20, 0, 0}),
         TTextEncoding::Utf32LE, u"a\u20AC"_s},
        {"UTF-32 BE", bytes({0, 0, 0xFE, 0xFF, 0, 1, 0xF6, 0}), TTextEncoding::Utf32BE, u"\U0001F600"_s},
        {"UTF-16 LE surrogate pair", bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), TTextEncoding::Utf16LE,
         u"\U0001F600"_s},
        {"lone pilcrow byte", bytes({0xB6, 'a', 0xB6}), TTextEncoding::Windows1252, u"\u00B6a\u00B6"_s},
        {"euro and quotes of 1252", bytes({0x80, 0x93, 'x', 0x94, 0xE4}), TTextEncoding::Windows1252,
         u"\u20AC\u201Cx\u201D\u00E4"_s},
        {"undefined 1252 bytes keep their code", bytes({0x81, 0x9D}), TTextEncoding::Windows1252, u"\u0081\u009D"_s},
        {"cut UTF-8 sequence", bytes({'a', 0xC3}), TTextEncoding::Windows1252, u"a\u00C3"_s},
        {"UTF-8 surrogate is not valid", bytes({0xED, 0xA0, 0x80}), TTextEncoding::Windows1252, u"\u00ED\u00A0\u20AC"_s},
        {"overlong UTF-8 is not valid", bytes({0xC0, 0xAF}), TTextEncoding::Windows1252, u"\u00C0\u00AF"_s},
    };
    for (const Case& c : cases) {
        TTextEncoding found{};
        EXPECT_EQ(DecodeText(c.in, &found), c.text) << c.what;
        EXPECT_STREQ(encodingName(found), encodingName(c.encoding)) << c.what;
    }
}

// Every Unicode form is written with its mark, so DecodeText finds the same form again and gets
// the same text back.
TEST(EncodeText, EachEncodingReadsBackAndAnsiMarksWhatItCannotHold) {
    const QString text = u"a\u00B6\u20AC\u201C"_s;
    for (TTextEncoding e : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE, TTextEncoding::Utf32LE,
                            TTextEncoding::Utf32BE})
        EXPECT_EQ(DecodeText(EncodeText(text, e, true)), text) << encodingName(e);
    EXPECT_EQ(EncodeText(u"a\u00B6"_s, TTextEncoding::Utf8, true), bytes({0xEF, 0xBB, 0xBF, 'a', 0xC2, 0xB6}));
    EXPECT_EQ(EncodeText(u"a"_s, TTextEncoding::Utf16LE, true), bytes({0xFF, 0xFE, 'a', 0}));
    // Without the mark, 'a',0 would read back as the UTF-8 text "a" plus U+0000, so only the bytes
    // are checked.
    EXPECT_EQ(EncodeText(u"a"_s, TTextEncoding::Utf16LE, false), bytes({'a', 0}));
    // U+20AC becomes 0x80, U+00E4 stays 0xE4, and U+0416, which has no byte, becomes '?'.
    EXPECT_EQ(EncodeText(u"\u20ACx\u00E4\u0416"_s, TTextEncoding::Windows1252, false), bytes({0x80, 'x', 0xE4, '?'}));
}

// A surrogate without its partner is no character: no encoding holds it, and once replaced
// every Unicode form writes what its reader takes.
TEST(EncodeText, ALoneSurrogateIsNoCharacter) {
    // Four units: 'a', a high surrogate, a low surrogate, 'b'. left(2) ends on the lone high unit
    // at 1, and mid(2) starts with the lone low unit at 0.
    const QString pair = u"a\U0001F600b"_s;
    for (TTextEncoding e : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf32BE}) {
        EXPECT_EQ(UnencodableAt(pair, e), -1) << encodingName(e);
        EXPECT_EQ(UnencodableAt(pair.left(2), e), 1) << encodingName(e);
        EXPECT_EQ(UnencodableAt(pair.mid(2), e), 0) << encodingName(e);
    }
    // The third text is 'a', low, 'b', high, 'x': both halves are lone, each in the wrong place.
    for (QString text : {pair.left(2), pair.mid(2), QString(pair).remove(1, 1) + pair.mid(1, 1) + u"x"_s}) {
        ReplaceLoneSurrogates(text);
        for (TTextEncoding e : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE, TTextEncoding::Utf32LE}) {
            QString read, reason;
            EXPECT_TRUE(DecodeTextChecked(EncodeText(text, e, true), read, nullptr, reason)) << encodingName(e) << reason.toStdString();
            EXPECT_EQ(read, text) << encodingName(e);
        }
    }
    // A whole pair is left as it is.
    QString kept = pair;
    ReplaceLoneSurrogates(kept);
    EXPECT_EQ(kept, pair);
}

// What DecodeText would guess at is refused, naming the first byte at fault; the rest reads as
// DecodeText reads it.
TEST(DecodeTextChecked, RefusesWhatCannotBeReadRight) {
    // reason is compared exactly, so the wording, the line, the column and the file offset are all
    // part of each case.
    struct Case {
        const char* what;
        QByteArray in;
        QString reason;  // empty: read, as DecodeText reads it
    } cases[] = {
        {"UTF-8 with one stray byte", QByteArray("a\r\n\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xE4 x"),
         "The text is not valid UTF-8: byte 0xE4 at line 2, column 23 (byte 43 of the file)"},
        {"a stray byte before the UTF-8 sequences", QByteArray("\xE4\nx\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80"),
         "The text is not valid UTF-8: byte 0xE4 at line 1, column 1 (byte 0 of the file)"},
        // Windows-1252 forms a UTF-8 pair where a capital accented letter stands before a symbol
        // ("\xC9\x85" is "É…"), amid bytes that form none: it is read as Windows-1252.
        {"Windows-1252 with a chance UTF-8 pair", QByteArray("\xC9T\xC9\x85 caf\xE9"), ""},
        {"Windows-1252 with a chance pair and one stray byte", QByteArray("\xC4\x96 M\xFCller"), ""},
        {"Windows-1252 with a capital before a no-break space and a stray byte", QByteArray("\xC2\xA0" "caf\xE9"), ""},
        // A sequence of three bytes forms by chance only where a small accented letter stands
        // before two symbols ("é" NBSP "»"); UTF-8 writes dashes, the euro sign and CJK so.
        {"Windows-1252 with a chance sequence of three bytes", QByteArray("r\xE9gl\xE9\xA0\xBB"), ""},
        {"UTF-8 with a dash, a euro sign and a damaged byte", QByteArray("caf\xC3\xA9 \xE2\x80\x93 5 \xE2\x82\xAC \xE4"),
         "The text is not valid UTF-8: byte 0xE4 at line 1, column 12 (byte 16 of the file)"},
        {"UTF-8 with two CJK letters and a damaged byte", QByteArray("\xE6\x97\xA5\xE6\x9C\xAC \xE4"),
         "The text is not valid UTF-8: byte 0xE4 at line 1, column 4 (byte 7 of the file)"},
        // Few UTF-8 pairs and a damaged byte cannot be told from Windows-1252.
        {"UTF-8 with two accented letters and a damaged byte", QByteArray("M\xC3\xBCller caf\xC3\xA9 \xE4"), ""},
        {"a zero character alone on the first line: no wide text is of odd length", QByteArray("\0\r\n", 3), ""},
        {"marked UTF-8 with a stray byte", QByteArray("\xEF\xBB\xBF" "ab\x80"),
         "The text is not valid UTF-8: byte 0x80 at line 1, column 3 (byte 5 of the file)"},
        {"UTF-16 without its mark", bytes({'a', 0, ',', 0, 'b', 0}),
         "The text begins with a zero byte at byte 1, as a UTF-16 or UTF-32 text without its byte-order mark does"},
        {"a lone UTF-16 surrogate", bytes({0xFF, 0xFE, 'a', 0, '\n', 0, 'b', 0, 0x3D, 0xD8, 'c', 0}),
         "The text is not valid UTF-16 LE: unit 0xD83D at line 2, column 2 (byte 8 of the file)"},
        {"an odd byte at the end of UTF-16", bytes({0xFE, 0xFF, 0, 'a', 0}),
         "The text is not valid UTF-16 BE: the text ends inside a character at line 1, column 2 (byte 4 of the file)"},
        {"a UTF-32 unit beyond Unicode", bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, 0, 0, 0x11, 0}),
         "The text is not valid UTF-32 LE: unit 0x00110000 at line 1, column 2 (byte 8 of the file)"},
        {"UTF-32 BE without its mark", bytes({0, 0, 0, 'a'}),
         "The text begins with a zero byte at byte 0, as a UTF-16 or UTF-32 text without its byte-order mark does"},
        {"a zero byte further on is a character", QByteArray("x,a\0b", 5), ""},
        {"single bytes only: ANSI", bytes({'a', 0xE4, 0xB6}), ""},
        {"valid UTF-8", QByteArray("M\xC3\xBCller"), ""},
        {"UTF-16 with its mark", bytes({0xFF, 0xFE, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}), ""},
    };
    for (const Case& c : cases) {
        QString text = "unchanged", reason;
        TTextEncoding found{};
        // text starts as "unchanged" to show that a refusal writes nothing to the caller's string.
        const bool read = DecodeTextChecked(c.in, text, &found, reason);
        EXPECT_EQ(read, c.reason.isEmpty()) << c.what;
        if (read) EXPECT_EQ(text, DecodeText(c.in)) << c.what;
        else EXPECT_EQ(text, "unchanged") << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
}

// The mark goes, and a U+FEFF that follows it is a character of the text.
TEST(DecodeText, ACharacterU_FEFFAfterTheMarkStays) {
    // EncodeText writes the mark and then the U+FEFF of the text, so the decoder must drop only
    // the first one.
    const QString text = u"\uFEFFA"_s;
    for (TTextEncoding e : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE, TTextEncoding::Utf32LE,
                            TTextEncoding::Utf32BE}) {
        const QByteArray in = EncodeText(text, e, true);
        EXPECT_EQ(DecodeText(in), text) << encodingName(e);
        QString checked, reason;
        EXPECT_TRUE(DecodeTextChecked(in, checked, nullptr, reason)) << encodingName(e);
        EXPECT_EQ(checked, text) << encodingName(e);
    }
}

// Bytes of a code page that are valid UTF-8 as a whole cannot be told from UTF-8, and are read
// as UTF-8: "CAFÉ™" in Windows-1252 is "CAF" and U+0259.
TEST(DecodeTextChecked, ACodePageTextThatIsWhollyValidUtf8IsReadAsUtf8) {
    // U+00C9 is 0xC9 and U+2122 is 0x99 (table index 0x19), and C9 99 is a valid UTF-8 pair: (0x09
    // << 6) | 0x19 is 0x259.
    const QByteArray in = EncodeText(u"CAF\u00C9\u2122"_s, TTextEncoding::Windows1252, false);
    QString text, reason;
    TTextEncoding found{};
    ASSERT_TRUE(DecodeTextChecked(in, text, &found, reason));
    EXPECT_EQ(text, u"CAF\u0259"_s);
    EXPECT_STREQ(encodingName(found), "UTF-8");
}

// "a\n\r\nb": the LF ends "a" and the CR LF ends an empty line. "\n" gives one empty line.
TEST(SplitTextLines, CrLfAndCrLfEachEndALine) {
    struct Case {
        QString in;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\nb\n\n", {"a", "", "b", ""}},
        {" x \t\r\n", {" x \t"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.in), c.lines) << c.in.toStdString();
}

TEST(ReadTextFileLines, ReadsAFileOrSaysWhyNot) {
    TempFolder folder;
    // The UTF-16 LE bytes hold 'a', CR LF and U+00B6, so two lines with the CR LF removed.
    const QString utf16 = folder.write("u.txt", bytes({0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0xB6, 0}));
    TTextFileLines read = ReadTextFileLines(utf16);
    ASSERT_TRUE(read.Ok);
    EXPECT_EQ(read.Lines, QStringList({"a", u"\u00B6"_s}));
    EXPECT_EQ(read.Encoding, TTextEncoding::Utf16LE);

    // An empty file is read and has no lines, not a failure.
    const QString empty = folder.write("empty.txt", {});
    read = ReadTextFileLines(empty);
    EXPECT_TRUE(read.Ok);
    EXPECT_TRUE(read.Lines.isEmpty());

    // A missing file and a folder both fail to read, with a reason in Error and no lines.
    for (const QString& bad : {folder.file("missing.txt"), folder.path()}) {
        read = ReadTextFileLines(bad);
        EXPECT_FALSE(read.Ok) << bad.toStdString();
        EXPECT_FALSE(read.Error.isEmpty()) << bad.toStdString();
        EXPECT_TRUE(read.Lines.isEmpty());
    }
}

}  // namespace

// The program's readers of plain text files, INI files included, decide on the byte cases as
// every text reader does: the text, or a refusal naming the byte, with nothing of the file used.
TEST(TextReaders, TextFilesAndIniFilesReadTheSameTextOrRefuseTheSameByte) {
    TempFolder folder;
    for (const TTextByteCase& c : TextByteCases()) {
        // The case's bytes go in the second line, which is why Lines.value(1) is compared below;
        // value gives an empty string when no such line exists.
        const QByteArray lines = c.Write(u"x\r\n%1"_s);
        const TTextFileLines read = ReadTextFileLines(folder.write("t.txt", lines));
        const QByteArray ini = c.Write(u"[S]\r\nK=%1\r\n"_s);
        const QString iniFile = folder.write("t.ini", ini);
        if (c.Read()) {
            EXPECT_TRUE(read.Ok) << c.What;
            EXPECT_EQ(read.Lines.value(1), c.Text) << c.What;
            EXPECT_EQ(TMemIniFile(iniFile).ReadString("S", "K", "none"), c.Text) << c.What;
            continue;
        }
        EXPECT_TRUE(!read.Ok && read.Refused && read.Lines.isEmpty()) << c.What;
        EXPECT_TRUE(read.Error.startsWith(TextRefusal(TextFileSource(folder.file("t.txt")), QString()))) << c.What;
        for (const QString& part : TextByteFault(c, lines)) EXPECT_TRUE(read.Error.contains(part)) << c.What;
        QString message;
        // If the constructor does not throw, message stays empty and the startsWith check below
        // fails the case.
        try {
            TMemIniFile refused(iniFile);
        } catch (const Exception& e) {
            message = e.Message;
        }
        EXPECT_TRUE(message.startsWith(TextRefusal(TextFileSource(iniFile), QString()))) << c.What;
        for (const QString& part : TextByteFault(c, ini)) EXPECT_TRUE(message.contains(part)) << c.What;
    }
}

// An INI file that cannot be read right is neither read nor written over: a setting stored
// through it leaves the file as it was.
TEST(TextReaders, AnIniFileThatCannotBeReadRightIsNotWrittenOver) {
    TempFolder folder;
    // The three UTF-8 bytes of U+E000 are replaced by the single byte 0xE9, which leaves one
    // damaged byte amid dashes and a euro sign, which the test expects to be refused rather than
    // read as Windows-1252.
    const QByteArray damaged = QString(u"[S]\r\nK=Привет мир – Grüße – 5 € caf\uE000\r\n"_s).toUtf8().replace("\xEE\x80\x80", "\xE9");
    const QString file = folder.write("d.ini", damaged);
    EXPECT_THROW(TIniFile(file).WriteString("S", "Other", "1"), Exception);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must match the damaged bytes exactly, so the failed write left nothing behind.
    EXPECT_EQ(f.readAll(), damaged);
}
