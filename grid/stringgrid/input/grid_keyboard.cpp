// The string grid's keys: which it takes itself, which go to the platform grid's navigation,
// and what it adds before and after.
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/shown_by_press.h"
#include "grid/stringgrid/input/shown_cell_span.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/inplace_edit.h"
#include "grid/stringgrid/search/search_panel.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/form.h"
#include "platform/controls/keyboard.h"
#include "platform/core/at_scope_end.h"
#include "platform/system/regional.h"

namespace {

// Set in a character's key data when the numeric keypad typed it.
constexpr intptr_t kKeypadKeyBit = intptr_t(1) << 22;

bool isOneOf(uint16_t key, std::initializer_list<uint16_t> keys) {
    for (uint16_t k : keys)
        if (k == key) return true;
    return false;
}

// The current cell holds form controls, which take its keys. A merged range's text is its
// base's, also when a hidden base column leaves another cell standing for the range.
bool currentHoldsFormControls(const TExStringGrid& Grid, const TExStringGridPrivate& p) {
    const TExStringGridPrivate::TCellAt base = p.baseCell(p.currentCol(), p.currentRow());
    const QString text = p.gridCell(base.Col, base.Row);
    return Grid.EnableHTML && TextType(text, true) == 1 && text.toUpper().contains(QStringLiteral("<CONTROL"));
}

} // namespace

int TExStringGridPrivate::FirstNormalCol() { return q.FixedCols() == 0 && q.HasNodes() ? 1 : q.FixedCols(); }

bool TExStringGridPrivate::CanTabToCell(int ACol, int ARow) {
    bool can = (q.Options() & goEditing) ? q.IsEditable(ACol, ARow) : !q.IsFixed(ACol, ARow);
    q.OnSelectCell(&q, ACol, ARow, can);
    return can;
}

int TExStringGridPrivate::FirstTabCellInRow(int ARow) {
    for (int c = 0; c <= q.LastKeyCol(); ++c)
        if (CanTabToCell(c, ARow)) return c;
    return -1;
}

// The fixed columns at the right take no Tab, editable or not.
int TExStringGridPrivate::LastTabCellInRow(int ARow) {
    for (int c = q.LastKeyCol(); c >= 0; --c)
        if (CanTabToCell(c, ARow)) return c;
    return -1;
}

void TExStringGrid::AppendRowOnArrowDown() {
    bool allow = true;
    DoCanAddRow(allow);
    if (!allow) return;
    const bool footer = p->footerRowShown();
    if (footer) {
        // The footer row keeps its texts in the new last row.
        QStringList kept;
        const int all = ColCount() + NumHiddenColumns();
        for (int c = 0; c < all; ++c) kept << TBaseGrid::Cells(c, RowCount() - 1);
        AppendRow();
        for (int c = 0; c < all; ++c) {
            SetCells(c, RowCount() - 2, QString());
            SetObjects(c, RowCount() - 2, nullptr);
            SetCells(c, RowCount() - 1, kept.value(c));
        }
    } else if (FixedFooters() > 0) {
        // The footer rows stay last, with their texts.
        InsertRows(RowCount() - FixedFooters(), 1, true);
    } else {
        AppendRow();
        for (int c = 0; c < ColCount() + NumHiddenColumns(); ++c) {
            SetCells(c, RowCount() - 1, QString());
            SetObjects(c, RowCount() - 1, nullptr);
        }
    }
    if (footer || FixedFooters() > 0) SetRow(Row() + 1);
    if (footer) CalcFooter(-1);
    OnAutoAddRow(this, RowCount() - FixedFooters() - 1);
}

// Under footer rows the append steps onto the new row itself: that is the key's move, taken or
// refused, and no wrapping arrow or second step takes it on from there. True when it appended so.
bool TExStringGridPrivate::appendedByDown() {
    const int before = q.RowCount();
    const bool underFooters = q.FixedFooters() > 0 || footerRowShown();
    q.AppendRowOnArrowDown();
    return underFooters && q.RowCount() > before;
}

int TExStringGrid::LastKeyRow() const { return RowCount() - std::max(FixedFooters(), p->footerRowShown() ? 1 : 0) - 1; }

int TExStringGrid::LastKeyCol() const { return ColCount() - VisibleFixedRightCols(*this) - 1; }

bool TExStringGridPrivate::IsLastNormalRow() { return q.Row() == q.LastKeyRow(); }

