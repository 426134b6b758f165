/*
 * Builds, styles and tears down the drop-down edit: its drop button, the hidden pop-up form whose
 * events are routed back to the virtual handlers here, the header, footer and button appearances,
 * and the attached label. Appearance changes reach an open pop-up through headerOrFooterChanged.
 * Notification clears any held pointer whose component is removed, and the destructor detaches the
 * form's handlers before deleting it. The style setters copy table colours into the pop-up, the
 * strips and the buttons. The label is placed again after each bounds, margin, position,
 * transparency or font change.
 */
#include "grid/editors/dropdown/ex_custom_dropdown.h"

#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/editors/dropdown/dropdown_edit_button.h"
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/dropdown_styles.h"
#include "grid/editors/dropdown/watched_reference.h"
#include "grid/foundation/color_routines.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/graphics/canvas.h"
#include "platform/system/platform_version.h"

TExCustomDropDown::TExCustomDropDown(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    // This runs this class's SetBounds override, whose updateLabel returns at once while the label
    // has no control or parent.
    SetBounds(Left(), Top(), 200, 21);
    // Virtual calls made in a constructor run this class's versions, so a descendant's
    // CreateDropDownForm or CreateDropDownButton is not used here. The form is sized from
    // dropDownWidth_ and dropDownHeight_, which are still 0.
    CreateDropDownForm();
    CreateDropDownButton();
    SetReadOnly(false);
    SetText(QString());
    oldText_.clear();
    // The appearances must exist before the style setters below, which write into header_, footer_
    // and buttonAppearance_.
    header_ = std::make_unique<THeaderAppearance>();
    header_->OnChange = [this](TObject*) { headerOrFooterChanged(); };
    // Copies the handler so a button change and any other strip change both end in
    // headerOrFooterChanged.
    header_->OnButtonsChanged = header_->OnChange;
    footer_ = std::make_unique<TFooterAppearance>();
    footer_->OnChange = [this](TObject*) { headerOrFooterChanged(); };
    footer_->OnButtonsChanged = footer_->OnChange;
    buttonAppearance_ = std::make_unique<TExButtonAppearance>();
    // Takes the high 16 bits of the returned version, so a value of 0x00060000 gives 6 and counts
    // as themed, while 0x00050052 gives 5 and does not.
    isThemed_ = (GetCommonControlsVersionMS() >> 16) > 5;
    SetSelectionColorStyle(scOffice2007);
    SetComponentStyle(tsOffice2007Luna);
    label_.Margin = 0;
    // Any later change to the label font places the label again.
    label_.Font.OnChange = [this](TObject*) { updateLabel(); };
}

TExCustomDropDown::~TExCustomDropDown() {
    // Detached first so that a font change during destruction cannot call updateLabel on this
    // half-destroyed object.
    label_.Font.OnChange = nullptr;
    // The pop-up goes first and is told nothing more: its hiding and its strips must not reach
    // back into a drop-down that is half gone.
    if (form_) {
        TDropDownForm* form = form_;
        // Cleared before the delete, so anything reached while the form is destroyed finds form_
        // already null.
        form_ = nullptr;
        form->SetExDropDown(nullptr);
        form->OnHide = nullptr;
        form->OnDestroy = nullptr;
        form->OnKeyDown = nullptr;
        form->OnKeyUp = nullptr;
        form->OnKeyPress = nullptr;
        form->OnMouseWheel = nullptr;
        form->OnSizing = nullptr;
        delete form;
    }
    // Deleting a null pointer does nothing, so this also holds when Notification has already
    // cleared button_.
    delete button_;
    button_ = nullptr;
}

void TExCustomDropDown::CreateDropDownForm() {
    // A second call keeps the existing form and its handlers.
    if (form_) return;
    form_ = new TDropDownForm(this);
    form_->SetExDropDown(this);
    form_->SetVisible(false);
    form_->SetBounds(0, 0, dropDownWidth_, dropDownHeight_);
    form_->OnHide = [this](TObject*) { DropDownFormHide(); };
    form_->OnKeyPress = [this](TObject*, QChar& Key) { DropDownFormKeyPress(Key); };
    form_->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState Shift) { DropDownFormKeyDown(Key, Shift); };
    form_->OnKeyUp = [this](TObject*, uint16_t& Key, TShiftState Shift) { DropDownFormKeyUp(Key, Shift); };
    // A negative delta goes to the wheel-down handler, and a zero or positive delta goes to the
    // wheel-up handler. Handled is set either way, so the form does no default scrolling.
    form_->OnMouseWheel = [this](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        if (Delta < 0) DropDownFormWheelDown();
        else DropDownFormWheelUp();
        Handled = true;
    };
    form_->OnDestroy = [this](TObject*) { DropDownFormDestroy(); };
    form_->OnSizing = [this](TObject*) { DropDownFormSizing(); };
}

