#include "grid/foundation/codings.h"
#include "grid/foundation/html_renderer.h"
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/hint_window.h"
#include "platform/controls/mouse.h"
#include "platform/controls/panel.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/scripted_screen.h"

#include <QCursor>

namespace {

class CellHintWindow : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        screen.Monitors = {{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728)}};
        grid->ShowHint = true;
        grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) {
            if (ACol == 3) hint = QStringLiteral("hint of %1,%2").arg(ACol).arg(ARow);
        };
    }
    // Rests the pointer on the cell for the hint pause.
    TPoint restOn(int ACol, int ARow) {
        const TPoint p = middle(ACol, ARow);
        mouseMove(*grid, p.X, p.Y);
        advance(HintPause);
        return p;
    }
    THintWindow* hintWindow() const { return grid->Private().FCellHintWnd; }
    bool showing() const { return hintWindow() && hintWindow()->Showing(); }
    QString shown() const { return showing() ? hintWindow()->Caption() : QString(); }

    static int redPixels(const QImage& image) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(Qt::red);
        return red;
    }

    TScriptedScreen screen;
};

TEST_F(CellHintWindow, ShowsAfterThePauseBelowTheCellSizedForItsTextAndGoesWhenThePointerLeaves) {
    const TPoint p = middle(3, 2);
    mouseMove(*grid, p.X, p.Y);
    advance(HintPause - 1);
    EXPECT_FALSE(showing());
    advance(1);
    ASSERT_TRUE(showing());
    THintWindow& window = *hintWindow();
    EXPECT_EQ(window.Caption(), "hint of 3,2");
    const TPoint at = grid->ClientToScreen({p.X, grid->CellRect(3, 2).Bottom + 6});
    EXPECT_EQ(window.Left(), at.X);
    EXPECT_EQ(window.Top(), at.Y);
    EXPECT_EQ(window.Color(), grid->HintColor);
    TCanvas& canvas = window.Canvas();
    canvas.Font.Assign(grid->Font());
    EXPECT_EQ(window.Width(), canvas.TextWidth("hint of 3,2") + 2 * THintWindow::MarginX);
    EXPECT_EQ(window.Height(), canvas.TextHeight("hint of 3,2") + 2 * THintWindow::MarginY);

    // Moving within the cell keeps it; leaving the grid takes it away.
    mouseMove(*grid, p.X + 5, p.Y + 3);
    advance(HintPause);
    EXPECT_EQ(shown(), "hint of 3,2");
    EXPECT_EQ(window.Left(), at.X);
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(showing());
}

TEST_F(CellHintWindow, APressOrAnotherCellTakesTheHintAwayAndTheNextRestShowsTheNewOne) {
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const TPoint other = middle(3, 4);
    const Case cases[] = {
        {"left press", [this] { clickCell(3, 2); }},
        {"right press", [this] { mouseMessage(*grid, WM_RBUTTONDOWN, 10, 10, MK_RBUTTON); }},
        {"key", [this] { press(VK_DOWN); }},
        {"another cell", [&] { mouseMove(*grid, other.X, other.Y); }},
        {"no cell", [this] { mouseMove(*grid, 450, 250); }},
    };
    for (const Case& c : cases) {
        restOn(3, 2);
        ASSERT_EQ(shown(), "hint of 3,2") << c.what;
        c.end();
        EXPECT_FALSE(showing()) << c.what;
        grid->Perform(CM_MOUSELEAVE);
    }
    restOn(3, 5);
    EXPECT_EQ(shown(), "hint of 3,5");
    // A cell without a hint shows none; neither does a grid that shows no hints.
    restOn(1, 5);
    EXPECT_FALSE(showing());
    grid->ShowHint = false;
    restOn(3, 6);
    EXPECT_FALSE(showing());
}

