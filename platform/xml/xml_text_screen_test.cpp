#include "platform/xml/xml_text_screen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "platform/core/exception.h"
#include "platform/xml/xml_document.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<QByteArray> descriptions() {
    std::vector<QByteArray> texts;
    const QString folder = QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/");
    for (const QString& name : QDir(folder).entryList({"*.xml"}, QDir::Files)) texts.push_back(readAll(folder + name));
    return texts;
}

// A text the quick look passes, with what it must judge standing in every place: a prolog, a
// prefixed root, values in both quotes, references, a comment, an instruction and text.
const QByteArray plain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- lead -->\n"
                         "<r xmlns:p=\"u\" b='x\"y' c=\"it's\">\n"
                         "  <p:c d=\"&amp;&#65;&#x42;\" e=\"it's &lt;\" f=\"a:b\"/>\n"
                         "  <!-- a \"quoted\" comment -->\n"
                         "  <g p:h=\"2\">x:y &gt; it's</g><?pi data?>\n"
                         "</r>\n";

// One the look leaves to the whole scan: quotes out of step in text, a value in single quotes,
// and a comment after the root.
const QByteArray unplain = "<r><a>5\" long</a><b v='1'/></r>\n<!-- tail -->\n";

// How the document takes the text: "loaded" or the refusal, which names the fault and its place.
QString outcome(const QByteArray& xml, bool whole) {
    XmlScanWhole = whole;
    TXMLDocument doc(nullptr);
    QString result = QStringLiteral("loaded");
    try {
        doc.LoadFromXML(QString::fromUtf8(xml));
    } catch (const Exception& e) {
        result = e.Message;
    }
    XmlScanWhole = false;
    return result;
}

// The quick look in the wider steps and in the narrower steps of other processors.
void expectAsWholeScan(const QByteArray& xml, const char* what) {
    const QString whole = outcome(xml, true);
    for (const bool narrow : {false, true}) {
        XmlScanNarrowSteps = narrow;
        EXPECT_EQ(outcome(xml, false), whole) << what << " narrow " << narrow << ": " << xml.left(400).toStdString();
        XmlScanNarrowSteps = false;
    }
}

// What may begin a fault the parser lets through, or hide one from the quick look.
const QByteArray risky[] = {
    QByteArray("\0", 1), "<", "&", "&nbsp;", "&#1;", "&#0;", "&#x;", "&amp;", "&#xFFFE;", "\x01", "\x0B",
    "\xEF\xBF\xBF", "\xEF\xBF\xBE", "]]>", "]]", "'", "='", "= '<'", "\"", " a=\"<\"", " a='<'", ">", ":", "x:y", " p:q=\"1\"", " q:q=\"1\"",
    " xmlns:z=\"\"", "--", "-", "<!--", "-->", "<!-- - -->", "<![CDATA[x]]>", "<!DOCTYPE r>", "<?xml version=\"1.0\"?>",
    "<?XmL?>", "<?xml-s?>", "<?p?>", "</", "/>", "</r>", "<b/>", "<b>x</b>", "<r>", "=", "text", " ", "\n"};

}  // namespace

// Every description the tests use, and the plain fixture, pass the quick look: the whole scan is
// the exception.
TEST(XmlTextScreen, DescriptionsPassTheQuickLook) {
    for (const bool narrow : {false, true}) {
        XmlScanNarrowSteps = narrow;
        for (const QByteArray& text : descriptions()) {
            TXmlPrefixedTags prefixes;
            EXPECT_GE(ScreenText(text, &prefixes), 0) << text.left(200).toStdString();
        }
        TXmlPrefixedTags prefixes;
        EXPECT_GE(ScreenText(plain, &prefixes), 0);
        EXPECT_LT(ScreenText(unplain, &prefixes), 0);
        EXPECT_TRUE(prefixes.Offsets.empty());
        XmlScanNarrowSteps = false;
    }
}

