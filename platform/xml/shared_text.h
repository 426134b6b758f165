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
