// On a real display: a hint shown over a window lets the pointer through. A click that the
// window system delivers at the hint's place must reach the window beneath (a grid's cell)
// instead of vanishing into the hint. The pointer and the button are the X server's own,
// moved and pressed through its test extension.
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/display_check_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Counts the presses that widgets of one window get.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* Window) : window_(Window) {}
    int presses = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::MouseButtonPress && w && w->window() == window_) ++presses;
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 400, 250});
    TForm* form = check.form;
    form->HandleNeeded();
    PressCounter counter(static_cast<QWidget*>(form->BackendData));
    qApp->installEventFilter(&counter);

    auto* hint = new THintWindow(form);
    const auto hintWidget = [hint] { return static_cast<QWidget*>(hint->BackendData); };
    QElapsedTimer since;
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] {
        const TPoint at = form->ClientToScreen({40, 40});
        hint->ActivateHint(Rect(at.X, at.Y, at.X + 120, at.Y + 20), "A column's hint");
    });
    script.add("the hint shown", [&] { return NativeWindowExposed(*hint); }, [&] {
        const QPoint at = hintWidget()->mapToGlobal(hintWidget()->rect().center());
        check.pointer.moveTo({at.x(), at.y()});
        check.pointer.press();
        check.pointer.release();
        since.start();
    });
    script.add("the click delivered", [&] { return since.elapsed() > 800; }, [&] {
        if (counter.presses != 1) check.faults << QString("the window under the hint got %1 presses").arg(counter.presses);
        hint->HideHint();
    });

    return check.run(20000, "the click went through the hint");
}
