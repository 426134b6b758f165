/*
 * Implements a mask edit that holds an integer, float, date or time value and steps it with an
 * attached spin button, the arrow keys and Page Up/Down. Each type is read by parsing Text,
 * falling back to its minimum on bad text, and written by clamping and formatting back into Text.
 * Every step therefore starts from the current text. Date and time steps pick the field under the
 * caret. IsValidChar filters typed characters per type, and leaving the control rewrites any value
 * that lies outside its limits.
 */
#include "grid/editors/asg_spin_edit.h"

#include "grid/editors/edit_button_layout.h"
#include "platform/controls/message_beep.h"
#include "platform/controls/window_backend.h"
#include "platform/system/date_time_text.h"

#include <QDateTime>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

template <typename T>
T clampTo(T value, T low, T high) {
    // Equal limits mean no limits: with both at 0 any value passes; otherwise 150 against 0..100
    // gives 100.
    if (low == high) return value;
    return value < low ? low : value > high ? high : value;
}

// Value + Step kept within the integers: a typed value at the end of their range steps no further.
int stepped(int Value, long long Step) {
    // The sum is taken in long long so it cannot overflow: INT_MAX plus an Increment of 1 clamps
    // to INT_MAX.
    return static_cast<int>(std::clamp<long long>(Value + Step, INT_MIN, INT_MAX));
}

TDateTime now() {
    const QDateTime current = QDateTime::currentDateTime();
    // A part whose encoding fails stays 0, and milliseconds are always 0.
    TDateTime day = 0, time = 0;
    TryEncodeDate(current.date().year(), current.date().month(), current.date().day(), day);
    TryEncodeTime(current.time().hour(), current.time().minute(), current.time().second(), 0, time);
    return day + time;
}

// 1-based position of ch in text at or after from (1-based), 0 when there is none.
int position(const QString& text, QChar ch, int from = 1) { return static_cast<int>(text.indexOf(ch, from - 1)) + 1; }

}  // namespace

TAsgSpinEdit::TAsgSpinEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    // The text starts as 0, which DateValue reads as the current date and time.
    SetText("0");
    button_ = new TAsgSpinButton(this);
    // The button is 15 x 17 until Resize moves it to the trailing edge. The edit is its focus
    // control, so spin presses return focus to the text.
    button_->SetBounds(0, 0, 15, 17);
    button_->SetParent(this);
    button_->SetFocusControl(this);
    button_->OnUpClick = [this](TObject* sender) { UpClick(sender); };
    button_->OnDownClick = [this](TObject* sender) { DownClick(sender); };
    Resize();
}

TAsgSpinEdit::~TAsgSpinEdit() = default;

// ---- values

int TAsgSpinEdit::Value() const {
    // Surrounding spaces are ignored; empty text reads as 0, and unparsable text reads as MinValue
    // without clamping.
    const QString text = Trim(Text());
    if (text.isEmpty()) return 0;
    int value = 0;
    return TryStrToInt(text, value) ? value : MinValue;
}

void TAsgSpinEdit::SetValue(int Value) {
    SetText(QString::number(clampTo(Value, MinValue, MaxValue)));
    // With typing disabled, the whole text stays selected after each change.
    if (!EditorEnabled) SelectAll();
}

double TAsgSpinEdit::FloatValue() const {
    double value = 0;
    // The text is parsed untrimmed, and a failure yields MinFloatValue.
    return TryStrToFloat(Text(), value) ? value : MinFloatValue;
}

void TAsgSpinEdit::SetFloatValue(double Value) {
    const double v = clampTo(Value, MinFloatValue, MaxFloatValue);
    // A nonzero precision_ gives that many decimals, and zero gives up to 15 significant digits;
    // the point then becomes the locale separator. Example: precision 2 and 1.5 give 1.50, shown
    // as 1,50 with a comma separator.
    QString text = precision_ != 0 ? QString::number(v, 'f', precision_) : QString::number(v, 'g', 15);
    text.replace(u'.', FormatSettings.DecimalSeparator);
    SetText(text);
}

TDateTime TAsgSpinEdit::DateValue() const {
    const QString text = Text();
    // The 0 that the constructor puts in and empty text both read as the current date and time.
    if (text == "0" || text.isEmpty()) return now();
    TDateTime value = 0;
    return TryStrToDate(text, value) ? value : MinDateValue;
}

void TAsgSpinEdit::SetDateValue(TDateTime Value) {
    dateValue_ = clampTo(Value, MinDateValue, MaxDateValue);
    // The caret is restored after the text changes, so the next step hits the same date field.
    const int caret = SelStart();
    SetText(DateToStr(dateValue_));
    SetSelStart(caret);
}

