// On a real display, with the program's own windows, modal loops and message boxes: what a new
// user meets, by mouse and keys only, in Set Communication, the server tables, the network, the
// module definition and the catalog. The first argument names the walk; each stands alone.
#include "config/network/modules_def_form.h"
#include "config/network/network_access_form.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/tls_known_cert_form.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/application.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/tree_view.h"
#include "platform/graphics/canvas.h"
#include "platform/net/echo_client.h"
#include "platform/net/scripted_echo_client.h"
#include "platform/system/files.h"
#include "platform/system/scripted_process.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/temp_folder.h"
#include "platform/testkit/x_pointer.h"
#include "profinet/catalog/catalog_form.h"
#include "common/buttons/lb_button.h"
#include "common/state/dialog_frame.h"
#include "common/state/program_state.h"
#include "shell/boot_form.h"
#include "shell/main_block.h"
#include "shell/main_window.h"
#include "shell/open_conf_form.h"
#include "shell/par_gen_form.h"
#include "shell/soft_options_form.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

const QString Network_Data = QStringLiteral(LW_NETWORK_TESTDATA "/");
const QString Vendor_Data = QStringLiteral(LW_VENDOR_TESTDATA "/gsdml/");
const QString Test_GSDML = QStringLiteral("GSDML-V2.4-Test-Network.xml");
const QString Scanner_GSDML = QStringLiteral("GSDML-V2.41-LEUZE-BCL248i-20211213.xml");
const QString Leave_Question = QStringLiteral("Do you want to exit without saving changes?");
constexpr unsigned Walk_Timeout_Ms = 40000;

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TFLoomwrighteFirmWare& main_() { return *FLoomwrighteFirmWare; }
TFPROFINET_Network_Access& net() { return *FPROFINET_Network_Access; }
TFPROFINET_Modules_Def& mod() { return *FPROFINET_Modules_Def; }
TExStringGrid& slotGrid() { return *mod().ASG_SlotModule; }
TExStringGrid& params() { return *mod().ASG_ModProp; }
TExStringGrid& iecGrid() { return *FIEC61850_Variables->ACG; }
TExStringGrid& tlsGrid() { return *FTLS_Server_Known_Cert->ASG; }

bool modal(const TForm* form) { return robot::activeModalForm() == form; }

// The X server's own pointer and keyboard, for the steps the user's hand must give as the desktop does.
XServerPointer& Hand() {
    static XServerPointer pointer;
    return pointer;
}

// The device's answers, sent by nobody, and the updater's runs, started by nobody.
TScriptedEchoClient& Echo_Test_Client() {
    static TScriptedEchoClient echo;
    return echo;
}
TScriptedProcessRunner& Update_Runs() {
    static TScriptedProcessRunner runs;
    return runs;
}

