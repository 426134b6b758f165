/*
 * Edits a time of day: the edit shows hours, minutes and optionally seconds with the regional
 * separator under an edit mask, and the pop-up holds a watch with an optional time-picker row
 * below it. time_ is the one value. SetTime writes it to the edit and, while the pop-up is open,
 * to the watch and the row. Change reads typed or code-set text back into it, and Up and Down step
 * the part under the caret. internalCall_ marks the drop-down's own text writes so Change does not
 * parse them. On opening, the watch gets the time; on hiding, its time becomes the value, or the
 * time at opening when cancelled.
 */
#include "grid/editors/dropdown/time_picker_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "platform/controls/date_time_picker.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/panel.h"
#include "platform/system/date_time_text.h"

#include <algorithm>

namespace {

QChar separator() { return FormatSettings.TimeSeparator; }

QString twoDigits(int N) {
    const QString digits = QString::number(N);
    return digits.size() == 1 ? "0" + digits : digits.isEmpty() ? QStringLiteral("00") : digits;
}

// The value of the one or two digits a part starts with; false when it starts otherwise. An
// empty part counts as 0.
bool leadingDigits(const QString& Part, int& Value) {
    const QString part = Trim(Part);
    Value = 0;
    if (part.isEmpty()) return true;
    int n = 0;
    while (n < 2 && n < part.size() && part.at(n).isDigit() && part.at(n).unicode() < 128) ++n;
    if (n == 0) return false;
    Value = part.left(n).toInt();
    return true;
}

enum { partHour, partMinute, partSecond };

// Hours with an optional first digit, minutes and seconds with two; the regional separator
// stands as a literal and is saved with the text; an empty place shows a blank.
QString timeMask(bool ShowSeconds) {
    const QString literal = QStringLiteral("\\") + separator();
    return QStringLiteral("!90") + literal + QStringLiteral("00") + (ShowSeconds ? literal + QStringLiteral("00") : QString()) +
           QStringLiteral(";1; ");
}

}  // namespace

// The mask is set with internalCall_ raised, so the text it leaves is not parsed; the edit then
// starts at "00:00:00".
TExTimePickerDropDown::TExTimePickerDropDown(TComponent* AOwner) : TExCustomDropDown(AOwner) {
    // The base made its pop-up before this class existed: the watch joins it now.
    CreateDropDownForm();
    // The base set its style before the watch's appearance existed.
    SetComponentStyle(GetComponentStyle());
    SetEditorEnabled(false);
    DropDownEnabled = true;
    internalCall_ = true;
    SetEditMask(timeMask(true));
    internalCall_ = false;
    writeText(FormatTime(0));
    DropDownHeader().SetVisible(false);
    DropDownFooter().SetVisible(false);
}

// ---- the value

QString TExTimePickerDropDown::FormatTime(TDateTime Value) const {
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Value, h, m, s, ms);
    QString text = twoDigits(h) + separator() + twoDigits(m);
    if (showSeconds_) text += separator() + twoDigits(s);
    return text;
}

// Saves and restores the flag instead of clearing it, so a write inside SetShowSeconds or the
// constructor leaves their raised flag raised.
void TExTimePickerDropDown::writeText(const QString& Text) {
    const bool internal = internalCall_;
    internalCall_ = true;
    SetTextDirect(Text);
    internalCall_ = internal;
}

// An equal value returns before touching the text. The watch and the row are only updated while
// open. No OnTimeChange fires here.
void TExTimePickerDropDown::SetTime(TDateTime Value) {
    if (Value == time_) return;
    time_ = Value;
    writeText(FormatTime(Value));
    if (!DroppedDown()) return;
    if (watch_) watch_->SetTime(Value);
    if (ShowTimePicker && picker_) picker_->SetTime(Value);
}

