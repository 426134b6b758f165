// Column widths and the recorded column order in an INI file or in the registry store.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/system/ini_files.h"

#include <memory>

namespace {

// clIniFile opens Key as an INI file. Any other Location opens Key in the registry store.
std::unique_ptr<TCustomIniFile> openStore(const TColumnSize& size) {
    if (size.Location == clIniFile) return std::make_unique<TMemIniFile>(size.Key);
    return std::make_unique<TRegistryIniFile>(size.Key);
}

// Without both a Key and a Section, all four save and load methods return without touching
// anything.
bool hasStore(const TColumnSize& size) { return !size.Key.isEmpty() && !size.Section.isEmpty(); }

}  // namespace

void TExStringGrid::SaveColSizes() {
    const TColumnSize& size = *p->ColumnSize;
    if (!hasStore(size)) return;
    auto store = openStore(size);
    // One entry per shown column, named Col0, Col1 and so on. Hidden columns get no entry.
    for (int c = 0; c < ColCount(); ++c) store->WriteInteger(size.Section, "Col" + QString::number(c), ColWidths(c));
    store->UpdateFile();
}

void TExStringGrid::LoadColSizes() {
    const TColumnSize& size = *p->ColumnSize;
    if (!hasStore(size)) return;
    auto store = openStore(size);
    for (int c = 0; c < ColCount(); ++c) {
        // The current width is the default, so a missing entry leaves the column as it is.
        const int width = store->ReadInteger(size.Section, "Col" + QString::number(c), ColWidths(c));
        // A damaged entry never makes a column vanish.
        if (width > 0 && width != ColWidths(c)) SetColWidths(c, width);
    }
}

void TExStringGrid::SaveColPositions() {
    const TColumnSize& size = *p->ColumnSize;
    if (!hasStore(size)) return;
    auto store = openStore(size);
    const TIntList& order = *p->FColumnOrder;
    // Writes the recorded order one entry per position, named Pos0, Pos1 and so on.
    for (int i = 0; i < order.Count(); ++i)
        store->WriteInteger(size.Section, "Pos" + QString::number(i), order.GetInteger(i));
    store->UpdateFile();
}

void TExStringGrid::LoadColPositions() {
    const TColumnSize& size = *p->ColumnSize;
    if (!hasStore(size)) return;
    auto store = openStore(size);
    // With no Pos0 entry, nothing was saved, and the current order stays.
    if (!store->ValueExists(size.Section, "Pos0")) return;
    std::vector<int> positions;
    // Missing entries are skipped, so the list can be shorter than AllColCount. That case is
    // rejected below.
    for (int i = 0; i < AllColCount(); ++i) {
        const QString name = "Pos" + QString::number(i);
        if (store->ValueExists(size.Section, name)) positions.push_back(store->ReadInteger(size.Section, name, -1));
    }
    // Positions from another grid or a damaged store leave the order as it is.
    std::vector<bool> seen(positions.size(), false);
    // Each value must lie in 0..n-1 and appear only once. For example, 2,0,1 passes, but 0,0,2 or
    // 0,3,1 returns.
    for (int v : positions) {
        if (v < 0 || v >= static_cast<int>(positions.size()) || seen[v]) return;
        seen[v] = true;
    }
    if (static_cast<int>(positions.size()) != AllColCount()) return;
    // The hidden columns are noted and then unhidden, so that the order covers every column. They
    // are hidden again afterwards by their noted indices, highest first.
    std::vector<int> hidden;
    for (int c = 0; c < AllColCount(); ++c)
        if (IsHiddenColumn(c)) hidden.push_back(c);
    UnHideColumnsAll();
    p->applyColumnOrder(positions);
    // Also a column hidden past 511.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) p->hideColumns(*it, *it);
}
