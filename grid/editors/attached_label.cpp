/*
 * Manages the caption label for an editor. The label is made on the first caption and deleted by
 * the destructor, or it is forgotten without deletion when it is destroyed elsewhere. The label's
 * accelerator or a click on it moves the focus to the editor when the editor can take it.
 */
#include "grid/editors/attached_label.h"

#include "platform/controls/keyboard.h"
#include "platform/controls/label.h"

namespace {

// A label whose accelerator (Alt and the underlined letter) focuses the control it names.
class TFocusingLabel : public TLabel {
public:
    // The focus control is also passed as the label's owner.
    TFocusingLabel(TWinControl& FocusControl) : TLabel(&FocusControl), focusControl_(FocusControl) {}

    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_DIALOGCHAR && IsAccel(QChar(char16_t(Message.WParam)), Caption()) &&
            focusControl_.CanFocus()) {
            focusControl_.SetFocus();
            // Result 1 reports the accelerator as handled so that it goes no further.
            Message.Result = 1;
            return;
        }
        TLabel::WndProc(Message);
    }

private:
    TWinControl& focusControl_;
};

}  // namespace

TAttachedLabel::TAttachedLabel(TWinControl& Control) : control_(Control) {}

TAttachedLabel::~TAttachedLabel() {
    // The font's change handler is cleared before the label is deleted.
    Font.OnChange = nullptr;
    delete label_;
}

QString TAttachedLabel::Caption() const { return label_ ? label_->Caption() : QString(); }

void TAttachedLabel::SetCaption(const QString& Value) {
    if (!label_) {
        label_ = new TFocusingLabel(control_);
        label_->SetParent(control_.Parent());
        label_->Font().Assign(Font);
        label_->SetParentFont(control_.ParentFont());
        label_->OnClick = [this](TObject*) {
            if (control_.CanFocus()) control_.SetFocus();
        };
    }
    label_->SetCaption(Value);
}

void TAttachedLabel::Place(const TFont* LabelFont) {
    if (!label_) return;
    label_->Transparent = Transparent;
    if (LabelFont) label_->Font().Assign(*LabelFont);
    const int width = MeasurePlainText ? LabelPlainTextWidth(*label_) : LabelTextWidth(*label_);
    PlaceLabel(*label_, control_, Position, Margin, width);
    label_->SetVisible(control_.Visible());
}

void TAttachedLabel::SetBold(bool Value) {
    if (!label_) return;
    const TFontStyles style = label_->Font().Style();
    label_->Font().SetStyle(Value ? style | fsBold : style & ~fsBold);
}

void TAttachedLabel::Forget(const TComponent* Component) {
    // Clearing the pointer keeps the destructor from deleting a label that is already gone.
    if (Component == label_) label_ = nullptr;
}
