#include "grid/stringgrid/dragdrop/drag_drop_fixture.h"

#include "grid/stringgrid/dragdrop/grid_drop_target.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/qt_backend.h"
#include "platform/core/stream.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/messages/message_ids.h"
#include "platform/office/office_servers.h"
#include "platform/office/spreadsheet_server.h"
#include "platform/testkit/temp_folder.h"

#include <QFile>

#include <QMimeData>
#include <QUrl>

namespace {

using GridDropTarget = DragDropFixture;

struct TextDropCase {
    const char* name;
    bool insertRows, entireRows, appendRows;
    // Where the text goes: a cell, or below the last row (ARow -1).
    int col, row;
    QString expectedRows;  // rows 1.. of columns 1..2, cells by ",", rows by "|"
    int rowCount;
    QString selection;
    uint32_t effect = DROPEFFECT_MOVE;
};

class TextDrops : public DragDropFixture, public ::testing::WithParamInterface<TextDropCase> {};

// Rich text and a link as another program offers them, each with its plain text.
struct RichTextAndLink {
    RichTextAndLink() {
        RegisterDragFormats();
        rich.Add(CF_UNICODETEXT, UnicodeTextBlock("plain"));
        rich.Add(DragFormats().fRTF, AnsiTextBlock("{\\rtf1 bold}"));
        link.Add(CF_UNICODETEXT, UnicodeTextBlock("http://127.0.0.1/a"));
        link.Add(DragFormats().fURL, AnsiTextBlock("http://127.0.0.1/a"));
    }
    TMemoryDataObject rich, link;
};

TEST_P(TextDrops, WriteTheTextWhereTheSettingsSay) {
    const TextDropCase& c = GetParam();
    for (int r = 1; r < 8; ++r) target->SetCells(1, r, QString("r%1").arg(r));
    TDragDropSettings& s = target->DragDropSettings();
    s.OleInsertRows = c.insertRows;
    s.OleEntireRows = c.entireRows;
    s.OleAppendRows = c.appendRows;
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nz\tw"));
    const TPoint at = c.row >= 0 ? middle(*target, c.col, c.row) : TPoint{100, 250};
    EXPECT_EQ(dropOn(*target, data, at), c.effect);
    EXPECT_EQ(target->RowCount(), c.rowCount);
    EXPECT_EQ(block(*target, 1, 1, 2, target->RowCount() - 1), c.expectedRows);
    EXPECT_EQ(rect(target->Selection()), c.selection);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TextDrops,
    ::testing::Values(
        TextDropCase{"OverwritesAtTheCell", false, false, false, 1, 5, "r1,|r2,|r3,|r4,|x,y|z,w|r7,", 8, "1,5-2,6"},
        TextDropCase{"OleInsertRowsPutsNewRowsIn", true, false, false, 1, 5,
                     "r1,|r2,|r3,|r4,|x,y|z,w|r5,|r6,|r7,", 10, "1,5-2,6"},
        TextDropCase{"OleAppendRowsAddsBelowTheLast", true, true, true, -1, -1,
                     "r1,|r2,|r3,|r4,|r5,|r6,|r7,|x,y|z,w", 10, "1,8-2,9"},
        TextDropCase{"OleAppendRowsAddsBelowTheLastAlsoWithoutOleInsertRows", false, true, true, -1, -1,
                     "r1,|r2,|r3,|r4,|r5,|r6,|r7,|x,y|z,w", 10, "1,8-2,9"},
        TextDropCase{"BelowTheLastRowWithoutAppendTakesNothing", true, true, false, -1, -1,
                     "r1,|r2,|r3,|r4,|r5,|r6,|r7,", 8, "1,1-1,1", DROPEFFECT_NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty line of the text is a row of it: rows put in for each line, none written over.
TEST_F(GridDropTarget, TextWithAnEmptyLinePutsInARowForEachLine) {
    for (int r = 1; r < 8; ++r) target->SetCells(1, r, QString("r%1").arg(r));
    target->DragDropSettings().OleInsertRows = true;
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\r\n\r\nz"));
    EXPECT_EQ(dropOn(*target, data, middle(*target, 1, 5)), DROPEFFECT_MOVE);
    EXPECT_EQ(block(*target, 1, 1, 1, target->RowCount() - 1), "r1|r2|r3|r4|x||z|r5|r6|r7");
    EXPECT_EQ(rect(target->Selection()), "1,5-1,7");
}

TEST_F(GridDropTarget, BesideTheRowsOfAGridWhoseLastRowIsOutOfViewNothingIsAppended) {
    TDragDropSettings& s = target->DragDropSettings();
    s.OleInsertRows = s.OleEntireRows = s.OleAppendRows = true;
    target->SetRowCount(40);
    // Right of the last column, level with the visible rows.
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("a"));
    EXPECT_EQ(dropOn(*target, data, {350, 100}), DROPEFFECT_NONE);
    EXPECT_EQ(target->RowCount(), 40);
}

TEST_F(GridDropTarget, AFixedRowTakesNoDropButTheOnlyRowOfAGridWithFixedRowAlwaysDoes) {
    EXPECT_EQ(dropText("a", 2, 0), DROPEFFECT_NONE);
    EXPECT_EQ(target->Cells(2, 0), "");
    EXPECT_FALSE(target->Private().ArwL->Visible());

    target->SetRowCount(1);
    target->FixedRowAlways = true;
    EXPECT_EQ(dropText("a", 2, 0), DROPEFFECT_MOVE);
    EXPECT_EQ(target->Cells(2, 1), "a");
}

// Below the only row of a grid with FixedRowAlways, the text's rows follow that row directly.
TEST_F(GridDropTarget, TextAppendedBelowALoneFixedRowStartsRightUnderIt) {
    for (const bool insertRows : {false, true}) {
        SCOPED_TRACE(insertRows ? "rows put in" : "rows not put in");
        target->SetRowCount(1);
        target->FixedRowAlways = true;
        TDragDropSettings& s = target->DragDropSettings();
        s.OleEntireRows = s.OleAppendRows = true;
        s.OleInsertRows = insertRows;
        TMemoryDataObject data;
        data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nz\tw"));
        EXPECT_EQ(dropOn(*target, data, {100, 100}), DROPEFFECT_MOVE);
        EXPECT_EQ(block(*target, 1, 1, 2, target->RowCount() - 1), "x,y|z,w");
        EXPECT_EQ(rect(target->Selection()), "1,1-2,2");
    }
}

TEST_F(GridDropTarget, TheRowMarkShowsWhereTextWouldGoAndGoesWhenTheDragLeaves) {
    auto& d = target->Private();
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("a"));
    IDropTarget* t = RegisteredDropTarget(*target);
    ASSERT_NE(t, nullptr);
    uint32_t effect = DROPEFFECT_MOVE;
    const TPoint at = target->ClientToScreen(middle(*target, 2, 3));
    t->DragEnter(data, MK_LBUTTON, at, effect);
    t->DragOver(MK_LBUTTON, at, effect);
    EXPECT_EQ(effect, DROPEFFECT_MOVE);
    EXPECT_TRUE(d.ArwL->Visible());
    const TPoint rowTop = target->ClientToScreen({target->CellRect(2, 3).Left, target->CellRect(2, 3).Top});
    EXPECT_EQ(d.ArwL->Left(), rowTop.X - 10);
    t->DragLeave();
    EXPECT_FALSE(d.ArwL->Visible());

    // The handler may refuse the place.
    target->OnOleDragOver = [](TObject*, int ARow, int, bool& Allow) { Allow = ARow != 3; };
    t->DragEnter(data, MK_LBUTTON, at, effect);
    effect = DROPEFFECT_MOVE;
    t->DragOver(MK_LBUTTON, at, effect);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_FALSE(d.ArwL->Visible());
}

// Mirrored, the first column stands at the right: the marks stand at a cell's right edge, and
// the room past the last column lies to the left of it.
TEST_F(GridDropTarget, AMirroredGridMarksTheRightEdgeAndTakesAColumnLeftOfItsLastOne) {
    auto& d = target->Private();
    SetSysLocaleMiddleEastForTests(true);
    struct TLocaleBack {
        ~TLocaleBack() { SetSysLocaleMiddleEastForTests(std::nullopt); }
    } back;
    target->SetBiDiMode(bdRightToLeft);
    IDropTarget* t = RegisteredDropTarget(*target);
    ASSERT_NE(t, nullptr);
    const auto screen = [&](int X, int Y) { return target->ClientToScreen({X, Y}); };
    const auto hover = [&](IDataObject& Data, TPoint At) {
        uint32_t effect = DROPEFFECT_MOVE;
        t->DragEnter(Data, MK_LBUTTON, At, effect);
        t->DragOver(MK_LBUTTON, At, effect);
        return effect;
    };
    TMemoryDataObject text;
    text.Add(CF_UNICODETEXT, UnicodeTextBlock("a"));
    const TRect cell = target->CellRect(2, 3);
    EXPECT_EQ(hover(text, target->ClientToScreen(middle(*target, 2, 3))), DROPEFFECT_MOVE);
    EXPECT_FALSE(d.ArwL->Visible());
    EXPECT_TRUE(d.ArwR->Visible());
    EXPECT_EQ(d.ArwR->Left(), screen(cell.Right, 0).X);
    t->DragLeave();
    EXPECT_FALSE(d.ArwR->Visible());

    TSourceDataObject column("", "", 1, nullptr);
    const TRect header = target->CellRect(3, 0);
    EXPECT_EQ(hover(column, target->ClientToScreen(middle(*target, 3, 0))), DROPEFFECT_MOVE);
    EXPECT_TRUE(d.ArwD->Visible());
    EXPECT_EQ(d.ArwD->Left(), screen(header.Right - 5, 0).X);
    t->DragLeave();
    const TRect last = target->CellRect(4, 0);
    ASSERT_GT(last.Left, 20);
    EXPECT_EQ(hover(column, screen(last.Left - 10, last.Top + 5)), DROPEFFECT_MOVE);
    EXPECT_TRUE(d.ArwD->Visible());
    EXPECT_EQ(d.ArwD->Left(), screen(last.Left - 5, 0).X);
    t->DragLeave();
}

TEST_F(GridDropTarget, HoveringOverTheHeaderOfAScrolledGridScrollsUpARowPerMove) {
    target->SetRowCount(40);
    target->SetTopRow(10);
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("a"));
    IDropTarget* t = RegisteredDropTarget(*target);
    uint32_t effect = DROPEFFECT_MOVE;
    const TPoint header = target->ClientToScreen(middle(*target, 2, 0));
    t->DragEnter(data, MK_LBUTTON, header, effect);
    t->DragOver(MK_LBUTTON, header, effect);
    EXPECT_EQ(target->TopRow(), 9);
    t->DragOver(MK_LBUTTON, header, effect);
    EXPECT_EQ(target->TopRow(), 8);
    t->DragLeave();
}

TEST_F(GridDropTarget, OnOleDropMayRefuseTextAndOnOleDroppedReportsTheWrittenCells) {
    QString dropped;
    target->OnOleDropped = [&](TObject*, TGridRect R) { dropped = rect(R); };
    target->OnOleDrop = [](TObject*, int, int, QString data, bool& Allow) { Allow = data != "no"; };
    // Refused, the text is not taken: a move leaves it at its source.
    EXPECT_EQ(dropText("no", 1, 2), DROPEFFECT_NONE);
    EXPECT_EQ(target->Cells(1, 2), "");
    EXPECT_EQ(dropText("a\tb\tc", 1, 2), DROPEFFECT_MOVE);
    EXPECT_EQ(block(*target, 1, 2, 3, 2), "a,b,c");
    EXPECT_EQ(dropped, "1,2-3,2");
}

// Text written and selected over a selection the program hid brings it back: the next press
// selects the pressed cell, and the hiding does not take the drop's selection away later.
TEST_F(GridDropTarget, TextDroppedWhileTheSelectionIsHiddenEndsTheHiding) {
    form->Show();
    target->SetOptions(target->Options() & ~goEditing);
    target->Navigation().AllowClipboardAlways = true;
    target->HideSelection();
    dropText("a\tb", 2, 3);
    EXPECT_FALSE(target->SelectionHidden());
    EXPECT_EQ(rect(target->Selection()), "2,3-3,3");
    const TPoint at = middle(*target, 1, 5);
    click(*target, at.X, at.Y);
    EXPECT_EQ(rect(target->Selection()), "1,5-1,5");

    // A refused drop selects nothing: the selection stays hidden.
    target->HideSelection();
    target->OnOleDrop = [](TObject*, int, int, QString, bool& Allow) { Allow = false; };
    dropText("c", 2, 3);
    EXPECT_TRUE(target->SelectionHidden());
}

// An edit open on the cell a drop writes goes into its cell first, as at a press: left open, it
// would write its text back over the drop's. A value validation refuses keeps its edit open, and
// the drop takes nothing, so that a move keeps it at its source.
TEST_F(GridDropTarget, AnOpenEditGoesAwayBeforeADropWritesAndARefusedOneTakesNone) {
    form->Show();
    target->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = Value != "bad"; };
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 1, 1}, cells);
    TSourceDataObject block("1:1", "", -1, &cells);
    TMemoryDataObject text;
    text.Add(CF_UNICODETEXT, UnicodeTextBlock("new"));
    for (IDataObject* data : {static_cast<IDataObject*>(&text), static_cast<IDataObject*>(&block)}) {
        const QString dropped = data == &text ? "new" : "1:1";
        SCOPED_TRACE(dropped.toStdString());
        for (const QString typed : {"typed", "bad"}) {
            target->SetCells(2, 3, "old");
            target->SetFocus();
            target->FocusCell(2, 3);
            keyPress(*target, VK_F2);
            ASSERT_TRUE(target->EditorMode());
            target->InplaceEditor()->SetText(typed);
            const bool refused = typed == "bad";
            EXPECT_EQ(dropOn(*target, *data, middle(*target, 2, 3)), refused ? DROPEFFECT_NONE : DROPEFFECT_MOVE);
            EXPECT_EQ(target->EditorMode(), refused);
            EXPECT_EQ(target->Cells(2, 3), refused ? "old" : dropped);
            if (refused) target->InplaceEditor()->SetText("old");
            target->FocusCell(1, 1);
        }
    }
}

