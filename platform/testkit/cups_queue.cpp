/*
 * Starts a private cupsd as a child process, listening on a socket inside a TempFolder, from
 * generated configuration files and one stopped printer that uses the cups-pdf backend and its
 * PPD. It then points CUPS_SERVER and the CUPS library at that socket. The constructor checks for
 * the three installed files, and start writes the configuration, launches the server and polls
 * until the queue is listed. On failure, why_ holds the reason and both the server and the
 * redirection are undone. Jobs maps the queue's job ids to their spooled document files, and the
 * destructor restores the default server before stopping the process.
 */
#include "platform/testkit/cups_queue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cups/cups.h>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

const char* const kServer = "/usr/sbin/cupsd";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

}  // namespace

CupsPdfQueue::CupsPdfQueue() {
    // A missing file leaves server_ unset and why_ non-empty, so Ready is false and Jobs returns
    // an empty list.
    for (const char* need : {kServer, kBackend, kPpd})
        if (!QFile::exists(need)) {
            why_ = QStringLiteral("%1 is not installed").arg(need);
            return;
        }
    // start sets why_ on every false return; the cleanup kills a server that may have started and
    // drops the socket setting, so later printing in the process does not target it.
    if (!start()) {
        if (server_) {
            server_->kill();
            server_->waitForFinished(5000);
        }
        server_.reset();
        cupsSetServer(nullptr);
        qunsetenv("CUPS_SERVER");
    }
}

CupsPdfQueue::~CupsPdfQueue() {
    if (!server_) return;
    cupsSetServer(nullptr);
    qunsetenv("CUPS_SERVER");
    server_->terminate();
    // This allows ten seconds for a graceful stop after terminate, then five more after kill.
    if (!server_->waitForFinished(10000)) {
        server_->kill();
        server_->waitForFinished(5000);
    }
}

bool CupsPdfQueue::start() {
    const QString root = folder_.path();
    // The server's filters run as another user and read the spool below this folder.
    chmod(QFile::encodeName(root).constData(), 0755);
    for (const char* dir : {"spool", "cache", "state", "tmp", "log", "ppd"}) QDir(root).mkpath(dir);
    const QString socket = folder_.file("cups.sock");
    folder_.write("cups-files.conf", QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                                    "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                                                    "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n")
                                         .arg(root)
                                         .toLocal8Bit());
    folder_.write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
                                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                               "</Policy>\n")
                                    .arg(socket)
                                    .toLocal8Bit());
    // Stopped: the jobs stay on the queue with their documents, and nothing is printed.
    folder_.write("printers.conf", QStringLiteral("<DefaultPrinter %1>\nInfo Test PDF queue\nDeviceURI cups-pdf:/\n"
                                                  "State Stopped\nStateMessage held by the test\nAccepting Yes\n"
                                                  "Shared No\n</DefaultPrinter>\n")
                                       .arg(Name())
                                       .toLocal8Bit());
    if (!QFile::copy(kPpd, folder_.file("ppd/" + Name() + ".ppd"))) {
        why_ = QStringLiteral("cannot copy %1").arg(kPpd);
        return false;
    }
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with the test also when the test crashes or is killed on a timeout.
    server_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_->start(kServer, {"-f", "-c", folder_.file("cupsd.conf"), "-s", folder_.file("cups-files.conf")});
    if (!server_->waitForStarted(5000)) {
        why_ = QStringLiteral("cupsd does not start");
        return false;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    cupsSetServer(QFile::encodeName(socket).constData());
    // The loop polls up to 100 times at 100 ms, about ten seconds, and gives up early once the
    // process is no longer running.
    for (int i = 0; i < 100; ++i) {
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests(&dests);
        const bool found = cupsGetDest(Name().toLocal8Bit().constData(), nullptr, n, dests) != nullptr;
        cupsFreeDests(n, dests);
        if (found) return true;
        if (server_->state() != QProcess::Running) break;
        QThread::msleep(100);
    }
    why_ = QStringLiteral("cupsd did not come up: %1 %2")
               .arg(QString::fromLocal8Bit(server_->readAll()),
                    QString::fromLocal8Bit(readFileBytes(folder_.file("log/error_log"))));
    return false;
}

QStringList CupsPdfQueue::Jobs() const {
    QStringList files;
    if (!server_) return files;
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs(&jobs, Name().toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
    // Each name is the spool layout of d, the job id zero-padded to five digits, then -001; job 42
    // gives spool/d00042-001. Only the first document of each job is named.
    for (int i = 0; i < n; ++i) files << folder_.file(QStringLiteral("spool/d%1-001").arg(jobs[i].id, 5, 10, QChar('0')));
    cupsFreeJobs(n, jobs);
    // Zero padding makes the string order follow job id order for ids up to 99999.
    std::sort(files.begin(), files.end());
    return files;
}
