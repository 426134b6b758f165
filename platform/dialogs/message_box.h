#pragma once

#include "platform/controls/modal_driver.h"

// A modal message box; returns the modal result of the button chosen. Enter chooses
// defaultButton, one of buttons; 0 leaves that to the toolkit.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgButtons defaultButton = 0);
