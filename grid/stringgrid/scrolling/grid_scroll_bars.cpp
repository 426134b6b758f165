// The string grid's scroll settings, its answers to the scroll bars, the proportional thumbs
// and what follows a scroll of the visible area.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/scrolling/scroll_control.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "platform/controls/grid_axis.h"
#include "platform/controls/mouse.h"
#include "platform/controls/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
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
        // And the thumbs where a count of columns and rows puts them.
        UpdateScrollBars();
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
        // The platform put the thumbs back where a count of columns and rows puts them.
        if (Force) {
            UpdateVScrollProportional();
            UpdateHScrollProportional();
        }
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
constexpr int thumbScale = 128;

// One direction in pixels as the platform grid lays it out: each index takes its size and the
// platform's line (the grid paints its own lines inside the cells), the fixed ones first, then
// the scrollable ones in the room the client leaves them. One pass over the sizes measures the
// fixed part, the scrollable part and what of it is scrolled off before the first index in view.
struct TThumbAxis {
    int Count, Fixed, Line, Client, First;
    std::function<int(int)> Size;
    int FixedPixels = 0, Cells = 0, Before = 0, Last = 0;

    void measure() {
        for (int i = 0; i < Count; ++i) {
            const int step = AddPixels(Size(i), Line);
            if (i < Fixed) FixedPixels = AddPixels(FixedPixels, step);
            else Cells = AddPixels(Cells, step);
            if (i >= Fixed && i < First) Before = AddPixels(Before, step);
            if (i >= Fixed && i == Count - 1) Last = step;
        }
    }
    // None when the fixed part fills the client or more.
    int room() const { return std::max(0, Client - FixedPixels); }
    // The scrollable pixels scrolled off on the last page: those that do not fit, or all but the
    // last index where that one alone is wider than the room, as it then stands first.
    int span() const { return Cells - std::max(room(), Last); }
    // The share of the scrollable pixels in view; 1 or more when they all fit.
    double share() const { return Cells > 0 ? static_cast<double>(room()) / Cells : 1; }
    // Where the thumb stands: the pixels scrolled off over those that can be.
    int pos() const {
        const double exact = span() > 0 ? static_cast<double>(Before) * thumbScale / span() : 0;
        return std::clamp(static_cast<int>(std::lround(exact)), 0, thumbScale - 1);
    }
    // The first index of the last page, from which the last index fits whole.
    int lastFirst() const {
        int total = AddPixels(FixedPixels, -Line), result = Fixed;
        for (int i = Count - 1; i >= Fixed; --i) {
            total = AddPixels(total, AddPixels(Size(i), Line));
            if (i < Count - 1 && total > Client) break;
            result = i;
        }
        return result;
    }
    // The first index whose thumb stands nearest to Pos; the last position takes the last page.
    int indexAt(int Pos) const {
        if (Pos >= thumbScale - 1) return lastFirst();
        if (span() <= 0) return Fixed;
        const double target = static_cast<double>(Pos) * span() / thumbScale;
        int best = Fixed, offset = 0;
        double gap = target;
        for (int i = Fixed + 1; i < Count; ++i) {
            offset = AddPixels(offset, AddPixels(Size(i - 1), Line));
            if (std::abs(offset - target) >= gap) break;
            best = i;
            gap = std::abs(offset - target);
        }
        return best;
    }
};

// The rows end above a strip of height Docked at the bottom.
TThumbAxis thumbAxis(const TExStringGrid& g, int Bar, int Docked) {
    const int line = g.TStringGrid::GridLineWidth();
    TThumbAxis axis = Bar == SB_VERT
        ? TThumbAxis{g.RowCount(), g.FixedRows(), line, g.GridHeight() - Docked, g.TopRow(),
                     [&g](int r) { return g.RowHeights(r); }}
        : TThumbAxis{g.ColCount(), g.FixedCols(), line, g.GridWidth(), g.LeftCol(), [&g](int c) { return g.ColWidths(c); }};
    axis.measure();
    ++TExStringGridPrivate::of(g).FThumbPasses[Bar];
    return axis;
}

// The column or row a thumb position of the grid's own bar stands for. Position 0 needs no
// measuring: it is the first scrollable index.
int thumbIndex(const TExStringGrid& g, int Bar, int Docked, int Pos) {
    if (!g.ScrollProportional) return g.ScrollPosToIndex(Bar, Pos);
    if (Pos <= 0) return Bar == SB_VERT ? g.FixedRows() : g.FixedCols();
    return thumbAxis(g, Bar, Docked).indexAt(Pos);
}

// A range whose page is the visible share E of 128 positions, at the position pos.
TScrollInfo proportionalInfo(double E, int pos) {
    TScrollInfo info;
    info.Max = static_cast<int>(std::lround((E + thumbScale - 1) / (1 - E)));
    info.Page = info.Max - (thumbScale - 2);
    info.Pos = pos;
    return info;
}
}  // namespace

void TExStringGrid::UpdateHScrollProportional() {
    if (!p || IsLoading() || !ScrollProportional || p->FScrollLock) return;
    const TThumbAxis axis = thumbAxis(*this, SB_HORZ, 0);
    const double E = axis.share();
    if (E >= 0.9999) return;
    SetScrollInfo(SB_HORZ, proportionalInfo(E, axis.pos()));
    UpdateFlatHScrollBar();
}

