#pragma once

// The toolkit's own widgets behind the controls of a native kind (fields, check boxes, trees):
// each takes the user's input itself and shows what its control holds. For the backend's files.

#include <QString>

class QWidget;
class TWinControl;

// What a control changed that its native widget shows.
enum class NativeChange { Text, Selection, Items, Checked };

// A native widget that mirrors its control: each kind shows the changes it has a part for and
// passes over the others.
class NativeMirror {
public:
    virtual ~NativeMirror() = default;
    virtual void Sync(NativeChange change) = 0;
    // Types text in place of the selection, as if the user had typed it; fields only.
    virtual void ReplaceSelection(const QString&) {}
};

// The widget of the control's native kind; nullptr for a window the program draws itself.
QWidget* MakeNativeWidget(TWinControl& control, QWidget* parent);
// The mirror behind the control's widget; nullptr before the widget is made and for a window the
// program draws itself.
NativeMirror* MirrorOf(const TWinControl& control);
