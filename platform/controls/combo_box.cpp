#include "platform/controls/combo_box.h"

#include "platform/controls/list_box.h"
#include "platform/controls/popup.h"
#include "platform/controls/screen.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

// The dropped list: it holds the item the field shows; the item under the pointer is
// highlighted, a release picks it.
class TComboBoxList : public TListBox {
public:
    explicit TComboBoxList(TComboBox& Combo) : TListBox(nullptr), combo_(Combo) {
        SetVisible(false);
        TabStop = false;
    }
    // A key of the combo box that moves through the list.
    void Step(uint16_t Key, TShiftState Shift) { TListBox::KeyDown(Key, Shift); }

protected:
    void MouseMove(TShiftState Shift, int X, int Y) override {
        TListBox::MouseMove(Shift, X, Y);
        if (const int index = ItemAtPos({X, Y}); index >= 0) SetItemIndex(index);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        TListBox::MouseUp(Button, Shift, X, Y);
        if (Button == mbLeft && ItemAtPos({X, Y}) >= 0) combo_.closeUp(true);
    }
    void ItemsChanged() override {
        TListBox::ItemsChanged();
        combo_.Invalidate();
    }
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_CLOSE) {
            // A press elsewhere closes the list; on the combo box it does nothing more, or the
            // combo box would drop the list again.
            combo_.closeUp(false);
            m.Result = reinterpret_cast<TControl*>(m.LParam) == &combo_;
            return;
        }
        // Should the window system give the pop-up the keyboard, the keys are the combo box's.
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR) {
            combo_.WndProc(m);
            return;
        }
        TListBox::WndProc(m);
    }

private:
    TComboBox& combo_;
};

TComboBox::TComboBox(TComponent* AOwner) : TCustomListControl(AOwner) {
    SetBounds(0, 0, 145, 22);
    SetColor(clWindow);
    TabStop = true;
    // OnClick tells a pick, not a press that drops the list.
    ControlStyle &= ~unsigned(csClickEvents);
}

TComboBox::~TComboBox() { delete list_; }

TWinControl* TComboBox::DropList() const { return list_; }

bool TComboBox::DroppedDown() const { return list_ && list_->Visible(); }

int TComboBox::shownIndex() const { return DroppedDown() ? list_->ItemIndex() : ItemIndex(); }

void TComboBox::SetDroppedDown(bool Value) {
    if (Value == DroppedDown()) return;
    if (!Value) {
        closeUp(false);
        return;
    }
    if (!list_) list_ = new TComboBoxList(*this);
    list_->Font().Assign(Font());
    list_->SetItems(Items());
    const int shown = std::clamp(Count(), 1, std::max(1, DropDownCount));
    const TPoint origin = ClientToScreen({0, 0});
    const TRect r = DroppedListBounds(Rect(origin.X, origin.Y, origin.X + Width(), origin.Y + Height()),
                                      {Width(), shown * list_->ItemHeight() + 2});
    list_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    list_->SetItemIndex(ItemIndex());
    ShowPopup(*list_, true);
    Invalidate();
}

void TComboBox::closeUp(bool Accept) {
    if (!DroppedDown()) return;
    ShowPopup(*list_, false);
    if (Accept) ItemSelectedNatively(list_->ItemIndex());
    Invalidate();
}

void TComboBox::moveTo(int Index) {
    if (Index < 0 || Index >= Count()) return;
    if (DroppedDown()) list_->SetItemIndex(Index);
    else ItemSelectedNatively(Index);
}

int TComboBox::listItemAt(int X, int Y) const {
    if (!DroppedDown()) return -1;
    return list_->ItemAtPos(list_->ScreenToClient(ClientToScreen({X, Y})));
}

void TComboBox::ItemPicked() {
    Notify(CBN_SELCHANGE);
    Click();
    OnChange(this);
}

void TComboBox::WndProc(TMessage& m) {
    // The list never stays behind a combo box that lost the keyboard or went.
    if (m.Msg == CM_EXIT || (m.Msg == CM_VISIBLECHANGED && !m.WParam)) closeUp(false);
    TCustomListControl::WndProc(m);
}

void TComboBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomListControl::KeyDown(Key, Shift);
    if (!Key) return;
    const bool alt = Shift & ssAlt;
    if (Key == VK_F4 || (alt && (Key == VK_UP || Key == VK_DOWN))) {
        if (DroppedDown()) closeUp(true);
        else SetDroppedDown(true);
        Key = 0;
        return;
    }
    if (DroppedDown()) {
        switch (Key) {
        case VK_RETURN: closeUp(true); break;
        case VK_ESCAPE: closeUp(false); break;
        // Tab picks what the field shows and moves on.
        case VK_TAB: closeUp(true); return;
        case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
            list_->Step(Key, Shift);
            break;
        default: return;
        }
        // The list's, not the window's.
        Key = 0;
        return;
    }
    const int page = std::max(1, DropDownCount - 1);
    const int at = ItemIndex();
    switch (Key) {
    case VK_UP: moveTo(std::max(at - 1, 0)); break;
    case VK_DOWN: moveTo(std::min(at + 1, Count() - 1)); break;
    case VK_HOME: moveTo(0); break;
    case VK_END: moveTo(Count() - 1); break;
    case VK_PRIOR: moveTo(std::max(at - page, 0)); break;
    case VK_NEXT: moveTo(std::min(at + page, Count() - 1)); break;
    default: break;
    }
}

void TComboBox::KeyPress(QChar& Key) {
    TCustomListControl::KeyPress(Key);
    if (Key.isNull()) return;
    moveTo(typeAhead_.Find(Items(), shownIndex(), Key));
}

void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    typeAhead_.Forget();
    if (CanFocus() && !Focused()) SetFocus();
    if (DroppedDown()) closeUp(false);
    else SetDroppedDown(true);
}

void TComboBox::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseMove(Shift, X, Y);
    // The press that dropped the list, dragged into it, highlights the item under it.
    if (Shift & ssLeft)
        if (const int index = listItemAt(X, Y); index >= 0) list_->SetItemIndex(index);
}

void TComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft && listItemAt(X, Y) >= 0) closeUp(true);
}

bool TComboBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TCustomListControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    // A closed list changes by the wheel only while it has the keyboard; otherwise the wheel
    // goes on to the window, so that a pointer passing over it changes nothing.
    if (!DroppedDown() && !Focused()) return false;
    const int at = shownIndex();
    moveTo(WheelDelta > 0 ? std::max(at - 1, 0) : std::min(at + 1, Count() - 1));
    return true;
}

void TComboBox::PaintWindow(TCanvas& canvas) {
    canvas.Brush.Color = Color();
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(ClientRect());
    const int button = Height() - 2;
    const TRect arrow{Width() - 1 - button, 1, Width() - 1, Height() - 1};
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(arrow);
    canvas.Pen.Color = Enabled() ? clWindowText : clGrayText;
    const int cx = (arrow.Left + arrow.Right) / 2;
    const int cy = Height() / 2 - 1;
    for (int i = 0; i < 4; ++i) {
        canvas.MoveTo(cx - 3 + i, cy + i);
        canvas.LineTo(cx + 4 - i, cy + i);
    }
    canvas.Brush.Style = bsClear;
    canvas.Font.Assign(Font());
    if (!Enabled()) canvas.Font.SetColor(clGrayText);
    TRect r{3, 0, arrow.Left, Height()};
    // The focused list shows its choice highlighted, as a list the user can type into does.
    if (Focused()) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clHighlight;
        canvas.FillRect(TRect{2, 2, arrow.Left - 1, Height() - 2});
        canvas.DrawFocusRect(TRect{2, 2, arrow.Left - 1, Height() - 2});
        canvas.Brush.Style = bsClear;
        if (Enabled()) canvas.Font.SetColor(clHighlightText);
    }
    canvas.DrawText(Items().value(shownIndex()), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}
