/*
 * Tracks which numbered handle is hovered or dragged, and shows the matching cursor.
 * StartHandleDrag begins a drag and starts the turn tracker for the turn handle. StopHandleDrag
 * restores the idle handle value.
 */
#include "interaction/handleoverlay.h"

#include <QMouseEvent>

namespace pictavo {

HandleOverlay::HandleOverlay(Canvas& canvas, int turnHandle, int idleHandle)
    : OverlayWidget(canvas),
      activeHandle(idleHandle),
      turnHandle_(turnHandle),
      idleHandle_(idleHandle) {}

bool HandleOverlay::StartHandleDrag(QMouseEvent& event, bool enabled) {
  const QPoint point = event.position().toPoint();
  // A disabled overlay or a non-left button counts as no handle, so the press is ignored and
  // passes on.
  const int handle = enabled && event.button() == Qt::LeftButton ? HitTestHandle(point) : 0;
  if (handle <= 0) {
    event.ignore();
    return false;
  }
  dragging = 1;
  SetLastPoint(point);
  activeHandle = handle;
  if (handle == turnHandle_) turn.Start(TurnCentre(), point);
  SetHandleCursor();
  return true;
}

void HandleOverlay::mouseDoubleClickEvent(QMouseEvent* event) { event->ignore(); }

void HandleOverlay::HoverHandles(QMouseEvent& event, QPoint point) {
  activeHandle = HitTestHandle(point);
  SetHandleCursor();
  if (activeHandle <= 0) event.ignore();
}

void HandleOverlay::StopHandleDrag() {
  dragging = 0;
  activeHandle = idleHandle_;
  unsetCursor();
}

void HandleOverlay::SetHandleCursor() {
  // The turn handle is tested first, so when it equals kCentreHandle, handle 9 shows the pointing
  // hand.
  if (activeHandle == turnHandle_) {
    setCursor(Qt::PointingHandCursor);
  } else if (activeHandle == kCentreHandle) {
    setCursor(Qt::SizeAllCursor);
  } else if (activeHandle > 0) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}

}  // namespace pictavo
