// On a real display, a grid shown mirrored: a press on a digit of a cell's text opens the text
// editor, or the combo, with the caret before that digit, and the editor shows the text where
// the cell painted it, against the cell's right edge.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <map>
#include <vector>

namespace {

// The columns of the pixels in r of the control as the screen shows it that differ from their
// commonest colour: the text drawn on the cell's or the editor's background.
TRect inkColumns(const TWinControl& control, const TRect& r) {
    int width = 0;
    const std::vector<TColor> seen = robot::screenColors(control, width);
    const auto at = [&](int x, int y) { return seen[size_t(y) * size_t(width) + size_t(x)]; };
    // The box starts inverted, with Left at r.Right and Right at r.Left, so each ink pixel pulls
    // Left down and Right up. If no pixel differs from the background, Left stays at or above
    // Right, and callers read that as no text. For example, with r spanning x 10..50 the box
    // starts as 50..10, and ink in columns 20..29 makes it 20..30.
    TRect box{r.Right, r.Top, r.Left, r.Bottom};
    // With no screen image, the inverted box is returned and reads as empty.
    if (width <= 0) return box;
    std::map<TColor, int> count;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) ++count[at(x, y)];
    TColor background = clNone;
    int most = 0;
    // The map runs in colour order, and the strict > keeps the first colour that reaches the
    // highest count when counts tie.
    for (const auto& [colour, n] : count)
        if (n > most) most = n, background = colour;
    // Only the horizontal extent is gathered; Top and Bottom stay those of r.
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (at(x, y) != background) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x + 1);
            }
    return box;
}

// Pairs a column with the editor's name used in the messages.
struct Probe {
    int col;
    const char* name;
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 660, 420});
    // Set before the grid is made and given its right-to-left mode.
    SetSysLocaleMiddleEastForTests(true);
    check.form->SetCaption("Mirrored editors");
    auto* grid = PlaceOn<TExStringGrid>(check.form, Bounds(10, 10, 580, 320));
    grid->SetBiDiMode(bdRightToLeft);
    grid->SetColCount(6);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(100);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() | goEditing);
    // The caret check below expects SelStart 2, which needs the editor to open without everything
    // selected.
    grid->Navigation().EditSelectAll = false;
    grid->MouseActions().CaretPositioning = true;
    grid->SetCells(2, 2, "8888");
    grid->SetCells(3, 2, "8888");
    grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 3) AEditor = edComboEdit;
    };
    // The cell text is all eights, so one measured "8" in the grid's font gives the width of every
    // digit.
    TBitmap measure(1, 1);
    measure.Canvas().Font.Assign(grid->Font());
    const int digit = measure.Canvas().TextWidth("8");

    // Filled by the second step of each probe and read by the third.
    TRect painted;
    for (const Probe probe : {Probe{2, "text editor"}, Probe{3, "combo"}}) {
        const QString name = QString::fromLatin1(probe.name);
        // The probe and name are captured by value because the steps run after the loop has moved
        // on.
        check.then("the cell of the " + name + " current", [&, probe] {
            grid->SetFocus();
            grid->SetCol(probe.col);
            grid->SetRow(2);
        }, 400);
        check.then("the cell's text read and a press at its third digit", [&, probe] {
            const TRect cell = grid->CellRect(probe.col, 2);
            // Inside the current cell's focus frame.
            const TRect inside{cell.Left + 3, cell.Top + 3, cell.Right - 3, cell.Bottom - 3};
            painted = inkColumns(*grid, inside);
            check.expect(QStringLiteral("the %1's cell shows no text").arg(probe.name), painted.Left < painted.Right);
            check.expect(QStringLiteral("the %1's cell shows its text at the left").arg(probe.name),
                         painted.Right > (cell.Left + cell.Right) / 2);
            // The press lands two digit widths right of the ink's left edge, at the start of the
            // third digit. With the ink at 400 and a digit 7 wide, it lands at x 414, and the
            // caret is then expected at 2.
            robot::click(*grid, painted.Left + 2 * digit, (cell.Top + cell.Bottom) / 2);
        }, 600);
        check.then("the " + name + " open: its caret and its text", [&, probe, name] {
            TWinControl* editor = probe.col == 2 ? static_cast<TWinControl*>(grid->InplaceEditor())
                                                 : static_cast<TWinControl*>(grid->Combobox());
            if (!grid->EditMode() || !editor || !editor->Visible()) {
                check.faults << "the press did not open the " + name;
                return;
            }
            const int caret = probe.col == 2 ? grid->InplaceEditor()->SelStart() : grid->Combobox()->SelStart();
            check.expect(QStringLiteral("the %1's caret at %2, not before the third digit").arg(name).arg(caret),
                         caret == 2);
            // The combo's button strip stands at its left, away from the text.
            const int from = probe.col == 2 ? 0 : grid->Combobox()->ButtonStripWidth() + 4;
            const int to = editor->Width() - (probe.col == 2 ? 0 : 3);
            const TRect ink = inkColumns(*editor, {from, 2, to, editor->Height() - 2});
            // Adding the editor's Left puts its ink in the same coordinates as painted, which a
            // 3-pixel tolerance then compares.
            const int left = editor->Left() + ink.Left, right = editor->Left() + ink.Right;
            check.expect(QStringLiteral("the %1 shows its text at %2..%3, the cell at %4..%5")
                             .arg(name)
                             .arg(left)
                             .arg(right)
                             .arg(painted.Left)
                             .arg(painted.Right),
                         std::abs(left - painted.Left) <= 3 && std::abs(right - painted.Right) <= 3);
            // Escape closes this edit so the next probe, and the final step, start with no editor
            // open.
            robot::pressKey(Qt::Key_Escape);
        }, 600);
    }
    check.then("the edits closed", [&] { check.expect("an editor stays open", !grid->EditMode()); }, 400);
    return check.run(30000, "mirrored editors show the cell's text where it stands and a press finds its digit");
}
