// On a real display, with the program's own window: a letter typed through the X server's
// keyboard into a subslot's Submodule list picks another submodule on the way, and one typed into
// a parameter's value list another value; Escape then gives back what the lists found: the
// submodule with the parameter values set under it, and the value. Last, a value the Flag
// cannot take is typed into its editor and Cancel pressed: the window goes without a message.
#include "common/buttons/lb_button.h"
#include "config/network/modules_check_window.h"
#include "config/network/modules_def_form.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <memory>

namespace {

constexpr unsigned Walk_Timeout_Ms = 30000;
// Slot 2's second subslot, under the access point's five rows and slot 1's.
constexpr int Slot = 2;
constexpr int Subslot = 2;
// The record's parameters, "Mode" and "Flag", below its group row.
constexpr int Mode_Row = 2;
constexpr int Flag_Row = 3;

ModalWalk* walk = nullptr;
std::unique_ptr<XServerPointer> hand;

TFPROFINET_Modules_Def& window() { return *FPROFINET_Modules_Def; }

void fault(const QString& What) { walk->fault(What); }

int subslotRow() {
    TExStringGrid& grid = *window().ASG_SlotModule;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.GetCellEx(TFPROFINET_Modules_Def::scSlot, r) == QString::number(Slot) &&
            grid.GetCellEx(TFPROFINET_Modules_Def::scSubslot, r).startsWith(QString::number(Subslot) + ' '))
            return r;
    return -1;
}

TPROFINET_Subslot& subslot() { return *window().SlotList.at(Slot)->SubSlotList.at(Subslot - 1); }

// Clicks the cell until its list has the keyboard, types the letter and, once the letter has
// picked its item, Escape; the cell then shows Shown again.
void escapeFrom(StepRunner& steps, TExStringGrid& Grid, int Col, std::function<int()> RowOf, const QString& Letter,
                const QString& Shown) {
    const QString list = QStringLiteral("the list of %1 column %2").arg(Grid.Name).arg(Col);
    steps.addRepeated(list, [] { return robot::inputDue(); }, [&Grid, Col, RowOf] {
        const int row = RowOf();
        TGridCombo& combo = *Grid.Combobox();
        if (Grid.EditMode() && combo.Visible() && robot::hasKeyboard(combo) && Grid.RealCol() == Col && Grid.Row() == row)
            return true;
        const TRect r = Grid.CellRect(Grid.RealToDisplCol(Col), row);
        robot::click(Grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        return false;
    });
    steps.add("\"" + Letter + "\" typed", [] { return robot::inputDue(); }, [Letter] { hand->type(Letter); });
    steps.add("another item picked", [&Grid, Shown] { return Grid.Combobox()->Text() != Shown; }, [] {
        hand->key(Qt::Key_Escape, true);
        hand->key(Qt::Key_Escape, false);
    });
    steps.add(list + " closed", [&Grid] { return !Grid.EditMode(); }, [&Grid, Col, RowOf, Shown] {
        const QString held = Grid.GetCellEx(Col, RowOf());
        if (held != Shown) fault(QStringLiteral("%1 column %2 shows \"%3\", not \"%4\"").arg(Grid.Name).arg(Col).arg(held, Shown));
    });
}

void checkKept() {
    const TPROFINET_Subslot& s = subslot();
    const QString name = s.Selected_SubModule ? s.Selected_SubModule->FName : QString();
    if (name != "Param Submodule") fault(QStringLiteral("the subslot keeps the submodule \"%1\"").arg(name));
    if (s.ParametersList.empty() || s.ParametersList[0]->Parameters_List.size() < 2) {
        fault(QStringLiteral("the subslot lost its parameters"));
        return;
    }
    const auto& params = s.ParametersList[0]->Parameters_List;
    if (params[0]->FValue != "1") fault(QStringLiteral("Mode keeps \"%1\", not On's 1").arg(params[0]->FValue));
    if (params[1]->FValue != "1") fault(QStringLiteral("Flag keeps \"%1\", not the 1 set").arg(params[1]->FValue));
}

void plan(StepRunner& steps) {
    steps.add("the module window", [] { return robot::activeModalForm() == &window(); }, [] {});
    TFPROFINET_Modules_Def& w = window();
    escapeFrom(steps, *w.ASG_SlotModule, TFPROFINET_Modules_Def::scSubmodule, subslotRow, QStringLiteral("i"),
               QStringLiteral("Param Submodule"));
    escapeFrom(steps, *w.ASG_ModProp, TFPROFINET_Modules_Def::pcValue, [] { return Mode_Row; }, QStringLiteral("o"),
               QStringLiteral("On"));
    steps.add("the values kept", [] { return true; }, checkKept);
    steps.addRepeated("the Flag's editor", [] { return robot::inputDue(); }, [] {
        TExStringGrid& grid = *window().ASG_ModProp;
        if (grid.EditMode() && robot::hasKeyboard(*grid.InplaceEditor())) return true;
        const TRect r = grid.CellRect(TFPROFINET_Modules_Def::pcValue, Flag_Row);
        robot::doubleClick(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        return false;
    });
    steps.add("\"7\" typed", [] { return robot::inputDue(); }, [] {
        window().ASG_ModProp->InplaceEditor()->SelectAll();
        hand->type("7");
    });
    steps.add("Cancel", [] { return window().ASG_ModProp->InplaceEditor()->Text() == "7"; },
              [] { robot::clickCenter(*window().Btn_Cancel); });
    steps.add("the window gone or a message shown", [] { return !window().Visible() || !robot::messageBoxText().isEmpty(); },
              [] {
                  const QString box = robot::messageBoxText();
                  if (box.isEmpty()) return;
                  fault("leaving by Cancel said: " + box);
                  robot::clickMessageBoxButton(mbOK);
              });
}

// Slot 2 holds its module with the parameter submodule in its second subslot, Mode On and Flag
// set, and the window opens on that subslot's row, so that its parameters show.
void prepare(TFPROFINET_Modules_Def& w) {
    TPROFINET_Slot& slot = *w.SlotList.at(Slot);
    slot.Select_Module(slot.ModulesList.at(size_t(slot.GetIndexModule(QStringLiteral("IO Module")))));
    TPROFINET_Subslot& s = subslot();
    s.Select_Submodule(s.SubmodulesList.at(size_t(s.GetIndexSubmodule(QStringLiteral("Param Submodule")))));
    s.ParametersList.at(0)->Parameters_List.at(0)->FValue = QStringLiteral("1");
    s.ParametersList.at(0)->Parameters_List.at(1)->FValue = QStringLiteral("1");
    w.OnShow = [&w, show = w.OnShow](TObject* Sender) {
        show(Sender);
        w.ASG_SlotModule->SetRow(subslotRow());
    };
}

}  // namespace

int main(int argc, char** argv) {
    ModalWalk frame(argc, argv);
    walk = &frame;
    TPROFINET_Device device;
    if (!openModulesWindow(device, QStringLiteral("GSDML-V2.4-Test-Network.xml"), QStringLiteral("Test Device"),
                           QStringLiteral("CAT_A")))
        return 1;
    prepare(window());
    hand = std::make_unique<XServerPointer>();
    plan(frame.script);
    frame.report = reportModulesGrids;
    frame.expect(QStringLiteral("the window closed otherwise than by Cancel"),
                 frame.showModal(window(), Walk_Timeout_Ms) == mrCancel);
    return frame.finish("Escape gave back what the lists found, and Cancel left untold");
}
