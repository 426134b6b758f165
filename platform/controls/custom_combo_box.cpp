/*
 * A combo box drawn and driven by the program itself: a field, a button strip and a drop-down list
 * window that the box owns and deletes. Keys, typing and presses choose items through PickItem,
 * which hands the index to ItemSelectedNatively. ItemPicked then brings the field text and the
 * list highlight in line and raises the selection events. SetDroppedDown saves the index and text
 * before the list opens, so CloseUp(false) can put them back. selStart_ and selLength_ index
 * text_; they drive both the editing keys and the painted caret or selection.
 */
#include "platform/controls/custom_combo_box.h"

#include "platform/controls/combo_drop_list.h"
#include "platform/controls/popup.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

#include <QFontMetrics>
#include <algorithm>

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomListControl(AOwner) {
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    TabStop = true;
    list_ = new TComboDropList(*this);
}

TCustomComboBox::~TCustomComboBox() { delete list_; }

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    style_ = Value;
    // List styles keep no free text; Text() reads the selected item there, so any typed text is
    // dropped.
    if (ListStyle()) text_.clear();
    Invalidate();
}

void TCustomComboBox::SetItemIndex(int Index) {
    TCustomListControl::SetItemIndex(Index);
    // An editable field shows a chosen item fully selected. Index -1 leaves the typed text as it
    // is.
    if (!ListStyle() && ItemIndex() >= 0) {
        text_ = Items()[ItemIndex()];
        SelectAll();
    }
}

// Items().value gives an empty string for index -1, so a list style with nothing chosen reads
// empty.
QString TCustomComboBox::Text() const { return ListStyle() ? Items().value(ItemIndex()) : text_; }

void TCustomComboBox::SetText(const QString& Value) {
    if (ListStyle()) {
        // The text chooses its matching item, or -1 when none matches. The base call skips this
        // class's text and selection updates.
        TCustomListControl::SetItemIndex(static_cast<int>(Items().indexOf(Value)));
        return;
    }
    text_ = Value;
    // The caret stays inside the new text: selStart_ 8 with new text "abc" moves it to 3.
    selStart_ = std::min(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    Invalidate();
}

void TCustomComboBox::SetSelStart(int Value) {
    selStart_ = std::clamp(Value, 0, static_cast<int>(Text().size()));
    selLength_ = 0;
    Invalidate();
}

void TCustomComboBox::SetSelLength(int Value) {
    // The length is capped at the characters after selStart_: text 10 long, start 7 and a request
    // of 5 give 3.
    selLength_ = std::clamp(Value, 0, static_cast<int>(Text().size()) - selStart_);
    Invalidate();
}

void TCustomComboBox::SelectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(Text().size());
    Invalidate();
}

// Returns the first character whose midpoint lies right of X, else the text length. With 6-pixel
// characters from left 4, X 10 passes midpoint 7 but not 13, giving 1.
int TCustomComboBox::CharFromPos(int X) const {
    // The field's text starts inside the sunken edge and a pixel of margin, as painted; mirrored,
    // it ends there at the right.
    const QFontMetrics metrics(ToQFont(Font()));
    const int textLeft = UseRightToLeftAlignment() ? Width() - 4 - metrics.horizontalAdvance(text_) : 4;
    for (int i = 0; i < text_.size(); ++i) {
        const int mid = textLeft + (metrics.horizontalAdvance(text_.left(i)) + metrics.horizontalAdvance(text_.left(i + 1))) / 2;
        if (X < mid) return i;
    }
    return static_cast<int>(text_.size());
}

int TCustomComboBox::ItemHeight() const {
    if (itemHeight_ > 0) return itemHeight_;
    return QFontMetrics(ToQFont(Font())).height();
}

void TCustomComboBox::SetItemHeight(int Value) {
    // Zero or negative keeps the current height, so ItemHeight never falls back by this call.
    if (Value <= 0) return;
    itemHeight_ = Value;
    Invalidate();
}

int TCustomComboBox::ItemHeightOf(int Index) {
    int height = ItemHeight();
    // Only csOwnerDrawVariable asks OnMeasureItem, starting from ItemHeight. The result is at
    // least 1, so a zero answer still gives a row.
    if (style_ == csOwnerDrawVariable && Index >= 0 && Index < Count()) OnMeasureItem(this, Index, height);
    return std::max(1, height);
}

int TCustomComboBox::ButtonStripWidth() const { return style_ == csSimple ? 0 : GetSystemMetrics(SM_CXVSCROLL); }

