// Every operation that takes a column or a row from the screen or from a selection (a press, a
// key, a clipboard command, a drag, an editing check, a hint, an event it fires), run on a grid
// with a column and a row hidden at every place (to the left or above, inside, to the right or
// below what the operation touches), against the same operation on a grid where nothing is hidden.
#include "grid/columngrid/column_grid_fixture.h"
#include "grid/columngrid/shown_cells.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/grid_undo.h"
#include "grid/foundation/html_controls.h"
#include "grid/stringgrid/clipboard/clipboard_fixture.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/dragdrop/grid_drop_target.h"
#include "grid/stringgrid/editing/editing_fixture.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/input/grid_cursors.h"
#include "grid/stringgrid/input/header_drag_button.h"
#include "grid/stringgrid/input/html_control_editors.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/cell_visuals_test_support.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/automation/scripted_automation.h"
#include "platform/controls/drag_drop_objects.h"
#include "platform/controls/edit.h"
#include "platform/controls/hint_window.h"
#include "platform/controls/image_list.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/scroll_bar.h"
#include "platform/core/stream.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/office/office_servers.h"
#include "platform/office/spreadsheet_server.h"
#include "platform/system/conversions.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"
#include "platform/testkit/scripted_drag.h"
#include "platform/testkit/scripted_screen.h"
#include "platform/testkit/testkit.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The shown columns, each unlike its neighbours in every answer the operations ask of it. A grid
// with hidden parts stores a column "Ghost", unlike all of them, and a row "ghost" among them.
enum { Nr, Name, Mode, Lock, Flag, Note };
constexpr int DataRows = 5;

struct TDefinition {
    QString Header;
    TEditorType Editor = edNormal;
    QStringList Items = {};
    bool ReadOnly = false, Fixed = false;
    int EditLength = 0, MinSize = 0, AutoMinSize = 0;
};

const TDefinition Ghost{"Ghost", edComboList, {"G1", "G2"}, true, false, 9, 89, 99};
const TDefinition Shown[] = {{"Nr"},
                             {"Name", edNormal, {}, false, false, 5, 71, 81},
                             {"Mode", edComboList, {"Off", "On"}, false, false, 0, 72, 82},
                             {"Lock", edNormal, {}, false, true, 0, 73, 83},
                             {"Flag", edDataCheckBox, {}, false, false, 0, 74, 84},
                             {"Note", edNormal, {}, false, false, 3, 75, 85}};

// Where the hidden parts stand: the stored column and row of each, or none (-1). Column 1 stands
// before Name, 6 after Note; row 1 under the header, DataRows + 1 after the last row.
struct THidden {
    int Col = -1, Row = -1;
};

// One grid on its own form, the table windows' way (a fixed column and header row), with the
// events the operations fire written to its log by the names of the columns and rows they mean.
class TTwin {
public:
    explicit TTwin(THidden Hidden = {}) : hidden(Hidden) {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 900, 400);
        grid = PlaceOn<TTestColumnGrid>(form, Bounds(0, 0, 850, 300));
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        std::vector<TDefinition> definitions(std::begin(Shown), std::end(Shown));
        if (hidden.Col >= 0) definitions.insert(definitions.begin() + hidden.Col, Ghost);
        grid->SetColCount(int(definitions.size()));
        grid->SetRowCount(1 + DataRows + (hidden.Row >= 0 ? 1 : 0));
        for (size_t i = 0; i < definitions.size(); ++i) {
            const TDefinition& d = definitions[i];
            TGridColumnItem& item = *grid->Columns().Items(int(i));
            item.SetHeader(d.Header);
            item.SetEditor(d.Editor);
            item.ComboItems().Assign(d.Items);
            item.ReadOnly = d.ReadOnly;
            item.SetFixed(d.Fixed);
            item.EditLength = d.EditLength;
            item.MinSize = d.MinSize;
            item.AutoMinSize = d.AutoMinSize;
            auto& menu = menus.emplace_back(std::make_unique<TPopupMenu>(nullptr));
            menu->Items = {d.Header};
            item.ColumnPopup = menu.get();
            item.ColumnPopupType = cpAllCellsRClick;
        }
        grid->Loaded();
        grid->SetOptions(grid->Options() | goEditing | goColSizing);
        grid->ShowHint = true;
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetColWidths(c, 100);
        int shownRow = 1;
        for (int r = 1; r < grid->RowCount(); ++r) {
            const bool ghostRow = r == hidden.Row;
            for (int c = 0; c < int(definitions.size()); ++c) {
                const QString& header = definitions[c].Header;
                QString text = ghostRow ? "ghost" : header.left(1).toLower() + QString::number(shownRow);
                if (c == 0) text = ghostRow ? "g" : QString::number(shownRow);
                if (header == "Mode") text = ghostRow ? "G1" : shownRow % 2 ? "Off" : "On";
                if (header == "Flag") text = shownRow % 2 ? "Y" : "N";
                grid->SetCells(c, r, text);
            }
            if (!ghostRow) ++shownRow;
        }
        if (hidden.Col >= 0) grid->HideColumn(hidden.Col);
        if (hidden.Row >= 0) grid->HideRow(hidden.Row);
        form->HandleNeeded();
        grid->SetFocus();
        grid->OnColumnPopup = [this](TObject*, int ACol, int ARow, TPopupMenu*) { note("popup", stored(ACol), ARow); };
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note("click", shown(ACol), ARow); };
        grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
            // A press names the shown column, the Space key the stored one.
            note(QStringLiteral("box %1 %2").arg(State).arg(byKey ? stored(ACol) : shown(ACol)), "", ARow);
        };
        grid->OnCheckBoxMouseUp = [this](TObject*, int ACol, int ARow, bool State) {
            note(QStringLiteral("up %1 %2").arg(State).arg(stored(ACol)), "", ARow);
        };
        grid->OnCellsChanged = [this](TObject*, TRect R) {
            log << QStringLiteral("changed %1..%2 rows %3..%4").arg(stored(R.Left), stored(R.Right), row(R.Top), row(R.Bottom));
        };
        // As the table windows answer: the hint of the stored column.
        grid->OnGridHint = [this](TObject*, int ARow, int ACol, QString& Hint) {
            if (ARow == 0) Hint = "hint of " + shown(ACol);
        };
    }
    ~TTwin() { delete form; }

    // The header of a stored column; an index of none names itself.
    QString stored(int ACol) const {
        return ACol >= 0 && ACol < grid->TotalColCount() ? grid->Cells(ACol, 0) : QString("#%1").arg(ACol);
    }
    QString shown(int ACol) const { return stored(grid->RealColIndex(ACol)); }
    // A shown row by the number in its first cell.
    QString row(int ARow) const {
        return ARow >= 0 && ARow < grid->RowCount() ? "r" + grid->Cells(0, ARow) : QString("#%1").arg(ARow);
    }
    void note(const QString& What, const QString& Column, int ARow) { log << What + " " + Column + " " + row(ARow); }

    QString cells() const { return ShownCells(*grid); }
    // Which shown cells keep a look of their own.
    QString looks() const {
        QString out;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c) out += grid->HasCellProperties(grid->RealColIndex(c), r) ? 'x' : '.';
        return out;
    }
    QString widths() const {
        QStringList out;
        for (int c = 0; c < grid->ColCount(); ++c) out << QString::number(grid->ColWidths(c));
        return out.join(',');
    }
    // The row marks of the shown rows, by stored row as the grid keeps them: modified, selected.
    QString marks() const {
        QString out;
        for (int r = 1; r < grid->RowCount(); ++r)
            out += QString(grid->RowModified(grid->RealRowIndex(r)) ? "m" : "-") + (grid->IsSelected(Name, r) ? "s " : "- ");
        return out;
    }
    // The hidden column and row, shown again: nothing may have reached their texts or marks.
    QString hiddenParts() const {
        grid->UnHideRowsAll();
        grid->UnHideColumnsAll();
        // A row hidden below the row the floating footer shows comes back before it, the footer
        // row staying last: put it back where it was stored, to read it there.
        TFloatingFooter& footer = grid->FloatingFooter();
        if (hidden.Row == grid->RowCount() - 1 && footer.Visible && footer.FooterStyle == fsFixedLastRow) {
            footer.SetVisible(false);
            grid->MoveRow(hidden.Row - 1, hidden.Row);
        }
        QStringList out;
        if (hidden.Row >= 0) {
            for (int c = 0; c < grid->ColCount(); ++c) out << grid->Cells(c, hidden.Row);
            out << (grid->RowModified(hidden.Row) ? "modified" : "");
        }
        for (int r = 0; hidden.Col >= 0 && r < grid->RowCount(); ++r) out << grid->Cells(hidden.Col, r);
        return out.join(',');
    }
    // How a shown cell is painted: its brush, its gradient's end, and whether it shows fixed or
    // selected.
    QString painted(int ACol, int ARow) const {
        TGridDrawState state = 0;
        TBrush brush;
        TFont font;
        const TColor to = look(ACol, ARow, state, brush, font);
        return QStringLiteral("%1>%2%3%4")
            .arg(brush.Color, 0, 16)
            .arg(to, 0, 16)
            .arg(state & gdFixed ? " fixed" : "")
            .arg(state & gdSelected ? " selected" : "");
    }
    // The look the painter takes for a shown cell: its state, brush and font; the gradient's end.
    TColor look(int ACol, int ARow, TGridDrawState& State, TBrush& Brush, TFont& Font) const {
        const TCellVisuals v = CellVisuals(*grid, ACol, ARow, State, true);
        State = v.State;
        Brush = v.Brush;
        Font.Assign(v.Font);
        return v.ColorTo;
    }
    // The shown cells a step asks to repaint.
    QStringList repainted(const std::function<void()>& Step) const {
        QStringList out;
        for (const TPoint& cell : RepaintedCells(*grid, Step)) out << shown(cell.X) + " " + row(cell.Y);
        return out;
    }
    TPoint middle(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    TForm* form = nullptr;
    TTestColumnGrid* grid = nullptr;
    std::vector<std::unique_ptr<TPopupMenu>> menus;
    QStringList log;
    bool byKey = false;
    const THidden hidden;
};

// What one operation does, told by shown columns and rows.
using TOperation = std::function<QStringList(TTwin&)>;

// A double click at a point of the grid: a press, its release, the second press and its release.
void doubleClick(TTwin& t, TPoint At) {
    for (const uint32_t msg : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        mouseMessage(*t.grid, msg, At.X, At.Y, msg == WM_LBUTTONUP ? 0u : unsigned(MK_LBUTTON));
}

// Double clicks on a few cells: where each leaves the current cell and the text editor it opened,
// which Esc then closes; the double clicks heard.
QStringList doubleClickedCells(TTwin& t) {
    t.grid->OnDblClickCell = [&t](TObject*, int ARow, int ACol) { t.note("double", t.shown(ACol), ARow); };
    QStringList out;
    for (const TPoint cell : {TPoint{Name, 1}, TPoint{Mode, 3}, TPoint{Lock, 3}, TPoint{Note, DataRows}}) {
        doubleClick(t, t.middle(cell.X, cell.Y));
        TInplaceEdit* edit = t.grid->InplaceEditor();
        const bool open = t.grid->EditorMode() && edit && edit->Visible();
        out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + (open ? " edits " + edit->Text() : QString());
        keyPress(*FocusedControl(), VK_ESCAPE);
    }
    return out + t.log;
}

// Opens what F2 opens on a cell and tells it, then leaves it with Esc.
QString openWithF2(TTwin& t, int ACol, int ARow) {
    t.grid->FocusCell(ACol, ARow);
    keyPress(*t.grid, VK_F2);
    QString opened = "nothing";
    if (t.grid->InplaceEditor() && t.grid->InplaceEditor()->Visible()) opened = "text";
    else if (t.grid->EditCtrl() == t.grid->Combobox() && t.grid->Combobox()->Visible())
        opened = "combo " + t.grid->Combobox()->Items().join('/');
    if (opened != "nothing") keyPress(*FocusedControl(), VK_ESCAPE);
    return opened;
}

// Where moved columns went: the cells, what F2 opens on each data column of row 2, and the log.
QStringList columnsAfterMove(TTwin& t) {
    QStringList out{t.cells()};
    for (int c = Name; c <= Note; ++c) out << openWithF2(t, c, 2);
    return out + t.log;
}

// A press on a shown cell that moves the pointer with the button held: the drag the scripted loop walks.
void pressAndDrag(TTwin& t, int ACol, int ARow) {
    const TPoint at = t.middle(ACol, ARow);
    mouseMessage(*t.grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
    mouseMessage(*t.grid, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
}

// A column list's drag: the grid told of the list's stored column, then that column dragged
// onto the shown cell.
void dragFromColumnList(TTwin& t, int Col, TListBox& List, int ACol, int ARow) {
    t.grid->OleColumnDragStart(Col, 0, &List);
    ScriptedDrag drag;
    drag.moveTo(*t.grid, t.middle(ACol, ARow)).dropAt(*t.grid, t.middle(ACol, ARow));
    uint32_t effect = DROPEFFECT_NONE;
    BeginColumnDrag(std::make_shared<TASGDropSource>(), Col, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect);
}

// A press on a header cell dragged to another one: the selection it leaves, and its copy.
QStringList dragSelect(TTwin& t, TPoint From, TPoint To) {
    mouseMove(*t.grid, From.X, From.Y);
    mouseMessage(*t.grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
    mouseMessage(*t.grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
    mouseMessage(*t.grid, WM_LBUTTONUP, To.X, To.Y);
    const TGridRect s = t.grid->Selection();
    t.grid->CopySelectionToClipboard();
    return {QStringLiteral("%1,%2-%3,%4").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom), Clipboard().AsText()};
}

// The hint shown over each data column of a row, the pointer leaving the grid in between.
QStringList hintsOfRow(TTwin& t, int ARow) {
    TScriptedScreen screen;
    screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
    QStringList out;
    for (int c = Name; c <= Note; ++c) {
        const TPoint p = t.middle(c, ARow);
        mouseMove(*t.grid, p.X, p.Y);
        advance(HintPause);
        const THintWindow* hint = TExStringGridPrivate::of(*t.grid).FCellHintWnd;
        out << (hint && hint->Showing() ? hint->Caption() : QString("no hint"));
        mouseMove(*t.form, 880, 380);
    }
    return out;
}

// Insert after the second shown row, then Delete on the fourth: the cells after each.
QStringList insertAndDeleteByKeys(TTwin& t) {
    TNavigation& nav = t.grid->Navigation();
    nav.AllowInsertRow = nav.AllowDeleteRow = true;
    nav.InsertPosition = pInsertAfter;
    t.grid->SetOptions(t.grid->Options() & ~goEditing);
    t.grid->FocusCell(Name, 2);
    keyPress(*t.grid, VK_INSERT);
    const QString inserted = t.cells() + QStringLiteral(" at %1").arg(t.grid->Row());
    t.grid->FocusCell(Name, 4);
    keyPress(*t.grid, VK_DELETE);
    return {inserted, t.cells()};
}

// The editor opened on the cell by F2 and left by the key; an editor open after it is taken back.
void leaveEditorByKey(TTwin& t, int ACol, int ARow, uint16_t Key, TShiftState Shift) {
    t.grid->SetFocus();
    t.grid->FocusCell(ACol, ARow);
    keyPress(*t.grid, VK_F2);
    keyPress(*FocusedControl(), Key, Shift);
    if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
}

// Row marks kept by stored row, rows selected one by one.
void markRowsByStoredRow(TTwin& t) {
    t.grid->MouseActions().SetDisjunctRowSelect(true);
    t.grid->MouseActions().RowSelectPersistent = true;
    t.grid->ShowModified().Enabled = true;
}

// A step on the picked (or the other) rows, rows 2 and 4 picked one by one on a fresh twin, with
// the marks kept by shown row and by stored row: what it tells for each.
QStringList forRowsPicked(const TTwin& t, const std::function<QStringList(TTwin&, bool Picked)>& Step) {
    QStringList out;
    for (const bool picked : {true, false})
        for (const bool persistent : {false, true}) {
            TTwin fresh(t.hidden);
            fresh.grid->MouseActions().SetDisjunctRowSelect(true);
            fresh.grid->MouseActions().RowSelectPersistent = persistent;
            fresh.grid->SelectRows(2, 1);
            fresh.grid->SelectRows(4, 1);
            out << Step(fresh, picked);
        }
    return out;
}

// The text put on the clipboard and pasted over a selection: the cells after.
QString pastedOver(TTwin& t, const QString& Text, TGridRect Selection) {
    Clipboard().SetContent(Text, {});
    t.grid->SetSelection(Selection);
    t.grid->PasteSelectionFromClipboard();
    return t.cells();
}

// Rows 2 and 4 picked one by one, the selection on row 4, dragged into a grid with nothing hidden
// and moved: with the cell block or as text, the rows taken out with the row selection.
QStringList dragPickedRows(TTwin& t, bool CellBlock, bool TakeOut) {
    t.grid->SetOptions(t.grid->Options() & ~goEditing);
    if (TakeOut) t.grid->SetOptions(t.grid->Options() | goRowSelect);
    t.grid->Navigation().AllowFmtClipboard = CellBlock;
    t.grid->MouseActions().SetDisjunctRowSelect(true);
    t.grid->DragDropSettings().OleDropSource = true;
    t.grid->DragDropSettings().OleRemoveRows = TakeOut;
    TTwin target;
    target.grid->Navigation().AllowFmtClipboard = CellBlock;
    target.grid->DragDropSettings().SetOleDropTarget(true);
    t.grid->SelectRows(2, 1);
    t.grid->SelectRows(4, 1);
    t.grid->SetSelection({Name, 4, Mode, 4});
    ScriptedDrag drag;
    drag.dropAt(*target.grid, target.middle(Name, 1));
    pressAndDrag(t, Name, 4);
    return {t.cells(), target.cells()};
}

// The cells of the first two rows of Name and Mode moved by a drag one column right and one row
// down within the grid, with the cell block or as text: the drop lands over a part of them.
QStringList moveOverItself(TTwin& t, bool CellBlock) {
    t.grid->Navigation().AllowFmtClipboard = CellBlock;
    t.grid->Navigation().AllowClipboardAlways = true;
    t.grid->DragDropSettings().OleDropSource = true;
    t.grid->DragDropSettings().SetOleDropTarget(true);
    t.grid->SetOptions(t.grid->Options() & ~goEditing);
    t.grid->SetSelection({Name, 1, Mode, 2});
    ScriptedDrag drag;
    drag.dropAt(*t.grid, t.middle(Mode, 2));
    pressAndDrag(t, Name, 1);
    return {t.cells()};
}

// A picture told by its hash: the twin compares the pictures, not what they show.
QString pictureOf(const QImage& Image) {
    return QString::number(qHashBits(Image.constBits(), size_t(Image.sizeInBytes())), 16);
}

// The grid's first page printed into a picture.
QString printedPage(TTwin& t) {
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TCanvas canvas(&painter);
        t.grid->PrintPreview(canvas, TRect{0, 0, 600, 600});
    }
    return pictureOf(page);
}

// A range merged over the stored rows between shown rows 1 and 5 and the stored columns between
// Name and Flag while everything shows, so that the hidden row and column stand above (left of)
// it, on its first, a middle or its last line, or below (right of) it once they go out of view
// again. Its text (Text) and colour stand in its first shown cell. The stored range.
TRect mergeAroundHiddenParts(TTwin& t, const QString& Text = "big") {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    const auto storedRow = [&](int r) { return r + (t.hidden.Row >= 0 && r >= t.hidden.Row ? 1 : 0); };
    const auto storedCol = [&](int c) { return c + (t.hidden.Col >= 0 && c >= t.hidden.Col ? 1 : 0); };
    const TRect range{storedCol(Name) + 1, storedRow(1) + 1, storedCol(Flag) - 1, storedRow(5) - 1};
    g.SetCells(storedCol(Mode), storedRow(2), Text);
    g.SetColors(storedCol(Mode), storedRow(2), clYellow);
    g.MergeCells(range.Left, range.Top, range.Right - range.Left + 1, range.Bottom - range.Top + 1);
    if (t.hidden.Row >= 0) g.HideRow(t.hidden.Row);
    if (t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
    return range;
}

// The merged cells among the shown data cells, by shown columns: "B" the first shown cell of a
// range, "m" the others, "." a cell of its own.
QString shownMerges(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    QString out;
    for (int r = 1; r < g.RowCount(); ++r, out += ' ')
        for (int c = Name; c < g.ColCount(); ++c) {
            const int col = g.RealColIndex(c);
            const TPoint base = g.BaseCell(col, r);
            out += !g.IsMergedCell(col, r) ? '.' : c == g.RealToDisplCol(base.X) && r == base.Y ? 'B' : 'm';
        }
    return out;
}

// The merged cells among the shown data cells (shownMerges); then the rows and columns a
// selection of the range counts.
QString mergedShape(TTwin& t) {
    const QString out = shownMerges(t);
    t.grid->SetSelection({Mode, 2, Mode, 2});
    return out + QStringLiteral("selected %1 x %2").arg(t.grid->SelectedColCount()).arg(t.grid->SelectedRowCount());
}

// Everything shown again: the rows and columns the range at its first stored cell covers, the
// hidden row and column not counted, with its text.
QString mergedWhenAllShows(TTwin& t, TPoint First) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    const TRect whole = g.FullCell(First.X, First.Y);
    const auto inside = [](int Hidden, int From, int To) { return Hidden >= From && Hidden <= To ? 1 : 0; };
    return QStringLiteral("%1 x %2 %3")
        .arg(whole.Right - whole.Left + 1 - inside(t.hidden.Col, whole.Left, whole.Right))
        .arg(whole.Bottom - whole.Top + 1 - inside(t.hidden.Row, whole.Top, whole.Bottom))
        .arg(g.Cells(First.X + inside(t.hidden.Col, First.X, First.X), First.Y + inside(t.hidden.Row, First.Y, First.Y)));
}

// What the grid hands a word processor and a spreadsheet run by scripts: every call, and the
// values of the sheet's one array.
QStringList officeExports(TTwin& t) {
    TAutomationServers servers;
    TOfficeServersOverride scope(servers);
    auto word = TScriptedAutoObject::Root("Word");
    auto excel = TScriptedAutoObject::Root("Excel");
    servers.SetActive("word.application", word);
    servers.SetActive("excel.application", excel);
    t.grid->SaveToDOC("out.docx", true);
    t.grid->SaveToXLS("out.xlsx", true);
    QStringList out = word->Log() + excel->Log();
    const OleVariant written =
        excel->Child("WorkBooks")->Child("Add")->Child("Sheets")->Child("Range")->Written("Value");
    const TVariantArray& values = written.Array();
    for (int r = values.LowRow(); r <= values.HighRow(); ++r)
        for (int c = values.LowCol(); c <= values.HighCol(); ++c) out << values.At(r, c).ToString();
    return out;
}

// Merges the shown columns From .. To over the shown rows Top .. Bottom by stored columns, from
// the hidden column when it stands just before From: that range's base is out of view. The
// stored column of the base.
int mergeFromHidden(TTwin& t, int From, int To, int Top, int Bottom) {
    const int left = t.hidden.Col == From ? From : t.grid->RealColIndex(From);
    t.grid->MergeCells(left, Top, t.grid->RealColIndex(To) - left + 1, Bottom - Top + 1);
    return left;
}

// With the footer shown, a range over Name .. Lock on rows 2 and 3 and one over the footer row,
// each from the hidden column when it stands just before Name, holding "big" and "merged": what
// Look sees. The texts went to the ranges' bases, which may stand in the hidden column: they are
// put back after, so that the hidden parts compare as they stood.
QStringList withRangesFromHidden(TTwin& t, const std::function<QStringList()>& Look) {
    t.grid->FloatingFooter().SetVisible(true);
    const int last = t.grid->RowCount() - 1;
    const int body = mergeFromHidden(t, Name, Lock, 2, 3), footer = mergeFromHidden(t, Name, Lock, last, last);
    const QString bodyText = t.grid->Cells(body, 2), footerText = t.grid->Cells(footer, last);
    t.grid->SetCells(body, 2, "big");
    t.grid->SetCells(footer, last, "merged");
    const QStringList out = Look();
    t.grid->SetCells(body, 2, bodyText);
    t.grid->SetCells(footer, last, footerText);
    return out;
}

// While everything shows: the cells of the hidden column and row (found by their texts, wherever
// steps moved them) that lie in merged ranges.
int hiddenPartsMerged(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    int merged = 0;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) merged += (g.Cells(c, 0) == Ghost.Header || g.Cells(0, r) == "g") && g.IsMergedCell(c, r);
    return merged;
}

// The range of mergeAroundHiddenParts, the hidden parts out of view again; how many of their cells it took in.
int mergeAroundAndCount(TTwin& t, const QString& Text = "big") {
    mergeAroundHiddenParts(t, Text);
    t.grid->UnHideRowsAll();
    t.grid->UnHideColumnsAll();
    const int merged = hiddenPartsMerged(t);
    if (t.hidden.Col >= 0) t.grid->HideColumn(t.hidden.Col);
    if (t.hidden.Row >= 0) t.grid->HideRow(t.hidden.Row);
    return merged;
}

// Everything shown again, the merged cells with the hidden column and row left out of the view:
// "B" a range's first cell left in the view, with its own text, "m" the others, "." a cell of
// its own; and whether the hidden parts are back in the ranges they were merged into (Merged
// of their cells).
QString mergedWithAllShown(TTwin& t, int Merged) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    std::vector<int> cols, rows;
    for (int c = 1; c < g.ColCount(); ++c)
        if (g.Cells(c, 0) != Ghost.Header) cols.push_back(c);
    for (int r = 1; r < g.RowCount(); ++r)
        if (g.Cells(0, r) != "g") rows.push_back(r);
    const auto firstOf = [](const std::vector<int>& Lines, int From) { return *std::lower_bound(Lines.begin(), Lines.end(), From); };
    QString out;
    for (int r : rows) {
        for (int c : cols) {
            if (!g.IsMergedCell(c, r)) out += '.';
            else if (const TRect range = g.FullCell(c, r); c == firstOf(cols, range.Left) && r == firstOf(rows, range.Top))
                out += "B(" + g.Cells(c, r) + ")";
            else out += 'm';
        }
        out += ' ';
    }
    return out + (hiddenPartsMerged(t) == Merged ? "hidden parts merged back" : "hidden parts left out");
}

// A merged range over Mode and Lock in shown rows 2 to 4 with the text Text (yellow, as its first
// shown cell shows it), written by a step through its first shown cell: merged while everything
// shows (its first column may go out of view after) or merged from the hidden column while it
// stands just before Mode (its base out of view). Every column edits with Editor. The range's
// text and how its first shown cell is painted after the step, and again once everything shows:
// what was written into it meanwhile is the range's.
QStringList writeMergedRange(TTwin& t, bool FromHidden, const std::function<void()>& Step, TEditorType Editor = edNormal,
                             const QString& Text = "big") {
    // Texts typed into the range go through the same editor, whichever column holds its base.
    for (int c = 0; c < t.grid->TotalColCount(); ++c) {
        t.grid->Columns().Items(c)->SetEditor(Editor);
        t.grid->Columns().Items(c)->ComboItems().Assign(QStringList{"1", "12", "125"});
    }
    if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = false;
    if (FromHidden) {
        t.grid->SetCells(mergeFromHidden(t, Mode, Lock, 2, 4), 2, Text);
        t.grid->SetColors(t.grid->RealColIndex(Mode), 2, clYellow);
    } else {
        mergeAroundAndCount(t, Text);
        const int col = t.grid->RealColIndex(Mode), row = t.grid->RealRowIndex(2);
        t.grid->UnHideRowsAll();
        t.grid->UnHideColumnsAll();
        const TRect range = t.grid->FullCell(col, row);
        t.grid->SetCells(range.Left, range.Top, Text);
        t.grid->SetColors(range.Left, range.Top, clYellow);
        if (t.hidden.Col >= 0) t.grid->HideColumn(t.hidden.Col);
        if (t.hidden.Row >= 0) t.grid->HideRow(t.hidden.Row);
    }
    const int col = t.grid->RealColIndex(Mode), row = t.grid->RealRowIndex(2);
    // Its text, and the look of the shown cell that stands for it, the focus elsewhere.
    const auto range = [&](bool Look) {
        const TPoint base = t.grid->BaseCell(col, row);
        t.grid->FocusCell(Note, t.grid->RowCount() - 1);
        const TExStringGridPrivate& p = TExStringGridPrivate::of(*t.grid);
        const TExStringGridPrivate::TShownRange shown = p.shownRange(p.shown(TRealCol(col)), p.shown(TRealRow(row)));
        int image = -1;
        t.grid->GetImageIdx(p.real(shown.Left).Value, shown.Top.Value, image);
        const QString text = t.grid->Cells(base.X, base.Y);
        return Look ? QStringLiteral("%1 %2 image %3").arg(text, t.painted(shown.Left.Value, shown.Top.Value)).arg(image) : text;
    };
    Step();
    const QString written = range(true);
    t.grid->UnHideRowsAll();
    t.grid->UnHideColumnsAll();
    return {written, range(true)};
}

// The steps that write a merged range by its first shown cell.
const std::pair<const char*, std::function<void(TTwin&)>> RangeWriters[] = {
    {"typed",
     [](TTwin& t) {
         t.grid->FocusCell(Mode, 2);
         for (QChar ch : QString("typed")) typeChar(*FocusedControl(), ch);
         keyPress(*FocusedControl(), VK_RETURN);
     }},
    {"typed and taken back by Esc",
     [](TTwin& t) {
         t.grid->FocusCell(Mode, 2);
         keyPress(*t.grid, VK_F2);
         typeChar(*FocusedControl(), 'z');
         keyPress(*FocusedControl(), VK_ESCAPE);
     }},
    {"one value pasted",
     [](TTwin& t) {
         Clipboard().SetContent("pasted", {});
         t.grid->SetSelection({Mode, 2, Mode, 2});
         t.grid->PasteSelectionFromClipboard();
     }},
    {"cleared",
     [](TTwin& t) {
         t.grid->SetSelection({Mode, 2, Mode, 2});
         t.grid->ClearSelection();
     }},
};

// Each editor control opened by F2 on the first shown cell of writeMergedRange's range, its value
// changed from the one it opened with and the edit left by Enter: what it writes and paints.
void openOnRange(TTwin& t) {
    t.grid->SetFocus();
    t.grid->FocusCell(Mode, 2);
    keyPress(*t.grid, VK_F2);
}
void leaveWith(uint16_t Key) { keyPress(*FocusedControl(), Key); }
// A digit typed after the value (End, or Right in a spin, where End steps to the minimum).
template <uint16_t Key = VK_END>
void typedAtEnd(TTwin& t) {
    openOnRange(t);
    leaveWith(Key);
    typeChar(*FocusedControl(), '5');
    leaveWith(VK_RETURN);
}
// The value stepped by a key: Page Up for a spin, Up for a date's field.
template <uint16_t Key>
void steppedUp(TTwin& t) {
    openOnRange(t);
    leaveWith(Key);
    leaveWith(VK_RETURN);
}
// A picker's pop-up opened, its next item taken, which leaves the edit.
void nextPicked(TTwin& t) {
    openOnRange(t);
    keyPress(*FocusedControl(), VK_DOWN, ssAlt);
    leaveWith(VK_RIGHT);
    leaveWith(VK_RETURN);
    processPosted();
}
const struct {
    const char* name;
    TEditorType editor;
    QString text;
    std::function<void(TTwin&)> step;
    // The range's text after the edit, where the picked value is not a text.
    QString after = {};
} RangeControlEdits[] = {
    {"spin", edSpinEdit, "12", typedAtEnd<VK_RIGHT>},
    {"float spin", edFloatSpinEdit, "12", steppedUp<VK_PRIOR>},
    {"time spin", edTimeSpinEdit, "10:12", steppedUp<VK_PRIOR>},
    {"edit button", edEditBtn, "12", typedAtEnd<>},
    {"unit edit button", edUnitEditBtn, "12", typedAtEnd<>},
    {"combo", edComboEdit, "12", typedAtEnd<>},
    {"combo list", edComboList, "12",
     [](TTwin& t) {
         openOnRange(t);
         leaveWith(VK_DOWN);
         leaveWith(VK_RETURN);
     }},
    {"date picker", edDateEdit, "", steppedUp<VK_UP>},
    {"colour picker", edColorPickerDropDown, "", nextPicked},
    {"image picker", edImagePickerDropDown, "1",
     [](TTwin& t) {
         t.grid->AddImageIdx(t.grid->RealColIndex(Mode), 2, 1, haLeft, vaTop);
         nextPicked(t);
     },
     "1"},
    {"image picker on the cell's number", edImagePickerDropDown, "1",
     [](TTwin& t) {
         t.grid->AddDataImage(t.grid->RealColIndex(Mode), 2, 0, haLeft, vaTop);
         nextPicked(t);
     },
     "2"},
};

// ---- printing (n130): what the print engine draws of each cell, by the stored column and the
// shown row OnCustomCellDraw names, with its rectangle on the page, and the page as a picture.
QStringList printedCells(TTwin& t, const std::function<void(TCanvas&, TRect)>& Print) {
    QStringList out;
    t.grid->OnCustomCellDraw = [&](TObject*, TCanvas&, int ACol, int ARow, TGridDrawState, TRect R, bool) {
        out << QStringLiteral("%1 %2 %3,%4,%5,%6").arg(t.stored(ACol), t.row(ARow)).arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
    };
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TCanvas canvas(&painter);
        Print(canvas, TRect{0, 0, 600, 600});
    }
    t.grid->OnCustomCellDraw = nullptr;
    return out << pictureOf(page);
}

// What an operation must give on the grid with nothing hidden, when that is not obvious from the
// twin alone: a fault that stands whatever is hidden.
const struct {
    const char* name;
    TOperation run;
    QStringList plain = {};
    // Rows and columns put in, taken out, sorted or swapped move the hidden parts; what they hold
    // is the walk's to check.
    bool movesRows = false;
} Operations[] = {
    {"cut of a selection",
     [](TTwin& t) {
         t.grid->SetSelection({Name, 2, Flag, 3});
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()} + t.log;
     }},
    {"cut of the save range",
     [](TTwin& t) {
         t.grid->CutToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()} + t.log;
     }},
    {"cut of a selection that takes the cells' looks",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c) t.grid->SetColors(t.grid->RealColIndex(c), r, clYellow);
         t.grid->SetSelection({Name, 2, Mode, 3});
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells(), t.looks()};
     }},
    {"cut of selected columns",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         t.grid->SetColSelect(Mode, true);
         t.grid->SetColSelect(Note, true);
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()};
     }},
    {"clear of a selection",
     [](TTwin& t) {
         t.grid->SetSelection({Name, 2, Flag, 3});
         t.grid->ClearSelection();
         return QStringList{t.cells()};
     }},
    {"clear of selected columns",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         t.grid->SetColSelect(Mode, true);
         t.grid->SetColSelect(Note, true);
         t.grid->ClearSelection();
         return QStringList{t.cells()};
     }},
    {"copy of a selection",
     [](TTwin& t) {
         t.grid->SetSelection({Mode, 1, Note, 4});
         t.grid->CopySelectionToClipboard();
         return QStringList{Clipboard().AsText()};
     }},
    {"copy of a selection that starts with rich text",
     [](TTwin& t) {
         t.grid->Navigation().AllowRTFClipboard = true;
         t.grid->SetCells(t.grid->RealColIndex(Mode), 2, "{\\rtf1 \\b On\\b0}");
         t.grid->SetSelection({Mode, 2, Lock, 2});
         t.grid->CopySelectionToClipboard();
         return QStringList{Clipboard().AsText(), RichTextFromClipboardData(Clipboard().FormatData(RichTextClipboardFormat))};
     }},
    {"copy and paste of the cell block",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetColors(t.grid->RealColIndex(Name), 2, clYellow);
         t.grid->SetSelection({Name, 2, Mode, 3});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Flag, 4, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), t.looks()};
     }},
    {"paste of a cell block from a grid with nothing hidden",
     [](TTwin& t) {
         TTwin source;
         source.grid->Navigation().AllowFmtClipboard = true;
         source.grid->SetColors(Mode, 3, clYellow);
         source.grid->SetSelection({Name, 2, Mode, 3});
         source.grid->CopySelectionToClipboard();
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetSelection({Flag, 4, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), t.looks()};
     }},
    {"cell block copied into a grid with nothing hidden",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetColors(t.grid->RealColIndex(Mode), 3, clYellow);
         t.grid->SetSelection({Name, 2, Flag, 3});
         t.grid->CopySelectionToClipboard();
         TTwin target;
         target.grid->Navigation().AllowFmtClipboard = true;
         target.grid->SetSelection({Name, 4, Name, 4});
         target.grid->PasteSelectionFromClipboard();
         return QStringList{Clipboard().AsText(), target.cells(), target.looks()};
     }},
    {"cell block pasted over a wide selection",
     [](TTwin& t) {
         TTwin source;
         source.grid->Navigation().AllowFmtClipboard = true;
         source.grid->SetSelection({Name, 1, Note, 2});
         source.grid->CopySelectionToClipboard();
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetSelection({Name, 3, Note, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), t.looks()};
     }},
    {"cell block pasted at the last shown column and row grows the grid",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetSelection({Name, 1, Mode, 2});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Note, DataRows, Note, DataRows});
         t.grid->PasteSelectionFromClipboard();
         QStringList out{t.cells()};
         for (int c = Note; c < t.grid->ColCount(); ++c) out << openWithF2(t, c, 2);
         return out;
     },
     {},
     true},
    {"cell block dragged and moved within the grid",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->SetColors(t.grid->RealColIndex(Mode), 2, clYellow);
         t.grid->SetSelection({Name, 1, Flag, 2});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Mode, 4));
         pressAndDrag(t, Name, 1);
         return QStringList{t.cells(), t.looks()};
     }},
    {"row selected one by one dragged above itself, rows put in and the dragged row taken out",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleInsertRows = s.OleRemoveRows = true;
         s.SetOleDropTarget(true);
         t.grid->SetSelection({Name, 4, Note, 4});
         t.grid->SetRowSelect(4, true);
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 2));
         pressAndDrag(t, Name, 4);
         return QStringList{t.marks(), t.cells()};
     },
     {"-- -- -- -- -- ", "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|,n4,On,l4,N,n4|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|"
                         "5,n5,Off,l5,Y,n5"},
     true},
    {"header check box that checks all",
     [](TTwin& t) {
         t.grid->MouseActions().CheckAllCheck = true;
         // The header is no cell the columns let edit.
         t.grid->ControlLook().CheckAlwaysActive = true;
         const int flag = t.grid->RealColIndex(Flag);
         t.grid->AddCheckBox(flag, 0, false, false);
         for (int r = 1; r <= DataRows; ++r) t.grid->AddCheckBox(flag, r, false, false);
         const TPoint p = t.middle(Flag, 0);
         const TRect cell = t.grid->CellRect(Flag, 0);
         for (int x = cell.Left + 1; x < cell.Right && !t.grid->IsChecked(t.grid->RealColIndex(Flag), 0); ++x) click(*t.grid, x, p.Y);
         QString states;
         for (int r = 1; r <= DataRows; ++r) states += t.grid->IsChecked(flag, t.grid->RealRowIndex(r)) ? '1' : '0';
         return QStringList{t.cells(), states};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "11111"}},
    {"modified marks by a press and by Space on check boxes",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         const TPoint p = t.middle(Flag, 2);
         click(*t.grid, p.X, p.Y);
         t.grid->FocusCell(Flag, 4);
         keyPress(*t.grid, VK_SPACE);
         return QStringList{t.cells(), t.marks()};
     }},
    {"Ctrl+A with row marks kept by stored row",
     [](TTwin& t) {
         markRowsByStoredRow(t);
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, 'A', ssCtrl);
         return QStringList{t.marks(), QString::number(t.grid->RowSelectCount())};
     }},
    {"row marks kept by stored row follow the editor's advance",
     [](TTwin& t) {
         markRowsByStoredRow(t);
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_DOWN);
         const QString byDown = t.marks();
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_RETURN);
         return QStringList{byDown, t.marks()};
     }},
    {"copy of a selection that starts and ends inside merged cells",
     [](TTwin& t) {
         const auto merge = [&](int From, int To, int Top, int Rows) {
             const int left = t.grid->RealColIndex(From);
             t.grid->MergeCells(left, Top, t.grid->RealColIndex(To) - left + 1, Rows);
         };
         merge(Name, Mode, 2, 1);
         merge(Flag, Note, 3, 2);
         t.grid->SetSelection({Mode, 2, Flag, 3});
         t.grid->CopySelectionToClipboard();
         const TGridRect s = t.grid->Selection();
         return QStringList{Clipboard().AsText(), QStringLiteral("%1,%2-%3,%4").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom)};
     }},
    {"press across a radio group in a cell with a font of its own",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         TStringList* options = t.grid->CreateRadio(note, 3, 1, -1);
         for (const char* option : {"aa", "bbbbbb", "c"}) options->Add(option);
         t.grid->SetFontSizes(note, 3, 16);
         const TRect cell = t.grid->CellRect(Note, 3);
         QStringList out;
         for (int x = cell.Left + 2; x < cell.Right; x += 6) {
             click(*t.grid, x, (cell.Top + cell.Bottom) / 2);
             advance(1000);
             int chosen = -1;
             t.grid->GetRadioIdx(note, 3, chosen);
             out << QString::number(chosen);
         }
         return out;
     }},
    {"background of the records made for new cell looks",
     [](TTwin& t) {
         for (int c = 0; c < t.grid->TotalColCount(); ++c) t.grid->Columns().Items(c)->SetColor(clAqua);
         QStringList out;
         for (int c = Nr; c <= Note; ++c) out << QString::number(t.grid->GetCellProperties(t.grid->RealColIndex(c), 2)->BrushColor(), 16);
         return out;
     }},
    {"cells of a column picked in disjunct column selection",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         t.grid->SetColSelect(Mode, true);
         QStringList out;
         for (int c = Name; c <= Note; ++c) out << t.painted(c, 2);
         return out;
     }},
    {"own colour of a fixed cell beside a check box",
     [](TTwin& t) {
         t.grid->AddCheckBox(t.grid->RealColIndex(Mode), 2, false, false);
         t.grid->SetColors(t.grid->RealColIndex(Lock), 2, clYellow);
         QStringList out;
         for (int c = Name; c <= Note; ++c) out << t.painted(c, 2);
         return out;
     }},
    {"header repainted when the filter of its column is taken away",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         t.grid->Filter().GetColFilter(note)->Condition = "n1";
         return t.repainted([&] { t.grid->Filter().RemoveColumnFilter(note); });
     },
     {"Note rNr"}},
    {"cell colours repaint their own cells, also after rows and columns were swapped and a row moved",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         QStringList out = t.repainted([&] { t.grid->SetColors(real(Note), 2, clYellow); });
         t.grid->SetColors(real(Name), 3, clYellow);
         TCellProperties* held = t.grid->GetCellProperties(real(Mode), 1);
         t.grid->SwapRows(1, 3);
         t.grid->SwapColumns(Name, Mode);
         t.grid->MoveRow(5, 2);
         out += t.repainted([&] { t.grid->SetColors(real(Mode), 1, clRed); });
         out += t.repainted([&] { held->SetBrushColor(clLime); });
         return out;
     },
     {"Note r2", "Name r3", "Mode r1"},
     true},
    {"balloon of a merged cell while the pointer moves within it",
     [](TTwin& t) {
         TScriptedScreen screen;
         screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
         t.grid->Balloon().SetEnable(true);
         t.grid->Balloon().InitialDelay = 100;
         const int left = t.grid->RealColIndex(Name);
         t.grid->MergeCells(left, 3, t.grid->RealColIndex(Lock) - left + 1, 1);
         t.grid->AddBalloon(left, 3, "Title", "text", biInfo);
         QStringList out;
         for (int c = Name; c <= Lock; ++c) {
             // The middle of the column's own part of the merged cell.
             mouseMove(*t.grid, t.middle(c, 0).X, t.middle(c, 3).Y);
             // Shown once; moving within the cell must not take it away.
             if (c == Name) advance(100);
             out << (t.grid->BalloonWindow() && t.grid->BalloonWindow()->Showing() ? t.grid->BalloonWindow()->Caption() : "none");
         }
         return out;
     },
     {"Title\ntext", "Title\ntext", "Title\ntext"}},
    {"paste into a selection",
     [](TTwin& t) {
         Clipboard().SetContent("p\tq\tr\ts\r\nt\tu\tv\tw\r\n", {});
         t.grid->SetSelection({Name, 2, Name, 2});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells()} + t.log;
     }},
    {"one value pasted over a selection",
     [](TTwin& t) {
         t.grid->Navigation().AllowSmartClipboard = true;
         Clipboard().SetContent("x", {});
         t.grid->SetSelection({Flag, 2, Flag, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells()};
     }},
    {"check texts of a column pasted, read and written by stored row",
     [](TTwin& t) {
         TGridColumnItem& flag = *t.grid->Columns().Items(t.grid->RealColIndex(Flag));
         flag.CheckTrue = "1";
         flag.CheckFalse = "0";
         int cols = 0, rows = 0;
         t.grid->PasteText(Flag, 1, cols, rows, "1\r\n0\r\n1\r\n0\r\n1");
         QStringList out{t.cells()};
         QString states;
         for (int r = 1; r < t.grid->RowCount(); ++r) {
             const int col = t.grid->RealColIndex(Flag), row = t.grid->RealRowIndex(r);
             bool state = false;
             TCheckBoxState three = cbGrayed;
             states += QStringLiteral("%1%2%3 ").arg(t.grid->GetCheckBoxState(col, row, state)).arg(state).arg(
                 t.grid->GetCheckBoxState(col, row, three) ? int(three) : -1);
             t.grid->SetCheckBoxState(col, row, !state);
         }
         return out << states << t.cells();
     }},
    {"check boxes of a column read and written in rows out of view, the last one among them",
     [](TTwin& t) {
         const int col = t.grid->RealColIndex(Flag);
         TGridColumnItem& flag = *t.grid->Columns().Items(col);
         flag.CheckTrue = "1";
         flag.CheckFalse = "0";
         const int rows[] = {t.grid->RealRowIndex(2), t.grid->RealRowIndex(DataRows)};
         for (const int r : rows) t.grid->HideRow(r);
         QString states;
         for (const int r : rows) {
             for (const bool to : {false, true}) {
                 bool state = !to;
                 TCheckBoxState three = cbGrayed;
                 const bool written = t.grid->SetCheckBoxState(col, r, to);
                 const bool read = t.grid->GetCheckBoxState(col, r, state);
                 states += QStringLiteral("%1%2%3%4 ").arg(written).arg(read).arg(state).arg(
                     t.grid->GetCheckBoxState(col, r, three) ? int(three) : -1);
             }
         }
         for (const int r : rows) t.grid->UnHideRow(r);
         return QStringList{states, t.cells()};
     },
     {"1100 1111 1100 1111 ",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,1,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,1,n5"}},
    {"replace marks the rows it changed",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         const int count = t.grid->Replace("2", "X", fnDirectionLeftRight);
         return QStringList{QString::number(count), t.cells(), t.marks()};
     }},
    {"find that goes to the row found, row marks kept by stored row",
     [](TTwin& t) {
         markRowsByStoredRow(t);
         const TPoint found = t.grid->FindFirst("n4", fnAutoGoto);
         return QStringList{t.shown(found.X), t.row(found.Y), t.row(t.grid->Row()), t.marks()};
     }},
    {"find skips an ignored column",
     [](TTwin& t) {
         t.grid->IgnoreColumns().Add(t.grid->RealColIndex(Name));
         const TPoint found = t.grid->FindFirst("n2", fnDirectionLeftRight);
         return QStringList{t.shown(found.X), t.row(found.Y)};
     },
     {"Note", "r2"}},
    {"a row marked modified repaints its mark",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         TInvalidationRecorder repaints;
         t.grid->SetRowModified(t.grid->RealRowIndex(3), true);
         const TPoint mark = t.middle(Nr, 3);
         return QStringList{t.marks(), repaints.Covers(mark) ? "repainted" : "not repainted"};
     }},
    {"a row selected and unselected one by one repaints itself",
     [](TTwin& t) {
         markRowsByStoredRow(t);
         const TPoint row = t.middle(Name, 3);
         QStringList out;
         {
             TInvalidationRecorder repaints;
             t.grid->SelectRows(3, 1);
             out << t.marks() << (repaints.Covers(row) ? "repainted" : "not repainted");
         }
         TInvalidationRecorder repaints;
         t.grid->ClearRowSelect();
         return out << t.marks() << (repaints.Covers(row) ? "repainted" : "not repainted");
     }},
    {"sort moves the modified marks with their rows",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         t.grid->SetRowModified(t.grid->RealRowIndex(2), true);
         t.grid->Sort(t.grid->RealColIndex(Name), sdDescending);
         return QStringList{t.cells(), t.marks()};
     },
     {},
     true},
    {"editability of every data cell",
     [](TTwin& t) {
         QStringList out;
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c) out << QString::number(t.grid->CellEditable(c, r));
         return out;
     }},
    {"F2 on every data cell of a row",
     [](TTwin& t) {
         QStringList out;
         for (int c = Name; c <= Note; ++c) out << openWithF2(t, c, 2);
         return out;
     }},
    {"typing into every data cell of a row",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             t.grid->SetFocus();
             t.grid->FocusCell(c, 3);
             for (QChar ch : QString("abcdefghijk")) typeChar(*FocusedControl(), ch);
             keyPress(*FocusedControl(), VK_RETURN);
         }
         return QStringList{t.cells()};
     }},
    {"press on a check box",
     [](TTwin& t) {
         const TPoint p = t.middle(Flag, 2);
         click(*t.grid, p.X, p.Y);
         return QStringList{t.cells()} + t.log;
     }},
    {"Space on a check box",
     [](TTwin& t) {
         t.grid->FocusCell(Flag, 4);
         t.byKey = true;
         keyPress(*t.grid, VK_SPACE);
         return QStringList{t.cells()} + t.log;
     }},
    {"click on every data cell of a row",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             const TPoint p = t.middle(c, 5);
             click(*t.grid, p.X, p.Y);
         }
         return t.log;
     }},
    {"right press on every header",
     [](TTwin& t) {
         QStringList out;
         for (int c = Nr; c <= Note; ++c) {
             driver().reset();
             const TPoint p = t.middle(c, 0);
             t.grid->MouseDown(mbRight, 0, p.X, p.Y);
             for (const auto& menu : driver().menus()) out << menu.Items.join('/');
         }
         return out + t.log;
     }},
    {"double click on both borders of every header",
     [](TTwin& t) {
         t.grid->OnColumnSize = [&t](TObject*, int ACol, bool&) { t.note("size", t.shown(ACol), 0); };
         t.grid->OnEndColumnSize = [&t](TObject*, int ACol) { t.note("sized", t.shown(ACol), 0); };
         t.grid->OnDblClickCell = [&t](TObject*, int ARow, int ACol) { t.note("double", t.shown(ACol), ARow); };
         for (int c = Name; c <= Note; ++c) {
             for (const bool right : {false, true}) {
                 const TRect r = t.grid->CellRect(c, 0);
                 doubleClick(t, {right ? r.Right - 1 : r.Left + 1, (r.Top + r.Bottom) / 2});
             }
         }
         return QStringList{t.widths()} + t.log;
     }},
    {"double click on cells, editing on the double click only",
     [](TTwin& t) {
         t.grid->MouseActions().SetEditOnDblClickOnly(true);
         return doubleClickedCells(t);
     }},
    {"double click on cells with range select and edit",
     [](TTwin& t) {
         t.grid->MouseActions().RangeSelectAndEdit = true;
         return doubleClickedCells(t);
     }},
    {"right click on cells selects them and marks their rows",
     [](TTwin& t) {
         t.grid->MouseActions().SelectOnRightClick = true;
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->OnRightClickCell = [&t](TObject*, int ARow, int ACol) { t.note("right", t.shown(ACol), ARow); };
         QStringList out;
         for (const TPoint cell : {TPoint{Name, 2}, TPoint{Note, DataRows}, TPoint{Mode, 1}}) {
             const TPoint p = t.middle(cell.X, cell.Y);
             mouseMessage(*t.grid, WM_RBUTTONDOWN, p.X, p.Y, MK_RBUTTON);
             mouseMessage(*t.grid, WM_RBUTTONUP, p.X, p.Y);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + " " + t.marks();
         }
         return out + t.log;
     }},
    {"hint over every header",
     [](TTwin& t) { return hintsOfRow(t, 0); }},
    {"automatic width of every column",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) t.grid->AutoSizeCol(c, 0);
         return QStringList{t.widths()};
     }},
    {"border of every column dragged narrow",
     [](TTwin& t) {
         for (int c = Name; c <= Note; ++c) {
             const int border = t.grid->CellRect(c, 0).Right;
             mouseMessage(*t.grid, WM_LBUTTONDOWN, border - 1, 5, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, border - 90, 5, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, border - 90, 5);
         }
         return QStringList{t.widths()};
     }},
    {"cell button, rating and expand button pressed",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->AddButton(real(Note), 2, 20, 12, "..", haFull, vaFull);
         t.grid->AddRating(real(Name), 3, 5, clYellow, clGray);
         t.grid->AddExpand(real(Mode), 4, 60);
         t.grid->OnButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("button", t.shown(ACol), ARow); };
         t.grid->OnRatingChange = [&t](TObject*, int ACol, int ARow, double& Rate, bool&) {
             t.note(QStringLiteral("rate %1").arg(Rate), t.stored(ACol), ARow);
         };
         t.grid->OnExpandClick = [&t](TObject*, int ACol, int ARow, bool Expanded) {
             t.note(QStringLiteral("expand %1").arg(Expanded), t.shown(ACol), ARow);
         };
         for (const TPoint cell : {TPoint{Note, 2}, TPoint{Name, 3}, TPoint{Mode, 4}}) {
             const TRect r = t.grid->CellRect(cell.X, cell.Y);
             click(*t.grid, r.Left + 40, (r.Top + r.Bottom) / 2);
         }
         return QStringList{t.cells()} + t.log;
     }},
    {"columns picked and dropped by presses in disjunct column selection",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         QStringList out;
         const auto press = [&](int ACol, int ARow, TShiftState Shift) {
             const TPoint p = t.middle(ACol, ARow);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | (Shift & ssCtrl ? int(MK_CONTROL) : 0));
             mouseMessage(*t.grid, WM_LBUTTONUP, p.X, p.Y, Shift & ssCtrl ? int(MK_CONTROL) : 0);
             QString picked;
             for (int c = Name; c <= Note; ++c) picked += t.grid->ColSelect(c) ? '1' : '0';
             out << picked;
         };
         press(Mode, 2, 0);
         press(Note, 3, ssCtrl);
         press(Mode, 4, ssCtrl);
         return out;
     }},
    {"columns selected by a press and drag over the header, rows over the fixed column",
     [](TTwin& t) {
         t.grid->MouseActions().ColSelect = t.grid->MouseActions().RowSelect = true;
         return dragSelect(t, t.middle(Mode, 0), t.middle(Flag, 0)) + dragSelect(t, t.middle(Nr, 2), t.middle(Nr, 4));
     }},
    {"header cell edited after a left press",
     [](TTwin& t) {
         t.grid->MouseActions().FixedRowsEdit = fceLeftClick;
         const TPoint p = t.middle(Note, 0);
         click(*t.grid, p.X, p.Y);
         auto* edit = dynamic_cast<TCustomEdit*>(FocusedControl());
         const QString opened = edit ? edit->Text() : QString("no editor");
         if (edit) typeChar(*edit, 'x');
         return QStringList{opened, t.cells()};
     }},
    {"radio buttons by a press and by Space",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         for (int r = 1; r <= DataRows; ++r) t.grid->AddRadioButton(note, r, false);
         t.grid->OnRadioButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("radio", t.stored(ACol), ARow); };
         const TPoint p = t.middle(Note, 2);
         click(*t.grid, p.X, p.Y);
         t.grid->FocusCell(Note, 4);
         keyPress(*t.grid, VK_SPACE);
         QString states;
         for (int r = 1; r <= DataRows; ++r) {
             states += t.grid->IsRadioButtonChecked(note, r) ? '1' : '0';
         }
         return QStringList{states} + t.log;
     }},
    {"radio group chosen by Space",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         TStringList* options = t.grid->CreateRadio(note, 3, 1, -1);
         for (const char* option : {"aa", "bb", "c"}) options->Add(option);
         t.grid->OnRadioClick = [&t](TObject*, int ACol, int ARow, int AIdx) {
             t.note(QString::number(AIdx), t.stored(ACol), ARow);
         };
         t.grid->FocusCell(Note, 3);
         keyPress(*t.grid, VK_SPACE);
         keyPress(*t.grid, VK_SPACE);
         return QStringList{t.cells()} + t.log;
     }},
    {"hints of comments and of cell texts",
     [](TTwin& t) {
         t.grid->AddComment(t.grid->RealColIndex(Lock), 2, "comment");
         t.grid->HintShowCells = true;
         t.grid->OnGridHint = nullptr;
         return hintsOfRow(t, 2);
     }},
    {"sizing reported while a border is dragged",
     [](TTwin& t) {
         t.grid->OnColumnSizing = [&t](TObject*, int ACol, int Size) {
             t.log << QStringLiteral("sizing %1 %2").arg(t.shown(ACol)).arg(Size);
         };
         t.grid->OnEndColumnSize = [&t](TObject*, int ACol) { t.log << "end " + t.shown(ACol); };
         const int border = t.grid->CellRect(Mode, 0).Right;
         mouseMessage(*t.grid, WM_LBUTTONDOWN, border - 1, 5, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, border - 30, 5, MK_LBUTTON);
         mouseMessage(*t.grid, WM_LBUTTONUP, border - 30, 5);
         return QStringList{t.widths()} + t.log;
     }},
    {"footer sums recalculated",
     [](TTwin& t) {
         TFloatingFooter& footer = t.grid->FloatingFooter();
         footer.SetVisible(true);
         footer.SetColumnCalc(t.grid->RealColIndex(Nr), acSUM);
         footer.SetColumnCalc(t.grid->RealColIndex(Flag), acCUSTOM);
         footer.OnCalcFooter = [&t](TObject*, int ACol, int, QString& Value) { Value = "of " + t.stored(ACol); };
         t.grid->CalcFooter(-1);
         t.grid->CalcFooter(-1);
         return QStringList{t.cells()};
     }},
    {"rows put in by Insert and taken out by Delete",
     [](TTwin& t) { return insertAndDeleteByKeys(t); },
     {},
     true},
    {"rows put in by Insert and taken out by Delete while a filter holds one back",
     [](TTwin& t) {
         const int name = t.grid->RealColIndex(Name);
         t.grid->OnCustomFilter = [&t, name](TObject*, int ARow, bool& Accept) {
             Accept = t.grid->Cells(name, ARow) != "n1";
         };
         t.grid->SetFilterActive(true);
         QStringList out = insertAndDeleteByKeys(t);
         t.grid->SetFilterActive(false);
         return out << t.cells();
     },
     {},
     true},
    {"rows moved by Ctrl+Down and Ctrl+Up",
     [](TTwin& t) {
         t.grid->Navigation().CursorMoveRows = true;
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_DOWN, ssCtrl);
         keyPress(*t.grid, VK_DOWN, ssCtrl);
         t.grid->SetSelection({Name, 1, Name, 2});
         keyPress(*t.grid, VK_UP, ssCtrl);
         return QStringList{t.cells(), QString::number(t.grid->Row())};
     },
     {},
     true},
    {"arrows and Tab walk past fixed and read-only cells",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() | goTabs);
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         t.grid->FocusCell(Mode, 2);
         keyPress(*t.grid, VK_RIGHT);
         at();
         keyPress(*t.grid, VK_LEFT);
         at();
         for (int i = 0; i < 6; ++i) {
             keyPress(*FocusedControl(), VK_TAB);
             at();
         }
         return out;
     }},
    {"keys walk merged ranges: arrows, Tab both ways, Home, End and looping wraps",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() | goTabs);
         const auto real = [&t](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 3, real(Mode) - real(Name) + 1, 1);
         t.grid->MergeCells(real(Note), 2, 1, 3);
         QStringList out;
         const auto key = [&](uint16_t Key, TShiftState Shift = 0) {
             keyPress(*FocusedControl(), Key, Shift);
             if (TWinControl* editor = FocusedControl(); editor != t.grid) keyPress(*editor, VK_ESCAPE);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         };
         t.grid->FocusCell(Flag, 3);
         for (const uint16_t k : {VK_LEFT, VK_LEFT, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_UP}) key(k);
         t.grid->FocusCell(Flag, 2);
         for (int i = 0; i < 4; ++i) key(VK_TAB);
         for (int i = 0; i < 4; ++i) key(VK_TAB, ssShift);
         t.grid->FocusCell(Name, 5);
         key(VK_TAB, ssShift);
         for (const THomeEndAction action : {heFirstLastCell, heFirstLastColumn}) {
             t.grid->Navigation().HomeEndKey = action;
             t.grid->FocusCell(Flag, 3);
             key(VK_HOME);
             key(VK_END);
         }
         t.grid->Navigation().CursorAdvance = caLoop;
         t.grid->FocusCell(Name, 3);
         key(VK_LEFT);
         key(VK_RIGHT);
         return out;
     },
     // Every move onto a range lands where the range stands.
     {"Name r3", "Name r3", "Name r4", "Mode r4", "Flag r4", "Flag r3", "Note r2", "Name r3", "Flag r3", "Name r4", "Note r2",
      "Flag r2", "Mode r2", "Name r2", "Note r2", "Name r1", "Note r5", "Name r3", "Note r2", "Note r2", "Name r2"}},
    {"keys mark columns in disjunct column selection",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctColSelect(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_RIGHT, ssCtrl);
         keyPress(*t.grid, VK_RIGHT, ssCtrl);
         keyPress(*t.grid, VK_SPACE);
         QString picked;
         for (int c = Name; c <= Note; ++c) picked += t.grid->ColSelect(c) ? '1' : '0';
         return QStringList{picked};
     }},
    {"column dragged by its header to another place",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() | goColMoving);
         // The indexes are stored ones; what stands at the old place afterwards differs with a hidden column.
         t.grid->OnAfterColumnMoved = [&t](TObject*, int, int To) { t.log << "moved " + t.stored(To); };
         const TPoint from = t.middle(Mode, 0), to = t.middle(Note, 0);
         mouseMessage(*t.grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, from.X + 20, from.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_LBUTTONUP, to.X, to.Y);
         return columnsAfterMove(t);
     },
     {},
     true},
    // The clipboard, drags and the editor's leaving keys, the hidden parts inside what they touch.
    {"cut of rows selected one by one, marks kept by stored row",
     [](TTwin& t) {
         markRowsByStoredRow(t);
         t.grid->SelectRows(2, 1);
         t.grid->SelectRows(4, 1);
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells(), t.marks()};
     },
     {"n2\tOn\tl2\tN\tn2\r\nn4\tOn\tl4\tN\tn4\r\n",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,,,,|3,n3,Off,l3,Y,n3|4,,,,,|5,n5,Off,l5,Y,n5", "-- ms -- ms -- "}},
    {"selections filled from one value, a series, repeated texts and a repeated row",
     [](TTwin& t) {
         t.grid->Navigation().AllowSmartClipboard = true;
         const auto fill = [&](const QString& Text, TGridRect Selection) { return pastedOver(t, Text, Selection); };
         return QStringList{fill("x", {Name, 2, Note, 3}), fill("1\t3", {Name, 4, Note, 4}), fill("a\tb", {Name, 5, Note, 5}),
                            fill("c\td", {Name, 1, Flag, 3})} +
                t.log;
     }},
    {"columns filled from series of numbers and dates and from repeated texts, and a column repeated",
     [](TTwin& t) {
         t.grid->Navigation().AllowSmartClipboard = true;
         const auto fill = [&](const QString& Text, TGridRect Selection) { return pastedOver(t, Text, Selection); };
         const TFormatSettings saved = FormatSettings;
         FormatSettings.DecimalSeparator = u'.';
         FormatSettings.DateSeparator = u'/';
         FormatSettings.ShortDateFormat = "dd/mm/yyyy";
         const QStringList out{fill("1\r\n3", {Name, 1, Name, DataRows}), fill("1.5\r\n2", {Note, 1, Note, 4}),
                               fill("a\r\nb", {Mode, 1, Mode, DataRows}),
                               fill("30/11/2024\r\n30/12/2024", {Note, 2, Note, DataRows}),
                               fill("c\r\nd", {Name, 2, Flag, 3})};
         FormatSettings = saved;
         return out + t.log;
     }},
    {"selection as text, read and written",
     [](TTwin& t) {
         t.grid->SetSelection({Name, 2, Flag, 3});
         const QString read = t.grid->GetSelectionAsText();
         t.grid->SetSelectionAsText("a\tb\tc\td\r\ne\tf\tg\th");
         return QStringList{read, t.cells()} + t.log;
     }},
    {"cells dragged as text and moved within the grid",
     [](TTwin& t) {
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Navigation().AllowClipboardAlways = true;
         t.grid->SetSelection({Name, 1, Flag, 2});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 4));
         pressAndDrag(t, Name, 1);
         return QStringList{t.cells()} + t.log;
     }},
    {"row selected one by one dragged above itself, marks kept by stored row",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         markRowsByStoredRow(t);
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleInsertRows = s.OleRemoveRows = true;
         s.SetOleDropTarget(true);
         t.grid->SetSelection({Name, 4, Note, 4});
         t.grid->SelectRows(4, 1);
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 2));
         pressAndDrag(t, Name, 4);
         return QStringList{t.marks(), t.cells()};
     },
     {},
     true},
    {"editor left by Enter and Right, and Tab, past merged cells",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() | goTabs);
         t.grid->Navigation().AdvanceOnEnter = true;
         t.grid->Navigation().CursorWalkEditor = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         const int left = t.grid->RealColIndex(Name);
         for (int r = 2; r <= 4; ++r) t.grid->MergeCells(left, r, t.grid->RealColIndex(Mode) - left + 1, 1);
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_RETURN);
         at();
         t.grid->FocusCell(Name, 3);
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_END);
         keyPress(*FocusedControl(), VK_RIGHT);
         at();
         t.grid->FocusCell(Name, 4);
         keyPress(*t.grid, VK_TAB);
         at();
         return out;
     }},
    {"cut of rows selected one by one with the cell block",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->SelectRows(2, 1);
         t.grid->SelectRows(4, 1);
         t.grid->SetSelection({Name, 4, Mode, 4});
         t.grid->CutSelectionToClipboard();
         return QStringList{Clipboard().AsText(), t.cells()};
     },
     {"n4\tOn", "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,,,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"rows selected one by one dragged and moved",
     [](TTwin& t) { return dragPickedRows(t, false, false); },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,,l2,N,n2|3,n3,Off,l3,Y,n3|4,,,l4,N,n4|5,n5,Off,l5,Y,n5",
      "Nr,Name,Mode,Lock,Flag,Note|1,n2,On,l1,Y,n1|2,n4,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"rows selected one by one dragged and moved with the cell block", [](TTwin& t) { return dragPickedRows(t, true, false); },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,,,l4,N,n4|5,n5,Off,l5,Y,n5",
      "Nr,Name,Mode,Lock,Flag,Note|1,n4,On,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"rows selected one by one dragged away with the cell block and taken out",
     [](TTwin& t) {
         // A row whose hidden cell holds text stays, as the block carries none to the other grid.
         if (t.hidden.Col >= 0) t.grid->SetCells(t.hidden.Col, 4, QString());
         return dragPickedRows(t, true, true);
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5",
      "Nr,Name,Mode,Lock,Flag,Note|1,n4,On,l4,N,n4|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"},
     true},
    // ---- editing through the cell's editors, validation, painted marks, printing, office
    // export, the footer panel and filters
    {"edit refused, then corrected by validation",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
             t.note("validate " + Value, t.stored(ACol), ARow);
             Valid = Value != "no";
             Value = Value.toUpper();
         };
         t.grid->FocusCell(Name, 2);
         for (QChar ch : QString("no")) typeChar(*FocusedControl(), ch);
         keyPress(*FocusedControl(), VK_RETURN);
         keyPress(*FocusedControl(), VK_ESCAPE);
         t.grid->FocusCell(Note, 4);
         for (QChar ch : QString("ok")) typeChar(*FocusedControl(), ch);
         keyPress(*FocusedControl(), VK_RETURN);
         return QStringList{t.cells(), t.marks()} + t.log;
     }},
    {"spin, date and drop-down editors opened by F2 and left with a new value",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->Columns().Items(real(Name))->SetEditor(edSpinEdit);
         t.grid->Columns().Items(real(Lock))->SetFixed(false);
         t.grid->Columns().Items(real(Lock))->SetEditor(edMemoDropDown);
         t.grid->Columns().Items(real(Note))->SetEditor(edEditBtn);
         t.grid->SetCells(real(Name), 3, "7");
         t.grid->OnGetEditorProp = [&t](TObject*, int ACol, int ARow, TEditLink*) { t.note("props", t.stored(ACol), ARow); };
         QStringList out;
         for (int c : {Name, Lock, Note}) {
             t.grid->SetFocus();
             t.grid->FocusCell(c, 3);
             keyPress(*t.grid, VK_F2);
             TWinControl* editor = FocusedControl();
             out << (editor && editor != t.grid ? "editor" : "none");
             if (editor && editor != t.grid) {
                 keyPress(*editor, VK_END);
                 typeChar(*editor, '5');
                 keyPress(*editor, VK_RETURN);
             }
         }
         return out + QStringList{t.cells()} + t.log;
     }},
    {"Right at the end of a button editor's text in a merged cell walks to the cell after it",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->Columns().Items(real(Name))->SetEditor(edEditBtn);
         t.grid->Navigation().CursorWalkEditor = true;
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         t.grid->FocusCell(Name, 3);
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_END);
         keyPress(*FocusedControl(), VK_RIGHT);
         return QStringList{t.shown(t.grid->Col()) + " " + t.row(t.grid->Row())};
     },
     {"Flag r3"}},
    {"grid painted with its row marks, sort mark, merged cell and check boxes",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->ShowModified().Enabled = true;
         t.grid->SetRowModified(t.grid->RealRowIndex(2), true);
         t.grid->SortSettings().SetShow(true);
         t.grid->SortSettings().Column = real(Mode);
         t.grid->MergeCells(real(Name), 4, real(Lock) - real(Name) + 1, 1);
         t.grid->SetColors(real(Note), 3, clYellow);
         t.grid->ControlLook().DropDownAlwaysVisible = true;
         t.grid->FocusCell(Mode, 3);
         return QStringList{pictureOf(renderToImage(*t.grid))};
     }},
    {"selection rectangle and focus frame around a merged cell",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 4, real(Lock) - real(Name) + 1, 1);
         t.grid->SetSelectionRectangle(true);
         t.grid->FocusCell(Name, 4);
         QStringList out{pictureOf(renderToImage(*t.grid))};
         t.grid->SetSelection({Name, 3, Flag, 4});
         return out << pictureOf(renderToImage(*t.grid));
     }},
    {"printed page with a merged cell and coloured cells",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         t.grid->MergeCells(real(Flag), 4, 1, 2);
         t.grid->SetColors(real(Note), 2, clYellow);
         return QStringList{printedPage(t)};
     }},
    {"grid written to a word processor and a spreadsheet",
     [](TTwin& t) { return officeExports(t); }},
    {"footer row painted, pressed and asked for hints",
     [](TTwin& t) {
         TFloatingFooter& footer = t.grid->FloatingFooter();
         footer.SetVisible(true);
         footer.SetColumnCalc(t.grid->RealColIndex(Nr), acSUM);
         t.grid->CalcFooter(-1);
         TFooterPanel& panel = t.grid->FooterPanel();
         QStringList out{pictureOf(renderToImage(panel))};
         t.grid->OnClickCell = [&t](TObject*, int ARow, int ACol) { t.note("click", t.shown(ACol), ARow); };
         t.grid->OnGridHint = [&t](TObject*, int ARow, int ACol, QString&) { t.note("hint", t.shown(ACol), ARow); };
         for (int c = Name; c <= Note; ++c) {
             const int x = t.middle(c, 0).X;
             click(panel, x, 5);
             QString hint;
             panel.GetHint({x, 5}, hint);
         }
         return out + t.log;
     }},
    {"rows filtered by a column's condition and by a value picked in its drop-down list",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->Filter().GetColFilter(real(Mode))->Condition = "On";
         t.grid->SetFilterActive(true);
         QStringList out{t.cells()};
         t.grid->SetFilterActive(false);
         t.grid->Filter().Clear();
         t.grid->OnFilterSelect = [&t](TObject*, int Column, int ItemIndex, QString Name, QString&) {
             t.log << QStringLiteral("select %1 %2 %3").arg(t.stored(Column)).arg(ItemIndex).arg(Name);
         };
         t.grid->SetFilterDropDownAuto(true);
         t.grid->SetFilterColumn(real(Note));
         // The list also offers the texts of hidden rows; the pick is told by its own index.
         t.grid->GetFilterValues(real(Note));
         const int n2 = int(t.grid->FilterList().ToStringList().indexOf("n2"));
         t.grid->FilterDropDownSelect(&t.grid->FilterDropList(), n2);
         out << t.cells();
         t.grid->SetFilterActive(false);
         t.log.replaceInStrings(QStringLiteral(" %1 ").arg(n2), " n2 ");
         return out + t.log;
     }},
    // ---- grouping, merged rows and the files written from the grid
    {"grouping with coloured header and summary rows, a sub-group, and back",
     [](TTwin& t) {
         TGrouping& grouping = t.grid->Grouping();
         grouping.Summary = true;
         grouping.HeaderColor = clYellow;
         grouping.SummaryColor = clAqua;
         t.grid->Group(Mode);
         t.grid->GroupSum(t.grid->RealColIndex(Nr));
         t.grid->GroupCount(t.grid->RealColIndex(Note));
         QStringList out{t.cells(), t.looks()};
         t.grid->SubGroup(Lock);
         out << t.cells() << t.looks();
         t.grid->UnGroup();
         return out << t.cells();
     },
     {},
     true},
    {"groups closed after grouping",
     [](TTwin& t) {
         t.grid->Grouping().Summary = true;
         t.grid->Group(Mode);
         t.grid->ContractAll();
         return QStringList{t.cells()};
     },
     {},
     true},
    {"grouping with merged header and summary rows",
     [](TTwin& t) {
         TGrouping& grouping = t.grid->Grouping();
         grouping.Summary = grouping.MergeHeader = grouping.MergeSummary = true;
         grouping.HeaderColor = clYellow;
         grouping.SummaryColor = clAqua;
         t.grid->Group(Mode);
         QStringList out{t.cells()};
         for (int c = Name; c < t.grid->ColCount(); ++c) out << t.painted(c, 1) + " " + t.painted(c, 3);
         t.grid->SubGroup(Name);
         for (int c = Name; c < t.grid->ColCount(); ++c) out << t.painted(c, 2);
         return out << t.cells();
     },
     {},
     true},
    {"the grid written as HTML, as an aligned listing and as XML, a merged range inside",
     [](TTwin& t) {
         const int mode = t.grid->RealColIndex(Mode);
         t.grid->MergeCells(mode, 2, t.grid->RealColIndex(Flag) - mode + 1, 1);
         QTemporaryDir dir;
         const QString ascii = dir.filePath("grid.txt"), xml = dir.filePath("grid.xml");
         t.grid->SaveToASCII(ascii);
         t.grid->SaveToXML(xml, "list", "record", nullptr, true);
         const auto read = [](const QString& Name) {
             QFile file(Name);
             return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("missing");
         };
         return QStringList{t.grid->SaveToHTMLString(""), read(ascii), read(xml)};
     }},
    {"check box of a node row checks the rows of its span",
     [](TTwin& t) {
         t.grid->Grouping().AutoCheckGroup = true;
         const int note = t.grid->RealColIndex(Note);
         // The span counts the real rows from the first shown row to the third.
         const int first = t.grid->RealRowIndex(1);
         t.grid->AddNode(first, t.grid->RealRowIndex(3) - first + 1);
         for (int r = 1; r <= DataRows; ++r) t.grid->AddCheckBox(note, r, false, false);
         t.grid->ToggleCheckBox(note, 1);
         QString states, indents;
         for (int r = 1; r <= DataRows; ++r) {
             states += t.grid->IsChecked(note, t.grid->RealRowIndex(r)) ? '1' : '0';
             indents += QString::number(t.grid->GetRowIndent(r)) + ' ';
         }
         return QStringList{states, indents};
     }},
    {"equal neighbours in a row merged and split again, and a row trimmed",
     [](TTwin& t) {
         for (int c = Mode; c <= Note; ++c) t.grid->SetCells(t.grid->RealColIndex(c), 2, "same");
         t.grid->SetCells(t.grid->RealColIndex(Note), 3, " x ");
         const auto merged = [&t] {
             QString out;
             for (int c = Nr; c <= Note; ++c) out += t.grid->IsMergedCell(t.grid->RealColIndex(c), 2) ? 'm' : '-';
             return out;
         };
         t.grid->MergeRowCells(2, true);
         QStringList out{merged()};
         t.grid->SplitAllCells();
         t.grid->TrimRow(3);
         return out << merged() << t.cells();
     },
     {"--mmmm", "------", "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,same,same,same,same|3,n3,Off,l3,Y,x|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"a cell's text written repaints that cell",
     [](TTwin& t) { return t.repainted([&t] { t.grid->SetCells(t.grid->RealColIndex(Lock), 3, "new"); }); },
     {"Lock r3"}},
    {"duplicates of a column removed",
     [](TTwin& t) {
         t.grid->RemoveDuplicates(Mode, false);
         return QStringList{t.cells()};
     },
     {},
     true},
    // ---- the row box, counts over merged cells, rows picked one by one cleared, group sorting
    {"row box pressed: the row checked is the row selected and copied",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().SetHotmailRowSelect(true);
         const TPoint at = t.middle(Nr, 3);
         click(*t.grid, at.X, at.Y);
         QString boxes;
         for (int r = 1; r <= DataRows; ++r) boxes += t.grid->IsChecked(0, t.grid->RealRowIndex(r)) ? '1' : '0';
         t.grid->CopySelectionToClipboard();
         return QStringList{t.marks(), boxes, Clipboard().AsText()};
     }},
    {"columns counted in a selection that starts or ends in a merged cell",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 2, real(Lock) - real(Name) + 1, 1);
         t.grid->MergeCells(real(Flag), 2, real(Note) - real(Flag) + 1, 1);
         QStringList out;
         for (const TGridRect& s : {TGridRect{Name, 2, Name, 2}, TGridRect{Name, 2, Flag, 2}}) {
             t.grid->SetSelection(s);
             out << QString::number(t.grid->SelectedColCount());
         }
         return out;
     },
     {"3", "5"}},
    {"rows picked one by one cleared: their fixed and hidden cells stay",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->SelectRows(2, 1);
         t.grid->SelectRows(4, 1);
         t.grid->ClearSelection();
         return QStringList{t.cells()} + t.log;
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,,,,|3,n3,Off,l3,Y,n3|4,,,,,|5,n5,Off,l5,Y,n5",
      "changed Name..Note rows r2..r2", "changed Name..Note rows r4..r4"}},
    {"rows of an open group sorted, not the row after it",
     [](TTwin& t) {
         const int first = t.grid->RealRowIndex(1);
         t.grid->AddNode(first, t.grid->RealRowIndex(3) - first + 1);
         t.grid->SortSettings().Column = t.grid->RealColIndex(Name);
         t.grid->SortSettings().Direction = sdDescending;
         t.grid->QSortGroup();
         return QStringList{t.cells()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"},
     true},
    // ---- presses, keys and moves of the pointer over row marks, boxes, merged cells, borders and headers
    {"rows picked and taken off by presses, marks kept by shown row, by stored row and by the row box",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         TMouseActions& mouse = t.grid->MouseActions();
         mouse.SetDisjunctRowSelect(true);
         const auto press = [&](int ARow, uintptr_t Keys) {
             const TPoint p = t.middle(Mode, ARow);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | Keys);
             mouseMessage(*t.grid, WM_LBUTTONUP, p.X, p.Y, Keys);
             return t.marks();
         };
         QStringList out;
         for (int way = 0; way < 3; ++way) {
             mouse.RowSelectPersistent = way == 1;
             mouse.SetHotmailRowSelect(way == 2);
             out << press(2, 0) << press(4, MK_CONTROL) << press(5, MK_CONTROL) << press(2, MK_CONTROL)
                 << QString::number(t.grid->RowSelectCount());
             t.grid->ClearRowSelect();
         }
         return out;
     }},
    {"rows picked and taken off by keys, marks kept by shown row, by stored row and by the row box",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         TMouseActions& mouse = t.grid->MouseActions();
         mouse.SetDisjunctRowSelect(true);
         QStringList out;
         for (int way = 0; way < 3; ++way) {
             mouse.RowSelectPersistent = way == 1;
             mouse.SetHotmailRowSelect(way == 2);
             t.grid->FocusCell(Mode, 1);
             keyPress(*t.grid, VK_DOWN);
             out << t.marks();
             keyPress(*t.grid, VK_DOWN, ssShift);
             out << t.marks();
             keyPress(*t.grid, VK_DOWN, ssCtrl);
             keyPress(*t.grid, VK_SPACE);
             out << t.marks();
             keyPress(*t.grid, VK_HOME, ssCtrl);
             out << t.marks() << QString::number(t.grid->RowSelectCount());
             t.grid->ClearRowSelect();
         }
         return out;
     }},
    {"check box of a merged cell pressed in each of its parts and by Space",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->ShowModified().Enabled = true;
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         t.grid->AddCheckBox(real(Name), 3, false, false);
         for (int c = Name; c <= Lock; ++c) click(*t.grid, t.middle(c, 0).X, t.middle(c, 3).Y);
         t.grid->FocusCell(Name, 3);
         t.byKey = true;
         keyPress(*t.grid, VK_SPACE);
         return QStringList{t.marks(), QString::number(t.grid->IsChecked(real(Name), 3))} + t.log;
     },
     {"-- -- ms -- -- ", "0", "box 1 Name  r3", "up 1 Name  r3", "box 0 Name  r3", "up 0 Name  r3", "box 1 Name  r3",
      "up 1 Name  r3", "box 0 Name  r3"}},
    // The hidden column is a combo column: its button is not shown, and a press opens nothing.
    {"press on a range based in the hidden column, combo buttons shown at all times",
     [](TTwin& t) {
         t.grid->ControlLook().DropDownAlwaysVisible = true;
         mergeFromHidden(t, Name, Lock, 2, 2);
         QStringList out;
         for (int c = Name; c <= Lock; ++c) {
             t.grid->FocusCell(Note, 4);
             click(*t.grid, t.middle(c, 0).X, t.middle(c, 2).Y);
             out << (FocusedControl() != t.grid ? "editor" : "no editor");
             if (FocusedControl() != t.grid) keyPress(*FocusedControl(), VK_ESCAPE);
         }
         return out + t.log;
     },
     {"no editor", "no editor", "no editor", "click Name r2", "click Name r2", "click Name r2"}},
    // A window shows the header's drop-down button over every column but the hidden one.
    {"drop-down button of a header range based in the hidden column pressed where it is painted",
     [](TTwin& t) {
         t.grid->ControlLook().FixedDropDownButton = true;
         t.grid->HoverFixedCells = hfFixedRows;
         t.grid->Look = glXP;
         t.grid->OnCanShowFixedDropDown = [&t](TObject*, int ACol, bool& Show) { Show = ACol != t.hidden.Col; };
         t.grid->OnFixedDropDownClick = [&t](TObject*, int ACol, int ARow, TPopupMenu*&, bool&) { t.note("drop", t.shown(ACol), ARow); };
         const int base = mergeFromHidden(t, Name, Lock, 0, 0);
         const QString text = t.grid->Cells(base, 0);
         t.grid->SetCells(base, 0, "Range");
         const TRect header = t.grid->CellRect(Name, 0);
         // At the header's far edge as laid out: its left edge where the grid is mirrored.
         const int buttonX = t.grid->LayoutX(t.grid->ShownRect(header).Right - 8);
         mouseMove(*t.grid, buttonX, header.Top + 5);
         const QImage image = renderToImage(*t.grid);
         // The header's text went to the range's base, which may stand in the hidden column.
         t.grid->SetCells(base, 0, text);
         t.grid->SortSettings().SetShow(true);
         click(*t.grid, buttonX, header.Top + 5);
         return QStringList{pictureOf(image), QStringLiteral("sorted on %1").arg(t.grid->SortSettings().Column)} + t.log;
     }},
    {"radio group of a merged cell pressed across it",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 3, real(Flag) - real(Name) + 1, 1);
         TStringList* options = t.grid->CreateRadio(real(Name), 3, 1, -1);
         for (const char* option : {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "c"}) options->Add(option);
         t.grid->OnRadioMouseUp = [&t](TObject*, int ACol, int ARow, int AIdx) { t.note(QString::number(AIdx), t.stored(ACol), ARow); };
         QStringList out;
         for (int c = Name; c <= Flag; ++c) {
             click(*t.grid, t.middle(c, 0).X, t.middle(c, 3).Y);
             advance(1000);
             int chosen = -1;
             t.grid->GetRadioIdx(real(Name), 3, chosen);
             out << QString::number(chosen);
         }
         return out + t.log;
     },
     {"0", "0", "1", "1", "0 Name r3", "0 Name r3", "1 Name r3", "1 Name r3"}},
    {"press on each part of a merged cell",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MouseActions().DirectEdit = true;
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         QStringList out;
         for (int c = Name; c <= Flag; ++c) {
             click(*t.grid, t.middle(c, 0).X, t.middle(c, 3).Y);
             const TGridRect s = t.grid->Selection();
             out << t.shown(s.Left) + " " + t.shown(s.Right) + " " + t.row(s.Top) + " " +
                        (FocusedControl() != t.grid ? "editor" : "no editor");
             if (FocusedControl() != t.grid) keyPress(*FocusedControl(), VK_ESCAPE);
         }
         return out + t.log;
     }},
    {"hints over each part of a merged cell",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         t.grid->SetCells(real(Name), 3, "a long text that is far wider than the three columns of the merged cell together");
         t.grid->HintShowLargeText = true;
         t.grid->OnGridHint = nullptr;
         TScriptedScreen screen;
         screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
         QStringList out;
         for (int c = Name; c <= Flag; ++c) {
             mouseMove(*t.grid, t.middle(c, 0).X, t.middle(c, 3).Y);
             advance(HintPause);
             const THintWindow* hint = TExStringGridPrivate::of(*t.grid).FCellHintWnd;
             out << (hint && hint->Showing() ? hint->Caption() : QString("no hint"));
             mouseMove(*t.form, 880, 380);
         }
         return out;
     }},
    {"selection handle dragged over more columns and rows",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->SetSelectionRectangle(true);
         t.grid->SetSelectionResizer(true);
         t.grid->Navigation().AllowSmartClipboard = true;
         t.grid->OnSelectionResized = [&t](TObject*, TGridRect From, TGridRect To) {
             t.log << QStringLiteral("resized %1..%2 to %3..%4").arg(t.shown(From.Right), t.row(From.Bottom), t.shown(To.Right), t.row(To.Bottom));
         };
         t.grid->SetSelection({Name, 2, Mode, 2});
         const TRect corner = t.grid->CellRect(Mode, 2);
         const TPoint to = t.middle(Flag, 4);
         mouseMove(*t.grid, corner.Right - 2, corner.Bottom - 2);
         mouseMessage(*t.grid, WM_LBUTTONDOWN, corner.Right - 2, corner.Bottom - 2, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_LBUTTONUP, to.X, to.Y);
         return QStringList{t.cells()} + t.log;
     }},
    {"columns sorted by presses on their headers",
     [](TTwin& t) {
         t.grid->SortSettings().SetShow(true);
         t.grid->SortSettings().UndoSort = true;
         t.grid->OnCanSort = [&t](TObject*, int ACol, bool&) { t.log << "can sort " + t.stored(ACol); };
         t.grid->OnClickSort = [&t](TObject*, int ACol) { t.log << "sorted " + t.stored(ACol); };
         QStringList out;
         for (int c : {Note, Note, Mode}) {
             click(*t.grid, t.middle(c, 0).X, t.middle(c, 0).Y);
             out << t.cells();
         }
         return out + t.log;
     },
     {},
     true},
    {"columns sorted on an index by plain and Shift presses on their headers, the index following a moved column",
     [](TTwin& t) {
         TSortSettings& ss = t.grid->SortSettings();
         ss.SetShow(true);
         ss.IndexShow = true;
         ss.IndexSortKey = ikShift;
         const auto index = [&t] {
             QStringList out;
             const TSortIndexList& list = t.grid->SortIndexes();
             for (int i = 0; i < list.Count(); ++i)
                 out << t.stored(list.SortColumns(i)) + (list.SortDirections(i) ? "+" : "-");
             return out.join(' ') + " column " + t.stored(t.grid->SortSettings().Column);
         };
         QStringList out;
         for (const auto& [c, keys] : {std::pair{Mode, 0}, {Note, MK_SHIFT}, {Note, MK_SHIFT}, {Mode, 0}, {Mode, 0}}) {
             const TPoint at = t.middle(c, 0);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON | keys);
             mouseMessage(*t.grid, WM_LBUTTONUP, at.X, at.Y, keys);
             out << t.cells() + " " + index();
         }
         t.grid->MoveColumn(Mode, Flag);
         return out << index();
     },
     {},
     true},
    {"a press on an open group's row selects the group, as a range and as rows picked one by one",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Grouping().AutoSelectGroup = true;
         const int first = t.grid->RealRowIndex(2);
         t.grid->AddNode(first, t.grid->RealRowIndex(4) - first + 1);
         QStringList out;
         for (const bool oneByOne : {false, true}) {
             t.grid->MouseActions().SetDisjunctRowSelect(oneByOne);
             click(*t.grid, t.middle(Name, 2).X, t.middle(Name, 2).Y);
             const TGridRect s = t.grid->Selection();
             out << QStringLiteral("%1,%2-%3,%4 ").arg(s.Left).arg(t.row(s.Top)).arg(s.Right).arg(t.row(s.Bottom)) + t.marks();
         }
         return out;
     },
     {"1,r2-5,r4 -- -s -s -s -- ", "1,r2-1,r2 -- -s -s -s -- "}},
    {"columns moved take their widths and the hidden row's cells along, and a hidden column keeps its own width",
     [](TTwin& t) {
         for (int c = Nr; c <= Note; ++c) t.grid->SetColWidths(c, 60 + 5 * c);
         t.grid->MoveColumn(Name, Flag);
         t.grid->MoveColumn(Note, Mode);
         QStringList out{t.widths()};
         t.grid->UnHideColumnsAll();
         for (int c = 0; c < t.grid->ColCount(); ++c) {
             const bool ghost = t.stored(c) == Ghost.Header;
             if (!ghost || t.grid->ColWidths(c) != 100) out << t.stored(c) + " " + QString::number(t.grid->ColWidths(c));
         }
         // The hidden row's cells moved with their columns.
         t.grid->UnHideRowsAll();
         for (int r = 1; r < t.grid->RowCount(); ++r)
             for (int c = 0; c < t.grid->ColCount() && t.grid->Cells(0, r) == "g"; ++c)
                 if (t.stored(c) == "Mode" && t.grid->Cells(c, r) != "G1") out << "hidden row's Mode cell: " + t.grid->Cells(c, r);
         return out;
     },
     {},
     true},
    {"column and row moved by the enhanced move",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goColMoving | goRowMoving);
         t.grid->EnhRowColMove = true;
         t.grid->OnColumnMoving = [&t](TObject*, int ACol, bool&) { t.log << "over " + t.shown(ACol); };
         t.grid->OnRowMoving = [&t](TObject*, int ARow, bool&) { t.log << "over " + t.row(ARow); };
         const auto drag = [&](TPoint From, TPoint To) {
             mouseMessage(*t.grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, From.X + 20, From.Y + 12, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, To.X, To.Y);
             return t.cells();
         };
         return QStringList{drag(t.middle(Mode, 0), t.middle(Flag, 0)), drag(t.middle(Nr, 2), t.middle(Nr, 4))} + t.log;
     },
     {},
     true},
    {"row border dragged on the fixed column",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() | goRowSizing);
         t.grid->OnRowSizing = [&t](TObject*, int ARow, int Size) { t.log << QStringLiteral("sizing %1 %2").arg(t.row(ARow)).arg(Size); };
         const int border = t.grid->CellRect(Nr, 3).Bottom;
         mouseMove(*t.grid, 5, border - 1);
         mouseMessage(*t.grid, WM_LBUTTONDOWN, 5, border - 1, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, 5, border + 15, MK_LBUTTON);
         mouseMessage(*t.grid, WM_LBUTTONUP, 5, border + 15);
         QStringList heights;
         for (int r = 0; r < t.grid->RowCount(); ++r) heights << QString::number(t.grid->RowHeights(r));
         return QStringList{heights.join(',')} + t.log;
     }},
    {"cells picked one by one by presses",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().SetDisjunctCellSelect(true);
         const auto press = [&](int ACol, int ARow, uintptr_t Keys) {
             const TPoint p = t.middle(ACol, ARow);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | Keys);
             mouseMessage(*t.grid, WM_LBUTTONUP, p.X, p.Y, Keys);
         };
         press(Name, 2, 0);
         press(Flag, 3, MK_CONTROL);
         press(Note, 4, MK_SHIFT);
         press(Name, 2, MK_CONTROL);
         QStringList out;
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c) out << t.painted(c, r);
         return out;
     }},
    {"rows picked by the row box painted, and kept through rows put in and taken out",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().SetHotmailRowSelect(true);
         for (int r : {2, 4}) click(*t.grid, t.middle(Nr, r).X, t.middle(Nr, r).Y);
         const auto painted = [&t] {
             QStringList out;
             for (int r = 1; r < t.grid->RowCount(); ++r) out << t.painted(Name, r);
             return out.join(';');
         };
         QStringList out{t.marks(), painted()};
         t.grid->InsertRows(2, 1, true);
         out << t.marks();
         t.grid->RemoveRows(3, 1);
         return out << t.marks() << painted();
     },
     {},
     true},
    {"radio button chosen by a press and by Space while the column's checked one stands in a hidden row",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         for (int r = 1; r <= DataRows; ++r) t.grid->AddRadioButton(note, r, false);
         // The ghost row's button too, checked, as is the first shown row's.
         const auto checkFirstAndGhost = [&] {
             t.grid->SetRadioButtonState(note, 1, true);
             if (t.hidden.Row < 0) return;
             t.grid->UnHideRowsAll();
             t.grid->AddRadioButton(note, t.hidden.Row, true);
             t.grid->HideRow(t.hidden.Row);
         };
         const auto checkedInColumn = [&] {
             t.grid->UnHideRowsAll();
             int checked = 0;
             for (int r = 1; r < t.grid->RowCount(); ++r) checked += t.grid->IsRadioButtonChecked(note, r);
             if (t.hidden.Row >= 0) t.grid->HideRow(t.hidden.Row);
             return QString::number(checked);
         };
         checkFirstAndGhost();
         click(*t.grid, t.middle(Note, 3).X, t.middle(Note, 3).Y);
         QStringList out{checkedInColumn()};
         checkFirstAndGhost();
         t.grid->FocusCell(Note, 5);
         keyPress(*t.grid, VK_SPACE);
         out << checkedInColumn();
         checkFirstAndGhost();
         t.grid->SetRadioButtonColumnIndex(note, -1);
         return out << checkedInColumn();
     },
     {"1", "1", "0"}},
    {"arrows and Shift+arrows over a merged cell",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRangeSelect);
         t.grid->Columns().Items(real(Lock))->SetFixed(false);
         t.grid->MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
         QStringList out;
         const auto at = [&] {
             const TGridRect s = t.grid->Selection();
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + " " + t.shown(s.Left) + ".." + t.shown(s.Right) +
                        " " + t.row(s.Top) + ".." + t.row(s.Bottom);
         };
         t.grid->FocusCell(Name, 3);
         keyPress(*t.grid, VK_RIGHT);
         at();
         keyPress(*t.grid, VK_LEFT);
         at();
         t.grid->FocusCell(Mode, 2);
         keyPress(*t.grid, VK_DOWN);
         at();
         keyPress(*t.grid, VK_DOWN);
         at();
         t.grid->FocusCell(Flag, 2);
         keyPress(*t.grid, VK_LEFT, ssShift);
         keyPress(*t.grid, VK_DOWN, ssShift);
         at();
         return out;
     }},
    // ---- cells reached by stored column and row: writes, repaints, controls, clearing by shown columns
    {"cells written by stored column and row repaint where they show; a hidden cell repaints nothing",
     [](TTwin& t) {
         const int mode = t.grid->RealColIndex(Mode), row = t.grid->RealRowIndex(2);
         QStringList out = t.repainted([&] { t.grid->SetAllCells(mode, row, "x"); });
         out += t.repainted([&] { t.grid->SetAllGridCells(mode, t.grid->RealRowIndex(3), "y"); });
         // The hidden column's own text written again, into a cell with a look of its own:
         // nothing shown changes.
         if (t.hidden.Col >= 0) t.grid->SetColors(t.hidden.Col, 2, clYellow);
         if (t.hidden.Col >= 0)
             out += t.repainted([&] {
                 t.grid->SetAllCells(t.hidden.Col, row, t.grid->AllCells(t.hidden.Col, row));
                 t.grid->SetAllGridCells(t.hidden.Col, row, t.grid->AllGridCells(t.hidden.Col, row));
             });
         return out + QStringList{t.cells()};
     },
     {"Mode r2", "Mode r3",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,x,l2,N,n2|3,n3,y,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"rotated text turned again by stored column repaints its own cell",
     [](TTwin& t) {
         const int lock = t.grid->RealColIndex(Lock);
         t.grid->AddRotated(lock, 2, 90, "up");
         return t.repainted([&] { t.grid->SetRotated(lock, 2, 45); });
     },
     {"Lock r2"}},
    {"control placed in a cell by stored column covers the cell it shows in",
     [](TTwin& t) {
         auto* edit = new TEdit(t.form);
         t.grid->SetCellControls(t.grid->RealColIndex(Lock), 3, edit);
         const TRect cell = t.grid->CellRect(Lock, 3), placed = edit->BoundsRect();
         return QStringList{QStringLiteral("%1 %2").arg(placed.Left - cell.Left).arg(placed.Top - cell.Top)};
     },
     {"-1 -1"}},
    {"controls placed in cells follow their cells through column and row moves by code, by the enhanced move and by the grid's own drag",
     [](TTwin& t) {
         auto* edit = new TEdit(t.form);
         t.grid->SetCellControls(t.grid->RealColIndex(Mode), 3, edit);
         // The cell the control covers, by the texts it shows.
         const auto covered = [&t, edit] {
             int col = -1, row = -1;
             t.grid->MouseToCell(edit->Left() + 5, edit->Top() + 5, col, row);
             return t.shown(col) + " " + t.row(row) + " " + t.grid->Cells(t.grid->RealColIndex(col), row);
         };
         const auto drag = [&](TPoint From, TPoint To) {
             mouseMessage(*t.grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, From.X + 20, From.Y + 12, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, To.X, To.Y);
             return covered();
         };
         t.grid->MoveColumn(Mode, Flag);
         t.grid->MoveRow(3, 5);
         QStringList out{covered()};
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goColMoving | goRowMoving);
         t.grid->EnhRowColMove = true;
         out << drag(t.middle(Flag, 0), t.middle(Name, 0)) << drag(t.middle(Nr, 5), t.middle(Nr, 2));
         t.grid->EnhRowColMove = false;
         out << drag(t.middle(Name, 0), t.middle(Note, 0)) << drag(t.middle(Nr, 2), t.middle(Nr, 4));
         return out;
     },
     {"Mode r3 Off", "Mode r3 Off", "Mode r3 Off", "Mode r3 Off", "Mode r3 Off"},
     true},
    {"column headers cleared",
     [](TTwin& t) {
         t.grid->ClearColumnHeaders();
         return QStringList{t.cells()};
     },
     {",,,,,|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"comments of every cell removed",
     [](TTwin& t) {
         for (int c = Nr; c <= Note; ++c) t.grid->AddComment(t.grid->RealColIndex(c), 2, "c");
         t.grid->RemoveAllComments();
         QString left;
         for (int c = Nr; c <= Note; ++c) left += t.grid->CellComment(t.grid->RealColIndex(c), 2).isEmpty() ? '.' : 'c';
         return QStringList{left};
     },
     {"......"}},
    {"cells in use, the last column's alone filled",
     [](TTwin& t) {
         for (int r = 0; r < t.grid->RowCount(); ++r)
             for (int c = Nr; c <= Note; ++c) t.grid->SetCells(t.grid->RealColIndex(c), r, "");
         t.grid->SetCells(t.grid->RealColIndex(Note), 3, "n");
         const TGridRect used = t.grid->GetUsedCells();
         return QStringList{QStringLiteral("%1,%2-%3,%4").arg(used.Left).arg(used.Top).arg(used.Right).arg(used.Bottom)};
     },
     {"5,3-5,3"}},
    {"shown ranges cleared and trimmed while hidden cells are saved",
     [](TTwin& t) {
         for (int r = 1; r <= DataRows; ++r)
             for (int c = Name; c <= Note; ++c)
                 t.grid->SetCells(t.grid->RealColIndex(c), r, " " + t.grid->Cells(t.grid->RealColIndex(c), r) + " ");
         t.grid->SaveHiddenCells = true;
         t.grid->TrimRect(Name, 1, Lock, 2);
         t.grid->ClearRect(Mode, 3, Flag, 4);
         t.grid->SaveHiddenCells = false;
         return QStringList{t.cells()} + t.log;
     }},
    // ---- merged ranges and nodes around the hidden row, the hidden row shown again
    {"merged range around the hidden parts: its shown span, and whole again once they show",
     [](TTwin& t) {
         const TRect range = mergeAroundHiddenParts(t);
         QStringList out{t.cells(), mergedShape(t), t.painted(Mode, 2)};
         return out << mergedWhenAllShows(t, {range.Left, range.Top});
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,big,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "..... .Bm.. .mm.. .mm.. ..... selected 2 x 3", "eacab6>1fffffff selected", "2 x 3 big"}},
    {"merged range around the hidden parts shown again by a filter's and a node's rows",
     [](TTwin& t) {
         const TRect range = mergeAroundHiddenParts(t);
         // A filter holds back row 3, then lets it go; a node over rows 2..4 closes and opens.
         TIntList rows(0, 0);
         rows.Add(3);
         t.grid->HideRowList(rows);
         QStringList out{mergedShape(t)};
         t.grid->UnHideRowList();
         out << mergedShape(t);
         const int first = t.grid->RealRowIndex(2);
         t.grid->AddNode(first, t.grid->RealRowIndex(4) - first + 1);
         t.grid->ContractNode(first);
         out << mergedShape(t);
         t.grid->ExpandNode(first);
         t.grid->RemoveNode(first);
         return out << mergedShape(t) << t.cells() << mergedWhenAllShows(t, {range.Left, range.Top});
     }},
    {"rows put in and taken out inside a merged range around the hidden parts",
     [](TTwin& t) {
         const TRect range = mergeAroundHiddenParts(t);
         t.grid->InsertRows(3, 2, true);
         QStringList out{mergedShape(t)};
         t.grid->RemoveRows(4, 1);
         t.grid->RemoveRows(2, 1);
         out << mergedShape(t);
         // The rows moved the hidden row and the range's text: its size tells.
         return out << t.cells() << mergedWhenAllShows(t, {range.Left, range.Top}).section(' ', 0, 2);
     },
     {},
     true},
    {"a node closed and opened again, alone and with all others, keeps the hidden row hidden",
     [](TTwin& t) {
         const int first = t.grid->RealRowIndex(1);
         t.grid->AddNode(first, t.grid->RealRowIndex(4) - first + 1);
         QStringList out;
         t.grid->ContractNode(first);
         out << t.cells();
         t.grid->ExpandNode(first);
         out << t.cells();
         t.grid->ContractAll();
         t.grid->ExpandAll();
         return out << t.cells();
     }},
    {"a node's button pressed closes its node and opens it again, told by shown and stored row",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().MoveRowOnNodeClick = true;
         // Anywhere in the node's cell: the glyph's place is not what this asks.
         t.grid->MouseActions().PreciseNodeClick = false;
         const int first = t.grid->RealRowIndex(2);
         t.grid->AddNode(first, t.grid->RealRowIndex(4) - first + 1);
         const auto told = [&t](const char* What) {
             return [&t, What](TObject*, int ARow, int ARowReal) {
                 t.log << QStringLiteral("%1 %2 stored %3").arg(What, t.row(ARow)).arg(ARowReal == t.grid->RealRowIndex(ARow));
             };
         };
         t.grid->OnBeforeContractNode = [&t](TObject*, int ARow, int, bool&) { t.log << "before contract " + t.row(ARow); };
         t.grid->OnBeforeExpandNode = [&t](TObject*, int ARow, int, bool&) { t.log << "before expand " + t.row(ARow); };
         t.grid->OnContractNode = told("contracted");
         t.grid->OnExpandNode = told("expanded");
         QStringList out;
         for (int i = 0; i < 2; ++i) {
             click(*t.grid, t.middle(Nr, 2).X, t.middle(Nr, 2).Y);
             out << t.cells() + QStringLiteral(" at %1").arg(t.row(t.grid->Row()));
         }
         return out + t.log;
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|5,n5,Off,l5,Y,n5 at r2",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5 at r2",
      "click Nr r2", "before contract r2", "contracted r2 stored 1", "click Nr r2", "before expand r2", "expanded r2 stored 1"}},
    {"a cell's link hovered, left and pressed; its form controls typed into and left by Tab and Enter",
     [](TTwin& t) {
         t.grid->EnableHTML = true;
         const int note = t.grid->RealColIndex(Note);
         t.grid->SetCells(note, 2, R"(<A HREF="x">link</A> tail)");
         t.grid->SetCells(note, 3, R"(<CONTROL TYPE="EDIT" ID="e" VALUE="ab" WIDTH="40"><CONTROL TYPE="EDIT" ID="f" VALUE="x" WIDTH="40">)");
         t.grid->OnAnchorEnter = [&t](TObject*, int ARow, int ACol, QString Anchor) { t.note("enter " + Anchor, t.shown(ACol), ARow); };
         t.grid->OnAnchorExit = [&t](TObject*, int ARow, int ACol, QString Anchor) { t.note("exit " + Anchor, t.shown(ACol), ARow); };
         t.grid->OnAnchorClick = [&t](TObject*, int ARow, int ACol, QString Anchor, bool& Handled) {
             t.note("link " + Anchor, t.shown(ACol), ARow);
             Handled = false;
         };
         t.grid->OnControlClick = [&t](TObject*, int ARow, int ACol, QString ID, QString, QString) { t.note("control " + ID, t.shown(ACol), ARow); };
         t.grid->OnControlEditDone = [&t](TObject*, int ARow, int ACol, QString ID, QString, QString Value) {
             t.note("done " + ID + "=" + Value, t.stored(ACol), ARow);
         };
         const TRect link = t.grid->CellRect(Note, 2), controls = t.grid->CellRect(Note, 3);
         mouseMove(*t.grid, link.Left + 8, link.Top + 8);
         mouseMove(*t.grid, link.Left + 8, link.Bottom + 8);
         click(*t.grid, link.Left + 8, link.Top + 8);
         click(*t.grid, controls.Left + 8, controls.Top + 8);
         TControlEdit* edit = TExStringGridPrivate::of(*t.grid).ControlEdit();
         const bool over = edit && edit->Visible() && controls.Contains({edit->BoundsRect().Left, edit->BoundsRect().Top});
         typeChar(*FocusedControl(), 'c');
         keyDown(*FocusedControl(), VK_TAB, 0, "\t");
         keyUp(*FocusedControl(), VK_TAB);
         typeChar(*FocusedControl(), 's');
         typeChar(*FocusedControl(), '\r');
         QString e, f;
         GetHTMLControlValue(t.grid->Cells(note, 3), "e", e);
         GetHTMLControlValue(t.grid->Cells(note, 3), "f", f);
         return t.log + QStringList{QStringLiteral("box over its cell %1, e=%2 f=%3").arg(over).arg(e, f)};
     },
     {"enter x Note r2", "exit x Note r3", "enter x Note r2", "link x Note r2", "click Note r2", "exit x Note r3",
      "control e Note r3", "click Note r3", "done e=c Note r3", "done f=sx Note r3", "box over its cell 1, e=c f=sx"}},
    // ---- painted looks: selections beside a fixed column and at the last column
    {"fonts of every column follow a change of the screen's scale",
     [](TTwin& t) {
         t.grid->ChangeScale(3, 2);
         t.grid->UnHideColumnsAll();
         QStringList out;
         for (int c = 0; c < t.grid->ColCount(); ++c) {
             const TGridColumnItem& item = *t.grid->Columns().Items(c);
             out << QStringLiteral("%1 %2").arg(item.Font().Size()).arg(item.HeaderFont().Size());
         }
         out.removeDuplicates();
         return out;
     }},
    {"rows picked one by one and disabled rows painted, the marks kept by shown row, by stored row and by the row box",
     [](TTwin& t) {
         TMouseActions& mouse = t.grid->MouseActions();
         mouse.SetDisjunctRowSelect(true);
         QStringList out;
         const auto paintedRows = [&] {
             QString rows;
             for (int r = 1; r <= DataRows; ++r) {
                 TGridDrawState state = 0;
                 TBrush brush;
                 TFont font;
                 t.look(Name, r, state, brush, font);
                 rows += QStringLiteral("%1/%2 ").arg(brush.Color, 0, 16).arg(font.Color(), 0, 16);
             }
             return rows;
         };
         // Each way of keeping the marks, then again with the last row disabled.
         for (const int pass : {0, 1, 2, 3, 4, 5}) {
             if (pass == 3) t.grid->SetRowEnabled(5, false);
             mouse.RowSelectPersistent = pass % 3 == 1;
             mouse.SetHotmailRowSelect(pass % 3 == 2);
             t.grid->ClearRowSelect();
             t.grid->SelectRows(2, 1);
             t.grid->SelectRows(4, 1);
             out << paintedRows();
         }
         return out;
     }},
    {"cells and columns picked one by one by presses, painted",
     [](TTwin& t) {
         t.grid->SetSelectionTextColor(clRed);
         QStringList out;
         const auto press = [&](int ACol, int ARow, bool Ctrl) {
             const TPoint p = t.middle(ACol, ARow);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | (Ctrl ? int(MK_CONTROL) : 0));
             mouseMessage(*t.grid, WM_LBUTTONUP, p.X, p.Y, Ctrl ? int(MK_CONTROL) : 0);
         };
         for (const bool cells : {true, false}) {
             t.grid->MouseActions().SetDisjunctCellSelect(cells);
             t.grid->MouseActions().SetDisjunctColSelect(!cells);
             press(Name, 2, false);
             press(Note, 3, true);
             press(Mode, 4, true);
             out << pictureOf(renderToImage(*t.grid));
         }
         return out;
     }},
    {"filter list opened by a press on a header's button, a value picked by keys, and taken away again",
     [](TTwin& t) {
         t.grid->SetFilterDropDownAuto(true);
         const TRect header = t.grid->CellRect(Note, 0);
         click(*t.grid, header.Right - 8, header.Top + 8);
         TDropList& list = t.grid->FilterDropList();
         // The list offers the texts of hidden rows too.
         QStringList values = list.Items();
         values.removeAll("ghost");
         QStringList out{list.Visible() ? values.join('/') : "no list"};
         if (!list.Visible()) return out;
         list.SetItemIndex(int(list.Items().indexOf("n2")));
         typeChar(list, QChar(13));
         out << t.cells() << pictureOf(renderToImage(*t.grid));
         click(*t.grid, header.Right - 8, header.Top + 8);
         list.SetItemIndex(0);
         typeChar(list, QChar(13));
         return out << t.cells() << pictureOf(renderToImage(*t.grid));
     }},
    {"a column's own filter entry picked by keys from its header's list names the header and filters",
     [](TTwin& t) {
         t.grid->AutoFilterDisplay = true;
         t.grid->FocusCell(Note, 4);
         t.grid->Columns().Items(t.grid->RealColIndex(Flag))->Filter().Assign(QStringList{"Yes=Y", "No=N"});
         const TRect header = t.grid->CellRect(Flag, 0);
         click(*t.grid, header.Right - 8, header.Top + 8);
         TDropList& list = t.grid->FilterDropList();
         QStringList out{list.Visible() ? list.Items().join('/') : "no list"};
         if (!list.Visible()) return out;
         list.SetItemIndex(1);
         typeChar(list, QChar(13));
         out << t.cells() << t.row(t.grid->Row());
         t.grid->SetFilterActive(false);
         return out << t.cells();
     },
     {"Yes/No", "Nr,Name,Mode,Lock,No,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4", "r2",
      "Nr,Name,Mode,Lock,No,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"a column's own filter entries ticked in its header's check list filter on their conditions and show ticked again",
     [](TTwin& t) {
         t.grid->FilterDropDownCheck = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Mode))->Filter().Assign(QStringList{"Odd=Off", "Even=On"});
         const TRect header = t.grid->CellRect(Mode, 0);
         const auto open = [&] { click(*t.grid, header.Right - 8, header.Top + 8); };
         TDropCheckList& list = t.grid->FilterCheckList();
         const auto tick = [&](int Index) {
             const TRect r = list.ItemRect(Index);
             click(list, r.Left + TCheckListBox::CheckWidth / 2, (r.Top + r.Bottom) / 2);
         };
         open();
         QStringList out{list.Visible() ? list.Items().join('/') : "no list"};
         if (!list.Visible()) return out;
         tick(1);
         out << t.cells();
         tick(0);
         out << t.cells();
         click(*t.grid, t.middle(Nr, 1).X, t.middle(Nr, 1).Y);
         open();
         return out << QStringLiteral("%1 %2 %3").arg(list.Visible()).arg(list.Checked(0)).arg(list.Checked(1));
     },
     {"Odd/Even", "Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "1 1 1"}},
    {"filter list opened by the button of a header range based in the hidden column offers the values of the column it shows over",
     [](TTwin& t) {
         t.grid->SetFilterDropDownAuto(true);
         mergeFromHidden(t, Name, Lock, 0, 0);
         const TRect header = t.grid->CellRect(Name, 0);
         click(*t.grid, header.Right - 8, header.Top + 8);
         const TDropList& list = t.grid->FilterDropList();
         QStringList values = list.Items();
         values.removeAll("ghost");
         return QStringList{list.Visible() ? values.join('/') : "no list"};
     },
     {"(All)/n1/n2/n3/n4/n5"}},
    {"column definitions write and read their own column's width, header and cells",
     [](TTwin& t) {
         QStringList out;
         for (int c = Name; c <= Note; ++c) {
             TGridColumnItem& item = *t.grid->Columns().Items(t.grid->RealColIndex(c));
             item.SetWidth(40 + c);
             item.SetHeader("H" + QString::number(c));
             item.SetRows(2, "x" + QString::number(c));
             out << QStringLiteral("%1 %2 %3").arg(item.Width()).arg(item.StoredWidth()).arg(item.Rows(3));
         }
         return out << t.widths() << t.cells();
     }},
    {"grid painted in bands and a look with gradients, active cell headers and own colours in fixed cells",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->Bands().SetActive(true);
         t.grid->SetLook(glXP);
         t.grid->SetActiveCellShow(true);
         t.grid->SetColors(real(Nr), 3, clYellow);
         t.grid->SetColors(real(Lock), 2, clAqua);
         t.grid->SetColors(real(Note), 4, clLime);
         t.grid->FocusCell(Flag, 4);
         return QStringList{pictureOf(renderToImage(*t.grid))};
     }},
    {"footer row with a merged cell and own colours painted",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         TFloatingFooter& footer = t.grid->FloatingFooter();
         footer.SetVisible(true);
         const int last = t.grid->RowCount() - 1;
         t.grid->MergeCells(real(Name), last, real(Lock) - real(Name) + 1, 1);
         t.grid->SetCells(real(Name), last, "merged");
         t.grid->SetColors(real(Flag), last, clYellow);
         t.grid->OnGetCellColor = [&t](TObject*, int ARow, int ACol, TGridDrawState, TBrush& ABrush, TFont&) {
             if (ARow == t.grid->RowCount() - 1 && t.stored(ACol) == "Note") ABrush.Color = clAqua;
         };
         return QStringList{pictureOf(renderToImage(t.grid->FooterPanel()))};
     }},
    {"filter button repainted when the filter of its column is taken away, the button in the second header row",
     [](TTwin& t) {
         t.grid->SetFixedRows(2);
         t.grid->SetFilterDropDownRow(1);
         const int note = t.grid->RealColIndex(Note);
         t.grid->Filter().GetColFilter(note)->Condition = "n1";
         return t.repainted([&] { t.grid->Filter().RemoveColumnFilter(note); });
     },
     {"Note rNr", "Note r1"}},
    {"filter button repainted when a value is picked from its list without the filter applied at once",
     [](TTwin& t) {
         t.grid->SetFilterDropDownAuto(true);
         t.grid->AutoFilterUpdate = false;
         const int note = t.grid->RealColIndex(Note);
         t.grid->SetFilterColumn(note);
         t.grid->GetFilterValues(note);
         const int n2 = int(t.grid->FilterList().ToStringList().indexOf("n2"));
         QStringList out = t.repainted([&] { t.grid->FilterDropDownSelect(&t.grid->FilterDropList(), n2); });
         // A column with entries of its own.
         const int flag = t.grid->RealColIndex(Flag);
         t.grid->Columns().Items(flag)->Filter().Assign(QStringList{"Yes=Y", "No=N"});
         t.grid->SetFilterColumn(flag);
         return out + t.repainted([&] { t.grid->FilterDropDownSelect(&t.grid->FilterDropList(), 1); });
     },
     {"Note rNr", "Flag rNr"}},
    {"selected cells painted in the selection's text colour, beside a fixed column and in the last one",
     [](TTwin& t) {
         t.grid->SetSelectionTextColor(clRed);
         t.grid->SetSelection({Name, 2, Note, 3});
         return QStringList{pictureOf(renderToImage(*t.grid))};
     }},
    // ---- merged ranges carried by the cell block
    {"cell block with a merged range pasted where other columns are hidden",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         const int name = t.grid->RealColIndex(Name);
         t.grid->MergeCells(name, 4, t.grid->RealColIndex(Mode) - name + 1, 2);
         t.grid->SetSelection({Name, 4, Mode, 5});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Flag, 1, Flag, 1});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells(), mergedShape(t)};
     }},
    // ---- merged ranges over hidden columns: counts and steps past them, the footer, ranges that
    // keep a hidden first column; right fixed columns with a hidden column among them
    {"selections over merged ranges with a hidden column at their start, inside or right after them counted, and Tab past them",
     [](TTwin& t) {
         mergeFromHidden(t, Name, Mode, 2, 2);
         mergeFromHidden(t, Lock, Flag, 2, 3);
         QStringList out;
         for (const TGridRect& s : {TGridRect{Name, 2, Name, 2}, TGridRect{Name, 2, Mode, 2}, TGridRect{Mode, 2, Mode, 2},
                                    TGridRect{Mode, 2, Lock, 2}, TGridRect{Name, 2, Lock, 2}, TGridRect{Mode, 2, Flag, 2},
                                    TGridRect{Lock, 2, Lock, 3}}) {
             t.grid->SetSelection(s);
             out << QStringLiteral("%1x%2").arg(t.grid->SelectedColCount()).arg(t.grid->SelectedRowCount());
         }
         t.grid->SetOptions(t.grid->Options() | goTabs);
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         // A range based in the hidden column is edited as that column's cell: editable as the others.
         if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = false;
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_TAB);
         return out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
     },
     {"2x1", "2x1", "2x1", "3x1", "4x1", "3x1", "2x2", "Lock r2"}},
    {"merged cells of the body and the footer from a hidden column, over one, or up to one, painted with their base's text",
     [](TTwin& t) { return withRangesFromHidden(t, [&t] { return QStringList{pictureOf(renderToImage(*t.grid))}; }); }},
    {"merged range that lost its first column to hiding follows columns put in, taken out and moved",
     [](TTwin& t) {
         const int merged = mergeAroundAndCount(t);
         t.grid->InsertCols(t.grid->RealColIndex(Name), 2);
         t.grid->RemoveCols(t.grid->RealColIndex(Name), 1);
         t.grid->MoveColumn(t.grid->ColCount() - 1, 1);
         return QStringList{t.cells(), shownMerges(t), mergedWithAllShown(t, merged)};
     },
     {},
     true},
    {"merged range that lost its first column to hiding takes it back after typing, rows put in and out and columns hidden",
     [](TTwin& t) {
         const int merged = mergeAroundAndCount(t);
         t.grid->FocusCell(Mode, 2);
         for (QChar ch : QString("typed")) typeChar(*FocusedControl(), ch);
         keyPress(*FocusedControl(), VK_RETURN);
         // Rows in and out inside the range and above it: the range moves down by one.
         t.grid->InsertRows(3, 1, true);
         t.grid->RemoveRows(3, 1);
         t.grid->InsertRows(1, 2, true);
         t.grid->RemoveRows(1, 1);
         for (int c : {Mode, Note}) {
             const int real = t.grid->RealColIndex(c);
             t.grid->HideColumn(real);
             t.grid->UnHideColumn(real);
         }
         return QStringList{t.cells(), shownMerges(t), mergedWithAllShown(t, merged)};
     },
     {},
     true},
    {"right fixed columns with a hidden column among or after them: painted, walked, selected",
     [](TTwin& t) {
         // The right fixed columns are the last stored ones: a hidden one among them shows none.
         const int fixedRight = 2;
         t.grid->SetFixedRightCols(fixedRight + (t.hidden.Col >= int(std::size(Shown)) + 1 - fixedRight ? 1 : 0));
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         t.grid->SetOptions(t.grid->Options() | goTabs);
         t.grid->Navigation().SkipFixedCells = true;
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         QString fixed;
         for (int c = 0; c < t.grid->ColCount(); ++c) fixed += t.grid->IsFixed(c, 2) ? 'f' : '.';
         out << fixed;
         t.grid->FocusCell(Lock, 2);
         keyPress(*t.grid, VK_TAB);
         at();
         t.grid->FocusCell(Lock, 3);
         keyPress(*t.grid, VK_RIGHT);
         at();
         keyPress(*t.grid, 'A', ssCtrl);
         const TGridRect s = t.grid->Selection();
         out << QStringLiteral("%1,%2-%3,%4").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom);
         t.grid->FocusCell(Name, 2);
         return out << pictureOf(renderToImage(*t.grid));
     }},
    // ---- the header's row box
    {"header row box checked, grey or clear by the marks of the shown rows",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().SetHotmailRowSelect(true);
         // A row marked before a filter took it out of view.
         if (t.hidden.Row >= 0) t.grid->SetRowSelect(t.hidden.Row, true);
         const auto press = [&](int ARow) {
             const TPoint at = t.middle(Nr, ARow);
             click(*t.grid, at.X, at.Y);
             const TCellGraphic& header = *t.grid->GetCellGraphic(0, 0);
             return QString(header.CellAngle > 0 ? "grey" : header.CellBoolean ? "checked" : "clear");
         };
         QStringList out{press(1)};
         for (int r = 2; r <= DataRows; ++r) out << press(r);
         // The header's press sets every row to its own mark, which it turns over.
         out << press(3) << press(0) << press(2) << press(0) << press(2);
         return out;
     },
     {"grey", "grey", "grey", "grey", "checked", "grey", "checked", "grey", "clear", "grey"}},
    {"header row box repainted as presses on the row boxes and Space change the marks",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().SetHotmailRowSelect(true);
         const auto told = [&t](const std::function<void()>& Step) {
             const bool repainted = t.repainted(Step).contains("Nr rNr");
             const TCellGraphic& header = *t.grid->GetCellGraphic(0, 0);
             return QString(header.CellAngle > 0 ? "grey" : header.CellBoolean ? "checked" : "clear") +
                    (repainted ? " repainted" : "");
         };
         QStringList out;
         for (int r = 1; r <= DataRows; ++r)
             out << told([&] { click(*t.grid, t.middle(Nr, r).X, t.middle(Nr, r).Y); });
         t.grid->FocusCell(Name, 3);
         out << told([&] { keyPress(*t.grid, VK_SPACE); });
         return out;
     },
     {"grey repainted", "grey repainted", "grey repainted", "grey repainted", "checked repainted", "grey repainted"}},
    // ---- merged ranges cleared whole while parts of them are hidden
    {"merged range cleared whole by its shown cells, and after the hidden parts show again",
     [](TTwin& t) {
         mergeAroundHiddenParts(t);
         t.grid->SetSelection({Name, 1, Flag, 5});
         t.grid->ClearSelection();
         const auto mergedLeft = [&] {
             int count = 0;
             for (int r = 0; r < t.grid->RowCount(); ++r)
                 for (int c = 0; c < t.grid->TotalColCount(); ++c) count += t.grid->IsMergedCell(c, r);
             return QStringLiteral("%1 merged cells").arg(count);
         };
         QStringList out{mergedShape(t), mergedLeft()};
         t.grid->UnHideRowsAll();
         t.grid->UnHideColumnsAll();
         return out << mergedLeft();
     },
     {"..... ..... ..... ..... ..... selected 1 x 1", "0 merged cells", "0 merged cells"}},
    {"merged ranges through a sort: one it keeps in order stays merged, one it tears apart is split",
     [](TTwin& t) {
         TTestColumnGrid& g = *t.grid;
         const int name = g.RealColIndex(Name);
         g.SetCells(name, 4, "a1");
         g.SetCells(name, 5, "a2");
         g.MergeCells(g.RealColIndex(Mode), 1, 1, 2);
         g.MergeCells(g.RealColIndex(Note), 3, 1, 2);
         g.Sort(name, sdAscending);
         return QStringList{t.cells(), mergedShape(t)};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|4,a1,On,l4,N,n4|5,a2,Off,l5,Y,n5|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3",
      "..... ..... .B... .m... ..... selected 1 x 1"},
     true},
    {"cell block cut from part of a merged range: the cut cells keep their place in it, the range's base outside keeps its text",
     [](TTwin& t) {
         TTestColumnGrid& g = *t.grid;
         g.Navigation().AllowFmtClipboard = true;
         const int mode = g.RealColIndex(Mode);
         g.MergeCells(mode, 2, g.RealColIndex(Flag) - mode + 1, 2);
         g.SetSelection({Flag, 1, Note, 4});
         g.CutSelectionToClipboard();
         return QStringList{t.cells(), mergedShape(t)};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,,|2,n2,On,l2,N,|3,n3,Off,l3,Y,|4,n4,On,l4,,|5,n5,Off,l5,Y,n5",
      "..... .Bmm. .mmm. ..... ..... selected 3 x 2"}},
    // ---- disabled rows: painted, passed by the keys and refused to a press where the row stands
    {"a disabled row painted, stepped over and refused a press, also once rows above it are hidden, shown, put in and taken out",
     [](TTwin& t) {
         const auto at = [&](const QString& Label) {
             for (int r = 1; r < t.grid->RowCount(); ++r)
                 if (t.row(r) == Label) return r;
             return -1;
         };
         const auto state = [&] {
             QString painted;
             for (int r = 1; r < t.grid->RowCount(); ++r) {
                 TGridDrawState drawn = 0;
                 TBrush brush;
                 TFont font;
                 t.look(Name, r, drawn, brush, font);
                 painted += font.Color() == t.grid->DisabledFontColor ? 'd' : '.';
             }
             QStringList out{painted};
             t.grid->FocusCell(Name, at("r2"));
             keyPress(*t.grid, VK_DOWN);
             out << t.row(t.grid->Row());
             keyPress(*t.grid, VK_UP);
             out << t.row(t.grid->Row());
             click(*t.grid, t.middle(Name, at("r3")).X, t.middle(Name, at("r3")).Y);
             out << t.row(t.grid->Row());
             return out.join(' ');
         };
         t.grid->SetRowEnabled(3, false);
         QStringList out{state()};
         const int above = t.grid->RealRowIndex(1);
         t.grid->HideRow(above);
         out << state();
         t.grid->UnHideRow(above);
         out << state();
         t.grid->InsertRows(1, 1, true);
         out << state();
         t.grid->RemoveRows(1, 1);
         return out << state();
     },
     {"..d.. r4 r2 r2", ".d.. r4 r2 r2", "..d.. r4 r2 r2", "...d.. r4 r2 r2", "..d.. r4 r2 r2"}},
    // ---- a cut from inside a merged range, and moves that land over their own cells
    {"cut of a selection that starts inside a merged range empties all it copied",
     [](TTwin& t) {
         const int name = t.grid->RealColIndex(Name);
         t.grid->MergeCells(name, 2, t.grid->RealColIndex(Lock) - name + 1, 1);
         t.grid->SetSelection({Mode, 2, Flag, 3});
         t.grid->CutSelectionToClipboard();
         return QStringList{t.cells()} + t.log;
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,On,l2,,n2|3,,,l3,,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "changed Name..Flag rows r2..r3"}},
    {"cell block dragged and moved over a part of itself", [](TTwin& t) { return moveOverItself(t, true); },
     {"Nr,Name,Mode,Lock,Flag,Note|1,,,l1,Y,n1|2,,n1,Off,N,n2|3,n3,n2,On,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"cells dragged as text and moved over a part of themselves", [](TTwin& t) { return moveOverItself(t, false); },
     {"Nr,Name,Mode,Lock,Flag,Note|1,,,l1,Y,n1|2,,n1,Off,N,n2|3,n3,n2,On,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"rows picked one by one dragged as text and moved over one of them",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Navigation().AllowClipboardAlways = true;
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SelectRows(2, 1);
         t.grid->SelectRows(4, 1);
         t.grid->SetSelection({Name, 4, Mode, 4});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Mode, 2));
         pressAndDrag(t, Name, 4);
         return QStringList{t.cells()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,n2,On,N,n2|3,n3,n4,On,Y,n3|4,,,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"cells dragged as text within a grid that takes no pasted text stay where they were",
     [](TTwin& t) {
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->SetSelection({Name, 1, Flag, 2});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 4));
         pressAndDrag(t, Name, 1);
         return QStringList{t.cells(), QString::number(drag.feedback.empty() ? -1 : int(drag.feedback.back()))};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5", "0"}},
    {"rows dragged one row down and taken out of their old place",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleRemoveRows = true;
         s.SetOleDropTarget(true);
         t.grid->SetSelection({Name, 2, Note, 3});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 3));
         pressAndDrag(t, Name, 2);
         return QStringList{t.cells()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n2,On,l2,N,n2|4,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5"},
     true},
    // ---- the current cell moved by code while the text editor is open
    {"selection set by code over an open edit, the grid then focused and left with Down",
     [](TTwin& t) {
         t.grid->FocusCell(Name, 1);
         keyPress(*t.grid, VK_F2);
         typeChar(*FocusedControl(), 'x');
         t.grid->SetSelection({Note, 3, Note, 3});
         t.grid->SetFocus();
         keyPress(*t.grid, VK_DOWN);
         return QStringList{t.cells(), QStringLiteral("at %1,%2").arg(t.grid->Col()).arg(t.grid->Row())};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,x,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "at 5,4"}},
    // ---- columns a paste adds
    {"text pasted at the last shown column adds columns that edit like it",
     [](TTwin& t) {
         t.grid->Navigation().AllowClipboardColGrow = true;
         Clipboard().SetContent("a\tb\tc", {});
         t.grid->SetSelection({Note, 2, Note, 2});
         t.grid->PasteSelectionFromClipboard();
         const QStringList out{t.cells(), openWithF2(t, Note + 2, 3)};
         // Back to the columns it had, so that the hidden parts compare as they stood.
         t.grid->SetColCount(t.grid->ColCount() - 2);
         return out;
     },
     {"Nr,Name,Mode,Lock,Flag,Note,,|1,n1,Off,l1,Y,n1,,|2,n2,On,l2,N,a,b,c|3,n3,Off,l3,Y,n3,,|4,n4,On,l4,N,n4,,|5,n5,Off,l5,Y,n5,,",
      "text"}},
    // ---- printing (n130): merged ranges from a hidden column, over one or up to one, in the body
    // and the footer; the selection, the selected columns and rows, the fixed column repeated in front
    {"printed pages: merged ranges from a hidden column, a selection, selected columns and rows, the fixed column repeated",
     [](TTwin& t) {
         return withRangesFromHidden(t, [&t] {
             t.grid->MergeCells(t.grid->RealColIndex(Flag), 3, 1, 2);
             // Print colours and lines of their own, from the columns.
             t.grid->Columns().Items(t.grid->RealColIndex(Lock))->PrintColor = clAqua;
             TGridColumnItem& mode = *t.grid->Columns().Items(t.grid->RealColIndex(Mode));
             mode.PrintBorderCustom = true;
             mode.PrintBorders = {cbLeft, cbBottom};
             TExStringGrid& g = *t.grid;
             QStringList out = printedCells(t, [&](TCanvas& c, TRect R) { g.PrintPreview(c, R); });
             g.SetSelection({Mode, 2, Flag, 4});
             out << printedCells(t, [&](TCanvas& c, TRect R) { g.PrintPreviewSelection(c, R); });
             g.PrintSettings().RepeatFixedCols = true;
             out << printedCells(t, [&](TCanvas& c, TRect R) { g.PrintPreviewRect(c, R, {Mode, 1, Note, g.RowCount() - 1}); });
             g.MouseActions().SetDisjunctColSelect(true);
             g.SetColSelect(Name, true);
             g.SetColSelect(Flag, true);
             out << printedCells(t, [&](TCanvas& c, TRect R) { g.PrintPreviewSelectedCols(c, R); });
             g.MouseActions().SetDisjunctColSelect(false);
             g.MouseActions().SetDisjunctRowSelect(true);
             g.MouseActions().RowSelectPersistent = true;
             g.SelectRows(2, 1);
             g.SelectRows(4, 1);
             return out << printedCells(t, [&](TCanvas& c, TRect R) { g.PrintPreviewSelectedRows(c, R); });
         });
     }},
    // ---- merging by equal texts within the merges of another column (n130)
    {"cells of a column merged by equal texts where another column's merges allow",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         for (int r = 1; r <= 3; ++r) t.grid->SetCells(real(Name), r, "same");
         t.grid->MergeCells(real(Note), 1, 1, 2);
         t.grid->MergeColumnCells(real(Name), false);
         return QStringList{shownMerges(t)};
     },
     {"B...B m...m ..... ..... ..... "}},
    // ---- rows put in and taken out told to listeners over every column (n130)
    {"rows put in and taken out are told as changed in every shown column",
     [](TTwin& t) {
         QStringList out;
         t.grid->OnCellsChanged = [&](TObject*, TRect R) {
             QString covered;
             for (int c = 0; c < t.grid->ColCount(); ++c) {
                 const int col = t.grid->RealColIndex(c);
                 covered += col >= R.Left && col <= R.Right ? 'x' : '.';
             }
             out << covered + " rows " + QString::number(R.Top) + ".." + QString::number(R.Bottom);
         };
         t.grid->InsertRows(2, 1, true);
         t.grid->RemoveRows(2, 1);
         t.grid->OnCellsChanged = nullptr;
         return out;
     },
     {"xxxxxx rows 2..3", "xxxxxx rows 2..3"}},
    // ---- columns and rows taken out by selection and by their check boxes, merges split (n130)
    {"columns picked one by one taken out, then those a selection leaves",
     [](TTwin& t) {
         TExStringGrid& g = *t.grid;
         g.MouseActions().SetDisjunctColSelect(true);
         g.SetColSelect(Mode, true);
         g.SetColSelect(Flag, true);
         g.RemoveSelectedCols();
         QStringList out{t.cells()};
         g.MouseActions().SetDisjunctColSelect(false);
         // Lock, now the third column.
         g.SetSelection({2, 2, 2, 3});
         g.RemoveUnSelectedCols();
         return out << t.cells();
     },
     {"Nr,Name,Lock,Note|1,n1,l1,n1|2,n2,l2,n2|3,n3,l3,n3|4,n4,l4,n4|5,n5,l5,n5", "Nr,Lock|1,l1|2,l2|3,l3|4,l4|5,l5"},
     true},
    {"rows taken out by their check boxes",
     [](TTwin& t) {
         t.grid->RemoveCheckedRows(t.grid->RealColIndex(Flag), true);
         return QStringList{t.cells()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4"},
     true},
    {"merged cells of a row and of a column split",
     [](TTwin& t) {
         const auto real = [&](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 2, real(Lock) - real(Name) + 1, 1);
         t.grid->MergeCells(real(Flag), 2, 1, 2);
         t.grid->MergeCells(real(Note), 1, 1, 3);
         QStringList out{shownMerges(t)};
         t.grid->SplitRowCells(2);
         out << shownMerges(t);
         t.grid->SplitColumnCells(real(Note));
         return out << shownMerges(t);
     },
     {"....B BmmBm ...mm ..... ..... ", "....B ....m ....m ..... ..... ", "..... ..... ..... ..... ..... "}},
    // ---- rows moved as a block, through the store's taking out and putting in (n130)
    {"rows moved as a block down and up, a modified mark on one of them",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         t.grid->SetRowModified(t.grid->RealRowIndex(2), true);
         t.grid->MoveRows(2, 5, 2);
         QStringList out{t.cells(), t.marks()};
         t.grid->MoveRows(3, 1, 2);
         return out << t.cells() << t.marks();
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|4,n4,On,l4,N,n4|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5",
      "-s -- m- -- -- ",
      "Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|1,n1,Off,l1,Y,n1|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "m- -- -s -- -- "},
     true},
    {"a row dragged by its fixed cell, with and without the enhanced move, takes its modified mark along",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowMoving);
         t.grid->EnhRowColMove = true;
         t.grid->SetRowModified(t.grid->RealRowIndex(2), true);
         QStringList out;
         const auto drag = [&](int From, int To) {
             const TPoint from = t.middle(Nr, From), to = t.middle(Nr, To);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, from.X + 20, from.Y + 12, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, to.X, to.Y);
             out << t.cells() << t.marks();
         };
         drag(2, 4);
         t.grid->EnhRowColMove = false;
         drag(4, 1);
         return out;
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|2,n2,On,l2,N,n2|5,n5,Off,l5,Y,n5",
      "-s -- -- m- -- ",
      "Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "m- -s -- -- -- "},
     true},
    {"rows moved as a block and a row dragged by its fixed cell take their disabled marks along",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowMoving);
         t.grid->SetRowEnabled(3, false);
         const auto disabled = [&] {
             QString out;
             for (int r = 1; r < t.grid->RowCount(); ++r) out += t.grid->RowEnabled(r) ? '-' : 'd';
             return out;
         };
         t.grid->MoveRows(2, 5, 2);
         QStringList out{t.cells(), disabled()};
         const TPoint from = t.middle(Nr, 5), to = t.middle(Nr, 1);
         mouseMessage(*t.grid, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, from.X + 20, from.Y + 12, MK_LBUTTON);
         mouseMessage(*t.grid, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
         mouseMessage(*t.grid, WM_LBUTTONUP, to.X, to.Y);
         return out << t.cells() << disabled();
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|4,n4,On,l4,N,n4|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5", "---d-",
      "Nr,Name,Mode,Lock,Flag,Note|5,n5,Off,l5,Y,n5|1,n1,Off,l1,Y,n1|4,n4,On,l4,N,n4|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3", "----d"},
     true},
    {"a row moved, rows moved as a block and a row moved by Ctrl+Down take their picks along, kept by shown or by stored row",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->Navigation().CursorMoveRows = true;
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         QStringList out;
         const auto pick = [&t](std::initializer_list<int> Rows) {
             t.grid->ClearRowSelect();
             for (const int r : Rows)
                 t.grid->SetRowSelect(t.grid->MouseActions().RowSelectPersistent ? t.grid->RealRowIndex(r) : r, true);
         };
         for (const bool stored : {false, true}) {
             t.grid->MouseActions().RowSelectPersistent = stored;
             pick({1, 3});
             t.grid->MoveRow(3, 5);
             out << t.marks();
             t.grid->MoveRows(4, 1, 2);
             out << t.marks();
             t.grid->FocusCell(Name, 2);
             pick({2, 4});
             keyPress(*t.grid, VK_DOWN, ssCtrl);
             out << t.marks();
         }
         return out;
     },
     {"-s -- -- -- -s ", "-- -s -s -- -- ", "-- -- -s -s -- ", "-s -- -- -- -s ", "-- -s -s -- -- ", "-- -- -s -s -- "},
     true},
    // ---- Insert while a filter holds a row back
    {"Insert while a filter holds a row back lands on the row it put in, after and before",
     [](TTwin& t) {
         const int name = t.grid->RealColIndex(Name);
         t.grid->OnCustomFilter = [&t, name](TObject*, int ARow, bool& Accept) {
             Accept = t.grid->Cells(name, ARow) != "n1";
         };
         TNavigation& nav = t.grid->Navigation();
         nav.AllowInsertRow = true;
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         QStringList out;
         for (const TInsertPosition at : {pInsertAfter, pInsertBefore}) {
             t.grid->SetFilterActive(true);
             nav.InsertPosition = at;
             t.grid->FocusCell(Name, 2);
             keyPress(*t.grid, VK_INSERT);
             out << t.row(t.grid->Row()) + " below " + t.row(t.grid->Row() - 1);
             t.grid->SetFilterActive(false);
         }
         return out;
     },
     {"r below r3", "r below r2"},
     true},
    // ---- keys that jump, wrap, append and take the clipboard; releases on the headers
    {"Home and End by each of their settings, with Shift and Ctrl, and Page Up and Down",
     [](TTwin& t) {
         QStringList out;
         const std::pair<uint16_t, TShiftState> keys[] = {{VK_HOME, 0}, {VK_END, 0}, {VK_HOME, ssShift},
                                                          {VK_END, ssShift}, {VK_HOME, ssCtrl}, {VK_END, ssCtrl},
                                                          {VK_NEXT, 0}, {VK_PRIOR, 0}};
         for (const THomeEndAction how : {heFirstLastColumn, heFirstLastRow, heFirstLastCell}) {
             t.grid->Navigation().HomeEndKey = how;
             for (const auto& [key, shift] : keys) {
                 t.grid->FocusCell(Mode, 3);
                 keyPress(*t.grid, key, shift);
                 const TGridRect s = t.grid->Selection();
                 out << QStringLiteral("%1,%2 %3,%4-%5,%6")
                            .arg(t.shown(t.grid->Col()), t.row(t.grid->Row()), t.shown(s.Left), t.row(s.Top),
                                 t.shown(s.Right), t.row(s.Bottom));
             }
         }
         return out;
     }},
    {"arrows that loop and snake at the edges",
     [](TTwin& t) {
         QStringList out;
         const std::pair<TPoint, uint16_t> steps[] = {{{Note, 2}, VK_RIGHT}, {{Name, 2}, VK_LEFT},
                                                      {{Mode, 5}, VK_DOWN}, {{Mode, 1}, VK_UP}};
         for (const TCursorAdvance how : {caLoop, caSnake}) {
             t.grid->Navigation().CursorAdvance = how;
             for (const auto& [from, key] : steps) {
                 t.grid->FocusCell(from.X, from.Y);
                 keyPress(*t.grid, key);
                 out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
             }
         }
         return out;
     }},
    {"Down on the last row appends a row; the footer row keeps its texts below it",
     [](TTwin& t) {
         t.grid->Navigation().AppendOnArrowDown = true;
         t.grid->OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
         t.grid->FocusCell(Note, 5);
         keyPress(*t.grid, VK_DOWN);
         QStringList out{t.cells(), t.row(t.grid->Row())};
         t.grid->SetRowCount(t.grid->RowCount() - 1);
         return out + t.log;
     }},
    {"clipboard keys: Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Insert, Shift+Delete and Shift+Insert",
     [](TTwin& t) {
         t.grid->Navigation().AllowClipboardShortCuts = t.grid->Navigation().AllowClipboardAlways = true;
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         QStringList out;
         const std::pair<uint16_t, TShiftState> cuts[] = {{'C', ssCtrl}, {'X', ssCtrl}, {VK_INSERT, ssCtrl},
                                                          {VK_DELETE, ssShift}};
         const std::pair<uint16_t, TShiftState> pastes[] = {{'V', ssCtrl}, {VK_INSERT, ssShift}};
         for (const auto& [key, shift] : cuts) {
             t.grid->SetSelection({Name, 1, Flag, 2});
             keyPress(*t.grid, key, shift);
             out << Clipboard().AsText() << t.cells();
             t.grid->SetSelection({Mode, 4, Mode, 4});
             keyPress(*t.grid, pastes[key == 'X' || key == VK_DELETE].first, pastes[key == 'X' || key == VK_DELETE].second);
             out << t.cells();
         }
         return out;
     }},
    {"the keypad's decimal key types the regional separator into the cell it opens",
     [](TTwin& t) {
         t.grid->ExcelStyleDecimalSeparator = true;
         const QChar separator = FormatSettings.DecimalSeparator;
         FormatSettings.DecimalSeparator = ',';
         QStringList out;
         for (int c : {Name, Note}) {
             t.grid->FocusCell(c, 3);
             t.grid->Perform(WM_CHAR, '.', 1 << 22);
             if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_RETURN);
             out << t.cells();
         }
         FormatSettings.DecimalSeparator = separator;
         return out;
     }},
    {"keys at the last row while the search panel lies over it",
     [](TTwin& t) {
         t.grid->SearchFooter().SetVisible(true);
         QStringList out;
         for (const uint16_t key : {VK_DOWN, VK_RIGHT, VK_END, VK_LEFT}) {
             t.grid->FocusCell(key == VK_LEFT ? Name : Note, 5);
             keyPress(*t.grid, key);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         }
         return out;
     }},
    {"a release on a header or fixed cell is one click, whatever the press started",
     [](TTwin& t) {
         int clicks = 0;
         t.grid->OnClick = [&clicks](TObject*) { ++clicks; };
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         const auto release = [&](TPoint From, TPoint To) {
             clicks = 0;
             mouseMove(*t.grid, From.X, From.Y);
             mouseMessage(*t.grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
             mouseMessage(*t.grid, WM_LBUTTONUP, To.X, To.Y);
             return QString::number(clicks);
         };
         QStringList out;
         out << release(t.middle(Mode, 0), t.middle(Mode, 0)) << release(t.middle(Nr, 3), t.middle(Nr, 3))
             << release(t.middle(Mode, 3), t.middle(Mode, 0));
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->EnhRowColMove = false;
         out << "drag source" << release(t.middle(Mode, 0), t.middle(Mode, 0));
         t.grid->DragDropSettings().OleDropSource = false;
         t.grid->EnhRowColMove = true;
         t.grid->SetOptions(t.grid->Options() | goRangeSelect);
         t.grid->MouseActions().ColSelect = t.grid->MouseActions().RowSelect = true;
         out << "header selection" << release(t.middle(Mode, 0), t.middle(Note, 0))
             << release(t.middle(Nr, 2), t.middle(Nr, 4));
         t.grid->FixedAsButtons = true;
         out << "fixed buttons" << release(t.middle(Mode, 0), t.middle(Mode, 0));
         return out;
     },
     {"1", "1", "1", "drag source", "1", "header selection", "1", "1", "fixed buttons", "1"}},
    {"editing asked of the stored column: a form control in a cell pressed, a header opened for editing",
     [](TTwin& t) {
         t.grid->EnableHTML = true;
         const int note = t.grid->RealColIndex(Note);
         t.grid->SetCells(note, 2, R"(<CONTROL TYPE="CHECK" ID="c" VALUE="FALSE" WIDTH="60">)");
         t.grid->OnCanEditCell = [&t](TObject*, int ARow, int ACol, bool&) { t.note("can edit", t.stored(ACol), ARow); };
         const TRect r = t.grid->CellRect(Note, 2);
         click(*t.grid, r.Left + 8, r.Top + 8);
         t.grid->MouseActions().FixedRowsEdit = fceLeftClick;
         const TPoint header = t.middle(Mode, 0);
         click(*t.grid, header.X, header.Y);
         if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
         t.grid->OnCanEditCell = nullptr;
         QString value;
         GetHTMLControlValue(t.grid->Cells(note, 2), "c", value);
         t.grid->SetCells(note, 2, "n2");
         return t.log.filter(QRegularExpression("can edit (Note r2|Mode rNr)")) + QStringList{value};
     },
     {"can edit Note r2", "can edit Mode rNr", "TRUE"}},
    {"F2 on a merged range whose text holds a form control, its base column out of view, opens the control",
     [](TTwin& t) {
         t.grid->EnableHTML = true;
         if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = false;
         const int base = mergeFromHidden(t, Mode, Lock, 2, 2);
         const QString text = t.grid->Cells(base, 2);
         t.grid->SetCells(base, 2, R"(<CONTROL TYPE="EDIT" ID="e" VALUE="ab" WIDTH="60">)");
         t.grid->SetFocus();
         t.grid->FocusCell(Mode, 2);
         keyPress(*t.grid, VK_F2);
         TControlEdit* edit = TExStringGridPrivate::of(*t.grid).ControlEdit();
         const QString opened = edit->Visible() ? "control " + edit->Text() : QString("text editor %1").arg(t.grid->EditMode());
         if (edit->Visible()) {
             keyPress(*edit, VK_END);
             typeChar(*edit, 'x');
             typeChar(*edit, '\r');
         } else {
             keyPress(*FocusedControl(), VK_ESCAPE);
         }
         QString value;
         GetHTMLControlValue(t.grid->Cells(base, 2), "e", value);
         t.grid->SetCells(base, 2, text);
         return QStringList{opened, value};
     },
     {"control ab", "abx"}},
    // ---- rows picked by code, taken out or hidden by their marks; a row disabled under the current cell
    {"rows picked and taken off by code, counted and told, marks kept by shown and by stored row",
     [](TTwin& t) {
         QStringList out;
         for (const bool persistent : {false, true}) {
             t.grid->MouseActions().SetDisjunctRowSelect(true);
             t.grid->MouseActions().RowSelectPersistent = persistent;
             t.log.clear();
             t.grid->OnRowDisjunctSelect = [&t, persistent](TObject*, int ARow, bool Value, bool& Allow) {
                 const int shown = persistent ? t.grid->DisplRowIndex(ARow) : ARow;
                 t.note(Value ? "pick" : "drop", "", shown);
                 Allow = shown != 5;
             };
             t.grid->SelectRows(2, 4);
             t.grid->UnSelectRows(3, 1);
             t.grid->SetSelection({Name, 2, Mode, 2});
             out << t.marks() << QString::number(t.grid->RowSelectCount()) << t.grid->SelectedText() << t.log;
             t.grid->OnRowDisjunctSelect = nullptr;
             t.grid->ClearRowSelect();
         }
         return out;
     },
     {"-- -s -- -s -- ", "2", "n2\tOn\r\nn4\tOn", "pick  r2", "pick  r3", "pick  r4", "pick  r5", "drop  r3",
      "-- -s -- -s -- ", "2", "n2\tOn\r\nn4\tOn", "pick  r2", "pick  r3", "pick  r4", "pick  r5", "drop  r3"}},
    {"rows picked one by one taken out, and the rows not picked, marks kept by shown and by stored row",
     [](TTwin& t) {
         return forRowsPicked(t, [](TTwin& fresh, bool Picked) {
             if (Picked) fresh.grid->RemoveSelectedRows();
             else fresh.grid->RemoveUnSelectedRows();
             return QStringList{fresh.cells() + " " + fresh.marks() + QString::number(fresh.grid->RowSelectCount())};
         });
     },
     {}, true},
    {"rows picked one by one hidden, and the rows not picked, marks kept by shown and by stored row",
     [](TTwin& t) {
         return forRowsPicked(t, [](TTwin& fresh, bool Picked) {
             if (Picked) fresh.grid->HideSelectedRows();
             else fresh.grid->HideUnSelectedRows();
             QStringList out{fresh.cells() + " " + fresh.marks()};
             // The rows hidden by the marks shown again, the twin's own hidden row kept out of view.
             fresh.grid->UnHideRowsAll();
             if (fresh.hidden.Row >= 0) fresh.grid->HideRow(fresh.hidden.Row);
             return out << fresh.cells() + " " + fresh.marks();
         });
     }},
    {"the current row disabled moves to the first other enabled row, the disabled rows painted",
     [](TTwin& t) {
         t.grid->UseDisabledFont = true;
         t.grid->SetRowEnabled(1, false);
         t.grid->FocusCell(Name, 2);
         t.grid->SetRowEnabled(2, false);
         QStringList out{t.row(t.grid->Row())};
         for (int r = 1; r < t.grid->RowCount(); ++r) {
             TGridDrawState state = 0;
             TBrush brush;
             TFont font;
             t.look(Name, r, state, brush, font);
             out << QStringLiteral("%1 %2").arg(t.grid->RowEnabled(r)).arg(font.Color() == t.grid->DisabledFontColor);
         }
         return out;
     },
     {"r3", "0 1", "0 1", "1 0", "1 0", "1 0"}},
    {"rows taken out by the row range deletion, with and without its controls, and by the move's taking out",
     [](TTwin& t) {
         QStringList out;
         for (int how = 0; how < 3; ++how) {
             TTwin fresh(t.hidden);
             TTestColumnGrid& g = *fresh.grid;
             markRowsByStoredRow(fresh);
             g.SetRowModified(g.RealRowIndex(4), true);
             g.SelectRows(4, 2);
             g.FocusCell(Name, 3);
             if (how < 2) g.DeleteRowRange(2, 2, how == 0);
             else g.RemoveRowsEx(2, 2);
             out << fresh.cells() + " " + fresh.marks() + fresh.row(g.Row());
         }
         return out;
     },
     {}, true},
    {"rows filtered one by one, a filter on a column",
     [](TTwin& t) {
         TFilterData& item = *t.grid->Filter().Add();
         item.Column = static_cast<int16_t>(t.grid->RealColIndex(Mode));
         item.Condition = "On";
         for (int r = t.grid->RowCount() - 1; r >= 1; --r) t.grid->FilterRow(r);
         return QStringList{t.cells()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4"}},
    // ---- keys that place the current cell by the edges, and the mouse with range select and edit
    {"Home and End by each of their modes, the arrows wrapping at the edges, Tab down the columns",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goTabs);
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         const auto selected = [&] {
             const TGridRect s = t.grid->Selection();
             out << t.shown(s.Left) + " " + t.row(s.Top) + " - " + t.shown(s.Right) + " " + t.row(s.Bottom);
         };
         for (const THomeEndAction how : {heFirstLastCell, heFirstLastRow, heFirstLastColumn}) {
             nav.HomeEndKey = how;
             t.grid->FocusCell(Mode, 3);
             keyPress(*t.grid, VK_END);
             at();
             keyPress(*t.grid, VK_HOME);
             at();
         }
         t.grid->FocusCell(Mode, 3);
         keyPress(*t.grid, VK_END, ssShift);
         selected();
         t.grid->FocusCell(Mode, 3);
         keyPress(*t.grid, VK_HOME, ssShift);
         selected();
         t.grid->FocusCell(Note, 4);
         keyPress(*t.grid, VK_HOME, ssCtrl);
         at();
         const struct {
             int Col, Row;
             uint16_t Key;
         } edges[] = {{Note, 2, VK_RIGHT}, {Name, 3, VK_LEFT}, {Mode, 1, VK_UP}, {Mode, 5, VK_DOWN}};
         for (const TCursorAdvance how : {caLoop, caSnake}) {
             nav.CursorAdvance = how;
             for (const auto& edge : edges) {
                 t.grid->FocusCell(edge.Col, edge.Row);
                 keyPress(*t.grid, edge.Key);
                 at();
             }
         }
         nav.CursorAdvance = caDefault;
         nav.TabAdvanceDirection = adTopBottom;
         t.grid->FocusCell(Mode, 4);
         for (int i = 0; i < 3; ++i) {
             keyPress(*t.grid, VK_TAB);
             at();
         }
         keyPress(*t.grid, VK_TAB, ssShift);
         at();
         return out;
     }},
    {"row added by Down on the last row",
     [](TTwin& t) {
         t.grid->Navigation().AppendOnArrowDown = true;
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
         t.grid->FocusCell(Mode, 5);
         keyPress(*t.grid, VK_DOWN);
         return t.log << t.cells() << t.shown(t.grid->Col()) + " " + QString::number(t.grid->Row());
     },
     {},
     true},
    {"presses and typing with range select and edit",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->MouseActions().RangeSelectAndEdit = true;
         QStringList out;
         const auto opened = [&] {
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + " " +
                        (FocusedControl() != t.grid ? "editor" : "no editor");
         };
         for (const int c : {Name, Name, Lock, Note}) {
             click(*t.grid, t.middle(c, 2).X, t.middle(c, 2).Y);
             opened();
             if (FocusedControl() != t.grid) keyPress(*FocusedControl(), VK_ESCAPE);
         }
         t.grid->FocusCell(Mode, 4);
         t.grid->FocusCell(Note, 3);
         typeChar(*t.grid, 'x');
         opened();
         if (FocusedControl() != t.grid) keyPress(*FocusedControl(), VK_RETURN);
         return out << t.cells();
     }},
    {"rows highlighted under the pointer",
     [](TTwin& t) {
         t.grid->HoverRow = true;
         QStringList out;
         for (const int r : {2, 4, 5}) out << t.repainted([&] { mouseMove(*t.grid, t.middle(Mode, r).X, t.middle(Mode, r).Y); });
         return out;
     }},
    // ---- drops from other programs, pastes that put rows in, a column from a column list
    {"text dropped from another program with rows put in, on a row and below the last one",
     [](TTwin& t) {
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleInsertRows = s.OleEntireRows = s.OleAppendRows = true;
         s.SetOleDropTarget(true);
         const auto selection = [&t] {
             const TGridRect r = t.grid->Selection();
             return t.shown(r.Left) + " " + t.row(r.Top) + " " + t.shown(r.Right) + " " + t.row(r.Bottom);
         };
         TMemoryDataObject text;
         text.Add(CF_UNICODETEXT, UnicodeTextBlock("a\tb\tc\r\nd\te\tf"));
         QStringList out{QString::number(dropOn(*t.grid, text, t.middle(Mode, 3)))};
         out << t.cells() << selection();
         const TRect last = t.grid->CellRect(Name, t.grid->RowCount() - 1);
         out << QString::number(dropOn(*t.grid, text, {last.Left + 5, last.Bottom + 5})) << t.cells() << selection();
         return out;
     },
     {},
     true},
    {"text and the cell block pasted with rows put in first",
     [](TTwin& t) {
         t.grid->Navigation().ClipboardPasteAction = paInsert;
         Clipboard().SetContent("a\tb\tc\r\nd\te\tf", {});
         t.grid->SetSelection({Name, 2, Name, 2});
         t.grid->PasteSelectionFromClipboard();
         QStringList out{t.cells()};
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->SetSelection({Name, 4, Flag, 5});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Mode, 1, Mode, 1});
         t.grid->PasteSelectionFromClipboard();
         return out << t.cells();
     },
     {},
     true},
    {"rich text pasted into a cell, rich text and a link dropped on cells",
     [](TTwin& t) {
         t.grid->Navigation().AllowRTFClipboard = true;
         const QString rtf = "{\\rtf1 r}";
         Clipboard().SetContent("plain", {{RichTextClipboardFormat, RichTextClipboardData(rtf)}});
         t.grid->SetSelection({Note, 2, Note, 2});
         t.grid->PasteSelectionFromClipboard();
         t.grid->DragDropSettings().SetOleDropTarget(true);
         TGridDropTarget& target = *TExStringGridPrivate::of(*t.grid).FGridDropTarget;
         target.DropURL(t.grid->ClientToScreen(t.middle(Mode, 3)), "http://127.0.0.1/x");
         target.DropRTF(t.grid->ClientToScreen(t.middle(Note, 4)), rtf);
         return QStringList{t.cells()};
     }},
    {"cell block from a grid with nothing hidden dropped over the hidden parts",
     [](TTwin& t) {
         TTwin source;
         TMemoryStream cells;
         source.grid->SaveRectToBinStream({Nr, 1, Mode, 2}, cells);
         TSourceDataObject data("x", "", -1, &cells);
         t.grid->DragDropSettings().SetOleDropTarget(true);
         dropOn(*t.grid, data, t.middle(Name, 3));
         return QStringList{t.cells()};
     }},
    {"cell block and rich text dropped below the last row of a grid that appends rows",
     [](TTwin& t) {
         TTwin source;
         TMemoryStream cells;
         source.grid->SaveRectToBinStream({Nr, 1, Mode, 2}, cells);
         TSourceDataObject block("x", "", -1, &cells);
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleEntireRows = s.OleAppendRows = true;
         s.SetOleDropTarget(true);
         s.SetOleDropRTF(true);
         RegisterDragFormats();
         TMemoryDataObject rich;
         rich.Add(CF_UNICODETEXT, UnicodeTextBlock("plain"));
         rich.Add(DragFormats().fRTF, AnsiTextBlock("{\\rtf1 r}"));
         QStringList out;
         for (IDataObject* data : {static_cast<IDataObject*>(&block), static_cast<IDataObject*>(&rich)}) {
             const TRect last = t.grid->CellRect(Name, t.grid->RowCount() - 1);
             out << QString::number(dropOn(*t.grid, *data, {last.Left + 5, last.Bottom + 5})) << t.cells();
         }
         s.SetOleDropRTF(false);
         return out;
     },
     {"2", "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5|,1,n1,Off,,|,2,n2,On,,",
      "2",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5|,1,n1,Off,,|,2,n2,On,,|,{\\rtf1 r},,,,"},
     true},
    {"text pasted at the last row grows the grid, the rows it wrote marked modified",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         Clipboard().SetContent("a\tb\r\nc\td\r\ne\tf", {});
         t.grid->SetSelection({Mode, DataRows, Mode, DataRows});
         t.grid->PasteSelectionFromClipboard();
         QStringList out{t.cells(), t.marks()};
         t.grid->SetSelection({Name, DataRows + 2, Name, DataRows + 2});
         t.grid->SetSelectionAsText("x\r\ny\r\nz");
         out << t.cells();
         t.grid->SetRowCount(1 + DataRows);
         return out;
     }},
    {"cut and paste of a selection undone and done again, with the current cell after each",
     [](TTwin& t) {
         TExGridUndoRedo undo(t.form);
         t.grid->SetUndoRedo(&undo);
         const auto at = [&t] { return t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         t.grid->SetSelection({Name, 2, Flag, 3});
         t.grid->CutSelectionToClipboard();
         QStringList out{t.cells()};
         t.grid->SetSelection({Name, 4, Name, 4});
         t.grid->PasteSelectionFromClipboard();
         out << t.cells();
         undo.Undo();
         out << t.cells() << at();
         undo.Undo();
         out << t.cells() << at();
         undo.Redo();
         out << t.cells() << at();
         t.grid->SetUndoRedo(nullptr);
         return out;
     }},
    {"column from a column list shown again where it is dropped",
     [](TTwin& t) {
         const int note = t.grid->RealColIndex(Note);
         t.grid->HideColumn(note);
         TListBox list(nullptr);
         list.SetItems({"Note"});
         t.grid->DragDropSettings().SetOleDropTarget(true);
         dragFromColumnList(t, note, list, Mode, 0);
         return QStringList{t.cells(), list.Items().join(',')};
     },
     {},
     true},
    {"column dragged by its header through the desktop's drag and dropped on another header",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         // A header press that is not a column move starts the drag.
         t.grid->EnhRowColMove = false;
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
         s.SetOleDropTarget(true);
         // The drop names the column the drag carried, by the index it had when the drag began.
         auto dragged = std::make_shared<int>(-1);
         t.grid->OnOleDragStart = [&t, dragged](TObject*, int, int ACol) {
             *dragged = ACol;
             t.log << "dragged " + t.stored(ACol);
         };
         t.grid->OnOleDropCol = [&t, dragged](TObject*, int, int ACol, int DropCol) {
             t.log << QStringLiteral("dropped %1 on %2").arg(ACol == *dragged ? "it" : "another", t.shown(DropCol));
         };
         t.grid->OnAfterColumnMoved = [&t](TObject*, int, int To) { t.log << "moved " + t.stored(To); };
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Flag, 0));
         pressAndDrag(t, Name, 0);
         t.grid->SetOptions(t.grid->Options() | goEditing);
         return columnsAfterMove(t);
     },
     {},
     true},
    {"cells dragged with Ctrl held and copied within the grid, as a cell block and as text",
     [](TTwin& t) {
         t.grid->DragDropSettings().OleDropSource = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Navigation().AllowClipboardAlways = true;
         QStringList out;
         for (const bool block : {true, false}) {
             t.grid->Navigation().AllowFmtClipboard = block;
             t.grid->SetSelection({Name, 1, Flag, 2});
             ScriptedDrag drag;
             drag.dropAt(*t.grid, t.middle(block ? Mode : Name, block ? 3 : 4), MK_CONTROL);
             pressAndDrag(t, Name, 1);
             out << t.cells();
         }
         return out;
     }},
    {"text dropped on a grid that selects whole rows, from the first normal column and from the first",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.SetOleDropTarget(true);
         TMemoryDataObject text;
         text.Add(CF_UNICODETEXT, UnicodeTextBlock("a\tb\tc\r\nd\te\tf"));
         QStringList out;
         for (const bool entire : {false, true}) {
             s.OleEntireRows = entire;
             dropOn(*t.grid, text, t.middle(Flag, entire ? 4 : 2));
             const TGridRect r = t.grid->Selection();
             out << t.cells() << t.shown(r.Left) + " " + t.row(r.Top) + " " + t.shown(r.Right) + " " + t.row(r.Bottom);
         }
         return out;
     }},
    // ---- editing: the events of an edit by the column each names, the advance, the cursor
    // walk out of the editor, typing on a grid that is not edited, sizing while typing
    {"edit events name their columns: a text typed, a combo item picked, a value refused",
     [](TTwin& t) {
         t.grid->OnEditChange = [&t](TObject*, int ACol, int ARow, QString V) { t.note("change " + V, t.shown(ACol), ARow); };
         t.grid->OnEditCellDone = [&t](TObject*, int ACol, int ARow) { t.note("done", t.stored(ACol), ARow); };
         t.grid->OnGetEditorProp = [&t](TObject*, int ACol, int ARow, TEditLink*) { t.note("prop", t.stored(ACol), ARow); };
         t.grid->OnComboChange = [&t](TObject*, int ACol, int ARow, int Index, QString S) {
             t.note(QStringLiteral("combo %1 %2").arg(Index).arg(S), t.stored(ACol), ARow);
         };
         t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
             Valid = Value != "bad";
             t.note("validate " + Value, t.stored(ACol), ARow);
         };
         t.grid->FocusCell(Name, 2);
         typeChar(*t.grid, 'a');
         typeChar(*FocusedControl(), 'b');
         keyPress(*FocusedControl(), VK_RETURN);
         processPosted();
         t.grid->FocusCell(Mode, 3);
         keyPress(*t.grid, VK_F2);
         keyPress(*FocusedControl(), VK_DOWN);
         keyPress(*FocusedControl(), VK_RETURN);
         processPosted();
         t.grid->FocusCell(Note, 4);
         for (QChar ch : QString("bad")) typeChar(*FocusedControl(), ch);
         keyPress(*FocusedControl(), VK_RETURN);
         const QString refused = t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         keyPress(*FocusedControl(), VK_ESCAPE);
         processPosted();
         return QStringList{t.cells(), refused} + t.log;
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,ab,On,l2,N,n2|3,n3,On,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "Note r4", "prop Name r2", "change a Name r2", "change ab Name r2", "validate ab Name r2",
      "changed Name..Name rows r2..r2", "done Name r2", "prop Mode r3", "combo 1 On Mode r3", "change On Mode r3",
      "validate On Mode r3", "changed Mode..Mode rows r3..r3", "done Mode r3", "prop Note r4", "change b Note r4",
      "change ba Note r4", "change bad Note r4", "validate bad Note r4", "done Note r4"}},
    {"the editor's advance by Enter, Tab and Shift+Tab, a row added at the end, read-only cells skipped onto a check box",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         // A row put in is told in every stored column, the hidden ones too: not what this compares.
         t.grid->OnCellsChanged = nullptr;
         t.grid->SetOptions(t.grid->Options() | goTabs);
         nav.AdvanceOnEnter = true;
         nav.SetAdvanceInsert(true);
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         t.grid->OnAutoAdvance = [&t](TObject*, int OldRow, int OldCol, int& NewRow, int& NewCol, bool&) {
             t.log << "advance " + t.shown(OldCol) + " " + t.row(OldRow) + " to " + t.shown(NewCol) + " " + t.row(NewRow);
         };
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
         const auto leave = [&](int ACol, int ARow, uint16_t Key, TShiftState Shift = 0) {
             leaveEditorByKey(t, ACol, ARow, Key, Shift);
             at();
         };
         leave(Note, 4, VK_RETURN);
         leave(Name, 1, VK_TAB, ssShift);
         leave(Note, 5, VK_RETURN);
         out << t.cells();
         t.grid->RemoveRows(t.grid->RowCount() - 1, 1);
         nav.SetAdvanceDirection(adTopBottom);
         leave(Name, 5, VK_RETURN);
         leave(Name, 1, VK_TAB, ssShift);
         nav.SetAdvanceDirection(adLeftRight);
         // Mode and Lock refused: Enter in Name goes on to the check box of Flag and clicks it.
         t.grid->Columns().Items(t.grid->RealColIndex(Mode))->ReadOnly = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->ReadOnly = true;
         leave(Name, 2, VK_RETURN);
         return out + QStringList{t.cells()} + t.log;
     },
     {"Name r5", "Note r5", "Name r",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5|,,,,,",
      "Mode r1", "Note r5", "Flag r2",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,Y,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "advance Note r4 to Name r5", "advance Note r5 to Name r", "advance Name r5 to Mode r1",
      "advance Name r2 to Flag r2", "box 1 Flag  r2", "up 1 Flag  r2"}},
    {"the editor's advance wraps at the edges in each direction; a refused move stays on its cell",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         t.grid->SetOptions(t.grid->Options() | goTabs);
         nav.AdvanceOnEnter = true;
         nav.AdvanceOnEnterLoop = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         t.grid->OnAutoAdvance = [&t](TObject*, int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow) {
             t.log << "advance " + t.shown(OldCol) + " " + t.row(OldRow) + " to " + t.shown(NewCol) + " " + t.row(NewRow);
             Allow = NewCol != Mode || NewRow != 3;
         };
         QStringList out;
         const auto leave = [&](int ACol, int ARow, uint16_t Key, TShiftState Shift = 0) {
             leaveEditorByKey(t, ACol, ARow, Key, Shift);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         };
         leave(Note, 5, VK_RETURN);
         leave(Name, 1, VK_TAB, ssShift);
         nav.SetAdvanceDirection(adLeftRightInRow);
         leave(Note, 3, VK_RETURN);
         nav.SetAdvanceDirection(adTopBottomInCol);
         leave(Lock, 5, VK_RETURN);
         nav.SetAdvanceDirection(adTopBottom);
         leave(Note, 5, VK_RETURN);
         nav.SetAdvanceDirection(adLeftRight);
         leave(Name, 3, VK_RETURN);
         return out + QStringList{t.cells()} + t.log;
     },
     {"Name r1", "Note r5", "Name r3", "Lock r1", "Name r1", "Name r3",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "advance Note r5 to Name r1", "advance Note r3 to Name r3", "advance Lock r5 to Lock r1",
      "advance Note r5 to Name r1", "advance Name r3 to Mode r3"}},
    {"the editor's advance steps past a merged range, never back onto it from a cell it covers",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         nav.AdvanceOnEnter = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         mergeAroundHiddenParts(t);
         t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
         QStringList out;
         const auto leave = [&](int ACol, int ARow) {
             leaveEditorByKey(t, ACol, ARow, VK_RETURN, 0);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         };
         nav.SetAdvanceDirection(adTopBottom);
         leave(Mode, 1);
         leave(Mode, 2);
         leave(Lock, 1);
         nav.SetAdvanceDirection(adLeftRight);
         leave(Name, 3);
         return out + QStringList{t.cells()};
     },
     {"Mode r2", "Mode r5", "Lock r5", "Flag r3",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,big,l2,N,n2|3,n3,Off,l3,N,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"the cursor walks out of the editor into a check box cell, past a merged cell, and to the row above",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         nav.CursorWalkEditor = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         const int name = t.grid->RealColIndex(Name);
         t.grid->MergeCells(name, 3, t.grid->RealColIndex(Mode) - name + 1, 1);
         QStringList out;
         const auto walk = [&](int ACol, int ARow, uint16_t Key, bool ToEnd) {
             t.grid->SetFocus();
             t.grid->FocusCell(ACol, ARow);
             keyPress(*t.grid, VK_F2);
             keyPress(*FocusedControl(), ToEnd ? VK_END : VK_HOME);
             keyPress(*FocusedControl(), Key);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + (t.grid->EditMode() ? " editing" : "");
             if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
         };
         walk(Note, 2, VK_LEFT, false);
         walk(Lock, 2, VK_RIGHT, true);
         walk(Name, 3, VK_RIGHT, true);
         walk(Name, 4, VK_LEFT, false);
         return out + QStringList{t.cells()};
     },
     {"Flag r2", "Flag r2", "Lock r3 editing", "Note r3 editing",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}},
    {"the cursor walk out of the editor goes on editing in the cell reached; a refused value keeps the edit",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         nav.CursorWalkEditor = true;
         nav.CursorWalkAlwaysEdit = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
             Valid = Value != "bad";
             t.note("validate " + Value, t.stored(ACol), ARow);
         };
         QStringList out;
         const auto at = [&] {
             TInplaceEdit* text = t.grid->InplaceEditor();
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) +
                        (text && text->Visible() ? " editing " + text->Text() : QString());
         };
         const auto walk = [&](int ACol, int ARow, uint16_t Key, const QString& Typed) {
             t.grid->SetFocus();
             t.grid->FocusCell(ACol, ARow);
             keyPress(*t.grid, VK_F2);
             for (QChar ch : Typed) typeChar(*FocusedControl(), ch);
             keyPress(*FocusedControl(), Key == VK_LEFT ? VK_HOME : VK_END);
             keyPress(*FocusedControl(), Key);
             processPosted();
             at();
             if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
         };
         walk(Note, 3, VK_LEFT, "");
         walk(Name, 2, VK_RIGHT, "x");
         walk(Note, 4, VK_RIGHT, "");
         walk(Lock, 2, VK_RIGHT, "bad");
         walk(Name, 3, VK_LEFT, "bad");
         return out + QStringList{t.cells()} + t.log;
     },
     {"Flag r3", "Mode r2", "Name r5 editing n5", "Lock r2 editing bad", "Name r3 editing bad",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,x,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
      "validate x Name r2", "changed Name..Name rows r2..r2", "validate bad Lock r2", "validate bad Name r3"}},
    {"a row added at the end by Down, by Enter and by Tab goes above the fixed footer row",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         t.grid->SetFixedFooters(1);
         t.grid->SetOptions(t.grid->Options() | goTabs);
         t.grid->OnCellsChanged = nullptr;
         nav.AppendOnArrowDown = true;
         nav.AdvanceOnEnter = true;
         nav.SetAdvanceInsert(true);
         t.grid->OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
         QStringList out;
         const auto at = [&] {
             out << t.shown(t.grid->Col()) + QStringLiteral(" %1 of %2").arg(t.grid->Row()).arg(t.grid->RowCount());
         };
         t.grid->FocusCell(Note, 4);
         keyPress(*t.grid, VK_DOWN);
         at();
         for (const uint16_t key : {VK_RETURN, VK_TAB}) {
             t.grid->SetFocus();
             t.grid->FocusCell(Note, t.grid->RowCount() - 2);
             keyPress(*t.grid, VK_F2);
             keyPress(*FocusedControl(), key);
             if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
             at();
         }
         return out + QStringList{t.cells()} + t.log;
     },
     {"Note 5 of 7", "Name 6 of 8", "Name 7 of 9",
      "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|,,,,,|,,,,,|,,,,,|5,n5,Off,l5,Y,n5",
      "added 5", "added 6", "added 7"},
     true},
    {"typing on a grid that is not edited jumps to the row whose first data column starts with it",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Navigation().AutoGotoWhenSorted = true;
         t.grid->Navigation().AutoGotoIncremental = true;
         t.grid->FocusCell(Mode, 3);
         typeChar(*t.grid, 'n');
         return QStringList{t.row(t.grid->Row()), t.grid->IncrSearchText};
     },
     {"r1", "n"}},
    {"the edited column widens while typing",
     [](TTwin& t) {
         t.grid->SizeWhileTyping().Width = true;
         t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
         t.grid->FocusCell(Lock, 2);
         for (QChar ch : QString("a rather long text typed")) typeChar(*FocusedControl(), ch);
         // The width follows at the key's release.
         keyPress(*FocusedControl(), VK_END);
         keyPress(*FocusedControl(), VK_RETURN);
         return QStringList{t.widths()};
     },
     {"100,100,100,120,100,100"}},
    {"the text editor opened by Enter and by a press on its cell, left by a press on another cell and by the focus going on",
     [](TTwin& t) {
         t.grid->OnEditCellDone = [&t](TObject*, int ACol, int ARow) { t.note("done", t.stored(ACol), ARow); };
         t.grid->OnEditingDone = [&t](TObject*) { t.log << "editing done"; };
         auto* other = new TEdit(t.form);
         other->SetParent(t.form);
         other->SetBounds(0, 320, 100, 24);
         QStringList out;
         const auto at = [&] { out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + (t.grid->EditMode() ? " editing" : ""); };
         t.grid->FocusCell(Name, 2);
         keyPress(*t.grid, VK_RETURN);
         at();
         typeChar(*FocusedControl(), 'x');
         const TPoint note = t.middle(Note, 4);
         click(*t.grid, note.X, note.Y);
         processPosted();
         at();
         advance(1000);
         click(*t.grid, note.X, note.Y);
         at();
         typeChar(*FocusedControl(), 'y');
         other->SetFocus();
         processPosted();
         at();
         return out + QStringList{t.cells()} + t.log;
     }},
    {"the editor's advance down the columns puts a column in after the last one",
     [](TTwin& t) {
         TNavigation& nav = t.grid->Navigation();
         nav.AdvanceOnEnter = true;
         nav.SetAdvanceInsert(true);
         nav.SetAdvanceDirection(adTopBottom);
         t.grid->OnAutoInsertCol = [&t](TObject*, int ACol) { t.log << QStringLiteral("column put in %1").arg(ACol); };
         t.grid->FocusCell(Note, 5);
         keyPress(*t.grid, VK_F2);
         typeChar(*FocusedControl(), 'z');
         keyPress(*FocusedControl(), VK_RETURN);
         typeChar(*FocusedControl(), 'w');
         keyPress(*FocusedControl(), VK_RETURN);
         return QStringList{QStringLiteral("%1 %2").arg(t.grid->Col()).arg(t.row(t.grid->Row())), t.cells()} + t.log;
     },
     {},
     true},
    {"a press with direct edit on each part of a merged cell edits the range from its first shown cell",
     [](TTwin& t) {
         t.grid->MouseActions().DirectEdit = true;
         const int name = t.grid->RealColIndex(Name);
         t.grid->MergeCells(name, 3, t.grid->RealColIndex(Lock) - name + 1, 1);
         QStringList out;
         for (const int c : {Name, Mode, Lock}) {
             t.grid->FocusCell(Nr, 1);
             advance(1000);
             const TPoint p = t.middle(c, 3);
             click(*t.grid, p.X, p.Y);
             out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + (t.grid->EditMode() ? " editing" : "");
             if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) {
                 typeChar(*editor, QChar('a' + c));
                 keyPress(*editor, VK_RETURN);
             }
         }
         return out + QStringList{t.cells()};
     }},
};

// The hidden column and row at every place: alone, and both at once.
std::vector<THidden> hiddenPlaces() {
    std::vector<THidden> places;
    for (int at = 1; at <= DataRows + 1; ++at) places.insert(places.end(), {{at, -1}, {-1, at}, {at, at}});
    return places;
}

// An operation on the grid with nothing hidden (giving Plain, when given) and on those with the
// hidden parts at every place gives the same; the hidden parts keep what they held unless rows move.
void expectAsWithNothingHidden(const char* Name, const TOperation& Run, const QStringList& Plain, bool MovesRows) {
    QStringList expected;
    {
        TTwin plain;
        expected = Run(plain);
    }
    if (!Plain.isEmpty()) {
        EXPECT_EQ(expected, Plain) << Name;
    }
    for (const THidden& place : hiddenPlaces()) {
        SCOPED_TRACE(QStringLiteral("%1, hidden column %2 row %3").arg(Name).arg(place.Col).arg(place.Row).toStdString());
        const QString untouched = TTwin(place).hiddenParts();
        TTwin hidden(place);
        EXPECT_EQ(Run(hidden), expected);
        if (!MovesRows) {
            EXPECT_EQ(hidden.hiddenParts(), untouched);
        }
    }
}

TEST(HiddenPartsOperations, EachActsAsOnTheGridWithNothingHidden) {
    for (const auto& op : Operations) {
        ScriptedClipboard clipboard;
        expectAsWithNothingHidden(op.name, op.run, op.plain, op.movesRows);
    }
}

// ---- a range whose base column is out of view: its controls act where they are painted

enum class TRangeControl { CheckBox, RadioButton, RadioGroup, CellButton, ExpandButton, Rating };

// A control on the first shown cell of a range merged over Name .. Lock on row 2, from the hidden
// column when it stands just before Name: that cell paints it; a checked box on the hidden base is
// painted nowhere. A radio button on row 4 is checked.
// The picture; a press on the control and its release; Space on it: the states and the picture
// after each, and the events.
QStringList rangeControlUsed(TTwin& t, TRangeControl Kind) {
    TTestColumnGrid& g = *t.grid;
    // The range's text is its base's, which may stand in the hidden column.
    g.SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, "range");
    const int col = g.RealColIndex(Name);
    g.OnRadioButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("radio", t.stored(ACol), ARow); };
    // A press names the shown column, a key the stored one.
    g.OnButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("button", t.byKey ? t.stored(ACol) : t.shown(ACol), ARow); };
    g.OnRadioClick = [&t](TObject*, int ACol, int ARow, int Index) {
        t.note(QStringLiteral("option %1").arg(Index), t.byKey ? t.stored(ACol) : t.shown(ACol), ARow);
    };
    g.OnExpandClick = [&t](TObject*, int ACol, int ARow, bool Expanded) { t.note(QStringLiteral("expand %1").arg(Expanded), t.shown(ACol), ARow); };
    g.OnRatingChange = [&t](TObject*, int ACol, int ARow, double& Rate, bool&) { t.note(QStringLiteral("rate %1").arg(Rate), t.stored(ACol), ARow); };
    switch (Kind) {
    case TRangeControl::CheckBox: g.AddCheckBox(col, 2, false, false); break;
    case TRangeControl::RadioButton:
        g.AddRadioButton(col, 2, false);
        g.AddRadioButton(col, 4, true);
        break;
    case TRangeControl::CellButton: g.AddButton(col, 2, 40, 16, "Go", haLeft, vaCenter); break;
    case TRangeControl::RadioGroup: {
        TStringList* options = g.CreateRadio(col, 2, 1, -1);
        options->Add("A");
        options->Add("B");
        break;
    }
    case TRangeControl::ExpandButton: g.AddExpand(col, 2, 40); break;
    case TRangeControl::Rating: g.AddRating(col, 2, 5, clYellow, clGray); break;
    }
    if (t.hidden.Col == Name) g.AddCheckBox(t.hidden.Col, 2, true, false);
    const auto states = [&] {
        bool box = false;
        g.GetCheckBoxState(col, 2, box);
        return QStringLiteral("box %1 radios %2%3").arg(box).arg(g.IsRadioButtonChecked(col, 2)).arg(g.IsRadioButtonChecked(col, 4));
    };
    QStringList out{pictureOf(renderToImage(g))};
    TRect at = g.CellRect(Name, 2);
    if (Kind == TRangeControl::CellButton) g.GetCellButtonRect(Name, 2, at);
    if (Kind == TRangeControl::ExpandButton) g.GetExpandButtonRect(Name, 2, at);
    // The group's first option, beside its button.
    if (Kind == TRangeControl::RadioGroup) at.Right = at.Left + 20;
    const TPoint p{(at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2};
    g.FocusCell(Note, 4);
    mouseMessage(g, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    mouseMessage(g, WM_LBUTTONUP, p.X, p.Y);
    out << states() << pictureOf(renderToImage(g));
    g.FocusCell(Name, 2);
    t.byKey = true;
    keyPress(g, VK_SPACE);
    out << states() << pictureOf(renderToImage(g));
    // A control cell opens no editor; the box on the hidden base stops none.
    out << openWithF2(t, Name, 2);
    return out << t.log;
}

TEST(HiddenPartsOperations, MergedRangeFromAHiddenColumnTakesPressReleaseAndSpaceWhereItsControlIsPainted) {
    for (const auto& [kind, name] : {std::pair{TRangeControl::CheckBox, "check box"}, std::pair{TRangeControl::RadioButton, "radio button"},
                                     std::pair{TRangeControl::RadioGroup, "radio group"},
                                     std::pair{TRangeControl::CellButton, "cell button"}, std::pair{TRangeControl::ExpandButton, "expand button"},
                                     std::pair{TRangeControl::Rating, "rating"}}) {
        SCOPED_TRACE(name);
        QStringList expected;
        {
            TTwin plain;
            expected = rangeControlUsed(plain, kind);
        }
        const QStringList events = expected.mid(6);
        if (kind == TRangeControl::CheckBox) {
            EXPECT_EQ(expected.mid(1, 1) + expected.mid(3, 1), (QStringList{"box 1 radios 00", "box 0 radios 00"}));
            EXPECT_EQ(events, (QStringList{"box 1 Name  r2", "up 1 Name  r2", "box 0 Name  r2"}));
        } else if (kind == TRangeControl::RadioButton) {
            EXPECT_EQ(expected.mid(1, 1), QStringList{"box 0 radios 10"});
            EXPECT_EQ(events, (QStringList{"radio Name r2", "box 0 Name  r2", "radio Name r2"}));
        } else if (kind == TRangeControl::RadioGroup) {
            EXPECT_EQ(events, (QStringList{"option 0 Name r2", "option 1 Name r2"}));
        } else if (kind == TRangeControl::CellButton) {
            EXPECT_EQ(events, (QStringList{"click Name r2", "button Name r2", "button Name r2"}));
        } else if (kind == TRangeControl::ExpandButton) {
            EXPECT_EQ(events, (QStringList{"click Name r2", "expand 1 Name r2"}));
        } else {
            EXPECT_EQ(events, QStringList{"rate 8 Name r2"});
        }
        TTwin hidden(THidden{Name, -1});
        EXPECT_EQ(rangeControlUsed(hidden, kind), expected);
        bool base = false;
        EXPECT_TRUE(hidden.grid->GetCheckBoxState(Name, 2, base) && base) << "the box nobody sees keeps its state";
    }
}

// A header range over Name .. Lock, from the hidden column when it stands just before Name, its
// expand button on the first shown cell, which paints it; the header cells are buttons. A click on
// the painted button expands it.
QStringList headerRangeExpandClicked(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    mergeFromHidden(t, Name, Lock, 0, 0);
    g.FixedAsButtons = true;
    g.SetOptions(g.Options() | goFixedVertLine | goFixedHorzLine);
    g.OnButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("button", t.shown(ACol), ARow); };
    g.OnExpandClick = [&t](TObject*, int ACol, int ARow, bool Expanded) { t.note(QStringLiteral("expand %1").arg(Expanded), t.shown(ACol), ARow); };
    g.AddExpand(g.RealColIndex(Name), 0, 40);
    TRect at;
    g.GetExpandButtonRect(Name, 0, at);
    const TPoint p{(at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2};
    mouseMessage(g, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON);
    mouseMessage(g, WM_LBUTTONUP, p.X, p.Y);
    return t.log << QString::number(g.RowHeights(0));
}

TEST(HiddenPartsOperations, HeaderRangeFromAHiddenColumnExpandsByTheButtonItIsPaintedWith) {
    QStringList expected;
    {
        TTwin plain;
        expected = headerRangeExpandClicked(plain);
    }
    EXPECT_EQ(expected.mid(1, 2), (QStringList{"button Name rNr", "expand 1 Name rNr"}));
    TTwin hidden(THidden{Name, -1});
    EXPECT_EQ(headerRangeExpandClicked(hidden), expected);
}

// A range merged while everything shows, with a box on its base in the column that then goes out
// of view: the range shows from its next column, as on the grid without that column, which has no
// box to draw or press; shown again, the base holds the box as it was.
TEST(HiddenPartsOperations, MergedRangeWhoseBaseColumnGoesOutOfViewShowsNoBoxOfIt) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.UnHideColumnsAll();
        // From Name, or from the column hidden before it, to Lock.
        g.MergeCells(Name, 2, Lock - Name + 1 + (t.hidden.Col >= 0 ? 1 : 0), 1);
        if (t.hidden.Col >= 0) {
            g.AddCheckBox(t.hidden.Col, 2, false, false);
            g.HideColumn(t.hidden.Col);
        }
        QStringList out{pictureOf(renderToImage(g))};
        const TPoint p = t.middle(Name, 2);
        click(g, p.X, p.Y);
        out << pictureOf(renderToImage(g));
        return out + t.log;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected.mid(2), QStringList{"click Name r2"});
    TTwin hidden(THidden{Name, -1});
    EXPECT_EQ(run(hidden), expected);
    hidden.grid->UnHideColumnsAll();
    bool state = true;
    EXPECT_TRUE(hidden.grid->HasCheckBox(Name, 2));
    EXPECT_TRUE(hidden.grid->GetCheckBoxState(Name, 2, state));
    EXPECT_FALSE(state);
}

// ---- the fixed column itself hidden: the first shown column is fixed in its place
// Whether each shown column offers filter values, and which.
QStringList filterValuesByColumn(TTwin& t) {
    t.grid->SetFilterDropDownAuto(true);
    QStringList out;
    for (int c = Nr; c <= Note; ++c) {
        const int col = t.grid->RealColIndex(c);
        const bool has = t.grid->HasFilterValues(col), got = t.grid->GetFilterValues(col);
        out << QStringLiteral("%1 %2 %3").arg(has).arg(got).arg(t.grid->FilterList().ToStringList().join('/'));
    }
    return out;
}

// A merged range keeps one text whichever of its columns is out of view: written by its first
// shown cell, it shows that text, and so does the range once the hidden column shows again.
TEST(HiddenPartsOperations, MergedRangeWrittenByItsFirstShownCellKeepsOneText) {
    for (const bool fromHidden : {false, true})
        for (const auto& [name, step] : RangeWriters) {
            ScriptedClipboard clipboard;
            QStringList expected;
            {
                TTwin plain;
                expected = writeMergedRange(plain, fromHidden, [&] { step(plain); });
            }
            for (const THidden& place : hiddenPlaces()) {
                SCOPED_TRACE(QStringLiteral("%1 %2, hidden column %3 row %4").arg(name).arg(fromHidden).arg(place.Col).arg(place.Row).toStdString());
                TTwin hidden(place);
                EXPECT_EQ(writeMergedRange(hidden, fromHidden, [&] { step(hidden); }), expected);
            }
        }
}

// A range merged from its first column while that column is out of view shows with the looks of
// its first shown cell. With the column after the first one out of view too, whichever of them
// goes or comes back first, the range keeps the looks written into it; once everything shows
// its first column has them.
TEST(HiddenPartsOperations, MergedRangeWithItsTwoFirstColumnsOutOfViewKeepsItsLooks) {
    const struct {
        const char* name;
        std::vector<int> hiddenBefore;  // out of view when the range is merged and coloured
        std::vector<std::pair<int, bool>> then;  // columns hidden (true) or shown again, in turn
    } cases[] = {
        {"both hidden, the second shown first", {Name, Mode}, {{Mode, false}, {Name, false}}},
        {"both hidden, the first shown first", {Name, Mode}, {{Name, false}, {Mode, false}}},
        {"the second hidden after", {Name}, {{Mode, true}, {Mode, false}, {Mode, true}, {Name, false}, {Mode, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTwin t;
        const QString texts = t.cells();
        // Every cell of the range had a look of its own before; the range's is written by its
        // first shown cell.
        for (const auto& [col, colour] : {std::pair{Name, clAqua}, {Mode, clLime}, {Lock, clFuchsia}, {Flag, clSilver}})
            t.grid->SetColors(col, 2, colour);
        for (int col : c.hiddenBefore) t.grid->HideColumn(col);
        t.grid->MergeCells(Name, 2, Flag - Name + 1, 2);
        const TColor held = clYellow;
        t.grid->SetColors(t.grid->RealColIndex(Name), 2, held);
        const QString look = t.painted(Name, 2);
        for (const auto& [col, hide] : c.then) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(t.stored(col)).arg(hide ? "hidden" : "shown").toStdString());
            if (hide) t.grid->HideColumn(col);
            else t.grid->UnHideColumn(col);
            EXPECT_EQ(t.painted(Name, 2), look);
        }
        EXPECT_EQ(t.grid->Colors(Name, 2), held);
        EXPECT_EQ(t.cells(), texts);
    }
}

// A range merged while everything shows, its first two columns then out of view, written
// through the cell that shows first: once everything shows, the range holds what was written
// and the other cells their own texts, whichever of the two columns comes back first.
TEST(HiddenPartsOperations, MergedRangeWrittenWhileItsTwoFirstColumnsAreOutOfViewGetsIt) {
    const auto run = [](std::initializer_list<int> Order) {
        TTwin t;
        for (const auto& [col, colour] : {std::pair{Name, clAqua}, {Mode, clLime}, {Lock, clFuchsia}, {Flag, clSilver}})
            t.grid->SetColors(col, 2, colour);
        t.grid->MergeCells(Name, 2, Flag - Name + 1, 2);
        t.grid->HideColumn(Name);
        t.grid->HideColumn(Mode);
        const int first = t.grid->RealColIndex(Name);
        t.grid->SetCells(first, 2, "written");
        t.grid->SetColors(first, 2, clYellow);
        for (int col : Order) t.grid->UnHideColumn(col);
        QStringList out{t.cells(), t.painted(Name, 2)};
        for (int c = Name; c <= Flag; ++c) out << QString::number(t.grid->Colors(c, 2), 16);
        return out;
    };
    const QStringList expected = run({Mode, Name});
    EXPECT_EQ(expected.front(), "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,written,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5");
    EXPECT_EQ(expected[2], QString::number(clYellow, 16));
    EXPECT_EQ(run({Name, Mode}), expected);
}

// A range merged from a hidden column is edited through its first shown cell: whether it may be
// edited is that column's rule, as on the grid without the hidden column, not the hidden one's,
// the handler asked is told that cell, and the editor that opens is that column's.
TEST(HiddenPartsOperations, MergedRangeFromAHiddenColumnIsEditableAsItsFirstShownCell) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only first shown column" : "editable first shown column");
        const auto editable = [&](TTwin& t) {
            t.grid->Columns().Items(t.grid->RealColIndex(Mode))->ReadOnly = readOnly;
            if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = !readOnly;
            mergeFromHidden(t, Mode, Flag, 2, 3);
            QStringList asked;
            t.grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool&) { asked << t.stored(ACol) + " " + t.row(ARow); };
            QString out;
            for (int c = Mode; c <= Flag; ++c)
                for (int r = 2; r <= 3; ++r) out += t.grid->CellEditable(c, r) ? 'e' : '-';
            asked.removeDuplicates();
            const QStringList told = asked;
            return QStringList{out, openWithF2(t, Mode, 2)} + told;
        };
        QStringList expected;
        {
            TTwin plain;
            expected = editable(plain);
        }
        EXPECT_EQ(expected, (QStringList{QString(6, readOnly ? '-' : 'e'), readOnly ? "nothing" : "combo Off/On", "Mode r2"}));
        TTwin hidden(THidden{Mode, -1});
        EXPECT_EQ(editable(hidden), expected);
    }
}

// A merged range edited through an editor control by its first shown cell, whichever of its
// columns or rows is out of view: the control opens on the range's value and look, what it writes
// is what the range shows, and its value is the range's once everything shows again.
TEST(HiddenPartsOperations, MergedRangeEditedThroughAControlKeepsOneValue) {
    TImageList images(nullptr);
    for (int i = 0; i < 4; ++i) images.Add(TBitmap(16, 16));
    for (const bool fromHidden : {false, true})
        for (const auto& edit : RangeControlEdits) {
            const auto run = [&](TTwin& t, const std::function<void(TTwin&)>& Step) {
                t.grid->SetGridImages(&images);
                // A date the picker reads, as the regional settings write it.
                const QString text = edit.editor == edDateEdit ? DateToStr(EncodeDate(2024, 3, 4)) : edit.text;
                const QStringList out = writeMergedRange(t, fromHidden, [&] { Step(t); }, edit.editor, text);
                t.grid->SetGridImages(nullptr);
                return out;
            };
            QStringList expected;
            {
                TTwin plain, untouched;
                expected = run(plain, edit.step);
                EXPECT_NE(expected, run(untouched, [](TTwin&) {})) << edit.name << ": the edit changes the range";
                if (!edit.after.isEmpty()) {
                    EXPECT_EQ(expected.front().section(' ', 0, 0), edit.after) << edit.name << ": the picked image keeps the text";
                }
            }
            for (const THidden& place : hiddenPlaces()) {
                SCOPED_TRACE(QStringLiteral("%1 %2, hidden column %3 row %4").arg(edit.name).arg(fromHidden).arg(place.Col).arg(place.Row).toStdString());
                TTwin hidden(place);
                EXPECT_EQ(run(hidden, edit.step), expected);
            }
        }
}

TEST(HiddenPartsOperations, FilterValuesWithTheFixedColumnHidden) {
    TTwin plain;
    const QStringList expected = filterValuesByColumn(plain);
    EXPECT_EQ(expected.front(), "0 0 ");
    TTwin hidden(THidden{0, -1});
    EXPECT_EQ(filterValuesByColumn(hidden), expected);
}

// Normal cells cleared by rows and all at once leave the fixed column that shows in place of a
// hidden one.
TEST(HiddenPartsOperations, NormalCellsClearedWithTheFixedColumnHidden) {
    const auto cleared = [](TTwin& t) {
        // The fixed column numbers its rows, also where it stands after the hidden one.
        for (int r = 1; r < t.grid->RowCount(); ++r) t.grid->SetCells(t.grid->RealColIndex(Nr), r, QString::number(r));
        t.grid->ClearNormalRows(2, 1);
        const QString row = t.cells();
        t.grid->ClearNormalCells();
        return QStringList{row, t.cells()};
    };
    TTwin plain;
    const QStringList expected = cleared(plain);
    EXPECT_EQ(expected, (QStringList{"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,,,,|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
                                     "Nr,Name,Mode,Lock,Flag,Note|1,,,,,|2,,,,,|3,,,,,|4,,,,,|5,,,,,"}));
    TTwin hidden(THidden{0, -1});
    EXPECT_EQ(cleared(hidden), expected);
}

// The answers of the fixed column's cells: their look, type, combo button and editability.
QStringList fixedColumnAnswers(TTwin& t) {
    const int nr = t.grid->RealColIndex(Nr);
    t.grid->Columns().Items(nr)->SetColor(clYellow);
    t.grid->Columns().Items(nr)->SetEditor(edComboList);
    QStringList out;
    for (int r = 0; r <= 2; ++r) {
        bool edit = false;
        t.grid->CanEditCell(nr, r, edit);
        out << t.painted(Nr, r) + QStringLiteral(" type %1 combo %2 edit %3").arg(t.grid->GetCellType(nr, r)).arg(t.grid->HasComboBox(nr, r)).arg(edit);
    }
    return out;
}

// A column hidden before the fixed one: the first shown column is still the fixed one.
TEST(HiddenPartsOperations, FixedColumnBehindAHiddenOneAnswersAsFixed) {
    TTwin plain;
    const QStringList expected = fixedColumnAnswers(plain);
    TTwin hidden(THidden{0, -1});
    EXPECT_EQ(fixedColumnAnswers(hidden), expected);
}

// The editor a range merged from a hidden list column opens, with list buttons shown at all
// times, by a press on it or by a key that moves into it: its first shown column has no list, so
// either only selects it.
TEST(HiddenPartsOperations, MergedRangeFromAHiddenListColumnIsNoListCell) {
    const auto run = [](TTwin& t) {
        t.grid->ControlLook().DropDownAlwaysVisible = true;
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        t.grid->SetCells(base, 2, "big");
        const auto opened = [&] {
            if (t.grid->InplaceEditor() && t.grid->InplaceEditor()->Visible()) return QString("text");
            return t.grid->Combobox()->Visible() ? "combo " + t.grid->Combobox()->Items().join('/') : QString("nothing");
        };
        const TRect r = t.grid->CellRect(Name, 2);
        click(*t.grid, r.Right - 6, r.Top + 6);
        QStringList out{opened(), t.shown(t.grid->Col()) + " " + t.row(t.grid->Row())};
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        t.grid->FocusCell(Nr, 3);
        keyPress(*t.grid, VK_RIGHT);
        return out << opened() << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected, (QStringList{"nothing", "Name r2", "nothing", "Name r2"}));
    TTwin hidden(THidden{Name, -1});
    EXPECT_EQ(run(hidden), expected);
}

// A range merged from a hidden column shows and toggles the box of its first shown cell, by a
// press and by Space, as on the grid without the hidden column: a check-box column's box behind
// a hidden list column, and none behind a hidden check-box column.
TEST(HiddenPartsOperations, MergedRangeFromAHiddenColumnShowsTheBoxOfItsFirstShownCell) {
    const struct {
        int first;
        TEditorType hiddenEditor;
        QStringList plain;
    } cases[] = {{Flag, edComboList, {"box 1", "N", "Y"}}, {Note, edDataCheckBox, {"box 0", "Y", "Y"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown[c.first].Header.toStdString());
        const auto run = [&](TTwin& t) {
            if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->SetEditor(c.hiddenEditor);
            const int base = mergeFromHidden(t, c.first, Note, 2, 3);
            // The first shown cell keeps a text of its own under the range, unlike the range's.
            t.grid->SetCells(base, 2, "Y");
            const int first = t.grid->RealColIndex(c.first);
            QStringList out{pictureOf(renderToImage(*t.grid)), QStringLiteral("box %1").arg(t.grid->HasCheckBox(first, 2))};
            const TRect r = t.grid->CellRect(c.first, 2);
            click(*t.grid, r.Left + 8, r.Top + 8);
            out << t.grid->Cells(base, 2);
            t.byKey = true;
            keyPress(*t.grid, VK_SPACE);
            out << t.grid->Cells(base, 2) << pictureOf(renderToImage(*t.grid));
            // F2 opens no editor over a box, nor a text editor over a text.
            keyPress(*t.grid, VK_F2);
            out << QStringLiteral("editing %1").arg(t.grid->EditMode());
            if (t.grid->EditMode()) keyPress(*FocusedControl(), VK_ESCAPE);
            return out << t.log;
        };
        QStringList expected;
        {
            TTwin plain;
            expected = run(plain);
        }
        EXPECT_EQ(expected.mid(1, 3), c.plain);
        TTwin hidden(THidden{c.first, -1});
        EXPECT_EQ(run(hidden), expected);
    }
}

// A header merged from a hidden column shows the buttons of its first shown column: a press on
// the filter button opens that column's list, one on the drop-down button asks that column, one
// on its check box toggles it, and none sorts, as on the grid without the hidden column.
TEST(HiddenPartsOperations, HeaderMergedFromAHiddenColumnOffersItsFirstShownColumnsButtons) {
    const struct {
        const char* button;
        std::function<void(TTwin&)> setUp;
        QString opened;
        bool atLeft = false;
    } cases[] = {
        {"filter", [](TTwin& t) { t.grid->Columns().Items(t.grid->RealColIndex(Name))->Filter().Assign(QStringList{"A=a1", "B=b1"}); },
         "list A/B"},
        {"drop-down",
         [](TTwin& t) {
             t.grid->ControlLook().FixedDropDownButton = true;
             t.grid->HoverFixedCells = hfFixedRows;
             t.grid->OnCanShowFixedDropDown = [&t](TObject*, int ACol, bool& CanShow) { CanShow = ACol == t.grid->RealColIndex(Name); };
             t.grid->OnFixedDropDownClick = [&t](TObject*, int, int, TPopupMenu*&, bool&) { t.log << "dropped"; };
         },
         "no list"},
        {"check box",
         [](TTwin& t) {
             t.grid->ControlLook().CheckAlwaysActive = true;
             t.grid->AddCheckBox(t.grid->RealColIndex(Name), 0, false, false);
         },
         "no list", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto run = [&](TTwin& t) {
            t.grid->SortSettings().Show = true;
            t.grid->SetCells(mergeFromHidden(t, Name, Lock, 0, 0), 0, "Name");
            c.setUp(t);
            QStringList out{pictureOf(renderToImage(*t.grid))};
            const TRect header = t.grid->CellRect(Name, 0);
            const int x = c.atLeft ? header.Left + 8 : header.Right - 8;
            mouseMove(*t.grid, x, header.Top + 5);
            click(*t.grid, x, header.Top + 5);
            TDropList& list = t.grid->FilterDropList();
            out << (list.Visible() ? "list " + list.Items().join('/') : "no list");
            return out << "sorted " + t.stored(t.grid->SortSettings().Column) << t.log;
        };
        QStringList expected;
        {
            TTwin plain;
            expected = run(plain);
        }
        EXPECT_EQ(expected.mid(1, 2), (QStringList{c.opened, "sorted #-1"}));
        TTwin hidden(THidden{Name, -1});
        EXPECT_EQ(run(hidden), expected);
    }
}

// Run on the grid with nothing hidden gives Expected, and on the one whose Name column, a
// range's base, is hidden the same.
void expectAsWithoutTheBase(const TOperation& Run, const QStringList& Expected) {
    {
        TTwin plain;
        EXPECT_EQ(Run(plain), Expected);
    }
    TTwin hidden(THidden{Name, -1});
    EXPECT_EQ(Run(hidden), Expected);
}

// A header merged from a hidden column and drawn as a button clicks at its release, and its
// expand button, painted on the first shown column, toggles, as on the grid without that column.
TEST(HiddenPartsOperations, HeaderButtonMergedFromAHiddenColumnClicksAtItsRelease) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.FixedAsButtons = true;
        g.SetOptions(g.Options() | goFixedVertLine | goFixedHorzLine);
        g.SetCells(mergeFromHidden(t, Name, Lock, 0, 0), 0, "Name");
        g.AddExpand(g.RealColIndex(Name), 0, 40);
        g.OnButtonClick = [&t](TObject*, int ACol, int ARow) { t.note("button", t.shown(ACol), ARow); };
        g.OnExpandClick = [&t](TObject*, int ACol, int ARow, bool Expanded) { t.note(QStringLiteral("expand %1").arg(Expanded), t.shown(ACol), ARow); };
        const TPoint at = t.middle(Mode, 0);
        click(g, at.X, at.Y);
        return t.log.filter(QRegularExpression("^(button|expand)"));
    };
    expectAsWithoutTheBase(run, {"button Name rNr", "expand 1 Name rNr"});
}

// A link in the text of a range merged from a hidden column, whose base holds that text: the
// pointer over it enters the link, and a press on it clicks the link, as on the grid without that
// column.
TEST(HiddenPartsOperations, LinkInARangeMergedFromAHiddenColumnIsEnteredAndClicked) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.EnableHTML = true;
        g.SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, R"(<A href="go">go</A> and more text)");
        g.OnAnchorEnter = [&t](TObject*, int ARow, int ACol, const QString& Anchor) { t.note("enter " + Anchor, t.shown(ACol), ARow); };
        g.OnAnchorClick = [&t](TObject*, int ARow, int ACol, const QString& Anchor, bool& Handled) {
            Handled = false;
            t.note("click " + Anchor, t.shown(ACol), ARow);
        };
        const TRect r = g.CellRect(Name, 2);
        const TPoint at{r.Left + 8, (r.Top + r.Bottom) / 2};
        mouseMove(g, at.X, at.Y);
        click(g, at.X, at.Y);
        return t.log.filter(QRegularExpression("^(enter|click) go"));
    };
    expectAsWithoutTheBase(run, {"enter go Name r2", "click go Name r2"});
}

// A range merged from a hidden column of one kind over a shown column of another, or over shown
// columns with the hidden one inside: a press on its first shown cell, Space, F2 and typing act
// by that shown column's kind, on the range's text, as on the grid without the hidden column.
TEST(HiddenPartsOperations, MergedRangeFromAHiddenColumnOfEveryKindActsAsItsFirstShownColumn) {
    const struct {
        const char* name;
        std::function<void(TGridColumnItem&)> make;
    } hiddenKinds[] = {
        {"box", [](TGridColumnItem& i) { i.SetEditor(edDataCheckBox); }},
        {"list", [](TGridColumnItem& i) { i.SetEditor(edComboList); }},
        {"read-only", [](TGridColumnItem& i) {
             i.SetEditor(edNormal);
             i.ReadOnly = true;
         }},
        {"plain", [](TGridColumnItem& i) {
             i.SetEditor(edNormal);
             i.ReadOnly = false;
         }},
        {"fixed", [](TGridColumnItem& i) {
             i.SetEditor(edNormal);
             i.ReadOnly = false;
             i.SetFixed(true);
         }},
    };
    // The first shown column of the range: plain, list, fixed, box, plain made read-only, or one
    // with a masked edit button and no mask of its own.
    const struct {
        const char* name;
        int first;
        bool readOnly;
        TEditorType editor;
    } shownKinds[] = {{"plain", Name, false, edNormal},    {"list", Mode, false, edComboList},
                      {"fixed", Lock, false, edNormal},    {"box", Flag, false, edDataCheckBox},
                      {"read-only", Name, true, edNormal}, {"mask button", Name, false, edMaskEditBtn}};
    // List buttons painted on list cells at all times, or only on the open editor.
    for (const bool listButtons : {false, true})
        for (const auto& h : hiddenKinds)
            for (const auto& s : shownKinds) {
                SCOPED_TRACE(QStringLiteral("hidden %1 over shown %2, list buttons %3").arg(h.name, s.name).arg(listButtons).toStdString());
                const auto run = [&](TTwin& t) {
                    TTestColumnGrid& g = *t.grid;
                    g.ControlLook().DropDownAlwaysVisible = listButtons;
                    if (t.hidden.Col >= 0) {
                        // Looks, texts, a limit and a mask of its own, which the range takes
                        // from its first shown column.
                        TGridColumnItem& ghost = *g.Columns().Items(t.hidden.Col);
                        h.make(ghost);
                        ghost.SetColor(clRed);
                        ghost.Font().SetColor(clBlue);
                        ghost.SetAlignment(taRightJustify);
                        ghost.SetPassword(true);
                        ghost.PrintColor = clRed;
                        ghost.CheckTrue = "G";
                        ghost.CheckFalse = "H";
                        ghost.EditMask = "000";
                    }
                    TGridColumnItem& first = *g.Columns().Items(g.RealColIndex(s.first));
                    first.ReadOnly = s.readOnly;
                    first.SetEditor(s.editor);
                    const int base = mergeFromHidden(t, s.first, s.first + 1, 2, 3);
                    g.SetCells(base, 2, "Y");
                    const auto text = [&] { return g.Cells(base, 2); };
                    QStringList out{pictureOf(renderToImage(g)), printedPage(t)};
                    const TRect r = g.CellRect(s.first, 2);
                    // On its left, where a box is painted, and on its right, where a list button is.
                    for (const int x : {r.Left + 8, r.Right - 6}) {
                        g.FocusCell(Note, 4);
                        click(g, x, r.Top + 8);
                        out << text() + QStringLiteral(" editing %1").arg(g.EditMode());
                        if (g.EditMode()) keyPress(*FocusedControl(), VK_ESCAPE);
                    }
                    g.FocusCell(s.first, 2);
                    t.byKey = true;
                    keyPress(g, VK_SPACE);
                    out << text() + QStringLiteral(" editing %1").arg(g.EditMode());
                    if (g.EditMode()) keyPress(*FocusedControl(), VK_ESCAPE);
                    out << openWithF2(t, s.first, 2);
                    g.FocusCell(s.first, 2);
                    for (int i = 0; i < 7; ++i) typeChar(*FocusedControl(), 'z');
                    out << QStringLiteral("typed editing %1").arg(g.EditMode());
                    if (g.EditMode()) keyPress(*FocusedControl(), VK_RETURN);
                    out << text() << pictureOf(renderToImage(g));
                    return out << t.log;
                };
                QStringList expected;
                {
                    TTwin plain;
                    expected = run(plain);
                }
                // The hidden column the range's base (with a row hidden above it too), or inside the range.
                for (const THidden place : {THidden{s.first, -1}, THidden{s.first, 1}, THidden{s.first + 1, -1}}) {
                    TTwin hidden(place);
                    EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
                }
            }
}

// ---- keys down the columns over merged ranges, under the floating footer's row, on a node's
// merged row, on the row marks, and the keys that switch editing on

const struct {
    const char* name;
    TOperation run;
    // Rows put in or taken out move the hidden row along.
    bool movesRows = false;
} KeyOperations[] = {
    {"Tab and Shift+Tab down the columns over a range merged across and one merged down",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goTabs);
         t.grid->Navigation().TabAdvanceDirection = adTopBottom;
         const auto real = [&t](int ACol) { return t.grid->RealColIndex(ACol); };
         t.grid->MergeCells(real(Name), 3, real(Mode) - real(Name) + 1, 1);
         t.grid->MergeCells(real(Flag), 2, 1, 2);
         QStringList out;
         for (const int from : {Mode, Flag})
             for (const bool backward : {false, true}) {
                 t.grid->FocusCell(from, backward ? DataRows : 1);
                 for (int i = 0; i < 6; ++i) {
                     keyPress(*t.grid, VK_TAB, backward ? TShiftState(ssShift) : TShiftState(0));
                     out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
                 }
             }
         return out;
     }},
    {"Down, Tab, End, Delete and Ctrl+A with the floating footer's row",
     [](TTwin& t) {
         t.grid->FloatingFooter().SetVisible(true);
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goTabs);
         // The footer row's texts move down in every stored column, the hidden one's too.
         t.grid->OnCellsChanged = nullptr;
         TNavigation& nav = t.grid->Navigation();
         nav.AppendOnArrowDown = nav.AllowDeleteRow = true;
         nav.SetAdvanceInsert(true);
         nav.HomeEndKey = heFirstLastRow;
         t.grid->OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
         QStringList out;
         const auto key = [&](uint16_t Key, TShiftState Shift = 0) {
             keyPress(*t.grid, Key, Shift);
             const TGridRect s = t.grid->Selection();
             out << QStringLiteral("%1 %2 of %3, %4 %5 - %6 %7")
                        .arg(t.shown(t.grid->Col()))
                        .arg(t.grid->Row())
                        .arg(t.grid->RowCount())
                        .arg(t.shown(s.Left))
                        .arg(s.Top)
                        .arg(t.shown(s.Right))
                        .arg(s.Bottom);
         };
         t.grid->FocusCell(Note, t.grid->RowCount() - 2);
         key(VK_DOWN);
         key(VK_TAB);
         t.grid->FocusCell(Mode, 2);
         key(VK_END);
         key(VK_DELETE);
         key('A', ssCtrl);
         return out << t.cells() << t.log;
     },
     true},
    {"rows marked by Home and End of the rows, Shift+Down, Ctrl+Down and Space",
     [](TTwin& t) {
         t.grid->MouseActions().SetDisjunctRowSelect(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         t.grid->Navigation().HomeEndKey = heFirstLastRow;
         QStringList out;
         for (const bool byStoredRow : {false, true}) {
             t.grid->MouseActions().RowSelectPersistent = byStoredRow;
             t.grid->ClearRowSelect();
             t.grid->FocusCell(Mode, 3);
             const std::pair<uint16_t, TShiftState> keys[] = {
                 {VK_END, ssShift}, {VK_HOME, 0}, {VK_DOWN, ssShift}, {VK_DOWN, ssCtrl}, {VK_SPACE, 0}};
             for (const auto& [key, shift] : keys) {
                 keyPress(*t.grid, key, shift);
                 out << t.marks();
             }
         }
         return out;
     }},
    {"Left and Right on a node's row merged across close and open the node",
     [](TTwin& t) {
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         const int first = t.grid->RealRowIndex(2);
         t.grid->AddNode(first, t.grid->RealRowIndex(4) - first + 1);
         const int name = t.grid->RealColIndex(Name);
         t.grid->MergeCells(name, 2, t.grid->RealColIndex(Note) - name + 1, 1);
         t.grid->FocusCell(Name, 2);
         QStringList out;
         for (const uint16_t key : {VK_LEFT, VK_RIGHT}) {
             keyPress(*t.grid, key);
             out << t.cells() << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
         }
         return out;
     }},
    {"F2, Enter and typing switch editing on, editing on the double click only or range select and edit",
     [](TTwin& t) {
         QStringList out;
         for (const bool doubleClickOnly : {true, false}) {
             t.grid->MouseActions().SetEditOnDblClickOnly(doubleClickOnly);
             t.grid->MouseActions().RangeSelectAndEdit = !doubleClickOnly;
             for (int c = Name; c <= Note; ++c)
                 for (const int how : {0, 1, 2}) {
                     t.grid->SetOptions(t.grid->Options() & ~goEditing);
                     t.grid->SetFocus();
                     t.grid->FocusCell(c, 3);
                     if (how == 0) keyPress(*t.grid, VK_F2);
                     else if (how == 1) keyDown(*t.grid, VK_RETURN, 0, "\r");
                     else typeChar(*t.grid, 'x');
                     const bool editor = FocusedControl() != t.grid;
                     out << QStringLiteral("%1 %2 editing %3 editor %4")
                                .arg(t.shown(c))
                                .arg(how)
                                .arg(bool(t.grid->Options() & goEditing))
                                .arg(editor);
                     if (editor) keyPress(*FocusedControl(), VK_ESCAPE);
                 }
         }
         return out << t.cells();
     }},
};

TEST(HiddenPartsOperations, KeysActAsOnTheGridWithNothingHidden) {
    for (const auto& op : KeyOperations) expectAsWithNothingHidden(op.name, op.run, {}, op.movesRows);
}

// Type-ahead narrowing, by a column and by the texts of whole rows: a level per letter typed, one
// taken off per letter taken back, all for a new text; the texts of hidden parts never match.
TEST(HiddenPartsOperations, TypeAheadNarrowingByAColumnAndByWholeRows) {
    const auto narrowed = [](TTwin& t) {
        QStringList out;
        for (const char* typed : {"n", "n1", "n", "x", "N3", ""}) {
            t.grid->NarrowDown(QString::fromLatin1(typed), t.grid->RealColIndex(Name));
            out << t.cells();
        }
        for (const char* typed : {"o", "of", "g", "y", ""}) {
            t.grid->NarrowDown(QString::fromLatin1(typed), -1);
            out << t.cells();
        }
        return out;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = narrowed(plain);
    }
    const QString all = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5";
    const QString odd = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5";
    EXPECT_EQ(expected, (QStringList{all, "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1", all, "Nr,Name,Mode,Lock,Flag,Note",
                                     "Nr,Name,Mode,Lock,Flag,Note|3,n3,Off,l3,Y,n3", all, all, odd,
                                     "Nr,Name,Mode,Lock,Flag,Note", odd, all}));
    for (const THidden& place : hiddenPlaces()) {
        SCOPED_TRACE(QStringLiteral("hidden column %1 row %2").arg(place.Col).arg(place.Row).toStdString());
        const QString untouched = TTwin(place).hiddenParts();
        TTwin hidden(place);
        EXPECT_EQ(narrowed(hidden), expected);
        EXPECT_EQ(hidden.hiddenParts(), untouched);
    }
}

// Grids shown mirrored (or not) while it lives.
struct TMirroredLocale {
    explicit TMirroredLocale(bool On = true) { SetSysLocaleMiddleEastForTests(On); }
    ~TMirroredLocale() { SetSysLocaleMiddleEastForTests(std::nullopt); }
};

// The text editor opened on a merged range and on a plain cell, left to right and mirrored: it
// covers the range as shown, and takes the cell's colour and alignment.
TEST(HiddenPartsOperations, TextEditorCoversAMergedRangeAsShownAlsoMirrored) {
    const auto placed = [](TTwin& t, bool Mirrored) {
        TTestColumnGrid& g = *t.grid;
        if (Mirrored) g.SetBiDiMode(bdRightToLeft);
        mergeFromHidden(t, Name, Lock, 3, 3);
        TGridColumnItem& note = *g.Columns().Items(g.RealColIndex(Note));
        note.SetColor(clAqua);
        note.SetAlignment(taRightJustify);
        QStringList out;
        for (const TPoint cell : {TPoint{Name, 3}, TPoint{Note, 2}}) {
            g.SetFocus();
            g.FocusCell(cell.X, cell.Y);
            keyPress(g, VK_F2);
            TInplaceEdit* edit = g.InplaceEditor();
            if (!edit || !edit->Visible()) {
                out << "no editor";
                continue;
            }
            const TRect at = edit->BoundsRect(), shown = g.CellRect(cell.X, cell.Y);
            out << QStringLiteral("%1..%2 over %3..%4 colour %5 align %6")
                       .arg(at.Left).arg(at.Right).arg(shown.Left).arg(shown.Right)
                       .arg(edit->Color(), 0, 16).arg(int(edit->Alignment()));
            keyPress(*edit, VK_ESCAPE);
        }
        return out;
    };
    for (const bool mirrored : {false, true}) {
        const TMirroredLocale locale(mirrored);
        QStringList expected;
        {
            TTwin plain;
            expected = placed(plain, mirrored);
        }
        const QString window = QString::number(clWindow, 16), aqua = QString::number(clAqua, 16);
        const QStringList shown = mirrored ? QStringList{"451..749 over 450..750 colour " + window + " align 0",
                                                         "251..349 over 250..350 colour " + aqua + " align 1"}
                                           : QStringList{"100..399 over 100..400 colour " + window + " align 0",
                                                         "500..599 over 500..600 colour " + aqua + " align 1"};
        EXPECT_EQ(expected, shown);
        for (const THidden& place : hiddenPlaces()) {
            SCOPED_TRACE(QStringLiteral("mirrored %1, hidden column %2 row %3").arg(mirrored).arg(place.Col).arg(place.Row).toStdString());
            TTwin hidden(place);
            EXPECT_EQ(placed(hidden, mirrored), expected);
        }
    }
}

// The column order recorded while a column is out of view: columns moved past it, to the last
// place too, go back to their own places by ResetColumnOrder, as on the grid without that column.
TEST(HiddenPartsOperations, ColumnOrderRecordedWithAColumnOutOfViewTakesMovedColumnsBack) {
    const auto run = [](TTwin& t) {
        t.grid->SetColumnOrder();
        t.grid->MoveColumn(Name, Note);
        t.grid->MoveColumn(Flag, Mode);
        QStringList out{t.cells()};
        t.grid->ResetColumnOrder();
        // The reset shows every column: the hidden one goes out of view again.
        for (int c = t.grid->ColCount() - 1; c >= 0; --c)
            if (t.stored(c) == Ghost.Header) t.grid->HideColumn(c);
        return out << t.cells();
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    ASSERT_EQ(expected.last(), TTwin().cells());
    for (int at = 1; at <= Note + 1; ++at) {
        TTwin hidden({at, -1});
        EXPECT_EQ(run(hidden), expected) << "hidden column " << at;
    }
}

// Mirrored, a merged range of a narrow first and a wide last column, pressed near either edge of
// each part: the press acts on the range's first cell, which the standard handling is given.
TEST(HiddenPartsOperations, MirroredMergedRangeOfUnevenColumnsIsPressedAsItsFirstCell) {
    const TMirroredLocale mirrored;
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetBiDiMode(bdRightToLeft);
        const auto real = [&](int ACol) { return g.RealColIndex(ACol); };
        g.MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
        g.SetColWidths(Name, 30);
        g.SetColWidths(Lock, 180);
        QStringList out;
        for (int c = Name; c <= Lock; ++c) {
            const TRect part = g.CellRect(c, 0);
            for (const int x : {part.Left + 2, part.Right - 3}) {
                g.FocusCell(Note, 5);
                click(g, x, t.middle(Name, 3).Y);
                out << t.shown(g.Col()) + " " + t.row(g.Row());
            }
        }
        return out + t.log;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected.mid(0, 6), QStringList(6, "Name r3"));
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// Mirrored, each control of a range based in the hidden column: pressed, released and taken by
// Space where it is painted, as in the mirrored grid with nothing hidden.
TEST(HiddenPartsOperations, MirroredRangeFromAHiddenColumnTakesPressesWhereItsControlIsPainted) {
    const TMirroredLocale mirrored;
    for (const auto kind : {TRangeControl::CheckBox, TRangeControl::RadioButton, TRangeControl::RadioGroup,
                            TRangeControl::CellButton, TRangeControl::ExpandButton, TRangeControl::Rating}) {
        SCOPED_TRACE(int(kind));
        QStringList expected;
        {
            TTwin plain;
            plain.grid->SetBiDiMode(bdRightToLeft);
            expected = rangeControlUsed(plain, kind);
        }
        TTwin hidden(THidden{Name, -1});
        hidden.grid->SetBiDiMode(bdRightToLeft);
        EXPECT_EQ(rangeControlUsed(hidden, kind), expected);
    }
}

// A merged range whose first column is scrolled out of view, pressed on its part in view, with
// and without range selection: the press makes the range current, as on the grid with nothing
// hidden.
TEST(HiddenPartsOperations, MergedRangeWhoseFirstColumnIsScrolledOutIsPressedOnItsPartInView) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetBounds(0, 0, 330, 300);
        const auto real = [&](int ACol) { return g.RealColIndex(ACol); };
        g.MergeCells(real(Name), 3, real(Lock) - real(Name) + 1, 1);
        QStringList out;
        for (const bool rangeSelect : {false, true}) {
            g.SetOptions(rangeSelect ? g.Options() | goRangeSelect : g.Options() & ~goRangeSelect);
            g.FocusCell(Note, 5);
            g.SetLeftCol(Mode);
            click(g, t.middle(Lock, 2).X, t.middle(Lock, 2).Y + g.RowHeights(2));
            out << t.shown(g.Col()) + " " + t.row(g.Row());
        }
        return out + t.log;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected, (QStringList{"Name r3", "Lock r3", "click Name r3", "click Name r3"}));
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// The footer strip of a grid just wide enough for its shown columns, shown while the hidden parts
// show too (with a horizontal bar), and the hidden parts gone again, with the bar: where it ends
// against the cells' area. Then, too narrow for its columns and scrolled sideways, with a range
// merged over Name .. Lock in the footer row (from the hidden column when it stands before Name):
// what it paints at each scroll, and the column a click and a hint name under every 25 pixels of
// it. Then its previews of a cell and of a template of the current row.
QStringList footerStripScrolledAndPreviewed(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    g.SetBounds(0, 0, 650, 300);
    TFloatingFooter& footer = g.FloatingFooter();
    TFooterPanel& panel = g.FooterPanel();
    g.UnHideColumnsAll();
    g.UnHideRowsAll();
    // Hidden before the footer shows: once shown, the footer row is not one to hide.
    if (t.hidden.Row >= 0) g.HideRow(t.hidden.Row);
    footer.SetVisible(true);
    if (t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
    const TRect client = g.ClientRect();
    QStringList out{QStringLiteral("strip off the cells' bottom by %1, their right by %2")
                        .arg(panel.Top() + panel.Height() - client.Bottom)
                        .arg(panel.Left() + panel.Width() - client.Right)};
    g.SetBounds(0, 0, 330, 300);
    footer.SetShowHint(true);
    const int last = g.RowCount() - 1;
    const int base = mergeFromHidden(t, Name, Lock, last, last);
    const QString kept = g.Cells(base, last);
    g.SetCells(base, last, "merged");
    g.OnClickCell = [&t](TObject*, int ARow, int ACol) { t.note("click", t.shown(ACol), ARow); };
    g.OnGridHint = [&t](TObject*, int ARow, int ACol, QString&) { t.note("hint", t.shown(ACol), ARow); };
    for (const int left : {Name, Mode, Lock, Flag}) {
        g.SetLeftCol(left);
        out << t.shown(g.LeftCol()) << pictureOf(renderToImage(panel));
        for (int x = 5; x < panel.Width(); x += 25) {
            click(panel, x, 5);
            QString hint;
            panel.GetHint({x, 5}, hint);
        }
    }
    g.SetCells(base, last, kept);
    g.SetLeftCol(Name);
    footer.SetFooterStyle(fsColumnPreview);
    footer.SetColumn(Lock);
    g.FocusCell(Mode, 3);
    out << pictureOf(renderToImage(panel));
    footer.SetFooterStyle(fsCustomPreview);
    footer.SetCustomTemplate("<#2> and <#4>, <#x>");
    out << panel.expandedTemplate() << pictureOf(renderToImage(panel));
    return out + t.log;
}

// An edit open on the last row, in a text and in a list column, as the footer row comes over it:
// where the current cell goes, what was validated, and where typing goes next.
QStringList footerOverAnEdit(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    const int last = g.RowCount() - 1;
    g.FloatingFooter().SetColumnCalc(g.RealColIndex(Nr), acSUM);
    g.OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool&) { t.note("validate " + Value, t.stored(ACol), ARow); };
    QStringList out;
    for (const int col : {Note, Mode}) {
        g.FocusCell(col, last);
        typeChar(*FocusedControl(), 'O');
        out << QStringLiteral("editing %1").arg(g.EditorMode());
        g.FloatingFooter().SetVisible(true);
        out << t.shown(g.Col()) + " " + t.row(g.Row()) + QStringLiteral(" editing %1").arg(g.EditorMode());
        typeChar(*FocusedControl(), 'O');
        keyPress(*FocusedControl(), VK_RETURN);
        g.FloatingFooter().SetVisible(false);
    }
    return out << t.cells() << t.log;
}

TEST(HiddenPartsOperations, FooterStripAndRowAsWithNothingHidden) {
    for (const TOperation& run : {TOperation(footerStripScrolledAndPreviewed), TOperation(footerOverAnEdit)}) {
        QStringList expected;
        {
            TTwin plain;
            expected = run(plain);
        }
        for (const THidden& place : hiddenPlaces()) {
            TTwin hidden(place);
            EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
        }
    }
}

// A form control's combo in a cell: the list it asks for, the item picked and the value written
// name the stored column, and the combo opens over its cell.
TEST(HiddenPartsOperations, FormControlComboTellsAndWritesItsOwnColumn) {
    const auto run = [](TTwin& t) {
        t.grid->EnableHTML = true;
        const int note = t.grid->RealColIndex(Note);
        t.grid->SetCells(note, 3, R"(<CONTROL TYPE="COMBO" ID="k" VALUE="two" WIDTH="60">)");
        t.grid->OnControlComboList = [&t](TObject*, int ARow, int ACol, QString ID, QString, QString Value,
                                          TStringList* Values, bool& Edit, int&) {
            t.note("list " + ID + "=" + Value, t.stored(ACol), ARow);
            Values->Add("one");
            Values->Add("two");
            Edit = false;
        };
        t.grid->OnControlComboSelect = [&t](TObject*, int ARow, int ACol, int Index, QString ID, QString Value) {
            t.note(QStringLiteral("select %1 %2=%3").arg(Index).arg(ID, Value), t.stored(ACol), ARow);
        };
        t.grid->OnControlEditDone = [&t](TObject*, int ARow, int ACol, QString ID, QString, QString Value) {
            t.note("done " + ID + "=" + Value, t.stored(ACol), ARow);
        };
        const TRect cell = t.grid->CellRect(Note, 3);
        click(*t.grid, cell.Left + 8, cell.Top + 8);
        TControlCombo* combo = TExStringGridPrivate::of(*t.grid).ControlCombo();
        const bool over = combo->Visible() && cell.Contains({combo->BoundsRect().Left + 2, combo->BoundsRect().Top});
        keyPress(*combo, VK_UP);
        keyPress(*combo, VK_RETURN);
        t.grid->SetFocus();
        QString value;
        GetHTMLControlValue(t.grid->Cells(note, 3), "k", value);
        return t.log + QStringList{QStringLiteral("over its cell %1, k=%2").arg(over).arg(value), t.cells()};
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected.mid(0, 5), (QStringList{"list k=two Note r3", "click Note r3", "select 0 k=one Note r3",
                                               "done k=one Note r3", "over its cell 1, k=one"}));
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// A header click with AutoColumnMerge: the column kept merged by content is split for the sort and
// merged again by its sorted runs, over the shown rows, as on the grid without the hidden parts.
TEST(HiddenPartsOperations, HeaderSortMergesTheMergedColumnAgainByItsShownRuns) {
    const auto run = [](TTwin& t) {
        TExStringGrid& g = *t.grid;
        const int mode = g.RealColIndex(Mode);
        g.MergeColumnCells(mode, true);
        g.MergedColumns().Add(mode);
        g.SortSettings().AutoColumnMerge = true;
        g.SortSettings().SetShow(true);
        g.SortSettings().Full = false;
        QStringList out;
        for (const int header : {Mode, Mode, Name}) {
            const TPoint p = t.middle(header, 0);
            click(g, p.X, p.Y);
            QString spans;
            for (int r = 1; r < g.RowCount(); ++r) {
                const TPoint base = g.BaseCell(mode, r);
                spans += QStringLiteral("%1/%2 ").arg(t.row(base.Y)).arg(g.CellSpan(base.X, base.Y).Y);
            }
            out << t.cells() << spans << "sorted on " + t.stored(g.SortSettings().Column);
        }
        return out;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    // Sorted on Mode, its three "Off" rows and its two "On" rows are one range each.
    EXPECT_EQ(expected[1], "r1/2 r1/2 r1/2 r2/1 r2/1 ");
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// ---- drops and pastes that put rows in, append them, grow the grid or move a column

// The selection and the current cell.
QString selectionOf(const TTwin& t) {
    const TGridRect s = t.grid->Selection();
    return QStringLiteral("%1,%2-%3,%4 at %5,%6").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom).arg(t.grid->Col()).arg(t.grid->Row());
}

// Another program's text dropped on the grid at a point of it.
void dropTextAt(TTwin& t, const QString& Text, TPoint At) {
    TMemoryDataObject data;
    data.Add(CF_UNICODETEXT, UnicodeTextBlock(Text));
    dropOn(*t.grid, data, At);
}

// The column a drop carried, Mode known by the stored index it had when the drag began, and the
// shown place it went to, written to the log.
void logColumnDrops(TTwin& t, int DraggedMode) {
    t.grid->OnOleDropCol = [&t, DraggedMode](TObject*, int, int ACol, int DropCol) {
        t.log << QStringLiteral("dropped %1 on %2").arg(ACol == DraggedMode ? "Mode" : t.stored(ACol), t.shown(DropCol));
    };
}

const struct {
    const char* name;
    TOperation run;
    QStringList plain = {};
} GrowingSteps[] = {
    {"text dropped below the last row appends rows",
     [](TTwin& t) {
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleEntireRows = s.OleAppendRows = true;
         s.SetOleDropTarget(true);
         t.grid->ShowModified().Enabled = true;
         const TRect last = t.grid->CellRect(Name, t.grid->RowCount() - 1);
         dropTextAt(t, "a\tb\tc\r\nd\te\tf", {last.Left + 5, last.Bottom + 10});
         return QStringList{t.cells(), selectionOf(t), t.marks()};
     }},
    {"text dropped with rows put in at the drop",
     [](TTwin& t) {
         t.grid->DragDropSettings().OleInsertRows = true;
         t.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->ShowModified().Enabled = true;
         dropTextAt(t, "a\tb\tc\r\nd\te\tf", t.middle(Mode, 3));
         return QStringList{t.cells(), selectionOf(t), t.marks()};
     }},
    {"text pasted with rows put in first",
     [](TTwin& t) {
         t.grid->Navigation().ClipboardPasteAction = paInsert;
         return QStringList{pastedOver(t, "a\tb\tc\r\nd\te\tf\r\n", {Name, 3, Name, 3})};
     }},
    {"cell block pasted with rows put in first",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->Navigation().ClipboardPasteAction = paInsert;
         t.grid->SetSelection({Name, 1, Flag, 2});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Name, 4, Name, 4});
         t.grid->PasteSelectionFromClipboard();
         return QStringList{t.cells()};
     }},
    {"cell block pasted past the last row of a grid that may not grow, rows added after",
     [](TTwin& t) {
         t.grid->Navigation().AllowFmtClipboard = true;
         t.grid->Navigation().AllowClipboardRowGrow = false;
         t.grid->ShowModified().Enabled = true;
         t.grid->SetSelection({Name, 1, Name, 3});
         t.grid->CopySelectionToClipboard();
         t.grid->SetSelection({Mode, DataRows, Mode, DataRows});
         t.grid->PasteSelectionFromClipboard();
         t.grid->SetRowCount(t.grid->RowCount() + 2);
         return QStringList{t.cells(), t.marks()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,n1,l5,Y,n5|,,,,,|,,,,,",
      "-- -- -- -- m- -- -- "}},
    {"text pasted and written as selection text past the last column grows the grid",
     [](TTwin& t) {
         const QString pasted = pastedOver(t, "a\tb\r\nc\td", {Note, 2, Note, 2});
         t.grid->SetSelection({t.grid->ColCount() - 1, 4, t.grid->ColCount() - 1, 4});
         t.grid->SetSelectionAsText("e\tf");
         return QStringList{pasted, t.cells()} + t.log;
     }},
    {"text pasted and written as selection text past the last row grows the grid",
     [](TTwin& t) {
         t.grid->ShowModified().Enabled = true;
         const QString pasted = pastedOver(t, "a\tb\r\nc\td\r\n", {Name, DataRows, Name, DataRows});
         const int last = t.grid->RowCount() - 1;
         t.grid->SetSelection({Mode, last, Mode, last});
         t.grid->SetSelectionAsText("e\tf\r\ng\th");
         return QStringList{pasted, t.cells(), t.marks()} + t.log;
     }},
    {"column from a column list shown again at the drop",
     [](TTwin& t) {
         const int mode = t.grid->RealColIndex(Mode);
         t.grid->HideColumn(mode);
         auto* list = new TListBox(t.form);
         list->SetParent(t.form);
         list->SetItems({"Mode", "other"});
         t.grid->DragDropSettings().SetOleDropTarget(true);
         logColumnDrops(t, mode);
         dragFromColumnList(t, mode, *list, Flag - 1, 0);
         return QStringList{t.cells(), list->Items().join(',')} + t.log;
     }},
    {"column dragged by its header onto another header with OleColumnReorder",
     [](TTwin& t) {
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
         s.SetOleDropTarget(true);
         t.grid->SetOptions(t.grid->Options() & ~goEditing);
         // A header cell starts a drag of its own only without the grid's own column moves.
         t.grid->EnhRowColMove = false;
         logColumnDrops(t, t.grid->RealColIndex(Mode));
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Note, 0));
         pressAndDrag(t, Mode, 0);
         return QStringList{t.cells()} + t.log;
     }},
    {"rows dragged down within the grid, put in at the drop and taken out",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleInsertRows = s.OleRemoveRows = true;
         s.SetOleDropTarget(true);
         t.grid->SetSelection({Name, 2, Note, 3});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 5));
         pressAndDrag(t, Name, 2);
         return QStringList{t.cells(), selectionOf(t)};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|4,n4,On,l4,N,n4|,n2,On,l2,N,n2|,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5", "1,3-5,4 at 1,3"}},
    {"entire rows dragged from a grid with nothing hidden and put in",
     [](TTwin& t) {
         TTwin source;
         source.grid->SetOptions((source.grid->Options() & ~goEditing) | goRowSelect);
         source.grid->DragDropSettings().OleDropSource = source.grid->DragDropSettings().OleEntireRows = true;
         t.grid->SetOptions(t.grid->Options() | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleEntireRows = s.OleInsertRows = true;
         s.SetOleDropTarget(true);
         source.grid->SetSelection({Name, 4, Note, 5});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Mode, 2));
         pressAndDrag(source, Name, 4);
         return QStringList{t.cells(), selectionOf(t)};
     }},
    {"rows picked one by one dragged onto one of them and taken out, marks kept by stored row",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->Navigation().AllowClipboardAlways = true;
         markRowsByStoredRow(t);
         TDragDropSettings& s = t.grid->DragDropSettings();
         s.OleDropSource = s.OleRemoveRows = true;
         s.SetOleDropTarget(true);
         t.grid->SelectRows(2, 1);
         t.grid->SelectRows(4, 1);
         t.grid->SetSelection({Name, 4, Note, 4});
         ScriptedDrag drag;
         drag.dropAt(*t.grid, t.middle(Name, 4));
         pressAndDrag(t, Name, 4);
         return QStringList{t.cells(), selectionOf(t), t.marks()};
     },
     {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|4,n2,On,l2,N,n2|5,n4,On,l4,N,n4", "1,3-5,4 at 1,3", "-- -- m- m- "}},
    {"rows dragged as a block to another grid and taken out",
     [](TTwin& t) {
         t.grid->SetOptions((t.grid->Options() & ~goEditing) | goRowSelect);
         t.grid->DragDropSettings().OleDropSource = t.grid->DragDropSettings().OleRemoveRows = true;
         TTwin target;
         target.grid->DragDropSettings().SetOleDropTarget(true);
         t.grid->SetSelection({Nr, 2, Note, 3});
         ScriptedDrag drag;
         drag.dropAt(*target.grid, target.middle(Name, 1));
         pressAndDrag(t, Name, 2);
         return QStringList{t.cells(), target.cells()};
     }},
};

TEST(HiddenPartsOperations, DropsAndPastesThatGrowTheGridOrMoveAColumnActAsWithNothingHidden) {
    for (const auto& [name, run, plain] : GrowingSteps) {
        ScriptedClipboard clipboard;
        QStringList expected;
        {
            TTwin nothingHidden;
            expected = run(nothingHidden);
        }
        if (!plain.isEmpty()) {
            EXPECT_EQ(expected, plain) << name;
        }
        for (const THidden& place : hiddenPlaces()) {
            SCOPED_TRACE(QStringLiteral("%1, hidden column %2 row %3").arg(name).arg(place.Col).arg(place.Row).toStdString());
            TTwin hidden(place);
            EXPECT_EQ(run(hidden), expected);
        }
    }
}

// A range merged over Name .. Lock on rows 2 and 3, from the hidden column when it stands just
// before Name, holding "big": copied, read as the selection's text and cut, as the painter shows
// it, its first shown cell standing for it.
TEST(HiddenPartsOperations, RangeMergedFromAHiddenColumnIsCopiedAndCutAsItShows) {
    const auto run = [](TTwin& t) {
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        t.grid->SetCells(base, 2, "big");
        t.grid->SetSelection({Name, 2, Note, 3});
        t.grid->CopySelectionToClipboard();
        QStringList out{Clipboard().AsText(), t.grid->GetSelectionAsText()};
        t.grid->SetSelection({Name, 2, Name, 2});
        t.grid->CutSelectionToClipboard();
        return out << Clipboard().AsText() << t.grid->Cells(base, 2) << selectionOf(t);
    };
    ScriptedClipboard clipboard;
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    for (const THidden place : {THidden{Name, -1}, THidden{Name, 1}, THidden{Mode, -1}}) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// A copy from a corner of a range merged around the hidden parts grows the selection over the
// whole range as it shows, and copies what shows.
TEST(HiddenPartsOperations, CopyFromACornerOfARangeAroundTheHiddenPartsTakesTheRangeAsItShows) {
    const auto run = [](TTwin& t) {
        mergeAroundHiddenParts(t);
        QStringList out;
        for (const TGridRect corner : {TGridRect{Name, 1, Mode, 2}, TGridRect{Lock, 4, Flag, 5}}) {
            t.grid->SetSelection(corner);
            t.grid->CopySelectionToClipboard();
            out << selectionOf(t) << Clipboard().AsText();
        }
        return out;
    };
    ScriptedClipboard clipboard;
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected[0], "1,1-3,4 at 1,1");
    EXPECT_EQ(expected[2], "2,2-4,5 at 2,2");
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// ---- the pointer moving over the grid: hover states, hints, sizing and drags

// Run gives on the grid with the hidden parts at every place what it gives on the grid with
// nothing hidden.
void expectAsWithNothingHidden(const TOperation& Run) { expectAsWithNothingHidden("pointer", Run, {}, false); }

// Run gives on the grid with the hidden parts at Hidden what it gives on the grid with nothing
// hidden; what it gave there.
QStringList expectAsWithNothingHidden(const TOperation& Run, THidden Hidden) {
    QStringList expected;
    {
        TTwin plain;
        expected = Run(plain);
    }
    TTwin hidden(Hidden);
    EXPECT_EQ(Run(hidden), expected) << "hidden column " << Hidden.Col << ", row " << Hidden.Row;
    return expected;
}

// What hovers, by shown columns and rows: the fixed cell, the list-view look's hot cell, the row,
// the cell button, the cell with an underlined link and the link's index, the shared scroll bar
// laid over a cell, the cursor and the mode the next press takes.
QString hoverState(TTwin& t) {
    TExStringGridPrivate& d = TExStringGridPrivate::of(*t.grid);
    const auto cell = [&](TPoint p) { return p.X < 0 ? QString("-") : t.shown(p.X) + "/" + t.row(p.Y); };
    QString bar = "no bar";
    if (d.FScrollBar && d.FScrollBar->Visible()) {
        const TRect b = d.FScrollBar->BoundsRect();
        bar = QStringLiteral("bar %1,%2,%3,%4 at %5").arg(b.Left).arg(b.Top).arg(b.Right).arg(b.Bottom).arg(d.FScrollBar->Position());
    }
    return QStringLiteral("fixed %1 hot %2 row %3 button %4 link %5:%6 %7 cursor %8 mode %9")
        .arg(cell({d.FHoverFixedX, d.FHoverFixedY}), cell(d.FHotFixedCell), t.row(d.hoverRowIdx()), cell(d.FHoverButton),
             cell(d.FHoverCell))
        .arg(d.FHoverlink)
        .arg(bar)
        .arg(int(t.grid->Cursor()))
        .arg(int(d.FMouseSelectMode));
}

// With the stored column before the fixed one hidden, the button a row drags in the enhanced
// move shows the row's header as the grid shows it; a column's, the column's header.
TEST(HiddenPartsOperations, EnhancedMoveButtonShowsTheHeaderAsShown) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions((g.Options() & ~goEditing) | goRowMoving | goColMoving);
        g.EnhRowColMove = true;
        for (int r = 1; r < g.RowCount(); ++r) g.SetCells(g.RealColIndex(Nr), r, QStringLiteral("row %1").arg(r));
        QStringList out;
        const auto drag = [&](TPoint From, TPoint To) {
            mouseMessage(g, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, From.X + 20, From.Y + 12, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
            const THeaderDragButton* button = TExStringGridPrivate::of(g).MoveButton;
            out << (button ? QStringLiteral("%1 %2x%3").arg(button->Caption()).arg(button->Width()).arg(button->Height()) : QString("none"));
            mouseMessage(g, WM_LBUTTONUP, To.X, To.Y);
        };
        drag(t.middle(Nr, 2), t.middle(Nr, 4));
        drag(t.middle(Mode, 0), t.middle(Flag, 0));
        return out << t.cells();
    };
    EXPECT_EQ(expectAsWithNothingHidden(run, THidden{0, -1}).front(), "row 2 100x22");
}

// A range merged from a hidden column with a scroll bar on its first shown cell, which paints
// it: the pointer over the range shows the bar there, and the bar scrolls the range, as on the
// grid without that column.
TEST(HiddenPartsOperations, ScrollBarOfARangeFromAHiddenColumnShowsAndScrollsWhereItIsPainted) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, "range");
        const int col = g.RealColIndex(Name);
        g.AddScrollBar(col, 2, false);
        g.SetScrollProp(col, 2, {10, 100});
        g.OnScrollCell = [&t](TObject*, int ACol, int ARow, int Pos, int, int) {
            t.log << QStringLiteral("scroll %1 %2 %3").arg(t.stored(ACol), t.row(ARow)).arg(Pos);
        };
        mouseMove(g, t.middle(Mode, 2).X, t.middle(Mode, 2).Y);
        QStringList out{hoverState(t)};
        TScrollBar* bar = TExStringGridPrivate::of(g).FScrollBar;
        if (bar && bar->Visible()) click(*bar, bar->Width() / 2, bar->Height() - 3);
        out << QString::number(g.GetScrollPosition(col, 2)) << pictureOf(renderToImage(g));
        return out << t.log;
    };
    EXPECT_EQ(expectAsWithNothingHidden(run, THidden{Name, -1}).back(), "scroll Name r2 10");
}

// A range whose last stored column is out of view ends on its last shown column: its text, too
// wide for it, shows as a hint that stays while the pointer moves within the range, and its
// scroll bar stands at its right edge.
TEST(HiddenPartsOperations, RangeEndingOnAHiddenColumnEndsOnItsLastShownColumn) {
    expectAsWithNothingHidden([](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        mergeAroundHiddenParts(t, "a text wider than two columns but narrower than three");
        g.FocusCell(Note, DataRows);
        g.HintShowLargeText = true;
        g.OnGridHint = nullptr;
        const int mode = g.RealColIndex(Mode);
        g.AddScrollBar(mode, 2, false);
        g.SetScrollProp(mode, 2, {10, 100});
        TScriptedScreen screen;
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        const TRect range = g.CellRect(Mode, 3);
        QStringList out{QStringLiteral("range %1..%2").arg(range.Left).arg(range.Right)};
        const auto hint = [&] {
            const THintWindow* h = TExStringGridPrivate::of(g).FCellHintWnd;
            out << (h && h->Showing() ? h->Caption() + QStringLiteral(" at %1,%2").arg(h->Left()).arg(h->Top()) : QString("no hint"));
        };
        mouseMove(g, range.Left + 5, range.Top + 5);
        advance(HintPause);
        out << hoverState(t) << pictureOf(renderToImage(g));
        hint();
        for (const auto& [c, r] : {std::pair{Lock, 2}, std::pair{Mode, 4}, std::pair{Lock, 3}, std::pair{Flag, 3}}) {
            const TRect cell = g.CellRect(c, r);
            mouseMove(g, cell.Right - 25, cell.Top + 3);
            hint();
        }
        return out;
    });
}

// The pointer over every header, down the fixed column, along a row with a link, onto a cell
// button, a cell with a scroll bar of its own and a header's sizing border, then off the grid:
// what each move repaints and leaves hovered, and some pictures.
TEST(HiddenPartsOperations, PointerMovedOverTheGridHoversAsOnTheGridWithNothingHidden) {
    expectAsWithNothingHidden([](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        const auto real = [&](int c) { return g.RealColIndex(c); };
        g.HoverRow = true;
        g.HoverFixedCells = hfAll;
        g.Look = glListView;
        g.EnableHTML = true;
        g.URLUnderlineOnHover = true;
        g.MouseActions().ColSelect = true;
        g.MouseActions().RowSelect = true;
        g.MouseActions().AllSelect = true;
        g.SetCells(real(Mode), 3, R"(<A href="m">mode</A> text)");
        g.AddButton(real(Lock), 2, 30, 16, "B", haLeft, vaCenter);
        g.AddScrollBar(real(Note), 4, false);
        g.SetScrollProp(real(Note), 4, {10, 100});
        std::vector<TPoint> path;
        for (int c = Nr; c <= Note; ++c) path.push_back(t.middle(c, 0));
        for (int r = 1; r <= DataRows; ++r) path.push_back(t.middle(Nr, r));
        for (int c = Name; c <= Note; ++c) path.push_back(t.middle(c, 3));
        const TRect link = g.CellRect(Mode, 3);
        path.push_back({link.Left + 8, link.Top + 8});
        TRect button;
        g.GetCellButtonRect(Lock, 2, button);
        path.push_back({(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
        path.push_back(t.middle(Note, 4));
        path.push_back(t.middle(Name, 5));
        path.push_back({g.CellRect(Mode, 0).Right - 1, 5});
        QStringList out;
        for (size_t i = 0; i < path.size(); ++i) {
            out << t.repainted([&] { mouseMove(g, path[i].X, path[i].Y); }).join(";") << hoverState(t);
            if (i == 2 || i + 5 >= path.size()) out << pictureOf(renderToImage(g));
        }
        out << t.repainted([&] { mouseMove(*t.form, 880, 380); }).join(";") << hoverState(t);
        return out;
    });
}

// A column's and a row's border dragged with the sizing hint: its text and place as the border
// moves, closed by the release.
TEST(HiddenPartsOperations, SizingHintFollowsTheDraggedBorder) {
    expectAsWithNothingHidden([](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.HintShowSizing = true;
        g.SetOptions(g.Options() | goRowSizing);
        TScriptedScreen screen;
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        QStringList out;
        const auto hint = [&] {
            const auto* h = TExStringGridPrivate::of(g).FScrollHintWnd;
            out << (h && h->Showing() ? h->Caption() + QStringLiteral(" at %1,%2").arg(h->Left()).arg(h->Top()) : QString("no hint"));
        };
        const auto drag = [&](TPoint From, const std::vector<TPoint>& To) {
            mouseMessage(g, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
            for (const TPoint& p : To) {
                mouseMessage(g, WM_MOUSEMOVE, p.X, p.Y, MK_LBUTTON);
                hint();
            }
            mouseMessage(g, WM_LBUTTONUP, To.back().X, To.back().Y);
            hint();
        };
        const int right = g.CellRect(Mode, 0).Right, bottom = g.CellRect(Nr, 3).Bottom;
        drag({right - 1, 5}, {{right - 30, 5}, {right + 20, 5}});
        drag({5, bottom - 1}, {{5, bottom + 10}});
        return out << t.widths() << QString::number(g.RowHeights(3));
    });
}

// A drag of selected cells that OnOleDrag refuses selects a range instead; the event names the
// stored column and its cell's text.
TEST(HiddenPartsOperations, RefusedOleDragSelectsARange) {
    expectAsWithNothingHidden([](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.DragDropSettings().OleDropSource = true;
        g.OnOleDrag = [&t](TObject*, int ARow, int ACol, QString Data, bool& Allow) {
            t.log << "drag " + t.stored(ACol) + " " + t.row(ARow) + " " + Data;
            Allow = false;
        };
        g.SetSelection({Name, 2, Lock, 2});
        const TPoint from = t.middle(Mode, 2), to = t.middle(Flag, 4);
        mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, from.X + 10, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
        mouseMessage(g, WM_LBUTTONUP, to.X, to.Y);
        const TGridRect s = g.Selection();
        return t.log << t.shown(s.Left) + " " + t.row(s.Top) + " " + t.shown(s.Right) + " " + t.row(s.Bottom);
    });
}



// A range over Name .. Lock on rows 2 and 3, merged from the hidden column when it stands just
// before Name, entered without range selection: from a read-only cell through a covered cell and
// onto the cell that stands for it, and by a press while an edit of another cell waits for
// validation. Each move is a move onto the range's first shown cell: it may then be edited, the
// edit left is validated and kept, and the move is told, as on the grid without the hidden column.
TEST(HiddenPartsOperations, RangeEnteredFromACoveredCellOrAtItsFirstShownCellIsAMoveOntoIt) {
    const auto run = [](TTwin& t) {
        mergeFromHidden(t, Name, Lock, 2, 3);
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        t.grid->OnCellChanging = [&t](TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
            t.log << "changing " + t.shown(OldCol) + " " + t.row(OldRow) + " to " + t.shown(NewCol) + " " + t.row(NewRow);
        };
        t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool&) {
            t.note("validate " + Value, t.stored(ACol), ARow);
        };
        const int name = t.grid->RealColIndex(Name);
        t.grid->SetReadOnly(name, 1, true);
        t.grid->SetReadOnly(name, 4, true);
        QStringList out;
        const auto enter = [&](int ARow, uint16_t Key) {
            t.grid->FocusCell(Mode, ARow);
            keyPress(*t.grid, VK_LEFT);
            keyPress(*t.grid, Key);
            out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) << openWithF2(t, Name, 2);
        };
        enter(4, VK_UP);
        enter(1, VK_DOWN);
        t.grid->FocusCell(Note, 4);
        typeChar(*t.grid, 'q');
        const TPoint p = t.middle(Name, 2);
        click(*t.grid, p.X, p.Y);
        processPosted();
        out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) << t.grid->Cells(t.grid->RealColIndex(Note), 4);
        return out + t.log;
    };
    QStringList expected;
    {
        TTwin plain;
        expected = run(plain);
    }
    EXPECT_EQ(expected, (QStringList{"Name r2", "text", "Name r2", "text", "Name r2", "q", "changing Mode r4 to Name r4",
                                     "changing Name r4 to Name r2", "changing Mode r1 to Name r1", "changing Name r1 to Name r2",
                                     "validate q Note r4", "changed Note..Note rows r4..r4", "changing Note r4 to Name r2",
                                     "click Name r2"}));
    for (const THidden& place : hiddenPlaces()) {
        TTwin hidden(place);
        EXPECT_EQ(run(hidden), expected) << "hidden column " << place.Col << ", row " << place.Row;
    }
}

// Tab down the columns, both ways and with editing on and off, passes the fixed column between
// two columns where it wraps to the next column, instead of staying in the column it left.
TEST(HiddenPartsOperations, TabDownTheColumnsPassesAFixedColumn) {
    const auto walked = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() | goTabs);
        g.Navigation().TabAdvanceDirection = adTopBottom;
        QStringList out;
        for (const bool editing : {true, false}) {
            g.SetOptions(editing ? g.Options() | goEditing : g.Options() & ~goEditing);
            for (const bool back : {false, true}) {
                g.FocusCell(back ? Flag : Mode, back ? 1 : DataRows);
                QString walk;
                for (int i = 0; i < 7; ++i) {
                    keyPress(*FocusedControl(), VK_TAB, back ? TShiftState(ssShift) : TShiftState(0));
                    if (TWinControl* editor = FocusedControl(); editor != t.grid) keyPress(*editor, VK_ESCAPE);
                    walk += t.shown(g.Col()) + " " + t.row(g.Row()) + ",";
                }
                out << walk;
            }
        }
        return out;
    };
    const QString forward = "Flag r1,Flag r2,Flag r3,Flag r4,Flag r5,Note r1,Note r2,";
    const QString backward = "Mode r5,Mode r4,Mode r3,Mode r2,Mode r1,Name r5,Name r4,";
    expectAsWithNothingHidden("Tab down the columns past a fixed column", walked, {forward, backward, forward, backward}, false);
}

// Insert before and after the first and the last row, each new row deleted again, and Up and
// Down past disabled rows: a hidden row above, among or below them counts for none of these.
TEST(HiddenPartsOperations, RowKeysAtTheEdgesAndPastDisabledRows) {
    const auto keys = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        TNavigation& nav = g.Navigation();
        nav.AllowInsertRow = nav.AllowDeleteRow = true;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        const auto at = [&] { out << t.row(g.Row()) + QStringLiteral(" of %1").arg(g.RowCount()); };
        for (const TInsertPosition position : {pInsertAfter, pInsertBefore})
            for (const int row : {1, DataRows}) {
                nav.InsertPosition = position;
                g.FocusCell(Note, row);
                keyPress(g, VK_INSERT);
                at();
                out << t.cells();
                keyPress(g, VK_DELETE);
                at();
            }
        out << t.cells();
        g.SetRowEnabled(2, false);
        g.SetRowEnabled(3, false);
        g.FocusCell(Mode, 1);
        for (const uint16_t key : {VK_DOWN, VK_UP}) {
            keyPress(g, key);
            at();
        }
        return out;
    };
    const QString plain = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5";
    const QString blank = "|,,,,,";
    QString after1 = plain, after5 = plain + blank, before1 = plain, before5 = plain;
    after1.insert(after1.indexOf("|2,"), blank);
    before1.insert(before1.indexOf("|1,"), blank);
    before5.insert(before5.indexOf("|5,"), blank);
    expectAsWithNothingHidden("row keys at the edges", keys,
                              {"r of 7", after1, "r2 of 6", "r of 7", after5, "r5 of 6", "r of 7", before1, "r1 of 6",
                               "r of 7", before5, "r5 of 6", plain, "r4 of 6", "r1 of 6"},
                              false);
}

// A Shift press that edits at once, on each part of a merged range: the editor opens on the
// range, selected alone, as on the grid with nothing hidden.
TEST(HiddenPartsOperations, ShiftPressThatEditsAtOnceSelectsTheMergedRangeAlone) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        mergeFromHidden(t, Name, Lock, 3, 3);
        g.SetOptions(g.Options() | goRangeSelect);
        g.MouseActions().DirectEdit = true;
        QStringList out;
        for (const int c : {Name, Mode, Lock}) {
            g.FocusCell(Note, 1);
            const TRect part = g.TObjStringGrid::CellRect(c, 3);
            const int x = (part.Left + part.Right) / 2, y = (part.Top + part.Bottom) / 2;
            mouseMessage(g, WM_LBUTTONDOWN, x, y, MK_LBUTTON | MK_SHIFT);
            mouseMessage(g, WM_LBUTTONUP, x, y, MK_SHIFT);
            const TGridRect s = g.Selection();
            out << t.shown(s.Left) + ".." + t.shown(s.Right) + " " + t.row(s.Top) + ".." + t.row(s.Bottom) +
                       (g.EditorMode() ? " editing" : "");
            keyPress(*FocusedControl(), VK_ESCAPE);
        }
        return out + t.log;
    };
    expectAsWithNothingHidden("Shift press on a merged range", run,
                              {"Name..Name r3..r3 editing", "Name..Name r3..r3 editing", "Name..Name r3..r3 editing",
                               "click Name r3", "click Name r3", "click Name r3"},
                              false);
}

// The borders between the columns of a merged header, each dragged: the column sizes and the
// press is no click, as on the grid with nothing hidden.
TEST(HiddenPartsOperations, BorderInsideAMergedHeaderSizesItsColumnWithoutAClick) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        mergeFromHidden(t, Name, Lock, 0, 0);
        for (const int c : {Name, Mode}) {
            const int border = g.TObjStringGrid::CellRect(c, 0).Right;
            mouseMove(g, border - 1, 10);
            mouseMessage(g, WM_LBUTTONDOWN, border - 1, 10, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, border + 19, 10, MK_LBUTTON);
            mouseMessage(g, WM_LBUTTONUP, border + 19, 10);
        }
        return QStringList{t.widths()} + t.log;
    };
    expectAsWithNothingHidden("borders inside a merged header", run, {"100,119,119,100,100,100"}, false);
}

// Ranges merged from a hidden column, their bases holding a text too wide for them and a link with
// a title, one with a comment on its first shown cell, which paints the mark: the hint over each
// shown cell of a range is the range's, as on the grid without that column.
TEST(HiddenPartsOperations, HintOfARangeMergedFromAHiddenColumnIsTheRangesText) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        g.SetCells(base, 2, "a long text that is far wider than the three columns of the merged cell together");
        g.SetCells(mergeFromHidden(t, Name, Lock, 4, 4), 4, R"(<A href="go" title="t">go</A> and more)");
        g.EnableHTML = true;
        g.AnchorHint = true;
        mergeFromHidden(t, Name, Lock, 5, 5);
        g.AddComment(g.RealColIndex(Name), 5, "comment");
        g.HintShowLargeText = true;
        g.OnGridHint = nullptr;
        TScriptedScreen screen;
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        QStringList out;
        for (int r : {2, 3, 4, 5})
            for (int c = Name; c <= Lock; ++c) {
                const TRect cell = g.CellRect(c, r);
                mouseMove(g, cell.Left + 4, cell.Top + 4);
                advance(HintPause);
                const THintWindow* h = TExStringGridPrivate::of(g).FCellHintWnd;
                out << (h && h->Showing() ? h->Caption() + QStringLiteral(" at %1,%2").arg(h->Left()).arg(h->Top()) : QString("no hint"));
                mouseMove(*t.form, 880, 380);
            }
        return out;
    };
    const QString wide = "a long text that is far wider than the three columns of the merged cell together at 100,44";
    expectAsWithoutTheBase(run, {wide, wide, wide, wide, wide, wide, "t at 112,76", "t at 112,76", "t at 112,76",
                                 "comment at 400,110", "comment at 400,110", "comment at 400,110"});
}

// A drag started on a range merged from a hidden column, whose base holds the range's text: the
// event names the cell's stored column and the range's text, as on the grid without that column.
TEST(HiddenPartsOperations, OleDragFromARangeMergedFromAHiddenColumnCarriesTheRangesText) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.DragDropSettings().OleDropSource = true;
        g.SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, "range");
        g.OnOleDrag = [&t](TObject*, int ARow, int ACol, QString Data, bool& Allow) {
            t.log << "drag " + t.stored(ACol) + " " + t.row(ARow) + " " + Data;
            Allow = false;
        };
        g.SetSelection({Name, 2, Lock, 2});
        const TRect r = g.CellRect(Name, 2);
        const TPoint from{r.Left + 8, (r.Top + r.Bottom) / 2};
        mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, from.X + 5, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_LBUTTONUP, from.X + 5, from.Y);
        return t.log.filter(QRegularExpression("^drag"));
    };
    expectAsWithoutTheBase(run, {"drag Name r2 range"});
}

TEST(HiddenPartsOperations, AdvanceDownTheColumnsFromARangeOnTheLastRowGoesOnToTheNextColumn) {
    // Ranges on the last row over Mode .. Lock and Lock .. Flag (the hidden column between when
    // it stands there): the advance wraps to the top of the column after the one it left, and a
    // check box reached there is clicked.
    const TOperation run = [](TTwin& t) {
        TNavigation& nav = t.grid->Navigation();
        nav.AdvanceOnEnter = true;
        nav.SetAdvanceDirection(adTopBottom);
        t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        QStringList out;
        for (const int from : {Mode, Lock}) {
            t.grid->SplitAllCells();
            mergeFromHidden(t, from, from + 1, DataRows, DataRows);
            leaveEditorByKey(t, from, DataRows, VK_RETURN, 0);
            out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
        }
        return out + QStringList{t.cells()} + t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        const QStringList plain = expectAsWithNothingHidden(run, place);
        EXPECT_EQ(plain.mid(0, 2), (QStringList{"Lock r1", "Flag r1"}));
    }
}

// A range over Name .. Lock on rows 2 and 3, from the hidden column when it stands just before
// Name: a typed character opens its editor with it, Escape takes the text back, and Enter leaves
// it for the check box after it, which is clicked.
TEST(HiddenPartsOperations, RangeFromAHiddenColumnEditedByTypingIsRestoredAndLeftByEnter) {
    const TOperation run = [](TTwin& t) {
        TNavigation& nav = t.grid->Navigation();
        nav.AdvanceOnEnter = true;
        t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        t.grid->SetCells(base, 2, "range");
        QStringList out;
        const auto at = [&] {
            TInplaceEdit* edit = t.grid->InplaceEditor();
            const bool open = edit && edit->Visible();
            out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + (open ? " edits " + edit->Text() : QString()) + " | " + t.grid->Cells(base, 2) + " " + t.grid->Cells(t.grid->RealColIndex(Flag), 3);
        };
        t.grid->FocusCell(Name, 2);
        typeChar(*t.grid, 'z');
        at();
        keyPress(*FocusedControl(), VK_ESCAPE);
        at();
        t.grid->FocusCell(Name, 3);
        typeChar(*t.grid, 'y');
        at();
        keyPress(*FocusedControl(), VK_RETURN);
        at();
        return out + t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r2 edits z | z Y", "Name r2 | range Y", "Name r3 edits y | y Y", "Flag r3 | y N",
                               "changed Name..Name rows r3..r3", "box 0 Flag  r3", "up 0 Flag  r3"}));
    }
}

// Rows picked one by one, the marks kept by shown or by stored row: the editor's advance picks
// the row it reaches alone, across and down the columns.
TEST(HiddenPartsOperations, AdvanceFromTheEditorPicksTheRowItReaches) {
    const TOperation run = [](TTwin& t) {
        QStringList out;
        for (const bool persistent : {false, true}) {
            t.grid->MouseActions().SetDisjunctRowSelect(true);
            t.grid->MouseActions().RowSelectPersistent = persistent;
            t.grid->Navigation().AdvanceOnEnter = true;
            t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
            for (const TAdvanceDirection way : {adLeftRight, adTopBottom}) {
                t.grid->Navigation().SetAdvanceDirection(way);
                t.grid->SetRowSelect(2, true);
                t.grid->SetRowSelect(t.grid->RealRowIndex(4), true);
                leaveEditorByKey(t, Note, 3, VK_RETURN, 0);
                out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) + " " + t.marks();
            }
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r4 -- -- -- -s -- ", "Note r4 -- -- -- -s -- ", "Name r4 -- -- -- -s -- ",
                               "Note r4 -- -- -- -s -- "}));
    }
}

// The borders inside and at the end of a merged header, and inside a merged row header, dragged
// with the sizing hint and selection from the headers on: resting on one readies a sizing, not a
// selection, and the events and the hint tell the size of the column or row sized, not of the range.
TEST(HiddenPartsOperations, BorderOfAMergedHeaderDraggedTellsTheSizeOfItsLine) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        mergeFromHidden(t, Name, Lock, 0, 0);
        g.MergeCells(0, 2, 1, 3);
        g.SetOptions(g.Options() | goRowSizing);
        g.HintShowSizing = true;
        g.MouseActions().ColSelect = true;
        g.MouseActions().RowSelect = true;
        g.OnColumnSizing = [&t](TObject*, int ACol, int Size) { t.log << QStringLiteral("width %1 %2").arg(t.shown(ACol)).arg(Size); };
        g.OnRowSizing = [&t](TObject*, int ARow, int Size) { t.log << QStringLiteral("height %1 %2").arg(t.row(ARow)).arg(Size); };
        TScriptedScreen screen;
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        QStringList out;
        const auto drag = [&](TPoint From, TPoint To) {
            mouseMove(g, From.X, From.Y);
            out << QStringLiteral("mode %1 cursor %2").arg(int(TExStringGridPrivate::of(g).FMouseSelectMode)).arg(int(g.Cursor()));
            mouseMessage(g, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON);
            const auto* h = TExStringGridPrivate::of(g).FScrollHintWnd;
            out << (h && h->Showing() ? h->Caption() + QStringLiteral(" at %1,%2").arg(h->Left()).arg(h->Top()) : QString("no hint"));
            mouseMessage(g, WM_LBUTTONUP, To.X, To.Y);
            const TGridRect s = g.Selection();
            out << t.shown(s.Left) + ".." + t.shown(s.Right) + " " + t.row(s.Top) + ".." + t.row(s.Bottom);
        };
        for (const int c : {Name, Mode, Lock}) {
            const int border = g.TObjStringGrid::CellRect(c, 0).Right;
            drag({border - 1, 10}, {border + 19, 10});
        }
        const int bottom = g.TObjStringGrid::CellRect(0, 2).Bottom;
        drag({20, bottom - 1}, {20, bottom + 9});
        return out << t.widths() << QString::number(g.RowHeights(2)) << t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"mode 0 cursor -14", "cw=<b>120</b> at 100,0", "Name..Name r1..r1", "mode 0 cursor -14",
                               "cw=<b>120</b> at 219,0", "Name..Name r1..r1", "mode 0 cursor -14", "cw=<b>120</b> at 338,0",
                               "Name..Name r1..r1", "mode 0 cursor -15", "rh=<b>32</b> at 0,44", "Name..Name r1..r1",
                               "100,119,119,119,100,100", "31", "width Name 120", "width Mode 120", "width Lock 120",
                               "click Nr r2", "height r2 32"}));
    }
}

// A range merged from a hidden column, painted by its first shown cell in that cell's large
// font: its text, which would fit in the grid's font, is too large as painted and shows as a hint.
TEST(HiddenPartsOperations, LargeTextHintOfARangeFromAHiddenColumnMeasuresThePaintedFont) {
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, "a text that fits in the grid's font");
        g.SetFontSizes(g.RealColIndex(Name), 2, 24);
        g.HintShowLargeText = true;
        g.OnGridHint = nullptr;
        TScriptedScreen screen;
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        const TRect cell = g.CellRect(Mode, 2);
        mouseMove(g, cell.Left + 4, cell.Top + 4);
        advance(HintPause);
        const THintWindow* h = TExStringGridPrivate::of(g).FCellHintWnd;
        return QStringList{h && h->Showing() ? h->Caption() : QString("no hint")};
    };
    expectAsWithoutTheBase(run, {"a text that fits in the grid's font"});
}

// Whole columns and rows selected from the headers, extended with Shift, and the whole grid from
// the corner; rows picked one by one extended by a Shift press on a cell, the marks kept by shown
// and by stored row: the same shown columns and rows as on the grid with nothing hidden.
TEST(HiddenPartsOperations, HeaderAndShiftPressesSelectTheShownColumnsAndRows) {
    const auto selection = [](TTwin& t) {
        const TGridRect s = t.grid->Selection();
        return t.shown(s.Left) + ".." + t.shown(s.Right) + " " + t.row(s.Top) + ".." + t.row(s.Bottom);
    };
    const auto press = [](TTwin& t, int ACol, int ARow, uintptr_t Keys) {
        const TPoint p = t.middle(ACol, ARow);
        mouseMove(*t.grid, p.X, p.Y);
        mouseMessage(*t.grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | Keys);
        mouseMessage(*t.grid, WM_LBUTTONUP, p.X, p.Y, Keys);
    };
    const TOperation headers = [&](TTwin& t) {
        TMouseActions& mouse = t.grid->MouseActions();
        mouse.ColSelect = mouse.RowSelect = mouse.AllSelect = true;
        t.grid->SetOptions((t.grid->Options() | goRangeSelect) & ~goColSizing);
        struct TPress {
            int Col, Row;
            uintptr_t Keys;
        };
        QStringList out;
        for (const TPress& p : {TPress{Mode, 0, 0}, TPress{Flag, 0, MK_SHIFT}, TPress{Name, 0, MK_SHIFT}, TPress{Nr, 2, 0},
                                TPress{Nr, 4, MK_SHIFT}, TPress{Nr, 0, 0}}) {
            press(t, p.Col, p.Row, p.Keys);
            out << selection(t);
        }
        return out;
    };
    const TOperation picks = [&](TTwin& t) {
        t.grid->SetOptions(t.grid->Options() & ~goEditing);
        TMouseActions& mouse = t.grid->MouseActions();
        mouse.SetDisjunctRowSelect(true);
        QStringList out;
        for (const bool persistent : {false, true}) {
            mouse.RowSelectPersistent = persistent;
            press(t, Mode, 2, 0);
            press(t, Flag, 4, MK_SHIFT);
            out << selection(t) + " " + t.marks();
            t.grid->ClearRowSelect();
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(headers, place),
                  (QStringList{"Mode..Mode r1..r5", "Mode..Flag r1..r5", "Name..Flag r1..r5", "Name..Note r2..r2",
                               "Name..Note r2..r4", "Name..Note r1..r5"}));
        EXPECT_EQ(expectAsWithNothingHidden(picks, place), QStringList(2, "Mode..Flag r2..r4 -- -s -s -s -- "));
    }
}

// Enter on a range merged down the last column goes on to the first data column of the next row,
// also when the cells it passes on the way (the start's row in the target's column and the
// target's row in the start's column) belong to ranges merged down too.
TEST(HiddenPartsOperations, AdvanceAcrossToTheNextRowPassesCellsOfRangesMergedDown) {
    const TOperation run = [](TTwin& t) {
        t.grid->Navigation().AdvanceOnEnter = true;
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        t.grid->MergeCells(t.grid->RealColIndex(Name), 1, 1, 2);
        t.grid->MergeCells(t.grid->RealColIndex(Note), 2, 1, 2);
        leaveEditorByKey(t, Note, 2, VK_RETURN, 0);
        return QStringList{t.shown(t.grid->Col()) + " " + t.row(t.grid->Row())};
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), QStringList{"Name r3"});
}

// A character typed over the value, and Enter.
void typedOver(TTwin& t) {
    openOnRange(t);
    typeChar(*FocusedControl(), '5');
    leaveWith(VK_RETURN);
}

// Each editor kind's edit of writeMergedRange's range by its first shown cell, left by Enter: the
// value is validated and the edit told done once each, by the range's first shown column, and the
// range keeps what was written.
TEST(HiddenPartsOperations, MergedRangeEditedThroughEachControlIsValidatedAndDoneOnce) {
    TImageList images(nullptr);
    for (int i = 0; i < 4; ++i) images.Add(TBitmap(16, 16));
    const QString date = DateToStr(EncodeDate(2024, 3, 4));
    // What the edit leaves: a value validated once, or none to validate (a control that writes
    // nothing, a picked image).
    struct TKind {
        QString name;
        TEditorType editor;
        QString text;
        std::function<void(TTwin&)> step;
        bool validated = true;
    };
    std::vector<TKind> kinds;
    for (const auto& edit : RangeControlEdits) {
        const bool validated = edit.after != "1";
        kinds.push_back({edit.name, edit.editor, edit.editor == edDateEdit ? date : edit.text, edit.step, validated});
    }
    kinds.insert(kinds.end(), {{"date spin", edDateSpinEdit, date, steppedUp<VK_PRIOR>},
                               {"date up-down", edDateEditUpDown, date, steppedUp<VK_UP>},
                               {"time picker", edTimeEdit, "10:12:00", steppedUp<VK_UP>},
                               {"date and time", edDateTimeEdit, date + " 10:12", steppedUp<VK_UP>},
                               {"numeric edit button", edNumericEditBtn, "12", typedAtEnd<>},
                               {"masked edit button", edMaskEditBtn, "12", typedAtEnd<>},
                               {"memo", edMemoDropDown, "12", typedAtEnd<>},
                               {"rich text", edRichEdit, "12", typedAtEnd<>},
                               {"custom", edCustom, "12", typedOver},
                               {"check box", edCheckBox, "12", steppedUp<VK_SPACE>, false},
                               {"button", edButton, "12", steppedUp<VK_SPACE>, false}});
    TTestLink link(nullptr);
    for (const bool fromHidden : {false, true})
        for (const TKind& kind : kinds) {
            const TOperation run = [&](TTwin& t) {
                t.grid->SetGridImages(&images);
                t.grid->EditLink = &link;
                t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool&) {
                    t.note("validate " + Value, t.stored(ACol), ARow);
                };
                t.grid->OnEditingDone = [&t](TObject*) { t.log << "editing done"; };
                t.grid->OnEditCellDone = [&t](TObject*, int ACol, int ARow) { t.note("done", t.stored(ACol), ARow); };
                const QStringList out = writeMergedRange(t, fromHidden, [&] {
                    kind.step(t);
                    processPosted();
                }, kind.editor, kind.text);
                t.grid->SetGridImages(nullptr);
                t.grid->EditLink = nullptr;
                return out + t.log;
            };
            QStringList expected;
            {
                TTwin plain;
                expected = run(plain);
            }
            EXPECT_EQ(expected.filter("validate ").size(), kind.validated ? 1 : 0) << kind.name.toStdString();
            EXPECT_EQ(expected.filter("editing done").size(), 1) << kind.name.toStdString();
            for (const THidden& place : hiddenPlaces()) {
                SCOPED_TRACE(QStringLiteral("%1 %2, hidden column %3 row %4").arg(kind.name).arg(fromHidden).arg(place.Col).arg(place.Row).toStdString());
                TTwin hidden(place);
                EXPECT_EQ(run(hidden), expected);
            }
        }
}

// A header merged over Mode .. Lock while everything shows, so that the hidden column stands left
// of, inside or right of it once out of view again: the pointer resting on its last shown part
// hovers it whole, and leaving the grid clears it, as on the grid with nothing hidden.
TEST(HiddenPartsOperations, MergedHeaderAroundAHiddenColumnHoversWholeAndClearsOnLeaving) {
    expectAsWithNothingHidden([](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.HoverFixedCells = hfFixedRows;
        g.Look = glXP;
        g.UnHideColumnsAll();
        const auto storedCol = [&](int c) { return c + (t.hidden.Col >= 0 && c >= t.hidden.Col ? 1 : 0); };
        g.MergeCells(storedCol(Name) + 1, 0, storedCol(Flag) - storedCol(Name) - 1, 1);
        if (t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
        QStringList out;
        out << t.repainted([&] { mouseMove(g, t.middle(Lock, 0).X, 8); }).join(";") << hoverState(t);
        out << pictureOf(renderToImage(g));
        out << t.repainted([&] { g.Perform(CM_MOUSELEAVE, 0, 0); }).join(";") << hoverState(t);
        return out;
    });
}

// A range merged from a hidden column with a link and a scroll bar of its own, left to right and
// mirrored: the bar the pointer shows over it, the link it underlines, the anchor's hint (at the
// pointer) and the cell's hint (at the range's top, with the range's text) stand where they stand
// in the grid without that column.
TEST(HiddenPartsOperations, RangeFromAHiddenColumnHoversAndHintsWhereItIsPaintedAlsoMirrored) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        const TMirroredLocale locale(mirrored);
        const QStringList shown = expectAsWithNothingHidden(
            [mirrored](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                if (mirrored) g.SetBiDiMode(bdRightToLeft);
                g.EnableHTML = true;
                g.URLUnderlineOnHover = true;
                g.AnchorHint = true;
                g.OnGridHint = nullptr;
                g.SetCells(mergeFromHidden(t, Name, Lock, 2, 3), 2, R"(<A href="go">go</A> and more text)");
                g.OnAnchorHint = [&t](TObject*, int ARow, int, QString& Anchor) { t.log << "hint " + Anchor + " " + t.row(ARow); };
                const int col = g.RealColIndex(Name);
                g.AddScrollBar(col, 2, false);
                g.SetScrollProp(col, 2, {10, 100});
                TScriptedScreen screen;
                screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
                const TRect r = g.CellRect(Name, 3);
                QStringList out{QStringLiteral("range %1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom)};
                const auto hint = [&] {
                    advance(HintPause);
                    const THintWindow* h = TExStringGridPrivate::of(g).FCellHintWnd;
                    out << (h && h->Showing() ? h->Caption() + QStringLiteral(" at %1,%2").arg(h->Left()).arg(h->Top()) : QString("no hint"));
                };
                // The link stands where the text begins: the range's left edge, mirrored its right.
                for (int step = 4; step < 60; step += 4) {
                    mouseMove(g, mirrored ? r.Right - step : r.Left + step, r.Top + 8);
                    if (g.Cursor() == crHandPoint) break;
                }
                out << hoverState(t);
                hint();
                const TPoint away = t.middle(Note, 4);
                mouseMove(g, away.X, away.Y);
                g.AnchorHint = false;
                g.HintShowCells = true;
                mouseMove(g, (r.Left + r.Right) / 2, r.Bottom - 5);
                out << hoverState(t);
                hint();
                return out << t.log;
            },
            THidden{Name, -1});
        EXPECT_TRUE(shown.filter(QRegularExpression("^go at ")).size() == 1 && shown.contains("hint go r2")) << shown.join("\n").toStdString();
        EXPECT_EQ(shown.filter(QRegularExpression("^go and more text at \\d+,44$")).size(), 1) << shown.join("\n").toStdString();
    }
}

// Backward out of an editor (Left at the start of the text editor's text, Shift+Enter in an edit
// link) onto a cell of a range over Name .. Mode on rows 2 and 3 (from the hidden column when it
// stands just before Name) or of one down Note on rows 1 and 2: the move lands on the cell that
// stands for the range; a check box reached is clicked.
TEST(HiddenPartsOperations, AdvanceBackwardOntoCoveredCellsLandsOnTheRange) {
    const TOperation run = [](TTwin& t) {
        TTestLink link(nullptr);
        TNavigation& nav = t.grid->Navigation();
        nav.AdvanceOnEnter = true;
        nav.CursorWalkEditor = true;
        t.grid->Columns().Items(t.grid->RealColIndex(Lock))->SetFixed(false);
        t.grid->SetOptions(t.grid->Options() & ~goRangeSelect);
        QStringList out;
        for (const TEditorType kind : {edNormal, edCustom}) {
            for (const int c : {Name, Lock, Note}) {
                t.grid->Columns().Items(t.grid->RealColIndex(c))->SetEditor(kind);
                t.grid->Columns().Items(t.grid->RealColIndex(c))->EditLink = &link;
            }
            for (const TAdvanceDirection way : {adLeftRight, adTopBottom}) {
                nav.SetAdvanceDirection(way);
                t.grid->SplitAllCells();
                mergeFromHidden(t, Name, Mode, 2, 3);
                t.grid->MergeCells(t.grid->RealColIndex(Note), 1, 1, 2);
                for (const auto& [c, r] : std::vector<std::pair<int, int>>{{Lock, 3}, {Name, 4}, {Lock, 2}, {Note, 3}, {Note, 4}}) {
                    t.grid->SetFocus();
                    t.grid->FocusCell(c, r);
                    keyPress(*t.grid, VK_F2);
                    if (kind == edCustom) {
                        keyPress(*FocusedControl(), VK_RETURN, ssShift);
                    } else {
                        keyPress(*FocusedControl(), VK_HOME);
                        keyPress(*FocusedControl(), VK_LEFT);
                    }
                    if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
                    out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row());
                }
            }
        }
        for (int c = 0; c < t.grid->TotalColCount(); ++c) t.grid->Columns().Items(c)->EditLink = nullptr;
        t.grid->SetFocus();
        return out + t.log;
    };
    // The text editor walks across in either direction.
    const QStringList across{"Name r2", "Note r3", "Name r2", "Flag r3", "Flag r4"};
    const QStringList expected = across + across + across + QStringList{"Lock r2", "Name r2", "Lock r1", "Note r1", "Note r3"} +
                                 QStringList{"box 0 Flag  r3", "up 0 Flag  r3", "box 1 Flag  r4", "up 1 Flag  r4"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), expected);
}

// A number typed into a range whose first column may be hidden: the footer figures of the columns
// it covers follow at once, as they do where the range starts at its first shown column.
TEST(HiddenPartsOperations, FooterFiguresFollowAnEditInARangeFromAHiddenColumn) {
    const TOperation run = [](TTwin& t) {
        TFloatingFooter& footer = t.grid->FloatingFooter();
        footer.SetVisible(true);
        footer.CalculateHiddenRows = false;
        if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = false;
        for (int c : {Name, Mode}) footer.SetColumnCalc(t.grid->RealColIndex(c), acSUM);
        mergeFromHidden(t, Name, Mode, 2, 2);
        const int last = t.grid->RowCount() - 1;
        const auto sums = [&] {
            return t.grid->Cells(t.grid->RealColIndex(Name), last) + " " + t.grid->Cells(t.grid->RealColIndex(Mode), last);
        };
        QStringList out{sums()};
        t.grid->FocusCell(Name, 2);
        for (QChar ch : QString("7")) typeChar(*t.grid, ch);
        keyPress(*FocusedControl(), VK_RETURN);
        out << sums();
        t.grid->CalcFooter(-1);
        return out << sums();
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"10.00 0.00", "15.00 0.00", "15.00 0.00"}));
    }
}

// A selection the program hid: a press on the fixed column is only clicked and keeps it hidden;
// the first press on a cell is only clicked too, opens no editor, and lets the next one select
// again.
TEST(HiddenPartsOperations, HiddenSelectionKeepsAwayOnePressOnACell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.FocusCell(Name, 2);
        g.HideSelection();
        QStringList out;
        for (const auto& [c, r] : std::vector<std::pair<int, int>>{{Nr, 2}, {Mode, 3}, {Note, 4}}) {
            const TPoint p = t.middle(c, r);
            click(g, p.X, p.Y);
            const bool outside = g.Col() >= g.ColCount() || g.Row() >= g.RowCount();
            out << QString(g.SelectionHidden() ? "hidden " : "shown ") + (outside ? "outside" : t.shown(g.Col()) + " " + t.row(g.Row()));
        }
        // Direct editing still opens a range on its base cell, made current by the press.
        g.SetOptions(g.Options() | goEditing);
        g.MouseActions().DirectEdit = true;
        mergeFromHidden(t, Name, Mode, 4, 4);
        g.HideSelection();
        const TPoint p = t.middle(Mode, 4);
        click(g, p.X, p.Y);
        out << (g.EditorMode() ? "editing " + t.shown(g.Col()) + " " + t.row(g.Row()) : QString("not editing"));
        return out + t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"hidden outside", "shown outside", "shown Note r4", "editing Name r4", "click Nr r2",
                               "click Mode r3", "click Note r4", "click Name r4"}));
    }
}

// Direct editing while the program hid the selection: the press still asks to change the cell and
// edits the pressed one at once, the hidden selection keeping away only the platform's handling.
// A refused change leaves no cell current and no editor.
TEST(HiddenPartsOperations, HiddenSelectionLetsDirectEditOpenOnThePressedCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        bool allow = true;
        g.OnRowChanging = [&](TObject*, int, int NewRow, bool& Allow) {
            t.log << "row changing to " + t.row(NewRow);
            Allow = allow;
        };
        g.MouseActions().DirectEdit = true;
        QStringList out;
        for (const auto& [c, r, a] : std::vector<std::tuple<int, int, bool>>{{Note, 4, true}, {Name, 3, true}, {Note, 4, false}}) {
            allow = a;
            g.FocusCell(Name, 2);
            g.HideSelection();
            const TPoint p = t.middle(c, r);
            click(g, p.X, p.Y);
            const bool outside = g.Col() >= g.ColCount() || g.Row() >= g.RowCount();
            TInplaceEdit* edit = g.InplaceEditor();
            const bool open = g.EditorMode() && edit && edit->Visible();
            out << (outside ? QString("outside") : t.shown(g.Col()) + " " + t.row(g.Row())) +
                       (open ? " edits " + edit->Text() : QString(" not editing"));
            keyPress(*FocusedControl(), VK_ESCAPE);
        }
        return out + t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Note r4 edits n4", "Name r3 edits n3", "outside not editing", "click Note r4",
                               "row changing to r4", "click Name r3", "row changing to r3", "click Note r4",
                               "row changing to r4"}));
    }
}

// With selection from the headers: the header of a right fixed column and the fixed cell of a
// footer row show no selecting cursor and select nothing, as a normal column's header and a
// normal row's fixed cell do.
TEST(HiddenPartsOperations, RightFixedColumnAndFooterRowHeadersSelectNothing) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        // Note and a hidden column after it are the right fixed columns; the last row a footer.
        g.SetFixedRightCols(t.hidden.Col > Note ? 2 : 1);
        g.SetFixedFooters(1);
        g.SetOptions((g.Options() | goRangeSelect) & ~goEditing);
        g.MouseActions().ColSelect = g.MouseActions().RowSelect = true;
        QStringList out;
        for (const auto& [c, r] : std::vector<std::pair<int, int>>{{Flag, 0}, {Note, 0}, {Nr, 4}, {Nr, DataRows}}) {
            g.FocusCell(Name, 2);
            const TPoint p = t.middle(c, r);
            mouseMove(g, p.X, p.Y);
            const TCursor cursor = g.Cursor();
            click(g, p.X, p.Y);
            const TGridRect s = g.Selection();
            out << QString(cursor == crSelectColumn ? "column " : cursor == crSelectRow ? "row " : "plain ") + t.shown(s.Left) +
                       ".." + t.shown(s.Right) + " " + t.row(s.Top) + ".." + t.row(s.Bottom);
        }
        return out;
    };
    const int last = DataRows;
    const QString lastRow = QStringLiteral("r%1").arg(last);
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"column Flag..Flag r1.." + lastRow, "plain Name..Name r2..r2",
                               "row Name..Note r4..r4", "plain Name..Name r2..r2"}));
    }
}

// Edits by the text editor, the list and a range whose first column may be hidden, each
// accepted, marked and registered for undo: undone they give the cells back, and done again
// the values, by the cells they were typed in.
TEST(HiddenPartsOperations, EditsUndoneAndDoneAgainReachTheirOwnCells) {
    const TOperation run = [](TTwin& t) {
        TExGridUndoRedo undo(t.form);
        t.grid->SetUndoRedo(&undo);
        t.grid->ShowModified().Enabled = true;
        if (t.hidden.Col >= 0) t.grid->Columns().Items(t.hidden.Col)->ReadOnly = false;
        mergeFromHidden(t, Name, Mode, 4, 5);
        t.grid->SetCellEx(t.grid->RealColIndex(Name), 4, "r4");
        const auto typed = [&](int ACol, int ARow, const QString& Text) {
            t.grid->FocusCell(ACol, ARow);
            for (QChar ch : Text) typeChar(*FocusedControl(), ch);
            keyPress(*FocusedControl(), VK_RETURN);
        };
        typed(Name, 2, "x");
        t.grid->FocusCell(Mode, 1);
        keyPress(*t.grid, VK_F2);
        keyPress(*FocusedControl(), VK_DOWN);
        keyPress(*FocusedControl(), VK_RETURN);
        typed(Note, 1, "y");
        typed(Name, 4, "z");
        const auto at = [&] { return t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
        // As shown: a range's text is its base's, which may stand in the hidden column.
        const auto cells = [&] {
            QStringList rows;
            for (int r = 1; r < t.grid->RowCount(); ++r) {
                QStringList row;
                for (int c = 1; c < t.grid->ColCount(); ++c) row << t.grid->GetCellEx(t.grid->RealColIndex(c), r);
                rows << row.join(',');
            }
            return rows.join('|');
        };
        QStringList out{cells(), t.marks()};
        for (int i = 0; i < 4; ++i) {
            undo.Undo();
            out << at();
        }
        out << cells();
        undo.Redo();
        undo.Redo();
        out << at() << cells();
        t.grid->SetUndoRedo(nullptr);
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        const QStringList out = expectAsWithNothingHidden(run, place);
        EXPECT_EQ(out, (QStringList{"n1,On,l1,Y,y|x,On,l2,N,n2|n3,Off,l3,Y,n3|z,z,l4,N,n4|z,z,l5,Y,n5",
                                    "m- m- -- ms -- ", "Name r4", "Note r1", "Mode r1", "Name r2",
                                    "n1,Off,l1,Y,n1|n2,On,l2,N,n2|n3,Off,l3,Y,n3|r4,r4,l4,N,n4|r4,r4,l5,Y,n5", "Mode r1",
                                    "n1,On,l1,Y,n1|x,On,l2,N,n2|n3,Off,l3,Y,n3|r4,r4,l4,N,n4|r4,r4,l5,Y,n5"}));
    }
}

// Skipping read-only cells past the last cell: a refused row is asked for once and the skip
// comes back along the last row; a row or column put in is skipped through like the others, and a
// new row with nothing editable ends the advance where it started.
TEST(HiddenPartsOperations, SkippingPastTheEndAsksForOneRowOrColumn) {
    const TOperation run = [](TTwin& t) {
        TNavigation& nav = t.grid->Navigation();
        t.grid->OnCellsChanged = nullptr;
        nav.AdvanceOnEnter = true;
        nav.SetAdvanceInsert(true);
        bool refuse = true;
        t.grid->OnCanAddRow = [&](TObject*, bool& CanAdd) {
            t.log << "can add";
            CanAdd = !refuse;
        };
        t.grid->OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
        t.grid->OnAutoInsertCol = [&t](TObject*, int ACol) { t.log << QStringLiteral("column %1").arg(ACol); };
        t.grid->OnAutoAdvance = [&t](TObject*, int OldRow, int OldCol, int& NewRow, int& NewCol, bool&) {
            t.log << "advance " + t.shown(OldCol) + " " + t.row(OldRow) + " to " + t.shown(NewCol) + " " + t.row(NewRow);
        };
        // The cells that may be edited, by column header and row: a new column has no header, a
        // new row no number.
        QString editable;
        t.grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool& CanEdit) {
            CanEdit = (t.stored(ACol) + " " + t.row(ARow)).contains(QRegularExpression(editable));
        };
        QStringList out;
        const auto from = [&](int ACol, int ARow) {
            t.grid->FocusCell(ACol, ARow);
            t.grid->AdvanceCell(ACol, ARow, {.ByTab = true});
            out << t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()) +
                       QStringLiteral(" %1x%2").arg(t.grid->ColCount()).arg(t.grid->RowCount());
        };
        editable = "^Mode r5$|r[1-4]$";
        from(Note, 5);
        refuse = false;
        editable = "^Note r$";
        from(Note, 5);
        editable = "^Nothing";
        from(Note, 4);
        editable = "^ r3$";
        nav.SetAdvanceDirection(adTopBottom);
        from(Note, 6);
        return out + QStringList{t.cells()} + t.log;
    };
    expectAsWithNothingHidden("skipping past the end", run,
                              {"Mode r5 6x6", "Note r 6x7", "Note r4 6x8", " r3 7x8",
                               "Nr,Name,Mode,Lock,Flag,Note,|1,n1,Off,l1,Y,n1,|2,n2,On,l2,N,n2,|3,n3,Off,l3,Y,n3,|4,n4,On,l4,N,n4,|5,n5,Off,l5,Y,n5,|,,,,,,|,,,,,,",
                               "can add",
                               "advance Note r5 to Mode r5", "can add", "added 6", "advance Note r5 to Note r",
                               "can add", "added 7", "column 6", "advance Note r to  r3"},
                              true);
}

// Proportional thumbs measure the shown cells as they are laid out, each change of the view or
// of the cells moves them, and a thumb dragged to where one stood shows that view again.
TEST(HiddenPartsOperations, ProportionalThumbsMeasureTheShownCells) {
    const TOperation run = [](TTwin& t) {
        TExStringGrid& g = *t.grid;
        g.SetBounds(0, 0, 330, 110);
        const int widths[] = {50, 90, 130, 70, 110, 60}, heights[] = {24, 30, 18, 40, 22, 26};
        for (int c = 0; c < g.ColCount(); ++c) g.SetColWidths(c, widths[c]);
        for (int r = 0; r < g.RowCount(); ++r) g.SetRowHeights(r, heights[r]);
        g.SetScrollProportional(true);
        const auto thumbs = [&] {
            QString out = QStringLiteral("%1 %2:").arg(t.shown(g.LeftCol()), t.row(g.TopRow()));
            for (int bar : {SB_HORZ, SB_VERT}) {
                const TScrollInfo i = g.GetScrollInfo(bar);
                out += g.ScrollBarVisible(bar) ? QStringLiteral(" %1/%2/%3").arg(i.Max).arg(i.Page).arg(i.Pos) : " -";
            }
            return out;
        };
        const auto drag = [&](int bar, int pos) {
            g.Perform(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, (uintptr_t(pos) << 16) | SB_THUMBPOSITION);
        };
        QStringList out{thumbs()};
        // Every view, and the thumb dragged back to where it stood from the other end.
        for (int first = 1; first < g.RowCount(); ++first) {
            g.SetLeftCol(first);
            g.SetTopRow(first);
            out << thumbs();
            const int h = g.GetScrollInfo(SB_HORZ).Pos, v = g.GetScrollInfo(SB_VERT).Pos;
            drag(SB_HORZ, h ? 0 : 127);
            drag(SB_VERT, v ? 0 : 127);
            drag(SB_HORZ, h);
            drag(SB_VERT, v);
            out << "dragged " + thumbs();
        }
        // Hiding and showing a column and a row inside the view, counts and sizes, a stretch.
        const int mode = g.RealColIndex(Mode), row4 = g.RealRowIndex(4);
        g.HideColumn(mode);
        g.HideRow(row4);
        out << thumbs();
        g.UnHideColumn(mode);
        g.UnHideRow(row4);
        out << thumbs();
        g.SetRowCount(g.RowCount() + 2);
        g.SetColWidths(Lock, 200);
        g.SetRowHeights(2, 60);
        out << thumbs();
        g.SetColCount(g.ColCount() + 1);
        out << thumbs();
        g.ColumnSize().SetStretch(true);
        g.SetColWidths(Name, 250);
        out << thumbs();
        return out;
    };
    // Columns: 50 fixed, 460 to scroll in 313 - 50; rows: 24 fixed, 136 to scroll in 93 - 24.
    const QStringList plain{"Name r1: 298/172/0 259/133/0", "Name r1: 298/172/0 259/133/0",
                            "dragged Name r1: 298/172/0 259/133/0", "Mode r2: 298/172/58 259/133/57",
                            "dragged Mode r2: 298/172/58 259/133/57", "Lock r3: 298/172/127 259/133/92",
                            "dragged Lock r3: 298/172/127 259/133/92", "Lock r4: 298/172/127 259/133/127",
                            "dragged Lock r4: 298/172/127 259/133/127", "Lock r4: 298/172/127 259/133/127",
                            "dragged Lock r4: 298/172/127 259/133/127", "Lock r3: 629/503/127 323/197/127",
                            "Mode r3: 298/172/58 259/133/92", "Mode r3: 230/104/35 185/59/75",
                            "Mode r3: 213/87/29 185/59/75", "Mode r3: 188/62/58 185/59/75"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), plain);
}

// A selection the program hid, shown again by a press that makes a cell current itself: a check
// box, an option of a radio group, a Shift press on rows picked one by one, a link into the grid.
// The hiding ends there: the next press on a cell selects it, as any press does.
TEST(HiddenPartsOperations, PressShowingAHiddenSelectionLetsTheNextPressSelect) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.ControlLook().CheckAlwaysActive = g.ControlLook().RadioAlwaysActive = true;
        g.EnableHTML = true;
        TStringList* options = g.CreateRadio(g.RealColIndex(Note), 3, 1, -1);
        options->Add("A");
        options->Add("B");
        g.SetCells(g.RealColIndex(Note), 2, R"(<A href="cell://R4C3">go</A>)");
        const auto state = [&] {
            const bool outside = g.Col() >= g.ColCount() || g.Row() >= g.RowCount();
            return QString(g.SelectionHidden() ? "hidden " : "shown ") + (outside ? "outside" : t.shown(g.Col()) + " " + t.row(g.Row()));
        };
        QStringList out;
        const struct {
            const char* name;
            TPoint at;
            uintptr_t keys;
        } presses[] = {{"box", t.middle(Flag, 3), 0},
                       {"option", {g.CellRect(Note, 3).Left + 10, t.middle(Note, 3).Y}, 0},
                       {"shift", t.middle(Name, 3), MK_SHIFT},
                       {"link", {g.CellRect(Note, 2).Left + 8, t.middle(Note, 2).Y}, 0}};
        for (const auto& press : presses) {
            g.MouseActions().SetDisjunctRowSelect(press.keys != 0);
            g.FocusCell(Name, 2);
            g.HideSelection();
            mouseMessage(g, WM_LBUTTONDOWN, press.at.X, press.at.Y, MK_LBUTTON | press.keys);
            mouseMessage(g, WM_LBUTTONUP, press.at.X, press.at.Y, press.keys);
            const QString first = state();
            const TPoint next = t.middle(Name, 5);
            click(g, next.X, next.Y);
            out << QString(press.name) + ": " + first + ", then " + state();
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"box: shown Flag r3, then shown Name r5", "option: shown Note r3, then shown Name r5",
                               "shift: shown Name r3, then shown Name r5", "link: shown Lock r4, then shown Name r5"}));
    }
}

// A Shift press while no cell is current, the selection hidden by the program or its first press
// kept away: there is no anchor to extend from, and the press selects the pressed cell alone,
// with rows picked one by one (its row picked) or not. Nothing past the last column and row is
// selected or copied.
TEST(HiddenPartsOperations, ShiftPressWithTheSelectionHiddenSelectsThePressedCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        for (const bool oneByOne : {true, false}) {
            g.MouseActions().SetDisjunctRowSelect(oneByOne);
            g.FocusCell(Name, 2);
            g.HideSelection();
            if (!oneByOne) click(g, t.middle(Name, 4).X, t.middle(Name, 4).Y);
            const TPoint p = t.middle(Mode, 3);
            mouseMessage(g, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | MK_SHIFT);
            mouseMessage(g, WM_LBUTTONUP, p.X, p.Y, MK_SHIFT);
            const TGridRect s = g.Selection();
            g.CopySelectionToClipboard();
            out << t.shown(s.Left) + " " + t.row(s.Top) + ".." + t.shown(s.Right) + " " + t.row(s.Bottom) + " " +
                       Clipboard().AsText().trimmed();
        }
        return out;
    };
    ScriptedClipboard clipboard;
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"Mode r3..Mode r3 n3\tOff\tl3\tY\tn3", "Mode r3..Mode r3 Off"}));
    }
}

// The texts the shown data cells paint.
QString paintedTexts(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    QStringList rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = Name; c < g.ColCount(); ++c) row << g.GetCellEx(g.RealColIndex(c), r);
        rows << row.join(',');
    }
    return rows.join('|');
}

// The stored texts of the hidden column and row, everything shown.
QString hiddenTexts(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.Cells(c, 0) == Ghost.Header || g.Cells(0, r) == "g") out << g.Cells(c, r);
    return out.join(',');
}

// A range over Name and Mode in rows 2 and 3, merged while everything shows, loses its first
// column or its first row while the hidden column or row stands next in it: it shows its next
// shown cell's text, as where nothing was hidden, and the hidden parts keep their own texts; a
// text written into it meanwhile is the range's once everything shows.
TEST(HiddenPartsOperations, MergedRangeLosingItsFirstColumnOrRowBesideAHiddenOneShowsItsNextShownCell) {
    // Stored column and row of the range's first cell, once everything shows.
    const auto merge = [](TTwin& t) {
        const int name = t.grid->RealColIndex(Name), top = t.grid->RealRowIndex(2);
        t.grid->UnHideRowsAll();
        t.grid->UnHideColumnsAll();
        t.grid->MergeCells(name, top, (t.hidden.Col == Mode ? 3 : 2), (t.hidden.Row == 3 ? 3 : 2));
        if (t.hidden.Col >= 0) t.grid->HideColumn(t.hidden.Col);
        if (t.hidden.Row >= 0) t.grid->HideRow(t.hidden.Row);
        return TPoint{name, top};
    };
    for (const bool columns : {true, false})
        for (const THidden& place : {THidden{Mode, -1}, THidden{-1, 3}, THidden{Mode, 3}, THidden{Name, 2}, THidden{Lock, 4}}) {
            SCOPED_TRACE(
                QStringLiteral("%1, hidden column %2 row %3").arg(columns ? "column" : "row").arg(place.Col).arg(place.Row).toStdString());
            const auto removed = [&](TTwin& t, TPoint First) {
                if (columns) t.grid->RemoveCols(First.X, 1);
                else t.grid->RemoveRows(t.grid->RealToDisplRow(First.Y), 1);
            };
            // The same removal with everything shown: the hidden parts' texts it leaves.
            TTwin shown(place);
            const TPoint first = merge(shown);
            shown.grid->UnHideRowsAll();
            shown.grid->UnHideColumnsAll();
            removed(shown, first);
            const QString own = hiddenTexts(shown);

            TTwin plain, hidden(place), written(place);
            removed(plain, merge(plain));
            removed(hidden, merge(hidden));
            EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
            EXPECT_EQ(hiddenTexts(hidden), own);

            removed(written, merge(written));
            // Name and row 2 lie in what is left of the range.
            const int col = written.grid->RealColIndex(Name), row = written.grid->RealRowIndex(2);
            written.grid->SetCellEx(col, 2, "w");
            plain.grid->SetCellEx(Name, 2, "w");
            EXPECT_EQ(paintedTexts(written), paintedTexts(plain));
            written.grid->UnHideRowsAll();
            written.grid->UnHideColumnsAll();
            const TPoint base = written.grid->BaseCell(col, row);
            EXPECT_EQ(written.grid->Cells(base.X, base.Y), "w");
        }
}

// A range over Name .. Lock in rows 2 .. 4 written through its first shown cell (by the
// application, typed, pasted) while one of its rows and one of its columns are out of view,
// hidden in either order and shown again in either order: the range holds the text, as on the
// grid where nothing was hidden, and every other stored cell keeps its own.
TEST(HiddenPartsOperations, MergedRangeWrittenWhileARowAndAColumnOfItAreHiddenKeepsTheText) {
    const std::pair<const char*, std::function<void(TTwin&, int, int)>> writers[] = {
        {"application", [](TTwin& t, int c, int r) { t.grid->SetCellEx(t.grid->RealColIndex(c), r, "w"); }},
        {"typed",
         [](TTwin& t, int c, int r) {
             for (int k = 0; k < t.grid->TotalColCount(); ++k) t.grid->Columns().Items(k)->SetEditor(edNormal);
             t.grid->SetFocus();
             t.grid->FocusCell(c, r);
             typeChar(*FocusedControl(), 'w');
             keyPress(*FocusedControl(), VK_RETURN);
         }},
        {"pasted",
         [](TTwin& t, int c, int r) {
             ScriptedClipboard clipboard;
             Clipboard().SetContent("w", {});
             t.grid->SetSelection({c, r, c, r});
             t.grid->PasteSelectionFromClipboard();
         }},
    };
    const auto stored = [](TTwin& t) {
        QStringList out;
        for (int r = 0; r < t.grid->RowCount(); ++r)
            for (int c = 0; c < t.grid->ColCount(); ++c) out << t.grid->Cells(c, r);
        return out.join(',');
    };
    for (const auto& [how, write] : writers)
        for (const int row : {2, 3})
            for (const int col : {Name, Mode})
                for (const bool rowFirst : {true, false})
                    for (const bool rowBack : {true, false}) {
                        SCOPED_TRACE(QStringLiteral("%1, row %2 and column %3 hidden, the %4 first, the %5 shown first")
                                         .arg(how)
                                         .arg(row)
                                         .arg(col)
                                         .arg(rowFirst ? "row" : "column", rowBack ? "row" : "column")
                                         .toStdString());
                        TTwin plain, t;
                        for (TTwin* g : {&plain, &t}) g->grid->MergeCells(Name, 2, Lock - Name + 1, 3);
                        write(plain, Name, 2);
                        const auto hide = [&](bool Row) { Row ? t.grid->HideRow(row) : t.grid->HideColumn(col); };
                        const auto show = [&](bool Row) { Row ? t.grid->UnHideRow(row) : t.grid->UnHideColumn(col); };
                        hide(rowFirst);
                        hide(!rowFirst);
                        // The range's first shown cell.
                        write(t, Name, 2);
                        EXPECT_EQ(t.grid->GetCellEx(t.grid->RealColIndex(Name), 2), "w");
                        show(rowBack);
                        show(!rowBack);
                        EXPECT_EQ(stored(t), stored(plain));
                        EXPECT_EQ(t.grid->FullCell(Mode, 3), plain.grid->FullCell(Mode, 3));
                    }
}

// A range whose first row is hidden loses its first column: the row standing for it now stands
// with its next column's cell, and the first row comes back with its own text.
TEST(HiddenPartsOperations, MergedRangeWithItsFirstRowHiddenLosingItsFirstColumnComesBackWithItsOwnText) {
    TTwin plain, t;
    for (TTwin* g : {&plain, &t}) g->grid->MergeCells(Name, 2, Lock - Name + 1, 3);
    t.grid->HideRow(2);
    for (TTwin* g : {&plain, &t}) g->grid->RemoveCols(Name, 1);
    t.grid->UnHideRow(2);
    EXPECT_EQ(t.cells(), plain.cells());
    EXPECT_EQ(t.grid->FullCell(Name, 3), plain.grid->FullCell(Name, 3));
}

// A range that lost its first column to a removal beside a hidden one, its last row and then its
// one shown column hidden and shown again: it stays where it shows, and a column put in before
// it stays out of it.
TEST(HiddenPartsOperations, MergedRangeWhoseHiddenFirstColumnWasLeftKeepsOutOfItWhenItsRowAndColumnComeBack) {
    const TOperation run = [](TTwin& t) {
        const int name = t.grid->RealColIndex(Name);
        t.grid->UnHideColumnsAll();
        t.grid->MergeCells(name, 2, t.hidden.Col == Mode ? 3 : 2, 3);
        if (t.hidden.Col >= 0) t.grid->HideColumn(t.hidden.Col);
        t.grid->RemoveCols(name, 1);
        const int range = t.grid->RealColIndex(Name), last = t.grid->RealRowIndex(4);
        t.grid->HideRow(last);
        t.grid->HideColumn(range);
        t.grid->UnHideRow(last);
        t.grid->UnHideColumn(range);
        QStringList out{shownMerges(t), paintedTexts(t)};
        t.grid->InsertCols(range, 1);
        return out << shownMerges(t) << paintedTexts(t);
    };
    for (const THidden& place : {THidden{Mode, -1}, THidden{Mode, 6}, THidden{Lock, 1}})
        expectAsWithNothingHidden(run, place);
}

// A press on another cell away from an edit whose value is refused, in the text editor of Name
// and the list of Mode: validated once, the current cell stays, the editor opens again on the
// cell's text and no cell is written. The next press, the value unchanged, moves on unvalidated.
TEST(HiddenPartsOperations, PressAwayFromARefusedEditStaysOnTheEditedCell) {
    const TOperation run = [](TTwin& t) {
        t.grid->OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
            t.note("validate " + Value, t.stored(ACol), ARow);
            Valid = false;
        };
        const auto at = [&] { return t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
        const auto pressOn = [&](int ACol, int ARow) {
            advance(1000);
            const TPoint p = t.middle(ACol, ARow);
            click(*t.grid, p.X, p.Y);
        };
        QStringList out;
        for (const int c : {Name, Mode}) {
            t.grid->FocusCell(c, 3);
            keyPress(*t.grid, VK_F2);
            TWinControl* editor = FocusedControl();
            if (c == Name) typeChar(*editor, 'x');
            else keyPress(*editor, VK_DOWN);
            pressOn(Note, 5);
            editor = FocusedControl();
            const QString shows = editor == t.grid->Combobox() ? t.grid->Combobox()->Text()
                                  : editor == t.grid->InplaceEditor() ? t.grid->InplaceEditor()->Text()
                                                                      : QString("no editor");
            out << at() + " shows " + shows;
            pressOn(Note, 1);
            out << at() + (t.grid->EditMode() ? " editing" : "");
        }
        return out + QStringList{t.cells()} + t.log;
    };
    expectAsWithNothingHidden("a press away from a refused edit", run,
                              {"Name r3 shows n3", "Note r1", "Mode r3 shows Off", "Note r1",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|"
                               "5,n5,Off,l5,Y,n5",
                               "validate x Name r3", "click Note r5", "click Note r1", "validate On Mode r3",
                               "click Note r5", "click Note r1"},
                              false);
}

// A lower count cuts off the last shown column and row, and a count grown again shows them; the
// grid is destroyed with its counts lowered.
TEST(HiddenPartsOperations, LoweredCountsCutOffTheLastShownColumnAndRow) {
    const TOperation run = [](TTwin& t) {
        TExStringGrid& g = *t.grid;
        t.grid->OnCellsChanged = nullptr;
        g.SetColCount(g.ColCount() - 1);
        g.SetRowCount(g.RowCount() - 1);
        QStringList out{t.cells()};
        g.SetColCount(g.ColCount() + 1);
        g.SetRowCount(g.RowCount() + 1);
        out << t.cells();
        g.SetColCount(g.ColCount() - 1);
        g.SetRowCount(g.RowCount() - 1);
        return out;
    };
    expectAsWithNothingHidden("lowered counts", run,
                              {"Nr,Name,Mode,Lock,Flag|1,n1,Off,l1,Y|2,n2,On,l2,N|3,n3,Off,l3,Y|4,n4,On,l4,N",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"},
                              true);
}

// Down the columns with a fixed right column, the column put in at the end goes before it. (A
// hidden column after the fixed one takes its fixed place, and leaves the fixed column a data one.)
TEST(HiddenPartsOperations, AColumnPutInByTheAdvanceGoesBeforeTheFixedRightColumn) {
    const TOperation run = [](TTwin& t) {
        TNavigation& nav = t.grid->Navigation();
        t.grid->OnCellsChanged = nullptr;
        t.grid->SetFixedRightCols(1);
        nav.AdvanceOnEnter = true;
        nav.SetAdvanceInsert(true);
        nav.SetAdvanceDirection(adTopBottom);
        t.grid->OnAutoInsertCol = [&t](TObject*, int ACol) { t.log << QStringLiteral("column %1").arg(ACol); };
        t.grid->FocusCell(Flag, DataRows);
        t.grid->AdvanceCell(Flag, DataRows, {.ByTab = true});
        return QStringList{t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()), t.shown(t.grid->ColCount() - 1), t.cells()} +
               t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        if (place.Col == Note + 1) continue;
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{" r1", "Note",
                               "Nr,Name,Mode,Lock,Flag,,Note|1,n1,Off,l1,Y,,n1|2,n2,On,l2,N,,n2|3,n3,Off,l3,Y,,n3|4,n4,On,l4,N,,n4|5,n5,Off,l5,Y,,n5",
                               "column 5"}));
    }
}

// A page scrolled off a refused spin edit, down and right, validates it once and brings its cell
// back with the edit open on the old value.
TEST(HiddenPartsOperations, AScrollOffARefusedControlEditBringsItBackOpen) {
    const TOperation run = [](TTwin& t) {
        auto& g = *t.grid;
        g.SetBounds(0, 0, 200, 100);
        g.Columns().Items(g.RealColIndex(Name))->SetEditor(edSpinEdit);
        g.SetCells(g.RealColIndex(Name), 2, "4");
        g.OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
            t.note("validate " + Value, t.stored(ACol), ARow);
            Valid = false;
        };
        QStringList out;
        for (const uint32_t message : {WM_VSCROLL, WM_HSCROLL}) {
            g.SetFocus();
            g.FocusCell(Name, 2);
            keyPress(g, VK_F2);
            keyPress(*FocusedControl(), VK_END);
            typeChar(*FocusedControl(), '7');
            g.Perform(message, SB_PAGEDOWN, 0);
            g.Perform(message, SB_ENDSCROLL, 0);
            processPosted();
            const TWinControl* editor = FocusedControl();
            const bool open = g.EditMode() && editor && editor != &g && editor->Visible();
            out << QStringLiteral("%1 %2 view %3 %4 %5")
                       .arg(t.shown(g.Col()), t.row(g.Row()), t.shown(g.LeftCol()), t.row(g.TopRow()))
                       .arg(open ? "open" : "closed");
            keyPress(*FocusedControl(), VK_ESCAPE);
        }
        return out + QStringList{t.cells()} + t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        const QStringList plain = expectAsWithNothingHidden(run, place);
        EXPECT_EQ(plain.mid(0, 2), (QStringList{"Name r2 view Name r2 open", "Name r2 view Name r2 open"}));
    }
}

// A Shift press on a row or column header extends the selection from where it stands; while the
// program hid it outside the cells there is nothing to extend from, and the press selects the
// pressed row or column alone.
TEST(HiddenPartsOperations, ShiftPressOnAHeaderSelectsThePressedLineWhileTheSelectionIsHidden) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().RowSelect = g.MouseActions().ColSelect = true;
        QStringList out;
        for (const bool hide : {false, true}) {
            for (const TPoint at : {t.middle(Nr, 3), t.middle(Mode, 0)}) {
                g.FocusCell(Name, 2);
                if (hide) g.HideSelection();
                mouseMove(g, at.X, at.Y);
                mouseMessage(g, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON | MK_SHIFT);
                mouseMessage(g, WM_LBUTTONUP, at.X, at.Y, MK_SHIFT);
                const TGridRect s = g.Selection();
                const bool outside = s.Right >= g.ColCount() || s.Bottom >= g.RowCount();
                out << QString(g.SelectionHidden() ? "hidden " : "shown ") +
                           (outside ? "outside" : t.shown(s.Left) + " " + t.row(s.Top) + ".." + t.shown(s.Right) + " " + t.row(s.Bottom));
            }
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"shown Name r2..Note r3", "shown Name r1..Mode r5", "shown Name r3..Note r3", "shown Mode r1..Mode r5"}));
    }
}

// Shift with an arrow or page key extends the selection from its anchor; while the program hid
// the selection outside the cells there is none, and the key selects the cell it reaches alone:
// nothing past the last column and row is selected or copied.
TEST(HiddenPartsOperations, ShiftKeyWhileTheSelectionIsHiddenSelectsTheReachedCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        for (const auto& [key, hide] : std::vector<std::pair<uint16_t, bool>>{
                 {VK_DOWN, false}, {VK_DOWN, true}, {VK_RIGHT, true}, {VK_NEXT, true}}) {
            g.FocusCell(Name, 2);
            if (hide) g.HideSelection();
            keyPress(g, key, ssShift);
            const TGridRect s = g.Selection();
            if (s.Right >= g.ColCount() || s.Bottom >= g.RowCount()) {
                out << "past the cells";
                continue;
            }
            g.CopySelectionToClipboard();
            out << t.shown(s.Left) + " " + t.row(s.Top) + ".." + t.shown(s.Right) + " " + t.row(s.Bottom) + " " +
                       Clipboard().AsText().trimmed().replace("\r\n", "/").replace('\t', ' ');
        }
        return out;
    };
    ScriptedClipboard clipboard;
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r2..Name r3 n2/n3", "Note r5..Note r5 n5", "Note r5..Note r5 n5", "Note r5..Note r5 n5"}));
    }
}

// Every stored cell's text with its place in a merged range, everything shown.
QString storedCellsAndMerges(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            QString cell = g.Cells(c, r);
            if (g.IsMergedCell(c, r) && g.IsBaseCell(c, r)) {
                const TRect f = g.FullCell(c, r);
                cell += QStringLiteral("[%1..%2x%3..%4]").arg(f.Left).arg(f.Right).arg(f.Top).arg(f.Bottom);
            }
            out << cell;
        }
    return out.join(',');
}

// The brush colour of every stored cell, everything shown; with Seen, a cell without its own
// colour counted in the grid's.
QString storedColours(TTwin& t, bool Seen = false) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) out << QString::number(Seen && g.Colors(c, r) == clNone ? g.Color() : g.Colors(c, r));
    return out.join(',');
}

// A range over Name .. Lock on rows 2 .. 4, the hidden column and row left of it, inside it, right
// of it, or its own first ones, goes through steps: it loses or gains a column or a row at its
// start, inside it or beside it, rows and columns of it go out of view, columns move. It shows
// what the grid without the hidden parts shows, before and after a text is written into its first
// shown cell (or with one written before the steps); shown again, every stored cell holds what the
// grid whose parts never went out of view holds, with the cells' colours too when Looks.
// ShowRow shows the row the latest HideRow not yet undone hid; ShowListRows the rows the latest
// ListRow hid (a row list, as a filter hides); WriteText writes as a text written after the steps.
// Rows moved or put in several at once: a row moved up before the one above it by a call, a
// block of two picked rows moved up or down by Ctrl+Up and Ctrl+Down, two rows put in as a list
// (before the row and before the one after it), a row swapped with the second below it, one
// row moved up by Ctrl+Up, or by a drag of its fixed cell. JoinIntoNr joins a column's texts into Nr.
enum TRangeStep {
    RemoveCol,
    RemoveRow,
    InsertCol,
    InsertRow,
    HideRow,
    HideCol,
    MoveColToEnd,
    MoveColToName,
    ShowRow,
    ListRow,
    ShowListRows,
    WriteText,
    JoinIntoNr,
    MoveRowUp,
    RowsUpByKeys,
    RowsDownByKeys,
    InsertRowList,
    SwapRowTwoDown,
    RowUpByKey,
    RowUpByMouse
};
// Steps one after the other: columns by shown index, rows by display index.
using TRangeSteps = std::vector<std::pair<TRangeStep, int>>;
// How the hidden parts show once the steps are done: rows then columns all at once, columns
// first, or one at a time (rows from the first or from the last, before or after the columns).
enum TShowOrder { RowsFirst, ColumnsFirst, EachRowFromFirst, EachRowFromLast, EachColumnThenEachRowFromLast };

void showAllIn(TTestColumnGrid& g, TShowOrder Order) {
    const auto eachRow = [&](bool FromLast) {
        std::vector<int> rows;
        for (int r = 0; r < g.TotalRowCount(); ++r)
            if (g.IsHiddenRow(r)) rows.push_back(r);
        if (FromLast) std::reverse(rows.begin(), rows.end());
        for (int r : rows) g.UnHideRow(r);
    };
    const auto eachColumn = [&] {
        for (int c = g.TotalColCount() - 1; c >= 0; --c)
            if (g.IsHiddenColumn(c)) g.UnHideColumn(c);
    };
    switch (Order) {
    case RowsFirst: break;
    case ColumnsFirst: g.UnHideColumnsAll(); break;
    case EachRowFromFirst: eachRow(false); break;
    case EachRowFromLast: eachRow(true); break;
    case EachColumnThenEachRowFromLast:
        eachColumn();
        eachRow(true);
        break;
    }
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
}

// The range over Name .. Lock on rows 2 .. 4 merged while everything shows; with FromHidden it
// starts at the hidden column and row of the twin when they stand right before it. With Hide,
// the hidden parts are hidden again.
void mergeRangeAndHide(TTwin& t, bool FromHidden, bool Hide = true) {
    TTestColumnGrid& g = *t.grid;
    const int right = g.RealColIndex(Lock), bottom = g.RealRowIndex(4);
    const int left = FromHidden && t.hidden.Col == Name ? Name : g.RealColIndex(Name);
    const int top = FromHidden && t.hidden.Row == 2 ? 2 : g.RealRowIndex(2);
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    g.MergeCells(left, top, right - left + 1, bottom - top + 1);
    if (Hide && t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
    if (Hide && t.hidden.Row >= 0) g.HideRow(t.hidden.Row);
}

// With AsSeen, a range kept whole as the grid without the hidden parts keeps it, while the grid
// that hid nothing splits it (a column that stood outside the range in view but inside it in the
// store moved out), is compared as that grid merged over the same stored cells: what was written
// into the range is its first cell's.
void expectRangeStepsAsWithNothingHidden(const std::vector<TRangeSteps>& Runs, bool Looks = false, bool AsSeen = false,
                                         const std::vector<TShowOrder>& Orders = {RowsFirst}) {
    using TKind = TRangeStep;
    // The real rows HideRow steps hid, and the row lists hidden, per grid, not yet shown again.
    std::map<const TTestColumnGrid*, std::vector<int>> hiddenBySteps;
    // The range by stored indexes, merged while everything shows, the hidden parts hidden again.
    const auto merge = [](TTwin& t, bool Hide, bool FromHidden) { mergeRangeAndHide(t, FromHidden, Hide); };
    // Columns by stored index, rows by display index; To the stored column a move ends at.
    const auto take = [&hiddenBySteps](TTwin& t, TKind Kind, int Index, int To) {
        TTestColumnGrid& g = *t.grid;
        std::vector<int>& bySteps = hiddenBySteps[&g];
        switch (Kind) {
        case ShowRow:
            g.UnHideRow(bySteps.back());
            bySteps.pop_back();
            break;
        case ListRow: {
            TIntList list(0, 0);
            list.Insert(0, Index);
            g.HideRowList(list);
            break;
        }
        case ShowListRows: g.UnHideRowList(); break;
        case WriteText: break;
        case JoinIntoNr: g.MergeCols(To, Index, " "); break;
        case RemoveCol: g.RemoveCols(Index, 1); break;
        case RemoveRow: g.RemoveRows(Index, 1); break;
        case InsertCol: g.InsertCols(Index, 1); break;
        case InsertRow: g.InsertRows(Index, 1, true); break;
        case HideRow:
            bySteps.push_back(g.RealRowIndex(Index));
            g.HideRow(bySteps.back());
            break;
        case HideCol: g.HideColumn(Index); break;
        case MoveColToEnd:
        case MoveColToName: g.MoveColumn(g.RealToDisplCol(Index), g.RealToDisplCol(To)); break;
        // Index the first row moved or put in, To the row the block goes before (counted before
        // the move) or the second place.
        case MoveRowUp: g.MoveRows(Index, To, 1); break;
        // One row moved among the shown rows leaves the hidden ones their stored places: on the
        // grid that hid nothing it changes places with the row it passes.
        case RowUpByKey:
        case RowUpByMouse: g.SwapRows(Index, To); break;
        case RowsUpByKeys:
        case RowsDownByKeys: g.MoveRows(Index, To, 2); break;
        case InsertRowList: TGridRowColumnStore::InsertRowList(g, {Index, To}, true); break;
        case SwapRowTwoDown: g.SwapRows(Index, To); break;
        }
    };
    // The picked block of two rows (one for RowUpByKey) from display row Row moved by its keys.
    const auto byKeys = [](TTwin& t, TKind Kind, int Row) {
        TTestColumnGrid& g = *t.grid;
        g.Navigation().CursorMoveRows = true;
        g.SetOptions(g.Options() & ~goEditing);
        g.SetSelection({Flag, Row, Note, Kind == RowUpByKey ? Row : Row + 1});
        keyPress(g, Kind == RowsDownByKeys ? VK_DOWN : VK_UP, ssCtrl);
        g.SetOptions(g.Options() | goEditing);
    };
    // The row at display row Row dragged by its fixed cell onto the row above, the platform
    // grid's own move (no enhanced move).
    const auto byMouse = [](TTwin& t, int Row) {
        TTestColumnGrid& g = *t.grid;
        g.EnhRowColMove = false;
        g.SetOptions((g.Options() & ~goEditing) | goRowMoving);
        const TPoint from = t.middle(Nr, Row), to = t.middle(Nr, Row - 1);
        const QString number = g.Cells(Nr, Row);
        mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, from.X + 20, from.Y - 12, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
        mouseMessage(g, WM_LBUTTONUP, to.X, to.Y);
        g.SetOptions((g.Options() & ~goRowMoving) | goEditing);
        EXPECT_EQ(g.Cells(Nr, Row - 1), number) << "the drag moved no row";
    };
    // A row step by display rows; the grid that hid nothing takes it by the rows' stored indexes.
    // False when the hidden row lies between the rows of the block, which that grid cannot move
    // as one.
    const auto rowsStep = [&](TTwin& plain, TTwin& hidden, TTwin& never, TKind Kind, int At) {
        TTestColumnGrid& h = *hidden.grid;
        const auto real = [&](int Row) { return Row < h.RowCount() ? h.RealRowIndex(Row) : h.TotalRowCount(); };
        const int to = Kind == RowsDownByKeys ? At + 3 : Kind == SwapRowTwoDown ? At + 2 : Kind == InsertRowList ? At + 1 : At - 1;
        const bool whole = Kind == MoveRowUp || Kind == RowUpByKey || Kind == RowUpByMouse || Kind == InsertRowList || Kind == SwapRowTwoDown ||
                           real(At + 1) == real(At) + 1;
        take(never, Kind, real(At), Kind == InsertRowList ? real(to) + 1 : real(to));
        for (TTwin* t : {&plain, &hidden}) {
            if (Kind == RowsUpByKeys || Kind == RowsDownByKeys || Kind == RowUpByKey) byKeys(*t, Kind, At);
            else if (Kind == RowUpByMouse) byMouse(*t, At);
            else take(*t, Kind, At, Kind == InsertRowList ? to + 1 : to);
        }
        return whole;
    };
    // Hiding changes nothing stored: the grid whose parts never went out of view takes no such step.
    const auto step = [&](TTwin& plain, TTwin& hidden, TTwin& never, TKind Kind, int At) {
        if (Kind >= MoveRowUp) return rowsStep(plain, hidden, never, Kind, At);
        const bool cols = Kind != RemoveRow && Kind != InsertRow && Kind != HideRow && Kind != ShowRow && Kind != ListRow && Kind != ShowListRows;
        const int to = Kind == MoveColToEnd ? Note : Kind == JoinIntoNr ? Nr : Name;
        const int index = cols ? hidden.grid->RealColIndex(At) : At;
        take(plain, Kind, cols ? plain.grid->RealColIndex(At) : At, plain.grid->RealColIndex(to));
        if (Kind != HideRow && Kind != HideCol && Kind != ShowRow && Kind != ListRow && Kind != ShowListRows)
            take(never, Kind, cols ? index : hidden.grid->RealRowIndex(At), hidden.grid->RealColIndex(to));
        take(hidden, Kind, index, hidden.grid->RealColIndex(to));
        return true;
    };
    std::vector<THidden> places = hiddenPlaces();
    // The range's first column and first row both hidden.
    places.push_back({Name, 2});
    // A text written into the first shown cell of row 2, which the grid whose parts never went
    // out of view has written into the range; but a column put in beside the hidden first column
    // shows outside the range and keeps the text as its own, as a row put in does not.
    const auto write = [Looks](TTwin& plain, TTwin& hidden, TTwin& never, const QString& Text, TKind Kind) {
        const int col = hidden.grid->RealColIndex(Name), row = hidden.grid->RealRowIndex(2);
        const bool inRange = Kind != InsertCol || hidden.grid->IsMergedCell(col, 2);
        const TPoint base = inRange ? never.grid->BaseCell(col, row) : TPoint{col, row};
        const TColor colour = Text == "v" ? clYellow : clAqua;
        hidden.grid->SetCellEx(col, 2, Text);
        plain.grid->SetCellEx(plain.grid->RealColIndex(Name), 2, Text);
        never.grid->SetCells(base.X, base.Y, Text);
        if (!Looks) return;
        hidden.grid->SetColors(col, 2, colour);
        plain.grid->SetColors(plain.grid->RealColIndex(Name), 2, colour);
        never.grid->SetColors(base.X, base.Y, colour);
    };
    // Everything shown, the range the hidden grid keeps, from its first stored cell, merged in
    // the grid that hid nothing in place of what that grid kept of it.
    const auto mergeAsSeen = [](TTwin& hidden, TTwin& never, bool FromHidden) {
        TTestColumnGrid& h = *hidden.grid;
        TTestColumnGrid& n = *never.grid;
        const int col = h.RealColIndex(Name);
        if (!h.IsMergedCell(col, 2)) return;
        const TRect f = h.FullCell(col, 2);
        const int left = FromHidden && hidden.hidden.Col == Name ? Name : f.Left;
        const int top = FromHidden && hidden.hidden.Row == 2 ? 2 : h.RealRowIndex(f.Top), bottom = h.RealRowIndex(f.Bottom);
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= f.Right; ++c)
                if (n.IsMergedCell(c, r)) {
                    const TPoint base = n.BaseCell(c, r);
                    n.SplitCells(base.X, base.Y);
                }
        n.MergeCells(left, top, f.Right - left + 1, bottom - top + 1);
    };
    for (const bool fromHidden : {false, true})
        for (const THidden& place : places)
            for (const TRangeSteps& steps : Runs)
                for (const bool writtenBefore : {false, true})
                    for (const TShowOrder order : Orders) {
                        // The range's own first column or row hidden, or nothing new.
                        if (fromHidden && place.Col != Name && place.Row != 2) continue;
                        QStringList names;
                        for (const auto& [kind, at] : steps) names << QStringLiteral("%1 at %2").arg(kind).arg(at);
                        SCOPED_TRACE(QStringLiteral("%1 %2, hidden column %3 row %4%5")
                                         .arg(fromHidden ? "from hidden" : "range", names.join(", "))
                                         .arg(place.Col)
                                         .arg(place.Row)
                                         .arg(writtenBefore ? ", written before" : "")
                                         .toStdString() +
                                     " shown in order " + std::to_string(order));
                        TTwin plain, hidden(place), never(place);
                        merge(plain, false, false);
                        merge(hidden, true, fromHidden);
                        merge(never, false, fromHidden);
                        const TKind last = steps.back().first;
                        if (writtenBefore) write(plain, hidden, never, "v", last);
                        bool comparable = true;
                        for (const auto& [kind, at] : steps)
                            if (kind == WriteText) write(plain, hidden, never, "x", kind);
                            else comparable = step(plain, hidden, never, kind, at) && comparable;
                        if (AsSeen) mergeAsSeen(hidden, never, fromHidden);
                        EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
                        EXPECT_EQ(shownMerges(hidden), shownMerges(plain));
                        if (!writtenBefore) {
                            write(plain, hidden, never, "w", last);
                            EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
                        }
                        showAllIn(*hidden.grid, order);
                        if (!comparable) continue;
                        EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
                        if (Looks) {
                            EXPECT_EQ(storedColours(hidden, AsSeen), storedColours(never, AsSeen));
                        }
                    }
}

TEST(HiddenPartsOperations, MergedRangeLosingOrGainingColumnsAndRowsBesideHiddenPartsActsAsWithNothingHidden) {
    std::vector<TRangeSteps> runs;
    for (const auto& step : TRangeSteps{{RemoveCol, Name}, {RemoveCol, Mode}, {RemoveCol, Lock}, {RemoveCol, Flag},
                                        {RemoveRow, 2},    {RemoveRow, 3},    {RemoveRow, 4},    {RemoveRow, 1},
                                        {InsertCol, Name}, {InsertCol, Mode}, {InsertCol, Flag}, {InsertRow, 2},
                                        {InsertRow, 3},    {InsertRow, 5}})
        runs.push_back({step});
    // Twice at its start.
    runs.push_back({{RemoveCol, Name}, {RemoveCol, Name}});
    runs.push_back({{RemoveRow, 2}, {RemoveRow, 2}});
    expectRangeStepsAsWithNothingHidden(runs);
}

// Cells picked one by one: a release whose press moved nothing (the selection hidden outside the
// cells kept it away) picks the released cell alone, not the cell left selected or one past the
// grid; Ctrl adds the next, and a range dragged over the hidden column picks its shown cells.
TEST(HiddenPartsOperations, CellsPickedOneByOneAfterAPressTheHiddenSelectionKeptAway) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().SetDisjunctCellSelect(true);
        const auto picks = [&] {
            QStringList out;
            for (int i = 0; i < g.SelectedCellsCount(); ++i) out << t.shown(g.SelectedCell(i).X) + " " + t.row(g.SelectedCell(i).Y);
            return out.join(';');
        };
        const auto release = [&](TPoint From, TPoint To, unsigned Keys) {
            advance(1000);
            mouseMessage(g, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON | Keys);
            mouseMessage(g, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON | Keys);
            mouseMessage(g, WM_LBUTTONUP, To.X, To.Y, Keys);
            return picks();
        };
        g.FocusCell(Name, 2);
        g.HideSelection();
        QStringList out{release(t.middle(Mode, 4), t.middle(Mode, 4), 0)};
        out << release(t.middle(Note, 2), t.middle(Note, 2), MK_CONTROL);
        out << release(t.middle(Name, 5), t.middle(Mode, 5), 0);
        return out;
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"Mode r4", "Mode r4;Note r2", "Mode r5;Name r5"}));
}

// A right click that selects shows a selection the program hid, with or without a handler of
// its own, on a text cell or on a box: the hiding ends there, and the next left press on a cell
// selects it.
TEST(HiddenPartsOperations, RightClickShowingAHiddenSelectionLetsTheNextPressSelect) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().SelectOnRightClick = true;
        QStringList out;
        for (const bool handler : {false, true}) {
            g.OnRightClickCell = nullptr;
            if (handler) g.OnRightClickCell = [](TObject*, int, int) {};
            for (const int col : {Mode, Flag}) {
                g.FocusCell(Name, 2);
                g.HideSelection();
                const TPoint at = t.middle(col, 3);
                mouseMessage(g, WM_RBUTTONDOWN, at.X, at.Y, MK_RBUTTON);
                mouseMessage(g, WM_RBUTTONUP, at.X, at.Y);
                const QString first = t.shown(g.Col()) + " " + t.row(g.Row());
                const TPoint next = t.middle(Name, 5);
                click(g, next.X, next.Y);
                out << first + ", then " + (g.SelectionHidden() ? "hidden " : "shown ") + t.shown(g.Col()) + " " +
                           t.row(g.Row());
            }
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Mode r3, then shown Name r5", "Flag r3, then shown Name r5", "Mode r3, then shown Name r5",
                               "Flag r3, then shown Name r5"}));
    }
}

// A right click that selects on a merged cell, on its first column or past it, over the column
// hidden inside it or not, with a handler of its own or without: the range's first cell becomes
// current, as with a left click, and a key typed then edits it.
TEST(HiddenPartsOperations, RightClickOnAMergedCellMakesItsFirstCellCurrentAsALeftClick) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.MouseActions().SelectOnRightClick = true;
        g.MergeCells(g.RealColIndex(Name), 3, g.RealColIndex(Lock) - g.RealColIndex(Name) + 1, 1);
        const TRect r = g.CellRect(Name, 3);
        QStringList out;
        for (const bool handler : {false, true}) {
            g.OnRightClickCell = nullptr;
            if (handler) g.OnRightClickCell = [](TObject*, int, int) {};
            for (const int x : {r.Left + 10, r.Right - 10}) {
                g.FocusCell(Note, 5);
                const int y = (r.Top + r.Bottom) / 2;
                mouseMessage(g, WM_RBUTTONDOWN, x, y, MK_RBUTTON);
                mouseMessage(g, WM_RBUTTONUP, x, y);
                out << t.shown(g.Col()) + " " + t.row(g.Row());
            }
        }
        g.Perform(WM_CHAR, 'x', 0);
        keyPress(g, VK_RETURN);
        return out << g.Cells(g.RealColIndex(Name), 3);
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"Name r3", "Name r3", "Name r3", "Name r3", "x"}));
}

// A key pressed while the program hid the selection outside the cells; the error it reported,
// if any, as a prefix.
QString keyWithSelectionHidden(TTwin& t, uint16_t Key, TShiftState Shift = 0) {
    t.grid->FocusCell(Name, 2);
    t.grid->HideSelection();
    driver().reset();
    keyPress(*t.grid, Key, Shift);
    return driver().boxes().empty() ? QString() : driver().boxes().front().text + ": ";
}

// Home and End while the program hid the selection outside the cells: with Shift there is no
// cell to extend from and the key selects the cell it reaches alone; along the row the keys start
// from the last cell, as the arrows do. No index error, nothing past the last column and row.
TEST(HiddenPartsOperations, HomeAndEndWhileTheSelectionIsHiddenSelectTheReachedCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        for (const THomeEndAction action : {heFirstLastColumn, heFirstLastRow})
            for (const bool rowSelect : {false, true})
                for (const uint16_t key : {uint16_t(VK_HOME), uint16_t(VK_END)})
                    for (const TShiftState shift : {TShiftState(0), TShiftState(ssShift)}) {
                        g.Navigation().HomeEndKey = action;
                        g.SetOptions(rowSelect ? g.Options() | goRowSelect : g.Options() & ~goRowSelect);
                        const QString seen = keyWithSelectionHidden(t, key, shift);
                        const TGridRect s = g.Selection();
                        if (s.Right >= g.ColCount() || s.Bottom >= g.RowCount()) {
                            out << seen + "past the cells";
                            continue;
                        }
                        g.CopySelectionToClipboard();
                        out << seen + t.shown(g.Col()) + " " + t.row(g.Row()) + " " +
                                   Clipboard().AsText().trimmed().replace("\r\n", "/").replace('\t', ' ');
                    }
        return out;
    };
    ScriptedClipboard clipboard;
    const QString firstRow = "n1 Off l1 Y n1", lastRow = "n5 Off l5 Y n5";
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{// By column: Home, Shift+Home, End, Shift+End; then with row selection.
                               "Name r5 n5", "Name r5 n5", "Note r5 n5", "Note r5 n5",
                               "Name r5 " + lastRow, "Name r5 " + lastRow, "Note r5 " + lastRow, "Note r5 " + lastRow,
                               // By row.
                               "Name r1 n1", "Name r1 n1", "Name r5 n5", "Name r5 n5",
                               "Name r1 " + firstRow, "Name r1 " + firstRow, "Name r5 " + lastRow, "Name r5 " + lastRow}));
    }
}

// Tab and Shift+Tab while the program hid the selection outside the cells: the step starts from
// the end, Tab onto the first cell that takes it, Shift+Tab onto the last, editing or not, along
// the rows or down the columns.
TEST(HiddenPartsOperations, TabWhileTheSelectionIsHiddenStartsFromTheEnd) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() | goTabs);
        QStringList out;
        for (const TAdvanceDirection direction : {adLeftRight, adTopBottom})
            for (const bool editing : {false, true})
                for (const TShiftState shift : {TShiftState(0), TShiftState(ssShift)}) {
                    g.Navigation().TabAdvanceDirection = direction;
                    g.SetOptions(editing ? g.Options() | goEditing : g.Options() & ~goEditing);
                    const QString seen = keyWithSelectionHidden(t, VK_TAB, shift);
                    out << seen + t.shown(g.Col()) + " " + t.row(g.Row());
                }
        return out;
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r1", "Note r5", "Name r1", "Note r5", "Name r1", "Note r5", "Name r1", "Note r5"}));
}

// Space and Ctrl+Up with rows or columns picked one by one while the program hid the selection
// outside the cells: no row or column stands there to pick, and nothing is picked or failed on.
TEST(HiddenPartsOperations, PickingKeysWhileTheSelectionIsHiddenPickNothing) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        for (const bool rows : {true, false})
            for (const auto& [key, shift] : std::vector<std::pair<uint16_t, TShiftState>>{{VK_SPACE, 0}, {VK_UP, ssCtrl}}) {
                g.MouseActions().SetDisjunctRowSelect(rows);
                g.MouseActions().SetDisjunctColSelect(!rows);
                QString seen = keyWithSelectionHidden(t, key, shift);
                for (int r = 1; r < g.RowCount(); ++r)
                    if (g.RowSelect(r)) seen += t.row(r) + " ";
                for (int c = 1; c < g.ColCount(); ++c)
                    if (g.ColSelect(c)) seen += t.shown(c) + " ";
                out << seen + "picked";
            }
        return out;
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"picked", "picked", "picked", "picked"}));
}

// Up and Left while the program hid the selection outside the cells reach a cell as Down and
// Right do: no fixed cell stands beside a cell that is none, to step over or stop at.
TEST(HiddenPartsOperations, UpAndLeftWhileTheSelectionIsHiddenReachTheLastCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        for (const uint16_t key : {uint16_t(VK_UP), uint16_t(VK_LEFT)}) {
            const QString seen = keyWithSelectionHidden(t, key);
            out << seen + t.shown(g.Col()) + " " + t.row(g.Row());
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{"Note r5", "Note r5"}));
}

// A view moved without a scroll of its own (its top row hidden, the row count lowered, the top
// row set by code, a filter) is where the next scroll starts from: that scroll puts away a
// control edit opened after the move, also when it goes back to where the view stood before the
// move; a refused edit scrolled off still comes back open.
TEST(HiddenPartsOperations, AScrollAfterTheViewMovedWithoutOneEndsAControlEditOpenedMeanwhile) {
    const struct {
        const char* name;
        std::function<void(TTwin&)> move;
    } moves[] = {
        {"top row hidden", [](TTwin& t) { t.grid->HideRow(t.grid->RealRowIndex(t.grid->TopRow())); }},
        {"row count lowered", [](TTwin& t) { t.grid->SetRowCount(t.grid->RowCount() - 1); }},
        {"top row set", [](TTwin& t) { t.grid->SetTopRow(t.grid->TopRow() - 1); }},
        {"filtered", [](TTwin& t) {
             const int name = t.grid->RealColIndex(Name);
             t.grid->OnCustomFilter = [&t, name](TObject*, int ARow, bool& Accept) { Accept = t.grid->Cells(name, ARow) != "n4"; };
             t.grid->SetFilterActive(true);
         }},
    };
    for (const auto& move : moves) {
        for (const bool refuse : {false, true}) {
            const TOperation run = [&](TTwin& t) {
                auto& g = *t.grid;
                g.SetBounds(0, 0, 200, 100);
                g.Columns().Items(g.RealColIndex(Name))->SetEditor(edSpinEdit);
                g.OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
                    t.note("validate " + Value, t.stored(ACol), ARow);
                    Valid = false;
                };
                g.SetRowCount(g.RowCount() + 4);
                g.SetTopRow(g.RowCount() - 1);
                const int before = g.TopRow();
                move.move(t);
                QStringList out{"moved to " + t.row(g.TopRow())};
                g.SetFocus();
                g.SetCells(g.RealColIndex(Name), g.TopRow(), "4");
                g.FocusCell(Name, g.TopRow());
                keyPress(g, VK_F2);
                out << (g.EditMode() ? "opened" : "not opened");
                if (refuse) {
                    keyPress(*FocusedControl(), VK_END);
                    typeChar(*FocusedControl(), '7');
                    g.Perform(WM_VSCROLL, SB_PAGEUP, 0);
                } else {
                    // Back where the view stood, else a line on.
                    g.SetTopRow(before);
                    if (g.TopRow() != before) g.Perform(WM_VSCROLL, SB_LINEUP, 0);
                }
                g.Perform(WM_VSCROLL, SB_ENDSCROLL, 0);
                processPosted();
                const TWinControl* editor = FocusedControl();
                const bool open = g.EditMode() && editor && editor != &g && editor->Visible();
                out << QStringLiteral("%1 %2 view %3 %4").arg(t.shown(g.Col()), t.row(g.Row()), t.row(g.TopRow()))
                           .arg(open ? "open" : "closed");
                if (open) keyPress(*FocusedControl(), VK_ESCAPE);
                return out + t.log;
            };
            SCOPED_TRACE(std::string(move.name) + (refuse ? ", refused" : ""));
            for (const THidden& place : hiddenPlaces()) {
                const QStringList plain = expectAsWithNothingHidden(run, place);
                ASSERT_GE(plain.size(), 3);
                EXPECT_EQ(plain[1], "opened");
                EXPECT_TRUE(plain[2].endsWith(refuse ? "open" : "closed")) << plain.join(" | ").toStdString();
            }
        }
    }
}

// A right click with a cell selected by it: rows marked by their stored rows (Ctrl adding, a
// marked row keeping the marks for a menu), cells picked one by one left alone where the click
// lands on a picked, fixed or header cell, and a web address edited rather than followed.
TEST(HiddenPartsOperations, RightClickMarksPicksAndEditsAddressesAsWithNothingHidden) {
    const auto rightClick = [](TTwin& t, TPoint At, unsigned Keys) {
        mouseMessage(*t.grid, WM_RBUTTONDOWN, At.X, At.Y, MK_RBUTTON | Keys);
        mouseMessage(*t.grid, WM_RBUTTONUP, At.X, At.Y, Keys);
    };
    const auto current = [](TTwin& t) { return t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()); };
    const auto heard = [](TTwin& t) {
        t.grid->OnRightClickCell = [&t](TObject*, int ARow, int ACol) { t.note("right", t.shown(ACol), ARow); };
    };
    const TOperation marks = [&](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().SelectOnRightClick = true;
        g.MouseActions().SetDisjunctRowSelect(true);
        TPopupMenu menu(nullptr);
        QStringList out;
        for (const bool handler : {false, true}) {
            g.OnRightClickCell = nullptr;
            if (handler) heard(t);
            g.PopupMenu = nullptr;
            g.ClearRowSelect();
            rightClick(t, t.middle(Name, 2), 0);
            rightClick(t, t.middle(Mode, 4), MK_CONTROL);
            out << current(t) + " " + t.marks();
            g.PopupMenu = &menu;
            rightClick(t, t.middle(Note, 4), 0);
            out << current(t) + " " + t.marks();
            rightClick(t, t.middle(Note, 5), 0);
            out << current(t) + " " + t.marks();
        }
        g.PopupMenu = nullptr;
        return out + t.log.filter("right");
    };
    const TOperation picks = [&](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().SelectOnRightClick = true;
        g.MouseActions().SetDisjunctCellSelect(true);
        heard(t);
        g.FocusCell(Name, 2);
        g.SetSelectedCells(Mode, 4, true);
        g.SetSelectedCells(Note, 3, true);
        QStringList out;
        for (const TPoint cell : {TPoint{Mode, 4}, TPoint{Lock, 3}, TPoint{Nr, 3}, TPoint{Flag, 0}, TPoint{Note, 5}}) {
            rightClick(t, t.middle(cell.X, cell.Y), 0);
            QStringList picked;
            for (int i = 0; i < g.SelectedCellsCount(); ++i)
                picked << t.shown(g.SelectedCell(i).X) + " " + t.row(g.SelectedCell(i).Y);
            out << current(t) + " " + picked.join(';');
        }
        rightClick(t, {g.CellRect(Note, 1).Right + 20, t.middle(Note, 1).Y}, 0);
        return out + t.log.filter("right");
    };
    const TOperation address = [&](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetURLShow(true);
        g.URLEdit = true;
        g.SetCells(g.RealColIndex(Note), 3, "http://127.0.0.1/x");
        heard(t);
        g.FocusCell(Name, 1);
        rightClick(t, t.middle(Note, 3), 0);
        TInplaceEdit* edit = g.InplaceEditor();
        const bool open = g.EditorMode() && edit && edit->Visible();
        return QStringList{current(t), open ? edit->Text() : QString("closed")} + t.log.filter("right");
    };
    expectAsWithNothingHidden("rows marked by right clicks", marks,
                              {"Mode r4 -- -s -- -s -- ", "Note r4 -- -s -- -s -- ", "Note r5 -- -- -- -- -s ",
                               "Mode r4 -- -s -- -s -- ", "Note r4 -- -s -- -s -- ", "Note r5 -- -- -- -- -s ",
                               "right Name r2", "right Mode r4", "right Note r4", "right Note r5"},
                              false);
    expectAsWithNothingHidden("cells picked one by one, right clicked", picks,
                              {"Name r2 Mode r4;Note r3", "Name r2 Mode r4;Note r3", "Name r2 Mode r4;Note r3",
                               "Name r2 Mode r4;Note r3", "Note r5 Mode r4;Note r3", "right Mode r4", "right Lock r3",
                               "right Nr r3", "right Flag rNr", "right Note r5", "right #-1 #-1"},
                              false);
    expectAsWithNothingHidden("an address right clicked", address,
                              {"Note r3", "http://127.0.0.1/x", "right Note r3"}, false);
}

// A key that brings the selection the program hid back onto the cells ends the hiding: the next
// press on a cell selects it, Delete takes the row the key reached and leaves a cell selected,
// Insert keeps the column the key reached.
TEST(HiddenPartsOperations, KeyShowingAHiddenSelectionEndsTheHiding) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions((g.Options() & ~goEditing) | goTabs);
        TNavigation& nav = g.Navigation();
        nav.AllowDeleteRow = nav.AllowInsertRow = true;
        g.OnCellsChanged = nullptr;
        QStringList out;
        for (const uint16_t key : {uint16_t(VK_DOWN), uint16_t(VK_TAB)})
            for (const uint16_t then : {uint16_t(VK_LBUTTON), uint16_t(VK_DELETE), uint16_t(VK_INSERT)}) {
                QString seen = keyWithSelectionHidden(t, key);
                seen += t.shown(g.Col()) + " " + t.row(g.Row());
                if (then == VK_LBUTTON) {
                    advance(1000);
                    const TPoint at = t.middle(Mode, 3);
                    click(g, at.X, at.Y);
                } else {
                    keyPress(g, then);
                }
                out << seen + ", then " + (g.SelectionHidden() ? "hidden " : "shown ") + t.shown(g.Col()) + " " +
                           t.row(g.Row()) + QStringLiteral(" of %1").arg(g.RowCount());
            }
        return out;
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Note r5, then shown Mode r3 of 6", "Note r5, then shown Note r4 of 5", "Note r4, then shown Note r of 6",
                               "Name r1, then shown Mode r3 of 6", "Name r1, then shown Name r2 of 5", "Name r2, then shown Name r of 6"}));
}

// The row keys while the program hid the selection outside the cells: Delete asks for and takes
// no row, Ctrl+Up and Ctrl+Down with rows moved by the cursor move none, and Insert, before or
// after, puts a row in after the last one, above a fixed footer row, reported where it went.
TEST(HiddenPartsOperations, RowKeysWhileTheSelectionIsHidden) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.OnCellsChanged = nullptr;
        TNavigation& nav = g.Navigation();
        nav.AllowDeleteRow = nav.AllowInsertRow = nav.CursorMoveRows = true;
        g.OnCanDeleteRow = [&t](TObject*, int ARow, bool&) { t.log << "may delete " + t.row(t.grid->DisplRowIndex(ARow)); };
        g.OnAutoInsertRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("inserted at %1").arg(t.grid->DisplRowIndex(ARow)); };
        using TKey = std::tuple<uint16_t, TShiftState, TInsertPosition>;
        QStringList out;
        for (const int footers : {1, 0}) {
            g.SetFixedFooters(footers);
            for (const auto& [key, shift, position] :
                 std::vector<TKey>{{VK_DELETE, 0, pInsertBefore}, {VK_UP, ssCtrl, pInsertBefore}, {VK_DOWN, ssCtrl, pInsertBefore},
                                   {VK_INSERT, 0, pInsertBefore}, {VK_INSERT, 0, pInsertAfter}}) {
                nav.InsertPosition = position;
                const QString seen = keyWithSelectionHidden(t, key, shift);
                out << seen + (g.Col() < g.ColCount() ? t.shown(g.Col()) + " " + t.row(g.Row()) : QString("hidden")) +
                           QStringLiteral(" of %1").arg(g.RowCount());
            }
        }
        return out << t.cells() << t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"hidden of 6", "hidden of 6", "hidden of 6", "Name r of 7", "Name r of 8",
                               "hidden of 8", "hidden of 8", "hidden of 8", "Name r of 9", "Name r of 10",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|"
                               ",,,,,|,,,,,|5,n5,Off,l5,Y,n5|,,,,,|,,,,,",
                               "inserted at 5", "inserted at 6", "inserted at 8", "inserted at 9"}));
    }
}

// Tab with rows added at the end while the program hid the selection outside the cells: as from
// the last cell, a row is added, above a fixed footer row, and its first cell becomes current.
TEST(HiddenPartsOperations, TabAddingRowsWhileTheSelectionIsHiddenAddsOneAsFromTheLastCell) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions((g.Options() & ~goEditing) | goTabs);
        g.OnCellsChanged = nullptr;
        g.Navigation().SetAdvanceInsert(true);
        g.OnAutoAddRow = [&t](TObject*, int ARow) { t.log << QStringLiteral("added %1").arg(ARow); };
        QStringList out;
        for (const int footers : {1, 0}) {
            g.SetFixedFooters(footers);
            const QString seen = keyWithSelectionHidden(t, VK_TAB);
            out << seen + t.shown(g.Col()) + " " + t.row(g.Row()) + QStringLiteral(" of %1").arg(g.RowCount());
        }
        return out << t.cells() << t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r of 7", "Name r of 8",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|"
                               ",,,,,|5,n5,Off,l5,Y,n5|,,,,,",
                               "added 5", "added 7"}));
    }
}

// The text editor left by Up, Down, Enter and the cursor walk, rows picked one by one: each marks
// the row it reaches alone. A walk steps past a range merged over the hidden parts, and a walk
// back onto a cell the range covers lands where the range stands, range select on, as the
// arrows do: Down then goes on below the range's first column.
TEST(HiddenPartsOperations, EditorLeftByItsKeysMarksTheRowReachedAndLandsOnARangeWhereItStands) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        TNavigation& nav = g.Navigation();
        nav.CursorWalkEditor = true;
        nav.AdvanceOnEnter = true;
        g.Columns().Items(g.RealColIndex(Lock))->SetFixed(false);
        g.MouseActions().SetDisjunctRowSelect(true);
        QStringList out;
        const auto at = [&] {
            TInplaceEdit* text = g.InplaceEditor();
            out << t.shown(g.Col()) + " " + t.row(g.Row()) + (text && text->Visible() ? " editing " + text->Text() + " " : " ") + t.marks();
        };
        const auto leave = [&](int ACol, int ARow, std::initializer_list<uint16_t> Keys) {
            g.ClearRowSelect();
            g.SelectRows(2, 1);
            g.SelectRows(4, 1);
            g.SetFocus();
            g.FocusCell(ACol, ARow);
            keyPress(g, VK_F2);
            for (const uint16_t key : Keys) {
                keyPress(*FocusedControl(), key);
                processPosted();
                at();
            }
            if (TWinControl* editor = FocusedControl(); editor && editor != &g) keyPress(*editor, VK_ESCAPE);
        };
        for (const bool stored : {false, true}) {
            g.MouseActions().RowSelectPersistent = stored;
            leave(Name, 3, {VK_UP});
            leave(Name, 3, {VK_DOWN});
            leave(Note, 3, {VK_RETURN});
        }
        // Ranges over the stored columns from Name to Lock and from Lock to the last: the hidden
        // column inside when it stands there, and after the last shown one.
        const int name = g.RealColIndex(Name), lock = g.RealColIndex(Lock);
        g.MergeCells(name, 2, lock - name + 1, 1);
        g.MergeCells(lock, 4, g.TotalColCount() - lock, 1);
        g.MouseActions().SetDisjunctRowSelect(false);
        EXPECT_TRUE(g.Options() & goRangeSelect);
        leave(Name, 2, {VK_END, VK_RIGHT});
        leave(Lock, 4, {VK_END, VK_RIGHT});
        leave(Name, 5, {VK_HOME, VK_LEFT, VK_DOWN});
        return out << t.cells();
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Name r2 -- -s -- -- -- ", "Name r4 -- -- -- -s -- ", "Name r4 editing n4 -- -- -- -s -- ",
                               "Name r2 -- -s -- -- -- ", "Name r4 -- -- -- -s -- ", "Name r4 editing n4 -- -- -- -s -- ",
                               "Name r2 editing n2 -- -s -- -- -- ", "Flag r2 -- -- -- -- -- ",
                               "Lock r4 editing l4 -- -- -- -- -- ", "Name r5 editing n5 -- -- -- -- -s ",
                               "Name r5 editing n5 -- -- -- -- -s ", "Lock r4 editing l4 -- -- -- -- -- ", "Lock r5 -- -- -- -- -- ",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}));
    }
}

// Cells picked one by one over merged ranges: a press on a range picks its cell once, wherever in
// the range it lands and whatever the pointer does inside the range before the release, as a
// press on a single cell picks that cell alone; a drag over a range picks the range once.
TEST(HiddenPartsOperations, CellsPickedOneByOneOverMergedRangesPickEachRangeOnce) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.MouseActions().SetDisjunctCellSelect(true);
        mergeFromHidden(t, Name, Lock, 3, 3);
        g.MergeCells(g.RealColIndex(Note), 2, 1, 3);
        const auto picks = [&] {
            QStringList out;
            for (int i = 0; i < g.SelectedCellsCount(); ++i) out << t.shown(g.SelectedCell(i).X) + " " + t.row(g.SelectedCell(i).Y);
            out.sort();
            return out.join(';');
        };
        const auto release = [&](TPoint From, TPoint To, unsigned Keys) {
            advance(1000);
            mouseMove(g, From.X, From.Y);
            mouseMessage(g, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON | Keys);
            mouseMessage(g, WM_MOUSEMOVE, From.X, From.Y, MK_LBUTTON | Keys);
            mouseMessage(g, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON | Keys);
            mouseMessage(g, WM_LBUTTONUP, To.X, To.Y, Keys);
            return picks();
        };
        QStringList out;
        for (const int c : {Name, Mode, Lock}) out << release(t.middle(c, 3), t.middle(c, 3), 0);
        out << release(t.middle(Note, 4), t.middle(Note, 4), MK_CONTROL);
        out << release(t.middle(Mode, 3), t.middle(Lock, 3), 0);
        out << release(t.middle(Note, 2), t.middle(Note, 3), 0);
        out << release(t.middle(Name, 5), t.middle(Mode, 3), 0);
        return out;
    };
    expectAsWithNothingHidden(run);
    TTwin plain;
    EXPECT_EQ(run(plain), (QStringList{"Name r3", "Name r3", "Name r3", "Name r3;Note r2", "Name r3", "Note r2",
                                      "Mode r4;Mode r5;Name r3;Name r4;Name r5"}));
}

// A drag started on a merged range whose first move lands on another part of it (another column
// and row of the range): the event names the range's cell and carries its text, not the text
// stored under the part the pointer reached, which the range covers.
TEST(HiddenPartsOperations, OleDragMovingOntoACoveredPartOfARangeCarriesTheRangesText) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.DragDropSettings().OleDropSource = true;
        // The base's own text comes back after, for the hidden parts to compare.
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        const QString own = g.Cells(base, 2);
        g.SetCells(base, 2, "range");
        g.OnOleDrag = [&t](TObject*, int ARow, int ACol, QString Data, bool& Allow) {
            t.log << "drag " + t.stored(ACol) + " " + t.row(ARow) + " " + Data;
            Allow = false;
        };
        g.SetSelection({Name, 2, Lock, 3});
        const TRect r = g.CellRect(Name, 2);
        const TPoint from{r.Left + 8, r.Top + 8};
        mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
        mouseMessage(g, WM_MOUSEMOVE, r.Right - 8, r.Bottom - 8, MK_LBUTTON);
        mouseMessage(g, WM_LBUTTONUP, r.Right - 8, r.Bottom - 8);
        g.SetCells(base, 2, own);
        return t.log.filter(QRegularExpression("^drag"));
    };
    EXPECT_EQ(expectAsWithNothingHidden(run, THidden{}), QStringList{"drag Name r2 range"});
    expectAsWithNothingHidden(run);
}

// Every shown cell's text as the grid shows it: a merged range's from its base.
QString shownTexts(TTwin& t) {
    QStringList rows;
    for (int r = 0; r < t.grid->RowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < t.grid->ColCount(); ++c) line << t.grid->GetCellEx(t.grid->RealColIndex(c), r);
        rows << line.join(',');
    }
    return rows.join('|');
}

// A range over Name .. Lock on row 2 holding "big", its base in the hidden column when that stands
// just before Name: written as selection text, cut with its cell block, its cell block copied onto
// row 4, and copied as the cells hold their texts. The clipboard's text and the cells as shown
// after each.
TEST(HiddenPartsOperations, MergedRangeBasedInTheHiddenColumnWrittenCutAndCopiedAsTheOthers) {
    const std::vector<std::function<void(TTwin&)>> steps = {
        [](TTwin& t) {
            t.grid->SetSelection({Name, 2, Name, 2});
            t.grid->SetSelectionAsText("a\tb\tc\td");
        },
        [](TTwin& t) {
            t.grid->Navigation().AllowFmtClipboard = true;
            t.grid->SetSelection({Mode, 2, Note, 3});
            t.grid->CutSelectionToClipboard();
        },
        [](TTwin& t) {
            t.grid->Navigation().AllowFmtClipboard = true;
            t.grid->SetSelection({Name, 2, Name, 2});
            t.grid->CopySelectionToClipboard();
            t.grid->SetSelection({Name, 4, Name, 4});
            t.grid->PasteSelectionFromClipboard();
        },
        [](TTwin& t) {
            t.grid->SaveVirtCells = false;
            t.grid->SetSelection({Name, 2, Lock, 2});
            t.grid->CopySelectionToClipboard();
        },
    };
    const TOperation run = [&steps](TTwin& t) {
        QStringList out;
        for (const auto& step : steps) {
            TTwin fresh(t.hidden);
            Clipboard().SetContent(QString(), {});
            fresh.grid->SetCells(mergeFromHidden(fresh, Name, Lock, 2, 2), 2, "big");
            step(fresh);
            out << Clipboard().AsText() << shownTexts(fresh);
        }
        return out;
    };
    ScriptedClipboard clipboard;
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"", "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,a,a,a,d,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
                               "big\tbig\tbig\tN\tn2\r\nn3\tOff\tl3\tY\tn3\r\n",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,,,,,|3,,,l3,,|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
                               "big\tbig\tbig",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,big,big,big,N,n2|3,n3,Off,l3,Y,n3|4,big,big,big,N,n4|5,n5,Off,l5,Y,n5",
                               "big\tOn\tl2",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,big,big,big,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}));
    }
}

// The definition of every shown column, left to right: its header and editor.
QString shownDefinitions(const TTestColumnGrid& g) {
    QString out;
    for (int c = 0; c < g.ColCount(); ++c) {
        const TGridColumnItem& item = *g.Columns().Items(g.RealColIndex(c));
        out += item.Header() + QStringLiteral(":%1 ").arg(int(item.Editor()));
    }
    return out.trimmed();
}

// Grouping on a column and back, and grouping again on another column while grouped: every shown
// column keeps its own definition (header and editor), the grouped one included when it comes back.
TEST(HiddenPartsOperations, GroupingKeepsEachColumnsDefinition) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.OnCellsChanged = nullptr;
        const auto definitions = [&g] { return shownDefinitions(g); };
        QStringList out;
        g.Group(Mode);
        out << definitions();
        g.UnGroup();
        out << definitions();
        g.Group(Mode);
        // Named as in the grid with Mode back.
        g.Group(Flag);
        out << definitions();
        g.UnGroup();
        return out << definitions();
    };
    const QString all = QStringLiteral("Nr:%1 Name:%1 Mode:%2 Lock:%1 Flag:%3 Note:%1")
                            .arg(int(edNormal)).arg(int(edComboList)).arg(int(edDataCheckBox));
    const QString withoutMode = QString(all).remove(QRegularExpression(" Mode:\\d+"));
    const QString withoutFlag = QString(all).remove(QRegularExpression(" Flag:\\d+"));
    expectAsWithNothingHidden("grouped and back", run, {withoutMode, all, withoutFlag, all}, true);
}

// The designed order taken back by the definitions after columns moved past a column out of
// view: every shown column goes back to its place, as on the grid without that column, and the
// hidden one stays out of view where it stood.
TEST(HiddenPartsOperations, DesignedColumnOrderComesBackPastAColumnOutOfView) {
    const TOperation run = [](TTwin& t) {
        t.grid->Columns().SetOrganization();
        t.grid->MoveColumn(Name, Note);
        t.grid->MoveColumn(Flag, Mode);
        t.grid->MoveColumn(Nr + 1, Lock);
        QStringList out{t.cells()};
        t.grid->Columns().ResetOrganization();
        return out << t.cells();
    };
    expectAsWithNothingHidden("designed order back", run, {}, false);
    TTwin plain;
    EXPECT_EQ(run(plain).last(), TTwin().cells());
}

// Columns put in before a shown column and a run of shown columns taken out: every shown column
// keeps its own definition, and the new ones start as new definitions.
TEST(HiddenPartsOperations, ColumnsPutInAndTakenOutKeepEachColumnsDefinition) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.OnCellsChanged = nullptr;
        const auto definitions = [&g] {
            return shownDefinitions(g) + QStringLiteral(" of %1").arg(g.Columns().Count() - g.NumHiddenColumns());
        };
        QStringList out;
        g.InsertCols(g.RealColIndex(Mode), 2);
        out << definitions() << t.cells();
        g.RemoveCols(g.RealColIndex(Name), g.RealColIndex(Lock + 2) - g.RealColIndex(Name) + 1);
        return out << definitions() << t.cells();
    };
    expectAsWithNothingHidden("columns put in and taken out", run,
                              {"Nr:0 Name:0 :0 :0 Mode:3 Lock:0 Flag:10 Note:0 of 8",
                               "Nr,Name,,,Mode,Lock,Flag,Note|1,n1,,,Off,l1,Y,n1|2,n2,,,On,l2,N,n2|3,n3,,,Off,l3,Y,n3|"
                               "4,n4,,,On,l4,N,n4|5,n5,,,Off,l5,Y,n5",
                               "Nr:0 Flag:10 Note:0 of 3", "Nr,Flag,Note|1,Y,n1|2,N,n2|3,Y,n3|4,N,n4|5,Y,n5"},
                              true);
}

// A left press on a column whose menu opens on the left button, stopped by the open edit's
// refused value: the edit goes on and no menu opens; the press after the value is accepted opens it.
TEST(HiddenPartsOperations, PressStoppedByARefusedEditOpensNoColumnMenu) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.Columns().Items(g.RealColIndex(Note))->ColumnPopupType = cpNormalCellsLClick;
        g.OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = Value != "no"; };
        g.FocusCell(Name, 2);
        for (QChar ch : QString("no")) typeChar(*FocusedControl(), ch);
        const TPoint at = t.middle(Note, 4);
        click(g, at.X, at.Y);
        QStringList out{t.shown(g.Col()) + " " + t.row(g.Row()) + (g.EditorMode() ? " editing" : "")};
        keyPress(*FocusedControl(), VK_BACK);
        typeChar(*FocusedControl(), 'k');
        advance(1000);
        click(g, at.X, at.Y);
        out << t.shown(g.Col()) + " " + t.row(g.Row());
        return out + t.log;
    };
    expectAsWithNothingHidden("press stopped by a refused edit", run,
                              {"Name r2 editing", "Note r4", "click Note r4", "changed Name..Name rows r2..r2",
                               "popup Note r4", "click Note r4"},
                              false);
}

// A column whose menu opens on the left button: a key typed with range select and edit, and a
// right click that selects, open no menu; only a left press does.
TEST(HiddenPartsOperations, OnlyALeftPressOpensALeftButtonColumnMenu) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.OnCellsChanged = nullptr;
        g.Columns().Items(g.RealColIndex(Note))->ColumnPopupType = cpNormalCellsLClick;
        g.MouseActions().SelectOnRightClick = true;
        g.MouseActions().RangeSelectAndEdit = true;
        g.SetOptions(g.Options() & ~goEditing);
        QStringList out;
        g.FocusCell(Note, 3);
        g.Perform(WM_CHAR, 'x', 0);
        if (TWinControl* editor = FocusedControl(); editor && editor != &g) keyPress(*editor, VK_RETURN);
        out << "typed: " + t.log.join(";");
        t.log.clear();
        const TPoint at = t.middle(Note, 4);
        mouseMessage(g, WM_RBUTTONDOWN, at.X, at.Y, MK_RBUTTON);
        mouseMessage(g, WM_RBUTTONUP, at.X, at.Y);
        out << "right: " + t.log.join(";");
        t.log.clear();
        advance(1000);
        click(g, t.middle(Note, 2).X, t.middle(Note, 2).Y);
        return out << "left: " + t.log.join(";");
    };
    expectAsWithNothingHidden("left button menus", run, {"typed: ", "right: ", "left: popup Note r2;click Note r2"}, false);
}

// Insert while the program hid the selection outside the cells asks about the last data row,
// after which the row goes in, not about the row past the end; refused, no row goes in.
TEST(HiddenPartsOperations, InsertWhileTheSelectionIsHiddenAsksAboutTheLastDataRow) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.OnCellsChanged = nullptr;
        g.Navigation().AllowInsertRow = true;
        bool allow = true;
        g.OnCanInsertRow = [&t, &allow](TObject*, int ARow, bool& Allow) {
            t.log << "may insert " + t.row(ARow);
            Allow = allow;
        };
        QStringList out;
        for (const int footers : {1, 0})
            for (const bool allowed : {false, true}) {
                g.SetFixedFooters(footers);
                allow = allowed;
                keyWithSelectionHidden(t, VK_INSERT);
                out << QStringLiteral("%1 rows").arg(g.RowCount());
            }
        return out << t.log;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"6 rows", "7 rows", "7 rows", "8 rows", "may insert r4", "may insert r4", "may insert r5",
                               "may insert r5"}));
    }
}

// A cell block moved from a grid with nothing hidden onto the last shown cell: the grid grows
// for the cells past its last column and row, as for dropped text, and the source loses only
// what arrived.
TEST(HiddenPartsOperations, CellBlockDroppedOnTheLastCellGrowsTheGridForIt) {
    const TOperation run = [](TTwin& t) {
        TTwin source;
        source.grid->SetOptions(source.grid->Options() & ~goEditing);
        source.grid->Navigation().AllowFmtClipboard = true;
        source.grid->DragDropSettings().OleDropSource = true;
        t.grid->DragDropSettings().SetOleDropTarget(true);
        source.grid->SetSelection({Name, 1, Mode, 2});
        ScriptedDrag drag;
        drag.dropAt(*t.grid, t.middle(Note, DataRows));
        pressAndDrag(source, Name, 1);
        return QStringList{source.cells(), t.cells()};
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Nr,Name,Mode,Lock,Flag,Note|1,,,l1,Y,n1|2,,,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|"
                               "5,n5,Off,l5,Y,n5",
                               "Nr,Name,Mode,Lock,Flag,Note,|1,n1,Off,l1,Y,n1,|2,n2,On,l2,N,n2,|3,n3,Off,l3,Y,n3,|"
                               "4,n4,On,l4,N,n4,|5,n5,Off,l5,Y,n1,Off|,,,,,n2,On"}));
    }
}

// A range over the stored columns 1 .. 4 whose first column and a second one inside it are hidden
// (in either order) gains a column right after the second: it shows what the grid without those
// columns shows, before and after a text is written into its first shown cell (or with one
// written before); shown again, every stored cell holds what the grid that hid nothing holds.
TEST(HiddenPartsOperations, ColumnPutInAfterASecondHiddenColumnOfARangeWhoseFirstIsHiddenActsAsWithNothingHidden) {
    for (const int second : {2, 3})
        for (const bool firstHiddenFirst : {true, false})
            for (const bool writtenBefore : {false, true}) {
                SCOPED_TRACE(QStringLiteral("second hidden %1, %2%3")
                                 .arg(second)
                                 .arg(firstHiddenFirst ? "first hidden first" : "second hidden first")
                                 .arg(writtenBefore ? ", written before" : "")
                                 .toStdString());
                TTwin plain({Name, -1}), hidden({Name, -1}), never({Name, -1});
                for (TTwin* t : {&plain, &hidden, &never}) {
                    t->grid->UnHideColumnsAll();
                    t->grid->MergeCells(1, 2, 4, 3);
                }
                plain.grid->RemoveCols(second, 1);
                plain.grid->RemoveCols(1, 1);
                hidden.grid->HideColumn(firstHiddenFirst ? 1 : second);
                hidden.grid->HideColumn(firstHiddenFirst ? second : 1);
                // Into the first shown data cell of row 2; the grid that hid nothing writes it
                // where the range's first shown cell lies there.
                const auto write = [&](const QString& Text) {
                    const int col = hidden.grid->RealColIndex(Name);
                    const bool inRange = hidden.grid->IsMergedCell(col, 2);
                    hidden.grid->SetCellEx(col, 2, Text);
                    plain.grid->SetCellEx(Name, 2, Text);
                    const TPoint base = inRange ? never.grid->BaseCell(col, 2) : TPoint{col, 2};
                    never.grid->SetCells(base.X, base.Y, Text);
                };
                if (writtenBefore) write("v");
                plain.grid->InsertCols(second - 1, 1);
                hidden.grid->InsertCols(second + 1, 1);
                never.grid->InsertCols(second + 1, 1);
                EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
                EXPECT_EQ(shownMerges(hidden), shownMerges(plain));
                write("w");
                EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
                EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
            }
}

// A value of a row the filter took out is offered once beside the shown rows' values, trimmed as
// they are, and its pick finds the rows holding it: with a blank after it, it stood apart as a
// second entry that matched no row.
TEST(HiddenPartsOperations, FilterListOffersAFilteredRowsValueOnceAndItsPickFindsIt) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        const int note = g.RealColIndex(Note);
        g.SetCells(note, 2, "n3 ");
        g.Filter().GetColFilter(g.RealColIndex(Mode))->Condition = "Off";
        g.SetFilterActive(true);
        g.SetFilterDropDownAuto(true);
        g.GetFilterValues(note);
        const QStringList entries = g.FilterList().ToStringList();
        QStringList names;
        // The row hidden on its own offers its text too.
        for (const QString& entry : entries)
            if (entry != "ghost") names << entry.section('=', 0, 0);
        QStringList out{names.join('/')};
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].section('=', 0, 0).trimmed() != "n3") continue;
            g.SetFilterColumn(note);
            g.FilterDropDownSelect(&g.FilterDropList(), i);
            out << t.cells();
        }
        return out;
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"(All)/n1/n3/n4/n5", "Nr,Name,Mode,Lock,Flag,Note|3,n3,Off,l3,Y,n3"}));
    }
}

// Definitions saved and loaded back, twice, with empty and unusual values beside full ones: every
// shown column comes back with its own, the hidden column's definition stays where it stood.
TEST(HiddenPartsOperations, DefinitionsLoadedBackFromAStreamStayEachColumnsOwn) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.OnCellsChanged = nullptr;
        const auto at = [&g](int shown) -> TGridColumnItem& { return *g.Columns().Items(g.RealColIndex(shown)); };
        at(Name).EditMask = "!000;1;_";
        at(Name).SetFloatFormat("%.3f");
        at(Name).Filter().Add("Low=<5");
        at(Name).CheckTrue = "";
        at(Flag).CheckTrue = "yes";
        at(Flag).CheckFalse = "";
        at(Note).SortPrefix = "$";
        at(Note).ComboItems().Clear();
        QStringList out;
        for (int pass = 0; pass < 2; ++pass) {
            TMemoryStream stream;
            g.SaveColumnsToStream(stream);
            stream.SetPosition(0);
            g.LoadColumnsFromStream(stream);
            QString values;
            for (int c = 0; c < g.ColCount(); ++c) {
                const TGridColumnItem& item = at(c);
                values += QStringLiteral("%1[%2|%3|%4|%5|%6|%7|%8] ")
                              .arg(item.Header(), item.EditMask, item.FloatFormat(), item.Filter().ToStringList().join(','),
                                   item.CheckTrue, item.CheckFalse, item.SortPrefix)
                              .arg(item.ComboItems().Count());
            }
            out << shownDefinitions(g) << values.trimmed();
        }
        return out;
    };
    expectAsWithNothingHidden("definitions through a stream", run, {}, false);
}

// Enter from the text editor steps past a cell a range covers from an earlier column or row, with
// range select on as off: down the columns past a range over Mode and Lock, across the rows past
// one merged down Name.
TEST(HiddenPartsOperations, EnterStepsPastACellARangeCoversWithRangeSelectOnOrOff) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        TNavigation& nav = g.Navigation();
        nav.AdvanceOnEnter = true;
        g.Columns().Items(g.RealColIndex(Lock))->SetFixed(false);
        const int name = g.RealColIndex(Name), mode = g.RealColIndex(Mode);
        g.MergeCells(mode, 3, g.RealColIndex(Lock) - mode + 1, 1);
        g.MergeCells(name, 3, 1, 2);
        QStringList out;
        const auto enter = [&](TAdvanceDirection Direction, int ACol, int ARow) {
            nav.SetAdvanceDirection(Direction);
            g.SetFocus();
            g.FocusCell(ACol, ARow);
            keyPress(g, VK_F2);
            keyPress(*FocusedControl(), VK_RETURN);
            processPosted();
            out << t.shown(g.Col()) + " " + t.row(g.Row()) + (g.EditMode() ? " editing" : "");
            if (TWinControl* editor = FocusedControl(); editor && editor != &g) keyPress(*editor, VK_ESCAPE);
        };
        for (const bool rangeSelect : {false, true}) {
            g.SetOptions(rangeSelect ? g.Options() | goRangeSelect : g.Options() & ~goRangeSelect);
            enter(adTopBottom, Lock, 2);
            enter(adLeftRight, Note, 3);
        }
        return out << t.cells();
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Lock r4 editing", "Mode r4 editing", "Lock r4 editing", "Mode r4 editing",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}));
    }
}

// The cursor walk out of the text editor into a check box range merged down the column, from a
// row it covers below its first: it lands where the range stands, as the arrows do, with range
// select on as off.
TEST(HiddenPartsOperations, CursorWalkIntoACheckBoxRangeLandsWhereItStands) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.Navigation().CursorWalkEditor = true;
        g.Columns().Items(g.RealColIndex(Lock))->SetFixed(false);
        g.MergeCells(g.RealColIndex(Flag), 2, 1, 2);
        QStringList out;
        const auto walk = [&](int ACol, uint16_t Key) {
            g.SetFocus();
            g.FocusCell(ACol, 3);
            keyPress(g, VK_F2);
            keyPress(*FocusedControl(), Key == VK_LEFT ? VK_HOME : VK_END);
            keyPress(*FocusedControl(), Key);
            processPosted();
            out << t.shown(g.Col()) + " " + t.row(g.Row()) + (g.EditMode() ? " editing" : "");
        };
        for (const bool rangeSelect : {false, true}) {
            g.SetOptions(rangeSelect ? g.Options() | goRangeSelect : g.Options() & ~goRangeSelect);
            walk(Note, VK_LEFT);
            keyPress(g, VK_LEFT);
            out << "then Left: " + t.shown(g.Col()) + " " + t.row(g.Row());
            walk(Lock, VK_RIGHT);
        }
        return out << t.cells();
    };
    for (const THidden& place : hiddenPlaces()) {
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{"Flag r2", "then Left: Lock r2", "Flag r2", "Flag r2", "then Left: Lock r2", "Flag r2",
                               "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5"}));
    }
}

// A merged header dragged out as a column: the drag carries the column under the pointer, as its
// picture and a column move from the header do, wherever the range's base stands.
TEST(HiddenPartsOperations, AMergedHeaderDraggedOutAsAColumnCarriesTheColumnUnderThePointer) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions(g.Options() & ~goEditing);
        g.EnhRowColMove = false;
        TDragDropSettings& s = g.DragDropSettings();
        s.OleDropSource = s.OleColumnDragDrop = true;
        s.SetOleDropTarget(true);
        mergeFromHidden(t, Name, Lock, 0, 0);
        g.OnOleDrag = [&t](TObject*, int ARow, int ACol, QString Data, bool&) {
            t.log << "drag " + t.stored(ACol) + " " + t.row(ARow) + " " + Data;
        };
        g.OnOleDragStart = [&t](TObject*, int, int ACol) { t.log << "dragged " + t.stored(ACol); };
        g.OnOleDropCol = [&t](TObject*, int, int ACol, int DropCol) { t.log << "dropped " + t.stored(ACol) + " on " + t.shown(DropCol); };
        ScriptedDrag drag;
        drag.dropAt(g, t.middle(Note, 0));
        pressAndDrag(t, Mode, 0);
        return t.log.filter(QRegularExpression("^dr"));
    };
    TTwin plain;
    EXPECT_EQ(run(plain), (QStringList{"drag Mode rNr Mode", "dragged Mode", "dropped Mode on Note"}));
    expectAsWithNothingHidden(run);
}

// The selection frame over a merged range the selection ends in, from a press on the range and
// a drag onto a part it covers: the range carries the frame's far edges and the resizer.
TEST(HiddenPartsOperations, TheSelectionFrameClosesOverAMergedRangeTheSelectionEndsIn) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.SetOptions((g.Options() & ~goEditing) | goRangeSelect);
        g.SetSelectionRectangle(true);
        g.SetSelectionResizer(true);
        g.SelectionRectangleColor = clRed;
        // The base's own text comes back after, for the hidden parts to compare.
        const int base = mergeFromHidden(t, Name, Lock, 2, 3);
        const QString own = g.Cells(base, 2);
        g.SetCells(base, 2, "range");
        QStringList out;
        // The middle of a part of the range, not of the range.
        const auto part = [&](int ACol, int ARow) {
            const TRect r = g.CalcCellRect(ACol, ARow);
            return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        };
        for (const TPoint to : {part(Lock, 2), part(Mode, 3), part(Name, 3)}) {
            const TRect r = g.CellRect(Name, 2);
            advance(1000);
            mouseMessage(g, WM_LBUTTONDOWN, r.Left + 8, r.Top + 8, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
            mouseMessage(g, WM_LBUTTONUP, to.X, to.Y);
            const QImage image = renderToImage(g);
            const auto red = [&](int X, int Y) { return QColor(image.pixel(X, Y)) == Qt::red ? "frame" : "-"; };
            const TGridRect s = g.Selection();
            out << QStringLiteral("%1 %2 %3..%4 %5 right %6 bottom %7 resizer %8")
                       .arg(pictureOf(image), t.shown(s.Left), t.row(s.Top), t.shown(s.Right), t.row(s.Bottom))
                       .arg(red(r.Right - 2, r.Top + 8), red(r.Left + 30, r.Bottom - 1), red(r.Right - 4, r.Bottom - 3));
        }
        g.SetCells(base, 2, own);
        return out;
    };
    TTwin plain;
    for (const QString& picture : run(plain))
        EXPECT_TRUE(picture.endsWith("right frame bottom frame resizer frame")) << picture.toStdString();
    expectAsWithNothingHidden(run);
}

// Cells moved onto the last shown cell of a grid that may not grow for them, as text and as a
// cell block, from another grid and within the grid: what lands past the edge is nowhere, so
// the source keeps all it had.
TEST(HiddenPartsOperations, CellsMovedPastAnEdgeTheGridMayNotGrowOverStayAtTheirSource) {
    for (const bool block : {false, true}) {
        for (const bool within : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(block ? "block" : "text", within ? "within" : "between").toStdString());
            const TOperation run = [&](TTwin& t) {
                TTwin other(t.hidden);
                TTwin& source = within ? t : other;
                source.grid->SetOptions(source.grid->Options() & ~goEditing);
                source.grid->Navigation().AllowClipboardAlways = true;
                source.grid->Navigation().AllowFmtClipboard = block;
                source.grid->DragDropSettings().OleDropSource = true;
                t.grid->Navigation().AllowClipboardColGrow = false;
                t.grid->Navigation().AllowClipboardRowGrow = false;
                t.grid->DragDropSettings().SetOleDropTarget(true);
                source.grid->SetSelection({Mode, 4, Flag, 5});
                ScriptedDrag drag;
                drag.dropAt(*t.grid, t.middle(Note, DataRows));
                pressAndDrag(source, Mode, 4);
                return QStringList{source.cells(), t.cells()};
            };
            // Only Mode of row 4 lands, on Note of the last row.
            const QString whole = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|";
            const QString kept = whole + "5,n5,Off,l5,Y,n5", landed = whole + "5,n5,Off,l5,Y,On";
            for (const THidden& place : hiddenPlaces())
                EXPECT_EQ(expectAsWithNothingHidden(run, place), within ? QStringList({landed, landed}) : QStringList({kept, landed}));
        }
    }
}

// A range over Name .. Lock on row 2 holding "big", its base in the hidden column when that stands
// just before Name, dragged as text: its first shown cell, and every other cell it covers, goes
// out with the range's text.
TEST(HiddenPartsOperations, MergedRangeBasedInTheHiddenColumnDraggedAsTheOthersAsText) {
    const TOperation run = [](TTwin& t) {
        t.grid->SetCells(mergeFromHidden(t, Name, Lock, 2, 2), 2, "big");
        t.grid->SetSelection({Name, 2, Flag, 3});
        return QStringList{t.grid->SelectedText()};
    };
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), QStringList{"big\tbig\tbig\tN\r\nn3\tOff\tl3\tY"});
}

// Ctrl+C and Ctrl+X while the program hid the selection outside the cells: no cell to copy or
// empty, the clipboard keeps what it held and no change is told; rows picked one by one are still
// copied. The clipboard's text, the cells and the log after each.
TEST(HiddenPartsOperations, ClipboardKeysWhileTheSelectionIsHiddenKeepTheClipboard) {
    const TOperation run = [](TTwin& t) {
        QStringList out;
        for (const bool fmt : {false, true})
            for (const bool rows : {false, true})
                for (const uint16_t key : {uint16_t('C'), uint16_t('X')}) {
                    TTwin fresh(t.hidden);
                    TTestColumnGrid& g = *fresh.grid;
                    g.Navigation().AllowClipboardShortCuts = true;
                    g.Navigation().AllowFmtClipboard = fmt;
                    g.MouseActions().SetDisjunctRowSelect(rows);
                    g.SetRowSelect(3, true);
                    Clipboard().SetContent("kept", {});
                    keyWithSelectionHidden(fresh, key, ssCtrl);
                    out << Clipboard().AsText() + " " + shownTexts(fresh) + " " + fresh.log.join(";");
                }
        return out;
    };
    ScriptedClipboard clipboard;
    const QString cells = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5";
    const QString kept = "kept " + cells + " ";
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place),
                  (QStringList{kept, kept, "n3\tOff\tl3\tY\tn3\r\n " + cells + " ",
                               "n3\tOff\tl3\tY\tn3\r\n " + QString(cells).replace("3,n3,Off,l3,Y,n3", "3,,,,,") + " changed Name..Note rows r3..r3",
                               kept, kept, kept, kept}));
}

// Ctrl+V while the program hid the selection outside the cells: no cell to paste onto, the cell
// block as the text; the grid does not grow to take the cells beyond its last column and row.
TEST(HiddenPartsOperations, PasteKeyWhileTheSelectionIsHiddenPastesNothing) {
    const TOperation run = [](TTwin& t) {
        QStringList out;
        for (const bool fmt : {false, true}) {
            TTwin fresh(t.hidden);
            TTestColumnGrid& g = *fresh.grid;
            g.Navigation().AllowClipboardShortCuts = true;
            g.Navigation().AllowFmtClipboard = fmt;
            g.SetSelection({Name, 2, Mode, 3});
            g.CopySelectionToClipboard();
            keyWithSelectionHidden(fresh, 'V', ssCtrl);
            out << QString("%1x%2 ").arg(g.ColCount()).arg(g.RowCount()) + shownTexts(fresh) + " " + fresh.log.join(";");
        }
        return out;
    };
    ScriptedClipboard clipboard;
    const QString unchanged = "6x6 Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5 ";
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{unchanged, unchanged}));
}

// A range over the stored columns 2 .. 4 whose first column is hidden (hidden, or left first when
// the column before it went) has its first shown column hidden too, and one of its rows hidden and
// shown again in either order around that; shown again, every stored cell and the range are as
// on the grid that hid nothing.
TEST(HiddenPartsOperations, RangeWithHiddenFirstColumnKeepsItsCellsThroughARowAndItsNextColumnHidden) {
    for (const bool byRemoval : {true, false})
        for (const int height : {1, 2})
            for (const bool rowFirst : {false, true})
                for (const bool rowBackFirst : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1, %2 rows, row hidden %3, shown %4")
                                     .arg(byRemoval ? "first by removal" : "first hidden")
                                     .arg(height)
                                     .arg(rowFirst ? "first" : "second")
                                     .arg(rowBackFirst ? "first" : "second")
                                     .toStdString());
                    TTwin hidden({-1, -1}), never({-1, -1});
                    if (byRemoval) {
                        hidden.grid->HideColumn(Name);
                        hidden.grid->HideColumn(Lock);
                    }
                    for (TTwin* t : {&hidden, &never}) {
                        t->grid->MergeCells(byRemoval ? Mode : 3, 2, byRemoval ? 4 : 3, height);
                        t->grid->RemoveCols(Mode, 1);
                    }
                    TTestColumnGrid& g = *hidden.grid;
                    if (!byRemoval) {
                        g.HideColumn(Name);
                        g.HideColumn(2);
                    }
                    if (rowFirst) g.HideRow(2);
                    g.HideColumn(3);
                    if (!rowFirst) g.HideRow(2);
                    if (rowBackFirst) g.UnHideRow(2);
                    g.UnHideColumn(3);
                    if (!rowBackFirst) g.UnHideRow(2);
                    EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
                }
}

// A range over the stored columns 1 .. 5 with columns 2 and 4 hidden loses column 1, which leaves
// hidden column 2 first, then the shown column standing for it, which leaves hidden column 4
// next: shown again, every stored cell and the range are as on the grid that hid nothing, with
// a text written into the range before the second column went or none.
TEST(HiddenPartsOperations, RangeWhoseFirstColumnIsHiddenLosingItsStandInBeforeAHiddenColumnKeepsItsCells) {
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written" : "none written");
        TTwin hidden({-1, -1}), never({-1, -1});
        hidden.grid->HideColumn(2);
        hidden.grid->HideColumn(4);
        for (TTwin* t : {&hidden, &never}) {
            t->grid->MergeCells(1, 2, 5, 1);
            t->grid->RemoveCols(1, 1);
        }
        if (written) {
            hidden.grid->SetCellEx(2, 2, "w");
            never.grid->SetCells(1, 2, "w");
        }
        for (TTwin* t : {&hidden, &never}) t->grid->RemoveCols(2, 1);
        EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
    }
}

// The frame and its resizer over a merged range the selection ends in, with the hidden column
// before, inside or as the last column of the range, mirrored or not: the resizer is where it
// is painted, and a drag from it grows the selection from its own corner.
TEST(HiddenPartsOperations, TheResizerOverAMergedRangeIsTakenWhereItIsPainted) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        const TMirroredLocale locale(mirrored);
        const TOperation run = [mirrored](TTwin& t) {
            ScriptedClipboard clipboard;
            TTestColumnGrid& g = *t.grid;
            if (mirrored) g.SetBiDiMode(bdRightToLeft);
            g.SetOptions((g.Options() & ~goEditing) | goRangeSelect);
            g.SetSelectionRectangle(true);
            g.SetSelectionResizer(true);
            g.SelectionRectangleColor = clRed;
            // The range takes in the hidden column also where it stands just after its last shown one.
            const int left = t.hidden.Col == Name ? Name : g.RealColIndex(Name);
            const int right = t.hidden.Col == Lock + 1 ? Lock + 1 : g.RealColIndex(Lock);
            g.MergeCells(left, 2, right - left + 1, 2);
            const auto middle = [&](int ACol, int ARow) {
                const TRect r = g.CalcCellRect(ACol, ARow);
                return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
            };
            // The base's own text comes back after, for the hidden parts to compare.
            const QString own = g.Cells(left, 2);
            g.SetCells(left, 2, "range");
            QStringList out;
            // From Name on row 1 onto a part of the range on its last row.
            const TPoint from = middle(Name, 1), onto = middle(Mode, 3);
            advance(1000);
            mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, onto.X, onto.Y, MK_LBUTTON);
            mouseMessage(g, WM_LBUTTONUP, onto.X, onto.Y);
            const QImage image = renderToImage(g);
            const TRect r = g.CellRect(Name, 2);
            // The painted square: red pixels in the corner cell's far bottom corner.
            TPoint square{-1, -1};
            for (int y = r.Bottom - 6; y < r.Bottom && square.X < 0; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    if (QColor(image.pixel(x, y)) == Qt::red && (mirrored ? x < r.Left + 6 : x >= r.Right - 6) &&
                        QColor(image.pixel(x, y - 8)) != Qt::red) {
                        square = {x, y};
                        break;
                    }
            const TGridRect s = g.Selection();
            out << QStringLiteral("%1 %2 %3..%4 %5 %6")
                       .arg(pictureOf(image), t.shown(s.Left), t.row(s.Top), t.shown(s.Right), t.row(s.Bottom),
                            square.X >= 0 ? "square" : "no square");
            if (square.X < 0) return out;
            const TPoint to = middle(Note, 4);
            advance(1000);
            mouseMessage(g, WM_LBUTTONDOWN, square.X, square.Y, MK_LBUTTON);
            out << QStringLiteral("state %1").arg(int(g.GridState()));
            mouseMessage(g, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
            mouseMessage(g, WM_LBUTTONUP, to.X, to.Y);
            const TGridRect grown = g.Selection();
            g.SetCells(left, 2, own);
            out << QStringLiteral("grown %1 %2..%3 %4")
                       .arg(t.shown(grown.Left), t.row(grown.Top), t.shown(grown.Right), t.row(grown.Bottom));
            return out;
        };
        TTwin plain;
        const QStringList got = run(plain);
        ASSERT_GE(got.size(), 3) << got.join('\n').toStdString();
        EXPECT_TRUE(got[0].endsWith("Name r1..Mode r3 square")) << got[0].toStdString();
        EXPECT_EQ(got[1], QStringLiteral("state %1").arg(int(gsSelecting)));
        EXPECT_EQ(got[2], "grown Name r1..Note r4");
        expectAsWithNothingHidden(run);
    }
}

// The same from the range's last shown part, with the hidden column also as the range's last
// column, mirrored or not: the column under the pointer goes, by its own header.
TEST(HiddenPartsOperations, AMergedHeaderDraggedByItsLastShownPartCarriesThatColumn) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        const TMirroredLocale locale(mirrored);
        const TOperation run = [mirrored](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            if (mirrored) g.SetBiDiMode(bdRightToLeft);
            g.SetOptions(g.Options() & ~goEditing);
            g.EnhRowColMove = false;
            TDragDropSettings& s = g.DragDropSettings();
            s.OleDropSource = s.OleColumnDragDrop = true;
            s.SetOleDropTarget(true);
            const int left = t.hidden.Col == Name ? Name : g.RealColIndex(Name);
            const int right = t.hidden.Col == Lock + 1 ? Lock + 1 : g.RealColIndex(Lock);
            g.MergeCells(left, 0, right - left + 1, 1);
            g.OnOleDrag = [&t](TObject*, int ARow, int ACol, QString Data, bool&) {
                t.log << "drag " + t.stored(ACol) + " " + t.row(ARow) + " " + Data;
            };
            g.OnOleDropCol = [&t](TObject*, int, int ACol, int DropCol) { t.log << "dropped " + t.stored(ACol) + " on " + t.shown(DropCol); };
            ScriptedDrag drag;
            drag.dropAt(g, t.middle(Note, 0));
            const TRect part = g.CalcCellRect(Lock, 0);
            const TPoint at{(part.Left + part.Right) / 2, (part.Top + part.Bottom) / 2};
            mouseMessage(g, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, at.X + 10, at.Y, MK_LBUTTON);
            return t.log.filter(QRegularExpression("^dr"));
        };
        TTwin plain;
        EXPECT_EQ(run(plain), (QStringList{"drag Lock rNr Lock", "dropped Lock on Note"}));
        expectAsWithNothingHidden(run);
    }
}

// Text moved onto a cell the target keeps, from edits or through its paste handler, from another
// grid and within the grid: the kept cell's text landed nowhere, so the source keeps all it had.
TEST(HiddenPartsOperations, TextMovedOntoACellTheTargetKeepsStaysAtItsSource) {
    for (const bool byHandler : {false, true}) {
        for (const bool within : {false, true}) {
            // Within the grid the source pastes into any cell, editable or not.
            if (within && !byHandler) continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(byHandler ? "handler" : "can edit", within ? "within" : "between").toStdString());
            const TOperation run = [&](TTwin& t) {
                TTwin other(t.hidden);
                TTwin& source = within ? t : other;
                source.grid->SetOptions(source.grid->Options() & ~goEditing);
                source.grid->Navigation().AllowClipboardAlways = true;
                source.grid->DragDropSettings().OleDropSource = true;
                t.grid->DragDropSettings().SetOleDropTarget(true);
                if (byHandler)
                    t.grid->OnClipboardBeforePasteCell = [&t](TObject*, int ACol, int ARow, QString&, bool& Allow) {
                        Allow = t.shown(ACol) + " " + t.row(ARow) != "Note r4";
                    };
                else
                    t.grid->OnCanEditCell = [&t](TObject*, int ARow, int ACol, bool& Can) { Can = t.stored(ACol) + " " + t.row(ARow) != "Note r4"; };
                source.grid->SetSelection({Mode, 1, Mode, 2});
                ScriptedDrag drag;
                drag.dropAt(*t.grid, t.middle(Note, 3));
                pressAndDrag(source, Mode, 1);
                return QStringList{source.cells(), t.cells()};
            };
            // Mode of row 1 lands on Note of row 3; Note of row 4 keeps its own.
            const QString head = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|";
            const QString tail = "|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5";
            const QString kept = head + "3,n3,Off,l3,Y,n3" + tail, landed = head + "3,n3,Off,l3,Y,Off" + tail;
            for (const THidden& place : hiddenPlaces())
                EXPECT_EQ(expectAsWithNothingHidden(run, place), within ? QStringList({landed, landed}) : QStringList({kept, landed}));
        }
    }
}

// A range over Mode .. Lock on rows 2 and 3 holding "big", cut by a selection over rows 3 and 4
// that takes only its lower cells: its base lies above the selection and was not copied, so the
// cut leaves it. With and without the cell block, and with the cells saved as stored or shown.
TEST(HiddenPartsOperations, CutOverPartOfARangeKeepsItsBaseOutsideTheSelection) {
    const TOperation run = [](TTwin& t) {
        QStringList out;
        for (const bool fmt : {false, true})
            for (const bool virt : {false, true}) {
                TTwin fresh(t.hidden);
                TTestColumnGrid& g = *fresh.grid;
                g.Navigation().AllowFmtClipboard = fmt;
                g.SaveVirtCells = virt;
                const int base = g.RealColIndex(Mode);
                g.MergeCells(base, 2, g.RealColIndex(Lock) - base + 1, 2);
                g.SetCells(base, 2, "big");
                g.SetSelection({Name, 3, Note, 4});
                g.CutSelectionToClipboard();
                out << Clipboard().AsText() + " " + shownTexts(fresh);
            }
        return out;
    };
    ScriptedClipboard clipboard;
    const QString cut = " Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,big,big,N,n2|3,,big,big,,|4,,,l4,,|5,n5,Off,l5,Y,n5";
    const QString own = "n3\tOff\tl3\tY\tn3\r\nn4\tOn\tl4\tN\tn4\r\n" + cut;
    const QString shown = "n3\tbig\tbig\tY\tn3\r\nn4\tOn\tl4\tN\tn4\r\n" + cut;
    for (const THidden& place : hiddenPlaces())
        EXPECT_EQ(expectAsWithNothingHidden(run, place), (QStringList{own, shown, own, shown}));
}

// Every operation and key above on grids shown right to left: the presses land where the cells
// are painted and the arrows step the way they point, whatever is hidden.
TEST(HiddenPartsOperations, MirroredEachActsAsOnTheMirroredGridWithNothingHidden) {
    const TMirroredLocale locale;
    const auto mirrored = [](const TOperation& Run) {
        return TOperation([Run](TTwin& t) {
            t.grid->SetBiDiMode(bdRightToLeft);
            return Run(t);
        });
    };
    for (const auto& op : Operations) {
        ScriptedClipboard clipboard;
        expectAsWithNothingHidden(op.name, mirrored(op.run), {}, op.movesRows);
    }
    for (const auto& op : KeyOperations) expectAsWithNothingHidden(op.name, mirrored(op.run), {}, op.movesRows);
}


// Values picked by keys from the list a press on Note's filter button opens, with the column's
// condition taking off a "$" prefix, case-sensitive and not: spellings differing in case are
// offered apart, and each pick keeps the rows showing its value, a value a condition would read
// otherwise held literally.
TEST(HiddenPartsOperations, FilterListPicksKeepTheRowsShowingTheirValue) {
    const TOperation run = [](TTwin& t) {
        const int note = t.grid->RealColIndex(Note);
        const QStringList texts{"$Ab", "$AB", "$a*b", "$A*B", "$AxB"};
        for (int r = 1; r <= DataRows; ++r) t.grid->SetCells(note, r, texts[r - 1]);
        t.grid->SetFilterDropDownAuto(true);
        TDropList& list = t.grid->FilterDropList();
        const TRect header = t.grid->CellRect(Note, 0);
        QStringList out;
        const auto pick = [&](const QString& Value) {
            click(*t.grid, header.Right - 8, header.Top + 8);
            if (out.isEmpty()) {
                QStringList values = list.Items();
                values.removeAll("ghost");  // the list offers the texts of hidden rows too
                out << values.join('/');
            }
            list.SetItemIndex(int(list.Items().indexOf(Value)));
            typeChar(list, QChar(13));
            QStringList rows;
            for (int r = 1; r < t.grid->RowCount(); ++r) rows << t.row(r);
            return rows.join(' ');
        };
        for (const auto& [value, caseSensitive] : {std::pair{"$Ab", true}, {"$Ab", false}, {"$a*b", true}, {"$A*B", false}}) {
            TFilterData& item = *t.grid->Filter().GetColFilter(note);
            item.Prefix = "$";
            item.CaseSensitive = caseSensitive;
            const QString kept = pick(value);
            out << kept << pick("(All)");
        }
        return out;
    };
    expectAsWithNothingHidden("filter list picks", run,
                              {"(All)/$A*B/$a*b/$AB/$Ab/$AxB", "r1", "r1 r2 r3 r4 r5", "r1 r2", "r1 r2 r3 r4 r5", "r3",
                               "r1 r2 r3 r4 r5", "r3 r4", "r1 r2 r3 r4 r5"},
                              false);
}

// A cut of the save range that may empty every cell, over a range from the header down into the
// first row and one from the fixed column into Name: their bases lie outside the save range and
// were not copied, so the cut leaves them. The clipboard's text and the cells as shown after.
TEST(HiddenPartsOperations, CutOfTheSaveRangeKeepsRangesBasedOutsideIt) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.Navigation().AllowClipboardAlways = true;
        g.SaveFixedCells = false;
        const int mode = g.RealColIndex(Mode);
        g.MergeCells(mode, 0, g.RealColIndex(Lock) - mode + 1, 2);
        g.MergeCells(0, 3, g.RealColIndex(Name) + 1, 1);
        g.CutToClipboard();
        return QStringList{Clipboard().AsText(), shownTexts(t)};
    };
    ScriptedClipboard clipboard;
    // The cells are copied as shown: a covered cell as its range.
    const QStringList plain{"n1\tMode\tMode\tY\tn1\r\nn2\tOn\tl2\tN\tn2\r\n3\tOff\tl3\tY\tn3\r\nn4\tOn\tl4\tN\tn4\r\nn5\tOff\tl5\tY\tn5\r\n",
                            "Nr,Name,Mode,Mode,Flag,Note|1,,Mode,Mode,,|2,,,,,|3,3,,,,|4,,,,,|5,,,,,"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), plain);
}

// A range over Mode .. Lock on rows 2 and 3, the hidden column inside it when it stands there, and
// one over Name .. Mode on rows 4 and 5 based in the hidden column when that stands just before
// Name; the grid.
TTestColumnGrid& mergeModeLockAndNameMode(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    const int mode = g.RealColIndex(Mode);
    g.MergeCells(mode, 2, g.RealColIndex(Lock) - mode + 1, 2);
    mergeFromHidden(t, Name, Mode, 4, 5);
    return g;
}

// Lines pasted over a range over Mode .. Lock on rows 2 and 3, the hidden column inside it when it
// stands there, and over one over Name .. Mode on rows 4 and 5 based in the hidden column when that
// stands just before Name: each range takes the field that lands where it shows; the fields on the
// cells it covers would write over it. Then one value filled over them all, its paste event giving
// each cell its own: the ranges again take what lands where they show.
TEST(HiddenPartsOperations, PastedFieldsAndFillsOverMergedRangesLandWhereTheRangesShow) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = mergeModeLockAndNameMode(t);
        Clipboard().SetContent("a\tb\tc\td\r\ne\tf\tg\th\r\ni\tj\tk\tl\r\n", {});
        g.SetSelection({Name, 2, Name, 2});
        g.PasteSelectionFromClipboard();
        QStringList out{shownTexts(t)};
        g.Navigation().AllowSmartClipboard = true;
        g.OnClipboardBeforePasteCell = [&t](TObject*, int ACol, int ARow, QString& Value, bool&) {
            if (Value.startsWith('x')) Value = "x" + t.shown(ACol).left(2) + QString::number(ARow);
        };
        Clipboard().SetContent("x", {});
        g.SetSelection({Name, 1, Note, 5});
        g.PasteSelectionFromClipboard();
        return out << shownTexts(t);
    };
    ScriptedClipboard clipboard;
    // Flag's boxes check only on their true text; Lock is fixed.
    const QStringList plain{"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,a,b,b,N,n2|3,e,b,b,N,n3|4,i,i,l4,N,n4|5,i,i,l5,Y,n5",
                            "Nr,Name,Mode,Lock,Flag,Note|1,xNa1,xMo1,l1,N,xNo1|2,xNa2,xMo2,xMo2,N,xNo2|3,xNa3,xMo2,xMo2,N,xNo3|"
                            "4,xNa4,xNa4,l4,N,xNo4|5,xNa4,xNa4,l5,N,xNo5"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), plain);
}

// Cells read in over the whole grid (its own text file and stream, a cell block loaded at a point,
// pasted and dropped) are told to listeners over every shown column and up to one past the last
// stored one, as on the grid with nothing hidden; and the cells read back are those saved.
TEST(HiddenPartsOperations, CellsReadInAreToldOverTheWholeGrid) {
    const TOperation run = [](TTwin& t) {
        QStringList out;
        TTestColumnGrid& g = *t.grid;
        g.OnCellsChanged = [&](TObject*, TRect R) {
            QString covered;
            for (int c = 0; c < g.ColCount(); ++c) covered += g.RealColIndex(c) >= R.Left && g.RealColIndex(c) <= R.Right ? 'x' : '.';
            out << QStringLiteral("%1%2 rows %3..%4").arg(covered, R.Right >= g.TotalColCount() ? " to the end" : "").arg(R.Top).arg(R.Bottom);
        };
        TMemoryStream text;
        g.SaveToStream(text);
        text.SetPosition(0);
        g.LoadFromStream(text);
        QTemporaryDir dir;
        g.SaveToFile(dir.filePath("cells.txt"), true);
        g.LoadFromFile(dir.filePath("cells.txt"));
        TMemoryStream block;
        g.SaveRectToBinStream({g.RealColIndex(Name), 1, g.RealColIndex(Name), 2}, block);
        block.SetPosition(0);
        g.LoadAtPointFromBinStream({g.RealColIndex(Flag), 3}, block);
        g.Navigation().AllowFmtClipboard = true;
        g.SetSelection({Name, 1, Mode, 2});
        g.CopySelectionToClipboard();
        g.SetSelection({Flag, 4, Flag, 4});
        g.PasteSelectionFromClipboard();
        g.OnCellsChanged = nullptr;
        return out << t.cells();
    };
    ScriptedClipboard clipboard;
    for (const THidden& place : hiddenPlaces()) expectAsWithNothingHidden(run, place);
}

// Rows picked one by one follow a cursor walk onto a range over rows 2 and 3 whose base lies above
// the row the walk reaches: the arrows of the grid and of the text editor, the editor leaving its
// cell sideways, and Enter's advance, also mirrored (where Left walks on). Whether the range holds
// a check box or text, may be edited or not, marks rows as shown or as stored, the marks end on the
// row made current alone.
TEST(HiddenPartsOperations, RowsPickedFollowAWalkOntoARangeWhoseBaseIsAboveTheRowReached) {
    struct TWalk {
        const char* Name;
        TPoint From;
        std::vector<uint16_t> Keys;
        bool InEditor;
        bool Mirrored = false;
    };
    const TWalk walks[] = {{"Up", {Mode, 4}, {VK_UP}, false},
                           {"Down", {Mode, 1}, {VK_DOWN}, false},
                           {"Left", {Lock, 3}, {VK_LEFT}, false},
                           {"Right", {Name, 3}, {VK_RIGHT}, false},
                           {"editor Up", {Note, 4}, {VK_UP}, true},
                           {"editor Down", {Note, 1}, {VK_DOWN}, true},
                           {"editor Enter", {Note, 1}, {VK_RETURN}, true},
                           {"editor Right", {Name, 3}, {VK_END, VK_RIGHT}, true},
                           {"mirrored Left", {Name, 3}, {VK_LEFT}, false, true},
                           {"mirrored Right", {Lock, 3}, {VK_RIGHT}, false, true},
                           {"mirrored editor Left", {Name, 3}, {VK_HOME, VK_LEFT}, true, true},
                           {"mirrored editor Up", {Note, 4}, {VK_UP}, true, true}};
    for (const TWalk& walk : walks)
        for (int pass = 0; pass < 16; ++pass) {
            const bool control = pass & 1, pickedBefore = pass & 2, readOnly = pass & 4, byStoredRow = pass & 8;
            SCOPED_TRACE(QStringLiteral("%1, check box %2, row 5 picked before %3, read-only %4, by stored row %5")
                             .arg(walk.Name)
                             .arg(control)
                             .arg(pickedBefore)
                             .arg(readOnly)
                             .arg(byStoredRow)
                             .toStdString());
            const TMirroredLocale locale(walk.Mirrored);
            const auto run = [&](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                if (walk.Mirrored) g.SetBiDiMode(bdRightToLeft);
                g.MouseActions().SetDisjunctRowSelect(true);
                g.MouseActions().RowSelectPersistent = byStoredRow;
                g.Navigation().CursorWalkEditor = true;
                g.Navigation().AdvanceOnEnter = true;
                g.Navigation().SetAdvanceDirection(adTopBottom);
                // Enter then stops on a range it may not edit, and opens nothing there.
                g.Navigation().AdvanceSkipReadOnlyCells = false;
                for (const int col : {Mode, Note}) {
                    g.MergeCells(g.RealColIndex(col), 2, 1, 2);
                    if (control) g.AddCheckBox(g.RealColIndex(col), 2, false, false);
                    g.SetReadOnly(g.RealColIndex(col), 2, readOnly);
                }
                g.FocusCell(walk.From.X, walk.From.Y);
                g.ClearRowSelect();
                g.SelectRows(g.Row(), 1);
                if (pickedBefore) g.SelectRows(5, 1);
                if (walk.InEditor) keyPress(g, VK_F2);
                for (const uint16_t key : walk.Keys) keyPress(*FocusedControl(), key);
                if (TWinControl* editor = FocusedControl(); editor && editor != t.grid) keyPress(*editor, VK_ESCAPE);
                QString marked = "marked";
                for (int r = g.FixedRows(); r < g.RowCount(); ++r)
                    if (g.IsSelected(Name, r)) marked += " " + t.row(r);
                return QStringList{t.shown(g.Col()) + " " + t.row(g.Row()), marked};
            };
            TTwin plain;
            const QStringList expected = run(plain);
            EXPECT_EQ(expected[1], "marked " + expected[0].section(' ', 1)) << qPrintable(expected[0]);
            for (const THidden& place : hiddenPlaces()) {
                SCOPED_TRACE(QStringLiteral("hidden column %1 row %2").arg(place.Col).arg(place.Row).toStdString());
                TTwin hidden(place);
                EXPECT_EQ(run(hidden), expected);
            }
        }
}

// The cell standing for a range whose first row (or column) is out of view holds what is written
// into the range, its colour too: when that cell goes (its row removed or hidden, every shown row
// of the range removed), when rows are put in before it, when columns go out of view while all
// the range's rows are hidden, the text and colour end once everything shows where the grid that
// hid nothing keeps them.
TEST(HiddenPartsOperations, TextAndColourWrittenThroughTheCellStandingForARangeEndAsWithNothingHidden) {
    expectRangeStepsAsWithNothingHidden({{{RemoveRow, 2}},
                                         {{RemoveRow, 2}, {RemoveRow, 2}, {RemoveRow, 2}},
                                         {{HideRow, 2}},
                                         {{HideRow, 2}, {HideRow, 2}},
                                         {{InsertRow, 2}},
                                         {{InsertRow, 2}, {InsertRow, 2}},
                                         {{HideRow, 2}, {HideRow, 2}, {HideRow, 2}, {HideCol, Name}},
                                         {{HideRow, 2}, {HideRow, 2}, {HideRow, 2}, {HideCol, Mode}}},
                                        true);
}

// A column put in before the first shown column of a range whose first column is hidden lies
// outside the range as shown: moving it, or moving a column of the range onto its place, leaves
// the range as the grid without the hidden parts leaves it; what was written into the range ends
// in its first cell once everything shows.
TEST(HiddenPartsOperations, ColumnPutInBeforeARangesHiddenFirstColumnMovedKeepsTheRangeAsSeen) {
    expectRangeStepsAsWithNothingHidden({{{InsertCol, Name}, {MoveColToEnd, Name}}, {{InsertCol, Name}, {MoveColToName, Flag}}}, true,
                                        true);
}

}  // namespace

namespace {

// The focused cell and the selection's corners, by column header and row.
QStringList focusAndSelection(TTwin& t) {
    const TGridRect s = t.grid->Selection();
    return {t.shown(t.grid->Col()) + " " + t.row(t.grid->Row()),
            t.shown(s.Left) + " " + t.row(s.Top) + " - " + t.shown(s.Right) + " " + t.row(s.Bottom)};
}

// A column taken out or put in before the focused cell: the focus and the selection stay on the
// cells they were on, whatever is hidden before them.
TEST(HiddenPartsOperations, FocusStaysOnItsCellWhenAColumnBeforeItIsTakenOutOrPutIn) {
    for (const bool putIn : {false, true}) {
        const TOperation run = [putIn](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.SetSelection({Lock, 2, Flag, 3});
            QStringList out = focusAndSelection(t);
            if (putIn) g.InsertCols(g.RealColIndex(Mode), 1);
            else g.RemoveCols(g.RealColIndex(Mode), 1);
            return out + focusAndSelection(t);
        };
        // The column put in or taken out reaches the hidden row too.
        expectAsWithNothingHidden(putIn ? "put in" : "taken out", run, {}, true);
    }
}

}  // namespace

namespace {

// Rows sorted by a header click, then a column put in or taken out before the sorted one, or the
// sorted one taken out, and a header clicked again: the sort stays on its column and a second
// click there turns it; once its column is gone a click sorts afresh.
TEST(HiddenPartsOperations, SortStaysOnItsColumnWhenColumnsArePutInOrTakenOut) {
    struct TCase {
        const char* Name;
        std::function<void(TTestColumnGrid&)> Change;
        int Clicked;
        QString Sorted;
    };
    const TCase cases[] = {
        {"put in before", [](TTestColumnGrid& g) { g.InsertCols(g.RealColIndex(Mode), 1); }, Lock + 1, "Lock"},
        {"taken out before", [](TTestColumnGrid& g) { g.RemoveCols(g.RealColIndex(Mode), 1); }, Lock - 1, "Lock"},
        {"itself taken out", [](TTestColumnGrid& g) { g.RemoveCols(g.RealColIndex(Lock), 1); }, Lock, "Flag"},
    };
    for (const TCase& c : cases) {
        const TOperation run = [&c](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.SortSettings().SetShow(true);
            g.SortSettings().Full = false;
            const auto clickHeader = [&](int ACol) {
                const TPoint p = t.middle(ACol, 0);
                click(g, p.X, p.Y);
            };
            clickHeader(Lock);
            c.Change(g);
            const QString before = "sorted on " + t.stored(g.SortSettings().Column);
            clickHeader(c.Clicked);
            return QStringList{before, "sorted on " + t.stored(g.SortSettings().Column), t.cells()};
        };
        TTwin plain;
        const QStringList expected = run(plain);
        EXPECT_EQ(expected[0], QString("sorted on ") + (c.Sorted == "Lock" ? "Lock" : "#-1")) << c.Name;
        EXPECT_EQ(expected[1], "sorted on " + c.Sorted) << c.Name;
        // The Lock column is turned to descending; Flag is sorted ascending, its "N" rows first.
        EXPECT_TRUE(expected[2].contains(c.Sorted == "Lock" ? "|5," : "|2,")) << c.Name << expected[2].toStdString();
        expectAsWithNothingHidden(c.Name, run, expected, true);
    }
}

// Text written as the selection's over the same two ranges: each takes the field that lands where
// it shows, as a paste gives it. The cells it covers keep what they held, as a copy of the cells'
// own texts tells.
TEST(HiddenPartsOperations, SelectionTextOverMergedRangesLandsWhereTheRangesShow) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = mergeModeLockAndNameMode(t);
        g.SetSelection({Name, 2, Name, 2});
        g.SetSelectionAsText("a\tb\tc\td\r\ne\tf\tg\th\r\ni\tj\tk\tl\r\nm\tn\to\tp");
        g.SaveVirtCells = false;
        g.SetSelection({Name, 2, Flag, 5});
        g.CopySelectionToClipboard();
        return QStringList{shownTexts(t), Clipboard().AsText()};
    };
    ScriptedClipboard clipboard;
    // The texts are raw: Flag holds what was written, Lock takes it too.
    const QStringList plain{"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,a,b,b,d,n2|3,e,b,b,h,n3|4,i,i,k,l,n4|5,i,i,o,p,n5",
                            "a\tb\tl2\td\r\ne\tOff\tl3\th\r\ni\tOn\tk\tl\r\nn5\tOff\to\tp\r\n"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), plain);
}

// Rich text pasted again on every row of a block meets a range over Name .. Mode on rows 4 and 5,
// based in the hidden column when that stands just before Name: the range takes it once, where it
// shows, so one undo gives back what it held.
TEST(HiddenPartsOperations, RichTextRepeatedDownABlockWritesARangeOnce) {
    const TOperation run = [](TTwin& t) {
        TExGridUndoRedo undo(t.form);
        t.grid->SetUndoRedo(&undo);
        t.grid->Navigation().AllowRTFClipboard = true;
        t.grid->Navigation().AllowSmartClipboard = true;
        mergeFromHidden(t, Name, Mode, 4, 5);
        t.grid->SetCellEx(t.grid->RealColIndex(Name), 4, "r4");
        Clipboard().SetContent("plain", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 r}")}});
        t.grid->SetSelection({Name, 3, Flag, 5});
        t.grid->PasteSelectionFromClipboard();
        QStringList out{shownTexts(t)};
        undo.Undo();
        return out << shownTexts(t);
    };
    ScriptedClipboard clipboard;
    const QString rows = "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,{\\rtf1 r},Off,l3,Y,n3|";
    const QStringList plain{rows + "4,{\\rtf1 r},{\\rtf1 r},l4,N,n4|5,{\\rtf1 r},{\\rtf1 r},l5,Y,n5",
                            rows + "4,r4,r4,l4,N,n4|5,r4,r4,l5,Y,n5"};
    for (const THidden& place : hiddenPlaces()) EXPECT_EQ(expectAsWithNothingHidden(run, place), plain);
}

// Several values ticked by the pointer in the check list a press on Note's filter button opens:
// the blank one, one a condition would read otherwise and one holding a blank. The rows holding
// any of them stay, and the list opened again shows those ticks and no others.
TEST(HiddenPartsOperations, FilterCheckListTicksKeepTheRowsHoldingThem) {
    const TOperation run = [](TTwin& t) {
        const int note = t.grid->RealColIndex(Note);
        const QStringList texts{"", "a*b", "A*B", "x y", ""};
        for (int r = 1; r <= DataRows; ++r) t.grid->SetCells(note, r, texts[r - 1]);
        t.grid->SetFilterDropDownAuto(true);
        t.grid->FilterDropDownCheck = true;
        TDropCheckList& list = t.grid->FilterCheckList();
        const TRect header = t.grid->CellRect(Note, 0);
        const auto open = [&] { click(*t.grid, header.Right - 8, header.Top + 8); };
        const auto ticks = [&] {
            QStringList ticked;
            for (int i = 0; i < list.Count(); ++i)
                if (list.Checked(i)) ticked << "[" + list.Items()[i] + "]";
            return ticked.join(' ');
        };
        open();
        for (const QString value : {"", "a*b", "x y"}) {
            const TRect r = list.ItemRect(int(list.Items().indexOf(value)));
            click(list, r.Left + TCheckListBox::CheckWidth / 2, (r.Top + r.Bottom) / 2);
        }
        QStringList rows;
        for (int r = 1; r < t.grid->RowCount(); ++r) rows << t.row(r);
        QStringList out{rows.join(' '), ticks()};
        click(*t.grid, t.middle(Nr, 1).X, t.middle(Nr, 1).Y);
        open();
        return out << ticks();
    };
    expectAsWithNothingHidden("filter check list ticks", run, {"r1 r2 r4 r5", "[] [a*b] [x y]", "[] [a*b] [x y]"}, true);
}

}  // namespace

namespace {

// What the grid keeps of a row beside its cells, put on the rows numbered 2 and 3, and the rows
// sorted by each way the grid sorts: every mark stays with its row, the rows out of view keep
// theirs. The picks are kept by shown row and by stored row.
TEST(HiddenPartsOperations, SortTakesEveryRowsMarksWithTheRow) {
    struct TMark {
        const char* Name;
        std::function<void(TTwin&, int ARow)> Put;
        std::function<bool(TTwin&, int ARow)> Has;
    };
    const TMark marks[] = {
        {"disabled", [](TTwin& t, int r) { t.grid->SetRowEnabled(r, false); },
         [](TTwin& t, int r) { return !t.grid->RowEnabled(r); }},
        // Kept whether or not they are shown.
        {"modified", [](TTwin& t, int r) { t.grid->SetRowModified(t.grid->RealRowIndex(r), true); },
         [](TTwin& t, int r) { return t.grid->RowModified(t.grid->RealRowIndex(r)); }},
        {"picked", [](TTwin& t, int r) { t.grid->SelectRows(r, 1); },
         [](TTwin& t, int r) { return t.grid->IsSelected(Name, r); }},
        {"sized", [](TTwin& t, int r) { t.grid->SetRowHeights(r, 40); },
         [](TTwin& t, int r) { return t.grid->RowHeights(r) == 40; }},
        // The control stands on the cell that holds it.
        {"control",
         [](TTwin& t, int r) { t.grid->SetCellControls(t.grid->RealColIndex(Note), r, new TEdit(t.form)); },
         [](TTwin& t, int r) {
             const TControl* control = t.grid->CellControls(t.grid->RealColIndex(Note), r);
             return control && control->Top() == t.grid->CellRect(Note, r).Top - 1;
         }},
    };
    struct TPath {
        const char* Name;
        std::function<void(TTestColumnGrid&)> Sort;
    };
    const TPath paths[] = {
        {"texts", [](TTestColumnGrid& g) { g.Sort(g.RealColIndex(Name), sdDescending); }},
        {"numbers", [](TTestColumnGrid& g) { g.Sort(0, sdDescending); }},
        {"compared one by one",
         [](TTestColumnGrid& g) {
             g.OnGetFormat = [](TObject*, int, TSortStyle& Style, QString&, QString&) { Style = ssCustom; };
             g.OnCustomCompare = [](TObject*, QString A, QString B, int& Res) { Res = QString::compare(B, A); };
             g.Sort(g.RealColIndex(Name), sdAscending);
         }},
        {"indexed",
         [](TTestColumnGrid& g) {
             g.SortIndexes().AddIndex(g.RealColIndex(Mode), true);
             g.SortIndexes().AddIndex(g.RealColIndex(Name), false);
             g.QSortIndexed();
         }},
        {"grouped",
         [](TTestColumnGrid& g) {
             const int first = g.RealRowIndex(1);
             g.AddNode(first, g.RealRowIndex(DataRows) - first + 1);
             g.SortSettings().Column = g.RealColIndex(Name);
             g.SortSettings().Direction = sdDescending;
             g.QSortGroup();
         }},
        {"unsorted after a sort",
         [](TTestColumnGrid& g) {
             g.Sort(g.RealColIndex(Name), sdDescending);
             g.QUnSort();
         }},
    };
    for (const TPath& path : paths)
        for (const bool byStoredRow : {false, true}) {
            const TOperation run = [&](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                g.MouseActions().SetDisjunctRowSelect(true);
                g.MouseActions().RowSelectPersistent = byStoredRow;
                for (const TMark& mark : marks)
                    for (const int r : {2, 3}) mark.Put(t, r);
                // The row out of view keeps its own mark and gives it to no row.
                if (t.hidden.Row >= 0) g.SetRowModified(t.hidden.Row, true);
                path.Sort(g);
                QStringList out{"rows " + t.cells()};
                for (const TMark& mark : marks) {
                    QString on;
                    for (int r = 1; r < g.RowCount(); ++r)
                        if (mark.Has(t, r)) on += g.Cells(0, r);
                    out << QStringLiteral("%1 on %2").arg(mark.Name, on);
                }
                return out << (t.hidden.Row < 0 || g.RowModified(t.hidden.Row) ? "hidden row kept" : "hidden row lost");
            };
            TTwin plain;
            const QStringList expected = run(plain);
            const QString name = QStringLiteral("%1, picks by %2 row").arg(path.Name, byStoredRow ? "stored" : "shown");
            for (const TMark& mark : marks) {
                const QString line = expected[&mark - marks + 1];
                EXPECT_TRUE(line.endsWith(" on 23") || line.endsWith(" on 32")) << name.toStdString() << ": " << line.toStdString();
            }
            expectAsWithNothingHidden(name.toUtf8().constData(), run, expected, true);
        }
}



// ---- the looks the columns give: on the screen and on paper, with cells of their own, a
// selection, columns and rows swapped and moved

// How the shown cell (ACol, ARow) is painted: brush, gradient end, fixed and selected, with the
// selection shown; font colour and size and alignment of its text; and its print brush, font and
// borders.
QString cellLooks(TTwin& t, int ACol, int ARow) {
    TTestColumnGrid& g = *t.grid;
    const TCellVisuals shown = CellVisuals(g, ACol, ARow, 0, true), text = CellVisuals(g, ACol, ARow, 0, false);
    // Printed: the stored column, not remapped.
    TCellVisuals print;
    const int real = g.RealColIndex(ACol);
    g.GetVisualProperties(real, ARow, print.State, true, false, false, print.Brush, print.ColorTo, print.MirrorColor,
                          print.MirrorColorTo, print.Font, print.HA, print.VA, print.WW, print.GD);
    TPen pen;
    TCellBorders borders;
    g.GetCellPrintBorder(real, ARow, pen, borders);
    QString printed;
    for (const TCellBorder side : {cbTop, cbLeft, cbRight, cbBottom}) printed += borders.Contains(side) ? '+' : '-';
    return QStringLiteral("%1>%2%3%4 %5/%6 %7 print %8 %9 %10")
        .arg(shown.Brush.Color, 0, 16)
        .arg(shown.ColorTo, 0, 16)
        .arg(shown.State & gdFixed ? " fixed" : "")
        .arg(shown.State & gdSelected ? " selected" : "")
        .arg(text.Font.Color(), 0, 16)
        .arg(text.Font.Size())
        .arg(int(text.HA))
        .arg(print.Brush.Color, 0, 16)
        .arg(print.Font.Color(), 0, 16)
        .arg(printed);
}

QStringList allCellLooks(TTwin& t) {
    QStringList out;
    for (int r = 0; r < t.grid->RowCount(); ++r)
        for (int c = 0; c < t.grid->ColCount(); ++c) out << t.shown(c) + " " + t.row(r) + " " + cellLooks(t, c, r);
    return out;
}

// Every column, the hidden one too, looks unlike the others: colours, fonts, alignments, borders;
// Mode and Ghost banded.
void giveColumnsTheirLooks(TTwin& t) {
    for (int i = 0; i < t.grid->Columns().Count(); ++i) {
        TGridColumnItem& item = *t.grid->Columns().Items(i);
        const TColor own = TColor(qHash(item.Header()) & 0xFFFFFF);
        item.SetColor(own);
        item.Font().SetColor(own ^ 0x0F0F0F);
        item.Font().SetSize(8 + int(own % 5));
        item.HeaderFont().SetColor(own ^ 0xF0F0F0);
        item.SetAlignment(TAlignment(own % 3));
        item.SetHeaderAlignment(TAlignment((own / 3) % 3));
        item.SetShowBands(item.Header() == "Mode" || item.Header() == "Ghost");
        item.PrintColor = own ^ 0x333333;
        item.PrintFont().SetColor(own ^ 0x555555);
        item.PrintFontCustom = item.Header() != "Flag";
        item.PrintBorderCustom = item.Header() != "Mode";
        item.PrintBorders = {};
        if (own & 1) item.PrintBorders.Include(cbTop);
        if (own & 2) item.PrintBorders.Include(cbRight);
    }
}

TEST(HiddenPartsOperations, LooksTheColumnsGiveAsWithNothingHidden) {
    const TMirroredLocale locale;
    for (const bool mirrored : {false, true}) {
        const TOperation run = [mirrored](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            if (mirrored) g.SetBiDiMode(bdRightToLeft);
            const auto real = [&](int ACol) { return g.RealColIndex(ACol); };
            giveColumnsTheirLooks(t);
            g.Bands().SetActive(true);
            g.Bands().Print = true;
            g.Bands().SetPrimaryColor(clLime);
            g.Bands().SetSecondaryColor(clAqua);
            QStringList out = allCellLooks(t);
            // Cells with looks of their own, and records made for cells without one.
            g.SetColors(real(Note), 2, clYellow);
            g.SetAlignments(real(Name), 3, taCenter);
            g.SetFontColors(real(Mode), 4, clRed);
            for (const TPoint cell : {TPoint{Lock, 3}, TPoint{Flag, 2}, TPoint{Nr, 2}, TPoint{Name, 0}})
                g.GetCellProperties(real(cell.X), cell.Y);
            g.SetSelection({Name, 2, Flag, 3});
            out += allCellLooks(t);
            g.SwapColumns(Name, Note);
            g.SwapRows(1, 4);
            g.MoveRow(5, 2);
            g.MoveColumn(Mode, Flag);
            g.SetColors(real(Mode), 1, clRed);
            g.SetColors(real(Note), 4, clBlue);
            out += allCellLooks(t);
            g.MouseActions().SetDisjunctColSelect(true);
            g.SetColSelect(Note, true);
            return out + allCellLooks(t);
        };
        expectAsWithNothingHidden(mirrored ? "mirrored looks" : "looks", run, {}, true);
    }
}

// A row coloured, and another's text coloured, reach the cells beyond the fixed column: with the
// stored column before the fixed one hidden, the first shown column is the fixed one and keeps its
// look.
TEST(HiddenPartsOperations, RowColoursLeaveTheFixedColumnAlsoBehindAHiddenOne) {
    const TOperation run = [](TTwin& t) {
        t.grid->SetRowColor(2, clYellow);
        t.grid->SetRowFontColor(3, clRed);
        QStringList out;
        for (int c = Nr; c <= Note; ++c) {
            TGridDrawState state = 0;
            TBrush brush;
            TFont font;
            t.look(c, 3, state, brush, font);
            out << t.painted(c, 2) + QStringLiteral(" text %1").arg(font.Color(), 0, 16);
        }
        return out;
    };
    expectAsWithNothingHidden(run, THidden{0, -1});
    expectAsWithNothingHidden("row colours", run, {}, false);
}

}  // namespace

namespace {

// The text editor opened on texts it shows otherwise than they are stored (tags, a line break,
// more characters than the column takes, blanks) and on a range around the hidden parts, then
// left unchanged every way a user leaves it, every value validated, also mirrored: no cell
// changes and the grid is not modified.
TEST(HiddenPartsOperations, TextEditorLeftUnchangedEveryWayWritesNothing) {
    const QString stored[] = {"<b>x</b> y", "a\r\nb", "abcdefgh", "  sp  "};
    const TOperation run = [&stored](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        g.AlwaysValidate = true;
        g.Navigation().CursorWalkEditor = true;
        g.SetOptions(g.Options() | goTabs);
        markRowsByStoredRow(t);
        g.SelectRows(4, 1);
        auto* other = new TEdit(t.form);
        other->SetParent(t.form);
        other->SetBounds(0, 320, 80, 24);
        g.OnCellValidate = [&t](TObject*, int ACol, int ARow, QString& Value, bool&) { t.note("validate " + Value, t.stored(ACol), ARow); };
        g.OnEditChange = [&t](TObject*, int ACol, int ARow, QString Value) { t.note("change " + Value, t.shown(ACol), ARow); };
        const int name = g.RealColIndex(Name), mode = g.RealColIndex(Mode);
        g.MergeCells(name, 2, mode - name + 1, 1);
        g.SetCells(name, 2, stored[0]);
        g.SetCells(name, 3, stored[0]);
        g.SetCells(g.RealColIndex(Note), 3, stored[1]);
        g.SetCells(name, 4, stored[2]);
        g.SetCells(g.RealColIndex(Note), 4, stored[3]);
        const auto keys = [](std::vector<uint16_t> Keys, TShiftState Shift = 0) {
            return [Keys, Shift](TTwin&) {
                for (const uint16_t key : Keys) keyPress(*FocusedControl(), key, Shift);
            };
        };
        const std::pair<const char*, std::function<void(TTwin&)>> ways[] = {
            {"Escape", keys({VK_ESCAPE})},
            {"Enter", keys({VK_RETURN})},
            {"Tab", keys({VK_TAB})},
            {"Shift+Tab", keys({VK_TAB}, ssShift)},
            {"Up", keys({VK_UP})},
            {"Down", keys({VK_DOWN})},
            {"End Right", keys({VK_END, VK_RIGHT})},
            {"Home Left", keys({VK_HOME, VK_LEFT})},
            {"Shift+Right", keys({VK_END, VK_RIGHT}, ssShift)},
            {"press", [](TTwin& t) { const TPoint at = t.middle(Note, 5); click(*t.grid, at.X, at.Y); }},
            {"wheel", [](TTwin& t) {
                 for (int notch = 0; notch < 3; ++notch) t.grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
             }},
            {"focus away", [other](TTwin&) { other->SetFocus(); }},
        };
        QStringList out;
        for (const TPoint cell : {TPoint{Name, 2}, TPoint{Name, 3}, TPoint{Note, 3}, TPoint{Name, 4}, TPoint{Note, 4}})
            for (const auto& [way, leave] : ways) {
                g.Modified = false;
                g.SetFocus();
                g.FocusCell(cell.X, cell.Y);
                keyPress(g, VK_F2);
                leave(t);
                processPosted();
                if (TWinControl* editor = FocusedControl(); editor && editor != &g && editor != other) keyPress(*editor, VK_ESCAPE);
                out << QStringLiteral("%1 %2 %3: modified %4").arg(t.shown(cell.X), t.row(cell.Y), way).arg(g.Modified)
                    << t.marks() << t.cells();
            }
        return out << t.cells() << t.log;
    };
    TTwin plain;
    const QStringList got = run(plain);
    // An advance onto the box of Flag clicks it: that is the only change.
    const QRegularExpression texts(R"(^Nr.*\|2,<b>x</b> y,On,l2,[YN],n2\|3,<b>x</b> y,Off,l3,Y,a\r\nb\|4,abcdefgh,On,l4,N,  sp  \|)");
    for (const QString& line : got) {
        if (line.contains("modified")) {
            EXPECT_TRUE(line.endsWith("modified 0")) << line.toStdString();
        }
        if (line.startsWith("Nr")) {
            EXPECT_TRUE(texts.match(line).hasMatch()) << line.toStdString();
        }
        EXPECT_FALSE(line.startsWith("change")) << line.toStdString();
    }
    expectAsWithNothingHidden("text editor left unchanged", run, got, false);
    const TMirroredLocale locale;
    expectAsWithNothingHidden("mirrored", [&run](TTwin& t) {
        t.grid->SetBiDiMode(bdRightToLeft);
        return run(t);
    }, {}, false);
}

}  // namespace

namespace {

// The footer strip scrolled sideways with a range merged over its cells, and its previews, on a
// mirrored grid: painted, clicked and hinted as with nothing hidden.
TEST(HiddenPartsOperations, MirroredFooterStripAsWithNothingHidden) {
    const TMirroredLocale locale;
    expectAsWithNothingHidden("mirrored footer strip", [](TTwin& t) {
        t.grid->SetBiDiMode(bdRightToLeft);
        return footerStripScrolledAndPreviewed(t);
    }, {}, false);
}

// A fill whose first cell is one the paste may not write (Lock, a fixed column) goes on with what
// was pasted, over the hidden parts as with nothing hidden: a value, a series, repeated texts
// (the check box of Flag takes any text but its true one as unchecked).
TEST(HiddenPartsOperations, SelectionFilledFromAReadOnlyFirstCellTakesWhatWasPasted) {
    ScriptedClipboard clipboard;
    expectAsWithNothingHidden("fill from a read-only first cell", [](TTwin& t) {
        t.grid->Navigation().AllowSmartClipboard = true;
        return QStringList{pastedOver(t, "x", {Lock, 1, Note, 2}), pastedOver(t, "1\t3", {Lock, 3, Note, 3}),
                           pastedOver(t, "a\tb", {Lock, 4, Note, 4})} + t.log;
    }, {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,N,x|2,n2,On,l2,N,x|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
        "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,N,x|2,n2,On,l2,N,x|3,n3,Off,l3,N,1|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
        "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,N,x|2,n2,On,l2,N,x|3,n3,Off,l3,N,1|4,n4,On,l4,N,a|5,n5,Off,l5,Y,n5",
        "changed Lock..Note rows r1..r2", "changed Lock..Flag rows r3..r3", "changed Lock..Note rows r3..r3",
        "changed Lock..Flag rows r4..r4", "changed Lock..Note rows r4..r4"}, false);
}

}  // namespace

namespace {

// Picked cells go with their rows through every sort, and with a single-column sort only those of
// the sorted column, wherever a column and a row are out of view.
TEST(HiddenPartsOperations, SortTakesPickedCellsWithTheirRows) {
    const struct {
        const char* Name;
        std::function<void(TTestColumnGrid&)> Sort;
    } paths[] = {
        {"texts", [](TTestColumnGrid& g) { g.Sort(g.RealColIndex(Name), sdDescending); }},
        {"indexed",
         [](TTestColumnGrid& g) {
             g.SortIndexes().AddIndex(g.RealColIndex(Name), false);
             g.QSortIndexed();
         }},
        {"unsorted after a sort",
         [](TTestColumnGrid& g) {
             g.Sort(g.RealColIndex(Name), sdDescending);
             g.QUnSort();
         }},
        {"single column",
         [](TTestColumnGrid& g) {
             g.SortSettings().SingleColumn = true;
             g.Sort(g.RealColIndex(Name), sdDescending);
         }},
    };
    for (const auto& path : paths) {
        const TOperation run = [&](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.MouseActions().SetDisjunctCellSelect(true);
            g.SetSelectedCells(Name, 2, true);
            g.SetSelectedCells(Note, 3, true);
            path.Sort(g);
            QStringList picked;
            for (int i = 0; i < g.SelectedCellsCount(); ++i)
                picked << t.shown(g.SelectedCell(i).X) + " " + t.row(g.SelectedCell(i).Y) + " " +
                              g.Cells(g.RealColIndex(g.SelectedCell(i).X), g.SelectedCell(i).Y);
            picked.sort();
            return QStringList{"rows " + t.cells(), picked.join(';')};
        };
        expectAsWithNothingHidden(path.Name, run, {}, true);
    }
}

}  // namespace

namespace {

// Rows moved or put in several at once in front of the cell standing for a range whose first
// row is out of view, or taking that cell along, or a row put in there and taken out again: what
// was written through it ends where the grid that hid nothing keeps it.
TEST(HiddenPartsOperations, TextWrittenThroughTheStandInEndsAsWithNothingHiddenAcrossRowMovesAndRowLists) {
    expectRangeStepsAsWithNothingHidden({{{MoveRowUp, 2}},
                                         {{MoveRowUp, 3}},
                                         {{MoveRowUp, 5}},
                                         {{RowsUpByKeys, 2}},
                                         {{RowsUpByKeys, 3}},
                                         {{RowsDownByKeys, 1}},
                                         {{RowsDownByKeys, 2}},
                                         {{InsertRowList, 2}},
                                         {{InsertRowList, 1}},
                                         {{InsertRowList, 3}},
                                         {{SwapRowTwoDown, 1}},
                                         {{SwapRowTwoDown, 2}},
                                         {{SwapRowTwoDown, 3}},
                                         {{RowUpByKey, 2}},
                                         {{RowUpByKey, 3}},
                                         {{RowUpByKey, 5}},
                                         // The row put in before that cell taken out again.
                                         {{InsertRowList, 1}, {RemoveRow, 3}},
                                         {{InsertRow, 2}, {RemoveRow, 2}}},
                                        true);
}

}  // namespace

namespace {

// A range over Name .. Lock from the hidden row (stored 2) down to the row numbered 4, with "w"
// written through the cell standing for it.
void writtenThroughTheStandIn(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    g.MergeCells(Name, 2, Lock - Name + 1, 4);
    g.HideRow(2);
    g.SetCellEx(Name, 2, "w");
    ASSERT_EQ(g.Cells(Name, 2), "w");
}

// Everything shown: each row's number with its Name, in the order of the numbers.
QString namesByNumber(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    g.UnHideRowsAll();
    QStringList names;
    for (int r = 1; r < g.RowCount(); ++r) names << g.Cells(0, r) + "=" + g.Cells(Name, r);
    names.sort();
    return names.join(' ');
}

// Rows sorted tear apart a range whose first row is out of view: what was written through the
// cell standing for it ends in that first row once it shows, and the cell keeps its own text.
TEST(HiddenPartsOperations, SortTearingARangeWhoseFirstRowIsHiddenLeavesItsTextToThatRow) {
    TTwin t({-1, 2});
    writtenThroughTheStandIn(t);
    t.grid->Sort(0, sdDescending);
    EXPECT_EQ(namesByNumber(t), "1=n1 2=n2 3=n3 4=n4 5=n5 g=w");
}

}  // namespace

namespace {

// Grouping puts header rows in before the cell standing for a range whose first row is out of
// view and sorts the rows; ungrouping takes the headers out again. What was written through
// that cell ends in the range's first row once everything shows.
TEST(HiddenPartsOperations, GroupingAroundARangeWhoseFirstRowIsHiddenLeavesItsTextToThatRow) {
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted for grouping" : "grouped as it stands");
        TTwin t({-1, 2});
        writtenThroughTheStandIn(t);
        t.grid->SortSettings().AutoSortForGrouping = sorted;
        t.grid->Group(Note);
        t.grid->UnGroup();
        EXPECT_EQ(namesByNumber(t), "1=n1 2=n2 3=n3 4=n4 5=n5 g=w");
    }
}

}  // namespace

namespace {

// The row standing for a range whose first row is out of view goes out of view and comes back,
// by hand or by a row list (as a filter hides rows), with texts written through each row that
// stood for it; in whatever order the rows and columns show again at the end, what was written
// ends in the range's first cell, as in the grid that hid nothing.
TEST(HiddenPartsOperations, RowsStandingForARangeHiddenAndShownInAnyOrderLeaveTheWrittenTextInItsFirstCell) {
    expectRangeStepsAsWithNothingHidden({{{HideRow, 2}},
                                         {{HideRow, 2}, {ShowRow, 0}},
                                         {{HideRow, 2}, {WriteText, 0}, {ShowRow, 0}},
                                         {{HideRow, 2}, {HideRow, 2}, {ShowRow, 0}},
                                         {{ListRow, 2}, {ShowListRows, 0}},
                                         {{ListRow, 2}, {WriteText, 0}, {ShowListRows, 0}},
                                         {{ListRow, 2}, {HideRow, 2}, {ShowListRows, 0}},
                                         {{ListRow, 2}, {WriteText, 0}, {HideRow, 2}, {ShowListRows, 0}},
                                         {{HideRow, 2}, {WriteText, 0}, {ListRow, 2}, {WriteText, 0}, {ShowListRows, 0}},
                                         {{HideRow, 2}, {ListRow, 2}, {ShowRow, 0}, {ShowListRows, 0}}},
                                        true, false, {RowsFirst, ColumnsFirst, EachRowFromFirst, EachRowFromLast, EachColumnThenEachRowFromLast});
}

}  // namespace

namespace {

// Cells loaded from a stream while a range's first row or first column is out of view are what
// the cells standing for the range hold of their own, also over a text written before the load:
// showing everything again moves none of them into the range's first cell, and none gets back
// what it held before the load.
TEST(HiddenPartsOperations, CellsLoadedWhileARangesFirstRowOrColumnIsHiddenStayWhereTheyWereLoaded) {
    for (int k = 0; k < 4; ++k) {
        const bool csv = k >= 2, row = k % 2 == 0;
        SCOPED_TRACE(QStringLiteral("%1, %2")
                         .arg(csv ? "comma separated" : "cell stream", row ? "first row hidden" : "first column hidden")
                         .toStdString());
        TTwin source, t;
        TMemoryStream stream;
        QByteArray text;
        for (int r = 0; r < source.grid->RowCount(); ++r) {
            QStringList line;
            for (int c = 0; c < source.grid->ColCount(); ++c) {
                if (r > 0 && c > 0) source.grid->SetCells(c, r, QStringLiteral("L%1.%2").arg(c).arg(r));
                line << source.grid->Cells(c, r);
            }
            text += line.join(',').toLatin1() + "\r\n";
        }
        if (csv) stream.Write(text.constData(), text.size());
        else source.grid->SaveToStream(stream);
        stream.SetPosition(0);
        TTestColumnGrid& g = *t.grid;
        g.MergeCells(Name, 2, 3, 3);
        if (row) g.HideRow(2);
        else g.HideColumn(Name);
        g.SetCellEx(g.RealColIndex(Name), 2, "w");
        if (csv) g.LoadFromCSVStream(stream);
        else g.LoadFromStream(stream);
        const int standCol = g.RealColIndex(Name), standRow = g.RealRowIndex(2);
        g.UnHideRowsAll();
        g.UnHideColumnsAll();
        EXPECT_EQ(g.Cells(Name, 2), "n2");
        EXPECT_EQ(g.AllGridCells(standCol, standRow), "L1.2");
    }
}

}  // namespace

namespace {

// As above, the hidden parts shown again columns first or one at a time: a range split by the
// move while its first row is hidden too still takes what was written into it.
TEST(HiddenPartsOperations, ColumnPutInBeforeARangesHiddenFirstColumnMovedKeepsTheRangeAsSeenInAnyShowOrder) {
    expectRangeStepsAsWithNothingHidden({{{InsertCol, Name}, {MoveColToEnd, Name}}, {{InsertCol, Name}, {MoveColToName, Flag}}}, true,
                                        true, {ColumnsFirst, EachRowFromFirst, EachColumnThenEachRowFromLast});
}

}  // namespace

namespace {

// The steps of the text and colour written through the cell standing for a range, the hidden
// parts shown again columns first or one at a time.
TEST(HiddenPartsOperations, TextAndColourWrittenThroughTheCellStandingForARangeEndAsWithNothingHiddenInAnyShowOrder) {
    expectRangeStepsAsWithNothingHidden({{{RemoveRow, 2}},
                                         {{HideRow, 2}},
                                         {{HideRow, 2}, {HideRow, 2}},
                                         {{HideRow, 2}, {HideRow, 2}, {HideRow, 2}, {HideCol, Name}},
                                         {{HideRow, 2}, {HideRow, 2}, {HideRow, 2}, {HideCol, Mode}}},
                                        true, false, {ColumnsFirst, EachRowFromFirst, EachRowFromLast, EachColumnThenEachRowFromLast});
}

// The range's first column and row hidden, a row put in before the cell standing for it: shown
// columns first, what was written into the new row still goes to the range's first cell.
TEST(HiddenPartsOperations, TextWrittenIntoARowPutInBeforeTheCellStandingForARangeEndsInItsFirstCellColumnsShownFirst) {
    expectRangeStepsAsWithNothingHidden({{{InsertRow, 2}}}, true, false, {ColumnsFirst});
}

}  // namespace

namespace {

// A column moved in front of a range whose first column (and first row) is hidden stands outside
// the range as it shows: the range starts at its first shown column from then on, with what was
// written into it, and its first column, shown again, stays outside it, as if the range never
// reached it.
TEST(HiddenPartsOperations, ColumnMovedBeforeARangesShownStartKeepsTheRangeAsSeen) {
    for (const THidden& place : {THidden{Name, -1}, THidden{Name, 2}})
        for (const bool writtenBefore : {false, true}) {
            SCOPED_TRACE(QStringLiteral("hidden row %1%2").arg(place.Row).arg(writtenBefore ? ", written before" : "").toStdString());
            TTwin plain, hidden(place), seen(place);
            mergeRangeAndHide(plain, false);
            mergeRangeAndHide(hidden, true);
            // Everything shown, stored as shown: the range from Name, over the hidden row too.
            seen.grid->UnHideRowsAll();
            seen.grid->UnHideColumnsAll();
            seen.grid->MergeCells(Name + 1, 2, 3, place.Row == 2 ? 4 : 3);
            // Through the range's first shown cell, at the shown column First.
            const auto write = [&](int First, const QString& Text) {
                plain.grid->SetCellEx(plain.grid->RealColIndex(First), 2, Text);
                hidden.grid->SetCellEx(hidden.grid->RealColIndex(First), 2, Text);
                const TPoint base = seen.grid->BaseCell(Name + First, 2);
                seen.grid->SetCells(base.X, base.Y, Text);
            };
            if (writtenBefore) write(Name, "v");
            for (TTwin* t : {&plain, &hidden}) t->grid->MoveColumn(Flag, Name);
            seen.grid->MoveColumn(Flag + 1, Name + 1);
            if (!writtenBefore) write(Mode, "w");
            EXPECT_EQ(paintedTexts(hidden), paintedTexts(plain));
            EXPECT_EQ(shownMerges(hidden), shownMerges(plain));
            EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(seen));
        }
}

}  // namespace

namespace {

// A range split by a column move while its first row or column is hidden, the column whose cell
// stood for it then taken out: what was written into the range ends in its first cell.
TEST(HiddenPartsOperations, TextWrittenForASplitRangeOutlivesTheColumnThatStoodForIt) {
    expectRangeStepsAsWithNothingHidden({{{InsertCol, Name}, {MoveColToName, Lock}, {RemoveCol, Lock}},
                                         {{InsertCol, Name}, {MoveColToName, Flag}, {RemoveCol, Lock}},
                                         {{InsertCol, Name}, {MoveColToName, Flag}, {RemoveCol, Mode}}},
                                        true, true);
}

// Joining columns through a range whose first column or row is hidden: the cell standing for the
// range joins its own text, or hands it to the column it is joined into, and what was written
// into the range stays the range's; everything shown, the cells are those of the grid that never
// hid anything.
TEST(HiddenPartsOperations, JoiningColumnsThroughACellStandingForARangeActsAsWithNothingHidden) {
    for (const THidden& place : {THidden{Name, -1}, THidden{-1, 2}, THidden{Name, 2}})
        for (const bool written : {false, true})
            for (const bool intoNr : {false, true}) {
                SCOPED_TRACE(QStringLiteral("hidden column %1 row %2%3%4")
                                 .arg(place.Col)
                                 .arg(place.Row)
                                 .arg(written ? ", written" : "", intoNr ? ", Name into Nr" : ", Flag into Name")
                                 .toStdString());
                TTwin hidden(place), never(place);
                mergeRangeAndHide(hidden, true);
                mergeRangeAndHide(never, true, false);
                if (written) {
                    const int col = hidden.grid->RealColIndex(Name);
                    const TPoint base = never.grid->BaseCell(col, hidden.grid->RealRowIndex(2));
                    hidden.grid->SetCellEx(col, 2, "v");
                    never.grid->SetCells(base.X, base.Y, "v");
                }
                const int name = hidden.grid->RealColIndex(Name), flag = hidden.grid->RealColIndex(Flag);
                for (TTwin* t : {&hidden, &never}) {
                    if (intoNr) t->grid->MergeCols(Nr, name, " ");
                    else t->grid->MergeCols(name, flag, " ");
                }
                EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
            }
}

}  // namespace

namespace {

// A column call on the range while its first column or row (or both) is hidden, a text written
// into the range through its first shown cell before; shown again, rows first or columns first,
// every stored cell holds what the grid that never hid anything holds. Columns by shown index.
enum TColumnCallKind { SwapCols, MoveCol, SplitRange, HideStandInColumn };
struct TColumnCall {
    TColumnCallKind Kind;
    int A = Name, B = Flag;
};

void expectColumnCallsAsWithNothingHidden(const std::vector<THidden>& Places, const std::vector<TColumnCall>& Calls) {
    for (const THidden& place : Places)
        for (const TColumnCall& call : Calls)
            for (const bool columnsFirst : {false, true}) {
                SCOPED_TRACE(QStringLiteral("hidden column %1 row %2, call %3 %4 %5%6")
                                 .arg(place.Col)
                                 .arg(place.Row)
                                 .arg(call.Kind)
                                 .arg(call.A)
                                 .arg(call.B)
                                 .arg(columnsFirst ? ", columns shown first" : "")
                                 .toStdString());
                TTwin hidden(place), never(place);
                mergeRangeAndHide(hidden, true);
                mergeRangeAndHide(never, true, false);
                TTestColumnGrid& h = *hidden.grid;
                TTestColumnGrid& n = *never.grid;
                const int a = h.RealColIndex(call.A), b = h.RealColIndex(call.B), row = h.RealRowIndex(2);
                const TPoint base = n.BaseCell(a, row);
                h.SetCellEx(a, 2, "v");
                n.SetCells(base.X, base.Y, "v");
                switch (call.Kind) {
                case SwapCols:
                    h.SwapColumns(call.A, call.B);
                    n.SwapColumns(a, b);
                    break;
                case MoveCol:
                    h.MoveColumn(call.A, call.B);
                    n.MoveColumn(a, b);
                    break;
                case SplitRange:
                    h.SplitCells(a, 2);
                    n.SplitCells(a, row);
                    break;
                case HideStandInColumn: h.HideColumn(a); break;
                }
                if (columnsFirst) h.UnHideColumnsAll();
                EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(never));
            }
}

// Columns swapped with one of the range's or moved out of it split the range, as splitting it
// by hand does; its first column shown again takes what was written into it, also while its
// first row is still hidden.
TEST(HiddenPartsOperations, ColumnsSwappedOrMovedThroughARangeWithAStandInEndAsWithNothingHidden) {
    const std::vector<TColumnCall> calls{{SwapCols}, {SwapCols, Mode}, {MoveCol, Name, Note}, {MoveCol, Lock, Name}, {SplitRange}};
    expectColumnCallsAsWithNothingHidden({{Name, -1}, {Name, 2}}, calls);
    expectColumnCallsAsWithNothingHidden({{-1, 2}}, {calls[0], calls[2], calls[3]});
    // The cell standing for the range goes out of view while the first row is hidden.
    expectColumnCallsAsWithNothingHidden({{-1, 2}, {Name, 2}}, {TColumnCall{HideStandInColumn}});
}

// A range whose first row alone is hidden split by a swap of its inner columns or by hand: what
// was written into the cell that stood for it goes to the range's first cell as the row shows.
TEST(HiddenPartsOperations, RangeWithAStandInSplitOrItsStandInColumnHiddenEndsAsWithNothingHidden) {
    expectColumnCallsAsWithNothingHidden({{-1, 2}}, {TColumnCall{SwapCols, Mode}});
    expectColumnCallsAsWithNothingHidden({{-1, 2}}, {TColumnCall{SplitRange}});
}

}  // namespace

// Each way to sort, by a call or by presses on the headers, with the row headers kept in place,
// a footer row, the current row followed or one column sorted on its own: every row keeps its
// cells, the footer and the row headers stay, the current row is where the grid with nothing
// hidden puts it.
TEST(HiddenPartsOperations, SortsWithTheirSettingsActAsWithNothingHidden) {
    struct TSetting {
        const char* Name;
        std::function<void(TTestColumnGrid&)> Set;
    };
    const TSetting settings[] = {
        {"row headers kept", [](TTestColumnGrid& g) { g.SortSettings().NormalCellsOnly = true; }},
        {"a footer row", [](TTestColumnGrid& g) { g.SetFixedFooters(1); }},
        {"the current row followed", [](TTestColumnGrid& g) { g.Navigation().MoveRowOnSort = true; }},
        {"one column", [](TTestColumnGrid& g) { g.SortSettings().SingleColumn = true; }},
    };
    const auto press = [](TTwin& t, int ACol, int Keys) {
        const TPoint at = t.middle(ACol, 0);
        mouseMessage(*t.grid, WM_LBUTTONDOWN, at.X, at.Y, MK_LBUTTON | Keys);
        mouseMessage(*t.grid, WM_LBUTTONUP, at.X, at.Y, Keys);
    };
    struct TPath {
        const char* Name;
        std::function<QStringList(TTwin&)> Sort;
    };
    const TPath paths[] = {
        {"sorted", [](TTwin& t) {
             t.grid->Sort(t.grid->RealColIndex(Name), sdDescending);
             return QStringList{t.cells()};
         }},
        {"sorted on an index",
         [](TTwin& t) {
             TTestColumnGrid& g = *t.grid;
             g.SortIndexes().AddIndex(g.RealColIndex(Mode), true);
             g.SortIndexes().AddIndex(g.RealColIndex(Name), false);
             g.QSortIndexed();
             return QStringList{t.cells()};
         }},
        {"its header pressed three times",
         [&press](TTwin& t) {
             t.grid->SortSettings().SetShow(true);
             t.grid->SortSettings().UndoSort = true;
             QStringList out;
             for (int i = 0; i < 3; ++i) {
                 press(t, Name, 0);
                 out << t.cells();
             }
             return out;
         }},
        {"a header pressed, then another with Shift",
         [&press](TTwin& t) {
             t.grid->SortSettings().SetShow(true);
             t.grid->SortSettings().IndexShow = true;
             press(t, Mode, 0);
             press(t, Name, MK_SHIFT);
             press(t, Name, MK_SHIFT);
             return QStringList{t.cells(), t.grid->SortIndexes().SaveToString().isEmpty() ? "none" : "indexed"};
         }},
        {"unsorted after a sort",
         [](TTwin& t) {
             t.grid->Sort(t.grid->RealColIndex(Name), sdDescending);
             t.grid->QUnSort();
             return QStringList{t.cells()};
         }},
    };
    for (const TSetting& setting : settings)
        for (const TPath& path : paths) {
            const QString name = QStringLiteral("%1, %2").arg(setting.Name, path.Name);
            const std::function<QStringList(TTwin&)> run = [&](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                setting.Set(g);
                g.FocusCell(Name, 2);
                QStringList out = path.Sort(t);
                return out << "current " + t.row(g.Row()) + " " + g.Cells(g.RealColIndex(Name), g.Row());
            };
            TTwin plain;
            const QStringList expected = run(plain);
            // The rows 1 to 4 sorted, the footer row 5 stays; row headers stay where they are kept.
            if (QString(setting.Name) == "a footer row") {
                EXPECT_TRUE(expected.first().endsWith("|5,n5,Off,l5,Y,n5")) << name.toStdString();
            }
            if (QString(setting.Name) == "row headers kept") {
                const QStringList rows = expected.first().split('|');
                for (int r = 1; r < rows.size(); ++r)
                    EXPECT_TRUE(rows[r].startsWith(QString::number(r) + ",")) << name.toStdString() << ": " << rows[r].toStdString();
            }
            expectAsWithNothingHidden(name.toUtf8().constData(), run, expected, true);
        }
}

namespace {

// A column joined into another takes the cell standing for a range whose first column or row
// is hidden with it, or that cell's column or row goes out of view: what was written into the
// range, its colour too, ends in the range's first cell as in the grid that hid nothing.
TEST(HiddenPartsOperations, ColourWrittenThroughTheStandInFollowsTheRangeAcrossJoinsAndHiddenStandIns) {
    expectRangeStepsAsWithNothingHidden({{{JoinIntoNr, Name}},
                                         {{JoinIntoNr, Name}, {WriteText, 0}},
                                         {{HideCol, Name}},
                                         {{HideCol, Name}, {WriteText, 0}},
                                         {{HideRow, 2}, {HideCol, Name}},
                                         {{HideRow, 2}, {HideCol, Name}, {WriteText, 0}}},
                                        true, false,
                                        {RowsFirst, ColumnsFirst, EachRowFromFirst, EachRowFromLast, EachColumnThenEachRowFromLast});
}

// The range's hidden first column and the column of the cell standing for it, then that cell's
// row, out of view: the text and colour written into the range end in its first cell, whichever
// shows first.
TEST(HiddenPartsOperations, TextWrittenBeforeTheStandInsColumnAndRowWentEndsInTheFirstCell) {
    expectRangeStepsAsWithNothingHidden({{{HideCol, Name}, {HideRow, 2}}}, true, false,
                                        {RowsFirst, ColumnsFirst, EachRowFromFirst, EachRowFromLast, EachColumnThenEachRowFromLast});
}

// Every stored cell by real column and row, hidden ones included.
QStringList everyStoredCell(TTestColumnGrid& g) {
    QStringList out;
    for (int r = 0; r < g.TotalRowCount(); ++r)
        for (int c = 0; c < g.TotalColCount(); ++c) out << g.AllGridCells(c, r);
    return out;
}

// A folder for the files a test writes, with this platform's spreadsheet server in place while it
// lives; called with a name, the path of that file in the folder.
struct TSpreadsheetFolder {
    TSpreadsheetFolder() { servers.Register("excel.application", CreateSpreadsheetApplication); }
    QString operator()(const char* Name) const { return folder.filePath(QLatin1String(Name)); }

    QTemporaryDir folder;
    TAutomationServers servers;
    TOfficeServersOverride scope{servers};
};

// The cells replaced wholesale while a range's first row or first column is out of view, with a
// text written through the cell standing for it before: showing everything again brings back
// every cell as the replacement left it, the hidden ones as they were kept.
TEST(HiddenPartsOperations, CellsReplacedWholesaleWhileARangesFirstRowOrColumnIsHiddenStayAsReplaced) {
    TSpreadsheetFolder file;
    using TReplace = std::function<void(TTestColumnGrid & Source, TTestColumnGrid & Grid)>;
    const std::vector<std::pair<const char*, TReplace>> replacements = {
        {"xml",
         [&](TTestColumnGrid& s, TTestColumnGrid& g) {
             s.SaveToXML(file("cells.xml"), "list", "rec", nullptr, true);
             g.LoadFromXML(file("cells.xml"));
         }},
        {"fixed width",
         [&](TTestColumnGrid& s, TTestColumnGrid& g) {
             QByteArray text;
             for (int r = 0; r < s.RowCount(); ++r) {
                 for (int c = 1; c < s.ColCount(); ++c) text += s.Cells(c, r).leftJustified(6).toLatin1();
                 text += "\r\n";
             }
             QFile out(file("cells.txt"));
             ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
             out.close();
             TIntList positions(0, 0);
             for (int at = 1; at <= 6 * s.ColCount() - 5; at += 6) positions.Add(at);
             g.LoadFromFixed(file("cells.txt"), positions);
         }},
        {"spreadsheet",
         [&](TTestColumnGrid& s, TTestColumnGrid& g) {
             s.SaveToXLS(file("cells.xlsx"), true);
             g.LoadFromXLS(file("cells.xlsx"));
         }},
        {"cell block",
         [](TTestColumnGrid& s, TTestColumnGrid& g) {
             TMemoryStream stream;
             s.SaveToBinStream(stream);
             stream.SetPosition(0);
             g.LoadFromBinStream(stream);
         }},
        {"copied from another grid", [](TTestColumnGrid& s, TTestColumnGrid& g) { g.Assign(s); }},
        {"cleared", [](TTestColumnGrid&, TTestColumnGrid& g) { g.Clear(); }},
        {"texts cleared",
         [](TTestColumnGrid&, TTestColumnGrid& g) {
             g.ClearTextOnly = true;
             g.Clear();
         }},
        {"normal texts cleared",
         [](TTestColumnGrid&, TTestColumnGrid& g) {
             g.ClearTextOnly = true;
             g.ClearNormalCells();
         }},
        {"filled", [](TTestColumnGrid&, TTestColumnGrid& g) { g.LinearFill(false); }},
    };
    for (const auto& [name, replace] : replacements)
        for (const bool row : {true, false}) {
            SCOPED_TRACE(std::string(name) + (row ? ", first row hidden" : ", first column hidden"));
            TTwin source, t;
            for (int r = 1; r < source.grid->RowCount(); ++r)
                for (int c = 1; c < source.grid->ColCount(); ++c) source.grid->SetCells(c, r, QStringLiteral("L%1.%2").arg(c).arg(r));
            TTestColumnGrid& g = *t.grid;
            g.MergeCells(Name, 2, 3, 3);
            if (row) g.HideRow(2);
            else g.HideColumn(Name);
            g.SetCellEx(g.RealColIndex(Name), 2, "w");
            replace(*source.grid, g);
            const QStringList replaced = everyStoredCell(g);
            g.UnHideRowsAll();
            g.UnHideColumnsAll();
            EXPECT_EQ(everyStoredCell(g), replaced);
        }
}

}  // namespace

namespace {

// A row dragged by its fixed cell in front of the cell standing for a range whose first row is
// out of view, or taking that cell along: what was written through it ends where the grid that
// hid nothing keeps it, as for a row moved by its keys.
TEST(HiddenPartsOperations, TextWrittenThroughTheStandInEndsAsWithNothingHiddenAcrossARowDraggedByTheMouse) {
    expectRangeStepsAsWithNothingHidden({{{RowUpByMouse, 2}}, {{RowUpByMouse, 3}}, {{RowUpByMouse, 5}}}, true);
}

}  // namespace

namespace {

// Cells replaced below the header while a header range's first column is out of view, with a
// text written through the header cell standing for it: the header keeps that text as the
// range's, as on the grid whose column never went out of view.
TEST(HiddenPartsOperations, HeaderTextWrittenThroughItsStandInOutlivesTheCellsReplacedBelow) {
    QTemporaryDir folder;
    const QString file = folder.filePath("rows.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("a    b    \r\nc    d    \r\n") > 0);
    out.close();
    using TReplace = std::function<void(TTestColumnGrid & Grid)>;
    const std::vector<std::pair<const char*, TReplace>> replacements = {
        {"fixed width loaded",
         [&](TTestColumnGrid& g) {
             TIntList positions(0, 0);
             for (int at : {1, 6, 11}) positions.Add(at);
             // Below the header.
             g.SaveFixedCells = false;
             g.LoadFromFixed(file, positions);
         }},
        {"cell stream loaded",
         [](TTestColumnGrid& g) {
             TTwin source;
             source.grid->SaveFixedCells = false;
             TMemoryStream stream;
             source.grid->SaveToStream(stream);
             stream.SetPosition(0);
             g.SaveFixedCells = false;
             g.LoadFromStream(stream);
         }},
        {"comma separated loaded",
         [](TTestColumnGrid& g) {
             TMemoryStream stream;
             const QByteArray lines = "a,b\r\nc,d\r\n";
             stream.Write(lines.constData(), lines.size());
             stream.SetPosition(0);
             g.SaveFixedCells = false;
             g.LoadFromCSVStream(stream);
         }},
        {"normal texts cleared",
         [](TTestColumnGrid& g) {
             g.ClearTextOnly = true;
             g.ClearNormalCells();
         }},
        {"filled", [](TTestColumnGrid& g) { g.LinearFill(false); }},
    };
    for (const auto& [name, replace] : replacements) {
        SCOPED_TRACE(name);
        TTwin t;
        TTestColumnGrid& g = *t.grid;
        g.MergeCells(Name, 0, 3, 1);
        g.HideColumn(Name);
        g.SetCellEx(g.RealColIndex(Name), 0, "w");
        replace(g);
        g.UnHideColumnsAll();
        EXPECT_EQ(g.Cells(Name, 0), "w");
        EXPECT_EQ(g.Cells(Mode, 0), "Mode");
    }
}

}  // namespace

namespace {

// The positions where the fields of a fixed-width file written with these widths start, and where
// the last one ends.
void fieldStarts(const TIntList& Widths, TIntList& Starts) {
    Starts.Clear();
    Starts.Add(1);
    for (int i = 0; i < Widths.Count(); ++i) Starts.Add(Starts.GetInteger(i) + Widths.GetInteger(i));
}

// A record set of the test's own: the fields of each record as given, one record after another.
void serveRecords(TAutomationServers& Servers, const QStringList& Names, const std::vector<QStringList>& Records) {
    auto connection = TScriptedAutoObject::Root("Conn");
    auto records = connection->Sibling("RS");
    auto field = records->Sibling("Field");
    auto at = std::make_shared<std::pair<int, int>>(0, 0);  // record, field
    Servers.Register("ADODB.Connection", [connection] { return connection; });
    Servers.Register("ADODB.RecordSet", [records] { return records; });
    auto fields = records->Child("Fields");
    fields->Answer("Count", int(Names.size()));
    records->Answer("RecordCount", int(Records.size()));
    records->AnswerWith("Fields", [fields, field, at](const TOleArgs& a) -> OleVariant {
        if (a.empty()) return std::shared_ptr<IAutoDispatch>(fields);
        at->second = a[0].ToInt();
        return std::shared_ptr<IAutoDispatch>(field);
    });
    field->AnswerWith("Name", [Names, at](const TOleArgs&) { return OleVariant(Names[at->second]); });
    field->AnswerWith("ActualSize", [Records, at](const TOleArgs&) { return OleVariant(int(Records[size_t(at->first)][at->second].size())); });
    field->AnswerWith("Value", [Records, at](const TOleArgs&) { return OleVariant(Records[size_t(at->first)][at->second]); });
    // Each query reads from the first record.
    records->AnswerWith("Open", [at](const TOleArgs&) {
        at->first = 0;
        return OleVariant();
    });
    records->AnswerWith("Eof", [Records, at](const TOleArgs&) { return OleVariant(at->first == int(Records.size())); });
    records->AnswerWith("MoveNext", [at](const TOleArgs&) {
        ++at->first;
        return OleVariant();
    });
}

// Each loader the grid has, fed what a grid with nothing hidden wrote of its columns after the
// fixed one below the header (a table of the same fields for the database): a column hidden
// before, among or after the columns it fills gets nothing, and the shown cells end as on the grid
// with nothing hidden.
TEST(HiddenPartsOperations, EachLoaderFillsTheShownColumnsAsWithNothingHidden) {
    TSpreadsheetFolder file;
    TTwin source;
    TTestColumnGrid& s = *source.grid;
    s.SaveFixedCells = false;
    for (int r = 1; r < s.RowCount(); ++r)
        for (int c = Name; c <= Note; ++c) s.SetCells(c, r, QStringLiteral("L%1.%2").arg(c).arg(r));
    s.SaveToFile(file("cells.grid"), true);
    TMemoryStream stream;
    s.SaveToStream(stream);
    s.SaveToCSV(file("cells.csv"));
    TIntList widths(0, 0);
    s.SaveToFixed(file("cells.txt"), widths);
    TIntList starts(0, 0);
    fieldStarts(widths, starts);
    s.SaveToXML(file("cells.xml"), "list", "rec", nullptr, true);
    s.SaveToXLS(file("cells.xlsx"), true);
    std::vector<QStringList> records;
    for (int r = 1; r < s.RowCount(); ++r) {
        QStringList fields;
        for (int c = Name; c <= Note; ++c) fields << s.Cells(c, r);
        records.push_back(fields);
    }
    serveRecords(file.servers, {"Name", "Mode", "Lock", "Flag", "Note"}, records);

    using TLoad = std::function<void(TTestColumnGrid&)>;
    const std::vector<std::pair<const char*, TLoad>> loads = {
        {"text file", [&](TTestColumnGrid& g) { g.LoadFromFile(file("cells.grid")); }},
        {"text stream",
         [&](TTestColumnGrid& g) {
             stream.SetPosition(0);
             g.LoadFromStream(stream);
         }},
        {"comma separated", [&](TTestColumnGrid& g) { g.LoadFromCSV(file("cells.csv")); }},
        {"fixed width",
         [&](TTestColumnGrid& g) {
             TIntList at(0, 0);
             at.SetStrValue(starts.StrValue());
             g.LoadFromFixed(file("cells.txt"), at);
         }},
        {"xml", [&](TTestColumnGrid& g) { g.LoadFromXML(file("cells.xml")); }},
        {"xml with its field names over an empty header",
         [&](TTestColumnGrid& g) {
             for (int c = 0; c < g.ColCount(); ++c) g.SetCells(g.RealColIndex(c), 0, "");
             g.SaveFixedRows = true;
             g.LoadFromXML(file("cells.xml"), false, true);
         }},
        {"spreadsheet", [&](TTestColumnGrid& g) { g.LoadFromXLS(file("cells.xlsx")); }},
        {"database", [&](TTestColumnGrid& g) { g.LoadFromMDBTable("plant.mdb", "Devices"); }},
    };
    for (const auto& [name, load] : loads)
        expectAsWithNothingHidden(name, [&load](TTwin& t) {
            t.grid->SaveFixedCells = false;
            load(*t.grid);
            return QStringList{t.cells()};
        }, {}, false);
}

}  // namespace

namespace {

// Every stored cell by real column and row, hidden ones included, with the counts.
QString storedCells(TTestColumnGrid& g) {
    return (QStringList{QStringLiteral("%1x%2").arg(g.ColCount()).arg(g.RowCount())} + everyStoredCell(g)).join(',');
}

// The grid's own files saved and loaded back twice by a grid with a column hidden before, among or
// after the columns saved, with and without SaveHiddenCells: every cell, hidden or shown, ends as
// it was, and so do the counts.
TEST(HiddenPartsOperations, OwnFilesSavedAndLoadedBackTwiceLoseNothing) {
    TSpreadsheetFolder file;
    using TRoundTrip = std::function<void(TTestColumnGrid&)>;
    const std::vector<std::pair<const char*, TRoundTrip>> formats = {
        {"text file",
         [&](TTestColumnGrid& g) {
             g.SaveToFile(file("cells.grid"), true);
             g.LoadFromFile(file("cells.grid"));
         }},
        {"text stream",
         [](TTestColumnGrid& g) {
             TMemoryStream stream;
             g.SaveToStream(stream);
             stream.SetPosition(0);
             g.LoadFromStream(stream);
         }},
        {"comma separated",
         [&](TTestColumnGrid& g) {
             g.SaveToCSV(file("cells.csv"));
             g.LoadFromCSV(file("cells.csv"));
         }},
        {"fixed width",
         [&](TTestColumnGrid& g) {
             TIntList widths(0, 0);
             g.SaveToFixed(file("cells.txt"), widths);
             TIntList starts(0, 0);
             fieldStarts(widths, starts);
             g.LoadFromFixed(file("cells.txt"), starts);
         }},
        {"xml",
         [&](TTestColumnGrid& g) {
             g.SaveToXML(file("cells.xml"), "list", "rec", nullptr, true);
             g.LoadFromXML(file("cells.xml"));
         }},
        {"spreadsheet",
         [&](TTestColumnGrid& g) {
             g.SaveToXLS(file("cells.xlsx"), true);
             g.LoadFromXLS(file("cells.xlsx"));
         }},
        {"cell block of the whole grid",
         [](TTestColumnGrid& g) {
             g.SaveFixedCells = true;
             TMemoryStream stream;
             g.SaveToBinStream(stream);
             stream.SetPosition(0);
             g.LoadFromBinStream(stream);
             g.SaveFixedCells = false;
         }},
    };
    for (const auto& [name, roundTrip] : formats)
        for (const bool hiddenCells : {false, true})
            for (const THidden& place : hiddenPlaces()) {
                SCOPED_TRACE(QStringLiteral("%1, SaveHiddenCells %2, hidden column %3 row %4")
                                 .arg(name).arg(hiddenCells).arg(place.Col).arg(place.Row).toStdString());
                TTwin t(place);
                TTestColumnGrid& g = *t.grid;
                g.SaveFixedCells = false;
                g.SaveHiddenCells = hiddenCells;
                const QString before = storedCells(g);
                roundTrip(g);
                roundTrip(g);
                EXPECT_EQ(storedCells(g), before);
            }
}

}  // namespace

namespace {

// With SaveHiddenCells a file names stored columns, and the loaders that set the column count from
// it show every column it holds when the grid hides a column past them: a file of the columns Name
// to Lock, loaded by a grid hiding a column after Lock, shows as on the grid with nothing hidden.
TEST(HiddenPartsOperations, FileOfStoredColumnsNarrowerThanAHiddenOneShowsEveryColumnItHolds) {
    QTemporaryDir folder;
    const auto file = [&](const char* Name) { return folder.filePath(QLatin1String(Name)); };
    TTwin source;
    TTestColumnGrid& s = *source.grid;
    s.SaveHiddenCells = true;
    s.SaveFixedCells = false;
    s.SetColCount(Lock + 1);
    s.SaveToFile(file("cells.grid"), true);
    TIntList widths(0, 0);
    s.SaveToFixed(file("cells.txt"), widths);
    s.SaveToXML(file("cells.xml"), "list", "rec", nullptr, true);
    using TLoad = std::function<void(TTestColumnGrid&)>;
    const std::vector<std::pair<const char*, TLoad>> loads = {
        {"text file", [&](TTestColumnGrid& g) { g.LoadFromFile(file("cells.grid")); }},
        {"fixed width",
         [&](TTestColumnGrid& g) {
             TIntList starts(0, 0);
             fieldStarts(widths, starts);
             g.LoadFromFixed(file("cells.txt"), starts);
         }},
        {"xml", [&](TTestColumnGrid& g) { g.LoadFromXML(file("cells.xml")); }},
    };
    for (const auto& [name, load] : loads)
        for (const int hidden : {Lock + 1, Flag + 1, Note + 1}) {
            SCOPED_TRACE(name);
            expectAsWithNothingHidden([&load](TTwin& t) {
                t.grid->SaveHiddenCells = true;
                t.grid->SaveFixedCells = false;
                load(*t.grid);
                return QStringList{t.cells()};
            }, THidden{hidden, -1});
        }
}


// A sorted column dragged to another place, by the enhanced move and by the platform grid's own:
// the release that ends the move sorts nothing, the next header clicks flip the direction on the
// moved column and then put the rows back unsorted, and the column's definition (header, editor,
// fixed setting) goes with it.
TEST(HiddenPartsOperations, SortedColumnDraggedAwayKeepsItsSortAndDefinition) {
    const auto dragged = [](bool Enhanced) {
        return [Enhanced](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.SetOptions((g.Options() & ~goEditing) | goColMoving);
            g.EnhRowColMove = Enhanced;
            g.OnAfterColumnMoved = [&t](TObject*, int From, int To) {
                t.log << "moved " + t.stored(To) + QString(" %1").arg(From < To);
            };
            g.SortSettings().SetShow(true);
            g.SortSettings().UndoSort = true;
            g.OnClickSort = [&t](TObject*, int ACol) { t.log << "sorted " + t.stored(ACol); };
            const auto state = [&] {
                QStringList defs;
                for (int c = 0; c < g.ColCount(); ++c) {
                    const TGridColumnItem* item = g.Columns().Items(g.RealColIndex(c));
                    defs << item->Header() + QString::number(int(item->Editor())) + (g.IsFixed(c, 2) ? "F" : "");
                }
                return t.cells() + " | " + defs.join(',') + " | sort " + t.stored(g.SortSettings().Column) +
                       QString::number(int(g.SortSettings().Direction));
            };
            QStringList out;
            click(g, t.middle(Mode, 0).X, t.middle(Mode, 0).Y);
            out << state();
            const TPoint from = t.middle(Mode, 0), to = t.middle(Flag, 0);
            mouseMessage(g, WM_LBUTTONDOWN, from.X, from.Y, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, from.X + 20, from.Y + 12, MK_LBUTTON);
            mouseMessage(g, WM_MOUSEMOVE, to.X, to.Y, MK_LBUTTON);
            mouseMessage(g, WM_LBUTTONUP, to.X, to.Y);
            out << state();
            for (int i = 0; i < 2; ++i) {
                click(g, t.middle(Flag, 0).X, t.middle(Flag, 0).Y);
                out << state();
            }
            return out + t.log;
        };
    };
    const QStringList plain{
        "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4"
        " | Nr0F,Name0,Mode3,Lock0F,Flag10,Note0 | sort Mode0",
        "Nr,Name,Lock,Flag,Mode,Note|1,n1,l1,Y,Off,n1|3,n3,l3,Y,Off,n3|5,n5,l5,Y,Off,n5|2,n2,l2,N,On,n2|4,n4,l4,N,On,n4"
        " | Nr0F,Name0,Lock0F,Flag10,Mode3,Note0 | sort Mode0",
        "Nr,Name,Lock,Flag,Mode,Note|4,n4,l4,N,On,n4|2,n2,l2,N,On,n2|5,n5,l5,Y,Off,n5|3,n3,l3,Y,Off,n3|1,n1,l1,Y,Off,n1"
        " | Nr0F,Name0,Lock0F,Flag10,Mode3,Note0 | sort Mode1",
        "Nr,Name,Lock,Flag,Mode,Note|1,n1,l1,Y,Off,n1|2,n2,l2,N,On,n2|3,n3,l3,Y,Off,n3|4,n4,l4,N,On,n4|5,n5,l5,Y,Off,n5"
        " | Nr0F,Name0,Lock0F,Flag10,Mode3,Note0 | sort #-10",
        "click Mode rNr", "sorted Mode", "click Mode rNr", "moved Mode 1", "click Mode rNr", "sorted Mode",
        "click Mode rNr", "sorted #-1"};
    expectAsWithNothingHidden("sorted column moved by the enhanced move", dragged(true), plain, true);
    expectAsWithNothingHidden("sorted column moved by the platform grid", dragged(false), plain, true);
}

}  // namespace

namespace {

// The grid's cell block alone on the clipboard, pasted by Ctrl+V while a filter lets no row
// through: it lands on the shown columns, over the hidden one as without it, in rows made below
// the headers, whether the grid grows for them or inserts them.
TEST(HiddenPartsOperations, CtrlVOfTheCellBlockAloneUnderAFilterThatShowsNoRow) {
    ScriptedClipboard clipboard;
    for (const TClipboardPasteAction action : {paReplace, paInsert})
        expectAsWithNothingHidden(
            action == paInsert ? "cell block inserted" : "cell block in grown rows",
            [action, &clipboard](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                g.Navigation().AllowFmtClipboard = true;
                g.Navigation().AllowClipboardShortCuts = true;
                g.Navigation().ClipboardPasteAction = action;
                g.SetSelection({Name, 2, Mode, 3});
                g.CopySelectionToClipboard();
                clipboard.text.clear();
                g.OnCustomFilter = [](TObject*, int, bool& Accept) { Accept = false; };
                g.SetFilterActive(true);
                g.SetFocus();
                keyPress(g, 'V', ssCtrl);
                const int rows = g.RowCount();
                EXPECT_EQ(rows, 3);
                g.SetFilterActive(false);
                return QStringList{QString::number(rows), t.cells()};
            },
            {}, true);
}

}  // namespace

namespace {

// Text across Name and Mode, or rich text alone, pasted by Ctrl+V while a filter lets no row
// through and the grid may grow, with no cell, Name or every cell refusing edits: the fields land
// on the shown columns, over the hidden one, in a row made below the headers, and a paste that
// writes no cell makes no row.
TEST(HiddenPartsOperations, CtrlVUnderAFilterThatShowsNoRowMakesARowOnlyWhereItWrites) {
    ScriptedClipboard clipboard;
    enum TRefused { NoCell, NameCells, EveryCell };
    for (const bool rich : {false, true})
        for (const TRefused refused : {NoCell, NameCells, EveryCell}) {
            const int rows = refused == EveryCell || (rich && refused == NameCells) ? 1 : 2;
            expectAsWithNothingHidden(
                rich ? "rich text" : "text",
                [&clipboard, rich, refused, rows](TTwin& t) {
                    TTestColumnGrid& g = *t.grid;
                    g.Navigation().AllowRTFClipboard = true;
                    g.Navigation().AllowClipboardShortCuts = true;
                    g.OnCanEditCell = [&g, refused](TObject*, int, int ACol, bool& Can) {
                        Can = refused == NoCell || (refused == NameCells && ACol != g.RealColIndex(Name));
                    };
                    if (rich) clipboard.SetContent("", {{RichTextClipboardFormat, RichTextClipboardData("{\\rtf1 r}")}});
                    else clipboard.SetContent("a\tb", {});
                    g.SetSelection({Name, 2, Name, 2});
                    g.OnCustomFilter = [](TObject*, int, bool& Accept) { Accept = false; };
                    g.SetFilterActive(true);
                    g.SetFocus();
                    keyPress(g, 'V', ssCtrl);
                    EXPECT_EQ(g.RowCount(), rows);
                    const int shown = g.RowCount();
                    g.SetFilterActive(false);
                    return QStringList{QString::number(shown), t.cells()};
                },
                {}, true);
        }
}

// Every data row hidden one by one and shown again: the header row is a header row again, not a
// row that sorts with the data, though hiding the last one left the grid a single row.
TEST(HiddenPartsOperations, DataRowsAllHiddenAndShownAgainKeepTheHeaderRow) {
    expectAsWithNothingHidden(
        "data rows hidden and shown again",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            std::vector<int> hidden;
            while (g.RowCount() > 1) {
                hidden.push_back(g.RealRowIndex(1));
                g.HideRow(hidden.back());
            }
            for (const int row : hidden) g.UnHideRow(row);
            const int fixed = g.FixedRows();
            g.Sort(g.RealColIndex(Name), sdDescending);
            return QStringList{QString::number(fixed), t.cells()};
        },
        {"1", "Nr,Name,Mode,Lock,Flag,Note|5,n5,Off,l5,Y,n5|4,n4,On,l4,N,n4|3,n3,Off,l3,Y,n3|2,n2,On,l2,N,n2|1,n1,Off,l1,Y,n1"},
        true);
}

}  // namespace

namespace {

// A range over Name with one of its rows hidden, carried up one row whole by a sort: the hidden
// row stays inside it, so hiding another of its rows and showing it again, or showing the hidden
// one, leaves the range over the rows it had.
TEST(HiddenPartsOperations, RangeCarriedWholeByASortKeepsItsHiddenRowInside) {
    expectAsWithNothingHidden(
        "range carried by a sort",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.MergeCells(g.RealColIndex(Name), 2, 1, 4);
            const int kept = g.RealRowIndex(3);
            g.HideRow(kept);
            // Row 1 sorts last: the range's rows go up one in their order.
            g.SetCells(g.RealColIndex(Note), 1, "z");
            g.Sort(g.RealColIndex(Note), sdAscending);
            QStringList out{shownMerges(t)};
            const int other = g.RealRowIndex(2);
            g.HideRow(other);
            g.UnHideRow(other);
            out << shownMerges(t);
            g.UnHideRow(kept);
            return out << shownMerges(t) << t.cells();
        },
        {"B.... m.... m.... ..... ", "B.... m.... m.... ..... ", "B.... m.... m.... m.... ..... ",
         "Nr,Name,Mode,Lock,Flag,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4|3,n3,Off,l3,Y,n3|5,n5,Off,l5,Y,n5|1,n1,Off,l1,Y,z"},
        true);
}

}  // namespace

namespace {

// The text editor of each limited column: typed and pasted text past the column's edit length,
// the changes it tells, and what the cells keep.
TEST(HiddenPartsOperations, EditorLimitsOfEachColumnStopTypingAndPastingPastItsLength) {
    expectAsWithNothingHidden(
        "editor limits",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            ScriptedClipboard clipboard;
            g.OnEditChange = [&t](TObject*, int ACol, int ARow, QString Value) {
                t.note("change " + Value, t.shown(ACol), ARow);
            };
            g.OnClipboardAfterPasteCell = [&t](TObject*, int ACol, int ARow, QString Value) {
                t.note("pasted " + Value, t.shown(ACol), ARow);
            };
            for (const int c : {Name, Note}) {
                g.FocusCell(c, 2);
                keyPress(g, VK_F2);
                TWinControl* editor = FocusedControl();
                keyPress(*editor, VK_END);
                for (const char ch : QByteArray("xyzxyz")) editor->Perform(WM_CHAR, uintptr_t(ch), 0);
                keyPress(*editor, VK_RETURN);
                g.FocusCell(c, 3);
                keyPress(g, VK_F2);
                editor = FocusedControl();
                keyPress(*editor, VK_HOME);
                Clipboard().SetContent("ab", {});
                editor->Perform(WM_PASTE, 0, 0);
                keyPress(*editor, VK_RETURN);
            }
            return QStringList{t.cells()} + t.log;
        },
        {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2xyz,On,l2,N,n2x|3,abn3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
         "change n2x Name r2", "change n2xy Name r2", "change n2xyz Name r2", "changed Name..Name rows r2..r2",
         "change abn3 Name r3", "pasted abn3 Name r3", "changed Name..Name rows r3..r3", "change n2x Note r2",
         "changed Note..Note rows r2..r2"}, false);
}

// A column's own filter entries picked from its list, with the name shown as its header.
TEST(HiddenPartsOperations, ColumnsOwnFilterEntryPickedFiltersAndNamesItsHeader) {
    expectAsWithNothingHidden(
        "own filter entries",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.AutoFilterDisplay = true;
            const int mode = g.RealColIndex(Mode);
            g.Columns().Items(mode)->Filter().Assign(QStringList{"All off=Off", "All on=On"});
            g.FocusCell(Note, 4);
            g.OnFilterSelect = [&t](TObject*, int Column, int ItemIndex, QString Name, QString&) {
                t.log << QStringLiteral("select %1 %2 %3").arg(t.stored(Column)).arg(ItemIndex).arg(Name);
            };
            g.OnFilterDone = [&t](TObject*) { t.log << "done"; };
            g.SetFilterColumn(mode);
            g.GetFilterValues(mode);
            QStringList out{g.FilterList().ToStringList().join('/')};
            g.FilterDropDownSelect(&g.FilterDropList(), 1);
            out << t.cells() << t.shown(g.Col()) + " " + t.row(g.Row());
            g.SetFilterActive(false);
            out << t.cells();
            return out + t.log;
        },
        {"All off/All on", "Nr,Name,All on,Lock,Flag,Note|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4", "Note r2",
         "Nr,Name,All on,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|3,n3,Off,l3,Y,n3|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
         "select All on 1 All on", "done"}, true);
}

// Rows filtered one by one and a custom filter told each row.
TEST(HiddenPartsOperations, ShownRowFilteredAloneHidesItsStoredRow) {
    expectAsWithNothingHidden(
        "filter row",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.OnCustomFilter = [&t](TObject*, int ARow, bool& Accept) { t.note(Accept ? "pass" : "fail", "", ARow); };
            g.Filter().GetColFilter(g.RealColIndex(Note))->Condition = "<>n3";
            g.FilterRow(3);
            QStringList out{t.cells()};
            g.Filter().GetColFilter(g.RealColIndex(Note))->Condition = "<>n4";
            g.FilterRow(3);
            out << t.cells();
            return out + t.log;
        },
        {"Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5",
         "Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2,On,l2,N,n2|5,n5,Off,l5,Y,n5", "fail  r3", "fail  r4"}, true);
}

}  // namespace

namespace {

// A row taken out and another put in after a sort leave as many rows as before: the next sort
// starts the unsorted order afresh all the same, and unsorting goes back to the order it found.
TEST(HiddenPartsOperations, SortAfterARowTakenOutAndOnePutInUnsortsToItsOwnStart) {
    expectAsWithNothingHidden(
        "sort after rows taken out and put in",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            g.Sort(g.RealColIndex(Name), sdDescending);
            g.RemoveRows(2, 1);
            g.InsertRows(4, 1, true);
            const QString before = t.cells();
            g.Sort(g.RealColIndex(Mode), sdAscending);
            g.QUnSort();
            return QStringList{before, t.cells()};
        },
        {"Nr,Name,Mode,Lock,Flag,Note|5,n5,Off,l5,Y,n5|3,n3,Off,l3,Y,n3|2,n2,On,l2,N,n2|,,,,,|1,n1,Off,l1,Y,n1",
         "Nr,Name,Mode,Lock,Flag,Note|5,n5,Off,l5,Y,n5|3,n3,Off,l3,Y,n3|2,n2,On,l2,N,n2|,,,,,|1,n1,Off,l1,Y,n1"},
        true);
}

}  // namespace

namespace {

// The text editor taken from column to column by Tab, by Enter and by the cursor walk, typing past
// each column's edit length on the way (none for Mode).
TEST(HiddenPartsOperations, EditLengthFollowsTheEditorFromColumnToColumn) {
    for (int way = 0; way < 3; ++way)
        expectAsWithNothingHidden(
            "edit length after a move",
            [way](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                TGridColumnItem& mode = *g.Columns().Items(g.RealColIndex(Mode));
                mode.SetEditor(edNormal);
                mode.EditLength = 0;
                TGridColumnItem& lock = *g.Columns().Items(g.RealColIndex(Lock));
                lock.SetFixed(false);
                lock.EditLength = 4;
                TNavigation& nav = g.Navigation();
                uint16_t key = VK_TAB;
                if (way == 0) g.SetOptions(g.Options() | goTabs | goAlwaysShowEditor);
                if (way == 1) {
                    nav.AdvanceOnEnter = true;
                    nav.AdvanceAutoEdit = true;
                    key = VK_RETURN;
                }
                if (way == 2) {
                    nav.CursorWalkEditor = true;
                    nav.CursorWalkAlwaysEdit = true;
                    key = VK_RIGHT;
                }
                g.FocusCell(Name, 2);
                keyPress(g, VK_F2);
                QStringList out;
                for (int step = 0; step < 3; ++step) {
                    TWinControl* editor = FocusedControl();
                    keyPress(*editor, VK_END);
                    for (const char ch : QByteArray("abcdefgh")) editor->Perform(WM_CHAR, uintptr_t(ch), 0);
                    out << t.shown(g.Col()) + " " + FocusedControl()->ClassName();
                    keyPress(*FocusedControl(), key);
                }
                keyPress(*FocusedControl(), VK_ESCAPE);
                return out << t.cells();
            },
            // Enter goes on from Lock to the check box of Flag and clicks it.
            {"Name TExInplaceEdit", "Mode TExInplaceEdit", "Lock TExInplaceEdit",
             QStringLiteral("Nr,Name,Mode,Lock,Flag,Note|1,n1,Off,l1,Y,n1|2,n2abc,Onabcdefgh,l2ab,%1,n2|3,n3,Off,l3,Y,n3|"
                            "4,n4,On,l4,N,n4|5,n5,Off,l5,Y,n5")
                 .arg(way == 1 ? "Y" : "N")},
            false);
}

}  // namespace

namespace {

// The text editor opened on cells of columns with looks of their own, and on cells with their own
// colour and alignment, takes the look of the cell it edits: brush, font and alignment.
TEST(HiddenPartsOperations, TextEditorTakesTheLookOfTheCellItEdits) {
    expectAsWithNothingHidden(
        "editor looks",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            giveColumnsTheirLooks(t);
            g.SetColors(g.RealColIndex(Note), 3, clYellow);
            g.SetAlignments(g.RealColIndex(Name), 3, taCenter);
            QStringList out;
            for (const TPoint cell : {TPoint{Name, 2}, TPoint{Name, 3}, TPoint{Note, 3}, TPoint{Note, 4}}) {
                g.FocusCell(cell.X, cell.Y);
                keyPress(g, VK_F2);
                auto* edit = dynamic_cast<TCustomMaskEdit*>(FocusedControl());
                if (!edit) {
                    out << "no editor";
                    continue;
                }
                out << QStringLiteral("%1 %2 %3 %4")
                           .arg(edit->Color(), 0, 16)
                           .arg(edit->Font().Color(), 0, 16)
                           .arg(edit->Font().Size())
                           .arg(int(edit->Alignment()));
                keyPress(*edit, VK_ESCAPE);
            }
            return out;
        },
        {"dabb4b d5b444 8 0", "dabb4b d5b444 8 2", "ffff 626bbc 11 1", "6d64b3 626bbc 11 1"}, false);
}

}  // namespace

namespace {

// A range over the shown columns Name .. Last on Rows rows from Top, merged where they are
// stored, loses its first column.
void mergeFromNameThenTakeItOut(TTestColumnGrid& g, int Last, int Top, int Rows) {
    const int name = g.RealColIndex(Name);
    g.MergeCells(name, Top, g.RealColIndex(Last) - name + 1, Rows);
    g.RemoveCols(name, 1);
}

// A range over Name .. Note on rows 1 and 2 loses Name, then its last row: a hidden row inside it
// is its end now. Mode, standing first for it, hidden and shown again keeps its own texts.
TEST(HiddenPartsOperations, RangeLosingItsFirstColumnAndLastRowKeepsItsTextsAcrossAColumnHidden) {
    expectAsWithNothingHidden(
        "range losing its first column and last row",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            mergeFromNameThenTakeItOut(g, Note, 1, 2);
            g.RemoveRows(2, 1);
            const int mode = g.RealColIndex(Name);
            g.HideColumn(mode);
            g.UnHideColumn(mode);
            return QStringList{t.cells()};
        },
        {"Nr,Mode,Lock,Flag,Note|1,Off,l1,Y,n1|3,Off,l3,Y,n3|4,On,l4,N,n4|5,Off,l5,Y,n5"}, true);
}

}  // namespace

namespace {

// Two of a column's own filter entries ticked in the check list its filter button opens: each
// checked entry is told with its condition, every time the list changes, and the rows either
// condition keeps stay.
TEST(HiddenPartsOperations, ColumnsOwnFilterEntriesTickedKeepTheRowsOfEither) {
    const TOperation run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        const int mode = g.RealColIndex(Mode);
        g.Columns().Items(mode)->Filter().Assign(QStringList{"All off=Off", "All on=On", "Nothing=none"});
        g.FilterDropDownCheck = true;
        g.OnFilterCheck = [&t](TObject*, int Column, int ItemIndex, QString Name, QString& Condition, TCheckListBox*) {
            t.log << QStringLiteral("check %1 %2 %3 %4").arg(t.stored(Column)).arg(ItemIndex).arg(Name, Condition);
        };
        TDropCheckList& list = g.FilterCheckList();
        const TRect header = g.CellRect(Mode, 0);
        click(g, header.Right - 8, header.Top + 8);
        QStringList out{list.Items().join('/')};
        for (const QString value : {"All on", "Nothing"}) {
            const TRect r = list.ItemRect(int(list.Items().indexOf(value)));
            click(list, r.Left + TCheckListBox::CheckWidth / 2, (r.Top + r.Bottom) / 2);
        }
        QStringList rows;
        for (int r = 1; r < g.RowCount(); ++r) rows << t.row(r);
        out << rows.join(' ');
        return out + t.log;
    };
    expectAsWithNothingHidden("own entries ticked", run,
                              {"All off/All on/Nothing", "r2 r4", "click Mode rNr", "check Mode 1 All on On",
                               "check Mode 1 All on On", "check Mode 2 Nothing none"},
                              true);
}

}  // namespace

namespace {

// A range over Name and Mode, with the hidden column between them, loses Name: Mode's cell shows
// alone and stands for the range. A cell drag-copied onto it, its row hidden and shown again:
// the cell shows what was dragged onto it, as on the grid where the range is Mode alone.
TEST(HiddenPartsOperations, CellDraggedOntoALoneStandInKeepsItThroughItsRowHiddenAndShown) {
    ScriptedClipboard clipboard;
    const auto run = [](TTwin& t) {
        TTestColumnGrid& g = *t.grid;
        mergeFromNameThenTakeItOut(g, Mode, 2, 1);
        g.Navigation().AllowFmtClipboard = true;
        g.Navigation().AllowClipboardAlways = true;
        g.DragDropSettings().OleDropSource = true;
        g.DragDropSettings().SetOleDropTarget(true);
        g.SetOptions(g.Options() & ~goEditing);
        g.SetSelection({2, 2, 2, 2});
        {
            ScriptedDrag drag;
            drag.dropAt(g, t.middle(1, 2), MK_CONTROL);
            pressAndDrag(t, 2, 2);
        }
        const QString dropped = t.cells();
        g.HideRow(2);
        g.UnHideRow(2);
        return QStringList{dropped, t.cells()};
    };
    TTwin plain, hidden({Mode, -1});
    const QStringList expected = run(plain);
    EXPECT_EQ(expected.back(), "Nr,Mode,Lock,Flag,Note|1,Off,l1,Y,n1|2,l2,l2,N,n2|3,Off,l3,Y,n3|4,On,l4,N,n4|5,Off,l5,Y,n5");
    EXPECT_EQ(run(hidden), expected);
}

}  // namespace

namespace {

// A range over Name, the hidden column and Mode in one row loses Name: Mode's cell shows alone
// for it until the hidden column shows. Rows sorted, swapped or moved carry the row elsewhere, or
// tear a range over two rows apart: shown again, the column joins the range in the row it went
// to, or none, as on the grid where it was never hidden; no other row's cell is merged or written
// into.
TEST(HiddenPartsOperations, RangeShowingOneCellForItsHiddenFirstColumnFollowsItsRowsSortedSwappedOrMoved) {
    // Row 2 goes to 4, row 3 stays or goes to 2 or 3: a range over both ends torn apart.
    const std::pair<const char*, std::function<void(TTestColumnGrid&)>> ways[] = {
        {"sorted", [](TTestColumnGrid& g) { g.Sort(0, sdDescending); }},
        {"swapped", [](TTestColumnGrid& g) { g.SwapRows(2, 4); }},
        {"moved", [](TTestColumnGrid& g) { g.MoveRows(2, 5, 1); }}};
    for (const auto& [name, move] : ways)
        for (const int rows : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(name).arg(rows).toStdString());
            TTwin hidden({Mode, -1}), seen({Mode, -1});
            seen.grid->UnHideColumnsAll();
            for (TTwin* t : {&hidden, &seen}) {
                TTestColumnGrid& g = *t->grid;
                g.MergeCells(Name, 2, 3, rows);
                g.RemoveCols(Name, 1);
                move(g);
            }
            EXPECT_EQ(storedCellsAndMerges(hidden), storedCellsAndMerges(seen));
        }
}

}  // namespace

namespace {

// A range over Name whose first row is hidden, a row put in before the cell standing for it: one
// of its rows hidden and shown again leaves it over the rows it showed, not over the new row.
TEST(HiddenPartsOperations, RowOfARangeHiddenAndShownLeavesOutTheRowPutInBeforeItsStandIn) {
    TTwin t;
    TTestColumnGrid& g = *t.grid;
    g.MergeCells(Name, 2, 1, 4);
    g.HideRow(2);
    g.InsertRows(2, 1, true);
    const QString before = shownMerges(t);
    EXPECT_EQ(before, "..... ..... B.... m.... m.... ");
    const int row = g.RealRowIndex(4);
    g.HideRow(row);
    g.UnHideRow(row);
    EXPECT_EQ(shownMerges(t), before);
}

}  // namespace

namespace {

// A range over Name whose first row is hidden, a row put in before the cell standing for it: a
// row of what it shows hidden and shown again, the first or the last, leaves it as it showed, also
// when that left it one cell in view, unmerged, meanwhile.
TEST(HiddenPartsOperations, RowOfARangeShowingPastARowPutInHiddenAndShownKeepsItsShape) {
    for (const auto& [rows, hide] : {std::pair{3, 3}, {3, 4}, {4, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1 rows, row %2 hidden").arg(rows).arg(hide).toStdString());
        TTwin t;
        TTestColumnGrid& g = *t.grid;
        g.MergeCells(Name, 2, 1, rows);
        g.HideRow(2);
        g.InsertRows(2, 1, true);
        const QString before = shownMerges(t);
        const int row = g.RealRowIndex(hide);
        g.HideRow(row);
        g.UnHideRow(row);
        EXPECT_EQ(shownMerges(t), before);
    }
}

}  // namespace

namespace {

// A range over Name, Mode and the column between, rows 2 to 4, while a filter holds back row 3:
// a cell block bringing a range of its own over Name and Mode pasted on its top row splits it.
// With the filter off, the column between shown and hidden again and the rows sorted, the block's
// range stays on row 2 alone and rows 3 and 4 show their own cells, as where the paste came
// before the filter; no range comes back over them.
TEST(HiddenPartsOperations, RangeSplitByAPasteUnderAFilterStaysSplitAsTheFilterGoes) {
    ScriptedClipboard clipboard;
    const auto run = [](TTwin& t, bool FilterFirst) {
        TTestColumnGrid& g = *t.grid;
        g.UnHideRowsAll();
        g.UnHideColumnsAll();
        const auto storedRow = [&](int r) { return r + (t.hidden.Row >= 0 && r >= t.hidden.Row ? 1 : 0); };
        const auto storedCol = [&](int c) { return c + (t.hidden.Col >= 0 && c >= t.hidden.Col ? 1 : 0); };
        g.MergeCells(storedCol(Name), storedRow(2), storedCol(Mode) - storedCol(Name) + 1, 3);
        if (t.hidden.Row >= 0) g.HideRow(t.hidden.Row);
        if (t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
        g.OnCustomFilter = [&g](TObject*, int ARow, bool& Accept) { Accept = g.Cells(0, ARow) != "3"; };
        g.MergeCells(g.RealColIndex(Lock), 1, 2, 1);
        const auto paste = [&] {
            g.Navigation().AllowFmtClipboard = true;
            g.SetSelection({Lock, 1, Flag, 1});
            g.CopySelectionToClipboard();
            g.SetSelection({Name, 2, Name, 2});
            g.PasteSelectionFromClipboard();
        };
        if (!FilterFirst) paste();
        g.SetFilterActive(true);
        if (FilterFirst) paste();
        g.SetFilterActive(false);
        QStringList out{t.cells(), shownMerges(t)};
        if (t.hidden.Col >= 0) {
            g.UnHideColumn(t.hidden.Col);
            g.HideColumn(t.hidden.Col);
        }
        out << t.cells() << shownMerges(t);
        g.SortByColumn(Nr);
        out << t.cells() << shownMerges(t);
        return out;
    };
    TTwin plain;
    const QStringList expected = run(plain, false);
    for (const THidden place : {THidden{}, THidden{Mode, 1}}) {
        SCOPED_TRACE(QStringLiteral("hidden column %1 row %2").arg(place.Col).arg(place.Row).toStdString());
        TTwin t(place);
        EXPECT_EQ(run(t, true), expected);
    }
}

}  // namespace

namespace {

// A range losing its first column, then, after a text is written into it, the column standing
// for it: the text ends in its first cell where the grid that hid nothing keeps it, also where that
// cell is a hidden column's.
TEST(HiddenPartsOperations, TextWrittenIntoARangeBetweenItsFirstColumnsTakenOutEndsAsWithNothingHidden) {
    expectRangeStepsAsWithNothingHidden({{{RemoveCol, Name}, {WriteText, 0}, {RemoveCol, Name}}});
}

// The same with a colour written along: it ends in the first cell alone; the next cell, which
// stood for the range last, gets back its own looks, also in a fixed column.
TEST(HiddenPartsOperations, ColourWrittenIntoARangeBetweenItsFirstColumnsTakenOutEndsAsWithNothingHidden) {
    expectRangeStepsAsWithNothingHidden({{{RemoveCol, Name}, {WriteText, 0}, {RemoveCol, Name}}}, true);
}

}  // namespace

namespace {

// A range over Name .. Lock loses its first column, then is cleared whole, text and merge: its
// first row hidden and shown again brings back none of what it showed. (The column taken out
// leaves the hidden row's cells too.)
TEST(HiddenPartsOperations, RangeClearedWholeAfterLosingItsFirstColumnStaysClearedAsItsFirstRowHidesAndShows) {
    expectAsWithNothingHidden(
        "cleared",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            mergeFromNameThenTakeItOut(g, Lock, 2, 3);
            g.SetSelection({Name, 2, Mode, 4});
            g.ClearSelection();
            const QStringList out{t.cells()};
            const int row = g.RealRowIndex(2);
            g.HideRow(row);
            g.UnHideRow(row);
            return out + QStringList{t.cells()};
        },
        {}, true);
}

}  // namespace

namespace {

// A range over Name .. Mode on rows 2 .. 4 loses Mode, so that it shows in Name alone where the
// hidden column stands right after Name: Name moved on past Lock takes the range with it.
TEST(HiddenPartsOperations, RangeShowingInOneColumnMovesWithIt) {
    expectAsWithNothingHidden(
        "range moved with its column",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            const int left = g.RealColIndex(Name);
            g.MergeCells(left, 2, g.RealColIndex(Mode) - left + 1, 3);
            g.RemoveCols(g.RealColIndex(Mode), 1);
            g.MoveColumn(Name, Lock);
            return QStringList{t.cells(), shownMerges(t)};
        },
        {}, true);
}

}  // namespace

namespace {

// A range over Name .. Mode on rows 2 .. 4 whose first column is hidden, showing in Mode alone, is
// torn by a row swapped out of it: rows hidden as a filter hides them and shown again, and its
// first column shown again, merge nothing back, also where the hidden row lies inside it.
TEST(HiddenPartsOperations, RangeWhoseFirstColumnIsHiddenTornByARowSwapStaysTorn) {
    expectAsWithNothingHidden(
        "torn",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            const int left = g.RealColIndex(Name);
            g.MergeCells(left, 2, g.RealColIndex(Mode) - left + 1, 3);
            g.HideColumn(left);
            g.SwapRows(3, 5);
            QStringList out{shownMerges(t)};
            TIntList rows(0, 0);
            for (int r = 2; r < g.RowCount(); ++r) rows.Insert(rows.Count(), r);
            g.HideRowList(rows);
            g.UnHideRowList();
            out << shownMerges(t);
            g.UnHideColumn(left);
            return out << shownMerges(t) << t.cells();
        },
        {}, true);
}

}  // namespace

namespace {

// A range over Name .. Mode on rows 2 .. 4 loses Name, so that it shows in Mode alone, and a column
// is put in before Mode: a row of it hidden, then Mode hidden, the row shown again and then Mode
// leave the range in Mode alone, the new column outside it.
TEST(HiddenPartsOperations, ColumnPutInBeforeARangeShowingInOneColumnStaysOutAsARowAndThatColumnHideAndShow) {
    expectAsWithNothingHidden(
        "column put in before a range",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            mergeFromNameThenTakeItOut(g, Mode, 2, 3);
            g.InsertCols(g.RealColIndex(Name), 1);
            const int row = g.RealRowIndex(3), col = g.RealColIndex(Mode);
            g.HideRow(row);
            g.HideColumn(col);
            g.UnHideRow(row);
            g.UnHideColumn(col);
            return QStringList{shownMerges(t), t.cells()};
        },
        {}, true);
}

}  // namespace

namespace {

// A range from the hidden column over Lock, a fixed column, shows in Lock's cell: a colour written
// there is the range's once the column shows again, and Lock, split off, paints as the cell above
// it does: as the fixed cells of its column, or with a colour of its own it had before the merge,
// not with the looks the range's first cell had.
TEST(HiddenPartsOperations, CellThatStoodForARangeGetsBackItsOwnLooksAsTheRangesFirstColumnShows) {
    for (const bool ownColour : {false, true}) {
        SCOPED_TRACE(ownColour ? "own colour" : "fixed looks");
        TTwin t({Lock, -1});
        TTestColumnGrid& g = *t.grid;
        const int ghost = Lock, lock = Lock + 1;
        g.UnHideColumn(ghost);
        if (ownColour)
            for (const int row : {1, 2}) g.SetColors(lock, row, clRed);
        g.MergeCells(ghost, 2, 2, 3);
        g.HideColumn(ghost);
        g.SetColors(lock, 2, clAqua);
        g.UnHideColumn(ghost);
        EXPECT_EQ(g.Colors(ghost, 2), clAqua);
        g.SplitCells(ghost, 2);
        EXPECT_EQ(t.painted(lock, 2), t.painted(lock, 1));
    }
}

}  // namespace

namespace {

// A range whose first two columns went out of view one after the other loses its first row: the
// cells of its next row in those columns stand for it from then on, each keeping its own text
// and looks when the columns show again, also with a text written before the row went.
TEST(HiddenPartsOperations, RangeWhoseTwoFirstColumnsAreHiddenLosingItsFirstRowLeavesTheirCellsTheirOwn) {
    expectRangeStepsAsWithNothingHidden({{{HideCol, Name}, {RemoveRow, 2}}, {{HideCol, Name}, {WriteText, 0}, {RemoveRow, 2}}}, true, false,
                                        {RowsFirst, ColumnsFirst, EachColumnThenEachRowFromLast});
}

}  // namespace

namespace {

// A range whose first two columns went out of view one after the other, torn by rows moved,
// hands what was written for it to its first cell as those columns show again, in either order:
// written into the first of them before the second went, or into the cell standing for both.
TEST(HiddenPartsOperations, RangeWhoseTwoFirstColumnsAreHiddenTornByRowsMovedHandsItsTextToItsFirstCell) {
    expectRangeStepsAsWithNothingHidden({{{HideCol, Name}, {SwapRowTwoDown, 2}},
                                         {{HideCol, Name}, {MoveRowUp, 3}},
                                         {{HideCol, Name}, {WriteText, 0}, {SwapRowTwoDown, 2}},
                                         {{HideCol, Name}, {WriteText, 0}, {MoveRowUp, 3}},
                                         {{HideCol, Name}, {HideCol, Name}, {WriteText, 0}, {SwapRowTwoDown, 2}}},
                                        true, false, {RowsFirst, ColumnsFirst, EachColumnThenEachRowFromLast});
}

// The same for a range whose first row and column are hidden, with its second row hidden too,
// and for one whose first column shows.
TEST(HiddenPartsOperations, RangeWhoseFirstRowAndColumnAreHiddenTornByRowsSwappedHandsItsTextToItsFirstCell) {
    expectRangeStepsAsWithNothingHidden({{{HideRow, 2}, {HideCol, Name}, {SwapRowTwoDown, 2}},
                                         {{HideRow, 2}, {SwapRowTwoDown, 2}},
                                         {{HideRow, 2}, {HideCol, Name}, {MoveRowUp, 3}}});
}

}  // namespace

namespace {
// A range over Name .. Lock on rows 2 .. 4, taking in the hidden column where it stands right
// after Lock and the hidden row right after row 4: its last ones then.
void mergeToHiddenLast(TTwin& t) {
    TTestColumnGrid& g = *t.grid;
    const int left = g.RealColIndex(Name), right = t.hidden.Col == Flag ? Flag : g.RealColIndex(Lock);
    const int top = g.RealRowIndex(2), bottom = t.hidden.Row == 5 ? 5 : g.RealRowIndex(4);
    g.UnHideRowsAll();
    g.UnHideColumnsAll();
    g.MergeCells(left, top, right - left + 1, bottom - top + 1);
    if (t.hidden.Col >= 0) g.HideColumn(t.hidden.Col);
    if (t.hidden.Row >= 0) g.HideRow(t.hidden.Row);
}
// Such a range with a text in its first cell through columns and rows put in, taken out, moved,
// hidden and shown, cleared, split, merged again and sorted shows as on the grid without the
// hidden parts.
TEST(HiddenPartsOperations, RangeEndingInTheHiddenColumnAndRowActsAsWithNothingHidden) {
    ScriptedClipboard clipboard;
    const std::vector<std::pair<const char*, std::function<void(TTestColumnGrid&)>>> ops{
        {"remove Lock", [](TTestColumnGrid& g) { g.RemoveCols(g.RealColIndex(Lock), 1); }},
        {"remove Name", [](TTestColumnGrid& g) { g.RemoveCols(g.RealColIndex(Name), 1); }},
        {"insert at Lock", [](TTestColumnGrid& g) { g.InsertCols(g.RealColIndex(Lock), 1); }},
        {"insert at Flag", [](TTestColumnGrid& g) { g.InsertCols(g.RealColIndex(Flag), 1); }},
        {"move Lock to Note", [](TTestColumnGrid& g) { g.MoveColumn(Lock, Note); }},
        {"move Flag to Name", [](TTestColumnGrid& g) { g.MoveColumn(Flag, Name); }},
        {"clear", [](TTestColumnGrid& g) { g.SetSelection({Name, 2, Lock, 4}); g.ClearSelection(); }},
        {"clear part", [](TTestColumnGrid& g) { g.SetSelection({Mode, 2, Lock, 4}); g.ClearSelection(); }},
        {"split", [](TTestColumnGrid& g) { g.SplitCells(g.RealColIndex(Mode), 3); }},
        {"remove row 4", [](TTestColumnGrid& g) { g.RemoveRows(4, 1); }},
        {"insert row 4", [](TTestColumnGrid& g) { g.InsertRows(4, 1, true); }},
        {"insert row 5", [](TTestColumnGrid& g) { g.InsertRows(5, 1, true); }},
        {"swap 4 5", [](TTestColumnGrid& g) { g.SwapRows(4, 5); }},
        {"sort Note", [](TTestColumnGrid& g) { g.Sort(g.RealColIndex(Note), sdDescending); }},
        {"hide Lock", [](TTestColumnGrid& g) { const int c = g.RealColIndex(Lock); g.HideColumn(c); g.UnHideColumn(c); }},
        {"hide row 4", [](TTestColumnGrid& g) { const int r = g.RealRowIndex(4); g.HideRow(r); g.UnHideRow(r); }},
        {"row list 3 4", [](TTestColumnGrid& g) { TIntList rows(0, 0); rows.Add(g.RealRowIndex(3)); rows.Add(g.RealRowIndex(4)); g.HideRowList(rows); g.UnHideRowList(); }},
        {"merge row 3 again", [](TTestColumnGrid& g) { g.SplitCells(g.RealColIndex(Name), 2); g.MergeRowCells(3, true); }},
        {"colour", [](TTestColumnGrid& g) { g.SetColors(g.RealColIndex(Name), 2, clYellow); }},
    };
    for (const auto& [name, op] : ops)
        expectAsWithNothingHidden(
            name,
            [op = op](TTwin& t) {
                mergeToHiddenLast(t);
                t.grid->SetCells(t.grid->RealColIndex(Name), 2, "base");
                op(*t.grid);
                return QStringList{t.cells(), shownMerges(t), t.looks()};
            },
            {}, true);
}
}  // namespace

namespace {

// A range over Mode on rows 2 .. 4, taking in the hidden column where it stands right after Mode,
// so that it shows in Mode alone: Name moved on past Mode lands outside it, and Mode swapped with
// Flag takes the range along, as on the grid without the hidden column.
TEST(HiddenPartsOperations, ColumnMovedPastARangeShowingInOneColumnLandsOutsideIt) {
    const std::vector<std::pair<const char*, std::function<void(TTestColumnGrid&)>>> moves{
        {"Name moved past the range", [](TTestColumnGrid& g) { g.MoveColumn(Name, Mode); }},
        {"the range's column swapped", [](TTestColumnGrid& g) { g.SwapColumns(Mode, Flag); }},
        {"a column swapped with the range's", [](TTestColumnGrid& g) { g.SwapColumns(Name, Mode); }},
    };
    for (const auto& [name, move] : moves)
        expectAsWithNothingHidden(
            name,
            [move = move](TTwin& t) {
                TTestColumnGrid& g = *t.grid;
                const int mode = g.RealColIndex(Mode), right = g.IsHiddenColumn(mode + 1) ? mode + 1 : mode;
                g.MergeCells(mode, 2, right - mode + 1, 3);
                move(g);
                return QStringList{t.cells(), shownMerges(t)};
            },
            {}, true);
}

}  // namespace

namespace {

// A one-row range from Name over the hidden column and Lock, hidden too, loses Name and Mode, so
// that its hidden first column stands through Lock; a column moved into it splits it. Its row
// hidden and shown again, and Lock shown again, every column holds its own texts.
TEST(HiddenPartsOperations, RangeStandingThroughAHiddenColumnSplitByAMoveLeavesEachColumnItsTexts) {
    expectAsWithNothingHidden(
        "range split by a move",
        [](TTwin& t) {
            TTestColumnGrid& g = *t.grid;
            const auto stored = [&g](const char* Header) {
                for (int c = 0; c < g.TotalColCount(); ++c)
                    if (g.Cells(c, 0) == Header) return c;
                return -1;
            };
            g.HideColumn(stored("Lock"));
            g.MergeCells(stored("Name"), 3, stored("Note") - stored("Name") + 1, 1);
            g.RemoveCols(stored("Name"), 1);
            g.RemoveCols(stored("Mode"), 1);
            g.MoveColumn(g.RealToDisplCol(stored("Note")), g.RealToDisplCol(stored("Flag")));
            const int row = g.RealRowIndex(3);
            g.HideRow(row);
            g.UnHideRow(row);
            QStringList out{t.cells(), shownMerges(t)};
            g.UnHideColumn(stored("Lock"));
            out << t.cells();
            g.UnHideColumnsAll();
            for (int r = 0; stored("Ghost") >= 0 && r < g.RowCount(); ++r)
                EXPECT_TRUE(g.Cells(stored("Ghost"), r).startsWith('G', Qt::CaseInsensitive)) << g.Cells(stored("Ghost"), r).toStdString();
            return out;
        },
        {}, true);
}

}  // namespace
