/*
 * Tests TRichEdit against rich text: reading its plain text, formats surviving a load, save and
 * reload, typed text taking the format of the text beside it, selection offsets, and drawing.
 * lookAt reads one character's formatting straight from the control's document. inkOf and reds
 * count pixels in an image rendered from the control.
 */
#include "platform/controls/rich_edit.h"

#include "platform/controls/rtf_codec.h"
#include "platform/testkit/testkit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(RichEditText, RichTextReadsAsItsPlainText) {
    const struct {
        const char* Rtf;
        const char16_t* Plain;
    } cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Tahoma;}}{\colortbl;\red255\green0\blue0;}\f0\b Bold\b0  text\par second})",
         u"Bold text\nsecond"},
        {R"({\rtf1 a\tab b\line c\par})", u"a\tb\nc"},
        {R"({\rtf1 caf\'e9 \{x\} \\ end})", u"caf\u00e9 {x} \\ end"},
        {R"({\rtf1 {\*\generator Writer;}\u8364?uro})", u"\u20acuro"},
        {R"({\rtf1\uc2 \u8364??uro{\info{\title t}}})", u"\u20acuro"},
        {"plain", u"plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(TRichEdit::RTFToPlainText(QString::fromLatin1(c.Rtf)), QString::fromUtf16(c.Plain)) << c.Rtf;
}

// What one character looks like in the control's document.
struct TCharLook {
    QString Family;
    double Points;
    bool Bold, Italic, Underline, Strike;
    QColor Color;
    int Offset;
    bool operator==(const TCharLook&) const = default;
};

TCharLook lookAt(TRichEdit& edit, int position) {
    QTextCursor c(edit.Document());
    // charFormat reports the character before the cursor, so position + 1 reads the character at
    // position.
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    const QStringList families = f.fontFamilies().toStringList();
    // The colour stays invalid unless the format sets a foreground, and an offset that was never
    // set reads 0.
    return {families.value(0), f.fontPointSize(), f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline(),
            f.fontStrikeOut(), f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
            f.intProperty(RichTextOffsetProperty)};
}

