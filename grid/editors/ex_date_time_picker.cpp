/*
 * A date picker that, in the dkDateTime kind, embeds a second, time-only picker as a child at its
 * right edge, and owns a caption label placed beside it. createTimePart builds that time part,
 * layoutTimePart resyncs and places it and frees it when the kind leaves dkDateTime, and DateTime,
 * Time and SetTime go through it, so it holds the time while the outer picker holds the date.
 * WndProc copies check-box, enabled, colour, font and focus changes onto the time part and the
 * label. Under auto-tab, KeyPress records the date before a digit, and AutoAdvance compares it
 * afterwards to choose the next field or the time part.
 */
#include "grid/editors/ex_date_time_picker.h"

#include "grid/foundation/theme_detection.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/label.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/system/date_time_text.h"
#include "platform/system/platform_version.h"

namespace {
// The value without its milliseconds.
TDateTime wholeSeconds(TDateTime value) {
    // Re-encoding the time with 0 milliseconds drops them, so 10:15:30.750 becomes 10:15:30. If
    // TryEncodeTime fails, time stays 0 and only the date remains.
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    TDateTime time = 0;
    TryEncodeTime(h, m, s, 0, time);
    return ComposeDateTime(DateOf(value), time);
}
}  // namespace

TExDateTimePicker::TExDateTimePicker(TComponent* AOwner) : TCustomDateTimePicker(AOwner), label_(*this) {
    // A font change alters the label's size, so the label is placed again.
    label_.Font.OnChange = [this](TObject*) { placeLabel(); };
    // The picker leaves its label's plain text width beside it.
    label_.MeasurePlainText = true;
    SetBorderStyle(bsSingle);
    SetCtl3D(true);
    SetMetroStyle(false);
    // createTimePart builds the part only for dkDateTime; layoutTimePart then colours, sizes and
    // places it.
    createTimePart();
    layoutTimePart();
}

TExDateTimePicker::~TExDateTimePicker() {
    delete timePicker_;
    timePicker_ = nullptr;
}

void TExDateTimePicker::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomDateTimePicker::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    label_.Forget(AComponent);
    // Clearing the pointer when the time part is removed keeps every later call from reaching a
    // freed picker.
    if (AComponent == timePicker_) timePicker_ = nullptr;
}

void TExDateTimePicker::createTimePart() {
    // Calling it again is harmless: an existing part, or a kind without a time part, leaves things
    // unchanged.
    if (timePicker_ || kind_ != dkDateTime) return;
    timePicker_ = new TCustomDateTimePicker(this);
    timePicker_->SetParent(this);
    timePicker_->SetBounds(0, 0, 90, 17);
    timePicker_->SetVisible(false);
    timePicker_->SetEnabled(Enabled());
    timePicker_->SetKind(dtkTime);
    timePicker_->SetAutoTab(autoTab_);
    // A new time part starts at the control's value; from then on it holds the time.
    timePicker_->SetDateTime(TDateTimePicker::DateTime());
    // An edit in the time part is reported as a change of the whole control, and then as a time
    // change.
    timePicker_->OnChange = [this](TObject*) {
        DoChange();
        OnTimeChange(this);
    };
    timePicker_->OnClick = [this](TObject*) { DoClick(); };
    timePicker_->OnKeyPress = [this](TObject* Sender, QChar& key) { TimePartKeyPress(Sender, key); };
    timePicker_->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { TimePartKeyDown(key, shift); };
}