TPoint cellCenter(TExStringGrid& grid, int col, int row) {
    const TRect r = grid.CellRect(grid.RealToDisplCol(col), row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void clickCell(TExStringGrid& grid, int col, int row) {
    const TPoint p = cellCenter(grid, col, row);
    robot::click(grid, p.X, p.Y);
}

void doubleClickCell(TExStringGrid& grid, int col, int row) {
    const TPoint p = cellCenter(grid, col, row);
    robot::doubleClick(grid, p.X, p.Y);
}

// The grid or the editor open in it has the keyboard.
bool gridHasKeyboard(TExStringGrid& grid) {
    if (robot::hasKeyboard(grid)) return true;
    TWinControl* focused = FocusedControl();
    return focused && focused->Parent() == &grid && robot::hasKeyboard(*focused);
}

// A walk's steps and the faults it found on the way.
class Walk {
public:
    explicit Walk(StepRunner& steps) : steps_(steps) {}
    QStringList faults;

    void step(const QString& what, StepRunner::Ready ready, std::function<void()> action) {
        steps_.add(what, std::move(ready), std::move(action));
    }
    // Holds when the main window is idle with the configuration open and the catalog loaded.
    static bool mainReady() {
        return robot::idleIn(main_()) && !Project_Path.isEmpty() && !main_().ILoadCat->Visible();
    }
    // A pause of the user's: nothing happens for Ms, so what the last input set off has run.
    void pause(const QString& what, unsigned Ms) {
        auto since = std::make_shared<QElapsedTimer>();
        steps_.add(what + ": started", [] { return true; }, [since] { since->start(); });
        steps_.add(what, [since, Ms] { return since->elapsed() >= Ms; }, [] {});
    }
    // Two clicks on a cell: the first makes it current, the second opens its editor.
    void openCell(const QString& what, std::function<TExStringGrid&()> grid, int col, std::function<int()> row) {
        step(what + ": the cell clicked", [] { return true; }, [=] { clickCell(grid(), col, row()); });
        step(what + ": the cell current", [=] { return grid().Row() == row() && grid().RealCol() == col; },
             [=] { clickCell(grid(), col, row()); });
    }
    // The network window from the main window, and the module definition of device Row.
    void openModules(int Row) {
        step("the main window", mainReady, [] { robot::clickCenter(*main_().Btn_PROFINET_Master_Access); });
        step("the network window", [] { return modal(FPROFINET_Network_Access); },
             [Row] { clickCell(*net().ACG_ListDevice, 1, Row); });
        step("the device's row selected", [Row] { return net().ACG_ListDevice->Row() == Row; },
             [Row] { doubleClickCell(*net().ACG_ListDevice, 1, Row); });
        step("the module definition", [] { return modal(FPROFINET_Modules_Def); }, [] {});
    }
    // Cancel in a modal window; one with changes asks first, and Yes throws them away.
    void leave(const QString& what, TForm* form, TLbButton* cancel, bool changed) {
        step(what + ", to close", [form] { return modal(form); }, [cancel] { robot::clickCenter(*cancel); });
        if (changed)
            step(what + ": the question", [] { return robot::messageBoxText() == Leave_Question; },
                 [] { robot::clickMessageBoxButton(mbYes); });
    }
    // Cancel in the module definition, changed or not, then in the unchanged network window.
    void closeModulesAndNetwork(bool modulesChanged) {
        leave("the module definition", FPROFINET_Modules_Def, mod().Btn_Cancel, modulesChanged);
        leave("the network window", FPROFINET_Network_Access, net().Btn_Cancel, false);
        closeProgram();
    }
    void closeProgram() {
        step("the main window, to close", [] { return robot::idleIn(main_()); },
             [] { robot::clickCenter(*main_().Btn_Close); });
    }
    void expect(bool holds, const QString& fault) {
        if (!holds) faults << fault;
    }

private:
    StepRunner& steps_;
};

// Set Communication, the IEC 61850 and the TLS tables, each changed and then closed by Cancel
// and by the close button of its title bar: every way asks the same question, a reflexive
// Enter answers No and keeps the changes on the screen, and Yes leaves without saving.
void Plan_Leave(Walk& w) {
    const auto askedThenKept = [&w](const QString& what, TForm* form, std::function<bool()> changeShown) {
        w.step(what + ": the question", [] { return robot::messageBoxText() == Leave_Question; },
               [] { robot::pressKey(Qt::Key_Return); });
        w.step(what + ": Enter answered", [] { return robot::messageBoxText().isEmpty(); }, [] {});
        w.pause(what + ": a moment after Enter", 300);
        w.step(what + ": still open with the change", [] { return true; }, [&w, what, form, changeShown] {
            w.expect(modal(form) && changeShown(), what + ": Enter on the question threw the change away");
            if (modal(form)) robot::closeWindow(*form);
        });
        w.step(what + ": the question again, from the close button",
               [] { return robot::messageBoxText() == Leave_Question; }, [] { robot::clickMessageBoxButton(mbYes); });
        w.step(what + ": left", [] { return robot::idleIn(main_()); }, [] {});
    };

    // Cancel first, then the close button.
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_Prm_Gen); });
    w.step("Set Communication", [] { return modal(FParGen); },
           [] { robot::clickCenter(*FParGen->E_IEC61850_Server_Port); });
    w.step("Set Communication: the port field", [] { return robot::hasKeyboard(*FParGen->E_IEC61850_Server_Port); },
           [] { robot::typeText("7"); });
    w.step("Set Communication: the port changed", [] { return FParGen->E_IEC61850_Server_Port->Text().endsWith('7'); },
           [] { robot::clickCenter(*FParGen->Btn_Cancel); });
    askedThenKept("Set Communication", FParGen, [] { return FParGen->E_IEC61850_Server_Port->Text().endsWith('7'); });

    // The tables: the close button both times.
    const auto table = [&](const QString& what, TLbButton* TFLoomwrighteFirmWare::*button, TForm* form,
                           std::function<TExStringGrid&()> grid, int col) {
        w.step(what + ": the main window", Walk::mainReady, [button] { robot::clickCenter(*(main_().*button)); });
        w.step(what, [form] { return modal(form); }, [] {});
        w.openCell(what + ": a cell", grid, col, [] { return 1; });
        w.step(what + ": the cell's editor", [grid] { return gridHasKeyboard(grid()) && grid().EditMode(); }, [] {
            robot::typeText("vx");
            robot::pressKey(Qt::Key_Return);
        });
        w.step(what + ": the cell changed", [grid, col] { return grid().GetCellEx(col, 1) == "vx"; },
               [form] { robot::closeWindow(*form); });
        askedThenKept(what, form, [grid, col] { return grid().GetCellEx(col, 1) == "vx"; });
    };
    table("IEC 61850", &TFLoomwrighteFirmWare::Btn_IEC61850_Access, FIEC61850_Variables, iecGrid, 2);
    table("TLS", &TFLoomwrighteFirmWare::Btn_TLS_List_Certificates, FTLS_Server_Known_Cert, tlsGrid, 3);
    w.closeProgram();
}

