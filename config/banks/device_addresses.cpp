/*
 * Checks the devices of the network file against the master's subnet, using the network window's
 * own address check. Devices_Outside_Subnet lists every device that fails, in file order.
 * Device_Address_Refusal turns one fault into the window's text, and Check_Device_Addresses raises
 * it for the first fault.
 */
#include "config/banks/device_addresses.h"

#include "config/network/network_file_reader.h"
#include "platform/core/exception.h"
#include "platform/xml/xml_document.h"
#include "common/state/program_state.h"

namespace {

constexpr int Text_Device = 1146;

}  // namespace

std::vector<TDevice_Address_Fault> Devices_Outside_Subnet(const TMaster_Subnet& Subnet) {
    std::vector<TDevice_Address_Fault> faults;
    std::vector<TNetwork_Device_Record> devices;
    TXMLDocument xml(nullptr);
    try {
        devices = Read_Network_File(xml, File_PROFINET_Master_Network);
    } catch (const Exception&) {
        return faults;
    }
    for (size_t i = 0; i < devices.size(); ++i) {
        const QString address = devices[i].IPAddress.Text().trimmed();
        QString message;
        // A device with an empty or blank address is skipped. IP_Address_Fault fills message when
        // the address is refused.
        if (address.isEmpty() || !IP_Address_Fault(address, Subnet, {}, nullptr, message)) continue;
        // Index is the device's position in the file, counted from 0, and is the number the
        // refusal shows.
        faults.push_back({int(i), devices[i].NameOfStation.Text(), address, message});
    }
    return faults;
}

QString Device_Address_Refusal(const TDevice_Address_Fault& Fault) {
    return Lang(Text_Device) + QString::number(Fault.Index) + QStringLiteral(": ") + Fault.Message;
}

void Check_Device_Addresses() {
    const std::vector<TDevice_Address_Fault> faults = Devices_Outside_Subnet(Read_Master_Subnet());
    // Only the first fault is reported; the rest are found but not raised.
    if (!faults.empty()) throw Exception(Device_Address_Refusal(faults.front()));
}
