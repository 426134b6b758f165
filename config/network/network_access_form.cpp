/*
 * Keeps a PROFINET network in a dialog: the devices read from the project's network file fill a
 * grid, and the selected device's properties sit in a scrolling panel below a splitter. Buttons
 * and double clicks add devices from the catalog, delete them, or open the module window.
 * Shown_Index names the device the panel shows, and typed name and address fields are stored into
 * it. Showing_Data keeps the change handlers quiet while the panel is being filled. FormShow
 * reloads the network and keeps its text for the close-time discard question, and OK saves only a
 * network whose names, addresses and answer times pass.
 */
#include "config/network/network_access_form.h"

#include "config/network/modules_def_form.h"
#include "config/network/network_file.h"
#include "config/tables/table_frame.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/scrolling_win_control.h"
#include "platform/controls/splitter.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/core/exception.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/files.h"
#include "platform/xml/xml_document.h"
#include "profinet/catalog/catalog_form.h"
#include "profinet/gsdml/gsdml.h"
#include "common/buttons/lb_button.h"
#include "common/state/program_state.h"
#include "common/state/configuration_files.h"

#include <algorithm>

TFPROFINET_Network_Access* FPROFINET_Network_Access = nullptr;

namespace {

constexpr int Client_Width = 1150;
constexpr int Client_Height = 583;
constexpr int Properties_Height = 193;
constexpr int Splitter_Height = 4;
// 583 - 69 - 40 - 193 - 4 leaves 277 pixels for the device list and its button row.
constexpr int Device_Panel_Height = Client_Height - 69 - 40 - Properties_Height - Splitter_Height;
constexpr int Button_Row_Height = 40;
// Room of a drop-down list beside its longest item: the frame, the text's margin and the arrow.
constexpr int Combo_Extra = 3 + 4 + 21;
// These are the six device list columns, left to right. Show_Device_List sets each column back to
// its width here before it autosizes it.
constexpr int Column_Widths[] = {65, 200, 200, 200, 200, 158};
// The answer time-out factors the answer list offers.
constexpr int First_Answer_Factor = 3;
// This gives 253 items. Item index k stands for factor k + 3, and a device's FAnswerTime holds
// that index, not the factor.
constexpr int Last_Answer_Factor = 255;
constexpr int Text_Device = 1146;
constexpr int Text_Copy_Failed = 1147;

void Error_Box(const QString& Text) { MessageDlg(Text, mtError, mbOK); }

// The one-pixel bitmap is there only for its canvas, which measures Text in Font.
int Text_Width(const TFont& Font, const QString& Text) {
    TBitmap bitmap(1, 1);
    bitmap.Canvas().Font.Assign(Font);
    return bitmap.Canvas().TextWidth(Text);
}

}  // namespace

TFPROFINET_Network_Access::TFPROFINET_Network_Access(TComponent* AOwner)
    : TForm(AOwner), XML1(std::make_unique<TXMLDocument>(nullptr)) {}

TFPROFINET_Network_Access::~TFPROFINET_Network_Access() = default;

