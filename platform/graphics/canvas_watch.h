#pragma once

// Within the platform layer: what is done on a canvas reported to whoever watches it (a bitmap
// reports its change by it). Every routine that draws through the canvas's painter directly
// holds a TDrawnNotice.

class TCanvas;

class TCanvasObserver {
public:
    // A drawing call ended (whether or not it changed a pixel).
    virtual void CanvasDrawn() = 0;
    // A pixel was read.
    virtual void CanvasRead() = 0;

protected:
    ~TCanvasObserver() = default;
};

// Observer nil stops the watching. A canvas is watched on the thread that set its observer.
void WatchCanvas(const TCanvas* Canvas, TCanvasObserver* Observer);
TCanvasObserver* CanvasWatcher(const TCanvas* Canvas);

// Tells the canvas's observer when the drawing call that holds it ends. It keeps the observer,
// not the canvas: the observer may end the canvas's life.
class TDrawnNotice {
public:
    explicit TDrawnNotice(const TCanvas* Canvas) : observer_(CanvasWatcher(Canvas)) {}
    ~TDrawnNotice() {
        if (observer_) observer_->CanvasDrawn();
    }
    TDrawnNotice(const TDrawnNotice&) = delete;
    TDrawnNotice& operator=(const TDrawnNotice&) = delete;

private:
    TCanvasObserver* observer_;
};

// Held while a control paints (WM_PAINT): what a paint draws on a watched bitmap (a buffer, a
// shadow or a grey glyph made at paint time) asks for no other paint.
class TPaintScope {
public:
    TPaintScope();
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
};
bool PaintInProgress();
