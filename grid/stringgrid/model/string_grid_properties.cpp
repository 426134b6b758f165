// The published and run-time properties of the string grid whose write does more than store.
#include "grid/foundation/cell_checker.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/picture_container.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/image_list.h"
#include "platform/controls/popup_menu.h"

#include <algorithm>

namespace {
// A component the grid refers to and lets go of when it is freed.
template <class T>
void refer(TComponent& grid, T*& field, T* Value) {
    // Writing the component already held returns here, so its free notification is not dropped and
    // asked for again.
    if (field == Value) return;
    // The old component is let go before the new one is taken, so freeing it later no longer
    // reaches this grid.
    if (field) grid.RemoveFreeNotification(field);
    field = Value;
    // A null Value only clears the field; nothing is registered.
    if (Value) grid.FreeNotification(Value);
}
}  // namespace

// ---- owned objects

TBalloonSettings& TExStringGrid::Balloon() const { return *p->Balloon; }
// The grid's own settings object takes the value through Assign, so the reference Balloon returns
// stays the same object before and after; nothing is repainted here.
void TExStringGrid::SetBalloon(const TBalloonSettings& Value) { p->Balloon->Assign(Value); }
TBands& TExStringGrid::Bands() const { return *p->Bands; }
TBackGround& TExStringGrid::BackGround() const { return *p->BackGround; }

// Unlike the other Assign setters above and below, this one invalidates the whole grid once the
// background is taken.
void TExStringGrid::SetBackGround(const TBackGround& Value) {
    p->BackGround->Assign(Value);
    TBaseGrid::Invalidate();
}

TCellNode& TExStringGrid::CellNode() const { return *p->CellNode; }
TStringList& TExStringGrid::ColumnHeaders() const { return *p->ColumnHeaders; }
TColumnSize& TExStringGrid::ColumnSize() const { return *p->ColumnSize; }
TControlLook& TExStringGrid::ControlLook() const { return *p->ControlLook; }
TDragDropSettings& TExStringGrid::DragDropSettings() const { return *p->DragDropSettings; }
TDragScrollOptions& TExStringGrid::DragScrollOptions() const { return *p->DragScrollOptions; }
void TExStringGrid::SetDragScrollOptions(const TDragScrollOptions& Value) { p->DragScrollOptions->Assign(Value); }
TFilter& TExStringGrid::Filter() const { return *p->Filter; }
TFilterDropDown& TExStringGrid::FilterDropDown() const { return *p->FilterDropDown; }
TFont& TExStringGrid::FixedFont() const { return *p->FixedFont; }
TFloatingFooter& TExStringGrid::FloatingFooter() const { return *p->FloatingFooter; }
TFocusHelper& TExStringGrid::FocusHelper() const { return *p->FocusHelper; }
void TExStringGrid::SetFocusHelper(const TFocusHelper& Value) { p->FocusHelper->Assign(Value); }
TGrouping& TExStringGrid::Grouping() const { return *p->Grouping; }
THTMLSettings& TExStringGrid::HTMLSettings() const { return *p->HTMLSettings; }
TStringList& TExStringGrid::LookupItems() const { return *p->LookupItems; }
TMouseActions& TExStringGrid::MouseActions() const { return *p->MouseActions; }
TNavigation& TExStringGrid::Navigation() const { return *p->Navigation; }
TPrintSettings& TExStringGrid::PrintSettings() const { return *p->PrintSettings; }
TGridProgressAppearance& TExStringGrid::ProgressAppearance() const { return *p->ProgressAppearance; }
void TExStringGrid::SetProgressAppearance(const TGridProgressAppearance& Value) { p->ProgressAppearance->Assign(Value); }
TStringList& TExStringGrid::RowHeaders() const { return *p->RowHeaders; }
TBitmap& TExStringGrid::RowIndicator() const { return *p->RowIndicator; }

// Only column 0 of the current row is repainted after the bitmap is taken; other cells keep what
// they last drew until their own paint.
void TExStringGrid::SetRowIndicator(const TBitmap& Value) {
    p->RowIndicator->Assign(Value);
    RepaintCell(0, Row());
}

