/*
 * Writes the PROFINET device list as XML (Device, Slots, Slot, Subslots, Subslot, Parameters,
 * ParamGroup, Param) and rebuilds devices from the records Read_Network_File returns. Reading
 * rebuilds each device from its GSDML copy first, then lays the stored choices over it wherever
 * IDs and counts still match; each part that does not match is collected in a dropped list and
 * reported. A device that cannot be rebuilt at all is kept as its XML element in TUnread_Network.
 * The save then writes it back near its old position. Unread.File is marked on load when something
 * is reported, and Keep is called on it before a save rewrites the file.
 */
#include "config/network/network_file.h"

#include "config/network/network_file_reader.h"
#include "platform/core/exception.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/files.h"
#include "platform/xml/xml_document.h"
#include "profinet/gsdml/gsdml.h"
#include "common/state/program_state.h"
#include "common/state/configuration_files.h"

namespace {

// Each attribute has its own pair of texts ("Y"/"N", "1"/"0", "true"/"false"), and reading
// compares against the same "Y" or "1" with Is.
QString Flag(bool value, const char* yes, const char* no) {
    return QString::fromLatin1(value ? yes : no);
}

// ---- Writing

void Write_Param(IXMLNode node, const TParam& param) {
    // Every parameter field becomes a text attribute, numbers in decimal.
    node.SetAttribute("Value", param.FValue);
    node.SetAttribute("Mnemonic", param.FMnemonic);
    node.SetAttribute("ByteOffset", QString::number(param.FByteOffset));
    node.SetAttribute("BitOffset", QString::number(param.FBitOffset));
    node.SetAttribute("BitLength", QString::number(param.FBitLength));
    node.SetAttribute("Name", param.FName);
    node.SetAttribute("Length", QString::number(param.FLength));
    node.SetAttribute("DataType", param.FDataType);
    node.SetAttribute("DefaultValue", param.FDefaultValue);
}

void Write_Subslot(IXMLNode node, const TPROFINET_Subslot& subslot) {
    // A subslot without a selected submodule still writes every attribute, with an empty ID and
    // zeros, so each Subslot element has the same attributes.
    const TPROFINET_Submodule* submodule = subslot.Selected_SubModule.get();
    node.SetAttribute("SubslotNumber", QString::number(subslot.FSubslotNum));
    node.SetAttribute("Submodule_ID", submodule ? submodule->FID : QString());
    node.SetAttribute("Submodule_IdentNumber", QString::number(submodule ? submodule->FIdentNumber : 0u));
    node.SetAttribute("Submodule_LenIN", QString::number(submodule ? submodule->FDataLenIn : 0));
    node.SetAttribute("Submodule_LenOUT", QString::number(submodule ? submodule->FDataLenOut : 0));
    node.SetAttribute("API", QString::number(submodule ? submodule->FAPI : 0u));
    node.SetAttribute("ParameterizationDisallowed",
                      Flag(submodule && submodule->FParameterizationDisallowed, "true", "false"));
    node.SetAttribute("StartAddIn", QString::number(subslot.FStartAddIn));
    node.SetAttribute("QuantityIn", QString::number(subslot.FQuantityIn));
    node.SetAttribute("StartAddOut", QString::number(subslot.FStartAddOut));
    node.SetAttribute("QuantityOut", QString::number(subslot.FQuantityOut));
    node.SetAttribute("Status", Flag(subslot.FStatus, "Y", "N"));
    node.SetAttribute("Word_Pos", Flag(subslot.FWord_Pos, "Y", "N"));
    node.SetAttribute("Mnemonic", subslot.FMnemonic);
    // The Parameters element is written only when groups exist; on reading, a stored list with no
    // groups is never reported as a mismatch.
    if (subslot.ParametersList.empty()) return;
    IXMLNode parameters = node.AddChild("Parameters");
    for (const auto& group : subslot.ParametersList) {
        IXMLNode g = parameters.AddChild("ParamGroup");
        g.SetAttribute("GroupName", group->FGroupName);
        g.SetAttribute("Index", QString::number(group->FInd));
        g.SetAttribute("DataConst", group->FDataConst);
        g.SetAttribute("DataByteOffset", QString::number(group->FDataByteOffset));
        g.SetAttribute("Length", QString::number(group->FLength));
        for (const auto& param : group->Parameters_List) Write_Param(g.AddChild("Param"), *param);
    }
}

void Write_Slot(IXMLNode node, const TPROFINET_Slot& slot) {
    const TPROFINET_Module* module = slot.Selected_Module.get();
    node.SetAttribute("Module_ID", module ? module->FID : QString());
    node.SetAttribute("ModuleIdentNumber", QString::number(module ? module->FModuleIdentNumber : 0u));
    node.SetAttribute("SlotNumber", QString::number(slot.FSlotNum));
    // A slot without a module, or one with no subslots, writes only its IDs and number, which
    // reading sees as an empty subslot list.
    if (module == nullptr || slot.SubSlotList.empty()) return;
    IXMLNode subslots = node.AddChild("Subslots");
    for (const auto& subslot : slot.SubSlotList) Write_Subslot(subslots.AddChild("Subslot"), *subslot);
}

void Write_Device(IXMLNode node, const TPROFINET_Device& device) {
    // A device without a description is written with an empty file name.
    node.SetAttribute("GSDML_FileName", device.GSDML() ? device.GSDML()->GSDML_FileName() : QString());
    node.SetAttribute("NameOfStation", device.FNameOfStation);
    node.SetAttribute("DeviceName", device.FDeviceName);
    node.SetAttribute("DeviceCategoryRef", device.FDeviceCategoryRef);
    node.SetAttribute("IPAddress", device.FIPAddress);
    node.SetAttribute("NewSessionSPI", Flag(device.FNewSessionSPI, "1", "0"));
    node.SetAttribute("UpdateTime", QString::number(device.FUpdateTime));
    // Send clock and reduction ratio come through accessors, and reading hands them back together
    // through Restore_Timing.
    node.SetAttribute("SendClock", QString::number(device.SendClock()));
    node.SetAttribute("ReductionRadio", QString::number(device.ReductionRadio()));
    node.SetAttribute("AnswerTime", QString::number(device.FAnswerTime));
    if (device.SlotList.empty()) return;
    IXMLNode slotsNode = node.AddChild("Slots");
    for (const auto& slot : device.SlotList) Write_Slot(slotsNode.AddChild("Slot"), *slot);
}

// ---- Reading

// Stored parts that no longer match the description copy are not read; each is named in
// Dropped, so the user hears of it before a save writes the description's defaults over them.
using TDropped = QStringList;

// For example ("slot 2", 3, "subslots", 2) gives "slot 2: 3 stored subslots, the description has
// 2".
QString countMismatch(const QString& Where, size_t Stored, const char* What, size_t Described) {
    return QStringLiteral("%1: %2 stored %3, the description has %4").arg(Where).arg(Stored).arg(QLatin1String(What)).arg(Described);
}

void Read_Values(const TNetwork_Subslot_Record& stored, TPROFINET_Subslot& subslot, const QString& where,
                 TDropped& dropped) {
    // Groups are matched by position, so values are taken only when the counts agree. A stored
    // list with no groups leaves the defaults unreported.
    if (stored.Groups.size() != subslot.ParametersList.size()) {
        if (!stored.Groups.empty())
            dropped << countMismatch(where, stored.Groups.size(), "parameter records", subslot.ParametersList.size());
        return;
    }
    for (size_t g = 0; g < stored.Groups.size(); ++g) {
        TParametersGroup& group = *subslot.ParametersList[g];
        const std::vector<TNetwork_Param_Record>& params = stored.Groups[g].Params;
        // A group whose parameter count differs is skipped and reported on its own; the other
        // groups are still read, and are named from 1.
        if (params.size() != group.Parameters_List.size()) {
            dropped << countMismatch(QStringLiteral("%1 record %2").arg(where).arg(g + 1), params.size(), "parameters",
                                     group.Parameters_List.size());
            continue;
        }
        for (size_t p = 0; p < params.size(); ++p) {
            group.Parameters_List[p]->FValue = params[p].Value.Text();
            group.Parameters_List[p]->FMnemonic = params[p].Mnemonic.Text();
        }
    }
}

void Read_Subslot(const TNetwork_Subslot_Record& stored, TPROFINET_Subslot& subslot, const QString& where,
                  TDropped& dropped) {
    const QString& id = stored.Submodule_ID.Text();
    // An empty stored ID leaves the submodule the subslot already has; an ID not in the
    // description is reported and also leaves it.
    if (!id.isEmpty()) {
        if (const int index = Index_Of_First(subslot.SubmodulesList, &TPROFINET_Submodule::FID, id); index >= 0)
            subslot.Select_Submodule(subslot.SubmodulesList[static_cast<size_t>(index)]);
        else
            dropped << QStringLiteral("%1: submodule \"%2\" is not in the description").arg(where, id);
    }
    // Without a selected submodule, the stored addresses, flags and values are not read.
    if (!subslot.Selected_SubModule) return;
    subslot.FStartAddIn = stored.StartAddIn.Required_Integer();
    subslot.FQuantityIn = stored.QuantityIn.Required_Integer();
    subslot.FStartAddOut = stored.StartAddOut.Required_Integer();
    subslot.FQuantityOut = stored.QuantityOut.Required_Integer();
    subslot.FStatus = stored.Status.Is("Y");
    subslot.FWord_Pos = stored.Word_Pos.Is("Y");
    subslot.FMnemonic = stored.Mnemonic.Text();
    Read_Values(stored, subslot, where, dropped);
}

void Read_Slot(const TNetwork_Slot_Record& stored, TPROFINET_Slot& slot, const QString& where, TDropped& dropped) {
    const QString& id = stored.Module_ID.Text();
    // An empty ID clears the module and its subslots. An unknown ID is reported and leaves the
    // slot's current module in place.
    if (id.isEmpty()) {
        slot.Selected_Module = nullptr;
        slot.Clear_SubSlot_List();
    } else if (const int index = Index_Of_First(slot.ModulesList, &TPROFINET_Module::FID, id); index >= 0) {
        slot.Select_Module(slot.ModulesList[static_cast<size_t>(index)]);
    } else {
        dropped << QStringLiteral("%1: module \"%2\" is not in the description").arg(where, id);
    }
    // A stored list of another size than the rebuilt one is ignored as a whole.
    if (!slot.Selected_Module || stored.Subslots.size() != slot.SubSlotList.size()) {
        if (!stored.Subslots.empty())
            dropped << countMismatch(where, stored.Subslots.size(), "subslots", slot.SubSlotList.size());
        return;
    }
    for (size_t i = 0; i < stored.Subslots.size(); ++i)
        Read_Subslot(stored.Subslots[i], *slot.SubSlotList[i], QStringLiteral("%1 subslot %2").arg(where).arg(i + 1), dropped);
}

// The device of one stored entry; Exception with the reason when it cannot be rebuilt.
std::unique_ptr<TPROFINET_Device> Read_Device(const TNetwork_Device_Record& stored, TDropped& dropped) {
    const QString& fileName = stored.GSDML_FileName.Text();
    // Each throw becomes the reason under which Load_PROFINET_Network_Project keeps the device
    // unread.
    if (Find_GSDML_Copy(fileName).isEmpty())
        throw Exception(QStringLiteral("its GSDML file \"%1\" is missing from the configuration").arg(fileName));
    std::shared_ptr<TGSDML> gsdml = Decode_GSDML_Copy(fileName);
    if (!gsdml) throw Exception(QStringLiteral("its GSDML file \"%1\" is no device description").arg(fileName));
    auto device = std::make_unique<TPROFINET_Device>();
    device->FDeviceName = stored.DeviceName.Text();
    device->FDeviceCategoryRef = stored.DeviceCategoryRef.Text();
    device->SetGSDML(std::move(gsdml));
    // The stored name, address, flag and timing are assigned after ReadInfoFromGSDML, so they are
    // what the device keeps for those fields.
    device->ReadInfoFromGSDML();
    device->FNameOfStation = stored.NameOfStation.Text();
    device->FIPAddress = stored.IPAddress.Text();
    device->FNewSessionSPI = stored.NewSessionSPI.Is("1");
    const int updateTime = stored.UpdateTime.Required_Integer();
    const int sendClock = stored.SendClock.Required_Integer();
    const int reductionRadio = stored.ReductionRadio.Required_Integer();
    const int answerTime = stored.AnswerTime.Required_Integer();
    device->Restore_Timing(updateTime, sendClock, reductionRadio, answerTime);
    // Stored slots are matched by position against the slot list as it stands after
    // ReadInfoFromGSDML. A device with no slots gets the access point message; any other count
    // difference drops all stored slots. No stored slots means nothing to report.
    if (stored.Slots.size() == device->SlotList.size()) {
        for (size_t i = 0; i < stored.Slots.size(); ++i)
            Read_Slot(stored.Slots[i], *device->SlotList[i], QStringLiteral("slot %1").arg(i), dropped);
    } else if (device->SlotList.empty() && !stored.Slots.empty()) {
        dropped << QStringLiteral("its access point \"%1\" is not in the description, nor are its %2 stored slots")
                       .arg(stored.DeviceName.Text())
                       .arg(stored.Slots.size());
    } else if (!stored.Slots.empty()) {
        dropped << countMismatch(QStringLiteral("the device"), stored.Slots.size(), "slots", device->SlotList.size());
    }
    return device;
}

}  // namespace

