/*
 * Builds the drag payload for photos dragged inside the program and reads incoming drags back.
 * Both builders go through DragData, which stores the paths as file URLs, the text form as plain
 * text and this process's id under a private format. IsOwnPhotoDrag compares that id with the
 * running process's id, and DraggedFiles keeps only the local-file URLs.
 */
#include "library/photodragdata.h"

#include <QCoreApplication>
#include <QUrl>

namespace pictavo {
namespace {

// Holds the id of the process that started the drag.
const QString kOwnDragFormat = QStringLiteral("application/x-pictavo-photo-drag");

// The mark is the process id in decimal, so a drag from a second running copy of the program
// carries a different mark and counts as coming from outside.
QByteArray OwnDragMark() { return QByteArray::number(QCoreApplication::applicationPid()); }

std::unique_ptr<QMimeData> DragData(const QString& text, const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  urls.reserve(paths.size());
  for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
  data->setUrls(urls);
  data->setText(text);
  data->setData(kOwnDragFormat, OwnDragMark());
  return data;
}

}  // namespace

QString ThumbnailDragText(const QStringList& paths) {
  // Example: {"a.jpg"} gives "a.jpg", and {"a.jpg", "b.jpg"} gives "a.jpg|b.jpg|", with every path
  // followed by the separator.
  if (paths.size() == 1) return paths.first();
  QString text;
  for (const QString& path : paths) text += path + QLatin1Char('|');
  return text;
}

std::unique_ptr<QMimeData> ThumbnailDragData(const QStringList& paths) {
  return DragData(ThumbnailDragText(paths), paths);
}

std::unique_ptr<QMimeData> ExchangeDragData(int index, const QString& path) {
  return DragData(QString::number(index) + QLatin1Char('*') + path, {path});
}

bool IsOwnPhotoDrag(const QMimeData& data) { return data.data(kOwnDragFormat) == OwnDragMark(); }

QStringList DraggedFiles(const QMimeData& data) {
  QStringList files;
  for (const QUrl& url : data.urls()) {
    // URLs that are not local files, such as web links, are left out.
    if (url.isLocalFile()) files.append(url.toLocalFile());
  }
  return files;
}

}  // namespace pictavo
