// The window that shows a cell's hint: it waits for the pointer to rest, asks the grid through
// CM_HINTSHOW (answered by PrepareCellHint) for the text, place and kind of window, and goes
// away when the pointer leaves, a press comes or the hint no longer fits the pointer's place.
#include "grid/foundation/codings.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/hint_window.h"
#include "platform/controls/mouse.h"
#include "platform/core/at_scope_end.h"

namespace {
constexpr uintptr_t CellHintTimerID = 113;
constexpr int TextTypeHTML = 1, TextTypeWide = 5;
// The widest a hint is laid out when the grid sets no maximum.
constexpr int DefaultHintMaxWidth = 1008;
// The question comes from the grid's own hint window, not from the toolkit's tool-tip road.
bool askingForOwnWindow = false;
}  // namespace

void TExStringGridPrivate::CancelCellHint() {
    if (q.HandleAllocated()) KillTimer(&q, CellHintTimerID);
    if (FCellHintWnd) FCellHintWnd->HideHint();
    FLastHintPos = {-1, -1};
}

// A hint laid over its cell, under the pointer, takes the pointer from the grid on the X server
// as it shows, until the window system lets the pointer through it: that is no leaving. A grid
// going out of view takes its hint along.
bool TExStringGridPrivate::CellHintPointerLeft() {
    if (q.Showing() && FCellHintWnd && FCellHintWnd->Showing() && FLastHintPos.X >= 0) {
        const TPoint at = q.ScreenToClient(Mouse.CursorPos());
        int col = -1, row = -1;
        if (q.ClientRect().Contains(at)) q.MouseToCell(at.X, at.Y, col, row);
        if (col >= 0 && row >= 0) {
            const TPoint base = q.BaseCell(real(TShownCol(col)).Value, row);
            if (TPoint{shown(TRealCol(base.X)).Value, base.Y} == FLastHintPos) return true;
        }
    }
    CancelCellHint();
    return false;
}

// The pause starts again with every move, so the hint comes where the pointer came to rest;
// a shown hint stays while the pointer is within its cell, and no hint starts during a drag.
void TExStringGridPrivate::CellHintPointerMoved(TShiftState Shift, int X, int Y) {
    FCellHintCursor = {X, Y};
    if (!q.ShowHint || (Shift & ssLeft) || (FCellHintWnd && FCellHintWnd->Showing())) return;
    SetTimer(&q, CellHintTimerID, HintPause);
}

bool TExStringGridPrivate::CellHintMessage(TMessage& m) {
    switch (m.Msg) {
    case WM_TIMER:
        if (m.WParam != CellHintTimerID) return false;
        KillTimer(&q, CellHintTimerID);
        ShowCellHint();
        return true;
    case CM_HINTSHOW: CMHintShow(m); return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_KEYDOWN:
        CancelCellHint();
        return false;
    default: return false;
    }
}

void TExStringGridPrivate::CMHintShow(TMessage& m) {
    // The cell's hint shows in the grid's own window: the tool-tip road, which asks later for a
    // grid with a hint of its own, would show it a second time and keep it over the next cell.
    if (!askingForOwnWindow && FCellHintWnd && FCellHintWnd->Showing()) {
        m.Result = 1;
        return;
    }
    m.Result = 0;
    auto& info = *reinterpret_cast<THintInfo*>(m.LParam);
    if (q.ControlLook().HintMaxWidth > 0) info.HintMaxWidth = q.ControlLook().HintMaxWidth;
    SetHTMLHintFontName(q.Font().Name());
    TPoint at = info.CursorPos;
    TColor color = q.HintColor;
    if (q.PrepareCellHint(info.CursorPos, info.HintStr, at, color)) {
        info.HintPos = q.ClientToScreen(at);
        // A hint shown by the road goes where the pointer reaches another cell, as the grid's own.
        info.CursorRect = q.CellRect(FLastHintPos.X, FLastHintPos.Y);
    }
    info.HintColor = color;
    const int type = TextType(info.HintStr, true);
    if (q.UseInternalHintClass && (type == TextTypeHTML || type == TextTypeWide)) {
        info.HintWindowClass = &THTMLHintWindow::New;
        info.HintData = &q;
    }
}

bool TExStringGridPrivate::ShowCellHint() {
    if (!q.ShowHint) return false;
    THintInfo info;
    info.HintControl = &q;
    info.HintWindowClass = HintWindowClass();
    info.HintMaxWidth = DefaultHintMaxWidth;
    info.CursorPos = FCellHintCursor;
    info.CursorRect = q.ClientRect();
    info.HintPos = q.ClientToScreen(info.CursorPos);
    info.HintStr = q.Hint();
    const bool asked = [&] {
        const auto own = HeldForScope(askingForOwnWindow, true);
        return q.Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info)) == 0;
    }();
    if (!asked || info.HintStr.isEmpty()) return false;
    // The road may have shown the hint first, where the toolkit asks again at once: the pointer
    // is on the grid, so that hint is the grid's, and one window shows it.
    CancelControlHint();
    if (!info.HintWindowClass) info.HintWindowClass = &NewPlainHintWindow;
    if (!FCellHintWnd || FCellHintKind != info.HintWindowClass) {
        delete FCellHintWnd;
        FCellHintWnd = info.HintWindowClass(&q);
        FCellHintKind = info.HintWindowClass;
    }
    THintWindow& window = *FCellHintWnd;
    window.Font().Assign(q.Font());
    window.SetColor(info.HintColor);
    const TRect size = window.CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    const TPoint at = info.HintPos;
    window.ActivateHintData(Rect(at.X, at.Y, at.X + size.Width(), at.Y + size.Height()), info.HintStr, info.HintData);
    return true;
}

// The hint stands where its cell puts it (below it, at its comment mark, over it): asked again
// for the cell's new place, or gone when that place has none.
void TExStringGridPrivate::cellHintFollowsScroll() {
    if (!FCellHintWnd || !FCellHintWnd->Showing() || FLastHintPos.X < 0) return;
    if (!ShowCellHint()) CancelCellHint();
}

bool TExStringGrid::UseHTMLHints() const { return p->FUseHTMLHints; }

// One setting for the whole program: the last grid to set it decides.
void TExStringGrid::SetUseHTMLHints(bool Value) {
    p->FUseHTMLHints = Value;
    SetHintWindowClass(Value ? &THTMLHintWindow::New : &NewPlainHintWindow);
}
