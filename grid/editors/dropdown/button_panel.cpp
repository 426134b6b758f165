/*
 * Implements the keys of a button panel, their colours and font, and the panel control that lays
 * out, paints and clicks them. The key list and the appearance report changes through OnChange,
 * which the panel's constructor routes to a repaint unless a drop-down owns the panel.
 * BuildButtons fills the 28 calculator keys only while the list is empty and then calls
 * LayoutButtons, which fits them into a grid computed from the client rectangle; a resize, a new
 * image list or a new panel type lays them out again. Paint draws every key with the hot one last,
 * and the mouse handlers track the hot and pressed indexes, so that a release over the pressed key
 * calls ButtonClick.
 */
#include "grid/editors/dropdown/button_panel.h"

#include "grid/editors/dropdown/dropdown_colors.h"
#include "grid/editors/dropdown/dropdown_text.h"
#include "grid/editors/dropdown/watched_reference.h"
#include "platform/controls/edit.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/graphics/theme_service.h"

#include <algorithm>

TButtonAppearance::TButtonAppearance()
    : TButtonFaceColors({.Border = clBlack,
                         .BorderHot = clBlack,
                         .BorderDown = clBlack,
                         .BorderChecked = clBlue,
                         .Face = 0x9A915F,
                         .FaceTo = 0xB0A170,
                         .Down = 0x4B2F08,
                         .DownTo = 0xADB514,
                         .Hot = 0x9F6F1C,
                         .HotTo = 0xD5C244,
                         .Checked = ShadeColor(0xF5F0E1, -10, -10, 0),
                         .CheckedTo = ShadeColor(0xF9D2B2, -10, -10, 0),
                         .Disabled = ShadeColor(clWhite, -5, -5, -5),
                         .DisabledTo = ShadeColor(clWhite, -5, -5, -5)}) {
    font_.SetSize(10);
    font_.SetStyle(fsBold);
}

void TButtonAppearance::Assign(const TButtonAppearance& Source) {
    if (&Source != this) {
        c_ = Source.c_;
        font_.Assign(Source.font_);
        shineColor_ = Source.shineColor_;
        GlowColorHot = Source.GlowColorHot;
        GlowColorDown = Source.GlowColorDown;
        textColor_ = Source.textColor_;
        specialTextColor_ = Source.specialTextColor_;
    }
    // Fires even when Source is this object, so assigning an appearance to itself still acts as a
    // change notification.
    Changed();
}

// Left, Top, Width and Height are not copied, so a copied key keeps its own rectangle until
// LayoutButtons sets it.
void TButtonItem::Assign(const TButtonItem& Source) {
    Caption = Source.Caption;
    CaptionColor = Source.CaptionColor;
    Tag = Source.Tag;
    ImageIndex = Source.ImageIndex;
    Image = Source.Image;
    Enabled = Source.Enabled;
    Name = Source.Name;
}

void TButtonItems::Assign(const TButtonItems& Source) {
    if (&Source == this) return;
    // The copies start as default keys and take Source's content through Assign, so their
    // rectangles are all zero; items_ is replaced in one move and Changed fires once.
    std::vector<TButtonItem> copies(Source.items_.size());
    for (size_t i = 0; i < copies.size(); ++i) copies[i].Assign(Source.items_[i]);
    items_ = std::move(copies);
    Changed();
}

TButtonItem& TButtonItems::Add() {
    // The returned reference stays valid only until a later Add or Insert makes the vector
    // reallocate.
    TButtonItem& item = items_.emplace_back();
    Changed();
    return item;
}

TButtonItem& TButtonItems::Insert(int Index) {
    // An out-of-range index is clamped rather than refused: with 5 keys, Insert(-3) puts the new
    // key at index 0 and Insert(100) puts it at index 5.
    const auto at = items_.begin() + std::clamp(Index, 0, Count());
    TButtonItem& item = *items_.emplace(at);
    Changed();
    return item;
}

void TButtonItems::Delete(int Index) {
    // An index outside the list is ignored without firing Changed.
    if (Index < 0 || Index >= Count()) return;
    items_.erase(items_.begin() + Index);
    Changed();
}

void TButtonItems::Clear() {
    // Clearing an empty list fires no Changed.
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

TCustomButtonPanel::TCustomButtonPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    buttons_.OnChange = [this](TObject* Sender) { ButtonsChanged(Sender); };
    appearance_.OnChange = [this](TObject* Sender) { ButtonAppearanceChanged(Sender); };
}

