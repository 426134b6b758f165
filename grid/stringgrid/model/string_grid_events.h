/*
 * Declares the grid's callback signatures as TEvent aliases and gathers the grid's events in
 * TExStringGridEvents, one member per event. Every alias declared here takes the sending object
 * first. A handler answers the grid only through the parameters it takes by reference: flags such
 * as Allow, Valid or CanScroll, and values such as a cell's text, a colour or a page range that it
 * may rewrite. Parameters passed by value only report. Several events share one alias where their
 * arguments match, and the aliases the struct uses but does not declare here come from the
 * included headers.
 */
#pragma once

// The event types of the string grid (besides those the grid suite shares) and the grid's
// events. Each event is fired only when assigned. The parameter order is each type's own:
// some put the row before the column.

#include "grid/stringgrid/model/string_grid_types.h"
#include "platform/controls/string_grid.h"
#include "platform/system/conversions.h"

// These four classes appear in the signatures only as pointers (TCheckListBox*, TEditLink*,
// TPopupMenu*& and TStringList*), so a declaration is enough. A signature that took one by value
// would need its full definition included.
class TCheckListBox;
class TEditLink;
class TPopupMenu;
class TStringList;

using TAutoAdvanceEvent =
    TEvent<void(TObject* Sender, int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow)>;
using TAfterCellPasteEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString Value)>;
using TAfterCellPasteWideEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString Value)>;
using TBeforeCellPasteEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value, bool& Allow)>;
using TBeforeCellPasteWideEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value, bool& Allow)>;
using TCalcFooterEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value)>;
using TCanClickCellEvent = TEvent<void(TObject* Sender, int ARow, int ACol, bool& Allow)>;
// The cell's content is drawn; Rect is the cell less its lines.
using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TCanShowFixedDropDownEvent = TEvent<void(TObject* Sender, int ACol, bool& CanShow)>;
using TCellChangingEvent = TEvent<void(TObject* Sender, int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)>;
using TCellComboControlEvent =
    TEvent<void(TObject* Sender, int ARow, int ACol, QString CtrlID, QString CtrlType, QString CtrlVal,
                TStringList* Values, bool& Edit, int& DropCount)>;
using TCellComboControlSelectEvent =
    TEvent<void(TObject* Sender, int ARow, int ACol, int ItemIndex, QString CtrlID, QString CtrlValue)>;
using TCellControlEvent =
    TEvent<void(TObject* Sender, int ARow, int ACol, QString CtrlID, QString CtrlType, QString CtrlVal)>;
using TCellCursorEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int X, int Y, TCursor& ACursor)>;
using TCellSaveLoadEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value)>;
using TCellValidateEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value, bool& Valid)>;
using TCellValidateWideEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value, bool& Valid)>;
using TCellsChangedEvent = TEvent<void(TObject* Sender, TRect R)>;
using TClipboardEvent = TEvent<void(TObject* Sender, bool& Allow)>;
using TColChangingEvent = TEvent<void(TObject* Sender, int OldCol, int NewCol, bool& Allow)>;
using TColorSelectEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TColor Color, QString Value)>;
using TColorSelectedEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TColor& Color, QString& Value)>;
using TComboChangeEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int AItemIndex, QString ASelection)>;
using TComboObjectChangeEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, int AItemIndex, QString ASelection, TObject* AObject)>;
using TCustomCellSizeEvent =
    TEvent<void(TObject* Sender, TCanvas& Canvas, int ACol, int ARow, TPoint& ASize, bool Printing)>;
using TCustomFilterEvent = TEvent<void(TObject* Sender, int ARow, bool& AcceptRow)>;
using TCustomStrToDateEvent = TEvent<void(TObject* Sender, QString Value, TDateTime& ADate)>;
using TDateTimeChangeEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TDateTime ADateTime)>;
using TDateTimeSpinClickEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TDateTime AValue, bool UpDown)>;
using TDoFitToPageEvent = TEvent<void(TObject* Sender, double& ScaleFactor, bool& Allow)>;
using TDragScrollEvent =
    TEvent<void(TObject* Sender, int TopRow, int LeftCol, TDragScrollDirection& DragScrollDir, bool& CanScroll)>;
using TDropDownButtonClickEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int ButtonIndex)>;
using TEditCellDoneEvent = TEvent<void(TObject* Sender, int ACol, int ARow)>;
using TEditChangeEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString Value)>;
using TFilterCheckEvent = TEvent<void(TObject* Sender, int Column, int ItemIndex, QString FriendlyName,
                                      QString& FilterCondition, TCheckListBox* CheckList)>;
using TFilterSelectEvent =
    TEvent<void(TObject* Sender, int Column, int ItemIndex, QString FriendlyName, QString& FilterCondition)>;
using TFixedDropDownEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, TPopupMenu*& AMenu, bool& KeepFixedCellHighlighted)>;
using TFixedEditEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, TGridFixedCellEditor& AEditor, TStringList* Values)>;
using TFloatSpinClickEvent = TEvent<void(TObject* Sender, int ACol, int ARow, double AValue, bool UpDown)>;
using TFooterPaintEvent = TEvent<void(TObject* Sender, int AColumn, TCanvas& Canvas, TRect ARect)>;
using TGetCheckEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value)>;
using TGetEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString& Value)>;
using TGetColumnFilterEvent = TEvent<void(TObject* Sender, int Column, TStringList* Filter)>;
using TGetEditorPropEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TEditLink* AEditLink)>;
using TGridPrintCancelEvent = TEvent<void(TObject* Sender, int PageNr, bool& Cancel)>;
using TGridPrintColumnWidthEvent = TEvent<void(TObject* Sender, int ACol, int& Width)>;
using TGridPrintNewPageEvent = TEvent<void(TObject* Sender, int ARow, bool& NewPage)>;
using TGridPrintPageDoneEvent = TEvent<void(TObject* Sender, TCanvas& Canvas, int LastRow, int LastRowOffset,
                                            int LastPage, int PageXSize, int PageYSize)>;
using TGridPrintPageEvent = TEvent<void(TObject* Sender, TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize)>;
using TGridPrintPageNumEvent = TEvent<void(TObject* Sender, int PageNum, int PageColNum, QString& PageNumString)>;
using TGridPrintRowHeightEvent = TEvent<void(TObject* Sender, int ARow, int& Height)>;
using TGridPrintStartEvent = TEvent<void(TObject* Sender, int NrOfPages, int& FromPage, int& ToPage)>;
using TGridProgressEvent = TEvent<void(TObject* Sender, int16_t progress)>;
using TGridWideHintEvent = TEvent<void(TObject* Sender, int ARow, int ACol, QString& hintstr)>;
using TGroupCalcEvent = TEvent<void(TObject* Sender, int ACol, int FromRow, int ToRow, double& Res)>;
using THasComboEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& HasComboBox)>;
using THasSpinEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& HasSpinEdit)>;
using TImageSelectEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int Index)>;
using TImageSelectedEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int& Index)>;
using TIsFixedCellEvent = TEvent<void(TObject* Sender, int ARow, int ACol, bool& IsFixed)>;
using TIsPasswordCellEvent = TEvent<void(TObject* Sender, int ARow, int ACol, bool& IsPassword)>;
using TNodeAllowEvent = TEvent<void(TObject* Sender, int ARow, int ARowReal, bool& Allow)>;
using TNodeClickEvent = TEvent<void(TObject* Sender, int ARow, int ARowreal)>;
using TOleDragDropEvent = TEvent<void(TObject* Sender, int ARow, int ACol, QString data, bool& Allow)>;
using TOleDragOverEvent = TEvent<void(TObject* Sender, int ARow, int ACol, bool& Allow)>;
using TOleDragStartEvent = TEvent<void(TObject* Sender, int ARow, int ACol)>;
using TOleDragStopEvent = TEvent<void(TObject* Sender, int OLEEffect)>;
using TOleDropColEvent = TEvent<void(TObject* Sender, int ARow, int ACol, int DropCol)>;
using TOleDropFileEvent = TEvent<void(TObject* Sender, int ARow, int ACol, QString FileName, bool& Allow)>;
using TOleDropURLEvent = TEvent<void(TObject* Sender, int ARow, int ACol, QString URL, bool& Allow)>;
using TOleDroppedEvent = TEvent<void(TObject* Sender, TGridRect ARect)>;
using TRadioButtonClickEvent = TEvent<void(TObject* Sender, int ACol, int ARow)>;
using TRadioClickEvent = TEvent<void(TObject* Sender, int ACol, int ARow, int AIdx)>;
using TRatingChangeEvent = TEvent<void(TObject* Sender, int ACol, int ARow, double& NewRate, bool& Allow)>;
using TRowChangedEvent = TEvent<void(TObject* Sender, int OldRow, int NewRow)>;
using TRowChangingEvent = TEvent<void(TObject* Sender, int OldRow, int NewRow, bool& Allow)>;
using TRowDisjunctSelectEvent = TEvent<void(TObject* Sender, int ARow, bool AState, bool& Allow)>;
using TScrollCellEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, int ScrollPosition, int ScrollMin, int ScrollMax)>;
using TSearchFooterActionEvent =
    TEvent<void(TObject* Sender, QString Value, int ACol, int ARow, TSearchAction SearchAction)>;
