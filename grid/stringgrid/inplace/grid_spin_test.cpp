/*
 * Tests the grid's spin editor through ControlEditorFixture. They cover its creation defaults, the
 * paging keys at and past the limits, and the spin events of button clicks. They also cover
 * Escape, Enter and a refused validation, the characters each spin type accepts, and opening over
 * a cell scrolled out of view.
 */
#include "grid/stringgrid/inplace/grid_spin.h"

#include "grid/stringgrid/inplace/control_editors_fixture.h"
#include "platform/controls/message_beep.h"
#include "platform/system/regional.h"

#include <climits>

namespace {

class SpinEditorTest : public ControlEditorFixture {
protected:
    // The cell and the editor are both given Text, so the editor opens unchanged. Every
    // non-integer type is shown with the float spin editor type.
    TGridSpin& open(TAsgSpinType Type, const QString& Text, int ACol = 2, int ARow = 3) {
        TGridSpin& spin = *grid->SpinEdit();
        spin.SetSpinType(Type);
        grid->SetCells(ACol, ARow, Text);
        spin.SetText(Text);
        return showOver(spin, Type == sptNormal ? edSpinEdit : edFloatSpinEdit, ACol, ARow);
    }
};

TEST_F(SpinEditorTest, GridMakesOneSpinEditorWithItsDefaults) {
    TGridSpin* spin = grid->SpinEdit();
    EXPECT_EQ(grid->SpinEdit(), spin);
    EXPECT_EQ(spin->Parent(), grid);
    EXPECT_FALSE(spin->Visible());
    EXPECT_EQ(spin->MinValue, 0);
    EXPECT_EQ(spin->MaxValue, 100);
    EXPECT_EQ(spin->Increment, 1);
}

TEST_F(SpinEditorTest, PagingKeysStepWithinTheLimits) {
    struct Case {
        const char* name;
        int value;
        uint16_t key;
        int result;
    };
    // Traced with MinValue 10, Increment 10 and the default maximum 100: 95+10 is 105, over 100,
    // so 95 stays. 15-10 is 5, under 10, so 15 stays. At INT_MAX and INT_MIN the comparison in a
    // wider type keeps the step from wrapping.
    const Case cases[] = {
        {"Page Up crossing the maximum stays", 95, VK_PRIOR, 95},
        {"Page Up", 50, VK_PRIOR, 60},
        {"Page Down", 50, VK_NEXT, 40},
        {"Page Down crossing the minimum stays", 15, VK_NEXT, 15},
        {"Home goes to the maximum", 95, VK_HOME, 100},
        {"End goes to the minimum", 95, VK_END, 10},
        {"Page Up from the largest integer stays", INT_MAX, VK_PRIOR, INT_MAX},
        {"Page Down from the smallest integer stays", INT_MIN, VK_NEXT, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridSpin& spin = open(sptNormal, QString::number(c.value));
        spin.MinValue = 10;
        spin.Increment = 10;
        keyDown(spin, c.key);
        EXPECT_EQ(spin.Value(), c.result);
    }
}

// 7 plus IncrementFloat 1.0 gives 8.0, reported as the integer 8 with up true. End then goes to
// the float minimum 0.0 and reports up false, since only Page Up and Home count as up.
TEST_F(SpinEditorTest, FloatPagingStepsTheFloatAndReportsTheIntegerValue) {
    QList<std::pair<int, bool>> clicks;
    grid->OnSpinClick = [&](TObject*, int ACol, int ARow, int AValue, bool UpDown) {
        EXPECT_EQ(ACol, 2);
        EXPECT_EQ(ARow, 3);
        clicks << std::pair{AValue, UpDown};
    };
    TGridSpin& spin = open(sptFloat, "7");
    spin.IncrementFloat = 1.0;
    keyDown(spin, VK_PRIOR);
    EXPECT_DOUBLE_EQ(spin.FloatValue(), 8.0);
    keyDown(spin, VK_END);
    EXPECT_DOUBLE_EQ(spin.FloatValue(), 0.0);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0], (std::pair{8, true}));
    EXPECT_FALSE(clicks[1].second);
}

TEST_F(SpinEditorTest, ButtonClicksFireTheEventOfTheSpinType) {
    double floatValue = 0;
    bool up = false;
    int intClicks = 0;
    grid->OnSpinClick = [&](TObject*, int, int, int, bool) { ++intClicks; };
    grid->OnFloatSpinClick = [&](TObject*, int, int, double AValue, bool UpDown) {
        floatValue = AValue;
        up = UpDown;
    };
    TGridSpin& spin = open(sptFloat, "1.5");
    // From 1.5 a single click gives 1.6, and only the float event fires, never the integer one.
    spin.UpClick(&spin);
    EXPECT_DOUBLE_EQ(floatValue, 1.6);
    EXPECT_TRUE(up);
    EXPECT_EQ(intClicks, 0);
}

