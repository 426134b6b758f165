/*
 * Caches one converted value per distinct text in an open-addressing hash table: slots_ holds each
 * text's hash, start, length and value, and chars_ holds all the texts' characters end to end. Get
 * in the header calls find first; on a miss it converts the text and calls add, which grows the
 * table before place stores the slot.
 */
#include "grid/stringgrid/sort/text_values.h"

#include <algorithm>
#include <utility>

const TTextValues::Slot* TTextValues::find(QStringView Text, size_t Hash) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    // Linear probing from the hash's bucket. The loop always ends, because add keeps at most half
    // the slots used, so a free slot is always met.
    for (size_t i = Hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.Length == Free) return nullptr;
        if (s.Hash == Hash && s.Length == static_cast<size_t>(Text.size()) &&
            std::equal(Text.utf16(), Text.utf16() + Text.size(), chars_.data() + s.At))
            return &s;
    }
}

void TTextValues::place(const Slot& S) {
    const size_t mask = slots_.size() - 1;
    size_t i = S.Hash & mask;
    while (slots_[i].Length != Free) i = (i + 1) & mask;
    slots_[i] = S;
}

void TTextValues::add(QStringView Text, size_t Hash, double Value) {
    // Texts past what the slots can place are converted each time they come.
    if (chars_.size() + static_cast<size_t>(Text.size()) >= Free) return;
    // With 1024 slots, the 512th text still fits; the 513th moves every slot into 2048 first.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<size_t>(1024, 2 * slots_.size())));
        for (const Slot& s : old)
            if (s.Length != Free) place(s);
    }
    place({Hash, static_cast<uint32_t>(chars_.size()), static_cast<uint32_t>(Text.size()), Value});
    chars_.insert(chars_.end(), Text.utf16(), Text.utf16() + Text.size());
    ++used_;
}
