#include "platform/xml/xml_well_formed.h"

#include <QSet>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/xml/record_layout.h"
#include "platform/xml/xml_text_bytes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LW_WIDE_COMPARES 1
#endif

namespace {

using namespace xml_bytes;

// The first byte in [From, To) of a character that may not stand in XML text; -1 when there is
// none. For the stretches the scan below passes by other means (comments, CDATA sections,
// instructions and the document type).
qsizetype firstNonCharacter(QByteArrayView t, qsizetype From, qsizetype To) {
    qsizetype i = From;
#if defined(__SSE2__)
    // Sixteen bytes a step where none of them is suspect.
    for (; i + 16 <= To; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        if (_mm_movemask_epi8(SuspectBytes(x)) == 0) continue;
        for (qsizetype j = i; j < i + 16; ++j)
            if (NonCharacterAt(t, j)) return j;
    }
#endif
    for (; i < To; ++i)
        if (NonCharacterAt(t, i)) return i;
    return -1;
}

// The bytes each step of the scan looks for, found 64 at a time: a mask per set of bytes for the
// window of 64 bytes the scan is in. Most bytes of a document are plain text, indentation, names
// and attribute values with nothing to judge in them; the scan stops only where a mask says.
// Whether a window holds a character that is no text is judged once, as it is entered.
class TMarkupWindow {
public:
    // What each step looks for.
    enum Set {
        TagBytes,     // '"', '\'', '>' and ':' in a start tag
        DoubleValue,  // '"', '<' and '&' in a value in double quotes
        SingleValue,  // '\'', '<' and '&' in one in single quotes
        TextBytes,    // '<', '&' and ']' in text
        TagEnd,       // '>'
    };

    explicit TMarkupWindow(QByteArrayView Text) : text_(Text) {}

    // The first position from i on whose byte is in the set; the text's size when none is.
    qsizetype find(qsizetype i, Set s) {
        const qsizetype n = text_.size();
        while (i < n) {
            const qsizetype base = i & ~qsizetype(63);
            if (base != base_) enter(base);
            if (const uint64_t bits = bitsOf(s) >> (i - base)) return i + __builtin_ctzll(bits);
            i = base + 64;
        }
        return n;
    }

    // The position of the '>' that ends a start tag whose rest from i on is plain, as most are:
    // its values stand in double quotes and hold neither '<' nor '&', and it has no single quote
    // and no ':' outside its values. -1 for any other tag, which is then read step by step.
    qsizetype plainTagEnd(qsizetype i) {
        const qsizetype n = text_.size();
        uint64_t openValue = 0;  // all ones when a value runs on from the window before
        while (i < n) {
            const qsizetype base = i & ~qsizetype(63);
            if (base != base_) enter(base);
            const qsizetype at = i - base;
            const uint64_t live = ~uint64_t(0) << at;
            // From each opening quote up to its closing one: the parity of the quotes from i on.
            uint64_t inValue = quoteParity_ ^ openValue;
            if (at > 0 && (quoteParity_ >> (at - 1) & 1)) inValue = ~inValue;
            const uint64_t ends = masks_[Greater] & live & ~inValue;
            const uint64_t before = ends ? (ends & (0 - ends)) - 1 : ~uint64_t(0);
            const uint64_t odd = masks_[Apostrophe] | (masks_[Colon] & ~inValue) | (masks_[LessOrAmp] & inValue);
            if (odd & live & before) return -1;
            if (ends) return base + __builtin_ctzll(ends);
            openValue = inValue >> 63 ? ~uint64_t(0) : 0;
            i = base + 64;
        }
        return -1;
    }

    // The first character that is no text before To, in every byte up to there, those the scan
    // passed by other means included; -1 when there is none.
    qsizetype firstNonCharacter(qsizetype To) {
        if (bad_ < 0 && checked_ < To) bad_ = ::firstNonCharacter(text_, checked_, std::min(To, text_.size()));
        checked_ = std::max(checked_, To);
        return bad_;
    }

private:
    // The bytes a window is masked for, each step's set made of them. Suspect: the bytes that may
    // begin a character that is no text (see suspectBytes).
    enum Byte { Quote, Apostrophe, Greater, Colon, LessOrAmp, Bracket, Suspect, Bytes };

