/*
 * Copies the slot cluster's Count and FieldbusType attributes into its fields.
 */
#include "profinet/gsdml/slot_cluster.h"

bool TSlotCluster::Read_SlotCluster(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"Count">(FCount), Attr<"FieldbusType">(FFieldbusType));
        return true;
    });
}
