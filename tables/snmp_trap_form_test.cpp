/*
 * Drives the SNMP Trap Access window through the table-window fixture. Each test writes
 * SNMP_Trap.xml into a test folder, shows the window and acts on grids and buttons inside the show
 * callback. It then checks cells, message boxes and the bytes written back. read() and write()
 * return the two grids, and numbers() collects the row numbers. Read_Row and Write_Row are one
 * valid row per table, which the tests copy and alter.
 */
#include "tables/snmp_trap_form.h"

#include "tables/snmp_trap_validation.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/page_control.h"

namespace {

// The name under which each test places the table file and reads it back.
const char File[] = "SNMP_Trap.xml";

// Holds the cells of grid columns 1 to 14, without the row number; this row passes every check.
const QStringList Read_Row{"Y", "Meadow", "Int", "Y", "N", "Y", "500", "12", "3", "8", "temp", "10.0.0.9", "Float", "Boiler"};
// Bit 0 and NumBits 4 are within the limits for a String row.
const QStringList Write_Row{"Y", "Harbour", "String", "20", "0", "4", "name", "None", "Set point"};

// Gives the XML bytes for the given rows, which are compared byte for byte with what OK writes.
QByteArray document(const TTable_Rows& read, const TTable_Rows& write) {
    return Table_Groups_Xml(SNMP_Trap_File, {read, write});
}

class SNMPTrapWindow : public TableWindowFixture<TFSNMP_Trap_Access> {
protected:
    TExColumnGrid& read() { return *window->ACG_SNMP_Read; }
    TExColumnGrid& write() { return *window->ACG_SNMP_Write; }
    // Collects column 0 of rows 1 to rows; row 0 is the header.
    static QStringList numbers(TExColumnGrid& grid, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << grid.GetCellEx(0, r);
        return out;
    }
};

TEST_F(SNMPTrapWindow, TwoTablesOf256RowsOnTheirPagesWithTheirColumns) {
    EXPECT_EQ(window->ClientWidth(), 1256);
    EXPECT_EQ(window->Caption(), "Set SNMP Trap Access");
    EXPECT_EQ(window->TS_SNMP_Read->Caption(), "SNMP Read");
    EXPECT_EQ(window->TS_SNMP_Write->Caption(), "SNMP Write");
    EXPECT_EQ(window->Btn_OK->Hint(), "Confirm and save the SNMP Trap List");
    EXPECT_EQ(read().ColCount(), 15);
    EXPECT_EQ(write().ColCount(), 10);
    EXPECT_EQ(read().RowCount(), 257);
    EXPECT_EQ(write().RowCount(), 257);
    const TGridColumnItem& community = *read().Columns().Items(srCommunity);
    EXPECT_EQ(community.Header(), "Community Name");
    EXPECT_EQ(community.Editor(), edComboEdit);
    EXPECT_EQ(community.EditLength, 15);
    EXPECT_EQ(community.Color(), RGB(0xE0, 0xFA, 0xFE));
    EXPECT_EQ(read().Columns().Items(srConversion)->Header(), "Conversion");
    EXPECT_EQ(read().Columns().Items(srConversion)->ComboItems().Strings(5), "Float / 100");
    EXPECT_EQ(write().Columns().Items(swMnemonic)->Width(), 500);
    QString hint;
    window->GridHint(&write(), 0, swConversion, hint);
    EXPECT_EQ(hint, "Select the Data Conversion from Int to Float");
}

// The Community Name combo opens in its column's colour, each time.
TEST_F(SNMPTrapWindow, TheCommunityNameComboShowsItsColumnsColour) {
    show([&](TFSNMP_Trap_Access&) {
        read().SetFocus();
        read().SetCol(srCommunity);
        for (int row : {1, 2}) {
            read().SetRow(row);
            // F2 opens the in-place combo. processPosted lets the posted messages run before the
            // combo is inspected, and Escape closes it so the next row opens it afresh.
            keyPress(read(), VK_F2);
            processPosted();
            TWinControl* combo = read().Combobox();
            ASSERT_TRUE(read().EditMode() && combo->Visible()) << row;
            EXPECT_EQ(combo->Color(), read().Columns().Items(srCommunity)->Color()) << row;
            keyPress(*combo, VK_ESCAPE);
            processPosted();
        }
    });
}

// Missing attributes take their defaults; enabled rows are numbered without gaps; the
// positions offer the data image; OK writes both tables back unchanged, disabled rows too.
TEST_F(SNMPTrapWindow, LoadingNumbersTheEnabledRowsAndOkWritesTheSameFileBack) {
    QStringList disabled = Read_Row;
    disabled[0] = "N";
    // The enabled rows keep distinct descriptions, temp and third, so the duplicate check passes.
    disabled[10] = "other";
    QStringList third = Read_Row;
    third[10] = "third";
    const QByteArray original = document({Read_Row, disabled, third}, {Write_Row});
    folder.write(File, original);
    show([&](TFSNMP_Trap_Access& w) {
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_SNMP_Read);
        // Row 4 is unfilled but still shows Enable Y, so it takes number 3.
        EXPECT_EQ(numbers(read(), 4), QStringList({"1", "", "2", "3"}));
        EXPECT_EQ(rowCells(read(), 2, 1, srMnemonic), disabled);
        EXPECT_EQ(rowCells(write(), 1, 1, swMnemonic), Write_Row);
        // Both Position combos list 1438 items, the last one named 1437.
        EXPECT_EQ(read().Columns().Items(srPosition)->ComboItems().Count(), 1438);
        EXPECT_EQ(write().Columns().Items(swPosition)->ComboItems().Strings(1437), "1437");
        press(w.Btn_OK);
    });
    // No message box appears, and the file comes back byte for byte.
    EXPECT_TRUE(driver().boxes().empty());
    EXPECT_EQ(fileBytes(File), original);

