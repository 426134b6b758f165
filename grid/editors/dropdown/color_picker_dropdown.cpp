/*
 * Implements a colour-picking drop-down whose value is the pair itemIndex_ and selectedColor_,
 * kept in step by SetItemIndex and SetSelectedColor. The pop-up holds one panel per
 * ColorSelectionStyle. makePanel creates each panel lazily, and preparePanel refreshes it before
 * each drop and when the style changes; the form is then sized either to the list or to the panel.
 * Choices come back through selectorItemSelect for the list and panelSelect for the palette, cube
 * and spectrum. keys_.InternalCall marks choices driven by keys or the wheel, so that these leave
 * the pop-up open. Cancelling restores what preparePanel saved at the opening, and the edit area
 * paints a box of the colour beside its text.
 */
#include "grid/editors/dropdown/color_picker_dropdown.h"

#include "grid/editors/dropdown/color_cube.h"
#include "grid/editors/dropdown/color_palette.h"
#include "grid/editors/dropdown/hue_lightness_panel.h"
#include "grid/editors/dropdown/dropdown_form.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/web_colors.h"

// keys_ drives list navigation through four callbacks: the colour count, a refill of the list, a
// jump to the first or last colour, and a step forward or back.
TExColorPickerDropDown::TExColorPickerDropDown(TComponent* AOwner)
    : TExCustomDropDown(AOwner),
      keys_(this, {[this] { return static_cast<int>(colors_.size()); }, [this] { fillColorList(); },
                   [this](bool Last) { Last ? SelectLast() : SelectFirst(); },
                   [this](bool Next) { Next ? SelectNext() : SelectPrevious(); }}) {
    // The edit area takes no typing; it only shows the chosen colour.
    SetEditorEnabled(false);
    DropDownEnabled = true;
    SetDropDownHeight(200);
    DropDownHeader().SetVisible(false);
    DropDownFooter().SetVisible(false);
    SetCursor(crArrow);
    // The base made its pop-up before this class existed: the list joins it now.
    CreateDropDownForm();
}

TExColorPickerDropDown::~TExColorPickerDropDown() = default;

// ---- the value

void TColorItem::Assign(const TColorItem& Source) {
    Caption = Source.Caption;
    Color = Source.Color;
    Enabled = Source.Enabled;
    Hint = Source.Hint;
}

