// The string grid's scroll settings, its answers to the scroll bars, the proportional thumbs
// and what follows a scroll of the visible area.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/scrolling/scroll_control.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "platform/controls/mouse.h"
#include "platform/controls/scroll_bar.h"

#include <cmath>
#include <utility>

namespace {
constexpr int slimBarThickness = 6;
constexpr int scrollHintMaxWidth = 100;

bool allowsHorizontal(TScrollStyle s) { return s == ssHorizontal || s == ssBoth; }
bool allowsVertical(TScrollStyle s) { return s == ssVertical || s == ssBoth; }
}  // namespace

// ---- settings

void TExStringGrid::SetScrollBars(TScrollStyle Value) {
    p->ScrollBars = Value;
    TBaseGrid::SetScrollBars(Value);
}

void TExStringGrid::SetScrollColor(TColor Value) {
    p->ScrollColor = Value;
    UpdateFlatScrollBars();
}

void TExStringGrid::SetScrollWidth(int Value) {
    p->ScrollWidth = Value;
    UpdateFlatScrollBars();
}

TScrollControl* TExStringGrid::VScrollControl() const { return p->vscrlctrl; }
TScrollControl* TExStringGrid::HScrollControl() const { return p->hscrlctrl; }
THTMLHintWindow* TExStringGrid::ScrollHintWindow() const { return p->FScrollHintWnd; }

void TExStringGridPrivate::ShowScrollHintAt(const QString& Text, TPoint At, int MaxWidth) {
    if (!FScrollHintWnd) FScrollHintWnd = new THTMLHintWindow(&q);
    THTMLHintWindow& window = *FScrollHintWnd;
    window.Font().Assign(q.Font());
    window.SetColor(q.HintColor);
    const TRect size = window.CalcHintRect(MaxWidth, Text, &q);
    window.ActivateHintData(Rect(At.X, At.Y, At.X + size.Width(), At.Y + size.Height()), Text, &q);
    FScrollHintShow = true;
}

void TExStringGridPrivate::CloseScrollHint() {
    FScrollHintShow = false;
    if (FScrollHintWnd) FScrollHintWnd->HideHint();
}

void TExStringGrid::SetScrollType(TScrollType Value) {
    if (Value == p->ScrollType) return;
    p->ScrollType = Value;
    if (Value == ssFlat || Value == ssEncarta) {
        InitFlatScrollBars();
        UpdateFlatScrollBars();
    } else {
        DoneFlatScrollBars();
    }
    // Without a window the slim bars wait for it (CreateWnd).
    if (Value == ssMetro) {
        if (!HandleAllocated()) return;
        CreateScrollControls();
        SetScrollBars(ssNone);
        UpdateScrollBars();
    } else if (p->vscrlctrl) {
        delete p->vscrlctrl;
        delete p->hscrlctrl;
        p->vscrlctrl = p->hscrlctrl = nullptr;
        SetScrollBars(ssBoth);
    }
}

void TExStringGrid::CreateScrollControls() {
    const auto make = [this](TScrollControl*& bar, TScrollDirection direction) {
        if (bar) return;
        bar = new TScrollControl(this);
        bar->SetDirection(direction);
        bar->Align = direction == sdVertical ? alRight : alBottom;
        bar->SetParent(this);
        bar->SetVisible(true);
    };
    make(p->vscrlctrl, sdVertical);
    make(p->hscrlctrl, sdHorizontal);
    p->placeScrollControls();
}

// The platform lays out no aligned children: the bars are placed at their edges here.
void TExStringGridPrivate::placeScrollControls() {
    if (!vscrlctrl || !hscrlctrl) return;
    vscrlctrl->SetBounds(q.Width() - slimBarThickness, 0, slimBarThickness, q.Height());
    hscrlctrl->SetBounds(0, q.Height() - slimBarThickness, q.Width() - slimBarThickness, slimBarThickness);
    vscrlctrl->Invalidate();
    hscrlctrl->Invalidate();
}

void TExStringGrid::SetScrollProportional(bool Value) {
    ScrollProportional = Value;
    if (Value) {
        UpdateVScrollProportional();
        UpdateHScrollProportional();
    } else if (p->FIsFlat && p->ScrollType == ssNormal) {
        DoneFlatScrollBars();
    }
    if (!Value) {
        // Back to the grid's own range, without a page.
        for (int bar : {SB_HORZ, SB_VERT}) {
            if (!ScrollBarVisible(bar)) continue;
            TScrollInfo info = GetScrollInfo(bar);
            info.Max = 127;
            info.Page = 0;
            SetScrollInfo(bar, info);
        }
    }
}

