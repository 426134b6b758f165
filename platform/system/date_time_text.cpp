/*
 * Formats and parses TDateTime values, whose whole part counts days from 30 December 1899 and
 * whose fraction is the time of day, following the global FormatSettings. FormatDateTime walks the
 * pattern in runs of one repeated letter, with am/pm markers taking precedence. TryStrToDate cuts
 * the text into words and numbers and maps them onto the field order of the short date format.
 * TryStrToDateTime first tries the whole text as a date, then splits it at each blank into a date
 * and a time.
 */
#include "platform/system/date_time_text.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double msecsPerDay = 86400000.0;

// 5 gives "05"; wider numbers such as 123 are left whole.
QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

}  // namespace

int DaysInAMonth(int Year, int Month) { return QDate(Year, Month, 1).daysInMonth(); }

// Before day zero the time moves away from zero: date -2 with time 0.25 gives -2.25, whose
// fraction TimeOf reads back as 0.25.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) { return Date < 0 ? Date - Time : Date + Time; }
TDateTime DateOf(TDateTime Value) { return std::trunc(Value); }
TDateTime TimeOf(TDateTime Value) { return std::fabs(Value - std::trunc(Value)); }

void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec) {
    // 0.75 of a day gives 64,800,000 ms, which is 18:00:00.000. A fraction that rounds up to a
    // full day would read as hour 24, so it is held at 23:59:59.999.
    long long ms = std::llround(std::fabs(Value - std::trunc(Value)) * msecsPerDay);
    if (ms >= 86400000) ms = 86399999;
    Hour = int(ms / 3600000);
    Min = int(ms / 60000 % 60);
    Sec = int(ms / 1000 % 60);
    MSec = int(ms % 1000);
}

TDateTime IncMonth(TDateTime Value, int Months) {
    int y = 0, m = 0, d = 0;
    DecodeDate(Value, y, m, d);
    if (y == 0) return Value;
    // Counting in months lets the year roll over; for 31 January 2024 plus one month the total
    // yields February 2024, and the day is clamped to 29.
    int total = y * 12 + (m - 1) + Months;
    y = total / 12;
    m = total % 12 + 1;
    d = std::min(d, DaysInAMonth(y, m));
    TDateTime date = 0;
    if (!TryEncodeDate(y, m, d, date)) return Value;
    return ComposeDateTime(date, TimeOf(Value));
}

