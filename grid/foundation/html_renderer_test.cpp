/*
 * Checks the markup renderer through its fixture. measure() lays a string out and reports the
 * widest line, the total height, the plain text and the anchor count. draw() paints onto the
 * fixture's canvas, whose pixels are then read back. hitTest() reports the anchor under a point.
 * Expected sizes are built from width() of named runs and from multiples of gh(), so they follow
 * the fixture's font rather than fixed pixel counts. The last test forces the locale flag for
 * BiDiDrawTextFlags and resets it at its end.
 */
#include "grid/foundation/html_renderer.h"

#include "grid/foundation/html_render_fixture.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/text_line.h"

#include <QElapsedTimer>
#include <QStringList>

namespace {

// Builds QStrings from UTF-8 literals, so the escaped non-ASCII characters in the expectations
// compare as the same code points the renderer produces.
QString q(const char* text) { return QString::fromUtf8(text); }

// Each row gives the markup, the runs of its widest line, the line count, the expected PlainText
// and the expected anchor count; one loop checks all four results for every row.
TEST_F(HTMLRenderTest, MeasuresATableOfSamples) {
    // Widths as the runs of the widest line ("|" between runs: each is measured on its own),
    // heights in lines of "gh".
    const struct {
        const char* html;
        const char* runs;
        int lines;
        const char* plain;
        int anchors;
    } cases[] = {
        {"", "", 1, "", 0},
        {"plain text", "plain |text", 1, "plain text", 0},
        {"a&amp;b", "a&b", 1, "a&&b", 0},
        {"A&B", "AB", 1, "A&B", 0},                     // the single "&" underlines B
        {"a & b", "a |& |b", 1, "a & b", 0},              // nothing to underline: the "&" shows
        {"&lt;B&gt;", "<B>", 1, "<B>", 0},              // shown, not a tag
        {"x&COPY;&euro;", "x\u00A9\u20AC", 1, "x\u00A9\u20AC", 0},
        {"<#12>", "#12", 1, "#12", 0},
        {"one\r\ntwo", "one", 2, "one\rtwo", 0},
        {"one<BR><BR>two", "one", 3, "one\r\rtwo", 0},  // an empty line between
        {"<Z>key</Z>visible", "visible", 1, "keyvisible", 0},
        {"<b>x</b><B>x</B>", "x|x", 1, "xx", 0},
        {"<BIG>x</BIG><QQ>y", "x|y", 1, "xy", 0},
        {"a < b", "a", 1, "a ", 0},                     // a tag without ">" ends the text
        {"ab<", "ab", 1, "ab", 0},
        {"ab<x", "ab", 1, "ab", 0},
        {"<A HREF=\"one\">first</A> <A HREF=\"two\">second</A>", "first| |second", 1, "first second", 2},
        {"<UL><LI>one<LI>two</UL>", "one", 3, "onetwo", 0},  // with its own and the next item's indent
    };
    for (const auto& c : cases) {
        const THTMLDrawResults r = measure(q(c.html));
        // Only the list sample is indented. Its 24 pixels come from its own item and the next one,
        // against 12 for the single item checked further down.
        int expectedWidth = QByteArray(c.html).startsWith("<UL>") ? 24 : 0;
        // Widths are summed run by run to match how the renderer measures. For example, "plain
        // |text" expects width("plain ") + width("text").
        for (const QString& run : q(c.runs).split('|')) expectedWidth += width(run);
        EXPECT_EQ(r.MaxLineWidth, expectedWidth) << c.html;
        EXPECT_EQ(r.TotalHeight, c.lines * gh()) << c.html;
        EXPECT_EQ(r.PlainText, q(c.plain)) << c.html;
        EXPECT_EQ(r.AnchorCount, c.anchors) << c.html;
    }
}

TEST_F(HTMLRenderTest, WordWrapBreaksAtSpacesAndKeepsLongWordsWhole) {
    const int both = width("first second");
    // Room for either word but not both: two lines, the first without its trailing space.
    THTMLDrawResults r = measure("first second", {0, 0, 1 + width("second") + 2, 200});
    EXPECT_EQ(r.TotalHeight, 2 * gh());
    EXPECT_EQ(r.MaxLineWidth, width("second"));
    // Five spare pixels past both words keep the whole text on one line.
    r = measure("first second", {0, 0, 1 + both + 5, 200});
    EXPECT_EQ(r.TotalHeight, gh());
    // A word wider than the rectangle stays on its line.
    r = measure("unbreakable", {0, 0, 10, 200});
    EXPECT_EQ(r.TotalHeight, gh());
    EXPECT_EQ(r.MaxLineWidth, width("unbreakable"));
    // A word split by a tag stays together.
    r = measure("ab<B>cd</B>", {0, 0, 1 + width("ab") + 1, 200});
    EXPECT_EQ(r.TotalHeight, gh());
}

TEST_F(HTMLRenderTest, WithoutWordWrapALineIsCutWithAnEllipsis) {
    THTMLDrawOptions o;
    o.WordWrap = false;
    // Thirty pixels are narrower than the text, yet without wrapping there is still one line.
    const THTMLDrawResults r = measure("two words", {0, 0, 30, 200}, o);
    EXPECT_EQ(r.TotalHeight, gh());
    EXPECT_EQ(r.MaxLineWidth, width("two words"));  // measured whole, for fitting columns
    draw("WWWW WWWW WWWW", {0, 0, 40, 50}, o);
    // The ellipsis and the cut text stay left of the rectangle's exclusive right edge at 40.
    EXPECT_LE(inked(clBlack).Right, 39);
    EXPECT_GT(count(clBlack), 0);
    // The first run past the edge is the last: what follows it is not laid out.
    const THTMLDrawResults cut = measure("a <B>wide</B> tail<BR>next", {0, 0, width("a ") + width("wide"), 200}, o);
    EXPECT_EQ(cut.TotalHeight, gh());
    EXPECT_EQ(cut.PlainText, "a wide");
}

// The values are read first and decoded after, so a "&quot;" inside one does not end it.
TEST_F(HTMLRenderTest, AnAnchorsHrefAndTitleHaveTheirEntitiesDecoded) {
    THTMLDrawResults r;
    // The point x=3 lies inside "link". The decoded "&" comes out doubled, just as in the table's
    // PlainText for "a&amp;b".
    ASSERT_TRUE(hitTest(q("<A HREF=\"a&amp;b\" TITLE=\"&copy; 2024 &euro; &quot;x&quot;\">link</A>"), 3, gh() / 2, r));
    EXPECT_EQ(r.HitHref, "a&&b");
    EXPECT_EQ(r.HitTitle, q("\u00A9 2024 \u20AC \"x\""));
}

TEST_F(HTMLRenderTest, HitTestsAnchorsAndFramesTheFocusedOne) {
    const QString text = "<A HREF=\"one\" TITLE=\"First\">first</A> <A HREF=\"two\">second</A>";
    // The second anchor starts after the inset, the first word and the space between them.
    const int secondLeft = 1 + width("first") + width(" ");
    THTMLDrawResults r;
    ASSERT_TRUE(hitTest(text, secondLeft + 5, gh() / 2, r));
    EXPECT_EQ(r.HitHref, "two");
    // Hit anchors count from 1 here, while FocusAnchor below counts from 0: FocusAnchor 0 frames
    // the anchor that hits as 1.
    EXPECT_EQ(r.HitAnchor, 2);
    EXPECT_EQ(r.AnchorCount, 2);
    // The hit rectangle spans exactly the word across the full line height.
    EXPECT_EQ(r.HitAnchorRect, (TRect{secondLeft, 0, secondLeft + width("second"), gh()}));

    THTMLDrawResults first;
    ASSERT_TRUE(hitTest(text, 3, gh() / 2, first));
    EXPECT_EQ(first.HitHref, "one");
    EXPECT_EQ(first.HitTitle, "First");
    EXPECT_EQ(first.HitAnchor, 1);

    THTMLDrawResults none;
    EXPECT_FALSE(hitTest(text, secondLeft + width("second") + 10, gh() / 2, none));
    // A miss leaves HitAnchor at -1 and HitHref empty.
    EXPECT_EQ(none.HitAnchor, -1);
    EXPECT_TRUE(none.HitHref.isEmpty());
    EXPECT_FALSE(hitTest(text, 3, gh() + 5, none));  // below the line

    // Drawn with anchor 0 focused: a dotted frame one pixel wider than the word on each side.
    THTMLDrawOptions o;
    // The frame is dotted: its top-left pixel is black and the next one is paper. Down the left
    // side the colour alternates by row, so the bottom pixel depends on the parity of gh() - 1.
    o.FocusAnchor = 0;
    const THTMLDrawResults painted = draw(text, area, o);
    EXPECT_EQ(painted.FocusHref, "one");
    const int right = 1 + width("first") + 1;  // the frame's right edge, exclusive
    EXPECT_EQ(at(0, 0), clBlack);
    EXPECT_EQ(at(1, 0), Paper);
    EXPECT_EQ(at(0, gh() - 1), (gh() - 1) % 2 ? Paper : clBlack);
    // The frame's last column, right - 1, holds ink, and the column after it has none.
    EXPECT_NE(count(clBlack, {right - 1, 0, right, gh()}), 0);
    EXPECT_EQ(count(clBlack, {right, 0, right + 1, gh()}), 0);
}

TEST_F(HTMLRenderTest, RightAlignedAnchorsAreHitToTheirEnd) {
    const QString text = "<P ALIGN=\"RIGHT\">go <A HREF=\"end\">there</A>";
    THTMLDrawResults r;
    // The area is 300 pixels wide here, so a right-aligned "there" ends at 300. The point is its
    // middle.
    ASSERT_TRUE(hitTest(text, 300 - width("there") / 2, gh() / 2, r));
    EXPECT_EQ(r.HitHref, "end");
    EXPECT_EQ(r.HitAnchor, 1);
    EXPECT_EQ(r.HitAnchorRect, (TRect{300 - width("there"), 0, 300, gh()}));
}

TEST_F(HTMLRenderTest, AnchorsTakeTheURLColourUnlessColoursAreKept) {
    THTMLDrawOptions o;
    o.URLColor = clRed;
    draw("<A HREF=\"x\">WWW</A> WWW", area, o);
    EXPECT_GT(count(clRed), 0);
    const TRect red = inked(clRed);
    // Red stops before the space and the plain second "WWW".
    EXPECT_LT(red.Right, 1 + width("WWW") + 1);  // the colour ends with the anchor

    // The area is filled again so red left by the first draw cannot be counted.
    canvas.FillRect(area);
    o.KeepColours = true;
    draw("<A HREF=\"x\">WWW</A>", area, o);
    EXPECT_EQ(count(clRed), 0);
    // Still underlined: a black row under the whole word.
    const TRect black = inked(clBlack);
    // The row just under the ink is black across its whole width, which shows the underline runs
    // the full length of the word.
    EXPECT_EQ(count(clBlack, {black.Left, black.Bottom, black.Right + 1, black.Bottom + 1}), black.Right - black.Left + 1);
}

TEST_F(HTMLRenderTest, DrawingStopsAtTheFirstLineThatDoesNotFit) {
    const QString text = "a<BR>b<BR>c";
    // Measuring ignores the rectangle's height and reports all three lines. Drawing stops once the
    // second line, which ends at 2 * gh(), would pass 1.5 * gh().
    EXPECT_EQ(measure(text, {0, 0, 300, gh() * 3 / 2}).TotalHeight, 3 * gh());
    const THTMLDrawResults drawn = draw(text, {0, 0, 300, gh() * 3 / 2});
    EXPECT_EQ(drawn.TotalHeight, gh());
    // Nothing is painted below the first line.
    EXPECT_EQ(notPaper({0, gh(), 300, 200}), 0);
}

TEST_F(HTMLRenderTest, TheCanvasIsGivenBackAsItWas) {
    canvas.Pen.Color = clTeal;
    canvas.Pen.Width = 3;
    canvas.Brush.Color = clSilver;
    canvas.Font.SetStyle(fsItalic);
    // The tags change pen, brush, font, colour and rotation and are left unclosed, so every change
    // must still be undone when drawing ends.
    draw("<B><FONT COLOR=\"clred\" SIZE=\"5\" FACE=\"Tahoma\"><HI>x<P BGCOLOR=\"clblue\"><E>y<R a=\"90\">z");
    EXPECT_EQ(canvas.Pen.Color, clTeal);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.Brush.Color, clSilver);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(canvas.Font.Style(), fsItalic);
    // Height -13 and "Verdana" are not set in this test, so they are the font the fixture's canvas
    // already had.
    EXPECT_EQ(canvas.Font.Height(), -13);
    EXPECT_EQ(canvas.Font.Name(), "Verdana");
    EXPECT_EQ(canvas.Font.Orientation(), 0);
}

