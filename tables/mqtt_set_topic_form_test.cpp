/*
 * Drives the MQTT topics window through a fixture that creates it, shows it modally while running
 * a callback, answers message boxes and reads the project folder's files. The tests cover the
 * working-mode-1 layout, a file read back and saved unchanged, loading that stops on a missing
 * attribute or a misnamed group, a validation fault, row insertion, the template editor, and Esc
 * with and without changes. The window reaches the template editor only through the FTopicTemplate
 * global, so each test creates its own editor and installs it there.
 */
#include "tables/mqtt_set_topic_form.h"

#include "tables/mqtt_set_topic_validation.h"
#include "tables/topic_template_form.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/page_control.h"
#include "platform/controls/rich_edit.h"

namespace {

// The file the window reads and writes in the test project folder.
const char File[] = "MQTT_Set_Topic.xml";

// The stored attributes, in file order.
const QStringList Publish_Stored{"plant/t1", "Y", "1", "Int", "2", "7", "10.0.0.5", "$IN$", "{\"v\":$VALUE$}", "N", "Y", "250", "Boiler"};
// Twelve values in the subscribe group's attribute order; InputTemplate is empty.
const QStringList Subscribe_Stored{"plant/sp", "N", "2", "Float", "4", "9", "10.0.0.6", "502", "UDP", "", "$VALUE$", "Set point"};

class MQTTTopicsWindow : public TableWindowFixture<TFMQTT_Set_Topic> {
protected:
    // The global is set only after the editor exists, because Show_Form_Topic writes to it.
    void SetUp() override {
        TableWindowFixture::SetUp();
        editor = std::make_unique<TFTopicTemplate>(nullptr);
        editor->Create();
        FTopicTemplate = editor.get();
    }
    // The global is cleared before the editor is destroyed, so no later test finds a dead pointer.
    void TearDown() override {
        FTopicTemplate = nullptr;
        editor.reset();
        TableWindowFixture::TearDown();
    }
    TExColumnGrid& pub() { return *window->ACG_Pub; }
    TExColumnGrid& sub() { return *window->ACG_Sub; }
    // File bytes built from the file description, with one row list per group in group order.
    static QByteArray document(const TTable_Rows& publish, const TTable_Rows& subscribe) {
        return Table_Groups_Xml(MQTT_Set_Topic_File, {publish, subscribe});
    }
    std::unique_ptr<TFTopicTemplate> editor;
};

TEST_F(MQTTTopicsWindow, WorkingModeOneShowsItsColumnsOf1024RowsInBothTables) {
    EXPECT_EQ(window->ClientWidth(), 1100);
    EXPECT_EQ(window->TS_MQTT_Subscribe->Caption(), "MQTT Subscribe");
    show([&](TFMQTT_Set_Topic& w) {
        EXPECT_EQ(w.Working_Mode, 1);
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_MQTT_Publish);
        // 1024 rows plus the header row.
        EXPECT_EQ(pub().RowCount(), 1025);
        EXPECT_EQ(sub().RowCount(), 1025);
        QList<int> hidden;
        // Real columns 0 to 17; IsHiddenColumn takes real indexes.
        for (int c = 0; c < 18; ++c)
            if (pub().IsHiddenColumn(c)) hidden << c;
        EXPECT_EQ(hidden, QList<int>({mpIPAddress, mpInputTemplate, mpOnCMD, mpChannel, mpSwap, mpSwapWord}));
        hidden.clear();
        for (int c = 0; c < 15; ++c)
            if (sub().IsHiddenColumn(c)) hidden << c;
        EXPECT_EQ(hidden, QList<int>({msRetained, msIPAddress, msPort, msEthType, msInputTemplate, msSwap, msSwapWord}));
        // The 18 columns minus the 6 hidden ones.
        EXPECT_EQ(pub().ColCount(), 12);
        EXPECT_EQ(pub().Columns().Items(mpTemplate)->Header(), "Template");
        EXPECT_EQ(pub().Columns().Items(mpTemplate)->ComboItems().Strings(0), "$VALUE$");
        EXPECT_EQ(sub().Columns().Items(msEthType)->ComboItems().Strings(1), "UDP");
        QString hint;
        // GridHint takes a display column, so the real Time column is converted first.
        w.GridHint(&pub(), 0, pub().RealToDisplCol(mpTime), hint);
        EXPECT_EQ(hint, "Insert then Timer in milliseconds between two Publish");
    });
}

