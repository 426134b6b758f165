#pragma once

#include "grid/editors/dropdown/dropdown_columns.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"

#include <QStringList>

class TStringGrid;

// What the multi-column drop-down and the grid drop-down share: a pop-up list of rows with
// several columns under a header row, the items and columns that fill it, the chosen item
// written into the edit as its text in the lookup column, the completion of the typed start
// from the lookup texts, the stepping keys and the wheel, the pop-up fitted to whole rows with
// its columns stretched to its width, and the header and line colours of the styles.
class TColumnListDropDown : public TExCustomDropDown {
public:
    ~TColumnListDropDown() override;

    // The list lookup compares letters in their case.
    bool CaseSensitive = false;
    // The pop-up takes the width its columns need.
    bool DropDownAutoWidth = true;
    // The rows' default height and the unit the pop-up's height is measured out in.
    int DropDownRowHeight = 22;
    TColor LineColor = clSilver;
    TColor FixedLineColor = 0xD1BBA4;
    bool ColumnSizing = false;
    // The column widths follow the pop-up's width in proportion.
    bool ColumnSizeWithDropDown = true;
    TDropDownColumns& Columns() { return columns_; }
    const TDropDownColumns& Columns() const { return columns_; }
    void SetColumns(const TDropDownColumns& Value) { columns_ = Value; }
    TColor HeaderColor = clWhite;
    TColor HeaderColorTo = clGray;
    int HeaderHeight = 25;
    TFont& HeaderFont() { return headerFont_; }
    const TFont& HeaderFont() const { return headerFont_; }
    void SetHeaderFont(const TFont& Value) { headerFont_.Assign(Value); }
    // The column whose text is looked up and written into the edit.
    int LookupColumn = 0;
    TColor SelectionTextColor = clBlack;
    // Made through CreateItems on first use.
    TDropDownItems& Items() const;
    void SetItems(const TDropDownItems& Value) { Items().Assign(Value); }
    int RowCount() const { return Items().Count(); }
    // The completion compares letters in their case.
    bool MatchCase = false;
    bool MatchStart = true;

    int ItemIndex() const { return itemIndex_; }
    // An item's index writes its lookup text into the edit (empty where it has none); an index
    // past the items is ignored.
    virtual void SetItemIndex(int Value);
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void SelectNextPage();
    void SelectPreviousPage();

    // The completion list follows Items and LookupColumn at EndUpdate (and Loaded) only.
    void BeginUpdate() {}
    void EndUpdate() { BuildLookupItems(); }
    void Loaded();
    const QStringList& LookupItems() const { return lookupItems_; }

    TNotifyEvent OnSelect;

    void SetSelectionColorStyle(TSelectionColorStyle AStyle) override;
    void SetComponentStyle(TExStyle AStyle) override;
    void WndProc(TMessage& Message) override;

protected:
    // HeightMargin: pixels the fitted pop-up adds below its rows. Office2010: the styles of
    // that family set the header and selection colours too.
    TColumnListDropDown(TComponent* AOwner, int HeightMargin, bool Office2010);

    // A new collection of rows owned by AOwner: a descendant returns one of its own kind.
    virtual std::unique_ptr<TDropDownItems> CreateItems(TComponent* AOwner) {
        return std::make_unique<TDropDownItems>(AOwner);
    }
    // The list in the pop-up; nullptr before it is made.
    virtual TStringGrid* ListGrid() const = 0;
    // The rows the Select operations step through.
    virtual int DataCount() const { return Items().Count(); }
    // Home and End in the edit choose the first and last row.
    virtual bool HomeEndSelect(TShiftState Shift) const = 0;
    // Enter in the edit while the list edits a cell: true when it took the key.
    virtual bool ListEditEnter(uint16_t& /*Key*/, TShiftState /*Shift*/) { return false; }
    virtual void ListEditKeyUp(uint16_t /*Key*/, TShiftState /*Shift*/) {}
    // Enter in the edit marks the list's row as chosen.
    virtual void ConfirmListSelection() {}

    void BuildLookupItems();
    // Column widths in proportion to the columns' widths over the pop-up's width.
    void ResizeColumnsToForm();
    // The list's width with every column whole, and the vertical bar where rows are hidden.
    int ListAutoWidth() const;
    void ClearLookupEntry() { lookupEntry_.clear(); }
    // Backspace in the lookup: the last letter typed goes (also with letters selected), and the
    // value becomes the letters left, with the caret after them. A value the letters do not
    // account for (Before: the value before the key) stays.
    void DropLookupLetter(const QString& Before);
    // The choice when the list opens, and back to it when the list is cancelled: the value too,
    // as it stood, which may be typed and not an item's.
    void RememberOpening();
    void RestoreOpening();
    // A close that keeps the choice takes the list's row (showing Item) only when the user went
    // to another row than the one the list was shown on, holding another item: a list opened and
    // left (on a value no item holds, or one typed after an item's) writes nothing back.
    void RememberShownRow(int Row) { shownRow_ = Row; }
    bool TakesListRow(int Row, int Item) const { return Row != shownRow_ && Item != itemIndex_; }

    // Makes the pop-up and, on the first call, the list in it; then ties the list to DropDown
    // (this, as the type the list knows), 180 high in the pop-up's colour.
    template <typename Grid, typename Owner>
    void MakeListGrid(Grid*& List, Owner* DropDown) {
        TExCustomDropDown::CreateDropDownForm();
        if (!DropDownForm()) return;
        if (!List) {
            List = new Grid(this);
            List->SetParent(DropDownForm());
        }
        List->SetDropDown(DropDown);
        List->SetBounds(0, 0, List->Width(), 180);
        List->SetColor(DropDownColor());
    }
    // The pop-up holds the list.
    void PlaceDropDownControl() override;
    void AdjustDropDownHeight(int& Height) override;
    void SetDropDownSize() override;
    void DropDownFormSizing() override;
    void HandleWheelDown() override;
    void HandleWheelUp() override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void KeyUp(uint16_t& Key, TShiftState Shift) override;
    void Change() override;

    TDropDownColumns columns_;
    TFont headerFont_;
    int itemIndex_ = -1;
    int oldItemIndex_ = -1;
    QString lookupEntry_;

private:
    void step(int Value);

    // Through Items(): C++ constructors call no overrides, so the collection waits for its
    // first use.
    mutable std::unique_ptr<TDropDownItems> items_;

    QString openText_;
    int shownRow_ = -1;
    int heightMargin_;
    bool office2010_;
    // The lookup texts in item order, and upper-cased for comparing without case.
    QStringList lookupItems_;
    QStringList lookupUpper_;
    bool workMode_ = true;
    bool itemChange_ = false;
    int itemIdx_ = -1;
    int itemSel_ = 0;
};
