#pragma once

#include <QMimeData>
#include <QString>
#include <QStringList>

#include <memory>

namespace pictavo {

// The data of a drag of photos inside the program: the path-list text form as text/plain, the
// files as text/uri-list (the text forms cannot carry a file name holding "|"; the URLs can), and
// a mark saying which running program the drag belongs to.

// Thumbnails: one path bare, several each followed by "|".
QString ThumbnailDragText(const QStringList& paths);
std::unique_ptr<QMimeData> ThumbnailDragData(const QStringList& paths);

// A photo of the canvas dragged to be exchanged: "N*path", N the item's index.
std::unique_ptr<QMimeData> ExchangeDragData(int index, const QString& path);

// Whether the drag was started by this running program (another one, or a file manager, drags
// files from outside).
bool IsOwnPhotoDrag(const QMimeData& data);

// The local files among the URLs of a drag, in their order.
QStringList DraggedFiles(const QMimeData& data);

}  // namespace pictavo
