// The mouse wheel, Ctrl + wheel zoom and panning with the middle button.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/grid_cursors.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/mouse.h"
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// The pan timer's id, which PanMessage uses to tell its ticks from the grid's own timer in
// WM_TIMER.
constexpr uintptr_t PanTimerID = 999;
// Milliseconds between pan ticks; each tick moves at most one row and one column, so 30 ms of
// pointer offset gives three steps.
constexpr unsigned PanTimerInterval = 10;
// Pixels around the pan origin, per axis, in which the pointer causes no movement on that axis.
constexpr int panDeadZone = 5;

// Rows a notch moves: the system's setting, a page when the system says so.
int wheelLines(const TExStringGrid& grid) {
    const int lines = Mouse.WheelScrollLines();
    return lines < 0 ? grid.VisibleRowCount() : lines;
}
}  // namespace

// The high word of WParam is the signed wheel delta, negative for a notch towards the user; the
// low word carries the mouse key flags.
void TExStringGridPrivate::WheelStep(TMessage& m) {
    const int delta = HiWordSigned(static_cast<intptr_t>(m.WParam));
    const bool down = delta < 0;
    const TShiftState shift = MouseShiftState(m.WParam & 0xFFFF);
    const int wheelscrl = wheelLines(q);
    // Ctrl zooms by the notch's rows: with three rows per notch, three notches down take
    // ZoomFactor from 0 to 9, and a fourth would reach 12, which Zoom refuses.
    if (q.IntelliZoom && (shift & ssCtrl)) {
        q.Zoom(down ? wheelscrl : -wheelscrl);
        q.AutoSizeCells(true, 4, 4);
        m.Result = 1;
        return;
    }
    // The message stays unclaimed unless the event branch below sets the result to 1.
    m.Result = 0;
    if (!q.EnableWheel || (q.FixedRowAlways && q.RowCount() == 1)) return;
    TMouseActions& mouse = *MouseActions;
    const bool moveSelection = mouse.WheelAction() == waMoveSelection;
    int n = mouse.WheelIncrement > 0 ? mouse.WheelIncrement : wheelscrl;
    const TGridRect oldSelection = q.Selection();
    int target = q.Row();
    if (!moveSelection) {
        if (down) {
            // Scrolls only while the view is not yet at its last full page; once TopRow equals
            // RowCount minus VisibleRowCount, nothing moves.
            if (q.TopRow() < q.RowCount() - q.VisibleRowCount() && q.TopRow() + n >= q.FixedRows()) q.SetTopRow(q.TopRow() + n);
        } else {
            // Cuts the step so the view stops at the first scrollable row: TopRow 2 with one fixed
            // row and n of 3 gives n of 1, so TopRow becomes 1.
            if (q.TopRow() - n < q.FixedRows()) n = q.TopRow() - q.FixedRows();
            if (q.TopRow() > q.FixedRows() && q.TopRow() - n >= q.FixedRows()) q.SetTopRow(q.TopRow() - n);
        }
    } else {
        target = down ? q.Row() + n : q.Row() - n;
    }
    // Footers are never entered.
    target = std::clamp(target, q.FixedRows(), std::max(q.FixedRows(), q.RowCount() - q.FixedFooters() - 1));
    // A current column outside the scrollable columns is brought back in before the row moves; a
    // row past the end first sends the cursor to the last cell.
    if (q.Col() < q.FixedCols() || q.Col() >= q.ColCount()) {
        if (q.Row() >= q.RowCount()) q.MoveColRow(q.ColCount() - 1, q.RowCount() - 1, true, false);
        q.SetCol(std::clamp(q.Col(), q.FixedCols(), q.ColCount() - 1));
    }
    int moved = 0;
    if (target >= 0 && target < q.RowCount()) {
        const int leftCol = q.LeftCol();
        q.StartUpdate();
        if (mouse.DisjunctRowSelect() && moveSelection) q.ClearRowSelect();
        // In scroll mode the target is the clamped current row, so this is usually 0; it is passed
        // to WheelScroll either way.
        moved = target - q.Row();
        if (moveSelection) {
            q.SetRow(target);
            // An edit open after a refused move was refused (also one the program had closed, now
            // reopened): it goes on over its row, which a half step would leave.
            if (q.Row() != target && !Editing.onCell()) {
                // A refused move: try half way, halves to the even neighbour.
                q.SetRow(q.Row() + static_cast<int>(std::nearbyint((target - q.Row()) / 2.0)));
                // With the default rounding mode, a refused move of 3 rows from row 1 halves to
                // 1.5, rounds to 2 and tries row 3.
                if (q.TopRow() > q.FixedRows()) q.SetTopRow(q.TopRow() - 1);
            }
        }
        // In row-select mode with KeepHorizScroll, SetRow must not shift the view sideways, so the
        // saved left column is put back.
        if ((q.Options() & goRowSelect) && Navigation->KeepHorizScroll) q.SetLeftCol(leftCol);
        q.ResetUpdate();
        q.Invalidate();
    }
    bool handled = true;
    // WheelScroll may clear handled; the events and the claimed result below then do not happen.
    q.WheelScroll(moved, handled);
    // The wheel events fire only with a set WheelIncrement or disjunct row selection; with the
    // system's step the result stays 0 and no event is raised.
    if ((mouse.WheelIncrement != 0 || mouse.DisjunctRowSelect()) && handled) {
        m.Result = 1;
        const TPoint pos{LoWordSigned(m.LParam), HiWordSigned(m.LParam)};
        TShiftState keys = shift;
        // In disjunct row selection the modifiers come from the keyboard's state now, not from the
        // message flags; a negative GetKeyState means the key is down.
        if (mouse.DisjunctRowSelect()) {
            keys = 0;
            if (GetKeyState(VK_SHIFT) < 0) keys |= ssShift;
            if (GetKeyState(VK_CONTROL) < 0) keys |= ssCtrl;
            if (GetKeyState(VK_MENU) < 0) keys |= ssAlt;
        }
        if (down) q.OnMouseWheelDown(&q, keys, pos, handled);
        else q.OnMouseWheelUp(&q, keys, pos, handled);
    }
    const TGridRect now = q.Selection();
    // Reports a change only if the wheel actually changed the selection.
    if (now != oldSelection) q.DoSelectionChanged(now.Left, now.Top, now.Right, now.Bottom);
}

