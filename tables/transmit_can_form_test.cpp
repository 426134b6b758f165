/*
 * Exercises the transmit table window against XML files in the fixture's folder. It covers table
 * size, editors, hints and the Byte drop-downs, defaults for missing attributes, a byte-identical
 * load and save, row validation, a damaged file and the discard question on Esc. fill and cells
 * address the grid from column 1 to ctMnemonic, so index i of a list such as Valid maps to column
 * i + 1.
 */
#include "tables/transmit_can_form.h"

#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"

namespace {

const char File[] = "CAN_Send_Frames.xml";

QByteArray document(const QList<QByteArray>& rows) {
    QByteArray xml = "<Transmit_Frames>";
    for (const QByteArray& row : rows) xml += "<row " + row + "/>";
    // A save reproduces the trailing version comment too, which is why the round-trip test can
    // compare whole files byte for byte.
    return xml + "</Transmit_Frames><!--SW_VERSION = 1.001-->";
}

// One row that passes every check, starting at column 1; 2299 is the largest Byte8 accepted.
const QStringList Valid{"Y", "1000", "2.0B (29 bits)", "8", "N", "Y", "Y", "250", "0", "1", "2", "3", "4", "5",
                        "None", "2299", "Status"};
const QByteArray Valid_Xml = "Enable=\"Y\" COBID=\"1000\" CAN_Type=\"2.0B (29 bits)\" Dim=\"8\" OnChange=\"N\" "
                             "OnCMD=\"Y\" OnTimer=\"Y\" Time=\"250\" Byte1=\"0\" Byte2=\"1\" Byte3=\"2\" Byte4=\"3\" "
                             "Byte5=\"4\" Byte6=\"5\" Byte7=\"None\" Byte8=\"2299\" Mnemonic=\"Status\"";

class TransmitCANWindow : public TableWindowFixture<TFTransmitCAN> {
protected:
    TExColumnGrid& grid() { return *window->ACG_CAN_Transmit; }
    void fill(int r, const QStringList& cells) { fillRow(grid(), r, cells); }
    QStringList cells(int r) { return rowCells(grid(), r, 1, ctMnemonic); }
};

TEST_F(TransmitCANWindow, TheTableHas512RowsOfSeventeenColumnsAndPositionDropDowns) {
    EXPECT_EQ(grid().ColCount(), 18);
    // 512 rows below the header row.
    EXPECT_EQ(grid().RowCount(), 513);
    EXPECT_EQ(window->ClientWidth(), 1100);
    EXPECT_EQ(window->Caption(), "Transmit CAN Frames Set Access");
    const TGridColumnCollection& columns = grid().Columns();
    EXPECT_EQ(columns.Items(ctOnCMD)->Header(), "OnCMD");
    EXPECT_EQ(columns.Items(ctTime)->Header(), "Time");
    for (int c : {ctEnable, ctOnChange, ctOnCMD, ctOnTimer}) EXPECT_EQ(columns.Items(c)->Editor(), edDataCheckBox) << c;
    QString hint;
    window->GridHint(nullptr, 0, ctOnCMD, hint);
    EXPECT_EQ(hint, "Enable or Disable the possibility to send the CAN Frame by Command");
    show([&](TFTransmitCAN& w) {
        // A MAX_Byte of 2300 gives Byte8's drop-down 2301 items, the last of which, at index 2300,
        // reads "2299".
        EXPECT_EQ(w.MAX_Byte, 2300);
        const TStringList& items = grid().Columns().Items(ctByte1 + 7)->ComboItems();
        EXPECT_EQ(items.Count(), 2301);
        EXPECT_EQ(items.Strings(2300), "2299");
    });
}

TEST_F(TransmitCANWindow, MissingSendingOptionsTakeTheirDefaultsAndTheTimeFollowsOnTimer) {
    // Row 1 lacks the sending options, row 2 has OnTimer but no Time, and row 3 has both with an
    // empty Time.
    folder.write(File, document({"Enable=\"Y\" COBID=\"1\" Dim=\"1\"", "COBID=\"2\" OnTimer=\"Y\"",
                                 "COBID=\"3\" OnTimer=\"Y\" Time=\"\""}));
    show([&](TFTransmitCAN&) {
        const QStringList empty_bytes{"", "", "", "", "", "", "", ""};
        // Enable, CAN_Type and the three sending options take their file defaults. Time stays
        // empty because OnTimer is "N".
        EXPECT_EQ(cells(1), QStringList({"Y", "1", "2.0A (11 bits)", "1", "Y", "N", "N", ""}) + empty_bytes + QStringList{""});
        // OnTimer "Y" with no Time gives a period of "0".
        EXPECT_EQ(cells(2).mid(0, 8), QStringList({"Y", "2", "2.0A (11 bits)", "", "Y", "N", "Y", "0"}));
        EXPECT_EQ(cells(3)[ctTime - 1], "");
    });
}

TEST_F(TransmitCANWindow, LoadingAndOkGiveTheSameFileBack) {
    const QByteArray original = document({Valid_Xml});
    folder.write(File, original);
    const TModalResult result = show([&](TFTransmitCAN& w) {
        EXPECT_EQ(cells(1), Valid);
        press(w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(fileBytes(File), original);
}

TEST_F(TransmitCANWindow, AnInvalidRowIsReportedWithItsNumberAndNothingIsWritten) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {ctTime, "x", "Error row 1!! Time must be between 0 and 100000000 milliseconds"},
        {ctByte1 + 7, "2300", "Error row 1!! Byte8 must be between 0 and 2299 or None"},
    };
    for (const Case& c : cases) {
        driver().reset();
        QStringList bad = Valid;
        // Valid starts at column 1, hence the index column - 1.
        bad[c.column - 1] = c.text;
        show([&](TFTransmitCAN& w) {
            fill(1, bad);
            press(w.Btn_OK);
        });
        // The error box comes first. Closing then asks whether to discard, and no file is written
        // because the save was refused.
        EXPECT_EQ(boxTexts(), QStringList({c.message, Discard_Question}));
        EXPECT_EQ(fileBytes(File), "<missing>");
    }
}

TEST_F(TransmitCANWindow, ADamagedFileIsReportedAndTheWindowOpensOnResetRows) {
    folder.write(File, "<Transmit_Frames><row COBID=\"1\"");
    show([&](TFTransmitCAN&) {
        ASSERT_EQ(driver().boxes().size(), 1u);
        // After the reset only Enable keeps its "Y", and the other cells are empty.
        EXPECT_EQ(cells(1).mid(0, 8), QStringList({"Y", "", "", "", "", "", "", ""}));
    });
}

// The six buttons tell what they do in this window, not what its columns hold.
TEST_F(TransmitCANWindow, TheButtonHintsAreTheWindowsOwn) {
    EXPECT_EQ(window->Btn_OK->Hint(), "Confirm and save the Transmit CAN Frames List");
    EXPECT_EQ(window->Btn_Cancel->Hint(), "Exit without save the Transmit CAN Frames List");
    EXPECT_EQ(window->Btn_DelRow->Hint(), "Delete the selected Row in the table");
}

// Esc leaves an unchanged table at once; changed rows are left only once the user says so.
TEST_F(TransmitCANWindow, EscAsksBeforeThrowingChangedRowsAway) {
    expectEscAsksAfter([&](TFTransmitCAN&) { grid().SetCellEx(ctCobID, 1, "0x10"); }, File);
}

}  // namespace
