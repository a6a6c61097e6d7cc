#include "model/canvas.h"

namespace pictavo {

// "Delete": the selected Free photo goes with its item; the others keep their order, and a
// chosen shape is arranged again for the one fewer.
void Canvas::DeleteSelectedPhoto() {
  if (style != CollageStyle::Free || selectedIndex < 0 ||
      selectedIndex >= static_cast<int>(freePhotos.size())) {
    return;
  }
  HideOverlays();
  freePhotos.erase(freePhotos.begin() + selectedIndex);
  for (size_t i = 0; i < freePhotos.size(); ++i) freePhotos[i]->index = static_cast<int>(i);
  photoCount -= 1;
  selectedIndex = -1;
  if (heartShape || circularShape) {
    LayoutFree(LayoutMode::Reshape);
  } else {
    Repaint();
  }
}

}  // namespace pictavo
