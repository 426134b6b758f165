#pragma once

#include "grid/editors/dropdown/calculator_dropdown.h"
#include "grid/editors/dropdown/color_picker_dropdown.h"
#include "grid/editors/dropdown/detail_dropdown.h"
#include "grid/stringgrid/dropdown/grid_dropdown.h"
#include "grid/editors/dropdown/image_picker_dropdown.h"
#include "grid/editors/dropdown/memo_dropdown.h"
#include "grid/editors/dropdown/multi_column_dropdown.h"
#include "grid/editors/dropdown/time_picker_dropdown.h"
#include "grid/editors/dropdown/trackbar_dropdown.h"

class TExStringGrid;

// A drop-down control as a cell editor of the grid: it claims the keys the grid wants from an
// editor, writes its text back into the cell with validation when a key leaves it, hands the
// leaving key on to the grid and reports its changes. The nine drop-down editor kinds share
// this rule; a member differs only where its hooks say.
template <class Base>
class TGridDropDownEditor : public Base {
public:
    explicit TGridDropDownEditor(TComponent* AOwner);

    // The cell's text into the editor, as the member takes it.
    virtual void SetEditorText(const QString& Value) { this->SetTextDirect(Value); }

    bool Forced = false;
    bool WorkMode = true;

    // True when Value, the editor's value as it tells a selection, is a new choice of the user's:
    // not a cancel, which gives back the value of the opening, nor the same pick told again (a
    // panel names its colour as a list item, then as no item). What was told is forgotten as the
    // editor takes the focus and as its pop-up opens.
    bool NewPick(const QString& Value);

    void WndProc(TMessage& Message) override;

protected:
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void BeforeDropDown() override;
    void DoHideDropDown(bool Cancel) override;

    // The key ends the edit (Alt+Down never does: it opens the drop-down).
    virtual bool Leaves(uint16_t Key) const;
    // The key writes the text into the cell and validates it before leaving.
    virtual bool Commits(uint16_t Key) const { return Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN; }
    // Runs before a committing key writes the text.
    virtual void BeforeCommit(uint16_t /*Key*/) {}
    virtual bool ClaimsEnterEscape() const { return false; }
    // A mouse click that opened the edit puts the caret under the pointer.
    virtual bool CaretAtClick() const { return false; }
    // The value leaving the edit writes into the cell: what the control shows.
    virtual QString CellValue() const { return this->Text(); }

    TExStringGrid* FGrid = nullptr;

private:
    // Writes the text into the current cell and validates it; false when refused.
    bool validate(bool SelectAllOnRefusal);
    bool leavingKeyDown(TMessage& Message);

    bool FCaretAtClick = false;
    bool FCancelling = false;
    QString FToldPick;
    // The focus is leaving an editor the user did not change: how the control shows its value
    // on leaving (a number with its decimals) is no change of the user's.
    bool FLeavingUnchanged = false;
};

class TGridTrackbarDropDown : public TGridDropDownEditor<TExTrackBarDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;
    // The track bar follows the text.
    void SetEditorText(const QString& Value) override { SetText(Value); }
    void DoChange() {}

protected:
    bool ClaimsEnterEscape() const override { return true; }
    bool CaretAtClick() const override { return true; }
};

class TGridMemoDropDown : public TGridDropDownEditor<TExMemoDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;

protected:
    bool CaretAtClick() const override { return true; }
};

class TGridCalculatorDropDown : public TGridDropDownEditor<TExCalculatorDropdown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;

protected:
    // Enter writes the result of a pending operation, not its last operand, and a value typed
    // in the calculator's format; a value left as the cell gave it goes back unchanged.
    void BeforeCommit(uint16_t Key) override;
    bool CaretAtClick() const override { return true; }
};

class TGridTimepickerDropDown : public TGridDropDownEditor<TExTimePickerDropDown> {
public:
    explicit TGridTimepickerDropDown(TComponent* AOwner) : TGridDropDownEditor(AOwner) { FocusDraw = false; }
};

class TGridDetailPickerDropDown : public TGridDropDownEditor<TExDetailDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;
};

class TGridGridDropDown : public TGridDropDownEditor<TExMultiColumnDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;
};

// While its palette is open only Tab, Enter and Escape leave, and only Enter takes the colour
// into the cell; closed, Home leaves as well.
class TGridColorDropDown : public TGridDropDownEditor<TExColorPickerDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;

protected:
    bool Leaves(uint16_t Key) const override;
    bool Commits(uint16_t Key) const override { return Key == VK_RETURN; }
    bool ClaimsEnterEscape() const override { return true; }
    // The field takes no typing: the colour's text is the value the cell takes.
    QString CellValue() const override { return SelectedColorText(); }
};

class TGridImageDropDown : public TGridDropDownEditor<TExImagePickerDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;

protected:
    // The picked image's number where the cell's number picks its image; a cell showing an image
    // of the list keeps its text, which the picker's caption only stands in for.
    QString CellValue() const override;
};

class TGridExGridDropDown : public TGridDropDownEditor<TCustomExGridDropDown> {
public:
    using TGridDropDownEditor::TGridDropDownEditor;
};

extern template class TGridDropDownEditor<TExTrackBarDropDown>;
extern template class TGridDropDownEditor<TExMemoDropDown>;
extern template class TGridDropDownEditor<TExCalculatorDropdown>;
extern template class TGridDropDownEditor<TExTimePickerDropDown>;
extern template class TGridDropDownEditor<TExDetailDropDown>;
extern template class TGridDropDownEditor<TExMultiColumnDropDown>;
extern template class TGridDropDownEditor<TExColorPickerDropDown>;
extern template class TGridDropDownEditor<TExImagePickerDropDown>;
extern template class TGridDropDownEditor<TCustomExGridDropDown>;
