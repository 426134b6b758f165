/*
 * Shows a derived link's control over a grid cell, either in place on the grid or on a borderless
 * stay-on-top pop-up form, and commits what is typed back into the cell. The grid calls
 * ShowInGrid, which creates, places, loads and focuses the control; for an in-place editor,
 * SetFocus also swaps in a window procedure that answers WM_GETDLGCODE. The derived link's key
 * handler calls EditKeyDown, which uses leaves() to decide whether a key ends the edit, then
 * commits, moves to another cell or reopens. HideInGrid, HideEditor and EditExit commit a changed
 * value and restore the window procedure. Notification clears FOwner, FPopupForm and
 * FSubClassedControl when those components go, and every path that uses FOwner checks it first.
 */
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/edit_link.h"

#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/application.h"
#include "platform/controls/keyboard.h"
#include "platform/messages/message_loop.h"

// ---- TEditLinkPopupForm

void TEditLinkPopupForm::WndProc(TMessage& Message) {
    TForm::WndProc(Message);
    // The base handler runs first, and OnDeactivate fires only when the form loses activation
    // (WA_INACTIVE), not when it gains it.
    if (Message.Msg == WM_ACTIVATE && Message.WParam == WA_INACTIVE) OnDeactivate(this);
}

void TEditLinkPopupForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    Params.ExStyle |= WS_EX_TOPMOST;
}

// ---- TEditLink

TEditLink::TEditLink(TComponent* AOwner) : TComponent(AOwner) {}

// The free notifications the link asked for stay until it goes: a derived link may watch the
// same components, and the pair has one registration.
TEditLink::~TEditLink() {
    // The grid that last showed the link must not reach for it any more.
    if (FOwner && FOwner->EditLink == this) FOwner->EditLink = nullptr;
}

void TEditLink::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Each pointer cleared here turns later calls into no-ops, as they all test for null before
    // use.
    if (Operation == opRemove && AComponent == FPopupForm) FPopupForm = nullptr;
    if (Operation == opRemove && AComponent == FOwner) FOwner = nullptr;
    if (Operation == opRemove && AComponent == FSubClassedControl) {
        FSubClassedControl = nullptr;
        FSubClassed = false;
    }
}

bool TEditLink::leaves(uint16_t Key, TShiftState Shift) const {
    // Alt alone makes any key leave, so Alt+A leaves. The second switch can then keep a wanted key
    // in the editor: with WantKeyLeftRight set, even Alt+Left stays. Home leaves only with Alt,
    // because the first list does not contain it.
    bool out = (Shift & ssAlt) != 0;
    switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        out = true;
        break;
    default:
        break;
    }
    // Wanted keys stay in the editor, with Alt too.
    switch (Key) {
    case VK_UP: case VK_DOWN: if (WantKeyUpDown) out = false; break;
    case VK_LEFT: case VK_RIGHT: if (WantKeyLeftRight) out = false; break;
    case VK_HOME: case VK_END: if (WantKeyHomeEnd) out = false; break;
    case VK_PRIOR: case VK_NEXT: if (WantKeyPriorNext) out = false; break;
    case VK_RETURN: if (WantKeyReturn) out = false; break;
    case VK_ESCAPE: if (WantKeyEscape) out = false; break;
    case VK_TAB: if (WantTabs) out = false; break;
    default: break;
    }
    return out;
}

void TEditLink::focusGrid() {
    // While FForcedExit is set, a deactivation that comes in during the focus move only makes
    // FormExit commit a changed value; it does not run the whole EditExit.
    FForcedExit = true;
    SetFocus(false);
    FForcedExit = false;
}

void TEditLink::EditKeyDown(TObject*, uint16_t& Key, TShiftState Shift) {
    if (!FOwner || !leaves(Key, Shift)) return;
    TExStringGrid& grid = *FOwner;
    TExStringGridPrivate& p = TExStringGridPrivate::of(grid);
    if (Key == VK_TAB) {
        if (grid.Navigation().TabToNextAtEnd) {
            focusGrid();
            grid.HideEditControl(grid.Col(), grid.Row());
            // A negative GetKeyState means Shift is held right now, so Shift+Tab moves backward.
            const bool backward = GetKeyState(VK_SHIFT) < 0;
            if (grid.TabNavigate(backward) && !p.isControlCell(p.currentCol(), p.currentRow())) {
                // At once, not posted: keys typed in one burst after the Tab are queued already
                // and belong to the next cell's editor.
                grid.Perform(WM_KEYDOWN, VK_F2, 0);
                Key = 0;
                return;
            }
        }
        // A Tab that did not open another editor falls through with key 0, so none of the Enter,
        // Escape or arrow branches below run for it.
        Key = 0;
    }
    if (Key == VK_ESCAPE) CancelEditorValue(grid);
    // The pressed key is kept in key, while Key is what the control sees and is zeroed once the
    // grid has used it.
    const uint16_t key = Key;
    focusGrid();
    grid.HideEditControl(grid.Col(), grid.Row());
    if (EditStyle == esPopup) exitPopupAfterKey();
    p.Editing.closeOnCell();
    TExStringGridPrivate::of(grid).selectCell(grid.Col(), grid.Row());
    if (key == VK_ESCAPE) TellGridEscape(grid);
    // FLastValidation false means the commit was refused. It is reset first, so the next commit
    // starts out accepted.
    if (!p.FLastValidation) {
        // The commit was refused: the edit goes on in the same cell.
        p.FLastValidation = true;
        grid.ShowEditControl(grid.Col(), grid.Row());
        Key = 0;
        return;
    }
    if (key == VK_RETURN) {
        // Enter advances forward and Shift+Enter backward, and the editor then opens on the new
        // cell.
        grid.AdvanceCell(grid.Col(), grid.Row(), {.Forward = !(Shift & ssShift), .Then = TAfterAdvance::AutoEdit});
        Key = 0;
        return;
    }
    if (key == VK_ESCAPE) {
        Key = 0;
        return;
    }
    if (key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) {
        // The grid's key handler gets its own copy of the key, so whatever it does to that copy
        // leaves Key as it was.
        uint16_t k = key;
        TExStringGridPrivate::of(grid).keyDown(k, Shift);
    }
    // The control is disabled once it has let a key go to the grid; SetFocus(true) enables it
    // again on the next show.
    if (TWinControl* control = GetEditControl()) control->SetEnabled(false);
    focusGrid();
}

