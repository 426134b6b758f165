#include "config/network/network_window_fixture.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/controls/inplace_edit.h"

#include "config/network/param_value_checks.h"

#include <set>

namespace {

// The own description's head station: slot 0 the access point with five subslots, slot 1 a
// fixed module, slot 2 empty with two modules to choose, slots 3 and 5 modules without
// subslots, slot 4 empty.
TEST_F(ModulesWindowTest, ModulesAndSubmodulesArePlacedByTheDescriptionsRules) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            EXPECT_EQ(slots_().RowCount(), 11);
            EXPECT_EQ(rowTexts(1).mid(0, 6), QStringList({"0", "1 - Head", "Test Device", "Head station",
                                                          "Head Submodule", "IDT_VSM_DAP_Info"}));
            EXPECT_TRUE(slots_().ReadOnly(TSlotColumn::scModule, 1));
            EXPECT_TRUE(slots_().ReadOnly(TSlotColumn::scSubmodule, 1));
            EXPECT_FALSE(slots_().ReadOnly(TSlotColumn::scSubmodule, slotRow(0, 2)));
            EXPECT_EQ(slots_().Colors(TSlotColumn::scSlot, 1), RGB(255, 216, 176));
            EXPECT_TRUE(slots_().IsHiddenColumn(slots_().RealToDisplCol(TSlotColumn::scAddressIn)) ||
                        slots_().ColCount() == 11);
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, slotRow(3)), "Used Module");

            const int empty = slotRow(2);
            EXPECT_EQ(rowTexts(empty), QStringList({"2", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
            EXPECT_EQ(editorItems(slots_(), TSlotColumn::scModule, empty), QStringList({"", "IO Module", "Used Module"}));
            choose(slots_(), TSlotColumn::scModule, empty, "IO Module");
            EXPECT_EQ(slots_().RowCount(), 13);
            EXPECT_EQ(slots_().Row(), empty);
            EXPECT_EQ(rowTexts(slotRow(2, 1)).mid(1, 5), QStringList({"1 - Channel A", "IO Module", "IDT_M_IO_Info",
                                                                       "Param Submodule", "IDT_SM_PAR_Info"}));
            const int channelB = slotRow(2, 2);
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSubmodule, channelB), "");
            EXPECT_EQ(editorItems(slots_(), TSlotColumn::scSubmodule, channelB),
                      QStringList({"", "Param Submodule", "Input Submodule"}));
            choose(slots_(), TSlotColumn::scSubmodule, channelB, "Input Submodule");
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scInput, channelB), "4");
            choose(slots_(), TSlotColumn::scSubmodule, channelB, "Param Submodule");
            // The parameter grid shows the chosen submodule's record.
            EXPECT_EQ(params().RowCount(), 4);
            EXPECT_EQ(params().GetCellEx(0, 1), "Settings");
            EXPECT_TRUE(params().IsMergedCell(0, 1));
            EXPECT_EQ(params().Colors(0, 1), RGB(255, 255, 0));
            EXPECT_EQ(params().GetCellEx(0, 2), "Mode");
            // Not set yet: what the device will get, the default (its item's text in a list).
            EXPECT_EQ(params().GetCellEx(1, 2), "On");
            EXPECT_EQ(params().GetCellEx(1, 3), "0");
            EXPECT_EQ(m().Shown_Subslot()->ParametersList[0]->Parameters_List[1]->FValue, "");
            EXPECT_EQ(editorItems(params(), 1, 2), QStringList({"Off", "On", "Bad"}));
            choose(params(), 1, 2, "Off");
            const TParam& mode = *m().Shown_Subslot()->ParametersList[0]->Parameters_List[0];
            EXPECT_EQ(mode.FValue, "0");
            // A text of no list entry keeps the value: -1 is no value of the list.
            choose(params(), 1, 2, "Not listed");
            EXPECT_EQ(mode.FValue, "0");
            type(params(), 1, 3, "1");
            type(params(), 4, 3, "flag of B");

            // The empty item takes the module out; choosing it again brings its template back.
            choose(slots_(), TSlotColumn::scModule, slotRow(3), "");
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, slotRow(3)), "");
            choose(slots_(), TSlotColumn::scModule, slotRow(2, 1), "");
            EXPECT_EQ(slots_().RowCount(), 11);
            choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSubmodule, slotRow(2, 1)), "Param Submodule");
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSubmodule, slotRow(2, 2)), "");
            choose(slots_(), TSlotColumn::scSubmodule, slotRow(2, 2), "Param Submodule");
            clickSlotRow(slotRow(2, 2));
            choose(params(), 1, 2, "Off");
            type(params(), 1, 3, "1");
            click(*m().Btn_OK, 5, 5);
        });
        const TPROFINET_Device& d = device(0);
        EXPECT_FALSE(d.SlotList[3]->Selected_Module);
        ASSERT_TRUE(d.SlotList[2]->Selected_Module);
        EXPECT_EQ(d.SlotList[2]->Selected_Module->FName, "IO Module");
        ASSERT_EQ(d.SlotList[2]->SubSlotList.size(), 3u);
        const TPROFINET_Subslot& b = *d.SlotList[2]->SubSlotList[1];
        EXPECT_EQ(b.Selected_SubModule->FName, "Param Submodule");
        EXPECT_EQ(b.ParametersList[0]->Parameters_List[0]->FValue, "0");
        EXPECT_EQ(b.ParametersList[0]->Parameters_List[1]->FValue, "1");
        EXPECT_EQ(b.ParametersList[0]->Parameters_List[1]->FMnemonic, "");
    });
}

