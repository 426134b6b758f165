#pragma once

// The working state of the string grid: owned objects, hidden rows and columns, counts and the
// flags of editing, sizing and loading, and the helpers the grid's own files share, which reach
// the grid through q. The grid's own files and its descendants include it.

#include "grid/foundation/arrow_and_focus_windows.h"
#include "grid/foundation/filter_matching.h"
#include "grid/foundation/grid_indexes.h"
#include "grid/foundation/grid_lists.h"
#include "grid/foundation/grid_options.h"
#include "grid/foundation/picture_cache.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/hidden_columns.h"
#include "grid/stringgrid/model/hidden_rows.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/hint_window.h"
#include "platform/core/string_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TControlCombo;
class TControlEdit;
class TDropCheckList;
class TDropList;
class TExInplaceEdit;
class TFooterPanel;
class TGridButton;
class TGridCheckBox;
class TGridCombo;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridDropTarget;
class TGridEditBtn;
class TGridSpin;
class TGridTransCombo;
class TExRichEdit;
class TGridTransEdit;
class TGridUnitEditBtn;
class THTMLHintWindow;
class THeaderDragButton;
class TListBox;
class TScrollBar;
class TTimer;
struct THTMLDrawOptions;
struct THTMLDrawResults;

// A grid being destroyed stops its focus frame from following window moves.
void ForgetFocusGrid(const TExStringGrid* Grid);

// The title, text and icon a balloon tool-tip shows for a cell.
struct TBalloonTip {
    QString Title;
    QString Text;
    int Icon = 1;
};

// A value of a column offered in its filter list: the object of its entry.
class TFilterListValue : public TObject {
public:
    explicit TFilterListValue(const QString& AValue) : Value(AValue) {}
    // The entry that offers a value: the value alone, or with its quoted condition when it holds a
    // blank or is blank.
    static QString EntryOf(const QString& Value);
    // The condition that keeps the texts equal to a value: quoted when it holds a blank or is blank.
    static QString ConditionOf(const QString& Value);
    const QString Value;
};

// The editor open over the grid; at most one is.
enum class TOpenEditor { Closed, TextEditor, ControlEditor, FixedCellEditor };

// One edit, from the editor opening to the validation of its value.
struct TEditState {
    TOpenEditor Editor = TOpenEditor::Closed;
    // The edit's value waits for validation: set as the editor opens, cleared as validation
    // starts. A control that closed leaves its value to be validated when the current cell moves.
    bool AwaitsValidation = false;
    // A control was shown in this edit: putting it away fires OnEditingDone.
    bool ControlShown = false;
    // The edit opened over the value of one the program closed on the same cell, not validated
    // yet: both are validated as one, against the cell before the first.
    bool CarriesClosedEdit = false;
    // An edit box or combo is open over a form control of a cell (FCtrlXY). It is kept apart
    // from Editor: the grid's own editors do not close it; it closes as it loses the keyboard
    // (ControlEditExit).
    bool FormControl = false;

    // An edit is open on the current cell (the grid's EditMode); a fixed cell's editor is not.
    bool onCell() const { return Editor == TOpenEditor::TextEditor || Editor == TOpenEditor::ControlEditor; }
    void closeOnCell() {
        if (onCell()) Editor = TOpenEditor::Closed;
    }
};

class TExStringGridPrivate {
public:
    explicit TExStringGridPrivate(TExStringGrid& grid);

    // The grid's files outside the grid class reach its private state, and the few protected
    // members they drive, through here; the grid befriends this class alone.
    static TExStringGridPrivate& of(TExStringGrid& grid) { return grid.Private(); }
    static const TExStringGridPrivate& of(const TExStringGrid& grid) { return grid.Private(); }
    void hideInplaceEdit() { q.HideInplaceEdit(); }
    // Starts the edit the base grid asked to show (CanEditShow) and answers which editor it
    // opened: the text editor is left to the base grid to show, a control is shown here;
    // Closed when the cell takes no edit now.
    TOpenEditor openEditor();
    // Puts an open edit away into its cell, without the select-cell check HideInplaceEdit runs
    // after it; false when none was open.
    bool closeInplaceEdit();
    // Before code moves the current cell to (ACol, ARow): validates and puts away an open text
    // edit of another cell; false when its value is refused and the edit stays where it is.
    bool mayLeaveTextEdit(int ACol, int ARow);
    void keyDown(uint16_t& Key, TShiftState Shift) { q.KeyDown(Key, Shift); }
    // The grid's character keys, typed on the grid or handed on by its text editor: Enter from
    // the editor advances as the end of an edit.
    void charKey(QChar& Key, TKeySource From);

