#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the bytes of a text file were read. Latin1 is the bytes as they are, one character
// 0..255 each (a text already converted to a code page of its own).
enum class TTextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Windows1252, Latin1 };

// A whole text file as lines.
struct TTextFileLines {
    bool Ok = false;  // false when the file could not be opened or read, or was refused
    QString Error;    // the system's reason when not Ok, no regular file's, or the refusal (TextRefusal)
    // Read, but its bytes cannot be read right (DecodeTextChecked): nothing of it is used.
    bool Refused = false;
    TTextEncoding Encoding = TTextEncoding::Utf8;
    QStringList Lines;
};

// Decodes the bytes of a whole text file. A byte-order mark selects UTF-8, UTF-16 or UTF-32
// (either byte order) and is dropped. Without one the bytes are UTF-8 when they are valid
// UTF-8, else Windows-1252, which stands in for the system's ANSI code page: it maps every
// byte, so no file is refused ("¶" is 0xB6 there).
QString DecodeText(const QByteArray& bytes, TTextEncoding* encoding = nullptr);

// Whether the bytes begin with one of the byte-order marks DecodeText reads.
bool HasByteOrderMark(const QByteArray& bytes);

// As DecodeText, for readers that must not guess: false, with the reason and the place of the
// first byte at fault, for bytes that cannot be read right: a text with a mark that holds a
// sequence its form has no character for, a text without one that WideTextStart takes for
// UTF-16 or UTF-32 without its mark, and a UTF-8 text with damaged bytes (DamagedUtf8). Other
// texts without a mark that are not valid UTF-8 are Windows-1252, as with DecodeText.
bool DecodeTextChecked(const QByteArray& bytes, QString& text, TTextEncoding* encoding, QString& reason);

// The first zero byte of a text without a mark that DecodeTextChecked refuses as UTF-16 or
// UTF-32 without its mark; -1 for every other text. Head holds the text's first bytes (four
// are enough), Size is the length of the whole text. A writer of a text without a mark checks
// its bytes with it, so as not to write what it cannot read back.
qsizetype WideTextStart(QByteArrayView Head, qsizetype Size);

// The bytes of a text in an encoding, with the byte-order mark of the Unicode ones when
// ByteOrderMark. Windows-1252 writes "?" for a character it cannot hold.
QByteArray EncodeText(const QString& text, TTextEncoding encoding, bool ByteOrderMark);

// The position of the first character of the text that the encoding has no byte for (a
// single-byte one), or of a unit that is no character (a lone surrogate), which no encoding
// holds; -1 when it holds every one.
qsizetype UnencodableAt(const QString& text, TTextEncoding encoding);
// Every lone surrogate of the text becomes U+FFFD, as the UTF-8 and UTF-32 encoders write it:
// a UTF-16 file never holds a unit its readers refuse.
void ReplaceLoneSurrogates(QString& text);
// "UTF-8", "Windows-1252" ...
QString TextEncodingName(TTextEncoding encoding);

// Splits a text into lines at CR, LF and CR LF. A line end closes its line, so a text that ends
// with one has no empty last line, and the empty text has no lines at all.
QStringList SplitTextLines(const QString& text);

// How every reader refuses a text it cannot read right: "Cannot read " + Source (file "X", the
// stream) + ". " + the reason DecodeTextChecked gave, which names the byte.
QString TextRefusal(const QString& Source, const QString& Reason);
// file "X", as a refusal names a file.
QString TextFileSource(const QString& FileName);
// Whether Message is the refusal of the text of the file FileName, as a reader of it raised it.
bool IsTextFileRefusal(const QString& Message, const QString& FileName);

// Reads a whole text file and splits it into lines (DecodeTextChecked, SplitTextLines); a text
// it refuses is Refused, with no lines. What is no regular file is not read (ReadRegularFile).
TTextFileLines ReadTextFileLines(const QString& fileName);
