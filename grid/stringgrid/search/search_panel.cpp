/*
 * Builds the search bar along a grid's bottom edge: an edit that keeps Enter for itself, close,
 * find-next, find-previous and highlight buttons, and a match-case box. The panel does no
 * searching itself: the edit's Enter and Ctrl+Enter and the buttons' clicks all go to the panel's
 * On... handlers. Layout must wait for CreateWnd, since it needs the panel's width and mirroring,
 * and it places each control at a fixed offset. The find buttons stay disabled while the edit is
 * empty, and EditChanged keeps them in step as the text changes.
 */
#include "grid/stringgrid/search/search_panel.h"

#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/foundation/grid_button.h"
#include "grid/foundation/grid_check_box.h"
#include "grid/foundation/resource_glyph.h"
#include "grid/foundation/base_grid.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/message_ids.h"

// ---- TRetEdit

TRetEdit::TRetEdit(TComponent* AOwner) : TEdit(AOwner) {}

void TRetEdit::WndProc(TMessage& Message) {
    // Enter is the edit's own, not the form's default button's.
    if (Message.Msg == WM_GETDLGCODE && Message.WParam == VK_RETURN) {
        Message.Result = 1;
        return;
    }
    TEdit::WndProc(Message);
}

void TRetEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key != VK_RETURN) {
        TEdit::KeyDown(Key, Shift);
        return;
    }
    // Enter never reaches the base edit: Ctrl+Enter raises OnCtrlReturn and plain Enter raises
    // OnReturn, and zeroing Key stops any further handling of the key.
    if (Shift & ssCtrl) OnCtrlReturn(this);
    else OnReturn(this);
    Key = 0;
}

void TRetEdit::KeyPress(QChar& Key) {
    const bool lineEnd = Key == QChar('\n') || Key == QChar('\r');
    TEdit::KeyPress(Key);
    // The base edit still sees the line-end character, but clearing Key afterwards keeps it from
    // being typed into the text.
    if (lineEnd) Key = QChar();
}

// ---- TSearchPanel

TSearchPanel::TSearchPanel(TBaseGrid* AGrid) : TPanel(AGrid), FGrid(AGrid) {
    // The panel starts zero high, so it takes no room until something gives it a height.
    SetBounds(0, 0, Width(), 0);
    BevelOuter = bvNone;
    ShowCaption = false;
    FEdit = new TRetEdit(this);
    FEdit->SetParent(this);
    FEdit->OnChange = [this](TObject* Sender) { EditChanged(Sender); };
    // Enter searches forward and Ctrl+Enter backward, through the same handlers as the two
    // buttons' clicks.
    FEdit->OnReturn = [this](TObject*) { OnForwardClick(this); };
    FEdit->OnCtrlReturn = [this](TObject*) { OnBackwardClick(this); };
    // The close button gets no disabled glyph, only its hot and pressed ones.
    FExitButton = makeButton("ASGCLOSE", nullptr);
    SetResourceGlyph([this](const TBitmap& b) { FExitButton->SetGlyphHot(b); }, "ASGCLOSEH");
    SetResourceGlyph([this](const TBitmap& b) { FExitButton->SetGlyphDown(b); }, "ASGCLOSED");
    FExitButton->OnClick = [this](TObject*) { OnExitClick(this); };
    FForwardButton = makeButton("ASGARDOWN", "ASGARDOWND");
    FForwardButton->OnClick = [this](TObject*) { OnForwardClick(this); };
    FBackwardButton = makeButton("ASGARUP", "ASGARUPD");
    FBackwardButton->OnClick = [this](TObject*) { OnBackwardClick(this); };
    FHiliteButton = makeButton("ASGHI", "ASGHID");
    // A toggle: it stays down until pressed again.
    FHiliteButton->SetStyle(tasCheck);
    FHiliteButton->OnClick = [this](TObject*) { OnHighlightClick(this); };
    FMatchCase = new TExCheckBox(this);
    FMatchCase->SetParent(this);
}

TExGridButton* TSearchPanel::makeButton(const char* Glyph, const char* DisabledGlyph) {
    auto* button = new TExGridButton(this);
    button->SetParent(this);
    // A null name leaves that glyph unset.
    if (Glyph) SetResourceGlyph([button](const TBitmap& b) { button->SetGlyph(b); }, Glyph);
    if (DisabledGlyph) SetResourceGlyph([button](const TBitmap& b) { button->SetGlyphDisabled(b); }, DisabledGlyph);
    return button;
}

void TSearchPanel::SetColorTo(TColor Value) {
    FColorTo = Value;
    Invalidate();
}

void TSearchPanel::CreateWnd() {
    TPanel::CreateWnd();
    // Layout runs first, so OnCreated sees the controls already placed.
    Layout();
    OnCreated(this);
}

void TSearchPanel::Layout() {
    auto hint = [](TControl& Control, const QString& Text) {
        Control.SetHint(Text);
        Control.ShowHint = !Text.isEmpty();
    };
    // Mirrored, each control stands as far from the right edge as it would from the left.
    auto place = [this](TControl& Control, int Left, int Top, int Width, int Height) {
        // For example, on a panel 600 wide the edit (left 25, width 110) lands at 600 - 110 - 25 =
        // 465.
        if (UseRightToLeftAlignment()) Left = this->Width() - Width - Left;
        Control.SetBounds(Left, Top, Width, Height);
    };
    place(*FEdit, 25, 6, 110, FEdit->Height());
    place(*FExitButton, 5, 7, 14, 14);
    FExitButton->SetCaption(QString());
    hint(*FExitButton, HintClose);
    struct Place {
        TExGridButton* Button;
        int Left;
        const QString& Caption;
        const QString& Hint;
    };
    for (const Place& at : {Place{FForwardButton, 140, FindNextCaption, HintFindNext},
                            Place{FBackwardButton, 235, FindPrevCaption, HintFindPrev},
                            Place{FHiliteButton, 330, HighLightCaption, HintHighlight}}) {
        place(*at.Button, at.Left, 5, 90, 23);
        at.Button->SetCaption(at.Caption);
        hint(*at.Button, at.Hint);
        // Each button's enabled state follows the edit's current text, just as EditChanged sets it
        // later.
        at.Button->SetEnabled(!FEdit->Text().isEmpty());
    }
    FHiliteButton->Font().SetStyle({});
    // With the highlight button hidden, the match-case box takes that button's slot at 330;
    // otherwise it sits after it at 425.
    place(*FMatchCase, FHiliteButton->Visible() ? 425 : 330, 8, FMatchCase->Width(), FMatchCase->Height());
    FMatchCase->SetCaption(MatchCaseCaption);
}

void TSearchPanel::EditChanged(TObject*) {
    const bool any = !FEdit->Text().isEmpty();
    FForwardButton->SetEnabled(any);
    FBackwardButton->SetEnabled(any);
    FHiliteButton->SetEnabled(any);
    OnEditChange(this);
}

void TSearchPanel::Paint() {
    TCanvas& canvas = Canvas();
    const TRect r = ClientRect();
    // clNone means no end colour, so the panel is filled plainly.
    if (FColorTo != clNone) {
        DrawGradient(canvas, Color(), FColorTo, 32, r, false);
    } else {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
        canvas.FillRect(r);
    }
    // The top edge gets a line in the grid's line colour, parting the panel from the rows above
    // it.
    canvas.Pen.Color = FGrid->GridLineColor();
    canvas.MoveTo(0, 0);
    canvas.LineTo(r.Right, 0);
}
