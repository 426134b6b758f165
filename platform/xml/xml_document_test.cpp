/*
 * Tests for TXMLDocument, IXMLNode and TXMLNodeList: building documents in code, saving them and
 * loading them from strings and files, and the exact refusal messages for malformed markup and
 * undecodable bytes. Each test makes its own TXMLDocument with a null owner and, where files are
 * involved, a TempFolder that holds them. Refusals are observed through messageOf, which yields
 * the text of what the wrapped call throws. expectEmpty checks the state a failed load or a Clear
 * must leave. The global XmlScanNarrowSteps switch is set only around single loads and put back to
 * false, so other cases see the default scan.
 */
#include "platform/xml/xml_document.h"
#include "platform/testkit/exception_message.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <memory>
#include <cstring>

#include "platform/core/exception.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/fifo.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/code_page_texts.h"
#include "platform/testkit/text_byte_cases.h"
#include "platform/system/text_file.h"
#include "platform/xml/xml_well_formed.h"
#include <QRandomGenerator>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file simply
// fails the comparison it feeds instead of throwing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a path in the gsdml folder of the vendor test data; LW_VENDOR_TESTDATA is a string
// literal joined to the folder name at compile time.
QString gsdml(const char* name) { return QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/") + name; }


// The state every failed load, every Clear and SetActive(false) must leave: no top-level nodes, a
// null document element and an empty serialisation.
void expectEmpty(const TXMLDocument& doc) {
    EXPECT_EQ(doc.ChildNodes().Count(), 0);
    EXPECT_TRUE(doc.DocumentElement().IsNull());
    EXPECT_EQ(doc.XML(), "");
}

// Builds a document in code, saves it, checks the saved bytes, then reloads them and checks every
// value, including escaped characters and node order.
TEST(XMLDocument, RoundTripThroughFile) {
    TempFolder tmp;
    TXMLDocument doc(nullptr);
    IXMLNode root = doc.AddChild("Project");
    // The comment is added to the document after the root, so the reloaded top level is the root
    // at index 0 and the comment at index 1.
    doc.AddComment(" saved by test ");
    // The value holds a non-ASCII letter and the markup characters & and <, which must be escaped
    // on save and restored exactly on load.
    root.SetAttribute("Name", QString::fromUtf8("Prüfstand & <A>"));
    root.SetAttribute("Version", "1");
    // Setting Version twice replaces the value rather than adding a second attribute, which is why
    // the reloaded value is 2.
    root.SetAttribute("Version", "2");
    IXMLNode device = root.AddChild("Device");
    device.SetAttribute("IP", "127.0.0.1");
    root.AddComment("between");
    root.AddChild("Note").SetText("a \"quoted\" text");
    EXPECT_TRUE(doc.Active());

    const QString path = tmp.file("project.xml");
    doc.SaveToFile(path);
    const QByteArray saved = readAll(path);
    // The file has no XML declaration, and its bytes equal XML() read as UTF-8, so the file is
    // UTF-8 with nothing added around the markup.
    EXPECT_FALSE(saved.contains("<?xml"));
    EXPECT_TRUE(saved.contains(QString::fromUtf8("Prüfstand").toUtf8()));
    EXPECT_TRUE(saved.contains("><Device"));  // no layout is added between elements
    EXPECT_EQ(QString::fromUtf8(saved), doc.XML());
    // Only the target is left in the folder: the save leaves no temporary or backup file beside
    // it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"project.xml"});

    TXMLDocument back(nullptr);
    back.LoadFromFile(path);
    ASSERT_EQ(back.ChildNodes().Count(), 2);
    EXPECT_EQ(back.ChildNodes().Nodes(0), back.DocumentElement());
    const IXMLNode comment = back.ChildNodes().Nodes(1);
    EXPECT_EQ(comment.NodeType(), ntComment);
    EXPECT_EQ(comment.Text(), " saved by test ");

    const IXMLNode r = back.DocumentElement();
    EXPECT_EQ(r.NodeName(), "Project");
    EXPECT_EQ(r.Attribute("Name"), QString::fromUtf8("Prüfstand & <A>"));
    EXPECT_EQ(r.Attribute("Version"), "2");
    // Attribute names are matched case-sensitively, and an attribute that is not there reads as an
    // empty string, not a null.
    EXPECT_FALSE(r.HasAttribute("version"));
    EXPECT_EQ(r.Attribute("Missing"), "");
    // Three children: Device, the comment and Note; FindNode passes over the comment and finds the
    // elements by name.
    EXPECT_EQ(r.ChildNodes().Count(), 3);
    EXPECT_EQ(r.ChildNodes().FindNode("Device").Attribute("IP"), "127.0.0.1");
    EXPECT_EQ(r.ChildNodes().FindNode("Note").Text(), "a \"quoted\" text");
    EXPECT_EQ(r.ParentNode().NodeType(), ntDocument);
    // A comment node is named #comment, and the root's parent is the document node itself.
    EXPECT_EQ(r.ChildNodes().First().NextSibling().NodeName(), "#comment");
}

// A loaded declaration is kept as a processing instruction named xml ahead of the comment and the
// root, and the newlines between them are dropped.
TEST(XMLDocument, DeclarationIsTheFirstNode) {
    TXMLDocument doc(nullptr);
    doc.LoadFromXML("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!-- head -->\n<root a=\"1\"/>\n");
    const TXMLNodeList top = doc.ChildNodes();
    ASSERT_EQ(top.Count(), 3);
    EXPECT_EQ(top.Nodes(0).NodeType(), ntProcessingInstr);
    EXPECT_EQ(top.Nodes(0).NodeName(), "xml");
    EXPECT_EQ(top.Nodes(1).NodeType(), ntComment);
    EXPECT_EQ(doc.DocumentElement(), top.Nodes(2));
    EXPECT_EQ(doc.DocumentElement().NodeName(), "root");

    // Written as it was loaded, but the text is UTF-8 and the declaration says so.
    EXPECT_TRUE(doc.XML().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- head --><root"));
    // The declaration node still reports the encoding it was loaded with; only the serialised text
    // names UTF-8.
    EXPECT_EQ(top.Nodes(0).Attribute("encoding"), "iso-8859-1");
}

// Attributes() returns name and value pairs in the order they stand in the source, with references
// resolved, and a null node gives an empty vector.
TEST(XMLDocument, AttributesComeInDocumentOrder) {
    TXMLDocument doc(nullptr);
    doc.LoadFromXML("<r b=\"2\" a=\"&lt;1\"/>");
    using Pairs = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(doc.DocumentElement().Attributes(), (Pairs{{"b", "2"}, {"a", "<1"}}));
    EXPECT_TRUE(IXMLNode().Attributes().empty());
}

// A control character in a value is saved as a reference, and a saved file reads back whole.
TEST(XMLDocument, ControlCharactersInValuesReadBack) {
    TempFolder tmp;
    // The value holds control characters that XML 1.0 does not allow as literal text; whatever
    // form the save gives them, the reloaded attribute and text must equal the original string.
    const QString value = QString::fromUtf8("a\x01" "b\x1F" "\x1B[0m");
    TXMLDocument doc(nullptr);
    IXMLNode root = doc.AddChild("Project");
    root.SetAttribute("Name", value);
    root.AddChild("Note").SetText(value);
    const QString path = tmp.file("project.xml");
    doc.SaveToFile(path);

    TXMLDocument back(nullptr);
    ASSERT_NO_THROW(back.LoadFromFile(path));
    EXPECT_EQ(back.DocumentElement().Attribute("Name"), value);
    EXPECT_EQ(back.DocumentElement().ChildNodes().Nodes(0).Text(), value);
}

// Each case is loaded into a document that already holds <old/>, so the test also proves that a
// failed load discards the old content and makes the document inactive.
TEST(XMLDocument, MalformedXmlThrowsWithPositionAndLeavesDocumentEmpty) {
    struct Case {
        const char* xml;
        const char* position;
    };
    const Case cases[] = {
        {"<a>\n  <b>\n  </c>\n</a>", "line 3, column"},
        {"<a x=\"1>\n</a>", "line"},
        {"<?xml version=\"1.0\"?>\r\n<a>\r\n<b></b>\r\n", "line"},  // unclosed root
        {"", "line 1, column 1"},                                    // no root element
    };
    for (const Case& c : cases) {
        TXMLDocument doc(nullptr);
        doc.LoadFromXML("<old/>");
        // The refusal's text is captured from the thrown exception and must carry the expected
        // position.
        const QString message = messageOf([&] { doc.LoadFromXML(c.xml); });
        EXPECT_TRUE(message.contains(c.position)) << c.xml << " -> " << message.toStdString();
        EXPECT_FALSE(doc.Active());
        expectEmpty(doc);
    }
}

// What the parser alone would take, guessing what the text says, is refused with the place; what
// only looks like it is well-formed and loads.
TEST(XMLDocument, TextThatIsNotWellFormedIsRefusedWhereItFails) {
    // Each entry pairs a text with the exact message, whose line and column count from 1 and point
    // at where the fault starts; in the first case the second x stands at column 16.
    const struct {
        const char* xml;
        const char* fault;
    } refused[] = {
        {"<a x=\"1\" y=\"2\" x=\"3\"/>", "Attribute \"x\" given twice at line 1, column 16"},
        {"<a xa=\"1\" xb=\"2\" xa=\"3\"/>", "Attribute \"xa\" given twice at line 1, column 18"},
        {"<a :=\"1\" z=\"2\" :=\"3\"/>", "Malformed qualified name \":\" at line 1, column 4"},
        {"<a>\n non&nbsp;breaking</a>", "Undefined entity \"&nbsp;\" at line 2, column 5"},
        {"<a v=\"&copy;\"/>", "Undefined entity \"&copy;\" at line 1, column 7"},
        {"<a>fish & chips</a>", "\"&\" that begins no reference at line 1, column 9"},
        {"<a>&#0;</a>", "\"&#0;\" refers to no character at line 1, column 4"},
        {"<a/>\n<b/>", "A second root element at line 2, column 1"},
        {"<a/> trailing", "Text after the root element at line 1, column 6"},
        {"lead<a/>", "Text before the root element at line 1, column 1"},
        {"<a/><![CDATA[x]]>", "Text after the root element at line 1, column 5"},
        {"<a x='1<2'/>", "\"<\" in the value of attribute \"x\" at line 1, column 8"},
        {"<a><p:b/></a>", "Undeclared namespace prefix in \"p:b\" at line 1, column 5"},
        {"<a><b xmlns:p=\"u\"/><p:c/></a>", "Undeclared namespace prefix in \"p:c\" at line 1, column 21"},
        {"<a q:x=\"1\"/>", "Undeclared namespace prefix in \"q:x\" at line 1, column 4"},
        {"<a v=\"p:q\"><b w=\"1\"/><c u='1' p:d=\"1\"/></a>", "Undeclared namespace prefix in \"p:d\" at line 1, column 31"},
        {"<a><:b/></a>", "Malformed qualified name \":b\" at line 1, column 5"},
        {"<a p:q:r=\"1\" xmlns:p=\"u\"/>", "Malformed qualified name \"p:q:r\" at line 1, column 4"},
        {"<a xmlns:p=\"\"/>", "Prefix bound to no namespace in \"xmlns:p\" at line 1, column 4"},
        {"<a>x\x01y</a>", "A character that is no text (U+0001) at line 1, column 5"},
        {"<a v=\"\x0B\"/>", "A character that is no text (U+000B) at line 1, column 7"},
        {"<a><!-- \x1B --></a>", "A character that is no text (U+001B) at line 1, column 9"},
        {"<a>\xEF\xBF\xBE</a>", "A character that is no text (U+FFFE) at line 1, column 4"},
        {"<a>x]]>y</a>", "\"]]>\" in text at line 1, column 5"},
        {"<!-- a -- b --><a/>", "\"--\" in a comment at line 1, column 8"},
        {"<a><!-- a ---></a>", "\"--\" in a comment at line 1, column 8"},
        {"<a><!--></a>", "\"--\" in a comment at line 1, column 4"},
        {"<a><?></a>", "Error parsing document declaration/processing instruction at line 1, column 6"},
        {"<!--c--><?xml version=\"1.0\"?><a/>", "An XML declaration out of place at line 1, column 9"},
        {"<?xml encoding=\"utf-8\"?><a/>", "An XML declaration without its version at line 1, column 1"},
        {"<?XML version=\"1.0\"?><a/>", "The reserved instruction name \"XML\" at line 1, column 1"},
        {"<a/><!DOCTYPE a>", "A document type declaration out of place at line 1, column 5"},
        {"<!DOCTYPE a><!DOCTYPE a><a/>", "A document type declaration out of place at line 1, column 13"},
    };
    // Every refusal must give the exact message and leave the document inactive and empty.
    for (const auto& c : refused) {
        TXMLDocument doc(nullptr);
        EXPECT_EQ(messageOf([&] { doc.LoadFromXML(c.xml); }), c.fault) << c.xml;
        EXPECT_FALSE(doc.Active());
        expectEmpty(doc);
    }
    // Texts that only look faulty: markup characters inside comments, CDATA and instructions,
    // escaped references, a declared internal entity and bound prefixes all load. The root's
    // Text() is compared: &own; reads back literally, a root holding only elements gives an empty
    // text, and ]]&gt; gives ]]>.
    const struct {
        const char* xml;
        const char* text;
    } loaded[] = {
        {"<?xml version=\"1.0\"?>\n<!-- & < --><a>&lt;&#x3C;&#60;&amp;&gt;&quot;&apos;<![CDATA[ & < ]]></a>\n<?pi & ?>",
         "<<<&>\"' & < "},
        {"<!DOCTYPE a [<!ENTITY own \"x\"> <!-- ] > -->]><a>&own;</a>", "&own;"},
        {"<a x=\"&lt;&amp;\" y='>\"'><b xmlns:p=\"u\"><p:c p:d=\"1\" xml:lang=\"en\"/></b></a>  \r\n", ""},
        {"<?xml version=\"1.0\"?><?xml-stylesheet href=\"s\"?><!DOCTYPE a><a>]]&gt;<!-- - --></a>", "]]>"},
    };
    for (const auto& c : loaded) {
        TXMLDocument doc(nullptr);
        EXPECT_NO_THROW(doc.LoadFromXML(c.xml)) << c.xml;
        EXPECT_EQ(doc.DocumentElement().Text(), c.text) << c.xml;
    }
}

// The scan passes over the names in a start tag and leaves a broken tag to the parser: its refusal
// is the one named, whatever fault stands after the tag, and a fault in a value names the
// attribute however the tag is laid out.
TEST(XMLDocument, ABrokenStartTagIsRefusedByTheParserWhateverFollows) {
    // Six start tags the parser itself rejects: an attribute without value, an unquoted value, a
    // bad name character, a < inside the tag, a stray slash and two attributes with no blank
    // between them.
    const char* broken[] = {"<a b>", "<a b=1>", "<a b!c=\"1\">", "<a <b=\"1\">", "<a/ b=\"1\">", "<a b=\"1\"c=\"2\">"};
    for (const char* tag : broken) {
        TXMLDocument doc(nullptr);
        // The message for the broken tag followed by clean content is the reference for every
        // later fault placed after it.
        const QString alone = messageOf([&] { doc.LoadFromXML(QString::fromUtf8(tag) + "<c/></a>"); });
        EXPECT_FALSE(alone.isEmpty()) << tag;
        // Each follower adds a fault after the tag, in a value, an entity, trailing text or a
        // second root; the message must stay the reference one, so the broken tag is always what
        // gets reported.
        for (const char* after : {"<c x='<'/></a>", "<c>&x;</a>", "<c/></a>x", "<c/></a><d/>"})
            EXPECT_EQ(messageOf([&] { doc.LoadFromXML(QString::fromUtf8(tag) + after); }), alone) << tag << after;
    }
    TXMLDocument doc(nullptr);
    EXPECT_EQ(messageOf([&] { doc.LoadFromXML("<a\n\tfirst='1'  long.name-of_an_attr \t= \"x<\"/>"); }),
              "\"<\" in the value of attribute \"long.name-of_an_attr\" at line 2, column 39");
}

// The scan takes plain bytes many at a time: a fault is found wherever it falls among them, in
// text, an attribute value or a comment, after blanks and tabs, which are no fault, and in a tag
// whichever quotes, "<", ">" or prefixes stand before it; in the wider steps and the narrower.
TEST(XMLDocument, AFaultIsFoundWhereverItStandsInALongText) {
    const struct {
        const char* before;
        const char* fault;
        const char* after;
        const char* description;
    } cases[] = {
        {"<a>", "\x01", "</a>", "A character that is no text (U+0001)"},
        {"<a>", "\xEF\xBF\xBF", "</a>", "A character that is no text (U+FFFF)"},
        {"<a>", "&nbsp;", "</a>", "Undefined entity \"&nbsp;\""},
        {"<a>", "]]>", "</a>", "\"]]>\" in text"},
        {"<a v=\"", "<", "\"/>", "\"<\" in the value of attribute \"v\""},
        {"<a v='", "&#0;", "'/>", "\"&#0;\" refers to no character"},
        {"<a v=\"", "\x0B", "\"/>", "A character that is no text (U+000B)"},
        {"<a><!--", "--", " --></a>", "\"--\" in a comment"},
        {"<a v=\"x>", "<", "\"/>", "\"<\" in the value of attribute \"v\""},
        {"<a u='1' v=\"", "&nbsp;", "\"/>", "Undefined entity \"&nbsp;\""},
        {"<a v=\"", "&nbsp;", "\" u='1'/>", "Undefined entity \"&nbsp;\""},
        {"<a v='", "<", "' u=\"1\"/>", "\"<\" in the value of attribute \"v\""},
        {"<a xmlns:p=\"u\" v=\"", "<", "\"/>", "\"<\" in the value of attribute \"v\""},
        {"<a><b v=\"", "\x01", "\"/></a>", "A character that is no text (U+0001)"},
        {"<a><?p ", "\x02", " ?></a>", "A character that is no text (U+0002)"},
        {"<a/><!-- ", "\xEF\xBF\xBE", " -->", "A character that is no text (U+FFFE)"},
    };
    // Padding from 0 to 139 bytes slides the fault across every offset within the scan's steps,
    // each time with the default steps and with the narrow ones.
    for (const auto& c : cases)
        for (int pad = 0; pad < 140; ++pad)
            for (const bool narrow : {false, true}) {
                QByteArray padding;
                // The padding cycles through p, a blank and a tab, so runs mix letters with the
                // whitespace the scan must pass over without complaint.
                for (int i = 0; i < pad; ++i) padding += "p \t"[i % 3];
                const QByteArray xml = QByteArray(c.before) + padding + c.fault + c.after;
                // The fault starts just after the prefix and the padding: for the prefix <a> and 5
                // bytes of padding it is column 3 + 5 + 1 = 9.
                const int column = int(strlen(c.before)) + pad + 1;
                TXMLDocument doc(nullptr);
                // XmlScanNarrowSteps is a global read by the loader, so it is set just for this
                // pair of loads.
                XmlScanNarrowSteps = narrow;
                EXPECT_EQ(messageOf([&] { doc.LoadFromXML(QString::fromUtf8(xml)); }),
                          QStringLiteral("%1 at line 1, column %2").arg(QString::fromUtf8(c.description)).arg(column))
                    << xml.toStdString() << " narrow " << narrow;
                // The same text without the fault must load, which proves that the padding itself
                // is never taken for a fault.
                const QByteArray clean = QByteArray(c.before) + padding + c.after;
                EXPECT_NO_THROW(doc.LoadFromXML(QString::fromUtf8(clean))) << clean.toStdString();
                // Reset after every pass, so the next case and the remaining tests run with the
                // default steps.
                XmlScanNarrowSteps = false;
            }
}

// Where a text stands against the scan's steps of many bytes changes nothing: each description,
// made faulty at random places past its first line, is refused alike with its first line longer
// by any number of bytes, blanks inside its declaration, and loads alike when the fault is none;
// the narrower steps of other processors answer the same.
TEST(XMLDocument, ARefusalIsTheSameWhereverTheTextStarts) {
    // Fragments that can break markup when dropped at random places, from single characters to a
    // whole attribute with a < in its value; some placements, such as inside a comment, may still
    // load, which the test allows.
    const QByteArray faults[] = {"<", "&", "&nbsp;", "&#1;", "\x01", "\xEF\xBF\xBF", "]]>", "'", "\"", ">",
                                 ":", "x:y", "--", "<!--", "<![CDATA[", "</", "/>", "=", " a=\"<\""};
    // A fixed seed gives the same insert positions and fragments on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(134);
    const QStringList names = QDir(QStringLiteral(LW_VENDOR_TESTDATA "/gsdml")).entryList({"*.xml"}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QByteArray text = readAll(QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/") + name);
        // The assertion requires the declaration to end on the first line; blanks inserted before
        // ?> then lengthen only line one and leave the line and column of any later fault
        // unchanged.
        const qsizetype declarationEnd = text.indexOf("?>");
        const qsizetype firstLineEnd = text.indexOf('\n');
        ASSERT_TRUE(text.startsWith("<?xml") && declarationEnd > 0 && firstLineEnd > declarationEnd)
            << name.toStdString();
        for (int round = 0; round < 12; ++round) {
            QByteArray faulty = text;
            // The fragment goes somewhere after the first newline, so widening the declaration
            // never moves the position the refusal reports.
            faulty.insert(firstLineEnd + 1 + qsizetype(random.bounded(int(text.size() - firstLineEnd - 1))),
                          faults[random.bounded(int(std::size(faults)))]);
            // Returns loaded or the refusal's text, and resets XmlScanNarrowSteps on both paths so
            // a refusal cannot leave narrow steps switched on.
            const auto load = [&](int shift, bool narrow) {
                QByteArray shifted = faulty;
                // Blanks just before ?> widen the declaration without changing what it says.
                shifted.insert(declarationEnd, QByteArray(shift, ' '));
                TXMLDocument doc(nullptr);
                XmlScanNarrowSteps = narrow;
                try {
                    doc.LoadFromXML(QString::fromUtf8(shifted));
                    XmlScanNarrowSteps = false;
                    return QStringLiteral("loaded");
                } catch (const Exception& e) {
                    XmlScanNarrowSteps = false;
                    return e.Message;
                }
            };
            // The reference result: no shift and the default steps.
            const QString unshifted = load(0, false);
            // One shift under 32 bytes and one from 32 to 63, each under both step widths, must
            // give exactly the reference result.
            for (const int shift : {1 + int(random.bounded(31)), 32 + int(random.bounded(32))})
                for (const bool narrow : {false, true})
                    EXPECT_EQ(load(shift, narrow), unshifted)
                        << name.toStdString() << " round " << round << " shift " << shift << " narrow " << narrow;
        }
    }
}

TEST(XMLDocument, ErrorPositionCountsLinesOfAFile) {
    TempFolder tmp;
    const QString path = tmp.write("bad.xml", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                                              "<r>\r\n<Name Value=\"\xFC\xFC\"/>\r\n<x>\xFC</y>\r\n</r>\r\n");
    TXMLDocument doc(nullptr);
    const QString message = messageOf([&] { doc.LoadFromFile(path); });
    EXPECT_TRUE(message.startsWith(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("line 4, column ")) << message.toStdString();
    expectEmpty(doc);
}

// A missing file is refused with its path, and the <old/> loaded before is gone afterwards;
// loading the folder itself is refused as well.
TEST(XMLDocument, MissingFileThrows) {
    TempFolder tmp;
    TXMLDocument doc(nullptr);
    doc.LoadFromXML("<old/>");
    const QString path = tmp.file("missing.xml");
    EXPECT_TRUE(messageOf([&] { doc.LoadFromFile(path); }).contains(path));
    expectEmpty(doc);
    EXPECT_FALSE(messageOf([&] { doc.LoadFromFile(tmp.path()); }).isEmpty());  // a folder
}

// Only a regular file within the size limit is read: a FIFO is not waited on and a device that
// never ends is not read, also through a link, and a larger file is refused before its bytes.
TEST(XMLDocument, ReadsOnlyRegularFilesWithinTheSizeLimit) {
    TempFolder tmp;
    const QString fifo = tmp.file("fifo.xml");
    ASSERT_TRUE(MakeFifo(fifo));
    const QString zero = tmp.file("zero.xml");
    // A symbolic link to /dev/zero, so the check must look at what the link points to and not only
    // at the link.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString large = tmp.file("large.xml");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte past Max_File_Size is enough for the file to be refused.
        ASSERT_TRUE(file.resize(TXMLDocument::Max_File_Size + 1));  // sparse: no disk taken
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{fifo, "Not a regular file but a FIFO"}, {zero, "Not a regular file but a device"}, {large, "File too large"}};
    TXMLDocument doc(nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf([&] { doc.LoadFromFile(c.path); }), "Cannot read " + c.path + ": " + c.reason);
        EXPECT_FALSE(doc.Active());
    }
}

// A file is read to its last byte at every size around the room the read asks for, also when
// its Latin-1 text grows on the way to UTF-8.
TEST(XMLDocument, ReadsFilesOfEverySizeToTheirEnd) {
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
    const struct {
        QByteArray head;
        char pad;
    } kinds[] = {{"", 'x'}, {latin1, 'x'}, {latin1, '\xFC'}};
    TempFolder tmp;
    for (const auto& kind : kinds) {
        // Sizes on either side of 128, 4096 and 65536, plus one much larger odd size.
        for (const qsizetype size : {80, 127, 128, 4095, 4096, 4097, 65536, 200001}) {
            // A comment pads the text to its size; the element behind it must be there.
            const QByteArray open = kind.head + "<r><!--", close = "--><e v=\"end\"/></r>";
            // The comment fills the remainder: for size 80 with no head, open is 7 bytes and close
            // 19, which leaves 54 padding bytes.
            const QByteArray text = open + QByteArray(size - open.size() - close.size(), kind.pad) + close;
            const QString path = tmp.write("sized.xml", text);
            TXMLDocument doc(nullptr);
            doc.LoadFromFile(path);
            // The element after the padding must be found, proving the file was read to its last
            // byte.
            const IXMLNode last = doc.DocumentElement().ChildNodes().FindNode("e");
            EXPECT_EQ(last.Attribute("v"), "end") << size << " " << kind.pad;
        }
    }
}

TEST(XMLDocument, DecodesByByteOrderMarkOrDeclaration) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString value;
    };
    // Prefixes a body with a declaration that names the given encoding.
    const auto declared = [](const char* encoding, const char* body) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>" + body;
    };
    const QString text = QString::fromUtf8("Grüße €");
    // The document in a Unicode encoding after prolog, with or without a mark.
    const auto unicode = [&text](QStringConverter::Encoding encoding, bool mark, const char* prolog) {
        // WriteBom makes the encoder put a byte order mark in front; without it the loader must
        // tell the width from the text alone.
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder(QString::fromUtf8(prolog) + "<!-- c --><r v=\"" + text + "\"/>"));
    };
    const char* utf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n";
    const char* utf32 = "<?xml version=\"1.0\" encoding=\"UTF-32\"?>\r\n";
    // A long run of plain text, then the converted characters at every position of a word.
    const QByteArray longLatin1 = QByteArray(1000, 'a') + "\xFC\x80" + QByteArray(13, 'b') + "\xE9";
    // The byte 0x80 is expected as the euro sign, so under the iso-8859-1 label that byte takes
    // its windows-1252 meaning.
    const QString longText =
        QString(1000, u'a') + QString::fromUtf8("ü€") + QString(13, u'b') + QString::fromUtf8("é");
    // Unicode encodings are told by their mark, by their declaration or, with neither, by how the
    // first characters are laid out; single-byte encodings are told by the declaration, and a 0x99
    // byte under a Latin-1 label is read as the trade mark sign.
    const Case cases[] = {
        {"utf-8, no declaration", QByteArray("<r v=\"") + text.toUtf8() + "\"/>", text},
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF<r v=\"") + text.toUtf8() + "\"/>", text},
        {"utf-8 declared", declared("UTF-8", "<r v=\"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\"/>"), text},
        {"iso-8859-1", declared("ISO-8859-1", "<r v=\"Gr\xFC\xDF" "e\"/>"), QString::fromUtf8("Grüße")},
        {"iso-8859-1, long", declared("ISO-8859-1", "<r v=\"" + longLatin1 + "\"/>"), longText},
        {"windows-1252", declared("windows-1252", "<r v=\"Gr\xFC\xDF" "e \x80\"/>"), text},
        {"latin-1 label with a 1252 byte", declared("iso-8859-1", "<r v=\"\x99\"/>"), QString::fromUtf8("™")},
        {"utf-16le with mark", unicode(QStringConverter::Utf16LE, true, utf16), text},
        {"utf-16le without mark", unicode(QStringConverter::Utf16LE, false, utf16), text},
        {"utf-16be with mark", unicode(QStringConverter::Utf16BE, true, utf16), text},
        {"utf-16be without mark", unicode(QStringConverter::Utf16BE, false, utf16), text},
        {"utf-16le, no mark, no declaration", unicode(QStringConverter::Utf16LE, false, ""), text},
        {"utf-16be, no mark, blank first", unicode(QStringConverter::Utf16BE, false, "\n"), text},
        {"utf-32le with mark", unicode(QStringConverter::Utf32LE, true, utf32), text},
        {"utf-32be without mark", unicode(QStringConverter::Utf32BE, false, utf32), text},
    };
    TempFolder tmp;
    for (const Case& c : cases) {
        TXMLDocument doc(nullptr);
        // tmp.write returns the path of the file it wrote, which is loaded straight away.
        doc.LoadFromFile(tmp.write("f.xml", c.bytes));
        EXPECT_EQ(doc.DocumentElement().Attribute("v"), c.value) << c.what;
    }
}

