/*
 * Keeps a picture's raw bytes in FDatastream and decodes from them into gpPicture, the image that
 * is measured and drawn; for a GIF only the frame FFrame is cut from the data and decoded, with
 * its place in the GIF's logical screen. Every load by file, stream, resource or URL goes through
 * takeData, which resets the frame state before LoadPictureFromData runs. LoadFromFile turns any
 * std::exception into an empty picture, while stream loads let the decode exception escape with
 * the bytes kept and FIsEmpty false. Step drives an animation by comparing timer ticks with the
 * summed frame delays, and FFrameCount is counted once and cached until new data arrives.
 */
#include "grid/foundation/html_picture.h"

#include "grid/foundation/gif_frames.h"
#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_caps.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"

#include <cstdint>
#include <exception>

THTMLPicture::THTMLPicture() = default;
THTMLPicture::~THTMLPicture() = default;

void THTMLPicture::Assign(const TGraphic* Source) {
    // Self-assignment returns before the reset below, which would otherwise wipe the source's own
    // data.
    if (Source == this) return;
    FIsEmpty = true;
    gpPicture.reset();
    // The data about to be replaced is not decoded again for frame 1: bad data would make even
    // clearing the picture fail. Watchers still learn that the frame went back to the first.
    resetFrames();
    // Fires only when data was held, so assigning into an empty picture reports no frame change.
    if (FDatastream.Size() != 0) OnFrameChange(nullptr);
    if (!Source) {
        FDatastream.Clear();
        return;
    }
    const auto* picture = dynamic_cast<const THTMLPicture*>(Source);
    // Any other kind of graphic leaves the picture empty and without a decoded image, and OnChange
    // does not fire.
    if (!picture) return;
    if (picture->FIsEmpty) {
        FDatastream.Clear();
        return;
    }
    // The copy takes the source's bytes but not its frame: resetFrames above put it on frame 1, so
    // a source on frame 2 gives a copy on frame 1.
    FDatastream = TMemoryStream(picture->FDatastream.Memory());
    FIsEmpty = false;
    // If this throws, OnChange is skipped while FIsEmpty already reads false.
    LoadPictureFromData();
    OnChange(nullptr);
}

// At its natural size on the device: a printer's page takes more pixels for the same inch.
void THTMLPicture::Draw(TCanvas& Canvas, const TRect& Rect) const {
    if (FIsEmpty || !gpPicture) return;
    if (Stretch) {
        Canvas.StretchDraw(Rect, *gpPicture);
        return;
    }
    const int dpiX = DevicePixelsPerInchX(Canvas), dpiY = DevicePixelsPerInchY(Canvas);
    // At screen resolution the picture is drawn unscaled at the rectangle's top left, whatever the
    // rectangle's size.
    if (dpiX == ScreenPixelsPerInch && dpiY == ScreenPixelsPerInch) {
        Canvas.Draw(Rect.Left, Rect.Top, *gpPicture);
        return;
    }
    // The 64-bit product keeps size times dpi from overflowing before the division; for example 8
    // pixels at 600 dpi against 96 gives 8*600/96 = 50.
    const int w = int(int64_t(Width()) * dpiX / ScreenPixelsPerInch);
    const int h = int(int64_t(Height()) * dpiY / ScreenPixelsPerInch);
    Canvas.StretchDraw({Rect.Left, Rect.Top, Rect.Left + w, Rect.Top + h}, *gpPicture);
}

int THTMLPicture::Width() const { return gpPicture ? gpPicture->Width() : 0; }
int THTMLPicture::Height() const { return gpPicture ? gpPicture->Height() : 0; }

const QImage& THTMLPicture::Image() const {
    // A static empty bitmap, so a reference can still be returned while nothing is decoded.
    static const TBitmap none;
    return gpPicture ? gpPicture->Image() : none.Image();
}

void THTMLPicture::LoadFromFile(const QString& FileName) {
    // A missing, truncated or unreadable file empties the picture instead of raising; OnChange
    // fires only after a decode succeeds.
    try {
        TMemoryStream file;
        file.LoadFromFile(FileName);
        takeData(file);
        OnChange(nullptr);
    } catch (const std::exception&) {
        makeEmpty();
    }
}

void THTMLPicture::LoadFromStream(TStream* Stream) {
    if (!Stream) return;
    // Unlike LoadFromFile, a decode failure escapes from here, and the bytes stay in FDatastream.
    takeData(*Stream);
    OnChange(nullptr);
}

void THTMLPicture::SaveToStream(TStream& Stream) const { FDatastream.SaveToStream(Stream); }

void THTMLPicture::ReadData(TStream* Stream) {
    // Loads without firing OnChange.
    if (Stream) takeData(*Stream);
}

void THTMLPicture::WriteData(TStream& Stream) const { FDatastream.SaveToStream(Stream); }

void THTMLPicture::LoadFromResourceName(const QString& ResName) {
    TMemoryStream resource(LoadResourceData(ResName));
    // A missing named resource leaves the picture as it was, while a missing numbered one raises
    // below.
    if (resource.Size() > 0) LoadFromStream(&resource);
}

void THTMLPicture::LoadFromResourceID(int ResID) {
    TMemoryStream resource(LoadResourceData(QString::number(ResID)));
    if (resource.Size() == 0) throw Exception(QString("Resource %1 not found").arg(ResID));
    LoadFromStream(&resource);
}