    // ---- the keys (grid/stringgrid/input/grid_keyboard.cpp, tab_navigation.cpp)
    // The first column that holds data: the node column is not one.
    int FirstNormalCol();
    // Cells a Tab may stop on: editable ones while editing, any normal one otherwise; OnSelectCell
    // has the last word.
    bool CanTabToCell(int ACol, int ARow);
    int FirstTabCellInRow(int ARow);
    int LastTabCellInRow(int ARow);
    // Tells OnSelectionChanged of a selection the key changed.
    void reportSelection();
    bool homeEndKey(uint16_t key, TShiftState shift);
    bool skipFixedCells(uint16_t key);
    bool clipboardKey(uint16_t key, TShiftState shift);
    bool searchPanelOverLastRows();
    bool searchPanelKeyTaken(uint16_t key);
    void insertRowByKey();
    bool deleteRowByKey();
    void selectAllByKey();
    // One Tab step; Again asks for another in the same direction.
    bool tabStep(bool Backward, bool& Again);
    // False when no later row takes the Tab: the last cell became current instead.
    bool tabToNextRow(int ARow);
    void tabPastLastRow();
    // The selection with Left <= Right and Top <= Bottom; the disjunct cells a moving key adds.
    TGridRect normalisedSelection();
    void disjunctCellsByKey(uint16_t Key, TShiftState Shift, TGridRect Before);
    // ---- the mouse (grid/stringgrid/input/): the selection handle, disjunct cells, a group's rows
    // The pointer on the square at the bottom-right corner of the selection.
    bool onSelectionHandle(int X, int Y);
    // A press that grabs the selection handle; false when the press is not one.
    bool startSelectionResize(TMessage& Message, int X, int Y, bool FromHover);
    void endSelectionResize();
    // The selection with its anchor at the top-left corner and the current cell at the
    // bottom-right one, so that a drag grows it from the top-left.
    void anchorSelection(TGridRect Value);
    void clearDisjunctCells();
    // The release's share of the disjunct cells; false when OnSelectCell refused the cell.
    bool disjunctCellRelease(TShiftState Shift, int X, int Y);
    void autoSelectGroup(int ACol, int ARow);
    // Fixed columns and rows sized by dragging their borders; the sizing events and hint.
    bool fixedSizingPress(int X, int Y);
    void fixedSizingMove(int ACol, int ARow, int X, int Y);
    bool fixedSizingRelease(int X, int Y);
    void fixedSizingLeave();
    int fixedSizingSize(int Pos) const;
    void paintFixedSizingLine(TCanvas& ACanvas);
    void sizingFeedback(int X, int Y);
    void endSizingFeedback();
    // The node button of a header row and the expand buttons of cells.
    void headerNodeButtonPress(int ARow);
    bool expandButtonPress(int ACol, int ARow, int RealCol, int X, int Y);
    bool pushedButtonRelease(int ACol, int ARow, int X, int Y);
    // The hovered look of the expand button under the pointer; -1, -1 clears it.
    void hoverExpandButton(int ACol, int ARow, int X, int Y);
    bool onExpandButton(int ACol, int ARow, int X, int Y);
    // Header cells drawn as buttons, the fixed cells' drop-down button, and the enhanced
    // column and row move (move button and drop arrows).
    void pressFixedAsButton(int ACol, int ARow, int X);
    void releaseFixedAsButton(int ACol, int ARow);
    void paintPushedFixedCell(TCanvas& ACanvas);
    bool fixedDropDownPress(int X, int Y);
    // A menu took the left button's release: the press ends as a release ends it, without what
    // a release does (no selection taken, no click).
    void pressEndedElsewhere();
    // The hovered header under the point, repainted as the button goes down or up.
    void repaintHeldHeader(int X, int Y);
    void rememberMoveCell(int ACol, int ARow, int X, int Y);
    void enhancedMoveStep(int ACol, int ARow, int X, int Y);
    bool lineMoving() const;  // the platform grid moves a column or row
    bool endEnhancedMove(int ACol, int ARow);
    // Abandons an enhanced move under way: nothing moves.
    void cancelEnhancedMove();
    void cancelPress();
    void setMoveButton(const QString& Caption, int AWidth, int AHeight);
    void makeMovePicture(bool Columns);
    void markDropColumn(int ACol);
    void markDropRow(int ARow);
    void scrollWhileMoving(bool Columns, int X, int Y);
    // Header clicks: the release that sorts on the column under it, its sort, and its index sort.
    void headerClickSort(int ACol, int ARow, int X, int Y, TShiftState Shift);
    void releaseOnFixedCellClicks(int ACol, int ARow, bool EndsSizing);
    void clickSort(int RealCol, TShiftState Shift);
    void sortOnIndexes(int RealCol, bool AddKey);
    // The press on column 0's shared row check box (HotmailRowSelect).
    void hotmailRowPress(int ARow, int RealRow);
    // A list-view header shows the fixed cell under the pointer pressed while the button is down.
    void repaintHotListViewHeader();
    void repaintListViewHeaders();
    // Chooses the option of a cell's radio group under the click (offsets from the cell's
    // top-left corner).
    void radioGroupClick(TRealCol ACol, int ARow, int OffsetX, int OffsetY);
    // The double click on a header border, and the point under the last row.
    bool fitColumnOnDblClick(int ACol);
    bool belowTheRows(int X, int Y);
    // The column's list of filter values, opened by a release on its header's filter button.
    void noteFilterListAtPress();
    bool filterButtonRelease(int X, int Y);
    void openFilterDropDown(int ACol, int RealCol);
    // Entry Index of FilterList as the list offers it: the name shown and its condition. True when
    // the entry is a value of the column, the name, to be matched as it stands.
    bool filterListEntry(int Index, QString& Name, QString& Condition) const;
    // Appends the column's values to the filter list, as entries carrying them.
    void addFilterValues(TStringList& List, QStringList Values);
    void closeFilterDropDown();
    // Whole rows, columns or all selected from the headers (input/header_selection.cpp): the mode
    // the pointer's place gives the next press, the press, and the drag that extends it.
    void updateMouseSelectMode(int ACol, int ARow, int X, int Y, bool ScrolledUp = false);
    // Whether X and Y lie on a column (row) border of the cell that sizing is on, by the cell's
    // own edges: the borders inside a merged header size their columns too.
    struct TSizingBorders {
        bool Col = false, Row = false;
    };
    TSizingBorders sizingBorders(int ACol, int ARow, int X, int Y) const;
    void headerSelectPress(int ACol, int ARow, TShiftState Shift);
    void headerSelectDrag(int ACol, int ARow);
    // Cell buttons, ratings and the scroll bar of a hovered cell (input/cell_controls_by_mouse.cpp).
    bool ratingPress(int ACol, int ARow, int RealCol, int X);
    bool onCellButton(int ACol, int ARow, int X, int Y);
    bool cellButtonPress(int ACol, int ARow, int RealCol, int X, int Y);
    void cellButtonRelease(TPoint Pushed, int ACol, int ARow, int X, int Y);
    void hoverCellScrollBar(int ACol, int ARow);
    void cellScrollBarScrolled(TMessage& m);
    // ---- hovering and hints (input/mouse_hover.cpp, cell_hint_window.cpp, balloon_tool_tip.cpp)
    void hoverRowTo(int ARow);
    // The view scrolled under a resting pointer: the hover follows the cell now under it, and
    // a hint or balloon of the cell that scrolled away goes.
    void hoverAfterScroll();
    // Repaints the cell when it is a fixed one.
    void repaintFixedCell(int ACol, int ARow);
    // The cell hint's window (FCellHintWnd): shown once the pointer rested for the hint pause,
    // gone when the pointer leaves the grid or its base cell, on a press, or when the hint must
    // change. Its messages take the pause's timer and what ends a hint (true when used up).
    void CancelCellHint();
    // The pointer leaving the grid: the hint goes unless the pointer still stands on its cell,
    // where the hint laid over it took the pointer. True then: the pointer never left.
    bool CellHintPointerLeft();
    void CellHintPointerMoved(TShiftState Shift, int X, int Y);
    bool CellHintMessage(TMessage& Message);
    // False when the place has no hint to show.
    bool ShowCellHint();
    // A scroll moved the cell whose hint stays under the pointer: the hint moves along.
    void cellHintFollowsScroll();
    // CM_HINTSHOW: the hint of the cell under the pointer, through PrepareCellHint.
    void CMHintShow(TMessage& Message);
    // The balloon tool-tip: its timers and what hides it (true when the message is used up),
    // the pointer's moves, showing and hiding, and the handler of Balloon's OnEnableChange.
    bool BalloonMessage(TMessage& Message);
    void BalloonPointerMoved(int X, int Y);
    void ShowBalloon();
    void HideBalloon();
    void BalloonEnableChanged(TObject* Sender);
    // ---- the grid's own cursors (input/grid_cursors.cpp): before a move puts back the cursor
    // the grid's own covers, after it shows the one the place wants.
    // Every cursor the grid sets itself goes through SetGridCursor, so CM_CURSORCHANGED can tell
    // its own changes from those of others (which end a mouse selection mode).
    void SetGridCursor(TCursor Value);
    void lowerGridCursor();
    void raiseGridCursor(int ACol, int ARow, int X, int Y);
    void CMCursorChanged(TMessage& Message);
    bool wantedGridCursor(int X, int Y, TCursor& ACursor);
    // ---- links and form controls in cells (input/html_*.cpp, link_hover.cpp)
    // The HTML renderer's hit test of a display cell at the client point (X, Y), laid out as
    // the painter lays the cell out; with ControlID the control with that id is reported.
    bool cellHTMLHitTest(int ACol, int ARow, int X, int Y, THTMLDrawResults& Results,
                         const QString& ControlID = QString());
    // A press on a link or form control of a cell; true when the press ends there.
    bool htmlCellPress(int ACol, int ARow, int X, int Y);
    // The release draws a pressed BUTTON control up again.
    void htmlButtonRelease();
    // The link under the pointer: hover underline, anchor events and the hand cursor.
    void linkHover(int ACol, int ARow, int X, int Y);
    // With AnchorHint, the hint of the anchor under the client point Pos; false off an anchor.
    bool anchorCellHint(int ACol, int ARow, TPoint Pos, QString& HintStr, TPoint& HintPos);
    // Opens the edit box or combo over the form control CtrlID (types EDIT, PASSWORD, MASK and
    // COMBO; others open nothing) at CtrlRect, a rectangle of the grid's client area.
    void StartControlEdit(const QString& CellText, const QString& CtrlType, int ARow, int RealCol, int ACol,
                          TRect CtrlRect, const QString& CtrlValue, const QString& CtrlID);
    // The exit handler of both editors: the value goes into the cell's control tag.
    void ControlEditExit(TObject* Sender);
    void endFormControlEdit();
    void ControlComboSelect(TObject* Sender);
    // Opens the next editable form control of the cell after ControlID (the first with an
    // empty id); the grid takes the focus when there is none.
    void EditNextHTMLControl(int ACol, int ARow, const QString& ControlID);
    // The editors of form controls, made hidden on first use; owned by the grid.
    TControlEdit* ControlEdit();
    TControlCombo* ControlCombo();
    // Enter or Tab typed in one of them; true when the key was taken.
    bool ControlEditKey(TWinControl& Editor, QChar& Key);
    // ---- the window's messages, in the order the grid's WndProc (paint/grid_border.cpp) hands
    // them on; each answers false for a message not its own
    // "GridEditDone", posted as an edit ended: OnEditCellDone, and with EditOnDblClickOnly the
    // editor closed and goEditing taken off.
    void GridEditDone(const TMessage& Message);
    // Timer, paint, scroll bars and the wheel, panning's first (scrolling/grid_window_messages.cpp).
    bool ScrollingMessage(TMessage& Message);
    // Focus coming and going (navigation/focus_and_click.cpp).
    bool FocusMessage(TMessage& Message);
    // Keys and the mouse, to the grid's handlers (input/mouse_buttons.cpp).
    bool InputMessage(TMessage& Message);
    // After a message moved the current row: a grid synchronised by rows follows it.
    void SyncRowAfterMessage(int OldRow);
    // After a key or a press moved the current column: a grid synchronised by columns follows it.
    void SyncColumn();
    // ---- the wheel, panning and the scroll hint (grid/stringgrid/scrolling/)
    // The wheel message: zoom, scroll or move the current row.
    void WheelStep(TMessage& Message);
    // The base grid's wheel step with direct editing off and the left column or focus kept.
    bool BaseWheelStep(bool Down, TShiftState Shift, TPoint MousePos);
    // Middle-button panning: its start, its timer and what ends it; false for other messages.
    bool PanMessage(TMessage& Message);
    void PanStep();
    void StopPanning();
    // The hint by the pointer that drags a thumb: "Row : " or "Col : " (Prefix) and the index it
    // stands for.
    void ScrollHint(uint16_t Code, int Index, const QString& Prefix);
    // Shows Text in the scroll hint's window at the screen point At, measured within MaxWidth;
    // and takes it away.
    void ShowScrollHintAt(const QString& Text, TPoint At, int MaxWidth);
    void CloseScrollHint();
    // The column widths follow the control's width (SynchWithGrid, Stretch); true when the
    // stretch column took the rest and OnResize fired.
    bool SizeColumnsToWidth();
    // A drag held near an edge no longer scrolls the grid.
    void stopDragScroll();
    // Down here appends a row: the last normal row, or the row above a floating footer.
    bool IsLastNormalRow();
    // Down on the last row: the row appended as AppendOnArrowDown asks; true when that took the
    // key's step onto the new row (footer rows below), whether the row let it in or not.
    bool appendedByDown();
    // The control of the open edit placed over the cell (display column).
    void PlaceEditControl(int ACol, int ARow);
    // The balloon of a cell as the tool-tip shows it; sets the grid's LastBalloonPos.
    TBalloonTip CellBalloonTip(int ACol, int ARow);
    // The footer's Visible and FooterStyle applied: footer row count, last row, panel height.
    void FloatingFooterChanged();
    // Options to draw the grid's markup with: its images, pictures and link colour.
    THTMLDrawOptions HTMLDrawOptions();
    // The cell of real column ACol where it shows; nothing for a hidden column.
    void RepaintRealCell(int ACol, int ARow);
    // Office theme watching: while AutoThemeAdapt is on and the window exists, the window is
    // registered with the process's theme notifier and takes the office theme; else it is not.
    void WatchOfficeTheme();
    bool selectCell(int ACol, int ARow) { return q.SelectCell(ACol, ARow); }
    void drawCellContent(TCanvas& ACanvas, int ACol, int ARow, TRect ARect, TGridDrawState AState) {
        q.DrawCellContent(ACanvas, ACol, ARow, ARect, AState);
    }
    int hoverRowIdx() const { return q.FHoverRowIdx; }
    bool destroying() const { return q.FDestroying; }
    void cellControlsUpdate(bool Rebuild) { q.CellControlsUpdate(Rebuild); }
    // The plain row and column storage under the grid's bookkeeping.
    void insertRowsAt(int At, int Count) { q.InsertRowsAt(At, Count); }
    void insertRowsAt(const std::vector<int>& Rows) { q.InsertRowsAt(Rows); }
    void deleteRowsAt(const std::vector<int>& Rows) { q.DeleteRowsAt(Rows); }
    std::vector<TGridCellStore::Cell> takeRowCells(int ARow) { return q.TakeRowCells(ARow); }
    void placeSelectionOutside() { q.PlaceSelectionOutside(); }
    void storeColumnMoved(int FromIndex, int ToIndex) { q.TStringGrid::ColumnMoved(FromIndex, ToIndex); }
    static void freeDetachedCellProperties(TCellProperties* Props) { TExStringGrid::FreeDetachedCellProperties(Props); }