// Ignores an unchanged or out-of-range value (hour 0..23, minute and second 0..59), so
// OnTimeChange fires only on a real change. The date part of time_ is kept and milliseconds become
// 0.
void TExTimePickerDropDown::setPart(int Part, int Value) {
    int parts[3] = {0, 0, 0}, ms = 0;
    DecodeTime(time_, parts[0], parts[1], parts[2], ms);
    if (Value == parts[Part] || Value < 0 || Value > (Part == partHour ? 23 : 59)) return;
    parts[Part] = Value;
    SetTime(ComposeDateTime(DateOf(time_), EncodeTime(parts[0], parts[1], parts[2], 0)));
    OnTimeChange(this);
}

void TExTimePickerDropDown::SetHourValue(int Value) { setPart(partHour, Value); }
void TExTimePickerDropDown::SetMinuteValue(int Value) { setPart(partMinute, Value); }
void TExTimePickerDropDown::SetSecondValue(int Value) { setPart(partSecond, Value); }

void TExTimePickerDropDown::SetShowSeconds(bool Value) {
    if (Value == showSeconds_) return;
    showSeconds_ = Value;
    // The old mask and text are cleared while the flag is raised, so Change never parses a text of
    // the old length.
    internalCall_ = true;
    SetEditMask(QString());
    SetTextDirect(QString());
    SetEditMask(timeMask(Value));
    internalCall_ = false;
    // Read back as typed text: without seconds the time loses them.
    writeText(FormatTime(time_));
    // Change now parses "12:34" from 12:34:56, so the time becomes 12:34:00.
    Change();
}

void TExTimePickerDropDown::Change() {
    TExCustomDropDown::Change();
    // Writes through writeText, including the ones SetTime makes below, stop here after the base's
    // handling.
    if (internalCall_) return;
    // Blanks before a one-digit hour are the mask's leading places, part of a full time.
    QString text = Text();
    while (!text.isEmpty() && text.back() <= QChar(' ')) text.chop(1);
    // Only a complete time is read: 8 characters with two separators, or 5 with one; "08:3" is
    // skipped.
    if (text.size() != (showSeconds_ ? 8 : 5)) return;
    if (text.count(separator()) != (showSeconds_ ? 2 : 1)) return;
    QString digits = text;
    // A blank place reads as zero, so " 8:00:00" gives 8, 0, 0; without seconds values[2] stays 0.
    digits.replace(u' ', u'0');
    const QStringList parts = digits.split(separator());
    int values[3] = {0, 0, 0};
    for (int i = 0; i < parts.size() && i < 3; ++i)
        if (!leadingDigits(parts[i], values[i])) return;
    // An hour or minute out of range raises the time encoding's error.
    SetTime(EncodeTime(values[0], values[1], values[2], 0));
    // A whole hour typed with a blank, as " 8:00:00", is rewritten as "08:00:00"; " 8:30:00" stays
    // as typed.
    if (FormatTime(time_) != Text() && values[1] == 0 && values[2] == 0) writeText(FormatTime(time_));
}

// ---- keys in the edit

void TExTimePickerDropDown::KeyDown(uint16_t& Key, TShiftState Shift) {
    TExCustomDropDown::KeyDown(Key, Shift);
    // Alt held is checked through the key state as well as through Shift.
    if ((Shift & (ssAlt | ssCtrl)) || GetKeyState(VK_MENU) < 0) return;
    if (Key != VK_UP && Key != VK_DOWN) return;
    // Up lowers the part and Down raises it.
    const int step = Key == VK_UP ? -1 : 1;
    const QString text = Text();
    const int caret = SelStart();
    // For "12:34:56" p1 is 3: a caret at 0..2 steps the hour, 3..5 the minute, and 6 or more the
    // second, where p2 is 3 within "34:56".
    const int p1 = static_cast<int>(text.indexOf(separator())) + 1;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(time_, h, m, s, ms);
    if (caret < p1) {
        // Adding 24 before the modulo wraps hour 0 with Up to 23. Minutes and seconds wrap within
        // 60 with no carry, so 10:59 with Down gives 10:00.
        SetHourValue((h + step + 24) % 24);
    } else {
        const int p2 = static_cast<int>(text.mid(p1).indexOf(separator())) + 1;
        if (p2 > 0 && caret - p1 >= p2 && showSeconds_) SetSecondValue((s + step + 60) % 60);
        else SetMinuteValue((m + step + 60) % 60);
    }
    // The rewritten text moves the caret, so it is put back on the same part.
    SetSelStart(caret);
}

