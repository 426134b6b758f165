/*
 * Reads a submodule's PROFIenergy description: profile attributes, energy saving modes with their
 * times and float consumptions, and measurement items with their values. Float attributes go
 * through a local Read_Attribute overload that parses the user's regional number format. The
 * element fails only on its own attributes; its two lists are read but their results are dropped.
 */
#include "profinet/gsdml/profi_energy.h"

#include <cfloat>
#include <cmath>

#include "platform/system/regional.h"

namespace {

// A decimal number in the user's regional format; any other text, and a number beyond the
// range of a float, reads as 0.
void Read_Attribute(IXMLNode node, const char* name, float& field) {
    const char* value = node.FindAttribute(name);
    // An absent attribute returns early and leaves the field as it was.
    if (!value) return;
    double number = 0.0;
    // The magnitude check keeps the float cast from overflowing. A parsed 1e40 exceeds FLT_MAX and
    // stores 0, and NaN fails the comparison and also stores 0.
    const bool converted = TryStrToFloat(QString::fromUtf8(value), number) && std::fabs(number) <= double(FLT_MAX);
    field = converted ? float(number) : 0.0f;
}

}  // namespace

bool TEnergySavingModeItem::Read_EnergySavingModeItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"TimeToPause">(FTimeToPause), Attr<"RTTO">(FRTTO),
                        Attr<"TimeMinLengthOfStay">(FTimeMinLengthOfStay));
        // Floating-point values convert on their own terms.
        Read_Attribute(node, "PowerConsumption", FPowerConsumption);
        // Each consumption is read by the same lenient rule, so one bad value zeroes only its own
        // field.
        Read_Attribute(node, "EnergyConsumptionToDestination", FEnergyConsumptionToDestination);
        Read_Attribute(node, "EnergyConsumptionToOperation", FEnergyConsumptionToOperation);
        return true;
    });
}

bool TEnergySavingModeList::Read_EnergySavingModeList(IXMLNode node) {
    return Guarded([&] {
        return Read_ItemList(node, "EnergySavingModeItem", EnergySavingModeItemList,
                             &TEnergySavingModeItem::Read_EnergySavingModeItem);
    });
}

bool TMeasurementValue::Read_MeasurementValue(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"AccuracyDomain">(FAccuracyDomain),
                        Attr<"AccuracyClass">(FAccuracyClass));
        return true;
    });
}

bool TMeasurementItem::Read_MeasurementItem(IXMLNode node) {
    // The number is converted strictly: a text that is no number fails the item.
    return Guarded([&] {
               Read_StrictAttribute(node, "Number", FNumber);
               return true;
           }) &&
           Guarded([&] {
               // The values are read in their own guarded step, only after Number converted.
               return Read_ItemList(node, "MeasurementValue", MeasurementValueList,
                                    &TMeasurementValue::Read_MeasurementValue);
           });
}

bool TMeasurementList::Read_MeasurementList(IXMLNode node) {
    return Guarded([&] {
        // The first measurement item that fails makes the whole list false.
        return Read_ItemList(node, "MeasurementItem", MeasurementItemList, &TMeasurementItem::Read_MeasurementItem);
    });
}

bool TPROFIenergy::Read_PROFIenergy(IXMLNode node) {
    const bool attributes = Guarded([&] {
        Read_Attributes(node, Attr<"ProfileVersion">(FProfileVersion), Attr<"EntityClass">(FEntityClass),
                        Attr<"EntitySubclass">(FEntitySubclass),
                        Attr<"DynamicTimeAndEnergyValues">(FDynamicTimeAndEnergyValues),
                        Attr<"PESAP_uses_PROFIenergyASE">(FPESAP_uses_PROFIenergyASE));
        return true;
    });
    // A failed attribute step returns before either list is read.
    if (!attributes) return false;
    // The lists' results are not the element's.
    Read_OptionalChild(node, "EnergySavingModeList", EnergySavingModeList,
                       &TEnergySavingModeList::Read_EnergySavingModeList);
    Read_OptionalChild(node, "MeasurementList", MeasurementList, &TMeasurementList::Read_MeasurementList);
    return true;
}
