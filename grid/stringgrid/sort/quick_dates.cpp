#include "grid/stringgrid/sort/quick_dates.h"

#include "platform/system/conversions.h"
#include "platform/system/regional.h"

#include <algorithm>
#include <utility>

TQuickDates::TQuickDates(const TFormatSettings& Settings) : separator_(Settings.DateSeparator) {
    const QString& format = Settings.ShortDateFormat;
    wordFormat_ = format.contains(QLatin1String("mmm"), Qt::CaseInsensitive) ||
                  (!format.contains(u'/') && !format.contains(separator_));
    // The word format's reading: runs of d, m and y, a run of three or more d naming the day.
    const QString lower = format.toLower();
    for (qsizetype i = 0; i < lower.size();) {
        const QChar c = lower.at(i);
        qsizetype n = 1;
        while (i + n < lower.size() && lower.at(i + n) == c) ++n;
        if (!(c == u'd' && n >= 3) && (c == u'd' || c == u'm' || c == u'y')) order_ += c;
        i += n;
    }
    // The separated reading: the fields ordered by where D, M and Y first stand, a missing one
    // (at -1) first.
    const QString upper = format.toUpper();
    std::array<std::pair<qsizetype, int>, 3> positions = {
        {{upper.indexOf(u'D'), 0}, {upper.indexOf(u'M'), 1}, {upper.indexOf(u'Y'), 2}}};
    std::stable_sort(positions.begin(), positions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < 3; ++i) fieldOrder_[i] = positions[i].second;
}

bool TQuickDates::Read(const QString& Text, double& Value) const {
    // A separator that is itself a digit or a letter would be read otherwise.
    if (separator_.isLetterOrNumber() || separator_.isSpace()) return false;
    int values[3] = {};
    int digits[3] = {};
    int field = 0;
    for (const QChar c : Text) {
        if (c == separator_) {
            if (digits[field] == 0 || ++field == 3) return false;
        } else if (c >= u'0' && c <= u'9') {
            // Longer runs are numbers the readings tell apart otherwise.
            if (++digits[field] > 9) return false;
            values[field] = values[field] * 10 + (c.unicode() - u'0');
        } else {
            return false;
        }
    }
    if (field != 2 || digits[2] == 0) return false;
    TDateTime date = 0;
    Value = 0;
    if (wordFormat_) {
        if (order_.size() != 3) return true;
        int d = 0, m = 0, y = 0;
        bool twoDigitYear = false;
        for (int f = 0; f < 3; ++f) {
            const QChar letter = order_.at(f);
            if (letter == u'd') d = values[f];
            else if (letter == u'm') m = values[f];
            else {
                y = values[f];
                twoDigitYear = digits[f] <= 2;
            }
        }
        if (twoDigitYear) y += y < 50 ? 2000 : 1900;
        if (TryEncodeDate(y, m, d, date)) Value = date;
        return true;
    }
    int date3[3] = {};
    for (int i = 0; i < 3; ++i) date3[fieldOrder_[static_cast<size_t>(i)]] = values[i];
    if (date3[0] > 31 || date3[1] > 12) return true;
    if (TryEncodeDate(date3[2], date3[1], date3[0], date)) Value = date;
    return true;
}
