#pragma once

// Another program of the desktop for the display checks: a window of the toolkit's own that
// knows none of this platform's formats and drags what it offers as such a program does.

#include "platform/graphics/graphics_objects.h"

#include <QByteArray>
#include <QString>

// Runs as that program, for 30 seconds at most: its window stands at Bounds on the screen, says
// "shown" on the standard output when it first shows, and once the pointer moves over it with the
// button held drags Text with Data under the desktop's Type; "dropped N" follows when the drag
// ends, N the toolkit's drop action.
[[noreturn]] void RunDesktopDragSource(int& argc, char** argv, TRect Bounds, const QString& Text, const QString& Type,
                                       const QByteArray& Data);
