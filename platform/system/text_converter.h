#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The system's character converter: text in any encoding it knows, into UTF-8.
enum class TConversion { Done, UnknownEncoding, InvalidBytes };

// Converts Bytes, written in the encoding named Encoding (names compared without regard to
// case), into Out. With InvalidBytes, Out holds the text before the first byte sequence the
// encoding has no character for (or that the text ends inside of), and BadAt that sequence's
// offset into Bytes.
TConversion ConvertToUtf8(QByteArrayView Bytes, const QByteArray& Encoding, QByteArray& Out, qsizetype& BadAt);