// The balloon of a cell is forgotten once the pointer reaches another base cell, so the tool-tip
// asks for the new cell's balloon.
TEST_F(CellHintWindow, TheBalloonOfACellGoesWhenThePointerReachesAnotherCell) {
    grid->Balloon().SetEnable(true);
    grid->MergeCells(2, 2, 2, 1);
    grid->Private().CellBalloonTip(2, 2);
    ASSERT_EQ(grid->LastBalloonPos, (TPoint{2, 2}));
    mouseMove(*grid, middle(3, 2).X, middle(3, 2).Y);  // the same merged cell
    EXPECT_EQ(grid->LastBalloonPos, (TPoint{2, 2}));
    mouseMove(*grid, middle(3, 4).X, middle(3, 4).Y);
    EXPECT_EQ(grid->LastBalloonPos, (TPoint{-1, -1}));
}

// Behind a hidden column, a merged cell's hint is its base cell's wherever the pointer rests on
// it, and moving within it keeps the hint.
TEST_F(CellHintWindow, AMergedCellBehindAHiddenColumnHintsItsBaseCell) {
    grid->OnGridHint = nullptr;
    grid->HintShowCells = true;
    grid->HideColumn(1);
    // The middles of display columns 2, 3 and 4 of row 2, taken before the merge.
    const TPoint places[] = {middle(2, 2), middle(3, 2), middle(4, 2)};
    // Real columns 3 and 4 of row 2 are one cell, shown in display columns 2 and 3.
    grid->MergeCells(3, 2, 2, 1);
    grid->SetCells(3, 2, "merged");
    for (const int shown : {0, 1}) {
        QString hint;
        TPoint at;
        TColor color = clNone;
        ASSERT_TRUE(grid->PrepareCellHint(places[shown], hint, at, color)) << shown;
        EXPECT_EQ(hint, "merged") << shown;
    }
    mouseMove(*grid, places[0].X, places[0].Y);
    advance(HintPause);
    ASSERT_EQ(shown(), "merged");
    mouseMove(*grid, places[1].X, places[1].Y);
    EXPECT_EQ(shown(), "merged");
    mouseMove(*grid, places[2].X, places[2].Y);
    EXPECT_FALSE(showing());
}

TEST_F(CellHintWindow, MarkupIsRenderedAndMeasuredByTheHTMLRenderer) {
    grid->OnGridHint = nullptr;
    grid->HintShowCells = true;
    grid->HTMLHint = true;
    const QString markup = QStringLiteral("<b>Bold</b> and <font color=\"clRed\">red</font>");
    grid->SetCells(2, 3, markup);
    restOn(2, 3);
    ASSERT_EQ(shown(), markup);
    auto* html = dynamic_cast<THTMLHintWindow*>(hintWindow());
    ASSERT_NE(html, nullptr) << "markup shows in the markup hint window";
    THTMLHintWindow& window = *html;

    TCanvas& canvas = window.Canvas();
    canvas.Font.Assign(grid->Font());
    THTMLDrawOptions options;
    options.MeasureOnly = true;
    THTMLDrawResults measured;
    DrawHTMLText(canvas, markup, Rect(0, 0, 1008, 65535), options, measured);
    EXPECT_EQ(window.TextWidth(), measured.MaxLineWidth);
    EXPECT_EQ(window.Width(), measured.MaxLineWidth + 16);
    EXPECT_EQ(window.Height(), measured.TotalHeight + 4);
    EXPECT_LT(window.Width(), canvas.TextWidth(markup));

    // The word in red is drawn red: the tags were rendered, not shown.
    EXPECT_GT(redPixels(renderToImage(window)), 0);

    // Without the grid's own hint class the text shows as it stands.
    grid->Perform(CM_MOUSELEAVE);
    grid->UseInternalHintClass = false;
    restOn(2, 3);
    THintWindow& plain = *hintWindow();
    EXPECT_EQ(dynamic_cast<THTMLHintWindow*>(&plain), nullptr);
    EXPECT_EQ(plain.Width(), plain.CalcHintRect(1008, markup).Width());
    EXPECT_EQ(redPixels(renderToImage(plain)), 0);
}

