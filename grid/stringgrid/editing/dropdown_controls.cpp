// The drop-down editors: shown over the cell with the grid's header and footer, loaded with the
// cell's value by kind, and the colour and image pickers' choice written back when the edit ends.
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/editing/editor_placement.h"
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/core/exception.h"

namespace {

// Only these two cell types have the picker load and write an image index; on any other cell the
// image picker works with the cell's text like the other kinds.
bool picksImage(TCellType Type) { return Type == ctImageList || Type == ctDataImage; }

}  // namespace

void TExStringGridPrivate::showDropDownControl(TExCustomDropDown& DropDown, TShownCol ACol, int ARow, TColor Color) {
    const TRect r = ControlRect(q, ACol.Value, ARow);
    const int realCol = real(ACol).Value;
    const QString editText = q.GetEditText(ACol.Value, ARow);
    const TEditorType kind = EditControl;
    DropDown.SetDropDownHeader(ControlLook->DropDownHeader());
    DropDown.SetDropDownFooter(ControlLook->DropDownFooter());
    DropDown.SetComponentStyle(FStyle);
    // Both button handlers report q.Col() and q.Row() as they are at the time of the click, not
    // the ACol and ARow this editor was opened on.
    DropDown.OnDropDownHeaderButtonClick = [this](TObject*, int Index) {
        q.OnDropDownHeaderButtonClick(&q, q.Col(), q.Row(), Index);
    };
    DropDown.OnDropDownFooterButtonClick = [this](TObject*, int Index) {
        q.OnDropDownFooterButtonClick(&q, q.Col(), q.Row(), Index);
    };
    if (kind == edGridDropDown || kind == edExGridDropDown) {
        DropDown.SetColor(Color);
        DropDown.SetEditorEnabled(true);
    }
    if (kind == edExGridDropDown) FExGridDropDown->Grid()->FixedRowAlways = true;
    q.DoGetEditorProp(realCol, ARow, nullptr);
    // Inside the cell's lines the editor draws no frame of its own.
    DropDown.SetBorderStyle(bsNone);
    // The track bar and the time picker read the text they take, as a number and as a time: one
    // that does not read raises, but the editor opens on it all the same.
    try {
        // The switch picks how the cell's text is loaded. A kind with no case of its own gets the
        // text set directly and nothing else.
        switch (kind) {
        // The track bar's text moves the bar with it.
        case edTrackbarDropDown: DropDown.SetText(editText); break;
        case edMemoDropDown:
            DropDown.SetTextDirect(editText);
            DropDown.SetSelStart(0);
            DropDown.SetSelLength(0);
            break;
        case edTimePickerDropDown:
        case edDetailDropDown:
            DropDown.SetTextDirect(editText);
            DropDown.SetEditorEnabled(true);
            break;
        case edGridDropDown: {
            TGridGridDropDown& list = *FGridDropDown;
            list.BeginUpdate();
            list.EndUpdate();
            DropDown.SetTextDirect(editText);
            // Empty text selects the first item. Any index outside 0 to size-1 leaves the list's
            // selection as it is.
            const int item = editText.isEmpty() ? 0 : list.GetItemIndex(editText);
            if (item >= 0 && item < static_cast<int>(list.Items().size())) list.SetItemIndex(item);
            break;
        }
        case edColorPickerDropDown: {
            TGridColorDropDown& picker = *FColorPickerDropDown;
            // A shape cell opens on its shape's colour, and any other cell on the cell's colour.
            picker.SetSelectedColor(q.GetCellType(realCol, ARow) == ctShape ? q.GetShapeColor(realCol, ARow)
                                                                           : q.Colors(realCol, ARow));
            break;
        }
        case edImagePickerDropDown: {
            TGridImageDropDown& picker = *FImagePickerDropDown;
            const TCellType type = q.GetCellType(realCol, ARow);
            if (picksImage(type)) {
                picker.SetImages(q.GridImages());
                // The images are loaded only into an empty picker, so opening the editor again
                // does not add them a second time.
                if (picker.Items().empty()) picker.AddImagesFromImageList();
                int index = -1;
                // A list-image cell gives its index through GetImageIdx. A data-image cell keeps
                // the index as the cell's integer, and index starts at -1 before either is read.
                if (type == ctImageList) q.GetImageIdx(realCol, ARow, index);
                else index = q.Ints(realCol, ARow);
                picker.SetImageIndex(index);
                const int item = picker.ItemIndex();
                // The text shows the caption of the item the index selected, or is empty when
                // ItemIndex is below 0.
                DropDown.SetTextDirect(item >= 0 ? picker.Items()[static_cast<size_t>(item)].Caption : QString());
            } else {
                DropDown.SetTextDirect(editText);
            }
            break;
        }
        case edExGridDropDown: {
            TGridExGridDropDown& list = *FExGridDropDown;
            list.BeginUpdate();
            list.EndUpdate();
            if (list.UseItems) {
                QString found;
                int item = -1;
                // Empty text picks the first item. Otherwise LookupText sets item, and a result
                // out of range leaves the selection alone.
                if (editText.isEmpty()) item = 0;
                else list.LookupText(editText, found, item);
                if (item >= 0 && item < static_cast<int>(list.Items().size())) list.SetItemIndex(item);
            }
            DropDown.SetTextDirect(editText);
            break;
        }
        default: DropDown.SetTextDirect(editText); break;
        }
    } catch (const Exception&) {
    }
    // The colour and image pickers are shown with clNone rather than the cell's colour.
    const bool colourless = kind == edColorPickerDropDown || kind == edImagePickerDropDown;
    ShowOver(DropDown, r, colourless ? clNone : Color);
    // The detail item is chosen after the editor is shown. It is the first item whose caption
    // equals the text exactly, and with no match the selection stays as it is.
    if (kind == edDetailDropDown) {
        TGridDetailPickerDropDown& detail = *FDetailPickerDropDown;
        for (size_t i = 0; i < detail.Items().size(); ++i)
            if (detail.Items()[i].Caption == editText) {
                detail.SetItemIndex(static_cast<int>(i));
                break;
            }
    }
    // With DirectComboDrop the list opens at once, without a further press.
    if (MouseActions->DirectComboDrop) DropDown.ShowDropDown();
    EditCtrl = &DropDown;
}