void TExStringGrid::WMKeyDown(TMessage& m) {
    // A key that brings a hidden selection onto the cells ends the hiding, as a press does.
    const TShownByPress shownByKey(*p);
    uint16_t key = static_cast<uint16_t>(m.WParam);
    const TShiftState shift = static_cast<TShiftState>(m.LParam);
    const bool ctrl = shift & ssCtrl, shiftDown = shift & ssShift, alt = shift & ssAlt;
    TNavigation& nav = *p->Navigation;
    TMouseActions& mouse = *p->MouseActions;
    p->FMoveSelection = Selection();
    const int leftCol = LeftCol();
    auto ownEvent = [&] {
        uint16_t k = key;
        OnKeyDown(this, k, shift);
    };
    // A key the grid takes for itself; Enter still reaches the form's default button, which
    // sees dialog keys before the grid would have.
    auto consume = [&] {
        if (key == VK_RETURN)
            if (TForm* form = FindParentForm(this); form && form != static_cast<TControl*>(this))
                form->Perform(CM_DIALOGKEY, key, shift);
        m.WParam = 0;
        m.Result = 1;
    };
    auto currentEditable = [&] { return IsEditable(Col(), Row()); };
    const bool editKey = key == VK_RETURN || key == VK_F2;

    // Scroll-only navigation moves the view and leaves the current cell alone.
    if (nav.MoveScrollOnly && isOneOf(key, {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_UP, VK_DOWN})) {
        const int top = TopRow(), page = VisibleRowCount();
        switch (key) {
        case VK_PRIOR: SetTopRow(page + FixedRows() < top ? top - page : FixedRows()); break;
        case VK_NEXT: if (top + page < RowCount()) SetTopRow(top + page); break;
        case VK_END: SetTopRow(RowCount() - page); break;
        case VK_HOME: SetTopRow(FixedRows()); break;
        case VK_UP: if (top > FixedRows()) SetTopRow(top - 1); break;
        case VK_DOWN: if (top + page < RowCount()) SetTopRow(top + 1); break;
        }
        ownEvent();
        m.Result = 1;
        return;
    }

    if (editKey && mouse.EditOnDblClickOnly() && !(Options() & goEditing)) {
        const auto held = HeldForScope(mouse.RangeSelectAndEdit, true);
        if (currentEditable()) TBaseGrid::SetOptions(Options() | goEditing);
    }
    // Enter that opened the editor here must not close it again in the platform's navigation.
    bool openedByKey = false;
    if (editKey && mouse.RangeSelectAndEdit && !(Options() & goEditing)) {
        if (!currentEditable()) {
            ownEvent();
            consume();
            return;
        }
        TBaseGrid::SetOptions(Options() | goEditing);
        if (key == VK_RETURN) {
            // As with goEditing, OnKeyDown and then OnKeyPress hear Enter before it opens the
            // editor; a handler that takes the character keeps the editor closed.
            ownEvent();
            QChar ch('\r');
            OnKeyPress(this, ch);
            if (!ch.isNull()) ShowInplaceEdit();
            openedByKey = true;
        } else {
            ShowInplaceEdit();
        }
    }
    // Ctrl+F finds: the search panel's edit takes the typing.
    if (key == 'F' && ctrl && p->SearchFooter->Visible())
        if (TSearchPanel* panel = SearchPanel(); panel && panel->EditControl()->CanFocus()) panel->EditControl()->SetFocus();
    // Asked once: nothing below changes it before the key is handled.
    const bool editable = (key == VK_RETURN || key == VK_F2) ? currentEditable() : true;
    if (editKey) {
        if ((Options() & goEditing) && !editable) {
            ownEvent();
            consume();
            return;
        }
        // The cell's form controls take the key: the first of them opens for editing.
        if (currentHoldsFormControls(*this, *p)) {
            SaveCellState(Col(), Row());
            p->EditNextHTMLControl(Col(), Row(), QString());
            if (key == VK_F2) DoF2Key();
            ownEvent();
            m.Result = 1;
            return;
        }
    }
    if (key == VK_RETURN && !editable) {
        TForm* form = FindParentForm(this);
        if (form && form != static_cast<TControl*>(this) && form->KeyPreview) {
            TBaseGrid::WndProc(m);
        } else {
            ownEvent();
            consume();
        }
        return;
    }

    // Space toggles or selects the control of a cell; Enter presses nothing but cell buttons.
    if ((key == VK_SPACE || key == VK_RETURN) && p->isControlCell(p->currentCol(), p->currentRow())) {
        // A merged range's control is the one it is painted with: its first shown cell's while
        // the base column is hidden.
        const int realCol = p->rangeCell(p->currentCol(), p->currentRow()).Col.Value, row = Row();
        bool userAction = (Options() & goEditing) || mouse.RangeSelectAndEdit;
        CanEditCell(realCol, row, userAction);
        if (key == VK_SPACE && (userAction || p->ControlLook->CheckAlwaysActive) && HasCheckBox(realCol, row)) {
            ToggleCheck(realCol, row, true);
            if (p->ShowModified->Enabled) {
                p->markModified(TShownRow(row));
                RepaintCell(0, row);
            }
            bool state = false;
            p->checkBoxState(TRealCol(realCol), p->real(TShownRow(row)), state);
            DoCheckBoxClick(realCol, row, state);
        } else if (key == VK_SPACE && (userAction || p->ControlLook->RadioAlwaysActive) && IsRadio(realCol, row)) {
            SelectNextRadio(realCol, row, true);
            int idx = -1;
            GetRadioIdx(realCol, row, idx);
            OnRadioClick(this, realCol, row, idx);
        } else if (key == VK_SPACE && (userAction || p->ControlLook->RadioAlwaysActive) &&
                   HasRadioButton(realCol, row)) {
            SetRadioButtonColumnIndex(realCol, row);
            OnRadioButtonClick(this, realCol, row);
        }
        if (userAction && HasButton(realCol, row)) DoButtonClick(realCol, row);
        RepaintCell(Col(), Row());
    }

    if ((key == VK_HOME || key == VK_END) && p->homeEndKey(key, shift)) {
        // Not the platform's navigation: the synchronised grid is told of the column here.
        p->SyncColumn();
        ownEvent();
        m.Result = 0;
        return;
    }

    // Mirrored, the arrows act the way they point: Left opens a node and scrolls towards the
    // higher columns, which stand to the left.
    const uint16_t towards = LayoutKey(key);
    if ((key == VK_RIGHT || key == VK_LEFT) && IsNode(Row()) && p->isMergedCell(p->currentCol(), p->currentRow())) {
        if (towards == VK_RIGHT) ExpandNode(p->real(p->currentRow()).Value);
        else ContractNode(p->real(p->currentRow()).Value);
    } else if ((key == VK_RIGHT || key == VK_LEFT) && (Options() & goRowSelect) && !IsNode(Row()) &&
               VisibleColCount() < ColCount() && (!nav.LeftRightRowSelect || ctrl)) {
        if (towards == VK_LEFT && LeftCol() > FixedCols()) SetLeftCol(LeftCol() - 1);
        if (towards == VK_RIGHT && VisibleColCount() + LeftCol() < ColCount()) SetLeftCol(LeftCol() + 1);
        if (!nav.LeftRightRowSelect) {
            ownEvent();
            m.Result = 0;
            return;
        }
    } else if (key == VK_TAB && (Options() & goTabs)) {
        TabNavigate(shiftDown);
        if (Selection() != p->FMoveSelection) p->reportSelection();
        m.Result = 1;
        return;
    }

    const uint16_t pressed = key;
    if (nav.SkipFixedCells && p->skipFixedCells(key)) {
        // Past the fixed cells onto a merged range, the step lands where the range stands, as
        // every arrow does.
        if (const TExStringGridPrivate::TShownRange range = p->currentRange();
            !range.startsAt(p->currentShownCol(), p->currentRow()))
            FocusCell(range.Left.Value, range.Top.Value);
        ownEvent();
        key = 0;
    }
    // Judged on the key pressed: stepping over the footer row below must not stop the append.
    // A Down that stepped onto the row it appended is done moving, but still marks that row.
    bool appendedStep = false;
    if (pressed == VK_DOWN && nav.AppendOnArrowDown && p->IsLastNormalRow() && p->appendedByDown() && key) {
        ownEvent();
        key = 0;
        appendedStep = true;
    }

    // The selection moved before the platform's navigation: its rectangle is drawn anew. The
    // change is still reported once the key is done.
    if (SelectionRectangle() && Selection() != p->FMoveSelection) InvalidateGridRect(Selection());

    // While the search panel lies over the last rows, the keys that would step off the last
    // cell are taken, and the view is kept still behind the panel.
    const bool overLastRows = p->searchPanelOverLastRows();
    if (overLastRows && p->searchPanelKeyTaken(key)) {
        ownEvent();
        m.Result = 1;
        return;
    }
    const bool lastRow = Row() == RowCount() - 1;
    const bool scrollingKey = isOneOf(key, {VK_NEXT, VK_END, VK_LEFT, VK_RIGHT, VK_DOWN});
    const bool otherKey = key != VK_SHIFT && key != VK_MENU && !(key >= VK_PRIOR && key <= VK_DOWN);
    const bool footerUpdate = overLastRows && ((lastRow && scrollingKey) || otherKey);
    const int topRow = TopRow();
    if (footerUpdate) BeginUpdate();
    // The updates the key opens are closed however a handler on the way ends (OnKeyDown, or the
    // view's own handler as the view is put back): the grid would never paint again.
    bool footerOpen = footerUpdate, horizOpen = false;
    const AtScopeEnd closeUpdates{[&] {
        if (horizOpen) EndUpdate();
        if (footerOpen) EndUpdate();
    }};

    // The platform grid's navigation, which calls KeyDown below.
    const bool keepHoriz = isOneOf(key, {VK_PRIOR, VK_NEXT, VK_UP, VK_DOWN}) && (Options() & goRowSelect) &&
                           leftCol != FixedCols() && nav.KeepHorizScroll;
    if (openedByKey) {
        m.Result = 1;
    } else if (key) {
        if (keepHoriz) {
            BeginUpdate();
            horizOpen = true;
        }
        m.WParam = key;
        TBaseGrid::WndProc(m);
    }
    if (otherKey && p->searchPanelOverLastRows()) SetTopRow(topRow);
    if (std::exchange(footerOpen, false)) EndUpdate();
    if (scrollingKey && Row() == RowCount() - 1) ScrollLastRowAboveSearchPanel();
    if (horizOpen) {
        SetLeftCol(leftCol);
        horizOpen = false;
        EndUpdate();
    }

    // A selection hidden outside the cells marks no row or column.
    const bool onCell = Col() < ColCount() && Row() < RowCount();
    const int disjunctRow = mouse.DisjunctRowSelect() && onCell ? p->rowSelectIndex(p->currentRow()) : Row();
    if (nav.AllowClipboardShortCuts && p->clipboardKey(key, shift)) return;
    if (key == VK_INSERT && !ctrl && !shiftDown && !alt && nav.AllowInsertRow) {
        p->insertRowByKey();
    } else if (key == 'A' && ctrl && (Options() & (goRowSelect | goRangeSelect))) {
        // Told once, as the whole selection it makes.
        p->selectAllByKey();
        p->SyncColumn();
        if (Selection() != p->FMoveSelection) p->reportSelection();
        return;
    } else {
        const uint16_t moveKey = appendedStep ? pressed : key;
        if (moveKey >= VK_PRIOR && moveKey <= VK_DOWN && mouse.DisjunctRowSelect()) {
            if (!shiftDown && !ctrl) ClearRowSelect();
            if (shiftDown) UpdateRowSelect(true);
            else if (onCell) SetRowSelect(disjunctRow, true);
        }
        if (moveKey >= VK_PRIOR && moveKey <= VK_DOWN && mouse.DisjunctColSelect()) {
            if (!shiftDown && !ctrl) ClearColSelect();
            if (shiftDown) UpdateColSelect(true);
            else if (onCell) SetColSelect(Col(), true);
        }
        if (key == VK_SPACE && onCell && mouse.DisjunctRowSelect()) SetRowSelect(disjunctRow, !RowSelect(disjunctRow));
        if (key == VK_SPACE && onCell && mouse.DisjunctColSelect()) SetColSelect(Col(), !ColSelect(Col()));
        if (key == VK_DELETE && !alt && nav.AllowDeleteRow && onCell && RowCount() - FixedFooters() - FixedRows() >= 1) {
            if (!p->deleteRowByKey()) return;
        }
        if (editKey) SaveCellState(Col(), Row());
        if (key == VK_F2) DoF2Key();
    }
    if (Selection() != p->FMoveSelection) p->reportSelection();
}

