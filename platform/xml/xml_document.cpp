#include "platform/xml/xml_document.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "platform/core/exception.h"
#include "platform/core/regular_file.h"
#include "platform/xml/shared_text.h"
#include "platform/xml/tree_arena.h"
#include "platform/xml/xml_encoding.h"
#include "platform/xml/xml_text_screen.h"
#include "platform/xml/xml_well_formed.h"
#include "platform/system/files.h"
#include "platform/system/text_file.h"

// Handles carry pugixml's node pointer under an opaque type so the header stays free of it.
struct XmlAccess {
    static pugi::xml_node_struct* record(const IXMLNode& n) { return reinterpret_cast<pugi::xml_node_struct*>(n.node_); }
    static IXMLNode handle(pugi::xml_node_struct* n) { return IXMLNode(reinterpret_cast<TXMLNodeData*>(n)); }
    static pugi::xml_node node(const IXMLNode& n) { return pugi::xml_node(record(n)); }
    static IXMLNode handle(pugi::xml_node n) { return handle(n.internal_object()); }
    static pugi::xml_node parent(const TXMLNodeList& list) { return node(list.parent_); }
};

namespace {

pugi::xml_node toPugi(const IXMLNode& n) { return XmlAccess::node(n); }
IXMLNode toHandle(pugi::xml_node n) { return XmlAccess::handle(n); }

QString fromUtf8(const char* s) { return QString::fromUtf8(s); }

// Bumped whenever nodes are freed (children replaced, document cleared, reloaded or destroyed),
// so a remembered list position is never followed into freed memory. Appending frees nothing.
std::atomic<uint64_t> treeEpoch{1};
void nodesFreed() { treeEpoch.fetch_add(1); }

// What a list remembers of one parent between calls.
struct ChildCursor {
    pugi::xml_node_struct* parent = nullptr;
    uint64_t epoch = 0;
    pugi::xml_node_struct* last = nullptr;  // the last child when counted
    int count = 0;
    pugi::xml_node_struct* at = nullptr;  // the node last returned by Nodes()
    int index = 0;
};

// A few slots kept in order of use, so a loop over one parent that also walks each child's
// children keeps the outer parent cached.
constexpr int cursorSlots = 8;
thread_local ChildCursor cursors[cursorSlots];

ChildCursor& cursorFor(pugi::xml_node parent) {
    const uint64_t epoch = treeEpoch.load();
    pugi::xml_node_struct* key = parent.internal_object();
    pugi::xml_node_struct* last = parent.last_child().internal_object();
    int slot = 0;
    while (slot < cursorSlots && !(cursors[slot].parent == key && cursors[slot].epoch == epoch)) ++slot;
    if (slot == cursorSlots) {
        --slot;  // evict the least recently used
        cursors[slot] = ChildCursor{key, epoch, last, 0, nullptr, 0};
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) ++cursors[slot].count;
    }
    std::rotate(cursors, cursors + slot, cursors + slot + 1);
    ChildCursor& c = cursors[0];
    if (c.last != last) {  // children were appended since
        for (pugi::xml_node n = c.last ? pugi::xml_node(c.last).next_sibling() : parent.first_child(); n;
             n = n.next_sibling())
            ++c.count;
        c.last = last;
    }
    return c;
}

class ByteWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray out;
};

}  // namespace

// ---- IXMLNode

QString IXMLNode::NodeName() const {
    const pugi::xml_node n = toPugi(*this);
    switch (n.type()) {
        case pugi::node_pcdata: return QStringLiteral("#text");
        case pugi::node_cdata: return QStringLiteral("#cdata-section");
        case pugi::node_comment: return QStringLiteral("#comment");
        case pugi::node_document: return QStringLiteral("#document");
        default: return fromUtf8(n.name());
    }
}

TNodeType IXMLNode::NodeType() const {
    switch (toPugi(*this).type()) {
        case pugi::node_null: return ntReserved;
        case pugi::node_document: return ntDocument;
        case pugi::node_element: return ntElement;
        case pugi::node_pcdata: return ntText;
        case pugi::node_cdata: return ntCData;
        case pugi::node_comment: return ntComment;
        case pugi::node_pi:
        case pugi::node_declaration: return ntProcessingInstr;
        case pugi::node_doctype: return ntDocType;
    }
    return ntReserved;
}

