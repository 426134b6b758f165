#pragma once

// Reading delimiter-separated text: the choice of the delimiter and the records of a whole text.
// A quoted field runs on across line ends, as spreadsheet programs write line breaks in cells.

#include <QChar>
#include <QString>
#include <vector>

// The delimiter the first two records suggest among , ; # tab | @ * - + &; 0 when none occurs.
QChar DetectCSVDelimiter(const QString& Text);

// Walks the records of a text. Fields come raw: quotes removed and doubled quotes collapsed, a
// line break inside quotes as CR LF, the grid's own codings (character 11, "~", "^") left to
// the caller.
class TCSVReader {
public:
    TCSVReader(const QString& Text, QChar Delimiter) : text_(Text), delimiter_(Delimiter) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Appends the next record's fields; false at the end.
    bool Next(std::vector<QString>& Fields);
    // Skips a record.
    bool Skip();
    // Skips a record, adding the number of its fields to Fields; nothing is allocated.
    bool Count(qsizetype& Fields);

private:
    // Walks the next record, calling field(from, length, quoted, doubled) for each field: a
    // quoted one still holds its doubled quotes (Doubled tells) and raw line breaks.
    template <class Field>
    bool record(Field&& field);
    // The first delimiter or line end from From on, else the end of the text.
    qsizetype fieldEnd(qsizetype From) const;
    qsizetype lineEnd(qsizetype From) const;
    qsizetype afterLineEnd(qsizetype At) const;
    // The closing quote of a field whose text starts at From, or -1; Doubled is set when a
    // doubled quote comes before it.
    qsizetype closingQuote(qsizetype From, bool& Doubled) const;

    const QString& text_;
    QChar delimiter_;
    qsizetype pos_ = 0;
};

// The fields of the records of a text, read once and kept in order, with where each record
// ends in Fields. Once the fields or the records pass the limits given, Complete turns false
// and Fields and Ends are dropped; Records and Widest still count the whole text.
struct TCSVRecords {
    std::vector<QString> Fields;
    std::vector<qsizetype> Ends;
    qsizetype Records = 0;
    qsizetype Widest = 0;
    bool Complete = true;
};

// At most MaxRecords records (all when it is <= 0), the first skipped when SkipFirst.
TCSVRecords ReadCSVRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords,
                           qsizetype MaxFields, qsizetype MaxCount);
