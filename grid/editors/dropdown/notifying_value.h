#pragma once

#include "platform/core/events.h"

// A setting that tells its owner when it changes: assigning a different value stores it and
// fires the owner's change event; reading it reads the value.
template <typename T>
class TNotifyingValue {
public:
    TNotifyingValue(TNotifyEvent& OnChange, T Value) : onChange_(OnChange), value_(Value) {}
    TNotifyingValue(const TNotifyingValue&) = delete;
    TNotifyingValue& operator=(const TNotifyingValue& Other) { return *this = Other.value_; }
    TNotifyingValue& operator=(T Value) {
        if (value_ == Value) return *this;
        value_ = Value;
        onChange_(nullptr);
        return *this;
    }
    operator T() const { return value_; }
    T Value() const { return value_; }
    // For copies that tell once for many settings.
    void SetQuietly(T Value) { value_ = Value; }

private:
    TNotifyEvent& onChange_;
    T value_;
};
