#pragma once

#include "interaction/overlaywidget.h"
#include "model/geometry.h"

#include <QRect>

#include <vector>

namespace pictavo {

class CImgRect;

// The overlay of the selected Free photo: its frame as a dashed line with eight resize handles
// and a rotate handle in the middle. Resizing keeps the photo's aspect and its centre; a turn
// is carried in the photo's frameAngleDelta until the release commits it. In highlight-only
// mode it only outlines the photo (a drop target under a dragged thumbnail).
class CAdjust : public OverlayWidget {
  Q_OBJECT

 public:
  explicit CAdjust(Canvas& owner);

  void Attach(CImgRect* photo);
  bool IsAttached() const override;
  void LayoutHandles();
  // The handle (1 to 9) under `point`, 0 when none.
  int HitTestHandle(QPoint point) const;
  // Grows the frame by (a, b) about its centre; the photo follows while it stays above the
  // 15-pixel minimum.
  void ResizeBy(int a, int b);
  // Turns the photo by the angle between the press point and `point` about the frame centre.
  void RotateTo(QPoint point);
  // Puts the photo back as it was at the press and ends the gesture (Escape).
  void CancelGesture();

  CImgRect* item = nullptr;
  int dragging = 0;
  int lastX = 0;
  int lastY = 0;
  int pointerX = 0;
  int pointerY = 0;
  // -1 idle, 0 no handle, 1 to 9 the handle being dragged or hovered.
  int activeHandle = -1;
  EdgeRect frameRect;
  std::vector<QRect> handles;
  int highlightOnly = 0;

 protected:
  void Detach() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double DrawingAngle() const;
  void SetHandleCursor();
  void RefreshCanvasItem();

  // The photo's frame and turn at the press, for a cancelled gesture.
  FloatRect pressFrame_;
};

}  // namespace pictavo
