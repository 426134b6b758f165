#pragma once

#include <QString>
#include <QList>
#include <QStringList>

// The text of each page of a PDF file as poppler's pdftotext reads it (layout kept); empty
// when the file cannot be read.
QStringList PdfPageTexts(const QString& fileName);

// One word on a page as poppler places it, in points from the page's top left corner.
struct TPdfWord {
    QString Text;
    double Left, Top, Right, Bottom;
};

// The words of each page of a PDF file with their boxes; empty when the file cannot be read.
QList<QList<TPdfWord>> PdfPageWords(const QString& fileName);
