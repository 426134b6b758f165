#include "profinet/gsdml/submodule_item.h"

bool TSubmoduleItemBase::Read_SubmoduleItemBase(IXMLNode node) {
    // Errors below the attributes are left to the list that holds the submodule.
    return Guarded([&] {
               Read_Attributes(node, Attr<"ID">(FID), Attr<"SubmoduleIdentNumber">(FSubmoduleIdentNumber),
                               Attr<"API">(FAPI), Attr<"PROFIsafeSupported">(FPROFIsafeSupported),
                               Attr<"Writeable_IM_Records">(FWriteable_IM_Records),
                               Attr<"IM5_Supported">(FIM5_Supported), Attr<"Max_iParameterSize">(FMax_iParameterSize),
                               Attr<"SubsysModuleDirIndex">(FSubsysModuleDirIndex),
                               Attr<"SupportedSubstitutionModes">(FSupportedSubstitutionModes),
                               Attr<"MayIssueProcessAlarm">(FMayIssueProcessAlarm));
               return true;
           }) &&
           Read_RequiredChild(node, "IOData", IOData, &TIOData::Read_IOData) &&
           Read_OptionalChild(node, "RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList) &&
           Read_OptionalChild(node, "ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo) &&
           Read_OptionalChild(node, "Graphics", Graphics, &TGraphics::Read_Graphics) &&
           Read_OptionalChild(node, "IsochroneMode", IsochroneMode, &TIsochroneMode::Read_IsochroneMode) &&
           Read_OptionalChild(node, "SlotCluster", SlotCluster, &TSlotCluster::Read_SlotCluster) &&
           Read_OptionalChild(node, "PROFIenergy", PROFIenergy, &TPROFIenergy::Read_PROFIenergy) &&
           Read_OptionalChild(node, "ReportingSystemEvents", ReportingSystemEvents,
                              &TReportingSystemEvents::Read_ReportingSystemEvents);
}