    // The one mapping between shown and real indexes, where a screen position or a public call
    // enters; the stored columns a range of shown ones stands on, in order.
    TRealCol real(TShownCol ACol) const { return TRealCol(q.RealColIndex(ACol.Value)); }
    TShownCol shown(TRealCol ACol) const { return TShownCol(q.RealToDisplCol(ACol.Value)); }
    TRealRow real(TShownRow ARow) const { return TRealRow(q.RealRowIndex(ARow.Value)); }
    TShownRow shown(TRealRow ARow) const { return TShownRow(q.DisplRowIndex(ARow.Value)); }
    std::vector<TRealCol> realCols(TShownCol From, TShownCol To) const;
    // A stored row's check text for State, asked by the row it shows in, as the painter and a
    // toggle ask it (a column grid tells data rows from footers by shown rows); a hidden row by
    // its stored row, with CheckTextsOfHiddenRow telling so.
    QString checkText(int ACol, TRealRow ARow, bool State);
    // The last shown column at or before a stored one: a range ending on a hidden column ends there.
    TShownCol lastShownUpTo(TRealCol ACol) const { return shown(ACol) - (q.IsHiddenColumn(ACol.Value) ? 1 : 0); }
    // A stored column stands beyond the fixed ones by where it shows (a hidden one by where it
    // stands): with a column hidden before the fixed one, the first shown column is the fixed one.
    bool pastFixedCols(TRealCol ACol) const { return shown(ACol).Value >= q.FixedCols(); }
    // The merged range a shown cell belongs to, as shown (the cell alone outside ranges): its base
    // cell, which holds the text, and the shown columns and rows it covers. Its first shown column
    // stands for it, also when the base column is hidden.
    struct TShownRange {
        TRealCol BaseCol;
        TShownRow Top, Bottom;
        TShownCol Left, Right;
        bool startsAt(TShownCol ACol, TShownRow ARow) const { return ACol == Left && ARow == Top; }
    };
    TShownRange shownRange(TShownCol ACol, TShownRow ARow) const;
    // The shown cell stands for its range: the range's base, or its first shown cell when the
    // base column is hidden; a cell outside ranges stands for itself.
    bool standsForRange(TShownCol ACol, TShownRow ARow) const { return shownRange(ACol, ARow).startsAt(ACol, ARow); }
    // The current cell: where it shows, the stored column it shows, and the range it belongs to.
    TShownCol currentShownCol() const { return TShownCol(q.Col()); }
    TRealCol currentCol() const { return real(currentShownCol()); }
    TShownRow currentRow() const { return TShownRow(q.Row()); }
    TShownRange currentRange() const { return shownRange(currentShownCol(), currentRow()); }
    // A stored cell, as the cell calls below take it.
    struct TCellAt {
        TRealCol Col;
        TShownRow Row;
    };
    // The stored base of a cell's merged range (the cell itself outside ranges).
    TCellAt baseCell(TRealCol ACol, TShownRow ARow) const {
        const TPoint b = q.BaseCell(ACol.Value, ARow.Value);
        return {TRealCol(b.X), TShownRow(b.Y)};
    }
    // The stored cell that answers for a shown cell's merged range, as the painter draws it: the
    // base, or the range's first shown cell while the base column is hidden. A hidden cell
    // answers by the base.
    TCellAt rangeCell(TRealCol ACol, TShownRow ARow) const;
    // The same for a cell where it shows: the cell whose controls a press, release or key on it
    // acts on.
    TCellAt rangeCell(TShownCol ACol, TShownRow ARow) const { return rangeCell(real(ACol), ARow); }
    // The stored cell whose cell or expand button a shown cell shows.
    TPoint buttonCell(int ACol, int ARow) const {
        const TCellAt cell = rangeCell(TShownCol(ACol), TShownRow(ARow));
        return {cell.Col.Value, cell.Row.Value};
    }
    // The first shown row after the real rows ARow .. ARow + Span - 1, the grid's row count at most.
    TShownRow shownEnd(TRealRow ARow, int Span) const;
    // A cell is stored by its real column and its shown row.
    QString cellEx(TRealCol ACol, TShownRow ARow) { return q.GetCellEx(ACol.Value, ARow.Value); }
    void setCellEx(TRealCol ACol, TShownRow ARow, const QString& Value) { q.SetCellEx(ACol.Value, ARow.Value, Value); }
    QString gridCell(TRealCol ACol, TShownRow ARow) const { return q.GetGridCell(ACol.Value, ARow.Value); }
    void setGridCell(TRealCol ACol, TShownRow ARow, const QString& Value) { q.SetGridCell(ACol.Value, ARow.Value, Value); }
    TObject* gridObject(TRealCol ACol, TShownRow ARow) const { return q.GetGridObject(ACol.Value, ARow.Value); }
    void setGridObject(TRealCol ACol, TShownRow ARow, TObject* Value) { q.SetGridObject(ACol.Value, ARow.Value, Value); }
    TCellGraphic* cellGraphic(TRealCol ACol, TShownRow ARow) { return q.GetCellGraphic(ACol.Value, ARow.Value); }
    TRealCol baseCol(TRealCol ACol, TShownRow ARow) const { return TRealCol(q.BaseCell(ACol.Value, ARow.Value).X); }
    TPoint cellSpan(TRealCol ACol, TShownRow ARow) const { return q.CellSpan(ACol.Value, ARow.Value); }
    int allColWidth(TRealCol ACol) const { return q.AllColWidths(ACol.Value); }
    QString saveCell(TRealCol ACol, TShownRow ARow) { return q.SaveCell(ACol.Value, ARow.Value); }
    bool hasCellProperties(TRealCol ACol, TShownRow ARow) const { return q.HasCellProperties(ACol.Value, ARow.Value); }
    // The cell's record, made when it has none.
    TCellProperties* cellProperties(TRealCol ACol, TShownRow ARow) { return q.GetCellProperties(ACol.Value, ARow.Value); }
    TCellGraphic* createCellGraphic(TRealCol ACol, TShownRow ARow) { return q.CreateCellGraphic(ACol.Value, ARow.Value); }
    bool isBaseCell(TRealCol ACol, TShownRow ARow) const { return q.IsBaseCell(ACol.Value, ARow.Value); }
    bool isMergedCell(TRealCol ACol, TShownRow ARow) const { return q.IsMergedCell(ACol.Value, ARow.Value); }
    bool isControlCell(TRealCol ACol, TShownRow ARow) { return q.IsControlCell(ACol.Value, ARow.Value); }
    bool hasCheckBox(TRealCol ACol, TShownRow ARow) { return q.HasCheckBox(ACol.Value, ARow.Value); }
    bool isMergedNonBaseCell(TRealCol ACol, TShownRow ARow) const { return q.IsMergedNonBaseCell(ACol.Value, ARow.Value); }
    bool isXMerged(TRealCol ACol, TShownRow ARow) const { return q.IsXMergedCell(ACol.Value, ARow.Value); }
    bool isYMerged(TRealCol ACol, TShownRow ARow) const { return q.IsYMergedCell(ACol.Value, ARow.Value); }
    // The last shown row of the merged range a stored cell belongs to; the cell's own outside ranges.
    TShownRow lastRangeRow(TRealCol ACol, TShownRow ARow) const {
        return isYMerged(ACol, ARow) ? TShownRow(q.FullCell(ACol.Value, ARow.Value).Bottom) : ARow;
    }
    int linesInCell(TRealCol ACol, TShownRow ARow) { return q.LinesInCell(ACol.Value, ARow.Value); }
    // A stored cell measured and coloured as the painter does.
    TPoint cellGraphicSize(TRealCol ACol, TShownRow ARow) { return q.GetCellGraphicSize(ACol.Value, ARow.Value); }
    TPoint cellGraphicSizeEx(TRealCol ACol, TShownRow ARow, int Margin) {
        TPoint size{0, 0};
        q.GetCellGraphicSizeEx(ACol.Value, ARow.Value, size, Margin);
        return size;
    }
    TSize cellTextSize(TRealCol ACol, TShownRow ARow, bool Wrapped) { return q.GetCellTextSize(ACol.Value, ARow.Value, Wrapped, false); }
    void cellColor(TRealCol ACol, TShownRow ARow, TGridDrawState AState, TBrush& ABrush, TFont& AFont) {
        q.GetCellColor(ACol.Value, ARow.Value, AState, ABrush, AFont);
    }
    bool hasComboBox(TRealCol ACol, TShownRow ARow) { return q.HasComboBox(ACol.Value, ARow.Value); }
    bool hasFilterValues(TRealCol ACol) { return q.HasFilterValues(ACol.Value); }
    bool ignoredColumn(TRealCol ACol) const { return q.IsIgnoredColumn(ACol.Value); }
    int expandHeight(TRealCol ACol, TShownRow ARow, bool Expanded) { return q.GetExpandHeight(ACol.Value, ARow.Value, Expanded); }
    // SortSettings keeps the stored column a sort runs on.
    TRealCol sortColumn() const { return TRealCol(SortSettings->Column); }
    // A cell's place on the screen is its shown column's.
    void repaintCell(TShownCol ACol, TShownRow ARow) { q.RepaintCell(ACol.Value, ARow.Value); }
    TRect cellRect(TShownCol ACol, TShownRow ARow) const { return q.CellRect(ACol.Value, ARow.Value); }
    int colWidth(TShownCol ACol) const { return q.ColWidths(ACol.Value); }
    void setColWidth(TShownCol ACol, int Value) { q.SetColWidths(ACol.Value, Value); }
    bool editable(TShownCol ACol, TShownRow ARow) { return q.IsEditable(ACol.Value, ARow.Value); }
    // What the cell's record and OnCanEditCell say of a stored cell.
    bool canEditCell(TRealCol ACol, TShownRow ARow) {
        bool canEdit = true;
        q.CanEditCell(ACol.Value, ARow.Value, canEdit);
        return canEdit;
    }
    // What OnIsFixedCell and the fixed rows and columns say of a shown cell.
    bool fixedCell(TShownCol ACol, TShownRow ARow) {
        bool fixed = false;
        q.IsFixedCell(ACol.Value, ARow.Value, fixed);
        return fixed;
    }
    // Listeners are told the real columns of a shown range.
    void cellsChanged(TShownCol Left, TShownRow Top, TShownCol Right, TShownRow Bottom) {
        q.CellsChanged(TRect{real(Left).Value, Top.Value, real(Right).Value, Bottom.Value});
    }
    // Cells read in over the whole grid: listeners are told every stored column, up to one past
    // the last, as the shown count stands one past the last shown column.
    void wholeGridChanged() {
        q.CellsChanged(TRect{0, 0, q.TotalColCount(), q.RowCount()});
        q.AllCellsChanged();
    }
    static TShownRect shownRect(const TGridRect& R) {
        return {TShownCol(R.Left), TShownCol(R.Right), TShownRow(R.Top), TShownRow(R.Bottom)};
    }
    static TGridRect gridRect(const TShownRect& R) { return {R.Left.Value, R.Top.Value, R.Right.Value, R.Bottom.Value}; }
    // The marks kept by row: the modified mark by real row; the disjunct selection mark by real
    // row with RowSelectPersistent or the row check box, else by shown row (the grid's RowSelect
    // index).
    void markModified(TShownRow ARow);
    // Disabled rows are kept by real row, so that a row hidden or shown above one leaves it
    // disabled; the keys, the editor, the mouse and the painter ask by shown row.
    bool rowEnabled(TRealRow ARow) const;
    bool rowEnabled(TShownRow ARow) const { return rowEnabled(real(ARow)); }
    // The first enabled row from FixedRows other than ARow; -1 for none.
    TShownRow firstEnabledRowBut(TShownRow ARow) const;
    bool selectMarksByRealRow() const;
    int rowSelectIndex(TShownRow ARow) const;
    void repaintRowBoxHeader();
    // The shown row a selection mark stands for; none (-1) while that row is hidden.
    TShownRow rowOfSelectIndex(int Index) const;
    bool rowSelectedShown(TShownRow ARow) { return q.RowSelect(rowSelectIndex(ARow)); }
    void selectOnly(TShownRow ARow);
    // Empties the shown columns From..To of rows Top..Bottom; hidden columns inside keep theirs.
    void clearShownRect(TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom);
    bool colSelected(TShownCol ACol) const;
    // Column and cell picks are kept by shown column: a column hiding takes its picks along, so
    // the picks right of it stay on their columns, and one showing again comes back unpicked.
    void dropColPick(TShownCol ACol);
    // HideColumns without its limit to columns 0 .. 511.
    void hideColumns(int FromCol, int ToCol);
    void makeRoomForColPick(TShownCol ACol);
    // Check boxes are read and written by real row; a press and the Space key find them by shown row.
    bool checkBoxState(TRealCol ACol, TRealRow ARow, bool& State) { return q.GetCheckBoxState(ACol.Value, ARow.Value, State); }
    bool setCheckBoxState(TRealCol ACol, TRealRow ARow, bool State) { return q.SetCheckBoxState(ACol.Value, ARow.Value, State); }

