// On a real display: letters typed through the X server in one burst into a cell whose editor is
// a custom one (an edit link), the first letter opening it, Enter right behind them, none waiting
// for the one before; and words with Tab between them, each Tab opening the next cell's editor.
// Every letter lands in the order typed and each word in its own cell.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/mask_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <memory>

namespace {

// An application's editor: a plain edit of its own, its keys going through the link's key rule.
class TEditOfItsOwn : public TEditLink {
public:
    using TEditLink::TEditLink;

    void CreateEditor(TWinControl* AParent) override {
        if (!edit) {
            edit = new TCustomMaskEdit(AParent);
            edit->OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
                EditKeyDown(Sender, Key, Shift);
            };
        }
        edit->SetParent(AParent);
    }
    TWinControl* GetEditControl() override { return edit; }
    QString GetEditorValue() override { return edit->Text(); }
    void SetEditorValue(const QString& s) override { edit->SetText(s); }

    TCustomMaskEdit* edit = nullptr;
};

struct Burst {
    QStringList words;  // Tab between them
    int col;
};

const Burst bursts[] = {
    {{"abc"}, 1},
    {{"thequickbrownfoxjumps0123456789"}, 1},
    {{"one", "two", "six"}, 1},
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 300});
    XServerPointer& keys = check.pointer;
    check.form->SetCaption("Letters typed in one burst into a custom editor");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 580, 220),
                              {.Cols = 6, .Rows = 4, .ColWidth = 90, .RowHeight = 24});
    grid->SetColWidths(1, 240);
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    grid->Navigation().TabToNextAtEnd = true;
    auto* link = new TEditOfItsOwn(check.form);
    grid->EditLink = link;
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    check.report = [grid] { std::printf("the grid is %s\n", grid->EditMode() ? "editing" : "not editing"); };

    StepRunner& script = check.script;
    auto clock = std::make_shared<StepClock>();
    const auto settled = [clock] { return clock->after(250); };
    const auto press = [&keys](Qt::Key key) {
        keys.key(key, true);
        keys.key(key, false);
    };
    check.whenShown([&, clock] {
        const TRect r = grid->CellRect(5, 3);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        clock->restart();
    });
    for (const Burst& b : bursts) {
        const QString name = b.words.join(" Tab ");
        script.add("ready for " + name, [&, settled] { return settled() && !grid->EditMode(); }, [grid, b] {
            for (int i = 0; i < b.words.size(); ++i) grid->SetCells(b.col + i, 1, "old");
            grid->FocusCell(b.col, 1);
            grid->SetFocus();
        });
        // The whole burst goes to the X server before the program reads the first key.
        script.add("the grid has the keyboard for " + name, [grid] { return robot::hasKeyboard(*grid); },
                   [&keys, press, clock, b] {
                       for (int i = 0; i < b.words.size(); ++i) {
                           if (i > 0) press(Qt::Key_Tab);
                           keys.type(b.words[i]);
                       }
                       press(Qt::Key_Return);
                       clock->restart();
                   });
        script.add("Enter ended the edit of " + name, [&, settled] { return settled() && !grid->EditMode(); },
                   [&, b, name] {
                       for (int i = 0; i < b.words.size(); ++i) {
                           const QString cell = grid->Cells(b.col + i, 1);
                           std::printf("typed %s: cell %d holds %s\n", qPrintable(b.words[i]), b.col + i,
                                       qPrintable(cell));
                           if (cell != b.words[i])
                               check.faults << name + ": cell " + QString::number(b.col + i) + " holds " + cell +
                                                   ", not " + b.words[i];
                       }
                       clock->restart();
                   });
    }
    return check.run(40000, "the letters typed in one burst landed in order, each word in its own cell");
}
