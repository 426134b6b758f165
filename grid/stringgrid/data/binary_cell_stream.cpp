// The binary cell stream: every cell of a rectangle with its text, properties and decoration,
// as records; also the payload of the grid's own clipboard format.
#include "grid/foundation/cell_properties.h"
#include "grid/foundation/file_picture.h"
#include "grid/foundation/grid_lists.h"
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/data/import_limits.h"
#include "grid/stringgrid/data/rows_out_of_view.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/cell_scroll.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/image.h"
#include "platform/core/component_reference.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/core/string_list.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/graphics/image_encoder.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

namespace {

QString joinNumbers(const std::vector<int>& Values) {
    QStringList parts;
    for (int v : Values) parts << QString::number(v);
    return parts.join(u',');
}

// Span.X: the cell's column span (or a covered cell's offset to its base) as the stream counts columns.
// A range is told by its base cell: whether the cell is one and the spans, as the stream counts them.
struct TStreamSpan {
    bool IsBase;
    int X, Y;
};

TCellRecord propertiesRecord(const TCellProperties& P, bool HasGraphic, TStreamSpan Span) {
    TCellRecord r(GridCellPropIO);
    r.Set("IsBaseCell", Span.IsBase);
    r.Set("CellSpanX", Span.X);
    r.Set("CellSpanY", Span.Y);
    r.Set("Alignment", static_cast<int>(P.Alignment()));
    r.Set("BorderColor", static_cast<qint64>(P.BorderColor()));
    r.Set("BorderWidth", P.BorderWidth());
    r.Set("BrushColor", static_cast<qint64>(P.BrushColor()));
    r.Set("BrushColorTo", static_cast<qint64>(P.BrushColorTo()));
    r.Set("BrushStyle", static_cast<int>(P.BrushStyle()));
    r.Set("CellObject", static_cast<qint64>(P.CellObject()));
    r.Set("FontColor", static_cast<qint64>(P.FontColor()));
    r.SetText("FontName", P.FontName());
    r.Set("FontSize", P.FontSize());
    r.Set("FontStyle", static_cast<int>(P.FontStyle()));
    r.Set("Editor", static_cast<int>(P.Editor()));
    r.Set("GradientDirection", static_cast<int>(P.GradientDirection()));
    r.Set("ReadOnly", P.ReadOnly());
    r.Set("VAlignment", static_cast<int>(P.VAlignment()));
    r.Set("WordWrap", P.WordWrap());
    r.Set("NodeLevel", P.NodeLevel());
    // A hosted control travels by name, as a stored reference does, and is found again on load.
    r.SetText("Control", ComponentReference(P.Control()));
    r.Set("HasGraphic", HasGraphic);
    return r;
}

// Properties the record does not hold keep the target's values; so does a control that cannot
// be found from the grid.
void applyProperties(const TCellRecord& r, TCellProperties& P, const TComponent* Grid) {
    P.SetIsBaseCell(r.Bool("IsBaseCell", P.IsBaseCell()));
    P.SetCellSpanX(static_cast<int>(r.Int("CellSpanX", P.CellSpanX())));
    P.SetCellSpanY(static_cast<int>(r.Int("CellSpanY", P.CellSpanY())));
    P.SetAlignment(static_cast<TAlignment>(r.Int("Alignment", P.Alignment())));
    P.SetBorderColor(static_cast<TColor>(r.Int("BorderColor", P.BorderColor())));
    P.SetBorderWidth(static_cast<int>(r.Int("BorderWidth", P.BorderWidth())));
    P.SetBrushColor(static_cast<TColor>(r.Int("BrushColor", P.BrushColor())));
    P.SetBrushColorTo(static_cast<TColor>(r.Int("BrushColorTo", P.BrushColorTo())));
    P.SetBrushStyle(static_cast<TBrushStyle>(r.Int("BrushStyle", P.BrushStyle())));
    P.SetCellObject(static_cast<uintptr_t>(r.Int("CellObject", static_cast<qint64>(P.CellObject()))));
    P.SetFontColor(static_cast<TColor>(r.Int("FontColor", P.FontColor())));
    if (r.Has("FontName")) P.SetFontName(r.Text("FontName"));
    P.SetFontSize(static_cast<int>(r.Int("FontSize", P.FontSize())));
    P.SetFontStyle(static_cast<TFontStyles>(r.Int("FontStyle", P.FontStyle())));
    P.SetEditor(static_cast<TEditorType>(r.Int("Editor", P.Editor())));
    P.SetGradientDirection(static_cast<TCellGradientDirection>(r.Int("GradientDirection", P.GradientDirection())));
    P.SetReadOnly(r.Bool("ReadOnly", P.ReadOnly()));
    P.SetVAlignment(static_cast<TVAlignment>(r.Int("VAlignment", P.VAlignment())));
    P.SetWordWrap(r.Bool("WordWrap", P.WordWrap()));
    P.SetNodeLevel(static_cast<int>(r.Int("NodeLevel", P.NodeLevel())));
    if (auto* control = dynamic_cast<TControl*>(FindComponentReference(Grid, r.Text("Control")))) P.SetControl(control);
}

TCellRecord graphicRecord(const TCellGraphic& G) {
    TCellRecord r(GridGraphicIO);
    r.Set("CellType", static_cast<int>(G.CellType));
    r.Set("CellVAlign", static_cast<int>(G.CellVAlign));
    r.Set("CellHAlign", static_cast<int>(G.CellHAlign));
    r.Set("CellIndex", G.CellIndex);
    r.Set("CellTransparent", G.CellTransparent);
    r.Set("CellCreated", G.CellCreated);
    r.Set("CellBoolean", G.CellBoolean);
    r.Set("CellCheckBoxState", static_cast<int>(G.CellCheckBoxState));
    r.Set("CellAngle", G.CellAngle);
    if (G.CellValue != 0) r.Set("CellValue", G.CellValue);
    r.Set("CellErrFrom", G.CellErrFrom);
    r.Set("CellErrLen", G.CellErrLen);
    r.SetText("CellText", G.CellText);
    // The colours of the drawn kinds (progress, range, pie, shape, rating) travel with them.
    r.Set("CellColor", static_cast<qint64>(G.CellColor));
    r.Set("CellIconColor", static_cast<qint64>(G.CellIconColor));
    return r;
}

void applyGraphic(const TCellRecord& r, TCellGraphic& G) {
    G.CellType = static_cast<TCellType>(r.Int("CellType"));
    G.CellVAlign = static_cast<TCellVAlign>(r.Int("CellVAlign"));
    G.CellHAlign = static_cast<TCellHAlign>(r.Int("CellHAlign"));
    G.CellIndex = static_cast<int>(r.Int("CellIndex"));
    G.CellTransparent = r.Bool("CellTransparent");
    G.CellCreated = r.Bool("CellCreated");
    G.CellBoolean = r.Bool("CellBoolean");
    G.CellCheckBoxState = static_cast<TCheckBoxState>(r.Int("CellCheckBoxState"));
    G.CellAngle = static_cast<int>(r.Int("CellAngle"));
    G.CellValue = r.Double("CellValue");
    G.CellErrFrom = static_cast<int>(r.Int("CellErrFrom"));
    G.CellErrLen = static_cast<int>(r.Int("CellErrLen"));
    G.CellText = r.Text("CellText");
    G.CellColor = static_cast<TColor>(r.Int("CellColor", static_cast<qint64>(clNone)));
    G.CellIconColor = static_cast<TColor>(r.Int("CellIconColor", static_cast<qint64>(clNone)));
    // A scroll bar's position lies within its range: the text beside it moves by as much.
    if (G.CellType == ctScrollbar) BoundScrollBar(G);
}

TCellRecord stringsRecord(const QStringList& Items) {
    TCellRecord r(GridSLIO);
    r.Set("Count", static_cast<int>(Items.size()));
    for (qsizetype i = 0; i < Items.size(); ++i) r.SetText("S" + QByteArray::number(i), Items[i]);
    return r;
}

QStringList stringsOf(const TCellRecord& r) {
    QStringList items;
    // Each item is a property of the record: a count beyond them is none the file holds.
    const qint64 count = std::min<qint64>(r.Int("Count"), static_cast<qint64>(r.Properties.size()));
    for (qint64 i = 0; i < count; ++i) items << r.Text("S" + QByteArray::number(i));
    return items;
}

// The data record of a decoration, by its kind; no record for kinds without one.
std::optional<TCellRecord> dataRecord(const TCellGraphic& G) {
    auto picture = [](const char* Class, const TGraphic* Graphic) {
        TCellRecord r(Class);
        if (Graphic && !Graphic->Empty()) r.Set("Picture", EncodePng(*Graphic));
        return r;
    };
    switch (G.CellType) {
    case ctBitmap:
    case ctBitButton: return picture(GridBMPIO, G.Held<TBitmap>());
    case ctIcon: return picture(GridIconIO, G.CellIcon);
    case ctRadio: return stringsRecord(G.Held<TStringList>() ? G.Held<TStringList>()->ToStringList() : QStringList());
    case ctImages: return stringsRecord(G.Held<TIntList>() ? G.Held<TIntList>()->StrValue().split(u',', Qt::SkipEmptyParts) : QStringList());
    case ctPicture: return picture(GridPicIO, G.Held<TPicture>() ? G.Held<TPicture>()->Graphic() : nullptr);
    case ctFilePicture: {
        TCellRecord r(GridFilePicIO);
        if (TFilePicture* fp = G.Held<TFilePicture>()) r.SetText("Filename", fp->Filename());
        return r;
    }
    default: return std::nullopt;
    }
}

bool hasDataRecord(TCellType Type) {
    switch (Type) {
    case ctBitmap: case ctBitButton: case ctIcon: case ctRadio: case ctImages: case ctPicture: case ctFilePicture: return true;
    default: return false;
    }
}

// Every number a record carries must fit the field it goes into, and every kind must be one
// the grid knows: a stream is refused before a value out of range reaches a cell.
void checkField(const TCellRecord& r, const char* Name, qint64 Low, qint64 High) {
    if (!r.Has(Name)) return;
    const qint64 v = r.Int(Name);
    if (v < Low || v > High) throw Exception(QStringLiteral("Invalid stream format: %1 %2").arg(QLatin1String(Name)).arg(v));
}

void checkFields(const TCellRecord& r, std::initializer_list<const char*> Names, qint64 Low, qint64 High) {
    for (const char* name : Names) checkField(r, name, Low, High);
}

void checkProperties(const TCellRecord& r) {
    checkFields(r, {"BorderColor", "BrushColor", "BrushColorTo", "FontColor", "BorderWidth", "NodeLevel"}, INT_MIN, INT_MAX);
    checkField(r, "FontSize", -MaxFontPoints, MaxFontPoints);
    checkFields(r, {"CellSpanX", "CellSpanY"}, -1, INT_MAX);
    checkField(r, "Alignment", taLeftJustify, taCenter);
    checkField(r, "BrushStyle", bsSolid, bsClear);
    checkField(r, "FontStyle", 0, fsBold | fsItalic | fsUnderline | fsStrikeOut);
    checkField(r, "Editor", edNormal, edMaskEditBtn);
    checkField(r, "GradientDirection", GradientVertical, GradientHorizontal);
    checkField(r, "VAlignment", vtaTop, vtaBottom);
}

void checkGraphic(const TCellRecord& r) {
    checkFields(r, {"CellIndex", "CellAngle", "CellColor", "CellIconColor"}, INT_MIN, INT_MAX);
    // Numbers the paint multiplies or subtracts are held where the result still fits: a turn in
    // tenths of a degree, and the two ends of a range or of an underlined stretch of text.
    if (r.Int("CellType") == ctRotated) checkField(r, "CellAngle", -INT_MAX / 10, INT_MAX / 10);
    checkFields(r, {"CellErrFrom", "CellErrLen"}, INT_MIN / 2, INT_MAX / 2);
    checkField(r, "CellType", ctBitmap, ctExpand);
    checkField(r, "CellVAlign", vaTop, vaFull);
    checkField(r, "CellHAlign", haLeft, haFull);
    checkField(r, "CellCheckBoxState", cbUnchecked, cbGrayed);
}

// One cell of a stream, read whole before the grid changes.
struct TStreamCell {
    TCellRecord Cell;
    std::optional<TCellRecord> Properties;
    std::optional<TCellRecord> Graphic;
    // The decoration's object, made while reading so that a bad picture fails the load early.
    std::unique_ptr<TBitmap> Bitmap;
    std::unique_ptr<TGraphic> Icon;
    std::unique_ptr<TPicture> Picture;
    std::unique_ptr<TFilePicture> FilePicture;
    QStringList Strings;
};

void readObject(TStream& Stream, TStreamCell& Cell, TCellType Type) {
    const TCellRecord r = TCellRecord::Read(Stream);
    const QByteArray png = r.Bytes("Picture");
    switch (Type) {
    case ctBitmap:
    case ctBitButton:
        Cell.Bitmap = std::make_unique<TBitmap>();
        if (!png.isEmpty()) Cell.Bitmap->LoadFromData(png);
        break;
    case ctIcon:
        if (!png.isEmpty()) Cell.Icon = LoadGraphic(png);
        break;
    case ctPicture:
        Cell.Picture = std::make_unique<TPicture>();
        if (!png.isEmpty()) Cell.Picture->LoadFromData(png);
        break;
    case ctFilePicture:
        Cell.FilePicture = std::make_unique<TFilePicture>();
        Cell.FilePicture->SetFilename(r.Text("Filename"));
        break;
    case ctImages:
        Cell.Strings = stringsOf(r);
        // Every item is an image index: one missing or no number fails the load here, before
        // the grid changes.
        try {
            TIntList(0, 0).SetStrValue(Cell.Strings.join(u','));
        } catch (const Exception& e) {
            throw Exception(QStringLiteral("Invalid stream format: image list %1: %2").arg(Cell.Strings.join(u','), e.Message));
        }
        break;
    default: Cell.Strings = stringsOf(r); break;
    }
}

}  // namespace

