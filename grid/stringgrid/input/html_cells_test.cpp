#include "grid/foundation/html_controls.h"
#include "grid/stringgrid/input/html_control_editors.h"
#include "grid/stringgrid/input/input_fixture.h"
#include "platform/controls/edit.h"
#include "platform/controls/shell_execute.h"
#include "platform/core/string_list.h"
#include "platform/graphics/canvas.h"

namespace {

// Turns a TRect's Left, Top, Width and Height into a QRect, so a rendered grid image can be
// cropped to one cell.
QRect toQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Width is the control's drawn width in pixels: check and radio controls get "16", so in a cell
// with two radios a press 16 + 6 pixels into the text lands on the second one.
QString control(const char* type, const char* id, const char* value, const char* width = "80") {
    return QStringLiteral("<CONTROL TYPE=\"%1\" ID=\"%2\" VALUE=\"%3\" WIDTH=\"%4\">")
        .arg(type, id, value, width);
}

// Column 2 is wide and the rows tall enough for one line of links or controls; addresses the
// grid asks the desktop to open are written to the log.
class HTMLCells : public InputFixture {
protected:
    void SetUp() override {
        // The fixture's own setup runs first, since it creates the form and grid used below.
        InputFixture::SetUp();
        // A shown window, so that the grid can take the focus back from the editors.
        form->Show();
        grid->SetFocus();
        // Column 2 is 300 pixels wide, so a press 200 or 250 pixels into its text is still inside
        // the cell but beside short markup.
        grid->SetColWidths(2, 300);
        grid->SetDefaultRowHeight(30);
        // The opener replaced here says it opened the address and only logs "open " and the
        // address, so no browser starts.
        SetUrlOpener([this](const QString& url) {
            note("open " + url);
            return true;
        });
        // The handler receives the row first; the log writes column then row, as all the other log
        // lines do.
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("ClickCell %1,%2").arg(ACol).arg(ARow)); };
        grid->OnAnchorClick = [this](TObject*, int ARow, int ACol, QString Anchor, bool& AutoHandle) {
            note(QStringLiteral("AnchorClick %1,%2 %3").arg(ACol).arg(ARow).arg(Anchor));
            // Setting AutoHandle to false keeps the anchor with the handler: the press then falls
            // through to the grid's plain press handling, which logs ClickCell and moves the
            // current cell.
            AutoHandle = handleAnchors;
        };
        grid->OnControlClick = [this](TObject*, int ARow, int ACol, QString ID, QString Type, QString Value) {
            note(QStringLiteral("ControlClick %1,%2 %3 %4 %5").arg(ACol).arg(ARow).arg(ID, Type, Value));
        };
        grid->OnControlEditDone = [this](TObject*, int ARow, int ACol, QString ID, QString Type, QString Value) {
            note(QStringLiteral("EditDone %1,%2 %3 %4 %5").arg(ACol).arg(ARow).arg(ID, Type, Value));
        };
    }
    void TearDown() override {
        // The opener's lambda captures this, so it is cleared before the fixture goes away.
        SetUrlOpener({});
        InputFixture::TearDown();
    }
    // A point Dx pixels into the text of cell (2, ARow), 10 pixels below its top.
    TPoint inText(int ARow, int Dx = 6) const {
        const TRect r = grid->CellRect(2, ARow);
        // For a cell whose left edge is 100, the default Dx of 6 gives x = 100 + 2 + 6 = 108, and
        // y is 10 below the cell's top.
        return {r.Left + 2 + Dx, r.Top + 10};
    }
    void clickText(int ARow, int Dx = 6) {
        const TPoint p = inText(ARow, Dx);
        click(*grid, p.X, p.Y);
    }
    // A combo control lists "one" and "two", and takes no typed value.
    void listOneAndTwo() {
        // Edit = false gives a combo that takes no typed text: the combo test expects the
        // csDropDownList style from it.
        grid->OnControlComboList = [](TObject*, int, int, QString, QString, QString, TStringList* Values, bool& Edit,
                                      int& DropCount) {
            Values->Add("one");
            Values->Add("two");
            Edit = false;
            DropCount = 4;
        };
    }
    // The Tab key as the window system gives it: its key and its character.
    static void tab(TWinControl& control) {
        // Both the key and its "\t" character are sent, since an editor box may react to either.
        keyDown(control, VK_TAB, 0, "\t");
        keyUp(control, VK_TAB);
    }
    void moveOver(int ARow, int Dx) {
        const TPoint p = inText(ARow, Dx);
        mouseMove(*grid, p.X, p.Y);
    }
    QString value(int ARow, const QString& ID) const {
        QString v;
        // Reads the control's current value from the text stored in cell (2, ARow), so it shows
        // what an editor box wrote back, not what the box shows.
        GetHTMLControlValue(grid->Cells(2, ARow), ID, v);
        return v;
    }

    // True by default, so an anchor press is handled by the grid and its address is opened.
    bool handleAnchors = true;
};

