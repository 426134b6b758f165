/*
 * Holds a push button's border colours and face colours for its normal, hot, pressed, checked and
 * disabled states, each face state with a second "To" colour, behind getter and setter pairs.
 * Every setter goes through set, which writes only a different value and then calls the pure
 * virtual Changed, so a subclass hears of each real change and of no repeated one. An instance
 * starts from a complete TColors of defaults, and only a subclass can construct or copy it.
 */
#pragma once

#include "platform/graphics/graphics_objects.h"

// The border and face colours of a push button in each of its states, shared by the drop-downs'
// strip buttons and the calculator's keys. A setter that changes its colour calls Changed, which
// each appearance answers in its own way.
class TButtonFaceColors {
public:
    // The whole set travels as one value: the constructor takes it as defaults, and a subclass can
    // copy c_ in one assignment without firing Changed once per field.
    struct TColors {
        TColor Border, BorderHot, BorderDown, BorderChecked;
        TColor Face, FaceTo, Down, DownTo, Hot, HotTo, Checked, CheckedTo, Disabled, DisabledTo;
    };

    TColor BorderColor() const { return c_.Border; }
    void SetBorderColor(TColor Value) { set(c_.Border, Value); }
    TColor BorderColorHot() const { return c_.BorderHot; }
    void SetBorderColorHot(TColor Value) { set(c_.BorderHot, Value); }
    TColor BorderColorDown() const { return c_.BorderDown; }
    void SetBorderColorDown(TColor Value) { set(c_.BorderDown, Value); }
    TColor BorderColorChecked() const { return c_.BorderChecked; }
    void SetBorderColorChecked(TColor Value) { set(c_.BorderChecked, Value); }
    TColor Color() const { return c_.Face; }
    void SetColor(TColor Value) { set(c_.Face, Value); }
    TColor ColorTo() const { return c_.FaceTo; }
    void SetColorTo(TColor Value) { set(c_.FaceTo, Value); }
    TColor ColorDown() const { return c_.Down; }
    void SetColorDown(TColor Value) { set(c_.Down, Value); }
    TColor ColorDownTo() const { return c_.DownTo; }
    void SetColorDownTo(TColor Value) { set(c_.DownTo, Value); }
    TColor ColorHot() const { return c_.Hot; }
    void SetColorHot(TColor Value) { set(c_.Hot, Value); }
    TColor ColorHotTo() const { return c_.HotTo; }
    void SetColorHotTo(TColor Value) { set(c_.HotTo, Value); }
    TColor ColorChecked() const { return c_.Checked; }
    void SetColorChecked(TColor Value) { set(c_.Checked, Value); }
    TColor ColorCheckedTo() const { return c_.CheckedTo; }
    void SetColorCheckedTo(TColor Value) { set(c_.CheckedTo, Value); }
    TColor ColorDisabled() const { return c_.Disabled; }
    void SetColorDisabled(TColor Value) { set(c_.Disabled, Value); }
    TColor ColorDisabledTo() const { return c_.DisabledTo; }
    void SetColorDisabledTo(TColor Value) { set(c_.DisabledTo, Value); }

protected:
    // Copies the defaults into c_ without calling Changed, because the subclass that would answer
    // it is not built yet.
    explicit TButtonFaceColors(const TColors& Defaults) : c_(Defaults) {}
    TButtonFaceColors(const TButtonFaceColors&) = default;
    TButtonFaceColors& operator=(const TButtonFaceColors&) = default;
    virtual ~TButtonFaceColors() = default;
    // Called only after a stored colour has actually changed value; each subclass decides what a
    // change means.
    virtual void Changed() = 0;

    // Stores a colour; Changed when it differs.
    void set(TColor& Field, TColor Value) {
        // Setting a colour to the value it already holds returns here, so it raises no Changed.
        if (Field == Value) return;
        Field = Value;
        Changed();
    }

    TColors c_;
};
