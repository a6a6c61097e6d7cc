#include "library/photodragdata.h"
#include "model/canvas.h"
#include "model/photolisttext.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace pictavo {
namespace {

// A drag of photos of this program: thumbnails or a photo of the canvas, in a text form.
bool IsPhotoDrag(const QDropEvent& event) { return IsOwnPhotoDrag(*event.mimeData()); }

// The photo files a file manager drags, in their order.
QStringList DroppedPhotoFiles(const Canvas& canvas, const QMimeData& data) {
  QStringList paths;
  for (const QString& path : DraggedFiles(data)) {
    if (canvas.IsSupportedImage(path)) paths.append(path);
  }
  return paths;
}

// Files whose names hold a "|" cannot travel in the path-list forms; their URLs carry them.
bool NeedsFileList(const QString& text, const QStringList& files) {
  if (ParseExchange(text)) return false;
  for (const QString& file : files) {
    if (file.contains(QLatin1Char('|'))) return true;
  }
  return false;
}

// What the arrival of the one-photo text form does, for a path that form cannot carry.
void PlaceDroppedPhoto(Canvas& canvas, const QString& path) {
  canvas.ClearSelection();
  canvas.DropOnePhoto(path);
}

}  // namespace

void Canvas::dragEnterEvent(QDragEnterEvent* event) {
  dragOverState = 0;
  // Photos of this program may land on any photo, which the moves tell; files from outside
  // land anywhere on the page.
  if (IsPhotoDrag(*event)) {
    event->accept();
  } else if (!DroppedPhotoFiles(*this, *event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void Canvas::dragMoveEvent(QDragMoveEvent* event) {
  if (!IsPhotoDrag(*event)) {
    event->acceptProposedAction();
    return;
  }
  const int hit = HitTestPhoto(event->position().toPoint());
  if (hit < 0) {
    // Beside the photos nothing may be dropped.
    dragOverState = 0;
    if (adjust) {
      ShowDropHighlight(-1);
      selectedIndex = -1;
    }
    event->ignore();
    return;
  }
  dragOverState = 2;
  ShowDropHighlight(hit);
  event->acceptProposedAction();
}

void Canvas::dragLeaveEvent(QDragLeaveEvent*) {
  dragOverState = 0;
  // A highlight left behind would frame a photo that nothing is dragged over.
  ShowDropHighlight(-1);
}

void Canvas::dropEvent(QDropEvent* event) {
  if (!IsPhotoDrag(*event)) {
    // Files from a file manager fill the empty items and never replace a photo.
    const QStringList paths = DroppedPhotoFiles(*this, *event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    ClearSelection();
    DropPhotoList(paths, 0);
    return;
  }
  if (dragOverState == 0 || !event->mimeData()->hasText()) return;
  ShowDropHighlight(-1);
  selectedIndex = -1;
  dropTargetIndex = HitTestPhoto(event->position().toPoint());
  event->acceptProposedAction();
  // The photos arrive after the drag has ended, as a posted message.
  const QString text = event->mimeData()->text();
  const QStringList files = DraggedFiles(*event->mimeData());
  if (!NeedsFileList(text, files)) {
    QCoreApplication::postEvent(this, new PhotosDroppedEvent(text));
  } else if (files.size() == 1) {
    QMetaObject::invokeMethod(this, [this, path = files.first()] { PlaceDroppedPhoto(*this, path); },
                              Qt::QueuedConnection);
  } else {
    QMetaObject::invokeMethod(
        this,
        [this, files] {
          ClearSelection();
          DropPhotoList(files, 1);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace pictavo