TEST_F(HTMLCells, APressOnAnAnchorReportsItAndOpensIt) {
    grid->SetCells(2, 3, "<A HREF=\"http://example.test/a\">link</A> and more text");
    // First press: the anchor is reported and opened, and the press ends there, so the current
    // cell stays 1,1.
    clickText(3);
    EXPECT_EQ(log, (QStringList{"AnchorClick 2,3 http://example.test/a", "open http://example.test/a"}));
    EXPECT_EQ(cell(), "1,1") << "a followed link leaves the current cell";

    log.clear();
    handleAnchors = false;
    // With the anchor kept by the handler, the grid's own press handling makes 2,3 current.
    clickText(3);
    EXPECT_EQ(log, (QStringList{"AnchorClick 2,3 http://example.test/a", "ClickCell 2,3"}))
        << "an anchor the handler keeps is a plain press";
    EXPECT_EQ(cell(), "2,3");

    log.clear();
    // 250 pixels in lies past the text, where the hit test finds no anchor.
    clickText(3, 250);
    EXPECT_EQ(log, QStringList{"ClickCell 2,3"}) << "beside the anchor";
}

TEST_F(HTMLCells, AMirroredCellsAnchorIsPressedWhereItShows) {
    // The mirrored layout is turned on for this test only and put back at its end.
    SetSysLocaleMiddleEastForTests(true);
    grid->SetBiDiMode(bdRightToLeft);
    handleAnchors = false;
    grid->SetCells(2, 3, "<A HREF=\"http://example.test/a\">link</A>");
    const TRect r = grid->CellRect(2, 3);
    // In a mirrored cell the text runs from the right, so 8 pixels from the left edge is empty
    // space and 8 from the right edge is on the link.
    click(*grid, r.Left + 8, r.Top + 10);
    EXPECT_EQ(log, QStringList{"ClickCell 2,3"}) << "the cell's far side";
    log.clear();
    click(*grid, r.Right - 8, r.Top + 10);
    EXPECT_EQ(log, (QStringList{"AnchorClick 2,3 http://example.test/a", "ClickCell 2,3"}));
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(HTMLCells, APlainAddressOpensOnlyWithURLShow) {
    grid->SetCells(2, 4, "http://example.test/b");
    // Without URLShow a cell text that is not HTML is never looked at for an address, so the press
    // is a plain one.
    clickText(4, 200);
    EXPECT_EQ(log, QStringList{"ClickCell 2,4"});

    log.clear();
    grid->SetURLShow(true);
    clickText(4, 200);
    // With URLShow the whole text counts as the anchor when it reads as an address.
    EXPECT_EQ(log, (QStringList{"AnchorClick 2,4 http://example.test/b", "open http://example.test/b"}));
}

TEST_F(HTMLCells, ACellAnchorMovesToTheCellItNames) {
    const struct {
        const char* anchor;
        const char* current;
    } cases[] = {
        {"cell://R5C3", "3,5"},
        {"CELL://r2c1", "1,2"},
        {"CELL://nonsense", "1,1"},
        {"CELL://R99C1", "1,1"},   // beyond the rows
    };
    for (const auto& c : cases) {
        // Each case starts from 1,1 with an empty log, so a jump shows as a changed current cell.
        grid->FocusCell(1, 1);
        log.clear();
        grid->SetCells(2, 3, QStringLiteral("<A HREF=\"%1\">go</A>").arg(c.anchor));
        clickText(3);
        EXPECT_EQ(cell(), c.current) << c.anchor;
        EXPECT_EQ(log, QStringList{QStringLiteral("AnchorClick 2,3 %1").arg(c.anchor)}) << "nothing is opened";
    }
}

TEST_F(HTMLCells, CheckAndRadioControlsChangeOnAPressInAnEditableGrid) {
    grid->SetCells(2, 2, control("CHECK", "c", "FALSE", "16"));
    grid->SetCells(2, 3, control("RADIO", "r1", "TRUE", "16") + control("RADIO", "r2", "FALSE", "16"));

    clickText(2);
    // Without goEditing the control is not editable: the press is told as a plain ClickCell and
    // the control's mark is not opened as an address.
    EXPECT_EQ(value(2, "c"), "FALSE") << "without editing the control stays";
    EXPECT_EQ(log, QStringList{"ClickCell 2,2"}) << "and its mark is no address to open";
    EXPECT_EQ(cell(), "2,2");

    grid->SetOptions(grid->Options() | goEditing);
    log.clear();
    clickText(2);
    EXPECT_EQ(value(2, "c"), "TRUE");
    // The report carries the value hit before the press, FALSE, though the cell now holds TRUE.
    EXPECT_EQ(log, (QStringList{"ControlClick 2,2 c CHECK FALSE", "ClickCell 2,2"}));
    clickText(2);
    EXPECT_EQ(value(2, "c"), "FALSE");

    clickText(3, 16 + 6);
    // A radio press first clears every radio in the cell and then sets the pressed one, so r1
    // turns FALSE as r2 turns TRUE.
    EXPECT_EQ(value(3, "r1"), "FALSE");
    EXPECT_EQ(value(3, "r2"), "TRUE");

    // The handler's refusal overrides goEditing, so the check box keeps its value.
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    clickText(2);
    EXPECT_EQ(value(2, "c"), "FALSE") << "OnCanEditCell refuses";
}

// A press on a form control whose putting away of the open text edit is refused ends there:
// the control keeps its value and the edit stays open on its cell, its end told at most once.
TEST_F(HTMLCells, AControlPressTheOpenEditRefusesLeavesTheControlAlone) {
    grid->SetCells(2, 2, control("CHECK", "c", "FALSE", "16"));
    TRefusedEdit counts;
    openRefusedEdit(counts);
    // Neither ControlClick nor ClickCell is logged: the refused put-away stops the press before
    // any event.
    clickText(2);
    EXPECT_EQ(value(2, "c"), "FALSE");
    EXPECT_EQ(log, QStringList{});
    expectRefusedEditOpen(counts);
}

TEST_F(HTMLCells, AButtonControlIsReportedOnThePress) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, control("BUTTON", "b", "Go", "50"));
    const TPoint p = inText(2);
    // Only the down message is sent first, so the button can be seen held before its release.
    mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    EXPECT_TRUE(grid->Private().FHeld.holds(TExStringGridPrivate::hpFormButton));
    EXPECT_EQ(log, (QStringList{"ControlClick 2,2 b BUTTON Go", "ClickCell 2,2"}));
    // The release ends the hold.
    mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y);
    EXPECT_FALSE(grid->Private().FHeld.holds(TExStringGridPrivate::hpFormButton));
}

