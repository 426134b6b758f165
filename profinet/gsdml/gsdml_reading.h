#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/xml/arena_text.h"
#include "platform/xml/tree_arena.h"
#include "platform/xml/xml_document.h"

// What every GSDML element class shares: its attributes as typed fields, its item lists, and
// the helpers its reader is made of. A reader looks names up exactly as written in the file
// (case-sensitive), reads an attribute or child only when the element has it, and validates
// and resolves nothing.

// How a field of each property type is kept: a text in one word (see TArenaText), a number or
// flag as it is.
template <class T>
struct TFieldStorage {
    using type = T;
};
template <>
struct TFieldStorage<QString> {
    using type = TArenaText;
};
template <class T>
using TField = typename TFieldStorage<T>::type;

template <class T>
T FieldValue(const T& field) {
    return field;
}
inline QString FieldValue(const TArenaText& field) { return field.toString(); }

// An attribute kept in the private field F<Name> behind the read/write property Name /
// Set<Name>. The field's default follows the use: GSDML_PROPERTY(uint16_t, DeviceID) = 1;
// a text's default is a literal. Leaves the class in its private part.
#define GSDML_PROPERTY(Type, Name)                                          \
public:                                                                     \
    Type Name() const { return FieldValue(F##Name); }                       \
    void Set##Name(Type value) { F##Name = TField<Type>(std::move(value)); } \
                                                                            \
private:                                                                    \
    TField<Type> F##Name

// The items of one list element, owned, in document order; the list's storage comes from the
// tree's arena while it is read.
template <class T>
using TItemList = std::vector<std::unique_ptr<T>, TArenaAllocator<std::unique_ptr<T>>>;

// ---- Attributes: a missing attribute leaves the field as it is. Inline, as readers make
// them by the thousand: each search is specialised for its name.

// An attribute's text converted as the integer fields below convert it, and as the flag does.
int GSDML_AttributeInteger(const char* value, int conversionDefault);
bool GSDML_AttributeFlag(const char* value);

// The text exactly as it stands.
inline void Read_Attribute(IXMLNode node, const char* name, QString& field) { node.ReadAttribute(name, field); }
// A text attribute's value into field, kept in the tree's arena; see GSDML_AttributeReadingCheck.
void Read_TextValue(const char* value, TArenaText& field);
inline void Read_Attribute(IXMLNode node, const char* name, TArenaText& field) {
    if (const char* value = node.FindAttribute(name)) Read_TextValue(value, field);
}
// True when the trimmed text is "TRUE" in any case.
inline void Read_Attribute(IXMLNode node, const char* name, bool& field) {
    if (const char* value = node.FindAttribute(name)) field = GSDML_AttributeFlag(value);
}
// Integers convert to 32 bits (conversionDefault when the text is no number) and keep the
// field's width: 70000 gives 4464 in a Word, -1 gives 4294967295 in a Cardinal.
template <class T>
    requires std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t> ||
             std::is_same_v<T, int32_t>
inline void Read_Attribute(IXMLNode node, const char* name, T& field, int conversionDefault = 0) {
    if (const char* value = node.FindAttribute(name))
        field = static_cast<T>(GSDML_AttributeInteger(value, conversionDefault));
}
// ---- Several attributes of an element in one pass over its attributes, in place of one search
// per field: Read_Attributes(node, Attr<"ID">(FID), Attr<"ModuleIdentNumber">(FModuleIdentNumber, 1)).
// Each field takes the first attribute of its name, converted as Read_Attribute converts it, and
// the fields are stored in the order given, as a Read_Attribute per field would store them.

// An attribute's name as a template argument: each reader's set of names is known when the
// program is built, and so is which of its fields a name may be for.
template <std::size_t N>
struct TAttributeName {
    char Text[N];
    constexpr TAttributeName(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

template <TAttributeName Name, class T>
struct TAttributeField {
    static constexpr const char* name = Name.Text;
    // The name's bytes with its NUL.
    static constexpr std::size_t size = sizeof(Name.Text);
    T& field;
    int conversionDefault;
};
template <TAttributeName Name, class T>
TAttributeField<Name, T> Attr(T& field, int conversionDefault = 0) {
    return {field, conversionDefault};
}

inline void Store_Value(const char* value, QString& field, int) { field = IXMLNode::ReadValue(value); }
inline void Store_Value(const char* value, TArenaText& field, int) { field = TArenaText::FromValue(value); }
inline void Store_Value(const char* value, bool& field, int) { field = GSDML_AttributeFlag(value); }
template <class T>
    requires std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t> ||
             std::is_same_v<T, int32_t>
inline void Store_Value(const char* value, T& field, int conversionDefault) {
    field = static_cast<T>(GSDML_AttributeInteger(value, conversionDefault));
}

// The plain reading kept beside the one-pass one, so that tests can compare the two over whole
// documents: with PerField, Read_Attributes searches for each field as Read_Attribute does, and
// every text is made by Qt into a copy of its own, neither kept in the tree's arena nor shared;
// with a Journal, it notes every field it was given, its name and the value it holds, in the
// order read.
struct TAttributeReadingCheck {
    bool PerField = false;
    std::vector<QString>* Journal = nullptr;
};
extern constinit thread_local TAttributeReadingCheck GSDML_AttributeReadingCheck;

template <class A>
void Search_Attribute(IXMLNode node, const A& a) {
    using T = std::remove_reference_t<decltype(a.field)>;
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, TArenaText> || std::is_same_v<T, bool>)
        Read_Attribute(node, A::name, a.field);
    else Read_Attribute(node, A::name, a.field, a.conversionDefault);
}

template <class A>
void Note_Attribute(std::vector<QString>& journal, const A& a) {
    using T = std::remove_reference_t<decltype(a.field)>;
    const QString name = QString::fromUtf8(A::name) + u'=';
    if constexpr (std::is_same_v<T, QString>) journal.push_back(name + a.field);
    else if constexpr (std::is_same_v<T, TArenaText>) journal.push_back(name + a.field.toString());
    else journal.push_back(name + QString::number(a.field));
}

// For each first byte of a name (its low six bits), the fields of a reader whose names may begin
// with it, a bit each in the order given: an attribute is compared with those alone.
template <class... A>
constexpr auto GSDML_FieldsByFirstByte = [] {
    static_assert(sizeof...(A) <= 64);
    const char* const names[] = {A::name...};
    std::array<uint64_t, 64> fits{};
    for (std::size_t i = 0; i < sizeof...(A); ++i) fits[static_cast<unsigned char>(names[i][0]) & 63] |= uint64_t(1) << i;
    return fits;
}();

// Whether an attribute is named as field A. Where room bytes may be read from the name (see
// ForEachAttributeWithRoom), its name and NUL are compared whole, in a few words whose count is
// known when the program is built.
template <class A>
bool GSDML_NamedAs(const char* name, std::size_t room) {
    if (room >= A::size) return std::memcmp(name, A::name, A::size) == 0;
    // With some room but less, the name is shorter than the field's.
    return room == 0 && node_records::SameName(name, A::name);
}

template <class... A, std::size_t... I>
void GSDML_ReadAttributesInOnePass(IXMLNode node, std::index_sequence<I...>, const A&... fields) {
    const char* values[sizeof...(A)] = {};
    uint64_t taken = 0;
    // Each attribute goes to the first field of its name still without one: only the fields whose
    // names begin as it does are tried, in the order given, each by a compare of its own.
    node.ForEachAttributeWithRoom([&](const char* name, const char* value, std::size_t room) {
        const uint64_t left = GSDML_FieldsByFirstByte<A...>[static_cast<unsigned char>(*name) & 63] & ~taken;
        if (!left) return;
        (void)((((left >> I) & 1) && GSDML_NamedAs<A>(name, room) &&
                (values[I] = value, taken |= uint64_t(1) << I, true)) ||
               ...);
    });
    ((values[I] ? Store_Value(values[I], fields.field, fields.conversionDefault) : void()), ...);
}

template <class... A>
void Read_Attributes(IXMLNode node, const A&... fields) {
    if (GSDML_AttributeReadingCheck.PerField) [[unlikely]] (Search_Attribute(node, fields), ...);
    else GSDML_ReadAttributesInOnePass(node, std::index_sequence_for<A...>(), fields...);
    if (std::vector<QString>* journal = GSDML_AttributeReadingCheck.Journal) [[unlikely]]
        (Note_Attribute(*journal, fields), ...);
}

// An integer in any form the integer rule takes, blanks around it allowed, kept in 16 bits;
// any other text raises instead of falling back to a default.
void Read_StrictAttribute(IXMLNode node, const char* name, uint16_t& field);

// The program's integer conversion, with conversionDefault for a text that is no number.
int GSDML_To_Integer(const QString& text, int conversionDefault);

// ---- Children

// The first child element named name; a null handle when there is none.
inline IXMLNode Child(IXMLNode node, const char* name) { return node.ChildNodes().FindNode(name); }

// The first child element of each name, found in one pass over the children instead of one pass
// per name: Children<"ModuleInfo", "IOConfigData">(node)[1] is Child(node, "IOConfigData"). The
// plain reading (see GSDML_AttributeReadingCheck) looks each name up on its own.
template <TAttributeName... Names>
std::array<IXMLNode, sizeof...(Names)> Children(IXMLNode node) {
    static_assert(sizeof...(Names) < 64);
    if (GSDML_AttributeReadingCheck.PerField) [[unlikely]]
        return {Child(node, Names.Text)...};
    static constexpr const char* names[] = {Names.Text...};
    static constexpr std::size_t sizes[] = {sizeof(Names.Text)...};
    // For each first byte of a name (its low six bits), the names that may begin with it.
    static constexpr std::array<uint64_t, 64> byFirstByte = [] {
        std::array<uint64_t, 64> fits{};
        for (std::size_t i = 0; i < sizeof...(Names); ++i)
            fits[static_cast<unsigned char>(names[i][0]) & 63] |= uint64_t(1) << i;
        return fits;
    }();
    std::array<IXMLNode, sizeof...(Names)> found{};
    uint64_t missing = (uint64_t(1) << sizeof...(Names)) - 1;
    for (IXMLNode child = node.ChildNodes().First(); child && missing; child = child.NextSibling()) {
        const char* name = child.ElementName();
        if (!name) continue;
        for (uint64_t fits = byFirstByte[static_cast<unsigned char>(*name) & 63] & missing; fits; fits &= fits - 1) {
            const int i = std::countr_zero(fits);
            if (child.ElementNamed(names[i], sizes[i])) {
                found[i] = child;
                missing &= ~(uint64_t(1) << i);
                break;
            }
        }
    }
    return found;
}

// The text of the first child named name, into field when there is one.
void Read_ChildText(IXMLNode node, const char* name, TArenaText& field);
// The same for that child already found: nothing when it is a null handle.
void Read_ElementText(IXMLNode child, const char* name, TArenaText& field);

// A child object that exists from construction is filled in place; one held by pointer is
// created, stored and then read, so a failed read leaves the partly read object there.
template <class T>
bool Read_Child(IXMLNode child, T& object, bool (T::*read)(IXMLNode)) {
    return (object.*read)(child);
}
template <class T>
bool Read_Child(IXMLNode child, std::unique_ptr<T>& object, bool (T::*read)(IXMLNode)) {
    object = std::make_unique<T>();
    return ((*object).*read)(child);
}

// A missing required child fails the reader; a missing optional one reads as true. The child is
// the first of its name, or one already found that way (a null handle when there is none).
template <class Field, class T>
bool Read_RequiredChild(IXMLNode child, Field& object, bool (T::*read)(IXMLNode)) {
    return child && Read_Child(child, object, read);
}
template <class Field, class T>
bool Read_OptionalChild(IXMLNode child, Field& object, bool (T::*read)(IXMLNode)) {
    return !child || Read_Child(child, object, read);
}
template <class Field, class T>
bool Read_RequiredChild(IXMLNode node, const char* name, Field& object, bool (T::*read)(IXMLNode)) {
    return Read_RequiredChild(Child(node, name), object, read);
}
template <class Field, class T>
bool Read_OptionalChild(IXMLNode node, const char* name, Field& object, bool (T::*read)(IXMLNode)) {
    return Read_OptionalChild(Child(node, name), object, read);
}

// ---- Item lists

// Hands every child of list named one of names to read(node, index of the name), in document
// order; comments, text and other names are passed over. Stops at the first false.
template <class F>
bool Read_Items(IXMLNode list, std::initializer_list<const char*> names, F&& read) {
    // Each name's size once for all the children.
    std::array<std::size_t, 8> sizes{};
    const std::size_t count = std::min(names.size(), sizes.size());
    for (std::size_t i = 0; i < count; ++i) sizes[i] = std::strlen(names.begin()[i]) + 1;
    // Comments, like text, never carry an element's name.
    for (IXMLNode node = list.ChildNodes().First(); node; node = node.NextSibling()) {
        int index = 0;
        for (const char* name : names) {
            if (std::size_t(index) < count ? node.NameIs(name, sizes[std::size_t(index)]) : node.NameIs(name)) {
                if (!read(node, index)) return false;
                break;
            }
            ++index;
        }
    }
    return true;
}

// One item: created and read; appended when its reader returns true, discarded otherwise.
template <class TItem, class TBase>
bool Read_Item(IXMLNode node, TItemList<TBase>& list, bool (TItem::*read)(IXMLNode)) {
    auto item = std::make_unique<TItem>();
    if (!((*item).*read)(node)) return false;
    list.push_back(std::move(item));
    return true;
}

// The common list: items of one name and class.
template <class TItem>
bool Read_ItemList(IXMLNode list, const char* name, TItemList<TItem>& items, bool (TItem::*read)(IXMLNode)) {
    // Counted first, so that the list is allocated once rather than grown step by step.
    std::size_t count = 0;
    const std::size_t size = std::strlen(name) + 1;
    for (IXMLNode node = list.ChildNodes().First(); node; node = node.NextSibling()) count += node.NameIs(name, size);
    items.reserve(items.size() + count);
    return Read_Items(list, {name}, [&](IXMLNode node, int) { return Read_Item(node, items, read); });
}

// ---- Guards

// Runs read so that an error raised below it (a raising conversion, exhausted memory) makes
// it false instead of passing on.
template <class F>
bool Guarded(F&& read) {
    try {
        return read();
    } catch (const std::exception&) {
        return false;
    }
}
