/*
 * Implements a date or time editor that draws its own text fields, check box and button, and keeps
 * the value, the check state and any typed digits itself. The format is parsed into fields. Digits
 * typed into the current field collect in pending_ and are committed through SetFieldValue, while
 * the arrow keys and the spin button step a field with StepField. Each of these user changes goes
 * through UserChange, which clamps the value to the range and sends DTN_DATETIMECHANGE, first to
 * the parent as WM_NOTIFY and then back to the picker as CN_NOTIFY; there value_ and checked_ are
 * updated and OnChange fires. Setters called in code go through DTM_SETSYSTEMTIME instead and fire
 * no OnChange.
 */
#include "platform/controls/date_time_picker.h"

#include "platform/controls/month_calendar.h"
#include "platform/controls/popup.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/system/date_time_text.h"

#include <QDateTime>
#include <QFontMetrics>
#include <cmath>

// The calendar as a pop-up of its picker: a pick or a click elsewhere closes it.
class TDateTimePicker::Popup : public TMonthCalendar {
public:
    // Has no owner; the picker holds it in calendar_. It starts hidden, and a click on it accepts
    // its date and closes it.
    explicit Popup(TDateTimePicker& picker) : TMonthCalendar(nullptr), picker_(picker) {
        SetVisible(false);
        OnClick = [this](TObject*) { picker_.CloseUp(true); };
    }
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_CLOSE) {
            // Closing this way is a cancel: the calendar's date is not taken.
            picker_.CloseUp(false);
            // A press on the picker itself only closes the calendar.
            m.Result = reinterpret_cast<TControl*>(m.LParam) == &picker_;
            return;
        }
        // A native pop-up takes the keyboard while it shows; the keys are the picker's.
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR) {
            picker_.WndProc(m);
            return;
        }
        TMonthCalendar::WndProc(m);
    }
    using TMonthCalendar::KeyDown;

private:
    TDateTimePicker& picker_;
};

namespace {
// The current local date and time, to whole seconds; a part that fails to encode counts as 0.
TDateTime now() {
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    TDateTime day = 0, clock = 0;
    TryEncodeDate(date.year(), date.month(), date.day(), day);
    TryEncodeTime(time.hour(), time.minute(), time.second(), 0, clock);
    return day + clock;
}

// The largest number a field can hold, used to decide when typed digits can grow no further;
// fields not listed take 9999.
int maxNumber(const TDateTimeField& f) {
    switch (f.Kind) {
    case dfDay: return 31;
    case dfMonth:
    case dfMonthName: return 12;
    case dfHour12: return 12;
    case dfHour: return 23;
    case dfMinute:
    case dfSecond: return 59;
    default: return 9999;
    }
}
}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner), value_(now()) {
    SetBounds(0, 0, 186, 21);
    SetColor(clWindow);
    TabStop = true;
    rebuildFields();
}

TDateTimePicker::~TDateTimePicker() = default;

void TDateTimePicker::rebuildFields() {
    // An empty format falls back to the default for the kind, so changing the kind also changes
    // the layout.
    const QString format = !format_.isEmpty() ? format_ : kind_ == dtkDate ? DefaultDateFormat() : DefaultTimeFormat();
    fields_ = ParseDateTimeFormat(format);
    // Typed digits belong to the old layout, so they are dropped rather than committed.
    pending_.clear();
    // fieldIndex_ lands on the first editable field, or on fields_.size() when there is none; the
    // editing methods check for that before indexing.
    fieldIndex_ = 0;
    while (fieldIndex_ < static_cast<int>(fields_.size()) && !fields_[fieldIndex_].Editable()) ++fieldIndex_;
    Invalidate();
}

void TDateTimePicker::SetKind(TDateTimeKind Value) {
    if (kind_ == Value) return;
    kind_ = Value;
    // Only the date kind drops the calendar, so it is closed without accepting before the layout
    // changes.
    CloseUp(false);
    rebuildFields();
}

void TDateTimePicker::SetDateMode(TDTDateMode Value) {
    dateMode_ = Value;
    Invalidate();
}

void TDateTimePicker::SetFormat(const QString& Value) {
    format_ = Value;
    rebuildFields();
}