// The module cell of a slot: F2 opens its drop-down editor, Alt+Down its list, which is as
// wide as its widest entry; Down and Enter pick an entry, and the window stays open.
void Plan_Module_Enter(Walk& w) {
    auto row = std::make_shared<int>(-1);
    w.openModules(3);
    w.step("the scanner's first slot that takes modules", [] { return true; }, [row] {
        for (int r = 1; r < slotGrid().RowCount() && *row < 0; ++r)
            if (slotGrid().IsEditable(slotGrid().RealToDisplCol(TFPROFINET_Modules_Def::scModule), r)) *row = r;
    });
    w.openCell("the module cell", slotGrid, TFPROFINET_Modules_Def::scModule, [row] { return *row; });
    w.step("the module cell current", [] { return gridHasKeyboard(slotGrid()); }, [] { robot::pressKey(Qt::Key_F2); });
    w.step("the drop-down editor", [] { return slotGrid().Combobox() && slotGrid().Combobox()->Visible(); },
           [] { robot::pressKey(Qt::Key_Down, Qt::AltModifier); });
    w.step("the list dropped", [] { return slotGrid().Combobox()->DroppedDown(); }, [&w] {
        TGridCombo& combo = *slotGrid().Combobox();
        // Measured as the list draws its entries: in the combo box's font, two pixels in.
        TCanvas& canvas = combo.DropList()->Canvas();
        canvas.Font.Assign(combo.Font());
        int widest = 0;
        QString entry;
        for (const QString& item : combo.Items())
            if (canvas.TextWidth(item) + 2 > widest) {
                widest = canvas.TextWidth(item) + 2;
                entry = item;
            }
        w.expect(combo.DropList()->ClientWidth() - 2 >= widest,
                 QStringLiteral("the list is %1 pixels wide and cuts \"%2\" (%3 pixels)")
                     .arg(combo.DropList()->Width())
                     .arg(entry)
                     .arg(widest));
        robot::pressKey(Qt::Key_Down);
        robot::pressKey(Qt::Key_Return);
    });
    w.step("the entry picked", [] { return !slotGrid().Combobox()->DroppedDown(); }, [] {});
    w.pause("a moment after Enter", 400);
    w.step("the module definition still open", [] { return true; }, [&w] {
        w.expect(modal(FPROFINET_Modules_Def), "Enter in the open list closed the module definition");
    });
    w.closeModulesAndNetwork(true);
}

// Ctrl+A in the parameter grid and a key typed: the read-only group row takes nothing.
void Plan_Read_Only_Rows(Walk& w) {
    auto group = std::make_shared<QString>();
    w.openModules(1);
    w.step("a subslot with parameters", [] { return true; }, [] {
        for (int r = 1; r < slotGrid().RowCount(); ++r) {
            const TPROFINET_Subslot* sub = mod().Row_Subslot(r);
            if (sub && !sub->ParametersList.empty()) return clickCell(slotGrid(), TFPROFINET_Modules_Def::scSlot, r);
        }
    });
    w.step("its parameters shown", [] { return params().RowCount() > 2 && !params().GetCellEx(0, 2).isEmpty(); },
           [group] {
               *group = params().GetCellEx(0, 1);
               clickCell(params(), TFPROFINET_Modules_Def::pcValue, 2);
           });
    w.step("the parameter grid has the keyboard", [] { return gridHasKeyboard(params()); }, [] {
        robot::pressKey(Qt::Key_A, Qt::ControlModifier);
        robot::typeText("9");
    });
    w.pause("a moment after the typing", 300);
    w.step("the group row unchanged", [] { return true; }, [&w, group] {
        QStringList row;
        for (int c = 0; c < TFPROFINET_Modules_Def::pcCount; ++c) row << params().GetCellEx(c, 1);
        w.expect(params().GetCellEx(0, 1) == *group && !row.join("").contains('9'),
                 "typing after Ctrl+A changed the group row to " + row.join('|'));
    });
    w.closeModulesAndNetwork(false);
}

// Tab in the IEC 61850, TLS and parameter grids moves to the next cell, where digits typed go.
void Plan_Tab(Walk& w) {
    // Typed into the cell's editor, Tab, then typed into the next cell's and Enter.
    const auto tabThenType = [&w](const QString& what, std::function<TExStringGrid&()> grid, int fromCol, int row,
                                  const QString& first, int toCol, const QString& second) {
        w.openCell(what, grid, fromCol, [row] { return row; });
        w.step(what + ": the editor", [grid] { return gridHasKeyboard(grid()) && grid().EditMode(); }, [first] {
            if (!first.isEmpty()) {
                robot::pressKey(Qt::Key_A, Qt::ControlModifier);
                robot::typeText(first);
            }
            robot::pressKey(Qt::Key_Tab);
        });
        w.pause(what + ": a moment after Tab", 300);
        w.step(what + ": after Tab", [] { return true; }, [&w, what, grid, toCol, row, second] {
            w.expect(gridHasKeyboard(grid()) && grid().RealCol() == toCol && grid().Row() == row,
                     what + ": Tab left the cell for another control than the next cell");
            if (second.isEmpty()) return;
            robot::typeText(second);
            robot::pressKey(Qt::Key_Return);
        });
        w.pause(what + ": a moment after the typing", 300);
        w.step(what + ": the typed texts", [] { return true; }, [&w, what, grid, fromCol, toCol, row, first, second] {
            w.expect(first.isEmpty() || grid().GetCellEx(fromCol, row) == first,
                     what + ": the text typed before Tab was lost");
            w.expect(second.isEmpty() || grid().GetCellEx(toCol, row) == second,
                     what + ": the next cell holds \"" + grid().GetCellEx(toCol, row) + "\", not what was typed");
        });
    };
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_IEC61850_Access); });
    w.step("IEC 61850", [] { return modal(FIEC61850_Variables); }, [] {});
    tabThenType("IEC 61850: Length, Tab", iecGrid, 4, 1, "4", 5, "");
    tabThenType("IEC 61850: Conversion, Tab, Molt. Factor", iecGrid, 8, 1, "", 9, "25");
    w.leave("IEC 61850", FIEC61850_Variables, FIEC61850_Variables->Btn_Cancel, true);
    w.step("TLS: the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_TLS_List_Certificates); });
    w.step("TLS", [] { return modal(FTLS_Server_Known_Cert); }, [] {});
    tabThenType("TLS: Certificate, Tab, Mnemonic", tlsGrid, 2, 1, "abc", 3, "tag7");
    w.leave("TLS", FTLS_Server_Known_Cert, FTLS_Server_Known_Cert->Btn_Cancel, true);
    w.openModules(1);
    w.step("a subslot with parameters", [] { return true; }, [] {
        for (int r = 1; r < slotGrid().RowCount(); ++r) {
            const TPROFINET_Subslot* sub = mod().Row_Subslot(r);
            if (sub && !sub->ParametersList.empty()) return clickCell(slotGrid(), TFPROFINET_Modules_Def::scSlot, r);
        }
    });
    w.step("its parameters shown", [] { return params().RowCount() > 3; }, [] {});
    tabThenType("parameters: Value, Tab, Mnemonic", params, TFPROFINET_Modules_Def::pcValue, 3, "1",
                TFPROFINET_Modules_Def::pcMnemonic, "m12");
    // The last parameter's Mnemonic is the grid's last cell: Tab goes on to the buttons.
    w.step("parameters: the last cell", [] { return gridHasKeyboard(params()); }, [] { robot::pressKey(Qt::Key_Tab); });
    w.pause("parameters: a moment after the last Tab", 300);
    w.step("parameters: out of the grid", [] { return true; }, [&w] {
        w.expect(!gridHasKeyboard(params()), "parameters: Tab in the last cell stayed in the grid");
    });
    w.closeModulesAndNetwork(true);
}

