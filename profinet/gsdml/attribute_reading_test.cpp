// Readers take an element's attributes in one pass; the plain reading searches for each field on
// its own. Both must read every description alike, the project's own and random mutations of
// them, and the languages, whose texts are made only when asked for, must hold what the file
// holds and find a text as a walk over those texts finds it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/exception.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_document.h"
#include "profinet/gsdml/element_test_support.h"
#include "profinet/gsdml/gsdml.h"
#include "profinet/gsdml/gsdml_reading.h"

namespace {

// Every description the project keeps for its tests: each file whose root is a profile.
std::vector<QString> descriptions() {
    std::vector<QString> paths;
    for (const QString& folder : {QStringLiteral(LW_VENDOR_TESTDATA "/gsdml"), QStringLiteral(LW_TESTDATA),
                                  QStringLiteral(LW_TESTDATA "/small"),
                                  QStringLiteral(LW_TESTDATA "/../../../config/network/testdata")})
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
            QFile file(folder + u'/' + name);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("<ISO15745Profile"))
                paths.push_back(file.fileName());
        }
    return paths;
}

// One decode of a file: its result or error, and every attribute field the readers stored.
struct TDecoded {
    QString outcome;
    std::vector<QString> journal;
    std::unique_ptr<TGSDML> gsdml;
};

TDecoded decode(const QString& folder, const QString& name, bool perField) {
    TDecoded d{QString(), {}, std::make_unique<TGSDML>()};
    GSDML_AttributeReadingCheck = {perField, &d.journal};
    try {
        d.outcome = d.gsdml->Decode_GSDML(folder, name) ? "decoded" : "refused";
    } catch (const Exception& e) {
        d.outcome = e.Message;
    }
    GSDML_AttributeReadingCheck = {};
    return d;
}

// The languages as the file holds them, read with the DOM's own look-ups: "lang|id=value|..."
// per language, the primary one first as "primary", with "-" for an attribute that is missing.
QStringList fileLanguages(const QString& path) {
    TXMLDocument doc(nullptr);
    doc.LoadFromFile(path);
    IXMLNode node = doc.ChildNodes().FindNode("ISO15745Profile");
    for (const char* name : {"ProfileBody", "ApplicationProcess", "ExternalTextList"}) node = node.ChildNodes().FindNode(name);
    const auto attribute = [](IXMLNode n, const char* name) {
        return n.HasAttribute(name) ? n.Attribute(name) : QStringLiteral("-");
    };
    const auto texts = [&](IXMLNode language, QString line) {
        for (IXMLNode text : language.ChildNodes())
            if (text.NodeType() == ntElement && text.NodeName() == "Text")
                line += u'|' + attribute(text, "TextId") + u'=' + attribute(text, "Value");
        return line;
    };
    QStringList languages{texts(node.ChildNodes().FindNode("PrimaryLanguage"), QStringLiteral("primary"))};
    for (IXMLNode language : node.ChildNodes())
        if (language.NodeType() == ntElement && language.NodeName() == "Language")
            languages << texts(language, attribute(language, "xml:lang"));
    return languages;
}

// The same from a decoded tree; a missing attribute leaves a null text.
QStringList decodedLanguages(const TGSDML& gsdml) {
    const auto shown = [](const QString& s) { return s.isNull() ? QStringLiteral("-") : s; };
    const auto texts = [&](const TItemList<TTextItem>& items, QString line) {
        for (const auto& text : items) line += u'|' + shown(text->TextId()) + u'=' + shown(text->Value());
        return line;
    };
    const TExternalTextList& list = *gsdml.ProfileBody.ApplicationProcess.ExternalTextList;
    QStringList languages{texts(list.PrimaryLanguage.TextList(), QStringLiteral("primary"))};
    for (const auto& language : list.LanguageList) languages << texts(language->TextList(), shown(language->Lang()));
    return languages;
}