TEST_F(HTMLCells, AnEditControlOpensABoxThatWritesItsValueBack) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, "Name " + control("EDIT", "e", "ab") + control("PASSWORD", "pw", "") + control("CHECK", "c", "FALSE", "16") +
                             control("EDIT", "f", "x"));
    // The press is 20 pixels past the label's width, inside the first EDIT control.
    const int name = grid->Canvas().TextWidth("Name ");
    clickText(2, name + 20);
    TControlEdit* edit = grid->Private().ControlEdit();
    ASSERT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(edit->Parent(), grid);

    // The box opened with its value selected, so the typed 'c' replaces "ab".
    typeChar(*edit, 'c');
    // Tab writes the value back, reports EditDone and moves on to the next editable control.
    tab(*edit);
    EXPECT_EQ(value(2, "e"), "c") << "the focus selected the value, typing replaced it";
    EXPECT_TRUE(log.contains("EditDone 2,2 e EDIT c"));
    ASSERT_TRUE(edit->Visible()) << "Tab goes on to the password box, past nothing else";
    EXPECT_EQ(edit->PasswordChar(), QChar('*'));

    typeChar(*edit, 's');
    tab(*edit);
    EXPECT_EQ(value(2, "pw"), "s");
    // After the password box, Tab passes over the check box to the EDIT control "f".
    EXPECT_EQ(edit->Text(), "x") << "the check box is skipped";
    // Return closes the box without a change to "f" and gives the keyboard back to the grid.
    typeChar(*edit, '\r');
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(FocusedControl(), grid);
    EXPECT_EQ(value(2, "f"), "x");
}