void TExCustomDropDown::CreateDropDownButton() {
    // The button is created once, but its width, height, visibility and focus target are applied
    // again on every call.
    if (!button_) {
        button_ = new TDropDownEditButton(this);
        button_->SetParent(this);
        button_->OnClick = [this](TObject*) { ShowDropDownOnClick(); };
    }
    UpdateDropDownButton();
}

void TExCustomDropDown::UpdateDropDownButton() {
    button_->SetButtonWidth(buttonWidth_);
    button_->SetHeight(17);
    button_->SetVisible(true);
    button_->SetFocusControl(this);
    // Resized after the button width changes, so the edit area leaves room for the button.
    ResizeEdit();
}

// ---- properties

void TExCustomDropDown::SetDropDownWidth(int Value) {
    // Setting the same width again returns here and keeps any user-sized width. A new width resets
    // userDropDownWidth_ to -1, its starting value.
    if (dropDownWidth_ == Value) return;
    dropDownWidth_ = Value;
    userDropDownWidth_ = -1;
}

void TExCustomDropDown::SetDropDownHeight(int Value) {
    // Same as the width: only a changed height drops the user-sized height.
    if (dropDownHeight_ == Value) return;
    dropDownHeight_ = Value;
    userDropDownHeight_ = -1;
}

void TExCustomDropDown::SetImages(TImageList* Value) {
    // When the image list is removed, Notification clears images_ and repaints.
    SetWatched(*this, images_, Value);
}

void TExCustomDropDown::SetControl(TControl* Value) {
    // An unchanged control is not placed in the pop-up again.
    if (control_ == Value) return;
    SetWatched(*this, control_, Value);
    PlaceDropDownControl();
}

void TExCustomDropDown::SetDropDownButtonWidth(int Value) {
    // Without a button, nothing is stored, so buttonWidth_ keeps its old value.
    if (buttonWidth_ == Value || !button_) return;
    buttonWidth_ = Value;
    button_->SetButtonWidth(Value);
    ResizeEdit();
}

void TExCustomDropDown::SetDropDownButtonHint(const QString& Value) {
    if (buttonHint_ == Value) return;
    buttonHint_ = Value;
    button_->SetHint(Value);
    // The hint shows only while it is non-empty.
    button_->ShowHint = !Value.isEmpty();
}

QString TExCustomDropDown::DropDownButtonCaption() const { return button_->ButtonCaption(); }
void TExCustomDropDown::SetDropDownButtonCaption(const QString& Value) { button_->SetButtonCaption(Value); }
void TExCustomDropDown::SetDropDownButtonGlyph(const TGraphic* Value) { button_->SetGlyph(Value); }

void TExCustomDropDown::SetBorderColor(TColor Value) {
    borderColor_ = Value;
    Invalidate();
    // Repaints the button's inner button as well, so the button's frame follows the new border
    // colour together with the edit's frame.
    if (button_) button_->Button()->Invalidate();
}

void TExCustomDropDown::SetDisabledBorder(bool Value) {
    disabledBorder_ = Value;
    Invalidate();
}

void TExCustomDropDown::SetEditorEnabled(bool Value) {
    editorEnabled_ = Value;
    // Double clicks are taken by the control only while the value can be typed into.
    if (Value) ControlStyle |= csDoubleClicks;
    else ControlStyle &= ~unsigned(csDoubleClicks);
}

