// On a real display with a real window manager: a window the user drags by its title bar tells
// its form where it now stands, and the move reaches the call-window hooks (a grid's focus frame
// follows them); a later resize by the program keeps the new place. The pointer and its button
// are the X server's own, so the move is the window manager's, not the program's.
#include "platform/controls/form.h"
#include "platform/messages/messages.h"
#include "platform/testkit/display_check_frame.h"

#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int Drag_X = 80, Drag_Y = 50;

QWidget* nativeOf(TForm& form) { return static_cast<QWidget*>(form.BackendData); }

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 400, 250});
    XWindowManager windowManager;
    if (!windowManager.ok()) {
        std::printf("no window manager\n");
        return 1;
    }
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;
    int moveMessages = 0;
    const int hook = AddCallWndHook([&](HWND target, TMessage& m) {
        if (target == form && m.Msg == WM_WINDOWPOSCHANGED) ++moveMessages;
    });

    TPoint grabAt, before;
    QElapsedTimer sinceStep;
    sinceStep.start();
    StepRunner& script = check.script;
    script.add("the window shown in the window manager's frame", [&] { return NativeWindowExposed(*form) && NativeFramed(*form); },
               [&] { sinceStep.restart(); });
    // Framed is not yet taken in hand: a press at once was now and then not seen as a drag.
    script.add("the window manager settled", [&] { return sinceStep.elapsed() > 300; },
               [&] {
                   before = {form->Left(), form->Top()};
                   moveMessages = 0;
                   grabAt = NativeTitleBarPoint(*form);
                   pointer.moveTo(grabAt);
               });
    script.add("the pointer on the title bar", [&] { return pointer.position() == grabAt; }, [&] {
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
                   if (moveMessages == 0 || nativeOf(*form)->pos() != QPoint(form->Left(), form->Top()))
                       check.faults << QString("the move reached the hooks %1 times; the window stands at %2,%3")
                                           .arg(moveMessages).arg(nativeOf(*form)->pos().x()).arg(nativeOf(*form)->pos().y());
                   form->SetBounds(form->Left(), form->Top(), 340, 170);
               });
    script.add("the form resized by the program", [&] { return nativeOf(*form)->width() == 340; }, [&] {
        if (nativeOf(*form)->pos() != QPoint(before.X + Drag_X, before.Y + Drag_Y))
            check.faults << QString("after the resize the window stands at %1,%2")
                                .arg(nativeOf(*form)->pos().x()).arg(nativeOf(*form)->pos().y());
    });

    const int result = check.run(30000, "the window manager's move reached the form");
    RemoveCallWndHook(hook);
    return result;
}