// Ink: a pixel clearly darker than the window's background.
bool Ink(QRgb p) { return qGray(p) < 128; }

// The catalog with nothing in it says, in full, where description files go.
void Plan_Empty_Catalog(Walk& w) {
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_PROFINET_Master_Access); });
    w.step("the network window", [] { return modal(FPROFINET_Network_Access); },
           [] { robot::clickCenter(*net().Btn_Add_Catalog); });
    w.step("the catalog", [] { return modal(FPROFINETCatalog); }, [] {});
    w.pause("the catalog painted", 500);
    w.step("the hint on the screen", [] { return true; }, [&w] {
        TLabel& hint = *FPROFINETCatalog->L_Empty_Catalog;
        const QImage shot = robot::screenshot(*FPROFINETCatalog->PCatalog);
        // The rows and the columns of the panel above the tree that carry ink.
        const int treeTop = FPROFINETCatalog->TW_Catalog->Top();
        int left = shot.width(), right = -1, rows = 0;
        for (int y = 0; y < std::min(treeTop, shot.height()); ++y) {
            bool ink = false;
            for (int x = 0; x < shot.width(); ++x)
                if (Ink(shot.pixel(x, y))) {
                    ink = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            rows += ink;
        }
        // The whole text, wrapped as the label wraps it, in the label's font.
        QFont font(hint.Font().Name());
        font.setPixelSize(std::abs(hint.Font().Height()));
        const QFontMetrics fm(font);
        const QRect text = fm.boundingRect(QRect(0, 0, hint.Width(), 1000), Qt::TextWordWrap, hint.Caption());
        const int lines = std::max(1, text.height() / fm.lineSpacing());
        w.expect(hint.Caption().contains(Catalog_Dir), "the hint does not name the catalog folder");
        w.expect(right - left + 1 >= text.width() * 9 / 10 && rows >= lines * fm.height() / 2,
                 QStringLiteral("the hint shows as %1 x %2 pixels of ink; its text needs %3 x %4 in %5 line(s)")
                     .arg(std::max(0, right - left + 1))
                     .arg(rows)
                     .arg(text.width())
                     .arg(text.height())
                     .arg(lines));
        robot::clickCenter(*FPROFINETCatalog->Btn_Cancel);
    });
    w.step("the network window, to close", [] { return modal(FPROFINET_Network_Access); },
           [] { robot::clickCenter(*net().Btn_Cancel); });
    w.closeProgram();
}

TTreeView& catalogTree() { return *FPROFINETCatalog->TW_Catalog; }

