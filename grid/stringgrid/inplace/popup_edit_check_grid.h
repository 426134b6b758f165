#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "platform/controls/edit.h"
#include "platform/graphics/bidi_mode.h"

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
