/*
 * Runs a bare Qt window as a separate desktop program for drag checks, and reports on standard
 * output when it first paints and how its single drag ended.
 */
#include "platform/testkit/desktop_drag_source.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class TDragSourceWindow : public QWidget {
public:
    TDragSourceWindow(TRect Bounds, const QString& Text, const QString& Type, const QByteArray& Data)
        : text(Text), type(Type), data(Data) {
        setGeometry(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // told makes "shown" print on the first paint only, so later repaints stay silent.
        if (told) return;
        told = true;
        std::printf("shown\n");
        std::fflush(stdout);
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        // dragged limits the window to one drag per run, even after that drag has ended.
        if (!(Event->buttons() & Qt::LeftButton) || dragged) return;
        dragged = true;
        auto* offered = new QMimeData;
        offered->setText(text);
        offered->setData(type, data);
        auto* drag = new QDrag(this);
        drag->setMimeData(offered);
        // exec blocks in its own event loop until the drop or cancel; the returned action is
        // printed as its integer value.
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction);
        std::printf("dropped %d\n", int(done));
        std::fflush(stdout);
    }

private:
    QString text, type;
    QByteArray data;
    bool told = false, dragged = false;
};

}  // namespace

void RunDesktopDragSource(int& argc, char** argv, TRect Bounds, const QString& Text, const QString& Type, const QByteArray& Data) {
    QApplication app(argc, argv);
    TDragSourceWindow window(Bounds, Text, Type, Data);
    window.show();
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();
    // _Exit ends the process without running destructors or atexit handlers, as soon as the loop
    // returns on quit or after the 30-second timer.
    std::_Exit(0);
}
