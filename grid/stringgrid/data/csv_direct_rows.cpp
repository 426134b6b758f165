/*
 * Builds CSV rows as bytes in one buffer and hands them to the file writer in pieces of about 64
 * KiB. AppendStored copies an ASCII text byte for byte while scanning it, and encodes the whole
 * text only when a unit above 0x7F turns up; AppendField takes bytes already encoded the plain
 * way. Each append reserves room, writes at used_ and then advances used_, so a refused text
 * leaves no bytes behind. high_ records whether the waiting bytes left ASCII and is cleared with
 * them in Flush.
 */
#include "grid/stringgrid/data/csv_direct_rows.h"

#include "grid/stringgrid/data/exchange_files.h"

#include <algorithm>
#include <cstring>

namespace {
bool anyHigh(const QByteArray& Bytes) {
    return std::any_of(Bytes.begin(), Bytes.end(), [](char b) { return b & 0x80; });
}
}  // namespace

bool TCSVDirectRows::Takes(const TExchangeFileWriter& Out, QChar Delimiter) {
    const char16_t d = Delimiter.unicode();
    const bool encoding = Out.Encoding() == TTextEncoding::Utf8 || Out.Encoding() == TTextEncoding::Windows1252;
    return encoding && !Out.Exact() && d < 0x80 && d != u'"' && d != u'<' && d != u' ' && d != u'\r' && d != u'\n';
}

TCSVDirectRows::TCSVDirectRows(TExchangeFileWriter& Out, QChar Delimiter)
    : out_(Out), delimiter_(static_cast<char>(Delimiter.unicode())), bytes_(2 * PieceSize, Qt::Uninitialized) {}

char* TCSVDirectRows::room(qsizetype Size) {
    // Growth is at least double, so small appends rarely resize; a pointer from an earlier call
    // may be stale after this one.
    if (used_ + Size > bytes_.size()) bytes_.resize(std::max(2 * bytes_.size(), used_ + Size));
    return bytes_.data() + used_;
}

void TCSVDirectRows::put(char Byte) {
    *room(1) = Byte;
    ++used_;
}

bool TCSVDirectRows::AppendStored(const QString& Text) {
    const qsizetype n = Text.size();
    if (n == 0) return false;
    const auto* s = reinterpret_cast<const char16_t*>(Text.constData());
    if (s[0] == u' ' || s[0] == u'{') return false;
    // Copied as it is scanned, with room for the quotes a delimiter asks for.
    char* out = room(n + 2);
    bool delimited = false, wide = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        // A unit beyond ASCII leaves its byte slot unwritten; once the scan ends, the whole text
        // is encoded again and copied over the slots.
        if (c >= 0x80) {
            wide = true;
            continue;
        }
        if (c == char16_t(delimiter_))
            delimited = true;
        else if (c <= u'"' || c == u'<') {
            if (c == u'"' || c == u'\r' || c == u'\n' || c == u'<') return false;
        }
        out[i] = static_cast<char>(c);
    }
    if (wide) {
        const QByteArray encoded = bytesOf(Text);
        // Room is reserved again because the encoded size can exceed n + 2 and the buffer may
        // move.
        out = room(encoded.size() + 2);
        std::memcpy(out + delimited, encoded.constData(), size_t(encoded.size()));
        high_ = high_ || anyHigh(encoded);
        if (delimited) out[0] = out[encoded.size() + 1] = '"';
        used_ += encoded.size() + 2 * delimited;
        return true;
    }
    if (delimited) {
        // Example: "a,b" fills a , b; the shift gives _ a , b, quotes go at 0 and 4, and used_
        // grows by 5.
        std::memmove(out + 1, out, size_t(n));
        out[0] = out[n + 1] = '"';
    }
    used_ += n + 2 * delimited;
    return true;
}

// The bytes the plain writer gives the text: a unit that is no character as U+FFFD.
QByteArray TCSVDirectRows::bytesOf(QString Text) const {
    ReplaceLoneSurrogates(Text);
    return EncodeText(Text, out_.Encoding(), false);
}

void TCSVDirectRows::AppendField(const QString& Field) {
    const QByteArray encoded = bytesOf(Field);
    std::memcpy(room(encoded.size()), encoded.constData(), size_t(encoded.size()));
    used_ += encoded.size();
    high_ = high_ || anyHigh(encoded);
}

void TCSVDirectRows::EndLine() {
    char* out = room(2);
    out[0] = '\r';
    out[1] = '\n';
    used_ += 2;
    // A flush only follows a line end, so each piece holds whole lines.
    if (used_ >= PieceSize) Flush();
}

void TCSVDirectRows::Flush() {
    if (used_ == 0) return;
    out_.WriteEncoded(QByteArrayView(bytes_.constData(), used_), !high_);
    used_ = 0;
    high_ = false;
}
