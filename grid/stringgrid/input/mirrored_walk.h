#pragma once

// The walk a display check was started for.

#include "platform/graphics/bidi_mode.h"

#include <QString>

// Whether the walk is "mirrored" (the program's argument), which runs right to left: the system
// is made to read right to left for it, as a mirrored grid wants.
inline bool MirroredWalk(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    SetSysLocaleMiddleEastForTests(mirrored);
    return mirrored;
}
