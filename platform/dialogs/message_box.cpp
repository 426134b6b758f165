/*
 * Builds a message box request from the arguments and hands it to the modal driver once any mouse
 * capture is let go.
 */
#include "platform/dialogs/message_box.h"

#include "platform/controls/control.h"

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgButtons defaultButton) {
    TMessageBoxRequest request;
    request.Type = type;
    request.Text = text;
    request.Buttons = buttons;
    request.DefaultButton = defaultButton;
    CancelMouseCapture();
    return ModalDriver().MessageBox(request);
}