void TExStringGridPrivate::reportSelection() {
    const TGridRect s = q.Selection();
    q.DoSelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
    FMoveSelection = s;
}

// The clipboard keys: cut, paste and copy, each asked of its event first; true when the key was
// one of them, which ends the key's handling (Shift+Delete cuts and never deletes the row).
bool TExStringGridPrivate::clipboardKey(uint16_t key, TShiftState shift) {
    const bool ctrl = shift & ssCtrl, shiftDown = shift & ssShift;
    TClipboardEvent* event = nullptr;
    void (TExStringGrid::*action)() = nullptr;
    if ((ctrl && key == 'X') || (shiftDown && key == VK_DELETE)) {
        event = &q.OnClipboardCut;
        action = &TExStringGrid::CutSelectionToClipboard;
    } else if ((ctrl && key == 'V') || (shiftDown && key == VK_INSERT)) {
        event = &q.OnClipboardPaste;
        action = &TExStringGrid::PasteSelectionFromClipboard;
    } else if ((ctrl && key == 'C') || (ctrl && key == VK_INSERT)) {
        event = &q.OnClipboardCopy;
        action = &TExStringGrid::CopySelectionToClipboard;
    }
    if (!event) return false;
    bool allow = true;
    (*event)(&q, allow);
    if (allow) (q.*action)();
    return true;
}

