#include "grid/stringgrid/clipboard/clipboard_formats.h"

#include "platform/controls/ole_drag_drop.h"
#include "platform/system/text_file.h"

QByteArray RichTextClipboardData(const QString& Rtf) {
    return EncodeText(Rtf + QChar(u'\0'), TTextEncoding::Utf16LE, false);
}

QString RichTextFromClipboardData(const QByteArray& Data) { return TextFromRichTextBlock(Data); }

namespace {
struct TCopiedRange {
    QString Rtf, Text;
};
TCopiedRange& copiedRange() {
    static TCopiedRange range;
    return range;
}
}  // namespace

void NoteCopiedRichText(const QString& Rtf, const QString& Text, bool OneRange) {
    copiedRange() = OneRange ? TCopiedRange{Rtf, Text} : TCopiedRange{};
}

bool IsCopiedRangeRichText(const QString& Rtf, const QString& Text) {
    const TCopiedRange& range = copiedRange();
    return !range.Rtf.isEmpty() && range.Rtf == Rtf && range.Text == Text;
}
