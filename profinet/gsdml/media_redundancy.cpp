/*
 * Reads an interface's media redundancy capabilities: roles, instance counts and supported options
 * from the MediaRedundancy element, then its optional Interconnection child through
 * TInterconnection. The child is read only if the attributes succeeded, and its result becomes the
 * element's.
 */
#include "profinet/gsdml/media_redundancy.h"

bool TInterconnection::Read_Interconnection(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SupportedMRP_InterconnRole">(FSupportedMRP_InterconnRole),
                        Attr<"MaxMRP_InterconnInstances">(FMaxMRP_InterconnInstances));
        return true;
    });
}

bool TMediaRedundancy::Read_MediaRedundancy(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"SupportedRole">(FSupportedRole),
                               Attr<"SupportedMultipleRole">(FSupportedMultipleRole),
                               Attr<"MaxMRP_Instances">(FMaxMRP_Instances), Attr<"MRPD_Supported">(FMRPD_Supported),
                               Attr<"MRT_Supported">(FMRT_Supported),
                               Attr<"AdditionalProtocolsSupported">(FAdditionalProtocolsSupported),
                               Attr<"AdditionalForwardingRulesSupported">(FAdditionalForwardingRulesSupported));
               return true;
           }) &&
           Read_OptionalChild(node, "Interconnection", Interconnection, &TInterconnection::Read_Interconnection);
}
