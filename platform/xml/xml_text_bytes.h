#pragma once

// The bytes of an XML text as the scans for what the parser lets through judge them.

#include <QByteArrayView>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xml_bytes {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A byte of a name: ASCII letters, digits and the name punctuation, and every byte of a
// character beyond ASCII (the parser judges those). Looked up, as names make up much of a text.
inline constexpr auto nameBytes = [] {
    std::array<bool, 256> table{};
    for (int u = 0; u < 256; ++u)
        table[size_t(u)] = u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == '_' || u == '-' || u == '.' || u == ':';
    return table;
}();
inline bool IsNameByte(char c) { return nameBytes[static_cast<unsigned char>(c)]; }

inline bool IsXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// A control character is written as a reference ("&#01;") wherever a saved text holds one, so
// such a reference reads back; the character itself, raw, is no text.
inline bool IsReferable(uint32_t c) { return IsXmlChar(c) || (c >= 0x1 && c < 0x20); }

// Whether the character at i may not stand in XML text: a control character, or U+FFFE or
// U+FFFF.
inline bool NonCharacterAt(QByteArrayView t, qsizetype i) {
    const auto u = static_cast<unsigned char>(t[i]);
    if (u < 0x20 && !IsBlank(char(u))) return true;
    return u == 0xEF && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xBF &&
           (static_cast<unsigned char>(t[i + 2]) & 0xFE) == 0xBE;
}

#if defined(__SSE2__)
// The bytes of x that may begin a character that is no text: a control character other than a
// blank, and the lead byte of U+FFFE and U+FFFF.
inline __m128i SuspectBytes(__m128i x) {
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(0x1F)), x);
    const __m128i blank =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
                     _mm_cmpeq_epi8(x, _mm_set1_epi8('\r')));
    return _mm_or_si128(_mm_andnot_si128(blank, control), _mm_cmpeq_epi8(x, _mm_set1_epi8(char(0xEF))));
}
#endif

// What an "&" begins.
enum class TReferenceKind {
    Character,    // "&#...;" or "&#x...;" of a character a text may hold
    NoCharacter,  // "&#" of anything else
    Entity,       // "&name;"
    NoReference,  // "&" without a name and ";" after it
};

struct TReference {
    TReferenceKind Kind;
    qsizetype End;         // where reading goes on: past the ";", or where the reference broke off
    QByteArrayView Name;   // an entity's
};

// The reference at At, the "&" of Text.
inline TReference ReadReference(QByteArrayView Text, qsizetype At) {
    const char* t = Text.data();
    const qsizetype n = Text.size();
    qsizetype i = At + 1;
    if (i < n && t[i] == '#') {
        const bool hex = i + 1 < n && t[i + 1] == 'x';
        i += hex ? 2 : 1;
        uint32_t code = 0;
        qsizetype digits = 0;
        for (; i < n; ++i, ++digits) {
            const char c = t[i];
            const int d = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
            if (d < 0) break;
            code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + uint32_t(d);
        }
        const bool sound = digits > 0 && i < n && t[i] == ';' && IsReferable(code);
        return {sound ? TReferenceKind::Character : TReferenceKind::NoCharacter, i + 1, {}};
    }
    const qsizetype name = i;
    while (i < n && IsNameByte(t[i])) ++i;
    if (i == name || i >= n || t[i] != ';') return {TReferenceKind::NoReference, i, {}};
    return {TReferenceKind::Entity, i + 1, QByteArrayView(t + name, i - name)};
}

inline bool IsPredefinedEntity(QByteArrayView Name) {
    return Name == "lt" || Name == "gt" || Name == "amp" || Name == "quot" || Name == "apos";
}

}  // namespace xml_bytes
