#pragma once

#include "grid/foundation/grid_indexes.h"
#include "grid/foundation/grid_types.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/string_grid.h"
#include "platform/graphics/canvas.h"

#include <QString>
#include <vector>

class TExStringGrid;
class TExStringGridPrivate;
class TPrintSettings;

inline bool IsTopPosition(TPrintPosition p) { return p == ppTopLeft || p == ppTopRight || p == ppTopCenter; }
inline bool IsBottomPosition(TPrintPosition p) {
    return p == ppBottomLeft || p == ppBottomRight || p == ppBottomCenter;
}

// What one run of the print engine does: draw pages on a canvas (preview) or on the printer,
// or only count the pages a printer or a preview would get.
enum TPrintMode { prPreview, prPrint, prCountPrint, prCountPreview };

// Lays the grid's print range out on pages in 0.1 mm (y upwards, the page's points at y <= 0):
// columns in bands that fit the page width, rows in pages that fit its height, header and
// footer lines, and every cell with its print looks and lines. The grid's entry points set the
// print range, the pages to output and the page rectangle before a run.
class TGridPrintEngine {
public:
    TGridPrintEngine(TExStringGrid& Grid, TCanvas& Canvas, TPrintMode Mode, bool SelectedOnly, int Total);
    // The number of pages laid out.
    int Run();

private:
    struct Band {
        TShownCol first, last;
        bool repeatFixed;
    };
    struct Size {
        int w, h;
    };
    struct Looks {
        TColor brush = clNone;
        TColor colorTo = clNone;
        TAlignment HA = taLeftJustify;
        TVAlignment VA = vtaTop;
        bool wrap = false;
    };

    bool drawing() const { return mode_ == prPreview || mode_ == prPrint; }
    bool inOutput(int pageIndex) const;
    void setUp();
    void choosePrintable();
    bool rowPrints(TShownRow r) const { return rowPrints_[r.Value]; }
    bool colPrints(TShownCol c) const { return colPrints_[c.Value]; }
    // The print width and the x position on the page of a shown column.
    int& width(TShownCol c) { return widths_[c.Value]; }
    int& indent(TShownCol c) { return indents_[c.Value]; }
    void useFont(const TFont& font);
    Looks cellLooks(TRealCol col, TShownRow r, TGridDrawState state);
    Size cellSize(TShownCol c, TShownRow r);
    enum TextKind { tkPlain, tkHTML, tkRich };
    QString cellText(TRealCol col, TShownRow r, TextKind& kind);
    void measureColumns();
    void fitToPage();
    std::vector<Band> splitBands();
    void placeBand(const Band& band);
    void areaHeights();
    int rowHeight(TShownRow r);
    int rowAdvance(TShownRow r) { return 2 * yOffset_ + rowHeight(r) + rowSpacing_; }
    void layBand(const Band& band, int bandNr);
    void startPage();
    void endPage(TShownRow nextRow, int y);
    void newPage();
    void headerFooter();
    QString pageText();
    int printRow(TShownRow r, int y, TShownCol firstCol, TShownCol lastCol);
    void printCell(TShownCol c, TShownRow r, int y, int adv, TShownCol lastCol);
    // Several lines of a merged cell stay at its top.
    void drawCellText(const QString& text, bool html, TRect rect, const Looks& looks, bool merged);
    // Cell contents beyond plain text (print_cell_content.cpp).
    void fillBackground(TShownCol c, TShownRow r, TRect rect, const Looks& looks);
    void printGraphic(TShownCol c, TShownRow r, TRect rect, const Looks& looks, TRect& textRect, QString& text);
    void drawRotatedText(const QString& text, TRect rect, const Looks& looks, int angle);
    void drawRichText(TShownCol c, TShownRow r, TRect rect);
    TCellBorders lineSides(TShownCol c, TShownRow r, TPen& pen);
    void cellLines(TShownCol c, TShownRow r, TRect rect, bool bottomLine);
    // A title of markup lines, measured once a run and drawn apart from the other texts.
    void measureHTMLTitle();
    void drawHTMLTitle();
    void frameLines();
    void line(int x1, int y1, int x2, int y2);
    TRect offset(TRect r) const { return {r.Left + ox_, r.Top + oy_, r.Right + ox_, r.Bottom + oy_}; }

    TExStringGrid& g;
    TExStringGridPrivate& d;
    TPrintSettings& ps;
    TCanvas& canvas;
    const TPrintMode mode_;
    const bool selectedOnly_;
    const int total_;

    // Page width and (negative) bottom, the origin of the page on the canvas.
    int W_ = 0, B_ = 0, ox_ = 0, oy_ = 0;
    double screenFactor_ = 254.0 / 96.0;
    int yOffset_ = 0, xOffset_ = 0, headerText_ = 0, footerText_ = 0;
    int gap_ = 0;
    int rowSpacing_ = 0;
    double fit_ = 1.0;
    // The print range cut to the grid: shown columns and rows.
    TShownCol L_, R_;
    TShownRow T_, Bm_;
    std::vector<bool> rowPrints_, colPrints_;
    std::vector<int> widths_, indents_;
    int fixedOrigin_ = 0, fixedPart_ = 0;
    bool repeatFixed_ = false;
    int headerArea_ = 0, footerArea_ = 0, bandFirstArea_ = 0;
    QString htmlTitle_;
    int htmlTitleHeight_ = 0;
    int bands_ = 0, bandNr_ = 0, pageInBand_ = 0;
    int pageIndex_ = 0;
    bool cancelled_ = false;
    TShownRow lastHeightRow_;
    int lastHeight_ = 0;
    // The content height of the last row that had cells to measure.
    int lastMeasured_ = 0;
    int frameBottom_ = 0;
    bool pageFramed_ = false;
    TShownCol bandFirst_, bandLast_;
};
