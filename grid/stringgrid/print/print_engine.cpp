#include "grid/stringgrid/print/print_engine.h"

#include "grid/foundation/codings.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/link_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/stored_cell_calls.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "grid/stringgrid/print/printed_cell_calls.h"
#include "platform/graphics/device_caps.h"
#include "platform/graphics/printer.h"
#include "platform/graphics/text_line.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxColumns = 513;
constexpr int TextTypeHTML = 1, TextTypeRTF = 2, TextTypeFormula = 3;

TDateTime now() {
    const QDateTime t = QDateTime::currentDateTime();
    TDateTime time = 0;
    TryEncodeTime(t.time().hour(), t.time().minute(), t.time().second(), 0, time);
    return EncodeDate(t.date().year(), t.date().month(), t.date().day()) + time;
}


// Lines of a cell text: at line breaks when the grid shows several lines in a cell.
QStringList linesOf(const QString& text, bool multiLine) {
    if (!multiLine) return {QString(text).remove('\r').replace('\n', ' ')};
    QStringList lines = QString(text).remove('\r').split('\n');
    return lines;
}

}  // namespace

TGridPrintEngine::TGridPrintEngine(TExStringGrid& Grid, TCanvas& Canvas, TPrintMode Mode, bool SelectedOnly,
                                   int Total)
    : g(Grid), d(TExStringGridPrivate::of(Grid)), ps(Grid.PrintSettings()), canvas(Canvas), mode_(Mode),
      selectedOnly_(SelectedOnly), total_(Total) {}

bool TGridPrintEngine::inOutput(int pageIndex) const {
    const int page = pageIndex + 1;
    return page >= d.FPrintPageFrom && page <= d.FPrintPageTo;
}

// Set-up: the canvas in 0.1 mm, the pen of the borders, the line heights of the three fonts and
// the page's size, which a count takes from the page rectangle the grid stored, since there is no
// printer canvas to ask.

void TGridPrintEngine::setUp() {
    canvas.SetMapMode(MM_LOMETRIC);
    d.FFontScaleFactor = 1.0;
    screenFactor_ = 254.0 / ScreenPixelsPerInch;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = ps.BorderStyle;
    canvas.Pen.Width = ps.Borders == pbDouble ? 10 : 2;
    useFont(ps.HeaderFont);
    headerText_ = canvas.TextHeight("gh");
    useFont(ps.FooterFont);
    footerText_ = canvas.TextHeight("gh");
    useFont(ps.Font);
    yOffset_ = canvas.TextHeight("gh") / 8;
    xOffset_ = canvas.TextWidth("g") / 2;
    gap_ = ps.UseFixedWidth ? 0 : ps.ColumnSpacing + 20;
    rowSpacing_ = ps.RowSpacing;

    if (mode_ == prPrint) {
        const TRect page = canvas.ClipRect();
        W_ = page.Right - page.Left;
        B_ = page.Bottom;
    } else if (mode_ == prCountPrint) {
        W_ = d.FPrintPageRect.Right - d.FPrintPageRect.Left;
        B_ = -(d.FPrintPageRect.Bottom - d.FPrintPageRect.Top);
    } else {
        const TRect preview = canvas.DPtoLP(d.FPreviewRect);
        W_ = preview.Right - preview.Left;
        B_ = preview.Bottom - preview.Top;
        // The page is drawn where the preview rectangle lies on the canvas.
        if (mode_ == prPreview) {
            ox_ = preview.Left;
            oy_ = preview.Top;
        }
    }
    d.FPrintPageRect = {0, 0, W_, B_};
}

void TGridPrintEngine::useFont(const TFont& font) {
    canvas.Font.Assign(font);
    canvas.Font.SetHeight(g.MapFontHeight(font.Size()));
}

// The print range, cut to the grid; a selection print keeps only the selected rows and columns
// (and the fixed cells, when they always print).