// The catalog opens on its first family, so the first keys act from there: End goes to the last
// family and Up to the one before it. A family shows its arrow in the room before its row, as a
// vendor does one step in, and a press on the arrow opens it.
void Plan_Catalog_Keys(Walk& w) {
    const auto families = [] { return catalogTree().VisibleNodes(); };
    const auto expectCurrent = [&w](TTreeNode* node, const QString& what) {
        const TTreeNode* current = catalogTree().Selected();
        w.expect(current == node, what + " made " + (current ? '"' + current->Text() + '"' : QStringLiteral("nothing")) +
                                      " current, not \"" + node->Text() + '"');
    };
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_PROFINET_Master_Access); });
    w.step("the network window", [] { return modal(FPROFINET_Network_Access); },
           [] { robot::clickCenter(*net().Btn_Add_Catalog); });
    w.step("the catalog with the keyboard in its tree",
           [] { return modal(FPROFINETCatalog) && robot::hasKeyboard(catalogTree()); }, [families, expectCurrent] {
               expectCurrent(families().front(), "opening the catalog");
               robot::pressKey(Qt::Key_End);
           });
    w.pause("a moment after End", 300);
    w.step("End pressed", [] { return true; }, [families, expectCurrent] {
        expectCurrent(families().back(), "End");
        robot::pressKey(Qt::Key_Up);
    });
    w.pause("a moment after Up", 300);
    auto last = std::make_shared<TTreeNode*>();
    w.step("Up pressed", [] { return true; }, [&w, families, expectCurrent, last] {
        const auto rows = families();
        expectCurrent(rows[rows.size() - 2], "Up");
        *last = rows.back();
        const TRect family = robot::treeNodeRect(catalogTree(), **last);
        const int indent = catalogTree().Indent;
        int ink = 0;
        const QImage arrow = robot::screenPicture(catalogTree(), {family.Left - indent, family.Top, family.Left, family.Bottom});
        for (int y = 0; y < arrow.height(); ++y)
            for (int x = 0; x < arrow.width(); ++x) ink += Ink(arrow.pixel(x, y));
        w.expect(family.Left >= indent && ink > 0,
                 QStringLiteral("the last family shows no arrow: its row starts at x = %1, with %2 pixels of ink before it")
                     .arg(family.Left)
                     .arg(ink));
        robot::click(catalogTree(), family.Left - indent / 2, (family.Top + family.Bottom) / 2);
    });
    w.pause("a moment after the press on the arrow", 300);
    w.step("the arrow pressed", [] { return true; }, [&w, last] {
        const TTreeNode& family = **last;
        w.expect(family.Expanded(), "a press on the last family's arrow left it closed");
        if (family.Expanded()) {
            const TRect familyRow = robot::treeNodeRect(catalogTree(), family);
            const TRect vendorRow = robot::treeNodeRect(catalogTree(), *family.Item(0));
            w.expect(vendorRow.Left == familyRow.Left + catalogTree().Indent,
                     QStringLiteral("the vendor's row starts at x = %1, its family's at %2").arg(vendorRow.Left).arg(familyRow.Left));
        }
        robot::clickCenter(*FPROFINETCatalog->Btn_Cancel);
    });
    w.step("the network window, to close", [] { return modal(FPROFINET_Network_Access); },
           [] { robot::clickCenter(*net().Btn_Cancel); });
    w.closeProgram();
}

// Two devices given one name of station: OK selects the later, where the user typed it.
void Plan_Duplicate_Name(Walk& w) {
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_PROFINET_Master_Access); });
    w.step("the network window", [] { return modal(FPROFINET_Network_Access); },
           [] { clickCell(*net().ACG_ListDevice, 1, 2); });
    w.step("the second device", [] { return net().ACG_ListDevice->Row() == 2; },
           [] { robot::clickCenter(*net().E_Dev_DevProp_NameStation); });
    w.step("its name of station", [] { return robot::hasKeyboard(*net().E_Dev_DevProp_NameStation); }, [] {
        robot::pressKey(Qt::Key_A, Qt::ControlModifier);
        robot::typeText(net().List_PROFINET_Device[0]->FNameOfStation);
    });
    w.step("the first device's name typed",
           [] { return net().E_Dev_DevProp_NameStation->Text() == net().List_PROFINET_Device[0]->FNameOfStation; },
           [] { robot::clickCenter(*net().Btn_OK); });
    w.step("the refusal", [] { return !robot::messageBoxText().isEmpty(); },
           [] { robot::clickMessageBoxButton(mbOK); });
    w.step("the refusal closed", [] { return modal(FPROFINET_Network_Access); }, [&w] {
        w.expect(net().ACG_ListDevice->Row() == 2, "OK selected another device than the one renamed");
        w.expect(robot::hasKeyboard(*net().E_Dev_DevProp_NameStation) &&
                     net().E_Dev_DevProp_NameStation->Text() == net().List_PROFINET_Device[1]->FNameOfStation,
                 "the name field does not hold the renamed device's name");
    });
    // The name typed and refused is a change still on the screen.
    w.leave("the network window", FPROFINET_Network_Access, net().Btn_Cancel, true);
    w.closeProgram();
}

