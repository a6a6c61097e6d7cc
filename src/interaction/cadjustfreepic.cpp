/*
 * Runs the overlay that changes which part of a photo's image its frame shows. placementRect is
 * where the whole image lies on screen. Zoom and pan edit placementRect and push it into the
 * photo's source: cell photos use SetSourceFromPlacement, Free photos use
 * SetFreeSourceFromPlacement or MoveFreeSource. A turn lives in imageAngleDelta, with the image
 * cache rebuilt on each change, and is folded into imageAngle at the release. A press saves both
 * source rectangles so that Escape can put them back.
 */
#include "interaction/cadjustfreepic.h"

#include "interaction/overlayhandles.h"
#include "interaction/overlaypaint.h"
#include "model/canvas.h"
#include "render/quality.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pictavo {
namespace {

// The shortest side a zoomed image may have.
constexpr int kMinImageSide = 15;
constexpr double kPi = 3.1415926535;

}  // namespace

CAdjustFreePic::CAdjustFreePic(Canvas& canvas) : HandleOverlay(canvas, kUpperCentreHandle, 0) {}

void CAdjustFreePic::Attach(CImgRect* photo) {
  item = photo;
  placementRect = photo->GetPlacementRect();
  LayoutHandles();
  CoverOwner();
  update();
}

bool CAdjustFreePic::IsAttached() const {
  // Both image sides must be positive because ResizeBy divides by them.
  return item && item->imageWidth > 0 && item->imageHeight > 0 && owner.HoldsPhoto(item);
}

void CAdjustFreePic::Detach() {
  if (dragging) owner.photoDragCache = 0;
  item = nullptr;
  StopHandleDrag();
}

void CAdjustFreePic::LayoutHandles() {
  handles = LayoutHandleRects(placementRect, kUpperCentreHandle);
}

// Handles are tested in the image's turned frame about placementRect's centre. With no item,
// nothing is hit.
int CAdjustFreePic::HitTestHandle(QPoint point) const {
  if (!item) return 0;
  return HitTestHandleRects(handles, DrawingAngle(), RotationCentre(placementRect), point);
}

double CAdjustFreePic::DrawingAngle() const {
  // The image turns inside a frame that is itself turned, so both angles add, plus the live delta
  // of a turn in progress.
  return item->imageAngle + item->frameAngle + item->imageAngleDelta;
}

// Example: image 400x300, placementRect 200x150, Width leads with amount 10. Then w=210 and h is
// 300/400*210=157.5 through Trunc. Both sides stay centred on the old centre.
void CAdjustFreePic::ResizeBy(LeadingSide leading, int amount) {
  if (!IsAttached()) return;
  const int cx = (placementRect.right + placementRect.left) / 2;
  const int cy = (placementRect.top + placementRect.bottom) / 2;
  const auto imageW = static_cast<float>(item->imageWidth);
  const auto imageH = static_cast<float>(item->imageHeight);
  int w = 0;
  int h = 0;
  if (leading == LeadingSide::Width) {
    w = placementRect.Width() + amount;
    h = Trunc(imageH / imageW * static_cast<float>(w));
  } else {
    h = placementRect.Height() + amount;
    w = Trunc(imageW / imageH * static_cast<float>(h));
  }
  // A refused zoom leaves placementRect, the handles and the photo untouched.
  if (w < kMinImageSide || h < kMinImageSide) return;
  placementRect.left = cx - w / 2;
  placementRect.top = cy - h / 2;
  placementRect.right = placementRect.left + w;
  placementRect.bottom = placementRect.top + h;
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(owner.collage);
  // Cell photos and Free photos map the placement back to the shown part of the image through
  // different calls.
  if (item->isCell) {
    item->SetSourceFromPlacement(placementRect, context);
  } else {
    item->SetFreeSourceFromPlacement(placementRect, context);
  }
  RefreshCanvasItem();
  LayoutHandles();
  update();
}

void CAdjustFreePic::MoveBy(int dx, int dy) {
  if (!IsAttached()) return;
  placementRect.left += dx;
  placementRect.right += dx;
  placementRect.top += dy;
  placementRect.bottom += dy;
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(owner.collage);
  if (item->isCell) {
    item->SetSourceFromPlacement(placementRect, context);
  } else {
    // The frame is turned: the pointer's move is taken into the frame's own axes.
    const double theta = item->frameAngle * kPi / 180;
    // Example: with frameAngle 0, a move of (5, 3) gives u=-5, v=-3. At 90 degrees it gives u=-3,
    // v=5.
    const double u = -(dx * std::cos(theta) + dy * std::sin(theta));
    const double v = dx * std::sin(theta) - dy * std::cos(theta);
    item->MoveFreeSource(placementRect, u, v, placementRect.Width(), placementRect.Height(),
                         context);
  }
  RefreshCanvasItem();
  LayoutHandles();
  update();
}