// A file that names no encoding is UTF-8 when it is valid UTF-8 and single-byte text when it is
// not; a zero byte anywhere is damage, said to be, never a complaint about the tags.
TEST(XMLDocument, UndeclaredSingleByteTextAndZeroBytes) {
    TempFolder tmp;
    TXMLDocument doc(nullptr);
    const struct {
        QByteArray text;  // the content of <a>
        QString read;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", QString::fromUtf8("caf\u00E9 \u20AC \U0001F600")},
        {"caf\xE9", QString::fromUtf8("caf\u00E9")},
        {"\xC3", QString::fromUtf8("\u00C3")},                         // cut short
        {"\xC0\xAF", QString::fromUtf8("\u00C0\u00AF")},               // overlong
        {"\xED\xA0\x80", QString::fromUtf8("\u00ED\u00A0\u20AC")},    // a surrogate; 0x80 is the euro sign
        {"\x80 and \x99", QString::fromUtf8("\u20AC and \u2122")},
    };
    for (const auto& c : cases) {
        const QString file = tmp.write("a.xml", "<a>" + c.text + "</a>");
        doc.LoadFromFile(file);
        EXPECT_EQ(doc.DocumentElement().Text(), c.read) << c.text.toHex().constData();
    }
    const QString file = tmp.write("z.xml", QByteArray("<a>\n<b>x@</b></a>").replace('@', '\0'));
    EXPECT_EQ(messageOf([&] { doc.LoadFromFile(file); }), file + ": The file is damaged: a zero byte at line 2, column 5");
    EXPECT_FALSE(doc.Active());
    // mkpath creates a directory named d.xml, which is refused with the system's reason.
    QDir().mkpath(tmp.file("d.xml"));
    EXPECT_EQ(messageOf([&] { doc.LoadFromFile(tmp.file("d.xml")); }), "Cannot read " + tmp.file("d.xml") + ": Is a directory");
}

