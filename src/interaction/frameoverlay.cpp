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

void FrameOverlay::DragHandleTo(QPoint point) {
  const int dx = point.x() - lastX;
  const int dy = point.y() - lastY;
  if (activeHandle == kCentreHandle) {
    // A turn is measured from the press point, which stays; it waits until the pointer has left
    // both of the press point's axes.
    if (dx * dy == 0) return;
    pointerX = point.x();
    pointerY = point.y();
    RotateTo(point);
    return;
  }
  const QPoint growth = FrameGrowth(activeHandle, dx, dy);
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
