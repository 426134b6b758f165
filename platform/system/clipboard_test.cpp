/*
 * These tests drive the real Qt clipboard, so they need a running QGuiApplication and share its
 * state; each test therefore sets the content before reading it back. They check that text and
 * registered formats round-trip, that the HTML fragment is also offered as desktop HTML only when
 * its offsets are sound, and how rich text passes between the registered format and the desktop's
 * text/rtf type.
 */
#include "platform/system/clipboard.h"

#include "platform/system/text_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

TEST(SystemClipboard, KeepsTextAndRegisteredFormatsAndOffersHtml) {
    const QByteArray document = "<html><body>x &amp; \xc3\xa9 \xe2\x82\xac</body></html>";
    // The header is padded with spaces to 50 bytes so that StartHTML:00000050 points at the
    // document's first byte.
    QByteArray html = "Version:1.0\r\nStartHTML:00000050\r\nEndHTML:00000000\r\n";
    html.resize(50, ' ');
    html += document;
    // The placeholder and the total size both have eight digits, so the patch keeps the header at
    // 50 bytes and the offsets stay correct.
    html.replace("EndHTML:00000000", QByteArray("EndHTML:") + QByteArray::number(html.size()).rightJustified(8, '0'));

    Clipboard().SetContent(QStringLiteral("x & \u00e9"), {{CF_HTML_FORMAT, html}, {QStringLiteral("Other"), "123"}});
    EXPECT_EQ(Clipboard().AsText(), QStringLiteral("x & \u00e9"));
    EXPECT_EQ(Clipboard().FormatData(CF_HTML_FORMAT), html);
    EXPECT_EQ(Clipboard().FormatData(QStringLiteral("Other")), QByteArray("123"));
    EXPECT_TRUE(Clipboard().FormatData(QStringLiteral("Missing")).isEmpty());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // The desktop HTML is exactly the document slice decoded as UTF-8, the two accented characters
    // included.
    EXPECT_EQ(data->html(), QString::fromUtf8(document));

    Clipboard().SetContent(QStringLiteral("plain"), {});
    EXPECT_EQ(Clipboard().AsText(), QStringLiteral("plain"));
    // SetContent replaces everything, so the earlier HTML format is gone.
    EXPECT_TRUE(Clipboard().FormatData(CF_HTML_FORMAT).isEmpty());
}

TEST(SystemClipboard, AnHtmlTextWithBrokenOffsetsIsKeptButNotOfferedAsHtml) {
    // StartHTML 900 lies past the data and EndHTML is no number, so no HTML is offered, yet the
    // raw text is still kept.
    Clipboard().SetContent(QStringLiteral("t"), {{CF_HTML_FORMAT, "Version:1.0\r\nStartHTML:00000900\r\nEndHTML:x\r\n"}});
    EXPECT_FALSE(Clipboard().FormatData(CF_HTML_FORMAT).isEmpty());
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

}  // namespace

namespace {

// Rich text goes to other programs under the desktop's own type as it is given, and theirs is
// read from it as programs of this platform leave it: 8-bit and ended by a zero byte. Rich text
// under the registered format comes first.
TEST(SystemClipboard, RichTextTravelsAsTheDesktopsRichText) {
    const QByteArray ours = "{\\rtf1 caf\xc3\xa9}";
    const QByteArray units = EncodeText(QStringLiteral("{\\rtf1 own}") + QChar(u'\0'), TTextEncoding::Utf16LE, false);
    // The text/rtf entry keeps its name because it contains "/", while the registered entry is
    // read back as its own units instead of the desktop copy.
    Clipboard().SetContent(QStringLiteral("caf\u00e9"), {{CF_RTF_FORMAT, units}, {DesktopRichTextMimeType, ours}});
    EXPECT_EQ(DesktopClipboardData(DesktopRichTextMimeType), ours);
    EXPECT_EQ(Clipboard().FormatData(CF_RTF_FORMAT), units);

    const QByteArray theirs = "{\\rtf1\\ansi caf\\'e9\\par}";
    // Only text/rtf is left, so FormatData falls back to it and appends a zero byte.
    SetDesktopClipboard(QStringLiteral("caf\u00e9"), DesktopRichTextMimeType, theirs);
    EXPECT_EQ(Clipboard().FormatData(CF_RTF_FORMAT), theirs + '\0');
    // The text is ASCII, so the UTF-16 reading never shows "{\" and the 8-bit reading up to the
    // zero byte wins.
    EXPECT_EQ(TextFromRichTextBlock(Clipboard().FormatData(CF_RTF_FORMAT)), QString::fromLatin1(theirs));
    EXPECT_TRUE(Clipboard().FormatData(CF_HTML_FORMAT).isEmpty());

    SetDesktopClipboard(QString(), DesktopRichTextMimeType, QByteArray());
    EXPECT_TRUE(Clipboard().FormatData(CF_RTF_FORMAT).isEmpty()) << "no rich text to read";

    Clipboard().SetContent(QStringLiteral("plain"), {});
    EXPECT_TRUE(Clipboard().FormatData(CF_RTF_FORMAT).isEmpty());
    // Content set with no formats also clears the desktop's rich text.
    EXPECT_TRUE(DesktopClipboardData(DesktopRichTextMimeType).isEmpty());
}

}  // namespace
