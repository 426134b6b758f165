#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// The registered format of HTML fragments: a header of byte offsets, then the document (see the
// grid's MakeHTMLClipboardText), in UTF-8.
inline const QString CF_HTML_FORMAT = QStringLiteral("HTML Format");

// The registered format of rich text. Programs of this platform leave it as the grid's UTF-16
// units or as 8-bit text; the desktop's own rich text type holds 8-bit text without an end mark.
inline const QString CF_RTF_FORMAT = QStringLiteral("Rich Text Format");
inline const QString DesktopRichTextMimeType = QStringLiteral("text/rtf");

// Rich text as programs leave it: the UTF-16 units the grid writes, up to a zero unit, when they
// read as rich text ("{\" among them); else 8-bit text up to its zero byte, UTF-8 when it reads
// as such, else Windows-1252. A byte-order mark chooses the form and is dropped.
QString TextFromRichTextBlock(const QByteArray& Block);

// The toolkit's name for data under a registered format name, the same for the clipboard and for
// drag and drop, so that programs of this platform read each other's formats.
QString RegisteredFormatMimeType(const QString& format);

// Data under a registered format name, or under one of the desktop's own types (a name with a
// "/", as "text/rtf"), which goes to other programs as it is.
using TClipboardFormat = std::pair<QString, QByteArray>;

// The desktop clipboard.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    // Replaces what the clipboard holds with a plain text and data under registered formats.
    virtual void SetContent(const QString& text, const std::vector<TClipboardFormat>& formats) = 0;
    virtual QString AsText() = 0;
    // The data under a registered format, empty when there is none.
    virtual QByteArray FormatData(const QString& format) = 0;
};

// The system clipboard. Registered formats are kept under their names for programs of the same
// platform; "HTML Format" is also offered as the desktop's own HTML (the document between its
// StartHTML and EndHTML offsets), so that other programs paste it as HTML. "Rich Text Format" is
// read from the desktop's rich text when only another program's is there.
TClipboard& Clipboard();
// The HTML the desktop's clipboard offers other programs, whichever clipboard is installed.
QString DesktopClipboardHTML();
// The data the desktop's clipboard offers other programs under one of the desktop's own types.
QByteArray DesktopClipboardData(const QString& Type);
// Leaves on the desktop's clipboard what a program that knows none of the registered formats
// leaves: Text, and Data under one of the desktop's own types.
void SetDesktopClipboard(const QString& Text, const QString& Type, const QByteArray& Data);
// Installs a clipboard (not owned); nullptr returns to the system clipboard.
void SetClipboard(TClipboard* clipboard);
