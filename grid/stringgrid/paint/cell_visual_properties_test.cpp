/*
 * Checks GetVisualProperties through the CellVisuals helper, which asks as the screen painter
 * does, with a shown column and no printing. The cases cover bands, the look's gradient on fixed
 * cells, the selection colours and mixer, disjunct row brightening, alignment from numbers,
 * records and hooks, and the text offsets. The last two cases hide and show columns while columns
 * or cells are picked one by one, and check that painting and the picked flags stay on the same
 * stored columns.
 */
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "grid/foundation/color_routines.h"
#include "grid/stringgrid/paint/cell_visuals_test_support.h"
#include "grid/stringgrid/paint/selection_color_mix.h"

namespace {

class VisualProperties : public StringGridFixture {
protected:
    // Defaults ask for an unselected cell in the background pass without a selection.
    TCellVisuals visuals(int c, int r, TGridDrawState state = 0, bool select = false) {
        return CellVisuals(*grid, c, r, state, select);
    }
};

// Three colours repeat from row 1, the first normal row: primary, primary, secondary. The look is
// set to classic before the fixed checks, because a later look replaces FixedColor with its
// gradient. Row 11 is the one fixed footer.
TEST_F(VisualProperties, BandsColourDataRowsFromTheFirstNormalRowOnly) {
    grid->SetFixedFooters(1);
    TBands& bands = grid->Bands();
    bands.SetPrimaryColor(0x0000AA);
    bands.SetSecondaryColor(0x00AA00);
    bands.SetPrimaryLength(2);
    bands.SetSecondaryLength(1);
    bands.SetActive(true);
    const TColor P = 0x0000AA, S = 0x00AA00;
    const std::vector<TColor> expected{P, P, S, P, P, S, P, P, S, P};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(visuals(3, r).Brush.Color, expected[size_t(r - 1)]) << "row " << r;
    grid->Look = glClassic;
    EXPECT_EQ(visuals(3, 0).Brush.Color, grid->FixedColor());
    EXPECT_EQ(visuals(3, 11).Brush.Color, grid->FixedColor()) << "footer row";
}

// SetColors gives the header cell its own colour, which must win in every look. A header without
// one falls back to the look gradient, or to FixedColor in the classic look.
TEST_F(VisualProperties, FixedCellsTakeTheLookGradientUnlessTheyHaveTheirOwnColour) {
    grid->SetDUDGradientFrom(0x112233);
    grid->SetDUDGradientTo(0x445566);
    grid->Look = glXP;
    TCellVisuals v = visuals(2, 0);
    EXPECT_EQ(v.Brush.Color, 0x112233);
    EXPECT_EQ(v.ColorTo, 0x445566);
    EXPECT_TRUE(v.State & gdFixed);
    grid->SetColors(2, 0, 0x00FF00);
    for (TGridLook look : {glClassic, glXP, glOffice2007}) {
        grid->Look = look;
        EXPECT_EQ(visuals(2, 0).Brush.Color, 0x00FF00) << look;
    }
    grid->Look = glClassic;
    EXPECT_EQ(visuals(3, 0).Brush.Color, grid->FixedColor());
}

// The record's horizontal gradient is turned vertical by gdSelected. Without Select the cell is
// not selected, and (5,5) lies outside the rectangle.
TEST_F(VisualProperties, SelectedCellsTakeTheSelectionColoursWithAVerticalGradient) {
    grid->SetSelection(TGridRect{2, 2, 3, 3});
    grid->SetSelectionColorTo(0x0000FF);
    grid->SetGradients(3, 3, GradientHorizontal);
    TCellVisuals v = visuals(3, 3, gdSelected, true);
    EXPECT_EQ(v.Brush.Color, grid->SelectionColor());
    EXPECT_EQ(v.ColorTo, 0x0000FF);
    EXPECT_EQ(v.GD, GradientVertical);
    EXPECT_TRUE(v.State & gdSelected);
    EXPECT_EQ(v.Font.Color(), grid->SelectionTextColor());
    EXPECT_FALSE(visuals(3, 3, 0, false).State & gdSelected) << "only the background pass selects";
    EXPECT_FALSE(visuals(5, 5, 0, true).State & gdSelected);
}

// The selection is red and the cell blue, so the factor moves the result between them: 0 gives
// blue, 50 gives the midpoint, 100 gives red. A clNone on either side yields the other colour
// unchanged.
TEST_F(VisualProperties, SelectionColourMixerBlendsWithTheCellsOwnColour) {
    grid->SetSelection(TGridRect{2, 2, 2, 2});
    grid->SetSelectionColor(0xFF0000);
    grid->SetSelectionColorMixer(true);
    grid->SetColors(2, 2, 0x0000FF);
    struct Case { int factor; TColor expected; };
    for (const Case& c : {Case{0, 0x0000FF}, Case{50, 0x800080}, Case{100, 0xFF0000}}) {
        grid->SetSelectionColorMixerFactor(c.factor);
        EXPECT_EQ(visuals(2, 2, gdSelected, true).Brush.Color, c.expected) << c.factor;
    }
    EXPECT_EQ(MixSelectionColor(clNone, 0x123456, 50), 0x123456);
    EXPECT_EQ(MixSelectionColor(0x123456, clNone, 50), 0x123456);
}

// Row 4 is marked and row 1 is current, with nothing pressed, so row 4 shows selected and
// brightened. Row 5 is unmarked and stays plain.
TEST_F(VisualProperties, DisjunctRowSelectionLightensRowsOtherThanTheCurrent) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetCol(1);
    grid->SetRow(1);
    grid->Private().FRowSelect.assign(12, false);
    grid->Private().FRowSelect[4] = true;
    EXPECT_EQ(visuals(2, 4, 0, true).Brush.Color, BrightenColor(grid->SelectionColor(), 7));
    EXPECT_FALSE(visuals(2, 5, 0, true).State & gdSelected);
}

