/*
 * Drives the process's printer through a QPrinter, either to a print queue or to a PDF file. The
 * setters shape that QPrinter and throw while a job runs. BeginDoc opens the painter on the active
 * device: a spool printer writing a temporary PDF for a queue, or the main printer for file
 * output. EndDoc ends the painter and then submits the spool through CUPS, while Abort drops it.
 * Printing() is true exactly while canvas_ exists.
 */
#include "platform/graphics/printer.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

// A job for a queue is drawn into a PDF file of the queue's page and resolution and handed to
// the queue only when it ends, so that a job dropped on the way never reaches the queue.
class TPrinter::Device {
public:
    Device() : printer(QPrinter::HighResolution) {}
    QPrinter printer;
    std::unique_ptr<QPrinter> spool;
    QString spoolFile, queue;
    QPainter painter;

    // While a queue job runs, page metrics and page calls go to the spool rather than the
    // configured printer.
    const QPrinter& active() const { return spool ? *spool : printer; }
    QPrinter& active() { return spool ? *spool : printer; }

    bool beginSpool(const QString& name, const QString& title) {
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/printjob-XXXXXX.pdf"));
        // The file is kept after the QTemporaryFile object goes away, so the PDF printer can write
        // it by name.
        file.setAutoRemove(false);
        if (!file.open()) return false;
        spoolFile = file.fileName();
        queue = name;
        spool = std::make_unique<QPrinter>(QPrinter::HighResolution);
        spool->setOutputFormat(QPrinter::PdfFormat);
        spool->setOutputFileName(spoolFile);
        // Resolution, full-page mode and layout are copied so that page sizes match what the queue
        // printer would give.
        spool->setResolution(printer.resolution());
        spool->setFullPage(printer.fullPage());
        spool->setPageLayout(printer.pageLayout());
        spool->setDocName(title);
        return true;
    }
    // Hands the spooled pages to the queue (Send) or drops them; the file goes either way.
    void endSpool(bool Send) {
        if (!spool) return;
        int job = -1;
        if (Send) {
            // The page size key is passed as the "media" option, so the queue prints on the paper
            // that was laid out.
            const QByteArray media = spool->pageLayout().pageSize().key().toLocal8Bit();
            cups_option_t* options = nullptr;
            const int count = cupsAddOption("media", media.constData(), 0, &options);
            // cupsPrintFile returns the job id, and 0 on failure.
            job = cupsPrintFile(queue.toLocal8Bit().constData(), QFile::encodeName(spoolFile).constData(),
                                spool->docName().toLocal8Bit().constData(), count, options);
            cupsFreeOptions(count, options);
        }
        // The spool is removed and cleared before any throw, so a refused job still leaves the
        // device idle.
        QFile::remove(spoolFile);
        spool.reset();
        spoolFile.clear();
        // job stays -1 when nothing was sent, so only a real refusal throws.
        if (job == 0)
            throw EPrinter(QStringLiteral("The printer refused the job: %1").arg(QString::fromLocal8Bit(cupsLastErrorString())));
    }
};

TPrinter::TPrinter() : device_(std::make_unique<Device>()) {}

TPrinter::~TPrinter() {
    // A job still running when the printer is destroyed is dropped, not sent.
    if (Printing()) Abort();
}

QStringList TPrinter::Printers() const { return QPrinterInfo::availablePrinterNames(); }

void TPrinter::SetPrinterIndex(int Value) {
    if (Printing()) throw EPrinter(QStringLiteral("Cannot change the printer while printing"));
    const QStringList names = Printers();
    // The valid range is -1 (the default queue) through count-1.
    if (Value < -1 || Value >= names.size()) throw EPrinter(QStringLiteral("Printer index out of range"));
    index_ = Value;
    device_->printer.setPrinterName(Value == -1 ? QPrinterInfo::defaultPrinterName() : names.at(Value));
}

void TPrinter::SetOutputFileName(const QString& Value) {
    if (Printing()) throw EPrinter(QStringLiteral("Cannot change the printer while printing"));
    outputFile_ = Value;
    QPrinter& p = device_->printer;
    if (Value.isEmpty()) {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setOutputFileName(QString());
        // Back on queues, the stored index is looked up again against the current list.
        p.setPrinterName(index_ == -1 ? QPrinterInfo::defaultPrinterName() : Printers().value(index_));
    } else {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Value);
    }
}

void TPrinter::SetPaperSize(double WidthMM, double HeightMM) {
    device_->printer.setPageSize(QPageSize(QSizeF(WidthMM, HeightMM), QPageSize::Millimeter));
}

TPrinterOrientation TPrinter::Orientation() const {
    return device_->printer.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation Value) {
    device_->printer.setPageOrientation(Value == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Read through active(), so that during a queue job this gives the spool's page.
int TPrinter::PageWidth() const { return device_->active().width(); }
int TPrinter::PageHeight() const { return device_->active().height(); }
int TPrinter::PixelsPerInchX() const { return device_->active().logicalDpiX(); }
int TPrinter::PixelsPerInchY() const { return device_->active().logicalDpiY(); }

void TPrinter::BeginDoc() {
    if (Printing()) throw EPrinter(QStringLiteral("Printing in progress"));
    QPrinter& p = device_->printer;
    if (outputFile_.isEmpty()) {
        // A queue chosen earlier may have gone; the default one is looked up anew.
        const QString name = index_ == -1 ? QPrinterInfo::defaultPrinterName() : Printers().value(index_);
        if (name.isEmpty()) throw EPrinter(QStringLiteral("There is no printer: no print queue is set up on this system"));
        p.setPrinterName(name);
    }
    p.setDocName(Title);
    // Only file output prints directly. A queue job first gets its spool.
    aborted_ = false;
    if (outputFile_.isEmpty() && !device_->beginSpool(p.printerName(), Title))
        throw EPrinter(QStringLiteral("Cannot create the print job's file in \"%1\"").arg(QDir::tempPath()));
    // If the painter cannot start, the spool is dropped and no canvas is made, so Printing() stays
    // false.
    if (!device_->painter.begin(&device_->active())) {
        device_->endSpool(false);
        throw EPrinter(outputFile_.isEmpty() ? QStringLiteral("The printer refused the job")
                                             : QStringLiteral("Cannot create file \"%1\"").arg(outputFile_));
    }
    // Making the canvas is what puts the printer into the Printing state.
    canvas_ = std::make_unique<TCanvas>(&device_->painter);
    page_ = 1;
}

void TPrinter::EndDoc() {
    if (!Printing()) return;
    // The canvas is reset before the painter it uses is ended.
    canvas_.reset();
    device_->painter.end();
    // The page count is zeroed before endSpool, which may throw, so a refusal still leaves the
    // printer idle.
    page_ = 0;
    device_->endSpool(true);
}

void TPrinter::Abort() {
    if (!Printing()) return;
    canvas_.reset();
    // The device aborts before the painter ends, so the job is not finished normally.
    device_->active().abort();
    device_->painter.end();
    device_->endSpool(false);
    if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
    aborted_ = true;
    page_ = 0;
}

void TPrinter::NewPage() {
    if (!Printing()) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    device_->active().newPage();
    ++page_;
}

TCanvas& TPrinter::Canvas() {
    if (!canvas_) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    return *canvas_;
}

TPrinter& Printer() {
    static TPrinter printer;
    return printer;
}
