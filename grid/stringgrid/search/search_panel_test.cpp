/*
 * Tests the search panel through a string grid: how the footer settings size and lay it out, and
 * how the rows stay above it. Also covers searching while typing and with Enter, Ctrl+Enter and
 * the buttons, along with highlighting, match case, closing, button accelerators, the gradient and
 * the mirrored layout. Every search the grid reports is recorded as text, so a test can check the
 * whole sequence of results at once.
 */
#include "grid/foundation/grid_button.h"
#include "grid/foundation/grid_check_box.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/testkit/testkit.h"

namespace {

// A grid of 5 columns and 40 rows ("c:r" in every cell, "Apple" in (2, 30)) with its search
// footer shown and captions as the designer gives them.
class SearchPanelFixture : public StringGridFixture {
protected:
    // Only two cells hold "apple" in any case: "Apple" at (2, 30) and "apple pie" at (3, 35). So a
    // case-blind search has two matches and a case-sensitive one has a single match.
    void SetUp() override {
        StringGridFixture::SetUp();
        grid->SetBounds(0, 0, 600, 400);
        grid->SetColCount(5);
        grid->SetRowCount(40);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 5; ++c) grid->SetCells(c, r, text(c, r));
        grid->SetCells(2, 30, "Apple");
        grid->SetCells(3, 35, "apple pie");
        TSearchFooter& footer = grid->SearchFooter();
        footer.SetFindNextCaption("Find &next");
        footer.SetFindPrevCaption("Find &previous");
        footer.SetHighLightCaption("&Highlight");
        footer.SetMatchCaseCaption("Match case");
        grid->OnSearchFooterAction = [this](TObject*, QString Value, int ACol, int ARow, TSearchAction Action) {
            // Each action is recorded as "text col,row action", with the action as a number.
            // Judging by the tests below, 0 comes from typing, 1 from a backward search and 2 from
            // a forward one, and -1,-1 means nothing was found.
            actions << QStringLiteral("%1 %2,%3 %4").arg(Value).arg(ACol).arg(ARow).arg(int(Action));
        };
        footer.SetVisible(true);
        panel = grid->SearchPanel();
    }
    TRetEdit& edit() { return *panel->EditControl(); }
    void type(const QString& s) {
        // The text is typed one character at a time, so each one raises its own change and, with
        // AutoSearch, its own search.
        for (QChar ch : s) typeChar(edit(), ch);
    }

    TSearchPanel* panel = nullptr;
    QStringList actions;
};

TEST_F(SearchPanelFixture, TheFooterSettingsShapeThePanel) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible());
    // The panel takes the bottom 32 pixels of the grid's client area, across its whole width.
    EXPECT_EQ(panel->Height(), 32);
    EXPECT_EQ(panel->Top(), grid->ClientHeight() - 32);
    EXPECT_EQ(panel->Width(), grid->ClientWidth());
    EXPECT_EQ(panel->ForwardButton()->Caption(), "Find &next");
    EXPECT_EQ(panel->MatchCase()->Caption(), "Match case");
    EXPECT_EQ(panel->MatchCase()->Left(), 425);
    EXPECT_EQ(panel->ForwardButton()->Height(), 23);
    EXPECT_EQ(panel->MatchCase()->Height(), 18);

    grid->SearchFooter().SetShowHighLight(false);
    // Hiding the highlight button lays the panel out again, moving the match-case box into that
    // button's slot. A hidden control shows as zero high.
    EXPECT_EQ(panel->MatchCase()->Left(), 330);
    EXPECT_EQ(panel->HiliteButton()->Height(), 0);
    grid->SearchFooter().SetShowMatchCase(false);
    EXPECT_EQ(panel->MatchCase()->Height(), 0);
    grid->SearchFooter().SetHintClose("Close");
    EXPECT_TRUE(panel->ExitButton()->ShowHint);
    grid->SearchFooter().SetHintClose("");
    EXPECT_FALSE(panel->ExitButton()->ShowHint) << "no hint without a text";

    grid->SearchFooter().SetVisible(false);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->Height(), 0);
}