void TCustomButtonPanel::ButtonsChanged(TObject*) {
    // A panel inside a drop-down leaves repainting to the drop-down.
    if (!exDropDown_) Invalidate();
}

void TCustomButtonPanel::ButtonAppearanceChanged(TObject*) {
    if (!exDropDown_) Invalidate();
}

// The keys exist only after this runs or after ResetButtons; BuildButtons leaves a list that
// already has keys untouched.
void TCustomButtonPanel::Loaded() {
    if (!exDropDown_) BuildButtons();
}

void TCustomButtonPanel::SetImages(TImageList* Value) {
    if (Value == images_) return;
    SetWatched<TImageList>(*this, images_, Value);
    LayoutButtons();
}

void TCustomButtonPanel::SetEdit(TCustomEdit* Value) { SetWatched<TCustomEdit>(*this, edit_, Value); }

void TCustomButtonPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    // The pointers are cleared only on removal, and not while the panel itself is being destroyed;
    // removing the image list also lays the keys out again.
    if (Operation != opRemove || IsDestroying()) return;
    if (AComponent == images_) {
        images_ = nullptr;
        LayoutButtons();
    }
    if (AComponent == edit_) edit_ = nullptr;
}

void TCustomButtonPanel::SetButtonPanelType(TButtonPanelType Value) {
    // A type change only lays the keys out again and never adds or removes any; switching to
    // plCustom leaves every rectangle where it was, because LayoutButtons returns early for that
    // type.
    if (Value == type_) return;
    type_ = Value;
    LayoutButtons();
}

void TCustomButtonPanel::GetButtonRect(int Index, TRect& R) const {
    // An index outside the list gives the rectangle {-1, -1, -1, -1}.
    R = inRange(Index) ? buttons_[static_cast<size_t>(Index)].Rect() : TRect{-1, -1, -1, -1};
}

// Rectangles are tested half-open in index order, and LayoutButtons makes neighbouring keys share
// a one-pixel column, so a point on that column belongs to the key with the lower index.
int TCustomButtonPanel::ButtonAtPos(int X, int Y) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const TRect r = buttons_[static_cast<size_t>(i)].Rect();
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
    }
    return -1;
}

void TCustomButtonPanel::InvalidateButton(int Index) {
    if (!inRange(Index)) return;
    const TRect r = buttons_[static_cast<size_t>(Index)].Rect();
    // The area is widened by 8 pixels on each side, beyond the key's own rectangle.
    InvalidateRect({r.Left - 8, r.Top - 8, r.Right + 8, r.Bottom + 8});
}

void TCustomButtonPanel::SetButtonHot(int Index) {
    // Index -1 is accepted and clears the hot key; an enabled key or -1 repaints both the old and
    // the new key, and InvalidateButton ignores -1.
    if (Index == buttonHot_ || (inRange(Index) && !enabled(Index))) return;
    InvalidateButton(buttonHot_);
    buttonHot_ = Index;
    InvalidateButton(Index);
}

void TCustomButtonPanel::SetButtonDown(int Index) {
    if (Index == buttonDown_ || (inRange(Index) && !enabled(Index))) return;
    InvalidateButton(buttonDown_);
    buttonDown_ = Index;
    InvalidateButton(Index);
}

void TCustomButtonPanel::GetButtonsRect(TRect& R) {
    // The keys' area is the client rectangle with OffSetX removed from the left and right edges
    // and OffSetY from the top and bottom.
    R = ClientRect();
    R.Left += OffSetX;
    R.Right -= OffSetX;
    R.Top += OffSetY;
    R.Bottom -= OffSetY;
}