namespace {

// The header and cells of the rest of a stream. A stream cut short or garbled raises, with its
// position put back.
TCellRecord readCellStream(TStream& Stream, std::vector<TStreamCell>& Cells) {
    const qint64 start = Stream.Position();
    try {
        TCellRecord header = TCellRecord::Read(Stream);
        const qint64 cols = header.Int("ColCount"), rows = header.Int("RowCount");
        CheckImportSize(cols, rows, QStringLiteral("The cell stream"));
        // A whole grid brings a width for each of its columns and a height for each of its rows.
        if (header.Bool("FullGrid") && (header.Text("ColWidths").count(u',') + 1 < cols || header.Text("RowHeights").count(u',') + 1 < rows))
            throw Exception(QStringLiteral("Stream read error"));
        while (Stream.Size() - Stream.Position() >= 2) {
            TStreamCell& cell = Cells.emplace_back();
            cell.Cell = TCellRecord::Read(Stream);
            // Grid indexes: anything else is no stream this grid wrote.
            const qint64 col = cell.Cell.Int("Col"), row = cell.Cell.Int("Row");
            if (col < 0 || row < 0 || col > INT_MAX || row > INT_MAX) throw Exception(QStringLiteral("Invalid stream format"));
            if (!cell.Cell.Bool("HasProp")) continue;
            cell.Properties = TCellRecord::Read(Stream);
            checkProperties(*cell.Properties);
            if (!cell.Properties->Bool("HasGraphic")) continue;
            cell.Graphic = TCellRecord::Read(Stream);
            checkGraphic(*cell.Graphic);
            const auto type = static_cast<TCellType>(cell.Graphic->Int("CellType"));
            if (hasDataRecord(type)) readObject(Stream, cell, type);
        }
        // A stream cut at a record's end still lacks cells the header counts.
        if (static_cast<qint64>(Cells.size()) != cols * rows)
            throw Exception(QStringLiteral("Stream read error"));
        return header;
    } catch (...) {
        Stream.SetPosition(start);
        throw;
    }
}

// A cell as the store keeps it: by its stored column and its shown row.
struct TStoredCell {
    TRealCol Col;
    TShownRow Row;
};

// The rows a block may land on: the floating footer's row holds the footer, none of the data.
int dataRows(const TExStringGrid& Grid) {
    return Grid.RowCount() - (TExStringGridPrivate::of(Grid).footerRowShown() ? 1 : 0);
}

// Where a cell of the stream lands, or none outside the grid's data rows.
std::optional<TStoredCell> landing(const TExStringGrid& Grid, const TStreamCell& Cell, qint64 X, qint64 Y, qint64 OX,
                                   qint64 OY, const std::function<TRealCol(qint64)>& Column) {
    const TRealCol c = Column(Cell.Cell.Int("Col") + X - OX);
    const qint64 r = Cell.Cell.Int("Row") + Y - OY;
    if (c.Value < 0 || r < 0 || c.Value >= Grid.TotalColCount() || r >= dataRows(Grid)) return std::nullopt;
    return TStoredCell{c, TShownRow(static_cast<int>(r))};
}

// A cell with its merge data that landed; Right is the stored column where its range ends,
// counted in the stream's columns.
struct TLandedCell {
    TStoredCell At;
    TRealCol Right;
    const TCellRecord* Properties;
};

// The stored column where the range of a base cell landing at the stream's column Col ends: its
// span counts the stream's columns, so a column hidden inside the landing place joins the range.
// A range reaching past the grid's edge is cut there.
TRealCol landedRight(const TCellRecord& Properties, qint64 Col, TRealCol At, const std::function<TRealCol(qint64)>& Column) {
    const qint64 sx = Properties.Int("CellSpanX", -1);
    if (!Properties.Bool("IsBaseCell", true) || sx <= 0) return At;
    for (qint64 far = Col + sx; far > Col; --far)
        if (const TRealCol c = Column(far); c.Value >= 0) return c;
    return At;
}

// The merge data came with the cells as it was in the source grid: each range whose base cell
// landed is merged again, cut at the grid's edge; cells whose base stayed behind are left single.
// Ranges are kept by stored columns.
void mergeLanded(TExStringGrid& Grid, const std::vector<TLandedCell>& Landed) {
    std::vector<TRect> ranges;
    for (const auto& [at, right, props] : Landed) {
        const int col = at.Col.Value, row = at.Row.Value;
        ClearMergeData(Grid, TRect{col, row, col, row});
        const qint64 sy = props->Int("CellSpanY", -1);
        if (!props->Bool("IsBaseCell", true) || (right == at.Col && sy <= 0)) continue;
        ranges.push_back(TRect{col, row, right.Value, static_cast<int>(std::min<qint64>(row + std::max<qint64>(sy, 0), dataRows(Grid) - 1))});
    }
    for (const TRect& range : ranges) MergeIfFree(Grid, range);
}

// The merged ranges meeting the display rows Rows, each once.
std::vector<TRect> rangesOnRows(const TExStringGrid& Grid, const std::vector<int>& Rows) {
    std::vector<TRect> ranges;
    for (int r : Rows)
        for (int c = 0; c < Grid.TotalColCount() && r < Grid.RowCount(); ++c)
            if (Grid.IsMergedCell(c, r))
                if (const TRect range = Grid.FullCell(c, r); std::find(ranges.begin(), ranges.end(), range) == ranges.end())
                    ranges.push_back(range);
    return ranges;
}

}  // namespace