// A table file of a single-byte editor, without a declaration, reads as that code page, also
// where a capital accented letter before a symbol forms a UTF-8 pair by chance; one that is
// valid UTF-8 as a whole cannot be told from UTF-8. A UTF-8 file with one damaged byte is still
// refused.
TEST(XMLDocument, UndeclaredCodePageTextsReadAsWritten) {
    TempFolder tmp;
    TXMLDocument doc(nullptr);
    QRandomGenerator random(1252);
    // 400 random texts from RandomCodePageText, encoded as windows-1252 and loaded as the Name
    // value of a table row.
    for (int i = 0; i < 400; ++i) {
        const QString text = RandomCodePageText(random);
        const QByteArray bytes = EncodeText(text, TTextEncoding::Windows1252, false);
        doc.LoadFromFile(tmp.write("t.xml", "<Table><Row Name=\"" + bytes + "\"/></Table>"));
        const QString read = doc.DocumentElement().ChildNodes().FindNode("Row").Attribute("Name");
        // Bytes that happen to be valid UTF-8 as a whole must be read as UTF-8; only otherwise is
        // the original text expected.
        EXPECT_EQ(read, bytes.isValidUtf8() ? QString::fromUtf8(bytes) : text) << text.toStdString();
    }
    // Many valid two-byte sequences followed by one stray byte: enough UTF-8 for the file to be
    // refused rather than read as single-byte text. The column counts characters while the byte
    // offset counts bytes, so they differ.
    const QString damaged = tmp.write("d.xml", "<a>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xE4</a>");
    EXPECT_EQ(messageOf([&] { doc.LoadFromFile(damaged); }),
              "Cannot read file \"" + damaged + "\". The text is not valid UTF-8: byte 0xE4 at line 1, column 26 (byte 43 of the file)");
}

