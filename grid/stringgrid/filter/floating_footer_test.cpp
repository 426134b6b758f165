#include "grid/stringgrid/filter/footer_panel.h"
#include "grid/stringgrid/paint/cell_painting_fixture.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/edit.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/bidi_mode.h"

#include <functional>

namespace {

// Stands for the screen under one control: it keeps the picture last shown and takes a new one
// only where the control asked to be repainted.
class ControlScreen : public TWindowBackend {
public:
    explicit ControlScreen(TControl& Control) : control(Control), shown(renderToImage(Control)) {
        SetWindowBackend(this);
    }
    ~ControlScreen() override { SetWindowBackend(nullptr); }
    void Invalidate(TWinControl& c, const TRect& r) override {
        if (&c == &control) dirty.push_back(r);
    }
    bool repaintAsked() const { return !dirty.empty(); }
    // The picture once the pending repaints are done.
    const QImage& refresh() {
        const QImage fresh = renderToImage(control);
        for (const TRect& r : dirty)
            for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, fresh.height()); ++y)
                for (int x = std::max(r.Left, 0); x < std::min(r.Right, fresh.width()); ++x)
                    shown.setPixel(x, y, fresh.pixel(x, y));
        dirty.clear();
        return shown;
    }

private:
    TControl& control;
    QImage shown;
    std::vector<TRect> dirty;
};

// Four columns of 60 pixels, a header row, rows 1 .. 3 with 1, 2 and 3 in column 2 and a name
// in column 1, and the footer row 4.
class FloatingFooter : public StringGridFixture {
protected:
    void SetUp() override {
        StringGridFixture::SetUp();
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetDefaultColWidth(60);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) grid->SetCells(c, r, QString());
        const char* names[] = {"", "pear", "Plum", "pear"};
        for (int r = 1; r <= 3; ++r) {
            grid->SetCells(1, r, names[r]);
            grid->SetCells(2, r, QString::number(r));
        }
    }
    TFloatingFooter& footer() { return grid->FloatingFooter(); }
    QString footerCell(int c) { return grid->Cells(c, grid->RowCount() - 1); }
    // Runs Case for each way the footer row comes over the last row, Visible set or the style
    // switched from a preview, from the state before it; Case's Show brings the footer row.
    void eachFooterRowShow(const std::function<void(const std::function<void()>& Show)>& Case) {
        const std::pair<TFooterStyle, std::function<void()>> shows[] = {
            {fsFixedLastRow, [&] { footer().SetVisible(true); }},
            {fsColumnPreview, [&] { footer().SetFooterStyle(fsFixedLastRow); }},
        };
        for (const auto& [before, show] : shows) {
            SCOPED_TRACE(before);
            footer().SetFooterStyle(before);
            footer().SetVisible(before != fsFixedLastRow);
            Case(show);
        }
    }
};

TEST_F(FloatingFooter, VisibleAndStyleDecideTheFooterRow) {
    EXPECT_EQ(grid->FixedFooters(), 0);
    footer().SetFooterStyle(fsColumnPreview);
    footer().SetVisible(true);
    EXPECT_EQ(grid->FixedFooters(), 0);  // the last row stays an ordinary row
    EXPECT_TRUE(grid->FooterPanel().Visible());
    EXPECT_EQ(grid->FooterPanel().Height(), 21);

    grid->SetBounds(0, 0, 300, 150);  // docked under the cells
    EXPECT_EQ(grid->FooterPanel().Top() + grid->FooterPanel().Height(), grid->ClientRect().Bottom);
    EXPECT_EQ(grid->FooterPanel().Width(), grid->ClientRect().Right);

    footer().SetFooterStyle(fsFixedLastRow);
    EXPECT_EQ(grid->FixedFooters(), 1);
    footer().SetHeight(30);
    EXPECT_EQ(grid->FooterPanel().Height(), 29);
    grid->SetDefaultRowHeight(26);
    EXPECT_EQ(grid->FooterPanel().Height(), 25);

    footer().SetVisible(false);
    EXPECT_EQ(grid->FixedFooters(), 0);
    EXPECT_FALSE(grid->FooterPanel().Visible());
    EXPECT_EQ(grid->FooterPanel().Height(), 0);
}

// Only Visible and the style set the footer rows: a scroll, a new size or height keeps the rows
// the application set under a preview style.
TEST_F(FloatingFooter, ScrollingAndSizingKeepTheFooterRowsSet) {
    grid->SetRowCount(40);
    footer().SetFooterStyle(fsColumnPreview);
    footer().SetVisible(true);
    grid->SetFixedFooters(1);
    grid->SetTopRow(10);
    grid->SetBounds(0, 0, 300, 150);
    footer().SetHeight(30);
    EXPECT_EQ(grid->FixedFooters(), 1);
    EXPECT_EQ(grid->FooterPanel().Height(), 29);
    EXPECT_EQ(grid->FooterPanel().Top() + grid->FooterPanel().Height(), grid->ClientRect().Bottom);
}

// The strip's window is made with the grid's, shown or not, and tells it with the height it took,
// which it takes upwards.
TEST(FloatingFooterWindow, ComesWithTheGridsWindow) {
    for (const bool visible : {false, true}) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 400, 300);
        auto* grid = new TTestStringGrid(&form);
        grid->SetParent(&form);
        grid->FloatingFooter().Visible = visible;
        std::vector<int> heights;
        grid->OnCreatedFloatingFooter = [&](TObject* Sender) {
            EXPECT_EQ(Sender, &grid->FooterPanel());
            heights.push_back(grid->FooterPanel().Height());
        };
        grid->SetBounds(0, 0, 300, 200);
        form.HandleNeeded();
        EXPECT_EQ(heights, std::vector<int>{visible ? 22 : 0}) << visible;
        // Still docked under the cells: its last line stays inside the client area.
        const TFooterPanel& panel = grid->FooterPanel();
        EXPECT_EQ(panel.Top() + panel.Height(), grid->ClientRect().Bottom) << visible;
    }
}

// A scroll bar that comes or goes moves the edges of the client area: the strip follows them,
// under the last row in view and clear of the bars. A search panel shown takes the bottom: the
// strip stands on it.
TEST_F(FloatingFooter, TheStripFollowsTheScrollBarsComingAndGoing) {
    grid->SetBounds(0, 0, 580, 300);
    grid->SetColCount(7);
    grid->SetDefaultColWidth(100);
    footer().SetVisible(true);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"columns hidden, the horizontal bar gone", [&] { grid->HideColumns(1, 2); }},
        {"columns shown, the bar back", [&] { grid->UnHideColumnsAll(); }},
        {"rows added, the vertical bar come", [&] { grid->SetRowCount(40); }},
        {"the search panel shown", [&] { grid->SearchFooter().SetVisible(true); }},
        {"columns hidden under it", [&] { grid->HideColumns(1, 2); }},
        {"the search panel hidden", [&] { grid->SearchFooter().SetVisible(false); }},
        {"columns shown again", [&] { grid->UnHideColumnsAll(); }},
        {"rows taken out, the bar gone", [&] { grid->SetRowCount(5); }},
        {"the vertical bar kept", [&] { grid->SetScrollBarAlways(saVert); }},
    };
    const TFooterPanel& panel = grid->FooterPanel();
    SetSysLocaleMiddleEastForTests(true);
    for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        grid->SetScrollBarAlways(saNone);
        grid->SetBiDiMode(mode);
        for (const auto& [name, step] : steps) {
            step();
            // Mirrored, the vertical bar stands at the left.
            TRect client = grid->ClientRect();
            if (mode == bdRightToLeft) client = {grid->Width() - client.Right, client.Top, grid->Width() - client.Left, client.Bottom};
            if (grid->SearchFooter().Visible()) client.Bottom = grid->ClientRect().Bottom - 32;
            EXPECT_EQ((TRect{panel.Left(), panel.Top(), panel.Left() + panel.Width(), panel.Top() + panel.Height()}),
                      (TRect{client.Left, client.Bottom - 21, client.Right, client.Bottom}))
                << name << (mode == bdRightToLeft ? ", mirrored" : "");
        }
    }
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

