// The marks and buttons a cell carries besides its text: the row indicator, the modified-row
// mark, the combo and spin buttons shown without editing, and the lines of right fixed columns.
#include "grid/stringgrid/paint/cell_painter.h"

#include "grid/foundation/themed_buttons.h"
#include "grid/foundation/visual_styles.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/graphics/canvas.h"

// Returns how far the text was pushed right; the caller takes back all but the gap after the text.
int TCellPainter::drawRowIndicator() {
    if (!rowIndicatorShown()) return 0;
    TBitmap& indicator = g.RowIndicator();
    int y = Rect.Top;
    if (g.VAlignment() == vtaCenter) y = Rect.Top + (Rect.Height() - indicator.Height()) / 2;
    else if (g.VAlignment() == vtaBottom) y = Rect.Bottom - indicator.Height();
    canvas.DrawTransparent(Rect.Left + 2, y, indicator);
    Rect.Left += indicator.Width() + 2;
    return indicator.Width();
}

bool TCellPainter::rowIndicatorShown() const {
    if (RealCol != 0 || ARow != g.Row() || g.FixedCols() == 0 || g.RowIndicator().Empty()) return false;
    return !(g.FixedRowAlways && g.RowCount() <= g.FixedRows());
}

void TCellPainter::drawModifiedMark() {
    const TShowModified& modified = g.ShowModified();
    if (ACol != 0 || !modified.Enabled || !g.RowModified(d.real(TShownRow(ARow)).Value)) return;
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = modified.Color();
    canvas.FillRect({Rect.Right - 4, Rect.Top, Rect.Right, Rect.Bottom});
    canvas.Brush.Color = brush;
}

uint8_t TCellPainter::buttonStyle() const {
    if (d.Flat && d.FTones.Background.BrushColor != clNone) return 3;
    if (d.ControlLook->FlatButton) return 2;
    return ExXPVS().IsThemeActive() ? 0 : 1;
}

// Combo and spin cells can show their buttons while no editor is open.
TCellPainter::TCellButtons TCellPainter::alwaysVisibleButtons() const {
    const TControlLook& look = *d.ControlLook;
    if (FixedLook) return TCellButtons::None;
    if (look.DropDownAlwaysVisible && g.HasComboBox(RealCol, ARow)) return TCellButtons::Combo;
    if (look.SpinButtonsAlwaysVisible && g.HasSpinEdit(RealCol, ARow)) return TCellButtons::Spin;
    return TCellButtons::None;
}

void TCellPainter::drawAlwaysVisibleButtons() {
    const TCellButtons buttons = alwaysVisibleButtons();
    if (buttons == TCellButtons::None) return;
    bool canEdit = true;
    g.CanEditCell(RealCol, ARow, canEdit);
    const uint8_t style = buttonStyle(), state = canEdit ? 0 : 3;
    if (buttons == TCellButtons::Combo)
        DrawComboButton(canvas, g.Handle(), {Rect.Left - 2, Rect.Top - 1, Rect.Right + 1, Rect.Bottom}, style, state,
                        d.FTones);
    else
        DrawSpinButtons(canvas, g.Handle(), Rect, style, state, d.FTones);
    Rect.Right -= ButtonsWidth;
}

// Flat grids frame their right fixed columns in grey, apart from the scrolling cells.
void TCellPainter::drawRightFixedLines() {
    if (g.FixedRightCols() <= 0 || RealCol < g.ColCount() + g.NumHiddenColumns() - g.FixedRightCols()) return;
    if (g.Look == glClassic || !d.Flat) return;
    const TPen saved = canvas.Pen;
    canvas.Pen.Color = clGray;
    canvas.Pen.Width = 1;
    const TRect& r = Rect;
    if (g.Options() & goFixedHorzLine) {
        canvas.MoveTo(r.Left - 1, r.Top - 1);
        canvas.LineTo(r.Right + 1, r.Top - 1);
        canvas.MoveTo(r.Left - 1, r.Bottom + 1);
        canvas.LineTo(r.Right + 1, r.Bottom + 1);
    }
    if (g.Options() & goFixedVertLine) {
        canvas.MoveTo(r.Left - 1, r.Top - 1);
        canvas.LineTo(r.Left - 1, r.Bottom + 1);
        canvas.MoveTo(r.Right + 1, r.Top - 1);
        canvas.LineTo(r.Right + 1, r.Bottom + 1);
    }
    canvas.Pen = saved;
}
