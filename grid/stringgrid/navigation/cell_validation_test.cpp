#include "grid/foundation/cell_checker.h"
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/navigation/invalid_entry_balloon.h"
#include "platform/core/exception.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"

#include <QRegularExpression>

namespace {

// Edits end with Enter in the text editor; the validation and change events go to the log.
class CellValidation : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        grid->OnCellValidate = [this](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
            log << QStringLiteral("Validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
            if (validate) validate(Value, Valid);
        };
        grid->OnCellsChanged = [this](TObject*, TRect R) { note("CellsChanged", R.Left, R.Top); };
    }

    void edit(int ACol, int ARow, const QString& Typed) {
        grid->SetCol(ACol);
        grid->SetRow(ARow);
        keyPress(*grid, VK_F2);
        ASSERT_TRUE(textEditorOpen());
        for (QChar ch : Typed) typeChar(focused(), ch);
    }
    void editAndEnter(int ACol, int ARow, const QString& Typed) {
        edit(ACol, ARow, Typed);
        keyPress(focused(), VK_RETURN);
    }

    // Opens an editor of Kind on cell (2, 3) holding Text; the control that takes the keys.
    TWinControl* openOn(TEditorType Kind, const QString& Text) {
        editorOf[{2, 3}] = Kind;
        grid->SetCells(2, 3, Text);
        grid->SetCol(2);
        grid->SetRow(3);
        keyPress(*grid, VK_F2);
        processPosted();
        return FocusedControl();
    }

    std::function<void(QString&, bool&)> validate;
};

TEST_F(CellValidation, AnAcceptedEditRunsItsEventsInOrder) {
    grid->OnEditingDone = [this](TObject*) { log << "EditingDone " + grid->Cells(2, 3); };
    editAndEnter(2, 3, "x");
    processPosted();
    EXPECT_EQ(log.filter(QRegularExpression("Validate|Changed|Done")),
              QStringList({"Validate 2,3 2:3x", "CellsChanged 2,3", "EditingDone 2:3x", "EditCellDone 2,3"}));
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");
    EXPECT_TRUE(grid->Modified);
}

// Behind a hidden column the check hears of the edited cell by its real column and compares
// with that cell's own old text.
TEST_F(CellValidation, BehindAHiddenColumnTheEditedCellIsTheOneValidated) {
    grid->HideColumn(1);
    // Display column 1 shows real column 2.
    editAndEnter(1, 3, "x");
    EXPECT_EQ(log.filter("Validate"), QStringList({"Validate 2,3 2:3x"}));
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");
}

TEST_F(CellValidation, AnAcceptedReplacementIsWhatTheCellKeeps) {
    validate = [](QString& Value, bool&) { Value = Value.trimmed(); };
    editAndEnter(2, 3, "  ");
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    editAndEnter(2, 3, "y ");
    EXPECT_EQ(grid->Cells(2, 3), "2:3y");
}

TEST_F(CellValidation, AnUnchangedValueIsValidatedOnlyWithAlwaysValidate) {
    editAndEnter(2, 3, "");
    EXPECT_TRUE(log.filter("Validate").isEmpty());

    grid->AlwaysValidate = true;
    editAndEnter(2, 3, "");
    EXPECT_EQ(log.filter(QRegularExpression("Validate|Changed")), QStringList{"Validate 2,3 2:3"});
    EXPECT_FALSE(grid->Modified);
}

TEST_F(CellValidation, ARefusedValueReopensTheEditorOnItsCell) {
    struct Case {
        const char* name;
        std::function<void(QString&, bool&)> validate;
        QString cell;    // the cell once refused
        QString editor;  // what the reopened editor shows
    };
    const Case cases[] = {
        {"refused as typed", [](QString&, bool& Valid) { Valid = false; }, "2:3", "2:3x"},
        {"refused with a replacement", [](QString& Value, bool& Valid) { Value = "fixed"; Valid = false; },
         "fixed", "fixed"},
    };
    // Enter, the editor's own leaving key, leaves it on the validator's text: what was typed
    // when the handler kept it.
    for (const Case& c : cases) {
        grid->Navigation().AdvanceOnEnter = true;
        validate = c.validate;
        editAndEnter(2, 3, "x");
        EXPECT_EQ(grid->Cells(2, 3), c.cell) << c.name;
        EXPECT_EQ(grid->Col(), 2) << c.name;
        EXPECT_EQ(grid->Row(), 3) << c.name;
        ASSERT_TRUE(textEditorOpen()) << c.name;
        EXPECT_TRUE(textEditor()->Focused()) << c.name;
        EXPECT_EQ(textEditor()->Text(), c.editor) << c.name;
        EXPECT_FALSE(grid->Private().FLastValidation) << c.name;
        EXPECT_FALSE(grid->Modified) << c.name;
        // Nothing typed is lost: accepting it now commits what the editor shows.
        validate = nullptr;
        keyPress(focused(), VK_RETURN);
        EXPECT_EQ(grid->Cells(2, 3), c.editor) << c.name;
        EXPECT_EQ(grid->Col(), 3) << c.name;
        TearDown();
        SetUp();
    }
}

