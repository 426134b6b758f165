/*
 * Tests the undo component against a live grid on a form. A fixture links the two, seeds six
 * lettered cells and runs scripts of edits, sequence brackets, undo, redo and reset, then checks
 * which cells hold edited text, the level and the item count. Further tests check the recorded
 * items, the texts passed to the events, cursor placement through a hidden column, whole-grid
 * repaint for sequences, behaviour with no grid, and how grid and component forget each other.
 */
#include "grid/foundation/grid_undo.h"

#include "grid/foundation/base_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/invalidation_recorder.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Real column 5 lies beyond the visible ones and shows at display column 2, as a string grid
// maps a hidden column; the grid counts it among its columns.
class TUndoTestGrid : public TBaseGrid {
public:
    using TBaseGrid::TBaseGrid;
    // With five columns, stored column 5 exists only because TotalColCount counts one more, and
    // DisplColIndex places it at display column 2. The cursor test relies on both.
    int DisplColIndex(int ACol) override { return ACol == 5 ? 2 : ACol; }
    int TotalColCount() const override { return ColCount() + 1; }
};

// The cells the scripts edit, one letter each; each starts as "<letter>0" and an edit writes
// "<letter>1".
const std::map<char, TPoint> scriptCells = {{'A', {1, 1}}, {'B', {2, 2}}, {'C', {3, 3}},
                                            {'D', {4, 4}}, {'X', {1, 5}}, {'Y', {2, 6}}};

QString oldText(char cell) { return QString(QChar(cell)) + "0"; }
QString newText(char cell) { return QString(QChar(cell)) + "1"; }

class GridUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 500, 400);
        grid = new TUndoTestGrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 400, 300);
        grid->SetColCount(5);
        grid->SetRowCount(8);
        undo = new TExGridUndoRedo(form);
        // Linking from the grid side sets both pointers, as the link tests check.
        grid->SetUndoRedo(undo);
        for (const auto& [cell, at] : scriptCells) grid->SetCellEx(at.X, at.Y, oldText(cell));
        form->HandleNeeded();
    }
    // The form owns the grid and the undo component, so deleting it frees both.
    void TearDown() override { delete form; }

    // An edit as the string grid commits one: write, then register.
    void edit(int c, int r, const QString& text) {
        // The old text is read before the write, because afterwards the cell holds the new one.
        const QString old = grid->GetCellEx(c, r);
        grid->SetCellEx(c, r, text);
        undo->RegisterChange(c, r, old, text);
    }

    // Letters edit their cells, [ and ] bracket a sequence, < undoes, > redoes, # resets.
    void run(const std::string& script) {
        for (char step : script) {
            switch (step) {
            case '[': undo->StartSequence(); break;
            case ']': undo->StopSequence(); break;
            case '<': undo->Undo(); break;
            case '>': undo->Redo(); break;
            case '#': undo->Reset(); break;
            default: {
                const TPoint at = scriptCells.at(step);
                edit(at.X, at.Y, newText(step));
            }
            }
        }
    }

    // The letters whose cells hold their edited text.
    std::string edited() {
        // A cell holding neither its old nor its new text fails the expectation, so a stray write
        // shows up even when the letter list looks right.
        std::string result;
        for (const auto& [cell, at] : scriptCells)
            if (grid->GetCellEx(at.X, at.Y) == newText(cell)) result += cell;
            else EXPECT_EQ(grid->GetCellEx(at.X, at.Y), oldText(cell)) << cell;
        return result;
    }

    TInvalidationRecorder recorder;
    TForm* form = nullptr;
    TUndoTestGrid* grid = nullptr;
    TExGridUndoRedo* undo = nullptr;
};

struct ScriptCase {
    const char* name;
    int maxLevel;
    std::string script;
    std::string edited;
    int level;
    int items;
};