void TEditLink::FormExit(TObject* Sender) {
    // A form a key hid has ended its edit already: the activation the window system takes from
    // it afterwards has nothing left to commit, and its editor may be gone.
    if (!FOwner || !FPopupForm || !FPopupForm->Visible()) return;
    // The grid's normal in-place edit is given the link's value too.
    if (TExInplaceEdit* edit = FOwner->NormalEdit()) edit->SetText(GetEditorValue());
    if (FForcedExit) {
        if (EditorChanged(*FOwner)) SetCellValue(GetEditorValue());
        return;
    }
    // A real loss of activation, such as a click elsewhere, ends the edit in full: it commits,
    // hides, frees the editor and hides the form.
    EditExit(Sender);
    TExStringGridPrivate::of(*FOwner).InvokedFocusChange = true;
}

void TEditLink::EditExit(TObject*) {
    HideEditor();
    if (EditStyle == esPopup && FPopupForm) {
        // The editor is freed at once here, unlike in exitPopupAfterKey, which defers it.
        DestroyEditor();
        FPopupForm->Hide();
    }
}

void TEditLink::exitPopupAfterKey() {
    HideEditor();
    if (!FPopupForm) return;
    FPopupForm->Hide();
    // The key is still being handled by the control: freeing it now would pull it from under
    // its own window procedure.
    const std::weak_ptr<bool> alive = FAlive;
    // If ShowInGrid runs before the queued call, FShowCount has grown and the editor now on show
    // is left alone. If the link is gone, FAlive has expired with it.
    const int shown = FShowCount;
    TMessageLoop::Instance().QueueCall([this, alive, shown] {
        if (alive.expired() || FShowCount != shown) return;
        DestroyEditor();
    });
}

void TEditLink::HideEditor() {
    if (!FOwner) return;
    // The cell is written only when the editor's value differs, so an unchanged edit commits
    // nothing.
    if (EditorChanged(*FOwner)) SetCellValue(GetEditorValue());
    TExStringGridPrivate::of(*FOwner).hideInplaceEdit();
    RestoreWinProc();
}

TWinControl* TEditLink::GetParent() const {
    if (EditStyle == esPopup) return FPopupForm;
    return FOwner;
}

QString TEditLink::GetCellValue() {
    if (!FOwner) return QString();
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FOwner);
    return p.cellEx(p.currentCol(), p.currentRow());
}

void TEditLink::SetCellValue(const QString& s) {
    if (!FOwner) return;
    const TExStringGridPrivate& p = TExStringGridPrivate::of(*FOwner);
    // This writes to the grid's current cell, whereas HideInGrid writes to the cell recorded at
    // show time.
    FOwner->CommitEditValue(p.currentCol().Value, p.currentRow().Value, s);
}

void TEditLink::SetFocus(bool Value) {
    TWinControl* control = GetEditControl();
    // The control is made visible and enabled first, since a hidden or disabled window cannot take
    // the focus.
    if (control && Value) {
        if (!control->Visible()) control->SetVisible(true);
        if (!control->Enabled()) control->SetEnabled(true);
    }
    // FSubClassed keeps this to one swap per show; RestoreWinProc clears it. FreeNotification lets
    // Notification drop the pointer if the control is freed.
    if (control && EditStyle == esInplace && !FSubClassed && FOwner) {
        // The grid's editor window procedure: with goTabs the editor takes Tab, the arrows and
        // the characters from the dialog navigation.
        TExStringGrid* grid = FOwner;
        control->WindowProc = [grid, control](TMessage& m) {
            // goTabs is read on each message, so turning it on or off takes effect at once; all
            // other messages reach the control's own WndProc.
            if (m.Msg == WM_GETDLGCODE && (grid->Options() & goTabs)) {
                m.Result |= DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTARROWS;
                return;
            }
            control->WndProc(m);
        };
        FSubClassedControl = control;
        control->FreeNotification(this);
        FSubClassed = true;
    }
    if (Value) {
        if (control) control->SetFocus();
    } else if (FOwner) {
        FOwner->SetFocus();
    }
}

