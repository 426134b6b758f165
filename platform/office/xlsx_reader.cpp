// Workbooks in the Office Open XML form: the zip package's workbook, relationships, shared
// strings and sheet parts, read through pugixml.
#include "platform/office/ooxml_nodes.h"
#include "platform/office/workbook_data.h"
#include "platform/office/xlsx_styles.h"
#include "platform/office/zip_package.h"
#include "platform/xml/xml_encoding.h"
#include "platform/core/sentence.h"

#include <pugixml.hpp>


namespace {

bool named(const pugi::xml_node& n, const char* local) { return IsNamed(n, local); }
pugi::xml_node child(const pugi::xml_node& n, const char* local) { return ChildNamed(n, local); }
pugi::xml_attribute attribute(const pugi::xml_node& n, const char* local) { return AttributeNamed(n, local); }

// pugixml's child_value gives an empty string for a null node, so a missing element reads as "".
QString text(const pugi::xml_node& n) { return QString::fromUtf8(n.child_value()); }

// A rich or plain string item: its "t" text, or the texts of its runs.
QString stringItem(const pugi::xml_node& si) {
    // Only a direct "t" child counts as plain text; an item with neither a "t" nor runs reads as
    // empty.
    if (pugi::xml_node t = child(si, "t")) return text(t);
    QString out;
    for (pugi::xml_node r : si.children())
        if (named(r, "r")) out += text(child(r, "t"));
    return out;
}

EOleError notWorkbook(const QString& FileName) { return EOleError(QStringLiteral("'%1' is not a workbook.").arg(FileName)); }
EOleError notWorkbook(const QString& FileName, const QString& Reason) {
    return EOleError(QStringLiteral("'%1' is not a workbook: %2").arg(FileName, EndSentence(Reason)));
}

// A part whose bytes are no text of its encoding (a stray byte in UTF-8) is refused, with the
// place, as the configuration's XML files are, rather than read with replacement characters.
void parse(pugi::xml_document& Doc, QByteArray Bytes, const QString& FileName) {
    QString reason;
    // Bytes is taken by value, so converting it to UTF-8 in place leaves the caller's copy
    // unchanged.
    if (!XmlTextToUtf8(Bytes, reason)) throw notWorkbook(FileName, reason);
    if (!Doc.load_buffer(Bytes.constData(), size_t(Bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        throw notWorkbook(FileName);
}

// How the workbook shows numbers: the date kind of each cell style and the date system.
struct TNumberStyles {
    std::vector<TDateKind> Kinds;
    bool Date1904 = false;
};

OleVariant cellValue(const pugi::xml_node& c, const std::vector<QString>& Shared, const TNumberStyles& Styles,
                     const QString& FileName) {
    const QString type = QString::fromUtf8(attribute(c, "t").value());
    // Inline strings are returned before the formula and "v" checks.
    if (type == QLatin1String("inlineStr")) return stringItem(child(c, "is"));
    // A formula that is an error constant ("=#DIV/0!") holds that error, whatever value was cached.
    if (const pugi::xml_node f = child(c, "f")) {
        // Only a formula whose whole trimmed text is an error, such as "#DIV/0!" giving 2007, is
        // decided here; every other formula falls through to its cached "v".
        const int code = SheetErrorCode(text(f).trimmed());
        if (code != 0) return TOleErrorValue{code};
    }
    const pugi::xml_node v = child(c, "v");
    // A cell with neither an inline string nor a "v" is empty, and SetValue then stores nothing
    // for it.
    if (!v) return {};
    const QString value = text(v);
    if (type == QLatin1String("s")) {
        // An index that is no whole number within the table would read as another string.
        bool ok = false;
        // "3" against three shared strings fails because 3 ≥ 3; "-1" and "x" fail to parse.
        const qulonglong i = value.trimmed().toULongLong(&ok);
        if (!ok || i >= Shared.size())
            throw notWorkbook(FileName, QStringLiteral("the shared string index \"%1\" is not in its table").arg(value));
        return Shared[size_t(i)];
    }
    // Formula text results ("str") and ISO dates ("d") are kept as text.
    if (type == QLatin1String("str") || type == QLatin1String("d")) return value;
    // Only "1" is true; "0" and anything else read as false.
    if (type == QLatin1String("b")) return value.trimmed() == QLatin1String("1");
    // An error text missing from the table gives code 0.
    if (type == QLatin1String("e")) return TOleErrorValue{SheetErrorCode(value.trimmed())};
    bool ok = false;
    const double d = value.toDouble(&ok);
    // A value of no type that is not a number is kept as text.
    if (!ok) return value;
    // Dates and times come as text, as the legacy reader gives them.
    const size_t style = attribute(c, "s").as_uint();
    if (style < Styles.Kinds.size() && Styles.Kinds[style] != TDateKind::None) return SerialDateText(d, Styles.Kinds[style], Styles.Date1904);
    return d;
}

void readSheet(TSheetData& Sheet, const QByteArray& Bytes, const std::vector<QString>& Shared, const TNumberStyles& Styles,
               const QString& FileName) {
    pugi::xml_document doc;
    parse(doc, Bytes, FileName);
    const pugi::xml_node root = doc.document_element();
    // child on a null node gives a null node, so a sheet without sheetViews keeps its active cell
    // at 1,1.
    if (pugi::xml_node selection = child(child(child(root, "sheetViews"), "sheetView"), "selection")) {
        TCellBlock at;
        if (ParseCellBlock(QString::fromUtf8(attribute(selection, "activeCell").value()), at)) {
            Sheet.ActiveRow = at.Row1;
            Sheet.ActiveCol = at.Col1;
        }
    }
    int row = 0;
    for (pugi::xml_node r : child(root, "sheetData").children()) {
        if (!named(r, "row")) continue;
        // A row without "r" follows the one before it; the first such row is 1.
        row = attribute(r, "r") ? attribute(r, "r").as_int() : row + 1;
        if (row < 1 || row > MaxSheetRows) throw notWorkbook(FileName, QStringLiteral("a row lies outside the sheet"));
        int col = 0;
        for (pugi::xml_node c : r.children()) {
            if (!named(c, "c")) continue;
            TCellBlock at;
            // A cell without "r" takes the next column. A reference that is not a single cell, or
            // does not parse, sets column 0, which the next check refuses.
            if (!attribute(c, "r")) ++col;
            else if (ParseCellBlock(QString::fromUtf8(attribute(c, "r").value()), at) && at.Rows() == 1 && at.Cols() == 1) col = at.Col1;
            else col = 0;
            if (col < 1 || col > MaxSheetCols) throw notWorkbook(FileName, QStringLiteral("a cell lies outside the sheet"));
            Sheet.SetValue(row, col, cellValue(c, Shared, Styles, FileName));
        }
    }
}

}  // namespace

TWorkbookData ReadXlsxWorkbook(const QString& FileName) {
    // Shared so that the loaded package outlives this call. It is stored in the book only after
    // every check has passed.
    auto kept = std::make_shared<TZipPackage>();
    TZipPackage& package = *kept;
    QString why;
    if (!package.Load(FileName, &why)) throw notWorkbook(FileName, why);
    if (!package.Has(QStringLiteral("xl/workbook.xml"))) throw notWorkbook(FileName);

    std::vector<QString> shared;
    // One document is reused for each part; every load replaces what the last one held.
    pugi::xml_document doc;
    if (package.Has(QStringLiteral("xl/sharedStrings.xml"))) {
        parse(doc, package.Part(QStringLiteral("xl/sharedStrings.xml")), FileName);
        for (pugi::xml_node si : doc.document_element().children())
            if (named(si, "si")) shared.push_back(stringItem(si));
    }

    std::map<QString, QString> targets;
    parse(doc, package.Part(QStringLiteral("xl/_rels/workbook.xml.rels")), FileName);
    for (pugi::xml_node rel : doc.document_element().children())
        targets[QString::fromUtf8(attribute(rel, "Id").value())] = WorkbookPartName(QString::fromUtf8(attribute(rel, "Target").value()));

    TWorkbookData book;
    parse(doc, package.Part(QStringLiteral("xl/workbook.xml")), FileName);
    const pugi::xml_node workbook = doc.document_element();
    TNumberStyles styles;
    styles.Date1904 = attribute(child(workbook, "workbookPr"), "date1904").as_bool();
    // If more than one relationship points at a "/styles.xml" part, the last one in the map's Id
    // order wins.
    for (const auto& [id, part] : targets)
        if (part.endsWith(QLatin1String("/styles.xml")) && package.Has(part)) styles.Kinds = XlsxStyleDateKinds(package.Part(part));
    // as_int gives 0 when there is no activeTab; a tab out of range is reset below.
    book.ActiveSheet = attribute(child(child(workbook, "bookViews"), "workbookView"), "activeTab").as_int();
    for (pugi::xml_node s : child(workbook, "sheets").children()) {
        if (!named(s, "sheet")) continue;
        TSheetData sheet;
        sheet.Name = QString::fromUtf8(attribute(s, "name").value());
        // An id missing from the relationships looks up an empty name through operator[].
        const QString part = targets[QString::fromUtf8(attribute(s, "id").value())];
        if (!package.Has(part)) throw notWorkbook(FileName);
        readSheet(sheet, package.Part(part), shared, styles, FileName);
        // Records where saving writes this sheet's cells back.
        sheet.Part = part;
        book.Sheets.push_back(std::move(sheet));
    }
    if (book.Sheets.empty()) throw notWorkbook(FileName);
    if (book.ActiveSheet < 0 || book.ActiveSheet >= int(book.Sheets.size())) book.ActiveSheet = 0;
    book.Package = std::move(kept);
    return book;
}
