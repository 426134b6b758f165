// On a real display, the X server's pointer pressing the parts drawn in cells of a grid that hides
// a column left of and a row above them, beside one that hides nothing: a header and a fixed
// column opened for editing and typed into, each option of radio groups drawn in a larger font
// of their own, a link to another cell, and form controls of each type (edit, password, mask,
// combo, check, radio, button) in an editable cell, a read-only one, and with editing taken off
// by a read-only cell. Each grid must choose and write what lies under the pointer, and both tell
// the same events by their shown columns and rows. The walk "mirrored" runs it right to left.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/fixed_edit_check_grid.h"
#include "grid/stringgrid/input/hidden_place_probes.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/controls/form.h"
#include "platform/controls/mask_edit.h"
#include "platform/core/string_list.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <algorithm>

namespace {

// The column names as the grid is built, before any ghost column is inserted; the enum below names
// the same positions in the same order.
const QStringList Headers = {"Nr", "Name", "Radio", "Html"};
enum { Nr, Name, Radio, Html };
// The data rows, by what their Html cell holds; the radio groups stand in the first two.
const QStringList Rows = {"across", "down", "link", "edit", "password", "mask", "combo", "check",
                          "radios", "button", "locked"};
// The middle option is much wider than the other two, so the x of the third option depends on the
// summed widths of those before it.
const QStringList Options = {"a", "bbbbbbbb", "c"};
constexpr int GroupFontSize = 13;

// Where buildGrid inserts a ghost column and a ghost row before hiding them; -1 inserts nothing
// there.
struct TPlace {
    const char* Name;
    int Col, Row;  // stored, -1 for none
};
// Two walks: one grid hides nothing, the other hides a ghost at stored column 1 and row 1, so its
// stored indices run one higher than its shown ones.
const TPlace Places[] = {{"nothing hidden", -1, -1}, {"left and above", 1, 1}};

// One grid under test and what it reported; CompareProbeLogs matches the logs of all probes, so
// entries name columns and rows by header and Name text rather than by index.
struct TProbe {
    TPlace place;
    TExStringGrid* grid = nullptr;
    QStringList log;

