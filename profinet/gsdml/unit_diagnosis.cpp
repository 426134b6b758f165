/*
 * Reads unit diagnosis type definitions. Each item has a structure identifier, a name and help,
 * and a list of Ref entries with offset, length and type attributes. The profile variant adds an
 * API, and the list reader takes both kinds into one list.
 */
#include "profinet/gsdml/unit_diagnosis.h"

#include "profinet/gsdml/item_reading.h"

bool TValueItemReference::Read_ValueItemReference(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ValueItemTarget">(FValueItemTarget), Attr<"ByteOffset">(FByteOffset),
                        Attr<"BitOffset">(FBitOffset), Attr<"BitLength">(FBitLength), Attr<"TextId">(FTextId),
                        Attr<"Length">(FLength), Attr<"DataType">(FDataType), Attr<"DefaultValue">(FDefaultValue));
        return true;
    });
}

// Three stages joined by &&: the identifier, then name and help, then the Ref list. A failed stage
// skips the stages after it.
bool TUnitDiagTypeItem::Read_UnitDiagTypeItem(IXMLNode node) {
    return Guarded([&] {
               Read_Attribute(node, "UserStructureIdentifier", FUserStructureIdentifier);
               return true;
           }) &&
           Read_NameAndHelp(node, FName, FHelp, false) && Guarded([&] {
               return Read_ItemList(node, "Ref", ValueItemReferenceList, &TValueItemReference::Read_ValueItemReference);
           });
}

bool TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem(IXMLNode node) {
    // The base part is read first; if it fails, API is never read.
    return Read_UnitDiagTypeItem(node) && Guarded([&] {
               Read_Attribute(node, "API", FAPI);
               return true;
           });
}

bool TUnitDiagTypeList::Read_UnitDiagTypeList(IXMLNode node) {
    return Guarded([&] {
        return Read_ItemKinds(node,
                              ItemKind("UnitDiagTypeItem", UnitDiagTypeList, &TUnitDiagTypeItem::Read_UnitDiagTypeItem),
                              ItemKind("ProfileUnitDiagTypeItem", UnitDiagTypeList,
                                       &TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem));
    });
}
