#include "grid/stringgrid/dragdrop/drag_drop_fixture.h"

#include "grid/foundation/arrow_and_focus_windows.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/list_box.h"
#include "platform/controls/ole_drag_drop_qt.h"
#include "platform/core/exception.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/graphic.h"
#include "platform/messages/message_ids.h"

#include <QMimeData>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Drags from the source grid: a press on its selected cells, a move with the button held that
// starts the drag, and the scripted loop that walks the rest.
class OleDragStart : public DragDropFixture {
protected:
    void SetUp() override {
        DragDropFixture::SetUp();
        source->DragDropSettings().OleDropSource = true;
        // A grid that edits on a press starts no drags.
        source->SetOptions(source->Options() & ~goEditing);
        source->SetSelection({1, 1, 2, 2});
    }
    // Presses on the cell and moves the pointer by Dx with the button held.
    void pressAndMove(int ACol, int ARow, int Dx = 10) {
        const TPoint at = middle(*source, ACol, ARow);
        mouseMessage(*source, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        mouseMessage(*source, WM_MOUSEMOVE, at.X + Dx, at.Y, MK_LBUTTON);
    }
    // The grid reorders its own columns dragged by their headers; columnMarkAt takes where the
    // arrows the step before showed stood, in the unmirrored layout.
    std::optional<int> columnMarkAt;
    void reorderOwnColumns() {
        TDragDropSettings& s = source->DragDropSettings();
        s.OleColumnDragDrop = s.OleColumnReorder = true;
        s.SetOleDropTarget(true);
        source->EnhRowColMove = false;
        source->OnOleDragOver = [this](TObject*, int, int, bool&) {
            const TArrowWindow& arrow = *source->Private().ArwD;
            if (arrow.Visible()) columnMarkAt = source->LayoutX(source->ScreenToClient({arrow.Left() + 5, arrow.Top()}).X);
        };
    }
    // Both grids drag their columns by the headers "h0".."h4" and reorder their own; a column
    // list beside them.
    TListBox* headersOnBothGridsAndAColumnList() {
        for (TDragTestGrid* g : {source, target}) {
            for (int c = 0; c < 5; ++c) g->SetCells(c, 0, QString("h%1").arg(c));
            g->EnhRowColMove = false;
            TDragDropSettings& s = g->DragDropSettings();
            s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
            s.SetOleDropTarget(true);
        }
        return newList();
    }
    TListBox* newList() {
        auto* list = new TListBox(form);
        list->SetParent(form);
        return list;
    }
    QStringList events;
    void record() {
        source->OnOleDragStart = [&](TObject*, int ARow, int ACol) { events << QString("start %1,%2").arg(ACol).arg(ARow); };
        source->OnOleDragStop = [&](TObject*, int Effect) { events << QString("stop %1").arg(Effect); };
    }
};

TEST_F(OleDragStart, SelectedCellsDraggedToAnotherGridArriveThereAndLeaveTheSource) {
    record();
    source->Navigation().AllowFmtClipboard = true;
    ScriptedDrag drag;
    drag.moveTo(*target, middle(*target, 2, 2)).dropAt(*target, middle(*target, 2, 3));
    pressAndMove(1, 1);
    EXPECT_EQ(drag.drags, 1);
    EXPECT_EQ(drag.offered, QStringList({"CF_TEXT", "CF_UNICODETEXT", "Rich Text Format", "TExStringGrid Cells"}));
    EXPECT_EQ(drag.okEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EXPECT_EQ(block(*target, 2, 3, 3, 4), "1:1,2:1|1:2,2:2");
    // A move takes the cells away; the rest of the source stays.
    EXPECT_EQ(block(*source, 1, 1, 3, 2), ",,3:1|,,3:2");
    EXPECT_EQ(events, QStringList({"start 1,1", "stop 2"}));
    EXPECT_EQ(source->Private().FOleMoveForm, nullptr);
}

// Text or rich text the target's handler refuses stays in the source of a move.
TEST_F(OleDragStart, AMoveTheTargetRefusesKeepsTheSourceCells) {
    record();
    target->OnOleDrop = [](TObject*, int, int, QString, bool& Allow) { Allow = false; };
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "rich text" : "text");
        events.clear();
        source->DragDropSettings().SetOleDropRTF(rich);
        ScriptedDrag drag;
        drag.dropAt(*target, middle(*target, 2, 3));
        pressAndMove(1, 1);
        EXPECT_EQ(block(*source, 1, 1, 2, 2), "1:1,2:1|1:2,2:2");
        EXPECT_EQ(block(*target, 2, 3, 3, 4), ",|,");
        EXPECT_EQ(events, QStringList({"start 1,1", "stop 0"}));
    }
}

// Text the target does not take, on cells it keeps from edits or through its paste handler, is
// no move: the source keeps all it had, the target what it took.
TEST_F(OleDragStart, TextMovedOntoCellsTheTargetKeepsStaysAtItsSource) {
    const std::function<void()> refusals[] = {
        [this] { target->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& Can) { Can = !(ACol == 3 && ARow == 4); }; },
        [this] {
            target->OnClipboardBeforePasteCell = [](TObject*, int ACol, int ARow, QString&, bool& Allow) { Allow = !(ACol == 3 && ARow == 4); };
        }};
    for (const auto& refuse : refusals) {
        refuse();
        ScriptedDrag drag;
        drag.dropAt(*target, middle(*target, 2, 3));
        pressAndMove(1, 1);
        EXPECT_EQ(block(*target, 2, 3, 3, 4), "1:1,2:1|1:2,");
        EXPECT_EQ(block(*source, 1, 1, 2, 2), "1:1,2:1|1:2,2:2");
        TearDown();
        SetUp();
    }
}

// Below the last row of a grid that appends rows, a cell block goes under that row, as text does;
// the cells it moved away from the source arrive there.
TEST_F(OleDragStart, ACellBlockDroppedBelowTheLastRowIsAppendedThere) {
    source->Navigation().AllowFmtClipboard = true;
    TDragDropSettings& s = target->DragDropSettings();
    s.OleEntireRows = s.OleAppendRows = true;
    ScriptedDrag drag;
    drag.dropAt(*target, {100, 250});
    pressAndMove(1, 1);
    EXPECT_EQ(target->RowCount(), 10);
    EXPECT_EQ(block(*target, 1, 7, 2, 9), ",|1:1,2:1|1:2,2:2");
    EXPECT_EQ(block(*source, 1, 1, 2, 2), ",|,");
}

struct SourceCase {
    const char* name;
    bool copyAlways, removeRows, rowSelect;
    uint32_t keys;
    QString sourceAfter;  // rows 1..3 of columns 1..2
    int rowCount;
};

