// On a real display: a dialog, a message box and a dropped list opened over the main window show
// on the screen itself, read from the root window as a monitor shows it, not only in the window's
// own contents, which the X server keeps apart once a window is redirected or never painted.
// Run bare and under a window manager ("framed").
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/display_check_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QWidget* windowOf(const TWinControl& c) {
    auto* w = static_cast<QWidget*>(c.BackendData);
    return w ? w->window() : nullptr;
}

QMessageBox* shownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the root window holds at a place of the screen: what a monitor shows there.
QImage rootArea(QPoint at, QSize size) {
    return rgb(QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), size.width(), size.height()).toImage());
}

// The window's area as the root window holds it, beside the window's own painting; the share
// of its pixels that agree, and whether the area is black throughout.
struct OnScreen {
    double agreeing = 0;
    bool black = true;
};

OnScreen onScreen(QWidget& window) {
    const QImage own = rgb(window.grab().toImage());
    const QImage screen = rootArea(window.mapToGlobal(QPoint(0, 0)), own.size());
    OnScreen seen;
    if (screen.size() != own.size() || own.isNull()) return seen;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qRed(pixel) || qGreen(pixel) || qBlue(pixel)) seen.black = false;
            if (pixel == own.pixel(x, y)) ++same;
        }
    seen.agreeing = double(same) / (qint64(own.width()) * own.height());
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    const bool framed = argc > 1 && std::strcmp(argv[argc - 1], "framed") == 0;
    DisplayCheck check(argc, argv, {100, 100, 500, 320});
    std::unique_ptr<XWindowManager> windowManager;
    if (framed) windowManager = std::make_unique<XWindowManager>();
    if (windowManager && !windowManager->ok()) {
        std::printf("no window manager\n");
        return 1;
    }
    TForm* form = check.form;
    form->SetCaption("Windows on screen");

    // A form shown as a dialog over the main window, plain green so its middle is known.
    TForm& dialog = *new TForm(form);
    dialog.BorderStyle = bsDialog;
    dialog.SetCaption("A dialog");
    dialog.SetBounds(180, 180, 260, 140);
    dialog.SetColor(clLime);

    auto* options = new TComboBox(form);
    options->SetParent(form);
    options->SetBounds(10, 10, 200, 24);
    options->SetItems({"Firmware + Configuration", "Firmware", "Configuration", "Read Back"});
    options->SetItemIndex(0);

    const auto expectShown = [&](const QString& what, QWidget* window) {
        if (!window) return check.fault(what + ": no window to look at");
        const OnScreen seen = onScreen(*window);
        check.expect(what + ": black on the screen", !seen.black);
        check.expect(what + QString(": the screen shows %1% of its pixels").arg(int(seen.agreeing * 100)),
                     seen.agreeing > 0.9);
    };

    check.whenShown([&] { QTimer::singleShot(0, [&] { dialog.ShowModal(); }); });
    check.script.add("the dialog shown", [&] {
        return NativeWindowExposed(dialog) && (!framed || NativeFramed(dialog)) && check.clock.after(500);
    }, [&] {
        expectShown("the dialog", windowOf(dialog));
        const QWidget* w = windowOf(dialog);
        const QPoint middle = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
        const QRgb seen = rootArea(middle, {1, 1}).pixel(0, 0);
        check.expect("the dialog's middle is not its green on the screen", (seen & 0xFFFFFF) == 0x00FF00);
        dialog.SetModalResult(mrOk);
        check.clock.restart();
    });
    check.then("the dialog closed", [&] {
        QTimer::singleShot(0, [] { MessageDlg("A message that has to be read", mtInformation, mbOK); });
    });
    check.script.add("the message box shown", [&] { return shownBox() && check.clock.after(800); }, [&] {
        expectShown("the message box", shownBox());
        shownBox()->done(QMessageBox::Ok);
        check.clock.restart();
    });
    check.then("the message box closed", [&] { options->SetDroppedDown(true); });
    check.then("the list dropped", [&] {
        check.expect("the list did not drop", options->DroppedDown());
        expectShown("the dropped list", options->DroppedDown() ? windowOf(*options->DropList()) : nullptr);
        options->SetDroppedDown(false);
    }, 500);

    return check.run(30000, "the dialog, the message box and the list show on the screen");
}
