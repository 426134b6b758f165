/*
 * Reads a category item's three attributes and a list of category items, each step inside Guarded,
 * returning the list reader's result.
 */
#include "profinet/gsdml/category_list.h"

bool TCategoryItem::Read_CategoryItem(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"TextId">(FTextId), Attr<"InfoText">(FInfoText));
        return true;
    });
}

bool TCategoryList::Read_CategoryList(IXMLNode node) {
    return Guarded(
        [&] { return Read_ItemList(node, "CategoryItem", CategoryList, &TCategoryItem::Read_CategoryItem); });
}