TEST_F(HTMLCells, EnterOrF2OpensTheCellsFirstFormControl) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, "Name " + control("CHECK", "c", "FALSE", "16") + control("EDIT", "e", "ab") +
                             control("EDIT", "f", "x"));
    int downs = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++downs; };
    // Both keys are tried from the same current cell, 2,2, with the grid focused anew each round.
    for (uint16_t key : {VK_RETURN, VK_F2}) {
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(2);
        downs = 0;
        keyPress(*grid, key);
        EXPECT_EQ(downs, 1) << key << ": heard once, as every key the grid takes";
        TControlEdit* edit = grid->Private().ControlEdit();
        ASSERT_TRUE(edit->Visible()) << key;
        EXPECT_TRUE(edit->Focused()) << key;
        // The first edit stop is "e", though a check box comes before it in the markup.
        EXPECT_EQ(edit->Text(), "ab") << key << ": the check box is no edit stop";
        EXPECT_FALSE(grid->EditMode()) << key << ": no text edit of the markup";
        // Return closes the box so the next key starts from a closed editor.
        typeChar(*edit, '\r');
        EXPECT_FALSE(edit->Visible());
    }
}

TEST_F(HTMLCells, TabWithAdvanceAutoLeavesTheCellInsteadOfGoingToItsNextControl) {
    grid->SetOptions(grid->Options() | goEditing);
    // With AdvanceAuto, Tab leaves the cell for the next one rather than going on to control "f".
    grid->Navigation().SetAdvanceAuto(true);
    grid->SetCells(2, 2, control("EDIT", "e", "ab") + control("EDIT", "f", "x"));
    clickText(2, 20);
    tab(*grid->Private().ControlEdit());
    EXPECT_FALSE(grid->Private().ControlEdit()->Visible());
    EXPECT_EQ(cell(), "3,2");
}

TEST_F(HTMLCells, AGridFreedWhileAControlIsEditedTakesItsEditorAlong) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, control("EDIT", "e", "ab"));
    clickText(2, 20);
    ASSERT_TRUE(grid->Private().ControlEdit()->Focused());
    // The form is deleted while the editor has the keyboard, and the pointer set to null
    // afterwards so the fixture does not hold a freed form.
    delete form;
    form = nullptr;
    EXPECT_TRUE(log.contains("ClickCell 2,2"));
}