// ---- the pop-up

void TExTimePickerDropDown::CreateDropDownForm() {
    // Also runs from the base constructor; the null checks keep the second call from making a
    // second panel or watch.
    TExCustomDropDown::CreateDropDownForm();
    if (!DropDownForm()) return;
    if (!panel_) {
        panel_ = new TPanel(this);
        panel_->SetParent(DropDownForm());
        panel_->BevelOuter = bvNone;
        panel_->BevelInner = bvNone;
        panel_->ShowCaption = false;
        panel_->SetBounds(0, 0, panel_->Width(), 180);
        panel_->OnResize = [this](TObject*) { layoutPanel(); };
    }
    if (!watch_) {
        watch_ = new TExWatch(this);
        watch_->SetParent(panel_);
        watch_->Align = alClient;
        layoutPanel();
    }
    SetControl(panel_);
}

void TExTimePickerDropDown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    TDropDownForm* form = DropDownForm();
    if (!form || !panel_ || !watch_) return;
    panel_->SetBounds(panel_->Left(), panel_->Top(), 170, 170);
    // Widening and narrowing by one pixel leaves the form's width as it was but takes it through
    // two bound changes at the new panel size.
    form->SetBounds(form->Left(), form->Top(), form->Width() + 1, form->Height());
    form->SetBounds(form->Left(), form->Top(), form->Width() - 1, form->Height());
    // A click elsewhere closes the pop-up keeping the watch's time.
    form->CancelOnDeActivate = false;
    // Kept for a cancel, which restores it.
    timeAtOpening_ = time_;
    panel_->SetColor(DropDownColor());
    watch_->SetAppearance(watchAppearance_);
    watch_->SetSettings(watchSettings_);
    watch_->SetShowAMPM(ShowWatchAMPM);
    watch_->SetShowNumbers(ShowWatchNumbers);
    watch_->Animation = Animation;
    watch_->AnimationFactor = AnimationFactor;
    // The handler is detached while the watch takes the time, so that setting does not run
    // watchChange.
    watch_->OnChange = nullptr;
    // With the watch on automatic settings it keeps its own time.
    if (!watchSettings_.Auto) watch_->SetTime(time_);
    watch_->OnChange = [this](TObject*) { watchChange(); };
    if (!ShowTimePicker) {
        if (picker_) picker_->SetVisible(false);
        layoutPanel();
        return;
    }
    if (!picker_) {
        picker_ = new TDateTimePicker(this);
        picker_->SetParent(panel_);
        picker_->SetKind(dtkTime);
    }
    picker_->Align = alBottom;
    picker_->SetVisible(true);
    picker_->OnChange = nullptr;
    picker_->SetTime(time_);
    picker_->OnChange = [this](TObject*) { pickerChange(); };
    picker_->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState Shift) { ControlKeyDown(Key, Shift); };
    picker_->OnKeyUp = [this](TObject*, uint16_t& Key, TShiftState Shift) { ControlKeyUp(Key, Shift); };
    picker_->OnKeyPress = [this](TObject*, QChar& Key) { ControlKeyPress(Key); };
    picker_->SetFormat(showSeconds_ ? "HH:mm:ss" : "HH:mm");
    // The panel grows by the row's height so the watch keeps 170 pixels above it.
    panel_->SetBounds(panel_->Left(), panel_->Top(), panel_->Width(), picker_->Height() + 170);
    layoutPanel();
}

void TExTimePickerDropDown::layoutPanel() {
    if (!panel_ || !watch_) return;
    const bool row = picker_ && picker_->Visible();
    const int rowHeight = row ? picker_->Height() : 0;
    // The watch fills what the row leaves; the height never goes below zero.
    watch_->SetBounds(0, 0, panel_->Width(), std::max(0, panel_->Height() - rowHeight));
    if (row) picker_->SetBounds(0, panel_->Height() - rowHeight, panel_->Width(), rowHeight);
}