// The fixtures with each risky piece put in at every place, every byte replaced by one of them,
// and cut after every byte: loaded or refused alike, with the same fault at the same place, as
// the whole scan alone takes them.
TEST(XmlTextScreen, SmallTextsTakeTheWholeScansAnswerWhateverTheyHold) {
    QRandomGenerator random(134);
    for (const QByteArray& fixture : {plain, unplain}) {
        ASSERT_EQ(outcome(fixture, false), "loaded");
        for (qsizetype at = 0; at <= fixture.size(); ++at) {
            for (const QByteArray& piece : risky) expectAsWholeScan(QByteArray(fixture).insert(at, piece), "inserted");
            expectAsWholeScan(fixture.left(at), "cut");
            if (at < fixture.size())
                for (int round = 0; round < 4; ++round) {
                    QByteArray changed = fixture;
                    changed[at] = char(random.bounded(256));
                    expectAsWholeScan(changed, "byte replaced");
                }
        }
    }
}

// The descriptions the tests use, with risky pieces put in at random places and just after the
// quotes, "<" and ">" where the quick look keeps its state, and cut at random places.
TEST(XmlTextScreen, DescriptionsTakeTheWholeScansAnswerWhateverTheyHold) {
    QRandomGenerator random(1340);
    for (const QByteArray& text : descriptions()) {
        ASSERT_EQ(outcome(text, false), "loaded");
        const auto anywhere = [&] { return qsizetype(random.bounded(int(text.size()) + 1)); };
        const auto afterMarkup = [&] {
            const qsizetype from = anywhere();
            for (qsizetype at = from; at < text.size(); ++at)
                if (text[at] == '<' || text[at] == '>' || text[at] == '"') return at + 1;
            return from;
        };
        for (int round = 0; round < 40; ++round) {
            const QByteArray& piece = risky[random.bounded(int(std::size(risky)))];
            const qsizetype at = round % 2 ? anywhere() : afterMarkup();
            expectAsWholeScan(QByteArray(text).insert(at, piece), "inserted");
        }
        for (int round = 0; round < 6; ++round) expectAsWholeScan(text.left(anywhere()), "cut");
    }
}

// The quick look's wider and narrower steps find the same root and take the same tags for
// prefixed, with what may change their answer put in where one of the look's 64-byte blocks
// ends or begins: a quote there opens a value that runs on into the next block.
TEST(XmlTextScreen, WiderAndNarrowerStepsAgreeAtTheBlocksEdges) {
    const auto screened = [](const QByteArray& text, bool narrow) {
        XmlScanNarrowSteps = narrow;
        TXmlPrefixedTags prefixes;
        const qsizetype root = ScreenText(text, &prefixes);
        XmlScanNarrowSteps = false;
        return std::pair(root, prefixes.Offsets);
    };
    const QByteArray pieces[] = {"\"", "<", ":", " p:q=\"1\"", "'", "&", "&#1;", "<!--", "]]>", "\x01", "\xEF\xBF\xBF"};
    std::vector<QByteArray> texts = descriptions();
    texts.push_back(plain);
    for (const QByteArray& text : texts) {
        qsizetype afterTag = 0;
        TXmlPrefixedTags ignored;
        ASSERT_GE(FindRootStartTag(text, &ignored, afterTag), 0);
        std::vector<qsizetype> edges;
        for (qsizetype edge = afterTag; edge <= text.size() && edges.size() < 12; edge += 64) edges.push_back(edge);
        for (qsizetype edge = text.size() - (text.size() - afterTag) % 64; edge > edges.back() && edges.size() < 14;
             edge -= 64)
            edges.push_back(edge);
        for (const qsizetype edge : edges)
            for (const qsizetype at : {edge - 1, edge, edge + 1}) {
                if (at < afterTag || at > text.size()) continue;
                for (const QByteArray& piece : pieces) {
                    const QByteArray changed = QByteArray(text).insert(at, piece);
                    EXPECT_EQ(screened(changed, false), screened(changed, true)) << at << " " << piece.toStdString();
                }
            }
    }
}
