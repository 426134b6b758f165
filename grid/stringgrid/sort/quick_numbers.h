#pragma once

// The usual decimal number of a numeric column read in a few instructions a character: the
// general number reading of the sorts copies every character into a buffer first.

#include <QString>

#include <cstdint>

namespace quick_numbers {

// Powers of ten that doubles hold exactly.
inline constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Below this a mantissa times ten plus a digit stays exact in a double.
inline constexpr uint64_t ExactMantissa = (uint64_t(1) << 53) / 10;
// Texts up to this long hold too few digits to overflow the integer they are gathered in.
inline constexpr qsizetype MostCharacters = 19;

// The digits from I on, gathered into Mantissa; I ends at the first other character.
inline void readDigits(const char16_t* C, qsizetype N, qsizetype& I, uint64_t& Mantissa) {
    for (unsigned d = 0; I < N && (d = unsigned(C[I]) - u'0') <= 9; ++I) Mantissa = Mantissa * 10 + d;
}

}  // namespace quick_numbers

// An optional "-", digits, and digits after a "." (at least one on each side), of at most
// MostCharacters in all and with so few digits that they make an exact double: the digits as one
// whole number of the sign (Parts) and the count of them after the point. The value is Parts
// parts of ten to that count; -0 is 0 parts. False for any other text.
inline bool QuickDecimalParts(const QString& S, int64_t& Parts, int& Decimals) {
    using namespace quick_numbers;
    const qsizetype n = S.size();
    if (n == 0 || n > MostCharacters) return false;
    const char16_t* c = reinterpret_cast<const char16_t*>(S.constData());
    const qsizetype from = c[0] == u'-' ? 1 : 0;
    qsizetype i = from;
    uint64_t mantissa = 0;
    readDigits(c, n, i, mantissa);
    if (i == from) return false;
    qsizetype decimals = 0;
    if (i < n) {
        if (c[i] != u'.' || i == n - 1) return false;
        decimals = n - 1 - i;
        ++i;
        readDigits(c, n, i, mantissa);
        if (i < n) return false;
    }
    // The digits only grow the mantissa: the last one tells whether each step stayed exact.
    if (mantissa >= ExactMantissa) return false;
    Parts = from > 0 ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
    Decimals = static_cast<int>(decimals);
    return true;
}

// The value of Parts parts of ten to Decimals, as QuickDecimal reads it: the one division of two
// exact operands rounds correctly, and of either sign alike.
inline double QuickDecimalValue(int64_t Parts, int Decimals) {
    return static_cast<double>(Parts) / quick_numbers::ExactPowers[Decimals];
}

// The number QuickDecimalParts takes, as ParseSortNumber reads it (-0 as -0). False for any other
// text, which that reading then takes.
inline bool QuickDecimal(const QString& S, double& Value) {
    int64_t parts = 0;
    int decimals = 0;
    if (!QuickDecimalParts(S, parts, decimals)) return false;
    Value = QuickDecimalValue(parts, decimals);
    // -0 counts no parts: its sign is in the text alone.
    if (parts == 0 && S.at(0) == u'-') Value = -Value;
    return true;
}