TDateTime TAsgSpinEdit::TimeValue() const {
    TDateTime value = 0;
    return TryStrToTime(Text(), value) ? value : 0;
}

void TAsgSpinEdit::SetTimeValue(TDateTime Value) {
    // Times are clamped with the date limits too.
    timeValue_ = clampTo(Value, MinDateValue, MaxDateValue);
    const int caret = SelStart();
    SetText(ShowSeconds ? TimeToStr(timeValue_) : FormatDateTime("h:nn", timeValue_));
    SetSelStart(caret);
}

void TAsgSpinEdit::rewriteValue() {
    switch (spinType_) {
    // Reading and writing back the same type normalises the text and clamps it into the limits.
    case sptNormal: SetValue(Value()); break;
    case sptFloat: SetFloatValue(FloatValue()); break;
    case sptDate: SetDateValue(DateValue()); break;
    case sptTime: SetTimeValue(TimeValue()); break;
    }
}

void TAsgSpinEdit::SetSpinType(TAsgSpinType Value) {
    spinType_ = Value;
    rewriteValue();
}

void TAsgSpinEdit::SetPrecision(int Value) {
    precision_ = Value;
    if (spinType_ == sptFloat) SetFloatValue(FloatValue());
}

void TAsgSpinEdit::SetDirection(TSpinDirection Value) {
    if (direction_ == Value) return;
    direction_ = Value;
    button_->SetDirection(Value);
    // Growing and then shrinking by one pixel forces a Resize, so the button is placed again for
    // its new width.
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
}

void TAsgSpinEdit::SetEditAlign(TEditAlign Value) {
    editAlign_ = Value;
    SetAlignment(Value == eaRight ? taRightJustify : Value == eaCenter ? taCenter : taLeftJustify);
}

void TAsgSpinEdit::SetSpinFlat(bool Value) {
    button_->UpButton()->SetFlat(Value);
    button_->DownButton()->SetFlat(Value);
    spinFlat_ = Value;
}

void TAsgSpinEdit::SetSpinTransparent(bool Value) {
    button_->UpButton()->SetTransparent(Value);
    button_->DownButton()->SetTransparent(Value);
    spinTransparent_ = Value;
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
}

void TAsgSpinEdit::SetIsWinXP(bool Value) {
    isWinXP_ = Value;
    button_->SetIsWinXP(Value);
}

void TAsgSpinEdit::Loaded() {
    // After loading, date and time types first get their text from the stored dateValue_ or
    // timeValue_; SetSpinType then parses it back and clamps it.
    if (spinType_ == sptDate) SetText(DateToStr(dateValue_));
    if (spinType_ == sptTime) SetText(ShowSeconds ? TimeToStr(timeValue_) : FormatDateTime("h:nn", timeValue_));
    SetSpinType(spinType_);
}

bool TAsgSpinEdit::outsideLimits() const {
    switch (spinType_) {
    // Equal limits never count as outside, matching clampTo.
    case sptNormal: return MinValue != MaxValue && (Value() < MinValue || Value() > MaxValue);
    case sptFloat: return MinFloatValue != MaxFloatValue && (FloatValue() < MinFloatValue || FloatValue() > MaxFloatValue);
    case sptDate: return MinDateValue != MaxDateValue && (DateValue() < MinDateValue || DateValue() > MaxDateValue);
    case sptTime: return MinDateValue != MaxDateValue && (TimeValue() < MinDateValue || TimeValue() > MaxDateValue);
    }
    return false;
}

// ---- stepping

void TAsgSpinEdit::UpClick(TObject*) { IncreaseValue(false); }
void TAsgSpinEdit::DownClick(TObject*) { DecreaseValue(false); }

void TAsgSpinEdit::IncreaseValue(bool Page) {
    // A read-only edit beeps and keeps its value.
    if (ReadOnly()) {
        MessageBeep(0);
        return;
    }
    switch (spinType_) {
    // Integers step by Increment whether or not Page is set; only floats have a page step.
    case sptNormal: SetValue(stepped(Value(), Increment)); break;
    case sptFloat: SetFloatValue(FloatValue() + (Page ? IncrementFloatPage : IncrementFloat)); break;
    case sptDate: stepDate(1); break;
    case sptTime: stepTime(1); break;
    }
}

void TAsgSpinEdit::DecreaseValue(bool Page) {
    if (ReadOnly()) {
        MessageBeep(0);
        return;
    }
    switch (spinType_) {
    case sptNormal: SetValue(stepped(Value(), -static_cast<long long>(Increment))); break;
    case sptFloat: SetFloatValue(FloatValue() - (Page ? IncrementFloatPage : IncrementFloat)); break;
    case sptDate: stepDate(-1); break;
    case sptTime: stepTime(-1); break;
    }
}

