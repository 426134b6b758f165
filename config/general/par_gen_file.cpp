#include "config/general/par_gen_file.h"

#include "platform/core/exception.h"
#include "platform/system/files.h"
#include "platform/system/regional.h"
#include "platform/xml/xml_document.h"
#include "common/state/unread_file.h"
#include "common/state/configuration_files.h"

#include <QFileInfo>

const std::array<TParGen_Element, ParGen_Item_Count> ParGen_Elements{{
    {"PROFINET_Master_IP1", "192", pvByte},
    {"PROFINET_Master_IP2", "168", pvByte},
    {"PROFINET_Master_IP3", "0", pvByte},
    {"PROFINET_Master_IP4", "10", pvByte},
    {"PROFINET_Master_SM1", "255", pvByte},
    {"PROFINET_Master_SM2", "255", pvByte},
    {"PROFINET_Master_SM3", "255", pvByte},
    {"PROFINET_Master_SM4", "0", pvByte},
    {"PROFINET_Master_GAT1", "192", pvByte},
    {"PROFINET_Master_GAT2", "168", pvByte},
    {"PROFINET_Master_GAT3", "0", pvByte},
    {"PROFINET_Master_GAT4", "1", pvByte},
    {"PROFINET_Master_EN_GAT", "0", pvFlag_Exact},
    {"PROFINET_Master_NAME_STA", "devicename1", pvText},
    {"IEC61850_Server_Port", "102", pvNumber},
    {"IEC61850_Server_Password", "", pvText},
    {"TLS_Server_Enable", "0", pvFlag_Number},
    {"TLS_Server_Key", "", pvText},
    {"TLS_Server_Key_Password", "", pvText},
    {"TLS_Server_Server_Certificate", "", pvText},
    {"TLS_Server_Root_Certificate", "", pvText},
    {"TLS_Server_Enable_Known_Cert", "0", pvFlag_Number},
}};

namespace {

size_t indexOf(TParGen_Item Item) { return static_cast<size_t>(Item); }

bool hasElement(const IXMLNode& Node) {
    for (const IXMLNode child : Node.ChildNodes())
        if (child.NodeType() == ntElement) return true;
    return false;
}

int elementIndex(const QString& Name) {
    for (size_t i = 0; i < ParGen_Elements.size(); ++i)
        if (Name == QLatin1String(ParGen_Elements[i].Name)) return int(i);
    return -1;
}

// A flag whose text does not say the number its check box saves ("2" saved as 0, " 1" of an
// exact flag saved as 0); "01" saved as 1 keeps its meaning.
bool flagChanges(const QString& Text, bool Saved) {
    int value = 0;
    return !TryStrToInt(Text, value) || value != (Saved ? 1 : 0);
}

}  // namespace

// What Root holds that the window's fields do not show, so that a save would drop or change it.
void TParGen_Values::noteLeftovers(const IXMLNode& Root, const TParGen_Values& Read, TLeftovers& Leftovers) {
    std::array<bool, ParGen_Item_Count> seen{};
    for (const auto& [name, value] : Root.Attributes()) Leftovers.Add(QStringLiteral("attribute \"%1\" of <%2>").arg(name, Root.NodeName()));
    for (const IXMLNode node : Root.ChildNodes()) {
        if ((node.NodeType() == ntText || node.NodeType() == ntCData) && !Is_Layout_Text(node))
            Leftovers.Add(QStringLiteral("text inside <%1>").arg(Root.NodeName()));
        if (node.NodeType() != ntElement) continue;
        const int i = elementIndex(node.NodeName());
        if (i < 0) {
            Leftovers.Add(QStringLiteral("element <%1>").arg(node.NodeName()));
            continue;
        }
        if (seen[size_t(i)]) {
            Leftovers.Add(QStringLiteral("a second <%1> element: only the first is read").arg(node.NodeName()));
            continue;
        }
        seen[size_t(i)] = true;
        for (const IXMLNode child : node.ChildNodes())
            if (child.NodeType() == ntElement) Leftovers.Add(QStringLiteral("markup inside <%1>").arg(node.NodeName()));
        const TParGen_Element& element = ParGen_Elements[size_t(i)];
        const bool saved = Read.Flag(TParGen_Item(i));
        const bool flag = element.Value == pvFlag_Exact || element.Value == pvFlag_Number;
        if (flag && flagChanges(Read.texts_[size_t(i)], saved))
            Leftovers.Add(QStringLiteral("<%1> holds \"%2\", saved as %3")
                              .arg(node.NodeName(), Read.texts_[size_t(i)], saved ? "1" : "0"));
    }
}

const TParGen_Element& ParGen_Element(TParGen_Item Item) { return ParGen_Elements[indexOf(Item)]; }

