/*
 * Reads, checks and writes the files the grid exchanges as text: whole files are loaded as bytes
 * and decoded only through the checked decoding, so unreadable text is refused with its reason.
 * TExchangeFileWriter streams bytes to its file, optionally after an existing file's bytes for an
 * append. It keeps the first four bytes, the total size and Windows-1252 evidence as it goes, so
 * Commit can refuse a text that would read back as another encoding before the file is committed.
 * TExchangeProgress and the column helpers connect the exchange code to the grid's event and its
 * hidden-column mapping.
 */
#include "grid/stringgrid/data/exchange_files.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/exception.h"
#include "platform/core/regular_file.h"
#include "platform/core/stream.h"
#include "platform/system/files.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The failure names the system's reason, so a full disk or a read-only folder can be told apart.
Exception fileError(const QString& FileName, const QString& Reason) {
    return Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, Reason));
}
Exception writeError(const QString& FileName, const QString& Failure, const QString& Reason) {
    // An empty Failure falls back to the "Cannot create file" wording; otherwise the caller's
    // message leads and the system's reason follows it.
    return Failure.isEmpty() ? fileError(FileName, Reason) : Exception(Failure + QStringLiteral(": ") + Reason);
}
}  // namespace

QByteArray ReadExchangeBytes(const QString& FileName) {
    TMemoryStream stream;
    stream.LoadFromFile(FileName);
    return stream.Memory();
}

void RefuseNonRegularFile(const QString& FileName) {
    // A file that does not exist yet passes, since it is about to be created.
    if (!QFileInfo::exists(FileName)) return;
    if (const QString refusal = RegularFileRefusal(FileName); !refusal.isEmpty())
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, refusal));
}

QString CheckedExchangeText(const QByteArray& Bytes, const QString& Source) {
    QString text, reason;
    if (!DecodeTextChecked(Bytes, text, nullptr, reason)) throw Exception(TextRefusal(Source, reason));
    return text;
}

TTextEncoding AppendEncoding(const QByteArray& Bytes, TTextEncoding Ascii) {
    TTextEncoding encoding = Ascii;
    // Pure ASCII reads the same in any supported encoding, so only a non-ASCII byte lets the
    // decoding choose; otherwise the encoding asked for stays.
    if (std::any_of(Bytes.begin(), Bytes.end(), [](char b) { return b & 0x80; })) DecodeText(Bytes, &encoding);
    return encoding;
}

TExchangeAppend ReadForAppend(const QString& FileName, bool Unicode, TTextEncoding CodePage) {
    const TTextEncoding fresh = Unicode ? TTextEncoding::Utf16LE : CodePage;
    // With no file, the new text takes the encoding the save would use: UTF-16 LE for Unicode,
    // else the code page.
    if (FileName.isEmpty() || !FileExists(FileName)) return {QByteArray(), QString(), fresh};
    TExchangeAppend old{ReadExchangeBytes(FileName), QString(), fresh};
    old.Text = CheckedExchangeText(old.Bytes, TextFileSource(FileName));
    // An existing ASCII file in Unicode mode continues as UTF-8, not UTF-16, so the old unmarked
    // bytes and the new ones share one encoding; an empty file keeps the fresh encoding.
    if (!old.Bytes.isEmpty()) old.Encoding = AppendEncoding(old.Bytes, Unicode ? TTextEncoding::Utf8 : CodePage);
    return old;
}

void RefuseMarkBytes(const QString& FileName, const QByteArray& Head) {
    if (HasByteOrderMark(Head))
        throw Exception(QStringLiteral("Cannot write file \"%1\". Its text begins with the bytes of a byte-order mark, which "
                                       "would make it read as Unicode text").arg(FileName));
}

void RefuseWideStart(const QString& FileName, QByteArrayView Head, qsizetype Size) {
    if (WideTextStart(Head, Size) >= 0)
        throw Exception(QStringLiteral("Cannot write file \"%1\". Its text begins with a zero character, which would "
                                       "make it read as UTF-16 or UTF-32 text").arg(FileName));
}

void RefuseMisreadCodePage(const QString& FileName, const TUtf8Evidence& Evidence) {
    if (Evidence.Damaged())
        throw Exception(QStringLiteral("Cannot write file \"%1\". In Windows-1252 its text would read as UTF-8 with "
                                       "damaged bytes").arg(FileName));
    if (Evidence.WhollyUtf8())
        throw Exception(QStringLiteral("Cannot write file \"%1\". In Windows-1252 its text would read back as UTF-8, "
                                       "changed; save it as Unicode").arg(FileName));
}

QString ReadExchangeText(const QString& FileName) {
    return CheckedExchangeText(ReadExchangeBytes(FileName), TextFileSource(FileName));
}

void WriteExchangeFile(const QString& FileName, const QByteArray& Bytes, const QString& Failure) {
    QString reason;
    if (!WriteFileAtomic(FileName, Bytes, &reason)) throw writeError(FileName, Failure, reason);
}

QByteArray ExchangeLines(const QStringList& Lines, TTextEncoding Encoding, bool BOM) {
    QString text;
    qsizetype size = 0;
    for (const QString& line : Lines) size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : Lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return EncodeText(text, Encoding, BOM);
}

