/*
 * Draws a caption in its parent's colour and, with AutoSize on, keeps the control's bounds fitted
 * to its text. Text changes (CM_TEXTCHANGED), font changes and ShowAccelChar changes all go
 * through AdjustBounds. AdjustBounds measures with the same prefix and word-break flags that Paint
 * draws with, so the measured size and the drawn text agree.
 */
#include "platform/controls/label.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool v) {
    if (showAccelChar_ == v) return;
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

// DT_NOPREFIX makes every "&" draw as written while ShowAccelChar is off.
unsigned TLabel::prefixFlag() const { return showAccelChar_ ? 0u : unsigned(DT_NOPREFIX); }

void TLabel::WndProc(TMessage& m) {
    TGraphicControl::WndProc(m);
    if (m.Msg == CM_TEXTCHANGED) AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

// Measures on a scratch bitmap, so the size is right before the label is ever painted.
void TLabel::AdjustBounds() {
    if (!autoSize_) return;
    TBitmap scratch(1, 1);
    TCanvas& canvas = scratch.Canvas();
    canvas.Font.Assign(Font());
    // Without WordWrap the measuring width is 0x7FFF, so the text is never broken and the width
    // follows it; with WordWrap the current width is kept and only the height follows the text.
    TRect r{0, 0, WordWrap ? Width() : 0x7FFF, 0};
    // An empty caption is measured as one space, so the label keeps the height of a line instead
    // of shrinking to nothing.
    const QString text = DisplayText().isEmpty() ? QStringLiteral(" ") : DisplayText();
    canvas.DrawText(text, r, DT_CALCRECT | prefixFlag() | (WordWrap ? DT_WORDBREAK : 0u));
    SetBounds(Left(), Top(), WordWrap ? Width() : r.Width(), r.Height());
}

void TLabel::Paint(TCanvas& canvas) {
    if (!Transparent) {
        canvas.Brush.Color = Color();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(ClientRect());
    }
    canvas.Brush.Style = bsClear;
    canvas.Font.Assign(Font());
    if (!Enabled()) canvas.Font.SetColor(clGrayText);
    unsigned flags = (WordWrap ? DT_WORDBREAK : DT_SINGLELINE) | prefixFlag();
    if (Alignment == taCenter) flags |= DT_CENTER;
    if (Alignment == taRightJustify) flags |= DT_RIGHT;
    // Vertical centring and bottom placement apply only to single-line drawing; wrapped text
    // always starts at the top.
    if (!WordWrap && Layout == tlCenter) flags |= DT_VCENTER;
    if (!WordWrap && Layout == tlBottom) flags |= DT_BOTTOM;
    TRect r = ClientRect();
    canvas.DrawText(DisplayText(), r, flags);
}
