/*
 * A scroll bar control that keeps its range, page and position consistent and maps positions onto
 * a thumb in the track between two square arrow buttons. Presses and drags become WM_VSCROLL or
 * WM_HSCROLL messages sent to Notify. Clicks never move Pos itself; the window that hears them
 * sets the bar back through SetInfo or SetPosition. While the thumb is held, TrackPos carries the
 * dragged place, and ThumbRect draws from it instead of Pos until MouseUp reports it.
 */
#include "platform/controls/scroll_bar.h"

#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

namespace {

// The positions from Min to Max, which an int need not hold.
long long positionCount(const TScrollInfo& Info) { return static_cast<long long>(Info.Max) - Info.Min + 1; }

}  // namespace

// The last position a full page can start at: Min 0, Max 99, Page 10 gives 90. With no page the
// result is Max, and it is never below Min when the page outgrows the range.
int MaxScrollPos(const TScrollInfo& Info) {
    return std::max(Info.Min, Info.Page > 0 ? Info.Max - Info.Page + 1 : Info.Max);
}

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clScrollBar);
    SetBounds(0, 0, GetSystemMetrics(SM_CXVSCROLL), 100);
}

void TScrollBar::SetKind(TScrollBarKind Value) {
    kind_ = Value;
    Invalidate();
}

void TScrollBar::SetInfo(const TScrollInfo& Value) {
    TScrollInfo info = Value;
    // Raising Max to Min makes positionCount at least 1. The page is clamped to 0..count in long
    // long, because INT_MIN..INT_MAX holds 2^32 positions, and the clamped page then fits an int
    // again.
    info.Max = std::max(info.Min, info.Max);
    info.Page = static_cast<int>(std::min<long long>(std::max(info.Page, 0), positionCount(info)));
    info.Pos = std::clamp(info.Pos, info.Min, MaxScrollPos(info));
    // A held thumb stays under the pointer whatever the window sets meanwhile.
    info.TrackPos = dragging_ ? std::clamp(info_.TrackPos, info.Min, MaxScrollPos(info)) : info.Pos;
    // An unchanged state neither repaints nor changes anything.
    if (info == info_) return;
    info_ = info;
    Invalidate();
}

void TScrollBar::SetPosition(int Value) {
    TScrollInfo info = info_;
    info.Pos = Value;
    SetInfo(info);
}

TRect TScrollBar::span(int from, int to) const {
    return kind_ == sbVertical ? TRect{0, from, Width(), to} : TRect{from, 0, to, Height()};
}

TRect TScrollBar::TrackRect() const {
    // The arrow buttons are square, and share a bar too short for both.
    const int button = std::min(thickness(), length() / 2);
    // On a 17 x 217 vertical bar the button is min(17, 108) = 17, giving a track from 17 to 200.
    return span(button, length() - button);
}

void TScrollBar::thumbSpan(int pos, int& start, int& size) const {
    const TRect track = TrackRect();
    const int trackStart = kind_ == sbVertical ? track.Top : track.Left;
    const int trackLength = kind_ == sbVertical ? track.Height() : track.Width();
    // The thumb takes the page's share of the track, for example 183 x 10 / 100 = 18. With no page
    // it is as long as the bar is thick, so it is square.
    size = info_.Page > 0 ? static_cast<int>(static_cast<long long>(trackLength) * info_.Page / positionCount(info_)) : thickness();
    // At least 8 pixels, unless the track itself is shorter.
    size = std::clamp(size, std::min(8, trackLength), trackLength);
    const int travel = trackLength - size;
    const long long positions = static_cast<long long>(MaxScrollPos(info_)) - info_.Min;
    // The offset is computed in long long, because travel times the position's distance from Min
    // can pass an int. Example: travel 165, pos 90 and 90 positions give 17 + 165 = 182.
    start = trackStart + (positions > 0 ? static_cast<int>(travel * (static_cast<long long>(pos) - info_.Min) / positions) : 0);
}

TRect TScrollBar::ThumbRect() const {
    int start = 0, size = 0;
    thumbSpan(dragging_ ? info_.TrackPos : info_.Pos, start, size);
    return span(start, start + size);
}

void TScrollBar::send(uint16_t code, int pos) {
    if (!Notify) return;
    // The code goes in the low word and only the low 16 bits of pos in the high word. LParam is 0
    // for the window's own bar and otherwise the bar itself.
    const uintptr_t w = (static_cast<uintptr_t>(static_cast<uint16_t>(pos)) << 16) | code;
    SendMessage(Notify, kind_ == sbVertical ? WM_VSCROLL : WM_HSCROLL, w, OwnBar ? 0 : reinterpret_cast<intptr_t>(this));
}

void TScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled()) return;
    const TRect track = TrackRect(), thumb = ThumbRect();
    const int at = along(X, Y);
    const int trackFrom = kind_ == sbVertical ? track.Top : track.Left;
    const int trackTo = kind_ == sbVertical ? track.Bottom : track.Right;
    const int thumbFrom = kind_ == sbVertical ? thumb.Top : thumb.Left;
    const int thumbTo = kind_ == sbVertical ? thumb.Bottom : thumb.Right;
    uint16_t code;
    // Before the track is the first arrow and from the track's end on the last. Between the track
    // and the thumb is a page step, and on the thumb a drag starts.
    if (at < trackFrom) code = SB_LINEUP;
    else if (at >= trackTo) code = SB_LINEDOWN;
    else if (at < thumbFrom) code = SB_PAGEUP;
    else if (at >= thumbTo) code = SB_PAGEDOWN;
    else {
        dragging_ = true;
        // Keeping the grab offset stops the thumb from jumping to put its start under the pointer;
        // starting a drag sends nothing.
        dragOffset_ = at - thumbFrom;
        info_.TrackPos = info_.Pos;
        return;
    }
    // Each click reports its action followed by SB_ENDSCROLL.
    send(code);
    send(SB_ENDSCROLL);
}

void TScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (!dragging_) return;
    const TRect track = TrackRect();
    int start = 0, size = 0;
    // The thumb span at Min gives the track's start and the thumb's size, which are the same for
    // every position.
    thumbSpan(info_.Min, start, size);
    const int trackLength = kind_ == sbVertical ? track.Height() : track.Width();
    const int travel = trackLength - size;
    const int to = std::clamp(along(X, Y) - dragOffset_, start, start + travel);
    const long long positions = static_cast<long long>(MaxScrollPos(info_)) - info_.Min;
    // The offset is rounded to the nearest position: an offset of 82 of 165 over 90 positions
    // gives (82 × 90 + 82) / 165 = 45. Clamping the offset to the travel keeps a pointer past
    // either end at Min or at the last position.
    const int pos = static_cast<int>(info_.Min + (travel > 0 ? ((to - start) * positions + travel / 2) / travel : 0));
    // Pointer moves within the same position send nothing.
    if (pos == info_.TrackPos) return;
    info_.TrackPos = pos;
    Invalidate();
    send(SB_THUMBTRACK, pos);
}

void TScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !dragging_) return;
    // The drag ends before the messages go out, so a SetInfo made by their handler resets TrackPos
    // to Pos; pos is read first so both messages carry the dragged place.
    dragging_ = false;
    const int pos = info_.TrackPos;
    Invalidate();
    send(SB_THUMBPOSITION, pos);
    send(SB_ENDSCROLL);
}

namespace {
// A small filled arrow pointing along dir (dx, dy) in the middle of r.
void drawArrow(TCanvas& canvas, const TRect& r, int dx, int dy) {
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        // The four rows narrow by one pixel on each side and step from two pixels behind the
        // centre to one pixel past it, in the direction (dx, dy).
        const int o = 2 - i;  // from the arrow's base (i = 0) to its tip
        if (dx == 0) {
            canvas.MoveTo(cx - 3 + i, cy - o * dy);
            canvas.LineTo(cx + 4 - i, cy - o * dy);
        } else {
            canvas.MoveTo(cx - o * dx, cy - 3 + i);
            canvas.LineTo(cx - o * dx, cy + 4 - i);
        }
    }
}
}  // namespace

void TScrollBar::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
    const TRect track = TrackRect();
    const TRect first = span(0, kind_ == sbVertical ? track.Top : track.Left);
    const TRect last = span(kind_ == sbVertical ? track.Bottom : track.Right, length());
    for (const TRect& r : {first, last, ThumbRect()}) {
        // An arrow box or thumb with no area, as on a bar too short for its track, is not drawn.
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        canvas.Brush.Color = clBtnFace;
        canvas.FillRect(r);
        canvas.Brush.Color = clBtnShadow;
        canvas.FrameRect(r);
    }
    // Arrows are grey while the bar is disabled.
    canvas.Pen.Color = Enabled() ? clWindowText : clGrayText;
    if (kind_ == sbVertical) {
        drawArrow(canvas, first, 0, -1);
        drawArrow(canvas, last, 0, 1);
    } else {
        drawArrow(canvas, first, -1, 0);
        drawArrow(canvas, last, 1, 0);
    }
}
