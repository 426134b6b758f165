/*
 * Keeps a unit string beside the edit's text. SetTextAndUnit splits a value into text and one of
 * units_. The button opens units_ as a pop-up menu, whose commands come back through WndProc as
 * menu ids 1 to n. Each paint draws the current unit into a strip of unitSize_ pixels left of the
 * button.
 */
#include "grid/editors/asg_unit_edit_btn.h"

#include "platform/controls/popup_menu.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

TAsgUnitEditBtn::TAsgUnitEditBtn(TComponent* AOwner) : TAsgEditBtn(AOwner) {
    unitSize_ = 20;
    SetRightAlign(true);
    // The edit rect is recomputed because the unit strip takes space from the text area.
    // SetUnitSpace does the same when the strip width changes.
    SetEditRect();
}

void TAsgUnitEditBtn::SetUnitID(const QString& Value) {
    unitID_ = Value;
    Invalidate();
}

void TAsgUnitEditBtn::SetUnitSpace(int Value) {
    unitSize_ = Value;
    SetEditRect();
    Invalidate();
}

void TAsgUnitEditBtn::SetTextAndUnit(const QString& Value) {
    for (const QString& unit : units_) {
        // Empty entries are skipped so that no empty unit can be chosen.
        if (unit.isEmpty()) continue;
        const qsizetype p = Value.indexOf(unit);
        // indexOf finds the first occurrence, and that occurrence must also be the end. With units
        // {"kg"}, "5kg" gives p = 1 = 3 - 2, which splits into "5" and "kg".
        if (p >= 0 && p == Value.size() - unit.size()) {
            SetText(Value.left(p));
            SetUnitID(Value.mid(p));
            return;
        }
    }
}

void TAsgUnitEditBtn::ClickButton(TObject* Sender) {
    OnClickBtn(this);
    // The menu's corner is 15 pixels left of the inner right edge at the inner bottom, converted
    // to screen coordinates.
    const TPoint corner = ClientToScreen({BorderWidth() + InnerWidth() - 15, BorderWidth() + InnerHeight()});
    TrackPopupMenu(units_, corner.X, corner.Y, this);
}

// The unit stands in the window's plain text colours, whatever the edit's own colours are, laid
// out as the edit lays out its text.
void TAsgUnitEditBtn::drawUnit(TCanvas& Canvas, const TRect& Strip) {
    Canvas.Font.Assign(Font());
    Canvas.Font.SetColor(clBlack);
    TRect behind = Strip;
    // DT_CALCRECT only measures: it shrinks behind to the text's extent. That extent is then
    // clipped to the strip, so the white fill covers just the text.
    Canvas.DrawText(unitID_, behind, DT_EDITCONTROL | DT_CALCRECT);
    behind = {Strip.Left, Strip.Top, std::min(behind.Right, Strip.Right), std::min(behind.Bottom, Strip.Bottom)};
    if (!behind.IsEmpty()) {
        Canvas.Brush.Color = clWhite;
        Canvas.FillRect(behind);
    }
    // The text is drawn with a clear brush over the fill, and the brush is then set back to solid
    // for later painting.
    Canvas.Brush.Style = bsClear;
    TRect text = Strip;
    Canvas.DrawText(unitID_, text, DT_EDITCONTROL);
    Canvas.Brush.Style = bsSolid;
}

void TAsgUnitEditBtn::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_COMMAND: {
        // The notification code is in the high word of WParam and the menu id in the low word.
        // EN_CHANGE comes from the edit itself and is not a menu choice.
        const unsigned code = static_cast<unsigned>(m.WParam >> 16) & 0xFFFF;
        const int id = static_cast<int>(m.WParam & 0xFFFF);
        if (code != EN_CHANGE && id >= 1 && id <= units_.size()) {
            const QString previous = unitID_;
            SetUnitID(units_[id - 1]);
            // OnUnitChanged fires only when the chosen unit differs, so picking the current unit
            // again raises no event.
            if (unitID_ != previous) OnUnitChanged(this, unitID_);
        }
        // Every WM_COMMAND ends here, whether or not it picked a unit.
        return;
    }
    case WM_PAINT: {
        TAsgEditBtn::WndProc(m);
        // The strip is drawn only when LParam carries a canvas after the base paint.
        if (!m.LParam) return;
        TCanvas& canvas = *reinterpret_cast<TCanvas*>(m.LParam);
        const int b = BorderWidth();
        // For example, border 2, inner width 200 and button width 17 give right = 182, and with
        // the default 20 the strip runs from 162 to 182.
        const int right = b + InnerWidth() - Button()->Width() - 3;
        TRect strip{right - unitSize_, b + 2, right, b + InnerHeight()};
        // Mirrored, the unit stands between the button and the text on the other side.
        if (UseRightToLeftAlignment()) strip = {Width() - strip.Right, strip.Top, Width() - strip.Left, strip.Bottom};
        drawUnit(canvas, strip);
        return;
    }
    default:
        break;
    }
    TAsgEditBtn::WndProc(m);
}
