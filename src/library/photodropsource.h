#pragma once

#include "library/dragingwnd.h"

#include <QMimeData>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDrag;

namespace pictavo {

// Runs a drag of photos, from the thumbnail list or from a photo of the canvas (an exchange),
// with the picture of the first photo following the pointer. Escape or another mouse button
// cancels, releasing the left button drops. Only copying is offered, so a file manager that
// receives the drop never moves the photo's file.
class CPhotoDropSource {
 public:
  CPhotoDropSource(QString path, int photoCount);

  // Runs the drag from `source` and returns when it has ended.
  Qt::DropAction Run(QObject* source, std::unique_ptr<QMimeData> data);

  // Whatever runs the drag loop; the platform's modal one unless replaced. Tests replace it to
  // look at the drag instead of running the loop.
  using DragRunner = std::function<Qt::DropAction(QDrag& drag)>;
  static void SetDragRunner(DragRunner runner);

  QString firstPath;
  int count;
  CDragingWnd dragImage;
};

}  // namespace pictavo
