#pragma once

// A step that runs when its scope is left, by an exception too: what a drag or a drop set up for
// its own length is put back however a handler inside it ends.

#include <utility>

template <class Step>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Step S) : step(std::move(S)) {}
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { step(); }

private:
    Step step;
};