void TCustomComboBox::SetDroppedDown(bool Value) {
    // csSimple never drops, and asking for the present state does nothing.
    if (Value == droppedDown_ || style_ == csSimple) return;
    if (Value) {
        DropDown();
        // Saved after OnDropDown runs, so an index the handler sets becomes the state a cancel
        // returns to.
        indexBeforeDrop_ = ItemIndex();
        textBeforeDrop_ = text_;
        droppedDown_ = true;
        list_->Prepare(droppedWidth_);
        ShowPopup(*list_, true);
        Notify(CBN_DROPDOWN);
    } else {
        CloseUp(true);
    }
}

void TCustomComboBox::CloseUp(bool Accept) {
    if (!droppedDown_) return;
    droppedDown_ = false;
    ShowPopup(*list_, false);
    // Only a cancel that changed the index restores the saved index and text and fires OnChange.
    // Text typed without changing the index stays.
    if (!Accept && ItemIndex() != indexBeforeDrop_) {
        TCustomListControl::SetItemIndex(indexBeforeDrop_);
        text_ = textBeforeDrop_;
        Change();
    }
    // CBN_CLOSEUP and OnCloseUp come for accepts and cancels alike, after the list is hidden.
    Notify(CBN_CLOSEUP);
    OnCloseUp(this);
    Invalidate();
}

void TCustomComboBox::DropDown() { OnDropDown(this); }
void TCustomComboBox::Change() { OnChange(this); }

void TCustomComboBox::Select() {
    // OnSelect, when set, replaces the OnChange a pick would fire.
    if (OnSelect) OnSelect(this);
    else Change();
}

void TCustomComboBox::PickItem(int Index) { ItemSelectedNatively(Index); }

// Closing with Accept true keeps the index just picked instead of restoring the saved one.
void TCustomComboBox::ChooseItem(int Index) {
    PickItem(Index);
    Notify(CBN_SELENDOK);
    CloseUp(true);
}

// Runs once the index has changed. An editable field takes the item text fully selected, and an
// open list moves its highlight along. Items() is indexed by ItemIndex(), so a valid index is
// expected here.
void TCustomComboBox::ItemPicked() {
    if (!ListStyle()) {
        text_ = Items()[ItemIndex()];
        SelectAll();
    }
    if (droppedDown_) list_->SetHotIndex(ItemIndex());
    Notify(CBN_SELCHANGE);
    Click();
    Select();
}

void TCustomComboBox::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CB_SETDROPPEDWIDTH:
        // The width is stored as given. The reply, like that of CB_GETDROPPEDWIDTH, is never
        // narrower than the box.
        droppedWidth_ = static_cast<int>(m.WParam);
        m.Result = std::max(droppedWidth_, Width());
        return;
    case CB_GETDROPPEDWIDTH:
        m.Result = std::max(droppedWidth_, Width());
        return;
    case CM_EXIT:
        // Losing focus closes an open list and keeps its pick.
        CloseUp(true);
        break;
    case CM_VISIBLECHANGED:
        // The list never outlives the combo box it drops from. Hidden by the program (an editor
        // closed while its pick is handled), the pick stands: only the user cancels one.
        if (!m.WParam) CloseUp(true);
        break;
    case CM_ENTER:
        if (!ListStyle()) SelectAll();
        break;
    default:
        break;
    }
    TCustomListControl::WndProc(m);
}

void TCustomComboBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomListControl::KeyDown(Key, Shift);
    const bool alt = Shift & ssAlt;
    // Page keys move one less than the rows shown, at least 1: DropDownCount 8 moves 7.
    const int page = std::max(1, DropDownCount - 1);
    // -2 marks "no move". Only a non-negative value is picked at the end.
    int next = -2;
    switch (Key) {
    case VK_F4:
        SetDroppedDown(!droppedDown_);
        return;
    case VK_UP:
    case VK_DOWN:
        if (alt) {
            SetDroppedDown(!droppedDown_);
            return;
        }
        // Clamped at both ends: at the last item Down picks it again, and Up from -1 gives 0.
        next = Key == VK_DOWN ? std::min(ItemIndex() + 1, Count() - 1) : std::max(ItemIndex() - 1, 0);
        break;
    case VK_PRIOR: next = std::max(ItemIndex() - page, 0); break;
    case VK_NEXT: next = std::min(ItemIndex() + page, Count() - 1); break;
    case VK_RETURN:
        if (droppedDown_) {
            // The item highlighted in the open list, by the pointer or the wheel, is taken.
            if (list_->HotIndex() >= 0) PickItem(list_->HotIndex());
            CloseUp(true);
            // Key is zeroed only when the list was open. A closed box leaves Enter unchanged for
            // the caller.
            Key = 0;
        }
        return;
    case VK_ESCAPE:
        if (droppedDown_) {
            CloseUp(false);
            Key = 0;
        }
        return;
    case VK_HOME:
    case VK_END:
        // List styles jump to the first or last item. Editable ones move the caret to the ends of
        // the text.
        if (ListStyle()) next = Key == VK_HOME ? 0 : Count() - 1;
        else SetSelStart(Key == VK_HOME ? 0 : static_cast<int>(text_.size()));
        break;
    case VK_LEFT:
    case VK_RIGHT:
        // Left collapses a selection to its start or steps back one. Right goes to the selection's
        // end or one past the caret. SetSelStart clamps, so Left at 0 stays at 0.
        if (!ListStyle()) SetSelStart(Key == VK_LEFT ? (selLength_ ? selStart_ : selStart_ - 1)
                                                     : selStart_ + std::max(selLength_, 1));
        return;
    case VK_DELETE:
        // Removes the selection, or the character after the caret. The edited text no longer names
        // an item, so the index becomes -1.
        if (!ListStyle() && (selLength_ > 0 || selStart_ < text_.size())) {
            text_.remove(selStart_, std::max(selLength_, 1));
            selLength_ = 0;
            TCustomListControl::SetItemIndex(-1);
            Notify(CBN_EDITCHANGE);
            Change();
            Invalidate();
        }
        return;
    default:
        return;
    }
    // An empty list can still give 0 from the Up, Prior or Home clamps; Count() > 0 keeps it from
    // being picked.
    if (next >= 0 && Count() > 0) PickItem(next);
}

