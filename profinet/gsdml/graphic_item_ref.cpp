/*
 * Reads a graphic reference's Type and GraphicItemTarget attributes, and a Graphics element's list
 * of such references; a raised error becomes false.
 */
#include "profinet/gsdml/graphic_item_ref.h"

bool TGraphicItemRef::Read_GraphicItemRef(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"Type">(FTypeGraph), Attr<"GraphicItemTarget">(FGraphicItemTarget));
        return true;
    });
}

bool TGraphics::Read_Graphics(IXMLNode node) {
    return Guarded([&] {
        // An item whose read fails is not appended and stops the list.
        return Read_ItemList(node, "GraphicItemRef", GraphicItemRefList, &TGraphicItemRef::Read_GraphicItemRef);
    });
}
