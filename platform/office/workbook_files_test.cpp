// Workbooks written by another program, read and saved into as that program reads them.
#include "platform/office/spreadsheet_server.h"
#include "platform/office/workbook_data.h"
#include "platform/office/zip_package.h"
#include "platform/testkit/exception_message.h"
#include "platform/testkit/temp_folder.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// LW_TESTDATA is a string literal joined with the "/" at compile time.
QString testdata(const QString& Name) { return QStringLiteral(LW_TESTDATA "/") + Name; }

// The rows of a CSV file, fields split at commas outside double quotes.
std::vector<QStringList> csvRows(const QString& FileName) {
    QFile file(FileName);
    // EXPECT rather than ASSERT: a missing file fails here and yields no rows, which the count
    // check in expectAsCsv then fails on too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FileName.toStdString();
    std::vector<QStringList> rows;
    // Skipping empty parts drops blank lines, including the one after a final newline; a "\r"
    // before a newline would stay in the row's last field.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // Starting with one empty field means a line without commas gives one field, and "a,,b"
        // gives three fields with an empty middle one.
        QStringList fields{QString()};
        bool quoted = false;
        for (QChar c : line) {
            // Quotes only switch the mode and are never kept, so "x,y" in quotes is the one field
            // x,y and a doubled quote adds nothing.
            if (c == u'"') quoted = !quoted;
            else if (c == u',' && !quoted) fields << QString();
            else fields.last() += c;
        }
        rows.push_back(fields);
    }
    return rows;
}

// A cell as the other reader wrote it in its CSV: errors and Booleans by name, numbers raw.
QString asCsv(const OleVariant& Value) {
    switch (Value.Kind()) {
    case OleVariant::vkEmpty: return {};
    // Error values print as the table's text, so code 2007 gives "#DIV/0!".
    case OleVariant::vkError: return SheetErrorText(Value.ToError().Code);
    case OleVariant::vkBool: return Value.ToBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case OleVariant::vkInteger:
    // Fifteen significant digits, the same rounding expectAsCsv gives the CSV's numbers, so
    // 0.1+0.2 prints "0.3" on both sides.
    case OleVariant::vkDouble: return QString::number(Value.ToDouble(), 'g', 15);
    default: return Value.ToString();
    }
}

// Throws because it returns a reference; gtest turns the exception into a failure of the test.
const TSheetData& sheetNamed(const TWorkbookData& Book, const QString& Name) {
    for (const TSheetData& s : Book.Sheets)
        if (s.Name == Name) return s;
    throw std::runtime_error("no sheet " + Name.toStdString());
}

// Every cell of Sheet against the other reader's CSV of it.
void expectAsCsv(const TSheetData& Sheet, const QString& Csv, const QString& File) {
    const std::vector<QStringList> rows = csvRows(Csv);
    size_t compared = 0;
    // CSV rows and fields count from 0 and cells count from 1, hence the +1 on both.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            QString expected = rows[r][c];
            bool isNumber = false;
            // A CSV text that parses as a number is printed again the way asCsv prints it, so
            // "42.50" in the CSV matches the cell value 42.5.
            const double number = expected.toDouble(&isNumber);
            if (isNumber) expected = QString::number(number, 'g', 15);
            EXPECT_EQ(asCsv(Sheet.Value(int(r) + 1, c + 1)), expected) << File.toStdString() << " " << Sheet.Name.toStdString() << " row "
                                                                       << r + 1 << " column " << c + 1;
            ++compared;
        }
    // Keeps an empty or unreadable CSV from passing with nothing compared.
    EXPECT_GE(compared, 6u);
}

// A cell text longer than a workbook cell holds is refused with the library's reason, which is
// a sentence of its own: the message stops once.
TEST(WorkbookFiles, AValueTheLibraryRefusesIsSaidInWholeSentences) {
    TempFolder folder;
    TWorkbookData book;
    book.Sheets.emplace_back();
    book.Sheets[0].Name = QStringLiteral("Sheet1");
    // 40000 characters, more than the 32,767 the message names.
    book.Sheets[0].SetValue(1, 1, OleVariant(QString(40000, u'x')));
    const QString file = folder.file("long.xlsx");
    EXPECT_EQ(messageOf([&] { WriteWorkbook(book, file); }),
              "Cannot save the workbook as '" + file + "': String exceeds Excel's limit of 32,767 characters.");
}

