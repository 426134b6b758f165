// The space a cell's decoration takes, on screen and printed, and what sorting compares of it.
#include "grid/foundation/color_routines.h"
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/image_list.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <algorithm>

namespace {
bool besideText(const TCellGraphic& g) { return g.CellHAlign == haBeforeText || g.CellHAlign == haAfterText; }
bool overText(const TCellGraphic& g) { return g.CellVAlign == vaUnderText || g.CellVAlign == vaAboveText; }
// A missing graphic measures 0 each way.
int width(const TGraphic* graphic) { return graphic ? graphic->Width() : 0; }
int height(const TGraphic* graphic) { return graphic ? graphic->Height() : 0; }
}  // namespace

// The extent of the kinds whose size is the same on screen and printed, and of those whose
// screen size the printed one starts from.
TPoint TExStringGridPrivate::decorationExtent(int ACol, int ARow, const TCellGraphic& g, int Margin) {
    // Whether the cell has text decides which of the decoration's dimensions it takes up.
    const bool hasText = !q.GetCellEx(ACol, ARow).isEmpty();
    const int imageWidth = GridImages ? GridImages->Width : 0;
    const int imageHeight = GridImages ? GridImages->Height : 0;
    // A picture beside the text, or in a cell without text, takes its width; one over or under
    // the text, or without text, its height.
    const bool takesWidth = besideText(g) || !hasText;
    const bool takesHeight = overText(g) || !hasText;
    TCanvas& canvas = q.Canvas();
    switch (g.CellType) {
    // An icon always takes its height, whatever its vertical placement.
    case ctIcon: return {takesWidth ? width(g.CellIcon) : 0, height(g.CellIcon)};
    case ctBitmap: {
        const TBitmap* bitmap = g.Held<TBitmap>();
        return {takesWidth ? width(bitmap) : 0, takesHeight ? height(bitmap) : 0};
    }
    case ctImageList:
    case ctDataImage: return {takesWidth ? imageWidth : 0, takesHeight ? imageHeight : 0};
    case ctPicture:
    case ctFilePicture: {
        const TPoint cell = q.CellSize(ACol, ARow);
        // The picture is fitted into the cell, less the total text offsets, the Margin and one
        // more pixel each way; a 64 x 22 cell with offsets of 2 per side gives 59 x 17.
        return g.GetPictureSize(cell.X - q.GetTotalXOffset() - 1, cell.Y - q.GetTotalYOffset() - Margin - 1, hasText);
    }
    case ctButton:
    case ctBitButton: {
        // A button's CellIndex holds its width in the low 16 bits and its height in the high 16
        // bits; 80 x 24 is stored as (24 << 16) | 80.
        int w = g.CellIndex & 0xFFFF;
        int h = static_cast<int>(static_cast<uint32_t>(g.CellIndex) >> 16);
        // With text, a centred button takes no width, and a full-width one takes its caption width
        // plus 4. One over or under the text takes only height; any other takes only width.
        if (hasText) {
            if (g.CellHAlign == haCenter) w = 0;
            else if (g.CellHAlign == haFull) w = canvas.TextWidth(g.CellText) + 4;
            if (overText(g)) w = 0;
            else h = 0;
        } else if (g.CellHAlign == haFull) {
            w = canvas.TextWidth(g.CellText) + 4;
        }
        return {w, h};
    }
    case ctInterface: {
        auto* cell = dynamic_cast<IGridCellInterface*>(g.Held<TInterfacedPersistent>());
        const TPoint own = cell ? TPoint{cell->GetExtentX(), cell->GetExtentY()} : TPoint{};
        // If the object reports 0 for either extent, the whole cell size is used on screen.
        return own.X == 0 || own.Y == 0 ? q.CellSize(ACol, ARow) : own;
    }
    case ctProgressPie: return {20, 20};
    case ctRadioButton: return {ControlLook->RadioSize, ControlLook->RadioSize};
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox: return {ControlLook->CheckSize, ControlLook->CheckSize};
    case ctRadio: {
        const TStringList* options = g.Held<TStringList>();
        const int count = options ? options->Count() : 0;
        const int lineHeight = canvas.TextHeight(QStringLiteral("gh"));
        // CellBoolean lays the options in one line: each option takes its text width plus 12, all
        // on one text line. Otherwise they are stacked: the widest text plus 12 (at least 12) by
        // max(16, line height) per option.
        if (g.CellBoolean) {
            int w = 0;
            for (int i = 0; i < count; ++i) w += canvas.TextWidth(options->Strings(i)) + 12;
            return {w, lineHeight};
        }
        int w = 12;
        for (int i = 0; i < count; ++i) w = std::max(w, canvas.TextWidth(options->Strings(i)) + 12);
        return {w, std::max(16, lineHeight) * count};
    }
    // CellAngle counts the rating's symbols at 18 pixels each, so 3 gives 54 x 16.
    case ctRating: return {g.CellAngle * 18, 16};
    case ctImages: {
        const TIntList* images = g.Held<TIntList>();
        const int count = images ? images->Count() : 0;
        // CellBoolean puts the images side by side; otherwise they are stacked, one image size per
        // entry.
        return g.CellBoolean ? TPoint{count * imageWidth, imageHeight} : TPoint{imageWidth, count * imageHeight};
    }
    default: return {};
    }
}

