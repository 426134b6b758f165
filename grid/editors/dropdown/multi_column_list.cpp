/*
 * Paints and drives the grid inside the multi-column drop-down's pop-up. SyncFromDropDown copies
 * the columns, item rows, heights and looks from the drop-down and keeps a pointer to it, which
 * the key handling and DrawCell use afterwards; row 0 is the header and row n shows item n - 1. A
 * mouse press sets ConfirmSelection and a wheel scroll clears it, while wheelSelection_ marks the
 * rows the wheel moves through, so the drop-down can tell a chosen row from a scrolled one. The
 * base grid's line width is kept at zero, and DrawCell paints every cell itself, lines included,
 * inside the cell's rect using lineWidth_.
 */
#include "grid/editors/dropdown/multi_column_list.h"

#include "grid/editors/dropdown/column_list_sizing.h"
#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/multi_column_dropdown.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text_line.h"

namespace MultiColumnList {

TExColGrid::TExColGrid(TComponent* AOwner) : TStringGrid(AOwner) {
    // One fixed row holds the column headers, and row select makes a press choose a whole item.
    SetFixedRows(1);
    SetFixedCols(0);
    SetCol(0);
    SetOptions((Options() | goHorzLine | goRowSelect) & ~(goRangeSelect | goDrawFocusSelected));
    // DrawCell paints all of each cell; the base line width stays 0 here and in SetGridLineWidth,
    // so cells sit edge to edge and their lines are drawn inside them.
    TStringGrid::SetDefaultDrawing(false);
    TStringGrid::SetGridLineWidth(0);
    oldRow_ = Row();
}

TExColGrid::~TExColGrid() = default;

void TExColGrid::SetGridLineWidth(int Value) {
    lineWidth_ = Value;
    // The width is kept only for DrawCell, which paints the lines and insets the content by it.
    TStringGrid::SetGridLineWidth(0);
    Invalidate();
}

TRect TExColGrid::GetCellRect(int ACol, int ARow) const {
    // Width and height come from ColWidths and RowHeights, not from CellRect's right and bottom
    // edges.
    const TRect r = CellRect(ACol, ARow);
    return {r.Left, r.Top, r.Left + ColWidths(ACol), r.Top + RowHeights(ARow)};
}

// ---- from the drop-down

void TExColGrid::SyncFromDropDown(TExMultiColumnDropDown& D) {
    dropDown_ = &D;
    TakeLooks(D);
    // At least one column even when none are defined; one row per item plus the header row.
    SetColCount(std::max(1, Columns.Count()));
    SetRowCount(D.Items().Count() + 1);
    if (RowCount() > 1) {
        // The header row is made fixed again only once an item row exists below it.
        SetFixedRows(1);
        SetRow(1);
        SetRowCount(D.Items().Count() + 1);
    }
    for (int i = 0; i < Columns.Count(); ++i) SetColWidths(i, Columns[static_cast<size_t>(i)].Width);
    SetDefaultRowHeight(D.DropDownRowHeight);
    SetRowHeights(0, D.HeaderHeight);
    SetOptions(D.ColumnSizing ? Options() | goColSizing : Options() & ~goColSizing);
    // Automatic widths and wrapped heights are worked out last, after the defined widths and row
    // heights are in place.
    SizeListColumnsToItems(*this, *this, D);
    SizeListRowsToWordWrap(*this, *this, D);
}

// ---- input

void TExColGrid::WndProc(TMessage& Message) {
    // Messages ListMessage handles stop here and never reach the base grid.
    if (ListMessage(Message)) return;
    TStringGrid::WndProc(Message);
}

void TExColGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
    // Keys ListKeyDown handles skip the base grid; Enter, once the base grid has had it, selects
    // the current row.
    if (ListKeyDown(dropDown_, Key, Shift)) return;
    TStringGrid::KeyDown(Key, Shift);
    if (Key == VK_RETURN) DoSelect();
}

void TExColGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A press marks the row as the user's choice, which lets gridSelect and a close without cancel
    // take it.
    ConfirmSelection = true;
    oldRow_ = Row();
    TStringGrid::MouseDown(Button, Shift, X, Y);
}

void TExColGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TStringGrid::MouseUp(Button, Shift, X, Y);
    const int row = MouseCoord(X, Y).Y;
    // Only a release over an item row selects; the header row and the space below the last row do
    // not.
    if (row >= FixedRows() && row < RowCount()) DoSelect();
}

bool TExColGrid::wheel(bool Down, TShiftState Shift, TPoint MousePos) {
    // Both flags cover the base scroll: rows the wheel passes through are not chosen, and
    // ConfirmSelection stays false until the next press.
    wheelSelection_ = true;
    ConfirmSelection = false;
    const bool handled = Down ? TStringGrid::DoMouseWheelDown(Shift, MousePos) : TStringGrid::DoMouseWheelUp(Shift, MousePos);
    wheelSelection_ = false;
    return handled;
}

bool TExColGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) { return wheel(true, Shift, MousePos); }
bool TExColGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) { return wheel(false, Shift, MousePos); }

// ---- painting

void TExColGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TCanvas& canvas = Canvas();
    // A handler for OnDropDownDrawItem paints the whole cell alone: no background, line or text
    // comes from here.
    if (dropDown_ && dropDown_->OnDropDownDrawItem) {
        dropDown_->OnDropDownDrawItem(dropDown_, ACol, ARow, canvas, ARect);
        return;
    }
    const bool first = ACol == FixedCols(), last = ACol == ColCount() - 1;
    // Passed to DrawSelectionBackground: 0 for a lone column, 1 for the first, 2 for the last, 3
    // for one in between; with three columns, columns 0, 1 and 2 give 1, 3 and 2.
    const uint8_t segment = first && last ? 0 : first ? 1 : last ? 2 : 3;
    // Painted in the unmirrored layout.
    TRect r = ShownRect(GetCellRect(ACol, ARow));
    QString text = ARow >= 0 ? Cells(ACol, ARow) : QString();
    int img = -1;
    TColor color = this->Color();
    TAlignment alignment = taLeftJustify;
    bool wordWrap = false, ellipsis = false;
    const bool header = ARow < FixedRows();
    // Columns beyond those defined keep the grid's colour, left alignment and the header font.
    if (ACol >= FixedCols() && ACol < Columns.Count()) {
        const TDropDownColumn& column = Columns[static_cast<size_t>(ACol)];
        color = column.Color;
        alignment = column.Alignment;
        wordWrap = column.Wordwrap;
        ellipsis = column.Ellipsis;
        canvas.Font.Assign(column.Font);
        if (dropDown_ && ARow > 0 && ARow - 1 < dropDown_->Items().Count()) {
            const TDropDownItem& item = dropDown_->Items()[static_cast<size_t>(ARow - 1)];
            if (column.ColumnType == ctImage) img = item.ImageIndex;
            // An item with no line for this column leaves the grid's own cell text in place.
            if (item.HasLine(ACol)) text = item.Text[ACol];
        }
    } else {
        canvas.Font.Assign(HeaderFont);
    }
    if (dropDown_) dropDown_->OnDropDownGetItemText(dropDown_, ACol, ARow, text);

    const bool selected = AState & gdSelected;
    if (!header) {
        if (!selected) {
            canvas.Pen.Color = color;
            canvas.Pen.Width = 1;
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = color;
            // Pen and brush share the colour, so the rectangle fills the cell with no border of
            // another colour.
            canvas.Rectangle(r);
        } else if (dropDown_) {
            dropDown_->DrawSelectionBackground(canvas, r, color, segment);
        } else {
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = clHighlight;
            canvas.FillRect(r);
        }
    } else {
        // A header row always shows the column's header, replacing any text OnDropDownGetItemText
        // gave it.
        text = ACol < Columns.Count() ? Columns[static_cast<size_t>(ACol)].Header : QString();
        img = -1;
        // A missing header colour gives a flat fill in HeaderColor; only with both colours set is
        // a vertical gradient drawn.
        if (HeaderColor == clNone || HeaderColorTo == clNone) {
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = HeaderColor;
            canvas.FillRect(r);
        } else if (dropDown_) {
            dropDown_->DrawHeaderGradient(canvas, HeaderColor, HeaderColorTo, 80, r, gdVertical);
        } else {
            DrawGradient(canvas, HeaderColor, HeaderColorTo, 80, r, false);
        }
    }

    // Lines at the cell's right and bottom edges.
    const int width = header ? 1 : lineWidth_;
    // c keeps the line inside the cell's right and bottom edges: width 1 gives c = 1, a line on
    // the last pixel row, Bottom - 1; width 3 gives c = 2, a line drawn along Bottom - 2.
    const int c = header ? 1 : (lineWidth_ + 1) / 2;
    if (width > 0) {
        canvas.Pen.Color = header ? FixedLineColor : LineColor;
        canvas.Pen.Width = width;
        if (Options() & (header ? goFixedHorzLine : goHorzLine)) {
            canvas.MoveTo(r.Left - c + 1, r.Bottom - c);
            canvas.LineTo(r.Right - c + 1, r.Bottom - c);
        }
        if (Options() & (header ? goFixedVertLine : goVertLine)) {
            // Mirrored, the line moves a pixel to stay in its cell.
            const int x = r.Right - c + (UseRightToLeftAlignment() ? 1 : 0);
            canvas.MoveTo(x, r.Bottom - c);
            canvas.LineTo(x, r.Top - c);
        }
    }

    // The image and the text keep clear of the lines by lineWidth_ on every side.
    r = {r.Left + lineWidth_, r.Top + lineWidth_, r.Right - lineWidth_, r.Bottom - lineWidth_};
    TRect t = r;
    if (Images && img >= 0) {
        // An image shorter than the cell is centred vertically and a taller one starts at the top;
        // the text then starts 4 pixels past the image, or 2 pixels in when there is none.
        const int y = Images->Height < r.Height() ? r.Top + (r.Height() - Images->Height) / 2 : r.Top;
        Images->Draw(canvas, r.Left + 2, y, img);
        t.Left = r.Left + Images->Width + 4;
    } else {
        t.Left = r.Left + 2;
    }
    // An empty text ends the painting after the background, lines and image.
    if (text.isEmpty()) return;
    canvas.Brush.Style = bsClear;
    // The header font is assigned again because, for a header in a defined column, the column's
    // font was assigned above.
    if (header) canvas.Font.Assign(HeaderFont);
    else if (selected && dropDown_) canvas.Font.SetColor(dropDown_->SelectionTextColor);
    // A wrapped column never shows a half-cut last line.
    unsigned flags = DT_NOPREFIX | unsigned(DT_EXPANDTABS) | DT_VCENTER | (wordWrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE);
    flags |= alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
    if (ellipsis) flags |= DT_END_ELLIPSIS;
    canvas.DrawText(text, t, flags);
    // The brush goes back to solid after the transparent text, for whatever paints next.
    canvas.Brush.Style = bsSolid;
}

}  // namespace MultiColumnList
