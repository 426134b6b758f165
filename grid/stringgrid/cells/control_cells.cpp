// Cells that carry a progress bar or pie, a range indicator, a comment mark, a shape, a star
// rating, a scroll bar of their own, an error marker under part of the text, or a push button.
// Adding replaces the cell's decoration; removing takes only the named kind away.
#include "grid/stringgrid/cells/owned_decorations.h"
#include "grid/stringgrid/model/cell_scroll.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/graphics/graphic.h"

#include <cmath>

namespace {
// A merged range answers with the decoration it is painted with.
bool baseCellIs(TExStringGrid& grid, int ACol, int ARow, TCellType kind) {
    // rangeCell maps the cell to the base cell of its merged range. ACol is taken as a stored
    // column and ARow as a display row.
    const auto cell = TExStringGridPrivate::of(grid).rangeCell(TRealCol(ACol), TShownRow(ARow));
    return grid.GetCellType(cell.Col.Value, cell.Row.Value) == kind;
}

// The scroll bar record a cell answers with: its range's, as painted.
TCellGraphic* scrollBarOf(TExStringGrid& grid, int ACol, int ARow) {
    // Callers treat a null result as no scroll bar at the cell.
    const auto cell = TExStringGridPrivate::of(grid).rangeCell(TRealCol(ACol), TShownRow(ARow));
    return RecordOfKind(grid, cell.Col.Value, cell.Row.Value, ctScrollbar);
}

// Every cell of the shown columns and rows, by its stored column; a hidden column keeps its own.
template <class Each>
void forEveryCell(TExStringGrid& grid, Each each) {
    const TExStringGridPrivate& d = TExStringGridPrivate::of(grid);
    // Shown columns are mapped to their stored columns, so a hidden column is never visited. Rows
    // run from 0 to RowCount - 1 with no mapping.
    for (TShownCol c(0); c.Value < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) each(d.real(c).Value, r);
}
}  // namespace

// ---- progress

void TExStringGrid::AddProgress(int ACol, int ARow, TColor FGColor, TColor BKColor) {
    // The plain bar goes through the formatted form with range 0 to 100 and no text colours, then
    // clears CellBoolean, which that form sets to true. The Ex and formatted forms leave it true.
    AddProgressFormatted(ACol, ARow, FGColor, clNone, BKColor, clNone, QString(), 0, 100);
    if (TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctProgress)) graphic->CellBoolean = false;
}

void TExStringGrid::AddProgressEx(int ACol, int ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                                  TColor BKTextColor) {
    AddProgressFormatted(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor, QString(), 0, 100);
}

void TExStringGrid::AddProgressFormatted(int ACol, int ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                                         TColor BKTextColor, const QString& Fmt, int Min, int Max) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    // A null from CreateCellGraphic leaves the cell untouched.
    if (!graphic) return;
    graphic->CellType = ctProgress;
    // Fields are reused here: the background colour goes in CellIconColor, min and max in
    // CellErrFrom and CellErrLen, and the two text colours as ints in CellIndex and CellAngle.
    graphic->CellColor = FGColor;
    graphic->CellIconColor = BKColor;
    graphic->CellErrFrom = Min;
    graphic->CellErrLen = Max;
    graphic->CellBoolean = true;
    graphic->CellIndex = int(FGTextColor);
    graphic->CellAngle = int(BKTextColor);
    graphic->CellText = Fmt;
    graphic->CellHAlign = haLeft;
    graphic->CellVAlign = vaTop;
    // With AutoNumAlign the cell's text is right aligned.
    if (AutoNumAlign) GetCellProperties(ACol, ARow)->SetAlignment(taRightJustify);
}

// Asked through a covered cell, this answers for the base cell of the merged range.
bool TExStringGrid::HasProgress(int ACol, int ARow) { return baseCellIs(*this, ACol, ARow, ctProgress); }
void TExStringGrid::RemoveProgress(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctProgress); }

void TExStringGrid::AddExProgress(int ACol, int ARow, int Min, int Max) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    // The bar keeps min and max in the same fields as the coloured bar, but has no colours and no
    // format text.
    graphic->CellType = ctXPProgress;
    graphic->CellErrFrom = Min;
    graphic->CellErrLen = Max;
    graphic->CellBoolean = false;
    graphic->CellText.clear();
    graphic->CellHAlign = haLeft;
    graphic->CellVAlign = vaTop;
}

void TExStringGrid::RemoveExProgress(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctXPProgress); }

