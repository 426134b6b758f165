/*
 * Packs the grid's rich text for the clipboard, and keeps one noted pair of rich text and text for
 * copies and one for drags, so a later check matches only the exact pair one merged range offered.
 */
#include "grid/stringgrid/clipboard/clipboard_formats.h"

#include "platform/system/text_file.h"

QByteArray RichTextClipboardData(const QString& Rtf) {
    return EncodeText(Rtf + QChar(u'\0'), TTextEncoding::Utf16LE, false);
}

QString RichTextFromClipboardData(const QByteArray& Data) { return TextFromRichTextBlock(Data); }

namespace {
struct TOfferedRange {
    QString Rtf, Text;
};
TOfferedRange& offeredRange(TOfferedBy By) {
    static TOfferedRange ranges[2];
    // Copy and Drag index the two slots, so each overwrites only its own note.
    return ranges[int(By)];
}
}  // namespace

void NoteOfferedRichText(TOfferedBy By, const QString& Rtf, const QString& Text, bool OneRange) {
    // Anything else empties the slot, and an empty note never matches.
    offeredRange(By) = OneRange && Rtf.contains(QLatin1String("{\\")) ? TOfferedRange{Rtf, Text} : TOfferedRange{};
}

bool IsOfferedRangeRichText(TOfferedBy By, const QString& Rtf, const QString& Text) {
    const TOfferedRange& range = offeredRange(By);
    return !range.Rtf.isEmpty() && range.Rtf == Rtf && range.Text == Text;
}
