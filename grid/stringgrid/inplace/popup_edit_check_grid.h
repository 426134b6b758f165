#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "platform/controls/edit.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>

// For the checks on a display: an application's custom editor, a plain edit in the link's pop-up
// form, and the grid that edits its cells with it.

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

// The columns of the grid; cell (c, r) holds "c.r".
enum { PopupEditName = 1, PopupEditNote };

// A grid on the form Parent that hides the column and row given (-1: none), mirrored or not, and edits
// every cell with the link, which is made on Parent the first time (link null).
inline TExStringGrid* PopupEditGrid(TForm* Parent, TPopupEdit*& Link, int HiddenCol, int HiddenRow,
                                    bool Mirrored) {
    TExStringGrid* grid = GridWithGhosts(Parent, Bounds(10, 10, 390, 200), {.Rows = 4, .ColWidth = 90, .RowHeight = 26},
                                         {"Nr", "Name", "Note"}, HiddenCol, HiddenRow,
                                         [](int Col, int Row) { return QStringLiteral("%1.%2").arg(Col).arg(Row); });
    if (HiddenCol >= 0) grid->HideColumn(HiddenCol);
    if (HiddenRow >= 0) grid->HideRow(HiddenRow);
    if (Mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->SetOptions(grid->Options() | goEditing);
    if (!Link) {
        Link = new TPopupEdit(Parent);
        Link->EditStyle = esPopup;
        Link->PopupWidth = 120;
        Link->PopupHeight = 30;
    }
    grid->EditLink = Link;
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCustom; };
    return grid;
}

// The walk of a display check through the grids above: F2 on Note 2, text typed into the pop-up
// editor, and what the cell took. The walk's report prints the grid's cells.
class TPopupEditWalk {
public:
    TPopupEditWalk(WalkFrame& Walk, XServerPointer& Input) : walk_(Walk), input_(Input) {
        Walk.report = [this] {
            if (grid) std::printf("%s\n", qPrintable(shownCells(*grid)));
        };
    }

    // A step: a new grid on Form in place of the last, its window with the X server's keyboard
    // and the grid's own on Note 2.
    void makeGrid(const QString& Name, TForm* Form, XServerInput& Keyboard, int HiddenCol, int HiddenRow, bool Mirrored) {
        walk_.then(Name + "the grid made", [this, Form, &Keyboard, HiddenCol, HiddenRow, Mirrored] {
            delete grid;
            grid = PopupEditGrid(Form, link, HiddenCol, HiddenRow, Mirrored);
            grid->FocusCell(PopupEditNote, 2);
            grid->SetFocus();
            Keyboard.focusWindowOf(*Form);
        }, 500);
    }
    // Steps: F2 once the grid has the keyboard; once the editor had OpenMs to open, "xyz" typed
    // into it. It must be open and focused and, with KeyboardChecked, hold the X server's keyboard.
    void typeIntoEditor(const QString& Name, int OpenMs, bool KeyboardChecked) {
        walk_.script.add(Name + "F2 on Note 2", [this] { return robot::hasKeyboard(*grid); }, [this] {
            tapKey(input_, Qt::Key_F2);
            walk_.clock.restart();
        });
        walk_.then(Name + "typed", [this, Name, KeyboardChecked] {
            walk_.expect(Name + "the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
            if (KeyboardChecked)
                walk_.expect(Name + "the pop-up editor has no keyboard", link->edit && robot::hasKeyboard(*link->edit));
            input_.type("xyz");
        }, OpenMs);
    }
    // Prints the cells, and checks that the typed text went into Note 2 and no hidden cell was
    // written.
    void expectTyped(const QString& Name, int HiddenCol, int HiddenRow) {
        const QString cell = grid->Cells(grid->RealColIndex(PopupEditNote), 2);
        std::printf("%s%s\n", qPrintable(Name), qPrintable(shownCells(*grid)));
        walk_.expect(Name + "the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
        const QString written = WrittenGhostCells(*grid, HiddenCol, HiddenRow);
        walk_.expect(Name + "hidden cells were written: " + written, written.isEmpty());
    }

    TExStringGrid* grid = nullptr;
    TPopupEdit* link = nullptr;

private:
    WalkFrame& walk_;
    XServerPointer& input_;
};
