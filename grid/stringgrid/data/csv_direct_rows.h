#pragma once

// CSV fields made straight into the bytes of the file, for cells whose saved text is the one
// stored: each text is scanned once, its ASCII characters copied as bytes while the scan looks
// for what asks for quotes; only a text with other characters is encoded character by
// character. The bytes are what the plain writer makes of the same fields.

#include <QByteArray>
#include <QString>

class TExchangeFileWriter;

class TCSVDirectRows {
public:
    // Whether Out takes fields made this way: UTF-8 or Windows-1252 with "?" for a character it
    // lacks, and a delimiter that is ASCII and none of the characters a field is scanned for.
    static bool Takes(const TExchangeFileWriter& Out, QChar Delimiter);

    TCSVDirectRows(TExchangeFileWriter& Out, QChar Delimiter);

    // The field of a stored text that needs no more than quotes around it (for a delimiter in
    // it); false, with nothing written, for any other: an empty text, one that may be markup
    // ("<" anywhere, "{" first), one with a quote or a line end, one beginning with a blank.
    bool AppendStored(const QString& Text);
    // A field made by the plain writer.
    void AppendField(const QString& Field);
    void AppendDelimiter() { put(delimiter_); }
    // CR LF; a large piece of whole lines goes to the file.
    void EndLine();
    // Hands what waits to the file.
    void Flush();

private:
    static constexpr qsizetype PieceSize = 1 << 16;
    void put(char Byte);
    // Room for Size more bytes at used_.
    char* room(qsizetype Size);
    // The bytes the plain writer gives a text.
    QByteArray bytesOf(QString Text) const;

    TExchangeFileWriter& out_;
    char delimiter_;
    QByteArray bytes_;
    qsizetype used_ = 0;
    // Whether the waiting bytes hold any above 0x7F.
    bool high_ = false;
};
