// How the bytes of an XML file become the UTF-8 text the parser reads.
#include "platform/xml/xml_encoding.h"

#include "platform/system/text_converter.h"
#include "platform/system/unicode_validation.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes 0x80..0x9F of Windows-1252; the rest of the upper half is ISO-8859-1.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t singleByteChar(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? cp1252High[b - 0x80] : char16_t(b); }

// The top bit of each byte of a word read from a text.
constexpr uint64_t highBits = 0x8080808080808080ull;

// Whether any of the 32 bytes at p is beyond ASCII.
bool anyHigh32(const char* p) {
    uint64_t a, b, c, d;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    std::memcpy(&c, p + 16, 8);
    std::memcpy(&d, p + 24, 8);
    return ((a | b) | (c | d)) & highBits;
}

// Bytes below 0x80 are the same in UTF-8; texts are mostly such runs, which are skipped many
// bytes at a time.
qsizetype asciiRun(const char* p, qsizetype n) {
    qsizetype i = 0;
    while (i + 32 <= n && !anyHigh32(p + i)) i += 32;
    for (uint64_t word; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word & highBits) break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}

// Whether the text is UTF-8. Most files are ASCII throughout, passed 64 bytes a step; the rest
// is checked from its first byte beyond ASCII, where a character begins.
bool validUtf8(QByteArrayView text) {
    const char* p = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const auto at = [p, i](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16 * k)); };
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(at(0), at(1)), _mm_or_si128(at(2), at(3)))) != 0) break;
    }
#endif
    i += asciiRun(p + i, n - i);
    return i == n || text.sliced(i).isValidUtf8();
}

int utf8Length(char16_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

// ISO-8859-1 read as Windows-1252, as browsers do: vendors' files labelled ISO-8859-1 often
// hold "€" or "™" from Windows tools, and 0x80..0x9F are unused control codes otherwise.
// Converted in place, in the room the file was read with where there is enough.
QByteArray singleByteToUtf8(QByteArray text) {
    const qsizetype n = text.size();
    const qsizetype first = asciiRun(text.constData(), n);
    if (first == n) return text;
    // Bytes 0xA0..0xFF take two bytes in UTF-8; 0x80..0x9F, which are rare, are looked up.
    qsizetype size = n;
    qsizetype i = first;
    const auto countWord = [&size, &text](qsizetype at) {
        uint64_t word;
        std::memcpy(&word, text.constData() + at, 8);
        const uint64_t high = word & highBits;
        if (!(high & ~(word << 1) & ~(word << 2))) {
            size += static_cast<qsizetype>(((high >> 7) * 0x0101010101010101ull) >> 56);  // high bytes
            return;
        }
        for (int k = 0; k < 8; ++k)
            size += utf8Length(singleByteChar(static_cast<unsigned char>(text[at + k]))) - 1;
    };
    for (; i + 32 <= n; i += 32)  // high bytes are rare: skipped 32 at a time
        if (anyHigh32(text.constData() + i))
            for (int k = 0; k < 4; ++k) countWord(i + 8 * k);
    for (; i + 8 <= n; i += 8) countWord(i);
    for (; i < n; ++i) size += utf8Length(singleByteChar(static_cast<unsigned char>(text[i]))) - 1;
    text.resize(size);
    // From the end backwards, so that nothing is overwritten before it is read: ASCII runs
    // move as a whole, each high byte becomes its two or three bytes.
    char* d = text.data();
    qsizetype in = n, out = size;
    while (in > first) {
        qsizetype run = in;
        while (run - 32 >= first && !anyHigh32(d + run - 32)) run -= 32;
        for (uint64_t word; run - 8 >= first; run -= 8) {
            std::memcpy(&word, d + run - 8, 8);
            if (word & highBits) break;
        }
        while (static_cast<unsigned char>(d[run - 1]) < 0x80) --run;  // d[first] is high
        out -= in - run;
        std::memmove(d + out, d + run, static_cast<size_t>(in - run));
        in = run - 1;
        const char16_t c = singleByteChar(static_cast<unsigned char>(d[in]));
        if (c < 0x800) {
            d[--out] = static_cast<char>(0x80 | (c & 0x3F));
            d[--out] = static_cast<char>(0xC0 | (c >> 6));
        } else {
            d[--out] = static_cast<char>(0x80 | (c & 0x3F));
            d[--out] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            d[--out] = static_cast<char>(0xE0 | (c >> 12));
        }
    }
    return text;
}

// The encoding named by a leading "<?xml ... encoding='...'?>" as written; empty when none.
// A view into raw: every file is asked, and most name no encoding or UTF-8.
QByteArrayView declaredEncoding(QByteArrayView raw) {
    if (!raw.startsWith("<?xml")) return {};
    // Searched as the standard library searches, by the first byte: a general search costs more
    // to set up than a declaration takes to pass.
    const std::string_view head(raw.data(), size_t(std::min<qsizetype>(raw.size(), 514)));
    const std::size_t end = head.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view decl = head.substr(0, end);
    std::size_t i = decl.find("encoding");
    if (i == std::string_view::npos) return {};
    i += 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '=' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n'))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
    const std::size_t close = decl.find(decl[i], i + 1);
    return close == std::string_view::npos ? QByteArrayView() : QByteArrayView(decl.data() + i + 1, qsizetype(close - i - 1));
}

QByteArray decodeWith(const QByteArray& raw, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding);  // drops a leading byte-order mark
    return QString(decoder(raw)).toUtf8();
}

