#pragma once

#include <QString>
#include <QStringView>
#include <QLatin1StringView>

// Texts made in great numbers, such as the attribute values of a large document, share memory
// blocks of a few kilobytes: making one copies its characters into the thread's current
// block, and a block is freed with the last text in it. That spares an allocation per text
// when it is made and a release when it goes. A text that outlives the others of its block
// keeps the whole block; a text changed later gets memory of its own, as any shared QString.
// For the XML layer's values and the cells a CSV text is split into.

// The UTF-8 text, NUL-terminated, as a QString equal to QString::fromUtf8(utf8).
QString SharedText(const char* utf8);
// A copy of the text, equal to Text.toString().
QString SharedText(QStringView Text);
// The Latin-1 text (a byte a character), equal to Text.toString().
QString SharedText(QLatin1StringView Text);

// Texts cut in order from one Latin-1 text, such as the fields of a CSV file: its bytes are
// widened a block at a time rather than text by text, and each text is its characters in the
// block, ended by a zero written where the character after it stood. So a text asked for must
// start after the end of the one before, past that character. Whole must stay while texts are
// cut; a block is freed with the last text in it, as SharedText's are.
class TLatin1Slices {
public:
    explicit TLatin1Slices(QLatin1StringView Whole) : whole_(Whole) {}
    TLatin1Slices(const TLatin1Slices&) = delete;
    TLatin1Slices& operator=(const TLatin1Slices&) = delete;
    ~TLatin1Slices() { release(); }

    // Whole.sliced(From, Length) as a text of its own, equal to SharedText of it.
    QString Slice(qsizetype From, qsizetype Length) {
        if (Length <= 0 || From < start_ || From + Length > end_ || Length > longest) return sliceAnew(From, Length);
        char16_t* text = chars_ + (From - start_);
        text[Length] = u'\0';  // as QString keeps it
        --unclaimed_;
        return QString(QString::DataPointer(block_, text, Length));
    }

private:
    static constexpr qsizetype longest = 1024;
    QString sliceAnew(qsizetype From, qsizetype Length);
    void release();

    QLatin1StringView whole_;
    QTypedArrayData<char16_t>* block_ = nullptr;
    // The block holds the characters of Whole from start_ to end_, and one more place.
    char16_t* chars_ = nullptr;
    qsizetype start_ = 0, end_ = 0;
    qsizetype unclaimed_ = 0;
};
