#include "model/canvas.h"
#include "model/collagerandom.h"

#include <utility>

namespace pictavo {

// A photo for every item: the list is partly shuffled (paths of the first half change places
// with paths of the second, the last never moves), dealt to the items in order, and repeated
// at random when there are fewer photos than items.
QStringList Canvas::DealFillPhotos(QStringList paths) {
  selectedIndex = -1;
  const PhotoList& items = CurrentPhotos();
  if (paths.isEmpty() || items.empty()) return {};
  PartialShuffle(static_cast<int>(paths.size()), [&paths](int d, int e) { paths.swapItemsAt(d, e); });

  QStringList dealt;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto k = static_cast<qsizetype>(i);
    dealt.append(k < paths.size()
                     ? paths[k]
                     : paths[static_cast<qsizetype>(
                           Trunc(CollageUniform() * static_cast<double>(paths.size())))]);
  }
  return dealt;
}

void Canvas::FillPhotos(const QStringList& paths) {
  const QStringList dealt = DealFillPhotos(paths);
  if (dealt.isEmpty()) return;
  PhotoList& items = CurrentPhotos();
  const std::vector<SharedImage> held = ReducedImageCache::Instance().Prefetch(dealt);
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->imageAngle = 0;
    items[i]->SetImage(dealt[static_cast<qsizetype>(i)], context);
  }
  Repaint();
}

}  // namespace pictavo