// The search panel covers the bottom of the view, and the view shows the last rows.
bool TExStringGridPrivate::searchPanelOverLastRows() {
    return SearchFooter->Visible() && q.TopRow() >= q.RowCount() - q.VisibleRowCount();
}

// A key that would step past the last row, or off either end of it, while the panel lies over
// the last rows: Down only brings the last row out from under the panel.
bool TExStringGridPrivate::searchPanelKeyTaken(uint16_t key) {
    if (key == VK_DOWN && q.Row() >= q.RowCount() - 1) {
        q.ScrollLastRowAboveSearchPanel();
        return true;
    }
    // Mirrored, Left steps towards the last column.
    const uint16_t towards = q.LayoutKey(key);
    return q.Row() == q.RowCount() - 1 && ((towards == VK_RIGHT && q.Col() == q.ColCount() - 1) ||
                                       (towards == VK_LEFT && q.Col() == q.FixedCols()));
}

// Home and End as HomeEndKey places them; false for the combinations left to the platform grid.
bool TExStringGridPrivate::homeEndKey(uint16_t key, TShiftState shift) {
    const TNavigation& nav = *Navigation;
    const bool ctrl = shift & ssCtrl, shiftDown = shift & ssShift;
    const bool rowSelect = q.Options() & goRowSelect;
    const bool headerOnly = q.FixedRowAlways && q.RowCount() == 1;
    const int oldRow = q.Row(), leftCol = q.LeftCol();
    // End stops before the fixed columns at the right, as the arrows do.
    const int lastNormalCol = q.LastKeyCol();
    // A selection hidden outside the cells has no cell to extend from: Shift selects the cell
    // reached alone, and a move along the row starts from the last cell, as the arrows do.
    const bool outside = q.Col() >= q.ColCount() || q.Row() >= q.RowCount();
    const bool extend = shiftDown && !outside;
    auto toBase = [&] {
        const TShownRange range = currentRange();
        q.FocusCell(range.Left.Value, range.Top.Value);
    };
    auto rowSelection = [&] {
        TMouseActions& mouse = *MouseActions;
        if (mouse.DisjunctRowSelect() && !extend) {
            q.ClearRowSelect();
            q.UpdateRowSelect(false);
        } else if (extend) {
            // From the row reached, which stays current, to the row left, which holds the other end.
            q.SetSelection({q.FixedCols(), q.Row(), q.ColCount() - 1, oldRow});
            if (mouse.DisjunctRowSelect()) q.UpdateRowSelect(false);
        }
        if (rowSelect && nav.KeepHorizScroll) q.SetLeftCol(leftCol);
    };
    if (ctrl && nav.HomeEndKey != heFirstLastColumn) return false;
    switch (nav.HomeEndKey) {
    case heFirstLastCell:
        if (key == VK_HOME) q.FocusCell(q.FixedCols(), q.FixedRows());
        else q.FocusCell(lastNormalCol, std::max(q.LastKeyRow(), q.FixedRows()));
        toBase();
        return true;
    case heFirstLastRow:
        if (headerOnly) return false;
        if (key == VK_HOME) {
            q.SetRow(q.FixedRows());
        } else {
            q.SetRow(q.LastKeyRow());
            // The footer's strip, whatever its style, covers the bottom of the cells.
            if (FloatingFooter->Visible || q.FixedFooters() > 0) q.SetTopRow(q.RowCount() - q.VisibleRowCount());
        }
        toBase();
        rowSelection();
        return true;
    case heFirstLastColumn:
        if (ctrl && key == VK_HOME) {
            q.SetRow(q.FixedRows());
            const int first = FirstTabCellInRow(q.Row());
            if (first >= 0) q.SetCol(first);
            toBase();
            q.SetLeftCol(FirstNormalCol());
            return true;
        }
        if (ctrl || rowSelect) return false;
        if (headerOnly) return false;
        if (outside)
            q.FocusCell(std::min(std::max(lastNormalCol, q.FixedCols()), q.ColCount() - 1),
                        std::min(std::max(q.LastKeyRow(), q.FixedRows()), q.RowCount() - 1));
        if (shiftDown) {
            // From the column reached, which becomes current, to the current one, the other end.
            const int reached = key == VK_HOME ? q.FixedCols() : lastNormalCol;
            const TGridRect s{reached, q.Row(), extend ? q.Col() : reached, q.Row()};
            q.SetSelection(s);
            q.InvalidateGridRect({0, q.Row(), q.ColCount() - 1, q.Row()});
        } else if (key == VK_HOME) {
            const int first = FirstTabCellInRow(q.Row());
            if (first >= 0) q.SetCol(first);
            toBase();
            q.SetLeftCol(FirstNormalCol());
        } else {
            q.SetCol(lastNormalCol);
            toBase();
            q.SetLeftCol(std::max(q.FixedCols(), q.ColCount() - q.VisibleColCount()));
        }
        return true;
    }
    return false;
}