// ---- flat bars: the common controls' flat scroll bars do not exist here

void TExStringGrid::InitFlatScrollBars() { p->FIsFlat = false; }
void TExStringGrid::DoneFlatScrollBars() { p->FIsFlat = false; }
void TExStringGrid::UpdateFlatScrollBars() {}
void TExStringGrid::UpdateFlatVScrollBar() {}
void TExStringGrid::UpdateFlatHScrollBar() {}
void TExStringGrid::FlatShowScrollBar(int, bool) {}

// ---- which bars show

namespace {
// A bar shown or hidden moves the bottom and a side of the client area, where the strips dock.
void dockStrips(TExStringGridPrivate& d) {
    if (d.FFooterPanel) d.placeFooterPanel();
    d.placeSearchPanel();
}
}  // namespace

void TExStringGrid::UpdateScrollBars() {
    TBaseGrid::UpdateScrollBars();
    // Called from the base grid's constructor too, before the grid's own state exists.
    if (!p) return;
    ScrollBarAlwaysUpdate(false);
    UpdateVScrollProportional();
    UpdateHScrollProportional();
    p->placeScrollControls();
    dockStrips(*p);
}

void TExStringGrid::ScrollBarAlwaysUpdate(bool Force) {
    if (!p) return;
    const TScrollBarAlways a = p->ScrollBarAlways;
    if (a != saNone || Force) {
        // A forced update first hides again what no longer needs showing.
        if (Force) TBaseGrid::UpdateScrollBars();
        // A bar kept by ScrollBarAlways shows even with nothing to scroll.
        if ((a == saVert || a == saBoth) && allowsVertical(p->ScrollBars)) ShowScrollBar(SB_VERT, true);
        if ((a == saHorz || a == saBoth) && allowsHorizontal(p->ScrollBars)) ShowScrollBar(SB_HORZ, true);
        dockStrips(*p);
    }
    // A kept bar with nothing to scroll shows disabled, both arrows; a bar that scrolls again,
    // or one the platform shows later, works.
    const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
    const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
    for (const auto& [bar, fits] : {std::pair{SB_VERT, rowsFit}, std::pair{SB_HORZ, colsFit}})
        if (ScrollBarVisible(bar)) ScrollBarControl(bar)->SetEnabled(a == saNone || !fits);
}

// ---- proportional thumbs

namespace {
// The pixel extents of one direction, each size with its line L: the fixed part F (one line
// more), the scrollable part C and the scrolled-off part D (each from one line), the sizes alone S.
struct Extents {
    int F, C, D, S = 0;
};

template <class SizeOf>
Extents extents(int count, int fixed, int first, int L, SizeOf sizeOf) {
    Extents e{L, L, L};
    for (int i = 0; i < count; ++i) {
        const int size = sizeOf(i);
        e.S += size;
        if (i < fixed) e.F += L + size;
        else {
            e.C += L + size;
            if (i < first) e.D += L + size;
        }
    }
    return e;
}

// A range whose page is the visible share E of 128 positions, at the position pos.
TScrollInfo proportionalInfo(float E, float pos) {
    TScrollInfo info;
    info.Max = static_cast<int>(std::lround((E + 127) / (1 - E)));
    info.Page = info.Max - 126;
    info.Pos = static_cast<int>(std::lround(pos));
    return info;
}
}  // namespace

void TExStringGrid::UpdateHScrollProportional() {
    if (!p || IsLoading() || !ScrollProportional || p->FScrollLock) return;
    const Extents e = extents(ColCount(), FixedCols(), LeftCol(), GridLineWidth(), [this](int c) { return ColWidths(c); });
    const int W = Width();
    if (e.C == 0) return;
    const float E = static_cast<float>(W - e.F) / e.C;
    if (E >= 0.9999f) return;
    const float pos = W < e.C ? static_cast<float>(e.D) / (e.C - W) * 128 : GetScrollInfo(SB_HORZ).Pos;
    if (e.F + e.C - W < 5) return;
    SetScrollInfo(SB_HORZ, proportionalInfo(E, pos));
    UpdateFlatHScrollBar();
    if (p->ScrollBarAlways != saHorz && p->ScrollBarAlways != saBoth)
        ShowScrollBar(SB_HORZ, e.S >= W && allowsHorizontal(p->ScrollBars) && ScrollBarVisible(SB_HORZ));
}