TEST_F(GridDropTarget, CellsOfTheGridsOwnFormatAreTakenEvenWithEveryAcceptOptionOff) {
    TDragDropSettings& s = target->DragDropSettings();
    s.OleAcceptText = s.OleAcceptFiles = s.OleAcceptURLs = false;
    s.SetOleDropTarget(true);
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    TSourceDataObject data("1:1\t2:1", "", -1, &cells);
    EXPECT_EQ(dropOn(*target, data, middle(*target, 2, 4)), DROPEFFECT_MOVE);
    EXPECT_EQ(block(*target, 2, 4, 3, 5), "1:1,2:1|1:2,2:2");

    TMemoryDataObject text;
    text.Add(CF_UNICODETEXT, UnicodeTextBlock("t"));
    EXPECT_EQ(dropOn(*target, text, middle(*target, 1, 1)), DROPEFFECT_NONE);
}

// A cell block is refused on the header as text is: it would write its cells over the captions.
TEST_F(GridDropTarget, CellsOfTheGridsOwnFormatAreRefusedOnAFixedRow) {
    for (int c = 0; c < 5; ++c) target->SetCells(c, 0, QString("h%1").arg(c));
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    TSourceDataObject data("1:1\t2:1", "", -1, &cells);
    EXPECT_EQ(dropOn(*target, data, middle(*target, 2, 0)), DROPEFFECT_NONE);
    EXPECT_EQ(block(*target, 0, 0, 4, 1), "h0,h1,h2,h3,h4|,,,,");
}