TEST(WorkbookFiles, FormulaResultsAndErrorsLoadAsAnotherReaderGivesThem) {
    // The two forms of one workbook are held to the same CSVs, so the legacy and .xlsx readers
    // must agree cell by cell.
    for (const char* file : {"exchange.xls", "exchange.xlsx"}) {
        const TWorkbookData book = ReadWorkbook(testdata(QLatin1String(file)));
        // Prices and Totals are compared here; the third sheet, Dates, is used by the next test.
        ASSERT_EQ(book.Sheets.size(), 3u) << file;
        for (const char* sheet : {"Prices", "Totals"})
            expectAsCsv(sheetNamed(book, QLatin1String(sheet)), testdata(QStringLiteral("exchange_%1.csv").arg(QLatin1String(sheet))),
                        QLatin1String(file));
    }
}

TEST(WorkbookFiles, DatesAndTimesComeAsTheSameTextFromBothForms) {
    const TWorkbookData xls = ReadWorkbook(testdata(QStringLiteral("exchange.xls")));
    const TWorkbookData xlsx = ReadWorkbook(testdata(QStringLiteral("exchange.xlsx")));
    const struct {
        int Row, Col;
        const char* Text;
    } cases[] = {
        {2, 2, "2024-03-15"}, {2, 3, "2024-03-16"},  // a formula's result in a date format
        {3, 2, "2024-03-15 18:00:00"}, {4, 2, "12:15:00"}, {5, 2, "2000-01-01"},
    };
    for (const auto& c : cases) {
        // The expected values are texts, because both readers give date-formatted numbers as text.
        EXPECT_EQ(sheetNamed(xls, QStringLiteral("Dates")).Value(c.Row, c.Col), OleVariant(c.Text)) << "xls " << c.Text;
        EXPECT_EQ(sheetNamed(xlsx, QStringLiteral("Dates")).Value(c.Row, c.Col), OleVariant(c.Text)) << "xlsx " << c.Text;
    }
}

TEST(WorkbookFiles, ElapsedTimesKeepTheirWholeDays) {
    const struct {
        int Row;
        const char* Text;
    } cases[] = {{2, "295:12:00"}, {3, "295:12:00"}, {4, "17712:00"}, {5, "1062720"}, {6, "07:12:00"}};
    for (const char* file : {"elapsed.xls", "elapsed.xlsx"}) {
        const TWorkbookData book = ReadWorkbook(testdata(QLatin1String(file)));
        for (const auto& c : cases)
            EXPECT_EQ(book.Sheets[0].Value(c.Row, 2).ToString(), QLatin1String(c.Text)) << file << " " << book.Sheets[0].Value(c.Row, 1).ToString().toStdString();
    }
}

OleVariant call(const OleVariant& On, const char* Member, const TOleArgs& Args = {}) { return On.Call(QLatin1String(Member), Args); }

// The parts of a package by name.
std::map<QString, QByteArray> partsOf(const QString& FileName) {
    TZipPackage package;
    EXPECT_TRUE(package.Load(FileName));
    std::map<QString, QByteArray> parts;
    // A fixed list of names: only those the package has are kept, and no other part is ever
    // compared.
    for (const QString& name : {QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"), QStringLiteral("docProps/app.xml"),
                                QStringLiteral("docProps/core.xml"), QStringLiteral("docProps/custom.xml"), QStringLiteral("xl/workbook.xml"),
                                QStringLiteral("xl/_rels/workbook.xml.rels"), QStringLiteral("xl/styles.xml"), QStringLiteral("xl/sharedStrings.xml"),
                                QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/worksheets/sheet2.xml"),
                                QStringLiteral("xl/worksheets/sheet3.xml"), QStringLiteral("xl/worksheets/sheet4.xml")})
        if (package.Has(name)) parts[name] = package.Part(name);
    return parts;
}

