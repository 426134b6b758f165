#include "platform/xml/xml_text_screen.h"

#include <cstring>

#include "platform/xml/xml_text_bytes.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

using namespace xml_bytes;

constinit thread_local bool XmlScanWhole = false;

namespace {

// The bytes the screen looks at in 64 of the text, a bit each. Rare: '&', '\'', ']', '!', '?'
// and the bytes that may begin a character that is no text.
struct TBlock {
    uint64_t Quotes = 0, Less = 0, Colons = 0, Rare = 0;
};

#if defined(__x86_64__) && defined(__GNUC__)
#define LW_WIDE_COMPARES 1

bool wideCompares() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) __m256i bytesEqual(__m256i x, char c) {
    return _mm256_cmpeq_epi8(x, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"))) uint64_t wideMask(__m256i low, __m256i high) {
    return uint64_t(unsigned(_mm256_movemask_epi8(low))) | uint64_t(unsigned(_mm256_movemask_epi8(high))) << 32;
}

// Each byte's rare classes, looked up by its two halves: a bit for each set of rare bytes that
// share their high half (control characters, "!&'", ":?", "]", and the lead byte of U+FFFE and
// U+FFFF), set where the low half is one of that set's. Colons count among them here.
__attribute__((target("avx2"))) __m256i rareClasses(__m256i x) {
    const __m256i byHigh = _mm256_setr_epi8(0x10, 0x20, 0x01, 0x02, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0,  //
                                            0x10, 0x20, 0x01, 0x02, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0);
    const __m256i byLow = _mm256_setr_epi8(0x30, 0x31, 0x30, 0x30, 0x30, 0x30, 0x31, 0x31, 0x30, 0x20, 0x22, 0x30,
                                           0x30, 0x24, 0x30, 0x3A,  //
                                           0x30, 0x31, 0x30, 0x30, 0x30, 0x30, 0x31, 0x31, 0x30, 0x20, 0x22, 0x30,
                                           0x30, 0x24, 0x30, 0x3A);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble);
    return _mm256_and_si256(_mm256_shuffle_epi8(byHigh, high), _mm256_shuffle_epi8(byLow, _mm256_and_si256(x, nibble)));
}

// 32 bytes a step, the rare bytes sorted out only in a block that holds one.
[[gnu::always_inline]] inline __attribute__((target("avx2"))) TBlock wideBlockAt(const char* p) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    TBlock b;
    b.Quotes = wideMask(bytesEqual(x, '"'), bytesEqual(y, '"'));
    b.Less = wideMask(bytesEqual(x, '<'), bytesEqual(y, '<'));
    const __m256i cx = rareClasses(x), cy = rareClasses(y);
    const __m256i any = _mm256_or_si256(cx, cy);
    if (_mm256_testz_si256(any, any)) return b;
    const __m256i none = _mm256_setzero_si256();
    b.Colons = wideMask(bytesEqual(x, ':'), bytesEqual(y, ':'));
    b.Rare = ~wideMask(_mm256_cmpeq_epi8(cx, none), _mm256_cmpeq_epi8(cy, none)) & ~b.Colons;
    return b;
}
#endif

TBlock narrowBlockAt(const char* p) {
    TBlock b;
#if defined(__SSE2__)
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto is = [x](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
        const auto bits = [k](__m128i m) { return uint64_t(unsigned(_mm_movemask_epi8(m))) << (16 * k); };
        const __m128i rare = _mm_or_si128(_mm_or_si128(_mm_or_si128(is('&'), is('\'')), _mm_or_si128(is(']'), is('!'))),
                                          _mm_or_si128(is('?'), SuspectBytes(x)));
        b.Quotes |= bits(is('"'));
        b.Less |= bits(is('<'));
        b.Colons |= bits(is(':'));
        b.Rare |= bits(rare);
    }
#else
    for (int k = 0; k < 64; ++k) {
        const char c = p[k];
        const auto u = static_cast<unsigned char>(c);
        const uint64_t bit = uint64_t(1) << k;
        if (c == '"') b.Quotes |= bit;
        if (c == '<') b.Less |= bit;
        if (c == ':') b.Colons |= bit;
        if (c == '&' || c == '\'' || c == ']' || c == '!' || c == '?' || (u < 0x20 && !IsBlank(c)) || u == 0xEF)
            b.Rare |= bit;
    }
#endif
    return b;
}