void TExStringGrid::AddProgressPie(int ACol, int ARow, TColor Color, int Value) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctProgressPie;
    graphic->CellColor = Color;
    // The pie's value is kept in CellAngle, and the pie is drawn before the text.
    graphic->CellAngle = Value;
    graphic->CellHAlign = haBeforeText;
    graphic->CellVAlign = vaTop;
}

void TExStringGrid::SetProgressPie(int ACol, int ARow, int Value) {
    // Only a cell that already holds a pie is changed and repainted.
    TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctProgressPie);
    if (!graphic) return;
    graphic->CellAngle = Value;
    p->RepaintRealCell(ACol, ARow);
}

void TExStringGrid::RemoveProgressPie(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctProgressPie); }

void TExStringGrid::AddRangeIndicator(int ACol, int ARow, int Range, TColor NegColor, TColor PosColor,
                                      bool ShowValue) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRangeIndicator;
    // The range goes in CellIndex, the negative colour in CellColor and the positive one in
    // CellIconColor.
    graphic->CellIndex = Range;
    graphic->CellColor = NegColor;
    graphic->CellIconColor = PosColor;
    graphic->CellBoolean = ShowValue;
    graphic->CellHAlign = haLeft;
    graphic->CellVAlign = vaTop;
}

void TExStringGrid::RemoveRangeIndicator(int ACol, int ARow) {
    RemoveCellGraphicOfType(ACol, ARow, ctRangeIndicator);
}

// ---- comments: a mark of CellAngle clNone follows the look's comment colour

namespace {
void makeComment(TCellGraphic& graphic, const QString& Comment, TColor Color, bool OwnColor) {
    graphic.CellType = ctComment;
    graphic.CellText = Comment;
    graphic.CellIndex = int(Color);
    graphic.CellAngle = OwnColor ? 0 : int(clNone);
    graphic.CellHAlign = haLeft;
    graphic.CellVAlign = vaTop;
}
}  // namespace

void TExStringGrid::AddComment(int ACol, int ARow, const QString& Comment) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        makeComment(*graphic, Comment, p->ControlLook->CommentColor, false);
}

void TExStringGrid::AddColorComment(int ACol, int ARow, const QString& Comment, TColor Color) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) makeComment(*graphic, Comment, Color, true);
}

QString TExStringGrid::CellComment(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctComment);
    return graphic ? graphic->CellText : QString();
}

void TExStringGrid::SetCellComment(int ACol, int ARow, const QString& Value) {
    // An existing comment is overwritten. A cell with no decoration gets a new comment, and a cell
    // with another kind is left as it is, since adding would replace that decoration.
    if (TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctComment)) {
        graphic->CellText = Value;
        return;
    }
    if (!GetCellGraphic(ACol, ARow)) AddComment(ACol, ARow, Value);
}

bool TExStringGrid::IsComment(int ACol, int ARow, QString& comment) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctComment);
    if (!graphic) return false;
    // comment is written only when true is returned.
    comment = graphic->CellText;
    return true;
}

void TExStringGrid::RemoveComment(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctComment); }

void TExStringGrid::RemoveAllComments() {
    // Each cell goes through RemoveComment, so other kinds of decoration stay.
    forEveryCell(*this, [this](int c, int r) { RemoveComment(c, r); });
}

// ---- shapes and ratings

void TExStringGrid::AddShape(int ACol, int ARow, TCellShape Shape, TColor FillColor, TColor LineColor,
                             TCellHAlign hal, TCellVAlign val) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctShape;
    // The shape goes in CellAngle, the fill colour as an int in CellIndex and the line colour in
    // CellColor.
    graphic->CellAngle = int(Shape);
    graphic->CellIndex = int(FillColor);
    graphic->CellColor = LineColor;
    graphic->CellHAlign = hal;
    graphic->CellVAlign = val;
}

void TExStringGrid::SetShapeColor(int ACol, int ARow, TColor FillColor) {
    if (TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctShape)) graphic->CellIndex = int(FillColor);
}

TColor TExStringGrid::GetShapeColor(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctShape);
    // A cell without a shape gives clNone.
    return graphic ? TColor(graphic->CellIndex) : clNone;
}

void TExStringGrid::RemoveShape(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctShape); }

void TExStringGrid::AddRating(int ACol, int ARow, int Scale, TColor FillColor, TColor EmptyColor) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRating;
    // The scale goes in CellAngle and the fill colour in CellIndex. CellVAlign is left as
    // CreateCellGraphic leaves it.
    graphic->CellAngle = Scale;
    graphic->CellIndex = int(FillColor);
    graphic->CellColor = EmptyColor;
    graphic->CellHAlign = haFull;
}