TSearchFooter& TExStringGrid::SearchFooter() const { return *p->SearchFooter; }
TShowModified& TExStringGrid::ShowModified() const { return *p->ShowModified; }
void TExStringGrid::SetShowModified(const TShowModified& Value) { p->ShowModified->Assign(Value); }
TSizeWhileTyping& TExStringGrid::SizeWhileTyping() const { return *p->SizeWhileTyping; }
TSortSettings& TExStringGrid::SortSettings() const { return *p->SortSettings; }
void TExStringGrid::SetSortSettings(const TSortSettings& Value) { p->SortSettings->Assign(Value); }
TSyncGrid& TExStringGrid::SyncGrid() const { return *p->SyncGrid; }
TFont& TExStringGrid::ActiveCellFont() const { return *p->ActiveCellFont; }
void TExStringGrid::SetActiveCellFont(const TFont& Value) { p->ActiveCellFont->Assign(Value); }
TStringList& TExStringGrid::FilterList() const { return *p->FilterList; }
TSortIndexList& TExStringGrid::SortIndexes() const { return *p->SortIndexes; }
TIntList& TExStringGrid::IgnoreColumns() const { return *p->IgnoreColumns; }
TIntList& TExStringGrid::MergedColumns() const { return *p->FMergedColumns; }
// The cache stays owned by the private part: callers get a plain pointer and must not keep it past
// the grid.
THTMLPictureCache* TExStringGrid::ImageCache() const { return p->ImageCache.get(); }
TSearchPanel* TExStringGrid::SearchPanel() const { return p->FSearchPanel; }

TExStringGridCheck* TExStringGrid::CellChecker() const { return p->CellChecker; }

// Goes through refer, so the grid drops the checker from its notifications when it is replaced or
// set to null.
void TExStringGrid::SetCellChecker(TExStringGridCheck* Value) { refer(*this, p->CellChecker, Value); }

TPictureContainer* TExStringGrid::PictureContainer() const { return p->PictureContainer; }
// Built anew on each call from the current images, cache, container and URL colour, so a drawing
// pass sees values written just before it.
THTMLDrawOptions TExStringGridPrivate::HTMLDrawOptions() {
    THTMLDrawOptions options;
    options.Images = q.GetGridImages();
    options.PictureCache = ImageCache.get();
    options.PictureContainer = PictureContainer;
    options.URLColor = URLColor;
    return options;
}

void TExStringGrid::SetPictureContainer(TPictureContainer* Value) { refer(*this, p->PictureContainer, Value); }

TImageList* TExStringGrid::GridImages() const { return p->GridImages; }

void TExStringGrid::SetGridImages(TImageList* Value) { refer(*this, p->GridImages, Value); }

TPopupMenu* TExStringGrid::FixedDropDownMenu() const { return p->FixedDropDownMenu; }

void TExStringGrid::SetFixedDropDownMenu(TPopupMenu* Value) { refer(*this, p->FixedDropDownMenu, Value); }

// ---- values that repaint

void TExStringGridPrivate::repaintIfNotUpdating() {
    // While FUpdateCount is above zero nothing is repainted here; the write stays stored for a
    // later paint.
    if (FUpdateCount == 0) repaintWithStrip();
}

// A value equal to the stored one returns at once without a repaint; a changed one repaints even
// while FUpdateCount is above zero, unlike repaintIfNotUpdating.
template <class T>
void TExStringGridPrivate::setAndRepaint(T& field, T Value) {
    if (field == Value) return;
    field = Value;
    repaintWithStrip();
}
// Other files of the class use it too; an optimised build inlines the uses here away.
template void TExStringGridPrivate::setAndRepaint<int>(int&, int);

