/*
 * Tests the grid's loading from a database, first against scripted automation objects whose calls
 * land in one log, then against the real servers and test databases. The scripted case checks the
 * order of the calls and how the grid grows when no record count comes back. The real cases check
 * the query clauses the driver takes and the messages for a missing file, a refused query or a
 * damaged file. They also check that every failure leaves the cells as they were. The last test
 * loads over a hidden row or column and checks that showing them again changes no cell.
 */
#include "grid/stringgrid/office/office_fixture.h"

#include <QFile>

namespace {

class DatabaseExchange : public OfficeFixture {};

TEST_F(DatabaseExchange, ARecordSetWithoutACountGrowsTheGridRowByRow) {
    auto connection = scripted(QStringLiteral("ADODB.Connection"), QStringLiteral("Conn"));
    // The record set is a sibling of the connection, so its calls appear in the connection's log
    // read below.
    auto records = connection->Sibling(QStringLiteral("RS"));
    servers.Register(QStringLiteral("ADODB.RecordSet"), [records] { return records; });
    records->Child(QStringLiteral("Fields"))->Answer(QStringLiteral("Count"), 2);
    // -1 makes the load skip its up-front SetRowCount, so each record adds its own row.
    records->Answer(QStringLiteral("RecordCount"), -1);
    // Eight records of two fields; the second field of record 3 is null (no size).
    int record = 0;
    // One field object stands for every field; the index passed to Fields(i) is kept in index, so
    // Name, ActualSize and Value answer for that column.
    auto field = records->Sibling(QStringLiteral("Field"));
    int index = 0;
    records->AnswerWith(QStringLiteral("Fields"), [&](const TOleArgs& a) -> OleVariant {
        // Without arguments Fields is the collection, which answers Count; with an index it is the
        // shared field.
        if (a.empty()) return std::shared_ptr<IAutoDispatch>(records->Child(QStringLiteral("Fields")));
        index = a[0].ToInt();
        return std::shared_ptr<IAutoDispatch>(field);
    });
    field->AnswerWith(QStringLiteral("Name"), [&](const TOleArgs&) { return OleVariant(index == 0 ? "ID" : "Name"); });
    // An ActualSize of 0 marks the null value, which the load turns into an empty cell without
    // asking for Value.
    field->AnswerWith(QStringLiteral("ActualSize"), [&](const TOleArgs&) { return OleVariant(record == 2 && index == 1 ? 0 : 4); });
    field->AnswerWith(QStringLiteral("Value"), [&](const TOleArgs&) {
        return index == 0 ? OleVariant(record + 1) : OleVariant(QStringLiteral("item %1").arg(record + 1));
    });
    // MoveNext advances record, and Eof turns true after the eighth record, which ends the read
    // loop.
    records->AnswerWith(QStringLiteral("Eof"), [&](const TOleArgs&) { return OleVariant(record == 8); });
    records->AnswerWith(QStringLiteral("MoveNext"), [&](const TOleArgs&) {
        ++record;
        return OleVariant();
    });
    // A text already in the cell the null field lands on (column 2, row 3) shows that the load
    // writes the empty text over it.
    grid->SetCells(2, 3, "old");
    grid->LoadFromMDBTable(QStringLiteral("plant.mdb"), QStringLiteral("Devices"));

    const QStringList& log = connection->Log();
    // The sixth entry is Fields(0) for the header names, which are read only because the grid has
    // a fixed row.
    EXPECT_EQ(log.mid(0, 6), QStringList({"Conn.Open(\"Driver={Microsoft Access Driver (*.mdb)};DBQ=plant.mdb\")",
                                          "RS.ActiveConnection=Conn", "RS.Open(\"SELECT * FROM Devices\")", "RS.Fields",
                                          "RS.Fields.Count", "RS.Fields(0)"}));
    // The final Eof is the one that answered true; both objects are closed only after every record
    // is read.
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"RS.Eof", "RS.Close", "Conn.Close"}));
    // Two fields plus one fixed column give 3 columns; one header row plus eight records give 9
    // rows.
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(1, 0) + u'|' + grid->Cells(2, 0), "ID|Name");
    EXPECT_EQ(grid->Cells(1, 1) + u'|' + grid->Cells(2, 1), "1|item 1");
    // Record index 2 is the third record, which goes to row 1 + 2 = 3.
    EXPECT_EQ(grid->Cells(2, 3), "");  // a null field
    EXPECT_EQ(grid->Cells(1, 8) + u'|' + grid->Cells(2, 8), "8|item 8");
}

