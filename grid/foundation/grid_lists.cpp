/*
 * Holds small list types used by the grid. TIntList wraps a vector of ints with bounds-checked
 * access, a changed() notification on edits and a comma-text form. TSortIndexList stores each sort
 * key as one int whose top bit marks descending and whose other bits hold the column, and has a
 * "u3;d0" string form. TControlList owns items that pair controls with X, Y positions.
 * TFileStringList reads its lines one at a time through the position fp and prefixes written lines
 * with pending cache text. Bad indexes raise an Exception through RaiseListIndexError.
 */
#include "grid/foundation/grid_lists.h"

#include "platform/controls/control.h"
#include "platform/core/exception.h"
#include "platform/system/regional.h"

#include <algorithm>
#include <cstdint>

namespace {

// Set means descending and clear means ascending; the remaining 31 bits hold the column.
constexpr uint32_t DescendingBit = 0x80000000u;

// Character codes 1 to 32 count as blanks; NUL does not.
bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= ' '; }

// Splits a comma text: parts are separated by "," or by blanks outside double quotes, a quoted part may hold
// doubled quotes, and a trailing "," adds an empty part.
QStringList splitCommaText(const QString& text) {
    // For example, a, "b ""c""", gives a, b "c" and an empty part; "1 2" gives 1 and 2; "a,,b"
    // gives a, an empty part and b; an empty or all-blank text gives no parts.
    QStringList parts;
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && isBlank(text[p])) ++p;
    };
    skipBlanks();
    while (p < n) {
        QString part;
        if (text[p] == '"') {
            // An unclosed quote takes the rest of the text.
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        part += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                part += text[p++];
            }
        } else {
            const qsizetype start = p;
            while (p < n && text[p] > ' ' && text[p] != ',') ++p;
            part = text.mid(start, p - start);
        }
        parts.append(part);
        skipBlanks();
        if (p < n && text[p] == ',') {
            // Only a comma that ends the text adds an empty part here; a comma followed by more
            // text is just a separator.
            if (p + 1 == n) parts.append(QString());
            do ++p;
            while (p < n && isBlank(text[p]));
        }
    }
    return parts;
}

int withColumn(int item, int column) {
    // Keeps the item's direction bit and replaces the other 31 bits with the column.
    return static_cast<int>((static_cast<uint32_t>(item) & DescendingBit) |
                            (static_cast<uint32_t>(column) & ~DescendingBit));
}

int withDirection(int item, bool ascending) {
    const uint32_t bits = static_cast<uint32_t>(item);
    return static_cast<int>(ascending ? bits & ~DescendingBit : bits | DescendingBit);
}

}  // namespace

void RaiseListIndexError(int Index) { throw Exception(QString("List index out of bounds (%1)").arg(Index)); }

void TIntList::checkIndex(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
}

int TIntList::GetInteger(int Index) const {
    checkIndex(Index);
    return items_[static_cast<size_t>(Index)];
}

void TIntList::SetInteger(int Index, int Value) {
    checkIndex(Index);
    items_[static_cast<size_t>(Index)] = Value;
    // Notifies even when the new value equals the old one.
    changed();
}

// Position First + k receives the old value at First + From[k], so items 10, 20, 30 with First 0
// and From 2, 0, 1 become 30, 10, 20. From's entries must lie in 0 to From.size() - 1, and Buffer
// is overwritten as scratch space.
void TIntList::PermuteRange(int First, const std::vector<int>& From, std::vector<int>& Buffer) {
    // An empty permutation does nothing, even when First is out of range.
    if (From.empty()) return;
    checkIndex(First);
    checkIndex(First + static_cast<int>(From.size()) - 1);
    const auto first = items_.begin() + First;
    Buffer.assign(first, first + static_cast<std::ptrdiff_t>(From.size()));
    bool changes = false;
    for (size_t k = 0; k < From.size(); ++k) {
        const int v = Buffer[static_cast<size_t>(From[k])];
        changes |= v != Buffer[k];
        first[static_cast<std::ptrdiff_t>(k)] = v;
    }
    // changed() fires only when some position ends up with a different value.
    if (changes) changed();
}

void TIntList::Add(int Value) {
    items_.push_back(Value);
    changed();
}

void TIntList::Delete(int Index) {
    checkIndex(Index);
    items_.erase(items_.begin() + Index);
    changed();
}

void TIntList::Insert(int Index, int Value) {
    // Index may equal Count(), which appends.
    if (Index < 0 || Index > Count()) RaiseListIndexError(Index);
    items_.insert(items_.begin() + Index, Value);
}

bool TIntList::HasValue(int Value) const { return std::find(items_.begin(), items_.end(), Value) != items_.end(); }

