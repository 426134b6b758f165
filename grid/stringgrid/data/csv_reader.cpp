#include "grid/stringgrid/data/csv_reader.h"

#include "grid/foundation/codings.h"
#include "platform/xml/shared_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<char16_t, 10> Candidates{u',', u';', u'#', u'\t', u'|', u'@', u'*', u'-', u'+', u'&'};

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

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
std::vector<QString> firstRecords(const QString& Text, int Count) {
    std::vector<QString> records;
    qsizetype start = 0, i = 0;
    bool quoted = false;
    while (i < Text.size() && static_cast<int>(records.size()) < Count) {
        const QChar c = Text[i];
        if (c == u'"') quoted = !quoted;
        if (isLineEnd(c) && !quoted) {
            records.push_back(Text.mid(start, i - start));
            if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (static_cast<int>(records.size()) < Count && start < Text.size()) {
        // An unmatched quote ends the record at its line end after all.
        qsizetype end = start;
        while (quoted && end < Text.size() && !isLineEnd(Text[end])) ++end;
        records.push_back(quoted ? Text.mid(start, end - start) : Text.mid(start));
    }
    return records;
}

}  // namespace

QChar DetectCSVDelimiter(const QString& Text) {
    const std::vector<QString> records = firstRecords(Text, 2);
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

qsizetype TCSVReader::fieldEnd(qsizetype From) const {
    // Fields are short: one plain pass finds the delimiter or the line end, where a library
    // search per field would cost more in calls than in reading.
    const QChar* data = text_.constData();
    const qsizetype size = text_.size();
    // Without a delimiter a line is one field; LF stands in so the loop tests no NUL.
    const char16_t d = delimiter_.isNull() ? u'\n' : delimiter_.unicode();
    qsizetype i = From;
    while (i < size) {
        const char16_t c = data[i].unicode();
        if (c == d || c == u'\r' || c == u'\n') break;
        ++i;
    }
    return i;
}

qsizetype TCSVReader::lineEnd(qsizetype From) const {
    const QChar* data = text_.constData();
    qsizetype i = From;
    while (i < text_.size() && !isLineEnd(data[i])) ++i;
    return i;
}

qsizetype TCSVReader::afterLineEnd(qsizetype At) const {
    if (At >= text_.size()) return At;
    if (text_[At] == u'\r' && At + 1 < text_.size() && text_[At + 1] == u'\n') return At + 2;
    return At + 1;
}

qsizetype TCSVReader::closingQuote(qsizetype From, bool& Doubled) const {
    const QChar* data = text_.constData();
    const qsizetype size = text_.size();
    for (qsizetype i = From; i < size; ++i) {
        if (data[i] != u'"') continue;
        qsizetype run = 0;
        while (i < size && data[i] == u'"') ++i, ++run;
        // The pairs before the closing quote of an odd run are doubled quotes of the field.
        Doubled |= run > 1;
        if (run % 2) return i - 1;
        --i;
    }
    return -1;
}

bool TCSVReader::Skip() {
    qsizetype ignored = 0;
    return Count(ignored);
}

bool TCSVReader::Count(qsizetype& Fields) {
    return record([&](qsizetype, qsizetype, bool) { ++Fields; });
}

bool TCSVReader::Next(TGridCellStore::Row& Cells, qsizetype Room, qsizetype& Fields) {
    return record([&](qsizetype From, qsizetype Length, bool Doubled) {
        if (++Fields > Room) return;
        // Cells are many and short: they share memory blocks rather than each taking its own.
        const QStringView raw(text_.constData() + From, Length);
        Cells.push_back({Doubled ? RemoveDoubleChars(u'"', raw.toString()) : SharedText(raw), nullptr});
    });
}

template <class Field>
bool TCSVReader::record(Field&& field) {
    if (AtEnd()) return false;
    const QChar* data = text_.constData();
    const qsizetype size = text_.size();
    for (;;) {
        qsizetype q = pos_;
        while (q < size && data[q] == u' ') ++q;
        if (q < size && data[q] == u'"') {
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

namespace {

TCSVRecords readRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                        qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits, bool Project, bool& Dropped) {
    TCSVRecords records;
    TCSVReader reader(Text, Delimiter);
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
        const double share = double(std::max<qsizetype>(reader.Position(), 1)) / double(std::max<qsizetype>(Text.size(), 1));
        const auto whole = static_cast<qsizetype>(std::ceil(double(records.Records) / std::min(share, 1.0)));
        return MaxRecords > 0 ? std::min(whole, MaxRecords) : whole;
    };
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
        if (keeping && Project && Fits && !Fits(records.Widest, projected())) {
            keeping = false;
            Dropped = true;
            records.Rows = {};
        }
        if (!keeping) {
            cells = freshRow();
            continue;
        }
        if (fields == 0) continue;
        records.Rows.push_back({records.Records - 1, std::exchange(cells, freshRow())});
    }
    return records;
}

}  // namespace

TCSVRecords ReadCSVRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits) {
    // A text the grid cannot hold never takes memory in proportion to the grid's limit.
    bool dropped = false;
    TCSVRecords records = readRecords(Text, Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits, true, dropped);
    if (!records.Complete || !dropped) return records;
    return readRecords(Text, Delimiter, SkipFirst, MaxRecords, First, MaxFields, MaxCount, Fits, false, dropped);
}
