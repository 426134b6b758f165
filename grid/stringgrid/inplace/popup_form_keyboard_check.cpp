// On a real display with no window manager: a custom editor shown in its own pop-up form takes
// the keyboard as the form shows, so what the user types goes into it and Enter puts it into the
// edited cell, in grids that hide a column and a row before the edited cell, plain and mirrored.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Name", "Note"};
enum { Name = 1, Note };

// An application's editor: a plain edit in the link's pop-up form.
class TPopupEdit : public TEditLink {
public:
    using TEditLink::TEditLink;

    void CreateEditor(TWinControl* AParent) override {
        if (!edit) {
            edit = new TEdit(AParent);
            edit->OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
                EditKeyDown(Sender, Key, Shift);
            };
        }
        edit->SetParent(AParent);
    }
    void DestroyEditor() override {
        delete edit;
        edit = nullptr;
    }
    TWinControl* GetEditControl() override { return edit; }
    QString GetEditorValue() override { return edit ? edit->Text() : QString(); }
    void SetEditorValue(const QString& s) override {
        if (edit) edit->SetText(s);
    }

    TEdit* edit = nullptr;
};

struct TGridAt {
    const char* name;
    int col, row;
    bool mirrored;
};
const TGridAt Grids[] = {{"hidden before the cell", 1, 1, false}, {"mirrored, hidden before the cell", 1, 1, true}};

}  // namespace

int main(int argc, char** argv) {
    SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("A pop-up editor takes the keyboard");
    XServerPointer& input = check.pointer;
    XServerInput keyboard;
    TExStringGrid* grid = nullptr;
    TPopupEdit* link = nullptr;
    check.report = [&] {
        if (grid) std::printf("%s\n", qPrintable(shownCells(*grid)));
    };
    check.whenShown();
    for (const TGridAt& at : Grids) {
        const QString name = QString(at.name) + ": ";
        check.then(name + "the grid made", [&, at] {
            delete grid;
            grid = GridWithGhosts(check.form, Bounds(10, 10, 390, 200), {.Rows = 4, .ColWidth = 90, .RowHeight = 26},
                                  Headers, at.col, at.row,
                                  [](int Col, int Row) { return QStringLiteral("%1.%2").arg(Col).arg(Row); });
            grid->HideColumn(at.col);
            grid->HideRow(at.row);
            if (at.mirrored) grid->SetBiDiMode(bdRightToLeft);
            grid->SetOptions(grid->Options() | goEditing);
            if (!link) {
                link = new TPopupEdit(check.form);
                link->EditStyle = esPopup;
                link->PopupWidth = 120;
                link->PopupHeight = 30;
            }
            grid->EditLink = link;
            grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
            grid->FocusCell(Note, 2);
            grid->SetFocus();
            keyboard.focusWindowOf(*check.form);
        }, 500);
        check.script.add(name + "F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
            tapKey(input, Qt::Key_F2);
            check.clock.restart();
        });
        check.then(name + "typed", [&, name] {
            check.expect(name + "the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
            check.expect(name + "the pop-up editor has no keyboard", link->edit && robot::hasKeyboard(*link->edit));
            input.type("xyz");
        }, 800);
        check.then(name + "Enter", [&] { tapKey(input, Qt::Key_Return); }, 500);
        check.then(name + "taken", [&, name, at] {
            const QString cell = grid->Cells(grid->RealColIndex(Note), 2);
            std::printf("%s%s\n", qPrintable(name), qPrintable(shownCells(*grid)));
            check.expect(name + "the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
            const QString written = WrittenGhostCells(*grid, at.col, at.row);
            check.expect(name + "hidden cells were written: " + written, written.isEmpty());
        }, 800);
    }
    return check.run(30000, "a pop-up editor's form takes the keyboard as it shows, with no window manager");
}