    // This file has no read group and one write row that gives only Community_Name.
    folder.write(File, "<SNMP_Trap><SNMP_Trap_Write><row Community_Name=\"x\"/></SNMP_Trap_Write></SNMP_Trap>");
    show([&](TFSNMP_Trap_Access&) {
        // The read table gets no row from the file, so row 1 keeps only Enable Y. The write row
        // takes the defaults Y and None.
        EXPECT_EQ(rowCells(read(), 1, 1, srMnemonic), QStringList({"Y", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(rowCells(write(), 1, 1, swMnemonic), QStringList({"Y", "x", "", "", "", "", "", "None", ""}));
    });
}

TEST_F(SNMPTrapWindow, AFaultIsShownWithItsRowAndTheFileIsNotWritten) {
    show([&](TFSNMP_Trap_Access& w) {
        fillRow(read(), 1, Read_Row);
        QStringList bad = Read_Row;
        // The list has no row-number column, so grid column c sits at index c - 1.
        bad[srIPAddress - 1] = "10.0.0";
        fillRow(read(), 2, bad);
        press(w.Btn_OK);
        // The window stays open after the refused OK.
        EXPECT_EQ(w.ModalResult(), mrNone);
        bad[srIPAddress - 1] = "10.0.0.1";
        // name is also the description in Write_Row, so the next OK fails on a duplicate across
        // the two tables.
        bad[srDescription - 1] = "name";
        fillRow(read(), 2, bad);
        fillRow(write(), 1, Write_Row);
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
    });
    EXPECT_EQ(boxTexts(),
              QStringList({"Error row 2!! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)",
                           "Error!! The Descriptions must be all differents", Discard_Question}));
    // The file was never written.
    EXPECT_EQ(fileBytes(File), "<missing>");
}

// The row buttons work on the active page; a row copied on one page pastes only there.
TEST_F(SNMPTrapWindow, RowButtonsActOnTheActivePageAndARowPastesOnlyIntoItsOwnTable) {
    show([&](TFSNMP_Trap_Access& w) {
        fillRow(read(), 1, Read_Row);
        read().SetRow(1);
        // Inserting at row 1 pushes the filled row down to row 2. The new row is blank apart from
        // Enable Y.
        press(w.Btn_InsRow);
        EXPECT_EQ(rowCells(read(), 1, 1, 3), QStringList({"Y", "", ""}));
        EXPECT_EQ(rowCells(read(), 2, 1, srMnemonic), Read_Row);
        read().SetRow(2);
        press(w.Btn_CopyRow);

        w.PageControl1->SetActivePage(w.TS_SNMP_Write);
        write().SetRow(1);
        press(w.Btn_PasteRow);
        // The row copied on the read page is not offered to the write table.
        EXPECT_EQ(boxTexts(), QStringList({"Error!!! Copy a valid row before Paste it"}));
        EXPECT_EQ(write().GetCellEx(swCommunity, 1), "");
        press(w.Btn_InsRow);
        EXPECT_EQ(rowCells(read(), 2, 1, srMnemonic), Read_Row) << "the read table stays as it was";

        w.PageControl1->SetActivePage(w.TS_SNMP_Read);
        read().SetRow(3);
        // Back on the read page, the copied row pastes into row 3.
        press(w.Btn_PasteRow);
        EXPECT_EQ(rowCells(read(), 3, 1, srMnemonic), Read_Row);
    });
}

// A click in an Enable box renumbers that table.
TEST_F(SNMPTrapWindow, ClickingAnEnableBoxRenumbersTheTable) {
    show([&](TFSNMP_Trap_Access&) {
        const TRect r = read().CellRect(srEnable, 2);
        // A click in the middle of the Enable cell of row 2 turns it from Y to N.
        click(read(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        EXPECT_EQ(read().GetCellEx(srEnable, 2), "N");
        EXPECT_EQ(numbers(read(), 3), QStringList({"1", "", "2"}));
        EXPECT_EQ(numbers(write(), 2), QStringList({"1", "2"}));
    });
}

// A file with more rows than a table is reported and kept beside the file OK writes; an empty
// Community Name amid filled rows is refused rather than dropping the rows below.
TEST_F(SNMPTrapWindow, RowsBeyondTheTableAreReportedAndAGapInTheKeyIsRefused) {
    QStringList disabled = Write_Row;
    disabled[0] = "N";
    // 258 disabled write rows, two more than the table holds; because they are disabled,
    // validation skips them.
    TTable_Rows rows(258, disabled);
    const QByteArray original = document({}, rows);
    folder.write(File, original);
    show([&](TFSNMP_Trap_Access& w) {
        EXPECT_EQ(write().GetCellEx(swCommunity, 256), "Harbour");
        fillRow(read(), 2, Read_Row);
        press(w.Btn_OK);
        // Row 1 of the read table is empty while row 2 is filled, so OK is refused.
        EXPECT_EQ(w.ModalResult(), mrNone);
        // With row 2's Community Name emptied as well, the gap is gone and the second OK saves.
        fillRow(read(), 2, {"Y", ""});
        press(w.Btn_OK);
    });
    EXPECT_EQ(boxTexts(),
              QStringList({"The file " + folder.file(File) + " holds 258 rows: this table shows only the first 256.\n\n"
                           "The file will be kept as " + folder.file(File) + ".damaged before it is saved over.",
                           "Error row 1!! Community Name must not be empty while the rows below it are filled"}));
    EXPECT_EQ(fileBytes(QString(File) + ".damaged"), original);
    rows.resize(256);
    // The saved file holds the first 256 write rows and no read rows.
    EXPECT_EQ(fileBytes(File), document({}, rows));
}

// Esc leaves unchanged tables at once; a change on either page is left only once the user
// says so.
TEST_F(SNMPTrapWindow, EscAsksBeforeThrowingChangedRowsAway) {
    expectEscAsksAfter([&](TFSNMP_Trap_Access&) { write().SetCellEx(swMnemonic, 2, "level"); }, File);
}

// The page is chosen when the window is created: one closed on the write page opens there.
TEST_F(SNMPTrapWindow, AWindowClosedOnTheWritePageOpensThereAgain) {
    show([&](TFSNMP_Trap_Access& w) {
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_SNMP_Read);
        w.PageControl1->SetActivePage(w.TS_SNMP_Write);
    });
    show([&](TFSNMP_Trap_Access& w) { EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_SNMP_Write); });
}

}  // namespace