// The grid answers the platform's hint question with the cell's hint: text, place below the
// cell, the grid's colour, and for markup the markup window with the grid as its data.
TEST_F(CellHintWindow, TheHintQuestionIsAnsweredWithTheCellsHint) {
    const auto ask = [this](TPoint at) {
        THintInfo info;
        info.HintControl = grid;
        info.HintWindowClass = HintWindowClass();
        info.CursorPos = at;
        info.HintStr = "the grid's hint";
        EXPECT_EQ(grid->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info)), 0);
        return info;
    };
    const TPoint p = middle(3, 2);
    THintInfo info = ask(p);
    EXPECT_EQ(info.HintStr, "hint of 3,2");
    EXPECT_EQ(info.HintPos, grid->ClientToScreen({p.X, grid->CellRect(3, 2).Bottom + 6}));
    EXPECT_EQ(info.HintColor, grid->HintColor);
    EXPECT_EQ(info.HintWindowClass, &NewPlainHintWindow);
    EXPECT_EQ(info.HintData, nullptr);

    grid->OnGridHint = [](TObject*, int, int, QString& hint) { hint = "<b>bold</b> hint"; };
    grid->Font().SetName("DejaVu Serif");
    info = ask(p);
    EXPECT_EQ(info.HintWindowClass, &THTMLHintWindow::New);
    EXPECT_EQ(info.HintData, grid);
    EXPECT_EQ(HTMLHintFontName(), "DejaVu Serif");
    grid->UseInternalHintClass = false;
    EXPECT_EQ(ask(p).HintWindowClass, &NewPlainHintWindow);

    // Off the cells the grid's own hint stays.
    EXPECT_EQ(ask({490, 290}).HintStr, "the grid's hint");
}

// UseHTMLHints makes the markup window the kind every control's hint shows in.
TEST_F(CellHintWindow, UseHTMLHintsSetsTheProgramsHintWindow) {
    grid->SetUseHTMLHints(true);
    EXPECT_TRUE(grid->UseHTMLHints());
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 100, 40);
    panel.ShowHint = true;
    panel.SetHint("<b>Panel</b>");
    ASSERT_TRUE(ActivateControlHint(panel, {5, 5}));
    auto* window = dynamic_cast<THTMLHintWindow*>(ControlHintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_LT(window->Width(), window->Canvas().TextWidth("<b>Panel</b>"));
    CancelControlHint();
    grid->SetUseHTMLHints(false);
    EXPECT_EQ(HintWindowClass(), &NewPlainHintWindow);
}

// The cell's own text as the hint, by its kind: plain text as it stands, "<" and ">" included;
// wide text decoded; markup without its tags unless HTMLHint.
TEST_F(CellHintWindow, ACellsTextBecomesItsHintByItsKind) {
    grid->OnGridHint = nullptr;
    const QString plain = QStringLiteral("if x<y or y>z then"), markup = QStringLiteral("<b>bold</b> text");
    const QString wide = QStringLiteral("\u03A9mega");
    const struct {
        const char* name;
        QString text;
        bool htmlHint;
        QString hint;
    } cases[] = {
        {"plain", plain, false, plain},
        {"wide", EncodeWideText(wide), false, wide},
        {"markup", markup, false, QStringLiteral("bold text")},
        {"markup as markup", markup, true, markup},
    };
    for (const bool large : {false, true}) {
        grid->HintShowCells = !large;
        grid->HintShowLargeText = large;
        // Every text is larger than a column this narrow.
        grid->SetColWidths(2, large ? 8 : 64);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (large ? ", large text" : ", cell text"));
            grid->HTMLHint = c.htmlHint;
            grid->SetCells(2, 6, c.text);
            QString hint;
            TPoint at;
            TColor color = clNone;
            ASSERT_TRUE(grid->PrepareCellHint(middle(2, 6), hint, at, color));
            EXPECT_EQ(hint, c.hint);
        }
    }
}