    // The text margins, left and right (top and bottom) unless XYOffsetTopLeftOnly.
    static int horizontalMargin(const TExStringGrid& grid);
    static int verticalMargin(const TExStringGrid& grid);

    // ---- helpers the grid's own files share across the folders under grid/stringgrid/, and the
    // grid they work on
    TExStringGrid& q;

    void ApplyHighlightColors();
    void repaintForMove(const TGridRect& OldSel, int OldCol, int OldRow, int ACol, int ARow);
    // The row indicator in column 0 moves from the current row to ARow.
    void repaintRowIndicator(int ARow);
    bool validateControlEdit();
    // Validates an edit whose editor is closed before the program moves the current cell to
    // (ACol, ARow); false when the value was refused.
    bool settleClosedEdit(int ACol, int ARow);
    // A value waits for validation with no editor left open (the program ended its edit).
    bool closedEditAwaits() const;
    // An edit is being put away (closeInplaceEdit, HideEditControl): its value is not left
    // waiting, whoever puts it away validates it.
    bool editorGoing() const;
    // Puts the edit away before cells move under it; false when its value was refused: the edit
    // goes on over its cell, and the cells stay where they are.
    bool editPutAwayBeforeCellsMove();
    // The snapshot of (ACol, ARow) is what a value still to be validated is compared with.
    bool keepsSnapshotOf(int ACol, int ARow) const;
    void scrollClearOfSearchPanel(int ACol, int ARow);
    // Whether a press of the given kind on a fixed cell opens its editor.
    bool opensFixedEditor(int ACol, int ARow, TGridFixedCellEdit How, int X, int Y);
    // Ends an open fixed-cell edit with its value; false when validation refused it.
    bool stopFixedCellEdit();
    // The date, time, date-and-time and button editors over a cell, and their commit.
    void showDateOrButtonControl(TShownCol ACol, int ARow, TColor Color);
    void hideDateOrButtonControl(TRealCol ACol, int ARow);
    // The drop-down editors over a cell, loaded by kind, and their commit.
    void showDropDownControl(TExCustomDropDown& DropDown, TShownCol ACol, int ARow, TColor Color);
    void hideDropDownControl(TExCustomDropDown& DropDown, TRealCol ACol, int ARow);
    // The drop-down editor of a drop-down kind, made on first use; nullptr for other kinds.
    TExCustomDropDown* dropDownEditor(TEditorType Kind);
    // The open drop-down editor, nullptr when none is open.
    TExCustomDropDown* shownDropDown() const;
    // The drop-down editors made so far.
    std::vector<TExCustomDropDown*> madeDropDowns() const;
    // Remembers the component style and gives it to the drop-down editors made so far; those
    // made later take it when they are made.
    void setDropDownStyle(TExStyle AStyle);
    // Drag and drop (grid/stringgrid/dragdrop/): a press on a selected cell that a move may turn
    // into a drag, the move that starts it, and the release of a press that did not (true where
    // the handler ends).
    bool oleDragPress(int ACol, int ARow, int X, int Y, TShiftState Shift);
    void oleDragMove(int ACol, int ARow, int X, int Y, TShiftState Shift);
    bool oleDragRelease(int ACol, int ARow, TShiftState Shift);
    // The column list's note stands for the drag loop running now: the first loop started after
    // it, with no other note and no grid's own drag since.
    bool notedColumnListDragRuns() const;
    // A grid starts a drag of its own: no column list's note made before stands for it.
    static void gridDragStarts();
    // Rows and columns picked one by one with the mouse (input/disjunct_lines_by_mouse.cpp): the
    // press (true where it ends), the rows' release (true when it took the pressed row away) and
    // the columns'.
    bool disjunctLinesPress(TMessage& Message, int ACol, int ARow, TShiftState Shift);
    bool disjunctRowRelease(int ACol, int ARow);
    void disjunctColRelease(int ACol);
    // The mouse moving (input/mouse_hover.cpp, header_selection.cpp): what hovers under the
    // pointer, and a header selection dragged on (true when it scrolled up along the row headers).
    void hoverMove(int ACol, int ARow, int X, int Y, TShiftState Shift);
    void hoverCellsAt(int ACol, int ARow);
    void hoverAt(int ACol, int ARow, int X, int Y);
    void hintsFollowPointerTo(int ACol, int ARow);
    bool headerSelectMove(int ACol, int ARow, int Y);
    // Presses a cell's part takes whole (input/cell_part_presses.cpp): a normal row's node
    // button, a check box or radio button; false when the press is not on one.
    bool nodeButtonPress(int ACol, int ARow, int X, int Y, TShiftState Shift);
    bool checkBoxPress(int ACol, int ARow, int RealCol, int X, int Y, TShiftState Shift, bool FixedArea);
    // Printing (grid/stringgrid/print/): the whole grid as a range, and the output on the printer
    // or a preview canvas.
    TGridRect allCellsRect() const;
    void printOnPrinter(TGridRect Range, bool SelectedOnly);
    void printPreview(TCanvas& Canvas, TRect Displayrect, TGridRect Range, bool SelectedOnly);
    // Puts the columns in the order of Positions (the designed position of each column now at
    // each place, -1 skipped) and records it; false when the entries are not 0 .. n - 1 once each.
    bool applyColumnOrder(const std::vector<int>& Positions);
    void paintEditFrame(TCanvas& ACanvas);
    // The slim bars of ssMetro at the right and bottom edges.
    void placeScrollControls();
    // Child notifications: the date picker's change and the balloon's text request.
    void WMNotify(TMessage& Message);
    // Command notifications of the child controls: a custom editor's combo and edit changes.
    void WMCommand(TMessage& Message);
    void setSortHeaderColours(TColor From, TColor To, TColor MirrorFrom, TColor MirrorTo);
    void createOwnedObjects();
    // The text a filter condition tests in a row: the stored text itself where it is that, else
    // Held, made from it.
    const QString& filterText(const TFilterData& Item, int ARow, QString& Held);
    // The condition of the filter's item at Index, read once for the rows it is matched with.
    const TPreparedFilter& preparedCondition(int Index, const TFilterData& Item);
    // The text GetCellEx gives, without a copy where that is the stored text; nullptr elsewhere.
    const QString* storedDisplayText(int ACol, int ARow) const;
    // Whether GetCellEx gives the stored text of every cell of the column without a record:
    // storedDisplayText's test of the column, for a pass over many of its cells.
    bool storesDisplayTexts(int ACol) const;
    const TGridCellStore& cellStore() const { return q.CellStore(); }
    // Whether the row's first cell makes it a node or a summary row.
    bool isNodeOrSummaryRow(int ARow);
    // Whether the object is of this class itself, whose virtual operations answer as defined
    // here; a descendant may override them.
    bool isOwnClass() const;
    // Shows the newest filter level again, with the fixed rows and selection of before.
    void popFilterLevel();
    // The cell's own graphic record, nullptr without.
    TCellGraphic* ownCellGraphic(int ACol, int ARow) const;
    // Column 0 answers the shared row check box with HotmailRowSelect.
    bool answersRowCheckBox(int ACol, int ARow) const;
    bool rowSelected(int ARow) const;
    // Sets a row's pick (by its RowSelect index) as it stands, with no event or repaint: a row
    // that moves takes its pick along.
    void putRowPick(int Index, bool Value);
    // How far the tree lines of column 0 move the cell's decoration from its left edge: the row's
    // indent where the tree is shown, else 0.
    int treeIndent(int RealCol, int ARow) const;
    void moveFooterRow(int From, int To);
    // The decoration's own extent, before a full alignment widens it.
    TPoint decorationExtent(int ACol, int ARow, const TCellGraphic& g, int Margin);
    const TCellProperties* lookRecord(int i, int j) const;
    template <class T, class V>
    void setLook(int i, int j, void (TCellProperties::*Set)(T), V Value, bool whileUpdating);
    // The controls in cells follow a moved column (row): the list keeps stored columns and rows.
    void shiftCellControls(TRealCol From, TRealCol To);
    void shiftCellControls(TShownRow From, TShownRow To);
    void colourRow(int ARow, TColor AColor, void (TCellProperties::*Set)(TColor),
                   const std::function<bool(int)>& mayDrop);
    // The looks of a shown row changed: the row, or the strip that shows the footer row.
    void repaintRowLooks(int ARow);
    // Moves whole display rows out of the store into hidden-row items.
    THeldRow takeRow(int DisplRow);
    // Hides the display rows (ascending, distinct, all in the grid) as a new filter level.
    void hideRowLevel(std::vector<int>& Rows);
    void restoreRow(int Item, int DisplRow);
    // Shows the rows the hidden entries at Found hold (in order of their rows) and drops the
    // entries; ShowControls shows the controls of their cells too.
    void showHeldRows(const std::vector<int>& Found, bool ShowControls);
    // The display rows were inserted or removed: the grid's own counts follow.
    void rowsChanged();
    // Removes the rows listed (ascending, distinct) with their cell properties.
    void removeRowList(const std::vector<int>& Rows);
    TCellGraphic* rowCheckBoxGraphic(int ARow);
    void removeShownCols(TShownCol From, TShownCol To);
    void repaintIfNotUpdating();
    // Repaints the grid and the footer strip, which paints with the grid's settings too.
    void repaintWithStrip();
    // Expands one node, without closing the others.
    void expandNodeOnly(int ARow);
    template <class T>
    void setAndRepaint(T& field, T Value);
    // Asked by SelectCell for the cell the current cell moves to (grid/stringgrid/editing/):
    // switches goEditing as that cell's edit permission asks. Off a control cell it also puts
    // away an edit still open (a move by code put its text edit away before, in
    // mayLeaveTextEdit) and hands back the cell's text.
    void switchEditingForTarget(TShownCol ACol, int ARow, QString& TargetText);
    void scrollClearOfFooter(int ACol, int ARow);
    // Whether the floating footer's strip covers the cell, wholly or in part, by the bound a
    // move onto the cell scrolls it up by.
    bool underFooterStrip(int ACol, int ARow) const;
    // The strip come over the edited row (shown, or made higher): the row scrolls up above it
    // as a move onto it would, and the editor follows, or ends with the scroll as a control's
    // does; a row that cannot come clear has its edit put away.
    void keepEditClearOfStrip();
    // The synchronised grid repeats a column (row) move made here.
    void syncMove(bool Columns, int FromIndex, int ToIndex);
    // The check box editor, made on first use.
    TGridCheckBox* checkEditor();
    // The control of the open edit, the check box editor included; nullptr for none.
    TWinControl* shownEditControl() const;
    // Sorting: orders rows Left .. Right (clipped to the rows) by Sort and moves them.
    void sortRange(int Left, int Right, const std::function<void(TRowSorter&)>& Sort);
    // Sorting: row Rows[k] takes the row that stood at Rows[From[k]], as row exchanges would.
    void moveSortedRows(const std::vector<int>& Rows, const std::vector<int>& From);
    // A sort of the normal rows with the work around it: column 0, update lock, current row.
    // Plain (the column sort) leaves the current row alone under disjunct row selection and
    // reports it through OnRowUpdate.
    void sortNormalRows(bool Plain, const std::function<void(int First, int Last)>& SortRows);
    // Exchange with files (grid/stringgrid/data/): the save range as CSV lines, each ended by CR
    // LF, after what Out holds, and the file committed; the records of a CSV text stored from
    // SaveStartRow, or after the last row with Insert.
    void writeCSV(TExchangeFileWriter& Out);
    void appendCSVField(QString& Text, const QString& Cell, QChar Delimiter);
    // The clipboard: one field of a pasted text through the paste events and PasteCell, false
    // when refused; one cell of a selection fill the same way (no events for the top-left cell);
    // the fill of a single row or column from its first cells, true for a number or date series,
    // false for texts repeated every Period cells; the ID the binary stream's header carries.
    bool pasteTextField(TShownCol ACol, TShownRow ARow, const QString& Field);
    // Whether a pasted or dropped text may change cells at all.
    bool takesPastedText() const;
    // Whether a pasted line at ARow lies past the last data row: at the row count, or on the
    // floating footer's row. A paste that starts there (in a grid that shows no row, as under a
    // filter that lets none through) gets a row of its own; false when the grid may not grow,
    // and the paste then changes nothing, as one into a grid that cannot be edited.
    bool pastTheRows(int ARow) const;
    bool makeRowForPaste(int ARow);
    // Where a paste found the grid: its row count, the current cell, the selection, the top row
    // and the floating footer's row height (-1 without one); whether the selection was hidden.
    struct TPasteStart {
        int Rows, Col, Row, TopRow, FooterHeight;
        TGridRect Selection;
        bool SelHidden;
    };
    TPasteStart pasteStart() const;
    // A paste that wrote nothing takes back the rows it made, First on: it leaves no empty row,
    // and the grid as the paste found it.
    void takeBackPasteRows(int First, const TPasteStart& Start);
    // The format a paste takes from the clipboard, the richest the grid accepts.
    enum TPasteFormat { pfNone, pfOwnBlock, pfRichText, pfText };
    TPasteFormat pasteFormat() const;
    bool fillCell(TShownCol ACol, TShownRow ARow, const QString& Value, bool TopLeft);
    bool fillSeries(const TShownRect& S, int Period);
    qint64 cellStreamID() const;
    // The grid's cell block of shown columns From..To, rows Top..Bottom, as a grid with nothing
    // hidden writes it: hidden columns inside stay out, as they do from the text copy. Loaded
    // back, it fills consecutive shown columns from At; what falls beyond the last one is left out.
    // Only with Whole does a whole grid's block clear the grid and size it, as a load does.
    void saveCellBlock(TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom, TStream& Stream);
    void loadCellBlock(TShownCol At, TShownRow ARow, TStream& Stream, bool Whole = false);
    void writeCellBlock(const std::vector<TRealCol>& Cols, TShownRow Top, TShownRow Bottom, TStream& Stream);
    // Column names the stored column of each block column counted from X (none: -1).
    void readCellBlock(TStream& Stream, TShownRow Y, qint64 X, const std::function<TRealCol(qint64)>& Column, bool Whole);
    // The header of a whole, well-formed binary cell stream; raises for any other. The stream's
    // position is left where it was.
    TCellRecord checkedCellStream(TStream& Stream);
    // SaveCell, and nothing for a cell covered by a merged range.
    QString exportCell(TRealCol ACol, int ARow);
    // The stored column a written or read column stands for: itself with SaveHiddenCells, which
    // walks every stored column, else the shown one's.
    TRealCol savedCol(int ACol) const { return q.SaveHiddenCells ? TRealCol(ACol) : real(TShownCol(ACol)); }
    void loadCSVText(const QString& Text, bool Insert, int MaxRows);
    // The same of a text given as QString or, for a file in ASCII, as its bytes (QLatin1StringView).
    template <class Text>
    void loadCSV(const Text& Chars, bool Insert, int MaxRows);
    // The aligned listing, after the bytes of the file Before when one is named.
    void writeASCII(const QString& FileName, bool Unicode, const QString& Before);
    void writeHTML(const QString& FileName, bool Show, bool Unicode, bool Append);
    // A cell's HTML content with its decoration's pictures written beside the page.
    QString htmlCellContent(TRealCol ACol, TShownRow ARow, const QString& Text, THTMLImageWriter& Images);
    // Searching: the engine over the area of the options, and the test of one cell.
    TPoint findInRange(TPoint StartCell, const QString& s, TFindParams FindParams);
    bool matchFindCell(int ACol, int ARow);
    void gotoFoundCell(int ACol, int ARow, TFindParams FindParams);
    // The scan names a real column with fnIncludeHiddenColumns, else a shown one; a real row (the
    // all-rows numbering) with fnIncludeHiddenRows, else a shown one.
    TRealCol foundCol(int ACol, TFindParams FindParams) const {
        return (FindParams & fnIncludeHiddenColumns) ? TRealCol(ACol) : real(TShownCol(ACol));
    }
    // The text a search tests and writes back at a found cell.
    QString foundCellText(TPoint Cell, TFindParams FindParams);
    void setFoundCellText(TPoint Cell, TFindParams FindParams, const QString& Value);
    // Wraps matches of Text in Tag, or with Remove takes Tag out, in the base cells of Area
    // (columns Left .. Right, rows Top .. Bottom).
    void tagCells(TRect Area, const QString& Tag, bool DoCase, const QString& Text, bool Remove);
    // The search panel's find parameters and the found cell's scrolling for its buttons.
    TFindParams searchPanelParams(bool Typing);
    void searchPanelStep(bool Backward);
    void searchPanelHilight(bool On);
    TSearchPanel& makeSearchPanel();
    // Docks the search panel at the bottom of the client area, 0 high while hidden.
    void placeSearchPanel();
    // Docks the floating footer's strip at the bottom of the client area, 0 high while hidden.
    void placeFooterPanel();
    // Docks the strip again and repaints it after a scroll or a new size: the grid's footer rows
    // are left as the application set them. Nothing to do before the strip is made.
    void refreshFooterPanel();
    // Whether the grid's last row is the floating footer's row: only a shown footer in the
    // last-row style takes it; under the preview styles it is a data row like the others.
    bool footerRowShown() const;
    // Whether ARow is that footer row.
    bool isFooterRow(int ARow) const;
    // The footer row takes no current cell: the last normal row, when there is one, takes it
    // from there, with an open edit put away first.
    void leaveFooterRow();
    // Whether the strip shows and previews the current row.
    bool previewShown() const;
    // Whether the strip shows row ARow: the footer row, or under a preview the current row or a
    // row whose merged range reaches down over it.
    bool stripShowsRow(int ARow) const;