// Steps over fixed cells in the middle of the grid; true when the key was handled here.
bool TExStringGridPrivate::skipFixedCells(uint16_t key) {
    // Mirrored, Left walks toward the higher columns, which stand to the left.
    key = q.LayoutKey(key);
    const int col = q.Col(), row = q.Row();
    // A selection hidden outside the cells stands beside no cell: the arrows take it as usual.
    if (col >= q.ColCount() || row >= q.RowCount()) return false;
    const bool rowSelectMode = q.Options() & goRowSelect;
    switch (key) {
    case VK_LEFT: {
        if (col <= q.FixedCols() || !q.IsFixed(col - 1, row)) return false;
        int c = col - 1;
        while (c - 1 >= q.FixedCols() && q.IsFixed(c, row)) --c;
        if (!q.IsFixed(c, row)) q.SetCol(c);
        return true;
    }
    case VK_RIGHT: {
        // The fixed columns at the right are the row's end, no cells to step over: the key goes
        // on, to wrap there as the arrows may.
        const int bound = q.ColCount() - VisibleFixedRightCols(q);
        if (col + 1 >= bound || !q.IsFixed(col + 1, row)) return false;
        int c = col + 1;
        while (c + 1 < bound && q.IsFixed(c, row)) ++c;
        if (c < bound && !q.IsFixed(c, row)) q.SetCol(c);
        return true;
    }
    case VK_UP: {
        if (row <= q.FixedRows() || !q.IsFixed(col, row - 1)) return false;
        int r = row - 1;
        if (!rowSelectMode)
            while (r - 1 >= q.FixedRows() && q.IsFixed(col, r)) --r;
        if (r >= q.FixedRows() && (rowSelectMode || !q.IsFixed(col, r))) q.SetRow(r);
        return true;
    }
    case VK_DOWN: {
        // So are the footer rows the grid's end.
        const int bound = q.LastKeyRow() + 1;
        if (row + 1 >= bound || !q.IsFixed(col, row + 1)) return false;
        int r = row + 1;
        while (r + 1 < bound && q.IsFixed(col, r)) ++r;
        if (r < bound && !q.IsFixed(col, r)) q.SetRow(r);
        return true;
    }
    default: return false;
    }
}

