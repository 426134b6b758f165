#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/keyboard.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/testkit.h"

#include <QStringList>
#include <functional>
#include <initializer_list>

// A focused grid of 6 columns and 8 rows with one fixed column and row, 60 by 20 pixel cells,
// whose events are written to a log.
class InputFixture : public StringGridFixture {
protected:
    void SetUp() override {
        StringGridFixture::SetUp();
        ResetKeyboard();
        grid->SetBounds(0, 0, 500, 300);
        grid->SetColCount(6);
        grid->SetRowCount(8);
        grid->SetDefaultColWidth(60);
        grid->SetDefaultRowHeight(20);
        grid->SetFocus();
    }

    void note(const QString& what) { log << what; }
    QString cell() const { return QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()); }
    TPoint middle(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void clickCell(int ACol, int ARow) {
        const TPoint p = middle(ACol, ARow);
        click(*grid, p.X, p.Y);
    }
    void press(uint16_t key, TShiftState shift = 0) { keyPress(*grid, key, shift); }
    // An edit of cell (4, 5) whose every value is refused, left open with a letter typed; the
    // validations and reported ends are counted from here.
    struct TRefusedEdit {
        int validated = 0, done = 0;
    };
    void openRefusedEdit(TRefusedEdit& counts) {
        grid->SetOptions(grid->Options() | goEditing);
        grid->OnCellValidate = [&counts](TObject*, int, int, QString&, bool& Valid) {
            ++counts.validated;
            Valid = false;
        };
        grid->OnEditCellDone = [&counts](TObject*, int, int) { ++counts.done; };
        clickCell(4, 5);
        press(VK_F2);
        typeChar(*FocusedControl(), 'x');
        log.clear();
    }
    // After a press: validated once, its end told at most once, still open on its cell.
    void expectRefusedEditOpen(const TRefusedEdit& counts) {
        processPosted();
        EXPECT_EQ(counts.validated, 1);
        EXPECT_LE(counts.done, 1);
        EXPECT_EQ(cell(), "4,5");
        ASSERT_TRUE(grid->EditorMode());
        ASSERT_TRUE(grid->InplaceEditor());
        EXPECT_EQ(grid->InplaceEditor()->EditCell(), (TPoint{4, 5}));
    }
    // A way the grid may stand: a row hidden (-1: none), and mirrored or not.
    struct TRowAndSide {
        const char* what;
        int hiddenRow;
        bool mirrored;
    };
    // Runs Check on the grid standing each way given, each traced by name; the grid is put back
    // after each.
    void eachRowAndSide(std::initializer_list<TRowAndSide> Ways, const std::function<void(const TRowAndSide&)>& Check) {
        for (const TRowAndSide& c : Ways) {
            SCOPED_TRACE(c.what);
            SetSysLocaleMiddleEastForTests(c.mirrored);
            grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
            if (c.hiddenRow >= 0) grid->HideRow(c.hiddenRow);
            Check(c);
            if (c.hiddenRow >= 0) grid->UnHideRow(c.hiddenRow);
        }
        SetSysLocaleMiddleEastForTests(std::nullopt);
        grid->SetBiDiMode(bdLeftToRight);
    }
    // Runs Check on the grid as it stands, with row 1 hidden and mirrored.
    void plainBesideHiddenRowAndMirrored(const std::function<void(const TRowAndSide&)>& Check) {
        eachRowAndSide({{"plain", -1, false}, {"hidden row above", 1, false}, {"mirrored", -1, true}}, Check);
    }
    void plainBesideHiddenRowAndMirrored(const std::function<void()>& Check) {
        plainBesideHiddenRowAndMirrored([&](const TRowAndSide&) { Check(); });
    }

    QStringList log;
};