TEST_F(SearchPanelFixture, TheRowsEndAboveTheVisiblePanel) {
    const int rowsWithPanel = grid->VisibleRowCount();
    grid->SearchFooter().SetVisible(false);
    EXPECT_GT(grid->VisibleRowCount(), rowsWithPanel);
    EXPECT_FALSE(grid->IsLastRowAboveSearchPanel());
    grid->SearchFooter().SetVisible(true);
    grid->SetRow(39);
    EXPECT_TRUE(grid->IsLastRowAboveSearchPanel());
    // The last row's bottom may overlap the panel's top by at most 2 pixels.
    EXPECT_LE(grid->CellRect(0, 39).Bottom, panel->Top() + 2);

    // A grid lower than a row and the panel never scrolls on the panel's account.
    grid->SetBounds(0, 0, 600, 40);
    grid->SearchFooter().SetVisible(true);
    const int top = grid->TopRow();
    // At 40 pixels high the grid cannot fit a row above the panel, so the scroll leaves TopRow as
    // it was.
    grid->ScrollLastRowAboveSearchPanel();
    EXPECT_EQ(grid->TopRow(), top);
}

TEST_F(SearchPanelFixture, TypingSearchesAndColoursTheEdit) {
    EXPECT_FALSE(panel->ForwardButton()->Enabled());
    EXPECT_FALSE(panel->HiliteButton()->Enabled());
    // The very first letter already finds (2, 30), as the first recorded action shows.
    type("app");
    EXPECT_TRUE(panel->ForwardButton()->Enabled());
    EXPECT_TRUE(panel->BackwardButton()->Enabled());
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 30);
    EXPECT_EQ(edit().Color(), clWindow);
    EXPECT_LE(grid->CellRect(2, 30).Bottom, panel->Top() + 2) << "the found cell shows above the panel";
    type("x");
    // A text with no match turns the edit a warning colour; removing the extra letter restores
    // clWindow.
    EXPECT_EQ(edit().Color(), TColor(0x0000FF)) << "not found";
    typeChar(edit(), QChar('\b'));
    EXPECT_EQ(edit().Color(), clWindow);
    EXPECT_EQ(actions, (QStringList{"a 2,30 0", "ap 2,30 0", "app 2,30 0", "appx -1,-1 0", "app 2,30 0"}));
}

TEST_F(SearchPanelFixture, EnterFindsNextAndCtrlEnterPrevious) {
    type("apple");
    actions.clear();
    // Enter searches forward from the current match at (2, 30), reaching (3, 35). The next Enter
    // finds nothing, and the one after starts again from the top.
    keyPress(edit(), VK_RETURN);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 35);
    keyPress(edit(), VK_RETURN);
    EXPECT_EQ(grid->SearchCell(), (TPoint{-1, -1})) << "past the last match";
    keyPress(edit(), VK_RETURN);
    EXPECT_EQ(grid->SearchCell(), (TPoint{2, 30})) << "from the top again";
    // Ctrl+Enter searches backward from (2, 30): it first reports nothing and then wraps round to
    // the last match.
    keyPress(edit(), VK_RETURN, ssCtrl);
    EXPECT_EQ(grid->SearchCell(), (TPoint{-1, -1})) << "nothing before the first match";
    keyPress(edit(), VK_RETURN, ssCtrl);
    EXPECT_EQ(grid->SearchCell(), (TPoint{3, 35})) << "backwards from the end";
    EXPECT_EQ(actions, (QStringList{"apple 3,35 2", "apple -1,-1 2", "apple 2,30 2", "apple -1,-1 1", "apple 3,35 1"}));
    EXPECT_EQ(edit().Text(), "apple") << "Enter types nothing";
}

TEST_F(SearchPanelFixture, WithoutAutoSearchANewTextStartsFromTheTop) {
    grid->SearchFooter().AutoSearch = false;
    type("apple");
    EXPECT_EQ(grid->Row(), grid->FixedRows()) << "typing alone does not search";
    // The first click finds (2, 30) and the second finds (3, 35).
    click(*panel->ForwardButton(), 5, 5);
    click(*panel->ForwardButton(), 5, 5);
    EXPECT_EQ(grid->SearchCell(), (TPoint{3, 35}));
    edit().SetText(QString());
    type("apple");
    // Retyping the same text keeps the search position, so the next click runs past the last
    // match. A shorter text starts again from the top and is kept as LastSearch.
    click(*panel->ForwardButton(), 5, 5);
    EXPECT_EQ(grid->SearchCell(), (TPoint{-1, -1})) << "the same text goes on, past the last match";
    typeChar(edit(), QChar('\b'));
    click(*panel->ForwardButton(), 5, 5);
    EXPECT_EQ(grid->SearchCell(), (TPoint{2, 30})) << "a changed text starts again";
    EXPECT_EQ(grid->SearchFooter().LastSearch, "appl");
}

