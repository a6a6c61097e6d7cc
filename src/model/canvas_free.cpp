#include "model/canvas.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace pictavo {
namespace {

// An area with room in both directions; frames can be scaled from it and into it.
bool HasRoom(const EdgeRect& area) { return area.Width() > 0 && area.Height() > 0; }

// The area to remember after laying frames out in `current`: an area without room keeps the
// last one, so the next real area scales from it.
EdgeRect AreaToKeep(const EdgeRect& last, const EdgeRect& current) {
  return HasRoom(current) ? current : last;
}

FloatRect SquareOf(const FreeFrame& random) {
  const auto side = static_cast<float>(random.side);
  return {static_cast<float>(random.x), static_cast<float>(random.y), side, side};
}

// A new empty item with a random frame, on top of the stack.
void AppendRandomFreeItem(Canvas& canvas) {
  const FreeFrame random = canvas.RandomFreeFrame();
  auto item = std::make_unique<CImgRect>();
  item->frameAngle = random.angle;
  item->frame = SquareOf(random);
  item->index = static_cast<int>(canvas.collage.freePhotos.size());
  canvas.collage.freePhotos.push_back(std::move(item));
}

}  // namespace

void Canvas::LayoutFree(LayoutMode mode) {
  // The geometry is measured in this window from here on.
  collage.windowSize = size();
  const bool shaped = collage.heartShape || collage.circularShape;
  switch (mode) {
    case LayoutMode::Build: {
      if (!collage.freePhotos.empty()) {
        // The area may have changed while another style was shown: the scaled frames need
        // caches of their new size.
        if (!shaped && !(collage.freeArea == ContentArea())) refitPending = 1;
        // The count is read anew on entry: the list holds one item for each.
        if (static_cast<int>(collage.freePhotos.size()) != std::max(collage.photoCount, 0)) {
          LayoutFree(LayoutMode::CountChanged);
        }
        RestoreCarriedPhotos(CollageStyle::Free);
        LayoutFree(shaped ? LayoutMode::Reshape : LayoutMode::Relayout);
        return;
      }
      SeedCollageRandomFromClock();
      for (int i = 0; i < collage.photoCount; ++i) AppendRandomFreeItem(*this);
      collage.freeArea = ContentArea();
      RestoreCarriedPhotos(CollageStyle::Free);
      if (shaped) LayoutFree(LayoutMode::Reshape);
      Repaint();
      return;
    }
    case LayoutMode::Relayout: {
      RescaleFree();
      RescaleTexts(collage.freeArea, ContentArea());
      collage.freeArea = AreaToKeep(collage.freeArea, ContentArea());
      if (refitPending) QCoreApplication::postEvent(this, new QEvent(WM_CANVAS_REFIT));
      Repaint();
      return;
    }
    case LayoutMode::CountChanged: {
      HideOverlays();
      const size_t wanted = static_cast<size_t>(std::max(collage.photoCount, 0));
      while (collage.freePhotos.size() < wanted) AppendRandomFreeItem(*this);
      if (collage.freePhotos.size() > wanted) collage.freePhotos.resize(wanted);
      // A selection of a removed item must not survive.
      if (selectedIndex >= static_cast<int>(wanted)) selectedIndex = -1;
      if (shaped) LayoutFree(LayoutMode::Reshape);
      Repaint();
      return;
    }
    case LayoutMode::Reshape: {
      HideOverlays();
      selectedText = nullptr;
      selectedIndex = -1;
      if (collage.circularShape) ArrangeCircle();
      if (collage.heartShape) ArrangeHeart();
      // The shape was laid out in the current area: a later relayout must scale from it.
      RescaleTexts(collage.freeArea, ContentArea());
      collage.freeArea = AreaToKeep(collage.freeArea, ContentArea());
      Repaint();
      return;
    }
  }
}

// A random square in the content area, sized for at most 20 photos, with a tilt of 0 to 89
// degrees. An area with no width or no height gives squares of side 0.
FreeFrame Canvas::RandomFreeFrame() const {
  const EdgeRect area = ContentArea();
  const int product = area.Height() * area.Width();
  const int sizedFor = std::clamp(collage.photoCount, 1, 20);
  FreeFrame random;
  random.side = std::sqrt(static_cast<double>(std::max(product, 0)) / sizedFor) * 0.72;
  random.x = Trunc(CollageUniform() * (Trunc(area.right - random.side) - area.left) + area.left);
  random.y = Trunc(CollageUniform() * (Trunc(area.bottom - random.side) - area.top) + area.top);
  random.angle = Trunc(CollageUniform() * 90);
  return random;
}

// Free "Shuffle" without a shape: every item gets a new random square, then takes its photo's
// aspect again. Photos and stacking order stay.
void Canvas::ScatterFree() {
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  for (const auto& item : collage.freePhotos) {
    const FreeFrame random = RandomFreeFrame();
    item->frameAngle = random.angle;
    item->frame = SquareOf(random);
    item->Refit(context);
  }
  collage.freeArea = AreaToKeep(collage.freeArea, ContentArea());
  Repaint();
}

// Scales every frame from freeArea to the current content area. Caches are not rebuilt; the
// caller asks for a refit when it wants one.
void Canvas::RescaleFree() {
  const EdgeRect area = ContentArea();
  if (!HasRoom(area) || !HasRoom(collage.freeArea)) return;
  const double sx = static_cast<double>(area.Width()) / collage.freeArea.Width();
  const double sy = static_cast<double>(area.Height()) / collage.freeArea.Height();
  for (const auto& item : collage.freePhotos) {
    FloatRect& frame = item->frame;
    frame.x = static_cast<float>((frame.x - collage.freeArea.left) * sx + area.left);
    frame.width = static_cast<float>(frame.width * sx);
    frame.y = static_cast<float>((frame.y - collage.freeArea.top) * sy + area.top);
    frame.height = static_cast<float>(frame.height * sy);
    item->UpdateImageMapping();
  }
}

}  // namespace pictavo