QString TExCustomDropDown::Version() const {
    const auto v = static_cast<uint32_t>(GetVersionNr());
    return QString("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 0xFF).arg((v >> 8) & 0xFF).arg(v & 0xFF);
}

void TExCustomDropDown::Assign(const TExCustomDropDown& Source) {
    // Copying from itself does nothing.
    if (&Source == this) return;
    FocusDraw = Source.FocusDraw;
    ForceShadow = Source.ForceShadow;
    DropDownEnabled = Source.DropDownEnabled;
    SetDropDownColor(Source.dropDownColor_);
    DropDownColorTo = Source.DropDownColorTo;
    DropDownGradient = Source.DropDownGradient;
    DropDownBorderColor = Source.DropDownBorderColor;
    DropDownBorderWidth = Source.DropDownBorderWidth;
    DropDownShadow = Source.DropDownShadow;
    // Going through the size setters drops this control's user-sized pop-up width and height
    // whenever the source's size differs.
    SetDropDownWidth(Source.dropDownWidth_);
    SetDropDownHeight(Source.dropDownHeight_);
    DropDownSizeable = Source.DropDownSizeable;
    editType_ = Source.editType_;
    ReturnIsTab = Source.ReturnIsTab;
    LengthLimit = Source.LengthLimit;
    precision_ = Source.precision_;
    Prefix = Source.Prefix;
    Suffix = Source.Suffix;
    DefaultHandling = Source.DefaultHandling;
    CanUndo = Source.CanUndo;
    ExcelStyleDecimalSeparator = Source.ExcelStyleDecimalSeparator;
    ValidChars = Source.ValidChars;
    Signed = Source.Signed;
    AutoThousandSeparator = Source.AutoThousandSeparator;
    buttonAppearance_->Assign(*Source.buttonAppearance_);
    header_->Assign(*Source.header_);
    footer_->Assign(*Source.footer_);
    DropPosition = Source.DropPosition;
    Flat = Source.Flat;
    SetDropDownButtonWidth(Source.buttonWidth_);
    SetDropDownButtonHint(Source.buttonHint_);
    editorEnabled_ = Source.editorEnabled_;
    // Passes the source button's glyph to SetGlyph, and the caption follows.
    button_->SetGlyph(&Source.button_->Glyph());
    button_->SetButtonCaption(Source.button_->ButtonCaption());
    // Uses SetImages, so the images_ pointer is set through the same SetWatched path as a direct
    // SetImages call.
    SetImages(Source.images_);
    selectionColorStyle_ = Source.selectionColorStyle_;
    SelectionColor = Source.SelectionColor;
    SelectionColorTo = Source.SelectionColorTo;
}

void TExCustomDropDown::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomMaskEdit::Notification(AComponent, Operation);
    // The base class sees every notice first; only removals concern the fields below.
    if (Operation != opRemove) return;
    label_.Forget(AComponent);
    if (AComponent == images_) {
        images_ = nullptr;
        Invalidate();
    }
    if (AComponent == control_) control_ = nullptr;
    // A form or button freed elsewhere is forgotten here, so the destructor does not delete it
    // again.
    if (AComponent == form_) form_ = nullptr;
    if (AComponent == button_) button_ = nullptr;
}

void TExCustomDropDown::headerOrFooterChanged() {
    // Changes show at once while the pop-up is open, else at the next opening.
    if (droppedDown_ && form_) form_->InitializeAndUpdate();
}

// ---- styles

void TExCustomDropDown::SetComponentStyle(TExStyle AStyle) {
    // The style is recorded even when the table has no colours for it. In that case everything
    // else keeps its current colours.
    exStyle_ = AStyle;
    TDropDownStyleColors colors;
    if (!DropDownStyleColors(AStyle, colors)) return;
    SetDropDownColor(colors.DropDownColor);
    DropDownColorTo = colors.DropDownColorTo;
    // The pop-up border changes only for styles whose entry sets one.
    if (colors.SetsBorderColor) DropDownBorderColor = colors.DropDownBorderColor;
    header_->Color = colors.HeaderColor;
    header_->ColorTo = colors.HeaderColorTo;
    header_->Font().SetColor(colors.HeaderFontColor);
    header_->BorderColor = colors.HeaderBorderColor;
    footer_->Color = colors.FooterColor;
    footer_->ColorTo = colors.FooterColorTo;
    footer_->Font().SetColor(colors.FooterFontColor);
    footer_->BorderColor = colors.FooterBorderColor;
    TButtonStyleColors b;
    // The button colours are taken from ButtonStyleColors for every style that gets this far; its
    // result is not checked.
    ButtonStyleColors(AStyle, b);
    TExButtonAppearance& a = *buttonAppearance_;
    a.SetColor(b.Color);
    a.SetColorTo(b.ColorTo);
    a.SetBorderColor(b.BorderColor);
    a.SetColorHot(b.ColorHot);
    a.SetColorHotTo(b.ColorHotTo);
    a.SetBorderColorHot(b.BorderColorHot);
    a.SetColorDown(b.ColorDown);
    a.SetColorDownTo(b.ColorDownTo);
    a.SetBorderColorDown(b.BorderColorDown);
    a.SetColorDisabled(b.ColorDisabled);
    a.SetColorDisabledTo(b.ColorDisabledTo);
    a.SetColorChecked(b.ColorChecked);
    a.SetColorCheckedTo(b.ColorCheckedTo);
    a.SetBorderColorChecked(b.BorderColorChecked);
}

