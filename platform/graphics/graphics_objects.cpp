/*
 * Holds a font's name, pixel height, colour, style and orientation. Each setter fires OnChange
 * only when the value differs, and Size converts to and from points at 96 pixels per inch.
 */
#include "platform/graphics/graphics_objects.h"

#include <algorithm>
#include <climits>
#include <cmath>

void TFont::SetName(const QString& v) {
    if (name_ == v) return;
    name_ = v;
    changed();
}

void TFont::SetHeight(int v) {
    if (height_ == v) return;
    height_ = v;
    changed();
}

int TFont::Size() const {
    // With the default height -11: -11*72/96 = -8.25, lround gives -8, and the negation gives 8
    // points.
    return -static_cast<int>(std::lround(height_ * 72.0 / ScreenPixelsPerInch));
}

void TFont::SetSize(int points) {
    // Worked out wide: a size near the end of int has a height beyond it, held at the end.
    const double pixels = std::round(static_cast<double>(points) * ScreenPixelsPerInch / 72.0);
    // For example, SetSize(8): 8*96/72 = 10.67, which rounds to 11, giving a height of -11.
    SetHeight(-static_cast<int>(std::clamp(pixels, -double(INT_MAX), double(INT_MAX))));
}

void TFont::SetColor(TColor v) {
    if (color_ == v) return;
    color_ = v;
    changed();
}

void TFont::SetStyle(TFontStyles v) {
    if (style_ == v) return;
    style_ = v;
    changed();
}

void TFont::SetOrientation(int v) {
    if (orientation_ == v) return;
    orientation_ = v;
    changed();
}

void TFont::Assign(const TFont& other) {
    // An equal font fires nothing, and a different one fires OnChange once rather than once per
    // field.
    if (*this == other) return;
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    orientation_ = other.orientation_;
    changed();
}

void TFont::changed() { OnChange(nullptr); }
