/*
 * Keeps a picture file's name and size and draws the picture on demand. Setting the name loads the
 * file only to read its width and height. Each draw loads it again and stretches it into the given
 * rectangle. An empty name zeroes the size and makes drawing do nothing.
 */
#include "grid/foundation/file_picture.h"

#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/picture_file.h"

#include <memory>

namespace {

// Throws with PictureFileRefusal's text when it gives one, or with an invalid-format message when
// loading fails.
std::unique_ptr<TBitmap> loadPicture(const QString& fileName) {
    const QString refusal = PictureFileRefusal(fileName);
    if (!refusal.isEmpty()) throw Exception(refusal);
    auto picture = std::make_unique<TBitmap>();
    if (!picture->LoadFromFile(fileName)) throw Exception(QString("Invalid graphic format in \"%1\"").arg(fileName));
    return picture;
}

}  // namespace

void TFilePicture::SetFilename(const QString& Value) {
    // The name is stored before loading, so after a throw FFilename holds the new name while width
    // and height keep their old values.
    FFilename = Value;
    if (Value.isEmpty()) {
        FWidth = 0;
        FHeight = 0;
        return;
    }
    const auto picture = loadPicture(Value);
    FWidth = picture->Width();
    FHeight = picture->Height();
}

void TFilePicture::DrawPicture(TCanvas& Canvas, const TRect& r) const {
    if (FFilename.isEmpty()) return;
    Canvas.StretchDraw(r, *loadPicture(FFilename));
}

// Copies only the name and size; no file is read.
void TFilePicture::Assign(const TFilePicture& Source) {
    FFilename = Source.FFilename;
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
}