// The one-line Key and Server Certificate boxes: the line above the caret shows whole or not at
// all, never as the lower half of its letters at the top of the box.
void Plan_Box_Lines(Walk& w) {
    const auto typeLines = [&w](const QString& what, TRichEdit* TFParGen::*box) {
        w.step(what, [] { return modal(FParGen); }, [box] { robot::clickCenter(*(FParGen->*box)); });
        w.step(what + ": the box has the keyboard", [box] { return robot::hasKeyboard(*(FParGen->*box)); }, [] {
            for (const char* line : {"MIIBgjCCASmgAwIBAgIU", "gWkPq9jH2bTyMjQ", "Wyg"}) {
                robot::typeText(QString::fromLatin1(line));
                robot::pressKey(Qt::Key_Return);
            }
            robot::typeText("Mg");
        });
        w.pause(what + ": typed", 400);
        w.step(what + ": the box's top edge", [] { return true; }, [&w, what, box] {
            const TRichEdit& edit = *(FParGen->*box);
            const QImage shot = robot::screenshot(edit);
            // Inside the frame, the first rows of the text area: ink there is a cut line.
            int ink = 0;
            for (int y = 2; y < 4 && y < shot.height(); ++y)
                for (int x = 3; x < shot.width() - 3; ++x) ink += Ink(shot.pixel(x, y));
            w.expect(ink == 0, what + QStringLiteral(": the top of the box shows %1 pixels of a cut line").arg(ink));
        });
    };
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_Prm_Gen); });
    w.step("Set Communication", [] { return modal(FParGen); },
           [] { robot::click(*FParGen->CB_TLS_Server_Enable, 7, FParGen->CB_TLS_Server_Enable->Height() / 2); });
    w.step("TLS enabled", [] { return FParGen->E_TLS_Server_Key->Visible(); }, [] {});
    typeLines("the Key box", &TFParGen::E_TLS_Server_Key);
    typeLines("the Server Certificate box", &TFParGen::E_TLS_Server_Server_Cert);
    w.leave("Set Communication", FParGen, FParGen->Btn_Cancel, true);
    w.closeProgram();
}

// The list of configurations is the program's own list box: a click picks, the keys and a typed
// letter move the pick, a double click opens; a name with an ampersand shows it.
void Plan_Open_List(Walk& w) {
    const auto itemCenter = [](int index) {
        const TRect r = FOpenConf->ListBox1->ItemRect(index);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_Open); });
    w.step("the list of configurations", [] { return modal(FOpenConf) && FOpenConf->ListBox1->Count() == 2; },
           [itemCenter] { robot::click(*FOpenConf->ListBox1, itemCenter(1).X, itemCenter(1).Y); });
    w.step("R&D clicked", [] { return FOpenConf->ListBox1->ItemIndex() == 1; }, [&w] {
        w.expect(FOpenConf->Name_Conf == "R&D", "a click on R&D did not choose it");
        w.expect(robot::hasKeyboard(*FOpenConf->ListBox1), "the clicked list has no keyboard");
        robot::pressKey(Qt::Key_Up);
    });
    // The letter as the X server gives it.
    w.step("Up chose P", [] { return FOpenConf->ListBox1->ItemIndex() == 0; }, [&w] {
        w.expect(FOpenConf->Name_Conf == "P", "Up moved the list but did not choose P");
        Hand().type("r");
    });
    w.step("a typed r chose R&D", [] { return FOpenConf->ListBox1->ItemIndex() == 1; }, [&w, itemCenter] {
        w.expect(FOpenConf->Name_Conf == "R&D", "the typed r moved the list but did not choose R&D");
        robot::doubleClick(*FOpenConf->ListBox1, itemCenter(1).X, itemCenter(1).Y);
    });
    w.step("R&D opened", [] { return !modal(FOpenConf) && Project_Name == "R&D" && Walk::mainReady(); }, [&w] {
        const TLabel& name = *main_().L_Name_Conf_L2;
        w.expect(name.Caption() == "R&D", "the main window names " + name.Caption());
    });
    w.closeProgram();
}

