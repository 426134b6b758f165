// The grid's condition collection: lookups and removal by column; what one condition matches.
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

QString TFilterData::WithoutAffixes(QString Text) const {
    if (!Prefix.isEmpty() && Text.startsWith(Prefix)) Text.remove(0, Prefix.size());
    if (!Suffix.isEmpty()) {
        const qsizetype at = Text.indexOf(Suffix);
        if (at >= 0 && at + Suffix.size() == Text.size()) Text.truncate(at);
    }
    return Text;
}

// Upper-cased as the matcher compares a condition that ignores case.
bool TFilterData::EqualsLiterally(const QString& Text) const {
    return CaseSensitive ? Condition == Text : Condition.toUpper() == Text.toUpper();
}

TFilterData* TFilter::Insert(int) {
    items_.push_back(std::make_unique<TFilterData>());
    return items_.back().get();
}

TFilterData* TFilter::GetColFilter(int Col) {
    for (const auto& item : items_)
        if (item->Column == Col) return item.get();
    TFilterData* item = Add();
    item->Column = static_cast<int16_t>(Col);
    return item;
}

bool TFilter::HasFilter(int Col) const {
    for (const auto& item : items_)
        if (item->Column == Col) return true;
    return false;
}

void TFilter::RemoveColumnFilter(int Col) {
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->Column == Col) Delete(i);
    RepaintColumn(Col);
}

void TFilter::RepaintColumn(int Col) const {
    // The filter names the stored column; its header, and the row whose button shows the
    // filter's look, are repainted where the column is shown, whole when merged: the button
    // stands at the range's right.
    if (!FOwner || Col < 0 || FOwner->IsHiddenColumn(Col)) return;
    const int shown = TExStringGridPrivate::of(*FOwner).shown(TRealCol(Col)).Value;
    FOwner->RepaintCell(shown, 0);
    if (FOwner->FilterDropDownRow != 0) FOwner->RepaintCell(shown, FOwner->FilterDropDownRow);
}

void TFilter::RepaintColumns() const {
    for (const auto& item : items_) RepaintColumn(item->Column);
}