void TFPROFINET_Network_Access::Loaded() {
    // This must come first, because the lines below use P_Title, Btn_OK and Btn_Cancel.
    static_cast<TDialogFrame&>(*this) = Build_Dialog_Frame(*this, Client_Width, Client_Height);
    // Cancel closes at once. OK runs Btn_OKClick, which sets mrOk itself and only after its checks
    // and the save pass.
    Btn_Cancel->ModalResult = mrCancel;
    Btn_OK->OnClick = [this](TObject* s) { Btn_OKClick(s); };

    const int top = P_Title->Height();
    P_Device = Place_Control<TPanel>(*this, this, "P_Device", 0, top, Client_Width, Device_Panel_Height);
    P_Device->BevelOuter = bvNone;
    P_Device->Anchors = akLeft | akTop | akRight;
    // The grid is 237 pixels high, the panel less the 40-pixel button row below it.
    ACG_ListDevice = Place_Control<TExColumnGrid>(*this, P_Device, "ACG_ListDevice", 0, 0, Client_Width,
                                                  Device_Panel_Height - Button_Row_Height);
    ACG_ListDevice->Anchors = akLeft | akTop | akRight | akBottom;
    ACG_ListDevice->SetColCount(6);
    // This is the header row plus one body row. Show_Device_List keeps at least these two, even
    // with no devices.
    ACG_ListDevice->SetRowCount(2);
    ACG_ListDevice->SetFixedCols(0);
    ACG_ListDevice->SetFixedRows(1);
    // A click selects the whole row, and no cell can be edited.
    ACG_ListDevice->SetOptions((ACG_ListDevice->Options() | goRowSelect) & ~goEditing);
    for (int c = 0; c < 6; ++c) {
        TGridColumnItem* column = ACG_ListDevice->Columns().Items(c);
        column->SetWidth(Column_Widths[c]);
        column->ReadOnly = true;
    }
    ACG_ListDevice->OnClickCell = [this](TObject* s, int r, int c) { ACG_ListDeviceClickCell(s, r, c); };
    ACG_ListDevice->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { ACG_ListDeviceSelectCell(s, c, r, can); };
    ACG_ListDevice->OnDblClickCell = [this](TObject* s, int r, int c) { ACG_ListDeviceDblClickCell(s, r, c); };

    P_Device_Buttons = Place_Control<TPanel>(*this, P_Device, "P_Device_Buttons", 0,
                                             Device_Panel_Height - Button_Row_Height, Client_Width, Button_Row_Height);
    P_Device_Buttons->BevelOuter = bvNone;
    P_Device_Buttons->Anchors = akLeft | akRight | akBottom;
    int left = 16;
    // The three buttons, each 150 wide, start at x 16, 176 and 336.
    for (auto [button, name] : {std::pair{&Btn_Add_Catalog, "Btn_Add_Catalog"},
                                std::pair{&Btn_Delete_Device, "Btn_Delete_Device"},
                                std::pair{&Btn_Modules, "Btn_Modules"}}) {
        *button = Place_Control<TLbButton>(*this, P_Device_Buttons, name, left, 7, 150, 26);
        (*button)->ShowHint = true;
        left += 160;
    }
    Btn_Add_Catalog->OnClick = [this](TObject* s) { Btn_Add_CatalogClick(s); };
    Btn_Delete_Device->OnClick = [this](TObject* s) { Btn_Delete_DeviceClick(s); };
    Btn_Modules->OnClick = [this](TObject* s) { Btn_ModulesClick(s); };

    // The user shares the height between the device list and the properties, which scroll
    // when they get less than they need.
    Splitter1 = Place_Control<TSplitter>(*this, this, "Splitter1", 0, top + Device_Panel_Height, Client_Width,
                                         Splitter_Height);
    ScrollBox1 = Place_Control<TScrollingWinControl>(*this, this, "ScrollBox1", 0,
                                                     top + Device_Panel_Height + Splitter_Height, Client_Width,
                                                     Properties_Height);
    ScrollBox1->SetParentColor(true);
    ScrollBox1->VertScrollBar().Increment = 16;
    // The splitter trades height between these two neighbours.
    Splitter1->Above = P_Device;
    Splitter1->Below = ScrollBox1;
    // After a move the vertical bar may appear or go, so the panel width is fitted again.
    Splitter1->OnMoved = [this](TObject*) { Fit_Properties(); };
    P_Device_Properties =
        Place_Control<TPanel>(*this, ScrollBox1, "P_Device_Properties", 0, 0, Client_Width, Properties_Height);
    P_Device_Properties->BevelOuter = bvNone;
    TPanel* p = P_Device_Properties;
    const auto label = [&](TLabel*& field, const char* name, int x, int y) {
        field = Place_Control<TLabel>(*this, p, name, x, y, 0, 0);
    };
    label(L_Dev_DevProp, "L_Dev_DevProp", 8, 4);
    L_Dev_DevProp->Font().SetStyle(fsBold);
    label(L_Dev_DevProp_NameStation, "L_Dev_DevProp_NameStation", 16, 27);
    E_Dev_DevProp_NameStation = Place_Control<TEdit>(*this, p, "E_Dev_DevProp_NameStation", 180, 24, 400, 21);
    label(L_Dev_DevProp_IPAddress, "L_Dev_DevProp_IPAddress", 16, 53);
    E_Dev_DevProp_IPAddress = Place_Control<TEdit>(*this, p, "E_Dev_DevProp_IPAddress", 180, 50, 400, 21);
    CB_Dev_DevProp_New_Session_SPI =
        Place_Control<TCheckBox>(*this, p, "CB_Dev_DevProp_New_Session_SPI", 180, 76, 500, 17);
    label(L_Dev_CycTime, "L_Dev_CycTime", 8, 100);
    L_Dev_CycTime->Font().SetStyle(fsBold);
    label(L_Dev_CycTime_Update, "L_Dev_CycTime_Update", 16, 123);
    CB_Dev_CycTime_Update = Place_Control<TComboBox>(*this, p, "CB_Dev_CycTime_Update", 180, 120, 400, 21);
    label(L_Dev_CycTime_Answer, "L_Dev_CycTime_Answer", 16, 149);
    CB_Dev_CycTime_Answer = Place_Control<TComboBox>(*this, p, "CB_Dev_CycTime_Answer", 180, 146, 100, 21);
    label(L_Dev_CycTime_Answer_Real, "L_Dev_CycTime_Answer_Real", 290, 149);
    for (TWinControl* c : {static_cast<TWinControl*>(E_Dev_DevProp_NameStation),
                           static_cast<TWinControl*>(E_Dev_DevProp_IPAddress),
                           static_cast<TWinControl*>(CB_Dev_DevProp_New_Session_SPI),
                           static_cast<TWinControl*>(CB_Dev_CycTime_Update),
                           static_cast<TWinControl*>(CB_Dev_CycTime_Answer)})
        c->ShowHint = true;
    for (TEdit* edit : {E_Dev_DevProp_NameStation, E_Dev_DevProp_IPAddress}) {
        // OnEnter stamps the showing the field was entered in. E_Dev_DevProp_Exit then ignores the
        // exit of a field entered before the window was shown again.
        edit->OnEnter = [this](TObject*) { Field_Entered_In = Showings; };
        edit->OnExit = [this](TObject* s) { E_Dev_DevProp_Exit(s); };
    }
    CB_Dev_CycTime_Update->OnChange = [this](TObject* s) { CB_Dev_Change(s); };
    CB_Dev_CycTime_Answer->OnChange = [this](TObject* s) { CB_Dev_Change(s); };
    CB_Dev_DevProp_New_Session_SPI->OnClick = [this](TObject* s) { CB_Dev_DevProp_New_Session_SPIClick(s); };
    P_Device_Properties->OnResize = [this](TObject* s) { P_Device_PropertiesResize(s); };
    // This sizes the two edits once for the panel's starting width, before any resize comes.
    P_Device_PropertiesResize(P_Device_Properties);

    Fit_Properties();

    // On close, the user is asked whether to discard the changes only when Network_Changed reports
    // one.
    Confirm_Discard_On_Close(*this, [this] { return Network_Changed(); }, Discard_Question_Id);
    OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) { FormMouseWheel(s, sh, d, p, h); };
    Buttons_Last_In_Tab_Order();
    // The create and show handlers are hooked last, once every control they touch has been placed.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TFPROFINET_Network_Access::FormCreate(TObject*) {
    QStringList factors;
    // The answer list is filled once, here, not on each showing. Show_Data_Device only picks an
    // index in it.
    for (int f = First_Answer_Factor; f <= Last_Answer_Factor; ++f) factors << QString::number(f);
    CB_Dev_CycTime_Answer->SetItems(factors);
    L_SW_Code->SetCaption(SW_Code);
    Set_Lang();
}