TEST_F(SpinEditorTest, EscapeTakesBackTheTextOfTheStartOfTheEdit) {
    TGridSpin& spin = open(sptNormal, "40");
    spin.SetText("55");
    keyDown(spin, VK_ESCAPE);
    EXPECT_FALSE(spin.Visible());
    // The cell keeps the "40" it had when the edit began, and the editor is hidden.
    EXPECT_EQ(grid->Cells(2, 3), "40");
}

TEST_F(SpinEditorTest, EnterWritesTheCellAndARefusalKeepsTheEditorOnTheCellText) {
    TGridSpin& spin = open(sptNormal, "40");
    spin.SetText("41");
    keyDown(spin, VK_RETURN);
    EXPECT_EQ(grid->Cells(2, 3), "41");

    // With every value refused, Down leaves the editor open on the cell text "40". It also sets
    // FNoAutoAdvance, so the row stays 3 and the spin keeps focus.
    grid->OnCellValidate = [](TObject*, int, int, QString&, bool& Valid) { Valid = false; };
    TGridSpin& again = open(sptNormal, "40");
    again.SetText("99");
    keyDown(again, VK_DOWN);
    EXPECT_EQ(again.Text(), "40");
    EXPECT_TRUE(state().FNoAutoAdvance);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(again.Focused());
}

// A value left as loaded ("abc" shows as 0) is asked about as the cell holds it, and only with
// AlwaysValidate; refused, the editor stays open, and the cell keeps its text either way.
TEST_F(SpinEditorTest, AValueLeftAsLoadedIsValidatedAsTheCellHoldsItWithAlwaysValidate) {
    // Runs once without and once with AlwaysValidate; the TearDown and SetUp at the end of each
    // pass give the second pass a fresh grid.
    for (bool always : {false, true}) {
        grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edSpinEdit; };
        grid->AlwaysValidate = always;
        QStringList asked;
        grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool& Valid) {
            asked << Value;
            Valid = false;
        };
        grid->SetCells(2, 3, "abc");
        grid->SetCol(2);
        grid->SetRow(3);
        grid->SetFocus();
        // F2 opens the spin editor; processPosted lets the posted messages that show and focus it
        // run.
        keyPress(*grid, VK_F2);
        processPosted();
        TGridSpin& spin = *grid->SpinEdit();
        ASSERT_TRUE(spin.Focused()) << always;
        EXPECT_EQ(spin.Value(), 0) << always;
        keyPress(spin, VK_RETURN);
        processPosted();
        EXPECT_EQ(asked, always ? QStringList{"abc"} : QStringList{}) << always;
        EXPECT_EQ(spin.Visible(), always) << always;
        EXPECT_EQ(grid->Cells(2, 3), "abc") << always;
        TearDown();
        SetUp();
    }
}

TEST_F(SpinEditorTest, DateAndTimeTypesTakeOnlyTheirCharacters) {
    TFormatSettings saved = FormatSettings;
    // Separators are fixed so the cases do not depend on the machine's regional settings; the
    // saved settings are put back at the end.
    FormatSettings.DateSeparator = QChar('/');
    FormatSettings.TimeSeparator = QChar(':');
    struct Case {
        const char* name;
        TAsgSpinType type;
        QString typed;
        QString result;
    };
    const Case cases[] = {
        {"date", sptDate, "1/2/2024", "1/2/2024"},
        {"date refuses letters and the time separator", sptDate, "1a:2", "12"},
        {"time", sptTime, "12:30:15", "12:30:15"},
        {"time refuses a third separator and letters", sptTime, "1:2:3:x", "1:2:3"},
        {"integer refuses separators", sptNormal, "1.5/", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridSpin& spin = open(c.type, "");
        spin.SetText("");
        const int beeps = BeepCount();
        for (QChar ch : c.typed) typeChar(spin, ch);
        EXPECT_EQ(spin.Text(), c.result);
        // Each refused character beeps once. "1a:2" keeps "12", so it gives 2 beeps, and "1.5/"
        // keeps "15", also 2.
        EXPECT_EQ(BeepCount() - beeps, c.typed.size() - c.result.size());
    }
    FormatSettings = saved;
}

// Ctrl+Down scrolls the current cell out of view without moving it; the control a key then
// opens stands over the cell, brought back into view.
TEST_F(SpinEditorTest, AControlOpenedOnACellScrolledOutOfViewScrollsItIn) {
    grid->SetRowCount(40);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edSpinEdit; };
    grid->SetCol(2);
    grid->SetRow(2);
    grid->SetFocus();
    // Nine Ctrl+Down presses scroll row 2 out of view while it stays current, so its CellRect
    // comes back as an empty rectangle.
    for (int i = 0; i < 9; ++i) keyPress(*grid, VK_DOWN, ssCtrl);
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_EQ(grid->TStringGrid::CellRect(2, 2), TRect{});
    keyPress(*grid, VK_F2);
    processPosted();
    TGridSpin& spin = *grid->SpinEdit();
    ASSERT_TRUE(spin.Visible());
    EXPECT_NE(grid->TStringGrid::CellRect(2, 2), TRect{});
    // The spin's top matches the cell's top once the cell has been scrolled back in.
    EXPECT_EQ(spin.BoundsRect().Top, grid->CellRect(2, 2).Top);
}
}  // namespace
