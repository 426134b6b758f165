#pragma once

#include <QString>

class TComponent;

// How a stored description names a component it refers to, so that loading finds it again:
// its owner's name and its own ("Form1.PopupMenu1"), its own alone when the owner has none;
// empty for no component or one without a name, which cannot be found again.
QString ComponentReference(const TComponent* Component);

// The component a reference names, looked for from From and then from each of its owners in
// turn: the first part names that level itself or one of its components, each further part a
// component of the one before (names compared without regard to case). nullptr when none.
TComponent* FindComponentReference(const TComponent* From, const QString& Reference);
