// The grid's side of the search panel: the SearchFooter settings applied to it, the last row
// kept clear of it, and the handlers of its edit and buttons.
#include "grid/foundation/grid_button.h"
#include "grid/foundation/grid_check_box.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/control_look.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/controls/custom_combo_box.h"

namespace {
// The panel's height while the footer is visible; placeSearchPanel gives it zero height while
// hidden.
constexpr int panelHeight = 32;
// The edit's background colour while the typed text has no match.
constexpr TColor notFoundColor = 0x0000FF;
}  // namespace

// Creates the panel on first use only, parented to the grid and hidden, with each event forwarded
// to the grid's handler; SearchFooterChanged shows it later.
TSearchPanel& TExStringGridPrivate::makeSearchPanel() {
    if (!FSearchPanel) {
        auto* panel = new TSearchPanel(&q);
        FSearchPanel = panel;
        panel->SetParent(&q);
        panel->SetVisible(false);
        panel->OnEditChange = [this](TObject* Sender) { q.SearchPanelEditChange(Sender); };
        panel->OnForwardClick = [this](TObject* Sender) { q.SearchPanelForwardClick(Sender); };
        panel->OnBackwardClick = [this](TObject* Sender) { q.SearchPanelBackwardClick(Sender); };
        panel->OnExitClick = [this](TObject* Sender) { q.SearchPanelExitClick(Sender); };
        panel->OnHighlightClick = [this](TObject* Sender) { q.SearchPanelHighLightClick(Sender); };
        panel->OnCreated = [this](TObject* Sender) { q.OnCreatedSearchFooter(Sender); };
    }
    return *FSearchPanel;
}

// Checks p first, so this returns 0 before the private part exists, while no panel has been made,
// or while the footer is hidden.
int TExStringGrid::DockedBottomHeight() const {
    return p && p->FSearchPanel && p->SearchFooter->Visible() ? p->FSearchPanel->Height() : 0;
}

void TExStringGridPrivate::placeSearchPanel() {
    if (!FSearchPanel) return;
    const bool visible = SearchFooter->Visible();
    const TRect client = q.ClientRect();
    // Docks the panel along the client bottom. With a client bottom of 400 and a visible footer it
    // spans 368 to 400; when hidden it has zero height at 400.
    FSearchPanel->SetBounds(0, client.Bottom - (visible ? panelHeight : 0), client.Right, visible ? panelHeight : 0);
}

void TExStringGrid::SearchFooterChanged(TObject*) {
    // Settings are ignored while loading or before the panel exists.
    if (IsLoading() || !p->FSearchPanel) return;
    TSearchFooter& footer = *p->SearchFooter;
    TSearchPanel& panel = *p->FSearchPanel;
    // Normal-cell highlights are cleared when a down highlight button's panel is being hidden, and
    // on every change while AlwaysHighLight is set.
    if ((panel.HiliteButton()->Down() && panel.Visible() && !footer.Visible()) || footer.AlwaysHighLight)
        UnHilightInGrid(false);
    panel.SetColor(footer.Color());
    panel.SetColorTo(footer.ColorTo());
    panel.SetVisible(footer.Visible());

    panel.FindNextCaption = footer.FindNextCaption();
    panel.FindPrevCaption = footer.FindPrevCaption();
    panel.MatchCaseCaption = footer.MatchCaseCaption();
    panel.HighLightCaption = footer.HighLightCaption();
    panel.HintFindNext = footer.HintFindNext();
    panel.HintFindPrev = footer.HintFindPrev();
    panel.HintClose = footer.HintClose();
    panel.HintHighlight = footer.HintHighlight();
    panel.Font().Assign(footer.Font());

    TExGridButton* const buttons[] = {panel.BackwardButton(), panel.ForwardButton(), panel.HiliteButton()};
    for (TExGridButton* button : buttons) {
        button->Font().Assign(footer.Font());
        switch (p->ControlLook->ControlStyle) {
        case csFlat: button->SetFlat(true); break;
        case csWinXP:
        case csTheme:
            if (!p->AutoThemeAdapt) {
                button->AutoXPStyle = true;
                button->SetFlat(false);
            }
            break;
        case csClassic:
            button->AutoXPStyle = false;
            button->SetFlat(false);
            break;
        default: break;
        }
        // This runs after the style switch, so AutoThemeAdapt always ends with flat buttons; that
        // is why the XP and theme branch skips itself when it is set.
        if (p->AutoThemeAdapt) {
            button->SetAutoThemeAdapt(true);
            button->SetFlat(true);
        }
    }
    panel.HiliteButton()->SetVisible(footer.ShowHighLight());
    panel.ExitButton()->SetVisible(footer.ShowClose());
    panel.MatchCase()->SetVisible(footer.ShowMatchCase());
    panel.MatchCase()->SetTransparent(true);
    panel.BackwardButton()->SetVisible(footer.ShowFindPrev());
    panel.ForwardButton()->SetVisible(footer.ShowFindNext());
    // Captions, hints and places; then the heights of what is hidden.
    panel.Layout();
    for (TExGridButton* button : buttons) button->SetHeight(button->Visible() ? 23 : 0);
    panel.MatchCase()->SetHeight(panel.MatchCase()->Visible() ? 18 : 0);

    // The panel is placed before scrolling, because ScrollLastRowAboveSearchPanel reads its
    // height.
    p->placeSearchPanel();
    UpdateScrollBars();
    if (footer.Visible()) ScrollLastRowAboveSearchPanel();
    Invalidate();
}

