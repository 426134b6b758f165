// The grid's cells as an HTML table: one CSS class per distinct cell look, merged cells as
// spans, decorations as JPEG files beside the page.
#include "grid/foundation/codings.h"
#include "grid/foundation/file_picture.h"
#include "grid/foundation/grid_lists.h"
#include "grid/foundation/html_entities.h"
#include "grid/foundation/html_export.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/shell_execute.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/image_encoder.h"
#include "platform/system/files.h"

#include <map>

namespace {

// Marks a colour that GetVisualProperties left unset. styleOf starts the brush and font with it,
// so a colour still equal to it writes no CSS part; clNone is skipped the same way.
constexpr TColor NoColor = 0x7FFFFFFF;

// The links of a cell text: the first "://" address, then a "mailto:" one.
QString linked(const QString& Text, bool Full) {
    // Text that already holds a closing tag is returned unchanged, so no links are added to it.
    if (Text.contains(QLatin1String("</"))) return Text;
    QString text = Text;
    for (const QString& marker : {QStringLiteral("://"), QStringLiteral("mailto:")}) {
        const qsizetype at = text.indexOf(marker);
        if (at < 0) continue;
        const QString caption = (Full && marker == QLatin1String("://")) ? text : text.mid(at + marker.size()).left(255);
        // Each marker found wraps the text built so far, so a text with both markers is wrapped
        // twice.
        text = QStringLiteral("<a href=") + text + u'>' + caption + QStringLiteral("</a>");
    }
    return text;
}

}  // namespace

// Writes the pictures of one export and names them.
class THTMLImageWriter {
public:
    // Dir is joined to "images" with no separator added, so it has to end in one. An empty Dir
    // gives a relative "images" folder.
    THTMLImageWriter(const QString& Dir) : dir_(Dir) {}
    // The number of the next picture file. SaveToHTMLString raises it to at least 1 after the
    // header row, so pictures in data rows start at img1.
    int Number = 0;
    QString Write(const TGraphic& Graphic) {
        // The images folder is checked or made only once per writer, at the first picture. A
        // failure throws with the reason ForceDirectories gave.
        if (!made_) {
            QString reason;
            if (!DirectoryExists(dir_ + QStringLiteral("images")) && !ForceDirectories(dir_ + QStringLiteral("images"), &reason))
                throw Exception(QStringLiteral("Cannot create ") + dir_ + QStringLiteral("images: ") + reason);
            made_ = true;
        }
        // Each picture takes the current number and then moves it on, so no two files of one
        // export share a name.
        const QString name = dir_ + QStringLiteral("images/img%1.jpg").arg(Number++);
        WriteExchangeFile(name, EncodeJpeg(Graphic));
        return QStringLiteral("<img src= \"file://%1\">").arg(name);
    }
    // Draws item Index of the list onto a bitmap of the list's item size, then writes that bitmap
    // as a JPEG like any other picture.
    QString WriteListImage(TImageList& Images, int Index) {
        TBitmap bitmap(Images.Width, Images.Height);
        Images.Draw(bitmap.Canvas(), 0, 0, Index);
        return Write(bitmap);
    }

private:
    QString dir_;
    bool made_ = false;
};

