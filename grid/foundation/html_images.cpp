/*
 * Lays out and draws IMG tags for the HTML renderer. PlaceHTMLImage reads its attributes from an
 * upper-cased copy of the tag and picks a source by its prefix: an image-list index, a system
 * icon, or a picture from the container or cache. Each helper returns the size the picture takes
 * on the line and draws only in a drawing pass. Sizes given at 96 pixels per inch are scaled to
 * the canvas device's resolution, while ScaledImages drawing uses ScaleFactor instead. After
 * sizing, the picture is tested against the hit point inside an anchor, placed inline, and may
 * raise its line's text through ALIGN.
 */
#include "grid/foundation/html_layout.h"

#include "grid/foundation/html_markup.h"
#include "grid/foundation/html_picture.h"
#include "grid/foundation/picture_cache.h"
#include "grid/foundation/picture_container.h"
#include "platform/controls/image_list.h"
#include "platform/controls/system_images.h"
#include "platform/graphics/device_caps.h"
#include "platform/system/files.h"
#include "platform/system/regional.h"

#include <cmath>
#include <exception>

namespace {

// The device's pixels for a size given at 96 pixels per inch.
struct Resolution {
    int x;
    int y;
    // Multiplies in 64 bits before dividing, so large sizes cannot overflow; for example, 16
    // pixels at 144 pixels per inch become 16 * 144 / 96 = 24.
    int width(int w) const { return ClampedPixels(static_cast<long long>(w) * x / 96); }
    int height(int h) const { return ClampedPixels(static_cast<long long>(h) * y / 96); }
};

// Clamps the product to plus or minus 1e9 before rounding, so llrint gets a value in range; for
// example, 16 * 1.5 = 24.
int scaled(int size, double factor) { return ClampedPixels(std::llrint(std::clamp(size * factor, -1e9, 1e9))); }

struct Placed {
    int width = 0;
    int height = 0;
};

Placed imageListPicture(THTMLCall& call, const THTMLPass& p, const QString& index, const Resolution& dpi) {
    TImageList* images = call.O.Images;
    int n = 0;
    // No image list, an index that is no integer, or an index outside 0 to Count() - 1 places
    // nothing, with a size of 0 by 0.
    if (!images || !TryStrToInt(index, n) || n < 0 || n >= images->Count()) return {};
    const Placed placed{dpi.width(images->Width), dpi.height(images->Height)};
    if (p.Draws) {
        const int left = InlineLeft(call, p, placed.width), top = p.LineRect.Top;
        // The place on the line uses the list's size at device resolution, but a scaled drawing is
        // stretched by ScaleFactor, so the drawn size can differ from the placed one.
        if (call.O.ScaledImages)
            images->StretchDraw(call.Canvas,
                                {left, top, AddPixels(left, scaled(images->Width, call.O.ScaleFactor)),
                                 AddPixels(top, scaled(images->Height, call.O.ScaleFactor))},
                                n);
        else
            images->Draw(call.Canvas, left, top, n);
    }
    return placed;
}

// "SSYS:" and "LSYS:" sources: a position in the system image list, or the path of a file or
// folder whose icon the shell shows.
Placed systemPicture(THTMLCall& call, const THTMLPass& p, const QString& name, bool large, const Resolution& dpi) {
    int index = 0;
    // A name that is no number is taken as a path: a case-insensitive match of an existing path
    // when one is found, else the name as given.
    if (!TryStrToInt(name, index)) {
        const QString path = ExistingPathIgnoreCase(name);
        index = SystemImageIndex(path.isEmpty() ? name : path);
    }
    // A negative index, or one past the system list's count, places nothing.
    if (index < 0 || index >= SystemImageCount()) return {};
    const int side = SystemImageSize(large);
    const Placed placed{dpi.width(side), dpi.height(side)};
    if (p.Draws) {
        const int shown = call.O.ScaledImages ? scaled(side, call.O.ScaleFactor) : side;
        const int left = InlineLeft(call, p, placed.width);
        DrawSystemImage(call.Canvas, {left, p.LineRect.Top, AddPixels(left, shown), AddPixels(p.LineRect.Top, shown)}, index, large);
    }
    return placed;
}

// A picture of the container or the cache, at the size WIDTH and HEIGHT ask for, or its own.
Placed markupPicture(THTMLCall& call, const THTMLPass& p, const QString& source, int width, int height, const Resolution& dpi) {
    THTMLPicture* picture = FindHTMLPicture(call, source);
    if (!picture || picture->Empty()) return {};
    const int pw = picture->Width(), ph = picture->Height();
    int w = pw, h = ph;
    // Both sizes given are taken as they are; with only one, the other follows the picture's
    // proportions. For example, a 64 by 48 picture with WIDTH 32 gets 48 * 32 / 64 = 24. Sizes of
    // 0 or less count as not given, and a zero dimension in the picture gives 0.
    if (width > 0 && height > 0) {
        w = width;
        h = height;
    } else if (width > 0) {
        w = width;
        h = pw > 0 ? ClampedPixels(std::llrint(double(ph) * width / pw)) : 0;
    } else if (height > 0) {
        h = height;
        w = ph > 0 ? ClampedPixels(std::llrint(double(pw) * height / ph)) : 0;
    }
    const bool sized = width > 0 || height > 0;
    // Without a size, the picture takes MaxWidth and MaxHeight, which for an animation is its
    // whole screen rather than the current frame.
    const Placed placed = sized ? Placed{dpi.width(w), dpi.height(h)} : Placed{dpi.width(picture->MaxWidth()), dpi.height(picture->MaxHeight())};
    if (p.Draws) {
        TCanvas& canvas = call.Canvas;
        const int left = InlineLeft(call, p, placed.width), top = p.LineRect.Top;
        if (sized) {
            picture->Stretch = true;
            picture->Draw(canvas, {left, top, AddPixels(left, w), AddPixels(top, h)});
        } else if (picture->FrameCount() > 1) {
            // An animation's frames cover parts of its screen: the rest shows the background.
            const TColor penColor = canvas.Pen.Color;
            canvas.Pen.Color = call.StartBrushColor;
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = call.StartBrushColor;
            canvas.Rectangle(left, top, AddPixels(left, picture->MaxWidth()), AddPixels(top, picture->MaxHeight()));
            canvas.Pen.Color = penColor;
            call.SetBrush(call.Brush);
            const int x = left + picture->FrameXPos(), y = top + picture->FrameYPos();
            picture->Draw(canvas, {x, y, x + pw, y + ph});
        } else {
            picture->Draw(canvas, {left, top, left + pw, top + ph});
        }
    }
    return placed;
}

}  // namespace

