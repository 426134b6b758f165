// Presses that a part of a cell takes whole, the standard handling skipped: a row's node
// button opens or closes its node; a check box or radio button toggles without OnClickCell.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"

bool TExStringGridPrivate::nodeButtonPress(int ACol, int ARow, int X, int Y, TShiftState Shift) {
    if (ACol != 0 || ARow < q.FixedRows() || !q.IsNode(ARow) || !q.IsInNodeButton(ARow, X)) return false;
    q.OnMouseDown(&q, mbLeft, Shift, X, Y);
    q.OnClickCell(&q, ARow, ACol);
    const int realRow = real(TShownRow(ARow)).Value;
    bool allowNode = true;
    if (q.GetNodeState(ARow)) {
        q.OnBeforeExpandNode(&q, ARow, realRow, allowNode);
        if (allowNode) {
            q.ExpandNode(realRow);
            q.OnExpandNode(&q, ARow, realRow);
        }
    } else {
        q.OnBeforeContractNode(&q, ARow, realRow, allowNode);
        if (allowNode) {
            q.ContractNode(realRow);
            q.OnContractNode(&q, ARow, realRow);
        }
    }
    if (MouseActions->MoveRowOnNodeClick) q.SetRow(ARow);
    return true;
}

bool TExStringGridPrivate::checkBoxPress(int ACol, int ARow, int RealCol, int X, int Y, TShiftState Shift,
                                         bool FixedArea) {
    const TMouseActions& mouse = *MouseActions;
    const bool radio = q.HasRadioButton(RealCol, ARow);
    // Only a box or button asks whether its cell may be edited. Editing switched off only
    // because the current cell is read-only still lets another cell's box take the press.
    auto boxActive = [&] {
        bool editable = (q.Options() & goEditing) || mouse.RangeSelectAndEdit || FEditDisable;
        q.CanEditCell(RealCol, ARow, editable);
        return editable || ControlLook->CheckAlwaysActive || (ACol == 0 && mouse.HotmailRowSelect());
    };
    if (!(q.HasCheckBox(RealCol, ARow) || radio) || !boxActive() || !q.IsInCheckBox(RealCol, ARow, X, Y)) return false;
    if (editPutAwayRefused()) return true;
    if (q.CanFocus()) q.SetFocus();
    const TRealCol boxCol(RealCol);
    const TRealRow realRow = real(TShownRow(ARow));
    if (radio) {
        q.SelectRadioButton(RealCol, ARow, true);
        q.OnRadioButtonClick(&q, RealCol, ARow);
    } else {
        q.ToggleCheck(RealCol, ARow, true);
    }
    if (ShowModified->Enabled) {
        markModified(TShownRow(ARow));
        q.RepaintCell(0, ARow);
    }
    if (ACol == 0 && mouse.HotmailRowSelect()) hotmailRowPress(ARow, realRow.Value);
    bool state = false;
    checkBoxState(boxCol, realRow, state);
    if (!Navigation->AlwaysEdit && !FixedArea) q.MoveColRow(ACol, ARow, true, true);
    q.DoCheckBoxClick(ACol, ARow, state);
    // Without the focus frame, what the click handler changed in the cell shows also when it let
    // the paints run first.
    if (q.HideFocusRect) q.RepaintCell(ACol, ARow);
    if (ARow < q.FixedRows() && mouse.CheckAllCheck) {
        for (int r = q.FixedRows(); r < q.RowCount(); ++r) {
            const TRealRow each = real(TShownRow(r));
            if (mouse.HotmailRowSelect()) q.SetRowSelect(each.Value, state);
            else setCheckBoxState(boxCol, each, state);
        }
        q.Invalidate();
    }
    q.OnMouseDown(&q, mbLeft, Shift, X, Y);
    // The press clicked: its release does not click again.
    FHeld.end(hpDoOnClick);
    q.Click();
    return true;
}
