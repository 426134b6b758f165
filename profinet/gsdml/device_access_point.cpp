/*
 * Reads one device access point and the list of them, and finds an access point again either by
 * its resolved name texts or by its ID. An item's reader keeps a fixed order: its attributes under
 * Guarded, then all sixteen children found in one call, then ModuleInfo as the deciding child,
 * then the rest. The lookups walk the lists front to back and return the first match, so a
 * duplicate after it is never found.
 */
#include "profinet/gsdml/device_access_point.h"

#include "profinet/gsdml/gsdml.h"

bool TDeviceAccessPointItem::Read_DeviceAccessPointItem(IXMLNode node) {
    // The attributes are guarded apart from the children, so an error raised here returns false
    // before any child is read.
    const bool attributes = Guarded([&] {
        Read_Attributes(
            node, Attr<"ID">(FID), Attr<"ModuleIdentNumber">(FModuleIdentNumber, 1),
            Attr<"PNIO_Version">(FPNIO_Version), Attr<"PhysicalSlots">(FPhysicalSlots),
            Attr<"MinDeviceInterval">(FMinDeviceInterval), Attr<"ImplementationType">(FImplementationType),
            Attr<"DNS_CompatibleName">(FDNS_CompatibleName), Attr<"AddressAssignment">(FAddressAssignment),
            Attr<"AllowedInSlots">(FAllowedInSlots), Attr<"FixedInSlots">(FFixedInSlots),
            Attr<"ObjectUUID_LocalIndex">(FObjectUUID_LocalIndex),
            Attr<"RequiredSchemaVersion">(FRequiredSchemaVersion),
            Attr<"MultipleWriteSupported">(FMultipleWriteSupported), Attr<"IOXS_Required">(FIOXS_Required),
            Attr<"PhysicalSubslots">(FPhysicalSubslots), Attr<"RemoteApplicationTimeout">(FRemoteApplicationTimeout),
            Attr<"MaxSupportedRecordSize">(FMaxSupportedRecordSize), Attr<"PowerOnToCommReady">(FPowerOnToCommReady),
            Attr<"ParameterizationSpeedupSupported">(FParameterizationSpeedupSupported),
            Attr<"NameOfStationNotTransferable">(FNameOfStationNotTransferable),
            Attr<"SharedDeviceSupported">(FSharedDeviceSupported), Attr<"SharedInputSupported">(FSharedInputSupported),
            Attr<"DeviceAccessSupported">(FDeviceAccessSupported),
            Attr<"NumberOfDeviceAccessAR">(FNumberOfDeviceAccessAR), Attr<"NumberOfImplicitAR">(FNumberOfImplicitAR),
            Attr<"WebServer">(FWebServer), Attr<"AutoConfigurationSupported">(FAutoConfigurationSupported),
            Attr<"CIR_Supported">(FCIR_Supported),
            Attr<"PrmBeginPrmEndSequenceSupported">(FPrmBeginPrmEndSequenceSupported),
            Attr<"LLDP_NoD_Supported">(FLLDP_NoD_Supported), Attr<"ResetToFactoryModes">(FResetToFactoryModes),
            Attr<"IO_SupervisorSupported">(FIO_SupervisorSupported),
            Attr<"CheckDeviceID_Allowed">(FCheckDeviceID_Allowed),
            Attr<"PROFIenergyASE_Supported">(FPROFIenergyASE_Supported),
            Attr<"AdaptsRealIdentification">(FAdaptsRealIdentification),
            Attr<"NumberOfSubmodules">(FNumberOfSubmodules));
        return true;
    });
    if (!attributes) return false;
    // Children takes the names in the order the bindings list them and hands back one node per
    // name. A missing child comes back as a node that tests false, as the IOConfigData check
    // relies on. Moving a name without its binding would feed that element to the wrong reader.
    const auto [moduleInfo, certificationInfo, subslotList, ioConfigData, useableModules, arVendorBlock,
                virtualSubmoduleList, systemDefinedSubmoduleList, graphics, assetManagement, applicationRelations,
                systemRedundancy, useableSubmodules, slotList, slotGroups, fieldbusIntegrationSlots] =
        Children<"ModuleInfo", "CertificationInfo", "SubslotList", "IOConfigData", "UseableModules", "ARVendorBlock",
                 "VirtualSubmoduleList", "SystemDefinedSubmoduleList", "Graphics", "AssetManagement",
                 "ApplicationRelations", "SystemRedundancy", "UseableSubmodules", "SlotList", "SlotGroups",
                 "FieldbusIntegrationSlots">(node);
    // A missing or failing ModuleInfo ends the item before any other child is read.
    if (!Read_RequiredChild(moduleInfo, ModuleInfo, &TModuleInfo::Read_ModuleInfo)) return false;

    // Only the module information decides, and IOConfigData must be there; the other children
    // keep what they could read whatever their result. Errors below pass on to the list.
    Read_OptionalChild(certificationInfo, CertificationInfo, &TCertificationInfo::Read_CertificationInfo);
    // Certification and subslot data are read before the IOConfigData check, so an item refused
    // for lacking IOConfigData still holds them.
    Read_OptionalChild(subslotList, SubslotList, &TSubslotList::Read_SubslotList);
    if (!ioConfigData) return false;
    // IOConfigData is a member, not a pointer, so it always exists; its own result is ignored, and
    // the fields it could not read keep zero.
    IOConfigData.Read_IOConfigData(ioConfigData);
    Read_OptionalChild(useableModules, UseableModules, &TUseableModules::Read_UseableModules);
    Read_OptionalChild(arVendorBlock, ARVendorBlock, &TARVendorBlock::Read_ARVendorBlock);
    Read_OptionalChild(virtualSubmoduleList, VirtualSubmoduleList, &TVirtualSubmoduleList::Read_VirtualSubmoduleList);
    Read_OptionalChild(systemDefinedSubmoduleList, SystemDefinedSubmoduleList,
                       &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList);
    Read_OptionalChild(graphics, Graphics, &TGraphics::Read_Graphics);
    // Only whether the child exists is kept.
    FAssetManagement = bool(assetManagement);
    Read_OptionalChild(applicationRelations, ApplicationRelations, &TApplicationRelations::Read_ApplicationRelations);
    Read_OptionalChild(systemRedundancy, SystemRedundancy, &TSystemRedundancy::Read_SystemRedundancy);
    Read_OptionalChild(useableSubmodules, UseableSubmodules, &TUseableSubmodules::Read_UseableSubmodules);
    Read_OptionalChild(slotList, SlotList, &TSlotList::Read_SlotList);
    Read_OptionalChild(slotGroups, SlotGroups, &TSlotGroups::Read_SlotGroups);
    Read_OptionalChild(fieldbusIntegrationSlots, FieldbusIntegrationSlots,
                       &TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots);
    // The result is true whatever the optional children returned.
    return true;
}