QStringConverter::Encoding converterOf(TUnicodeForm Form) {
    switch (Form) {
    case TUnicodeForm::Utf16LE: return QStringConverter::Utf16LE;
    case TUnicodeForm::Utf16BE: return QStringConverter::Utf16BE;
    case TUnicodeForm::Utf32LE: return QStringConverter::Utf32LE;
    case TUnicodeForm::Utf32BE: return QStringConverter::Utf32BE;
    case TUnicodeForm::Utf8: break;
    }
    return QStringConverter::Utf8;
}

// A wide text, after a mark of Mark bytes when it has one: a unit that is no character (a lone
// surrogate) or a character cut at the end refuses the file instead of becoming "?" or nothing.
bool decodeWide(QByteArray& text, TUnicodeForm Form, qsizetype Mark, QString& reason, qsizetype& badByte) {
    const QByteArrayView body = QByteArrayView(text).sliced(Mark);
    const qsizetype badAt = CheckUnicode(body, Form).BadAt;
    if (badAt >= 0) {
        reason = UnicodeRefusal(body, Form, badAt, UnicodeFormName(Form));
        badByte = badAt + Mark;
        return false;
    }
    text = decodeWith(text, converterOf(Form));
    return true;
}

// Bytes that are not UTF-8 throughout, refused as the named UTF-8 they should be; Mark bytes
// before them are no part of the text.
bool refuseUtf8(const QByteArray& text, qsizetype Mark, const QString& Name, QString& reason, qsizetype& badByte) {
    const QByteArrayView body = QByteArrayView(text).sliced(Mark);
    const qsizetype badAt = CheckUnicode(body, TUnicodeForm::Utf8).BadAt;
    reason = UnicodeRefusal(body, TUnicodeForm::Utf8, badAt, Name);
    badByte = badAt + Mark;
    return false;
}

bool isOneOf(QByteArrayView name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [name](const char* n) { return name.compare(QByteArrayView(n), Qt::CaseInsensitive) == 0; });
}

// Every other declared encoding goes through the system's converter.
bool convertDeclared(QByteArray& text, const QByteArray& name, QString& reason, qsizetype& badByte) {
    QByteArray out;
    qsizetype badAt = 0;
    const TConversion result = ConvertToUtf8(text, name, out, badAt);
    const QString shown = QString::fromLatin1(name);
    if (result == TConversion::UnknownEncoding) {
        reason = QStringLiteral("The encoding \"%1\" is unknown").arg(shown);
        return false;
    }
    // The declaration itself was read as ASCII: an encoding that reads it otherwise (UTF-16
    // named in a file of single bytes, say) is not the one the file is written in.
    if (!out.startsWith("<?xml")) {
        reason = QStringLiteral("The text is not written in the encoding \"%1\" it declares").arg(shown);
        return false;
    }
    if (result == TConversion::InvalidBytes) {
        reason = QStringLiteral("The text is not valid %1: byte 0x%2 at %3")
                     .arg(shown, QString::asprintf("%02X", static_cast<unsigned char>(text[badAt])),
                          XmlTextPosition(out, out.size()));
        badByte = badAt;
        return false;
    }
    text = std::move(out);
    return true;
}

}  // namespace

