#pragma once

#include "interaction/frameoverlay.h"
#include "model/geometry.h"

namespace pictavo {

class CTextPanel;

// The overlay of the selected text: its box as a dashed line with eight resize handles and a
// rotate handle in the middle. Resizing changes the box about its centre, never the font size;
// a turn is carried in the text's angleDelta until the release commits it.
class AjText : public FrameOverlay {
  Q_OBJECT

 public:
  explicit AjText(Canvas& owner);

  void Attach(CTextPanel* text);
  bool IsAttached() const override;
  void ResizeBy(int a, int b) override;
  void TurnBy(double degrees) override;
  // Puts the text back as it was at the press and ends the gesture (Escape).
  void CancelGesture();

  CTextPanel* item = nullptr;

 protected:
  void Detach() override;
  double DrawingAngle() const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void EndGesture();

  // The text's box at the press, for a cancelled gesture.
  FloatRect pressBox_;
};

}  // namespace pictavo
