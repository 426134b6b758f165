/*
 * Shared helpers for the string grid: the clipboard format name, the edit-done window message, the
 * regional separators and formats, a file's version read from its bytes, and a transparent window
 * style.
 */
#include "grid/stringgrid/model/string_grid_unit.h"

#include "platform/controls/control.h"
#include "platform/core/regular_file.h"
#include "platform/messages/messages.h"
#include "platform/system/regional.h"

#include <QtEndian>

QString GridClipboardFormat() { return QStringLiteral("TExStringGrid Cells"); }

uint32_t GridEditDoneMessage() {
    // Registered on the first call only; every later call returns the same id.
    static const uint32_t id = RegisterWindowMessage(QStringLiteral("GridEditDone"));
    return id;
}

QChar GetTimeSeparator() { return FormatSettings.TimeSeparator; }
QChar GetDateSeparator() { return FormatSettings.DateSeparator; }
QChar GetThousandSeparator() { return FormatSettings.ThousandSeparator; }
QChar GetDecimalSeparator() { return FormatSettings.DecimalSeparator; }
QString GetShortDateFormat() { return FormatSettings.ShortDateFormat; }
QString GetShortTimeFormat() { return FormatSettings.ShortTimeFormat; }
QString GetLongTimeFormat() { return FormatSettings.LongTimeFormat; }

int GetFileVersionMS(const QString& FileName) {
    QByteArray bytes;
    QString ignored;
    // Gives -1 when the file cannot be read, when the signature is missing, or when too few bytes
    // follow it.
    if (!ReadRegularFile(FileName, bytes, ignored)) return -1;
    // The fixed file information: signature, structure version, then the version's high part,
    // each a little-endian 32-bit value.
    static const QByteArray signature("\xBD\x04\xEF\xFE", 4);
    const qsizetype at = bytes.indexOf(signature);
    // The high part spans at+8 to at+11, so at least 12 bytes from the signature are needed.
    if (at < 0 || at + 12 > bytes.size()) return -1;
    return static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + at + 8));
}

bool ComCtl32Is470() { return true; }

void SetWindowTransparent(HWND Handle) {
    // Handles that are not a TWinControl are left unchanged.
    if (auto* window = dynamic_cast<TWinControl*>(Handle)) window->SetExStyle(window->ExStyle() | WS_EX_TRANSPARENT);
}
