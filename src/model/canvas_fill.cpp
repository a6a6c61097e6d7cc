#include "model/canvas.h"
#include "model/collagerandom.h"

#include <utility>

namespace pictavo {

// A photo for every item: the list is partly shuffled (paths of the first half change places
// with paths of the second, the last never moves), dealt to the items in order, and repeated
// at random when there are fewer photos than items.
void Canvas::FillPhotos(QStringList paths) {
  selectedIndex = -1;
  PhotoList& items = CurrentPhotos();
  if (paths.isEmpty() || items.empty()) return;

  const qsizetype last = paths.size() - 1;
  const qsizetype half = last / 2;
  const qsizetype upper = last - half;
  const int swaps = Trunc(static_cast<double>(last) * 0.6);
  for (int s = 0; s < swaps; ++s) {
    const auto d = static_cast<qsizetype>(Trunc(CollageUniform() * static_cast<double>(half)));
    const auto e = static_cast<qsizetype>(
        Trunc(CollageUniform() * static_cast<double>(upper) + static_cast<double>(half)));
    if (d != e) paths.swapItemsAt(d, e);
  }

  QStringList dealt;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto k = static_cast<qsizetype>(i);
    dealt.append(k < paths.size()
                     ? paths[k]
                     : paths[static_cast<qsizetype>(
                           Trunc(CollageUniform() * static_cast<double>(paths.size())))]);
  }
  const std::vector<SharedImage> held = ReducedImageCache::Instance().Prefetch(dealt);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->imageAngle = 0;
    items[i]->SetImage(dealt[static_cast<qsizetype>(i)]);
  }
  Repaint();
}

}  // namespace pictavo
