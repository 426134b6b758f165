#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Each press of a pointer button anywhere on the X display (on the desktop, on a window
// manager's frame, in another program), seen without taking the pointer from anyone: the X
// server's raw input events, read on a connection of its own. The wheel is no press. On other
// window systems it sees nothing.
class XPressWatch : public QObject {
public:
    explicit XPressWatch(std::function<void()> pressed);
    ~XPressWatch() override;

private:
    void read();

    void* display_ = nullptr;
    int opcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> pressed_;
};