void TCustomButtonPanel::GetButtonSize(TSize& ASize) {
    int gw = 0, gh = 0, tw = 0, th = 0;
    TCanvas& canvas = Canvas();
    canvas.Font.Assign(appearance_.Font());
    for (const TButtonItem& b : buttons_) {
        // A key's own picture takes precedence over its image-list glyph; the result uses the
        // largest glyph and the largest caption found among all keys.
        if (!b.Image->Empty()) {
            gw = std::max(gw, b.Image->Width());
            gh = std::max(gh, b.Image->Height());
        } else if (images_ && b.ImageIndex >= 0) {
            gw = std::max(gw, images_->Width);
            gh = std::max(gh, images_->Height);
        }
        const TSize text = GetTextSize(canvas, b.Caption);
        tw = std::max(tw, int(text.cx));
        th = std::max(th, int(text.cy));
    }
    if (ButtonLayout == ilCaptionLeft || ButtonLayout == ilCaptionRight) {
        // With the caption beside the glyph the widths add: ButtonOffSetX 4, a glyph 16 wide, a
        // caption 20 wide and CaptionGap 0 give 2*4 + 16 + 0 + 20 = 44. CaptionGap counts only
        // when a key has both a glyph and a caption.
        ASize.cx = 2 * ButtonOffSetX + gw + (gw > 0 && tw > 0 ? CaptionGap : 0) + tw;
        ASize.cy = std::max(th, gh) + 2 * ButtonOffSetY;
    } else {
        ASize.cx = std::max(tw, gw) + 2 * ButtonOffSetX;
        ASize.cy = 2 * ButtonOffSetY + gh + (gh > 0 && th >= 1 ? CaptionGap : 0) + th;
    }
}

void TCustomButtonPanel::ResetButtons() {
    // The list is cleared first, because BuildButtons does nothing while any keys remain.
    ClearButtons();
    BuildButtons();
}

void TCustomButtonPanel::BuildButtons() {
    if (!buttons_.empty()) return;
    // A plCustom panel gets no keys here, and the LayoutButtons call below returns at once for
    // that type.
    if (type_ == plCalculator) {
        // The order of this table fixes each key's index, which LayoutButtons' grid places and
        // OnButtonClick reports; Tag is a separate code carried by each key.
        static const struct {
            const char* caption;
            const char* name;
            int tag;
            bool special;
        } keys[] = {
            {"", "BTN_ON", 30, false},     {"Back", "BTN_BACK", 31, true}, {"CE", "BTN_CE", 32, true},
            {"C", "BTN_C", 16, true},       {"MC", "BTN_MC", 33, true},     {"MR", "BTN_MR", 34, true},
            {"MS", "BTN_MS", 35, true},     {"M+", "BTN_M+", 36, true},     {"0", "BTN_0", 0, false},
            {"1", "BTN_1", 1, false},       {"4", "BTN_4", 4, false},       {"7", "BTN_7", 7, false},
            {"8", "BTN_8", 8, false},       {"5", "BTN_5", 5, false},       {"2", "BTN_2", 2, false},
            {"+/-", "BTN_+/-", 14, false},  {".", "BTN_.", 15, false},      {"3", "BTN_3", 3, false},
            {"6", "BTN_6", 6, false},       {"9", "BTN_9", 9, false},       {"/", "BTN_/", 13, true},
            {"*", "BTN_*", 12, true},       {"-", "BTN_-", 11, true},       {"+", "BTN_+", 10, true},
            {"=", "BTN_=", 17, true},       {"1/x", "BTN_1/x", 38, false},  {"%", "BTN_%", 18, false},
            {"sqrt", "BTN_sqrt", 37, true},
        };
        for (const auto& k : keys) {
            TButtonItem& b = buttons_.Add();
            b.Caption = QString::fromLatin1(k.caption);
            b.Name = QString::fromLatin1(k.name);
            b.Tag = k.tag;
            b.Special = k.special;
            // Special keys also get this CaptionColor, while DrawButton itself picks the text
            // colour from Special.
            if (k.special) b.CaptionColor = 0x000080;
        }
    }
    LayoutButtons();
}