// kept_ holds copies of the unread device elements, all under one Network element.
TUnread_Network::TUnread_Network() : kept_(std::make_unique<TXMLDocument>(nullptr)) {}
TUnread_Network::~TUnread_Network() = default;

// Emptying the list, the copies and the file state together lets a second load start without
// leftovers of the first.
void TUnread_Network::Clear() {
    devices_.clear();
    kept_->Clear();
    File.Clear();
}

void TUnread_Network::Add(int Position, const QString& Name, const QString& Reason, const IXMLNode& Element) {
    // The Network element is created on the first Add, and each copy is appended in Add order, so
    // Element(i) matches Devices()[i].
    IXMLNode holder = kept_->DocumentElement();
    if (!holder) holder = kept_->AddChild("Network");
    holder.AppendCopy(Element);
    devices_.push_back({Position, Name, Reason});
}

IXMLNode TUnread_Network::Element(size_t Index) const {
    return kept_->DocumentElement().ChildNodes().Nodes(int(Index));
}

void Save_PROFINET_Netword_Project(TXMLDocument& Doc, const TPROFINET_Device_List& Devices,
                                   TUnread_Network& Unread) {
    // Keep runs before the document is cleared and written, pairing with the Mark calls made while
    // loading.
    Unread.File.Keep();
    Doc.Clear();
    IXMLNode root = Doc.AddChild("PROFINET_Master_Network");
    Doc.AddComment("SW_VERSION = 1.001");
    IXMLNode network = root.AddChild("Network");
    // Each unread device takes its old place again, as far as the devices before it allow.
    size_t next = 0;
    size_t unread = 0;
    const size_t unreadCount = Unread.Devices().size();
    // Merges by place. With one unread device at Position 1 and three devices, places 0 to 3 get
    // device 0, the unread one, device 1, device 2. With Position 5 and two devices, the unread
    // one comes third, once next reaches the end. The loop stops when both lists are used up.
    for (int place = 0; next < Devices.size() || unread < unreadCount; ++place) {
        if (unread < unreadCount && (Unread.Devices()[unread].Position <= place || next == Devices.size()))
            network.AppendCopy(Unread.Element(unread++));
        else
            Write_Device(network.AddChild("Device"), *Devices[next++]);
    }
    Save_Configuration_Document(Doc, File_PROFINET_Master_Network);
}