    uint64_t bitsOf(Set s) const {
        switch (s) {
        case TagBytes: return masks_[Quote] | masks_[Apostrophe] | masks_[Greater] | masks_[Colon];
        case DoubleValue: return masks_[Quote] | masks_[LessOrAmp];
        case SingleValue: return masks_[Apostrophe] | masks_[LessOrAmp];
        case TextBytes: return masks_[LessOrAmp] | masks_[Bracket];
        case TagEnd: return masks_[Greater];
        }
        return 0;
    }

    void enter(qsizetype base) {
        const qsizetype n = text_.size();
        const char* p = text_.data() + base;
        char tail[64];
        const bool whole = n - base >= 64;
        if (!whole) {  // the last window: no byte beyond the text is read
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, p, size_t(n - base));
            p = tail;
        }
        computeMasks(p);
        if (!whole) {
            const uint64_t inside = (uint64_t(1) << (n - base)) - 1;
            for (uint64_t& m : masks_) m &= inside;
        }
        // Bit k: whether an odd number of the window's quotes stand at k or before.
        quoteParity_ = masks_[Quote];
        if (quoteParity_)
            for (int shift = 1; shift < 64; shift *= 2) quoteParity_ ^= quoteParity_ << shift;
        base_ = base;
        if (bad_ >= 0) return;
        if (checked_ < base) bad_ = ::firstNonCharacter(text_, checked_, base);
        if (bad_ < 0 && base + 64 > checked_) {
            uint64_t suspect = masks_[Suspect];
            if (checked_ > base) suspect &= ~uint64_t(0) << (checked_ - base);
            for (; suspect && bad_ < 0; suspect &= suspect - 1)
                if (const qsizetype at = base + __builtin_ctzll(suspect); NonCharacterAt(text_, at)) bad_ = at;
        }
        checked_ = std::max(checked_, std::min(base + 64, n));
    }

#if defined(__SSE2__)
    void put(Byte b, int chunk, __m128i hits) {
        masks_[b] |= uint64_t(unsigned(_mm_movemask_epi8(hits))) << (16 * chunk);
    }
    static __m128i rareBytes(__m128i x) {
        const auto is = [x](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
        return _mm_or_si128(_mm_or_si128(_mm_or_si128(is('\''), is(':')), _mm_or_si128(is('&'), is(']'))),
                            SuspectBytes(x));
    }
#endif

#if defined(LW_WIDE_COMPARES)
    static bool wideCompares() {
        static const bool has = __builtin_cpu_supports("avx2");
        return has;
    }
    __attribute__((target("avx2"))) static __m256i is(__m256i x, char c) {
        return _mm256_cmpeq_epi8(x, _mm256_set1_epi8(c));
    }
    __attribute__((target("avx2"))) static __m256i wideSuspectBytes(__m256i x) {
        const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(x, _mm256_set1_epi8(0x1F)), x);
        const __m256i blank = _mm256_or_si256(_mm256_or_si256(is(x, '\t'), is(x, '\n')), is(x, '\r'));
        return _mm256_or_si256(_mm256_andnot_si256(blank, control), is(x, char(0xEF)));
    }
    __attribute__((target("avx2"))) static uint64_t mask(__m256i low, __m256i high) {
        return uint64_t(unsigned(_mm256_movemask_epi8(low))) | uint64_t(unsigned(_mm256_movemask_epi8(high))) << 32;
    }
    __attribute__((target("avx2"))) static __m256i wideRareBytes(__m256i x) {
        return _mm256_or_si256(_mm256_or_si256(_mm256_or_si256(is(x, '\''), is(x, ':')),
                                               _mm256_or_si256(is(x, '&'), is(x, ']'))),
                               wideSuspectBytes(x));
    }
    // The same masks 32 bytes a step, where the processor has the wider compares; each mask
    // written once, the rare ones only in a window that holds one of their bytes.
    __attribute__((target("avx2"))) void computeWideMasks(const char* p) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        masks_[Quote] = mask(is(x, '"'), is(y, '"'));
        masks_[Greater] = mask(is(x, '>'), is(y, '>'));
        const uint64_t less = mask(is(x, '<'), is(y, '<'));
        const __m256i rare = _mm256_or_si256(wideRareBytes(x), wideRareBytes(y));
        if (_mm256_testz_si256(rare, rare)) {
            masks_[LessOrAmp] = less;
            masks_[Apostrophe] = masks_[Colon] = masks_[Bracket] = masks_[Suspect] = 0;
            return;
        }
        masks_[Apostrophe] = mask(is(x, '\''), is(y, '\''));
        masks_[Colon] = mask(is(x, ':'), is(y, ':'));
        masks_[LessOrAmp] = less | mask(is(x, '&'), is(y, '&'));
        masks_[Bracket] = mask(is(x, ']'), is(y, ']'));
        masks_[Suspect] = mask(wideSuspectBytes(x), wideSuspectBytes(y));
    }
