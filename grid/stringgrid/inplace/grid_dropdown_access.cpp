// The grid's drop-down editors as its public properties give them.
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/memo.h"

namespace {

// A drop-down editor made for the grid: owned by it, on it, hidden and disabled, in the grid's
// style and tones; typing is let into those that ask for it, the others keep their own choice
// (the pickers take none: their keys step through the open list).
template <class Editor>
Editor* madeOnce(Editor*& Field, TExStringGrid& Grid, TExStyle Style, const TColorTones& Tones,
                 bool Typing = false) {
    // The editor is built only on the first call; later calls return it as it is, without applying
    // Style or Tones again. A made editor gets a new style only through setDropDownStyle.
    if (!Field) {
        Field = new Editor(&Grid);
        Field->SetParent(&Grid);
        // Without Typing the editor keeps its own setting, so the colour and image pickers stay
        // closed to typing.
        if (Typing) Field->SetEditorEnabled(true);
        // It stays hidden and disabled until the grid opens it on a cell.
        Field->SetVisible(false);
        Field->SetEnabled(false);
        Field->SetComponentStyle(Style);
        Field->SetColorTones(Tones);
    }
    return Field;
}

// A selection the picker tells while it edits its cell is the user's choice, not its loading:
// each choice is told once and is the edit's change, written when the edit ends.
template <class Picker>
bool userPick(TExStringGrid& Grid, Picker& Editor, bool Loading) {
    // FNoEditChange comes in as Loading. A selection made while the value loads, outside edit
    // mode, or by an editor that is not the grid's current one is no pick.
    if (Loading || !Grid.EditMode() || Grid.EditCtrl() != &Editor) return false;
    // NewPick refuses a cancel and a value equal to the last one told. The same colour named twice
    // therefore reaches the grid's handler only once.
    if (!Editor.NewPick(DropDownEditorValue(Grid))) return false;
    // Flags the edit as changed, so the picked value is written when the edit ends.
    MarkEditorChanged(Grid);
    return true;
}

}  // namespace

TGridTrackbarDropDown* TExStringGrid::TrackbarDropDown() {
    return madeOnce(p->FTrackbarDropDown, *this, p->FStyle, p->FTones, true);
}
TGridMemoDropDown* TExStringGrid::MemoDropDown() {
    // This early return matters. Without it, each later call would attach the change handlers
    // again, even though madeOnce would return the existing memo.
    if (p->FMemoDropDown) return p->FMemoDropDown;
    TGridMemoDropDown* memo = madeOnce(p->FMemoDropDown, *this, p->FStyle, p->FTones);
    // Typed in the edit or in the memo of the open pop-up, the lines follow into the cell.
    memo->OnChange = [this](TObject*) { MemoDropDownChange(); };
    memo->OnMemoChange = [this](TObject*) { MemoDropDownChange(); };
    return memo;
}

void TExStringGrid::MemoDropDownChange() {
    TGridMemoDropDown* memo = p->FMemoDropDown;
    // Writes nothing unless the grid is editing a cell with the memo editor and FNoEditChange is
    // clear.
    if (!memo || !p->Editing.onCell() || p->EditControl != edMemoDropDown || p->FNoEditChange) return;
    const bool open = memo->DroppedDown() && memo->Memo();
    // With the pop-up open, the memo's lines are joined with a newline, so lines "a" and "b" give
    // "a\nb". When closed, the edit's own text is written.
    SetEditText(Col(), Row(), open ? memo->Memo()->Lines().join(QLatin1Char('\n')) : memo->Text());
}
TGridCalculatorDropDown* TExStringGrid::CalculatorDropDown() {
    return madeOnce(p->FCalculatorDropDown, *this, p->FStyle, p->FTones, true);
}
TGridTimepickerDropDown* TExStringGrid::TimePickerDropDown() {
    return madeOnce(p->FTimePickerDropDown, *this, p->FStyle, p->FTones);
}
TGridDetailPickerDropDown* TExStringGrid::DetailPickerDropDown() {
    return madeOnce(p->FDetailPickerDropDown, *this, p->FStyle, p->FTones);
}
TGridGridDropDown* TExStringGrid::GridDropDown() { return madeOnce(p->FGridDropDown, *this, p->FStyle, p->FTones); }
TGridColorDropDown* TExStringGrid::ColorPickerDropDown() {
    // This returns early so that AddDefaultColors and the OnSelect handler are applied only once
    // per picker.
    if (p->FColorPickerDropDown) return p->FColorPickerDropDown;
    TGridColorDropDown* picker = madeOnce(p->FColorPickerDropDown, *this, p->FStyle, p->FTones);
    picker->AddDefaultColors();
    picker->OnSelect = [this, picker](TObject* Sender) {
        if (userPick(*this, *picker, p->FNoEditChange)) ColorDropDownSelect(Sender);
    };
    return picker;
}
TGridImageDropDown* TExStringGrid::ImagePickerDropDown() {
    if (p->FImagePickerDropDown) return p->FImagePickerDropDown;
    TGridImageDropDown* picker = madeOnce(p->FImagePickerDropDown, *this, p->FStyle, p->FTones);
    picker->OnSelect = [this, picker](TObject* Sender) {
        if (userPick(*this, *picker, p->FNoEditChange)) ImageDropDownSelect(Sender);
    };
    return picker;
}
TGridExGridDropDown* TExStringGrid::ExGridDropDown() {
    return madeOnce(p->FExGridDropDown, *this, p->FStyle, p->FTones);
}