qint64 TExStringGridPrivate::cellStreamID() const { return static_cast<qint64>(reinterpret_cast<uintptr_t>(&q) & 0x7FFFFFFF); }

TCellRecord TExStringGridPrivate::checkedCellStream(TStream& Stream) {
    std::vector<TStreamCell> cells;
    const qint64 start = Stream.Position();
    TCellRecord header = readCellStream(Stream, cells);
    Stream.SetPosition(start);
    return header;
}

void TExStringGrid::SaveToBinFile(const QString& FileName) {
    TMemoryStream stream;
    SaveToBinStream(stream);
    WriteExchangeFile(FileName, stream.Memory());
}

// The save range is the shown one: a column hidden inside it neither travels nor takes the place
// of the last shown column; LoadFromBinStream puts the cells back by shown columns.
void TExStringGrid::SaveToBinStream(TStream& Stream) {
    p->saveCellBlock(TShownCol(SaveStartCol()), TShownCol(SaveEndCol()), TShownRow(SaveStartRow()), TShownRow(SaveEndRow()),
                     Stream);
}

// The rectangle's columns are stored ones.
void TExStringGrid::SaveRectToBinStream(TRect Rect, TStream& Stream) {
    std::vector<TRealCol> cols;
    for (int c = Rect.Left; c <= Rect.Right; ++c) cols.emplace_back(c);
    p->writeCellBlock(cols, TShownRow(Rect.Top), TShownRow(Rect.Bottom), Stream);
}