using TSelectionChanged = TEvent<void(TObject* Sender, int ALeft, int ATop, int ARight, int ABottom)>;
using TSelectionResizeEvent = TEvent<void(TObject* Sender, TGridRect OrigSelection, TGridRect NewSelection)>;
using TUnitChangedEvent = TEvent<void(TObject* Sender, int ACol, int ARow, QString NewUnit)>;
using TWordWrapEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& WordWrap)>;

// The events of the string grid, grouped by the type they share. The grid's own resize event is
// the control's OnResize.
struct TExStringGridEvents {
    // Value arrives by value, after the paste, so the handler sees the pasted text but cannot
    // change it. Use OnClipboardBeforePasteCell for that.
    TAfterCellPasteEvent OnClipboardAfterPasteCell;
    // Has the same signature as OnClipboardAfterPasteCell. Both carry the text as a QString.
    TAfterCellPasteWideEvent OnClipboardAfterPasteWideCell;
    TAnchorClickEvent OnAnchorClick;
    TAnchorEvent OnAnchorEnter, OnAnchorExit;
    TAnchorHintEvent OnAnchorHint;
    TAutoAddRowEvent OnAutoAddRow;
    // OldRow and OldCol report the cell being left. NewRow and NewCol come by reference, so the
    // handler can send the advance to another cell, or clear Allow to stop it. Note that the row
    // comes before the column here.
    TAutoAdvanceEvent OnAutoAdvance;
    TAutoDeleteRowEvent OnAutoDeleteRow;
    TAutoInsertColEvent OnAutoInsertCol;
    TAutoInsertRowEvent OnAutoInsertRow, OnRowDisjunctSelected;
    // Value and Allow are references: the handler may rewrite the text about to go into the cell,
    // or refuse the paste.
    TBeforeCellPasteEvent OnClipboardBeforePasteCell;
    TBeforeCellPasteWideEvent OnClipboardBeforePasteWideCell;
    TButtonClickEvent OnButtonClick;
    // Value is a reference, so the handler can set the text the footer shows for that column and
    // row.
    TCalcFooterEvent OnFooterCalc;
    TCanAddRowEvent OnCanAddRow;
    // Takes ARow before ACol, unlike most cell events in this header.
    TCanClickCellEvent OnCanClickCell;
    TCanDeleteRowEvent OnCanDeleteRow;
    TCanEditCellEvent OnCanEditCell;
    TCanInsertRowEvent OnCanInsertRow;
    TCanShowFixedDropDownEvent OnCanShowFixedDropDown;
    TCanSortEvent OnCanSort;
    // The new row and column come by value, so the handler can only veto the move through Allow.
    // Unlike OnAutoAdvance, it cannot redirect the move.
    TCellChangingEvent OnCellChanging;
    // The handler can fill Values and set Edit and DropCount through their references. The row
    // comes before the column.
    TCellComboControlEvent OnControlComboList;
    TCellComboControlSelectEvent OnControlComboSelect;
    TCellControlEvent OnControlClick, OnControlEditDone;
    TCellCursorEvent OnGetCellCursor;
    // Both events share one signature with Value by reference, so a handler may replace the text
    // of the cell being saved or loaded.
    TCellSaveLoadEvent OnSaveCell, OnLoadCell;
    // The handler may correct Value in place and clear Valid to reject it.
    TCellValidateEvent OnCellValidate;
    TCellValidateWideEvent OnCellValidateWide;
    TCellsChangedEvent OnCellsChanged;
    TCheckBoxClickEvent OnCheckBoxChange, OnCheckBoxClick, OnCheckBoxMouseUp;
    TClickCellEvent OnClickCell, OnRightClickCell, OnDatePickerCloseUp, OnDatePickerDropDown, OnComboCloseUp,
        OnComboDropDown;
    TClickSortEvent OnClickSort;
    // These events carry only Allow, so a handler can refuse the clipboard action but sees no cell
    // or text.
    TClipboardEvent OnClipboardPaste, OnClipboardCopy, OnClipboardCut;
    TColChangingEvent OnColChanging;
    TColorSelectEvent OnColorSelect;
    // Unlike OnColorSelect, which only reports, this event takes Color and Value by reference, so
    // a handler may change the chosen colour and its text.
    TColorSelectedEvent OnColorSelected;
    TColumnSizeEvent OnColumnSize, OnColumnMove, OnColumnMoving;
    TColumnSizingEvent OnColumnSizing;
    TComboChangeEvent OnComboChange;
    TComboObjectChangeEvent OnComboObjectChange;
    TCustomCellDrawEvent OnCustomCellBkgDraw, OnCustomCellDraw;
    TDrawCellEvent OnDrawCell;
    // ASize is a reference the handler sets. Printing tells it whether the size is for the printed
    // page rather than the screen.
    TCustomCellSizeEvent OnCustomCellSize;
    TCustomCompareEvent OnCustomCompare;
    // Called with a row. Clearing AcceptRow through its reference keeps that row from passing the
    // filter.
    TCustomFilterEvent OnCustomFilter;
    TCustomStrToDateEvent OnCustomStrToDate;
    TDateTimeChangeEvent OnDateTimeChange;
    TDateTimeSpinClickEvent OnTimeSpinClick, OnDateSpinClick;
    TDblClickCellEvent OnDblClickCell;
    // The handler may change ScaleFactor, or clear Allow to refuse fitting to the page.
    TDoFitToPageEvent OnFitToPage;
    // DragScrollTimer passes the current TopRow and LeftCol, the grid's own direction by reference
    // and CanScroll set to true. After the call it reads the direction back, so a handler can
    // change which way the grid scrolls. Clearing CanScroll skips that tick only, because the
    // timer has already been switched to the repeat delay.
    TDragScrollEvent OnDragScroll;
    // ButtonIndex tells which drop-down button of a header or footer cell was clicked.
    TDropDownButtonClickEvent OnDropDownHeaderButtonClick, OnDropDownFooterButtonClick;
    TEditCellDoneEvent OnEditCellDone;
    TEditChangeEvent OnEditChange;
    // May change the edit mask a cell's text editor gets (EditMask to begin with).
    TGetEditEvent OnGetEditMask;
    TEllipsClickEvent OnEllipsClick;
    TEndColumnSizeEvent OnEndColumnSize;
    TEndRowSizeEvent OnEndRowSize;
    TExpandClickEvent OnExpandClick;
    // Like OnFilterSelect, this event lets the handler rewrite FilterCondition, and it also
    // receives the check list the item was picked from.
    TFilterCheckEvent OnFilterCheck;
    TFilterSelectEvent OnFilterSelect;
    // AMenu is a reference to a pointer, so the handler can hand the grid a menu to show.
    // KeepFixedCellHighlighted is set the same way.
    TFixedDropDownEvent OnFixedDropDownClick;
    // The handler chooses the fixed cell's editor through AEditor and may fill Values.
    TFixedEditEvent OnFixedEdit;
    TFloatFormatEvent OnGetFloatFormat;
    TFloatSpinClickEvent OnFloatSpinClick;
    TFooterPaintEvent OnFooterPaint;
    // Both events hand the handler Value by reference, so it can set the text that the check state
    // is read from or written as.
    TGetCheckEvent OnGetCheckTrue, OnGetCheckFalse;
    TGetColumnFilterEvent OnGetColumnFilter;
    TGetEditorPropEvent OnGetEditorProp;
    TGetEditorTypeEvent OnGetEditorType;
    TGridAlignEvent OnGetAlignment;
    TGridBalloonEvent OnCellBalloon;
    TGridBorderEvent OnGetCellPrintBorder, OnGetCellBorder;
    TGridBorderPropEvent OnGetCellBorderProp;
    TGridColorEvent OnGetCellColor, OnGetCellPrintColor;
    TGridFormatEvent OnGetFormat;
    TGridGradientEvent OnGetCellGradient;
    TGridHintEvent OnGridHint;
    // Setting Cancel through its reference stops printing. PageNr tells the handler which page is
    // current.
    TGridPrintCancelEvent OnPrintCancel;
    // Width and Height (in OnPrintSetRowHeight) are references, so the handler can size a column
    // or row for print alone.
    TGridPrintColumnWidthEvent OnPrintSetColumnWidth;
    // NewPage is a reference the handler can set to start a new page at ARow.
    TGridPrintNewPageEvent OnPrintNewPage;
    TGridPrintPageDoneEvent OnPrintPageDone;
    TGridPrintPageEvent OnPrintPage;
    // PageNumString is a reference, so the handler can replace the page number text.
    TGridPrintPageNumEvent OnPrintGetPageNum;
    TGridPrintRowHeightEvent OnPrintSetRowHeight;
    // The handler learns NrOfPages and can narrow printing to FromPage through ToPage by their
    // references.
    TGridPrintStartEvent OnPrintStart;
    // Progress comes as an int16_t, shared by file and filter work.
    TGridProgressEvent OnFileProgress, OnFilterProgress;
    TGridWideHintEvent OnGridWideHint;
    // The handler writes the result for ACol over FromRow to ToRow into Res.
    TGroupCalcEvent OnColumnCalc, OnGroupCalc;
    THasComboEvent OnHasComboBox;
    THasSpinEditEvent OnHasSpinEdit;
    TImageSelectEvent OnImageSelect;
    TImageSelectedEvent OnImageSelected;
    // Both this event and OnIsPasswordCell put ARow before ACol and answer through a flag taken by
    // reference.
    TIsFixedCellEvent OnIsFixedCell;
    TIsPasswordCellEvent OnIsPasswordCell;
    // Each handler receives ARow and ARowReal, and can refuse expanding or contracting the node
    // through Allow.
    TNodeAllowEvent OnBeforeExpandNode, OnBeforeContractNode;
    TNodeClickEvent OnExpandNode, OnContractNode;
    TNotifyEvent OnFilterDone, OnSearchFooterClose, OnRichEditSelectionChange, OnEditingDone,
        OnCreatedFloatingFooter, OnCreatedSearchFooter;
    TOleDragDropEvent OnOleDrop, OnOleDrag;
    TOleDragOverEvent OnOleDragOver;
    TOleDragStartEvent OnOleDragStart;
    TOleDragStopEvent OnOleDragStop;
    TOleDropColEvent OnOleDropCol;
    TOleDropFileEvent OnOleDropFile;
    TOleDropURLEvent OnOleDropURL;
    TOleDroppedEvent OnOleDropped;
    TRadioButtonClickEvent OnRadioButtonClick;
    TRadioClickEvent OnRadioClick, OnRadioMouseUp;
    TRatingChangeEvent OnRatingChange;
    TRawCompareEvent OnRawCompare;
    // SetRow fires this after the move, and only when Row() differs from the last row reported. It
    // updates that stored row only inside the branch that calls the handler. For example,
    // SetRow(4), SetRow(4), SetRow(6) reports (-1, 4) and then (4, 6).
    TRowChangedEvent OnRowUpdate;
    TRowChangingEvent OnRowChanging;
    TRowDisjunctSelectEvent OnRowDisjunctSelect;
    TRowSizeEvent OnRowSize, OnRowMove, OnRowMoving;
    TMovedEvent OnRowMoved;
    TRowSizingEvent OnRowSizing;
    TScrollCellEvent OnScrollCell;
    TScrollHintEvent OnScrollHint;
    TSearchEditChangeEvent OnSearchEditChange;
    TSearchFooterActionEvent OnSearchFooterAction;
    TSelectionChanged OnSelectionChanged;
    // OrigSelection and NewSelection come by value, so these events only report a resize.
    TSelectionResizeEvent OnSelectionResize, OnSelectionResized;
    TSpinClickEvent OnSpinClick;
    TUnitChangedEvent OnUnitChanged;
    TUpdateColumnSizeEvent OnUpdateColumnSize;
    // WordWrap is a reference: the handler decides whether that cell wraps.
    TWordWrapEvent OnGetWordWrap;

    // Public only, not stored with a form.
    TNotifyEvent OnPainted;
    TClickCellEvent OnGetEditorPropInt;
};