// A hint laid over its cell takes the pointer from the grid as it shows, and the window system
// reports a leave while the pointer still stands on the hinted cell: the hint stays then. A
// leave with the pointer elsewhere takes it away.
TEST_F(CellHintWindow, AHintOverThePointerOutlivesTheLeaveWhileThePointerStaysOnItsCell) {
    grid->OnGridHint = nullptr;
    grid->HintShowCells = true;
    form->Show();
    grid->MergeCells(2, 2, 2, 1);
    grid->SetCells(2, 2, "merged");
    grid->SetCells(4, 2, "next");
    const struct {
        const char* name;
        TPoint pointer;
        bool stays;
    } leaves[] = {
        {"on the hinted cell", middle(2, 2), true},
        {"on another part of the merged cell", middle(3, 2), true},
        {"on the next cell", middle(4, 2), false},
        {"off the grid", {-20, -20}, false},
    };
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.name);
        grid->Perform(CM_MOUSELEAVE);
        restOn(2, 2);
        ASSERT_EQ(shown(), "merged");
        const TPoint at = grid->ClientToScreen(leave.pointer);
        QCursor::setPos(at.X, at.Y);
        if (QCursor::pos() != QPoint(at.X, at.Y)) GTEST_SKIP() << "the platform keeps no pointer position";
        grid->Perform(CM_MOUSELEAVE);
        EXPECT_EQ(showing(), leave.stays);
    }
    // A grid going out of view takes its hint along, wherever the pointer stands.
    restOn(2, 2);
    const TPoint on = grid->ClientToScreen(middle(2, 2));
    QCursor::setPos(on.X, on.Y);
    form->Hide();
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(showing());
}

// The leave the hint's own window causes leaves the hover as it stands: the highlighted row and
// the hovered fixed cell stay, beside a hidden row above and a hidden column inside; a leave
// with the pointer elsewhere clears them.
TEST_F(CellHintWindow, TheHintsOwnLeaveKeepsTheHoveredRowAndFixedCell) {
    grid->OnGridHint = [](TObject*, int, int, QString& hint) { hint = "hint"; };
    form->Show();
    grid->HoverRow = true;
    grid->HoverFixedCells = hfAll;
    for (int c = 0; c < grid->ColCount(); ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, "text");
    grid->HideRow(1);
    grid->HideColumn(2);
    const TPoint cells[] = {{3, 2}, {0, 3}};
    for (const TPoint cell : cells) {
        SCOPED_TRACE(cell.X);
        restOn(cell.X, cell.Y);
        ASSERT_TRUE(showing());
        ASSERT_EQ(grid->Private().hoverRowIdx(), cell.Y);
        const TPoint on = grid->ClientToScreen(middle(cell.X, cell.Y));
        QCursor::setPos(on.X, on.Y);
        if (QCursor::pos() != QPoint(on.X, on.Y)) GTEST_SKIP() << "the platform keeps no pointer position";
        grid->Perform(CM_MOUSELEAVE);
        EXPECT_TRUE(showing());
        EXPECT_EQ(grid->Private().hoverRowIdx(), cell.Y);
        EXPECT_EQ(grid->Private().FHoverFixedX, cell.X);
        EXPECT_EQ(grid->Private().FHoverFixedY, cell.Y);

        QCursor::setPos(-20, -20);
        grid->Perform(CM_MOUSELEAVE);
        EXPECT_FALSE(showing());
        EXPECT_EQ(grid->Private().hoverRowIdx(), -1);
        EXPECT_EQ(grid->Private().FHoverFixedX, -1);
    }
}

// A turn of the wheel brings other cells under the resting pointer, or moves the selection
// among them: the hint goes, also where nothing is left to scroll, and no pause runs on for it.
TEST_F(CellHintWindow, TheWheelTakesTheHintAway) {
    grid->SetRowCount(40);
    grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) { hint = QStringLiteral("hint of %1,%2").arg(ACol).arg(ARow); };
    for (const int delta : {120, -120}) {
        restOn(3, 2);
        ASSERT_EQ(shown(), "hint of 3,2") << delta;
        grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(delta)) << 16, 0);
        EXPECT_FALSE(showing()) << delta;
        advance(HintPause);
        EXPECT_FALSE(showing()) << delta;
        grid->Perform(CM_MOUSELEAVE);
    }
}