// Writes the devices as the save would, but with no unread devices, no file written and the XML
// returned as text.
QString Network_Text(const TPROFINET_Device_List& Devices) {
    TXMLDocument doc(nullptr);
    IXMLNode network = doc.AddChild("Network");
    for (const auto& device : Devices) Write_Device(network.AddChild("Device"), *device);
    return doc.XML();
}

QString Slots_Text(const TOwnedList<TPROFINET_Slot>& Slots) {
    TXMLDocument doc(nullptr);
    IXMLNode slotsNode = doc.AddChild("Slots");
    for (const auto& slot : Slots) Write_Slot(slotsNode.AddChild("Slot"), *slot);
    return doc.XML();
}

// An empty holder means only the given devices are written, with nothing to merge back.
void Save_PROFINET_Netword_Project(TXMLDocument& Doc, const TPROFINET_Device_List& Devices) {
    TUnread_Network none;
    Save_PROFINET_Netword_Project(Doc, Devices, none);
}

void Load_PROFINET_Network_Project(TXMLDocument& Doc, TPROFINET_Device_List& Devices, TUnread_Network& Unread) {
    // Devices is not cleared here; the rebuilt devices are appended after any it already holds.
    Unread.Clear();
    std::vector<TNetwork_Device_Record> records;
    try {
        records = Read_Network_File(Doc, File_PROFINET_Master_Network);
    } catch (const Exception& e) {
        Unread.File.Mark(File_PROFINET_Master_Network);
        MessageDlg(Unread.File.Report(e.Message), mtError, mbOK);
        return;
    }
    QString report;
    TLeftovers changed;
    for (size_t i = 0; i < records.size(); ++i) {
        const TNetwork_Device_Record& stored = records[i];
        const QString& station = stored.NameOfStation.Text();
        // The report names a device by its name of station, or by its device name when the station
        // is empty.
        const QString name = station.isEmpty() ? stored.DeviceName.Text() : station;
        try {
            TDropped dropped;
            // Position is the record's index among all records, read or unread, so a save can put
            // an unread device back near where it stood.
            Devices.push_back(Read_Device(stored, dropped));
            for (const QString& part : dropped) changed.Add(QStringLiteral("device #%1 \"%2\", %3").arg(i).arg(name, part));
        } catch (const Exception& e) {
            // The stored element is kept as it is, and the reason is added to one report shown
            // after the loop.
            Unread.Add(int(i), name, e.Message, stored.Node);
            report += QStringLiteral("\nDevice #%1 \"%2\": %3").arg(i).arg(name, e.Message);
        }
    }
    if (!report.isEmpty())
        MessageDlg(QStringLiteral("These PROFINET devices cannot be read; they are kept in the network file as "
                                  "they are, but not shown:") +
                       report,
                   mtError, mbOK);
    // Parts that no longer match a description copy are shown with the description's defaults,
    // which a save writes over them: the file as it was is kept first.
    if (changed.Empty()) return;
    // Marking before the warning is shown matches the report text, which says the file as it was
    // is kept before a save overwrites it.
    Unread.File.Mark(File_PROFINET_Master_Network);
    MessageDlg(Unread.File.Report(QStringLiteral("These stored choices no longer match the devices' description "
                                                 "copies and are shown with the description's defaults:") +
                                  changed.List()),
               mtWarning, mbOK);
}

void Load_PROFINET_Network_Project(TXMLDocument& Doc, TPROFINET_Device_List& Devices) {
    // The unread devices go away with this local holder.
    TUnread_Network unread;
    Load_PROFINET_Network_Project(Doc, Devices, unread);
}
