/*
 * Runs a photo drag with a picture of the first photo as the drag image, through a runner that can
 * be swapped. Run sets up dragImage, builds the QDrag, hands it to the current runner and then
 * disposes of it. SetDragRunner changes the runner that every later Run uses.
 */
#include "library/photodropsource.h"

#include <QDrag>
#include <QPixmap>
#include <QPointer>

namespace pictavo {
namespace {

// Copy is both the only offered action and the default one.
Qt::DropAction RunPlatformDrag(QDrag& drag) { return drag.exec(Qt::CopyAction, Qt::CopyAction); }

CPhotoDropSource::DragRunner& CurrentRunner() {
  // One static shared by all instances; it starts as the platform's drag loop.
  static CPhotoDropSource::DragRunner runner = RunPlatformDrag;
  return runner;
}

}  // namespace

CPhotoDropSource::CPhotoDropSource(QString path, int photoCount)
    : firstPath(std::move(path)), count(photoCount) {}

Qt::DropAction CPhotoDropSource::Run(QObject* source, std::unique_ptr<QMimeData> data) {
  dragImage.Setup(firstPath, count);
  // Qt deletes a drag it ran itself, hence one on the heap, guarded.
  const QPointer<QDrag> drag = new QDrag(source);
  // The QDrag takes ownership of the MIME data from here on.
  drag->setMimeData(data.release());
  drag->setPixmap(QPixmap::fromImage(dragImage.Picture()));
  drag->setHotSpot(dragImage.HotSpot());
  const Qt::DropAction result = CurrentRunner()(*drag);
  // deleteLater lets the drag be freed once control is back in the event loop.
  if (drag) drag->deleteLater();
  return result;
}

void CPhotoDropSource::SetDragRunner(DragRunner runner) {
  // An empty function resets to the platform loop, so Run never calls an empty runner.
  CurrentRunner() = runner ? std::move(runner) : RunPlatformDrag;
}

}  // namespace pictavo