bool TExStringGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    // In scroll mode, or with the wheel off, only the event runs, and the handler's answer decides
    // whether the wheel counts as handled.
    if (MouseActions().WheelAction() == waScroll || !EnableWheel) {
        bool handled = false;
        OnMouseWheelDown(this, Shift, MousePos, handled);
        return handled;
    }
    return p->BaseWheelStep(true, Shift, MousePos);
}

bool TExStringGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    if (MouseActions().WheelAction() == waScroll || !EnableWheel) {
        bool handled = false;
        OnMouseWheelUp(this, Shift, MousePos, handled);
        return handled;
    }
    // Outside the grid there is nothing to step from.
    if (Row() >= RowCount() || Col() >= ColCount()) return true;
    return p->BaseWheelStep(false, Shift, MousePos);
}

// DirectEdit is off during the base class's wheel handling and is restored afterwards, whatever
// that handling returned.
bool TExStringGridPrivate::BaseWheelStep(bool Down, TShiftState Shift, TPoint MousePos) {
    TMouseActions& mouse = *MouseActions;
    const bool directEdit = mouse.DirectEdit;
    mouse.DirectEdit = false;
    const bool editing = Editing.onCell();
    const int leftCol = q.LeftCol();
    const bool handled =
        Down ? q.TBaseGrid::DoMouseWheelDown(Shift, MousePos) : q.TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    if ((q.Options() & goRowSelect) && Navigation->KeepHorizScroll) q.SetLeftCol(leftCol);
    else if (editing && q.CanFocus()) q.SetFocus();
    mouse.DirectEdit = directEdit;
    return handled;
}