// Code moving the current cell off a value its check refuses is refused as a press is: the
// edit stays open on its cell, back on the cell's text, and nothing reaches either cell.
TEST_F(CellValidation, CodeMovingOffARefusedValueLeavesTheEditWhereItIs) {
    const std::pair<const char*, std::function<void(TExStringGrid&)>> moves[] = {
        {"selection", [](TExStringGrid& g) { g.SetSelection({4, 5, 4, 5}); }},
        {"focus", [](TExStringGrid& g) { g.FocusCell(4, 5); }},
        {"row", [](TExStringGrid& g) { g.SetRow(5); }},
        {"column", [](TExStringGrid& g) { g.SetCol(4); }},
    };
    for (const auto& [name, move] : moves) {
        validate = [](QString& Value, bool& Valid) { Valid = !Value.endsWith("no"); };
        edit(2, 3, "no");
        move(*grid);
        EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "2,3") << name;
        ASSERT_TRUE(textEditorOpen()) << name;
        EXPECT_EQ(textEditor()->Text(), "2:3") << name;
        EXPECT_EQ(grid->Cells(2, 3), "2:3") << name;
        EXPECT_EQ(grid->Cells(4, 5), "4:5") << name;
        // Once a value is accepted the same move goes on and the value is kept.
        typeChar(focused(), 'k');
        move(*grid);
        EXPECT_FALSE(textEditorOpen()) << name;
        EXPECT_EQ(grid->Cells(2, 3), "2:3k") << name;
        EXPECT_EQ(grid->Cells(4, 5), "4:5") << name;
        TearDown();
        SetUp();
    }
}

TEST_F(CellValidation, ARefusedControlEditIsNotLeft) {
    editorOf[{2, 3}] = edComboEdit;
    validate = [](QString& Value, bool& Valid) { Valid = Value != "bad"; };
    grid->SetCol(2);
    grid->SetRow(3);
    keyPress(*grid, VK_F2);
    TGridCombo& combo = *grid->Combobox();
    ASSERT_TRUE(combo.Focused());
    combo.SetText("bad");
    // The click on another cell commits the combo and asks for the move, which is refused.
    clickCell(4, 5);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    EXPECT_TRUE(combo.Visible());
}

// A click on another cell validates the open edit once, whatever the editor: a refusal keeps
// the current cell and the editor on what was typed, an accepted value is kept and the move goes on.
TEST_F(CellValidation, AClickAwayValidatesTheEditOnceForEveryEditorKind) {
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    for (const TEditorType kind : {edNormal, edComboEdit, edSpinEdit, edDateTimeEdit}) {
        for (const bool accept : {false, true}) {
            const std::string name = std::to_string(int(kind)) + (accept ? " accepted" : " refused");
            QString typed;
            validate = [&](QString& Value, bool& Valid) {
                typed = Value;
                Valid = accept;
            };
            TWinControl* editor = openOn(kind, kind == edDateTimeEdit ? date : QString("4"));
            ASSERT_TRUE(editor && editor != grid) << name;
            keyPress(*editor, VK_END);
            typeChar(*editor, '7');
            clickCell(4, 5);
            processPosted();
            EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
            const TWinControl* now = FocusedControl();
            if (accept) {
                EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "4,5") << name;
                EXPECT_EQ(grid->Cells(2, 3), typed) << name;
            } else {
                EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "2,3") << name;
                EXPECT_EQ(grid->Cells(2, 3), kind == edDateTimeEdit ? date : QString("4")) << name;
                EXPECT_TRUE(now && now != grid && now->Visible()) << name;
            }
            TearDown();
            SetUp();
        }
    }
}