bool XmlTextToUtf8(QByteArray& Text, QString& Reason, qsizetype* BadByte) {
    qsizetype ignored = -1;
    qsizetype& badByte = BadByte ? *BadByte : ignored;
    badByte = -1;
    const auto starts = [&Text](const char* sig, qsizetype n) {
        return Text.size() >= n && std::memcmp(Text.constData(), sig, static_cast<size_t>(n)) == 0;
    };
    const auto decode = [&](TUnicodeForm Form, qsizetype Mark) { return decodeWide(Text, Form, Mark, Reason, badByte); };
    const auto refuse = [&](qsizetype Mark, const QString& Name) { return refuseUtf8(Text, Mark, Name, Reason, badByte); };
    if (starts("\xEF\xBB\xBF", 3)) {
        // The mark says UTF-8: a byte that is no part of a character refuses the file.
        if (CheckUnicode(QByteArrayView(Text).sliced(3), TUnicodeForm::Utf8).BadAt >= 0) return refuse(3, QStringLiteral("UTF-8"));
        Text.remove(0, 3);
        return true;
    }
    if (starts("\xFF\xFE\0\0", 4)) return decode(TUnicodeForm::Utf32LE, 4);
    if (starts("\0\0\xFE\xFF", 4)) return decode(TUnicodeForm::Utf32BE, 4);
    if (starts("\xFF\xFE", 2)) return decode(TUnicodeForm::Utf16LE, 2);
    if (starts("\xFE\xFF", 2)) return decode(TUnicodeForm::Utf16BE, 2);
    // Without a mark, the zero bytes around the first character ("<" or a blank, never zero in
    // an 8-bit text) give the width and the byte order away.
    const auto zero = [&Text](qsizetype i) { return Text.size() > i && Text[i] == '\0'; };
    const auto nonZero = [&Text](qsizetype i) { return Text.size() > i && Text[i] != '\0'; };
    if (nonZero(0) && zero(1) && zero(2) && zero(3)) return decode(TUnicodeForm::Utf32LE, 0);
    if (zero(0) && zero(1) && zero(2) && nonZero(3)) return decode(TUnicodeForm::Utf32BE, 0);
    if (nonZero(0) && zero(1)) return decode(TUnicodeForm::Utf16LE, 0);
    if (zero(0) && nonZero(1)) return decode(TUnicodeForm::Utf16BE, 0);
    const QByteArrayView declared = declaredEncoding(Text);
    // A file that names no encoding and is not UTF-8 came from a single-byte editor: read as
    // such, its accented letters stay letters instead of becoming replacement characters. A
    // UTF-8 file with a damaged byte is refused as in a file that says so. A code page file
    // that happens to be valid UTF-8 as a whole is read as UTF-8: nothing tells them apart.
    if (declared.isEmpty()) {
        if (validUtf8(Text)) return true;
        if (DamagedUtf8(Text)) return refuse(0, QStringLiteral("UTF-8"));
        Text = singleByteToUtf8(std::move(Text));
        return true;
    }
    // Most files, asked first: nothing to convert. Bad bytes are found and placed by the converter.
    if (isOneOf(declared, {"utf-8", "utf8"})) {
        if (validUtf8(Text)) return true;
        if (CheckUnicode(Text, TUnicodeForm::Utf8).BadAt >= 0) return refuse(0, QString::fromLatin1(declared));
    } else if (isOneOf(declared, {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1",
                                  "windows-1252", "cp1252", "us-ascii", "ascii"})) {
        Text = singleByteToUtf8(std::move(Text));
        return true;
    }
    return convertDeclared(Text, declared.toByteArray(), Reason, badByte);
}

QString XmlTextPosition(const QByteArray& Utf8, ptrdiff_t Offset) {
    const qsizetype end = std::clamp<qsizetype>(Offset, 0, Utf8.size());
    int line = 1, column = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const char ch = Utf8[i];
        if (ch == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}
