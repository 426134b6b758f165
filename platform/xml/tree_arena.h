#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

// Memory for the many small objects and texts a reader builds from one document. While a
// TreeArena is in use on a thread, TArenaObjects made there are carved from its blocks of a few
// kilobytes, and deleting one frees nothing: the blocks go with the arena. That spares a call
// into the allocator per object when the tree is built and when it goes. Objects made with no
// arena in use come from the heap as usual. Texts kept there are shared by the equal texts of
// the same Use, as a document repeats its data types, ranges and ids many times.
//
// The arena must outlive every object made from it: it belongs to the owner of the tree, and
// no object is moved out of that tree. Built with AddressSanitizer, a deleted object's memory
// stays poisoned, so use after it is deleted is reported as for the heap.
class TreeArena {
public:
    TreeArena() = default;
    ~TreeArena();
    TreeArena(const TreeArena&) = delete;
    TreeArena& operator=(const TreeArena&) = delete;

    // Makes arena the thread's arena for the lifetime of the Use; the one before comes back.
    class Use {
    public:
        explicit Use(TreeArena& arena);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        TreeArena* previous_;
    };

    // size bytes from the thread's arena, or from the heap when none is in use.
    static void* Allocate(std::size_t size);
    // Gives back what Allocate handed out, on any thread.
    static void Release(void* object, std::size_t size) noexcept;
    // The n bytes of text and a NUL after them, kept in the thread's arena until it goes; the
    // same copy again for an equal text kept before during the same Use. nullptr when no arena
    // is in use or the text is too long to share a block.
    static const char* KeepText(const char* text, std::size_t n);
    // Readies room for about n texts to be kept during the current Use, so that the table that
    // finds them is not grown on the way.
    static void ExpectTexts(std::size_t n);

private:
    struct Block {
        char* memory;
        std::size_t size;
    };
    // Starts a new block with room for size bytes; false for an object too large to share one.
    bool renew(std::size_t size);

    // A text kept during the current Use, found by its hash. Sixteen bytes, four to a cache line,
    // as each look-up loads from the table: kept texts are short enough to share a block, and
    // the table is never as long as 32 bits count.
    struct KeptText {
        const char* text;
        uint32_t size;
        uint32_t hash;
    };
    const char* keepText(const char* text, std::size_t n);
    void growTexts(std::size_t least = 0);

    std::vector<Block> blocks_;
    // Objects are carved upwards from next_, texts downwards from next_ + room_.
    char* next_ = nullptr;
    std::size_t room_ = 0;
    // Open addressing, a power of two long, at most half full; emptied when the Use ends.
    std::vector<KeptText> texts_;
    std::size_t textCount_ = 0;
    // What ExpectTexts readied room for, made when the first text is kept.
    std::size_t expectedTexts_ = 0;
};

// The storage of a standard container, from the thread's arena while one is in use, as the
// objects of a TArenaObject: for the lists of a tree read from a document.
template <class T>
struct TArenaAllocator {
    using value_type = T;
    TArenaAllocator() = default;
    template <class U>
    TArenaAllocator(const TArenaAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TreeArena::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TreeArena::Release(p, n * sizeof(T)); }
    friend bool operator==(const TArenaAllocator&, const TArenaAllocator&) { return true; }
};

// A class whose objects come from the thread's arena while one is in use.
class TArenaObject : public TObject {
public:
    static void* operator new(std::size_t size) { return TreeArena::Allocate(size); }
    static void operator delete(void* object, std::size_t size) noexcept { TreeArena::Release(object, size); }
};
