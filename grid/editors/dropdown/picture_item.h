#pragma once

#include "grid/editors/dropdown/item_collection.h"
#include "grid/editors/dropdown/owned_picture.h"

#include <QString>

// An item of a picture list: a caption and its own picture, or else a glyph of the drop-down's
// Images. A changed caption or glyph index, or a picture written through SetImage, tells the
// collection.
class TPictureItem : public TCollectionItem {
public:
    TNotifyingValue<QString> Caption{OnItemChange, QString()};
    TNotifyingValue<int> ImageIndex{OnItemChange, -1};
    bool Enabled = true;
    TOwnedPicture Image;
    // A copy of Value.
    void SetImage(const TBitmap& Value) {
        Image->Assign(Value);
        Changed();
    }

protected:
    TPictureItem() = default;
    // Caption and ImageIndex through their setters, a copy of the picture, and Enabled.
    void AssignPicture(const TPictureItem& Source) {
        Caption = Source.Caption;
        ImageIndex = Source.ImageIndex;
        SetImage(*Source.Image);
        Enabled = Source.Enabled;
    }
};