// Goes through DTM_SETSYSTEMTIME, as SetDate, SetTime and SetChecked do, so the value becomes
// checked, typed digits are dropped and no OnChange fires.
void TDateTimePicker::SetDateTime(TDateTime Value) { MsgSetDateTime(Value); }
TDateTime TDateTimePicker::Date() const { return DateOf(value_); }
// Takes only the date part of Value and keeps the current time of day; SetTime does the reverse.
void TDateTimePicker::SetDate(TDateTime Value) { SetDateTime(ComposeDateTime(DateOf(Value), TimeOf(value_))); }
TDateTime TDateTimePicker::Time() const { return TimeOf(value_); }
void TDateTimePicker::SetTime(TDateTime Value) { SetDateTime(ComposeDateTime(DateOf(value_), TimeOf(Value))); }

bool TDateTimePicker::MsgSetDateTime(TDateTime Value) {
    return Perform(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<intptr_t>(&Value)) != 0;
}

void TDateTimePicker::SetShowCheckBox(bool Value) {
    showCheckBox_ = Value;
    Invalidate();
}

void TDateTimePicker::SetChecked(bool Value) {
    // Checking sends the current value again, which marks it valid. Unchecking sends GDT_NONE,
    // which the handler ignores unless the check box is shown.
    if (Value) MsgSetDateTime(value_);
    else Perform(DTM_SETSYSTEMTIME, GDT_NONE, 0);
}

void TDateTimePicker::SetCtl3D(bool Value) {
    if (ctl3D_ == Value) return;
    ctl3D_ = Value;
    ParentCtl3D = false;
    Perform(CM_CTL3DCHANGED);
    Invalidate();
}

QString TDateTimePicker::DisplayText() const {
    QString text;
    // Uses the committed value only; digits still being typed are left out, unlike in FieldRect
    // and PaintWindow.
    for (const TDateTimeField& f : fields_) text += FieldText(f, value_);
    return text;
}

TMonthCalendar* TDateTimePicker::Calendar() const { return calendar_.get(); }

void TDateTimePicker::SetDroppedDown(bool Value) {
    if (Value == droppedDown_) return;
    if (!Value) {
        CloseUp(false);
        return;
    }
    // Only a date picker in combo-box mode with input allowed drops; any other request is ignored.
    if (kind_ != dtkDate || dateMode_ != dmComboBox || !inputAllowed()) return;
    // Typed digits are committed first, so the calendar opens on the current value.
    commitPending();
    // The calendar is created on the first drop and kept for later drops.
    if (!calendar_) calendar_ = std::make_unique<Popup>(*this);
    calendar_->Font().Assign(Font());
    calendar_->SetDate(value_);
    calendar_->SetCalendarStyle(static_cast<uint32_t>(Perform(DTM_GETMCSTYLE)));
    const TRect size = calendar_->MinReqRect();
    calendar_->SetBounds(0, 0, size.Width(), size.Height());
    // droppedDown_ is set before DTN_DROPDOWN goes out, so handlers see DroppedDown true and
    // DTM_GETMONTHCAL returns the calendar.
    droppedDown_ = true;
    TNMHdr note{this, 0, DTN_DROPDOWN};
    notify(note);
    // The calendar's right edge lines up with the picker's, just below it in screen coordinates,
    // using its width as it is after the notification; its left edge is clamped at 0. For example,
    // a 200-wide calendar under a 186-wide picker at screen x 0 would start at -14 and moves to 0.
    const TPoint origin = ClientToScreen({Width() - calendar_->Width(), Height()});
    calendar_->SetBounds(std::max(0, origin.X), origin.Y, calendar_->Width(), calendar_->Height());
    ShowPopup(*calendar_, true);
    Invalidate();
}

void TDateTimePicker::CloseUp(bool Accept) {
    if (!droppedDown_) return;
    // The flag is cleared before anything else, so any further CloseUp reached while hiding or
    // notifying returns at once.
    droppedDown_ = false;
    ShowPopup(*calendar_, false);
    // Only the calendar's date is taken and the time of day is kept; an unchanged date sends no
    // change notice.
    if (Accept && DateOf(calendar_->Date()) != Date()) UserChange(ComposeDateTime(DateOf(calendar_->Date()), Time()), true);
    TNMHdr note{this, 0, DTN_CLOSEUP};
    notify(note);
    Invalidate();
}

void TDateTimePicker::Change() { OnChange(this); }

