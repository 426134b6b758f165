#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

// The bytes of an XML file as UTF-8 without a byte-order mark: by the mark, by the zero bytes
// of a wide encoding or by the encoding the declaration names. False with the reason when the
// named encoding is unknown, does not fit the declaration's own bytes, or the text holds bytes
// that are no character of it; Text is then left as it was, and BadByte (when given) is the
// offset of the first byte at fault in the bytes given, or -1 when no byte is.
bool XmlTextToUtf8(QByteArray& Text, QString& Reason, qsizetype* BadByte = nullptr);

// "line L, column C" (1-based, counted in characters) of a byte offset into UTF-8 text.
QString XmlTextPosition(const QByteArray& Utf8, ptrdiff_t Offset);