#endif

    // The masks of the 64 bytes at p. '"', '>' and '<' stand in every window; the other bytes
    // seldom do, and are masked only in a window that holds one of them.
    void computeMasks(const char* p) {
#if defined(LW_WIDE_COMPARES)
        if (wide_) return computeWideMasks(p);
#endif
        for (uint64_t& m : masks_) m = 0;
#if defined(__SSE2__)
        const __m128i dq = _mm_set1_epi8('"'), gt = _mm_set1_epi8('>'), lt = _mm_set1_epi8('<');
        __m128i rare = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            put(Quote, k, _mm_cmpeq_epi8(x, dq));
            put(Greater, k, _mm_cmpeq_epi8(x, gt));
            put(LessOrAmp, k, _mm_cmpeq_epi8(x, lt));
            rare = _mm_or_si128(rare, rareBytes(x));
        }
        if (_mm_movemask_epi8(rare) == 0) return;
        const __m128i sq = _mm_set1_epi8('\''), colon = _mm_set1_epi8(':'), amp = _mm_set1_epi8('&'),
                      rb = _mm_set1_epi8(']');
        for (int k = 0; k < 4; ++k) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            put(Apostrophe, k, _mm_cmpeq_epi8(x, sq));
            put(Colon, k, _mm_cmpeq_epi8(x, colon));
            put(LessOrAmp, k, _mm_cmpeq_epi8(x, amp));
            put(Bracket, k, _mm_cmpeq_epi8(x, rb));
            put(Suspect, k, SuspectBytes(x));
        }
#else
        for (int k = 0; k < 64; ++k) {
            const char c = p[k];
            const uint64_t bit = uint64_t(1) << k;
            const auto u = static_cast<unsigned char>(c);
            if (c == '"') masks_[Quote] |= bit;
            if (c == '\'') masks_[Apostrophe] |= bit;
            if (c == '>') masks_[Greater] |= bit;
            if (c == ':') masks_[Colon] |= bit;
            if (c == '<' || c == '&') masks_[LessOrAmp] |= bit;
            if (c == ']') masks_[Bracket] |= bit;
            if ((u < 0x20 && !IsBlank(c)) || u == 0xEF) masks_[Suspect] |= bit;
        }
#endif
    }

    QByteArrayView text_;
#if defined(LW_WIDE_COMPARES)
    // Asked once a scan, not once a window.
    const bool wide_ = wideCompares() && !XmlScanNarrowSteps;
#endif
    qsizetype base_ = -1;
    uint64_t masks_[Bytes] = {};
    uint64_t quoteParity_ = 0;
    qsizetype checked_ = 0;  // every byte before it was judged for characters that are no text
    qsizetype bad_ = -1;     // the first of those found
};

// One pass over the text, markup by markup.
class TextScan {
public:
    TextScan(QByteArrayView Text, TXmlPrefixedTags* Prefixes)
        : t_(Text.data()), n_(Text.size()), prefixes_(Prefixes), window_(Text) {}

    // The fault nearest the start is the one named: characters that are no text are looked for
    // only before the first fault of the markup.
    TXmlFault run() {
        const TXmlFault markupFault = scan();
        const qsizetype bad = window_.firstNonCharacter(markupFault ? markupFault.Offset : n_);
        if (bad < 0 || (markupFault && markupFault.Offset < bad)) return markupFault;
        const QChar c = QString::fromUtf8(t_ + bad, std::min<qsizetype>(3, n_ - bad)).at(0);
        return {bad, QStringLiteral("A character that is no text (U+%1)")
                         .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))};
    }

    // The scan up to the end of the root element's start tag; see FindRootStartTag.
    qsizetype throughRootStartTag(qsizetype& AfterTag) {
        stopAtRoot_ = true;
        scanFrom();
        if (fault_ || !rootSeen_ || depth_ != 1 || window_.firstNonCharacter(i_) >= 0) return -1;
        AfterTag = i_;
        return rootTag_;
    }