// Its handlers find the parameter through the slot grid's selected row, so the parameter grid
// never shows the records of another subslot, device or module than that row's.
TEST_F(ModulesWindowTest, TheParameterGridAlwaysShowsTheSelectedRowsRecords) {
    open([&] {
        addFena();
        addOwn();
        defineModules(2, [&] {
            clickSlotRow(slotRow(0, 2));
            EXPECT_EQ(params().RowCount(), 4);
            // Another module in the selected row's slot: its own subslot's records.
            choose(slots_(), TSlotColumn::scModule, slotRow(1), "Fixed Module");
            EXPECT_EQ(params().RowCount(), 2);
            EXPECT_EQ(params().GetCellEx(0, 1), "");
            clickSlotRow(slotRow(0, 2));
        });
        clickRow(1);
        defineModules(1, [&] {
            const TPROFINET_Subslot* shown = m().Shown_Subslot();
            const bool records = shown && !shown->ParametersList.empty();
            EXPECT_EQ(params().GetCellEx(0, 1), records ? shown->ParametersList[0]->FGroupName : QString());
            EXPECT_NE(params().GetCellEx(0, 1), "Settings");
        });
    });
}

// A press on a header cell of the slot grid, as the user makes it: the selected row stays,
// and with it the parameters it shows.
TEST_F(ModulesWindowTest, AHeaderClickKeepsTheSelectedRowsParameters) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            clickSlotRow(slotRow(0, 2));
            const QString first = params().GetCellEx(0, 1);
            ASSERT_EQ(params().RowCount(), 4);
            const TRect r = slots_().CellRect(slots_().RealToDisplCol(TSlotColumn::scModule), 0);
            click(slots_(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            EXPECT_EQ(params().RowCount(), 4);
            EXPECT_EQ(params().GetCellEx(0, 1), first);
            EXPECT_EQ(slots_().Row(), slotRow(0, 2));
        });
    });
}

TEST_F(ModulesWindowTest, ADeviceWithoutSlotsShowsOneEmptyRow) {
    open([&] {
        addOwn();
        defineModules(1, [] {});
        addFromCatalog(Own_Folder, Own_File, "Test Device", "CAT_C");
        ASSERT_TRUE(device(1).SlotList.empty());
        defineModules(2, [&] {
            EXPECT_EQ(slots_().RowCount(), 2);
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSlot, 1), "");
            EXPECT_FALSE(slots_().HasCheckBox(TSlotColumn::scMapOnlyData, 1));
            type(slots_(), TSlotColumn::scMnemonic, 1, "x");
            click(*m().Btn_OK, 5, 5);
        });
        EXPECT_TRUE(device(1).SlotList.empty());
    });
}

TEST_F(ModulesWindowTest, FlagsAddressesAndMnemonicsAreStoredForEveryRow) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            type(slots_(), TSlotColumn::scMnemonic, 1, "head");
            type(slots_(), TSlotColumn::scMnemonic, slotRow(1, 1), "fixed");
            type(slots_(), TSlotColumn::scAddressIn, slotRow(1, 1), "12");
            type(slots_(), TSlotColumn::scQuantityOut, slotRow(1, 1), "many");
            slots_().OnCheckBoxChange(&slots_(), TSlotColumn::scMapOnlyData, slotRow(1, 1), true);
            slots_().OnCheckBoxChange(&slots_(), TSlotColumn::scDifferentWord, slotRow(0, 2), true);
            // Rows without a subslot store nothing.
            type(slots_(), TSlotColumn::scMnemonic, slotRow(4), "lost");
            click(*m().Btn_OK, 5, 5);
        });
        const TPROFINET_Device& d = device(0);
        EXPECT_EQ(d.SlotList[0]->SubSlotList[0]->FMnemonic, "head");
        const TPROFINET_Subslot& fixed = *d.SlotList[1]->SubSlotList[0];
        EXPECT_EQ(fixed.FMnemonic, "fixed");
        EXPECT_EQ(fixed.FStartAddIn, 12);
        EXPECT_EQ(fixed.FQuantityOut, 0);
        EXPECT_TRUE(fixed.FStatus);
        EXPECT_FALSE(fixed.FWord_Pos);
        EXPECT_TRUE(d.SlotList[0]->SubSlotList[4]->FWord_Pos);
        EXPECT_TRUE(d.SlotList[4]->SubSlotList.empty());
        addressDevices();
        click(*w().Btn_OK, 5, 5);
    });
    open([&] {
        defineModules(1, [&] {
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scMnemonic, 1), "head");
            EXPECT_TRUE(slots_().IsChecked(TSlotColumn::scMapOnlyData, slotRow(1, 1)));
        });
    });
}

