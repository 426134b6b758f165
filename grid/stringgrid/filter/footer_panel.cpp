#include "grid/stringgrid/filter/footer_panel.h"

#include <algorithm>

#include "grid/foundation/html_renderer.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/control_hint.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/message_ids.h"

QString ExpandFooterTemplate(const QString& Template, const std::function<QString(int)>& CellText) {
    QString out;
    qsizetype from = 0;
    while (from < Template.size()) {
        const qsizetype open = Template.indexOf(QStringLiteral("<#"), from);
        const qsizetype close = open < 0 ? -1 : Template.indexOf(QLatin1Char('>'), open + 2);
        // Without a closing ">" the rest stays as it is.
        if (close < 0) {
            out += Template.mid(from);
            break;
        }
        out += Template.mid(from, open - from);
        bool ok = false;
        const int col = Template.mid(open + 2, close - open - 2).toInt(&ok);
        if (ok) out += CellText(col);
        from = close + 1;
    }
    return out;
}

namespace {
constexpr TColor frameShadow = 0x808080;
constexpr TColor frameLight = 0xFFFFFF;

void fill(TCanvas& canvas, TColor color, const TRect& r) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(r);
}

// The looks whose fixed cells carry a white left edge.
bool raisedLook(const TExStringGrid& grid) {
    return (grid.Look == glSoft || grid.Look == glDUD || grid.Look == glXP || grid.Look == glVista) && !grid.Flat();
}
}  // namespace

TFooterPanel::TFooterPanel(TExStringGrid* AGrid) : TCustomControl(AGrid), FGrid(AGrid) {
    MirrorsRightToLeft = true;
    // Its hints come from the grid's OnGridHint alone.
    SetHintMadeOnRequest(*this, true);
}

void TFooterPanel::CreateWnd() {
    TCustomControl::CreateWnd();
    const TFloatingFooter& footer = FGrid->FloatingFooter();
    const int height = footer.Visible ? footer.Height : 0;
    // Docked at the bottom, it grows upwards.
    SetBounds(Left(), Top() + Height() - height, Width(), height);
    FGrid->OnCreatedFloatingFooter(this);
}

std::vector<TFooterPanel::Column> TFooterPanel::Columns() const {
    std::vector<Column> out;
    // At the grid's own pitch: its cells follow each other at their plain widths, each holding
    // its line at its right.
    int x = 0;
    auto add = [&](int c) {
        const int w = FGrid->ColWidths(c);
        out.push_back({c, x, x + w});
        x += w;
    };
    for (int c = 0; c < FGrid->FixedCols() && c < FGrid->ColCount(); ++c) add(c);
    for (int c = std::max(FGrid->LeftCol(), FGrid->FixedCols()); c < FGrid->ColCount(); ++c) add(c);
    return out;
}

int TFooterPanel::footerWidth() const {
    const std::vector<Column> columns = Columns();
    return columns.empty() ? 0 : columns.back().Right;
}

int TFooterPanel::ColumnAt(int X) const {
    // The columns are laid out unmirrored; a mirrored panel shows the first at its right.
    if (UseRightToLeftAlignment()) X = Width() - 1 - X;
    for (const Column& c : Columns())
        if (X >= c.Left && X < c.Right) return c.Col;
    return -1;
}

void TFooterPanel::line(TCanvas& canvas, TColor color, int x1, int y1, int x2, int y2) const {
    // A mirrored canvas draws a line one pixel right of the mirrored pixel; moved the other way,
    // the lines mirror with the areas they edge, as the grid's do.
    const int shift = UseRightToLeftAlignment() ? 1 : 0;
    // One plain pixel wide, whatever pen an OnFooterPaint handler left on the canvas.
    canvas.Pen = TPen();
    canvas.Pen.Color = color;
    canvas.MoveTo(x1 + shift, y1);
    canvas.LineTo(x2 + shift, y2);
}