// The configuration tables, the settings file and the catalog's files decide on the byte cases
// as every text reader does, but for a wide text without its mark, whose first "<" gives its
// width away: the text, or a refusal naming the byte, leaving the document empty.
TEST(XMLDocument, ReadsTheSameTextOrRefusesTheSameByteAsEveryTextReader) {
    TempFolder tmp;
    for (const TTextByteCase& c : TextByteCases()) {
        // c.Write builds the file's bytes from the template, and the row's Name value is then
        // compared with c.Text.
        const QByteArray bytes = c.Write(QStringLiteral("<Table>\r\n<Row Name=\"%1\"/></Table>"));
        const QString path = tmp.write("t.xml", bytes);
        TXMLDocument doc(nullptr);
        // A case every text reader accepts, or a wide text without its mark whose first < gives
        // its width away, must load and give the text; every other case must be refused.
        if (c.Read() || c.WideWithoutMark) {
            doc.LoadFromFile(path);
            EXPECT_EQ(doc.DocumentElement().ChildNodes().FindNode("Row").Attribute("Name"), c.Text) << c.What;
            continue;
        }
        // Loaded first, so the refusal is also seen to empty the document.
        doc.LoadFromXML("<old/>");
        const QString message = messageOf([&] { doc.LoadFromFile(path); });
        EXPECT_TRUE(message.startsWith("Cannot read file \"" + path + "\". ")) << c.What << ": " << message.toStdString();
        // TextByteFault lists the parts the message must contain for this case.
        for (const QString& part : TextByteFault(c, bytes))
            EXPECT_TRUE(message.contains(part)) << c.What << ": " << message.toStdString() << " lacks " << part.toStdString();
        EXPECT_FALSE(doc.Active()) << c.What;
        expectEmpty(doc);
    }
}