TEST_F(DatabaseExchange, ATableOfAnAccessDatabaseLoadsThroughTheOdbcDriver) {
    realServers();
    // The driver reads forwards and reports no record count: the grid keeps its six rows.
    grid->LoadFromMDBTable(testdata("devices.mdb"), QStringLiteral("Devices"));
    // Five columns are four fields plus the fixed one; the six rows are the grid's own, since only
    // three records came back.
    EXPECT_EQ(cells(), QString::fromUtf8("5x6 1,0=ID|2,0=Rate|3,0=Name|4,0=Note|1,1=1|2,1=1.5|3,1=Pump|4,1=left side|1,2=2|2,2=0.25|3,2=Valve 2|"
                                         "1,3=3|2,3=-3|3,3=M\xC3\xBC" "ller & Co|4,3=\xC3\xA4rger, \"quoted\""));

    grid->LoadFromMDBSQL(testdata("devices.mdb"), QStringLiteral("SELECT Name FROM Devices WHERE ID = 2"));
    // One selected field leaves a single column after the fixed one.
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Cells(1, 0) + u'|' + grid->Cells(1, 1), "Name|Valve 2");

    // The clauses the driver takes, as the README lists them.
    const struct {
        // The query, and the expected first data column of rows 1 to 3 joined by "|", empty where
        // no record came.
        const char* Sql;
        const char* Column;
    } accepted[] = {
        {"SELECT Name FROM Devices WHERE Rate > 0 AND ID < 3", "Pump|Valve 2|"},
        {"SELECT Name FROM Devices WHERE ID = 1 OR NOT ID <> 3", "Pump|M\xC3\xBCller & Co|"},
        {"SELECT Name FROM Devices WHERE Name LIKE 'P%'", "Pump||"},
        {"SELECT TOP 2 Name FROM Devices", "Pump|Valve 2|"},
        {"SELECT Name FROM Devices LIMIT 1", "Pump||"},
        {"SELECT COUNT(*) FROM Devices", "3||"},
    };
    for (const auto& a : accepted) {
        // Clearing the normal cells first makes rows left over from the previous query read as
        // empty.
        grid->ClearNormalCells();
        grid->LoadFromMDBSQL(testdata("devices.mdb"), QLatin1String(a.Sql));
        EXPECT_EQ(grid->Cells(1, 1) + u'|' + grid->Cells(1, 2) + u'|' + grid->Cells(1, 3), QString::fromUtf8(a.Column)) << a.Sql;
    }
}

TEST_F(DatabaseExchange, AMissingDatabaseOrABadQueryLeavesTheGrid) {
    realServers();
    grid->SetCells(1, 1, "before");
    const QString before = cells();
    // Each load below must throw; cells() is compared with before at the end to show that no
    // failure touched the grid.
    EXPECT_EQ(messageOf([&] { grid->LoadFromMDBTable(folder.file(QStringLiteral("none.mdb")), QStringLiteral("Devices")); }),
              QStringLiteral("Could not find file '%1'.").arg(folder.file(QStringLiteral("none.mdb"))));
    // A missing table, ORDER BY and GROUP BY all give the same message, which names the query.
    for (const char* refused : {"SELECT * FROM Nowhere", "SELECT * FROM Devices ORDER BY Name", "SELECT Name FROM Devices GROUP BY Name"})
        EXPECT_EQ(messageOf([&] { grid->LoadFromMDBSQL(testdata("devices.mdb"), QLatin1String(refused)); }),
                  QStringLiteral("The query is not supported by the Access driver, or names a table or column the database does not "
                                 "have: %1").arg(QLatin1String(refused)));
    // A query that fails on a sound database gives the driver's own message.
    const QString bad = messageOf([&] { grid->LoadFromMDBSQL(testdata("devices.mdb"), QStringLiteral("SELECT * FROM Nowhere")); });
    // This message must differ from the damaged-file message of the next test, which calls the
    // file no readable database.
    EXPECT_FALSE(bad.contains(QLatin1String("Access database"))) << bad.toStdString();
    // A spreadsheet file given as a database throws as well.
    EXPECT_THROW(grid->LoadFromMDBTable(testdata("measures.xls"), QStringLiteral("Devices")), Exception);
    EXPECT_EQ(cells(), before);
}

