#pragma once

#include "grid/editors/dropdown/descendant_fixture.h"
#include "grid/stringgrid/dropdown/grid_dropdown.h"
#include "grid/editors/dropdown/multi_column_dropdown.h"

#include <QStringList>
#include <vector>

// The two drop-downs whose pop-up lists rows in columns, each with the items its tests know.
struct MultiColumnKind {
    using DropDown = TExMultiColumnDropDown;
    static std::vector<QStringList> items() { return {{"Apple", "red"}, {"Banana", "yellow"}, {"apricot", "orange"}}; }
    static MultiColumnList::TExColGrid& list(DropDown& dd) { return *dd.ListGrid(); }
    // 200 asked: 25 + 2 for the list's header and 7 rows of 22.
    static constexpr int fittedPopupHeight = 181;
    static constexpr int wheelRows = 1;
    static constexpr bool rightReleaseChooses = true;
    // The list looks letters up the same way whatever the edit takes.
    static void startListTyping(DropDown& dd, bool /*asList*/) { dd.SetItemIndex(-1); }
};

struct GridDropDownKind {
    using DropDown = TExGridDropDown;
    static std::vector<QStringList> items() {
        std::vector<QStringList> rows;
        for (const char* name : {"Apple", "Banana", "apricot", "Orange", "Mango"}) rows.push_back({name, "colour"});
        return rows;
    }
    static GridDropDown::TExColGrid& list(DropDown& dd) { return *dd.Grid(); }
    // 200 asked: 25 + 2 for the list's header, 7 rows of 22 and 4 more.
    static constexpr int fittedPopupHeight = 185;
    static constexpr int wheelRows = 3;
    static constexpr bool rightReleaseChooses = false;
    static void startListTyping(DropDown& dd, bool asList) {
        dd.SetStyle(asList ? dsDropDownList : dsDropDown);
        dd.SetItemIndex(-1);
        dd.Perform(CM_ENTER);  // a fresh lookup
    }
};

// A drop-down of the kind with a Name and a Colour column and the kind's items; the items it
// chose through OnSelect are kept in order.
template <typename Kind>
class ColumnListFixture : public DescendantFixture<typename Kind::DropDown> {
protected:
    ColumnListFixture() {
        auto& dd = *this->dd;
        for (const char* header : {"Name", "Colour"}) dd.Columns().Add().Header = header;
        for (const QStringList& item : Kind::items()) dd.Items().Add(item);
        dd.EndUpdate();
        dd.OnSelect = [this](TObject*) { selects.push_back(this->dd->ItemIndex()); };
    }
    auto& list() { return Kind::list(*this->dd); }
    // Characters typed into the edit, each key going down and up.
    void type(const QString& text) {
        for (QChar ch : text) {
            keyDown(*this->dd, static_cast<uint16_t>(ch.toUpper().unicode()), 0, QString(ch));
            keyUp(*this->dd, static_cast<uint16_t>(ch.toUpper().unicode()));
        }
    }
    // A character typed into the open list.
    void typeInList(QChar ch) { list().OnKeyPress(&list(), ch); }
    std::vector<int> selects;
};
