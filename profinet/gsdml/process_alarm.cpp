/*
 * Reads a submodule's channel process alarms: plain, system-defined and profile items, each with a
 * reason, and their extended reasons. Plain items keep only plain extended reasons. System-defined
 * and profile items put both extended kinds into one list through readExtReasonsOfBothKinds. The
 * profile extended item reuses the system-defined reader and then adds its API.
 */
#include "profinet/gsdml/process_alarm.h"

#include "profinet/gsdml/item_reading.h"

namespace {

// The extended reasons of an item that may hold both kinds.
bool readExtReasonsOfBothKinds(IXMLNode node, TItemList<TObject>& list) {
    // Both kinds go into the same list in document order, so a reader of the list must tell them
    // apart by their type.
    return Read_ItemKinds(
        Child(node, "ExtChannelProcessAlarmList"),
        ItemKind("ExtChannelProcessAlarmItem", list, &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem),
        ItemKind("ProfileExtChannelProcessAlarmItem", list,
                 &TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem));
}

}  // namespace

bool TProcessAlarmReasonAddValue::Read_ProcessAlarmReasonAddValue(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"Id">(FId), Attr<"DataType">(FDataType));
        return true;
    });
}

bool TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "Reason", FReason);
               return true;
           }) &&
           Read_NameAndHelp(node, FName, FHelp) &&
           Read_ItemList(Child(node, "ProcessAlarmReasonAddValue"), "DataItem", ProcessAlarmReasonAddValueList,
                         &TProcessAlarmReasonAddValue::Read_ProcessAlarmReasonAddValue);
}

bool TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "Reason", FReason);
               return true;
           }) &&
           Read_NameAndHelp(node, FName, FHelp) &&
           Read_ItemList(Child(node, "ExtChannelProcessAlarmList"), "ExtChannelProcessAlarmItem",
                         ExtChannelProcessAlarmList, &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem);
}

// A system-defined item reads no Name or Help, only its reason and both kinds of extended reasons.
bool TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "Reason", FReason);
               return true;
           }) &&
           readExtReasonsOfBothKinds(node, ExtChannelProcessAlarmList);
}

bool TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem(IXMLNode node) {
    // The reason and extended reasons come from the system-defined reader, and the API is added
    // only after it succeeds.
    return Read_SystemDefinedChannelProcessAlarmItem(node) && Guarded([&] {
               Read_Attribute(node, "API", FAPI);
               return true;
           });
}

bool TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"API">(FAPI), Attr<"Reason">(FReason));
               return true;
           }) &&
           Read_NameAndHelp(node, FName, FHelp) && readExtReasonsOfBothKinds(node, ExtChannelProcessAlarmList);
}

bool TChannelProcessAlarmList::Read_ChannelProcessAlarmList(IXMLNode node) {
    return Guarded([&] {
        // Three kinds go into three separate lists in document order, and the first item that
        // fails makes the whole list false.
        return Read_ItemKinds(
            node,
            ItemKind("ChannelProcessAlarmItem", ChannelProcessAlarmItem,
                     &TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem),
            ItemKind("SystemDefinedChannelProcessAlarmItem", SystemDefinedChannelProcessAlarmItem,
                     &TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem),
            ItemKind("ProfileChannelProcessAlarmItem", ProfileChannelProcessAlarmItem,
                     &TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem));
    });
}