// The user's mouse: a press on a subslot's read-only cell and then one press on its flag's box
// sets the flag; the next press clears it.
TEST_F(ModulesWindowTest, OnePressOnAFlagsBoxSetsItAfterAReadOnlyCell) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            const int row = slotRow(1, 1);
            const auto press = [&](int col) {
                const TRect r = slots_().CellRect(slots_().RealToDisplCol(col), row);
                click(slots_(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            };
            const TPROFINET_Subslot& fixed = *m().SlotList[1]->SubSlotList[0];
            press(TSlotColumn::scSubslot);
            press(TSlotColumn::scMapOnlyData);
            EXPECT_TRUE(fixed.FStatus);
            press(TSlotColumn::scMapOnlyData);
            EXPECT_FALSE(fixed.FStatus);
        });
    });
}

TEST_F(ModulesWindowTest, CancelLeavesTheDeviceExactlyAsItWas) {
    open([&] {
        addOwn();
        addressDevices();
        click(*w().Btn_OK, 5, 5);
    });
    const QByteArray before = networkFile();
    open([&] {
        defineModules(1, [&] {
            choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
            choose(slots_(), TSlotColumn::scModule, slotRow(1, 1), "IO Module");
            type(slots_(), TSlotColumn::scMnemonic, 1, "head");
            clickSlotRow(slotRow(0, 2));
            choose(params(), 1, 2, "Bad");
            click(*m().Btn_Cancel, 5, 5);
        });
        addressDevices();
        click(*w().Btn_OK, 5, 5);
    });
    EXPECT_EQ(networkFile(), before);
}

// A value of each data type the vendors' descriptions use is typed into the parameter grid:
// one in range is stored, one outside is refused with its message and the cell shows the
// stored value again.
TEST_F(ModulesWindowTest, AParameterOfEachDataTypeIsSetAndChecked) {
    std::set<QString> done;
    const auto example = [](const TParam& p, QString& good, QString& bad) {
        const QString& t = p.FDataType;
        const QString low = p.FAllowedValues.section(' ', 0, 0).section("..", 0, 0);
        good = low.isEmpty() ? QStringLiteral("1") : low;
        if (t == "Bit") bad = "2";
        else if (t == "BitArea") bad = QString::number((int64_t(1) << p.FBitLength));
        else if (t == "Unsigned8") bad = "256";
        else if (t == "Unsigned16") bad = "65536";
        else if (t == "Unsigned32") bad = "-1";
        else if (t == "Integer8") bad = "128";
        else if (t == "Integer16") bad = "-32769";
        else if (t == "VisibleString") good = "ab", bad = QString(p.FLength + 1, 'x');
        else if (t == "OctetString") good = "1", bad = "1,300";
        else bad.clear();
    };
    const auto walk = [&] {
        std::set<QString> tried;
        defineModules(list().Row(), [&] {
            for (size_t s = 0; s < m().SlotList.size(); ++s) {
                TPROFINET_Slot& slot = *m().SlotList[s];
                const QStringList modules = slot.FFixed ? QStringList{QString()} : slot.ModNameList;
                for (const QString& module : modules) {
                    if (!tried.insert(module).second) continue;
                    if (!module.isEmpty()) choose(slots_(), TSlotColumn::scModule, slotRow(slot.FSlotNum), module);
                    for (const auto& subslot : slot.SubSlotList) {
                        clickSlotRow(slotRow(slot.FSlotNum, subslot->FSubslotNum));
                        int row = 1;
                        for (const auto& group : subslot->ParametersList) {
                            ++row;
                            for (const auto& param : group->Parameters_List) {
                                const int r = row++;
                                if (done.count(param->FDataType)) continue;
                                if (!param->DiscreteList.empty()) {
                                    // A listed value is chosen and stored as its number.
                                    const auto& item = *param->DiscreteList.back();
                                    choose(params(), 1, r, item.FText);
                                    EXPECT_EQ(param->FValue, QString::number(item.FValue));
                                    done.insert(param->FDataType);
                                    continue;
                                }
                                QString good, bad;
                                example(*param, good, bad);
                                if (bad.isEmpty()) continue;
                                SCOPED_TRACE((param->FDataType + " " + param->FName).toStdString());
                                ASSERT_TRUE(Param_Value_Fault(*param, good).isEmpty()) << good.toStdString();
                                EXPECT_EQ(params().GetCellEx(0, r), param->FName);
                                // Typed over a shown default, the same text changes nothing:
                                // the parameter keeps taking its default.
                                const QString stored = good == params().GetCellEx(1, r) ? param->FValue : good;
                                type(params(), 1, r, good);
                                EXPECT_EQ(param->FValue, stored);
                                driver().reset();
                                type(params(), 1, r, bad);
                                EXPECT_EQ(param->FValue, stored);
                                EXPECT_EQ(params().GetCellEx(1, r), good);
                                ASSERT_EQ(driver().boxes().size(), 1u);
                                EXPECT_EQ(driver().boxes()[0].text, Param_Value_Fault(*param, bad));
                                done.insert(param->FDataType);
                            }
                        }
                    }
                }
            }
        });
    };
    open([&] {
        addLeuze();
        walk();
        addFena();
        walk();
    });
    // Both descriptions' parameters are of these types; the vendors' octet strings are IO data.
    EXPECT_EQ(done, (std::set<QString>{"Bit", "BitArea", "Integer16", "Integer8", "Unsigned16", "Unsigned32",
                                       "Unsigned8", "VisibleString"}));
}

