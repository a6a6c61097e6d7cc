/*
 * Runs the overlay on a selected Free photo's frame. A resize edits the integer frameRect and
 * writes it to the photo's frame while the drag lasts. A turn lives in frameAngleDelta until the
 * release folds it into frameAngle. A press saves the frame for Escape and builds the canvas's
 * photo drag cache; the release or Detach clears that cache, and the release also names the undo
 * step through owner.stepName. In highlight-only mode the overlay only draws an outline and
 * refuses handle presses.
 */
#include "interaction/cadjust.h"

#include "interaction/mousekeystate.h"
#include "interaction/overlayhandles.h"
#include "interaction/overlaypaint.h"
#include "model/canvas.h"
#include "render/quality.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace pictavo {
namespace {

// A frame that would be this narrow or less leaves the photo at its last size.
constexpr int kRefusedFrameSide = 15;

}  // namespace

CAdjust::CAdjust(Canvas& canvas) : FrameOverlay(canvas) {}

// frameRect is the overlay's integer copy of the frame that ResizeBy edits. Handles are laid out
// only outside highlight-only mode, since there they are neither drawn nor pressed.
void CAdjust::Attach(CImgRect* photo) {
  item = photo;
  frameRect = TruncatedFrame(photo->frame);
  if (!highlightOnly) LayoutHandles();
  CoverOwner();
  update();
}

// This is false once the canvas no longer holds the photo in its current list, so the handlers
// below leave a dropped photo alone.
bool CAdjust::IsAttached() const { return item && owner.HoldsPhoto(item); }

void CAdjust::Detach() {
  // A gesture cut short by hiding must not leave the page painting from its layer caches.
  if (dragging) owner.photoDragCache = 0;
  item = nullptr;
  StopHandleDrag();
}

double CAdjust::DrawingAngle() const { return item->frameAngle + item->frameAngleDelta; }

// The axis with the larger change leads and the other follows the image's aspect. Example: image
// 400x300, frame 200x150 spanning x 100 to 300, a=10, b=2. Width leads, so w=210 and h is
// 300/400*210=157.5 passed through Trunc. With cx=200 the new left is 200-105=95. Without image
// sizes, both sides take their own change.
void CAdjust::ResizeBy(int a, int b) {
  if (!IsAttached()) return;
  int w = 0;
  int h = 0;
  const auto imageW = static_cast<float>(item->imageWidth);
  const auto imageH = static_cast<float>(item->imageHeight);
  if (item->imageWidth > 0 && item->imageHeight > 0) {
    if (std::abs(a) < std::abs(b)) {
      h = frameRect.Height() + b;
      w = Trunc(imageW / imageH * static_cast<float>(h));
    } else {
      w = frameRect.Width() + a;
      h = Trunc(imageH / imageW * static_cast<float>(w));
    }
  } else {
    w = frameRect.Width() + a;
    h = frameRect.Height() + b;
  }
  const int cx = (frameRect.left + frameRect.right) / 2;
  const int cy = (frameRect.top + frameRect.bottom) / 2;
  frameRect.left = cx - w / 2;
  frameRect.top = cy - h / 2;
  frameRect.right = frameRect.left + w;
  frameRect.bottom = frameRect.top + h;
  // frameRect keeps the new size even when the photo is not updated, so later moves in the same
  // drag continue from it.
  if (w <= kRefusedFrameSide || h <= kRefusedFrameSide) return;
  item->frame = {static_cast<float>(frameRect.left), static_cast<float>(frameRect.top),
                 static_cast<float>(w), static_cast<float>(h)};
  owner.update();
  LayoutHandles();
  update();
}

void CAdjust::TurnBy(double degrees) {
  if (!IsAttached()) return;
  // The delta is the whole turn since the press, not a step. frameAngle itself changes only at the
  // release.
  item->frameAngleDelta = degrees;
  item->UpdateImageMapping();
  RefreshCanvasItem();
  update();
}

void CAdjust::CancelGesture() {
  if (!dragging || !IsAttached()) return;
  // The frame is restored before Attach, which rebuilds frameRect and the handles from it.
  // Clearing the drag cache sends the page back to its normal painting.
  item->frame = pressFrame_;
  item->frameAngleDelta = 0;
  item->UpdateImageMapping();
  StopHandleDrag();
  owner.photoDragCache = 0;
  Attach(item);
  owner.update();
}

void CAdjust::RefreshCanvasItem() {
  const EdgeRect bounds = item->GetBounds(PhotoDrawContext::ForScreen(owner.collage));
  owner.update(QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height()));
}

void CAdjust::paintEvent(QPaintEvent* event) {
  if (!highlightOnly) {
    FrameOverlay::paintEvent(event);
    return;
  }
  if (!IsAttached()) return;
  QPainter painter(this);
  SetQualityHints(painter);
  painter.setTransform(TurnAboutCentre(frameRect, DrawingAngle()));
  DrawInsetRect(painter,
                QRectF(frameRect.left, frameRect.top, frameRect.Width(), frameRect.Height()),
                kHighlightColor, 1.0);
}

void CAdjust::mousePressEvent(QMouseEvent* event) {
  if (!StartHandleDrag(*event, IsAttached() && !highlightOnly)) return;
  pressFrame_ = item->frame;
  if (!owner.photoDragCache) owner.BuildPhotoDragCache();
}

void CAdjust::mouseMoveEvent(QMouseEvent* event) {
  if (!IsAttached() || highlightOnly) {
    event->ignore();
    return;
  }
  const QPoint point = event->position().toPoint();
  if (dragging) {
    // Any other buttons or keys pause the gesture; the handle stays the one pressed.
    if (MouseKeyState(*event) == kLeftButtonKey && activeHandle > 0) DragHandleTo(point);
    return;
  }
  // A drag that did not start on a handle belongs to the canvas.
  if (event->buttons() != Qt::NoButton) {
    event->ignore();
    return;
  }
  HoverHandles(*event, point);
  SetLastPoint(point);
}

void CAdjust::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  owner.photoDragCache = 0;
  if (IsAttached()) {
    owner.stepName = activeHandle == kCentreHandle ? tr("Turn Photo") : tr("Resize Photo");
    if (activeHandle == kCentreHandle) {
      // Folding the delta into frameAngle and zeroing it keeps DrawingAngle and hit tests
      // unchanged across the commit.
      item->frameAngle = AngleInRange(item->frameAngle) + item->frameAngleDelta;
      item->frameAngleDelta = 0;
    } else {
      item->Refit(PhotoDrawContext::ForScreen(owner.collage));
      owner.update();
    }
  }
  StopHandleDrag();
  update();
}

}  // namespace pictavo