namespace {

// A block of shown columns counts a merged range's columns as shown ones, as it counts its own:
// a column hidden inside the range is left out of it as it is left out of the block.
int shownSpanX(const TExStringGridPrivate& d, TRealCol Col, const TCellProperties& P) {
    const int sx = P.CellSpanX();
    if (sx <= 0) return sx;
    const TShownCol shown = d.shown(Col);
    if (P.IsBaseCell()) return d.lastShownUpTo(Col + sx) - shown;
    return shown - d.shown(Col - sx);
}

// The cell that stands for a range whose base column is hidden: the block carries it as the
// range's base, with the base's text, over the shown columns the range covers.
bool standsForHiddenBase(const TExStringGridPrivate& d, TRealCol Col, TShownRow Row, TStreamSpan& Span) {
    if (!d.isMergedNonBaseCell(Col, Row)) return false;
    const TExStringGridPrivate::TShownRange range = d.shownRange(d.shown(Col), Row);
    if (!range.startsAt(d.shown(Col), Row) || !d.q.IsHiddenColumn(range.BaseCol.Value)) return false;
    Span = {true, range.Right - range.Left, range.Bottom - range.Top};
    return true;
}

// The cells of the stored columns Cols, rows Top..Bottom, written as consecutive columns from
// First; with Shown, First and the merged ranges count shown columns, else stored ones.
void writeBlock(TExStringGridPrivate& d, const std::vector<TRealCol>& Cols, int First, TShownRow Top, TShownRow Bottom,
                TStream& Stream, bool Shown) {
    const int rows = Bottom - Top + 1, cols = int(Cols.size());
    TCellRecord header(GridPropIO);
    header.Set("ColCount", cols);
    header.Set("RowCount", rows);
    std::vector<int> widths, heights;
    // A hidden column keeps the width it had when shown.
    for (const TRealCol c : Cols) widths.push_back(d.allColWidth(c));
    for (TShownRow r = Top; r <= Bottom; ++r) heights.push_back(d.q.RowHeights(r.Value));
    header.SetText("ColWidths", joinNumbers(widths));
    header.SetText("RowHeights", joinNumbers(heights));
    // Stored columns make the whole grid only where none is hidden: the load clears the grid and
    // sets its shown columns to the block's.
    const int gridCols = Shown || d.q.NumHiddenColumns() == 0 ? d.q.ColCount() : -1;
    // Without the fixed cells the whole grid's rows stop above the floating footer's, as the save
    // range does.
    header.Set("FullGrid", d.q.SaveFixedCells ? rows == d.q.RowCount() && cols == gridCols
                                            : rows == dataRows(d.q) - d.q.FixedRows() && cols == gridCols - d.q.FixedCols());
    header.Set("ID", d.cellStreamID());
    header.Write(Stream);
    TExchangeProgress progress(d.q);
    d.q.ExportNotification(esExportStart, Top.Value);
    for (TShownRow r = Top; r <= Bottom; ++r) {
        d.q.ExportNotification(esExportNextRow, r.Value);
        for (int i = 0; i < cols; ++i) {
            const TRealCol c = Cols[size_t(i)];
            TCellRecord cell(GridCellIO);
            const bool hasProp = d.hasCellProperties(c, r);
            // Indexes are stored in full: a grid may have more than 65535 rows.
            cell.Set("Col", First + i);
            cell.Set("Row", r.Value);
            TStreamSpan span{false, 0, 0};
            const bool standIn = Shown && standsForHiddenBase(d, c, r, span);
            // A cell covered by a merged range carries no copy of the range's text.
            cell.SetText("Cell", d.isMergedNonBaseCell(c, r) && !standIn ? QString() : d.cellEx(c, r));
            cell.Set("HasProp", hasProp);
            cell.Write(Stream);
            if (!hasProp) continue;
            TCellGraphic* g = d.cellGraphic(c, r);
            bool hasGraphic = g && g->CellType != ctEmpty;
            // An interfaced object is the program's own and cannot travel.
            if (hasGraphic && (hasDataRecord(g->CellType))) hasGraphic = g->CellCreated || g->CellType == ctImages;
            if (hasGraphic && g->CellType == ctInterface) hasGraphic = false;
            const TCellProperties& props = *d.cellProperties(c, r);
            if (!standIn) span = {props.IsBaseCell(), Shown ? shownSpanX(d, c, props) : props.CellSpanX(), props.CellSpanY()};
            propertiesRecord(props, hasGraphic, span).Write(Stream);
            if (!hasGraphic) continue;
            graphicRecord(*g).Write(Stream);
            if (auto data = dataRecord(*g)) data->Write(Stream);
        }
        progress.Report(r.Value, std::max(1, Bottom - Top));
    }
    d.q.ExportNotification(esExportDone, -1);
}


}  // namespace

