#pragma once

#include "platform/controls/control.h"

// A caption drawn on its parent. With AutoSize the label takes the size of its text.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Transparent = true;
    bool WordWrap = false;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    // "&x" shows an underlined x and "&&" one ampersand; off, the caption shows as written.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);

    void WndProc(TMessage& Message) override;

protected:
    void Paint(TCanvas& canvas) override;
    void FontChanged() override;
    void AdjustBounds();
    // The text to draw (a link label strips its tags).
    virtual QString DisplayText() const { return Caption(); }

private:
    unsigned prefixFlag() const;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
};
