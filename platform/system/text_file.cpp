/*
 * Reads and writes whole text files in the Unicode forms and in Windows-1252. decode picks the
 * form: a byte-order mark from Marks wins, otherwise the bytes are tried as UTF-8 and fall back to
 * decodeCp1252, which accepts any byte. With Strict, decode also checks through CheckUnicode,
 * WideTextStart and DamagedUtf8, and builds a refusal. DecodeText and DecodeTextChecked differ
 * only in Strict and in leaving their outputs alone on refusal. EncodeText goes the other way
 * through the same Cp1252High table, and ReadTextFileLines chains ReadRegularFile,
 * DecodeTextChecked and SplitTextLines.
 */
#include "platform/system/text_file.h"

#include "platform/core/regular_file.h"
#include "platform/system/unicode_validation.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined keep their C1 code points, as
// the system's conversion maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives one character per byte, so the text is as long as the input and no input fails. Bytes
// below 0x80 and from 0xA0 keep their value (0xE4 is U+00E4), and 0x80..0x9F go through the table
// (0x80 is U+20AC).
QString decodeCp1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Without the cast a signed char would turn 0xE4 negative and fail both range tests.
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// failed is optional; when given it takes hasError, which the decoder sets on a sequence its form
// has no character for.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* failed = nullptr) {
    // The mark, when the file has one, is gone already: a U+FEFF that follows it is text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (failed) *failed = decoder.hasError();
    return text;
}

// A input shorter than the mark never matches, so a lone 0xFF byte is no mark.
bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < static_cast<qsizetype>(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char m : mark)
        if (static_cast<unsigned char>(bytes[i++]) != m) return false;
    return true;
}

}  // namespace

namespace {

// One row per mark: the bytes to match, the encoding reported, the form CheckUnicode checks and
// the converter that decodes the rest.
struct TMark {
    std::initializer_list<unsigned char> bytes;
    TTextEncoding encoding;
    TUnicodeForm form;
    QStringConverter::Encoding converter;
};

// UTF-32 LE before UTF-16 LE: its mark begins with the other's.
const TMark Marks[] = {
    {{0xEF, 0xBB, 0xBF}, TTextEncoding::Utf8, TUnicodeForm::Utf8, QStringConverter::Utf8},
    {{0xFF, 0xFE, 0x00, 0x00}, TTextEncoding::Utf32LE, TUnicodeForm::Utf32LE, QStringConverter::Utf32LE},
    {{0x00, 0x00, 0xFE, 0xFF}, TTextEncoding::Utf32BE, TUnicodeForm::Utf32BE, QStringConverter::Utf32BE},
    {{0xFF, 0xFE}, TTextEncoding::Utf16LE, TUnicodeForm::Utf16LE, QStringConverter::Utf16LE},
    {{0xFE, 0xFF}, TTextEncoding::Utf16BE, TUnicodeForm::Utf16BE, QStringConverter::Utf16BE},
};

}  // namespace

// The first character has zero bytes beside it, as in UTF-16 or UTF-32 of ASCII, and the
// length fits that form: an odd number of bytes is neither.
qsizetype WideTextStart(QByteArrayView bytes, qsizetype size) {
    // Only the first four bytes are looked at, fewer when the head or the whole text is shorter;
    // size may exceed bytes.size() when a writer passes only a head.
    const qsizetype n = std::min<qsizetype>({bytes.size(), size, 4});
    qsizetype zeros = 0, first = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (bytes[i] == '\0') {
            ++zeros;
            if (first < 0) first = i;
        }
    // Exactly one of the first two bytes is zero and the length is even: 'a',0,',',0,'b',0 gives
    // first = 1. "\0\r\n" has length 3, so it is no wide text.
    const bool utf16 = n >= 2 && size % 2 == 0 && (bytes[0] == '\0') != (bytes[1] == '\0');
    // Three zeros among four bytes and a length that is a multiple of four: 0,0,0,'a' gives first
    // = 0.
    const bool utf32 = zeros >= 3 && size % 4 == 0;
    return utf16 || utf32 ? first : -1;
}