const char* const MixedRtf =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil Tahoma;}{\f1\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
    R"(\f0\fs16 n{\b b}{\i i}{\ul u}{\strike s}{\cf1 r}{\cf2 B}{\fs28 L}{\f1 A}{\up4 p}{\dn4 d}\par )"
    R"(\qc\b\i\ul\cf1\f1\fs24 all\par })";

TEST(RichEditText, FormattingRoundTripsThroughTheControl) {
    TRichEdit first(nullptr);
    first.LoadRTF(QString::fromLatin1(MixedRtf));
    // Each group on the first line adds one letter. \par gives the line break, and the closing
    // \par leaves no trailing break.
    ASSERT_EQ(first.Text(), QStringLiteral("nbiusrBLApd\nall"));
    // Each character of the first line shows one property; "all" shows them together.
    const struct {
        int Position;
        TCharLook Look;
    } expected[] = {
        {0, {"Tahoma", 8, false, false, false, false, QColor(), 0}},
        {1, {"Tahoma", 8, true, false, false, false, QColor(), 0}},
        {2, {"Tahoma", 8, false, true, false, false, QColor(), 0}},
        {3, {"Tahoma", 8, false, false, true, false, QColor(), 0}},
        {4, {"Tahoma", 8, false, false, false, true, QColor(), 0}},
        {5, {"Tahoma", 8, false, false, false, false, QColor(255, 0, 0), 0}},
        {6, {"Tahoma", 8, false, false, false, false, QColor(0, 0, 255), 0}},
        {7, {"Tahoma", 14, false, false, false, false, QColor(), 0}},
        {8, {"Arial", 8, false, false, false, false, QColor(), 0}},
        {9, {"Tahoma", 8, false, false, false, false, QColor(), 40}},
        {10, {"Tahoma", 8, false, false, false, false, QColor(), -40}},
        {13, {"Arial", 12, true, true, true, false, QColor(255, 0, 0), 0}},
    };
    // Position 13 is the "l" of "all": the 11 letters of the first line and the break come before
    // "a" at 12.
    for (const auto& e : expected) EXPECT_TRUE(lookAt(first, e.Position) == e.Look) << "character " << e.Position;
    EXPECT_EQ(first.Document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The saved text must load back with the same characters and looks, and saving again must give
    // the same string.
    const QString saved = first.SaveRTF();
    for (const QChar c : saved) ASSERT_LT(c.unicode(), 0x80) << "rich text keeps to 7-bit characters";
    TRichEdit second(nullptr);
    second.LoadRTF(saved);
    EXPECT_EQ(second.Text(), first.Text());
    for (int i = 0; i < int(first.Text().size()); ++i) EXPECT_TRUE(lookAt(second, i) == lookAt(first, i)) << "character " << i;
    EXPECT_EQ(second.Document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(second.SaveRTF(), saved) << "writing is stable";
}

TEST(RichEditText, EscapesAndCharactersBeyondAsciiRoundTrip) {
    TRichEdit edit(nullptr);
    // Braces, a backslash, a tab, characters above 0x7F and a line break must all come back
    // through SaveRTF.
    edit.SetText(QStringLiteral("{a}\\b\tc\u00e9\u20ac\nline"));
    const QString saved = edit.SaveRTF();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(TRichEdit::RTFToPlainText(saved), edit.Text());
}

TEST(RichEditText, TypedTextTakesTheFormatWhereItGoesAndCodeTextIsPlain) {
    TRichEdit edit(nullptr);
    edit.LoadRTF(QStringLiteral(R"({\rtf1{\fonttbl{\f0 Tahoma;}}\f0\fs16 {\b bold}{\i it}})"));
    // The caret at 4 sits just after "bold", so X takes bold from the "d" before it; Y at the end
    // takes italic from the last "t".
    edit.SetSelStart(4);
    typeChar(edit, QChar('X'));
    edit.SetSelStart(int(edit.Text().size()));
    typeChar(edit, QChar('Y'));
    EXPECT_EQ(edit.Text(), QStringLiteral("boldXitY"));
    EXPECT_TRUE(lookAt(edit, 4).Bold);
    EXPECT_TRUE(lookAt(edit, 7).Italic);
    EXPECT_FALSE(lookAt(edit, 7).Bold);
    // A selection typed over takes the format of its first character.
    edit.SetSelStart(0);
    edit.SetSelLength(5);
    // Traced through StoreEditedText: old "boldXitY" and new "ZitY" give head 0 and tail 3
    // ("itY"). The first five characters become "Z" in the format found at the paragraph start,
    // the bold of "b".
    typeChar(edit, QChar('Z'));
    EXPECT_EQ(edit.Text(), QStringLiteral("ZitY"));
    EXPECT_TRUE(lookAt(edit, 0).Bold);

    // Text set by code replaces the document in a blank format, with no bold and no font family.
    edit.SetText(QStringLiteral("code"));
    EXPECT_FALSE(lookAt(edit, 0).Bold);
    EXPECT_EQ(lookAt(edit, 0).Family, QString());
}

TEST(RichEditText, SelectionOffsetAppliesToTheSelectionOrToWhatIsTypedNext) {
    TRichEdit edit(nullptr);
    int changes = 0;
    edit.OnSelectionChange = [&](TObject*) { ++changes; };
    edit.SetText(QStringLiteral("x2"));
    edit.SetSelStart(1);
    edit.SetSelLength(1);
    // Setting the selection fires OnSelectionChange.
    EXPECT_GT(changes, 0);
    edit.SetSelOffset(40);
    EXPECT_EQ(edit.SelOffset(), 40);
    EXPECT_TRUE(edit.SaveRTF().contains(QStringLiteral("\\up4 2")));
    edit.SetSelStart(0);
    edit.SetSelLength(1);
    // The selection moved to "x" reads that character's own offset, 0.
    EXPECT_EQ(edit.SelOffset(), 0);

    edit.SetSelStart(2);
    // With nothing selected, the offset waits at the caret and reads back before any typing; the
    // typed "n" then takes it, and "x" keeps 0.
    edit.SetSelOffset(-40);
    EXPECT_EQ(edit.SelOffset(), -40);
    typeChar(edit, QChar('n'));
    EXPECT_EQ(lookAt(edit, 2).Offset, -40);
    EXPECT_EQ(lookAt(edit, 0).Offset, 0);
}

// Dark pixels of the control painted with its text.
int inkOf(TRichEdit& edit) {
    // Counts pixels darker than mid-grey, leaving out 4 columns and 3 rows at each edge so the
    // frame is not counted.
    const QImage image = renderToImage(edit);
    int ink = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

TEST(RichEditText, TextIsDrawnWithItsFormatting) {
    const QString head = QStringLiteral(R"({\rtf1{\fonttbl{\f0 DejaVu Sans;}}{\colortbl ;\red255\green0\blue0;}\f0\fs20 )");
    TRichEdit edit(nullptr);
    edit.SetBounds(0, 0, 200, 40);
    edit.LoadRTF(head + QStringLiteral("Weight test}"));
    const int plain = inkOf(edit);
    edit.LoadRTF(head + QStringLiteral(R"(\b Weight test})"));
    const int bold = inkOf(edit);
    EXPECT_GT(plain, 20);
    // Bold must add more than a fifth again as much ink as the plain run.
    EXPECT_GT(bold, plain + plain / 5) << "bold strokes are heavier";

    edit.LoadRTF(head + QStringLiteral(R"(\cf1 Weight test})"));
    // Counts exact pure-red pixels, the colour \cf1 selects from the table.
    auto reds = [&] {
        const QImage image = renderToImage(edit);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0)) ++count;
        return count;
    };
    EXPECT_GT(reds(), 20);
    edit.SetAllTextColor(clBlack);
    // With clBlack set over all text, no pixel is pure red.
    EXPECT_EQ(reds(), 0) << "an overriding colour replaces the text's own";
}

} // namespace

namespace {

// Other programs' 8-bit rich text escapes its bytes in Windows-1252: quotes, dashes and the euro
// sit below 0xA0 there.
TEST(RichEditText, EscapedBytesReadAsWindows1252) {
    EXPECT_EQ(TRichEdit::RTFToPlainText(QStringLiteral(R"({\rtf1\ansi \'93q\'94 \'96 \'80 caf\'e9})")),
              QStringLiteral("\u201Cq\u201D \u2013 \u20AC caf\u00E9"));
}

} // namespace