TEST_F(FloatingFooter, AssignShowsTheFooterThroughItsSetter) {
    auto* other = new TTestStringGrid(form);
    other->SetParent(form);
    TFloatingFooter& source = other->FloatingFooter();
    source.SetVisible(true);
    source.CustomTemplate = "<#1>";
    source.Height = 40;
    footer().Assign(source);
    EXPECT_EQ(grid->FixedFooters(), 1);
    EXPECT_TRUE(grid->FooterPanel().Visible());
    EXPECT_EQ(footer().CustomTemplate, "<#1>");
    EXPECT_EQ(footer().Height, 22);  // not copied
}

TEST_F(FloatingFooter, CalculatedCellsFollowTheirCalcType) {
    footer().SetVisible(true);
    grid->OnFooterCalc = [](TObject*, int ACol, int ARow, QString& Value) { Value = QStringLiteral("c%1 r%2").arg(ACol).arg(ARow); };
    struct Case {
        int column;
        TColumnCalcType type;
        const char* shown;
    } cases[] = {
        {2, acSUM, "6.00"}, {2, acAVG, "2.00"},   {2, acMIN, "1.00"},  {2, acMAX, "3.00"},
        {2, acCOUNT, "3"},  {1, acDISTINCT, "2.00"}, {2, acSTDDEV, "0.82"}, {3, acCUSTOM, "c3 r4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        grid->SetCells(c.column, 4, "old");
        footer().SetColumnCalc(c.column, c.type);
        EXPECT_EQ(footer().GetColumnCalc(c.column), c.type);
        EXPECT_EQ(footerCell(c.column), c.shown);
    }
    // A spread cell and a cell without a type keep their text.
    footer().SetColumnCalc(2, acSPREAD);
    grid->SetCells(2, 4, "kept");
    grid->CalcFooter(-1);
    EXPECT_EQ(footerCell(2), "kept");
    EXPECT_EQ(footer().GetColumnCalc(0), acNONE);

    // Without the grid's event the footer's own supplies custom cells.
    grid->OnFooterCalc = nullptr;
    footer().OnCalcFooter = [](TObject*, int, int, QString& Value) { Value = "own"; };
    grid->CalcFooter(3);
    EXPECT_EQ(footerCell(3), "own");
}

TEST_F(FloatingFooter, ChangedCellsRecalculateTheFooter) {
    footer().SetVisible(true);
    footer().SetColumnCalc(3, acCOUNT);
    grid->InsertRows(2, 2, true);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(footerCell(3), "5");
}

TEST_F(FloatingFooter, AnEditedCellShowsItsNewTotalInTheStrip) {
    grid->SetOptions(grid->Options() | goEditing);
    footer().SetVisible(true);
    footer().SetColumnCalc(2, acSUM);
    TFooterPanel& panel = grid->FooterPanel();
    panel.HandleNeeded();
    EXPECT_EQ(&grid->FooterCanvas(), &panel.Canvas());
    grid->SetFocus();
    ControlScreen screen(panel);
    const QImage before = renderToImage(panel);

    const TRect cell = grid->CellRect(2, 1);
    click(*grid, cell.Left + 5, cell.Top + 5);
    typeChar(*grid, '7');
    keyPress(*FocusedControl(), VK_RETURN);
    ASSERT_EQ(footerCell(2), "12.00");
    const QImage after = renderToImage(panel);
    ASSERT_NE(after, before);
    EXPECT_EQ(screen.refresh(), after);
}

// A value the validation handler puts in place of the typed one is what the footer sums.
TEST_F(FloatingFooter, TheFooterSumsTheValueValidationLeaves) {
    grid->SetOptions(grid->Options() | goEditing);
    footer().SetVisible(true);
    footer().SetColumnCalc(2, acSUM);
    grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool&) { Value += "0"; };
    grid->SetFocus();
    const TRect cell = grid->CellRect(2, 1);
    click(*grid, cell.Left + 5, cell.Top + 5);
    typeChar(*grid, '7');
    keyPress(*FocusedControl(), VK_RETURN);
    ASSERT_EQ(grid->Cells(2, 1), "70");
    EXPECT_EQ(footerCell(2), "75.00");

    // So with a wide text, validated by its own event.
    grid->OnCellValidateWide = [](TObject*, int, int, QString& Value, bool&) { Value += "0"; };
    grid->SaveCellState(2, 2);
    grid->Private().Editing.AwaitsValidation = true;
    grid->SetCells(2, 2, "8");
    ASSERT_TRUE(grid->ValidateCellWide("8"));
    EXPECT_EQ(footerCell(2), "153.00");
}

TEST_F(FloatingFooter, MovingToAnotherColumnTakesTheShownHintAway) {
    footer().SetVisible(true);
    footer().SetShowHint(true);
    TFooterPanel& panel = grid->FooterPanel();
    grid->OnGridHint = [&](TObject*, int, int ACol, QString& hint) { hint = QStringLiteral("column %1").arg(ACol); };
    ASSERT_TRUE(ActivateControlHint(panel, {5, 5}));
    ASSERT_TRUE(ControlHintWindow()->Showing());
    EXPECT_EQ(ControlHintWindow()->Caption(), "column 0");
    mouseMove(panel, 20, 5);  // the same column
    EXPECT_TRUE(ControlHintWindow()->Showing());
    mouseMove(panel, 130, 5);
    EXPECT_FALSE(ControlHintWindow()->Showing());
    EXPECT_EQ(panel.HintColumn(), 2);
    ASSERT_TRUE(ActivateControlHint(panel, {130, 5}));
    EXPECT_EQ(ControlHintWindow()->Caption(), "column 2");
    CancelControlHint();
    footer().SetShowHint(false);
    EXPECT_FALSE(ActivateControlHint(panel, {5, 5}));
}