void TCustomComboBox::KeyPress(QChar& Key) {
    TCustomListControl::KeyPress(Key);
    // Null, Enter and Escape were already handled as key-downs and are not typed.
    if (Key.isNull() || Key == QChar('\r') || Key == QChar(27)) return;
    if (ListStyle()) searchList(Key);
    else typeInto(Key);
}

void TCustomComboBox::searchList(QChar ch) {
    if (!AutoComplete) search_.Forget();
    search_.PauseMs = AutoCompleteDelay;
    const int found = search_.Find(Items(), ItemIndex(), ch);
    // Picks only when the search lands on another item, so finding the current one fires no
    // events.
    if (found >= 0 && found != ItemIndex()) PickItem(found);
}

void TCustomComboBox::typeInto(QChar ch) {
    QString text = text_;
    // Completion runs only when the edit reaches the end of the text, so typing in the middle
    // keeps what follows.
    const bool atEnd = selStart_ + selLength_ >= text.size();
    if (ch == QChar('\b')) {
        // Backspace removes the selection, or the character before the caret and moves the caret
        // back. At 0 with nothing selected, no change and no event.
        if (selLength_ > 0) text.remove(selStart_, selLength_);
        else if (selStart_ > 0) text.remove(--selStart_, 1);
        else return;
        selLength_ = 0;
    } else if (ch.unicode() >= 0x20) {
        // The selection is replaced, so the limit counts the text without it: MaxLength 5 and text
        // 5 long with 2 selected still take a character.
        if (MaxLength > 0 && text.size() - selLength_ >= MaxLength) return;
        text.replace(selStart_, selLength_, ch);
        ++selStart_;
        selLength_ = 0;
    } else {
        // Other control characters below space are ignored.
        return;
    }
    text_ = text;
    // Typed text names no item unless completeText finds one.
    TCustomListControl::SetItemIndex(-1);
    if (AutoComplete && ch != QChar('\b') && atEnd) completeText();
    Invalidate();
    Notify(CBN_EDITCHANGE);
    Change();
}

// Takes the first item that starts with the typed text, ignoring case, and shows its text with the
// completed tail selected, so the next key replaces it. "ap" with item "Apple" gives "Apple" with
// "ple" selected.
void TCustomComboBox::completeText() {
    for (int i = 0; i < Count(); ++i) {
        if (!Items()[i].startsWith(text_, Qt::CaseInsensitive)) continue;
        const int typed = static_cast<int>(text_.size());
        TCustomListControl::SetItemIndex(i);
        text_ = Items()[i];
        selStart_ = typed;
        selLength_ = static_cast<int>(text_.size()) - typed;
        return;
    }
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (CanFocus() && !Focused()) SetFocus();
    // Mirrored, the button strip stands at the left.
    const bool onButton = UseRightToLeftAlignment() ? X < ButtonStripWidth() + 2 : X >= Width() - ButtonStripWidth() - 2;
    // A list style drops on a press anywhere, an editable one only on the button.
    if (ListStyle() || onButton) SetDroppedDown(!droppedDown_);
}

int TCustomComboBox::listItemAt(int X, int Y) const {
    if (!droppedDown_) return -1;
    // The list is a separate window, so the point goes through screen coordinates. The result is
    // -1 while closed.
    return list_->ItemAtPos(list_->ScreenToClient(ClientToScreen({X, Y})));
}