// Adds a cell's pictures to its already-prepared HTML text, and only when ExportImages is set and
// the cell has a graphic. Bitmaps and pictures go after the text, while image-list items go before
// it. A data-image cell replaces its text with the picture, and a node gets a leading '+'. Any
// other kind, or a graphic with nothing to draw, returns Text unchanged.
QString TExStringGridPrivate::htmlCellContent(TRealCol ACol, TShownRow ARow, const QString& Text, THTMLImageWriter& Images) {
    TCellGraphic* g = q.HTMLSettings().ExportImages ? cellGraphic(ACol, ARow) : nullptr;
    if (!g) return Text;
    TImageList* list = q.GetGridImages();
    // A missing image list or an index outside it writes nothing, rather than failing.
    auto validIndex = [&](int i) { return list && i >= 0 && i < list->Count(); };
    switch (g->CellType) {
    case ctBitmap:
        if (TBitmap* bmp = g->Held<TBitmap>(); bmp && !bmp->Empty()) return Text + Images.Write(*bmp);
        break;
    case ctImageList:
        if (validIndex(g->CellIndex)) return Images.WriteListImage(*list, g->CellIndex) + Text;
        break;
    case ctDataImage: {
        bool ok = false;
        // The cell text itself is the list index: "2" with a three-item list gives item 2 alone.
        // Text that is not a number, such as "&nbsp;", gives an empty cell.
        const int index = Text.toInt(&ok);
        return ok && validIndex(index) ? Images.WriteListImage(*list, index) : QString();
    }
    case ctNode:
        return u'+' + Text;
    case ctImages:
        if (TIntList* indexes = g->Held<TIntList>(); indexes && list) {
            QString images;
            // Indexes outside the list are skipped one by one, and the valid ones are still
            // written in order.
            for (int i = 0; i < indexes->Count(); ++i)
                if (validIndex(indexes->GetInteger(i))) images += Images.WriteListImage(*list, indexes->GetInteger(i));
            return images + Text;
        }
        break;
    case ctPicture:
        if (TPicture* picture = g->Held<TPicture>(); picture && picture->Graphic() && !picture->Graphic()->Empty())
            return Text + Images.Write(*picture->Graphic());
        break;
    default: break;
    }
    return Text;
}