void TGridPrintEngine::choosePrintable() {
    const TShownRect range = TExStringGridPrivate::shownRect(d.FPrintRect);
    L_ = std::max(TShownCol(0), range.Left);
    T_ = std::max(TShownRow(0), range.Top);
    R_ = std::min({range.Right, TShownCol(g.ColCount() - 1), TShownCol(kMaxColumns - 2)});
    Bm_ = std::min(range.Bottom, TShownRow(g.RowCount() - 1));
    rowPrints_.assign(std::max(0, g.RowCount()), true);
    colPrints_.assign(std::max(0, g.ColCount()), true);
    if (!selectedOnly_) return;
    const TMouseActions& mouse = g.MouseActions();
    const TShownRect sel = TExStringGridPrivate::shownRect(g.Selection());
    const auto within = [](auto i, auto from, auto to) { return i >= std::min(from, to) && i <= std::max(from, to); };
    for (TShownRow r(0); r.Value < g.RowCount(); ++r) {
        if (r.Value < g.FixedRows() && ps.FixedCellsAlways) continue;
        rowPrints_[r.Value] = mouse.DisjunctRowSelect() ? d.rowSelectedShown(r) : within(r, sel.Top, sel.Bottom);
    }
    for (TShownCol c(0); c.Value < g.ColCount(); ++c) {
        if (mouse.DisjunctRowSelect() || (c.Value < g.FixedCols() && ps.FixedCellsAlways)) continue;
        colPrints_[c.Value] = mouse.DisjunctColSelect() ? d.colSelected(c) : within(c, sel.Left, sel.Right);
    }
}

// Column widths: each column as wide as its widest printed cell in the print font (or the fixed
// width), or its screen width scaled when nothing is sized, so that the bands know what fits.

// The print font (selected on the canvas), background, alignment and wrapping of a cell.
TGridPrintEngine::Looks TGridPrintEngine::cellLooks(TRealCol col, TShownRow r, TGridDrawState state) {
    TBrush brush;
    TColor colorTo = clNone;
    TFont font;
    Looks looks;
    looks.wrap = g.WordWrap;  // the grid's, unless the cell or the hook says otherwise
    PrintedCells::looks(g, col, r, state, brush, colorTo, font, looks.HA, looks.VA, looks.wrap);
    useFont(font);
    looks.brush = brush.Color;
    looks.colorTo = colorTo;
    return looks;
}

QString TGridPrintEngine::cellText(TRealCol col, TShownRow r, TextKind& kind) {
    kind = tkPlain;
    if (PrintedCells::drawsTextAsGraphic(g, col, r)) return QString();
    QString text = PrintedCells::formatted(g, col, r);
    int type = TextType(text, g.EnableHTML);
    if (type == TextTypeFormula) {
        text = PrintedCells::calculated(g, col, r);
        type = TextType(text, g.EnableHTML);
    }
    if (type == TextTypeRTF) {
        kind = tkRich;
        return PrintedCells::stripped(g, col, r);
    }
    const bool html = type == TextTypeHTML;
    if (html) kind = tkHTML;
    if (PrintedCells::password(g, col, r)) text = QString(text.size(), g.PasswordChar);
    if (!html && g.URLShow() && !g.URLFull() && IsURL(text)) StripURLProtocol(text);
    return text;
}