THTMLPicture* FindHTMLPicture(THTMLCall& call, const QString& source) {
    // A source without ":" is looked up in the picture container only, and gives null when there
    // is none.
    if (!source.contains(':')) return call.O.PictureContainer ? call.O.PictureContainer->FindPicture(source) : nullptr;
    THTMLPictureCache* cache = call.O.PictureCache;
    // A source with ":" but no "://", or a missing cache, finds nothing.
    if (!source.contains(QLatin1StringView("://")) || !cache) return nullptr;
    if (THTMLPicture* known = cache->FindPicture(source)) return known;
    // An unknown address gets a new cache entry, loaded with Asynch off; a later call finds that
    // entry, so the address is loaded only once.
    THTMLPicture* picture = cache->AddPicture();
    picture->Asynch = false;
    try {
        picture->LoadFromURL(source);
    } catch (const std::exception&) {
        // A resource that is no picture stays in the cache, empty, and is not asked for again.
        picture->Assign(nullptr);
    }
    return picture;
}

void PlaceHTMLImage(THTMLCall& call, THTMLLine& line, THTMLPass& p, QStringView tag) {
    // The counter lives in the carried state, so both passes give the same IMG the same number.
    // ALT replaces SRC only for the image whose number HotImage holds, which an earlier pass of
    // the call set when the test point lay on it.
    const int number = ++call.S.ImageCounter;
    // Attributes are read from the upper-cased tag, so sources match without regard to case, and
    // addressed pictures are cached under upper-case IDs.
    const QString upper = tag.toString().toUpper();
    QString source = HTMLAttributeText(upper, QLatin1StringView("SRC"));
    if (HasHTMLAttribute(upper, QLatin1StringView("ALT")) && call.HotImage == number)
        source = HTMLAttributeText(upper, QLatin1StringView("ALT"));
    // WIDTH and HEIGHT are capped at MaxMarkupPixels, so later sums of pixels stay in range.
    const int width = std::min(LeadingNumber(HTMLAttribute(upper, QLatin1StringView("WIDTH"))), MaxMarkupPixels);
    const int height = std::min(LeadingNumber(HTMLAttribute(upper, QLatin1StringView("HEIGHT"))), MaxMarkupPixels);
    const Resolution dpi{DevicePixelsPerInchX(call.Canvas), DevicePixelsPerInchY(call.Canvas)};
    Placed placed;
    // mid() drops the prefix: 4 characters for "IDX:" and 5 for "SSYS:" or "LSYS:"; a leading 'L'
    // asks for the large icons.
    if (source.startsWith(QLatin1StringView("IDX:"))) placed = imageListPicture(call, p, source.mid(4), dpi);
    else if (source.startsWith(QLatin1StringView("SSYS:")) || source.startsWith(QLatin1StringView("LSYS:")))
        placed = systemPicture(call, p, source.mid(5), source[0] == 'L', dpi);
    else placed = markupPicture(call, p, source, width, height, dpi);

    const int at = HitOffset(call, p), top = p.LineRect.Top;
    // A hit counts only inside an anchor and strictly inside the placed box, edges excluded,
    // measured from where the picture starts on the line. It takes the anchor's href and title and
    // marks this image as hot.
    if (call.S.InAnchor && at > p.X && at < p.X + placed.width && call.O.HitY > top && call.O.HitY < top + placed.height) {
        p.ImageHit = true;
        call.R.HitHref = call.S.Href;
        call.R.HitTitle = call.S.Title;
        call.HotImage = number;
    }
    // When PlaceInline returns false the picture goes to the next line, so ALIGN waits until it is
    // placed there.
    if (!PlaceInline(call, line, p, placed.width, placed.height)) return;
    if (HasHTMLAttribute(upper, QLatin1StringView("ALIGN"))) {
        const QString align = HTMLAttribute(upper, QLatin1StringView("ALIGN"));
        // TOP lifts the text by the line height less the height of "gh"; MIDDLE lifts it by half
        // of that. For example, a 40-pixel line with a "gh" height of 16 gets 24 or 12.
        if (align.startsWith(QLatin1StringView("TOP"))) line.TextRaise = line.Height - call.GhHeight();
        else if (align.startsWith(QLatin1StringView("MIDDLE"))) line.TextRaise = (line.Height - call.GhHeight()) / 2;
    }
}