namespace {

// Decodes as DecodeText does; with Strict, false and the reason for what cannot be read right.
bool decode(const QByteArray& bytes, QString& text, TTextEncoding& found, bool Strict, QString* reason) {
    // badAt counts from the body, so offset adds the mark's length back: marked UTF-8 "ab\x80"
    // fails at body byte 2, reported as byte 5. It returns false so callers can return its result.
    auto refuse = [&](QByteArrayView body, TUnicodeForm form, qsizetype badAt, qsizetype offset) {
        if (reason)
            *reason = UnicodeRefusal(body, form, badAt, UnicodeFormName(form)) +
                      QStringLiteral(" (byte %1 of the file)").arg(badAt + offset);
        return false;
    };
    // The first row that matches wins, which is why the order of Marks matters.
    for (const TMark& mark : Marks) {
        if (!startsWith(bytes, mark.bytes)) continue;
        const auto size = static_cast<qsizetype>(mark.bytes.size());
        const QByteArrayView body = QByteArrayView(bytes).sliced(size);
        // found is set before the check, but DecodeTextChecked keeps it in a local and copies it
        // out only on success.
        found = mark.encoding;
        bool failed = false;
        text = decodeWith(mark.converter, body, &failed);
        // The decoder passes a wide text cut inside a character without a word.
        if (Strict && (failed || mark.form != TUnicodeForm::Utf8)) {
            const qsizetype badAt = CheckUnicode(body, mark.form).BadAt;
            // A negative BadAt means CheckUnicode found the body valid, so the decoded text
            // stands.
            if (badAt >= 0) return refuse(body, mark.form, badAt, size);
        }
        return true;
    }
    // Without a mark, UTF-8 is tried first; found changes only if the bytes turn out invalid.
    found = TTextEncoding::Utf8;
    bool invalid = false;
    text = decodeWith(QStringConverter::Utf8, bytes, &invalid);
    if (Strict) {
        // A first character with zero bytes beside it is a wide text without its mark; a zero
        // byte further on is a character of an 8-bit text.
        const qsizetype zero = WideTextStart(bytes, bytes.size());
        if (zero >= 0) {
            if (reason)
                *reason = QStringLiteral("The text begins with a zero byte at byte %1, as a UTF-16 or UTF-32 text "
                                         "without its byte-order mark does")
                              .arg(zero);
            return false;
        }
    }
    if (!invalid) return true;
    // A code page text that happens to be valid UTF-8 as a whole ("CAFÉ™" in Windows-1252) was
    // read as UTF-8 above: nothing tells the two apart.
    if (Strict && DamagedUtf8(bytes)) return refuse(bytes, TUnicodeForm::Utf8, CheckUnicode(bytes, TUnicodeForm::Utf8).BadAt, 0);
    // This fallback cannot fail, so plain decoding always returns true.
    found = TTextEncoding::Windows1252;
    text = decodeCp1252(bytes);
    return true;
}

}  // namespace

bool HasByteOrderMark(const QByteArray& bytes) {
    return std::any_of(std::begin(Marks), std::end(Marks), [&](const TMark& mark) { return startsWith(bytes, mark.bytes); });
}

// decode's result is ignored: without Strict each path returns true.
QString DecodeText(const QByteArray& bytes, TTextEncoding* encoding) {
    QString text;
    TTextEncoding found = TTextEncoding::Utf8;
    decode(bytes, text, found, false, nullptr);
    if (encoding) *encoding = found;
    return text;
}

// decoded is local, so on refusal text and encoding keep what the caller had.
bool DecodeTextChecked(const QByteArray& bytes, QString& text, TTextEncoding* encoding, QString& reason) {
    TTextEncoding found = TTextEncoding::Utf8;
    QString decoded;
    if (!decode(bytes, decoded, found, true, &reason)) return false;
    text = std::move(decoded);
    if (encoding) *encoding = found;
    return true;
}

namespace {

// Returns 0 both for U+0000 and for a character with no byte, so callers test u themselves. U+0081
// is found in the table at index 1 and goes back to byte 0x81.
char cp1252Byte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    for (int k = 0; k < 32; ++k)
        if (Cp1252High[k] == u) return char(0x80 + k);
    return 0;
}

// A surrogate without its partner: the high one not followed by a low one, or a low one not
// after a high one.
bool loneSurrogateAt(const QString& text, qsizetype i) {
    // Only the neighbours are looked at: a high unit followed by a low one, or a low unit after a
    // high one, is half of a pair.
    const QChar c = text[i];
    if (c.isHighSurrogate()) return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

}  // namespace