TGridPrintEngine::Size TGridPrintEngine::cellSize(TShownCol c, TShownRow r) {
    const TRealCol col = d.real(c);
    TextKind kind = tkPlain;
    const QString text = cellText(col, r, kind);
    const bool html = kind == tkHTML;
    const Looks looks = cellLooks(col, r, 0);
    const bool wrap = looks.wrap;
    int angle = 0;
    const bool rotated = PrintedCells::rotated(g, col, r, angle);

    TPoint graphic{0, 0};
    if (ps.PrintGraphics && PrintedCells::graphic(g, col, r)) {
        graphic = PrintedCells::graphicPrintSize(g, col, r, 0, 0);
        graphic = {static_cast<int>(graphic.X * screenFactor_), static_cast<int>(graphic.Y * screenFactor_)};
    }
    Size size{0, 0};
    if (html) {
        // The markup is laid out in device pixels with the print font's size there.
        const int height = canvas.Font.Height();
        const double perUnitX = DevicePixelsPerInchX(canvas) / 254.0, perUnitY = DevicePixelsPerInchY(canvas) / 254.0;
        canvas.SetMapMode(MM_TEXT);
        canvas.Font.SetHeight(static_cast<int>(std::lround(height * perUnitY)));
        THTMLDrawOptions options = d.HTMLDrawOptions();
        options.MeasureOnly = true;
        options.WordWrap = wrap;
        // In columns that keep their widths the markup wraps within the width it is drawn in
        // (a pixel less, against rounding), so that its row holds every line.
        const int drawn = static_cast<int>((width(c) - 2 * xOffset_) * perUnitX) - 1;
        const int bound = ps.NoAutoSize && !d.isXMerged(col, r) ? std::max(1, drawn) : 65535;
        THTMLDrawResults results;
        DrawHTMLText(canvas, text, TRect{0, 0, bound, 65535}, options, results);
        canvas.SetMapMode(MM_LOMETRIC);
        canvas.Font.SetHeight(height);
        // A pixel to spare: drawn in a width taken back to pixels, the line must not wrap.
        size.w = static_cast<int>(std::ceil((results.MaxLineWidth + 1) / perUnitX)) + 2 * xOffset_;
        size.h = std::max(canvas.TextHeight("gh"), static_cast<int>(std::lround(results.TotalHeight / perUnitY)));
    } else if (wrap && ps.NoAutoSize && !rotated) {
        const int bound = d.isXMerged(col, r) ? 65535 : width(c);
        TRect r2{0, 0, bound, -65535};
        canvas.DrawText(text.isEmpty() ? QStringLiteral("gh") : text, r2, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        size = {bound, r2.Top - r2.Bottom};
    } else {
        const QStringList lines = linesOf(text.isEmpty() ? QStringLiteral("gh") : text, g.Multilinecells);
        int widest = 0;
        for (const QString& l : lines) widest = std::max(widest, canvas.TextWidth(l));
        size.w = widest + graphic.X;
        size.h = canvas.TextHeight("gh") * static_cast<int>(lines.size());
        if (rotated) {
            const double a = angle * M_PI / 180.0;
            const auto nearest = [](double v) { return static_cast<int>(std::lround(std::abs(v))); };
            const Size turned{nearest(size.w * std::cos(a)) + nearest(size.h * std::sin(a)),
                              nearest(widest * std::sin(a)) + nearest(size.h * std::cos(a))};
            size = turned;
        }
    }
    size.w = std::max(size.w, graphic.X);
    size.h = std::max(size.h, graphic.Y);
    const TPoint custom = PrintedCells::customSize(g, canvas, col, r, {size.w, size.h});
    return {custom.X, custom.Y};
}

void TGridPrintEngine::measureColumns() {
    widths_.assign(kMaxColumns, 0);
    indents_.assign(kMaxColumns, 0);
    const TShownCol lastFixed(ps.RepeatFixedCols ? std::min(g.FixedCols(), kMaxColumns - 1) - 1 : -1);
    const auto measured = [&](TShownCol c) { return (c >= L_ && c <= R_) || c <= lastFixed; };
    for (TShownCol c(0); c <= std::max(R_, lastFixed); ++c) {
        if (!measured(c) || !colPrints(c)) continue;
        if (ps.NoAutoSize) {
            width(c) = static_cast<int>(std::lround(d.colWidth(c) * screenFactor_));
            continue;
        }
        const auto measureRow = [&](TShownRow r) {
            if (d.isXMerged(d.real(c), r) || !rowPrints(r)) return;
            const int w = ps.UseFixedWidth ? ps.FixedWidth : cellSize(c, r).w;
            width(c) = std::max(width(c), w);
        };
        for (TShownRow r = T_; r <= Bm_; ++r) measureRow(r);
        if (ps.RepeatFixedRows)
            for (TShownRow r(0); r < std::min(TShownRow(g.FixedRows()), T_); ++r) measureRow(r);
    }
}

// Fit to page: the widths scaled so that the columns fill the page's width, as the setting allows;
// the factor also scales the fonts the cells print in.

void TGridPrintEngine::fitToPage() {
    if (ps.FitToPage != fpNever) {
        int totalWidth = 0;
        for (TShownCol c = L_; c <= R_; ++c)
            if (colPrints(c)) totalWidth += width(c) + gap_;
        const int gaps = (R_ - L_ + 1) * gap_;
        if (totalWidth != gaps) {
            double factor = double(W_ - ps.RightSize - ps.LeftSize - gaps) / double(totalWidth - gaps);
            if (ps.FitToPage == fpShrink && factor > 1) factor = 1;
            if (ps.FitToPage == fpGrow && factor < 1) factor = 1;
            if (ps.FitToPage == fpCustom && factor != 1) {
                bool allow = true;
                g.OnFitToPage(&g, factor, allow);
                if (!allow) factor = 1;
            }
            if (factor > 0 && factor != 1)
                for (TShownCol c = L_; c <= R_; ++c) width(c) = static_cast<int>(width(c) * factor);
            if (factor > 0) fit_ = factor;
        }
    }
    for (TShownCol c = L_; c <= R_; ++c) g.OnPrintSetColumnWidth(&g, c.Value, width(c));
}

// Column bands: the columns cut into runs that fit the page's width, each printed page by page
// before the next, with the fixed columns repeated in front where asked.

std::vector<TGridPrintEngine::Band> TGridPrintEngine::splitBands() {
    std::vector<Band> bands;
    const TShownCol fixedEnd(g.FixedCols());
    TShownCol start = L_;
    while (start <= R_) {
        const bool repeat = g.FixedCols() >= 1 && ps.RepeatFixedCols && (start != L_ || L_ > fixedEnd);
        int total = 0;
        if (repeat)
            for (TShownCol c(0); c < fixedEnd; ++c)
                if (colPrints(c)) total += width(c) + gap_;
        TShownCol end = start;
        for (TShownCol c = start; c <= R_; ++c) {
            if (colPrints(c)) total += width(c) + gap_;
            if (total > W_ - ps.RightSize) break;
            end = c;
        }
        // A band takes at least two columns, even when they overflow the page.
        end = std::min(R_, std::max(end, start + 1));
        bands.push_back({start, end, repeat});
        start = end + 1;
    }
    return bands;
}

void TGridPrintEngine::placeBand(const Band& band) {
    repeatFixed_ = band.repeatFixed;
    const int x0 = ps.Centered ? 0 : ps.LeftSize;
    fixedPart_ = 0;
    const TShownCol fixedEnd(g.FixedCols());
    int x = x0;
    if (repeatFixed_)
        for (TShownCol c(0); c < fixedEnd; ++c) {
            indent(c) = x;
            if (colPrints(c)) x += width(c) + gap_;
        }
    fixedPart_ = x - x0;
    int bx = x0;
    for (TShownCol c = band.first; c <= band.last; ++c) {
        indent(c) = bx;
        if (colPrints(c)) bx += width(c) + gap_;
    }
    indent(band.last + 1) = bx;
    const int bandWidth = bx - x0;
    d.FPrintPageWidth = bandWidth;
    int shift = 0;
    if (ps.Centered && bandWidth + fixedPart_ < W_) shift = (W_ - bandWidth - fixedPart_) / 2;
    fixedOrigin_ = x0 + shift;
    if (repeatFixed_)
        for (TShownCol c(0); c < fixedEnd; ++c) indent(c) += shift;
    for (TShownCol c = band.first; c <= band.last + 1; ++c) indent(c) += shift + fixedPart_;
    bandFirst_ = band.first;
    bandLast_ = band.last;
    d.FPrintColStart = band.first.Value;
    d.FPrintColEnd = band.last.Value;
    std::copy(widths_.begin(), widths_.end(), d.FPrintColWidth.begin());
    std::copy(indents_.begin(), indents_.end(), d.FPrintColOffset.begin());
}

void TGridPrintEngine::areaHeights() {
    const TPrintPosition items[] = {ps.Time, ps.Date, ps.PageNr, ps.Title};
    const bool anyTop = std::any_of(std::begin(items), std::end(items), IsTopPosition);
    const bool anyBottom = std::any_of(std::begin(items), std::end(items), IsBottomPosition);
    const bool markupTitle = !htmlTitle_.isEmpty();
    const int extraLines = ps.TitleText.isEmpty() && !markupTitle ? std::max(0, ps.TitleLines->Count() - 1) : 0;
    // A markup title takes its own room on every page, so that counting and drawing agree.
    const int titleRoom = markupTitle ? htmlTitleHeight_ + ps.HeaderSize : 0;
    headerArea_ = anyTop ? yOffset_ + headerText_ + ps.HeaderSize +
                               (IsTopPosition(ps.Title) ? extraLines * headerText_ + titleRoom : 0)
                         : ps.HeaderSize;
    footerArea_ = anyBottom ? 2 * yOffset_ + 2 * footerText_ + ps.FooterSize +
                                  (IsBottomPosition(ps.Title) ? extraLines * footerText_ + titleRoom : 0)
                            : yOffset_ + footerText_ + ps.FooterSize;
}

// Rows and pages: each row's height, and the rows of a band laid on pages that fit the page's
// height; a count runs the same layout so that its number matches what prints.

int TGridPrintEngine::rowHeight(TShownRow r) {
    if (r == lastHeightRow_) return lastHeight_;
    int h = 0;
    if (ps.NoAutoSizeRow) {
        h = static_cast<int>(std::lround(g.RowHeights(r.Value) * screenFactor_)) - 4;
    } else if (ps.UseFixedHeight) {
        h = ps.FixedHeight;
    } else {
        d.FFontScaleFactor = fit_;
        const auto measure = [&](TShownCol c) {
            if (!colPrints(c) || d.isYMerged(d.real(c), r)) return;
            h = std::max(h, cellSize(c, r).h);
        };
        for (TShownCol c = bandFirst_; c <= bandLast_; ++c) measure(c);
        if (repeatFixed_)
            for (TShownCol c(0); c.Value < g.FixedCols(); ++c) measure(c);
        d.FFontScaleFactor = 1.0;
        // A row whose cells all lie in ranges merged down has nothing of its own to measure:
        // it takes the height measured for the row before.
        if (h == 0) h = lastMeasured_;
        else lastMeasured_ = h;
        h += h / 8;
        g.OnPrintSetRowHeight(&g, r.Value, h);
    }
    lastHeightRow_ = r;
    lastHeight_ = h;
    return h;
}

void TGridPrintEngine::startPage() {
    pageFramed_ = false;
    if (drawing() && inOutput(pageIndex_)) headerFooter();
}

void TGridPrintEngine::layBand(const Band& band, int bandNr) {
    bandNr_ = bandNr;
    pageInBand_ = 0;
    lastHeightRow_ = TShownRow();
    placeBand(band);
    areaHeights();
    if (drawing() && inOutput(pageIndex_)) g.OnPrintPage(&g, canvas, pageIndex_ + 1, W_, B_);
    startPage();
    int y = -headerArea_ - ps.TitleSpacing;
    TShownRow r = T_;
    int rowsOnPage = 0;
    bool firstStep = true;
    const TShownRow fixedEnd(std::min(g.FixedRows(), g.RowCount()));
    const bool wholeRange = T_.Value <= g.FixedRows() && Bm_.Value >= g.RowCount() - 1 - g.FixedFooters();
    while (r <= Bm_ && !cancelled_) {
        g.ExportNotification(wholeRange ? esExportNewRow : esExportSelRow, r.Value);
        if (firstStep && r.Value != 0 && ps.RepeatFixedRows && g.FixedRows() > 0 &&
            (pageIndex_ > 0 || pageInBand_ > 0 || T_.Value >= g.FixedRows())) {
            for (TShownRow fr(0); fr < fixedEnd; ++fr)
                if (rowPrints(fr)) y -= printRow(fr, y, band.first, band.last);
        }
        firstStep = false;
        if (!rowPrints(r)) {
            ++r;  // takes no room, but is stepped over with its events
        } else {
            const int adv = rowAdvance(r);
            // A row taller than an empty page goes on a page of its own, cut at its bottom.
            if (y - adv > B_ + footerArea_ || rowsOnPage == 0) {
                printRow(r, y, band.first, band.last);
                y -= adv;
                ++r;
                ++rowsOnPage;
            }
        }
        bool breakPage = false;
        g.OnPrintNewPage(&g, r.Value, breakPage);
        // Whether the page ends hangs on the next row that prints.
        TShownRow next = r;
        while (next <= Bm_ && !rowPrints(next)) ++next;
        const bool full = next <= Bm_ && !(y - rowAdvance(next) > B_ + footerArea_);
        if (next <= Bm_ && (full || breakPage)) {
            endPage(next, y);
            if (cancelled_) break;
            frameBottom_ = y;
            frameLines();
            const bool beyond = g.FastPrint && pageIndex_ + 1 > d.FPrintPageTo;
            newPage();
            if (beyond) return;
            ++pageInBand_;
            startPage();
            y = -headerArea_ - ps.TitleSpacing;
            rowsOnPage = 0;
            firstStep = true;
        }
    }
    if (!cancelled_) endPage(r, y);
    frameBottom_ = y;
    if (!pageFramed_) frameLines();
}

void TGridPrintEngine::endPage(TShownRow nextRow, int y) {
    if (!drawing()) return;
    g.OnPrintPageDone(&g, canvas, nextRow.Value, y, pageIndex_ + 1, W_, B_);
    bool cancel = false;
    g.OnPrintCancel(&g, pageIndex_ + 1, cancel);
    if (cancel) cancelled_ = true;
}

// A new page: the printer's page break, and the page's own event before anything is drawn on it.

void TGridPrintEngine::newPage() {
    const bool wasOutput = inOutput(pageIndex_);
    ++pageIndex_;
    if (!inOutput(pageIndex_)) return;
    if (mode_ == prPrint && wasOutput) Printer().NewPage();
    canvas.SetMapMode(MM_LOMETRIC);
    if (drawing()) g.OnPrintPage(&g, canvas, pageIndex_ + 1, W_, B_);
}

// Header and footer lines: the page number, date and time and the texts of the settings, at the
// positions the settings give.

QString TGridPrintEngine::pageText() {
    QString text;
    if (bands_ > 1) {
        text = QStringLiteral("%1-%2").arg(pageInBand_ + 1).arg(bandNr_ + 1);
        g.DoPrintGetPageNum(pageInBand_ + 1, bandNr_ + 1, text);
        return text;
    }
    const qint64 page = qint64{pageIndex_} + ps.PageNumberOffset + 1;
    if (!ps.PageNumSep.isEmpty() && total_ > 1)
        text = QString::number(page) + ps.PageNumSep + QString::number(qint64{total_} + ps.MaxPagesOffset);
    else
        text = QString::number(page);
    g.DoPrintGetPageNum(pageIndex_ + 1, 1, text);
    return text;
}

void TGridPrintEngine::headerFooter() {
    QString texts[7];
    const auto add = [&](TPrintPosition pos, const QString& item) {
        if (pos == ppNone) return;
        QString& t = texts[pos];
        if (pos == ppTopLeft || pos == ppBottomLeft) t = t.isEmpty() ? item : item + ' ' + t;
        else t = t.isEmpty() ? item : t + ' ' + item;
    };
    const TDateTime today = now();
    add(ps.Time, FormatDateTime(QStringLiteral("hh:nn"), today));
    add(ps.Date, FormatDateTime(ps.DateFormat, today));
    add(ps.PageNr, ps.PagePrefix + ' ' + pageText() + ' ' + ps.PageSuffix);
    QStringList titleLines;
    if (!ps.TitleText.isEmpty()) {
        titleLines << ps.TitleText;
    } else if (htmlTitle_.isEmpty()) {
        for (int i = 0; i < ps.TitleLines->Count(); ++i) titleLines << ps.TitleLines->Strings(i);
    }
    if (!titleLines.isEmpty()) add(ps.Title, titleLines.first());
    drawHTMLTitle();

    for (int pos = ppTopLeft; pos <= ppBottomCenter; ++pos) {
        const bool top = IsTopPosition(TPrintPosition(pos));
        useFont(top ? ps.HeaderFont : ps.FooterFont);
        const int lineHeight = top ? headerText_ : footerText_;
        const int y = top ? -ps.HeaderSize : B_ + footerText_ + yOffset_ + ps.FooterSize;
        QStringList lines{texts[pos]};
        if (ps.Title == pos) lines += titleLines.mid(1);
        for (int i = 0; i < lines.size(); ++i) {
            const QString& text = lines[i];
            if (text.isEmpty()) continue;
            const int tw = canvas.TextWidth(text);
            int x = ps.LeftSize;
            if (pos == ppTopRight || pos == ppBottomRight) x = W_ - tw - ps.RightSize - 20;
            else if (pos == ppTopCenter || pos == ppBottomCenter) x = (W_ - tw) / 2;
            canvas.Brush.Style = bsClear;
            canvas.TextOut(x + ox_, y - i * lineHeight + oy_, text);
            canvas.Brush.Style = bsSolid;
        }
    }
}

// One row: its cells in the band's columns (the fixed ones first when they repeat), each with its
// print looks, contents and lines.

int TGridPrintEngine::printRow(TShownRow r, int y, TShownCol firstCol, TShownCol lastCol) {
    const int adv = rowAdvance(r);
    if (!drawing() || !inOutput(pageIndex_)) return adv;
    d.FFontScaleFactor = fit_;
    const TShownCol fixedEnd(g.FixedCols());
    if (repeatFixed_)
        for (TShownCol c(0); c < fixedEnd; ++c)
            if (colPrints(c)) printCell(c, r, y, adv, fixedEnd - 1);
    for (TShownCol c = firstCol; c <= lastCol; ++c)
        if (colPrints(c)) printCell(c, r, y, adv, lastCol);
    d.FFontScaleFactor = 1.0;
    return adv;
}

void TGridPrintEngine::printCell(TShownCol c, TShownRow r, int y, int adv, TShownCol lastCol) {
    const TRealCol col = d.real(c);
    // The cell that stands for a merged range (its base, or its first shown cell when the base
    // column is hidden, as the painter draws it) spans the range's shown columns and its rows.
    const TExStringGridPrivate::TShownRange range = d.shownRange(c, r);
    const bool stands = range.startsAt(c, r);
    const TShownCol right = stands ? range.Right : c;
    const TShownRow bottom = stands ? range.Bottom : r;
    int cellWidth = 0;
    for (TShownCol cc = c; cc <= std::min(right, lastCol); ++cc) cellWidth += width(cc) + gap_;
    int height = adv;
    for (TShownRow rr = r + 1; rr <= bottom && rr.Value < g.RowCount(); ++rr) {
        const int h = static_cast<int>((g.RowHeights(rr.Value) - 4) * screenFactor_);
        height += h + h / 8 + 2 * yOffset_ + rowSpacing_;
    }
    TRect rect{indent(c), y, indent(c) + cellWidth, y - height};
    const bool cut = rect.Bottom < B_ + ps.FooterSize;
    if (cut) rect.Bottom = y - adv;

    if (stands) {
        const bool fixed = c.Value < g.FixedCols() || r.Value < g.FixedRows();
        const TGridDrawState state = fixed ? TGridDrawState(gdFixed) : 0;
        const Looks looks = cellLooks(col, r, state);
        fillBackground(c, r, rect, looks);

        TextKind kind = tkPlain;
        QString text = cellText(col, r, kind);
        TRect textRect = rect;
        if (ps.PrintGraphics) printGraphic(c, r, rect, looks, textRect, text);
        textRect.Right = std::min(textRect.Right, indent(bandLast_ + 1));
        int angle = 0;
        if (text.isEmpty()) {
        } else if (kind == tkRich) {
            drawRichText(c, r, textRect);
        } else if (kind == tkPlain && PrintedCells::rotated(g, col, r, angle)) {
            drawRotatedText(text, textRect, looks, angle);
        } else {
            drawCellText(text, kind == tkHTML, textRect, looks, StoredCells::isMerged(g, col, r));
        }
        TRect device = canvas.LPtoDP(offset(rect));
        canvas.SetMapMode(MM_TEXT);
        PrintedCells::customDraw(g, canvas, col, r, state, device);
        canvas.SetMapMode(MM_LOMETRIC);
    }
    cellLines(c, r, rect, !cut);
}

void TGridPrintEngine::drawCellText(const QString& text, bool html, TRect rect, const Looks& looks, bool merged) {
    const TAlignment HA = looks.HA;
    const TVAlignment VA = looks.VA;
    const bool wrap = looks.wrap;
    canvas.Brush.Style = bsClear;
    const TRect inner{rect.Left + xOffset_, rect.Top - yOffset_, rect.Right - xOffset_, rect.Bottom};
    if (html) {
        // Markup is laid out in device pixels with the font at the device's resolution.
        const TRect device = canvas.LPtoDP(offset(inner));
        const int height = canvas.Font.Height();
        const double pixelsPerUnit = DevicePixelsPerInchY(canvas) / 254.0;
        canvas.SetMapMode(MM_TEXT);
        canvas.Font.SetHeight(static_cast<int>(std::lround(height * pixelsPerUnit)));
        THTMLDrawOptions options = d.HTMLDrawOptions();
        options.WordWrap = wrap;
        THTMLDrawResults results;
        DrawHTMLText(canvas, text, device, options, results);
        canvas.SetMapMode(MM_LOMETRIC);
        canvas.Font.SetHeight(height);
    } else if (wrap && ps.NoAutoSize) {
        // A last line only half inside the cell is left out, as an edit control shows it.
        unsigned flags = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;
        if (HA == taRightJustify) flags |= DT_RIGHT;
        else if (HA == taCenter) flags |= DT_CENTER;
        // The margin stands on the side the text is aligned to, on both when it is centred.
        TRect wrapped = inner;
        if (HA == taRightJustify) wrapped.Left = rect.Left;
        else if (HA != taCenter) wrapped.Right = rect.Right;
        TRect r = offset(wrapped);
        canvas.DrawText(text, r, flags);
    } else {
        const QStringList lines = linesOf(text, g.Multilinecells);
        const int lineHeight = canvas.TextHeight("gh");
        const int free = (inner.Top - inner.Bottom) - lineHeight * static_cast<int>(lines.size());
        int top = inner.Top;
        if (lines.size() > 1 && free > 0 && !merged) {
            if (VA == vtaCenter) top -= free / 2;
            else if (VA == vtaBottom) top -= free;
        }
        for (const QString& l : lines) {
            unsigned flags = DT_SINGLELINE | DT_EDITCONTROL | DT_NOPREFIX;
            if (HA == taRightJustify) flags |= DT_RIGHT;
            else if (HA == taCenter) flags |= DT_CENTER;
            TRect r = lines.size() == 1 ? offset(inner) : offset(TRect{inner.Left, top, inner.Right, top - lineHeight});
            if (lines.size() == 1 && g.EnhTextSize && ps.NoAutoSize) {
                // Cut with "..." as on screen, in the screen's text margins.
                const int x = static_cast<int>(g.XYOffset.X * screenFactor_);
                const int y = static_cast<int>(g.XYOffset.Y * screenFactor_);
                const int right = g.XYOffsetTopLeftOnly ? rect.Right : rect.Right - x;
                r = offset(TRect{rect.Left + x, rect.Top - y, right, rect.Bottom});
                flags |= DT_END_ELLIPSIS;
            } else if (lines.size() == 1) {
                flags |= VA == vtaCenter ? DT_VCENTER : VA == vtaBottom ? unsigned(DT_BOTTOM) : 0u;
            }
            canvas.DrawText(l, r, flags);
            top -= lineHeight;
        }
    }
    canvas.Brush.Style = bsSolid;
}

void TGridPrintEngine::line(int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1 + ox_, y1 + oy_);
    canvas.LineTo(x2 + ox_, y2 + oy_);
}