void TExDateTimePicker::layoutTimePart() {
    if (!timePicker_) return;
    timePicker_->SetColor(Color());
    // With a check box, the time part can be used only while the box is ticked; without one, it
    // follows Enabled alone.
    timePicker_->SetEnabled(Enabled() && (Checked() || !ShowCheckBox()));
    timePicker_->SetVisible(kind_ == dkDateTime);
    // Leaving dkDateTime frees the part; createTimePart makes a new one if the kind returns.
    if (kind_ != dkDateTime) {
        delete timePicker_;
        timePicker_ = nullptr;
        return;
    }
    // The time part keeps its own time, typed there perhaps, with the date of the date fields.
    timePicker_->SetDateTime(ComposeDateTime(TDateTimePicker::Date(), timePicker_->Time()));
    timePicker_->SetFormat(timeFormat_);
    timePicker_->Font().Assign(Font());
    TBitmap measure(1, 1);
    TCanvas& canvas = measure.Canvas();
    canvas.Font.Assign(Font());
    TRect r{0, 0, 1000, 200};
    canvas.DrawText(timePicker_->DisplayText().left(255), r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The width is the drawn width of the time text plus 31, so a text measuring 60 pixels gives w
    // = 91.
    const int w = r.Right + 31;
    const int W = Width(), H = Height(), b = 0;
    const bool metro = MetroActive();
    // The right-edge gap and vertical inset depend on the platform: no GetLocaleInfoEx export,
    // themed v6 controls (metro shrinks the gap from 34 to 21), unthemed v6, or older controls.
    // Because b is 0, its terms add nothing. For W = 200 and w = 91, themed and not metro, left =
    // 75.
    if (!KernelExportsGetLocaleInfoEx()) timePicker_->SetBounds(W - w - 21, -2, w, H);
    else if (IsComCtl6() && ExXPVS().IsThemeActive())
        timePicker_->SetBounds(W - w - (metro ? 21 : 34) - b, 1, w, H - 2 - b);
    else if (IsComCtl6()) timePicker_->SetBounds(W - w - 21 - b, 2, w, H - b - 4);
    else timePicker_->SetBounds(W - w - 23 - b, -2, w, H - b);
}

void TExDateTimePicker::syncTimePartEnabled() {
    if (!timePicker_ || !ShowCheckBox()) return;
    timePicker_->SetEnabled(Enabled() && Checked());
}

void TExDateTimePicker::SetKind(TExDateTimeKind Value) {
    if (kind_ == Value) return;
    kind_ = Value;
    TDateTimePicker::SetKind(Value == dkTime ? dtkTime : dtkDate);
    createTimePart();
    layoutTimePart();
}

TDateTime TExDateTimePicker::DateTime() {
    // The time is first pulled from the time part, so the combined value includes a time typed
    // there.
    if (timePicker_) TDateTimePicker::SetTime(timePicker_->Time());
    return TDateTimePicker::DateTime();
}

void TExDateTimePicker::SetDateTime(TDateTime Value) {
    // The milliseconds are dropped before the value reaches either picker, so both show the same
    // whole-second value.
    const TDateTime v = wholeSeconds(Value);
    TDateTimePicker::SetDateTime(v);
    createTimePart();
    if (timePicker_) timePicker_->SetDateTime(v);
}

void TExDateTimePicker::SetDate(TDateTime Value) {
    // Only the date is replaced; the current time of day is kept in whole seconds, and SetDateTime
    // also updates the time part.
    SetDateTime(ComposeDateTime(DateOf(Value), TimeOf(wholeSeconds(DateTime()))));
}

TDateTime TExDateTimePicker::Time() const {
    return kind_ == dkDateTime && timePicker_ ? timePicker_->Time() : TDateTimePicker::Time();
}

void TExDateTimePicker::SetTime(TDateTime Value) {
    TDateTimePicker::SetTime(Value);
    // The time part holds the time: a write that left it would be undone by the layout.
    if (timePicker_) timePicker_->SetTime(Value);
    layoutTimePart();
}

void TExDateTimePicker::SetTimeFormat(const QString& Value) {
    if (timePicker_) timePicker_->SetFormat(Value);
    // The outer picker takes the time format only in the dkTime kind. timeFormat_ is kept so
    // layoutTimePart can apply it to a part created later.
    if (kind_ == dkTime) SetFormat(Value);
    timeFormat_ = Value;
    layoutTimePart();
}

void TExDateTimePicker::SetAutoTab(bool Value) {
    TCustomDateTimePicker::SetAutoTab(Value);
    if (timePicker_) timePicker_->SetAutoTab(Value);
}

void TExDateTimePicker::SetBorderStyle(TBorderStyle Value) {
    TCustomDateTimePicker::SetBorderStyle(Value);
    layoutTimePart();
}

bool TExDateTimePicker::MsgSetDateTime(TDateTime Value) {
    const bool result = TCustomDateTimePicker::MsgSetDateTime(Value);
    if (ShowCheckBox() && timePicker_) {
        timePicker_->SetEnabled(Enabled() && Checked());
        // The flag stops the next CN_NOTIFY in WndProc from working the state out again from the
        // change flags; WndProc clears it after that one notice.
        ignoreTimePickerCheck_ = timePicker_->Enabled();
    }
    return result;
}

void TExDateTimePicker::DoChange() { OnChange(this); }
void TExDateTimePicker::DoClick() { OnClick(this); }

void TExDateTimePicker::KeyPress(QChar& Key) {
    // The date before the digit is recorded in Fy, Fm and Fd for AutoAdvance to compare once the
    // key has been handled.
    if (autoTab_ && Key >= u'0' && Key <= u'9') {
        int y = 0, m = 0, d = 0;
        DecodeDate(TDateTimePicker::Date(), y, m, d);
        Fy = uint16_t(y), Fm = uint16_t(m), Fd = uint16_t(d);
    }
    TCustomDateTimePicker::KeyPress(Key);
}

void TExDateTimePicker::AutoAdvance() {
    if (kind_ == dkTime) {
        TCustomDateTimePicker::AutoAdvance();
        return;
    }
    int y = 0, m = 0, d = 0;
    DecodeDate(TDateTimePicker::Date(), y, m, d);
    const bool dayChanged = d != Fd, monthChanged = m != Fm, yearChanged = y != Fy;
    const auto focusTimePart = [this] {
        if (timePicker_ && timePicker_->CanFocus()) timePicker_->SetFocus();
    };
    const QString format = Format();
    if (!format.isEmpty()) {
        // The last format letter names the last date field. A change in that field moves focus to
        // the time part; any other change sends a right arrow to reach the next field. With
        // "dd/MM/yyyy", a changed year goes to the time part and a changed day moves right.
        const QChar c = format.back().toLower();
        if ((dayChanged && c == u'd') || (monthChanged && c == u'm') || (yearChanged && c == u'y')) focusTimePart();
        else if (dayChanged || monthChanged || yearChanged) Perform(WM_KEYDOWN, VK_RIGHT);
    } else if (dayChanged || monthChanged) {
        Perform(WM_KEYDOWN, VK_RIGHT);
    } else if (yearChanged) {
        focusTimePart();
    }
}

void TExDateTimePicker::Loaded() {
    createTimePart();
    layoutTimePart();
    // An unticked value stays unticked in the picker, and the time part waits for the tick.
    if (ShowCheckBox() && !Checked()) {
        SetChecked(false);
        if (timePicker_) timePicker_->SetEnabled(false);
    }
    if (TLabel* label = label_.Label(); label && !label_.AlwaysEnabled) label->SetEnabled(Enabled());
    placeLabel();
    // placeLabel runs twice: first under the earlier parentFnt_, and again after parentFnt_
    // records ParentFont, which decides whose font sizes the label.
    if (TLabel* label = label_.Label(); label && ParentFont()) label->Font().Assign(Font());
    parentFnt_ = ParentFont();
    placeLabel();
}

void TExDateTimePicker::SetLabelCaption(const QString& Value) {
    label_.SetCaption(Value);
    // Label() can be null, so the handlers are attached only once a label exists after the caption
    // is set.
    if (TLabel* label = label_.Label()) {
        label->OnClick = [this](TObject*) { OnLabelClick(this); };
        label->OnDblClick = [this](TObject*) { OnLabelDblClick(this); };
    }
    placeLabel();
}

void TExDateTimePicker::SetLabelTransparent(bool Value) {
    label_.Transparent = Value;
    placeLabel();
}

void TExDateTimePicker::SetLabelAlwaysEnabled(bool Value) {
    label_.AlwaysEnabled = Value;
    if (TLabel* label = label_.Label(); label && Value) label->SetEnabled(true);
    Invalidate();
}

void TExDateTimePicker::SetLabelFont(const TFont& Value) {
    // Under ParentFont the label follows the control's font, so a font given here is not kept.
    if (!ParentFont()) label_.Font.Assign(Value);
    placeLabel();
}

void TExDateTimePicker::SetParent(TWinControl* AParent) {
    TCustomDateTimePicker::SetParent(AParent);
    if (TLabel* label = label_.Label()) {
        label->SetParent(AParent);
        placeLabel();
    }
}

void TExDateTimePicker::SetLabelPosition(TLabelPosition Value) {
    label_.Position = Value;
    placeLabel();
}

void TExDateTimePicker::SetLabelMargin(int Value) {
    label_.Margin = Value;
    placeLabel();
}

void TExDateTimePicker::placeLabel() { label_.Place(parentFnt_ ? &Font() : &label_.Font); }

void TExDateTimePicker::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomDateTimePicker::SetBounds(ALeft, ATop, AWidth, AHeight);
    // A label without a parent is not moved here; SetParent places it once it has one.
    if (TLabel* label = label_.Label(); label && label->Parent()) placeLabel();
}