QString TExStringGrid::SaveToHTMLString(const QString& Dir) {
    const THTMLSettings& hs = HTMLSettings();
    // fc and fr are the first column and row written. Fixed columns or rows are left out unless
    // they are asked for.
    const int fc = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
    const int fr = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
    // With fixed rows saved, row 0 is written first as a header row. The data loop then starts at
    // row 1.
    const bool headerRow = FixedRows() > 0 && (SaveFixedCells || SaveFixedRows);
    std::map<QString, int> styles;
    QStringList styleLines;
    // Builds the CSS text of one cell's look and returns its class number and whether it wraps.
    // Equal CSS texts share one class, numbered in order of first use, so a grid of plain cells
    // gives only c0 and c1.
    auto styleOf = [&](int c, int r, bool Fixed) {
        TBrush brush;
        brush.Color = NoColor;
        TFont font;
        font.SetColor(NoColor);
        font.SetStyle(0);
        TColor colorTo = clNone, mirror = clNone, mirrorTo = clNone;
        TAlignment ha = taLeftJustify;
        TVAlignment va = vtaTop;
        bool ww = false;
        TCellGradientDirection gd = GradientVertical;
        TGridDrawState state = Fixed ? TGridDrawState(gdFixed) : TGridDrawState(0);
        GetVisualProperties(c, r, state, false, false, true, brush, colorTo, mirror, mirrorTo, font, ha, va, ww, gd);
        QStringList parts;
        // Fixed cells always take the grid's FixedColor, whatever brush the visual properties
        // gave.
        const TColor background = Fixed ? FixedColor() : brush.Color;
        // System colours are written as the colours they stand for.
        if (background != NoColor && background != clNone && hs.SaveColor)
            parts << QStringLiteral("background-color: #") + ColorToHexRGB(ColorToRGB(background));
        if (font.Color() != NoColor && font.Color() != clNone && hs.SaveColor)
            parts << QStringLiteral("color: #") + ColorToHexRGB(ColorToRGB(font.Color()));
        parts << QStringLiteral("font-size:%1pt").arg(font.Size());
        if (font.Style() & fsItalic) parts << QStringLiteral("font-style: italic");
        if (font.Style() & fsBold) parts << QStringLiteral("font-weight: bold");
        parts << QStringLiteral("font-family: ") + font.Name();
        if (ha == taRightJustify) parts << QStringLiteral("text-align: right");
        else if (ha == taCenter) parts << QStringLiteral("text-align: center");
        parts << (va == vtaTop ? QStringLiteral("vertical-align: top")
                  : va == vtaCenter ? QStringLiteral("vertical-align: middle")
                                    : QStringLiteral("vertical-align: bottom"));
        const QString text = parts.join(u';');
        // The new index is taken before the insert, so it equals the number of classes already
        // made. Only a newly added class writes a style line.
        auto [it, added] = styles.emplace(text, static_cast<int>(styles.size()));
        if (added) styleLines << QStringLiteral(".c%1 {%2}").arg(it->second).arg(text);
        return std::pair{it->second, ww};
    };
    // A merged range is written once, by its first shown column, over the shown columns it covers.
    using TShownRange = TExStringGridPrivate::TShownRange;
    auto cellElement = [&](TShownCol c, TShownRow r, const TShownRange& Range, bool Fixed, const QString& Width,
                           const QString& Content) {
        const auto [style, wrap] = styleOf(c.Value, r.Value, Fixed);
        QString td = QStringLiteral("<TD class=\"c%1\"").arg(style);
        // A range of columns 1..3 in one row gives spanX 2 and spanY 0, which writes COLSPAN="3"
        // ROWSPAN="1".
        const int spanX = Range.Right - Range.Left, spanY = Range.Bottom - Range.Top;
        if (spanX > 0 || spanY > 0)
            td += QStringLiteral(" COLSPAN=\"%1\" ROWSPAN=\"%2\"").arg(spanX + 1).arg(spanY + 1);
        // Width arrives with its own leading space, or empty.
        if (!wrap) td += QStringLiteral(" nowrap");
        return td + Width + u'>' + Content + QStringLiteral("</td>");
    };
    auto links = [&](const QString& Text) { return URLShow() ? linked(Text, URLFull()) : Text; };

    THTMLImageWriter images(Dir);
    QStringList table;
    // When Summary and TableStyle are empty this leaves two spaces before WIDTH.
    QString start = QStringLiteral("<TABLE BORDER=\"%1\" CELLSPACING=\"%2\" CELLPADDING=\"%3\" ")
                        .arg(hs.BorderSize).arg(hs.CellSpacing).arg(hs.CellPadding);
    if (!hs.Summary.isEmpty()) start += QStringLiteral("SUMMARY=\"%1\" ").arg(hs.Summary);
    if (!hs.TableStyle.isEmpty()) start += u' ' + hs.TableStyle + u' ';
    table << start + QStringLiteral(" WIDTH=\"%1%\">").arg(hs.Width);
    int firstRow = fr;
    if (headerRow) {
        QString row = QStringLiteral("<TR>");
        for (TShownCol c(fc); c.Value < ColCount(); ++c) {
            const TShownRange range = p->shownRange(c, TShownRow(0));
            // Columns covered by a range that started further left write no cell, so each range
            // gets one TD.
            if (!range.startsAt(c, TShownRow(0))) continue;
            // Header text gets line breaks and links, but not the entity or non-breaking-space
            // conversions that data rows get.
            QString text = links(CRToBR(p->saveCell(range.BaseCol, TShownRow(0))));
            if (text.isEmpty()) text = QStringLiteral("&nbsp;");
            // Header widths are looked up by absolute column number. Data rows use c - fc, and
            // only when there is no header row.
            const QString width =
                c.Value < hs.ColWidths.Count() ? QStringLiteral(" WIDTH=%1").arg(hs.ColWidths.GetInteger(c.Value)) : QString();
            row += cellElement(c, TShownRow(0), range, true, width,
                               p->htmlCellContent(range.BaseCol, TShownRow(0), text, images));
        }
        table << row + QStringLiteral("</TR>");
        firstRow = 1;
    }
    // Header pictures start at img0. Data pictures then start at img1, or just after the header
    // ones.
    images.Number = std::max(images.Number, 1);
    ExportNotification(esExportStart, firstRow);
    for (int r = firstRow; r < RowCount(); ++r) {
        ExportNotification(esExportNextRow, r);
        QString row = QStringLiteral("<TR>");
        for (TShownCol c(fc); c.Value < ColCount(); ++c) {
            const TShownRange range = p->shownRange(c, TShownRow(r));
            if (!range.startsAt(c, TShownRow(r))) continue;
            QString text = p->saveCell(range.BaseCol, TShownRow(r));
            if (hs.ConvertSpecialChars) text = EncodeHTMLEntities(text, true);
            if (hs.NonBreakingText) text = SpacesToNbsp(text);
            text = links(CRToBR(text));
            // Text made only of blanks, and empty text, is written as a non-breaking space.
            if (text.trimmed().isEmpty()) text = QStringLiteral("&nbsp;");
            const bool fixed = IsFixed(c.Value, r);
            // With fc 1, column 1 takes ColWidths[0].
            const QString width = !headerRow && c.Value - fc < hs.ColWidths.Count()
                                      ? QStringLiteral(" width=%1").arg(hs.ColWidths.GetInteger(c.Value - fc))
                                      : QString();
            row += cellElement(c, TShownRow(r), range, fixed, width,
                               p->htmlCellContent(range.BaseCol, TShownRow(r), text, images));
        }
        table << row + QStringLiteral("</TR>");
    }
    ExportNotification(esExportDone, -1);
    table << QStringLiteral("</TABLE>");
    if (!hs.SuffixTag.isEmpty()) table << hs.SuffixTag;
    if (hs.XHTML) table << QStringLiteral("</html>");

    // The style block comes before the table in the page but is only complete once every cell has
    // been styled. The page is therefore put together here, after the table.
    QString head;
    if (hs.XHTML)
        head = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\r\n"
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\r\n");
    // PrefixTag follows the XHTML declaration but comes before the style block.
    head += hs.PrefixTag;
    QString out = head + QStringLiteral("<style>\r\n");
    for (const QString& line : styleLines) out += line + QLatin1String("\r\n");
    out += QStringLiteral("</style>\r\n");
    // Each table row is one line ending in CRLF.
    for (const QString& line : table) out += line + QLatin1String("\r\n");
    return out;
}