namespace {
// Insert and Delete work on the stored rows with the filter off; it comes back however the work
// ends, a handler that raised too.
auto filterHeldOff(TExStringGrid& Grid) {
    const bool filtered = Grid.FilterActive;
    Grid.SetFilterActive(false);
    return AtScopeEnd([&Grid, filtered] { Grid.SetFilterActive(filtered); });
}
}  // namespace

void TExStringGridPrivate::insertRowByKey() {
    // A selection hidden outside the cells stands past the last row: the row goes in after the
    // last data row, before the footer rows, whichever side the position asks, and the handler
    // hears of that row as the current one.
    const bool outside = !currentCellInGrid();
    bool allow = true;
    q.DoCanInsertRow(outside ? q.LastKeyRow() : q.Row(), allow);
    if (!allow) return;
    // The current row, found again where it shows once the filter holds no row back; rows
    // hidden otherwise stay hidden and keep counting in the stored index.
    const TRealRow current = real(currentRow());
    // Judged as the user sees the grid: with the filter held off a data row is current again.
    // With footer rows the current row may be one of them, still with no data row shown.
    const bool noNormalRow = q.Row() < q.FixedRows() || q.LastKeyRow() < q.FixedRows();
    TRealRow target(0);
    {
        const auto filterBack = filterHeldOff(q);
        const TShownRow now = shown(current);
        if (now.Value >= 0 && now.Value < q.RowCount()) q.SetRow(now.Value);
        int inserted = q.Row(), toSelect = q.Row();
        if (outside) {
            inserted = toSelect = q.LastKeyRow() + 1;
        } else if (noNormalRow || q.Row() < q.FixedRows()) {
            // No normal row is left to stand on (a filter no row passes): the row goes in below
            // every header row, which keep their place.
            inserted = toSelect = q.FixedRows();
        } else if (Navigation->InsertPosition == pInsertAfter) {
            inserted = toSelect = q.Row() + 1;
        }
        // Rows are put in and reported by their stored index: closed nodes and hidden rows above
        // keep counting.
        const int stored = real(TShownRow(inserted)).Value;
        q.AutoInsertRow(stored);
        q.OnAutoInsertRow(&q, stored);
        FGridModified = true;
        // The row to select, found again where it shows once the filter holds its rows back.
        target = real(TShownRow(toSelect));
    }
    if (const TShownRow at = shown(target); at.Value >= 0 && at.Value < q.RowCount()) q.SetRow(at.Value);
    q.CalcFooter(-1);
}

