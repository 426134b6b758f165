#include "platform/dialogs/message_box.h"

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgButtons defaultButton) {
    TMessageBoxRequest request;
    request.Type = type;
    request.Text = text;
    request.Buttons = buttons;
    request.DefaultButton = defaultButton;
    return ModalDriver().MessageBox(request);
}