void TFooterPanel::Paint() {
    // The layer mirrors the panel as it mirrors the grid.
    if (BiDiMode() != FGrid->BiDiMode()) SetBiDiMode(FGrid->BiDiMode());
    TCanvas& canvas = Canvas();
    const TFloatingFooter& footer = FGrid->FloatingFooter();
    const TRect client = ClientRect();
    int width = footerWidth();
    switch (footer.FooterStyle) {
    case fsFixedLastRow:
        fill(canvas, footer.Color, {0, 0, width, client.Bottom});
        fill(canvas, FGrid->Color(), {width, 0, client.Right, client.Bottom});
        paintFooterRow(canvas);
        break;
    case fsColumnPreview:
        paintPreviewFrame(canvas, width);
        paintColumnPreview(canvas, {0, 0, width, client.Bottom});
        break;
    case fsCustomPreview:
        paintPreviewFrame(canvas, width);
        paintTemplate(canvas, {0, 0, width, client.Bottom});
        break;
    case fsCustomPaint:
        width = client.Right;
        FGrid->OnFooterPaint(this, footer.Column, canvas, client);
        break;
    }
    if (footer.BorderColor != clNone) line(canvas, footer.BorderColor, 0, 0, width, 0);
}

void TFooterPanel::paintFooterRow(TCanvas& canvas) {
    const TGridOptions options = FGrid->Options();
    const bool vertLines = options & goFixedVertLine, horzLines = options & goFixedHorzLine;
    const int bottom = ClientRect().Bottom;
    for (const Column& c : Columns()) {
        const bool fixed = c.Col < FGrid->FixedCols();
        const int left = c.Left, right = c.Right;
        if (vertLines && raisedLook(*FGrid)) line(canvas, frameLight, left, 0, left, bottom);
        if (horzLines) line(canvas, FGrid->GridLineColor(), left, 0, right, 0);
        if (vertLines) {
            const TColor edge = fixed || FGrid->Look == glVista ? FGrid->GridLineColor() : frameShadow;
            line(canvas, edge, right - 1, 0, right - 1, bottom);
        }
    }
    const std::vector<Column> columns = Columns();
    const int last = FGrid->RowCount() - 1;
    const size_t firstScrolled = static_cast<size_t>(std::min(FGrid->FixedCols(), FGrid->ColCount()));
    const TExStringGridPrivate& d = TExStringGridPrivate::of(*FGrid);
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const TRealCol real = d.real(TShownCol(c.Col));
        const TPoint at = FGrid->BaseCell(real.Value, last);
        if (at.Y != last) continue;
        // A merged footer cell is painted from the first of its columns in view: its base, the
        // column after a hidden base, or the first scrolled column when its base is scrolled out
        // to the left.
        Column base = c;
        base.Col = d.shown(TRealCol(at.X)).Value;
        if (base.Col != c.Col) {
            if (i != firstScrolled || base.Col < FGrid->FixedCols() || base.Col > c.Col) continue;
            for (int x = base.Col; x < c.Col; ++x) base.Left -= FGrid->ColWidths(x);
        }
        // It spans the columns in view up to the last of its range, as stored columns: a hidden
        // one inside the range takes no room.
        const TRealCol far = TRealCol(at.X) + std::max(FGrid->CellSpan(at.X, last).X, 0);
        size_t end = i;
        while (end + 1 < columns.size() && d.real(TShownCol(columns[end + 1].Col)) <= far) ++end;
        // The column's last pixel is its line.
        TRect r{base.Left, 1, columns[end].Right - 1, bottom};
        if (horzLines && raisedLook(*FGrid)) r.Left += 1;
        const bool clipped = base.Left < c.Left;
        if (clipped) canvas.SetClipRect({c.Left, 0, ClientRect().Right, bottom});
        paintFooterCell(canvas, base, r);
        if (clipped) canvas.ResetClip();
    }
}