// The update dialog's option list, through the X server's own pointer, keys and wheel: with its
// list dropped, a typed letter and the wheel move the list and the field together, Enter keeps
// what both show and leaves the dialog open, and the update that follows runs with that option;
// Esc keeps the option chosen before.
// The device is a loopback address answered by the scripted echo client; the updater a stub.
void Plan_Update_Choice(Walk& w) {
    TComboBox& options = *FBoot->CB_Update_Options;
    const auto tap = [](Qt::Key key) {
        Hand().key(key, true);
        Hand().key(key, false);
    };
    const auto clickOn = [](TWinControl& c) {
        Hand().moveTo(NativeScreenPoint(c, {c.Width() / 2, c.Height() / 2}));
        Hand().press();
        Hand().release();
    };
    const auto held = [&options] {
        auto* list = dynamic_cast<TListBox*>(options.DropList());
        return list && options.DroppedDown() ? options.Items().value(list->ItemIndex()) : QString();
    };
    // Dropped by a click, moved by act; the list and the field show item, Enter keeps it, and
    // Execute Update runs the update with option index.
    const auto choose = [&](const QString& what, std::function<void()> act, const QString& item, int index, size_t runs) {
        w.step(what + ": the dialog idle", [] { return modal(FBoot) && FBoot->Btn_Update->Enabled(); },
               [&options, clickOn] { clickOn(options); });
        w.step(what + ": the list dropped", [&options] { return options.DroppedDown(); }, std::move(act));
        w.pause(what + ": done", 300);
        w.step(what + ": the item shown", [] { return true; }, [&w, held, tap, what, item] {
            // The field shows the item the list holds.
            w.expect(held() == item, what + " left the list on " + held() + ", not " + item);
            tap(Qt::Key_Return);
        });
        w.pause(what + ": Enter", 300);
        w.step(what + ": Enter kept the item", [] { return true; }, [&w, &options, clickOn, what, item, runs] {
            w.expect(!options.DroppedDown() && options.Text() == item, "Enter after " + what + " kept " + options.Text());
            w.expect(modal(FBoot) && Echo_Test_Client().requests().empty() && Update_Runs().started().size() == runs - 1,
                     "Enter after " + what + " did more than close the list");
            Echo_Test_Client().reply();
            Echo_Test_Client().reply();
            Update_Runs().endsAfter(10, 0);
            clickOn(*FBoot->Btn_Update);
        });
        w.step(what + ": the update ran", [runs] { return Update_Runs().started().size() == runs && FBoot->Btn_Update->Enabled(); },
               [&w, what, index] {
                   w.expect(Update_Option == index, what + QStringLiteral(": the update ran option %1, not %2").arg(Update_Option).arg(index));
                   Echo_Test_Client().reset();
               });
    };

    w.step("the main window", Walk::mainReady, [] {
        IP_Address_Device = QStringLiteral("127.0.0.1");
        robot::clickCenter(*main_().Btn_CreateBin);
    });
    w.step("the update dialog", [] { return modal(FBoot) && NativeWindowExposed(*FBoot); }, [] {});
    w.pause("the update dialog settled", 500);
    // The Read Back box shows the dialog's colour beside its caption, not a band of its own.
    w.step("the Read Back box's colour", [] { return true; }, [&w] {
        TCheckBox& box = *FBoot->CB_Update_Option_Read_Back;
        const TColor shown = robot::screenColor(box, {box.Width() - 3, 2});
        w.expect(shown == Dialog_Background, QStringLiteral("the Read Back box shows %1 on the dialog's %2")
                                                 .arg(shown, 6, 16, QChar('0'))
                                                 .arg(Dialog_Background, 6, 16, QChar('0')));
    });
    choose("a typed c", [] { Hand().type("c"); }, "Configuration", 2, 1);
    choose("the wheel", [&options] {
        Hand().moveTo(NativeScreenPoint(options, {20, options.Height() / 2}));
        Hand().press(4);
        Hand().release(4);
    }, "Firmware", 1, 2);
    // Esc closes the list and keeps the item chosen before, and the dialog stays open.
    w.step("Esc: the dialog idle", [] { return modal(FBoot) && FBoot->Btn_Update->Enabled(); },
           [&options, clickOn] { clickOn(options); });
    w.step("Esc: the list dropped", [&options] { return options.DroppedDown(); }, [] { Hand().type("c"); });
    w.pause("Esc: a letter typed", 300);
    w.step("Esc: pressed", [] { return true; }, [tap] { tap(Qt::Key_Escape); });
    w.pause("Esc", 300);
    w.step("Esc: the list closed", [] { return true; }, [&w, &options] {
        w.expect(!options.DroppedDown() && options.Text() == "Firmware", "Esc left the list on " + options.Text());
        w.expect(modal(FBoot), "Esc in the dropped list closed the dialog");
    });
    w.step("the update dialog, to close", [] { return modal(FBoot); }, [] { robot::clickCenter(*FBoot->Btn_Cancel); });
    w.closeProgram();
}