// Appends 16 entries with Add, so a second call gives 32 and any colours already present are kept.
// The values are in the byte order the rest of the file reads, with red in the low byte: Red is
// 0x0000FF and Blue is 0xFF0000.
void TExColorPickerDropDown::AddDefaultColors() {
    static const struct {
        const char* caption;
        TColor color;
    } defaults[] = {
        {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080},
        {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},   {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
        {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
    };
    for (const auto& d : defaults) {
        TColorItem& item = colors_.Add();
        item.Caption = QString::fromLatin1(d.caption);
        item.Color = d.color;
    }
}

// A negative Value clears the index but keeps selectedColor_, which panelSelect relies on to hold
// a colour that belongs to no item. Example with the 16 defaults: 3 sets selectedColor_ to Olive,
// 0x008080, then repaints and fires OnSelect.
void TExColorPickerDropDown::SetItemIndex(int Value) {
    if (Value >= static_cast<int>(colors_.size())) return;
    itemIndex_ = Value;
    if (Value >= 0) selectedColor_ = colors_[static_cast<size_t>(Value)].Color;
    Invalidate();
    OnSelect(this);
}

// The first item with an equal colour wins, and is chosen through SetItemIndex, which also fires
// OnSelect. With no match the index is cleared directly and OnSelect does not fire. An unchanged
// colour returns at once, leaving both the index and OnSelect untouched.
void TExColorPickerDropDown::SetSelectedColor(TColor Value) {
    if (Value == selectedColor_) return;
    selectedColor_ = Value;
    bool found = false;
    for (size_t i = 0; i < colors_.size() && !found; ++i)
        if (colors_[i].Color == Value) {
            SetItemIndex(static_cast<int>(i));
            found = true;
        }
    if (!found) itemIndex_ = -1;
    Invalidate();
}

QString TExColorPickerDropDown::GetSelectedColorText() const {
    // In the list style a chosen item's caption wins over ColorValueText; otherwise the text is
    // derived from selectedColor_. For example, 0x123456 gives "123456" with cvtHex,
    // "Red:86,Green:52,Blue:18" with cvtRGB and "#563412" with cvtHTML.
    if (style_ == csList && itemIndex_ >= 0) return colors_[static_cast<size_t>(itemIndex_)].Caption;
    const TColor rgb = ColorToRGB(selectedColor_);
    // Two upper-case hex digits of the low byte, so hex2(rgb >> 8) gives the middle byte.
    const auto hex2 = [](unsigned v) { return QString("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    switch (ColorValueText) {
    // cvtHex prints the stored value in its own byte order as six zero-padded digits, while cvtRGB
    // and cvtHTML read the bytes of ColorToRGB with red first; cvtNone falls to the empty default.
    case cvtHex: return QString("%1").arg(static_cast<unsigned>(selectedColor_), 6, 16, QLatin1Char('0')).toUpper();
    case cvtWebName: return ColorToWebColorName(selectedColor_);
    case cvtRGB:
        return QString("Red:%1,Green:%2,Blue:%3").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
    case cvtHTML: return "#" + hex2(rgb) + hex2(rgb >> 8) + hex2(rgb >> 16);
    default: return QString();
    }
}

void TExColorPickerDropDown::SetShowText(bool Value) {
    if (Value == showText_) return;
    showText_ = Value;
    Invalidate();
}

// A negative result from SteppedIndex leaves the value as it is.
void TExColorPickerDropDown::step(TListStep Step) {
    if (const int v = SteppedIndex(Step, itemIndex_, static_cast<int>(colors_.size())); v >= 0) SetItemIndex(v);
}

// ---- the panels

void TExColorPickerDropDown::CreateDropDownForm() {
    // The base builds the form first; the panel of the current style is added only when the base
    // actually produced one.
    TExCustomDropDown::CreateDropDownForm();
    if (DropDownForm()) createStylePanel();
}

void TExColorPickerDropDown::createStylePanel() {
    switch (style_) {
    case csList: createListPanel(); break;
    case csDiscrete: createPalettePanel(); break;
    case csColorCube: createCubePanel(); break;
    case csSpectrum: createSpectrumPanel(); break;
    }
}

namespace {
// Creates the panel only while the pointer is null and reports that in made, so a later opening
// reuses the same panel. Each call then moves it to the form's top-left at its own size and sets
// its colour.
template <typename T>
T* makePanel(T*& panel, TExCustomDropDown* owner, TWinControl* parent, TColor color, bool& made) {
    made = !panel;
    if (!panel) {
        panel = new T(owner);
        panel->SetParent(parent);
    }
    panel->SetBounds(0, 0, panel->Width(), panel->Height());
    panel->SetColor(color);
    return panel;
}
}  // namespace

void TExColorPickerDropDown::createListPanel() {
    bool made = false;
    makePanel(list_, this, DropDownForm(), DropDownColor(), made);
    list_->SetSelectorType(stColor);
    list_->SetHeight(150);
    list_->UpdateSelectorPanel();
    SetControl(list_);
}

void TExColorPickerDropDown::createPalettePanel() {
    bool made = false;
    makePanel(palette_, this, DropDownForm(), DropDownColor(), made);
    // Palette colours go only into a newly made palette, so repeated openings do not add them
    // again.
    if (made) palette_->AddPaletteColors();
    palette_->UpdateItems();
    SetControl(palette_);
}

void TExColorPickerDropDown::createCubePanel() {
    bool made = false;
    makePanel(cube_, this, DropDownForm(), DropDownColor(), made);
    SetControl(cube_);
}

void TExColorPickerDropDown::createSpectrumPanel() {
    bool made = false;
    makePanel(spectrum_, this, DropDownForm(), DropDownColor(), made);
    SetControl(spectrum_);
}

void TExColorPickerDropDown::hideOthers(TControl* Keep) {
    // Panels not made yet are null and are skipped; Keep stays at whatever visibility it had.
    for (TControl* panel : std::initializer_list<TControl*>{list_, palette_, cube_, spectrum_})
        if (panel && panel != Keep) panel->SetVisible(false);
}

void TExColorPickerDropDown::fillColorList() {
    // The item-select handler is dropped while the list is rebuilt and its index set, so those
    // changes cannot run selectorItemSelect. It is put back at the end.
    list_->OnItemSelect = nullptr;
    list_->SetColumns(Columns);
    list_->SetImages(Images());
    list_->SetItemLayout(Layout);
    list_->SetColor(DropDownColor());
    TSelectorItems& items = list_->Items();
    // The items are rebuilt from colors_ on every call, so edits to Colors() show at the next
    // drop.
    items.Clear();
    for (const TColorItem& color : colors_) {
        TSelectorItem* item = items.Add();
        item->SetCaption(color.Caption);
        item->SetColor(color.Color);
        item->Hint = color.Hint;
    }
    list_->SetColorBoxHeight(ColorBoxHeight);
    list_->SetColorBoxWidth(ColorBoxWidth);
    list_->SetItemAppearance(appearance_);
    list_->UpdateSelectorPanel();
    // itemIndex_ is -1 after a palette, cube or spectrum choice, and is passed on as it is.
    list_->SetItemIndex(itemIndex_);
    list_->OnItemSelect = [this](TObject*) { selectorItemSelect(); };
    list_->ShowHint = ShowHint;
}

// Switching is true when the style changes while the form exists; only then is the list made
// visible explicitly, while the other panels are always shown. Each branch ensures its panel
// exists, hides the others, pushes the current value into it and hooks its selection back to this
// control.
void TExColorPickerDropDown::preparePanel(bool Switching) {
    switch (style_) {
    case csList:
        createListPanel();
        hideOthers(list_);
        if (Switching) list_->SetVisible(true);
        fillColorList();
        // OnDrawColor is read again at each drop, so a handler set or cleared later takes effect
        // at the next opening.
        if (OnDrawColor)
            list_->OnDrawItem = [this](TObject*, TCanvas& Canvas, TRect R, int Index) { OnDrawColor(this, Canvas, R, Index); };
        else list_->OnDrawItem = nullptr;
        // Saved for DoHideDropDown, which puts it back when the pop-up is cancelled.
        oldItemIndex_ = itemIndex_;
        break;
    case csDiscrete:
        createPalettePanel();
        hideOthers(palette_);
        palette_->SetSelectedColor(selectedColor_);
        palette_->UpdateItems();
        // A palette choice closes the pop-up only when it was not made by keys or the wheel; cube
        // and spectrum choices always close it.
        palette_->OnItemSelect = [this](TObject*) { panelSelect(palette_->SelectedColor(), false); };
        palette_->SetItemColorStyle(SelectionColorStyle());
        palette_->SetVisible(true);
        break;
    case csColorCube:
        createCubePanel();
        hideOthers(cube_);
        cube_->SetSelectedColor(selectedColor_);
        cube_->InitCells();
        cube_->ResetLayout();
        cube_->OnSelect = [this](TObject*) { panelSelect(cube_->SelectedColor(), true); };
        cube_->SetVisible(true);
        break;
    case csSpectrum:
        createSpectrumPanel();
        hideOthers(spectrum_);
        spectrum_->SetSelectedColor(selectedColor_);
        spectrum_->UpdateLayout();
        spectrum_->OnSelect = [this](TObject*) { panelSelect(spectrum_->SelectedColor(), true); };
        spectrum_->SetVisible(true);
        break;
    }
    // Saved in every style, though on cancel only the palette uses it.
    oldSelectedColor_ = selectedColor_;
}

void TExColorPickerDropDown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    if (DropDownForm()) preparePanel(false);
}

void TExColorPickerDropDown::SetColorSelectionStyle(TColorSelectionStyle Value) {
    // Without a form only the style is stored; CreateDropDownForm later builds the matching panel.
    if (Value == style_) return;
    style_ = Value;
    if (!DropDownForm()) return;
    preparePanel(true);
    // The list sizes the form to its items, and the other panels size the form to themselves
    // before filling it.
    if (style_ == csList) {
        SizeToSelector(*list_);
        list_->Align = alClient;
    } else {
        sizeToPanel();
        Control()->Align = alClient;
    }
    DropDownForm()->ArrangeChildren();
    DropDownForm()->Invalidate();
}

void TExColorPickerDropDown::PlaceDropDownControl() {
    TExCustomDropDown::PlaceDropDownControl();
    // Only the list may be sized by the user.
    if (DropDownForm() && style_ != csList) DropDownForm()->Sizeable = false;
}

// The form wraps the visible control with a border on each side, plus any visible header and
// footer. Example: a palette 200 wide with a border of 1 gives a form 202 wide. With no visible
// control, the form takes this control's width and only the height of the border, header and
// footer.
void TExColorPickerDropDown::sizeToPanel() {
    TDropDownForm& form = *DropDownForm();
    TControl* control = Control();
    const bool shown = control && control->Visible();
    // Align is cleared first so the control keeps its own size while it is measured.
    if (control) control->Align = alNone;
    const int width = shown ? control->Width() + 2 * DropDownBorderWidth : Width();
    int height = 2 * DropDownBorderWidth;
    if (DropDownHeader().Visible()) height += DropDownHeader().Height;
    if (DropDownFooter().Visible()) height += DropDownFooter().Height;
    if (shown) height += control->Height();
    form.SetBounds(form.Left(), form.Top(), width, height);
}

void TExColorPickerDropDown::SetDropDownSize() {
    if (!DropDownForm()) return;
    // The list sizes the form to its selector once the list exists; before that the base rule
    // applies.
    if (style_ != csList) sizeToPanel();
    else if (list_) SizeToSelector(*list_);
    else TExCustomDropDown::SetDropDownSize();
}

void TExColorPickerDropDown::DoHideDropDown(bool Cancel) {
    TExCustomDropDown::DoHideDropDown(Cancel);
    // Only a cancel restores anything; a confirmed close keeps the current value. The list
    // restores through SetItemIndex, so selectedColor_ follows and OnSelect fires. In the cube and
    // spectrum styles a cancel changes nothing here.
    if (!Cancel) return;
    if (style_ == csList && list_) SetItemIndex(oldItemIndex_);
    // The palette goes back to the colour of the opening, and the value with it.
    if (style_ == csDiscrete && palette_) palette_->SetSelectedColor(oldSelectedColor_);
}

void TExColorPickerDropDown::DropDownFormDestroy() {
    TExCustomDropDown::DropDownFormDestroy();
    // While the whole control is being destroyed the pointers are left alone; otherwise they are
    // cleared so that makePanel gives the next form fresh panels.
    if (IsDestroying()) return;
    list_ = nullptr;
    palette_ = nullptr;
    cube_ = nullptr;
    spectrum_ = nullptr;
}

// ---- choosing

void TExColorPickerDropDown::selectorItemSelect() {
    // The list's index becomes the value. A click closes the pop-up, while a step made by keys or
    // the wheel, with InternalCall set, leaves it open.
    SetItemIndex(list_->ItemIndex());
    if (!keys_.InternalCall) DoHideDropDown(false);
}

void TExColorPickerDropDown::panelSelect(TColor Color, bool AlwaysClose) {
    // SetSelectedColor may match a named colour and fire OnSelect with its index; SetItemIndex(-1)
    // then clears the index, keeps the colour and fires OnSelect again. Example: choosing 0x0000FF
    // in the cube fires OnSelect with 9 for Red, then with -1.
    SetSelectedColor(Color);
    SetItemIndex(-1);
    if (AlwaysClose || !keys_.InternalCall) DoHideDropDown(false);
}

void TExColorPickerDropDown::SetSelectionColorStyle(TSelectionColorStyle AStyle) {
    TExCustomDropDown::SetSelectionColorStyle(AStyle);
    // The list's appearance follows the style; before the list exists, only the base keeps it.
    if (list_) list_->ItemAppearance().SetColorStyle(AStyle);
}

void TExColorPickerDropDown::SetComponentStyle(TExStyle AStyle) {
    TExCustomDropDown::SetComponentStyle(AStyle);
    // appearance_ is the one that fillColorList later hands to the list.
    SetItemAppearanceStyle(&appearance_, AStyle);
}

// ---- the wheel and the keys

void TExColorPickerDropDown::wheel(bool Down) {
    // A disabled or read-only control ignores the wheel, and the cube and spectrum do not respond
    // to it at all.
    if (!Enabled() || ReadOnly()) return;
    if (style_ == csList && list_) {
        keys_.Wheel(*list_, Down, DroppedDown());
    } else if (style_ == csDiscrete && palette_) {
        keys_.InternalCall = true;
        // When open, the wheel only moves the palette's hot box; when closed, it selects the next
        // or previous colour at once. InternalCall keeps panelSelect from closing anything during
        // the step.
        if (DroppedDown()) Down ? palette_->HotNext() : palette_->HotPrevious();
        else Down ? palette_->SelectNext() : palette_->SelectPrevious();
        keys_.InternalCall = false;
    }
}

void TExColorPickerDropDown::HandleWheelDown() {
    TExCustomDropDown::HandleWheelDown();
    wheel(true);
}

void TExColorPickerDropDown::HandleWheelUp() {
    TExCustomDropDown::HandleWheelUp();
    wheel(false);
}

void TExColorPickerDropDown::WndProc(TMessage& Message) {
    // Key-downs go to keyDownMessage, which passes them on to the base itself, in the order it
    // needs.
    if (Message.Msg == WM_KEYDOWN) keyDownMessage(Message);
    else TExCustomDropDown::WndProc(Message);
}

void TExColorPickerDropDown::keyDownMessage(TMessage& Message) {
    const auto key = static_cast<uint16_t>(Message.WParam);
    const auto shift = static_cast<TShiftState>(Message.LParam);
    // Handlers run below may destroy this control, so alive is checked after each of them before
    // any member is touched.
    const auto alive = alive_.Watch();
    // Enter over a hot item in the open pop-up chooses it.
    bool tookHot = false;
    // The hot item is taken before the base handles Enter, while the pop-up is still open.
    if (Enabled() && DroppedDown() && key == VK_RETURN) {
        if (style_ == csList && list_) {
            tookHot = keys_.TakeHot(*list_);
        } else if (style_ == csDiscrete && palette_ && palette_->ItemHot() >= 0) {
            palette_->SetItemIndex(palette_->ItemHot());
            tookHot = true;
        }
    }
    if (!*alive) return;
    TExCustomDropDown::WndProc(Message);
    if (!*alive || !Enabled() || (shift & ssAlt)) return;
    if (style_ == csList && list_) {
        // When keys_.KeyDown returns true, OnSelect fires here on top of any OnSelect from a step
        // it made. For example, closed on White, Up fires it with 14 and Enter fires it again with
        // 14.
        if (keys_.KeyDown(*list_, key, shift, tookHot, Columns, DroppedDown(), EditorEnabled())) OnSelect(this);
    } else if (style_ == csDiscrete && palette_) {
        keys_.InternalCall = true;
        palette_->KeySelect(key, EditorEnabled(), DroppedDown());
        keys_.InternalCall = false;
        // An Enter that did not take a hot box fires OnSelect with the current value; with tookHot
        // this line does not fire.
        if (key == VK_RETURN && !tookHot) OnSelect(this);
    }
}

// ---- the edit area

void TExColorPickerDropDown::PaintEditArea(TCanvas& Canvas) {
    TExCustomDropDown::PaintEditArea(Canvas);
    PaintSelectedColor(Canvas);
}

void TExColorPickerDropDown::PaintSelectedColor(TCanvas& Canvas) {
    // R is the edit area inside a 1-pixel margin, to the left of the drop-down button.
    const TRect R{1, 1, Width() - DropDownButtonWidth() - 2, Height() - 2};
    // A handler replaces all of the default painting, box and text alike.
    if (OnDrawSelectedColor) {
        OnDrawSelectedColor(this, Canvas, R);
        return;
    }
    if (selectedColor_ == clNone) return;
    // The box sits 4 pixels in and is centred vertically. Example: a control 22 high with
    // ColorBoxHeight 14 gives a box from x=5 to 19 and from y=5 to 19.
    const TRect box{R.Left + 4, (Height() - ColorBoxHeight) / 2 + R.Top, R.Left + 4 + ColorBoxWidth,
                    (Height() - ColorBoxHeight) / 2 + R.Top + ColorBoxHeight};
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clBlack;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = selectedColor_;
    Canvas.Rectangle(box);
    if (!showText_) return;
    Canvas.Font.Assign(Font());
    // Without an editor the focused text is drawn on the highlight colour, so the font switches to
    // the matching text colour.
    if (!EditorEnabled() && Focused()) Canvas.Font.SetColor(clHighlightText);
    TRect text{box.Right + 4, R.Top, R.Right, R.Bottom};
    // Only the text rectangle is filled, so the box keeps its colour.
    Canvas.Brush.Color = Focused() ? clHighlight : Color();
    Canvas.FillRect(text);
    Canvas.Brush.Style = bsClear;
    // The end ellipsis trims a long name to the rectangle, and DT_NOPREFIX keeps any & in a
    // caption literal.
    Canvas.DrawText(GetSelectedColorText(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The brush goes back to solid after the text was drawn transparently.
    Canvas.Brush.Style = bsSolid;
}