QString IXMLNode::Text() const {
    const pugi::xml_node n = toPugi(*this);
    switch (n.type()) {
        case pugi::node_element: {
            QString text;
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += fromUtf8(c.value());
            return text;
        }
        case pugi::node_declaration: {
            QString text;
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                if (!text.isEmpty()) text += QLatin1Char(' ');
                text += fromUtf8(a.name()) + QLatin1String("=\"") + fromUtf8(a.value()) + QLatin1Char('"');
            }
            return text;
        }
        default: return fromUtf8(n.value());
    }
}

const char* IXMLNode::OnlyText() const {
    const pugi::xml_node n = toPugi(*this);
    const pugi::xml_node only = n.first_child();
    if (n.type() == pugi::node_element && only && !only.next_sibling() &&
        (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata) && *only.value())
        return only.value();
    return nullptr;
}

QString IXMLNode::ReadText() const {
    // The common case, an element holding one text and nothing else.
    if (const char* only = OnlyText()) return SharedText(only);
    return Text();
}

void IXMLNode::SetText(const QString& text) {
    pugi::xml_node n = toPugi(*this);
    const QByteArray utf8 = text.toUtf8();
    if (n.type() == pugi::node_element) {
        if (n.first_child()) {
            n.remove_children();
            nodesFreed();
        }
        if (!text.isEmpty()) n.append_child(pugi::node_pcdata).set_value(utf8.constData());
    } else {
        n.set_value(utf8.constData());
    }
}

bool IXMLNode::HasAttribute(const QString& name) const { return FindAttribute(name.toUtf8().constData()) != nullptr; }

QString IXMLNode::Attribute(const QString& name) const {
    return fromUtf8(toPugi(*this).attribute(name.toUtf8().constData()).value());
}

std::vector<std::pair<QString, QString>> IXMLNode::Attributes() const {
    std::vector<std::pair<QString, QString>> out;
    for (const pugi::xml_attribute& a : toPugi(*this).attributes()) out.emplace_back(fromUtf8(a.name()), fromUtf8(a.value()));
    return out;
}

void IXMLNode::SetAttribute(const QString& name, const QString& value) {
    pugi::xml_node n = toPugi(*this);
    const QByteArray key = name.toUtf8();
    pugi::xml_attribute a = n.attribute(key.constData());
    if (!a) a = n.append_attribute(key.constData());
    a.set_value(value.toUtf8().constData());
}

bool IXMLNode::nameIsThroughLibrary(const char* name) const {
    const pugi::xml_node node = toPugi(*this);
    return (node.type() == pugi::node_element || node.type() == pugi::node_pi) && node_records::SameName(node.name(), name);
}

const char* IXMLNode::elementNameThroughLibrary() const {
    const pugi::xml_node node = toPugi(*this);
    return node.type() == pugi::node_element ? node.name() : nullptr;
}

const char* IXMLNode::findAttributeThroughLibrary(const char* name) const {
    const pugi::xml_attribute a = toPugi(*this).attribute(name);
    return a ? a.value() : nullptr;
}