TEST_F(HTMLCells, AComboControlListsWhatTheHandlerGivesAndReportsPicks) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, control("COMBO", "k", "two"));
    listOneAndTwo();
    grid->OnControlComboSelect = [this](TObject*, int ARow, int ACol, int Index, QString ID, QString Value) {
        note(QStringLiteral("Select %1,%2 %3 %4 %5").arg(ACol).arg(ARow).arg(Index).arg(ID, Value));
    };
    clickText(2);
    TControlCombo* combo = grid->Private().ControlCombo();
    ASSERT_TRUE(combo->Visible());
    EXPECT_EQ(combo->Style(), csDropDownList);
    // Item 1 is "two", the control's value when the box opened.
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_TRUE(combo->DroppedDown());

    // Up picks "one", index 0; Return reports the pick with that index.
    keyPress(*combo, VK_UP);
    keyPress(*combo, VK_RETURN);
    EXPECT_TRUE(log.contains("Select 2,2 0 k one"));
    // Moving the focus back to the grid is what the test waits on before reading the stored value.
    grid->SetFocus();
    EXPECT_EQ(value(2, "k"), "one");
    EXPECT_FALSE(combo->Visible());
}

// The Tab key in a cell's form-control combo writes its value and goes on to the cell's next
// form control, as in its edit box: with the combo's list closed, and with it still dropped.
TEST_F(HTMLCells, TheTabKeyInAComboControlGoesOnToTheNextControl) {
    grid->SetOptions(grid->Options() | goEditing);
    listOneAndTwo();
    // Each round puts the markup back, so the second round starts from "two" again.
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "list closed" : "list dropped");
        grid->SetCells(2, 2, control("COMBO", "k", "two") + control("EDIT", "e", "ab"));
        clickText(2);
        TControlCombo* combo = grid->Private().ControlCombo();
        ASSERT_TRUE(combo->Visible());
        // Escape first closes the dropped list; without it Tab is pressed while the list is still
        // down.
        if (closedFirst) keyPress(*combo, VK_ESCAPE);
        keyPress(*combo, VK_UP);
        tab(*combo);
        EXPECT_FALSE(combo->Visible());
        EXPECT_EQ(value(2, "k"), "one");
        ASSERT_TRUE(grid->Private().ControlEdit()->Visible());
        EXPECT_EQ(grid->Private().ControlEdit()->Text(), "ab");
        EXPECT_EQ(FocusedControl(), grid->Private().ControlEdit());
        // Return closes the edit box so the next round opens the combo from a closed state.
        typeChar(*grid->Private().ControlEdit(), '\r');
    }
}

// Tab in a form-control edit box opens the combo after it, which stays open with the keyboard.
TEST_F(HTMLCells, TheTabKeyInAnEditControlOpensTheComboAfterIt) {
    grid->SetOptions(grid->Options() | goEditing);
    listOneAndTwo();
    grid->SetCells(2, 2, control("EDIT", "e", "ab") + control("COMBO", "k", "two"));
    // 20 pixels in lies on the EDIT control, the cell's first.
    clickText(2, 20);
    TControlEdit* edit = grid->Private().ControlEdit();
    ASSERT_TRUE(edit->Visible());
    typeChar(*edit, 'c');
    tab(*edit);
    EXPECT_EQ(value(2, "e"), "c");
    EXPECT_FALSE(edit->Visible());
    TControlCombo* combo = grid->Private().ControlCombo();
    ASSERT_TRUE(combo->Visible());
    EXPECT_EQ(FocusedControl(), combo);
    EXPECT_EQ(combo->Text(), "two");
}

// With nothing after it in the cell, Tab writes the combo's value and gives the grid the keyboard.
TEST_F(HTMLCells, TheTabKeyInTheLastComboControlWritesItsValueAndLeavesIt) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, control("COMBO", "k", "two"));
    listOneAndTwo();
    clickText(2);
    TControlCombo* combo = grid->Private().ControlCombo();
    ASSERT_TRUE(combo->Visible());
    keyPress(*combo, VK_ESCAPE);
    keyPress(*combo, VK_UP);
    tab(*combo);
    EXPECT_FALSE(combo->Visible());
    EXPECT_EQ(value(2, "k"), "one");
    EXPECT_EQ(FocusedControl(), grid);
}