void TExStringGridPrivate::writeHTML(const QString& FileName, bool Show, bool Unicode, bool Append) {
    const THTMLSettings& hs = q.HTMLSettings();
    // An append keeps the old file's bytes and writes the page after them in the file's own
    // encoding; an old file that cannot be read right, or a character its encoding has none
    // for, refuses the append and leaves the file as it was.
    TExchangeFileWriter out(FileName, ReadForAppend(Append ? FileName : QString(), Unicode, TTextEncoding::Latin1), Unicode);
    QString text;
    auto addFile = [&](const QString& Name) {
        // An empty name adds nothing. A file's text that doesn't end in a newline gets CRLF, so
        // the table starts on its own line.
        if (Name.isEmpty()) return;
        const QString part = ReadExchangeText(Name);
        text += part;
        if (!part.isEmpty() && !part.endsWith(u'\n')) text += QLatin1String("\r\n");
    };
    addFile(hs.HeaderFile);
    // Pictures go in an images folder beside the page, with its path written using forward
    // slashes.
    text += q.SaveToHTMLString(ExtractFilePath(FileName).replace(u'\\', u'/'));
    addFile(hs.FooterFile);
    // Without Unicode, every character above 0x7F, including those from the header and footer
    // files, becomes '?'. For example, "5 €" is written as "5 ?".
    if (!Unicode)
        for (QChar& c : text)
            if (c.unicode() > 0x7F) c = u'?';
    out.Text() += text;
    out.Commit();
    if (Show || hs.AutoPreview) ShellOpenUrl(QStringLiteral("file://") + FileName);
}

void TExStringGrid::SaveToHTML(const QString& FileName, bool Show, bool Unicode) { p->writeHTML(FileName, Show, Unicode, false); }

// Keeps the existing file's content and writes the new page after it.
void TExStringGrid::AppendToHTML(const QString& FileName, bool Show, bool Unicode) { p->writeHTML(FileName, Show, Unicode, true); }
