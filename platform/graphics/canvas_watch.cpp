#include "platform/graphics/canvas_watch.h"

#include <unordered_map>

namespace {
// Few canvases are watched (those of the bitmaps drawn on now); a paint draws many calls on one,
// or copies pixel by pixel from one to another, so the last two looked up are kept at hand.
struct TWatched {
    std::unordered_map<const TCanvas*, TCanvasObserver*> Observers;
    const TCanvas* Recent[2] = {nullptr, nullptr};
    TCanvasObserver* RecentObserver[2] = {nullptr, nullptr};
    int Older = 0;
};

TWatched& watched() {
    thread_local TWatched w;
    return w;
}

thread_local int paintDepth = 0;
}  // namespace

TPaintScope::TPaintScope() { ++paintDepth; }
TPaintScope::~TPaintScope() { --paintDepth; }
bool PaintInProgress() { return paintDepth > 0; }

void WatchCanvas(const TCanvas* Canvas, TCanvasObserver* Observer) {
    TWatched& w = watched();
    if (Observer) w.Observers[Canvas] = Observer;
    else w.Observers.erase(Canvas);
    for (int i = 0; i < 2; ++i)
        if (w.Recent[i] == Canvas) w.RecentObserver[i] = Observer;
}

TCanvasObserver* CanvasWatcher(const TCanvas* Canvas) {
    TWatched& w = watched();
    if (w.Observers.empty()) return nullptr;
    for (int i = 0; i < 2; ++i)
        if (w.Recent[i] == Canvas) return w.RecentObserver[i];
    const auto it = w.Observers.find(Canvas);
    const int slot = w.Older;
    w.Older = 1 - slot;
    w.Recent[slot] = Canvas;
    w.RecentObserver[slot] = it == w.Observers.end() ? nullptr : it->second;
    return w.RecentObserver[slot];
}