QPoint CAdjustFreePic::TurnCentre() const {
  return {(placementRect.left + placementRect.right) / 2,
          (placementRect.top + placementRect.bottom) / 2};
}

void CAdjustFreePic::TurnBy(double degrees) {
  if (!IsAttached()) return;
  // As in CAdjust::TurnBy, the delta is the whole turn since the press. The cache is rebuilt so
  // that the canvas paints the turned image.
  item->imageAngleDelta = degrees;
  item->RebuildCache(PhotoDrawContext::ForScreen(owner.collage));
  RefreshCanvasItem();
  update();
}

void CAdjustFreePic::CancelGesture() {
  if (!dragging || !IsAttached()) return;
  // Both sources are restored before the mapping and cache are rebuilt. Attach then recomputes
  // placementRect from the restored photo.
  item->source = pressSource_;
  item->placementSource = pressPlacementSource_;
  item->imageAngleDelta = 0;
  item->UpdateImageMapping();
  item->RebuildCache(PhotoDrawContext::ForScreen(owner.collage));
  StopHandleDrag();
  owner.photoDragCache = 0;
  Attach(item);
  owner.update();
}

void CAdjustFreePic::RefreshCanvasItem() {
  const EdgeRect bounds = item->GetBounds(PhotoDrawContext::ForScreen(owner.collage));
  owner.update(QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height()));
}

void CAdjustFreePic::paintEvent(QPaintEvent*) {
  if (!IsAttached()) return;
  QPainter painter(this);
  SetQualityHints(painter);
  painter.setTransform(TurnAboutCentre(placementRect, DrawingAngle()));
  DrawHandleFrame(painter, placementRect, handles, kPlacementColor, kUpperCentreHandle);
}

void CAdjustFreePic::mousePressEvent(QMouseEvent* event) {
  if (!StartHandleDrag(*event, IsAttached())) return;
  pressSource_ = item->source;
  pressPlacementSource_ = item->placementSource;
  if (!owner.photoDragCache) owner.BuildPhotoDragCache();
}

void CAdjustFreePic::mouseMoveEvent(QMouseEvent* event) {
  if (!IsAttached()) {
    event->ignore();
    return;
  }
  const QPoint point = event->position().toPoint();
  if (!dragging) {
    // A drag that did not start on a handle belongs to the canvas.
    if (event->buttons() != Qt::NoButton) {
      event->ignore();
      return;
    }
    HoverHandles(*event, point);
    return;
  }
  // The zoom handles follow the image's own axes; the pan follows the pointer.
  const QPoint along = AxisDelta(DrawingAngle(), QPoint(lastX, lastY), point);
  const int dx = along.x();
  const int dy = along.y();
  switch (activeHandle) {
    // Handles 1 to 3 grow the height as the pointer moves against the image's y axis, and 5 to 7
    // as it moves along it. Handle 4 grows the width with dx, handle 8 against it. The centre
    // handle pans by the raw screen move, not the axis move.
    case 1:
    case 2:
    case 3:
      ResizeBy(LeadingSide::Height, -dy);
      break;
    case 5:
    case 6:
    case 7:
      ResizeBy(LeadingSide::Height, dy);
      break;
    case 4:
      ResizeBy(LeadingSide::Width, dx);
      break;
    case 8:
      ResizeBy(LeadingSide::Width, -dx);
      break;
    case kCentreHandle:
      MoveBy(point.x() - lastX, point.y() - lastY);
      break;
    // The turn returns before SetLastPoint, so the last point is left unchanged for it. TurnBy
    // runs only when the measured angle changed.
    case kUpperCentreHandle: {
      const double before = turn.Degrees();
      const double degrees = turn.MoveTo(point);
      if (degrees != before) TurnBy(degrees);
      return;
    }
    default:
      return;
  }
  SetLastPoint(point);
}

void CAdjustFreePic::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  owner.photoDragCache = 0;
  // Zoom and pan both commit as Crop because they already wrote the photo's source during the
  // drag. Only a turn has a pending delta to fold in.
  owner.stepName = activeHandle == kUpperCentreHandle ? tr("Turn Photo in Frame") : tr("Crop");
  if (IsAttached() && activeHandle == kUpperCentreHandle) {
    item->imageAngle = AngleInRange(item->imageAngle) + item->imageAngleDelta;
    item->imageAngleDelta = 0;
  }
  StopHandleDrag();
}

}  // namespace pictavo
