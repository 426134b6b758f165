/*
 * Reads an ApplicationProcess element by handing each named child list to the read method of the
 * matching member list. The result is true only when every list reader called along the chain
 * succeeds.
 */
#include "profinet/gsdml/application_process.h"

#include "profinet/gsdml/device_access_point.h"
#include "profinet/gsdml/module_list.h"
#include "profinet/gsdml/submodule_list.h"

TApplicationProcess::TApplicationProcess() = default;
TApplicationProcess::~TApplicationProcess() = default;

bool TApplicationProcess::Read_ApplicationProcess(IXMLNode node) {
    // Required first, then the optional lists in the order of the fields, each read only while
    // the ones before succeeded.
    const auto [deviceAccessPointList, moduleList, submoduleList, valueList, channelDiagList, channelProcessAlarmList,
                unitDiagTypeList, logBookEntryList, graphicsList, categoryList, externalTextList] =
        Children<"DeviceAccessPointList", "ModuleList", "SubmoduleList", "ValueList", "ChannelDiagList",
                 "ChannelProcessAlarmList", "UnitDiagTypeList", "LogBookEntryList", "GraphicsList", "CategoryList",
                 "ExternalTextList">(node);
    // A false from any reader stops the chain there, and no later list is read. The first and last
    // lists go through Read_RequiredChild, unlike the nine in between, so both must succeed for
    // the element to read.
    return Read_RequiredChild(deviceAccessPointList, DeviceAccessPointList,
                              &TDeviceAccessPointList::Read_DeviceAccessPointList) &&
           Read_OptionalChild(moduleList, ModuleList, &TModuleList::Read_ModuleList) &&
           Read_OptionalChild(submoduleList, SubmoduleList, &TSubmoduleList::Read_SubModuleList) &&
           Read_OptionalChild(valueList, ValueList, &TValueList::Read_ValueList) &&
           Read_OptionalChild(channelDiagList, ChannelDiagList, &TChannelDiagList::Read_ChannelDiagList) &&
           Read_OptionalChild(channelProcessAlarmList, ChannelProcessAlarmList,
                              &TChannelProcessAlarmList::Read_ChannelProcessAlarmList) &&
           Read_OptionalChild(unitDiagTypeList, UnitDiagTypeList, &TUnitDiagTypeList::Read_UnitDiagTypeList) &&
           Read_OptionalChild(logBookEntryList, LogBookEntryList, &TLogBookEntryList::Read_LogBookEntryList) &&
           Read_OptionalChild(graphicsList, GraphicsList, &TGraphicsList::Read_GraphicsList) &&
           Read_OptionalChild(categoryList, CategoryList, &TCategoryList::Read_CategoryList) &&
           Read_RequiredChild(externalTextList, ExternalTextList, &TExternalTextList::Read_ExternalTextList);
}