// Lays out 5 rows of 6 columns. With a keys' area of 308 by 204, W = (308 - 8) / 6 = 50 and H =
// (204 - 4) / 5 = 40.
void TCustomButtonPanel::LayoutButtons() {
    if (buttons_.empty() || type_ == plCustom) return;
    TRect R;
    GetButtonsRect(R);
    const int L = R.Left, T = R.Top;
    const int W = (R.Right - R.Left - 8) / 6;
    const int H = (R.Bottom - R.Top - 4) / 5;
    // With H = 40 the row tops are T, T+44, T+83, T+122 and T+161: a 4-pixel gap below the top
    // row, after which rows overlap by one pixel.
    int rows[5] = {T, T + H + 4, 0, 0, 0};
    for (int r = 2; r < 5; ++r) rows[r] = rows[r - 1] + H - 1;
    // With W = 50 the column lefts are L, L+54, L+103, L+152, L+206 and L+255, with 4-pixel gaps
    // after the memory column and after the digit block.
    int cols[6] = {L, L + W + 4, 0, 0, 0, 0};
    cols[2] = cols[1] + W - 1;
    cols[3] = cols[2] + W - 1;
    cols[4] = cols[3] + W + 4;
    cols[5] = cols[4] + W - 1;
    // Rows 1 to 4, column by column, as key indexes.
    static const int grid[6][4] = {{4, 5, 6, 7},     {11, 10, 9, 8},   {12, 13, 14, 15},
                                   {19, 18, 17, 16}, {20, 21, 22, 23}, {27, 26, 25, 24}};
    // In the grid, column 0 holds MC, MR, MS and M+, columns 1 to 3 hold the digits, with 7 8 9 on
    // the first of these rows and 0 +/- . on the last, column 4 holds / * - +, and column 5 holds
    // sqrt, %, 1/x and =.
    const auto place = [this](int index, int left, int top, int width, int height) {
        // An index beyond the key count is skipped, so a shorter list leaves the missing cells
        // empty.
        if (!inRange(index)) return;
        TButtonItem& b = buttons_[static_cast<size_t>(index)];
        b.Left = left, b.Top = top, b.Width = width, b.Height = height;
    };
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r) place(grid[c][r], cols[c], rows[r + 1], W, H);
    // Key 0 takes the top-left cell above the memory column.
    place(0, L, T, W, H);
    const int left0 = L + W + 4;
    const int right = cols[5] + W;
    // Back, CE and C share the span from column 1's left edge to column 5's right edge, with
    // 4-pixel gaps between them: with the example numbers the span is 251 wide and wb = (251 - 8)
    // / 3 = 81.
    const int wb = (right - left0 - 8) / 3;
    place(1, left0, T, wb, H);
    place(2, left0 + wb + 4, T, wb, H);
    // The last top key takes whatever width remains, so the rounding of wb never leaves it short
    // of the right edge.
    place(3, left0 + 2 * wb + 8, T, right - (left0 + 2 * wb + 8), H);
    Invalidate();
}

void TCustomButtonPanel::Resize() {
    TCustomControl::Resize();
    // The keys are laid out again on every resize, because their sizes come from the client
    // rectangle.
    LayoutButtons();
}

