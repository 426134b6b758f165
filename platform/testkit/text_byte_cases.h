#pragma once

// The bytes every text reader of the program is tried with, one table for all of them: each case
// is a text in one encoding, or bytes that cannot be read right, and every reader must decide the
// same for it: read the text, or refuse naming the byte at fault.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TTextByteCase {
    const char* What;
    // The whole file of a reader's Frame (the case's text in place of "%1"; ASCII, or
    // characters Windows-1252 holds), in this case's encoding and made faulty where it says.
    QByteArray (*Write)(const QString& Frame);
    // The text read, for a case that is read.
    QString Text;
    // The bytes put in where the text is damaged; none for a case that is read.
    QByteArray Fault = {};
    // A UTF-16 text without its byte-order mark: refused by every reader of plain text, read by
    // an XML reader, whose first character "<" gives the width away.
    bool WideWithoutMark = false;

    bool Read() const { return Fault.isEmpty() && !WideWithoutMark; }
};

const std::vector<TTextByteCase>& TextByteCases();

// What the refusal of a case's Bytes must name: the byte at fault and its place in the file,
// "byte 0xE9 at " and " (byte 57 of the file)", or for a wide text without its mark the zero
// byte it begins with. Empty for a case that is read.
QStringList TextByteFault(const TTextByteCase& Case, const QByteArray& Bytes);