TEST_F(HTMLRenderTest, MeasuringAloneCarriesListsAndHiddenTextAcrossLines) {
    // Only-measuring calls lay out as drawing ones do.
    EXPECT_EQ(measure("<UL><LI>one</UL>").MaxLineWidth, 12 + width("one"));
    // Hidden text across the <BR> still counts as hidden on the next line, so only "x" is
    // measured.
    EXPECT_EQ(measure("<Z>a<BR>hidden</Z>x").MaxLineWidth, width("x"));
    EXPECT_EQ(measure("<A HREF=\"1\">a</A><BR><A HREF=\"2\">b</A>").AnchorCount, 2);
}

TEST_F(HTMLRenderTest, MalformedMarkupDrawsWhatItCan) {
    QString deep;
    // 5000 unclosed nesting levels and 20000 repeats of mixed tags and entities only have to pass
    // without failing.
    for (int i = 0; i < 5000; ++i) deep += "<UL><FONT SIZE=\"7\"><A HREF=\"x\">";
    QString many;
    for (int i = 0; i < 20000; ++i) many += "w <B>&amp;</B>&lt;<#x> ";
    const QString cases[] = {
        "<", "<<<<", "<A", "</", "</>", "<>x", "<A HREF=\"", "&", "&amp", "&amp;amp;quot;", "<#", "<#<#>>",
        "<FONT SIZE=99999999999>x", "<FONT SIZE=\"-3\">x", "<IMG SRC=\"IDX:-1\">", "<IMG SRC=\"IDX:99999999999\">",
        "<IMG WIDTH=\"99999999999\" SRC=\"x\">", "<CONTROL TYPE=\"EDIT\" WIDTH=\"-5\">", "<CONTROL WIDTH=\"x\">",
        "<CONTROL TYPE=\"BUTTON\" WIDTH=\"9999999999\" HEIGHT=\"9999999999\">", "<IND x=\"2147483647\">a",
        "<R a=\"99999999999\">x</R>", "</UL></UL></UL>x", "<P INDENT=\"99999999999\">x", "\t<SUB><SUP>x",
        "<BODY BACKGROUND=\"nothing\" BGCOLOR=\"#\">", "<CONTROL TYPE=\"COMBO\" WIDTH=\"3\">", deep, many};
    for (const QString& text : cases) {
        for (const bool wrap : {true, false}) {
            THTMLDrawOptions o;
            o.WordWrap = wrap;
            // Focusing anchor 0 also drives the frame code on every malformed input.
            o.FocusAnchor = 0;
            const THTMLDrawResults m = measure(text, area, o);
            // Even "<" alone must give a width of at least 0 and a height of at least one line.
            EXPECT_GE(m.MaxLineWidth, 0) << qPrintable(text.left(40));
            EXPECT_GT(m.TotalHeight, 0) << qPrintable(text.left(40));
            draw(text, area, o);
            THTMLDrawResults h;
            hitTest(text, 5, 5, h, area, o);
        }
    }
}

