#pragma once

// Reading delimiter-separated text: the choice of the delimiter and the records of a whole text.
// A quoted field runs on across line ends, as spreadsheet programs write line breaks in cells.

#include "platform/controls/grid_cell_store.h"

#include <QChar>
#include <QString>
#include <functional>
#include <vector>

// The delimiter the first two records suggest among , ; # tab | @ * - + &; 0 when none occurs.
QChar DetectCSVDelimiter(const QString& Text);

// Walks the records of a text. Fields come raw: quotes removed and doubled quotes collapsed, a
// line break inside quotes as it is written (so a cell of the grid that holds a lone CR or LF
// comes back as it was), the grid's own codings (character 11, "~", "^") left to the caller.
class TCSVReader {
public:
    TCSVReader(const QString& Text, QChar Delimiter) : text_(Text), delimiter_(Delimiter) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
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
    qsizetype fieldEnd(qsizetype From) const;
    qsizetype lineEnd(qsizetype From) const;
    qsizetype afterLineEnd(qsizetype At) const;
    // The closing quote of a field whose text starts at From (the first quote that is not
    // part of a doubled pair), or -1; Doubled is set when a doubled quote comes before it.
    qsizetype closingQuote(qsizetype From, bool& Doubled) const;

    const QString& text_;
    QChar delimiter_;
    qsizetype pos_ = 0;
};

// A record that has fields, as the row of cells it becomes: its fields from column First on,
// the columns before it empty.
struct TCSVRow {
    qsizetype Record = 0;
    TGridCellStore::Row Cells;
};

// The records of a text, read once; those without fields take no room. Fields past the limits
// given are not kept: Complete turns false and Rows are dropped, while Records and Widest (the
// most fields of a record) still count the whole text.
struct TCSVRecords {
    std::vector<TCSVRow> Rows;
    qsizetype Records = 0;
    qsizetype Widest = 0;
    bool Complete = true;
};

// Whether the grid holds a text of Records records, the widest with Widest fields.
using TCSVFits = std::function<bool(qsizetype Widest, qsizetype Records)>;

// At most MaxRecords records (all when it is <= 0), the first skipped when SkipFirst; at most
// MaxFields fields kept, and MaxCount records or fields of a record; with Fits, only while it
// holds for the widest record and the records so far. A text past a limit keeps none of its
// fields. The text is read once: fields stop being kept as soon as the records so far, in the
// share of the text read, say the whole will not fit, and only in the rare text that fits
// after all is it read a second time.
TCSVRecords ReadCSVRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits = {});
