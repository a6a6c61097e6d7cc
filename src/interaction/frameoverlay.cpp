/*
 * Gives the frame overlays their shared handle layout, hit test, drag and painting; subclasses
 * supply the drawing angle, the resize and the turn. During a drag, handle 9 feeds the pointer to
 * the turn tracker and passes the accumulated angle to TurnBy. Handles 1 to 8 turn the pointer's
 * move, measured along the item's axes, into frame growth.
 */
#include "interaction/frameoverlay.h"

#include "interaction/overlayhandles.h"
#include "interaction/overlaypaint.h"
#include "render/quality.h"

#include <QPainter>

namespace pictavo {

// Between gestures the active handle is -1, apart from 0 for a hover beside the handles.
FrameOverlay::FrameOverlay(Canvas& canvas) : HandleOverlay(canvas, kCentreHandle, -1) {}

void FrameOverlay::LayoutHandles() { handles = LayoutHandleRects(frameRect, kCentreHandle); }

int FrameOverlay::HitTestHandle(QPoint point) const {
  if (!IsAttached()) return 0;
  return HitTestHandleRects(handles, DrawingAngle(), RotationCentre(frameRect), point);
}

QPoint FrameOverlay::TurnCentre() const {
  // This halves in integers, unlike RotationCentre: left 0 and right 5 give 2, not 2.5.
  return {(frameRect.left + frameRect.right) / 2, (frameRect.top + frameRect.bottom) / 2};
}

void FrameOverlay::DragHandleTo(QPoint point) {
  if (activeHandle == kCentreHandle) {
    // The guide runs from the press point, which stays, to the pointer.
    pointerX = point.x();
    pointerY = point.y();
    const double before = turn.Degrees();
    const double degrees = turn.MoveTo(point);
    if (degrees != before) {
      TurnBy(degrees);
    } else {
      update();
    }
    return;
  }
  // The move is measured from the last point, and the last point then advances to the pointer, so
  // each pixel of motion counts once.
  const QPoint along = AxisDelta(DrawingAngle(), QPoint(lastX, lastY), point);
  const QPoint growth = FrameGrowth(activeHandle, along.x(), along.y());
  ResizeBy(growth.x(), growth.y());
  SetLastPoint(point);
}

void FrameOverlay::paintEvent(QPaintEvent*) {
  if (!IsAttached()) return;
  QPainter painter(this);
  SetQualityHints(painter);
  painter.setTransform(TurnAboutCentre(frameRect, DrawingAngle()));
  DrawHandleFrame(painter, frameRect, handles, kFrameHandleColor, kCentreHandle);
  if (dragging && activeHandle == kCentreHandle) {
    DrawTurnGuide(painter, QPoint(lastX, lastY), QPoint(pointerX, pointerY), kFrameHandleColor);
  }
}

}  // namespace pictavo
