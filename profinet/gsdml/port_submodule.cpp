/*
 * Reads a port submodule: its supported MAU types, both as attributes and as an optional list of
 * MAU type items, plus its port delays, port options and record data. The base reader fills what
 * every port item shares. TPortSubmoduleItem runs it first and adds subslot number and text id
 * only on success. List failures below the port never fail the port itself.
 */
#include "profinet/gsdml/port_submodule.h"

bool TMAUTypeItem::Read_MAUTypeItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"Value">(FValue), Attr<"Extension">(FExtension),
                        Attr<"AdjustSupported">(FAdjustSupported));
        return true;
    });
}

bool TMAUTypeList::Read_MAUTypeList(IXMLNode node) {
    return Guarded([&] {
               // ExtensionSupported is read before the items, which are read only if this step
               // succeeded.
               Read_Attribute(node, "ExtensionSupported", FExtensionSupported);
               return true;
           }) &&
           Read_ItemList(node, "MAUTypeItem", MAUTypeItemList, &TMAUTypeItem::Read_MAUTypeItem);
}

bool TPortSubmoduleItemBase::Read_PortSubmoduleItemBase(IXMLNode node) {
    const bool attributes = Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"SubmoduleIdentNumber">(FSubmoduleIdentNumber),
                        Attr<"MAUType">(FMAUType), Attr<"MAUTypes">(FMAUTypes),
                        Attr<"FiberOpticTypes">(FFiberOpticTypes));
        // Unlike the attributes around them, the two delays are read strictly, so a value that
        // does not convert fails this guarded step and with it the port.
        Read_StrictAttribute(node, "MaxPortTxDelay", FMaxPortTxDelay);
        Read_StrictAttribute(node, "MaxPortRxDelay", FMaxPortRxDelay);
        Read_Attributes(node, Attr<"PortDeactivationSupported">(FPortDeactivationSupported),
                        Attr<"LinkStateDiagnosisCapability">(FLinkStateDiagnosisCapability),
                        Attr<"PowerBudgetControlSupported">(FPowerBudgetControlSupported),
                        Attr<"SupportsRingportConfig">(FSupportsRingportConfig),
                        Attr<"IsDefaultRingport">(FIsDefaultRingport),
                        Attr<"SupportsMRP_InterconnPortConfig">(FSupportsMRP_InterconnPortConfig),
                        Attr<"ParameterizationDisallowed">(FParameterizationDisallowed),
                        Attr<"Writeable_IM_Records">(FWriteable_IM_Records), Attr<"IM5_Supported">(FIM5_Supported),
                        Attr<"CheckMAUTypeSupported">(FCheckMAUTypeSupported),
                        Attr<"CheckMAUTypeDifferenceSupported">(FCheckMAUTypeDifferenceSupported),
                        Attr<"ShortPreamble100MBitSupported">(FShortPreamble100MBitSupported));
        return true;
    });
    // Only the attribute step can fail the port. Without it the lists below are not read at all.
    if (!attributes) return false;
    // What the lists could read is kept; a list that fails does not fail the port.
    Read_OptionalChild(node, "MAUTypeList", MAUTypeList, &TMAUTypeList::Read_MAUTypeList);
    Read_OptionalChild(node, "RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList);
    return true;
}

bool TPortSubmoduleItem::Read_PortSubmoduleItem(IXMLNode node) {
    // Subslot number and text id are read only after the base reader returned true.
    return Read_PortSubmoduleItemBase(node) && Guarded([&] {
               Read_Attributes(node, Attr<"SubslotNumber">(FSubslotNumber), Attr<"TextId">(FTextId));
               return true;
           });
}
