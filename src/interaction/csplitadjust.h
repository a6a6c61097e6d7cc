#pragma once

#include "interaction/overlaywidget.h"
#include "model/geometry.h"

namespace pictavo {

class CMulitRect;

// The cut line of a Classic split node under the pointer. It covers the node's rectangle,
// outlines it and draws the line; dragging the line moves the cut between the two halves,
// and the release stores the new ratio and crops the photos to their new cells.
class CSplitAdjust : public OverlayWidget {
  Q_OBJECT

 public:
  explicit CSplitAdjust(Canvas& owner);

  // Covers `area` (the node's rectangle in Canvas coordinates) and shows the node's line.
  void Attach(const EdgeRect& area, CMulitRect* splitNode);
  bool IsAttached() const override;
  // Places the line at the node's ratio, in the overlay's own coordinates.
  void UpdateLine();
  // Puts the line back where the press found it and ends the drag (Escape).
  void CancelGesture();

  CMulitRect* node = nullptr;
  EdgeRect coveredRect;
  EdgeRect lineRect;
  EdgeRect knobRect;

 protected:
  void Detach() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ApplyLineMove(int dx, int dy);
  // The gap between the node's two parts, where a press takes the line, in the overlay's own
  // coordinates.
  EdgeRect GrabRect() const;
  void SetLineCursor();
  void PlaceKnob(QPoint point);

  // The line where the press found it, for a cancelled drag.
  EdgeRect pressLine_;
};

}  // namespace pictavo