void TAsgSpinEdit::stepDate(int Delta) {
    const QString format = FormatSettings.ShortDateFormat.toUpper();
    // usDates_ is true when M comes before D in the short date format, so the month is the first
    // field.
    usDates_ = format.indexOf(u'M') < format.indexOf(u'D');
    const QString text = Text();
    const int p1 = position(text, FormatSettings.DateSeparator);
    const int p2 = p1 ? position(text, FormatSettings.DateSeparator, p1 + 1) : 0;
    const int s = SelStart();
    const TDateTime date = DateValue();
    // The field is chosen by comparing the 0-based SelStart with the 1-based separator positions.
    // Example: with separators at 3 and 6, a caret at 0 to 2 selects the first field, 3 to 5 the
    // second, and 6 onward the year. Text without a separator always steps the year.
    enum { Day, Month, Year } field = Year;
    if (s < p1) field = usDates_ ? Month : Day;
    else if (s < p2) field = usDates_ ? Day : Month;
    switch (field) {
    // TDateTime counts in days, so Delta adds or removes a day directly.
    case Day: SetDateValue(date + Delta); break;
    case Month: SetDateValue(IncMonth(date, Delta)); break;
    case Year: {
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        // A day the other year lacks (29 February) raises the date encoding error.
        SetDateValue(EncodeDate(y + Delta, m, d));
        break;
    }
    }
}

void TAsgSpinEdit::stepTime(int Delta) {
    const QString text = Text();
    const int t1 = position(text, FormatSettings.TimeSeparator);
    const int s = SelStart();
    // The increments count as 16-bit numbers of their unit; one beyond its unit (25 hours,
    // 60 minutes) raises the time encoding error and the value stays.
    TDateTime step = 0;
    // A caret before the first time separator steps hours. With seconds shown, a caret at or after
    // the second separator steps seconds; anything else steps minutes.
    if (s < t1) step = EncodeTime(uint16_t(IncrementHours), 0, 0, 0);
    else if (ShowSeconds && t1 && s >= position(text, FormatSettings.TimeSeparator, t1 + 1) &&
             position(text, FormatSettings.TimeSeparator, t1 + 1) > 0)
        step = EncodeTime(0, 0, uint16_t(IncrementSeconds), 0);
    else step = EncodeTime(0, uint16_t(IncrementMinutes), 0, 0);
    if (Delta > 0) {
        SetTimeValue(TimeValue() + step);
    } else {
        // Going down adds one day before subtracting and removes it again when the result is above
        // 1, so times stay below 1 across midnight. Example: 6:00 is 0.25, and minus one hour
        // gives 0.25 + 1 - 0.0417 = 1.208, then 0.208, which is 5:00. Likewise, 0:30 minus an hour
        // gives 0.979, which is 23:30.
        TDateTime v = TimeValue() + 1 - step;
        if (v > 1) v -= 1;
        SetTimeValue(v);
    }
}

// ---- typed characters

bool TAsgSpinEdit::IsValidChar(QChar& Key) {
    const QChar ds = FormatSettings.DecimalSeparator, ts = FormatSettings.ThousandSeparator;
    const QChar dud = FormatSettings.TimeSeparator, dts = FormatSettings.DateSeparator;
    // Backspace depends only on EditorEnabled.
    if (Key == QChar('\b')) return EditorEnabled;
    // The start allows separators, digits, minus and control characters other than Enter; every
    // later rule only takes permission away.
    bool ok = Key == ds || Key == ts || Key == dud || Key == dts || Key.isNumber() || Key == u'-' ||
              (Key.unicode() < 32 && Key != QChar('\r'));
    // A time or date separator outside its own type is kept only when it equals the decimal or
    // thousands separator, minus or plus, and then only for integer and float types.
    const auto separatorRule = [&](QChar separator) {
        const bool shared = separator == ds || separator == ts || separator == u'-' || separator == u'+';
        ok = shared ? ok && (spinType_ == sptNormal || spinType_ == sptFloat) : false;
    };
    if (Key == dud && spinType_ != sptTime) separatorRule(dud);
    if (Key == dts && spinType_ != sptDate) separatorRule(dts);
    const QString text = Text();
    // A minus goes only at the start, and only when the text has none or the selection covers the
    // existing one.
    if (Key == u'-' && !(SelStart() == 0 && (!text.contains(u'-') || SelText().contains(u'-')))) ok = false;
    if (spinType_ == sptNormal && !(Key.isNumber() || Key == u'-')) ok = false;
    // Esc and Enter skip the float rules.
    if (spinType_ == sptFloat && Key != QChar(27) && Key != QChar('\r')) {
        if (Key == ts) ok = false;
        if (Key == ds && text.contains(ds) && !SelText().contains(ds)) ok = false;
        const int p = position(text, ds);
        // Once the decimals are full, typing after the separator without a selection is refused.
        // Example: with precision 2, text 1.50 has its separator at position 2 and length 4
        // reaches 2 + 2, so no more digits go after the point, while digits before it are still
        // accepted.
        if (precision_ > 0 && p > 0 && SelStart() >= p && SelLength() == 0 && ok && text.size() >= p + precision_)
            ok = false;
    }
    // A time takes at most two separators.
    if (spinType_ == sptTime && Key == dud && text.count(dud) >= 2) ok = false;
    if (!EditorEnabled && Key.unicode() >= 32) ok = false;
    return ok;
}