// On the lone fixed row of a grid that keeps it, a cell block goes under the row, as text does.
TEST_F(GridDropTarget, CellsDroppedOnALoneFixedRowGoUnderIt) {
    target->SetRowCount(1);
    target->FixedRowAlways = true;
    for (int c = 0; c < 5; ++c) target->SetCells(c, 0, QString("h%1").arg(c));
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    TSourceDataObject data("1:1\t2:1", "", -1, &cells);
    EXPECT_EQ(dropOn(*target, data, middle(*target, 2, 0)), DROPEFFECT_MOVE);
    EXPECT_EQ(block(*target, 0, 0, 4, target->RowCount() - 1), "h0,h1,h2,h3,h4|,,1:1,2:1,|,,1:2,2:2,");
}

TEST_F(GridDropTarget, CellsDroppedBesideAHiddenColumnLandInTheShownColumnUnderThePointer) {
    target->DragDropSettings().SetOleDropTarget(true);
    target->HideColumn(1);
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    TSourceDataObject data("1:1\t2:1", "", -1, &cells);
    dropOn(*target, data, middle(*target, 1, 4));
    // Stored columns 2 and 3 are shown first and second.
    EXPECT_EQ(block(*target, 1, 4, 3, 5), ",1:1,2:1|,1:2,2:2");
}

// Rich text and a link dropped below the last row of a grid that appends rows, or on the lone
// fixed row of a grid that keeps it, go under that row as text does: a move takes them from their
// source. A link comes with its text and takes one row with it.
TEST_F(GridDropTarget, RichTextAndLinksBelowTheLastRowOrOnALoneFixedRowGoUnderIt) {
    target->DragDropSettings().SetOleDropRTF(true);
    RichTextAndLink offered;
    auto& [rich, link] = offered;
    TDragDropSettings& s = target->DragDropSettings();
    s.OleEntireRows = s.OleAppendRows = true;
    for (TMemoryDataObject* data : {&rich, &link}) {
        target->SetRowCount(8);
        target->FixedRowAlways = false;
        EXPECT_EQ(dropOn(*target, *data, {100, 250}), DROPEFFECT_MOVE);
        EXPECT_EQ(block(*target, 1, 8, 1, target->RowCount() - 1), data == &rich ? "{\\rtf1 bold}" : "http://127.0.0.1/a");

        target->SetRowCount(1);
        target->FixedRowAlways = true;
        target->SetCells(2, 0, "caption");
        EXPECT_EQ(dropOn(*target, *data, middle(*target, 2, 0)), DROPEFFECT_MOVE);
        EXPECT_EQ(block(*target, 2, 0, 2, target->RowCount() - 1),
                  data == &rich ? "caption|{\\rtf1 bold}" : "caption|http://127.0.0.1/a");
    }
}

TEST_F(GridDropTarget, RichTextAndURLsGoIntoTheCellUnderThePointer) {
    target->DragDropSettings().SetOleDropRTF(true);
    EXPECT_TRUE(RTFDropEnabled());
    RichTextAndLink offered;
    auto& [rich, link] = offered;
    dropOn(*target, rich, middle(*target, 1, 1));
    EXPECT_EQ(target->Cells(1, 1), "{\\rtf1 bold}");

    QStringList refused;
    target->OnOleDropURL = [&](TObject*, int ARow, int, QString URL, bool& Allow) {
        Allow = ARow != 3;
        if (!Allow) refused << URL;
    };
    dropOn(*target, link, middle(*target, 2, 2));
    EXPECT_EQ(target->Cells(2, 2), "http://127.0.0.1/a");
    target->SetCells(2, 3, "keep");
    target->OnOleDrop = [](TObject*, int, int, QString, bool& Allow) { Allow = false; };
    dropOn(*target, link, middle(*target, 2, 3));
    EXPECT_EQ(target->Cells(2, 3), "keep");
    EXPECT_EQ(refused, QStringList{"http://127.0.0.1/a"});
}

TEST_F(GridDropTarget, OneCSVFileIsLoadedOtherFilesAndSeveralFilesAreNot) {
    TempFolder folder;
    const QString csv = folder.write("data.csv", "a,b\r\nc,d\r\n");
    const QString upper = folder.write("MORE.CSV.TXT", "e,f\r\n");
    const QString other = folder.write("notes.txt", "x,y\r\n");
    struct {
        QStringList files;
        QString firstRow;
        uint32_t effect;
    } cases[] = {{{csv, other}, ",", DROPEFFECT_COPY},
                 {{other}, ",", DROPEFFECT_COPY},
                 {{csv}, "a,b", DROPEFFECT_COPY},
                 {{upper}, "e,f", DROPEFFECT_COPY},
                 // A file that cannot be read leaves the grid as it was and takes nothing.
                 {{folder.file("gone.csv")}, ",", DROPEFFECT_NONE}};
    for (const auto& c : cases) {
        target->Clear();
        TMemoryDataObject data;
        data.Add(CF_HDROP, DropFilesBlock(c.files));
        EXPECT_EQ(dropOn(*target, data, middle(*target, 1, 1)), c.effect);
        EXPECT_EQ(block(*target, 0, 0, 1, 0), c.firstRow) << c.files.join(' ').toStdString();
    }
    // The handlers may refuse: by the file, or by the loading.
    target->Clear();
    QStringList asked;
    target->OnOleDropFile = [&](TObject*, int, int, QString, bool& Allow) { Allow = false; };
    TMemoryDataObject data;
    data.Add(CF_HDROP, DropFilesBlock({csv}));
    dropOn(*target, data, middle(*target, 1, 1));
    target->OnOleDropFile = nullptr;
    target->OnOleDrop = [&](TObject*, int ARow, int ACol, QString name, bool& Allow) {
        asked << QString("%1,%2").arg(ACol).arg(ARow);
        Allow = false;
    };
    dropOn(*target, data, middle(*target, 1, 1));
    EXPECT_EQ(block(*target, 0, 0, 1, 0), ",");
    EXPECT_EQ(asked, QStringList{"-1,-1"});
}