// Works in place, left to right: in high, high, low the first high is followed by a high and is
// replaced, the second still pairs with the low one and stays.
void ReplaceLoneSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (loneSurrogateAt(text, i)) text[i] = QChar::ReplacementCharacter;
}

qsizetype UnencodableAt(const QString& text, TTextEncoding encoding) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (loneSurrogateAt(text, i)) return i;
        if (encoding == TTextEncoding::Latin1 && u > 0xFF) return i;
        if (encoding == TTextEncoding::Windows1252 && u != 0 && cp1252Byte(u) == 0) return i;
    }
    return -1;
}

QString TextEncodingName(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TTextEncoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case TTextEncoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    case TTextEncoding::Utf32LE: return QStringLiteral("UTF-32 LE");
    case TTextEncoding::Utf32BE: return QStringLiteral("UTF-32 BE");
    case TTextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    case TTextEncoding::Latin1: return QStringLiteral("Latin-1");
    }
    return QString();
}

// EncodeText copies UTF-16 units as they are, a lone surrogate included, which is why callers run
// ReplaceLoneSurrogates or UnencodableAt first.
QByteArray EncodeText(const QString& text, TTextEncoding encoding, bool ByteOrderMark) {
    QByteArray bytes;
    switch (encoding) {
    case TTextEncoding::Utf8:
        if (!ByteOrderMark) return text.toUtf8();
        return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
    case TTextEncoding::Utf32LE:
    case TTextEncoding::Utf32BE: {
        QStringEncoder encoder(encoding == TTextEncoding::Utf32LE ? QStringConverter::Utf32LE : QStringConverter::Utf32BE,
                               ByteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return encoder.encode(text);
    }
    case TTextEncoding::Latin1: return text.toLatin1();
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
        const bool little = encoding == TTextEncoding::Utf16LE;
        // Two bytes per unit, plus two for a mark.
        bytes.reserve(text.size() * 2 + 2);
        // Low byte first for LE: U+20AC becomes AC 20, and AC 20 in BE becomes 20 AC.
        auto put = [&](char16_t u) {
            bytes.append(char(little ? u & 0xFF : u >> 8));
            bytes.append(char(little ? u >> 8 : u & 0xFF));
        };
        if (ByteOrderMark) put(0xFEFF);
        // A pair arrives as two units in order, which is how UTF-16 stores it.
        for (QChar c : text) put(c.unicode());
        return bytes;
    }
    case TTextEncoding::Windows1252:
        bytes.resize(text.size());
        char* out = bytes.data();
        const QChar* in = text.constData();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = in[i].unicode();
            const char b = cp1252Byte(u);
            // A nonzero b is the byte, U+0000 writes 0, and anything else becomes '?': U+0416 is
            // written as '?'.
            out[i] = b || !u ? b : '?';
        }
        return bytes;
    }
    return bytes;
}

// "a\r\rb" gives "a", "", "b": each CR ends a line unless an LF follows it.
QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        // A CR LF is consumed as one line end, so it yields no empty line in between.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text after the last line end is the last line; a text that ends with a line end adds
    // nothing.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

// Ok is set only after decoding succeeds; Refused tells a refused text apart from a read error,
// whose Error comes from ReadRegularFile.
TTextFileLines ReadTextFileLines(const QString& fileName) {
    TTextFileLines result;
    QByteArray bytes;
    if (!ReadRegularFile(fileName, bytes, result.Error)) return result;
    QString text, reason;
    if (!DecodeTextChecked(bytes, text, &result.Encoding, reason)) {
        result.Refused = true;
        result.Error = TextRefusal(TextFileSource(fileName), reason);
        return result;
    }
    result.Ok = true;
    result.Lines = SplitTextLines(text);
    return result;
}

QString TextRefusal(const QString& Source, const QString& Reason) {
    return QStringLiteral("Cannot read %1. %2").arg(Source, Reason);
}

QString TextFileSource(const QString& FileName) { return QStringLiteral("file \"%1\"").arg(FileName); }

// The prefix ends with the closing quote and ". ", so the refusal of file "ab" does not match the
// file name "a".
bool IsTextFileRefusal(const QString& Message, const QString& FileName) {
    return Message.startsWith(TextRefusal(TextFileSource(FileName), QString()));
}
