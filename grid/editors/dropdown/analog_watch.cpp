/*
 * Implements an analog clock control that shows either a stored time or the system clock, and lets
 * the user set hours and minutes by clicking the face, clicking the AM/PM box or pressing keys.
 * SetHour and SetMinute either store a value at once or hand a target to the 1 ms animation timer.
 * That timer's AnimationTick walks the shown value towards the target by calling back into them
 * with internalCall_ raised, and OnChange fires only when the target is reached. StoreTime keeps
 * the AM flag in step with the hour. faceChanged marks the cached face stale, while RepaintHands
 * only invalidates so the hands are redrawn over the cache.
 */
#include "grid/editors/dropdown/analog_watch.h"

#include "grid/editors/dropdown/dropdown_text.h"
#include "platform/controls/timer.h"
#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"
#include "platform/system/date_time_text.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Today's date plus the current time to the second as one TDateTime, with milliseconds at 0; a
// part that fails to encode stays 0.
TDateTime systemTime() {
    const QTime now = QTime::currentTime();
    TDateTime day = 0, clock = 0;
    const QDate date = QDate::currentDate();
    TryEncodeDate(date.year(), date.month(), date.day(), day);
    TryEncodeTime(now.hour(), now.minute(), now.second(), 0, clock);
    return day + clock;
}

// std::nearbyint rounds in the current mode, by default to nearest with ties to even: 2.5 gives 2,
// 3.5 gives 4.
int roundHalfEven(double Value) { return static_cast<int>(std::nearbyint(Value)); }

}  // namespace

TExWatch::TExWatch(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(Left(), Top(), 180, 180);
    appearance_.OnChange = [this](TObject*) { faceChanged(); };
    // All three timers start disabled: this one repaints the hands every 100 ms while Auto is on,
    // the next steps animations every 1 ms, and the last rolls the AM/PM text every 10 ms.
    watchTimer_ = new TTimer(this);
    watchTimer_->SetInterval(100);
    watchTimer_->SetEnabled(false);
    watchTimer_->OnTimer = [this](TObject*) { RepaintHands(); };
    animationTimer_ = new TTimer(this);
    animationTimer_->SetInterval(1);
    animationTimer_->SetEnabled(false);
    animationTimer_->OnTimer = [this](TObject*) { AnimationTick(); };
    rollTimer_ = new TTimer(this);
    rollTimer_->SetInterval(10);
    rollTimer_->SetEnabled(false);
    rollTimer_->OnTimer = [this](TObject*) { rollTick(); };
}

// The handler captures this; clearing it keeps later appearance changes from reaching the watch
// during teardown.
TExWatch::~TExWatch() { appearance_.OnChange = nullptr; }

// ---- geometry

TRect TExWatch::GetWatchRect() const {
    const TRect c = ClientRect();
    const int w = c.Width(), h = c.Height();
    // A positive Size is capped by the client's height and width; otherwise 10 pixels are left on
    // each side of the shorter side. For a 180 by 180 client, side 160 gives 10,10,170,170, and
    // Size 100 gives 40,40,140,140.
    const int side = appearance_.Size > 0 ? std::min({appearance_.Size.Value(), h, w}) : std::min(h, w) - 20;
    const int left = c.Left + (w - side) / 2, top = c.Top + (h - side) / 2;
    return {left, top, left + side, top + side};
}