TEST(WorkbookFiles, SavingIntoOneSheetKeepsEveryOtherPartByteForByte) {
    TempFolder folder;
    const QString file = folder.path() + QStringLiteral("/book.xlsx");
    ASSERT_TRUE(QFile::copy(testdata(QStringLiteral("exchange.xlsx")), file));
    const auto before = partsOf(file);
    // Twelve of the thirteen listed parts exist in this file.
    ASSERT_EQ(before.size(), 12u);

    OleVariant app = CreateSpreadsheetApplication();
    OleVariant book = call(app.Get(QStringLiteral("WorkBooks")), "Open", {file});
    // A 2×2 array from 0. Set on A2:B3, At(r, c) lands in row 2+r and column 1+c, so (1,1) is B3.
    auto values = TVariantArray::Create(0, 1, 0, 1);
    values->At(0, 0) = "Written";
    values->At(1, 0) = 42.5;
    values->At(1, 1) = true;  // (0, 1) stays empty: the date in B2 goes
    OleVariant dates = book.Get(QStringLiteral("Sheets"), {"Dates"});
    call(dates, "Range", {"A2:B3"}).Set(QStringLiteral("Value"), values);
    // Saving into the opened package should rewrite only the Dates sheet's part, sheet2.xml.
    call(book, "Save");

    auto after = partsOf(file);
    for (const auto& [name, bytes] : before) {
        if (name != QLatin1String("xl/worksheets/sheet2.xml")) {
            EXPECT_EQ(after[name], bytes) << name.toStdString();
        }
    }
    // The written sheet keeps its column widths and the styles of its cells.
    const QByteArray sheet = after[QStringLiteral("xl/worksheets/sheet2.xml")];
    EXPECT_TRUE(sheet.contains("<cols>")) << sheet.toStdString();
    // C2's formula refers to B2, which was cleared, yet the formula stays in the part.
    EXPECT_TRUE(sheet.contains("<f>B2+1</f>")) << sheet.toStdString();  // a formula outside the cells written

    // A new sheet adds its part and its entries, and nothing else changes.
    OleVariant added = call(book.Get(QStringLiteral("WorkSheets")), "Add");
    added.Set(QStringLiteral("Name"), "Added");
    call(added, "Range", {"B2"}).Set(QStringLiteral("Value"), "new");
    call(book, "Save");
    const auto withNew = partsOf(file);
    for (const auto& [name, bytes] : after) {
        // The names containing "workbook.xml" are xl/workbook.xml and its relationships; these,
        // and the content types, may change. at() throws if a part has vanished.
        if (!name.contains(QLatin1String("workbook.xml")) && name != QLatin1String("[Content_Types].xml")) {
            EXPECT_EQ(withNew.at(name), bytes) << name.toStdString();
        }
    }
    // The new sheet takes sheet4.xml, after the three parts already there.
    EXPECT_TRUE(withNew.at(QStringLiteral("[Content_Types].xml")).contains("/xl/worksheets/sheet4.xml"));
    // Rewriting xl/workbook.xml keeps its defined names.
    EXPECT_TRUE(withNew.at(QStringLiteral("xl/workbook.xml")).contains("<definedName name=\"Rate\">Prices!$B$2</definedName>"));
    call(app, "Quit");

    const TWorkbookData read = ReadWorkbook(file);
    ASSERT_EQ(read.Sheets.size(), 4u);
    // The added sheet comes last, at index 3.
    EXPECT_EQ(read.Sheets[3].Name, "Added");
    EXPECT_EQ(read.Sheets[3].Value(2, 2), OleVariant("new"));
    const TSheetData& written = sheetNamed(read, QStringLiteral("Dates"));
    EXPECT_EQ(written.Value(2, 1), OleVariant("Written"));
    EXPECT_TRUE(written.Value(2, 2).IsEmpty());
    EXPECT_EQ(written.Value(3, 1), OleVariant(42.5));
    EXPECT_EQ(written.Value(3, 2), OleVariant(true));
    // C2 keeps its cached result even though the B2 it adds to is now empty.
    EXPECT_EQ(written.Value(2, 3), OleVariant("2024-03-16"));  // the formula's cached result, untouched
    EXPECT_EQ(written.Value(4, 2), OleVariant("12:15:00"));
}

TEST(WorkbookFiles, ANewSheetIsListedInTheDocumentPropertiesThatListSheets) {
    TempFolder folder;
    const QString file = folder.path() + QStringLiteral("/props.xlsx");
    OleVariant app = CreateSpreadsheetApplication();
    OleVariant book = call(app.Get(QStringLiteral("WorkBooks")), "Add");
    call(book.Get(QStringLiteral("Sheets"), {1}), "Range", {"A1"}).Set(QStringLiteral("Value"), 1);
    call(book, "SaveAs", {file});
    call(book, "Close", {false});

    // Reopening the saved file makes the next save go into an existing package, which is where
    // app.xml has to gain the sheet.
    book = call(app.Get(QStringLiteral("WorkBooks")), "Open", {file});
    OleVariant added = call(book.Get(QStringLiteral("WorkSheets")), "Add");
    added.Set(QStringLiteral("Name"), "Second");
    call(book, "Save");
    const QByteArray props = partsOf(file).at(QStringLiteral("docProps/app.xml"));
    EXPECT_TRUE(props.contains("<vt:lpstr>Sheet1</vt:lpstr><vt:lpstr>Second</vt:lpstr>")) << props.toStdString();
    // The count of worksheets, and next the size of the vector of their names, both become 2.
    EXPECT_TRUE(props.contains("<vt:i4>2</vt:i4>")) << props.toStdString();
    EXPECT_TRUE(props.contains("size=\"2\"")) << props.toStdString();
}

