/*
 * Reads the attribute-only elements of a device access point, plus the timing child of its
 * application relations and the request list of its vendor block. Each attribute reader wraps
 * Read_Attributes in Guarded and returns true from inside it, so its result turns false only
 * through Guarded. Fields whose attribute is missing keep the defaults set in their class.
 */
#include "profinet/gsdml/dap_elements.h"

bool TIOConfigData::Read_IOConfigData(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"MaxInputLength">(FMaxInputLength), Attr<"MaxOutputLength">(FMaxOutputLength),
                        Attr<"MaxDataLength">(FMaxDataLength),
                        Attr<"ApplicationLengthIncludesIOxS">(FApplicationLengthIncludesIOxS),
                        Attr<"MaxApplicationInputLength">(FMaxApplicationInputLength),
                        Attr<"MaxApplicationOutputLength">(FMaxApplicationOutputLength),
                        Attr<"MaxApplicationDataLength">(FMaxApplicationDataLength));
        return true;
    });
}

bool TCertificationInfo::Read_CertificationInfo(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ConformanceClass">(FConformanceClass), Attr<"ApplicationClass">(FApplicationClass),
                        Attr<"NetloadClass">(FNetloadClass));
        return true;
    });
}

bool TTimingPropertiesAppRel::Read_TimingProperties(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SendClock">(FSendClock), Attr<"ReductionRatio">(FReductionRatio));
        return true;
    });
}

bool TApplicationRelations::Read_ApplicationRelations(IXMLNode node) {
    return Guarded([&] {
               // TimingProperties is an optional child, looked for only after the attributes
               // returned true.
               Read_Attributes(node, Attr<"AR_BlockVersion">(FAR_BlockVersion),
                               Attr<"IOCR_BlockVersion">(FIOCR_BlockVersion),
                               Attr<"AlarmCR_BlockVersion">(FAlarmCR_BlockVersion),
                               Attr<"SubmoduleDataBlockVersion">(FSubmoduleDataBlockVersion));
               return true;
           }) &&
           Read_OptionalChild(node, "TimingProperties", TimingProperties,
                              &TTimingPropertiesAppRel::Read_TimingProperties);
}

bool TSystemRedundancy::Read_SystemRedundancy(IXMLNode node) {
    return Guarded([&] {
        // The second argument 1 is what these five integers take when their text is no number, so
        // MinRDHT="fast" reads 1; DeviceType and the booleans have no such value.
        Read_Attributes(node, Attr<"DeviceType">(FDeviceType), Attr<"MaxSwitchOverTime">(FMaxSwitchOverTime, 1),
                        Attr<"PrimaryAR_OnBothNAPsSupported">(FPrimaryAR_OnBothNAPsSupported),
                        Attr<"RT_InputOnBackupAR_Supported">(FRT_InputOnBackupAR_Supported),
                        Attr<"NumberOfAR_Sets">(FNumberOfAR_Sets, 1), Attr<"MinRDHT">(FMinRDHT, 1),
                        Attr<"DataInvalidOnBackupAR_Supported">(FDataInvalidOnBackupAR_Supported),
                        Attr<"S2MaxInputOnBackupDelay">(FS2MaxInputOnBackupDelay, 1),
                        Attr<"R2MaxInputOnBackupDelay">(FR2MaxInputOnBackupDelay, 1));
        return true;
    });
}

bool TRequest::Read_Request(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"API">(FAPI), Attr<"APStructureIdentifier">(FAPStructureIdentifier));
        return true;
    });
}

bool TARVendorBlock::Read_ARVendorBlock(IXMLNode node) {
    // The block's result is the request list's, so a failing Request makes the whole block false.
    return Guarded([&] { return Read_ItemList(node, "Request", RequestList, &TRequest::Read_Request); });
}