TPoint TExWatch::GetWatchCenter() const {
    const TRect r = GetWatchRect();
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

TRect TExWatch::GetAMPMRect() {
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(appearance_.AMPMFont);
    // Measured on a throwaway 1 by 1 bitmap so the box can be computed outside painting; "AM" is
    // measured for both texts.
    const TSize size = GetTextSize(measure.Canvas(), QStringLiteral("AM"));
    const TPoint c = GetWatchCenter();
    const int width = size.cx + 8;
    const int left = c.X - width / 2;
    // Below the centre by a third of the radius left after the text height: with radius 80 and
    // height 14 the top is centre Y plus 22.
    const int top = c.Y + roundHalfEven((GetRadius() - size.cy) / 3.0);
    return {left, top, left + width, top + size.cy};
}

int TExWatch::MinuteAtPos(int X, int Y) const {
    const TPoint c = GetWatchCenter();
    // Clamped to at least 1, so a point straight above, below or on the centre never divides by
    // zero.
    const int dy = std::max(1, std::abs(c.Y - Y)), dx = std::max(1, std::abs(c.X - X));
    // The angle from the horizontal through the centre, in 6-degree minute steps. With centre
    // 90,90 and a point at 150,40, atan(50/60) is 39.8 degrees, or 6.64 steps, rounded to 7; upper
    // right then gives 15 - 7 = 8.
    const int a = roundHalfEven(std::atan(double(dy) / dx) * 180 / M_PI / 6);
    int minute;
    // Below right and above left add a to 15 or 45; the other two quadrants subtract it, since
    // there the angle runs against the clock.
    if (X >= c.X && Y >= c.Y) minute = 15 + a;
    else if (X <= c.X && Y >= c.Y) minute = 45 - a;
    else if (X <= c.X && Y <= c.Y) minute = 45 + a;
    else minute = 15 - a;
    // Only the upper left quadrant reaches 60, near twelve (at 89,40 it is 45 + 15); that and any
    // other out-of-range value read as 0.
    return minute < 0 || minute > 59 ? 0 : minute;
}

int TExWatch::HourAtPos(int X, int Y) const {
    // The nearest of the 12 hour marks: minute 8 gives 1.6, so 2, and minutes 58 and 59 give 12.
    const int c = roundHalfEven(MinuteAtPos(X, Y) / 5.0);
    // Twelve means hour 0 in the AM half and noon in the PM half; any other mark adds 12 in the PM
    // half, so mark 2 is hour 2 or 14.
    if (c == 0 || c == 12) return am_ ? 0 : 12;
    return am_ ? c : c + 12;
}

// ---- time

TDateTime TExWatch::GetWatchTime() const {
    // TimeOffset is in minutes, and 1440 of them make a day.
    return settings_.Auto ? systemTime() + settings_.TimeOffset / 1440.0 : time_;
}

void TExWatch::shownTime(int& Hour, int& Minute, int& Second) const {
    int ms = 0;
    DecodeTime(GetWatchTime(), Hour, Minute, Second, ms);
}

// The AM flag follows the new hour with internalSet_ raised, so SetAM starts no roll of the AM/PM
// box.
void TExWatch::StoreTime(TDateTime Value) {
    if (Value == time_) return;
    time_ = Value;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Value, h, m, s, ms);
    internalSet_ = true;
    SetAM(h < 12);
    internalSet_ = false;
}

void TExWatch::SetTime(TDateTime Value) {
    if (Value == time_) return;
    StoreTime(Value);
    RepaintHands();
}

void TExWatch::storeHourMinute(int Hour, int Minute) {
    int h = 0, m = 0, s = 0;
    shownTime(h, m, s);
    // Only hour and minute change; the date comes from time_ and the seconds from the shown time.
    StoreTime(ComposeDateTime(DateOf(time_), EncodeTime(Hour, Minute, s, 0)));
}

void TExWatch::SetSettings(const TWatchSettings& Value) {
    settings_ = Value;
    watchTimer_->SetEnabled(settings_.Auto);
    // Stores the system time without the offset, which brings the AM flag in line.
    if (settings_.Auto) StoreTime(systemTime());
    faceChanged();
}

void TExWatch::SetHour(uint8_t Value) {
    int h = 0, m = 0, s = 0;
    shownTime(h, m, s);
    if (Value == h) return;
    // Direct path, used when not animating or when called from AnimationTick or setHourNow. Only
    // outside calls record the target, so OnChange fires on reaching it and not on every animation
    // step.
    if (!Animation || internalCall_) {
        // Set at once, it has arrived where it was going.
        if (!internalCall_) currentHourTo_ = Value;
        storeHourMinute(Value, m);
        RepaintHands();
        if (Value == currentHourTo_) OnChange(this);
        return;
    }
    // With hourAnimating_ set, the shared animation timer now steps the hour instead of a minute
    // animation.
    currentHourTo_ = Value;
    hourAnimating_ = true;
    animationTimer_->SetEnabled(true);
}