TColor TExStringGrid::HighlightColor() const { return p->HighlightColor; }
// There is no equality test: each write, also of the same colour, goes through
// ApplyHighlightColors and repaints.
void TExStringGrid::SetHighlightColor(TColor Value) {
    p->HighlightColor = Value;
    p->ApplyHighlightColors();
}
TColor TExStringGrid::HighlightTextColor() const { return p->HighlightTextColor; }
void TExStringGrid::SetHighlightTextColor(TColor Value) {
    p->HighlightTextColor = Value;
    p->ApplyHighlightColors();
}
// The markup's highlight colours are shared by every grid of the program: every write, also of an
// unchanged value, makes them this grid's again.
void TExStringGridPrivate::ApplyHighlightColors() {
    SetHTMLHilightColors(HighlightColor, HighlightTextColor);
    // Repaints even an unchanged value, as the shared colours may have been taken by another grid
    // since.
    repaintWithStrip();
}
bool TExStringGrid::ActiveCellShow() const { return p->ActiveCellShow; }
void TExStringGrid::SetActiveCellShow(bool Value) { p->setAndRepaint(p->ActiveCellShow, Value); }
TColor TExStringGrid::ActiveCellColor() const { return p->ActiveCellColor; }
void TExStringGrid::SetActiveCellColor(TColor Value) { p->setAndRepaint(p->ActiveCellColor, Value); }
TColor TExStringGrid::ActiveCellColorTo() const { return p->ActiveCellColorTo; }
void TExStringGrid::SetActiveCellColorTo(TColor Value) { p->setAndRepaint(p->ActiveCellColorTo, Value); }
bool TExStringGrid::AutoSize() const { return p->AutoSize; }

// The flag is stored on every write; columns are sized only when it is switched on outside
// loading, and switching it off leaves the widths as they are.
void TExStringGrid::SetAutoSize(bool Value) {
    p->AutoSize = Value;
    if (Value && !IsLoading()) AutoSizeColumns(false, 10);
}

bool TExStringGrid::AutoThemeAdapt() const { return p->AutoThemeAdapt; }
// Only a real change goes on; the search footer and the theme watch follow both ways, but adapting
// and the invalidate happen only when it is switched on.
void TExStringGrid::SetAutoThemeAdapt(bool Value) {
    if (Value == p->AutoThemeAdapt) return;
    p->AutoThemeAdapt = Value;
    p->SearchFooter->SetAutoThemeAdapt(Value);
    p->WatchOfficeTheme();
    if (!Value) return;
    AdaptToOfficeTheme();
    TBaseGrid::Invalidate();
}
bool TExStringGrid::SpreadSheet() const { return p->SpreadSheet; }
// Switching it off leaves the options it switched on: they may have been chosen on their own.
void TExStringGrid::SetSpreadSheet(bool Value) {
    // Stored before the early return, so switching off records false and changes nothing else.
    p->SpreadSheet = Value;
    if (!Value) return;
    SetSelectionRectangle(true);
    SetSelectionResizer(true);
    Navigation().AllowSmartClipboard = true;
    MouseActions().RangeSelectAndEdit = true;
    // The two flags are added with OR, so every other option already set stays set.
    SetOptions(Options() | goRangeSelect | goEditing);
}

// Only the up arrow is read; the four arrows agree as long as their colour is written through
// SetArrowColor, which sets each one.
TColor TExStringGrid::ArrowColor() const { return p->ArwU->Color(); }
void TExStringGrid::SetArrowColor(TColor Value) {
    for (TArrowWindow* arrow : {p->ArwU, p->ArwD, p->ArwL, p->ArwR}) arrow->SetColor(Value);
}

TColor TExStringGrid::BorderColor() const { return p->BorderColor; }
void TExStringGrid::SetBorderColor(TColor Value) { p->setAndRepaint(p->BorderColor, Value); }
TAlignment TExStringGrid::DefaultAlignment() const { return p->DefaultAlignment; }
void TExStringGrid::SetDefaultAlignment(TAlignment Value) { p->setAndRepaint(p->DefaultAlignment, Value); }
bool TExStringGrid::Flat() const { return p->Flat; }

void TExStringGrid::SetFlat(bool Value) {
    p->Flat = Value;
    // The border follows at once, not only at the next paint: auto-fitting may come first.
    Ctl3D = !Value;
    // While loading only the value and the border are set; the repaint is left to the first paint
    // after loading.
    if (!IsLoading()) p->repaintWithStrip();
}

