#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"

#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/month_calendar.h"
#include "platform/graphics/canvas.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

#include <QDateTime>

TDateTime Now() {
    const QDateTime t = QDateTime::currentDateTime();
    TDateTime time = 0;
    TryEncodeTime(t.time().hour(), t.time().minute(), t.time().second(), 0, time);
    return EncodeDate(t.date().year(), t.date().month(), t.date().day()) + time;
}

// ---- TGridDatePicker

TGridDatePicker::TGridDatePicker(TComponent* AOwner)
    : TAsgDateTimePicker(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

bool TGridDatePicker::SetText(const QString& Value) {
    TDateTime value = 0;
    if (Kind() == dtkTime) {
        if (!TryStrToTime(Value, value)) return false;
        SetTime(value);
    } else {
        if (!TryStrToDate(Value, value)) return false;
        SetDate(value);
    }
    return true;
}

void TGridDatePicker::ReCreate() {
    if (HandleAllocated()) {
        DestroyHandle();
        HandleNeeded();
    }
    SetFormat(Format());
}

bool TGridDatePicker::validate() {
    TExStringGrid& grid = *FGrid;
    // A value the user left as loaded (a date without the cell's time of day) is not written;
    // refused, it shows the validator's text as a changed one does.
    const bool valid = ValidateEditorValue(grid, Text());
    if (!valid) {
        SetText(TExStringGridPrivate::of(grid).FNewCellText);
        Invalidate();
    }
    return valid;
}

void TGridDatePicker::KeyDown(uint16_t& Key, TShiftState Shift) {
    const bool leaves = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR ||
                        Key == VK_NEXT || Key == VK_END;
    // The open calendar takes its keys itself.
    if (!FGrid || !leaves || DroppedDown()) {
        TAsgDateTimePicker::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    TLeavingEditor editor;
    editor.Control = this;
    editor.Commits = [](uint16_t K) { return K == VK_RETURN; };
    // Completes the part being typed.
    editor.BeforeCommit = [this](uint16_t) {
        Perform(WM_KEYDOWN, VK_RIGHT);
        Perform(WM_KEYUP, VK_RIGHT);
    };
    editor.Validate = [this, &grid](bool) {
        // Nothing was changed over a text the picker could not read: the cell stays.
        if (KeepCell) return true;
        const bool changed = EditorChanged(grid);
        if (!validate()) return false;
        if (changed) SetText(grid.GetCurrentCell());
        return true;
    };
    editor.HoldAdvance = [&grid] { TExStringGridPrivate::of(grid).FNoAutoAdvance = true; };
    editor.Reopens = false;
    LeaveCellEditor(grid, Key, Shift, editor);
}

void TGridDatePicker::KeyPress(QChar& Key) {
    // Escape closes the calendar or the edit; it changes no date.
    if (Key == QChar(0x1B)) return;
    const bool digit = Key >= u'0' && Key <= u'9';
    if (digit) {
        int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
        DecodeDate(DateTime(), y, m, d);
        DecodeTime(DateTime(), h, n, s, ms);
        Fy = y, Fm = m, Fd = d, Fth = h, Ftm = n, Fts = s, Ftms = ms;
    }
    TAsgDateTimePicker::KeyPress(Key);
    if (FGrid) FGrid->OnKeyPress(FGrid, Key);
    // At once, not posted: keys typed in one burst are queued already, and the next digit
    // belongs to the next part.
    if (digit) Perform(DTPShiftFocusMessage());
}

// After a typed digit: once the digit changed a part, the caret moves on to the next one, unless
// that part is the last of a custom format.
void TGridDatePicker::shiftFocus() {
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(DateTime(), y, m, d);
    DecodeTime(DateTime(), h, n, s, ms);
    bool moveOn = false;
    if (Kind() == dtkTime) {
        moveOn = h != Fth || n != Ftm || s != Fts;
    } else if (!Format().isEmpty()) {
        const QChar last = Format().back().toLower();
        const bool dayChanged = d != Fd, monthChanged = m != Fm, yearChanged = y != Fy;
        if (dayChanged && last == u'd') moveOn = false;
        else if (monthChanged && last == u'm') moveOn = false;
        else if (yearChanged && last == u'y') moveOn = false;
        else moveOn = dayChanged || monthChanged || yearChanged;
    } else {
        moveOn = d != Fd || m != Fm;
    }
    if (moveOn) Perform(WM_KEYDOWN, VK_RIGHT);
}

void TGridDatePicker::Change() {
    KeepCell = false;
    TAsgDateTimePicker::Change();
}

void TGridDatePicker::DoExit() {
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TAsgDateTimePicker::DoExit();
}

void TGridDatePicker::WndProc(TMessage& m) {
    if (m.Msg == DTPShiftFocusMessage()) {
        shiftFocus();
        return;
    }
    if (m.Msg == DTM_GETMCSTYLE) {
        uint32_t style = 0;
        if (!FShowToday) style |= MCS_NOTODAY;
        if (!FShowTodayCircle) style |= MCS_NOTODAYCIRCLE;
        if (FWeekNumbers) style |= MCS_WEEKNUMBERS;
        m.Result = style;
        return;
    }
    TAsgDateTimePicker::WndProc(m);
    if (m.Msg == WM_GETDLGCODE && FGrid) ClaimEditorKeys(m, *FGrid);
    // The cell's own frame: the window colour over the outer edge.
    if (m.Msg == WM_NCPAINT && m.LParam) {
        TCanvas& canvas = *reinterpret_cast<TCanvas*>(m.LParam);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clWindow;
        const TRect r{0, 0, Width(), Height()};
        canvas.FrameRect(r);
        canvas.FrameRect(TRect{1, 1, r.Right - 1, r.Bottom - 1});
    }
}

// ---- TGridDateTimePicker

TGridDateTimePicker::TGridDateTimePicker(TComponent* AOwner)
    : TExDateTimePicker(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

QString TGridDateTimePicker::CellText() {
    if (ShowCheckBox() && !Checked()) return QString();
    return FormatDateTime(FormatSettings.ShortDateFormat + " " + FormatSettings.ShortTimeFormat, DateTime());
}

void TGridDateTimePicker::Change() {
    KeepCell = false;
    TExDateTimePicker::Change();
}

void TGridDateTimePicker::DoChange() {
    KeepCell = false;
    TExDateTimePicker::DoChange();
}

void TGridDateTimePicker::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!leaves(Key, Shift)) TExDateTimePicker::KeyDown(Key, Shift);
}

void TGridDateTimePicker::TimePartKeyDown(uint16_t& Key, TShiftState Shift) {
    if (!leaves(Key, Shift)) TExDateTimePicker::TimePartKeyDown(Key, Shift);
}

bool TGridDateTimePicker::leaves(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) return false;
    TExStringGrid& grid = *FGrid;
    if (Key != VK_ESCAPE && Key != VK_RETURN && !(Key == VK_TAB && grid.WantsTabFromEditor())) return false;
    TLeavingEditor editor;
    editor.Control = this;
    // Escape goes back to the value the edit began with, not to the cell's text.
    editor.Cancel = [this, &grid] { SetDateTime(TExStringGridPrivate::of(grid).FOriginalDateTime); };
    editor.EscapeClosesAsAnyKey = false;
    // Enter and Tab write the value the user changed and validate it, as the cell is left; a
    // refused value keeps the edit, showing the validator's date where it reads as one.
    editor.Commits = [](uint16_t K) { return K == VK_RETURN || K == VK_TAB; };
    editor.Validate = [this, &grid](bool) {
        if (KeepCell) return grid.ValidateCell(grid.GetCurrentCell());
        if (ValidateEditorValue(grid, CellText())) return true;
        TDateTime shown = 0;
        if (TryStrToDateTime(TExStringGridPrivate::of(grid).FNewCellText, shown)) SetDateTime(shown);
        return false;
    };
    editor.HoldAdvance = [&grid] { TExStringGridPrivate::of(grid).FNoAutoAdvance = true; };
    LeaveCellEditor(grid, Key, Shift, editor);
    return true;
}

void TGridDateTimePicker::WndProc(TMessage& m) {
    TExDateTimePicker::WndProc(m);
    // Enter and Escape end the edit rather than pressing a window button.
    if (m.Msg == WM_GETDLGCODE && FGrid) ClaimEditorKeys(m, *FGrid);
}