void TExDateTimePicker::Resize() {
    TCustomDateTimePicker::Resize();
    layoutTimePart();
}

void TExDateTimePicker::WndProc(TMessage& m) {
    // With a check box, the base handles the notice first. A DTN_DATETIMECHANGE that carries
    // GDT_NONE then disables the time part unless MsgSetDateTime has just set it. The return skips
    // the handling below for this message.
    if (m.Msg == CN_NOTIFY && ShowCheckBox()) {
        TCustomDateTimePicker::WndProc(m);
        const auto* hdr = reinterpret_cast<const TNMHdr*>(m.LParam);
        if (hdr && hdr->code == DTN_DATETIMECHANGE && timePicker_ && !ignoreTimePickerCheck_) {
            const auto* change = reinterpret_cast<const TNMDateTimeChange*>(m.LParam);
            timePicker_->SetEnabled(Enabled() && Checked() && change->dwFlags != GDT_NONE);
        }
        ignoreTimePickerCheck_ = false;
        return;
    }
    // The label is unbolded before the base handles the loss of focus.
    if (m.Msg == WM_KILLFOCUS && FocusLabel) label_.SetBold(false);
    TCustomDateTimePicker::WndProc(m);
    switch (m.Msg) {
    case WM_PAINT:
        // The time part is laid out again on the first paint only.
        if (firstRun_) {
            firstRun_ = false;
            layoutTimePart();
        }
        break;
    case DTM_SETSYSTEMTIME:
        // Setting no value (GDT_NONE) changes the tick, so the time part's enabled state is synced
        // again.
        if (ShowCheckBox() && m.WParam == GDT_NONE) syncTimePartEnabled();
        break;
    case WM_SETFOCUS:
        if (FocusLabel) label_.SetBold(true);
        break;
    case CM_COLORCHANGED: layoutTimePart(); break;
    case CM_ENABLEDCHANGED:
        // Here the time part follows Enabled alone, without looking at the tick.
        if (timePicker_) timePicker_->SetEnabled(Enabled());
        if (TLabel* label = label_.Label(); label && !label_.AlwaysEnabled) label->SetEnabled(Enabled());
        break;
    case CM_VISIBLECHANGED:
    case CM_SHOWINGCHANGED:
        if (TLabel* label = label_.Label()) label->SetVisible(Visible());
        break;
    case CM_PARENTFONTCHANGED:
        if (TLabel* label = label_.Label(); label && ParentFont()) label->Font().Assign(Font());
        break;
    default: break;
    }
}