int TExStringGrid::MaxEditLength() const { return p->FMaxEditLength; }
// The limit is stored even with no editor open; dynamic_cast gives null when there is none or it
// is another kind, and then only the stored value changes.
void TExStringGrid::SetMaxEditLength(int Value) {
    p->FMaxEditLength = Value;
    // An open editor takes the new limit at once.
    if (auto* editor = dynamic_cast<TExInplaceEdit*>(InplaceEditor())) {
        // Both the edit's own limit and its MaxLength take the value, so neither keeps the old
        // one.
        editor->SetLengthLimit(Value);
        editor->MaxLength = Value;
    }
}
TScrollBarAlways TExStringGrid::ScrollBarAlways() const { return p->ScrollBarAlways; }

void TExStringGrid::SetScrollBarAlways(TScrollBarAlways Value) {
    p->ScrollBarAlways = Value;
    // The stored choice is applied to the scroll bars at once rather than at the next resize.
    ScrollBarAlwaysUpdate(true);
}

TScrollStyle TExStringGrid::ScrollBars() const { return p->ScrollBars; }
TColor TExStringGrid::ScrollColor() const { return p->ScrollColor; }
TScrollType TExStringGrid::ScrollType() const { return p->ScrollType; }
int TExStringGrid::ScrollWidth() const { return p->ScrollWidth; }
TColor TExStringGrid::SelectionColor() const { return p->SelectionColor; }
void TExStringGrid::SetSelectionColor(TColor Value) { p->setAndRepaint(p->SelectionColor, Value); }
TColor TExStringGrid::SelectionColorTo() const { return p->SelectionColorTo; }
void TExStringGrid::SetSelectionColorTo(TColor Value) { p->setAndRepaint(p->SelectionColorTo, Value); }
bool TExStringGrid::SelectionColorMixer() const { return p->SelectionColorMixer; }
void TExStringGrid::SetSelectionColorMixer(bool Value) { p->setAndRepaint(p->SelectionColorMixer, Value); }
int TExStringGrid::SelectionColorMixerFactor() const { return p->SelectionColorMixerFactor; }

void TExStringGrid::SetSelectionColorMixerFactor(int Value) {
    // Clamped before the equality test: 150 is stored as 100 and -5 as 0, and writing 150 while
    // 100 is stored repaints nothing.
    p->setAndRepaint(p->SelectionColorMixerFactor, std::clamp(Value, 0, 100));
}

TColor TExStringGrid::SelectionMirrorColor() const { return p->SelectionMirrorColor; }
void TExStringGrid::SetSelectionMirrorColor(TColor Value) { p->setAndRepaint(p->SelectionMirrorColor, Value); }
TColor TExStringGrid::SelectionMirrorColorTo() const { return p->SelectionMirrorColorTo; }
void TExStringGrid::SetSelectionMirrorColorTo(TColor Value) { p->setAndRepaint(p->SelectionMirrorColorTo, Value); }
bool TExStringGrid::SelectionRectangle() const { return p->SelectionRectangle; }
void TExStringGrid::SetSelectionRectangle(bool Value) { p->setAndRepaint(p->SelectionRectangle, Value); }
bool TExStringGrid::SelectionResizer() const { return p->SelectionResizer; }
void TExStringGrid::SetSelectionResizer(bool Value) { p->setAndRepaint(p->SelectionResizer, Value); }
bool TExStringGrid::SelectionRTFKeep() const { return p->SelectionRTFKeep; }
void TExStringGrid::SetSelectionRTFKeep(bool Value) { p->setAndRepaint(p->SelectionRTFKeep, Value); }
TColor TExStringGrid::SelectionTextColor() const { return p->SelectionTextColor; }
void TExStringGrid::SetSelectionTextColor(TColor Value) { p->setAndRepaint(p->SelectionTextColor, Value); }

TColor TExStringGrid::URLColor() const { return p->URLColor; }
void TExStringGrid::SetURLColor(TColor Value) {
    // The colour is always stored; it repaints only while URLs are shown and no update is running,
    // since otherwise nothing drawn uses it.
    p->URLColor = Value;
    if (p->URLShow) p->repaintIfNotUpdating();
}
bool TExStringGrid::URLShow() const { return p->URLShow; }
void TExStringGrid::SetURLShow(bool Value) { p->setAndRepaint(p->URLShow, Value); }
bool TExStringGrid::URLShowInText() const { return p->URLShowInText; }
void TExStringGrid::SetURLShowInText(bool Value) { p->setAndRepaint(p->URLShowInText, Value); }
bool TExStringGrid::URLFull() const { return p->URLFull; }
void TExStringGrid::SetURLFull(bool Value) {
    p->URLFull = Value;
    if (p->URLShow) p->repaintIfNotUpdating();
}