// A press away from an editor whose value is refused is validated once and goes no further:
// the current cell stays and the editor opens again on the cell's text, or on the handler's own
// value. Unchanged, that value lets the next press move on without a validation.
// (The pointer's own focus change comes first on a display: refused_editor_press_check.cpp.)
TEST_F(CellValidation, APressAwayFromARefusedEditKeepsTheCell) {
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    const QString otherDate = DateToStr(EncodeDate(2025, 6, 7));
    for (const TEditorType kind : {edNormal, edComboEdit, edSpinEdit, edEditBtn, edDateTimeEdit}) {
        for (const bool replaced : {false, true}) {
            const std::string name = std::to_string(int(kind)) + (replaced ? " replaced" : " left");
            const bool isDate = kind == edDateTimeEdit;
            const QString old = isDate ? date : QString("4");
            const QString shown = !replaced ? old : isDate ? otherDate : QString("9");
            bool accept = false;
            validate = [&](QString& Value, bool& Valid) {
                if (replaced) Value = shown;
                Valid = accept;
            };
            TWinControl* editor = openOn(kind, old);
            ASSERT_TRUE(editor && editor != grid) << name;
            keyPress(*editor, VK_END);
            typeChar(*editor, '7');
            clickCell(4, 5);
            processPosted();
            const auto at = [this] { return QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()); };
            EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
            EXPECT_EQ(at(), "2,3") << name;
            EXPECT_EQ(grid->Cells(2, 3), shown) << name;
            const TWinControl* now = FocusedControl();
            EXPECT_TRUE(grid->EditMode() && now && now != grid && now->Visible()) << name;
            if (kind == edNormal) {
                EXPECT_EQ(textEditor()->Text(), shown) << name;
            }
            accept = true;
            clickCell(4, 5);
            processPosted();
            EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
            EXPECT_EQ(at(), "4,5") << name;
            EXPECT_EQ(grid->Cells(2, 3), shown) << name;
            TearDown();
            SetUp();
        }
    }
}

// A press on a cell that may not be edited, away from a refused control edit, stops as any
// press does: the edit goes on over its cell with editing still on, and what is typed next is
// committed by the next press.
TEST_F(CellValidation, APressOnAReadOnlyCellKeepsARefusedControlEditOpen) {
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    const auto at = [this] { return QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()); };
    for (const TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn, edDateTimeEdit}) {
        const std::string name = std::to_string(int(kind));
        const QString old = kind == edDateTimeEdit ? date : QString("4");
        bool accept = false;
        validate = [&](QString&, bool& Valid) { Valid = accept; };
        grid->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& CanEdit) { CanEdit = ACol != 4 || ARow != 5; };
        ASSERT_TRUE(openOn(kind, old) != grid) << name;
        // Types into the editor, open with the keyboard, and presses a cell with the value
        // accepted or refused.
        const auto typeAndPress = [&](QChar Typed, bool Accept, int ACol, int ARow) {
            TWinControl* editor = FocusedControl();
            ASSERT_TRUE(grid->EditMode() && editor && editor != grid && editor->Visible()) << name;
            keyPress(*editor, VK_END);
            typeChar(*editor, Typed);
            accept = Accept;
            clickCell(ACol, ARow);
            processPosted();
        };
        typeAndPress('7', false, 4, 5);
        EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
        EXPECT_EQ(at(), "2,3") << name;
        EXPECT_EQ(grid->Cells(2, 3), old) << name;
        EXPECT_TRUE(grid->Options() & goEditing) << name;
        typeAndPress('8', true, 3, 5);
        EXPECT_EQ(log.filter("Validate").size(), 2) << name << " " << log.join("|").toStdString();
        EXPECT_EQ(at(), "3,5") << name;
        EXPECT_NE(grid->Cells(2, 3), old) << name;
        TearDown();
        SetUp();
    }
}

// A notch of the wheel over the grid moving off a refused control edit stops at its first
// step: the edit stays open over its row, no half step closes it.
TEST_F(CellValidation, TheWheelStopsAtARefusedControlEdit) {
    for (const TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn}) {
        const std::string name = std::to_string(int(kind));
        validate = [](QString&, bool& Valid) { Valid = false; };
        ASSERT_TRUE(openOn(kind, "4") != grid) << name;
        keyPress(*FocusedControl(), VK_END);
        typeChar(*FocusedControl(), '7');
        grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
        processPosted();
        EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
        EXPECT_EQ(grid->Row(), 3) << name;
        EXPECT_EQ(grid->Cells(2, 3), "4") << name;
        const TWinControl* editor = FocusedControl();
        EXPECT_TRUE(grid->EditMode() && editor && editor != grid && editor->Visible()) << name;
        TearDown();
        SetUp();
    }
}