bool TExStringGrid::HasRating(int ACol, int ARow) { return baseCellIs(*this, ACol, ARow, ctRating); }
void TExStringGrid::RemoveRating(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctRating); }

// ---- scroll bars of a cell: position in CellIndex, page size in CellAngle, range in CellErrFrom

void TExStringGrid::AddScrollBar(int ACol, int ARow, bool AutoRange) {
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctScrollbar;
    // A new bar starts at position 0 with page 0 and range 100.
    graphic->CellIndex = 0;
    graphic->CellAngle = 0;
    graphic->CellErrFrom = 100;
    graphic->CellBoolean = AutoRange;
    // This must come after CellBoolean is set, because UpdateAutoRangeScrollBar returns at once
    // unless HasAutoRangeScrollBar reads it as true.
    if (AutoRange) UpdateAutoRangeScrollBar(ACol, ARow);
}

bool TExStringGrid::HasScrollBar(int ACol, int ARow) { return baseCellIs(*this, ACol, ARow, ctScrollbar); }

bool TExStringGrid::HasAutoRangeScrollBar(int ACol, int ARow) {
    const TCellGraphic* graphic = scrollBarOf(*this, ACol, ARow);
    return graphic && graphic->CellBoolean;
}

void TExStringGrid::RemoveScrollBar(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctScrollbar); }

void TExStringGrid::SetScrollPosition(int ACol, int ARow, int Pos) {
    TCellGraphic* graphic = scrollBarOf(*this, ACol, ARow);
    if (!graphic) return;
    graphic->CellIndex = Pos;
    // The position is bounded after the write, and the repaint goes to the range's base cell,
    // where the bar is painted.
    BoundScrollBar(*graphic);
    const auto cell = p->rangeCell(TRealCol(ACol), TShownRow(ARow));
    p->RepaintRealCell(cell.Col.Value, cell.Row.Value);
}

int TExStringGrid::GetScrollPosition(int ACol, int ARow) {
    const TCellGraphic* graphic = scrollBarOf(*this, ACol, ARow);
    // -1 means the cell has no scroll bar; GetScrollProp answers {-1, -1} in the same case.
    return graphic ? graphic->CellIndex : -1;
}

void TExStringGrid::SetScrollProp(int ACol, int ARow, TScrollProp Prop) {
    TCellGraphic* graphic = scrollBarOf(*this, ACol, ARow);
    if (!graphic) return;
    graphic->CellAngle = Prop.PageSize;
    graphic->CellErrFrom = Prop.Range;
    BoundScrollBar(*graphic);
}

TScrollProp TExStringGrid::GetScrollProp(int ACol, int ARow) {
    const TCellGraphic* graphic = scrollBarOf(*this, ACol, ARow);
    return graphic ? TScrollProp{graphic->CellAngle, graphic->CellErrFrom} : TScrollProp{-1, -1};
}

// One page is the row's height; the range is the height of the whole text, wrapped beside the bar.
void TExStringGrid::UpdateAutoRangeScrollBar(int ACol, int ARow) {
    if (!HasAutoRangeScrollBar(ACol, ARow)) return;
    const TSize size = GetCellTextSize(ACol, ARow, true, true);
    // Example: a row 20 high with text 65 high gives page 20 and range 65. ARow is passed to
    // RowHeights as it is.
    SetScrollProp(ACol, ARow, {RowHeights(ARow), size.cy});
}

// ---- markers: a cell without decoration keeps its marker in an empty record

void TExStringGrid::AddMarker(int ACol, int ARow, int ErrPos, int ErrLen) {
    // A marker goes into whatever record the cell has, so it sits beside a decoration; only an
    // undecorated cell gets a new record of empty kind.
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) {
        graphic = CreateCellGraphic(ACol, ARow);
        if (!graphic) return;
        graphic->CellType = ctEmpty;
    }
    graphic->CellErrFrom = ErrPos;
    graphic->CellErrLen = ErrLen;
    p->RepaintRealCell(ACol, ARow);
}

void TExStringGrid::GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen) {
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    // Both are 0 when the cell has no record.
    ErrPos = graphic ? graphic->CellErrFrom : 0;
    ErrLen = graphic ? graphic->CellErrLen : 0;
}

