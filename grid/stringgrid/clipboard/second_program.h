#pragma once

// A display check's own program started again as a second X client, for the desktop's clipboard
// between two programs; the check reads what it printed. A second program that hangs gets 20
// seconds, and what it printed is still worth showing.

#include "platform/controls/application.h"
#include "platform/system/clipboard.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <vector>

class TSecondProgram {
public:
    explicit TSecondProgram(const char* Program) : program(QString::fromLocal8Bit(Program)) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    void start(const QString& Argument) {
        process.start(program, {Argument});
        running.start();
    }
    bool done() const { return process.state() == QProcess::NotRunning || running.elapsed() > 20000; }
    QString output() { return QString::fromLocal8Bit(process.readAllStandardOutput()); }

private:
    QString program;
    QProcess process;
    QElapsedTimer running;
};

// The second program's last word: what it found, printed for the check. It leaves without the
// toolkit's teardown, as it never ran its event loop.
[[noreturn]] inline void TellAndLeave(const QString& Found) {
    std::printf("%s", qPrintable(Found));
    std::fflush(stdout);
    std::_Exit(0);
}

// The second program answers for the clipboard it owns until it is ended (30 seconds at most).
[[noreturn]] inline void AnswerForClipboard() {
    QElapsedTimer alive;
    alive.start();
    while (alive.elapsed() < 30000) {
        Application->ProcessMessages();
        QThread::msleep(5);
    }
    std::_Exit(0);
}

// The second program as the clipboard's owner: puts Text and Formats on it and answers for them.
[[noreturn]] inline void OwnClipboard(int& argc, char** argv, const QString& Text, const std::vector<TClipboardFormat>& Formats) {
    Application->Initialize(argc, argv);
    Clipboard().SetContent(Text, Formats);
    AnswerForClipboard();
}

// The second program as one of the desktop's that knows none of this platform's formats: Text,
// and Data under the desktop's own Type.
[[noreturn]] inline void OwnClipboardAsDesktopProgram(int& argc, char** argv, const QString& Text, const QString& Type,
                                                      const QByteArray& Data) {
    Application->Initialize(argc, argv);
    SetDesktopClipboard(Text, Type, Data);
    AnswerForClipboard();
}