TEST_F(HTMLCells, HoveringAnAnchorFiresItsEventsAndShowsTheHand) {
    grid->SetCursor(crIBeam);
    grid->SetCells(2, 3, "<A HREF=\"one\">first</A> plain text here <A HREF=\"two\">second</A>");
    grid->OnAnchorEnter = [this](TObject*, int ARow, int ACol, QString Anchor) {
        note(QStringLiteral("Enter %1,%2 %3").arg(ACol).arg(ARow).arg(Anchor));
    };
    grid->OnAnchorExit = [this](TObject*, int ARow, int ACol, QString Anchor) {
        note(QStringLiteral("Exit %1,%2 %3").arg(ACol).arg(ARow).arg(Anchor));
    };
    // The second anchor begins after the drawn text "first plain text here "; 6 more pixels put
    // the pointer on it.
    const int second = grid->Canvas().TextWidth("first plain text here ") + 6;
    moveOver(3, 6);
    // Over an anchor the cursor is the hand; the crIBeam set above comes back once off every
    // anchor.
    EXPECT_EQ(grid->Cursor(), crHandPoint);
    // A move inside the same anchor adds nothing to the log.
    moveOver(3, 8);
    moveOver(3, second);
    moveOver(3, second + 150);
    // Moving straight from one anchor to the other logs Enter for the second with no Exit for the
    // first, and leaving the second logs its Exit.
    EXPECT_EQ(log, (QStringList{"Enter 2,3 one", "Enter 2,3 two", "Exit 2,3 two"}));
    EXPECT_EQ(grid->Cursor(), crIBeam);
}

TEST_F(HTMLCells, AnAnchorInTheCoveredPartOfAMergedCellIsHoveredAndPressedAsItsBaseCells) {
    // Column 1 is narrow: the link is drawn over the neighbour the base cell covers.
    grid->MergeCells(1, 3, 2, 1);
    const QString before = "a few plain words before the link ";
    grid->SetCells(1, 3, before + "<A HREF=\"far\">far</A>");
    grid->OnAnchorEnter = [this](TObject*, int ARow, int ACol, QString Anchor) {
        note(QStringLiteral("Enter %1,%2 %3").arg(ACol).arg(ARow).arg(Anchor));
    };
    const TRect r = grid->CellRect(1, 3);
    const TPoint link{r.Left + 2 + grid->Canvas().TextWidth(before) + 6, r.Top + 10};
    // The link must lie past the right edge of column 1, in the covered part; otherwise the test
    // would not reach that part.
    ASSERT_GT(link.X, grid->ColWidths(0) + grid->ColWidths(1) + 2);
    mouseMove(*grid, link.X, link.Y);
    EXPECT_EQ(grid->Cursor(), crHandPoint);
    click(*grid, link.X, link.Y);
    // Only lines naming "far" are compared, and every one names the base cell 1,3.
    EXPECT_EQ(log.filter("far"), (QStringList{"Enter 1,3 far", "AnchorClick 1,3 far", "open far"}));
}

TEST_F(HTMLCells, UnderlineOnHoverRepaintsOnlyTheCellsWhoseAnchorChanged) {
    grid->URLUnderlineOnHover = true;
    grid->SetCells(2, 3, "<A HREF=\"one\">first</A> and plain text");
    moveOver(3, 6);
    // Hovering the first anchor records its cell and link index 1.
    EXPECT_EQ(grid->Private().FHoverCell, (TPoint{2, 3}));
    EXPECT_EQ(grid->Private().FHoverlink, 1);
    moveOver(3, 200);
    // Off the anchor but in the same cell, the link index goes back to -1.
    EXPECT_EQ(grid->Private().FHoverlink, -1);
    clickCell(4, 5);
    const TPoint m = middle(4, 5);
    mouseMove(*grid, m.X, m.Y);
    // A move into another cell without anchors clears the hovered cell to -1,-1.
    EXPECT_EQ(grid->Private().FHoverCell, (TPoint{-1, -1}));
}