void TExStringGridPrivate::hideDropDownControl(TExCustomDropDown& DropDown, TRealCol ACol, int ARow) {
    const int RealCol = ACol.Value;
    // Only a value the user changed is written (nor is a colour or image reported).
    const bool changed = EditorChanged(q);
    Editing.closeOnCell();
    // An open list is closed before the chosen value is read below.
    if (DropDown.DroppedDown()) DropDown.HideDropDown(false);
    const TCellType type = q.GetCellType(RealCol, ARow);
    if (changed) {
        // The branch is chosen by which editor object this is, compared by address.
        if (&DropDown == FColorPickerDropDown) {
            TColor color = FColorPickerDropDown->SelectedColor();
            QString value = FColorPickerDropDown->SelectedColorText();
            // The colour is reported first. Its text is then committed, and the colour is also
            // stored: in the shape for a shape cell, otherwise as the cell's colour.
            q.OnColorSelected(&q, RealCol, ARow, color, value);
            q.CommitEditValue(RealCol, ARow, value);
            if (type == ctShape) q.SetShapeColor(RealCol, ARow, color);
            else q.SetColors(RealCol, ARow, color);
        } else if (&DropDown == FImagePickerDropDown && picksImage(type)) {
            int index = FImagePickerDropDown->ImageIndex();
            q.OnImageSelected(&q, RealCol, ARow, index);
            // A list-image cell stores the index itself. A data-image cell gets it as decimal
            // text, for example 3 becomes "3", which Ints reads back when the editor opens.
            if (type == ctImageList) q.SetImageIdx(RealCol, ARow, index);
            else q.CommitEditValue(RealCol, ARow, QString::number(index));
        } else {
            // Every other drop-down writes its own text back to the cell.
            q.CommitEditValue(RealCol, ARow, DropDown.Text());
        }
    }
    // The editor is put away whether or not anything was written.
    PutAway(DropDown);
}
