#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The layout of the parser's node and attribute records, which readers of large documents
// step through directly: one load per step in place of a call into the library. The records
// are laid out as pugixml 1.13 lays them out (without PUGIXML_COMPACT). Direct() compares
// that layout with the library's own answers once; when they differ, callers go through the
// library instead. Free of the library's header, so that the DOM's header can step through
// attributes inline.
namespace node_records {

struct Attribute {
    uintptr_t header;
    char* name;
    char* value;
    Attribute* previous;  // cyclic: the first one's is the last
    Attribute* next;
};

struct Node {
    uintptr_t header;  // the node type in the low four bits
    char* name;
    char* value;
    Node* parent;
    Node* first_child;
    Node* previous;  // cyclic: the first one's is the last
    Node* next_sibling;
    Attribute* first_attribute;
};

// Set in an attribute's or a node's header when its name or value was given memory of its own
// (changed after the parse, or copied from another document); otherwise both stand in the text
// that was parsed, an attribute's name before its value.
constexpr uintptr_t nameAllocated = 32, valueAllocated = 16;

// How many bytes from an attribute's name on may be read, its NUL among them: up to its value
// where both stand in the parsed text, and at least two more than the name. 0 where that is not
// known; then the name ends at its NUL and nothing after it is the attribute's.
inline uintptr_t NameRoom(const Attribute* a) {
    const bool inText = (a->header & (nameAllocated | valueAllocated)) == 0 && a->name && a->value > a->name;
    return inText ? uintptr_t(a->value - a->name) : 0;
}

// The node types that readers ask for, as the library numbers them.
constexpr uintptr_t elementType = 2;
constexpr uintptr_t instructionType = 6;
inline uintptr_t TypeOf(const Node* n) { return n->header & 15; }

// True when the records are laid out as above.
bool LayoutMatches();

// Worked out as the program starts, so that asking costs one load. Anyone who asks before then
// is sent through the library, which gives the same answers.
inline const bool directRecords = LayoutMatches();
inline bool Direct() { return directRecords; }

inline const char* orEmpty(const char* s) { return s ? s : ""; }

// Names are short and mostly differ in their first character, where this stops.
inline bool SameName(const char* a, const char* b) {
    for (; *a == *b; ++a, ++b)
        if (*a == '\0') return true;
    return false;
}

// Every text a document is parsed from in place has at least this many bytes of its own memory
// after its end, so that a name standing in it may be read further than its NUL.
constexpr std::size_t textSlack = 64;

// Whether the n bytes at a and b are the same, in words, without a call: names and most texts
// are a few dozen bytes long, and the last word may overlap the one before.
inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    const auto same = [&](auto word, std::size_t at) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof word);
        std::memcpy(&y, b + at, sizeof word);
        return x == y;
    };
    // One, two or three bytes: the first, the middle and the last, which may coincide.
    if (n < 4) return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
    if (n < 8) return same(uint32_t{}, 0) && same(uint32_t{}, n - 4);
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (!same(uint64_t{}, i)) return false;
    return same(uint64_t{}, n - 8);
}

// The same for an attribute.
inline bool NamedAs(const Attribute* a, const char* name, std::size_t size) {
    const char* own = a->name;
    if (own && (a->header & nameAllocated) == 0 && size <= textSlack) return SameBytes(own, name, size);
    return SameName(orEmpty(own), name);
}

// Whether the node is named name, whose bytes with its NUL are size. A name that stands in the
// parsed text is compared a few words at a time: whatever follows its NUL there differs from
// the NUL or from the byte of name at that place.
inline bool NamedAs(const Node* n, const char* name, std::size_t size) {
    const char* own = n->name;
    if (own && (n->header & nameAllocated) == 0 && size <= textSlack) return SameBytes(own, name, size);
    return SameName(orEmpty(own), name);
}

}  // namespace node_records
