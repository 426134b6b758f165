// The filter drop-down of the header: a value picked from the list, or values checked in the
// check list, become the column's conditions.
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

void SplitFilterEntry(const QString& Entry, QString& Name, QString& Condition) {
    const qsizetype eq = Entry.indexOf(QLatin1Char('='));
    Name = eq < 0 ? Entry : Entry.left(eq);
    Condition = eq < 0 ? Entry : Entry.mid(eq + 1);
}

bool TExStringGridPrivate::filterListEntry(int Index, QString& Name, QString& Condition) const {
    const QString& entry = FilterList->Strings(Index);
    const auto* value = dynamic_cast<const TFilterListValue*>(FilterList->Objects(Index));
    // An entry a handler rewrote is a condition like any other.
    if (!value || entry != TFilterListValue::EntryOf(value->Value)) {
        SplitFilterEntry(entry, Name, Condition);
        return false;
    }
    Name = value->Value;
    Condition = entry == Name ? Name : entry.mid(Name.size() + 1);
    return true;
}

namespace {
// Whether a condition would read a character of Value as more than itself; a blank it does not,
// as the list quotes a value holding one.
bool readsAsCondition(const QString& Value) {
    for (const QChar c : Value)
        if (QStringView(u"()<>!*?\";^&|=").contains(c)) return true;
    return false;
}

// A value taken as the list offered it keeps exactly the rows holding it, whatever characters
// it holds: one a condition would misread is held literally, any other keeps its entry's
// condition, which a copy of the filter or a program rewriting it reads the same. The rows'
// texts lose the item's prefix and suffix before they are matched, so the value loses them too.
// A condition a handler wrote is read as one.
void setPickedCondition(TFilterData& Item, const QString& Condition, const QString& Offered, bool IsValue, const QString& Value) {
    if (!IsValue || Condition != Offered) {
        Item.Condition = Condition;
        Item.Method = fmExpression;
        return;
    }
    const QString matched = Item.WithoutAffixes(Value);
    const bool literal = readsAsCondition(matched);
    Item.Condition = literal ? matched : TFilterListValue::ConditionOf(matched);
    Item.Method = literal ? fmLiteral : fmExpression;
}
}  // namespace

int TExStringGrid::FilterColumn() const { return p->FFilterCol; }
void TExStringGrid::SetFilterColumn(int Value) { p->FFilterCol = Value; }

void TExStringGrid::SetFilterDropDownAuto(bool Value) {
    FilterDropDownAuto = Value;
    TBaseGrid::Invalidate();
}

void TExStringGrid::SetFilterDropDownRow(int Value) {
    if (Value < 0 || Value >= FixedRows()) return;
    FilterDropDownRow = Value;
    TBaseGrid::Invalidate();
}

namespace {
// A drop-down list as a hidden child of the grid, of size 0 until it is shown.
template <class List>
List* hiddenList(TExStringGrid* grid, const TDropListSelectEvent& onSelect) {
    auto* list = new List(grid);
    list->SetVisible(false);
    list->SetBounds(0, 0, 0, 0);
    list->SetParent(grid);
    list->OnSelect = onSelect;
    return list;
}
}  // namespace

TDropList& TExStringGrid::FilterDropList() {
    if (!p->FDropList)
        p->FDropList = hiddenList<TDropList>(this, [this](TObject* Sender, int ItemIndex) { FilterDropDownSelect(Sender, ItemIndex); });
    return *p->FDropList;
}

TDropCheckList& TExStringGrid::FilterCheckList() {
    if (!p->FDropCheckList)
        p->FDropCheckList =
            hiddenList<TDropCheckList>(this, [this](TObject* Sender, int ItemIndex) { FilterCheckListSelect(Sender, ItemIndex); });
    return *p->FDropCheckList;
}

void TExStringGrid::FilterDropDownSelect(TObject*, int ItemIndex) {
    if (CanFocus()) SetFocus();
    const int col = p->FFilterCol;
    if (col >= 0 && col < TotalColCount()) {
        GetFilterValues(col);
        if (ItemIndex >= 0 && ItemIndex < p->FilterList->Count()) {
            QString name, condition;
            const bool isValue = p->filterListEntry(ItemIndex, name, condition);
            if (AutoFilterUpdate) SetFilterActive(false);
            if (!isValue && condition == FilterDropDownClear) condition.clear();
            const QString offered = condition;
            OnFilterSelect(this, col, ItemIndex, name, condition);
            if (condition.isEmpty()) p->Filter->RemoveColumnFilter(col);
            else {
                setPickedCondition(*p->Filter->GetColFilter(col), condition, offered, isValue, name);
                // The button takes the look of a column with a condition.
                p->Filter->RepaintColumn(col);
            }
            if (AutoFilterUpdate) {
                FixedRowAlways = true;
                SetFilterActive(true);
                if (RowCount() > FixedRows() && RowCount() > 1) SetRow(FixedRows());
                DoFilterDone();
            }
        }
    }
    p->FFilterCol = -1;
}

void TExStringGrid::FilterCheckListSelect(TObject*, int) {
    const int col = p->FFilterCol;
    if (col < 0 || col >= TotalColCount()) return;
    GetFilterValues(col);
    if (AutoFilterUpdate) SetFilterActive(false);
    // The checked values of this column replace every condition, OR-ed together. The buttons
    // show the change also when the filter is not applied again.
    p->Filter->RepaintColumns();
    p->Filter->Clear();
    TDropCheckList& list = FilterCheckList();
    const TStringList& values = *p->FilterList;
    for (int i = 0; i < values.Count(); ++i) {
        if (!list.Checked(i)) continue;
        QString name, condition, value, offered;
        bool caseSensitive = true;
        CheckedFilterEntry(col, i, name, condition, caseSensitive);
        // A column's own entries stand in the list by name alone, their conditions kept apart.
        const bool isValue = p->filterListEntry(i, value, offered) && condition == offered;
        if (!isValue && condition == FilterDropDownClear) condition.clear();
        offered = condition;
        OnFilterCheck(this, col, i, name, condition, &list);
        TFilterData& item = *p->Filter->Insert(p->Filter->Count());
        setPickedCondition(item, condition, offered, isValue, value);
        item.CaseSensitive = caseSensitive;
        item.Column = static_cast<int16_t>(col);
        item.Operation = p->Filter->Count() == 1 ? foNONE : foOR;
    }
    p->Filter->RepaintColumns();
    SetFilterActive(true);
    list.Invalidate();
}

void TExStringGrid::CheckedFilterEntry(int, int Index, QString& Name, QString& Condition, bool&) {
    p->filterListEntry(Index, Name, Condition);
}
