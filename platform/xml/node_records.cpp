// Checks once that the parser lays its records out as the readers step through them.
#include <cstring>
#include <pugixml.hpp>

#include "platform/xml/record_layout.h"

namespace node_records {

static_assert(elementType == pugi::node_element && instructionType == pugi::node_pi);

namespace {

const Node* record(pugi::xml_node_struct* n) { return reinterpret_cast<const Node*>(n); }
const Attribute* record(pugi::xml_attribute_struct* a) { return reinterpret_cast<const Attribute*>(a); }

// The same text: the very same characters where the record holds any.
bool sameText(const char* own, const char* library) {
    return own ? own == library : std::strcmp(library, "") == 0;
}

bool sameAttributes(pugi::xml_node n) {
    const Attribute* own = record(n.internal_object())->first_attribute;
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute(), own = own->next) {
        if (own != record(a.internal_object()) || !sameText(own->name, a.name()) || !sameText(own->value, a.value()))
            return false;
    }
    return own == nullptr;
}

bool sameTree(pugi::xml_node n) {
    const Node* own = record(n.internal_object());
    if (static_cast<pugi::xml_node_type>(TypeOf(own)) != n.type() || !sameText(own->name, n.name()) ||
        !sameText(own->value, n.value()) || own->parent != record(n.parent().internal_object()) ||
        own->first_child != record(n.first_child().internal_object()) ||
        own->next_sibling != record(n.next_sibling().internal_object()) || !sameAttributes(n))
        return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (!sameTree(c)) return false;
    return true;
}

}  // namespace

// Parsed attributes have room up to their values; one renamed or given a new value keeps none.
// A parsed element's name stands in the text until it is renamed.
bool roomAsExpected() {
    static const char text[] = "<r a='1' bb = \"22\" c='3'/>";
    pugi::xml_document doc;
    if (!doc.load_string(text)) return false;
    for (pugi::xml_attribute a = doc.first_child().first_attribute(); a; a = a.next_attribute()) {
        const uintptr_t room = NameRoom(record(a.internal_object()));
        if (room < std::strlen(a.name()) + 2 || a.name() + room != a.value()) return false;
    }
    pugi::xml_attribute renamed = doc.first_child().first_attribute();
    renamed.set_name("a longer name");
    pugi::xml_attribute revalued = renamed.next_attribute();
    revalued.set_value("a longer value");
    if (NameRoom(record(renamed.internal_object())) != 0 || NameRoom(record(revalued.internal_object())) != 0)
        return false;
    // An element's name is marked the same way once it is given memory of its own.
    pugi::xml_node element = doc.first_child();
    if (record(element.internal_object())->header & nameAllocated) return false;
    element.set_name("a longer name");
    return (record(element.internal_object())->header & nameAllocated) != 0;
}

bool LayoutMatches() {
    // Every kind of node the layer reads, with and without names, values and attributes.
    static const char text[] =
        "<?xml version='1.0' encoding='UTF-8'?><!DOCTYPE r><!--c--><?p x?>"
        "<r a='1' b='' c:d='&amp;'>t<e f='2'/><![CDATA[d]]><g>  </g><h/></r>";
    pugi::xml_document doc;
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi |
                             pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    return doc.load_string(text, options) && sameTree(doc) && roomAsExpected();
}

}  // namespace node_records
