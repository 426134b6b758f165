#pragma once

#include "platform/controls/modal_driver.h"
#include "platform/graphics/graphics_objects.h"

#include <QPoint>
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <vector>

class QImage;
class StepRunner;
class TControl;
class TForm;
class TTreeNode;
class TTreeView;
class TWinControl;

// The user's hands for a program that runs its real windows on a display: every input is an
// event of the toolkit, queued to the native widget under the pointer or with the keyboard, as
// the window system would deliver it. Queued, not sent: a click that opens a modal window
// returns only when that window closes, and the script must go on inside it meanwhile.
namespace robot {

// A press and a release of the left button at a client point of the control.
void click(TControl& control, int x, int y);
void clickCenter(TControl& control);
void doubleClick(TControl& control, int x, int y);
// The wheel turned by notches at a client point: positive away from the user (up).
void wheel(TControl& control, int x, int y, int notches);
// One event of a fine wheel (a touchpad, a high-resolution mouse): the toolkit's angle delta,
// 120 a notch; y positive away from the user, x positive to the left.
void wheelBy(TControl& control, int x, int y, QPoint delta);
// The close button of the form's title bar: the close request a window manager sends.
void closeWindow(TForm& form);
// Keys go to the widget that has the keyboard when they arrive.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(const QString& text);

// The program window that is the active modal one; nullptr when none is, or when a message
// box or another window of the toolkit's own is.
TForm* activeModalForm();
// The main window shows and nothing modal or popped up is open.
bool idleIn(const TForm& mainForm);
// The native widget of the control has the keyboard.
bool hasKeyboard(const TWinControl& control);
// A pop-up of the toolkit's own is open: a native field's context menu.
bool toolkitPopupOpen();

// The open message box: its text, or an empty text when none is open.
QString messageBoxText();
// Clicks the open message box's button of that kind; false when there is no such button.
bool clickMessageBoxButton(TMsgDlgBtn button);

// What the screen shows of the control now, as the display server holds it.
QImage screenshot(const TWinControl& control);
// The same as colours row by row, for a check above the platform that holds no toolkit
// pictures; width gets the picture's width (0 and no colours while the control is not shown).
std::vector<TColor> screenColors(const TWinControl& control, int& width);

// One input every half second at most, so that the window has time to answer and no two clicks
// make a double click: true when the next input may go now, which then counts as gone.
bool inputDue();

// Starts a check program's walk: each step's name is printed with the time since the start.
// A step that never becomes ready ends the program at once, failing, after report has told
// what the walk found so far and the screen is described: modal loops may be open on the way,
// and nothing of such a run is worth tearing down.
void startWalk(StepRunner& steps, unsigned timeoutMs, std::function<void()> report = {});

// What the user sees in front: the active window's and the modal window's titles, and the
// message box's text; for the report of a step that never became ready.
QString describeScreen();

// What the display shows in a client rectangle of the control, read back from the window
// system: the picture the user sees, whatever the control's own state says.
QImage screenPicture(TControl& control, const TRect& r);
// The colour the display shows at a client point of the control; clNone while it is not shown.
TColor screenColor(TControl& control, TPoint at);

// Where the native view of the tree shows the node, in the control's client coordinates; an
// empty rectangle while it is not shown (a parent collapsed, scrolled away).
TRect treeNodeRect(TTreeView& tree, const TTreeNode& node);

}  // namespace robot
