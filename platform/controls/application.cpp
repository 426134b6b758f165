/*
 * A single static TApplication owns the Qt application and its backend. Initialize must come
 * before Run. Run shows the main form and runs the event loop unless Terminate came first, then
 * destroys the forms and tears the toolkit down. ProcessMessages uses Qt's event queue once
 * initialized, else the posted-message loop. HandleException shows the error in a modal message
 * box.
 */
#include "platform/controls/application.h"

#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/modal_driver.h"
#include "platform/controls/qt_backend.h"
#include "platform/core/exception.h"
#include "platform/messages/message_loop.h"

#include <QApplication>

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

struct TApplication::Native {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QtBackend> backend;
};

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    DestroyComponents();
    // Only the backend is reset here; the QApplication goes afterwards, with native_.
    if (native_) native_->backend.reset();
}

void TApplication::Initialize(int& argc, char** argv) {
    native_ = std::make_unique<Native>();
    native_->app = std::make_unique<QApplication>(argc, argv);
    native_->backend = std::make_unique<QtBackend>();
    native_->backend->Install();
}

void TApplication::Run() {
    if (MainForm) {
        MainForm->Show();
        // Terminate called before Run sets terminated_, so the event loop is not entered at all.
        if (native_ && !terminated_) native_->app->exec();
    }
    // Forms go before the toolkit does, and the toolkit before static destruction begins: torn
    // down among the program's statics it reads what is already gone.
    DestroyForms();
    if (native_) {
        native_->backend->Uninstall();
        native_.reset();
    }
}

void TApplication::DestroyForms() {
    DestroyComponents();
    MainForm = nullptr;
    // Cleared so that a later Run can enter the event loop again.
    terminated_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (native_) native_->app->quit();
}

void TApplication::ProcessMessages() {
    if (native_) QCoreApplication::processEvents();
    else TMessageLoop::Instance().ProcessPosted();
}

void TApplication::HandleException(const std::exception& e) {
    // An Exception carries its own Message; any other std::exception shows its what() text, read
    // as UTF-8.
    const auto* ex = dynamic_cast<const Exception*>(&e);
    TMessageBoxRequest request;
    request.Type = mtError;
    request.Text = ex ? ex->Message : QString::fromUtf8(e.what());
    request.Caption = Title;
    request.Buttons = mbOK;
    CancelMouseCapture();
    ModalDriver().MessageBox(request);
}