// The check boxes of the software options show the dialog's colour beside their captions, on
// either tab that holds them, enabled or not.
void Plan_Options_Colours(Walk& w) {
    const auto boxesShowTheDialog = [&w](const QString& page, std::initializer_list<TCheckBox*> boxes) {
        for (TCheckBox* box : boxes) {
            const TColor shown = robot::screenColor(*box, {box->Width() - 3, 2});
            w.expect(shown == Dialog_Background, page + ": " + box->Name + QStringLiteral(" shows %1 on the dialog's %2")
                                                                   .arg(shown, 6, 16, QChar('0'))
                                                                   .arg(Dialog_Background, 6, 16, QChar('0')));
        }
    };
    const auto clickTab = [](int index) {
        const TRect r = FSoftOptions->PC_Options->TabRect(index);
        robot::click(*FSoftOptions->PC_Options, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    w.step("the main window", Walk::mainReady, [] { robot::clickCenter(*main_().Btn_Opz); });
    w.step("the software options", [] { return modal(FSoftOptions) && NativeWindowExposed(*FSoftOptions); },
           [clickTab] { clickTab(1); });
    w.step("the connection options", [] { return FSoftOptions->PC_Options->ActivePage() == FSoftOptions->TS_Con_Options; }, [] {});
    w.pause("the connection options shown", 400);
    w.step("the connection options' boxes", [] { return true; }, [boxesShowTheDialog, clickTab] {
        boxesShowTheDialog("Connection Options", {FSoftOptions->CB_En_Con, FSoftOptions->CB_Update});
        clickTab(2);
    });
    w.step("the software settings", [] { return FSoftOptions->PC_Options->ActivePage() == FSoftOptions->TS_Soft_Settings; }, [] {});
    w.pause("the software settings shown", 400);
    w.step("the software settings' boxes", [] { return true; }, [boxesShowTheDialog] {
        boxesShowTheDialog("Software Settings", {FSoftOptions->CB_Soft_Set_Jump_Table, FSoftOptions->CB_DoubleClick_Auto_Size});
        robot::clickCenter(*FSoftOptions->Btn_Cancel);
    });
    w.closeProgram();
}

// The configuration "P": the master on 192.168.2.1, the two devices of the network test file
// and a scanner whose modules carry long names.
void Write_Configuration(const TempFolder& folder, bool FilledCatalog) {
    folder.write("Loomwright.xml", "<Conf_Settings><lastproj><projectname>P</projectname></lastproj></Conf_Settings>");
    folder.write("PROJECTS/P/ParGen.xml",
                 "<Par_Gen><PROFINET_Master_IP1>192</PROFINET_Master_IP1><PROFINET_Master_IP2>168</PROFINET_Master_IP2>"
                 "<PROFINET_Master_IP3>2</PROFINET_Master_IP3><PROFINET_Master_IP4>1</PROFINET_Master_IP4></Par_Gen>");
    QByteArray network = Read(Network_Data + "PROFINET_Master_Network.xml");
    const QByteArray scanner = "<Device GSDML_FileName=\"" + Scanner_GSDML.toLatin1() +
                               "\" NameOfStation=\"scanner-1\" DeviceName=\"BCL248i\" DeviceCategoryRef=\"\" "
                               "IPAddress=\"192.168.2.12\" NewSessionSPI=\"0\" UpdateTime=\"0\" SendClock=\"32\" "
                               "ReductionRadio=\"2\" AnswerTime=\"0\"/>";
    network.replace("</Network>", scanner + "</Network>");
    folder.write("PROJECTS/P/PROFINET_Master_Network.xml", network);
    folder.write("PROJECTS/P/GSDML/" + Test_GSDML, Read(Network_Data + Test_GSDML));
    folder.write("PROJECTS/P/GSDML/" + Scanner_GSDML, Read(Vendor_Data + Scanner_GSDML));
    ForceDirectories(folder.file("PROFINET_Catalog"));
    // Two files of two families.
    if (FilledCatalog)
        for (const QString& file : {Network_Data + Test_GSDML, Vendor_Data + Scanner_GSDML})
            folder.write("PROFINET_Catalog/" + ExtractFileName(file), Read(file));
    folder.write("PROJECTS/R&D/ParGen.xml", "<Par_Gen></Par_Gen>");
    // The firmware image the update loads, and the place of the maker's updater, never run.
    folder.write("MASTER/SimQX372.sim", "firmware image");
    folder.write("Vivazova_Rorozi", "");
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<QString, void (*)(Walk&)> walks = {
        {"leave", Plan_Leave},          {"module-enter", Plan_Module_Enter}, {"read-only-rows", Plan_Read_Only_Rows},
        {"tab", Plan_Tab},              {"empty-catalog", Plan_Empty_Catalog}, {"duplicate-name", Plan_Duplicate_Name},
        {"box-lines", Plan_Box_Lines},  {"catalog-keys", Plan_Catalog_Keys},
        {"open-list", Plan_Open_List},  {"update-choice", Plan_Update_Choice},
        {"options-colours", Plan_Options_Colours},
    };
    const auto walk = argc > 1 ? walks.find(QString::fromLocal8Bit(argv[1])) : walks.end();
    if (walk == walks.end()) {
        std::fprintf(stderr, "usage: %s WALK\nwalks:", argv[0]);
        for (const auto& [name, plan] : walks) std::fprintf(stderr, " %s", qPrintable(name));
        std::fprintf(stderr, "\n");
        return 2;
    }
    Application->Initialize(argc, argv);
    Application->Title = QStringLiteral("Loomwright");
    // No walk sends anything or starts the updater.
    Restrict_Echo_To_Loopback(true);
    Echo_Test_Client();
    Update_Runs();
    TempFolder folder;
    Reset_Program_State();
    SetProgramFolder(folder.path());
    Write_Configuration(folder, walk->second == Plan_Catalog_Keys);
    // The update needs banks, which a network of no devices gives.
    if (walk->second == Plan_Update_Choice)
        folder.write("PROJECTS/P/PROFINET_Master_Network.xml", "<PROFINET_Master_Network><Network/></PROFINET_Master_Network>");
    const QByteArray parGen = Read(folder.file("PROJECTS/P/ParGen.xml"));
    const QByteArray network = Read(folder.file("PROJECTS/P/PROFINET_Master_Network.xml"));
    Create_Program_Windows();

    StepRunner steps;
    Walk plan(steps);
    walk->second(plan);
    robot::startWalk(steps, Walk_Timeout_Ms, [&plan] {
        for (const QString& fault : plan.faults) std::fprintf(stderr, "FAILED: %s\n", qPrintable(fault));
    });
    Application->Run();

    QStringList& faults = plan.faults;
    if (!steps.done()) faults << QStringLiteral("the program closed before the walk ended");
    // No walk saves: what was there stays, what was not is not written.
    if (Read(folder.file("PROJECTS/P/ParGen.xml")) != parGen) faults << QStringLiteral("ParGen.xml was written");
    if (Read(folder.file("PROJECTS/P/PROFINET_Master_Network.xml")) != network)
        faults << QStringLiteral("the network file was written");
    for (const char* table : {"IEC61850_Variables.xml", "TLS_Known_Cert.xml"})
        if (FileExists(folder.file(QStringLiteral("PROJECTS/P/") + table)))
            faults << QString::fromLatin1(table) + " was written";
    SetProgramFolder({});
    for (const QString& fault : faults) std::fprintf(stderr, "FAILED: %s\n", qPrintable(fault));
    std::printf("%s\n", faults.isEmpty() ? "the walk met nothing amiss" : "the walk failed");
    std::fflush(stdout);
    return faults.isEmpty() ? 0 : 1;
}