// A scroll that takes a refused control edit's cell out of view brings it back with the edit
// open: the scroll that put the edit away does not end the edit reopened on the refusal.
TEST_F(CellValidation, AScrollOffARefusedControlEditBringsItBackOpen) {
    const struct {
        const char* name;
        uint32_t message;
    } scrolls[] = {{"page down", WM_VSCROLL}, {"page right", WM_HSCROLL}};
    for (const auto& scroll : scrolls) {
        for (const TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn}) {
            const std::string name = std::string(scroll.name) + " " + std::to_string(int(kind));
            grid->SetRowCount(60);
            grid->SetColCount(30);
            validate = [](QString&, bool& Valid) { Valid = false; };
            ASSERT_TRUE(openOn(kind, "4") != grid) << name;
            keyPress(*FocusedControl(), VK_END);
            typeChar(*FocusedControl(), '7');
            grid->Perform(scroll.message, SB_PAGEDOWN, 0);
            grid->Perform(scroll.message, SB_ENDSCROLL, 0);
            processPosted();
            EXPECT_EQ(log.filter("Validate").size(), 1) << name << " " << log.join("|").toStdString();
            EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "2,3") << name;
            EXPECT_EQ(grid->Cells(2, 3), "4") << name;
            EXPECT_TRUE(grid->TopRow() <= 3 && grid->LeftCol() <= 2) << name;
            const TWinControl* editor = FocusedControl();
            EXPECT_TRUE(grid->EditMode() && editor && editor != grid && editor->Visible()) << name;
            TearDown();
            SetUp();
        }
    }
}

// Records the balloon tips a control is asked to show.
struct BalloonRecorder {
    explicit BalloonRecorder(TWinControl& Control) : control(Control) {
        control.WindowProc = [this](TMessage& m) {
            if (m.Msg == EM_SHOWBALLOONTIP) {
                const auto* tip = reinterpret_cast<const TEditBalloonTip*>(m.LParam);
                tips << QStringLiteral("%1 %2|%3|%4").arg(tip->cbStruct).arg(tip->Title, tip->Text).arg(tip->Icon);
            }
            control.WndProc(m);
        };
    }
    ~BalloonRecorder() { control.WindowProc = nullptr; }
    TWinControl& control;
    QStringList tips;
};

TEST_F(CellValidation, ARefusalShowsTheInvalidEntryBalloonOnTheEditor) {
    validate = [](QString&, bool& Valid) { Valid = false; };
    editAndEnter(1, 1, "");  // the text editor is made
    grid->InvalidEntryTitle = "Wrong";
    grid->InvalidEntryText = "Digits only";
    grid->InvalidEntryIcon = ieError;
    BalloonRecorder text(*textEditor());
    edit(2, 3, "x");
    keyPress(focused(), VK_RETURN);
    EXPECT_EQ(text.tips, QStringList{"16 Wrong|Digits only|3"});

    // The icon is passed on as it is; no title and no text show nothing.
    grid->InvalidEntryIcon = ieNone;
    keyPress(focused(), VK_RETURN);
    EXPECT_EQ(text.tips.last(), "16 Wrong|Digits only|0");
    grid->InvalidEntryTitle.clear();
    grid->InvalidEntryText.clear();
    keyPress(focused(), VK_RETURN);
    EXPECT_EQ(text.tips.size(), 2);
}

TEST_F(CellValidation, TheBalloonGoesToAnEditableComboButNotToADropDownList) {
    grid->InvalidEntryTitle = "Wrong";
    validate = [](QString&, bool& Valid) { Valid = false; };
    for (const TEditorType kind : {edComboEdit, edComboList}) {
        editorOf[{2, 3}] = kind;
        grid->ClearComboString();
        grid->AddComboString("one");
        grid->AddComboString("two");
        {
            BalloonRecorder combo(*grid->Combobox());
            grid->SetCol(2);
            grid->SetRow(3);
            keyPress(*grid, VK_F2);
            grid->Combobox()->SetItemIndex(1);
            grid->Combobox()->SetText("two");
            clickCell(4, 5);
            EXPECT_EQ(combo.tips.size(), kind == edComboEdit ? 1 : 0) << kind;
        }
        TearDown();
        SetUp();
        grid->InvalidEntryTitle = "Wrong";
        validate = [](QString&, bool& Valid) { Valid = false; };
    }
}

