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

TArenaText TArenaText::FromValue(const char* utf8) {
    TArenaText text;
    // A short text costs less in the word than looked up among those kept. Its bytes are taken
    // into the word while it is measured, which spares a call to measure it and one to copy it.
    uintptr_t word = 0;
    std::size_t n = 0;
    for (; n <= mostInWord && utf8[n] != '\0'; ++n) word |= uintptr_t(static_cast<unsigned char>(utf8[n])) << (8 * n);
    if (n <= mostInWord) {
        text.bits_ = word | uintptr_t(n) << countShift | inWord;
        return text;
    }
    n += std::strlen(utf8 + n);
    if (const char* kept = TreeArena::KeepText(utf8, n)) text.bits_ = reinterpret_cast<uintptr_t>(kept);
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