TEST(XMLNodeList, FindNodeAndIndexAreNullSafe) {
    TXMLDocument doc(nullptr);
    // FindNode matches only elements, and case-sensitively: the comment's text Item and the
    // instruction with target Item are passed over, and item in lower case is a different element
    // that has no n attribute.
    doc.LoadFromXML("<r><!--Item--><?Item x?>text<item/><Item n=\"1\"/><Item n=\"2\"/></r>");
    const TXMLNodeList children = doc.DocumentElement().ChildNodes();
    EXPECT_EQ(children.Count(), 6);
    EXPECT_EQ(children.FindNode("Item").Attribute("n"), "1");
    EXPECT_EQ(children.FindNode("item").Attribute("n"), "");
    EXPECT_EQ(children.FindNode("item").NodeType(), ntElement);
    EXPECT_TRUE(children.FindNode("Missing").IsNull());
    EXPECT_EQ(children.Nodes(1).NodeType(), ntProcessingInstr);
    EXPECT_EQ(children.Nodes(2).NodeType(), ntText);
    // Indexes below zero or past the last child give a null node instead of failing.
    EXPECT_TRUE(children.Nodes(-1).IsNull());
    EXPECT_TRUE(children.Nodes(6).IsNull());

    // A chain through missing nodes ends in empty values, never a crash.
    IXMLNode none = children.FindNode("Missing").ChildNodes().FindNode("x");
    // A null node converts to false and reports ntReserved as its type.
    EXPECT_FALSE(none);
    EXPECT_EQ(none.NodeType(), ntReserved);
    EXPECT_EQ(none.Attribute("a"), "");
    EXPECT_EQ(none.Text(), "");
    EXPECT_EQ(none.ChildNodes().Count(), 0);
    EXPECT_TRUE(none.ChildNodes().Nodes(0).IsNull());
    EXPECT_TRUE(none.AddChild("x").IsNull());
    // Writes to a null node are ignored; the next lines show its parent is null too.
    none.SetAttribute("a", "b");
    none.SetText("t");
    EXPECT_TRUE(none.ParentNode().IsNull());
    int visited = 0;
    // Iterating the children of a null node yields no nodes at all.
    for (IXMLNode n : none.ChildNodes()) visited += n ? 1 : 0;
    EXPECT_EQ(visited, 0);
}