void TExCustomDropDown::SetColorTones(const TColorTones& ATones) {
    // Background, Hover and Selected map to the button's normal, hot and down fills. The
    // background border colour serves both the button and the edit, and SetBorderColor also
    // repaints them.
    button_->Colors.ButtonColor = ATones.Background.BrushColor;
    button_->Colors.ButtonColorHot = ATones.Hover.BrushColor;
    button_->Colors.ButtonColorDown = ATones.Selected.BrushColor;
    button_->Colors.ButtonBorderColor = ATones.Background.BorderColor;
    SetBorderColor(ATones.Background.BorderColor);
}

void TExCustomDropDown::SetSelectionColorStyle(TSelectionColorStyle AStyle) {
    // As with SetComponentStyle, the style is kept even when no table entry exists, and the
    // selection colours then stay as they were.
    selectionColorStyle_ = AStyle;
    TSelectionStyleColors colors;
    if (!SelectionStyleColors(AStyle, colors)) return;
    SelectionColor = colors.SelectionColor;
    SelectionColorTo = colors.SelectionColorTo;
}

void TExCustomDropDown::DrawSelectionBackground(TCanvas& ACanvas, TRect R, TColor BackColor, uint8_t Segment) {
    TSelectionStyleColors c;
    // A style without table colours gets a flat rectangle with pen and brush both in
    // SelectionColor. Otherwise the gradient uses the two selection colours together with the
    // table's mirror, inner, border and corner colours.
    if (!SelectionStyleColors(selectionColorStyle_, c)) {
        ACanvas.Pen.Color = SelectionColor;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Brush.Color = SelectionColor;
        ACanvas.Rectangle(R);
        return;
    }
    DrawSelectionGradient(ACanvas, SelectionColor, SelectionColorTo, c.MirrorColor, c.MirrorColorTo, c.InnerTopColor,
                          c.InnerBottomColor, c.BorderColor, c.CornerColor, BackColor, R, Segment);
}

void TExCustomDropDown::DrawHeaderGradient(TCanvas& ACanvas, TColor FromColor, TColor ToColor, int Steps, TRect R,
                                           TGradientDirection Direction) {
    // Any direction other than gdHorizontal is drawn as a vertical gradient.
    DrawGradient(ACanvas, FromColor, ToColor, Steps, R, Direction == gdHorizontal);
}

// ---- the attached label

void TExCustomDropDown::DoLabelClick() { FireEvent(OnLabelClick, this); }
void TExCustomDropDown::DoLabelDblClick() { FireEvent(OnLabelDblClick, this); }

void TExCustomDropDown::SetLabelCaption(const QString& Value) {
    // Checked before SetCaption, so the click handlers are hooked only on the call where the
    // caption first yields a label, and are never hooked twice.
    const bool made = label_.Label() != nullptr;
    label_.SetCaption(Value);
    if (!made) {
        label_.Label()->OnClick = [this](TObject*) { DoLabelClick(); };
        label_.Label()->OnDblClick = [this](TObject*) { DoLabelDblClick(); };
    }
    updateLabel();
}

void TExCustomDropDown::SetLabelFont(const TFont& Value) {
    // Ignored while the edit uses its parent's font.
    if (!ParentFont()) label_.Font.Assign(Value);
}

void TExCustomDropDown::SetLabelMargin(int Value) {
    label_.Margin = Value;
    updateLabel();
}

void TExCustomDropDown::SetLabelPosition(TLabelPosition Value) {
    label_.Position = Value;
    updateLabel();
}

void TExCustomDropDown::SetLabelTransparent(bool Value) {
    label_.Transparent = Value;
    updateLabel();
}

void TExCustomDropDown::updateLabel() {
    // Nothing is placed until the label exists and has a parent. It then takes the edit's font
    // when parentFnt_ is set, else its own font.
    if (!label_.Label() || !label_.Label()->Parent()) return;
    label_.Place(parentFnt_ ? &Font() : &label_.Font);
}

void TExCustomDropDown::Loaded() {
    // The parent-font choice is read once here; updateLabel relies on it from then on.
    parentFnt_ = ParentFont();
    SetEditRect();
    ResizeEdit();
    button_->SetEnabled(Enabled());
    // The label follows the edit's enabled state unless it is set to stay enabled.
    if (TLabel* label = label_.Label(); label && !label_.AlwaysEnabled) label->SetEnabled(Enabled());
    updateLabel();
}

void TExCustomDropDown::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The label moves with every change of the edit's bounds.
    TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    updateLabel();
}
