#pragma once

#include "interaction/overlayhandles.h"
#include "interaction/overlaywidget.h"

#include <QRect>

#include <vector>

class QMouseEvent;

namespace pictavo {

// The common part of the overlays that edit an item through numbered handles (see
// overlayhandles.h): which handle is hovered or dragged, the cursor over it, and the start and
// end of a drag.
class HandleOverlay : public OverlayWidget {
  Q_OBJECT

 public:
  // The handle under `point`, 0 when none.
  virtual int HitTestHandle(QPoint point) const = 0;

  // The handle being dragged or hovered, 0 for none, and the overlay's idle value between
  // gestures.
  int activeHandle;
  std::vector<QRect> handles;

 protected:
  // `turnHandle` turns the item; `idleHandle` is activeHandle between gestures.
  HandleOverlay(Canvas& owner, int turnHandle, int idleHandle);

  // Starts dragging the handle under a left press when `enabled`; any other press is ignored so
  // that it reaches the Canvas. A press on the turn handle starts the turn. Returns whether a
  // drag started.
  bool StartHandleDrag(QMouseEvent& event, bool enabled);
  // The point the turn handle turns the item about.
  virtual QPoint TurnCentre() const = 0;
  // A double-click is the Canvas's wherever it lands (it opens the re-crop overlay or the text
  // editor), never a second press on a handle.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Notes the handle under a hover at `point` and shows its cursor; a hover beside the handles
  // is ignored.
  void HoverHandles(QMouseEvent& event, QPoint point);
  // Ends the drag: no handle, the default cursor.
  void StopHandleDrag();
  // The pointing hand over the turn handle, the four arrows over a centre handle that moves,
  // the cross over the others.
  void SetHandleCursor();

  TurnTracker turn;

 private:
  const int turnHandle_;
  const int idleHandle_;
};

}  // namespace pictavo
