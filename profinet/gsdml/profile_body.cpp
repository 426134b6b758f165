/*
 * Fills the device profile body from its XML element. The body reads three required children in
 * order, each handed to its own reader. The identity and family readers copy attributes into
 * fields and always report success.
 */
#include "profinet/gsdml/profile_body.h"

bool TDeviceIdentity::Read_DeviceIdentity(IXMLNode node) {
    Read_Attributes(node, Attr<"VendorID">(FVendorID), Attr<"DeviceID">(FDeviceID, 1));
    Read_Attribute(Child(node, "InfoText"), "TextId", FInfoText);
    Read_Attribute(Child(node, "VendorName"), "Value", FVendorName);
    return true;
}

bool TFamily::Read_Family(IXMLNode node) {
    Read_Attributes(node, Attr<"MainFamily">(FMainFamily), Attr<"ProductFamily">(FProductFamily));
    return true;
}

bool TDeviceFunction::Read_DeviceFunction(IXMLNode node) {
    return Read_RequiredChild(node, "Family", Family, &TFamily::Read_Family);
}

bool TProfileBody::Read_ProfileBody(IXMLNode node) {
    // The && chain stops at the first required child that fails, so the children after it are left
    // unread.
    return Read_RequiredChild(node, "DeviceIdentity", DeviceIdentity, &TDeviceIdentity::Read_DeviceIdentity) &&
           Read_RequiredChild(node, "DeviceFunction", DeviceFunction, &TDeviceFunction::Read_DeviceFunction) &&
           Read_RequiredChild(node, "ApplicationProcess", ApplicationProcess,
                              &TApplicationProcess::Read_ApplicationProcess);
}
