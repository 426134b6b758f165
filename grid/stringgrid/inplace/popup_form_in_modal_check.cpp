// On a real display with no window manager: a custom editor in its own pop-up form on a grid of a
// modal window. The modal window does not block the pop-up form, which takes the keyboard as it
// shows: typed text and Enter go into the cell, beside a hidden column and row.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"
#include "platform/testkit/display_check_frame.h"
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

}  // namespace

int main(int argc, char** argv) {
    ModalWalk walk(argc, argv);
    XServerPointer input;
    TForm* dialog = new TForm(nullptr);
    dialog->SetBounds(60, 60, 420, 260);
    dialog->SetCaption("A pop-up editor in a modal window");
    TExStringGrid* grid = GridWithGhosts(dialog, Bounds(10, 10, 390, 200), {.Rows = 4, .ColWidth = 90, .RowHeight = 26},
                                         Headers, 1, 1,
                                         [](int Col, int Row) { return QStringLiteral("%1.%2").arg(Col).arg(Row); });
    grid->HideColumn(1);
    grid->HideRow(1);
    grid->SetOptions(grid->Options() | goEditing);
    auto* link = new TPopupEdit(dialog);
    link->EditStyle = esPopup;
    link->PopupWidth = 120;
    link->PopupHeight = 30;
    grid->EditLink = link;
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    walk.report = [&] { std::printf("%s\n", qPrintable(shownCells(*grid))); };
    walk.then("the window shown", [&] {
        grid->FocusCell(Note, 2);
        grid->SetFocus();
    }, 800);
    walk.script.add("F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
        tapKey(input, Qt::Key_F2);
        walk.clock.restart();
    });
    walk.then("typed", [&] {
        walk.expect("the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
        walk.expect("the pop-up editor has no keyboard", link->edit && robot::hasKeyboard(*link->edit));
        input.type("xyz");
    }, 800);
    walk.then("Enter", [&] { tapKey(input, Qt::Key_Return); }, 500);
    walk.then("taken", [&] {
        const QString cell = grid->Cells(grid->RealColIndex(Note), 2);
        std::printf("%s\n", qPrintable(shownCells(*grid)));
        walk.expect("the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
        const QString written = WrittenGhostCells(*grid, 1, 1);
        walk.expect("hidden cells were written: " + written, written.isEmpty());
        dialog->SetModalResult(mrOk);
    }, 800);
    walk.expect("the window did not close with OK", walk.showModal(*dialog, 30000) == mrOk);
    walk.expect("the window closed before the walk ended", walk.script.done());
    delete dialog;
    return walk.finish("a pop-up editor's form in a modal window takes the mouse and the keyboard");
}