// Other rows scrolled under the resting pointer, by the wheel or the scroll bar: the highlighted
// row and the hovered fixed cell follow the pointer, and the hint and the balloon of the cell that
// went go with it, beside a hidden row above or inside the view and mirrored.
TEST_F(CellHintWindow, AScrollUnderTheRestingPointerMovesTheHoverAndTakesTheBalloonAway) {
    grid->SetRowCount(40);
    grid->HoverRow = true;
    grid->HoverFixedCells = hfAll;
    grid->OnGridHint = [](TObject*, int, int, QString& hint) { hint = "hint"; };
    grid->MouseActions().SetWheelAction(waScroll);
    Mouse.SetWheelScrollLines(3);
    grid->Balloon().SetEnable(true);
    grid->Balloon().InitialDelay = HintPause;
    const auto balloon = [this] { return grid->BalloonWindow() && grid->BalloonWindow()->Showing(); };
    eachRowAndSide({{"plain", -1, false}, {"hidden row above", 1, false}, {"hidden row inside", 3, false}, {"mirrored", -1, true}}, [&](const TRowAndSide&) {
        grid->SetTopRow(1);
        for (const int col : {3, 0}) {
            restOn(col, 4);
            ASSERT_EQ(grid->Private().hoverRowIdx(), 4);
            ASSERT_TRUE(showing());
            ASSERT_TRUE(balloon());
            grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
            ASSERT_EQ(grid->TopRow(), 4);
            EXPECT_EQ(grid->Private().hoverRowIdx(), 7) << col;
            EXPECT_EQ(grid->Private().FHoverFixedY, 7) << col;
            EXPECT_FALSE(showing()) << col;
            EXPECT_FALSE(balloon()) << col;
            // Back as the scroll bar puts it: the first row under the pointer hovers again.
            grid->SetTopRow(1);
            EXPECT_EQ(grid->Private().hoverRowIdx(), 4) << col;
        }
        grid->Perform(CM_MOUSELEAVE);
    });
    Mouse.SetWheelScrollLines(-1);
}

}  // namespace