TPoint TExStringGrid::GetCellGraphicSize(int ACol, int ARow) {
    TPoint size;
    GetCellGraphicSizeEx(ACol, ARow, size, 0);
    return size;
}

void TExStringGrid::GetCellGraphicSizeEx(int ACol, int ARow, TPoint& Size, int Margin) {
    Size = {};
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    if (!g) return;
    Size = p->decorationExtent(ACol, ARow, *g, Margin);
    const TPoint cell = CellSize(ACol, ARow);
    // A full-height decoration takes the cell's height.
    if (g->CellVAlign == vaFull) Size.Y = cell.Y;
    // A rating, and a button without text that shows its caption, keep their own width.
    const bool ownWidth = g->CellType == ctRating ||
                          ((g->CellType == ctButton || g->CellType == ctBitButton) &&
                           GetCellEx(ACol, ARow).isEmpty() && !g->CellText.isEmpty());
    // A full-width decoration takes the cell's width, except a rating, or a button in an empty
    // cell with a caption; those keep the width from decorationExtent.
    if (g->CellHAlign == haFull && !ownWidth) Size.X = cell.X;
}

void TExStringGrid::GetCellGraphicPrintSize(int ACol, int ARow, int CW, int CH, TPoint& Size, double Scale) {
    Size = {};
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    if (!g) return;
    const int imageWidth = p->GridImages ? p->GridImages->Width : 0;
    const int imageHeight = p->GridImages ? p->GridImages->Height : 0;
    switch (g->CellType) {
    case ctBitmap: Size = {width(g->Held<TBitmap>()), height(g->Held<TBitmap>())}; break;
    case ctIcon: Size = {width(g->CellIcon), height(g->CellIcon)}; break;
    // An image list prints with the screen rule for width but always its full image height.
    case ctImageList: Size = {p->decorationExtent(ACol, ARow, *g, 0).X, imageHeight}; break;
    case ctDataImage: Size = {imageWidth, imageHeight}; break;
    case ctNode: Size = {20, 20}; break;
    case ctPicture:
    case ctFilePicture: {
        const TPoint fitted = g->GetPictureSize(CW, CH, !GetCellEx(ACol, ARow).isEmpty());
        // A Scale of 0 or less counts as 1; the fitted size is divided by it, so 100 x 40 at scale
        // 2 prints as 50 x 20.
        const double scale = Scale > 0 ? Scale : 1;
        Size = {NearestInt(fitted.X / scale), NearestInt(fitted.Y / scale)};
        break;
    }
    case ctProgress:
    // A progress bar prints across the column's whole width and the row's height.
    case ctXPProgress: Size = {p->colWidth(p->shown(TRealCol(ACol))), RowHeights(ARow)}; break;
    case ctShape: {
        // A shape prints as a square as tall as the row less the vertical offset top and bottom:
        // 22 - 2 * 2 = 18.
        const int side = RowHeights(ARow) - 2 * XYOffset.Y;
        Size = {side, side};
        break;
    }
    // A rating has no printed size.
    case ctRating: break;
    case ctInterface: {
        // The object's own size; only a dimension it leaves at 0 comes from the cell.
        auto* cell = dynamic_cast<IGridCellInterface*>(g->Held<TInterfacedPersistent>());
        const TPoint own = cell ? TPoint{cell->GetExtentX(), cell->GetExtentY()} : TPoint{};
        const TPoint whole = CellSize(ACol, ARow);
        Size = {own.X ? own.X : whole.X, own.Y ? own.Y : whole.Y};
        break;
    }
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton:
    case ctProgressPie:
    case ctButton:
    case ctBitButton:
    case ctRadio:
    // These take the screen extent with margin 0, without the full-width and full-height widening
    // of GetCellGraphicSizeEx; a full check box still prints 15 x 15.
    case ctImages: Size = p->decorationExtent(ACol, ARow, *g, 0); break;
    default: break;
    }
}

// Bitmaps and icons sort by the address of their object and image lists by their image index; any
// other kind, and a cell without a record, gives -1.
intptr_t TExStringGrid::GetCellGraphicSortKey(int ACol, int ARow) {
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    if (!g) return -1;
    switch (g->CellType) {
    case ctBitmap: return reinterpret_cast<intptr_t>(g->Held<TBitmap>());
    case ctIcon: return reinterpret_cast<intptr_t>(g->CellIcon);
    case ctImageList: return g->CellIndex;
    default: return -1;
    }
}

TIntList* TExStringGrid::GetCellImages(int ACol, int ARow) {
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    // Only a record of kind ctImages gives its index list; any other cell gives nullptr.
    return g && g->CellType == ctImages ? g->Held<TIntList>() : nullptr;
}