// Keys move the slot grid's selection as a click does: the parameter grid shows the new row's
// records at once, and a value typed there lands in that row's subslot.
TEST_F(ModulesWindowTest, TheParameterGridFollowsTheSelectedSlotRowByKeys) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            const int withRecords = slotRow(0, 2);
            clickSlotRow(withRecords - 1);
            ASSERT_EQ(params().RowCount(), 2);
            slots_().SetFocus();
            keyPress(slots_(), VK_DOWN);
            ASSERT_EQ(slots_().Row(), withRecords);
            ASSERT_EQ(params().RowCount(), 4);
            EXPECT_EQ(params().GetCellEx(0, 1), m().Shown_Subslot()->ParametersList[0]->FGroupName);
            type(params(), 1, 3, "1");
            EXPECT_EQ(m().Shown_Subslot()->ParametersList[0]->Parameters_List[1]->FValue, "1");
            keyPress(slots_(), VK_UP);
            EXPECT_EQ(params().RowCount(), 2);
            EXPECT_EQ(params().GetCellEx(0, 1), "");
            click(*m().Btn_Cancel, 5, 5);
        });
    });
}

// Text typed into a cell whose editor is still open is a change: the close box asks, No keeps
// it in its cell, and once the user says Yes it is gone when the window opens again: the cells
// show what the device holds, and OK keeps it.
TEST_F(ModulesWindowTest, AnEditorLeftOpenDoesNotOutliveTheWindow) {
    open([&] {
        addOwn();
        driver().reset();
        defineModules(1, [&] {
            slots_().SetFocus();
            slots_().SetCol(slots_().RealToDisplCol(TSlotColumn::scMnemonic));
            slots_().SetRow(slotRow(0, 2));
            keyPress(slots_(), VK_F2);
            ASSERT_TRUE(slots_().InplaceEditor() && slots_().InplaceEditor()->Visible());
            typeChar(*slots_().InplaceEditor(), 'x');
            driver().answerNextBox(mrNo);
            driver().answerNextBox(mrYes);
            driver().onNextModal([&](TForm&) {
                EXPECT_EQ(boxTexts(), QStringList({"Do you want to exit without saving changes?"}));
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scMnemonic, slotRow(0, 2)), "x");
                m().Perform(WM_CLOSE);
            });
            m().Perform(WM_CLOSE);
        });
        defineModules(1, [&] {
            EXPECT_FALSE(slots_().EditMode());
            EXPECT_FALSE(slots_().InplaceEditor()->Visible());
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scMnemonic, slotRow(0, 2)), "");
            click(*m().Btn_OK, 5, 5);
        });
        EXPECT_EQ(m().Row_Subslot(slotRow(0, 2))->FMnemonic, "");
    });
}

// Esc, the close box and Cancel leave unchanged modules at once; changed ones only once the
// user says so, with No the default answer, and the device keeps what it had.
TEST_F(ModulesWindowTest, LeavingChangedModulesAsksFirst) {
    open([&] {
        addOwn();
        const auto esc = [&] {
            m().Btn_OK->SetFocus();
            keyPress(*m().Btn_OK, VK_ESCAPE);
        };
        driver().reset();
        defineModules(1, [&] { esc(); });
        EXPECT_TRUE(driver().boxes().empty());
        defineModules(1, [&] {
            choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
            driver().answerNextBox(mrNo);
            driver().answerNextBox(mrNo);
            driver().answerNextBox(mrYes);
            driver().onNextModal([&](TForm&) {
                EXPECT_EQ(boxTexts(), QStringList({"Do you want to exit without saving changes?"}));
                m().Perform(WM_CLOSE);
            });
            driver().onNextModal([&](TForm&) { click(*m().Btn_Cancel, 5, 5); });
            esc();
        });
        ASSERT_EQ(driver().boxes().size(), 3u);
        EXPECT_EQ(driver().boxes()[0].defaultButton, mbNo);
        EXPECT_FALSE(device(0).SlotList[2]->Selected_Module);
    });
}