TEST_F(CellValidation, AnEditMarksItsRowOnlyWhenTheValueChanges) {
    grid->SetFixedCols(1);
    editAndEnter(2, 3, "x");
    EXPECT_TRUE(grid->RowModified(3));
    EXPECT_FALSE(grid->RowModified(4));

    grid->Modified = false;
    grid->AlwaysValidate = true;
    editAndEnter(2, 4, "");
    EXPECT_FALSE(grid->RowModified(4));
    EXPECT_FALSE(grid->Modified);
}

TEST_F(CellValidation, CheckerAndUndoSeeTheAcceptedValue) {
    struct Checker : TExStringGridCheck {
        using TExStringGridCheck::TExStringGridCheck;
        QString Correct(int, int, const QString& s) override { return s.toUpper(); }
    };
    Checker checker(nullptr);
    checker.AutoCorrect = true;
    grid->SetCellChecker(&checker);
    TExGridUndoRedo undo(nullptr);
    grid->SetUndoRedo(&undo);
    editAndEnter(2, 3, "x");
    EXPECT_EQ(log.filter("Validate"), QStringList{"Validate 2,3 2:3X"});
    EXPECT_EQ(grid->Cells(2, 3), "2:3X");
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    grid->SetUndoRedo(nullptr);
    grid->SetCellChecker(nullptr);
}

TEST_F(CellValidation, AnExceptionInTheHandlerLeavesNoValidationRunning) {
    validate = [](QString&, bool&) { throw Exception("handler failed"); };
    edit(2, 3, "x");
    TExStringGridPrivate& p = grid->Private();
    EXPECT_THROW(grid->ValidateCell("2:3x"), Exception);
    EXPECT_FALSE(p.FValidating);
    EXPECT_EQ(p.FOldCol.Value, 2);
    EXPECT_EQ(p.FOldRow, 3);
}

TEST_F(CellValidation, WideCellsAreValidatedWithTheirOwnEvent) {
    QStringList wide;
    grid->OnCellValidateWide = [&](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        wide << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        Valid = Value != "no";
    };
    edit(2, 3, "");
    EXPECT_TRUE(grid->ValidateCellWide("yes"));
    EXPECT_EQ(grid->Cells(2, 3), "yes");
    EXPECT_EQ(log.filter("CellsChanged"), QStringList{"CellsChanged 2,3"});

    grid->Private().Editing.AwaitsValidation = true;
    EXPECT_FALSE(grid->ValidateCellWide("no"));
    EXPECT_EQ(grid->Cells(2, 3), "yes");
    EXPECT_EQ(wide, QStringList({"2,3 yes", "2,3 no"}));
    EXPECT_TRUE(log.filter("Validate").isEmpty());
}

// A list picked in a wide-text cell is validated by the wide event when the cell is left.
TEST_F(CellValidation, AControlEditOfAWideCellIsValidatedAsWideText) {
    QStringList wide;
    grid->OnCellValidateWide = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
        wide << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    editorOf[{2, 3}] = edComboList;
    grid->AddComboString("one");
    grid->AddComboString("two");
    grid->SetCells(2, 3, EncodeWideText(QString::fromUtf8("Ωmega")));
    grid->SetCol(2);
    grid->SetRow(3);
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(grid->Combobox()->Visible());
    keyPress(*grid->Combobox(), VK_DOWN);
    clickCell(4, 5);
    EXPECT_EQ(wide, QStringList{"2,3 " + grid->Cells(2, 3)});
    EXPECT_TRUE(grid->Combobox()->Items().contains(grid->Cells(2, 3)));
    EXPECT_TRUE(log.filter("Validate").isEmpty());
}

// A refused wide value gives the cell its old text back, and the grid its modified flag: nothing
// was changed.
TEST_F(CellValidation, ARefusedWideValueLeavesTheGridUnmodified) {
    grid->OnCellValidateWide = [](TObject*, int, int, QString&, bool& Valid) { Valid = false; };
    const QString old = EncodeWideText(QString::fromUtf8("Ωmega"));
    editorOf[{2, 3}] = edEditBtn;
    grid->SetCells(2, 3, old);
    grid->Modified = false;
    grid->SetCol(2);
    grid->SetRow(3);
    keyPress(*grid, VK_F2);
    keyPress(focused(), VK_END);
    typeChar(focused(), 'x');
    clickCell(4, 5);
    processPosted();
    EXPECT_EQ(grid->Cells(2, 3), old);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(grid->EditMode());
    EXPECT_FALSE(grid->Modified);
}

}  // namespace
