#pragma once

#include <QString>
#include <QUtf8StringView>
#include <cstddef>
#include <cstdint>

// A text field of a tree read from a document, in one word: the text's UTF-8 bytes, kept in the
// tree's arena (see TreeArena) and shared by the equal texts of the document, held by the field
// itself, or, for the short ids and numbers documents abound in, standing in the word. A QString is made of it when it is asked for. A tree keeps its texts in about
// half the memory QStrings take, and makes them without widening them.
class TArenaText {
public:
    TArenaText() = default;
    // A text that lasts as long as the program, such as a literal, kept by its address.
    template <std::size_t N>
    TArenaText(const char (&literal)[N]) : bits_(reinterpret_cast<uintptr_t>(literal)) {}
    // A copy of the text, held by the field; a null QString gives a null text.
    TArenaText(const QString& text);
    TArenaText(const TArenaText& other);
    TArenaText(TArenaText&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    TArenaText& operator=(TArenaText other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    ~TArenaText() {
        if (bits_ & held) freeHeld();
    }

    // A value as a document holds it, UTF-8 with a NUL: kept in the thread's arena while one is
    // in use, otherwise copied into the field.
    static TArenaText FromValue(const char* utf8);

    // QString::fromUtf8 of the bytes; a null QString for a null text.
    QString toString() const;
    bool isNull() const { return bits_ == 0; }
    // True when toString() would equal text; makes no QString.
    bool equals(QStringView text) const;

private:
    // The bytes are the field's own, freed with it. User-space addresses leave the top bits free.
    static constexpr uintptr_t held = uintptr_t(1) << 63;
    // At most seven bytes in the low bits, their count in the three bits above them.
    static constexpr uintptr_t inWord = uintptr_t(1) << 62;
    static constexpr int countShift = 56;
    static constexpr std::size_t mostInWord = 7;
    static_assert(sizeof(uintptr_t) == 8);

    // The text's bytes and their count; buffer holds them for a text in the word.
    QUtf8StringView bytes(char (&buffer)[8]) const;
    static uintptr_t copied(const char* utf8, std::size_t n);
    void freeHeld() noexcept;

    uintptr_t bits_ = 0;
};