void TExTimePickerDropDown::watchChange() {
    // OnTimeChange fires here only when the row is shown and differs from the watch, so watch
    // moves without the row fire none.
    if (ShowTimePicker && picker_ && TimeOf(picker_->Time()) != TimeOf(watch_->Time())) {
        picker_->SetTime(watch_->Time());
        OnTimeChange(this);
    }
    SetTime(watch_->Time());
}

void TExTimePickerDropDown::pickerChange() {
    if (picker_ && watch_ && !watchSettings_.Auto) watch_->SetTime(picker_->Time());
}

void TExTimePickerDropDown::DoHideDropDown(bool Cancel) {
    // The base's hide can destroy this drop-down; alive is checked before any member is used
    // afterwards.
    const auto alive = alive_.Watch();
    // The watch goes back before the pop-up hides, as the hiding takes the watch's time.
    const bool open = DroppedDown();
    if (Cancel && watch_ && open) watch_->SetTime(timeAtOpening_);
    TExCustomDropDown::DoHideDropDown(Cancel);
    if (!*alive || !open) return;
    // The framework's cancel writes the text last set through Text, which this drop-down
    // never uses: the edit shows the time again.
    if (Cancel) {
        // SetTime returns early when the time is unchanged, so the text is written explicitly too.
        SetTime(timeAtOpening_);
        writeText(FormatTime(time_));
    } else if (watch_) {
        SetTime(watch_->Time());
    }
}

void TExTimePickerDropDown::DropDownFormHide() {
    TExCustomDropDown::DropDownFormHide();
    if (watch_) SetTime(watch_->Time());
}

// ---- keys in the open pop-up

bool TExTimePickerDropDown::keptInPopup(uint16_t Key, TShiftState Shift) {
    // Page Up, Page Down, Up and Down without Alt stay with the watch: the base's key handlers
    // never see them.
    const bool stepping = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
    return stepping && !(Shift & ssAlt);
}

void TExTimePickerDropDown::DropDownFormKeyDown(uint16_t& Key, TShiftState Shift) {
    const auto alive = alive_.Watch();
    if (!keptInPopup(Key, Shift)) TExCustomDropDown::DropDownFormKeyDown(Key, Shift);
    // The base's handling may close the pop-up, so the watch gets the key only while its form is
    // still shown.
    if (*alive && watch_ && DropDownForm() && DropDownForm()->Visible()) watch_->WatchKey(Key);
}

void TExTimePickerDropDown::DropDownFormKeyUp(uint16_t& Key, TShiftState Shift) {
    if (!keptInPopup(Key, Shift)) TExCustomDropDown::DropDownFormKeyUp(Key, Shift);
}

void TExTimePickerDropDown::ControlKeyDown(uint16_t& Key, TShiftState Shift) {
    if (!keptInPopup(Key, Shift)) TExCustomDropDown::ControlKeyDown(Key, Shift);
}

void TExTimePickerDropDown::ControlKeyUp(uint16_t& Key, TShiftState Shift) {
    if (!keptInPopup(Key, Shift)) TExCustomDropDown::ControlKeyUp(Key, Shift);
}

void TExTimePickerDropDown::ControlKeyPress(QChar& Key) {
    // A key press carries no shift state, so Alt is read from the keyboard.
    const TShiftState alt = GetKeyState(VK_MENU) < 0 ? TShiftState(ssAlt) : TShiftState(0);
    if (!keptInPopup(Key.unicode(), alt)) TExCustomDropDown::ControlKeyPress(Key);
}

void TExTimePickerDropDown::SetComponentStyle(TExStyle AStyle) {
    TExCustomDropDown::SetComponentStyle(AStyle);
    // The style also goes into the kept watch appearance, which BeforeDropDown hands to the watch
    // on each opening.
    ApplyWatchComponentStyle(watchAppearance_, AStyle);
}
