// Check boxes and radio groups as the grid draws them in cells and the printer on its pages: the
// frame-control styles, the styles that bring their own pictures (the two bitmap styles, user
// glyphs) and the one that draws its own lines (the raised diamond).
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include "grid/foundation/color_routines.h"
#include "grid/foundation/visual_styles.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

#include <cmath>

namespace {
// Resources 01 .. 04 belong to the button-like style, 05 .. 08 to the XP style, in the order
// checked, unchecked, checked disabled, unchecked disabled.
QString bitmapName(const char* Kind, TControlStyle Style, bool Checked, bool Enabled) {
    // Example: the XP style, unchecked and disabled, gives 5 + 1 + 2 = 8, so "ASGCHK08". The
    // button-like style, checked and enabled, gives 1, written "01" by the two-digit zero padding.
    const int index = (Style == csWinXP ? 5 : 1) + (Checked ? 0 : 1) + (Enabled ? 0 : 2);
    return QStringLiteral("%1%2").arg(QLatin1String(Kind)).arg(index, 2, 10, QLatin1Char('0'));
}

void line(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

void drawBitmapCheck(TCanvas& canvas, TControlStyle Style, TRect R, bool Checked, bool Enabled) {
    const QString name = bitmapName("ASGCHK", Style, Checked, Enabled);
    // The picture takes a 20 x 20 box at R's top-left whatever R's size, made transparent against
    // the current brush colour.
    DrawTransparentResBitmap(canvas, canvas.Brush.Color, {R.Left, R.Top, R.Left + 20, R.Top + 20}, name);
}

void drawBorlandCheck(TCanvas& canvas, const TControlLook& look, TRect R, bool Checked, bool Enabled) {
    // Pen and brush colour are saved here and restored at the end, so the caller's canvas is left
    // as it was.
    const TPen savedPen = canvas.Pen;
    const TColor savedBrush = canvas.Brush.Color;
    canvas.Brush.Color = Enabled ? clBtnFace : clBtnShadow;
    canvas.Pen.Color = clBtnFace;
    canvas.Pen.Width = 1;
    // A face-coloured box, with highlight lines on the left and top and shadow lines on the right
    // and bottom.
    canvas.Rectangle(R);
    canvas.Pen.Color = clBtnHighlight;
    line(canvas, R.Left, R.Bottom - 1, R.Left, R.Top);
    canvas.LineTo(R.Right - 1, R.Top);
    canvas.Pen.Color = clBtnShadow;
    canvas.LineTo(R.Right - 1, R.Bottom - 1);
    canvas.LineTo(R.Left, R.Bottom - 1);
    if (Checked) {
        canvas.Pen.Color = Enabled ? look.Color : clGray;
        // The tick is two pairs of adjacent lines, two pixels wide, drawn in the look's colour or
        // in gray when disabled. T sits one pixel above R.Top.
        const int L = R.Left, T = R.Top - 1, B = R.Bottom - 1, Rt = R.Right, S = look.CheckSize;
        line(canvas, L + 2, T + 1 + S / 2, L + 2, B - 1);
        line(canvas, L + 3, T + S / 2, L + 3, B - 2);
        line(canvas, L + 2, B - 1, Rt - 2, T + 3);
        line(canvas, L + 3, B - 1, Rt - 1, T + 3);
    }
    canvas.Brush.Color = savedBrush;
    canvas.Pen = savedPen;
}

// A 16-pixel radio glyph at (L, T).
void drawStyledRadio(TCanvas& canvas, TExStringGrid& g, TControlStyle Style, int L, int T, bool Checked,
                     bool Enabled) {
    const TControlLook& look = g.ControlLook();
    const TRect R{L, T, L + 16, T + 16};
    // Each style with its own pictures draws and returns. A themed radio whose theme cannot be
    // opened draws nothing. Every other style falls through to the diamond.
    switch (Style) {
    case csWinXP:
    case csDUD:
        DrawTransparentResBitmap(canvas, canvas.Brush.Color, R, bitmapName("ASGRAD", Style, Checked, Enabled));
        return;
    case csGlyph: {
        TBitmap glyph;
        glyph.Assign(Checked ? look.RadioOnGlyph() : look.RadioOffGlyph());
        if (!glyph.Empty()) DrawTransparentBitmap(canvas, glyph, canvas.Brush.Color, R);
        return;
    }
    case csTheme:
        if (HTHEME theme = ExXPVS().OpenThemeData(g.Handle(), QStringLiteral("button"))) {
            // The theme state is 5 when checked and 1 when not, plus 3 when disabled; for example,
            // checked and disabled gives 8.
            ExXPVS().DrawThemeBackground(theme, canvas, 2, (Checked ? 5 : 1) + (Enabled ? 0 : 3), R, nullptr);
            ExXPVS().CloseThemeData(theme);
        }
        return;
    default: break;
    }
    // The raised diamond, lit from the upper left; a checked one is sunken with a dot.
    const TPen savedPen = canvas.Pen;
    const TColor savedBrush = canvas.Brush.Color;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clBtnFace;
    canvas.Pen.Color = clBtnFace;
    // The corners lie six pixels from the centre (L + 8, T + 8).
    const std::vector<TPoint> diamond{{L + 2, T + 8}, {L + 8, T + 2}, {L + 14, T + 8}, {L + 8, T + 14}};
    canvas.Polygon(diamond);
    // White on the upper-left edges and gray on the lower-right make the diamond look raised; a
    // checked one swaps them to look sunken.
    const TColor lit = Checked ? clGray : clWhite, shade = Checked ? clWhite : clGray;
    canvas.Pen.Color = lit;
    line(canvas, L + 2, T + 8, L + 8, T + 2);
    line(canvas, L + 2, T + 8, L + 8, T + 14);
    canvas.Pen.Color = shade;
    line(canvas, L + 8, T + 2, L + 14, T + 8);
    line(canvas, L + 14, T + 8, L + 8, T + 14);
    if (Checked) {
        canvas.Brush.Color = look.Color;
        canvas.Pen.Color = look.Color;
        // The dot is a smaller diamond of radius 2 around the centre, in the look's colour.
        canvas.Polygon({{L + 6, T + 8}, {L + 8, T + 6}, {L + 10, T + 8}, {L + 8, T + 10}});
    }
    canvas.Brush.Color = savedBrush;
    canvas.Pen = savedPen;
}
}  // namespace

void TExStringGrid::DrawCheckBox(TRect R, bool Checked, bool Enabled, bool Grayed, TControlStyle Style,
                                 bool ThreeState, TCheckBoxState State) {
    // This draws on the grid's own canvas.
    DrawCheckBox(Canvas(), R, Checked, Enabled, Grayed, Style, ThreeState, State);
}

// The themed style without visual styles is drawn as the classic frame control.
void TExStringGrid::DrawCheckBox(TCanvas& canvas, TRect R, bool Checked, bool Enabled, bool Grayed,
                                 TControlStyle Style, bool ThreeState, TCheckBoxState State) {
    const TControlLook& look = ControlLook();
    // Either option makes a disabled box look enabled.
    if (look.NoDisabledCheckRadioLook || look.CheckAlwaysActive) Enabled = true;
    if (ThreeState) {
        // In three-state mode, State replaces the Checked and Grayed passed in.
        Checked = State == cbChecked;
        Grayed = State == cbGrayed;
    }
    if (Style == csWinXP || Style == csDUD) {
        drawBitmapCheck(canvas, Style, R, Checked, Enabled);
        return;
    }
    if (Style == csBorland) {
        drawBorlandCheck(canvas, look, R, Checked, Enabled);
        return;
    }
    if (Style == csGlyph) {
        TBitmap glyph;
        glyph.Assign(Checked ? look.CheckedGlyph() : look.UnCheckedGlyph());
        if (!glyph.Empty()) DrawTransparentBitmap(canvas, glyph, canvas.Brush.Color, R);
        return;
    }
    // The drawn styles take a CheckSize square: the themed one at R's top-left, the frame
    // control centred in R.
    const int size = look.CheckSize;
    if (Style == csTheme && ExXPVS().IsThemeActive()) {
        if (HTHEME theme = ExXPVS().OpenThemeData(Handle(), QStringLiteral("button"))) {
            // The theme state is 9 for grayed, 5 for checked and 1 otherwise, plus 3 when
            // disabled. If the theme cannot be opened, the box falls through to the frame control
            // below.
            const int state = (Grayed ? 9 : Checked ? 5 : 1) + (Enabled ? 0 : 3);
            ExXPVS().DrawThemeBackground(theme, canvas, 3, state, Bounds(R.Left, R.Top, size, size), nullptr);
            ExXPVS().CloseThemeData(theme);
            return;
        }
    }
    unsigned state = DFCS_BUTTONCHECK;
    if (Checked) state |= DFCS_CHECKED;
    // Grayed draws as checked with the three-state flag, whatever Checked is.
    if (Grayed) state |= unsigned(DFCS_CHECKED) | unsigned(DFCS_BUTTON3STATE);
    if (Style == csFlat) state |= DFCS_FLAT;
    if (!Enabled) state |= DFCS_INACTIVE;
    // Example: R 20 wide and 18 high with CheckSize 13 puts the box 3 pixels in from the left and
    // 2 down from the top.
    const TRect box = Bounds(R.Left + (R.Width() - size) / 2, R.Top + (R.Height() - size) / 2, size, size);
    DrawFrameControl(canvas, box, DFC_BUTTON, state);
}

// The classic and flat styles size the glyph by RadioSize (scaled), the others take a 16-pixel
// glyph.
void TExStringGrid::DrawRadioGroup(TCanvas& canvas, TRect R, int Count, int CheckedIndex, bool Horizontal,
                                   bool Disabled, const TStringList* Options, bool Selected, int ACol, int ARow,
                                   TControlStyle Style, double Scale, bool Upward) {
    const TControlLook& look = ControlLook();
    // Either option draws disabled radios with the enabled look.
    if (look.NoDisabledCheckRadioLook || look.RadioAlwaysActive) Disabled = false;
    const TColor savedFont = canvas.Font.Color();
    if (Selected && ShowSelection()) canvas.Font.SetColor(SelectionTextColor());
    canvas.Brush.Style = bsClear;
    const QString cellText = GetCellEx(ACol, ARow);
    // "sized" covers the classic and flat styles, and the themed style when no theme is active;
    // these go through DrawFrameControl.
    const bool sized = Style == csClassic || Style == csFlat || (Style == csTheme && !ExXPVS().IsThemeActive());
    const bool bitmapStyle = Style == csWinXP || Style == csDUD || Style == csGlyph;
    const int S = sized ? look.RadioSize : 16, LH = canvas.TextHeight(QStringLiteral("gh"));
    // Example: RadioSize 13 at Scale 1.5 gives 19.5, which rounds to 20. The other styles stay at
    // 16 whatever the scale.
    const int scaled = sized ? static_cast<int>(std::lround(Scale * S)) : 16;
    // For the 16-pixel glyphs, a row is never shorter than the glyph.
    const int lineHeight = sized ? LH : std::max(16, LH);
    const int direction = Upward ? -1 : 1;
    const bool flat = Style == csFlat;
    int W = 0;
    for (int i = 1; i <= Count; ++i) {
        const QString text = Options ? Options->Strings(i - 1) : QString();
        // Without options there is no text to match: a lone unchecked button stays unchecked
        // in an empty cell.
        const bool checked = CheckedIndex == -1 ? Options && text == cellText : i == CheckedIndex + 1;
        int L, T;
        TPoint textAt;
        if (Horizontal) {
            // Example: classic style with S = 13 and a first option 40 pixels wide puts the second
            // button at R.Left + 2 + 13 + 40. The other styles start at R.Left + 2, then + 18 plus
            // text widths, and so on.
            L = sized ? R.Left + 2 + (i - 1) * S + W : R.Left + 16 * i - 14 + W;
            T = R.Top + (R.Height() - S) / 2;
            textAt = {L + scaled, bitmapStyle ? T + 1 : T - 2};
            W += canvas.TextWidth(text);
        } else {
            // Rows are lineHeight apart and run upward from R.Top when Upward is set.
            T = R.Top + lineHeight * (i - 1) * direction + 2;
            // Without options there is no text, so the button is centred across R.
            L = Options ? R.Left + 2 : R.Left + (R.Width() - scaled) / 2;
            textAt = sized         ? TPoint{L + static_cast<int>(std::lround(Scale * (S + 4))), T - 2}
                     : bitmapStyle ? TPoint{R.Left + 18, T + 1}
                                   : TPoint{R.Left + 20, T - 2};
        }
        if (sized) {
            unsigned state = DFCS_BUTTONRADIO;
            if (checked) state |= DFCS_CHECKED;
            if (flat) state |= DFCS_FLAT;
            if (Disabled) state |= DFCS_INACTIVE;
            // The flat button is drawn two pixels larger than the scaled size.
            const int side = flat ? scaled + 2 : scaled;
            DrawFrameControl(canvas, TRect{L, T, L + side, T + side}, DFC_BUTTON, state);
        } else {
            drawStyledRadio(canvas, *this, Style, L, T, checked, !Disabled);
        }
        if (!text.isEmpty()) {
            canvas.Brush.Style = bsClear;
            canvas.TextOut(textAt.X, textAt.Y, text);
        }
    }
    // The brush ends solid, whatever style it had on entry; only the font colour is put back.
    canvas.Brush.Style = bsSolid;
    canvas.Font.SetColor(savedFont);
}
