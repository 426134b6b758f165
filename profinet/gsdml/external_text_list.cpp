#include "profinet/gsdml/external_text_list.h"

#include <QAnyStringView>
#include <QUtf8StringView>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

namespace {

constexpr char absent = 0, present = 1;

// The two attributes of a text, whose names are compared as a reader's are.
using TTextIdName = TAttributeField<"TextId", TArenaText>;
using TValueName = TAttributeField<"Value", TArenaText>;

// The bytes an attribute is kept in: its flag, and its text with the NUL when it is there.
std::size_t keptSize(const char* value, std::size_t n) { return value ? n + 2 : 1; }

char* keepAttribute(char* at, const char* value, std::size_t n) {
    if (!value) {
        *at = absent;
        return at + 1;
    }
    *at = present;
    std::memcpy(at + 1, value, n + 1);
    return at + n + 2;
}

// The attribute kept at at: its text, or nullptr when it was missing; at moves past it.
const char* takeAttribute(const char*& at) {
    if (*at++ == absent) return nullptr;
    const char* text = at;
    at += std::strlen(at) + 1;
    return text;
}

}  // namespace

bool TTextItem::Read_TextItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"TextId">(FTextId), Attr<"Value">(FValue));
        return true;
    });
}

void TLanguageTexts::Read(IXMLNode node) {
    // The attributes of every text first, so that the bytes are given their room at once rather
    // than grown text by text.
    struct TFound {
        const char* id;
        const char* value;
        std::size_t idLength, valueLength;
    };
    std::vector<TFound> found;
    std::size_t total = 0;
    const auto collect = [&](IXMLNode text, int) {
        const char* id = nullptr;
        const char* value = nullptr;
        text.ForEachAttributeWithRoom([&](const char* name, const char* v, std::size_t room) {
            if (!id && GSDML_NamedAs<TTextIdName>(name, room)) id = v;
            else if (!value && GSDML_NamedAs<TValueName>(name, room)) value = v;
        });
        const std::size_t idLength = id ? std::strlen(id) : 0, valueLength = value ? std::strlen(value) : 0;
        found.push_back({id, value, idLength, valueLength});
        total += keptSize(id, idLength) + keptSize(value, valueLength);
        return true;
    };
    // Out of memory part-way, the texts before are kept all the same, as reading them one by one
    // would keep them, and the error then passes on.
    std::exception_ptr failed;
    try {
        std::size_t texts = 0;
        for (IXMLNode child = node.ChildNodes().First(); child; child = child.NextSibling()) texts += child.NameIs("Text");
        found.reserve(texts);
        Read_Items(node, {"Text"}, collect);
    } catch (const std::bad_alloc&) {
        failed = std::current_exception();
    }
    // Without the room, each text below grows the bytes on its own.
    try {
        FBytes.reserve(FBytes.size() + total);
    } catch (const std::bad_alloc&) {
    }
    for (const TFound& text : found) {
        // Grown at once for the whole text, so that running out of memory keeps no half of it.
        const std::size_t at = FBytes.size();
        FBytes.resize(at + keptSize(text.id, text.idLength) + keptSize(text.value, text.valueLength));
        keepAttribute(keepAttribute(FBytes.data() + at, text.id, text.idLength), text.value, text.valueLength);
    }
    if (failed) std::rethrow_exception(failed);
}

bool TLanguageTexts::Find(QStringView id, QString& value) const {
    const char* end = FBytes.data() + FBytes.size();
    for (const char* at = FBytes.data(); at != end;) {
        const char* textId = takeAttribute(at);
        const char* text = takeAttribute(at);
        if (textId ? QAnyStringView::equal(QUtf8StringView(textId), id) : id.isEmpty()) {
            value = text ? QString::fromUtf8(text) : QString();
            return true;
        }
    }
    return false;
}

const TItemList<TTextItem>& TLanguageTexts::Items() const {
    std::call_once(FItemsMade, [this] {
        TItemList<TTextItem> items;
        const char* end = FBytes.data() + FBytes.size();
        for (const char* at = FBytes.data(); at != end;) {
            auto item = std::make_unique<TTextItem>();
            if (const char* id = takeAttribute(at)) item->SetTextId(QString::fromUtf8(id));
            if (const char* text = takeAttribute(at)) item->SetValue(QString::fromUtf8(text));
            items.push_back(std::move(item));
        }
        FItems = std::move(items);
    });
    return FItems;
}

bool TPrimaryLanguage::Read_PrimaryLanguage(IXMLNode node) {
    return Guarded([&] {
        FTexts.Read(node);
        return true;
    });
}

bool TLanguage::Read_Language(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "xml:lang", FLang);
               return true;
           }) &&
           Guarded([&] {
               FTexts.Read(node);
               return true;
           });
}

bool TExternalTextList::Read_ExternalTextList(IXMLNode node) {
    // A primary language that fails part-way keeps what it read and fails nothing.
    return Guarded([&] {
               Read_OptionalChild(node, "PrimaryLanguage", PrimaryLanguage, &TPrimaryLanguage::Read_PrimaryLanguage);
               return true;
           }) &&
           Guarded([&] { return Read_ItemList(node, "Language", LanguageList, &TLanguage::Read_Language); });
}
