#pragma once

#include "grid/editors/dropdown/notifying_value.h"
#include "grid/editors/dropdown/owned_picture.h"
#include "grid/foundation/style_interfaces.h"
#include "platform/core/events.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/graphics_objects.h"


enum TWatchShape { wsCircle, wsRect, wsRoundRect };
enum THourMarkStyle { hmsLine, hmsQuartDblLine };
enum TTickMarks { tmAll, tmHours, tmQuartHours, tmNone };
enum TPointerStyle { psLine, psShortLine, psPointer, psLineArrow };
enum TAMPMFrame { apRect, apRoundRect };
enum TWatchGradient { wgRadial, wgVertical, wgDiagonalForward, wgDiagonalBackward };
enum TWatchStyle {
    wsClassic, wsTower, wsFluorescent, wsEmerald, wsBlueStar, wsFuchsia,
    wsBlack, wsBlackWhite, wsGray, wsSuperNova, wsSports, wsSmooth
};

// How the analog watch looks. Writing a setting that changes it, a font or the picture fires
// OnChange, which tells the watch to draw its face again.
struct TWatchAppearance {
    TWatchAppearance() : TWatchAppearance(nullptr) {}
    TWatchAppearance(const TWatchAppearance& Other) {
        watchPicture();
        Assign(Other);
    }
    TWatchAppearance& operator=(const TWatchAppearance& Other) {
        Assign(Other);
        return *this;
    }
    // Copies every setting, not the change event, and tells it.
    void Assign(const TWatchAppearance& Source);
    // Back to the defaults, without telling.
    void Reset();
    void Changed() { OnChange(nullptr); }
    void SetHourFont(const TFont& Value);
    void SetAMPMFont(const TFont& Value);
    void SetPicture(const TBitmap& Value);

    // First: the settings below tell it.
    TNotifyEvent OnChange;
    // Side of the watch square; 0 or less fits the control.
    TNotifyingValue<int> Size{OnChange, 0};
    TNotifyingValue<TColor> HourPointer{OnChange, clBlack};
    TNotifyingValue<TColor> BackgroundColor{OnChange, clWhite};
    TNotifyingValue<TColor> MinutePointerShadow{OnChange, clBtnShadow};
    TNotifyingValue<TColor> BackgroundColorTo{OnChange, clNone};
    TNotifyingValue<TColor> HourPointerShadow{OnChange, clBtnShadow};
    TNotifyingValue<TColor> SecondPointer{OnChange, clRed};
    TNotifyingValue<TColor> BorderColor{OnChange, clBlack};
    TNotifyingValue<TColor> MinutePointer{OnChange, clBlack};
    TFont HourFont;
    TFont AMPMFont;
    // Drawn over the face at its own size, its background colour transparent. Any change of it
    // tells, a file loaded into it as well as SetPicture.
    TOwnedPicture Picture;
    TNotifyingValue<TAMPMFrame> AMPMFrame{OnChange, apRect};
    TNotifyingValue<TWatchShape> Shape{OnChange, wsCircle};
    TNotifyingValue<TPointerStyle> PointerStyle{OnChange, psLine};
    TNotifyingValue<int> HourPointerSize{OnChange, 4};
    TNotifyingValue<int> SecondPointerSize{OnChange, 1};
    TNotifyingValue<int> MinutePointerSize{OnChange, 3};
    TNotifyingValue<TColor> HourColor{OnChange, clBlack};
    TNotifyingValue<TColor> MinuteColor{OnChange, 0x808080};
    TNotifyingValue<int> CenterPointSize{OnChange, 4};
    TNotifyingValue<TColor> CenterPointColor{OnChange, clBlack};
    TNotifyingValue<TColor> CenterPointBorderColor{OnChange, clNone};
    TNotifyingValue<TWatchGradient> BackgroundGradient{OnChange, wgVertical};
    // 0: a tenth of the radius.
    TNotifyingValue<int> HourMarkLength{OnChange, 0};
    TNotifyingValue<int> HourMarkWidth{OnChange, 1};
    // 0: a twentieth of the radius.
    TNotifyingValue<int> MinuteMarkLength{OnChange, 0};
    TNotifyingValue<int> MinuteMarkWidth{OnChange, 1};
    TNotifyingValue<int> BorderWidth{OnChange, 4};
    TNotifyingValue<TColor> AMPMColor{OnChange, clWhite};
    TNotifyingValue<TColor> AMPMBorderColor{OnChange, clBlack};
    TNotifyingValue<TColor> CenterPointOuterBorderColor{OnChange, clNone};
    TNotifyingValue<TTickMarks> TickMarks{OnChange, tmAll};
    TNotifyingValue<THourMarkStyle> HourMarkStyle{OnChange, hmsLine};

private:
    // The defaults that are no plain field initialisers.
    explicit TWatchAppearance(std::nullptr_t);
    void watchPicture() { Picture->OnChange = [this](TObject*) { Changed(); }; }
};

// Whether the watch follows the system clock (plus TimeOffset minutes) and shows seconds.
struct TWatchSettings {
    bool Auto = false;
    bool Second = true;
    int TimeOffset = 0;
};

// The suite's component style on a watch appearance.
void ApplyWatchComponentStyle(TWatchAppearance& A, TExStyle AStyle);

// What a style preset switches besides the appearance.
struct TWatchStyleSwitches {
    bool ShowAMPM;
    bool ShowNumbers;
    bool Animation;
    int AnimationFactor;
};

// A style preset: the appearance reset to its defaults and changed as the style has it, for a
// watch of Width x Height; the switches it keeps stay as they come in.
void ApplyWatchStyle(TWatchAppearance& A, TWatchStyle Style, int Width, int Height, TWatchStyleSwitches& Switches);
