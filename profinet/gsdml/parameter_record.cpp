/*
 * Reads a submodule's record data: parameter records, each with index, transfer options, optional
 * name and constant bytes, and the Ref entries that place values inside the record, plus an
 * optional PROFIsafe record. Each reader chains guarded steps with &&, so a false step skips the
 * rest.
 */
#include "profinet/gsdml/parameter_record.h"

bool TRecordDataReference::Read_RecordDataReference(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"TextId">(FTextId), Attr<"ValueItemTarget">(FValueItemTarget),
                        Attr<"ByteOffset">(FByteOffset), Attr<"BitOffset">(FBitOffset), Attr<"DataType">(FDataType),
                        Attr<"Length">(FLength), Attr<"BitLength">(FBitLength), Attr<"DefaultValue">(FDefaultValue),
                        Attr<"AllowedValues">(FAllowedValues), Attr<"Changeable">(FChangeable),
                        Attr<"Visible">(FVisible));
        return true;
    });
}

bool TParameterRecordDataItem::Read_ParameterRecordDataItem(IXMLNode node) {
    // Name and Const are optional and read from their first element only.
    return Guarded([&] {
               Read_Attributes(node, Attr<"Index">(FIndex_), Attr<"TransferSequence">(FTransferSequence),
                               Attr<"ChangeableWithBump">(FChangeableWithBump), Attr<"Length">(FLength));
               return true;
           }) &&
           Guarded([&] {
               Read_Attribute(Child(node, "Name"), "TextId", FName);
               return true;
           }) &&
           Guarded([&] {
               // Data and ByteOffset come from the same Const element.
               const IXMLNode constant = Child(node, "Const");
               Read_Attribute(constant, "Data", FConstData);
               Read_Attribute(constant, "ByteOffset", FByteOffset);
               return true;
           }) &&
           Read_ItemList(node, "Ref", RecordDataReferenceList, &TRecordDataReference::Read_RecordDataReference);
}

bool TRecordDataList::Read_RecordDataList(IXMLNode node) {
    // The PROFIsafe record's own result is not taken: a safety record that misses one of its
    // parameters keeps what it read and fails nothing.
    return Guarded([&] {
               Read_OptionalChild(node, "F_ParameterRecordDataItem", F_ParameterRecordDataItem,
                                  &TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem);
               return true;
           }) &&
           Read_ItemList(node, "ParameterRecordDataItem", ParameterRecordDataItemList,
                         &TParameterRecordDataItem::Read_ParameterRecordDataItem);
}