void TExStringGridPrivate::saveCellBlock(TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom, TStream& Stream) {
    writeBlock(*this, realCols(From, To), From.Value, Top, Bottom, Stream, true);
}

void TExStringGridPrivate::writeCellBlock(const std::vector<TRealCol>& Cols, TShownRow Top, TShownRow Bottom, TStream& Stream) {
    writeBlock(*this, Cols, Cols.empty() ? 0 : Cols.front().Value, Top, Bottom, Stream, false);
}

void TExStringGrid::LoadFromBinFile(const QString& FileName) {
    TMemoryStream stream(ReadExchangeBytes(FileName));
    LoadFromBinStream(stream);
}

void TExStringGrid::LoadFromBinStream(TStream& Stream) {
    p->loadCellBlock(TShownCol(0), TShownRow(0), Stream, true);
    int nodes = 0;
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (GetCellType(0, r) == ctNode) ++nodes;
    p->FNumNodes = nodes;
    if (nodes > 0) Invalidate();
}

// The point names a stored column.
void TExStringGrid::LoadAtPointFromBinStream(TPoint Point, TStream& Stream) {
    p->readCellBlock(Stream, TShownRow(Point.Y), Point.X,
                     [&](qint64 Col) { return Col >= 0 && Col < TotalColCount() ? TRealCol(int(Col)) : TRealCol(); }, true);
}