TCellBorders TGridPrintEngine::lineSides(TShownCol c, TShownRow r, TPen& pen) {
    TCellBorders sides;
    switch (ps.Borders) {
    case pbSingle:
    case pbDouble: sides = {cbLeft, cbRight, cbTop, cbBottom}; break;
    case pbHorizontal:
    case pbAroundHorizontal: sides = {cbTop, cbBottom}; break;
    case pbVertical:
    case pbAroundVertical: sides = {cbLeft, cbRight}; break;
    default: break;
    }
    pen.Width = 1;
    pen.Color = ps.BorderColor;
    pen.Style = ps.BorderStyle;
    StoredCells::cellPrintBorder(g, d.real(c), r, pen, sides);
    return sides;
}

void TGridPrintEngine::cellLines(TShownCol c, TShownRow row, TRect rect, bool bottomLine) {
    TPen pen;
    TCellBorders sides = lineSides(c, row, pen);
    if (StoredCells::isMerged(g, d.real(c), row)) {
        // Lines inside the range's shown cells go.
        const TExStringGridPrivate::TShownRange range = d.shownRange(c, row);
        if (c < range.Right) {
            sides.Exclude(cbRight);
            if (c != range.Left) sides.Exclude(cbLeft);
        }
        if (row < range.Bottom) {
            sides.Exclude(cbBottom);
            if (row != range.Top) sides.Exclude(cbTop);
        }
        if (c == range.Right && c != range.Left) sides.Exclude(cbLeft);
        if (row == range.Bottom && row != range.Top) sides.Exclude(cbTop);
    }
    if (sides.Empty()) return;
    const TPen keep = canvas.Pen;
    canvas.Pen = pen;
    canvas.Pen.Width = std::max(1, static_cast<int>(pen.Width * (mode_ == prPrint ? screenFactor_ : 1.0)));
    const int left = c != bandFirst_ && c.Value != 0 ? rect.Left - canvas.Pen.Width : rect.Left;
    if (sides.Contains(cbLeft)) line(left, rect.Top, left, rect.Bottom);
    if (sides.Contains(cbRight)) line(rect.Right, rect.Top, rect.Right, rect.Bottom);
    if (sides.Contains(cbTop)) line(rect.Left, rect.Top, rect.Right, rect.Top);
    if (sides.Contains(cbBottom) && bottomLine) line(rect.Left, rect.Bottom, rect.Right, rect.Bottom);
    canvas.Pen = keep;
}

