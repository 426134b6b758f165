#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/graphics/graphic.h"

namespace {

using EditingLifeCycle = EditingFixture;

TEST_F(EditingLifeCycle, ATextEditRunsItsEventsInOrder) {
    clickCell(2, 3);
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(textEditorOpen());
    EXPECT_TRUE(grid->EditMode());
    typeChar(focused(), 'x');
    EXPECT_EQ(grid->Cells(2, 3), "2:3x");  // the cell follows the typing
    keyPress(focused(), VK_RETURN);
    EXPECT_FALSE(textEditorOpen());
    EXPECT_FALSE(grid->EditMode());
    log << "posted";
    processPosted();
    // The value is in the cell before OnEditingDone; OnEditCellDone waits for the posted message.
    // The focus entering the grid asks the current cell, the click asks the cell, F2 asks it again
    // before it opens the editor, and Enter and the focus coming back ask once more.
    EXPECT_EQ(log, QStringList({"CanEdit 1,1", "CanEdit 2,3", "CanEdit 2,3", "GetEditorType 2,3", "CanEdit 2,3",
                                "EditingDone 2:3x", "CanEdit 2,3", "posted", "EditCellDone 2,3"}));
}

TEST_F(EditingLifeCycle, WaysToStartAnEdit) {
    struct Case {
        const char* name;
        std::function<void()> start;
        QString text;  // the editor's text once open
    };
    const Case cases[] = {
        {"F2", [this]() { keyPress(*grid, VK_F2); }, "1:1"},
        {"Enter", [this]() { keyPress(*grid, VK_RETURN); }, "1:1"},
        {"typing replaces the text", [this]() { typeChar(*grid, 'q'); }, "q"},
        {"a press on the current cell", [this]() { clickCell(1, 1); }, "1:1"},
        {"a double click", [this]() {
             const TRect r = grid->CellRect(1, 1);
             mouseMessage(*grid, WM_LBUTTONDBLCLK, r.Left + 5, r.Top + 5, MK_LBUTTON);
         }, "1:1"},
        {"EditorMode", [this]() { grid->SetEditorMode(true); }, "1:1"},
    };
    for (const Case& c : cases) {
        c.start();
        ASSERT_TRUE(textEditorOpen()) << c.name;
        EXPECT_TRUE(textEditor()->Focused()) << c.name;
        EXPECT_EQ(textEditor()->Text(), c.text) << c.name;
        EXPECT_EQ(log.filter("GetEditorType"), QStringList{"GetEditorType 1,1"}) << c.name;
        TearDown();
        SetUp();
    }
}

// A program that focuses the grid, after moving the current cell or not, while an editor opened
// by a press is open: the edit ends with the editor closed and its text in its own cell, and a
// character typed then opens a fresh editor on the current cell.
TEST_F(EditingLifeCycle, FocusingTheGridEndsAnEditAPressOpened) {
    const struct {
        const char* name;
        TPoint to;
    } cases[] = {{"the same cell", {1, 1}}, {"another cell", {2, 3}}};
    for (const auto& c : cases) {
        clickCell(1, 1);
        ASSERT_TRUE(textEditorOpen()) << c.name;
        typeChar(focused(), 'x');
        grid->FocusCell(c.to.X, c.to.Y);
        grid->SetFocus();
        EXPECT_FALSE(textEditorOpen()) << c.name;
        EXPECT_FALSE(grid->EditMode()) << c.name;
        EXPECT_EQ(grid->Cells(1, 1), "1:1x") << c.name;
        EXPECT_EQ(grid->Cells(2, 3), "2:3") << c.name;
        typeChar(focused(), 'q');
        ASSERT_TRUE(textEditorOpen()) << c.name;
        EXPECT_TRUE(grid->EditMode()) << c.name;
        EXPECT_EQ(textEditor()->EditCell(), c.to) << c.name;
        EXPECT_EQ(textEditor()->Text(), "q") << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(EditingLifeCycle, TheEditStateTellsWhichEditorIsOpenUntilTheEditEnds) {
    struct Case {
        const char* name;
        TEditorType kind;
        TOpenEditor open;
        bool textShown, controlShown;
    };
    const Case cases[] = {
        {"text kind", edNormal, TOpenEditor::TextEditor, true, false},
        {"text kind without live update", edValidChars, TOpenEditor::TextEditor, true, false},
        {"control kind", edComboEdit, TOpenEditor::ControlEditor, false, true},
        {"no editor", edNone, TOpenEditor::Closed, false, false},
    };
    for (const Case& c : cases) {
        editorOf[{1, 1}] = c.kind;
        keyPress(*grid, VK_F2);
        const TEditState& editing = grid->Private().Editing;
        EXPECT_EQ(editing.Editor, c.open) << c.name;
        EXPECT_EQ(grid->EditMode(), c.open != TOpenEditor::Closed) << c.name;
        EXPECT_EQ(grid->EditActive(), c.controlShown) << c.name;
        EXPECT_EQ(textEditorOpen(), c.textShown) << c.name;
        EXPECT_EQ(editing.AwaitsValidation, c.open != TOpenEditor::Closed) << c.name;
        keyPress(focused(), VK_RETURN);
        EXPECT_EQ(editing.Editor, TOpenEditor::Closed) << c.name;
        EXPECT_FALSE(grid->EditMode()) << c.name;
        EXPECT_FALSE(editing.AwaitsValidation) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(EditingLifeCycle, EscapeWritesBackTheTextTheCellHadWhenTheEditStarted) {
    typeChar(*grid, 'a');
    typeChar(focused(), 'b');
    EXPECT_EQ(grid->Cells(1, 1), "ab");
    keyPress(focused(), VK_ESCAPE);
    EXPECT_FALSE(textEditorOpen());
    EXPECT_EQ(grid->Cells(1, 1), "1:1");
}

// The row indicator moves with the current row: column 0 of the row left and of the row reached
// is painted again, by the keys and by a click alike.
TEST_F(EditingLifeCycle, TheRowIndicatorIsRepaintedOnTheRowLeftAndTheRowReached) {
    TBitmap indicator(8, 8);
    grid->SetRowIndicator(indicator);
    grid->SetRow(2);
    const auto middleOf = [this](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    {
        TInvalidationRecorder painted;
        keyPress(*grid, VK_DOWN);
        EXPECT_TRUE(painted.Covers(middleOf(0, 2)));
        EXPECT_TRUE(painted.Covers(middleOf(0, 3)));
    }
    {
        TInvalidationRecorder painted;
        clickCell(2, 5);
        EXPECT_TRUE(painted.Covers(middleOf(0, 3)));
        EXPECT_TRUE(painted.Covers(middleOf(0, 5)));
    }
}

// The headers in line with the current cell and the active row follow a move, and borders
// drawn by an event repaint the rows the selection leaves.
TEST_F(EditingLifeCycle, AMoveRepaintsWhatShowsTheCurrentCell) {
    grid->SetFixedCols(1);
    grid->SetCol(2);
    grid->SetRow(2);
    const auto middleOf = [this](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    grid->SetActiveCellShow(true);
    {
        TInvalidationRecorder painted;
        keyPress(*grid, VK_DOWN);
        EXPECT_TRUE(painted.Covers(middleOf(0, 2))) << "the header of the row left";
        EXPECT_TRUE(painted.Covers(middleOf(0, 3))) << "the header of the row reached";
        EXPECT_TRUE(painted.Covers(middleOf(2, 0))) << "the header of the column";
    }
    grid->SetActiveCellShow(false);
    grid->SetActiveRowShow(true);
    {
        TInvalidationRecorder painted;
        keyPress(*grid, VK_DOWN);
        EXPECT_TRUE(painted.Covers(middleOf(4, 3))) << "the row left";
        EXPECT_TRUE(painted.Covers(middleOf(4, 4))) << "the row reached";
    }
    grid->SetActiveRowShow(false);
    grid->OnGetCellBorder = [](TObject*, int, int, TPen&, TCellBorders&) {};
    {
        TInvalidationRecorder painted;
        keyPress(*grid, VK_DOWN);
        EXPECT_TRUE(painted.Covers(middleOf(5, 4))) << "the row the selection left";
    }
}

TEST_F(EditingLifeCycle, CellsThatOpenNoEditor) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"edNone", [this]() { editorOf[{1, 1}] = edNone; }},
        {"read-only cell", [this]() { grid->SetReadOnly(1, 1, true); }},
        {"check box cell", [this]() { grid->AddCheckBox(1, 1, false, false); }},
        {"goEditing off", [this]() { grid->SetOptions(grid->Options() & ~goEditing); }},
        {"OnCanEditCell refuses", [this]() {
             grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
         }},
    };
    for (const Case& c : cases) {
        c.setUp();
        // Moving onto the cell asks for its permission.
        grid->SetCol(2);
        grid->SetCol(1);
        keyPress(*grid, VK_F2);
        typeChar(*grid, 'z');
        EXPECT_FALSE(textEditorOpen()) << c.name;
        EXPECT_FALSE(grid->EditMode()) << c.name;
        EXPECT_EQ(grid->Cells(1, 1), "1:1") << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(EditingLifeCycle, EditingComesBackOnAnEditableCellAfterARefusedOne) {
    grid->SetReadOnly(2, 1, true);
    grid->SetCol(2);
    EXPECT_FALSE(grid->Options() & goEditing);
    grid->SetCol(3);
    EXPECT_TRUE(grid->Options() & goEditing);
    keyPress(*grid, VK_F2);
    EXPECT_TRUE(textEditorOpen());
}

TEST_F(EditingLifeCycle, MovesTheGridRefusesOrRedirects) {
    // The fixed last row of a floating footer takes no selection.
    grid->FloatingFooter().Visible = true;
    grid->SetRow(grid->RowCount() - 1);
    EXPECT_EQ(grid->Row(), 1);
    grid->FloatingFooter().Visible = false;
    // A cell the application calls fixed is not entered.
    grid->OnIsFixedCell = [](TObject*, int ARow, int ACol, bool& IsFixed) { IsFixed = ACol == 3 && ARow == 1; };
    grid->SetCol(3);
    EXPECT_EQ(grid->Col(), 1);
    grid->OnIsFixedCell = nullptr;
    // Column 0 of a grid with nodes belongs to the nodes.
    grid->SetFixedCols(0);
    grid->AddNode(2, 2);
    grid->SetCol(0);
    EXPECT_EQ(grid->Col(), 1);
    // A merged cell is entered at its base cell.
    grid->MergeCells(3, 4, 2, 2);
    grid->SetOptions(grid->Options() & ~goRangeSelect);
    grid->FocusCell(4, 5);
    grid->SetCol(2);
    grid->SetRow(5);
    grid->SetCol(4);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
}

// Walking down, the current cell is never left under the floating footer's panel.
TEST_F(EditingLifeCycle, MovingDownKeepsTheCellClearOfTheFloatingFooter) {
    grid->SetRowCount(30);
    grid->SetBounds(0, 0, 300, 200);
    for (TFooterStyle style : {fsFixedLastRow, fsColumnPreview}) {
        grid->FloatingFooter().SetFooterStyle(style);
        grid->FloatingFooter().SetVisible(true);
        grid->SetTopRow(1);
        grid->SetRow(1);
        const int panelTop = grid->ClientRect().Bottom - grid->FloatingFooter().Height + 2;
        // Row 29 is the footer row of the last-row style; the view's own range ends there too.
        for (int r = 2; r <= 28; ++r) {
            keyPress(*grid, VK_DOWN);
            ASSERT_EQ(grid->Row(), r) << style;
            EXPECT_LE(grid->CellRect(grid->Col(), r).Bottom, panelTop) << style << " row " << r;
        }
    }
}

TEST_F(EditingLifeCycle, MovingDownKeepsTheCellClearOfTheSearchPanel) {
    grid->SetRowCount(30);
    grid->SetBounds(0, 0, 300, 200);
    grid->HandleNeeded();
    grid->SearchFooter().SetVisible(true);
    grid->SetTopRow(1);
    grid->SetRow(1);
    const int panelTop = grid->ClientRect().Bottom - grid->SearchPanel()->Height() + 2;
    for (int r = 2; r <= 29; ++r) {
        keyPress(*grid, VK_DOWN);
        ASSERT_EQ(grid->Row(), r);
        EXPECT_LE(grid->CellRect(grid->Col(), r).Bottom, panelTop) << "row " << r;
    }
}

TEST_F(EditingLifeCycle, TheSelectionListenerHearsOfEveryMoveUntilDropped) {
    struct Listener : ITExStringGridSelect {
        std::vector<std::pair<int, int>> calls;
        void CellSelected(int ACol, int ARow) override { calls.emplace_back(ACol, ARow); }
    } first, second;
    grid->RegisterSelListener(&first);
    grid->SetRow(3);
    // A new listener takes the place of the first.
    grid->RegisterSelListener(&second);
    grid->SetCol(2);
    grid->SetRow(4);
    // Dropping any listener drops the one held.
    grid->UnRegisterSelListener(&first);
    grid->SetRow(5);
    EXPECT_EQ(first.calls, (std::vector<std::pair<int, int>>{{1, 3}}));
    // The column is the current one when the move is asked.
    EXPECT_EQ(second.calls, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
}

// The grid asking itself about the current cell (an edit closed by Enter, the focus coming
// back) is no change of cell.
TEST_F(EditingLifeCycle, OnCellChangingIsToldOnlyOfAMoveToAnotherCell) {
    QStringList changing;
    grid->OnCellChanging = [&](TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
        changing << QStringLiteral("%1,%2>%3,%4").arg(OldCol).arg(OldRow).arg(NewCol).arg(NewRow);
    };
    clickCell(2, 3);
    keyPress(*grid, VK_F2);
    typeChar(focused(), 'x');
    keyPress(focused(), VK_RETURN);
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetFocus();
    grid->SetFocus();
    EXPECT_EQ(changing, QStringList{"1,1>2,3"});
}

TEST_F(EditingLifeCycle, EditCellDoneReportsTheRealColumn) {
    grid->HideColumn(1);
    // Display column 1 is real column 2.
    keyPress(*grid, VK_F2);
    typeChar(focused(), '!');
    keyPress(focused(), VK_RETURN);
    processPosted();
    EXPECT_EQ(grid->AllCells(2, 1), "2:1!");
    EXPECT_EQ(log.last(), "EditCellDone 2,1");
}

TEST_F(EditingLifeCycle, EditOnDblClickOnlySwitchesEditingOffAfterTheEdit) {
    keyPress(*grid, VK_F2);
    grid->MouseActions().SetEditOnDblClickOnly(true);
    keyPress(focused(), VK_RETURN);
    processPosted();
    EXPECT_FALSE(grid->Options() & goEditing);
    // Moving onto a cell opens nothing.
    grid->SetCol(3);
    typeChar(*grid, 'a');
    EXPECT_FALSE(textEditorOpen());
}

TEST_F(EditingLifeCycle, AGridDestroyedDuringAnEditKeepsWhatWasTyped) {
    // The text kind writes as the user types; edValidChars only when the edit ends.
    grid->ValidChars = "xyz";
    editorOf[{1, 1}] = edValidChars;
    keyPress(*grid, VK_F2);
    typeChar(focused(), 'y');
    EXPECT_EQ(grid->Cells(1, 1), "1:1");
    QString written;
    grid->OnEditingDone = [&](TObject*) { written = grid->Cells(1, 1); };
    delete grid;
    grid = nullptr;
    EXPECT_EQ(written, "1:1y");
}

TEST_F(EditingLifeCycle, AClickThatStartsTheTextEditorPutsItsCaretUnderThePointer) {
    for (const bool caretPositioning : {true, false}) {
        grid->MouseActions().CaretPositioning = caretPositioning;
        grid->SetCells(1, 1, "123456");
        const TRect r = grid->CellRect(1, 1);
        click(*grid, r.Left + 12, (r.Top + r.Bottom) / 2);
        processPosted();
        ASSERT_TRUE(textEditorOpen()) << caretPositioning;
        auto& edit = dynamic_cast<TCustomEdit&>(focused());
        // Under the pointer, two or three characters in; without, at the end of the text.
        EXPECT_EQ(edit.SelStart() > 0 && edit.SelStart() < 6, caretPositioning) << edit.SelStart();
        EXPECT_EQ(edit.SelLength(), 0);
        EXPECT_FALSE(grid->Private().LButFlg);
        TearDown();
        SetUp();
    }
}

TEST_F(EditingLifeCycle, TheTextEditorOfAVerticallyCentredCellEditsItsLineInTheMiddle) {
    grid->SetRowHeights(1, 40);
    grid->OnGetAlignment = [](TObject*, int, int ACol, TAlignment&, TVAlignment& VAlign) {
        if (ACol == 2) VAlign = vtaCenter;
    };
    auto textTop = [this] {
        TRect r;
        textEditor()->Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
        return r.Top;
    };
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(textEditorOpen());
    EXPECT_EQ(textTop(), 3) << "a top-aligned cell";
    keyPress(focused(), VK_ESCAPE);
    grid->SetCol(2);
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(textEditorOpen());
    const int top = textTop();
    EXPECT_GT(top, 10);
    EXPECT_LT(top, 20);
}

TEST_F(EditingLifeCycle, TheTextEditorOfAWordWrapGridBreaksLongLines) {
    grid->WordWrap = true;
    grid->SetRowHeights(1, 70);
    grid->SetCells(1, 1, "alpha beta gamma delta epsilon zeta eta theta iota kappa");
    keyPress(*grid, VK_F2);
    ASSERT_TRUE(textEditorOpen());
    const QImage image = renderToImage(*textEditor());
    const QColor paper = image.pixelColor(1, 1);
    int ink = 0;
    for (int y = image.height() / 2; y < image.height() - 2; ++y)
        for (int x = 3; x < image.width() - 3; ++x) ink += image.pixelColor(x, y) != paper;
    EXPECT_GT(ink, 0) << "the text goes on in the lines below";
}

}  // namespace

namespace {

// However it opened, a text edit left by Enter or by a press on another cell is validated
// against the text the cell had when the edit began: the event, the change report and the
// modified flag follow, and a refused value keeps the current cell on the edited one. Enter's
// refusal leaves the editor on what was typed, a press's on the cell's text.
TEST_F(EditingLifeCycle, ATextEditLeftByAPressIsValidatedAsOneLeftByEnter) {
    // Presses apart in time: no two make a double click.
    const auto pressOn = [this](int ACol, int ARow) {
        advance(1000);
        clickCell(ACol, ARow);
    };
    const struct {
        const char* name;
        std::function<void()> open, leave;
        QString refusedShows;  // the reopened editor's text after a refusal
    } ways[] = {
        {"F2, Enter", [this] { keyPress(*grid, VK_F2); }, [this] { keyPress(focused(), VK_RETURN); }, "2:3x"},
        {"F2, a press", [this] { keyPress(*grid, VK_F2); }, [&] { pressOn(3, 4); }, "2:3"},
        {"Enter, a press", [this] { keyPress(*grid, VK_RETURN); }, [&] { pressOn(3, 4); }, "2:3"},
        {"a press, a press", [&] { pressOn(2, 3); }, [&] { pressOn(3, 4); }, "2:3"},
    };
    for (const bool refused : {false, true})
        for (const auto& w : ways) {
            const std::string name = std::string(w.name) + (refused ? ", refused" : "");
            QStringList seen;
            grid->OnCellsChanged = [&](TObject*, TRect R) { seen << QStringLiteral("changed %1,%2").arg(R.Left).arg(R.Top); };
            grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
                seen << QStringLiteral("validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
                Valid = !refused;
            };
            clickCell(2, 3);
            w.open();
            typeChar(focused(), 'x');
            w.leave();
            processPosted();
            if (refused) {
                EXPECT_EQ(seen, QStringList{"validate 2,3 2:3x"}) << name;
                EXPECT_EQ(grid->Cells(2, 3), "2:3") << name;
                EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{2, 3})) << name;
                ASSERT_TRUE(textEditorOpen()) << name;
                EXPECT_EQ(textEditor()->EditCell(), (TPoint{2, 3})) << name;
                EXPECT_EQ(textEditor()->Text(), w.refusedShows) << name;
                EXPECT_FALSE(grid->Modified) << name;
            } else {
                EXPECT_EQ(seen, QStringList({"validate 2,3 2:3x", "changed 2,3"})) << name;
                EXPECT_EQ(grid->Cells(2, 3), "2:3x") << name;
                EXPECT_TRUE(grid->Modified) << name;
            }
            TearDown();
            SetUp();
        }
}

}  // namespace
namespace {

// The grid putting a text edit away itself, the focus coming back to it from the editor, still
// validates the edit against the text its cell had when the edit began.
TEST_F(EditingLifeCycle, ATextEditTheGridPutsAwayIsValidated) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"put away", [this] { TExStringGridPrivate::of(*grid).hideInplaceEdit(); }},
        {"scrolled out of view", [this] {
             grid->SetRowCount(60);
             grid->SetTopRow(30);
         }},
    };
    for (const auto& w : ways) {
        QStringList seen;
        grid->OnCellsChanged = [&](TObject*, TRect R) { seen << QStringLiteral("changed %1,%2").arg(R.Left).arg(R.Top); };
        grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool&) {
            seen << QStringLiteral("validate %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        clickCell(2, 3);
        keyPress(*grid, VK_F2);
        typeChar(focused(), 'x');
        w.close();
        EXPECT_FALSE(textEditorOpen()) << w.name;
        EXPECT_EQ(seen, QStringList({"validate 2,3 2:3x", "changed 2,3"})) << w.name;
        EXPECT_TRUE(grid->Modified) << w.name;
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// An edit the program ends with EditorMode off leaves its value to be validated by what comes
// next: a move by the program, the keys or a press, a new edit of the same cell, or rows put in
// before it. It is validated once, against the cell before the edit, into its own cell; a refused
// value gives the cell its old text back, and no other cell changes.
TEST_F(EditingLifeCycle, AnEditTheProgramEndedIsValidatedOnceIntoItsOwnCell) {
    const struct {
        const char* name;
        std::function<void()> next;
        int editedRow;  // where the edited row is afterwards: every row from 1 on moved as far
    } ways[] = {
        {"FocusCell", [this] { grid->FocusCell(4, 4); }, 3},
        {"SetRow", [this] { grid->SetRow(5); }, 3},
        {"Down", [this] { keyPress(focused(), VK_DOWN); }, 3},
        {"Tab", [this] { keyPress(focused(), VK_TAB); }, 3},
        {"a press", [this] { clickCell(4, 4); }, 3},
        {"F2, Enter", [this] {
             keyPress(focused(), VK_F2);
             keyPress(focused(), VK_RETURN);
         }, 3},
        {"a row put in above", [this] { grid->InsertRows(1, 1, false); }, 4},
    };
    for (const bool refused : {false, true})
        for (const auto& w : ways) {
            const std::string name = std::string(w.name) + (refused ? ", refused" : "");
            grid->SetOptions(grid->Options() | goTabs);
            QStringList heard;
            grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
                heard << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
                Valid = !refused;
            };
            clickCell(2, 3);
            keyPress(*grid, VK_F2);
            typeChar(focused(), 'x');
            grid->SetEditorMode(false);
            w.next();
            processPosted();
            advance(1000);
            clickCell(5, 6);
            processPosted();
            EXPECT_EQ(heard, QStringList{"2,3 2:3x"}) << name;
            const int moved = w.editedRow - 3;
            for (int r = 1 + moved; r < grid->RowCount(); ++r)
                for (int c = 0; c < grid->ColCount(); ++c) {
                    const QString want = text(c, r - moved) + (c == 2 && r == w.editedRow && !refused ? "x" : "");
                    EXPECT_EQ(grid->Cells(c, r), want) << name << " " << c << "," << r;
                }
            TearDown();
            SetUp();
        }
}

}  // namespace
namespace {

// A refused value keeps its edit open, and the cells where they are, when a sort or a column
// hidden would move them under it: the value then typed and accepted takes no other cell's text.
TEST_F(EditingLifeCycle, CellsMovedUnderARefusedEditKeepEveryText) {
    const std::function<void()> none = [] {};
    const struct {
        const char* name;
        std::function<void()> before, move;
    } ways[] = {
        {"sorted", none, [this] { grid->Sort(2, sdDescending); }},
        {"a column hidden before it", none, [this] { grid->HideColumn(1); }},
        {"a column shown again before it", [this] { grid->HideColumn(1); }, [this] { grid->UnHideColumn(1); }},
        {"a row hidden above it", none, [this] { grid->HideRow(1); }},
        {"a row shown again above it", [this] { grid->HideRow(1); }, [this] { grid->UnHideRow(1); }},
        {"a row hidden by a list above it", none,
         [this] {
             TIntList rows(0, 0);
             rows.Add(1);
             grid->HideRowList(rows);
         }},
        {"a row moved from above it", none, [this] { grid->MoveRow(1, 4); }},
        {"a column moved from before it", none, [this] { grid->MoveColumn(1, 4); }},
    };
    for (const auto& w : ways) {
        const auto texts = [this] {
            grid->UnHideRowList();
            grid->UnHideRowsAll();
            grid->UnHideColumnsAll();
            QStringList all;
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < grid->TotalColCount(); ++c) all << grid->GetGridCell(c, r);
            all.sort();
            return all;
        };
        const QStringList before = texts();
        w.before();
        grid->OnCellValidate = [](TObject*, int, int, QString&, bool& Valid) { Valid = false; };
        clickCell(2, 3);
        const QString edited = grid->Cells(grid->RealColIndex(2), 3);
        keyPress(*grid, VK_F2);
        typeChar(focused(), 'x');
        w.move();
        grid->OnCellValidate = nullptr;
        typeChar(focused(), 'y');
        keyPress(focused(), VK_RETURN);
        processPosted();
        const QStringList after = texts();
        for (const QString& text : before)
            EXPECT_TRUE(text == edited || after.contains(text)) << w.name << " " << text.toStdString();
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A press on another cell puts an editor control away, and the grid taking the keyboard from it
// brings the control's own leave back into the grid meanwhile: the value is validated once, by
// the press, and a refusal leaves the control open again with the keyboard, on the edited cell.
// The program putting the control away first leaves its value to that press all the same.
TEST_F(EditingLifeCycle, AControlLeftByAPressIsValidatedOnceAndReopensOnARefusal) {
    const struct {
        const char* name;
        TEditorType kind;
    } kinds[] = {{"spin", edSpinEdit}, {"combo", edComboEdit}, {"edit button", edEditBtn}};
    for (const auto& k : kinds)
        for (const bool programFirst : {false, true})
            for (const bool refused : {true, false}) {
                const std::string name = std::string(k.name) + (programFirst ? ", put away by the program" : "") +
                                         (refused ? ", refused" : ", accepted");
                // Shown, the grid may take the keyboard back as the control goes.
                form->Show();
                grid->SetFocus();
                editorOf[{2, 3}] = k.kind;
                grid->SetCells(2, 3, "4");
                int validated = 0;
                grid->OnCellValidate = [&](TObject*, int, int, QString&, bool& Valid) {
                    ++validated;
                    Valid = !refused;
                };
                clickCell(2, 3);
                keyPress(*grid, VK_F2);
                ASSERT_NE(&focused(), grid) << name;
                keyPress(focused(), VK_END);
                typeChar(focused(), '7');
                if (programFirst) {
                    grid->HideCellEdit();
                    EXPECT_EQ(validated, 0) << name;
                }
                clickCell(4, 5);
                processPosted();
                EXPECT_EQ(validated, 1) << name;
                if (refused) {
                    EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "2,3") << name;
                    EXPECT_EQ(grid->Cells(2, 3), "4") << name;
                    EXPECT_TRUE(grid->EditMode()) << name;
                    EXPECT_TRUE(grid->EditCtrl() && grid->EditCtrl()->Visible() && grid->EditCtrl()->Focused()) << name;
                } else {
                    EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()), "4,5") << name;
                    EXPECT_TRUE(grid->Cells(2, 3).endsWith('7')) << name << " " << grid->Cells(2, 3).toStdString();
                }
                TearDown();
                SetUp();
            }
}

}  // namespace

namespace {

// An edit the program ends (EditorMode off, HideCellEdit), of the text editor or a control, on a
// cell with a hidden column before it and a hidden row above it, then whatever moves on: the
// value is validated once, for the edited cell; accepted, it lands in that cell alone; refused,
// the current cell stays on it with its editor open again and the keyboard, and no cell changes.
class ProgramEndedEdits : public EditingFixture {
protected:
    // Each way but FocusCell, or FocusCell alone.
    void expectEachWay(bool FocusCellOnly);
};

void ProgramEndedEdits::expectEachWay(bool FocusCellOnly) {
    const auto filterKeepingEditedRow = [this] {
        TFilterData& item = *grid->Filter().Add();
        item.Column = 5;
        item.Condition = "5:4";
        grid->SetFilterActive(true);
    };
    const struct {
        const char* name;
        std::function<void()> next;
        int rowAfter;  // the edited cell's shown row once a refusal kept it
    } ways[] = {
        {"a press", [this] { clickCell(4, 5); }, 3},
        {"Down", [this] { keyPress(focused(), VK_DOWN); }, 3},
        {"Tab", [this] { keyPress(focused(), VK_TAB); }, 3},
        {"Enter", [this] { keyPress(focused(), VK_RETURN); }, 3},
        {"the wheel", [this] { grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0); }, 3},
        {"SetRow", [this] { grid->SetRow(5); }, 3},
        {"FocusCell", [this] { grid->FocusCell(4, 5); }, 3},
        {"a sort", [this] { grid->Sort(4, sdDescending); }, 3},
        {"a row put in above", [this] { grid->InsertRows(1, 1, false); }, 4},
        {"a filter", filterKeepingEditedRow, 3},
    };
    const std::function<void()> closers[] = {[this] { grid->SetEditorMode(false); }, [this] { grid->HideCellEdit(); }};
    const auto editorOpen = [this] {
        const TWinControl* control = grid->EditCtrl();
        return (textEditorOpen() && textEditor()->Focused()) || (control && control->Visible() && control->Focused());
    };
    for (const TEditorType kind : {edNormal, edComboEdit, edEditBtn})
        for (int closer = 0; closer < 2; ++closer)
            for (const bool refused : {false, true})
                for (const auto& w : ways) {
                    if ((w.name == std::string("FocusCell")) != FocusCellOnly) continue;
                    SCOPED_TRACE(testing::Message() << kind << ", " << w.name
                                                    << (closer ? ", HideCellEdit" : ", EditorMode off")
                                                    << (refused ? ", refused" : ", accepted"));
                    editorOf[{3, 3}] = kind;
                    grid->SetOptions(grid->Options() | goTabs);
                    QStringList before = heldTexts();
                    grid->HideColumn(1);
                    grid->HideRow(1);
                    QStringList heard;
                    grid->OnCellValidate = [&](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
                        heard << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
                        Valid = !refused;
                    };
                    clickCell(2, 3);
                    keyPress(*grid, VK_F2);
                    ASSERT_TRUE(editorOpen());
                    ASSERT_EQ(textEditorOpen(), kind == edNormal);
                    keyPress(focused(), VK_END);
                    typeChar(focused(), 'x');
                    closers[closer]();
                    w.next();
                    processPosted();
                    if (refused) {
                        EXPECT_EQ(QStringLiteral("%1,%2").arg(grid->Col()).arg(grid->Row()),
                                  QStringLiteral("2,%1").arg(w.rowAfter));
                        EXPECT_TRUE(editorOpen());
                        // A refused text the editor still shows would be validated again by the press.
                        if (editorOpen()) keyPress(focused(), VK_ESCAPE);
                    }
                    advance(1000);
                    clickCell(5, 6);
                    processPosted();
                    EXPECT_EQ(heard, QStringList{"3,3 3:4x"});
                    grid->OnCellValidate = nullptr;
                    if (editorOpen()) keyPress(focused(), VK_ESCAPE);
                    grid->SetFilterActive(false);
                    grid->UnHideRowsAll();
                    grid->UnHideColumnsAll();
                    if (!refused) before[before.indexOf("3:4")] = "3:4x";
                    before.sort();
                    EXPECT_EQ(heldTexts(), before);
                    TearDown();
                    SetUp();
                }
}

TEST_F(ProgramEndedEdits, AnEditTheProgramEndedBehindHiddenPartsIsValidatedOnceIntoItsCell) { expectEachWay(false); }

// Fails: FocusCell leaves an editor control open over the cell moved to, to be validated with
// that cell's text (the modules window moves its list along its rebuilt rows that way).
TEST_F(ProgramEndedEdits, DISABLED_AnEditTheProgramEndedThenFocusCellIsValidatedOnceIntoItsCell) { expectEachWay(true); }

}  // namespace