void TFPROFINET_Network_Access::FormShow(TObject*) {
    // What the panel still shows belongs to no device of the network read afresh.
    Shown_Index = -1;
    // Raising the count makes each Field_Entered_In stamped in an earlier showing stale.
    ++Showings;
    List_PROFINET_Device.clear();
    // The subnet is read first, because the IP address checks in Store_Field and Btn_OKClick
    // compare against it.
    Subnet = Read_Master_Subnet();
    Load_PROFINET_Network_Project();
    Show_Device_List();
    if (!List_PROFINET_Device.empty()) {
        // The first device's row is selected, and its data is shown by an explicit call rather
        // than left to the selection.
        Select_Row(1);
        Show_Data_Device(0);
    } else {
        Show_Data_Device(-1);
    }
    // This snapshot is taken after the panel is filled. Network_Changed compares the live list
    // against it.
    Shown_Network = Network_Text(List_PROFINET_Device);
}

bool TFPROFINET_Network_Access::Network_Changed() {
    // A field typed into but not left yet holds a change too.
    return Typed_Field() || Network_Text(List_PROFINET_Device) != Shown_Network;
}

void TFPROFINET_Network_Access::Set_Lang() {
    SetCaption(Lang(1100));
    L_SW_Desc->SetCaption(Lang(1101));
    // The six column headers take the text ids 1102 to 1107 in order.
    for (int c = 0; c < 6; ++c) ACG_ListDevice->Columns().Items(c)->SetHeader(Lang(1102 + c));
    Btn_Add_Catalog->SetCaption(Lang(1108));
    Btn_Add_Catalog->SetHint(Lang(1109));
    Btn_Delete_Device->SetCaption(Lang(1110));
    Btn_Delete_Device->SetHint(Lang(1111));
    Btn_Modules->SetCaption(Lang(1112));
    Btn_Modules->SetHint(Lang(1113));
    L_Dev_DevProp->SetCaption(Lang(1114));
    L_Dev_DevProp_NameStation->SetCaption(Lang(1115));
    E_Dev_DevProp_NameStation->SetHint(Lang(1116));
    L_Dev_DevProp_IPAddress->SetCaption(Lang(1117));
    E_Dev_DevProp_IPAddress->SetHint(Lang(1118));
    CB_Dev_DevProp_New_Session_SPI->SetCaption(Lang(1136));
    CB_Dev_DevProp_New_Session_SPI->SetHint(Lang(1137));
    L_Dev_CycTime->SetCaption(Lang(1119));
    L_Dev_CycTime_Update->SetCaption(Lang(1120));
    CB_Dev_CycTime_Update->SetHint(Lang(1121));
    L_Dev_CycTime_Answer->SetCaption(Lang(1122));
    CB_Dev_CycTime_Answer->SetHint(Lang(1123));
    Btn_OK->SetCaption(Lang(1124));
    Btn_OK->SetHint(Lang(1125));
    Btn_Cancel->SetCaption(Lang(1126));
    Btn_Cancel->SetHint(Lang(1127));
}