// Every id of the primary language, and ids it lacks, looked up as a walk over its texts finds
// them: the value of the first text of the id, or the id itself.
void expectSameLookups(const TGSDML& gsdml) {
    const TItemList<TTextItem>& texts = gsdml.ProfileBody.ApplicationProcess.ExternalTextList->PrimaryLanguage.TextList();
    QStringList ids = {QString(), QStringLiteral("no such id"), QStringLiteral("T")};
    for (const auto& item : texts) ids << item->TextId() << item->TextId() + u' ';
    for (const QString& id : ids) {
        QString expected = id;
        for (const auto& item : texts)
            if (item->TextId() == id) {
                expected = item->Value();
                break;
            }
        EXPECT_EQ(gsdml.GetString_ExternalTextList(id), expected) << id.toStdString();
    }
}

// Both readings of one file agree, and the further languages hold what the file does.
void expectSameReadings(const QString& folder, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const TDecoded onePass = decode(folder, name, false);
    const TDecoded plain = decode(folder, name, true);
    EXPECT_EQ(onePass.outcome, plain.outcome);
    ASSERT_EQ(onePass.journal.size(), plain.journal.size());
    for (size_t i = 0; i < plain.journal.size(); ++i)
        ASSERT_EQ(onePass.journal[i], plain.journal[i]) << "field " << i;
    if (onePass.gsdml->ProfileBody.ApplicationProcess.ExternalTextList) {
        EXPECT_EQ(decodedLanguages(*onePass.gsdml), fileLanguages(folder + name));
        expectSameLookups(*onePass.gsdml);
    }
}

TEST(AttributeReading, TheProjectsDescriptionsReadAlikeBothWays) {
    const std::vector<QString> paths = descriptions();
    EXPECT_GE(paths.size(), 8u);
    for (const QString& path : paths) {
        const int slash = path.lastIndexOf(u'/') + 1;
        expectSameReadings(path.left(slash), path.mid(slash));
    }
}

// Values of every kind the conversions tell apart.
const char* const values[] = {"0x2A", " 42", "42 ", "70000", "", "-1", "0xFFFFFFFF", "$1F", "true", " TRUE ",
                              "1", "yes", "Gr\xC3\xBCn", "2147483648", "+7", "1.5"};

// A description changed at random: attributes given other values, moved or written twice (the
// first one counts), elements emptied or written again after a comment.
QByteArray mutated(const QString& path, QRandomGenerator& random) {
    TXMLDocument doc(nullptr);
    doc.LoadFromFile(path);
    std::vector<IXMLNode> elements;
    const auto collect = [&](auto&& self, IXMLNode node) -> void {
        for (IXMLNode child : node.ChildNodes())
            if (child.NodeType() == ntElement) elements.push_back(child), self(self, child);
    };
    collect(collect, doc.DocumentElement());
    for (int n = 1 + random.bounded(12); n > 0; --n) {
        IXMLNode e = elements[random.bounded(int(elements.size()))];
        const auto attributes = e.Attributes();
        switch (random.bounded(5)) {
        case 0:
        case 1:
            if (!attributes.empty())
                e.SetAttribute(attributes[random.bounded(int(attributes.size()))].first,
                               QString::fromUtf8(values[random.bounded(int(std::size(values)))]));
            break;
        case 2:
            // A copy at the end of its parent, with one attribute moved to its end.
            if (!attributes.empty()) {
                const auto& [name, value] = attributes[random.bounded(int(attributes.size()))];
                IXMLNode copy = e.ParentNode().AddChild(e.NodeName());
                for (const auto& a : attributes)
                    if (a.first != name) copy.SetAttribute(a.first, a.second);
                copy.SetAttribute(name, value);
                for (IXMLNode child : e.ChildNodes()) copy.AppendCopy(child);
            }
            break;
        case 3: e.SetText(QString()); break;
        case 4: e.ParentNode().AddComment(QStringLiteral("moved")), e.ParentNode().AppendCopy(e); break;
        }
    }
    QByteArray text = doc.XML().toUtf8();
    // A second attribute of a name already there, which only the first of counts.
    static const QRegularExpression attribute(QStringLiteral(" ([A-Za-z_:]+)=\"([^\"]*)\""));
    for (int n = random.bounded(6); n > 0; --n) {
        QString s = QString::fromUtf8(text);
        const auto matches = attribute.globalMatch(s);
        std::vector<QRegularExpressionMatch> all;
        for (auto it = matches; it.hasNext();) all.push_back(it.next());
        if (all.empty()) break;
        const QRegularExpressionMatch& m = all[random.bounded(int(all.size()))];
        s.insert(m.capturedEnd(), QStringLiteral(" %1=\"%2\"").arg(m.captured(1), QString::fromUtf8(values[random.bounded(int(std::size(values)))])));
        text = s.toUtf8();
    }
    return text;
}