    QStringList headers;  // by stored column, as built: the walk types into the headers
    // The stored column of a header, or -1 when no column has it; Ghost columns count.
    int stored(const char* header) const { return int(headers.indexOf(header)); }
    // The shown column of a header: with the ghost at stored column 1 hidden, "Name" is stored at
    // 2 and shown at 1, as in the plain grid.
    int shownCol(const QString& header) const { return grid->RealToDisplCol(int(headers.indexOf(header))); }
    // Scans rows from 1 for the first whose Name cell holds name; row 0 holds the headers and is
    // never matched, and -1 means no row has it.
    int shownRow(const QString& name) const {
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->Cells(stored("Name"), r) == name) return r;
        return -1;
    }
    // QStringList::value gives an empty string past the end, and a negative column gives "#".
    QString col(int storedCol) const { return storedCol >= 0 ? headers.value(storedCol) : "#"; }
    // Maps a shown column back to its stored one first, so both grids log the same header name for
    // the same event.
    QString shownName(int ACol) const { return ACol >= 0 ? col(grid->RealColIndex(ACol)) : "#"; }
    // A row is named by its Name cell, "#" when the event has no row.
    QString row(int ARow) const { return ARow >= 0 ? grid->Cells(stored("Name"), ARow) : "#"; }
    QString html(const QString& name) const { return grid->Cells(stored("Html"), shownRow(name)); }
    // The window point of a layout point in a cell: mirrored where the grid is.
    TPoint at(int ACol, int ARow, int dx, int dy) const {
        // dx and dy are taken from the cell's layout left and top; only x goes through LayoutX, so
        // the same offsets reach the same part in a mirrored grid.
        const TRect r = grid->ShownRect(grid->CellRect(ACol, ARow));
        return {grid->LayoutX(r.Left + dx), r.Top + dy};
    }
    // Unlike at, the cell's middle needs no LayoutX; integer division rounds down.
    TPoint middle(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

// Builds one probe's grid at the given top: headers and row names get their ghosts inserted, every
// cell is filled, and only then the ghosts are hidden, so the hidden cells hold text too.
void buildGrid(TProbe& probe, TForm& form, int top, bool mirrored) {
    const TPlace& place = probe.place;
    QStringList& headers = probe.headers = Headers;
    if (place.Col >= 0) headers.insert(place.Col, "Ghost");
    // names[0] stays empty for the header row, and a ghost row at 1 pushes every data row down one
    // stored place.
    QStringList names = Rows;
    names.prepend("");
    if (place.Row >= 0) names.insert(place.Row, "ghost");
    auto* grid = probe.grid = NewCheckGrid(&form, Bounds(10, top, 560, 330),
                                           {.Cols = int(headers.size()), .Rows = int(names.size()), .ColWidth = 80, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->EnableHTML = true;
    grid->ControlLook().ControlStyle = csWinXP;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, r, r == 0 ? headers[c] : headers[c] == "Name" ? names[r] : headers[c] == "Nr" ? "f" + names[r] : QString());
    // Widths are set by stored column before hiding, so they follow the column wherever it is
    // shown.
    const int radio = int(headers.indexOf("Radio"));
    grid->SetColWidths(radio, 170);
    grid->SetColWidths(int(headers.indexOf("Html")), 150);
    if (place.Col >= 0) grid->HideColumn(place.Col);
    if (place.Row >= 0) grid->HideRow(place.Row);

    const auto rowOf = [&probe](const char* name) { return probe.shownRow(name); };
    const int html = probe.stored("Html");
    // The groups in a font larger than the grid's, with rows tall enough for the one down.
    for (const char* name : {"across", "down"}) {
        const int r = rowOf(name);
        // The third argument is 1 for the across group and 0 for the down one; the option
        // positions the walk computes later rely on that split.
        TStringList* options = grid->CreateRadio(radio, r, QString(name) == "across" ? 1 : 0, -1);
        for (const QString& option : Options) options->Add(option);
        // The group's own size, matched by GroupFontSize when the walk measures where each option
        // is drawn.
        grid->SetFontSizes(radio, r, GroupFontSize);
    }
    // With line at least 16, the down options need 3 * line + 2 pixels, so 72 holds them while
    // TextHeight stays at most 23.
    grid->SetRowHeights(rowOf("down"), 72);
    // The anchor names the shown row of "check" and the shown Name column, so the jump is expected
    // to land on that shown cell in both grids.
    grid->SetCells(html, rowOf("link"), QStringLiteral(R"(<A HREF="CELL://R%1C%2">go</A>)").arg(rowOf("check")).arg(probe.shownCol("Name")));
    grid->SetCells(html, rowOf("edit"), R"(<CONTROL TYPE="EDIT" ID="e" VALUE="abc" WIDTH="80">)");
    grid->SetCells(html, rowOf("password"), R"(<CONTROL TYPE="PASSWORD" ID="p" VALUE="pw" WIDTH="80">)");
    grid->SetCells(html, rowOf("mask"), R"(<CONTROL TYPE="MASK" ID="m" VALUE="12" WIDTH="80" PROP="99;0;_">)");
    grid->SetCells(html, rowOf("combo"), R"(<CONTROL TYPE="COMBO" ID="k" VALUE="two" WIDTH="80">)");
    grid->SetCells(html, rowOf("check"), R"(<CONTROL TYPE="CHECK" ID="c" VALUE="FALSE" WIDTH="16">)");
    grid->SetCells(html, rowOf("radios"), R"(<CONTROL TYPE="RADIO" ID="r2" VALUE="FALSE" WIDTH="16"> x <CONTROL TYPE="RADIO" ID="r1" VALUE="TRUE" WIDTH="16">)");
    grid->SetCells(html, rowOf("button"), R"(<CONTROL TYPE="BUTTON" ID="b" VALUE="Go" WIDTH="60">)");
    // The same control as the check row, with the same ID, but in a cell made read-only.
    grid->SetCells(html, rowOf("locked"), R"(<CONTROL TYPE="CHECK" ID="c" VALUE="FALSE" WIDTH="16">)");
    grid->SetReadOnly(html, rowOf("locked"), true);

    LeftPressOpensFixedCells(*grid, fceEdit, fceComboEdit);

    // Each handler turns indices into names through the probe, so the two grids write equal lines
    // for equal presses.
    grid->OnRadioClick = [&probe](TObject*, int ACol, int ARow, int Index) {
        probe.log << QStringLiteral("radio %1 %2 %3").arg(probe.shownName(ACol), probe.row(ARow)).arg(Index);
    };
    grid->OnClickCell = [&probe](TObject*, int ARow, int ACol) {
        probe.log << QStringLiteral("click %1 %2").arg(probe.shownName(ACol), probe.row(ARow));
    };
    grid->OnAnchorClick = [&probe](TObject*, int ARow, int ACol, QString Anchor, bool&) {
        probe.log << QStringLiteral("anchor %1 %2 %3").arg(probe.shownName(ACol), probe.row(ARow), Anchor.section('C', -1));
    };
    grid->OnControlClick = [&probe](TObject*, int ARow, int ACol, QString ID, QString Type, QString Value) {
        probe.log << QStringLiteral("control %1 %2 %3 %4 %5").arg(probe.shownName(ACol), probe.row(ARow), ID, Type, Value);
    };
    grid->OnControlEditDone = [&probe](TObject*, int ARow, int ACol, QString ID, QString Type, QString Value) {
        // Here ACol is named as a stored column through col, not through shownName.
        probe.log << QStringLiteral("control done %1 %2 %3 %4 %5").arg(probe.col(ACol), probe.row(ARow), ID, Type, Value);
    };
    // The combo's values are "one" and "two"; Edit set to false keeps its text to those items.
    grid->OnControlComboList = [](TObject*, int, int, QString, QString, QString, TStringList* Values, bool& Edit, int&) {
        Values->Add("one");
        Values->Add("two");
        Edit = false;
    };
    grid->OnCanEditCell = [&probe](TObject*, int ARow, int ACol, bool& Allow) {
        // The Name cell of the locked row may not be edited: a press on it takes editing off.
        if (probe.col(ACol) == "Name" && probe.row(ARow) == "locked") Allow = false;
    };
    grid->OnFixedEdit = [&probe](TObject*, int ACol, int ARow, TGridFixedCellEditor&, TStringList*) {
        probe.log << QStringLiteral("fixed edit %1 %2").arg(probe.shownName(ACol), ARow == 0 ? "header" : probe.row(ARow));
    };
}

}  // namespace

// Each walk step is queued with check.then and an action plus, for most, a number passed along
// with it; steps run in the order queued, one probe after the other.
int main(int argc, char** argv) {
    HiddenPlaceCheck<TProbe> check(argc, argv, {20, 20, 620, 720}, "Parts of cells under the pointer", Places, 345, buildGrid);
    const auto& probes = check.probes;
    XServerPointer& pointer = check.pointer;
    const auto clickAt = [&](const TProbe& probe, TPoint client) { check.clickOn(probe, client); };
    // A key struck through the X server: pressed, then released.
    const auto strike = [&](Qt::Key key) {
        pointer.key(key, true);
        pointer.key(key, false);
    };
    check.whenShown();
    // state reads the grid's private fields, such as the held press and the last form control
    // pressed.
    for (auto& each : probes) {
        TProbe& probe = *each;
        const QString name = probe.place.Name;
        TExStringGrid& grid = *probe.grid;
        const TExStringGridPrivate& state = TExStringGridPrivate::of(grid);
        // The control with the keyboard stands over the cell pressed, and is none of the grid's.
        const auto editorOver = [&, name](const QString& what, int ACol, int ARow) -> TWinControl* {
            TWinControl* editor = FocusedControl();
            if (!editor || editor == &grid || !robot::hasKeyboard(*editor)) {
                check.fault(QStringLiteral("%1: %2: no editor has the keyboard").arg(name, what));
                return nullptr;
            }
            const TRect b = editor->BoundsRect(), c = grid.CellRect(ACol, ARow);
            const int x = (b.Left + b.Right) / 2, y = b.Top + 4;
            check.expect(QStringLiteral("%1: %2: the editor stands at %3,%4, off the cell %5..%6,%7..%8")
                             .arg(name, what).arg(x).arg(y).arg(c.Left).arg(c.Right).arg(c.Top).arg(c.Bottom),
                         x >= c.Left && x < c.Right && y >= c.Top && y < c.Bottom);
            return editor;
        };
        // A press on the across row's Name cell, away from the fixed cells and the Html column,
        // takes the focus from any open editor.
        const auto leaveEditor = [&] { clickAt(probe, probe.middle(probe.shownCol("Name"), probe.shownRow("across"))); };

        // The header behind the hidden column, then the fixed column's cell below the hidden row.
        check.then(name + ": the Html header pressed", [&] { clickAt(probe, probe.middle(probe.shownCol("Html"), 0)); }, 500);
        // editorOver is copied into the step, since the step outlives this loop pass.
        check.then(name + ": typed into the header", [&, editorOver] {
            editorOver("the header's edit box", probe.shownCol("Html"), 0);
            // End first, so the typed letter lands after the header's existing text.
            strike(Qt::Key_End);
            pointer.type("q");
        });
        check.then(name + ": the header's edit left", leaveEditor, 400);
        check.then(name + ": a fixed column's cell pressed", [&] {
            // Records what the header edit left in the Html and Radio headers before the fixed
            // column is tried.
            probe.log << "headers " + grid.Cells(probe.stored("Html"), 0) + " " + grid.Cells(probe.stored("Radio"), 0);
            clickAt(probe, probe.middle(0, probe.shownRow("edit")));
        }, 500);
        check.then(name + ": typed into the fixed column's combo", [&, editorOver] {
            editorOver("the fixed column's combo", 0, probe.shownRow("edit"));
            strike(Qt::Key_End);
            pointer.type("z");
        });
        check.then(name + ": the fixed column's edit left", leaveEditor, 400);
        // From here fixed rows open a combo list on a right press; X button 3 is the right button.
        check.then(name + ": the Radio header right-clicked", [&] {
            grid.MouseActions().FixedRowsEdit = fceRightClick;
            grid.MouseActions().FixedRowsEditor = fceComboList;
            pointer.moveTo(NativeScreenPoint(grid, probe.middle(probe.shownCol("Radio"), 0)));
            pointer.press(3);
            pointer.release(3);
        }, 400);
        check.then(name + ": Down in the header's list", [&, editorOver] {
            editorOver("the header's list", probe.shownCol("Radio"), 0);
            strike(Qt::Key_Down);
        });
        check.then(name + ": the header's list left", leaveEditor, 400);
        // A header whose text the list does not hold, its list left without a pick.
        check.then(name + ": the Name header right-clicked", [&, name] {
            // The Down struck in the Radio header's list must have written its pick into the
            // header.
            const QString picked = grid.Cells(probe.stored("Radio"), 0);
            check.expect(QStringLiteral("%1: the list's first item not picked into the header: \"%2\"").arg(name, picked), picked == "alpha");
            pointer.moveTo(NativeScreenPoint(grid, probe.middle(probe.shownCol("Name"), 0)));
            pointer.press(3);
            pointer.release(3);
        }, 400);
        check.then(name + ": the Name header's list left", [&, editorOver, leaveEditor] {
            editorOver("the Name header's list", probe.shownCol("Name"), 0);
            leaveEditor();
        }, 400);
        // Logs the fixed column and the header row, then turns fixed-cell editing off so that
        // later presses in the grid open no fixed editor.
        check.then(name + ": the fixed cells told", [&] {
            QString fixed;
            for (int r = 1; r < grid.RowCount(); ++r) fixed += grid.Cells(0, r) + " ";
            probe.log << "fixed column " + fixed;
            QString headers;
            for (int c = 0; c < grid.ColCount(); ++c) headers += grid.Cells(grid.RealColIndex(c), 0) + " ";
            probe.log << "header row " + headers;
            // Leaving the Name header's list without a pick must keep the header's own text.
            check.expect("the header's list left without a pick lost its text", grid.Cells(probe.stored("Name"), 0) == "Name");
            grid.MouseActions().FixedRowsEdit = fceNone;
            grid.MouseActions().FixedColsEdit = fceNone;
        });

        // Each option where it is drawn: right of its button in the group's own font.
        for (const char* group : {"across", "down"}) {
            // Each option of both groups is pressed where the canvas says it is drawn, then the
            // group's chosen index is read back.
            for (int i = 0; i < int(Options.size()); ++i) {
                check.then(QStringLiteral("%1: option %2 of the %3 group pressed").arg(name).arg(i).arg(group), [&, group, i] {
                    const int c = probe.shownCol("Radio"), r = probe.shownRow(group);
                    TCanvas& canvas = grid.Canvas();
                    // The grid's font at GroupFontSize measures the options as the group draws
                    // them.
                    canvas.Font.Assign(grid.Font());
                    canvas.Font.SetSize(GroupFontSize);
                    int x = 0, y = 0;
                    if (QString(group) == "across") {
                        int before = 0;
                        for (int k = 0; k < i; ++k) before += canvas.TextWidth(Options[k]);
                        // Each option before it adds 16 plus its text width: option 0 lands at 18
                        // plus half its own width, option 1 at 34 plus the width of "a" plus half
                        // the width of "bbbbbbbb".
                        x = 16 * (i + 1) - 14 + before + 16 + canvas.TextWidth(Options[i]) / 2;
                        // Across, every option sits on the row's vertical middle.
                        y = grid.RowHeights(r) / 2;
                    } else {
                        // Down, each option takes a line at least 16 high, starting 2 below the
                        // row's top: with a 20-pixel line, option 2 is pressed at y = 40 + 2 + 10
                        // = 52, inside the 72-pixel row.
                        const int line = std::max(16, canvas.TextHeight("gh"));
                        x = 16 + 8;
                        y = line * i + 2 + line / 2;
                    }
                    clickAt(probe, probe.at(c, r, x, y));
                }, 100);
                check.then(QStringLiteral("%1: option %2 of the %3 group told").arg(name).arg(i).arg(group), [&, name, group, i] {
                    int chosen = -1;
                    // The chosen index is read by stored column, so the group answers the same way
                    // whether or not a column before it is hidden.
                    grid.GetRadioIdx(probe.stored("Radio"), probe.shownRow(group), chosen);
                    check.expect(QStringLiteral("%1: %2 group: option %3 pressed, %4 chosen").arg(name, group).arg(i).arg(chosen), chosen == i);
                }, 400);
            }
        }

        // A link to another cell: the jump lands on the shown cell it names.
        check.then(name + ": the link pressed", [&] { clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("link"), 6, 11)); }, 400);
        // The text boxes: each opens over its control, and the letters typed go into its value.
        for (const char* type : {"edit", "password", "mask"}) {
            check.then(name + ": the " + type + " control pressed", [&, type] {
                // Logs the current cell before each press, which shows where the link jump and
                // earlier presses left it.
                probe.log << QStringLiteral("current %1 %2").arg(probe.shownName(grid.Col()), probe.row(grid.Row()));
                clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow(type), 10, 11));
            }, 500);
            check.then(name + ": typed into the " + type + " control", [&, name, type, editorOver] {
                // Only mask-edit kinds are checked further; a null from editorOver skips the
                // checks.
                if (auto* box = dynamic_cast<TCustomMaskEdit*>(editorOver(QString("the %1 control's box").arg(type), probe.shownCol("Html"), probe.shownRow(type)))) {
                    // A box shows '*' exactly when it is the password control, and has a mask
                    // exactly when it is the mask control.
                    check.expect(name + ": the password box hides its letters", (QString(type) == "password") == (box->PasswordChar() == '*'));
                    check.expect(name + ": the mask box takes its mask", (QString(type) == "mask") == !box->EditMask().isEmpty());
                }
                strike(Qt::Key_End);
                // Nothing is typed into the mask box; the others get "x" after their text.
                pointer.type(QString(type) == "mask" ? "" : "x");
            });
            // Giving the grid the focus closes the control's box, so its edit-done report comes
            // before the next press.
            check.then(name + ": the " + type + " control left", [&] { grid.SetFocus(); }, 400);
        }
        check.then(name + ": the combo control pressed", [&] {
            clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("combo"), 10, 11));
        }, 500);
        check.then(name + ": picked in the combo", [&, editorOver] {
            editorOver("the combo control", probe.shownCol("Html"), probe.shownRow("combo"));
            // Up then Return picks in the combo's list and closes it.
            strike(Qt::Key_Up);
            strike(Qt::Key_Return);
        });
        check.then(name + ": the combo left", [&] { grid.SetFocus(); }, 400);
        check.then(name + ": the check control pressed", [&] {
            clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("check"), 8, 11));
        }, 500);
        check.then(name + ": the first radio control pressed", [&] {
            clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("radios"), 8, 11));
        }, 500);
        // Pressed without release, so the next step sees the button while held.
        check.then(name + ": the button control held", [&] {
            pointer.moveTo(NativeScreenPoint(grid, probe.at(probe.shownCol("Html"), probe.shownRow("button"), 12, 11)));
            pointer.press();
        }, 500);
        check.then(name + ": the button control let go", [&, name] {
            // The held press is read from FHeld, and FCtrlXY is named as a stored column and a
            // row.
            check.expect(name + ": the button control is not held down", state.FHeld.holds(TExStringGridPrivate::hpFormButton));
            probe.log << QStringLiteral("button held on %1 %2").arg(probe.col(state.FCtrlXY.X), probe.row(state.FCtrlXY.Y));
            pointer.release();
        }, 400);
        check.then(name + ": the read-only cell's check pressed", [&, name] {
            // After the release the grid must no longer hold the form button.
            check.expect(name + ": the button control is still held down", !state.FHeld.holds(TExStringGridPrivate::hpFormButton));
            clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("locked"), 8, 11));
        }, 500);
        // Editing taken off by a read-only cell: a form control still takes the press.
        check.then(name + ": the locked Name cell pressed", [&] {
            // Records the locked control's cell before the Name press, to show the read-only cell
            // kept its value.
            probe.log << "locked " + probe.html("locked");
            // OnCanEditCell refuses this cell, which is expected to take editing off the whole
            // grid.
            clickAt(probe, probe.middle(probe.shownCol("Name"), probe.shownRow("locked")));
        }, 500);
        check.then(name + ": the check control pressed without editing", [&, name] {
            // The press must have cleared goEditing and set FEditDisable; the check control
            // pressed next shows whether a form control still takes a press then.
            check.expect(name + ": the read-only cell did not take editing off", !(grid.Options() & goEditing) && state.FEditDisable);
            clickAt(probe, probe.at(probe.shownCol("Html"), probe.shownRow("check"), 8, 11));
        }, 500);
        // Each control's cell text carries the value its control wrote, so logging it lets the two
        // grids be compared on results as well as events.
        check.then(name + ": the controls told", [&] {
            for (const char* type : {"edit", "password", "mask", "combo", "check", "radios", "locked"})
                probe.log << QString(type) + " " + probe.html(type);
        }, 0);
    }
    // Both probes' logs must be line for line the same, or the hidden column and row changed what
    // a press chose or wrote.
    CompareProbeLogs(check, probes);
    // The first argument is passed as the run's limit, the second as its description.
    return check.run(120000, "parts of cells pressed beside a hidden column and row chose and wrote as with none hidden");
}