TExchangeFileWriter::TExchangeFileWriter(const QString& FileName, TTextEncoding Encoding, bool BOM, bool Exact)
    : fileName_(FileName), encoding_(Encoding), bom_(BOM), exact_(Exact), marked_(BOM), file_(FileName) {
    if (!file_.Open()) fail();
}

TExchangeFileWriter::TExchangeFileWriter(const QString& FileName, const TExchangeAppend& Old, bool BOM)
    : TExchangeFileWriter(FileName, Old.Encoding, BOM && Old.Bytes.isEmpty(), !Old.Bytes.isEmpty()) {
    Continue(Old.Bytes, Old.Text);
}

void TExchangeFileWriter::Continue(const QByteArray& Bytes, const QString& Text) {
    // The old bytes count as marked only if they come first in the file.
    marked_ = marked_ || (size_ == 0 && HasByteOrderMark(Bytes));
    write(Bytes);
    // An old last line without its end gets CRLF queued as text, so it is encoded in the file's
    // own encoding before the first new row.
    if (!Text.isEmpty() && !Text.endsWith(u'\n') && !Text.endsWith(u'\r')) text_ += QLatin1String("\r\n");
}

void TExchangeFileWriter::write(QByteArrayView Bytes, bool Ascii) {
    // Only the first four bytes are kept, enough for Commit to look for a byte-order mark or a
    // leading zero character.
    if (head_.size() < 4) head_ += Bytes.first(std::min<qsizetype>(Bytes.size(), 4 - head_.size()));
    size_ += Bytes.size();
    // ASCII bytes weigh nothing either way.
    if (encoding_ == TTextEncoding::Windows1252 && !Ascii) evidence_.Add(Bytes);
    if (!file_.Write(Bytes.data(), Bytes.size())) fail();
}

void TExchangeFileWriter::WriteEncoded(QByteArrayView Bytes, bool Ascii) {
    // Queued text is written first so that it stays ahead of the new bytes in the file.
    if (!text_.isEmpty()) flush();
    if (bom_) {
        write(EncodeText(QString(), encoding_, true));
        bom_ = false;
    }
    write(Bytes, Ascii);
}

void TExchangeFileWriter::flush() {
    // For example, appending "日" to a Windows-1252 file finds it at its index and refuses it as
    // U+65e5.
    const qsizetype lost = exact_ ? UnencodableAt(text_, encoding_) : -1;
    if (lost >= 0)
        throw Exception(QStringLiteral("Cannot write file \"%1\". The character U+%2 cannot be written in the file's "
                                       "encoding, %3")
                            .arg(fileName_)
                            .arg(text_[lost].unicode(), 4, 16, QChar(u'0'))
                            .arg(TextEncodingName(encoding_)));
    // A unit that is no character is written as the encoders write it, never as the reader refuses.
    ReplaceLoneSurrogates(text_);
    // A pending mark goes out with this text, then is cleared so it is written once.
    write(EncodeText(text_, encoding_, bom_));
    bom_ = false;
    text_.resize(0);
}

void TExchangeFileWriter::Commit() {
    flush();
    // A text without a mark that begins as a wide one does would be refused when read.
    if (!marked_ && encoding_ != TTextEncoding::Latin1) RefuseWideStart(fileName_, head_, size_);
    if (!marked_) RefuseMarkBytes(fileName_, head_);
    RefuseMisreadCodePage(fileName_, evidence_);
    if (!file_.Commit()) fail();
}

void TExchangeFileWriter::fail() { throw fileError(fileName_, file_.Error()); }

bool TExchangeProgress::Wanted() const { return static_cast<bool>(grid_.OnFileProgress); }

void TExchangeProgress::Report(double Current, double Divisor) {
    // A Divisor of zero or less gives no percentage, so nothing is reported.
    if (!Wanted() || Divisor <= 0) return;
    const int percent = static_cast<int>(std::lround(Current * 100 / Divisor));
    // Only a change is reported: Current 1 of Divisor 3 gives 33, and further calls that also
    // round to 33 stay silent.
    if (percent == last_) return;
    last_ = percent;
    grid_.OnFileProgress(&grid_, static_cast<int16_t>(percent));
}

QString TExStringGridPrivate::exportCell(TRealCol ACol, int ARow) {
    // A cell covered by a merged range holds no text of its own.
    const TShownRow row(ARow);
    return isMergedNonBaseCell(ACol, row) ? QString() : saveCell(ACol, row);
}

int ImportedColumn(const TExStringGrid& Grid, int Field) {
    return TExStringGridPrivate::of(Grid).savedCol(Field).Value;
}

qint64 ImportedColCount(const TExStringGrid& Grid, qint64 End) {
    // Without SaveHiddenCells the file holds only shown columns, so End already counts them.
    if (!Grid.SaveHiddenCells || End <= 0) return End;
    // An end past the int range lies beyond every column, so all hidden columns are taken off.
    if (End > INT_MAX) return End - Grid.NumHiddenColumns();
    return Grid.RealToDisplCol(static_cast<int>(End));
}