void TExStringGrid::RemoveMarker(int ACol, int ARow) {
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return;
    // A record of empty kind exists only for its marker and is removed whole. Any other record
    // only has its marker fields zeroed, and its decoration stays.
    if (graphic->CellType == ctEmpty) {
        RemoveCellGraphic(ACol, ARow);
        return;
    }
    graphic->CellErrFrom = 0;
    graphic->CellErrLen = 0;
}

void TExStringGrid::RemoveAllMarkers() {
    forEveryCell(*this, [this](int c, int r) { RemoveMarker(c, r); });
}

// ---- buttons; the caption and push operations take display columns

void TExStringGrid::AddButton(int ACol, int ARow, int bw, int bh, const QString& Caption, TCellHAlign hal,
                              TCellVAlign val) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetButton(bw, bh, Caption, hal, val);
}

void TExStringGrid::AddBitButton(int ACol, int ARow, int bw, int bh, const QString& Caption, TBitmap* Glyph,
                                 TCellHAlign hal, TCellVAlign val) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetBitButton(bw, bh, Caption, Glyph, hal, val);
}

TBitmap* TExStringGrid::CreateBitButton(int ACol, int ARow, int bw, int bh, const QString& Caption, TCellHAlign hal,
                                        TCellVAlign val) {
    // The glyph handed to the setup lambda comes from CreateOwnedDecoration, whose result is
    // returned to the caller.
    return CreateOwnedDecoration<TBitmap>(*this, ACol, ARow, [&](TCellGraphic& g, TBitmap* glyph) {
        g.SetBitButton(bw, bh, Caption, glyph, hal, val);
    });
}

void TExStringGrid::SetButtonText(int ACol, int ARow, const QString& Caption) {
    const TShownCol col(ACol);
    const TShownRow row(ARow);
    // ACol is a display column, mapped to its stored column for the lookup, while the repaint uses
    // display coordinates.
    TCellGraphic* graphic = p->cellGraphic(p->real(col), row);
    if (!graphic) return;
    // The caption is written into CellText of whatever record the cell holds.
    graphic->CellText = Caption;
    p->repaintCell(col, row);
}

void TExStringGrid::GetButtonText(int ACol, int ARow, QString& Caption) {
    // Caption is left unchanged when the cell has no record.
    if (const TCellGraphic* graphic = p->cellGraphic(p->real(TShownCol(ACol)), TShownRow(ARow))) Caption = graphic->CellText;
}

bool TExStringGrid::HasButton(int ACol, int ARow) {
    return baseCellIs(*this, ACol, ARow, ctButton) || baseCellIs(*this, ACol, ARow, ctBitButton);
}

void TExStringGrid::RemoveButton(int ACol, int ARow) {
    // A plain button is tried first, and a bit button is removed only when no plain one was.
    if (!RemoveCellGraphicOfType(ACol, ARow, ctButton)) RemoveCellGraphicOfType(ACol, ARow, ctBitButton);
}

void TExStringGrid::RemoveBitButton(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctBitButton); }

void TExStringGrid::RemoveAllButtons() {
    forEveryCell(*this, [this](int c, int r) { RemoveButton(c, r); });
}

void TExStringGrid::GetCellButtonRect(int ACol, int ARow, TRect& R) {
    R = {};
    const TShownCol col(ACol);
    const TShownRow row(ARow);
    const TCellGraphic* graphic = p->cellGraphic(p->real(col), row);
    if (!graphic) return;
    // Placed in the unmirrored layout as painted, handed out where it shows.
    const TRect C = ShownRect(p->cellRect(col, row));
    // CellValue packs the offset: the low 16 bits are added to the left and the high 16 bits to
    // the top. CellIndex packs width and height the same way. Example: an offset of 0x00050003
    // gives left + 3 and top + 5.
    const auto offset = static_cast<uint32_t>(std::lround(graphic->CellValue));
    const auto size = static_cast<uint32_t>(graphic->CellIndex);
    R.Left = C.Left + int(offset & 0xFFFF);
    R.Top = C.Top + int(offset >> 16);
    R.Right = R.Left + int(size & 0xFFFF);
    R.Bottom = R.Top + int(size >> 16);
    // Full alignment replaces the packed size along that axis with the whole cell.
    if (graphic->CellVAlign == vaFull) {
        R.Top = C.Top;
        R.Bottom = C.Bottom;
    }
    if (graphic->CellHAlign == haFull) {
        R.Left = C.Left;
        R.Right = C.Right;
    }
    // The result is mapped with the same ShownRect that the cell rectangle went through.
    R = ShownRect(R);
}