TEST_F(GridUndoTest, ScriptsOfChangesUndoAndRedo) {
    // With MaxLevel 2, "ABC<<<" drops A's item when C is added, leaving B and C at level 2. Two
    // undos restore C and B, and the third finds level 0, so A stays edited.
    const ScriptCase cases[] = {
        {"undo two of three", 0, "ABC<<", "A", 1, 3},
        {"redo restores the later of them", 0, "ABC<<>", "AB", 2, 3},
        {"redo at the top does nothing", 0, "AB>", "AB", 2, 2},
        {"undo below the bottom does nothing", 0, "A<<", "", 0, 1},
        // Undone changes stay; a new one goes past them and undo walks back through them.
        {"change after undo keeps the undone", 0, "AB<D", "AD", 3, 3},
        {"undo walks back through the undone", 0, "AB<D<", "A", 2, 3},
        {"and restores the undone again", 0, "AB<D<<", "A", 1, 3},
        {"sequence undone as one", 0, "[XY]<", "", 0, 4},
        {"sequence redone as one", 0, "[XY]<>", "XY", 4, 4},
        {"sequence between single changes", 0, "A[XY]B<<", "A", 1, 6},
        {"redo of it stops past the stop marker", 0, "A[XY]B<<>", "AXY", 5, 6},
        {"then the change after it", 0, "A[XY]B<<>>", "ABXY", 6, 6},
        {"two sequences back to back", 0, "[AB][XY]<<>", "AB", 4, 8},
        {"max level keeps the last changes", 2, "ABC<<<", "A", 0, 2},
        {"reset forgets everything", 0, "AB#<", "AB", 0, 0},
        // Sequences left open or cut by the limit: markers are never written to the grid.
        {"open sequence undone change by change", 0, "[XY<", "X", 2, 3},
        {"open start marker stepped over alone", 0, "[X<<", "", 0, 2},
        {"open sequence redone to the end", 0, "[XY<<<>", "XY", 3, 3},
        {"lone start marker at the end", 0, "[<>", "", 1, 1},
        {"start marker lost to the limit", 2, "[XY]<", "", 0, 3},
        {"lost start marker, redo one by one", 2, "[XY]<>", "X", 1, 3},
        {"lone stop marker redone", 2, "[XY]<>>>", "XY", 3, 3},
    };
    // In "A[XY]B<<" the history is A, start, X, Y, stop, B at level 6. One undo takes B; the next
    // meets the stop marker, undoes Y and X and steps over the start, reaching level 1.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset clears the history but not the grid, so the seed texts are written again for each
        // case.
        undo->Reset();
        for (const auto& [cell, at] : scriptCells) grid->SetCellEx(at.X, at.Y, oldText(cell));
        undo->SetMaxLevel(c.maxLevel);
        run(c.script);
        EXPECT_EQ(edited(), c.edited);
        EXPECT_EQ(undo->Level(), c.level);
        EXPECT_EQ(undo->Items().Count(), c.items);
        EXPECT_EQ(undo->CanUndo(), c.level > 0);
        EXPECT_EQ(undo->CanRedo(), c.level < c.items);
        EXPECT_LE(undo->Level(), undo->Items().Count());
    }
}

TEST_F(GridUndoTest, RecordsTheChangeAndMarkers) {
    run("[A]");
    ASSERT_EQ(undo->Items().Count(), 3);
    const TUndoRedoItem& start = *undo->Items().Items(0);
    const TUndoRedoItem& change = *undo->Items().Items(1);
    const TUndoRedoItem& stop = *undo->Items().Items(2);
    EXPECT_TRUE(start.SequenceStart());
    EXPECT_FALSE(start.SequenceStop());
    // Markers carry column and row -1 and no text.
    EXPECT_EQ(TPoint(start.Col(), start.Row()), TPoint(-1, -1));
    EXPECT_TRUE(start.Value().isEmpty() && start.OrigValue().isEmpty());
    EXPECT_TRUE(stop.SequenceStop());
    EXPECT_FALSE(stop.SequenceStart());
    EXPECT_EQ(TPoint(stop.Col(), stop.Row()), TPoint(-1, -1));
    EXPECT_EQ(TPoint(change.Col(), change.Row()), TPoint(1, 1));
    EXPECT_EQ(change.OrigValue(), "A0");
    EXPECT_EQ(change.Value(), "A1");
    EXPECT_FALSE(change.IsMarker());
}

// The events get the text now in the cell and the text about to be written, in the order the
// cells are written.
TEST_F(GridUndoTest, EventsSeeTheCurrentAndTheRestoredText) {
    std::vector<QString> seen;
    auto record = [&](const char* kind) {
        // kind is copied into the handler because the outer lambda's parameter is gone by the time
        // the handler runs. seen is the test's own vector.
        return [&, kind](TObject* Sender, TBaseGrid* Grid, int Col, int Row, QString OrigValue, QString NewValue) {
            EXPECT_EQ(Sender, undo);
            EXPECT_EQ(Grid, grid);
            seen.push_back(QString("%1 %2,%3 %4>%5").arg(kind).arg(Col).arg(Row).arg(OrigValue, NewValue));
        };
    };
    undo->OnUndo = record("undo");
    undo->OnRedo = record("redo");
    edit(1, 1, "edited");
    run("[XY]<<>>");
    // The first undo takes the sequence newest first (Y, then X), and the second takes the single
    // edit. Redo runs the other way: the edit first, then X and Y in their order. Each entry shows
    // the text in the cell before the text that replaces it.
    const std::vector<QString> expected = {"undo 2,6 Y1>Y0", "undo 1,5 X1>X0", "undo 1,1 edited>A0",
                                           "redo 1,1 A0>edited", "redo 1,5 X0>X1", "redo 2,6 Y0>Y1"};
    EXPECT_EQ(seen, expected);
}