void TExStringGridPrivate::loadCellBlock(TShownCol At, TShownRow ARow, TStream& Stream, bool Whole) {
    readCellBlock(Stream, ARow, At.Value,
                  [&](qint64 Col) { return Col >= 0 && Col < q.ColCount() ? real(TShownCol(int(Col))) : TRealCol(); }, Whole);
}

// The cells of a stream placed from (X, Y), X counted as Column counts, which names the stored
// column of each (-1: none).
void TExStringGridPrivate::readCellBlock(TStream& Stream, TShownRow At, qint64 X, const std::function<TRealCol(qint64)>& Column,
                                         bool Whole) {
    const int Y = At.Value;
    // The whole stream is read first: one that is cut short or garbled leaves the grid as it was.
    std::vector<TStreamCell> cells;
    const TCellRecord header = readCellStream(Stream, cells);
    // Pasted or dropped, a whole grid's block is a rectangle like any other: its first cell goes
    // where the user puts it, and the grid around it stays.
    const bool full = Whole && header.Bool("FullGrid");
    // A whole grid saved without its fixed cells fills the grid from past them and leaves them be.
    const int fc = full && !q.SaveFixedCells ? q.FixedCols() : 0, fr = full && !q.SaveFixedCells ? q.FixedRows() : 0;
    const qint64 ox = cells.empty() ? 0 : full ? cells.front().Cell.Int("Col") - fc : cells.front().Cell.Int("Col");
    const qint64 oy = cells.empty() ? 0 : full ? cells.front().Cell.Int("Row") - fr : cells.front().Cell.Int("Row");
    if (full) {
        // The stream holds the shown columns only: a hidden column keeps its cells. It fills the
        // save range: with the fixed cells every row, the floating footer's among them, which keeps
        // its own cells; without them the rows above the footer's, which stays below them.
        const int footer = q.RowCount() - dataRows(q), below = q.SaveFixedCells ? 0 : footer;
        if (q.NumHiddenColumns() == 0 && fc == 0 && fr == 0 && footer == 0) {
            q.Clear();
        } else {
            if (q.HasNodes()) q.RemoveAllNodes();
            clearShownRect(TShownCol(fc), TShownCol(q.ColCount() - 1), TShownRow(fr), TShownRow(dataRows(q) - 1));
        }
        q.SetRowCount(static_cast<int>(fr + header.Int("RowCount", q.RowCount() - below - fr) + below));
        q.SetColCount(static_cast<int>(fc + header.Int("ColCount", q.ColCount() - fc)));
        const QStringList widths = header.Text("ColWidths").split(u',', Qt::SkipEmptyParts);
        const QStringList heights = header.Text("RowHeights").split(u',', Qt::SkipEmptyParts);
        for (int c = fc; c < q.ColCount() && c - fc < widths.size(); ++c) q.SetColWidths(c, ImportedPixels(widths[c - fc].toInt()));
        for (int r = fr; r < dataRows(q) && r - fr < heights.size(); ++r)
            q.SetRowHeights(r, ImportedPixels(heights[r - fr].toInt()));
    }
    // Ranges the block lands on are split first and merged again where the block left them free.
    std::vector<int> rows;
    for (const TStreamCell& cell : cells)
        if (const auto at = landing(q, cell, X, Y, ox, oy, Column); at && (rows.empty() || rows.back() != at->Row.Value))
            rows.push_back(at->Row.Value);
    const std::vector<TRect> met = rangesOnRows(q, rows);
    TMergedRangeKeeper merges(q, false, rows);
    std::vector<TLandedCell> landed;
    TExchangeProgress progress(q);
    qint64 lastRow = -1;
    for (TStreamCell& cell : cells) {
        // Cells that would land outside the grid are left out.
        const auto at = landing(q, cell, X, Y, ox, oy, Column);
        if (!at) continue;
        const auto [c, r] = *at;
        if (cell.Properties && !cell.Properties->Bool("IsBaseCell", true)) setGridCell(c, r, QString());
        else setCellEx(c, r, cell.Cell.Text("Cell"));
        if (r.Value != lastRow) progress.Report(r.Value, std::max(1, q.RowCount()));
        lastRow = r.Value;
        if (!cell.Properties) continue;
        TCellProperties* props = cellProperties(c, r);
        applyProperties(*cell.Properties, *props, &q);
        // The cell stands alone until its range is merged again once all cells landed: a covered
        // cell's way to a base that stayed behind leads nowhere, and its picture is written
        // through it.
        ClearMergeData(q, TRect{c.Value, r.Value, c.Value, r.Value});
        landed.push_back({*at, landedRight(*cell.Properties, cell.Cell.Int("Col") + X - ox, c, Column), &*cell.Properties});
        props->SetOwnerCol(c.Value);
        props->SetOwnerRow(r.Value);
        if (!cell.Graphic) continue;
        TCellGraphic* g = createCellGraphic(c, r);
        if (!g) continue;
        applyGraphic(*cell.Graphic, *g);
        // The cell owns what was made for it.
        switch (g->CellType) {
        case ctBitmap:
        case ctBitButton: g->CellBitmap = cell.Bitmap.release(); g->CellCreated = true; break;
        case ctIcon: g->CellIcon = cell.Icon.release(); g->CellCreated = true; break;
        case ctPicture: g->CellBitmap = cell.Picture.release(); g->CellCreated = true; break;
        case ctFilePicture: g->CellBitmap = cell.FilePicture.release(); g->CellCreated = true; break;
        case ctRadio: {
            auto* list = new TStringList;
            list->Assign(cell.Strings);
            g->CellBitmap = list;
            g->CellCreated = true;
            break;
        }
        case ctImages: {
            auto list = std::make_unique<TIntList>(c.Value, r.Value);
            list->SetStrValue(cell.Strings.join(u','));
            g->CellBitmap = list.release();
            break;
        }
        default: break;
        }
    }
    mergeLanded(q, landed);
    merges.Restore([](int r) { return r; });
    // A range the block left split is gone from the rows out of view too: they would merge it
    // again when they show, over the cells the block wrote.
    for (const TRect& range : met)
        if (!q.IsMergedCell(range.Left, range.Top) || q.FullCell(range.Left, range.Top) != range) HeldMergesOfRangeGone(q, range);
    wholeGridChanged();
}
