#include "model/canvas.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace pictavo {
namespace {

// The local photo files among the URLs of a drag, in their order.
QStringList DroppedPhotoFiles(const Canvas& canvas, const QMimeData* mime) {
  QStringList paths;
  if (!mime || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls()) {
    const QString path = url.toLocalFile();
    if (!path.isEmpty() && canvas.IsSupportedImage(path)) paths.append(path);
  }
  return paths;
}

}  // namespace

void Canvas::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPhotoFiles(*this, event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Canvas::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedPhotoFiles(*this, event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Files dropped from a file manager fill the empty items and never replace a photo.
void Canvas::dropEvent(QDropEvent* event) {
  const QStringList paths = DroppedPhotoFiles(*this, event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  DropPhotoList(paths, 0);
}

}  // namespace pictavo
