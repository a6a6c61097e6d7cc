#pragma once

#include "interaction/handleoverlay.h"
#include "model/geometry.h"

namespace pictavo {

// The common part of the overlays that edit an item's frame: the frame as a dashed line with
// eight resize handles and a turn handle in the middle, all turned with the item. Dragging a
// corner or edge handle resizes the frame about its centre; dragging the turn handle turns the
// item about it and draws a guide from the press point to the pointer.
class FrameOverlay : public HandleOverlay {
  Q_OBJECT

 public:
  void LayoutHandles();
  // The handle (1 to 9) under `point`, 0 when none.
  int HitTestHandle(QPoint point) const override;
  // Grows the frame by (a, b) about its centre; the item follows while it stays above the
  // 15-pixel minimum.
  virtual void ResizeBy(int a, int b) = 0;
  // Shows the item turned by `degrees` (clockwise) about the frame centre from where the press
  // found it.
  virtual void TurnBy(double degrees) = 0;

  // The pointer during a turn, where the guide ends.
  int pointerX = 0;
  int pointerY = 0;
  EdgeRect frameRect;

 protected:
  explicit FrameOverlay(Canvas& owner);

  // The angle the item is drawn at, the turn in progress included.
  virtual double DrawingAngle() const = 0;
  QPoint TurnCentre() const override;
  // Drags the active handle to `point`: the frame handles along the item's own axes.
  void DragHandleTo(QPoint point);
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pictavo
