#pragma once

// A step that runs when its scope is left, by an exception too: what a piece of work set up for
// its own length (a drag, a setting held off) is put back however a handler inside it ends.

#include <exception>
#include <utility>

template <class Step>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Step S) : step(std::move(S)) {}
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    // A handler the step calls may raise, as it could before the scope ended; while another
    // exception leaves the scope, that one goes on and the step's is dropped.
    ~AtScopeEnd() noexcept(false) {
        if (std::uncaught_exceptions() == raisedBefore) {
            step();
            return;
        }
        try {
            step();
        } catch (...) {
        }
    }

private:
    Step step;
    int raisedBefore = std::uncaught_exceptions();
};

// Field holds Value until the scope is left, by an exception too; then it takes back its value
// from before.
template <class T>
auto HeldForScope(T& Field, T Value) {
    return AtScopeEnd([&Field, saved = std::exchange(Field, std::move(Value))] { Field = saved; });
}