std::vector<std::pair<const char*, const char*>> IXMLNode::rawAttributesThroughLibrary() const {
    std::vector<std::pair<const char*, const char*>> out;
    for (const pugi::xml_attribute& a : toPugi(*this).attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

QString IXMLNode::ReadValue(const char* value) { return SharedText(value); }

IXMLNode IXMLNode::AddChild(const QString& name) {
    pugi::xml_node child = toPugi(*this).append_child(pugi::node_element);
    child.set_name(name.toUtf8().constData());
    return toHandle(child);
}

IXMLNode IXMLNode::AddComment(const QString& text) {
    pugi::xml_node child = toPugi(*this).append_child(pugi::node_comment);
    child.set_value(text.toUtf8().constData());
    return toHandle(child);
}

IXMLNode IXMLNode::AppendCopy(const IXMLNode& source) {
    if (source.IsNull()) return IXMLNode();
    return toHandle(toPugi(*this).append_copy(toPugi(source)));
}

IXMLNode IXMLNode::ParentNode() const { return toHandle(toPugi(*this).parent()); }

IXMLNode IXMLNode::nextSiblingThroughLibrary() const { return toHandle(toPugi(*this).next_sibling()); }

IXMLNode IXMLNode::firstChildThroughLibrary() const { return toHandle(toPugi(*this).first_child()); }

IXMLNode IXMLNode::findChildThroughLibrary(const char* name) const {
    for (pugi::xml_node n = toPugi(*this).first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && node_records::SameName(n.name(), name)) return toHandle(n);
    return IXMLNode();
}

// ---- TXMLNodeList

TXMLNodeList::Iterator& TXMLNodeList::Iterator::operator++() {
    node_ = node_.NextSibling();
    return *this;
}

int TXMLNodeList::Count() const {
    const pugi::xml_node parent = XmlAccess::parent(*this);
    return parent ? cursorFor(parent).count : 0;
}

IXMLNode TXMLNodeList::Nodes(int index) const {
    const pugi::xml_node parent = XmlAccess::parent(*this);
    if (!parent || index < 0) return IXMLNode();
    ChildCursor& c = cursorFor(parent);
    if (index >= c.count) return IXMLNode();
    // Walk from whichever known node is nearest: the first, the last or the one returned last.
    const int fromFirst = index, fromLast = c.count - 1 - index, fromAt = c.at ? std::abs(index - c.index) : INT_MAX;
    pugi::xml_node n;
    int pos;
    if (fromAt <= fromFirst && fromAt <= fromLast) {
        n = pugi::xml_node(c.at);
        pos = c.index;
    } else if (fromFirst <= fromLast) {
        n = parent.first_child();
        pos = 0;
    } else {
        n = pugi::xml_node(c.last);
        pos = c.count - 1;
    }
    for (; pos < index; ++pos) n = n.next_sibling();
    for (; pos > index; --pos) n = n.previous_sibling();
    c.at = n.internal_object();
    c.index = index;
    return toHandle(n);
}

IXMLNode TXMLNodeList::FindNode(const QString& name) const { return FindNode(name.toUtf8().constData()); }

TXMLNodeList::Iterator TXMLNodeList::begin() const { return Iterator(First()); }

// ---- TXMLDocument

struct TXMLDocument::Impl {
    pugi::xml_document doc;
    QByteArray buffer;  // the loaded text, which the nodes point into

    void reset() {
        nodesFreed();
        doc.reset();
        buffer = QByteArray();
    }

    QByteArray serialise() {
        // The text is always UTF-8, so a loaded declaration must not name another encoding.
        pugi::xml_attribute encoding;
        std::string declared;
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_declaration) continue;
            encoding = n.attribute("encoding");
            break;
        }
        const bool patch = encoding && QByteArray(encoding.value()).toLower() != "utf-8";
        if (patch) {
            declared = encoding.value();
            encoding.set_value("UTF-8");
        }
        ByteWriter writer;
        // Written as the original DOM wrote it: no indentation, no added declaration.
        doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        if (patch) encoding.set_value(declared.c_str());
        return writer.out;
    }
};