    // ---- owned objects, in the order they are made
    std::unique_ptr<TFont> cf;
    std::unique_ptr<TFocusHelper> FocusHelper;
    std::unique_ptr<TSearchFooter> SearchFooter;
    std::unique_ptr<TFloatingFooter> FloatingFooter;
    std::unique_ptr<TPrintSettings> PrintSettings;
    std::unique_ptr<THTMLSettings> HTMLSettings;
    std::unique_ptr<TSortSettings> SortSettings;
    std::unique_ptr<TDragDropSettings> DragDropSettings;
    std::unique_ptr<TDragScrollOptions> DragScrollOptions;
    std::unique_ptr<TControlLook> ControlLook;
    std::unique_ptr<TNavigation> Navigation;
    std::unique_ptr<TColumnSize> ColumnSize;
    std::unique_ptr<TCellNode> CellNode;
    std::unique_ptr<TBands> Bands;
    std::unique_ptr<TSizeWhileTyping> SizeWhileTyping;
    std::unique_ptr<TMouseActions> MouseActions;
    std::unique_ptr<TGrouping> Grouping;
    std::unique_ptr<TStringList> ColumnHeaders;
    std::unique_ptr<TIntList> FOrigColSizes;
    std::unique_ptr<TFont> FixedFont;
    std::unique_ptr<TFont> ActiveCellFont;
    std::unique_ptr<TStringList> RowHeaders;
    std::unique_ptr<TStringList> Sortlist;
    std::unique_ptr<TStringList> LookupItems;
    std::vector<bool> FRowSelect, FColSelect;
    std::unique_ptr<TSortIndexList> SortIndexes;
    std::unique_ptr<TIntList> FSortRowXRef, FUnSortRowXRef, FMergedColumns, FSelectedCells, FSelectedRows,
        FModifiedRows, FEnabledRows;
    std::unique_ptr<TBitmap> RowIndicator;
    std::unique_ptr<TBackGround> BackGround;
    std::unique_ptr<TControlList> FControlList;
    std::unique_ptr<TGridProgressAppearance> ProgressAppearance;
    std::unique_ptr<TSyncGrid> SyncGrid;
    THiddenRows FGridItems;
    std::unique_ptr<TFilter> Filter;
    // The filter's conditions as last read, by item index; each is read again when its item's
    // condition changes.
    std::vector<TPreparedFilter> FPreparedFilters;
    std::unique_ptr<TBalloonSettings> Balloon;
    std::unique_ptr<TShowModified> ShowModified;
    std::vector<TGridChangeNotifier*> FNotifierList;
    std::unique_ptr<TIntList> FColumnOrder;
    std::unique_ptr<TIntList> IgnoreColumns;
    std::unique_ptr<TFilterDropDown> FilterDropDown;
    std::unique_ptr<TStringList> FilterList;
    // The column values FilterList's entries carry as their objects, until the list is rebuilt.
    std::vector<std::unique_ptr<TFilterListValue>> FFilterListValues;
    std::unique_ptr<THTMLPictureCache> ImageCache;
    // The one record every column-0 cell answers with HotmailRowSelect on.
    std::unique_ptr<TCellGraphic> FCellGraphic;

