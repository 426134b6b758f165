// Cells that show a bitmap, an icon, a picture, a picture file, images of the grid's image list,
// or an object that draws itself. Adding replaces the cell's decoration without repainting;
// removing takes only the named kind away. The Create forms hand out an object the grid owns.
#include "grid/foundation/file_picture.h"
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/cells/owned_decorations.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/image.h"
#include "platform/graphics/graphic.h"

// When CreateCellGraphic gives no record, nothing is stored and ABmp stays with the caller.
void TExStringGrid::AddBitmap(int ACol, int ARow, TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetBitmap(ABmp, Transparent, hal, val);
}

// CreateOwnedDecoration makes the bitmap and passes it, with the cell's record, to the lambda. The
// lambda captures the options by reference, which holds only because it runs during this call.
TBitmap* TExStringGrid::CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val) {
    return CreateOwnedDecoration<TBitmap>(*this, ACol, ARow,
                                          [&](TCellGraphic& g, TBitmap* b) { g.SetBitmap(b, Transparent, hal, val); });
}

// True only when the cell's record is of the ctBitmap kind; a record of any other kind answers
// false.
bool TExStringGrid::HasBitmap(int ACol, int ARow) { return RecordOfKind(*this, ACol, ARow, ctBitmap); }

TBitmap* TExStringGrid::GetBitmap(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctBitmap);
    // Null both for a cell with no record and for one holding another kind.
    return graphic ? graphic->Held<TBitmap>() : nullptr;
}

// Only a ctBitmap record is taken away; a cell decorated in any other way keeps its decoration.
void TExStringGrid::RemoveBitmap(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctBitmap); }

void TExStringGrid::AddIcon(int ACol, int ARow, TGraphic* AIcon, TCellHAlign hal, TCellVAlign val) {
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetIcon(AIcon, hal, val);
}

// Icons are kept as the bitmap they decode to.
TBitmap* TExStringGrid::CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val) {
    // The TBitmap made by CreateOwnedDecoration is what SetIcon receives, so the caller fills it
    // in after the call.
    return CreateOwnedDecoration<TBitmap>(*this, ACol, ARow, [&](TCellGraphic& g, TBitmap* i) { g.SetIcon(i, hal, val); });
}

void TExStringGrid::RemoveIcon(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctIcon); }

void TExStringGrid::AddPicture(int ACol, int ARow, TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                               int Padding, TCellHAlign hal, TCellVAlign val) {
    // Padding and StretchMode are stored with the picture in the record; this call does not check
    // them.
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetPicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

TPicture* TExStringGrid::CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                       TCellHAlign hal, TCellVAlign val) {
    // As with CreateBitmap, the options are captured by reference and used only inside this call.
    return CreateOwnedDecoration<TPicture>(*this, ACol, ARow, [&](TCellGraphic& g, TPicture* picture) {
        g.SetPicture(picture, Transparent, StretchMode, Padding, hal, val);
    });
}

bool TExStringGrid::HasPicture(int ACol, int ARow) { return RecordOfKind(*this, ACol, ARow, ctPicture); }

TPicture* TExStringGrid::GetPicture(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctPicture);
    return graphic ? graphic->Held<TPicture>() : nullptr;
}

void TExStringGrid::RemovePicture(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctPicture); }

void TExStringGrid::AddFilePicture(int ACol, int ARow, TFilePicture* APicture, bool Transparent,
                                   TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val) {
    // The file picture is set like a plain picture but recorded as its own kind, ctFilePicture.
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetFilePicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

TFilePicture* TExStringGrid::CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                               int Padding, TCellHAlign hal, TCellVAlign val) {
    return CreateOwnedDecoration<TFilePicture>(*this, ACol, ARow, [&](TCellGraphic& g, TFilePicture* picture) {
        g.SetFilePicture(picture, Transparent, StretchMode, Padding, hal, val);
    });
}

// Only a ctFilePicture record answers, so a cell given AddPicture yields null here.
TFilePicture* TExStringGrid::GetFilePicture(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctFilePicture);
    return graphic ? graphic->Held<TFilePicture>() : nullptr;
}

void TExStringGrid::RemoveFilePicture(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctFilePicture); }

// ---- images of the grid's image list; nothing without one

void TExStringGrid::AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val) {
    // Checked before CreateCellGraphic, so without an image list the cell keeps whatever
    // decoration it had.
    if (!GridImages()) return;
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetImageIdx(Aidx, hal, val);
}

bool TExStringGrid::GetImageIdx(int ACol, int ARow, int& idx) {
    // The record is looked up first, but the answer is false when there is no image list, even if
    // the record exists. idx is written only on true.
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctImageList);
    if (!GridImages() || !graphic) return false;
    idx = graphic->CellIndex;
    return true;
}

void TExStringGrid::SetImageIdx(int ACol, int ARow, int Idx) {
    // Only changes an existing ctImageList record. It neither adds one nor repaints the cell.
    if (TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctImageList); graphic && GridImages())
        graphic->CellIndex = Idx;
}

void TExStringGrid::RemoveImageIdx(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctImageList); }

// The cell's number picks the image; an empty cell gets the index as its number.
void TExStringGrid::AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val) {
    if (!GridImages()) return;
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->SetDataImage(Aidx, hal, val);
    // Only an empty cell is given Aidx as its number. A cell already holding 3, with Aidx 5, keeps
    // 3 and so keeps picking image 3.
    if (GetCellEx(ACol, ARow).isEmpty()) SetInts(ACol, ARow, Aidx);
}

bool TExStringGrid::HasDataImage(int ACol, int ARow) {
    // Asks GetCellType of the cell that BaseCell returns, not of (ACol, ARow) itself.
    const TPoint base = BaseCell(ACol, ARow);
    return GetCellType(base.X, base.Y) == ctDataImage;
}

void TExStringGrid::RemoveDataImage(int ACol, int ARow) {
    RemoveCellGraphicOfType(ACol, ARow, ctDataImage);
    // Also empties the cell's text, the number that picked the image, even when the caller set
    // that number rather than AddDataImage.
    SetCellEx(ACol, ARow, QString());
}

void TExStringGrid::AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val) {
    if (!GridImages()) return;
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    // The callback captures this and routes each change back to MultiImageChanged, which repaints
    // the cell.
    graphic->SetMultiImage(ACol, ARow, Dir, hal, val,
                           [this](TObject* Sender, int Col, int Row) { MultiImageChanged(Sender, Col, Row); });
}

void TExStringGrid::RemoveMultiImage(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctImages); }

// Coordinates are taken as real ones, those the record was given when AddMultiImage set it up.
void TExStringGrid::MultiImageChanged(TObject*, int ACol, int ARow) { p->RepaintRealCell(ACol, ARow); }

void TExStringGrid::AddInterfacedCell(int ACol, int ARow, TInterfacedPersistent* AObject) {
    // The object is handed to the record as it is; GetInterfacedCell returns that same pointer for
    // a ctInterface record.
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetInterfacedCell(AObject);
}

TInterfacedPersistent* TExStringGrid::GetInterfacedCell(int ACol, int ARow) {
    const TCellGraphic* graphic = RecordOfKind(*this, ACol, ARow, ctInterface);
    return graphic ? graphic->Held<TInterfacedPersistent>() : nullptr;
}

void TExStringGrid::RemoveInterfacedCell(int ACol, int ARow) { RemoveCellGraphicOfType(ACol, ARow, ctInterface); }