// The editor of a parameter is left open and the user presses another slot row, or types a
// Mnemonic and presses OK: each value lands in its own subslot (or parameter) before anything
// shows or takes another, and the saved network holds it.
TEST_F(ModulesWindowTest, AValueLeftInItsEditorLandsInItsOwnSubslot) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
            const int head = slotRow(0, 2), channel = slotRow(2, 1);
            pressCell(slots_(), TSlotColumn::scSubslot, head);
            ASSERT_EQ(params().RowCount(), 4);
            // Row 3: the Flag bit, shown at its default.
            ASSERT_EQ(params().GetCellEx(1, 3), "0");
            pressCell(params(), 1, 3);
            typeOver(params(), "1");
            ASSERT_TRUE(params().InplaceEditor()->Visible());
            pressCell(slots_(), TSlotColumn::scSubslot, channel);
            ASSERT_EQ(slots_().Row(), channel);
            const auto flag = [&](int row) { return m().Row_Subslot(row)->ParametersList[0]->Parameters_List[1]->FValue; };
            EXPECT_EQ(flag(head), "1");
            EXPECT_EQ(flag(channel), "");
            EXPECT_EQ(params().GetCellEx(1, 3), "0");
            // A value the parameter cannot take, left open: refused with its message on the
            // way to another row, which shows nothing of it.
            pressCell(params(), 1, 3);
            typeOver(params(), "7");
            driver().reset();
            pressCell(slots_(), TSlotColumn::scSubslot, head);
            EXPECT_EQ(boxTexts().size(), 1u);
            EXPECT_EQ(flag(channel), "");
            EXPECT_EQ(flag(head), "1");
            EXPECT_EQ(params().GetCellEx(1, 3), "1");

            pressCell(slots_(), TSlotColumn::scMnemonic, head);
            typeOver(slots_(), "MNX");
            ASSERT_TRUE(slots_().InplaceEditor()->Visible());
            click(*m().Btn_OK, 5, 5);
        });
        EXPECT_EQ(headSubslot().FMnemonic, "MNX");
        addressDevices();
        click(*w().Btn_OK, 5, 5);
    });
    EXPECT_TRUE(networkFile().contains("MNX")) << networkFile().toStdString();
}

// A value its parameter cannot take, still open in its editor: OK gives its message and the
// window stays open with the parameter as it was (Cancel then leaves); the ways out that throw
// changes away, the close box and Cancel, throw it away untold.
TEST_F(ModulesWindowTest, ARefusedValueOpenIsToldOnlyOnOk) {
    struct Road {
        const char* name;
        std::function<void()> leave;
        int boxes;
    };
    const Road roads[] = {
        {"OK",
         [&] {
             driver().onNextModal([&](TForm&) {
                 EXPECT_EQ(boxTexts().size(), 1u);
                 EXPECT_TRUE(params().EditMode());
                 EXPECT_EQ(m().Shown_Subslot()->ParametersList[0]->Parameters_List[1]->FValue, "");
                 click(*m().Btn_Cancel, 5, 5);
             });
             m().SetModalResult(mrOk);
         },
         1},
        {"the close box", [&] { m().Perform(WM_CLOSE); }, 0},
        {"Cancel", [&] { click(*m().Btn_Cancel, 5, 5); }, 0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        open([&] {
            addOwn();
            driver().reset();
            defineModules(1, [&] {
                pressCell(slots_(), TSlotColumn::scSubslot, slotRow(0, 2));
                pressCell(params(), 1, 3);
                typeOver(params(), "7");
                road.leave();
            });
            EXPECT_EQ(boxTexts().size(), size_t(road.boxes));
            EXPECT_EQ(headSubslot().ParametersList[0]->Parameters_List[1]->FValue, "");
        });
    }
}

// The user's pointer and wheel in the open list of a Module cell: the item they highlight and
// Enter takes is the slot's module.
TEST_F(ModulesWindowTest, EnterTakesTheModuleHighlightedInTheOpenList) {
    const auto wheelOver = [](TWinControl& list, TPoint client) {
        const TPoint screen = list.ClientToScreen(client);
        DeliverMessage(list, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16,
                       MakeLParam(screen.X, screen.Y));
    };
    for (const bool byWheel : {false, true}) {
        open([&] {
            addOwn();
            defineModules(1, [&] {
                const int row = slotRow(2);
                pressCell(slots_(), TSlotColumn::scModule, row);
                keyPress(slots_(), VK_F2);
                TGridCombo& combo = *slots_().Combobox();
                ASSERT_TRUE(combo.Visible());
                keyPress(combo, VK_DOWN, ssAlt);
                ASSERT_TRUE(combo.DroppedDown());
                const int item = static_cast<int>(combo.Items().indexOf("IO Module"));
                const TRect r = combo.DropList()->ItemRect(item);
                const TPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
                if (byWheel) wheelOver(*combo.DropList(), centre);
                else mouseMove(*combo.DropList(), centre.X, centre.Y);
                keyPress(combo, VK_RETURN);
                processPosted();
                EXPECT_FALSE(combo.DroppedDown());
                ASSERT_TRUE(m().SlotList[2]->Selected_Module) << byWheel;
                EXPECT_EQ(m().SlotList[2]->Selected_Module->FName, "IO Module");
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, slotRow(2)), "IO Module");
            });
        });
    }
}