TEST_F(GridDropTarget, ASpreadsheetFileIsLoadedFromItsActiveSheet) {
    TAutomationServers servers;
    TOfficeServersOverride scope{servers};
    servers.Register(QStringLiteral("excel.application"), CreateSpreadsheetApplication);
    TempFolder folder;
    const QString book = folder.file("dropped.xlsx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LW_TESTDATA "/measures.xlsx"), book));
    TMemoryDataObject data;
    data.Add(CF_HDROP, DropFilesBlock({book}));
    EXPECT_EQ(dropOn(*target, data, middle(*target, 1, 1)), DROPEFFECT_COPY);
    EXPECT_EQ(block(*target, 0, 0, 2, 1), "Name,Value,Ratio|alpha,12,");
}

// A column number from another program's drag names none of the grid's own columns: with
// OleColumnReorder too, nothing moves, and OnOleDropCol tells where it was dropped.
TEST_F(GridDropTarget, AColumnFromAnotherProgramMovesNoneOfTheGridsColumns) {
    std::vector<QString> reported;
    target->OnOleDropCol = [&](TObject*, int, int ACol, int DropCol) {
        reported.push_back(QString("%1>%2").arg(ACol).arg(DropCol));
    };
    for (int c = 0; c < 5; ++c) target->SetCells(c, 0, QString("h%1").arg(c));
    TSourceDataObject column("", "", 1, nullptr);
    dropOn(*target, column, middle(*target, 3, 0));
    EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
    target->DragDropSettings().OleColumnReorder = true;
    dropOn(*target, column, middle(*target, 3, 0));
    EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
    EXPECT_EQ(reported, (std::vector<QString>{"1>3", "1>3"}));
}

TEST_F(GridDropTarget, AColumnFromAColumnListShowsAtTheDropAndLeavesTheList) {
    for (int c = 0; c < 5; ++c) target->SetCells(c, 0, QString("h%1").arg(c));
    target->HideColumn(3);
    auto* list = new TListBox(form);
    list->SetParent(form);
    list->SetItems({"h3", "other"});
    dragFromList(*target, 3, 0, list, middle(*target, 1, 0));
    EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h3,h1,h2,h4");
    EXPECT_EQ(list->Items(), QStringList{"other"});
    EXPECT_EQ(target->Private().FOleDragCol, -1);

    // The list names a column by its place in the recorded column order: after columns moved,
    // that column, not the one now standing at the same index, shows again.
    target->UnHideColumnsAll();
    for (int c = 0; c < 5; ++c) target->SetCells(c, 0, QString("h%1").arg(c));
    target->SetColumnOrder();
    target->MoveColumn(3, 0);
    target->HideColumn(2);
    list->SetItems({"h1"});
    dragFromList(*target, 1, 0, list, middle(*target, 1, 0));
    EXPECT_EQ(target->NumHiddenColumns(), 0);
    EXPECT_EQ(block(*target, 0, 0, 4, 0), "h3,h1,h0,h2,h4");
    EXPECT_EQ(list->Items(), QStringList{});
}

TEST_F(GridDropTarget, SwitchingTheTargetOnRegistersANewOneAndOffRevokesIt) {
    TDragDropSettings& s = target->DragDropSettings();
    IDropTarget* first = RegisteredDropTarget(*target);
    ASSERT_NE(first, nullptr);
    s.OleAcceptText = false;
    s.SetOleDropTarget(true);
    IDropTarget* second = RegisteredDropTarget(*target);
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(static_cast<TGridDropTarget*>(second)->AcceptText);
    s.SetOleDropTarget(false);
    EXPECT_EQ(RegisteredDropTarget(*target), nullptr);
    EXPECT_FALSE(target->Private().FOleDropTargetAssigned);

    // Assign copies every value and has none of the setters' effects.
    TDragDropSettings copy(nullptr);
    copy.SetOleDropTarget(true);
    copy.SetOleDropRTF(true);
    copy.OleAppendRows = copy.OleColumnDragDrop = copy.OleColumnReorder = copy.OleColumnsOnly = true;
    copy.OleCopyAlways = copy.OleDropSource = copy.OleEntireRows = copy.OleInsertRows = copy.OleRemoveRows = true;
    copy.ShowCells = copy.OleAcceptFiles = copy.OleAcceptURLs = false;
    EnableRTFDrop(false);
    s.Assign(copy);
    EXPECT_TRUE(s.OleDropTarget() && s.OleDropRTF() && s.OleAppendRows && s.OleColumnDragDrop && s.OleColumnReorder &&
                s.OleColumnsOnly && s.OleCopyAlways && s.OleDropSource && s.OleEntireRows && s.OleInsertRows &&
                s.OleRemoveRows);
    EXPECT_FALSE(s.ShowCells || s.OleAcceptFiles || s.OleAcceptURLs);
    EXPECT_TRUE(s.OleAcceptText);
    EXPECT_EQ(RegisteredDropTarget(*target), nullptr);
    EXPECT_FALSE(RTFDropEnabled());
}

TEST_F(GridDropTarget, AGridThatGoesTakesItsRegistrationWithIt) {
    TWinControl* window = target;
    delete target;
    target = nullptr;
    EXPECT_EQ(RegisteredDropTarget(*window), nullptr);
}

// Another program's drop through the toolkit's own events, on the grid's real widget.
TEST(GridDropThroughTheToolkit, TextAndAFileFromAnotherProgramArriveInTheGridsWidget) {
    QtBackend backend;
    SetWindowBackend(&backend);
    {
        TempFolder folder;
        const QString csv = folder.write("dropped.csv", "p,q\r\n");
        TForm form(nullptr);
        form.SetBounds(0, 0, 500, 300);
        auto* grid = new TTestStringGrid(&form);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 400, 200);
        grid->SetDefaultColWidth(60);
        grid->SetDefaultRowHeight(20);
        grid->SetOptions(grid->Options() | goEditing);
        form.HandleNeeded();
        grid->DragDropSettings().SetOleDropTarget(true);
        EXPECT_TRUE(nativeAcceptsDrops(*grid));

        const TRect cell = grid->CellRect(2, 3);
        QMimeData text;
        text.setText("one\ttwo");
        EXPECT_EQ(dropThroughToolkit(*grid, text, {cell.Left + 5, cell.Top + 5}), Qt::MoveAction);
        EXPECT_EQ(grid->Cells(2, 3), "one");
        EXPECT_EQ(grid->Cells(3, 3), "two");

        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(csv)});
        EXPECT_NE(dropThroughToolkit(*grid, file, {cell.Left + 5, cell.Top + 5}), Qt::IgnoreAction);
        EXPECT_EQ(grid->Cells(0, 0), "p");
        EXPECT_EQ(grid->Cells(1, 0), "q");
    }
    SetWindowBackend(nullptr);
}

}  // namespace

namespace {

// A cell block dropped on a covered part of a merged range lands where the range shows its text,
// past a hidden column inside the range too: stored under a covered cell it would be out of sight.
TEST_F(GridDropTarget, CellsDroppedOnACoveredPartOfAMergedRangeLandOnTheRangesCell) {
    for (const bool hiddenInside : {false, true}) {
        SCOPED_TRACE(hiddenInside ? "a column hidden inside the range" : "all shown");
        target->UnHideColumnsAll();
        target->SplitAllCells();
        target->ClearNormalCells();
        target->MergeCells(1, 2, 3, 1);
        if (hiddenInside) target->HideColumn(2);
        TMemoryStream cells;
        source->SaveRectToBinStream({1, 1, 1, 1}, cells);
        TSourceDataObject data("1:1", "", -1, &cells);
        EXPECT_EQ(dropOn(*target, data, middle(*target, 2, 2)), DROPEFFECT_MOVE);
        target->UnHideColumnsAll();
        EXPECT_EQ(block(*target, 1, 2, 3, 2), "1:1,,");
        EXPECT_TRUE(target->IsMergedCell(3, 2));
    }
}

}  // namespace