// ---- the device list

void TFPROFINET_Network_Access::Show_Device_List() {
    const int count = static_cast<int>(List_PROFINET_Device.size());
    // Three devices give four rows. An empty list still gets two rows, and its body row is blanked
    // just below.
    ACG_ListDevice->SetRowCount(std::max(2, count + 1));
    // Row 1 is blanked first, so that an emptied list does not keep the texts of the last device
    // shown there.
    for (int c = 0; c < 6; ++c) ACG_ListDevice->SetCells(c, 1, QString());
    for (int i = 0; i < count; ++i) {
        const TGSDML* gsdml = List_PROFINET_Device[size_t(i)]->GSDML();
        const auto& body = gsdml->ProfileBody;
        const int r = i + 1;
        // Column 0 shows the zero-based index, while the grid row is that index plus 1. The device
        // numbers in OK's messages count the same way.
        ACG_ListDevice->SetCells(0, r, QString::number(i));
        ACG_ListDevice->SetCells(1, r, body.DeviceIdentity.VendorName());
        ACG_ListDevice->SetCells(2, r, body.DeviceFunction.Family.MainFamily());
        ACG_ListDevice->SetCells(3, r, body.DeviceFunction.Family.ProductFamily());
        ACG_ListDevice->SetCells(4, r, gsdml->GSDML_FileName());
        ACG_ListDevice->SetCells(5, r, QString());
    }
    // Vendors and file names run longer than the designed columns: those grow to their texts.
    for (int c = 0; c < 6; ++c) {
        ACG_ListDevice->Columns().Items(c)->SetWidth(Column_Widths[c]);
        ACG_ListDevice->AutoSizeColWidth(c, true);
    }
}

int TFPROFINET_Network_Access::Selected_Row() const { return ACG_ListDevice->Row(); }

void TFPROFINET_Network_Access::Select_Row(int Row) {
    // The row is clamped to the body rows. With an empty list that is row 1, a blank row that
    // Selected_Device maps to nullptr.
    ACG_ListDevice->SetRow(std::clamp(Row, 1, ACG_ListDevice->RowCount() - 1));
}

TPROFINET_Device* TFPROFINET_Network_Access::Selected_Device() const {
    // Row 1 is device 0. The header row, or the blank row of an empty list, gives nullptr.
    const int index = Selected_Row() - 1;
    if (index < 0 || index >= static_cast<int>(List_PROFINET_Device.size())) return nullptr;
    return List_PROFINET_Device[size_t(index)].get();
}

void TFPROFINET_Network_Access::ACG_ListDeviceClickCell(TObject*, int ARow, int) {
    // A click on the header leaves the selected row, and with it the shown device, as it is:
    // an emptied panel would otherwise be stored into that device on the next edit.
    if (ARow < 1) return;
    Select_Row(ARow);
    // A click on the selected row shows its device afresh; a refused field keeps its row.
    if (Selected_Row() == ARow) Show_Data_Device(ARow - 1);
}

void TFPROFINET_Network_Access::ACG_ListDeviceSelectCell(TObject*, int, int ARow, bool& CanSelect) {
    // Keys, the wheel and code move the row as a click does, and every edit stores into the
    // selected row: the panel shows the device of the row about to be selected. A field typed
    // into for the device shown so far is stored first; one it refuses keeps its row.
    if (ARow == Selected_Row() || ARow < 1) return;
    // Until this handler returns, Selected_Row still names the old row, so the typed field is
    // checked against the device shown so far.
    if (!Store_Typed_Field()) {
        CanSelect = false;
        return;
    }
    Show_Data_Device(ARow - 1);
}