TEST_F(FloatingFooter, NothingIsCalculatedUnlessTheFooterRowShows) {
    footer().SetColumnCalc(2, acSUM);
    EXPECT_EQ(footerCell(2), "");
    footer().EnableCalculation = false;
    footer().SetVisible(true);
    grid->CalcFooter(-1);
    EXPECT_EQ(footerCell(2), "");
    footer().EnableCalculation = true;
    footer().SetFooterStyle(fsCustomPaint);
    grid->CalcFooter(-1);
    EXPECT_EQ(footerCell(2), "");
}

TEST_F(FloatingFooter, FilteringRecalculatesWithOrWithoutTheHiddenRows) {
    footer().SetVisible(true);
    footer().SetColumnCalc(2, acSUM);
    footer().SetColumnCalc(3, acCOUNT);
    TFilterData& item = *grid->Filter().Add();
    item.Column = 1;
    item.Condition = "pear";
    grid->SetFilterActive(true);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(footerCell(2), "6.00");  // hidden rows count by default
    EXPECT_EQ(footerCell(3), "3");

    footer().CalculateHiddenRows = false;
    grid->CalcFooter(-1);
    EXPECT_EQ(footerCell(2), "4.00");
    EXPECT_EQ(footerCell(3), "2");

    grid->SetFilterActive(false);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(footerCell(2), "6.00");
    EXPECT_EQ(grid->Cells(2, 2), "2");

    // Rows the filter hid count once each in the distinct texts and the extremes; the footer
    // row, shown where they stood, is none of them.
    footer().CalculateHiddenRows = true;
    footer().SetColumnCalc(1, acDISTINCT);
    item.Condition = "Plum";
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(footerCell(1), "2.00");
    grid->SetFilterActive(false);
    item.Condition = "fig";
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 2);
    footer().SetColumnCalc(2, acMAX);
    EXPECT_EQ(footerCell(2), "3.00");
}

TEST(FooterTemplate, PlaceholdersTakeTheCellTexts) {
    const auto cell = [](int c) { return QStringLiteral("[%1]").arg(c); };
    struct Case {
        const char* tmpl;
        const char* expanded;
    } cases[] = {
        {"Name: <#1>", "Name: [1]"},
        {"<#1><#12> and <b><#0></b>", "[1][12] and <b>[0]</b>"},
        {"bad <#x> dropped", "bad  dropped"},
        {"open <#3 and more", "open <#3 and more"},
        {"<#", "<#"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandFooterTemplate(c.tmpl, cell), c.expanded) << c.tmpl;
}

TEST_F(FloatingFooter, ClicksAndHintsFindTheColumnUnderTheMouse) {
    footer().SetVisible(true);
    TFooterPanel& panel = grid->FooterPanel();
    std::vector<std::pair<int, int>> clicked;
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    grid->OnClickCell = [&](TObject*, int ARow, int ACol) { clicked.push_back({ARow, ACol}); };
    click(panel, 5, 5);
    click(panel, 130, 5);
    click(panel, 390, 5);  // right of the last column
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{4, 0}, {4, 2}, {4, -1}}));

    // Scrolled, the columns after the fixed one start from the first one in view.
    grid->SetColCount(12);
    grid->SetLeftCol(5);
    clicked.clear();
    click(panel, 70, 5);
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{4, 5}}));

    QString asked;
    grid->OnGridHint = [&](TObject*, int ARow, int ACol, QString& hint) { hint = QStringLiteral("%1 %2").arg(ARow).arg(ACol); };
    EXPECT_FALSE(panel.GetHint({130, 5}, asked));
    EXPECT_EQ(asked, "4 6");
    EXPECT_EQ(panel.HintColumn(), -1);
    footer().SetShowHint(true);
    EXPECT_TRUE(panel.GetHint({5, 5}, asked));
    EXPECT_EQ(panel.HintColumn(), 0);
    mouseMove(panel, 130, 5);  // another column takes over the hint
    EXPECT_EQ(panel.HintColumn(), 6);
    panel.Perform(CM_MOUSELEAVE, 0);
    EXPECT_EQ(panel.HintColumn(), -1);
}

TEST_F(FloatingFooter, PaintsTheFooterRowAndTheBorderLine) {
    grid->SetCells(2, 4, "total");
    footer().SetVisible(true);
    footer().SetColor(0x00FF00);
    TFooterPanel& panel = grid->FooterPanel();
    const int width = 4 * 60;  // up to the right edge of the last column
    QImage image = renderToImage(panel);
    EXPECT_EQ(colorAt(image, width + 5, 10), ColorToRGB(grid->Color()));  // beyond the columns
    EXPECT_NE(colorAt(image, 30, 0), clRed);
    // The text of the footer cell is painted in its column.
    // The footer cell's text is painted in its column.
    grid->SetCells(2, 4, "");
    const QImage blank = renderToImage(panel);
    int differing = 0;
    for (int y = 1; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) != image.pixel(x, y)) {
                EXPECT_TRUE(x > 120 && x < 179) << x;
                ++differing;
            }
    EXPECT_GT(differing, 0);

    footer().SetBorderColor(clRed);
    image = renderToImage(panel);
    EXPECT_EQ(colorAt(image, 30, 0), clRed);
    EXPECT_EQ(colorAt(image, width - 1, 0), clRed);
    EXPECT_NE(colorAt(image, width + 5, 0), clRed);
}