namespace {

// Over cells merged over two rows, the row mark stands at the top of the row the text lands in:
// the merged range's where it writes into that range, the pointer's own row where the column the
// mark stands beside is merged but the text's is not.
TEST_F(GridDropTarget, TheRowMarkOverMergedCellsStandsWhereTheTextLands) {
    struct Case {
        const char* name;
        int mergedCol;
        bool entireRows, rowSelect;
        int col, row, landsIn;
    };
    const Case cases[] = {
        {"into a range", 2, false, false, 2, 4, 3},
        {"into a range, whole rows", 2, true, false, 2, 4, 3},
        {"beside a range in the first column, whole rows", 1, true, false, 3, 4, 4},
        {"selecting rows, into a range in the first column", 1, false, true, 3, 4, 3},
        {"selecting rows, beside a range", 3, false, true, 3, 4, 4},
    };
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("a"));
    IDropTarget* t = RegisteredDropTarget(*target);
    ASSERT_NE(t, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->SplitAllCells();
        target->ClearNormalCells();
        target->MergeCells(c.mergedCol, 3, 1, 2);
        target->DragDropSettings().OleEntireRows = c.entireRows;
        target->SetOptions(c.rowSelect ? target->Options() | goRowSelect : target->Options() & ~goRowSelect);
        const TPoint at = target->ClientToScreen(middle(*target, c.col, c.row));
        uint32_t effect = DROPEFFECT_COPY;
        t->DragEnter(data, MK_LBUTTON, at, effect);
        effect = DROPEFFECT_COPY;
        t->DragOver(MK_LBUTTON, at, effect);
        TArrowWindow& mark = *target->Private().ArwL;
        ASSERT_TRUE(mark.Visible());
        const int markY = target->ScreenToClient({0, mark.Top() + 5}).Y;
        effect = DROPEFFECT_COPY;
        t->Drop(data, 0, at, effect);
        int landed = -1;
        for (int r = 0; r < target->RowCount() && landed < 0; ++r)
            for (int col = 0; col < target->ColCount(); ++col)
                if (target->Cells(col, r) == "a") landed = r;
        EXPECT_EQ(landed, c.landsIn);
        EXPECT_EQ(markY, target->CalcCellRect(1, c.landsIn).Top);
    }
}

}  // namespace

// A file dropped while an edit is open loads over the edited cell, or takes that cell's row
// away: the edit goes into its cell first, and a value the grid refuses keeps the file out.
TEST_F(GridDropTarget, AnOpenEditGoesAwayBeforeAFileLoads) {
    form->Show();
    target->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = Value != "bad"; };
    TempFolder folder;
    const QString csv = folder.write("data.csv", "a,b\r\nc,d\r\n");
    struct {
        int col, row;
        QString typed, loaded;
    } cases[] = {{1, 1, "typed", "a,b|c,d"}, {2, 5, "typed", "a,b|c,d"}, {1, 1, "bad", ",|,old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2 %3").arg(c.col).arg(c.row).arg(c.typed).toStdString());
        target->Clear();
        target->SetRowCount(8);
        target->SetCells(1, 1, "old");
        target->SetFocus();
        target->FocusCell(c.col, c.row);
        keyPress(*target, VK_F2);
        ASSERT_TRUE(target->EditorMode());
        target->InplaceEditor()->SetText(c.typed);
        TMemoryDataObject data;
        data.Add(CF_HDROP, DropFilesBlock({csv}));
        dropOn(*target, data, middle(*target, 3, 3));
        if (c.typed == "bad") target->InplaceEditor()->SetText("old");
        target->FocusCell(3, 1);
        EXPECT_EQ(block(*target, 0, 0, 1, 1), c.loaded);
    }
}

#include "grid/stringgrid/clipboard/clipboard_fixture.h"

namespace {

// A cell block of three rows taken in at row 6 of an 8-row grid, pasted or dropped (moved or
// copied), the grid growing or not, with the floating footer's row or without: it lands on the data
// rows alone, and the footer's row stays last with its text and colour. A grid with a column
// hidden inside the landing place and a data row hidden inside it too shows the same, and its
// hidden parts keep their cells.
TEST_F(GridDropTarget, ACellBlockTakesTheDataRowsAndLeavesTheFooterRowAsItWas) {
    enum Way { Paste, DropMove, DropCopy };
    // The last row of the block is left out; then the second too, over the footer's row.
    const QString cut = "t0:6,t1:6,1:1,2:1,t4:6|t0:7,t1:7,1:2,2:2,t4:7";
    const QString cutFooter = "t0:6,t1:6,1:1,2:1,t4:6|t0:7,t1:7,foot,t3:7,t4:7";
    const QString grown = "t0:6,t1:6,1:1,2:1,t4:6|t0:7,t1:7,1:2,2:2,t4:7|,,1:3,2:3,";
    const QString grownFooter = "t0:6,t1:6,1:1,2:1,t4:6|,,1:2,2:2,|,,1:3,2:3,|t0:7,t1:7,foot,t3:7,t4:7";
    const struct {
        const char* name;
        Way way;
        bool grows, footer;
        int rowCount;
        QString landed;  // rows 6.. of columns 0..4
        uint32_t effect;
    } cases[] = {
        {"paste", Paste, false, false, 8, cut, 0},
        {"paste, grows", Paste, true, false, 9, grown, 0},
        {"paste, footer", Paste, false, true, 8, cutFooter, 0},
        {"paste, grows, footer", Paste, true, true, 10, grownFooter, 0},
        {"move", DropMove, false, false, 8, cut, DROPEFFECT_COPY},
        {"move, grows", DropMove, true, false, 9, grown, DROPEFFECT_MOVE},
        {"move, footer", DropMove, false, true, 8, cutFooter, DROPEFFECT_COPY},
        {"move, grows, footer", DropMove, true, true, 10, grownFooter, DROPEFFECT_MOVE},
        {"copy, footer", DropCopy, false, true, 8, cutFooter, DROPEFFECT_COPY},
        {"copy, grows, footer", DropCopy, true, true, 10, grownFooter, DROPEFFECT_COPY},
    };
    const TColor footerColour(0xABCDEF);
    source->SetColors(2, 3, TColor(0x123456));
    source->Navigation().AllowFmtClipboard = true;
    ScriptedClipboard clipboard;
    source->SetSelection({1, 1, 2, 3});
    source->CopySelectionToClipboard();
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 3}, cells);
    target->SetVisible(false);
    // The row count, the landed cells, all shown texts, the colours of column 3 and the footer
    // row's text and colour; the drop's effect.
    auto run = [&](const auto& c, bool hidden, uint32_t& effect) {
        TDragTestGrid* g = makeGrid(420);
        g->SetColCount(hidden ? 6 : 5);
        g->SetRowCount(hidden ? 9 : 8);
        for (int r = 0; r < g->RowCount(); ++r)
            for (int col = 0; col < g->ColCount(); ++col) {
                const bool out = hidden && (col == 3 || r == 7);
                const int shownCol = hidden && col > 3 ? col - 1 : col, shownRow = hidden && r > 7 ? r - 1 : r;
                g->SetCells(col, r, out ? QStringLiteral("hidden") : QStringLiteral("t%1:%2").arg(shownCol).arg(shownRow));
            }
        if (hidden) {
            g->HideColumn(3);
            g->HideRow(7);
        }
        g->FloatingFooter().Visible = c.footer;
        // Texts and colours are kept by stored columns.
        const int col3 = g->RealColIndex(3);
        g->SetCells(2, g->RowCount() - 1, "foot");
        g->SetColors(col3, g->RowCount() - 1, footerColour);
        g->Navigation().AllowFmtClipboard = true;
        g->Navigation().AllowClipboardRowGrow = c.grows;
        g->DragDropSettings().SetOleDropTarget(true);
        if (c.way == Paste) {
            int cols = 0, rows = 0;
            g->PasteFromClipboardAt(2, 6, cols, rows);
        } else {
            TSourceDataObject data("", "", -1, &cells);
            effect = dropOn(*g, data, middle(*g, 2, 6), c.way == DropCopy ? uint32_t(MK_CONTROL) : 0u);
        }
        const int last = g->RowCount() - 1;
        QStringList colours, texts;
        for (int r = 0; r <= last; ++r) {
            colours << QString::number(g->Colors(col3, r));
            QStringList row;
            for (int col = 0; col < 5; ++col) row << g->Cells(g->RealColIndex(col), r);
            texts << row.join(u',');
        }
        const QStringList seen{QString::number(g->RowCount()), texts.mid(6).join(u'|'), texts.join(u'|'),
                               colours.join(u','), g->Cells(2, last), QString::number(g->Colors(col3, last))};
        if (hidden) {
            QStringList kept;
            for (int r = 0; r < 8; ++r) kept << g->AllCells(3, r);
            for (int col = 0; col < 6; ++col) kept << g->AllCells(col, 7);
            EXPECT_EQ(kept.join(u',').count("hidden"), 14) << kept.join(u',').toStdString();
        }
        delete g;
        return seen;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t effect = 0;
        const QStringList plain = run(c, false, effect);
        EXPECT_EQ(plain[0].toInt(), c.rowCount);
        EXPECT_EQ(plain[1], c.landed);
        if (c.way != Paste) {
            EXPECT_EQ(effect, c.effect);
        }
        if (c.footer) {
            EXPECT_EQ(plain[4], "foot");
            EXPECT_EQ(plain[5], QString::number(footerColour));
        }
        uint32_t hiddenEffect = 0;
        EXPECT_EQ(run(c, true, hiddenEffect), plain);
        EXPECT_EQ(hiddenEffect, effect);
    }
}

}  // namespace

