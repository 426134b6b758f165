/*
 * Reads a graphic item's ID and GraphicFile, and a list of these items in document order, turning
 * raised errors into false.
 */
#include "profinet/gsdml/graphics_list.h"

bool TGraphicItem::Read_GraphicItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"GraphicFile">(FGraphicFile));
        return true;
    });
}

bool TGraphicsList::Read_GraphicsList(IXMLNode node) {
    return Guarded([&] { return Read_ItemList(node, "GraphicItem", GraphicsList, &TGraphicItem::Read_GraphicItem); });
}
