#include "grid/stringgrid/filter/drop_lists.h"

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/mouse.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/message_ids.h"

// ---- check list

namespace {
constexpr int Box_Size = 11;
}

bool TCheckListBox::Checked(int Index) const {
    return Index >= 0 && Index < static_cast<int>(checked_.size()) && checked_[static_cast<size_t>(Index)];
}

void TCheckListBox::SetChecked(int Index, bool Value) {
    if (Index < 0 || Index >= Count()) return;
    if (static_cast<int>(checked_.size()) < Count()) checked_.resize(static_cast<size_t>(Count()), false);
    checked_[static_cast<size_t>(Index)] = Value;
    Invalidate();
}

void TCheckListBox::toggle(int Index) {
    if (Index < 0 || Index >= Count()) return;
    SetChecked(Index, !Checked(Index));
    ClickCheck(Index);
}

void TCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TListBox::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && LayoutX(X) < ItemRect(0).Left + CheckWidth) toggle(ItemAtPos({X, Y}));
}

void TCheckListBox::KeyPress(QChar& Key) {
    TListBox::KeyPress(Key);
    if (Key == QLatin1Char(' ')) toggle(ItemIndex());
}

void TCheckListBox::DrawItem(TCanvas& canvas, int Index, TRect Rect) {
    // The box stands left of the text; the highlight covers the text alone.
    const int top = Rect.Top + (Rect.Height() - Box_Size) / 2;
    const TRect box{Rect.Left + 2, top, Rect.Left + 2 + Box_Size, top + Box_Size};
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect({Rect.Left, Rect.Top, Rect.Left + CheckWidth, Rect.Bottom});
    canvas.Brush.Color = clWindow;
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(box);
    if (Checked(Index)) {
        canvas.Pen.Color = clWindowText;
        for (int dy = 0; dy < 2; ++dy) {
            canvas.MoveTo(box.Left + 2, box.Top + 5 + dy);
            canvas.LineTo(box.Left + 4, box.Top + 7 + dy);
            canvas.LineTo(box.Left + 9, box.Top + 2 + dy);
        }
    }
    Rect.Left += CheckWidth;
    TListBox::DrawItem(canvas, Index, Rect);
}

// ---- drop-down lists

namespace {
// A cancel mode with the cursor outside the list closes the drop-down.
void cancelOutside(TControl& list, TExStringGrid& grid, TPoint p) {
    const TRect r = list.ClientRect();
    if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return;
    list.Hide();
    grid.SetFilterColumn(-1);
}

// The framework's cancel mode asks with the pointer where it is now.
bool cancelModeArrived(TControl& list, const TMessage& m, TPoint& ClientCursor) {
    if (m.Msg != CM_CANCELMODE || !list.Visible()) return false;
    ClientCursor = list.ScreenToClient(Mouse.CursorPos());
    return true;
}
}  // namespace

TDropList::TDropList(TExStringGrid* AGrid) : TListBox(AGrid), FGrid(AGrid) {}

void TDropList::pick() {
    Hide();
    OnSelect(this, ItemIndex());
}

void TDropList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TListBox::MouseUp(Button, Shift, X, Y);
    pick();
}

void TDropList::KeyPress(QChar& Key) {
    TListBox::KeyPress(Key);
    if (Key == QChar(13)) pick();
}

void TDropList::CancelMode(TPoint ClientCursor) { cancelOutside(*this, *FGrid, ClientCursor); }

void TDropList::WndProc(TMessage& Message) {
    if (TPoint at; cancelModeArrived(*this, Message, at)) CancelMode(at);
    // Enter picks: it is the list's, not the window's default button's; nor does Escape reach
    // the window's cancel button past the open list. Tab is the window's, as for any list box:
    // it moves the focus on, which closes the list.
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = Message.WParam == VK_TAB ? 0u : uint32_t{DLGC_WANTALLKEYS};
        return;
    }
    TListBox::WndProc(Message);
}

TDropCheckList::TDropCheckList(TExStringGrid* AGrid) : TCheckListBox(AGrid), FGrid(AGrid) {}

void TDropCheckList::ClickCheck(int) { OnSelect(this, -1); }

void TDropCheckList::CancelMode(TPoint ClientCursor) { cancelOutside(*this, *FGrid, ClientCursor); }

void TDropCheckList::WndProc(TMessage& Message) {
    if (TPoint at; cancelModeArrived(*this, Message, at)) CancelMode(at);
    TCheckListBox::WndProc(Message);
}