namespace {

// The floating footer's row is painted blank and takes no dropped cells. A cell block or text let
// go over it lands under the last data row where the grid may grow, the footer's row staying last
// with its text; where the grid may not grow nothing lands and the drop is refused, so a move
// leaves its source whole.
TEST_F(GridDropTarget, ADropOnTheFloatingFootersRowGoesUnderTheDataRowsOrIsRefused) {
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    const struct {
        const char* name;
        bool block, grows;
        uint32_t effect;
        int rowCount;
        QString rows;  // rows 6.. of columns 1..2
    } cases[] = {
        {"block", true, true, DROPEFFECT_MOVE, 10, "t6,|1:1,2:1|1:2,2:2|foot,"},
        {"block, no growth", true, false, DROPEFFECT_NONE, 8, "t6,|foot,"},
        {"text", false, true, DROPEFFECT_MOVE, 10, "t6,|x,y|z,w|foot,"},
        {"text, no growth", false, false, DROPEFFECT_NONE, 8, "t6,|foot,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = makeGrid(420);
        g->SetCells(1, 6, "t6");
        g->FloatingFooter().SetVisible(true);
        g->SetCells(1, 7, "foot");
        g->Navigation().AllowFmtClipboard = true;
        g->Navigation().AllowClipboardRowGrow = c.grows;
        g->DragDropSettings().SetOleDropTarget(true);
        TSourceDataObject blockData("", "", -1, &cells);
        TMemoryDataObject text;
        text.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nz\tw"));
        IDataObject& data = c.block ? static_cast<IDataObject&>(blockData) : text;
        EXPECT_EQ(dropOn(*g, data, middle(*g, 1, 7)), c.effect);
        EXPECT_EQ(g->RowCount(), c.rowCount);
        EXPECT_EQ(block(*g, 1, 6, 2, g->RowCount() - 1), c.rows);
        delete g;
    }
}

// Text appended below the last row of a grid showing the floating footer goes under the last data
// row, every line of it, and the footer's row stays last with its text.
TEST_F(GridDropTarget, TextAppendedBelowTheRowsGoesAboveTheFloatingFootersRow) {
    for (int r = 1; r < 7; ++r) target->SetCells(1, r, QString("r%1").arg(r));
    target->FloatingFooter().SetVisible(true);
    target->SetCells(1, 7, "foot");
    TDragDropSettings& s = target->DragDropSettings();
    s.OleEntireRows = s.OleAppendRows = true;
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nz\tw"));
    EXPECT_EQ(dropOn(*target, data, {100, 250}), DROPEFFECT_MOVE);
    EXPECT_EQ(target->RowCount(), 10);
    EXPECT_EQ(block(*target, 1, 6, 2, 9), "r6,|x,y|z,w|foot,");
    EXPECT_EQ(rect(target->Selection()), "1,7-2,8");
}

}  // namespace

namespace {

// Rich text and a link take a row of their own above the floating footer's row, appended below the
// rows or let go over the footer's row where the grid may grow; where it may not, the footer's row
// keeps its text and the drop is refused.
TEST_F(GridDropTarget, RichTextAndLinksLeaveTheFloatingFootersRowAsItWas) {
    RichTextAndLink offered;
    auto& [rich, link] = offered;
    const struct {
        const char* name;
        TMemoryDataObject* data;
        bool below, grows;
        uint32_t effect;
        QString rows;  // rows 6.. of column 1
    } cases[] = {
        {"rich text below", &rich, true, true, DROPEFFECT_MOVE, "t6|{\\rtf1 bold}|foot"},
        {"link below", &link, true, true, DROPEFFECT_MOVE, "t6|http://127.0.0.1/a|foot"},
        {"rich text on the footer", &rich, false, true, DROPEFFECT_MOVE, "t6|{\\rtf1 bold}|foot"},
        {"link on the footer", &link, false, true, DROPEFFECT_MOVE, "t6|http://127.0.0.1/a|foot"},
        {"rich text on the footer, no growth", &rich, false, false, DROPEFFECT_NONE, "t6|foot"},
        {"link on the footer, no growth", &link, false, false, DROPEFFECT_NONE, "t6|foot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = makeGrid(420);
        g->SetCells(1, 6, "t6");
        g->FloatingFooter().SetVisible(true);
        g->SetCells(1, 7, "foot");
        g->Navigation().AllowClipboardRowGrow = c.grows;
        TDragDropSettings& s = g->DragDropSettings();
        s.OleEntireRows = s.OleAppendRows = true;
        s.SetOleDropRTF(true);
        s.SetOleDropTarget(true);
        EXPECT_EQ(dropOn(*g, *c.data, c.below ? TPoint{100, 250} : middle(*g, 1, 7)), c.effect);
        EXPECT_EQ(block(*g, 1, 6, 1, g->RowCount() - 1), c.rows);
        delete g;
    }
}

}  // namespace

namespace {

// A link let go below the rows whose text the program refuses takes a row of its own, above the
// floating footer's row too: the last data row keeps its cells. Both refused, nothing changes.
TEST_F(GridDropTarget, ALinkWhoseTextIsRefusedBelowTheRowsTakesARowOfItsOwn) {
    RichTextAndLink offered;
    const struct {
        const char* name;
        bool footer, linkRefused;
        uint32_t effect;
        QString rows;  // rows 6.. of column 1
    } cases[] = {
        {"link taken", false, false, DROPEFFECT_MOVE, "r6|r7|http://127.0.0.1/a"},
        {"link taken, footer", true, false, DROPEFFECT_MOVE, "r6|http://127.0.0.1/a|r7"},
        {"link refused", false, true, DROPEFFECT_NONE, "r6|r7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = makeGrid(420);
        for (int r = 1; r < 8; ++r) g->SetCells(1, r, QString("r%1").arg(r));
        g->FloatingFooter().SetVisible(c.footer);
        TDragDropSettings& s = g->DragDropSettings();
        s.OleEntireRows = s.OleAppendRows = true;
        s.SetOleDropTarget(true);
        g->OnOleDrop = [](TObject*, int, int, QString, bool& Allow) { Allow = false; };
        g->OnOleDropURL = [&](TObject*, int, int, QString, bool& Allow) { Allow = !c.linkRefused; };
        EXPECT_EQ(dropOn(*g, offered.link, {100, 250}), c.effect);
        EXPECT_EQ(block(*g, 1, 6, 1, g->RowCount() - 1), c.rows);
        delete g;
    }
}

// Text refused in every cell takes back the rows it put in or appended, as a paste that writes
// nothing does: rows, cells, cursor and selection stay as they were, a hidden selection stays
// hidden, the dragged rows are not moved, and a move keeps its source.
TEST_F(GridDropTarget, TextThatWritesNothingTakesBackTheRowsItMade) {
    const struct {
        const char* name;
        bool append, lone, hideSelection, hideRow;
    } cases[] = {
        {"rows put in", false, false, false, false},
        {"rows put in, selection hidden", false, false, true, false},
        {"rows put in, a row hidden above", false, false, false, true},
        {"appended", true, false, false, false},
        {"appended, a row hidden above", true, false, false, true},
        {"under a lone fixed row", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = makeGrid(420);
        for (int r = 1; r < 8; ++r) g->SetCells(1, r, QString("r%1").arg(r));
        if (c.lone) {
            g->SetRowCount(1);
            g->FixedRowAlways = true;
        }
        TDragDropSettings& s = g->DragDropSettings();
        s.OleInsertRows = true;
        s.OleEntireRows = s.OleAppendRows = c.append;
        s.SetOleDropTarget(true);
        g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString&, bool& Allow) { Allow = false; };
        g->FocusCell(2, c.lone ? 0 : 3);
        if (!c.lone) g->SetSelection({2, 2, 3, 3});
        if (c.hideSelection) g->HideSelection();
        if (c.hideRow) g->HideRow(4);
        auto& d = g->Private();
        d.FDropSelection = {1, 6, 2, 7};
        const int rows = g->RowCount();
        const QString cells = block(*g, 1, 0, 2, rows - 1), selection = rect(g->Selection());
        const int col = g->Col(), row = g->Row();
        const bool hidden = g->SelectionHidden();
        const TPoint at = c.append ? TPoint{100, 250} : middle(*g, 1, c.lone ? 0 : 5);
        TMemoryDataObject data;
        data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nz\tw"));
        EXPECT_EQ(dropOn(*g, data, at), DROPEFFECT_NONE);
        EXPECT_EQ(g->RowCount(), rows);
        EXPECT_EQ(block(*g, 1, 0, 2, g->RowCount() - 1), cells);
        EXPECT_EQ(rect(g->Selection()), selection);
        EXPECT_EQ(g->Col(), col);
        EXPECT_EQ(g->Row(), row);
        // A grid left with no normal row shows no selection, whatever it had.
        if (!c.lone) {
            EXPECT_EQ(g->SelectionHidden(), hidden);
        }
        EXPECT_EQ(rect(d.FDropSelection), "1,6-2,7");
        EXPECT_EQ(g->IsHiddenRow(4), c.hideRow);
        delete g;
    }
}

// Over the floating footer's row the row mark shows just where the drop lands: where the grid may
// grow, or where text puts rows in; elsewhere neither mark nor drop, and the grid grows no column
// for a cell block there.
TEST_F(GridDropTarget, TheRowMarkOverTheFloatingFootersRowSaysWhetherTheDropLands) {
    RichTextAndLink offered;
    TMemoryStream cells;
    source->SaveRectToBinStream({1, 1, 2, 2}, cells);
    TSourceDataObject cellBlock("", "", -1, &cells);
    TMemoryDataObject text;
    text.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty"));
    enum TRows { Kept, OleInsert, PasteInsert };
    const struct {
        const char* name;
        IDataObject* data;
        TRows rows;
    } kinds[] = {
        {"text", &text, Kept},
        {"text, rows put in", &text, OleInsert},
        {"text, paste inserts", &text, PasteInsert},
        {"cell block", &cellBlock, Kept},
        {"cell block, rows put in", &cellBlock, OleInsert},
        {"rich text", &offered.rich, Kept},
        {"link", &offered.link, Kept},
        {"link, rows put in", &offered.link, OleInsert},
    };
    for (const auto& k : kinds)
        for (const bool grows : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, grows %2").arg(k.name).arg(grows).toStdString());
            const bool lands = grows || (k.rows != Kept && k.data != &cellBlock);
            TDragTestGrid* g = makeGrid(420);
            g->SetCells(1, 7, "foot");
            g->FloatingFooter().SetVisible(true);
            g->Navigation().AllowFmtClipboard = true;
            g->Navigation().AllowClipboardRowGrow = grows;
            g->Navigation().AllowClipboardColGrow = true;
            g->Navigation().ClipboardPasteAction = k.rows == PasteInsert ? paInsert : paReplace;
            TDragDropSettings& s = g->DragDropSettings();
            s.OleInsertRows = k.rows == OleInsert;
            s.SetOleDropRTF(true);
            s.SetOleDropTarget(true);
            IDropTarget* t = RegisteredDropTarget(*g);
            ASSERT_NE(t, nullptr);
            const TPoint at = g->ClientToScreen(middle(*g, 4, 7));
            uint32_t effect = DROPEFFECT_MOVE;
            t->DragEnter(*k.data, MK_LBUTTON, at, effect);
            effect = DROPEFFECT_MOVE;
            t->DragOver(MK_LBUTTON, at, effect);
            EXPECT_EQ(g->Private().ArwL->Visible(), lands);
            EXPECT_EQ(effect != DROPEFFECT_NONE, lands);
            // Let go there all the same, it does what the mark said.
            effect = DROPEFFECT_MOVE;
            t->Drop(*k.data, 0, at, effect);
            EXPECT_EQ(effect != DROPEFFECT_NONE, lands);
            EXPECT_EQ(g->Cells(1, g->RowCount() - 1), "foot");
            if (!lands) {
                EXPECT_EQ(g->RowCount(), 8);
                EXPECT_EQ(g->ColCount(), 5);
            }
            delete g;
        }
}

}  // namespace

namespace {

// A drag of a whole grid's cells, with its fixed cells or without, dropped on a cell: the block's
// first cell lands there and every cell it carries lands, the grid growing for them; the target's
// headers and other cells keep their texts and its size is not the block's.
TEST_F(GridDropTarget, AWholeGridsCellsLandWhollyWhereTheyAreDropped) {
    for (const bool saveFixed : {false, true}) {
        SCOPED_TRACE(saveFixed ? "fixed cells saved" : "fixed cells left out");
        for (int r = 0; r < target->RowCount(); ++r)
            for (int c = 0; c < target->ColCount(); ++c) target->SetCells(c, r, "t");
        source->SaveFixedCells = saveFixed;
        TMemoryStream cells;
        source->SaveToBinStream(cells);
        TSourceDataObject data("", "", -1, &cells);
        EXPECT_EQ(dropOn(*target, data, middle(*target, 2, 3)), DROPEFFECT_MOVE);
        const int first = saveFixed ? 0 : 1, cols = 5 - first, rows = 8 - first;
        EXPECT_EQ(target->ColCount(), 2 + cols);
        EXPECT_EQ(target->RowCount(), 3 + rows);
        for (int r = 0; r < target->RowCount(); ++r)
            for (int c = 0; c < target->ColCount(); ++c) {
                const bool landed = c >= 2 && r >= 3;
                const QString before = c < 5 && r < 8 ? "t" : "";
                EXPECT_EQ(target->Cells(c, r), landed ? QStringLiteral("%1:%2").arg(c - 2 + first).arg(r - 3 + first) : before)
                    << c << "," << r;
            }
        target->SetColCount(5);
        target->SetRowCount(8);
    }
}

}  // namespace
namespace {

class GridDropOnRows : public DragDropFixture {
protected:
    // A grid to drop on whose rows 1 .. 7 read r1 .. r7 in column 1.
    TDragTestGrid* rowsDroppedOn() {
        TDragTestGrid* g = makeGrid(420);
        for (int r = 1; r < 8; ++r) g->SetCells(1, r, QString("r%1").arg(r));
        return g;
    }
};

// With rows put in for what is dropped, a link whose text the program refuses takes a row put in
// for it too, as one below the rows takes a row of its own: the row under the pointer keeps its
// cells, a row hidden above stays hidden, and over the floating footer's row of a grid that may not
// grow the link lands above that row, as its text would.
TEST_F(GridDropOnRows, ALinkWhoseTextIsRefusedWhereRowsArePutInTakesARowPutIn) {
    RichTextAndLink offered;
    const struct {
        const char* name;
        bool hideRow, footer;
        int row;
        QString rows;  // shown rows 2.. of column 1
    } cases[] = {
        {"on a row", false, false, 3, "r2|http://127.0.0.1/a|r3|r4|r5|r6|r7"},
        {"on a row, a row hidden above", true, false, 3, "r3|http://127.0.0.1/a|r4|r5|r6|r7"},
        {"on the footer's row", false, true, 7, "r2|r3|r4|r5|r6|http://127.0.0.1/a|r7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = rowsDroppedOn();
        if (c.hideRow) g->HideRow(2);
        g->FloatingFooter().SetVisible(c.footer);
        g->Navigation().AllowClipboardRowGrow = !c.footer;
        TDragDropSettings& s = g->DragDropSettings();
        s.OleInsertRows = true;
        s.SetOleDropTarget(true);
        g->OnOleDrop = [](TObject*, int, int, QString, bool& Allow) { Allow = false; };
        EXPECT_EQ(dropOn(*g, offered.link, middle(*g, 1, c.row)), DROPEFFECT_MOVE);
        EXPECT_EQ(block(*g, 1, 2, 1, g->RowCount() - 1), c.rows);
        EXPECT_EQ(g->IsHiddenRow(2), c.hideRow);
        delete g;
    }
}

}  // namespace
namespace {

// Text whose last lines are all refused leaves no rows for them, put in or appended, as a paste
// does: the rows below come back up, the floating footer's row stays last, a row hidden among the
// rows below stays hidden, and a move keeps its source.
TEST_F(GridDropOnRows, TextWhoseLastLinesAreRefusedTakesBackTheirRows) {
    const struct {
        const char* name;
        bool append, footer, hideRow;
        QString rows;  // shown rows 2.. of column 1
        QString selection;
    } cases[] = {
        {"rows put in", false, false, false, "r2|x|r3|r4|r5|r6|r7", "1,3-2,3"},
        {"rows put in, a row hidden below", false, false, true, "r2|x|r3|r4|r6|r7", "1,3-2,3"},
        {"appended", true, false, false, "r2|r3|r4|r5|r6|r7|x", "1,8-2,8"},
        {"appended, footer", true, true, false, "r2|r3|r4|r5|r6|x|r7", "1,7-2,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDragTestGrid* g = rowsDroppedOn();
        if (c.hideRow) g->HideRow(5);
        g->FloatingFooter().SetVisible(c.footer);
        TDragDropSettings& s = g->DragDropSettings();
        s.OleInsertRows = true;
        s.OleEntireRows = s.OleAppendRows = c.append;
        s.SetOleDropTarget(true);
        g->OnClipboardBeforePasteCell = [](TObject*, int, int, QString& Value, bool& Allow) { Allow = !Value.startsWith("n"); };
        auto& d = g->Private();
        d.FDropSelection = {1, 6, 2, 6};
        TMemoryDataObject data;
        data.Add(CF_UNICODETEXT, UnicodeTextBlock("x\ty\r\nn1\tn2\r\nn3"));
        EXPECT_EQ(dropOn(*g, data, c.append ? TPoint{100, 250} : middle(*g, 1, 3)), DROPEFFECT_COPY);
        EXPECT_EQ(block(*g, 1, 2, 1, g->RowCount() - 1), c.rows);
        EXPECT_EQ(rect(g->Selection()), c.selection);
        EXPECT_EQ(rect(d.FDropSelection), c.append ? "1,6-2,6" : "1,7-2,7");
        // The hidden row stands one row lower, under the one written.
        EXPECT_EQ(g->IsHiddenRow(6), c.hideRow);
        delete g;
    }
}

// Another program's rich table (no drag of ours runs) lands cell by cell as its text; its
// paragraphs, one field a line, stay one rich cell.
TEST_F(GridDropTarget, AnotherProgramsRichTableLandsCellByCell) {
    target->DragDropSettings().SetOleDropRTF(true);
    RegisterDragFormats();
    struct Case {
        const char* what;
        QString text, rtf, expected;  // columns 1..2 of rows 1..2
    } cases[] = {
        {"table", "a\tb\r\nc\td\r\n", "{\\rtf1 {\\trowd a\\cell b\\cell\\row}{\\trowd c\\cell d\\cell\\row}}", "a,b|c,d"},
        {"paragraphs", "one\r\ntwo\r\n", "{\\rtf1 one\\par two\\par}", "{\\rtf1 one\\par two\\par},|,"},
    };
    for (const Case& c : cases) {
        for (int r = 1; r <= 2; ++r)
            for (int col = 1; col <= 2; ++col) target->SetCells(col, r, "");
        TMemoryDataObject data;
        data.Add(CF_UNICODETEXT, UnicodeTextBlock(c.text));
        data.Add(DragFormats().fRTF, AnsiTextBlock(c.rtf));
        dropOn(*target, data, middle(*target, 1, 1));
        EXPECT_EQ(block(*target, 1, 1, 2, 2), c.expected) << c.what;
    }
}

}  // namespace