// A listed parameter whose stored value is none of its items shows an empty cell; a click on
// the list's first item stores that item's value.
TEST_F(ModulesWindowTest, TheFirstItemOfAListParameterCanBePicked) {
    open([&] {
        addOwn();
        const auto mode = [&]() -> TParam& { return *headSubslot().ParametersList[0]->Parameters_List[0]; };
        ASSERT_FALSE(mode().DiscreteList.empty());
        const QString first = QString::number(mode().DiscreteList[0]->FValue);
        mode().FValue = "5";
        defineModules(1, [&] {
            pressCell(slots_(), TSlotColumn::scSubslot, slotRow(0, 2));
            ASSERT_EQ(params().GetCellEx(1, 2), "");
            pressCell(params(), 1, 2);
            keyPress(params(), VK_F2);
            TGridCombo& combo = *params().Combobox();
            ASSERT_TRUE(combo.Visible());
            EXPECT_EQ(combo.Text(), "");
            keyPress(combo, VK_DOWN, ssAlt);
            const TRect r = combo.DropList()->ItemRect(0);
            click(*combo.DropList(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            processPosted();
            click(*m().Btn_OK, 5, 5);
        });
        EXPECT_EQ(mode().FValue, first);
    });
}


// A click on the module already shown in a slot's open list changes nothing: the submodules
// chosen under it stay.
TEST_F(ModulesWindowTest, ClickingTheShownModuleKeepsTheSlotsSubmodules) {
    open([&] {
        addOwn();
        defineModules(1, [&] {
            choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
            choose(slots_(), TSlotColumn::scSubmodule, slotRow(2, 2), "Input Submodule");
            pressCell(slots_(), TSlotColumn::scModule, slotRow(2, 1));
            keyPress(slots_(), VK_F2);
            TGridCombo& combo = *slots_().Combobox();
            ASSERT_TRUE(combo.Visible());
            keyPress(combo, VK_DOWN, ssAlt);
            const TRect r = combo.DropList()->ItemRect(static_cast<int>(combo.Items().indexOf("IO Module")));
            click(*combo.DropList(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            processPosted();
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSubmodule, slotRow(2, 2)), "Input Submodule");
            click(*m().Btn_OK, 5, 5);
        });
        const auto& channelB = device(0).SlotList[2]->SubSlotList.at(1)->Selected_SubModule;
        ASSERT_TRUE(channelB);
        EXPECT_EQ(channelB->FName, "Input Submodule");
    });
}

// Letters typed in quick succession into the module list and into a parameter's list pick the
// item they begin, though each module picked on the way rebuilds the slot rows; after a pause a
// letter steps to the next item it begins. OK keeps what the lists showed.
TEST_F(ModulesWindowTest, LettersTypedTogetherPickTheItemTheyBegin) {
    const auto code = [&]() -> TParam& {
        return *device(0).SlotList.at(1)->SubSlotList.at(0)->ParametersList.at(0)->Parameters_List.at(0);
    };
    open([&] {
        addTyping();
        defineModules(1, [&] {
            const int row = slotRow(1);
            pressCell(slots_(), TSlotColumn::scModule, row);
            typeOver(slots_(), "dio");
            // The list kept the keyboard through the picks on the way.
            EXPECT_EQ(FocusedControl(), slots_().Combobox());
            EXPECT_EQ(slots_().Combobox()->Text(), "DIO 8xLogicLevel");
            keyPress(*FocusedControl(), VK_RETURN);
            processPosted();
            EXPECT_FALSE(slots_().EditMode());
            EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, row), "DIO 8xLogicLevel");
            ASSERT_EQ(params().GetCellEx(0, 2), "Code type");

            pressCell(params(), TFPROFINET_Modules_Def::pcValue, 2);
            typeOver(params(), "code1");
            EXPECT_EQ(params().Combobox()->Text(), "Code128");
            advance(600);
            typeOver(params(), "c");
            keyPress(*FocusedControl(), VK_RETURN);
            processPosted();
            EXPECT_FALSE(params().EditMode());
            EXPECT_EQ(params().GetCellEx(TFPROFINET_Modules_Def::pcValue, 2), "Codabar");
            click(*m().Btn_OK, 5, 5);
        });
        ASSERT_TRUE(device(0).SlotList.at(1)->Selected_Module);
        EXPECT_EQ(device(0).SlotList.at(1)->Selected_Module->FName, "DIO 8xLogicLevel");
        EXPECT_EQ(code().FValue, "11");
    });
}

