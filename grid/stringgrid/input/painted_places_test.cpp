// Every content of a cell with a place of its own is pressed, hovered and hinted where the
// painter drew it, in every grid state that moves it. The painted place is read off the grid's
// own picture (the pixels the content changed), never from the layout code under test; the event
// must name the content there and its real column and row.
#include "grid/stringgrid/input/input_fixture.h"
#include "platform/controls/image_list.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/scroll_bar.h"
#include "platform/graphics/bidi_mode.h"

#include <QImage>
#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr int TargetCol = 3;  // real column of the cell under test

// A band of rows in which the content changed pixels, with its horizontal extent.
struct Place {
    TRect box;
    int centreX() const { return (box.Left + box.Right) / 2; }
    int centreY() const { return (box.Top + box.Bottom) / 2; }
};

QString rectText(const TRect& r) {
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

// The places where After differs from Before inside Area, split into bands of rows.
std::vector<Place> changedPlaces(const QImage& Before, const QImage& After, const TRect& Area) {
    std::vector<Place> places;
    bool open = false;
    for (int y = Area.Top; y <= Area.Bottom; ++y) {
        int left = -1, right = -1;
        if (y < Area.Bottom)
            for (int x = Area.Left; x < Area.Right; ++x) {
                if (Before.pixel(x, y) == After.pixel(x, y)) continue;
                if (left < 0) left = x;
                right = x + 1;
            }
        if (left < 0) {
            open = false;
            continue;
        }
        if (!open) places.push_back({{left, y, right, y + 1}});
        TRect& box = places.back().box;
        box.Left = std::min(box.Left, left);
        box.Right = std::max(box.Right, right);
        box.Bottom = y + 1;
        open = true;
    }
    // An underline a blank row below its text belongs to the text.
    std::vector<Place> joined;
    for (const Place& p : places) {
        if (!joined.empty() && p.box.Height() <= 2 && p.box.Top - joined.back().box.Bottom <= 2) {
            TRect& box = joined.back().box;
            box = {std::min(box.Left, p.box.Left), box.Top, std::max(box.Right, p.box.Right), p.box.Bottom};
        } else {
            joined.push_back(p);
        }
    }
    return joined;
}

class PaintedPlaces : public InputFixture {
protected:
    struct State {
        const char* name;
        std::function<void()> apply;
    };

    void SetUp() override {
        InputFixture::SetUp();
        form->Show();
        grid->SetFocus();
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetDefaultRowHeight(60);
        grid->SetDefaultColWidth(60);
        grid->SetColWidths(TargetCol, 160);
        grid->AnchorHint = true;
        for (int c = 0; c < grid->ColCount(); ++c)
            for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, "");
        grid->OnAnchorClick = [this](TObject*, int ARow, int ACol, QString Anchor, bool& AutoHandle) {
            AutoHandle = false;
            heard << QStringLiteral("press %1 %2,%3").arg(Anchor).arg(ACol).arg(ARow);
        };
        grid->OnAnchorEnter = [this](TObject*, int ARow, int ACol, QString Anchor) {
            heard << QStringLiteral("hover %1 %2,%3").arg(Anchor).arg(ACol).arg(ARow);
        };
        grid->OnAnchorHint = [](TObject*, int ARow, int ACol, QString& Anchor) {
            Anchor = QStringLiteral("hint %1 %2,%3").arg(Anchor).arg(ACol).arg(ARow);
        };
        grid->OnControlClick = [this](TObject*, int ARow, int ACol, QString ID, QString, QString) {
            heard << QStringLiteral("press %1 %2,%3").arg(ID).arg(ACol).arg(ARow);
        };
        grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool) {
            heard << QStringLiteral("press check %1,%2").arg(ACol).arg(ARow);
        };
        grid->OnRadioButtonClick = [this](TObject*, int ACol, int ARow) {
            heard << QStringLiteral("press radio %1,%2").arg(ACol).arg(ARow);
        };
        grid->OnButtonClick = [this](TObject*, int ACol, int ARow) {
            heard << QStringLiteral("press button %1,%2").arg(ACol).arg(ARow);
        };
        const auto node = [this](TObject*, int ARow, int ARowReal) {
            heard << QStringLiteral("press node %1,%2").arg(ARow).arg(ARowReal);
        };
        grid->OnExpandNode = node;
        grid->OnContractNode = node;
    }
    void TearDown() override {
        SetSysLocaleMiddleEastForTests(std::nullopt);
        InputFixture::TearDown();
    }

    // The states that move a cell's content; the cell under test stays in view in each.
    std::vector<State> states() {
        return {
            {"plain", [] {}},
            {"a hidden column to the left", [this] { grid->HideColumn(2); }},
            {"a hidden row above", [this] { grid->HideRow(1); }},
            {"no fixed column", [this] { grid->SetFixedCols(0); }},
            {"scrolled right",
             [this] {
                 grid->SetColWidths(1, 200);
                 grid->SetColWidths(2, 120);
                 grid->SetLeftCol(2);
             }},
            {"merged with its neighbour", [this] { grid->MergeCells(TargetCol, 2, 2, 1); }},
            {"merged behind a hidden column",
             [this] {
                 grid->HideColumn(2);
                 grid->MergeCells(TargetCol, 2, 2, 1);
             }},
            {"mirrored",
             [this] {
                 SetSysLocaleMiddleEastForTests(true);
                 grid->SetBiDiMode(bdRightToLeft);
             }},
        };
    }

    // Runs Body once in each state, on a grid set up afresh.
    void inEachState(const std::function<void(const State&)>& Body) {
        for (const State& state : states()) {
            TearDown();
            SetUp();
            state.apply();
            Body(state);
        }
    }

    // The display rectangle of the cell under test, summed from the sizes of the columns it
    // covers rather than asked of the merge lookups under test.
    TRect targetRect(int ARow) const {
        const int col = grid->RealToDisplCol(TargetCol);
        const TRect first = grid->CalcCellRect(col, ARow);
        const TRect last = grid->CalcCellRect(col + std::max(grid->CellSpan(TargetCol, ARow).X, 0), ARow);
        return {std::min(first.Left, last.Left), first.Top, std::max(first.Right, last.Right), first.Bottom};
    }

    // Presses (and hovers and hints, for links) at the middle of each painted place; Expected
    // gives what each place must report, by its index among the places.
    void pressEach(const QString& Where, const std::vector<Place>& Places, const QStringList& Expected,
                   bool Links, int ARow) {
        if (Places.size() != size_t(Expected.size())) {
            findings << QStringLiteral("%1: %2 places painted, %3 expected").arg(Where).arg(Places.size()).arg(Expected.size());
            return;
        }
        for (size_t i = 0; i < Places.size(); ++i) {
            const Place& p = Places[i];
            const QString what = Expected[int(i)];
            heard.clear();
            mouseMessage(*grid, WM_LBUTTONDOWN, p.centreX(), p.centreY(), MK_LBUTTON);
            mouseMessage(*grid, WM_LBUTTONUP, p.centreX(), p.centreY());
            processPosted();
            if (!heard.contains("press " + what))
                findings << QStringLiteral("%1: press at %2 on %3 heard [%4]")
                                .arg(Where, rectText(p.box), what, heard.join("; "));
            if (!Links) continue;
            heard.clear();
            mouseMove(*grid, 2, 2);
            mouseMove(*grid, p.centreX(), p.centreY());
            if (!heard.contains("hover " + what))
                findings << QStringLiteral("%1: hover at %2 on %3 heard [%4]").arg(Where, rectText(p.box), what, heard.join("; "));
            QString hint;
            TPoint at;
            TColor colour = clNone;
            grid->PrepareCellHint({p.centreX(), p.centreY()}, hint, at, colour);
            const QString hinted = QStringLiteral("hint %1 %2,%3").arg(what.section(' ', 0, 0)).arg(TargetCol).arg(ARow);
            if (hint != hinted)
                findings << QStringLiteral("%1: hint at %2 on %3 is [%4]").arg(Where, rectText(p.box), what, hint);
        }
    }

    // Puts a content into the cell under test, reads where the painter drew it and presses it.
    // Scrolled: the cell gets its own scroll bar, moved down by Pitch pixels (one line).
    // ByDisplayColumn: the press names the shown column of the cell, as the presses of links,
    // form controls, check boxes and buttons do; a radio button's names the real one, and so
    // does every anchor hint.
    // Beside: a neighbour put into the cell first, which the content makes room for.
    void check(const QString& Content, const QStringList& Names, const std::function<void(int)>& Put,
               bool Links = false, int ScrolledLines = 0, int Pitch = 0, bool ByDisplayColumn = true,
               const std::function<void(int)>& Beside = {}) {
        inEachState([&](const State& state) {
            const int row = 2;
            if (ScrolledLines > 0) {
                grid->AddScrollBar(TargetCol, row, false);
                grid->SetScrollProp(TargetCol, row, {20, 100});
                grid->SetScrollPosition(TargetCol, row, ScrolledLines * Pitch);
            }
            if (Beside) Beside(row);
            const QImage before = renderToImage(*grid);
            Put(row);
            const QImage after = renderToImage(*grid);
            std::vector<Place> places = changedPlaces(before, after, targetRect(row));
            // Only lines shown whole are pressed: a line cut at the cell's top shows its lower part.
            QStringList expected;
            for (int i = ScrolledLines; i < Names.size(); ++i)
                expected << QStringLiteral("%1 %2,%3")
                                .arg(Names[i])
                                .arg(ByDisplayColumn ? grid->RealToDisplCol(TargetCol) : TargetCol)
                                .arg(row);
            if (ScrolledLines > 0 && places.size() > size_t(expected.size())) places.erase(places.begin());
            pressEach(Content + ", " + state.name, places, expected, Links, row);
        });
    }

    QStringList heard;
    QStringList findings;
};

