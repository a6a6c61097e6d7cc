#include "model/canvas.h"
#include "model/collagerandom.h"

#include <algorithm>

namespace pictavo {

// Moves the selected Free photo in the stacking order; the selection follows it. A move past
// either end of the stack does nothing.
void Canvas::ChangeStackOrder(StackOperation operation) {
  const int count = static_cast<int>(collage.freePhotos.size());
  const int s = selectedIndex;
  if (collage.style != CollageStyle::Free || s < 0 || s >= count) return;
  int target = s;
  switch (operation) {
    case StackOperation::ToTop:
      target = count - 1;
      break;
    case StackOperation::OneUp:
      target = std::min(s + 1, count - 1);
      break;
    case StackOperation::OneDown:
      target = std::max(s - 1, 0);
      break;
    case StackOperation::ToBottom:
      target = 0;
      break;
  }
  if (target == s) return;
  const auto begin = collage.freePhotos.begin();
  if (target > s) {
    std::rotate(begin + s, begin + s + 1, begin + target + 1);
  } else {
    std::rotate(begin + target, begin + s, begin + s + 1);
  }
  for (int i = std::min(s, target); i <= std::max(s, target); ++i) {
    collage.freePhotos[static_cast<size_t>(i)]->index = i;
  }
  selectedIndex = target;
  Repaint();
}

void Canvas::ShuffleGrid() {
  if (collage.gridPhotos.empty()) return;
  // Cells keep their list position, photo and cache; only the frames change places.
  PartialShuffle(static_cast<int>(collage.gridPhotos.size()), [this](int d, int e) {
    std::swap(collage.gridPhotos[static_cast<size_t>(d)]->frame,
              collage.gridPhotos[static_cast<size_t>(e)]->frame);
  });
  Repaint();
}

}  // namespace pictavo