void THTMLPicture::LoadFromURL(const QString& url) {
    const QString upper = url.toUpper();
    if (upper.startsWith(QLatin1String("RES://"))) {
        FID = url;
        // FID keeps the whole URL even when nothing follows the scheme, and then nothing is
        // loaded.
        if (url.size() > 6) LoadFromResourceName(url.mid(6));
    } else if (upper.startsWith(QLatin1String("FILE://"))) {
        FID = url;
        // The markup upper-cases its sources, so the file is found regardless of case; only a
        // regular file is read (a device such as /dev/zero would never end).
        if (url.size() > 7) {
            const QString path = ExistingPathIgnoreCase(url.mid(7));
            if (FileExists(path)) LoadFromFile(path);
            else makeEmpty();
        }
    } else if (!Asynch) {
        // Any other address is only recorded in FURL and FID; nothing is fetched or decoded.
        FURL = url;
        FID = url;
    } else if (!FThreadBusy) {
        // The background fetch ends at once without loading, and the picture stays busy.
        FURL = url;
        // A second call while busy changes nothing.
        FThreadBusy = true;
    }
}

bool THTMLPicture::IsGIF() const { return IsGIFData(FDatastream.Memory()); }

int THTMLPicture::FrameCount() const {
    if (!IsGIF()) return -1;
    // -1 means not yet counted; resetFrames puts it back for each new set of bytes.
    if (FFrameCount == -1) FFrameCount = CountGIFFrames(FDatastream.Memory());
    return FFrameCount;
}

int THTMLPicture::GetFrameTime(int i) {
    if (!IsGIF()) return -1;
    // As a side effect it stores the frame's transparency and disposal; a negative delay means
    // there is no such frame.
    const TGIFFrameTiming timing = GIFFrameTiming(FDatastream.Memory(), i);
    if (timing.Delay < 0) return -1;
    FFrameTransp = timing.Transparent;
    FFrameDisposal = timing.Disposal;
    return timing.Delay;
}

int THTMLPicture::MaxWidth() const {
    if (!gpPicture) return 0;
    // FAnimMaxX is 0 for anything but a GIF, so a still picture reports its own width.
    return FAnimMaxX != 0 ? FAnimMaxX : Width();
}

int THTMLPicture::MaxHeight() const {
    if (!gpPicture) return 0;
    return FAnimMaxY != 0 ? FAnimMaxY : Height();
}

void THTMLPicture::SetFrame(int Value) {
    FFrame = Value;
    // Without data the number is only stored; otherwise decoding may throw for a frame that does
    // not exist, and OnFrameChange fires only after it succeeds.
    if (FDatastream.Size() == 0) return;
    LoadPictureFromData();
    OnFrameChange(nullptr);
}

// Only the number changes, wrapping from the last frame to 1, and FramePrev wraps from 1 to
// FrameCount; nothing is decoded.
void THTMLPicture::FrameNext() { FFrame = FFrame + 1 > FrameCount() ? 1 : FFrame + 1; }

void THTMLPicture::FramePrev() { FFrame = FFrame < 2 ? FrameCount() : FFrame - 1; }

bool THTMLPicture::Step() {
    if (FrameCount() < 2 || FIsEmpty) return false;
    bool changed = false;
    // FTimerCount counts tenths of a second against FNextCount in hundredths, and both start at
    // -1: tick -1 gives -10 < -1, so the first call never advances.
    if (FTimerCount * 10 >= FNextCount) {
        FrameNext();
        try {
            LoadPictureFromData();
        } catch (const Exception&) {
            // A frame the file holds only in part: the animation stops at the first frame.
            FFrameCount = 1;
            FFrame = 1;
            try {
                LoadPictureFromData();
            } catch (const Exception&) {
            }
        }
        FNextCount += GetFrameTime(FFrame);
        changed = true;
    }
    ++FTimerCount;
    return changed;
}

void THTMLPicture::takeData(TStream& Stream) {
    FDatastream.LoadFromStream(Stream);
    resetFrames();
    // FIsEmpty becomes false before the decode, so a throw leaves the bytes in place and the
    // picture counted as not empty.
    FIsEmpty = false;
    LoadPictureFromData();
}

// New data starts at its first frame, with its frames counted anew.
void THTMLPicture::resetFrames() {
    FFrame = 1;
    FFrameCount = -1;
    FNextCount = -1;
    FTimerCount = -1;
}

void THTMLPicture::makeEmpty() {
    FDatastream.Clear();
    gpPicture.reset();
    resetFrames();
    FIsEmpty = true;
}

void THTMLPicture::LoadPictureFromData() {
    gpPicture.reset();
    // Zeroed first so that a still picture, or a failed decode, leaves no offsets or screen size
    // from the previous data.
    FFrameXPos = FFrameYPos = 0;
    FAnimMaxX = FAnimMaxY = 0;
    QByteArray data = FDatastream.Memory();
    if (IsGIF() && FrameCount() > 0) {
        FAnimMaxX = GIFScreenWidth(data);
        FAnimMaxY = GIFScreenHeight(data);
        // The chosen frame comes back as data of its own, with its offset and size inside the
        // logical screen.
        TGIFFrameCut cut = CutGIFFrames(data, FFrame);
        FFrameXPos = cut.XPos;
        FFrameYPos = cut.YPos;
        FFrameXSize = cut.Width;
        FFrameYSize = cut.Height;
        data = std::move(cut.Data);
    }
    gpPicture = DecodePicture(data);
    // A null decode result is the one failure raised here; the tests check this message.
    if (!gpPicture) throw Exception("Could not load image. Invalid format");
}
