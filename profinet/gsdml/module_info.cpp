/*
 * Reads a module's descriptive info. The category references are attributes, Name and InfoText
 * give text ids, and the vendor, order number and release elements give plain values; the optional
 * Family comes last. Name and InfoText must be present as elements, though their TextId attribute
 * may be missing.
 */
#include "profinet/gsdml/module_info.h"

namespace {

// A required child's attribute; the attribute itself may be missing.
bool Read_RequiredChildAttribute(IXMLNode element, const char* name, TArenaText& field) {
    // The result is the element's presence alone. The attribute read never changes it.
    Read_Attribute(element, name, field);
    return bool(element);
}

}  // namespace

bool TModuleInfo::Read_ModuleInfo(IXMLNode node) {
    const bool attributes = Guarded([&] {
        Read_Attributes(node, Attr<"CategoryRef">(FCategoryRef), Attr<"SubCategory1Ref">(FSubCategory1Ref));
        return true;
    });
    if (!attributes) return false;
    const auto [name, infoText, vendorName, orderNumber, hardwareRelease, softwareRelease, family] =
        Children<"Name", "InfoText", "VendorName", "OrderNumber", "HardwareRelease", "SoftwareRelease", "Family">(node);
    // Short-circuit order: a missing Name fails before InfoText is read.
    if (!Read_RequiredChildAttribute(name, "TextId", FName) ||
        !Read_RequiredChildAttribute(infoText, "TextId", FInfoText))
        return false;
    // These value children are optional and cannot fail the module info.
    Read_Attribute(vendorName, "Value", FVendorName);
    Read_Attribute(orderNumber, "Value", FOrderNumber);
    Read_Attribute(hardwareRelease, "Value", FHardwareRelease);
    Read_Attribute(softwareRelease, "Value", FSoftwareRelease);
    return Read_OptionalChild(family, Family, &TFamily::Read_Family);
}
