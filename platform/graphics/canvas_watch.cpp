#include "platform/graphics/canvas_watch.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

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

// The controls painting now, outermost first.
thread_local std::vector<const void*> painting;
thread_local uint64_t paints = 0;
thread_local bool reportingPaintTimeChange = false;
}  // namespace

TPaintScope::TPaintScope(const void* Painted) {
    if (painting.empty()) ++paints;
    painting.push_back(Painted);
}
TPaintScope::~TPaintScope() { painting.pop_back(); }
bool PaintInProgress() { return !painting.empty(); }
uint64_t PaintNumber() { return paints; }

TPaintTimeChange::TPaintTimeChange(bool Reporting) : before_(reportingPaintTimeChange) {
    reportingPaintTimeChange = Reporting;
}
TPaintTimeChange::~TPaintTimeChange() { reportingPaintTimeChange = before_; }

bool RepaintAskedByOwnPaint(const void* Control) {
    return reportingPaintTimeChange && std::find(painting.begin(), painting.end(), Control) != painting.end();
}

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
