// The quick ways of the DOM held to the plain ones: UTF-8 judged many bytes at a time against
// Qt's own check, and names compared a word at a time against the names as the DOM gives them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QStringList>

#include "platform/xml/xml_document.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_encoding.h"

namespace {

// Whether the text loads as UTF-8 unchanged, with and without a declaration that names it.
void expectUtf8AsQtJudges(const QByteArray& body) {
    const bool valid = QByteArrayView(body).isValidUtf8();
    for (const QByteArray& head : {QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QByteArray()}) {
        QByteArray text = head + body;
        QString reason;
        const bool read = XmlTextToUtf8(text, reason);
        EXPECT_EQ(read && text == head + body, valid) << body.toHex(' ').toStdString() << " after " << head.size();
    }
}

TEST(XmlFastPaths, Utf8IsJudgedAsQtJudgesItWhereverItStands) {
    const QByteArray sequences[] = {
        "\xC3\xA9", "\xE2\x82\xAC", "\xEF\xBF\xBD", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF",  // sound
        "\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
        "\xFF", "\xC3", "\xE2\x82", "\xC3\xA9\x80",  // broken: stray, overlong, surrogate, too large, cut short
    };
    for (const QByteArray& sequence : sequences)
        for (const int before : {0, 1, 31, 63, 64, 65, 127, 200})
            for (const int after : {0, 1, 70}) expectUtf8AsQtJudges(QByteArray(before, 'a') + sequence + QByteArray(after, 'b'));
    // Texts of many sound and broken characters, many bytes of ASCII apart or side by side.
    QRandomGenerator random(135);
    for (int round = 0; round < 2000; ++round) {
        QByteArray body;
        while (body.size() < 300) {
            if (random.bounded(4) == 0) body += sequences[random.bounded(int(std::size(sequences)))];
            else body += QByteArray(random.bounded(80), 'x');
        }
        expectUtf8AsQtJudges(body);
    }
}

// Names that begin alike and differ in length about the sizes of a word, the root's last.
const QStringList names = {"a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmnop",
                           "abcdefghijklmnopq", "abcdefghijklmnopqrstuvwxyz0123456789-abcdefghijklmnopqrstuvwxyz"};

// Every child of parent asked for every name and its variants, as the DOM names the child, and
// the first element of each name found as a plain walk finds it.
void expectNamesAsTheDomGivesThem(IXMLNode parent) {
    QStringList asked = names;
    for (const QString& name : names) asked << name + "x" << "x" + name.mid(1) << name.left(name.size() - 1) + "X";
    for (const QString& name : asked) {
        const QByteArray utf8 = name.toUtf8();
        IXMLNode first;
        for (IXMLNode child : parent.ChildNodes()) {
            const bool same = child.NodeName() == name;
            const bool element = same && child.NodeType() == ntElement;
            if (element && !first) first = child;
            EXPECT_EQ(child.NameIs(utf8.constData()), same) << child.NodeName().toStdString() << " " << name.toStdString();
            EXPECT_EQ(child.ElementNamed(utf8.constData(), std::size_t(utf8.size()) + 1), element)
                << child.NodeName().toStdString() << " " << name.toStdString();
        }
        EXPECT_EQ(parent.ChildNodes().FindNode(utf8.constData()), first) << name.toStdString();
    }
}

// Every attribute of element asked for by every name and its variants, as the DOM lists them.
void expectAttributesAsTheDomGivesThem(IXMLNode element) {
    QStringList asked = names;
    for (const QString& name : names) asked << name + "x" << name.left(name.size() - 1) + "X";
    for (const QString& name : asked) {
        const char* expected = nullptr;
        QString value;
        for (const auto& [attribute, text] : element.Attributes())
            if (attribute == name && !expected) {
                expected = "";
                value = text;
            }
        const char* found = element.FindAttribute(name.toUtf8().constData());
        EXPECT_EQ(found != nullptr, expected != nullptr) << name.toStdString();
        if (found) {
            EXPECT_EQ(QString::fromUtf8(found), value) << name.toStdString();
        }
    }
}

// A root holding an empty element of each name, a comment and an instruction, an element of each
// name with an attribute and text, and an element "e" with an attribute of each name.
QString namesDocument() {
    QString xml = "<r>";
    for (const QString& name : names) xml += "<" + name + "/>";
    xml += "<!--abc--><?abc x?>";
    for (const QString& name : names) xml += "<" + name + " v=\"1\">t</" + name + ">";
    xml += "<e";
    for (const QString& name : names) xml += " " + name + "=\"" + name.toUpper() + "\"";
    return xml + "/></r>";
}

TEST(XmlFastPaths, NamesAreComparedAsTheDomGivesThem) {
    TXMLDocument parsed(nullptr);
    parsed.LoadFromXML(namesDocument());
    expectNamesAsTheDomGivesThem(parsed.DocumentElement());
    expectAttributesAsTheDomGivesThem(parsed.DocumentElement().ChildNodes().FindNode("e"));
    // Names given memory of their own, and a root that ends the text.
    TXMLDocument built(nullptr);
    IXMLNode root = built.AddChild("r");
    for (const QString& name : names) root.AddChild(name).SetAttribute(name, name);
    expectNamesAsTheDomGivesThem(root);
    for (IXMLNode child : root.ChildNodes()) expectAttributesAsTheDomGivesThem(child);
    for (const QString& name : names) {
        TXMLDocument alone(nullptr);
        alone.LoadFromXML("<" + name + " " + name + "='1'/>");
        expectNamesAsTheDomGivesThem(IXMLNode(alone.DocumentElement()).ParentNode());
        expectAttributesAsTheDomGivesThem(alone.DocumentElement());
    }
}

// Names copied from another document, copied within one, and attributes given values after the
// parse: the copies must own their names once the document they came from is gone.
TEST(XmlFastPaths, CopiedAndChangedNamesAreComparedAsTheDomGivesThem) {
    TXMLDocument copied(nullptr);
    IXMLNode into = copied.AddChild("r");
    {
        TXMLDocument source(nullptr);
        source.LoadFromXML(namesDocument());
        for (IXMLNode child : source.DocumentElement().ChildNodes()) into.AppendCopy(child);
    }
    expectNamesAsTheDomGivesThem(into);
    expectAttributesAsTheDomGivesThem(into.ChildNodes().FindNode("e"));
    TXMLDocument parsed(nullptr);
    parsed.LoadFromXML(namesDocument());
    IXMLNode root = parsed.DocumentElement();
    IXMLNode copy = root.AppendCopy(root);
    expectNamesAsTheDomGivesThem(copy);
    IXMLNode e = copy.ChildNodes().FindNode("e");
    for (int i = 0; i < names.size(); ++i) e.SetAttribute(names[i], i % 2 ? QString() : names[i] + names[i]);
    expectAttributesAsTheDomGivesThem(e);
    expectAttributesAsTheDomGivesThem(root.ChildNodes().FindNode("e"));
}

// Files whose text is converted on loading, with a root that ends the text: the converted text
// may have no room of its own after its end.
TEST(XmlFastPaths, NamesAreComparedAsTheDomGivesThemInConvertedFiles) {
    TempFolder folder;
    for (const QString& name : names) {
        const QString text = "<" + name + "/>";
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QStringEncoder latin9("ISO-8859-15");
        const QByteArray files[] = {utf16.encode(text),
                                    "<?xml version='1.0' encoding='ISO-8859-15'?>" + QByteArray(latin9.encode(text)),
                                    "\xEF\xBB\xBF" + text.toUtf8()};
        for (const QByteArray& bytes : files) {
            TXMLDocument loaded(nullptr);
            loaded.LoadFromFile(folder.write("d.xml", bytes));
            expectNamesAsTheDomGivesThem(IXMLNode(loaded.DocumentElement()).ParentNode());
        }
    }
}

}  // namespace
