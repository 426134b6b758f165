#include "profinet/gsdml/external_text_list.h"

#include <cstring>

namespace {

constexpr char absent = 0, present = 1;

void keepAttribute(std::string& bytes, const char* value) {
    if (!value) {
        bytes += absent;
        return;
    }
    bytes += present;
    bytes.append(value, std::strlen(value) + 1);
}

// The attribute kept at at into field, as the reader of an element reads it; at moves past it.
void takeAttribute(const char*& at, QString& field) {
    if (*at++ == absent) return;
    field = IXMLNode::ReadValue(at);
    at += std::strlen(at) + 1;
}

}  // namespace

bool TTextItem::Read_TextItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"TextId">(FTextId), Attr<"Value">(FValue));
        return true;
    });
}

bool TPrimaryLanguage::Read_PrimaryLanguage(IXMLNode node) {
    return Guarded([&] { return Read_ItemList(node, "Text", TextList, &TTextItem::Read_TextItem); });
}

bool TLanguage::Read_Language(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "xml:lang", FLang);
               return true;
           }) &&
           Guarded([&] {
               return Read_Items(node, {"Text"}, [&](IXMLNode text, int) {
                   const char* id = nullptr;
                   const char* value = nullptr;
                   text.ForEachAttribute([&](const char* name, const char* v) {
                       if (!id && node_records::SameName(name, "TextId")) id = v;
                       else if (!value && node_records::SameName(name, "Value")) value = v;
                   });
                   keepAttribute(FTextBytes, id);
                   keepAttribute(FTextBytes, value);
                   return true;
               });
           }) &&
           Guarded([&] {
               // Kept for the whole run: without the room the string grew by.
               FTextBytes.shrink_to_fit();
               return true;
           });
}

const TItemList<TTextItem>& TLanguage::TextList() const {
    std::call_once(FTextsMade, [this] {
        TItemList<TTextItem> items;
        const char* end = FTextBytes.data() + FTextBytes.size();
        for (const char* at = FTextBytes.data(); at != end;) {
            auto item = std::make_unique<TTextItem>();
            QString id, value;
            takeAttribute(at, id);
            takeAttribute(at, value);
            item->SetTextId(id);
            item->SetValue(value);
            items.push_back(std::move(item));
        }
        FTextList = std::move(items);
    });
    return FTextList;
}

bool TExternalTextList::Read_ExternalTextList(IXMLNode node) {
    // A primary language that fails part-way keeps what it read and fails nothing.
    return Guarded([&] {
               Read_OptionalChild(node, "PrimaryLanguage", PrimaryLanguage, &TPrimaryLanguage::Read_PrimaryLanguage);
               return true;
           }) &&
           Guarded([&] { return Read_ItemList(node, "Language", LanguageList, &TLanguage::Read_Language); });
}