// A merged footer cell covers the columns of its range that are in view, as the grid lays them
// out: a hidden column left of, at the start of, inside, at the end of or right of the range
// takes no room, and a range whose base is scrolled out is still painted, from the base, in the
// columns it covers.
TEST_F(FloatingFooter, AMergedFooterCellCoversTheColumnsOfItsRangeInView) {
    grid->SetColCount(7);
    footer().SetVisible(true);
    const int last = grid->RowCount() - 1;
    grid->SetCells(2, last, "merged");
    grid->MergeCells(2, last, 3, 1);
    std::vector<std::pair<int, TRect>> painted;
    grid->OnFooterPaint = [&](TObject*, int AColumn, TCanvas&, TRect r) { painted.push_back({AColumn, r}); };
    // Display column d starts at 60 d and ends in its line; the look's white edge takes the
    // first pixel.
    const auto span = [](int d1, int d2) { return TRect{60 * d1 + 1, 1, 60 * d2 + 59, 0}; };
    const struct {
        const char* what;
        int hidden, leftCol;
        int column;
        TRect range;
    } cases[] = {
        {"nothing hidden", -1, 1, 2, span(2, 4)},
        {"hidden left of it", 1, 1, 1, span(1, 3)},
        {"its base hidden", 2, 1, 2, span(2, 3)},
        {"hidden inside", 3, 1, 2, span(2, 3)},
        {"hidden at its end", 4, 1, 2, span(2, 3)},
        {"hidden right of it", 5, 1, 2, span(2, 4)},
        {"its base scrolled out", -1, 3, 2, {1, 1, 60 * 2 + 59, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetBounds(0, 0, c.leftCol > 1 ? 250 : 500, 200);
        if (c.hidden >= 0) grid->HideColumn(c.hidden);
        grid->SetLeftCol(c.leftCol);
        ASSERT_EQ(grid->LeftCol(), c.leftCol);
        painted.clear();
        renderToImage(grid->FooterPanel());
        const auto at = std::find_if(painted.begin(), painted.end(), [&](const auto& p) { return p.first == c.column; });
        EXPECT_NE(at, painted.end()) << "not painted";
        if (at != painted.end()) {
            EXPECT_EQ(at->second.Left, c.range.Left);
            EXPECT_EQ(at->second.Right, c.range.Right);
        }
        // The columns the range covers are painted once, as part of it.
        for (const auto& p : painted) {
            if (p.first == c.column) continue;
            EXPECT_TRUE(p.second.Right < c.range.Left || p.second.Left > c.range.Right) << p.first;
        }
        if (c.hidden >= 0) grid->UnHideColumn(c.hidden);
    }
}

TEST_F(FloatingFooter, PreviewsShowTheCurrentRow) {
    grid->SetCells(1, 2, "Plum");
    grid->SetRow(2);
    footer().SetFooterStyle(fsCustomPreview);
    footer().SetCustomTemplate("<#1>");
    footer().SetVisible(true);
    TFooterPanel& panel = grid->FooterPanel();
    QImage image = renderToImage(panel);
    EXPECT_EQ(colorAt(image, 0, 0), clWhite);  // the raised frame
    EXPECT_EQ(colorAt(image, 10, panel.Height() - 1), TColor(0x808080));
    EXPECT_GT(paintedAround(image, ColorToRGB(clBtnFace), {2, 2, 60, 19}).first, 0);

    std::vector<int> painted;
    std::vector<TColor> selectionText;
    grid->SetSelectionTextColor(clRed);
    grid->OnFooterPaint = [&](TObject* Sender, int AColumn, TCanvas&, TRect) {
        EXPECT_EQ(Sender, &panel);
        painted.push_back(AColumn);
        selectionText.push_back(grid->SelectionTextColor());
    };
    footer().SetColumn(3);
    footer().SetFooterStyle(fsColumnPreview);
    renderToImage(panel);
    footer().SetFooterStyle(fsCustomPaint);
    renderToImage(panel);
    EXPECT_EQ(painted, (std::vector<int>{3, 3}));
    // The preview's handler paints with a black selection text; the custom one with the grid's.
    EXPECT_EQ(selectionText, (std::vector<TColor>{clBlack, clRed}));
    EXPECT_EQ(grid->SelectionTextColor(), clRed);
}

// "<#n>" names the column the user sees as n, as the column preview does.
TEST_F(FloatingFooter, TemplateColumnsAreShownColumns) {
    for (int c = 1; c <= 3; ++c) grid->SetCells(c, 2, QStringLiteral("c%1").arg(c));
    grid->SetRow(2);
    footer().SetFooterStyle(fsCustomPreview);
    footer().SetCustomTemplate("<#1>|<#2>|<#99>");
    footer().SetVisible(true);
    EXPECT_EQ(grid->FooterPanel().expandedTemplate(), "c1|c2|");
    grid->HideColumn(1);
    EXPECT_EQ(grid->FooterPanel().expandedTemplate(), "c2|c3|");
    grid->UnHideColumn(1);
    grid->HideColumn(2);
    EXPECT_EQ(grid->FooterPanel().expandedTemplate(), "c1|c3|");
}

// A write to the current row's cells by any path, a text or a look, shows at once in both
// previews of it.
TEST_F(FloatingFooter, PreviewsFollowWritesToTheCurrentRow) {
    grid->SetRow(2);
    footer().SetColumn(1);
    footer().SetCustomTemplate("<#1>");
    footer().SetVisible(true);
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"text", [&] { grid->SetCells(1, 2, "Fig"); }},
        {"cleared", [&] { grid->ClearRect(1, 2, 1, 2); }},
        {"written again", [&] { grid->SetCellEx(1, 2, "Kiwi"); }},
        {"font colour", [&] { grid->SetFontColors(1, 2, clRed); }},
        {"alignment", [&] { grid->SetAlignments(1, 2, taRightJustify); }},
        {"font colour of the row", [&] { grid->SetRowFontColor(2, clBlue); }},
        {"aligned to the bottom in the record", [&] { grid->GetCellProperties(1, 2)->SetVAlignment(vtaBottom); }},
        {"check box removed", [&] { grid->RemoveCheckBox(1, 2); }},
    };
    for (TFooterStyle style : {fsColumnPreview, fsCustomPreview}) {
        footer().SetFooterStyle(style);
        grid->AddCheckBox(1, 2, true, false);
        TFooterPanel& panel = grid->FooterPanel();
        ControlScreen screen(panel);
        for (const auto& [name, write] : writes) {
            write();
            EXPECT_EQ(screen.refresh(), renderToImage(panel)) << name << " in style " << style;
        }
    }
}

// A range merged down over the current row shows its base's text and looks in both previews: a
// write into the base, a row above, shows there at once.
TEST_F(FloatingFooter, PreviewsFollowWritesIntoARangeMergedOverTheCurrentRow) {
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->MergeCells(1, 1, 1, 3);
    grid->SetRow(2);
    footer().SetColumn(1);
    footer().SetCustomTemplate("<#1>");
    footer().SetVisible(true);
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"text", [&] { grid->SetCells(1, 1, "Fig"); }},
        {"font colour", [&] { grid->SetFontColors(1, 1, clRed); }},
    };
    for (TFooterStyle style : {fsColumnPreview, fsCustomPreview}) {
        footer().SetFooterStyle(style);
        TFooterPanel& panel = grid->FooterPanel();
        ControlScreen screen(panel);
        for (const auto& [name, write] : writes) {
            write();
            EXPECT_EQ(screen.refresh(), renderToImage(panel)) << name << " in style " << style;
        }
        grid->SetCells(1, 1, "Kiwi");
        grid->SetFontColors(1, 1, clBlue);
    }
}

// Both previews show the current row however it changes: by keys, a click, code, or rows
// hidden, taken out, put in or filtered under it, with a row hidden above.
TEST_F(FloatingFooter, PreviewsFollowTheCurrentRow) {
    grid->SetRowCount(8);
    for (int r = 1; r < 8; ++r) grid->SetCells(1, r, QString("row%1").arg(r));
    grid->HideRow(2);
    footer().SetColumn(1);
    footer().SetCustomTemplate("<#1>");
    footer().SetVisible(true);
    for (TFooterStyle style : {fsColumnPreview, fsCustomPreview}) {
        footer().SetFooterStyle(style);
        grid->FocusCell(1, 1);
        const std::pair<const char*, std::function<void()>> moves[] = {
            {"Down", [&] { keyPress(*grid, VK_DOWN); }},
            {"Up", [&] { keyPress(*grid, VK_UP); }},
            {"click", [&] {
                 const TRect r = grid->CellRect(1, 4);
                 click(*grid, r.Left + 5, r.Top + 5);
             }},
            {"row set", [&] { grid->SetRow(5); }},
            {"cell focused", [&] { grid->FocusCell(1, 1); }},
            {"selection set", [&] { grid->SetSelection({1, 3, 1, 3}); }},
            {"row shown above", [&] { grid->UnHideRow(2); }},
            {"current row hidden", [&] { grid->HideRow(3); }},
            {"current row taken out", [&] { grid->RemoveRows(3, 1); }},
            {"row put in at the current", [&] { grid->InsertRows(3, 1, false); }},
            {"filtered", [&] {
                 TFilterData& item = *grid->Filter().Add();
                 item.Column = 1;
                 item.Condition = "row6";
                 grid->SetFilterActive(true);
             }},
            {"filter taken away", [&] { grid->SetFilterActive(false); }},
        };
        TFooterPanel& panel = grid->FooterPanel();
        for (const auto& [name, move] : moves) {
            ControlScreen screen(panel);
            move();
            EXPECT_EQ(screen.refresh(), renderToImage(panel)) << name << " in style " << style;
        }
    }
}

