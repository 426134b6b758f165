#pragma once

// Within the platform layer: what is done on a canvas reported to whoever watches it (a bitmap
// reports its change by it). Every routine that draws through the canvas's painter directly
// holds a TDrawnNotice.

#include <cstdint>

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

// Held while a control paints (WM_PAINT), with the control (nested for the controls a parent
// paints in its own paint). What a paint draws on a watched bitmap (a buffer, a shadow or a grey
// glyph made at paint time) is still that bitmap's change, for another control may show it; the
// controls painting now are not asked to paint again by it, or painting would never end.
class TPaintScope {
public:
    explicit TPaintScope(const void* Painted);
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
};
bool PaintInProgress();
// Counts the outermost paints: a drawing made while painting reports once per paint.
uint64_t PaintNumber();

// Held while a change drawn during a paint is reported (true), or by a control that passes its
// own repaint on to its parent (false): the parent painting now is asked for the control's area.
class TPaintTimeChange {
public:
    explicit TPaintTimeChange(bool Reporting);
    ~TPaintTimeChange();
    TPaintTimeChange(const TPaintTimeChange&) = delete;
    TPaintTimeChange& operator=(const TPaintTimeChange&) = delete;

private:
    bool before_;
};
// Whether Control is asked to repaint by what its own paint drew on a bitmap.
bool RepaintAskedByOwnPaint(const void* Control);