TEST(XMLNode, LooksUpUtf8NamesAsWritten) {
    TXMLDocument doc(nullptr);
    doc.LoadFromXML(QString::fromUtf8("<r a=\"1\" empty=\"\" xml:lang=\"de\" \u00fc=\"&lt;x&gt;\">"
                                      "<!--Item--><?Item x?>Item<Item n=\"1\"/></r>"));
    IXMLNode r = doc.DocumentElement();
    // FindAttribute returns the value as a UTF-8 C string with references resolved, or nullptr
    // when no attribute has that exact name; xml:lang must be given whole.
    EXPECT_STREQ(r.FindAttribute("a"), "1");
    EXPECT_STREQ(r.FindAttribute("empty"), "");
    EXPECT_STREQ(r.FindAttribute("xml:lang"), "de");
    // The name is passed as the UTF-8 bytes of the letter in the source.
    EXPECT_STREQ(r.FindAttribute("\xC3\xBC"), "<x>");
    EXPECT_EQ(r.FindAttribute("A"), nullptr);
    EXPECT_EQ(r.FindAttribute("lang"), nullptr);
    EXPECT_EQ(IXMLNode().FindAttribute("a"), nullptr);

    // NameIs compares case-sensitively; comments and text never match, and an instruction matches
    // by its target.
    EXPECT_TRUE(r.NameIs("r"));
    EXPECT_FALSE(r.NameIs("R"));
    const TXMLNodeList children = r.ChildNodes();
    EXPECT_FALSE(children.Nodes(0).NameIs("Item"));  // a comment
    EXPECT_TRUE(children.Nodes(1).NameIs("Item"));   // an instruction, by its target
    EXPECT_FALSE(children.Nodes(2).NameIs("Item"));  // text
    // A null node matches no name, not even the empty one.
    EXPECT_FALSE(IXMLNode().NameIs(""));
    EXPECT_EQ(children.FindNode("Item"), children.Nodes(3));

    // Values of a loaded document can be replaced by longer ones.
    r.SetAttribute("a", "a much longer value than before");
    // children was taken before the edit and still indexes the same nodes.
    IXMLNode item = children.Nodes(3);
    item.SetText("text");
    const QString xml = doc.XML();
    // The longer value takes the old one's place, and the attributes keep their order.
    EXPECT_TRUE(xml.startsWith("<r a=\"a much longer value than before\" empty=\"\" xml:lang=\"de\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Item n=\"1\">text</Item>")) << xml.toStdString();
}

TEST(XMLNodeList, IndexAndIterationAgreeAndFollowChanges) {
    TXMLDocument doc(nullptr);
    IXMLNode root = doc.AddChild("r");
    for (int i = 0; i < 300; ++i) root.AddChild("n").SetAttribute("i", QString::number(i));
    const TXMLNodeList list = root.ChildNodes();

    // Iterating with begin and end must give the same nodes, in the same order, as Nodes(i).
    std::vector<IXMLNode> iterated(list.begin(), list.end());
    ASSERT_EQ(iterated.size(), 300u);
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Nodes(i), iterated[size_t(i)]) << i;
    // Lists taken afresh and read backwards in steps of 7 still index the right node.
    for (int i = 299; i >= 0; i -= 7) EXPECT_EQ(root.ChildNodes().Nodes(i).Attribute("i"), QString::number(i));

    // Nested walks over more parents than are remembered at once.
    int sum = 0;
    for (int i = 0; i < list.Count(); ++i) {
        IXMLNode n = list.Nodes(i);
        // Every 30th of the 300 nodes gets one child, at i = 0, 30, ... 270, so exactly ten are
        // counted.
        if (i % 30 == 0) n.AddChild("c");
        sum += n.ChildNodes().Count();
    }
    EXPECT_EQ(sum, 10);

    root.AddComment("appended");
    // The list was taken before the comment was added and still sees it, so a list follows its
    // parent rather than holding a snapshot.
    EXPECT_EQ(list.Count(), 301);
    EXPECT_EQ(list.Nodes(300).NodeType(), ntComment);

    root.SetText("only text");  // frees the 301 children
    // The parent is left with a single text node, and index 1 is out of range.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Nodes(0).NodeType(), ntText);
    EXPECT_TRUE(list.Nodes(1).IsNull());
    EXPECT_EQ(root.Text(), "only text");
    EXPECT_EQ(doc.XML(), "<r>only text</r>");
}