void TFPROFINET_Network_Access::ACG_ListDeviceDblClickCell(TObject*, int ARow, int) {
    // A row of -1 adds a device from the catalog, and a body row opens its modules. The header
    // row, 0, does nothing.
    if (ARow == -1) Add_Device();
    else if (ARow >= 1) Modules_Definition();
}

// ---- the properties panel

void TFPROFINET_Network_Access::Show_Data_Device(int Index) {
    // Setting the check box and the lists below fires their change handlers. This flag makes those
    // handlers store nothing while the panel is filled.
    Showing_Data = true;
    const bool valid = Index >= 0 && Index < static_cast<int>(List_PROFINET_Device.size());
    // An invalid index leaves no shown device, so Field_Of returns nullptr and no typed text is
    // stored anywhere.
    Shown_Index = valid ? Index : -1;
    if (valid) {
        const TPROFINET_Device& device = *List_PROFINET_Device[size_t(Index)];
        E_Dev_DevProp_NameStation->SetText(device.FNameOfStation);
        E_Dev_DevProp_IPAddress->SetText(device.FIPAddress);
        CB_Dev_DevProp_New_Session_SPI->SetChecked(device.FNewSessionSPI);
        Show_Update_Times(device);
        // FAnswerTime is the list's item index: with a stored 0, the combo shows factor 3.
        CB_Dev_CycTime_Answer->SetItemIndex(device.FAnswerTime);
        Show_Answer_Time(device, CB_Dev_CycTime_Answer->ItemIndex());
    } else {
        E_Dev_DevProp_NameStation->SetText(QString());
        E_Dev_DevProp_IPAddress->SetText(QString());
        CB_Dev_DevProp_New_Session_SPI->SetChecked(false);
        // Emptying the entries along with the items makes Update_Time_Change reject every index
        // until a device is shown again.
        Update_Time_Entries.clear();
        CB_Dev_CycTime_Update->Clear();
        CB_Dev_CycTime_Update->SetItemIndex(-1);
        CB_Dev_CycTime_Answer->SetItemIndex(-1);
        L_Dev_CycTime_Answer_Real->SetCaption(QString());
    }
    // The panel takes its designed height back, whatever height it held before.
    P_Device_Properties->SetHeight(Properties_Height);
    Showing_Data = false;
}

void TFPROFINET_Network_Access::Show_Update_Times(const TPROFINET_Device& Device) {
    // Send clocks and reduction ratios with the same product give the same time: the user
    // picks a time, once.
    QStringList times;
    Update_Time_Entries.clear();
    int width = 0;
    // For example, times {"1","2","2","4"} give the items 1, 2 and 4 with the entries {0,1,3}.
    // Each item keeps the first position its time holds.
    for (int k = 0; k < Device.UpdateTimeVal.size(); ++k) {
        const QString& time = Device.UpdateTimeVal[k];
        if (times.contains(time)) continue;
        times << time;
        Update_Time_Entries.push_back(k);
        width = std::max(width, Text_Width(CB_Dev_CycTime_Update->Font(), time));
    }
    CB_Dev_CycTime_Update->SetItems(times);
    // QStringList::value gives an empty string for an FUpdateTime out of range. That string is
    // most likely not in the list, so nothing gets selected.
    CB_Dev_CycTime_Update->SetItemIndex(times.indexOf(Device.UpdateTimeVal.value(Device.FUpdateTime)));
    // The list is at least as wide as "0000", plus the room of its frame, margin and arrow.
    CB_Dev_CycTime_Update->SetWidth(std::max(width, Text_Width(CB_Dev_CycTime_Update->Font(), "0000")) + Combo_Extra);
}

bool TFPROFINET_Network_Access::Show_Answer_Time(const TPROFINET_Device& Device, int Index) {
    long double time = 0;
    // The computed time is shown even when the check refuses the index, so the user sees the time
    // that was refused.
    const bool allowed = Device.CheckAnswerTime(Index, time);
    L_Dev_CycTime_Answer_Real->SetCaption(Milliseconds_Text(time));
    return allowed;
}

