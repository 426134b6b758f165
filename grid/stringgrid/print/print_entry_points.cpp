// The grid's print operations: the range and the pages to output, the printer job or the
// preview canvas around one run of the print engine.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/print/print_engine.h"
#include "platform/graphics/printer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Puts the canvas's mapping back however the engine leaves.
class TMapModeKeeper {
public:
    // Reads the mapping mode on construction so the destructor can put it back, even when the run
    // throws.
    explicit TMapModeKeeper(TCanvas& canvas) : canvas_(canvas), mode_(canvas.MapMode()) {}
    ~TMapModeKeeper() { canvas_.SetMapMode(mode_); }

private:
    TCanvas& canvas_;
    int mode_;
};

}  // namespace

// Every cell, fixed ones included: a grid of 3 columns and 17 rows gives {0, 0, 2, 16}.
TGridRect TExStringGridPrivate::allCellsRect() const { return {0, 0, q.ColCount() - 1, q.RowCount() - 1}; }

void TExStringGrid::Print() { p->printOnPrinter(p->allCellsRect(), false); }
void TExStringGrid::PrintRect(TGridRect Gridrect) { p->printOnPrinter(Gridrect, false); }
void TExStringGrid::PrintSelection() { p->printOnPrinter(Selection(), false); }
// This and the next entry point pass the whole grid with SelectedOnly set, so the engine picks
// which rows or columns print from the selection.
void TExStringGrid::PrintSelectedRows() { p->printOnPrinter(p->allCellsRect(), true); }
void TExStringGrid::PrintSelectedCols() { p->printOnPrinter(p->allCellsRect(), true); }

void TExStringGrid::PrintPreview(TCanvas& Canvas, TRect Displayrect) {
    p->printPreview(Canvas, Displayrect, p->allCellsRect(), false);
}
void TExStringGrid::PrintPreviewRect(TCanvas& Canvas, TRect Displayrect, TGridRect Gridrect) {
    p->printPreview(Canvas, Displayrect, Gridrect, false);
}
void TExStringGrid::PrintPreviewSelection(TCanvas& Canvas, TRect Displayrect) {
    p->printPreview(Canvas, Displayrect, Selection(), false);
}
void TExStringGrid::PrintPreviewSelectedRows(TCanvas& Canvas, TRect Displayrect) {
    p->printPreview(Canvas, Displayrect, p->allCellsRect(), true);
}
void TExStringGrid::PrintPreviewSelectedCols(TCanvas& Canvas, TRect Displayrect) {
    p->printPreview(Canvas, Displayrect, p->allCellsRect(), true);
}

void TExStringGrid::PrintDraw(TCanvas& Canvas, TRect DrawRect) { PrintDrawRect(Canvas, DrawRect, p->allCellsRect()); }

// Draws one page on any canvas: the first page, the last page and the page count are all 1, and
// the engine runs with a total of 1 in tenths of a millimetre, with no counting run.
void TExStringGrid::PrintDrawRect(TCanvas& Canvas, TRect DrawRect, TGridRect Gridrect) {
    TExStringGridPrivate& d = *p;
    d.FPrintRect = Gridrect;
    d.FPreviewRect = DrawRect;
    d.FPrintPageFrom = d.FPrintPageTo = d.FPrintNrOfPages = 1;
    TMapModeKeeper keep(Canvas);
    Canvas.SetMapMode(MM_LOMETRIC);
    TGridPrintEngine(*this, Canvas, prPrint, false, 1).Run();
}