TEST_F(HTMLRenderTest, AHugeTextIsLaidOutInLinearTime) {
    QString text;
    // Each repeat ends in <BR>, yet the total is exactly 30000 lines.
    for (int i = 0; i < 30000; ++i) text += "word <B>bold</B> &amp; more<BR>";
    QElapsedTimer timer;
    timer.start();
    const THTMLDrawResults r = measure(text);
    EXPECT_EQ(r.TotalHeight, 30000 * gh());
    // Long stretches without tags, wrapped at every word.
    const THTMLDrawResults words = measure(QString("word ").repeated(100000), {0, 0, 100, 200});
    EXPECT_GT(words.TotalHeight, 10000 * gh());  // the last <BR> starts no line
    // A quadratic layout would take minutes here.
    EXPECT_LT(timer.elapsed(), 60000);
}

TEST(HTMLRunFlags, TurnForRightToLeftOnlyOnARightToLeftLocale) {
    // With the locale flag off, right-to-left modes leave the flags unchanged.
    SetSysLocaleMiddleEastForTests(false);
    EXPECT_EQ(BiDiDrawTextFlags(DT_RIGHT, bdRightToLeft), unsigned(DT_RIGHT));
    // With the flag on, bdRightToLeft adds DT_RTLREADING and mirrors the alignment. DT_RIGHT turns
    // into DT_LEFT, which is 0, so only DT_RTLREADING remains; DT_LEFT turns into DT_RIGHT.
    // DT_CENTER keeps its place, and the NoAlign and ReadingOnly modes keep the given alignment.
    SetSysLocaleMiddleEastForTests(true);
    const struct {
        unsigned flags;
        TBiDiMode mode;
        unsigned expected;
    } cases[] = {
        {DT_LEFT, bdLeftToRight, DT_LEFT},
        {DT_RIGHT, bdRightToLeft, DT_RTLREADING},
        {DT_LEFT, bdRightToLeft, unsigned(DT_RIGHT) | DT_RTLREADING},
        {DT_CENTER, bdRightToLeft, unsigned(DT_CENTER) | DT_RTLREADING},
        {DT_LEFT, bdRightToLeftNoAlign, DT_RTLREADING},
        {DT_RIGHT, bdRightToLeftReadingOnly, unsigned(DT_RIGHT) | DT_RTLREADING},
    };
    for (const auto& c : cases) EXPECT_EQ(BiDiDrawTextFlags(c.flags, c.mode), c.expected) << c.flags << " " << c.mode;
    // Clearing the forced value keeps later tests on the real locale.
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

}  // namespace
