/*
 * Small integer helpers, plus the classification and cleaning of number text using the separators
 * in FormatSettings. NumericType scans a string once, tracking whether it can still be an integer,
 * a decimal number or an exponent form, and returns a code for the result. ExtractNumber drops
 * leading text and thousand separators and stops at the first character that is not part of a
 * number. It writes "." for the decimal separator and can add a leading minus.
 */
#include "grid/foundation/number_routines.h"

#include "platform/system/conversions.h"
#include "platform/system/regional.h"

namespace {

bool isE(QChar c) { return c == u'e' || c == u'E'; }

// Characters allowed in the body of number text, separators and exponent letters included.
bool isNumericOrSeparator(QChar c, const TFormatSettings& fs) {
    return IsNumChar(c) || c == fs.ThousandSeparator || c == fs.DecimalSeparator || isE(c);
}

// Characters kept in the extracted number, which uses "." rather than the locale's separator.
bool isNumberTextChar(QChar c) {
    return IsNumChar(c) || c == u'-' || c == u'.' || isE(c) || c == u'+';
}

}  // namespace

int Max(int A, int B) { return A > B ? A : B; }

int Min(int A, int B) { return A < B ? A : B; }

// A limit of 0 or less is none, and equal limits leave the value alone. For example, (5, 10, 0)
// gives 10 and (5, 0, 0) gives 5.
int LimitValue(int Value, int MinValue, int MaxValue) {
    if (MinValue == MaxValue) return Value;
    int result = Value;
    if (MinValue > 0 && Value < MinValue) result = MinValue;
    if (MaxValue > 0 && Value > MaxValue) result = MaxValue;
    return result;
}

// QChar::isNumber accepts any Unicode number character, not only 0 to 9.
bool IsNumChar(QChar Ch) { return Ch.isNumber(); }

// Returns 0 for an integer, 1 for a decimal number, 5 for an exponent form and 2 for anything
// else; an empty string gives 2.
int NumericType(const QString& S) {
    if (S.isEmpty()) return 2;
    const TFormatSettings& fs = FormatSettings;
    const qsizetype n = S.size();
    bool isInt = true;
    bool isFloat = true;
    bool isExp = true;
    bool hasE = false;
    qsizetype lastThousand = -1;
    int decimals = 0;
    int minuses = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = S.at(i);
        const bool number = IsNumChar(c);
        const bool minus = c == u'-';
        const bool sign = minus || c == u'+';
        if (!number && !minus) isInt = false;
        if (isE(c)) {
            if (hasE) isExp = false;
            hasE = true;
        }
        // A minus after the first character rules out integer and decimal, but an exponent form
        // such as "1e-5" can still match.
        if (minus && i > 0) isInt = isFloat = false;
        if (isE(c) && i == 0) isExp = false;
        if ((isE(c) || sign) && i == n - 1) isExp = false;
        if (!number && !minus && c != fs.ThousandSeparator && c != fs.DecimalSeparator) isFloat = false;
        // A thousand separator rules out an exponent form.
        if ((!isNumericOrSeparator(c, fs) && !sign) || c == fs.ThousandSeparator) isExp = false;
        if (c == fs.ThousandSeparator) {
            // Thousand separators stand at least three digits apart.
            if (lastThousand >= 0 && i - lastThousand < 4) isFloat = false;
            lastThousand = i;
        }
        if (c == fs.DecimalSeparator) ++decimals;
        if (minus) ++minuses;
    }

    int result = 2;
    if (isInt) {
        result = 0;
    } else if (isFloat && !hasE) {
        result = 1;
    } else if (isExp && hasE) {
        result = 5;
        // A sign in the mantissa and one in the exponent are allowed together.
        if (minuses == 2) minuses = 1;
    }
    // "1.2.3" or "--5" gives 2 whatever the flags say.
    if (minuses > 1 || decimals > 1) return 2;
    return result;
}

QString ExtractNumber(const QString& S) {
    if (S.isEmpty()) return QString();
    const TFormatSettings& fs = FormatSettings;
    QString text = Trim(S);
    // Text wrapped in parentheses counts as negative.
    bool negative = text.startsWith(u'(') && text.endsWith(u')');
    qsizetype start = 0;
    // Skips leading characters that cannot start a number, but never the last one. A skipped minus
    // marks the result negative: "$-12" gives "-12".
    while (text.size() - start >= 2 && !isNumericOrSeparator(text.at(start), fs)) {
        if (text.at(start) == u'-') negative = true;
        ++start;
    }

    QString number;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Thousand separators are dropped and the decimal separator becomes ".". With "." for
        // thousands and "," for decimals, "1.234,5" gives "1234.5".
        if (c == fs.ThousandSeparator) continue;
        if (c == fs.DecimalSeparator)
            number += u'.';
        else if (isNumberTextChar(c))
            number += c;
        else
            break;
    }
    return negative ? u'-' + number : number;
}