// The preview's black text asks no repaint of the grid, which would paint the strip again.
TEST_F(FloatingFooter, PaintingThePreviewLeavesTheGridAlone) {
    grid->SetSelectionTextColor(clRed);
    footer().SetFooterStyle(fsColumnPreview);
    footer().SetVisible(true);
    ControlScreen screen(*grid);
    renderToImage(grid->FooterPanel());
    EXPECT_FALSE(screen.repaintAsked());
    EXPECT_EQ(grid->SelectionTextColor(), clRed);
}

// The footer row's cells show in the strip: a text or a look written into one, a mark of the row,
// or a range merged or split in the row, repaints the strip.
TEST_F(FloatingFooter, TextsLooksAndRangesOfTheFooterRowShowInTheStrip) {
    footer().SetVisible(true);
    grid->UseDisabledFont = true;
    grid->ShowModified().Enabled = true;
    const int last = grid->RowCount() - 1;
    grid->SetCells(2, last, "total");
    TFooterPanel& panel = grid->FooterPanel();
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"text", [&] { grid->SetCells(1, last, "label"); }},
        {"colour", [&] { grid->SetColors(2, last, clYellow); }},
        {"font colour", [&] { grid->SetFontColors(2, last, clRed); }},
        {"font colour of the row", [&] { grid->SetRowFontColor(last, clBlue); }},
        {"font colour of the row taken away", [&] { grid->SetRowFontColor(last, clNone); }},
        {"alignment", [&] { grid->SetAlignments(2, last, taRightJustify); }},
        {"check box", [&] { grid->AddCheckBox(3, last, true, false); }},
        {"row disabled", [&] { grid->SetRowEnabled(last, false); }},
        {"row modified", [&] { grid->SetRowModified(last, true); }},
        {"colour of the record", [&] { grid->GetCellProperties(2, last)->SetBrushColor(clAqua); }},
        {"merged", [&] { grid->MergeCells(1, last, 2, 1); }},
        {"split", [&] { grid->SplitCells(1, last); }},
    };
    ControlScreen screen(panel);
    for (const auto& [name, write] : writes) {
        write();
        EXPECT_EQ(screen.refresh(), renderToImage(panel)) << name;
    }
}

// The strip lays out the shown columns: hiding, showing, moving and sizing them, it repaints.
TEST_F(FloatingFooter, TheStripFollowsTheShownColumns) {
    footer().SetVisible(true);
    const int last = grid->RowCount() - 1;
    for (int c = 0; c < 4; ++c) grid->SetCells(c, last, QString("f%1").arg(c));
    TFooterPanel& panel = grid->FooterPanel();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"hidden", [&] { grid->HideColumn(1); }},
        {"shown again", [&] { grid->UnHideColumn(1); }},
        {"moved", [&] { grid->MoveColumn(1, 3); }},
        {"sized", [&] { grid->SetColWidths(1, 90); }},
        {"put in", [&] { grid->InsertCols(2, 1); }},
        {"taken out", [&] { grid->RemoveCols(2, 1); }},
        {"one more", [&] { grid->SetColCount(5); }},
    };
    ControlScreen screen(panel);
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(screen.refresh(), renderToImage(panel)) << name;
    }
}

// A column hidden left of, at the start of or right of a range merged over the summed column:
// the footer sums as on the grid without that column, and as before once it shows again.
TEST_F(FloatingFooter, HidingAColumnSumsAsRemovingIt) {
    footer().SetVisible(true);
    grid->SetCells(1, 2, "100");
    grid->MergeCells(1, 2, 2, 2);
    footer().SetColumnCalc(2, acSUM);
    const QString before = footerCell(2);
    for (const int hidden : {0, 1, 3}) {
        SCOPED_TRACE(hidden);
        grid->HideColumn(hidden);
        const QString whileHidden = footerCell(2);
        grid->UnHideColumn(hidden);
        EXPECT_EQ(footerCell(2), before);
        grid->RemoveCols(hidden, 1);
        EXPECT_EQ(whileHidden, footerCell(hidden < 2 ? 1 : 2));
        grid->InsertCols(hidden, 1);
        grid->SetCells(1, 2, "100");
        grid->MergeCells(1, 2, 2, 2);
        footer().SetColumnCalc(2, acSUM);
        ASSERT_EQ(footerCell(2), before);
    }
}

// A move or swap that takes a column or row out of a range merged over the summed column splits
// the range: the cells it covered count at once.
TEST_F(FloatingFooter, MovesThatSplitARangeRecalculateTheFooter) {
    const struct {
        const char* what;
        std::function<void()> run;
        int summed;
    } moves[] = {
        {"the range's first column moved away", [&] { grid->MoveColumn(1, 3); }, 1},
        {"the summed column moved away", [&] { grid->MoveColumn(2, 3); }, 3},
        {"the range's first row moved up", [&] { grid->MoveRow(2, 1); }, 2},
        {"the range's first row moved as a block", [&] { grid->MoveRows(2, 1, 1); }, 2},
        {"rows swapped", [&] { grid->SwapRows(1, 2); }, 2},
        {"columns swapped", [&] { grid->SwapColumns(1, 3); }, 2},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        TearDown();
        SetUp();
        footer().SetVisible(true);
        grid->SetCells(1, 2, "100");
        grid->MergeCells(1, 2, 2, 2);
        footer().SetColumnCalc(2, acSUM);
        ASSERT_EQ(footerCell(2), "1.00");
        move.run();
        EXPECT_EQ(footerCell(move.summed), "6.00");
    }
}

}  // namespace

namespace {

class MirroredFooter : public FloatingFooter {
protected:
    void SetUp() override {
        FloatingFooter::SetUp();
        SetSysLocaleMiddleEastForTests(true);
        grid->SetRowCount(20);  // the vertical bar shows, at the left
        grid->SetCells(2, 19, "total");
        footer().SetVisible(true);
        grid->SetBiDiMode(bdRightToLeft);
    }
    void TearDown() override {
        FloatingFooter::TearDown();
        SetSysLocaleMiddleEastForTests(std::nullopt);
    }
};

TEST_F(MirroredFooter, TheStripShowsEachColumnUnderItAndAClickFindsIt) {
    TFooterPanel& panel = grid->FooterPanel();
    ASSERT_TRUE(grid->ScrollBarVisible(SB_VERT));
    EXPECT_EQ(panel.Left() + panel.Width(), grid->Width()) << "the strip ends at the grid's right edge";
    const TRect column2 = grid->CellRect(2, 1);
    std::vector<std::pair<int, int>> clicked;
    grid->OnClickCell = [&](TObject*, int ARow, int ACol) { clicked.push_back({ARow, ACol}); };
    click(panel, column2.Left + 5 - panel.Left(), 5);
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{19, 2}}));

    // The footer cell's text is painted under its column.
    const QImage image = renderToImage(panel);
    grid->SetCells(2, 19, "");
    const QImage blank = renderToImage(panel);
    int differing = 0;
    for (int y = 1; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) != image.pixel(x, y)) {
                EXPECT_TRUE(x + panel.Left() > column2.Left && x + panel.Left() < column2.Right) << x;
                ++differing;
            }
    EXPECT_GT(differing, 0);
}

