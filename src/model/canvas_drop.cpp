/*
 * Puts dropped photos into the items of the current style's list. OnPhotosDropped reads the
 * dropped text and takes one of three paths: an exchange swaps photos between a source item and
 * the drop target, a single path replaces the target's photo in DropOnePhoto, and a path list
 * fills empty items in DropPhotoList. Each path reads dropTargetIndex, which must be set before
 * the drop arrives, and ends with a repaint when it changes anything.
 */
#include "model/canvas.h"
#include "model/photolisttext.h"

namespace pictavo {

void Canvas::OnPhotosDropped(const QString& text, int replaceWhenFull) {
  PhotoList& items = CurrentPhotos();
  const int target = dropTargetIndex;
  const bool targetValid = target >= 0 && target < static_cast<int>(items.size());
  const bool cells = collage.style == CollageStyle::Grid || collage.style == CollageStyle::Classic;

  if (const std::optional<PhotoExchange> exchange = ParseExchange(text)) {
    const int source = exchange->sourceIndex;
    // Dropping an item on itself, or outside any item, leaves both photos as they were.
    if (source == target || !targetValid || source >= static_cast<int>(items.size())) return;
    stepName = tr("Exchange Photos");
    // Grid and Classic cells lose their rotation, so each swapped photo starts unrotated.
    if (cells) {
      items[static_cast<size_t>(target)]->imageAngle = 0;
      items[static_cast<size_t>(source)]->imageAngle = 0;
    }
    // The target's path is copied before SetImage replaces it, so the source receives the old one.
    const QString targetPath = items[static_cast<size_t>(target)]->path;
    const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
    items[static_cast<size_t>(target)]->SetImage(exchange->path, context);
    items[static_cast<size_t>(source)]->SetImage(targetPath, context);
    Repaint();
    return;
  }

  stepName = tr("Drop Photos");
  // Text that is not a path list is taken as one path.
  if (!IsPathList(text)) {
    DropOnePhoto(text);
    return;
  }
  selectedIndex = -1;
  DropPhotoList(ParsePathList(text), replaceWhenFull);
}

void Canvas::DropOnePhoto(const QString& path) {
  PhotoList& items = CurrentPhotos();
  const int target = dropTargetIndex;
  selectedIndex = -1;
  // A drop outside any item only clears the selection.
  if (target < 0 || target >= static_cast<int>(items.size())) return;
  if (collage.style == CollageStyle::Grid || collage.style == CollageStyle::Classic) {
    items[static_cast<size_t>(target)]->imageAngle = 0;
  }
  items[static_cast<size_t>(target)]->SetImage(path, PhotoDrawContext::ForScreen(collage));
  Repaint();
}

void Canvas::DropPhotoList(const QStringList& paths, int replaceWhenFull) {
  if (paths.isEmpty()) return;
  PhotoList& items = CurrentPhotos();
  const int target = dropTargetIndex;
  const bool targetValid = target >= 0 && target < static_cast<int>(items.size());
  selectedIndex = -1;
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  std::vector<size_t> empty;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->path.isEmpty()) empty.push_back(i);
  }
  // With no empty item, only the first path is used, and only when replaceWhenFull is set and the
  // target is valid.
  if (empty.empty()) {
    if (replaceWhenFull && targetValid)
      items[static_cast<size_t>(target)]->SetImage(paths.first(), context);
  } else {
    // Surplus paths are ignored: with 3 empty items and 5 paths, the first 3 paths go to those
    // items in list order.
    const size_t count = std::min(empty.size(), static_cast<size_t>(paths.size()));
    // Decode the photos in parallel first; the items then pick them up from the cache.
    const std::vector<SharedImage> held =
        ReducedImageCache::Instance().Prefetch(paths.first(static_cast<qsizetype>(count)));
    for (size_t k = 0; k < count; ++k)
      items[empty[k]]->SetImage(paths[static_cast<qsizetype>(k)], context);
  }
  Repaint();
}

}  // namespace pictavo