// ---- messages

void TAsgSpinEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_KEYDOWN:
        switch (m.WParam) {
        // Page keys step by the page increment and arrows by the normal one; these keys end here,
        // and all other keys go to the base.
        case VK_PRIOR: IncreaseValue(true); break;
        case VK_NEXT: DecreaseValue(true); break;
        case VK_UP: IncreaseValue(false); break;
        case VK_DOWN: DecreaseValue(false); break;
        default: TCustomMaskEdit::WndProc(m); return;
        }
        m.Result = 1;  // taken here, nothing else sees it
        return;
    case WM_CHAR:
        // With ExcelStyleDecimalSeparator on, a '.' whose LParam carries the tested flag bit is
        // replaced by the locale decimal separator before the base sees it.
        if (m.WParam == u'.' && ExcelStyleDecimalSeparator && (m.LParam & 0x400000))
            m.WParam = FormatSettings.DecimalSeparator.unicode();
        break;
    case WM_PASTE:
    case WM_CUT:
        if (!EditorEnabled || ReadOnly()) return;
        break;
    case CM_ENTER:
        // When typing is disabled, entering with the mouse selects everything too.
        if (AutoSelect && (!MouseCapture() || !EditorEnabled)) SelectAll();
        break;
    case CM_EXIT:
        TCustomMaskEdit::WndProc(m);
        // Out-of-range text is corrected only on leaving, after the base has handled the exit.
        if (outsideLimits()) rewriteValue();
        return;
    default:
        break;
    }
    TCustomMaskEdit::WndProc(m);
}

void TAsgSpinEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
    const bool moveOn = Key == VK_RETURN && ReturnIsTab;
    if (moveOn) Key = 0;  // the form sees the Tab only
    // Delete is cleared while typing is disabled.
    if (Key == VK_DELETE && !EditorEnabled) Key = 0;
    TCustomMaskEdit::KeyDown(Key, Shift);
    // At once, not posted: keys typed in one burst after the Enter are queued already and
    // belong to the next control.
    if (moveOn) Perform(WM_KEYDOWN, VK_TAB, 0);
}

void TAsgSpinEdit::KeyPress(QChar& Key) {
    if (!IsValidChar(Key)) {
        // A refused key becomes null and beeps, and the base never sees it.
        Key = QChar();
        MessageBeep(0);
    }
    if (!Key.isNull()) TCustomMaskEdit::KeyPress(Key);
}

// ---- layout

int TAsgSpinEdit::MinHeight() {
    // Adds 2 pixels, plus four times the system border height when the border is single.
    return EditMinHeight(*this, 2 + (BorderStyle() == bsSingle ? 4 * GetSystemMetrics(SM_CYBORDER) : 0));
}

void TAsgSpinEdit::Resize() {
    TCustomMaskEdit::Resize();
    if (!button_) return;
    // A height below MinHeight is raised first, and the button is placed only once the height is
    // sufficient.
    const int min = MinHeight();
    if (Height() < min) {
        SetHeight(min);
        return;
    }
    PlaceTrailingButton(*this, *button_);
    SetEditRect();
}

void TAsgSpinEdit::SetEditRect() {
    // Without a border the text is inset 3 pixels on the left, top and right; otherwise it starts
    // at 0. Example: an inner width of 116 and the 15-wide button give a right edge of 116 - 15 -
    // 2 = 99.
    const int a = BorderStyle() == bsNone ? 3 : 0;
    TRect r;
    Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
    r = {a, a, InnerWidth() - button_->Width() - 2 - a, InnerHeight() + 1};
    Perform(EM_SETRECTNP, 0, reinterpret_cast<intptr_t>(&r));
}