// The locale whose grids mirror, for the life of the test.
struct MiddleEastLocale {
    MiddleEastLocale() { SetSysLocaleMiddleEastForTests(true); }
    ~MiddleEastLocale() { SetSysLocaleMiddleEastForTests(std::nullopt); }
};

// Mirrored, the strip's own lines are the unmirrored ones turned over: the columns' edges, the
// top border line and the preview's frame each cover the mirrored pixels, none reaching past the
// area's mirrored edges.
TEST_F(FloatingFooter, TheMirroredStripsLinesAreTheLinesTurnedOver) {
    const MiddleEastLocale locale;
    // The cells paint nothing: the cell painter mirrors its own way.
    grid->SetFixedCols(0);
    grid->OnFooterPaint = [](TObject*, int, TCanvas&, TRect) {};
    grid->SetColor(clYellow);
    footer().SetBorderColor(clRed);
    footer().SetVisible(true);
    TFooterPanel& panel = grid->FooterPanel();
    for (const TFooterStyle style : {fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint}) {
        SCOPED_TRACE(style);
        footer().SetFooterStyle(style);
        grid->SetBiDiMode(bdLeftToRight);
        const QImage turned = renderToImage(panel).mirrored(true, false);
        grid->SetBiDiMode(bdRightToLeft);
        const QImage mirrored = renderToImage(panel);
        ASSERT_EQ(turned.size(), mirrored.size());
        int differing = 0;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                if (colorAt(mirrored, x, y) != colorAt(turned, x, y) && ++differing == 1)
                    ADD_FAILURE() << "first at " << x << ", " << y;
        EXPECT_EQ(differing, 0);
    }
}

// The strip's own lines take no pen an OnFooterPaint handler set for its painting: the top
// border line after a handler's cell, preview or whole strip stays one plain pixel in its colour.
TEST_F(FloatingFooter, TheBorderLineTakesNoPenAHandlerLeft) {
    footer().SetBorderColor(clRed);
    footer().SetVisible(true);
    TFooterPanel& panel = grid->FooterPanel();
    const std::pair<const char*, std::function<void(TPen&)>> pens[] = {
        {"clear", [](TPen& pen) { pen.Style = psClear; }},
        {"wide", [](TPen& pen) { pen.Width = 4; }},
        {"dotted", [](TPen& pen) { pen.Style = psDot; }},
    };
    for (const TFooterStyle style : {fsFixedLastRow, fsColumnPreview, fsCustomPaint}) {
        SCOPED_TRACE(style);
        footer().SetFooterStyle(style);
        grid->OnFooterPaint = [](TObject*, int, TCanvas&, TRect) {};
        const QImage plain = renderToImage(panel);
        for (const auto& [name, set] : pens) {
            SCOPED_TRACE(name);
            grid->OnFooterPaint = [&set](TObject*, int, TCanvas& c, TRect) { set(c.Pen); };
            EXPECT_EQ(renderToImage(panel), plain);
        }
    }
}

// The strip's columns stand under the grid's: each takes the left and right of the grid's cell
// above it, scrolled, with a column hidden left of, inside or right of a merged footer cell, and
// mirrored. A click finds the column at its first and its last pixel on screen, its line stands
// on the grid's line, and each footer cell is painted up to the line at the right of the last
// column it covers.
TEST_F(FloatingFooter, TheStripsColumnsStandUnderTheGridsColumns) {
    const MiddleEastLocale locale;
    grid->SetColCount(9);
    grid->SetBounds(0, 0, 420, 200);
    footer().SetVisible(true);
    const int last = grid->RowCount() - 1;
    for (int c = 0; c < 9; ++c) grid->SetCells(c, last, QString("f%1").arg(c));
    constexpr int mergedFrom = 3, mergedTo = 5;
    grid->MergeCells(mergedFrom, last, mergedTo - mergedFrom + 1, 1);
    std::vector<std::pair<int, TRect>> painted;
    grid->OnFooterPaint = [&](TObject*, int AColumn, TCanvas&, TRect r) { painted.push_back({AColumn, r}); };
    TFooterPanel& panel = grid->FooterPanel();
    const struct {
        const char* what;
        int hidden, leftCol;
        bool mirrored;
    } cases[] = {
        {"nothing hidden", -1, 1, false},
        {"hidden left of the merged cell", 1, 1, false},
        {"hidden inside the merged cell", 4, 1, false},
        {"hidden right of it", 7, 1, false},
        {"scrolled", -1, 3, false},
        {"scrolled, hidden inside", 4, 2, false},
        {"mirrored", -1, 1, true},
        {"mirrored, scrolled, hidden inside", 4, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        if (c.hidden >= 0) grid->HideColumn(c.hidden);
        grid->SetLeftCol(c.leftCol);
        ASSERT_EQ(grid->LeftCol(), c.leftCol);
        painted.clear();
        const QImage image = renderToImage(panel);
        // The grid's cell above as the strip shows it, and in the strip's unmirrored layout.
        const auto shown = [&](int col) {
            const TRect r = grid->CellRect(col, 1);
            return TRect{r.Left - panel.Left(), r.Top, r.Right - panel.Left(), r.Bottom};
        };
        const auto laidOut = [&](int col) {
            const TRect r = shown(col);
            return c.mirrored ? TRect{panel.Width() - r.Right, r.Top, panel.Width() - r.Left, r.Bottom} : r;
        };
        int compared = 0;
        for (const TFooterPanel::Column& col : panel.Columns()) {
            if (col.Left >= panel.Width()) continue;  // beyond the client edge
            ++compared;
            EXPECT_EQ(col.Left, laidOut(col.Col).Left) << col.Col;
            EXPECT_EQ(col.Right, laidOut(col.Col).Right) << col.Col;
            EXPECT_EQ(panel.ColumnAt(shown(col.Col).Left), col.Col);
            EXPECT_EQ(panel.ColumnAt(shown(col.Col).Right - 1), col.Col);
            // Its line stands where the grid's does: on the cell's last pixel, mirrored its first.
            const int lineX = c.mirrored ? shown(col.Col).Left : shown(col.Col).Right - 1;
            const TColor edge = col.Col < grid->FixedCols() ? grid->GridLineColor() : TColor(0x808080);
            if (lineX < image.width()) {
                EXPECT_EQ(colorAt(image, lineX, image.height() / 2), ColorToRGB(edge)) << col.Col;
            }
        }
        EXPECT_GE(compared, 6);
        // A cell ends one pixel short of its last column's right, where the line stands; a merged
        // one reaches over the columns of its range in view.
        for (const auto& [col, r] : painted) {
            int far = col;
            if (grid->RealColIndex(col) == mergedFrom)
                while (far + 1 < grid->ColCount() && grid->RealColIndex(far + 1) <= mergedTo) ++far;
            if (r.Left >= panel.Width()) continue;
            EXPECT_EQ(r.Left, laidOut(col).Left + 1) << col;  // after the look's white edge
            EXPECT_EQ(r.Right, laidOut(far).Right - 1) << col;
        }
        EXPECT_GE(painted.size(), 4u);
        if (c.hidden >= 0) grid->UnHideColumn(c.hidden);
    }
}

}  // namespace


