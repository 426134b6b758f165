// Switching the grid's appearance as a whole: the look and the component styles write a fixed
// set of colours into the grid and its control look; painting only reads them afterwards.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/fixed_cell_gradients.h"

#include <optional>

namespace {

void setFixedGradient(TControlLook& look, TColor from, TColor to) {
    look.SetFixedGradientFrom(from);
    look.SetFixedGradientTo(to);
}

void setFixedMirrors(TControlLook& look, TColor from, TColor to) {
    look.SetFixedGradientMirrorFrom(from);
    look.SetFixedGradientMirrorTo(to);
}

// The looks that are shown by a component style of their own.
struct NamedStyle {
    // The grid style, the component style handed to the drop-down editors, and the selection style
    // that a named look brings.
    TExGridStyle Grid;
    TExStyle Component;
    TGridSelectionStyle Selection;
};

// Only glVista, glWin7 and glOffice2007 have one; glWin7, for example, gives gsWindows7,
// tsWindows7 and ssWin7, and every other look gives no value.
std::optional<NamedStyle> styleOfLook(TGridLook look) {
    switch (look) {
    case glVista: return NamedStyle{gsWindowsVista, tsWindowsVista, ssVista};
    case glWin7: return NamedStyle{gsWindows7, tsWindows7, ssWin7};
    case glOffice2007: return NamedStyle{gsOffice2007Luna, tsOffice2007Luna, ssOffice2007};
    default: return std::nullopt;
    }
}

// These looks paint their fixed cells in solid clBtnFace rather than a white-to-face gradient.
bool isPlainLook(TGridLook look) { return look == glStandard || look == glSoft || look == glClassic; }

} // namespace

void TExStringGrid::SetLook(TGridLook Value) {
    // Setting the current look again returns here, so colours changed by hand since then survive.
    if (Look == Value) return;
    Look = Value;
    TControlLook& look = ControlLook();
    // Every look but glCustom first clears the fixed, mirror and DUD gradients and the sorted
    // header's colour; a named look's style then refills what it uses.
    if (Value != glCustom) {
        setFixedGradient(look, clNone, clNone);
        setFixedMirrors(look, clNone, clNone);
        SetDUDGradientFrom(clNone);
        SetDUDGradientTo(clNone);
        SetDUDGradientMirrorFrom(clNone);
        SetDUDGradientMirrorTo(clNone);
        SortSettings().SetHeaderColor(clNone);
    }
    if (const auto named = styleOfLook(Value)) {
        SetStyle(named->Grid);
        p->setDropDownStyle(named->Component);
        SetSelectionStyle(named->Selection);
    }
    switch (Value) {
    case glVista:
    case glWin7:
    case glOffice2007:
    case glCustom:
        break;
    default:
        p->setDropDownStyle(tsWindowsXP);
        SetSelectionStyle(ssDefault);
        // While loading, the drop-down and selection styles still change but the stored colours
        // are left as they are; the scroll and border settings at the end run even so.
        if (IsLoading()) break;
        if (isPlainLook(Value)) {
            SetFixedColor(clBtnFace);
            setFixedGradient(look, clBtnFace, clNone);
        } else {
            // glListView, glDUD and glXP start from white to clBtnFace; glDUD and glXP replace
            // this below, XP ending at clBtnFace and DUD at clSilver.
            setFixedGradient(look, clWhite, clBtnFace);
        }
        SetGridFixedLineColor(clGray);
        setFixedMirrors(look, clNone, clNone);
        SetGridLineColor(clSilver);
        if (isPlainLook(Value) || Value == glListView) {
            SetActiveCellColor(clGray);
            SetActiveCellColorTo(clNone);
            SetSelectionColor(clHighlight);
            SetSelectionTextColor(clHighlightText);
            SearchFooter().SetColor(clBtnFace);
            SearchFooter().SetColorTo(clBtnFace);
        } else { // glDUD, glXP
            SetActiveCellColor(0xEACAB6);
            SetActiveCellColorTo(clNone);
            SetSelectionColor(0xEACAB6);
            SetSelectionColorTo(clNone);
            SetSelectionTextColor(clBlack);
            SearchFooter().SetColor(clWhite);
            SearchFooter().SetColorTo(clBtnFace);
            setFixedGradient(look, clWhite, Value == glXP ? clBtnFace : clSilver);
            // Hover and down keep the control look's own border values; only their four fill
            // colours are replaced.
            SetFixedHoverAndDown(look, {0xCFD0D1, 0xBEC6C8, 0xBEC6C8, 0xABBCBF, look.FixedGradientHoverBorder()},
                                 {0x868788, 0x737C7E, 0x737C7E, 0x627376, look.FixedGradientDownBorder()});
        }
        break;
    }
    // These run for every changed look, glCustom included, so each one ends with normal scroll
    // bars and a single border of 0xB99D7F.
    SetScrollType(ssNormal);
    SetBorderStyle(bsSingle);
    SetBorderColor(0xB99D7F);
    Invalidate();
}

namespace {
// Indexed by the look's value, so both lists follow the enumeration from glStandard to
// glOffice2007.
constexpr const char* lookNames[] = {"glStandard", "glSoft", "glClassic", "glDUD", "glXP",
                                     "glListView", "glVista", "glWin7", "glOffice2007"};
constexpr const char* lookDisplayNames[] = {"Standard", "Soft", "Classic", "DUD", "Windows XP",
                                            "ListView", "Windows Vista", "Windows 7", "Office2007"};
} // namespace

QString TExStringGrid::LookToString(TGridLook Value) {
    // glCustom, and any value outside the range, gives an empty string.
    return Value >= glStandard && Value < glCustom ? QString::fromLatin1(lookNames[Value]) : QString();
}

QString TExStringGrid::LookToDisplayName(TGridLook Value) {
    return Value >= glStandard && Value < glCustom ? QString::fromLatin1(lookDisplayNames[Value]) : QString();
}