// Letters typed into the Module list on a slot's second row: the first picks a module of one
// subslot, which takes that row away, yet the list stays on its own slot (over the slot's row)
// and the letters after it, Enter and OK go to that slot; the next slot keeps its module.
TEST_F(ModulesWindowTest, LettersTypedOnASubslotRowPickForTheirOwnSlot) {
    struct Case {
        int Slot;
        const char* Letters;
        const char* Picked;
        bool Dropped;
    };
    // Slot 2, the last, holds the two-subslot module from the start; the rows below its
    // second row are dropped.
    for (const Case& c : {Case{1, "dio", "DIO 8xLogicLevel", false}, Case{1, "dio", "DIO 8xLogicLevel", true},
                          Case{2, "di", "DI 8xLogicLevel", false}}) {
        SCOPED_TRACE(QStringLiteral("slot %1, \"%2\"%3").arg(c.Slot).arg(c.Letters).arg(c.Dropped ? ", list dropped" : "")
                         .toStdString());
        open([&] {
            addTyping();
            defineModules(1, [&] {
                choose(slots_(), TSlotColumn::scModule, slotRow(1), "Twin DI 2x8");
                ASSERT_EQ(slots_().GetCellEx(TSlotColumn::scSlot, slotRow(1, 2)), "1");
                pressCell(slots_(), TSlotColumn::scModule, slotRow(c.Slot, 2));
                TGridCombo& list = *slots_().Combobox();
                if (c.Dropped) {
                    keyPress(slots_(), VK_F2);
                    keyPress(list, VK_DOWN, ssAlt);
                    ASSERT_TRUE(list.DroppedDown());
                }
                typeOver(slots_(), c.Letters);
                ASSERT_TRUE(slots_().EditMode());
                EXPECT_EQ(FocusedControl(), &list);
                EXPECT_EQ(list.Text(), c.Picked);
                const int row = slotRow(c.Slot);
                EXPECT_EQ(slots_().Row(), row);
                const TRect cell = slots_().CellRect(slots_().RealToDisplCol(TSlotColumn::scModule), row);
                const int middle = list.Top() + list.Height() / 2;
                EXPECT_TRUE(middle > cell.Top && middle < cell.Bottom) << middle << " " << cell.Top;
                keyPress(list, VK_RETURN);
                processPosted();
                EXPECT_FALSE(slots_().EditMode());
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, row), c.Picked);
                click(*m().Btn_OK, 5, 5);
            });
            const auto moduleOf = [&](size_t slot) {
                const auto& module = device(0).SlotList.at(slot)->Selected_Module;
                return module ? module->FName : QString();
            };
            EXPECT_EQ(moduleOf(size_t(c.Slot)), c.Picked);
            EXPECT_EQ(device(0).SlotList.at(size_t(c.Slot))->SubSlotList.size(), 1u);
            if (c.Slot == 1) {
                EXPECT_EQ(moduleOf(2), "Twin DI 2x8");
                EXPECT_EQ(device(0).SlotList.at(2)->SubSlotList.size(), 2u);
            }
        });
    }
}

// Letters typed into a slot's Module list pass through another module, whose pick rebuilds the
// slot; Escape, or the letters coming back to the module the slot had, leave the slot as it
// was: its subslots and what the user set on them. Only a module the list ends on is taken.
TEST_F(ModulesWindowTest, AModuleListLeftOnTheShownModuleKeepsTheSlot) {
    struct Case {
        const char* Letters;
        uint16_t LastKey;
        const char* Kept;
    };
    for (const Case& c : {Case{"d", VK_ESCAPE, "Twin DI 2x8"}, Case{"dt", VK_RETURN, "Twin DI 2x8"},
                          Case{"dt", VK_TAB, "Twin DI 2x8"}, Case{"d", VK_RETURN, "DI 8xLogicLevel"}}) {
        SCOPED_TRACE(QStringLiteral("\"%1\" then key %2").arg(c.Letters).arg(c.LastKey).toStdString());
        open([&] {
            addTyping();
            defineModules(1, [&] {
                choose(slots_(), TSlotColumn::scModule, slotRow(1), "Twin DI 2x8");
                type(slots_(), TSlotColumn::scMnemonic, slotRow(1, 2), "kept");
                pressCell(slots_(), TSlotColumn::scModule, slotRow(1, 2));
                typeLettersThen(slots_(), c.Letters, c.LastKey);
                EXPECT_FALSE(slots_().EditMode());
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, slotRow(1)), c.Kept);
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scModule, slotRow(2)), "Twin DI 2x8");
                click(*m().Btn_OK, 5, 5);
            });
            const TPROFINET_Slot& slot = *device(0).SlotList.at(1);
            ASSERT_TRUE(slot.Selected_Module);
            EXPECT_EQ(slot.Selected_Module->FName, c.Kept);
            if (QString(c.Kept).startsWith("Twin")) {
                ASSERT_EQ(slot.SubSlotList.size(), 2u);
                EXPECT_EQ(slot.SubSlotList[1]->FMnemonic, "kept");
            }
        });
    }
}