void TFPROFINET_Network_Access::Refuse(const QString& Text, TWinControl* Control) {
    // The flag stays up while the message box and the focus move run, so the field's own exit
    // handler does not check a second time meanwhile.
    Refusing = true;
    // The refused text is kept so that Store_Typed_Field stays silent while the same text is still
    // in the field. Only a changed text is reported again.
    if (auto* edit = dynamic_cast<TEdit*>(Control)) Refused_Text = edit->Text();
    Error_Box(Text);
    if (Control->CanFocus()) Control->SetFocus();
    Refusing = false;
}

void TFPROFINET_Network_Access::E_Dev_DevProp_Exit(TObject* Sender) {
    // Leaving for Cancel checks nothing: Cancel throws the fields away, and so do Esc and the
    // close box, which leave the focus in the field as the window goes; the exit of a field
    // from an earlier showing comes when the text it held is gone.
    if (Refusing || ActiveControl() == Btn_Cancel || ModalResult() == mrCancel || Field_Entered_In != Showings) return;
    // Leaving the field reports a fault in a message box, even when the same text was refused
    // before.
    Store_Field(static_cast<TEdit*>(Sender), true);
}

TPROFINET_Device* TFPROFINET_Network_Access::Shown_Device() const {
    // at() throws for an index past the list's end. That is why Delete_Device and FormShow set
    // Shown_Index to -1 before they shrink or clear the list.
    return Shown_Index < 0 ? nullptr : List_PROFINET_Device.at(size_t(Shown_Index)).get();
}

QString* TFPROFINET_Network_Access::Field_Of(TEdit* Edit) const {
    TPROFINET_Device* device = Shown_Device();
    if (!device) return nullptr;
    // Any edit other than the station name maps to the IP address.
    return Edit == E_Dev_DevProp_NameStation ? &device->FNameOfStation : &device->FIPAddress;
}

bool TFPROFINET_Network_Access::Field_Changed(TEdit* Edit) const {
    const QString* field = Field_Of(Edit);
    // With no device shown, nothing counts as changed.
    return field && *field != Edit->Text();
}

TEdit* TFPROFINET_Network_Access::Typed_Field() const {
    for (TEdit* edit : {E_Dev_DevProp_NameStation, E_Dev_DevProp_IPAddress})
        if (edit->Focused() && Field_Changed(edit)) return edit;
    return nullptr;
}

bool TFPROFINET_Network_Access::Store_Typed_Field() {
    TEdit* edit = Typed_Field();
    // When no field is typed into, this succeeds at once. Tell is false when the text is the one
    // refused last, so the row change is blocked without a second box.
    return !edit || Store_Field(edit, Refused_Text != edit->Text());
}

bool TFPROFINET_Network_Access::Store_Field(TEdit* Edit, bool Tell) {
    QString* field = Field_Of(Edit);
    if (!field) return true;
    const QString text = Edit->Text();
    const bool isName = Edit == E_Dev_DevProp_NameStation;
    QString fault;
    // Each check returns true when the text fails and writes the reason into fault. The address
    // check also gets the subnet, the list and the shown device.
    if (isName ? Name_Of_Station_Fault(text, fault)
               : IP_Address_Fault(text, Subnet, List_PROFINET_Device, Shown_Device(), fault)) {
        if (Tell) Refuse(fault, Edit);
        return false;
    }
    *field = text;
    // Clearing the remembered text makes a later refusal of that same text report again.
    Refused_Text.clear();
    return true;
}

void TFPROFINET_Network_Access::CB_Dev_DevProp_New_Session_SPIClick(TObject*) {
    if (Showing_Data) return;
    // The check box and the two time lists write into the selected row's device, not into
    // Shown_Device.
    if (TPROFINET_Device* device = Selected_Device())
        device->FNewSessionSPI = CB_Dev_DevProp_New_Session_SPI->Checked();
}

void TFPROFINET_Network_Access::CB_Dev_Change(TObject* Sender) {
    if (Showing_Data) return;
    if (Sender == CB_Dev_CycTime_Update) Update_Time_Change();
    else if (Sender == CB_Dev_CycTime_Answer) Answer_Time_Change();
}