// The footer row takes no current cell: shown over it, by Visible or by the style, it hands the
// cell to the last data row, with the edit open there put away into its cell; typing then goes
// where the user sees it and Down stays there.
TEST_F(FloatingFooter, TheFooterRowHandsTheCurrentCellToTheLastDataRow) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    eachFooterRowShow([&](const std::function<void()>& show) {
        grid->SetCells(2, 3, "3");
        grid->FocusCell(2, 4);
        typeChar(*grid, '7');
        ASSERT_TRUE(grid->EditorMode());
        show();
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->Col(), 2);
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_EQ(footerCell(2), "7");
        typeChar(*grid, '5');
        keyPress(*FocusedControl(), VK_RETURN);
        keyPress(*grid, VK_DOWN);
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->Cells(2, 3), "5");
        footer().SetVisible(false);
    });
}

// Over a grid whose only row below the header is the footer's, the current cell has no data row
// to go to: typing there opens no edit under the strip, and the footer keeps its text.
TEST_F(FloatingFooter, TypingOpensNoEditInTheFooterRow) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    grid->SetRowCount(2);
    grid->SetCells(2, 1, "total");
    grid->FocusCell(2, 1);
    footer().SetVisible(true);
    ASSERT_EQ(grid->Row(), 1);
    typeChar(*grid, '8');
    EXPECT_FALSE(grid->EditorMode());
    keyPress(*FocusedControl(), VK_RETURN);
    EXPECT_EQ(footerCell(2), "total");
}

// A shrink that brings the footer row onto the row being edited puts the edit away first: the
// footer keeps its own text, and the last data row takes the current cell.
TEST_F(FloatingFooter, AShrinkOntoTheEditedRowKeepsTheFootersText) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    grid->SetRowCount(10);
    footer().SetVisible(true);
    grid->SetCells(2, 9, "F");
    grid->FocusCell(2, 4);
    typeChar(*grid, '7');
    ASSERT_TRUE(grid->EditorMode());
    grid->SetRowCount(5);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(footerCell(2), "F");
}

// The edit put away as the footer comes over its row is validated then, once, as on leaving the
// cell: nothing waits to validate a later cell's text as the footer's.
TEST_F(FloatingFooter, TheEditUnderTheFooterIsValidatedOnce) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    QStringList validated;
    grid->OnCellValidate = [&](TObject*, int c, int r, QString& v, bool&) { validated << QString("%1,%2 %3").arg(c).arg(r).arg(v); };
    eachFooterRowShow([&](const std::function<void()>& show) {
        grid->FocusCell(2, 4);
        typeChar(*grid, '7');
        ASSERT_TRUE(grid->EditorMode());
        validated.clear();
        show();
        EXPECT_EQ(validated, QStringList{"2,4 7"});
        const TRect cell = grid->CellRect(1, 1);
        click(*grid, cell.Left + 5, cell.Top + 5);
        EXPECT_EQ(validated, QStringList{"2,4 7"});
        EXPECT_EQ(footerCell(2), "7");
        footer().SetVisible(false);
        grid->SetCells(2, 4, QString());
    });

    // Refused, the value leaves the footer its old text, also after a later move.
    grid->OnCellValidate = [&](TObject*, int, int, QString& v, bool& valid) { valid = v != "7"; };
    grid->FocusCell(2, 4);
    typeChar(*grid, '7');
    footer().SetVisible(true);
    const TRect cell = grid->CellRect(1, 1);
    click(*grid, cell.Left + 5, cell.Top + 5);
    EXPECT_EQ(footerCell(2), "");

    // So when a shrink brings the footer row onto the refused edit.
    grid->SetRowCount(10);
    grid->SetCells(2, 9, "F");
    grid->FocusCell(2, 8);
    typeChar(*grid, '7');
    grid->SetRowCount(9);
    click(*grid, cell.Left + 5, cell.Top + 5);
    EXPECT_EQ(footerCell(2), "F");
}

// With no data row to go to, an edit open when the footer comes over its row is put away, and
// validated, all the same: no editor stays over the hidden row.
TEST_F(FloatingFooter, TheOnlyRowsEditIsPutAwayUnderTheFooter) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    grid->SetRowCount(2);
    int validated = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString&, bool&) { ++validated; };
    grid->FocusCell(2, 1);
    typeChar(*grid, '8');
    ASSERT_TRUE(grid->EditorMode());
    footer().SetVisible(true);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(footerCell(2), "8");
}

// A calculated footer cell shows its sum, not what an edit put away into the row it came over.
TEST_F(FloatingFooter, TheFooterComesOverAnEditWithItsSum) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    footer().SetColumnCalc(2, acSUM);
    eachFooterRowShow([&](const std::function<void()>& show) {
        grid->FocusCell(2, 4);
        typeChar(*grid, '7');
        ASSERT_TRUE(grid->EditorMode());
        show();
        EXPECT_EQ(footerCell(2), "6.00");
        footer().SetVisible(false);
    });
}

// Shown again, or switched to from a preview, the footer row calculates the cells changed while it
// was not shown.
TEST_F(FloatingFooter, TheFooterRowCalculatesWhenItComes) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetFocus();
    footer().SetColumnCalc(2, acSUM);
    eachFooterRowShow([&](const std::function<void()>& show) {
        grid->FocusCell(2, 1);
        typeChar(*grid, '9');
        keyPress(*FocusedControl(), VK_RETURN);
        show();
        EXPECT_EQ(footerCell(2), "14.00");
        footer().SetVisible(false);
        grid->SetCells(2, 1, "1");
    });
}

