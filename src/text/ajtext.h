#pragma once

#include "interaction/overlaywidget.h"
#include "model/geometry.h"

#include <QRect>

#include <vector>

namespace pictavo {

class CTextPanel;

// The overlay of the selected text: its box as a dashed line with eight resize handles and a
// rotate handle in the middle. Resizing changes the box about its centre, never the font size;
// a turn is carried in the text's angleDelta until the release commits it.
class AjText : public OverlayWidget {
  Q_OBJECT

 public:
  explicit AjText(Canvas& owner);

  void Attach(CTextPanel* text);
  bool IsAttached() const override;
  void LayoutHandles();
  // The handle (1 to 9) under `point`, 0 when none.
  int HitTestHandle(QPoint point) const;
  // Grows the frame by (a, b) about its centre; the text's box follows while it stays above
  // the 15-pixel minimum.
  void ResizeBy(int a, int b);
  // Turns the text by the angle between the press point and `point` about the frame centre.
  void RotateTo(QPoint point);
  // Puts the text back as it was at the press and ends the gesture (Escape).
  void CancelGesture();

  CTextPanel* item = nullptr;
  int dragging = 0;
  int lastX = 0;
  int lastY = 0;
  int pointerX = 0;
  int pointerY = 0;
  // -1 idle, 0 no handle, 1 to 9 the handle being dragged or hovered.
  int activeHandle = -1;
  EdgeRect frameRect;
  std::vector<QRect> handles;

 protected:
  void Detach() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double DrawingAngle() const;
  void SetHandleCursor();
  void EndGesture();

  // The text's box at the press, for a cancelled gesture.
  FloatRect pressBox_;
};

}  // namespace pictavo
