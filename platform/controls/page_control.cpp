/*
 * Keeps a list of tab sheets, one of them active and the only one visible, and paints a row of
 * tabs above them. A sheet joins or leaves through TTabSheet::SetPageControl, which calls the
 * control's insertPage and removePage; each side clears the other's link when destroyed, so no
 * pointer to a destroyed object remains. TabRect gives the tab geometry used both by painting and
 * by hit testing.
 */
#include "platform/controls/page_control.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/text_extent.h"

#include <algorithm>

namespace {
// A tab's caption, drawn and measured alike.
constexpr unsigned Tab_Text = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
}  // namespace

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
    SetParentColor(true);
    ControlStyle |= csAcceptsControls;
}

// Leaving the control removes the sheet from its pages and picks a new active page if this one was
// active.
TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    if (pageControl_ == pageControl) return;
    // The old control is left first, while pageControl_ still names it.
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = pageControl;
    if (pageControl_) pageControl_->insertPage(this);
    else SetParent(nullptr);
}

void TTabSheet::SetTabVisible(bool v) {
    if (tabVisible_ == v) return;
    tabVisible_ = v;
    // A tab shown or hidden moves the tabs after it, so the whole control repaints.
    if (pageControl_) pageControl_->Invalidate();
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::WndProc(TMessage& m) {
    TCustomControl::WndProc(m);
    // The caption is the tab's text.
    if (m.Msg == CM_TEXTCHANGED && pageControl_) pageControl_->Invalidate();
}

void TTabSheet::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
}

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 289, 193);
    SetParentColor(true);
    TabStop = true;
}

TPageControl::~TPageControl() {
    // Clears the sheets' links so a sheet destroyed later does not call removePage on this
    // control.
    for (TTabSheet* sheet : pages_) sheet->pageControl_ = nullptr;
}

void TPageControl::insertPage(TTabSheet* sheet) {
    pages_.push_back(sheet);
    sheet->SetParent(this);
    placeSheet(*sheet);
    // The first page added becomes active; later ones start hidden.
    if (!active_) SetActivePage(sheet);
    else sheet->SetVisible(false);
    Invalidate();
}

void TPageControl::removePage(TTabSheet* sheet) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), sheet), pages_.end());
    if (active_ == sheet) {
        // Cleared first, so removing the last page leaves no active page; otherwise the first
        // remaining page is shown.
        active_ = nullptr;
        if (!pages_.empty()) SetActivePage(pages_.front());
    }
    Invalidate();
}

void TPageControl::placeSheet(TTabSheet& sheet) {
    // A 300×200 control places its sheets at {4, 24, 296, 196}; max keeps both sizes at zero or
    // more in a control too small.
    const int top = Tab_Height + Sheet_Margin;
    sheet.SetBounds(Sheet_Margin, top, std::max(0, Width() - 2 * Sheet_Margin),
                    std::max(0, Height() - top - Sheet_Margin));
}

void TPageControl::Resize() {
    for (TTabSheet* sheet : pages_) placeSheet(*sheet);
    TCustomControl::Resize();
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
    // nullptr passes this check and hides every page.
    if (sheet && sheet->pageControl_ != this) return;
    if (active_ == sheet) return;
    active_ = sheet;
    for (TTabSheet* page : pages_) page->SetVisible(page == active_);
    Invalidate();
}

void TPageControl::SetActivePageIndex(int index) {
    // An index out of range acts as nullptr.
    SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

TRect TPageControl::TabRect(int index) {
    if (index < 0 || index >= PageCount() || !Pages(index)->TabVisible()) return TRect{};
    // The control's font is set before measuring, since Paint draws the captions with it.
    Canvas().Font.Assign(Font());
    int left = 2;
    // Ends at index, whose tab was checked visible above; hidden tabs are skipped and take no
    // room, each visible tab starting where the previous one ended.
    for (int i = 0;; ++i) {
        const TTabSheet* page = Pages(i);
        if (!page->TabVisible()) continue;
        const int width = TextExtentAsDrawn(Canvas(), page->Caption(), Tab_Text).cx + 2 * Tab_Padding;
        if (i == index) return TRect{left, 0, left + width, Tab_Height};
        left += width;
    }
}

TTabSheet* TPageControl::PageAtTab(TPoint p) {
    for (int i = 0; i < PageCount(); ++i) {
        if (TabRect(i).Contains(p)) return Pages(i);
    }
    return nullptr;
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    TTabSheet* page = PageAtTab(TPoint{X, Y});
    // A click beside the tabs or on the active tab changes nothing and fires no OnChange.
    if (!page || page == active_) return;
    SetActivePage(page);
    OnChange(this);
}

void TPageControl::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
    // The frame around the pages, open under the active tab.
    const TRect frame{0, Tab_Height, Width(), Height()};
    canvas.Pen.Color = clBtnShadow;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(frame);
    canvas.Font.Assign(Font());
    for (int i = 0; i < PageCount(); ++i) {
        const TRect tab = TabRect(i);
        if (tab.Right <= tab.Left) continue;
        const bool active = Pages(i) == active_;
        // The active tab's face reaches one pixel below the frame's top line, covering it;
        // inactive tabs start two pixels lower.
        const TRect face{tab.Left, tab.Top + (active ? 0 : 2), tab.Right, tab.Bottom + (active ? 1 : 0)};
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = active ? Pages(i)->Color() : clBtnFace;
        canvas.FillRect(face);
        canvas.Pen.Color = clBtnShadow;
        // Left, top and right edges only, so the face stays open toward the page.
        canvas.MoveTo(face.Left, face.Bottom - 1);
        canvas.LineTo(face.Left, face.Top);
        canvas.LineTo(face.Right - 1, face.Top);
        canvas.LineTo(face.Right - 1, face.Bottom);
        canvas.Brush.Style = bsClear;
        TRect text = face;
        canvas.DrawText(Pages(i)->Caption(), text, Tab_Text);
    }
}