void TFPROFINET_Network_Access::Update_Time_Change() {
    TPROFINET_Device* device = Selected_Device();
    if (!device) return;
    // These are saved first, because by the comment below CheckUpdateTime changes the device's
    // timing even when it refuses.
    const int sendClock = device->SendClock();
    const int reductionRadio = device->ReductionRadio();
    const int shown = CB_Dev_CycTime_Update->ItemIndex();
    // An index of -1, or a list emptied for no device, changes nothing.
    if (shown < 0 || shown >= int(Update_Time_Entries.size())) return;
    // The same time again keeps the device's own pair of send clock and reduction ratio.
    const QString time = CB_Dev_CycTime_Update->Text();
    // For example, with FUpdateTime 2 and entry 1 holding the same time, picking that time keeps 2
    // instead of switching to 1.
    const int entry = device->UpdateTimeVal.value(device->FUpdateTime) == time ? device->FUpdateTime
                                                                               : Update_Time_Entries[size_t(shown)];
    if (!device->CheckUpdateTime(entry)) {
        // The check took the refused entry's timing; the device keeps what it had, so that a
        // refused update time is never saved.
        device->Restore_Timing(device->FUpdateTime, sendClock, reductionRadio, device->FAnswerTime);
        // The message ends with the device's minimum interval, converted from send clock units to
        // milliseconds.
        return Refuse(Lang(1133) + Milliseconds_Text(Send_Clock_Units_ms(device->FMinDevInterval)),
                      CB_Dev_CycTime_Update);
    }
    device->FUpdateTime = entry;
    // The new update time is kept even when the current answer time-out now goes over its limit.
    // The user is only warned, and OK refuses to save such a network.
    if (!Show_Answer_Time(*device, CB_Dev_CycTime_Answer->ItemIndex())) {
        Error_Box(Lang(1134));
        if (CB_Dev_CycTime_Answer->CanFocus()) CB_Dev_CycTime_Answer->SetFocus();
    }
}

void TFPROFINET_Network_Access::Answer_Time_Change() {
    TPROFINET_Device* device = Selected_Device();
    if (!device) return;
    if (!Show_Answer_Time(*device, CB_Dev_CycTime_Answer->ItemIndex()))
        return Refuse(Lang(1135), CB_Dev_CycTime_Answer);
    // Only an allowed factor is stored. A refused one leaves the device's FAnswerTime as it was.
    device->FAnswerTime = CB_Dev_CycTime_Answer->ItemIndex();
}

void TFPROFINET_Network_Access::P_Device_PropertiesResize(TObject*) {
    // The update list is as wide as its longest time (Show_Update_Times).
    const int width = P_Device_Properties->Width() - 191;
    E_Dev_DevProp_NameStation->SetWidth(width);
    E_Dev_DevProp_IPAddress->SetWidth(width);
}

void TFPROFINET_Network_Access::Fit_Properties() {
    // The properties scroll up and down only: they take the width the box leaves them beside
    // its vertical bar.
    ScrollBox1->UpdateScrollBars();
    P_Device_Properties->SetWidth(ScrollBox1->ClientWidth());
    ScrollBox1->UpdateScrollBars();
}

void TFPROFINET_Network_Access::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool& Handled) {
    // The form handles the wheel only when Wheel_Scrolls reports that it scrolled the box.
    Handled = Wheel_Scrolls(*ScrollBox1, WheelDelta, MousePos);
}

// ---- adding, deleting, modules

void TFPROFINET_Network_Access::Add_Device() {
    // The devices that could not be read stay in the network and count.
    if (static_cast<int>(List_PROFINET_Device.size() + Unread_Network.Devices().size()) >= Max_Devices)
        return Error_Box(Lang(1129));
    Select_Device_From_Catalog();
}

