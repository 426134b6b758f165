/*
 * Reads the module list and each module item. An item has its attributes, a required ModuleInfo
 * and optional subslot, submodule and graphics children. TModuleList also finds an item by its ID
 * once the list is read.
 */
#include "profinet/gsdml/module_list.h"

bool TModuleItem::Read_ModuleItem(IXMLNode node) {
    const bool attributes = Guarded([&] {
        Read_Attributes(node, Attr<"ID">(FID), Attr<"ModuleIdentNumber">(FModuleIdentNumber, 1),
                        Attr<"RequiredSchemaVersion">(FRequiredSchemaVersion),
                        Attr<"PhysicalSubslots">(FPhysicalSubslots), Attr<"FieldbusType">(FFieldbusType));
        return true;
    });
    // A failed attribute step returns before any child is looked up.
    if (!attributes) return false;
    const auto [moduleInfo, subslotList, virtualSubmoduleList, systemDefinedSubmoduleList, useableSubmodules,
                graphics] = Children<"ModuleInfo", "SubslotList", "VirtualSubmoduleList", "SystemDefinedSubmoduleList",
                                     "UseableSubmodules", "Graphics">(node);
    // ModuleInfo must be read successfully before any optional child is tried. The children then
    // follow in this order, each needing the previous one's success.
    return Read_RequiredChild(moduleInfo, ModuleInfo, &TModuleInfo::Read_ModuleInfo) &&
           Read_OptionalChild(subslotList, SubslotList, &TSubslotList::Read_SubslotList) &&
           Read_OptionalChild(virtualSubmoduleList, VirtualSubmoduleList,
                              &TVirtualSubmoduleList::Read_VirtualSubmoduleList) &&
           Read_OptionalChild(systemDefinedSubmoduleList, SystemDefinedSubmoduleList,
                              &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList) &&
           Read_OptionalChild(useableSubmodules, UseableSubmodules, &TUseableSubmodules::Read_UseableSubmodules) &&
           Read_OptionalChild(graphics, Graphics, &TGraphics::Read_Graphics);
}

bool TModuleList::Read_ModuleList(IXMLNode node) {
    // Every ModuleItem child is read into ModuleItemList, inside a guarded step whose false is the
    // list's.
    return Guarded([&] { return Read_ItemList(node, "ModuleItem", ModuleItemList, &TModuleItem::Read_ModuleItem); });
}

// The scan is linear in document order, so with duplicate IDs the first item wins. The pointer
// returned does not own the item, which stays owned by ModuleItemList; no match gives nullptr.
TModuleItem* TModuleList::Get_ModuleItem(const QString& Module_ID) const {
    for (const auto& item : ModuleItemList)
        if (item->ID() == Module_ID) return item.get();
    return nullptr;
}
