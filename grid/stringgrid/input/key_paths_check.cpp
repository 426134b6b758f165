// On a real display, keys through the X server: Enter and Escape through the text editor, the
// combo and the spin, with and without goEditing (RangeSelectAndEdit), AdvanceAutoEdit and a
// validator that corrects the value. Each key reaches the grid's key events once, an edit ends
// once, and the cell keeps what was typed, validated or had before an Escape.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A scenario gives its setup, the keys pressed in order, the expected log joined by spaces, and
// the expected row-1 cells joined by '|'.
struct Scenario {
    QString name;
    std::function<void(TExStringGrid&)> setup;
    std::vector<Qt::Key> keys;
    QString heard;
    QString cells;
};

QString keyName(QChar k) {
    // Control characters get the names used in the expected logs. For example, Enter's character
    // 13 is logged as "CR".
    if (k == QChar(13)) return "CR";
    if (k == QChar(27)) return "ESC";
    if (k == QChar(9)) return "TAB";
    if (k.isNull()) return "NUL";
    return QString(k);
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 420});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Key paths");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 580, 340),
                              {.Cols = 5, .Rows = 6, .ColWidth = 100, .RowHeight = 24});
    QStringList log;
    TEditorType kind = edNormal;
    grid->OnGetEditorType = [&](TObject*, int, int, TEditorType& AEditor) {
        // The editor type comes from kind, which each scenario sets. The combo kinds get red,
        // green and blue as a fresh list every time the editor is asked for.
        AEditor = kind;
        if (kind == edComboList || kind == edComboEdit) {
            grid->ClearComboString();
            for (const char* item : {"red", "green", "blue"}) grid->AddComboString(item);
        }
    };
    const auto senderName = [&](TObject* s) {
        if (s == grid) return QStringLiteral("grid");
        // Any sender other than the grid is logged as "ed", so KP(ed) marks a key event raised
        // from the in-place editor.
        return QStringLiteral("ed");
    };
    grid->OnKeyPress = [&](TObject* s, QChar& Key) { log << "KP(" + senderName(s) + ")" + keyName(Key); };
    grid->OnKeyDown = [&](TObject* s, uint16_t& Key, TShiftState) {
        // Only these four keys are logged on key down, so typed letters appear once, from
        // KeyPress.
        if (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_TAB || Key == VK_F2)
            log << "KD(" + senderName(s) + ")" + QString::number(Key);
    };
    grid->Combobox()->OnReturnKey = [&](TObject*) { log << "Return"; };
    grid->OnEditCellDone = [&](TObject*, int c, int r) { log << QStringLiteral("Done%1,%2").arg(c).arg(r); };
    std::function<void(QString&)> onValidate;
    grid->OnCellValidate = [&](TObject*, int, int, QString& Value, bool&) {
        // onValidate is cleared in each setup, so only scenarios that install upper change the
        // value. Valid is never touched.
        if (onValidate) onValidate(Value);
    };

    // The cells of row 1 from column 1 on, as many as the expectation names.
    const auto cellText = [&](const QString& expected) {
        QStringList t;
        // The number of cells read is the count of '|' plus one. For example, "x|y" reads columns
        // 1 and 2.
        for (int c = 1; c <= expected.count('|') + 1; ++c) t << grid->Cells(c, 1);
        return t.join("|");
    };
    const auto base = [](TExStringGrid& g) {
        // base gives every scenario the same start: editing on, Tab and the always-shown editor
        // off, and no advance or auto edit.
        g.SetOptions((g.Options() | goEditing) & ~(goTabs | goAlwaysShowEditor));
        g.MouseActions().RangeSelectAndEdit = false;
        g.Navigation().AdvanceOnEnter = false;
        g.Navigation().AdvanceAutoEdit = false;
        g.Navigation().AlwaysEdit = false;
    };
    auto with = [&](TEditorType k, std::function<void(TExStringGrid&)> more = {}) {
        return [&, k, more](TExStringGrid& g) {
            // The setup applies base first, then sets the editor kind, then applies any extra
            // setup, which can override base.
            base(g);
            kind = k;
            if (more) more(g);
        };
    };
    const auto autoEdit = [](TExStringGrid& g) {
        // With these set, Enter ends the edit, moves on, and opens the next cell's editor. That is
        // why "x|y" lands in columns 1 and 2.
        g.Navigation().AdvanceOnEnter = true;
        g.Navigation().AdvanceAutoEdit = true;
    };
    const auto range = [](TExStringGrid& g) {
        g.SetOptions(g.Options() & ~goEditing);
        // Editing is off here, so the first Enter, through RangeSelectAndEdit, is what opens the
        // editor.
        g.MouseActions().RangeSelectAndEdit = true;
    };
    using K = Qt::Key;
    // For example, the typed "x" is stored as "X!".
    const auto upper = [&](TExStringGrid&) { onValidate = [](QString& v) { v = v.toUpper() + "!"; }; };
    // Each key heard once by the grid's key events (KD, KP, from the grid or the editor), the
    // edit ended (Done) or left open, and the cell holding what was typed, validated or kept.
    const std::vector<Scenario> scenarios = {
        {"text: x, Enter", with(edNormal), {K::Key_X, K::Key_Return}, "KP(grid)x KP(grid)CR", "x"},
        {"text: x, Escape", with(edNormal), {K::Key_X, K::Key_Escape}, "KP(grid)x KP(grid)ESC Done1,1", "7"},
        {"text, AdvanceAutoEdit: x, Enter, y, Enter", with(edNormal, autoEdit),
         {K::Key_X, K::Key_Return, K::Key_Y, K::Key_Return},
         "KP(grid)x KP(grid)CR Done1,1 KP(grid)y KP(grid)CR Done2,1", "x|y"},
        {"text, validator corrects: x, Tab", with(edNormal, [&](TExStringGrid& g) {
             // goTabs is turned on only here so Tab leaves the edit through the grid.
             g.SetOptions(g.Options() | goTabs);
             upper(g);
         }), {K::Key_X, K::Key_Tab}, "KP(grid)x KD(grid)9 Done1,1", "X!"},
        // The combo hears the Enter that left it at once; the grid tells the edit done by a posted
        // message.
        {"combo list: Enter, Enter", with(edComboList), {K::Key_Return, K::Key_Return},
         "KD(grid)13 KP(grid)CR KP(ed)CR Return Done1,1", "7"},
        {"combo list: Enter, Escape", with(edComboList), {K::Key_Return, K::Key_Escape},
         "KD(grid)13 KP(grid)CR KP(ed)ESC Done1,1", "7"},
        {"combo, validator corrects: x, Enter", with(edComboEdit, upper), {K::Key_X, K::Key_Return},
         "KP(grid)x KP(ed)CR Return Done1,1", "X!"},
        {"spin: 5, Escape", with(edSpinEdit), {K::Key_5, K::Key_Escape}, "KP(grid)5 KP(grid)ESC Done1,1", "7"},
        {"RangeSelectAndEdit: Enter, x, Enter", with(edNormal, range), {K::Key_Return, K::Key_X, K::Key_Return},
         "KD(grid)13 KP(grid)CR KP(grid)x KP(grid)CR", "x"},
        {"RangeSelectAndEdit, combo list: Enter, Enter", with(edComboList, range), {K::Key_Return, K::Key_Return},
         "KD(grid)13 KP(grid)CR KP(ed)CR Return Done1,1", "7"},
    };

    StepRunner& script = check.script;
    // The clock is shared so that every step lambda holding a copy restarts and reads the same
    // timer.
    auto clock = std::make_shared<StepClock>();
    // A step becomes ready 250 ms after the last action restarted the clock.
    const auto settled = [clock] { return clock->after(250); };
    check.whenShown([&] {
        const TRect r = grid->CellRect(1, 1);
        // The first click puts the pointer's focus on the grid before any scenario runs.
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    for (const Scenario& s : scenarios) {
        // Each setup waits until no edit is open from the scenario before it.
        script.add("setup " + s.name, [&, settled] { return settled() && !grid->EditMode(); }, [&, clock, s] {
            onValidate = nullptr;
            s.setup(*grid);
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 3; ++c) grid->SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
            // Rows 1 and 2, columns 1 to 3, are filled with column-row text. Cell (1,1) is then
            // set to "7", the value an Escape must leave.
            grid->SetCells(1, 1, "7");
            grid->FocusCell(1, 1);
            grid->SetFocus();
            log.clear();
            clock->restart();
        });
        for (Qt::Key k : s.keys) {
            script.add("key", settled, [&, clock, k] {
                // Each key is pressed and then released through the X server.
                keys.key(k, true);
                keys.key(k, false);
                clock->restart();
            });
        }
        script.add("checked: " + s.name, settled, [&, clock, s] {
            const QString heard = log.join(" "), cells = cellText(s.cells);
            std::printf("%s: heard \"%s\", cells \"%s\"\n", qPrintable(s.name), qPrintable(heard), qPrintable(cells));
            // A mismatch is recorded as a fault, and the script goes on to the next scenario.
            if (heard != s.heard) check.faults << s.name + ": heard \"" + heard + "\", not \"" + s.heard + "\"";
            if (cells != s.cells) check.faults << s.name + ": cells \"" + cells + "\", not \"" + s.cells + "\"";
            // An edit still open, as after "text: x, Enter", is closed here so the next setup's
            // wait can pass.
            if (grid->EditMode()) {
                uint16_t none = 0;
                grid->DoneInplaceEdit(none, 0);
            }
            clock->restart();
        });
    }
    // All scenarios must finish within 120 seconds.
    return check.run(120000, "Enter and Escape were heard once through each editor and the cells kept what they should");
}