TEST_F(PaintedPlaces, LinksAndFormControlsArePressedHoveredAndHintedWhereTheyShow) {
    const QString links =
        R"(<A HREF="a1">one</A><BR><A HREF="a2">two two</A><BR><A HREF="a3">three three three</A>)";
    const QString checks = R"(<CONTROL TYPE="CHECK" ID="c1" VALUE="FALSE" WIDTH="16"><BR>)"
                           R"(<CONTROL TYPE="CHECK" ID="c2" VALUE="FALSE" WIDTH="16"><BR>)"
                           R"(<CONTROL TYPE="CHECK" ID="c3" VALUE="FALSE" WIDTH="16">)";
    const auto put = [this](const QString& Html) {
        return [this, Html](int ARow) { grid->SetCells(TargetCol, ARow, Html); };
    };
    // The pitch of a line, from the links as painted in a plain grid.
    const QImage empty = renderToImage(*grid);
    grid->SetCells(TargetCol, 2, links);
    const std::vector<Place> lines = changedPlaces(empty, renderToImage(*grid), targetRect(2));
    ASSERT_EQ(lines.size(), 3u);
    const int pitch = lines[1].box.Top - lines[0].box.Top;
    const QStringList anchors{"a1", "a2", "a3"};
    check("links", anchors, put(links), true);
    check("links in a scrolled cell", anchors, put(links), true, 1, pitch);
    const QStringList ids{"c1", "c2", "c3"};
    check("check controls", ids, put(checks));
    check("check controls in a scrolled cell", ids, put(checks), false, 1, pitch);
    // A picture before or above the text moves the text aside.
    for (const auto& [where, hal, val] : {std::tuple{"before", haBeforeText, vaTop}, std::tuple{"above", haLeft, vaAboveText}}) {
        const auto picture = [this, hal = hal, val = val](int ARow) {
            // Room for the picture and the three lines beside it.
            grid->SetRowHeights(ARow, 100);
            grid->SetColWidths(grid->RealToDisplCol(TargetCol), 200);
            TBitmap* bitmap = grid->CreateBitmap(TargetCol, ARow, false, hal, val);
            bitmap->SetSize(24, 24);
            bitmap->MutableImage().fill(Qt::blue);
        };
        check(QStringLiteral("links with a picture ") + where, anchors, put(links), true, 0, 0, true, picture);
        check(QStringLiteral("links with a picture in a scrolled cell ") + where, anchors, put(links), true, 1, pitch,
              true, picture);
        check(QStringLiteral("check controls with a picture ") + where, ids, put(checks), false, 0, 0, true, picture);
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

// A picture in a link is pressed, hovered and hinted where it shows, mirrored too.
TEST_F(PaintedPlaces, PicturesInLinksArePressedHoveredAndHintedWhereTheyShow) {
    TImageList images(nullptr);
    TBitmap red(16, 16);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect({0, 0, 16, 16});
    images.Add(red);
    check("a picture in a link", {"p1"}, [&](int ARow) {
        grid->SetGridImages(&images);
        grid->SetCells(TargetCol, ARow, R"(<A HREF="p1"><IMG SRC="IDX:0"></A>)");
    }, true);
    grid->SetGridImages(nullptr);
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

// A merged cell behind a hidden column is painted, measured, pressed and edited over the
// display columns its stored columns show in.
TEST_F(PaintedPlaces, AMergedCellBehindAHiddenColumnCoversTheColumnsItShowsIn) {
    grid->HideColumn(2);
    grid->MergeCells(TargetCol, 2, 2, 1);
    grid->SetCells(TargetCol, 2, "merged");
    const TRect covered = targetRect(2);
    const int shown = grid->RealToDisplCol(TargetCol);
    for (const int col : {shown, shown + 1}) EXPECT_EQ(rectText(grid->CellRect(col, 2)), rectText(covered)) << col;
    // The contents measure the cell by its stored column, merged or not.
    EXPECT_EQ(grid->CellSize(TargetCol, 2), (TPoint{covered.Width(), covered.Height()}));
    const TRect single = grid->CalcCellRect(grid->RealToDisplCol(TargetCol + 2), 3);
    EXPECT_EQ(grid->CellSize(TargetCol + 2, 3), (TPoint{single.Width(), single.Height()}));

    const QImage before = renderToImage(*grid);
    grid->SetColors(TargetCol, 2, clRed);
    const std::vector<Place> painted = changedPlaces(before, renderToImage(*grid), grid->ClientRect());
    ASSERT_EQ(painted.size(), 1u);
    // The fill stops short of the cell's right and bottom grid lines.
    EXPECT_EQ(rectText(painted.front().box), rectText({covered.Left, covered.Top, covered.Right - 1, covered.Bottom - 1}));

    // A press on the range's second column opens the editor over the whole range.
    mouseMessage(*grid, WM_LBUTTONDOWN, covered.Right - 10, covered.Top + 10, MK_LBUTTON);
    mouseMessage(*grid, WM_LBUTTONUP, covered.Right - 10, covered.Top + 10);
    processPosted();
    grid->SetEditorMode(true);
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    const TRect editor = grid->InplaceEditor()->BoundsRect();
    EXPECT_EQ(grid->InplaceEditor()->Text(), "merged");
    EXPECT_EQ(editor.Left, covered.Left);
    EXPECT_EQ(editor.Right, covered.Right - 1);
}

// A node's glyph is pressed where it shows, and the event names the shown and the stored row.
TEST_F(PaintedPlaces, NodeGlyphsArePressedWhereTheyShow) {
    inEachState([this](const State& state) {
        const int row = 2, real = grid->RealRowIndex(row);
        grid->AddNode(real, 2);
        // The glyph is where closing the node changes the cell: the plus sign's upright.
        const QImage open = renderToImage(*grid);
        grid->ContractNode(real);
        std::vector<Place> places = changedPlaces(open, renderToImage(*grid), grid->CellRect(0, row));
        if (!places.empty()) places.resize(1);
        pressEach(QStringLiteral("a node glyph, ") + state.name, places,
                  {QStringLiteral("node %1,%2").arg(row).arg(real)}, false, row);
    });
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

TEST_F(PaintedPlaces, CellControlsArePressedWhereTheyShow) {
    check("a check box", {"check"}, [this](int ARow) { grid->AddCheckBox(TargetCol, ARow, false, false); });
    check("a radio button", {"radio"}, [this](int ARow) { grid->AddRadioButton(TargetCol, ARow, false); }, false, 0,
          0, false);
    check("a cell button", {"button"},
          [this](int ARow) { grid->AddButton(TargetCol, ARow, 40, 20, "go", haLeft, vaTop); });
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

// A hovered header with a drop-down button lays its text out beside the button: its links are
// found where they show. The column is as narrow as lets two links share a line without the
// button, so with it the second wraps to a line of its own.
TEST_F(PaintedPlaces, LinksOfAHoveredHeaderWithADropDownButtonAreFoundWhereTheyShow) {
    const QString links = R"(<A HREF="h1">wwwwww</A> <A HREF="h2">zz</A>)";
    for (const TGridLook look : {glDUD, glXP, glVista, glWin7, glOffice2007}) {
        TearDown();
        SetUp();
        grid->SetLook(look);
        grid->HoverFixedCells = hfAll;
        grid->ControlLook().FixedDropDownButton = true;
        grid->SetCells(TargetCol, 0, links);
        int width = 40;
        for (; width < 300; width += 2) {
            grid->SetColWidths(TargetCol, width);
            const QImage blank = [&] {
                const QString kept = grid->Cells(TargetCol, 0);
                grid->SetCells(TargetCol, 0, "");
                QImage image = renderToImage(*grid);
                grid->SetCells(TargetCol, 0, kept);
                return image;
            }();
            if (changedPlaces(blank, renderToImage(*grid), targetRect(0)).size() == 1) break;
        }
        ASSERT_LT(width, 300);
        const TRect header = targetRect(0);
        mouseMove(*grid, header.Left + 3, header.Top + 3);
        grid->SetCells(TargetCol, 0, "");
        const QImage before = renderToImage(*grid);
        grid->SetCells(TargetCol, 0, links);
        const std::vector<Place> places = changedPlaces(before, renderToImage(*grid), targetRect(0));
        pressEach(QStringLiteral("look %1").arg(int(look)), places, {"h1 3,0", "h2 3,0"}, true, 0);
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

// The scroll bar a cell paints is the one the pointer finds there: its arrows where they show.
TEST_F(PaintedPlaces, ACellsScrollBarTakesThePointerWhereItIsPainted) {
    inEachState([this](const State& state) {
        const int row = 2;
        const QImage before = renderToImage(*grid);
        grid->AddScrollBar(TargetCol, row, false);
        grid->SetScrollProp(TargetCol, row, {20, 100});
        const std::vector<Place> painted = changedPlaces(before, renderToImage(*grid), targetRect(row));
        ASSERT_FALSE(painted.empty()) << state.name;
        TRect bar = painted.front().box;
        for (const Place& p : painted) bar = {std::min(bar.Left, p.box.Left), std::min(bar.Top, p.box.Top),
                                              std::max(bar.Right, p.box.Right), std::max(bar.Bottom, p.box.Bottom)};
        mouseMove(*grid, (bar.Left + bar.Right) / 2, bar.Top + 4);
        const TScrollBar* live = grid->Private().FScrollBar;
        if (!live || !live->Visible()) {
            findings << QStringLiteral("%1: no scroll bar under the pointer").arg(state.name);
            return;
        }
        if (live->BoundsRect() != bar)
            findings << QStringLiteral("%1: painted at %2, the pointer's bar at %3")
                            .arg(state.name, rectText(bar), rectText(live->BoundsRect()));
    });
    EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();
}

}  // namespace