void TFPROFINET_Network_Access::Select_Device_From_Catalog() {
    // Nothing happens on Cancel, or when the catalog has no GSDML selected.
    if (FPROFINETCatalog->ShowModal() != mrOk || !FPROFINETCatalog->Selected_GSDML) return;
    const TGSDML& chosen = *FPROFINETCatalog->Selected_GSDML;
    const QString folder = IncludeTrailingPathDelimiter(Project_Path) + "GSDML" + PathDelim;
    const QString fileName = chosen.GSDML_FileName();
    // Devices already in the network may be built from the configuration's older copy.
    if (FileExists(folder + fileName) && !SameFileContents(chosen.GSDML_Path() + fileName, folder + fileName) &&
        MessageDlg(QStringLiteral("The configuration already holds another copy of %1, which the devices of this "
                                  "network are built from. Do you want to overwrite it with the catalog's file?")
                       .arg(fileName),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    const QString refusal = Configuration_Write_Refusal();
    if (!refusal.isEmpty()) return Error_Box(refusal);
    // The catalog's file is copied into the configuration's GSDML folder, and the decode below
    // reads that copy.
    if (!ForceDirectories(folder) || !CopyFile(chosen.GSDML_Path() + fileName, folder + fileName, false))
        return Error_Box(Lang(Text_Copy_Failed) + folder + fileName);
    auto gsdml = std::make_shared<TGSDML>();
    try {
        // A file that fails to decode, or throws while decoding, adds no device and shows no
        // message.
        if (!gsdml->Decode_GSDML(folder, fileName)) return;
    } catch (const Exception&) {
        return;
    }
    auto device = std::make_unique<TPROFINET_Device>();
    device->FDeviceName = FPROFINETCatalog->Selected_Device;
    device->FDeviceCategoryRef = FPROFINETCatalog->Selected_CategoryRef;
    device->SetGSDML(std::move(gsdml));
    device->ReadInfoFromGSDML();
    device->Take_Initial_Update_Time();
    List_PROFINET_Device.push_back(std::move(device));
    Show_Device_List();
    const int index = static_cast<int>(List_PROFINET_Device.size()) - 1;
    // The new device, last in the list, becomes the selected and shown row.
    Select_Row(index + 1);
    Show_Data_Device(index);
}

void TFPROFINET_Network_Access::Delete_Device() {
    const int row = Selected_Row();
    if (row < 1) return Error_Box(Lang(1128));
    if (!Selected_Device()) return;
    // This is reset before the erase, so nothing looks up the removed device through Shown_Index
    // while the list is redrawn.
    Shown_Index = -1;
    List_PROFINET_Device.erase(List_PROFINET_Device.begin() + (row - 1));
    Show_Device_List();
    // The row is clamped. Deleting device 2 of 3 (row 3) selects row 2. Deleting the only device
    // selects blank row 1, and the panel is emptied.
    Select_Row(row);
    Show_Data_Device(Selected_Row() - 1);
}

void TFPROFINET_Network_Access::Modules_Definition() {
    if (Selected_Row() < 1) return Error_Box(Lang(1130));
    TPROFINET_Device* device = Selected_Device();
    if (!device) return;
    TFPROFINET_Modules_Def& modules = *FPROFINET_Modules_Def;
    modules.Device = device;
    // The module window works on its own SlotList, which is prepared from the device before it is
    // shown.
    modules.Prepare_Temp_Data();
    if (modules.ShowModal() != mrOk) return;
    // Nothing is copied back when the device has no slots or the slot counts differ.
    if (device->SlotList.empty() || device->SlotList.size() != modules.SlotList.size()) return;
    for (size_t k = 0; k < device->SlotList.size(); ++k) {
        TPROFINET_Slot& slot = *device->SlotList[k];
        const TPROFINET_Slot& working = *modules.SlotList[k];
        // Slot by slot, the device takes the chosen module and a copy of the working subslot list.
        slot.Selected_Module = working.Selected_Module;
        slot.Copy_SubSlot_List(working.SubSlotList);
    }
}

// ---- the network file

void TFPROFINET_Network_Access::Load_PROFINET_Network_Project() {
    ::Load_PROFINET_Network_Project(*XML1, List_PROFINET_Device, Unread_Network);
}

void TFPROFINET_Network_Access::Save_PROFINET_Netword_Project() {
    ::Save_PROFINET_Netword_Project(*XML1, List_PROFINET_Device, Unread_Network);
}

void TFPROFINET_Network_Access::Btn_OKClick(TObject*) {
    // The fields are checked as the user leaves them; one never entered, or a name or address
    // another device took since, is caught here, before the network is saved.
    const TDevice_Fault fault = Network_Fault(Subnet, List_PROFINET_Device);
    // An Index below 0 means that every name and address passed.
    if (fault.Index >= 0) {
        Select_Row(fault.Index + 1);
        Show_Data_Device(fault.Index);
        TEdit* field = fault.Field == TDevice_Field::NameOfStation ? E_Dev_DevProp_NameStation : E_Dev_DevProp_IPAddress;
        // The device number in the message is the zero-based index shown in column 0.
        return Refuse(Lang(Text_Device) + QString::number(fault.Index) + ": " + fault.Message, field);
    }
    // A new update time may have left a device's answer time-out above its limit; such a
    // network is not saved.
    for (size_t i = 0; i < List_PROFINET_Device.size(); ++i) {
        long double time = 0;
        const TPROFINET_Device& device = *List_PROFINET_Device[i];
        // A device passes when its factor is allowed. A computed time of zero passes too.
        if (device.CheckAnswerTime(device.FAnswerTime, time) || time == 0) continue;
        Select_Row(int(i) + 1);
        Show_Data_Device(int(i));
        return Refuse(Lang(1135), CB_Dev_CycTime_Answer);
    }
    try {
        Save_PROFINET_Netword_Project();
    } catch (const Exception& e) {
        // When the save throws, its message is shown and the dialog stays open, with no modal
        // result set.
        return Error_Box(e.Message);
    }
    SetModalResult(mrOk);
}