// Returns the raw TextId, not resolved through the external texts. When subslot numbers repeat,
// the first one's id wins, and a null QString comes back when nothing matches.
QString TDeviceAccessPointItem::Get_SubslotName(int SubSlotNum) const {
    if (SubslotList)
        for (const auto& item : SubslotList->SubslotItemList)
            if (item->SubslotNumber() == SubSlotNum) return item->TextId();
    return QString();
}

bool TDeviceAccessPointList::Read_DeviceAccessPointList(IXMLNode node) {
    return Guarded([&] {
        return Read_ItemList(node, "DeviceAccessPointItem", DevAccPointItemList,
                             &TDeviceAccessPointItem::Read_DeviceAccessPointItem);
    });
}

TDeviceAccessPointItem* TDeviceAccessPointList::Get_DeviceAccessPointItem(const QString& Name_Device,
                                                                          const QString& DeviceCategoryRef,
                                                                          const TGSDML& GSDML) const {
    for (const auto& item : DevAccPointItemList) {
        // Both sides are compared after resolving through the external texts. These give the value
        // of the first text with that id, or the id itself when no text has it, so a Name id "T_A"
        // with no text matches only the Name_Device "T_A".
        if (GSDML.GetString_ExternalTextList(item->ModuleInfo.Name()) != Name_Device) continue;
        // A name match whose category differs moves on to the next item, so a later item with the
        // same name can still be returned.
        if (DeviceCategoryRef.isEmpty() ||
            GSDML.GetString_ExternalTextList(item->ModuleInfo.CategoryRef()) == DeviceCategoryRef)
            return item.get();
    }
    return nullptr;
}

int TDeviceAccessPointList::Get_Index_DevAccPointItem(const QString& Name_Device) const {
    for (size_t i = 0; i < DevAccPointItemList.size(); ++i)
        if (DevAccPointItemList[i]->ID() == Name_Device) return int(i);
    return -1;
}