// False when the delete was refused: the key handling ends there.
bool TExStringGridPrivate::deleteRowByKey() {
    {
        const auto filterBack = filterHeldOff(q);
        const int stored = real(currentRow()).Value;
        bool allow = true;
        q.OnCanDeleteRow(&q, stored, allow);
        if (!allow) return false;
        q.AutoDeleteRow(stored);
    }
    if (isFooterRow(q.Row())) q.SetRow(q.RowCount() - 2);
    q.SaveCellState(q.Col(), q.Row());
    FGridModified = true;
    q.CalcFooter(-1);
    return true;
}

void TExStringGridPrivate::selectAllByKey() {
    const int lastNormalRow = q.RowCount() - q.FixedFooters() - 1;
    TGridRect r{FirstNormalCol(), q.FixedRows(), q.ColCount() - VisibleFixedRightCols(q) - 1, lastNormalRow};
    if (MouseActions->DisjunctRowSelect())
        for (int row = q.FixedRows(); row <= lastNormalRow; ++row) q.SetRowSelect(rowSelectIndex(TShownRow(row)), true);
    q.KeySelectAll(r);
    q.SetSelection(r);
    q.FocusCell(r.Right, r.Bottom);
    q.SetSelection(r);
    // The selection left its first cell current: typing edits it only when it may be edited.
    q.UpdateEditMode();
}

void TExStringGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
    const uint16_t key = Key;
    p->FLastKeyCell = {Col(), Row()};
    // Enter acts as the grid's character, posted key-downs included: its handlers see it
    // before it opens or closes the editor or advances (KeyPress). No second one follows.
    if (Key == VK_RETURN) {
        TCustomControl::KeyDown(Key, Shift);
        if (!Key) return;
        Key = 0;
        Perform(WM_CHAR, '\r', 0);
        return;
    }
    const TNavigation& nav = *p->Navigation;
    // Ctrl+Up and Ctrl+Down only scroll in the platform grid, so the selected rows they move
    // are still the selection.
    const bool scrolls = (Shift & ssCtrl) && (Key == VK_UP || Key == VK_DOWN);
    const bool movesRows = scrolls && nav.CursorMoveRows;
    TBaseGrid::KeyDown(Key, Shift);
    const TGridRect s = Selection();
    const int top = std::min(s.Top, s.Bottom), bottom = std::max(s.Top, s.Bottom);

    // A selection hidden outside the cells holds no row to move.
    if (movesRows && Key && p->currentCellInGrid()) {
        const int count = bottom - top + 1;
        // Footer rows are no place for data rows: the rows stop above them.
        if (key == VK_DOWN && bottom < LastKeyRow()) {
            if (count == 1) {
                MoveRow(top, top + 1);
                SetRow(top + 1);
            } else {
                MoveRows(top, top + 1, count);
                SetSelection({FixedCols(), top + 1, ColCount() - 1, bottom + 1});
            }
        } else if (key == VK_UP && top > FixedRows()) {
            if (count == 1) {
                MoveRow(top, top - 1);
                SetRow(top - 1);
            } else {
                MoveRows(top, top - 1, count);
                SetSelection({FixedCols(), top - 1, ColCount() - 1, bottom - 1});
            }
        }
    }

    // With no normal row (a filter no row passes) there is no edge to wrap to.
    if (nav.CursorAdvance != caDefault && LastKeyRow() >= FixedRows()) {
        const bool snake = nav.CursorAdvance == caSnake;
        const int c = p->FLastKeyCell.X, r = p->FLastKeyCell.Y;
        // The arrows stop before the fixed columns at the right and the footer rows: the far
        // edges are there, as the near ones are after the fixed columns and rows.
        const int lastNormalRow = LastKeyRow();
        const int lastNormalCol = LastKeyCol();
        // A merged range that reaches the last column or row stands at that edge.
        const TExStringGridPrivate::TShownRange from = p->shownRange(TShownCol(c), TShownRow(r));
        // A wrap onto a merged range lands where the range stands, as every move onto it does.
        // It is a move like the arrow's own: the cell may refuse it, the edit left is checked,
        // and the cell reached comes into view.
        const auto wrapTo = [this](int ACol, int ARow) {
            const TExStringGridPrivate::TShownRange range = p->shownRange(TShownCol(ACol), TShownRow(ARow));
            MoveColRow(range.Left.Value, range.Top.Value, true, true);
        };
        // The edge is the one the arrow stepped towards: mirrored, Left steps to the higher columns.
        const uint16_t stepped = LayoutKey(key);
        if (stepped == VK_LEFT && c == FixedCols()) {
            wrapTo(lastNormalCol, snake && r > FixedRows() ? r - 1 : r);
        } else if (key == VK_UP && r == FixedRows()) {
            wrapTo(snake && c > FixedCols() ? c - 1 : c, lastNormalRow);
        } else if (stepped == VK_RIGHT && from.Right.Value >= lastNormalCol) {
            wrapTo(FixedCols(), snake && r < lastNormalRow ? r + 1 : r);
        } else if (key == VK_DOWN && from.Bottom.Value >= lastNormalRow) {
            wrapTo(snake && c < lastNormalCol ? c + 1 : c, FixedRows());
        }
    }

    // A refused move onto a disabled row goes on to the nearest enabled data row; a footer row
    // below the last one is never taken for one.
    if (UseEnabledRows() && nav.SkipDisabledRows && !scrolls && Row() == p->FLastKeyCell.Y &&
        (key == VK_UP || key == VK_DOWN)) {
        const int step = key == VK_UP ? -1 : 1;
        const TShownRow first(FixedRows()), last(LastKeyRow());
        for (TShownRow r(Row() + step); r >= first && r <= last; r = r + step)
            if (p->rowEnabled(r)) {
                FocusCell(Col(), r.Value);
                break;
            }
    }
    p->SyncColumn();
}