void TIntList::DeleteValue(int Value) {
    const auto it = std::find(items_.begin(), items_.end(), Value);
    // Removes only the first occurrence, through Delete so changed() fires; a missing value is
    // ignored.
    if (it != items_.end()) Delete(static_cast<int>(it - items_.begin()));
}

QString TIntList::StrValue() const {
    QStringList parts;
    for (int v : items_) parts.append(QString::number(v));
    // Values are joined by commas with no blanks, e.g. "1,-2,3", which SetStrValue reads back.
    return parts.join(',');
}

void TIntList::SetStrValue(const QString& Value) {
    const QStringList parts = splitCommaText(Value);
    Clear();
    // Each part becomes one Add, so changed() fires once per value after the clear.
    for (const QString& part : parts) Add(StrToInt(part));
}

void TSortIndexList::AddIndex(int ColumnIndex, bool Ascending) {
    // An ascending key is stored as the column itself, so the column must leave the top bit clear.
    Add(Ascending ? ColumnIndex : withDirection(ColumnIndex, false));
}

int TSortIndexList::FindIndex(int ColumnIndex) const {
    // Matches the column bits only, whatever the direction.
    for (int i = 0; i < Count(); ++i)
        if (SortColumns(i) == ColumnIndex) return i;
    return -1;
}

void TSortIndexList::ToggleIndex(int ColumnIndex) {
    const int i = FindIndex(ColumnIndex);
    // Flips between ascending and descending; a column that is not in the list is ignored.
    if (i >= 0) SetInteger(i, static_cast<int>(static_cast<uint32_t>(GetInteger(i)) ^ DescendingBit));
}

int TSortIndexList::SortColumns(int i) const {
    return static_cast<int>(static_cast<uint32_t>(GetInteger(i)) & ~DescendingBit);
}

void TSortIndexList::SetSortColumns(int i, int Value) { SetInteger(i, withColumn(GetInteger(i), Value)); }

bool TSortIndexList::SortDirections(int i) const { return (static_cast<uint32_t>(GetInteger(i)) & DescendingBit) == 0; }

void TSortIndexList::SetSortDirections(int i, bool Value) { SetInteger(i, withDirection(GetInteger(i), Value)); }

QString TSortIndexList::SaveToString() const {
    QStringList parts;
    // Each key is u or d followed by the low 16 bits of its stored value, so column 3 descending,
    // stored as 0x80000003, saves as d3; keys are joined by semicolons.
    for (int i = 0; i < Count(); ++i)
        parts.append((SortDirections(i) ? "u" : "d") + QString::number(GetInteger(i) & 0xFFFF));
    return parts.join(';');
}

void TSortIndexList::LoadFromString(const QString& s) {
    Clear();
    for (const QString& part : s.split(';')) {
        // Parts shorter than two characters are skipped, so an empty string loads no keys.
        if (part.size() < 2) continue;
        int column = 0;  // kept when the number is malformed
        TryStrToInt(part.mid(1), column);
        // Only a leading u means ascending; any other letter loads as descending.
        AddIndex(column, part[0] == 'u');
    }
}

void TControlList::AddControl(int X, int Y, TControl* AObject) {
    // Nothing checks for an existing item at the same X and Y; ControlIndex returns the first
    // match.
    items_.push_back(std::make_unique<TControlItem>(X, Y, AObject));
}

int TControlList::ControlIndex(int X, int Y) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)]->X() == X && items_[static_cast<size_t>(i)]->Y() == Y) return i;
    return -1;
}

TControlItem* TControlList::GetControl(int i) const {
    if (i < 0 || i >= Count()) RaiseListIndexError(i);
    return items_[static_cast<size_t>(i)].get();
}

bool TControlList::HasHandle(HWND Handle) const {
    // A control without a window yet cannot own the handle asked for, so none is made here.
    return std::any_of(items_.begin(), items_.end(), [Handle](const auto& item) {
        auto* win = dynamic_cast<TWinControl*>(item->Control());
        return win != nullptr && win->HandleAllocated() && win->Handle() == Handle;
    });
}

void TControlList::RemoveControl(int i) {
    if (i < 0 || i >= Count()) RaiseListIndexError(i);
    // The list owns its items, so erasing destroys the item.
    items_.erase(items_.begin() + i);
}

void TControlList::Clear() {
    items_.clear();
}

void TFileStringList::Reset() {
    // Rewinds reading to the first line and drops any text waiting in cache.
    fp = 0;
    cache.clear();
}

void TFileStringList::ReadLn(QString& s) {
    // Reading past the last line raises the list index error with the current position.
    if (Eof()) RaiseListIndexError(static_cast<int>(fp));
    s = at(fp++);
}

void TFileStringList::WriteLn(const QString& s) {
    // Pending cache text is prefixed to the line and then cleared.
    append(cache + s);
    cache.clear();
}