private:
    TXmlFault scan() {
        scanFrom();
        if (prefixes_) prefixes_->ScannedTo = fault_ ? std::min(fault_.Offset, scannedTo_) : scannedTo_;
        return fault_;
    }

    void scanFrom() {
        while (i_ < n_ && !fault_ && !(stopAtRoot_ && rootSeen_)) {
            if (const qsizetype at = i_; t_[i_] == '<') {
                if (!markup()) {  // unterminated: the parser names it
                    scannedTo_ = at;
                    return;
                }
            } else if (t_[i_] == '&') {
                if (depth_ == 0) return void(outside());
                reference();
            } else if (depth_ == 0 && !IsBlank(t_[i_])) {
                return void(outside());
            } else if (t_[i_] == ']' && startsWith("]]>")) {
                fail(i_, QStringLiteral("\"]]>\" in text"));
                i_ += 3;
            } else {
                // Inside the root, text holds nothing to judge up to the next markup, reference
                // or "]]>"; outside it, every byte is judged.
                i_ = depth_ > 0 ? window_.find(i_ + 1, TMarkupWindow::TextBytes) : i_ + 1;
            }
        }
        scannedTo_ = n_;
    }

    bool startsWith(const char* s) const {
        const size_t len = std::strlen(s);
        return n_ - i_ >= qsizetype(len) && std::memcmp(t_ + i_, s, len) == 0;
    }
    // Moves past the next End; false when there is none.
    bool skipPast(const char* End) {
        const qsizetype len = qsizetype(std::strlen(End));
        for (qsizetype j = i_; j + len <= n_; ++j) {
            const void* first = std::memchr(t_ + j, End[0], size_t(n_ - len + 1 - j));
            if (!first) return false;
            j = static_cast<const char*>(first) - t_;
            if (std::memcmp(t_ + j, End, size_t(len)) == 0) {
                i_ = j + len;
                return true;
            }
        }
        return false;
    }
    void fail(qsizetype At, const QString& Description) {
        if (!fault_) fault_ = TXmlFault{At, Description};
    }
    TXmlFault outside() {
        fail(i_, rootSeen_ ? QStringLiteral("Text after the root element")
                           : QStringLiteral("Text before the root element"));
        return fault_;
    }

    // False when the markup at i_ does not end.
    bool markup() {
        // Most markup is a start or an end tag.
        const char second = i_ + 1 < n_ ? t_[i_ + 1] : '\0';
        if (second != '!' && second != '?' && second != '/') return startTag();
        if (second == '/') {
            --depth_;
            i_ = window_.find(i_ + 2, TMarkupWindow::TagEnd);
            if (i_ == n_) return false;
            ++i_;
            return true;
        }
        if (startsWith("<!--")) return comment();
        if (startsWith("<![CDATA[")) {
            if (depth_ == 0) outside();
            return skipPast("]]>");
        }
        if (second == '?') return instruction();
        if (rootSeen_ || doctypeSeen_) fail(i_, QStringLiteral("A document type declaration out of place"));
        doctypeSeen_ = true;
        return doctype();
    }

    // "--" may not stand inside a comment, nor "-" before its end.
    bool comment() {
        const qsizetype start = i_;
        i_ += 4;
        if (!skipPast("-->")) {
            // "<!-->" and "<!--->" close on the opener's own dashes, as no comment may.
            i_ = start + 2;
            if (!skipPast("-->")) return false;
            fail(start, QStringLiteral("\"--\" in a comment"));
            return true;
        }
        // Searched as the standard library searches, by its first byte: a general search costs
        // more to set up than most comments take to pass.
        const std::string_view body(t_ + start + 4, size_t(i_ - start - 7));
        const std::size_t dashes = body.find("--");
        if (dashes != std::string_view::npos || (!body.empty() && body.back() == '-'))
            fail(start + 4 + (dashes == std::string_view::npos ? 0 : qsizetype(dashes)),
                 QStringLiteral("\"--\" in a comment"));
        return true;
    }

    // The XML declaration stands first in the text and names its version; "xml" in any case
    // names no other instruction.
    bool instruction() {
        const qsizetype start = i_;
        i_ += 2;
        if (!skipPast("?>")) return false;
        const QByteArrayView target(t_ + start + 2, std::min<qsizetype>(3, i_ - start - 4));
        const bool reserved = target.size() == 3 && (target.compare("xml", Qt::CaseInsensitive) == 0) &&
                              (start + 5 >= i_ - 2 || IsBlank(t_[start + 5]));
        if (!reserved) return true;
        if (target != "xml")
            fail(start, QStringLiteral("The reserved instruction name \"%1\"").arg(QString::fromUtf8(target.toByteArray())));
        else if (start != 0)
            fail(start, QStringLiteral("An XML declaration out of place"));
        else if (!QByteArrayView(t_ + start + 5, i_ - start - 5).trimmed().startsWith("version"))
            fail(start, QStringLiteral("An XML declaration without its version"));
        return true;
    }

    // The document type declaration, whose internal subset may declare entities.
    bool doctype() {
        int brackets = 0;
        for (++i_; i_ < n_; ++i_) {
            const char c = t_[i_];
            if (c == '"' || c == '\'') {
                const char* close = static_cast<const char*>(std::memchr(t_ + i_ + 1, c, size_t(n_ - i_ - 1)));
                if (!close) return false;
                i_ = close - t_;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
                --i_;
            } else if (startsWith("<!ENTITY")) {
                qsizetype j = i_ + 8;
                while (j < n_ && IsBlank(t_[j])) ++j;
                const qsizetype name = j;
                while (j < n_ && IsNameByte(t_[j])) ++j;
                declared_.insert(QByteArray(t_ + name, j - name));
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++i_;
                return true;
            }
        }
        return false;
    }

    // Only the attribute values hold anything to judge: the names, blanks and "=" between them
    // are the parser's, which refuses a tag whose structure is broken, so they are passed over
    // sixteen bytes a step up to the next quote or the tag's end.
    bool startTag() {
        if (depth_ == 0 && rootSeen_) fail(i_, QStringLiteral("A second root element"));
        const qsizetype tag = i_++;
        if (!rootSeen_) rootTag_ = tag;
        if (const qsizetype end = window_.plainTagEnd(i_); end >= 0) {
            i_ = end;
            if (t_[i_ - 1] != '/') ++depth_;
            ++i_;
            rootSeen_ = true;
            return true;
        }
        while (true) {
            i_ = window_.find(i_, TMarkupWindow::TagBytes);
            if (i_ >= n_) return false;
            if (t_[i_] == ':') {
                if (prefixes_ && (prefixes_->Offsets.empty() || prefixes_->Offsets.back() != tag))
                    prefixes_->Offsets.push_back(tag);
                ++i_;
                continue;
            }
            if (t_[i_] == '>') {
                if (t_[i_ - 1] != '/') ++depth_;
                ++i_;
                rootSeen_ = true;
                return true;
            }
            const qsizetype opening = i_;
            const char quote = t_[i_++];
            const TMarkupWindow::Set value = quote == '"' ? TMarkupWindow::DoubleValue : TMarkupWindow::SingleValue;
            while (i_ < n_ && t_[i_] != quote && !fault_) {
                if (t_[i_] == '<')
                    fail(i_, QStringLiteral("\"<\" in the value of attribute \"%1\"").arg(attributeBefore(opening)));
                else if (t_[i_] == '&')
                    reference();
                else
                    i_ = window_.find(i_ + 1, value);
            }
            if (i_ >= n_) return false;
            ++i_;
        }
    }

    // The name of the attribute whose value opens at the quote at Quote: the name bytes before
    // its "=" and the blanks around that.
    QString attributeBefore(qsizetype Quote) const {
        qsizetype end = Quote;
        while (end > 0 && IsBlank(t_[end - 1])) --end;
        if (end > 0 && t_[end - 1] == '=') --end;
        while (end > 0 && IsBlank(t_[end - 1])) --end;
        qsizetype begin = end;
        while (begin > 0 && IsNameByte(t_[begin - 1])) --begin;
        return QString::fromUtf8(t_ + begin, end - begin);
    }

    // A character or entity reference at i_; a reference that is none is a fault.
    void reference() {
        const qsizetype start = i_;
        const TReference r = ReadReference(QByteArrayView(t_, n_), start);
        i_ = r.End;
        if (r.Kind == TReferenceKind::NoCharacter)
            fail(start, QStringLiteral("\"%1\" refers to no character")
                            .arg(QString::fromUtf8(t_ + start, std::min(r.End, n_) - start)));
        else if (r.Kind == TReferenceKind::NoReference)
            fail(start, QStringLiteral("\"&\" that begins no reference"));
        else if (r.Kind == TReferenceKind::Entity && !IsPredefinedEntity(r.Name) &&
                 !declared_.contains(r.Name.toByteArray()))
            fail(start, QStringLiteral("Undefined entity \"&%1;\"").arg(QString::fromUtf8(r.Name.toByteArray())));
    }

    const char* t_;
    qsizetype n_;
    TXmlPrefixedTags* prefixes_;
    qsizetype scannedTo_ = 0;
    qsizetype i_ = 0;
    int depth_ = 0;
    bool rootSeen_ = false;
    qsizetype rootTag_ = -1;
    bool stopAtRoot_ = false;
    bool doctypeSeen_ = false;
    QSet<QByteArray> declared_;
    TXmlFault fault_;
    TMarkupWindow window_;
};

