#pragma once

#include "config/network/profinet_device.h"
#include "grid/foundation/grid_types.h"
#include "platform/controls/form.h"
#include "common/state/dialog_frame.h"

#include <QStringList>

class TExStringGrid;
class TPanel;

// The module of each slot and the submodule of each subslot of one device of the network,
// with the subslot flags, mnemonics and parameter values. It edits a working copy of the
// device's slots, which the network window takes back on OK, so that Cancel loses nothing.
class TFPROFINET_Modules_Def : public TForm, public TDialogFrame {
public:
    explicit TFPROFINET_Modules_Def(TComponent* AOwner);
    ~TFPROFINET_Modules_Def() override;

    // Slot grid columns (real indexes).
    enum TSlotColumn {
        scSlot, scSubslot, scModule, scModuleDesc, scSubmodule, scSubmoduleDesc, scAddressIn, scQuantityIn,
        scAddressOut, scQuantityOut, scMapOnlyData, scDifferentWord, scInput, scOutput, scMnemonic, scCount
    };
    // Parameter grid columns.
    enum TParamColumn { pcName, pcValue, pcAllowed, pcDefault, pcMnemonic, pcCount };

    TPanel* P_Grids = nullptr;
    TExStringGrid* ASG_SlotModule = nullptr;
    TExStringGrid* ASG_ModProp = nullptr;

    // The device being edited, set by the network window; only read here.
    TPROFINET_Device* Device = nullptr;
    // The working copy of the device's slots, in the same order.
    TOwnedList<TPROFINET_Slot> SlotList;
    // The items the grid's drop-down list offers for the cell being edited, as the editor
    // choice handlers set them.
    QStringList Combo_Items;

    void Prepare_Temp_Data();
    void Init_Table();
    void Compile_Def_Val_Table();
    void Show_Submodule_Parameters(TPROFINET_Subslot* SubSlot);
    // -1 when not found.
    int GetSlotIndex(int ID_Slot) const;
    int GetSubslotIndex(int ID_Subslot, const TPROFINET_Module* Module) const;
    // The trimmed text before the first blank, or the whole text when it has none.
    static QString DeleteDescFromSubSlotIndex(const QString& SubSlotCell);
    void Set_Lang();

    // The working slot and subslot of a slot grid row; nullptr where there is none.
    TPROFINET_Slot* Row_Slot(int ARow) const;
    TPROFINET_Subslot* Row_Subslot(int ARow) const;
    // The subslot the parameter grid shows: that of the slot grid's selected row.
    TPROFINET_Subslot* Shown_Subslot() const;
    // The record and parameter of a parameter grid row; Param is nullptr for a group row.
    bool Param_At(int ARow, TParametersGroup*& Group, TParam*& Param) const;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void ASG_SlotModuleGetEditorType(TObject* Sender, int ACol, int ARow, TEditorType& AEditor);
    void ASG_SlotModuleComboChange(TObject* Sender, int ACol, int ARow, int AItemIndex, QString ASelection);
    // The end of a text edit, told as the grid checks the value before its cell takes it: the
    // value goes into the edited row's own subslot (or parameter) at once, before a click, a
    // key or OK can show or take another.
    void ASG_SlotModuleCellValidate(TObject* Sender, int ACol, int ARow, QString& Value, bool& Valid);
    void ASG_SlotModuleCheckBoxChange(TObject* Sender, int ACol, int ARow, bool State);
    void ASG_SlotModuleClickCell(TObject* Sender, int ARow, int ACol);
    // Escape, heard once the list it closed is gone.
    void ASG_SlotModuleKeyPress(TObject* Sender, QChar& Key);
    void ASG_SlotModuleEditCellDone(TObject* Sender, int ACol, int ARow);
    // Before the selected slot row moves.
    void ASG_SlotModuleSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void ASG_ModPropGetEditorType(TObject* Sender, int ACol, int ARow, TEditorType& AEditor);
    void ASG_ModPropComboChange(TObject* Sender, int ACol, int ARow, int AItemIndex, QString ASelection);
    // A value that does not fit its parameter is refused with its message, and the cell shows
    // the parameter's value again; leaving by the close box or Cancel, it is refused untold.
    void ASG_ModPropCellValidate(TObject* Sender, int ACol, int ARow, QString& Value, bool& Valid);
    // Escape, heard once the value list it closed is gone.
    void ASG_ModPropKeyPress(TObject* Sender, QChar& Key);
    void ASG_ModPropEditCellDone(TObject* Sender, int ACol, int ARow);

protected:
    void Loaded() override;

private:
    void Write_Subslot_Row(int Row, const TPROFINET_Slot& Slot, const TPROFINET_Subslot& Subslot);
    // The one row of a slot without module, or with a module without subslots.
    void Write_Slot_Only_Row(int Row, const TPROFINET_Slot& Slot);
    void Write_Cell(int Col, int Row, const QString& Text, bool ReadOnly, TColor Color);
    // The slot grid row where Slot's rows begin.
    int First_Row_Of(const TPROFINET_Slot& Slot) const;
    // The slot grid rebuilt after a pick in row ARow of Slot's rows (nullptr when the row holds
    // no slot): the current row, and an editor open on it, stay on Slot's rows.
    void Rebuild_Around(const TPROFINET_Slot* Slot, int ARow);

    // The slot's module from a pick in its open list; Module nullptr takes the module out.
    void Pick_Module(TPROFINET_Slot& Slot, const TModuleRef& Module);
    // The slot as its open Module list found it, given back.
    void Restore_Kept_Slot();
    // The subslot's submodule from a pick in its open list; Submodule nullptr takes it out.
    void Pick_Submodule(TPROFINET_Subslot& Subslot, const TSubmoduleRef& Submodule);
    // The subslot as its open Submodule list found it, given back.
    void Restore_Kept_Subslot();

    // The working copy as the window showed it when it opened.
    QString Shown_Slots;
    // The slot whose Module list is open, as the list found it, from its first pick on: the
    // subslots and all the user set under them, until the edit ends.
    struct TKeptSlot {
        TPROFINET_Slot* Slot = nullptr;
        TModuleRef Module;
        TSubslotOwnedList Subslots;
    } Kept;
    // The same for a subslot whose Submodule list is open: its submodule and parameter values.
    struct TKeptSubslot {
        TPROFINET_Subslot* Subslot = nullptr;
        TSubmoduleRef Submodule;
        TParamGroupList Parameters;
    } Kept_Subslot;
    // The value a parameter's open list found, from its first pick on.
    struct TKeptValue {
        TParam* Param = nullptr;
        QString Value;
    } Kept_Value;
};

extern TFPROFINET_Modules_Def* FPROFINET_Modules_Def;