namespace {
// The grid's settings the strip paints with (the flat look, the default alignment, the fixed
// font, set or changed in place, the link colour of a template): a change shows in the strip at
// once.
TEST_F(FloatingFooter, TheGridsSettingsShowInTheStripAtOnce) {
    footer().SetVisible(true);
    const int last = grid->RowCount() - 1;
    for (int c = 0; c < 4; ++c) grid->SetCells(c, last, QString("f%1").arg(c));
    TFooterPanel& panel = grid->FooterPanel();
    panel.HandleNeeded();
    grid->SetLook(glSoft);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"flat", [&] { grid->SetFlat(true); }},
        {"alignment", [&] { grid->SetDefaultAlignment(taRightJustify); }},
        {"fixed font",
         [&] {
             TFont font;
             font.Assign(grid->FixedFont());
             font.SetSize(22);
             grid->SetFixedFont(font);
         }},
        {"fixed font changed in place", [&] { grid->FixedFont().SetSize(9); }},
        {"a template with a link",
         [&] {
             grid->SetURLShow(true);
             footer().SetFooterStyle(fsCustomPreview);
             footer().SetCustomTemplate("<a href=\"x\">link</a>");
         }},
        {"link colour", [&] { grid->SetURLColor(clRed); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ControlScreen screen(panel);
        const QImage before = renderToImage(panel);
        change();
        const QImage after = renderToImage(panel);
        ASSERT_NE(before, after);
        EXPECT_EQ(screen.refresh(), after);
    }
}
}  // namespace

// However the strip comes over the row being edited, no editor is left over it: shown or made
// higher, the strip has the row scroll up above it, where the text editor follows its cell and
// a control's edit ends with the scroll; scrolled or sized under it, the edit is put away as
// out of view. What was typed is kept either way.
TEST_F(FloatingFooter, NoEditorIsLeftOverTheStrip) {
    struct Way {
        const char* name;
        bool visibleBefore;
        std::function<void()> come;
        bool keepsTextEdit;
    };
    const Way ways[] = {
        {"shown", false, [&] { footer().SetVisible(true); }, true},
        {"shown as a preview", false, [&] { footer().SetFooterStyle(fsColumnPreview); footer().SetVisible(true); }, true},
        {"made higher", true, [&] { footer().SetHeight(60); }, true},
        {"scrolled under", true, [&] { grid->SetTopRow(grid->TopRow() - 1); }, false},
        {"sized smaller", true, [&] { grid->SetBounds(0, 0, 400, 180); }, false},
        {"a horizontal bar come", true, [&] { grid->SetColCount(10); }, false},
    };
    for (const bool hidden : {false, true}) {
        for (const TEditorType kind : {edNormal, edSpinEdit}) {
            for (const Way& way : ways) {
                const std::string name = std::string(way.name) + (kind == edSpinEdit ? ", spin" : ", text") +
                                         (hidden ? ", parts hidden" : "");
                grid->SetOptions(grid->Options() | goEditing);
                grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
                grid->SetFocus();
                grid->SetRowCount(30);
                if (hidden) {
                    grid->HideColumn(1);
                    grid->HideRow(6);
                }
                footer().SetVisible(way.visibleBefore);
                grid->SetTopRow(5);
                // The last row wholly in view, above the strip when it is there.
                const int row = grid->TopRow() + grid->VisibleRowCount() - (way.visibleBefore ? 2 : 1);
                grid->FocusCell(2, row);
                typeChar(*grid, '7');
                processPosted();
                auto* editor = dynamic_cast<TCustomEdit*>(FocusedControl());
                ASSERT_TRUE(editor && editor->Visible()) << name;
                const QString typed = editor->Text();
                way.come();
                processPosted();
                const TFooterPanel& strip = grid->FooterPanel();
                if (editor->Visible()) {
                    EXPECT_LE(editor->Top() + editor->Height(), strip.Top()) << name;
                    EXPECT_EQ(editor->Text(), typed) << name;
                    EXPECT_EQ(grid->Row(), row) << name;
                } else {
                    EXPECT_FALSE(kind == edNormal && way.keepsTextEdit) << name;
                    EXPECT_EQ(grid->Row(), row) << name;
                    EXPECT_EQ(grid->GetCurrentCell(), typed) << name;
                }
                TearDown();
                SetUp();
            }
        }
    }
}

namespace {
// Settings changed while updates are locked repaint nothing at once; once unlocked, the strip
// shows them as the grid does.
TEST_F(FloatingFooter, SettingsChangedUnderTheUpdateLockShowInTheStripWhenItEnds) {
    const int last = grid->RowCount() - 1;
    grid->SetCells(1, last, "http://example.org");
    grid->SetCells(2, last, "a b c d e f g h");
    grid->SetURLShow(true);
    footer().SetVisible(true);
    footer().SetHeight(40);
    TFooterPanel& panel = grid->FooterPanel();
    panel.HandleNeeded();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"word wrap", [&] { grid->SetWordWrap(!grid->WordWrap); }},
        {"vertical alignment", [&] { grid->SetVAlignment(vtaBottom); }},
        {"link colour", [&] { grid->SetURLColor(clRed); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ControlScreen screen(panel);
        const QImage before = renderToImage(panel);
        grid->BeginUpdate();
        change();
        grid->EndUpdate();
        const QImage after = renderToImage(panel);
        ASSERT_NE(before, after);
        EXPECT_EQ(screen.refresh(), after);
    }
}
}  // namespace

namespace {

// Two fixed columns, a right fixed one, a footer range merged over three columns, a summed column
// and a row hidden above: the strip with one column hidden shows what it shows with that column
// taken out, left to right and mirrored.
TEST_F(FloatingFooter, TheStripWithAColumnHiddenShowsAsWithTheColumnTakenOut) {
    const MiddleEastLocale locale;
    const auto build = [&](bool mirrored) {
        grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
        grid->SetColCount(9);
        grid->SetRowCount(6);
        grid->SetFixedCols(2);
        grid->SetFixedRightCols(1);
        grid->SetBounds(0, 0, 560, 200);
        grid->SetColor(0xFFFFFF);
        footer().SetVisible(true);
        const int last = grid->RowCount() - 1;
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < last; ++r) grid->SetCells(c, r, QString::number(c * 10 + r));
            grid->SetCells(c, last, QString("f%1").arg(c));
            grid->SetColors(c, last, TColor(0x204060 + 0x101010 * c));
            footer().SetColumnCalc(c, acNONE);
        }
        grid->MergeCells(3, last, 3, 1);
        footer().SetColumnCalc(7, acSUM);
        grid->HideRow(2);
    };
    const auto reset = [&] {
        grid->UnHideRowsAll();
        grid->UnHideColumnsAll();
        grid->SplitAllCells();
        footer().SetVisible(false);
        grid->SetFixedRightCols(0);
        grid->SetFixedCols(1);
    };
    for (const bool mirrored : {false, true})
        for (const int col : {1, 2, 3, 4, 5, 7}) {
            SCOPED_TRACE(QString("%1 column %2").arg(mirrored ? "mirrored" : "left to right").arg(col).toStdString());
            build(mirrored);
            grid->HideColumn(col);
            const QImage hidden = renderToImage(grid->FooterPanel());
            reset();
            build(mirrored);
            grid->RemoveCols(col, 1);
            const QImage removed = renderToImage(grid->FooterPanel());
            EXPECT_EQ(hidden, removed);
            if (hidden != removed) {
                hidden.save(QString("/tmp/r122_hidden_%1_%2.png").arg(mirrored).arg(col));
                removed.save(QString("/tmp/r122_removed_%1_%2.png").arg(mirrored).arg(col));
            }
            reset();
        }
}

}  // namespace
