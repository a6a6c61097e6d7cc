/*
 * Switches the canvas between collage styles and carries the photos across. Entering a style first
 * leaves the current one. Leaving clears the selection and copies every item that has a path into
 * carryList. A Build layout, as Grid's does, then calls RestoreCarriedPhotos, which hands those
 * photos to the new items in list order and empties carryList.
 */
#include "model/canvas.h"

namespace pictavo {

void Canvas::RelayoutCurrentStyle() {
  switch (collage.style) {
    case CollageStyle::Grid:
      LayoutGrid(LayoutMode::Relayout);
      break;
    case CollageStyle::Classic:
      LayoutClassic(LayoutMode::Relayout);
      break;
    case CollageStyle::Free:
      LayoutFree(LayoutMode::Relayout);
      break;
    case CollageStyle::None:
      break;
  }
}

void Canvas::EnterClassic(int count) {
  if (collage.style != CollageStyle::None) LeaveStyle(collage.style);
  collage.style = CollageStyle::Classic;
  // -1 marks that no grid is set; GridCellCount treats it as zero cells.
  collage.gridRows = collage.gridCols = -1;
  collage.photoCount = count;
  LayoutClassic(LayoutMode::Build);
}

void Canvas::EnterFree(int count) {
  if (collage.style != CollageStyle::None) LeaveStyle(collage.style);
  collage.style = CollageStyle::Free;
  collage.gridRows = collage.gridCols = -1;
  collage.photoCount = count;
  LayoutFree(LayoutMode::Build);
}

void Canvas::LeaveStyle(CollageStyle oldStyle) {
  // The selection and the split line belong to the style being left.
  HideOverlays();
  HideSplitOverlay();
  selectedText = nullptr;
  selectedIndex = -1;
  carryList.clear();
  for (const auto& item : PhotosOf(oldStyle)) {
    // Empty items are skipped, so if items 0 and 2 hold photos, they are carried to positions 0
    // and 1.
    if (item->path.isEmpty()) continue;
    carryList.push_back({item->path, item->image, item->imageWidth, item->imageHeight});
  }
}

void Canvas::RestoreCarriedPhotos(CollageStyle newStyle) {
  if (carryList.empty()) return;
  PhotoList& items = PhotosOf(newStyle);
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  for (size_t i = 0; i < items.size(); ++i) {
    CImgRect& item = *items[i];
    // The photo rotation is reset on every item, filled or not.
    item.imageAngle = 0;
    if (i < carryList.size()) {
      item.SetLoadedImage(carryList[i].path, carryList[i].image, context);
    } else if (!item.path.isEmpty()) {
      item.SetImage(QString(), context);
    }
  }
  // Cleared so that a later Build does not hand out the same photos again.
  carryList.clear();
}

}  // namespace pictavo