void TExStringGrid::SetShowSelection(bool Value) {
    // Invalidates on every write, also of an unchanged value.
    FShowSel = Value;
    TBaseGrid::Invalidate();
}

bool TExStringGrid::ShowDesignHelper() const { return p->ShowDesignHelper; }
void TExStringGrid::SetShowDesignHelper(bool Value) { p->setAndRepaint(p->ShowDesignHelper, Value); }
TVAlignment TExStringGrid::VAlignment() const { return p->VAlignment; }

void TExStringGrid::SetVAlignment(TVAlignment Value) {
    p->VAlignment = Value;
    // The text flags of a top, centred or bottom line.
    static constexpr unsigned flags[] = {0, 4, 8};
    // Value indexes the three-entry table directly, so it must be one of the first three
    // enumerators, in top, centre, bottom order.
    p->FVAlign = flags[Value];
    p->repaintIfNotUpdating();
}

void TExStringGrid::SetWordWrap(bool Value) {
    // Stored first so the editor and the repaint below both see the new value.
    WordWrap = Value;
    // An editor made earlier wraps as the grid does from now on.
    if (auto* editor = dynamic_cast<TExInplaceEdit*>(InplaceEditor())) editor->SetWordWrap(Value);
    p->repaintIfNotUpdating();
}

TColor TExStringGrid::DUDGradientFrom() const { return p->DUDGradientFrom; }
namespace {
// clNone stays "no colour": resolved, it would paint the gradient end black.
TColor lookColour(TColor Value) { return Value == clNone ? clNone : ColorToRGB(Value); }
}  // namespace

// The stored value is the resolved one, so the getter returns the RGB colour rather than a system
// colour that was written; clNone stays clNone.
void TExStringGrid::SetDUDGradientFrom(TColor Value) { p->setAndRepaint(p->DUDGradientFrom, lookColour(Value)); }
TColor TExStringGrid::DUDGradientTo() const { return p->DUDGradientTo; }
void TExStringGrid::SetDUDGradientTo(TColor Value) { p->setAndRepaint(p->DUDGradientTo, lookColour(Value)); }
TColor TExStringGrid::DUDGradientMirrorFrom() const { return p->DUDGradientMirrorFrom; }
void TExStringGrid::SetDUDGradientMirrorFrom(TColor Value) { p->setAndRepaint(p->DUDGradientMirrorFrom, lookColour(Value)); }
TColor TExStringGrid::DUDGradientMirrorTo() const { return p->DUDGradientMirrorTo; }
void TExStringGrid::SetDUDGradientMirrorTo(TColor Value) { p->setAndRepaint(p->DUDGradientMirrorTo, lookColour(Value)); }

// ---- run time

bool TExStringGrid::IsThemed() const { return p->FIsComCtl6; }
bool TExStringGrid::EditActive() const { return p->Editing.ControlShown; }
TEditorType TExStringGrid::CurrentEditor() const { return p->EditControl; }
QString TExStringGrid::OriginalCellValue() const { return p->FOldCellText; }
// Only stores the text; OriginalCellValue then returns it until an edit writes it again.
void TExStringGrid::SetOriginalCellValue(const QString& Value) { p->FOldCellText = Value; }
bool TExStringGrid::FindBusy() const { return p->FFindBusy; }
int TExStringGrid::GroupColumn() const { return p->FGroupColumn; }

void TExStringGrid::SetComponentStyle(TExStyle AStyle) {
    // The style is cast from TExStyle to TExGridStyle, so the two enums must keep matching values.
    SetStyle(TExGridStyle(AStyle));
    // After the look change SetStyle may make, which gives the drop-downs a style of its own.
    p->setDropDownStyle(AStyle);
    // Any style other than tsCustom turns a metro scroll bar back to normal; a custom style keeps
    // whatever scroll type is set.
    if (AStyle != tsCustom && ScrollType() == ssMetro) SetScrollType(ssNormal);
}

