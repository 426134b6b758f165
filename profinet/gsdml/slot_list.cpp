/*
 * Reads slot and subslot lists, slot groups and fieldbus integration slots from XML. Each item
 * reader copies its attributes and returns true. Each list reader passes the child elements of the
 * given name through Read_ItemList to its item reader, which fills the matching item list.
 */
#include "profinet/gsdml/slot_list.h"

bool TSlotItem::Read_SlotItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SlotNumber">(FSlotNumber), Attr<"TextId">(FTextId));
        return true;
    });
}

bool TSlotList::Read_SlotList(IXMLNode node) {
    return Guarded([&] { return Read_ItemList(node, "SlotItem", SlotItemList, &TSlotItem::Read_SlotItem); });
}

bool TSubslotItem::Read_SubSlotItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SubslotNumber">(FSubslotNumber), Attr<"TextId">(FTextId));
        return true;
    });
}

bool TSubslotList::Read_SubslotList(IXMLNode node) {
    return Read_ItemList(node, "SubslotItem", SubslotItemList, &TSubslotItem::Read_SubSlotItem);
}

// SlotList is taken as one attribute of the group, not as child items.
bool TSlotGroup::Read_SlotGroup(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SlotList">(FSlotList), Attr<"Name">(FName), Attr<"InfoText">(FInfoText));
        return true;
    });
}

bool TSlotGroups::Read_SlotGroups(IXMLNode node) {
    return Guarded([&] { return Read_ItemList(node, "SlotGroup", SlotGroupList, &TSlotGroup::Read_SlotGroup); });
}

bool TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"MaxSupported">(FMaxSupported, 1), Attr<"Range">(FRange));
        return true;
    });
}