void TExStringGrid::Zoom(int X) {
    // ZoomFactor stays within -10 to 10, and a step that would leave that range is refused whole:
    // -4 followed by -7 would give -11, so it stays at -4.
    if (ZoomFactor + X < -10 || ZoomFactor + X > 10) return;
    p->FScrollLock = true;
    ZoomFactor += X;
    for (int c = 0; c < ColCount(); ++c)
        if (ColWidths(c) > 0 && ColWidths(c) + X > 0) SetColWidths(c, ColWidths(c) + X);
    for (int r = 0; r < RowCount(); ++r)
        if (RowHeights(r) > 0 && RowHeights(r) + X > 0) SetRowHeights(r, RowHeights(r) + X);
    p->FScrollLock = false;
    if (ScrollProportional) {
        UpdateVScrollProportional();
        UpdateHScrollProportional();
    }
    Invalidate();
}

// ---- panning

void TExStringGrid::PaintPanOrigin(TCanvas& canvas) {
    // A cross of the allowed directions in the 32-pixel square at the pan origin.
    const TPoint o = p->wheelpanpos;
    // The cross is a 24-pixel vertical line, a horizontal line or both, centred 16 pixels right of
    // and below the pan origin, which is the top-left of the square.
    canvas.Pen.Color = clBlack;
    if (IntelliPan != ipHorizontal) {
        canvas.MoveTo(o.X + 16, o.Y + 4);
        canvas.LineTo(o.X + 16, o.Y + 28);
    }
    if (IntelliPan != ipVertical) {
        canvas.MoveTo(o.X + 4, o.Y + 16);
        canvas.LineTo(o.X + 28, o.Y + 16);
    }
}

void TExStringGrid::InvalidatePanOrigin() {
    const TPoint o = p->wheelpanpos;
    InvalidateRect({o.X, o.Y, o.X + 32, o.Y + 32});
}

// Undoes what the middle-button press set up. The held flag ends before the repaint, so WMPaint no
// longer draws the cross and the square is erased.
void TExStringGridPrivate::StopPanning() {
    q.SetMouseCapture(false);
    KillTimer(&q, PanTimerID);
    SetGridCursor(prevcurs);
    q.ShowHint = true;
    FHeld.end(hpPanning);
    q.InvalidatePanOrigin();
}

