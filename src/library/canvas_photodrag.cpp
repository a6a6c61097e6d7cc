#include "library/photodragdata.h"
#include "library/photodropsource.h"
#include "model/canvas.h"

namespace pictavo {

// The exchange drag: the selected photo travels as "index*path" and comes back to this canvas
// as a drop on another photo, which swaps the two.
void Canvas::StartPhotoDrag(PhotoList& list) {
  photoPressed = 0;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(list.size())) return;
  const QString path = list[static_cast<size_t>(selectedIndex)]->path;
  if (path.isEmpty()) return;
  CPhotoDropSource(path, 1).Run(this, ExchangeDragData(selectedIndex, path));
}

}  // namespace pictavo
