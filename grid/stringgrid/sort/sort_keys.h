#pragma once

// What a sort compares of a cell, read once per sort instead of once per comparison: the texts,
// numbers, dates and states each sort style needs, and how automatic detection classifies the
// cell when it is the first of a comparison. Comparing two keys follows the cell comparison of
// the grid step by step, so a sort on keys orders rows as comparing the cells themselves would.

#include "grid/foundation/grid_indexes.h"
#include "grid/foundation/grid_types.h"
#include "grid/stringgrid/model/string_grid_types.h"
#include "grid/stringgrid/sort/keyed_rows.h"
#include "grid/stringgrid/sort/quick_dates.h"
#include "grid/stringgrid/sort/text_values.h"

#include <QCollator>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class TExStringGrid;
class TGridCellStore;
class TSortScratch;

// Automatic detection of a first cell: a check box, a number, a text that is a date (with a
// time), or a time, when the second cell holds the separator too, else a text.
enum class TSortKind : uint8_t { CheckBox, Number, DateCandidate, DateTimeCandidate, TimeCandidate, Text };

struct TSortCellKey {
    // The compared text: the display or the stored text, free of tags under ssHTML.
    QString Text;
    // Text with a..z upper-cased, for the styles without case.
    QString Folded;
    double Number = 0;
    double Date = 0;
    double Time = 0;
    // Image key or check-box state.
    intptr_t State = 0;
    TSortKind Kind = TSortKind::Text;
    // Parsed as a number, or blank on screen (which counts as 0).
    bool NumberValid = false;
    // Nothing left once prefix and suffix are gone.
    bool NumberBlank = true;
    bool HasDateSeparator = false;
    bool HasTimeSeparator = false;
    // Classifies as a number (ssAlphaNumeric).
    bool IsNumber = false;
};

// One column's sort style, prefix and suffix (asked of the grid once) and its cell keys.
class TSortColumn {
public:
    // Scratch, when given, lends the lists of values and keys; they go back to it with the column.
    TSortColumn(TExStringGrid& Grid, int ACol, TSortScratch* Scratch = nullptr);
    ~TSortColumn();
    TSortColumn(const TSortColumn&) = delete;
    TSortColumn& operator=(const TSortColumn&) = delete;

    // The keys of rows First .. First + Count - 1, by offset from First: Read reads them all
    // (for the sort column), Prepare one by one as comparisons first need them (for columns
    // that only break ties). Both ask the memory for the cells some rows before they read them.
    void Read(int First, int Count);
    void Prepare(int First, int Count);
    TSortCellKey MakeKey(int ARow) const;
    // After Prepare: makes the keys of the rows at these offsets now. Where their cells all
    // compare in one style (Kind tells), only their values or texts are kept, by position in
    // Offsets, for OrderKeys: the column is then compared no more.
    void ReadAhead(const std::vector<int>& Offsets);
    // Whether two reads of one cell always compare equal (no event decides).
    bool ComparesItselfEqual() const { return style_ != ssCustom && style_ != ssRaw; }
    // The grid's cell comparison of two keys; ARow1 and ARow2 are where the cells stand, for
    // the raw comparison event.
    int Compare(const TSortCellKey& A, const TSortCellKey& B, int ARow1, int ARow2, TSortDirection Direction) const;
    // Compare of the keys of rows First + A and First + B.
    int CompareRead(int A, int B, TSortDirection Direction) {
        switch (uniform_) {
        // Counts of parts of one power of ten compare as their values do.
        case Uniform::Values: return sign(values_[static_cast<size_t>(A)], values_[static_cast<size_t>(B)]);
        case Uniform::Texts: return CompareTexts(A, B);
        case Uniform::None: break;
        }
        return Compare(key(A), key(B), first_ + A, first_ + B, Direction);
    }

