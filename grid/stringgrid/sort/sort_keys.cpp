#include "grid/stringgrid/sort/sort_keys.h"

#include "grid/foundation/date_routines.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/model/cell_prefetch.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/sort/keyed_rows.h"
#include "grid/stringgrid/sort/quick_numbers.h"
#include "grid/stringgrid/sort/sort_scratch.h"
#include "platform/core/exception.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

// A text that is no number goes after every number.
constexpr double noNumber = std::numeric_limits<double>::infinity();

QString foldAscii(const QString& S) {
    QString out = S;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return out;
}

bool isCheckType(TCellType t) {
    return t == ctCheckBox || t == ctDataCheckBox || t == ctVirtCheckBox || t == ctRowCheckBox;
}

// NumericType's verdict, without its per-character work for the usual decimal numbers: an
// optional "-", digits, and a fraction after the decimal point when that is ".".
bool isNumber(const QString& S) {
    const qsizetype n = S.size();
    qsizetype i = n > 0 && S.at(0) == u'-' ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < n && S.at(i) >= u'0' && S.at(i) <= u'9') ++i;
    if (i > digitsFrom && FormatSettings.DecimalSeparator == u'.' && i < n && S.at(i) == u'.') {
        const qsizetype fractionFrom = ++i;
        while (i < n && S.at(i) >= u'0' && S.at(i) <= u'9') ++i;
        if (i == n && i > fractionFrom) return true;
    } else if (i == n && i > digitsFrom) {
        return true;
    }
    // A character that no form of number holds (a letter, a date's or a time's separator)
    // decides at once, without NumericType's reading of every character.
    const TFormatSettings& fs = FormatSettings;
    for (const QChar ch : S) {
        const char16_t c = ch.unicode();
        if (c < 0x80 && !(c >= u'0' && c <= u'9') && c != u'-' && c != u'+' && c != u'e' && c != u'E' &&
            ch != fs.ThousandSeparator && ch != fs.DecimalSeparator)
            return false;
    }
    return NumericType(S) != 2;
}

bool isDigitAt(const QString& S, qsizetype i) { return i >= 0 && i < S.size() && S.at(i).isDigit(); }

// The separator's first position counted from 1 lies at 2 or 3 and not at the end, between two
// digits.
enum class SeparatorPlace { Absent, BetweenDigits, NotBetweenDigits };
SeparatorPlace separatorPlace(const QString& S, QChar Separator) {
    const qsizetype p = S.indexOf(Separator) + 1;
    if (p <= 1 || p >= 4 || p >= S.size()) return SeparatorPlace::Absent;
    return isDigitAt(S, p - 2) && isDigitAt(S, p) ? SeparatorPlace::BetweenDigits : SeparatorPlace::NotBetweenDigits;
}

TSortKind textKind(const QString& S, const TFormatSettings& fs) {
    switch (separatorPlace(S, fs.DateSeparator)) {
    case SeparatorPlace::BetweenDigits:
        return S.contains(fs.TimeSeparator) ? TSortKind::DateTimeCandidate : TSortKind::DateCandidate;
    case SeparatorPlace::NotBetweenDigits:
        return TSortKind::Text;
    case SeparatorPlace::Absent:
        break;
    }
    return separatorPlace(S, fs.TimeSeparator) == SeparatorPlace::BetweenDigits ? TSortKind::TimeCandidate
                                                                                : TSortKind::Text;
}

