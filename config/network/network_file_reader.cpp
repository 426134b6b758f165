/*
 * Reads the network file into plain records that keep each attribute's text and whether it was
 * present, and finds and decodes the description copies those records name. Read_Network_File
 * loads the whole file through the caller's document. Each record type's Read then takes its
 * attributes by name through TAttributes and builds its children with elementRecords, so a device
 * record holds its slots, subslots, groups and params in file order. TNetwork_Attribute parses a
 * number only when asked: Number gives none for bad text, while the Required_ forms throw
 * Exception naming the attribute. Decode_GSDML_Copy relies on Find_GSDML_Copy to locate a copy
 * before decoding it.
 */
#include "config/network/network_file_reader.h"

#include "platform/core/exception.h"
#include "platform/system/files.h"
#include "profinet/gsdml/gsdml.h"
#include "common/state/program_state.h"

#include <limits>

namespace {

// The attributes of one element, each taken by its name.
class TAttributes {
public:
    // Only the pointer to Element is kept, so it must outlive every attribute made here; each
    // caller in this file passes a string literal.
    TAttributes(IXMLNode Node, const char* Element) : node_(Node), element_(Element) {}
    // Each call builds a fresh attribute that carries the element name for its messages, so a
    // record's Read can write a("Value") for every field.
    TNetwork_Attribute operator()(const char* Name) const { return TNetwork_Attribute(node_, element_, Name); }

private:
    IXMLNode node_;
    const char* element_;
};

// The records of the element children of Parent (none for a null Parent); whitespace,
// comments and instructions are no entries, and the children's names are not compared.
template <typename TRecord>
std::vector<TRecord> elementRecords(IXMLNode Parent) {
    // Records are pushed in document order, so a record's index is its place among the element
    // children of Parent.
    std::vector<TRecord> records;
    for (IXMLNode child : Parent.ChildNodes())
        if (child.NodeType() == ntElement) records.push_back(TRecord::Read(child));
    return records;
}

// A missing child gives a null node, and elementRecords turns that into an empty list, so an
// absent Slots or Parameters element reads as no children rather than as an error.
IXMLNode childOf(IXMLNode Node, const char* Name) { return Node.ChildNodes().FindNode(Name); }

}  // namespace

// present_ tells an absent attribute from one written as "", which is present with empty text; the
// value is decoded as UTF-8.
TNetwork_Attribute::TNetwork_Attribute(IXMLNode Node, const char* Element, const char* Name)
    : element_(Element), name_(Name) {
    const char* value = Node.FindAttribute(Name);
    present_ = value != nullptr;
    if (present_) text_ = QString::fromUtf8(value);
}

// Base 10 with trimming: " 42 " gives 42, while "0x20", "4a" and "" give none; a value beyond 64
// bits also fails the conversion and gives none.
std::optional<int64_t> TNetwork_Attribute::Number() const {
    if (!present_) return std::nullopt;
    bool ok = false;
    const qlonglong value = text_.trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// Only absence throws here; a present but empty attribute returns "".
const QString& TNetwork_Attribute::Required_Text() const {
    if (!present_)
        throw Exception(QStringLiteral("PROFINET network: the attribute %1 of %2 is missing")
                            .arg(QString::fromLatin1(name_), QString::fromLatin1(element_)));
    return text_;
}

void TNetwork_Attribute::Not_A_Number() const {
    throw Exception(QStringLiteral("PROFINET network: %1 \"%2\" is not a valid integer value")
                        .arg(QString::fromLatin1(name_), text_));
}

// Required_Text is called only for its throw, so an absent attribute is reported as missing rather
// than as not a number.
int64_t TNetwork_Attribute::Required_Number() const {
    Required_Text();
    const std::optional<int64_t> value = Number();
    if (!value) Not_A_Number();
    return *value;
}

// For example "3000000000" parses as a 64-bit number but exceeds 2147483647, so it raises the same
// not-a-number message.
int32_t TNetwork_Attribute::Required_Integer() const {
    const int64_t value = Required_Number();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) Not_A_Number();
    return int32_t(value);
}

