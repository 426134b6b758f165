#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The exports' text files: Windows-1252, the program's code page, every line ended by CR LF.

// Raises Exception, naming Place, when Text holds a line break or a character Windows-1252 has
// no byte for: the file would split a line there or change the character into another.
void Check_Export_Text(const QString& Text, const QString& Place);

// The lines as the file's bytes; a line that Check_Export_Text refuses raises with its number.
QByteArray Export_Lines(const QStringList& Lines);

// Replaces FileName with Bytes whole, or leaves it as it was and raises Exception.
void Write_Export_File(const QString& FileName, const QByteArray& Bytes);
