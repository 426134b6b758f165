// On a real display, with the program's own window: the user types the first letters of a module
// into a slot's Module list cell and of a parameter's value into its list cell, through the X
// server's keyboard and as fast as the hand goes, each followed by Enter, and presses OK. Each
// picked module rebuilds the slot rows, yet the cells take the items the letters begin ("dio"
// the DIO module, "code1" Code128), and OK hands them back. First, on the second row of a slot
// holding a module of two subslots, "dio" picks on the way a module of one subslot, which takes
// that row away: the letters after it still go to that slot, and the next slot keeps its module.
#include "common/buttons/lb_button.h"
#include "config/network/modules_check_window.h"
#include "config/network/modules_def_form.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <functional>
#include <memory>

namespace {

constexpr unsigned Walk_Timeout_Ms = 30000;
// The record's first parameter, below its group row.
constexpr int Code_Row = 2;

ModalWalk* walk = nullptr;
std::unique_ptr<XServerPointer> hand;

TFPROFINET_Modules_Def& window() { return *FPROFINET_Modules_Def; }

void fault(const QString& What) { walk->fault(What); }

// The row of a slot's subslot (its first row by default), below the access point's subslots.
std::function<int()> rowOf(int Slot, int Subslot = -1) {
    return [Slot, Subslot] {
        TExStringGrid& grid = *window().ASG_SlotModule;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.GetCellEx(TFPROFINET_Modules_Def::scSlot, r) == QString::number(Slot) &&
                (Subslot < 0 || grid.GetCellEx(TFPROFINET_Modules_Def::scSubslot, r).section(' ', 0, 0) ==
                                    QString::number(Subslot)))
                return r;
        return -1;
    };
}

bool listOpenOn(TExStringGrid& Grid, int Col, int Row) {
    TGridCombo& combo = *Grid.Combobox();
    return Grid.EditMode() && combo.Visible() && robot::hasKeyboard(combo) && Grid.RealCol() == Col && Grid.Row() == Row;
}

// Clicks the cell until its list editor has the keyboard, types the letters and Enter; the cell
// of the row HeldIn gives (by default the one clicked) then holds Item.
void typeInto(StepRunner& steps, TExStringGrid& Grid, int Col, std::function<int()> RowOf, const QString& Letters,
              const QString& Item, std::function<int()> HeldIn = nullptr) {
    if (!HeldIn) HeldIn = RowOf;
    const QString list = QStringLiteral("the list editor of %1 column %2").arg(Grid.Name).arg(Col);
    auto clicks = std::make_shared<int>(0);
    steps.addRepeated(list, [] { return true; }, [&Grid, Col, RowOf, list, clicks] {
        const int row = RowOf();
        if (listOpenOn(Grid, Col, row)) return true;
        if (!robot::inputDue()) return false;
        // A cell that holds no list (a wrong item picked before) ends the walk.
        if (++*clicks > 10) {
            fault(list + QStringLiteral(" never opened"));
            robot::clickCenter(*window().Btn_Cancel);
            return true;
        }
        const TRect r = Grid.CellRect(Grid.RealToDisplCol(Col), row);
        robot::click(Grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        return false;
    });
    steps.add("\"" + Letters + "\" typed", [] { return robot::inputDue(); }, [Letters] {
        hand->type(Letters);
        hand->key(Qt::Key_Return, true);
        hand->key(Qt::Key_Return, false);
    });
    steps.add("the editor closed on " + Letters, [&Grid] { return !Grid.EditMode(); }, [&Grid, Col, HeldIn, Item] {
        const int row = HeldIn();
        const QString held = Grid.GetCellEx(Col, row);
        if (held != Item)
            fault(QStringLiteral("%1 %2,%3 holds \"%4\", not \"%5\"").arg(Grid.Name).arg(Col).arg(row).arg(held, Item));
    });
}

void plan(StepRunner& steps) {
    steps.add("the module window", [] { return robot::activeModalForm() == &window(); }, [] {});
    TFPROFINET_Modules_Def& w = window();
    typeInto(steps, *w.ASG_SlotModule, TFPROFINET_Modules_Def::scModule, rowOf(1), QStringLiteral("t"),
             QStringLiteral("Twin DI 2x8"));
    // "d" takes "DI 8xLogicLevel" on the way, one subslot: slot 1 keeps one row, where the list
    // stays and takes "o".
    typeInto(steps, *w.ASG_SlotModule, TFPROFINET_Modules_Def::scModule, rowOf(1, 2), QStringLiteral("dio"),
             QStringLiteral("DIO 8xLogicLevel"), rowOf(1));
    // "d" alone would take "DI 8xLogicLevel", and neither "i" nor "o" begins an item.
    typeInto(steps, *w.ASG_SlotModule, TFPROFINET_Modules_Def::scModule, rowOf(1), QStringLiteral("dio"),
             QStringLiteral("DIO 8xLogicLevel"));
    // "e" alone would take "EAN8, EAN13".
    typeInto(steps, *w.ASG_ModProp, TFPROFINET_Modules_Def::pcValue, [] { return Code_Row; }, QStringLiteral("code1"),
             QStringLiteral("Code128"));
    steps.add("OK", [] { return robot::inputDue(); }, [] { robot::clickCenter(*window().Btn_OK); });
}

// The value OK hands back for the slot's module and its parameter.
void checkKept() {
    const TPROFINET_Slot& slot = *window().SlotList.at(1);
    const QString module = slot.Selected_Module ? slot.Selected_Module->FName : QString();
    if (module != "DIO 8xLogicLevel") fault(QStringLiteral("slot 1 keeps the module \"%1\"").arg(module));
    const QString value = slot.SubSlotList.empty() || slot.SubSlotList[0]->ParametersList.empty()
                              ? QString()
                              : slot.SubSlotList[0]->ParametersList[0]->Parameters_List.at(0)->FValue;
    if (value != "8") fault(QStringLiteral("the code type keeps the value \"%1\", not Code128's 8").arg(value));
    const TPROFINET_Slot& next = *window().SlotList.at(2);
    const QString nextModule = next.Selected_Module ? next.Selected_Module->FName : QString();
    if (nextModule != "Twin DI 2x8" || next.SubSlotList.size() != 2)
        fault(QStringLiteral("slot 2 keeps the module \"%1\" with %2 subslots, not its own two-subslot module")
                  .arg(nextModule)
                  .arg(next.SubSlotList.size()));
}

}  // namespace

int main(int argc, char** argv) {
    ModalWalk frame(argc, argv);
    walk = &frame;
    TPROFINET_Device device;
    if (!openModulesWindow(device, QStringLiteral("GSDML-V2.4-Test-Typing.xml"), QStringLiteral("Typing Device"),
                           QStringLiteral("CAT_T")))
        return 1;
    hand = std::make_unique<XServerPointer>();
    plan(frame.script);
    frame.report = reportModulesGrids;
    frame.expect(QStringLiteral("the window closed without OK"), frame.showModal(window(), Walk_Timeout_Ms) == mrOk);
    checkKept();
    return frame.finish("the typed letters picked the items they begin");
}
