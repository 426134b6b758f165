/*
 * Keeps one process-wide list of icons from the platform's file icon provider. The list starts
 * with seven standard kinds, then gains one icon for each distinct path asked about. Indices from
 * SystemImageIndex stay valid because the list only grows. DrawSystemImage renders the icon at 16
 * or 32 pixels and stretches it into the target rectangle.
 */
#include "platform/controls/system_images.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_watch.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <vector>

namespace {

std::vector<QIcon>& icons() {
    // Built once on first use; the order below fixes indices 0 to 6 for the standard kinds.
    static std::vector<QIcon> list = [] {
        const QFileIconProvider provider;
        std::vector<QIcon> l;
        for (const auto kind : {QAbstractFileIconProvider::Computer, QAbstractFileIconProvider::Desktop,
                                QAbstractFileIconProvider::Trashcan, QAbstractFileIconProvider::Network,
                                QAbstractFileIconProvider::Drive, QAbstractFileIconProvider::Folder,
                                QAbstractFileIconProvider::File})
            l.push_back(provider.icon(kind));
        return l;
    }();
    return list;
}

// Index of the File icon in the standard list, used as the fallback.
constexpr int PlainFile = 6;

QIcon iconOf(const QString& path) {
    const QFileInfo info(path);
    // An existing path gets the provider's icon for it. Otherwise the MIME type is guessed from
    // the extension alone, and a missing theme icon falls back to the plain file icon.
    if (info.exists()) return QFileIconProvider().icon(info);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), icons()[PlainFile]);
}

}  // namespace

int SystemImageSize(bool large) { return large ? 32 : 16; }

int SystemImageCount() { return static_cast<int>(icons().size()); }

int SystemImageIndex(const QString& path) {
    // Each path keeps the position it was first given, so asking again adds nothing.
    static QHash<QString, int> byPath;
    const auto known = byPath.constFind(path);
    if (known != byPath.constEnd()) return *known;
    std::vector<QIcon>& list = icons();
    list.push_back(iconOf(path));
    const int index = static_cast<int>(list.size()) - 1;
    byPath.insert(path, index);
    return index;
}

void DrawSystemImage(TCanvas& canvas, const TRect& r, int index, bool large) {
    // An out-of-range index or empty rectangle returns without drawing.
    if (index < 0 || index >= SystemImageCount() || r.IsEmpty()) return;
    const QIcon& icon = icons()[static_cast<size_t>(index)];
    if (icon.isNull()) return;
    const int side = SystemImageSize(large);
    const TDrawnNotice notice(&canvas);
    // The pixmap is requested at the nominal size and then scaled to whatever size r has.
    canvas.Painter()->drawPixmap(QRect(r.Left, r.Top, r.Width(), r.Height()), icon.pixmap(side, side));
}
