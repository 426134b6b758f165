/*
 * Backs the clipboard interface with the Qt system clipboard and keeps a pointer to the
 * implementation currently installed. Writing builds one QMimeData that holds the plain text and
 * each format under its MIME type: registered names go through RegisteredFormatMimeType, and names
 * containing "/" are kept as they are. For the HTML format it also adds the fragment between the
 * header's offsets as HTML. Reading looks up the registered type and, for rich text only, falls
 * back to the desktop's text/rtf data. The Desktop* helpers and SetDesktopClipboard always use the
 * Qt clipboard, whatever SetClipboard installed.
 */
#include "platform/system/clipboard.h"

#include "platform/system/text_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The number after "Name:" in the header of an HTML clipboard text, or -1.
qsizetype headerOffset(const QByteArray& data, const QByteArray& name) {
    // The first "Name:" anywhere in the bytes wins. For "StartHTML:00000050\r\n" the digits run
    // from just past the colon up to the '\r', giving 50. Without a '\r' it reads to the end, and
    // a non-number such as "x" fails toLongLong and gives -1.
    const qsizetype at = data.indexOf(name + ':');
    if (at < 0) return -1;
    const qsizetype from = at + name.size() + 1;
    const qsizetype end = data.indexOf('\r', from);
    bool ok = false;
    const qsizetype value = data.mid(from, end < 0 ? -1 : end - from).toLongLong(&ok);
    return ok ? value : -1;
}

class SystemClipboard : public TClipboard {
public:
    void SetContent(const QString& text, const std::vector<TClipboardFormat>& formats) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return;
        // A fresh QMimeData is built for each call because setMimeData hands ownership to the
        // clipboard.
        auto* data = new QMimeData;
        data->setText(text);
        for (const auto& [name, bytes] : formats) {
            data->setData(name.contains(u'/') ? name : RegisteredFormatMimeType(name), bytes);
            if (name == CF_HTML_FORMAT) {
                const qsizetype start = headerOffset(bytes, "StartHTML");
                const qsizetype end = headerOffset(bytes, "EndHTML");
                // The offsets count bytes from the start of the whole text, header included. A
                // missing or inverted pair, or an end past the data, leaves the bytes stored but
                // offers no HTML.
                if (start >= 0 && end >= start && end <= bytes.size())
                    data->setHtml(QString::fromUtf8(bytes.mid(start, end - start)));
            }
        }
        clipboard->setMimeData(data);
    }

    QString AsText() override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text() : QString();
    }

    QByteArray FormatData(const QString& format) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        if (!data) return {};
        const QByteArray own = data->data(RegisteredFormatMimeType(format));
        // The own data is returned as is when it is non-empty, when another format is asked for,
        // or when the desktop has no rich text.
        if (!own.isEmpty() || format != CF_RTF_FORMAT || !data->hasFormat(DesktopRichTextMimeType)) return own;
        // Only another program's rich text: 8-bit, ended as programs of this platform end it.
        const QByteArray theirs = data->data(DesktopRichTextMimeType);
        // An empty desktop rich text stays empty, so callers see no rich text rather than a lone
        // zero byte.
        return theirs.isEmpty() ? theirs : theirs + '\0';
    }
};

SystemClipboard systemClipboard;
// Starts at the system clipboard; SetClipboard swaps it.
TClipboard* installed = &systemClipboard;

}  // namespace

QString TextFromRichTextBlock(const QByteArray& Block) {
    if (HasByteOrderMark(Block)) {
        const QString text = DecodeText(Block);
        const qsizetype zero = text.indexOf(QChar(u'\0'));
        return zero < 0 ? text : text.left(zero);
    }
    // 8-bit text has no zero byte before its end: read as units, it never shows "{\".
    QString wide;
    // Byte pairs are read low byte first, and an odd trailing byte is ignored.
    for (qsizetype i = 0; i + 1 < Block.size(); i += 2) {
        const char16_t unit = char16_t(uchar(Block[i]) | (uchar(Block[i + 1]) << 8));
        if (unit == 0) break;
        wide += QChar(unit);
    }
    // 8-bit bytes paired into units put '{' and '\' in one unit, so "{\" appears only in text that
    // really was UTF-16.
    if (wide.contains(QLatin1String("{\\"))) return wide;
    const qsizetype zero = Block.indexOf('\0');
    // Only the bytes before the first zero are handed to DecodeText.
    return DecodeText(zero < 0 ? Block : Block.left(zero));
}

QString RegisteredFormatMimeType(const QString& format) {
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(format);
}

TClipboard& Clipboard() { return *installed; }

QString DesktopClipboardHTML() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? data->html() : QString();
}

QByteArray DesktopClipboardData(const QString& Type) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? data->data(Type) : QByteArray();
}

void SetDesktopClipboard(const QString& Text, const QString& Type, const QByteArray& Data) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setText(Text);
    data->setData(Type, Data);
    clipboard->setMimeData(data);
}

// Passing nullptr falls back to the system clipboard, so Clipboard() never dereferences null.
void SetClipboard(TClipboard* clipboard) { installed = clipboard ? clipboard : &systemClipboard; }
