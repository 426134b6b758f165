#pragma once

#include "platform/graphics/graphic.h"

// The picture an item owns: a copy of the item gets its own copy of the pixels, so resizing or
// drawing on one never changes the other.
class TOwnedPicture {
public:
    TOwnedPicture() = default;
    TOwnedPicture(const TOwnedPicture& Other) { bitmap_.Assign(Other.bitmap_); }
    TOwnedPicture& operator=(const TOwnedPicture& Other) {
        if (this != &Other) bitmap_.Assign(Other.bitmap_);
        return *this;
    }
    TBitmap* operator->() { return &bitmap_; }
    const TBitmap* operator->() const { return &bitmap_; }
    TBitmap& operator*() { return bitmap_; }
    const TBitmap& operator*() const { return bitmap_; }

private:
    TBitmap bitmap_;
};
