/*
 * Holds what one cell draws besides its text (a bitmap, icon, picture, check box, radio, button,
 * rotated text or own scroll bar) as a type tag plus general fields whose meaning depends on that
 * tag. Each setter writes the tag and the fields its kind reads; CellIndex, CellAngle and
 * CellErrFrom are reused, for example as padding and stretch mode for pictures or as position,
 * page size and range for a scroll bar. The destructor decides from the tag, CellCreated and
 * CellAngle whether the held object belongs to this record. The file also bounds scroll values and
 * works out the drawn size of a picture.
 */
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/cell_scroll.h"

#include "grid/foundation/color_routines.h"
#include "grid/foundation/file_picture.h"
#include "grid/foundation/grid_lists.h"
#include "platform/controls/image.h"
#include "platform/core/string_list.h"
#include "platform/graphics/graphic.h"

#include <algorithm>
#include <type_traits>

namespace {
// Deletes the held object only when the variant holds a pointer alternative, then resets it to
// empty, so a second call deletes nothing.
void freeHeld(TCellObject& held) {
    std::visit(
        [](auto object) {
            if constexpr (std::is_pointer_v<decltype(object)>) delete object;
        },
        held);
    held = std::monostate{};
}
}  // namespace

// Bitmaps, pictures and bit button glyphs are freed only when CellCreated says this record made
// them; image lists and balloons are always freed; check boxes and radio buttons only when
// CellAngle is 1, which their setters reset to 0.
TCellGraphic::~TCellGraphic() {
    switch (CellType) {
    case ctBitmap:
    case ctRadio:
    case ctPicture:
    case ctFilePicture:
    case ctBitButton:
        if (CellCreated) freeHeld(CellBitmap);
        break;
    case ctIcon:
        if (CellCreated) delete CellIcon;
        break;
    case ctImages:
    case ctBalloon: freeHeld(CellBitmap); break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadioButton:
        if (CellAngle == 1) freeHeld(CellBitmap);
        break;
    default: break;
    }
}

// Copies the tag and scalar fields but not the held object, the icon or the tri-state value.
void TCellGraphic::Assign(const TCellGraphic& Source) {
    CellType = Source.CellType;
    CellVAlign = Source.CellVAlign;
    CellHAlign = Source.CellHAlign;
    CellIndex = Source.CellIndex;
    CellTransparent = Source.CellTransparent;
    CellValue = Source.CellValue;
    CellAngle = Source.CellAngle;
    CellBoolean = Source.CellBoolean;
    CellErrFrom = Source.CellErrFrom;
    CellErrLen = Source.CellErrLen;
    CellText = Source.CellText;
    CellColor = Source.CellColor;
    CellIconColor = Source.CellIconColor;
    CellCreated = Source.CellCreated;
}

// Leaves CellCreated as it stands, so whether the destructor frees the bitmap depends on that
// earlier value.
void TCellGraphic::SetBitmap(TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val) {
    CellType = ctBitmap;
    CellBitmap = ABmp;
    setAlignments(hal, val);
    CellTransparent = Transparent;
}

void TCellGraphic::SetIcon(TGraphic* aicon, TCellHAlign hal, TCellVAlign val) {
    CellType = ctIcon;
    CellIcon = aicon;
    setAlignments(hal, val);
}

void TCellGraphic::SetImageIdx(int idx, TCellHAlign hal, TCellVAlign val) {
    CellType = ctImageList;
    CellIndex = idx;
    setAlignments(hal, val);
}

void TCellGraphic::SetDataImage(int idx, TCellHAlign hal, TCellVAlign val) {
    CellType = ctDataImage;
    CellIndex = idx;
    setAlignments(hal, val);
}

// The list is created here and marked as owned; CellBoolean is true only for direction 0.
void TCellGraphic::SetMultiImage(int Col, int Row, int dir, TCellHAlign hal, TCellVAlign val,
                                 TImageChangeEvent Notifier) {
    CellType = ctImages;
    setAlignments(hal, val);
    CellBoolean = dir == 0;
    auto* list = new TIntList(Col, Row);
    list->OnChange = std::move(Notifier);
    CellBitmap = list;
    CellCreated = true;
}

// GetPictureSize reads the stretch mode back from CellAngle and the padding from CellIndex.
void TCellGraphic::setPicture(TCellType Kind, TCellObject APicture, bool Transparent, TStretchMode StretchMode,
                              int padding, TCellHAlign hal, TCellVAlign val) {
    CellType = Kind;
    setAlignments(hal, val);
    CellBitmap = APicture;
    CellTransparent = Transparent;
    CellAngle = StretchMode;
    CellIndex = padding;
}

void TCellGraphic::SetPicture(TPicture* APicture, bool Transparent, TStretchMode StretchMode, int padding,
                              TCellHAlign hal, TCellVAlign val) {
    setPicture(ctPicture, APicture, Transparent, StretchMode, padding, hal, val);
}

void TCellGraphic::SetFilePicture(TFilePicture* APicture, bool Transparent, TStretchMode stretchmode, int padding,
                                  TCellHAlign hal, TCellVAlign val) {
    setPicture(ctFilePicture, APicture, Transparent, stretchmode, padding, hal, val);
}

