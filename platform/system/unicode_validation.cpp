#include "platform/system/unicode_validation.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The length of the valid UTF-8 sequence at p (n bytes left), 0 when none starts there.
int utf8Sequence(const unsigned char* p, qsizetype n) {
    const unsigned char b = p[0];
    if (b < 0x80) return 1;
    auto cont = [&](int i) { return i < n && (p[i] & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (n < 2) return 0;
        // No overlong forms and no surrogates.
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F)) return 0;
        return cont(1) && cont(2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (n < 2) return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) return 0;
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

TUnicodeCheck checkUtf8(QByteArrayView Bytes) {
    TUnicodeCheck check;
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    const qsizetype n = Bytes.size();
    for (qsizetype i = 0; i < n;) {
        // ASCII runs, the most of a text, eight bytes at a time.
        uint64_t word;
        if (i + 8 <= n && (std::memcpy(&word, p + i, 8), !(word & 0x8080808080808080ull))) {
            i += 8;
            continue;
        }
        const int length = utf8Sequence(p + i, n - i);
        if (length == 0) return check.BadAt = i, check;
        i += length;
    }
    return check;
}

TUnicodeCheck checkWide(QByteArrayView Bytes, int Width, bool Little) {
    TUnicodeCheck check;
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    const qsizetype n = Bytes.size();
    auto unit = [&](qsizetype at) {
        uint32_t u = 0;
        for (int k = 0; k < Width; ++k) u |= uint32_t(p[at + k]) << (8 * (Little ? k : Width - 1 - k));
        return u;
    };
    for (qsizetype i = 0; i < n; i += Width) {
        if (i + Width > n) return check.BadAt = i, check;
        const uint32_t u = unit(i);
        if (Width == 4) {
            if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return check.BadAt = i, check;
            continue;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) return check.BadAt = i, check;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 4 > n) return check.BadAt = i, check;
            const uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return check.BadAt = i, check;
            i += 2;
        }
    }
    return check;
}

QStringConverter::Encoding converterOf(TUnicodeForm Form) {
    switch (Form) {
    case TUnicodeForm::Utf8: return QStringConverter::Utf8;
    case TUnicodeForm::Utf16LE: return QStringConverter::Utf16LE;
    case TUnicodeForm::Utf16BE: return QStringConverter::Utf16BE;
    case TUnicodeForm::Utf32LE: return QStringConverter::Utf32LE;
    case TUnicodeForm::Utf32BE: return QStringConverter::Utf32BE;
    }
    return QStringConverter::Utf8;
}

int widthOf(TUnicodeForm Form) {
    switch (Form) {
    case TUnicodeForm::Utf8: return 1;
    case TUnicodeForm::Utf16LE:
    case TUnicodeForm::Utf16BE: return 2;
    case TUnicodeForm::Utf32LE:
    case TUnicodeForm::Utf32BE: return 4;
    }
    return 1;
}

bool isLittle(TUnicodeForm Form) { return Form == TUnicodeForm::Utf16LE || Form == TUnicodeForm::Utf32LE; }

// "line L, column C" after the text Before.
QString positionAfter(QStringView Before) {
    qsizetype line = 1, column = 1;
    for (qsizetype i = 0; i < Before.size(); ++i) {
        const QChar c = Before[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < Before.size() && Before[i + 1] == u'\n') ++i;
            ++line;
            column = 1;
        } else if (!c.isLowSurrogate()) {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

}  // namespace

TUnicodeCheck CheckUnicode(QByteArrayView Bytes, TUnicodeForm Form) {
    if (Form == TUnicodeForm::Utf8) return checkUtf8(Bytes);
    return checkWide(Bytes, widthOf(Form), isLittle(Form));
}

void TUtf8Evidence::Add(QByteArrayView Bytes) {
    // A sequence of three or four bytes weighs as eight pairs: UTF-8 writes every typographic
    // quote and dash, the euro sign and every CJK letter so, while a code page text forms one
    // only where a small accented letter stands right before two or three symbols ("à" NBSP "»").
    constexpr qsizetype Long = 8;
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    const qsizetype n = Bytes.size();
    for (qsizetype i = 0; i < n;) {
        const int length = utf8Sequence(p + i, n - i);
        if (length == 0) ++stray_, ++i;
        else weight_ += length == 2 ? 1 : length > 2 ? Long : 0, i += length;
    }
}

bool TUtf8Evidence::Damaged() const {
    // Sixteen to one: a UTF-8 file with a damaged byte holds many sequences per damaged byte,
    // while in a code page text most bytes above 0x7F begin none; a short code page text of
    // chance pairs still holds a stray byte for every few of them.
    constexpr qsizetype Clearly = 16;
    return stray_ > 0 && weight_ >= Clearly * stray_;
}

bool DamagedUtf8(QByteArrayView Bytes) {
    TUtf8Evidence evidence;
    evidence.Add(Bytes);
    return evidence.Damaged();
}

QString UnicodeFormName(TUnicodeForm Form) {
    switch (Form) {
    case TUnicodeForm::Utf8: return QStringLiteral("UTF-8");
    case TUnicodeForm::Utf16LE: return QStringLiteral("UTF-16 LE");
    case TUnicodeForm::Utf16BE: return QStringLiteral("UTF-16 BE");
    case TUnicodeForm::Utf32LE: return QStringLiteral("UTF-32 LE");
    case TUnicodeForm::Utf32BE: return QStringLiteral("UTF-32 BE");
    }
    return QString();
}

QString UnicodeRefusal(QByteArrayView Bytes, TUnicodeForm Form, qsizetype BadAt, const QString& Name) {
    const qsizetype at = std::clamp<qsizetype>(BadAt, 0, Bytes.size());
    QStringDecoder decoder(converterOf(Form), QStringConverter::Flag::Stateless);
    const QString before = decoder.decode(Bytes.first(at));
    const QString where = positionAfter(before);
    const int width = widthOf(Form);
    QString what;
    if (at + width > Bytes.size()) {
        what = QStringLiteral("the text ends inside a character");
    } else if (width == 1) {
        what = QStringLiteral("byte 0x") + QString::asprintf("%02X", static_cast<unsigned char>(Bytes[at]));
    } else {
        uint32_t u = 0;
        for (int k = 0; k < width; ++k)
            u |= uint32_t(static_cast<unsigned char>(Bytes[at + k])) << (8 * (isLittle(Form) ? k : width - 1 - k));
        what = QStringLiteral("unit 0x%1").arg(QString::number(u, 16).toUpper().rightJustified(width * 2, u'0'));
    }
    return QStringLiteral("The text is not valid %1: %2 at %3").arg(Name, what, where);
}
