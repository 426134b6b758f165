#include "platform/controls/type_ahead.h"

#include "platform/messages/clock.h"

#include <algorithm>

int TTypeAhead::Find(const QStringList& Items, int Current, QChar Ch) {
    if (Ch.unicode() < 0x20 || Items.isEmpty()) return -1;
    const uint64_t now = Clock().NowMs();
    if (now - lastKey_ > PauseMs) typed_.clear();
    lastKey_ = now;
    typed_ += Ch;
    const int count = static_cast<int>(Items.size());
    if (typed_.size() > 1) {
        for (int k = 0; k < count; ++k) {
            const int i = (std::max(Current, 0) + k) % count;
            if (Items[i].startsWith(typed_, Qt::CaseInsensitive)) return i;
        }
        typed_ = Ch;
    }
    for (int k = 1; k <= count; ++k) {
        const int i = ((Current + k) % count + count) % count;
        if (Items[i].startsWith(Ch, Qt::CaseInsensitive)) return i;
    }
    return -1;
}
