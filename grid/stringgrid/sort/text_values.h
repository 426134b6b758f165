#pragma once

// Values converted from texts, each distinct text converted once. A column repeats a few
// thousand dates or times among a million rows: the texts met so far are kept side by side and
// found by a hash of their characters, so that a look-up reads little memory and makes nothing.

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class TTextValues {
public:
    // The value of Text: Convert's (a bool (const QString&, double&)), or 0 where it fails.
    template <class Convert>
    double Get(const QString& Text, Convert&& convert) {
        const size_t hash = qHash(QStringView(Text));
        if (const Slot* known = find(Text, hash)) return known->Value;
        double value = 0;
        if (!convert(Text, value)) value = 0;
        add(Text, hash, value);
        return value;
    }

private:
    struct Slot {
        size_t Hash = 0;
        uint32_t At = 0;
        uint32_t Length = Free;
        double Value = 0;
    };
    static constexpr uint32_t Free = UINT32_MAX;

    const Slot* find(QStringView Text, size_t Hash) const;
    void add(QStringView Text, size_t Hash, double Value);
    void place(const Slot& S);

    // A power of two of slots, at most half of them used.
    std::vector<Slot> slots_;
    size_t used_ = 0;
    std::vector<char16_t> chars_;
};
