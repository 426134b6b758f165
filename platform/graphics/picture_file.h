#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Picture files are read whole, so only a regular file of at most this many bytes is read.
inline constexpr qint64 MaxPictureFileBytes = qint64(256) << 20;

// Why the file cannot be read as a picture, before anything is read: missing, not a regular
// file (a device or a FIFO, which may never end or never begin), or beyond MaxPictureFileBytes;
// "" when it may be read. Every LoadFromFile of the pictures checks it.
QString PictureFileRefusal(const QString& path);
// The bytes of a picture file; empty when PictureFileRefusal would refuse it.
QByteArray ReadPictureFile(const QString& path);
