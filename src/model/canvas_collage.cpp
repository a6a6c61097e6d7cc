#include "model/canvas.h"
#include "model/reducedimagecache.h"

#include <utility>

namespace pictavo {
namespace {

// Gives `item` the reduced image of its photo. The stored crop and mapping stay when the
// image has the size they were made for; otherwise the item is fitted to the image anew. An
// item whose photo cannot be read keeps its frame, crop and path as a placeholder.
void AttachReducedImage(CImgRect& item, const PhotoDrawContext& context) {
  if (item.path.isEmpty()) {
    item.image.reset();
    item.RebuildCache(context);
    return;
  }
  SharedImage image = ReducedImageCache::Instance().Acquire(item.path);
  if (image && (image->width() != item.imageWidth || image->height() != item.imageHeight)) {
    item.SetLoadedImage(item.path, std::move(image), context);
    return;
  }
  item.image = std::move(image);
  item.RebuildCache(context);
}

}  // namespace

void Canvas::SetCollage(Collage newCollage) {
  ClearSelection();
  HideSplitOverlay();
  ShowDropHighlight(-1);
  carryList.clear();
  dropTargetIndex = -1;
  photoDragCache = 0;
  textDragCache = 0;
  refitPending = 0;
  // The collage shown so far keeps its photos decoded until the new one has found those it
  // shares with it.
  const Collage shownBefore = std::exchange(collage, std::move(newCollage));
  photoLayer_ = PhotoLayer();

  // Every style's photos, so a later switch of style carries them; decoded in parallel first.
  QStringList paths;
  for (PhotoList* list : {&collage.gridPhotos, &collage.classicPhotos, &collage.freePhotos}) {
    for (const auto& item : *list) {
      if (!item->path.isEmpty() && !paths.contains(item->path)) paths.append(item->path);
    }
  }
  const std::vector<SharedImage> decoded = ReducedImageCache::Instance().Prefetch(paths);
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  for (PhotoList* list : {&collage.gridPhotos, &collage.classicPhotos, &collage.freePhotos}) {
    for (const auto& item : *list) AttachReducedImage(*item, context);
  }

  backgroundBitmap = QImage();
  if (!collage.backgroundImagePath.isEmpty()) {
    SetBackgroundImage(collage.backgroundImagePath, collage.backgroundTiled != 0);
  }
  // The geometry was measured in another window: lay it out in this one, as a resize does
  // (which leaves the layout alone below 100 pixels, and so keeps the size it was made in).
  if (collage.windowSize != size() && width() >= 100 && height() >= 100) {
    refitPending = 1;
    RelayoutCurrentStyle();
    collage.windowSize = size();
  }
  Repaint();
}

}  // namespace pictavo
