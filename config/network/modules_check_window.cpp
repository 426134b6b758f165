/*
 * Opens the PROFINET module window on a device described by a test GSDML file, starting from the
 * program's default state and texts. It also prints where the window's two grids and their
 * drop-down lists stand.
 */
#include "config/network/modules_check_window.h"

#include "common/state/language.h"
#include "common/state/program_state.h"
#include "config/network/modules_def_form.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/application.h"
#include "platform/testkit/input_robot.h"
#include "profinet/gsdml/gsdml.h"

#include <cstdio>
#include <memory>

bool openModulesWindow(TPROFINET_Device& Device, const QString& File, const QString& Name, const QString& Category) {
    // The program state is reset first and the default texts loaded after it, so every walk starts
    // from the same state and texts.
    Reset_Program_State();
    Load_Default_Texts();
    auto gsdml = std::make_shared<TGSDML>();
    // LW_TESTDATA names the test data folder the description is read from.
    if (!gsdml->Decode_GSDML(QStringLiteral(LW_TESTDATA "/"), File)) {
        std::fprintf(stderr, "FAILED: the description did not decode\n");
        return false;
    }
    Device.FDeviceName = Name;
    Device.FDeviceCategoryRef = Category;
    Device.SetGSDML(gsdml);
    Device.ReadInfoFromGSDML();
    Application->CreateForm(FPROFINET_Modules_Def);
    FPROFINET_Modules_Def->Device = &Device;
    FPROFINET_Modules_Def->Prepare_Temp_Data();
    return true;
}

void reportModulesGrids() {
    // RealCol gives the column as the grid defines it, apart from which columns are hidden. The
    // list is the grid's own combo box, whatever cell it edits.
    for (TExStringGrid* grid : {FPROFINET_Modules_Def->ASG_SlotModule, FPROFINET_Modules_Def->ASG_ModProp}) {
        TGridCombo& list = *grid->Combobox();
        std::fprintf(stderr, "%s: on column %d, row %d, editing %d; its list shown %d, with the keyboard %d, on \"%s\"\n",
                     qPrintable(grid->Name), grid->RealCol(), grid->Row(), grid->EditMode(), list.Visible(),
                     robot::hasKeyboard(list), qPrintable(list.Text()));
    }
}