class SourceAfterADrag : public OleDragStart, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceAfterADrag, KeepsClearsOrRemovesTheDraggedCells) {
    const SourceCase& c = GetParam();
    TDragDropSettings& s = source->DragDropSettings();
    s.OleCopyAlways = c.copyAlways;
    s.OleRemoveRows = c.removeRows;
    if (c.rowSelect) {
        source->SetOptions(source->Options() | goRowSelect);
        source->SetSelection({1, 1, 4, 2});
    }
    ScriptedDrag drag;
    drag.dropAt(*target, middle(*target, 1, 5), c.keys);
    pressAndMove(1, 1);
    EXPECT_EQ(block(*source, 1, 1, 2, 3), c.sourceAfter);
    EXPECT_EQ(source->RowCount(), c.rowCount);
    EXPECT_EQ(target->Cells(1, 5), "1:1");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SourceAfterADrag,
    ::testing::Values(SourceCase{"AMoveClearsTheCells", false, false, false, 0, ",|,|1:3,2:3", 8},
                      SourceCase{"CtrlCopies", false, false, false, MK_CONTROL, "1:1,2:1|1:2,2:2|1:3,2:3", 8},
                      SourceCase{"OleCopyAlwaysKeepsThem", true, false, false, 0, "1:1,2:1|1:2,2:2|1:3,2:3", 8},
                      SourceCase{"OleRemoveRowsTakesWholeRowsOut", false, true, true, 0, "1:3,2:3|1:4,2:4|1:5,2:5", 6},
                      SourceCase{"OleRemoveRowsWithoutRowSelectClears", false, true, false, 0, ",|,|1:3,2:3", 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows 2..4 moved onto their own row 3 with rows put in for the text: the rows put in split the
// dragged ones, and the move takes out (or empties) both parts of them, never the rows it wrote.
TEST_F(OleDragStart, RowsMovedOntoThemselvesWithRowsPutInArriveOnceAndLeaveTheirOldPlace) {
    const struct {
        bool removeRows;
        QString column;  // column 1 of the normal rows after the move
    } cases[] = {{true, "1:1|1:2|1:3|1:4|1:5|1:6|1:7"}, {false, "1:1||1:2|1:3|1:4|||1:5|1:6|1:7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removeRows ? "rows taken out" : "rows emptied");
        source->SetRowCount(8);
        for (int r = 1; r < 8; ++r)
            for (int col = 1; col < 5; ++col) source->SetCells(col, r, QStringLiteral("%1:%2").arg(col).arg(r));
        source->SetOptions(source->Options() | goRowSelect);
        source->Navigation().AllowClipboardAlways = true;
        TDragDropSettings& s = source->DragDropSettings();
        s.OleInsertRows = true;
        s.OleRemoveRows = c.removeRows;
        s.SetOleDropTarget(true);
        source->SetSelection({1, 2, 4, 4});
        ScriptedDrag drag;
        drag.dropAt(*source, middle(*source, 1, 3));
        pressAndMove(1, 2);
        EXPECT_EQ(block(*source, 1, 1, 1, source->RowCount() - 1).replace(',', ""), c.column);
    }
}

// Rows moved down within the grid and taken out: the rows above the drop that go move the rows it
// wrote up, and the selection goes with them; rows picked one by one that the drop wrote over
// stay, as a block's do.
TEST_F(OleDragStart, RowsMovedDownWithinTheGridStayWrittenAndSelectedWhereTheyLand) {
    const struct {
        const char* name;
        bool picked, insertRows;
        int dropRow;
        QString column;  // column 1 of the normal rows after the move
        QString selected;
    } cases[] = {
        {"block, rows put in", false, true, 5, "1:1|1:4|1:2|1:3|1:5|1:6|1:7", "1,3-4,4"},
        {"picked rows, rows put in", true, true, 6, "1:1|1:3|1:5|1:2|1:4|1:6|1:7", "1,4-4,5"},
        {"picked rows written over one of them", true, false, 4, "1:1|1:3|1:2|1:4|1:6|1:7", "1,3-4,4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->SetRowCount(8);
        for (int r = 1; r < 8; ++r)
            for (int col = 1; col < 5; ++col) source->SetCells(col, r, QStringLiteral("%1:%2").arg(col).arg(r));
        source->SetOptions(source->Options() | goRowSelect);
        source->Navigation().AllowClipboardAlways = true;
        source->MouseActions().SetDisjunctRowSelect(c.picked);
        TDragDropSettings& s = source->DragDropSettings();
        s.OleInsertRows = c.insertRows;
        s.OleRemoveRows = true;
        s.SetOleDropTarget(true);
        source->ClearRowSelect();
        if (c.picked) {
            source->SetRowSelect(2, true);
            source->SetRowSelect(4, true);
            source->SetSelection({1, 4, 4, 4});
        } else {
            source->SetSelection({1, 2, 4, 3});
        }
        ScriptedDrag drag;
        drag.dropAt(*source, middle(*source, 1, c.dropRow));
        pressAndMove(1, c.picked ? 4 : 2);
        EXPECT_EQ(block(*source, 1, 1, 1, source->RowCount() - 1).replace(',', ""), c.column);
        EXPECT_EQ(rect(source->Selection()), c.selected);
    }
}

TEST_F(OleDragStart, ARefusedDragTurnsIntoARangeSelection) {
    source->OnOleDrag = [](TObject*, int, int, QString data, bool& Allow) { Allow = data != "1:1"; };
    ScriptedDrag drag;
    pressAndMove(1, 1);
    EXPECT_EQ(drag.drags, 0);
    EXPECT_EQ(source->GridState(), gsSelecting);
}

TEST_F(OleDragStart, TheDragWaitsForAMoveOfMoreThanThreePixelsAndAPlainReleaseSelectsTheCell) {
    ScriptedDrag drag;
    pressAndMove(2, 2, 3);
    EXPECT_EQ(drag.drags, 0);
    const TPoint at = middle(*source, 2, 2);
    mouseMessage(*source, WM_LBUTTONUP, at.X + 3, at.Y, 0);
    EXPECT_EQ(rect(source->Selection()), "2,2-2,2");
    // An unselected cell starts no drag: the press selects as usual.
    pressAndMove(3, 4);
    EXPECT_EQ(drag.drags, 0);
}

// A release that started no drag makes the pressed cell current: the row indicator leaves the
// row that was current and shows on the pressed one.
TEST_F(OleDragStart, APlainReleaseMovesTheRowIndicator) {
    source->SetRowIndicator(TBitmap(8, 8));
    for (const bool rowSelect : {false, true}) {
        SCOPED_TRACE(rowSelect ? "row select" : "cell select");
        if (rowSelect) source->SetOptions(source->Options() | goRowSelect);
        source->SetSelection({1, 1, 2, 2});
        ASSERT_EQ(source->Row(), 1);
        const TPoint at = middle(*source, 2, 2);
        mouseMessage(*source, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        TInvalidationRecorder painted;
        mouseMessage(*source, WM_LBUTTONUP, at.X, at.Y, 0);
        EXPECT_EQ(source->Row(), 2);
        EXPECT_TRUE(painted.Covers(middle(*source, 0, 1))) << "the row left";
        EXPECT_TRUE(painted.Covers(middle(*source, 0, 2))) << "the row reached";
    }
}

TEST_F(OleDragStart, EscapeCancelsAndNothingMoves) {
    record();
    ScriptedDrag drag;
    drag.moveTo(*target, middle(*target, 1, 1)).escape();
    pressAndMove(1, 1);
    EXPECT_EQ(drag.drags, 1);
    EXPECT_EQ(block(*source, 1, 1, 2, 2), "1:1,2:1|1:2,2:2");
    EXPECT_EQ(target->Cells(1, 1), "");
    EXPECT_EQ(events, QStringList{"start 1,1"});
}

TEST_F(OleDragStart, OleColumnsOnlyDragsHeadersAloneAndAHeaderDragCarriesItsColumn) {
    TDragDropSettings& s = source->DragDropSettings();
    s.OleColumnsOnly = true;
    s.OleColumnDragDrop = true;
    source->EnhRowColMove = false;
    s.OleColumnReorder = true;
    source->DragDropSettings().SetOleDropTarget(true);
    ScriptedDrag drag;
    pressAndMove(1, 1);
    EXPECT_EQ(drag.drags, 0);

    const TPoint at = middle(*source, 1, 0);
    drag.dropAt(*source, middle(*source, 3, 0));
    mouseMessage(*source, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
    mouseMessage(*source, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
    EXPECT_EQ(drag.drags, 1);
    EXPECT_EQ(drag.offered.last(), "Grid Column");
    EXPECT_EQ(block(*source, 0, 0, 4, 0), "0:0,2:0,3:0,1:0,4:0");
}

// The picture of the dragged cells, the header button and the target's arrows stand beside the
// pointer while it moves: each lets the pointer through, so a drop where one of them lies still
// lands on the grid beneath.
TEST_F(OleDragStart, WhatTheDragShowsBesideThePointerLetsThePointerThrough) {
    QStringList shown;
    auto look = [&](const char* name, TWinControl* window) {
        if (window && window->Visible())
            shown << QString("%1 %2").arg(name, window->ExStyle() & WS_EX_TRANSPARENT ? "passes" : "stops");
    };
    auto lookAll = [&](TObject*, int, int, bool&) {
        TExStringGridPrivate& s = source->Private();
        TExStringGridPrivate& t = target->Private();
        look("picture", s.FOleMoveForm);
        look("button", s.MoveButton);
        for (TArrowWindow* arrow : {t.ArwU, t.ArwD, t.ArwL, t.ArwR}) look("arrow", arrow);
    };
    target->OnOleDragOver = lookAll;
    ScriptedDrag drag;
    drag.moveTo(*target, middle(*target, 2, 2)).moveTo(*target, middle(*target, 2, 3)).dropAt(*target, middle(*target, 2, 3));
    pressAndMove(1, 1);
    shown.removeDuplicates();
    EXPECT_EQ(shown, QStringList({"picture passes", "arrow passes"}));

    // A column dragged by its header without the picture of its cells shows the header button.
    shown.clear();
    source->DragDropSettings().ShowCells = false;
    source->DragDropSettings().OleColumnDragDrop = true;
    source->EnhRowColMove = false;
    target->DragDropSettings().OleColumnReorder = true;
    drag.script.clear();
    drag.moveTo(*target, middle(*target, 2, 0)).moveTo(*target, middle(*target, 3, 0)).escape();
    const TPoint at = middle(*source, 1, 0);
    mouseMessage(*source, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
    mouseMessage(*source, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
    shown.removeDuplicates();
    EXPECT_EQ(shown, QStringList({"button passes", "arrow passes"}));
}

}  // namespace
namespace {

// A merged cell dragged a little and dropped on a covered part of itself, as text or as a cell
// block, a column hidden inside the range or not: it lands on the range's cell and keeps its text.
TEST_F(OleDragStart, AMergedCellMovedOntoACoveredPartOfItselfKeepsItsText) {
    for (const bool cellBlock : {false, true})
        for (const bool hiddenInside : {false, true}) {
            SCOPED_TRACE(QStringLiteral("block %1, hidden %2").arg(cellBlock).arg(hiddenInside).toStdString());
            source->UnHideColumnsAll();
            source->SplitAllCells();
            for (int c = 0; c < 5; ++c) source->SetCells(c, 4, c == 0 || c == 4 ? QStringLiteral("%1:4").arg(c) : QString());
            source->SetCells(1, 4, "m");
            source->MergeCells(1, 4, 3, 1);
            if (hiddenInside) source->HideColumn(2);
            source->Navigation().AllowClipboardAlways = true;
            source->Navigation().AllowFmtClipboard = cellBlock;
            source->DragDropSettings().SetOleDropTarget(true);
            source->SetSelection({1, 4, 1, 4});
            const TRect r = source->CellRect(1, 4);
            ScriptedDrag drag;
            drag.dropAt(*source, {r.Right - 10, r.Top + 10});
            mouseMessage(*source, WM_LBUTTONDOWN, r.Left + 20, r.Top + 10, MK_LBUTTON);
            mouseMessage(*source, WM_MOUSEMOVE, r.Left + 40, r.Top + 10, MK_LBUTTON);
            EXPECT_EQ(drag.drags, 1);
            source->UnHideColumnsAll();
            EXPECT_EQ(block(*source, 0, 4, 4, 4), "0:4,m,,,4:4");
        }
}

}  // namespace

namespace {

// With OleColumnReorder on both grids, a header dragged onto the other grid's header moves none
// of that grid's columns (the column of the same number was moved before), while one dragged
// onto its own grid's header moves there, past a column hidden between the two places.
TEST_F(OleDragStart, OnlyAColumnOfTheGridsOwnMovesOnItsHeader) {
    for (TDragTestGrid* g : {source, target}) {
        for (int c = 0; c < 5; ++c) g->SetCells(c, 0, QString("h%1").arg(c));
        g->SetOptions(g->Options() & ~goEditing);
        g->EnhRowColMove = false;
        TDragDropSettings& s = g->DragDropSettings();
        s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
        s.SetOleDropTarget(true);
    }
    QStringList reported;
    target->OnOleDropCol = [&](TObject*, int, int ACol, int DropCol) { reported << QString("%1>%2").arg(ACol).arg(DropCol); };
    const auto dragHeader = [](TExStringGrid& From, int ACol, TExStringGrid& Onto, int To) {
        ScriptedDrag drag;
        drag.moveTo(Onto, middle(Onto, To, 0)).dropAt(Onto, middle(Onto, To, 0));
        const TPoint at = middle(From, ACol, 0);
        mouseMessage(From, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
        mouseMessage(From, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
        EXPECT_EQ(drag.drags, 1);
    };
    dragHeader(*source, 1, *target, 3);
    EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
    EXPECT_EQ(block(*source, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
    EXPECT_EQ(reported, QStringList{"1>3"});

    target->HideColumn(2);
    dragHeader(*target, 1, *target, 2);
    QStringList shown;
    for (int c = 0; c < target->ColCount(); ++c) shown << target->Cells(target->RealColIndex(c), 0);
    EXPECT_EQ(shown.join(','), "h0,h3,h1,h4");
}

}  // namespace

namespace {

// A column list's drag that ended elsewhere (refused, or Escape) leaves the grid told of it: a
// header dragged next within the grid moves itself, the list's hidden column stays hidden and
// the list keeps it.
TEST_F(OleDragStart, AHeaderDraggedAfterAColumnListsDragEndedElsewhereMovesItself) {
    for (int c = 0; c < 5; ++c) source->SetCells(c, 0, QString("h%1").arg(c));
    source->EnhRowColMove = false;
    TDragDropSettings& s = source->DragDropSettings();
    s.OleColumnDragDrop = s.OleColumnReorder = true;
    s.SetOleDropTarget(true);
    source->HideColumn(4);
    auto* list = new TListBox(form);
    list->SetParent(form);
    list->SetItems({"h4"});
    source->OleColumnDragStart(4, 0, list);

    ScriptedDrag drag;
    drag.dropAt(*source, middle(*source, 3, 0));
    const TPoint at = middle(*source, 1, 0);
    mouseMessage(*source, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
    mouseMessage(*source, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
    ASSERT_EQ(drag.drags, 1);
    QStringList shown;
    for (int c = 0; c < source->ColCount(); ++c) shown << source->Cells(source->RealColIndex(c), 0);
    EXPECT_EQ(shown.join(','), "h0,h2,h3,h1");
    EXPECT_EQ(list->Items(), QStringList{"h4"});
    EXPECT_EQ(source->Private().FOleDragCol, -1);
}

}  // namespace

namespace {

// A header dropped on another grid's header is only reported there, and one the grid does not
// reorder stays too: the source is told a copy, so that one handing its column over on a move
// keeps it. Moved within its own grid, the column is told moved.
TEST_F(OleDragStart, AColumnLeftWhereItWasIsToldACopyToItsSource) {
    struct Case {
        const char* name;
        bool ownGrid, reorder;
        int effect;
        const char* sourceHeaders;
    };
    const Case cases[] = {
        {"onto another grid", false, true, DROPEFFECT_COPY, "h0,h1,h2,h3,h4"},
        {"onto its own grid", true, true, DROPEFFECT_MOVE, "h0,h2,h3,h1,h4"},
        {"onto its own grid that does not reorder", true, false, DROPEFFECT_COPY, "h0,h1,h2,h3,h4"},
    };
    QStringList dropped;
    target->OnOleDropCol = [&](TObject*, int, int ACol, int DropCol) {
        dropped << QString("%1>%2").arg(ACol).arg(DropCol);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (TDragTestGrid* g : {source, target}) {
            for (int col = 0; col < 5; ++col) g->SetCells(col, 0, QString("h%1").arg(col));
            g->EnhRowColMove = false;
            TDragDropSettings& s = g->DragDropSettings();
            s.OleDropSource = s.OleColumnDragDrop = true;
            s.OleColumnReorder = c.reorder;
            s.SetOleDropTarget(true);
        }
        events.clear();
        dropped.clear();
        record();
        TExStringGrid& onto = c.ownGrid ? static_cast<TExStringGrid&>(*source) : *target;
        ScriptedDrag drag;
        drag.moveTo(onto, middle(onto, 3, 0)).dropAt(onto, middle(onto, 3, 0));
        pressAndMove(1, 0);
        ASSERT_EQ(drag.drags, 1);
        EXPECT_EQ(events, QStringList({"start 1,0", QString("stop %1").arg(c.effect)}));
        EXPECT_EQ(block(*source, 0, 0, 4, 0), c.sourceHeaders);
        EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
        EXPECT_EQ(dropped, c.ownGrid ? QStringList() : QStringList{"1>3"});
    }
}

// While a header is dragged over its own grid's header, the arrows stand where the column lands
// on the drop: before the column under the pointer when it goes left, after it when it goes
// right, with a hidden column beside that one and in a mirrored grid too.
TEST_F(OleDragStart, TheArrowsOfAColumnDraggedWithinItsGridStandWhereItLands) {
    struct Case {
        int hidden, from, to;
    };
    // Shown indexes; with stored column 3 hidden, shown 3 is stored 4, with 2 hidden, shown 2 is 3.
    const Case cases[] = {{3, 1, 2}, {3, 1, 3}, {3, 3, 1}, {2, 3, 2}, {2, 1, 2}};
    SetSysLocaleMiddleEastForTests(true);
    struct TLocaleBack {
        ~TLocaleBack() { SetSysLocaleMiddleEastForTests(std::nullopt); }
    } back;
    reorderOwnColumns();
    std::optional<int>& markAt = columnMarkAt;
    for (const bool mirrored : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("mirrored %1, hidden %2, %3 to %4")
                             .arg(mirrored).arg(c.hidden).arg(c.from).arg(c.to).toStdString());
            source->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
            ASSERT_EQ(source->UseRightToLeftAlignment(), mirrored);
            source->UnHideColumnsAll();
            for (int col = 0; col < 5; ++col) source->SetCells(col, 0, QString("h%1").arg(col));
            source->HideColumn(c.hidden);
            const QString moved = source->Cells(source->RealColIndex(c.from), 0);
            markAt.reset();
            ScriptedDrag drag;
            drag.moveTo(*source, middle(*source, c.to, 0)).dropAt(*source, middle(*source, c.to, 0));
            pressAndMove(c.from, 0);
            ASSERT_TRUE(markAt.has_value());
            // The shown columns, but the moved one, standing before the arrows.
            int before = 0;
            for (int col = 0; col < source->ColCount(); ++col) {
                const TRect r = source->ShownRect(source->CellRect(col, 0));
                if (col != c.from && (r.Left + r.Right) / 2 < *markAt) ++before;
            }
            EXPECT_EQ(before, c.to);
            EXPECT_EQ(source->Cells(source->RealColIndex(c.to), 0), moved);
        }
}

}  // namespace

namespace {

// A column list's drag that ended elsewhere, cancelled or dropped where nothing takes it, is over:
// a header dragged next from another grid onto this one's is that grid's, not the list's. The
// hidden column stays hidden, the list keeps it, and the drop is only reported.
TEST_F(OleDragStart, AColumnFromAnotherGridAfterAColumnListsDragEndedElsewhereIsNotTheLists) {
    TListBox* list = headersOnBothGridsAndAColumnList();
    QStringList dropped;
    target->OnOleDropCol = [&](TObject*, int, int ACol, int DropCol) { dropped << QString("%1>%2").arg(ACol).arg(DropCol); };
    const std::function<void(ScriptedDrag&)> listDragEnds[] = {
        [](ScriptedDrag& drag) { drag.escape(); },
        [this](ScriptedDrag& drag) { drag.moveTo(*target, middle(*target, 1, 0)).escape(); },
        [](ScriptedDrag& drag) { drag.script.push_back({ScriptedDrag::Drop, nullptr, {5, 5}}); },
    };
    for (const auto& ends : listDragEnds) {
        target->UnHideColumnsAll();
        target->HideColumn(3);
        list->SetItems({"h3"});
        events.clear();
        dropped.clear();
        record();
        target->OleColumnDragStart(3, 0, list);
        {
            ScriptedDrag drag;
            ends(drag);
            uint32_t effect = DROPEFFECT_NONE;
            BeginColumnDrag(std::make_shared<TASGDropSource>(), 3, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect);
            ASSERT_EQ(drag.drags, 1);
        }
        ScriptedDrag drag;
        drag.moveTo(*target, middle(*target, 1, 0)).dropAt(*target, middle(*target, 1, 0));
        pressAndMove(1, 0);
        ASSERT_EQ(drag.drags, 1);
        EXPECT_EQ(target->NumHiddenColumns(), 1);
        EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
        EXPECT_EQ(list->Items(), QStringList{"h3"});
        EXPECT_EQ(dropped, QStringList{"1>1"});
        EXPECT_EQ(events, QStringList({"start 1,0", "stop 1"}));
        EXPECT_EQ(target->Private().FOleDragCol, -1);
    }
}

}  // namespace

namespace {

// A header merged over two columns: a column dragged onto either of its parts lands beside that
// part, between the two columns or outside them, and the arrows stand there, not at the edge of
// the merged header.
TEST_F(OleDragStart, TheArrowsOverAMergedHeaderStandWhereTheColumnLands) {
    struct Case {
        int from, to;
    };
    reorderOwnColumns();
    std::optional<int>& markAt = columnMarkAt;
    const auto own = [this](int ACol) {
        const TRect r = source->CalcCellRect(ACol, 0);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    for (const Case& c : {Case{1, 2}, Case{1, 3}, Case{4, 3}, Case{4, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        source->SplitAllCells();
        for (int col = 0; col < 5; ++col) source->SetCells(col, 0, QString("h%1").arg(col));
        source->MergeCells(2, 0, 2, 1);
        const QString moved = source->Cells(c.from, 0);
        markAt.reset();
        ScriptedDrag drag;
        drag.moveTo(*source, own(c.to)).dropAt(*source, own(c.to));
        pressAndMove(c.from, 0);
        ASSERT_TRUE(markAt.has_value());
        EXPECT_EQ(source->Cells(c.to, 0), moved);
        int before = 0;
        for (int col = 0; col < source->ColCount(); ++col)
            if (col != c.to && own(col).X < *markAt) ++before;
        EXPECT_EQ(before, c.to);
    }
}

}  // namespace

namespace {

// A column list's note stands for the drag the list starts next and for no other: a column
// dropped from elsewhere with no drag of the list's after the note, or after that drag was left
// by a handler's exception, leaves the list's column hidden and the list whole.
TEST_F(OleDragStart, AColumnListsNoteCountsOnlyForTheDragItAnnounces) {
    TListBox* list = headersOnBothGridsAndAColumnList();
    TListBox* otherList = newList();
    const TPoint header = middle(*target, 1, 0);
    // A column carrying the noted one's number, dragged in a loop of this process.
    const auto columnDrag = [&](int Col) {
        uint32_t effect = DROPEFFECT_NONE;
        return BeginColumnDrag(std::make_shared<TASGDropSource>(), Col, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect);
    };
    const std::pair<const char*, std::function<void()>> afterNote[] = {
        {"another grid's header dragged onto the header",
         [&] {
             ScriptedDrag drag;
             drag.moveTo(*target, header).dropAt(*target, header);
             pressAndMove(1, 0);
             EXPECT_EQ(drag.drags, 1);
         }},
        {"another program's column dropped",
         [&] {
             TSourceDataObject column("", "", 3, nullptr);
             dropOn(*target, column, header);
         }},
        {"another list's drag, noted for the other grid",
         [&] {
             source->OleColumnDragStart(3, 0, otherList);
             ScriptedDrag drag;
             drag.moveTo(*target, header).dropAt(*target, header);
             columnDrag(3);
         }},
        {"the list's drag left by a handler's exception, then another program's column",
         [&] {
             target->OnOleDragOver = [](TObject*, int, int, bool&) { throw Exception("no"); };
             {
                 ScriptedDrag drag;
                 drag.moveTo(*target, header).dropAt(*target, header);
                 EXPECT_THROW(columnDrag(3), Exception);
             }
             target->OnOleDragOver = nullptr;
             TSourceDataObject column("", "", 3, nullptr);
             dropOn(*target, column, header);
         }},
    };
    for (const auto& [what, then] : afterNote) {
        SCOPED_TRACE(what);
        target->UnHideColumnsAll();
        target->HideColumn(3);
        list->SetItems({"h3"});
        target->OleColumnDragStart(3, 0, list);
        then();
        EXPECT_EQ(target->NumHiddenColumns(), 1);
        EXPECT_EQ(block(*target, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
        EXPECT_EQ(list->Items(), QStringList{"h3"});
        EXPECT_EQ(target->Private().FOleDragCol, -1);
    }
}

}  // namespace

namespace {

// A handler raising in the loop of a header drag leaves the grid out of that drag: no picture,
// no arrows, the press over, and a column of the same number dropped next from another program
// is not taken for the grid's own.
TEST_F(OleDragStart, AHeaderDragLeftByAHandlersExceptionLeavesNothingOfItBehind) {
    for (int c = 0; c < 5; ++c) source->SetCells(c, 0, QString("h%1").arg(c));
    reorderOwnColumns();
    int overs = 0;
    source->OnOleDragOver = [&](TObject*, int, int, bool&) {
        if (++overs == 2) throw Exception("no");
    };
    {
        ScriptedDrag drag;
        drag.moveTo(*source, middle(*source, 3, 0)).moveTo(*source, middle(*source, 4, 0)).dropAt(*source, middle(*source, 4, 0));
        pressAndMove(1, 0);
        ASSERT_EQ(drag.drags, 1);
    }
    ASSERT_EQ(overs, 2);
    TExStringGridPrivate& d = source->Private();
    EXPECT_EQ(d.FOleMoveForm, nullptr);
    EXPECT_FALSE(d.ArwD->Visible());
    EXPECT_FALSE(d.ArwU->Visible());
    source->OnOleDragOver = nullptr;
    TSourceDataObject column("", "", 1, nullptr);
    dropOn(*source, column, middle(*source, 3, 0));
    EXPECT_EQ(block(*source, 0, 0, 4, 0), "h0,h1,h2,h3,h4");
}

}  // namespace

// Whole rows moved within the grid into rows the drop puts in keep the cells of a hidden column:
// the text carries the shown cells only, and the rows they leave are taken out.
TEST_F(OleDragStart, RowsMovedWithinTheGridTakeTheirHiddenColumnsCellsAlong) {
    const struct {
        const char* name;
        bool picked;
        int dropRow;  // -1: below the last row, as the grid's own cell block
        QString column;  // column 1 of the normal rows after the move
    } cases[] = {
        {"block moved down", false, 5, "1:1|1:4|1:2|1:3|1:5|1:6|1:7"},
        {"block moved up", false, 1, "1:2|1:3|1:1|1:4|1:5|1:6|1:7"},
        {"picked rows", true, 6, "1:1|1:3|1:5|1:2|1:4|1:6|1:7"},
        {"cell block appended", false, -1, "1:1|1:4|1:5|1:6|1:7|1:2|1:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->UnHideColumnsAll();
        source->SetRowCount(8);
        for (int r = 1; r < 8; ++r)
            for (int col = 1; col < 5; ++col) source->SetCells(col, r, QStringLiteral("%1:%2").arg(col).arg(r));
        source->HideColumn(3);
        source->SetOptions(source->Options() | goRowSelect);
        source->Navigation().AllowClipboardAlways = true;
        source->MouseActions().SetDisjunctRowSelect(c.picked);
        TDragDropSettings& s = source->DragDropSettings();
        s.OleInsertRows = s.OleRemoveRows = true;
        s.OleEntireRows = s.OleAppendRows = source->Navigation().AllowFmtClipboard = c.dropRow < 0;
        s.SetOleDropTarget(true);
        source->ClearRowSelect();
        if (c.picked) {
            source->SetRowSelect(2, true);
            source->SetRowSelect(4, true);
            source->SetSelection({1, 4, 3, 4});
        } else {
            source->SetSelection({1, 2, 3, 3});
        }
        ScriptedDrag drag;
        const TRect last = source->CellRect(1, 7);
        drag.dropAt(*source, c.dropRow < 0 ? TPoint{last.Left + 5, last.Bottom + 10} : middle(*source, 1, c.dropRow));
        pressAndMove(1, c.picked ? 4 : 2);
        QStringList hidden;
        for (int r = 1; r < source->RowCount(); ++r) hidden << source->AllCells(3, r).replace("3:", "1:");
        EXPECT_EQ(block(*source, 1, 1, 1, source->RowCount() - 1).replace(',', ""), c.column);
        EXPECT_EQ(hidden.join('|'), c.column);
    }
}

// Whole rows moved to another grid and taken out whose hidden column holds a cell the drag could
// not carry stay, emptied over the columns that went; a row whose hidden cell is empty goes.
// Written over rows of their own grid, or into rows the drop put in among them, they take their
// hidden cells along, as they would shown.
TEST_F(OleDragStart, RowsMovedAwayKeepTheHiddenCellsTheDragCouldNotCarry) {
    const struct {
        const char* name;
        bool ownGrid, picked, cellBlock, insertRows;
        int dropRow, emptyHidden;  // the row whose hidden cell holds nothing
        QString column, hidden;    // columns 1 and 3 of the normal rows after the move
    } cases[] = {
        {"block to another grid", false, false, false, false, 5, 3, "1:1||1:4|1:5|1:6|1:7", "3:1|3:2|3:4|3:5|3:6|3:7"},
        {"picked rows to another grid", false, true, false, false, 5, 4, "1:1||1:3|1:5|1:6|1:7", "3:1|3:2|3:3|3:5|3:6|3:7"},
        {"cell block over the grid's rows", true, false, true, false, 5, 3, "1:1|1:4|1:2|1:3|1:7", "3:1|3:4|3:2||3:7"},
        {"text over the grid's rows", true, false, false, false, 5, 3, "1:1|1:4|1:2|1:3|1:7", "3:1|3:4|3:2||3:7"},
        {"text into rows put in among them", true, false, false, true, 3, 6, "1:1|1:2|1:3|1:4|1:5|1:6|1:7",
         "3:1|3:2|3:3|3:4|3:5||3:7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->UnHideColumnsAll();
        source->SetRowCount(8);
        for (int r = 1; r < 8; ++r)
            for (int col = 1; col < 5; ++col) source->SetCells(col, r, QStringLiteral("%1:%2").arg(col).arg(r));
        // The second moved row holds nothing in the hidden column.
        source->SetCells(3, c.emptyHidden, QString());
        source->HideColumn(3);
        source->SetOptions(source->Options() | goRowSelect);
        source->Navigation().AllowClipboardAlways = true;
        source->Navigation().AllowFmtClipboard = c.cellBlock;
        source->MouseActions().SetDisjunctRowSelect(c.picked);
        TDragDropSettings& s = source->DragDropSettings();
        s.OleRemoveRows = true;
        s.OleInsertRows = c.insertRows;
        s.SetOleDropTarget(c.ownGrid);
        source->ClearRowSelect();
        if (c.picked) {
            source->SetRowSelect(2, true);
            source->SetRowSelect(4, true);
            source->SetSelection({1, 4, 3, 4});
        } else {
            source->SetSelection({1, 2, 3, 3});
        }
        ScriptedDrag drag;
        TExStringGrid& to = c.ownGrid ? static_cast<TExStringGrid&>(*source) : *target;
        drag.dropAt(to, middle(to, 1, c.dropRow));
        pressAndMove(1, c.picked ? 4 : 2);
        QStringList hidden;
        for (int r = 1; r < source->RowCount(); ++r) hidden << source->AllCells(3, r);
        EXPECT_EQ(block(*source, 1, 1, 1, source->RowCount() - 1).replace(',', ""), c.column);
        EXPECT_EQ(hidden.join('|'), c.hidden);
    }
}

// Whole rows moved to another grid, or over rows of their own, past or around a hidden row leave that row as it was: only the
// rows shown in the selection went, and of them those holding a hidden column's cell stay emptied.
TEST_F(OleDragStart, RowsMovedAwayLeaveAHiddenRowAboveOrAmongThemAsItWas) {
    const struct {
        const char* name;
        bool ownGrid;
        int hiddenRow, emptyHidden, dropRow;  // stored rows but the shown row dropped on
        QString column, hidden;      // columns 1 and 3 of the normal rows after the move, all shown
    } cases[] = {
        {"hidden row above", false, 1, 3, 5, "1:1||1:4|1:5|1:6|1:7", "3:1|3:2|3:4|3:5|3:6|3:7"},
        {"hidden row among them", false, 3, 4, 5, "1:1||1:3|1:5|1:6|1:7", "3:1|3:2|3:3|3:5|3:6|3:7"},
        {"over the grid's rows, hidden row above", true, 1, 3, 4, "1:1|1:4|1:2|1:3|1:7", "3:1|3:4|3:2||3:7"},
        {"over the grid's rows, hidden row among them", true, 3, 4, 5, "1:1|1:3|1:5|1:2|1:4", "3:1|3:3|3:5|3:2|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->UnHideColumnsAll();
        source->UnHideRowsAll();
        source->SetRowCount(8);
        for (int r = 1; r < 8; ++r)
            for (int col = 1; col < 5; ++col) source->SetCells(col, r, QStringLiteral("%1:%2").arg(col).arg(r));
        source->SetCells(3, c.emptyHidden, QString());
        source->HideColumn(3);
        source->HideRow(c.hiddenRow);
        source->SetOptions(source->Options() | goRowSelect);
        source->Navigation().AllowClipboardAlways = true;
        source->DragDropSettings().OleRemoveRows = true;
        source->DragDropSettings().SetOleDropTarget(c.ownGrid);
        source->SetSelection({1, 1 + (c.hiddenRow == 1 ? 0 : 1), 3, 2 + (c.hiddenRow == 1 ? 0 : 1)});
        ScriptedDrag drag;
        TExStringGrid& to = c.ownGrid ? static_cast<TExStringGrid&>(*source) : *target;
        drag.dropAt(to, middle(to, 1, c.dropRow));
        pressAndMove(1, source->Selection().Top);
        source->UnHideRowsAll();
        source->UnHideColumnsAll();
        QStringList hidden;
        for (int r = 1; r < source->RowCount(); ++r) hidden << source->Cells(3, r);
        EXPECT_EQ(block(*source, 1, 1, 1, source->RowCount() - 1).replace(',', ""), c.column);
        EXPECT_EQ(hidden.join('|'), c.hidden);
    }
}

namespace {

// Cells a merged range covers keep texts of their own that no one sees: dragged as text, the
// range gives every cell it covers its own text, as the copy does, and the hidden texts stay put.
TEST_F(OleDragStart, AMergedRangeDraggedAsTextCarriesTheTextItShows) {
    source->MergeCells(1, 1, 2, 2);
    source->SetSelection({1, 1, 3, 2});
    const QString copied = source->GetSelectionAsText();
    ScriptedDrag drag;
    drag.dropAt(*target, middle(*target, 1, 3));
    pressAndMove(3, 2);
    EXPECT_EQ(drag.drags, 1);
    EXPECT_EQ(block(*target, 1, 3, 3, 4), "1:1,1:1,3:1|1:1,1:1,3:2");
    EXPECT_EQ(copied, "1:1\t1:1\t3:1\r\n1:1\t1:1\t3:2\r\n");
}

}  // namespace

namespace {

// Cells dragged with rich text among them, from whichever of them the drag starts, arrive all in
// the grid that takes rich text: without the cell block as their text, the rich cell's as the
// text a reader sees; a single rich cell as its rich text. Over a hidden column too.
TEST_F(OleDragStart, RichTextAmongDraggedCellsLeavesNoneBehind) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    enum TRich { First, Later, None };
    for (const bool hidden : {false, true})
        for (const bool several : {false, true})
            for (const TRich at : {First, Later, None})
                for (const bool cells : {false, true})
                    for (const bool fromLast : {false, true}) {
                        SCOPED_TRACE(QStringLiteral("hidden %1, several %2, rich %3, cell block %4, from last %5")
                                         .arg(hidden).arg(several).arg(int(at)).arg(cells).arg(fromLast).toStdString());
                        if (hidden) source->HideColumn(2);
                        source->Navigation().AllowFmtClipboard = cells;
                        source->DragDropSettings().SetOleDropRTF(true);
                        const int right = several ? 2 : 1, bottom = several ? 2 : 1;
                        if (at != None) {
                            const int col = at == First ? 1 : right, row = at == First ? 1 : bottom;
                            source->SetCells(source->RealColIndex(col), row, rich);
                        }
                        source->SetSelection({1, 1, right, bottom});
                        QStringList expected;
                        for (int r = 1; r <= 2; ++r)
                            for (int c = 1; c <= 2; ++c) {
                                const QString cell = source->Cells(source->RealColIndex(c), r);
                                const bool taken = c <= right && r <= bottom;
                                expected << (!taken ? QString() : cell == rich && several && !cells ? "R" : cell);
                            }
                        ScriptedDrag drag;
                        drag.dropAt(*target, middle(*target, 2, 3));
                        pressAndMove(fromLast ? right : 1, fromLast ? bottom : 1);
                        EXPECT_EQ(drag.drags, 1);
                        EXPECT_EQ(block(*target, 2, 3, 3, 4).replace(u'|', u','), expected.join(u','));
                        TearDown();
                        SetUp();
                    }
}

}  // namespace

namespace {

// A merged range whose base holds rich text, dragged without the cell block into a grid that
// takes rich text, arrives as the rich text in one cell; cells apart with the same words arrive
// all of them.
TEST_F(OleDragStart, AMergedRangesRichTextArrivesInOneCell) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    for (const bool merged : {true, false}) {
        SCOPED_TRACE(merged);
        source->DragDropSettings().SetOleDropRTF(true);
        source->SetCells(1, 1, rich);
        for (const auto& [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) source->SetCells(c, r, merged ? "" : "R");
        if (merged) source->MergeCells(1, 1, 2, 2);
        source->SetSelection({1, 1, 2, 2});
        ScriptedDrag drag;
        drag.dropAt(*target, middle(*target, 2, 3));
        pressAndMove(1, 1);
        EXPECT_EQ(drag.drags, 1);
        EXPECT_EQ(block(*target, 2, 3, 3, 4), merged ? rich + ",|," : "R,R|R,R");
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// A drag of one merged range forgets what it offered once it ends: cells later copied apart with
// the same rich text and words all come back by a paste, and a copy's range is no drag's.
TEST_F(OleDragStart, AMergedRangesDragIsForgottenWhenItEnds) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    source->DragDropSettings().SetOleDropRTF(true);
    source->SetCells(1, 1, rich);
    for (const auto& [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) source->SetCells(c, r, "");
    source->MergeCells(1, 1, 2, 2);
    source->SetSelection({1, 1, 2, 2});
    ScriptedDrag drag;
    drag.dropAt(*target, middle(*target, 2, 3));
    pressAndMove(1, 1);
    ASSERT_EQ(drag.drags, 1);
    ASSERT_EQ(block(*target, 2, 3, 3, 4), rich + ",|,");
    // The range's text repeats its words in every cell it covers; the same cells apart now, in
    // the source the move emptied, made editable for the paste.
    source->SplitCells(1, 1);
    source->SetCells(1, 1, rich);
    for (const auto& [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) source->SetCells(c, r, "R");
    source->SetOptions(source->Options() | goEditing);
    EXPECT_FALSE(RichTextTakesAll(rich, source->SelectedText(), TOfferedBy::Drag)) << "the drag ended";
    source->Navigation().AllowRTFClipboard = true;
    source->SetSelection({1, 1, 2, 2});
    source->CopySelectionToClipboard();
    source->SetSelection({1, 5, 1, 5});
    source->PasteSelectionFromClipboard();
    EXPECT_EQ(block(*source, 1, 5, 2, 6), "R,R|R,R");
}

}  // namespace

namespace {

// A drag that keeps what the desktop would hand another program: the toolkit's data of the drag.
class DesktopSeesTheDrag : public ScriptedDrag {
public:
    HRESULT DoDragDrop(const std::shared_ptr<IDataObject>& DataObj, const std::shared_ptr<IDropSource>& DropSource,
                       uint32_t OkEffects, uint32_t& Effect) override {
        seen.reset(MimeDataFromDataObject(*DataObj));
        return ScriptedDrag::DoDragDrop(DataObj, DropSource, OkEffects, Effect);
    }
    std::unique_ptr<QMimeData> seen;
};

// Other programs get the dragged rich text where a copy would give it: one rich cell, a merged
// range with rich text; not a plain cell, nor a rich one among several whose text they would
// drop as the one cell alone.
TEST_F(OleDragStart, OtherProgramsGetRichTextOnlyWhereItStandsForTheDrag) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    const struct {
        const char* what;
        QString first;
        bool merged;
        TGridRect selection;
        bool offered;
    } cases[] = {
        {"a rich cell", rich, false, {1, 1, 1, 1}, true},
        {"a plain cell", "plain", false, {1, 1, 1, 1}, false},
        {"a rich cell among several", rich, false, {1, 1, 2, 2}, false},
        {"a merged range of rich text", rich, true, {1, 1, 2, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        source->DragDropSettings().SetOleDropRTF(true);
        source->SetCells(1, 1, c.first);
        if (c.merged) source->MergeCells(1, 1, 2, 2);
        source->SetSelection(c.selection);
        DesktopSeesTheDrag drag;
        drag.dropAt(*target, middle(*target, 2, 3));
        pressAndMove(1, 1);
        ASSERT_EQ(drag.drags, 1);
        ASSERT_TRUE(drag.seen);
        EXPECT_EQ(drag.seen->hasFormat(DesktopRichTextMimeType), c.offered);
        EXPECT_EQ(QString::fromLocal8Bit(drag.seen->data(DesktopRichTextMimeType)), c.offered ? rich : QString());
        EXPECT_EQ(target->Cells(2, 3), c.offered ? rich : c.first == rich ? "R" : c.first);
        TearDown();
        SetUp();
    }
}

}  // namespace

#include "grid/stringgrid/clipboard/clipboard_fixture.h"

namespace {

// Rich text with its text, as one of the source's selections offers it or as it stands apart.
struct TRichOffer {
    QString rtf, text;
};

// One rich text and its text land alike however they come: dragged from this grid to another
// window, dropped from another program or another run of this one (a drop cannot tell those
// apart), pasted from the clipboard in this program's own form as an earlier run left it, or in
// another program's 8-bit form. A table comes cell by cell; a rich cell beside empty ones, and the
// merged range this grid is dragging, stay one rich text.
TEST_F(OleDragStart, RichTextLandsAlikeFromEverySource) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    NoteOfferedRichText(TOfferedBy::Copy, {}, {}, false);
    target->Navigation().AllowRTFClipboard = true;
    ScriptedClipboard clipboard;
    const auto clear = [&] {
        for (int r = 3; r <= 4; ++r)
            for (int c = 2; c <= 3; ++c) target->SetCells(c, r, "");
    };
    const std::pair<const char*, std::function<void(const TRichOffer&)>> ways[] = {
        {"dropped from outside",
         [&](const TRichOffer& o) {
             TMemoryDataObject data;
             data.Add(CF_UNICODETEXT, UnicodeTextBlock(o.text));
             data.Add(DragFormats().fRTF, AnsiTextBlock(o.rtf));
             dropOn(*target, data, middle(*target, 2, 3));
         }},
        {"pasted as this program left it",
         [&](const TRichOffer& o) {
             clipboard.SetContent(o.text, {{RichTextClipboardFormat, RichTextClipboardData(o.rtf)}});
             target->SetSelection({2, 3, 2, 3});
             target->PasteSelectionFromClipboard();
         }},
        {"pasted as another program left it",
         [&](const TRichOffer& o) {
             clipboard.SetContent(o.text, {{RichTextClipboardFormat, o.rtf.toLatin1() + '\0'}});
             target->SetSelection({2, 3, 2, 3});
             target->PasteSelectionFromClipboard();
         }},
    };
    const struct {
        const char* what;
        TRichOffer offer;
        QString landed;  // columns 2..3 of rows 3..4
    } cases[] = {
        {"a table", {"{\\rtf1 {\\trowd a\\cell b\\cell\\row}{\\trowd c\\cell d\\cell\\row}}", "a\tb\r\nc\td\r\n"}, "a,b|c,d"},
        {"paragraphs", {"{\\rtf1 one\\par two\\par}", "one\r\ntwo\r\n"}, "{\\rtf1 one\\par two\\par},|,"},
        {"a rich cell beside an empty one", {rich, "R\t"}, rich + ",|,"},
    };
    for (const auto& c : cases)
        for (const auto& [way, bring] : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way);
            source->DragDropSettings().SetOleDropRTF(true);
            clear();
            bring(c.offer);
            EXPECT_EQ(block(*target, 2, 3, 3, 4), c.landed);
        }
    // The grid's own drags of such cells; their rich text and text then come every other way.
    const struct {
        const char* what;
        bool merged;
        QString dragged, landedElsewhere;
    } drags[] = {
        {"a rich cell beside an empty one", false, rich + ",|,", rich + ",|,"},
        {"a merged range", true, rich + ",|,", "R,R|R,R"},
    };
    for (const auto& c : drags) {
        SCOPED_TRACE(c.what);
        source->DragDropSettings().SetOleDropRTF(true);
        source->SetCells(1, 1, rich);
        for (const auto& [col, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) source->SetCells(col, r, "");
        if (c.merged) source->MergeCells(1, 1, 2, 2);
        source->SetSelection(c.merged ? TGridRect{1, 1, 2, 2} : TGridRect{1, 1, 2, 1});
        const TRichOffer offer{rich, source->SelectedText()};
        clear();
        {
            ScriptedDrag drag;
            drag.dropAt(*target, middle(*target, 2, 3));
            pressAndMove(1, 1);
            ASSERT_EQ(drag.drags, 1);
        }
        EXPECT_EQ(block(*target, 2, 3, 3, 4), c.dragged);
        for (const auto& [way, bring] : ways) {
            SCOPED_TRACE(way);
            clear();
            bring(offer);
            EXPECT_EQ(block(*target, 2, 3, 3, 4), c.landedElsewhere);
        }
        TearDown();
        SetUp();
        target->Navigation().AllowRTFClipboard = true;
    }
}

// A merged range's drag that a handler's exception ends forgets the range all the same: the
// same rich text and text dropped next from outside land cell by cell.
TEST_F(OleDragStart, AMergedRangesDragLeftByAHandlersExceptionIsForgotten) {
    const QString rich = "{\\rtf1 \\i W\\i0}";
    source->DragDropSettings().SetOleDropRTF(true);
    source->SetCells(2, 1, rich);
    source->SetCells(3, 1, "");
    source->MergeCells(2, 1, 2, 1);
    source->SetSelection({2, 1, 3, 1});
    const QString text = source->SelectedText();
    bool raised = false;
    target->OnOleDragOver = [&](TObject*, int, int, bool&) {
        raised = true;
        throw Exception("no");
    };
    {
        ScriptedDrag drag;
        drag.moveTo(*target, middle(*target, 2, 3)).dropAt(*target, middle(*target, 2, 3));
        pressAndMove(2, 1);
        ASSERT_EQ(drag.drags, 1);
    }
    ASSERT_TRUE(raised);
    target->OnOleDragOver = nullptr;
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock(text));
    data.Add(DragFormats().fRTF, AnsiTextBlock(rich));
    dropOn(*target, data, middle(*target, 2, 3));
    EXPECT_EQ(block(*target, 2, 3, 3, 3), "W,W");
}

}  // namespace

namespace {

// Another program's table dropped on a grid hiding a column inside where it lands and a row
// above: its cells go to the shown cells, of one column as of two, the hidden ones untouched.
TEST_F(DragDropFixture, AnotherProgramsTableDropsCellByCellPastHiddenParts) {
    const struct {
        const char* what;
        TRichOffer offer;
        QString landed;  // stored columns 2..4 of stored rows 4..5
    } cases[] = {
        {"two columns", {"{\\rtf1 {\\trowd a\\cell b\\cell\\row}{\\trowd c\\cell d\\cell\\row}}", "a\tb\r\nc\td\r\n"},
         "a,h,b|c,h,d"},
        {"one column", {"{\\rtf1 {\\trowd a\\cell\\row}{\\trowd c\\cell\\row}}", "a\r\nc\r\n"}, "a,h,|c,h,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->DragDropSettings().SetOleDropRTF(true);
        for (int r = 0; r < target->RowCount(); ++r) target->SetCells(3, r, "h");
        for (int col = 0; col < target->ColCount(); ++col) target->SetCells(col, 1, "h");
        target->HideColumn(3);
        target->HideRow(1);
        TMemoryDataObject data;
        data.Add(CF_UNICODETEXT, UnicodeTextBlock(c.offer.text));
        data.Add(DragFormats().fRTF, AnsiTextBlock(c.offer.rtf));
        dropOn(*target, data, middle(*target, 2, 3));
        target->UnHideColumnsAll();
        target->UnHideRowsAll();
        EXPECT_EQ(block(*target, 2, 4, 4, 5), c.landed);
        EXPECT_EQ(block(*target, 1, 1, 4, 1), "h,h,h,h");
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// This grid's rich text dragged to another window that hides a column inside where the cells
// land and a row above: the shown cells get what they get without those parts, the hidden ones
// keep theirs.
TEST_F(OleDragStart, RichTextDraggedLandsOnTheShownCellsPastHiddenParts) {
    const QString rich = "{\\rtf1 \\b R\\b0}";
    const struct {
        const char* what;
        QList<QStringList> cells;
        bool merged;
    } drags[] = {
        {"one rich cell", {{rich}}, false},
        {"a range", {{rich, "b"}, {"c", "d"}}, false},
        {"a merged range", {{rich, ""}, {"", ""}}, true},
        {"a rich cell beside an empty one", {{rich, ""}}, false},
    };
    const auto shownCells = [](TExStringGrid& g) {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 1; c < g.ColCount(); ++c) out << g.Cells(g.RealColIndex(c), r);
        return out.join(u',');
    };
    for (const auto& c : drags) {
        SCOPED_TRACE(c.what);
        QString landed[2];
        for (const bool hidden : {false, true}) {
            TearDown();
            SetUp();
            source->DragDropSettings().SetOleDropRTF(true);
            for (int r = 0; r < c.cells.size(); ++r)
                for (int col = 0; col < c.cells[r].size(); ++col) source->SetCells(1 + col, 1 + r, c.cells[r][col]);
            const int right = int(c.cells.front().size()), bottom = int(c.cells.size());
            if (c.merged) source->MergeCells(1, 1, right, bottom);
            source->SetSelection({1, 1, right, bottom});
            if (hidden) {
                target->InsertRows(1, 1, true);
                target->InsertCols(3, 1);
                for (int i = 0; i < target->RowCount(); ++i) target->SetCells(3, i, "h");
                for (int i = 0; i < target->ColCount(); ++i) target->SetCells(i, 1, "h");
                target->HideColumn(3);
                target->HideRow(1);
            }
            {
                ScriptedDrag drag;
                drag.dropAt(*target, middle(*target, 2, 3));
                pressAndMove(1, 1);
                ASSERT_EQ(drag.drags, 1);
            }
            landed[hidden] = shownCells(*target);
            if (!hidden) continue;
            target->UnHideColumnsAll();
            target->UnHideRowsAll();
            EXPECT_EQ(block(*target, 3, 0, 3, target->RowCount() - 1), "h|h|h|h|h|h|h|h|h");
            EXPECT_EQ(block(*target, 0, 1, target->ColCount() - 1, 1), "h,h,h,h,h,h");
        }
        EXPECT_EQ(landed[1], landed[0]);
        EXPECT_TRUE(landed[0].contains(rich) || landed[0].contains("d")) << landed[0].toStdString();
    }
}

}  // namespace
