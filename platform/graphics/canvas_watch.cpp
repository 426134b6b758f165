#include "platform/graphics/canvas_watch.h"

#include <unordered_map>

namespace {
// Few canvases are watched (those of the bitmaps drawn on now); a paint draws many calls on one,
// so the last one looked up is kept at hand.
struct TWatched {
    std::unordered_map<const TCanvas*, TCanvasObserver*> Observers;
    const TCanvas* Last = nullptr;
    TCanvasObserver* LastObserver = nullptr;
};

TWatched& watched() {
    thread_local TWatched w;
    return w;
}
}  // namespace

void WatchCanvas(const TCanvas* Canvas, TCanvasObserver* Observer) {
    TWatched& w = watched();
    if (Observer) w.Observers[Canvas] = Observer;
    else w.Observers.erase(Canvas);
    if (w.Last == Canvas) w.LastObserver = Observer;
}

TCanvasObserver* CanvasWatcher(const TCanvas* Canvas) {
    TWatched& w = watched();
    if (w.Observers.empty()) return nullptr;
    if (w.Last != Canvas) {
        const auto it = w.Observers.find(Canvas);
        w.Last = Canvas;
        w.LastObserver = it == w.Observers.end() ? nullptr : it->second;
    }
    return w.LastObserver;
}
