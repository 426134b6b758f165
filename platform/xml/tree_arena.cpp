#include "platform/xml/tree_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/xml/record_layout.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace {

// Every object is preceded by the arena it came from, null for the heap, in a header that
// keeps the object as aligned as the heap would.
constexpr std::size_t headerSize = alignof(std::max_align_t);
// Blocks grow from small, for small documents, to a size still well below what the heap maps
// from the system one by one. The room left in a document's last block is lost while the tree
// is kept: small enough that a catalog of small documents keeps little of it.
constexpr std::size_t firstBlock = 8 * 1024;
constexpr std::size_t largestBlock = 16 * 1024;

std::size_t rounded(std::size_t size) { return (size + headerSize - 1) / headerSize * headerSize; }

thread_local TreeArena* current = nullptr;

// The n < 8 bytes at text in one word, in as few loads as their count allows, with no call.
uint64_t shortWord(const char* text, std::size_t n) {
    if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, text, 4);
        std::memcpy(&tail, text + n - 4, 4);
        return uint64_t(head) << 32 | tail;
    }
    if (n == 0) return 0;
    // One, two or three bytes: the first, the middle and the last, which may coincide.
    return uint64_t(static_cast<unsigned char>(text[0])) << 16 |
           uint64_t(static_cast<unsigned char>(text[n / 2])) << 8 | static_cast<unsigned char>(text[n - 1]);
}

// Eight bytes a step: most texts are short ids and numbers.
uint64_t hashOf(const char* text, std::size_t n) {
    uint64_t hash = n;
    const auto mix = [&hash](uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    };
    if (n < 8) {
        mix(shortWord(text, n));
        return hash;
    }
    std::size_t i = 0;
    uint64_t word = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(&word, text + i, 8);
        mix(word);
    }
    // The rest in one word: the last eight bytes, which spares a call to copy a length not
    // known in advance.
    if (i < n) {
        std::memcpy(&word, text + n - 8, 8);
        mix(word);
    }
    return hash;
}

}  // namespace

TreeArena::~TreeArena() {
    for (const Block& block : blocks_) {
        ASAN_UNPOISON_MEMORY_REGION(block.memory, block.size);
        std::free(block.memory);
    }
}

TreeArena::Use::Use(TreeArena& arena) : previous_(current) { current = &arena; }

TreeArena::Use::~Use() {
    std::vector<KeptText>().swap(current->texts_);
    current->textCount_ = 0;
    current->expectedTexts_ = 0;
    current = previous_;
}

bool TreeArena::renew(std::size_t size) {
    const std::size_t blockSize = blocks_.empty() ? firstBlock : std::min(blocks_.back().size * 2, largestBlock);
    if (size > blockSize / 4) return false;
    char* block = static_cast<char*>(std::malloc(blockSize));
    if (!block) throw std::bad_alloc();
    blocks_.push_back({block, blockSize});
    ASAN_POISON_MEMORY_REGION(block, blockSize);
    next_ = block;
    room_ = blockSize;
    return true;
}

void* TreeArena::Allocate(std::size_t size) {
    const std::size_t whole = headerSize + rounded(size);
    TreeArena* arena = current;
    char* at;
    if (arena && (arena->room_ >= whole || arena->renew(whole))) {
        at = arena->next_;
        arena->next_ += whole;
        arena->room_ -= whole;
        ASAN_UNPOISON_MEMORY_REGION(at, whole);
    } else {
        arena = nullptr;
        at = static_cast<char*>(::operator new(whole));
    }
    *reinterpret_cast<TreeArena**>(at) = arena;
    return at + headerSize;
}

const char* TreeArena::KeepText(const char* text, std::size_t n) {
    return current ? current->keepText(text, n) : nullptr;
}

const char* TreeArena::keepText(const char* text, std::size_t n) {
    // A long text would leave much of a block unused; it is seldom repeated.
    if (n + 1 > largestBlock / 4) return nullptr;
    const auto hash = static_cast<uint32_t>(hashOf(text, n));
    if (2 * (textCount_ + 1) > texts_.size()) growTexts(2 * expectedTexts_);
    std::size_t at = hash & (texts_.size() - 1);
    for (; texts_[at].text; at = (at + 1) & (texts_.size() - 1)) {
        const KeptText& kept = texts_[at];
        if (kept.hash == hash && kept.size == n && node_records::SameBytes(kept.text, text, n)) return kept.text;
    }
    const std::size_t whole = n + 1;
    if (room_ < whole && !renew(whole)) return nullptr;
    room_ -= whole;
    char* copy = next_ + room_;
    ASAN_UNPOISON_MEMORY_REGION(copy, whole);
    std::memcpy(copy, text, n);
    copy[n] = '\0';
    texts_[at] = {copy, static_cast<uint32_t>(n), hash};
    ++textCount_;
    return copy;
}

void TreeArena::ExpectTexts(std::size_t n) {
    if (!current) return;
    // Made with the first text kept rather than now: a reader asks before it parses, and the
    // table, filled then, would have left the processor's cache by the time texts are looked up.
    current->expectedTexts_ = std::max(current->expectedTexts_, n);
    if (!current->texts_.empty() && 2 * n > current->texts_.size()) current->growTexts(2 * n);
}

void TreeArena::growTexts(std::size_t least) {
    // Fourfold: a large document keeps thousands of texts, and each growth moves all kept so far.
    std::size_t size = std::max<std::size_t>(64, 4 * texts_.size());
    while (size < least) size *= 2;
    std::vector<KeptText> grown(size, KeptText{nullptr, 0, 0});
    for (const KeptText& kept : texts_) {
        if (!kept.text) continue;
        std::size_t at = kept.hash & (grown.size() - 1);
        while (grown[at].text) at = (at + 1) & (grown.size() - 1);
        grown[at] = kept;
    }
    texts_.swap(grown);
}

void TreeArena::Release(void* object, std::size_t size) noexcept {
    if (!object) return;
    char* at = static_cast<char*>(object) - headerSize;
    if (*reinterpret_cast<TreeArena**>(at) == nullptr) {
        ::operator delete(at);
        return;
    }
    // Freed with the arena; until then any use of it is a fault.
    ASAN_POISON_MEMORY_REGION(object, rounded(size));
}