TEST_F(DatabaseExchange, FilesThatAreNoReadableDatabaseAreNamedSo) {
    realServers();
    grid->SetCells(1, 1, "before");
    const QString before = cells();
    QFile source(testdata("devices.mdb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray real = source.readAll();
    QByteArray garbled = real;
    // From byte 2048 on, every seventh byte is overwritten, so the head stays intact but the pages
    // no longer read.
    for (qsizetype i = 2048; i < garbled.size(); i += 7) garbled[i] = char(0xA5);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", "ID;Name\r\n1;Pump\r\n"},
        {"only the head", real.left(2048)},
        {"cut in half", real.left(real.size() / 2)},
        {"garbled pages", garbled},
    };
    // Each case writes under the same file name, so every load reads only the bytes of its own
    // case.
    for (const auto& c : cases) {
        const QString name = folder.write(QStringLiteral("damaged.mdb"), c.bytes);
        const QString message = messageOf([&] { grid->LoadFromMDBTable(name, QStringLiteral("Devices")); });
        // The message must begin with the file's name; the driver's detail may follow it.
        EXPECT_TRUE(message.startsWith(QStringLiteral("'%1' is not a readable Access database").arg(name))) << c.what << ": " << message.toStdString();
        EXPECT_EQ(cells(), before) << c.what;
    }
}

}  // namespace

namespace {

class DatabaseExchangeOverHiddenParts : public OfficeFixture {};

// A table loaded while a range's first row or first column is out of view, a text written through
// the cell standing for it before: showing everything again keeps every cell as loaded, the
// hidden ones as they were kept.
TEST_F(DatabaseExchangeOverHiddenParts, ATableLoadedWhileARangesFirstPartIsHiddenStaysAsLoaded) {
    realServers();
    // Reads every stored cell, hidden rows and columns included, so the comparison sees what a
    // hidden part keeps.
    const auto everyCell = [](TExStringGrid& g) {
        QStringList out;
        for (int r = 0; r < g.TotalRowCount(); ++r)
            for (int c = 0; c < g.TotalColCount(); ++c) out << g.AllGridCells(c, r);
        return out;
    };
    for (const bool row : {true, false}) {
        SCOPED_TRACE(row ? "first row hidden" : "first column hidden");
        // Each case gets a fresh grid, so the first case's hidden row does not carry into the
        // second.
        TTestStringGrid& g = *makeGrid();
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 1; c < g.ColCount(); ++c) g.SetCells(c, r, QStringLiteral("o%1.%2").arg(c).arg(r));
        g.MergeCells(1, 2, 2, 2);
        if (row) g.HideRow(2);
        else g.HideColumn(1);
        g.SetCellEx(g.RealColIndex(1), 2, "w");
        g.LoadFromMDBTable(testdata("devices.mdb"), QStringLiteral("Devices"));
        const QStringList loaded = everyCell(g);
        g.UnHideRowsAll();
        g.UnHideColumnsAll();
        // Showing every row and column again must leave each cell, hidden ones included, as the
        // load left it.
        EXPECT_EQ(everyCell(g), loaded);
    }
}

}  // namespace