    // The focus frame and the arrows shown while moving columns or rows: components of the
    // grid, freed by its destructor.
    TGridFocusWindow* FFocusWindow = nullptr;
    TArrowWindow *ArwU = nullptr, *ArwD = nullptr, *ArwL = nullptr, *ArwR = nullptr;

    // ---- window chrome: the border style, the hidden rich edit (owned by the grid) and the
    // text last handed to a balloon tool-tip
    TFormBorderStyle FBorderStyle = bsSingle;
    TRichEdit* FRichEdit = nullptr;
    QString FHintBuffer;
    // The in-place editor of rich-text cells, made on first use.
    TExRichEdit* FInplaceRichEdit = nullptr;

    // Parts of the grid built by other pieces of the suite: the search bar and footer panel,
    // the hint window, the shared row check-box record, the filter drop-down lists and the
    // editors. Each stays nullptr until its piece makes it here; the grid owns what is made.
    TFooterPanel* FFooterPanel = nullptr;
    TSearchPanel* FSearchPanel = nullptr;
    TDropList* FDropList = nullptr;
    TDropCheckList* FDropCheckList = nullptr;
    TGridCombo* EditCombo = nullptr;
    TGridTransEdit* EditTrans = nullptr;
    TGridTransCombo* ComboTrans = nullptr;
    TGridCheckBox* EditCheck = nullptr;
    TGridTrackbarDropDown* FTrackbarDropDown = nullptr;
    TGridMemoDropDown* FMemoDropDown = nullptr;
    TGridCalculatorDropDown* FCalculatorDropDown = nullptr;
    TGridTimepickerDropDown* FTimePickerDropDown = nullptr;
    TGridDetailPickerDropDown* FDetailPickerDropDown = nullptr;
    TGridGridDropDown* FGridDropDown = nullptr;
    TGridColorDropDown* FColorPickerDropDown = nullptr;
    TGridImageDropDown* FImagePickerDropDown = nullptr;
    TGridExGridDropDown* FExGridDropDown = nullptr;
    TGridEditBtn* EditBtn = nullptr;
    TGridUnitEditBtn* UnitEditBtn = nullptr;
    TGridButton* GridButton = nullptr;
    THeaderDragButton* MoveButton = nullptr;
    TControlEdit* FEditControl = nullptr;
    TControlCombo* FComboControl = nullptr;
    // The bar laid over the hovered cell that has a scroll bar of its own (FScrollCol, FScrollRow,
    // a real column), and the one whose picture the painter copies into such cells.
    TScrollBar *FScrollBar = nullptr, *FPaintScrollBar = nullptr;
    int FScrollCol = -1, FScrollRow = -1;

    // ---- hidden columns and rows, column order, selection hiding
    THiddenColumns FHiddenCols;
    int FFilterLevel = 0;
    int FGroupColumn = -1;
    // The real column the grouped column was taken from.
    int FGroupRealColumn = -1;
    TGridRect FOldSelection;
    bool FSelHidden = false;
    // The header rows the grid had before rows hidden by range left it none to spare (the grid
    // beneath keeps one normal row): handed back once rows show again; 0 when none were taken.
    int FRangeFixedRows = 0;

    // ---- filtering (grid/stringgrid/filter/)
    // The column whose drop-down is open, -1 when none.
    int FFilterCol = -1;
    // The column whose drop-down was open when the left button went down, -1 when none: the
    // press closes it, and the release on its button leaves it closed.
    int FFilterColAtPress = -1;
    // FixedRows when the filter was last applied; -1 before the first time.
    int FFilterFixedRows = -1;
    // The condition NarrowDown had last.
    QString FLastFilter;

    // ---- counts and limits
    int FNumNodes = 0;
    int FNumCellControls = 0;
    int FUpdateCount = 0;
    bool FSelChange = false;
    ITExStringGridSelect* FISelect = nullptr;
    // The enabled-rows list is in use, from the first SetRowEnabled: the keys, the editor and the
    // painter ask it row by row.
    bool FUseEnabledRows = false;
    int FOldSize = 0;
    int FMaxRowCount = 0;
    int FMaxColCount = 0;
    int FFixedRowsMin = 1;
    int FFixedColsMin = 1;
    int FFixedRowHeight = 22;
    int FFixedFooters = 0;
    int FFixedRightCols = 0;

    // ---- editing
    TEditorType EditControl = edNormal;
    TEditState Editing;
    bool FEditChange = false;
    QString FOldCellText, FNewCellText, FCellCache;
    int FComboIdx = -1;
    // Editing allowed beyond goEditing.
    bool FEditDisable = false;
    int FMaxEditLength = 0;

    // ---- the clipboard: the top-left cell and kind (TClipOperation) of the last copy or cut;
    // whether the paste under way goes to the save range rather than the selection.
    TGridCoord FClipTopLeft;
    int FClipLastOp = coCopy;
    bool FPasteAll = false;

    // ---- editing life cycle (grid/stringgrid/editing/)
    TWinControl* EditCtrl = nullptr;
    // The cell takes the editor's text at every change; on from the first text editor the grid opens.
    bool FShowEditProcess = false;
    bool FEntered = false;
    // An edit is being put away: whoever puts it away checks the current cell, not the focus
    // coming back to the grid.
    bool FPuttingEditAway = false;
    // The grid scrolls the edited row up clear of the footer's strip, row by row: the edit stays
    // open over the rows it passes (keepEditClearOfStrip).
    bool FClearingEditOfStrip = false;
    // Validation refused a value and its edit goes on over its cell: reported to whoever put the
    // edit away (editPutAwayRefused).
    bool FRefusedEditGoesOn = false;
    bool FBlockKill = false;
    bool FValidating = false;
    bool FNoEditChange = false;
    bool FLastValidation = true;
    // The character typed to start an edit (noted by WMChar or KeyPress): a control editor that
    // opens takes it as its first input (ShowEditControl). Emptied once a control opened, and
    // when an edit ends or the cell takes none.
    QChar FStartEditChar;
    QString FEditText;
    // ---- in-place editing state shared with the editors (grid/stringgrid/inplace/)
    TExInplaceEdit* FNormalEdit = nullptr;
    TGridSpin* FEditSpin = nullptr;
    TGridDatePicker* FEditDate = nullptr;
    TGridDateTimePicker* FEditDateTime = nullptr;
    // The date-and-time editor's value when its edit began: Escape goes back to it.
    TDateTime FOriginalDateTime = 0;
    bool FNoAutoAdvance = false;
    bool InvokedFocusChange = false;
    // Editing was started by a mouse click: the editor puts its caret under the pointer.
    bool LButFlg = false;