TXMLDocument::TXMLDocument(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {}

TXMLDocument::~TXMLDocument() { nodesFreed(); }

void TXMLDocument::SetActive(bool value) {
    if (!value) impl_->reset();
    active_ = value;
}

void TXMLDocument::LoadFromFile(const QString& path) {
    QByteArray bytes;
    QString error;
    // The room ReadRegularFile leaves behind the bytes converts single-byte text to UTF-8 in place.
    if (!ReadRegularFile(path, bytes, error, Max_File_Size)) {
        SetActive(false);
        throw Exception(QStringLiteral("Cannot read %1: %2").arg(path, error));
    }
    // Bytes that cannot be read right are refused as every text reader refuses them.
    if (qsizetype badByte = -1; !XmlTextToUtf8(bytes, error, &badByte)) {
        SetActive(false);
        if (badByte >= 0) error += QStringLiteral(" (byte %1 of the file)").arg(badByte);
        throw Exception(TextRefusal(TextFileSource(path), error));
    }
    const auto original = [&path] {
        QByteArray again;
        QString ignored;
        ReadRegularFile(path, again, ignored, Max_File_Size);
        XmlTextToUtf8(again, ignored);
        return again;
    };
    load(std::move(bytes), original, path);
}

void TXMLDocument::LoadFromXML(const QString& text) {
    const auto utf8 = [&text] {
        QByteArray bytes = text.toUtf8();
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.remove(0, 3) : bytes;
    };
    load(utf8(), utf8, QString());
}

void TXMLDocument::load(QByteArray utf8, const std::function<QByteArray()>& original, const QString& source) {
    impl_->reset();
    // A text of blanks only is a value (a password, say), not layout between elements.
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi |
                             pugi::parse_ws_pcdata_single;
    const auto refuse = [&](const QString& description, const QByteArray& text, ptrdiff_t offset) {
        SetActive(false);
        QString message = QStringLiteral("%1 at %2").arg(description, XmlTextPosition(text, offset));
        if (!source.isEmpty()) message = source + QStringLiteral(": ") + message;
        throw Exception(message);
    };
    // Most texts pass the quick look; the others, and those the parse reads otherwise than the
    // look took for granted, are scanned whole, the latter as they were before the parse.
    TXmlPrefixedTags prefixes;
    const qsizetype screenedRoot = ScreenText(utf8, &prefixes);
    // A zero byte is never text: the file was damaged (a write cut short, a disk fault). The
    // parser would stop there and blame the tags instead. The quick look passes none.
    if (const qsizetype zero = screenedRoot < 0 ? utf8.indexOf('\0') : -1; zero >= 0)
        refuse(QStringLiteral("The file is damaged: a zero byte"), utf8, zero);
    TXmlFault textFault = screenedRoot < 0 ? FindTextFault(utf8, &prefixes) : TXmlFault();
    // A reader building a tree in an arena keeps about a text per hundred bytes of its document.
    TreeArena::ExpectTexts(std::size_t(utf8.size()) / 100);
    // Parsed in place: the document keeps the buffer, and its nodes point into it. The room after
    // the text lets readers compare the names in it a word at a time (see node_records::NamedAs).
    impl_->buffer = std::move(utf8);
    const qsizetype size = impl_->buffer.size();
    impl_->buffer.reserve(size + qsizetype(node_records::textSlack));
    const pugi::xml_parse_result result =
        impl_->doc.load_buffer_inplace(impl_->buffer.data(), static_cast<size_t>(size), options, pugi::encoding_utf8);
    if (screenedRoot >= 0 && !(result && ParsedAsScreened(impl_->doc, impl_->buffer, screenedRoot))) {
        prefixes = TXmlPrefixedTags();
        textFault = FindTextFault(original(), &prefixes);
    }
    // The first fault in the text is named. The parse changed the buffer; offsets count in the
    // text as it was.
    if (!result && (!textFault || result.offset <= textFault.Offset)) refuse(fromUtf8(result.description()), original(), result.offset);
    TXmlFault fault = textFault;
    if (const TXmlFault treeFault = result ? FindTreeFault(impl_->doc, impl_->buffer, &prefixes) : TXmlFault();
        treeFault && (!fault || treeFault.Offset < fault.Offset))
        fault = treeFault;
    if (fault) refuse(fault.Description, original(), fault.Offset);
    active_ = true;
}

void TXMLDocument::Clear() { impl_->reset(); }

IXMLNode TXMLDocument::documentNode() const { return toHandle(impl_->doc); }

TXMLNodeList TXMLDocument::ChildNodes() const { return documentNode().ChildNodes(); }

IXMLNode TXMLDocument::DocumentElement() const { return toHandle(impl_->doc.document_element()); }

IXMLNode TXMLDocument::AddChild(const QString& name) {
    active_ = true;
    return documentNode().AddChild(name);
}

IXMLNode TXMLDocument::AddComment(const QString& text) {
    active_ = true;
    return documentNode().AddComment(text);
}

void TXMLDocument::SaveToFile(const QString& path) const {
    const QByteArray bytes = impl_->serialise();
    QString reason;
    if (!WriteFileAtomic(path, bytes, &reason)) throw Exception(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

QString TXMLDocument::XML() const { return QString::fromUtf8(impl_->serialise()); }
