/*
 * Answers the platform's modal requests from queues that a test fills beforehand, each request
 * taking the front entry of its own queue, and records every request in the order it came. With an
 * empty queue, each kind of request falls back to a fixed answer.
 */
#include "platform/testkit/scripted_driver.h"

#include "platform/controls/form.h"

void ScriptedDriver::answerNextModal(TModalResult result) {
    onNextModal([result](TForm& form) { form.SetModalResult(result); });
}

void ScriptedDriver::reset() {
    modalScript_.clear();
    boxScript_.clear();
    fileScript_.clear();
    boxes_.clear();
    modalForms_.clear();
    fileDialogs_.clear();
    menuScript_.clear();
    menus_.clear();
}

int ScriptedDriver::PopupMenu(const TPopupMenuRequest& request) {
    menus_.push_back(request);
    // An unscripted menu returns 0, meaning no item was chosen.
    if (menuScript_.empty()) return 0;
    const int item = menuScript_.front();
    menuScript_.pop_front();
    return item;
}

void ScriptedDriver::RunModal(TForm& form) {
    modalForms_.push_back(&form);
    if (!modalScript_.empty()) {
        auto action = std::move(modalScript_.front());
        modalScript_.pop_front();
        action(form);
    }
    // A form still left without a result is closed as Cancel, as by its close box.
    if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

TModalResult ScriptedDriver::MessageBox(const TMessageBoxRequest& request) {
    boxes_.push_back({request.Type, request.Text, request.Buttons, request.DefaultButton, request.Caption});
    if (!boxScript_.empty()) {
        const TModalResult r = boxScript_.front();
        boxScript_.pop_front();
        return r;
    }
    // The fallback picks the first button present in this order: Buttons mbNo | mbYes gives mrYes,
    // and no buttons at all gives mrOk.
    const std::pair<TMsgDlgBtn, TModalResult> order[] = {{mbYes, mrYes},     {mbOK, mrOk},       {mbNo, mrNo},
                                                         {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry},
                                                         {mbIgnore, mrIgnore}};
    for (const auto& [flag, result] : order)
        if (request.Buttons & flag) return result;
    return mrOk;
}

bool ScriptedDriver::FileDialog(TFileDialogRequest& request) {
    fileDialogs_.push_back(request);
    if (fileScript_.empty()) return false;
    auto answer = std::move(fileScript_.front());
    fileScript_.pop_front();
    // A scripted nullopt is used up and cancels the dialog, leaving its FileName unchanged.
    if (!answer) return false;
    request.FileName = *answer;
    return true;
}
