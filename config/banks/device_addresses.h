#pragma once

#include "config/network/network_entry_checks.h"

#include <QString>
#include <vector>

// A device of the network whose address the network window would refuse for the master's
// subnet: its position among the devices, its name of station and address as the file holds
// them, and the network window's message.
struct TDevice_Address_Fault {
    int Index;
    QString NameOfStation;
    QString IPAddress;
    QString Message;
};

// The devices of the open configuration's network, in file order, whose address does not fit
// the master's Subnet: outside it, its first or last address, or the master's own. A device
// that was never given an address is left to the network window. A network file that cannot
// be read gives none: the network window and the bank builder report it.
std::vector<TDevice_Address_Fault> Devices_Outside_Subnet(const TMaster_Subnet& Subnet);

// "Device # N: " and the message, as the network window's OK says it.
QString Device_Address_Refusal(const TDevice_Address_Fault& Fault);

// Raises Exception with the refusal of the first device of the open configuration whose
// address does not fit the master's subnet in ParGen.xml, so that no banks are written for a
// network the master cannot reach.
void Check_Device_Addresses();