void TExStringGrid::UpdateVScrollProportional() {
    if (!p || IsLoading() || !ScrollProportional || p->FScrollLock) return;
    if (VisibleRowCount() + FixedRows() >= RowCount()) return;
    const TThumbAxis axis = thumbAxis(*this, SB_VERT, DockedBottomHeight());
    const double E = axis.share();
    if (E >= 0.9999) return;
    SetScrollInfo(SB_VERT, proportionalInfo(E, axis.pos()));
    UpdateFlatVScrollBar();
}

// ---- scroll messages

namespace {
int thumbPos(const TMessage& m) { return static_cast<int>((m.WParam >> 16) & 0xFFFF); }
uint16_t scrollCode(const TMessage& m) { return static_cast<uint16_t>(m.WParam & 0xFFFF); }

// A thumb of the grid's own bar moved where it scrolls: with proportional thumbs the grid takes
// the column or row the thumb stands for itself, as the platform counts them otherwise.
bool proportionalThumbMove(const TExStringGrid& g, const TMessage& m) {
    const uint16_t code = scrollCode(m);
    return g.ScrollProportional && m.LParam == 0 &&
           (code == SB_THUMBPOSITION || (code == SB_THUMBTRACK && (g.Options() & goThumbTracking)));
}

// The column or row under the message's thumb position, looked up once and only when asked.
class TThumbTarget {
public:
    TThumbTarget(const TExStringGrid& Grid, int Bar, int Docked, const TMessage& m)
        : grid(Grid), bar(Bar), docked(Docked), pos(thumbPos(m)) {}
    int operator()() {
        if (index < 0) index = thumbIndex(grid, bar, docked, pos);
        return index;
    }

private:
    const TExStringGrid& grid;
    int bar, docked, pos, index = -1;
};

// A scroll message puts the proportional thumbs once, when it is handled: the platform puts them
// back by a count of columns and rows after the view moved, later than the grid hears of the move
// (TopLeftChanged). A bar whose first index and place the message left alone keeps its thumb.
class TScrollMessageThumbs {
public:
    TScrollMessageThumbs(TExStringGrid& Grid, TExStringGridPrivate& Private)
        : grid(Grid), d(Private), outer(!std::exchange(Private.FInScrollMessage, true)), left(Grid.LeftCol()),
          top(Grid.TopRow()), h(Grid.GetScrollInfo(SB_HORZ)), v(Grid.GetScrollInfo(SB_VERT)) {}
    // A handler that raised meanwhile left the thumbs where the platform counts them.
    ~TScrollMessageThumbs() {
        if (outer && d.FInScrollMessage) put();
    }
    void put() {
        if (!outer) return;
        d.FInScrollMessage = false;
        if (grid.LeftCol() != left || grid.GetScrollInfo(SB_HORZ) != h) grid.UpdateHScrollProportional();
        if (grid.TopRow() != top || grid.GetScrollInfo(SB_VERT) != v) grid.UpdateVScrollProportional();
    }

private:
    TExStringGrid& grid;
    TExStringGridPrivate& d;
    const bool outer;
    const int left, top;
    const TScrollInfo h, v;
};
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
    TScrollMessageThumbs thumbs(*this, *p);
    const uint16_t code = scrollCode(m);
    TThumbTarget col(*this, SB_HORZ, 0, m);
    if (ScrollHints == shHorizontal || ScrollHints == shBoth)
        p->ScrollHint(code, code == SB_THUMBTRACK ? col() : 0, QStringLiteral("Col : "));
    if (code == SB_THUMBTRACK && ScrollSynch) SetLeftCol(col());
    // Scrolling away from the column being edited ends the edit first.
    if (FixedCols() == 0 && p->Editing.onCell() && col() >= Col()) HideInplaceEdit();
    if (proportionalThumbMove(*this, m)) TBaseGrid::SetLeftCol(col());
    else TBaseGrid::WndProc(m);
    // Mirrored merged cells are painted whole once the scroll ends.
    if (code == SB_ENDSCROLL && UseRightToLeftAlignment() && FMergeCount > 0) Invalidate();
    if (code == SB_ENDSCROLL && ColCount() == 1) Invalidate();
    thumbs.put();
    UpdateFlatHScrollBar();
    UpdateFlatVScrollBar();
}

void TExStringGrid::WMVScroll(TMessage& m) {
    TScrollMessageThumbs thumbs(*this, *p);
    const uint16_t code = scrollCode(m);
    TThumbTarget row(*this, SB_VERT, DockedBottomHeight(), m);
    if (ScrollHints == shVertical || ScrollHints == shBoth)
        p->ScrollHint(code, code == SB_THUMBTRACK ? row() : 0, QStringLiteral("Row : "));
    if (code == SB_THUMBTRACK && ScrollSynch) SetTopRow(row());
    if (proportionalThumbMove(*this, m)) TBaseGrid::SetTopRow(row());
    else TBaseGrid::WndProc(m);
    thumbs.put();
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
    // text editor follows its cell while it stays in view (UpdateEditorPlace). A view that is
    // back where it last stood was scrolled back by a refused edit reopening over its cell:
    // that edit stays open.
    const bool viewMoved = TopRow() != p->FOldTopRow || LeftCol() != p->FOldLeftCol;
    if (viewMoved && p->Editing.onCell() && p->EditControl != edNormal) HideInplaceEdit();
    // So does the box of a form control in a cell, its value written back.
    if (viewMoved) p->endFormControlEdit();
    if (viewMoved) p->hoverAfterScroll();
    // The platform put the thumbs where a count of columns and rows puts them; a scroll message
    // puts them itself once it is handled.
    if (ScrollProportional && !p->FInScrollMessage) {
        UpdateVScrollProportional();
        UpdateHScrollProportional();
    }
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