void TExWatch::SetMinute(uint8_t Value) {
    if (Value >= 60) throw Exception(QStringLiteral("Invalid time"));
    int h = 0, m = 0, s = 0;
    shownTime(h, m, s);
    if (Value == m) return;
    if (Animation && !internalCall_) {
        currentMinuteTo_ = Value;
        hourAnimating_ = false;
        // The start minute decides later whether reaching 0 carries the hour.
        minuteFrom_ = static_cast<uint8_t>(m);
        animationTimer_->SetEnabled(true);
        return;
    }
    // Animated steps keep the start minute recorded when their animation began.
    if (!Animation) minuteFrom_ = static_cast<uint8_t>(m);
    if (!internalCall_) currentMinuteTo_ = Value;
    // Round past the full hour: the hour moves on with the hand.
    if (Value == 0 && minuteFrom_ > 30) {
        // 7:45 set to minute 0 becomes 8:00, and 23:50 becomes 0:00 on the same date. Clearing
        // minuteFrom_ keeps a later 0 from carrying again.
        h = (h + 1) % 24;
        minuteFrom_ = 0;
    }
    storeHourMinute(h, Value);
    RepaintHands();
    if (Value == currentMinuteTo_) OnChange(this);
}

void TExWatch::setHourNow(int Hour) {
    // Sets the hour at once even with animation on; the target is stored first so OnChange still
    // fires.
    internalCall_ = true;
    currentHourTo_ = static_cast<uint8_t>(Hour);
    SetHour(static_cast<uint8_t>(Hour));
    internalCall_ = false;
}

void TExWatch::jumpTo(int Hour, int Minute) {
    // Skips both animation and the hour carry.
    storeHourMinute(Hour, Minute);
    RepaintHands();
    OnChange(this);
}

void TExWatch::AnimationTick() {
    if (!Animation) return;
    int h = 0, m = 0, s = 0;
    shownTime(h, m, s);
    // Each tick covers about 1/factor of the remaining distance, at least 1. At a distance of 1 or
    // less the target is set and the timer stops.
    const int factor = std::max(1, AnimationFactor);
    if (hourAnimating_) {
        const int target = currentHourTo_;
        const int distance = std::abs(target - h);
        const int step = std::max(1, roundHalfEven(double(distance) / factor));
        const bool arrives = distance <= 1;
        internalCall_ = true;
        // Hours step in a straight line without wrapping, so 2 to 20 passes every hour between.
        SetHour(static_cast<uint8_t>(arrives ? target : h + (target > h ? step : -step)));
        internalCall_ = false;
        if (arrives) {
            animationTimer_->SetEnabled(false);
            hourAnimating_ = false;
        }
        return;
    }
    const int target = currentMinuteTo_;
    // To minute 0 from the second half the hand goes on round.
    const bool roundTheTop = target == 0 && m > 30;
    // With a factor of 10, 10:45 towards 0 has distance 15 and a step of 1.5, rounded to 2, giving
    // 47. Steps of 1 follow up to 59, where the target 0 is set and SetMinute carries the hour to
    // 11:00.
    const int distance = roundTheTop ? 60 - m : std::abs(target - m);
    const int step = std::max(1, roundHalfEven(double(distance) / factor));
    const bool arrives = distance <= 1;
    int next = target;
    if (!arrives) {
        // Counts down only when the target lies below and is not a 0 reached round the top; a step
        // past either end lands on 0.
        const bool down = m >= target && (target != 0 || m <= 30);
        next = down ? m - step : m + step;
        if (next >= 60 || next < 0) next = 0;
    }
    internalCall_ = true;
    SetMinute(static_cast<uint8_t>(next));
    internalCall_ = false;
    if (arrives) animationTimer_->SetEnabled(false);
}

void TExWatch::SetAM(bool Value) {
    if (Value == am_) return;
    am_ = Value;
    // One roll step per pixel of the box height less its two border pixels, started only for user
    // changes with animation on and a filled box shown.
    if (Animation && showAMPM_ && appearance_.AMPMColor != clNone && !internalSet_) {
        rollSteps_ = std::max(0, GetAMPMRect().Height() - 2);
        rollStep_ = 0;
        rollTimer_->SetEnabled(rollSteps_ > 0);
    }
    faceChanged();
}

void TExWatch::rollTick() {
    // Once rollSteps_ is back to 0, painting draws the still text.
    if (++rollStep_ >= rollSteps_) {
        rollTimer_->SetEnabled(false);
        rollSteps_ = 0;
    }
    faceChanged();
}

// ---- appearance

void TExWatch::faceChanged() {
    faceDirty_ = true;
    Invalidate();
}

