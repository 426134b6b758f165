/*
 * Holds how the analog watch looks: many notifying settings that share one OnChange, two fonts,
 * and an owned picture whose own change event is hooked to Changed. Assign and Reset copy or
 * restore every setting while OnChange is parked as null, so the copy sends no per-field notices,
 * and then put the handler back. Assign alone ends with a single Changed call.
 * ApplyWatchComponentStyle finds the row for a suite style in a colour table, writes its colours
 * onto an appearance, and then notifies once.
 */
#include "grid/editors/dropdown/watch_appearance.h"

void TWatchAppearance::Reset() {
    // The caller's handler is set aside while the whole object is replaced from a default-built
    // one, so the copy neither reaches it nor loses it.
    const TNotifyEvent onChange = OnChange;
    OnChange = nullptr;
    *this = TWatchAppearance(nullptr);
    OnChange = onChange;
}

// The default constructor delegates here: the picture's notice is wired to Changed first, and then
// the font defaults that can't be field initialisers are set.
TWatchAppearance::TWatchAppearance(std::nullptr_t) {
    watchPicture();
    HourFont.SetName("Tahoma");
    HourFont.SetSize(8);
    AMPMFont.SetName("Tahoma");
    AMPMFont.SetSize(10);
}

void TWatchAppearance::Assign(const TWatchAppearance& Source) {
    // Copying onto itself would change nothing and still send a notice.
    if (&Source == this) return;
    const TNotifyEvent onChange = OnChange;
    // One notice for the whole copy, not one from the picture on the way.
    OnChange = nullptr;
    // SetQuietly takes each value without its per-field notice; the single Changed at the end
    // stands for all of them.
    Size.SetQuietly(Source.Size);
    HourPointer.SetQuietly(Source.HourPointer);
    BackgroundColor.SetQuietly(Source.BackgroundColor);
    MinutePointerShadow.SetQuietly(Source.MinutePointerShadow);
    BackgroundColorTo.SetQuietly(Source.BackgroundColorTo);
    HourPointerShadow.SetQuietly(Source.HourPointerShadow);
    SecondPointer.SetQuietly(Source.SecondPointer);
    BorderColor.SetQuietly(Source.BorderColor);
    MinutePointer.SetQuietly(Source.MinutePointer);
    HourFont.Assign(Source.HourFont);
    AMPMFont.Assign(Source.AMPMFont);
    Picture = Source.Picture;
    AMPMFrame.SetQuietly(Source.AMPMFrame);
    Shape.SetQuietly(Source.Shape);
    PointerStyle.SetQuietly(Source.PointerStyle);
    HourPointerSize.SetQuietly(Source.HourPointerSize);
    SecondPointerSize.SetQuietly(Source.SecondPointerSize);
    MinutePointerSize.SetQuietly(Source.MinutePointerSize);
    HourColor.SetQuietly(Source.HourColor);
    MinuteColor.SetQuietly(Source.MinuteColor);
    CenterPointSize.SetQuietly(Source.CenterPointSize);
    CenterPointColor.SetQuietly(Source.CenterPointColor);
    CenterPointBorderColor.SetQuietly(Source.CenterPointBorderColor);
    BackgroundGradient.SetQuietly(Source.BackgroundGradient);
    HourMarkLength.SetQuietly(Source.HourMarkLength);
    HourMarkWidth.SetQuietly(Source.HourMarkWidth);
    MinuteMarkLength.SetQuietly(Source.MinuteMarkLength);
    MinuteMarkWidth.SetQuietly(Source.MinuteMarkWidth);
    BorderWidth.SetQuietly(Source.BorderWidth);
    AMPMColor.SetQuietly(Source.AMPMColor);
    AMPMBorderColor.SetQuietly(Source.AMPMBorderColor);
    CenterPointOuterBorderColor.SetQuietly(Source.CenterPointOuterBorderColor);
    TickMarks.SetQuietly(Source.TickMarks);
    HourMarkStyle.SetQuietly(Source.HourMarkStyle);
    // The handler is restored before Changed, so the one notice reaches the caller's handler.
    OnChange = onChange;
    Changed();
}

// Only the picture is hooked to Changed by watchPicture, so the font setters send the notice
// themselves after copying into the appearance's own font.
void TWatchAppearance::SetHourFont(const TFont& Value) {
    HourFont.Assign(Value);
    Changed();
}

void TWatchAppearance::SetAMPMFont(const TFont& Value) {
    AMPMFont.Assign(Value);
    Changed();
}

