#include "model/canvas.h"

namespace pictavo {

// "Delete": the selected Free photo goes with its item; the others keep their order, and a
// chosen shape is arranged again for the one fewer.
void Canvas::DeleteSelectedPhoto() {
  if (collage.style != CollageStyle::Free || selectedIndex < 0 ||
      selectedIndex >= static_cast<int>(collage.freePhotos.size())) {
    return;
  }
  HideOverlays();
  collage.freePhotos.erase(collage.freePhotos.begin() + selectedIndex);
  for (size_t i = 0; i < collage.freePhotos.size(); ++i)
    collage.freePhotos[i]->index = static_cast<int>(i);
  collage.photoCount -= 1;
  selectedIndex = -1;
  if (collage.heartShape || collage.circularShape) {
    LayoutFree(LayoutMode::Reshape);
  } else {
    Repaint();
  }
}

}  // namespace pictavo
