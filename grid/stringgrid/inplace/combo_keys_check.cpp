// On a real display: the keys of the grid's combo editor typed through the X server, with its list
// closed and open (F4, Alt+Down), each case's keys in one burst, none waiting for the one before:
// the arrows, a letter, Enter, Escape and Tab act on the list or leave the cell as the combo's
// rules say, and the Enter or Escape that leaves is heard (with OnReturnKey) before the letters
// typed behind it, which open the cell's editor again.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <memory>

namespace {

struct Case {
    const char* name;
    int col;            // 1: a list (csDropDownList), 2: an edit combo (csDropDown)
    const char* keys;   // letters, and keys in angle brackets
    const char* cell;   // the cell of row 2 at the end
    int endCol, endRow;
    // What the grid's OnKeyPress heard, "R" for OnReturnKey; unchecked when null.
    const char* heard = nullptr;
};

// Every cell holds "red" at the start; the edit begins on row 2 with F2, which selects the text.
const Case cases[] = {
    {"Down in a closed list, Enter", 1, "<Down><Enter>", "green", 1, 2},
    {"F4, Down in the open list, Enter", 1, "<F4><Down><Enter>", "green", 1, 2},
    {"Alt+Down, Down twice, Escape", 1, "<Alt+Down><Down><Down><Escape>", "red", 1, 2},
    {"a letter in a list, Enter", 1, "b<Enter>", "blue", 1, 2},
    {"Down in a closed list, Tab", 1, "<Down><Tab>", "green", 2, 2},
    {"Up in a closed edit combo", 2, "x<Up>", "x", 2, 1},
    {"Alt+Down, Down in an open edit combo, Enter", 2, "<Alt+Down><Down><Enter>", "green", 2, 2},
    {"Enter then letters", 2, "x<Enter>yz<Enter>", "yz", 2, 2, "x \r R y z \r R"},
    {"Escape then letters", 2, "x<Escape>yz<Enter>", "yz", 2, 2, "x \x1b y z \r R"},
};

const struct {
    const char* name;
    Qt::Key key;
} namedKeys[] = {{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},   {"Enter", Qt::Key_Return},
                 {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}, {"F4", Qt::Key_F4}};

// Types the keys of a case through the X server.
void typeKeys(XServerPointer& keys, const QString& text) {
    const auto press = [&keys](Qt::Key key) {
        keys.key(key, true);
        keys.key(key, false);
    };
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            keys.type(text.mid(i, 1));
            continue;
        }
        const int end = static_cast<int>(text.indexOf('>', i));
        QString name = text.mid(i + 1, end - i - 1);
        i = end;
        const bool alt = name.startsWith("Alt+");
        if (alt) {
            name = name.mid(4);
            keys.key(Qt::Key_Alt, true);
        }
        for (const auto& k : namedKeys)
            if (name == QLatin1String(k.name)) press(k.key);
        if (alt) keys.key(Qt::Key_Alt, false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("The combo editor's keys");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 200),
                              {.Cols = 4, .Rows = 5, .ColWidth = 100, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    grid->OnGetEditorType = [grid](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol != 1 && ACol != 2) return;
        AEditor = ACol == 1 ? edComboList : edComboEdit;
        grid->ClearComboString();
        for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
    };
    QStringList heard;
    grid->OnKeyPress = [&heard](TObject*, QChar& Key) { heard << QString(Key); };
    grid->Combobox()->OnReturnKey = [&heard](TObject*) { heard << "R"; };
    check.report = [grid] {
        std::printf("the grid is %s at %d,%d\n", grid->EditMode() ? "editing" : "not editing", grid->Col(), grid->Row());
    };

    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(300); };
    const auto idle = [grid, settled] { return settled() && !grid->EditMode() && !grid->Combobox()->DroppedDown(); };
    check.whenShown([&, clock] {
        const TRect r = grid->CellRect(3, 4);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        script.add("ready for " + name, idle, [grid, c] {
            for (int col = 1; col < 3; ++col)
                for (int row = 1; row < 4; ++row) grid->SetCells(col, row, "red");
            grid->FocusCell(c.col, 2);
            grid->SetFocus();
        });
        script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); }, [&keys] {
            keys.key(Qt::Key_F2, true);
            keys.key(Qt::Key_F2, false);
        });
        // The whole burst goes to the X server before the program reads the first key.
        script.add("the combo opened for " + name,
                   [grid] { return grid->EditMode() && robot::hasKeyboard(*grid->Combobox()); },
                   [&keys, &heard, clock, c] {
                       heard.clear();
                       typeKeys(keys, QString::fromLatin1(c.keys));
                       clock->restart();
                   });
        script.add("the keys of " + name + " handled", settled, [&, c, name] {
            const QString cell = grid->Cells(c.col, 2);
            const QString heardText = heard.join(' ');
            std::printf("%s: the cell holds %s, the grid is at %d,%d, heard %s\n", c.name, qPrintable(cell), grid->Col(),
                        grid->Row(), qPrintable(QString(heardText).replace('\r', "Enter").replace('\x1b', "Escape")));
            check.expect(name + ": the cell holds " + cell + ", not " + c.cell, cell == QLatin1String(c.cell));
            check.expect(name + ": the grid is not at the cell it should be",
                         grid->Col() == c.endCol && grid->Row() == c.endRow);
            if (c.heard) check.expect(name + ": heard in another order", heardText == QLatin1String(c.heard));
            if (grid->EditMode()) {
                keys.key(Qt::Key_Escape, true);
                keys.key(Qt::Key_Escape, false);
            }
            clock->restart();
        });
    }
    return check.run(40000, "the combo editor's keys acted as typed");
}