// The values in the braces fill the record's members in their declared order, so this list must
// follow the struct's member order or attributes land in the wrong fields.
TNetwork_Param_Record TNetwork_Param_Record::Read(IXMLNode Node) {
    const TAttributes a(Node, "Param");
    return {a("Value"),  a("Mnemonic"), a("ByteOffset"), a("BitOffset"),   a("BitLength"),
            a("Name"),   a("Length"),   a("DataType"),   a("DefaultValue")};
}

// Params are the element children of the ParamGroup itself, with no wrapping element between them.
TNetwork_Group_Record TNetwork_Group_Record::Read(IXMLNode Node) {
    const TAttributes a(Node, "ParamGroup");
    return {a("GroupName"), a("Index"), a("DataConst"), a("DataByteOffset"), a("Length"),
            elementRecords<TNetwork_Param_Record>(Node)};
}

TNetwork_Subslot_Record TNetwork_Subslot_Record::Read(IXMLNode Node) {
    const TAttributes a(Node, "Subslot");
    return {a("SubslotNumber"),
            a("Submodule_ID"),
            a("Submodule_IdentNumber"),
            a("Submodule_LenIN"),
            a("Submodule_LenOUT"),
            a("API"),
            a("ParameterizationDisallowed"),
            a("StartAddIn"),
            a("QuantityIn"),
            a("StartAddOut"),
            a("QuantityOut"),
            a("Status"),
            a("Word_Pos"),
            a("Mnemonic"),
            elementRecords<TNetwork_Group_Record>(childOf(Node, "Parameters"))};
}

// The Subslots child is looked up once and used twice: for its records and for Has_Subslots, so an
// empty Subslots element differs from none at all.
TNetwork_Slot_Record TNetwork_Slot_Record::Read(IXMLNode Node) {
    const TAttributes a(Node, "Slot");
    const IXMLNode subslots = childOf(Node, "Subslots");
    return {a("Module_ID"), a("ModuleIdentNumber"), a("SlotNumber"), elementRecords<TNetwork_Subslot_Record>(subslots),
            bool(subslots)};
}

// Node keeps the device element itself, valid only while the document still holds the file.
TNetwork_Device_Record TNetwork_Device_Record::Read(IXMLNode Node) {
    const TAttributes a(Node, "Device");
    return {a("GSDML_FileName"),
            a("NameOfStation"),
            a("DeviceName"),
            a("DeviceCategoryRef"),
            a("IPAddress"),
            a("NewSessionSPI"),
            a("UpdateTime"),
            a("SendClock"),
            a("ReductionRadio"),
            a("AnswerTime"),
            elementRecords<TNetwork_Slot_Record>(childOf(Node, "Slots")),
            Node};
}

// A missing file returns no records without loading anything into XML. Otherwise the document
// stays loaded after return, which the device records' Node members need.
std::vector<TNetwork_Device_Record> Read_Network_File(TXMLDocument& XML, const QString& File) {
    if (!FileExists(File)) return {};
    XML.SetActive(true);
    XML.LoadFromFile(File);
    const IXMLNode network = childOf(XML.ChildNodes().FindNode("PROFINET_Master_Network"), "Network");
    if (!network)
        throw Exception(QStringLiteral("PROFINET network: the file has no PROFINET_Master_Network/Network element"));
    return elementRecords<TNetwork_Device_Record>(network);
}

// An empty name returns "" before any search; a found path is returned only if that file exists.
QString Find_GSDML_Copy(const QString& FileName) {
    if (FileName.isEmpty()) return QString();
    const QString found =
        FindFileIgnoreCase(Project_Path + PathDelim + QStringLiteral("GSDML") + PathDelim, FileName);
    return FileExists(found) ? found : QString();
}

// Gives nullptr both when no copy is found and when Decode_GSDML reports failure; the caller
// cannot tell those two apart from the result.
std::shared_ptr<TGSDML> Decode_GSDML_Copy(const QString& FileName) {
    const QString path = Find_GSDML_Copy(FileName);
    if (path.isEmpty()) return nullptr;
    auto description = std::make_shared<TGSDML>();
    // The name may hold a folder: decode the file that was found, not a namesake.
    if (!description->Decode_GSDML(ExtractFilePath(path), ExtractFileName(path))) return nullptr;
    return description;
}