TEST(XMLNode, TextJoinsTextAndCData) {
    TXMLDocument doc(nullptr);
    // Text() joins the text and CDATA children and skips child elements, so skip inside <b> is
    // left out and &amp; becomes &.
    doc.LoadFromXML("<a>one<![CDATA[ <two> ]]><b>skip</b>three &amp; four</a>");
    const IXMLNode a = doc.DocumentElement();
    EXPECT_EQ(a.Text(), "one <two> three & four");
    EXPECT_EQ(a.ChildNodes().Nodes(1).NodeType(), ntCData);
    EXPECT_EQ(a.ChildNodes().Nodes(1).Text(), " <two> ");
}

TEST(XMLNode, ReadTextGivesWhatTextGives) {
    TXMLDocument doc(nullptr);
    doc.LoadFromXML(QString::fromUtf8("<r><one>plain</one><cdata><![CDATA[ <x> ]]></cdata><mixed>a<![CDATA[b]]>c</mixed>"
                                      "<nested>before<b>inner</b>after</nested><child><b>inner</b></child>"
                                      "<blanks>   </blanks><empty/><emptyCData><![CDATA[]]></emptyCData>"
                                      "<wide>Grüße €</wide><comment><!--c-->text</comment></r>"));
    const IXMLNode root = doc.DocumentElement();
    // For every kind of content, including blanks only, empty elements and empty CDATA, ReadText
    // must match Text() both in value and in being null or not.
    for (const IXMLNode node : root.ChildNodes()) {
        EXPECT_EQ(node.ReadText(), node.Text()) << node.NodeName().toStdString();
        EXPECT_EQ(node.ReadText().isNull(), node.Text().isNull()) << node.NodeName().toStdString();
        // The same must hold for each child's first node, which may be text, CDATA, an element, a
        // comment or a null node.
        EXPECT_EQ(node.ChildNodes().First().ReadText(), node.ChildNodes().First().Text()) << node.NodeName().toStdString();
    }
    EXPECT_EQ(root.ChildNodes().FindNode("wide").ReadText(), QString::fromUtf8("Grüße €"));
    // A null node gives an empty string.
    EXPECT_EQ(IXMLNode().ReadText(), "");
}

TEST(XMLDocument, TheDeclaredEncodingIsReadInAnyCaseAndQuoting) {
    const struct {
        const char* what;
        QByteArray bytes;
        QString value;
    } cases[] = {
        {"single quotes, blanks around", "<?xml version='1.0' encoding = 'Latin1' ?><r v=\"\xFC\"/>", QString::fromUtf8("ü")},
        {"mixed case", "<?xml version=\"1.0\" encoding=\"Windows-1252\"?><r v=\"\x80\"/>", QString::fromUtf8("€")},
        {"no encoding named", "<?xml version=\"1.0\"?><r v=\"\xC3\xBC\"/>", QString::fromUtf8("ü")},
        {"another one named", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r v=\"\xC3\xBC\"/>", QString::fromUtf8("ü")},
    };
    TempFolder tmp;
    for (const auto& c : cases) {
        TXMLDocument doc(nullptr);
        doc.LoadFromFile(tmp.write("f.xml", c.bytes));
        EXPECT_EQ(doc.DocumentElement().Attribute("v"), c.value) << c.what;
    }
}

// Whatever encoding a file declares is read as what it names; a name the system does not know
// and bytes that are no character of the named encoding make the file malformed, said why.
TEST(XMLDocument, EveryEncodingTheSystemKnowsAndNoOther) {
    const auto declared = [](const char* encoding, const QByteArray& value) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\r\n<r v=\"" + value + "\"/>";
    };
    const struct {
        const char* encoding;
        QByteArray value;
        QString read;
    } known[] = {
        {"windows-1250", "\xA3\xF3" "d\x9F", QString::fromUtf8("Łódź")},
        {"ISO-8859-2", "\xA3\xF3" "d\xBC", QString::fromUtf8("Łódź")},
        {"iso-8859-15", "\xA4", QString::fromUtf8("€")},
        {"Windows-1251", "\xCC\xEE\xF1\xEA\xE2\xE0", QString::fromUtf8("Москва")},
        {"Shift_JIS", "\x93\xFA\x96\x7B", QString::fromUtf8("日本")},
    };
    TempFolder tmp;
    for (const auto& c : known) {
        TXMLDocument doc(nullptr);
        doc.LoadFromFile(tmp.write("f.xml", declared(c.encoding, c.value)));
        EXPECT_EQ(doc.DocumentElement().Attribute("v"), c.read) << c.encoding;
    }
    // Refused as every text reader refuses, naming the byte at fault where there is one.
    const struct {
        QByteArray bytes;
        QString reason;
        int at;  // the byte at fault; -1 for none
    } malformed[] = {
        {declared("x-no-such-code", "a"), "The encoding \"x-no-such-code\" is unknown", -1},
        {declared("utf-8//IGNORE", "a"), "The encoding \"utf-8//IGNORE\" is unknown", -1},
        {declared("UTF-8", "Gr\xFC\xDF" "e"), "The text is not valid UTF-8: byte 0xFC at line 2, column 9", 48},
        {declared("windows-1250", "\xA3\x81"), "The text is not valid windows-1250: byte 0x81 at line 2, column 8", 54},
        {declared("UTF-16", "a"), "The text is not written in the encoding \"UTF-16\" it declares", -1},
        // No declaration, but UTF-8 sequences that clearly outnumber a stray byte: no
        // single-byte text.
        {"<r v=\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80\"/>\n<s v=\"\xFC\"/>", "The text is not valid UTF-8: byte 0xFC at line 2, column 7", 55},
        {"<r v=\"\xFC\"/>\n<s v=\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80\"/>", "The text is not valid UTF-8: byte 0xFC at line 1, column 7", 6},
        // A lone surrogate and a cut character of a wide text.
        {QByteArray("\xFF\xFE<\0r\0/\0>\0\n\0<\0\x3D\xD8", 16), "The text is not valid UTF-16 LE: unit 0xD83D at line 2, column 2", 14},
        {QByteArray("<\0r\0/\0>\0\x00\xDC", 10), "The text is not valid UTF-16 LE: unit 0xDC00 at line 1, column 5", 8},
        {QByteArray("\0<\0r\0/\0>\0", 9), "The text is not valid UTF-16 BE: the text ends inside a character at line 1, column 5", 8},
    };
    for (const auto& c : malformed) {
        const QString path = tmp.write("bad.xml", c.bytes);
        TXMLDocument doc(nullptr);
        doc.LoadFromXML("<old/>");
        const QString place = c.at < 0 ? QString() : QStringLiteral(" (byte %1 of the file)").arg(c.at);
        // Each refusal is prefixed with the quoted path and followed by the byte's offset when one
        // is named, and the <old/> loaded before must be gone.
        EXPECT_EQ(messageOf([&] { doc.LoadFromFile(path); }), "Cannot read file \"" + path + "\". " + c.reason + place);
        EXPECT_FALSE(doc.Active());
        expectEmpty(doc);
    }
}