    // ---- navigation after editing, validation and focus (grid/stringgrid/navigation/)
    // OnCellChanging is not fired while an advance moves the current cell itself.
    bool FDisableChange = false;
    // An editor control is handing the focus back to the grid.
    bool FBlockFocus = false;
    // The age of the type-ahead text (IncrSearchText) in timer ticks.
    int SearchTics = 0;
    // The cell as it was before its edit: display column and row, stored texts, modified flag.
    TShownCol FOldCol{0};
    int FOldRow = 0;
    QString FOldCellTextWide;
    bool FOldModifiedValue = false;

    // ---- mouse sizing and moving
    int Colclicked = -1, Rowclicked = -1;
    // The width (height) of the sized column (row) when the sizing started.
    int Colclickedsize = 0, Rowclickedsize = 0;
    bool ColSized = false, Rowsized = false;
    bool ColchgFlg = true;
    bool FIsColChanging = false;

    // ---- owner form
    TNotifyEvent FOnResize;
    bool ResizeAssigned = false;
    int PrevSizeX = 0, PrevSizeY = 0;

    // ---- platform flags measured at construction
    bool FIsWinXP = true, FIsWin7 = true, FIsWinVista = true, FIsComCtl6 = true;

    // ---- published values with effects
    TExStringGridCheck* CellChecker = nullptr;
    TPictureContainer* PictureContainer = nullptr;
    TImageList* GridImages = nullptr;
    TPopupMenu* FixedDropDownMenu = nullptr;
    TColor HighlightColor = clHighlight;
    TColor HighlightTextColor = clHighlightText;
    bool ActiveCellShow = false;
    TColor ActiveCellColor = 0x808080;
    TColor ActiveCellColorTo = clNone;
    bool AutoSize = false;
    bool AutoThemeAdapt = false;
    bool SpreadSheet = false;
    // A drag near an edge: the timer that scrolls (owned by the grid), and towards where.
    TTimer* FDragTmr = nullptr;
    TDragScrollDirection FDragScrollDirection = 0;
    TColor BorderColor = 0xB99D7F;
    TAlignment DefaultAlignment = taLeftJustify;
    bool Flat = false;
    TScrollBarAlways ScrollBarAlways = saNone;
    TScrollStyle ScrollBars = ssBoth;
    TColor ScrollColor = clNone;
    TScrollType ScrollType = ssNormal;
    int ScrollWidth = 17;
    TColor SelectionColor = 0xEACAB6;
    TColor SelectionColorTo = clNone;
    bool SelectionColorMixer = false;
    int SelectionColorMixerFactor = 50;
    TColor SelectionMirrorColor = clNone;
    TColor SelectionMirrorColorTo = clNone;
    bool SelectionRectangle = false;
    bool SelectionResizer = false;
    bool SelectionRTFKeep = false;
    TColor URLColor = clBlue;
    bool URLShow = false;
    bool URLShowInText = false;
    bool URLFull = false;
    TColor SelectionTextColor = clBlack;
    bool ShowDesignHelper = true;
    TVAlignment VAlignment = vtaTop;
    unsigned FVAlign = 0;
    TColor DUDGradientFrom = clWhite;
    TColor DUDGradientTo = clNone;
    TColor DUDGradientMirrorFrom = clNone;
    TColor DUDGradientMirrorTo = clNone;
    // ---- keyboard and mouse (grid/stringgrid/input/)
    TGridRect FMoveSelection;
    TPoint FLastKeyCell;
    int FLastTabCol = -1, FLastTabRow = -1;
    bool FForceSel = false;
    bool FCheckTextsOfHiddenRow = false;
    bool FGridModified = false;
    // The left column at the press, kept through a drag with KeepHorizScroll.
    int FOldKeepLeftCol = 0;
    // The cell whose expand button is under the pointer, drawn hovered; (-1, -1) when none.
    TPoint FHoverButton{-1, -1};
    int Clickposx = 0, Clickposy = 0, Clickposdx = 0, Clickposdy = 0;
    // The release moved a column or row (endEnhancedMove, or a move with EnhRowColMove): it
    // reports no check box or radio release and does not sort. Reset as a release begins.
    bool ColMoveFlg = false;
    // A column or row moved: set by every move, kept by the release only when the platform grid's
    // own drag dropped it, and then that release does not sort. Reset as a release begins.
    bool FLineMoved = false;
    // This move repeats one of the synchronised grid: it is not handed back.
    bool FSyncedMove = false;
    // A move onto or off the floating footer's row is being put back.
    bool FUndoingRowMove = false;
    // A double click on a header border fitted a column: the release that follows sorts nothing.
    bool FDblClk = false;
    int FHoverFixedX = -1, FHoverFixedY = -1;
    // The list-view look's fixed cell under the pointer, shown hot; (-1, -1) when none.
    TPoint FHotFixedCell{-1, -1};
    bool FNoMouseLeave = false;
    TPoint FLastHintPos{-1, -1};
    // The cell hint's window (made on first use, again when the kind of window a hint asks
    // for changes), its kind, and the pointer its pause timer waits on.
    THintWindow* FCellHintWnd = nullptr;
    THintWindowClass FCellHintKind = nullptr;
    TPoint FCellHintCursor{-1, -1};
    // Where the pointer last moved over the grid; (-1, -1) once it left.
    TPoint FHoverPointer{-1, -1};
    // The balloon tool-tip (owned by the grid) while balloons are enabled, the pointer it waits
    // on and the cell it shows for.
    THintWindow* FBalloonWnd = nullptr;
    TPoint FBalloonCursor{-1, -1};
    TPoint FBalloonCell{-1, -1};
    // What a press on the headers selects, as the last move over them found; the first row
    // (column) of a header drag selection, -1 when none runs.
    enum TMouseSelectMode { msNormal, msColumn, msRow, msAll, msURL, msResize };
    TMouseSelectMode FMouseSelectMode = msNormal;
    int FMouseSelectStart = -1;
    // Milliseconds the last header-click sort took.
    int SortTime = 0;
    // ---- selection by the mouse: the selection when a drag of its handle began
    TGridRect FDropSelection;
    // Sizing a fixed column (row) by its border: the pointer rests on such a border, which of the
    // two drags runs (one press sizes one line), where its line stands, which column (row) it
    // sizes, and that one's size and the pointer's position when the drag began.
    bool FSizeFixed = false, FSizeFixedR = false;
    enum TFixedSizing { fxNone, fxColumn, fxRow };
    TFixedSizing FFixedSizing = fxNone;
    int FSizeFixedX = 0, FSizeFixedY = 0;
    int FSizingFixedCol = -1, FSizingFixedRow = -1;
    int FSizingFixedStartSize = 0, FSizingFixedStartPos = 0;
    // The reference cell of a border sizing, kept for its events and hint until the release.
    TPoint FSizingRef{-1, -1};
    // ---- the held mouse button (grid/stringgrid/input/, walked in README.md): what the press
    // that holds it does beyond the platform grid's GridState, which tells its own selecting,
    // sizing and moving, and beyond FFixedSizing. A press may do several of these at once (a
    // header pushed as a button and pressed on its drop-down button, or one a drag may take; a
    // row header that starts a disjunct selection), and panning goes on beside any press, so the
    // state holds each once. Each press handler adds its own, the moves read them, the release
    // ends them, and a menu or drag that takes the release ends its own.
    enum THeldPress : unsigned {
        hpLeftButton = 1u << 0,        // any left press: a header drawn pressed, KeepHorizScroll's drag
        hpRangeDrag = 1u << 1,         // any left press until a menu takes it: a drag selects (RangeSelectAndEdit)
        hpDoOnClick = 1u << 2,         // any left press: its release on a fixed cell is a click
        hpSelectionHandle = 1u << 3,   // the selection's handle; the release pastes the first cells over
        hpFixedButton = 1u << 4,       // a fixed cell drawn pushed, clicked when released over it
        hpFixedDropDown = 1u << 5,     // a fixed cell's drop-down button, which no release clicks
        hpCellButton = 1u << 6,        // a cell's button or expand button, or the fixed cell of hpFixedButton
        hpDragSource = 1u << 7,        // a selected cell of a drag source, which a move drags out
        hpDisjunctSelect = 1u << 8,    // a fresh disjunct row (column) selection, shown as it grows
        hpDisjunctDeselect = 1u << 9,  // a picked row (column), which the release takes away
        hpFormButton = 1u << 10,       // a form control's BUTTON in a cell (FCtrlXY), drawn pressed
        hpMoveLine = 1u << 11,         // a header's column (row), which a move of the platform grid takes
        hpPanning = 1u << 12,          // the middle button's panning, until the next press or key
        hpSpinUp = 1u << 13,           // a cell's spin button: the spin editor the press opens steps up once
        hpSpinDown = 1u << 14,         // the same, stepping down once
        hpEditRefused = 1u << 15,      // a press the open edit's refused value stopped: until the next press, no release sorts or opens a filter list, nor a double click acts
        hpCancelled = 1u << 16,        // a press a window going modal ended: its late release does nothing
    };
    class THeldPresses {
    public:
        bool holds(THeldPress Press) const { return (presses & Press) != 0; }
        void hold(THeldPress Press, bool On = true) { presses = On ? presses | Press : presses & ~unsigned(Press); }
        void end(THeldPress Press) { hold(Press, false); }
        // hpCellButton and the cell (shown column, row) it pushed; (-1, -1) when none is held.
        void holdCellButton(TPoint Cell) {
            hold(hpCellButton);
            pushed = Cell;
        }
        TPoint cellButton() const { return holds(hpCellButton) ? pushed : TPoint{-1, -1}; }
        // hpMoveLine and the column (row) it may move; -1 when none is held.
        void holdMoveLine(int Line) {
            hold(hpMoveLine);
            line = Line;
        }
        int moveLine() const { return holds(hpMoveLine) ? line : -1; }