// The formulas of a sheet part by cell: the text, or "shared <si>" for a cell that names its
// group's text by index.
std::map<QString, QString> formulasOf(const QByteArray& Part) {
    std::map<QString, QString> formulas;
    QXmlStreamReader xml(Part);
    QString cell;
    while (!xml.atEnd()) {
        // Only start elements matter; text and end elements are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Remembers the last cell's reference, so the f that follows is filed under it.
        if (xml.name() == QLatin1String("c")) cell = xml.attributes().value(QLatin1String("r")).toString();
        if (xml.name() != QLatin1String("f")) continue;
        const QString index = xml.attributes().value(QLatin1String("si")).toString();
        const bool shared = xml.attributes().value(QLatin1String("t")) == QLatin1String("shared");
        const QString text = xml.readElementText();
        // A shared formula that carries text is its group's first cell and is kept as that text;
        // the others carry none and become "shared <si>".
        formulas[cell] = shared && text.isEmpty() ? QStringLiteral("shared ") + index : text;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return formulas;
}

// Cells written over the first cell of a shared formula group: the group's other cells keep
// their formulas, each as its own text moved to its place.
TEST(WorkbookFiles, WritingOverASharedFormulasFirstCellKeepsTheRestOfTheGroup) {
    TempFolder folder;
    const QString file = folder.path() + QStringLiteral("/shared.xlsx");
    ASSERT_TRUE(QFile::copy(testdata(QStringLiteral("shared.xlsx")), file));
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    // Checks the starting point: B4 is a follower in group 0.
    ASSERT_EQ(formulasOf(partsOf(file)[part])[QStringLiteral("B4")], "shared 0");

    OleVariant app = CreateSpreadsheetApplication();
    OleVariant book = call(app.Get(QStringLiteral("WorkBooks")), "Open", {file});
    OleVariant sheet = book.Get(QStringLiteral("Sheets"), {"Shared"});
    // A 3×2 array for A1:B3 with only A1 and B3 set. The other four cells are cleared, and B3,
    // which B4 follows, gets 42.
    auto values = TVariantArray::Create(0, 2, 0, 1);
    values->At(0, 0) = "Written";
    values->At(2, 1) = 42.0;
    call(sheet, "Range", {"A1:B3"}).Set(QStringLiteral("Value"), values);
    // One value fills both cells, writing over D3 and D4.
    call(sheet, "Range", {"D3:D4"}).Set(QStringLiteral("Value"), "gone");
    call(book, "Save");
    call(app, "Quit");

    std::map<QString, QString> formulas = formulasOf(partsOf(file)[part]);
    // Each follower gets its own text moved to its row: B10 becomes "B9+1".
    for (int r = 4; r <= 38; ++r) EXPECT_EQ(formulas[QStringLiteral("B%1").arg(r)], QStringLiteral("B%1+1").arg(r - 1)) << r;
    for (int r = 5; r <= 10; ++r) EXPECT_EQ(formulas[QStringLiteral("D%1").arg(r)], QStringLiteral("ERROR.TYPE(E%1)").arg(r)) << r;
    // Written cells lose their formulas.
    for (const char* written : {"B3", "D3", "D4"}) EXPECT_FALSE(formulas.contains(QLatin1String(written))) << written;
    // A group whose first cell was not written stays shared.
    EXPECT_EQ(formulas[QStringLiteral("C3")], "$B$2*B3+SUM(B$2:B3)");
    EXPECT_EQ(formulas[QStringLiteral("C38")], "shared 1");

    // The cells keep their results as the other program reckoned them.
    const TWorkbookData read = ReadWorkbook(file);
    EXPECT_EQ(read.Sheets[0].Value(3, 2), OleVariant(42.0));
    EXPECT_EQ(read.Sheets[0].Value(38, 2), OleVariant(37.0));
    EXPECT_EQ(read.Sheets[0].Value(10, 4), OleVariant(4.0));
}

}  // namespace