TEST(XMLNode, AValueOfBlanksOnlySurvivesAndLayoutDoesNot) {
    TXMLDocument doc(nullptr);
    // Whitespace between elements is dropped, so root has two children, but an element whose only
    // content is blanks keeps them as its text.
    doc.LoadFromXML("<root>\n  <password>   </password>\n  <empty></empty>\n</root>");
    const IXMLNode root = doc.DocumentElement();
    EXPECT_EQ(root.ChildNodes().Count(), 2);
    EXPECT_EQ(root.ChildNodes().FindNode("password").Text(), "   ");
    EXPECT_EQ(root.ChildNodes().FindNode("empty").Text(), "");
}

// A copy taken from a loaded file outlives that file's document.
TEST(XMLDocument, AppendCopyTakesANodeWithAllItHoldsFromAnotherDocument) {
    // The source is held in a unique_ptr so it can be destroyed before the copy is read.
    auto source = std::make_unique<TXMLDocument>(nullptr);
    source->LoadFromXML("<r><Device a=\"1\"><Slots><Slot b=\"x &amp; y\"/><!--c--></Slots></Device></r>");
    TXMLDocument target(nullptr);
    IXMLNode root = target.AddChild("n");
    // AppendCopy copies the Device element with everything under it into the target and returns
    // the new node; a null source yields a null node and adds nothing.
    const IXMLNode copy = root.AppendCopy(source->DocumentElement().ChildNodes().First());
    EXPECT_TRUE(root.AppendCopy(IXMLNode()).IsNull());
    // Once the source document is gone the copy still holds its attributes, children, escaped
    // values and comment.
    source.reset();
    EXPECT_EQ(copy.Attribute("a"), "1");
    EXPECT_EQ(target.XML(), "<n><Device a=\"1\"><Slots><Slot b=\"x &amp; y\"/><!--c--></Slots></Device></n>");
}

TEST(XMLDocument, ClearAndActive) {
    // A new document starts inactive; Clear empties it but leaves it active, while
    // SetActive(false) empties it and makes it inactive.
    TXMLDocument doc(nullptr);
    EXPECT_FALSE(doc.Active());
    doc.LoadFromXML("<a/>");
    doc.Clear();
    EXPECT_TRUE(doc.Active());
    expectEmpty(doc);
    doc.AddChild("b");
    doc.SetActive(false);
    EXPECT_FALSE(doc.Active());
    expectEmpty(doc);
}

TEST(XMLDocument, LoadsSharedGsdmlFiles) {
    // Each shared description file from the test data must load with a declaration instruction
    // first and ISO15745Profile as its root.
    for (const char* name : {"GSDML-V2.25-ABB-FENA-20130603.xml",
                             "GSDML-V2.35-HILSCHER-NIOT-E-NPI3-51-EN-RE-20201005.xml",
                             "GSDML-V2.41-LEUZE-BCL248i-20211213.xml"}) {
        TXMLDocument doc(nullptr);
        doc.LoadFromFile(gsdml(name));
        EXPECT_EQ(doc.DocumentElement().NodeName(), "ISO15745Profile") << name;
        EXPECT_EQ(doc.ChildNodes().Nodes(0).NodeType(), ntProcessingInstr) << name;
    }
}

TEST(XMLDocument, Latin1GsdmlDecodesAndSurvivesSaving) {
    // Walks ProfileBody, DeviceIdentity and VendorName; a missing step yields a null node and an
    // empty value, so a wrong layout shows as a failed comparison.
    const auto vendorName = [](const TXMLDocument& doc) {
        return doc.DocumentElement()
            .ChildNodes()
            .FindNode("ProfileBody")
            .ChildNodes()
            .FindNode("DeviceIdentity")
            .ChildNodes()
            .FindNode("VendorName")
            .Attribute("Value");
    };
    const QString expected = QString::fromUtf8("Hilscher Gesellschaft für Systemautomation mbH");
    TXMLDocument doc(nullptr);
    // A file that must decode into the expected non-ASCII name; saving writes it again as UTF-8,
    // and the value must survive the reload.
    doc.LoadFromFile(gsdml("GSDML-V2.35-HILSCHER-NIOT-E-NPI3-51-EN-RE-20201005.xml"));
    EXPECT_EQ(vendorName(doc), expected);

    TempFolder tmp;
    doc.SaveToFile(tmp.file("copy.xml"));
    TXMLDocument back(nullptr);
    back.LoadFromFile(tmp.file("copy.xml"));
    EXPECT_EQ(vendorName(back), expected);
}

TEST(XMLDocument, FailedSaveLeavesNothingBehind) {
    TempFolder tmp;
    TXMLDocument doc(nullptr);
    doc.AddChild("r");
    const QString target = tmp.file("missing/out.xml");
    // Saving into a folder that does not exist fails with the path in the message and does not
    // create that folder.
    EXPECT_TRUE(messageOf([&] { doc.SaveToFile(target); }).contains(target));
    EXPECT_FALSE(QFileInfo::exists(tmp.file("missing")));

    // A target that cannot be replaced fails without leaving a temporary file.
    const QString existing = tmp.write("keep.xml", "<old/>");
    // A directory in the target's place cannot be replaced by the file.
    ASSERT_TRUE(QDir().mkdir(tmp.file("folder.xml")));
    EXPECT_FALSE(messageOf([&] { doc.SaveToFile(tmp.file("folder.xml")); }).isEmpty());
    // Hidden entries are listed too, so a temporary file with a dot name would be seen.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"folder.xml", "keep.xml"}));
    // A save over an existing file replaces its content completely.
    doc.SaveToFile(existing);
    EXPECT_EQ(readAll(existing), "<r/>");
}

TEST(XMLDocument, ASaveOnAFullDiskFailsWithTheSystemsReasonAndKeepsTheOldFile) {
    TempFolder tmp;
    FullDisk disk(tmp.path());
    SKIP_WITHOUT_FULL_DISK(disk);
    // The target is written before the disk is filled, so only the new save runs out of space.
    const QString target = tmp.write("ParGen.xml", "<Par_Gen><x>1</x></Par_Gen>");
    disk.Fill();
    TXMLDocument doc(nullptr);
    doc.AddChild("Par_Gen").AddChild("x").SetText("2");
    // The message carries the system's reason, and the old content must still be there afterwards.
    EXPECT_EQ(messageOf([&] { doc.SaveToFile(target); }), "Cannot write " + target + ": No space left on device");
    EXPECT_EQ(readAll(target), "<Par_Gen><x>1</x></Par_Gen>");
}

}  // namespace
