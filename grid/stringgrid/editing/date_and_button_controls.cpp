// The date, time and date-and-time editors and the button editor: shown over the cell with its
// value, and their value written back when the edit ends.
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/editing/editor_kinds.h"
#include "grid/stringgrid/editing/editor_placement.h"
#include "grid/stringgrid/inplace/grid_button.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "platform/system/date_time_text.h"

namespace {

// The date a date editor opens on: the custom conversion's, else the text's within the
// picker's bounds; now for a text that is no date, and Readable false then.
TDateTime openingDate(TExStringGrid& Grid, const TDateTimePicker& Picker, const QString& Text, bool& Readable) {
    TDateTime date = Now();
    Readable = true;
    if (Grid.OnCustomStrToDate) {
        Grid.OnCustomStrToDate(&Grid, Text, date);
        return date;
    }
    Readable = !Text.isEmpty() && TryStrToDateTime(Text, date);
    if (!Readable) return Now();
    if (Picker.MaxDate() != 0 && date > Picker.MaxDate()) date = Picker.MaxDate() - 1;
    if (Picker.MinDate() != 0 && date <= Picker.MinDate()) date = Picker.MinDate() + 1;
    return date;
}

}  // namespace

void TExStringGridPrivate::showDateOrButtonControl(TShownCol ACol, int ARow, TColor Color) {
    const TRect r = ControlRect(q, ACol.Value, ARow);
    const int realCol = real(ACol).Value;
    const QString editText = q.GetEditText(ACol.Value, ARow);
    if (EditControl == edButton) {
        TGridButton& button = *q.Btn();
        button.SetCaption(editText);
        ShowOver(button, TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, clNone);
        EditCtrl = &button;
        return;
    }
    // Without the platform's date and time picker these kinds open no editor.
    if (!ComCtl32Is470()) {
        Editing.ControlShown = false;
        return;
    }
    if (EditControl == edDateTimeEdit) {
        TGridDateTimePicker& picker = *q.DateAndTimePicker();
        TDateTime value = Now();
        const bool readable = !editText.isEmpty() && TryStrToDateTime(editText, value);
        FOriginalDateTime = value;
        picker.SetKind(dkDateTime);
        picker.SetDateTime(value);
        // Now only stands in for a text the picker cannot read: unchanged, it is not written.
        picker.KeepCell = !readable;
        picker.SetBorderStyle(bsNone);
        q.DoGetEditorProp(realCol, ARow, nullptr);
        ShowOver(picker, r, Color);
        return;
    }
    TGridDatePicker& picker = *q.DateTimePicker();
    // Now only stands in for a text the picker cannot read: unchanged, it is not written.
    bool readable = true;
    if (EditControl == edTimeEdit) {
        TDateTime time = 0;
        readable = !editText.isEmpty() && TryStrToTime(editText, time);
        if (!readable) time = TimeOf(Now());
        picker.SetKind(dtkTime);
        picker.ReCreate();
        // A time on today's date: the picker keeps nothing of an earlier edit.
        picker.SetDateTime(DateOf(Now()) + time);
        picker.KeepCell = !readable;
        ShowOver(picker, r, Color);
        q.DoGetEditorProp(realCol, ARow, nullptr);
    } else {
        picker.SetKind(dtkDate);
        picker.ReCreate();
        picker.SetDateTime(openingDate(q, picker, editText, readable));
        picker.KeepCell = !readable;
        picker.SetDateMode(EditControl == edDateEditUpDown ? dmUpDown : dmComboBox);
        q.DoGetEditorProp(realCol, ARow, nullptr);
        ShowOver(picker, r, Color);
        if (MouseActions->DirectDateDrop) picker.Perform(WM_KEYDOWN, VK_F4);
    }
    EditCtrl = &picker;
}

void TExStringGridPrivate::hideDateOrButtonControl(TRealCol ACol, int ARow) {
    const int RealCol = ACol.Value;
    // Only a value the user changed is written.
    const bool open = Editing.onCell() && EditorChanged(q);
    Editing.closeOnCell();
    if (EditControl == edButton) {
        if (GridButton) PutAway(*GridButton);
        return;
    }
    if (EditControl == edDateTimeEdit) {
        if (!FEditDateTime) return;
        if (open && !FEditDateTime->KeepCell) q.CommitEditValue(RealCol, ARow, FEditDateTime->CellText());
        PutAway(*FEditDateTime);
        return;
    }
    if (!FEditDate) return;
    TGridDatePicker& picker = *FEditDate;
    picker.CloseUp(false);
    if (open && !picker.KeepCell)
        q.CommitEditValue(RealCol, ARow, picker.ShowCheckBox() && !picker.Checked() ? QString() : picker.Text());
    PutAway(picker);
}
