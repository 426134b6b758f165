/*
 * Reads the part common to every submodule kind: first its attributes, then up to eight child
 * elements, each handed to the reader of the matching member. Only the attribute reads run under
 * Guarded. The child readers are called directly, so their outcome goes straight back to the
 * caller.
 */
#include "profinet/gsdml/submodule_item.h"

bool TSubmoduleItemBase::Read_SubmoduleItemBase(IXMLNode node) {
    // Errors below the attributes are left to the list that holds the submodule.
    const bool attributes = Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"SubmoduleIdentNumber">(FSubmoduleIdentNumber), Attr<"API">(FAPI),
                        Attr<"PROFIsafeSupported">(FPROFIsafeSupported),
                        Attr<"Writeable_IM_Records">(FWriteable_IM_Records), Attr<"IM5_Supported">(FIM5_Supported),
                        Attr<"Max_iParameterSize">(FMax_iParameterSize),
                        Attr<"SubsysModuleDirIndex">(FSubsysModuleDirIndex),
                        Attr<"SupportedSubstitutionModes">(FSupportedSubstitutionModes),
                        Attr<"MayIssueProcessAlarm">(FMayIssueProcessAlarm));
        return true;
    });
    // A submodule whose attributes fail is read no further, so none of its children are parsed.
    if (!attributes) return false;
    const auto [ioData, recordDataList, moduleInfo, graphics, isochroneMode, slotCluster, profiEnergy,
                reportingSystemEvents] = Children<"IOData", "RecordDataList", "ModuleInfo", "Graphics", "IsochroneMode",
                                                  "SlotCluster", "PROFIenergy", "ReportingSystemEvents">(node);
    // IOData is the one required child. The optional ones are read in a fixed order, and the chain
    // stops at the first failure and leaves the rest unread, so reordering changes which parts are
    // filled after an error.
    return Read_RequiredChild(ioData, IOData, &TIOData::Read_IOData) &&
           Read_OptionalChild(recordDataList, RecordDataList, &TRecordDataList::Read_RecordDataList) &&
           Read_OptionalChild(moduleInfo, ModuleInfo, &TModuleInfo::Read_ModuleInfo) &&
           Read_OptionalChild(graphics, Graphics, &TGraphics::Read_Graphics) &&
           Read_OptionalChild(isochroneMode, IsochroneMode, &TIsochroneMode::Read_IsochroneMode) &&
           Read_OptionalChild(slotCluster, SlotCluster, &TSlotCluster::Read_SlotCluster) &&
           Read_OptionalChild(profiEnergy, PROFIenergy, &TPROFIenergy::Read_PROFIenergy) &&
           Read_OptionalChild(reportingSystemEvents, ReportingSystemEvents,
                              &TReportingSystemEvents::Read_ReportingSystemEvents);
}