// Maps an editor kind to its accessor, which builds the editor on first use. Any other kind gives
// nullptr.
TExCustomDropDown* TExStringGridPrivate::dropDownEditor(TEditorType Kind) {
    switch (Kind) {
    case edTrackbarDropDown: return q.TrackbarDropDown();
    case edMemoDropDown: return q.MemoDropDown();
    case edCalculatorDropDown: return q.CalculatorDropDown();
    case edTimePickerDropDown: return q.TimePickerDropDown();
    case edDetailDropDown: return q.DetailPickerDropDown();
    case edGridDropDown: return q.GridDropDown();
    case edColorPickerDropDown: return q.ColorPickerDropDown();
    case edImagePickerDropDown: return q.ImagePickerDropDown();
    case edExGridDropDown: return q.ExGridDropDown();
    default: return nullptr;
    }
}

// Unlike dropDownEditor this never builds anything. It gives the field of the current kind, which
// may still be null, and gives null when no cell is being edited.
TExCustomDropDown* TExStringGridPrivate::shownDropDown() const {
    if (!Editing.onCell()) return nullptr;
    switch (EditControl) {
    case edTrackbarDropDown: return FTrackbarDropDown;
    case edMemoDropDown: return FMemoDropDown;
    case edCalculatorDropDown: return FCalculatorDropDown;
    case edTimePickerDropDown: return FTimePickerDropDown;
    case edDetailDropDown: return FDetailPickerDropDown;
    case edGridDropDown: return FGridDropDown;
    case edColorPickerDropDown: return FColorPickerDropDown;
    case edImagePickerDropDown: return FImagePickerDropDown;
    case edExGridDropDown: return FExGridDropDown;
    default: return nullptr;
    }
}

std::vector<TExCustomDropDown*> TExStringGridPrivate::madeDropDowns() const {
    std::vector<TExCustomDropDown*> made;
    // Fixed order; editors not yet built are left out.
    for (TExCustomDropDown* editor : std::initializer_list<TExCustomDropDown*>{
             FTrackbarDropDown, FMemoDropDown, FCalculatorDropDown, FTimePickerDropDown,
             FDetailPickerDropDown, FGridDropDown, FColorPickerDropDown, FImagePickerDropDown,
             FExGridDropDown})
        if (editor) made.push_back(editor);
    return made;
}

void TExStringGridPrivate::setDropDownStyle(TExStyle AStyle) {
    // The style is stored first, so editors built later get it through madeOnce.
    FStyle = AStyle;
    for (TExCustomDropDown* editor : madeDropDowns()) editor->SetComponentStyle(AStyle);
}

// Builds the value a picker reports for a selection. A colour gives its text, a newline and its
// number, so text "X" with colour 255 gives "X\n255". An image gives its index, a newline and its
// text. Any other drop-down gives its text, and a non-drop-down editor gives an empty string.
QString DropDownEditorValue(TExStringGrid& Grid) {
    const QChar gap('\n');
    if (Grid.EditControl() == edColorPickerDropDown) {
        const TGridColorDropDown& picker = *Grid.ColorPickerDropDown();
        // The cast to qint64 makes the colour print as a plain integer.
        return picker.SelectedColorText() + gap + QString::number(static_cast<qint64>(picker.SelectedColor()));
    }
    if (Grid.EditControl() == edImagePickerDropDown) {
        const TGridImageDropDown& picker = *Grid.ImagePickerDropDown();
        return QString::number(picker.ImageIndex()) + gap + picker.Text();
    }
    const auto* dropDown = dynamic_cast<const TExCustomDropDown*>(Grid.EditCtrl());
    return dropDown ? dropDown->Text() : QString();
}