// Bit k: whether an odd number of the quotes stand at k or before.
uint64_t quoteParity(uint64_t Quotes) {
    for (int shift = 1; shift < 64; shift *= 2) Quotes ^= Quotes << shift;
    return Quotes;
}

#if defined(LW_WIDE_COMPARES)
bool carrylessProducts() {
    static const bool has = __builtin_cpu_supports("pclmul");
    return has;
}

// The same in one step: the carry-less product with all ones.
__attribute__((target("pclmul"))) uint64_t quoteParityAtOnce(uint64_t Quotes) {
    const __m128i product = _mm_clmulepi64_si128(_mm_cvtsi64_si128(int64_t(Quotes)), _mm_set1_epi8(char(0xFF)), 0);
    return uint64_t(_mm_cvtsi128_si64(product));
}
#endif

// A comment whose "<" is at At holds no "--" and does not end in "-" before its "-->"; any other
// markup opened by "<!" (a document type, a CDATA section) wants the whole scan.
// That is: the first "--" in its body is the one of "-->". Found with memchr, which a search for
// a longer needle costs many times over on the comments most descriptions open with.
bool plainComment(QByteArrayView Text, qsizetype At) {
    if (!Text.sliced(At).startsWith("<!--")) return false;
    const char* t = Text.data();
    const char* end = t + Text.size();
    for (const char* dash = t + At + 4; (dash = static_cast<const char*>(std::memchr(dash, '-', size_t(end - dash))));) {
        if (++dash == end) return false;
        if (*dash == '-') return dash + 1 != end && dash[1] == '>';
    }
    return false;
}

// Whether the rare byte at At begins no fault wherever it stands: a reference the scan accepts,
// an apostrophe that opens no value (a value in single quotes may hide a '"' from the parity of
// the quotes), no "]]>", a sound comment, no instruction named like the declaration, a
// character that may stand in text.
bool plainRareByte(QByteArrayView Text, qsizetype At) {
    const char* t = Text.data();
    const qsizetype n = Text.size();
    switch (t[At]) {
    case '&': {
        const TReference r = ReadReference(Text, At);
        return r.Kind == TReferenceKind::Character || (r.Kind == TReferenceKind::Entity && IsPredefinedEntity(r.Name));
    }
    case '\'': {
        qsizetype before = At;
        while (before > 0 && IsBlank(t[before - 1])) --before;
        return before == 0 || t[before - 1] != '=';
    }
    case ']': return !Text.sliced(At).startsWith("]]>");
    // The root's start tag stands before every byte looked at here.
    case '!': return t[At - 1] != '<' || plainComment(Text, At - 1);
    case '?':
        return t[At - 1] != '<' || (At + 3 < n && QByteArrayView(t + At + 1, 3).compare("xml", Qt::CaseInsensitive) != 0);
    default: return !NonCharacterAt(Text, At);
    }
}

