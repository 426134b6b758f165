#pragma once

// Reading delimiter-separated text: the choice of the delimiter and the records of a whole text,
// given as its characters or, where it is all Latin-1, as its bytes.

#include "platform/controls/grid_cell_store.h"

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <vector>

// The delimiter the first two records suggest among , ; # tab | @ * - + &; 0 when none occurs.
QChar DetectCSVDelimiter(const QString& Text);
// The same of a Latin-1 text, a byte a character.
QChar DetectCSVDelimiter(QLatin1StringView Text);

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
// Records run on across line ends inside quotes, as spreadsheet programs write line breaks in
// cells. Fields come raw: quotes removed and doubled quotes collapsed, a line break inside
// quotes as it is written (so a cell of the grid that holds a lone CR or LF comes back as it
// was), the grid's own codings (character 11, "~", "^") left to the caller.
TCSVRecords ReadCSVRecords(const QString& Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits = {});
// The same of a Latin-1 text, a byte a character: a file in ASCII is split as it was read, not
// widened whole first.
TCSVRecords ReadCSVRecords(QLatin1StringView Text, QChar Delimiter, bool SkipFirst, qsizetype MaxRecords, int First,
                           qsizetype MaxFields, qsizetype MaxCount, const TCSVFits& Fits = {});