void TDateTimePicker::notify(TNMHdr& Note) {
    const auto lParam = reinterpret_cast<intptr_t>(&Note);
    // The parent gets WM_NOTIFY before the picker's own CN_NOTIFY handling updates value_, so at
    // that point the picker still holds the old value.
    if (Parent()) Parent()->Perform(WM_NOTIFY, Note.idFrom, lParam);
    Perform(CN_NOTIFY, 0, lParam);
}

void TDateTimePicker::UserChange(TDateTime Value, bool Checked) {
    // A bound of 0 means no bound; otherwise the value is clamped, so a step past maxDate_ lands
    // on maxDate_.
    if (minDate_ != 0 && Value < minDate_) Value = minDate_;
    if (maxDate_ != 0 && Value > maxDate_) Value = maxDate_;
    TNMDateTimeChange note;
    note.hdr = {this, 0, DTN_DATETIMECHANGE};
    // An unchecked change still carries the value, but CN_NOTIFY leaves value_ as it was.
    note.dwFlags = Checked ? GDT_VALID : GDT_NONE;
    note.st = Value;
    notify(note.hdr);
}

void TDateTimePicker::WndProc(TMessage& m) {
    switch (m.Msg) {
    case DTM_SETSYSTEMTIME:
        if (m.WParam == GDT_NONE) {
            // Without a check box there is no unchecked state, so GDT_NONE is refused and the
            // message returns without setting Result.
            if (!showCheckBox_) return;
            checked_ = false;
        } else if (m.LParam) {
            value_ = *reinterpret_cast<const TDateTime*>(m.LParam);
            checked_ = true;
        }
        pending_.clear();
        m.Result = 1;
        Invalidate();
        return;
    case DTM_GETMONTHCAL:
        m.Result = droppedDown_ ? reinterpret_cast<intptr_t>(calendar_.get()) : 0;
        return;
    case DTM_GETMCSTYLE:
        // No calendar style is kept, so a drop always passes style 0 to the calendar.
        m.Result = 0;
        return;
    case DTM_GETSYSTEMTIME:
        // The value is copied even when unchecked; the result tells whether it counts.
        if (m.LParam) *reinterpret_cast<TDateTime*>(m.LParam) = value_;
        m.Result = checked_ ? GDT_VALID : GDT_NONE;
        return;
    case CN_NOTIFY: {
        const auto* hdr = reinterpret_cast<const TNMHdr*>(m.LParam);
        if (!hdr) return;
        if (hdr->code == DTN_DATETIMECHANGE) {
            const auto* change = reinterpret_cast<const TNMDateTimeChange*>(m.LParam);
            // The check state follows the flags, and the value changes only when checked; then
            // OnChange fires. The notification then stops here and does not reach the base
            // handler.
            checked_ = change->dwFlags != GDT_NONE;
            if (checked_) value_ = change->st;
            Invalidate();
            Change();
        } else if (hdr->code == DTN_DROPDOWN) {
            OnDropDown(this);
        } else if (hdr->code == DTN_CLOSEUP) {
            OnCloseUp(this);
        }
        return;
    }
    case CM_EXIT:
        // Losing focus commits typed digits and cancels an open calendar; the message then goes on
        // to the base handler.
        commitPending();
        CloseUp(false);
        Invalidate();
        break;
    case CM_ENTER:
        Invalidate();
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TDateTimePicker::SetFieldIndex(int Index) {
    // Out-of-range and non-editable indexes are ignored; otherwise digits typed in the old field
    // are committed before moving.
    if (Index < 0 || Index >= static_cast<int>(fields_.size()) || !fields_[Index].Editable()) return;
    commitPending();
    fieldIndex_ = Index;
    Invalidate();
}

void TDateTimePicker::moveField(int step) {
    // Walks in the step's direction to the nearest editable field; at either end the field stays
    // the same, but typed digits are still committed.
    for (int i = fieldIndex_ + step; i >= 0 && i < static_cast<int>(fields_.size()); i += step)
        if (fields_[i].Editable()) {
            SetFieldIndex(i);
            return;
        }
    commitPending();
}

void TDateTimePicker::commitPending() {
    if (pending_.isEmpty() || fieldIndex_ >= static_cast<int>(fields_.size())) return;
    const int number = pending_.toInt();
    // pending_ is cleared before the number is applied, so a rejected number is dropped and the
    // field shows its value again.
    pending_.clear();
    TDateTime next = value_;
    // SetFieldValue works on a copy; only an accepted, different result goes out as a user change.
    if (SetFieldValue(fields_[fieldIndex_], next, number) && next != value_) UserChange(next, true);
    Invalidate();
}

void TDateTimePicker::typeDigit(int digit) {
    if (fieldIndex_ >= static_cast<int>(fields_.size())) return;
    const TDateTimeField& field = fields_[fieldIndex_];
    const int digits = FieldDigits(field);
    // FieldDigits 0 means the field takes no digits.
    if (digits == 0) return;
    pending_ += QChar(u'0' + digit);
    const int number = pending_.toInt();
    // A field is complete at its digit count, or early in a two-digit field when one more digit
    // would pass the maximum. In a month field '2' commits at once, since 20 > 12, while '1'
    // waits, since 10 ≤ 12.
    const bool complete = pending_.size() >= digits || (digits == 2 && number * 10 > maxNumber(field));
    if (complete) commitPending();
    else Invalidate();
}

void TDateTimePicker::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The base handler runs first; if it leaves Key at 0, none of the keys below match and nothing
    // happens.
    TWinControl::KeyDown(Key, Shift);
    // While the calendar is open, Esc cancels, F4 and Alt+Up accept, and the navigation keys and
    // Enter go to the calendar; any other key is left untouched.
    if (droppedDown_) {
        switch (Key) {
        case VK_ESCAPE: CloseUp(false); Key = 0; return;
        case VK_F4: CloseUp(true); Key = 0; return;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_RETURN: {
            if (Key == VK_UP && (Shift & ssAlt)) {
                CloseUp(true);
            } else {
                // The calendar gets a copy of the key; Key is consumed either way.
                uint16_t key = Key;
                calendar_->KeyDown(key, Shift);
            }
            Key = 0;
            return;
        }
        default: return;
        }
    }
    // Space toggles the check through UserChange, whether or not input is allowed.
    if (Key == VK_SPACE && showCheckBox_) {
        UserChange(value_, !checked_);
        Key = 0;
        return;
    }
    if (!inputAllowed()) return;
    switch (Key) {
    case VK_F4: SetDroppedDown(true); break;
    case VK_LEFT: moveField(-1); break;
    case VK_RIGHT: moveField(1); break;
    case VK_UP:
    case VK_DOWN:
        // Alt+Down drops the calendar, while Alt+Up steps the field like a plain Up.
        if ((Shift & ssAlt) && Key == VK_DOWN) {
            SetDroppedDown(true);
            break;
        }
        // Typed digits are committed so the step starts from them; Up adds 1 and Down subtracts 1.
        commitPending();
        if (fieldIndex_ < static_cast<int>(fields_.size()))
            if (const TDateTime next = StepField(fields_[fieldIndex_], value_, Key == VK_UP ? 1 : -1); next != value_)
                UserChange(next, true);
        break;
    default: return;
    }
    Key = 0;
}

void TDateTimePicker::KeyPress(QChar& Key) {
    TWinControl::KeyPress(Key);
    // Digits count only while the calendar is closed.
    if (Key.isDigit() && inputAllowed() && !droppedDown_) typeDigit(Key.digitValue());
}

// Matches the 2-pixel sunken edge or the 1-pixel frame that PaintWindow draws.
int TDateTimePicker::borderWidth() const { return ctl3D_ ? 2 : 1; }

TRect TDateTimePicker::ButtonRect() const {
    const int b = borderWidth();
    return {Width() - b - GetSystemMetrics(SM_CXVSCROLL), b, Width() - b, Height() - b};
}

TRect TDateTimePicker::CheckBoxRect() const {
    if (!showCheckBox_) return {};
    const int b = borderWidth();
    // A 13-pixel box, centred vertically: in a 21-pixel-high control its top is 4. The rect is
    // empty when there is no check box.
    const int top = (Height() - 13) / 2;
    return {b + 2, top, b + 15, top + 13};
}

TRect TDateTimePicker::FieldRect(int Index) const {
    const QFontMetrics metrics(ToQFont(Font()));
    // Fields start 2 pixels inside the border, plus 17 more when the check box shows.
    int x = borderWidth() + 2 + (showCheckBox_ ? 17 : 0);
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        // Widths follow the text on screen, which is the typed digits for the current field, so
        // fields to its right shift while typing. An Index past the last field gives an empty
        // rect.
        const QString text = i == fieldIndex_ && !pending_.isEmpty() ? pending_ : FieldText(fields_[i], value_);
        const int w = metrics.horizontalAdvance(text);
        if (i == Index) return {x, borderWidth(), x + w, Height() - borderWidth()};
        x += w;
    }
    return {};
}

