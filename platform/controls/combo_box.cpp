#include "platform/controls/combo_box.h"

#include "platform/controls/list_box.h"
#include "platform/controls/popup.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

// The dropped list: the item under the pointer is highlighted, a release picks it.
class TComboBoxList : public TListBox {
public:
    explicit TComboBoxList(TComboBox& Combo) : TListBox(nullptr), combo_(Combo) {
        SetVisible(false);
        TabStop = false;
    }

protected:
    void MouseMove(TShiftState Shift, int X, int Y) override {
        TListBox::MouseMove(Shift, X, Y);
        if (const int index = ItemAtPos({X, Y}); index >= 0) SetItemIndex(index);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        TListBox::MouseUp(Button, Shift, X, Y);
        if (Button == mbLeft && ItemAtPos({X, Y}) >= 0) combo_.closeUp(true);
    }
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_CLOSE) {
            // A press elsewhere closes the list; on the combo box it does nothing more, or the
            // combo box would drop the list again.
            combo_.closeUp(false);
            m.Result = reinterpret_cast<TControl*>(m.LParam) == &combo_;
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
    const TPoint origin = ClientToScreen({0, Height()});
    list_->SetBounds(origin.X, origin.Y, Width(), shown * list_->ItemHeight() + 2);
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

void TComboBox::ItemPicked() {
    Notify(CBN_SELCHANGE);
    Click();
    OnChange(this);
}

void TComboBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomListControl::KeyDown(Key, Shift);
    if (DroppedDown()) {
        switch (Key) {
        case VK_RETURN: closeUp(true); break;
        case VK_ESCAPE: closeUp(false); break;
        case VK_F4: closeUp(true); break;
        case VK_UP: case VK_DOWN:
            if (Shift & ssAlt) closeUp(true);
            else list_->Perform(WM_KEYDOWN, Key, Shift);
            break;
        case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT: list_->Perform(WM_KEYDOWN, Key, Shift); break;
        default: return;
        }
        // The list's, not the field's nor the window's.
        Key = 0;
        return;
    }
    if (WindowBackend().NativeTextInput(*this)) return;
    if (Key == VK_DOWN) ItemSelectedNatively(ItemIndex() + 1);
    else if (Key == VK_UP && ItemIndex() > 0) ItemSelectedNatively(ItemIndex() - 1);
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
    canvas.DrawText(Text(), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
