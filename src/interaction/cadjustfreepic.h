#pragma once

#include "interaction/handleoverlay.h"
#include "model/geometry.h"

#include <QRect>

namespace pictavo {

class CImgRect;

// The overlay of a double-clicked photo: where the whole image lies, with eight zoom handles,
// a move handle in the middle and a rotate handle above it. It changes which part of the image
// the frame shows; the frame itself stays where it is.
class CAdjustFreePic : public HandleOverlay {
  Q_OBJECT

 public:
  // Which side of the image leads a zoom; the other follows the image's aspect.
  enum class LeadingSide { Width, Height };

  explicit CAdjustFreePic(Canvas& owner);

  void Attach(CImgRect* photo);
  bool IsAttached() const override;
  void LayoutHandles();
  // The handle (1 to 10) under `point`, 0 when none.
  int HitTestHandle(QPoint point) const override;
  // Zooms the image about its centre so that the leading side grows by `amount`; refused
  // when a side would become shorter than 15 pixels.
  void ResizeBy(LeadingSide leading, int amount);
  // Pans the image inside its frame.
  void MoveBy(int dx, int dy);
  // Shows the image turned inside its frame by `degrees` from where the press found it.
  void TurnBy(double degrees);
  // Puts the image back as it was at the press and ends the gesture (Escape).
  void CancelGesture();

  CImgRect* item = nullptr;
  EdgeRect placementRect;

 protected:
  void Detach() override;
  QPoint TurnCentre() const override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double DrawingAngle() const;
  void ApplyPlacement();
  void RefreshCanvasItem();

  // What the frame showed at the press, for a cancelled gesture.
  QRect pressSource_;
  QRect pressPlacementSource_;
};

}  // namespace pictavo