    private:
        unsigned presses = 0;
        TPoint pushed{-1, -1};
        int line = -1;
    };
    THeldPresses FHeld;
    // A left press on its way down WMLButtonDown (input/mouse_buttons.cpp, left_press.cpp): the
    // message, whose point the press moves onto the base cell of a merged cell for the standard
    // handling; the point and modifiers; the cell under the pointer and, from pressOnBaseCell on,
    // the base cell the press acts on (Col, Row; RealCol the stored column that paints it, which
    // is not the base's while that is hidden); whether the press is in the fixed rows or
    // columns; the cell whose border a sizing drag would take.
    struct TLeftPress {
        TMessage& Message;
        int X = 0, Y = 0;
        TShiftState Shift = 0;
        int PressCol = -1, PressRow = -1;
        int Col = -1, Row = -1, RealCol = -1;
        bool FixedArea = false;
        int RefCol = -1, RefRow = -1;
    };
    // The steps of a left press between the handlers that take it whole, in the order it meets
    // them (input/left_press.cpp); a step answering true took the press.
    TLeftPress beginLeftPress(TMessage& Message);
    bool leftPressRefused(const TLeftPress& Press);
    void pressStartsAfresh(TLeftPress& Press);
    void notePressPlace(TLeftPress& Press);
    bool pressOutsideCells(TLeftPress& Press);
    void pressOnBaseCell(TLeftPress& Press);
    // Puts the open edit away for a press; true when its value was refused and the edit goes on:
    // the press stops.
    bool editPutAwayRefused();
    bool editControlHasKeyboard() {
        const TWinControl* control = shownEditControl();
        return control && control->Focused();
    }
    // The current cell stands in the grid: the selection shows, unless out of view.
    bool currentCellInGrid() const { return q.Col() < q.ColCount() && q.Row() < q.RowCount(); }
    bool fixedCellPress(const TLeftPress& Press);
    void spinButtonPress(const TLeftPress& Press);
    bool nodeOrRadioPress(const TLeftPress& Press);
    bool pressPointForStandard(TLeftPress& Press);
    void noteSizingOffset(const TLeftPress& Press);
    void standardCellPress(TLeftPress& Press);
    // What the press does about an editor before the standard handling, for after it.
    struct TPressEdit {
        bool Combo = false, DirectEdit = false, OnSelection = false, RangeStart = false;
        // The open edit's value was refused as the press put it away: the press ends there.
        bool Refused = false;
        // The hidden selection kept the standard handling away, and with it the change events.
        bool StandardSkipped = false;
    };
    TPressEdit pressEdit(const TLeftPress& Press);
    void pressClicksAndEdits(const TLeftPress& Press, const TPressEdit& Edit);
    // ---- anchors and form controls in cells (grid/stringgrid/input/)
    // The cell (real column, row) of the BUTTON control pressed (hpFormButton) or of the form
    // control being edited (Editing.FormControl); that control's id and type.
    TPoint FCtrlXY{-1, -1};
    QString FCtrlID, FCtrlType;
    // The value the edit box of a form control opened with, and its text as the box showed it.
    QString FCtrlValue, FCtrlShown;
    // The anchor under the pointer, for its enter and exit events, and the last anchor hint.
    QString FAnchor, FLastAnchorHint;
    // The cell and anchor (from 1) underlined with URLUnderlineOnHover; -1 when none.
    TPoint FHoverCell{-1, -1};
    int FHoverlink = -1;
    // A link under the pointer set the hand cursor; FOldCursor is the one it replaced.
    bool FLinkCursor = false;
    TCursor FOldCursor = crDefault;
    // The grid itself is changing its cursor (SetGridCursor), until CM_CURSORCHANGED.
    bool Invokedchange = false;
    // Header buttons and enhanced moving: the fixed cell drawn pushed while FHeld holds
    // hpFixedButton; the press offset inside the cell of hpMoveLine; the drop target the arrows
    // mark; the cursor before the move.
    TRect FPushedFixedCell;
    int MoveOfsX = 0, MoveOfsY = 0;
    int FMoveColInd = -1, FMoveRowInd = -1;
    TCursor FMoveOldCursor = crDefault;
    // The picture of the moved column (row) that follows the pointer with ShowCells; owned by
    // the grid, made when a move starts and freed when it ends.
    TPictureWindow* MoveForm = nullptr;
    TExStyle FStyle = tsWindowsXP;
    // The office theme last followed with AutoThemeAdapt.
    TOfficeTheme FOfficeTheme = otUnknown;
    TColorTones FTones;

    // ---- loading and windows
    bool FLoaded = false;
    bool FLoading = false;
    TCursor FRecordedCursor = crDefault;
    int FGridTimerID = 0;
    int FWheelScrollLines = 3;
    bool FFindBusy = false;
    // ---- searching (grid/stringgrid/search/): the options and text of the last search (upper
    // case unless fnMatchCase) and the last found cell
    TFindParams FFindParams = 0;
    QString FFindText;
    TPoint FSearchCell{-1, -1};
    // The fixed cell whose editor is open, for FixedEditChange.
    int FFixedEditCol = -1, FFixedEditRow = -1;
    // The row OnRowUpdate last reported.
    int FOldRowSel = -1;

    // ---- OLE drag and drop (grid/stringgrid/dragdrop/): the registered drop target; the column
    // dragged from a column list; the picture of the dragged cells that follows the pointer with
    // ShowCells (owned by the grid). A press that a move turns into a drag is in FHeld.
    std::shared_ptr<TGridDropTarget> FGridDropTarget;
    bool FOleDropTargetAssigned = false;
    int FOleDragCol = -1, FOleDragIndex = -1;
    TListBox* FOleDragList = nullptr;
    // The drag loop the column list's note announces (the next one the process starts) and the
    // note's place among the process's drag announcements.
    uint64_t FOleDragLoop = 0, FOleDragNote = 0;
    TForm* FOleMoveForm = nullptr;

    // ---- timer, paint and size, wheel, zoom and scrolling (grid/stringgrid/scrolling/)
    bool FIsFlat = false;
    bool FScrollLock = false;
    // A scroll message is being handled: the thumbs are put once it is done.
    bool FInScrollMessage = false;
    // Passes over the sizes of all columns (SB_HORZ) or rows (SB_VERT) for the proportional
    // thumbs, for tests to count.
    mutable int FThumbPasses[2] = {0, 0};
    TScrollControl *vscrlctrl = nullptr, *hscrlctrl = nullptr;
    bool FScrollHintShow = false;
    // The window of the thumb and sizing hints, made on first use; owned by the grid.
    THTMLHintWindow* FScrollHintWnd = nullptr;
    bool FUseHTMLHints = false;
    int FOldLeftCol = 1, FOldTopRow = 1;
    // Panning (hpPanning in FHeld): where it started.
    TPoint wheelpanpos;
    // Where the pointer is while panning, from the mouse moves the grid sees.
    TPoint wheelpancursor;
    TCursor prevcurs = crDefault;
    int FTimerTicks = 0;
    // The pointer over the grid as its mouse moves tell, for hovering; -1 when outside.
    TPoint FTimerMousePos{-1, -1};
    bool FGridBlink = false;
    int FPaintCount = 0;
    bool FDisableSize = false;
    bool FUseVCLStyles = false;

    // ---- row and column operations and grouping (grid/stringgrid/data/)
    // Clearing drops cell objects without freeing them while scratch rows share them.
    bool FClearObjectsOnly = false;
    // The grouped column's width, header caption and footer text, put back by UnGroup.
    int FGroupWidth = 0;
    QString FGroupCaption, FGroupFooter;
    // Set while Group or UnGroup runs.
    bool FIsGrouping = false;
    // Set while MoveRows puts its rows back: it hands the cells standing for ranges over itself.
    bool FRowsMoving = false;
    // The grouped column's texts of the rows hidden while grouping, put back if still hidden.
    std::vector<std::pair<const TGridItem*, QString>> FGroupHeldTexts;

    // ---- sorting: the last range sort's direction (+1 or -1), the row that was current when the
    // sort began (it follows its row), and the counters of comparisons and row exchanges
    int SortDir = 1;
    int SortRow = 0;
    // The cells the cross-reference followed since its reset: the real column that single-column
    // sorts moved, -1 for whole rows, -2 for none yet.
    int FSortXRefMoves = -2;
    // Rows were put in or taken out since the reset: the next sort starts the order afresh, also
    // when as many went as came.
    bool FSortXRefStale = false;
    bool sortXRefFits() const;
    int Compares = 0;
    int Swaps = 0;

    // ---- the grid's own cursors: the last one it set (valid while FGridCursorSet) and the
    // cursor that one covers
    bool FGridCursorSet = false;
    TCursor FGridCursor = crDefault, FCursorBeneath = crDefault;

    // ---- the print engine's layout: printed width and left offset of columns 0 .. 512
    std::array<int, 513> FPrintColWidth{};
    std::array<int, 513> FPrintColOffset{};
    // The print range, the pages to output (from 1), the page rectangle for counting, the
    // preview's rectangle (device pixels) and the results of the last layout.
    TGridRect FPrintRect;
    int FPrintPageFrom = 1, FPrintPageTo = 1;
    TRect FPrintPageRect;
    TRect FPreviewRect;
    int FPrintNrOfPages = 0;
    int FPrintPageWidth = 0;
    int FPrintColStart = 0, FPrintColEnd = 0;
    // MapFontHeight's scale: the fit factor while a fitted print lays out cells, else 1.
    double FFontScaleFactor = 1.0;
};

// The grid shows the hourglass while an operation runs; the old cursor comes back at the end,
// also on failure.
class TBusyCursor {
public:
    explicit TBusyCursor(TExStringGrid& Grid) : grid_(TExStringGridPrivate::of(Grid)), old_(Grid.Cursor()) {
        grid_.SetGridCursor(crHourGlass);
    }
    ~TBusyCursor() { grid_.SetGridCursor(old_); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TExStringGridPrivate& grid_;
    TCursor old_;
};
