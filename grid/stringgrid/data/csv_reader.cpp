#include "grid/stringgrid/data/csv_reader.h"

#include "grid/foundation/codings.h"
#include "platform/core/byte_search.h"
#include "platform/xml/shared_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

constexpr std::array<char16_t, 10> Candidates{u',', u';', u'#', u'\t', u'|', u'@', u'*', u'-', u'+', u'&'};

// A character of a text given as QChars or as Latin-1 bytes.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

template <class Ch>
bool isLineEnd(Ch c) {
    return unit(c) == u'\r' || unit(c) == u'\n';
}

QString textOf(const QChar* Data, qsizetype Size) { return QString(Data, Size); }
QString textOf(const char* Data, qsizetype Size) { return QString::fromLatin1(Data, Size); }

// Occurrences not part of a doubled pair: a run of odd length counts once, an even one not at all.
int singleCount(QChar Ch, const QString& S) {
    int count = 0;
    for (qsizetype i = 0; i < S.size();) {
        if (S[i] != Ch) {
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i < S.size() && S[i] == Ch) ++i, ++run;
        if (run % 2) ++count;
    }
    return count;
}

int plainCount(QChar Ch, const QString& S) { return static_cast<int>(S.count(Ch)); }

// The raw text of the first Count records: a line end inside an open quote does not end one.
template <class Ch>
std::vector<QString> firstRecords(const Ch* Text, qsizetype Size, int Count) {
    std::vector<QString> records;
    qsizetype start = 0, i = 0;
    bool quoted = false;
    while (i < Size && static_cast<int>(records.size()) < Count) {
        const Ch c = Text[i];
        if (unit(c) == u'"') quoted = !quoted;
        if (isLineEnd(c) && !quoted) {
            records.push_back(textOf(Text + start, i - start));
            if (unit(c) == u'\r' && i + 1 < Size && unit(Text[i + 1]) == u'\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (static_cast<int>(records.size()) < Count && start < Size) {
        // An unmatched quote ends the record at its line end after all.
        qsizetype end = start;
        while (quoted && end < Size && !isLineEnd(Text[end])) ++end;
        records.push_back(textOf(Text + start, (quoted ? end : Size) - start));
    }
    return records;
}

template <class Ch>
QChar detectDelimiter(const Ch* Text, qsizetype Size) {
    const std::vector<QString> records = firstRecords(Text, Size, 2);
    const QString l1 = records.empty() ? QString() : records[0];
    const QString l2 = records.size() > 1 ? records[1] : QString();
    for (auto count : {singleCount, plainCount}) {
        QChar chosen;
        int best = 0;
        for (char16_t c : Candidates) {
            const int a = count(c, l1);
            if (a == count(c, l2) && a > best) chosen = c, best = a;
        }
        if (!chosen.isNull()) return chosen;
    }
    QChar chosen;
    int best = 0;
    for (char16_t c : Candidates) {
        const int most = std::max(plainCount(c, l1), plainCount(c, l2));
        if (most > best) chosen = c, best = most;
    }
    return chosen;
}

// Without a delimiter a line is one field; LF stands in so that searches test no NUL.
char16_t fieldDelimiter(QChar Delimiter) { return Delimiter.isNull() ? u'\n' : Delimiter.unicode(); }

// Field ends and quotes of a byte text; a delimiter beyond a byte ends no field there.
TByteMarks textMarks(const char* Text, qsizetype Size, char16_t Delimiter) {
    return TByteMarks(Text, Size, static_cast<char>(Delimiter < 0x100 ? Delimiter : u'\n'), '\r', '\n', '"');
}
// Wide characters are searched one by one: a field is too short for more to pay.
struct TNoMarks {};
TNoMarks textMarks(const QChar*, qsizetype, char16_t) { return {}; }
// Wide texts are copied text by text.
struct TNoSlices {
    explicit TNoSlices(QLatin1StringView) {}
};
QLatin1StringView bytesOf(const char* Text, qsizetype Size) { return {Text, Size}; }
QLatin1StringView bytesOf(const QChar*, qsizetype) { return {}; }

// Walks the records of a text of characters Ch (QChar, or char for Latin-1 bytes).
template <class Ch>
class TCSVReader {
public:
    TCSVReader(const Ch* Text, qsizetype Size, QChar Delimiter)
        : data_(Text), size_(Size), delimiter_(Delimiter), marks_(textMarks(Text, Size, fieldDelimiter(Delimiter))) {}
    bool AtEnd() const { return pos_ >= size_; }
    // Where the next record begins.
    qsizetype Position() const { return pos_; }
    // Appends the next record's fields as cells, at most Room of them, adding the number of
    // all its fields to Fields; false at the end.
    bool Next(TGridCellStore::Row& Cells, qsizetype Room, qsizetype& Fields);
    // Skips a record.
    bool Skip();
    // Skips a record, adding the number of its fields to Fields; nothing is allocated.
    bool Count(qsizetype& Fields);

private:
    // Walks the next record, calling field(from, length, doubled) for each field: a quoted one
    // still holds its doubled quotes, which the flag tells of.
    template <class Field>
    bool record(Field&& field);
    // The first delimiter or line end from From on, else the end of the text.
    qsizetype fieldEnd(qsizetype From);
    qsizetype lineEnd(qsizetype From) const;
    qsizetype afterLineEnd(qsizetype At) const;
    // The closing quote of a field whose text starts at From (the first quote that is not
    // part of a doubled pair), or -1; Doubled is set when a doubled quote comes before it.
    qsizetype closingQuote(qsizetype From, bool& Doubled);
    QString cell(qsizetype From, qsizetype Length);

    const Ch* data_;
    qsizetype size_;
    QChar delimiter_;
    qsizetype pos_ = 0;
    decltype(textMarks(data_, size_, 0)) marks_;
    std::conditional_t<std::is_same_v<Ch, char>, TLatin1Slices, TNoSlices> slices_{bytesOf(data_, size_)};
};

template <class Ch>
qsizetype TCSVReader<Ch>::fieldEnd(qsizetype From) {
    if constexpr (std::is_same_v<Ch, char>) return marks_.NextOfThree(From);
    // Wide characters in one plain pass, where a library search per field would cost more in
    // calls than in reading.
    const Ch* data = data_;
    const qsizetype size = size_;
    const char16_t d = fieldDelimiter(delimiter_);
    qsizetype i = From;
    while (i < size) {
        const char16_t c = unit(data[i]);
        if (c == d || c == u'\r' || c == u'\n') break;
        ++i;
    }
    return i;
}

template <class Ch>
qsizetype TCSVReader<Ch>::lineEnd(qsizetype From) const {
    qsizetype i = From;
    while (i < size_ && !isLineEnd(data_[i])) ++i;
    return i;
}

template <class Ch>
qsizetype TCSVReader<Ch>::afterLineEnd(qsizetype At) const {
    if (At >= size_) return At;
    if (unit(data_[At]) == u'\r' && At + 1 < size_ && unit(data_[At + 1]) == u'\n') return At + 2;
    return At + 1;
}

template <class Ch>
qsizetype TCSVReader<Ch>::closingQuote(qsizetype From, bool& Doubled) {
    const Ch* data = data_;
    const qsizetype size = size_;
    for (qsizetype i = From; i < size; ++i) {
        if constexpr (std::is_same_v<Ch, char>) {
            if ((i = marks_.NextQ(i)) == size) return -1;
        }
        if (unit(data[i]) != u'"') continue;
        qsizetype run = 0;
        while (i < size && unit(data[i]) == u'"') ++i, ++run;
        // The pairs before the closing quote of an odd run are doubled quotes of the field.
        Doubled |= run > 1;
        if (run % 2) return i - 1;
        --i;
    }
    return -1;
}

template <class Ch>
bool TCSVReader<Ch>::Skip() {
    qsizetype ignored = 0;
    return Count(ignored);
}

template <class Ch>
bool TCSVReader<Ch>::Count(qsizetype& Fields) {
    return record([&](qsizetype, qsizetype, bool) { ++Fields; });
}

// Cells are many and short: they share memory blocks rather than each taking its own. Fields
// come in order, each ended by a delimiter, quote or line end, so bytes are cut from blocks
// widened whole.
template <>
QString TCSVReader<QChar>::cell(qsizetype From, qsizetype Length) {
    return SharedText(QStringView(data_ + From, Length));
}
template <>
QString TCSVReader<char>::cell(qsizetype From, qsizetype Length) {
    return slices_.Slice(From, Length);
}

template <class Ch>
bool TCSVReader<Ch>::Next(TGridCellStore::Row& Cells, qsizetype Room, qsizetype& Fields) {
    return record([&](qsizetype From, qsizetype Length, bool Doubled) {
        if (++Fields > Room) return;
        Cells.push_back({Doubled ? RemoveDoubleChars(u'"', textOf(data_ + From, Length)) : cell(From, Length), nullptr});
    });
}

template <class Ch>
template <class Field>
bool TCSVReader<Ch>::record(Field&& field) {
    if (AtEnd()) return false;
    const Ch* data = data_;
    const qsizetype size = size_;
    for (;;) {
        qsizetype q = pos_;
        while (q < size && unit(data[q]) == u' ') ++q;
        if (q < size && unit(data[q]) == u'"') {
            bool doubled = false;
            const qsizetype close = closingQuote(q + 1, doubled);
            if (close < 0) {
                // Never closed: an empty field, and the rest of its line goes.
                field(q, 0, false);
                pos_ = afterLineEnd(lineEnd(q));
                return true;
            }
            // A quoted field may run on across line ends, which it keeps as they are written;
            // text between the closing quote and the next delimiter is dropped.
            field(q + 1, close - q - 1, doubled);
            const qsizetype next = fieldEnd(close + 1);
            if (next < size && !isLineEnd(data[next])) {
                pos_ = next + 1;
                continue;
            }
            pos_ = afterLineEnd(next);
            return true;
        }
        const qsizetype end = fieldEnd(pos_);
        if (end < size && !isLineEnd(data[end])) {
            // A field of a single blank stays one.
            const qsizetype from = (q - pos_ == 1 && q == end) ? pos_ : q;
            field(from, end - from, false);
            pos_ = end + 1;
            continue;
        }
        // The rest of the line is the last field when it is not empty.
        if (end > pos_) field(q, end - q, false);
        pos_ = afterLineEnd(end);
        return true;
    }
}

template <class Ch>
TCSVRecords readRecords(const Ch* Text, qsizetype Size, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                        qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits, bool Project, bool& Dropped) {
    TCSVRecords records;
    TCSVReader<Ch> reader(Text, Size, Delimiter);
    if (SkipFirst) reader.Skip();
    // The fields of the records so far, kept or not.
    qsizetype counted = 0;
    bool keeping = true;
    const auto lead = static_cast<size_t>(std::max(First, 0));
    // A row is made as wide as the widest so far, within reason, so it is not regrown cell by cell.
    auto freshRow = [&] {
        TGridCellStore::Row row(lead);
        row.reserve(lead + static_cast<size_t>(std::min<qsizetype>(records.Widest, 1024)));
        return row;
    };
    // The records the whole text holds at the rate of those read so far.
    auto projected = [&] {
        const double share = double(std::max<qsizetype>(reader.Position(), 1)) / double(std::max<qsizetype>(Size, 1));
        const auto whole = static_cast<qsizetype>(std::ceil(double(records.Records) / std::min(share, 1.0)));
        return MaxRecords > 0 ? std::min(whole, MaxRecords) : whole;
    };
    constexpr size_t reserveAfter = 64;
    constexpr qsizetype reweighEvery = 64;
    TGridCellStore::Row cells = freshRow();
    while (MaxRecords <= 0 || records.Records < MaxRecords) {
        qsizetype fields = 0;
        const qsizetype room = records.Complete && keeping ? std::min(MaxFields - counted, MaxCount) : 0;
        if (!(room > 0 ? reader.Next(cells, room, fields) : reader.Count(fields))) break;
        records.Widest = std::max(records.Widest, fields);
        ++records.Records;
        counted += fields;
        if (!records.Complete) continue;
        // Past the limits only the counts go on, for the refusal to name them.
        if (counted > MaxFields || fields > MaxCount || records.Records > MaxCount ||
            (Fits && !Fits(records.Widest, records.Records))) {
            records.Complete = false;
            records.Rows = {};
            continue;
        }
        // The share read changes slowly: the whole is weighed again every so many records.
        const bool weigh = records.Records < reweighEvery || records.Records % reweighEvery == 0;
        if (keeping && Project && Fits && weigh && !Fits(records.Widest, projected())) {
            keeping = false;
            Dropped = true;
            records.Rows = {};
        }
        if (!keeping) {
            cells = freshRow();
            continue;
        }
        if (fields == 0) continue;
        // Once some records are read, the list of rows takes the room the whole text will need,
        // rather than growing by copies of itself; never more than the records a text may hold.
        if (records.Rows.size() == reserveAfter) {
            const qsizetype whole = projected();
            records.Rows.reserve(static_cast<size_t>(std::min(whole + whole / 8 + 1, MaxCount)));
        }
        records.Rows.push_back({records.Records - 1, std::exchange(cells, freshRow())});
    }
    return records;
}

template <class Ch>
TCSVRecords readCSVRecords(const Ch* Text, qsizetype Size, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits) {
    // A text the grid cannot hold never takes memory in proportion to the grid's limit.
    bool dropped = false;
    TCSVRecords records =
        readRecords(Text, Size, Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits, true, dropped);
    if (!records.Complete || !dropped) return records;
    return readRecords(Text, Size, Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits, false, dropped);
}

}  // namespace

QChar DetectCSVDelimiter(const QString& Text) { return detectDelimiter(Text.constData(), Text.size()); }
QChar DetectCSVDelimiter(QLatin1StringView Text) { return detectDelimiter(Text.data(), Text.size()); }

TCSVRecords ReadCSVRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits) {
    return readCSVRecords(Text.constData(), Text.size(), Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits);
}

TCSVRecords ReadCSVRecords(QLatin1StringView Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits) {
    return readCSVRecords(Text.data(), Text.size(), Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits);
}
