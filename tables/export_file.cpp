/*
 * Turns export lines into Windows-1252 bytes, each ended by CR LF, and writes them over a file in
 * one step. Export_Lines checks every line with Check_Export_Text before encoding it, so a refused
 * line raises before any bytes are returned. Write_Export_File turns a failed atomic write into an
 * Exception carrying the reason.
 */
#include "tables/export_file.h"

#include "platform/core/exception.h"
#include "platform/core/sentence.h"
#include "platform/system/files.h"
#include "platform/system/text_file.h"

void Check_Export_Text(const QString& Text, const QString& Place) {
    if (Text.contains(u'\r') || Text.contains(u'\n'))
        throw Exception(QStringLiteral("%1: \"%2\" holds a line break, which would split its line of the file.")
                            .arg(Place, Text.simplified()));
    // UnencodableAt gives the position of a character the code page lacks, or a negative value
    // when every character fits.
    const qsizetype at = UnencodableAt(Text, TTextEncoding::Windows1252);
    if (at < 0) return;
    // A lone surrogate reads as U+FFFD.
    const char32_t code = char32_t(QStringView(Text).mid(at, 2).toUcs4().value(0));
    throw Exception(QStringLiteral("%1: \"%2\" holds the character \"%3\" (U+%4), which the file's code page "
                                   "(Windows-1252) cannot carry.")
                        .arg(Place, Text, QString::fromUcs4(&code, 1),
                             QString::number(uint(code), 16).toUpper().rightJustified(4, u'0')));
}

QByteArray Export_Lines(const QStringList& Lines) {
    QByteArray text;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        Check_Export_Text(Lines[i], QStringLiteral("Line %1 of the file").arg(i + 1));
        // Every line, the last one included, gets its own CR LF, so two lines of three characters
        // give ten bytes.
        text += EncodeText(Lines[i], TTextEncoding::Windows1252, false) + "\r\n";
    }
    return text;
}

void Write_Export_File(const QString& FileName, const QByteArray& Bytes) {
    QString reason;
    if (!WriteFileAtomic(FileName, Bytes, &reason))
        throw Exception(QStringLiteral("Cannot create file \"%1\": %2").arg(FileName, EndSentence(reason)));
}