// Every stored cell, hidden ones too, comes back as written; the columns not stored come back
// with their fixed texts.
TEST_F(MQTTTopicsWindow, AFileWrittenByTheWindowReadsBackUnchanged) {
    const QByteArray original = document({Publish_Stored}, {Subscribe_Stored});
    folder.write(File, original);
    show([&](TFMQTT_Set_Topic& w) {
        // There are 17 cells: the 13 stored values in grid order, plus OnCMD "", Channel "", Swap
        // "N" and Swap Word "N" from the fixed texts.
        EXPECT_EQ(rowCells(pub(), 1, mpTopic, mpMnemonic),
                  QStringList({"plant/t1", "Y", "1", "Int", "2", "7", "10.0.0.5", "$IN$", "{\"v\":$VALUE$}", "N", "", "Y",
                               "250", "", "N", "N", "Boiler"}));
        EXPECT_EQ(rowCells(sub(), 1, msTopic, msMnemonic),
                  QStringList({"plant/sp", "N", "2", "Float", "4", "9", "10.0.0.6", "502", "UDP", "", "$VALUE$", "N",
                               "N", "Set point"}));
        // Column 0 holds the row number.
        EXPECT_EQ(pub().GetCellEx(0, 2), "2");
        // The bad text "x" goes to Dimension, which is never checked because the blank topic ends
        // the table first.
        fillRow(pub(), 2, {" ", "Y", "", "", "x"});  // no topic: the table ends here, neither checked nor saved
        press(w.Btn_OK);
    });
    EXPECT_TRUE(driver().boxes().empty()) << boxTexts().join('\n').toStdString();
    // The OK save reproduces the original bytes exactly.
    EXPECT_EQ(fileBytes(File), original);
}

// A row lacking a required attribute ends the loading there; the rows before it stay.
TEST_F(MQTTTopicsWindow, ARowWithoutARequiredAttributeEndsTheLoadingWithTheError) {
    QByteArray text = document({Publish_Stored, Publish_Stored}, {Subscribe_Stored});
    // The match is 18 characters long, and its last occurrence is the second publish row, because
    // the subscribe row's Mnemonic differs.
    text.replace(text.lastIndexOf(" Mnemonic=\"Boiler\""), 18, "");
    folder.write(File, text);
    show([&](TFMQTT_Set_Topic&) {
        EXPECT_EQ(pub().GetCellEx(mpTopic, 1), "plant/t1");
        EXPECT_EQ(pub().GetCellEx(mpTopic, 2), "");
        // The stored subscribe row is not loaded either: loading stops for the whole file, not
        // just the group.
        EXPECT_EQ(sub().GetCellEx(msTopic, 1), "");
    });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_TRUE(driver().boxes()[0].text.startsWith("Attribute \"Mnemonic\" is missing in row 2 of " + folder.file(File)))
        << driver().boxes()[0].text.toStdString();
}

// A group under another name opens as an empty table, but not without a word: the window says
// which group is missing, and OK keeps the file byte for byte before it saves over it.
TEST_F(MQTTTopicsWindow, AMisnamedGroupIsReportedAndTheFileIsKeptBeforeTheSave) {
    QByteArray text = document({Publish_Stored}, {Subscribe_Stored});
    text.replace("<MQTT_Publish>", "<MQTT_Publis>").replace("</MQTT_Publish>", "</MQTT_Publis>");
    folder.write(File, text);
    show([&](TFMQTT_Set_Topic& w) {
        EXPECT_EQ(pub().GetCellEx(mpTopic, 1), "");
        EXPECT_EQ(sub().GetCellEx(msTopic, 1), "plant/sp");
        press(w.Btn_OK);
    });
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].text, "Group \"MQTT_Publish\" is missing in " + folder.file(File) + ".\n\n" +
                                            folder.file(File) +
                                            " holds what this window does not show, and saving would drop it:\n- "
                                            "element <MQTT_Publis> inside <MQTT_Set_Topic>\n\nThe file will be kept as " +
                                            folder.file(File) +
                                            ".damaged before it is saved over.");
    // The kept copy holds the file as it was before the save, misnamed group included.
    EXPECT_EQ(fileBytes(QString(File) + ".damaged"), text);
}

TEST_F(MQTTTopicsWindow, AFaultIsShownWithItsRowAndNothingIsWritten) {
    show([&](TFMQTT_Set_Topic& w) {
        // Row 1 is valid. Row 2's position 1440 is outside 0 to 1439, so the fault names row 2.
        fillRow(pub(), 1, {"a", "N", "0", "Int", "4", "0"});
        fillRow(pub(), 2, {"b", "N", "0", "Int", "4", "1440"});
        press(w.Btn_OK);
        // The fault keeps the window open.
        EXPECT_EQ(w.ModalResult(), mrNone);
    });
    EXPECT_EQ(boxTexts(),
              QStringList({"Error row 2!! [MQTT Publish] Position must be beetween 0 and 1439", Discard_Question}));
    EXPECT_EQ(fileBytes(File), "<missing>");
}

