#pragma once

#include "platform/graphics/graphics_objects.h"

#include <QString>

class TCanvas;

// The size of text on one line as TCanvas::DrawText shows it with flags in the canvas's font: a
// caption's "&" prefixes are not measured unless DT_NOPREFIX, as they are not drawn.
TSize TextExtentAsDrawn(TCanvas& Canvas, const QString& Text, unsigned Flags);