// A qualified name read once: its prefix ("" for a name without one) and whether it is
// malformed, with more than one colon or a colon at either end.
struct TQualifiedName {
    QByteArrayView Prefix;
    bool Malformed = false;
};

TQualifiedName qualifiedName(const char* Name) {
    const char* colon = nullptr;
    const char* end = Name;
    bool second = false;
    for (; *end; ++end)
        if (*end == ':') {
            second = second || colon;
            colon = colon ? colon : end;
        }
    if (!colon) return {};
    return {QByteArrayView(Name, colon - Name), second || colon == Name || colon == end - 1};
}

// Whether the element or one around it declares the prefix; "xml" needs no declaration.
// Compared in place, with no name made: the root of most documents binds a prefix or two.
bool declared(pugi::xml_node Element, QByteArrayView Prefix) {
    if (Prefix == "xml" || Prefix == "xmlns") return true;
    const auto binds = [Prefix](const char* Name) {
        return std::strncmp(Name, "xmlns:", 6) == 0 && QByteArrayView(Name + 6) == Prefix;
    };
    for (pugi::xml_node e = Element; e.type() == pugi::node_element; e = e.parent())
        for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
            if (binds(a.name())) return true;
    return false;
}

// The tree as the library hands it out, and as its records lie (see record_layout.h), which
// spares a call into the library per step; the walk below reads either.
struct TLibraryTree {
    using Node = pugi::xml_node;
    using Attribute = pugi::xml_attribute;
    static Node firstChild(Node n) { return n.first_child(); }
    static Node nextSibling(Node n) { return n.next_sibling(); }
    static Node parent(Node n) { return n.parent(); }
    static bool isElement(Node n) { return n.type() == pugi::node_element; }
    static const char* name(Node n) { return n.name(); }
    static Attribute firstAttribute(Node n) { return n.first_attribute(); }
    static Attribute nextAttribute(Attribute a) { return a.next_attribute(); }
    static const char* name(Attribute a) { return a.name(); }
    static const char* value(Attribute a) { return a.value(); }
    static pugi::xml_node library(Node n) { return n; }
};

