#include "config/server/iec61850_variables_form.h"

#include "config/server/iec61850_variables_validation.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/full_disk.h"

namespace {

const char File[] = "IEC61850_Variables.xml";

// A row element with the attributes in column order.
QByteArray rowXml(const QStringList& cells) {
    QByteArray xml = "<row";
    for (int c = 0; c < cells.size(); ++c)
        xml += " " + QByteArray(IEC61850_Variables_File.Columns[size_t(c)].Attribute) + "=\"" + cells[c].toUtf8() + "\"";
    return xml + "/>";
}
QByteArray document(const std::vector<QStringList>& rows) {
    QByteArray xml = "<IEC61850_Variables>";
    for (const QStringList& row : rows) xml += rowXml(row);
    return xml + "</IEC61850_Variables><!--SW_VERSION = 1.001-->";
}

const QStringList Valid{"Y", "Temp", "Float", "4", "N", "10", "", "Int to Float", "1,5", "Y", "N", "Boiler"};

class IEC61850VariablesWindow : public TableWindowFixture<TFIEC61850_Variables> {
protected:
    TExColumnGrid& grid() { return *window->ACG; }
    void fill(int r, const QStringList& cells) { fillRow(grid(), r, cells); }
    QStringList cells(int r) { return rowCells(grid(), r, 1, icMnemonic); }
};

TEST_F(IEC61850VariablesWindow, TheTableHasFiftyRowsOfTwelveColumnsWithTheirEditors) {
    EXPECT_EQ(grid().ColCount(), 13);
    EXPECT_EQ(grid().RowCount(), 51);
    const TGridColumnCollection& columns = grid().Columns();
    EXPECT_EQ(columns.Items(icSwapWord)->Header(), "Swap Word");
    EXPECT_EQ(grid().GetCellEx(icStartBit, 0), "Start Bit");
    EXPECT_EQ(columns.Items(icReadOnly)->Editor(), edDataCheckBox);
    EXPECT_EQ(columns.Items(icConversion)->Editor(), edComboList);
    EXPECT_EQ(columns.Items(icConversion)->ComboItems().Strings(2), "Float to Int");
    EXPECT_EQ(columns.Items(icFactor)->Editor(), edComboEdit);
    QString hint;
    window->GridHint(nullptr, 0, icStartBit, hint);
    EXPECT_EQ(hint, "Select the bit to set in the Internal Data Array (Valid only for Digital (Bit))");
    EXPECT_EQ(window->Caption(), "Set Variables Access for IEC61850");
}

// The pointer resting on a header cell shows what the column holds; on a data cell nothing.
TEST_F(IEC61850VariablesWindow, TheHeaderCellsShowTheirColumnsHintWhereThePointerRests) {
    show([&](TFIEC61850_Variables& w) {
        const auto restOn = [&](int col, int row) {
            const TRect r = grid().CellRect(grid().RealToDisplCol(col), row);
            mouseMove(grid(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            advance(HintPause);
            THintWindow* hint = TExStringGridPrivate::of(grid()).FCellHintWnd;
            return hint && hint->Showing() ? hint->Caption() : QString();
        };
        EXPECT_EQ(restOn(icStartBit, 0), "Select the bit to set in the Internal Data Array (Valid only for Digital (Bit))");
        EXPECT_EQ(restOn(icName, 3), "");
        press(w.Btn_Cancel);
    });
}

// A row whose Name is empty ends the table; with filled rows below it, OK refuses rather than
// drop them. Rows after the last name are neither checked nor saved.
TEST_F(IEC61850VariablesWindow, AnEmptyNameAmidFilledRowsIsRefusedAndOkWritesTheNamedRows) {
    const QStringList disabled{"N", " Spare ", "Int", "0", "", "", "", "", "", "", "", ""};
    const QStringList digital{"Y", "Alarm", "Digital (Bit)", "1", "Y", "1437", "7", "None", "NONE", "N", "Y", ""};
    const TModalResult result = show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(cells(1), QStringList({"Y", "", "", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(grid().GetCellEx(0, 50), "50");
        fill(1, Valid);
        fill(2, disabled);
        fill(3, digital);
        fill(4, {"Y", "   ", "Int", "9"});
        fill(5, {"Y", "Kept", "Int", "9"});
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(boxTexts(), QStringList({"Error row 4!! Name must not be empty while the rows below it are filled"}));
        EXPECT_EQ(fileBytes(File), "<missing>");

        fill(5, {"Y", "", "Int", "x"});  // after the last name: neither checked nor saved
        press(w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(fileBytes(File), document({Valid, disabled, digital}));
}

// The refusal of a gap comes from the text table, so a language file words it, with the key
// column's name where the language puts it.
TEST_F(IEC61850VariablesWindow, TheGapRefusalIsWordedByTheLanguageFile) {
    Load_Lang_File(folder.write("Deutsch.lng", "STR906 = !! Die Spalte %1 darf nicht leer sein\n"
                                               "STR2416 = Bezeichnung\n"));
    show([&](TFIEC61850_Variables& w) {
        fill(2, Valid);
        press(w.Btn_OK);
        EXPECT_EQ(boxTexts(), QStringList({"Error row 1!! Die Spalte Bezeichnung darf nicht leer sein"}));
        press(w.Btn_Cancel);
    });
}

// A file with more rows than the table is reported when the window opens; OK then keeps the
// whole file beside the one it writes.
TEST_F(IEC61850VariablesWindow, FileRowsBeyondTheTableAreReportedAndKeptBesideTheSavedFile) {
    std::vector<QStringList> rows;
    for (int i = 1; i <= 52; ++i) {
        QStringList row = Valid;
        row[1] = "V" + QString::number(i);
        rows.push_back(row);
    }
    const QByteArray original = document(rows);
    folder.write(File, original);
    const TModalResult result = show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(grid().GetCellEx(icName, 50), "V50");
        press(w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(driver().boxes().size(), 1u);
    EXPECT_EQ(driver().boxes()[0].type, mtWarning);
    EXPECT_EQ(driver().boxes()[0].text, "The file " + folder.file(File) +
                                            " holds 52 rows: this table shows only the first 50.\n\nThe file will be "
                                            "kept as " +
                                            folder.file(File) + ".damaged before it is saved over.");
    EXPECT_EQ(fileBytes(QString(File) + ".damaged"), original);
    rows.resize(50);
    EXPECT_EQ(fileBytes(File), document(rows));
}

// A file that holds what the table cannot show (another file in its place, elements and
// attributes no column names) is reported when the window opens, and OK keeps it beside the
// file it writes; the rows it does hold are read.
TEST_F(IEC61850VariablesWindow, ContentTheTableDoesNotKeepIsReportedAndKeptBeforeOk) {
    const QByteArray row = rowXml(Valid);
    QByteArray extra = row;
    extra.insert(4, " Unit=\"degC\"");
    QByteArray holding = row;
    holding.replace("/>", "><b/></row>");
    const struct {
        const char* what;
        QByteArray xml;
        const char* box;
        QString firstName;
    } cases[] = {
        {"another table's file", "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"c\"/></TLS_Server_Known_Cert>",
         "its root element is <TLS_Server_Known_Cert>, not <IEC61850_Variables>", ""},
        {"the table wrapped a level deeper", "<Project>" + document({Valid}) + "</Project>",
         "its root element is <Project>, not <IEC61850_Variables>", ""},
        {"an element that is no row", "<IEC61850_Variables><Note/>" + row + "</IEC61850_Variables>",
         "- element <Note> inside <IEC61850_Variables>", "Temp"},
        {"an attribute no column names", "<IEC61850_Variables>" + extra + "</IEC61850_Variables>",
         "- attribute \"Unit\" in row 1", "Temp"},
        {"markup inside a row", "<IEC61850_Variables>" + holding + "</IEC61850_Variables>",
         "- content inside row 1", "Temp"},
    };
    for (const auto& c : cases) {
        driver().reset();
        QFile::remove(folder.file(QString(File) + ".damaged"));
        folder.write(File, c.xml);
        const TModalResult result = show([&](TFIEC61850_Variables& w) {
            EXPECT_EQ(grid().GetCellEx(icName, 1), c.firstName) << c.what;
            press(w.Btn_OK);
        });
        EXPECT_EQ(result, mrOk) << c.what;
        ASSERT_EQ(driver().boxes().size(), 1u) << c.what;
        EXPECT_TRUE(driver().boxes()[0].text.contains(QLatin1String(c.box))) << c.what << ": " << driver().boxes()[0].text.toStdString();
        EXPECT_TRUE(driver().boxes()[0].text.endsWith(".damaged before it is saved over.")) << c.what;
        EXPECT_EQ(fileBytes(QString(File) + ".damaged"), c.xml) << c.what;
    }
}

TEST_F(IEC61850VariablesWindow, OkOnAFullDiskSaysSoAndKeepsTheOldFile) {
    FullDisk disk(folder.path());
    SKIP_WITHOUT_FULL_DISK(disk);
    const QByteArray original = document({Valid});
    folder.write(File, original);
    disk.Fill();
    const TModalResult result = show([&](TFIEC61850_Variables& w) {
        fill(2, Valid);
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
    });
    EXPECT_EQ(result, mrCancel);
    // Leaving the unsaved rows then asks first.
    EXPECT_EQ(boxTexts(), QStringList({"Cannot write " + folder.file(File) + ": No space left on device",
                                       "Do you want to exit without saving changes?"}));
    EXPECT_EQ(fileBytes(File), original);
}

TEST_F(IEC61850VariablesWindow, AnInvalidRowIsReportedWithItsNumberAndNothingIsWritten) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {icLength, "5", "Error row 2!! Length must be between 1 and 4"},
        {icPosition, "1438", "Error row 2!! Position must be between 0 and 1437"},
        {icStartBit, "", "Error row 2!! Start Bit must be Selected "},
        {icConversion, " ", "Error row 2!! Conversion must be Selected "},
        {icFactor, "abc", "Error row 2!! Molt. Factor must be a valid Float"},
    };
    for (const Case& c : cases) {
        driver().reset();
        QStringList bad{"Y", "Bit", "Digital (Bit)", "1", "N", "0", "3", "None", "None", "N", "N", ""};
        bad[c.column - 1] = c.text;
        show([&](TFIEC61850_Variables& w) {
            fill(1, Valid);
            fill(2, bad);
            press(w.Btn_OK);
            EXPECT_EQ(w.ModalResult(), mrNone) << c.message;
        });
        // The refusal, then the question before the unsaved rows are left.
        ASSERT_EQ(driver().boxes().size(), 2u) << c.message;
        EXPECT_EQ(driver().boxes()[0].text, c.message);
        EXPECT_EQ(driver().boxes()[0].type, mtError);
        EXPECT_EQ(fileBytes(File), "<missing>") << c.message;
    }
}

TEST_F(IEC61850VariablesWindow, LoadingAndOkGiveTheSameFileBackAndMissingAttributesTakeTheirDefaults) {
    const QByteArray original = document({Valid, {"N", " two blanks  ", "Int", "2", "N", "0", "", "None", "None", "N", "N", ""}});
    folder.write(File, original);
    show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(cells(1), Valid);
        press(w.Btn_OK);
    });
    EXPECT_EQ(fileBytes(File), original);

    folder.write(File, "<IEC61850_Variables><row Name=\"Only\"/></IEC61850_Variables>");
    show([&](TFIEC61850_Variables&) {
        EXPECT_EQ(cells(1), QStringList({"Y", "Only", "", "", "N", "", "", "", "", "N", "N", ""}));
        EXPECT_EQ(cells(2), QStringList({"Y", "", "", "", "", "", "", "", "", "", "", ""}));
    });
}

TEST_F(IEC61850VariablesWindow, RowButtonsWorkOnTheCurrentRow) {
    show([&](TFIEC61850_Variables& w) {
        fill(1, Valid);
        grid().SetRow(1);
        press(w.Btn_InsRow);
        EXPECT_EQ(cells(1)[0], "Y");
        EXPECT_EQ(cells(2), Valid);

        grid().SetRow(2);
        press(w.Btn_CopyRow);
        EXPECT_TRUE(w.Do_Copy);
        // Row 1 holds only its Enable box: free, pasted without a question.
        grid().SetRow(1);
        press(w.Btn_PasteRow);
        EXPECT_TRUE(driver().boxes().empty());
        EXPECT_EQ(cells(1), Valid);

        driver().answerNextBox(mrNo);
        press(w.Btn_DelRow);
        EXPECT_EQ(boxTexts(), QStringList({"Are you sure to delete the Row number 1"}));
        EXPECT_EQ(cells(2), Valid);
    });
    show([&](TFIEC61850_Variables& w) { EXPECT_FALSE(w.Do_Copy); });
}

TEST_F(IEC61850VariablesWindow, EnterMovesToTheNextCellWhenTheOptionIsOn) {
    show([&](TFIEC61850_Variables&) {
        grid().SetCol(icName);
        grid().SetRow(1);
        typeChar(grid(), QChar(13));
        EXPECT_EQ(grid().Col(), icName);
        Enable_Jump_Field_Tables = true;
        typeChar(grid(), QChar(13));
        EXPECT_EQ(grid().Col(), icType);
    });
}


// The Type cell of a row without a type, reached by Tab from its Name as the user reaches it:
// its list editor shows no item, so what OK saves is what the user saw, and each way of
// picking an item (keys, a click, the wheel, typed letters) writes that item.
TEST_F(IEC61850VariablesWindow, AListCellSavesWhatItsEditorShowed) {
    struct Case {
        const char* how;
        std::function<void(TGridCombo&)> act;
        QString saved;
    };
    const auto key = [](uint16_t k, TShiftState shift = 0) {
        return [k, shift](TGridCombo& c) { keyPress(c, k, shift); };
    };
    const auto wheelAt = [](TWinControl& over, TPoint client) {
        const TPoint screen = over.ClientToScreen(client);
        DeliverMessage(over, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16,
                       MakeLParam(screen.X, screen.Y));
    };
    const auto itemCentre = [](TGridCombo& c, int index) {
        const TRect r = c.DropList()->ItemRect(index);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const Case cases[] = {
        {"Tab on", key(VK_TAB), ""},
        {"Alt+Down, Enter", [&](TGridCombo& c) { key(VK_DOWN, ssAlt)(c); key(VK_RETURN)(c); }, ""},
        {"Alt+Down, Down, Enter", [&](TGridCombo& c) { key(VK_DOWN, ssAlt)(c); key(VK_DOWN)(c); key(VK_RETURN)(c); }, "Int"},
        {"a click on the first item",
         [&](TGridCombo& c) {
             key(VK_DOWN, ssAlt)(c);
             const TPoint p = itemCentre(c, 0);
             click(*c.DropList(), p.X, p.Y);
             key(VK_TAB)(c);
         },
         "Int"},
        {"a wheel notch", [&](TGridCombo& c) { wheelAt(c, {5, 5}); key(VK_TAB)(c); }, "Int"},
        {"a wheel notch over the open list, Enter",
         [&](TGridCombo& c) {
             key(VK_DOWN, ssAlt)(c);
             wheelAt(*c.DropList(), itemCentre(c, 1));
             key(VK_RETURN)(c);
         },
         "Float"},
        {"a typed letter", [&](TGridCombo& c) { typeChar(c, 'f'); key(VK_TAB)(c); }, "Float"},
        {"letters typed together", [&](TGridCombo& c) { typeChar(c, 'd'); typeChar(c, 'i'); key(VK_TAB)(c); },
         "Digital (Bit)"},
    };
    for (const Case& c : cases) {
        QStringList row = Valid;
        row[icType - 1] = "";
        // A digital type takes its bit.
        row[icStartBit - 1] = "0";
        show([&](TFIEC61850_Variables& w) {
            fill(1, row);
            grid().SetFocus();
            grid().SetCol(grid().RealToDisplCol(icName));
            grid().SetRow(1);
            keyPress(grid(), VK_F2);
            keyPress(*FocusedControl(), VK_TAB);
            processPosted();
            TGridCombo& combo = *grid().Combobox();
            ASSERT_TRUE(combo.Visible()) << c.how;
            EXPECT_EQ(combo.Text(), "") << c.how;
            EXPECT_EQ(combo.ItemIndex(), -1) << c.how;
            c.act(combo);
            processPosted();
            press(w.Btn_OK);
        });
        QStringList saved = row;
        saved[icType - 1] = c.saved;
        EXPECT_EQ(fileBytes(File), document({saved})) << c.how;
    }
}


// OK pressed while an editor is still open saves what it holds: typed text and a picked item.
TEST_F(IEC61850VariablesWindow, OkTakesTheValueOfAnEditorLeftOpen) {
    for (const bool list : {false, true}) {
        QString typed;
        show([&](TFIEC61850_Variables& w) {
            fill(1, Valid);
            grid().SetFocus();
            grid().SetCol(grid().RealToDisplCol(list ? icConversion : icMnemonic));
            grid().SetRow(1);
            keyPress(grid(), VK_F2);
            if (list) {
                keyPress(*FocusedControl(), VK_DOWN, ssAlt);
                keyPress(*FocusedControl(), VK_DOWN);
            } else {
                typeChar(*FocusedControl(), 'X');
                typed = grid().InplaceEditor()->Text();
            }
            processPosted();
            ASSERT_TRUE(grid().EditMode());
            press(w.Btn_OK);
            EXPECT_EQ(w.ModalResult(), mrOk);
        });
        QStringList saved = Valid;
        if (list) saved[icConversion - 1] = "Float to Int";
        else saved[icMnemonic - 1] = typed;
        EXPECT_EQ(fileBytes(File), document({saved})) << list;
    }
}

}  // namespace

namespace {

// A new row with only its name: OK names every missing field of the row in one message.
TEST_F(IEC61850VariablesWindow, OkNamesEveryFaultOfARowInOneMessage) {
    show([&](TFIEC61850_Variables& w) {
        fill(1, {"Y", "Temp"});
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(boxTexts(), QStringList({"Error row 1!! Length must be between 1 and 4\n"
                                           "!! Position must be between 0 and 1437\n"
                                           "!! Conversion must be Selected \n"
                                           "!! Molt. Factor must be a valid Float"}));
        driver().answerNextBox(mrYes);
        press(w.Btn_Cancel);
    });
}

// Esc leaves an unchanged table at once; changed rows are left only once the user says so.
TEST_F(IEC61850VariablesWindow, EscAsksBeforeThrowingChangedRowsAway) {
    expectEscAsksAfter([&](TFIEC61850_Variables&) { fill(1, Valid); }, File);
}

}  // namespace

// A box ticked and unticked again shows as it did: leaving asks nothing, though a box never
// clicked holds no text and the unticked one holds "N".
TEST_F(IEC61850VariablesWindow, ABoxTickedAndUntickedAgainIsNoChange) {
    QStringList fresh = Valid;
    fresh[icReadOnly - 1] = "";
    fresh[icSwapWord - 1] = "";
    folder.write(File, document({fresh}));
    const TModalResult result = show([&](TFIEC61850_Variables& w) {
        for (const auto& [col, row] : {std::pair{icReadOnly, 1}, {icSwapWord, 1}, {icSwap, 2}}) {
            grid().ToggleCheckBox(col, row);
            grid().ToggleCheckBox(col, row);
        }
        w.Btn_InsRow->SetFocus();
        keyPress(*w.Btn_InsRow, VK_ESCAPE);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(driver().boxes().empty());
}

// A name holding what looks like a tag is plain text to the table: the cell shows it whole, its
// editor opens on the whole name, and what the user adds to it is saved with the rest.
TEST_F(IEC61850VariablesWindow, AnEditedNameKeepsWhatLooksLikeATag) {
    QStringList named = Valid;
    named[icName - 1] = "Tank&amp;Level&lt;1&gt;&lt;b&gt;2&lt;/b&gt;";
    folder.write(File, document({named}));
    show([&](TFIEC61850_Variables& w) {
        const int name = grid().RealToDisplCol(icName);
        // Shown as markup, the tags would take no room at all.
        grid().SetCellEx(icName, 2, "Tank&Level<1>2");
        EXPECT_GT(grid().GetCellTextSize(name, 1, false, false).cx, grid().GetCellTextSize(name, 2, false, false).cx + 10);
        grid().SetCellEx(icName, 2, "");
        grid().SetFocus();
        grid().SetCol(grid().RealToDisplCol(icName));
        grid().SetRow(1);
        keyPress(grid(), VK_F2);
        processPosted();
        ASSERT_TRUE(grid().EditMode());
        EXPECT_EQ(grid().InplaceEditor()->Text(), "Tank&Level<1><b>2</b>");
        keyPress(*FocusedControl(), VK_END);
        typeChar(*FocusedControl(), 'X');
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrOk);
    });
    named[icName - 1] = "Tank&amp;Level&lt;1>&lt;b>2&lt;/b>X";
    EXPECT_EQ(fileBytes(File), document({named}));
}

namespace {

// Names of awkward characters, typed key by key, saved, loaded, typed on again, saved and loaded
// a second time, and copied to another row by the row buttons: every character stays, blanks
// at either end and what looks like a tag or a character reference included.
TEST_F(IEC61850VariablesWindow, AwkwardNamesKeepEveryCharacterThroughEditsSavesAndRowCopies) {
    QStringList names{"<b>x</b>", "A & B", "&lt;tag&gt;", "say \"hi\" 'x'", "  both ends  ", "{\\rtf1 x}",
                      "a\\b <1 & 2>"};
    // A few more of those characters at random, the same ones every run.
    const QString pieces[] = {"<", ">", "&", ";", "\"", "'", " ", "lt", "amp", "#60", "/", "b", "\\", "{"};
    quint32 seed = 12345;
    for (int n = 0; n < 4; ++n) {
        QString name;
        for (int k = 0; k < 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            name += pieces[(seed >> 16) % std::size(pieces)];
        }
        names << name;
    }
    const auto typeInto = [&](int Row, const QString& Text, bool Append) {
        grid().SetFocus();
        grid().SetCol(grid().RealToDisplCol(icName));
        grid().SetRow(Row);
        keyPress(grid(), VK_F2);
        processPosted();
        ASSERT_TRUE(grid().EditMode());
        if (Append) keyPress(*FocusedControl(), VK_END);
        for (const QChar ch : Text) typeChar(*FocusedControl(), ch);
        keyPress(*FocusedControl(), VK_RETURN);
        processPosted();
    };
    const auto namesShown = [&] {
        QStringList out;
        for (int r = 1; r <= names.size(); ++r) out << grid().GetCellEx(icName, r);
        return out;
    };
    show([&](TFIEC61850_Variables& w) {
        for (int r = 1; r <= names.size(); ++r) {
            QStringList row = Valid;
            row[icName - 1].clear();
            fill(r, row);
            typeInto(r, names[r - 1], false);
        }
        EXPECT_EQ(namesShown(), names);
        press(w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrOk);
    });
    show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(namesShown(), names);
        for (int r = 1; r <= names.size(); ++r) typeInto(r, " <&\"> ", true);
        press(w.Btn_OK);
    });
    for (QString& name : names) name += " <&\"> ";
    show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(namesShown(), names);
        press(w.Btn_OK);
    });
    show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(namesShown(), names);
        grid().SetRow(1);
        press(w.Btn_CopyRow);
        grid().SetRow(2);
        driver().answerNextBox(mrYes);
        press(w.Btn_PasteRow);
        press(w.Btn_OK);
    });
    names[1] = names[0];
    show([&](TFIEC61850_Variables& w) {
        EXPECT_EQ(namesShown(), names);
        EXPECT_EQ(cells(2), cells(1));
        press(w.Btn_Cancel);
    });
}

}  // namespace
