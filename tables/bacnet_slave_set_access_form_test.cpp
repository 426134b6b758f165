/*
 * Tests the BACnet object window through TableWindowFixture. SetUp creates a real unit picker and
 * installs it as the global FBACnet_Eng_Unit, because the window's double-click handler opens the
 * picker through that global. The tests cover the table layout and how the general parameters
 * change the row limits. They also cover byte-exact round trips, loading stopped by a missing
 * attribute, refusals on OK, default lengths on write, the unit picker, and Esc.
 */
#include "tables/bacnet_slave_set_access_form.h"

#include "tables/bacnet_eng_unit_form.h"
#include "tables/bacnet_slave_validation.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"

namespace {

const char File[] = "BACnet_Slave.xml";

// Seven fields in file column order, Data_Type through Mnemonic; Bit is empty and Swap is "N".
const QStringList Read_Object{"Analog Input", "62", "10", "", "4", "N", "Boiler temperature"};
// A write object with every field set, including bit 3 and swap "Y".
const QStringList Write_Object{"Binary Out", "95", "20", "3", "1", "Y", "Pump"};

class BACnetObjectsWindow : public TableWindowFixture<TFBACnetSlaveSetAccess> {
protected:
    void SetUp() override {
        TableWindowFixture::SetUp();
        picker = std::make_unique<TFBACnet_Eng_Unit>(nullptr);
        picker->Create();
        // The window reads FBACnet_Eng_Unit on a unit double click, so this must be set before any
        // test shows it.
        FBACnet_Eng_Unit = picker.get();
    }
    void TearDown() override {
        // Cleared before the picker is destroyed, so the global never points at a freed window.
        FBACnet_Eng_Unit = nullptr;
        picker.reset();
        TableWindowFixture::TearDown();
    }
    TExColumnGrid& read() { return *window->ACG_BACnet_in_Read; }
    TExColumnGrid& write() { return *window->ACG_BACnet_in_Write; }
    // A limit text of "1" makes the window pick the 1000-row limit; with no file written, it keeps
    // 2000.
    void writeParGen(const char* limit) {
        folder.write("ParGen.xml", QByteArray("<Par_Gen><BACnet_Desc_Chars_Limit>") + limit +
                                       "</BACnet_Desc_Chars_Limit></Par_Gen>");
    }
    std::unique_ptr<TFBACnet_Eng_Unit> picker;
};

TEST_F(BACnetObjectsWindow, TwoTablesOfObjectsWhoseSizeFollowsTheGeneralParameters) {
    EXPECT_EQ(window->ClientWidth(), 764);
    EXPECT_EQ(window->Caption(), "BACnet Set Access");
    EXPECT_EQ(window->TS_BACnet_in_Write->Caption(), "BACnet in Write");
    EXPECT_TRUE(read().IsHiddenColumn(bcSwap));
    EXPECT_TRUE(write().IsHiddenColumn(bcSwap));
    // Index 12 is the last of the 13 read types, and index 7 below is "Multi State Output" among
    // the 10 write types.
    EXPECT_EQ(read().Columns().Items(bcDataType)->ComboItems().Strings(12), "Accumulator");
    EXPECT_EQ(write().Columns().Items(bcDataType)->ComboItems().Strings(7), "Multi State Output");
    EXPECT_EQ(write().Columns().Items(bcEngUnit)->Header(), "Eng. Unit");
    show([&](TFBACnetSlaveSetAccess& w) {
        EXPECT_FALSE(w.Desc_Lenght);
        // 2001 is 2000 data rows plus the header row.
        EXPECT_EQ(read().RowCount(), 2001);
        EXPECT_EQ(read().Columns().Items(bcPosition)->ComboItems().Strings(1499), "1499");
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_BACnet_in_Read);
    });
    writeParGen("1");
    show([&](TFBACnetSlaveSetAccess& w) {
        EXPECT_TRUE(w.Desc_Lenght);
        EXPECT_EQ(read().RowCount(), 1001);
        EXPECT_EQ(write().RowCount(), 1001);
    });
    // A declaration and a comment before the root change nothing.
    folder.write("ParGen.xml", "<?xml version=\"1.0\"?>\r\n<!--SW_VERSION = 1.001-->\r\n"
                               "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
    show([&](TFBACnetSlaveSetAccess& w) {
        EXPECT_TRUE(w.Desc_Lenght);
        EXPECT_EQ(read().RowCount(), 1001);
    });
}

TEST_F(BACnetObjectsWindow, ObjectsReadBackUnchangedAndARowWithoutARequiredAttributeEndsTheLoading) {
    // The save must reproduce these bytes exactly for the check after OK to pass.
    const QByteArray original = Table_Groups_Xml(BACnet_Slave_File, {{Read_Object}, {Write_Object}});
    folder.write(File, original);
    show([&](TFBACnetSlaveSetAccess& w) {
        EXPECT_EQ(rowCells(read(), 1, bcDataType, bcMnemonic), Read_Object);
        EXPECT_EQ(rowCells(write(), 1, bcDataType, bcMnemonic), Write_Object);
        press(w.Btn_OK);
    });
    EXPECT_TRUE(driver().boxes().empty()) << boxTexts().join('\n').toStdString();
    EXPECT_EQ(fileBytes(File), original);

    // Row 2 lacks Length, and neither row has Swap.
    folder.write(File, "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"1\" "
                       "Position=\"0\" Bit=\"\" Length=\"4\" Mnemonic=\"a\"/><row Data_Type=\"Analog Input\" "
                       "Eng_Unit=\"1\" Position=\"4\" Bit=\"\" Mnemonic=\"b\"/></BACnet_in_Read></BACnet_to_Modbus>");
    show([&](TFBACnetSlaveSetAccess&) {
        // The missing Swap comes back as the default "N".
        EXPECT_EQ(rowCells(read(), 1, bcDataType, bcMnemonic), QStringList({"Analog Input", "1", "0", "", "4", "N", "a"}));
        // Loading stops at row 2, so it stays empty and a single message names the attribute and
        // the file.
        EXPECT_EQ(read().GetCellEx(bcDataType, 2), "");
    });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_TRUE(driver().boxes()[0].text.startsWith("Attribute \"Length\" is missing in row 2 of " + folder.file(File)));
}

TEST_F(BACnetObjectsWindow, TooManyObjectsAreRefusedWithTheLimit) {
    writeParGen("1");
    show([&](TFBACnetSlaveSetAccess& w) {
        // 600 + 401 = 1001 objects, one over the 1000 allowed with the limit set to "1".
        for (int r = 1; r <= 600; ++r) fillRow(read(), r, {"Analog Input", "0", "0", "", "4"});
        for (int r = 1; r <= 401; ++r) fillRow(write(), r, {"Analog Out", "0", "0", "", "4"});
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        // Puts position 1500 past the last item 1499; the expected messages show that this second
        // OK reports only the position error.
        fillRow(write(), 1, {"Analog Out", "0", "1500", "", "4"});
        press(w.Btn_OK);
    });
    EXPECT_EQ(boxTexts(), QStringList({"Error!! Too many Requests. Max requests 1000",
                                       "Error row 1!! [BACnet in Write] Position must be between 0 and 1499",
                                       Discard_Question}));
    // Neither OK saved anything, so the file is still absent.
    EXPECT_EQ(fileBytes(File), "<missing>");
}

TEST_F(BACnetObjectsWindow, AMnemonicWithASeparatorIsRefusedOnOK) {
    show([&](TFBACnetSlaveSetAccess& w) {
        // Only ";" and a line break are refused; the space in "in out" is accepted.
        fillRow(read(), 1, {"Analog Input", "62", "0", "", "4", "N", "in;out"});
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        fillRow(read(), 1, {"Analog Input", "62", "0", "", "4", "N", "in out"});
        fillRow(write(), 1, {"Analog Out", "62", "0", "", "4", "N", "line\nbreak"});
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
    });
    EXPECT_EQ(boxTexts(), QStringList({"Error row 1!! [BACnet in Read] Mnemonic must not contain \";\" or a line break",
                                       "Error row 1!! [BACnet in Write] Mnemonic must not contain \";\" or a line break",
                                       Discard_Question}));
    EXPECT_EQ(fileBytes(File), "<missing>");
}

// Choosing a type in the write table gives its default length; the read table keeps its own.
TEST_F(BACnetObjectsWindow, AWriteTypeChosenSetsItsLength) {
    show([&](TFBACnetSlaveSetAccess&) {
        // Item 5 is "Large Analog Value" in the write type list, and its default length is "8".
        write().OnComboChange(&write(), bcDataType, 2, 5, "Large Analog Value");
        EXPECT_EQ(write().GetCellEx(bcLength, 2), "8");
        read().SetCellEx(bcLength, 2, "2");
        read().OnComboChange(&read(), bcDataType, 2, 5, "Large Analog Value");
        EXPECT_EQ(read().GetCellEx(bcLength, 2), "2");
    });
}

// A double click on a unit cell hands the code to the picker and takes the chosen one back on
// OK; Cancel leaves the cell.
TEST_F(BACnetObjectsWindow, ADoubleClickOnAUnitCellPicksTheUnit) {
    show([&](TFBACnetSlaveSetAccess& w) {
        // Code 62 must reach the picker as text and be described as degrees-Celsius.
        write().SetCellEx(bcEngUnit, 4, "62");
        driver().onNextModal([&](TForm&) {
            EXPECT_EQ(picker->E_Selected_EU->Text(), "62");
            EXPECT_EQ(picker->Label5->Caption(), "-> degrees-Celsius");
            picker->E_Selected_EU->SetText("64");
            press(picker->Btn_OK);
        });
        // The handler is called directly; the modal hook above runs inside the picker's ShowModal.
        w.DblClickCell(&write(), 4, bcEngUnit);
        EXPECT_EQ(write().GetCellEx(bcEngUnit, 4), "64");

        // A non-numeric code still opens the picker, which describes it as unknown.
        write().SetCellEx(bcEngUnit, 5, "abc");
        driver().onNextModal([&](TForm&) {
            EXPECT_EQ(picker->Label5->Caption(), "-> unknown");
            picker->E_Selected_EU->SetText("1");
            press(picker->Btn_Cancel);
        });
        w.DblClickCell(&write(), 5, bcEngUnit);
        EXPECT_EQ(write().GetCellEx(bcEngUnit, 5), "abc");
    });
}

// Esc leaves unchanged tables at once; a change is left only once the user says so. Each
// showing opens on the read page again.
TEST_F(BACnetObjectsWindow, EscAsksBeforeThrowingChangedRowsAwayAndEachShowingOpensOnRead) {
    expectEscAsksAfter([&](TFBACnetSlaveSetAccess& w) {
        // Leaving the write page active lets the next show prove that each showing returns to the
        // read page.
        w.PageControl1->SetActivePage(w.TS_BACnet_in_Write);
        write().SetCellEx(bcDataType, 1, "Analog Output");
    }, File);
    show([&](TFBACnetSlaveSetAccess& w) { EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_BACnet_in_Read); });
}

}  // namespace