bool TExStringGrid::IsLastRowAboveSearchPanel() {
    if (!p->SearchFooter->Visible() || !p->FSearchPanel) return false;
    if (TopRow() + VisibleRowCount() < RowCount() - 1) return false;
    // Allows 2 pixels of slack. With a client bottom of 400 and a panel of 32, the last row passes
    // only if its bottom is below 370.
    return CellRect(0, RowCount() - 1).Bottom < ClientRect().Bottom - p->FSearchPanel->Height() + 2;
}

void TExStringGrid::ScrollLastRowAboveSearchPanel() {
    if (!p->SearchFooter->Visible() || !p->FSearchPanel) return;
    const int panel = p->FSearchPanel->Height();
    // If one default row and the panel do not fit together, no scroll could clear the panel, so
    // nothing is tried.
    if (DefaultRowHeight() + panel >= ClientRect().Bottom) return;
    // Only a last row in view can lie under the panel.
    if (TopRow() + VisibleRowCount() < RowCount() - 1) return;
    while (CellRect(0, RowCount() - 1).Bottom > ClientRect().Bottom - panel + 2 && Row() <= RowCount() - 1 &&
           TopRow() < RowCount()) {
        const int top = TopRow();
        SetTopRow(top + 1);
        // Stops once SetTopRow no longer advances, so the loop cannot spin when the grid refuses
        // to scroll further.
        if (TopRow() == top) break;
    }
}

// ---- the panel's handlers

TFindParams TExStringGridPrivate::searchPanelParams(bool Typing) {
    const TSearchFooter& footer = *SearchFooter;
    const TSearchPanel& panel = *FSearchPanel;
    // Fixed cells and hidden rows are searched only while typing; button steps leave them out.
    TFindParams params = fnAutoGoto;
    if (panel.HiliteButton()->Down()) params |= fnIgnoreHTMLTags;
    if (panel.MatchCase()->Checked()) params |= fnMatchCase;
    if (footer.SearchActiveColumnOnly) params |= fnFindInCurrentCol;
    if (footer.SearchMatchStart) params |= fnMatchStart;
    if (Typing && footer.SearchFixedCells) params |= fnIncludeFixed;
    if (Typing && footer.SearchHiddenRows) params |= fnIncludeHiddenRows;
    if (footer.SearchDirection == sdLeftRight) params |= fnDirectionLeftRight;
    // A preset column is used only inside ColCount, and it is also written to the grid's FindCol.
    if (footer.SearchColumn >= 0 && footer.SearchColumn < q.ColCount()) {
        params |= fnFindInPresetCol;
        q.FindCol = footer.SearchColumn;
    }
    return params;
}

void TExStringGridPrivate::searchPanelHilight(bool On) {
    const TSearchFooter& footer = *SearchFooter;
    const TSearchPanel& panel = *FSearchPanel;
    const QString text = panel.EditControl()->Text();
    const bool matchCase = panel.MatchCase()->Checked();
    // Here any SearchColumn other than -1 selects the column path, with no range check.
    if (footer.SearchColumn != -1) {
        if (On) q.HilightInCol(false, matchCase, footer.SearchColumn, text);
        else q.UnHilightInCol(false, footer.SearchColumn);
    } else {
        if (On) q.HilightInGrid(false, matchCase, text);
        else q.UnHilightInGrid(false);
    }
}

