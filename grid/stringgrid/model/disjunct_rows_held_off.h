#pragma once

// Disjunct row selection held off while code moves the current row for its own work: the move
// picks no row, and the setting comes back however the work ends, a handler that raised too.

#include "grid/foundation/grid_options.h"
#include "platform/core/at_scope_end.h"

inline auto DisjunctRowsHeldOff(TMouseActions& Mouse) {
    const bool on = Mouse.DisjunctRowSelectDirect();
    Mouse.SetDisjunctRowSelectDirect(false);
    return AtScopeEnd([&Mouse, on] { Mouse.SetDisjunctRowSelectDirect(on); });
}
