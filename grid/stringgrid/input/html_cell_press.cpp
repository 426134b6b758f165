// A press on a link or a form control of a cell, and the release of a pressed BUTTON control.
#include "grid/foundation/codings.h"
#include "grid/foundation/html_controls.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/link_routines.h"
#include "grid/foundation/text_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/shell_execute.h"

namespace {

constexpr int TextTypeHTML = 1;
const QString CellScheme = QStringLiteral("CELL://");

} // namespace

bool TExStringGridPrivate::htmlCellPress(int ACol, int ARow, int X, int Y) {
    const int realCol = real(TShownCol(ACol)).Value;
    QString text = q.GetCellEx(realCol, ARow);
    const bool html = TextType(text, q.EnableHTML) == TextTypeHTML;
    if (!q.URLShow() && !html) return false;
    THTMLDrawResults hit;
    QString anchor;
    bool control = false;
    if (html) {
        if (cellHTMLHitTest(ACol, ARow, X, Y, hit)) {
            control = !hit.ControlType.isEmpty();
            if (!control) anchor = hit.HitHref;
        }
    } else if (IsURL(text)) {
        anchor = text;
    }
    // A control that may not be edited is pressed like the text around it: its "ctrl" mark is
    // no address to open.
    bool editable = false;
    if (control) {
        editable = ((q.Options() & goEditing) || FEditDisable) && !q.ReadOnly(realCol, ARow);
        // Asked of the stored column, as every other editing check asks it.
        q.DoCanEditCell(realCol, ARow, editable);
    }
    if (anchor.isEmpty() && !(control && editable)) {
        if (!html || !HasHTMLControl(text)) return false;
        q.OnClickCell(&q, ARow, ACol);
        if (editPutAwayRefused()) return true;
        q.FocusCell(ACol, ARow);
        return true;
    }

    if (control) {
        if (editPutAwayRefused()) return true;
        if (Editing.FormControl) {
            ControlEditExit(nullptr);
            text = q.GetCellEx(realCol, ARow);
        }
        const QString& id = hit.ControlID;
        const QString& type = hit.ControlType;
        if (type == "BUTTON") {
            FCtrlXY = {realCol, ARow};
            FHeld.hold(hpFormButton);
            q.RepaintCell(ACol, ARow);
        } else if (type == "CHECK") {
            SetHTMLControlValue(text, id, hit.ControlValue.toUpper() == "TRUE" ? "FALSE" : "TRUE");
            q.SetCellEx(realCol, ARow, text);
        } else if (type == "RADIO") {
            text = ClearHTMLRadioControls(text);
            SetHTMLControlValue(text, id, "TRUE");
            q.SetCellEx(realCol, ARow, text);
        }
        // The cell becomes current here: the grid's own press handling would take the focus
        // back from the editor opened below.
        q.FocusCell(ACol, ARow);
        q.OnControlClick(&q, ARow, ACol, id, type, hit.ControlValue);
        StartControlEdit(text, type, ARow, realCol, ACol, hit.ControlRect, hit.ControlValue, id);
        // The press on the control is told first; then it is a press on its cell.
        q.OnClickCell(&q, ARow, ACol);
        return true;
    }

    bool handled = true;
    q.OnAnchorClick(&q, ARow, ACol, anchor, handled);
    if (!handled) return false;
    const int scheme = anchor.toUpper().indexOf(CellScheme);
    if (scheme < 0) {
        ShellOpenUrl(anchor);
        return true;
    }
    // A jump inside the grid; a reference that does not parse or lies outside moves nothing.
    TPoint target{-1, -1};
    if (ParseRowColRef(anchor.mid(scheme + CellScheme.size()), target) && target.X >= 0 && target.Y >= 0 &&
        target.X < q.ColCount() && target.Y < q.RowCount()) {
        q.FocusCell(target.X, target.Y);
        q.ScrollInView(target.X, target.Y);
    }
    return true;
}

void TExStringGridPrivate::htmlButtonRelease() {
    if (!FHeld.holds(hpFormButton)) return;
    FHeld.end(hpFormButton);
    q.RepaintCell(shown(TRealCol(FCtrlXY.X)).Value, FCtrlXY.Y);
}
