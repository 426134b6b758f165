/*
 * Reads the text of a PDF by running poppler's pdftotext and parsing what it prints: plain text
 * with its layout kept, split into pages at form feeds, or the bounding-box XML read into one list
 * of words per page.
 */
#include "platform/testkit/pdf_text.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {
// What poppler's pdftotext writes for the file in the given form; empty when it fails.
QByteArray pdfToText(const QString& form, const QString& fileName) {
    QProcess tool;
    // The file name "-" makes pdftotext write to its standard output, which is read back here.
    tool.start(QStringLiteral("pdftotext"), {form, fileName, QStringLiteral("-")});
    // A run that takes more than 60 seconds or ends with a non-zero exit code gives empty output,
    // so both callers return an empty list.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    return tool.readAllStandardOutput();
}
}  // namespace

QStringList PdfPageTexts(const QString& fileName) {
    const QByteArray text = pdfToText(QStringLiteral("-layout"), fileName);
    if (text.isEmpty()) return {};
    // "a\fb\f" splits into "a", "b" and an empty last entry, which the next line removes.
    QStringList pages = QString::fromUtf8(text).split('\f');
    // A form feed ends every page, the last one included.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QList<QList<TPdfWord>> PdfPageWords(const QString& fileName) {
    QList<QList<TPdfWord>> pages;
    QXmlStreamReader xml(pdfToText(QStringLiteral("-bbox"), fileName));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Each page element opens a new list; a word that comes before any page is skipped.
        if (xml.name() == QLatin1String("page")) {
            pages.append(QList<TPdfWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const auto at = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
            TPdfWord word{QString(), at("xMin"), at("yMin"), at("xMax"), at("yMax")};
            // The attributes are read before readElementText, because that call moves the reader
            // past the element.
            word.Text = xml.readElementText();
            pages.last().append(word);
        }
    }
    return pages;
}
