#pragma once

#include "platform/testkit/temp_folder.h"

#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

// A print server of the test's own (the system's cupsd on a socket in a temporary folder, with
// its own spool) holding one stopped queue of the CUPS PDF printer: the queue takes jobs and
// keeps them, with their documents, so a test counts what reached it and reads the pages. The
// process's printing talks to this server while the object lives.
class CupsPdfQueue {
public:
    CupsPdfQueue();
    ~CupsPdfQueue();
    CupsPdfQueue(const CupsPdfQueue&) = delete;
    CupsPdfQueue& operator=(const CupsPdfQueue&) = delete;

    // False, with the reason, when this machine cannot run the server or lacks the printer.
    bool Ready() const { return why_.isEmpty(); }
    const QString& Why() const { return why_; }
    static QString Name() { return QStringLiteral("LoomwrightPdf"); }
    // The jobs the queue was sent, in order: the file of each one's document.
    QStringList Jobs() const;

private:
    bool start();

    TempFolder folder_;
    std::unique_ptr<QProcess> server_;
    QString why_;
};
