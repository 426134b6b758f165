#pragma once

// The grid's rich text on the clipboard: UTF-16 code units (little-endian) ended by a zero unit,
// read back up to the first zero unit. Other programs' 8-bit rich text is read up to its zero
// (TextFromRichTextBlock tells them apart).

#include "platform/system/clipboard.h"

#include <QByteArray>
#include <QString>

inline const QString RichTextClipboardFormat = CF_RTF_FORMAT;

QByteArray RichTextClipboardData(const QString& Rtf);
QString RichTextFromClipboardData(const QByteArray& Data);

// Whether a paste or drop takes the rich text over the text that comes with it. None is taken
// that holds no rich text ("{\" nowhere). A copy of several cells carries the rich text of one
// of them beside the text of all: the text brings them all back. Rich text whose text is one
// cell, reads as none of its cells alone (another program's paragraphs), or has nothing but
// empty fields beside it, is taken.
// So is the rich text of one merged range that this program copied (for a paste) or is dragging
// (for a drop): its text repeats the range's words in every cell the range covers.
enum class TOfferedBy { Copy, Drag };
bool RichTextTakesAll(const QString& Rtf, const QString& Text, TOfferedBy By = TOfferedBy::Copy);
// What a paste, a drop, a copy and a drag go by, whoever offered the rich text: this program's
// own copy or drag, another window or an earlier run of it, or another program, which a drop
// cannot tell apart. Taken as RichTextTakesAll says, unless the text has several fields on a
// line, or lines none of which reads as the rich text and rich text that lays out a table: a
// table, whose cells go to cells as its text, unless one field is the rich text and the others
// are empty; the merged range this program offered (noted) stays one rich text.
bool TakesRichText(const QString& Rtf, const QString& Text, TOfferedBy By);

// Every copy and every drag of cells tells what it offered; OneRange when it took exactly one
// merged range. A drag forgets it when it ends (Rtf and Text empty).

void NoteOfferedRichText(TOfferedBy By, const QString& Rtf, const QString& Text, bool OneRange);
bool IsOfferedRangeRichText(TOfferedBy By, const QString& Rtf, const QString& Text);