TEST_F(GridUndoTest, MovesTheCursorToTheChangedCellInDisplayColumns) {
    // Column 5 is not a script cell, so it starts empty, and the second undo restores that empty
    // text.
    edit(5, 3, "hidden");
    edit(3, 4, "visible");
    grid->SetCol(1);
    grid->SetRow(1);
    undo->Undo();
    EXPECT_EQ(TPoint(grid->Col(), grid->Row()), TPoint(3, 4));
    undo->Undo();
    EXPECT_EQ(grid->GetCellEx(5, 3), "");
    // Stored column 5 shows at display column 2, so the cursor lands on (2, 3).
    EXPECT_EQ(TPoint(grid->Col(), grid->Row()), TPoint(2, 3));
    grid->SetCol(1);
    grid->SetRow(1);
    undo->Redo();
    EXPECT_EQ(grid->GetCellEx(5, 3), "hidden");
    EXPECT_EQ(TPoint(grid->Col(), grid->Row()), TPoint(2, 3));
}

// The cells of a sequence may lie anywhere, so the whole grid is repainted.
TEST_F(GridUndoTest, ASequenceRepaintsTheWholeGrid) {
    const TRect all = grid->ClientRect();
    auto wholeGrid = [&] {
        // A sequence step repaints through Invalidate. A rect equal to the whole client area shows
        // that this happened, whatever single cells were painted too.
        return std::any_of(recorder.Rects.begin(), recorder.Rects.end(), [&](const TRect& r) { return r == all; });
    };
    run("[X]");
    for (char step : {'<', '>'}) {
        // The recorder is cleared before each step so the undo and the redo are checked
        // separately.
        recorder.Rects.clear();
        run(std::string(1, step));
        EXPECT_TRUE(wholeGrid()) << step;
    }
}

TEST_F(GridUndoTest, WithoutAGridNothingIsUndoneOrRedone) {
    run("A");
    // Without a grid, Undo and Redo return before touching the level.
    undo->SetGrid(nullptr);
    undo->Undo();
    EXPECT_EQ(undo->Level(), 1);
    EXPECT_EQ(grid->GetCellEx(1, 1), "A1");
    // Relinking from the grid side restores the link for the next undo.
    grid->SetUndoRedo(undo);
    undo->Undo();
    undo->SetGrid(nullptr);
    undo->Redo();
    EXPECT_EQ(undo->Level(), 0);
    EXPECT_EQ(grid->GetCellEx(1, 1), "A0");
}

// The grid and the undo component point at each other; removing either clears the other's
// reference, whichever is removed first and whichever side made the link.
TEST(GridUndoLink, RemovingEitherSideClearsTheOther) {
    {
        TForm form(nullptr);
        auto* grid = new TBaseGrid(&form);
        auto* undo = new TExGridUndoRedo(&form);
        grid->SetUndoRedo(undo);
        EXPECT_EQ(grid->UndoRedo(), undo);
        EXPECT_EQ(undo->Grid(), grid);
        delete undo;
        EXPECT_EQ(grid->UndoRedo(), nullptr);
    }
    {
        TForm form(nullptr);
        auto* grid = new TBaseGrid(&form);
        auto* undo = new TExGridUndoRedo(&form);
        grid->SetUndoRedo(undo);
        undo->RegisterChange(1, 1, "old", "new");
        delete grid;
        EXPECT_EQ(undo->Grid(), nullptr);
        // With the grid gone, Undo returns early and leaves the level at 1.
        undo->Undo();
        EXPECT_EQ(undo->Level(), 1);
    }
    {
        TForm form(nullptr);
        auto* grid = new TBaseGrid(&form);
        auto* undo = new TExGridUndoRedo(&form);
        // This link is made from the component side only. SetGrid's free notification is what
        // clears the pointer when the grid goes.
        undo->SetGrid(grid);
        delete grid;
        EXPECT_EQ(undo->Grid(), nullptr);
    }
    // The form frees its components in either order with the link in place.
    for (bool undoFirst : {false, true}) {
        TForm form(nullptr);
        // undoFirst decides whether the component is created before or after the grid.
        TExGridUndoRedo* undo = undoFirst ? new TExGridUndoRedo(&form) : nullptr;
        auto* grid = new TBaseGrid(&form);
        if (!undo) undo = new TExGridUndoRedo(&form);
        grid->SetUndoRedo(undo);
    }
}

TEST(GridUndoLink, RelinkingKeepsTheNewPartner) {
    TForm form(nullptr);
    auto* first = new TBaseGrid(&form);
    auto* second = new TBaseGrid(&form);
    auto* undo = new TExGridUndoRedo(&form);
    auto* other = new TExGridUndoRedo(&form);
    first->SetUndoRedo(undo);
    second->SetUndoRedo(undo);
    EXPECT_EQ(undo->Grid(), second);
    // Notification clears the pointer only for the grid it currently holds, so removing the
    // earlier partner leaves second.
    delete first;
    EXPECT_EQ(undo->Grid(), second);
    second->SetUndoRedo(other);
    // Deleting an undo component that the grid no longer points at leaves the grid's link to
    // other.
    delete undo;
    EXPECT_EQ(second->UndoRedo(), other);
    second->SetUndoRedo(nullptr);
    delete other;
    EXPECT_EQ(second->UndoRedo(), nullptr);
    delete second;
}

}  // namespace
