#include "platform/xml/arena_text.h"

#include <QAnyStringView>
#include <cstring>

#include "platform/xml/tree_arena.h"

uintptr_t TArenaText::copied(const char* utf8, std::size_t n) {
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
    if (!other.isNull()) bits_ = copied(other.utf8(), std::strlen(other.utf8()));
}

void TArenaText::release() noexcept {
    if (bits_ & held) delete[] utf8();
}

TArenaText TArenaText::FromValue(const char* utf8) {
    TArenaText text;
    const std::size_t n = std::strlen(utf8);
    if (const char* kept = TreeArena::KeepText(utf8, n)) text.bits_ = reinterpret_cast<uintptr_t>(kept);
    else text.bits_ = copied(utf8, n);
    return text;
}

QString TArenaText::toString() const { return isNull() ? QString() : QString::fromUtf8(utf8()); }

bool TArenaText::equals(QStringView text) const {
    return isNull() ? text.isEmpty() : QAnyStringView::equal(QUtf8StringView(utf8()), text);
}