void TExStringGrid::SearchPanelEditChange(TObject*) {
    TSearchPanel& panel = *p->FSearchPanel;
    const QString value = panel.EditControl()->Text();
    bool defaultSearch = true;
    // The handler can clear defaultSearch to take over the search; AutoSearch off also skips it.
    OnSearchEditChange(this, value, defaultSearch);
    if (!defaultSearch || !p->SearchFooter->AutoSearch) return;
    const TFindParams params = p->searchPanelParams(true);
    const bool hilight = panel.HiliteButton()->Down() || p->SearchFooter->AlwaysHighLight;
    // The old highlight is removed before every new search, so an empty or unmatched text leaves
    // none.
    if (hilight) p->searchPanelHilight(false);
    if (value.isEmpty()) {
        panel.EditControl()->SetColor(clWindow);
        return;
    }
    // Each keystroke searches from the start, {-1,-1}, not from the last match.
    p->FSearchCell = Find({-1, -1}, value, params);
    const TPoint cell = p->FSearchCell;
    DoSearchFooterAction(value, cell.X, cell.Y, saFindFirst);
    if (cell.X < 0) {
        panel.EditControl()->SetColor(notFoundColor);
        return;
    }
    panel.EditControl()->SetColor(clWindow);
    // The view scrolls unless hidden rows were searched and the match lies in one.
    if (!(params & fnIncludeHiddenRows) || !IsHiddenRow(cell.Y)) ScrollInView(Col(), Row());
    if (hilight) p->searchPanelHilight(true);
}

void TExStringGridPrivate::searchPanelStep(bool Backward) {
    TSearchFooter& footer = *SearchFooter;
    TSearchPanel& panel = *FSearchPanel;
    const QString text = panel.EditControl()->Text();
    // Without AutoSearch, a text changed since the last step restarts the search from the start.
    if (!footer.AutoSearch && text != footer.LastSearch) {
        FSearchCell = {-1, -1};
        footer.LastSearch = text;
    }
    TFindParams params = searchPanelParams(false);
    // The previous-search always scans column by column.
    if (Backward) params = (params | fnBackward) & ~fnDirectionLeftRight;
    const TPoint cell = q.Find(FSearchCell, text, params);
    FSearchCell = cell;
    if (cell.X >= 0 && !Backward) q.ScrollInView(q.Col(), q.Row());
    const bool floating = FloatingFooter->Visible;
    const int g = floating ? 0 : 1;
    // Scrolls two rows when the current row nears the bottom, if the rows overflow the view. With
    // TopRow 1, 10 visible rows and no floating footer, rows above 9 trigger it.
    if (q.Row() > q.TopRow() + q.VisibleRowCount() + g - 3 && (floating ? 1 : 0) + q.VisibleRowCount() + q.FixedRows() < q.RowCount())
        q.SetTopRow(q.TopRow() + 2);
    // Backward matches are scrolled into view after that adjustment; forward ones before it.
    if (cell.X >= 0 && Backward) q.ScrollInView(q.Col(), q.Row());
    q.DoSearchFooterAction(text, cell.X, cell.Y, Backward ? saFindPrevious : saFindNext);
    panel.Invalidate();
}

void TExStringGrid::SearchPanelForwardClick(TObject*) { p->searchPanelStep(false); }
void TExStringGrid::SearchPanelBackwardClick(TObject*) { p->searchPanelStep(true); }

void TExStringGrid::SearchPanelExitClick(TObject*) {
    OnSearchFooterClose(this);
    p->SearchFooter->SetVisible(false);
}

void TExStringGrid::SearchPanelHighLightClick(TObject*) { p->searchPanelHilight(p->FSearchPanel->HiliteButton()->Down()); }

void TExStringGrid::FixedEditChange(TObject* Sender) {
    // Only edit and combo senders are reported, with the stored fixed cell's column and row; any
    // other sender is ignored.
    if (const auto* editor = dynamic_cast<const TCustomEdit*>(Sender))
        OnEditChange(this, p->FFixedEditCol, p->FFixedEditRow, editor->Text());
    else if (const auto* combo = dynamic_cast<const TCustomComboBox*>(Sender))
        OnEditChange(this, p->FFixedEditCol, p->FFixedEditRow, combo->Text());
}