TEST(AttributeReading, RandomMutationsReadAlikeBothWays) {
    QRandomGenerator random(2026);
    TempFolder folder;
    for (const QString& path : descriptions())
        for (int round = 0; round < 6; ++round) {
            const QString name = QStringLiteral("GSDML-mutated-%1.xml").arg(round);
            folder.write(name, mutated(path, random));
            SCOPED_TRACE(path.toStdString());
            expectSameReadings(folder.path() + u'/', name);
        }
}

// Names are told apart exactly wherever the parser left them: names alike in their first byte
// (the last one in its low bits only), names that begin another, blanks around "=", single
// quotes, empty values, copies, and values given after the parse, which stand apart from their
// names.
TEST(AttributeReading, NamesAreToldApartExactlyBothWays) {
    const char* const texts[] = {
        "<e I='1' ID = \"2\" IDs='3' Index='4' Indexed=' true '/>",
        "<e IDs=\"3\" ID=\"\" Ix='5' I='7' Indexed='1'/>",
        "<e Indexe='1' IDS='2' i='3' D='4' \xC9\x89='5'/>",
        "<e ID='1' ID2='2' IDs='' Index='0x10'/>",
    };
    struct TFields {
        TArenaText I, ID, IDs;
        int32_t Index = -9;
        bool Indexed = false;
    };
    const auto read = [](IXMLNode node, bool perField) {
        std::vector<QString> journal;
        GSDML_AttributeReadingCheck = {perField, &journal};
        TFields f;
        Read_Attributes(node, Attr<"I">(f.I), Attr<"ID">(f.ID), Attr<"IDs">(f.IDs), Attr<"Index">(f.Index),
                        Attr<"Indexed">(f.Indexed));
        GSDML_AttributeReadingCheck = {};
        return journal;
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TTestXml xml(QString::fromUtf8(text));
        EXPECT_EQ(read(xml.Root(), false), read(xml.Root(), true));
        IXMLNode root = xml.Root();
        // Copies: within the document they keep standing in its text; from another, they own theirs.
        IXMLNode twin = root.AppendCopy(root);
        EXPECT_EQ(read(twin, false), read(root, false));
        TTestXml other(QStringLiteral("<c/>"));
        IXMLNode copy = other.Root().AppendCopy(root);
        EXPECT_EQ(read(copy, false), read(root, false));
        EXPECT_EQ(read(copy, true), read(root, false));
        root.SetAttribute("ID", "a value longer than any the text held");
        root.SetAttribute("IDs", "x");
        root.SetAttribute("Index", "70000");
        EXPECT_EQ(read(root, false), read(root, true));
    }
    const std::vector<QString> first = {"I=1", "ID=2", "IDs=3", "Index=4", "Indexed=1"};
    EXPECT_EQ(read(TTestXml(QString::fromUtf8(texts[0])).Root(), false), first);
}

// The further languages' texts are made once, whichever thread asks first.
TEST(AttributeReading, FurtherLanguagesAreMadeOnceForEveryThread) {
    TGSDML gsdml;
    ASSERT_TRUE(gsdml.Decode_GSDML(QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/"), "GSDML-V2.41-LEUZE-BCL248i-20211213.xml"));
    const TLanguage& language = *gsdml.ProfileBody.ApplicationProcess.ExternalTextList->LanguageList.at(0);
    const TItemList<TTextItem>* seen[4] = {};
    std::vector<std::thread> threads;
    for (auto& s : seen) threads.emplace_back([&] { s = &language.TextList(); });
    for (std::thread& t : threads) t.join();
    for (const auto* s : seen) EXPECT_EQ(s, &language.TextList());
    EXPECT_GT(language.TextList().size(), 100u);
}

}  // namespace