void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWinControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (CanFocus() && !Focused()) SetFocus();
    const TPoint p{X, Y};
    // The check box toggles even when input isn't allowed.
    if (CheckBoxRect().Contains(p)) {
        UserChange(value_, !checked_);
        return;
    }
    if (!inputAllowed()) return;
    const TRect button = ButtonRect();
    if (button.Contains(p)) {
        // In combo-box mode the button toggles the calendar; otherwise it acts as a spin button,
        // whose upper half steps up and lower half steps down. With a top of 2 and a height of 17,
        // a press above y 10 adds 1.
        if (kind_ == dtkDate && dateMode_ == dmComboBox) {
            SetDroppedDown(!droppedDown_);
        } else if (fieldIndex_ < static_cast<int>(fields_.size())) {
            commitPending();
            const int delta = Y < button.Top + button.Height() / 2 ? 1 : -1;
            if (const TDateTime next = StepField(fields_[fieldIndex_], value_, delta); next != value_) UserChange(next, true);
        }
        return;
    }
    // A press on a field's text makes it the current field; presses beside the fields change
    // nothing.
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
        if (fields_[i].Editable() && FieldRect(i).Contains(p)) SetFieldIndex(i);
}

void TDateTimePicker::PaintWindow(TCanvas& Canvas) {
    TRect r = ClientRect();
    Canvas.Brush.Color = Enabled() ? Color() : clBtnFace;
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect(r);
    if (ctl3D_) {
        DrawEdge(Canvas, r, EDGE_SUNKEN, BF_RECT);
    } else {
        Canvas.Brush.Color = clWindowFrame;
        Canvas.FrameRect(r);
    }
    if (showCheckBox_) {
        const TRect box = CheckBoxRect();
        Canvas.Brush.Color = clWindow;
        Canvas.FillRect(box);
        Canvas.Brush.Color = clBtnShadow;
        Canvas.FrameRect(box);
        if (checked_) {
            Canvas.Pen.Color = clWindowText;
            // Three stacked two-segment lines draw a check mark 3 pixels thick.
            for (int i = 0; i < 3; ++i) {
                Canvas.MoveTo(box.Left + 3, box.Top + 5 + i);
                Canvas.LineTo(box.Left + 5, box.Top + 7 + i);
                Canvas.LineTo(box.Left + 10, box.Top + 2 + i);
            }
        }
    }
    const TRect button = ButtonRect();
    // The buttons look inactive when the control is disabled or input isn't allowed.
    const unsigned inactive = Enabled() && inputAllowed() ? 0u : unsigned(DFCS_INACTIVE);
    if (kind_ == dtkDate && dateMode_ == dmComboBox) {
        DrawFrameControl(Canvas, button, DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | inactive | (droppedDown_ ? unsigned(DFCS_PUSHED) : 0u));
    } else {
        const int middle = button.Top + button.Height() / 2;
        DrawFrameControl(Canvas, TRect{button.Left, button.Top, button.Right, middle}, DFC_SCROLL, DFCS_SCROLLUP | inactive);
        DrawFrameControl(Canvas, TRect{button.Left, middle, button.Right, button.Bottom}, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
    }
    Canvas.Font.Assign(Font());
    const TColor textColor = Enabled() && inputAllowed() ? Font().Color() : clGrayText;
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        TRect f = FieldRect(i);
        const QString text = i == fieldIndex_ && !pending_.isEmpty() ? pending_ : FieldText(fields_[i], value_);
        // The current field is highlighted only when the control has focus, input is allowed and
        // the calendar is closed.
        const bool selected = i == fieldIndex_ && Focused() && inputAllowed() && !droppedDown_;
        if (selected) {
            Canvas.Brush.Color = clHighlight;
            Canvas.FillRect(f);
        }
        Canvas.Brush.Style = bsClear;
        Canvas.Font.SetColor(selected ? clHighlightText : textColor);
        Canvas.DrawText(text, f, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    Canvas.Brush.Style = bsSolid;
}