struct TRecordTree {
    using Node = const node_records::Node*;
    using Attribute = const node_records::Attribute*;
    static Node firstChild(Node n) { return n->first_child; }
    static Node nextSibling(Node n) { return n->next_sibling; }
    static Node parent(Node n) { return n->parent; }
    static bool isElement(Node n) { return node_records::TypeOf(n) == node_records::elementType; }
    static const char* name(Node n) { return node_records::orEmpty(n->name); }
    static Attribute firstAttribute(Node n) { return n->first_attribute; }
    static Attribute nextAttribute(Attribute a) { return a->next; }
    static const char* name(Attribute a) { return node_records::orEmpty(a->name); }
    static const char* value(Attribute a) { return node_records::orEmpty(a->value); }
    static pugi::xml_node library(Node n) {
        return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(const_cast<node_records::Node*>(n)));
    }
};

template <class Tree>
TXmlFault findTreeFault(typename Tree::Node Document, QByteArrayView Buffer, const TXmlPrefixedTags* Prefixes) {
    const auto offset = [&Buffer](const char* Name) {
        const qsizetype at = Name - Buffer.data();
        return at >= 0 && at <= Buffer.size() ? at : 0;
    };
    const auto undeclared = [&offset](const char* Name) {
        return TXmlFault{offset(Name),
                         QStringLiteral("Undeclared namespace prefix in \"%1\"").arg(QString::fromUtf8(Name))};
    };
    const auto malformed = [&offset](const char* Name) {
        return TXmlFault{offset(Name), QStringLiteral("Malformed qualified name \"%1\"").arg(QString::fromUtf8(Name))};
    };
    // Whether an attribute before a on e has its name. Seen holds a bit for the first byte of
    // each name before a, so that most names are told apart from all before them at once.
    const auto givenBefore = [](typename Tree::Node e, typename Tree::Attribute a, uint64_t& seen) {
        const uint64_t first = uint64_t(1) << (static_cast<unsigned char>(*Tree::name(a)) & 63);
        const bool maybe = seen & first;
        seen |= first;
        if (!maybe) return false;
        for (typename Tree::Attribute b = Tree::firstAttribute(e); b != a; b = Tree::nextAttribute(b))
            if (node_records::SameName(Tree::name(a), Tree::name(b))) return true;
        return false;
    };
    const auto twice = [&offset](const char* Name) {
        return TXmlFault{offset(Name), QStringLiteral("Attribute \"%1\" given twice").arg(QString::fromUtf8(Name))};
    };
    // Elements come in text order, as the scan's tags do, and their names stand in the buffer
    // just after their tags' "<": an element named before bound is one whose tag the scan saw
    // without a ":", so that one comparison tells most elements apart.
    const char* const text = Buffer.data();
    std::size_t nextPrefixed = 0;
    const char* bound = nullptr;
    const auto nextBound = [&] {
        bound = nextPrefixed < Prefixes->Offsets.size() ? text + Prefixes->Offsets[nextPrefixed] + 1
                                                        : text + Prefixes->ScannedTo + 1;
    };
    if (Prefixes) nextBound();
    const auto mayHavePrefix = [&](const char* ElementName) {
        if (!Prefixes) return true;
        if (ElementName < bound) return false;
        while (nextPrefixed < Prefixes->Offsets.size() && text + Prefixes->Offsets[nextPrefixed] + 1 < ElementName) {
            ++nextPrefixed;
            nextBound();
        }
        return ElementName >= bound;
    };
    typename Tree::Node e = Tree::firstChild(Document);
    while (e) {
        uint64_t seen = 0;
        if (!Tree::isElement(e)) {
            // Only elements have names and attributes to judge.
        } else if (!mayHavePrefix(Tree::name(e))) {
            // A name given twice needs two attributes at least.
            const typename Tree::Attribute first = Tree::firstAttribute(e);
            if (first && Tree::nextAttribute(first))
                for (typename Tree::Attribute a = first; a; a = Tree::nextAttribute(a))
                    if (givenBefore(e, a, seen)) return twice(Tree::name(a));
        } else {
            const char* elementName = Tree::name(e);
            const TQualifiedName element = qualifiedName(elementName);
            if (element.Malformed) return malformed(elementName);
            if (!element.Prefix.isEmpty() && !declared(Tree::library(e), element.Prefix)) return undeclared(elementName);
            for (typename Tree::Attribute a = Tree::firstAttribute(e); a; a = Tree::nextAttribute(a)) {
                const char* name = Tree::name(a);
                const TQualifiedName attribute = qualifiedName(name);
                if (attribute.Malformed) return malformed(name);
                if (attribute.Prefix == "xmlns" && !*Tree::value(a))
                    return {offset(name),
                            QStringLiteral("Prefix bound to no namespace in \"%1\"").arg(QString::fromUtf8(name))};
                if (givenBefore(e, a, seen)) return twice(name);
                if (!attribute.Prefix.isEmpty() && !declared(Tree::library(e), attribute.Prefix))
                    return undeclared(name);
            }
        }
        // Depth first, in document order.
        if (Tree::firstChild(e)) {
            e = Tree::firstChild(e);
            continue;
        }
        while (e && !Tree::nextSibling(e)) e = Tree::parent(e);
        if (e) e = Tree::nextSibling(e);
    }
    return {};
}

}  // namespace

constinit thread_local bool XmlScanNarrowSteps = false;

TXmlFault FindTextFault(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes) { return TextScan(Utf8, Prefixes).run(); }

qsizetype FindRootStartTag(QByteArrayView Utf8, TXmlPrefixedTags* Prefixes, qsizetype& AfterTag) {
    return TextScan(Utf8, Prefixes).throughRootStartTag(AfterTag);
}

TXmlFault FindTreeFault(const pugi::xml_document& Document, QByteArrayView Buffer, const TXmlPrefixedTags* Prefixes) {
    if (!node_records::Direct()) return findTreeFault<TLibraryTree>(Document, Buffer, Prefixes);
    return findTreeFault<TRecordTree>(reinterpret_cast<const node_records::Node*>(Document.internal_object()), Buffer,
                                      Prefixes);
}