// Whether the text from From, just past the root's start tag, holds nothing the scan would
// judge. A '<' stands in a value where an odd number of quotes stand before it: with no value in
// single quotes, a quote outside every value (in text, a comment) only makes a tag's own '<'
// look so, which refuses the text as surely. The tags with a ':' outside the values are added to
// Prefixes; LastTag is the last '<' before From. Steps masks a block and takes its quotes'
// parity; the loop is built for each kind of steps, so that the wider ones stand inline in it.
template <class Steps>
[[gnu::always_inline]] inline bool plainBlocks(QByteArrayView Text, qsizetype From, qsizetype LastTag,
                                               TXmlPrefixedTags* Prefixes) {
    const qsizetype n = Text.size();
    uint64_t openValue = 0;  // all ones when a value runs on from the block before
    for (qsizetype base = From; base < n; base += 64) {
        const char* p = Text.data() + base;
        char tail[64];
        if (n - base < 64) {  // the last block: no byte beyond the text is read
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, p, size_t(n - base));
            p = tail;
        }
        const TBlock b = Steps::block(p);
        const uint64_t inValue = Steps::parity(b.Quotes) ^ openValue;
        if (b.Less & inValue) return false;
        for (uint64_t rare = b.Rare; rare; rare &= rare - 1)
            if (!plainRareByte(Text, base + __builtin_ctzll(rare))) return false;
        for (uint64_t colons = b.Colons & ~inValue; colons && Prefixes; colons &= colons - 1) {
            const uint64_t before = b.Less & ((uint64_t(1) << __builtin_ctzll(colons)) - 1);
            const qsizetype tag = before ? base + 63 - __builtin_clzll(before) : LastTag;
            if (Prefixes->Offsets.empty() || Prefixes->Offsets.back() != tag) Prefixes->Offsets.push_back(tag);
        }
        if (b.Less) LastTag = base + 63 - __builtin_clzll(b.Less);
        openValue = inValue >> 63 ? ~uint64_t(0) : 0;
    }
    return true;
}

struct TNarrowSteps {
    static TBlock block(const char* p) { return narrowBlockAt(p); }
    static uint64_t parity(uint64_t Quotes) { return quoteParity(Quotes); }
};

#if defined(LW_WIDE_COMPARES)
struct TWideSteps {
    __attribute__((target("avx2"))) static TBlock block(const char* p) { return wideBlockAt(p); }
    __attribute__((target("pclmul"))) static uint64_t parity(uint64_t Quotes) { return quoteParityAtOnce(Quotes); }
};

__attribute__((target("avx2,pclmul"))) bool plainFromWide(QByteArrayView Text, qsizetype From, qsizetype LastTag,
                                                          TXmlPrefixedTags* Prefixes) {
    return plainBlocks<TWideSteps>(Text, From, LastTag, Prefixes);
}
#endif

bool plainFrom(QByteArrayView Text, qsizetype From, qsizetype LastTag, TXmlPrefixedTags* Prefixes) {
#if defined(LW_WIDE_COMPARES)
    if (wideCompares() && carrylessProducts() && !XmlScanNarrowSteps)
        return plainFromWide(Text, From, LastTag, Prefixes);
#endif
    return plainBlocks<TNarrowSteps>(Text, From, LastTag, Prefixes);
}

// Whether the text ends in an end tag and blanks. Checked before the parse, which shows that end
// tag is the root's (see ParsedAsScreened).
bool endsInEndTag(QByteArrayView Text) {
    qsizetype i = Text.size();
    while (i > 0 && IsBlank(Text[i - 1])) --i;
    if (i == 0 || Text[i - 1] != '>') return false;
    --i;
    while (i > 0 && IsBlank(Text[i - 1])) --i;
    const qsizetype nameEnd = i;
    while (i > 0 && IsNameByte(Text[i - 1])) --i;
    return i < nameEnd && i >= 2 && Text[i - 1] == '/' && Text[i - 2] == '<';
}

}  // namespace

qsizetype ScreenText(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes) {
    qsizetype afterTag = 0;
    const qsizetype root = XmlScanWhole ? -1 : FindRootStartTag(Utf8, Prefixes, afterTag);
    if (root >= 0 && endsInEndTag(Utf8) && plainFrom(Utf8, afterTag, root, Prefixes)) {
        if (Prefixes) Prefixes->ScannedTo = Utf8.size();
        return root;
    }
    if (Prefixes) *Prefixes = TXmlPrefixedTags();
    return -1;
}

// The parser refuses an end tag outside the root, so with the root the document's last node the
// text's last end tag is the root's: after it stand only the blanks ScreenText saw.
bool ParsedAsScreened(const pugi::xml_document& Document, QByteArrayView Buffer, qsizetype RootTag) {
    const pugi::xml_node root = Document.document_element();
    return root && root.name() == Buffer.data() + RootTag + 1 && Document.last_child() == root;
}