// Letters typed into a subslot's Submodule list, or a parameter's value list, pick each item
// they pass; Escape, or letters that come back to the item shown, leave the subslot with the
// submodule it had and the parameter values the user set under it.
TEST_F(ModulesWindowTest, ASubmoduleOrValueListLeftOnTheShownItemKeepsTheValues) {
    struct Case {
        const char* Letters;
        uint16_t LastKey;
        const char* Submodule;
        const char* Value;
        bool Dropped = false;
    };
    for (const Case& c : {Case{"i", VK_ESCAPE, "Param Submodule", "1"}, Case{"i", VK_ESCAPE, "Param Submodule", "1", true},
                          Case{"ip", VK_RETURN, "Param Submodule", "1"}, Case{"i", VK_RETURN, "Input Submodule", nullptr},
                          Case{"i", VK_RETURN, "Input Submodule", nullptr, true}}) {
        SCOPED_TRACE(QStringLiteral("\"%1\" then key %2%3").arg(c.Letters).arg(c.LastKey).arg(c.Dropped ? ", list dropped" : "")
                         .toStdString());
        open([&] {
            addOwn();
            defineModules(1, [&] {
                choose(slots_(), TSlotColumn::scModule, slotRow(2), "IO Module");
                choose(slots_(), TSlotColumn::scSubmodule, slotRow(2, 2), "Param Submodule");
                clickSlotRow(slotRow(2, 2));
                type(params(), 1, 3, "1");
                pressCell(slots_(), TSlotColumn::scSubmodule, slotRow(2, 2));
                if (c.Dropped) {
                    keyPress(slots_(), VK_F2);
                    keyPress(*slots_().Combobox(), VK_DOWN, ssAlt);
                    ASSERT_TRUE(slots_().Combobox()->DroppedDown());
                }
                typeLettersThen(slots_(), c.Letters, c.LastKey);
                EXPECT_FALSE(slots_().EditMode());
                EXPECT_EQ(slots_().GetCellEx(TSlotColumn::scSubmodule, slotRow(2, 2)), c.Submodule);
                click(*m().Btn_OK, 5, 5);
            });
            const TPROFINET_Subslot& b = *device(0).SlotList.at(2)->SubSlotList.at(1);
            ASSERT_TRUE(b.Selected_SubModule);
            EXPECT_EQ(b.Selected_SubModule->FName, c.Submodule);
            if (c.Value) {
                EXPECT_EQ(b.ParametersList.at(0)->Parameters_List.at(1)->FValue, c.Value);
            }
        });
    }
}

TEST_F(ModulesWindowTest, EscapeInAParameterListKeepsTheValue) {
    const auto code = [&]() -> TParam& {
        return *device(0).SlotList.at(1)->SubSlotList.at(0)->ParametersList.at(0)->Parameters_List.at(0);
    };
    open([&] {
        addTyping();
        QString stored;
        defineModules(1, [&] {
            choose(slots_(), TSlotColumn::scModule, slotRow(1), "DIO 8xLogicLevel");
            clickSlotRow(slotRow(1));
            ASSERT_EQ(params().GetCellEx(0, 2), "Code type");
            stored = m().Shown_Subslot()->ParametersList.at(0)->Parameters_List.at(0)->FValue;
            const QString before = params().GetCellEx(TFPROFINET_Modules_Def::pcValue, 2);
            pressCell(params(), TFPROFINET_Modules_Def::pcValue, 2);
            typeLettersThen(params(), "c", VK_ESCAPE);
            EXPECT_FALSE(params().EditMode());
            EXPECT_EQ(params().GetCellEx(TFPROFINET_Modules_Def::pcValue, 2), before);
            click(*m().Btn_OK, 5, 5);
        });
        EXPECT_EQ(code().FValue, stored);
    });
}

// Each opening of the window starts on the first row, scrolled to it, wherever the current
// cell stood when it closed on this or another device.
TEST_F(ModulesWindowTest, EveryDeviceOpensOnTheFirstRow) {
    open([&] {
        addFena();
        addOwn();
        const auto leaveOnLastRow = [&] {
            TExStringGrid& grid = slots_();
            pressCell(grid, TSlotColumn::scModuleDesc, grid.RowCount() - 1);
            grid.SetTopRow(grid.RowCount() - 1);
            ASSERT_NE(grid.Row(), 1);
            params().SetCol(TFPROFINET_Modules_Def::pcMnemonic);
            click(*m().Btn_Cancel, 5, 5);
        };
        const auto expectFirstRow = [&](const char* how) {
            for (TExStringGrid* grid : {&slots_(), &params()}) {
                EXPECT_EQ(grid->Row(), 1) << how;
                EXPECT_EQ(grid->Col(), 0) << how;
                EXPECT_EQ(grid->TopRow(), 1) << how;
                EXPECT_EQ(grid->LeftCol(), 0) << how;
            }
            EXPECT_EQ(m().Shown_Subslot(), m().Row_Subslot(1)) << how;
        };
        clickRow(1);
        defineModules(1, leaveOnLastRow);
        clickRow(2);
        defineModules(2, [&] {
            expectFirstRow("another device");
            leaveOnLastRow();
        });
        defineModules(2, [&] { expectFirstRow("the same device again"); });
    });
}

}  // namespace
