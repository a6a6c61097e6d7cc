#pragma once

#include "interaction/frameoverlay.h"
#include "model/geometry.h"

namespace pictavo {

class CImgRect;

// The overlay of the selected Free photo: its frame as a dashed line with eight resize handles
// and a rotate handle in the middle. Resizing keeps the photo's aspect and its centre; a turn
// is carried in the photo's frameAngleDelta until the release commits it. In highlight-only
// mode it only outlines the photo (a drop target under a dragged thumbnail).
class CAdjust : public FrameOverlay {
  Q_OBJECT

 public:
  explicit CAdjust(Canvas& owner);

  void Attach(CImgRect* photo);
  bool IsAttached() const override;
  void ResizeBy(int a, int b) override;
  void TurnBy(double degrees) override;
  // Puts the photo back as it was at the press and ends the gesture (Escape).
  void CancelGesture();

  CImgRect* item = nullptr;
  int highlightOnly = 0;

 protected:
  void Detach() override;
  double DrawingAngle() const override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RefreshCanvasItem();

  // The photo's frame and turn at the press, for a cancelled gesture.
  FloatRect pressFrame_;
};

}  // namespace pictavo