void TExStringGrid::UpdateVScrollProportional() {
    if (!p || IsLoading() || !ScrollProportional || p->FScrollLock) return;
    if (VisibleRowCount() + FixedRows() >= RowCount()) return;
    const Extents e = extents(RowCount(), FixedRows(), TopRow(), GridLineWidth(), [this](int r) { return RowHeights(r); });
    const int H = Height();
    if (e.C == 0) return;
    const float E = static_cast<float>(H - e.F) / e.C;
    if (E >= 0.9999f) return;
    const float pos = H < e.C ? static_cast<float>(e.D) / (e.C - H) * 128 : 127;
    SetScrollInfo(SB_VERT, proportionalInfo(E, pos));
    UpdateFlatVScrollBar();
}

// ---- scroll messages

namespace {
int thumbPos(const TMessage& m) { return static_cast<int>((m.WParam >> 16) & 0xFFFF); }
uint16_t scrollCode(const TMessage& m) { return static_cast<uint16_t>(m.WParam & 0xFFFF); }
}  // namespace

void TExStringGridPrivate::ScrollHint(uint16_t Code, int Index, const QString& Prefix) {
    if (Code == SB_ENDSCROLL) CloseScrollHint();
    if (Code != SB_THUMBTRACK) return;
    QString text = Prefix + QString::number(Index);
    q.OnScrollHint(&q, Index, text);
    // Just right of the pointer that drags the thumb.
    const TPoint cursor = Mouse.CursorPos();
    ShowScrollHintAt(text, {cursor.X + 10, cursor.Y}, scrollHintMaxWidth);
}

void TExStringGrid::WMHScroll(TMessage& m) {
    const uint16_t code = scrollCode(m);
    const int col = ScrollPosToIndex(SB_HORZ, thumbPos(m));
    if (ScrollHints == shHorizontal || ScrollHints == shBoth) p->ScrollHint(code, col, QStringLiteral("Col : "));
    if (code == SB_THUMBTRACK && ScrollSynch) SetLeftCol(col);
    // Scrolling away from the column being edited ends the edit first.
    if (FixedCols() == 0 && col >= Col() && p->Editing.onCell()) HideInplaceEdit();
    TBaseGrid::WndProc(m);
    // Mirrored merged cells are painted whole once the scroll ends.
    if (code == SB_ENDSCROLL && UseRightToLeftAlignment() && FMergeCount > 0) Invalidate();
    if (code == SB_ENDSCROLL && ColCount() == 1) Invalidate();
    UpdateFlatHScrollBar();
    UpdateFlatVScrollBar();
}

void TExStringGrid::WMVScroll(TMessage& m) {
    const uint16_t code = scrollCode(m);
    const int row = ScrollPosToIndex(SB_VERT, thumbPos(m));
    if (ScrollHints == shVertical || ScrollHints == shBoth) p->ScrollHint(code, row, QStringLiteral("Row : "));
    if (code == SB_THUMBTRACK && ScrollSynch) SetTopRow(row);
    TBaseGrid::WndProc(m);
    UpdateFlatVScrollBar();
    UpdateFlatHScrollBar();
}

void TExStringGridPrivate::SyncRowAfterMessage(int OldRow) {
    if (destroying() || q.Row() == OldRow || !SyncGrid->SelectionRow) return;
    if (TStringGrid* partner = SyncGrid->Grid()) partner->TStringGrid::SetRow(q.Row());
}

void TExStringGridPrivate::SyncColumn() {
    TStringGrid* partner = SyncGrid->Grid();
    if (!partner || !SyncGrid->SelectionColumn) return;
    // A narrower partner has no such column: it stays where it is.
    if (partner->Col() != q.Col() && q.Col() < partner->ColCount()) partner->TStringGrid::SetCol(q.Col());
}

// ---- after the visible area scrolled

void TExStringGrid::TopLeftChanged() {
    TBaseGrid::TopLeftChanged();
    if (!p) return;
    if (SelectionRectangle() && Selection().Bottom > Selection().Top) Invalidate();
    // A control editor (combo, spin, ...) does not follow its cell: scrolling ends its edit. The
    // text editor follows its cell while it stays in view (UpdateEditorPlace).
    if (p->Editing.onCell() && p->EditControl != edNormal) HideInplaceEdit();
    UpdateFlatVScrollBar();
    UpdateFlatHScrollBar();
    p->refreshFooterPanel();
    CellControlsUpdate(false);
    p->FOldLeftCol = LeftCol();
    p->FOldTopRow = TopRow();
    if (TStringGrid* partner = p->SyncGrid ? p->SyncGrid->Grid() : nullptr) {
        if (p->SyncGrid->ScrollVertical) partner->SetTopRow(TopRow());
        if (p->SyncGrid->ScrollHorizontal) partner->SetLeftCol(LeftCol());
    }
    if (p->vscrlctrl) {
        p->vscrlctrl->Invalidate();
        p->hscrlctrl->Invalidate();
    }
}