// The record's taCenter outranks the numeric right alignment of "12.5". The hook runs last, so its
// vtaBottom reaches the caller.
TEST_F(VisualProperties, AlignmentFromNumbersRecordsAndHooks) {
    grid->AutoNumAlign = true;
    struct Case { const char* text; TAlignment expected; };
    for (const Case& c : {Case{"12.5", taRightJustify}, Case{"1E3", taRightJustify}, Case{"12a", taLeftJustify},
                          Case{"42", taRightJustify}}) {
        grid->SetCells(4, 4, QString::fromLatin1(c.text));
        TAlignment ha;
        TVAlignment va;
        grid->GetCellAlignment(4, 4, ha, va);
        EXPECT_EQ(ha, c.expected) << c.text;
    }
    grid->SetAlignments(4, 4, taCenter);
    grid->SetCells(4, 4, QStringLiteral("12.5"));
    TAlignment ha;
    TVAlignment va;
    grid->GetCellAlignment(4, 4, ha, va);
    EXPECT_EQ(ha, taCenter) << "a record's alignment wins over the number";
    grid->OnGetAlignment = [](TObject*, int, int, TAlignment& h, TVAlignment& v) {
        h = taRightJustify;
        v = vtaBottom;
    };
    grid->GetCellAlignment(4, 4, ha, va);
    EXPECT_EQ(va, vtaBottom);
}

// With the fixture's offset, both sides give 4; the top-left-only setting halves it to 2.
TEST_F(VisualProperties, TextMarginsFollowTheOffsets) {
    EXPECT_EQ(grid->GetTotalYOffset(), 4);
    grid->XYOffsetTopLeftOnly = true;
    EXPECT_EQ(grid->GetTotalYOffset(), 2);
}

}  // namespace

namespace {

// Columns picked one by one stay on the columns the user picked while another column hides and
// shows again: painted as picked, and what a removal of the picked columns takes.
TEST_F(VisualProperties, PickedColumnsStayOnTheirColumnsWhileAnotherHides) {
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetRow(1);
    grid->SetCol(1);
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, 0, QString("c%1").arg(c));
    // Lists the header text of each marked column's stored column, so the names show which
    // underlying column is picked. It also flags any column whose painting disagrees with its
    // flag.
    const auto picked = [&] {
        QStringList out;
        for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) {
            const bool painted = visuals(c, 3, 0, true).State & gdSelected;
            if (painted != grid->ColSelect(c)) out << "painted unlike its flag";
            if (grid->ColSelect(c)) out << grid->Cells(grid->RealColIndex(c), 0);
        }
        return out.join(',');
    };
    grid->SetColSelect(4, true);
    grid->SetColSelect(6, true);
    ASSERT_EQ(picked(), "c4,c6");
    const struct {
        int hidden;
        const char* whileHidden;
    } cases[] = {{2, "c4,c6"}, {5, "c4,c6"}, {8, "c4,c6"}, {4, "c6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        grid->HideColumn(c.hidden);
        EXPECT_EQ(picked(), QString(c.whileHidden));
        grid->UnHideColumn(c.hidden);
        EXPECT_EQ(picked(), QString(c.hidden == 4 ? "c6" : "c4,c6")) << "shown again";
        // Column 4 is marked again so the next case starts from "c4,c6".
        grid->SetColSelect(4, true);
    }
    // The removal runs while column 2 is hidden, yet it takes exactly the stored columns c4 and
    // c6.
    grid->HideColumn(2);
    grid->RemoveSelectedCols();
    grid->UnHideColumn(2);
    QStringList left;
    for (int c = 0; c < grid->ColCount(); ++c) left << grid->Cells(c, 0);
    EXPECT_EQ(left.join(','), "c0,c1,c2,c3,c5,c7,c8,c9");
}

}  // namespace

namespace {

// Cells picked one by one stay on the cells the user picked while a column hides and shows again.
TEST_F(VisualProperties, PickedCellsStayOnTheirCellsWhileAColumnHides) {
    grid->MouseActions().SetDisjunctCellSelect(true);
    for (int c = 0; c < grid->ColCount(); ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, QString("%1.%2").arg(c).arg(r));
    // Lists the stored-cell text of every painted cell, and flags any cell whose painting
    // disagrees with its pick.
    const auto picked = [&] {
        QStringList out;
        for (int r = 1; r < grid->RowCount(); ++r)
            for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) {
                const bool painted = visuals(c, r).State & gdSelected;
                if (painted != grid->SelectedCells(c, r)) out << "painted unlike its pick";
                if (painted) out << grid->Cells(grid->RealColIndex(c), r);
            }
        return out.join(',');
    };
    grid->SetSelectedCells(4, 3, true);
    grid->SetSelectedCells(6, 5, true);
    ASSERT_EQ(picked(), "4.3,6.5");
    for (const int hidden : {2, 5, 8, 4}) {
        SCOPED_TRACE(hidden);
        grid->HideColumn(hidden);
        // Hiding column 4 drops the pick on 4.3, both while the column is hidden and after it is
        // shown again; other columns leave both picks in place.
        EXPECT_EQ(picked(), QString(hidden == 4 ? "6.5" : "4.3,6.5"));
        grid->UnHideColumn(hidden);
        EXPECT_EQ(picked(), QString(hidden == 4 ? "6.5" : "4.3,6.5")) << "shown again";
    }
}

}  // namespace