namespace {

// The character that opens an editor was reported to OnKeyPress when it was typed; handed on to
// the editor as its first input it is not reported again.
template <typename F>
void withoutKeyReport(TExStringGrid& Grid, F deliver) {
    const auto quiet = HeldForScope(Grid.OnKeyPress, TKeyPressEvent());
    deliver();
}

}  // namespace

void TExStringGrid::WMChar(TMessage& m) {
    QChar ch(static_cast<char16_t>(m.WParam));
    const TMouseActions& mouse = *p->MouseActions;
    const int realCol = p->currentCol().Value, row = Row();
    if (currentHoldsFormControls(*this, *p)) {
        m.Result = 1;
        return;
    }
    if (mouse.EditOnDblClickOnly()) {
        bool canEdit = false;
        CanEditCell(realCol, row, canEdit);
        if (canEdit) TBaseGrid::SetOptions(Options() | goEditing);
    }
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    // Ctrl+C, Ctrl+V and Ctrl+X are clipboard keys, not typing.
    if (p->Navigation->AllowClipboardShortCuts && (ctrl || ch.unicode() < 0x20) &&
        isOneOf(ch.unicode(), {3, 22, 24})) {
        m.WParam = 0;
        return;
    }
    // Enter is no typing: it opens or closes the editor as in any editing grid, also once a key
    // has switched editing on here (a press first would open the editor for Enter to close).
    if (mouse.RangeSelectAndEdit && !IsControlCell(realCol, row) && CellEditable(Col(), row) && ch != QChar(9) &&
        ch != QChar(27) && ch != QChar('\r') && !ctrl) {
        p->FStartEditChar = ch;
        ScrollInView(Col(), row);
        // As a press on the current cell: a dragged range collapses to it. Pressed before
        // editing is switched on, so that the editor opens on the typed character below.
        const TPoint at = InsideLeadingCorner(*this, Col(), row, 2);
        // The string grid's own press handling: a key opens no left-button menu.
        withoutKeyReport(*this, [&] { TExStringGrid::MouseDown(mbLeft, 0, at.X, at.Y); });
        TBaseGrid::SetOptions(Options() | goEditing);
        // An editor the press opened took the character as its first input; the key is still
        // reported, once, as every other typed key is.
        if (p->Editing.onCell() && p->EditCtrl) {
            QChar key = ch;
            OnKeyPress(this, key);
            return;
        }
        if (InplaceEditor() && InplaceEditor()->Visible()) {
            QChar key = ch;
            KeyPress(key);
            if (!key.isNull()) withoutKeyReport(*this, [&] { ShowEditorChar(key); });
            return;
        }
    } else {
        if (ch == QChar('.') && ExcelStyleDecimalSeparator && (m.LParam & kKeypadKeyBit)) {
            // The keypad's decimal key types the regional separator, also as the editor's first input.
            ch = FormatSettings.DecimalSeparator;
            m.WParam = ch.unicode();
        }
        if ((Options() & goEditing) && (ch == QChar('\b') || ch.unicode() >= 0x20) &&
            !(InplaceEditor() && InplaceEditor()->Visible())) {
            // A typed character opens the editor: reported here, then the editor's first input.
            // A cell that may not be edited (a read-only or fixed column) takes none.
            QChar key = ch;
            KeyPress(key);
            if (key.isNull()) return;
            if (CellEditable(Col(), Row())) withoutKeyReport(*this, [&] { ShowEditorChar(key); });
            else p->FStartEditChar = QChar();
            return;
        }
    }
    TBaseGrid::WndProc(m);
}