namespace {

// The weekday of a value, Sunday 0: 30 December 1899 was a Saturday.
int weekday(TDateTime Value) { return int((static_cast<long long>(std::floor(Value)) % 7 + 7 + 6) % 7); }

// Case-insensitive, and a shorter remainder near the end of the text never matches.
bool startsWithNoCase(const QString& Text, qsizetype At, QLatin1StringView Word) {
    return Text.mid(At, Word.size()).compare(Word, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString FormatDateTime(const QString& Format, TDateTime Value) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(Value, y, mo, d);
    DecodeTime(Value, h, mi, s, ms);
    const TFormatSettings& fs = FormatSettings;
    // With a half of the day in the format, hours count 1 to 12.
    const bool twelveHours = Format.contains(QLatin1String("ampm"), Qt::CaseInsensitive) ||
                             Format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    // Hour 0 shows as 12 and hour 13 as 1.
    const int hour = twelveHours ? (h % 12 == 0 ? 12 : h % 12) : h;
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < Format.size();) {
        if (startsWithNoCase(Format, i, QLatin1String("ampm")) || startsWithNoCase(Format, i, QLatin1String("am/pm"))) {
            out += h < 12 ? fs.TimeAMString : fs.TimePMString;
            // Four or five characters are already known to be present here, so reading i+2 stays
            // in range; "am/pm" skips 5.
            i += Format.at(i + 2) == u'/' ? 5 : 4;
            continue;
        }
        const QChar c = Format[i].toLower();
        qsizetype n = 1;
        while (i + n < Format.size() && Format[i + n].toLower() == c) ++n;
        switch (c.unicode()) {
        case u'd':
            // Four or more letters give the long name, three the short name, two a padded number
            // and one a plain number.
            if (n >= 4) out += fs.LongDayNames[size_t(weekday(Value))];
            else if (n == 3) out += fs.ShortDayNames[size_t(weekday(Value))];
            else out += n == 2 ? twoDigits(d) : QString::number(d);
            afterHour = false;
            break;
        case u'm':
            // An "m" after an hour field means minutes. The ':' and '/' separators and literal
            // characters leave afterHour as it is, so "hh:mm" reads as hours and minutes.
            if (afterHour) out += n >= 2 ? twoDigits(mi) : QString::number(mi);
            else if (n >= 4) out += fs.LongMonthNames[size_t(mo - 1)];
            else if (n == 3) out += fs.ShortMonthNames[size_t(mo - 1)];
            else out += n == 2 ? twoDigits(mo) : QString::number(mo);
            afterHour = false;
            break;
        // Three or more letters give a four-digit year; fewer give the last two digits, so 2024
        // shows as "24".
        case u'y': out += n >= 3 ? QString::number(y).rightJustified(4, u'0') : twoDigits(y % 100); afterHour = false; break;
        case u'h': out += n >= 2 ? twoDigits(hour) : QString::number(hour); afterHour = true; break;
        case u'n': out += n >= 2 ? twoDigits(mi) : QString::number(mi); afterHour = false; break;
        case u's': out += n >= 2 ? twoDigits(s) : QString::number(s); afterHour = false; break;
        // Each '/' or ':' in the pattern becomes the locale's separator, one for each character.
        case u'/': out += QString(n, fs.DateSeparator); break;
        case u':': out += QString(n, fs.TimeSeparator); break;
        // Any other character, including a letter the switch does not know, is copied literally.
        default: out += Format.mid(i, n); break;
        }
        i += n;
    }
    return out;
}

QString DateToStr(TDateTime Value) { return FormatDateTime(FormatSettings.ShortDateFormat, Value); }

// A fixed 24-hour pattern; only the separator follows the locale.
QString TimeToStr(TDateTime Value) { return FormatDateTime("hh:nn:ss", Value); }

namespace {

// A text cut into its words (runs of letters) and numbers (runs of digits); whatever stands
// between them must be a separator the format allows.
struct TDateWord {
    QString text;
    // True for a run of ASCII digits, false for a run of letters.
    bool number;
};

bool splitWords(const QString& Text, const QString& Separators, std::vector<TDateWord>& Words) {
    for (qsizetype i = 0; i < Text.size();) {
        const QChar c = Text.at(i);
        const bool digit = c >= u'0' && c <= u'9';
        if (digit || c.isLetter()) {
            qsizetype n = 1;
            // A run of letters may carry combining marks; a run of digits is ASCII only.
            while (i + n < Text.size() && (digit ? (Text.at(i + n) >= u'0' && Text.at(i + n) <= u'9')
                                                 : Text.at(i + n).isLetter() || Text.at(i + n).isMark()))
                ++n;
            Words.push_back({Text.mid(i, n), digit});
            i += n;
        } else if (c.isSpace() || Separators.contains(c)) {
            ++i;
        } else {
            // Any character that is neither a blank nor an allowed separator rejects the whole
            // text.
            return false;
        }
    }
    return true;
}

// A name may carry a point of its own ("Feb." in some locales): the word is its letters.
QString lettersOf(const QString& Name) {
    // "févr." gives "févr", which is how splitWords cuts the word.
    QString out;
    for (QChar c : Name)
        if (c.isLetter() || c.isMark()) out += c;
    return out;
}

template <size_t N>
int wordIndex(const std::array<QString, N>& Short, const std::array<QString, N>& Long, const QString& Word) {
    // Short names are tried before long ones and empty names are skipped; the result is 0-based.
    for (const auto* names : {&Short, &Long})
        for (size_t i = 0; i < N; ++i)
            if (!(*names)[i].isEmpty() && lettersOf((*names)[i]).compare(Word, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

}  // namespace

bool TryStrToDate(const QString& Text, TDateTime& Value) {
    const TFormatSettings& fs = FormatSettings;
    // The fields of the short date format in their order, and the characters it writes
    // between them.
    QString order, separators(fs.DateSeparator);
    // Names may carry points of their own ("févr."), which stand between the words then.
    for (const auto* names : {&fs.ShortMonthNames, &fs.LongMonthNames})
        for (const QString& name : *names)
            for (QChar c : name)
                if (!c.isLetter() && !c.isMark()) separators += c;
    for (const auto* names : {&fs.ShortDayNames, &fs.LongDayNames})
        for (const QString& name : *names)
            for (QChar c : name)
                if (!c.isLetter() && !c.isMark()) separators += c;
    bool dayNames = false;
    const QString format = fs.ShortDateFormat.toLower();
    // A format like "dd/mm/yyyy" gives order "dmy". "ddd" and longer mark day names and are not a
    // field, letters other than d, m and y are ignored, and other runs such as "." or "-" become
    // separators.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == c) ++n;
        if (c == u'd' && n >= 3) dayNames = true;
        else if (c == u'd' || c == u'm' || c == u'y') order += c;
        else if (c != u'/' && !c.isLetter()) separators += format.mid(i, n);
        i += n;
    }
    std::vector<TDateWord> words;
    // Exactly three fields are needed; a format that repeats one gives more and is refused.
    if (order.size() != 3 || !splitWords(Trim(Text), separators, words)) return false;
    // A day's name, where the format writes one, tells nothing the date does not.
    if (dayNames)
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [&](const TDateWord& w) {
                                       return !w.number && wordIndex(fs.ShortDayNames, fs.LongDayNames, w.text) >= 0;
                                   }),
                    words.end());
    if (words.size() < 2 || words.size() > 3) return false;
    // Without a year the date falls in this year.
    if (words.size() == 2) order.remove(u'y');
    // The clock is asked only when the text names no year: a sort converts many dates.
    int d = 0, m = 0, y = words.size() == 2 ? QDate::currentDate().year() : 0;
    bool twoDigitYear = false;
    for (qsizetype f = 0; f < order.size(); ++f) {
        const TDateWord& word = words[size_t(f)];
        if (!word.number) {
            // A name is only accepted where the format puts the month.
            if (order.at(f) != u'm') return false;
            m = wordIndex(fs.ShortMonthNames, fs.LongMonthNames, word.text) + 1;
            if (m == 0) return false;
            continue;
        }
        // Nine digits at most keep toInt within int's range.
        if (word.text.size() > 9) return false;
        const int v = word.text.toInt();
        if (order.at(f) == u'd') d = v;
        else if (order.at(f) == u'm') m = v;
        else {
            y = v;
            // "24" is a two-digit year, but "024" is taken as the year 24.
            twoDigitYear = word.text.size() <= 2;
        }
    }
    // 49 gives 2049 and 50 gives 1950.
    if (twoDigitYear) y += y < 50 ? 2000 : 1900;
    // Day and month are not range-checked here; they reach TryEncodeDate exactly as parsed.
    return TryEncodeDate(y, m, d, Value);
}

bool TryStrToTime(const QString& Text, TDateTime& Value) {
    const TFormatSettings& fs = FormatSettings;
    QString text = Trim(Text);
    // A half of the day, ahead of the time or behind it, in the locale's words or in English.
    int half = -1;
    // The locale's words come before the English ones, and only the first that matches counts. A
    // trailing word is checked before a leading one, so "2:30 PM" leaves "2:30".
    for (const auto& [word, pm] : {std::pair{fs.TimeAMString, 0}, std::pair{fs.TimePMString, 1},
                                   std::pair{QStringLiteral("AM"), 0}, std::pair{QStringLiteral("PM"), 1}}) {
        if (word.isEmpty() || half >= 0) continue;
        if (text.endsWith(word, Qt::CaseInsensitive)) text.chop(word.size());
        else if (text.startsWith(word, Qt::CaseInsensitive)) text.remove(0, word.size());
        else continue;
        half = pm;
        text = Trim(text);
    }
    // "14" is one part and gives 14:00:00. An empty text gives one empty part, which the loop
    // refuses.
    const QStringList parts = text.split(fs.TimeSeparator);
    if (parts.isEmpty() || parts.size() > 3) return false;
    int v[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const QString part = Trim(parts[i]);
        v[i] = part.toInt(&ok);
        // toInt accepts a sign, so signed parts are refused explicitly.
        if (!ok || part.isEmpty() || part.startsWith(u'-') || part.startsWith(u'+')) return false;
    }
    if (half >= 0) {
        if (v[0] < 1 || v[0] > 12) return false;
        // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        v[0] = v[0] % 12 + 12 * half;
    }
    return TryEncodeTime(v[0], v[1], v[2], 0, Value);
}

bool TryStrToDateTime(const QString& Text, TDateTime& Value) {
    const QString text = Trim(Text);
    TDateTime date = 0, time = 0;
    if (TryStrToDate(text, date)) {
        Value = date;
        return true;
    }
    // The date and the time are parted by a blank; a date may hold blanks of its own ("2 Feb
    // 2024"), so each blank is tried from the first on.
    for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1)) {
        // With a day-month-year format and ':' as the time separator, "2 Feb 2024 10:30" fails at
        // the first blank. At the second, "2 Feb" is a date but "2024 10:30" is no time. It
        // succeeds at the third.
        if (TryStrToDate(text.left(blank), date) && TryStrToTime(text.mid(blank + 1), time)) {
            Value = ComposeDateTime(date, time);
            return true;
        }
    }
    return false;
}