    // A column whose every pair compares in one style needs only a value or a text per cell,
    // kept side by side so that the sort reads little memory.
    enum class Uniform : uint8_t { None, Values, Texts };
    Uniform Kind() const { return uniform_; }
    // For such a column, a key per cell read, with its offset after Read or its position after
    // ReadAhead as Id, that orders the cells as their comparison does, equal keys for equal
    // cells: the values made keys, or the ranks of the texts, each distinct text ranked once.
    // Keys is filled anew. Returns the bits in which the keys may differ (no other bit does).
    uint64_t OrderKeys(std::vector<TKeyedRow>& Keys) const;
    // The same keys, where they fit in 32 bits (values that count few parts of a power of ten),
    // each in the high half of a value whose low half holds its Id: Packed filled anew and the
    // bits in which they may differ in Differ. False, Packed untouched, where they do not fit.
    bool OrderPackedKeys(std::vector<uint64_t>& Packed, uint64_t& Differ) const;
    int CompareTexts(int A, int B) const {
        return sign(QString::compare(texts_[static_cast<size_t>(A)], texts_[static_cast<size_t>(B)]));
    }

private:
    static int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
    template <class T>
    static int sign(T a, T b) {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    // The style every pair of a column like First's compares in, which readUniform keeps by.
    TSortStyle uniformStyle(const TSortCellKey& First) const;
    bool keepUniform(TSortStyle Style, TSortCellKey& Key);
    // Cells whose text alone makes their key, read in place: those with a text from plainText
    // while plainCells holds. keepPlain keeps such a cell's value or text (Kept), finds it
    // compares otherwise (Unlike), or leaves it to be read as any cell (Ask).
    enum class TPlainCell : uint8_t { Kept, Unlike, Ask };
    bool plainCells() const;
    const QString* plainText(const TGridCellStore& Store, int ARow) const;
    TPlainCell keepPlain(TSortStyle Style, TSortKind Kind, const QString& Text);
    // Reading in order from offset K, while plainCells holds and plainNumbers_: the values of
    // the cells that hold usual decimal numbers, straight from their rows. Returns the offset of
    // the first cell that holds none, Count when all do.
    size_t keepQuickNumbers(const TGridCellStore& Store, size_t K, size_t Count);
    // From the second cell on, while every cell read holds such a number with as many decimals
    // as the first: their counts of parts kept in values_ instead of their values, which would
    // take a division each; settleParts turns them into values once a cell of another kind comes.
    void startParts(const TGridCellStore& Store);
    void settleParts();
    // Nothing kept: the column is read key by key.
    void dropKept();
    // The cells at Offsets, or with Offsets null the first Count ones.
    bool readUniform(const int* Offsets, size_t Count);
    // Before the cell at offset K of those read is: the cells some places after it are asked for.
    void fetchAhead(const TGridCellStore& Store, const int* Offsets, size_t K, size_t Count) const;
    const TSortCellKey& key(int Offset);

    TSortStyle styleOf(const TSortCellKey& A, const TSortCellKey& B) const;
    int compareByStyle(TSortStyle Style, const TSortCellKey& A, const TSortCellKey& B, int ARow1, int ARow2) const;
    void readNumber(TSortCellKey& Key, int ARow) const;
    // What every style reads; then what automatic detection needs of a second cell.
    TSortCellKey lightKey(int ARow) const;
    void completeKey(TSortCellKey& Key, int ARow) const;
    // The state of the check box in a row of the store; the box is kept by real row.
    intptr_t checkState(TShownRow ARow) const;
    double dateOf(const QString& S) const;
    double timeOf(const QString& S) const;

    TExStringGrid& grid_;
    int col_;
    TSortScratch* scratch_;
    TSortStyle style_ = ssAutomatic;
    QString prefix_, suffix_;
    // What the style needs read of every cell.
    bool needFolded_ = false, needNumber_ = false, needKind_ = false;
    // Numbers read as they are written: no prefix, suffix or other decimal separator.
    bool plainNumbers_ = false;
    std::optional<QCollator> collator_;
    mutable TTextValues dates_, times_;
    // Made at the first date read: the format is looked at once per sort.
    mutable std::optional<TQuickDates> quickDates_;
    std::vector<TSortCellKey> keys_;
    int first_ = 0;
    // With Prepare: the keys made so far (a deque, so a key stays where it is while the next one
    // is made) and where each of the Count rows' key is, -1 until it is made (the list made
    // with the first key: a column read ahead whole never needs it).
    bool lazy_ = false;
    int count_ = 0;
    std::deque<TSortCellKey> made_;
    std::vector<int> slots_;
    Uniform uniform_ = Uniform::None;
    std::vector<double> values_;
    // While not -1, values_ holds counts of parts of ten to this (whole numbers below 2^53, exact
    // in a double) in place of the values.
    int partsDecimals_ = -1;
    // The lowest and highest of those counts.
    int64_t partsLow_ = 0, partsHigh_ = 0;
    std::vector<QString> texts_;
};

// A number as the numeric sort styles read it: leading blanks, an optional sign, digits with an
// optional fraction after ".", an optional exponent; nothing may follow.
bool ParseSortNumber(const QString& S, double& Value);
