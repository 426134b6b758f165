#include "grid/stringgrid/clipboard/clipboard_formats.h"

#include "platform/controls/ole_drag_drop.h"
#include "platform/system/text_file.h"

QByteArray RichTextClipboardData(const QString& Rtf) {
    return EncodeText(Rtf + QChar(u'\0'), TTextEncoding::Utf16LE, false);
}

QString RichTextFromClipboardData(const QByteArray& Data) { return TextFromRichTextBlock(Data); }