TEST_F(MQTTTopicsWindow, InsertRowActsOnTheActivePageAndLeavesAnEmptyRow) {
    show([&](TFMQTT_Set_Topic& w) {
        fillRow(pub(), 1, {"a", "Y"});
        fillRow(sub(), 1, {"s"});
        pub().SetRow(1);
        // Publish is the active page by default, so the insertion happens there.
        press(w.Btn_InsRow);
        EXPECT_EQ(rowCells(pub(), 1, mpTopic, mpRetained), QStringList({"", ""}));
        EXPECT_EQ(rowCells(pub(), 2, mpTopic, mpRetained), QStringList({"a", "Y"}));
        EXPECT_EQ(sub().GetCellEx(msTopic, 1), "s");
    });
}

// A double click on a Template cell edits it as a template; OK takes the text back, Cancel
// leaves the cell as it was.
TEST_F(MQTTTopicsWindow, ADoubleClickOnATemplateCellEditsItInTheTemplateEditor) {
    show([&](TFMQTT_Set_Topic& w) {
        w.PageControl1->SetActivePage(w.TS_MQTT_Subscribe);
        sub().SetCellEx(msTemplate, 3, "$VALUE$");
        // FocusCell and DblClickCell take display columns; SetCellEx and GetCellEx take real ones.
        sub().FocusCell(sub().RealToDisplCol(msTemplate), 3);
        // The callback runs while the editor is modal and closes it with OK.
        driver().onNextModal([&](TForm&) {
            EXPECT_EQ(editor->Caption(), "Set Template");
            EXPECT_EQ(editor->Pub_Sub, 1);
            EXPECT_EQ(editor->RE_TopicTemplate->Text(), "$VALUE$");
            editor->RE_TopicTemplate->SetText("{\n \"v\": $VALUE$\n}");
            press(editor->Btn_OK);
        });
        w.DblClickCell(&sub(), 3, sub().RealToDisplCol(msTemplate));
        EXPECT_EQ(sub().GetCellEx(msTemplate, 3), "{\n \"v\": $VALUE$\n}");

        driver().onNextModal([&](TForm&) {
            editor->RE_TopicTemplate->SetText("lost");
            press(editor->Btn_Cancel);
        });
        w.DblClickCell(&sub(), 3, sub().RealToDisplCol(msTemplate));
        EXPECT_EQ(sub().GetCellEx(msTemplate, 3), "{\n \"v\": $VALUE$\n}");
    });
}

// Esc leaves unchanged tables at once; a change is left only once the user says so. Each
// showing opens on the publish page again.
TEST_F(MQTTTopicsWindow, EscAsksBeforeThrowingChangedRowsAwayAndEachShowingOpensOnPublish) {
    expectEscAsksAfter([&](TFMQTT_Set_Topic& w) {
        w.PageControl1->SetActivePage(w.TS_MQTT_Subscribe);
        // Real column 2 is msRetained, hidden in mode 1, so even an edit in a hidden cell counts
        // as a change.
        sub().SetCellEx(2, 3, "plant/level");
    }, File);
    // The subscribe page was active when the last showing ended.
    show([&](TFMQTT_Set_Topic& w) { EXPECT_EQ(w.PageControl1->ActivePage(), w.TS_MQTT_Publish); });
}

}  // namespace

namespace {

// Boxes of both pages ticked and unticked again, fresh rows' boxes holding no text before.
TEST_F(MQTTTopicsWindow, BoxesTickedAndUntickedAgainAreNoChange) {
    const TModalResult result = show([&](TFMQTT_Set_Topic& w) {
        int toggled = 0;
        for (TExColumnGrid* grid : {&pub(), &sub()}) {
            for (int c = 1; c < grid->Columns().Count(); ++c) {
                // Column 0 is skipped. Only shown check box columns are toggled.
                if (grid->Columns().Items(c)->Editor() != edDataCheckBox || grid->IsHiddenColumn(c)) continue;
                EXPECT_TRUE(grid->ToggleCheckBox(c, 1));
                EXPECT_TRUE(grid->ToggleCheckBox(c, 1));
                ++toggled;
            }
        }
        // Makes sure the loop has toggled at least two boxes.
        EXPECT_GE(toggled, 2);
        w.Btn_InsRow->SetFocus();
        keyPress(*w.Btn_InsRow, VK_ESCAPE);
    });
    // Esc closes at once with no box, so boxes toggled back count as no change.
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(driver().boxes().empty());
}

}  // namespace