void TCellGraphic::SetCheckBox(bool Value, bool Data, bool Flat, TCellHAlign hal, TCellVAlign val) {
    CellType = Data ? ctDataCheckBox : ctCheckBox;
    CellAngle = 0;
    CellBoolean = Value;
    setAlignments(hal, val);
    CellTransparent = Flat;
}

void TCellGraphic::SetCheckBox(TCheckBoxState Value, bool Flat, TCellHAlign hal, TCellVAlign val) {
    CellType = ctTriStateCheckBox;
    CellCheckBoxState = Value;
    CellBoolean = false;
    setAlignments(hal, val);
    CellTransparent = Flat;
}

void TCellGraphic::SetRadioButton(bool Value, bool Flat, TCellHAlign hal, TCellVAlign val) {
    CellType = ctRadioButton;
    CellAngle = 0;
    CellBoolean = Value;
    setAlignments(hal, val);
    CellTransparent = Flat;
}

void TCellGraphic::SetButton(int bw, int bh, const QString& caption, TCellHAlign hal, TCellVAlign val) {
    CellType = ctButton;
    setAlignments(hal, val);
    // Height goes in the high 16 bits and width in the low 16; bw 30, bh 14 gives 14 << 16 | 30 =
    // 917534. A width above 65535 loses its high bits.
    CellIndex = static_cast<int>(static_cast<uint32_t>(bh) << 16 | (static_cast<uint32_t>(bw) & 0xFFFF));
    CellBoolean = false;
    CellText = caption;
}

void TCellGraphic::SetBitButton(int bw, int bh, const QString& caption, TBitmap* Glyph, TCellHAlign hal,
                                TCellVAlign val) {
    // SetButton runs first, and its tag is then replaced so that the destructor treats the glyph
    // as a bit button's.
    SetButton(bw, bh, caption, hal, val);
    CellType = ctBitButton;
    CellBitmap = Glyph;
}

// Brings the angle into 0..360, keeping 360 itself: -90 becomes 270 and 725 becomes 5.
void TCellGraphic::SetAngle(int16_t AAngle) {
    CellType = ctRotated;
    int angle = AAngle;
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    CellAngle = angle;
}

TCellScroll BoundedCellScroll(TCellScroll Scroll) {
    Scroll.Range = std::clamp(Scroll.Range, 0, MaxCellScrollRange);
    Scroll.PageSize = std::clamp(Scroll.PageSize, 0, MaxCellScrollRange);
    // The range is clamped before the position, so a negative range becomes 0 and pulls the
    // position to 0; {50, 10, 30} becomes position 30.
    Scroll.Position = std::clamp(Scroll.Position, 0, Scroll.Range);
    return Scroll;
}

void BoundScrollBar(TCellGraphic& G) {
    // The brace order follows TCellScroll's fields: position, page size, range.
    const TCellScroll bounded = BoundedCellScroll({G.CellIndex, G.CellAngle, G.CellErrFrom});
    G.CellIndex = bounded.Position;
    G.CellAngle = bounded.PageSize;
    G.CellErrFrom = bounded.Range;
}

void TCellGraphic::SetInterfacedCell(TInterfacedPersistent* AObject) {
    CellBitmap = AObject;
    CellType = ctInterface;
}

// The natural size comes from the picture's graphic for ctPicture, otherwise from a held file
// picture, and is 0 by 0 when there is none.
TPoint TCellGraphic::GetPictureSize(int cw, int rh, bool) const {
    int w = 0, h = 0;
    if (CellType == ctPicture) {
        if (const TPicture* picture = Held<TPicture>(); picture && picture->Graphic()) {
            w = picture->Graphic()->Width();
            h = picture->Graphic()->Height();
        }
    } else if (const TFilePicture* picture = Held<TFilePicture>()) {
        w = picture->Width();
        h = picture->Height();
    }
    // Padding is taken off both the width and the height before any fitting.
    cw -= CellIndex;
    rh -= CellIndex;
    const auto fitted = [&](double fx, double fy) {
        // The smaller factor limits: a 200x100 picture in a 100x100 cell gives fx 0.5 and fy 1, so
        // the result is {100, 50}.
        return fx >= fy ? TPoint{NearestInt(w * fy), rh} : TPoint{cw, NearestInt(h * fx)};
    };
    // An empty dimension uses factor 1, which avoids dividing by zero.
    const double fx = w <= 0 ? 1 : static_cast<double>(cw) / w;
    const double fy = h <= 0 ? 1 : static_cast<double>(rh) / h;
    const bool fits = w <= cw && h <= rh;
    switch (static_cast<TStretchMode>(CellAngle)) {
    case Stretch: return {cw, rh};
    case StretchWithAspectRatio: return fitted(fx, fy);
    case Shrink: return fits ? TPoint{w, h} : TPoint{cw, rh};
    // A picture that fits keeps its size; the factors are capped at 1 so it is never enlarged.
    case ShrinkWithAspectRatio: return fits ? TPoint{w, h} : fitted(std::min(fx, 1.0), std::min(fy, 1.0));
    default: return {w, h};
    }
}