// The short-date parsers raise for impossible dates; a sort never does.
template <class F>
double shortDate(const QString& S, F&& parse) {
    try {
        return parse(S);
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

bool ParseSortNumber(const QString& S, double& Value) {
    qsizetype i = 0;
    const qsizetype n = S.size();
    while (i < n && S.at(i) == u' ') ++i;
    char buffer[64];
    size_t len = 0;
    auto put = [&](QChar c) {
        if (len + 1 >= sizeof buffer) return false;
        buffer[len++] = static_cast<char>(c.unicode());
        return true;
    };
    bool negative = false;
    if (i < n && (S.at(i) == u'-' || S.at(i) == u'+')) {
        negative = S.at(i) == u'-';
        if (negative && !put(S.at(i))) return false;
        ++i;
    }
    int digits = 0;
    // The digits as an integer while it stays exact, and the count of them after the point.
    uint64_t mantissa = 0;
    int fraction = 0;
    bool exact = true;
    auto readDigits = [&](bool afterPoint) {
        while (i < n && S.at(i) >= u'0' && S.at(i) <= u'9') {
            if (!put(S.at(i))) return false;
            mantissa = mantissa * 10 + (S.at(i).unicode() - u'0');
            exact = exact && mantissa < quick_numbers::ExactMantissa;
            fraction += afterPoint;
            ++i;
            ++digits;
        }
        return true;
    };
    if (!readDigits(false)) return false;
    if (i < n && S.at(i) == u'.') {
        if (!put(S.at(i))) return false;
        ++i;
        if (!readDigits(true)) return false;
    }
    if (digits == 0) return false;
    bool exponent = false;
    bool negativeExponent = false;
    if (i < n && (S.at(i) == u'e' || S.at(i) == u'E')) {
        exponent = true;
        if (!put(u'e')) return false;
        ++i;
        if (i < n && (S.at(i) == u'-' || S.at(i) == u'+')) {
            negativeExponent = S.at(i) == u'-';
            if (!put(S.at(i))) return false;
            ++i;
        }
        const int before = digits;
        if (!readDigits(false)) return false;
        if (digits == before) return false;
    }
    if (i != n) return false;
    // Both operands exact, so the one division rounds correctly.
    if (exact && !exponent && fraction <= 22) {
        const double v = static_cast<double>(mantissa) / quick_numbers::ExactPowers[fraction];
        Value = negative ? -v : v;
        return true;
    }
    double v = 0;
    const auto result = std::from_chars(buffer, buffer + len, v);
    // Too small for a double is a number all the same, nearest 0; too large is none. The
    // buffer holds too few digits for a negative exponent to overflow.
    if (result.ec == std::errc::result_out_of_range && negativeExponent) v = negative ? -0.0 : 0.0;
    else if (result.ec != std::errc()) return false;
    Value = v;
    return true;
}

TSortColumn::TSortColumn(TExStringGrid& Grid, int ACol, TSortScratch* Scratch)
    : grid_(Grid), col_(ACol), scratch_(Scratch) {
    const TSortSettings& s = Grid.SortSettings();
    style_ = s.AutoFormat ? ssAutomatic : (s.IgnoreCase ? ssAlphaNoCase : ssAlphabetic);
    Grid.GetColumnFormat(ACol, style_, prefix_, suffix_);
    needKind_ = style_ == ssAutomatic;
    needFolded_ = style_ == ssAlphaNoCase || style_ == ssAlphaNumericNoCase || (needKind_ && s.IgnoreCase);
    needNumber_ = needKind_ || style_ == ssNumeric || style_ == ssFinancial || style_ == ssAlphaNumeric ||
                  style_ == ssAlphaNumericNoCase;
    if (style_ == ssAnsiAlphaCase || style_ == ssAnsiAlphaNoCase) {
        collator_.emplace();
        collator_->setCaseSensitivity(style_ == ssAnsiAlphaCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }
}

TSortColumn::~TSortColumn() {
    if (scratch_) scratch_->Give(std::move(values_));
}

void TSortColumn::Prepare(int First, int Count) {
    first_ = First;
    keys_.clear();
    made_.clear();
    slots_.clear();
    lazy_ = true;
    count_ = std::max(Count, 0);
}

const TSortCellKey& TSortColumn::key(int Offset) {
    if (!lazy_) return keys_[static_cast<size_t>(Offset)];
    if (slots_.empty()) slots_.assign(static_cast<size_t>(count_), -1);
    int& slot = slots_[static_cast<size_t>(Offset)];
    if (slot < 0) {
        slot = static_cast<int>(made_.size());
        made_.push_back(MakeKey(first_ + Offset));
    }
    return made_[static_cast<size_t>(slot)];
}

void TSortColumn::ReadAhead(const std::vector<int>& Offsets) {
    if (made_.empty() && uniform_ == Uniform::None && readUniform(Offsets.data(), Offsets.size())) return;
    const TGridCellStore& store = TExStringGridPrivate::of(grid_).cellStore();
    const size_t n = Offsets.size();
    for (size_t k = 0; k < n; ++k) {
        fetchAhead(store, Offsets.data(), k, n);
        key(Offsets[k]);
    }
}

void TSortColumn::Read(int First, int Count) {
    first_ = First;
    lazy_ = false;
    keys_.clear();
    const size_t n = static_cast<size_t>(std::max(Count, 0));
    if (readUniform(nullptr, n)) return;
    keys_.reserve(n);
    const TGridCellStore& store = TExStringGridPrivate::of(grid_).cellStore();
    for (size_t k = 0; k < n; ++k) {
        fetchAhead(store, nullptr, k, n);
        keys_.push_back(lightKey(First + static_cast<int>(k)));
    }
    if (needKind_)
        for (int k = 0; k < Count; ++k) completeKey(keys_[static_cast<size_t>(k)], First + k);
}

namespace {
// A date with a time compares with a date as two dates do.
TSortKind comparedKind(TSortKind Kind) { return Kind == TSortKind::DateTimeCandidate ? TSortKind::DateCandidate : Kind; }

bool comparesValues(TSortStyle Style) {
    switch (Style) {
    case ssNumeric:
    case ssFinancial:
    case ssDate:
    case ssDateTime:
    case ssShortDateEU:
    case ssShortDateUS:
    case ssTime:
    case ssImages:
    case ssCheckBox: return true;
    default: return false;
    }
}
}  // namespace

TSortStyle TSortColumn::uniformStyle(const TSortCellKey& First) const {
    if (style_ == ssAutomatic) {
        switch (First.Kind) {
        case TSortKind::CheckBox: return ssCheckBox;
        case TSortKind::Number: return ssNumeric;
        case TSortKind::Text: return grid_.SortSettings().IgnoreCase ? ssAlphaNoCase : ssAlphabetic;
        // Every cell of such a column holds the separator, so every pair compares as dates or
        // as times.
        case TSortKind::DateCandidate:
        case TSortKind::DateTimeCandidate: return ssDate;
        case TSortKind::TimeCandidate: return ssTime;
        }
    }
    if (style_ == ssAlphaNumeric || style_ == ssAlphaNumericNoCase)
        return First.IsNumber ? ssNumeric : (style_ == ssAlphaNumeric ? ssAlphabetic : ssAlphaNoCase);
    return style_;
}

bool TSortColumn::keepUniform(TSortStyle Style, TSortCellKey& Key) {
    switch (Style) {
    case ssNumeric:
    case ssFinancial: values_.push_back(Key.NumberValid ? Key.Number : noNumber); return true;
    case ssDate:
    case ssDateTime:
    case ssShortDateEU:
    case ssShortDateUS: values_.push_back(style_ == ssAutomatic ? dateOf(Key.Text) : Key.Date); return true;
    case ssTime: values_.push_back(style_ == ssAutomatic ? timeOf(Key.Text) : Key.Time); return true;
    case ssImages:
    case ssCheckBox: values_.push_back(static_cast<double>(Key.State)); return true;
    case ssAlphabetic:
    case ssAlphaCase:
    case ssHTML: texts_.push_back(std::move(Key.Text)); return true;
    case ssAlphaNoCase: texts_.push_back(std::move(Key.Folded)); return true;
    default: return false;
    }
}

// Cells that all compare in one style need only the value or the text each is compared by:
// those are kept side by side, by offset, so that the sort reads little memory, and no whole
// key. The first cell gives the style; a cell that compares otherwise ends the attempt. Only
// the cells read are ever compared: those of the sort column, or the rows that tie on it.
bool TSortColumn::readUniform(const int* Offsets, size_t Count) {
    // Blanks placed apart need the whole key.
    if (grid_.SortSettings().IgnoreBlanks || Count == 0) return false;
    TSortStyle style = ssAutomatic;
    TSortKind kind = TSortKind::Text;
    bool isNumber = false;
    const size_t n = Count;
    const bool plain = plainCells();
    plainNumbers_ = prefix_.isEmpty() && suffix_.isEmpty() && FormatSettings.DecimalSeparator == u'.';
    const TGridCellStore& store = TExStringGridPrivate::of(grid_).cellStore();
    const bool inOrder = plain && plainNumbers_ && !Offsets;
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && inOrder && kind == TSortKind::Number) {
            k = keepQuickNumbers(store, k, n);
            if (k == n) break;
            // The cell is read as any is, and kept as a value.
            settleParts();
        }
        fetchAhead(store, Offsets, k, n);
        const int row = first_ + (Offsets ? Offsets[k] : static_cast<int>(k));
        if (k > 0 && plain)
            if (const QString* text = plainText(store, row)) {
                const TPlainCell cell = keepPlain(style, kind, *text);
                if (cell == TPlainCell::Kept) continue;
                if (cell == TPlainCell::Unlike) {
                    dropKept();
                    return false;
                }
            }
        TSortCellKey key = lightKey(row);
        if (k == 0) {
            style = uniformStyle(key);
            kind = comparedKind(key.Kind);
            isNumber = key.IsNumber;
            // Filled as read: large columns are not written twice.
            if (comparesValues(style)) {
                if (scratch_) values_ = scratch_->Take<double>(n);
                values_.clear();
                values_.reserve(n);
            } else {
                texts_.reserve(n);
            }
        }
        const bool alike = style_ == ssAutomatic ? comparedKind(key.Kind) == kind
                           : style_ == ssAlphaNumeric || style_ == ssAlphaNumericNoCase ? key.IsNumber == isNumber
                                                                                        : true;
        if (!alike || !keepUniform(style, key)) {
            dropKept();
            return false;
        }
    }
    uniform_ = comparesValues(style) ? Uniform::Values : Uniform::Texts;
    return true;
}

// Automatic detection on a cell of the grid's own class that has no record: no descendant,
// hook or record changes its text, and it is no check box, unless column 0 answers the row
// check box. Such a cell's text is its stored text (plainText), read in place.
bool TSortColumn::plainCells() const {
    return style_ == ssAutomatic && grid_.SortSettings().SortOnVirtualCells &&
           TExStringGridPrivate::of(grid_).storesDisplayTexts(col_);
}

const QString* TSortColumn::plainText(const TGridCellStore& Store, int ARow) const {
    static const QString blank;
    const TGridCellStore::Cell* cell = Store.CellAt(col_, ARow);
    if (cell && cell->Object) return nullptr;
    if (col_ == 0 && TExStringGridPrivate::of(grid_).answersRowCheckBox(col_, ARow)) return nullptr;
    return cell ? &cell->Text : &blank;
}

void TSortColumn::fetchAhead(const TGridCellStore& Store, const int* Offsets, size_t K, size_t Count) const {
    // Each stage some rows after the one it waits on, so that what it reads has come in; rows
    // far apart take longer to come.
    const size_t stage = Offsets ? 16 : 8;
    auto rowAt = [&](size_t k) {
        k = std::min(k, Count - 1);
        return first_ + (Offsets ? Offsets[k] : static_cast<int>(k));
    };
    PrefetchCellsInStages(Store, col_, rowAt(K + 3 * stage), rowAt(K + 2 * stage), rowAt(K + stage));
}

void TSortColumn::dropKept() {
    values_.clear();
    partsDecimals_ = -1;
    texts_ = {};
}

void TSortColumn::startParts(const TGridCellStore& Store) {
    // The first cell alone was read, as any cell is: its stored text tells its parts.
    if (partsDecimals_ >= 0 || values_.size() != 1) return;
    const QString* text = plainText(Store, first_);
    int64_t parts = 0;
    int decimals = 0;
    if (!text || !QuickDecimalParts(*text, parts, decimals) || QuickDecimalValue(parts, decimals) != values_[0]) return;
    values_[0] = static_cast<double>(parts);
    partsLow_ = partsHigh_ = parts;
    partsDecimals_ = decimals;
}

void TSortColumn::settleParts() {
    if (partsDecimals_ < 0) return;
    // Each count is exact in its double, and the division the one QuickDecimalValue takes.
    for (double& value : values_) value /= quick_numbers::ExactPowers[partsDecimals_];
    partsDecimals_ = -1;
}

size_t TSortColumn::keepQuickNumbers(const TGridCellStore& Store, size_t K, size_t Count) {
    // Rows past those stored are blank, which is no number of that form.
    const size_t end = std::min(Count, static_cast<size_t>(std::max(Store.RowsStored() - first_, 0)));
    if (K >= end) return K;
    if (K == 1) startParts(Store);
    const TGridCellStore::Row* rows = Store.RowAddress(first_);
    const size_t col = static_cast<size_t>(col_);
    for (; K < end; ++K) {
        // The row records lie in order; the cells and their texts lie anywhere, and come from
        // far when other work has used the caches since the last sort.
        if (K + 32 < end) PrefetchCellOf(rows[K + 32], col);
        if (K + 16 < end) PrefetchTextOf(rows[K + 16], col);
        const TGridCellStore::Row& row = rows[K];
        if (col >= row.size()) break;
        const TGridCellStore::Cell& cell = row[col];
        int64_t parts = 0;
        int decimals = 0;
        if (cell.Object || !QuickDecimalParts(cell.Text, parts, decimals)) break;
        if (col_ == 0 && TExStringGridPrivate::of(grid_).answersRowCheckBox(col_, first_ + static_cast<int>(K))) break;
        if (decimals == partsDecimals_) {
            values_.push_back(static_cast<double>(parts));
            // Free while the loop waits on memory, and a pass less after.
            partsLow_ = std::min(partsLow_, parts);
            partsHigh_ = std::max(partsHigh_, parts);
            continue;
        }
        // Of another count of decimals: every value from here on. -0 reads as 0, which every
        // comparison and key takes alike.
        settleParts();
        values_.push_back(QuickDecimalValue(parts, decimals));
    }
    return K;
}

// What lightKey and keepUniform make of such a cell, from its text alone.
TSortColumn::TPlainCell TSortColumn::keepPlain(TSortStyle Style, TSortKind Kind, const QString& Text) {
    double number = 0;
    // Read as readNumber reads it where nothing reshapes it.
    if (plainNumbers_ && QuickDecimal(Text, number)) {
        if (Kind != TSortKind::Number) return TPlainCell::Unlike;
        values_.push_back(number);
        return TPlainCell::Kept;
    }
    const TSortKind kind = isNumber(Text) ? TSortKind::Number : textKind(Text, FormatSettings);
    if (comparedKind(kind) != Kind) return TPlainCell::Unlike;
    switch (Style) {
    case ssDate: values_.push_back(dateOf(Text)); return TPlainCell::Kept;
    case ssTime: values_.push_back(timeOf(Text)); return TPlainCell::Kept;
    case ssAlphabetic: texts_.push_back(Text); return TPlainCell::Kept;
    case ssAlphaNoCase: texts_.push_back(foldAscii(Text)); return TPlainCell::Kept;
    // Numbers of other forms are read as any cell is.
    default: return TPlainCell::Ask;
    }
}

namespace {

// Below 2^52 every double of a whole number is exact, and two numbers of parts one apart never
// divide to one double.
constexpr double wholeLimit = 4503599627370496.0;

// The whole number nearest X, ties to even, as nearbyint gives it in the default rounding but
// without a call per value: below 2^52, adding 2^52 of X's sign leaves no fraction and taking it
// away again is exact; larger numbers are whole already. No branch on the sign, which numbers
// of both signs in no order would mispredict.
double nearestWhole(double X) {
    if (!(std::fabs(X) < wholeLimit)) return X;
    const double shift = std::copysign(wholeLimit, X);
    return (X + shift) - shift;
}

// Values that are all whole numbers of some power of ten's parts (cents, days), far from where
// doubles stop telling such numbers apart, order as the numbers of parts do, and are equal
// where those are: keys of few bits, which the radix sort orders in fewer passes than the
// bits of a double need.
struct DecimalParts {
    double Scale;
    int64_t Low;
    int64_t High;
    int64_t of(double Value) const { return static_cast<int64_t>(nearestWhole(Value * Scale)); }
};

// The smallest such scale of Values, with their lowest and highest numbers of parts; none for
// any other column.
std::optional<DecimalParts> decimalParts(const std::vector<double>& Values) {
    static constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const size_t count = Values.size();
    for (const double scale : scales) {
        double low = 0, high = 0;
        bool parts = true;
        for (size_t k = 0; k < count && parts; ++k) {
            const double n = nearestWhole(Values[k] * scale);
            // Infinity (a text that is no number) fails the first test.
            parts = std::fabs(n) < wholeLimit && n / scale == Values[k];
            low = k == 0 ? n : std::min(low, n);
            high = k == 0 ? n : std::max(high, n);
        }
        if (parts) return DecimalParts{scale, static_cast<int64_t>(low), static_cast<int64_t>(high)};
    }
    return std::nullopt;
}

}  // namespace

namespace {

// Keys of Count values, each its parts above the lowest (PartsAbove), spanning Span, packed with
// their offsets where they fit.
template <class PartsAbove>
bool packKeys(std::vector<uint64_t>& Packed, uint64_t& Differ, size_t Count, int64_t Span, PartsAbove&& partsAbove) {
    if (static_cast<uint64_t>(Span) > UINT32_MAX || Count > UINT32_MAX) return false;
    // The bits set in any key are those in which they differ. Written in place: what the list
    // held is overwritten rather than cleared first.
    Packed.resize(Count);
    uint64_t* packed = Packed.data();
    uint64_t any = 0;
    for (size_t k = 0; k < Count; ++k) {
        const auto key = static_cast<uint64_t>(partsAbove(k));
        any |= key;
        packed[k] = key << 32 | k;
    }
    Differ = any;
    return true;
}

}  // namespace

bool TSortColumn::OrderPackedKeys(std::vector<uint64_t>& Packed, uint64_t& Differ) const {
    if (uniform_ != Uniform::Values) return false;
    // Counts of parts of one power of ten order and tie as their values do.
    if (partsDecimals_ >= 0)
        return packKeys(Packed, Differ, values_.size(), partsHigh_ - partsLow_,
                        [this, low = partsLow_](size_t k) { return static_cast<int64_t>(values_[k]) - low; });
    const std::optional<DecimalParts> parts = decimalParts(values_);
    return parts && packKeys(Packed, Differ, values_.size(), parts->High - parts->Low,
                             [&](size_t k) { return parts->of(values_[k]) - parts->Low; });
}

uint64_t TSortColumn::OrderKeys(std::vector<TKeyedRow>& Keys) const {
    // Made as they are filled: a column of a million cells is written once.
    Keys.clear();
    if (uniform_ == Uniform::Values) {
        const bool counted = partsDecimals_ >= 0;
        const size_t count = values_.size();
        Keys.reserve(count);
        uint64_t any = 0, all = ~uint64_t(0);
        const std::optional<DecimalParts> parts = counted ? std::nullopt : decimalParts(values_);
        const int64_t lowest = counted ? partsLow_ : 0;
        for (size_t k = 0; k < count; ++k) {
            // The parts above the lowest, so that the lowest key is 0.
            const uint64_t key = counted ? static_cast<uint64_t>(static_cast<int64_t>(values_[k]) - lowest)
                                 : parts ? static_cast<uint64_t>(parts->of(values_[k]) - parts->Low)
                                         : OrderKey(values_[k]);
            any |= key;
            all &= key;
            Keys.push_back({key, static_cast<int>(k)});
        }
        return any ^ all;
    }
    if (uniform_ != Uniform::Texts) return 0;
    // Columns repeat their texts: each distinct one is compared and ranked once.
    QHash<QStringView, uint32_t> ids;
    Keys.reserve(texts_.size());
    std::vector<const QString*> distinctTexts;
    for (size_t k = 0; k < texts_.size(); ++k) {
        const QString& t = texts_[k];
        auto it = ids.find(QStringView(t));
        if (it == ids.end()) {
            it = ids.insert(QStringView(t), static_cast<uint32_t>(distinctTexts.size()));
            distinctTexts.push_back(&t);
        }
        // The text's number for now, its rank once the distinct texts are ordered.
        Keys.push_back({*it, static_cast<int>(k)});
    }
    // The first four code units packed (the first one highest, blanks past the end as 0):
    // where two packs differ they order the texts as the texts themselves do.
    struct Distinct {
        uint64_t Prefix;
        uint32_t Id;
    };
    std::vector<Distinct> distinct(distinctTexts.size());
    for (uint32_t id = 0; id < distinctTexts.size(); ++id) {
        const QString& t = *distinctTexts[id];
        uint64_t prefix = 0;
        for (qsizetype i = 0; i < 4; ++i) prefix = (prefix << 16) | (i < t.size() ? t.at(i).unicode() : 0u);
        distinct[id] = {prefix, id};
    }
    std::sort(distinct.begin(), distinct.end(), [&](const Distinct& a, const Distinct& b) {
        return a.Prefix != b.Prefix ? a.Prefix < b.Prefix : QString::compare(*distinctTexts[a.Id], *distinctTexts[b.Id]) < 0;
    });
    std::vector<uint64_t> rank(distinct.size());
    for (size_t r = 0; r < distinct.size(); ++r) rank[distinct[r].Id] = r;
    for (TKeyedRow& key : Keys) key.Key = rank[key.Key];
    // Ranks from 0: every bit in which they differ is set in the highest.
    return distinct.empty() ? 0 : std::bit_ceil(distinct.size()) - 1;
}

void TSortColumn::readNumber(TSortCellKey& Key, int ARow) const {
    const TFormatSettings& fs = FormatSettings;
    const bool financial = style_ == ssFinancial;
    const bool reshape = !prefix_.isEmpty() || !suffix_.isEmpty() || financial || fs.DecimalSeparator != u'.';
    QString reshaped;
    if (reshape) {
        reshaped = Key.Text;
        for (const QString* affix : {&suffix_, &prefix_}) {
            if (affix->isEmpty()) continue;
            const qsizetype at = reshaped.indexOf(*affix);
            if (at >= 0) reshaped.remove(at, affix->size());
        }
        if (financial) reshaped.remove(fs.ThousandSeparator);
        if (fs.DecimalSeparator != u'.') {
            const qsizetype at = reshaped.indexOf(fs.DecimalSeparator);
            if (at >= 0) reshaped[at] = u'.';
        }
    }
    const QString& s = reshape ? reshaped : Key.Text;
    Key.NumberBlank = s.isEmpty();
    Key.NumberValid = ParseSortNumber(s, Key.Number);
    if (!Key.NumberValid) {
        // A cell that shows nothing counts as 0.
        const bool shown = grid_.SortSettings().SortOnVirtualCells ? !Key.Text.isEmpty()
                                                                   : !grid_.GetCellEx(col_, ARow).isEmpty();
        if (!shown) {
            Key.NumberValid = true;
            Key.Number = 0;
        }
    }
}

TSortCellKey TSortColumn::MakeKey(int ARow) const {
    TSortCellKey key = lightKey(ARow);
    if (needKind_) completeKey(key, ARow);
    return key;
}

TSortCellKey TSortColumn::lightKey(int ARow) const {
    TSortCellKey key;
    if (style_ == ssHTML) key.Text = grid_.StrippedCells(col_, ARow);
    else if (grid_.SortSettings().SortOnVirtualCells) key.Text = grid_.GetCellEx(col_, ARow);
    else key.Text = grid_.GetGridCell(col_, ARow);
    if (needFolded_) key.Folded = foldAscii(key.Text);
    if (needKind_ || style_ == ssAlphaNumeric || style_ == ssAlphaNumericNoCase) key.IsNumber = isNumber(key.Text);
    // Automatic detection reads a number only of a number until the column proves mixed.
    if (needNumber_ && (!needKind_ || key.IsNumber)) readNumber(key, ARow);

    switch (style_) {
    case ssAutomatic:
        if (isCheckType(grid_.GetCellType(col_, ARow))) {
            key.Kind = TSortKind::CheckBox;
            key.State = checkState(TShownRow(ARow));
        } else if (key.IsNumber) {
            key.Kind = TSortKind::Number;
        } else {
            key.Kind = textKind(key.Text, FormatSettings);
        }
        break;
    case ssDate:
    case ssDateTime:
        if (!key.Text.isEmpty()) key.Date = dateOf(key.Text);
        break;
    case ssTime:
        key.Time = timeOf(key.Text);
        break;
    case ssShortDateEU:
        key.Date = shortDate(key.Text, EUDateToDate);
        break;
    case ssShortDateUS:
        key.Date = shortDate(key.Text, USDateToDate);
        break;
    case ssImages:
        key.State = grid_.GetCellGraphicSortKey(col_, ARow);
        break;
    case ssCheckBox:
        key.State = checkState(TShownRow(ARow));
        break;
    default:
        break;
    }
    return key;
}

// What automatic detection needs of a cell when it is the second of a comparison.
void TSortColumn::completeKey(TSortCellKey& Key, int ARow) const {
    const TFormatSettings& fs = FormatSettings;
    if (!Key.IsNumber) readNumber(Key, ARow);
    Key.HasDateSeparator = Key.Text.contains(fs.DateSeparator);
    Key.HasTimeSeparator = Key.Text.contains(fs.TimeSeparator);
    if (Key.HasDateSeparator) Key.Date = dateOf(Key.Text);
    if (Key.HasTimeSeparator) Key.Time = timeOf(Key.Text);
}

double TSortColumn::dateOf(const QString& S) const {
    if (!quickDates_) quickDates_.emplace(FormatSettings);
    double value = 0;
    if (quickDates_->Read(S, value)) return value;
    return dates_.Get(S, [](const QString& T, double& V) { return TextToDateTime(T, V); });
}

double TSortColumn::timeOf(const QString& S) const {
    return times_.Get(S, [](const QString& T, double& V) { return TryStrToTime(T, V); });
}

intptr_t TSortColumn::checkState(TShownRow ARow) const {
    TExStringGridPrivate& p = TExStringGridPrivate::of(grid_);
    bool state = false;
    p.checkBoxState(TRealCol(col_), p.real(ARow), state);
    return state ? 1 : 0;
}

TSortStyle TSortColumn::styleOf(const TSortCellKey& A, const TSortCellKey& B) const {
    TSortStyle style = style_;
    if (style == ssAutomatic) {
        const TSortStyle text = grid_.SortSettings().IgnoreCase ? ssAlphaNoCase : ssAlphabetic;
        switch (A.Kind) {
        case TSortKind::CheckBox: return ssCheckBox;
        case TSortKind::Number: return ssNumeric;
        case TSortKind::DateCandidate: return B.HasDateSeparator ? ssDate : text;
        case TSortKind::DateTimeCandidate: return B.HasDateSeparator ? ssDateTime : text;
        case TSortKind::TimeCandidate: return B.HasTimeSeparator ? ssTime : text;
        case TSortKind::Text: return text;
        }
    }
    if (style == ssAlphaNumeric) return A.IsNumber && B.IsNumber ? ssNumeric : ssAlphabetic;
    if (style == ssAlphaNumericNoCase) return A.IsNumber && B.IsNumber ? ssNumeric : ssAlphaNoCase;
    return style;
}

int TSortColumn::compareByStyle(TSortStyle Style, const TSortCellKey& A, const TSortCellKey& B, int ARow1,
                                int ARow2) const {
    switch (Style) {
    case ssAlphabetic:
    case ssAlphaCase:
    case ssHTML:
        return sign(QString::compare(A.Text, B.Text, Qt::CaseSensitive));
    case ssAlphaNoCase:
        return sign(QString::compare(A.Folded, B.Folded, Qt::CaseSensitive));
    case ssAnsiAlphaCase:
    case ssAnsiAlphaNoCase:
        return sign(collator_->compare(A.Text, B.Text));
    case ssNumeric:
    case ssFinancial: {
        if (!A.NumberValid && !B.NumberValid) return 0;
        return sign(A.NumberValid ? A.Number : noNumber, B.NumberValid ? B.Number : noNumber);
    }
    case ssDate:
    case ssDateTime:
    case ssShortDateEU:
    case ssShortDateUS:
        return sign(A.Date, B.Date);
    case ssTime:
        return sign(A.Time, B.Time);
    case ssCustom: {
        int res = 0;
        grid_.OnCustomCompare(&grid_, A.Text, B.Text, res);
        return sign(res);
    }
    case ssRaw: {
        int res = 0;
        grid_.OnRawCompare(&grid_, col_, ARow1, ARow2, res);
        return sign(res);
    }
    case ssImages:
    case ssCheckBox:
        return sign(A.State, B.State);
    default:
        return 0;
    }
}

int TSortColumn::Compare(const TSortCellKey& A, const TSortCellKey& B, int ARow1, int ARow2,
                         TSortDirection Direction) const {
    const TSortStyle style = styleOf(A, B);
    int result = compareByStyle(style, A, B, ARow1, ARow2);
    const TSortSettings& s = grid_.SortSettings();
    if (!s.IgnoreBlanks) return result;
    const bool numeric = style == ssNumeric || style == ssFinancial;
    const bool blankA = numeric ? A.NumberBlank : A.Text.isEmpty();
    const bool blankB = numeric ? B.NumberBlank : B.Text.isEmpty();
    if (blankA == blankB) return result;
    // Blanks first (last) in both directions: the descending sort turns the result around.
    result = blankA ? -1 : 1;
    if (s.BlankPos == blLast) result = -result;
    if (Direction == sdDescending) result = -result;
    return result;
}