void TExWatch::RepaintHands() { Invalidate(); }

void TExWatch::SetShowAMPM(bool Value) {
    if (Value == showAMPM_) return;
    showAMPM_ = Value;
    faceChanged();
}

void TExWatch::SetShowNumbers(bool Value) {
    if (Value == showNumbers_) return;
    showNumbers_ = Value;
    faceChanged();
}

void TExWatch::SetStyle(TWatchStyle Value) {
    if (Value == style_) return;
    style_ = Value;
    TWatchStyleSwitches s{showAMPM_, showNumbers_, Animation, AnimationFactor};
    ApplyWatchStyle(appearance_, Value, Width(), Height(), s);
    showAMPM_ = s.ShowAMPM;
    showNumbers_ = s.ShowNumbers;
    Animation = s.Animation;
    AnimationFactor = s.AnimationFactor;
    faceChanged();
}

void TExWatch::SetComponentStyle(TExStyle AStyle) { ApplyWatchComponentStyle(appearance_, AStyle); }

void TExWatch::Resize() {
    TCustomControl::Resize();
    faceChanged();
}

// ---- input

void TExWatch::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // While following the clock, clicks change nothing.
    if (settings_.Auto) return;
    const TRect r = GetWatchRect();
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    // The face's ellipse becomes the unit circle. At 172,90 with centre 90,90 and half-width 80,
    // ex is 1.025, which is outside and sets minute 15; at 130,90 ex is 0.5, inside.
    const double ex = (X - (r.Left + rx)) / rx, ey = (Y - (r.Top + ry)) / ry;
    if (rx <= 0 || ex * ex + ey * ey > 1) {
        SetMinute(static_cast<uint8_t>(MinuteAtPos(X, Y)));
        return;
    }
    const TRect box = GetAMPMRect();
    if (showAMPM_ && X >= box.Left && X < box.Right && Y >= box.Top && Y < box.Bottom) {
        int h = 0, m = 0, s = 0;
        shownTime(h, m, s);
        // Flipped here by an outside call so the roll starts; the StoreTime inside setHourNow then
        // finds the flag already flipped.
        if (Animation) SetAM(!am_);
        setHourNow(h < 12 ? h + 12 : h - 12);
        return;
    }
    SetHour(static_cast<uint8_t>(HourAtPos(X, Y)));
}

void TExWatch::WatchKey(uint16_t Key) {
    if (settings_.Auto) return;
    int h = 0, m = 0, s = 0;
    shownTime(h, m, s);
    switch (Key) {
    case 'A':
        // A and P act only from the other half, so 5:10 stays 5:10 on A.
        if (h >= 12) SetHour(static_cast<uint8_t>(h - 12));
        break;
    case 'P':
        if (h < 12) SetHour(static_cast<uint8_t>(h + 12));
        break;
    case VK_PRIOR:
        // At the ends of the day the hour is set at once rather than animated back through every
        // hour.
        if (h == 23) setHourNow(0);
        else SetHour(static_cast<uint8_t>(h + 1));
        break;
    case VK_NEXT:
        if (h == 0) setHourNow(23);
        else SetHour(static_cast<uint8_t>(h - 1));
        break;
    case VK_HOME:
        setHourNow(12);
        break;
    case VK_LEFT:
        if (m > 0) {
            SetMinute(static_cast<uint8_t>(m - 1));
        } else {
            // Back over the full hour: the hour before, at its last minute.
            jumpTo(h == 0 ? 23 : h - 1, 59);
        }
        break;
    case VK_RIGHT:
        if (m < 59) SetMinute(static_cast<uint8_t>(m + 1));
        else jumpTo(h, 0);
        break;
    case VK_END:
        // Carries when the minute is past 30: 5:40 becomes 6:00, while 5:20 becomes 5:00.
        SetMinute(0);
        break;
    default:
        break;
    }
}

void TExWatch::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    if (Message.Msg == WM_GETDLGCODE) Message.Result = TabStop ? 5 : 0;
    else if (Message.Msg == WM_MOUSEMOVE) {
        const TRect box = GetAMPMRect();
        // Signed words keep positions left of or above the control negative.
        const int x = LoWordSigned(Message.LParam), y = HiWordSigned(Message.LParam);
        const bool overBox = showAMPM_ && x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
        SetCursor(overBox ? crHandPoint : crDefault);
    }
}