void TExStringGridPrivate::PanStep() {
    if (q.IntelliPan == ipNone) return;
    const TPoint at = wheelpancursor, o = wheelpanpos;
    // With the origin at 100,100 and the pointer at 160,104, h is 1 and v is 0, because 4 pixels
    // lies within the dead zone.
    int v = at.Y < o.Y - panDeadZone ? -1 : at.Y > o.Y + panDeadZone ? 1 : 0;
    int h = at.X > o.X + panDeadZone ? 1 : at.X < o.X - panDeadZone ? -1 : 0;
    if (q.IntelliPan == ipHorizontal) v = 0;
    if (q.IntelliPan == ipVertical) h = 0;
    // The pointer stands where the screen shows it; a mirrored grid's columns run the other way.
    const int columnStep = q.UseRightToLeftAlignment() ? -h : h;
    // Indexed by v+1 and h+1 on the screen's directions, so the cursor points where the pointer
    // went even when the columns move the other way.
    static constexpr TCursor byDirection[3][3] = {
        {crPanUpLeft, crPanUp, crPanUpRight}, {crPanLeft, crPanOrigin, crPanRight}, {crPanDownLeft, crPanDown, crPanDownRight}};
    const TGridRect oldSelection = q.Selection();
    // The last row and column the current cell may reach leave out footers and the shown fixed
    // right columns.
    const int lastRow = std::max(q.FixedRows(), q.RowCount() - q.FixedFooters() - 1);
    const int lastCol = std::max(q.FixedCols(), q.ColCount() - VisibleFixedRightCols(q) - 1);
    if (q.Row() < q.FixedRows() || q.Row() > lastRow || q.Col() < q.FixedCols() || q.Col() > lastCol)
        q.MoveColRow(std::clamp(q.Col(), q.FixedCols(), lastCol), std::clamp(q.Row(), q.FixedRows(), lastRow), true, false);
    // Scroll mode moves the view by at most one column and one row per tick within its bounds; the
    // square is invalidated before each shift, since the cross belongs to the client area and not
    // to the cells.
    if (MouseActions->WheelAction() == waScroll) {
        if (columnStep && q.LeftCol() + columnStep >= q.FixedCols() &&
            q.LeftCol() + columnStep <= q.ColCount() - q.VisibleColCount()) {
            q.InvalidatePanOrigin();
            q.SetLeftCol(q.LeftCol() + columnStep);
        }
        // In a mirrored grid with LeftCol 10, three ticks to the right give a column step of -1
        // each, so LeftCol ends at 7.
        if (v && q.TopRow() + v >= q.FixedRows() && q.TopRow() + v <= q.RowCount() - q.VisibleRowCount()) {
            q.InvalidatePanOrigin();
            q.SetTopRow(q.TopRow() + v);
        }
    } else {
        // Otherwise the current cell moves one step, never into fixed cells, footers or fixed
        // right columns.
        int c = q.Col(), r = q.Row();
        if (columnStep < 0 && c > q.FixedCols()) c -= 1;
        if (columnStep > 0 && c < q.ColCount() - VisibleFixedRightCols(q) - 1) c += 1;
        if (v < 0 && r > q.FixedRows()) r -= 1;
        if (v > 0 && r < q.RowCount() - q.FixedFooters() - 1) r += 1;
        if (c != q.Col() || r != q.Row()) {
            const int top = q.TopRow(), left = q.LeftCol();
            q.MoveColRow(c, r, true, true);
            if (top != q.TopRow() || left != q.LeftCol()) q.InvalidatePanOrigin();
        }
    }
    SetGridCursor(byDirection[v + 1][h + 1]);
    q.InvalidatePanOrigin();
    const TGridRect now = q.Selection();
    if (now != oldSelection) q.DoSelectionChanged(now.Left, now.Top, now.Right, now.Bottom);
}

// Middle button, and what ends panning. False when the message is not about panning.
bool TExStringGridPrivate::PanMessage(TMessage& m) {
    // Pan ticks are always consumed, even after panning has stopped.
    if (m.Msg == WM_TIMER && m.WParam == PanTimerID) {
        if (FHeld.holds(hpPanning)) PanStep();
        return true;
    }
    // While panning, pointer moves are recorded but still passed on; any button press, double
    // click or key press ends panning and is consumed.
    if (FHeld.holds(hpPanning)) {
        if (m.Msg == WM_MOUSEMOVE) wheelpancursor = {LoWordSigned(m.LParam), HiWordSigned(m.LParam)};
        if (m.Msg == WM_MBUTTONDOWN || m.Msg == WM_LBUTTONDOWN || m.Msg == WM_RBUTTONDOWN || m.Msg == WM_KEYDOWN ||
            m.Msg == WM_MBUTTONDBLCLK || m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK) {
            StopPanning();
            return true;
        }
        return false;
    }
    // Panning starts only when it is enabled and there are rows below the fixed ones.
    if (m.Msg == WM_MBUTTONDOWN && q.IntelliPan != ipNone && q.RowCount() > q.FixedRows()) {
        prevcurs = q.Cursor();
        SetGridCursor(crPanOrigin);
        FHeld.hold(hpPanning);
        // The origin and the pointer both start at the press point, so the first tick lies in the
        // dead zone.
        wheelpanpos = wheelpancursor = {LoWordSigned(m.LParam), HiWordSigned(m.LParam)};
        SetTimer(&q, PanTimerID, PanTimerInterval);
        // The pointer may leave the grid while panning; its moves still steer the pan.
        q.SetMouseCapture(true);
        q.ShowHint = false;
        q.InvalidatePanOrigin();
        return true;
    }
    return false;
}