// Other rows scrolled under the resting pointer, by the wheel or the scroll bar: the cell button
// now under it is drawn hovered, the link left is told and its hand goes, and coming back onto a
// link brings both again; beside a hidden row and mirrored.
TEST_F(CellHintWindow, AScrollUnderTheRestingPointerMovesTheButtonAndLinkHover) {
    grid->SetRowCount(40);
    grid->SetOptions(grid->Options() | goEditing);  // buttons of cells that may not be edited are disabled
    grid->MouseActions().SetWheelAction(waScroll);
    Mouse.SetWheelScrollLines(3);
    grid->SetCursor(crIBeam);
    // Links in the first rows only: the rows the wheel brings up show plain text.
    for (int row = 1; row < 40; ++row) {
        grid->AddButton(2, row, 30, 14, "Go", haLeft, vaTop);
        grid->SetCells(3, row, row < 7 ? "<A HREF=\"first\">link</A> and text" : "plain text");
    }
    grid->OnAnchorEnter = [this](TObject*, int ARow, int, QString Anchor) { note(QStringLiteral("Enter %1 %2").arg(ARow).arg(Anchor)); };
    grid->OnAnchorExit = [this](TObject*, int ARow, int, QString Anchor) { note(QStringLiteral("Exit %1 %2").arg(ARow).arg(Anchor)); };
    plainBesideHiddenRowAndMirrored([&](const TRowAndSide& c) {
        grid->SetTopRow(1);
        renderToImage(*grid);  // the painter places the buttons
        TRect button;
        grid->GetCellButtonRect(2, 4, button);
        mouseMove(*grid, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
        ASSERT_EQ(grid->Private().FHoverButton, (TPoint{2, 4}));
        grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
        ASSERT_EQ(grid->TopRow(), 4);
        EXPECT_EQ(grid->Private().FHoverButton, (TPoint{2, 7}));

        grid->SetTopRow(1);
        EXPECT_EQ(grid->Private().FHoverButton, (TPoint{2, 4}));
        const TRect text = grid->CellRect(3, 4);
        mouseMove(*grid, c.mirrored ? text.Right - 8 : text.Left + 8, text.Top + 10);
        EXPECT_EQ(grid->Private().FHoverButton, (TPoint{-1, -1}));
        EXPECT_EQ(grid->Cursor(), crHandPoint);
        grid->Perform(WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, 0);
        EXPECT_EQ(grid->TopRow(), 4);
        EXPECT_EQ(grid->Cursor(), crIBeam);
        EXPECT_EQ(log, (QStringList{"Enter 4 first", "Exit 7 first"}));
        grid->Perform(CM_MOUSELEAVE);
        log.clear();
    });
    Mouse.SetWheelScrollLines(-1);
}

// A scroll that leaves the same tall merged cell under the resting pointer keeps its hint, which
// stands below the cell's new place; beside a hidden row above and mirrored.
TEST_F(CellHintWindow, AHintKeptOnATallMergedCellMovesWithItOnAScroll) {
    grid->SetRowCount(40);
    plainBesideHiddenRowAndMirrored([this] {
        // Rows 3 to 8 of column 3 are one cell; row 4 lies inside it however the rows count.
        grid->MergeCells(3, 3, 1, 6);
        grid->SetTopRow(1);
        const TPoint p = restOn(3, 4);
        const QString hint = shown();
        ASSERT_TRUE(hint.startsWith("hint of 3,"));
        for (const int top : {2, 1}) {
            grid->SetTopRow(top);
            ASSERT_EQ(shown(), hint) << top;
            const TPoint at = grid->ClientToScreen({p.X, grid->CellRect(3, 4).Bottom + 6});
            EXPECT_EQ(hintWindow()->Left(), at.X) << top;
            EXPECT_EQ(hintWindow()->Top(), at.Y) << top;
        }
        grid->Perform(CM_MOUSELEAVE);
        grid->SplitCells(3, 3);
    });
}

// The grid's own hint is where a cell's hint starts: OnGridHint sees it, a cell without a hint of
// its own shows it.
TEST_F(CellHintWindow, TheGridsOwnHintReachesOnGridHintAndShowsOverCellsWithoutTheirOwn) {
    grid->SetHint("the grid's hint");
    QString seen;
    grid->OnGridHint = [&seen](TObject*, int ARow, int ACol, QString& hint) {
        seen = hint;
        if (ACol == 3) hint = QStringLiteral("hint of %1,%2").arg(ACol).arg(ARow);
    };
    restOn(2, 2);
    EXPECT_EQ(seen, "the grid's hint");
    EXPECT_EQ(shown(), "the grid's hint");
    grid->Perform(CM_MOUSELEAVE);
    restOn(3, 2);
    EXPECT_EQ(shown(), "hint of 3,2");
}

// A grid with a hint of its own is asked by the toolkit's tool-tip road too: the cell's hint shows
// in one window, the grid's own, and a hint the road showed first stands for its cell alone.
TEST_F(CellHintWindow, TheToolTipRoadShowsNoSecondWindowBesideTheGridsOwn) {
    grid->SetHint("the grid's hint");
    const auto roadShows = [] { return ControlHintWindow() && ControlHintWindow()->Showing(); };
    const TPoint p = restOn(3, 2);
    ASSERT_EQ(shown(), "hint of 3,2");
    EXPECT_FALSE(ActivateControlHint(*grid, p));
    EXPECT_FALSE(roadShows());

    grid->Perform(CM_MOUSELEAVE);
    ASSERT_FALSE(showing());
    ASSERT_TRUE(ActivateControlHint(*grid, p));
    EXPECT_EQ(ControlHintWindow()->Caption(), "hint of 3,2");
    THintInfo info;
    info.HintControl = grid;
    info.CursorPos = p;
    info.CursorRect = grid->ClientRect();
    grid->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info));
    EXPECT_EQ(info.CursorRect, grid->CellRect(3, 2));
    restOn(3, 2);
    EXPECT_EQ(shown(), "hint of 3,2");
    EXPECT_FALSE(roadShows());
}
