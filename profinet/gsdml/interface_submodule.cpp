/*
 * Reads an interface submodule element of a device description into its fields. The item's own
 * attributes come first, and then each optional child goes into its own object through that
 * object's reader. The general, RT class 3 and synchronisation readers only copy attributes in one
 * guarded step. The item reader joins the steps with &&, so the first step that returns false
 * stops the reading and no later child is read.
 */
#include "profinet/gsdml/interface_submodule.h"

bool TGeneral::Read_General(IXMLNode node) {
    return Guarded([&] {
        // The text id is taken from the first DCP_FlashOnceSignalUnit child, not from the General
        // element itself.
        Read_Attribute(Child(node, "DCP_FlashOnceSignalUnit"), "TextId", FDCP_FlashOnceSignalUnit);
        return true;
    });
}

bool TRT_Class3Properties::Read_RT_Class3Properties(IXMLNode node) {
    return Guarded([&] {
        // Each Attr pairs an attribute name with the field it fills. All of these are bridge,
        // frame and timing limits of RT class 3 and are read in one guarded step.
        Read_Attributes(node, Attr<"StartupMode">(FStartupMode), Attr<"ForwardingMode">(FForwardingMode),
                        Attr<"MaxBridgeDelay">(FMaxBridgeDelay), Attr<"MaxBridgeDelayFFW">(FMaxBridgeDelayFFW),
                        Attr<"MaxDFP_Feed">(FMaxDFP_Feed), Attr<"MaxDFP_Frames">(FMaxDFP_Frames),
                        Attr<"AlignDFP_Subframes">(FAlignDFP_Subframes),
                        Attr<"DFP_OutboundTruncationSupported">(FDFP_OutboundTruncationSupported),
                        Attr<"DFP_RedundantPathLayoutSupported">(FDFP_RedundantPathLayoutSupported),
                        Attr<"MaxNumberIR_FrameData">(FMaxNumberIR_FrameData),
                        Attr<"MaxRangeIR_FrameID">(FMaxRangeIR_FrameID), Attr<"FragmentationType">(FFragmentationType),
                        Attr<"MaxRedPeriodLength">(FMaxRedPeriodLength), Attr<"MinFSO">(FMinFSO),
                        Attr<"MinRTC3_Gap">(FMinRTC3_Gap), Attr<"MinYellowTime">(FMinYellowTime),
                        Attr<"YellowSafetyMargin">(FYellowSafetyMargin), Attr<"MaxRetentionTime">(FMaxRetentionTime));
        return true;
    });
}

bool TSynchronisationMode::Read_SynchronisationMode(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SupportedRole">(FSupportedRole), Attr<"MaxLocalJitter">(FMaxLocalJitter),
                        Attr<"T_PLL_MAX">(FT_PLL_MAX), Attr<"PeerToPeerJitter">(FPeerToPeerJitter),
                        Attr<"SupportedSyncProtocols">(FSupportedSyncProtocols));
        return true;
    });
}

// The attributes are read in their own guarded step. Its false returns at once, so no child is
// touched for an item whose attributes failed.
bool TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem(IXMLNode node) {
    const bool attributes = Guarded([&] {
        Read_Attributes(
            node, Attr<"ID">(FID), Attr<"SubmoduleIdentNumber">(FSubmoduleIdentNumber), Attr<"TextId">(FTextId),
            Attr<"SubslotNumber">(FSubslotNumber), Attr<"SupportedRT_Class">(FSupportedRT_Class),
            Attr<"SupportedRT_Classes">(FSupportedRT_Classes),
            Attr<"IsochroneModeSupported">(FIsochroneModeSupported),
            Attr<"IsochroneModeInRT_Classes">(FIsochroneModeInRT_Classes),
            Attr<"SupportedProtocols">(FSupportedProtocols),
            Attr<"NetworkComponentDiagnosisSupported">(FNetworkComponentDiagnosisSupported),
            Attr<"DCP_HelloSupported">(FDCP_HelloSupported),
            Attr<"PTP_BoundarySupported">(FPTP_BoundarySupported),
            Attr<"DCP_BoundarySupported">(FDCP_BoundarySupported),
            Attr<"MulticastBoundarySupported">(FMulticastBoundarySupported),
            Attr<"ParameterizationDisallowed">(FParameterizationDisallowed),
            Attr<"DelayMeasurementSupported">(FDelayMeasurementSupported),
            Attr<"Writeable_IM_Records">(FWriteable_IM_Records), Attr<"IM5_Supported">(FIM5_Supported),
            Attr<"MaxFrameStartTime">(FMaxFrameStartTime), Attr<"MinNRT_Gap">(FMinNRT_Gap),
            Attr<"PDEV_CombinedObjectSupported">(FPDEV_CombinedObjectSupported),
            Attr<"UsesStaticARP_CacheEntries">(FUsesStaticARP_CacheEntries));
        return true;
    });
    if (!attributes) return false;
    // All six children are looked up by name in one call. The bound names follow the order of the
    // template arguments, so that order must not change on one side only.
    const auto [general, recordDataList, rtClass3Properties, synchronisationMode, applicationRelations,
                mediaRedundancy] = Children<"General", "RecordDataList", "RT_Class3Properties", "SynchronisationMode",
                                            "ApplicationRelations", "MediaRedundancy">(node);
    // Children are read in this order, each only if every earlier one succeeded. The
    // ApplicationRelations element fills the ApplicationRelationsIntSubItem field.
    return Read_OptionalChild(general, General, &TGeneral::Read_General) &&
           Read_OptionalChild(recordDataList, RecordDataList, &TRecordDataList::Read_RecordDataList) &&
           Read_OptionalChild(rtClass3Properties, RT_Class3Properties,
                              &TRT_Class3Properties::Read_RT_Class3Properties) &&
           Read_OptionalChild(synchronisationMode, SynchronisationMode,
                              &TSynchronisationMode::Read_SynchronisationMode) &&
           Read_OptionalChild(applicationRelations, ApplicationRelationsIntSubItem,
                              &TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem) &&
           Read_OptionalChild(mediaRedundancy, MediaRedundancy, &TMediaRedundancy::Read_MediaRedundancy);
}
