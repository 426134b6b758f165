#pragma once

// Where the bytes of a text stop being what their Unicode form says they are, and the refusal
// that names that place, shared by every reader that must not guess at a broken text.

#include <QByteArrayView>
#include <QString>

enum class TUnicodeForm { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct TUnicodeCheck {
    // The offset of the first byte that begins no character of the form (overlong, surrogate
    // and out-of-range sequences included, and a character the text ends inside of); -1 when
    // every byte is part of one.
    qsizetype BadAt = -1;
};

TUnicodeCheck CheckUnicode(QByteArrayView Bytes, TUnicodeForm Form);

// Whether bytes that are not valid UTF-8 are still a UTF-8 text, one with damaged bytes: its
// valid sequences of several bytes, those of three or four weighing most, clearly outnumber the
// bytes that begin no character. A text in a single-byte code page forms such sequences only by
// chance (a capital accented letter before a symbol: "Ä–"), amid bytes that form none.
bool DamagedUtf8(QByteArrayView Bytes);

// What DamagedUtf8 weighs, gathered over a text given in pieces that each end at a character
// (a line end): a writer of code page text checks with it that its file will not be refused.
class TUtf8Evidence {
public:
    void Add(QByteArrayView Bytes);
    // Some bytes are not UTF-8, and DamagedUtf8 takes the whole for UTF-8 with damaged bytes.
    bool Damaged() const;
    // Every byte above 0x7F forms UTF-8: a reader takes the whole for UTF-8.
    bool WhollyUtf8() const { return stray_ == 0 && weight_ > 0; }

private:
    qsizetype weight_ = 0, stray_ = 0;
};

// The name a refusal gives the form: "UTF-8", "UTF-16 LE" ...
QString UnicodeFormName(TUnicodeForm Form);

// "The text is not valid <Name>: byte 0xNN at line L, column C" for UTF-8 ("unit 0xNNNN" for
// the wide forms, "the text ends inside a character" for a cut one); lines end at CR, LF or
// CR LF, columns count characters, both from 1. BadAt comes from CheckUnicode.
QString UnicodeRefusal(QByteArrayView Bytes, TUnicodeForm Form, qsizetype BadAt, const QString& Name);
