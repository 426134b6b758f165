#pragma once

// The cell lines of the grid's own text file and text stream.

#include <QString>

// "col,row,text", the text's line breaks coded as files of this kind have always held them (CR as
// TAB, LF as BS). That coding cannot bring every text back: a tab or a backspace beside a line
// break, a lone CR, a backspace alone. Such a text goes on a line led by "\" instead, its
// backslashes, CRs, LFs and zero characters written as "\\", "\r", "\n" and "\0". A column index
// never begins with "\", so no line an older file may hold reads differently.
QString CellLine(qint64 Col, qint64 Row, const QString& Text);

// The column and row fields of a cell line and its text, every line of it; false for a line with
// fewer than two commas.
bool ReadCellLine(const QString& Line, QString& Col, QString& Row, QString& Text);
