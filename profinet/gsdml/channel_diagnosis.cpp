/*
 * Reads the channel diagnosis list of a description: three kinds of channel error, each into its
 * own list, and under them extended errors with their added values. Each reader first takes its
 * attributes inside Guarded and joins its further steps with &&. A later step therefore runs only
 * when the earlier ones returned true, and the first false ends the item. Name and help texts go
 * through Read_NameAndHelp, and extended errors through the shared helper or through
 * Read_ItemKinds.
 */
#include "profinet/gsdml/channel_diagnosis.h"

#include "profinet/gsdml/item_reading.h"

namespace {

// What a channel error with texts holds after its attributes: "Name" (required), "Help" and
// its extended errors.
bool readTextsAndExtErrors(IXMLNode node, TArenaText& name, TArenaText& help, TItemList<TExtChannelDiagItem>& list) {
    // Extended errors sit one level down, under an "ExtChannelDiagList" child, and are not read at
    // all when the name or help step fails.
    return Read_NameAndHelp(node, name, help) && Read_ItemList(Child(node, "ExtChannelDiagList"), "ExtChannelDiagItem",
                                                               list, &TExtChannelDiagItem::Read_ExtChannelDiagItem);
}

}  // namespace

bool TExtChannelAddValue::Read_ExtChannelAddValue(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"Id">(FId), Attr<"DataType">(FDataType));
        return true;
    });
}

// An extended error's added values are the "DataItem" elements under its "ExtChannelAddValue"
// child, and they are read only after the attributes and the name and help have succeeded.
bool TExtChannelDiagItem::Read_ExtChannelDiagItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"ErrorType">(FErrorType),
                               Attr<"MaintenanceAlarmState">(FMaintenanceAlarmState));
               return true;
           }) &&
           Read_NameAndHelp(node, FName, FHelp) &&
           Read_ItemList(Child(node, "ExtChannelAddValue"), "DataItem", ExtChannelAddValueList,
                         &TExtChannelAddValue::Read_ExtChannelAddValue);
}

bool TChannelDiagItem::Read_ChannelDiagItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"ErrorType">(FErrorType),
                               Attr<"MaintenanceAlarmState">(FMaintenanceAlarmState));
               return true;
           }) &&
           readTextsAndExtErrors(node, FName, FHelp, ExtChannelDiagList);
}

bool TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem(IXMLNode node) {
    return Guarded([&] {
               // Only ErrorType is taken here, read on its own, and a system-defined error has no
               // name or help step before its extended list.
               Read_Attribute(node, "ErrorType", FErrorType);
               return true;
           }) &&
           Read_ItemKinds(
               Child(node, "ExtChannelDiagList"),
               ItemKind("ExtChannelDiagItem", ExtChannelDiagList, &TExtChannelDiagItem::Read_ExtChannelDiagItem),
               ItemKind("ProfileExtChannelDiagItem", ExtChannelDiagList,
                        &TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem));
}

bool TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem(IXMLNode node) {
    // The system-defined part comes first, and API is read only when it returned true, so a failed
    // extended list leaves API unread.
    return Read_SystemDefinedChannelDiagItem(node) && Guarded([&] {
               Read_Attribute(node, "API", FAPI);
               return true;
           });
}

bool TProfileChannelDiagItem::Read_ProfileChannelDiagItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"API">(FAPI), Attr<"ErrorType">(FErrorType),
                               Attr<"MaintenanceAlarmState">(FMaintenanceAlarmState));
               return true;
           }) &&
           readTextsAndExtErrors(node, FName, FHelp, ExtChannelDiagList);
}

bool TChannelDiagList::Read_ChannelDiagList(IXMLNode node) {
    return Guarded([&] {
        return Read_ItemKinds(node,
                              ItemKind("ChannelDiagItem", ChannelDiagItemList, &TChannelDiagItem::Read_ChannelDiagItem),
                              ItemKind("SystemDefinedChannelDiagItem", SystemDefinedChannelDiagItemList,
                                       &TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem),
                              ItemKind("ProfileChannelDiagItem", ProfileChannelDiagItemList,
                                       &TProfileChannelDiagItem::Read_ProfileChannelDiagItem));
    });
}
