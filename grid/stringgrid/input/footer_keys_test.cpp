#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"

namespace {

// Rows 1 .. 29 hold data under every footer; a footer that takes the last row has a row 30 of
// its own, out of the keys' reach.
constexpr int Last_Data_Row = 29;

struct FooterCase {
    const char* name;
    bool floating;
    TFooterStyle style;
    int fixedFooters;
};

void PrintTo(const FooterCase& f, std::ostream* os) { *os << f.name; }

class FooterKeys : public InputFixture, public ::testing::WithParamInterface<FooterCase> {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        const FooterCase& f = GetParam();
        const bool takesARow = (f.floating && f.style == fsFixedLastRow) || f.fixedFooters > 0;
        grid->SetRowCount(Last_Data_Row + 1 + (takesARow ? 1 : 0));
        if (f.floating) {
            grid->FloatingFooter().SetFooterStyle(f.style);
            grid->FloatingFooter().SetVisible(true);
        }
        if (f.fixedFooters > 0) grid->SetFixedFooters(f.fixedFooters);
    }
};

// Every key that aims at the last row ends on the last data row, as in a grid without footer.
TEST_P(FooterKeys, KeysTowardsTheEndStopAtTheLastDataRow) {
    struct KeyCase {
        const char* name;
        THomeEndAction homeEnd;
        TPoint from;
        uint16_t key;
        TShiftState shift;
        TPoint to;
    };
    const KeyCase keys[] = {
        {"End, first/last cell", heFirstLastCell, {2, 3}, VK_END, 0, {5, Last_Data_Row}},
        {"Ctrl+End, first/last cell", heFirstLastCell, {2, 3}, VK_END, ssCtrl, {5, Last_Data_Row}},
        {"End, first/last row", heFirstLastRow, {2, 3}, VK_END, 0, {2, Last_Data_Row}},
        {"Ctrl+End, first/last row", heFirstLastRow, {2, 3}, VK_END, ssCtrl, {5, Last_Data_Row}},
        {"Ctrl+End, first/last column", heFirstLastColumn, {2, 3}, VK_END, ssCtrl, {5, Last_Data_Row}},
        {"Ctrl+Home, first/last cell", heFirstLastCell, {4, Last_Data_Row}, VK_HOME, ssCtrl, {1, 1}},
        {"Ctrl+Home, first/last column", heFirstLastColumn, {4, Last_Data_Row}, VK_HOME, ssCtrl, {1, 1}},
        {"Page Down in the last page", heFirstLastColumn, {2, Last_Data_Row - 3}, VK_NEXT, 0, {2, Last_Data_Row}},
        {"Page Down on the last row", heFirstLastColumn, {2, Last_Data_Row}, VK_NEXT, 0, {2, Last_Data_Row}},
        {"Down on the last row", heFirstLastColumn, {2, Last_Data_Row}, VK_DOWN, 0, {2, Last_Data_Row}},
        {"Ctrl+Down above the last row only scrolls", heFirstLastColumn, {2, Last_Data_Row - 1}, VK_DOWN, ssCtrl, {2, Last_Data_Row - 1}},
        {"Ctrl+Down on the last row", heFirstLastColumn, {2, Last_Data_Row}, VK_DOWN, ssCtrl, {2, Last_Data_Row}},
    };
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.name);
        grid->Navigation().HomeEndKey = k.homeEnd;
        grid->FocusCell(k.from.X, k.from.Y);
        press(k.key, k.shift);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(k.to.X).arg(k.to.Y));
    }
}

// Down on the last data row with appending adds a data row and steps onto it; a footer row
// stays last.
TEST_P(FooterKeys, DownAppendsADataRowAndStepsOntoIt) {
    grid->Navigation().AppendOnArrowDown = true;
    const int footerRows = grid->RowCount() - 1 - Last_Data_Row;
    grid->FocusCell(2, Last_Data_Row);
    press(VK_DOWN);
    EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(Last_Data_Row + 1));
    EXPECT_EQ(grid->RowCount(), Last_Data_Row + 2 + footerRows);
}

// With disabled rows skipped, Down onto a disabled last data row finds no enabled data row below
// and stays: a footer row is none. From the grid and from its open editor.
TEST_P(FooterKeys, DownOntoADisabledLastRowStays) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetRowEnabled(Last_Data_Row, false);
    for (const bool fromEditor : {false, true}) {
        SCOPED_TRACE(fromEditor ? "from the editor" : "from the grid");
        grid->FocusCell(2, Last_Data_Row - 2);
        for (const int expected : {Last_Data_Row - 1, Last_Data_Row - 1}) {
            if (fromEditor) press(VK_F2);
            keyPress(*FocusedControl(), VK_DOWN);
            EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(expected));
        }
        if (FocusedControl() != grid) keyPress(*FocusedControl(), VK_ESCAPE);
    }
}

INSTANTIATE_TEST_SUITE_P(Footers, FooterKeys,
                         ::testing::Values(FooterCase{"none", false, fsFixedLastRow, 0},
                                           FooterCase{"last_row", true, fsFixedLastRow, 0},
                                           FooterCase{"column_preview", true, fsColumnPreview, 0},
                                           FooterCase{"custom_preview", true, fsCustomPreview, 0},
                                           FooterCase{"custom_paint", true, fsCustomPaint, 0},
                                           FooterCase{"fixed_footer_row", false, fsFixedLastRow, 1}),
                         [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

}  // namespace