void TEditLink::RestoreWinProc() {
    if (EditStyle != esInplace || !FSubClassedControl) return;
    FSubClassedControl->WindowProc = nullptr;
    FSubClassedControl->SetVisible(false);
    FSubClassedControl = nullptr;
    FSubClassed = false;
}

void TEditLink::SetRect(TRect r) {
    TWinControl* control = GetEditControl();
    if (!control) return;
    // A cell from 0 to 90 with a line width of 1 gives a width of 89. Without a grid, nothing is
    // subtracted.
    const int line = FOwner ? FOwner->GridLineWidth() : 0;
    control->SetBounds(r.Left, r.Top, r.Right - r.Left - line, r.Bottom - r.Top - line);
}

void TEditLink::SetVisible(bool Value) {
    if (TWinControl* control = GetEditControl()) control->SetVisible(Value);
}

void TEditLink::makePopupForm(const TRect& CellRect) {
    if (!FPopupForm) {
        if (Application) {
            // Only one form named gridform exists in the application, so an older one, say from
            // another link, is deleted before the new one is created.
            if (TComponent* old = Application->FindComponent(QStringLiteral("gridform"))) delete old;
        }
        FPopupForm = new TEditLinkPopupForm(Application);
        FPopupForm->Name = QStringLiteral("gridform");
        FPopupForm->FreeNotification(this);
        FPopupForm->OnDeactivate = [this](TObject* Sender) { FormExit(Sender); };
    }
    TPoint at{PopupLeft, PopupTop};
    // A value of -1 in either coordinate puts the form at the cell's top-left corner in screen
    // coordinates.
    if (PopupLeft == -1 || PopupTop == -1) at = FOwner->ClientToScreen(TPoint{CellRect.Left, CellRect.Top});
    FPopupForm->BorderStyle = bsNone;
    FPopupForm->SetBounds(at.X, at.Y, 0, 0);
    FPopupForm->Show();
    FPopupForm->SetBounds(at.X, at.Y, PopupWidth, PopupHeight);
}

void TEditLink::ShowInGrid(TExStringGrid& AGrid, int ACol, int ARow, TColor AColor, TFont& AFont, QChar Start) {
    // Raising the count cancels any deferred destroy still queued from the last exit.
    ++FShowCount;
    AGrid.FreeNotification(this);
    FOwner = &AGrid;
    TExStringGridPrivate& p = TExStringGridPrivate::of(AGrid);
    // The column is stored as the stored column and mapped back by PlaceOnCell, so the editor
    // follows its cell if its display column changes.
    FEditCol = p.real(TShownCol(ACol));
    FEditRow = ARow;
    p.Editing.Editor = TOpenEditor::ControlEditor;
    const TRect cell = AGrid.CellRect(ACol, ARow);
    if (EditStyle == esPopup) {
        // With AutoPopupWidth, a cell spanning 10 to 250 makes the pop-up 240 wide.
        if (AutoPopupWidth) PopupWidth = cell.Right - cell.Left;
        makePopupForm(cell);
        CreateEditor(FPopupForm);
        // On a pop-up, the editor fills the form from its origin.
        SetRect(TRect{0, 0, PopupWidth, PopupHeight});
    } else {
        CreateEditor(&AGrid);
        SetRect(cell);
    }
    SetVisible(true);
    SetCellProps(AColor, AFont);
    SetProperties();
    // The grid's editor-property event runs after the link's own SetCellProps and SetProperties.
    AGrid.DoGetEditorProp(FEditCol.Value, ARow, this);
    SetEditorValue(AGrid.GetEditText(ACol, ARow));
    SetFocus(true);
    p.Editing.AwaitsValidation = true;
    if (!Start.isNull()) {
        // At once: the keys typed after it are queued already and must follow it.
        if (TWinControl* control = GetEditControl()) control->Perform(WM_CHAR, Start.unicode(), 0);
    }
}

void TEditLink::PlaceOnCell() {
    // Only an in-place editor follows the cell; a pop-up stays where it was placed.
    if (!FOwner || EditStyle != esInplace || !GetEditControl()) return;
    const TShownCol col = TExStringGridPrivate::of(*FOwner).shown(FEditCol);
    SetRect(FOwner->CellRect(col.Value, FEditRow));
}

void TEditLink::HideInGrid() {
    if (!FOwner) return;
    // The value goes to the cell the editor was shown on, even if the grid's current cell has
    // moved since.
    if (EditorChanged(*FOwner)) FOwner->CommitEditValue(FEditCol.Value, FEditRow, GetEditorValue());
    // A pop-up editor's visibility is left to its form.
    if (EditStyle != esPopup) SetVisible(false);
    RestoreWinProc();
    TExStringGridPrivate::of(*FOwner).Editing.closeOnCell();
}