void TWatchAppearance::SetPicture(const TBitmap& Value) {
    // The copy tells through the picture's own notice; a picture assigned to itself copies nothing.
    if (&Value == &*Picture) Changed();
    else Picture->Assign(Value);
}

// The three black settings apply to every style; the rest come from the row whose style equals
// AStyle. A style with no row keeps its current colours but still sends the final notice.
void ApplyWatchComponentStyle(TWatchAppearance& A, TExStyle AStyle) {
    A.CenterPointOuterBorderColor = clBlack;
    A.HourFont.SetColor(clBlack);
    A.AMPMFont.SetColor(clBlack);
    struct Row {
        TExStyle style;
        TColor ampmBorder, ampm, background, backgroundTo, border, centerBorder, center, hands, shadows, second;
    };
    static const Row rows[] = {
        {tsOffice2003Blue, 0x962D00, 0xD68759, 0xFFD2AF, 0xFFD2AF, 0xD68759, 0xD68759, 0xD68759, 0xD68759, clWhite, clWhite},
        {tsOffice2003Silver, 0x962D00, 0xBDA4A5, 0xE6D8D8, 0xE6D8D8, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5, clWhite, clWhite},
        {tsOffice2003Olive, 0x962D00, 0x82C0AF, 0xB9EAE1, 0xB9EAE1, 0x82C0AF, 0x82C0AF, 0x82C0AF, 0x82C0AF, clWhite, clWhite},
        {tsOffice2003Classic, 0x962D00, 0x808080, 0xF2F2F2, 0xF2F2F2, 0x808080, 0x808080, 0x808080, 0x808080, clWhite, 0x808080},
        {tsOffice2007Luna, 0xF0DED0, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0x723708, clWhite, 0x723708},
        {tsOffice2007Obsidian, 0xF2F1F0, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xFFEFE3, 0xFFEFE3, 0xF2F1F0, clWhite, 0xF2F1F0},
        {tsWindowsXP, clBlack, clBtnFace, clBtnFace, clBtnFace, clBlack, clBlack, clBlack, clBlack, clWhite, clBlack},
        {tsWhidbey, 0x7E9898, 0xF5F9FA, 0xF5F9FA, 0xF5F9FA, 0x7E9898, 0x7E9898, 0x7E9898, 0x7E9898, clWhite, 0x7E9898},
        {tsOffice2007Silver, 0xE8E0DB, 0xF8F4F1, 0xF8F4F1, 0xF8F4F1, 0xE8E0DB, 0xE8E0DB, 0x74706F, 0x74706F, clWhite, 0x74706F},
        {tsWindowsVista, 0xFEDF9A, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, clWhite, 0xFEDF9A},
        {tsWindows7, 0xFBD6B8, 0xFDFBFA, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8, clWhite, 0xFBD6B8},
        {tsTerminal, 0x808080, clBtnFace, clBtnFace, clBtnFace, 0x808080, 0x808080, 0x808080, 0x808080, clWhite, 0x808080},
        {tsOffice2010Blue, 0xC7B29F, 0xF0DAC7, 0xFDF6EF, 0xFDF6EF, 0xC7B29F, 0xC7B29F, 0xC7B29F, 0xC7B29F, clWhite, 0xC7B29F},
        {tsOffice2010Silver, 0xD2CDC8, 0xEDE5E0, clWhite, clWhite, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xC0C0C0, 0xD2CDC8},
        {tsOffice2010Black, 0x6D6D6D, 0x919191, 0xBFBFBF, 0xBFBFBF, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, clWhite, 0x6D6D6D},
    };
    for (const Row& r : rows) {
        if (r.style != AStyle) continue;
        A.AMPMBorderColor = r.ampmBorder;
        A.AMPMColor = r.ampm;
        A.BackgroundColor = r.background;
        A.BackgroundColorTo = r.backgroundTo;
        A.BorderColor = r.border;
        A.CenterPointBorderColor = r.centerBorder;
        A.CenterPointColor = r.center;
        // One row value sets four fields: both mark colours and both pointers. Under tsWindowsXP,
        // for example, all four become clBlack.
        A.HourColor = A.MinuteColor = A.HourPointer = A.MinutePointer = r.hands;
        A.HourPointerShadow = A.MinutePointerShadow = r.shadows;
        A.SecondPointer = r.second;
    }
    // Obsidian alone overrides the black font colour set at the top, using the same value its row
    // gives the border and hands.
    if (AStyle == tsOffice2007Obsidian) {
        A.AMPMFont.SetColor(0xF2F1F0);
        A.HourFont.SetColor(0xF2F1F0);
    }
    A.Changed();
}
