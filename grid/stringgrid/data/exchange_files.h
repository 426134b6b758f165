#pragma once

// What the grid's exchange formats share: whole files read and written at once, the text
// encodings they are written in, and the progress they report.

#include "platform/system/atomic_file.h"
#include "platform/system/text_file.h"
#include "platform/system/unicode_validation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TExStringGrid;

// The file's bytes. A missing or unreadable file, or what is no regular file (a folder, a FIFO,
// a device), raises the file error.
QByteArray ReadExchangeBytes(const QString& FileName);
// Raises the file error of ReadExchangeBytes for what is there but is no regular file, for a
// reader that words a missing file its own way.
void RefuseNonRegularFile(const QString& FileName);
// The decoded text of a whole file (its encoding from a byte-order mark, else UTF-8 when valid,
// else ANSI), with the file errors of ReadExchangeBytes; bytes that cannot be read right raise
// as CheckedExchangeText does.
QString ReadExchangeText(const QString& FileName);
// The text of a file's bytes; bytes that cannot be read right (DecodeTextChecked) raise, naming
// Source and the first byte at fault.
QString CheckedExchangeText(const QByteArray& Bytes, const QString& Source);
// The encoding of text appended to a file of these bytes: the file's own (its mark's, else UTF-8
// when valid, else the code page), or Ascii when every byte is ASCII, which reads the same in
// either.
TTextEncoding AppendEncoding(const QByteArray& Bytes, TTextEncoding Ascii);
// What an append writes after: the bytes of the file (none when FileName is empty or names no
// file), the text they read as, raising where they cannot be read right (CheckedExchangeText),
// and the encoding new text takes: the file's own, else with Unicode UTF-16 for an empty file
// and UTF-8 after ASCII bytes (which UTF-16 could not follow), without it CodePage.
struct TExchangeAppend {
    QByteArray Bytes;
    QString Text;
    TTextEncoding Encoding;
};
TExchangeAppend ReadForAppend(const QString& FileName, bool Unicode, TTextEncoding CodePage);
// Raises where bytes written without a byte-order mark begin with one's bytes: the readers would
// take them for the mark and the text for Unicode.
void RefuseMarkBytes(const QString& FileName, const QByteArray& Head);
// Raises where bytes written without a byte-order mark begin as a wide text does (a zero
// character first): the readers would refuse them as UTF-16 or UTF-32 without its mark. Head is
// the first bytes of a text of Size bytes.
void RefuseWideStart(const QString& FileName, QByteArrayView Head, qsizetype Size);
// Raises where code page bytes, weighed as Evidence, would read back as UTF-8: damaged, or
// whole and so as other text.
void RefuseMisreadCodePage(const QString& FileName, const TUtf8Evidence& Evidence);
// Replaces the file as a whole: written beside it and renamed over it, so a failure leaves the
// old file as it was. Raises Failure (or the file error when empty) followed by the system's
// reason when it cannot be written.
void WriteExchangeFile(const QString& FileName, const QByteArray& Bytes, const QString& Failure = QString());
// Each line ended by CR LF, in the encoding, with a byte-order mark when BOM.
QByteArray ExchangeLines(const QStringList& Lines, TTextEncoding Encoding, bool BOM);

// A file written in pieces while its text is made, so that a large export never holds the
// whole text at once; like WriteExchangeFile it replaces the file only on Commit. A writer
// destroyed before Commit leaves the old file as it was.
class TExchangeFileWriter {
public:
    // Raises the file error with the system's reason when the file cannot be written. With
    // Exact, a character the encoding has none for raises instead of becoming "?".
    TExchangeFileWriter(const QString& FileName, TTextEncoding Encoding, bool BOM, bool Exact = false);
    // Appends to the file Old was read from: its bytes first, as they are, then the text in its
    // encoding, a character it has none for raising. An empty file is written anew, with a
    // byte-order mark when BOM.
    TExchangeFileWriter(const QString& FileName, const TExchangeAppend& Old, bool BOM);
    // The bytes of a file appended to, written as they are ahead of the text; Text is what they
    // read as. When it ends inside a line, the new text begins with a line end.
    void Continue(const QByteArray& Bytes, const QString& Text);
    // Text waiting to be written; whole lines only, so that a piece never splits a character.
    QString& Text() { return text_; }
    // Writes the waiting text once it has grown large.
    void LineDone() {
        if (text_.size() >= PieceSize) flush();
    }
    // Whole lines already in the file's encoding, after the waiting text; Ascii when no byte is
    // above 0x7F, which spares the check that code page bytes read back.
    void WriteEncoded(QByteArrayView Bytes, bool Ascii);
    void Commit();

    TTextEncoding Encoding() const { return encoding_; }
    // Whether a character the encoding has none for raises instead of becoming "?".
    bool Exact() const { return exact_; }

private:
    static constexpr qsizetype PieceSize = 1 << 16;
    void flush();
    void write(QByteArrayView Bytes, bool Ascii = false);
    void fail();

    QString fileName_;
    TTextEncoding encoding_;
    bool bom_;
    bool exact_;
    // The first bytes of the file and its length, for the check that it reads back.
    QByteArray head_;
    qint64 size_ = 0;
    bool marked_ = false;
    // Code page bytes, weighed as the readers weigh a text without a mark.
    TUtf8Evidence evidence_;
    TAtomic_File file_;
    QString text_;
};

// OnFileProgress of one operation: a percentage, sent only when it changed.
class TExchangeProgress {
public:
    explicit TExchangeProgress(TExStringGrid& Grid) : grid_(Grid) {}
    bool Wanted() const;
    void Report(double Current, double Divisor);

private:
    TExStringGrid& grid_;
    int last_ = -1;
};

// The stored column that field Field of an imported text goes to: without SaveHiddenCells the
// fields are the shown columns, as the writers write them.
int ImportedColumn(const TExStringGrid& Grid, int Field);
// The column count that shows the fields before End of an imported text: with SaveHiddenCells
// they are stored columns, and the hidden ones among them stay hidden beside the shown ones.
qint64 ImportedColCount(const TExStringGrid& Grid, qint64 End);