TEST_F(SearchPanelFixture, TheHighlightButtonMarksEveryOccurrence) {
    type("apple");
    click(*panel->HiliteButton(), 5, 5);
    ASSERT_TRUE(panel->HiliteButton()->Down());
    // Each match is wrapped in hi tags, and the cell keeps its own letter case inside them.
    EXPECT_EQ(grid->Cells(2, 30), "<hi>Apple</hi>");
    EXPECT_EQ(grid->Cells(3, 35), "<hi>apple</hi> pie");
    // Typing with the button down searches the plain texts and highlights the new text.
    typeChar(edit(), QChar('\b'));
    EXPECT_EQ(grid->Cells(2, 30), "<hi>Appl</hi>e");
    EXPECT_EQ(grid->Row(), 30);
    // A second click releases the button and gives the cells back their plain texts.
    click(*panel->HiliteButton(), 5, 5);
    EXPECT_EQ(grid->Cells(2, 30), "Apple");

    // Hiding the footer while the button is down takes the highlights away.
    click(*panel->HiliteButton(), 5, 5);
    EXPECT_EQ(grid->Cells(3, 35), "<hi>appl</hi>e pie");
    grid->SearchFooter().SetVisible(false);
    EXPECT_EQ(grid->Cells(3, 35), "apple pie");
}

TEST_F(SearchPanelFixture, TheMatchCaseBoxTakesCaseIntoAccount) {
    panel->MatchCase()->SetChecked(true);
    type("apple");
    // With case counted, "apple" skips "Apple" and lands on the only exact match, at (3, 35).
    EXPECT_EQ(grid->Row(), 35);
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(SearchPanelFixture, CloseHidesTheFooter) {
    int closed = 0;
    grid->OnSearchFooterClose = [&](TObject*) { ++closed; };
    // The close click raises the grid's close event once and hides the footer, leaving the panel
    // zero high.
    click(*panel->ExitButton(), 3, 3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(grid->SearchFooter().Visible());
    EXPECT_EQ(panel->Height(), 0);
}

TEST_F(SearchPanelFixture, AcceleratorsOfTheButtonsSearch) {
    // The form is shown so that dialog characters reach the panel's buttons.
    form->SetVisible(true);
    type("apple");
    // 'n' and 'p' are the accelerators marked with an ampersand in the Find next and Find previous
    // captions. The result 1 means a button took the key.
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'n', 0), 1);
    EXPECT_EQ(grid->SearchCell(), (TPoint{3, 35}));
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'p', 0), 1);
    EXPECT_EQ(grid->SearchCell(), (TPoint{2, 30}));
    grid->SearchFooter().SetVisible(false);
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'n', 0), 0) << "a hidden footer takes no keys";
}

TEST_F(SearchPanelFixture, APanelColourToPaintsAGradient) {
    grid->SearchFooter().SetColor(clWhite);
    // The end colour's low byte is 0x80, so red falls from the white top to about 0x80 in the
    // bottom bands.
    grid->SearchFooter().SetColorTo(0x000080);
    const QImage image = renderToImage(*panel);
    const QColor top = image.pixelColor(2, 2), bottom = image.pixelColor(2, 30);
    EXPECT_GT(top.red(), bottom.red());
    EXPECT_NEAR(bottom.red(), 0x80, 0x10) << "the last bands near the end colour";
    const TColor line = ColorToRGB(grid->GridLineColor());
    // The low byte of a TColor is read as red, the next as green and the third as blue.
    EXPECT_EQ(image.pixelColor(300, 0), QColor(line & 0xFF, (line >> 8) & 0xFF, (line >> 16) & 0xFF))
        << "the line along the top edge";
}

}  // namespace

namespace {

TEST_F(SearchPanelFixture, AMirroredPanelPlacesItsControlsFromTheRightEdge) {
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    // Once mirrored, each control's left edge is the panel width less its own width less its
    // unmirrored left, e.g. the exit button at w - 14 - 5.
    grid->SearchFooter().SetShowHighLight(false);  // lays the panel out again
    const int w = panel->Width();
    EXPECT_EQ(panel->ExitButton()->Left(), w - 14 - 5);
    EXPECT_EQ(edit().Left(), w - 110 - 25);
    EXPECT_EQ(panel->ForwardButton()->Left(), w - 90 - 140);
    EXPECT_EQ(panel->MatchCase()->Left(), w - panel->MatchCase()->Width() - 330);
    // Resetting the locale keeps the mirroring out of later tests.
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

}  // namespace
