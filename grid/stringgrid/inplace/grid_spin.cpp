#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_spin.h"

#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/keyboard.h"

#include <type_traits>

namespace {

// The value a paging key gives: Page Up and Page Down step unless the step would cross a
// limit, End goes to the minimum and Home to the maximum.
template <class T>
T paged(uint16_t Key, T Value, T Step, T Min, T Max) {
    // Compared in a wider type, so a typed value at the end of the integers does not overflow.
    using Wide = std::common_type_t<T, long long>;
    switch (Key) {
    case VK_PRIOR: return Wide(Value) + Step <= Max ? T(Value + Step) : Value;
    case VK_NEXT: return Wide(Value) - Step >= Min ? T(Value - Step) : Value;
    case VK_END: return Min;
    case VK_HOME: return Max;
    default: return Value;
    }
}

}  // namespace

TGridSpin::TGridSpin(TComponent* AOwner) : TAsgSpinEdit(AOwner) {
    FGrid = dynamic_cast<TExStringGrid*>(AOwner);
    MaxValue = 100;
    MinValue = 0;
    Increment = 1;
}

void TGridSpin::ReCreate() {
    if (!HandleAllocated()) return;
    DestroyHandle();
    HandleNeeded();
}

void TGridSpin::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_KEYDOWN:
        // The grid's editor decides about every key before the spin edit steps on any.
        TCustomMaskEdit::WndProc(m);
        return;
    case WM_CHAR:
        if (m.WParam == '\t' || m.WParam == '\r') {
            m.Result = 0;
            return;
        }
        break;
    case WM_GETDLGCODE:
        m.Result = 0;
        if (FGrid) ClaimEditorKeys(m, *FGrid);
        return;
    default:
        break;
    }
    TAsgSpinEdit::WndProc(m);
}

void TGridSpin::page(uint16_t Key) {
    if (SpinType() == sptNormal) {
        const int value = Value();
        const int next = paged(Key, value, Increment, MinValue, MaxValue);
        if (next != value) SetValue(next);
    } else if (SpinType() == sptFloat) {
        const double value = FloatValue();
        const double next = paged(Key, value, IncrementFloat, MinFloatValue, MaxFloatValue);
        if (next != value) SetFloatValue(next);
    } else if (Key == VK_PRIOR) {
        IncreaseValue(true);
    } else if (Key == VK_NEXT) {
        DecreaseValue(true);
    }
}

void TGridSpin::leave(uint16_t& Key, TShiftState Shift) {
    TExStringGrid& grid = *FGrid;
    TLeavingEditor editor;
    editor.Control = this;
    editor.Commits = CommitKey;
    // A value left as loaded is validated as the cell holds it (AlwaysValidate asks about it
    // too), and never written back in the spin's own form.
    editor.Validate = [this, &grid](bool) {
        const bool changed = EditorChanged(grid);
        if (!ValidateEditorValue(grid, Text())) {
            SetText(grid.GetCurrentCell());
            SetSelStart(static_cast<int>(Text().size()));
            Invalidate();
            return false;
        }
        if (changed) SetText(grid.GetCurrentCell());
        return true;
    };
    editor.HoldAdvance = [&grid] { TExStringGridPrivate::of(grid).FNoAutoAdvance = true; };
    editor.OwnKeyDown = [this](uint16_t& K, TShiftState S) { TAsgSpinEdit::KeyDown(K, S); };
    LeaveCellEditor(grid, Key, Shift, editor);
}

void TGridSpin::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TAsgSpinEdit::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: {
        page(Key);
        const bool up = Key == VK_PRIOR || Key == VK_HOME;
        FGrid->OnSpinClick(FGrid, FGrid->Col(), FGrid->Row(), Value(), up);
        break;
    }
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_UP: case VK_DOWN:
        leave(Key, Shift);
        return;
    default:
        break;
    }
    TAsgSpinEdit::KeyDown(Key, Shift);
}

void TGridSpin::KeyPress(QChar& Key) {
    if (Key == QChar(27)) Key = QChar();
    if (Key == QChar('\r')) return;
    TAsgSpinEdit::KeyPress(Key);
}

void TGridSpin::UpClick(TObject* Sender) {
    TAsgSpinEdit::UpClick(Sender);
    spinClicked(true);
}

void TGridSpin::DownClick(TObject* Sender) {
    TAsgSpinEdit::DownClick(Sender);
    spinClicked(false);
}

void TGridSpin::spinClicked(bool Up) {
    if (!FGrid) return;
    const int c = FGrid->Col(), r = FGrid->Row();
    switch (SpinType()) {
    case sptNormal: FGrid->OnSpinClick(FGrid, c, r, Value(), Up); break;
    case sptFloat: FGrid->OnFloatSpinClick(FGrid, c, r, FloatValue(), Up); break;
    case sptDate: FGrid->OnDateSpinClick(FGrid, c, r, DateValue(), Up); break;
    case sptTime: FGrid->OnTimeSpinClick(FGrid, c, r, TimeValue(), Up); break;
    }
}

void TGridSpin::Change() {
    TAsgSpinEdit::Change();
    // Loading the editor is no change; the cell follows what the user types.
    if (!FGrid || TExStringGridPrivate::of(*FGrid).FNoEditChange) return;
    FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
    EditorControlChanged(*FGrid, Text());
}

void TGridSpin::DoExit() {
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TAsgSpinEdit::DoExit();
}