// The press that dropped the list keeps the pointer: dragged into the list, it highlights the
// item under it, and released there it picks that item.
void TCustomComboBox::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseMove(Shift, X, Y);
    if (Shift & ssLeft)
        if (const int index = listItemAt(X, Y); index >= 0) list_->SetHotIndex(index);
}

void TCustomComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomListControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // A release over an item chooses it and closes. A release elsewhere leaves the list as it is.
    if (const int index = listItemAt(X, Y); index >= 0) ChooseItem(index);
}

void TCustomComboBox::DrawItem(TCanvas& Canvas, int Index, const TRect& Rect, TOwnerDrawState State) {
    const bool ownerDraw = style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
    // Background and font colours are set before OnDrawItem, so an owner-draw handler starts from
    // them.
    Canvas.Brush.Color = (State & odSelected) ? clHighlight : Color();
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect(Rect);
    Canvas.Font.Assign(Font());
    if (State & odSelected) Canvas.Font.SetColor(clHighlightText);
    if (ownerDraw && OnDrawItem) {
        OnDrawItem(this, Canvas, Index, Rect, State);
        return;
    }
    TRect r{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
    unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // The mirrored field shows its item from the right, as it shows a typed text.
    if ((State & odComboBoxEdit) && UseRightToLeftAlignment()) {
        r = {Rect.Left, Rect.Top, Rect.Right - 2, Rect.Bottom};
        format |= DT_RIGHT;
    }
    Canvas.Brush.Style = bsClear;
    Canvas.DrawText(Items().value(Index), r, format);
    Canvas.Brush.Style = bsSolid;
}

void TCustomComboBox::PaintWindow(TCanvas& Canvas) {
    const TRect client = ClientRect();
    Canvas.Brush.Color = Color();
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect(client);
    TRect frame = client;
    // BF_ADJUST shrinks frame to inside the sunken edge, so the strip and the field are placed
    // within it.
    DrawEdge(Canvas, frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    const int button = ButtonStripWidth();
    // Mirrored, the button strip and the field change sides and the text stands at the right.
    const bool mirrored = UseRightToLeftAlignment();
    if (button > 0) {
        const TRect b = mirrored ? TRect{frame.Left, frame.Top, frame.Left + button, frame.Bottom}
                                 : TRect{frame.Right - button, frame.Top, frame.Right, frame.Bottom};
        unsigned state = DFCS_SCROLLCOMBOBOX;
        if (!Enabled()) state |= DFCS_INACTIVE;
        if (droppedDown_) state |= DFCS_PUSHED;
        DrawFrameControl(Canvas, b, DFC_SCROLL, state);
    }
    const TRect field = mirrored ? TRect{frame.Left + button + 1, frame.Top, frame.Right - 1, frame.Bottom}
                                 : TRect{frame.Left + 1, frame.Top, frame.Right - button - 1, frame.Bottom};
    // The clip keeps long text off the button strip; RestoreDC removes it again.
    Canvas.SaveDC();
    Canvas.IntersectClipRect(field);
    // A focused list-style box shows its item highlighted only while the list is closed.
    const bool focusedItem = Focused() && ListStyle() && !droppedDown_;
    if (ListStyle() && ItemIndex() >= 0) {
        DrawItem(Canvas, ItemIndex(), field, TOwnerDrawState(odComboBoxEdit | (focusedItem ? odSelected | odFocused : 0)));
    } else {
        Canvas.Font.Assign(Font());
        if (!Enabled()) Canvas.Font.SetColor(clGrayText);
        Canvas.Brush.Style = bsClear;
        const int top = field.Top + (field.Height() - Canvas.TextHeight("Wg")) / 2;
        const int left = mirrored ? field.Right - 1 - Canvas.TextWidth(text_) : field.Left + 1;
        Canvas.TextOut(left, top, text_);
        if (Focused() && !ListStyle()) {
            const int from = left + Canvas.TextWidth(text_.left(selStart_));
            const int to = left + Canvas.TextWidth(text_.left(selStart_ + selLength_));
            Canvas.Brush.Style = bsSolid;
            // With no selection, a one-pixel caret is drawn at selStart_. With one, the span is
            // filled and its text is drawn again in highlight colour.
            Canvas.Brush.Color = selLength_ ? clHighlight : clWindowText;
            Canvas.FillRect({from, top, selLength_ ? to : from + 1, top + Canvas.TextHeight("Wg")});
            if (selLength_) {
                Canvas.Font.SetColor(clHighlightText);
                Canvas.Brush.Style = bsClear;
                Canvas.TextOut(from, top, text_.mid(selStart_, selLength_));
            }
        }
    }
    Canvas.RestoreDC();
    Canvas.Brush.Style = bsSolid;
}
