/*
 * Reads the timing of an interface's application relations: the general timing properties, the RT
 * class 3 timing properties and the application relations element that owns both. Each reader
 * copies its attributes in one guarded step. The owning reader runs its own attributes first, then
 * the two optional timing children, stopping at the first false.
 */
#include "profinet/gsdml/interface_timing.h"

bool TTimingProperties::Read_TimingProperties(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SendClock">(FSendClock), Attr<"ReductionRatio">(FReductionRatio),
                        Attr<"ReductionRatioPow2">(FReductionRatioPow2),
                        Attr<"PreferredSendClock">(FPreferredSendClock));
        // Presence is recorded on its own, so a caller can tell an absent SendClock or
        // ReductionRatio from one whose value equals the field's default. FindAttribute yields
        // null only when the attribute is missing.
        FHasSendClock = node.FindAttribute("SendClock") != nullptr;
        FHasReductionRatio = node.FindAttribute("ReductionRatio") != nullptr;
        return true;
    });
}

bool TRT_Class3TimingProperties::Read_RT_Class3TimingProperties(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SendClock">(FSendClock), Attr<"ReductionRatio">(FReductionRatio),
                        Attr<"ReductionRatioPow2">(FReductionRatioPow2),
                        Attr<"MaxReductionRatioIsochroneMode">(FMaxReductionRatioIsochroneMode),
                        Attr<"PreferredSendClock">(FPreferredSendClock));
        return true;
    });
}

// TimingProperties is read only after the attributes succeeded, and RT_Class3TimingProperties only
// after TimingProperties succeeded. Any false becomes the result.
bool TApplicationRelationsIntSubItem::Read_ApplicationRelationsIntSubItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attributes(node, Attr<"StartupMode">(FStartupMode),
                               Attr<"NumberOfAdditionalInputCR">(FNumberOfAdditionalInputCR),
                               Attr<"NumberOfAdditionalOutputCR">(FNumberOfAdditionalOutputCR),
                               Attr<"NumberOfAdditionalMulticastProviderCR">(FNumberOfAdditionalMulticastProviderCR),
                               Attr<"NumberOfMulticastConsumerCR">(FNumberOfMulticastConsumerCR),
                               Attr<"PullModuleAlarmSupported">(FPullModuleAlarmSupported),
                               Attr<"NumberOfAR">(FNumberOfAR));
               return true;
           }) &&
           Read_OptionalChild(node, "TimingProperties", TimingProperties, &TTimingProperties::Read_TimingProperties) &&
           Read_OptionalChild(node, "RT_Class3TimingProperties", RT_Class3TimingProperties,
                              &TRT_Class3TimingProperties::Read_RT_Class3TimingProperties);
}