TEST_F(HTMLCells, AnAnchorHintShowsItsTitleOrTheAnchorAsTheHandlerLeavesIt) {
    // TITLE is shown when the anchor has one, the href otherwise, and the handler adds "
    // @col,row".
    grid->AnchorHint = true;
    grid->SetCells(2, 3, "<A HREF=\"one\" TITLE=\"First page\">first</A> plain text here <A HREF=\"two\">second</A>");
    grid->OnAnchorHint = [](TObject*, int ARow, int ACol, QString& Anchor) {
        Anchor += QStringLiteral(" @%1,%2").arg(ACol).arg(ARow);
    };
    const TRect r = grid->CellRect(2, 3);
    const struct {
        int dx;
        const char* hint;
        bool nearPointer;
    } cases[] = {
        {6, "First page @2,3", true},
        {grid->Canvas().TextWidth("first plain text here ") + 6, "two @2,3", true},
        {250, "", false},
    };
    for (const auto& c : cases) {
        const TPoint at = inText(3, c.dx);
        QString hint;
        TPoint pos;
        TColor colour = clNone;
        ASSERT_TRUE(grid->PrepareCellHint(at, hint, pos, colour));
        EXPECT_EQ(hint, c.hint) << c.dx;
        // A hint for an anchor sits 8 right of and 16 above the pointer, e.g. a point at (108, 40)
        // gives (116, 24); over plain text the hint is empty and goes 6 below the cell's bottom at
        // the pointer's x.
        const TPoint expected = c.nearPointer ? TPoint{at.X + 8, at.Y - 16} : TPoint{at.X, r.Bottom + 6};
        EXPECT_EQ(pos, expected) << c.dx;
    }
}

TEST_F(HTMLCells, TheHoveredAnchorAndAHeldButtonAreDrawnSo) {
    grid->URLUnderlineOnHover = true;
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 3, "<A HREF=\"one\">first</A> and plain text");
    grid->SetCells(2, 4, control("BUTTON", "b", "Go", "50"));
    const QImage plain = renderToImage(*grid);
    moveOver(3, 6);
    const QImage hovered = renderToImage(*grid);
    // Only the hovered cell's crop is compared, so a change elsewhere in the image does not count.
    EXPECT_NE(hovered.copy(toQRect(grid->CellRect(2, 3))), plain.copy(toQRect(grid->CellRect(2, 3))));

    const TPoint p = inText(4);
    mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    const QImage held = renderToImage(*grid);
    mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y);
    const QImage released = renderToImage(*grid);
    const QRect button = toQRect(grid->CellRect(2, 4));
    // The held button must be drawn differently from the released one.
    EXPECT_NE(held.copy(button), released.copy(button));
}

TEST_F(HTMLCells, AMaskControlOpensItsBoxWithTheControlsMask) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, R"(<CONTROL TYPE="MASK" ID="m" VALUE="" WIDTH="80" PROP="00-00;0;_">)");
    clickText(2, 20);
    TControlEdit* edit = grid->Private().ControlEdit();
    ASSERT_TRUE(edit->Visible());
    // With an empty value the box shows each place as "_" with the literal "-" between.
    EXPECT_EQ(edit->Text(), "__-__");
    // The 'x' is refused, so "12x34" shows as "12-34".
    for (const QChar ch : QStringLiteral("12x34")) typeChar(*edit, ch);
    EXPECT_EQ(edit->Text(), "12-34");
    typeChar(*edit, '\r');
    // As this mask is set, the stored value drops the literal: "1234".
    EXPECT_EQ(value(2, "m"), "1234") << "the value read back, without the literal";
    EXPECT_TRUE(log.contains("EditDone 2,2 m MASK 1234"));
}

