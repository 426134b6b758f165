/*
 * Defines the shared reader of the Name and Help text ids and instantiates it for QString and
 * TArenaText, the two text types callers use, so its body stays out of the header.
 */
#include "profinet/gsdml/item_reading.h"

template <class Text>
bool Read_NameAndHelp(IXMLNode node, Text& name, Text& help, bool nameRequired) {
    const IXMLNode nameNode = Child(node, "Name");
    if (!nameNode && nameRequired) return false;
    Read_Attribute(nameNode, "TextId", name);
    Read_Attribute(Child(node, "Help"), "TextId", help);
    return true;
}

template bool Read_NameAndHelp(IXMLNode, QString&, QString&, bool);
template bool Read_NameAndHelp(IXMLNode, TArenaText&, TArenaText&, bool);