// Sets the page rectangle from the printer, counts pages unless FastPrint is set, lets
// OnPrintStart narrow the range, then prints inside one printer document.
void TExStringGridPrivate::printOnPrinter(TGridRect Range, bool SelectedOnly) {
    TExStringGridPrivate& d = *this;
    TPrintSettings& ps = *d.PrintSettings;
    q.ExportNotification(esExportStart, -1);
    d.FPrintRect = Range;
    TPrinter& printer = Printer();
    if (!ps.UseDefaultOrientation) printer.SetOrientation(ps.Orientation);
    // Converts printer pixels to tenths of a millimetre, rounded: 2480 pixels at 300 dpi gives
    // 2099.7, so 2100. A dpi of zero or less gives 0.
    const auto tenths = [](int pixels, int dpi) {
        return dpi > 0 ? static_cast<int>(std::lround(254.0 / dpi * pixels)) : 0;
    };
    d.FPrintPageRect = {0, 0, tenths(printer.PageWidth(), printer.PixelsPerInchX()),
                        tenths(printer.PageHeight(), printer.PixelsPerInchY())};
    printer.Title = ps.JobName;
    printer.BeginDoc();
    // Stays INT_MAX under FastPrint, so the page range is not bounded by a count.
    int pages = INT_MAX;
    try {
        if (!q.FastPrint) {
            TMapModeKeeper keep(printer.Canvas());
            printer.Canvas().SetMapMode(MM_LOMETRIC);
            pages = TGridPrintEngine(q, printer.Canvas(), prCountPrint, SelectedOnly, -1).Run();
        }
        d.FPrintPageFrom = 1;
        d.FPrintPageTo = pages;
        d.FPrintNrOfPages = pages;
        if (q.OnPrintStart) {
            // The job begun above is aborted before the handler runs. It is begun again only when
            // the handler returns a usable range.
            printer.Abort();
            int from = d.FPrintPageFrom, to = d.FPrintPageTo;
            q.OnPrintStart(&q, pages, from, to);
            // A zero at either end, or a start after the end, leaves the job aborted and returns.
            if (from == 0 || to == 0 || from > to) return;
            d.FPrintPageFrom = from;
            d.FPrintPageTo = to;
            printer.BeginDoc();
        }
        // From here the page total is the last page asked for, not the counted total.
        d.FPrintNrOfPages = d.FPrintPageTo;
        TMapModeKeeper keep(printer.Canvas());
        // Fast printing counts no pages: the page numbers go without a total.
        TGridPrintEngine(q, printer.Canvas(), prPrint, SelectedOnly, q.FastPrint ? 0 : pages).Run();
    } catch (...) {
        // Ends the document before rethrowing, so the printer is not left mid-job. No done
        // notification is sent on this path.
        printer.EndDoc();
        throw;
    }
    printer.EndDoc();
    q.ExportNotification(esExportDone, -1);
}

void TExStringGridPrivate::printPreview(TCanvas& Canvas, TRect Displayrect, TGridRect Range, bool SelectedOnly) {
    TExStringGridPrivate& d = *this;
    q.ExportNotification(esExportStart, -1);
    d.FPrintRect = Range;
    // On every exit, including the early return below, this sends the done notification and clears
    // IsPrintPreview.
    struct Done {
        TExStringGrid& grid;
        ~Done() {
            grid.ExportNotification(esExportDone, -1);
            grid.IsPrintPreview = false;
        }
    } done{q};
    TMapModeKeeper keep(Canvas);
    Canvas.SetMapMode(MM_LOMETRIC);
    d.FPreviewRect = Displayrect;
    // Under FastPrint the count is skipped: the handler is told 1 page and FPrintNrOfPages keeps
    // its old value.
    int pages = 1;
    if (!q.FastPrint) {
        pages = TGridPrintEngine(q, Canvas, prCountPreview, SelectedOnly, -1).Run();
        d.FPrintNrOfPages = pages;
    }
    int from = 1, to = pages;
    q.IsPrintPreview = true;
    q.OnPrintStart(&q, pages, from, to);
    if (from <= 0 || to <= 0 || to < from) return;
    // The page shown is the first to output, which PreviewPage or the last print chose,
    // whatever the event said; pages after it would be drawn over it.
    d.FPreviewRect = Displayrect;
    // Narrows the run to the single first page and keeps the old last page: with a range of 3 to
    // 5, the run draws page 3, then the last page goes back to 5.
    const int lastPage = std::exchange(d.FPrintPageTo, d.FPrintPageFrom);
    TGridPrintEngine(q, Canvas, prPreview, SelectedOnly, pages).Run();
    d.FPrintPageTo = lastPage;
}

int TExStringGrid::PrintNrOfPages() const { return p->FPrintNrOfPages; }
int TExStringGrid::PrintPageWidth() const { return p->FPrintPageWidth; }
TRect TExStringGrid::PrintPageRect() const { return p->FPrintPageRect; }
int TExStringGrid::PrintColStart() const { return p->FPrintColStart; }
int TExStringGrid::PrintColEnd() const { return p->FPrintColEnd; }
int TExStringGrid::PreviewPage() const { return p->FPrintPageFrom; }
// Sets the first and last page to the same page, clamped to at least 1, so 0 or -2 shows page 1.
void TExStringGrid::SetPreviewPage(int Value) { p->FPrintPageFrom = p->FPrintPageTo = std::max(1, Value); }

// Gives a negative height in tenths of a millimetre, truncated toward zero: 10 points at factor 1
// gives -35 (from 35.28).
int TExStringGrid::MapFontHeight(int pointsize) const {
    return -static_cast<int>(std::trunc(pointsize * 254.0 / 72.0 * p->FFontScaleFactor));
}

// Has no scale factor and truncates, so 35 gives 9 (9.92), not the 10 points that produced it.
int TExStringGrid::MapFontSize(int Height) const { return static_cast<int>(std::trunc(Height * 72.0 / 254.0)); }
