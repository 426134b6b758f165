/*
 * Drives the receive CAN frames window through the table window fixture. The tests cover its
 * layout and drop-downs, the check on COBIDs and values, the file read back unchanged, defaults
 * and damaged files, and the row buttons. They also cover button hints, an in-place editor left
 * open, and Esc.
 */
#include "tables/receive_can_form.h"

#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/inplace_edit.h"

namespace {

const char File[] = "CAN_Rec_Frames.xml";

// A file with the rows given as attribute lists.
QByteArray document(const QList<QByteArray>& rows) {
    QByteArray xml = "<Receive_Frames>";
    for (const QByteArray& row : rows) xml += "<row " + row + "/>";
    return xml + "</Receive_Frames><!--SW_VERSION = 1.001-->";
}

// The 14 cells from Enable to Mnemonic in grid order. Byte1 is "0" and Byte2 is "None".
const QStringList Valid{"Y", "0x123", "2.0A (11 bits)", "3", "500", "0", "None", "", "", "", "", "", "", "Speed"};
const QByteArray Valid_Xml = "Enable=\"Y\" COBID=\"0x123\" CAN_Type=\"2.0A (11 bits)\" Dim=\"3\" TimeOut=\"500\" "
                             "Byte1=\"0\" Byte2=\"None\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" "
                             "Byte8=\"\" Mnemonic=\"Speed\"";

class ReceiveCANWindow : public TableWindowFixture<TFReceiveCAN> {
protected:
    TExColumnGrid& grid() { return *window->ACG_CAN_Receive; }
    void fill(int r, const QStringList& cells) { fillRow(grid(), r, cells); }
    QStringList cells(int r) { return rowCells(grid(), r, 1, crMnemonic); }
};

TEST_F(ReceiveCANWindow, TheTableHas512RowsOfFourteenColumnsAndPositionDropDowns) {
    EXPECT_EQ(grid().Name, "ACG_CAN_Receive");
    EXPECT_EQ(grid().ColCount(), 15);
    // 512 rows plus the header row.
    EXPECT_EQ(grid().RowCount(), 513);
    EXPECT_EQ(window->ClientWidth(), 1010);
    EXPECT_EQ(window->ClientHeight(), 337);
    EXPECT_EQ(window->Caption(), "Receive CAN Frames Set Access");
    const TGridColumnCollection& columns = grid().Columns();
    EXPECT_EQ(columns.Items(crTimeOut)->Header(), "TimeOut");
    EXPECT_EQ(columns.Items(crMnemonic)->Header(), "Mnemonic");
    EXPECT_EQ(columns.Items(crEnable)->Editor(), edDataCheckBox);
    EXPECT_EQ(columns.Items(crType)->Editor(), edComboList);
    EXPECT_EQ(columns.Items(crType)->ComboItems().Strings(1), "2.0B (29 bits)");
    QString hint;
    window->GridHint(nullptr, 0, crTimeOut, hint);
    EXPECT_EQ(hint, "Insert the TimeOut in milliseconds of data for each CAN frames, insert 0 do disable the function");
    // crByte1 + 7 is the eighth byte column.
    window->GridHint(nullptr, 0, crByte1 + 7, hint);
    EXPECT_EQ(hint, "Insert the position of array where put the byte 8 of CAN frame");
    show([&](TFReceiveCAN& w) {
        EXPECT_EQ(w.MAX_Byte, 1440);
        for (int c = crByte1; c < crByte1 + 8; ++c) {
            const TStringList& items = grid().Columns().Items(c)->ComboItems();
            // The list holds "None" plus the positions 0 to 1439 of MAX_Byte 1440.
            ASSERT_EQ(items.Count(), 1441);
            EXPECT_EQ(items.Strings(0), "None");
            EXPECT_EQ(items.Strings(1440), "1439");
        }
    });
    // A second showing fills the lists afresh rather than adding to them.
    show([&](TFReceiveCAN&) { EXPECT_EQ(grid().Columns().Items(crByte1)->ComboItems().Count(), 1441); });
}

TEST_F(ReceiveCANWindow, AnEmptyCobIDAmidFilledRowsIsRefusedAndOkWritesTheRowsUpToTheLastCobID) {
    // A disabled row whose COBID is "bad" passes the check and is saved as it stands.
    const QStringList disabled{"N", "bad", "", "", "", "", "", "", "", "", "", "", "", ""};
    const TModalResult result = show([&](TFReceiveCAN& w) {
        EXPECT_EQ(cells(1), QStringList({"Y", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(grid().GetCellEx(0, 512), "512");
        fill(1, Valid);
        fill(2, disabled);
        // Row 4 has a COBID but row 3 has none, so the gap at row 3 is reported.
        fill(4, {"Y", "9", "x"});  // after the empty CobID of row 3: the row would be lost
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        ASSERT_EQ(boxTexts().size(), 1);
        EXPECT_TRUE(boxTexts()[0].startsWith("Error row 3!! ")) << boxTexts()[0].toStdString();
        EXPECT_EQ(fileBytes(File), "<missing>");

        // Row 2 is now the last row with a COBID, so only rows 1 and 2 are saved.
        fill(4, {"Y", "", "x"});  // after the last CobID: neither checked nor saved
        press(w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    // The only box is the row 3 fault from the first OK.
    EXPECT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(fileBytes(File),
              document({Valid_Xml, "Enable=\"N\" COBID=\"bad\" CAN_Type=\"\" Dim=\"\" TimeOut=\"\" Byte1=\"\" "
                                   "Byte2=\"\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" "
                                   "Mnemonic=\"\""}));
}

TEST_F(ReceiveCANWindow, AnInvalidRowIsReportedWithItsNumberAndNothingIsWritten) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {crCobID, "2048", "Error row 2!! CobID must be between 0 and 2047"},
        {crDimension, "9", "Error row 2!! Dimension must be between 1 and 8"},
        {crTimeOut, "-1", "Error row 2!! TimeOut must be between 0 and 100000000 milliseconds"},
        {crByte1, "1440", "Error row 2!! Byte1 must be between 0 and 1439 or None"},
        {crByte1 + 2, "abc", "Error row 2!! Byte3 must be between 0 and 1439 or None"},
    };
    for (const Case& c : cases) {
        driver().reset();
        QStringList bad = Valid;
        // Each case changes one cell of row 2, counting columns from 1.
        bad[c.column - 1] = c.text;
        show([&](TFReceiveCAN& w) {
            fill(1, Valid);
            fill(2, bad);
            press(w.Btn_OK);
            EXPECT_EQ(w.ModalResult(), mrNone) << c.message;
        });
        EXPECT_EQ(boxTexts(), QStringList({c.message, Discard_Question}));
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(fileBytes(File), "<missing>") << c.message;
    }
}

TEST_F(ReceiveCANWindow, LoadingAndOkGiveTheSameFileBackAndMissingAttributesTakeTheirDefaults) {
    const QByteArray original =
        document({Valid_Xml, "Enable=\"N\" COBID=\" 7 \" CAN_Type=\"\" Dim=\"\" TimeOut=\"\" Byte1=\"\" Byte2=\"\" "
                             "Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" Mnemonic=\"  \""});
    folder.write(File, original);
    show([&](TFReceiveCAN& w) {
        EXPECT_EQ(cells(1), Valid);
        press(w.Btn_OK);
    });
    EXPECT_EQ(fileBytes(File), original);

    folder.write(File, document({"COBID=\"5\""}));
    show([&](TFReceiveCAN&) {
        // A row holding only COBID takes Enable "Y" and TimeOut "0" from the defaults.
        EXPECT_EQ(cells(1), QStringList({"Y", "5", "", "", "0", "", "", "", "", "", "", "", "", ""}));
    });
}

TEST_F(ReceiveCANWindow, ADamagedFileIsReportedAndTheWindowOpensOnResetRows) {
    // The row element is never closed, so the file cannot be read.
    folder.write(File, "<Receive_Frames><row COBID=\"1\"></Receive_Frames>");
    show([&](TFReceiveCAN&) {
        ASSERT_EQ(driver().boxes().size(), 1u);
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(cells(1), QStringList({"Y", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    });
}

TEST_F(ReceiveCANWindow, RowButtonsWorkOnTheCurrentRow) {
    show([&](TFReceiveCAN& w) {
        fill(1, Valid);
        grid().SetRow(1);
        press(w.Btn_CopyRow);
        grid().SetRow(2);
        press(w.Btn_PasteRow);
        EXPECT_EQ(cells(2), Valid);
        grid().SetRow(1);
        press(w.Btn_InsRow);
        // The inserted row starts with Enable "Y", and the old row 1 moves down to row 3.
        EXPECT_EQ(cells(1)[0], "Y");
        EXPECT_EQ(cells(3), Valid);
        driver().answerNextBox(mrYes);
        press(w.Btn_DelRow);
        EXPECT_EQ(boxTexts(), QStringList({"Are you sure to delete the Row number 1"}));
        // Deleting row 1 brings the copy back to row 1.
        EXPECT_EQ(cells(1), Valid);
    });
}

// The six buttons tell what they do in this window, not what its columns hold.
TEST_F(ReceiveCANWindow, TheButtonHintsAreTheWindowsOwn) {
    EXPECT_EQ(window->Btn_OK->Hint(), "Confirm and save the Receive CAN Frames List");
    EXPECT_EQ(window->Btn_Cancel->Hint(), "Exit without save the Receive CAN Frames List");
    EXPECT_EQ(window->Btn_PasteRow->Hint(), "Paste the Copied Fields in the Selected Row");
}

// Text typed into a cell whose editor is still open is a change: the close box asks, No keeps
// it in its cell, and once the user says Yes it is gone when the window opens again: the cells
// show the file, and no editor of the earlier showing.
TEST_F(ReceiveCANWindow, AnEditorLeftOpenDoesNotOutliveTheWindow) {
    show([&](TFReceiveCAN& w) {
        grid().SetFocus();
        grid().SetCol(crMnemonic);
        grid().SetRow(1);
        // F2 opens the cell's in-place editor on the Mnemonic cell.
        keyPress(grid(), VK_F2);
        ASSERT_TRUE(grid().InplaceEditor() && grid().InplaceEditor()->Visible());
        typeChar(*grid().InplaceEditor(), 'x');
        driver().answerNextBox(mrNo);
        // The discard question is answered No at the first close and Yes at the second.
        driver().answerNextBox(mrYes);
        driver().onNextModal([&](TForm&) {
            EXPECT_EQ(boxTexts(), QStringList({Discard_Question}));
            EXPECT_EQ(grid().GetCellEx(crMnemonic, 1), "x");
            w.Perform(WM_CLOSE);
        });
        w.Perform(WM_CLOSE);
    });
    show([&](TFReceiveCAN&) {
        EXPECT_FALSE(grid().EditMode());
        EXPECT_FALSE(grid().InplaceEditor()->Visible());
        // The new showing reloads the cells from the project folder, which holds no file, so the
        // typed text is gone.
        EXPECT_EQ(grid().GetCellEx(crMnemonic, 1), "");
    });
}

// Esc leaves an unchanged table at once; changed rows are left only once the user says so.
TEST_F(ReceiveCANWindow, EscAsksBeforeThrowingChangedRowsAway) {
    expectEscAsksAfter([&](TFReceiveCAN&) { fill(1, Valid); }, File);
}

}  // namespace