void TCustomButtonPanel::DrawButton(int Index, TCanvas& Canvas) {
    if (!inRange(Index)) return;
    const TButtonItem& b = buttons_[static_cast<size_t>(Index)];
    const TRect r = b.Rect();
    // The key is filled first with the canvas's current brush, which Paint sets to the panel
    // colour.
    Canvas.FillRect(r);
    const bool down = Index == buttonDown_, hot = Index == buttonHot_;
    const TVisualStylesBinding& styles = ExXPVS();
    HTHEME theme = styles.IsThemeActive() ? styles.OpenThemeData(this, "button") : nullptr;
    if (theme) {
        // The themed state follows the panel's own Enabled; a key's own Enabled affects only how
        // its glyph is drawn.
        const int state = !Enabled() ? PBS_DISABLED : down ? PBS_PRESSED : hot ? PBS_HOT : PBS_NORMAL;
        styles.DrawThemeBackground(theme, Canvas, BP_PUSHBUTTON, state, r, nullptr);
        styles.CloseThemeData(theme);
    } else {
        TRect face = r;
        DrawFrameControl(Canvas, face, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? unsigned(DFCS_PUSHED) : 0u));
    }
    TSize g{};
    const bool picture = !b.Image->Empty();
    if (picture) g = {b.Image->Width(), b.Image->Height()};
    else if (images_ && b.ImageIndex >= 0) g = {images_->Width, images_->Height};
    // A key has a glyph when its picture or its image-list entry has a width above zero, and the
    // picture wins when both exist.
    const bool graphic = g.cx > 0;
    const TRect content{r.Left + ButtonOffSetX, r.Top + ButtonOffSetY, r.Right - ButtonOffSetX, r.Bottom - ButtonOffSetY};
    Canvas.Font.Assign(appearance_.Font());
    Canvas.Font.SetColor(b.Special ? appearance_.SpecialTextColor() : appearance_.TextColor());
    Canvas.Brush.Style = bsClear;
    const auto drawGraphic = [&](int x, int y) {
        if (picture && b.Enabled) Canvas.Draw(x, y, *b.Image);
        else if (picture) Canvas.DrawDisabled(x, y, *b.Image);
        else if (graphic) images_->Draw(Canvas, x, y, b.ImageIndex, b.Enabled);
    };
    // Captions are centred horizontally only when there is no glyph, except that the top and
    // bottom layouts always add DT_CENTER.
    const unsigned line = DT_SINGLELINE | DT_VCENTER | (graphic ? 0u : unsigned(DT_CENTER));
    // The top edge that centres the glyph vertically in the content area: a content height of 32
    // and a glyph 16 high give content.Top + 8.
    const int middle = content.Top + (content.Height() - g.cy) / 2;
    switch (ButtonLayout) {
    case ilCaptionLeft: {
        // The caption's rectangle leaves the glyph's width free on the right, and the glyph then
        // starts after the measured caption width plus CaptionGap.
        TRect text{content.Left, content.Top, content.Right - g.cx, content.Bottom};
        Canvas.DrawText(b.Caption, text, line);
        drawGraphic(content.Left + GetTextSize(Canvas, b.Caption).cx + CaptionGap, middle);
        break;
    }
    case ilCaptionRight: {
        drawGraphic(content.Left, middle);
        TRect text{content.Left + (graphic ? g.cx + CaptionGap : 0), content.Top, content.Right, content.Bottom};
        Canvas.DrawText(b.Caption, text, line);
        break;
    }
    case ilCaptionTop: {
        TRect text{content.Left, content.Top, content.Right, content.Bottom - g.cy};
        Canvas.DrawText(b.Caption, text, line | DT_CENTER);
        // Without a caption the glyph is centred vertically; otherwise it sits below the caption's
        // height plus CaptionGap, aligned to the content's left edge.
        drawGraphic(content.Left, b.Caption.isEmpty() ? middle : content.Top + GetTextSize(Canvas, b.Caption).cy + CaptionGap);
        break;
    }
    case ilCaptionBottom: {
        drawGraphic(content.Left, b.Caption.isEmpty() ? middle : content.Top);
        TRect text{content.Left, content.Top + (graphic ? g.cy + CaptionGap : 0), content.Right, content.Bottom};
        Canvas.DrawText(b.Caption, text, line | DT_CENTER);
        break;
    }
    }
    // The brush is set back to solid so that the next key's FillRect paints again.
    Canvas.Brush.Style = bsSolid;
}

void TCustomButtonPanel::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
    // Only a panel on its own gets the black outline, and the brush is restored afterwards for the
    // keys' fills.
    if (!exDropDown_) {
        canvas.Pen.Color = clBlack;
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(ClientRect());
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
    }
    // The hot key last, so that its look lies over its neighbours' shared edges.
    DrawAllButtons(canvas);
    if (inRange(buttonHot_)) DrawButton(buttonHot_, canvas);
}

void TCustomButtonPanel::DrawAllButtons(TCanvas& Canvas) {
    for (int i = 0; i < buttons_.Count(); ++i)
        if (i != buttonHot_) DrawButton(i, Canvas);
}

void TCustomButtonPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    const int index = ButtonAtPos(X, Y);
    // A press outside every key, or on a disabled one, leaves the pressed index as it was.
    if (enabled(index)) SetButtonDown(index);
}

void TCustomButtonPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    const int index = ButtonAtPos(X, Y);
    // Moving over a gap or a disabled key clears the hot key.
    if (enabled(index)) SetButtonHot(index);
    else if (buttonHot_ >= 0) SetButtonHot(-1);
}

void TCustomButtonPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    int clicked = -1;
    // The click counts only when the release lands on the key that was pressed; the pressed index
    // is cleared before ButtonClick, so the handler finds no key down.
    if (buttonDown_ >= 0 && ButtonAtPos(X, Y) == buttonDown_) clicked = buttonDown_;
    SetButtonDown(-1);
    if (clicked >= 0) ButtonClick(clicked);
}

void TCustomButtonPanel::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    // When the mouse leaves the control, no key stays hot.
    if (Message.Msg == CM_MOUSELEAVE && buttonHot_ >= 0) SetButtonHot(-1);
}