// The frame of a page: the border lines around the band printed on it and beside its repeated
// fixed columns, as the border setting asks.

void TGridPrintEngine::frameLines() {
    pageFramed_ = true;
    if (!drawing() || !inOutput(pageIndex_)) return;
    const int left = repeatFixed_ ? fixedOrigin_ : indent(bandFirst_);
    const int right = indent(bandLast_ + 1);
    const int top = -headerArea_ - ps.TitleSpacing;
    const int bottom = frameBottom_ - yOffset_ / 2;
    const TPrintBorders b = ps.Borders;
    if (b == pbAround || b == pbAroundVertical || b == pbAroundHorizontal) {
        line(left, top, right, top);
        line(right, top, right, bottom);
        line(right, bottom, left, bottom);
        line(left, bottom, left, top);
    }
    if (b == pbDouble || b == pbHorizontal || b == pbAroundHorizontal) line(left, bottom, right, bottom);
    if ((b == pbDouble || b == pbVertical || b == pbAroundVertical) && repeatFixed_)
        for (TShownCol c(0); c.Value < g.FixedCols(); ++c) line(indent(c), top, indent(c), bottom);
}

// ---- the run

int TGridPrintEngine::Run() {
    setUp();
    measureHTMLTitle();
    choosePrintable();
    if (R_ < L_ || Bm_ < T_) return 0;
    measureColumns();
    fitToPage();
    const std::vector<Band> bands = splitBands();
    bands_ = static_cast<int>(bands.size());
    for (int b = 0; b < bands_ && !cancelled_; ++b) {
        if (b > 0) newPage();
        layBand(bands[b], b);
    }
    return pageIndex_ + 1;
}