void TFooterPanel::paintFooterCell(TCanvas& canvas, const Column& column, TRect r) {
    const int real = TExStringGridPrivate::of(*FGrid).real(TShownCol(column.Col)).Value, last = FGrid->RowCount() - 1;
    if (column.Col < FGrid->FixedCols()) {
        TExStringGridPrivate::of(*FGrid).drawCellContent(canvas, column.Col, last, r, gdFixed);
        return;
    }
    TBrush brush;
    brush.Color = clNone;
    TFont font;
    font.Assign(FGrid->Font());
    FGrid->OnGetCellColor(FGrid, last, real, gdFixed, brush, font);
    if (brush.Color != clNone) fill(canvas, brush.Color, r);
    if (FGrid->Colors(real, last) != clNone) fill(canvas, FGrid->Colors(real, last), r);
    if (FGrid->OnFooterPaint) FGrid->OnFooterPaint(this, column.Col, canvas, r);
    else TExStringGridPrivate::of(*FGrid).drawCellContent(canvas, column.Col, last, r, gdFixed);
}

void TFooterPanel::paintPreviewFrame(TCanvas& canvas, int width) {
    const TRect client = ClientRect();
    fill(canvas, FGrid->FloatingFooter().Color, {0, 0, width, client.Bottom});
    fill(canvas, FGrid->Color(), {width, 0, client.Right, client.Bottom});
    line(canvas, frameShadow, 0, client.Bottom - 1, width, client.Bottom - 1);
    line(canvas, frameShadow, width - 1, 0, width - 1, client.Bottom);
    line(canvas, frameLight, 0, 0, width, 0);
    line(canvas, frameLight, 0, 0, 0, client.Bottom);
}

void TFooterPanel::paintColumnPreview(TCanvas& canvas, TRect area) {
    const int column = FGrid->FloatingFooter().Column;
    // The preview is in black whatever the selection's text colour, also for a handler that
    // paints it. Through the setter each paint of the strip would repaint the grid, and with it
    // the strip again.
    struct BlackSelectionText {
        TColor& colour;
        const TColor saved = colour;
        explicit BlackSelectionText(TColor& c) : colour(c) { colour = clBlack; }
        ~BlackSelectionText() { colour = saved; }
    } black(TExStringGridPrivate::of(*FGrid).SelectionTextColor);
    if (FGrid->OnFooterPaint) FGrid->OnFooterPaint(this, column, canvas, area);
    else TExStringGridPrivate::of(*FGrid).drawCellContent(canvas, column, FGrid->Row(), area, 0);
}

QString TFooterPanel::expandedTemplate() const {
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    const TShownRow row(FGrid->Row());
    return ExpandFooterTemplate(FGrid->FloatingFooter().CustomTemplate, [&](int c) {
        return c >= 0 && c < FGrid->ColCount() ? p.cellEx(p.real(TShownCol(c)), row) : QString();
    });
}

void TFooterPanel::paintTemplate(TCanvas& canvas, TRect area) {
    const QString text = expandedTemplate();
    THTMLDrawOptions options = TExStringGridPrivate::of(*FGrid).HTMLDrawOptions();
    THTMLDrawResults results;
    canvas.Font.Assign(FGrid->Font());
    canvas.Brush.Style = bsClear;
    area.Top += 2;
    DrawHTMLText(canvas, text, area, options, results);
    canvas.Brush.Style = bsSolid;
}

bool TFooterPanel::GetHint(TPoint ClientPos, QString& HintStr) {
    const int col = ColumnAt(ClientPos.X);
    if (FGrid->OnGridHint && col >= 0) FGrid->OnGridHint(FGrid, FGrid->RowCount() - 1, col, HintStr);
    FHintCol = ShowHint ? col : -1;
    return ShowHint;
}

void TFooterPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    // Another column asks for its own hint.
    const int col = ColumnAt(X);
    if (ShowHint && FHintCol != -1 && col != FHintCol) {
        CancelControlHint();
        FHintCol = col;
    }
}

void TFooterPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FGrid->OnClick(FGrid);
    FGrid->OnClickCell(FGrid, FGrid->RowCount() - 1, ColumnAt(X));
}

void TFooterPanel::WndProc(TMessage& Message) {
    if (Message.Msg == CM_MOUSELEAVE) FHintCol = -1;
    if (Message.Msg == CM_HINTSHOW) {
        auto& info = *reinterpret_cast<THintInfo*>(Message.LParam);
        Message.Result = GetHint(info.CursorPos, info.HintStr) ? 0 : 1;
        return;
    }
    TCustomControl::WndProc(Message);
}
