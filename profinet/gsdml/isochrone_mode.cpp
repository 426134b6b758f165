/*
 * Copies a submodule's isochronous-mode timing into TIsochroneMode in one guarded step: the
 * data-cycle base, minimum and maximum, the I/O base and minimums, and whether the mode is
 * required.
 */
#include "profinet/gsdml/isochrone_mode.h"

bool TIsochroneMode::Read_IsochroneMode(IXMLNode node) {
    return Guarded([&] {
        Read_Attributes(node, Attr<"T_DC_Base">(FT_DC_Base), Attr<"T_DC_Min">(FT_DC_Min), Attr<"T_DC_Max">(FT_DC_Max),
                        Attr<"T_IO_Base">(FT_IO_Base), Attr<"T_IO_InputMin">(FT_IO_InputMin),
                        Attr<"T_IO_OutputMin">(FT_IO_OutputMin), Attr<"IsochroneModeRequired">(FIsochroneModeRequired));
        return true;
    });
}
