#include "platform/xml/arena_text.h"

#include <QAnyStringView>
#include <bit>
#include <cstring>

#include "platform/xml/tree_arena.h"

static_assert(std::endian::native == std::endian::little, "the bytes in the word are read from its low end");

QUtf8StringView TArenaText::bytes(char (&buffer)[8]) const {
    if (bits_ & inWord) {
        std::memcpy(buffer, &bits_, sizeof buffer);
        return QUtf8StringView(buffer, qsizetype(bits_ >> countShift & 7));
    }
    return QUtf8StringView(reinterpret_cast<const char*>(bits_ & ~held));
}

uintptr_t TArenaText::copied(const char* utf8, std::size_t n) {
    if (n <= mostInWord) {
        uintptr_t word = 0;
        std::memcpy(&word, utf8, n);
        return word | uintptr_t(n) << countShift | inWord;
    }
    char* copy = new char[n + 1];
    std::memcpy(copy, utf8, n);
    copy[n] = '\0';
    return reinterpret_cast<uintptr_t>(copy) | held;
}

TArenaText::TArenaText(const QString& text) {
    if (text.isNull()) return;
    const QByteArray utf8 = text.toUtf8();
    bits_ = copied(utf8.constData(), std::size_t(utf8.size()));
}

TArenaText::TArenaText(const TArenaText& other) {
    // A copy is the field's own, alive after the arena is gone.
    if (other.isNull() || (other.bits_ & inWord)) {
        bits_ = other.bits_;
        return;
    }
    const char* utf8 = reinterpret_cast<const char*>(other.bits_ & ~held);
    bits_ = copied(utf8, std::strlen(utf8));
}

void TArenaText::freeHeld() noexcept { delete[] reinterpret_cast<const char*>(bits_ & ~held); }

namespace {

// The n < 8 bytes at utf8 in the low bytes of a word, in as few loads as their count allows,
// with no call: two words that overlap, or the first, middle and last byte.
uintptr_t shortWord(const char* utf8, std::size_t n) {
    const auto byte = [utf8](std::size_t i) { return uintptr_t(static_cast<unsigned char>(utf8[i])) << (8 * i); };
    if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, utf8, 4);
        std::memcpy(&tail, utf8 + n - 4, 4);
        return uintptr_t(head) | uintptr_t(tail) << (8 * (n - 4));
    }
    return n == 0 ? 0 : byte(0) | byte(n / 2) | byte(n - 1);
}

}  // namespace

TArenaText TArenaText::FromValue(const char* utf8) {
    TArenaText text;
    const std::size_t n = std::strlen(utf8);
    // A short text costs less in the word than looked up among those kept.
    if (n <= mostInWord) text.bits_ = shortWord(utf8, n) | uintptr_t(n) << countShift | inWord;
    else if (const char* kept = TreeArena::KeepText(utf8, n)) text.bits_ = reinterpret_cast<uintptr_t>(kept);
    else text.bits_ = copied(utf8, n);
    return text;
}

QString TArenaText::toString() const {
    if (isNull()) return QString();
    char buffer[8];
    return bytes(buffer).toString();
}

bool TArenaText::equals(QStringView text) const {
    if (isNull()) return text.isEmpty();
    char buffer[8];
    return QAnyStringView::equal(bytes(buffer), text);
}