bool ParGen_Decimal(const QString& Text, int& Value) {
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == u' ') ++i;
    if (i < Text.size() && (Text.at(i) == u'+' || Text.at(i) == u'-')) ++i;
    if (i == Text.size()) return false;
    for (qsizetype k = i; k < Text.size(); ++k)
        if (Text.at(k) < u'0' || Text.at(k) > u'9') return false;
    return TryStrToInt(Text, Value);
}

TParGen_Values::TParGen_Values() {
    for (size_t i = 0; i < texts_.size(); ++i) texts_[i] = QString::fromLatin1(ParGen_Elements[i].Default);
}

void TParGen_Values::Read(TXMLDocument& XML, const QString& File, TLeftovers* Leftovers) {
    // Only a file that is not there at all gives the defaults; anything else in its place (a
    // folder) is read and fails with the reason.
    if (!QFileInfo::exists(File) && !QFileInfo(File).isSymLink()) {
        *this = TParGen_Values();
        return;
    }
    XML.SetActive(true);
    XML.LoadFromFile(File);
    const IXMLNode root = XML.DocumentElement();
    // For the window, another configuration's file, or this one wrapped a level deeper, would
    // give defaults for every value without a word.
    if (Leftovers && (!root || root.NodeName() != QLatin1String(ParGen_Root)))
        throw Exception(QStringLiteral("%1 holds no general parameters: its root element is <%2>, not <%3>.")
                            .arg(File, root ? root.NodeName() : QString(), QLatin1String(ParGen_Root)));
    TParGen_Values read;
    bool anyKnown = false;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const IXMLNode node = root.ChildNodes().FindNode(ParGen_Elements[i].Name);
        anyKnown = anyKnown || node;
        // Around a number or a flag, blanks and line breaks are the file's layout.
        if (node) read.texts_[i] = ParGen_Elements[i].Value == pvText ? node.Text() : Without_Layout(node.Text());
    }
    // An empty root loses nothing to the defaults; elements none of which is known would.
    if (Leftovers && !anyKnown && hasElement(root))
        throw Exception(QStringLiteral("%1 holds none of the general parameters.").arg(File));
    if (Leftovers) noteLeftovers(root, read, *Leftovers);
    *this = read;
}

void TParGen_Values::Write(TXMLDocument& XML, const QString& File) const {
    XML.SetActive(true);
    XML.Clear();
    IXMLNode root = XML.AddChild(QString::fromLatin1(ParGen_Root));
    XML.AddComment(QString::fromLatin1(ParGen_Version_Comment));
    for (size_t i = 0; i < texts_.size(); ++i) root.AddChild(QString::fromLatin1(ParGen_Elements[i].Name)).SetText(texts_[i]);
    // The document replaces the file only once it is complete.
    Save_Configuration_Document(XML, File);
}

const QString& TParGen_Values::Text(TParGen_Item Item) const { return texts_[indexOf(Item)]; }

bool TParGen_Values::Flag(TParGen_Item Item) const {
    const TParGen_Element& element = ParGen_Element(Item);
    const QString& text = Text(Item);
    if (element.Value == pvFlag_Exact) return text == QLatin1String("1");
    int value = 0;
    if (!TryStrToInt(text, value)) return QLatin1String(element.Default) == QLatin1String("1");
    return value == 1;
}

uint8_t TParGen_Values::Byte(TParGen_Item Item) const {
    int value = 0;
    if (!ParGen_Decimal(Text(Item), value)) value = QString::fromLatin1(ParGen_Element(Item).Default).toInt();
    return uint8_t(value);
}

std::array<uint8_t, 4> TParGen_Values::Address(TParGen_Item First) const {
    std::array<uint8_t, 4> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = Byte(TParGen_Item(indexOf(First) + i));
    return bytes;
}

std::array<uint8_t, 4> TParGen_Values::Checked_Address(TParGen_Item First) const {
    for (size_t i = 0; i < 4; ++i) {
        const auto item = TParGen_Item(indexOf(First) + i);
        // A text that is not a decimal byte (too large for a number, hex, empty) is refused as
        // a byte out of range is: the device must never get a default in its place.
        int value = -1;
        if (ParGen_Decimal(Text(item), value) && value >= 0 && value <= 255) continue;
        const QString holds = Text(item).isEmpty() ? QStringLiteral("is empty") : QStringLiteral("holds ") + Text(item);
        throw Exception(QStringLiteral("Error! %1 of ParGen.xml %2: an address byte must be between 0 and 255.")
                            .arg(QString::fromLatin1(ParGen_Element(item).Name), holds));
    }
    return Address(First);
}

void TParGen_Values::SetText(TParGen_Item Item, const QString& Text) { texts_[indexOf(Item)] = Text; }

void TParGen_Values::SetFlag(TParGen_Item Item, bool On) { SetText(Item, QString::fromLatin1(On ? "1" : "0")); }
