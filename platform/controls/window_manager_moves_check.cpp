// On a real display with a real window manager: a window the user drags by its title bar tells
// its form where it now stands, and the move reaches the call-window hooks (a grid's focus frame
// follows them); a later resize by the program keeps the new place. The pointer and its button
// are the X server's own, so the move is the window manager's, not the program's.
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/messages/messages.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned Step_Tick_Ms = 10;
constexpr unsigned Timeout_Ms = 30000;
constexpr int Drag_X = 80, Drag_Y = 50;

QWidget* nativeOf(TForm& form) { return static_cast<QWidget*>(form.BackendData); }

// The window manager has framed the window: its frame stands around the client area.
bool framed(TForm& form) {
    QWidget* w = nativeOf(form);
    return w && w->isVisible() && w->frameGeometry().top() < w->geometry().top();
}

TPoint titleBarPoint(TForm& form) {
    QWidget* w = nativeOf(form);
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return {frame.center().x(), (frame.top() + client.top()) / 2};
}

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    XServerPointer pointer;
    if (!pointer.ok()) {
        std::printf("no display\n");
        return 1;
    }
    QProcess windowManager;
    windowManager.start("openbox", {});
    if (!windowManager.waitForStarted(5000)) {
        std::printf("no window manager\n");
        return 1;
    }

    auto* form = new TForm(Application);
    Application->MainForm = form;
    form->SetBounds(100, 100, 300, 150);
    int moveMessages = 0;
    const int hook = AddCallWndHook([&](HWND target, TMessage& m) {
        if (target == form && m.Msg == WM_WINDOWPOSCHANGED) ++moveMessages;
    });

    TPoint grabAt, before;
    QElapsedTimer sinceStep;
    sinceStep.start();
    bool followed = false, kept = false;
    StepRunner script(Step_Tick_Ms);
    script.onStep = [](const QString& what) {
        std::printf("- %s\n", qPrintable(what));
        std::fflush(stdout);
    };
    script.add("the window shown in the window manager's frame", [&] { return NativeWindowExposed(*form) && framed(*form); },
               [&] { sinceStep.restart(); });
    // Framed is not yet taken in hand: a press at once was now and then not seen as a drag.
    script.add("the window manager settled", [&] { return sinceStep.elapsed() > 300; },
               [&] {
                   before = {form->Left(), form->Top()};
                   moveMessages = 0;
                   grabAt = titleBarPoint(*form);
                   pointer.moveTo(grabAt);
               });
    script.add("the pointer on the title bar", [&] { return pointer.position() == grabAt; }, [&] {
        std::printf("grab at %d,%d\n", grabAt.X, grabAt.Y);
        pointer.press();
        sinceStep.restart();
    });
    // The window manager takes the drag in steps, as a hand gives it.
    for (int step = 1; step <= 8; ++step)
        script.add("the title bar dragged", [&] { return sinceStep.elapsed() > 50; }, [&, step] {
            pointer.moveTo({grabAt.X + Drag_X * step / 8, grabAt.Y + Drag_Y * step / 8});
            sinceStep.restart();
        });
    script.add("the drag at its end", [&] { return pointer.position() == TPoint{grabAt.X + Drag_X, grabAt.Y + Drag_Y}; },
               [&] { pointer.release(); });
    script.add("the form told of the move", [&] { return form->Left() == before.X + Drag_X && form->Top() == before.Y + Drag_Y; },
               [&] {
                   followed = moveMessages > 0 && nativeOf(*form)->pos() == QPoint(form->Left(), form->Top());
                   form->SetBounds(form->Left(), form->Top(), 340, 170);
               });
    script.add("the form resized by the program", [&] { return nativeOf(*form)->width() == 340; }, [&] {
        kept = nativeOf(*form)->pos() == QPoint(before.X + Drag_X, before.Y + Drag_Y);
    });

    script.start(
        Timeout_Ms,
        [&] {
            std::printf("moved to %d,%d from %d,%d; move messages %d; after the resize at %d,%d\n", form->Left(), form->Top(),
                        before.X, before.Y, moveMessages, nativeOf(*form)->pos().x(), nativeOf(*form)->pos().y());
            std::fflush(stdout);
            form->Close();
        },
        [&](const QString& what) {
            std::printf("not within %u ms: %s; form at %d,%d, its window at %d,%d\n", Timeout_Ms, qPrintable(what),
                        form->Left(), form->Top(), nativeOf(*form)->pos().x(), nativeOf(*form)->pos().y());
            std::fflush(stdout);
            std::_Exit(1);
        });
    form->Show();
    Application->Run();
    RemoveCallWndHook(hook);
    windowManager.kill();
    windowManager.waitForFinished(2000);
    return followed && kept ? 0 : 1;
}