// A mask control's box left with a required place empty keeps the control's value and stays
// open, saying why; an unchanged box closes as it opened.
TEST_F(HTMLCells, AMaskControlRefusesAValueWithAnEmptyRequiredPlace) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 2, R"(<CONTROL TYPE="MASK" ID="m" VALUE="9:3" WIDTH="80" PROP="!90:00;1;_">)");
    clickText(2, 20);
    TControlEdit* edit = grid->Private().ControlEdit();
    ASSERT_TRUE(edit->Visible());
    // The stored "9:3" opens as "_9:_3".
    EXPECT_EQ(edit->Text(), "_9:_3");
    typeChar(*edit, '\r');
    // The unchanged box closes on Return even though a place is still empty.
    EXPECT_FALSE(edit->Visible()) << "opened so, it may close so";
    EXPECT_EQ(value(2, "m"), "9:3");
    clickText(2, 20);
    edit->SelectAll();
    for (const QChar ch : QStringLiteral("9:30")) typeChar(*edit, ch);
    EXPECT_EQ(edit->Text(), "9_:30");
    // The count of message boxes before Return lets the test see that exactly one was shown.
    const size_t boxes = driver().boxes().size();
    typeChar(*edit, '\r');
    ASSERT_EQ(driver().boxes().size(), boxes + 1);
    // The box stays open and focused, and the stored value is still "9:3".
    EXPECT_EQ(driver().boxes().back().text, "Invalid input value.  Use escape key to abandon changes");
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(value(2, "m"), "9:3");
    edit->SelectAll();
    // All four places filled, Return closes the box and stores "09:30" with its literal.
    for (const QChar ch : QStringLiteral("0930")) typeChar(*edit, ch);
    typeChar(*edit, '\r');
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(value(2, "m"), "09:30");
}

TEST_F(HTMLCells, LosingTheFocusLetsAHeldButtonControlGo) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCells(2, 4, control("BUTTON", "b", "Go", "50"));
    // A second focusable control on the form, placed below the grid, takes the focus away while
    // the button is held.
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(0, 400, 100, 21);
    const TPoint p = inText(4);
    mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    ASSERT_TRUE(grid->Private().FHeld.holds(TExStringGridPrivate::hpFormButton));
    // The focus goes elsewhere before the button comes up.
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    // Losing the focus ends the hold, as a release would.
    EXPECT_FALSE(grid->Private().FHeld.holds(TExStringGridPrivate::hpFormButton)) << "the button is drawn released again";
}

} // namespace

namespace {

// The edit box of a form control stands over its cell: scrolling the grid, by the wheel or the
// scroll bar, ends the edit with what was typed written back, as for the grid's own editor
// controls, rather than leave the box over another cell.
TEST_F(HTMLCells, ScrollingTheGridEndsAFormControlsEdit) {
    grid->SetOptions(grid->Options() | goEditing);
    // Forty rows leave room for both the wheel and a page down to move TopRow from 1.
    grid->SetRowCount(40);
    const std::vector<std::pair<const char*, std::function<void()>>> scrolls = {
        {"the wheel", [&] {
             // Each notch sends the wheel delta -120, the 16-bit value in the high word of wParam,
             // which scrolls the grid down.
             for (int notch = 0; notch < 12; ++notch) grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
         }},
        {"the scroll bar", [&] { grid->Perform(WM_VSCROLL, SB_PAGEDOWN, 0); }},
    };
    for (const auto& [how, scroll] : scrolls) {
        SCOPED_TRACE(how);
        // Each round starts at the top with the markup put back, so the editor opens over cell 2,2
        // again.
        grid->SetTopRow(1);
        grid->SetCells(2, 2, control("EDIT", "e", "ab"));
        clickText(2, 20);
        TControlEdit* edit = grid->Private().ControlEdit();
        ASSERT_TRUE(edit->Visible());
        typeChar(*edit, 'z');
        // The log is cleared after typing so only what the scroll causes is compared.
        log.clear();
        scroll();
        ASSERT_NE(grid->TopRow(), 1);
        EXPECT_FALSE(edit->Visible());
        EXPECT_EQ(FocusedControl(), grid) << "the keyboard left with the box";
        EXPECT_EQ(value(2, "e"), "z");
        // The edit ends once, with the typed 'z' written back and reported.
        EXPECT_EQ(log.filter("EditDone"), QStringList{"EditDone 2,2 e EDIT z"});
    }
}

}  // namespace
