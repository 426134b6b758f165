#pragma once

#include <QString>
#include <functional>

class TExCustomDropDown;

// Completes what was typed into a drop-down's value (the value's text before the caret) from
// the first of Count entries that starts with it, keeping the typed letters as they are and
// selecting the completed rest; the prefix and suffix around the value stay as they are.
// Without MatchCase the comparison is upper-cased; Upper gives an entry upper-cased (a list may
// keep them ready). Nothing typed completes nothing. Where no entry matches, the value is cut
// back to what was typed. Returns the entry taken, -1 for none; Typed gets the typed length.
int CompleteTypedStart(TExCustomDropDown& Edit, int Count, const std::function<QString(int)>& Entry,
                       const std::function<QString(int)>& Upper, bool MatchCase, int& Typed);
// Selects the value after its first Typed characters, up to the suffix.
void SelectAfterTyped(TExCustomDropDown& Edit, int Typed);
