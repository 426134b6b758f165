/*
 * Reads the module and submodule reference lists. Each ModuleItemRef or SubmoduleItemRef element
 * becomes one entry holding its target and its allowed, used and fixed slot or subslot attributes,
 * gathered by Read_ItemList into the owning list.
 */
#include "profinet/gsdml/useable_items.h"

bool TModulesItemRef::Read_ModulesItemRef(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"ModuleItemTarget">(FModuleItemTarget), Attr<"AllowedInSlots">(FAllowedInSlots),
                        Attr<"UsedInSlots">(FUsedInSlots), Attr<"FixedInSlots">(FFixedInSlots));
        return true;
    });
}

bool TUseableModules::Read_UseableModules(IXMLNode node) {
    return Guarded(
        [&] { return Read_ItemList(node, "ModuleItemRef", ModuleItemRefList, &TModulesItemRef::Read_ModulesItemRef); });
}

bool TSubmoduleItemRef::Read_SubmoduleItemRef(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"SubmoduleItemTarget">(FSubmoduleItemTarget),
                        Attr<"AllowedInSubslots">(FAllowedInSubslots), Attr<"UsedInSubslots">(FUsedInSubslots),
                        Attr<"FixedInSubslots">(FFixedInSubslots));
        return true;
    });
}

bool TUseableSubmodules::Read_UseableSubmodules(IXMLNode node) {
    return Guarded([&] {
        return Read_ItemList(node, "SubmoduleItemRef", SubmoduleItemRefList, &TSubmoduleItemRef::Read_SubmoduleItemRef);
    });
}
